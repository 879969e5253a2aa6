/*
 * Times the German number formatting and parsing helpers on 1,000 values each. sampleValues makes
 * a fixed series of doubles with alternating signs that grows by about 1.37 per step. The parse
 * benchmarks read texts made beforehand by the formatters. Each benchmark reports items per second
 * as iterations times the number of values.
 */
#include "base/numformat.h"

#include <QString>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <vector>

namespace frigano {
namespace {

// Values of the sizes the reports show: loads in W, areas, temperatures.
std::vector<double> sampleValues()
{
    std::vector<double> values;
    double v = 0.137;
    for (int i = 0; i < 1000; ++i) {
        values.push_back(i % 2 == 0 ? v : -v);
        // For example, 0.137 becomes 0.19869 and then 0.2832053. Once past 1e7 the series restarts
        // just above 0.137, so the values cycle from tenths up to about 1e7.
        v = v * 1.37 + 0.011;
        if (v > 1e7) {
            v = 0.137 + i * 0.001;
        }
    }
    return values;
}

QStringList sampleFloatTexts()
{
    setNumberFormat(NumberFormat::german());
    QStringList texts;
    for (double v : sampleValues()) {
        texts.append(myFloatToStr(-3, true, true, v));
    }
    return texts;
}

QStringList sampleIntTexts()
{
    QStringList texts;
    qint64 v = 7;
    for (int i = 0; i < 1000; ++i) {
        texts.append(IntToStrGrouped(true, i % 2 == 0 ? v : -v));
        // A multiply-add step modulo 1,000,000,007 keeps values below that modulus, so the texts
        // range from one digit to ten, with grouping.
        v = (v * 31 + 17) % 1000000007;
    }
    return texts;
}

void BM_myFloatToStrGrouped(benchmark::State &state)
{
    setNumberFormat(NumberFormat::german());
    const std::vector<double> values = sampleValues();
    for (auto _ : state) {
        for (double v : values) {
            benchmark::DoNotOptimize(myFloatToStr(2, true, true, v));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}
BENCHMARK(BM_myFloatToStrGrouped);

void BM_myStrToFloat(benchmark::State &state)
{
    // sampleFloatTexts sets the German format itself, and that global setting stays in force for
    // the parsing below.
    const QStringList texts = sampleFloatTexts();
    for (auto _ : state) {
        for (const QString &t : texts) {
            benchmark::DoNotOptimize(myStrToFloat(t));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(texts.size()));
}
BENCHMARK(BM_myStrToFloat);

void BM_myStrToInt64Ex(benchmark::State &state)
{
    setNumberFormat(NumberFormat::german());
    const QStringList texts = sampleIntTexts();
    for (auto _ : state) {
        for (const QString &t : texts) {
            benchmark::DoNotOptimize(myStrToInt64Ex(t, false));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(texts.size()));
}
BENCHMARK(BM_myStrToInt64Ex);

} // namespace
} // namespace frigano
