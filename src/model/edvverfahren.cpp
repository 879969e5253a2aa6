#include "edvverfahren.h"

#include "berichtzahlen.h"
#include "druckdokument.h"
#include "ergebnisbereich.h"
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
#include <cstring>
#include <limits>
#include <memory>
#include <type_traits>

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

// The simulated days: first the start-up days without internal loads, then the normal ones.
enum class Phase { Anlauf, Normal };
// The set temperature of an hour: the current one, or the gliding one of the hour.
enum class Sollwert { Aktuell, Gleitend };

// Excitations 1, 2, 4, 5 and 6 follow their own series only and are computed side by side
// in lanes 0..4 of a Spuren (lane 5 stays 0); excitation 3 carries the room temperature's
// feedback from hour to hour and is computed on its own, so that the other lanes of an hour
// never wait for the previous hour's result.
constexpr std::array<size_t, 5> kSpurAnregung = {1, 2, 4, 5, 6};

struct alignas(16) Spuren : std::array<double, 6>
{
    Spuren() = default;
    Spuren(double E1, double E2, double E4, double E5, double E6, double frei)
        : std::array<double, 6>{E1, E2, E4, E5, E6, frei}
    { }

    // Excitations 1, 2, 4, 5 and 6 of S (index 1..6).
    static Spuren von(const Satz &S)
    {
        Spuren r{};
        for (size_t i = 0; i < kSpurAnregung.size(); ++i) {
            r[i] = S[kSpurAnregung[i]];
        }
        return r;
    }
};

// The excitations of one hour and the conductance Lk (W/K) that came with them.
struct Stundenanregung
{
    Satz E{};
    double Lk = 0.0;
    Spuren S{}; // E's lanes, ready for the simulation
};

// One day of excitations, by hour 1..24; index 0 unused.
using Tagesanregung = std::array<Stundenanregung, 25>;

// Transfer function of one excitation, denormalised: WL(s) = A0 E(s) + A1 E(s-1) +
// A2 E(s-2) + A3 E(s-3) + B1 WL(s-1) + B2 WL(s-2).
struct Uebertragung
{
    double B1 = 0.0;
    double B2 = 0.0;
    double A0 = 0.0;
    double A1 = 0.0;
    double A2 = 0.0;
    double A3 = 0.0;
};

// The transfer functions of the lanes, coefficient by coefficient.
struct Spurfunktionen
{
    Spuren B1{};
    Spuren B2{};
    Spuren A0{};
    Spuren A1{};
    Spuren A2{};
    Spuren A3{};
};

// One simulated hour.
struct Slot
{
    Spuren E; // excitations 1, 2, 4, 5, 6: W for 1, 2, 6; K for 4, 5
    Spuren WL; // their loads, W
    double E3; // excitation 3, K; after the hour the actual room temperature − 22
    // Written for day 14 only, whose report shows them.
    double thetaIst; // actual room temperature, °C
    double Lk; // conductance of the convective heat potentials, W/K
    double WLk; // load holding the set temperature, W
    double IWL; // actual room reaction, W
    // Load of excitation 3, W; after the hour with the feedback of the actual temperature.
    // Apart from E3: the next hour reads each of the two on its own, which a store of both
    // at once would delay.
    double WL3;

    // WL(k) of excitation k (1..6).
    double wl(size_t k) const
    {
        static constexpr std::array<size_t, 7> spur = {0, 0, 1, 0, 2, 3, 4};
        return k == 3 ? WL3 : WL[spur[k]];
    }
};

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
        , m_slots(slotsDesThreads())
    {
        // Slots from 4 on are written before they are read. Zeroed in place: copies of a
        // zeroed slot would wait for its stores.
        static_assert(std::is_trivially_copyable_v<Slot>);
        std::memset(m_slots, 0, kErsteStunde * sizeof(Slot));
    }

    EDVStatus rechne();

