// Yardstick of the computer method: its arithmetic for one room in plain arrays, without
// the model's lists, texts, checked table accessors or report, benchmarked beside
// tRaum::kuehllast on the same office so that one run gives the ratio of the two. Like the
// method it reads the room anew for every calculation.
#include "benchraum.h"
#include "cpuzeit.h"

#include "model/druckdokument.h"
#include "model/kuehlraumdaten.h"
#include "model/lastenaussen.h"

#include "base/numformat.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace frigano {
namespace {

using bench::buero;
using bench::bueroProjekt;
using bench::fuelleJuliTabellen;

constexpr int kStunden = 24;
constexpr int kSlots = 14 * kStunden + 1;
constexpr double kAlpha = 25.0; // outer heat-transfer coefficient, W/m²K

// Persons' dry heat per person at 18, 20, 22, 23, 24, 25, 26 °C, activity level 1, W.
constexpr std::array<float, 7> kPersonT = {18, 20, 22, 23, 24, 25, 26};
constexpr std::array<float, 7> kPersonQ = {100, 95, 90, 85, 75, 75, 70};

struct Eintrag
{
    int von = 0;
    int bis = 0;
    double a = 0.0; // persons: count; lighting, machines: W; outdoor air: W/K
    double kA = 0.0; // convective share, %
};

struct Fenster
{
    int spalte = 0; // column of Table B2
    int azimut = 0;
    double B = 0.0, H = 0.0, gV = 0.0, b = 0.0, bSz = 0.0, fb = 0.0, fc = 0.0, fd = 0.0, ff = 0.0;
    int szabwatt = 0;
    double konv = 0.0; // convective share, %
    double anz = 1.0;
};

struct Aussenflaeche
{
    bool dach = false;
    int spalte = 0; // column of Table B6
    double A = 0.0, aS = 0.0, eps = 0.0;
    double faktor = 0.0; // of the long-wave loss, LangwelligerFaktor
};

// The room in plain arrays: month slices of the tables, surfaces and entries.
struct Kernraum
{
    std::array<double, 27> thetaLa{}; // 1..24, 26 = mean
    std::array<std::array<int, 2>, 25> B2[10]{}; // [spalte][h] total, diffuse
    std::array<int, 25> B6[10]{};
    std::array<int, 25> hoehe{}, azimut{};
    std::array<double, 6> tf[7]{}; // B1, B2, A0, A1, A2, A3 by excitation 1..6
    double F[7]{};
    double D[7]{};
    double A_RU = 0.0;
    double kAInnen = 0.0; // Σ k A of the neighbour surfaces, W/K
    double kAtInnen = 0.0; // Σ k A t_NR, W
    std::vector<Fenster> fenster;
    std::vector<Aussenflaeche> aussen;
    std::vector<Eintrag> personen, licht, maschinen, luft, anlagen;
    double soll = 26.0;
    // Computed once per room, as the method does: the long-wave term of the two phases'
    // mean temperatures and the persons' dry heat at the set temperature.
    double T4Anlauf = 0.0, T4Normal = 0.0;
    double personQ = 0.0;
};

bool aktiv(const Eintrag &e, int h)
{
    return e.von <= e.bis ? e.von <= h && h <= e.bis : h >= e.von || h <= e.bis;
}

float personenwaerme(float t)
{
    if (!(t >= kPersonT[0])) {
        return kPersonQ[0];
    }
    size_t hi = 0;
    while (hi < 7 && kPersonT[hi] < t) {
        ++hi;
    }
    hi = hi == 7 ? 6 : std::max<size_t>(hi, 1);
    const size_t lo = hi - 1;
    return (kPersonQ[hi] - kPersonQ[lo]) / (kPersonT[hi] - kPersonT[lo]) * (t - kPersonT[lo])
           + kPersonQ[lo];
}

using Satz = std::array<double, 7>;

struct Anregung
{
    Satz E{};
    double Lk = 0.0;
};

// Excitations of hour h; start-up days leave out the internal loads.
Anregung anregung(const Kernraum &R, int h, bool anlauf)
{
    Anregung a;
    const double m = R.thetaLa[26];
    const double theta = anlauf ? R.thetaLa[static_cast<size_t>(h)] + 22.0 - m
                                : R.thetaLa[static_cast<size_t>(h)];
    const double tm = anlauf ? 22.0 : m;
    const double T4 = anlauf ? R.T4Anlauf : R.T4Normal;
    a.Lk = R.kAInnen;
    const double N = R.kAtInnen - 22.0 * R.kAInnen;

    double Qsum = 0.0, Asum = 0.0;
    for (const Aussenflaeche &f : R.aussen) {
        Asum += f.A;
        const int I = h >= 4 && h <= 20 ? std::max(0, R.B6[f.spalte][static_cast<size_t>(h)]) : 0;
        const double thetaKA = theta + f.aS * I / kAlpha
                               - LangwelligerVerlust(f.faktor, T4, theta, tm);
        Qsum += (thetaKA - theta) * f.A * kAlpha;
    }
    const double E5 = Asum == 0.0 ? 0.0 : Qsum / kAlpha / Asum + theta - 22.0;
    a.E[3] = R.soll - 22.0;
    a.E[4] = theta - 22.0;
    a.E[5] = E5;
    if (anlauf) {
        a.E[2] = N;
        return a;
    }

    double konv = 0.0, strahl = 0.0;
    for (const Fenster &f : R.fenster) {
        int I = 0, Id = 0;
        if (h >= 4 && h <= 20) {
            I = std::max(0, R.B2[f.spalte][static_cast<size_t>(h)][0]);
            Id = std::max(0, R.B2[f.spalte][static_cast<size_t>(h)][1]);
        }
        if (I <= 0) {
            continue;
        }
        const double bSZ = I >= f.szabwatt ? f.bSz : 1.0;
        const int sh = std::min(90, std::max(0, R.hoehe[static_cast<size_t>(h)]));
        const int eps = ((R.azimut[static_cast<size_t>(h)] - f.azimut + 180) % 360 + 360) % 360
                        - 180;
        double A1 = 0.0;
        if (std::abs(eps) < 90) {
            const double e = eps * 3.141592653589793 / 180.0;
            const double t1 = std::tan(std::abs(e)) * f.fd;
            const double t2 = std::tan(sh * 3.141592653589793 / 180.0) / std::cos(e) * f.fc;
            const double B1 = t1 - f.fb < 0.0 ? f.B : std::clamp(f.B - (t1 - f.fb), 0.0, f.B);
            const double H1 = t2 - f.ff < 0.0 ? f.H : std::clamp(f.H - (t2 - f.ff), 0.0, f.H);
            A1 = B1 * H1;
        }
        const double Q = (I * (f.gV * A1) + Id * (f.gV * (f.B * f.H - A1))) * f.b * bSZ;
        const double k = Q * f.konv / 100.0;
        konv += f.anz * k;
        strahl += f.anz * (Q - k);
    }

    double P = 0.0;
    for (const Eintrag &e : R.personen) {
        if (aktiv(e, h)) {
            P += e.a * R.personQ * 0.5;
        }
    }
    double L = 0.0, Ls = 0.0;
    for (const Eintrag &e : R.licht) {
        if (aktiv(e, h)) {
            L += e.a * e.kA / 100.0;
            Ls += e.a * (100 - e.kA) / 100.0;
        }
    }
    double M = 0.0, Ms = 0.0;
    for (const Eintrag &e : R.maschinen) {
        if (aktiv(e, h)) {
            M += e.kA * e.a / 100.0;
            Ms += (100 - e.kA) * e.a / 100.0;
        }
    }
    double luft = 0.0;
    for (const Eintrag &e : R.luft) {
        if (aktiv(e, h)) {
            luft += e.a * (R.thetaLa[static_cast<size_t>(h)] - 22.0);
            a.Lk += e.a;
        }
    }
    a.E[1] = P + L + konv + M;
    a.E[2] = N + luft;
    a.E[6] = P + Ls + strahl + Ms;
    return a;
}

struct Kernergebnis
{
    std::array<double, 25> Q{}; // cooling load of day 14 by hour, W (cooling positive)
    int max = 0;
    int maxStunde = 0;
};

void kernRechnung(const Kernraum &R, Kernergebnis &erg)
{
    std::array<Anregung, 25> anlauf, normal;
    for (int h = 1; h <= kStunden; ++h) {
        anlauf[static_cast<size_t>(h)] = anregung(R, h, true);
        normal[static_cast<size_t>(h)] = anregung(R, h, false);
    }
    std::array<Satz, kSlots> E, WL;
    std::array<double, 7> tfA0{};
    E[1] = normal[kStunden].E;
    WL[1] = {};
    for (size_t k = 3; k <= 5; ++k) {
        double s = 0.0;
        for (size_t h = 1; h <= kStunden; ++h) {
            s += normal[h].E[k];
        }
        const auto &t = R.tf[k];
        const double n = 1.0 - t[0] - t[1];
        WL[1][k] = std::abs(n) < 1e-9 ? 0.0 : (t[2] + t[3] + t[4] + t[5]) * (s / kStunden) / n;
    }
    for (size_t k = 1; k <= 6; ++k) {
        tfA0[k] = R.tf[k][2];
    }
    E[2] = {};
    E[3] = {};
    WL[2] = WL[1];
    WL[3] = WL[1];
    int h = 4;
    int tag = 1;
    erg.max = 0;
    erg.maxStunde = 0;
    for (size_t s = 4; s < kSlots; ++s) {
        const Anregung &a = (tag <= 5 ? anlauf : normal)[static_cast<size_t>(h)];
        E[s] = a.E;
        double Q = 0.0;
        for (size_t k = 1; k <= 6; ++k) {
            const auto &t = R.tf[k];
            WL[s][k] = t[2] * E[s][k] + t[3] * E[s - 1][k] + t[4] * E[s - 2][k] + t[5] * E[s - 3][k]
                       + t[0] * WL[s - 1][k] + t[1] * WL[s - 2][k];
            Q += WL[s][k] + R.D[k] * E[s][k];
        }
        Q += a.Lk * E[s][3];
        double geliefert = 0.0;
        bool laeuft = R.anlagen.empty();
        if (laeuft) {
            geliefert = Q;
        }
        for (const Eintrag &e : R.anlagen) {
            if (aktiv(e, h)) {
                laeuft = true;
                geliefert = Q < 0.0 && e.a >= 1 ? std::max(Q, -e.a) : Q;
                break;
            }
        }
        if (tag == 14) {
            erg.Q[static_cast<size_t>(h)] = laeuft ? -Q : 0.0;
            if (laeuft && Q < -erg.max) {
                erg.max = static_cast<int>(std::lround(-Q));
                erg.maxStunde = h;
            }
        }
        const double leit = tfA0[3] + R.D[3] + a.Lk;
        const double ist = leit > 1e-9 ? R.soll + (geliefert - Q) / leit : R.soll;
        E[s][3] = ist - 22.0;
        WL[s][3] += tfA0[3] * (ist - R.soll);
        if (++h > kStunden) {
            h = 1;
            ++tag;
        }
    }
}

// The room's surfaces and entries in plain arrays, read from the room, the project and the
// tables as the method reads them in every call (room type, net areas and U-values, the
// month's tables of the used columns, factors, coefficients, the long-wave term and the
// persons' heat); false for a kind the kernel lacks. R's lists keep their memory.
bool kernraum(tRaum &r, const tProjekt &p, const VdiTabellen &t, Kernraum &R)
{
    r.Raumtyp(p);
    r.acalc(p);
    R.soll = r.Solltemp;
    R.kAInnen = 0.0;
    R.kAtInnen = 0.0;
    R.fenster.clear();
    R.aussen.clear();
    R.personen.clear();
    R.licht.clear();
    R.maschinen.clear();
    R.luft.clear();
    R.anlagen.clear();
    for (int h = 1; h <= 26; ++h) {
        R.thetaLa[static_cast<size_t>(h)] = t.TabelleB1(p.Klimazone, p.Monat, h);
    }
    for (int h = 1; h <= kStunden; ++h) {
        R.hoehe[static_cast<size_t>(h)] = t.TabelleA15Hoehe(p.Monat, h);
        R.azimut[static_cast<size_t>(h)] = t.TabelleA15Azimut(p.Monat, h);
    }
    double A_FE = 0.0, kA_FE = 0.0, kA_AW = 0.0, A_RU = 0.0, aA_RU = 0.0;
    for (const tWand &w : r.Waende) {
        const double A = w.Flaeche;
        const double kA = std::max(0.0, w.kWert) * A;
        if (w.erde || w.FBS) {
            return false;
        }
        switch (w.Typ) {
        case WandAF: {
            A_FE += A;
            kA_FE += kA;
            A_RU += A;
            aA_RU += 2.7 * A;
            const auto typ = std::find_if(p.Fenster.cbegin(),
                                          p.Fenster.cend(),
                                          [&w](const tFenster &f) {
                                              return f.titel == w.fenstertyp;
                                          });
            if (typ == p.Fenster.cend()) {
                return false;
            }
            const tFenster &F = *typ;
            const int ri = HimmelsrichtungIndex(w.HR);
            R.fenster.push_back({ZeileB2[static_cast<size_t>(ri)],
                                 Azimute[static_cast<size_t>(ri)],
                                 F.Breite,
                                 F.Hoehe,
                                 F.gV,
                                 F.b,
                                 F.bSz,
                                 F.fb,
                                 F.fc,
                                 F.fd,
                                 F.ff,
                                 F.szabwatt,
                                 F.SZinnen + (100.0 - F.SZinnen) * r.Moeblierung / 100.0,
                                 static_cast<double>(w.Anz)});
            break;
        }
        case WandAW:
        case WandDA: {
            const bool dach = w.Typ == WandDA;
            kA_AW += kA;
            A_RU += A;
            aA_RU += (dach ? 1.67 : 2.7) * A;
            const auto a = static_cast<size_t>(w.abso);
            const double eps = dach ? EpsilonDach.at(a) : EpsilonWand.at(a);
            R.aussen.push_back({dach,
                                dach ? 1 : ZeileB2[static_cast<size_t>(HimmelsrichtungIndex(w.HR))],
                                A,
                                dach ? AbsorptionDach.at(a) : AbsorptionWand.at(a),
                                eps,
                                LangwelligerFaktor(dach, eps, kAlpha)});
            break;
        }
        case WandIW:
        case WandIT:
        case WandDE:
        case WandFB: {
            const bool decke = w.Typ == WandDE || w.Typ == WandFB;
            A_RU += A;
            aA_RU += (decke ? 1.67 : 2.7) * A;
            // Read as the method reads it; the kernel knows fixed temperatures only.
            const NachbarTemperatur n = NachbarTemperatur::lesen(w.tnr);
            if (n.art != NachbarTemperatur::Art::Fest) {
                return false;
            }
            const double tnr = n.Wert;
            R.kAInnen += kA;
            R.kAtInnen += kA * tnr;
            break;
        }
        default:
            return false;
        }
    }
    // The month's radiation of the columns the surfaces use.
    std::array<bool, 10> b2{}, b6{};
    for (const Fenster &f : R.fenster) {
        b2[static_cast<size_t>(f.spalte)] = true;
    }
    for (const Aussenflaeche &f : R.aussen) {
        b6[static_cast<size_t>(f.spalte)] = true;
    }
    for (int z = 0; z < 10; ++z) {
        for (int h = 4; h <= 20; ++h) {
            if (b2[static_cast<size_t>(z)]) {
                const Strahlungswerte w = t.TabelleB2(p.Monat, z, h);
                R.B2[z][static_cast<size_t>(h)] = {w.Gesamt, w.Diffus};
            }
            if (b6[static_cast<size_t>(z)]) {
                R.B6[z][static_cast<size_t>(h)] = t.TabelleB6(p.Monat, z, h).Gesamt;
            }
        }
    }
    R.T4Anlauf = LangwelligerStrahlungsterm(22.0);
    R.T4Normal = LangwelligerStrahlungsterm(R.thetaLa[26]);
    R.personQ = personenwaerme(static_cast<float>(R.soll));
    const double kA = kA_FE + kA_AW;
    R.F[1] = R.F[2] = 1.0;
    R.F[3] = aA_RU - kA;
    R.F[4] = kA_FE;
    R.F[5] = kA_AW;
    R.F[6] = 1.0 - kA / aA_RU;
    R.D[3] = kA;
    R.D[4] = -(2.7 / 7.7) * kA_FE;
    R.D[6] = (-2.7 / (7.7 * A_RU)) * (A_FE - kA_FE / 7.7);
    for (int k = 1; k <= 6; ++k) {
        std::array<double, 6> c{};
        Uebertragungsfaktoren(r.Raumtypindex, k, c);
        for (size_t i = 2; i < 6; ++i) {
            c[i] *= R.F[k];
        }
        R.tf[k] = c;
    }
    for (const tPerson &e : r.Personen) {
        if (e.Aktiv != 1) {
            return false;
        }
        R.personen.push_back({e.Von, e.Bis, static_cast<double>(e.Anz), 0.0});
    }
    for (const tBeleuchtung &e : r.Beleuchtung) {
        R.licht.push_back({e.Von, e.Bis, e.P * e.Mueh * e.L, static_cast<double>(e.kA)});
    }
    for (const tMaschine &e : r.Maschinen) {
        if (e.Typ != MaschineGeraet) {
            return false;
        }
        R.maschinen.push_back({e.Von, e.Bis, e.P * e.l / 100.0 * e.Anz, static_cast<double>(e.kA)});
    }
    for (const tStoff &e : r.Stoffe) {
        if (e.Typ != StoffAussenluft) {
            return false;
        }
        R.luft.push_back({e.Von, e.Bis, e.M / 3.6 * 1.2, 0.0});
    }
    for (const tAnlage &e : r.Anlagen) {
        if (e.Heat >= 1) {
            return false;
        }
        R.anlagen.push_back({e.Von, e.Bis, static_cast<double>(e.Cool), 0.0});
    }
    return r.Regelung == RegelungKonstant;
}

// The office of BM_KuehllastEDV facing south with its plant, for the method and the
// yardstick, and a report document that does not record.
struct Buero
{
    VdiTabellen t;
    tProjekt p = bueroProjekt();
    tRaum r = buero(QStringLiteral("S"));
    Kernraum R;
    DruckDokument druck;
    bool ok = false;

