#include "app/logic/kuehlsteuerung.h"
#include "app/mainwindow/kuehlform.h"
#include "app/startblock.h"

#include "benchprogramm.h"

#include "controls/listview/listviewcore.h"
#include "controls/listview/mylistview.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace frigano {
namespace {

constexpr int kRaeume = 500;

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
        benchmark::DoNotOptimize(lauf->Hauptfenster().tree->Core().ItemCount());
        state.PauseTiming();
        lauf.reset();
        ordner.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartBisHauptfensterGezeigt)->Unit(benchmark::kMillisecond);

// A project of kRaeume rooms: the example with "01 Hobbyraum" copied until the tree holds that
// many, saved under Datei.
void projekt500(KuehlSteuerung &Steuerung, const QString &Datei)
{
    ListViewCore &baum = Steuerung.Baum();
    baum.FocusClick = false;
    for (int raeume = 3; raeume < kRaeume; ++raeume) {
        baum.SetItemIndex(3);
        Steuerung.Dublizieren();
    }
    baum.FocusClick = true;
    Steuerung.ProjektSpeichernUnter(Datei);
}

// Loading and saving a project of 500 rooms through the main window's project logic.
void BM_Projekt500(benchmark::State &state, bool Laden)
{
    programmumgebung();
    QTemporaryDir ordner;
    auto lauf = std::make_unique<Testlauf>(ordner.path());
    lauf->Hauptfenster().show();
    QApplication::processEvents();
    KuehlSteuerung &steuerung = lauf->Hauptfenster().Steuerung();
    const QString datei = ordner.filePath(QStringLiteral("gross.frg"));
    projekt500(steuerung, datei);
    if (steuerung.Baum().ItemCount() != kRaeume + 2 || !steuerung.SpeichernOk()) {
        state.SkipWithError("the project of 500 rooms was not made");
        return;
    }
    for (auto _ : state) {
        const bool ok = Laden ? steuerung.ProjektLadenAus(datei) : steuerung.ProjektSpeichern();
        if (!ok) {
            state.SkipWithError("load or save failed");
            break;
        }
    }
    state.counters["Raeume"] = double(kRaeume);
}
BENCHMARK_CAPTURE(BM_Projekt500, Laden, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Projekt500, Speichern, false)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace frigano
