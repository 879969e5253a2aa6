#pragma once

#include "satzzeilen.h"

#include "model/projekt.h"

#include <QString>

#include <span>

namespace frigano {

// The project's values that its page edits and the calculations read, in the order the check
// asks them: the numbers in the page's order (the zone-5 altitude asked only in cooling-load
// zone 5), then the choices of its read-only boxes with their lists: the cooling-load zone
// 1..5 ("Kühllastzone"), the month 1..12 ("Berechnung für Monat"), the hour ("Uhrzeit oder
// max": 0 the maximum, else 1..24). The project page builds its number fields' table from
// these rows (of Felder<Projektkopf>), adding only the field of each.
std::span<const Satzzeile<Projektkopf>> Projektzeilen();

// The one check of the stored project before a calculation reads it, the walk of its rows
// (ZeilenPruefen): the first value its page would refuse, as the field's message with the
// placeholders filled ("Tiefe bis zum Grundwasser [m]: Die Zahl ist zu klein (mindestens
// 0).") or as a choice its box does not list ("Kühllastzone: Der gespeicherte Wert 9 steht
// nicht in der Auswahl.", "Kühllastzone: keine Auswahl" for -1); empty when none. The page,
// once built, answers for its number fields instead (they may hold typed values).
QString ProjektPruefen(const Projektkopf &Projekt);

} // namespace frigano
