/*
 * Tests NiceScaleValue rounding to a series of scale steps, EscapedTextToStream writing
 * backslash-escaped text as 8-bit bytes, LoadResourceToStream copying a data block into a
 * QIODevice, and ShortBeep reaching an installed beeper or the debug output. The stream tests
 * check bytes and position alike, since both writers rewind to 0 afterwards. The resource and beep
 * tests use the fixture for its debug recorder.
 */
#include "base/streams.h"

#include "base/mymemorystream.h"
#include "base/rangeerror.h"

#include "support/fakes.h"

#include <QBuffer>
#include <QFile>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace frigano;

namespace {

// An unreadable file gives an empty array, which the caller's non-empty check then rejects.
QByteArray fileContent(const QString &name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

using ResourceStreams = test::FoundationTest;
using Beep = test::FoundationTest;

} // namespace

// Steps such as 2, 5, 10, 15, 30, 50, 75 and 150 appear. Negatives round by magnitude and keep
// their sign, so -12 gives -15 either way; 0 stays 0, and 0.01 rounding down still gives 2.
TEST(NiceScaleValue, RoundsToTheStepSeries)
{
    const struct
    {
        bool roundUp;
        double x;
        qint32 expected;
    } cases[] = {
            {false, 12, 10},
            {true, 12, 15},
            {false, 15, 15},
            {false, 1, 2},
            {true, 1, 2},
            {false, 0, 0},
            {true, 0, 0},
            {false, -12, -15},
            {true, -12, -15},
            {false, 0.01, 2},
            {false, 3, 2},
            {false, 6, 5},
            {false, 11, 10},
            {false, 19.5, 15},
            {true, 20.5, 30},
            {false, 31, 30},
            {true, 31, 50},
            {true, 51, 75},
            {false, 76, 75},
            {true, 101, 150},
            {false, 7500.5, 7500},
            {true, 2.5e6, 3000000},
            // The decimal factors 1.6666666 and 1.3333333 make the series drift here.
            {true, 30000001, 49999998},
            {false, 49999998, 49999998},
            {false, 50000000, 49999998},
            {true, 1.9e9, 1999999650},
            {true, -1.9e9, -1999999650},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.roundUp << " " << c.x);
        EXPECT_EQ(NiceScaleValue(c.roundUp, c.x), c.expected);
    }
}

TEST(NiceScaleValue, ValuesBeyond32BitsRaiseRangeError)
{
    // 1999999651, just above what 1.9e9 rounds up to, throws even when rounding down, as do ±2e9,
    // NaN and infinity.
    const double bad[] = {2e9,
                          -2e9,
                          1999999651,
                          std::numeric_limits<double>::quiet_NaN(),
                          std::numeric_limits<double>::infinity()};
    for (const double x : bad) {
        SCOPED_TRACE(x);
        EXPECT_THROW(NiceScaleValue(false, x), RangeError);
    }
}

TEST(EscapedTextToStream, DecodesTheFourEscapes)
{
    const struct
    {
        const char *what;
        QString text;
        QByteArray bytes;
    } cases[] = {
            {"empty", QString(), QByteArray()},
            {"plain", QStringLiteral("abc"), "abc"},
            {"byte 0", QStringLiteral("a\\0b"), QByteArray("a\0b", 3)},
            {"line breaks", QStringLiteral("\\r\\n"), "\r\n"},
            {"backslash first", QStringLiteral("\\\\n"), "\\n"},
            {"two backslashes", QStringLiteral("\\\\\\\\"), "\\\\"},
            {"8-bit text",
             QStringLiteral("Grüße \u0416"),
             "Gr\xFC\xDF"
             "e ?"},
            {"other escape keeps the character", QStringLiteral("\\x\\\""), "x\""},
            {"backslash at the end", QStringLiteral("ab\\"), "ab\\"},
            {"JPEG start", QStringLiteral("\xFF\xD8\\0\\0\\n"), QByteArray("\xFF\xD8\0\0\n", 5)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TmyMemoryStream stream;
        EscapedTextToStream(c.text, stream);
        EXPECT_EQ(stream.Data(), c.bytes);
        EXPECT_EQ(stream.Position(), 0);
    }
}

// Bytes overwrite from the current position without truncating: "a\nb" at 4 in "0123456789" gives
// "0123a\nb789", then the position is 0.
TEST(EscapedTextToStream, WritesAtThePositionThenRewinds)
{
    TmyMemoryStream stream;
    stream.WriteBytes("0123456789");
    stream.SetPosition(4);
    EscapedTextToStream(QStringLiteral("a\\nb"), stream);
    EXPECT_EQ(stream.Data(), QByteArray("0123a\nb789"));
    EXPECT_EQ(stream.Position(), 0);
}

// Resources are the program's data blocks; the type is the block's extension.
TEST_F(ResourceStreams, CopiesABlockOfTheGivenType)
{
    // The type matches the data file's extension whatever its case, so txt finds plain.TXT and TXT
    // finds probe.txt.
    const struct
    {
        const char *name;
        const char *type;
        const char *file;
    } cases[] = {
            {"test_plain", "txt", "/plain.TXT"},
            {"test_probe", "TXT", "/probe.txt"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QBuffer stream;
        // The old, longer content and position 7 must both be gone afterwards: the buffer holds
        // only the block, rewound and still readable.
        stream.setData("alter Inhalt, der verschwinden muss");
        stream.open(QIODevice::ReadWrite);
        stream.seek(7);
        ASSERT_TRUE(LoadResourceToStream(QLatin1String(c.name), QLatin1String(c.type), stream));
        const QByteArray expected = fileContent(QStringLiteral(FRIGANO_TEST_DATA_DIR)
                                                + QLatin1String(c.file));
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_EQ(stream.data(), expected);
        EXPECT_EQ(stream.pos(), 0);
        EXPECT_TRUE(stream.isReadable());
    }
}

// A missing name, or a present name asked for with another type, returns false, leaves the
// read-only buffer as it was and logs the name.
TEST_F(ResourceStreams, MissingResourceIsLoggedAndLeavesTheStream)
{
    const struct
    {
        const char *name;
        const char *type;
    } cases[] = {{"IMAGES16_gibt_es_nicht", "PNG"}, {"test_plain", "PNG"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        debug.lines.clear();
        QBuffer stream;
        stream.setData("bleibt");
        stream.open(QIODevice::ReadOnly);
        EXPECT_FALSE(LoadResourceToStream(QLatin1String(c.name), QLatin1String(c.type), stream));
        EXPECT_EQ(stream.data(), QByteArray("bleibt"));
        EXPECT_TRUE(
                debug.lines.join(QLatin1Char('\n'))
                        .contains(QStringLiteral("Can't load resource: ") + QLatin1String(c.name)));
    }
}

TEST_F(Beep, ShortBeepIsAThousandHertzForTwentyMilliseconds)
{
    test::RecordingBeeper recording;
    setBeeper(&recording);
    ShortBeep();
    // The beeper is unset again, so the second call runs without one.
    setBeeper(nullptr);
    ASSERT_EQ(recording.calls.size(), 1);
    EXPECT_EQ(recording.calls[0], qMakePair(1000, 20));

    // Without a beeper installed the bell goes to the debug output.
    debug.lines.clear();
    ShortBeep();
    EXPECT_EQ(debug.lines, QStringList{QStringLiteral("\a")});
}
