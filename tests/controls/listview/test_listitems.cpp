/*
 * Tests the tree and row operations of the list view on one eight-row tree, built afresh for each
 * test. The operations covered are navigation over the flat list and the parent links, walking
 * only shown rows, moving subtrees, deleting, inserting, radio-group and cascading ticks, images,
 * copying and a long mixed run of changes. Tests look rows up by caption through row() and compare
 * whole trees as indented lines through captions(). After each structural change they call
 * test::expectTreeIntact. record() hooks the view's events into a log of "tag:caption" strings, so
 * a test can compare the exact order in which handlers fire.
 */
#include "controls/listview/mylistitem.h"

#include "controls/listview/listviewcore.h"
#include "controls/listview/mylistitems.h"

#include "fakelisthost.h"
#include "support/fakes.h"

#include "draw/stil.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace frigano {
namespace {

// A tree view with the rows
//   A          0
//     B        1
//       C      2
//       D      3
//     E        4
//   F          5
//     G        6
//   H          7
class ListItemsTest : public test::FoundationTest
{
protected:
    // Builds the tree in row order through AddItem and AddChildItem, so each child is appended
    // under its parent and the flat indexes come out as in the table above. The tree is checked
    // before any test body runs.
    void SetUp() override
    {
        FoundationTest::SetUp();
        test::addColumns(view, 1);
        view.SetTyp(myListTree);
        tmylistitem *a = view.AddItem(QStringLiteral("A"));
        tmylistitem *b = view.AddChildItem(a, QStringLiteral("B"));
        view.AddChildItem(b, QStringLiteral("C"));
        view.AddChildItem(b, QStringLiteral("D"));
        view.AddChildItem(a, QStringLiteral("E"));
        tmylistitem *f = view.AddItem(QStringLiteral("F"));
        view.AddChildItem(f, QStringLiteral("G"));
        view.AddItem(QStringLiteral("H"));
        ASSERT_NO_FATAL_FAILURE(test::expectTreeIntact(view));
    }

    // Finds a row by its caption in column 0, passing the remaining FindItem arguments as they
    // stand; the navigation test requires a non-null result for every caption.
    tmylistitem *row(const QString &Caption) const
    {
        return view.FindItem(Caption, 0, nullptr, true, 0);
    }
    static QString caption(const tmylistitem *Row)
    {
        // A null row prints as "nil", so a missing neighbour can be compared as text against the
        // case table.
        return Row ? Row->GetCaption() : QStringLiteral("nil");
    }
    // The lines of test::treeLines are indented two blanks per level and joined with commas, as in
    // "A,  B,    C".
    QString captions() const { return test::treeLines(view).join(u','); }
    // Each handler appends "tag:caption" to Log. The check handler adds "=0" or "=1" from
    // Checked(), and the click handler reports the view's selected row because it gets no item.
    // Log is captured by reference, so it must stay alive for as long as the view can fire these
    // handlers.
    void record(QStringList &Log)
    {
        const auto add = [&Log](const QString &tag) {
            return [&Log, tag](ListViewCore *, tmylistitem *li) { Log << tag + u':' + caption(li); };
        };
        view.OnItemDelete = add(QStringLiteral("delete"));
        view.OnItemCheckChange = [&Log](ListViewCore *, tmylistitem *li) {
            Log << QStringLiteral("check:") + caption(li) + u'=' + QString::number(li->Checked());
        };
        view.OnClick = [&Log](ListViewCore *v) {
            Log << QStringLiteral("click:") + caption(v->SelectedItem());
        };
        view.OnClickItem = add(QStringLiteral("clickitem"));
        view.OnItemExpand = add(QStringLiteral("expand"));
        view.OnItemCollapsed = add(QStringLiteral("collapse"));
        view.OnItemAdd = add(QStringLiteral("add"));
    }

