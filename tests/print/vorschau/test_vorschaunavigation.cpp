/*
 * Tests the preview's navigation and zoom logic: page count and current page kept in range, keys
 * mapped to actions, zoom stepped between kZoomMin and kZoomMax, and fitting zooms and page
 * placement worked out from page, view and screen measures. Page sizes are in tenths of a
 * millimetre, as the A4 figures show (2100 gives 793.7 pixels at 96 dpi).
 */
#include "print/vorschau/logic/vorschaunavigation.h"

#include "support/fakes.h"

#include <gtest/gtest.h>

using namespace frigano;

namespace {

class VorschauNavigationTest : public test::FoundationTest
{
protected:
    // gtest builds a fresh fixture for each test, so every test starts from a new navigation.
    VorschauNavigation nav;
};

TEST_F(VorschauNavigationTest, ThreePagesStartOnTheFirstWithForwardOnly)
{
    nav.setSeiten(3);
    VorschauStatus s = nav.Status();
    EXPECT_EQ(s.Seite, QStringLiteral("Seite 1/3"));
    EXPECT_EQ(s.Zoom, QStringLiteral("Zoom: 100%"));
    EXPECT_FALSE(s.Zurueck);
    EXPECT_TRUE(s.Vor);
    EXPECT_TRUE(s.Vergroessern);
    EXPECT_TRUE(s.Verkleinern);

    EXPECT_EQ(nav.taste(vkEnd), VorschauTaste::LetzteSeite);
    s = nav.Status();
    EXPECT_EQ(s.Seite, QStringLiteral("Seite 3/3"));
    EXPECT_TRUE(s.Zurueck);
    EXPECT_FALSE(s.Vor);

    // On the last page, going forward leaves the page at 3.
    nav.vor();
    EXPECT_EQ(nav.Seite(), 3);
    nav.zurueck();
    EXPECT_EQ(nav.Seite(), 2);
    EXPECT_EQ(nav.taste(vkHome), VorschauTaste::ErsteSeite);
    EXPECT_EQ(nav.Seite(), 1);
}

TEST_F(VorschauNavigationTest, SinglePageAndNoPagesLeaveBothDirectionsOff)
{
    nav.setSeiten(1);
    EXPECT_EQ(nav.Status().Seite, QStringLiteral("Seite 1/1"));
    EXPECT_FALSE(nav.Status().Zurueck);
    EXPECT_FALSE(nav.Status().Vor);

    // With no pages, neither setSeite(5) nor the End key moves the page off 0.
    nav.setSeiten(0);
    nav.setSeite(5);
    nav.taste(vkEnd);
    EXPECT_EQ(nav.Seite(), 0);
    EXPECT_EQ(nav.Status().Seite, QStringLiteral("Seite 0/0"));
    EXPECT_FALSE(nav.Status().Vor);
}

TEST_F(VorschauNavigationTest, FewerPagesKeepTheCurrentPageInRange)
{
    nav.setSeiten(5);
    // 99 is clamped to the last page, 5; shrinking to 2 pages pulls the current page down; -4 is
    // raised to 1.
    nav.setSeite(99);
    EXPECT_EQ(nav.Seite(), 5);
    nav.setSeiten(2);
    EXPECT_EQ(nav.Seite(), 2);
    nav.setSeite(-4);
    EXPECT_EQ(nav.Seite(), 1);
}

TEST_F(VorschauNavigationTest, ZoomKeysStepUntilTheLimitThenDoNothing)
{
    const struct
    {
        int Taste;
        VorschauTaste Folge;
        int Zoom;
    } faelle[] = {
            {vkAdd, VorschauTaste::Vergroessern, 110},
            {vkOemPlus, VorschauTaste::Vergroessern, 110},
            {vkSubtract, VorschauTaste::Verkleinern, 90},
            {vkOemMinus, VorschauTaste::Verkleinern, 90},
            {vkEscape, VorschauTaste::Schliessen, 100},
            {33, VorschauTaste::Keine, 100},
            {37, VorschauTaste::Keine, 100},
    };
    // Each case starts again from 100 %, so a zoom key moves by one step of 10; Escape closes
    // without zooming, and the other codes do nothing.
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.Taste);
        nav.setZoom(100);
        EXPECT_EQ(nav.taste(f.Taste), f.Folge);
        EXPECT_EQ(nav.Zoom(), f.Zoom);
    }

    // A held key: the zoom stops at 400 and the key then does nothing.
    nav.setZoom(100);
    // 100 presses are more than enough: 30 steps of 10 reach 400 from 100.
    for (int i = 0; i < 100; ++i) {
        nav.taste(vkAdd);
    }
    EXPECT_EQ(nav.Zoom(), kZoomMax);
    EXPECT_FALSE(nav.Status().Vergroessern);
    EXPECT_EQ(nav.taste(vkAdd), VorschauTaste::Keine);
    EXPECT_EQ(nav.Status().Zoom, QStringLiteral("Zoom: 400%"));
    for (int i = 0; i < 100; ++i) {
        nav.verkleinern();
    }
    EXPECT_EQ(nav.Zoom(), kZoomMin);
    EXPECT_FALSE(nav.Status().Verkleinern);
    EXPECT_EQ(nav.taste(vkOemMinus), VorschauTaste::Keine);
}

