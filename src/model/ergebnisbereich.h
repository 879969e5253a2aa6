#pragma once

#include <optional>

namespace frigano {

// True when Wert, rounded half-to-even, fits into a room's whole-number result fields
// (int, ±2,147,483,647 W); false for NaN and infinities.
inline bool ErgebnisImBereich(double Wert)
{
    // The values that round into the int range: -2^31 - 0.5 goes to the even -2^31,
    // 2^31 - 0.5 to 2^31. Both bounds are exact in a double; NaN fails both comparisons.
    return Wert >= -2147483648.5 && Wert < 2147483647.5;
}

// Wert rounded half-to-even for a whole-number result field. A value that does not fit gives 0
// and is kept in Ueberlauf, unless Ueberlauf already holds an earlier one.
int ErgebnisInt(std::optional<double> &Ueberlauf, double Wert);

} // namespace frigano
