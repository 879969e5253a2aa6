#include "heapcounter.h"

#include "base/binarydata.h"
#include "base/codec1252.h"
#include "base/packer.h"

#include <QBuffer>
#include <QByteArray>
#include <QIODevice>
#include <QMap>
#include <QRandomGenerator>
#include <QString>

#include <benchmark/benchmark.h>

#ifdef FRIGANO_BENCH_LHASA
#include <lha_decoder.h>
#endif

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace frigano {
namespace {

// megabytes MB of a project file's text: room sections with German keys, umlauts and
// decimal commas, CR LF lines (Windows-1252). Made once per size.
const QByteArray &projectText(int megabytes)
{
    static QMap<int, QByteArray> texts;
    QByteArray &text = texts[megabytes];
    if (!text.isEmpty()) {
        return text;
    }
    const qsizetype size = qsizetype(megabytes) << 20;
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

// The packed block of projectText(megabytes), made once per size.
const QByteArray &packedText(int megabytes)
{
    static QMap<int, QByteArray> blocks;
    QByteArray &block = blocks[megabytes];
    if (block.isEmpty()) {
        block = packBytes(projectText(megabytes));
    }
    return block;
}

// A random-access device that takes every byte and keeps none, so that an unpacking into
// it shows the unpacker's own heap.
class Abfluss : public QIODevice
{
public:
    qint64 size() const override { return m_size; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64 len) override
    {
        m_size = std::max(m_size, pos() + len);
        return len;
    }

private:
    qint64 m_size = 0;
};

void pack(benchmark::State &state, const QByteArray &data)
{
    QByteArray text = data;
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

void BM_LZHPack(benchmark::State &state)
{
    pack(state, projectText(1));
}
BENCHMARK(BM_LZHPack)->Unit(benchmark::kMillisecond);

// The example project as the program holds it.
void BM_LZHPackBeispiel(benchmark::State &state)
{
    TBinaryData beispiel(QStringLiteral("beispieldatei"));
    pack(state, beispiel.DataStream().data());
}
BENCHMARK(BM_LZHPackBeispiel)->Unit(benchmark::kMicrosecond);

// Where the unpacked bytes go: Abfluss 0 a memory buffer, emptied each round; 1 a device that
// keeps nothing, so that only the decoding is timed.
std::unique_ptr<QIODevice> ziel(benchmark::State &state)
{
    std::unique_ptr<QIODevice> dest;
    if (state.range(1) == 0) {
        dest = std::make_unique<QBuffer>();
        dest->open(QIODevice::ReadWrite);
    } else {
        dest = std::make_unique<Abfluss>();
        dest->open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    return dest;
}

void unpackArgs(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"MB", "Abfluss"})->Args({1, 0})->Args({20, 0})->Args({20, 1});
    b->Unit(benchmark::kMillisecond);
}

// Unpacking projectText(MB). Into the device that keeps nothing, one untimed run first counts
// the heap the unpacker takes (heap_peak_KiB: the highest heap above the start).
void BM_LZHUnpack(benchmark::State &state)
{
    const int megabytes = int(state.range(0));
    QByteArray block = packedText(megabytes);
    QBuffer source(&block);
    source.open(QIODevice::ReadOnly);
    const std::unique_ptr<QIODevice> dest = ziel(state);
    if (state.range(1) == 1 && bench::heapCounterAvailable()) {
        bench::startHeapCount();
        LZHUnpack(source, *dest, false);
        state.counters["heap_peak_KiB"] = double(bench::stopHeapCount()) / 1024.0;
    }
    bool ok = true;
    for (auto _ : state) {
        ok = LZHUnpack(source, *dest, false) && ok;
    }
    auto *buffer = qobject_cast<QBuffer *>(dest.get());
    if (!ok || dest->size() != projectText(megabytes).size()
        || (buffer && buffer->data() != projectText(megabytes))) {
        state.SkipWithError("unpacked text differs");
    }
    state.SetBytesProcessed(state.iterations() * dest->size());
}
BENCHMARK(BM_LZHUnpack)->Apply(unpackArgs);

#ifdef FRIGANO_BENCH_LHASA

// The LZH code of a block, fed to the library decoder.
struct CodeQuelle
{
    const char *data = nullptr;
    size_t size = 0;
    size_t pos = 0;
};

size_t liesCode(void *buf, size_t len, void *user)
{
    auto *q = static_cast<CodeQuelle *>(user);
    const size_t n = std::min(len, q->size - q->pos);
    std::memcpy(buf, q->data + q->pos, n);
    q->pos += n;
    return n;
}

// The same code as BM_LZHUnpack decoded by Debian's LZH library (its "-lh1-" decoder, which
// reads our code stream as it stands) into the same destination, emptied as LZHUnpack
// empties it.
void BM_LhasaLh1Decode(benchmark::State &state)
{
    const int megabytes = int(state.range(0));
    const QByteArray &block = packedText(megabytes);
    const qsizetype codeStart = 33; // the 32-byte header and the empty name's 0
    const size_t size = size_t(projectText(megabytes).size());
    char lh1[] = "-lh1-";
    LHADecoderType *type = lha_decoder_for_name(lh1);
    std::vector<uint8_t> chunk(64 * 1024);
    const std::unique_ptr<QIODevice> dest = ziel(state);
    auto *buffer = qobject_cast<QBuffer *>(dest.get());
    for (auto _ : state) {
        if (buffer) {
            buffer->buffer().clear();
        }
        dest->seek(0);
        CodeQuelle quelle{block.constData() + codeStart, size_t(block.size() - codeStart), 0};
        LHADecoder *decoder = lha_decoder_new(type, liesCode, &quelle, size);
        for (size_t n; (n = lha_decoder_read(decoder, chunk.data(), chunk.size())) > 0;) {
            dest->write(reinterpret_cast<const char *>(chunk.data()), qint64(n));
        }
        lha_decoder_free(decoder);
    }
    if (dest->size() != projectText(megabytes).size()
        || (buffer && buffer->data() != projectText(megabytes))) {
        state.SkipWithError("decoded text differs");
    }
    state.SetBytesProcessed(state.iterations() * dest->size());
}
BENCHMARK(BM_LhasaLh1Decode)->Apply(unpackArgs);

#endif

} // namespace
} // namespace frigano
