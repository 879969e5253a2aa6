/*
 * Zoom helpers: a stored number becomes a zoom state clamped to 0..3, a percentage is clamped to
 * kZoomMin..kZoomMax, and a fitting state becomes the whole percentage at which the page's printed
 * size fills the view less Rand on each side.
 */
#include "zoom.h"

#include <algorithm>
#include <cmath>

namespace frigano {

ZoomZustand zoomZustand(qint64 Wert)
{
    return static_cast<ZoomZustand>(std::clamp<qint64>(Wert, 0, 3));
}

int zoomBegrenzen(qint64 Prozent)
{
    return int(std::clamp<qint64>(Prozent, kZoomMin, kZoomMax));
}

int passenderZoom(ZoomZustand Zustand, const ZoomMasse &Masse, int Aktuell)
{
    // Without a page, or with a Dpi that is not positive, there is nothing to fit, so Aktuell is
    // returned.
    if (Zustand == ZoomZustand::zsZoomOther || Masse.Seite.isEmpty() || !(Masse.Dpi > 0.0)) {
        return Aktuell;
    }
    // A page at 100 % has its printed size on the screen.
    const double breite = Masse.Seite.width() / 254.0 * Masse.Dpi;
    const double hoehe = Masse.Seite.height() / 254.0 * Masse.Dpi;
    const double freiBreite = Masse.Sicht.width() - 2.0 * Masse.Rand;
    const double freiHoehe = Masse.Sicht.height() - 2.0 * Masse.Rand;
    const double nachBreite = 100.0 * freiBreite / breite;
    const double nachHoehe = 100.0 * freiHoehe / hoehe;
    double prozent = 0.0;
    switch (Zustand) {
    case ZoomZustand::zsZoomToWidth:
        prozent = nachBreite;
        break;
    case ZoomZustand::zsZoomToHeight:
        prozent = nachHoehe;
        break;
    default:
        prozent = std::min(nachBreite, nachHoehe);
        break;
    }
    // floor keeps a fitted page inside the room; e.g. 100.8 gives 100 and 7.5 is raised to
    // kZoomMin.
    return int(std::clamp(std::floor(prozent), double(kZoomMin), double(kZoomMax)));
}

} // namespace frigano
