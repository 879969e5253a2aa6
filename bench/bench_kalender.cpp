#include "controls/calendar/kalender.h"
#include "controls/calendar/logic/sonnemond.h"
#include "controls/calendar/logic/staedtetabelle.h"

#include "base/datetime.h"

#include "support/recordingcanvas.h"

#include <QTimeZone>

#include <benchmark/benchmark.h>

namespace frigano {
namespace {

// Every field of the sun and moon data of one day in Essen: 6 events, each from up to three
// UT days, and the moon phase from 72 hourly positions.
void BM_SonnenMondBerechne(benchmark::State &state)
{
    tSonnenMond sm;
    sm.setOrt(51.456944L, -7.010556L);
    sm.setZone(QTimeZone("Europe/Berlin"), 1);
    TDateTime tag = 0;
    TryEncodeDateRec(2024, 12, 21, tag);
    for (auto _ : state) {
        sm.Berechne(tag + 0.5);
        benchmark::DoNotOptimize(sm.MondAuf());
    }
}
BENCHMARK(BM_SonnenMondBerechne)->Unit(benchmark::kMillisecond);

// The city table from its packed block to the 1,220 row texts of the city box.
void BM_StaedtetabelleLaden(benchmark::State &state)
{
    for (auto _ : state) {
        QStringList texte;
        for (const tStadt &s : LiesStaedteTabelle()) {
            texte.append(StadtZeilenText(s));
        }
        benchmark::DoNotOptimize(texte);
    }
}
BENCHMARK(BM_StaedtetabelleLaden)->Unit(benchmark::kMillisecond);

// One paint of the picker's calendar: twelve month panels, 379 days, the legend, every call
// recorded.
void BM_KalenderJahrMalen(benchmark::State &state)
{
    tKalender kalender;
    kalender.resize(750, 540);
    TDateTime tag = 0;
    TryEncodeDateRec(2024, 2, 15, tag);
    kalender.Start(tag);
    for (auto _ : state) {
        test::RecordingCanvas canvas;
        kalender.PaintTo(canvas);
        benchmark::DoNotOptimize(canvas.calls);
    }
}
BENCHMARK(BM_KalenderJahrMalen)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace frigano
