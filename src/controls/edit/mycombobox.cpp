// The combo box's field: items, keys, mouse, wheel and the drawing of its text. The
// drop-down is in combodropdown.cpp.

#include "mycombobox.h"

#include "controls/buttons/mybtn.h"
#include "controls/listview/mycolumns.h"
#include "controls/listview/mylistview.h"

#include "draw/canvas.h"

#include <QMouseEvent>
#include <QWheelEvent>

#include <typeinfo>

namespace frigano {

namespace {

// Virtual key codes, in the numbering KeyDown receives.
constexpr quint16 kVkPageDown = 34;
constexpr quint16 kVkDown = 40;

} // namespace

// Routes the field's exit and button events to the drop-down logic, and tracks the mouse over the
// button for the reopen guard. Filters the button's events to spot fresh presses, then installs
// the draw handler matching the default m_drawNormalText.
TMyComboBox::TMyComboBox(QWidget *Owner)
    : TEdit2(Owner, RulesOf<ComboCore>())
{
    OnExit = [this](QObject *) { EditExit(); };
    OnButtonClick = [this](QObject *) { ButtonClick(); };
    Tmybtn *button = Button();
    button->OnMouseEnter = [this](QObject *) {
        m_overButton = true;
        // Remembers whether the list was open as the mouse came in, so the click whose press
        // closed it can be told from one that should open it.
        m_openAtEnter = m_popup && m_popup->isVisible();
    };
    button->OnMouseLeave = [this](QObject *) {
        m_overButton = false;
        m_openAtEnter = false;
    };
    button->installEventFilter(this);
    syncDrawHandler();
}

TMyComboBox::~TMyComboBox()
{
    // The popup is a child of the field; its hiding must not reach a half-destroyed field.
    delete m_popup.data();
}

ComboCore &TMyComboBox::Combo()
{
    // Core() is taken to be the ComboCore passed as RulesOf<ComboCore>() in the constructor.
    return static_cast<ComboCore &>(Core());
}

const ComboCore &TMyComboBox::Combo() const
{
    return static_cast<const ComboCore &>(Core());
}

void TMyComboBox::Clear()
{
    Combo().Clear();
}

void TMyComboBox::AssignItems(QWidget *Source)
{
    // The exact class: a derived box without Q_OBJECT shares this class's meta-object.
    if (!Source || typeid(*Source) != typeid(TMyComboBox)) {
        return;
    }
    auto *source = static_cast<TMyComboBox *>(Source);
    // KopfZeile and the items come before ItemIndex, so the index is applied to the copied items.
    SetKopfZeile(source->KopfZeile());
    SetItems(source->Items());
    Columns().Assign(source->Columns());
    SetItemIndex(source->ItemIndex());
}

void TMyComboBox::SetDrawNormalText(bool Value)
{
    m_drawNormalText = Value;
    syncDrawHandler();
}

void TMyComboBox::SetOnDrawItem(tEditDrawItemEvent Value)
{
    m_onDrawItem = std::move(Value);
    syncDrawHandler();
}

void TMyComboBox::syncDrawHandler()
{
    // Either switch installs DrawEditText, which forwards to m_onDrawItem when one is set.
    // TEdit2's handler is cleared only when both are off.
    if (m_drawNormalText || m_onDrawItem) {
        TEdit2::SetOnDrawItem(
                [this](QWidget *Sender,
                       TmyCanvas &Canvas,
                       const QRect &Rect,
                       TOwnerDrawState State,
                       int Index) { DrawEditText(Sender, Canvas, Rect, State, Index); });
    } else {
        TEdit2::SetOnDrawItem(nullptr);
    }
}

void TMyComboBox::DrawEditText(
        QWidget *Sender, TmyCanvas &Canvas, const QRect &Rect, TOwnerDrawState State, int Index)
{
    // The font is set before the custom handler runs, so that handler also starts with the field's
    // font and the canvas's current colour.
    Canvas.SetFont(CanvasFontOf(font(), Canvas.GetFontColor()));
    if (m_onDrawItem) {
        m_onDrawItem(Sender, Canvas, Rect, State, Index);
        return;
    }
    const QString text = RawText();
    const int left = Rect.x();
    const int right = Rect.x() + Rect.width();
    int x = left + 1;
    switch (Alignment()) {
    case EditAlignment::Right:
        // One pixel from the right edge, but never left of left + 1 for wide text. Example: Rect x
        // 0, width 100, text 30 wide gives x 69.
        x = qMax(left + 1, right - Canvas.TextWidth(text) - 1);
        break;
    case EditAlignment::Center:
        // Example: Rect x 0, width 100, text 30 wide and a border of 2 give 35 + 2 = 37.
        x = qMax(left + 1, (right - left - Canvas.TextWidth(text)) / 2 + BorderWidth());
        break;
    case EditAlignment::Left:
        break;
    }
    Canvas.SetBrushStyle(bsClear);
    Canvas.TextRect(Rect, x, 2, text);
}

void TMyComboBox::KeyDown(QObject *Sender, quint16 &Key, TShiftState Shift)
{
    if ((Key == kVkDown || Key == kVkPageDown) && !m_dropped && ButtonEnabled()) {
        DropDown();
        // Zeroing Key and returning keeps TEdit2::KeyDown from handling the key that opened the
        // list.
        Key = 0;
        return;
    }
    TEdit2::KeyDown(Sender, Key, Shift);
}

void TMyComboBox::KeyPress(QObject *Sender, QChar &Key)
{
    // Enter (character 13) is cleared before TEdit2 sees it.
    if (Key == QChar(13)) {
        Key = QChar();
        return;
    }
    TEdit2::KeyPress(Sender, Key);
}

void TMyComboBox::MouseDown(QObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (!Enabled()) {
        return;
    }
    // Focus is taken before a read-only field opens its list.
    if (TabStop() && !hasFocus()) {
        setFocus(Qt::MouseFocusReason);
    }
    if (ReadOnly() && Button == mbLeft) {
        DropDown();
    }
    TEdit2::MouseDown(Sender, Button, Shift, X, Y);
}

void TMyComboBox::Click(QObject *Sender)
{
    TEdit2::Click(Sender);
    // A read-only field opens on a click only when no OnClick handler is set.
    if (ReadOnly() && Enabled() && !OnClick) {
        DropDown();
    }
}

void TMyComboBox::wheelEvent(QWheelEvent *e)
{
    // When ComboCore uses the wheel delta the event is accepted here; otherwise TEdit2 handles it.
    if (Combo().MouseWheel(e->angleDelta().y())) {
        e->accept();
    } else {
        TEdit2::wheelEvent(e);
    }
}

bool TMyComboBox::eventFilter(QObject *Watched, QEvent *Event)
{
    // A press of its own on the button: a guard left by the press that closed the list goes.
    if (Watched == Button() && Event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(Event)->timestamp() != m_closingPress) {
        m_ignoreClick = false;
    }
    return TEdit2::eventFilter(Watched, Event);
}

} // namespace frigano
