/*
 * Tests column sorting of the list view: the keys of each sort kind, date keys, trees whose rows
 * keep their subtrees, user sorting without a handler, exceptions from OnSort, secondary columns
 * and the animated glide of a sort. sorted() builds a throwaway one-column view for each key
 * check. The fixture installs a simulated wait backend in SetUp and removes it in TearDown, so an
 * animated sort runs on a simulated clock whose frames can be counted. The last test compares the
 * view's order with ReferenceSort, a step-by-step model of the same quicksort over a flat list, on
 * two hundred random trees.
 */
#include "controls/listview/listviewcore.h"

#include "controls/listview/listsortkeys.h"
#include "controls/listview/mylistitem.h"

#include "fakelisthost.h"
#include "support/fakes.h"

#include "base/codec1252.h"
#include "base/numformat.h"
#include "base/stringlib.h"

#include "draw/stil.h"

#include <QList>
#include <QMap>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace frigano {
namespace {

class ListSortTest : public test::ListViewFixture
{
protected:
    void SetUp() override
    {
        ListViewFixture::SetUp();
        // The wait backend is installed after the base fixture is set up and removed before it is
        // torn down, in mirrored order.
        setWaitBackend(&wait);
    }
    void TearDown() override
    {
        setWaitBackend(nullptr);
        ListViewFixture::TearDown();
    }
    // One column of Kind with the rows' texts; sorted ascending by it.
    QStringList sorted(tmysorttype Kind, const QStringList &Texts, bool Up = true)
    {
        test::HostedView v;
        v.view.Columns().Add()->Sort = Kind;
        for (const QString &text : Texts) {
            v.view.AddItem(text);
        }
        v.view.SetSortSpalte(0);
        v.view.SetSortUp(Up);
        v.view.SortByColumn(false);
        return test::treeLines(v.view);
    }

