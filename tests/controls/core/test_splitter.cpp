/*
 * Tests a splitter bar that resizes the control on one side of it. Pure rules are checked for its
 * grip-dot grid, for finding the neighbours three pixels past its edges, for minimum sizes and for
 * turning a mouse offset into a new size. Real splitters are then placed in aligned panel layouts,
 * driven with synthetic mouse events and painted onto a recording canvas. In each layout the
 * splitter is created right after the control it resizes, and the layout places it beside that
 * control once the parent is shown.
 */
#include "controls/core/mysplitter.h"
#include "controls/core/plainpanel.h"
#include "controls/core/logic/splitterrules.h"

#include "support/recordingcanvas.h"
#include "support/uitest.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace frigano {
namespace {

using SplitterTest = test::UiTest;

// Every expected count equals (size - 2) / 4 per axis, with the division truncating towards zero.
// So 349 gives 86 rows, 5 gives none, and sizes 0 and 1 give 0 rather than a negative count.
TEST(SplitterRules, DotGridFromTheSize)
{
    EXPECT_EQ(SplitterDotCounts(12, 349), QSize(2, 86));
    EXPECT_EQ(SplitterDotCounts(800, 5), QSize(199, 0));
    EXPECT_EQ(SplitterDotCounts(6, 6), QSize(1, 1));
    EXPECT_EQ(SplitterDotCounts(0, 1), QSize(0, 0));
}

TEST(SplitterRules, SideControlProbesThreePixelsBeyondTheEdge)
{
    // A left splitter at x 100 between a panel and the client; a top splitter at y 50.
    const QList<SplitterSibling> row{{QRect(0, 0, 100, 300)},
                                     {QRect(100, 0, 12, 300), false},
                                     {QRect(112, 0, 288, 300)}};
    const QRect left(100, 0, 12, 300);
    // Results are indexes into the sibling list, with -1 meaning none, and the splitter's own
    // entry is passed as unusable. False probes 3 pixels before the left edge, at x 97 inside the
    // panel; true probes past the right edge, into the client.
    EXPECT_EQ(SplitterSideControl(alLeft, left, row, false), 0);
    EXPECT_EQ(SplitterSideControl(alLeft, left, row, true), 2);
    // The same bar aligned right resizes the control on its right.
    EXPECT_EQ(SplitterSideControl(alRight, left, row, false), 2);
    EXPECT_EQ(SplitterSideControl(alClient, left, row, false), -1);
    EXPECT_EQ(SplitterSideControl(alNone, left, row, true), -1);

    // A neighbour marked unusable is skipped even though the probe lands on it.
    QList<SplitterSibling> hidden = row;
    hidden[0].Usable = false;
    EXPECT_EQ(SplitterSideControl(alLeft, left, hidden, false), -1);

    // Zero sizes count as one pixel, grown towards the splitter's side for top and left
    // splitters (a 0-wide control at x 98 holds the probe at 97) and away otherwise.
    EXPECT_EQ(SplitterSideControl(alLeft, left, {{QRect(98, 0, 0, 300)}}, false), 0);
    EXPECT_EQ(SplitterSideControl(alLeft, left, {{QRect(97, 0, 0, 300)}}, false), -1);
    EXPECT_EQ(SplitterSideControl(alRight, left, {{QRect(115, 0, 0, 300)}}, false), 0);
    const QRect top(0, 50, 400, 5);
    EXPECT_EQ(SplitterSideControl(alTop, top, {{QRect(0, 48, 400, 0)}}, false), 0);
    EXPECT_EQ(SplitterSideControl(alBottom, top, {{QRect(0, 48, 400, 0)}}, true), -1);
    EXPECT_EQ(SplitterSideControl(alBottom, top, {{QRect(0, 58, 400, 0)}}, false), 0);
    // With no siblings there is nothing to find.
    EXPECT_EQ(SplitterSideControl(alLeft, left, {}, false), -1);
}

TEST(SplitterRules, CanResizeOnTheCurrentSizes)
{
    struct Case
    {
        int minSize;
        int minSizeClient;
        std::optional<int> resized;
        std::optional<int> other;
        bool allowed;
        std::optional<int> set;
    };
    // Parent 500, splitter 12.
    const QList<Case> cases{
            {80, 0, 85, 300, true, std::nullopt},
            {80, 0, 60, 300, false, 80},
            {80, 0, std::nullopt, 300, true, std::nullopt},
            {0, 200, 100, 150, false, 286},
            {0, 200, 100, std::nullopt, false, 286},
            {0, 200, std::nullopt, 150, true, std::nullopt}, // nothing to resize: allowed
            {0, 200, 100, 250, true, std::nullopt},
            {80, 200, 60, 150, false, 80}, // MinSize first
            {-5, -5, 1, 1, true, std::nullopt},
    };
    // MinSize is checked before MinSizeClient. A refused step carries the size to force: for the
    // client rule 500 - 200 - 12 - 2 = 286, which leaves the other side 202, two above its
    // minimum. A missing other side is refused the same way; a missing resized control is allowed.
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.minSize << " " << c.minSizeClient << " "
                                        << c.resized.value_or(-1) << " " << c.other.value_or(-1));
        const SplitterStep step
                = SplitterCanResize(c.minSize, c.minSizeClient, c.resized, c.other, 500, 12);
        EXPECT_EQ(step.Allowed, c.allowed);
        EXPECT_EQ(step.SetSize, c.set);
    }
}

