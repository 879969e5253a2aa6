/*
 * Tests how the list view sets column widths to fit the 296-pixel inner width of the fake host.
 * `PreparePaint` and `FitColumns` grow or shrink the column named by `SpalteVariabel`, and take
 * away the 16-pixel scroll bar once rows overflow. With mode 1 and a negative first argument,
 * `FitColumns` instead returns a best width, and that argument's magnitude is the least width.
 * When there is no column to fill, one message is reported, once.
 */
#include "controls/listview/listviewcore.h"

#include "controls/listview/mylistitem.h"

#include "fakelisthost.h"
#include "support/fakes.h"

#include "draw/stil.h"

#include <gtest/gtest.h>

namespace frigano {
namespace {

class ListFitTest : public test::ListViewFixture
{
protected:
    void SetUp() override
    {
        ListViewFixture::SetUp();
        // An inner width of 296 and 150 - 2 pixels of height.
        host.client = QRect(0, 0, 298, 150);
    }
    // Columns 0 and 1 get fixed widths and column 2 fills the rest: 296 - 50 - 60 = 186.
    void threeColumns()
    {
        test::addColumns(view, 3);
        view.Columns().GetColumn(0)->Width = 50;
        view.Columns().GetColumn(1)->Width = 60;
        view.SpalteVariabel = 2;
    }
    int width(int Column) const { return view.Columns().GetColumn(Column)->Width; }
};

TEST_F(ListFitTest, VariableColumnTakesTheFreeWidthLessTheScrollBar)
{
    threeColumns();
    view.PreparePaint();
    ASSERT_TRUE(view.AllVisible());
    EXPECT_EQ(width(2), 186);
    EXPECT_EQ(view.ColumnsWidth(), 296);
    EXPECT_EQ(view.VarColumn(), 2);

    // More rows than fit: the scroll bar's 16 pixels go.
    for (int i = 0; i < 20; ++i) {
        view.AddItem(QStringLiteral("r%1").arg(i));
    }
    view.PreparePaint();
    ASSERT_FALSE(view.AllVisible());
    // The scroll bar takes 16 pixels, so 186 - 16 = 170, and the sum is 50 + 60 + 170 = 280.
    EXPECT_EQ(width(2), 170);
    EXPECT_EQ(view.FitColumns(-1, 0), 280);
}

TEST_F(ListFitTest, TooWideColumnsLeaveTwentyAndNarrowOnesTheirMinimum)
{
    threeColumns();
    view.Columns().GetColumn(0)->Width = 200;
    view.Columns().GetColumn(1)->Width = 150;
    view.PreparePaint();
    // 200 + 150 already exceeds 296, so the variable column is held at 20, and the sum of 370 is
    // wider than the view.
    EXPECT_EQ(width(2), 20);
    EXPECT_EQ(view.ColumnsWidth(), 370);

    view.Columns().GetColumn(0)->Width = 50;
    view.Columns().GetColumn(0)->MinWidth = 80;
    view.Columns().GetColumn(1)->Width = 60;
    view.Columns().GetColumn(2)->MinWidth = 500;
    view.FitColumns(-1, 0);
    // Column 0 is raised to its `MinWidth` of 80, so 156 pixels are left for the variable column.
    EXPECT_EQ(width(0), 80);
    // The variable column is not raised to its minimum.
    EXPECT_EQ(width(2), 296 - 80 - 60);
}

TEST_F(ListFitTest, BestWidthOfAFlatListForAWindowThatSizesItself)
{
    // Measures 10 pixels a character, so "abcdefghij" is 100 pixels wide.
    test::RecordingCanvas wide(10);
    host.measure = &wide;
    test::addColumns(view, 1);
    view.AddItem(QStringLiteral("abcdefghij"));
    view.AddItem(QStringLiteral("abc"));
    // 100 + 2 (cell) + 2 (no images) + 4, above the least width of 30.
    EXPECT_EQ(view.FitColumns(-30, 1), 108);
    EXPECT_EQ(width(0), 108);

    // The caption wins when it is wider, the least width when both are narrower.
    view.Columns().GetColumn(0)->SetCaption(QStringLiteral("Überschrift mit Text"));
    view.Columns().GetColumn(0)->Sort = styText;
    // The 20-character caption measures 200 pixels, wider than the widest row's 100.
    EXPECT_EQ(view.FitColumns(-30, 1), 200 + 2 + 12 + 4);
    view.Columns().GetColumn(0)->SetCaption(QStringLiteral("x"));
    view.Items().GetItem(0)->SetCaption(QStringLiteral("a"));
    // Row texts are now "a" and "abc" and the caption is "x", all far under 60, so the least width
    // is returned.
    EXPECT_EQ(view.FitColumns(-60, 1), 60);
}

TEST_F(ListFitTest, NoColumnToFillIsReportedOnce)
{
    // The owner's name prefixes the reported message, as the expected text below shows.
    host.owner = QStringLiteral("Hauptform.Form1");
    test::addColumns(view, 2);
    view.AddItem(QStringLiteral("a|b"));
    view.SpalteVariabel = -1;
    const int before = width(0) + width(1);
    // Neither column sorts as text, so mode 1 finds no column to fill, and the widths stay as they
    // were.
    const int sum = view.FitColumns(-30, 1);
    EXPECT_EQ(sum, view.ColumnsWidth());
    EXPECT_EQ(sum, before);
    // These further calls add no second message.
    view.FitColumns(-1, 0);
    view.FitColumns(-20, 0);
    EXPECT_EQ(ui.texts(),
              QStringList{QStringLiteral("Hauptform.Form1.viewv: Keine Spalte festgelegt")});
    EXPECT_EQ(view.SpalteVartyp, svKeine);
    EXPECT_EQ(width(0) + width(1), before);

    // With a text column, mode 1 chooses it.
    test::HostedView other;
    test::addColumns(other.view, 2);
    other.view.Columns().GetColumn(1)->Sort = styText;
    other.view.AddItem(QStringLiteral("a|b"));
    other.view.SpalteVariabel = -1;
    other.view.FitColumns(-30, 1);
    EXPECT_EQ(other.view.SpalteVariabel, 1);
    // The second view's choice reports nothing, so the single earlier message is all there is.
    EXPECT_EQ(ui.texts().size(), 1);
}

TEST_F(ListFitTest, TreeAndCheckBoxesWidenTheFirstColumn)
{
    test::addColumns(view, 1);
    view.SetTyp(myListTree);
    view.SetCheckbox(true);
    tmylistitem *floor = view.AddItem(QStringLiteral("abcd"));
    view.AddChildItem(floor, QStringLiteral("ab"));
    // Cell: 28 + 20 (check box) + 30 (tree) + 2; then + 2 + 20 (tree) + 20 (check box), + 4.
    EXPECT_EQ(view.FitColumns(-30, 1), 80 + 42 + 4);
}

} // namespace
} // namespace frigano
