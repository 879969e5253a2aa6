/*
 * Implements the base control and helpers for widget trees. TMyControl turns Qt key, mouse, focus
 * and drag events into its own virtual steps (KeyDown, KeyPress, KeyUp, MouseDown, Click and so
 * on), each of which calls its On... handler when one is set. The parent form sees keys first,
 * through DialogKeyPressed and its key preview. Painting goes through the virtual Paint. The free
 * functions give the background colour, own enabled state, full name and tab order of widgets,
 * handling TMyControl, PlainPanel and TMyForm where they differ.
 */
#include "mycontrol.h"

#include "myform.h"
#include "plainpanel.h"

#include "draw/stil.h"
#include "base/codec1252.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEnterEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

#include <algorithm>
#include <climits>

namespace frigano {

namespace {

// A dynamic property that marks a widget as a label for IsLabel, besides real QLabels.
const char *const kLabelProperty = "friganoLabel";

// The local files among the dropped URLs, in the dropped order.
QStringList localFiles(const QMimeData *data)
{
    // Null data, or data without URLs, gives an empty list. URLs that are not local files are
    // skipped, so a drop of web links alone gives no files.
    QStringList files;
    if (!data || !data->hasUrls()) {
        return files;
    }
    const QList<QUrl> urls = data->urls();
    for (const QUrl &url : urls) {
        if (url.isLocalFile()) {
            files.append(url.toLocalFile());
        }
    }
    return files;
}

// Also a widget that is no tab stop now: an unchecked radio button or a control whose TabStop
// is switched on later becomes one in place, and Tab passes the others by.
bool takesFocus(const QWidget *w)
{
    return w->focusPolicy() != Qt::NoFocus;
}

// Children in tab order, flattened: a child that takes no focus stands for its own children.
void tabChain(QWidget *container, QList<QWidget *> &chain)
{
    // Only direct children that are widgets and not windows count, so a dialog parented to the
    // container stays out of the chain.
    QList<QWidget *> children;
    for (QObject *o : container->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (w && !w->isWindow()) {
            children.append(w);
        }
    }
    // Plain widgets, and controls whose tab order is -1, sort last at INT_MAX. The stable sort
    // keeps child order among equal keys.
    auto key = [](const QWidget *w) {
        const auto *c = qobject_cast<const TMyControl *>(w);
        return c && c->TabOrder() >= 0 ? c->TabOrder() : INT_MAX;
    };
    std::stable_sort(children.begin(), children.end(), [&](const QWidget *a, const QWidget *b) {
        return key(a) < key(b);
    });
    for (QWidget *w : std::as_const(children)) {
        if (takesFocus(w)) {
            chain.append(w);
        }
        // The recursion runs for every child, focusable or not. A focusable panel comes first,
        // followed by its own children, all in one flat list.
        tabChain(w, chain);
    }
}

} // namespace

TMyControl::TMyControl(QWidget *Owner)
    : QWidget(Owner)
{
    // The control paints its whole rectangle itself (Paint fills it unless transparent), so Qt
    // need not clear it first. Mouse tracking makes MouseMove arrive without a button held.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_InputMethodEnabled);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    resize(30, 30);
}

TMyControl::~TMyControl() = default;

void TMyControl::SetCaption(const QString &Value)
{
    m_caption = Value;
    CaptionChanged();
    if (m_autosize) {
        repaint();
    } else {
        update();
    }
}

void TMyControl::SetHint(const QString &Value)
{
    m_hint = Value;
    setToolTip(viaAnsi(Value));
    update();
}

void TMyControl::SetVisible(bool Value)
{
    setVisible(Value);
}

bool TMyControl::Enabled() const
{
    // This is the control's own flag, not the effective state. A control inside a disabled panel
    // answers true here while isEnabled() is false.
    return OwnEnabled(this);
}

void TMyControl::SetEnabled(bool Value)
{
    setEnabled(Value);
    update();
}

void TMyControl::SetAutosize(bool Value)
{
    m_autosize = Value;
    if (Value) {
        Resize();
    }
}

void TMyControl::SetBorderStyle(TBorderStyle Value)
{
    m_borderStyle = Value;
    update();
}

void TMyControl::SetTransparent(bool Value)
{
    m_transparent = Value;
    setAttribute(Qt::WA_OpaquePaintEvent, !Value);
    update();
}

bool TMyControl::TabStop() const
{
    // TabFocus is part of StrongFocus but not of ClickFocus, so SetTabStop(false) keeps click
    // focus and only takes the control out of the Tab chain.
    return focusPolicy() & Qt::TabFocus;
}

void TMyControl::SetTabStop(bool Value)
{
    setFocusPolicy(Value ? Qt::StrongFocus : Qt::ClickFocus);
}

void TMyControl::SetTabOrder(int Value)
{
    // Values below -1 are stored as -1. The parent's whole tab chain is rebuilt at once, so
    // changing one order moves the others too.
    m_tabOrder = std::max(Value, -1);
    if (parentWidget()) {
        ApplyTabOrder(parentWidget());
    }
}

void TMyControl::SetAcceptExplorerDrop(bool Value)
{
    m_acceptExplorerDrop = Value;
    setAcceptDrops(Value);
}

QString TMyControl::FullName() const
{
    return ControlFullName(this);
}

int TMyControl::InnerWidth() const
{
    return m_borderStyle == bsSingle ? width() - 2 * BorderWidth() : width();
}

int TMyControl::InnerHeight() const
{
    return m_borderStyle == bsSingle ? height() - BorderWidth() : height();
}

int TMyControl::TextWidthW(const QString &Text) const
{
    // Measures with the control's font on a 1x1 scratch image, so a width can be had outside a
    // paint event.
    QPainter measure;
    QImage scratch(1, 1, QImage::Format_RGB32);
    measure.begin(&scratch);
    measure.setFont(font());
    const int w = CanvasTextWidthW(measure, Text);
    measure.end();
    return w;
}

void TMyControl::TextOutW(QPainter &Canvas, int X, int Y, const QString &Text) const
{
    CanvasTextOutW(Canvas, X, Y, Text);
}

void TMyControl::FocusNext(bool Forward)
{
    focusNextPrevChild(Forward);
}

TMyForm *TMyControl::ParentForm() const
{
    // Null when the top-level window is no TMyForm; the key paths below then skip the form.
    return qobject_cast<TMyForm *>(window());
}

bool TMyControl::DialogKey(quint16, TShiftState)
{
    return false;
}

bool TMyControl::DialogChar(QChar)
{
    return false;
}

QRect TMyControl::GetInnerRect() const
{
    // b is BorderWidth, 1 or 2 pixels by style, taken off all four sides only for bsSingle.
    const int b = m_borderStyle == bsSingle ? BorderWidth() : 0;
    return rect().adjusted(b, b, -b, -b);
}

void TMyControl::KeyDownVor(QObject *, quint16 &Key, TShiftState Shift)
{
    if (OnKeyDownVor) {
        OnKeyDownVor(this, Key, Shift);
    }
}

void TMyControl::KeyDown(QObject *, quint16 &Key, TShiftState Shift)
{
    if (OnKeyDown) {
        OnKeyDown(this, Key, Shift);
    }
}

void TMyControl::KeyPress(QObject *, QChar &Key)
{
    if (OnKeyPress) {
        OnKeyPress(this, Key);
    }
}

void TMyControl::KeyUp(QObject *, quint16 &Key, TShiftState Shift)
{
    if (OnKeyUp) {
        OnKeyUp(this, Key, Shift);
    }
}

void TMyControl::Click(QObject *)
{
    if (OnClick) {
        OnClick(this);
    }
}

void TMyControl::DblClick(QObject *)
{
    if (OnDblClick) {
        OnDblClick(this);
    }
}

void TMyControl::MouseDown(QObject *, TMouseButton Button, TShiftState Shift, int X, int Y)
{
    // The focus is taken before OnMouseDown runs, so the handler already sees the control focused.
    // A control with NoFocus, without a parent, hidden or disabled, is left as it is.
    if (isVisible() && isEnabled() && parentWidget() && focusPolicy() != Qt::NoFocus
        && !hasFocus()) {
        setFocus(Qt::MouseFocusReason);
    }
    if (OnMouseDown) {
        OnMouseDown(this, Button, Shift, X, Y);
    }
}

void TMyControl::MouseMove(QObject *, TShiftState Shift, int X, int Y)
{
    if (OnMouseMove) {
        OnMouseMove(this, Shift, X, Y);
    }
}

void TMyControl::MouseUp(QObject *, TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (OnMouseUp) {
        OnMouseUp(this, Button, Shift, X, Y);
    }
}

void TMyControl::Resize()
{
    if (OnResize) {
        OnResize(this);
    }
}

void TMyControl::Paint(QPainter &Canvas)
{
    if (!m_transparent) {
        Canvas.fillRect(rect(), toQColor(m_color));
    }
}

bool TMyControl::event(QEvent *e)
{
    if (e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        // Tab and Shift+Tab without Ctrl or Alt fall through to QWidget::event, which moves the
        // focus. Every other key goes to the form's dialog keys first and, when the form does not
        // take it, to keyPressEvent; either way it is handled here.
        const bool navigation = (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab)
                                && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (!navigation) {
            TMyForm *form = ParentForm();
            if (form && form->DialogKeyPressed(k)) {
                return true;
            }
            keyPressEvent(k);
            return true;
        }
    }
    if (e->type() == QEvent::MouseButtonPress && !isEnabled()) {
        pressWhileDisabled();
    }
    return QWidget::event(e);
}

void TMyControl::pressWhileDisabled()
{
    // Enabled, the control would take the focus (MouseDown): keys typed after the press are
    // meant for it. Disabled it takes none, and the control that had the focus must not get
    // them either, where they would change a text the user does not look at.
    QWidget *focus = QApplication::focusWidget();
    if (focus && focus->window() == window() && focus != this && !isAncestorOf(focus)) {
        focus->clearFocus();
    }
}

void TMyControl::paintEvent(QPaintEvent *)
{
    QPainter canvas(this);
    Paint(canvas);
}

void TMyControl::keyPressEvent(QKeyEvent *e)
{
    e->accept();
    // The press is recorded so that keyReleaseEvent can tell a key pressed here; auto-repeated
    // presses add no duplicate.
    if (!m_pressedKeys.contains(e->key())) {
        m_pressedKeys.append(e->key());
    }
    TMyForm *form = ParentForm();
    quint16 key = quint16(VirtualKeyFromQtKey(e->key(), e->modifiers()));
    const TShiftState shift = ShiftStateFromQt(e->modifiers());
    // Keys that map to no virtual key, or to one above 0xFF, raise no KeyDown on the form or the
    // control. They still produce characters below.
    if (key != 0 && key <= 0xFF) {
        if (form && form->KeyPreview()) {
            form->KeyDown(form, key, shift);
        }
        if (key != 0) {
            KeyDown(this, key, shift);
        }
    }
    // Characters are delivered one by one through typed, apart from KeyDown: Enter gives #13 and
    // Ctrl+C gives #3 (Key_C - Key_A + 1). Alt combinations and Tab give none.
    const QString chars = KeyPressChars(e->key(), e->modifiers(), e->text());
    for (const QChar c : chars) {
        typed(c);
    }
    // Alt with a single letter or digit also reaches the form's DialogChar, after any KeyDown.
    if (form && (e->modifiers() & Qt::AltModifier) && e->text().size() == 1
        && e->text().at(0).isLetterOrNumber()) {
        form->DialogChar(e->text().at(0));
    }
}

void TMyControl::typed(QChar Key)
{
    TMyForm *form = ParentForm();
    if (form && form->KeyPreview()) {
        form->KeyPress(form, Key);
    }
    // A null character raises no KeyPress on the control, though the form's preview still sees it.
    if (!Key.isNull()) {
        KeyPress(this, Key);
    }
}

void TMyControl::keyReleaseEvent(QKeyEvent *e)
{
    e->accept();
    // A release whose press went elsewhere is no key of this control: Enter pressed in a menu
    // or a dialog that moved the focus here is released here.
    if (e->isAutoRepeat() || !m_pressedKeys.removeOne(e->key())) {
        return;
    }
    quint16 key = quint16(VirtualKeyFromQtKey(e->key(), e->modifiers()));
    if (key != 0 && key <= 0xFF) {
        KeyUp(this, key, ShiftStateFromQt(e->modifiers()));
    }
}

void TMyControl::inputMethodEvent(QInputMethodEvent *e)
{
    // Only text committed by the input method is fed through typed, like keys typed one by one;
    // preedit text is ignored.
    const QString text = e->commitString();
    for (const QChar c : text) {
        typed(c);
    }
    e->accept();
}

void TMyControl::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton) {
        // A Click needs both the press and the release of the left button here. The flag is set on
        // the press and cleared on the first left release.
        m_leftPressed = true;
    }
    const QPoint p = e->position().toPoint();
    MouseDown(this,
              MouseButtonFromQt(e->button()),
              ShiftStateFromQt(e->modifiers(), e->buttons()),
              p.x(),
              p.y());
}

