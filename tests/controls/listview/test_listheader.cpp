/*
 * Tests mouse handling on the list view's header. A press and a release at one x sort by that
 * column, and a second click reverses the order. Dragging a border resizes a column, down to its
 * minimum, and fires `OnHeaderResize`. With `HeaderMenu` set, a column dragged very narrow hides,
 * and a right press opens a menu of best-width commands and column toggles. The fixture's
 * `PreparePaint` call fixes the border positions that every x in the tests relies on.
 */
#include "controls/listview/mycolumns.h"

#include "controls/listview/listviewcore.h"
#include "controls/listview/mylistitem.h"

#include "fakelisthost.h"
#include "support/fakes.h"

#include "draw/stil.h"

#include <gtest/gtest.h>

namespace frigano {
namespace {

// Three columns 50, 60 and the variable one in an inner width of 198: borders at x 50 and
// 110; the header is y 1 to 18.
class ListHeaderTest : public test::ListViewFixture
{
protected:
    void SetUp() override
    {
        ListViewFixture::SetUp();
        test::addColumns(view, 3);
        columns.GetColumn(0)->Width = 50;
        columns.GetColumn(1)->Width = 60;
        for (int i = 0; i < 3; ++i) {
            columns.GetColumn(i)->Sort = styText;
        }
        view.SpalteVariabel = 2;
        // Column 1 holds 2, 3 and 1 in row order, so sorting by it ascending yields "1,2,3" and
        // descending yields "3,2,1".
        for (const char *text : {"b|2|x", "a|3|y", "c|1|z"}) {
            view.AddItem(QString::fromLatin1(text));
        }
        view.PreparePaint();
    }
    // Moves to x before pressing, as in real use. y 5 lies inside the header, and a release at a
    // different x is allowed.
    void headerClick(int X, int ReleaseX)
    {
        view.MouseMove(TShiftState(), X, 5);
        view.MouseDown(Qt::LeftButton, ssLeft, X, 5);
        view.MouseUp(Qt::LeftButton, TShiftState(), ReleaseX, 5);
    }
    // Moves to the border at X, presses, drags to ToX and releases.
    void dragBorder(int X, int ToX)
    {
        view.MouseMove(TShiftState(), X, 5);
        view.MouseDown(Qt::LeftButton, ssLeft, X, 5);
        view.MouseMove(ssLeft, ToX, 5);
        view.MouseUp(Qt::LeftButton, TShiftState(), ToX, 5);
    }
    // Returns the cells of the given column in the current row order, joined by commas.
    QString firstColumn(int Column) const
    {
        QStringList cells;
        for (int i = 0; i < view.ItemCount(); ++i) {
            cells << view.Items().GetItem(i)->GetCellText(Column);
        }
        return cells.join(u',');
    }
    // Returns the index of the first menu entry of that kind and column, or -1 if there is none.
    // Column -1 matches entries that belong to no column.
    int menuEntry(HeaderMenuEntry::Kind Kind, int Column = -1) const
    {
        const QList<HeaderMenuEntry> &menu = columns.HeaderMenu();
        for (int i = 0; i < menu.size(); ++i) {
            if (menu[i].kind == Kind && menu[i].Column == Column) {
                return i;
            }
        }
        return -1;
    }

