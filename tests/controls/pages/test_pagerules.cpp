#include "controls/pages/logic/pagerules.h"

#include <gtest/gtest.h>

namespace frigano {
namespace {

// Four sheets, the second without tab.
const QList<bool> kShown{true, false, true, true};

TEST(PageRules, TabAndPageIndexesCountOnlyShownTabs)
{
    EXPECT_EQ(TabCountOf(kShown), 3);
    const QList<int> tabOfPage{0, -1, 1, 2};
    for (int page = 0; page < 4; ++page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(TabIndexOfPage(kShown, page), tabOfPage[page]);
    }
    const QList<int> pageOfTab{0, 2, 3};
    for (int tab = 0; tab < 3; ++tab) {
        SCOPED_TRACE(tab);
        EXPECT_EQ(PageOfTabIndex(kShown, tab), pageOfTab[tab]);
    }
    // Outside the lists.
    EXPECT_EQ(TabIndexOfPage(kShown, -1), -1);
    EXPECT_EQ(TabIndexOfPage(kShown, 4), -1);
    EXPECT_EQ(PageOfTabIndex(kShown, -1), -1);
    EXPECT_EQ(PageOfTabIndex(kShown, 3), -1);
    EXPECT_EQ(PageOfTabIndex({}, 0), -1);
}

TEST(PageRules, NextPageWrapsAndSkipsSheetsWithoutTab)
{
    struct Case
    {
        QList<bool> shown;
        int current;
        bool forward;
        bool checkTab;
        int expected;
    };
    const QList<Case> cases{
            {kShown, 0, true, true, 2},
            {kShown, 3, true, true, 0}, // Ctrl+Tab on the last sheet: the first shown tab
            {kShown, 0, false, true, 3},
            {kShown, 2, false, true, 0},
            {kShown, 0, true, false, 1},
            {kShown, -1, true, true, 0}, // no active sheet: from the start
            {kShown, -1, false, true, 3}, // ... or from the end
            {kShown, 9, true, true, 0},
            {{false, true, false}, 1, true, true, 1}, // the only one finds itself
            {{false, false}, 0, true, true, -1},
            {{}, -1, true, true, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << (c.forward ? " forward" : " back"));
        EXPECT_EQ(FindNextPage(c.shown, c.current, c.forward, c.checkTab), c.expected);
    }
}

TEST(PageRules, HidingTheActiveTabSelectsTheTabTakingItsIndex)
{
    EXPECT_EQ(TabAfterHiding(2, 1), 1);
    EXPECT_EQ(TabAfterHiding(2, 2), 1); // past the end: the last tab
    EXPECT_EQ(TabAfterHiding(0, 0), -1);
    EXPECT_EQ(TabAfterHiding(3, -1), 0);
}

TEST(PageRules, TabColoursFollowErrorActiveAndEnabledState)
{
    struct Case
    {
        bool active;
        bool fehler;
        bool enabled;
        TColor tab;
        TColor font;
    };
    // FarbeButton white, tab text black, active tab text blue; darkening by 0.15 lowers
    // every channel by 38.
    const QList<Case> cases{
            {true, false, true, 0xFFFFFF, clBlue},
            {false, false, true, 0xD9D9D9, clBlack},
            {true, true, true, 0x0000FF, clBlue},
            {false, true, true, 0x0000D9, clBlack},
            {false, false, false, 0xD9D9D9, clGray},
            {true, false, false, 0xFFFFFF, clGray},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.active << c.fehler << c.enabled);
        TabLookInput in;
        in.Active = c.active;
        in.Fehler = c.fehler;
        in.Enabled = c.enabled;
        in.PageControlColor = 0xF0F0F0;
        in.FarbeButton = clWhite;
        in.FarbeTabText = clBlack;
        in.FarbeTabAktiv = clBlue;
        const TabLook look = TabLookOf(in);
        EXPECT_EQ(look.GradientFrom, 0xF0F0F0u);
        EXPECT_EQ(look.GradientTo, c.tab);
        EXPECT_EQ(look.FontColor, c.font);
    }
}

TEST(PageRules, CaptionCentredInTheTextAreaAndImageBeforeIt)
{
    TabLookInput in;
    in.Tab = QRect(10, 2, 80, 20);
    in.CaptionWidth = 40;
    in.CaptionHeight = 13;
    TabLook look = TabLookOf(in);
    EXPECT_EQ(look.Caption, QPoint(30, 5));

    // A 16-pixel image moves the text area 21 pixels right; the image stands 21 left of the
    // caption, one pixel below the middle.
    in.HasImage = true;
    in.ImageWidth = 16;
    in.ImageHeight = 16;
    look = TabLookOf(in);
    EXPECT_EQ(look.Caption, QPoint(40, 5));
    EXPECT_EQ(look.Image, QPoint(19, 5));

    // A caption wider than its area still starts inside the tab (the distance counts).
    in.HasImage = false;
    in.CaptionWidth = 100;
    EXPECT_EQ(TabLookOf(in).Caption.x(), 20);
}

} // namespace
} // namespace frigano