private:
    bool faktoren();
    double gleitendeSolltemp(int h) const;
    void tagesanregungen(Phase phase, Sollwert sollwert, Tagesanregung &ziel);
    double nachbarraumlast();
    void anfangszustand();
    void simulation();
    void auswerten(int h, Stundenanregung &Ziel);
    // The report lines, kept out of the calculation's code.
    [[gnu::noinline]] void drucke(int h, const Satz &E, double theta);
    const Stundenanregung &anregungen(int h, Lauf lauf, Stundenanregung &Frisch);
    double lasten(size_t s, const Stundenanregung &a, double Lk, Slot &Neu) const;
    double leitwert(double Lk) const { return m_tf[3].A0 + m_D[3] + Lk; }
    double istTemperatur(double Q, double geliefert, double Lk) const;
    void vortagesstunde(int h, size_t s, const Tagesanregung &phase);
    void stunde(int h, size_t s, Lauf lauf);
    void anlagenStunden();
    double anlage(int h, double Q, bool &laeuft) const;
    [[gnu::noinline]] void tabellenzeile(int h, size_t s);
    [[gnu::noinline]] void einzelzeilen(int h, size_t s);
    [[gnu::noinline]] void tabellenkopf();
    [[gnu::noinline]] void tagesmaxima();
    [[gnu::noinline]] void legende();
    void einzelstunde();
    [[gnu::noinline]] void kopf(const QString &Titel, int Stunde);

    static constexpr size_t kSlots = kTage * kStunden + 1; // slot 0 unused

    KuehlKontext &m_k;
    tRaum &m_raum;
    const bool m_bericht; // the document records: build report lines
    const KuehlRaumdaten m_daten; // the room's surfaces, read once
    bool m_erdberuehrt = false; // the room has ground-contact walls or floors

    std::array<double, kStunden + 1> m_thetaLa{}; // outdoor temperature by hour 1..24, °C
    double m_thetaLaM = 0.0; // the day's mean, °C

    std::array<Uebertragung, kAnregungen + 1> m_tf{}; // by excitation 1..6
    Spurfunktionen m_spur; // those of the lanes
    Satz m_D{};

    Tagesanregung m_anlauf{}; // hours of the start-up days
    Tagesanregung m_normal{}; // hours of days 6..14

    // While the hours of a phase are computed: Nachbarraumlast at 22 °C of the last set
    // temperature it was computed for.
    bool m_tagesanregungen = false;
    bool m_nachbarGelesen = false;
    double m_nachbarSoll = 0.0;
    double m_nachbar = 0.0;

    // The plant entry that decides hour 1..24 (the first active one), nullptr when none is
    // active; fixed once the hours with persons are known.
    std::array<const tAnlage *, kStunden + 1> m_anlage{};

    // The slots of a run, by slot 1..kTage × 24: those of its thread, kept from one run to
    // the next (no run starts another on its thread), so that no run allocates them anew.
    static Slot *slotsDesThreads()
    {
        thread_local const std::unique_ptr<Slot[]> vorrat = std::make_unique_for_overwrite<Slot[]>(
                kSlots);
        return vorrat.get();
    }
    Slot *const m_slots;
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
    m_D[1] = 0.0;
    m_D[2] = 0.0;
    m_D[3] = kA;
    m_D[4] = -(kAlphaWand / kAlphaGesamt) * kA_FE;
    m_D[5] = 0.0;
    m_D[6] = (-kAlphaWand / (kAlphaGesamt * A_RU)) * (A_FE - kA_FE / kAlphaGesamt);

    size_t spur = 0;
    for (int k = 1; k <= kAnregungen; ++k) {
        std::array<double, 6> c{};
        Uebertragungsfaktoren(m_raum.Raumtypindex, k, c);
        const auto i = static_cast<size_t>(k);
        const double f = F[i];
        const Uebertragung t{c[0], c[1], c[2] * f, c[3] * f, c[4] * f, c[5] * f};
        m_tf[i] = t;
        // The lanes from the values at hand, not read back from m_tf just stored.
        if (spur < kSpurAnregung.size() && kSpurAnregung[spur] == i) {
            m_spur.B1[spur] = t.B1;
            m_spur.B2[spur] = t.B2;
            m_spur.A0[spur] = t.A0;
            m_spur.A1[spur] = t.A1;
            m_spur.A2[spur] = t.A2;
            m_spur.A3[spur] = t.A3;
            ++spur;
        }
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
    m_tagesanregungen = true;
    for (int h = 1; h <= kStunden; ++h) {
        if (sollwert == Sollwert::Gleitend) {
            m_k.Solltemp = gleitendeSolltemp(h);
        }
        auswerten(h, ziel[static_cast<size_t>(h)]);
    }
    m_tagesanregungen = false;
}

