/*
 * Draws the pictures that the generator makes from code: named glyphs, lettered tiles and text in
 * a 5 x 7 pixel font. The font and the glyph table are function-local statics built on first use.
 * ZeichneGlyphe looks up a name, scales the painter from a 16 x 16 design space to the requested
 * size and runs that glyph's drawer. ZeichneKachel draws a rounded tile and centres letters on it.
 * PixelText, SchriftKann and GlyphenNamen give the other generator files the same font and name
 * set that the drawing uses, so manifest checks and drawing agree.
 */
#include "glyphen.h"

#include <QHash>
#include <QMap>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <functional>

namespace frigano::bildgen {

namespace {

// A 5 x 7 pixel font: seven rows of five cells, "#" set.
const QHash<QChar, const char *> &schrift()
{
    // Each pattern has 35 characters read row by row, with cell (zeile, spalte) at index zeile * 5
    // + spalte. Only the listed characters exist; the table holds the digits 0 to 7 and the
    // lower-case letters b, c, d and f, and 'B' and 'b' are different entries.
    static const QHash<QChar, const char *> zeichen = {
            {u'A', ".###.#...##...#######...##...##...#"},
            {u'B', "####.#...##...#####.#...##...#####."},
            {u'C', ".###.#...##....#....#....#...#.###."},
            {u'D', "####.#...##...##...##...##...#####."},
            {u'E', "######....#....####.#....#....#####"},
            {u'F', "######....#....####.#....#....#...."},
            {u'G', ".###.#...##....#.####...##...#.####"},
            {u'H', "#...##...##...#######...##...##...#"},
            {u'I', ".###...#....#....#....#....#...###."},
            {u'J', "..###...#....#....#....#.#..#..##.."},
            {u'K', "#...##..#.#.#..##...#.#..#..#.#...#"},
            {u'L', "#....#....#....#....#....#....#####"},
            {u'M', "#...###.###.#.##...##...##...##...#"},
            {u'N', "#...###..##.#.##..###...##...##...#"},
            {u'O', ".###.#...##...##...##...##...#.###."},
            {u'P', "####.#...##...#####.#....#....#...."},
            {u'Q', ".###.#...##...##...##.#.##..#..##.#"},
            {u'R', "####.#...##...#####.#.#..#..#.#...#"},
            {u'S', ".#####....#.....###.....#....#####."},
            {u'T', "#####..#....#....#....#....#....#.."},
            {u'U', "#...##...##...##...##...##...#.###."},
            {u'V', "#...##...##...##...##...#.#.#...#.."},
            {u'W', "#...##...##...##.#.##.#.##.#.#.#.#."},
            {u'X', "#...##...#.#.#...#...#.#.#...##...#"},
            {u'Y', "#...##...#.#.#...#....#....#....#.."},
            {u'Z', "#####....#...#...#...#...#....#####"},
            {u'0', ".###.#...##..###.#.###..##...#.###."},
            {u'1', "..#...##....#....#....#....#...###."},
            {u'2', ".###.#...#....#...#...#...#...#####"},
            {u'3', "#####...#...#.....#.....##...#.###."},
            {u'4', "...#...##..#.#.#..#.#####...#....#."},
            {u'5', "######....####.....#....##...#.###."},
            {u'6', "..##..#...#....####.#...##...#.###."},
            {u'7', "#####....#...#...#...#....#....#..."},
            {u'!', "..#....#....#....#....#.........#.."},
            {u'?', ".###.#...#....#...#...#.........#.."},
            {u'#', ".#.#..#.#.#####.#.#.#####.#.#..#.#."},
            {u'%', "##...##..#...#...#...#...#..##...##"},
            {u'+', ".......#....#..#####..#....#......."},
            {u'-', "...............#####..............."},
            {u'=', "..........#####.....#####.........."},
            {u'.', "...............................##.."},
            {u'_', "..............................#####"},
            {u'|', "..#....#....#....#....#....#....#.."},
            {u'<', "...#...#...#...#.....#.....#.....#."},
            {u'>', ".#.....#.....#.....#...#...#...#..."},
            {u'@', ".###.#...##.####.#.##.####.....####"},
            {u'b', "#....#....####.#...##...##...#####."},
            {u'c', "...........###.#....#....#.....###."},
            {u'd', "....#....#.#####...##...##...#.####"},
            {u'f', "..##..#...####..#....#....#....#..."},
    };
    return zeichen;
}

// Each character advances by 6 * scale, which is five cells plus one blank column. At scale 2, in
// "AB", the A covers x to x + 9 and the B starts at x + 12.
void pixelText(QPainter &p, const QString &text, int x, int y, int scale, const QColor &farbe)
{
    for (const QChar c : text) {
        // A character that is not in the font is skipped without advancing, so the next character
        // is drawn where it would have gone.
        const char *muster = schrift().value(c, nullptr);
        if (!muster) {
            continue;
        }
        for (int zeile = 0; zeile < 7; ++zeile) {
            for (int spalte = 0; spalte < 5; ++spalte) {
                if (muster[zeile * 5 + spalte] == '#') {
                    // Each set cell becomes an integer scale x scale square, so the letters stay
                    // pixel-aligned.
                    p.fillRect(x + spalte * scale, y + zeile * scale, scale, scale, farbe);
                }
            }
        }
        x += 6 * scale;
    }
}

int pixelBreite(const QString &text, int scale)
{
    // The width leaves out the gap after the last character: "PDF" at scale 1 is 6 * 3 - 1 = 17
    // pixels. Empty text gives 0 rather than -scale.
    return text.isEmpty() ? 0 : (6 * int(text.size()) - 1) * scale;
}

QPen stift(const QColor &farbe, double breite)
{
    // The width is in the 16-unit design space, so it grows with the painter's scale; round caps
    // and joins soften the ends of strokes.
    QPen pen(farbe, breite);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

const QColor kDunkel(0x2E, 0x34, 0x36);
const QColor kGrau(0x55, 0x57, 0x53);

// The glyphs draw in a 16 x 16 space that the painter scales to the picture's size.
void haken(QPainter &p)
{
    // A check mark stroked twice along the same polyline, first wide in dark green and then
    // narrower in light green, so the light line gets a dark outline.
    const QPolygonF linie({QPointF(3, 8.5), QPointF(6.5, 12), QPointF(13, 4)});
    p.setPen(stift(QColor(0x2E, 0x6B, 0x00), 3.5));
    p.drawPolyline(linie);
    p.setPen(stift(QColor(0x73, 0xD2, 0x16), 1.8));
    p.drawPolyline(linie);
}

void menue(QPainter &p)
{
    // Three horizontal bars from x 3 to 13 at y 4, 8 and 12.
    p.setPen(stift(kGrau, 2));
    for (const double y : {4.0, 8.0, 12.0}) {
        p.drawLine(QPointF(3, y), QPointF(13, y));
    }
}

void klappe(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kDunkel);
    // A filled triangle pointing down, with no outline.
    p.drawPolygon(QPolygonF({QPointF(3.5, 5.5), QPointF(12.5, 5.5), QPointF(8, 11)}));
}

// A magnifier whose lens holds a sign drawn by zeichen in the lens' coordinates.
void lupe(QPainter &p, const std::function<void(QPainter &)> &zeichen)
{
    // The handle is drawn first: its rounded inner end reaches about (9.3, 9.3), which lies inside
    // the lens edge at about (9.9, 9.9), so the lens fill covers it.
    p.setPen(stift(QColor(0x8F, 0x59, 0x02), 2.6));
    p.drawLine(QPointF(10.2, 10.2), QPointF(14, 14));
    p.setPen(stift(kGrau, 1.4));
    p.setBrush(QColor(0xDD, 0xEE, 0xFF));
    p.drawEllipse(QPointF(6.5, 6.5), 4.8, 4.8);
    // The dark blue pen with no brush stays set for zeichen, so every sign is stroked around the
    // lens centre (6.5, 6.5).
    p.setPen(stift(QColor(0x20, 0x4A, 0x87), 1.3));
    p.setBrush(Qt::NoBrush);
    zeichen(p);
}

void doppelpfeil(QPainter &p, QPointF a, QPointF b, double spitze)
{
    p.drawLine(a, b);
    // d is the unit vector from a to b and n is perpendicular to it. With a (3.5, 8), b (12.5, 8)
    // and spitze 2.5, d = (1, 0) and n = (0, 1), and the head at b runs (10, 10.5), (12.5, 8),
    // (10, 5.5).
    const QPointF d = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
    const QPointF n(-d.y(), d.x());
    p.drawPolyline(QPolygonF({b - d * spitze + n * spitze, b, b - d * spitze - n * spitze}));
    p.drawPolyline(QPolygonF({a + d * spitze + n * spitze, a, a + d * spitze - n * spitze}));
}

void uhr(QPainter &p)
{
    // A white face of radius 6.5, two dark hands pointing up and right, and a thin red hand toward
    // the lower left.
    p.setPen(stift(kGrau, 1.2));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(8, 8), 6.5, 6.5);
    p.setPen(stift(kDunkel, 1.3));
    p.drawLine(QPointF(8, 8), QPointF(8, 3.8));
    p.drawLine(QPointF(8, 8), QPointF(11.2, 8));
    p.setPen(stift(QColor(0xCC, 0, 0), 0.8));
    p.drawLine(QPointF(8, 8), QPointF(5.5, 11.5));
}

void seite(QPainter &p)
{
    p.setPen(stift(QColor(0x88, 0x8A, 0x85), 1));
    p.setBrush(Qt::white);
    // A sheet whose top right corner is cut off; the polyline after it draws the fold.
    p.drawPolygon(QPolygonF({QPointF(3, 1.5),
                             QPointF(10, 1.5),
                             QPointF(13, 4.5),
                             QPointF(13, 14.5),
                             QPointF(3, 14.5)}));
    p.drawPolyline(QPolygonF({QPointF(10, 1.5), QPointF(10, 4.5), QPointF(13, 4.5)}));
}

void telefon(QPainter &p)
{
    QPainterPath hoerer;
    // The handset is one cubic curve, stroked 3.2 wide in dark and then 1.2 wide in grey on top to
    // make an outlined tube.
    hoerer.moveTo(4, 3);
    hoerer.cubicTo(1.5, 6, 7, 13.5, 12.5, 12.5);
    p.setPen(stift(kDunkel, 3.2));
    p.drawPath(hoerer);
    p.setPen(stift(QColor(0x88, 0x8A, 0x85), 1.2));
    p.drawPath(hoerer);
}

void telefax(QPainter &p)
{
    p.setPen(stift(QColor(0x88, 0x8A, 0x85), 0.8));
    p.setBrush(Qt::white);
    // The paper (y 1.5 to 8.5) is drawn before the body (from y 7.5), so the body covers the
    // paper's lower edge.
    p.drawRect(QRectF(5.5, 1.5, 6, 7));
    p.drawLine(QPointF(7, 4), QPointF(10, 4));
    p.drawLine(QPointF(7, 6), QPointF(10, 6));
    p.setPen(stift(kDunkel, 1));
    p.setBrush(QColor(0xBA, 0xBD, 0xB6));
    p.drawRoundedRect(QRectF(1.5, 7.5, 13, 7), 1.5, 1.5);
    p.setBrush(kGrau);
    p.drawRect(QRectF(3, 9.5, 3, 3.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4E, 0x9A, 0x06));
    p.drawRect(QRectF(10.5, 9.5, 2, 1.5));
}

void druckgrenze(QPainter &p)
{
    // A page with a red dashed line across it at y 10. The dash pattern counts in pen widths, so
    // each dash is 2 x 1.4 long and each gap 1.2 x 1.4; flat caps keep the dashes from growing at
    // their ends.
    seite(p);
    QPen pen = stift(QColor(0xCC, 0, 0), 1.4);
    pen.setCapStyle(Qt::FlatCap);
    pen.setDashPattern({2, 1.2});
    p.setPen(pen);
    p.drawLine(QPointF(0.5, 10), QPointF(15.5, 10));
}

void breite(QPainter &p)
{
    p.setPen(stift(kDunkel, 1.2));
    // Two vertical end bars at x 1.5 and 14.5, with a double arrow between them.
    p.drawLine(QPointF(1.5, 4), QPointF(1.5, 12));
    p.drawLine(QPointF(14.5, 4), QPointF(14.5, 12));
    p.setPen(stift(QColor(0x20, 0x4A, 0x87), 1.4));
    doppelpfeil(p, QPointF(3.5, 8), QPointF(12.5, 8), 2.5);
}

void schluessel(QPainter &p)
{
    // The shaft, the bit and the bow are stroked wide in brown and then narrow in yellow along the
    // same lines, so the key gets an outline.
    p.setPen(stift(QColor(0x8F, 0x59, 0x02), 3.4));
    p.drawLine(QPointF(7.5, 8), QPointF(14, 8));
    p.drawLine(QPointF(12.5, 8), QPointF(12.5, 11));
    p.drawEllipse(QPointF(5, 8), 2.6, 2.6);
    p.setPen(stift(QColor(0xED, 0xD4, 0x00), 1.6));
    p.drawLine(QPointF(7.5, 8), QPointF(14, 8));
    p.drawLine(QPointF(12.5, 8), QPointF(12.5, 11));
    p.drawEllipse(QPointF(5, 8), 2.6, 2.6);
}

void farbe(QPainter &p)
{
    const QColor farben[] = {QColor(0xCC, 0, 0),
                             QColor(0x4E, 0x9A, 0x06),
                             QColor(0x34, 0x65, 0xA4),
                             QColor(0xED, 0xD4, 0x00)};
    p.setPen(stift(kDunkel, 0.8));
    for (int i = 0; i < 4; ++i) {
        p.setBrush(farben[i]);
        // Squares in a 2 x 2 grid: i % 2 picks the column and i / 2 the row, so i = 3 sits at
        // (8.5, 8.5).
        p.drawRect(QRectF(1.5 + 7 * (i % 2), 1.5 + 7 * (i / 2), 6, 6));
    }
}

// A snowflake around the origin: three bars of half length Arm, each end with two branches
// from Ast to AstEnde along the bar.
void flocke(QPainter &p, double Arm, double Ast, double AstEnde)
{
    for (int i = 0; i < 3; ++i) {
        // Each pass draws a vertical bar and then turns the painter 60 degrees. That gives bars at
        // 0, 60 and 120 degrees, and leaves the painter turned by 180 degrees until ZeichneGlyphe
        // restores it.
        p.drawLine(QPointF(0, -Arm), QPointF(0, Arm));
        for (const double s : {-1.0, 1.0}) {
            // Each branch runs from (0, ±Ast) out to (±2, ±AstEnde). In the logo, 3.5 and 5.2 make
            // the branches point toward the arm's tip.
            p.drawLine(QPointF(0, s * Ast), QPointF(-2, s * AstEnde));
            p.drawLine(QPointF(0, s * Ast), QPointF(2, s * AstEnde));
        }
        p.rotate(60);
    }
}

void logo(QPainter &p)
{
    p.setPen(stift(QColor(0x20, 0x4A, 0x87), 1));
    p.setBrush(QColor(0xDD, 0xEE, 0xFF));
    // The frame runs from 0.5 to 15.5, so the 1-unit pen stays inside the 16-unit cell.
    p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    p.setPen(stift(QColor(0x34, 0x65, 0xA4), 1.3));
    // Moves the origin to the cell centre, because flocke draws around the origin.
    p.translate(8, 8);
    flocke(p, 6, 3.5, 5.2);
}

void heizkoerper(QPainter &p)
{
    const QColor rot(0xCC, 0, 0);
    // Two horizontal pipes at y 3.5 and 12.5, with three rounded sections at x 2.5, 6 and 9.5
    // across them and a short red stub on the right end of the lower pipe.
    p.setPen(stift(QColor(0xA4, 0, 0), 1.2));
    p.drawLine(QPointF(2, 3.5), QPointF(14, 3.5));
    p.drawLine(QPointF(2, 12.5), QPointF(14, 12.5));
    p.setBrush(QColor(0xEF, 0x29, 0x29));
    for (const double x : {2.5, 6.0, 9.5}) {
        p.drawRoundedRect(QRectF(x, 2.5, 3, 11), 1.4, 1.4);
    }
    p.setPen(stift(rot, 1.6));
    p.drawLine(QPointF(13.5, 12.5), QPointF(15, 12.5));
}

void schneeflocke(QPainter &p)
{
    p.translate(8, 8);
    p.setPen(stift(QColor(0x20, 0x4A, 0x87), 1.4));
    flocke(p, 6.5, 4, 5.8);
}

void geschoss(QPainter &p)
{
    p.setPen(stift(kGrau, 1));
    p.setBrush(QColor(0xFC, 0xE9, 0x4F));
    p.drawRect(QRectF(1.5, 4.5, 13, 7));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x72, 0x9F, 0xCF));
    for (const double x : {3.5, 7.0, 10.5}) {
        p.drawRect(QRectF(x, 6.5, 2, 3));
    }
    p.setBrush(kDunkel);
    p.drawRect(QRectF(0.5, 11.5, 15, 2));
}

