#pragma once

#include "erdreich.h"
#include "kuehlkontext.h"
#include "lastenaussen.h"
#include "projekt.h"

#include <QString>
#include <QVarLengthArray>

#include <array>
#include <bitset>
#include <optional>

namespace frigano {

class tRaum;
class VdiTabellen;
struct KuehllastfaktorSaWerte;

// A neighbour temperature text (tWand::tnr) read once: a whole number of °C (-1 when the
// text holds none), or "g" for the set temperature, optionally shifted by "+n" / "-n" K.
struct NachbarTemperatur
{
    enum class Art { Fest, Soll, SollVersetzt };

    static NachbarTemperatur lesen(const QString &tnr);
    // The temperature in °C at the set temperature Solltemp (°C).
    double bei(double Solltemp) const
    {
        switch (art) {
        case Art::Soll:
            return Solltemp;
        case Art::SollVersetzt:
            return Solltemp + Wert;
        default:
            return Wert;
        }
    }

    Art art = Art::Fest;
    double Wert = 0.0; // Fest: °C; SollVersetzt: the shift in K
};

// Radiation of one window in the hour it is computed for: total I and diffuse Id in W/m²
// at the sun hour hs (1..24) whose sun position shades the window.
struct Fensterstrahlung
{
    int I = 0;
    int Id = 0;
    int hs = 0;
};

// One surface of a room as the load routines read it hour by hour: what its texts and
// indexes say, read once per calculation. Each field is read for the kinds that use it.
struct KuehlFlaeche
{
    // "AW", "AF": index of tWand::HR in Himmelsrichtungen, -1 for another text.
    int Richtung = -1;
    // "IW", "IT", "DE", "FB": tWand::tnr.
    NachbarTemperatur Nachbar;
    // "AF": the project's window type of tWand::fenstertyp; one with every field empty when
    // the catalogue has none of that title (FenstertypBekannt false).
    const tFenster *Fenster = nullptr;
    bool FenstertypBekannt = false;
    // "AF": FensterBesonnung at the sun hour BesonnungStunde (0: none yet), kept for the next
    // call with that hour; the short method shades every hour with the day's maximum hour.
    mutable int BesonnungStunde = 0;
    mutable Besonnung BesonnungWert;
    // "AF", short method: the 24 hours of KuehllastfaktorSa of its radiation column and kind,
    // looked up at its first hour (nullptr before).
    mutable const KuehllastfaktorSaWerte *Sa = nullptr;
    // "AW", "DA", short method: the 24 hours of the equivalent temperature difference of its
    // construction class (Aeq1) and of its colour correction (Aeq2, only for a colour other
    // than 0), looked up at its first hour (AeqGelesen); Aeq1 stays nullptr for a wall
    // without orientation.
    mutable bool AeqGelesen = false;
    mutable const double *Aeq1 = nullptr;
    mutable const double *Aeq2 = nullptr;
    // "AW", "DA": absorption and emissivity of the colour tWand::abso; FarbeGueltig false
    // when abso lies outside the kind's colour table (the routines then throw there).
    bool FarbeGueltig = false;
    double aS = 0.0;
    double eps = 0.0;
    // "AW" and "FB" on the ground (tWand::erde): the resistances of ErdreichWiderstaende.
    Erdreich Erde;
};

// A surface of Nachbarraumlast: an inner wall, an inner door, a ceiling or a floor neither
// above outdoor air (FBS) nor on the ground (erde).
struct KuehlNachbarflaeche
{
    qsizetype Index = 0; // in tRaum::Waende
    double kA = 0.0; // k × A, W/K; k = 0 when the U-value is unknown
    NachbarTemperatur Nachbar;
};

// A surface of KombinierteAussentemperatur that gives a heat flow.
struct KuehlAussenflaeche
{
    enum class Art {
        Erde, // "AW" or "FB" on the ground: its flow goes to the load directly
        Boden, // "FB" above outdoor air (FBS)
        Sonne, // "AW" with an orientation, "DA": sun and sky
    };
    Art art = Art::Sonne;
    qsizetype Index = 0; // in tRaum::Waende
    double Ak = 0.0; // Boden: A × k, W/K; k = 0 when the U-value is unknown
    int Spalte = 0; // Sonne: column of Table B6
    double Langwellig = 0.0; // Sonne with a valid colour: LangwelligerFaktor
};

// The values of one room that the load routines of a cooling-load calculation read in
// every hour and that do not change during it: the surfaces' texts read once, and the
// outdoor temperatures and the short method's window radiation of the project's month,
// each looked up on its first use (an index a table lacks throws RangeError there, as the
// lookup itself does). The methods build one per run and hand it to the routines through
// KuehlKontext::Raumdaten; it must not outlive the room, the project or the tables, nor
// see a change of the room's surfaces.
class KuehlRaumdaten
{
public:
    KuehlRaumdaten(const KuehlKontext &K, const tRaum &Raum);

    // Surface i of tRaum::Waende (0-based).
    const KuehlFlaeche &Flaeche(qsizetype i) const { return m_flaechen[i]; }
    // The surfaces of Nachbarraumlast and of KombinierteAussentemperatur, in their order.
    const QVarLengthArray<KuehlNachbarflaeche, 16> &Nachbarflaechen() const { return m_nachbarn; }
    const QVarLengthArray<KuehlAussenflaeche, 16> &Aussenflaechen() const
    {
        return m_aussenflaechen;
    }
    // The area of the combined outdoor temperature: outer walls and roofs not on the ground
    // and floors above outdoor air, summed in their order, m².
    double Aussenflaeche() const { return m_aussenflaeche; }

