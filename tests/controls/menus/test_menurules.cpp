/*
 * Checks the pure rules behind owner-drawn menus: the gutter width for a list of item views, item
 * sizes for each look, caption text with the accelerator on or off, index checks for swapping, and
 * the popup position at a button. Most tests are tables looped under SCOPED_TRACE, so a failure
 * names its case. Sizes are measured on a recording canvas with the fixture's look, whose image
 * list holds 16-pixel images. The fixture resets the style before and after each test, so a change
 * to currentStil() stays inside one test.
 */
#include "menufixture.h"

#include "controls/menus/menurules.h"

#include "draw/stil.h"

#include "support/recordingcanvas.h"

namespace frigano {
namespace {

using MenuRulesTest = test::MenuTest;

TEST_F(MenuRulesTest, GutterWidensOnlyForCheckItemsWithImages)
{
    const QList<MenuItemView> plain{item(QStringLiteral("Neu")),
                                    item(QStringLiteral("Laden")),
                                    item(QStringLiteral("Ende"))};
    MenuGutter g = MenuGutterWidth(plain, look);
    // Plain items keep the base gutter of 16 and mixed stays false.
    EXPECT_EQ(g.width, 16);
    EXPECT_FALSE(g.mixed);

    QList<MenuItemView> mixed = plain;
    mixed[1].checkbox = true;
    EXPECT_EQ(MenuGutterWidth(mixed, look).width, 16); // check box without image
    mixed[1].imageIndex = 3;
    g = MenuGutterWidth(mixed, look);
    // Only a check item that also has an image widens the gutter by 13 and sets mixed.
    EXPECT_EQ(g.width, 16 + 13);
    EXPECT_TRUE(g.mixed);

    // A radio item counts as well; an image elsewhere does not.
    QList<MenuItemView> radio = plain;
    radio[0].radio = true;
    radio[0].imageIndex = 1;
    EXPECT_TRUE(MenuGutterWidth(radio, look).mixed);
    QList<MenuItemView> apart = plain;
    apart[0].checkbox = true;
    apart[2].imageIndex = 1;
    // The check box and the image must be on the same item.
    EXPECT_FALSE(MenuGutterWidth(apart, look).mixed);
    // A plain item that is checked and has an image is no TmyMenuItem check item.
    QList<MenuItemView> foreign = plain;
    // The view is marked as not being a TmyMenuItem, so its checked state and image do not count.
    foreign[0].myItem = false;
    foreign[0].checked = true;
    foreign[0].imageIndex = 1;
    EXPECT_FALSE(MenuGutterWidth(foreign, look).mixed);

    // Without image list no item has an image; the menu bar's own items have no gutter.
    EXPECT_FALSE(MenuGutterWidth(mixed, MenuLook{}).mixed);
    EXPECT_EQ(MenuGutterWidth(plain, look, true).width, 0);
}

TEST_F(MenuRulesTest, ItemMeasuresFollowTheLook)
{
    // The style's font is 9 pt (12 pixels high): 7 pixels per character on this canvas.
    test::RecordingCanvas canvas;
    const MenuGutter gutter{16, false};
    MenuItemView plain = item(QStringLiteral("Speichern"));
    MenuItemView shortcut = plain;
    shortcut.shortcut = QStringLiteral(" Alt+F4 ");
    MenuItemView sub = plain;
    sub.hasSubItems = true;
    MenuItemView separator = item(QString());
    separator.separator = true;

    // base is the gutter 16, a fixed 9, the 9 characters of "Speichern" at 7 pixels each, and a
    // fixed 5 after the text.
    const int base = 16 + 9 + 9 * 7 + 5;
    MenuLook classic = look;
    classic.flat = false;
    MenuLook compact = look;
    compact.compact = true;
    MenuLook classicCompact = classic;
    classicCompact.compact = true;
    MenuLook noList = look;
    noList.images = nullptr;
    // The same images as the fixture's list, but declared 12 x 12.
    TImageList narrow{12, 12, images.Images};
    MenuLook narrowImages = look;
    narrowImages.images = &narrow;

    // Each case pairs a view and a look with the expected size; the 19 passed to MenuMeasureItem
    // is the height the classic look keeps, as the classic case shows.
    const struct
    {
        const char *what;
        const MenuItemView &view;
        const MenuLook &look;
        QSize size;
    } cases[] = {
            {"flat", plain, look, {base, 22}},
            {"shortcut", shortcut, look, {base + 6 * 7 + 10, 22}},
            {"sub-items", sub, look, {base + 8, 22}},
            {"separator", separator, look, {16 + 9 + 5, 4}},
            {"compact", plain, compact, {base, 16}},
            {"without list", plain, noList, {base, 22}},
            {"narrow images", plain, narrowImages, {base + 4, 18}},
            {"classic keeps the platform's height", plain, classic, {base, 19}},
            {"classic compact", plain, classicCompact, {base, 18}},
            {"classic compact without list", plain, MenuLook{false, true, nullptr}, {base, 18}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(MenuMeasureItem(canvas, c.view, gutter, c.look, 19), c.size);
    }

    // The style's item height raises flat items; a title is measured in bold.
    currentStil().MenueWert = 30;
    EXPECT_EQ(MenuMeasureItem(canvas, plain, gutter, look, 19).height(), 30);
    // The compact look ignores the style's item height and keeps 16.
    EXPECT_EQ(MenuMeasureItem(canvas, plain, gutter, compact, 19).height(), 16);
    MenuItemView titel = plain;
    titel.titel = true;
    MenuMeasureItem(canvas, titel, gutter, look, 19);
    // Measuring a title leaves the canvas font bold, which is how the bold measure is seen here.
    EXPECT_TRUE(canvas.GetFontStyle().testFlag(fsBold));
    // With a zero gutter the fixed 9 goes as well, leaving only the 9 x 7 caption and the trailing
    // 5.
    EXPECT_EQ(MenuMeasureItem(canvas, plain, MenuGutter{0, false}, look, 19).width(), 9 * 7 + 5);
}

TEST_F(MenuRulesTest, CaptionKeepsAmpersandsWhenTheAcceleratorIsOff)
{
    // With the accelerator on the caption is returned unchanged.
    EXPECT_EQ(MenuCaptionText(QStringLiteral("&Speichern"), true), QStringLiteral("&Speichern"));
    EXPECT_EQ(MenuCaptionText(QStringLiteral("Tom & Jerry"), false), QStringLiteral("Tom && Jerry"));
    // "%a" is replaced by the text after '|', which is then dropped from the caption, and the
    // inserted '&' is doubled too.
    EXPECT_EQ(MenuCaptionText(QStringLiteral("Datei %a öffnen|A&B"), false),
              QStringLiteral("Datei A&&B öffnen"));
    // Switching the accelerator on undoes the doubling; switching it off doubles every '&'.
    EXPECT_EQ(MenuCaptionSwitched(QStringLiteral("Tom && Jerry"), true),
              QStringLiteral("Tom & Jerry"));
    EXPECT_EQ(MenuCaptionSwitched(QStringLiteral("&Datei"), false), QStringLiteral("&&Datei"));
}

TEST_F(MenuRulesTest, SwapNeedsTwoDifferentItemsInside)
{
    const struct
    {
        int i, j;
        bool allowed;
    } cases[] = {{0, 2, true},
                 {2, 0, true},
                 {1, 1, false},
                 {-1, 0, false},
                 {0, -1, false},
                 {0, 3, false},
                 {3, 4, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.i << "," << c.j);
        // Both indexes must lie in 0..2 for a count of 3 and must differ; their order does not
        // matter.
        EXPECT_EQ(SwapItemsAllowed(c.i, c.j, 3), c.allowed);
    }
}

TEST_F(MenuRulesTest, PopupAtButtonOpensAtTheMouseOnlyNearTheCentre)
{
    const QPoint centre(400, 300);
    const struct
    {
        QPoint cursor;
        QPoint at;
    } cases[] = {
            {{410, 305}, {410, 305}},
            {{479, 349}, {479, 349}},
            {{321, 251}, {321, 251}},
            {{480, 300}, centre},
            {{400, 350}, centre},
            {{320, 300}, centre},
            {{900, 700}, centre},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.cursor.x() << "," << c.cursor.y());
        EXPECT_EQ(PopupAtButtonPos(centre, c.cursor), c.at);
    }
    // Without a cursor position the menu opens at the centre.
    EXPECT_EQ(PopupAtButtonPos(centre, std::nullopt), centre);
}

} // namespace
} // namespace frigano
