#pragma once

#include "kuehlkontext.h"

#include <QString>

namespace frigano {

class tRaum;

// Activity rule of time-bound entries (lighting, machines, material and air flows, plant
// times) in hour Stunde (1..24): Von = -1 is active exactly in the hours of
// Kontext.PersonenAnwesend and Von = -2 exactly in those of Kontext.KurzZeitSpanne (Bis is
// then ignored); otherwise active when Von <= Stunde <= Bis, or, when Von > Bis (a span
// over midnight), when Stunde >= Von or Stunde <= Bis. An hour outside 1..24 in a set is
// never active. Both rules are asked for every entry in every hour: inline.
//
// PersonenEintragAktiv is the rule for persons entries: only Von = -2 is a code; -1 is an
// ordinary start hour.
inline bool PersonenEintragAktiv(int Von, int Bis, int Stunde, const KuehlKontext &Kontext)
{
    if (Von == -2) {
        return Kontext.KurzZeitSpanne.enthaelt(Stunde);
    }
    if (Von <= Bis) {
        return Von <= Stunde && Stunde <= Bis;
    }
    return Stunde >= Von || Stunde <= Bis;
}

inline bool EintragAktiv(int Von, int Bis, int Stunde, const KuehlKontext &Kontext)
{
    // The codes stand for their sets alone, whatever end hour the entry carries.
    if (Von == -1) {
        return Kontext.PersonenAnwesend.enthaelt(Stunde);
    }
    return PersonenEintragAktiv(Von, Bis, Stunde, Kontext);
}

// The short method's operating span of tRaum::SiBereich: 0 hours 8..16, 1 8..20, 2 7..12
// and 14..17, 3 6..12 and 14..18; any other value gives no hour.
Stundenmenge KurzZeitSpanne(int SiBereich);

// The hour's loads of the room's material throughputs and air flows, W.
struct StofflastWerte
{
    // Computer method: load of the air from neighbour rooms and of the outdoor air against
    // 22 °C (part of E(2)).
    double Luftstrom = 0.0;
    // Computer method: convective share of material throughput; short method: the whole
    // cooling load of all entries.
    double Konvektiv = 0.0;
    // Computer method: radiative share of material throughput; short method 0.
    double Strahlung = 0.0;
};

// All routines below compute hour Stunde (1..24; outside it the result table or a guideline
// table throws RangeError) for the method Kontext.edv at the set temperature
// Kontext.Solltemp, and write their detail rows into Kontext.Druck while Kontext.Drucken is
// on. Short-method load factors need Raum.Raumtyp to have run. Loads in W.

// Sensible load of the persons (VDI 2078 persons' heat release over the room temperature,
// times the load factor at 50 % in the short method, times 0.5 in the computer method).
// Writes Ergebnisse rows ErgPersonenLatent (W) and ErgPersonenDampf (g/h) of the hour and sets the
// hour in Kontext.PersonenAnwesend when any persons entry is active. An activity level
// other than 1, 3 and 4 releases nothing.
double Personenlast(KuehlKontext &Kontext, tRaum &Raum, int Stunde);

// Lighting: the short method's cooling load, or the computer method's convective share
// with the radiative share in Strahlung (set to 0 first).
double Beleuchtungslast(KuehlKontext &Kontext, const tRaum &Raum, int Stunde, double &Strahlung);

// Machines and appliances, split as Beleuchtungslast. A machine (Typ other than 1) with an
// efficiency eta not above 0 releases nothing and its row says "Wirkungsgrad fehlt".
double Maschinenlast(KuehlKontext &Kontext, const tRaum &Raum, int Stunde, double &Strahlung);

// Material throughput (kind 0, M in kg/s, c in kJ/kgK: M × c × 1000 W/K), air from
// neighbour rooms (kind 1, M in m³/h: M × 1.2 / 3.6 W/K) and outdoor air (kind 2, M in
// m³/h, same conductance, outdoor temperature of the hour). The short method refers air
// flows to Kontext.Solltemp, the computer method to 22 °C. Material throughput (in both
// methods) and, in the computer method, both air flows add their conductance (W/K) to
// Kontext.Lk. Entries of other kinds contribute nothing.
StofflastWerte Stofflast(KuehlKontext &Kontext, const tRaum &Raum, int Stunde);

// Material throughput (tStoff kind 0): the conductance M × c × 1000 W/K of a mass flow M in
// kg/s with the specific heat c in kJ/kgK, and the load M × c × 1000 × (tein − taus) W that
// it brings in at the entry and exit temperatures tein, taus (°C).
double StoffdurchsatzLeitwert(double M, double c);
double Stoffdurchsatzlast(double M, double c, int tein, int taus);

// Transmission from neighbour rooms, W: the sum of k × A × (t_NR − thetaBezug) over inner
// walls, inner doors, ceilings and floors, leaving out floors above outdoor air (FBS) and
// floors on the ground (erde). Sets each counted surface's Kuehllast to its term; in the
// computer method adds k × A (W/K) to Kontext.Lk. t_NR from tWand::tnr: a whole number of
// °C (-1 when it holds none), or "g" for Kontext.Solltemp with an optional "+n" / "-n" in K.
// A surface without a valid U-value (kWert below 0) counts with k = 0 and its row says
// "k-Wert unbekannt". thetaBezug in °C.
double Nachbarraumlast(KuehlKontext &Kontext, tRaum &Raum, double thetaBezug);

// The neighbour temperature in °C of a tnr text at set temperature Solltemp (°C).
double Nachbartemperatur(const QString &tnr, double Solltemp);

} // namespace frigano
