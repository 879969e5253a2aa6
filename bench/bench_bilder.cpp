#include "controls/images/bildlisten.h"

#include "draw/stil.h"
#include "base/bildnamen.h"

#include <QString>
#include <QStringList>

#include <benchmark/benchmark.h>

namespace frigano {
namespace {

// Both built-in image lists from their blocks, as the control library's start loads them.
void BM_LoadImageLists(benchmark::State &state)
{
    for (auto _ : state) {
        LoadImageLists();
        // The first look at an image decodes its row of the 16-pixel strip, which the build
        // keeps by rows, and the whole 32-pixel strip (a size test reads only the header).
        benchmark::DoNotOptimize(currentStil().Bilder16.Images.at(0).constBits());
        benchmark::DoNotOptimize(currentStil().Bilder32.Images.at(0).constBits());
    }
}
BENCHMARK(BM_LoadImageLists)->Unit(benchmark::kMillisecond);

// 10,000 names read as list rows and buttons pass them: mixed case, some with "+N".
void BM_BildFromName10000(benchmark::State &state)
{
    QStringList namen;
    for (int i = 0; i < 10000; ++i) {
        QString name = BildName(tbild(i % bi_bilderanzahl));
        if (i % 3 == 0) {
            name = name.toUpper();
        }
        if (i % 7 == 0) {
            name += QStringLiteral("+1");
        }
        namen.append(name);
    }
    for (auto _ : state) {
        int summe = 0;
        for (const QString &name : std::as_const(namen)) {
            summe += BildFromName(name);
        }
        benchmark::DoNotOptimize(summe);
    }
}
BENCHMARK(BM_BildFromName10000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace frigano
