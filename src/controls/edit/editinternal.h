#pragma once

#include "controls/edit/logic/editcore.h"

#include "controls/core/mycontrol.h"
#include "controls/listview/listviewtypes.h"
#include "controls/menus/mypopupmenu.h"

#include "draw/canvas.h"

#include <QMenu>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QLabel;

namespace frigano {

class TEditinternal;
class Tmybtn;
class TmyTimer;

// The rules of a field as the widget holds them: the core, and the core's own SetText, Check,
// SetCaretPos and CharIndexAtX, which the widget's default operations run.
class EditRulesBridge
{
public:
    virtual ~EditRulesBridge();
    virtual EditCore &Rules() = 0;
    virtual void OwnSetText(const QString &Text) = 0;
    virtual void OwnCheck() = 0;
    virtual void OwnSetCaretPos(int Index) = 0;
    virtual int OwnCharIndexAtX(int X) const = 0;
};

// The caption colour that follows the field's font colour (-1).
inline constexpr TColor kFieldFontColor = 0xFFFFFFFF;

// Draws a field that is not being edited in place of its text: Rect is the text rectangle,
// Index -2.
using tEditDrawItemEvent = std::function<void(
        QWidget *Sender, TmyCanvas &Canvas, const QRect &Rect, TOwnerDrawState State, int Index)>;

// The single-line input field: the widget around EditCore. It draws itself through a
// TmyCanvas, routes keys, mouse and focus into the rules, blinks the caret with a TmyTimer
// (progInfo().CursorBlinkRate ms, alive while focused), shows the context menu "Text-Menü",
// holds the built-in button (a Tmybtn, 19 pixels at the right) and up to three caption
// labels (QLabels on the field's parent) and lines up the left captions of a column.
// SetText, SetCaretPos, CharIndexAtX, GetTextRect and Check are virtual; the rules reach an
// override (the combo box overrides SetText and Check). 80 x 20, white, na_text, bordered,
// Autosize, AutoSelect.
class TEditinternal : public TMyControl
{
    Q_OBJECT
public:
    explicit TEditinternal(QWidget *Owner = nullptr);
    ~TEditinternal() override;

    // Makes the rules of a field (see EditRules).
    using RulesFactory = std::function<std::unique_ptr<EditRulesBridge>(TEditinternal &Field,
                                                                        EditCore::Measures Measures,
                                                                        EditCore::Hooks Hooks)>;
    // The factory of rules of the core class Base (EditCore or a class derived from it that
    // takes Measures and Hooks).
    template<class Base>
    static RulesFactory RulesOf();

    // The rules behind the field.
    EditCore &Core();
    const EditCore &Core() const;

    // The Text writer: adjusted by kind, stored, the change pipeline, caret 0.
    virtual void SetText(const QString &Value);
    // The text of a stored value as the record holds it (EditCore::SetStoredText).
    void SetStoredText(const QString &Value) { Core().SetStoredText(Value); }
    // When Index differs: caret := min(Index, length), selection cleared, repaint.
    virtual void SetCaretPos(int Index);
    // The character index for a click at X (field pixels; -1: none).
    virtual int CharIndexAtX(int X, int Y) const;
    // GetInnerRect less the built-in button's width.
    virtual void GetTextRect(QRect &Rect) const;
    // Validates the field: Fehler and Fehlertext (Fehlertext prefixed with the caption).
    virtual void Check();

