/*
 * Exercises the colour, key-name and canvas helpers from draw/colors.h with GoogleTest.
 * Conversions, mixing and key mapping are checked against fixed values in case tables, each row
 * labelled with SCOPED_TRACE. Drawing routines paint in black on small white ARGB32 images, whose
 * pixels are read back as '#'/'.' strings or compared image to image, so any non-white pixel
 * counts as ink. Long-line cases draw onto a test::Strichaufnahme device and check the count and
 * position of the rectangles its Striche() returns. Text tests share a fixture with one fixed
 * font, so accelerator output can be compared pixel for pixel with plain output.
 */
#include "draw/colors.h"

#include "support/strichaufnahme.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>

using namespace frigano;

namespace {

// Opaque white as a raw QRgb. isSet compares against it exactly, so any drawn pixel counts as set,
// even a light one or a red or blue gradient pixel.
constexpr QRgb kWhite = 0xFFFFFFFF;

// Untouched pixels equal kWhite exactly. The image comparisons in the text and gradient tests
// depend on both sides starting from this same background.
QImage whiteImage(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::white);
    return image;
}

// The painter is ended before the image is returned, so all painting has finished when the caller
// reads pixels. The black pen is the default ink the tests expect from line and frame helpers.
QImage render(int w, int h, const std::function<void(QPainter &)> &draw)
{
    QImage image = whiteImage(w, h);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    draw(painter);
    painter.end();
    return image;
}

// Goes through fromQColor, which drops alpha (SystemColorsResolveToRgb checks this), so results
// compare directly with TColor constants and MixColors values.
TColor pixelColor(const QImage &image, int x, int y)
{
    return fromQColor(QColor(image.pixel(x, y)));
}

bool isSet(const QImage &image, int x, int y)
{
    return image.pixel(x, y) != kWhite;
}

// One character per pixel: '#' set, '.' white. For example, on a width-8 image with pixels 1..4 of
// the row set, the result is ".####...".
QString setPixelsOfRow(const QImage &image, int y)
{
    QString row;
    for (int x = 0; x < image.width(); ++x) {
        row += isSet(image, x, y) ? QLatin1Char('#') : QLatin1Char('.');
    }
    return row;
}

QString setPixelsOfColumn(const QImage &image, int x)
{
    QString column;
    for (int y = 0; y < image.height(); ++y) {
        column += isSet(image, x, y) ? QLatin1Char('#') : QLatin1Char('.');
    }
    return column;
}

} // namespace

// myIntToHex8 always gives eight upper-case digits, zero-padded. HexPairToInt returns a value only
// for exactly two upper-case hex digits. Lower-case digits ("7f"), one or three characters,
// non-hex characters and the empty string all give 0.
TEST(Colors, HexTexts)
{
    EXPECT_EQ(myIntToHex8(0xFF), QStringLiteral("000000FF"));
    EXPECT_EQ(myIntToHex8(0xDEADBEEF), QStringLiteral("DEADBEEF"));

    const struct
    {
        const char *text;
        int value;
    } pairs[] = {{"FF", 255}, {"0A", 10}, {"7f", 0}, {"F", 0}, {"FFF", 0}, {"G0", 0}, {"", 0}};
    for (const auto &c : pairs) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(HexPairToInt(QString::fromLatin1(c.text)), c.value);
    }
}

// Each colour is checked both ways: to its identifier and html text, and back. A "-" name marks a
// colour with no identifier, so the reverse name lookup is skipped for it. For system colours the
// html text shows the stored number's low bytes, so clBtnFace gives "#0F0000".
TEST(Colors, NamesAndHtmlRoundTrip)
{
    const struct
    {
        TColor color;
        const char *name;
        const char *html;
    } cases[] = {
            {clRed, "clRed", "#FF0000"},
            {clBlue, "clBlue", "#0000FF"},
            {clBlack, "clBlack", "#000000"},
            {clWhite, "clWhite", "#FFFFFF"},
            {clSilver, "clSilver", "#C0C0C0"},
            {clSkyBlue, "clSkyBlue", "#A6CAF0"},
            {myRGB(0x12, 0x34, 0x56), "-", "#123456"},
            // System colours keep their number in both text forms.
            {clBtnFace, "clBtnFace", "#0F0000"},
            {clWindowText, "clWindowText", "#080000"},
            {cl3DDkShadow, "cl3DDkShadow", "#150000"},
            {clNone, "clNone", "#FFFFFF"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name);
        const QString html = QString::fromLatin1(c.html);
        EXPECT_EQ(ColorToName(c.color), name);
        EXPECT_EQ(ColorToHtml(c.color), html);
        // Only rows that carry a real identifier are parsed back by name.
        if (name != QLatin1String("-")) {
            EXPECT_EQ(TextToColor(name), c.color);
        }
        // Only colours with a zero top byte are parsed back from html, since the html text carries
        // just the three low bytes. Upper- and lower-case digits must both parse.
        if ((c.color & 0xFF000000) == 0) {
            EXPECT_EQ(TextToColor(html), c.color);
            EXPECT_EQ(TextToColor(html.toLower()), c.color);
        }
    }
}

