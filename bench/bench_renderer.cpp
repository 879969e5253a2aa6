#include "print/pdfausgabe.h"
#include "print/renderer.h"
#include "print/seitenspeicher.h"
#include "print/vorschau/vorschaubild.h"

#include "model/druckdokument.h"

#include "benchbericht.h"

#include <QImage>
#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace frigano {
namespace {

// The report built into a page store and written as PDF; the number of pages.
int berichtZuPdf(DruckRenderer &renderer, const DruckDokument &dokument, const QString &datei)
{
    SeitenSpeicher seiten;
    renderer.aufbauen(dokument, seiten);
    QString fehler;
    if (!SaveAsPDF(seiten, datei, pdfDokumentInfo(), PdfWeg::Intern, fehler)) {
        return -1;
    }
    return seiten.Anzahl();
}

// One untimed round first (fonts loaded, caches filled), then three timed rounds.
void BM_BerichtZuPdf(benchmark::State &state)
{
    DruckDokument dokument;
    bench::bericht(dokument);
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("bericht.pdf"));
    DruckRenderer renderer;
    if (berichtZuPdf(renderer, dokument, datei) < 0) {
        state.SkipWithError("PDF not written");
        return;
    }
    int seitenGesamt = 0;
    for (auto _ : state) {
        const int seiten = berichtZuPdf(renderer, dokument, datei);
        if (seiten < 0) {
            state.SkipWithError("PDF not written");
            return;
        }
        seitenGesamt += seiten;
    }
    state.counters["Seiten"] = double(seitenGesamt) / double(state.iterations());
    state.counters["Seiten/s"] = benchmark::Counter(double(seitenGesamt),
                                                    benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BerichtZuPdf)->Iterations(3)->Unit(benchmark::kMillisecond);

// The preview's work per shown page: one dense page (heading, paragraph, 24-row table, head
// and foot) painted from the page store at 100 % on a 96-dpi screen, 794 × 1123 pixels.
void BM_VorschauSeiteMalen(benchmark::State &state)
{
    DruckDokument dokument;
    bench::bericht(dokument);
    SeitenSpeicher seiten;
    DruckRenderer renderer;
    renderer.aufbauen(dokument, seiten);
    constexpr double kPixelProMm = 96.0 / 25.4;
    for (auto _ : state) {
        const QImage bild = seiten.bild(0, kPixelProMm);
        benchmark::DoNotOptimize(bild.constBits());
    }
    const QImage bild = seiten.bild(0, kPixelProMm);
    state.counters["Breite"] = bild.width();
    state.counters["Hoehe"] = bild.height();
}
BENCHMARK(BM_VorschauSeiteMalen)->Unit(benchmark::kMillisecond);

// What the preview control paints of that page when the whole page is in view, in colour
// (argument 0) and in grey (1).
void BM_VorschauAusschnitt(benchmark::State &state)
{
    DruckDokument dokument;
    bench::bericht(dokument);
    SeitenSpeicher seiten;
    DruckRenderer renderer;
    renderer.aufbauen(dokument, seiten);
    constexpr double kPixelProMm = 96.0 / 25.4;
    const QRect ganz(0, 0, 794, 1123);
    const bool grau = state.range(0) != 0;
    for (auto _ : state) {
        const QImage bild = vorschauAusschnitt(seiten, 0, kPixelProMm, ganz, grau);
        benchmark::DoNotOptimize(bild.constBits());
    }
}
BENCHMARK(BM_VorschauAusschnitt)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace frigano
