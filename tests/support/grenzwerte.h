#pragma once

#include "app/logic/satzzeilen.h"
#include "app/logic/zahlbindung.h"

#include <QList>

#include <cmath>
#include <limits>
#include <variant>

namespace frigano::test {

// Stored values at and beyond a binding's bounds: each bound and one step of its decimals
// beyond it; without bounds 0, -1 and a large value; values below the smallest step of the
// decimals (a damaged file's 5e-324, and 0.4 of a step); and a value that is no number.
inline QList<double> Grenzwerte(const Zahlbindung &B)
{
    const double schritt = std::pow(10.0, -B.Stellen);
    QList<double> w;
    if (B.Min < B.Max) {
        w << B.Min << B.Max << B.Min - schritt << B.Max + schritt;
    } else {
        w << 0.0 << -1.0 << 1e6;
    }
    w << 5e-324 << -5e-324 << 0.4 * schritt << std::numeric_limits<double>::quiet_NaN();
    return w;
}

// Stores Wert into the row's member of S: false (S untouched) for a value a whole-number
// member cannot hold.
template<class Satz>
bool Setzen(const Satzzeile<Satz> &Z, Satz &S, double Wert)
{
    if (const auto *ganz = std::get_if<int Satz::*>(&Z.Glied)) {
        if (!std::isfinite(Wert) || Wert < std::numeric_limits<int>::min()
            || Wert > std::numeric_limits<int>::max() || Wert != std::trunc(Wert)) {
            return false;
        }
        S.**ganz = int(Wert);
    } else {
        S.*std::get<double Satz::*>(Z.Glied) = Wert;
    }
    return true;
}

} // namespace frigano::test
