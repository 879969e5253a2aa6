/*
 * Tests the drawing surfaces: the neutral base TmyCanvas, a RecordingCanvas that logs the
 * primitive calls shapes break into, and TCanvasOri, which paints through a QPainter it owns or
 * borrows. Most TCanvasOri tests paint into a white RGB32 image through render. They then compare
 * either inkBounds, the bounding box of the non-white pixels, with an expected rectangle, or the
 * whole image with a second rendering that must match pixel for pixel. Other tests check the
 * conversions between font height and size and the copying of styles through CanvasStyle. They
 * also check that measuring after earlier work gives the same answers as a fresh surface, and how
 * Windows font names and Symbol codes map to installed fonts and Unicode.
 */
#include "draw/canvas.h"

#include "draw/controldraw.h"
#include "draw/fontmap.h"
#include "draw/stil.h"

#include "support/recordingcanvas.h"

#include "base/woertlich.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>

using namespace frigano;
using namespace Qt::StringLiterals;
using frigano::test::RecordingCanvas;

namespace {

// Paints into a fresh image of the given size, 200 by 120 by default, filled white, through a
// surface that owns its painter, so anything not white afterwards was drawn by paint.
QImage render(const std::function<void(TCanvasOri &)> &paint, QSize size = QSize(200, 120))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The surface lives only in this block, so it and the painter it owns are destroyed before
        // the image is returned, and painting has ended when the caller reads the pixels.
        TCanvasOri canvas(std::make_unique<QPainter>(&image));
        paint(canvas);
    }
    return image;
}

// The bounding rectangle of all pixels that are not white.
QRect inkBounds(const QImage &image)
{
    // Starts as a null rectangle; uniting it with the first 1 by 1 pixel rectangle gives that
    // rectangle, so an all-white image returns an empty QRect.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

} // namespace

// The base surface has no device: every measurement is zero, colors are 0, pen and brush styles
// are solid, it reports 96 pixels per inch, and Handle is null. Only the script mode is stored, as
// the last two checks show.
TEST(TmyCanvasBase, DrawsNothingAndAnswersNeutralValues)
{
    TmyCanvas c;
    EXPECT_EQ(c.GetFontHeight(), 0);
    EXPECT_EQ(c.GetFontSize(), 0);
    EXPECT_EQ(c.GetFontColor(), 0u);
    EXPECT_EQ(c.GetFontName(), QString());
    EXPECT_EQ(c.GetFontStyle(), TFontStyles());
    EXPECT_EQ(c.GetPixelsPerInch(), 96);
    EXPECT_EQ(c.GetPenColor(), 0u);
    EXPECT_EQ(c.GetPenStyle(), psSolid);
    EXPECT_EQ(c.GetPenWidth(), 1);
    EXPECT_EQ(c.GetBrushColor(), 0u);
    EXPECT_EQ(c.GetBrushStyle(), bsSolid);
    EXPECT_EQ(c.TextWidth(u"Wort"_s), 0);
    EXPECT_EQ(c.TextHeight(u"Wort"_s), 0);
    EXPECT_EQ(c.MarkupWidth(u"°(fett Wort"_s), 0);
    EXPECT_EQ(c.Handle(), nullptr);
    EXPECT_EQ(c.GetSubSuper(), ssNormal);
    c.SetSubSuper(ssSuperscript);
    EXPECT_EQ(c.GetSubSuper(), ssSuperscript);
}

// RecordingCanvas logs the primitive calls each shape becomes. A rectangle is a MoveTo and four
// LineTo calls closing at the start, and Circle(10, 10, 5) becomes Ellipse(5, 5, 15, 15), the
// center minus and plus the radius. DrawRect uses x plus width, so QRect(10, 20, 4, 3) reaches 14
// and 23, not QRect's right() of 13 and bottom() of 22.
TEST(TmyCanvasBase, ShapesGoThroughTheSurfacesOwnOperations)
{
    RecordingCanvas c;
    c.Rectangle(1, 2, 5, 6);
    c.Circle(10, 10, 5);
    c.LineColor(0, 1, 2, 3, clRed);
    c.DrawRect(QRect(10, 20, 4, 3));
    EXPECT_EQ(c.calls.join(u' '),
              u"MoveTo(1,2) LineTo(5,2) LineTo(5,6) LineTo(1,6) LineTo(1,2) "
              "Ellipse(5,5,15,15) solid fill=FFFFFF pen=000000 "
              "MoveTo(0,1) LineTo(2,3) "
              "MoveTo(10,20) LineTo(14,20) LineTo(14,23) LineTo(10,23) LineTo(10,20)"_s);
    // LineColor leaves the pen in the color it drew with; it does not put back the earlier pen
    // color.
    EXPECT_EQ(c.GetPenColor(), clRed);
}