// TextToColor matches identifiers without case. Text starting with '#' is read as pairs in R, G, B
// order. Any other text gives clBlack. Worked example: "#FF00" reads red FF, green 00 and a
// missing blue as 0, giving 0x0000FF. This shows red is stored in the lowest byte, so "#GG00FF"
// gives 0xFF0000 with blue in the high byte. Text after three pairs is ignored.
TEST(Colors, TextToColorFallsBackToBlack)
{
    const struct
    {
        const char *text;
        TColor color;
    } cases[] = {
            {"clred", clRed}, // identifiers ignore case
            {"CLBTNFACE", clBtnFace},
            {"#F", clBlack},
            {"#FF00", 0x0000FF}, // missing pairs read as 0
            {"#GG00FF", 0xFF0000}, // a pair that is no hex number reads as 0
            {"#00ff00trailing", clLime},
            {"red", clBlack},
            {"FF0000", clBlack},
            {"", clBlack},
            {"clLtGray", clBlack}, // an alias outside the identifier map
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextToColor(QString::fromLatin1(c.text)), c.color);
    }
}

// ColorToRGB maps clSysColor plus an index to a fixed RGB value and an unknown index (200) to
// black. Plain RGB values pass through unchanged.
TEST(Colors, SystemColorsResolveToRgb)
{
    EXPECT_EQ(ColorToRGB(clBtnFace), myRGB(240, 240, 240));
    EXPECT_EQ(ColorToRGB(clWindow), clWhite);
    EXPECT_EQ(ColorToRGB(clWindowText), clBlack);
    EXPECT_EQ(ColorToRGB(clSysColor | 200), clBlack);
    EXPECT_EQ(ColorToRGB(myRGB(1, 2, 3)), myRGB(1, 2, 3));

    quint8 r = 0;
    quint8 g = 0;
    quint8 b = 0;
    ColorToRGBParts(myRGB(10, 20, 30), r, g, b);
    EXPECT_EQ(r, 10);
    EXPECT_EQ(g, 20);
    EXPECT_EQ(b, 30);
    // The parts of a system colour rebuild exactly what ColorToRGB resolves it to.
    ColorToRGBParts(clAppWorkSpace, r, g, b);
    EXPECT_EQ(myRGB(r, g, b), ColorToRGB(clAppWorkSpace));

    // toQColor resolves system colours as well. clNone becomes fully transparent, and fromQColor
    // discards alpha (50 here) on the way back.
    EXPECT_EQ(toQColor(clRed), QColor(255, 0, 0));
    EXPECT_EQ(toQColor(clBtnFace), QColor(240, 240, 240));
    EXPECT_EQ(toQColor(clNone).alpha(), 0);
    EXPECT_EQ(fromQColor(QColor(1, 2, 3, 50)), myRGB(1, 2, 3));
    // Unequal channels, so a swapped red/blue order would show in the round trip.
    EXPECT_EQ(fromQColor(toQColor(myRGB(96, 96, 176))), myRGB(96, 96, 176));
}