    Edit2_na Na_typ() const;
    void SetNa_typ(Edit2_na Value);
    tbild Image() const;
    void SetImage(tbild Value);
    EditAlignment Alignment() const;
    void SetAlignment(EditAlignment Value);
    bool Na_Negativ() const;
    void SetNa_Negativ(bool Value);
    bool AutoSelect() const;
    void SetAutoSelect(bool Value);
    int Na_Stellen() const;
    void SetNa_Stellen(int Value);
    double MinWert() const;
    void SetMinWert(double Value);
    double MaxWert() const;
    void SetMaxWert(double Value);
    int MaxLength() const;
    void SetMaxLength(int Value);
    int FehlerMinLength() const;
    void SetFehlerMinLength(int Value);
    bool Fehler() const;
    void SetFehler(bool Value);
    QString Fehlertext() const;
    void SetFehlertext(const QString &Value);
    bool CapRechtsDatum() const;
    void SetCapRechtsDatum(bool Value);
    bool ReadOnly() const;
    void SetReadOnly(bool Value);
    bool detectURLs() const;
    void SetdetectURLs(bool Value);
    // Kept without effect.
    bool MultiLine() const { return m_multiLine; }
    void SetMultiLine(bool Value) { m_multiLine = Value; }
    bool ButtonEnabled() const;
    void SetButtonEnabled(bool Value);
    QString HintButton() const { return m_hintButton; }
    void SetHintButton(const QString &Value);
    QString TextHint() const;
    void SetTextHint(const QString &Value);
    // Free text for the caller (a data field name).
    QString NameFeld() const { return m_nameFeld; }
    void SetNameFeld(const QString &Value) { m_nameFeld = Value; }
    // The background of the next paint; on a change it repaints (not while painting).
    void SetColor(TColor Value);
    // bsSingle: bordered (the widths, the automatic height and the error sign follow).
    void SetBorderStyle(TBorderStyle Value);

    // Captions: labels on the field's parent, left, above and right of the field, their
    // texts through TranslateText. An empty text frees the label.
    QString CapLinks() const;
    void SetCapLinks(const QString &Value);
    QString CapOben() const;
    void SetCapOben(const QString &Value);
    QString CapRechts() const;
    void SetCapRechts(const QString &Value);
    // The name the messages give a field without a caption of its own (its label stands
    // apart); the captions go first.
    QString Meldename() const;
    void SetMeldename(const QString &Value);
    // The left caption breaks into two lines where it must.
    bool CaptionWrap() const { return m_captionWrap; }
    void SetCaptionWrap(bool Value);
    // kFieldFontColor: the field's font colour.
    TColor CaptionColor() const { return m_captionColor; }
    void SetCaptionColor(TColor Value);
    // The caption label of a side; nullptr while its caption is empty.
    QLabel *CaptionLabel(CaptionSide Side) const;
    // Puts the caption labels where writing their captions puts them (the form scaling
    // calls it after moving the field); the column is lined up again at the next paint.
    void PlaceCaptionLabels();
    // Lines up the left captions of the field's column (see alignCaptionColumn): the widest
    // ends at the column, none starts left of 4; a TMyMemo's left caption (3) takes part.
    void AlignCaptions();

    QString Text() const;
    QString RawText() const;
    int TextLength() const;
    qint64 val() const;
    void SetVal(qint64 Value);
    double valr() const;
    void SetValr(double Value);
    Currency valc() const;
    void SetValc(Currency Value);
    TDateTime GetDateTime() const;
    void SetDateTime(TDateTime Value);
    void SetBool(bool Ja);
    bool IsJa() const;
    // The kind's empty form (the combo box has its own).
    virtual void Clear();

    int Caret() const;
    int SelStart() const;
    int SelLength() const;
    QString SelText() const;
    void SelectAll();
    void SelectFromCaret(int N);
    void InsertText(const QString &Value);
    void CopyToClipboard();
    void PasteFromClipboard();
    void CutToClipboard();
    void ClearText();

    // F4 or the down arrow: nothing while the button is disabled; else OnButtonClick, else
    // ButtonAction.
    void ButtonClick();
    // OnButtonClick, else by kind: the web address, a mail, the date picker.
    void ButtonAction();
    Tmybtn *Button() const { return m_button; }

    // The caret timer; nullptr while the field has no focus.
    TmyTimer *CaretTimer() const { return m_caretTimer.get(); }
    // The context menu; nullptr before the first right click.
    TmyPopupMenu *ContextMenu() const { return m_contextMenu; }
    // The form's menu; a right click shows it instead of the context menu.
    QMenu *PopupMenu() const { return m_popupMenu; }
    void SetPopupMenu(QMenu *Value) { m_popupMenu = Value; }

    // Paints the field on Canvas, in the canvas's measures; the widget paints through it.
    void PaintField(TmyCanvas &Canvas);