TEST(CanvasStyle, AppliesInOrderAndCopiesBetweenSurfaces)
{
    CanvasStyle style;
    style.PenColor = 0x0000FF;
    style.PenWidth = 3;
    style.BrushColor = 0x00FF00;
    style.BrushStyle = bsClear;
    style.FontColor = 0xFF0000;
    style.FontHeight = -20;
    style.FontName = u"Times New Roman"_s;
    style.FontStyle = fsBold | fsUnderline;

    RecordingCanvas recorder;
    recorder.recordSetters = true;
    // The setters run in a fixed order: pen color and width, brush color and style, then font
    // name, height, style and color. bsClear is logged as 1, and bold with underline as BU.
    recorder.SetCanvasStyle(style);
    EXPECT_EQ(recorder.calls.join(u'|'),
              u"SetPenColor 0000FF|SetPenWidth 3|SetBrushColor 00FF00|SetBrushStyle 1|"
              "SetFontName Times New Roman|SetFontHeight -20|SetFontStyle BU|"
              "SetFontColor FF0000"_s);

    // Round trip through two surfaces without painters: what one reports through GetCanvasStyle
    // must set another to the same values, field by field.
    TCanvasOri first;
    first.SetCanvasStyle(style);
    CanvasStyle saved;
    first.GetCanvasStyle(saved);
    TCanvasOri second;
    second.SetCanvasStyle(saved);
    CanvasStyle copied;
    second.GetCanvasStyle(copied);
    for (const CanvasStyle *s : {&saved, &copied}) {
        EXPECT_EQ(s->PenColor, style.PenColor);
        EXPECT_EQ(s->PenWidth, style.PenWidth);
        EXPECT_EQ(s->BrushColor, style.BrushColor);
        EXPECT_EQ(s->BrushStyle, style.BrushStyle);
        EXPECT_EQ(s->FontColor, style.FontColor);
        EXPECT_EQ(s->FontHeight, style.FontHeight);
        EXPECT_EQ(s->FontName, style.FontName);
        EXPECT_EQ(s->FontStyle, style.FontStyle);
    }
}

// Each case goes from points to a height and back. The heights agree with minus size times pixels
// per inch over 72, rounded. For example, 8 at 96 gives 10.67, so -11; 10 at 254 gives 35.28, so
// -35, and 35 times 72 over 254 is 9.92, back to 10. Size -1 maps to height 1 and back, and 0
// stays 0.
TEST(FontHeight, FromPointsAndBack)
{
    const struct
    {
        int size;
        int ppi;
        int height;
        int sizeBack;
    } cases[] = {
            {8, 96, -11, 8},
            {9, 96, -12, 9},
            {10, 96, -13, 10},
            {12, 96, -16, 12},
            {7, 96, -9, 7},
            {20, 96, -27, 20},
            {-1, 96, 1, -1},
            {0, 96, 0, 0},
            {10, 254, -35, 10}, // a preview page in 0.1 mm
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.size);
        EXPECT_EQ(fontHeightFromSize(c.size, c.ppi), c.height);
        EXPECT_EQ(fontSizeFromHeight(c.height, c.ppi), c.sizeBack);
    }
    // A zero resolution still yields a size, 1.
    EXPECT_EQ(fontSizeFromHeight(-11, 0), 1);

    TCanvasOri canvas;
    // The height is set before the resolution; it stays -35, and the size is derived from it at
    // 254 pixels per inch, giving 10.
    canvas.SetFontHeight(-35);
    canvas.SetPixelsPerInch(254);
    EXPECT_EQ(canvas.GetFontHeight(), -35);
    EXPECT_EQ(canvas.GetFontSize(), 10);
}

TEST(TCanvasOri, StartsWithClassLibraryDefaults)
{
    // A surface built without a painter starts with these values; -11 at the default 96 pixels per
    // inch is size 8, as in the first conversion case.
    TCanvasOri c;
    EXPECT_EQ(c.GetFontName(), u"MS Sans Serif"_s);
    EXPECT_EQ(c.GetFontHeight(), -11);
    EXPECT_EQ(c.GetFontSize(), 8);
    EXPECT_EQ(c.GetFontColor(), clBlack);
    EXPECT_EQ(c.GetPenColor(), clBlack);
    EXPECT_EQ(c.GetPenWidth(), 1);
    EXPECT_EQ(c.GetBrushColor(), clWhite);
    EXPECT_EQ(c.GetBrushStyle(), bsSolid);
    EXPECT_EQ(c.Handle(), nullptr);
    // Without a painter it measures and draws nothing.
    EXPECT_GT(c.TextWidth(u"Wort"_s), 0);
    EXPECT_GT(c.TextHeight(u"Wort"_s), 0);
    c.TextOut(0, 0, u"Wort"_s);
    c.Rectangle(0, 0, 10, 10);
}

