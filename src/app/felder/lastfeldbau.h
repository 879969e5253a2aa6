#pragma once

#include "app/felder/feldtabelle.h"
#include "app/logic/lastfelder.h"

#include <span>

namespace frigano {

// The inputs of a dialog's check from its rows' fields, as applying them gives each
// (Feldtabelle::Wert): none for an empty or refused field. Tabelle was built from Zeilen (a
// Feldbau's table).
template<class Satz, class Felder>
void LastfelderLesen(const Feldtabelle<Satz> &Tabelle,
                     std::span<const Lastzeile<Satz, Felder>> Zeilen,
                     const Satz &S,
                     Felder &F)
{
    for (qsizetype i = 0; i < Tabelle.Zeilen().size(); ++i) {
        F.*Zeilen[size_t(i)].Regel = Feldtabelle<Satz>::Wert(Tabelle.Zeilen().at(i), S);
    }
}

} // namespace frigano
