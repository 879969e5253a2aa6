#include "app/logic/gebaeudebefehle.h"
#include "app/logic/kuehlsteuerung.h"
#include "app/mainwindow/kuehlform.h"
#include "app/startblock.h"

#include "benchprogramm.h"

#include "controls/listview/listviewcore.h"
#include "controls/listview/mylistview.h"

#include "model/druckdokument.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace frigano {
namespace {

using bench::programmumgebung;

// From the start block to the main window shown with the example project loaded: the program
// start, the forms with the VDI 2078 tables, the first show (placement, example file, load).
void BM_StartBisHauptfensterGezeigt(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        programmumgebung();
        auto ordner = std::make_unique<QTemporaryDir>();
        state.ResumeTiming();
        auto lauf = std::make_unique<Testlauf>(ordner->path());
        lauf->Hauptfenster().show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(lauf->Hauptfenster().Teile().tree->Core().ItemCount());
        state.PauseTiming();
        lauf.reset();
        ordner.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartBisHauptfensterGezeigt)->Unit(benchmark::kMillisecond);

// A project of Raeume rooms: the example with "01 Hobbyraum" copied until the tree holds that
// many, saved under Datei.
bool grossesProjekt(KuehlSteuerung &Steuerung, int Raeume, const QString &Datei)
{
    ListViewCore &baum = Steuerung.Baum();
    baum.FocusClick = false;
    for (int raeume = 3; raeume < Raeume; ++raeume) {
        baum.SetItemIndex(3);
        Steuerung.Dublizieren();
    }
    baum.FocusClick = true;
    Steuerung.ProjektSpeichernUnter(Datei);
    // The example's two floors and its rooms.
    return Steuerung.Baum().ItemCount() == Raeume + 2 && Steuerung.SpeichernOk();
}

enum class Schritt { Laden, Speichern, Gebaeudekuehllast };

// Loading and saving a project of 500 to 5,000 rooms through the main window's project logic,
// and its building cooling load ("Gebäudekühllast" without the preview): each should grow
// with the number of rooms, and a save should take no longer than a load.
void BM_Projekt(benchmark::State &state, Schritt Was)
{
    const int raeume = int(state.range(0));
    programmumgebung();
    QTemporaryDir ordner;
    auto lauf = std::make_unique<Testlauf>(ordner.path());
    lauf->Hauptfenster().show();
    QApplication::processEvents();
    KuehlSteuerung &steuerung = lauf->Hauptfenster().Steuerung();
    const QString datei = ordner.filePath(QStringLiteral("gross.frg"));
    if (!grossesProjekt(steuerung, raeume, datei)) {
        state.SkipWithError("the project was not made");
        return;
    }
    DruckDokument druck;
    const Rechenlauf rechnung{druck,
                              steuerung.Daten().Projekt,
                              *steuerung.Daten().Tabellen,
                              {},
                              DeutscheMonatsnamen(),
                              {}};
    const QList<Gebaeudeetage> etagen = GebaeudeetagenAusBaum(steuerung.Baum());
    for (auto _ : state) {
        bool ok = true;
        switch (Was) {
        case Schritt::Laden:
            ok = steuerung.ProjektLadenAus(datei);
            break;
        case Schritt::Speichern:
            ok = steuerung.ProjektSpeichern();
            break;
        case Schritt::Gebaeudekuehllast:
            druck.clear();
            ok = Gebaeudekuehllast(rechnung, etagen, {});
            break;
        }
        if (!ok) {
            state.SkipWithError("the step failed");
            break;
        }
    }
    state.counters["Raeume"] = double(raeume);
    state.counters["Bytes"] = double(QFile(datei).size());
    state.counters["s_je_Raum"] = benchmark::Counter(double(state.iterations()) * raeume,
                                                     benchmark::Counter::kIsRate
                                                             | benchmark::Counter::kInvert);
}

// 500 to 5,000 rooms: two doublings and a last step of 2.5 times. With repetitions the
// fastest one is reported too: on a shared machine it is the steadiest measure of the work.
void raumzahlen(benchmark::internal::Benchmark *b)
{
    b->Arg(500)->Arg(1000)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond);
    b->ComputeStatistics("min", [](const std::vector<double> &v) {
        return *std::min_element(v.begin(), v.end());
    });
}
BENCHMARK_CAPTURE(BM_Projekt, Laden, Schritt::Laden)->Apply(raumzahlen);
BENCHMARK_CAPTURE(BM_Projekt, Speichern, Schritt::Speichern)->Apply(raumzahlen);
BENCHMARK_CAPTURE(BM_Projekt, Gebaeudekuehllast, Schritt::Gebaeudekuehllast)->Apply(raumzahlen);

} // namespace
} // namespace frigano
