/*
 * Tests the pure rules behind the choice controls, without widgets. These are check box state
 * clamping and click cycles, automatic sizes, the group box's inner rectangle, and splitting radio
 * items into tag, image and caption. They also cover finding an item from a stored value, the
 * radio grid layout, and tab stops and arrow moves in a radio group. The fixed expected values
 * double as worked examples.
 */
#include "controls/choice/logic/choicerules.h"

#include "support/qtprinters.h"

#include <gtest/gtest.h>

namespace frigano {
namespace {

TEST(ChoiceRules, CheckBoxStates)
{
    // State 2 survives only when grayed is allowed; other values above 1 become 1 and negatives
    // become 0.
    EXPECT_EQ(CheckBoxState(2, false), 1);
    EXPECT_EQ(CheckBoxState(2, true), 2);
    EXPECT_EQ(CheckBoxState(3, true), 1);
    EXPECT_EQ(CheckBoxState(255, false), 1);
    EXPECT_EQ(CheckBoxState(-4, true), 0);

    int state = 0;
    QList<int> cycle;
    for (int i = 0; i < 4; ++i) {
        // With grayed allowed the cycle is 0 → 2 → 1 → 0; otherwise the state flips between 0 and
        // 1, and a 2 goes to 1.
        state = CheckBoxClickState(state, true);
        cycle.append(state);
    }
    EXPECT_EQ(cycle, QList<int>({2, 1, 0, 2}));
    EXPECT_EQ(CheckBoxClickState(0, false), 1);
    EXPECT_EQ(CheckBoxClickState(1, false), 0);
    EXPECT_EQ(CheckBoxClickState(2, false), 1);
}

TEST(ChoiceRules, AutomaticSizes)
{
    // With a caption, width is text plus 17 (40 → 57) and height text plus 3 (13 → 16); without
    // one the box is 19 by 17. The image flag adds 20 either way.
    EXPECT_EQ(CheckBoxAutoSize(true, 40, 13, false), QSize(57, 16));
    EXPECT_EQ(CheckBoxAutoSize(true, 40, 13, true), QSize(77, 16));
    EXPECT_EQ(CheckBoxAutoSize(false, 0, 13, false), QSize(19, 17));
    EXPECT_EQ(CheckBoxAutoSize(false, 0, 13, true), QSize(39, 17));
    // A radio button adds 21 to its text (40 → 61), a 5-wide text still gives 41, and 16 in the
    // last argument adds 18 (61 → 79).
    EXPECT_EQ(RadioButtonAutoSize(40, 13, 0), QSize(61, 17));
    EXPECT_EQ(RadioButtonAutoSize(5, 13, 0), QSize(41, 17));
    EXPECT_EQ(RadioButtonAutoSize(40, 13, 16), QSize(79, 17));
}

TEST(ChoiceRules, GroupBoxInnerRect)
{
    const QRect client(0, 0, 130, 100);
    EXPECT_EQ(GroupBoxInnerRect(client, false, 16, 13), client);
    // A border insets the client by 3 on each side. A 13-high caption moves the top to 15, leaving
    // 100 - 15 - 3 = 82, and 16 as the third argument moves it to 17.
    EXPECT_EQ(GroupBoxInnerRect(client, true, 0, 0), QRect(3, 3, 124, 94));
    EXPECT_EQ(GroupBoxInnerRect(client, true, 0, 13), QRect(3, 15, 124, 82));
    EXPECT_EQ(GroupBoxInnerRect(client, true, 16, 13), QRect(3, 17, 124, 80));
    // Too low for its caption: empty, never negative.
    EXPECT_EQ(GroupBoxInnerRect(QRect(0, 0, 50, 10), true, 0, 13).height(), 0);
}

TEST(ChoiceRules, ItemTextsTagsAndImages)
{
    const struct
    {
        const char *text;
        bool tag;
        bool bild;
        int itemTag;
        const char *image;
        const char *caption;
    } cases[] = {
            {"10|bi_ok|OK", true, true, 10, "bi_ok", "OK"},
            {"10|bi_ok|OK", true, false, 10, "", "bi_ok|OK"},
            {"10|bi_ok|OK", false, true, -1, "10", "bi_ok|OK"},
            {"Ohne", true, true, -1, "", "Ohne"},
            {"x|A", true, false, -1, "", "A"},
            {"99999999999|A", true, false, 2147483647, "", "A"},
            {"|A", true, false, -1, "", "A"},
            {"7|", true, false, 7, "", ""},
    };
    // Only the fields switched on are split off: with the tag alone "bi_ok|OK" stays the caption,
    // and with the image alone "10" is the image. Text without '|' is all caption. An empty or
    // non-numeric tag reads as -1, and one too large for int gives 2147483647.
    for (const auto &c : cases) {
        const QString text = QString::fromLatin1(c.text);
        SCOPED_TRACE(c.text);
        const RadioItem item = SplitRadioItem(text, c.tag, c.bild);
        EXPECT_EQ(item.image, QString::fromLatin1(c.image));
        EXPECT_EQ(item.caption, QString::fromLatin1(c.caption));
        EXPECT_EQ(RadioItemTag(text, c.tag), c.itemTag);
    }
}

TEST(ChoiceRules, StFindsWholeTextThenCaption)
{
    const QStringList items{QStringLiteral("10|bi_ok|Erdgeschoss"),
                            QStringLiteral("20|bi_ok|Obergeschoss"),
                            QStringLiteral("30|bi_ok|erdgeschoss"),
                            QStringLiteral("40|bi_ok|Dach")};
    const struct
    {
        const char *value;
        int index;
    } cases[] = {
            {"20|bi_ok|Obergeschoss", 1},
            {"20|BI_OK|OBERGESCHOSS", 1},
            {"40|", 3},
            {"Obergeschoss", 1},
            {"erdgeschoss", 2},
            {"ERDGESCHOSS", 0},
            {"da", 3},
            {"Keller", -1},
            {"", 0},
    };
    // The whole text is tried first, case-insensitively and as a prefix ("40|" → 3), then the
    // captions. There an exact match ("erdgeschoss" → 2) beats an earlier case-insensitive one
    // ("ERDGESCHOSS" → 0), and a prefix ("da") finds Dach. An empty value gives 0.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(FindRadioItem(items, QString::fromLatin1(c.value), true, true), c.index);
    }
    EXPECT_EQ(FindRadioItem(QStringList(), QStringLiteral("a"), false, false), -1);
}

TEST(ChoiceRules, GridFillsColumnsTopToBottom)
{
    RadioGridInput in;
    in.inner = QRect(3, 15, 194, 82); // bottom 97
    in.width = 200;
    in.columns = 2;
    in.count = 5;
    in.firstButtonHeight = 25;
    const QList<QRect> rects = RadioGridRects(in);
    ASSERT_EQ(rects.size(), 5);
    // Three rows of (97 - 15 - 2) div 3 = 26; columns (200 - 11) div 2 = 94 wide from 8.
    EXPECT_EQ(rects[0], QRect(8, 15, 94, 25));
    EXPECT_EQ(rects[2], QRect(8, 15 + 52, 94, 25));
    EXPECT_EQ(rects[3], QRect(8 + 94, 15, 94, 25));
    EXPECT_EQ(rects[4], QRect(8 + 94, 15 + 26, 94, 25));

    // Columns as wide as their captions, 6 apart, at least 20.
    in.itemSize = true;
    // Each rect is its caption plus 20 (0 → 20, 5 → 25), a column is as wide as its widest rect
    // (50 + 20 = 70), the next column starts 6 further at 77, and without a border the first
    // starts at 1.
    in.captionWidths = {30, 50, 10, 0, 5};
    in.border = false;
    const QList<QRect> sized = RadioGridRects(in);
    EXPECT_EQ(sized[1], QRect(1, 15 + 26, 70, 25));
    EXPECT_EQ(sized[3], QRect(1 + 70 + 6, 15, 20, 25));
    EXPECT_EQ(sized[4], QRect(1 + 70 + 6, 15 + 26, 25, 25));

    // No columns count as one; no items give none.
    in.itemSize = false;
    in.columns = 0;
    EXPECT_EQ(RadioGridRects(in).size(), 5);
    in.count = 0;
    EXPECT_TRUE(RadioGridRects(in).isEmpty());
}

TEST(ChoiceRules, RadioButtonsTabToTheCheckedOneAndArrowsMoveTheChoice)
{
    // A checked button always stops Tab; an unchecked one only when the second argument is false.
    EXPECT_TRUE(RadioButtonTabStop(true, true));
    EXPECT_FALSE(RadioButtonTabStop(false, true));
    EXPECT_TRUE(RadioButtonTabStop(false, false));
    const struct
    {
        int index;
        int count;
        quint16 key;
        int target;
    } cases[] = {
            {0, 3, 40, 1},
            {0, 3, 39, 1},
            {2, 3, 40, 0},
            {0, 3, 38, 2},
            {1, 3, 37, 0},
            {1, 3, 9, -1},
            {0, 0, 40, -1},
            {0, 1, 40, 0},
    };
    // 39 moves like 40 and 37 like 38, wrapping at both ends; other keys and an empty group give
    // -1, and a single button targets itself.
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.index << " " << c.key);
        EXPECT_EQ(RadioButtonArrowTarget(c.index, c.count, c.key), c.target);
    }
}

} // namespace
} // namespace frigano