TEST(SplitterRules, NewSizeFollowsTheMouseWithinTheRoom)
{
    // The offset adds for left and top and subtracts for right and bottom. The result is clamped
    // to 1..room, so 85 - 500 gives 1 and 85 + 500 gives 300.
    EXPECT_EQ(SplitterNewSize(alLeft, 85, -25, 300), 60);
    EXPECT_EQ(SplitterNewSize(alTop, 85, 10, 300), 95);
    EXPECT_EQ(SplitterNewSize(alRight, 85, -25, 300), 110);
    EXPECT_EQ(SplitterNewSize(alBottom, 100, 40, 300), 60);
    EXPECT_EQ(SplitterNewSize(alLeft, 85, -500, 300), 1);
    EXPECT_EQ(SplitterNewSize(alLeft, 85, 500, 300), 300);
}

// A mouse event on the splitter at a point of its parent; the left button is held except
// after a release.
void sendMouse(TmySplitter *Splitter, QEvent::Type Type, QPoint InParent)
{
    // The point is given in parent coordinates, so it is shifted by the splitter's position into
    // its own coordinates and then mapped to the screen for the global position.
    const QPoint local = InParent - Splitter->pos();
    QMouseEvent e(Type,
                  QPointF(local),
                  QPointF(Splitter->mapToGlobal(local)),
                  Qt::LeftButton,
                  Type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(Splitter, &e);
}

// A parent of 400 x 300 with a left panel of Width, a splitter and a client panel.
struct Row
{
    explicit Row(int Width)
    {
        parent.resize(400, 300);
        side = new PlainPanel(&parent);
        side->resize(Width, 10);
        side->SetAlign(alLeft);
        splitter = new TmySplitter(&parent);
        client = new PlainPanel(&parent);
        client->SetAlign(alClient);
        parent.show();
    }
    void mouse(QEvent::Type type, QPoint inParent) const { sendMouse(splitter, type, inParent); }

    PlainPanel parent;
    PlainPanel *side = nullptr;
    TmySplitter *splitter = nullptr;
    PlainPanel *client = nullptr;
};

TEST_F(SplitterTest, NewSplitterStandsBesideItsControlAndFindsBothSides)
{
    Row row(85);
    // The client starts at 85 + 12 = 97 and takes the remaining 400 - 97 = 303.
    EXPECT_EQ(row.splitter->geometry(), QRect(85, 0, 12, 300));
    EXPECT_EQ(row.client->geometry(), QRect(97, 0, 303, 300));
    EXPECT_EQ(row.splitter->SideControl(false), row.side);
    EXPECT_EQ(row.splitter->SideControl(true), row.client);
    row.client->setEnabled(false);
    // A disabled neighbour is not reported.
    EXPECT_EQ(row.splitter->SideControl(true), nullptr);
    TmySplitter loose;
    EXPECT_EQ(loose.SideControl(false), nullptr);
    EXPECT_TRUE(loose.CanResize());
}

TEST_F(SplitterTest, DragBelowMinSizeIsAppliedOnceThenCorrected)
{
    Row row(85);
    row.splitter->SetMinSize(80);
    const int y = 100;
    // Pressing six pixels into the splitter. Each move sets the width to the width at the press
    // plus the mouse offset since the press, so 85 + (66 - 91) = 60. This is below 80, but it is
    // taken because the check runs on the sizes found before the step.
    row.mouse(QEvent::MouseButtonPress, QPoint(91, y));
    row.mouse(QEvent::MouseMove, QPoint(66, y));
    EXPECT_EQ(row.side->width(), 60);
    EXPECT_EQ(row.splitter->x(), 60);
    EXPECT_EQ(row.client->x(), 72);
    // The next step finds the panel below 80: it is set back and the step refused.
    row.mouse(QEvent::MouseMove, QPoint(60, y));
    EXPECT_EQ(row.side->width(), 80);
    EXPECT_EQ(row.splitter->x(), 80);
    // A step that keeps it above follows the mouse live.
    row.mouse(QEvent::MouseMove, QPoint(86 + 50, y));
    // 85 + (136 - 91) = 130: the size still counts from the press, not from the corrected 80.
    EXPECT_EQ(row.side->width(), 130);
    row.mouse(QEvent::MouseButtonRelease, QPoint(136, y));
    row.mouse(QEvent::MouseMove, QPoint(10, y));
    // After the release, moves change nothing.
    EXPECT_EQ(row.side->width(), 130);
    // The client always keeps a pixel.
    row.mouse(QEvent::MouseButtonPress, QPoint(136, y));
    row.mouse(QEvent::MouseMove, QPoint(1000, y));
    // The room is 400 - 12 - 1 = 387, which stops the move to 1000.
    EXPECT_EQ(row.side->width(), 387);
    EXPECT_EQ(row.client->width(), 1);
}

TEST_F(SplitterTest, MinSizeClientKeepsTheOtherSide)
{
    // 238 + 12 leave the client 150 wide.
    Row row(238);
    ASSERT_EQ(row.client->width(), 150);
    row.splitter->SetMinSizeClient(200);
    EXPECT_FALSE(row.splitter->CanResize());
    // The client's 150 is short of 200, so the side is cut to 186 and the check refuses. The
    // client then has 202, and the next check passes.
    EXPECT_EQ(row.side->width(), 400 - 200 - 12 - 2);
    EXPECT_EQ(row.client->width(), 202);
    EXPECT_TRUE(row.splitter->CanResize());
}

TEST_F(SplitterTest, BottomSplitterBoundsAndResizesHeights)
{
    PlainPanel parent;
    parent.resize(400, 300);
    auto *top = new PlainPanel(&parent);
    top->SetAlign(alClient);
    auto *list = new PlainPanel(&parent);
    list->resize(400, 50);
    list->SetAlign(alBottom);
    auto *splitter = new TmySplitter(&parent);
    splitter->SetAlign(alBottom);
    splitter->resize(400, 5);
    parent.show();
    EXPECT_EQ(splitter->geometry(), QRect(0, 245, 400, 5));
    EXPECT_EQ(splitter->SideControl(false), list);
    EXPECT_EQ(splitter->SideControl(true), top);
    splitter->SetMinSize(60);
    EXPECT_FALSE(splitter->CanResize());
    // The list's 50 is below 60, so it is raised to 60 and the splitter moves up to 300 - 60 - 5 =
    // 235.
    EXPECT_EQ(list->height(), 60);
    EXPECT_EQ(splitter->y(), 235);
    splitter->SetMinSize(0);
    splitter->SetMinSizeClient(200);
    // The top panel's 235 meets 200. Against 250 it falls short, and the list is cut to 43.
    EXPECT_TRUE(splitter->CanResize());
    splitter->SetMinSizeClient(250);
    EXPECT_FALSE(splitter->CanResize());
    EXPECT_EQ(list->height(), 300 - 250 - 5 - 2);

    // Dragged up by 40 pixels, the list grows by 40 while the mouse moves.
    splitter->SetMinSizeClient(0);
    // The splitter now sits at 300 - 43 - 5 = 252. The bottom-aligned list counts the offset
    // negatively, so moving up 40 grows it to 43 + 40 = 83.
    const int y0 = splitter->y() + 2;
    sendMouse(splitter, QEvent::MouseButtonPress, QPoint(200, y0));
    sendMouse(splitter, QEvent::MouseMove, QPoint(200, y0 - 40));
    EXPECT_EQ(list->height(), 83);
    // The list stays against the parent's bottom edge, with the splitter directly above it.
    EXPECT_EQ(list->geometry().bottom(), 299);
    EXPECT_EQ(splitter->geometry().bottom() + 1, list->y());
}

TEST_F(SplitterTest, LineTypeSetsTheThicknessAcrossTheAlignment)
{
    Row row(85);
    row.splitter->SetLineType(spSingle);
    // The single line gives 8 across a left splitter and the double line gives 12 across a top
    // one. With no alignment, the 30 x 30 size is kept.
    EXPECT_EQ(row.splitter->width(), 8);
    row.splitter->SetAlign(alTop);
    row.splitter->SetLineType(spDouble);
    EXPECT_EQ(row.splitter->height(), 12);
    row.splitter->SetAlign(alNone);
    row.splitter->resize(30, 30);
    row.splitter->SetLineType(spSingle);
    EXPECT_EQ(row.splitter->size(), QSize(30, 30));
}

TEST_F(SplitterTest, FacePaintsTheGripDots)
{
    TmySplitter splitter;
    splitter.resize(12, 349);
    test::RecordingCanvas canvas;
    splitter.Paint(canvas);
    // Each dot is two overlapping 2 x 2 squares, each square an outline from MoveTo.
    EXPECT_EQ(canvas.calls.count(QStringLiteral("MoveTo(2,2)")), 1);
    // By the dot rule, 12 x 349 has 2 columns and 86 rows, so there are 2 * 2 * 86 = 344 outlines.
    // The first starts at 2,2 and exactly one starts at 7,343 near the far corner.
    EXPECT_EQ(canvas.calls.count(QStringLiteral("MoveTo(7,343)")), 1);
    int squares = 0;
    for (const QString &call : std::as_const(canvas.calls)) {
        squares += call.startsWith(QStringLiteral("MoveTo")) ? 1 : 0;
    }
    EXPECT_EQ(squares, 2 * 2 * 86);

    splitter.resize(400, 5);
    test::RecordingCanvas flat;
    splitter.Paint(flat);
    // At 400 x 5 the grid has no rows, so only FillRect calls remain.
    for (const QString &call : std::as_const(flat.calls)) {
        EXPECT_TRUE(call.startsWith(QStringLiteral("FillRect("))) << call.toStdString();
    }
}

} // namespace
} // namespace frigano