// A room's plan: walls with a door, filled with the colours of its loads (left and right).
void grundriss(QPainter &p, const QColor &links, const QColor &rechts)
{
    // The two halves are filled first and the walls are drawn over them. The walls leave the
    // bottom open from x 6 to 10 for the door, which gets a leaf line and an arc.
    p.setPen(Qt::NoPen);
    p.setBrush(links);
    p.drawRect(QRectF(2.5, 2.5, 5.5, 11));
    p.setBrush(rechts);
    p.drawRect(QRectF(8, 2.5, 5.5, 11));
    p.setBrush(Qt::NoBrush);
    p.setPen(stift(kDunkel, 1.6));
    p.drawPolyline(QPolygonF({QPointF(6, 13.5),
                              QPointF(2.5, 13.5),
                              QPointF(2.5, 2.5),
                              QPointF(13.5, 2.5),
                              QPointF(13.5, 13.5),
                              QPointF(10, 13.5)}));
    p.setPen(stift(kGrau, 0.8));
    p.drawLine(QPointF(6, 13.5), QPointF(6, 10));
    // Arc angles are in sixteenths of a degree. The quarter arc from 0 to 90 * 16 on the ellipse
    // centred at (6, 13.5) runs from (10, 13.5) up to the top of the leaf at (6, 10).
    p.drawArc(QRectF(2, 10, 8, 7), 0, 90 * 16);
}