void TMyControl::mouseReleaseEvent(QMouseEvent *e)
{
    const QPoint p = e->position().toPoint();
    if (e->button() == Qt::LeftButton && m_leftPressed) {
        m_leftPressed = false;
        // A release outside the control after a press inside gives no Click, but MouseUp still
        // runs.
        if (rect().contains(p)) {
            Click(this);
        }
    }
    MouseUp(this,
            MouseButtonFromQt(e->button()),
            ShiftStateFromQt(e->modifiers(), e->buttons()),
            p.x(),
            p.y());
}

void TMyControl::mouseDoubleClickEvent(QMouseEvent *e)
{
    const QPoint p = e->position().toPoint();
    // A double click gives DblClick and then a second MouseDown, with the double-click flag in the
    // shift state. It sets no m_leftPressed, so the release after it brings no second Click.
    if (e->button() == Qt::LeftButton) {
        DblClick(this);
    }
    MouseDown(this,
              MouseButtonFromQt(e->button()),
              ShiftStateFromQt(e->modifiers(), e->buttons(), true),
              p.x(),
              p.y());
}

void TMyControl::mouseMoveEvent(QMouseEvent *e)
{
    const QPoint p = e->position().toPoint();
    MouseMove(this, ShiftStateFromQt(e->modifiers(), e->buttons()), p.x(), p.y());
}

