#include "base/packer.h"

#include "base/codec1252.h"

#include <QBuffer>
#include <QByteArray>
#include <QRandomGenerator>
#include <QString>

#include <benchmark/benchmark.h>

namespace frigano {
namespace {

// About 1 MB of a project file's text: room sections with German keys, umlauts and decimal
// commas, CR LF lines (Windows-1252).
QByteArray projectText()
{
    constexpr qsizetype size = 1 << 20;
    QByteArray text;
    QRandomGenerator rng(7);
    int room = 0;
    while (text.size() < size) {
        const QString s = QStringLiteral("[%1]\r\nLevel=1\r\nName=Büro %2.%3\r\nLänge=%4,%5\r\n"
                                         "Breite=%6,%7\r\nHöhe=2,80\r\nPersonen=%8\r\n"
                                         "Bemerkung=Außenwand Süd, Fenster mit Sonnenschutz\r\n"
                                         "\r\n")
                                  .arg(room)
                                  .arg(room / 20)
                                  .arg(room % 20)
                                  .arg(rng.bounded(2, 30))
                                  .arg(rng.bounded(100))
                                  .arg(rng.bounded(2, 12))
                                  .arg(rng.bounded(10))
                                  .arg(rng.bounded(8));
        text += toAnsi(s);
        ++room;
    }
    text.truncate(size);
    return text;
}

void BM_LZHPack(benchmark::State &state)
{
    QByteArray text = projectText();
    QBuffer source(&text);
    source.open(QIODevice::ReadOnly);
    QBuffer dest;
    dest.open(QIODevice::ReadWrite);
    for (auto _ : state) {
        benchmark::DoNotOptimize(LZHPack(source, dest, false));
    }
    state.SetBytesProcessed(state.iterations() * text.size());
    state.counters["packed_bytes"] = double(dest.size());
}
BENCHMARK(BM_LZHPack)->Unit(benchmark::kMillisecond);

void BM_LZHUnpack(benchmark::State &state)
{
    const QByteArray text = projectText();
    QByteArray block = packBytes(text);
    QBuffer source(&block);
    source.open(QIODevice::ReadOnly);
    QBuffer dest;
    dest.open(QIODevice::ReadWrite);
    bool ok = true;
    for (auto _ : state) {
        ok = LZHUnpack(source, dest, false) && ok;
    }
    if (!ok || dest.data() != text) {
        state.SkipWithError("unpacked text differs");
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_LZHUnpack)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace frigano