// The expected values follow c1 + f * (c2 - c1) per channel, with f clamped to [0, 1] and the
// result truncated. With f = 0.25, a = (100, 0, 200) and b = (200, 100, 0): red 100 + 25 = 125,
// green 0 + 25 = 25, blue 200 - 50 = 150. clBtnFace mixes as its raw number, giving red 15.
TEST(Colors, MixingTruncatesAndClamps)
{
    const TColor a = myRGB(100, 0, 200);
    const TColor b = myRGB(200, 100, 0);
    const struct
    {
        TColor c1;
        TColor c2;
        float f;
        TColor expected;
    } cases[] = {
            {clBlack, clWhite, 0.5f, myRGB(127, 127, 127)}, // 127.5 truncated
            {a, b, 0.0f, a},
            {a, b, 1.0f, b},
            {a, b, -1.0f, a},
            {a, b, 2.0f, b},
            {a, b, 0.25f, myRGB(125, 25, 150)},
            {clBtnFace, clWhite, 0.0f, myRGB(15, 0, 0)}, // system colours not resolved
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.f);
        EXPECT_EQ(MixColors(c.c1, c.c2, c.f), c.expected);
    }

    // MixColors3 goes from c1 to c2 over the first half and from c2 to c3 over the second. At 0.75
    // it lies halfway from red to white, so green and blue are 127.5, truncated to 127.
    EXPECT_EQ(MixColors3(clBlack, clRed, clWhite, 0.0f), clBlack);
    EXPECT_EQ(MixColors3(clBlack, clRed, clWhite, 0.25f), myRGB(127, 0, 0));
    EXPECT_EQ(MixColors3(clBlack, clRed, clWhite, 0.5f), clRed);
    EXPECT_EQ(MixColors3(clBlack, clRed, clWhite, 0.75f), myRGB(255, 127, 127));
    EXPECT_EQ(MixColors3(clBlack, clRed, clWhite, 1.0f), clWhite);
}

// Darkening subtracts 255 * f from each channel, clamped at 0. Lightening adds it, clamped at 255.
// With f = 0.2 the step is 51: 100 becomes 49 and 50 clamps to 0 when darkening; 250 clamps to 255
// and 10 becomes 61 when lightening.
TEST(Colors, DarkenAndLighten)
{
    EXPECT_EQ(DarkenColor(clWhite, 1.0f), clBlack);
    EXPECT_EQ(LightenColor(clBlack, 1.0f), clWhite);
    // 255 * 0.2 = 51
    EXPECT_EQ(DarkenColor(myRGB(100, 50, 10), 0.2f), myRGB(49, 0, 0));
    EXPECT_EQ(LightenColor(myRGB(100, 250, 10), 0.2f), myRGB(151, 255, 61));
    // System colours are resolved first.
    EXPECT_EQ(DarkenColor(clBtnFace, 0.0f), myRGB(240, 240, 240));
}

// Known virtual-key codes print as names and others as decimal (65). Modifier words are always
// appended in the fixed order Shift Alt Ctrl Left Right Middle Double, whatever order the flags
// were combined in.
TEST(Colors, KeyNames)
{
    const struct
    {
        int key;
        TShiftState shift;
        const char *name;
    } cases[] = {
            {13, ssShift | ssCtrl, "VK_RETURN Shift Ctrl"},
            {65, {}, "65"},
            {8, {}, "VK_BACK"},
            {33, {}, "VK_PRIOR"},
            {47, ssDouble, "VK_HELP Double"},
            {9,
             ssDouble | ssMiddle | ssRight | ssLeft | ssCtrl | ssAlt | ssShift,
             "VK_TAB Shift Alt Ctrl Left Right Middle Double"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(KeyName(c.key, c.shift), QString::fromLatin1(c.name));
    }

    QString s = QStringLiteral("a");
    AppendText(s, QStringLiteral("b"));
    EXPECT_EQ(s, QStringLiteral("ab"));
}

// Letters and digits map to their ASCII codes and F1..F24 to 112..135. Return and Enter share 13.
// Unmapped punctuation gives 0, while Key_Print comes back as its own Qt value.
TEST(Colors, QtKeysAndModifiersMapToVirtualKeys)
{
    const struct
    {
        int qtKey;
        int vk;
    } cases[] = {
            {Qt::Key_Return, 13},
            {Qt::Key_Enter, 13},
            {Qt::Key_Backspace, 8},
            {Qt::Key_PageUp, 33},
            {Qt::Key_Delete, 46},
            {Qt::Key_A, 65},
            {Qt::Key_5, 53},
            {Qt::Key_F1, 112},
            {Qt::Key_F24, 135},
            {Qt::Key_Exclam, 0},
            {Qt::Key_Print, Qt::Key_Print},
            {Qt::Key_Plus, 187},
            {Qt::Key_Minus, 189},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.qtKey);
        EXPECT_EQ(VirtualKeyFromQtKey(c.qtKey), c.vk);
    }
    // The number pad's operators have codes of their own, its digits do not; "*" and "/"
    // have none off the pad.
    const struct
    {
        int qtKey;
        Qt::KeyboardModifiers modifiers;
        int vk;
    } mitZusatz[] = {
            {Qt::Key_Asterisk, Qt::KeypadModifier, 106},
            {Qt::Key_Plus, Qt::KeypadModifier, 107},
            {Qt::Key_Minus, Qt::KeypadModifier | Qt::ShiftModifier, 109},
            {Qt::Key_Slash, Qt::KeypadModifier, 111},
            {Qt::Key_Minus, Qt::ShiftModifier, 189},
            {Qt::Key_Asterisk, Qt::ShiftModifier, 0},
            {Qt::Key_Slash, Qt::NoModifier, 0},
            {Qt::Key_5, Qt::KeypadModifier, 53},
            {Qt::Key_Down, Qt::KeypadModifier, 40},
    };
    // The modifier overload adds the keypad-specific codes. Shift alone does not change a key's
    // code, and non-operator keypad keys keep their ordinary codes.
    for (const auto &c : mitZusatz) {
        SCOPED_TRACE(c.qtKey);
        EXPECT_EQ(VirtualKeyFromQtKey(c.qtKey, c.modifiers), c.vk);
    }
    // ShiftStateFromQt turns Qt modifiers into shift flags, so the name lists Alt before Ctrl as
    // KeyName orders them.
    EXPECT_EQ(KeyName(VirtualKeyFromQtKey(Qt::Key_Home),
                      ShiftStateFromQt(Qt::ControlModifier | Qt::AltModifier)),
              QStringLiteral("VK_HOME Alt Ctrl"));
    // Mouse buttons become ssLeft/ssMiddle, and the third argument adds ssDouble.
    EXPECT_EQ(ShiftStateFromQt(Qt::ShiftModifier, Qt::LeftButton | Qt::MiddleButton, true),
              ssShift | ssLeft | ssMiddle | ssDouble);
}

