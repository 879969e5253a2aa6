#pragma once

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

} // namespace frigano
