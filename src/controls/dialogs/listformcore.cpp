/*
 * Keeps the list dialog's rules apart from its widgets. Two free functions compute the panel
 * positions and the client size from plain numbers. ListFormCore works on a ListViewCore to build
 * columns and rows and to decide when OK may be used. TListForm feeds it the view's clicks, keys
 * and check changes and receives OK's state through OnOkEnabled; m_okEnabled holds the last state
 * so that KeyPress and DblClick can answer from it. ButtonClick is where the selection and OK are
 * settled, and it is guarded against running inside itself.
 */
#include "listformcore.h"

#include "controls/listview/listviewcore.h"
#include "controls/listview/listviewhost.h"
#include "controls/listview/mycolumns.h"
#include "controls/listview/mylistitem.h"

#include <QScopeGuard>

namespace frigano {

namespace {

// The Insert and Delete key codes that KeyDown reacts to.
constexpr quint16 kVkInsert = 45;
constexpr quint16 kVkDelete = 46;
constexpr int kSelectionButtonWidth = 60;

} // namespace

ListFormPanelLayout listFormPanelLayout(const ListFormPanelInput &In)
{
    ListFormPanelLayout l;
    // Cancel starts one pixel inside OK's right edge.
    l.CancelLeft = l.OkLeft + In.OkWidth - 1;
    const int cancelRight = l.CancelLeft + In.CancelWidth;
    const int druckenRight = In.DruckenWidth >= 0 ? l.DruckenLeft + In.DruckenWidth : -1;
    int right = qMax(cancelRight, druckenRight);
    if (In.Checkboxes) {
        // Example with right at 150: the label first goes to 170 and the buttons to 230, 289 and
        // 348, each one pixel into the one before. The label then moves to 185, and right becomes
        // the larger of 408 and 185 plus the label's width.
        l.LabelLeft = right + 20;
        l.AlleLeft = l.LabelLeft + 60;
        l.NichtsLeft = l.LabelLeft + 120 - 1;
        l.InvertierenLeft = l.LabelLeft + 180 - 2;
        l.LabelLeft += 15;
        right = qMax(l.InvertierenLeft + kSelectionButtonWidth, l.LabelLeft + In.LabelWidth);
    }
    // "drucken" stands apart at 250: what follows begins right of it, so the edit button
    // and the option check box never cover it.
    l.X = right + 10;
    if (In.EditWidth >= 0) {
        l.EditLeft = l.X;
        l.X = l.EditLeft + In.EditWidth + 10;
    }
    if (In.OptionWidth >= 0) {
        l.OptionLeft = l.X + 10;
        l.X += In.OptionWidth + 10;
    }
    return l;
}

// Example: X 500, columns 700 and caption 200 give a width of 700, since the caption plus 80 is
// only 280; the width is capped at the screen width less 100. Rows of 300 and a panel of 31 give a
// height of 371, capped at the screen height less 80.
QSize listFormClientSize(const ListFormMeasures &M)
{
    int width = qMax(M.X, M.ColumnsWidth);
    width = qMax(width, M.CaptionWidth + 80);
    if (M.InvertierenRight >= 0) {
        width = qMax(width, M.InvertierenRight + 10);
    }
    width = qMin(width, M.ScreenWidth - 100);
    const int height = qMin(M.ScreenHeight - 80, M.RowsHeight + M.PanelHeight + 40);
    return QSize(width, height);
}

ListFormCore::ListFormCore(ListViewCore &View, bool Checkboxes)
    : m_view(View)
    , m_checkboxes(Checkboxes)
{
    // Column 0 takes the free width until ChooseVariableColumn changes it.
    m_view.SpalteVariabel = 0;
    if (Checkboxes) {
        m_view.SetCheckbox(true);
    }
}

void ListFormCore::SetHeader(const QString &Header)
{
    TmyColumns &columns = m_view.Columns();
    columns.Clear();
    if (Header.isEmpty()) {
        // An empty header still needs one column for the rows' text, and the header row is hidden.
        columns.Add();
        m_view.SetHeaderVisible(false);
        return;
    }
    QString text = Header;
    // The closing bar makes the loop below end every caption at a bar. "Name|-Betrag" becomes
    // "Name|-Betrag|", giving "Name" and a right-aligned "Betrag". A header that already ends in
    // "|" gets no extra column, while "||" gives a column with an empty caption.
    if (!text.endsWith(u'|')) {
        text += u'|';
    }
    qsizetype start = 0;
    for (qsizetype bar = text.indexOf(u'|'); bar >= 0; bar = text.indexOf(u'|', start)) {
        QString part = text.mid(start, bar - start);
        start = bar + 1;
        tMyColumn *column = columns.Add();
        if (part.startsWith(u'-')) {
            part.remove(0, 1);
            column->SetAlignment(taRightJustify);
        }
        column->SetCaption(part);
    }
    m_view.SetHeaderVisible(true);
}

tmylistitem *ListFormCore::AddLine(const QString &Text)
{
    QString rest = Text;
    tbild image = bi_none;
    // "bi_x|Text" takes the image named before the first bar and the text after it; "bi_x" alone
    // gives that image and an empty text. Every text that starts with "bi_" is read this way.
    if (Text.startsWith(QStringLiteral("bi_"))) {
        const qsizetype bar = Text.indexOf(u'|');
        image = m_view.Host().bildFromName(bar < 0 ? Text : Text.left(bar));
        rest = bar < 0 ? QString() : Text.mid(bar + 1);
    }
    tmylistitem *row = m_view.AddItem(rest, image);
    if (m_checkboxes) {
        row->Checkbox = true;
    }
    return row;
}

void ListFormCore::ApplySpaltenformat(const QString &Format)
{
    // Upper-cased, so the letters match in either case. Parts and columns are paired by index, and
    // anything left over on either side is ignored.
    const QStringList parts = Format.toUpper().split(u'|');
    TmyColumns &columns = m_view.Columns();
    for (int i = 0; i < columns.Count() && i < parts.size(); ++i) {
        const QString &part = parts.at(i);
        tMyColumn *column = columns.GetColumn(i);
        // For alignment, L wins over R or "-", and those win over C.
        if (part.contains(u'L')) {
            column->SetAlignment(taLeftJustify);
        } else if (part.contains(u'R') || part.contains(u'-')) {
            column->SetAlignment(taRightJustify);
        } else if (part.contains(u'C')) {
            column->SetAlignment(taCenter);
        }
        if (part.contains(u'W')) {
            column->SetWordWrap(true);
        } else if (part.contains(u'T')) {
            column->Sort = styText;
        } else if (part.contains(u'Z')) {
            column->Sort = styZahl;
            column->SetAlignment(taRightJustify);
        } else if (part.contains(u'D')) {
            column->Sort = styDatum;
            column->SetAlignment(taRightJustify);
        } else if (part.contains(u'U')) {
            column->Sort = styUser;
        } else if (part.contains(u'I')) {
            column->SetVisible(false);
        }
    }
}

void ListFormCore::ChooseVariableColumn(int Index)
{
    // With svMehrere, an index of -1 is stored as it stands. Example: if only column 2 is
    // text-sorted, the index becomes 2; if no column is, it becomes 0.
    if (Index == -1 && m_view.SpalteVartyp != svMehrere) {
        Index = 0;
        const TmyColumns &columns = m_view.Columns();
        for (int i = 0; i < columns.Count(); ++i) {
            if (columns.GetColumn(i)->Sort == styText) {
                Index = i;
                break;
            }
        }
    }
    m_view.SpalteVariabel = Index;
}

int ListFormCore::MeasureColumns(int ScreenWidth, bool SmallListsLarger)
{
    int total = m_view.FitColumns(-30, 1);
    // Example: on a 1920-pixel screen a fit of 600 is under 960, so the view switches to font size
    // 10, the header takes the same height and the columns are fitted again.
    if (SmallListsLarger && total < ScreenWidth / 2) {
        CanvasFont header = m_view.HeaderFont();
        m_view.SetFontSize(10);
        header.Height = m_view.Font().Height;
        m_view.SetHeaderFont(header);
        total = m_view.FitColumns(-30, 1);
    }
    return total;
}

void ListFormCore::PrepareSelection()
{
    // OK starts from whether a row was already selected; ButtonClick below settles it once the
    // first row may have been selected.
    setOkEnabled(m_view.SelectedItem() != nullptr);
    if (m_view.ItemCount() > 0 && !m_view.SelectedItem()) {
        m_view.SelectFirst(false);
    }
    ButtonClick(Sender::Other);
}

void ListFormCore::ButtonClick(Sender From)
{
    // Moving the selection below runs the view's click handling, which comes back here.
    if (m_inClick) {
        return;
    }
    m_inClick = true;
    // Clears the flag on every way out, so the next call is not ignored.
    const auto done = qScopeGuard([this] { m_inClick = false; });
    tmylistitems &rows = m_view.Items();
    if (From == Sender::Alle) {
        m_view.CheckAll(true);
    } else if (From == Sender::Nichts || From == Sender::Invertieren) {
        for (int i = 0; i < rows.Count(); ++i) {
            tmylistitem *row = rows.GetItem(i);
            if (row->Checkbox) {
                // "nichts" clears each box and "invertieren" flips it; rows without a box are left
                // alone.
                row->SetChecked(From == Sender::Invertieren && !row->Checked());
            }
        }
    }
    if (m_checkboxes) {
        // With check boxes, OK stays enabled whatever is selected.
        setOkEnabled(true);
    } else {
        if (m_view.Columns().Count() > 1) {
            // Title rows cannot be chosen; the state of OK follows the row the selection
            // ends on, so OK never stands for a title row or for none.
            while (m_view.SelectedItem() && m_view.SelectedItem()->TitelZeile) {
                const int next = m_view.ItemIndex() + 1;
                // A title row at the end leaves no selection (-1). With a single column, title
                // rows are not skipped.
                m_view.SetItemIndex(next < m_view.ItemCount() ? next : -1);
            }
        }
        const tmylistitem *selected = m_view.SelectedItem();
        setOkEnabled(selected && selected->Enabled);
    }
}

void ListFormCore::KeyDown(quint16 Key)
{
    if (Key != kVkInsert && Key != kVkDelete) {
        return;
    }
    tmylistitem *row = m_view.SelectedItem();
    if (!row || !row->Checkbox) {
        return;
    }
    // Insert checks the box and Delete unchecks it. The selection then steps to the next row, so
    // repeated presses work down the list.
    row->SetChecked(Key == kVkInsert);
    const int next = m_view.ItemIndex() + 1;
    if (next < m_view.ItemCount()) {
        m_view.SetItemIndex(next);
    }
}

bool ListFormCore::KeyPress(QChar Key)
{
    // Enter (13) while OK is enabled tells TListForm to press OK.
    return Key == QChar(13) && m_okEnabled;
}

void ListFormCore::KeyUp()
{
    // After a key moves the selection, this runs the rules again, so title rows are skipped and OK
    // follows the new row.
    ButtonClick(Sender::Other);
}

bool ListFormCore::DblClick()
{
    // A double-click that leaves no row selected disables OK and confirms nothing.
    if (!m_view.SelectedItem()) {
        setOkEnabled(false);
        return false;
    }
    return m_okEnabled;
}

void ListFormCore::ItemCheckChange(tmylistitem *Row)
{
    // With CheckChildren set, the row's new state is copied to its children.
    if (CheckChildren && Row && Row->HasChildren()) {
        Row->CheckChildren(Row->Checked());
    }
}

void ListFormCore::setOkEnabled(bool Value)
{
    // Kept for KeyPress and DblClick; TListForm's OnOkEnabled passes it on to the OK button.
    m_okEnabled = Value;
    if (OnOkEnabled) {
        OnOkEnabled(Value);
    }
}

} // namespace frigano