    TmyColumns &columns = view.Columns();
};

TEST_F(ListHeaderTest, PressAndReleaseAtOneXSorts)
{
    ASSERT_EQ(view.SortSpalte(), 0);
    // x 80 lies between the borders at 50 and 110, so column 1 is clicked.
    headerClick(80, 80);
    EXPECT_EQ(view.SortSpalte(), 1);
    EXPECT_TRUE(view.SortUp());
    EXPECT_EQ(firstColumn(1), QStringLiteral("1,2,3"));
    headerClick(80, 80);
    EXPECT_FALSE(view.SortUp());
    EXPECT_EQ(firstColumn(1), QStringLiteral("3,2,1"));
    // Releasing at 82 instead of 80 does not sort, but the press is still cleared.
    headerClick(80, 82);
    EXPECT_FALSE(view.SortUp());
    EXPECT_EQ(firstColumn(1), QStringLiteral("3,2,1"));
    EXPECT_EQ(columns.PressedColumn(), -1);

    // A column that does not sort does nothing; a release below the header clears the press.
    columns.GetColumn(2)->Sort = styNone;
    // x 150 falls in column 2, which no longer sorts.
    headerClick(150, 150);
    EXPECT_EQ(view.SortSpalte(), 1);
    view.MouseDown(Qt::LeftButton, ssLeft, 20, 5);
    EXPECT_EQ(columns.PressedColumn(), 0);
    // y 60 is below the header, so the release only drops the press.
    view.MouseUp(Qt::LeftButton, TShiftState(), 20, 60);
    EXPECT_EQ(columns.PressedColumn(), -1);
    EXPECT_EQ(view.SortSpalte(), 1);
}

TEST_F(ListHeaderTest, BorderDraggedPastTheMinimumWidth)
{
    int resized = 0;
    view.OnHeaderResize = [&resized, this](TmyColumns *sender) {
        EXPECT_EQ(sender, &columns);
        ++resized;
    };
    columns.GetColumn(0)->MinWidth = 30;
    // x 52 is close enough to the border at 50 to pick column 0 for resizing.
    view.MouseMove(TShiftState(), 52, 5);
    EXPECT_EQ(host.cursor, ListCursor::HorizontalSplit);
    EXPECT_EQ(columns.ResizeColumn(), 0);
    // Dragging to x 5 would leave 5 pixels, so the width is held at `MinWidth` 30. The variable
    // column takes up the rest: 30 + 60 + 108 = 198.
    dragBorder(52, 5);
    EXPECT_EQ(columns.GetColumn(0)->Width, 30);
    EXPECT_EQ(resized, 1);
    EXPECT_EQ(view.ColumnsWidth(), 198);
    EXPECT_EQ(host.cursor, ListCursor::Default);

    // A press and release on a border without a move fires nothing.
    view.MouseMove(TShiftState(), 30, 5);
    view.MouseDown(Qt::LeftButton, ssLeft, 30, 5);
    view.MouseUp(Qt::LeftButton, TShiftState(), 30, 5);
    EXPECT_EQ(resized, 1);
    EXPECT_EQ(columns.GetColumn(0)->Width, 30);

    // The last column's right border is never taken.
    view.MouseMove(TShiftState(), 197, 5);
    EXPECT_EQ(columns.ResizeColumn(), -1);
    EXPECT_EQ(host.cursor, ListCursor::Default);
}

TEST_F(ListHeaderTest, WithHeaderMenuAColumnDraggedNarrowHides)
{
    view.HeaderMenu = true;
    // A left press on the menu image at the header's right end opens the menu.
    view.MouseDown(Qt::LeftButton, ssLeft, 190, 5);
    ASSERT_EQ(host.headerMenus.size(), 1);
    EXPECT_EQ(columns.PressedColumn(), -1);
    host.headerMenus.clear();
    view.MouseUp(Qt::LeftButton, TShiftState(), 190, 5);

    // Moves column 1's right border from 110 to 58, leaving it 8 pixels wide.
    dragBorder(110, 58);
    EXPECT_FALSE(columns.GetColumn(1)->Visible());

    // A right press over column 0 opens the menu. The hidden column's entry is unchecked but
    // enabled, and the pressed column's entry is the default.
    view.MouseDown(Qt::RightButton, ssRight, 20, 5);
    ASSERT_EQ(host.headerMenus.size(), 1);
    const int entry = menuEntry(HeaderMenuEntry::Kind::Column, 1);
    ASSERT_GE(entry, 0);
    EXPECT_FALSE(columns.HeaderMenu()[entry].Checked);
    EXPECT_TRUE(columns.HeaderMenu()[entry].Enabled);
    EXPECT_TRUE(columns.HeaderMenu()[menuEntry(HeaderMenuEntry::Kind::Column, 0)].Default);
    int changes = 0;
    view.OnHeaderChangeMenu = [&changes](ListViewCore *) { ++changes; };
    // Showing the column again fires `OnHeaderChangeMenu` once and empties the menu list.
    columns.HeaderMenuClick(entry);
    EXPECT_TRUE(columns.GetColumn(1)->Visible());
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(columns.HeaderMenu().isEmpty());

    // Without the header menu a narrow column stays.
    view.HeaderMenu = false;
    dragBorder(110, 58);
    EXPECT_TRUE(columns.GetColumn(1)->Visible());
}

TEST_F(ListHeaderTest, HeaderMenuEntriesAndBestWidth)
{
    // One pixel a character: cell texts of 118 pixels, a caption of 130.
    test::RecordingCanvas narrow(1);
    host.measure = &narrow;
    view.HeaderMenu = true;
    // Row 1's cell in column 1 becomes 118 pixels wide, under the 130-pixel caption.
    view.Items().GetItem(1)->SetText(QStringLiteral("a|") + QString(118, u'w')
                                     + QStringLiteral("|y"));
    columns.GetColumn(1)->SetCaption(QString(130, u'C'));
    // On the variable column the width commands are off.
    view.MouseDown(Qt::RightButton, ssRight, 150, 5);
    EXPECT_EQ(columns.MenuColumn(), 2);
    EXPECT_FALSE(columns.HeaderMenu()[1].Enabled);
    host.headerMenus.clear();
    view.MouseDown(Qt::RightButton, ssRight, 80, 5);
    ASSERT_EQ(host.headerMenus.size(), 1);
    const QList<HeaderMenuEntry> &menu = columns.HeaderMenu();
    ASSERT_EQ(menu.size(), 7);
    EXPECT_EQ(menu[0].Caption, QStringLiteral("Spaltenbreite"));
    EXPECT_EQ(menu[0].Image, bi_width);
    EXPECT_EQ(menu[1].Caption, QStringLiteral("optimale Breite bestimmen"));
    EXPECT_EQ(menu[2].Caption, QStringLiteral("optimale Breite bestimmen (inklusive Überschrift)"));
    EXPECT_EQ(menu[3].Caption, QStringLiteral("sichtbare Spalten"));
    EXPECT_TRUE(menu[1].Enabled);
    EXPECT_EQ(columns.MenuColumn(), 1);

    // The cell-only best width is 125, 7 over the widest cell of 118. Including the caption gives
    // 149, 19 over its 130.
    columns.HeaderMenuClick(1);
    EXPECT_EQ(columns.GetColumn(1)->Width, 125);
    view.MouseDown(Qt::RightButton, ssRight, 80, 5);
    columns.HeaderMenuClick(2);
    EXPECT_EQ(columns.GetColumn(1)->Width, 149);
}

TEST_F(ListHeaderTest, HeaderClicksAreIgnoredWhenRowsDoNotSort)
{
    // With rows that do not sort, a header click neither sorts nor leaves a column pressed.
    view.SetItemsSortierbar(false);
    headerClick(80, 80);
    EXPECT_EQ(view.SortSpalte(), 0);
    EXPECT_EQ(columns.PressedColumn(), -1);
}

} // namespace
} // namespace frigano
