#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace frigano {

// Zoom of the print preview: a percentage kept within kZoomMin..kZoomMax, changed by the
// buttons in steps of kZoomSchritt.
inline constexpr int kZoomMin = 10;
inline constexpr int kZoomMax = 400;
inline constexpr int kZoomSchritt = 10;

// Zoom states of the preview ("ZoomState" 0..3): a set percentage, or fitted to the view.
enum class ZoomZustand : int {
    zsZoomOther = 0,
    zsZoomToWidth = 1,
    zsZoomToHeight = 2,
    zsZoomToFit = 3,
};

// The state of a stored number: clamped to 0..3.
ZoomZustand zoomZustand(qint64 Wert);

// Percent kept within kZoomMin..kZoomMax.
int zoomBegrenzen(qint64 Prozent);

// What the fitting zoom states need of the preview: the page's size (0.1 mm, in its
// orientation), the size of the view (pixels), the screen's pixels per inch, and the free
// room the view keeps on each side of a page (pixels).
struct ZoomMasse
{
    QSize Seite;
    QSize Sicht;
    double Dpi = 96.0;
    int Rand = 10;
};

// The percent at which the page fits the view in Zustand (width, height, or both), cut down
// to a whole percent and kept within kZoomMin..kZoomMax. zsZoomOther, a page or view
// without area or a Dpi <= 0 give Aktuell unchanged.
int passenderZoom(ZoomZustand Zustand, const ZoomMasse &Masse, int Aktuell);

// The size in pixels of a page of Seite (0.1 mm) shown at Prozent on a screen of Dpi pixels
// per inch, each side rounded to the nearest pixel and at least 1; an empty page or a
// Dpi <= 0 gives an empty size.
QSize seitenPixel(const QSize &Seite, double Dpi, int Prozent);

// Where a page of SeitePx pixels sits in a view of Sicht pixels that keeps Rand pixels free
// around it: a page that fits across (or down) is centred that way, else it begins at Rand
// less the scroll offset. Scroll is kept within 0..Scrollweite.
struct SeitenLage
{
    // The page in view coordinates.
    QRect Seite;
    // The largest scroll offsets (0 where the page fits).
    QSize Scrollweite;
};
SeitenLage seitenLage(const QSize &SeitePx, const QSize &Sicht, int Rand, const QPoint &Scroll);

} // namespace frigano
