/*
 * Holds the chart-axis series, a resource loader, an escape decoder for memory streams and the
 * replaceable beeper. NiceScaleValue climbs the series from 2 with scaleFactor until it reaches
 * |X|, then may step back once. The beeper in use is whichever setBeeper last installed, else a
 * function-local default.
 */
#include "streams.h"

#include "binarydata.h"
#include "codec1252.h"
#include "log.h"
#include "mymemorystream.h"
#include "numeric.h"
#include "rangeerror.h"

#include "platform/debugoutput.h"

#include <QBuffer>

#include <cmath>
#include <limits>

namespace frigano {

namespace {

// Factors after the first two steps (x 2.5, x 2), repeated. The decimal fractions are the
// series' own; exact thirds would give a different series above 30,000,000.
constexpr double kScaleCycle[] = {1.5, 1.3333333, 1.5, 1.6666666, 1.5, 1.3333333};

// Factor from series value number step to number step + 1: 2 x 2.5 = 5, 5 x 2 = 10, then the
// six-step cycle 15, 20, 30, 50, 75, 100 and again from x 1.5.
double scaleFactor(int step)
{
    if (step == 0) {
        return 2.5;
    }
    if (step == 1) {
        return 2.0;
    }
    return kScaleCycle[(step - 2) % 6];
}

class DebugBeeper : public Beeper
{
public:
    void beep(int, int) override { debugOutput(QStringLiteral("\a")); }
};

Beeper *g_beeper = nullptr;

} // namespace

qint32 NiceScaleValue(bool RoundUp, double X)
{
    if (!std::isfinite(X)) {
        throw RangeError(QStringLiteral("NiceScaleValue: keine Zahl"));
    }
    const double target = std::fabs(X);
    if (target == 0.0) {
        return 0;
    }
    constexpr double kMax = std::numeric_limits<qint32>::max();
    double v = 2.0;
    int steps = 0;
    // Each product is rounded before the next step, so the drift of the decimal factors carries
    // forward. X = 12 walks 2, 5, 10, 15 and stops with steps = 3.
    while (v < target) {
        v = roundHalfEven(v * scaleFactor(steps));
        ++steps;
        if (v > kMax) {
            throw RangeError(QStringLiteral("NiceScaleValue: Bereichsüberschreitung"));
        }
    }
    if (X < 0) {
        return -qint32(v);
    }
    // X equal to the series value itself (tolerance 0): no step back.
    if (RoundUp || steps == 0 || nearlyEqual(X, v, 0.0)) {
        return qint32(v);
    }
    // Dividing by the factor that made v and rounding gives the previous series value back: 15 /
    // 1.5 = 10 for X = 12, and 20 / 1.3333333 = 15.0000004 rounds to 15.
    return qint32(roundHalfEven(v / scaleFactor(steps - 1)));
}

bool LoadResourceToStream(const QString &Name, const QString &ResType, QBuffer &Stream)
{
    TBinaryData block;
    if (!block.Load(Name) || block.Extension().compare(ResType, Qt::CaseInsensitive) != 0) {
        Log(QStringLiteral("Can't load resource: ") + Name, 0);
        return false;
    }
    const QByteArray bytes = block.DataStream().data();
    // QBuffer::setData does nothing on an open buffer, so an open Stream is closed first.
    if (Stream.isOpen()) {
        Stream.close();
    }
    Stream.setData(bytes);
    Stream.open(QIODevice::ReadWrite);
    Stream.seek(0);
    return true;
}

void EscapedTextToStream(const QString &Text, TmyMemoryStream &Stream)
{
    const QByteArray in = toAnsi(Text);
    QByteArray out;
    out.reserve(in.size());
    for (qsizetype i = 0; i < in.size(); ++i) {
        const char c = in[i];
        if (c != '\\' || i + 1 >= in.size()) {
            out.append(c);
            continue;
        }
        const char e = in[++i];
        switch (e) {
        case '0':
            out.append('\0');
            break;
        case 'n':
            out.append('\n');
            break;
        case 'r':
            out.append('\r');
            break;
        // Also covers "\\": the second backslash is written and the pair is consumed, so it cannot
        // start another escape.
        default:
            out.append(e);
            break;
        }
    }
    Stream.WriteBytes(out);
    Stream.SetPosition(0);
}

Beeper &beeper()
{
    // Used when no beeper is installed or after setBeeper(nullptr); g_beeper is only pointed to
    // and never deleted here.
    static DebugBeeper fallback;
    return g_beeper ? *g_beeper : fallback;
}

void setBeeper(Beeper *replacement)
{
    g_beeper = replacement;
}

void ShortBeep()
{
    beeper().beep(1000, 20);
}

} // namespace frigano
