#pragma once

#include "base/numformat.h"

#include <QString>

#include <cmath>

namespace frigano {

// Number texts of the model's reports, in the local number format of the user interface.

// Wert with Stellen decimals, thousands grouped, halves rounded away from zero.
inline QString dez(int Stellen, double Wert)
{
    return myFloatToStr(Stellen, true, true, Wert);
}

// Wert without decimals when it is whole to a tenth, else with one decimal ("8", "7,5"):
// temperatures and differences that are mostly whole but need not be.
inline QString dezWennNoetig(double Wert)
{
    // Tenths rounded as the text rounds them, halves away from zero.
    const bool ganzzahlig = std::abs(Wert) < 1e12 && std::llround(Wert * 10.0) % 10 == 0;
    return dez(ganzzahlig ? 0 : 1, Wert);
}

// A whole number without grouping.
inline QString ganz(qint64 Wert)
{
    return myIntToStr(Wert);
}

// A whole number with thousands grouping.
inline QString gruppiert(qint64 Wert)
{
    return IntToStrGrouped(true, Wert);
}

} // namespace frigano
