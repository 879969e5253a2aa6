#pragma once

#include "align.h"
#include "controltypes.h"

#include <QList>
#include <QString>
#include <QWidget>

class QPainter;

namespace frigano {

class TMyForm;

// Base of the program's owner-drawn controls: a 30 x 30 widget in clBtnFace without border
// that takes the focus by Tab and click (TabStop). Qt's events reach the virtual operations
// below once each: a key press gives KeyDown (its virtual-key code and shift state), then
// KeyPress for each typed character (Enter 13, Esc 27, Backspace 8, Ctrl+letter 1..26,
// input-method text too); a key release gives KeyUp only when the control got that key's press
// (KeyDown) and kept the focus since; a left release inside after a left press inside gives
// Click, then MouseUp; a double click DblClick, then MouseDown with ssDouble. The default operations fire
// the events of the same names. Enter, Esc and Alt+letter are offered to the form's controls
// first (TMyForm::DialogKey); with the form's KeyPreview the form sees KeyDown and KeyPress
// before the control.
class TMyControl : public QWidget
{
    Q_OBJECT
public:
    explicit TMyControl(QWidget *Owner = nullptr);
    ~TMyControl() override;

    QString Caption() const { return m_caption; }
    // Stores the caption, runs CaptionChanged, then repaints at once with Autosize, else
    // schedules a repaint.
    virtual void SetCaption(const QString &Value);
    QString Hint() const { return m_hint; }
    // Stores the hint; the tool tip shows it passed through Windows-1252.
    virtual void SetHint(const QString &Value);
    // The own flag: not hidden, whatever the parents.
    bool Visible() const { return !isHidden(); }
    virtual void SetVisible(bool Value);
    // The own flag: enabled unless disabled itself, whatever the parents.
    bool Enabled() const;
    // Containers that pass the state on to their children override it.
    virtual void SetEnabled(bool Value);

    bool Autosize() const { return m_autosize; }
    // Switching it on runs Resize (descendants that size themselves override Resize).
    void SetAutosize(bool Value);
    TBorderStyle BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(TBorderStyle Value);
    // The background colour; writing it does not repaint.
    TColor Color() const { return m_color; }
    void SetColor(TColor Value) { m_color = Value; }
    // Paint lets the parent show through instead of filling with Color.
    bool Transparent() const { return m_transparent; }
    void SetTransparent(bool Value);
    bool TabStop() const;
    // True: focus by Tab and click; false: by click only.
    void SetTabStop(bool Value);
    // Position in the parent's tab order; -1 (unset) follows the set ones in creation order.
    int TabOrder() const { return m_tabOrder; }
    void SetTabOrder(int Value);
    TAlign Align() const { return GetAlign(this); }
    void SetAlign(TAlign Value) { frigano::SetAlign(this, Value); }
    bool AcceptExplorerDrop() const { return m_acceptExplorerDrop; }
    // True: local files dropped on the control reach OnExplorerDrop in the dropped order.
    void SetAcceptExplorerDrop(bool Value);
    // Between mouse enter and leave.
    bool MouseInside() const { return m_mouseInside; }

    // The names from the outermost parent to this control, each followed by "."; a parent
    // without name gives "?" ("Form1.?.Edit1").
    QString FullName() const;
    // Width less twice BorderWidth() with bsSingle.
    int InnerWidth() const;
    // Height less one BorderWidth() with bsSingle.
    int InnerHeight() const;
    int Right() const { return x() + width(); }
    void SetRight(int X) { move(X - width(), y()); }
    int Bottom() const { return y() + height(); }
    int TextWidthW(const QString &Text) const;
    void TextOutW(QPainter &Canvas, int X, int Y, const QString &Text) const;
    // Moves the focus to the next (previous) control in the window's tab order.
    void FocusNext(bool Forward);
    // The form the control sits on; nullptr when none.
    TMyForm *ParentForm() const;

    // Offered by the form before the focused control gets the key: Enter (13) and Esc (27).
    // True takes the key. The base takes none.
    virtual bool DialogKey(quint16 Key, TShiftState Shift);
    // Offered Alt + Key by the form; true takes it. The base takes none.
    virtual bool DialogChar(QChar Key);

