#include "app/logic/kuehlsteuerung.h"
#include "app/mainwindow/flaechenpanel.h"
#include "app/mainwindow/kuehlform.h"
#include "app/mainwindow/raumeditor.h"
#include "app/startblock.h"

#include "benchprogramm.h"

#include "controls/listview/listviewcore.h"
#include "controls/edit/mymemo.h"
#include "controls/listview/mylistview.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace frigano {
namespace {

// The program started in Ordner on the example, its main window shown.
std::unique_ptr<Testlauf> gezeigt(const QTemporaryDir &Ordner)
{
    bench::programmumgebung();
    auto lauf = std::make_unique<Testlauf>(Ordner.path());
    lauf->Hauptfenster().show();
    QApplication::processEvents();
    return lauf;
}

// "RaumErgebnisAnzeigen" of the room in the editor: the controls applied to the working room,
// its cooling load by the computer method, the surface rows rewritten. Flaechen 0: the
// example's "Zeichensaal" (ten surfaces) as loaded; else its surfaces repeated to that many.
void BM_RaumErgebnisAnzeigen(benchmark::State &state)
{
    QTemporaryDir ordner;
    const std::unique_ptr<Testlauf> lauf = gezeigt(ordner);
    TKuehlForm &fenster = lauf->Hauptfenster();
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

// A room shown whose note is one line of Zeichen characters without a blank (a damaged or
// foreign file): the room into the editor (RaumZuForm) and its note painted, two notes that
// differ in their last character in turns, so that each round shows a note anew.
void BM_RaumMitLangerNotiz(benchmark::State &state)
{
    QTemporaryDir ordner;
    const std::unique_ptr<Testlauf> lauf = gezeigt(ordner);
    TKuehlForm &fenster = lauf->Hauptfenster();
    RaumEditor &editor = fenster.Raumeditor();
    tRaum &raum = fenster.Daten().Arbeitsraum;
    const auto zeichen = qsizetype(state.range(0));
    QString notiz;
    notiz.reserve(zeichen);
    while (notiz.size() < zeichen) {
        notiz += QStringLiteral("Raumnotiz");
    }
    notiz.truncate(zeichen - 1);
    const QString notizen[] = {notiz + u'a', notiz + u'b'};
    int runde = 0;
    for (auto _ : state) {
        raum.memo = notizen[runde++ % 2];
        editor.RaumZuForm();
        benchmark::DoNotOptimize(editor.Teile().Memo1->grab());
    }
    if (editor.Teile().Memo1->GetText() != raum.memo) {
        state.SkipWithError("the note is not shown whole");
    }
    state.counters["Zeichen"] = double(zeichen);
}
BENCHMARK(BM_RaumMitLangerNotiz)
        ->Arg(20000)
        ->Arg(200000)
        ->Arg(1000000)
        ->Iterations(4)
        ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace frigano
