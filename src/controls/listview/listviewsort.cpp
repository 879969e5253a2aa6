#include "listviewcore.h"

#include "listsortkeys.h"
#include "listviewhost.h"
#include "mylistitem.h"

#include "base/codec1252.h"
#include "base/datetime.h"
#include "base/numformat.h"
#include "base/softassert.h"
#include "base/stringlib.h"
#include "base/uiservices.h"

#include "draw/stil.h"

#include <QScopeGuard>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

// Keys are computed once per row, and a tree is cut into its sibling groups once, instead of
// recomputing keys for every comparison and taking subtrees out of the flat list range by
// range. The result is the same row for row: each group is sorted by the same quicksort on
// the same input order. Putting taken-out rows back, each directly after its parent, turns
// every sibling group below the taken level round; a group of depth k (top level 0) has
// thereby been turned k times when its own sort comes, so odd depths start reversed.

namespace frigano {

namespace {

// One column's keys, indexed by the row's number in the rows vector.
class SortColumn
{
public:
    SortColumn(ListViewCore &View, const std::vector<tmylistitem *> &Rows, int Column)
        : m_view(View)
        , m_rows(Rows)
        , m_column(Column)
    {
        const tMyColumn *column = View.Columns().GetColumn(Column);
        m_kind = column ? column->Sort : styNone;
        if (m_kind == styText || m_kind == styZahl || m_kind == styDatum) {
            m_raw.reserve(Rows.size());
            for (const tmylistitem *row : Rows) {
                m_raw.push_back(toAnsi(row->GetCellText(Column)));
            }
        }
        if (m_kind == styText) {
            // The code page's upper case, byte for byte.
            static const std::array<char, 256> upper = [] {
                std::array<char, 256> table{};
                for (int b = 0; b < 256; ++b) {
                    const char byte = char(b);
                    const QByteArray up = toAnsi(myUpperCase(fromAnsi(&byte, 1)));
                    table[size_t(b)] = up.size() == 1 ? up.at(0) : byte;
                }
                return table;
            }();
            m_upper.reserve(Rows.size());
            for (const QByteArray &raw : m_raw) {
                QByteArray key(raw.size(), Qt::Uninitialized);
                for (qsizetype k = 0; k < raw.size(); ++k) {
                    key[k] = upper[static_cast<unsigned char>(raw.at(k))];
                }
                m_upper.push_back(key);
            }
        } else if (m_kind == styZahl || m_kind == styDatum) {
            m_number.reserve(Rows.size());
            for (const QByteArray &raw : m_raw) {
                const QString text = fromAnsi(raw);
                m_number.push_back(m_kind == styZahl ? myStrToFloat(text, true) : ListDateKey(text));
            }
        }
    }

    tmysorttype kind() const { return m_kind; }
    // Whether the quicksort may reorder the rows at all.
    bool sorts() const
    {
        return m_kind == styText || m_kind == styZahl || m_kind == styDatum
               || (m_kind == styUser && m_view.OnSort);
    }

    // The quicksort's comparison of row A with the pivot row B.
    int compare(int A, int B) const
    {
        switch (m_kind) {
        case styText: {
            const QByteArray &a = m_upper[size_t(A)];
            const QByteArray &b = m_upper[size_t(B)];
            return a < b ? -1 : (b < a ? 1 : 0);
        }
        case styZahl:
        case styDatum:
            return threeWay(A, B);
        case styUser:
            return m_view.OnSort(m_rows[size_t(A)], m_rows[size_t(B)], m_column);
        case styNone:
            break;
        }
        return 0;
    }

    // The comparison that cuts the runs for the secondary column.
    int tie(int A, int B) const
    {
        switch (m_kind) {
        case styUser:
            return m_view.OnSort ? m_view.OnSort(m_rows[size_t(A)], m_rows[size_t(B)], m_column)
                                 : 0;
        case styText:
            if (m_raw[size_t(A)] == m_raw[size_t(B)]) {
                return 0;
            }
            return CompareTextAscii(m_raw[size_t(A)], m_raw[size_t(B)]);
        case styZahl:
        case styDatum:
            return m_raw[size_t(A)] == m_raw[size_t(B)] ? 0 : threeWay(A, B);
        case styNone:
            break;
        }
        return 0;
    }

private:
    int threeWay(int A, int B) const
    {
        const double a = m_number[size_t(A)];
        const double b = m_number[size_t(B)];
        return a < b ? -1 : (a > b ? 1 : 0);
    }

