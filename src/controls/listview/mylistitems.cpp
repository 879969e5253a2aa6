/*
 * Keeps a view's rows as a flat list of owned pointers in display order, where each row caches its
 * own position in m_pos and m_validUpTo marks how far those caches are correct. Each edit calls
 * the view's InhaltGeaendert and lowers m_validUpTo to the first position it disturbed, and
 * IndexOf renumbers lazily from there in one pass. Add, Insert and Delete fire the view's
 * OnItemAdd or OnItemDelete handlers, while Assign and the destructor append or free rows without
 * them.
 */
#include "mylistitems.h"

#include "listviewcore.h"
#include "mylistitem.h"

#include "base/rangeerror.h"

#include <algorithm>

namespace frigano {

tmylistitems::tmylistitems(ListViewCore *View)
    : m_view(View)
{ }

tmylistitems::~tmylistitems()
{
    freeAll();
}

void tmylistitems::freeAll()
{
    // The list is emptied before any row is freed, so Count() is already 0 while the rows are
    // deleted.
    QList<tmylistitem *> rows;
    rows.swap(m_list);
    m_validUpTo = 0;
    qDeleteAll(rows);
}

int tmylistitems::IndexOf(const tmylistitem *Row) const
{
    // A null row or a row of another list gives -1 without any scan.
    if (!Row || Row->m_items != this) {
        return -1;
    }
    const auto holds = [this](int p, const tmylistitem *r) {
        return p >= 0 && p < Count() && m_list.at(p) == r;
    };
    // Fast path: the cached position still holds this row.
    if (holds(Row->m_pos, Row)) {
        return Row->m_pos;
    }
    // Only caches from m_validUpTo on are renumbered. For example, after removing position 3 of 10
    // rows, rows 3 to 8 get new positions.
    for (int i = m_validUpTo; i < Count(); ++i) {
        m_list.at(i)->m_pos = i;
    }
    m_validUpTo = Count();
    // After the renumbering, a row that is not at its cached position is not in the list.
    return holds(Row->m_pos, Row) ? Row->m_pos : -1;
}

void tmylistitems::invalidateFrom(int I)
{
    // The minimum keeps an earlier invalidation when a later change starts at a higher position.
    m_validUpTo = std::min(m_validUpTo, I);
}

void tmylistitems::insertRow(int I, tmylistitem *Row)
{
    m_view->InhaltGeaendert();
    m_list.insert(I, Row);
    Row->m_pos = I;
    // Inserting at 2 into 5 rows lowers m_validUpTo to 2. Appending at 5 with m_validUpTo 5 raises
    // it to 6. A lower m_validUpTo stays as it is.
    if (m_validUpTo >= I) {
        // An appended row keeps every position valid.
        m_validUpTo = I == Count() - 1 ? Count() : I;
    }
}

QList<tmylistitem *> tmylistitems::takeRows(int I, int Count)
{
    m_view->InhaltGeaendert();
    const QList<tmylistitem *> rows = m_list.mid(I, Count);
    // Removing rows.size() rows means a Count that reaches past the end removes only what mid
    // returned.
    m_list.remove(I, rows.size());
    invalidateFrom(I);
    return rows;
}

void tmylistitems::insertRows(int I, const QList<tmylistitem *> &Rows)
{
    m_view->InhaltGeaendert();
    for (int k = 0; k < Rows.size(); ++k) {
        m_list.insert(I + k, Rows.at(k));
    }
    invalidateFrom(I);
}

tmylistitem *tmylistitems::Add()
{
    auto *row = new tmylistitem(this);
    insertRow(Count(), row);
    if (m_view->OnItemAdd) {
        m_view->OnItemAdd(m_view, row);
    }
    if (m_view->m_itemIndex == -1) {
        m_view->m_itemIndex = 0;
    }
    return row;
}

tmylistitem *tmylistitems::Insert(int I)
{
    if (I > Count()) {
        return Add();
    }
    if (I < 0) {
        throw RangeError(QStringLiteral("Listenindex überschreitet das Maximum (%1)").arg(I));
    }
    auto *row = new tmylistitem(this);
    insertRow(I, row);
    // The new row takes the parent of the row after it, so a row inserted in front of a child
    // joins that child's siblings; at the end there is no next row and the parent stays unset.
    if (const tmylistitem *next = GetItem(I + 1)) {
        row->m_parent = next->m_parent;
    }
    if (m_view->OnItemAdd) {
        m_view->OnItemAdd(m_view, row);
    }
    m_view->LayoutChanged(true);
    return row;
}

void tmylistitems::Delete(int I, bool Select)
{
    if (I < 0 || I >= Count()) {
        return;
    }
    tmylistitem *row = m_list.at(I);
    // The row stays at I while its subtree goes, so no position needs renumbering.
    while (I + 1 < Count() && m_list.at(I + 1)->m_parent == row) {
        // The recursion removes grandchildren before their parent child.
        Delete(I + 1, false);
    }
    if (m_view->OnItemDelete) {
        m_view->OnItemDelete(m_view, row);
    }
    m_view->rowDeleted(row);
    // The handlers may have moved the row, so IndexOf finds it when it is no longer at I.
    const int position = I < Count() && m_list.at(I) == row ? I : IndexOf(row);
    if (position >= 0) {
        m_list.removeAt(position);
        invalidateFrom(position);
    }
    m_view->InhaltGeaendert();
    delete row;
    m_view->LayoutChanged(true);
    if (Select) {
        // Deleting I 3 of 4 rows leaves 3 rows and selects row 2. Deleting the only row gives -1,
        // so nothing is selected, but OnClick still fires.
        const int next = I == Count() ? I - 1 : I;
        if (tmylistitem *selected = GetItem(next)) {
            selected->SetSelected(true);
        }
        if (m_view->OnClick) {
            m_view->OnClick(m_view);
        }
    }
}

void tmylistitems::Clear()
{
    m_view->ClearItems();
}

void tmylistitems::Assign(const tmylistitems &Source)
{
    // Assigning to itself would clear the source before copying.
    if (&Source == this) {
        return;
    }
    m_view->ClearItems();
    for (int i = 0; i < Source.Count(); ++i) {
        auto *row = new tmylistitem(this);
        insertRow(Count(), row);
        row->Assign(*Source.GetItem(i));
    }
}

} // namespace frigano
