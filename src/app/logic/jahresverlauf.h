#pragma once

#include "rechenlauf.h"

#include <QString>

#include <functional>

namespace frigano {

// The two check boxes of the project page that steer "Jahresverlauf".
struct Jahresschalter
{
    bool BeideVerfahren = false; // both methods
    bool Drehen = false; // rotation study
};

// "Jahresverlauf": the room's monthly maxima by the project's method or both, as a table, notes
// and a chart; with the rotation study the year again for eight orientations 45° apart. Runs
// on a copy of Raum (Raum itself never changes); the project's month is restored and the wait
// window ended on every way out. False (nothing written) when the room has no cooling load;
// false too, after the information RaumFehlerMeldung through Hinweis, when the room check
// (RaumPruefen) refuses the room;
// false too, after the information NichtBerechenbarMeldung through Hinweis (unset: logged),
// when a month's result left the range of the room's results (tRaum::Ueberlauf).
bool Jahresverlauf(const Rechenlauf &Lauf,
                   const tRaum &Raum,
                   const Jahresschalter &Schalter,
                   const std::function<void(const QString &Text)> &Hinweis = {});

} // namespace frigano