    Buero()
    {
        setNumberFormat(NumberFormat::german());
        fuelleJuliTabellen(t);
        r.Anlagen = {tAnlage{8, 18, 6000, 0}};
        ok = kernraum(r, p, t, R);
        druck.setAufzeichnen(false);
    }
};

// One room by the yardstick: read into plain arrays, then simulated.
void kernRaum(tRaum &r, const tProjekt &p, const VdiTabellen &t, Kernraum &R, Kernergebnis &erg)
{
    kernraum(r, p, t, R);
    kernRechnung(R, erg);
}

// The yardstick on the office of BM_KuehllastEDV; its day-14 loads are checked against
// tRaum::kuehllast first, so both compute the same thing.
void BM_EDVKern(benchmark::State &state)
{
    Buero b;
    if (!b.ok) {
        state.SkipWithError("Raum mit Arten, die der Kern nicht rechnet");
        return;
    }
    const VdiTabellen &t = b.t;
    const tProjekt &p = b.p;
    tRaum &r = b.r;
    Kernraum &R = b.R;
    DruckDokument &druck = b.druck;
    r.kuehllast(druck, p, t, true, false);
    Kernergebnis erg;
    kernRaum(r, p, t, R, erg);
    for (int h = 1; h <= kStunden; ++h) {
        if (std::abs(erg.Q[static_cast<size_t>(h)] - r.Ergebnisse(ErgGesamt, h)) > 1e-6) {
            state.SkipWithError("Kern und kuehllast rechnen verschieden");
            return;
        }
    }
    for (auto _ : state) {
        kernRaum(r, p, t, R, erg);
        benchmark::DoNotOptimize(erg.max);
    }
    state.counters["W_max"] = erg.max;
}
BENCHMARK(BM_EDVKern)->Unit(benchmark::kMicrosecond);

// The yardstick, the computer method and the short method on the office, in turns: each
// round times a block of kBlock rooms of each; the counters are the minima per room over
// the rounds (CPU time of the thread), "EDV/Kern" (goal <= 1.25) and "Kurz/EDV" (goal <=
// 0.45) their ratios.
void BM_EDVVergleich(benchmark::State &state)
{
    constexpr int kBlock = 40;
    Buero b;
    if (!b.ok) {
        state.SkipWithError("Raum mit Arten, die der Kern nicht rechnet");
        return;
    }
    const VdiTabellen &t = b.t;
    const tProjekt &p = b.p;
    tRaum &r = b.r;
    Kernraum &R = b.R;
    DruckDokument &druck = b.druck;
    Kernergebnis erg;
    const auto block = [&](auto &&Rechnung) {
        const double start = bench::cpuSekunden();
        for (int i = 0; i < kBlock; ++i) {
            Rechnung();
        }
        return (bench::cpuSekunden() - start) / kBlock;
    };
    double kern = std::numeric_limits<double>::max();
    double edv = kern;
    double kurz = kern;
    for (auto _ : state) {
        kern = std::min(kern, block([&] {
                            kernRaum(r, p, t, R, erg);
                            benchmark::DoNotOptimize(erg.max);
                        }));
        edv = std::min(edv, block([&] {
                           druck.clear();
                           r.kuehllast(druck, p, t, true, false);
                           benchmark::DoNotOptimize(r.MaxKuehllast);
                       }));
        kurz = std::min(kurz, block([&] {
                            druck.clear();
                            r.kuehllast(druck, p, t, false, true);
                            benchmark::DoNotOptimize(r.MaxKuehllast);
                        }));
    }
    state.counters["Kern_us"] = kern * 1e6;
    state.counters["EDV_us"] = edv * 1e6;
    state.counters["Kurz_us"] = kurz * 1e6;
    state.counters["EDV/Kern"] = edv / kern;
    state.counters["Kurz/EDV"] = kurz / edv;
}
BENCHMARK(BM_EDVVergleich)->Iterations(9)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace frigano
