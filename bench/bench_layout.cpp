/*
 * Times the whole print path of a long report. The report is filled once into a document. Each
 * round then loads the built-in default layout from a fresh in-memory buffer, converts the
 * document's lines into zones and renders them into a new page store. Pages per round and pages
 * per second are reported as counters.
 */
#include "print/layout/druckrender.h"
#include "print/layout/standardlayout.h"

#include "print/seitenspeicher.h"

#include "model/druckdokument.h"

#include "benchbericht.h"

#include <QBuffer>

#include <benchmark/benchmark.h>

namespace frigano {
namespace {

// The 100-page report converted into zones of the built-in default layout and rendered into
// a page store (prescan and output).
void BM_BerichtDurchLayout(benchmark::State &state)
{
    DruckDokument dokument;
    bench::bericht(dokument);
    const QByteArray layout = StandardLayoutDaten();
    if (layout.isEmpty()) {
        state.SkipWithError("default layout missing");
        return;
    }
    int seitenGesamt = 0;
    for (auto _ : state) {
        SeitenSpeicher seiten;
        TDruckRender renderer;
        renderer.setVorschau(&seiten);
        // QBuffer takes a non-const array, so the const layout is copied into daten before it is
        // wrapped.
        QByteArray daten = layout;
        QBuffer puffer(&daten);
        puffer.open(QIODevice::ReadOnly);
        renderer.LayoutLadenStream(&puffer);
        renderer.Convert(dokument.Zeilen());
        renderer.ausgabe();
        seitenGesamt += seiten.Anzahl();
    }
    // seitenGesamt adds up the pages of all rounds; dividing it by the iterations gives the page
    // count of one render.
    state.counters["Seiten"] = double(seitenGesamt) / double(state.iterations());
    state.counters["Seiten/s"] = benchmark::Counter(double(seitenGesamt),
                                                    benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BerichtDurchLayout)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace frigano
