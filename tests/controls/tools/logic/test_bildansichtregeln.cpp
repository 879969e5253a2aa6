/*
 * Tests the image-view rules as free functions: zoom steps and clamping, the zoom chosen for each
 * fit type, scaled image size, page count and page clamping, and the texts shown for pages, zoom
 * and image info. Only the text test uses a fixture.
 */
#include "controls/tools/logic/bildansichtregeln.h"

#include "base/numformat.h"

#include "support/fakes.h"

#include <limits>

namespace frigano {
namespace {

TEST(BildansichtRegeln, ZoomStepsAndTheirLimits)
{
    // Zoom doubles or halves between 0.125 and 4. A value between steps moves to the next power of
    // two, so 0.3 goes in to 0.5 and 0.7 goes out to 0.5. A value already outside the range, such
    // as 7 or 0.05, comes back unchanged.
    EXPECT_EQ(ZoomIn(1.0), 2.0);
    EXPECT_EQ(ZoomIn(2.0), 4.0);
    EXPECT_EQ(ZoomIn(4.0), 4.0);
    EXPECT_EQ(ZoomIn(7.0), 7.0);
    EXPECT_EQ(ZoomIn(0.3), 0.5);
    EXPECT_EQ(ZoomIn(0.01), 0.125);
    EXPECT_EQ(ZoomOut(5.0), 2.0);
    EXPECT_EQ(ZoomOut(1.0), 0.5);
    EXPECT_EQ(ZoomOut(0.7), 0.5);
    EXPECT_EQ(ZoomOut(0.125), 0.125);
    EXPECT_EQ(ZoomOut(0.05), 0.05);
    EXPECT_TRUE(ZoomInEnabled(2.0));
    EXPECT_FALSE(ZoomInEnabled(4.0));
    EXPECT_TRUE(ZoomOutEnabled(0.25));
    EXPECT_FALSE(ZoomOutEnabled(0.125));
    EXPECT_FALSE(Zoom100Enabled(1.0));
    // Clamping pulls any value into 0.125 to 4 and maps NaN to 1.
    EXPECT_EQ(ZoomGeklemmt(1e300), 4.0);
    EXPECT_EQ(ZoomGeklemmt(-3.0), 0.125);
    EXPECT_EQ(ZoomGeklemmt(std::numeric_limits<double>::quiet_NaN()), 1.0);
    EXPECT_EQ(ZoomGeklemmt(1.5), 1.5);
}

TEST(BildansichtRegeln, FittingAndTheImageSize)
{
    const QSize picture(400, 200);
    EXPECT_EQ(ZoomFuerTyp(zoom_factor, 2.0, QSize(100, 100), picture), 2.0);
    // Fit to width gives 100 / 400 = 0.25. An 800-wide view would give 2, but the expected 1.0
    // shows that fitting never enlarges. Best fit takes the smaller ratio: min(300/400, 50/200) =
    // 0.25. An empty picture keeps the given zoom, and an empty view gives 0.
    EXPECT_EQ(ZoomFuerTyp(zoom_width, 2.0, QSize(100, 100), picture), 0.25);
    EXPECT_EQ(ZoomFuerTyp(zoom_width, 2.0, QSize(800, 100), picture), 1.0);
    EXPECT_EQ(ZoomFuerTyp(zoom_bestfit, 2.0, QSize(300, 50), picture), 0.25);
    EXPECT_EQ(ZoomFuerTyp(zoom_bestfit, 2.0, QSize(300, 50), QSize(0, 0)), 2.0);
    EXPECT_EQ(ZoomFuerTyp(zoom_bestfit, 1.0, QSize(0, 0), picture), 0.0);
    // 99 * 0.5 = 49.5 and 51 * 0.5 = 25.5 come out as 49 and 25, so the fraction is dropped. A
    // zero or infinite zoom gives an empty size, and each side is capped at 1,000,000.
    EXPECT_EQ(BildGroesse(QSize(99, 51), 0.5), QSize(49, 25));
    EXPECT_EQ(BildGroesse(picture, 0.0), QSize(0, 0));
    EXPECT_EQ(BildGroesse(picture, std::numeric_limits<double>::infinity()), QSize(0, 0));
    EXPECT_EQ(BildGroesse(picture, 1e9), QSize(1000000, 1000000));
}

TEST(BildansichtRegeln, PagesClipToTheirRange)
{
    // With the first flag off there are no pages; with only the first flag there is one; with both
    // flags the given count applies.
    EXPECT_EQ(SeitenAnzahl(false, true, 5), 0);
    EXPECT_EQ(SeitenAnzahl(true, false, 5), 1);
    EXPECT_EQ(SeitenAnzahl(true, true, 5), 5);
    // The page is clamped to 0 .. count - 1, and to 0 when there are no pages.
    EXPECT_EQ(SeiteGeklemmt(7, 5), 4);
    EXPECT_EQ(SeiteGeklemmt(-2'000'000'000, 5), 0);
    EXPECT_EQ(SeiteGeklemmt(2'000'000'000, 0), 0);
}

using BildansichtTexte = test::FoundationTest;

TEST_F(BildansichtTexte, LabelsOfPagesZoomAndInfo)
{
    EXPECT_EQ(SeitenText(0, 1, true), QStringLiteral("Seite: 1/1"));
    EXPECT_EQ(SeitenText(0, 0, false), QStringLiteral("-"));
    EXPECT_EQ(ZoomText(1.0), QStringLiteral("Zoom: 100%"));
    // Halves round up, so 12.5 % shows as 13 and 37.5 % as 38.
    EXPECT_EQ(ZoomText(0.125), QStringLiteral("Zoom: 13%"));
    EXPECT_EQ(ZoomText(0.375), QStringLiteral("Zoom: 38%"));
    EXPECT_EQ(BildInfoText(QSize(482, 482), 32, true), QStringLiteral("482x482 32bit"));
    // Large sides are written with grouped digits. An empty size with the flag false shows "-".
    EXPECT_EQ(BildInfoText(QSize(2480, 3508), 1, true),
              IntToStrGrouped(true, 2480) + QStringLiteral("x") + IntToStrGrouped(true, 3508)
                      + QStringLiteral(" 1bit"));
    EXPECT_EQ(BildInfoText(QSize(), 0, false), QStringLiteral("-"));
}

} // namespace
} // namespace frigano
