/*
 * Turns a double result into an int field, keeping the first value that does not fit.
 */
#include "ergebnisbereich.h"

#include "base/numeric.h"

namespace frigano {

int ErgebnisInt(std::optional<double> &Ueberlauf, double Wert)
{
    if (ErgebnisImBereich(Wert)) {
        return roundToInt(Wert);
    }
    if (!Ueberlauf) {
        Ueberlauf = Wert;
    }
    return 0;
}

} // namespace frigano
