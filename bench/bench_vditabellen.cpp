#include "model/vditabellen.h"

#include "base/binarydata.h"

#include <QString>
#include <QStringList>

#include <benchmark/benchmark.h>

namespace frigano {
namespace {

// The yardstick of the loader: the eight blocks only found and unpacked.
void BM_VdiBloeckeEntpacken(benchmark::State &state)
{
    qint64 bytes = 0;
    for (auto _ : state) {
        for (const QString &name : VdiBlockNamen()) {
            TBinaryData block;
            block.Load(name);
            bytes += block.DataStream().size();
        }
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_VdiBloeckeEntpacken)->Unit(benchmark::kMicrosecond);

// The start's table loading: the same blocks unpacked, split into lines and parsed.
void BM_VdiTabellenLaden(benchmark::State &state)
{
    VdiTabellen t;
    for (auto _ : state) {
        LadeVDITabellen(t, &VdiBlockAusProgramm);
        benchmark::DoNotOptimize(t.TabelleB8(9, 3, 9, 24).mit);
    }
}
BENCHMARK(BM_VdiTabellenLaden)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace frigano
