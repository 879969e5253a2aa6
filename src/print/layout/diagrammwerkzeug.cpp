/*
 * Places and sizes the chart as percentages of the stored base width and height, and leaves the
 * drawing to the stored painter function. Measure and Paint both report the same bottom, Area.Y
 * plus the height, so one measuring pass and the later drawing pass agree.
 */
#include "diagrammwerkzeug.h"

#include "base/numeric.h"

#include <algorithm>

namespace frigano {

QString DiagrammWerkzeug::Typname() const
{
    return QStringLiteral("TTool_chart");
}

std::unique_ptr<TTool_grund> DiagrammWerkzeug::Kopie() const
{
    return WerkzeugKopie(*this);
}

int DiagrammWerkzeug::Hoehe() const
{
    // Example: Basishoehe 2570 with Kopf.Hoehe 40 gives 1028; a negative percentage gives 0.
    return std::max(0, roundToInt(double(Basishoehe) * Kopf.Hoehe / 100.0));
}

int DiagrammWerkzeug::Paint(TmyCanvas &Canvas)
{
    if (!NurMessen && Zeichner) {
        // Example: Basisbreite 1700 with Kopf.Links 10 puts the left edge at Area.X + 170.
        const QRect bereich(Area.X + roundToInt(double(Basisbreite) * Kopf.Links / 100.0),
                            Area.Y,
                            std::max(0, roundToInt(double(Basisbreite) * Kopf.Breite / 100.0)),
                            Hoehe());
        Zeichner(Kopf, Zeilen, Canvas, bereich);
    }
    // The bottom is returned even when nothing is drawn, so the layout advances by the same amount
    // in both passes.
    return Area.Y + Hoehe();
}

void DiagrammWerkzeug::Measure(TmyCanvas &)
{
    Unterkante = Area.Y + Hoehe();
}

void DiagrammWerkzeug::Assign(const TTool_grund &Other)
{
    TTool_grund::Assign(Other);
    WerkzeugFelder(*this,
                   Other,
                   &DiagrammWerkzeug::Kopf,
                   &DiagrammWerkzeug::Zeilen,
                   &DiagrammWerkzeug::Basisbreite,
                   &DiagrammWerkzeug::Basishoehe,
                   &DiagrammWerkzeug::Zeichner);
}

} // namespace frigano
