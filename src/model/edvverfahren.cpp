#include "edvverfahren.h"

#include "berichtzahlen.h"
#include "druckdokument.h"
#include "konstanten.h"
#include "kuehlkontext.h"
#include "kuehlraumdaten.h"
#include "lastenaussen.h"
#include "lasteninnen.h"
#include "projekt.h"
#include "raum.h"
#include "vditabellen.h"

#include "base/numeric.h"
#include "base/numformat.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>

namespace frigano {

namespace {

constexpr int kTage = 14; // simulated days; the last one is reported
constexpr int kAnlauftage = 5; // days without internal loads
constexpr int kStunden = 24;
constexpr int kErsteStunde = 4; // slots 1..3 hold the initial state
constexpr int kAnregungen = 6; // excitations E(1)..E(6)
constexpr int kMittelwert = 26; // index of the day's mean in the outdoor temperature table
constexpr double kBezug = 22.0; // reference temperature of the VDI 2078 type rooms, °C

// Convective heat transfer coefficients of VDI 2078 for the type rooms, W/m²K: walls,
// windows and doors; ceilings, floors and roofs; the total inner coefficient of a window.
constexpr double kAlphaWand = 2.7;
constexpr double kAlphaDecke = 1.67;
constexpr double kAlphaGesamt = 7.7;

// Below this a conductance (W/K) or an area (m²) counts as zero.
constexpr double kNull = 1e-9;

// Index 1..6 by excitation; index 0 unused.
using Satz = std::array<double, kAnregungen + 1>;

// The excitations of one hour and the conductance Lk (W/K) that came with them.
struct Stundenanregung
{
    Satz E{};
    double Lk = 0.0;
};

// One day of excitations, by hour 1..24; index 0 unused.
using Tagesanregung = std::array<Stundenanregung, 25>;

// The simulated days: first the start-up days without internal loads, then the normal ones.
enum class Phase { Anlauf, Normal };
// The set temperature of an hour: the current one, or the gliding one of the hour.
enum class Sollwert { Aktuell, Gleitend };

// The six values of one hour in the simulation, excitation k at index k - 1: aligned and
// without a gap, so that the six transfer functions are computed side by side.
struct alignas(16) Reihe : std::array<double, kAnregungen>
{
    static Reihe von(const Satz &S)
    {
        Reihe r;
        std::copy(S.begin() + 1, S.end(), r.begin());
        return r;
    }
};

// The transfer functions of the six excitations, denormalised, coefficient by coefficient:
// WL(s) = A0 E(s) + A1 E(s-1) + A2 E(s-2) + A3 E(s-3) + B1 WL(s-1) + B2 WL(s-2).
struct Uebertragungen
{
    Reihe B1{};
    Reihe B2{};
    Reihe A0{};
    Reihe A1{};
    Reihe A2{};
    Reihe A3{};
};

// One simulated hour.
struct Slot
{
    Reihe E; // excitations: W for 1, 2, 6; K for 3, 4, 5
    Reihe WL; // loads of the transfer functions, W
    double thetaIst; // actual room temperature, °C
    double Lk; // conductance of the convective heat potentials, W/K
    double WLk; // load holding the set temperature, W
    double IWL; // actual room reaction, W
};

// Index of excitation 3 (the room temperature) in a Reihe.
constexpr size_t E3 = 2;

// round(Wert) for the integer maxima fields; absurd loads are held at the int range instead
// of raising a range error.
int rundeLast(double Wert)
{
    constexpr double grenze = std::numeric_limits<int>::max();
    return roundToInt(std::clamp(Wert, -grenze, grenze));
}

// Which pass an hour of day 14 belongs to: the day's run (rows, table and maxima), or the
// detailed hour computed once more (rows and detail lines, never the maxima).
enum class Lauf { LetzterTag, Einzelstunde };

class EDVLauf
{
public:
    EDVLauf(KuehlKontext &K, tRaum &Raum)
        : m_k(K)
        , m_raum(Raum)
        , m_bericht(K.Druck.Aufzeichnen())
        , m_daten(K, Raum)
        , m_slots(std::make_unique_for_overwrite<Slot[]>(kSlots))
    {
        // Slots from 4 on are written before they are read.
        std::fill_n(m_slots.get(), kErsteStunde, Slot{});
    }

