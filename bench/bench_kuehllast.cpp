#include "model/druckdokument.h"
#include "model/konstanten.h"
#include "model/projekt.h"
#include "model/raum.h"
#include "model/vditabellen.h"

#include "base/numformat.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace frigano {
namespace {

// A July day in every cell the computer method reads; the speed depends on which lookups
// run, not on the values.
void fuelleTabellen(VdiTabellen &t)
{
    for (int h = 1; h <= 24; ++h) {
        const double welle = std::sin((h - 9) * std::numbers::pi / 12.0);
        t.TabelleB1(1, 7, h) = 24.5 + 7.5 * welle;
        t.TabelleA15Hoehe(7, h) = h >= 4 && h <= 20 ? static_cast<int>(60 * welle + 1) : 0;
        t.TabelleA15Azimut(7, h) = h >= 4 && h <= 20 ? 15 * h - 90 : 0;
        if (h >= 4 && h <= 20) {
            const int I = static_cast<int>(600 * std::max(0.0, welle));
            for (int zeile = 0; zeile <= 9; ++zeile) {
                t.TabelleB2(7, zeile, h) = {I, I / 4};
                t.TabelleB6(7, zeile, h) = {I, I / 4};
            }
        }
    }
    t.TabelleB1(1, 7, 25) = 32.0;
    t.TabelleB1(1, 7, 26) = 24.5;
}

tWand flaeche(int Typ, const QString &HR, double B, double H, const QString &Ks)
{
    tWand w;
    w.Typ = Typ;
    w.HR = HR;
    w.Breite = B;
    w.Hoehe = H;
    w.Ks = Ks;
    return w;
}

// A south office of 12 m × 8 m under the roof: a façade with four windows, inner walls, a
// door, persons, lighting, computers, outdoor air and a plant limited to 8..18 h.
tRaum buero()
{
    tRaum r;
    r.Bauart = 2;
    r.VRaum = 12.0 * 8.0 * 3.2;
    r.ARaum = 96.0;
    tWand fenster = flaeche(WandAF, QStringLiteral("S"), 0.0, 0.0, QString());
    fenster.fenstertyp = QStringLiteral("Band");
    fenster.Anz = 4;
    fenster.Abzug = true;
    r.Waende = {fenster,
                flaeche(WandAW, QStringLiteral("S"), 12.0, 3.5, QStringLiteral("0,5")),
                flaeche(WandIW, QStringLiteral("N"), 12.0, 3.2, QStringLiteral("1,5")),
                flaeche(WandIT, QStringLiteral("N"), 1.0, 2.1, QStringLiteral("2")),
                flaeche(WandIW, QStringLiteral("O"), 8.0, 3.2, QStringLiteral("1,5")),
                flaeche(WandDA, QStringLiteral("H"), 12.0, 8.0, QStringLiteral("0,3")),
                flaeche(WandFB, QStringLiteral("-"), 12.0, 8.0, QStringLiteral("1"))};
    r.Personen = {tPerson{8, 12, 10, 1}, tPerson{13, 17, 8, 1}};
    r.Beleuchtung = {tBeleuchtung{8, 17, 1440, 50, 1.0, 0.8}};
    tStoff luft;
    luft.Typ = 2;
    luft.Von = 8;
    luft.Bis = 17;
    luft.M = 600.0;
    r.Stoffe = {luft};
    tMaschine pc;
    pc.Typ = 1;
    pc.Von = 8;
    pc.Bis = 17;
    pc.P = 150;
    pc.Anz = 10;
    pc.kA = 40;
    r.Maschinen = {pc};
    r.Anlagen = {tAnlage{8, 18, 6000, 0}};
    return r;
}

tProjekt projekt()
{
    tProjekt p;
    p.Monat = 7;
    p.Klimazone = 1;
    tFenster band;
    band.titel = QStringLiteral("Band");
    band.Breite = 2.4;
    band.Hoehe = 1.6;
    band.gV = 0.7;
    band.b = 0.5;
    band.bSz = 0.3;
    band.SZinnen = 5;
    band.kwerts = QStringLiteral("2,6");
    p.Fenster = {band};
    return p;
}

// One room by the computer method through tRaum::kuehllast, with the report document
// recording (state.range(0) = 1) or not, as the annual course and building runs call it.
void BM_KuehllastEDV(benchmark::State &state)
{
    setNumberFormat(NumberFormat::german());
    VdiTabellen t;
    fuelleTabellen(t);
    const tProjekt p = projekt();
    tRaum r = buero();
    DruckDokument druck;
    druck.setAufzeichnen(state.range(0) != 0);
    qsizetype zeilen = 0;
    for (auto _ : state) {
        druck.clear();
        r.kuehllast(druck, p, t, true, false);
        zeilen = druck.Zeilen().size();
        benchmark::DoNotOptimize(r.MaxKuehllast);
    }
    state.counters["W_max"] = r.MaxKuehllast;
    state.counters["Zeilen"] = static_cast<double>(zeilen);
}
BENCHMARK(BM_KuehllastEDV)->ArgName("Bericht")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace frigano
