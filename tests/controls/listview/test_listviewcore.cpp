/*
 * Checks ListViewCore's selection and click events, clearing, searching, sort and selected-column
 * settings, check and expand commands, line layout, hit testing, scrolling, cell widths and
 * Assign, all against a fake host. Each test works on the fixture's HostedView, whose FakeListHost
 * records the scroll position, the enabled state and the drawing. The numbers assume the style's
 * defaults of 17-pixel lines and an 18-pixel header, restored by resetStil before and after every
 * test. Events are watched by setting the view's handler members to lambdas that log into locals
 * of the test.
 */
#include "controls/listview/listviewcore.h"

#include "controls/listview/mylistitem.h"

#include "fakelisthost.h"
#include "support/fakes.h"

#include "draw/stil.h"

#include <gtest/gtest.h>

namespace frigano {
namespace {

// Gives each test a view with one column inside a fake host. host and view are references into hv,
// so they live as long as the fixture does.
class ListViewCoreTest : public test::FoundationTest
{
protected:
    void SetUp() override
    {
        FoundationTest::SetUp();
        // Resetting the shared style both before and after keeps a test that swaps images or fonts
        // from changing the heights the next test expects.
        resetStil();
        test::addColumns(view, 1);
    }
    void TearDown() override
    {
        resetStil();
        FoundationTest::TearDown();
    }

    // Rows are captioned r0, r1, … in order, so row i carries the caption ri.
    void addRows(int Count)
    {
        for (int i = 0; i < Count; ++i) {
            view.AddItem(QStringLiteral("r%1").arg(i));
        }
    }
    // Two floors of Rooms rooms each; the second floor stays closed.
    void buildFloors(int Rooms)
    {
        view.SetTyp(myListTree);
        // Rows come out as A, A1..ARooms, B, B1..BRooms. With Rooms = 2 the indices are A=0, A1=1,
        // A2=2, B=3, B1=4, B2=5.
        for (const char *floor : {"A", "B"}) {
            tmylistitem *f = view.AddItem(QString::fromLatin1(floor));
            for (int i = 1; i <= Rooms; ++i) {
                view.AddChildItem(f, QString::fromLatin1(floor) + QString::number(i));
            }
        }
        view.FirstItem()->SetExpanded(true);
    }
    // Logs OnClick with the view's item index and OnClickItem with the item's caption, or nil for
    // a null item, so a test can check the order of both events. Log is captured by reference and
    // must outlive any click the view fires.
    void recordClicks(QStringList &Log)
    {
        view.OnClick = [&Log](ListViewCore *v) {
            Log << QStringLiteral("click:") + QString::number(v->ItemIndex());
        };
        view.OnClickItem = [&Log](ListViewCore *, tmylistitem *li) {
            Log << QStringLiteral("clickitem:") + (li ? li->GetCaption() : QStringLiteral("nil"));
        };
    }