    EDVStatus rechne();

private:
    bool faktoren();
    double gleitendeSolltemp(int h) const;
    void tagesanregungen(Phase phase, Sollwert sollwert, Tagesanregung &ziel);
    void anfangszustand();
    void simulation();
    Stundenanregung auswerten(int h);
    void drucke(int h, const Satz &E, double theta);
    void anregungen(int h, size_t s, Lauf lauf);
    double lasten(size_t s, Reihe &WL) const;
    double istTemperatur(Slot &slot, double Q, double geliefert, const Reihe &WL) const;
    void vortagesstunde(int h, size_t s, const Tagesanregung &phase);
    void stunde(int h, size_t s, Lauf lauf);
    void anlagenStunden();
    double anlage(int h, double Q, bool &laeuft) const;
    void tabellenzeile(int h, size_t s);
    void einzelzeilen(int h, size_t s);
    void tabellenkopf();
    void tagesmaxima();
    void legende();
    void einzelstunde();
    void kopf(const QString &Titel, int Stunde);

    static constexpr size_t kSlots = kTage * kStunden + 1; // slot 0 unused

    KuehlKontext &m_k;
    tRaum &m_raum;
    const bool m_bericht; // the document records: build report lines
    const KuehlRaumdaten m_daten; // the room's surfaces, read once
    bool m_erdberuehrt = false; // the room has ground-contact walls or floors

    std::array<double, kStunden + 1> m_thetaLa{}; // outdoor temperature by hour 1..24, °C
    double m_thetaLaM = 0.0; // the day's mean, °C

    Uebertragungen m_tf;
    Reihe m_D{};

    Tagesanregung m_anlauf{}; // hours of the start-up days
    Tagesanregung m_normal{}; // hours of days 6..14

    // The plant entry that decides hour 1..24 (the first active one), nullptr when none is
    // active; fixed once the hours with persons are known.
    std::array<const tAnlage *, kStunden + 1> m_anlage{};

