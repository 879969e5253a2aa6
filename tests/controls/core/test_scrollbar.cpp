/*
 * Tests a scroll bar whose position is kept at most one page before its maximum. A pure rule
 * computes that checked position. The setters apply the rule, copy the result onto the underlying
 * Qt slider and fire OnChange only when the position really changes. Qt slider actions and thumb
 * drags reach OnScroll as scroll codes, and the handler may change the position that is finally
 * taken.
 */
#include "controls/core/myscrollbar.h"

#include "support/uitest.h"

#include <QTest>

namespace frigano {
namespace {

using ScrollBarTest = test::UiTest;

TEST(ScrollBarRules, PositionStopsAPageBeforeTheEnd)
{
    struct Case
    {
        int position, min, max, page, expected;
    };
    // Each expected value is the position clamped to min..max, then held at max minus page but not
    // below min. For example, 500 in 0..100 with page 30 becomes 100, then 70.
    const Case cases[] = {
            {90, 0, 100, 30, 70},
            {70, 0, 100, 30, 70},
            {69, 0, 100, 30, 69},
            // A page larger than the range leaves the minimum.
            {5, 10, 40, 50, 10},
            // Outside the range first to its ends.
            {-20, 0, 100, 0, 0},
            {500, 0, 100, 0, 100},
            {500, 0, 100, 30, 70},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(ScrollBarCheckedPosition(c.position, c.min, c.max, c.page), c.expected);
    }
}

TEST_F(ScrollBarTest, SettersKeepThePositionAndReportItsChanges)
{
    TMyScrollBar bar;
    EXPECT_EQ(bar.orientation(), Qt::Horizontal);
    EXPECT_EQ(bar.Max(), 100);
    int changes = 0;
    bar.OnChange = [&changes](QObject *) { ++changes; };
    bar.SetPageSize(30);
    bar.SetPosition(90);
    // 90 is past 100 - 30, so 70 is taken, and the single OnChange shows that only the corrected
    // value is reported.
    EXPECT_EQ(bar.Position(), 70);
    EXPECT_EQ(bar.value(), 70);
    EXPECT_EQ(changes, 1);
    // Qt's range ends a page before Max, so the thumb covers the last 30.
    EXPECT_EQ(bar.maximum(), 70);
    EXPECT_EQ(bar.pageStep(), 30);
    // Setting the position it already holds fires no OnChange.
    bar.SetPosition(70);
    EXPECT_EQ(changes, 1);
    // A larger page pulls the position back.
    bar.SetPageSize(50);
    EXPECT_EQ(bar.Position(), 50);
    EXPECT_EQ(changes, 2);

    bar.SetKind(sbVertical);
    EXPECT_EQ(bar.orientation(), Qt::Vertical);
    bar.SetSmallChange(16);
    EXPECT_EQ(bar.singleStep(), 16);
    bar.SetMax(10);
    EXPECT_EQ(bar.Max(), 10);
    // At that moment the position is 50 and the page is still 50. Clamping to 10 and then to 10 -
    // 50 goes below the minimum, so the position falls to 0.
    EXPECT_EQ(bar.Position(), 0);
}

TEST_F(ScrollBarTest, UserActionsReachOnScrollAsScrollCodes)
{
    TMyScrollBar bar;
    bar.SetKind(sbVertical);
    // The first offer in the cases, 56 = 40 + 16, shows the position starts at 40. With page 100,
    // Qt's maximum is 400 - 100 = 300.
    bar.SetParams(40, 0, 400);
    bar.SetPageSize(100);
    bar.SetSmallChange(16);
    QList<std::pair<TScrollCode, int>> seen;
    bar.OnScroll = [&seen](TMyScrollBar *, TScrollCode code, int &position) {
        seen.append({code, position});
        // The handler snaps every position to a multiple of 17.
        if (code != scTrack) {
            position = position / 17 * 17;
        }
    };
    struct Case
    {
        QAbstractSlider::SliderAction action;
        TScrollCode code;
        int offered;
        int taken;
    };
    // Each case starts from the previous taken position. Page down offers 34 + 100 = 134 and keeps
    // 7 * 17 = 119; to-maximum offers Qt's 300 and keeps 17 * 17 = 289.
    const Case cases[] = {
            {QAbstractSlider::SliderSingleStepAdd, scLineDown, 56, 51},
            {QAbstractSlider::SliderSingleStepSub, scLineUp, 35, 34},
            {QAbstractSlider::SliderPageStepAdd, scPageDown, 134, 119},
            {QAbstractSlider::SliderPageStepSub, scPageUp, 19, 17},
            {QAbstractSlider::SliderToMaximum, scBottom, 300, 289},
            {QAbstractSlider::SliderToMinimum, scTop, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.code));
        seen.clear();
        bar.triggerAction(c.action);
        ASSERT_EQ(seen.size(), 1);
        EXPECT_EQ(seen[0].first, c.code);
        EXPECT_EQ(seen[0].second, c.offered);
        EXPECT_EQ(bar.Position(), c.taken);
    }

    // The thumb: scTrack while it moves, then scPosition and scEndScroll on release.
    bar.resize(16, 200);
    seen.clear();
    bar.setSliderDown(true);
    bar.setSliderPosition(123);
    EXPECT_EQ(seen, (QList<std::pair<TScrollCode, int>>{{scTrack, 123}}));
    bar.setSliderDown(false);
    EXPECT_EQ(seen.size(), 3);
    EXPECT_EQ(seen[1].first, scPosition);
    EXPECT_EQ(seen[2].first, scEndScroll);
    // The release takes the last tracked 123 snapped to 123 / 17 * 17 = 119, while the scTrack
    // report carried it unsnapped.
    EXPECT_EQ(bar.Position(), 119);
}

} // namespace
} // namespace frigano
