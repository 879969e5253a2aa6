#pragma once

#include "controls/core/mycontrol.h"

#include "draw/stil.h"
#include "base/bild.h"

namespace frigano {

// The owner-drawn radio button, 60 x 14, transparent: a circle, an optional image (Bild, or
// Imageindex of Images / the 16-pixel list) and the caption; sized to the caption with
// Autosize (on at creation). Checking it unchecks the other radio buttons of its parent
// (own ones and plain QRadioButtons) and fires OnClick; gaining the focus by the keyboard
// checks it, a click checks and focuses it (one OnClick either way). Of the tab-stop buttons
// of one parent only the checked one takes the focus by Tab (every one while none is
// checked), and the arrow keys move the choice among them.
class TMyRadioButton : public TMyControl
{
    Q_OBJECT
public:
    explicit TMyRadioButton(QWidget *Owner = nullptr);
    ~TMyRadioButton() override;

    bool Checked() const { return m_checked; }
    // Checking fires OnClick each time, also for a button already checked.
    void SetChecked(bool Value);
    // Without Autosize the circle and caption sit in the middle of the height.
    bool CenterVertikal() const { return m_centerVertikal; }
    void SetCenterVertikal(bool Value);
    tbild Bild() const { return m_bild; }
    void SetBild(tbild Value);
    // Ignored while Bild is set.
    int Imageindex() const { return m_imageindex; }
    void SetImageindex(int Value);
    // nullptr: the 16-pixel list; the caller keeps it alive.
    const TImageList *Images() const { return m_images; }
    void SetImages(const TImageList *Value);
    // Sets the automatic size now (with Autosize).
    void AdjustSize();
    // Whether the button belongs to its parent's tab-stop set (true at creation); a radio
    // group's buttons do not. Tab reaches only the set's checked button.
    void SetTabStop(bool Value);

    void CaptionChanged() override;
    void FontChanged() override;
    void Resize() override;
    void FocusGained() override;
    void FocusLost() override;
    // The arrow keys check and focus the previous or next button of the set.
    void KeyDown(QObject *Sender, quint16 &Key, TShiftState Shift) override;
    // An enabled button is checked and focused.
    void Click(QObject *Sender) override;

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;

protected:
    void Paint(QPainter &Canvas) override;
    void focusInEvent(QFocusEvent *e) override;

private:
    const TImageList &imageList() const;
    int shownImage() const;

    tbild m_bild = bi_none;
    int m_imageindex = -1;
    const TImageList *m_images = nullptr;
    bool m_checked = false;
    bool m_centerVertikal = false;
    bool m_focusByMouse = false;
    bool m_tabStop = true;

    // The tab-stop buttons of the parent, this one included, in their order.
    QList<TMyRadioButton *> tabSet() const;
    // Only the checked button of the set is a tab stop (all while none is checked).
    void syncTabStops();
};

} // namespace frigano