// The last point is not drawn. From x 1 to 5, only pixels 1..4 are set.
TEST(Canvas, LinesLeaveOutTheirEndPoint)
{
    const QImage image = render(8, 4, [](QPainter &p) { CanvasLine(p, 1, 1, 5, 1); });
    EXPECT_EQ(setPixelsOfRow(image, 1), QStringLiteral(".####..."));

    // CanvasLineTo draws from the pen position and moves the pen to the target. Column 6 therefore
    // gets rows 0..2 set and row 3 left empty.
    QPoint pen(6, 0);
    const QImage image2 = render(8, 4, [&](QPainter &p) {
        CanvasLineTo(p, pen, 6, 3);
        CanvasLineColored(p, 0, 3, 3, 3, clRed);
        // CanvasLineColored leaves the painter's pen in the colour it drew with.
        EXPECT_EQ(fromQColor(p.pen().color()), clRed);
    });
    EXPECT_EQ(pen, QPoint(6, 3));
    EXPECT_EQ(setPixelsOfColumn(image2, 6), QStringLiteral("###."));
    EXPECT_EQ(pixelColor(image2, 0, 3), clRed);
    EXPECT_EQ(setPixelsOfRow(image2, 3), QStringLiteral("###....."));
}

// Long lines step only through the part that reaches the device: each step is the pixel the
// whole line has there, in 64 bits, and no step lies outside the device.
TEST(Canvas, LongLinesStepOnlyThroughTheDevice)
{
    const struct
    {
        int x1, y1, x2, y2;
        std::size_t sichtbar; // steps within the page; a few more may touch its edges
    } cases[] = {
            {200, 100, 1900, 1000000, 2869}, // a layout line far past the page
            {1900, 1000000, 200, 100, 2869}, // the same line drawn back
            {INT_MIN, INT_MIN, INT_MAX, INT_MAX, 2100}, // the whole int range
            {INT_MAX, 2100 - INT_MAX, 2100 - INT_MAX, INT_MAX, 2100},
            {-5000000, 1500, 5000000, 1500, 1}, // horizontal: one fill
            {700, INT_MAX, 700, INT_MIN, 1}, // vertical: one fill
            {3000, -1000000, 3000, 1000000, 0}, // beside the page
            {-1000000, 5000, 1000000, 5001, 0}, // below it
    };
    // A fresh page per case, so each count covers only that case's line.
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2);
        test::Strichaufnahme seite(QSize(2100, 2970));
        QPainter p(&seite);
        p.setPen(Qt::black);
        CanvasLine(p, c.x1, c.y1, c.x2, c.y2);
        p.end();
        // Up to eight extra rectangles are allowed for steps at the page edges. No slack is
        // allowed when a single fill or nothing is expected.
        EXPECT_GE(seite.Striche().size(), c.sichtbar);
        EXPECT_LE(seite.Striche().size(), c.sichtbar + (c.sichtbar > 1 ? 8U : 0U));
        // Computed in double, because x2 - x1 over the whole int range overflows int.
        const double dx = double(c.x2) - c.x1;
        const double dy = double(c.y2) - c.y1;
        for (const QRectF &r : seite.Striche()) {
            // Each rectangle must meet the page grown by 2 pixels on every side.
            EXPECT_TRUE(QRectF(-2, -2, 2104, 2974).intersects(r)) << r.x() << "," << r.y();
            if (dx != 0 && dy != 0) {
                // On the line: within half a pixel of it along the longer axis.
                const double t = std::abs(dy) >= std::abs(dx) ? (r.y() - c.y1) / dy
                                                              : (r.x() - c.x1) / dx;
                EXPECT_NEAR(r.x(), c.x1 + t * dx, 0.51);
                EXPECT_NEAR(r.y(), c.y1 + t * dy, 0.51);
            }
        }
    }

    // Under a scale and a clip the part inside the clip is stepped, as the whole line would.
    test::Strichaufnahme bild(QSize(400, 300));
    QPainter p(&bild);
    p.setPen(Qt::black);
    // A 4000x3000 window on a 400x300 device scales by 0.1. The clip of 100 logical units
    // therefore covers 100 device pixels, hence the 100..104 bound.
    p.setWindow(0, 0, 4000, 3000);
    p.setClipRect(QRect(1000, 1000, 100, 100));
    CanvasLine(p, 0, 0, 2000000, 2000000);
    p.end();
    ASSERT_FALSE(bild.Striche().empty());
    EXPECT_LE(bild.Striche().size(), 104U);
    EXPECT_GE(bild.Striche().size(), 100U);
    for (const QRectF &r : bild.Striche()) {
        // The line runs from the origin with equal scale on both axes, so every step has x equal
        // to y.
        EXPECT_EQ(r.x(), r.y());
    }

    // A horizontal line over the whole int range on a device that shows nearly all of it:
    // filled in pieces that an int can measure, from edge to edge.
    test::Strichaufnahme weit(QSize(400, 300));
    p.begin(&weit);
    p.setPen(Qt::black);
    p.translate(200, 0);
    // The scale maps INT_MIN to about -214.7 and INT_MAX to about 214.7. After the shift of 200,
    // the line covers about -14.7 to 414.7, past both edges of the 400-wide device. The two
    // rectangles must together reach from 0 to 400.
    p.scale(1e-7, 1);
    CanvasLine(p, INT_MIN, 150, INT_MAX, 150);
    p.end();
    ASSERT_EQ(weit.Striche().size(), 2U);
    EXPECT_LE(weit.Striche().front().left(), 0.0);
    EXPECT_GE(weit.Striche().back().right(), 400.0);
}

