/*
 * Tests how children are aligned in a container. AlignRects takes the client rect and each child's
 * kind, rect and visibility, and returns the new rects in input order. A PlainPanel with aligned
 * children reapplies the rule when it or a child changes size or visibility.
 */
#include "controls/core/align.h"
#include "controls/core/plainpanel.h"

#include "support/qtprinters.h"

#include <gtest/gtest.h>

#include <ostream>

// gtest finds PrintTo by argument-dependent lookup, so it must live in QRect's namespace for
// failed rect comparisons to print as (x,y,w,h).
QT_BEGIN_NAMESPACE
inline void PrintTo(const QRect &r, std::ostream *os)
{
    *os << '(' << r.x() << ',' << r.y() << ',' << r.width() << ',' << r.height() << ')';
}
QT_END_NAMESPACE

namespace frigano {
namespace {

TEST(Align, KindsFillTheClientInTurn)
{
    // Top takes its strip first, then bottom, then left from what remains. The client child gets
    // the rest whatever its own rect, and alNone keeps its rect: 300 - 30 - 38 = 232 high.
    const QList<QRect> r = AlignRects(QRect(0, 0, 400, 300),
                                      {{alClient, QRect(5, 5, 10, 10)},
                                       {alLeft, QRect(0, 0, 100, 10)},
                                       {alBottom, QRect(0, 0, 10, 38)},
                                       {alTop, QRect(0, 0, 10, 30)},
                                       {alNone, QRect(7, 8, 9, 10)}});
    EXPECT_EQ(r[3], QRect(0, 0, 400, 30));
    EXPECT_EQ(r[2], QRect(0, 262, 400, 38));
    EXPECT_EQ(r[1], QRect(0, 30, 100, 232));
    EXPECT_EQ(r[0], QRect(100, 30, 300, 232));
    EXPECT_EQ(r[4], QRect(7, 8, 9, 10));
}

TEST(Align, OrderWithinAKindByPositionThenCreation)
{
    // Two top children: the one further up comes first; equal tops keep creation order.
    // Two right children: the one further right sits at the edge. Hidden ones take no room.
    const QList<QRect> r = AlignRects(QRect(0, 0, 200, 100),
                                      {{alTop, QRect(0, 50, 10, 10)},
                                       {alTop, QRect(0, 20, 10, 20)},
                                       {alTop, QRect(0, 50, 10, 5)},
                                       {alRight, QRect(10, 0, 30, 10)},
                                       {alRight, QRect(150, 0, 40, 10)},
                                       {alTop, QRect(0, 0, 10, 99), false}});
    // Tops stack 20 + 10 + 5 = 35 high, leaving the right children 65; the rightmost sits at 200 -
    // 40 = 160 and the other beside it at 130.
    EXPECT_EQ(r[1], QRect(0, 0, 200, 20));
    EXPECT_EQ(r[0], QRect(0, 20, 200, 10));
    EXPECT_EQ(r[2], QRect(0, 30, 200, 5));
    EXPECT_EQ(r[4], QRect(160, 35, 40, 65));
    EXPECT_EQ(r[3], QRect(130, 35, 30, 65));
    EXPECT_EQ(r[5], QRect(0, 0, 10, 99));
}

TEST(Align, TooLargeChildrenLeaveNoNegativeSpace)
{
    // Top and bottom each take 40 of 50, so the bottom one starts at 10, overlapping the top, and
    // the client gets height 0 rather than -30.
    const QList<QRect> r = AlignRects(QRect(0, 0, 100, 50),
                                      {{alTop, QRect(0, 0, 10, 40)},
                                       {alBottom, QRect(0, 0, 10, 40)},
                                       {alClient, QRect()}});
    EXPECT_EQ(r[0], QRect(0, 0, 100, 40));
    EXPECT_EQ(r[1], QRect(0, 10, 100, 40));
    EXPECT_EQ(r[2].height(), 0);
    EXPECT_EQ(r[2].width(), 100);
}

TEST(Align, ContainerArrangesOnResizeAndVisibilityChange)
{
    PlainPanel panel;
    panel.resize(400, 300);
    PlainPanel top(&panel);
    top.resize(50, 30);
    top.SetAlign(alTop);
    PlainPanel client(&panel);
    client.SetAlign(alClient);
    panel.show();
    EXPECT_EQ(top.geometry(), QRect(0, 0, 400, 30));
    EXPECT_EQ(client.geometry(), QRect(0, 30, 400, 270));

    panel.resize(200, 100);
    EXPECT_EQ(top.geometry(), QRect(0, 0, 200, 30));
    EXPECT_EQ(client.geometry(), QRect(0, 30, 200, 70));

    // Resizing a child re-runs the alignment too, and a hidden top child leaves the whole area to
    // the client.
    top.resize(200, 50);
    EXPECT_EQ(client.geometry(), QRect(0, 50, 200, 50));

    top.hide();
    EXPECT_EQ(client.geometry(), QRect(0, 0, 200, 100));
    top.show();
    EXPECT_EQ(client.geometry(), QRect(0, 50, 200, 50));
}

} // namespace
} // namespace frigano
