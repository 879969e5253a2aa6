#include "benchraum.h"

#include "model/druckdokument.h"

#include "base/numformat.h"

#include <benchmark/benchmark.h>

namespace frigano {
namespace {

using bench::buero;
using bench::bueroProjekt;
using bench::fuelleJuliTabellen;

// The office facing south with a plant limited to 8..18 h and 6 kW of cooling.
tRaum suedbuero()
{
    tRaum r = buero(QStringLiteral("S"));
    r.Anlagen = {tAnlage{8, 18, 6000, 0}};
    return r;
}

// One room through tRaum::kuehllast by the method edv, with the report document recording
// (state.range(0) = 1) or not, as the annual course and building runs call it.
void kuehllast(benchmark::State &state, bool edv)
{
    setNumberFormat(NumberFormat::german());
    VdiTabellen t;
    fuelleJuliTabellen(t);
    const tProjekt p = bueroProjekt();
    tRaum r = suedbuero();
    DruckDokument druck;
    druck.setAufzeichnen(state.range(0) != 0);
    qsizetype zeilen = 0;
    for (auto _ : state) {
        druck.clear();
        r.kuehllast(druck, p, t, edv, !edv);
        zeilen = druck.Zeilen().size();
        benchmark::DoNotOptimize(r.MaxKuehllast);
    }
    state.counters["W_max"] = r.MaxKuehllast;
    state.counters["Zeilen"] = static_cast<double>(zeilen);
}

void BM_KuehllastEDV(benchmark::State &state)
{
    kuehllast(state, true);
}
BENCHMARK(BM_KuehllastEDV)->ArgName("Bericht")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_KuehllastKurz(benchmark::State &state)
{
    kuehllast(state, false);
}
BENCHMARK(BM_KuehllastKurz)->ArgName("Bericht")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace frigano
