#pragma once

#include "model/projekt.h"

#include <QString>
#include <QStringList>

namespace frigano {

// The items of the joint-permeability box for a building of height GebaeudeH (m): first the
// value for windows that open ("0,431|..." above 8 m, else "0,215|..."), then "0,1|Fenster,
// nicht zu öffnen". The box shows the number before the "|".
QStringList FugenEintraege(double GebaeudeH);

// Joint length of one window from its opening: the perimeter 2 × (Breite + Hoehe), m.
double FensterUmfang(double Breite, double Hoehe);

// The cells of a window-type row after the title, in column order: width, height, U-value,
// gV, b, then the drawing's b, d, f and c; numbers with 2 decimals in the system's format, or with
// more where the stored value has them (ShownDecimals).
QStringList FensterZellen(const tFenster &Fenster);

} // namespace frigano