// Pixels on the last int position: the runs and single pixels are built from their corners, so
// no edge is computed past INT_MAX.
TEST(Canvas, LinesEndingOnTheLastIntPosition)
{
    // The translation puts logical INT_MAX - 15 at device pixel 0, so INT_MAX falls on device
    // pixel 15.
    const struct
    {
        const char *was;
        int x1, y1, x2, y2;
        QRectF tinte; // in device pixels, the device showing INT_MAX - 15 .. INT_MAX + 4
    } cases[] = {
            {"horizontal", INT_MAX, INT_MAX, INT_MAX - 10, INT_MAX, QRectF(6, 15, 10, 1)},
            {"vertical", INT_MAX, INT_MAX, INT_MAX, INT_MAX - 10, QRectF(15, 6, 1, 10)},
            {"diagonal", INT_MAX, INT_MAX, INT_MAX - 10, INT_MAX - 10, QRectF(6, 6, 10, 10)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.was);
        test::Strichaufnahme bild(QSize(20, 20));
        QPainter p(&bild);
        p.setPen(Qt::black);
        // Negated in double, so the offset is passed to translate as a floating value.
        p.translate(-(double(INT_MAX) - 15), -(double(INT_MAX) - 15));
        CanvasLine(p, c.x1, c.y1, c.x2, c.y2);
        p.end();
        ASSERT_FALSE(bild.Striche().empty());
        QRectF tinte;
        for (const QRectF &r : bild.Striche()) {
            tinte = tinte.united(r);
        }
        // The union of all rectangles must match exactly, so no piece may reach past the last int
        // position.
        EXPECT_EQ(tinte, c.tinte);
    }
}

