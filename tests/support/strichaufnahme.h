/*
 * A paint device for tests that records the rules a replay paints, in device pixels. Painting on
 * it goes through Engine. updateState keeps the current pen and transform. Each drawRects or
 * drawLines call appends one rectangle per item to a shared list, which Striche() returns.
 * Pixmaps, text, paths and polygons are accepted and dropped, so only rules are recorded.
 */
#pragma once

#include <QLineF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPen>
#include <QRectF>
#include <QSize>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <vector>

namespace frigano::test {

// The rules a replay hands to a device, in its pixels: the filled rectangles (the surface
// draws a thin rule as one) and the lines, each as the rectangle it covers (a line as wide
// as its pen there; a cosmetic pen at least 1).
class Strichaufnahme : public QPaintDevice
{
public:
    explicit Strichaufnahme(const QSize &Pixel)
        : m_pixel(Pixel)
    { }
    // The engine is mutable so this const override can hand out a pointer to it.
    QPaintEngine *paintEngine() const override { return &m_engine; }
    const std::vector<QRectF> &Striche() const { return m_engine.striche; }

protected:
    // Fixed metrics of 96 dpi and a device pixel ratio of 1 keep a replay's pixel coordinates
    // independent of the machine running the test.
    int metric(PaintDeviceMetric Metrik) const override
    {
        switch (Metrik) {
        case PdmWidth:
            return m_pixel.width();
        case PdmHeight:
            return m_pixel.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    struct Engine : QPaintEngine
    {
        Engine()
            : QPaintEngine(QPaintEngine::AllFeatures)
        { }
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        Type type() const override { return QPaintEngine::User; }
        // Only the pen and transform are tracked; other state changes do not affect what is
        // recorded.
        void updateState(const QPaintEngineState &State) override
        {
            if (State.state() & DirtyPen) {
                stift = State.pen();
            }
            if (State.state() & DirtyTransform) {
                transform = State.transform();
            }
        }
        // mapRect stores the bounding box of the mapped rectangle, so under rotation the stored
        // rectangle is axis-aligned.
        void drawRects(const QRectF *Rechtecke, int Anzahl) override
        {
            for (int i = 0; i < Anzahl; ++i) {
                striche.push_back(transform.mapRect(Rechtecke[i]));
            }
        }
        void drawRects(const QRect *Rechtecke, int Anzahl) override
        {
            for (int i = 0; i < Anzahl; ++i) {
                const QRectF r(Rechtecke[i]);
                drawRects(&r, 1);
            }
        }
        // A pen scaled by a transform widens by the square root of the transform's area factor.
        // For example, a width-1 pen under a scale of 2 has determinant 4 and gives a width of 2.
        void drawLines(const QLineF *Linien, int Anzahl) override
        {
            const double breite = stift.isCosmetic()
                                          ? std::max(1.0, stift.widthF())
                                          : stift.widthF()
                                                    * std::sqrt(std::abs(transform.determinant()));
            for (int i = 0; i < Anzahl; ++i) {
                const QLineF l = transform.map(Linien[i]);
                QRectF r = QRectF(l.p1(), l.p2()).normalized();
                // Only an extent thinner than the pen is widened, by half the pen on each side.
                // For example, a horizontal line from (0,5) to (10,5) with a pen width of 2 gives
                // (0,4) to (10,6); its width of 10 stays as it is.
                r.adjust(r.width() < breite ? -breite / 2 : 0.0,
                         r.height() < breite ? -breite / 2 : 0.0,
                         r.width() < breite ? breite / 2 : 0.0,
                         r.height() < breite ? breite / 2 : 0.0);
                striche.push_back(r);
            }
        }
        void drawLines(const QLine *Linien, int Anzahl) override
        {
            for (int i = 0; i < Anzahl; ++i) {
                const QLineF l(Linien[i]);
                drawLines(&l, 1);
            }
        }
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { }
        void drawTextItem(const QPointF &, const QTextItem &) override { }
        void drawPath(const QPainterPath &) override { }
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override { }
        void drawPolygon(const QPoint *, int, PolygonDrawMode) override { }

        QPen stift;
        QTransform transform;
        std::vector<QRectF> striche;
    };

    QSize m_pixel;
    mutable Engine m_engine;
};

} // namespace frigano::test
