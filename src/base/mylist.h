#pragma once

#include "rangeerror.h"

#include <QList>

#include <algorithm>
#include <functional>

namespace frigano {

// List of item pointers with a delete notification. Indexes count from 0; an index
// outside the list throws RangeError. Deleting a non-null entry passes it through
// ItemDeleted (OnDelete, then delete when the list owns its items); moving does not.
template<class T>
class TmyList
{
public:
    using DeleteHandler = std::function<void(TmyList<T> *sender, T *item)>;

    TmyList() = default;
    TmyList(const TmyList &) = delete;
    TmyList &operator=(const TmyList &) = delete;
    virtual ~TmyList() { Clear(); }

    DeleteHandler OnDelete;

    bool OwnsItems() const { return m_ownsItems; }

    int Add(T *item)
    {
        m_items.append(item);
        return int(m_items.size()) - 1;
    }
    // Inserts before Index; Index = Count appends.
    void Insert(int index, T *item)
    {
        if (index < 0 || index > Count()) {
            throwIndex(index);
        }
        m_items.insert(index, item);
    }
    T *Items(int index) const
    {
        check(index);
        return m_items.at(index);
    }
    T *operator[](int index) const { return Items(index); }
    // Replaces the entry without any notification.
    void SetItem(int index, T *item)
    {
        check(index);
        m_items[index] = item;
    }
    int Count() const { return int(m_items.size()); }
    int IndexOf(const T *item) const { return int(m_items.indexOf(const_cast<T *>(item))); }
    bool Contains(const T *item) const { return IndexOf(item) >= 0; }

    void Delete(int index)
    {
        check(index);
        T *item = m_items.at(index);
        if (item) {
            ItemDeleted(item);
        }
        // The handler may have changed the list; remove the entry that still holds the item.
        if (index < Count() && m_items.at(index) == item) {
            m_items.removeAt(index);
        } else {
            m_items.removeOne(item);
        }
    }
    void Remove(const T *item)
    {
        const int i = IndexOf(item);
        if (i >= 0) {
            Delete(i);
        }
    }
    // Deletes every entry, from the last to the first.
    void Clear()
    {
        while (!m_items.isEmpty()) {
            Delete(Count() - 1);
        }
    }
    // Removes null entries.
    void Pack() { m_items.removeAll(nullptr); }
    void Exchange(int i, int j)
    {
        check(i);
        check(j);
        if (i != j) {
            m_items.swapItemsAt(i, j);
        }
    }
    void ExchangeItems(const T *a, const T *b) { Exchange(IndexOf(a), IndexOf(b)); }
    void Move(int curIndex, int newIndex)
    {
        check(curIndex);
        check(newIndex);
        m_items.move(curIndex, newIndex);
    }
    // Moves Count entries from Index so that they stand before the former entry at Dest
    // (forward) or start at Dest (backward). Nothing when Dest lies inside the block or
    // right behind it.
    void MoveBlock(int index, int dest, int count)
    {
        if (index == dest || index < 0 || (index < dest && dest <= index + count)) {
            return;
        }
        if (index < dest) {
            // Each take shifts the former entry at Dest one place left; insert before it.
            for (int k = 0; k < count; ++k) {
                check(index);
                T *item = m_items.takeAt(index);
                m_items.insert(std::min<qsizetype>(dest - 1, m_items.size()), item);
            }
        } else {
            for (int k = 0; k < count; ++k) {
                check(index + k);
                T *item = m_items.takeAt(index + k);
                m_items.insert(dest + k, item);
            }
        }
    }

    // Fires OnDelete, then frees the item when the list owns its items.
    virtual void ItemDeleted(T *item)
    {
        if (OnDelete) {
            OnDelete(this, item);
        }
        if (m_ownsItems) {
            delete item;
        }
    }

protected:
    explicit TmyList(bool ownsItems)
        : m_ownsItems(ownsItems)
    { }

private:
    void check(int index) const
    {
        if (index < 0 || index >= Count()) {
            throwIndex(index);
        }
    }
    [[noreturn]] static void throwIndex(int index)
    {
        throw RangeError(QStringLiteral("Listenindex überschreitet das Maximum (%1)").arg(index));
    }

    QList<T *> m_items;
    bool m_ownsItems = false;
};

// A TmyList that owns its items and deletes them when they leave the list.
template<class T>
class tmylistDestroy : public TmyList<T>
{
public:
    tmylistDestroy()
        : TmyList<T>(true)
    { }
};

} // namespace frigano
