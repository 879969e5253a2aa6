#pragma once

#include "zahlbindung.h"

#include <QString>

#include <span>
#include <variant>

namespace frigano {

// One number of a record (Satz) that a form shows in a number field and the check before a
// calculation looks at: the binding of its field, the member of the record and when it is
// asked (Gilt, a condition on the record alone; nullptr: always). The check asks it of the
// stored record, a form of the record it is editing (its choices taken into it). A form
// builds its field table from these rows, adding only each row's field.
template<class Satz>
struct Satzzeile
{
    using Glied_t = std::variant<double Satz::*, int Satz::*>;

    const Zahlbindung *Bindung = nullptr;
    Glied_t Glied;
    bool (*Gilt)(const Satz &S) = nullptr;

    double Wert(const Satz &S) const
    {
        return std::visit([&S](auto G) { return double(S.*G); }, Glied);
    }
    bool Gefragt(const Satz &S) const { return !Gilt || Gilt(S); }
};

// The first row asked whose stored value its field refuses (GespeichertAbgelehnt): its
// message, and the row in Zeile; empty (Zeile untouched) when the form takes every value.
template<class Satz>
QString ZeilenPruefen(std::span<const Satzzeile<Satz>> Zeilen,
                      const Satz &S,
                      const Satzzeile<Satz> **Zeile = nullptr)
{
    for (const Satzzeile<Satz> &z : Zeilen) {
        if (!z.Gefragt(S)) {
            continue;
        }
        if (QString m = GespeichertAbgelehnt(*z.Bindung, z.Wert(S)); !m.isEmpty()) {
            if (Zeile) {
                *Zeile = &z;
            }
            return m;
        }
    }
    return QString();
}

// Whether a row's value of A shows otherwise in its field than B's (compared at the binding's
// decimals, as ZahlUnterscheidet compares a field with a stored value).
template<class Satz>
bool SatzUnterscheidet(std::span<const Satzzeile<Satz>> Zeilen, const Satz &A, const Satz &B)
{
    for (const Satzzeile<Satz> &z : Zeilen) {
        if (ZahlUnterscheidet(*z.Bindung, ZahlText(*z.Bindung, z.Wert(A)), z.Wert(B))) {
            return true;
        }
    }
    return false;
}

} // namespace frigano
