/*
 * Keeps pens, filled rectangles and small ellipses visible when ToDevice shrinks them below a
 * device pixel. Each function measures its shape in device pixels and returns the input unchanged
 * when it is already large enough, or, for the rectangle and the dot, when the transform turns or
 * shears.
 */
#include "mindestpixel.h"

#include <algorithm>
#include <cmath>

namespace frigano {

QPen atLeastOnePixel(const QPen &Pen, const QTransform &ToDevice)
{
    // The square root of the determinant is the mean linear scale. A 1.5-unit pen under a 0.5 x
    // 0.5 scale has determinant 0.25 and is 0.75 pixels wide, so it is swapped for a one-pixel
    // cosmetic pen.
    if (Pen.style() == Qt::NoPen || Pen.isCosmetic()
        || Pen.widthF() * std::sqrt(std::abs(ToDevice.determinant())) >= 1.0) {
        return Pen;
    }
    QPen pixel(Pen);
    pixel.setCosmetic(true);
    pixel.setWidthF(1.0);
    return pixel;
}

QRectF atLeastOnePixel(const QRectF &Rect, const QTransform &ToDevice)
{
    if (ToDevice.type() > QTransform::TxScale) {
        return Rect;
    }
    const double sx = std::abs(ToDevice.m11());
    const double sy = std::abs(ToDevice.m22());
    QRectF r = Rect.normalized();
    // The left and top edges stay put. With sx 0.2, a width of 3 units is 0.6 pixels, so the width
    // becomes 5 units.
    if (sx > 0.0 && r.width() * sx < 1.0) {
        r.setWidth(1.0 / sx);
    }
    if (sy > 0.0 && r.height() * sy < 1.0) {
        r.setHeight(1.0 / sy);
    }
    return r;
}

QRect dotPixels(const QRectF &Ellipse, const QPen &Pen, const QTransform &ToDevice)
{
    const bool mitStift = Pen.style() != Qt::NoPen;
    // The outline reaches half a pen beyond the rectangle.
    const double halb = mitStift && !Pen.isCosmetic() ? Pen.widthF() / 2.0 : 0.0;
    QRectF geraet = ToDevice.mapRect(Ellipse.normalized().adjusted(-halb, -halb, halb, halb));
    if (mitStift && Pen.isCosmetic()) {
        const double rand = std::max(1.0, Pen.widthF()) / 2.0;
        geraet.adjust(-rand, -rand, rand, rand);
    }
    // Ellipses at least two pixels wide and high are drawn as they are.
    if (ToDevice.type() > QTransform::TxScale || (geraet.width() >= 2.0 && geraet.height() >= 2.0)) {
        return {};
    }
    const int breite = std::max(1, int(std::lround(geraet.width())));
    const int hoehe = std::max(1, int(std::lround(geraet.height())));
    const QPointF mitte = geraet.center();
    // floor(x + 0.5) rounds the corner. A centre at 10.3 with width 1 gives floor(10.3) = 10.
    return {int(std::floor(mitte.x() - breite / 2.0 + 0.5)),
            int(std::floor(mitte.y() - hoehe / 2.0 + 0.5)),
            breite,
            hoehe};
}

} // namespace frigano