TEST_F(VorschauNavigationTest, FittingStatesFollowPageAndView)
{
    // A4 at 96 dpi is 793.7 × 1122.5 pixels at 100 %; the view keeps 10 pixels free per side.
    ZoomMasse masse;
    masse.Seite = QSize(2100, 2970);
    masse.Sicht = QSize(814, 1000);
    masse.Dpi = 96.0;
    nav.setMasse(masse);

    const struct
    {
        ZoomZustand Zustand;
        int Zoom;
    } faelle[] = {
            {ZoomZustand::zsZoomToWidth, 100},
            {ZoomZustand::zsZoomToHeight, 87},
            {ZoomZustand::zsZoomToFit, 87},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(static_cast<int>(f.Zustand));
        nav.setZustand(f.Zustand);
        EXPECT_EQ(nav.Zoom(), f.Zoom);
    }

    // A wider view: fit page still follows the height, fit width grows (up to 400).
    masse.Sicht = QSize(4000, 1000);
    nav.setMasse(masse);
    // At 4000 wide, fit width would be 3980 / 793.7 ≈ 501 %, which is capped at 400.
    EXPECT_EQ(nav.Zoom(), 87);
    nav.setZustand(ZoomZustand::zsZoomToWidth);
    EXPECT_EQ(nav.Zoom(), 400);
    // A 5 × 5 view asks for less than the minimum, so the zoom stops at kZoomMin.
    masse.Sicht = QSize(5, 5);
    nav.setMasse(masse);
    EXPECT_EQ(nav.Zoom(), kZoomMin);

    // Zooming in leaves the fitting state and steps from the zoom shown.
    masse.Sicht = QSize(814, 1000);
    nav.setMasse(masse);
    nav.setZustand(ZoomZustand::zsZoomToHeight);
    // Zooming in from the 87 % shown adds one step, giving 97.
    nav.vergroessern();
    EXPECT_EQ(nav.Zustand(), ZoomZustand::zsZoomOther);
    EXPECT_EQ(nav.Zoom(), 97);
}

TEST(Zoom, MeasuresWithoutAreaKeepTheZoom)
{
    ZoomMasse masse;
    masse.Sicht = QSize(800, 600);
    // A missing page size, a dpi of 0 or the zsZoomOther state each return the zoom passed in.
    EXPECT_EQ(passenderZoom(ZoomZustand::zsZoomToFit, masse, 130), 130);
    masse.Seite = QSize(2100, 2970);
    masse.Dpi = 0.0;
    EXPECT_EQ(passenderZoom(ZoomZustand::zsZoomToFit, masse, 130), 130);
    masse.Dpi = 96.0;
    EXPECT_EQ(passenderZoom(ZoomZustand::zsZoomOther, masse, 130), 130);
}

} // namespace

namespace {

TEST(Zoom, PagePixelsFollowZoomAndScreen)
{
    // A4 at 100 % on a 96-dpi screen: 793.7 × 1122.5 pixels.
    EXPECT_EQ(seitenPixel(QSize(2100, 2970), 96.0, 100), QSize(794, 1123));
    EXPECT_EQ(seitenPixel(QSize(2100, 2970), 96.0, 10), QSize(79, 112));
    // Kept within the zoom range; nothing without a page or screen.
    EXPECT_EQ(seitenPixel(QSize(2100, 2970), 96.0, 900), QSize(3175, 4490));
    EXPECT_EQ(seitenPixel(QSize(), 96.0, 100), QSize());
    EXPECT_EQ(seitenPixel(QSize(2100, 2970), 0.0, 100), QSize());
}

TEST(Zoom, PageIsCentredWhereItFitsAndScrolledWhereNot)
{
    // Fits across, not down: centred across, scrolled down within 0..343.
    SeitenLage lage = seitenLage(QSize(794, 1123), QSize(1000, 800), 10, QPoint(50, 100));
    // Across, (1000 − 794) / 2 = 103 centres the page. Down, the range is 1123 + 2·10 − 800 = 343,
    // and scrolling 100 puts the top at 10 − 100 = −90.
    EXPECT_EQ(lage.Seite, QRect(103, -90, 794, 1123));
    EXPECT_EQ(lage.Scrollweite, QSize(0, 343));
    // A scroll of 9999 is clamped to 343, and −5 is clamped to 0.
    lage = seitenLage(QSize(794, 1123), QSize(1000, 800), 10, QPoint(0, 9999));
    EXPECT_EQ(lage.Seite.top(), 10 - 343);
    lage = seitenLage(QSize(794, 1123), QSize(1000, 800), 10, QPoint(0, -5));
    EXPECT_EQ(lage.Seite.top(), 10);
    // Fits both ways.
    lage = seitenLage(QSize(200, 300), QSize(1000, 800), 10, QPoint(70, 70));
    // A page that fits both ways is centred: (1000 − 200) / 2 = 400 and (800 − 300) / 2 = 250,
    // with nothing to scroll.
    EXPECT_EQ(lage.Seite, QRect(400, 250, 200, 300));
    EXPECT_EQ(lage.Scrollweite, QSize(0, 0));
}

} // namespace
