#include "mindestpixel.h"

#include <cmath>

namespace frigano {

QPen atLeastOnePixel(const QPen &Pen, const QTransform &ToDevice)
{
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
    if (sx > 0.0 && r.width() * sx < 1.0) {
        r.setWidth(1.0 / sx);
    }
    if (sy > 0.0 && r.height() * sy < 1.0) {
        r.setHeight(1.0 / sy);
    }
    return r;
}

} // namespace frigano