    void setVisible(bool visible) override;
    void KeyDown(QObject *Sender, quint16 &Key, TShiftState Shift) override;
    void KeyPress(QObject *Sender, QChar &Key) override;
    void DblClick(QObject *Sender) override;
    void MouseDown(QObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(QObject *Sender, TShiftState Shift, int X, int Y) override;
    void MouseUp(QObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void FocusGained() override;
    void FocusLost() override;
    void FontChanged() override;
    void Moved() override;
    void Resize() override;

    TNotifyEvent OnChange;
    TNotifyEvent OnExit;
    TNotifyEvent OnButtonClick;
    // Before the text is drawn; the handler may change Color for this paint.
    TNotifyEvent OnSetColor;
    // With no error found: the handler may put an error text of its own (Fehler follows).
    tStringVarEvent OnCheck;
    tEditDrawItemEvent OnDrawItem() const { return m_onDrawItem; }
    // Stores the handler; TabStop := a handler is assigned, or ReadOnly.
    void SetOnDrawItem(tEditDrawItemEvent Value);

protected:
    // A field on rules of its own core (the combo box on ComboCore): RulesOf<ComboCore>().
    TEditinternal(QWidget *Owner, const RulesFactory &Rules);

    void Paint(QPainter &Canvas) override;
    bool event(QEvent *e) override;
    void changeEvent(QEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;

private:
    // The caret blinks while the field has the focus.
    void startCaretTimer();
    void syncButton();
    // The built-in button at the inner right edge for the field's size and border; set
    // before a paint, so that the paint does not move it and paint again.
    void placeButton();
    void syncButtonHandler();
    void captionChanged(CaptionSide Side);
    void placeCaptionWritten(CaptionSide Side);
    void placeCaptions();
    void syncLabelParent(QLabel *Label) const;
    void showContextMenu(int X, int Y);
    // GetTextRect; in the classic look from y 2.
    QRect paintTextRect() const;
    void paintText(TmyCanvas &Canvas, const QRect &Rect, const EditTextLayout &Layout);
    void applyFont(TmyCanvas &Canvas) const;
    int measure(const QString &Text) const;
    int measureHeight(const QString &Text) const;

    std::unique_ptr<EditRulesBridge> m_rules;
    // The surface texts are measured on: the paint's while painting, else m_measureCanvas.
    std::unique_ptr<TCanvasOri> m_measureCanvas;
    TmyCanvas *m_canvas = nullptr;
    Tmybtn *m_button = nullptr;
    std::unique_ptr<TmyTimer> m_caretTimer;
    QPointer<TmyPopupMenu> m_contextMenu;
    QPointer<QMenu> m_popupMenu;
    QPointer<QLabel> m_labels[3];
    tEditDrawItemEvent m_onDrawItem;
    QString m_hintButton;
    QString m_nameFeld;
    TColor m_captionColor = kFieldFontColor;
    bool m_captionWrap = false;
    bool m_multiLine = false;
    bool m_captionsAligned = false;
    bool m_painting = false;
};

// The rules of a field on the core class Base: the core's SetText, Check, SetCaretPos and
// CharIndexAtX go to the widget's virtual operations, so an override of the widget is reached
// from inside the pipeline; the widget's default operations run Base's own.
template<class Base>
class EditRules final : public Base, public EditRulesBridge
{
public:
    EditRules(TEditinternal &Field, EditCore::Measures measures, EditCore::Hooks hooks)
        : Base(std::move(measures), std::move(hooks))
        , m_field(Field)
    { }

    EditCore &Rules() override { return *this; }
    void SetText(const QString &Text) override { m_field.SetText(Text); }
    void Check() override { m_field.Check(); }
    void SetCaretPos(int Index) override { m_field.SetCaretPos(Index); }
    int CharIndexAtX(int X) const override { return m_field.CharIndexAtX(X, 0); }
    void OwnSetText(const QString &Text) override { Base::SetText(Text); }
    void OwnCheck() override { Base::Check(); }
    void OwnSetCaretPos(int Index) override { Base::SetCaretPos(Index); }
    int OwnCharIndexAtX(int X) const override { return Base::CharIndexAtX(X); }

private:
    TEditinternal &m_field;
};

template<class Base>
TEditinternal::RulesFactory TEditinternal::RulesOf()
{
    return [](TEditinternal &Field, EditCore::Measures Measures, EditCore::Hooks Hooks) {
        return std::make_unique<EditRules<Base>>(Field, std::move(Measures), std::move(Hooks));
    };
}

} // namespace frigano
