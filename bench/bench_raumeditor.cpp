#include "app/logic/kuehlsteuerung.h"
#include "app/mainwindow/flaechenpanel.h"
#include "app/mainwindow/kuehlform.h"
#include "app/mainwindow/raumeditor.h"
#include "app/startblock.h"

#include "benchprogramm.h"

#include "controls/edit/edit2.h"
#include "controls/listview/listviewcore.h"
#include "controls/listview/mylistview.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace frigano {
namespace {

// The example's "Zeichensaal" in the editor of the started program (its ten surfaces as
// loaded with Flaechen 0, else its surfaces repeated to that many); false when it is not.
bool zeichensaal(TKuehlForm &Fenster, int Flaechen)
{
    Fenster.show();
    QApplication::processEvents();
    tRaum &raum = Fenster.Daten().Arbeitsraum;
    if (Flaechen > 0) {
        const QList<tWand> waende = raum.Waende;
        raum.Waende.clear();
        while (raum.Waende.size() < Flaechen) {
            raum.Waende.append(waende.at(raum.Waende.size() % waende.size()));
        }
        Fenster.Raumeditor().RaumZuForm();
        Fenster.Raumeditor().RaumErgebnisAnzeigen();
    }
    return raum.Titel == QStringLiteral("Zeichensaal")
           && Fenster.Raumeditor().Flaechen().Teile().list->Core().ItemCount()
                      == raum.Waende.size();
}

// "RaumErgebnisAnzeigen" of the room in the editor: the controls applied to the working room,
// its cooling load by the computer method, the surface rows rewritten. Flaechen 0: the
// example's "Zeichensaal" (ten surfaces) as loaded; else its surfaces repeated to that many.
void BM_RaumErgebnisAnzeigen(benchmark::State &state)
{
    bench::programmumgebung();
    QTemporaryDir ordner;
    auto lauf = std::make_unique<Testlauf>(ordner.path());
    TKuehlForm &fenster = lauf->Hauptfenster();
    const tRaum &raum = fenster.Daten().Arbeitsraum;
    if (!zeichensaal(fenster, int(state.range(0))) || raum.MaxKuehllast <= 0) {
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

// Whether the room in the editor differs from the project's room (KuehlSteuerung::
// RaumGeaendert), asked as each typed character asks it, with a width typed and not left.
// Flaechen as for BM_RaumErgebnisAnzeigen.
void BM_RaumGeaendert(benchmark::State &state)
{
    bench::programmumgebung();
    QTemporaryDir ordner;
    auto lauf = std::make_unique<Testlauf>(ordner.path());
    TKuehlForm &fenster = lauf->Hauptfenster();
    const bool gezeigt = zeichensaal(fenster, int(state.range(0)));
    fenster.Raumeditor().Teile().raumbtxt->SetText(QStringLiteral("9,37"));
    KuehlSteuerung &steuerung = fenster.Steuerung();
    if (!gezeigt || !steuerung.RaumGeaendert()) {
        state.SkipWithError("the example's room is not in the editor with an edit");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(steuerung.RaumGeaendert());
    }
    state.counters["Flaechen"] = double(fenster.Daten().Arbeitsraum.Waende.size());
}
BENCHMARK(BM_RaumGeaendert)->Arg(0)->Arg(200)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace frigano