    // The hosted view owns the ListViewCore and view is a reference into it; hv is declared first,
    // so it is initialised before the reference.
    test::HostedView hv;
    ListViewCore &view = hv.view;
};

TEST_F(ListItemsTest, NavigationFollowsTheFlatListAndTheParents)
{
    EXPECT_EQ(captions(), QStringLiteral("A,  B,    C,    D,  E,F,  G,H"));
    struct Case
    {
        const char *row;
        int index;
        int level;
        const char *next;
        const char *prev;
        const char *firstChild;
        const char *nextSibling;
        const char *prevSibling;
        int descendants;
    };
    // Each case gives what the navigation calls return for one row, with "nil" for none;
    // descendants counts the whole subtree, so A has B, C, D and E, which is four.
    const Case cases[] = {
            {"A", 0, 0, "B", "nil", "B", "F", "nil", 4},
            {"B", 1, 1, "C", "A", "C", "E", "nil", 2},
            {"C", 2, 2, "D", "B", "nil", "D", "nil", 0},
            {"D", 3, 2, "E", "C", "nil", "nil", "C", 0},
            {"E", 4, 1, "F", "D", "nil", "nil", "B", 0},
            {"F", 5, 0, "G", "E", "G", "H", "A", 1},
            {"G", 6, 1, "H", "F", "nil", "nil", "nil", 0},
            {"H", 7, 0, "nil", "G", "nil", "nil", "F", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.row);
        const tmylistitem *r = row(QString::fromLatin1(c.row));
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->Index(), c.index);
        EXPECT_EQ(r->Level(), c.level);
        EXPECT_EQ(caption(r->GetNext()), QString::fromLatin1(c.next));
        EXPECT_EQ(caption(r->GetPrev()), QString::fromLatin1(c.prev));
        EXPECT_EQ(caption(r->FirstChild()), QString::fromLatin1(c.firstChild));
        // HasChildren must agree with FirstChild for every row, leaf or not.
        EXPECT_EQ(r->HasChildren(), r->FirstChild() != nullptr);
        EXPECT_EQ(caption(r->NextSibling()), QString::fromLatin1(c.nextSibling));
        EXPECT_EQ(caption(r->PrevSibling()), QString::fromLatin1(c.prevSibling));
        EXPECT_EQ(r->DescendantCount(), c.descendants);
    }
}

TEST_F(ListItemsTest, ShownRowsSkipClosedSubtreesAndHiddenRows)
{
    const auto walk = [this](bool Forward) {
        QStringList seen;
        // The backward walk starts from the last row of the flat list, H.
        tmylistitem *r = Forward ? view.FirstItem() : view.Items().GetItem(view.ItemCount() - 1);
        for (; r; r = Forward ? r->GetNextVisible() : r->GetPrevVisible()) {
            seen << r->GetCaption();
        }
        return seen.join(QString());
    };
    // Nothing is expanded after SetUp, so only the root rows A, F and H are shown.
    EXPECT_EQ(walk(true), QStringLiteral("AFH"));
    EXPECT_EQ(walk(false), QStringLiteral("HFA"));

    // Opening A shows its children B and E but not C and D, because B is still closed.
    row(QStringLiteral("A"))->SetExpanded(true);
    EXPECT_EQ(walk(true), QStringLiteral("ABEFH"));
    EXPECT_EQ(walk(false), QStringLiteral("HFEBA"));

    view.ExpandAll();
    EXPECT_EQ(walk(true), QStringLiteral("ABCDEFGH"));
    EXPECT_EQ(walk(false), QStringLiteral("HGFEDCBA"));

    // Hidden rows are skipped even inside open parents.
    row(QStringLiteral("C"))->SetVisible(false);
    row(QStringLiteral("G"))->SetVisible(false);
    EXPECT_EQ(walk(true), QStringLiteral("ABDEFH"));
    EXPECT_EQ(walk(false), QStringLiteral("HFEDBA"));

    // A flat view walks every shown row, whatever the parents.
    view.SetTyp(myListNormal);
    view.CollapseAll();
    // C and G were hidden above and are still skipped.
    EXPECT_EQ(walk(true), QStringLiteral("ABDEFH"));
}

