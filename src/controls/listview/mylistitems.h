#pragma once

#include <QByteArray>
#include <QList>

namespace frigano {

class ListViewCore;
class tmylistitem;

// The rows of a view: the flat list in display order (positions 0-based) with a cache of
// each row's position, renumbered in one pass from the first changed position when asked.
// Destroying it frees the rows without firing any handler.
class tmylistitems
{
public:
    explicit tmylistitems(ListViewCore *View);
    ~tmylistitems();
    tmylistitems(const tmylistitems &) = delete;
    tmylistitems &operator=(const tmylistitems &) = delete;

    ListViewCore *View() const { return m_view; }

    // Number of rows of all levels.
    int Count() const { return int(m_list.size()); }
    // The row at position I; nullptr outside 0 .. Count() - 1.
    tmylistitem *GetItem(int I) const { return I >= 0 && I < Count() ? m_list.at(I) : nullptr; }
    // Appends a top-level row, fires OnItemAdd, and sets an ItemIndex of -1 to 0 (directly).
    tmylistitem *Add();
    // I above Count(): as Add. Else inserts a row at I with the parent of the row that then
    // follows it, fires OnItemAdd and flags the layout as changed; ItemIndex stays. A
    // negative I raises RangeError.
    tmylistitem *Insert(int I);
    // Nothing outside the rows. Deletes the row's subtree first (children before parents,
    // without selection), fires OnItemDelete, frees the row. With Select: the row now at I
    // (or the new last row) is selected and OnClick fires, also when no row is left.
    void Delete(int I, bool Select);
    // The view's ClearItems.
    void Clear();
    // Clears the view, then appends a copy of each source row (without OnItemAdd).
    void Assign(const tmylistitems &Source);

    // The "Items.Data" form property: version 2, the row count, then per row the length of
    // its record, the record (the row carrier's object stream) and 255; 0 bytes for no rows.
    QByteArray WriteData() const;
    // Appends the rows of an "Items.Data" stream. Under 8 bytes: no rows. A record length
    // below 0 or past the end shows "Lesefehler_Anz:" with the number of complete rows and
    // stops (the row just added stays, empty); a record that is no valid object stream or a
    // trailer other than 255 reports "view.Lesefehler: %a|" with the view's name and reading
    // goes on.
    void ReadData(const QByteArray &Data);

    // Position of Row; -1 when it is not in the list.
    int IndexOf(const tmylistitem *Row) const;

private:
    void insertRow(int I, tmylistitem *Row);
    // Takes Count rows from position I out of the list without freeing them.
    QList<tmylistitem *> takeRows(int I, int Count);
    void insertRows(int I, const QList<tmylistitem *> &Rows);
    void invalidateFrom(int I);
    void freeAll();

    friend class tmylistitem;
    friend class ListViewCore;

    ListViewCore *m_view;
    QList<tmylistitem *> m_list;
    // Rows before this position have a valid position cache.
    mutable int m_validUpTo = 0;
};

} // namespace frigano