    std::unique_ptr<Slot[]> m_slots; // by slot 1..kTage × 24
};

void EDVLauf::kopf(const QString &Titel, int Stunde)
{
    if (m_bericht) {
        m_raum.Berechnungskopf(m_k.Druck, m_k.Projekt, m_k.Tabellen, Titel, true, Stunde);
    }
}

// Sums over the surfaces and the correction factors F and D of VDI 2078 that scale the type
// room's transfer functions to this room. False when the room has no counted surface.
bool EDVLauf::faktoren()
{
    double A_FE = 0.0; // window area, m²
    double kA_FE = 0.0; // window conductance, W/K
    double kA_AW = 0.0; // conductance of opaque outer surfaces, W/K
    double A_RU = 0.0; // enclosing area, m²
    double alphaA_RU = 0.0; // convective conductance of the enclosing surfaces, W/K
    for (tWand &w : m_raum.Waende) {
        w.Kuehllast = 0.0;
        m_erdberuehrt = m_erdberuehrt || ((w.Typ == WandAW || w.Typ == WandFB) && w.erde);
        const double A = w.Flaeche;
        // An unknown U-value (-1) counts as 0, as in the load routines.
        const double kA = std::max(0.0, w.kWert) * A;
        switch (w.Typ) {
        case WandAF:
            A_FE += A;
            kA_FE += kA;
            A_RU += A;
            alphaA_RU += kAlphaWand * A;
            break;
        case WandAW:
            // A wall against the ground faces no outdoor air; its flow is a load of its own.
            if (!w.erde) {
                kA_AW += kA;
            }
            A_RU += A;
            alphaA_RU += kAlphaWand * A;
            break;
        case WandIR:
            kA_AW += kA;
            break;
        case WandDA:
            kA_AW += kA;
            A_RU += A;
            alphaA_RU += kAlphaDecke * A;
            break;
        case WandFB:
            if (w.FBS && !w.erde) {
                kA_AW += kA;
            }
            A_RU += A;
            alphaA_RU += kAlphaDecke * A;
            break;
        case WandDE:
            A_RU += A;
            alphaA_RU += kAlphaDecke * A;
            break;
        case WandAT:
        case WandIW:
        case WandIT:
            A_RU += A;
            alphaA_RU += kAlphaWand * A;
            break;
        default:
            break;
        }
    }
    // A negative sum only comes from openings larger than their wall: no usable room either.
    if (A_RU < kNull) {
        return false;
    }

    const double kA = kA_FE + kA_AW;
    Satz F{};
    F[1] = 1.0;
    F[2] = 1.0;
    F[3] = alphaA_RU - kA;
    F[4] = kA_FE;
    F[5] = kA_AW;
    F[6] = 1.0 - kA / (std::abs(alphaA_RU) < kNull ? 1.0 : alphaA_RU);
    Satz D{};
    D[3] = kA;
    D[4] = -(kAlphaWand / kAlphaGesamt) * kA_FE;
    D[6] = (-kAlphaWand / (kAlphaGesamt * A_RU)) * (A_FE - kA_FE / kAlphaGesamt);
    m_D = Reihe::von(D);

    for (int k = 1; k <= kAnregungen; ++k) {
        std::array<double, 6> c{};
        Uebertragungsfaktoren(m_raum.Raumtypindex, k, c);
        const auto i = static_cast<size_t>(k) - 1;
        const double f = F[i + 1];
        m_tf.B1[i] = c[0];
        m_tf.B2[i] = c[1];
        m_tf.A0[i] = c[2] * f;
        m_tf.A1[i] = c[3] * f;
        m_tf.A2[i] = c[4] * f;
        m_tf.A3[i] = c[5] * f;
    }
    return true;
}

double EDVLauf::gleitendeSolltemp(int h) const
{
    // DIN 1946 part 2: the set temperature glides with the outdoor temperature.
    return std::max(22.0, std::min(26.0, 0.6666 * m_thetaLa[static_cast<size_t>(h)] + 4.666));
}

// The excitations of hours 1..24 of one phase. They depend on nothing but the hour, the
// phase and the set temperature of the hour (the routines keep no state from hour to hour,
// and the hours with persons are fixed by the hour), so the days of a phase repeat them and
// each is computed once.
void EDVLauf::tagesanregungen(Phase phase, Sollwert sollwert, Tagesanregung &ziel)
{
    m_k.Anlaufphase = phase == Phase::Anlauf;
    for (int h = 1; h <= kStunden; ++h) {
        if (sollwert == Sollwert::Gleitend) {
            m_k.Solltemp = gleitendeSolltemp(h);
        }
        ziel[static_cast<size_t>(h)] = auswerten(h);
    }
}

// Steady state of the day's mean excitations: the excitations of every hour (with internal
// loads, at the room's set temperature) are averaged for E(3..5), and WL(3..5) of slots 1..3
// start at the transfer functions' steady response gain × mean. Slot 1 keeps hour 24's
// excitations, slots 2 and 3 none.
void EDVLauf::anfangszustand()
{
    Satz summe{};
    for (int h = 1; h <= kStunden; ++h) {
        for (size_t k = 3; k <= 5; ++k) {
            summe[k] += m_normal[static_cast<size_t>(h)].E[k];
        }
    }
    Slot *sl = m_slots.get();
    sl[1].E = Reihe::von(m_normal[kStunden].E);
    sl[1].thetaIst = m_k.Solltemp;
    for (size_t k = 3; k <= 5; ++k) {
        const Uebertragungen &t = m_tf;
        const size_t i = k - 1;
        const double nenner = 1.0 - t.B1[i] - t.B2[i];
        const double mittel = summe[k] / kStunden;
        // A transfer function without a steady state (poles at 1) starts from rest.
        sl[1].WL[i] = std::abs(nenner) < kNull
                              ? 0.0
                              : (t.A0[i] + t.A1[i] + t.A2[i] + t.A3[i]) * mittel / nenner;
    }
    sl[2].WL = sl[1].WL;
    sl[3].WL = sl[1].WL;
}

// The excitations of hour h by the load routines, with their detail rows and the six
// excitation lines while K.Drucken is on. The start-up days leave out the internal loads and
// shift the outdoor curve to a mean of 22 °C.
Stundenanregung EDVLauf::auswerten(int h)
{
    KuehlKontext &K = m_k;
    tRaum &R = m_raum;
    K.Lk = 0.0;
    Satz E{};
    double theta = m_thetaLa[static_cast<size_t>(h)];
    if (K.Anlaufphase) {
        // The window radiation of the start-up days enters no excitation, and the normal
        // phase, computed after it, writes the same hours' rows: it is left out here.
        theta += kBezug - m_thetaLaM;
        E[2] = Nachbarraumlast(K, R, kBezug);
        E[3] = K.Solltemp - kBezug;
        E[4] = theta - kBezug;
        // The same sign as on the simulated days: the combined outdoor temperature heats.
        E[5] = KombinierteAussentemperatur(K, R, h, theta);
        // The ground is no internal load: its flow acts from the first day on.
        E[1] = K.Erdstrom;
    } else {
        const double P = Personenlast(K, R, h);
        double lichtStrahlung = 0.0;
        const double licht = Beleuchtungslast(K, R, h, lichtStrahlung);
        const StofflastWerte stoff = Stofflast(K, R, h);
        double maschinenStrahlung = 0.0;
        const double maschinen = Maschinenlast(K, R, h, maschinenStrahlung);
        const double N = Nachbarraumlast(K, R, kBezug);
        AeussereLast(K, R, h);
        E[5] = KombinierteAussentemperatur(K, R, h, theta);
        // The flow of ground-contact surfaces enters at once, as a convective load.
        E[1] = P + licht + stoff.Konvektiv + R.Ergebnisse(ErgFensterTrans, h) + maschinen
               + K.Erdstrom;
        E[2] = N + stoff.Luftstrom;
        E[3] = K.Solltemp - kBezug;
        E[4] = theta - kBezug;
        E[6] = P + lichtStrahlung + stoff.Strahlung + R.Ergebnisse(ErgFensterStrahlung, h)
               + maschinenStrahlung;
    }
    K.E = E;
    if (K.Drucken) {
        drucke(h, E, theta);
    }
    return {E, K.Lk};
}

// The excitations of hour h into slot s, K.E and K.Lk: computed afresh for the detailed
// hour (with its detail rows while printing, and the surfaces' loads of that hour), else
// those of the hour in the current phase.
void EDVLauf::anregungen(int h, size_t s, Lauf lauf)
{
    if (lauf == Lauf::Einzelstunde) {
        const Stundenanregung a = auswerten(h);
        m_slots[s].E = Reihe::von(a.E);
        return;
    }
    const Stundenanregung &a = (m_k.Anlaufphase ? m_anlauf : m_normal)[static_cast<size_t>(h)];
    m_slots[s].E = Reihe::von(a.E);
    m_k.E = a.E;
    m_k.Lk = a.Lk;
}

void EDVLauf::drucke(int h, const Satz &E, double theta)
{
    DruckDokument &D = m_k.Druck;
    const auto anfang = [h](int k) {
        return QStringLiteral("E(") + ganz(k) + QStringLiteral(")°(sub ") + ganz(h)
               + QStringLiteral("°(-sub = ");
    };
    // The ground flow is named where the room has ground contact.
    D.Zeile(anfang(1)
            + QStringLiteral("°.Q°(sub Person,konv°(-sub + °.Q°(sub Beleuchtung,konv°(-sub + "
                             "°.Q°(sub Stoffdurchsatz,konv°(-sub + °.Q°(sub "
                             "Fe,Strahlung,konvektiv°(-sub ")
            + (m_erdberuehrt ? QStringLiteral("+ °.Q°(sub Erdreich°(-sub ") : QString())
            + QStringLiteral("= ") + dez(0, E[1]) + QStringLiteral(" W"));
    D.Zeile(anfang(2)
            + QStringLiteral("°.Q°(sub Nachbarräume(22°C)°(-sub  + °.Q°(sub "
                             "Nachbarraumvolumenstrom°(-sub  + °.Q°(sub "
                             "Aussenluftvolumenstrom°(-sub = ")
            + dez(0, E[2]) + QStringLiteral(" W"));
    // E(3) holds the set temperature of the hour until the hour's actual temperature is known.
    D.Zeile(anfang(3) + QStringLiteral("°(teta °(sub soll°(-sub  - 22 °C = ") + dez(1, m_k.Solltemp)
            + QStringLiteral(" °C - 22 °C = ") + dez(1, E[3]) + QStringLiteral(" °C"));
    D.Zeile(anfang(4) + QStringLiteral("°(teta °(sub la°(-sub  - 22 °C = ") + dez(1, theta)
            + QStringLiteral(" °C - 22 °C = ") + dez(1, E[4]) + QStringLiteral(" °C"));
    D.Zeile(anfang(5)
            + QStringLiteral("°(sum  °.Q°(sub SA,AW°(-sub / ( 25 * °(sum A°(sub AW°(-sub  ) + "
                             "°(teta °(sub la°(-sub - 22 °C = ")
            + dez(0, E[5]) + QStringLiteral(" °C"));
    D.Zeile(anfang(6)
            + QStringLiteral("°.Q°(sub Person,stra°(-sub  + °.Q°(sub Beleuchtung,stra°(-sub + "
                             "°.Q°(sub Stoffdurchsatz,stra°(-sub +°.Q°(sub "
                             "Fe,Strahlung,strahlung°(-sub = ")
            + dez(0, E[6]) + QStringLiteral(" W"));
}

// The deciding plant entry of every hour: the first entry active in it. The hours with
// persons must be known.
void EDVLauf::anlagenStunden()
{
    for (int h = 1; h <= kStunden; ++h) {
        const tAnlage *a = nullptr;
        for (const tAnlage &e : m_raum.Anlagen) {
            if (EintragAktiv(e.Von, e.Bis, h, m_k)) {
                a = &e;
                break;
            }
        }
        m_anlage[static_cast<size_t>(h)] = a;
    }
}

// What the plant delivers of the load Q (W, negative for cooling) in hour h; laeuft tells
// whether it runs. Without plant entries it delivers everything; otherwise the first entry
// active in the hour decides and its limits (W, below 1 = none) cap the load.
double EDVLauf::anlage(int h, double Q, bool &laeuft) const
{
    laeuft = true;
    if (m_raum.Regelung == RegelungAus) {
        return 0.0;
    }
    if (m_raum.Anlagen.isEmpty()) {
        return Q;
    }
    const tAnlage *a = m_anlage[static_cast<size_t>(h)];
    if (!a) {
        laeuft = false;
        return 0.0;
    }
    if (Q < 0.0) {
        return a->Cool >= 1 ? std::max(Q, -static_cast<double>(a->Cool)) : Q;
    }
    return a->Heat >= 1 ? std::min(Q, static_cast<double>(a->Heat)) : Q;
}

// The six transfer functions of slot s from its excitations and the history into WL (W),
// side by side into a set that nothing else overlaps; returns the load WL(k) that holds
// the set temperature, summed in the order of the excitations (W).
inline double EDVLauf::lasten(size_t s, Reihe &WL) const
{
    const Slot &slot = m_slots[s];
    const Reihe &E0 = slot.E;
    const Reihe &Em1 = m_slots[s - 1].E;
    const Reihe &Em2 = m_slots[s - 2].E;
    const Reihe &Em3 = m_slots[s - 3].E;
    const Reihe &WLm1 = m_slots[s - 1].WL;
    const Reihe &WLm2 = m_slots[s - 2].WL;
    const Uebertragungen &t = m_tf;
    for (size_t i = 0; i < kAnregungen; ++i) {
        WL[i] = t.A0[i] * E0[i] + t.A1[i] * Em1[i] + t.A2[i] * Em2[i] + t.A3[i] * Em3[i]
                + t.B1[i] * WLm1[i] + t.B2[i] * WLm2[i];
    }
    double Q = 0.0;
    for (size_t i = 0; i < kAnregungen; ++i) {
        Q += WL[i] + m_D[i] * E0[i];
    }
    return Q + slot.Lk * E0[E3];
}

// What the plant does not deliver (geliefert of Q) moves the room temperature through the
// room's instantaneous conductance; without one (or with an absurd negative one) the room
// keeps its set temperature. Writes the slot's actual temperature, E(3), IWL and WL and
// returns the temperature (°C).
inline double EDVLauf::istTemperatur(Slot &slot, double Q, double geliefert, const Reihe &WL) const
{
    const double soll = m_k.Solltemp;
    const double leitwert = m_tf.A0[E3] + m_D[E3] + slot.Lk;
    double thetaIst = soll;
    if (leitwert > kNull) {
        const double rest = geliefert - Q;
        // Where the plant delivers the whole load the quotient is rest itself (a zero of
        // its sign): the hour saves the division on the path from hour to hour.
        thetaIst = soll + (rest == 0.0 ? rest : rest / leitwert);
    }
    slot.thetaIst = thetaIst;
    slot.E[E3] = thetaIst - kBezug;
    slot.IWL = leitwert * (thetaIst - soll) + Q;
    slot.WL = WL;
    return thetaIst;
}

// One hour h of days 1..13 in slot s with the excitations of its phase: only the series.
inline void EDVLauf::vortagesstunde(int h, size_t s, const Tagesanregung &phase)
{
    if (m_raum.Regelung == RegelungGleitend) {
        m_k.Solltemp = gleitendeSolltemp(h);
    }
    const Stundenanregung &a = phase[static_cast<size_t>(h)];
    Slot &slot = m_slots[s];
    slot.E = Reihe::von(a.E);
    slot.Lk = a.Lk;
    Reihe WL;
    const double Q = lasten(s, WL);
    slot.WLk = Q;
    bool laeuft = false;
    const double geliefert = anlage(h, Q, laeuft);
    const double thetaIst = istTemperatur(slot, Q, geliefert, WL);
    // The history of excitation 3 now follows the actual temperature.
    slot.WL[E3] += m_tf.A0[E3] * (thetaIst - m_k.Solltemp);
}

// One hour h of day 14 in slot s, or its detailed hour computed once more: as
// vortagesstunde, and the day's maxima, the result rows and the report lines.
void EDVLauf::stunde(int h, size_t s, Lauf lauf)
{
    KuehlKontext &K = m_k;
    tRaum &R = m_raum;
    if (R.Regelung == RegelungGleitend) {
        K.Solltemp = gleitendeSolltemp(h);
    }
    anregungen(h, s, lauf);
    Slot &slot = m_slots[s];
    slot.Lk = K.Lk;
    Reihe WL;
    const double Q = lasten(s, WL);
    slot.WLk = Q;

    bool laeuft = false;
    const double geliefert = anlage(h, Q, laeuft);
    // The detailed hour only reports: the maxima stay those of the day's run.
    if (laeuft && lauf == Lauf::LetzterTag) {
        if (Q < -R.MaxKuehllast) {
            R.MaxKuehllast = rundeLast(-Q);
            R.MaxKuehllastStunde = h;
        }
        if (Q > R.MaxWaermelast) {
            R.MaxWaermelast = rundeLast(Q);
            R.MaxWaermelastStunde = h;
        }
    }
    const double thetaIst = istTemperatur(slot, Q, geliefert, WL);

    R.Ergebnisse(ErgAussenluft, h) = m_thetaLa[static_cast<size_t>(h)];
    R.Ergebnisse(ErgGesamt, h) = laeuft ? -Q : 0.0;
    for (size_t i = 0; i < kAnregungen; ++i) {
        R.Ergebnisse(ErgWL1 + static_cast<int>(i), h) = -WL[i];
    }
    R.Ergebnisse(ErgWLk, h) = -Q;
    R.Ergebnisse(ErgIstTemperatur, h) = thetaIst;
    R.Ergebnisse(ErgSollTemperatur, h) = K.Solltemp;

    if (K.Drucken) {
        einzelzeilen(h, s);
    } else if (m_bericht) {
        tabellenzeile(h, s);
    }

    slot.WL[E3] += m_tf.A0[E3] * (thetaIst - K.Solltemp);
}

void EDVLauf::tabellenzeile(int h, size_t s)
{
    const tRaum &R = m_raum;
    const Slot &slot = m_slots[s];
    const double Q = slot.WLk;
    QString z = ganz(h) + u'|' + dez(1, m_thetaLa[static_cast<size_t>(h)]) + u'|'
                + dez(1, m_k.Solltemp) + u'|' + dez(1, slot.thetaIst);
    for (const double wl : slot.WL) {
        z += u'|' + dez(0, wl);
    }
    z += u'|' + dez(0, Q) + u'|' + dez(0, slot.IWL);
    if (R.VZuermitteln) {
        const double dt = m_k.Solltemp - R.VzuT;
        z += u'|' + dez(1, dt) + u'|';
        if (Q > 0.0) {
            z += u'-';
        } else if (nearlyEqual(dt, 0.0, kNull)) {
            z += u'!';
        } else {
            // Supply air of 1.2 kg/m³ and 1 kJ/kgK that takes up the cooling load, m³/h.
            z += dez(0, (-3600.0 * Q / 1000.0 / 1.2) / dt);
        }
    }
    m_k.Druck.Zeile(z);
}

void EDVLauf::einzelzeilen(int h, size_t s)
{
    DruckDokument &D = m_k.Druck;
    const Slot &slot = m_slots[s];
    QString z;
    for (size_t k = 1; k <= kAnregungen; ++k) {
        z += QStringLiteral("WL(") + ganz(static_cast<qint64>(k)) + QStringLiteral(")°(sub ")
             + ganz(h) + QStringLiteral("°(-sub = ") + dez(0, slot.WL[k - 1])
             + QStringLiteral("; ");
    }
    D.Zeile(z);
    D.Zeile(QStringLiteral("L°(sub k°(-sub : ") + dez(1, slot.Lk)
            + QStringLiteral("  WL°(sub k°(-sub = ") + dez(0, slot.WLk)
            + QStringLiteral(" W  °(teta °(sub ist°(-sub : ") + dez(1, slot.thetaIst)
            + QStringLiteral(" °C  IWL:") + dez(0, slot.IWL) + QStringLiteral(" W"));
    D.Leerzeile();
}

void EDVLauf::tabellenkopf()
{
    if (!m_bericht) {
        return;
    }
    const tRaum &R = m_raum;
    DruckDokument &D = m_k.Druck;
    if (R.VZuermitteln) {
        D.Zeile(QStringLiteral("Der Volumenstrom wurde mit einer Zulufttemperatur von ")
                + ganz(R.VzuT) + QStringLiteral("°C ermittelt."));
    }
    D.Tabelle(QStringLiteral("K2,0,-4,-4,-5,-4,-8,-10,-10,-10,-10,-10,-10,-8")
              + (R.VZuermitteln ? QStringLiteral(",-5,-7") : QString()));
    D.Zeile(QStringLiteral("Std|t°(sub la°(-sub|t°(sub soll°(-sub|t°(sub ist°(-sub|WL°(sub "
                           "1°(-sub|WL°(sub 2°(-sub|WL°(sub 3°(-sub|WL°(sub 4°(-sub|WL°(sub "
                           "5°(-sub|WL°(sub 6°(-sub|WL(k)|IWL")
            + (R.VZuermitteln ? QStringLiteral("|°(delta t|°.V°(sub Zu°(-sub") : QString()));
    D.Zellformat(QStringLiteral("AUr"));
    D.Zeile(QStringLiteral("h|°C|°C|°C|W|W|W|W|W|W|W|W")
            + (R.VZuermitteln ? QStringLiteral("|K|m³/h") : QString()));
}

void EDVLauf::tagesmaxima()
{
    if (!m_bericht) {
        return;
    }
    const tRaum &R = m_raum;
    DruckDokument &D = m_k.Druck;
    D.Leerzeile();
    D.Schriftgroesse(0);
    D.Zeile(QStringLiteral("Tagesmaximum trockene Kühllast °.Q°(sub Ktr°(-sub  = ")
            + gruppiert(R.MaxKuehllast) + QStringLiteral(" W    Uhrzeit: ")
            + ganz(R.MaxKuehllastStunde) + QStringLiteral(" Uhr"));
    if (R.MaxWaermelast > 0) {
        D.Zeile(QStringLiteral("Tagesmaximum Wärmelast = ") + gruppiert(R.MaxWaermelast)
                + QStringLiteral(" W   Uhrzeit: ") + ganz(R.MaxWaermelastStunde)
                + QStringLiteral(" Uhr"));
    }
    D.Leerzeile();
}

void EDVLauf::legende()
{
    if (!m_bericht) {
        return;
    }
    DruckDokument &D = m_k.Druck;
    D.Schriftgroesse(0);
    D.Zeile(QStringLiteral("WL 1 = durch aufgeprägte konvektive Belastung. "
                           "Person+Beleuchtung+Maschine+Stoffdurchsatz+Heizung"));
    D.Zeile(QStringLiteral("WL 2 = durch konvektive Wärmepotentiale (Freie Lüftung und  "
                           "Nachbarraumtransmission und -volumenstrom)"));
    D.Zeile(QStringLiteral("WL 3 = durch Raumlufttemperatur"));
    D.Zeile(QStringLiteral("WL 4 = durch Außenlufttemperatur vor transparenten Außenflächen"));
    D.Zeile(QStringLiteral(
            "WL 5 = durch kombinierte Außentemperatur vor nichttransparenten Außenflächen"));
    D.Zeile(QStringLiteral(
            "WL 6 = durch innen aufgeprägte absorbierte kurz- und langwellige Strahlung"));
    D.Zeile(QStringLiteral("WL(k)= Kühllast (negativ)  / Wärmelast (positiv)"));
    D.Zeile(QStringLiteral("IWL  = Ist-Raumreaktion Wärmelast"));
    D.Seitenumbruch();
}

// Days 1..14 from hour 4 of day 1; days 1..5 are the start-up days, day 14 is tabulated and
// leaves its maxima in the room.
void EDVLauf::simulation()
{
    tRaum &R = m_raum;
    size_t s = kErsteStunde;
    // Days 1..13 leave nothing but the series; their maxima would be reset anyway.
    for (int tag = 1; tag < kTage; ++tag) {
        const Tagesanregung &phase = tag <= kAnlauftage ? m_anlauf : m_normal;
        for (int h = tag == 1 ? kErsteStunde : 1; h <= kStunden; ++h, ++s) {
            vortagesstunde(h, s, phase);
        }
    }
    m_k.Anlaufphase = false;
    R.MaxKuehllast = 0;
    R.MaxKuehllastStunde = 0;
    R.MaxWaermelast = 0;
    R.MaxWaermelastStunde = 0;
    tabellenkopf();
    for (int h = 1; h <= kStunden; ++h, ++s) {
        stunde(h, s, Lauf::LetzterTag);
    }
    tagesmaxima();
}

// The chosen hour of day 14 once more, with every routine's detail rows.
void EDVLauf::einzelstunde()
{
    tRaum &R = m_raum;
    int h = m_k.Projekt.Uhrzeit != 0 ? m_k.Projekt.Uhrzeit : R.MaxKuehllastStunde;
    // No cooling hour, or a hand-edited hour outside the day.
    if (h < 1 || h > kStunden) {
        h = 17;
    }
    kopf(QStringLiteral("Kühllastberechnung - EDV-Verfahren - Einzelne Stunde"), h);
    for (tWand &w : R.Waende) {
        w.Kuehllast = 0.0;
    }
    {
        // The hour is computed again also without recording: it leaves the surfaces' loads.
        const DruckSchalter schalter(m_k, m_bericht);
        stunde(h, static_cast<size_t>((kTage - 1) * kStunden + h), Lauf::Einzelstunde);
    }
    if (h == kStunden) {
        tagesmaxima();
    }
}

EDVStatus EDVLauf::rechne()
{
    KuehlKontext &K = m_k;
    tRaum &R = m_raum;
    const RaumdatenSchalter daten(K, m_daten);
    R.Tage = kTage;
    K.Drucken = false;
    K.Anlaufphase = false;
    for (int h = 1; h <= kStunden; ++h) {
        m_thetaLa[static_cast<size_t>(h)] = m_daten.Aussentemperatur(h);
    }
    m_thetaLaM = m_daten.Aussentemperatur(kMittelwert);

    kopf(QStringLiteral("Kühllastberechnung - EDV-Verfahren - Übersicht über den Tag"), 0);
    if (!faktoren()) {
        K.Druck.Zeile(QStringLiteral("Keine Wände angegeben"));
        return EDVStatus::KeineWaende;
    }
    // The start-up phase first: it calls no routine that reads the hours with persons, and
    // the normal phase, computed last, leaves its rows in the room.
    const double soll = K.Solltemp;
    const bool gleitend = R.Regelung == RegelungGleitend;
    tagesanregungen(Phase::Anlauf, gleitend ? Sollwert::Gleitend : Sollwert::Aktuell, m_anlauf);
    K.Solltemp = soll;
    tagesanregungen(Phase::Normal, Sollwert::Aktuell, m_normal);
    anfangszustand();
    if (gleitend) {
        tagesanregungen(Phase::Normal, Sollwert::Gleitend, m_normal);
        K.Solltemp = soll;
    }
    anlagenStunden();
    if (m_bericht) {
        K.Druck.Schriftgroesse(8);
    }
    simulation();
    legende();
    einzelstunde();
    return EDVStatus::Berechnet;
}

} // namespace

EDVStatus EDVVerfahren(KuehlKontext &K, tRaum &Raum)
{
    EDVLauf lauf(K, Raum);
    return lauf.rechne();
}

} // namespace frigano