    ListViewCore &m_view;
    const std::vector<tmylistitem *> &m_rows;
    int m_column;
    tmysorttype m_kind = styNone;
    std::vector<QByteArray> m_raw;
    std::vector<QByteArray> m_upper;
    std::vector<double> m_number;
};

// The quicksort on the positions L..R of Group: the pivot taken once from the middle, the
// two indexes moving towards each other and exchanging, then both parts.
void quickSort(std::vector<int> &Group, int L, int R, const SortColumn &Key, bool Up)
{
    if (L >= R) {
        return;
    }
    const int pivot = Group[size_t((L + R) / 2)];
    int i = L;
    int j = R;
    bool exchanged = false;
    const auto below = [&](int k) { return Key.compare(Group[size_t(k)], pivot) < 0; };
    const auto above = [&](int k) { return Key.compare(Group[size_t(k)], pivot) > 0; };
    do {
        // The bounds only matter for a handler that does not compare the pivot equal to
        // itself.
        if (Up) {
            while (i <= R && below(i)) {
                ++i;
            }
            while (j >= L && above(j)) {
                --j;
            }
        } else {
            while (i <= R && above(i)) {
                ++i;
            }
            while (j >= L && below(j)) {
                --j;
            }
        }
        if (i <= j) {
            std::swap(Group[size_t(i)], Group[size_t(j)]);
            exchanged = true;
            ++i;
            --j;
        }
    } while (i <= j);
    if (!exchanged) {
        return;
    }
    if (L < j) {
        quickSort(Group, L, j, Key, Up);
    }
    if (i < R) {
        quickSort(Group, i, R, Key, Up);
    }
}

struct SortRun
{
    const SortColumn &primary;
    const SortColumn *secondary;
    bool up;
};

void sortGroup(std::vector<int> &Group, int Depth, const SortRun &Run)
{
    if (Depth % 2 == 1) {
        std::reverse(Group.begin(), Group.end());
    }
    const int last = int(Group.size()) - 1;
    if (last >= 1) {
        if (Run.primary.sorts()) {
            quickSort(Group, 0, last, Run.primary, Run.up);
        }
        if (Run.secondary && Run.secondary->sorts()) {
            for (int a = 0; a <= last;) {
                int b = a + 1;
                while (b <= last && Run.primary.tie(Group[size_t(b)], Group[size_t(a)]) == 0) {
                    ++b;
                }
                if (b - a >= 2) {
                    quickSort(Group, a, b - 1, *Run.secondary, Run.up);
                }
                a = b;
            }
        }
    }
}

// Sorts the children of every row below Group, deepest groups last, and writes the rows
// in their new order.
void sortTree(std::vector<int> &Group,
              int Depth,
              const SortRun &Run,
              std::vector<std::vector<int>> &Children,
              std::vector<int> &Out)
{
    sortGroup(Group, Depth, Run);
    for (const int row : Group) {
        Out.push_back(row);
        std::vector<int> &children = Children[size_t(row)];
        if (!children.empty()) {
            sortTree(children, Depth + 1, Run, Children, Out);
        }
    }
}

} // namespace

void ListViewCore::SortByColumn(bool Animate)
{
    if (m_sortSpalte < 0) {
        return;
    }
    if (OnSortBefore) {
        OnSortBefore(this);
    }
    const bool animate = Animate && !m_animating && m_allVisible;
    if (animate) {
        prepareAnimation();
    }
    const tMyColumn *column = m_columns.GetColumn(m_sortSpalte);
    int secondary = column ? column->Sort2 : -1;
    if (secondary == m_sortSpalte) {
        secondary = -1;
    }
    tmylistitem *selected = SelectedItem();
    tmylistitem *focused = FocusedItem();

    const int count = ItemCount();
    std::vector<tmylistitem *> rows(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        rows[size_t(i)] = m_items.GetItem(i);
    }
    std::vector<int> order;
    try {
        const SortColumn primary(*this, rows, m_sortSpalte);
        std::unique_ptr<SortColumn> second;
        if (secondary >= 0) {
            second = std::make_unique<SortColumn>(*this, rows, secondary);
        }
        const bool unassigned = (primary.kind() == styUser || (second && second->kind() == styUser))
                                && !OnSort;
        if (unassigned) {
            ErrorReportDlg(m_host.className() + u' ' + Name()
                           + QStringLiteral(".OnSort wurde keine Sortierung zugewiesen"));
        }
        std::vector<std::vector<int>> children;
        std::vector<int> top;
        if (m_typ == myListSub || m_typ == myListTree) {
            // The sibling groups by parent, in list order. A row whose parent does not stand
            // before it as the list's order requires counts as a top-level row.
            children.resize(size_t(count));
            std::vector<int> chain;
            for (int i = 0; i < count; ++i) {
                const tmylistitem *parent = rows[size_t(i)]->Parent();
                while (!chain.empty() && rows[size_t(chain.back())] != parent) {
                    chain.pop_back();
                }
                (chain.empty() ? top : children[size_t(chain.back())]).push_back(i);
                chain.push_back(i);
            }
        } else {
            top.resize(size_t(count));
            for (int i = 0; i < count; ++i) {
                top[size_t(i)] = i;
            }
        }
        const SortRun run{primary, second.get(), m_sortUp};
        // A column that sorts nothing keeps the order; putting subtrees back would turn
        // the sibling groups round.
        const bool sorts = primary.sorts() || (second && second->sorts());
        if (count >= 2 && sorts) {
            order.reserve(size_t(count));
            if (children.empty()) {
                sortGroup(top, 0, run);
                order = top;
            } else {
                sortTree(top, 0, run, children, order);
            }
            // A sort that lost or doubled a row leaves the rows in their order.
            if (!softAssert(int(order.size()) == count, "die Sortierung gibt jede Zeile zurück")) {
                order.clear();
            }
        }
    } catch (...) {
        m_animRows.clear();
        throw;
    }

    if (int(order.size()) == count) {
        for (int i = 0; i < count; ++i) {
            m_items.m_list[i] = rows[size_t(order[size_t(i)])];
        }
        m_items.invalidateFrom(0);
        LayoutChanged(true);
    }
    if (selected) {
        selected->SetSelected(true);
    }
    if (focused) {
        SetFocusedItem(focused);
    }
    if (animate) {
        runAnimation();
    }
    if (OnSortAfter) {
        OnSortAfter(this);
    }
}

void ListViewCore::prepareAnimation()
{
    m_animRows.clear();
    const int count = ItemCount();
    if (!currentStil().ListeFlag || count < 1 || count > 40) {
        return;
    }
    const tmylistitem *top = m_items.GetItem(m_topIndex);
    const int topLine = top ? top->LineTop() : 0;
    for (int i = 0; i < count; ++i) {
        tmylistitem *row = m_items.GetItem(i);
        m_animRows.emplace_back(row, row->LineTop() - topLine);
    }
}

void ListViewCore::runAnimation()
{
    if (m_animRows.size() < 2) {
        m_animRows.clear();
        return;
    }
    m_animPercent = 0;
    m_animating = true;
    const auto done = qScopeGuard([this] {
        m_animRows.clear();
        m_animating = false;
        Repaint();
    });
    WaitBackend &wait = waitBackend();
    const qint64 start = wait.counterNs();
    for (int k = 0; k < 10000 && m_animPercent <= 100; ++k) {
        m_host.paintNow();
        // A wait this short processes no messages by itself.
        WaitMs(1, false, true);
        wait.processMessages();
        const double ms = double(wait.counterNs() - start) / 1e6;
        m_animPercent = int(std::lround(ms / 400.0 * 100.0));
    }
}

} // namespace frigano