using Glyphe = std::function<void(QPainter &, int)>;

const QMap<QString, Glyphe> &glyphen()
{
    // A QMap keeps the names sorted. The int argument passed to each drawer is the picture's size
    // in pixels, and among the drawers here only "pdf" uses it.
    static const QMap<QString, Glyphe> alle = {
            {QStringLiteral("ok"), [](QPainter &p, int) { haken(p); }},
            {QStringLiteral("menu"), [](QPainter &p, int) { menue(p); }},
            {QStringLiteral("dropdown"), [](QPainter &p, int) { klappe(p); }},
            {QStringLiteral("zoomin"),
             [](QPainter &p, int) {
                 lupe(p, [](QPainter &q) {
                     q.drawLine(QPointF(4, 6.5), QPointF(9, 6.5));
                     q.drawLine(QPointF(6.5, 4), QPointF(6.5, 9));
                 });
             }},
            {QStringLiteral("zoomout"),
             [](QPainter &p, int) {
                 lupe(p, [](QPainter &q) { q.drawLine(QPointF(4, 6.5), QPointF(9, 6.5)); });
             }},
            {QStringLiteral("zoomoriginal"),
             [](QPainter &p, int) {
                 lupe(p, [](QPainter &q) {
                     q.drawPolyline(
                             QPolygonF({QPointF(5.3, 5), QPointF(6.8, 3.8), QPointF(6.8, 9.2)}));
                 });
             }},
            {QStringLiteral("zoomwidth"),
             [](QPainter &p, int) {
                 lupe(p, [](QPainter &q) {
                     doppelpfeil(q, QPointF(3.5, 6.5), QPointF(9.5, 6.5), 1.6);
                 });
             }},
            {QStringLiteral("zoomheight"),
             [](QPainter &p, int) {
                 lupe(p, [](QPainter &q) {
                     doppelpfeil(q, QPointF(6.5, 3.5), QPointF(6.5, 9.5), 1.6);
                 });
             }},
            {QStringLiteral("zoomfit"),
             [](QPainter &p, int) {
                 lupe(p, [](QPainter &q) { q.drawRect(QRectF(4.3, 4.3, 4.4, 4.4)); });
             }},
            {QStringLiteral("clock"), [](QPainter &p, int) { uhr(p); }},
            {QStringLiteral("pdf"),
             [](QPainter &p, int size) {
                 seite(p);
                 p.setPen(Qt::NoPen);
                 p.setBrush(QColor(0xCC, 0, 0));
                 p.drawRect(QRectF(1, 8, 14, 6));
                 // Dropping the scale lets the pixel font draw in whole device pixels, inside the
                 // save and restore of ZeichneGlyphe.
                 p.resetTransform();
                 // At 32 pixels, "PDF" is 17 wide, so x = (32 - 17) / 2 = 7 and y = 16 + (12 - 7)
                 // / 2 = 18. That puts the text inside the red band, which covers y 16 to 28.
                 const QString text = size >= 32 ? QStringLiteral("PDF") : QStringLiteral("P");
                 const int scale = 1;
                 pixelText(p,
                           text,
                           (size - pixelBreite(text, scale)) / 2,
                           size * 8 / 16 + (size * 6 / 16 - 7 * scale) / 2,
                           scale,
                           Qt::white);
             }},
            {QStringLiteral("phone"), [](QPainter &p, int) { telefon(p); }},
            {QStringLiteral("telefax"), [](QPainter &p, int) { telefax(p); }},
            {QStringLiteral("drucklimit"), [](QPainter &p, int) { druckgrenze(p); }},
            {QStringLiteral("width"), [](QPainter &p, int) { breite(p); }},
            {QStringLiteral("height"),
             [](QPainter &p, int) {
                 // After the translation and the rotation, the design point (x, y) lands at (16 -
                 // y, x), so the width glyph turns upright within the same cell.
                 p.translate(16, 0);
                 p.rotate(90);
                 breite(p);
             }},
            {QStringLiteral("key"), [](QPainter &p, int) { schluessel(p); }},
            {QStringLiteral("colour"), [](QPainter &p, int) { farbe(p); }},
            {QStringLiteral("logo"), [](QPainter &p, int) { logo(p); }},
            {QStringLiteral("heating"), [](QPainter &p, int) { heizkoerper(p); }},
            {QStringLiteral("cooling"), [](QPainter &p, int) { schneeflocke(p); }},
            {QStringLiteral("storey"), [](QPainter &p, int) { geschoss(p); }},
            {QStringLiteral("room"), [](QPainter &p, int) { grundriss(p, Qt::white, Qt::white); }},
            {QStringLiteral("roomheating"),
             [](QPainter &p, int) {
                 const QColor rot(0xF5, 0x9A, 0x9A);
                 grundriss(p, rot, rot);
             }},
            {QStringLiteral("roomcooling"),
             [](QPainter &p, int) {
                 const QColor blau(0x9C, 0xC3, 0xEB);
                 grundriss(p, blau, blau);
             }},
            {QStringLiteral("roomboth"),
             [](QPainter &p, int) {
                 grundriss(p, QColor(0xF5, 0x9A, 0x9A), QColor(0x9C, 0xC3, 0xEB));
             }},
    };
    return alle;
}

} // namespace

