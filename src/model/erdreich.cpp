/*
 * Computes the resistances of a surface that touches the ground and the heat flow through them:
 * ErdreichWiderstaende fills an Erdreich from the project's building dimensions, groundwater depth
 * and soil conductivity, and ErdreichWaermestrom turns one of those resistances and an area into
 * watts.
 */
#include "erdreich.h"

#include "projekt.h"

#include <algorithm>
#include <cmath>

namespace frigano {

Erdreich ErdreichWiderstaende(const tProjekt &projekt, double k, double Ri)
{
    Erdreich e;
    if (!(projekt.GebaeudeL > 0.0) || !(projekt.GebaeudeB > 0.0) || !(projekt.ABoden > 0.0)) {
        e.Hinweis = QStringLiteral("Gebäudeabmessungen fehlen");
        return e;
    }
    if (!(k > 0.0)) {
        e.Hinweis = QStringLiteral("k-Wert unbekannt");
        return e;
    }
    // The construction counts with its own resistance, surface resistances taken off
    // (0.13 inside + 0.04 outside); a very good U-value cannot make it negative.
    e.Rw = std::max(0.0, 1.0 / k - 0.17);
    // A groundwater depth below 0.5 m counts as 0.5, so the negative power stays finite.
    const double hg = std::max(0.5, double(projekt.Grundwassertiefe));
    e.RlambdaA = 0.24
                 * std::sqrt(std::pow(hg, -0.44) * projekt.ABoden
                             * std::pow(projekt.GebaeudeL / projekt.GebaeudeB, -0.36));
    e.RAL = e.Rw + e.RlambdaA + 0.04 + Ri;
    e.gueltig = true;
    if (projekt.LambdaErdreich > 0.0) {
        e.RGW = e.Rw + projekt.Grundwassertiefe / projekt.LambdaErdreich + Ri;
        e.GWgueltig = e.RGW > 0.0;
    }
    return e;
}

double ErdreichWaermestrom(double thetaAussen, double thetaRaum, double R, double A)
{
    // A zero, negative or NaN resistance gives 0 W rather than a division by zero.
    if (!(R > 0.0)) {
        return 0.0;
    }
    return (thetaAussen - thetaRaum) / R * A;
}

} // namespace frigano