    // tRaum::Aussentemperatur of the project's zone and month, Index 1..26, °C.
    double Aussentemperatur(int Index) const
    {
        // Asked in every hour: a value already read is returned here, without a call.
        if (Index >= 1 && Index < static_cast<int>(m_aussen.size())
            && m_aussenGelesen[static_cast<size_t>(Index)]) {
            return m_aussen[static_cast<size_t>(Index)];
        }
        return aussentemperaturLesen(Index);
    }

    // Table B6 of the project's month: the total radiation in column Spalte (0..9) at hour
    // Stunde (4..20), W/m²; a column is read whole on its first use.
    int StrahlungB6(int Spalte, int Stunde) const
    {
        if (Spalte >= 0 && Spalte < kSpalten && Stunde >= kErsteSonnenstunde
            && Stunde <= kLetzteSonnenstunde && m_b6Gelesen[static_cast<size_t>(Spalte)]) {
            return m_b6[static_cast<size_t>(Spalte)]
                       [static_cast<size_t>(Stunde - kErsteSonnenstunde)];
        }
        return strahlungB6Lesen(Spalte, Stunde);
    }

    // LangwelligerStrahlungsterm of the reference temperature of the long-wave sky loss:
    // 22 °C on the computer method's start-up days (Anlauf), else the day's mean.
    double Himmelsterm(bool Anlauf) const
    {
        const std::optional<double> &t = m_himmelsterm[Anlauf ? 1 : 0];
        return t ? *t : himmelstermLesen(Anlauf);
    }

    // Short method: the radiation maxima of the day in column Spalte (0..9) of Table B2:
    // the largest total from hour 4 to 20 with its hour and the largest diffuse value,
    // each at least 1 (hour 1 while no total exceeds 1); a later equal total does not
    // replace an earlier one.
    const Fensterstrahlung &Tagesmaximum(int Spalte) const
    {
        if (Spalte >= 0 && Spalte < static_cast<int>(m_tagesmaximum.size())) {
            const std::optional<Fensterstrahlung> &m = m_tagesmaximum[static_cast<size_t>(Spalte)];
            if (m) {
                return *m;
            }
        }
        return tagesmaximumLesen(Spalte);
    }

private:
    static constexpr int kSpalten = 10; // of Tables B2 and B6
    static constexpr int kErsteSonnenstunde = 4; // Tables B2 and B6 hold hours 4..20
    static constexpr int kLetzteSonnenstunde = 20;

    double aussentemperaturLesen(int Index) const;
    int strahlungB6Lesen(int Spalte, int Stunde) const;
    double himmelstermLesen(bool Anlauf) const;
    const Fensterstrahlung &tagesmaximumLesen(int Spalte) const;

    const tRaum &m_raum;
    const VdiTabellen &m_tabellen;
    int m_zone;
    int m_monat;
    // Rooms have rarely more than 16 surfaces: no allocation then.
    QVarLengthArray<KuehlFlaeche, 16> m_flaechen;
    QVarLengthArray<KuehlNachbarflaeche, 16> m_nachbarn;
    QVarLengthArray<KuehlAussenflaeche, 16> m_aussenflaechen;
    double m_aussenflaeche = 0.0;
    mutable std::array<double, 27> m_aussen{};
    mutable std::bitset<27> m_aussenGelesen;
    mutable std::array<std::optional<Fensterstrahlung>, kSpalten> m_tagesmaximum;
    mutable std::array<std::array<int, kLetzteSonnenstunde - kErsteSonnenstunde + 1>, kSpalten> m_b6;
    mutable std::bitset<kSpalten> m_b6Gelesen;
    mutable std::array<std::optional<double>, 2> m_himmelsterm;
};

// Hands a record to the routines through K.Raumdaten for one scope and takes it back at
// the end of it, also when a routine throws.
class RaumdatenSchalter
{
public:
    RaumdatenSchalter(KuehlKontext &K, const KuehlRaumdaten &Daten);
    ~RaumdatenSchalter();
    RaumdatenSchalter(const RaumdatenSchalter &) = delete;
    RaumdatenSchalter &operator=(const RaumdatenSchalter &) = delete;

private:
    KuehlKontext &m_k;
    const KuehlRaumdaten *m_vorher;
};

// Rechnung(Daten) with a record read from Raum now, which the routines it calls see as well.
template<typename Rechnung>
auto mitEigenenRaumdaten(KuehlKontext &K, const tRaum &Raum, Rechnung rechnung)
{
    const KuehlRaumdaten daten(K, Raum);
    const RaumdatenSchalter schalter(K, daten);
    return rechnung(daten);
}

// Rechnung(Daten) with the record a method's run set in K.Raumdaten, else (a routine called
// on its own) with mitEigenenRaumdaten. The check alone stays small enough to be inlined
// into every routine.
template<typename Rechnung>
auto mitRaumdaten(KuehlKontext &K, const tRaum &Raum, Rechnung rechnung)
{
    if (K.Raumdaten) {
        return rechnung(*K.Raumdaten);
    }
    return mitEigenenRaumdaten(K, Raum, rechnung);
}

} // namespace frigano