    test::SimulatedWait wait;
};

TEST_F(ListSortTest, KeysByKind)
{
    const QStringList numbers{QStringLiteral("10"), QStringLiteral("9"), QStringLiteral("100")};
    // Number keys compare by value and text keys by characters, so "9" sorts after "100" as text.
    EXPECT_EQ(sorted(styZahl, numbers),
              (QStringList{QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("100")}));
    EXPECT_EQ(sorted(styText, numbers),
              (QStringList{QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("9")}));
    // Comma decimals are read as numbers; this input is already in the expected order and must
    // stay so.
    EXPECT_EQ(sorted(styZahl,
                     {QStringLiteral("-1,5"), QStringLiteral("abc"), QStringLiteral("2,25")}),
              (QStringList{QStringLiteral("-1,5"), QStringLiteral("abc"), QStringLiteral("2,25")}));
    // "1.1.2024" is not a form the date key accepts, so its key is 0 (see the next test) and it
    // sorts first.
    EXPECT_EQ(sorted(styDatum,
                     {QStringLiteral("24.12.2023"),
                      QStringLiteral("01.01.2024"),
                      QStringLiteral("31.01.2024"),
                      QStringLiteral("1.1.2024")}),
              (QStringList{QStringLiteral("1.1.2024"),
                           QStringLiteral("24.12.2023"),
                           QStringLiteral("01.01.2024"),
                           QStringLiteral("31.01.2024")}));
    // The time of day orders two rows with the same date.
    EXPECT_EQ(sorted(styDatum,
                     {QStringLiteral("24.12.2023 10:05"), QStringLiteral("24.12.2023 09:15")}),
              (QStringList{QStringLiteral("24.12.2023 09:15"), QStringLiteral("24.12.2023 10:05")}));
    // The text key is the upper case of the code page, compared byte by byte.
    EXPECT_EQ(sorted(styText,
                     {QStringLiteral("b"), QStringLiteral("Ä"), QStringLiteral("a")},
                     false),
              (QStringList{QStringLiteral("Ä"), QStringLiteral("b"), QStringLiteral("a")}));
}

TEST_F(ListSortTest, DateKeysOfEveryForm)
{
    // Each text is paired with the key ListDateKey must return: the date as yyyymmdd, or yymmdd
    // for a two-digit year, plus the time as a fraction of a day. For "24.12.23 06:00" that is
    // 231224 + 6/24 = 231224.25.
    const struct
    {
        const char16_t *text;
        double key;
    } cases[] = {
            {u"09:36", 0.4},
            {u"24.12.2023", 20231224},
            {u"24.12.23 06:00", 231224.25},
            {u"24.12.2023 18:00", 20231224.75},
            {u"1.2.2024    8:05:30", 20240201 + 8 / 24.0 + 5 / 1440.0 + 30 / 86400.0},
            {u"2024-02-01 12:00:36", 20240201.5 + 36 / 86400.0},
            {u"01.02.2024  12:00:00", 20240201.5},
            // Other lengths and shapes, and a year beyond 32 bits, give 0.
            {u"1.1.2024", 0},
            {u"24-12-2023", 0},
            {u"1.1.3000000000 1:2:", 0},
            {u"", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        // Keys are doubles built from fractions of a day, so the comparison allows 1e-6.
        EXPECT_NEAR(ListDateKey(QString::fromUtf16(c.text)), c.key, 1e-6);
    }
    // A part that holds no number counts -1.
    EXPECT_NEAR(ListDateKey(QStringLiteral("xx.12.2023")), 20231200 - 1, 1e-6);
    // CompareTextAscii treats ASCII letters without regard to case, but "ä" and "Ä" in the code
    // page still differ.
    EXPECT_LT(CompareTextAscii("abc", "ABD"), 0);
    EXPECT_EQ(CompareTextAscii("abc", "ABC"), 0);
    EXPECT_NE(CompareTextAscii(toAnsi(QStringLiteral("ä")), toAnsi(QStringLiteral("Ä"))), 0);
}

TEST_F(ListSortTest, TreeRowsKeepTheirSubtrees)
{
    view.Columns().Add()->Sort = styText;
    view.SetTyp(myListTree);
    tmylistitem *f1 = view.AddItem(QStringLiteral("F1"));
    view.AddChildItem(f1, QStringLiteral("B"));
    view.AddChildItem(f1, QStringLiteral("A"));
    tmylistitem *f0 = view.AddItem(QStringLiteral("F0"));
    tmylistitem *x = view.AddChildItem(f0, QStringLiteral("X"));
    // X is selected at index 4 before the sort.
    view.SetItemIndex(x->Index());
    view.SetSortSpalte(0);
    QStringList events;
    view.OnSortBefore = [&events](ListViewCore *) { events << QStringLiteral("before"); };
    view.OnSortAfter = [&events](ListViewCore *) { events << QStringLiteral("after"); };
    view.OnClick = [&events](ListViewCore *v) {
        events << QStringLiteral("click ") + QString::number(v->ItemIndex());
    };
    // F0 and F1 swap as root rows, and A and B are sorted among themselves under F1.
    view.SortByColumn(false);
    EXPECT_EQ(test::treeLines(view),
              (QStringList{QStringLiteral("F0"),
                           QStringLiteral("  X"),
                           QStringLiteral("F1"),
                           QStringLiteral("  A"),
                           QStringLiteral("  B")}));
    test::expectTreeIntact(view);
    // The selected row is selected again where it now stands.
    EXPECT_EQ(view.SelectedItem(), x);
    // OnClick fires between the before and after events, with X's new index.
    EXPECT_EQ(events,
              (QStringList{QStringLiteral("before"),
                           QStringLiteral("click 1"),
                           QStringLiteral("after")}));
}

TEST_F(ListSortTest, UserSortWithoutHandlerIsReportedAndKeepsTheOrder)
{
    view.Columns().Add()->Sort = styUser;
    view.SetTyp(myListTree);
    tmylistitem *b = view.AddItem(QStringLiteral("B"));
    view.AddChildItem(b, QStringLiteral("b2"));
    view.AddChildItem(b, QStringLiteral("b1"));
    view.AddItem(QStringLiteral("A"));
    const QStringList before = test::treeLines(view);
    view.SetSortSpalte(0);
    // A user sort with no OnSort handler leaves the order as it was and shows one message.
    view.SortByColumn(false);
    EXPECT_EQ(test::treeLines(view), before);
    EXPECT_EQ(ui.texts(),
              QStringList{QStringLiteral(
                      "Tmylistview viewv.OnSort wurde keine Sortierung zugewiesen")});

    // A column that does not sort leaves a tree as it is too.
    view.Columns().GetColumn(0)->Sort = styNone;
    // Sorting by styNone changes nothing and adds no second message, so the count stays 1.
    view.SortByColumn(false);
    EXPECT_EQ(test::treeLines(view), before);
    EXPECT_EQ(ui.texts().size(), 1);
}

TEST_F(ListSortTest, AnExceptionFromOnSortLeavesEveryRow)
{
    view.Columns().Add()->Sort = styUser;
    for (const char *text : {"c", "a", "d", "b"}) {
        view.AddItem(QString::fromLatin1(text));
    }
    int calls = 0;
    // The third comparison throws; after the exception propagates, the rows must be back in their
    // original order.
    view.OnSort = [&calls](tmylistitem *a, tmylistitem *b, int) {
        if (++calls == 3) {
            throw std::runtime_error("kaputt");
        }
        return QString::compare(a->GetCaption(), b->GetCaption());
    };
    view.SetSortSpalte(0);
    EXPECT_THROW(view.SortByColumn(false), std::runtime_error);
    EXPECT_EQ(test::treeLines(view),
              (QStringList{QStringLiteral("c"),
                           QStringLiteral("a"),
                           QStringLiteral("d"),
                           QStringLiteral("b")}));

    // Starting at -100, the counter cannot reach 3 while four rows are sorted, so the second run
    // completes.
    calls = -100;
    view.SortByColumn(false);
    EXPECT_EQ(test::treeLines(view),
              (QStringList{QStringLiteral("a"),
                           QStringLiteral("b"),
                           QStringLiteral("c"),
                           QStringLiteral("d")}));
}

TEST_F(ListSortTest, SecondaryColumnSortsRunsOfEqualRows)
{
    test::addColumns(view, 2);
    view.Columns().GetColumn(0)->Sort = styText;
    // Sort2 names column 1 as the secondary key of column 0.
    view.Columns().GetColumn(0)->Sort2 = 1;
    view.Columns().GetColumn(1)->Sort = styZahl;
    // The text key ignores case, so both "a" rows tie, and so do "b" and "B". Each run is then
    // ordered by the number column: 9 before 10, 1 before 2.
    for (const char *text : {"b|2", "a|10", "B|1", "a|9"}) {
        view.AddItem(QString::fromLatin1(text));
    }
    view.SetSortSpalte(0);
    view.SortByColumn(false);
    QStringList rows;
    for (int i = 0; i < view.ItemCount(); ++i) {
        rows << view.Items().GetItem(i)->GetText();
    }
    EXPECT_EQ(rows,
              (QStringList{QStringLiteral("a|9|"),
                           QStringLiteral("a|10|"),
                           QStringLiteral("B|1|"),
                           QStringLiteral("b|2|")}));
}

TEST_F(ListSortTest, RowsThatFitGlideForAboutFourHundredMilliseconds)
{
    view.Columns().Add()->Sort = styZahl;
    // A 2000-pixel client area lets all 40 rows fit, which the assertion below requires before
    // gliding.
    host.client = QRect(0, 0, 200, 2000);
    for (int i = 40; i > 0; --i) {
        view.AddItem(QString::number(i));
    }
    view.PreparePaint();
    ASSERT_TRUE(view.AllVisible());
    QList<int> percents;
    // Runs once for each animation frame: it records the percentage and checks that the frame
    // paints text for all 40 rows.
    host.onPaintNow = [&] {
        ASSERT_TRUE(view.Animating());
        percents << view.AnimPercent();
        // The frames are drawn from the sorted order.
        test::RecordingCanvas frame;
        view.Paint(frame);
        int rows = 0;
        for (const test::RecordedText &text : frame.texts) {
            rows += text.text.isEmpty() ? 0 : 1;
        }
        EXPECT_EQ(rows, 40);
    };
    view.SetSortSpalte(0);
    // SortByColumn(true) returns only when the animation is over, so Animating is false right
    // after it.
    view.SortByColumn(true);
    EXPECT_FALSE(view.Animating());
    ASSERT_GE(percents.size(), 2);
    EXPECT_EQ(percents.first(), 0);
    EXPECT_LE(percents.last(), 100);
    // Frames a millisecond of the simulated clock apart, for 400 ms.
    EXPECT_NEAR(double(wait.nowNs) / 1e6, 400.0, 5.0);
    // More than 300 frames in 400 ms, with percentages that never decrease.
    EXPECT_GT(percents.size(), 300);
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
    EXPECT_EQ(view.Items().GetItem(0)->GetCaption(), QStringLiteral("1"));

    // A 41st row, or the style's switch off, sorts at once.
    view.AddItem(QStringLiteral("0"));
    // PreparePaint runs again so that the view takes the 41st row into account before the sort.
    view.PreparePaint();
    percents.clear();
    view.SetSortUp(false);
    view.SortByColumn(true);
    EXPECT_TRUE(percents.isEmpty());
    EXPECT_EQ(view.Items().GetItem(0)->GetCaption(), QStringLiteral("40"));
    // Going back to 40 rows rules out the row count as the reason the last sort does not glide.
    view.Items().Delete(0, false);
    view.PreparePaint();
    currentStil().ListeFlag = false;
    view.SortByColumn(true);
    EXPECT_TRUE(percents.isEmpty());
}

TEST_F(ListSortTest, ASortDuringTheAnimationRunsWithoutOne)
{
    view.Columns().Add()->Sort = styText;
    for (const char *text : {"c", "a", "b"}) {
        view.AddItem(QString::fromLatin1(text));
    }
    view.PreparePaint();
    int frames = 0;
    int nested = 0;
    host.onPaintNow = [&] { ++frames; };
    // The first message pump during the animation starts a second, descending sort while the first
    // is still animating.
    wait.onProcessMessages = [&] {
        if (nested++ == 0) {
            view.SetSortUp(false);
            view.SortByColumn(true);
            EXPECT_TRUE(view.Animating());
        }
    };
    view.SetSortSpalte(0);
    view.SortByColumn(true);
    // The nested descending sort decides the final order.
    EXPECT_EQ(test::treeLines(view),
              (QStringList{QStringLiteral("c"), QStringLiteral("b"), QStringLiteral("a")}));
    // One animation's frames only, over 400 ms.
    EXPECT_GT(frames, 300);
    EXPECT_NEAR(double(wait.nowNs) / 1e6, 400.0, 5.0);
}

// The sorting procedure step by step on a flat list of rows: subtrees taken out of the list
// and put back each directly after its parent, keys read from the texts at every
// comparison, rows exchanged in place.
class ReferenceSort
{
public:
    // id is the row's creation number, written into column 2. parent is the parent's id, or -1 for
    // a root. key and key2 are the texts of columns 0 and 1.
    struct Row
    {
        int id;
        int parent;
        QString key;
        QString key2;
    };

    // The rows in list order; sort() reorders them in place.
    QList<Row> rows;
    bool tree = false;
    tmysorttype kind = styText;
    tmysorttype kind2 = styNone;
    bool up = true;

    // Fills the parent map first, because descendantOf reads it, then sorts the whole list as the
    // top call, depth 0.
    void sort()
    {
        for (const Row &row : rows) {
            m_parent.insert(row.id, row.parent);
        }
        sortRange(0, int(rows.size()) - 1, 0);
    }

private:
    // Climbs the parent chain through m_parent and stops at a root's -1.
    bool descendantOf(const Row &r, int ancestor) const
    {
        for (int p = r.parent; p >= 0; p = m_parent.value(p)) {
            if (p == ancestor) {
                return true;
            }
        }
        return false;
    }
    int indexOf(int id) const
    {
        for (int i = 0; i < rows.size(); ++i) {
            if (rows.at(i).id == id) {
                return i;
            }
        }
        return -1;
    }
    // Text compares the upper-cased code-page bytes, numbers their parsed values, and user keys
    // integers, the same way the test's OnSort does; every other kind ties.
    int compare(tmysorttype k, const QString &a, const QString &b) const
    {
        switch (k) {
        case styText: {
            const QByteArray x = toAnsi(myUpperCase(a));
            const QByteArray y = toAnsi(myUpperCase(b));
            return x < y ? -1 : (y < x ? 1 : 0);
        }
        case styZahl: {
            const double x = myStrToFloat(a);
            const double y = myStrToFloat(b);
            return x < y ? -1 : (x > y ? 1 : 0);
        }
        case styUser:
            return a.toInt() - b.toInt();
        default:
            return 0;
        }
    }
    // Decides whether two neighbouring rows are equal on the primary key, which marks the runs
    // that the secondary key sorts. Identical keys tie at once, and text is compared with
    // CompareTextAscii rather than with compare.
    int tie(const Row &a, const Row &b) const
    {
        if (kind == styUser) {
            return compare(styUser, a.key, b.key);
        }
        if (kind == styNone || a.key == b.key) {
            return 0;
        }
        if (kind == styText) {
            return CompareTextAscii(toAnsi(a.key), toAnsi(b.key));
        }
        return compare(kind, a.key, b.key);
    }
    // Quicksort with the middle row's key as pivot and exchanges in place. Equal keys can be
    // exchanged too, so the final order of ties follows these exact steps. A descending sort flips
    // both scans.
    void quick(int l, int r, bool second)
    {
        const tmysorttype k = second ? kind2 : kind;
        // A range of one row or less, or the kind styNone, ends the recursion.
        if (l >= r || k == styNone) {
            return;
        }
        const auto key = [second](const Row &row) { return second ? row.key2 : row.key; };
        // The pivot is copied by value because the exchanges move the row it came from.
        const QString pivot = key(rows.at((l + r) / 2));
        int i = l;
        int j = r;
        do {
            if (up) {
                while (compare(k, key(rows.at(i)), pivot) < 0) {
                    ++i;
                }
                while (compare(k, key(rows.at(j)), pivot) > 0) {
                    --j;
                }
            } else {
                while (compare(k, key(rows.at(i)), pivot) > 0) {
                    ++i;
                }
                while (compare(k, key(rows.at(j)), pivot) < 0) {
                    --j;
                }
            }
            if (i <= j) {
                rows.swapItemsAt(i, j);
                ++i;
                --j;
            }
        } while (i <= j);
        if (l < j) {
            quick(l, j, second);
        }
        if (i < r) {
            quick(i, r, second);
        }
    }
    // In tree mode, walks the siblings from a and takes every sibling's descendants out of the
    // list, so the siblings lie side by side. b becomes the last sibling found. The siblings are
    // then sorted, runs that tie on the primary key get the secondary sort, and the taken rows are
    // put back each after its parent.
    void sortRange(int a, int b, int depth)
    {
        if (b - a < 1) {
            return;
        }
        QList<Row> taken;
        if (tree) {
            int p = a;
            for (;;) {
                const Row sibling = rows.at(p);
                // Rows right after the sibling that descend from it are removed, so p + 1 then
                // holds the next candidate sibling.
                while (p + 1 < rows.size() && descendantOf(rows.at(p + 1), sibling.id)) {
                    taken << rows.takeAt(p + 1);
                }
                if (p + 1 < rows.size() && rows.at(p + 1).parent == sibling.parent) {
                    ++p;
                    continue;
                }
                break;
            }
            b = p;
        }
        quick(a, b, false);
        if (kind2 != styNone) {
            for (int s = a; s <= b;) {
                int e = s + 1;
                while (e <= b && tie(rows.at(e), rows.at(s)) == 0) {
                    ++e;
                }
                if (e - s >= 2) {
                    quick(s, e - 1, true);
                }
                s = e;
            }
        }
        // Each taken row is inserted right after its parent, so a parent's children come back in
        // reverse: c1 then c2, taken in that order, end up as c2, c1. The subtree pass below sorts
        // them again.
        for (const Row &row : taken) {
            rows.insert(indexOf(row.parent) + 1, row);
        }
        // Only the top call descends. It visits every row that has descendants, in list order, and
        // sorts its subtree's range at depth 1, which sorts that row's children.
        if (depth == 0 && !taken.isEmpty()) {
            for (int i = 0; i < rows.size(); ++i) {
                int count = 0;
                while (i + count + 1 < rows.size()
                       && descendantOf(rows.at(i + count + 1), rows.at(i).id)) {
                    ++count;
                }
                if (count > 0) {
                    sortRange(i + 1, i + count, 1);
                }
            }
        }
    }

    // The parent id of each row id, filled once by sort().
    QMap<int, int> m_parent;
};

TEST_F(ListSortTest, SameOrderAsTheStepByStepProcedureOnRandomTrees)
{
    // A fixed seed makes the 200 rounds repeat exactly.
    QRandomGenerator random(28);
    const QStringList texts{QStringLiteral("a"),
                            QStringLiteral("A"),
                            QStringLiteral("b"),
                            QStringLiteral("ä"),
                            QStringLiteral("Ä"),
                            QStringLiteral("10"),
                            QStringLiteral("9"),
                            QString()};
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        ReferenceSort reference;
        // Every fourth round uses a flat list.
        reference.tree = round % 4 != 0;
        const tmysorttype kinds[] = {styText, styZahl, styUser, styNone};
        // The primary kind is never styNone, because bounded(3) skips the last entry. The
        // secondary kind is styNone in every third round or when drawn by chance.
        reference.kind = kinds[random.bounded(3)];
        reference.kind2 = round % 3 == 0 ? styNone : kinds[random.bounded(4)];
        reference.up = random.bounded(2) == 0;

        test::HostedView v;
        ListViewCore &sortView = v.view;
        test::addColumns(sortView, 3);
        sortView.SetTyp(reference.tree ? myListTree : myListNormal);
        sortView.Columns().GetColumn(0)->Sort = reference.kind;
        // -1 means the column has no secondary sort.
        sortView.Columns().GetColumn(0)->Sort2 = reference.kind2 == styNone ? -1 : 1;
        sortView.Columns().GetColumn(1)->Sort = reference.kind2;
        // The same integer difference that the model uses for styUser.
        sortView.OnSort = [](tmylistitem *a, tmylistitem *b, int spalte) {
            return a->GetCellText(spalte).toInt() - b->GetCellText(spalte).toInt();
        };
        // Rows in list order, each under a random row of the chain that ends the list.
        QList<tmylistitem *> chain;
        const int count = 1 + int(random.bounded(30));
        for (int id = 0; id < count; ++id) {
            // With a user sort, keys are small integers so that both the handler and the model
            // read numbers. Otherwise the texts mix case, umlauts, digits and the empty string.
            const bool user = reference.kind == styUser || reference.kind2 == styUser;
            const QString key = user ? QString::number(random.bounded(4))
                                     : texts.at(random.bounded(texts.size()));
            const QString key2 = user || reference.kind2 == styZahl
                                         ? QString::number(random.bounded(3))
                                         : texts.at(random.bounded(texts.size()));
            // A depth of 0 makes a root. Otherwise the chain is cut to that depth and the row goes
            // under the chain's last row.
            const int depth = reference.tree ? int(random.bounded(int(chain.size()) + 1)) : 0;
            chain = chain.mid(0, depth);
            const QString text = key + u'|' + key2 + u'|' + QString::number(id);
            tmylistitem *row = chain.isEmpty() ? sortView.AddItem(text)
                                               : sortView.AddChildItem(chain.last(), text);
            row->SetText(text);
            // The parent's id is read back from the parent's column 2.
            reference.rows.append(
                    {id, chain.isEmpty() ? -1 : chain.last()->GetCellText(2).toInt(), key, key2});
            chain.append(row);
        }
        sortView.SetSortSpalte(0);
        sortView.SetSortUp(reference.up);
        sortView.SortByColumn(false);
        reference.sort();

        QStringList expected;
        for (const ReferenceSort::Row &row : reference.rows) {
            expected << QString::number(row.id);
        }
        QStringList actual;
        for (int i = 0; i < sortView.ItemCount(); ++i) {
            actual << sortView.Items().GetItem(i)->GetCellText(2);
        }
        // The ids in the view's order must equal the model's order.
        EXPECT_EQ(actual, expected);
        test::expectTreeIntact(sortView);
    }
}

} // namespace
} // namespace frigano