TEST_F(ListItemsTest, MoveUnderTakesTheSubtreeAlongAndKeepsTheTree)
{
    // B goes last under F, after G, and takes C and D along one level below it.
    row(QStringLiteral("B"))->MoveUnder(row(QStringLiteral("F")));
    ASSERT_NO_FATAL_FAILURE(test::expectTreeIntact(view));
    EXPECT_EQ(captions(), QStringLiteral("A,  E,F,  G,  B,    C,    D,H"));

    // H, a root row, becomes E's only child and moves in the flat list to stand right after E.
    row(QStringLiteral("H"))->MoveUnder(row(QStringLiteral("E")));
    ASSERT_NO_FATAL_FAILURE(test::expectTreeIntact(view));
    EXPECT_EQ(captions(), QStringLiteral("A,  E,    H,F,  G,  B,    C,    D"));

    // Under a row without children it becomes the only child.
    row(QStringLiteral("F"))->MoveUnder(row(QStringLiteral("H")));
    ASSERT_NO_FATAL_FAILURE(test::expectTreeIntact(view));
    EXPECT_EQ(captions(),
              QStringLiteral("A,  E,    H,      F,        G,        B,          C,          D"));

    // Under itself, into its own subtree or nowhere: nothing moves.
    const QString before = captions();
    row(QStringLiteral("F"))->MoveUnder(row(QStringLiteral("F")));
    // After the previous move C lies inside F's subtree, so moving F under C would make F its own
    // ancestor.
    row(QStringLiteral("F"))->MoveUnder(row(QStringLiteral("C")));
    row(QStringLiteral("F"))->MoveUnder(nullptr);
    EXPECT_EQ(captions(), before);
    ASSERT_NO_FATAL_FAILURE(test::expectTreeIntact(view));
}

TEST_F(ListItemsTest, DeletingAParentDeletesItsSubtreeChildrenFirst)
{
    QStringList log;
    record(log);
    // The down and mouse rows point into the subtree that is about to be deleted; the view is
    // expected to clear both.
    view.SetDownItem(row(QStringLiteral("C")));
    view.SetMouseItem(row(QStringLiteral("D")));
    row(QStringLiteral("A"))->Delete(false);
    // Delete events come depth first with children before their parent: C and D before B, then B
    // and E before A.
    EXPECT_EQ(log,
              (QStringList{QStringLiteral("delete:C"),
                           QStringLiteral("delete:D"),
                           QStringLiteral("delete:B"),
                           QStringLiteral("delete:E"),
                           QStringLiteral("delete:A")}));
    EXPECT_EQ(captions(), QStringLiteral("F,  G,H"));
    EXPECT_EQ(view.DownItem(), nullptr);
    EXPECT_EQ(view.MouseItem(), nullptr);
    ASSERT_NO_FATAL_FAILURE(test::expectTreeIntact(view));
}

TEST_F(ListItemsTest, DeletingWithSelectSelectsTheRowNowThereAndClicks)
{
    QStringList log;
    record(log);
    view.FocusClick = false;
    // Deleting H, the last row, with select leaves index 6, which is now G. G lies under the
    // closed F, so F is expanded before the click events fire.
    view.Items().Delete(view.ItemCount() - 1, true);
    EXPECT_EQ(view.ItemIndex(), 6);
    EXPECT_EQ(log,
              (QStringList{QStringLiteral("delete:H"),
                           QStringLiteral("expand:F"),
                           QStringLiteral("click:G"),
                           QStringLiteral("clickitem:G"),
                           QStringLiteral("click:G")}));

    log.clear();
    // Indexes past either end are ignored: no events and nothing removed.
    view.Items().Delete(99, true);
    view.Items().Delete(-1, true);
    EXPECT_TRUE(log.isEmpty());

    // With the only row deleted nothing is left to select, yet OnClick still fires once, with no
    // selected row.
    test::HostedView single;
    test::addColumns(single.view, 1);
    single.view.AddItem(QStringLiteral("only"));
    int clicks = 0;
    single.view.OnClick = [&clicks](ListViewCore *v) {
        ++clicks;
        EXPECT_EQ(v->SelectedItem(), nullptr);
    };
    single.view.Items().Delete(0, true);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ListItemsTest, InsertTakesTheParentOfTheFollowingRowAndLeavesTheSelection)
{
    view.SetItemIndex(3);
    // Inserting at 3 puts X before D, and X takes D's parent, B. The selection index stays 3.
    tmylistitem *x = view.Items().Insert(3);
    x->SetCaption(QStringLiteral("X"));
    EXPECT_EQ(caption(x->Parent()), QStringLiteral("B"));
    EXPECT_EQ(view.ItemIndex(), 3);
    ASSERT_NO_FATAL_FAILURE(test::expectTreeIntact(view));

    // At the end there is no following row, so the new row becomes a root.
    tmylistitem *end = view.Items().Insert(view.ItemCount());
    EXPECT_EQ(end->Parent(), nullptr);
    EXPECT_EQ(view.ItemIndex(), 3);

    view.ClearItems();
    ASSERT_EQ(view.ItemIndex(), -1);
    // In an empty list an index past the end still inserts one row, and the selection moves from
    // -1 to 0.
    view.Items().Insert(5);
    EXPECT_EQ(view.ItemIndex(), 0);
    EXPECT_EQ(view.ItemCount(), 1);
}

