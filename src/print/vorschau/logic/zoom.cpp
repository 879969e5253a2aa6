/*
 * Zoom helpers for the print preview: stored numbers become a valid zoom state or a percentage
 * within kZoomMin..kZoomMax, a fitting state becomes the percentage at which the page fills the
 * free room of the view, a page size in 0.1 mm becomes its pixel size at a zoom, and seitenLage
 * places such a page in the view and gives the scroll range for each axis.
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
    // A fitting state needs a page with area and a positive Dpi, else the current percent stays.
    if (Zustand == ZoomZustand::zsZoomOther || Masse.Seite.isEmpty() || !(Masse.Dpi > 0.0)) {
        return Aktuell;
    }
    // A page at 100 % has its printed size on the screen.
    const double breite = Masse.Seite.width() / 254.0 * Masse.Dpi;
    const double hoehe = Masse.Seite.height() / 254.0 * Masse.Dpi;
    const double freiBreite = Masse.Sicht.width() - 2.0 * Masse.Rand;
    const double freiHoehe = Masse.Sicht.height() - 2.0 * Masse.Rand;
    // Example: a page 2100 wide at 96 dpi is 2100 / 254 * 96 = 793.7 px; a view 820 wide with Rand
    // 10 leaves 800, so nachBreite = 100.8 and the result is 100.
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
        // zsZoomToFit, like any state not named above, takes the smaller percent so the whole page
        // fits.
        prozent = std::min(nachBreite, nachHoehe);
        break;
    }
    return int(std::clamp(std::floor(prozent), double(kZoomMin), double(kZoomMax)));
}

QSize seitenPixel(const QSize &Seite, double Dpi, int Prozent)
{
    if (Seite.isEmpty() || !(Dpi > 0.0)) {
        return {};
    }
    const double faktor = Dpi / 254.0 * zoomBegrenzen(Prozent) / 100.0;
    const auto seite = [faktor](int Laenge) {
        // Rounded to the nearest pixel but never below 1, so a page with area keeps a visible size
        // at any zoom.
        return std::max(1, int(std::lround(Laenge * faktor)));
    };
    return QSize(seite(Seite.width()), seite(Seite.height()));
}

SeitenLage seitenLage(const QSize &SeitePx, const QSize &Sicht, int Rand, const QPoint &Scroll)
{
    // One axis: the offset of the page and the largest scroll offset.
    const auto achse = [Rand](int Seite, int Raum, int Versatz, int &Weite) {
        const int gesamt = Seite + 2 * Rand;
        if (gesamt <= Raum) {
            Weite = 0;
            // Example: a page 600 wide in a view 800 wide with Rand 10 needs 620, fits, and starts
            // at (800 - 600) / 2 = 100.
            return (Raum - Seite) / 2;
        }
        Weite = gesamt - Raum;
        // Example: a page 1000 wide in 800 with Rand 10 gives Weite 220; a scroll of 50 puts the
        // page at 10 - 50 = -40.
        return Rand - std::clamp(Versatz, 0, Weite);
    };
    SeitenLage lage;
    int breite = 0;
    int hoehe = 0;
    const int x = achse(SeitePx.width(), Sicht.width(), Scroll.x(), breite);
    const int y = achse(SeitePx.height(), Sicht.height(), Scroll.y(), hoehe);
    lage.Seite = QRect(QPoint(x, y), SeitePx);
    lage.Scrollweite = QSize(breite, hoehe);
    return lage;
}

} // namespace frigano
