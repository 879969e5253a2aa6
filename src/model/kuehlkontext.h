#pragma once

#include <array>
#include <bitset>

namespace frigano {

class tProjekt;
class DruckDokument;
class KuehlRaumdaten;
class VdiTabellen;

// A set of hours 1..24. Hours outside 1..24 are never in the set; setting one does nothing.
struct Stundenmenge
{
    bool enthaelt(int Stunde) const
    {
        return Stunde >= 1 && Stunde <= 24 && m_bits.test(static_cast<size_t>(Stunde - 1));
    }
    void setze(int Stunde, bool Wert = true)
    {
        if (Stunde >= 1 && Stunde <= 24) {
            m_bits.set(static_cast<size_t>(Stunde - 1), Wert);
        }
    }
    void leeren() { m_bits.reset(); }
    bool leer() const { return m_bits.none(); }

private:
    std::bitset<24> m_bits;
};

// The state one cooling-load calculation shares between its routines (persons, lighting,
// machines, material and air flows, neighbour rooms, external loads, the computer method's
// excitations). The calculation builds one per call; the routines read the project, the
// tables and the set temperature from it and write their report rows into Druck while
// Drucken is on. The room's own Solltemp is never changed: the set temperature of the
// current hour lives here.
//
// Built by aggregate initialisation, KuehlKontext K{Projekt, Tabellen, Druck}, and prepared
// for a pass by KuehlKontextVorbereiten (kuehllast.h).
struct KuehlKontext
{
    const tProjekt &Projekt;
    const VdiTabellen &Tabellen;
    DruckDokument &Druck; // report document the detail rows go to

    bool edv = false; // true: computer method ("EDV-Verfahren"), false: short method
    // Print switch: write the detail rows (single-hour passes while the document records).
    bool Drucken = false;
    // Computer method: start-up days 1..5, in which the excitations leave out all internal
    // loads and the reference mean outdoor temperature is 22 °C.
    bool Anlaufphase = false;

    // Set temperature of the current hour, °C: the room's Solltemp, or under gliding control
    // (computer method, Regelung 1) the value of the hour.
    double Solltemp = 26.0;

    // Computer method: conductance of the convective heat potentials of the current hour,
    // W/K. Set to 0 at the start of every hour; material throughput, neighbour-room air
    // and neighbour-room transmission add to it.
    double Lk = 0.0;

    // Computer method: heat flow from the ground into the room through the ground-contact
    // walls and floors in the current hour, W (negative: a loss); set by
    // KombinierteAussentemperatur.
    double Erdstrom = 0.0;

    // Computer method: excitations E(1)..E(6) of the hour last computed at index 1..6 (index 0
    // unused): E(1), E(2), E(6) in W, E(3), E(4), E(5) in K.
    std::array<double, 7> E{};

    // Hours 1..24 of the short method's operating span (from SiBereich); entries starting
    // at -2 are active in them.
    Stundenmenge KurzZeitSpanne{};
    // Hours 1..24 in which a persons entry is active, set hour by hour by Personenlast;
    // entries starting at -1 are active in them.
    Stundenmenge PersonenAnwesend{};

    // The room's values read once for a method's run (RaumdatenSchalter); without them
    // each routine reads what it needs from the room itself.
    const KuehlRaumdaten *Raumdaten = nullptr;
};

// Sets the print switch K.Drucken for one scope and gives it its former value back at the
// end of it, also when a routine throws.
class DruckSchalter
{
public:
    DruckSchalter(KuehlKontext &K, bool Drucken)
        : m_k(K)
        , m_vorher(K.Drucken)
    {
        m_k.Drucken = Drucken;
    }
    ~DruckSchalter() { m_k.Drucken = m_vorher; }
    DruckSchalter(const DruckSchalter &) = delete;
    DruckSchalter &operator=(const DruckSchalter &) = delete;

private:
    KuehlKontext &m_k;
    bool m_vorher;
};

} // namespace frigano