TEST_F(ListItemsTest, TickingARadioRowUnticksTheOthersOfItsGroupFirst)
{
    // Two rows of group 2 ticked at once can only come from ticks set before the group.
    row(QStringLiteral("A"))->SetChecked(true);
    row(QStringLiteral("B"))->SetChecked(true);
    row(QStringLiteral("F"))->SetChecked(true);
    // A, B, C and E share group 2; F is in group 3 and must stay ticked.
    for (const char *name : {"A", "B", "C", "E"}) {
        row(QString::fromLatin1(name))->Gruppe = 2;
    }
    row(QStringLiteral("F"))->Gruppe = 3;
    QStringList log;
    record(log);

    // Ticking C unticks A and then B, in row order, before C's own check event.
    row(QStringLiteral("C"))->SetChecked(true);
    EXPECT_EQ(log,
              (QStringList{QStringLiteral("check:A=0"),
                           QStringLiteral("check:B=0"),
                           QStringLiteral("check:C=1")}));
    EXPECT_TRUE(row(QStringLiteral("F"))->Checked());

    log.clear();
    // Ticking a row that is already ticked fires nothing, so only the untick is logged.
    row(QStringLiteral("C"))->SetChecked(true);
    row(QStringLiteral("C"))->SetChecked(false);
    EXPECT_EQ(log, QStringList{QStringLiteral("check:C=0")});
}

TEST_F(ListItemsTest, TicksReachDescendantsAndFollowingSiblings)
{
    // CheckChildren ticks every descendant of A but not A itself, and stays inside A's subtree.
    row(QStringLiteral("A"))->CheckChildren(true);
    EXPECT_FALSE(row(QStringLiteral("A"))->Checked());
    for (const char *name : {"B", "C", "D", "E"}) {
        EXPECT_TRUE(row(QString::fromLatin1(name))->Checked()) << name;
    }
    EXPECT_FALSE(row(QStringLiteral("F"))->Checked());

    row(QStringLiteral("F"))->CheckSiblingsFrom(true);
    for (const char *name : {"F", "G", "H"}) {
        EXPECT_TRUE(row(QString::fromLatin1(name))->Checked()) << name;
    }
    // From D only D changes: C stands before it, and E is at another level.
    row(QStringLiteral("D"))->CheckSiblingsFrom(false);
    EXPECT_FALSE(row(QStringLiteral("D"))->Checked());
    EXPECT_TRUE(row(QStringLiteral("C"))->Checked());
    EXPECT_TRUE(row(QStringLiteral("E"))->Checked());
}

TEST_F(ListItemsTest, AFailingExpandHandlerIsLoggedAndTheRowStaysOpen)
{
    view.OnItemExpand = [](ListViewCore *, tmylistitem *) { throw std::runtime_error("kaputt"); };
    // The layout is brought up to date first, so the test can see the expand mark it changed
    // again.
    view.ContentHeight();
    tmylistitem *a = row(QStringLiteral("A"));
    // The handler's exception must not escape SetExpanded. The row stays open, and the message
    // appears exactly once in the debug log.
    EXPECT_NO_THROW(a->SetExpanded(true));
    EXPECT_TRUE(a->Expanded());
    EXPECT_TRUE(view.IsLayoutChanged());
    EXPECT_TRUE(debug.lines.filter(QStringLiteral("kaputt")).size() == 1)
            << debug.lines.join(u'\n').toStdString();
}

