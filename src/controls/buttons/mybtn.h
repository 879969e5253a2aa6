#pragma once

#include "controls/buttons/logic/buttonrules.h"

#include "controls/core/mycontrol.h"

#include "draw/stil.h"
#include "base/bild.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

#include <functional>
#include <memory>

namespace frigano {

class TmyTimer;

// The push button of all forms, 60 x 25: owner-drawn in the modern look (TStil.Modern and
// CanModern), else flat (Flat) or classic; with an image from the built-in lists chosen by
// Image, ImageIndex or, when neither is set, by its caption (BildVonCaption); an error look
// (Fehler); toggle groups of flat buttons (GroupIndex, Down); auto-repeat while held (Timer);
// a chain of buttons side by side (BtnRechts); a log line "[Action] Button.Click " + path +
// caption for every click. Enter clicks the focused button, else the Default button while no
// button has the focus; Esc clicks a Cancel button; Alt + its accelerator clicks it.
class Tmybtn : public TMyControl
{
    Q_OBJECT
public:
    explicit Tmybtn(QWidget *Owner = nullptr);
    ~Tmybtn() override;

    // Through TranslateText; "Drucken", "Löschen", "Abbrechen" in lower case while no image
    // is set; re-sizes with Autosize.
    void SetCaption(const QString &Value) override;

    TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TAlignment Value);
    // Pressed state of a toggle button: only for a Flat button with GroupIndex > 0. Down
    // releases the other down buttons of the parent with the same GroupIndex.
    bool Down() const { return m_down; }
    void SetDown(bool Value);
    bool Fehler() const { return m_fehler; }
    void SetFehler(bool Value);
    bool CanModern() const { return m_canModern; }
    void SetCanModern(bool Value);
    // Index into the image list; ignored while Image is set.
    int ImageIndex() const { return m_imageIndex; }
    void SetImageIndex(int Value);
    // An own image list instead of the built-in ones; the caller keeps it alive.
    const TImageList *Images() const { return m_images; }
    void SetImages(const TImageList *Value);
    // A built-in image; sets ImageIndex to its position (ImageIndexOfBild).
    tbild Image() const { return m_image; }
    void SetImage(tbild Value);
    bool ImageOnly() const { return m_imageOnly; }
    void SetImageOnly(bool Value);
    // The 32-pixel list instead of the 16-pixel list.
    bool ImageBig() const { return m_imageBig; }
    void SetImageBig(bool Value);
    TmyButtonLayout Layout() const { return m_layout; }
    void SetLayout(TmyButtonLayout Value);
    // Stored only; values below -1 are refused.
    int Margin() const { return m_margin; }
    void SetMargin(int Value);
    // Stored only.
    int Spacing() const { return m_spacing; }
    void SetSpacing(int Value);
    bool Cancel() const { return m_cancel; }
    void SetCancel(bool Value) { m_cancel = Value; }
    // Given to the parent form on a click; 0 gives none.
    int ModalResult() const { return m_modalResult; }
    void SetModalResult(int Value);
    bool Default() const { return m_default; }
    void SetDefault(bool Value);
    int GroupIndex() const { return m_groupIndex; }
    void SetGroupIndex(int Value) { m_groupIndex = Value; }
    // "&" marks the accelerator ("&&" shows "&").
    bool ShowAccelChar() const { return m_showAccelChar; }
    void SetShowAccelChar(bool Value);
    // Flat look; a flat button is no tab stop.
    bool Flat() const { return m_flat; }
    void SetFlat(bool Value);
    // The button takes the focus by Tab unless it is flat.
    bool FocusBtn() const { return m_focusBtn; }
    void SetFocusBtn(bool Value);
    // The button that sticks to this one's right side. A button of another parent is refused
    // with the information "btn hat nicht den gleichen Parent", a chain leading back to this
    // button with "btn-Kreis gebildet -> nicht möglich"; the value then stays.
    Tmybtn *BtnRechts() const { return m_btnRechts; }
    void SetBtnRechts(Tmybtn *Value);
    // Auto-repeat while held: first click after 300 ms, then every 300 ms (100 ms with
    // TimerFast). Off stops a running repeat.
    bool Timer() const { return m_timer; }
    void SetTimer(bool Value);
    bool TimerFast() const { return m_timerFast; }
    void SetTimerFast(bool Value) { m_timerFast = Value; }
    // The repeat timer; nullptr until the first press of a Timer button.
    TmyTimer *RepeatTimer() const { return m_repeatTimer.get(); }
    // Executed by a click without OnClick. Its checked state and Down follow each other while
    // they agree; Down takes the action's state when it is assigned.
    QAction *Action() const { return m_action; }
    void SetAction(QAction *Value);
    // Shown at the button's centre by a click without OnClick and action.
    QMenu *PopupMenu() const { return m_popupMenu; }
    void SetPopupMenu(QMenu *Value);