    virtual void CaptionChanged() { }
    virtual void FocusGained() { }
    virtual void FocusLost() { }
    // The client rectangle, less BorderWidth() on every side with bsSingle.
    virtual QRect GetInnerRect() const;
    virtual void FontChanged() { }
    virtual void KeyDownVor(QObject *Sender, quint16 &Key, TShiftState Shift);
    virtual void KeyDown(QObject *Sender, quint16 &Key, TShiftState Shift);
    virtual void KeyPress(QObject *Sender, QChar &Key);
    virtual void KeyUp(QObject *Sender, quint16 &Key, TShiftState Shift);
    virtual void Click(QObject *Sender);
    virtual void DblClick(QObject *Sender);
    // Takes the focus when visible, able to and inside a parent; then OnMouseDown.
    virtual void MouseDown(QObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void MouseMove(QObject *Sender, TShiftState Shift, int X, int Y);
    virtual void MouseUp(QObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void MouseEnter(QObject *) { }
    virtual void MouseLeave(QObject *) { }
    virtual void Moved() { }
    virtual bool IsFocused() const { return m_focused; }
    // Once per size change (and when Autosize is switched on): fires OnResize.
    virtual void Resize();

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;
    TNotifyEvent OnResize;
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyDownVor;
    TKeyEvent OnKeyUp;
    TKeyPressEvent OnKeyPress;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    tStringListEvent OnExplorerDrop;

protected:
    // Fills the control with Color unless transparent; descendants draw after calling it.
    virtual void Paint(QPainter &Canvas);
    // Descendants that repaint on mouse enter and leave (check box, radio button) set it.
    void SetHoverRepaint(bool Value) { m_hoverRepaint = Value; }

    bool event(QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    void inputMethodEvent(QInputMethodEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void enterEvent(QEnterEvent *e) override;
    void leaveEvent(QEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void changeEvent(QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void moveEvent(QMoveEvent *e) override;
    void dragEnterEvent(QDragEnterEvent *e) override;
    void dragMoveEvent(QDragMoveEvent *e) override;
    void dropEvent(QDropEvent *e) override;

private:
    void typed(QChar Key);
    // A mouse press on the control while it or a parent is disabled: the focus leaves the
    // window's control that had it.
    void pressWhileDisabled();

    QString m_caption;
    QString m_hint;
    TColor m_color = clBtnFace;
    TBorderStyle m_borderStyle = bsNone;
    int m_tabOrder = -1;
    bool m_autosize = false;
    bool m_focused = false;
    bool m_transparent = false;
    bool m_mouseInside = false;
    bool m_hoverRepaint = false;
    bool m_acceptExplorerDrop = false;
    bool m_leftPressed = false;
    // The Qt keys pressed here and not yet released; a focus loss forgets them.
    QList<int> m_pressedKeys;
};

// The names from the outermost parent to Control, each followed by "."; a parent without
// name gives "?"; empty for nullptr.
QString ControlFullName(const QWidget *Control);

// Border width of own controls: 1 in the modern look (TStil.Modern), else 2.
int BorderWidth();

// The colour a control draws itself on: an input field its parent's, a TMyControl its Color,
// a plain panel or a form its Color, anything else (also nullptr) the style's form colour
// FarbeForm.
TColor ParentBackColor(const QWidget *Control);

// Has Widget fill its background with Color (containers and forms).
void SetBackgroundColor(QWidget *Widget, TColor Color);

// The own enabled flag of any widget: not disabled itself, whatever the parents.
bool OwnEnabled(const QWidget *Widget);
// Enables or disables Widget through the SetEnabled of an own control or panel (which may pass
// it on to the children), else through QWidget::setEnabled.
void SetControlEnabled(QWidget *Widget, bool Value);

// Marks a widget as a label for ControlAtPoint.
void SetIsLabel(QWidget *Widget, bool Value);
bool IsLabel(const QWidget *Widget);

// The direct child of Parent under (X, Y) (Parent's coordinates; right and bottom edges
// outside), walking the children in creation order and skipping hidden ones and, unless
// IncludeDisabled, disabled ones: the first hit that is no label, else the last label hit,
// else nullptr (also for a null Parent).
QWidget *ControlAtPoint(const QWidget *Parent, int X, int Y, bool IncludeDisabled);

// The button of the mouse events: right and middle as they are, any other as the left.
TMouseButton MouseButtonFromQt(Qt::MouseButton Button);

// The characters a key press types, as the KeyPress events get them: Enter 13, Esc 27,
// Backspace 8, Ctrl (without Alt) + letter 1..26; otherwise the event's text without other
// control characters. Nothing for Tab and with Alt.
QString KeyPressChars(int QtKey, Qt::KeyboardModifiers Modifiers, const QString &Text);

// Links the focus chain of Container's widgets in tab order: children with a TabOrder of 0
// or more first, by TabOrder, then the others, ties in creation order; a child that takes no
// focus contributes its own children at its place. Children that are no tab stop at the time
// (unchecked radio buttons) are linked too, so that one becoming a tab stop later is reached
// at its place.
void ApplyTabOrder(QWidget *Container);

} // namespace frigano
