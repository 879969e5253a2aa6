#include "benchraum.h"

#include "model/druckdokument.h"

#include <QList>
#include <QStringList>

#include <benchmark/benchmark.h>

namespace frigano {
namespace {

using bench::buero;
using bench::bueroProjekt;
using bench::fuelleJuliTabellen;

constexpr int kRaeume = 500;

// The office of room n: its façade turned by n, its class n % 6, the outer walls and roofs
// of construction class 3.
tRaum raumNr(int n)
{
    static const QStringList richtungen = {QStringLiteral("N"),
                                           QStringLiteral("O"),
                                           QStringLiteral("S"),
                                           QStringLiteral("W")};
    tRaum r = buero(richtungen.at(n % 4));
    r.Bauart = n % 6;
    for (tWand &w : r.Waende) {
        w.Bauart = 3;
    }
    return r;
}

// The building cooling load of one month: every room of the project by the short method,
// with the report's recording off as the main window's building run does.
void BM_GebaeudeKurzverfahren500Raeume(benchmark::State &state)
{
    VdiTabellen t;
    fuelleJuliTabellen(t);
    const tProjekt p = bueroProjekt();
    QList<tRaum> raeume;
    for (int i = 0; i < kRaeume; ++i) {
        raeume.append(raumNr(i));
    }
    DruckDokument druck;
    druck.setAufzeichnen(false);
    for (auto _ : state) {
        qint64 summe = 0;
        for (tRaum &r : raeume) {
            r.kuehllast(druck, p, t, false, false);
            summe += r.MaxKuehllast;
        }
        benchmark::DoNotOptimize(summe);
    }
    state.SetItemsProcessed(state.iterations() * kRaeume);
    qint64 summe = 0;
    for (const tRaum &r : raeume) {
        summe += r.MaxKuehllast;
    }
    state.counters["W_je_Raum"] = static_cast<double>(summe) / kRaeume;
}
BENCHMARK(BM_GebaeudeKurzverfahren500Raeume)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace frigano
