#include "print/pdfausgabe.h"
#include "print/renderer.h"
#include "print/seitenspeicher.h"
#include "print/vorschau/vorschaubild.h"

#include "model/druckdokument.h"

#include "benchbericht.h"

#include <QFileInfo>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <ctime>

namespace frigano {
namespace {

// CPU seconds spent in the two steps of a report to PDF.
struct PdfZeiten
{
    double Aufbau = 0.0;
    double Schreiben = 0.0;
};

// CPU time of this thread in seconds: the machine's other work does not count.
double cpuSekunden()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The report built into a page store and written as PDF; the number of pages (-1: the PDF
// was not written). Zeiten gets the time of each step added.
int berichtZuPdf(DruckRenderer &renderer,
                 const DruckDokument &dokument,
                 const QString &datei,
                 PdfZeiten &Zeiten)
{
    const double start = cpuSekunden();
    SeitenSpeicher seiten;
    renderer.aufbauen(dokument, seiten);
    const double aufgebaut = cpuSekunden();
    QString fehler;
    if (!SaveAsPDF(seiten, datei, pdfDokumentInfo(), PdfWeg::Intern, fehler)) {
        return -1;
    }
    Zeiten.Aufbau += aufgebaut - start;
    Zeiten.Schreiben += cpuSekunden() - aufgebaut;
    return seiten.Anzahl();
}

// One untimed round first (fonts loaded, caches filled), then three timed rounds.
// "Verhaeltnis" is the speed of the report to PDF relative to that of writing its finished
// page store to PDF (the writing's share of the whole), measured in the same rounds.
void BM_BerichtZuPdf(benchmark::State &state)
{
    DruckDokument dokument;
    bench::bericht(dokument);
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("bericht.pdf"));
    DruckRenderer renderer;
    PdfZeiten zeiten;
    if (berichtZuPdf(renderer, dokument, datei, zeiten) < 0) {
        state.SkipWithError("PDF not written");
        return;
    }
    zeiten = PdfZeiten();
    int seitenGesamt = 0;
    for (auto _ : state) {
        const int seiten = berichtZuPdf(renderer, dokument, datei, zeiten);
        if (seiten < 0) {
            state.SkipWithError("PDF not written");
            return;
        }
        seitenGesamt += seiten;
    }
    const double runden = double(state.iterations());
    state.counters["Seiten"] = double(seitenGesamt) / runden;
    state.counters["Seiten/s"] = benchmark::Counter(double(seitenGesamt),
                                                    benchmark::Counter::kIsRate);
    state.counters["Bytes/Seite"] = double(QFileInfo(datei).size())
                                    / (double(seitenGesamt) / runden);
    state.counters["Aufbau_ms"] = zeiten.Aufbau * 1000.0 / runden;
    state.counters["Schreiben_ms"] = zeiten.Schreiben * 1000.0 / runden;
    state.counters["Verhaeltnis"] = zeiten.Schreiben / (zeiten.Aufbau + zeiten.Schreiben);
}
BENCHMARK(BM_BerichtZuPdf)->Iterations(3)->Unit(benchmark::kMillisecond);

// Renders one dense report page (heading, paragraph, 24-row table, head and foot) into Seiten.
void dichteSeite(SeitenSpeicher &Seiten)
{
    DruckDokument dokument;
    bench::bericht(dokument);
    DruckRenderer renderer;
    renderer.aufbauen(dokument, Seiten);
}

// A 96-dpi screen.
constexpr double kPixelProMm = 96.0 / 25.4;

// The preview's work per shown page: one dense page (heading, paragraph, 24-row table, head
// and foot) painted from the page store at 100 % on a 96-dpi screen, 794 × 1123 pixels.
void BM_VorschauSeiteMalen(benchmark::State &state)
{
    SeitenSpeicher seiten;
    dichteSeite(seiten);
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
    SeitenSpeicher seiten;
    dichteSeite(seiten);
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
