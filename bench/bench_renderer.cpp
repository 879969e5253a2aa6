#include "guiapp.h"

#include "print/pdfausgabe.h"
#include "print/renderer.h"
#include "print/seitenspeicher.h"

#include "model/druckdokument.h"

#include "benchbericht.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace frigano {
namespace {

void BM_BerichtZuPdf(benchmark::State &state)
{
    guiAnwendung();
    DruckDokument dokument;
    bench::bericht(dokument);
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("bericht.pdf"));
    DruckRenderer renderer;
    int seitenGesamt = 0;
    for (auto _ : state) {
        SeitenSpeicher seiten;
        renderer.aufbauen(dokument, seiten);
        QString fehler;
        if (!SaveAsPDF(seiten, datei, pdfDokumentInfo(), PdfWeg::Intern, fehler)) {
            state.SkipWithError("PDF not written");
            return;
        }
        seitenGesamt += seiten.Anzahl();
    }
    state.counters["Seiten"] = double(seitenGesamt) / double(state.iterations());
    state.counters["Seiten/s"] = benchmark::Counter(double(seitenGesamt),
                                                    benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BerichtZuPdf)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace frigano