bool ZeichneGlyphe(QPainter &Painter, const QString &Name, int Size)
{
    // An unknown name returns false before the painter is touched.
    const auto it = glyphen().constFind(Name);
    if (it == glyphen().constEnd()) {
        return false;
    }
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing, true);
    // The glyphs are drawn in 16 design units, so at 32 pixels each unit is 2 pixels wide.
    Painter.scale(Size / 16.0, Size / 16.0);
    it.value()(Painter, Size);
    Painter.restore();
    return true;
}

void ZeichneKachel(QPainter &Painter, const QString &Buchstaben, const QColor &Farbe, int Size)
{
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing, true);
    // The border is one design unit wide (1 pixel at 16, 2 at 32). Insetting the rectangle by half
    // of it keeps the stroke inside the cell, and the corner radius is three units.
    const double rand = Size / 16.0;
    Painter.setPen(QPen(Farbe.darker(150), rand));
    Painter.setBrush(Farbe);
    Painter.drawRoundedRect(QRectF(rand / 2, rand / 2, Size - rand, Size - rand),
                            3 * rand,
                            3 * rand);
    // Antialiasing is turned off for the letters so the font cells come out as solid pixels.
    Painter.setRenderHint(QPainter::Antialiasing, false);
    // "AB" at 16 is 11 wide, so x = (16 - 11 + 1) / 2 = 3 and y = (16 - 7 + 1) / 2 = 5. At 32 with
    // scale 2 it is 22 wide, so x = 5 and y = (32 - 14 + 1) / 2 = 9.
    const int scale = Size >= 32 ? 2 : 1;
    pixelText(Painter,
              Buchstaben,
              (Size - pixelBreite(Buchstaben, scale) + 1) / 2,
              (Size - 7 * scale + 1) / 2,
              scale,
              Qt::white);
    Painter.restore();
}

void PixelText(QPainter &Painter, const QString &Text, int X, int Y, int Scale, const QColor &Farbe)
{
    pixelText(Painter, Text, X, Y, Scale, Farbe);
}

bool SchriftKann(const QString &Text)
{
    // Empty text returns true. LeseFormManifest uses this check to reject tile letters that
    // pixelText would skip.
    for (const QChar c : Text) {
        if (!schrift().contains(c)) {
            return false;
        }
    }
    return true;
}

QStringList GlyphenNamen()
{
    // The keys come back in the map's sorted order.
    return glyphen().keys();
}

} // namespace frigano::bildgen
