/*
 * Keeps the cells of one list row and their texts. tmyListZellen owns its tmyListZelle objects in
 * order, and each cell reaches its view through the collection's row. Setting a cell text tells
 * the view that its content changed, may recolour the cell for negative numbers, and flags the
 * layout. Row texts are joined from and split into cells on "|", and GetZelle grows the row up to
 * the view's column count.
 */
#include "mylistzelle.h"

#include "listviewcore.h"
#include "mylistitem.h"

#include "base/numformat.h"
#include "base/stringlib.h"
#include "base/uiservices.h"

namespace frigano {

tmyListZelle::tmyListZelle(tmyListZellen *Collection)
    : m_zellen(Collection)
{ }

void tmyListZelle::Assign(const tmyListZelle &Source)
{
    // Color is copied before the text, so SetText below may replace it. SetText also runs while
    // the target still has its own WennNegativRot.
    Alignment = Source.Alignment;
    Color = Source.Color;
    ColorBack = Source.ColorBack;
    Readonly = Source.Readonly;
    SetText(Source.Text());
    WennNegativRot = Source.WennNegativRot;
}

void tmyListZelle::SetText(const QString &Text)
{
    // An unchanged text returns before the view is told anything, so Color is not recomputed
    // either.
    if (Text == m_text) {
        return;
    }
    m_text = Text;
    ListViewCore *view = m_zellen->Row()->View();
    view->InhaltGeaendert();
    const tMyColumn *column = view->Columns().GetColumn(Index());
    if (WennNegativRot || (column && column->WennNegativTextRot)) {
        Color = myStrToFloat(m_text, true, QStringLiteral("D")) < 0 ? 255 : -1;
    }
    view->LayoutChanged(true);
}

int tmyListZelle::Index() const
{
    // Linear search by identity over the collection; the result is -1 only if the cell is not in
    // it.
    for (int i = 0; i < m_zellen->Count(); ++i) {
        if (m_zellen->Items(i) == this) {
            return i;
        }
    }
    return -1;
}

tmyListZellen::tmyListZellen(tmylistitem *Row)
    : m_row(Row)
{ }

tmyListZellen::~tmyListZellen() = default;

tmyListZelle *tmyListZellen::Items(int I) const
{
    return I >= 0 && I < Count() ? m_cells[size_t(I)].get() : nullptr;
}

tmyListZelle *tmyListZellen::Add()
{
    m_cells.push_back(std::make_unique<tmyListZelle>(this));
    return m_cells.back().get();
}

void tmyListZellen::Clear()
{
    // An already empty row does not report a content change.
    if (!m_cells.empty()) {
        m_row->View()->InhaltGeaendert();
    }
    m_cells.clear();
}

void tmyListZellen::Assign(const tmyListZellen &Source)
{
    Clear();
    for (int i = 0; i < Source.Count(); ++i) {
        Add()->Assign(*Source.Items(i));
    }
}

tmyListZelle *tmyListZellen::AddZelle(const QString &Text)
{
    tmyListZelle *cell = Add();
    cell->SetText(Text);
    return cell;
}

tmyListZelle *tmyListZellen::GetZelle(int I)
{
    if (I >= 0 && I < Count()) {
        return Items(I);
    }
    ListViewCore *view = m_row->View();
    const int columns = view->Columns().Count();
    // A negative index is answered like one past the columns.
    if (I < 0 || I >= columns) {
        // Example with 3 cells and 5 columns: I = 4 appends two cells below and returns the last
        // one; I = 5 shows "max. 2", the last existing cell, not the last column.
        ShowInfo(view->Name() + QStringLiteral(".ZellenIndex ") + IntToStrGrouped(true, I)
                 + QStringLiteral(" außerhalb (max. ") + IntToStrGrouped(true, Count() - 1)
                 + QStringLiteral(")"));
        return nullptr;
    }
    while (Count() < columns) {
        Add();
    }
    return Items(I);
}

QString tmyListZellen::joined(const QString &Separator) const
{
    QString text;
    for (const auto &cell : m_cells) {
        text += cell->Text() + Separator;
    }
    for (int k = Count(); k < m_row->View()->Columns().Count(); ++k) {
        text += Separator;
    }
    // Example: cells "a" and "b" with 3 columns give "a|b||". A single empty cell with one column
    // gives "|", which is returned as empty.
    return text == Separator ? QString() : text;
}

QString tmyListZellen::GetText() const
{
    return joined(QStringLiteral("|"));
}

QString tmyListZellen::GetTextLines() const
{
    return joined(QStringLiteral("\r\n"));
}

void tmyListZellen::SetText(const QString &Text)
{
    ListViewCore *view = m_row->View();
    QString rest = Text;
    const int columns = view->Columns().Count();
    for (int k = 0; k < columns; ++k) {
        const QString part = CutTokenW(rest, QStringLiteral("|"));
        // k never reaches the column count, so here GetZelle only grows the row and never shows
        // its message.
        if (tmyListZelle *cell = GetZelle(k)) {
            cell->SetText(part);
        }
    }
    view->LayoutChanged(true);
}

} // namespace frigano