// The surface keeps fonts and measured texts: whatever it measured before, each setting
// measures texts and markup texts as a fresh surface does (name, height, style, resolution
// of a zero height, script mode, symbol font).
TEST(TCanvasOri, MeasuresAsAFreshSurfaceAfterAnyChange)
{
    // Each case changes one setting against its neighbours. They include a zero height at two
    // resolutions, a positive height, the Symbol font and both script modes.
    const struct
    {
        QString name;
        int height;
        TFontStyles style;
        int pixelsPerInch;
        quint8 mode;
    } cases[] = {
            {u"Arial"_s, -35, {}, 254, ssNormal},
            {u"Arial"_s, -35, fsBold, 254, ssNormal},
            {u"Arial"_s, -35, fsBold | fsItalic, 254, ssNormal},
            {u"Arial"_s, -42, {}, 254, ssNormal},
            {u"Arial"_s, -42, {}, 254, ssSubscript},
            {u"Arial"_s, 40, {}, 254, ssNormal},
            {u"Times New Roman"_s, -35, {}, 254, ssNormal},
            {u"Symbol"_s, -35, {}, 254, ssNormal},
            {u"Arial"_s, 0, {}, 254, ssNormal},
            {u"Arial"_s, 0, {}, 96, ssNormal},
            {u"Arial"_s, -35, {}, 254, ssSuperscript},
    };
    const QString texts[] = {u"Kühllast 1.234 W"_s, u"abc"_s, u"WWW"_s};
    const QString markup[] = {u"°(colfett fett°(col-fett  und °.Q°(sub K°(-sub  x"_s,
                              u"°(colfs14 groß°(col- °(alpha  a\tb"_s,
                              u"°(super 2°(-super  mehr"_s};
    // kept lives across all cases and both rounds, so in the second round it measures after
    // everything done in the first, while fresh is new for every case.
    TCanvasOri kept;
    for (int round = 0; round < 2; ++round) {
        for (const auto &c : cases) {
            // The trace names every setting of the case, so a failure shows which combination
            // differs.
            SCOPED_TRACE((c.name + u' ' + QString::number(c.height) + u' '
                          + QString::number(c.style.toInt()) + u' '
                          + QString::number(c.pixelsPerInch) + u' ' + QString::number(c.mode))
                                 .toStdString());
            TCanvasOri fresh;
            // Both surfaces get the settings in the same order: name, resolution, height, style,
            // script mode.
            for (TCanvasOri *canvas : {&kept, &fresh}) {
                canvas->SetFontName(c.name);
                canvas->SetPixelsPerInch(c.pixelsPerInch);
                canvas->SetFontHeight(c.height);
                canvas->SetFontStyle(c.style);
                canvas->SetSubSuper(c.mode);
            }
            for (const QString &text : texts) {
                EXPECT_EQ(kept.TextWidth(text), fresh.TextWidth(text)) << text.toStdString();
            }
            for (const QString &text : markup) {
                EXPECT_EQ(kept.MarkupWidth(text), fresh.MarkupWidth(text)) << text.toStdString();
            }
            EXPECT_EQ(kept.TextHeight(texts[0]), fresh.TextHeight(texts[0]));
        }
    }
}

// A report's surface keeps every text it measured and lays each out once for its page; it
// measures every text as a window's surface does, in every font, also beyond the 8,192 texts
// a window's surface keeps, and again once it has gone back to keeping some.
TEST(TCanvasOri, ReportSurfaceMeasuresAsAWindowsSurface)
{
    // zeichen is the set of characters the generated texts are drawn from, including umlauts and
    // superscript digits.
    const QString zeichen = u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 "
                            u".,-:;()[]/%äöüÄÖÜß²³µ_'+=*&!?WAVTYLPFfiflTe"_s;
    QStringList texte;
    // A fixed seed and a linear congruential step make the 8,300 texts the same on every run;
    // quint32 arithmetic wraps modulo 2^32. Bits 16 and up pick a length of 1 to 20 and each
    // character.
    quint32 zufall = 4711;
    for (int i = 0; i < 8300; ++i) {
        QString t;
        zufall = zufall * 1103515245u + 12345u;
        const int laenge = 1 + int((zufall >> 16) % 20);
        for (int k = 0; k < laenge; ++k) {
            zufall = zufall * 1103515245u + 12345u;
            t += zeichen.at(int((zufall >> 16) % quint32(zeichen.size())));
        }
        texte << t;
    }
    const struct
    {
        QString name;
        int height;
        TFontStyles style;
    } schriften[] = {{u"Arial"_s, -35, {}},
                     {u"Arial"_s, -35, fsBold},
                     {u"Arial"_s, -42, fsItalic},
                     {u"Times New Roman"_s, -28, {}},
                     {u"Courier New"_s, -35, {}}};
    TCanvasOri bericht;
    // bericht keeps every text it measures, while each fenster is a fresh surface with the default
    // keeping.
    bericht.setTexteBehalten(TexteBehalten::Alle);
    for (const auto &s : schriften) {
        SCOPED_TRACE((s.name + u' ' + QString::number(s.height)).toStdString());
        TCanvasOri fenster;
        for (TCanvasOri *c : {&bericht, &fenster}) {
            c->SetPixelsPerInch(254);
            c->SetFontName(s.name);
            c->SetFontHeight(s.height);
            c->SetFontStyle(s.style);
        }
        // Every text twice: the second time from what the surfaces kept. All the texts in the
        // first font, more than a window's surface keeps; a few hundred in the others.
        const qsizetype anzahl = &s == &schriften[0] ? texte.size() : 300;
        // The second round measures the same texts again, so bericht answers from what it kept and
        // fenster from whatever its limit left it.
        for (int runde = 0; runde < 2; ++runde) {
            // Mismatches are counted, not checked text by text, so a failure gives one message per
            // round instead of thousands.
            int abweichend = 0;
            for (qsizetype i = 0; i < anzahl; ++i) {
                abweichend += bericht.TextWidth(texte.at(i)) != fenster.TextWidth(texte.at(i)) ? 1
                                                                                               : 0;
            }
            EXPECT_EQ(abweichend, 0) << runde;
        }
    }
    // After keeping all texts, bericht is switched back to Begrenzt and must still measure like a
    // fresh fenster.
    bericht.setTexteBehalten(TexteBehalten::Begrenzt);
    TCanvasOri fenster;
    for (TCanvasOri *c : {&bericht, &fenster}) {
        c->SetFontName(u"Arial"_s);
        c->SetFontHeight(-35);
        c->SetFontStyle({});
    }
    // Appending x gives texts neither surface has measured; stepping by 97 samples 86 of the
    // 8,300.
    for (qsizetype i = 0; i < texte.size(); i += 97) {
        EXPECT_EQ(bericht.TextWidth(texte.at(i) + u'x'), fenster.TextWidth(texte.at(i) + u'x'));
    }
}