TEST_F(ListItemsTest, ImagesSetTheirIndexAndHoldItAgainstDirectIndexes)
{
    // Gives the current style's 16-pixel image list a height before SetImage attaches it.
    currentStil().Bilder16.Height = 16;
    tmylistitem *a = row(QStringLiteral("A"));
    // Without an image list, a plain index is stored as given.
    a->SetImageIndex(3);
    EXPECT_EQ(a->ImageIndex(), 3);
    ASSERT_EQ(view.Smallimages(), nullptr);

    // SetImage attaches the style's 16-pixel list to the view and stores the image's enum value as
    // the index.
    a->SetImage(bi_ok);
    EXPECT_EQ(a->ImageIndex(), int(bi_ok));
    EXPECT_EQ(view.Smallimages(), &currentStil().Bilder16);
    // Once an image is set, a plain index no longer replaces it.
    a->SetImageIndex(3);
    EXPECT_EQ(a->ImageIndex(), int(bi_ok));

    // bi_none clears the index to -1.
    a->SetImage(bi_none);
    EXPECT_EQ(a->ImageIndex(), -1);
}

TEST_F(ListItemsTest, DestroyingAViewFiresNoHandler)
{
    int calls = 0;
    {
        test::HostedView h;
        test::addColumns(h.view, 1);
        h.view.AddItem(QStringLiteral("x"));
        h.view.AddChildItem(h.view.FirstItem(), QStringLiteral("y"));
        h.view.OnItemDelete = [&calls](ListViewCore *, tmylistitem *) { ++calls; };
        h.view.OnClear = [&calls](ListViewCore *) { ++calls; };
        h.view.OnClick = [&calls](ListViewCore *) { ++calls; };
        h.host.repaints = 0;
    }
    // Leaving the scope destroyed a view with two rows and three handlers set; none of them fired.
    EXPECT_EQ(calls, 0);
}

TEST_F(ListItemsTest, AssigningRowsCopiesTheTree)
{
    // B's open state, C's Key and D's bold flag are set so that the copy is checked for more than
    // captions.
    row(QStringLiteral("B"))->SetExpanded(true);
    row(QStringLiteral("C"))->Key = 42;
    row(QStringLiteral("D"))->SetFett(true);

    test::HostedView copy;
    test::addColumns(copy.view, 1);
    copy.view.SetTyp(myListTree);
    QStringList added;
    copy.view.OnItemAdd = [&added](ListViewCore *, tmylistitem *) {
        added << QStringLiteral("add");
    };
    // Assign rebuilds the rows without firing OnItemAdd. Indexes 1, 2 and 3 are B, C and D in both
    // views.
    copy.view.Items().Assign(view.Items());
    EXPECT_TRUE(added.isEmpty());
    EXPECT_EQ(test::treeLines(copy.view), test::treeLines(view));
    ASSERT_NO_FATAL_FAILURE(test::expectTreeIntact(copy.view));
    EXPECT_TRUE(copy.view.Items().GetItem(1)->Expanded());
    EXPECT_EQ(copy.view.Items().GetItem(2)->Key, 42);
    EXPECT_TRUE(copy.view.Items().GetItem(3)->Fett());
}

TEST_F(ListItemsTest, ManyChangesKeepTheTreeAndThePositions)
{
    // A mixed run of inserts, moves and deletes, checked after every step.
    for (int step = 0; step < 60; ++step) {
        SCOPED_TRACE(step);
        const int n = view.ItemCount();
        // Indexes are derived from the step number modulo the current row count, so the run
        // repeats exactly and every index is in range.
        tmylistitem *r = view.Items().GetItem((step * 7) % n);
        switch (step % 4) {
        case 0:
            view.AddChildItem(r, QStringLiteral("n%1").arg(step));
            break;
        case 1:
            // InsertItem may insert one past the last row, hence n + 1.
            view.InsertItem((step * 3) % (n + 1), QStringLiteral("i%1").arg(step));
            break;
        case 2:
            // The target may be r itself or a row inside r's subtree; the MoveUnder test shows
            // such moves change nothing.
            r->MoveUnder(view.Items().GetItem((step * 5) % n));
            break;
        default:
            // Deletes only while more than four rows remain.
            if (n > 4) {
                r->Delete(false);
            }
            break;
        }
        ASSERT_NO_FATAL_FAILURE(test::expectTreeIntact(view));
    }
}

} // namespace
} // namespace frigano