void TMyControl::enterEvent(QEnterEvent *)
{
    // The flag is set before MouseEnter and the handler run, so both see the mouse inside. Only
    // controls with m_hoverRepaint are repainted.
    m_mouseInside = true;
    MouseEnter(this);
    if (OnMouseEnter) {
        OnMouseEnter(this);
    }
    if (m_hoverRepaint) {
        update();
    }
}

void TMyControl::leaveEvent(QEvent *)
{
    m_mouseInside = false;
    MouseLeave(this);
    if (OnMouseLeave) {
        OnMouseLeave(this);
    }
    if (m_hoverRepaint) {
        update();
    }
}

void TMyControl::focusInEvent(QFocusEvent *e)
{
    // A focused state counts only for a control that takes focus and is enabled. focusOutEvent
    // clears it in every case.
    if (focusPolicy() != Qt::NoFocus && isEnabled()) {
        m_focused = true;
        FocusGained();
        update();
    }
    QWidget::focusInEvent(e);
}

void TMyControl::focusOutEvent(QFocusEvent *e)
{
    m_focused = false;
    // Forgetting the pressed keys means a key released after the focus left raises no KeyUp here.
    m_pressedKeys.clear();
    FocusLost();
    update();
    QWidget::focusOutEvent(e);
}

void TMyControl::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::FontChange) {
        FontChanged();
    } else if (e->type() == QEvent::EnabledChange) {
        update();
    }
    QWidget::changeEvent(e);
}

