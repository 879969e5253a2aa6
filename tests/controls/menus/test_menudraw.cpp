/*
 * Checks MenuDrawItem by drawing single item views onto a recording canvas and asserting the
 * texts, lines, pictures and setter calls it records. Each test builds a view with the fixture's
 * item helper, changes a few flags, and draws through the draw helper into a 120 x 22 rectangle at
 * y 44, so expected coordinates are offsets from that rectangle. The canvas is shared by all draws
 * in a test, so later assertions read the last recorded entry or clear the lines first.
 */
#include "menufixture.h"

#include "controls/menus/menudraw.h"

#include "draw/stil.h"

#include "support/recordingcanvas.h"

namespace frigano {
namespace {

class MenuDrawTest : public test::MenuTest
{
protected:
    // The item drawn at (0, 44), 120 x 22, with the plain gutter unless given.
    test::RecordingCanvas &draw(const MenuItemView &v,
                                MenuGutter gutter = {16, false},
                                bool selected = false)
    {
        // Draws into the shared canvas without clearing it, so records from earlier draws in the
        // same test stay in place.
        MenuDrawItem(canvas, v, QRect(0, 44, 120, 22), gutter, look, selected);
        return canvas;
    }

    test::RecordingCanvas canvas;
};

TEST_F(MenuDrawTest, CaptionStartsAfterTheGutterCentredOnH)
{
    // Gutter 16 + 6, then 4; "H" is 12 high in the 9 pt font.
    draw(item(QStringLiteral("Speichern")));
    ASSERT_EQ(canvas.texts.size(), 1);
    EXPECT_EQ(canvas.texts[0].text, QStringLiteral("Speichern"));
    EXPECT_EQ(canvas.texts[0].x, 26);
    // Vertical centring: (22 - 12) / 2 = 5 below the rectangle's top, so the text sits at y 49.
    EXPECT_EQ(canvas.texts[0].y, 44 + (22 - 12) / 2);
    EXPECT_FALSE(canvas.texts[0].bold);
    // A caption without '&' gets no underline.
    EXPECT_TRUE(canvas.lines.isEmpty());
}

TEST_F(MenuDrawTest, AcceleratorIsUnderlinedAndAmpersandsShowAsTheyAre)
{
    draw(item(QStringLiteral("&Datei")));
    EXPECT_EQ(canvas.texts.last().text, QStringLiteral("Datei"));
    // The underline covers only the first character: from x 26 to 26 + 7 (7 pixels per character
    // on this canvas), at the text top 49 plus the 12-pixel height of H.
    ASSERT_EQ(canvas.lines.size(), 1);
    EXPECT_EQ(canvas.lines[0].x1, 26);
    EXPECT_EQ(canvas.lines[0].x2, 26 + 7);
    EXPECT_EQ(canvas.lines[0].y1, 49 + 12);

    // An item with the accelerator off keeps its caption doubled: it shows "&".
    canvas.lines.clear();
    draw(item(QStringLiteral("Tom && Jerry")));
    EXPECT_EQ(canvas.texts.last().text, QStringLiteral("Tom & Jerry"));
    // The doubled ampersand is drawn as one '&' and produces no underline.
    EXPECT_TRUE(canvas.lines.isEmpty());
}

TEST_F(MenuDrawTest, ItemWithoutHandlerGetsARedDiagonal)
{
    MenuItemView v = item(QStringLiteral("Später"));
    v.hasHandler = false;
    // Turned on so that the pen colour call shows up in calls for the check below.
    canvas.recordSetters = true;
    draw(v);
    ASSERT_EQ(canvas.lines.size(), 1);
    const test::RecordedLine &l = canvas.lines[0];
    // The diagonal is inset by 2 pixels inside the item: from y 46 to 64 within 44..66, and from x
    // 24, two past the 22-pixel gutter, to 118 of 120.
    EXPECT_EQ(QRect(QPoint(l.x1, l.y1), QPoint(l.x2, l.y2)), QRect(QPoint(24, 46), QPoint(118, 64)));
    EXPECT_TRUE(canvas.calls.contains(QStringLiteral("SetPenColor 0000FF")));

    // Not for sub-menus, titles, separators or disabled items.
    const auto without = [&](auto change) {
        MenuItemView w = v;
        change(w);
        canvas.lines.clear();
        draw(w);
        return canvas.lines.isEmpty();
    };
    EXPECT_TRUE(without([](MenuItemView &w) { w.hasSubItems = true; }));
    EXPECT_TRUE(without([](MenuItemView &w) { w.titel = true; }));
    EXPECT_TRUE(without([](MenuItemView &w) {
        // The separator also gets lastVisible so that it draws no separator line of its own, and
        // only the diagonal is being checked.
        w.separator = true;
        w.lastVisible = true;
    }));
    EXPECT_TRUE(without([](MenuItemView &w) { w.enabled = false; }));
}

TEST_F(MenuDrawTest, TitleIsWhiteBoldAndDisabledTextGrey)
{
    MenuItemView titel = item(QStringLiteral("Ansicht"));
    titel.titel = true;
    titel.enabled = false;
    draw(titel);
    ASSERT_EQ(canvas.texts.size(), 1);
    EXPECT_TRUE(canvas.texts[0].bold);
    // The title here is also disabled, so the white colour shows that the title colour wins over
    // the disabled grey checked next.
    EXPECT_TRUE(canvas.calls.last().contains(QStringLiteral("color=FFFFFF")));

    MenuItemView off = item(QStringLiteral("Drucken"));
    off.enabled = false;
    draw(off);
    EXPECT_TRUE(canvas.calls.last().contains(QStringLiteral("color=808080")));
    EXPECT_FALSE(canvas.texts.last().bold);

    MenuItemView standard = item(QStringLiteral("Öffnen"));
    // A default item is drawn bold like a title.
    standard.isDefault = true;
    draw(standard);
    EXPECT_TRUE(canvas.texts.last().bold);
}

TEST_F(MenuDrawTest, ImagesMoveRightWhenCheckItemsAndImagesMix)
{
    MenuItemView v = item(QStringLiteral("Farbig"));
    v.imageIndex = 2;
    draw(v);
    ASSERT_EQ(canvas.pictures.size(), 1);
    // With a plain gutter the image sits 3 pixels in from the rectangle's left and top: (3, 47),
    // 16 x 16.
    EXPECT_EQ(canvas.pictures[0].rect, QRect(3, 44 + 3, 16, 16));

    // With a mixed gutter of 29, the image area starts at x 14, so the image is drawn at 14 + 3.
    draw(v, MenuGutter{16 + 13, true});
    ASSERT_EQ(canvas.pictures.size(), 2);
    EXPECT_EQ(canvas.pictures[1].rect, QRect(14 + 3, 44 + 3, 16, 16));
    // The text moves with the wider gutter.
    EXPECT_EQ(canvas.texts.last().x, 29 + 6 + 4);

    // The image area handed to OnDrawBild.
    QRect area;
    // The handler receives the image area and the selected flag; the test keeps the area for the
    // check below.
    v.drawBild = [&](TmyCanvas &, const QRect &r, bool selected) {
        area = r;
        EXPECT_TRUE(selected);
    };
    draw(v, MenuGutter{29, true}, true);
    // The area is the right part of the mixed gutter, starting at x 14, 14 pixels wide and as tall
    // as the item.
    EXPECT_EQ(area, QRect(14, 44, 14, 22));
}

TEST_F(MenuDrawTest, ShortcutIsRightAligned)
{
    MenuItemView v = item(QStringLiteral("Ende"));
    v.shortcut = QStringLiteral("Alt+F4");
    draw(v);
    ASSERT_EQ(canvas.texts.size(), 2);
    EXPECT_EQ(canvas.texts[1].text, QStringLiteral("Alt+F4"));
    // The x position is counted back from the rectangle's right edge at 120.
    EXPECT_EQ(canvas.texts[1].x, 120 - 7 * 7 - 5);
}

TEST_F(MenuDrawTest, SeparatorIsALineUnlessLastOfASubMenu)
{
    MenuItemView v = item(QString());
    v.separator = true;
    draw(v);
    ASSERT_EQ(canvas.lines.size(), 1);
    // Flat look: a single line at mid-height, 44 + 11 - 1, from the text start at 26 to 117.
    EXPECT_EQ(canvas.lines[0].y1, 44 + 11 - 1);
    EXPECT_EQ(canvas.lines[0].x1, 26);
    EXPECT_EQ(canvas.lines[0].x2, 117);
    EXPECT_TRUE(canvas.texts.isEmpty());

    // Classic: a dark and a white line from the left edge.
    look.flat = false;
    canvas.lines.clear();
    draw(v);
    ASSERT_EQ(canvas.lines.size(), 2);
    EXPECT_EQ(canvas.lines[0].x1, 0);
    // The second line lies one pixel below the first, at 44 + 11.
    EXPECT_EQ(canvas.lines[1].y1, 44 + 11);

    v.lastVisible = true;
    canvas.lines.clear();
    // A separator marked lastVisible draws nothing.
    draw(v);
    EXPECT_TRUE(canvas.lines.isEmpty());
}

} // namespace
} // namespace frigano