// Superscript with height -12 at (100, 50) is x in height -8 at (101, 47); subscript at
// (100, 54). The font height is -12 again afterwards.
TEST(TCanvasOri, ScriptModeTextOut)
{
    // Each script mode is drawn twice: with the mode at height -12 at (100, 50), and plainly at
    // height -8 at the expected point. The images must match, and so must the widths of ten x.
    const struct
    {
        quint8 mode;
        QPoint at;
    } cases[] = {{ssSuperscript, QPoint(101, 47)}, {ssSubscript, QPoint(100, 54)}};
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.mode));
        int heightAfter = 0;
        int scriptWidth = 0;
        const QImage script = render([&](TCanvasOri &canvas) {
            canvas.SetFontName(u"Arial"_s);
            canvas.SetFontHeight(-12);
            canvas.SetSubSuper(c.mode);
            canvas.TextOut(100, 50, u"x"_s);
            // Read after TextOut, to show that drawing in a script mode leaves the stored height
            // at -12.
            heightAfter = canvas.GetFontHeight();
            scriptWidth = canvas.TextWidth(u"xxxxxxxxxx"_s);
        });
        int reducedWidth = 0;
        const QImage reduced = render([&](TCanvasOri &canvas) {
            canvas.SetFontName(u"Arial"_s);
            canvas.SetFontHeight(-8);
            canvas.TextOut(c.at.x(), c.at.y(), u"x"_s);
            reducedWidth = canvas.TextWidth(u"xxxxxxxxxx"_s);
        });
        EXPECT_EQ(script, reduced);
        EXPECT_EQ(heightAfter, -12);
        // TextWidth follows the smaller script font, so text in a script mode advances by the
        // reduced width.
        EXPECT_EQ(scriptWidth, reducedWidth);
    }
    TCanvasOri canvas;
    canvas.SetFontHeight(-12);
    // Unlike the width, TextHeight ignores the script mode: a subscript x reports the normal
    // height.
    const int normalHeight = canvas.TextHeight(u"x"_s);
    canvas.SetSubSuper(ssSubscript);
    EXPECT_EQ(canvas.TextHeight(u"x"_s), normalHeight);
}