// Vertical lines set rows 4, 6, 8 and horizontal ones set columns 3, 5, 7. The result is the same
// whichever end is given first, and the pen is never moved.
TEST(Canvas, DottedLinesSetEverySecondPixel)
{
    const struct
    {
        int x1, y1, x2, y2;
        bool vertical;
        const char *pixels;
    } cases[] = {
            {5, 3, 5, 9, true, "....#.#.#..."},
            {5, 9, 5, 3, true, "....#.#.#..."},
            {5, 4, 5, 8, true, "....#.#.#..."}, // even lower end is included
            {3, 5, 9, 5, false, "...#.#.#...."},
            {9, 5, 3, 5, false, "...#.#.#...."},
            {3, 5, 8, 5, false, "...#.#.#...."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2);
        QPoint pen(0, 0);
        const QImage image = render(12, 12, [&](QPainter &p) {
            CanvasDottedLine(p, pen, c.x1, c.y1, c.x2, c.y2);
        });
        const QString line = c.vertical ? setPixelsOfColumn(image, 5) : setPixelsOfRow(image, 5);
        EXPECT_EQ(line, QString::fromLatin1(c.pixels));
        EXPECT_EQ(pen, QPoint(0, 0));
    }

    // Any other direction: a plain line from the pen position, not from the first point.
    QPoint pen(0, 0);
    const QImage image = render(12, 12, [&](QPainter &p) { CanvasDottedLine(p, pen, 7, 1, 4, 4); });
    EXPECT_EQ(pen, QPoint(4, 4));
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(isSet(image, i, i)) << i;
    }
    EXPECT_FALSE(isSet(image, 4, 4));
    EXPECT_FALSE(isSet(image, 7, 1));

    // CanvasDottedLineTo starts from the pen at (2,0), so rows 0, 2 and 4 are set.
    QPoint pen2(2, 0);
    const QImage image2 = render(12, 12, [&](QPainter &p) { CanvasDottedLineTo(p, pen2, 2, 5); });
    EXPECT_EQ(setPixelsOfColumn(image2, 2), QStringLiteral("#.#.#......."));
}

// Every angle from the table is checked with sizes down to 1x1. All pixels inside the rectangle
// must be painted and none outside it. Red and blue both differ from white, so every painted pixel
// counts as set.
TEST(Canvas, GradientFillsExactlyItsRectangle)
{
    const int angles[] = {0, 45, 90, 135, 180, 225, 270, 315};
    const QSize sizes[] = {{5, 5}, {9, 3}, {3, 9}, {1, 1}, {2, 1}};
    for (const int angle : angles) {
        for (const QSize &size : sizes) {
            SCOPED_TRACE(testing::Message()
                         << "angle " << angle << " size " << size.width() << "x" << size.height());
            const QRect rect(QPoint(2, 3), size);
            const QImage image = render(16, 16, [&](QPainter &p) {
                GradientRect(p, clRed, clBlue, rect, angle);
            });
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    ASSERT_EQ(isSet(image, x, y), rect.contains(x, y)) << x << "," << y;
                }
            }
        }
    }
}

