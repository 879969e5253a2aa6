#pragma once

#include "zahlbindung.h"

#include "model/satzfelder.h"

#include "base/numeric.h"
#include "base/rangeerror.h"

#include <QString>

#include <algorithm>
#include <span>
#include <variant>

namespace frigano {

// The caption that names a row of Satz's table in the messages: its binding's, its list's, else
// its key.
template<class Satz>
QString FeldName(const Satzfeld<Satz> &F)
{
    return F.Bindung ? F.Bindung->Name : F.Auswahl ? F.Auswahl->Name : F.Schluessel;
}

// One value of a record (Satz) that a form shows and the check before a calculation looks at:
// a number, with the binding of its field, or a choice, with the list of its box (Auswahl; no
// binding); the member of the record, and when it is asked (Gilt, a condition on the record
// alone; nullptr: always). Each is a row of the record's table (Felder<Satz>, model/
// satzfelder.h), where all of it is declared; a form or the check takes the rows it shows in
// its own order (SatzzeileMit, SatzzeileVon). The check asks it of the stored record, a form of
// the record it is editing (its choices taken into it). A form builds its field table from
// these rows, adding only each number's field.
template<class Satz>
struct Satzzeile
{
    using SatzTyp = Satz;
    using Glied_t = std::variant<double Satz::*, int Satz::*>;

    const Zahlbindung *Bindung = nullptr;
    Glied_t Glied;
    bool (*Gilt)(const Satz &S) = nullptr;
    const Wahlliste *Auswahl = nullptr;
    // The row's place in the record's table; -1 for none.
    int Feld = -1;

    // The row of a number or a choice of the record's table; a row of a text throws
    // RangeError (a fault of the form's rows).
    static Satzzeile Aus(const Satzfeld<Satz> &F)
    {
        Satzzeile z;
        z.Bindung = F.Bindung;
        z.Gilt = F.Gilt;
        z.Auswahl = F.Auswahl;
        z.Feld = int(&F - Felder<Satz>().data());
        if (const auto *zahl = std::get_if<double Satz::*>(&F.Glied)) {
            z.Glied = *zahl;
        } else if (const auto *ganz = std::get_if<int Satz::*>(&F.Glied)) {
            z.Glied = *ganz;
        } else {
            throw RangeError(QStringLiteral("Satzzeile: keine Zahl und keine Auswahl"));
        }
        return z;
    }