// The pixels the Windows drawing interface sets: a line leaves out its end point, a
// rectangle or ellipse leaves out its right and bottom edges, and a rectangle without a pen
// is one pixel smaller still.
TEST(TCanvasOri, PixelRulesOfShapes)
{
    const struct
    {
        const char *name;
        std::function<void(TCanvasOri &)> paint;
        QRect ink;
    } cases[] = {
            {"horizontal line", [](TCanvasOri &c) { c.Line(2, 5, 9, 5); }, QRect(2, 5, 7, 1)},
            {"line to the left", [](TCanvasOri &c) { c.Line(9, 5, 2, 5); }, QRect(3, 5, 7, 1)},
            {"vertical line", [](TCanvasOri &c) { c.Line(4, 1, 4, 8); }, QRect(4, 1, 1, 7)},
            {"diagonal line", [](TCanvasOri &c) { c.Line(2, 2, 6, 6); }, QRect(2, 2, 4, 4)},
            // Round ends reach past both end points.
            {"wide line",
             [](TCanvasOri &c) {
                 // With pen width 3 and round ends, the ink spans x 9 to 20 and y 9 to 11. That is
                 // one pixel past each end point, including (20, 10), which a thin line leaves
                 // out.
                 c.SetPenWidth(3);
                 c.Line(10, 10, 20, 10);
             },
             QRect(9, 9, 12, 3)},
            {"rectangle", [](TCanvasOri &c) { c.Rectangle(2, 3, 8, 7); }, QRect(2, 3, 6, 4)},
            {"swapped corners", [](TCanvasOri &c) { c.Rectangle(8, 7, 2, 3); }, QRect(2, 3, 6, 4)},
            // Wider than an int can measure: its top and bottom edges cross the picture.
            {"rectangle over most of the int range",
             [](TCanvasOri &c) { c.Rectangle(-2000000000, 0, 2000000000, 10); },
             QRect(0, 0, 40, 10)},
            {"rectangle without pen",
             [](TCanvasOri &c) {
                 // Without a pen, the red fill covers columns 2 to 6 and rows 3 to 5, 5 by 3: one
                 // less on the right and bottom than the outlined rectangle.
                 c.SetPenStyle(psClear);
                 c.SetBrushColor(clRed);
                 c.Rectangle(2, 3, 8, 7);
             },
             QRect(2, 3, 5, 3)},
            {"DrawRect", [](TCanvasOri &c) { c.DrawRect(QRect(2, 3, 6, 4)); }, QRect(2, 3, 6, 4)},
            {"circle", [](TCanvasOri &c) { c.Circle(10, 10, 5); }, QRect(5, 5, 10, 10)},
            {"ellipse", [](TCanvasOri &c) { c.Ellipse(5, 5, 15, 11); }, QRect(5, 5, 10, 6)},
            {"fill",
             [](TCanvasOri &c) {
                 c.SetBrushColor(clBlue);
                 c.FillRect(QRect(2, 3, 4, 5));
             },
             QRect(2, 3, 4, 5)},
            {"clear fill",
             [](TCanvasOri &c) {
                 // A clear brush makes FillRect draw nothing, so the bounds are an empty QRect.
                 c.SetBrushStyle(bsClear);
                 c.FillRect(QRect(2, 3, 4, 5));
             },
             QRect()},
            {"polygon",
             [](TCanvasOri &c) {
                 // The polygon's ink reaches its vertices at 12, 11 pixels across, while the
                 // rectangle and ellipse stop one short of their far corners.
                 c.Polygon(QPolygon({QPoint(2, 2), QPoint(12, 2), QPoint(2, 12)}));
             },
             QRect(2, 2, 11, 11)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(inkBounds(render(c.paint, QSize(40, 30))), c.ink);
    }

    const QImage filled = render(
            [](TCanvasOri &c) {
                c.SetPenColor(clRed);
                c.SetBrushColor(clBlue);
                c.Rectangle(2, 3, 8, 7);
            },
            QSize(40, 30));
    // The two drawn outline corners, (2, 3) and (7, 6), take the red pen; (4, 5) inside takes the
    // blue brush.
    EXPECT_EQ(filled.pixel(2, 3), qRgb(255, 0, 0));
    EXPECT_EQ(filled.pixel(7, 6), qRgb(255, 0, 0));
    EXPECT_EQ(filled.pixel(4, 5), qRgb(0, 0, 255));
}

// Shapes whose corners span the whole int range cover the device with their brush; their
// edges lie far outside it. (Clamped to half the range a width of 2^31 overflowed: the
// rounded rectangle's conversion to QRectF was undefined, the others drew nothing.)
TEST(TCanvasOri, ShapesAcrossTheWholeIntRangeFillTheDevice)
{
    // lo and hi are the extremes of int, so each shape's width and height is 2^32 minus 1 and does
    // not fit in an int.
    constexpr int lo = std::numeric_limits<int>::min();
    constexpr int hi = std::numeric_limits<int>::max();
    const struct
    {
        const char *name;
        std::function<void(TCanvasOri &)> paint;
    } cases[] = {
            {"rectangle", [](TCanvasOri &c) { c.Rectangle(lo, lo, hi, hi); }},
            {"rectangle without pen",
             [](TCanvasOri &c) {
                 c.SetPenStyle(psClear);
                 c.Rectangle(lo, lo, hi, hi);
             }},
            {"rounded rectangle", [](TCanvasOri &c) { c.RoundRect(lo, lo, hi, hi, 20, 20); }},
            {"ellipse", [](TCanvasOri &c) { c.Ellipse(lo, lo, hi, hi); }},
            {"swapped corners", [](TCanvasOri &c) { c.Rectangle(hi, hi, lo, lo); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = render(
                [&](TCanvasOri &canvas) {
                    canvas.SetBrushColor(clRed);
                    c.paint(canvas);
                },
                QSize(40, 30));
        // Every pixel must be red: a white pixel means the brush did not cover the device, and a
        // black one that the default pen's edge reached it.
        int others = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                others += image.pixel(x, y) != qRgb(255, 0, 0) ? 1 : 0;
            }
        }
        EXPECT_EQ(others, 0);
    }
}

// Text is placed by its top-left corner; a solid brush fills the text's cell first.
TEST(TCanvasOri, TextCellAndBackground)
{
    int width = 0;
    int height = 0;
    // With a clear brush only the glyphs are drawn, and they must lie inside the cell at (30, 40)
    // that TextWidth and TextHeight give.
    const QImage plain = render([&](TCanvasOri &c) {
        c.SetBrushStyle(bsClear);
        c.SetFontSize(20);
        c.TextOut(30, 40, u"Hg"_s);
        width = c.TextWidth(u"Hg"_s);
        height = c.TextHeight(u"Hg"_s);
    });
    const QRect ink = inkBounds(plain);
    EXPECT_FALSE(ink.isEmpty());
    EXPECT_TRUE(QRect(30, 40, width, height).contains(ink));

    // Red text on a solid red brush inks the whole cell, so its bounds must equal the measured
    // cell exactly: fill and measurement agree.
    const QImage opaque = render([&](TCanvasOri &c) {
        c.SetBrushColor(clRed);
        c.SetFontColor(clRed);
        c.SetFontSize(20);
        c.TextOut(30, 40, u"Hg"_s);
    });
    EXPECT_EQ(inkBounds(opaque), QRect(30, 40, width, height));
}

TEST(TCanvasOri, TextPassesThroughCodePageAndSymbolFont)
{
    TCanvasOri c;
    c.SetFontName(u"Arial"_s);
    // Ω has no place in the code page the text passes through, so it measures as ?.
    EXPECT_EQ(c.TextWidth(u"Ω"_s), c.TextWidth(u"?"_s));
    c.SetFontName(u"Symbol"_s);
    // Symbol text is drawn in DejaVu Sans with its codes mapped: a as α, and Ö, code 214, as √.
    // Pixel size 11 matches the default height -11.
    QFont symbolFont(u"DejaVu Sans"_s);
    symbolFont.setPixelSize(11);
    EXPECT_EQ(c.TextWidth(u"a"_s), QFontMetrics(symbolFont).horizontalAdvance(u"α"_s));
    EXPECT_EQ(c.TextWidth(u"\u00d6"_s), QFontMetrics(symbolFont).horizontalAdvance(u"√"_s));
}

TEST(TCanvasOri, TypedDegreeAndBarStandInsAreShownAsTyped)
{
    TCanvasOri c;
    c.SetFontName(u"Arial"_s);
    c.SetFontSize(30);
    const QString getippt = u"°A1000|X"_s;
    const QString standIns = QString(kWoertlichGrad) + u"A1000"_s + kWoertlichStrich + u'X';
    // Text built from kWoertlichGrad and kWoertlichStrich must measure, both as plain text and as
    // markup, like the typed ° and |.
    EXPECT_EQ(c.TextWidth(standIns), c.TextWidth(getippt));
    EXPECT_EQ(c.MarkupWidth(standIns), c.MarkupWidth(getippt));
    // Drawn, too: the same pixels as the typed text.
    const auto bild = [&](const QString &Text) {
        return render(
                [&](TCanvasOri &s) {
                    s.SetFontName(u"Arial"_s);
                    s.SetFontSize(30);
                    s.TextOut(5, 5, Text);
                },
                QSize(400, 60));
    };
    // The two renderings at size 30 are compared pixel for pixel.
    EXPECT_EQ(bild(standIns), bild(getippt));
}

TEST(TCanvasOri, PositiveHeightIsTheCellHeight)
{
    TCanvasOri c;
    c.SetFontName(u"Arial"_s);
    // A positive height sets the whole cell, so TextHeight is 40 within a pixel; a negative one
    // sets the character height, and the cell comes out taller, above 41.
    c.SetFontHeight(40);
    EXPECT_NEAR(c.TextHeight(u"x"_s), 40, 1); // whole pixels of the cell
    c.SetFontHeight(-40);
    EXPECT_GT(c.TextHeight(u"x"_s), 41);
}

// Turned counter-clockwise about the top-left corner: at 90 degrees the text runs upwards
// from (X, Y) with its cell to the right. Bold and italic do not apply.
TEST(TCanvasOri, TextOutAngle)
{
    int width = 0;
    int height = 0;
    // Paints WWWW turned by 90 degrees at (50, 100) and records its unturned width and height for
    // the bounds check.
    auto paint = [&](TFontStyles style) {
        return render([&](TCanvasOri &c) {
            c.SetBrushStyle(bsClear);
            c.SetFontSize(14);
            c.SetFontStyle(style);
            c.TextOutAngle(50, 100, 90, u"WWWW"_s);
            width = c.TextWidth(u"WWWW"_s);
            height = c.TextHeight(u"WWWW"_s);
        });
    };
    const QImage normal = paint({});
    const QRect ink = inkBounds(normal);
    EXPECT_FALSE(ink.isEmpty());
    EXPECT_GT(ink.height(), ink.width());
    // Turned upward, the text spans width pixels above y 100 and height pixels right of x 50; the
    // expected box adds one pixel of slack on each side.
    EXPECT_TRUE(QRect(49, 99 - width, height + 2, width + 2).contains(ink));
    // Bold and italic leave the turned image unchanged.
    EXPECT_EQ(paint(fsBold | fsItalic), normal);
}

TEST(TCanvasOri, TextRectClipsAndFills)
{
    const QRect rect(20, 10, 15, 30);
    const QImage clipped = render([&](TCanvasOri &c) {
        c.SetBrushStyle(bsClear);
        c.SetFontSize(20);
        // TextRect is given the point (10, 10) and six W at size 20, more than rect holds; the ink
        // must stay clipped to rect.
        c.TextRect(rect, 10, 10, u"WWWWWW"_s);
    });
    const QRect ink = inkBounds(clipped);
    EXPECT_FALSE(ink.isEmpty());
    EXPECT_TRUE(rect.contains(ink));
    const QImage filled = render([&](TCanvasOri &c) {
        c.SetBrushColor(clBlue);
        // With a solid blue brush TextRect fills the whole rect, so the bounds equal rect exactly.
        c.TextRect(rect, 10, 10, u"W"_s);
    });
    EXPECT_EQ(inkBounds(filled), rect);
}

// An owned painter ends with the surface or when it is re-bound; a lent one stays with its
// owner. Settings stay with the surface.
TEST(TCanvasOri, RebindsToAnotherPainter)
{
    QImage first(20, 20, QImage::Format_RGB32);
    first.fill(Qt::white);
    QImage second(20, 20, QImage::Format_RGB32);
    second.fill(Qt::white);
    QPainter lent(&second);
    {
        // The surface owns a painter on first; setPainter(&lent) ends it, so the first fill stays
        // in first, and the red brush setting carries over to the lent painter on second.
        TCanvasOri canvas(std::make_unique<QPainter>(&first));
        canvas.SetBrushColor(clRed);
        canvas.FillRect(QRect(0, 0, 5, 5));
        canvas.setPainter(&lent);
        EXPECT_EQ(canvas.Handle(), &lent);
        EXPECT_EQ(canvas.GetBrushColor(), clRed);
        canvas.FillRect(QRect(10, 10, 5, 5));
    }
    // After the surface is gone, the lent painter is still active and must be ended by its owner
    // before the pixels of second are read.
    EXPECT_TRUE(lent.isActive());
    lent.end();
    EXPECT_EQ(inkBounds(first), QRect(0, 0, 5, 5));
    EXPECT_EQ(inkBounds(second), QRect(10, 10, 5, 5));
}

TEST(TCanvasOri, DrawsPictures)
{
    QImage picture(4, 2, QImage::Format_RGB32);
    picture.fill(Qt::black);
    // Draw places the 4 by 2 picture unscaled at (3, 4); StretchDraw scales it to fill QRect(1, 2,
    // 12, 8) exactly.
    const QImage drawn = render([&](TCanvasOri &c) { c.Draw(3, 4, picture); }, QSize(30, 30));
    EXPECT_EQ(inkBounds(drawn), QRect(3, 4, 4, 2));
    const QImage stretched
            = render([&](TCanvasOri &c) { c.StretchDraw(QRect(1, 2, 12, 8), picture); },
                     QSize(30, 30));
    EXPECT_EQ(inkBounds(stretched), QRect(1, 2, 12, 8));
}

TEST(TCanvasOri, ControlRoutinesAsSurfaceOperations)
{
    // A blue 16 by 16 icon with a red 8 by 8 square in the middle is the only image in the list.
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(Qt::blue);
    QPainter(&icon).fillRect(QRect(4, 4, 8, 8), Qt::red);
    TImageList list;
    list.Images.append(icon);
    const QRect rect(5, 6, 30, 20);
    // Renders a control routine straight onto a QPainter with a gray pen; each surface operation
    // must match this image pixel for pixel. One QPoint is handed to the routine and kept across
    // its calls.
    const auto byPainter = [](const std::function<void(QPainter &, QPoint &)> &paint) {
        QImage image(QSize(60, 40), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(toQColor(clGray));
        QPoint pen;
        paint(painter, pen);
        painter.end();
        return image;
    };
    struct Case
    {
        const char *name;
        std::function<void(TCanvasOri &)> surface;
        std::function<void(QPainter &, QPoint &)> painter;
    };
    const Case cases[] = {
            {"gradient",
             [&](TCanvasOri &c) { c.GradientRect(rect, clRed, clBlue, 90); },
             [&](QPainter &p, QPoint &) { GradientRect(p, clRed, clBlue, rect, 90); }},
            {"dotted",
             [](TCanvasOri &c) {
                 c.SetPenColor(clGray);
                 c.DottedLine(4, 3, 4, 30);
                 c.DottedLine(6, 9, 40, 9);
             },
             [](QPainter &p, QPoint &pen) {
                 // The same QPoint goes to both calls, so the second dotted line gets it as the
                 // first left it.
                 CanvasDottedLine(p, pen, 4, 3, 4, 30);
                 CanvasDottedLine(p, pen, 6, 9, 40, 9);
             }},
            {"focus",
             [&](TCanvasOri &c) { c.DrawFocusFrame(rect); },
             [&](QPainter &p, QPoint &) { DrawFocusFrame(p, rect); }},
            {"radio",
             [](TCanvasOri &c) { c.DrawRadioCircle(3, 4, true); },
             [](QPainter &p, QPoint &) { DrawRadioCircle(p, 3, 4, true, true, false); }},
            {"frame",
             [&](TCanvasOri &c) { c.Draw3DFrame(rect, clWhite, cl3DDkShadow); },
             [&](QPainter &p, QPoint &) { Draw3DFrame(p, rect, clWhite, cl3DDkShadow); }},
            {"image",
             [&](TCanvasOri &c) { c.DrawListImage(list, 0, 7, 8, false); },
             [&](QPainter &p, QPoint &) { DrawListImage(list, 0, p, 7, 8, false); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QImage surface = render(c.surface, QSize(60, 40));
        const QImage painter = byPainter(c.painter);
        // Checking for ink keeps two blank images from passing as equal.
        EXPECT_FALSE(inkBounds(surface).isEmpty());
        EXPECT_EQ(surface, painter);
    }
}

TEST(FontMap, WindowsNamesResolveToInstalledFonts)
{
    const struct
    {
        const char16_t *name;
        const char16_t *family;
    } cases[] = {
            {u"MS Sans Serif", u"Liberation Sans"},
            {u"Arial", u"Liberation Sans"},
            {u"arial", u"Liberation Sans"},
            {u"Times New Roman", u"Liberation Serif"},
            {u"Courier New", u"Liberation Mono"},
            {u"courier new", u"Liberation Mono"},
            {u"Symbol", u"DejaVu Sans"},
            {u"DejaVu Serif", u"DejaVu Serif"},
    };
    for (const auto &c : cases) {
        const QString name = QString::fromUtf16(c.name);
        SCOPED_TRACE(name.toStdString());
        const QString family = resolveFontFamily(name);
        EXPECT_EQ(family, QString::fromUtf16(c.family));
        // QFontInfo reports the family actually matched, so this checks that the resolved family
        // is installed and is not swapped for another.
        EXPECT_EQ(QFontInfo(QFont(family)).family(), family);
    }
    // isSymbolFont ignores case but needs the whole name: Symbols does not count.
    EXPECT_TRUE(isSymbolFont(u"symbol"_s));
    EXPECT_FALSE(isSymbolFont(u"Symbols"_s));
}

// The codes the markup draws, and a few others, with their Unicode characters; the family
// that stands for "Symbol" has every one of them.
TEST(FontMap, SymbolCodesAsUnicode)
{
    const struct
    {
        int code;
        char16_t unicode;
    } cases[] = {
            {179, u'≥'}, {163, u'≤'}, {174, u'→'}, {172, u'←'}, {215, u'⋅'}, {187, u'≈'},
            {185, u'≠'}, {177, u'±'}, {198, u'∅'}, {83, u'Σ'},  {214, u'√'}, {211, u'©'},
            {97, u'α'},  {98, u'β'},  {68, u'Δ'},  {101, u'ε'}, {104, u'η'}, {103, u'γ'},
            {107, u'κ'}, {108, u'λ'}, {110, u'ν'}, {87, u'Ω'},  {119, u'ω'}, {106, u'ϕ'},
            {112, u'π'}, {114, u'ρ'}, {116, u'τ'}, {74, u'ϑ'},  {122, u'ζ'}, {109, u'μ'},
            {32, u' '},  {49, u'1'},  {176, u'°'}, {165, u'∞'},
    };
    // Every Unicode character must also have a glyph in the family resolved for Symbol.
    QFont font(resolveFontFamily(u"Symbol"_s));
    const QFontMetrics metrics(font);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(symbolToUnicode(static_cast<unsigned char>(c.code)), QChar(c.unicode));
        EXPECT_TRUE(metrics.inFont(QChar(c.unicode)));
    }
    // Code 10 comes through as a newline. symbolTextToUnicode maps each character: a and b become
    // α and β, + stays, and Ω, beyond a single byte, becomes ?.
    EXPECT_EQ(symbolToUnicode(10), QChar(u'\n'));
    EXPECT_EQ(symbolTextToUnicode(u"a+b"_s), u"α+β"_s);
    EXPECT_EQ(symbolTextToUnicode(u"Ω"_s), u"?"_s);
}
