#pragma once

#include <QString>

namespace frigano {

class tProjekt;

// Resistances of a surface that touches the ground (outer wall or floor "erdberührt"),
// shared by the cooling load and the heating load. All resistances in m²K/W.
struct Erdreich
{
    // False when the building's length, width or ground area is 0 (Hinweis "Gebäudeabmessungen
    // fehlen") or the surface has no valid U-value (Hinweis "k-Wert unbekannt"): the surface
    // then contributes nothing.
    bool gueltig = false;
    QString Hinweis;
    double RlambdaA = 0.0; // soil towards outdoor air, R_λ,A
    double Rw = 0.0; // construction's own resistance 1/k − 0.17
    double RAL = 0.0; // to the outdoor air of a longer period: Rw + R_λ,A + 0.04 + Ri
    // False when the soil's conductivity is not above 0: the groundwater term is skipped.
    bool GWgueltig = false;
    double RGW = 0.0; // to the groundwater: Rw + Grundwassertiefe / LambdaErdreich + Ri
};

// Ri: inner surface resistance, 0.13 for a wall ("AW"), 0.17 for a floor ("FB").
// k: the surface's U-value in W/m²K. H_G = max(0.5 m, Grundwassertiefe);
// R_λ,A = 0.24 × √(H_G^−0.44 × ABoden × (GebäudeL / GebäudeB)^−0.36).
Erdreich ErdreichWiderstaende(const tProjekt &projekt, double k, double Ri);

// Heat flow into the room in W through area A (m²) and resistance R from a ground side at
// thetaAussen to a room at thetaRaum (°C); 0 when R is not above 0.
double ErdreichWaermestrom(double thetaAussen, double thetaRaum, double R, double A);

} // namespace frigano
