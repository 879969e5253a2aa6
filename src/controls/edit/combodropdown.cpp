// The combo box's drop-down: a popup window with a list view, built once. Qt closes a popup
// on a press outside it; the press on the field's button that closed it does not open it
// again, whether or not Qt hands that press on.

#include "controls/edit/logic/comborules.h"
#include "mycombobox.h"

#include "controls/forms/applystil.h"
#include "controls/listview/mycolumns.h"
#include "controls/listview/mylistitem.h"
#include "controls/listview/mylistview.h"

#include <QMouseEvent>
#include <QScreen>

namespace frigano {

namespace {

// Virtual-key codes that the list's OnKeyDown compares against; 40 is the code that qtKeyOf in the
// field maps to Qt::Key_Down.
constexpr quint16 kVkPageDown = 34;
constexpr quint16 kVkDown = 40;

} // namespace

// The drop-down window: closing it (by Qt or by the field) tells the field; every press it
// sees outside is remembered, so the field knows the press that closed it.
class ComboPopup : public QWidget
{
public:
    // With the field as parent and the Qt::Popup flag, the popup is a top-level window that Qt
    // deletes together with the field.
    explicit ComboPopup(TMyComboBox &Field)
        : QWidget(&Field, Qt::Popup)
        , m_field(Field)
    { }

protected:
    // The timestamp is stored before the base handler runs. For a popup, the base handler closes
    // it on a press outside, so the value is already set when hideEvent reaches PopupDeactivate.
    void mousePressEvent(QMouseEvent *e) override
    {
        m_field.m_closingPress = e->timestamp();
        QWidget::mousePressEvent(e);
    }
    // Every hide, whether by Qt or by CloseUp, reaches PopupDeactivate. When CloseUp did the
    // hiding, m_dropped is already false, so nothing runs twice.
    void hideEvent(QHideEvent *e) override
    {
        QWidget::hideEvent(e);
        m_field.PopupDeactivate();
    }
    // Schedules a repaint of the field each time the popup paints, so the field's drawing keeps
    // pace with the open list.
    void paintEvent(QPaintEvent *e) override
    {
        m_field.update();
        QWidget::paintEvent(e);
    }

private:
    TMyComboBox &m_field;
};

// Stays null until List() first builds the popup.
QWidget *TMyComboBox::DropDownWindow() const
{
    return m_popup;
}

// The popup and the list are built together on the first call, and later calls return the same
// list. So m_popup is non-null exactly when m_list is.
Tmylistview *TMyComboBox::List()
{
    if (m_list) {
        return m_list;
    }
    m_popup = new ComboPopup(*this);
    m_popup->setObjectName(QStringLiteral("ComboPopup"));
    m_popup->hide();
    m_list = new Tmylistview(m_popup);
    m_list->setObjectName(QStringLiteral("ComboList"));
    m_list->SetAlign(alClient);
    m_list->SetFrameRaised(true);
    ListViewCore &view = m_list->Core();
    view.SetHeaderVisible(false);
    view.SpalteVariabel = 0;
    view.FocusClick = false;
    view.OnClick = [this](ListViewCore *) { PickItem(); };
    m_list->OnMouseMove = [this](QObject *, TShiftState, int X, int Y) { ListMouseMove(X, Y); };
    m_list->OnKeyPress = [this](QObject *, QChar &Key) { ListKeyPress(Key); };
    // Down and PageDown as in the field: they open the list while it is closed.
    m_list->OnKeyDown = [this](QObject *, quint16 &Key, TShiftState) {
        // Clearing Key stops the list from handling the key further. While the list is open, Down
        // and PageDown move through it as usual.
        if ((Key == kVkDown || Key == kVkPageDown) && !m_dropped && ButtonEnabled()) {
            DropDown();
            Key = 0;
        }
    };
    ApplyStil(m_popup);
    return m_list;
}

TmyColumns &TMyComboBox::Columns()
{
    return List()->Core().Columns();
}

// With a KopfZeile, the columns are rebuilt from it on every drop-down. Without one, columns come
// from the first item only while there are none yet; otherwise the existing columns stay as they
// are.
void TMyComboBox::buildColumns()
{
    TmyColumns &columns = Columns();
    QList<ComboColumn> wanted;
    if (!KopfZeile().isEmpty()) {
        columns.Clear();
        wanted = comboColumnsOfKopfZeile(KopfZeile());
    } else if (columns.Count() == 0 && !Items().isEmpty()) {
        wanted = comboColumnsOfItem(Items().first(), na_TagItem(), Alignment());
    }
    for (const ComboColumn &c : wanted) {
        tMyColumn *column = columns.Add();
        column->SetCaption(c.Caption);
        column->SetAlignment(c.Alignment == EditAlignment::Right    ? taRightJustify
                             : c.Alignment == EditAlignment::Center ? taCenter
                                                                    : taLeftJustify);
    }
}

// Also serves as a refresh while the list is open: the rows are rebuilt, but the remembered row is
// selected only on the first opening.
void TMyComboBox::DropDown()
{
    if (ItemCount() == 0) {
        return;
    }
    const QString remembered = RawText();
    m_lastMouse = QPoint(-1, -1);
    Tmylistview *list = List();
    ListViewCore &view = list->Core();
    list->setFont(font());
    if (m_onDrawItem) {
        view.OnDrawItem =
                [this](ListViewCore *, tmylistitem *Row, const QRect &Rect, TOwnerDrawState State) {
                    DrawListItem(Row, Rect, State);
                };
    } else {
        view.OnDrawItem = nullptr;
    }
    view.ClearItems();
    buildColumns();
    // With no columns there is nothing to show. The popup stays hidden and m_dropped is not
    // changed.
    if (view.Columns().Count() == 0) {
        return;
    }
    const QList<ComboRow> rows = comboRows(Items(), na_TagItem());
    for (const ComboRow &row : rows) {
        tmylistitem *item = view.AddItem(QString());
        if (row.HasKey) {
            item->Key = row.Key;
        }
        item->SetText(row.Text);
    }
    const bool header = !KopfZeile().isEmpty();
    view.SetHeaderVisible(header);

    ComboDropDownMeasures m;
    m.Field = QRect(mapToGlobal(QPoint(0, 0)), size());
    m.Screen = screen() ? screen()->geometry() : QRect();
    m.HeaderHeight = header ? view.HeaderHeight() : 0;
    m.LineHeight = view.LineHeight();
    m.ItemCount = ItemCount();
    m.FittedWidth = view.FitColumns(-30, 1);
    m_popup->setGeometry(comboDropDownRect(m));

    // Selected once the list has its size, so that the row is scrolled into view.
    if (!m_dropped && !remembered.isEmpty()) {
        const int selected = comboSelectedRow(rows, remembered);
        if (selected >= 0) {
            view.SelectItem(view.Items().GetItem(selected));
        }
    }
    // If rebuilding or selecting changed the field's text, the remembered text is written back.
    // The qualified EditCore::SetText call skips any override.
    if (!m_dropped && RawText() != remembered) {
        Combo().EditCore::SetText(remembered);
    }
    m_dropped = true;
    // m_dropping covers the show and the focus move into the list, so that EditExit and
    // PopupDeactivate, which these steps can trigger, do not close the list at once.
    m_dropping = true;
    m_popup->show();
    list->setFocus(Qt::PopupFocusReason);
    m_dropping = false;
}

void TMyComboBox::CloseUp()
{
    if (!m_dropped) {
        return;
    }
    // Cleared before hiding, so the hideEvent's PopupDeactivate finds the list already closed.
    // m_ignoreClick then takes m_openAtEnter, which ButtonClick set when it opened the list.
    m_dropped = false;
    m_ignoreClick = m_openAtEnter;
    if (m_popup && m_popup->isVisible()) {
        m_popup->hide();
    }
}

void TMyComboBox::ButtonClick()
{
    if (!Enabled()) {
        return;
    }
    // One armed click is swallowed here, so the button press that closed the list does not open it
    // again.
    if (m_ignoreClick) {
        m_ignoreClick = false;
        return;
    }
    m_openAtEnter = m_overButton;
    DropDown();
}

void TMyComboBox::PickItem()
{
    if (m_dropped) {
        CloseUp();
    }
    // With no selected row (for example after Esc), the item index is left unchanged.
    if (m_list) {
        if (tmylistitem *row = m_list->Core().SelectedItem()) {
            SetItemIndex(row->Index());
        }
    }
    if (OnClick) {
        OnClick(this);
    }
    if (DoAusExit && OnExit) {
        OnExit(this);
    }
    if (ReadOnly()) {
        SelectFromCaret(0);
    } else {
        SelectAll();
    }
    if (!hasFocus() && isVisible() && isEnabled() && focusPolicy() != Qt::NoFocus) {
        setFocus(Qt::OtherFocusReason);
    }
}

void TMyComboBox::EditExit()
{
    // Closes only when the focus went somewhere other than the popup or its list, and not while
    // DropDown is showing the popup.
    if (m_dropped && !m_dropping && !(m_popup && m_popup->hasFocus())
        && !(m_list && (m_list->hasFocus() || m_list->IsFocused()))) {
        CloseUp();
    }
}

void TMyComboBox::PopupDeactivate()
{
    if (m_dropped && !m_dropping) {
        CloseUp();
    }
}

void TMyComboBox::ListKeyPress(QChar &Key)
{
    m_lastMouse = QPoint(-1, -1);
    // Enter picks the selected row. Esc clears the selection first, so PickItem closes the list
    // without changing the item index. Key is cleared in both cases.
    if (Key == QChar(13)) {
        Key = QChar();
        PickItem();
    } else if (Key == QChar(27)) {
        Key = QChar();
        m_list->Core().SelectItem(nullptr);
        PickItem();
    }
}

void TMyComboBox::ListMouseMove(int X, int Y)
{
    // m_lastMouse is reset to (-1,-1) by keyboard use and by DropDown.
    m_lastMouse = QPoint(X, Y);
    ListViewCore &view = m_list->Core();
    view.SetFocusedItem(view.ItemAtPos(X, Y));
}

void TMyComboBox::DrawListItem(tmylistitem *Row, const QRect &Rect, TOwnerDrawState State)
{
    ListViewCore &view = m_list->Core();
    // Rows are drawn focused only while the field itself has the focus and the row is the list's
    // focused one.
    if (hasFocus() && Row == view.FocusedItem()) {
        State |= odFocused;
    }
    DrawEditText(m_list, view.Canvas(), Rect, State, Row->Index());
}

} // namespace frigano
