#include "app/logic/kuehlsteuerung.h"
#include "app/mainwindow/flaechenpanel.h"
#include "app/mainwindow/kuehlform.h"
#include "app/mainwindow/raumeditor.h"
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

// "RaumErgebnisAnzeigen" of the room in the editor: the controls applied to the working room,
// its cooling load by the computer method, the surface rows rewritten. Flaechen 0: the
// example's "Zeichensaal" (ten surfaces) as loaded; else its surfaces repeated to that many.
void BM_RaumErgebnisAnzeigen(benchmark::State &state)
{
    bench::programmumgebung();
    QTemporaryDir ordner;
    auto lauf = std::make_unique<Testlauf>(ordner.path());
    TKuehlForm &fenster = lauf->Hauptfenster();
    fenster.show();
    QApplication::processEvents();
    tRaum &raum = fenster.Daten().Arbeitsraum;
    const int flaechen = int(state.range(0));
    if (flaechen > 0) {
        const QList<tWand> waende = raum.Waende;
        raum.Waende.clear();
        while (raum.Waende.size() < flaechen) {
            raum.Waende.append(waende.at(raum.Waende.size() % waende.size()));
        }
        fenster.Raumeditor().RaumZuForm();
        fenster.Raumeditor().RaumErgebnisAnzeigen();
    }
    if (raum.Titel != QStringLiteral("Zeichensaal")
        || fenster.Raumeditor().Flaechen().Teile().list->Core().ItemCount() != raum.Waende.size()
        || raum.MaxKuehllast <= 0) {
        state.SkipWithError("the example's room is not in the editor");
        return;
    }
    for (auto _ : state) {
        fenster.Raumeditor().RaumErgebnisAnzeigen();
        benchmark::DoNotOptimize(raum.MaxKuehllast);
    }
    state.counters["Flaechen"] = double(raum.Waende.size());
}
BENCHMARK(BM_RaumErgebnisAnzeigen)->Arg(0)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace frigano
