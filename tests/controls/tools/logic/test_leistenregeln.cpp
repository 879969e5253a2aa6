/*
 * Tests the toolbar and status-bar layout rules. WerkzeugleisteLayout places parts in reading
 * order and breaks rows only after a separator. It reports positions, visibility, row count and
 * height. LeistenRillen, LeistenReihenfolge and the Status functions give grooves, reading order,
 * panel widths, rectangles, separators and text positions. The helpers build buttons and 10-pixel
 * separators.
 */
#include "controls/tools/logic/leistenregeln.h"

#include <gtest/gtest.h>

namespace frigano {
namespace {

// The braces set position, width, visibility and the flag that marks a separator, as trenner
// shows.
LeistenTeil knopf(int w, bool visible = true)
{
    return {QPoint(0, 0), w, visible, false};
}

LeistenTeil trenner()
{
    return {QPoint(0, 0), 10, true, true};
}

// Teile in the order given: each a little right of the one before, so reading order is it.
QList<LeistenTeil> inOrder(QList<LeistenTeil> teile)
{
    for (int i = 0; i < teile.size(); ++i) {
        teile[i].Pos = QPoint(i, 1);
    }
    return teile;
}

TEST(LeistenRegeln, RowsWrapAfterTheSeparatorOfTheRow)
{
    const LeistenLayout l = WerkzeugleisteLayout(inOrder({knopf(100),
                                                          knopf(100),
                                                          trenner(),
                                                          knopf(100),
                                                          knopf(100)}),
                                                 300,
                                                 22,
                                                 true,
                                                 true);
    // The first row holds 100 + 100 + 10 = 210; another 100 would pass 300, so the row breaks
    // after its separator. Rows are 24 apart from y = 1, and the height is 2 * 24 + 1 = 49.
    EXPECT_EQ(l.Pos,
              QList<QPoint>({QPoint(0, 1),
                             QPoint(100, 1),
                             QPoint(200, 1),
                             QPoint(0, 25),
                             QPoint(100, 25)}));
    EXPECT_EQ(l.Rows, 2);
    EXPECT_EQ(l.Height, 49);
    // With the flag true there is one groove, at 23. With the flag false, three rows give grooves
    // at 22 and 46.
    EXPECT_EQ(LeistenRillen(l.Rows, 22, true), QList<int>({23}));
    EXPECT_EQ(LeistenRillen(3, 22, false), QList<int>({22, 46}));
}

TEST(LeistenRegeln, WithoutSeparatorARowRunsOnAndHiddenChildrenTakeOnePixel)
{
    const LeistenLayout l = WerkzeugleisteLayout(
            inOrder({knopf(100), knopf(100, false), knopf(100), knopf(100)}), 250, 22, true, false);
    // Without a separator the row does not break, although 301 > 250. The hidden button takes 1
    // pixel and is reported not visible. With the last flag false, rows start at y = 0.
    EXPECT_EQ(l.Pos, QList<QPoint>({QPoint(0, 0), QPoint(100, 0), QPoint(101, 0), QPoint(201, 0)}));
    EXPECT_EQ(l.Visible, QList<bool>({true, false, true, true}));
    EXPECT_EQ(l.Rows, 1);
    EXPECT_EQ(l.Height, 24);
}

TEST(LeistenRegeln, AControlWiderThanTheBarStandsAloneAndNothingLoops)
{
    const LeistenLayout l = WerkzeugleisteLayout(
            inOrder({knopf(100), trenner(), knopf(400), knopf(50), trenner(), knopf(50)}),
            300,
            22,
            true,
            true);
    // The 400-wide button fits with nothing else, so it takes a row of its own, and the next row
    // starts again at x = 0.
    EXPECT_EQ(l.Pos,
              QList<QPoint>({QPoint(0, 1),
                             QPoint(100, 1),
                             QPoint(0, 25),
                             QPoint(0, 49),
                             QPoint(50, 49),
                             QPoint(60, 49)}));
    EXPECT_EQ(l.Rows, 3);

    // A bar 0 wide: every child on its own row after the first separator.
    const LeistenLayout zero = WerkzeugleisteLayout(
            inOrder({knopf(20), trenner(), knopf(20), knopf(20)}), 0, 22, true, true);
    // A zero-width bar gives 4 rows, the last at 1 + 3 * 24 = 73.
    EXPECT_EQ(zero.Rows, 4);
    EXPECT_EQ(zero.Pos.last(), QPoint(0, 73));
}

TEST(LeistenRegeln, ReadingOrderAndOtherAlignments)
{
    QList<LeistenTeil> teile = {knopf(30), knopf(30), trenner(), knopf(30, false)};
    teile[0].Pos = QPoint(50, 30);
    teile[1].Pos = QPoint(80, 2);
    teile[2].Pos = QPoint(10, 3);
    teile[3].Pos = QPoint(10, 1);
    // Parts whose y lies within one 22-high row are read by x, and the tie at x = 10 is broken by
    // y. The part at y = 30 comes last.
    EXPECT_EQ(LeistenReihenfolge(teile, 22), QList<int>({3, 2, 1, 0}));

    // Laid out with 22 before, the rows stay when the buttons become 38 high.
    QList<LeistenTeil> zweiReihen = inOrder({knopf(100), knopf(100), knopf(100)});
    zweiReihen[2].Pos = QPoint(0, 25);
    // The last argument is the earlier row height. With 22, the part at y = 25 reads as a second
    // row and goes third. With 38, it shares the row with the part at x = 0 and goes second.
    EXPECT_EQ(WerkzeugleisteLayout(zweiReihen, 300, 38, true, true, 22).Pos.at(2), QPoint(200, 1));
    EXPECT_EQ(WerkzeugleisteLayout(zweiReihen, 300, 38, true, true).Pos.at(2), QPoint(100, 1));

    // With the fourth argument false the parts stack in reading order, 23 apart. The separator and
    // the hidden part are not visible and sit at y = -5.
    const LeistenLayout l = WerkzeugleisteLayout(teile, 300, 22, false, true);
    EXPECT_EQ(l.Pos, QList<QPoint>({QPoint(0, 23), QPoint(0, 0), QPoint(0, -5), QPoint(0, -5)}));
    EXPECT_EQ(l.Visible, QList<bool>({true, true, false, false}));
}

TEST(LeistenRegeln, StatusPanelsAndTheVariableOne)
{
    // Each fixed panel counts with 2 extra pixels and the grip with 16. The panel at the index
    // takes the rest; with -1, every panel counts as fixed.
    EXPECT_EQ(StatusVariabelBreite({100, 50, 80}, 1, 400, true), 400 - 16 - 102 - 82);
    EXPECT_EQ(StatusVariabelBreite({100, 50}, -1, 300, false), 300 - 102 - 52);
    EXPECT_EQ(StatusTextOben(19, 13), 2);

    const QList<QRect> rects = StatusPanelRects({100, 0, 50, 80}, 400, 19, 2, true);
    EXPECT_EQ(rects.at(0), QRect(QPoint(2, 2), QPoint(100, 18)));
    // A zero-width panel gets a null rectangle and no separator, and the last panel has no
    // separator after it.
    EXPECT_TRUE(rects.at(1).isNull());
    EXPECT_EQ(rects.at(2), QRect(QPoint(106, 2), QPoint(154, 18)));
    // The last takes the rest up to the grip: from x = 159, 400 - 159 - 16 = 225 wide.
    EXPECT_EQ(rects.at(3), QRect(QPoint(160, 2), QPoint(383, 18)));
    EXPECT_EQ(StatusTrenner({100, 0, 50, 80}, 400, true), QList<int>({103, 157}));

    const QRect r(10, 2, 100, 15);
    EXPECT_EQ(StatusTextX(r, 0, 40), 10);
    EXPECT_EQ(StatusTextX(r, 1, 40), 70);
    // Left, right and centred text in a 100-wide rectangle start at 10, at 10 + 100 - 40 and at 10
    // + 30. Text wider than the rectangle starts at the left.
    EXPECT_EQ(StatusTextX(r, 2, 40), 40);
    EXPECT_EQ(StatusTextX(r, 2, 140), 10);
}

} // namespace
} // namespace frigano
