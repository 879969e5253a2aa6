#include "benchraum.h"

#include "heapcounter.h"

#include "app/logic/gebaeudebefehle.h"
#include "app/logic/jahresverlauf.h"
#include "app/logic/lastpruefung.h"
#include "app/logic/raumpruefung.h"

#include "model/druckdokument.h"

#include <QList>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace frigano {
namespace {

using bench::buero;
using bench::bueroProjekt;
using bench::fuelleJuliTabellen;

constexpr int kRaeume = 500;
// Twelve months and the simultaneity pass.
constexpr int kDurchlaeufe = 13;

// The 500 offices of the model's building benchmark, marked for the cooling load.
QList<tRaum> raeume500()
{
    static const QStringList richtungen = {QStringLiteral("N"),
                                           QStringLiteral("O"),
                                           QStringLiteral("S"),
                                           QStringLiteral("W")};
    QList<tRaum> raeume;
    for (int n = 0; n < kRaeume; ++n) {
        tRaum r = buero(richtungen.at(n % 4));
        r.Bauart = n % 6;
        for (tWand &w : r.Waende) {
            w.Bauart = 3;
        }
        r.Typ = 2;
        r.Anzahl = 1;
        r.Titel = QStringLiteral("Büro ") + QString::number(n);
        raeume.append(r);
    }
    return raeume;
}

// The whole "Gebäudekühllast" without preview over 500 rooms by the short method: 12 months
// and the simultaneity pass. s_je_Durchlauf compares with one month of the bare loop
// (BM_GebaeudeKurzverfahren500Raeume).
void BM_Gebaeudekuehllast500(benchmark::State &state)
{
    auto t = std::make_unique<VdiTabellen>();
    fuelleJuliTabellen(*t);
    tProjekt p = bueroProjekt();
    p.WerteEDV = false;
    QList<tRaum> raeume = raeume500();
    Gebaeudeetage etage{QStringLiteral("EG"), {}};
    for (tRaum &r : raeume) {
        etage.Raeume.append(&r);
    }
    DruckDokument druck;
    for (auto _ : state) {
        Gebaeudekuehllast({druck, p, *t, {}, DeutscheMonatsnamen(), {}}, {etage}, {});
        benchmark::DoNotOptimize(druck.Zeilen().size());
    }
    state.counters["s_je_Durchlauf"] = benchmark::Counter(static_cast<double>(state.iterations())
                                                                  * kDurchlaeufe,
                                                          benchmark::Counter::kIsRate
                                                                  | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Gebaeudekuehllast500)->Unit(benchmark::kMillisecond);

// The load records' check of a building of 20,000 offices (persons, lighting, outdoor air and
// appliances each), as a building command runs it before anything is computed. All are
// valid: Speicher_max shows the heap it takes at most, no text being made for them.
void BM_LastenPruefen20000(benchmark::State &state)
{
    QList<tRaum> raeume;
    for (int n = 0; n < 20000; ++n) {
        raeume.append(buero(QStringLiteral("S")));
    }
    std::size_t speicher = 0;
    for (auto _ : state) {
        bench::startHeapCount();
        qsizetype fehler = 0;
        for (const tRaum &r : raeume) {
            fehler += LastenPruefen(r).size();
        }
        speicher = std::max(speicher, bench::stopHeapCount());
        benchmark::DoNotOptimize(fehler);
    }
    state.counters["Speicher_max"] = double(speicher);
}
BENCHMARK(BM_LastenPruefen20000)->Unit(benchmark::kMillisecond);

// The whole room check of the same building, as both building commands run it before anything
// is computed: the room's values, its surfaces, the window types and U-value entries they name
// and the load records.
void BM_RaumPruefen20000(benchmark::State &state)
{
    const tProjekt projekt = bueroProjekt();
    QList<tRaum> raeume;
    for (int n = 0; n < 20000; ++n) {
        raeume.append(buero(QStringLiteral("S")));
        raeume.last().Typ = 3;
    }
    std::size_t speicher = 0;
    for (auto _ : state) {
        bench::startHeapCount();
        qsizetype fehler = 0;
        for (const tRaum &r : raeume) {
            fehler += RaumPruefen(r, projekt).size();
        }
        speicher = std::max(speicher, bench::stopHeapCount());
        if (fehler != 0) {
            state.SkipWithError("Die Büros werden abgelehnt.");
        }
    }
    state.counters["Speicher_max"] = double(speicher);
}
BENCHMARK(BM_RaumPruefen20000)->Unit(benchmark::kMillisecond);

// Whether some room reads a catalogue record with a pending edit, as both building commands ask
// before anything is computed: 20,000 offices on 20 floors, 200 window types (the offices' one
// the last), an edit of a window type and of a U-value entry that no room reads, one room taken
// for changing before each question (as the user's last edit does).
[[gnu::noinline]] bool liestEinRaum(const tProjekt &Projekt, Aenderungsart Art, const QString &Titel)
{
    return ProjektLiest(Projekt, Art, Titel);
}

void BM_KatalogLiest20000(benchmark::State &state)
{
    tProjekt p = bueroProjekt();
    for (int n = 1; n < 200; ++n) {
        tFenster f = p.Fenster.front();
        f.titel = QStringLiteral("Typ ") + QString::number(n);
        f.kwerts = QStringLiteral("AW1");
        p.Fenster.insert(p.Fenster.size() - 1, f);
    }
    for (int e = 0; e < 20; ++e) {
        tEtage &etage = p.EtageAnfuegen(QString::number(e));
        for (int n = 0; n < 1000; ++n) {
            p.RaumAnfuegen(etage, QStringLiteral("Büro")).Aendern() = buero(QStringLiteral("S"));
        }
    }
    Projektraum &zuletzt = *p.Gebaeude.Etagen.back()->Raeume.back();
    const QString typ = QStringLiteral("Typ 150");
    const QString kwert = QStringLiteral("UNBENUTZT");
    // The counts of a project just loaded are taken at its first question.
    benchmark::DoNotOptimize(ProjektLiest(p, Aenderungsart::Fenstertyp, typ));
    for (auto _ : state) {
        zuletzt.Aendern().Titel = QStringLiteral("Büro");
        const bool liest = liestEinRaum(p, Aenderungsart::Fenstertyp, typ)
                           || liestEinRaum(p, Aenderungsart::Kwert, kwert);
        if (liest) {
            state.SkipWithError("Kein Raum liest die Einträge.");
        }
    }
}
BENCHMARK(BM_KatalogLiest20000)->Unit(benchmark::kMillisecond);

// The annual course of one office, both methods and the rotation study (120 calculations),
// against the same 120 calculations bare.
void BM_Jahresverlauf(benchmark::State &state, bool Bare)
{
    auto t = std::make_unique<VdiTabellen>();
    fuelleJuliTabellen(*t);
    tProjekt p = bueroProjekt();
    tRaum raum = buero(QStringLiteral("S"));
    raum.Typ = 2;
    DruckDokument druck;
    Jahresschalter schalter;
    schalter.BeideVerfahren = true;
    schalter.Drehen = true;
    for (auto _ : state) {
        if (Bare) {
            druck.clear();
            druck.setAufzeichnen(false);
            for (int m = 1; m <= 12; ++m) {
                p.Monat = m;
                raum.kuehllast(druck, p, *t, false, false);
                raum.kuehllast(druck, p, *t, true, false);
            }
            for (int s = 0; s < 8; ++s) {
                for (int m = 1; m <= 12; ++m) {
                    p.Monat = m;
                    raum.kuehllast(druck, p, *t, true, false);
                }
                raum.Drehen(1);
            }
            druck.setAufzeichnen(true);
        } else {
            Jahresverlauf({druck, p, *t, {}, DeutscheMonatsnamen(), {}}, raum, schalter);
        }
        benchmark::DoNotOptimize(druck.Zeilen().size());
    }
    state.SetItemsProcessed(state.iterations() * 120);
}
BENCHMARK_CAPTURE(BM_Jahresverlauf, Befehl, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Jahresverlauf, Bare, true)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace frigano