    // Replaces the drawing of caption and image.
    std::function<void(Tmybtn *Sender, QPainter &Canvas)> OnDrawText;

    // The image shown: ImageIndex when set, else the caption's (BildVonCaption); -1: none.
    int ShownImageIndex() const;
    // The list the images come from: Images, else the 32-pixel list with ImageBig, else the
    // 16-pixel list.
    const TImageList &ImageList() const;
    // Mouse over the button.
    bool Hot() const { return m_hot; }
    // Drawn sunken: enabled and Down, or held by the mouse while it is over the button, or
    // by Space.
    bool Pressed() const;
    // Shows the default frame: Default, and no button has the focus.
    bool IsDefault() const;
    // Crossed by a red diagonal in the modern look: no OnClick, OnMouseDown, OnMouseUp,
    // ModalResult, popup menu or action.
    bool HandlerMissing() const;
    // Sets the automatic width now (Autosize), or the ImageOnly size.
    void AdjustSize();

    void CaptionChanged() override;
    void FontChanged() override;
    void KeyDown(QObject *Sender, quint16 &Key, TShiftState Shift) override;
    void KeyUp(QObject *Sender, quint16 &Key, TShiftState Shift) override;
    void MouseDown(QObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseUp(QObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseEnter(QObject *Sender) override;
    void MouseLeave(QObject *Sender) override;
    void Moved() override;
    void Resize() override;
    // Logs, hands the ModalResult to the form, toggles a group button, then runs OnClick,
    // else the action, else the popup menu.
    void Click(QObject *Sender) override;
    bool DialogKey(quint16 Key, TShiftState Shift) override;
    bool DialogChar(QChar Key) override;

protected:
    void Paint(QPainter &Canvas) override;

private:
    void applyCaptionRule();
    void repeatTick();
    void stopRepeat();
    void placeNeighbour();
    bool touchesOwnControl(int X, int Y) const;
    void paintModern(QPainter &Canvas, bool Enabled, bool Pressed);
    void paintFlat(QPainter &Canvas, bool Pressed);
    void paintClassic(QPainter &Canvas, bool Enabled, bool Pressed);
    void paintCaptionAndImage(QPainter &Canvas, bool Enabled, bool Pressed, bool Modern);
    void actionChanged();

    TAlignment m_alignment = taCenter;
    TmyButtonLayout m_layout = blGlyphLeft;
    tbild m_image = bi_none;
    const TImageList *m_images = nullptr;
    int m_imageIndex = -1;
    int m_margin = -1;
    int m_spacing = 4;
    int m_modalResult = 0;
    int m_groupIndex = 0;
    bool m_down = false;
    bool m_fehler = false;
    bool m_canModern = true;
    bool m_imageOnly = false;
    bool m_imageBig = false;
    bool m_cancel = false;
    bool m_default = false;
    bool m_showAccelChar = true;
    bool m_flat = false;
    bool m_focusBtn = true;
    bool m_timer = false;
    bool m_timerFast = false;
    bool m_hot = false;
    bool m_mouseDown = false;
    bool m_spaceDown = false;
    bool m_actionChecked = false;
    QPointer<Tmybtn> m_btnRechts;
    QPointer<QAction> m_action;
    QPointer<QMenu> m_popupMenu;
    std::unique_ptr<TmyTimer> m_repeatTimer;
};

} // namespace frigano
