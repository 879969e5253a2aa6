#pragma once

#include <optional>

namespace frigano {

// True when Wert, rounded half-to-even, fits into a room's whole-number result fields
// (int, ±2,147,483,647 W); false for NaN and infinities.
bool ErgebnisImBereich(double Wert);

// Wert rounded half-to-even for a whole-number result field. A value that does not fit gives 0
// and is kept in Ueberlauf, unless Ueberlauf already holds an earlier one.
int ErgebnisInt(std::optional<double> &Ueberlauf, double Wert);

} // namespace frigano