void TMyControl::resizeEvent(QResizeEvent *)
{
    Resize();
}

void TMyControl::moveEvent(QMoveEvent *)
{
    Moved();
}

void TMyControl::dragEnterEvent(QDragEnterEvent *e)
{
    // Only drops carrying at least one local file are accepted, and only with AcceptExplorerDrop
    // on. The same test runs on entering and on every move.
    if (m_acceptExplorerDrop && !localFiles(e->mimeData()).isEmpty()) {
        e->acceptProposedAction();
    } else {
        e->ignore();
    }
}

void TMyControl::dragMoveEvent(QDragMoveEvent *e)
{
    if (m_acceptExplorerDrop && !localFiles(e->mimeData()).isEmpty()) {
        e->acceptProposedAction();
    } else {
        e->ignore();
    }
}

void TMyControl::dropEvent(QDropEvent *e)
{
    // With AcceptExplorerDrop off, the drop is ignored exactly as if it carried no files.
    const QStringList files = m_acceptExplorerDrop ? localFiles(e->mimeData()) : QStringList();
    if (files.isEmpty()) {
        e->ignore();
        return;
    }
    e->acceptProposedAction();
    if (OnExplorerDrop) {
        OnExplorerDrop(this, files);
    }
}

int BorderWidth()
{
    // Pixels of a bsSingle border: 1 in the modern style, otherwise 2.
    return currentStil().Modern ? 1 : 2;
}

QString ControlFullName(const QWidget *Control)
{
    if (!Control) {
        return QString();
    }
    QString name = Control->objectName();
    // Prefixes each parent's name, up to the top window, with dots; a parent without a name shows
    // as ?. A form Main holding an unnamed panel holding Ok gives Main.?.Ok.
    for (const QWidget *p = Control->parentWidget(); p; p = p->parentWidget()) {
        const QString own = p->objectName();
        name = (own.isEmpty() ? QStringLiteral("?") : own) + QLatin1Char('.') + name;
    }
    return name;
}

