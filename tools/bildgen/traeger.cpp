/*
 * Draws the girder sketch with plain QPainter calls at fixed coordinates into a white 360 x 220
 * image. The labels come from PixelText of the glyph module. The masslinie helper draws the
 * dimension lines, and TraegerLiesmich returns the README section that names the file the sketch
 * is saved to.
 */
#include "traeger.h"

#include "glyphen.h"

#include <QPainter>

namespace frigano::bildgen {

namespace {

const QColor kLinie(0x2E, 0x34, 0x36);
const QColor kWand(0xD3, 0xD7, 0xCF);
const QColor kStahl(0x55, 0x57, 0x53);

// A dimension line from A to B with end ticks across it.
void masslinie(QPainter &p, QPoint a, QPoint b)
{
    // Each end tick is 11 pixels long across the line. Equal y means the line is horizontal and
    // gets vertical ticks; any other line gets horizontal ticks, as a vertical one should.
    p.drawLine(a, b);
    const bool waagerecht = a.y() == b.y();
    for (const QPoint e : {a, b}) {
        if (waagerecht) {
            p.drawLine(e.x(), e.y() - 5, e.x(), e.y() + 5);
        } else {
            p.drawLine(e.x() - 5, e.y(), e.x() + 5, e.y());
        }
    }
}

} // namespace

QImage ZeichneTraeger()
{
    QImage bild(360, 220, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing, false);

    // The wall between x 110 and 250, its faces drawn, its section hatched.
    const QRect wand(110, 24, 141, 150);
    // QRect's right() is left + width - 1, so this wall covers x 110 to 250 and y 24 to 173.
    p.fillRect(wand, kWand);
    p.setPen(QPen(kLinie, 1));
    p.setClipRect(wand);
    for (int x = wand.left() - wand.height(); x < wand.right(); x += 10) {
        p.drawLine(x, wand.bottom(), x + wand.height(), wand.top());
    }
    // Clipping is switched off so the 2-pixel faces and everything after them are not cut to the
    // wall.
    p.setClipping(false);
    p.setPen(QPen(kLinie, 2));
    p.drawLine(wand.topLeft(), wand.bottomLeft());
    p.drawLine(wand.topRight(), wand.bottomRight());

    // The girder: a flange on each face, the web between them.
    const int oben = 64;
    const int unten = 134;
    // Each flange is 9 pixels wide: x 110 to 118 on the left, and 250 - 8 = 242 to 250 on the
    // right. Both run from y 64 to 134 inclusive. The web spans the full width at y 95 to 103.
    p.fillRect(QRect(wand.left(), oben, 9, unten - oben + 1), kStahl);
    p.fillRect(QRect(wand.right() - 8, oben, 9, unten - oben + 1), kStahl);
    p.fillRect(QRect(wand.left(), 95, wand.width(), 9), kStahl);

    // Dimensions.
    p.setPen(QPen(kLinie, 1));
    // B runs vertically at x 84 along the flange height. Its extension lines reach from x 86 to
    // two pixels short of the wall.
    masslinie(p, QPoint(84, oben), QPoint(84, unten));
    p.drawLine(86, oben, wand.left() - 2, oben);
    p.drawLine(86, unten, wand.left() - 2, unten);
    PixelText(p, QStringLiteral("B"), 66, 92, 2, kLinie);
    // D runs horizontally at y 194 across the wall's width. Its extension lines start two pixels
    // below the wall's bottom edge (y 175) and run to y 190.
    masslinie(p, QPoint(wand.left(), 194), QPoint(wand.right(), 194));
    p.drawLine(wand.left(), wand.bottom() + 2, wand.left(), 190);
    p.drawLine(wand.right(), wand.bottom() + 2, wand.right(), 190);
    PixelText(p, QStringLiteral("D"), 176, 200, 2, kLinie);
    // These extension lines run from the web's top and bottom edges (y 95 and 103), starting at 10
    // pixels right of the wall's centre x 180. The two short strokes at x 285 stop at those edges,
    // one from above and one from below.
    p.drawLine(wand.center().x() + 10, 95, 290, 95);
    p.drawLine(wand.center().x() + 10, 103, 290, 103);
    p.drawLine(285, 80, 285, 95);
    p.drawLine(285, 103, 285, 118);
    PixelText(p, QStringLiteral("S"), 296, 92, 2, kLinie);

    PixelText(p, QStringLiteral("AUSSEN"), 16, 8, 2, kLinie);
    PixelText(p, QStringLiteral("INNEN"), 282, 8, 2, kLinie);
    // Ends the painter before the image is returned, so all drawing is finished.
    p.end();
    return bild;
}

QString TraegerLiesmich()
{
    // The file name comes from kTraegerDatei, so this text and the saved file keep the same name.
    return QStringLiteral("\n## Girder sketch\n\n`") + kTraegerDatei
           + QStringLiteral(
                   "` (360 x 220, built in packed as the data block BMP_Tr) is the sketch the "
                   "room editor shows for a steel girder in an outer wall: drawn by the "
                   "generator (`tools/bildgen/traeger.cpp`) with its own pixel font.\n");
}

} // namespace frigano::bildgen
