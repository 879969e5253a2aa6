#pragma once

#include "base/numformat.h"

#include <QString>

namespace frigano {

// Number texts of the model's reports, in the local number format of the user interface.

// Wert with Stellen decimals, thousands grouped, halves rounded away from zero.
inline QString dez(int Stellen, double Wert)
{
    return myFloatToStr(Stellen, true, true, Wert);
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