// Nachbarraumlast at 22 °C into K.Lk. It depends on the set temperature alone; while the
// hours of a phase are computed without detail rows, an hour at the set temperature of the
// last computed one takes its result (its surfaces' loads are those written then) and adds
// the same conductances to K.Lk, in the same order.
double EDVLauf::nachbarraumlast()
{
    KuehlKontext &K = m_k;
    if (m_tagesanregungen && !K.Drucken && m_nachbarGelesen && m_nachbarSoll == K.Solltemp) {
        double Lk = K.Lk;
        for (const KuehlNachbarflaeche &n : m_daten.Nachbarflaechen()) {
            Lk += n.kA;
        }
        K.Lk = Lk;
        return m_nachbar;
    }
    m_nachbar = Nachbarraumlast(K, m_raum, kBezug);
    m_nachbarSoll = K.Solltemp;
    m_nachbarGelesen = true;
    return m_nachbar;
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
    Satz WL{};
    for (size_t k = 3; k <= 5; ++k) {
        const Uebertragung &t = m_tf[k];
        const double nenner = 1.0 - t.B1 - t.B2;
        const double mittel = summe[k] / kStunden;
        // A transfer function without a steady state (poles at 1) starts from rest.
        WL[k] = std::abs(nenner) < kNull ? 0.0 : (t.A0 + t.A1 + t.A2 + t.A3) * mittel / nenner;
    }
    Slot *sl = m_slots;
    const Satz &E = m_normal[kStunden].E;
    sl[1].E = Spuren::von(E);
    sl[1].E3 = E[3];
    sl[1].thetaIst = m_k.Solltemp;
    for (size_t s = 1; s <= 3; ++s) {
        sl[s].WL = Spuren::von(WL);
        sl[s].WL3 = WL[3];
    }
}

// The excitations of hour h by the load routines into Ziel and K.E, with their detail rows
// and the six excitation lines while K.Drucken is on. The start-up days leave out the
// internal loads and shift the outdoor curve to a mean of 22 °C.
void EDVLauf::auswerten(int h, Stundenanregung &Ziel)
{
    KuehlKontext &K = m_k;
    tRaum &R = m_raum;
    K.Lk = 0.0;
    // Each excitation is stored on its own into both sets: a set copied as a whole right
    // after its parts were stored one by one would wait for those stores.
    double E1 = 0.0;
    double E2 = 0.0;
    double E5 = 0.0;
    double E6 = 0.0;
    double theta = m_thetaLa[static_cast<size_t>(h)];
    if (K.Anlaufphase) {
        // The window radiation of the start-up days enters no excitation, and the normal
        // phase, computed after it, writes the same hours' rows: it is left out here.
        theta += kBezug - m_thetaLaM;
        E2 = nachbarraumlast();
        // The same sign as on the simulated days: the combined outdoor temperature heats.
        E5 = KombinierteAussentemperatur(K, R, h, theta);
        // The ground is no internal load: its flow acts from the first day on.
        E1 = K.Erdstrom;
    } else {
        // The outer loads share no sum and no state with the inner ones; without detail rows,
        // whose order the report keeps, they come first, so that their angles and divisions
        // are under way while the inner loads are computed.
        const bool aussenZuerst = !K.Drucken;
        double erdstrom = 0.0;
        if (aussenZuerst) {
            AeussereLast(K, R, h);
            E5 = KombinierteAussentemperatur(K, R, h, theta);
            erdstrom = K.Erdstrom;
        }
        const double P = Personenlast(K, R, h);
        double lichtStrahlung = 0.0;
        const double licht = Beleuchtungslast(K, R, h, lichtStrahlung);
        const StofflastWerte stoff = Stofflast(K, R, h);
        double maschinenStrahlung = 0.0;
        const double maschinen = Maschinenlast(K, R, h, maschinenStrahlung);
        const double N = nachbarraumlast();
        if (!aussenZuerst) {
            AeussereLast(K, R, h);
            E5 = KombinierteAussentemperatur(K, R, h, theta);
            erdstrom = K.Erdstrom;
        }
        // The flow of ground-contact surfaces enters at once, as a convective load.
        E1 = P + licht + stoff.Konvektiv + R.Ergebnisse(ErgFensterTrans, h) + maschinen + erdstrom;
        E2 = N + stoff.Luftstrom;
        E6 = P + lichtStrahlung + stoff.Strahlung + R.Ergebnisse(ErgFensterStrahlung, h)
             + maschinenStrahlung;
    }
    const double E3 = K.Solltemp - kBezug;
    const double E4 = theta - kBezug;
    for (Satz *S : {&K.E, &Ziel.E}) {
        (*S)[0] = 0.0;
        (*S)[1] = E1;
        (*S)[2] = E2;
        (*S)[3] = E3;
        (*S)[4] = E4;
        (*S)[5] = E5;
        (*S)[6] = E6;
    }
    Ziel.Lk = K.Lk;
    Ziel.S = {E1, E2, E4, E5, E6, 0.0};
    if (K.Drucken) {
        drucke(h, Ziel.E, theta);
    }
}