    test::HostedView hv;
    test::FakeListHost &host = hv.host;
    ListViewCore &view = hv.view;
};

TEST_F(ListViewCoreTest, ItemIndexPastTheRowsIsNoneAndASelectedRowIsShown)
{
    buildFloors(2);
    // Six rows exist, so index 6 is one past the end; the test expects it to select nothing rather
    // than clamp.
    view.SetItemIndex(view.ItemCount());
    EXPECT_EQ(view.ItemIndex(), -1);
    EXPECT_EQ(view.SelectedItem(), nullptr);

    QStringList opened;
    view.OnItemExpand = [&opened](ListViewCore *, tmylistitem *li) { opened << li->GetCaption(); };
    // B2 lies under the closed floor B. Selecting it must open B, so OnItemExpand fires for B
    // alone, and B2 becomes both selected and focused.
    tmylistitem *b2 = view.FindItem(QStringLiteral("B2"), 0, nullptr, true, 0);
    view.SetItemIndex(b2->Index());
    EXPECT_EQ(opened, QStringList{QStringLiteral("B")});
    EXPECT_EQ(view.SelectedItem(), b2);
    EXPECT_EQ(view.FocusedIndex(), b2->Index());
    EXPECT_TRUE(b2->IsSelected());
}

TEST_F(ListViewCoreTest, WritingTheSameItemIndexClicksAgain)
{
    addRows(3);
    QStringList log;
    recordClicks(log);
    // Writing the index that is already set still fires OnClick and then OnClickItem, once for
    // each write.
    view.SetItemIndex(1);
    view.SetItemIndex(1);
    EXPECT_EQ(log,
              (QStringList{QStringLiteral("click:1"),
                           QStringLiteral("clickitem:r1"),
                           QStringLiteral("click:1"),
                           QStringLiteral("clickitem:r1")}));

    log.clear();
    // No click event fires while the host is disabled, nor afterwards while FocusClick is off.
    // SelectItem(nullptr) fires none either.
    host.enabled = false;
    view.SetItemIndex(1);
    view.FocusClick = false;
    host.enabled = true;
    view.SetItemIndex(1);
    view.SetItemIndex(2);
    EXPECT_TRUE(log.isEmpty());
    view.SelectItem(nullptr);
    EXPECT_EQ(view.ItemIndex(), -1);
    // Without FocusClick selecting the row clicks, and so does SelectFirst's own click.
    view.SelectFirst(true);
    EXPECT_EQ(view.ItemIndex(), 0);
    EXPECT_EQ(log,
              (QStringList{QStringLiteral("click:0"),
                           QStringLiteral("clickitem:r0"),
                           QStringLiteral("click:0"),
                           QStringLiteral("clickitem:r0")}));
}

TEST_F(ListViewCoreTest, ClearItemsWithOnClearKeepsTheRowsButNotTheSelection)
{
    addRows(3);
    view.SetItemIndex(2);
    int cleared = 0;
    view.OnClear = [&cleared](ListViewCore *) { ++cleared; };
    // With OnClear set, the handler takes over: the rows stay, but selection, focus and bottom
    // index reset to -1 and the top index to 0.
    view.ClearItems();
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(view.ItemCount(), 3);
    EXPECT_EQ(view.ItemIndex(), -1);
    EXPECT_EQ(view.FocusedIndex(), -1);
    EXPECT_EQ(view.BottomIndex(), -1);
    EXPECT_EQ(view.TopIndex(), 0);

    view.OnClear = nullptr;
    QStringList deleted;
    view.OnItemDelete = [&deleted](ListViewCore *, tmylistitem *li) { deleted << li->GetCaption(); };
    // Without OnClear every row is deleted, last first, so OnItemDelete sees r2, r1, r0.
    view.ClearItems();
    EXPECT_EQ(deleted,
              (QStringList{QStringLiteral("r2"), QStringLiteral("r1"), QStringLiteral("r0")}));
    EXPECT_EQ(view.ItemCount(), 0);
}

TEST_F(ListViewCoreTest, FindItemMatchesByModeAndColumn)
{
    test::HostedView h;
    test::addColumns(h.view, 3);
    // Cells are split at '|': row 0 holds xyz and abc, row 1 abc and Zabx, row 2 ABX and q.
    h.view.AddItem(QStringLiteral("xyz|abc|"));
    h.view.AddItem(QStringLiteral("abc|Zabx|"));
    h.view.AddItem(QStringLiteral("ABX|q|"));
    struct Case
    {
        QString text;
        int column;
        int start;
        bool forward;
        int mode;
        int expected;
    };
    // Mode 0 needs the whole cell: 'ab' finds nothing, while 'abc' finds row 1. Modes 1 and 2
    // ignore case, and mode 2 finds the text anywhere in the cell, such as 'b' in abc or 'BX' in
    // Zabx. The start row itself is searched, so 'AB' from row 2 gives 2, and a backward search
    // ends on the last match. Column 5, column -1, an empty text and mode 7 each find nothing,
    // while column -2 finds 'q' in row 2's second cell.
    const Case cases[] = {
            {QStringLiteral("AB"), 0, -1, true, 1, 1},
            {QStringLiteral("ab"), 0, -1, true, 0, -1},
            {QStringLiteral("abc"), 0, -1, true, 0, 1},
            {QStringLiteral("AB"), 0, -1, false, 1, 2},
            {QStringLiteral("AB"), 0, 2, true, 1, 2},
            {QStringLiteral("b"), 1, -1, true, 2, 0},
            {QStringLiteral("BX"), 1, 1, true, 2, 1},
            {QStringLiteral("q"), -2, -1, true, 0, 2},
            {QStringLiteral("AB"), 5, -1, true, 1, -1},
            {QStringLiteral("AB"), -1, -1, true, 1, -1},
            {QString(), 0, -1, true, 1, -1},
            {QStringLiteral("AB"), 0, -1, true, 7, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " column " + std::to_string(c.column));
        tmylistitem *found = h.view.FindItem(c.text,
                                             c.column,
                                             h.view.Items().GetItem(c.start),
                                             c.forward,
                                             c.mode);
        EXPECT_EQ(found ? found->Index() : -1, c.expected);
    }
}

TEST_F(ListViewCoreTest, SelectByKeyFindsRowsByEitherKey)
{
    addRows(3);
    // Key and Key2 are searched separately: FindItemByKey(false) looks at Key and true looks at
    // Key2. The key 8 matches neither.
    view.Items().GetItem(1)->Key = 7;
    view.Items().GetItem(2)->Key2 = 7;
    EXPECT_EQ(view.FindItemByKey(false, 7), view.Items().GetItem(1));
    EXPECT_EQ(view.FindItemByKey(true, 7), view.Items().GetItem(2));
    EXPECT_EQ(view.FindItemByKey(false, 8), nullptr);

    QStringList log;
    view.FocusClick = false;
    recordClicks(log);
    EXPECT_EQ(view.SelectByKey(true, true, 7), view.Items().GetItem(2));
    EXPECT_EQ(view.ItemIndex(), 2);
    // Selecting fires the click handling once, the key's click adds OnClickItem only.
    EXPECT_EQ(log,
              (QStringList{QStringLiteral("click:2"),
                           QStringLiteral("clickitem:r2"),
                           QStringLiteral("clickitem:r2")}));
    log.clear();
    // With no row for 99 the call returns null, yet row 0 ends up selected, with OnClickItem
    // logged before OnClick.
    EXPECT_EQ(view.SelectByKey(true, false, 99), nullptr);
    EXPECT_EQ(view.ItemIndex(), 0);
    EXPECT_EQ(log, (QStringList{QStringLiteral("clickitem:r0"), QStringLiteral("click:0")}));
}

TEST_F(ListViewCoreTest, SortColumnIsFoundByItsIdText)
{
    test::addColumns(view, 2);
    // The ID is set with blanks and mixed case, yet the lookup of SUMME still finds column 2 and
    // stores the ID lowercased and trimmed.
    view.Columns().GetColumn(2)->SetIDtext(QStringLiteral(" Summe "));
    int changes = 0;
    view.OnSortSpalteChange = [&changes](ListViewCore *) { ++changes; };
    view.SetSortSpalteID(QStringLiteral("SUMME"));
    EXPECT_EQ(view.SortSpalte(), 2);
    EXPECT_EQ(view.SortSpalteID(), QStringLiteral("summe"));
    // An unknown ID leaves the sort column as it was.
    view.SetSortSpalteID(QStringLiteral("fehlt"));
    EXPECT_EQ(view.SortSpalte(), 2);
    // Setting the column that is already chosen fires nothing, so the single counted change came
    // from the ID lookup.
    view.SetSortSpalte(2);
    EXPECT_EQ(changes, 1);
    view.SetSortSpalte(-1);
    EXPECT_EQ(view.SortSpalteID(), QString());

    int ups = 0;
    view.OnSortUpChange = [&ups](ListViewCore *) { ++ups; };
    // Only the change to false counts, because SortUp is already true at the first call.
    view.SetSortUp(true);
    view.SetSortUp(false);
    EXPECT_EQ(ups, 1);
}

TEST_F(ListViewCoreTest, SelectedColumnNeedsASelectedRowAndMayBeRefused)
{
    test::addColumns(view, 2);
    view.SetColselected(1);
    EXPECT_EQ(view.Colselected(), 0) << "no row yet";
    addRows(1);
    // The handler refuses column 2, and column 3 lies past the three columns; both leave the
    // selection at 0, while 1 and -1 are taken.
    view.OnZelleCanSelect = [](ListViewCore *, tmylistitem *, int Spalte, bool &ok) {
        ok = Spalte != 2;
    };
    view.SetColselected(2);
    EXPECT_EQ(view.Colselected(), 0);
    view.SetColselected(3);
    EXPECT_EQ(view.Colselected(), 0);
    view.SetColselected(1);
    EXPECT_EQ(view.Colselected(), 1);
    view.SetColselected(-1);
    EXPECT_EQ(view.Colselected(), -1);
}

TEST_F(ListViewCoreTest, ChecksAndExpansionReachOnlyTheRowsThatTakeThem)
{
    buildFloors(2);
    // Every row except row 1 gets a box, and row 2 is disabled, so CheckAll ticks only rows 0, 3,
    // 4 and 5.
    for (int i = 0; i < view.ItemCount(); ++i) {
        view.Items().GetItem(i)->Checkbox = i != 1;
    }
    view.Items().GetItem(2)->Enabled = false;
    view.CheckAll(true);
    QString ticks;
    for (int i = 0; i < view.ItemCount(); ++i) {
        ticks += view.Items().GetItem(i)->Checked() ? u'x' : u'-';
    }
    EXPECT_EQ(ticks, QStringLiteral("x--xxx"));
    view.Items().GetItem(3)->SetChecked(false);
    // With row 3 unticked, inverting flips rows 0, 3, 4 and 5 to -, x, -, -. Row 1 has no box, and
    // the disabled row 2 stays unticked.
    view.InvertChecks();
    ticks.clear();
    for (int i = 0; i < view.ItemCount(); ++i) {
        ticks += view.Items().GetItem(i)->Checked() ? u'x' : u'-';
    }
    EXPECT_EQ(ticks, QStringLiteral("---x--"));

    // Row 0 may not collapse, so CollapseAll keeps floor A open while it closes B. In a flat view
    // ExpandAll opens nothing.
    view.Items().GetItem(0)->CanCollapse = false;
    view.ExpandAll();
    EXPECT_TRUE(view.Items().GetItem(3)->Expanded());
    view.CollapseAll();
    EXPECT_TRUE(view.Items().GetItem(0)->Expanded());
    EXPECT_FALSE(view.Items().GetItem(3)->Expanded());

    view.SetTyp(myListNormal);
    view.ExpandAll();
    EXPECT_FALSE(view.Items().GetItem(3)->Expanded());
}

TEST_F(ListViewCoreTest, LineAndHeaderHeightsFollowFontAndImages)
{
    // The numbers fit a line height equal to the larger of font height plus 3 and image height
    // plus 1. At size 8, 11 + 3 = 14 loses to 16 + 1 = 17; at size 12, 16 + 3 = 19 wins; 24-pixel
    // images give 25. The header is one pixel taller than the line, and a header-top text adds 20.
    view.SetFontSize(8);
    EXPECT_EQ(view.Font().Height, -11);
    EXPECT_EQ(view.LineHeight(), 17) << "the style's 16-pixel images";
    EXPECT_EQ(view.HeaderHeight(), 18);
    view.SetHeaderTop(QStringLiteral("oben"));
    EXPECT_EQ(view.HeaderHeight(), 38);
    view.SetHeaderTop(QString());

    view.SetFontSize(12);
    EXPECT_EQ(view.FontSize(), 12);
    EXPECT_EQ(view.LineHeight(), 19);
    EXPECT_EQ(view.HeaderHeight(), 20);
    EXPECT_EQ(view.HeaderFont().Height, -16) << "the header font follows";

    TImageList big{24, 24, {}};
    view.SetSmallimages(&big);
    view.SetFontSize(12);
    EXPECT_EQ(view.LineHeight(), 25);
}

TEST_F(ListViewCoreTest, LayoutSumsTheLinesOfTheShownRows)
{
    view.Columns().GetColumn(0)->SetWordWrap(true);
    addRows(4);
    EXPECT_EQ(view.ContentHeight(), 4 * 17);
    EXPECT_FALSE(view.VariableHeight());
    EXPECT_EQ(view.Items().GetItem(3)->LineTop(), 3);

    view.Items().GetItem(1)->SetCaption(QStringLiteral("zwei\r\nZeilen"));
    EXPECT_EQ(view.ContentHeight(), 5 * 17);
    EXPECT_TRUE(view.VariableHeight());
    EXPECT_EQ(view.Items().GetItem(1)->Zeilen(), 2);
    EXPECT_EQ(view.Items().GetItem(3)->LineTop(), 4);

    view.Items().GetItem(2)->SetVisible(false);
    EXPECT_EQ(view.ContentHeight(), 4 * 17);
    EXPECT_EQ(view.Items().GetItem(3)->LineTop(), 3);

    // A hidden column wraps nothing.
    view.Items().GetItem(2)->SetVisible(true);
    view.Columns().GetColumn(0)->SetVisible(false);
    EXPECT_EQ(view.ContentHeight(), 4 * 17);
}

TEST_F(ListViewCoreTest, ClosedSubtreesLeaveGapsInTheLinePositions)
{
    buildFloors(3);
    view.Items().GetItem(0)->SetExpanded(false);
    EXPECT_EQ(view.ContentHeight(), 2 * 17);
    EXPECT_TRUE(view.VariableHeight());
    EXPECT_EQ(view.Items().GetItem(4)->LineTop(), 1);
    view.ExpandAll();
    EXPECT_EQ(view.ContentHeight(), 8 * 17);
    EXPECT_FALSE(view.VariableHeight());
}

TEST_F(ListViewCoreTest, LargeFlatListsTakeOneLinePerRow)
{
    view.Columns().GetColumn(0)->SetWordWrap(true);
    // With 1000 rows, the test expects a two-line caption to add no line, so the height stays
    // uniform.
    addRows(1000);
    view.Items().GetItem(5)->SetCaption(QStringLiteral("a\r\nb"));
    EXPECT_EQ(view.ContentHeight(), 1000 * 17);
    EXPECT_FALSE(view.VariableHeight());
}

TEST_F(ListViewCoreTest, PositionsAndHitsCountFromTheTopRowBelowTheHeader)
{
    addRows(20);
    // Row 3 sits below the 18-pixel header, a 1-pixel gap and three 17-pixel rows: y = 18 + 1 + 51
    // = 70.
    EXPECT_EQ(view.Items().GetItem(3)->GetPosition(), QPoint(0, 18 + 1 + 3 * 17));
    struct Case
    {
        int x;
        int y;
        int expected;
    };
    // Row 0 spans y 19 to 35, and row 1 starts at 36. For y 149, (149 − 19) / 17 = 7.6 gives row
    // 7. The misses at x 200, y 150 and x -5 mark the view's edges.
    for (const Case &c : {Case{5, 18, -1},
                          Case{5, 19, 0},
                          Case{5, 35, 0},
                          Case{5, 36, 1},
                          Case{199, 149, 7},
                          Case{200, 40, -1},
                          Case{5, 150, -1},
                          Case{-5, 40, -1}}) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        const tmylistitem *hit = view.ItemAtPos(c.x, c.y);
        EXPECT_EQ(hit ? hit->Index() : -1, c.expected);
    }
    // With row 2 on top, row 3 is one row down and y 19 hits row 2. Without the header, y 1
    // already hits row 2.
    view.SetTopIndex(2);
    EXPECT_EQ(view.Items().GetItem(3)->GetPosition(), QPoint(0, 18 + 1 + 17));
    EXPECT_EQ(view.ItemAtPos(5, 19)->Index(), 2);
    view.SetHeaderVisible(false);
    EXPECT_EQ(view.ItemAtPos(5, 1)->Index(), 2);