// Four rows or columns step by 1/5. The diagonal angles use N = 6 and t = (x + y) / 6, so (2,1)
// and (1,2) share t = 3/6. At 180 the colours run from red at the top, 0 reverses them, and 90 and
// 270 run across the columns.
TEST(Canvas, GradientColoursFollowTheAngle)
{
    const QRect rect(0, 0, 4, 4);
    const auto draw = [&](int angle) {
        return render(4, 4, [&](QPainter &p) { GradientRect(p, clRed, clBlue, rect, angle); });
    };
    // Rows 0..3 at t = row / 5.
    const QImage a180 = draw(180);
    EXPECT_EQ(pixelColor(a180, 2, 0), clRed);
    EXPECT_EQ(pixelColor(a180, 2, 3), MixColors(clRed, clBlue, 3.0f / 5.0f));
    EXPECT_EQ(pixelColor(a180, 0, 1), pixelColor(a180, 3, 1));
    const QImage a0 = draw(0);
    EXPECT_EQ(pixelColor(a0, 2, 0), clBlue);
    EXPECT_EQ(pixelColor(a0, 2, 3), MixColors(clBlue, clRed, 3.0f / 5.0f));

    const QImage a90 = draw(90);
    EXPECT_EQ(pixelColor(a90, 0, 2), clRed);
    EXPECT_EQ(pixelColor(a90, 3, 2), MixColors(clRed, clBlue, 3.0f / 5.0f));
    EXPECT_EQ(pixelColor(draw(270), 0, 2), clBlue);

    // 135: from the top-left corner (t = 0) to the bottom-right one (t = 1), N = 6.
    const QImage a135 = draw(135);
    EXPECT_EQ(pixelColor(a135, 0, 0), clRed);
    EXPECT_EQ(pixelColor(a135, 3, 3), clBlue);
    EXPECT_EQ(pixelColor(a135, 2, 1), MixColors(clRed, clBlue, 3.0f / 6.0f));
    EXPECT_EQ(pixelColor(a135, 1, 2), pixelColor(a135, 2, 1));
    EXPECT_EQ(pixelColor(draw(315), 0, 0), clBlue);

    // 225: bottom-left corner t = 1, top-right next to the corner t = 1 / N.
    const QImage a225 = draw(225);
    EXPECT_EQ(pixelColor(a225, 0, 3), clBlue);
    EXPECT_EQ(pixelColor(a225, 3, 0), MixColors(clRed, clBlue, 1.0f / 6.0f));
    EXPECT_EQ(pixelColor(a225, 1, 0), pixelColor(a225, 2, 1));
    EXPECT_EQ(pixelColor(draw(45), 0, 3), clRed);

    // System colours are resolved; any other angle draws nothing.
    const QImage face = render(4, 4, [&](QPainter &p) {
        GradientRect(p, clBtnFace, clBtnFace, rect, 180);
    });
    EXPECT_EQ(pixelColor(face, 1, 1), myRGB(240, 240, 240));
    // An angle that is not one from the table leaves the image white and the pen still black.
    const QImage none = render(4, 4, [&](QPainter &p) {
        GradientRect(p, clRed, clBlue, rect, 30);
        EXPECT_EQ(fromQColor(p.pen().color()), clBlack);
    });
    EXPECT_EQ(none, whiteImage(4, 4));
}

// The last argument, 2, cuts each corner by two pixels. Row 1 then runs only from x 3 to 8, and
// the sides step inward one pixel per row near each corner.
TEST(Canvas, CutCornerFrame)
{
    const QRect rect(1, 1, 10, 8); // outline at x 1..10, y 1..8
    const QImage cut = render(12, 11, [&](QPainter &p) {
        DrawCutCornerFrame(p, rect, false, false, false, false, 2);
    });
    EXPECT_EQ(setPixelsOfRow(cut, 1), QStringLiteral("...######..."));
    EXPECT_EQ(setPixelsOfRow(cut, 2), QStringLiteral("..#......#.."));
    EXPECT_EQ(setPixelsOfRow(cut, 3), QStringLiteral(".#........#."));
    EXPECT_EQ(setPixelsOfRow(cut, 8), QStringLiteral("...######..."));
    EXPECT_EQ(setPixelsOfColumn(cut, 10), QStringLiteral("...####...."));

    // A flat side keeps both of its corners square.
    const QImage flatTop = render(12, 11, [&](QPainter &p) {
        DrawCutCornerFrame(p, rect, true, false, false, false, 2);
    });
    EXPECT_EQ(setPixelsOfRow(flatTop, 1), QStringLiteral(".##########."));
    EXPECT_EQ(setPixelsOfRow(flatTop, 8), QStringLiteral("...######..."));
    const QImage flatLeft = render(12, 11, [&](QPainter &p) {
        DrawCutCornerFrame(p, rect, false, false, false, true, 2);
    });
    EXPECT_EQ(setPixelsOfColumn(flatLeft, 1), QStringLiteral(".########.."));
    EXPECT_EQ(setPixelsOfColumn(flatLeft, 10), QStringLiteral("...####...."));
}

// Radius 5 around (10,10) spans pixels 5..14 on both axes, ten pixels wide, inside the square [5,
// 15).
TEST(Canvas, CircleStaysInsideItsSquare)
{
    const QImage image = render(20, 20, [](QPainter &p) { CanvasCircle(p, 10, 10, 5); });
    EXPECT_EQ(setPixelsOfRow(image, 10).indexOf(QLatin1Char('#')), 5);
    EXPECT_EQ(setPixelsOfRow(image, 10).lastIndexOf(QLatin1Char('#')), 14);
    EXPECT_EQ(setPixelsOfColumn(image, 10).indexOf(QLatin1Char('#')), 5);
    EXPECT_EQ(setPixelsOfColumn(image, 10).lastIndexOf(QLatin1Char('#')), 14);
}

// All text is drawn with the same font on identical 120x40 white images, so outputs from separate
// calls can be compared pixel for pixel.
class CanvasText : public testing::Test
{
protected:
    static constexpr int kX = 4;
    static constexpr int kY = 3;

