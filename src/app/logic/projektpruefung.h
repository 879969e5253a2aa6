#pragma once

#include "model/projekt.h"

#include <QString>

#include <span>
#include <variant>

namespace frigano {

struct Zahlbindung;

// One number of the project that its page edits and the calculations read: the binding of
// its field, the member of tProjekt and whether it is asked only in cooling-load zone 5.
struct Projektzeile
{
    using Glied_t = std::variant<double tProjekt::*, int tProjekt::*>;

    const Zahlbindung *Bindung = nullptr;
    Glied_t Glied;
    bool NurZone5 = false;

    double Wert(const tProjekt &Projekt) const;
    bool Gefragt(const tProjekt &Projekt) const;
};

// The condition of the rows asked only in cooling-load zone 5, read of the project.
bool ProjektInZone5(const tProjekt &Projekt);

// The project's numbers in the page's order. The project page builds its number fields'
// table from these rows, adding only the field of each.
std::span<const Projektzeile> Projektzeilen();

// The one check of the stored project's numbers before a calculation reads them: the first
// row that is asked and whose stored value its field would refuse, as the field's message
// ("%a: Die Zahl ist zu klein (mindestens 0).|Grundwassertiefe"); empty when none. The
// page, once built, answers for its fields instead (they may hold typed values).
QString ProjektPruefen(const tProjekt &Projekt);

} // namespace frigano
