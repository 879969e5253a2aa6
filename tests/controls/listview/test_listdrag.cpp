/*
 * Tests moving rows in a list view: Ctrl with the arrow keys, MoveUp and MoveDown, dropping rows
 * onto rows, opening a closed tree row while a drag hovers over it, starting a drag from a pressed
 * row, and the image shown while dragging. Moves keep a subtree together and trade places only
 * among siblings. Each move is reported through OnItemMoved and each drop through OnDragDrop, both
 * logged by recordMoves. The fake host counts begun drags, direct paints and image canvases for
 * the checks.
 */
#include "controls/listview/listviewcore.h"

#include "controls/listview/mylistitem.h"

#include "fakelisthost.h"
#include "support/fakes.h"

#include "base/mytimer.h"

#include "draw/stil.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace frigano {
namespace {

// Rows of 17 pixels from y 19: row i is hit at y 24 + 17 i.
class ListDragTest : public test::ListViewFixture
{
protected:
    void SetUp() override
    {
        ListViewFixture::SetUp();
        test::addColumns(view, 1);
        // ItemsVerschieben lets rows be moved; the drag-start test turns it off partway.
        view.ItemsVerschieben = true;
    }
    // For example, rowY(4) is 92, inside the fifth shown row.
    static int rowY(int Row) { return 24 + 17 * Row; }
    void addRows(int Count)
    {
        for (int i = 0; i < Count; ++i) {
            view.AddItem(QStringLiteral("r%1").arg(i));
        }
        view.PreparePaint();
    }
    // Floors A (two rooms), B (three rooms), C (one room), all open.
    void buildFloors()
    {
        view.SetTyp(myListTree);
        // Nine rows once opened: A at 0 with A1 and A2; B at 3 with B1 to B3 at 4 to 6; C at 7
        // with C1 at 8.
        const int rooms[] = {2, 3, 1};
        for (int f = 0; f < 3; ++f) {
            const QString floor(QChar(u'A' + f));
            tmylistitem *row = view.AddItem(floor);
            for (int r = 1; r <= rooms[f]; ++r) {
                view.AddChildItem(row, floor + QString::number(r));
            }
        }
        view.ExpandAll();
        view.PreparePaint();
    }
    void recordMoves(QStringList &Log)
    {
        view.OnItemMoved = [&Log](ListViewCore *, tmylistitem *li) {
            Log << QStringLiteral("moved ") + li->GetCaption();
        };
        view.OnDragDrop = [&Log](ListViewCore *, const void *, int, int y) {
            Log << QStringLiteral("drop %1").arg(y);
        };
    }
};

TEST_F(ListDragTest, CtrlDownExchangesWithTheNextRow)
{
    addRows(4);
    QStringList log;
    recordMoves(log);
    view.SetItemIndex(2);
    quint16 down = vk::Down;
    // Ctrl+Down swaps r2 with r3; the selection follows r2 to index 3, and the move is reported
    // once.
    view.KeyDown(down, ssCtrl);
    EXPECT_EQ(test::treeLines(view),
              (QStringList{QStringLiteral("r0"),
                           QStringLiteral("r1"),
                           QStringLiteral("r3"),
                           QStringLiteral("r2")}));
    EXPECT_EQ(view.SelectedItem()->GetCaption(), QStringLiteral("r2"));
    EXPECT_EQ(view.SortSpalte(), -1);
    EXPECT_EQ(log, QStringList{QStringLiteral("moved r2")});
    // On the last row it does nothing; Ctrl+Up moves back.
    view.KeyDown(down, ssCtrl);
    EXPECT_EQ(view.ItemIndex(), 3);
    quint16 up = vk::Up;
    view.KeyDown(up, ssCtrl);
    EXPECT_EQ(view.Items().GetItem(2)->GetCaption(), QStringLiteral("r2"));
    // A refusal moves nothing and reports nothing.
    log.clear();
    // OnCanMoveItem returning false stops the Ctrl+Up.
    view.OnCanMoveItem = [](ListViewCore *, tmylistitem *) { return false; };
    view.KeyDown(up, ssCtrl);
    EXPECT_EQ(view.ItemIndex(), 2);
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(ListDragTest, AParentMovesWithItsSubtreePastItsSibling)
{
    buildFloors();
    QStringList log;
    recordMoves(log);
    view.SetItemIndex(0);
    // A goes below the whole of B, its three rooms included, and stays selected.
    view.MoveDown();
    EXPECT_EQ(test::treeLines(view),
              (QStringList{QStringLiteral("B"),
                           QStringLiteral("  B1"),
                           QStringLiteral("  B2"),
                           QStringLiteral("  B3"),
                           QStringLiteral("A"),
                           QStringLiteral("  A1"),
                           QStringLiteral("  A2"),
                           QStringLiteral("C"),
                           QStringLiteral("  C1")}));
    test::expectTreeIntact(view);
    EXPECT_EQ(view.SelectedItem()->GetCaption(), QStringLiteral("A"));
    EXPECT_EQ(log, QStringList{QStringLiteral("moved A")});
    // Up again, before B; a room moves among its own siblings only.
    view.MoveUp();
    EXPECT_EQ(view.Items().GetItem(0)->GetCaption(), QStringLiteral("A"));
    // B3 at index 6 is the last of B's rooms. MoveDown leaves it in place, since the next row, C,
    // is no sibling; MoveUp trades it with B2 at 5.
    view.SetItemIndex(view.FindItem(QStringLiteral("B3"), 0, nullptr, true, 0)->Index());
    view.MoveDown();
    EXPECT_EQ(view.Items().GetItem(6)->GetCaption(), QStringLiteral("B3"));
    view.MoveUp();
    EXPECT_EQ(view.Items().GetItem(5)->GetCaption(), QStringLiteral("B3"));
    test::expectTreeIntact(view);
}

TEST_F(ListDragTest, DropsMoveOnlyOntoSiblings)
{
    buildFloors();
    QStringList log;
    recordMoves(log);
    // A1 is the selected row that the drops below move.
    view.SetItemIndex(1);
    const QStringList before = test::treeLines(view);
    // On itself and on empty space: nothing at all.
    view.DragDrop(&view, 50, rowY(1));
    // rowY(20) lies below all nine rows.
    view.DragDrop(&view, 50, rowY(20));
    // On a room of another floor: only the handler.
    view.DragDrop(&view, 50, rowY(4));
    EXPECT_EQ(test::treeLines(view), before);
    EXPECT_EQ(log, QStringList{QStringLiteral("drop %1").arg(rowY(4))});
    // On its sibling: A1 goes after A2.
    log.clear();
    // A sort column set before the move is cleared by it, back to -1.
    view.SetSortSpalte(0);
    // A1 lands at index 2 with selection and focus, and OnItemMoved fires before OnDragDrop.
    view.DragDrop(&view, 50, rowY(2));
    EXPECT_EQ(view.Items().GetItem(2)->GetCaption(), QStringLiteral("A1"));
    EXPECT_EQ(view.ItemIndex(), 2);
    EXPECT_EQ(view.FocusedIndex(), 2);
    EXPECT_EQ(view.SortSpalte(), -1);
    EXPECT_EQ(log,
              (QStringList{QStringLiteral("moved A1"), QStringLiteral("drop %1").arg(rowY(2))}));

    // Another control's drag: the handler decides and gets the drop; no row moves.
    int other = 0;
    // With no OnDragOver, only the view's own drag is accepted; once set, the handler accepts the
    // source it names.
    EXPECT_FALSE(view.DragOver(&other, 50, rowY(3), dsDragMove));
    EXPECT_TRUE(view.DragOver(&view, 50, rowY(3), dsDragMove));
    view.OnDragOver =
            [&other](ListViewCore *, const void *source, int, int, TDragState, bool &accept) {
                accept = source == &other;
            };
    EXPECT_TRUE(view.DragOver(&other, 50, rowY(3), dsDragMove));
    log.clear();
    const QStringList now = test::treeLines(view);
    view.DragDrop(&other, 50, rowY(3));
    EXPECT_EQ(test::treeLines(view), now);
    EXPECT_EQ(log, QStringList{QStringLiteral("drop %1").arg(rowY(3))});
}

TEST_F(ListDragTest, HoveringOverAClosedFloorOpensIt)
{
    buildFloors();
    tmylistitem *floorB = view.Items().GetItem(3);
    floorB->SetExpanded(false);
    view.PreparePaint();
    // Entering the closed floor B at row 3 starts a 1500 ms timer that opens it.
    view.DragOver(&view, 50, rowY(3), dsDragEnter);
    ASSERT_NE(view.HoverTimer(), nullptr);
    EXPECT_EQ(view.HoverTimer()->Interval(), 1500);
    EXPECT_TRUE(view.HoverTimer()->Enabled());
    // Leaving the floor before the tick cancels the opening.
    view.DragOver(&view, 50, rowY(0), dsDragMove);
    // The timer is freed, not just stopped.
    EXPECT_EQ(view.HoverTimer(), nullptr);

    view.DragOver(&view, 50, rowY(3), dsDragMove);
    const int painted = host.paintsNow;
    // The tick opens B, paints at once, stops the timer and forgets the hover row.
    view.HoverTimer()->TimerTick();
    EXPECT_TRUE(floorB->Expanded());
    EXPECT_EQ(host.paintsNow, painted + 1);
    EXPECT_FALSE(view.HoverTimer()->Enabled());
    EXPECT_EQ(view.HoverItem(), nullptr);

    // A failing open handler is swallowed; the next closed floor starts the timer again.
    tmylistitem *floorC = view.FindItem(QStringLiteral("C"), 0, nullptr, true, 0);
    floorC->SetExpanded(false);
    view.PreparePaint();
    view.OnItemExpand = [](ListViewCore *, tmylistitem *) { throw std::runtime_error("kaputt"); };
    // With B open again, C is row 7, and its index gives the y.
    view.DragOver(&view, 50, rowY(floorC->Index()), dsDragMove);
    EXPECT_TRUE(view.HoverTimer()->Enabled());
    view.HoverTimer()->TimerTick();
    EXPECT_TRUE(floorC->Expanded());
    // EndDrag frees the hover timer.
    view.EndDrag(nullptr, 0, 0);
    EXPECT_EQ(view.HoverTimer(), nullptr);
}

TEST_F(ListDragTest, APressedRowIsDraggedPastTheThreshold)
{
    addRows(3);
    view.MouseDown(Qt::LeftButton, ssLeft, 50, rowY(1));
    // A move of 4 across and 5 down stays under the drag threshold; 6 across from the press passes
    // it.
    view.MouseMove(ssLeft, 54, rowY(1) + 5);
    EXPECT_EQ(host.dragsBegun, 0);
    view.MouseMove(ssLeft, 56, rowY(1));
    EXPECT_EQ(host.dragsBegun, 1);
    EXPECT_TRUE(view.Dragging());
    view.EndDrag(nullptr, 0, 0);
    EXPECT_FALSE(view.Dragging());
    // EndDrag ends the drag and forgets the press in the rows.
    EXPECT_FALSE(view.DownInRows());

    // OnCanDragItem decides, also without ItemsVerschieben.
    view.ItemsVerschieben = false;
    view.MouseDown(Qt::LeftButton, ssLeft, 50, rowY(1));
    // A move of a whole row down starts no drag until the handler below allows r1.
    view.MouseMove(ssLeft, 50, rowY(2));
    EXPECT_EQ(host.dragsBegun, 1);
    view.OnCanDragItem = [](ListViewCore *, tmylistitem *li) {
        return li && li->GetCaption() == QStringLiteral("r1");
    };
    view.MouseDown(Qt::LeftButton, ssLeft, 50, rowY(1));
    view.MouseMove(ssLeft, 50, rowY(2));
    EXPECT_EQ(host.dragsBegun, 2);
}

TEST_F(ListDragTest, OneDragImageOfTheSelectedRow)
{
    addRows(3);
    view.SetItemIndex(1);
    const ListDragImage *image = nullptr;
    // Each call draws the row on a fresh image canvas, three in all, but the view keeps one image
    // and returns it each time.
    for (int i = 0; i < 3; ++i) {
        image = view.GetDragImages(30, rowY(1));
    }
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(view.DragImages(), image);
    EXPECT_EQ(host.imagesMade, 3);
    // As wide as the columns up to 300 pixels, and one 17-pixel row high.
    EXPECT_EQ(image->Image.size(), QSize(std::min(300, view.ColumnsWidth()), 17));
    EXPECT_EQ(image->Transparent, clOlive);
    // The hot spot is the grab point relative to the row: x is 30, and y is 41 less the row's top
    // 36, which gives 5.
    EXPECT_EQ(image->HotSpot, QPoint(30, 5));
    // The caption is drawn 2 pixels in from the left.
    EXPECT_TRUE(host.imageCalls.contains(QStringLiteral("TextOut(2,0,\"r1\")")));
    // Without a selected row there is no image, and the one kept before is dropped.
    view.SelectItem(nullptr);
    EXPECT_EQ(view.GetDragImages(0, 0), nullptr);
    EXPECT_EQ(view.DragImages(), nullptr);
}

} // namespace
} // namespace frigano