    double Wert(const Satz &S) const
    {
        return std::visit([&S](auto G) { return double(S.*G); }, Glied);
    }
    // Stores Wert into the member of S; a whole-number member takes it rounded.
    void Schreiben(Satz &S, double Wert) const
    {
        if (const auto *ganz = std::get_if<int Satz::*>(&Glied)) {
            S.**ganz = roundToInt(Wert);
        } else {
            S.*std::get<double Satz::*>(Glied) = Wert;
        }
    }
    bool Gefragt(const Satz &S) const { return !Gilt || Gilt(S); }
    // What the form refuses of S's stored value, whether the row is asked or not: a stored
    // text that is no number (KeineZahlAbgelehnt), a number as its field refuses it when it
    // shows it (GespeichertAbgelehnt), a choice its box does not list (AuswahlAbgelehnt, or
    // Keine for no choice); empty when the form takes it.
    QString Abgelehnt(const Satz &S) const
    {
        if (Feld >= 0 && !S.Roh.Leer()) {
            const Satzfeld<Satz> &f = Felder<Satz>()[size_t(Feld)];
            if (const QString *roh = RohText(f, size_t(Feld), S)) {
                return KeineZahlAbgelehnt(FeldName(f), *roh);
            }
        }
        if (Bindung) {
            return GespeichertAbgelehnt(*Bindung, Wert(S));
        }
        if (!Auswahl) {
            return QString();
        }
        const int wert = int(Wert(S));
        if (AuswahlZulaessig(*Auswahl, wert)) {
            return QString();
        }
        if (wert == -1 && !Auswahl->Keine.isEmpty()) {
            return Auswahl->Keine;
        }
        return AuswahlAbgelehnt(Auswahl->Name, wert, Auswahl->Anzahl, Auswahl->Erster);
    }
};

// The walk of S's stored texts that are no number: each member of Satz's table whose text is
// no number (RohText) and that is asked of S (its row's condition, or one of its further
// bindings') goes to Ablehnung with its row's place in the table and its message
// (KeineZahlAbgelehnt, named by FeldName), in the table's order, until Ablehnung returns
// false. Nothing to do, and nothing looked at, for a record that holds none.
template<class Satz, class Fn>
void KeineZahlAblehnen(const Satz &S, Fn &&Ablehnung)
{
    if (S.Roh.Leer()) {
        return;
    }
    const std::span<const Satzfeld<Satz>> felder = Felder<Satz>();
    for (size_t i = 0; i < felder.size(); ++i) {
        const Satzfeld<Satz> &f = felder[i];
        const QString *roh = f.Eigen() ? RohText(f, i, S) : nullptr;
        if (!roh) {
            continue;
        }
        bool gefragt = f.Gefragt(S);
        for (size_t j = i + 1; !gefragt && j < felder.size() && !felder[j].Eigen(); ++j) {
            gefragt = felder[j].Rolle == Feldrolle::Weitere && felder[j].Gefragt(S);
        }
        if (gefragt && !Ablehnung(int(i), KeineZahlAbgelehnt(FeldName(f), *roh))) {
            return;
        }
    }
}

// The first stored text of S that is no number and asked (KeineZahlAblehnen): its message;
// empty when none.
template<class Satz>
QString KeineZahlPruefen(const Satz &S)
{
    QString meldung;
    KeineZahlAblehnen(S, [&meldung](int, const QString &M) {
        meldung = M;
        return false;
    });
    return meldung;
}

// KeineZahlAblehnen for the rows that none of Zeilen (the rows a check walks itself, by their
// place Feld) walks: those go to Ablehnung as there.
template<class Satz, class Fn, class... Zeilen>
void KeineZahlAusserhalb(const Satz &S, Fn &&Ablehnung, const Zeilen &...Z)
{
    KeineZahlAblehnen(S, [&](int Feld, const QString &M) {
        const auto walkt = [Feld](const auto &Liste) {
            return std::any_of(Liste.begin(), Liste.end(), [Feld](const auto &R) {
                return R.Feld == Feld;
            });
        };
        return (walkt(Z) || ...) || Ablehnung(Feld, M);
    });
}

// The row of the binding B in Satz's table (and of the condition Gilt where rows share B).
template<class Satz>
Satzzeile<Satz> SatzzeileMit(const Zahlbindung &B, bool (*Gilt)(const Satz &S) = nullptr)
{
    return Satzzeile<Satz>::Aus(FeldMit<Satz>(B, Gilt));
}
// The row that declares the member M of Satz.
template<class Satz, class T>
Satzzeile<Satz> SatzzeileVon(T Satz::*M)
{
    return Satzzeile<Satz>::Aus(FeldVon(M));
}

// The one walk of a record's rows (Zeilen, of Satzzeile or a row type derived from it): each
// row asked of S whose stored value its form refuses (Abgelehnt) goes to Ablehnung with the
// message, in the rows' order, until Ablehnung returns false.
template<class Zeile, class Satz, class Fn>
void ZeilenAblehnen(std::span<const Zeile> Zeilen, const Satz &S, Fn &&Ablehnung)
{
    for (const Zeile &z : Zeilen) {
        if (!z.Gefragt(S)) {
            continue;
        }
        if (QString m = z.Abgelehnt(S); !m.isEmpty() && !Ablehnung(z, m)) {
            return;
        }
    }
}

// The first row asked whose stored value its form refuses: its message, and the row in Zeile;
// empty (Zeile untouched) when the form takes every value.
template<class Zeile, class Satz>
QString ZeilenPruefen(std::span<const Zeile> Zeilen, const Satz &S, const Zeile **Erste = nullptr)
{
    QString meldung;
    ZeilenAblehnen(Zeilen, S, [&meldung, Erste](const Zeile &z, const QString &m) {
        meldung = m;
        if (Erste) {
            *Erste = &z;
        }
        return false;
    });
    return meldung;
}

// Whether A and B differ as the forms show them, read of Satz's table: a number with a binding
// as its field shows it (at the binding's decimals, as ZahlUnterscheidet compares a field with
// a stored value), every other value of the record exactly (a choice, a text, a yes / no). The
// pending comparison of a record a form holds apart from the stored one (a window type's
// working record with the glazing dialog's values, a layer).
template<class Satz>
bool SatzZeigtAnders(const Satz &A, const Satz &B)
{
    for (const Satzfeld<Satz> &f : Felder<Satz>()) {
        if (!f.Eigen() || !f.Satzwert()) {
            continue;
        }
        const bool anders = f.Bindung ? ZahlUnterscheidet(*f.Bindung,
                                                          ZahlText(*f.Bindung, f.Wert(A)),
                                                          f.Wert(B))
                                      : !FeldGleich(f, A, B);
        if (anders) {
            return true;
        }
    }
    return false;
}

} // namespace frigano
