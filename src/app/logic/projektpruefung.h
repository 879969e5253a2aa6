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

// One choice of the project that its page shows in a read-only box and the calculations read:
// the box's caption, the member of tProjekt and the values the box lists, Erster to Erster +
// Anzahl - 1 (item i stands for Erster + i).
struct Projektwahl
{
    QString Name;
    int tProjekt::*Glied = nullptr;
    int Erster = 0;
    int Anzahl = 0;
};

// The project's choices in the page's order: the cooling-load zone 1..5 (in zone 5 the
// altitude's row of Projektzeilen is asked too), the month 1..12, the hour (0 the maximum,
// else 1..24).
std::span<const Projektwahl> Projektwahlen();
// A stored choice that its box does not list: AuswahlAbgelehnt with its caption
// ("Kühllastzone: Der gespeicherte Wert 9 steht nicht in der Auswahl.", "Kühllastzone: keine
// Auswahl" for -1); empty when listed.
QString WahlAbgelehnt(const Projektwahl &Wahl, const tProjekt &Projekt);

// The one check of the stored project before a calculation reads it: the first row that is
// asked and whose stored value its field would refuse, as the field's message ("%a: Die Zahl
// ist zu klein (mindestens 0).|Grundwassertiefe"), then the first choice its box does not list
// (WahlAbgelehnt); empty when none. The page, once built, answers for its number fields
// instead (they may hold typed values).
QString ProjektPruefen(const tProjekt &Projekt);

} // namespace frigano