    QImage text(const std::function<void(QPainter &)> &draw)
    {
        QImage image = whiteImage(120, 40);
        QPainter painter(&image);
        painter.setPen(Qt::black);
        painter.setFont(font());
        draw(painter);
        return image;
    }

    // A pixel size rather than a point size keeps the glyph metrics independent of the device
    // resolution.
    static QFont font()
    {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(14);
        return f;
    }
};

// The accelerator marker is dropped and its letter underlined. The underline sits on row kY + font
// height, from kX and one pixel shorter than the width of "D". Every other pixel must match plain
// "Datei".
TEST_F(CanvasText, AcceleratorIsUnderlinedBelowTheText)
{
    const QImage accel = text([](QPainter &p) { CanvasTextOutAccelW(p, kX, kY, "&Datei", true); });
    const QImage plain = text([](QPainter &p) { CanvasTextOutW(p, kX, kY, "Datei"); });

    int height = 0;
    int widthD = 0;
    text([&](QPainter &p) {
        height = p.fontMetrics().height();
        widthD = CanvasTextWidthW(p, "D");
    });
    ASSERT_GT(widthD, 1);
    const int underline = kY + height;
    for (int y = 0; y < accel.height(); ++y) {
        for (int x = 0; x < accel.width(); ++x) {
            if (y == underline && x >= kX && x < kX + widthD - 1) {
                EXPECT_EQ(accel.pixel(x, y), 0xFF000000) << x;
            } else {
                ASSERT_EQ(accel.pixel(x, y), plain.pixel(x, y)) << x << "," << y;
            }
        }
    }
}

// "&&" prints one '&' with no underline. With show false the text is drawn unchanged, '&'
// included. A trailing '&' is dropped.
TEST_F(CanvasText, DoubleAmpersandShowsOneWithoutUnderline)
{
    const auto same = [&](const QString &accelText, bool show, const QString &plainText) {
        SCOPED_TRACE(accelText.toStdString());
        EXPECT_EQ(text([&](QPainter &p) { CanvasTextOutAccelW(p, kX, kY, accelText, show); }),
                  text([&](QPainter &p) { CanvasTextOutW(p, kX, kY, plainText); }));
    };
    same(QStringLiteral("A&&B"), true, QStringLiteral("A&B"));
    same(QStringLiteral("&Datei"), false, QStringLiteral("&Datei"));
    same(QStringLiteral("Datei&"), true, QStringLiteral("Datei"));
}

// No ink may lie above or left of (kX, kY), so the position is the text's top-left rather than its
// baseline.
TEST_F(CanvasText, TextIsDrawnFromItsTopLeftThroughTheCodePage)
{
    const QImage image = text([](QPainter &p) { CanvasTextOutW(p, kX, kY, "XW"); });
    bool any = false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isSet(image, x, y)) {
                any = true;
                EXPECT_GE(y, kY);
                EXPECT_GE(x, kX);
            }
        }
    }
    EXPECT_TRUE(any);

    text([](QPainter &p) {
        // Empty text has width 0. A character the code page lacks measures and draws as '?'.
        EXPECT_EQ(CanvasTextWidthW(p, QString()), 0);
        EXPECT_EQ(CanvasTextWidthW(p, QStringLiteral("Ω")), CanvasTextWidthW(p, "?"));
        EXPECT_GT(CanvasTextWidthW(p, QStringLiteral("WW")), CanvasTextWidthW(p, "W"));
    });
    EXPECT_EQ(text([](QPainter &p) { CanvasTextOutW(p, kX, kY, QStringLiteral("aΩ")); }),
              text([](QPainter &p) { CanvasTextOutW(p, kX, kY, QStringLiteral("a?")); }));
}

// Inside the clip rectangle the output equals unclipped text; everything outside it stays white.
TEST_F(CanvasText, TextRectClips)
{
    const QRect clip(0, 0, kX + 3, 40);
    const QImage clipped = text(
            [&](QPainter &p) { CanvasTextRectW(p, clip, kX, kY, QStringLiteral("WWW")); });
    const QImage full = text([](QPainter &p) { CanvasTextOutW(p, kX, kY, QStringLiteral("WWW")); });
    for (int y = 0; y < full.height(); ++y) {
        for (int x = 0; x < full.width(); ++x) {
            ASSERT_EQ(clipped.pixel(x, y), clip.contains(x, y) ? full.pixel(x, y) : kWhite)
                    << x << "," << y;
        }
    }
}
