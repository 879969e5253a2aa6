#pragma once

#include <QPen>
#include <QRect>
#include <QRectF>
#include <QTransform>

namespace frigano {

// Drawing on a device whose pixels are coarser than the drawing's units (a page of 0.1 mm
// on the screen): what is thinner than one pixel there is drawn one pixel thin, since the
// raster leaves out a shape that covers no pixel's centre, so that a rule of 0.1 mm came
// and went with the zoom. ToDevice maps the drawing's units to the device's pixels.

// Pen: a pen thinner than one pixel becomes a cosmetic pen of one pixel; others stay.
QPen atLeastOnePixel(const QPen &Pen, const QTransform &ToDevice);

// A filled rectangle (a rule drawn as a 1-unit rectangle): its width and height grown from
// its left and top edge to one pixel each where they are less. Under a turn or a shear it
// stays as it is.
QRectF atLeastOnePixel(const QRectF &Rect, const QTransform &ToDevice);

// An ellipse drawn with Pen that comes out less than two device pixels across (the dot above
// a "Q" at a preview's zoom): the whole device pixels nearest its centre, which stand for it;
// a null rectangle where the ellipse is drawn as it is (larger, or under a turn or shear).
QRect dotPixels(const QRectF &Ellipse, const QPen &Pen, const QTransform &ToDevice);

} // namespace frigano
