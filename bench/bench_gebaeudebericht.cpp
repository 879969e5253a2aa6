#include "benchraum.h"
#include "cpuzeit.h"

#include "app/logic/gebaeudebefehle.h"

#include "print/layout/druckrender.h"
#include "print/layout/standardlayout.h"
#include "print/renderer.h"
#include "print/seitenspeicher.h"

#include "model/druckdokument.h"
#include "model/vditabellen.h"

#include <QBuffer>
#include <QList>

#include <benchmark/benchmark.h>

#include <memory>

namespace frigano {
namespace {

// The "Gebäudewärmebedarf" of a building of Raeume offices, fifteen to a floor, each with a
// name and figures of its own: one table row per room over Raeume / 40 pages or so. The
// heating load is a stand-in figure from the room's number (the report, not the
// calculation, is what is measured).
void gebaeudebericht(DruckDokument &Dokument, int Raeume)
{
    tProjekt projekt = bench::bueroProjekt();
    const auto tabellen = std::make_unique<VdiTabellen>();
    QList<tRaum> raeume;
    raeume.reserve(Raeume);
    for (int n = 0; n < Raeume; ++n) {
        tRaum r = bench::buero(QStringLiteral("N"));
        r.Typ = 1;
        r.Anzahl = 1 + n % 3;
        r.Titel = QStringLiteral("Büro %1.%2").arg(n / 15 + 1).arg(n % 15 + 1, 2, 10, QChar(u'0'));
        r.tNormI = 20 + n % 4;
        raeume.append(r);
    }
    QList<Gebaeudeetage> etagen;
    for (int n = 0; n < Raeume; ++n) {
        if (n % 15 == 0) {
            etagen.append({QStringLiteral("%1. Obergeschoss").arg(n / 15 + 1), {}});
        }
        etagen.last().Raeume.append(&raeume[n]);
    }
    Gebaeudewaermebedarf({Dokument, projekt, *tabellen, {}, DeutscheMonatsnamen(), {}},
                         etagen,
                         {},
                         [](tRaum &Raum) {
                             const int nummer = int(qHash(Raum.Titel) % 100000);
                             Raum.Lueftungswaermebedarf = 150 + nummer % 900;
                             return 900.0 + nummer % 4100 + Raum.Lueftungswaermebedarf;
                         });
}

// Lays Dokument out into Speicher through the print preview's renderer (both passes into a
// page store) or through the layout print form's (conversion into the default layout's
// zones, prescan and output).
void legen(const DruckDokument &Dokument, bool LayoutWeg, SeitenSpeicher &Speicher)
{
    if (LayoutWeg) {
        TDruckRender renderer;
        renderer.setVorschau(&Speicher);
        QByteArray daten = StandardLayoutDaten();
        QBuffer puffer(&daten);
        puffer.open(QIODevice::ReadOnly);
        renderer.LayoutLadenStream(&puffer);
        renderer.Convert(Dokument.Zeilen());
        renderer.ausgabe();
    } else {
        DruckRenderer renderer;
        renderer.aufbauen(Dokument, Speicher);
    }
}

// The timed rounds' entry (callgrind: --toggle-collect='*seitenLegen*'); the round before
// them goes to legen directly.
[[gnu::noinline]] int seitenLegen(const DruckDokument &Dokument, bool LayoutWeg)
{
    SeitenSpeicher speicher;
    legen(Dokument, LayoutWeg, speicher);
    return speicher.Anzahl();
}

// The building's report at 120, 1,200 and 12,000 rooms laid out into pages through the
// print preview's renderer (Layoutweg 0) or the layout print form's (1), after one round
// that loads the fonts. "us_je_Seite" is the CPU time of a round per page; it should stay
// flat from 120 to 12,000 rooms. Instructions per page: callgrind over seitenLegen
// (DEVELOPING.md, "Benchmarks").
void BM_GebaeudeberichtSeiten(benchmark::State &state)
{
    const int raeume = int(state.range(0));
    const bool layoutWeg = state.range(1) != 0;
    DruckDokument dokument;
    gebaeudebericht(dokument, raeume);
    {
        SeitenSpeicher vorab;
        legen(dokument, layoutWeg, vorab);
    }
    int seiten = 0;
    double sekunden = 0.0;
    for (auto _ : state) {
        const double start = bench::cpuSekunden();
        seiten = seitenLegen(dokument, layoutWeg);
        sekunden += bench::cpuSekunden() - start;
    }
    state.counters["Seiten"] = seiten;
    state.counters["us_je_Seite"] = seiten > 0
                                            ? sekunden * 1e6 / double(state.iterations()) / seiten
                                            : 0.0;
}
BENCHMARK(BM_GebaeudeberichtSeiten)
        ->ArgNames({"Raeume", "Layoutweg"})
        ->Args({120, 0})
        ->Args({1200, 0})
        ->Args({12000, 0})
        ->Args({120, 1})
        ->Args({1200, 1})
        ->Args({12000, 1})
        ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace frigano
