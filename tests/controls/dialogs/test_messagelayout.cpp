#include "controls/dialogs/logic/messagelayout.h"

#include <gtest/gtest.h>

namespace frigano {
namespace {

// A text of Width x 13 pixels that wraps into lines of 13 pixels, each holding Width of it.
MessageMeasures measures(int textWidth, QList<int> buttons = {80})
{
    MessageMeasures m;
    m.text = QSize(textWidth, 13);
    m.wrappedHeight = [textWidth](int width) { return 13 * ((textWidth + width - 1) / width); };
    m.imageHeight = 32;
    m.buttonWidths = std::move(buttons);
    m.captionWidth = 60;
    m.screenWidth = 800;
    return m;
}

TEST(MessageLayout, WideTextWrapsAtThreeFifthsOfTheScreen)
{
    const MessageLayout wide = LayoutMessageDlg(measures(700));
    EXPECT_TRUE(wide.wordWrap);
    EXPECT_EQ(wide.text, QSize(480, 26));
    EXPECT_EQ(wide.client.width(), 580);
    EXPECT_EQ(wide.client.height(), 16 + 26 + 8 + 38 + 12);
    EXPECT_EQ(wide.textView, QRect(60, 16, 480, 26));
    EXPECT_FALSE(wide.scrolls);
    EXPECT_EQ(wide.imageTop, 16 + (26 - 32) / 2);

    // Up to three quarters of the screen the text stays on one line.
    const MessageLayout edge = LayoutMessageDlg(measures(600));
    EXPECT_FALSE(edge.wordWrap);
    EXPECT_EQ(edge.text, QSize(600, 13));
}

TEST(MessageLayout, ClientWidthIsTheLargestOfTextButtonsAndCaption)
{
    const struct
    {
        const char *what;
        int text;
        QList<int> buttons;
        int caption;
        int width;
    } cases[] = {
            {"text", 300, {80}, 60, 400},
            {"at least 200", 20, {60}, 60, 200},
            {"buttons", 100, {100, 100, 100}, 60, 100 * 3 + 2 * 20 + 40},
            {"bold caption", 100, {60}, 400, 510},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        MessageMeasures m = measures(c.text, c.buttons);
        m.captionWidth = c.caption;
        EXPECT_EQ(LayoutMessageDlg(m).client.width(), c.width);
    }
}

TEST(MessageLayout, ButtonsAreCentredTwentyApart)
{
    const MessageLayout l = LayoutMessageDlg(measures(300, {70, 90, 60}));
    // Client 400, buttons 70 + 90 + 60 + 40 = 260.
    EXPECT_EQ(l.buttonLefts, (QList<int>{70, 160, 270}));
    EXPECT_EQ(l.copyButton, QPoint(400 - 1 - 20, 1));
    EXPECT_EQ(l.panelHeight, 38);

    // Buttons wider than everything else fill the width but for 20 on each side.
    const MessageLayout wide = LayoutMessageDlg(measures(50, {300, 300}));
    EXPECT_EQ(wide.buttonLefts, (QList<int>{20, 340}));
}

TEST(MessageLayout, CheckBoxSitsUnderTheButtonsAtTheRight)
{
    MessageMeasures m = measures(300);
    m.checkBox = QSize(180, 17);
    const MessageLayout l = LayoutMessageDlg(m);
    EXPECT_EQ(l.checkBox, QPoint(400 - 2 - 180, 37));
    EXPECT_EQ(l.panelHeight, 38 + 17 + 2);
    EXPECT_EQ(l.client.height(), 16 + 13 + 8 + 38 + 12 + 17 + 4);
}

TEST(MessageLayout, TooTallTextScrollsInsideTheWorkArea)
{
    // 60,000 characters wrapped: far taller than the screen.
    MessageMeasures m = measures(800 * 400);
    m.maxClientHeight = 700;
    m.scrollBarWidth = 15;
    const MessageLayout l = LayoutMessageDlg(m);
    ASSERT_TRUE(l.wordWrap);
    EXPECT_TRUE(l.scrolls);
    EXPECT_EQ(l.client.height(), 700);
    EXPECT_EQ(l.textView, QRect(60, 16, 480 + 15, 700 - 16 - 8 - 38 - 12));
    EXPECT_GT(l.text.height(), l.textView.height());
    EXPECT_EQ(l.imageTop, 16 + (l.textView.height() - 32) / 2);
    // The width and the buttons stay as the rules place them.
    EXPECT_EQ(l.client.width(), 580);
    EXPECT_EQ(l.buttonLefts, (QList<int>{250}));

    // A text that fits keeps its full height; no limit means no limit.
    m = measures(700);
    m.maxClientHeight = 700;
    EXPECT_FALSE(LayoutMessageDlg(m).scrolls);
    m = measures(800 * 400);
    EXPECT_FALSE(LayoutMessageDlg(m).scrolls);
}

} // namespace
} // namespace frigano