TColor ParentBackColor(const QWidget *Control)
{
    // An input field stands on its parent's colour.
    if (Control && Control->inherits("frigano::TEditinternal")) {
        return ParentBackColor(Control->parentWidget());
    }
    if (const auto *c = qobject_cast<const TMyControl *>(Control)) {
        return c->Color();
    }
    if (const auto *p = qobject_cast<const PlainPanel *>(Control)) {
        return p->Color();
    }
    if (const auto *f = qobject_cast<const TMyForm *>(Control)) {
        return f->Color();
    }
    // Any other widget, and null, gets the style's form colour.
    return currentStil().FarbeForm;
}

void SetBackgroundColor(QWidget *Widget, TColor Color)
{
    QPalette p = Widget->palette();
    p.setColor(QPalette::Window, toQColor(Color));
    Widget->setPalette(p);
    // Without autoFillBackground, a plain widget would not paint the palette's Window colour at
    // all.
    Widget->setAutoFillBackground(true);
}

bool OwnEnabled(const QWidget *Widget)
{
    // Qt sets WA_ForceDisabled only by setEnabled(false) on this widget itself, so a child of a
    // disabled parent still counts as enabled here. Null counts as disabled.
    return Widget && !Widget->testAttribute(Qt::WA_ForceDisabled);
}

void SetControlEnabled(QWidget *Widget, bool Value)
{
    // TMyControl and PlainPanel go through their own SetEnabled; other widgets go through Qt's.
    if (auto *c = qobject_cast<TMyControl *>(Widget)) {
        c->SetEnabled(Value);
    } else if (auto *p = qobject_cast<PlainPanel *>(Widget)) {
        p->SetEnabled(Value);
    } else if (Widget) {
        Widget->setEnabled(Value);
    }
}

void SetIsLabel(QWidget *Widget, bool Value)
{
    Widget->setProperty(kLabelProperty, Value);
}

bool IsLabel(const QWidget *Widget)
{
    return Widget->inherits("QLabel") || Widget->property(kLabelProperty).toBool();
}

QWidget *ControlAtPoint(const QWidget *Parent, int X, int Y, bool IncludeDisabled)
{
    if (!Parent) {
        return nullptr;
    }
    QWidget *label = nullptr;
    for (QObject *o : Parent->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        // Windows, hidden children and, unless IncludeDisabled, children disabled by their own
        // flag are never hits.
        if (!w || w->isWindow() || w->isHidden() || (!IncludeDisabled && !OwnEnabled(w))) {
            continue;
        }
        if (w->geometry().contains(X, Y)) {
            // A non-label child at the point wins at once. A label is only remembered (the last
            // one found) and is returned when nothing else holds the point, so an edit under its
            // caption label is found, not the label.
            if (!IsLabel(w)) {
                return w;
            }
            label = w;
        }
    }
    return label;
}

TMouseButton MouseButtonFromQt(Qt::MouseButton Button)
{
    switch (Button) {
    case Qt::RightButton:
        return mbRight;
    case Qt::MiddleButton:
        return mbMiddle;
    default:
        // Any other button, NoButton included, counts as left.
        return mbLeft;
    }
}

QString KeyPressChars(int QtKey, Qt::KeyboardModifiers Modifiers, const QString &Text)
{
    const bool alt = Modifiers & Qt::AltModifier;
    const bool ctrl = Modifiers & Qt::ControlModifier;
    if (alt || QtKey == Qt::Key_Tab || QtKey == Qt::Key_Backtab) {
        return QString();
    }
    switch (QtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QString(QChar(13));
    case Qt::Key_Escape:
        return QString(QChar(27));
    case Qt::Key_Backspace:
        return QString(QChar(8));
    default:
        break;
    }
    if (ctrl) {
        if (QtKey >= Qt::Key_A && QtKey <= Qt::Key_Z) {
            return QString(QChar(QtKey - Qt::Key_A + 1));
        }
        return QString();
    }
    QString chars;
    for (const QChar c : Text) {
        // Control characters below 32 and DEL are dropped from the typed text.
        if (c.unicode() >= 32 && c.unicode() != 127) {
            chars.append(c);
        }
    }
    return chars;
}

void ApplyTabOrder(QWidget *Container)
{
    if (!Container) {
        return;
    }
    QList<QWidget *> chain;
    tabChain(Container, chain);
    // Chains each widget to the next in order; a chain of none or one widget sets nothing.
    for (qsizetype i = 1; i < chain.size(); ++i) {
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    }
}

} // namespace frigano
