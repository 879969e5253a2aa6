#include "app/logic/kuehlsteuerung.h"
#include "app/mainwindow/flaechenpanel.h"
#include "app/mainwindow/kuehlform.h"
#include "app/mainwindow/raumeditor.h"
#include "app/startblock.h"

#include "benchprogramm.h"
#include "cpuzeit.h"

#include "controls/edit/edit2.h"
#include "controls/edit/mymemo.h"
#include "controls/listview/listviewcore.h"
#include "controls/listview/mylistview.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <limits>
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

// The example's "Zeichensaal" in the editor of the shown program (its ten surfaces as loaded
// with Flaechen 0, else its surfaces repeated to that many); false when it is not.
bool zeichensaal(TKuehlForm &Fenster, int Flaechen)
{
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
    QTemporaryDir ordner;
    const std::unique_ptr<Testlauf> lauf = gezeigt(ordner);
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
    QTemporaryDir ordner;
    const std::unique_ptr<Testlauf> lauf = gezeigt(ordner);
    TKuehlForm &fenster = lauf->Hauptfenster();
    const bool imEditor = zeichensaal(fenster, int(state.range(0)));
    fenster.Raumeditor().Teile().raumbtxt->SetText(QStringLiteral("9,37"));
    KuehlSteuerung &steuerung = fenster.Steuerung();
    if (!imEditor || !steuerung.RaumGeaendert()) {
        state.SkipWithError("the example's room is not in the editor with an edit");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(steuerung.RaumGeaendert());
    }
    state.counters["Flaechen"] = double(fenster.Daten().Arbeitsraum.Waende.size());
}
BENCHMARK(BM_RaumGeaendert)->Arg(0)->Arg(200)->Unit(benchmark::kMicrosecond);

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

// A note pasted into the room editor's "Rauminformationen" (the editor's paste, Ctrl+V's road,
// from the clipboard) against the same note set whole (SetText, as showing a room sets it),
// each into the emptied memo and painted, in turns: Zeichen characters on one line without a
// blank (Zeilen 0) or in lines of 80 (Zeilen 1). Einfuegen_ms and Setzen_ms are the least CPU
// times of the thread for each, Verhaeltnis the paste's over the setting's.
void BM_MemoEinfuegen(benchmark::State &state)
{
    QTemporaryDir ordner;
    const std::unique_ptr<Testlauf> lauf = gezeigt(ordner);
    TMyMemo &memo = *lauf->Hauptfenster().Raumeditor().Teile().Memo1;
    const auto zeichen = qsizetype(state.range(0));
    const bool zeilen = state.range(1) != 0;
    QString notiz;
    notiz.reserve(zeichen + zeichen / 40);
    for (qsizetype i = 0; i < zeichen; ++i) {
        if (zeilen && i > 0 && i % 80 == 0) {
            notiz += QStringLiteral("\r\n");
        }
        notiz += QChar(u'a' + char16_t(i % 26));
    }
    QGuiApplication::clipboard()->setText(notiz);
    double einfuegen = std::numeric_limits<double>::infinity();
    double setzen = einfuegen;
    bool gleich = true;
    for (auto _ : state) {
        memo.Clear();
        double t = bench::cpuSekunden();
        memo.InnerMemo()->paste();
        benchmark::DoNotOptimize(memo.grab());
        einfuegen = std::min(einfuegen, bench::cpuSekunden() - t);
        state.PauseTiming();
        gleich = gleich && memo.GetText() == notiz;
        memo.Clear();
        state.ResumeTiming();
        t = bench::cpuSekunden();
        memo.SetText(notiz);
        benchmark::DoNotOptimize(memo.grab());
        setzen = std::min(setzen, bench::cpuSekunden() - t);
    }
    if (!gleich || memo.GetText() != notiz) {
        state.SkipWithError("the note is not in the memo whole");
    }
    state.counters["Zeichen"] = double(zeichen);
    state.counters["Einfuegen_ms"] = einfuegen * 1e3;
    state.counters["Setzen_ms"] = setzen * 1e3;
    state.counters["Verhaeltnis"] = einfuegen / setzen;
}
BENCHMARK(BM_MemoEinfuegen)
        ->ArgsProduct({{100000, 1000000, 10000000}, {0, 1}})
        ->ArgNames({"Zeichen", "Zeilen"})
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace frigano