// The excitations of hour h, also into K.E and K.Lk: computed afresh into Frisch for the
// detailed hour (with its detail rows while printing, and the surfaces' loads of that
// hour), else those of the hour in the current phase.
const Stundenanregung &EDVLauf::anregungen(int h, Lauf lauf, Stundenanregung &Frisch)
{
    if (lauf == Lauf::Einzelstunde) {
        auswerten(h, Frisch);
        return Frisch;
    }
    const Stundenanregung &a = (m_k.Anlaufphase ? m_anlauf : m_normal)[static_cast<size_t>(h)];
    m_k.E = a.E;
    m_k.Lk = a.Lk;
    return a;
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

// The transfer functions of slot s from its excitations E (index 1..6) and the history:
// writes E and WL of the lanes and of excitation 3 into Neu and returns the load WL(k) that
// holds the set temperature at the conductance Lk (W/K), summed in the order of the
// excitations (W).
inline double EDVLauf::lasten(size_t s, const Stundenanregung &a, double Lk, Slot &Neu) const
{
    const Slot &m1 = m_slots[s - 1];
    const Slot &m2 = m_slots[s - 2];
    const Slot &m3 = m_slots[s - 3];
    const Spurfunktionen &t = m_spur;
    const Spuren &e = a.S;
    // Into a local first, which nothing else overlaps.
    Spuren wl;
    for (size_t i = 0; i < wl.size(); ++i) {
        wl[i] = t.A0[i] * e[i] + t.A1[i] * m1.E[i] + t.A2[i] * m2.E[i] + t.A3[i] * m3.E[i]
                + t.B1[i] * m1.WL[i] + t.B2[i] * m2.WL[i];
    }
    Neu.E = e;
    Neu.WL = wl;
    const Satz &E = a.E;
    const Uebertragung &t3 = m_tf[3];
    Neu.E3 = E[3];
    Neu.WL3 = t3.A0 * E[3] + t3.A1 * m1.E3 + t3.A2 * m2.E3 + t3.A3 * m3.E3 + t3.B1 * m1.WL3
              + t3.B2 * m2.WL3;
    double Q = 0.0;
    Q += wl[0] + m_D[1] * E[1];
    Q += wl[1] + m_D[2] * E[2];
    Q += Neu.WL3 + m_D[3] * E[3];
    Q += wl[2] + m_D[4] * E[4];
    Q += wl[3] + m_D[5] * E[5];
    Q += wl[4] + m_D[6] * E[6];
    return Q + Lk * E[3];
}

// The actual room temperature (°C) when the plant delivers geliefert of the load Q (W): what
// it does not deliver moves the temperature through the room's instantaneous conductance
// at Lk (W/K); without one (or with an absurd negative one) the room keeps its set
// temperature.
inline double EDVLauf::istTemperatur(double Q, double geliefert, double Lk) const
{
    const double soll = m_k.Solltemp;
    const double l = leitwert(Lk);
    if (!(l > kNull)) {
        return soll;
    }
    if (geliefert == Q && std::isfinite(Q)) {
        // The whole load delivered: (geliefert - Q) / l is +0 exactly. Written without Q,
        // the next hour need not wait for this one's load.
        return soll + 0.0;
    }
    return soll + (geliefert - Q) / l;
}

// One hour h of days 1..13 in slot s with the excitations of its phase: only the series.
inline void EDVLauf::vortagesstunde(int h, size_t s, const Tagesanregung &phase)
{
    if (m_raum.Regelung == RegelungGleitend) {
        m_k.Solltemp = gleitendeSolltemp(h);
    }
    const Stundenanregung &a = phase[static_cast<size_t>(h)];
    Slot &slot = m_slots[s];
    const double Q = lasten(s, a, a.Lk, slot);
    bool laeuft = false;
    const double geliefert = anlage(h, Q, laeuft);
    const double thetaIst = istTemperatur(Q, geliefert, a.Lk);
    slot.E3 = thetaIst - kBezug;
    // The history of excitation 3 now follows the actual temperature.
    slot.WL3 += m_tf[3].A0 * (thetaIst - m_k.Solltemp);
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
    Stundenanregung frisch;
    const Stundenanregung &a = anregungen(h, lauf, frisch);
    const double Lk = K.Lk;
    Slot &slot = m_slots[s];
    const double Q = lasten(s, a, Lk, slot);

    bool laeuft = false;
    const double geliefert = anlage(h, Q, laeuft);
    // The detailed hour only reports: the maxima stay those of the day's run.
    if (laeuft && lauf == Lauf::LetzterTag) {
        if (Q < -R.MaxKuehllast) {
            R.MaxKuehllast = ErgebnisInt(R.Ueberlauf, -Q);
            R.MaxKuehllastStunde = h;
        }
        if (Q > R.MaxWaermelast) {
            R.MaxWaermelast = ErgebnisInt(R.Ueberlauf, Q);
            R.MaxWaermelastStunde = h;
        }
    }
    const double thetaIst = istTemperatur(Q, geliefert, Lk);
    slot.E3 = thetaIst - kBezug;
    slot.Lk = Lk;
    slot.WLk = Q;
    slot.thetaIst = thetaIst;
    slot.IWL = leitwert(Lk) * (thetaIst - K.Solltemp) + Q;

    R.Ergebnisse(ErgAussenluft, h) = m_thetaLa[static_cast<size_t>(h)];
    R.Ergebnisse(ErgGesamt, h) = laeuft ? -Q : 0.0;
    for (size_t k = 1; k <= kAnregungen; ++k) {
        R.Ergebnisse(ErgWL1 + static_cast<int>(k) - 1, h) = -slot.wl(k);
    }
    R.Ergebnisse(ErgWLk, h) = -Q;
    R.Ergebnisse(ErgIstTemperatur, h) = thetaIst;
    R.Ergebnisse(ErgSollTemperatur, h) = K.Solltemp;

    if (K.Drucken) {
        einzelzeilen(h, s);
    } else if (m_bericht) {
        tabellenzeile(h, s);
    }

    // The history of excitation 3 now follows the actual temperature.
    slot.WL3 += m_tf[3].A0 * (thetaIst - K.Solltemp);
}

void EDVLauf::tabellenzeile(int h, size_t s)
{
    const tRaum &R = m_raum;
    const Slot &slot = m_slots[s];
    const double Q = slot.WLk;
    QString z = ganz(h) + u'|' + dez(1, m_thetaLa[static_cast<size_t>(h)]) + u'|'
                + dez(1, m_k.Solltemp) + u'|' + dez(1, slot.thetaIst);
    for (size_t k = 1; k <= kAnregungen; ++k) {
        z += u'|' + dez(0, slot.wl(k));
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
             + ganz(h) + QStringLiteral("°(-sub = ") + dez(0, slot.wl(k)) + QStringLiteral("; ");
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
