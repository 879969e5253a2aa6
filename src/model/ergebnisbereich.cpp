#include "ergebnisbereich.h"

#include "base/numeric.h"

#include <limits>

namespace frigano {

bool ErgebnisImBereich(double Wert)
{
    // Both bounds are exact in a double; NaN fails both comparisons.
    const double r = roundHalfEven(Wert);
    return r >= double(std::numeric_limits<int>::min())
           && r <= double(std::numeric_limits<int>::max());
}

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