    // An x of -1 makes ItemAtPos return the mouse item instead of hitting a point.
    view.SetMouseItem(view.Items().GetItem(9));
    EXPECT_EQ(view.ItemAtPos(-1, 500), view.Items().GetItem(9));
}

TEST_F(ListViewCoreTest, SelectedRowIsScrolledToTheMiddleOrTheEnd)
{
    addRows(100);
    // Row 50 lies off screen, so it is centred. Seven rows fit, giving top 47 and bottom 53, and
    // the host's scroll bar goes to 47 × 17 pixels.
    view.SetItemIndex(50);
    EXPECT_FALSE(view.AllVisible());
    EXPECT_EQ(view.TopIndex(), 47);
    EXPECT_EQ(host.vScrollPosition, 47 * 17);
    EXPECT_EQ(view.BottomIndex(), 53);

    // Inside the shown rows nothing scrolls.
    view.SetItemIndex(52);
    EXPECT_EQ(view.TopIndex(), 47);

    // Near the end the top stops where the last row fills the bottom: 99 − 6 = 93.
    view.SetItemIndex(99);
    EXPECT_EQ(view.TopIndex(), 93);
    EXPECT_EQ(host.vScrollPosition, 93 * 17);

    // Centring row 1 would put the top above row 0, so the top clamps to 0.
    view.SetItemIndex(1);
    EXPECT_EQ(view.TopIndex(), 0);
}

TEST_F(ListViewCoreTest, ScrollingToTheEndStopsAtTheLastShownRow)
{
    // Rows are A = 0, A1–A20 = 1–20 and B = 21, with B closed. The last shown row is B, so
    // selecting A20 scrolls to 21 − 6 = 15, which is a room of floor A, and B must stay closed.
    buildFloors(20);
    view.SetItemIndex(20);
    tmylistitem *top = view.Items().GetItem(view.TopIndex());
    EXPECT_EQ(view.TopIndex(), 15);
    EXPECT_EQ(top->Parent(), view.FirstItem());
    EXPECT_FALSE(view.Items().GetItem(21)->Expanded());
}

TEST_F(ListViewCoreTest, ShortListsShowFromTheTop)
{
    addRows(5);
    // All five rows fit, so the top resets to 0 whatever was set before.
    view.SetTopIndex(3);
    view.SetItemIndex(4);
    EXPECT_TRUE(view.AllVisible());
    EXPECT_EQ(view.TopIndex(), 0);
    EXPECT_EQ(view.BottomIndex(), 4);
}

TEST_F(ListViewCoreTest, CellWidthsMeasureTextAndRoomInTheFirstColumn)
{
    test::addColumns(view, 1);
    view.Columns().GetColumn(1)->SetWordWrap(true);
    tmylistitem *row = view.AddItem(QStringLiteral("abc|ab\r\nabcd"));
    // The fake measures 7 pixels per character plus 2, so abc gives 23. The wrapped cell counts
    // its longest line, abcd, for 30. Column 2 lies past the last column and gives 0.
    EXPECT_EQ(row->GetCellWidth(0), 3 * 7 + 2);
    EXPECT_EQ(row->GetCellWidth(1), 4 * 7 + 2);
    EXPECT_EQ(row->GetCellWidth(2), 0);

    row->SetFett(true);
    // Measuring a bold row sets the bold style on the host's recording canvas.
    row->GetCellWidth(0);
    EXPECT_TRUE(host.recording.GetFontStyle().testFlag(fsBold));

    // Checkbox and tree type together add 20 + 30 pixels, to the first column only. An image adds
    // its 16 pixels. A 200-character caption would need 1402 pixels and is capped at 1000.
    view.SetCheckbox(true);
    view.SetTyp(myListTree);
    EXPECT_EQ(row->GetCellWidth(0), 21 + 20 + 30 + 2);
    EXPECT_EQ(row->GetCellWidth(1), 4 * 7 + 2);
    row->SetImage(bi_ok);
    EXPECT_EQ(row->GetCellWidth(0), 21 + 20 + 30 + 16 + 2);

    row->SetCaption(QString(200, u'w'));
    EXPECT_EQ(row->GetCellWidth(0), 1000);
}

TEST_F(ListViewCoreTest, AssignCopiesSettingsRowsColumnsAndImageList)
{
    test::HostedView source;
    test::addColumns(source.view, 2);
    source.view.Columns().GetColumn(1)->SetCaption(QStringLiteral("Wert"));
    source.view.SetTyp(myListTree);
    source.view.SetSortUp(false);
    tmylistitem *a = source.view.AddItem(QStringLiteral("a|1"));
    source.view.AddChildItem(a, QStringLiteral("b|2"));
    TImageList images{20, 20, {}};
    source.view.SetSmallimages(&images);

    // Assign brings over the type, sort order, columns, the row tree and a copy of the image list
    // owned by the view.
    view.Assign(source.view);
    EXPECT_EQ(view.Typ(), myListTree);
    EXPECT_FALSE(view.SortUp());
    EXPECT_EQ(view.Columns().Count(), 2);
    EXPECT_EQ(view.Columns().GetColumn(1)->Caption(), QStringLiteral("Wert"));
    EXPECT_EQ(test::treeLines(view), (QStringList{QStringLiteral("a"), QStringLiteral("  b")}));
    ASSERT_NE(view.Smallimages(), nullptr);
    EXPECT_NE(view.Smallimages(), &images) << "a copy of its own";
    EXPECT_EQ(view.Smallimages()->Height, 20);

    // A source without images frees the copy; a shared list is only let go.
    test::HostedView bare;
    view.Assign(bare.view);
    EXPECT_EQ(view.Smallimages(), nullptr);
    view.SetSmallimages(&currentStil().Bilder16);
    view.Assign(bare.view);
    EXPECT_EQ(view.Smallimages(), nullptr);
    EXPECT_EQ(currentStil().Bilder16.Height, 16);
}

} // namespace
} // namespace frigano
