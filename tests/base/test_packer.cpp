/*
 * Tests the LZHUF block packer and unpacker through in-memory QBuffer streams. packBytes makes
 * version-1 blocks, and helpers wrap the same code stream in version-0 and old-form headers so the
 * reader's older paths are exercised too. referenceCrc serves as an independent bitwise oracle for
 * every stored checksum, and the StreamCRC32 cases fix which bytes are covered and where the
 * stream is left. Further tests check header fields, the messages caught by the FoundationTest
 * fakes, corrupt, cut or refused output, a random mutation sweep, and an external lhasa run that
 * must extract the raw code as an LHA -lh1- member.
 */
#include "base/packer.h"

#include "base/codec1252.h"

#include "support/fakes.h"
#include "support/warten.h"

#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace frigano;

namespace {

// Checksum the StreamCRC32 cases expect for the three bytes "abc", whether read whole, from
// position 3 or as the part form of "abcd".
constexpr quint32 kAbcCrc = 0xCA6598D0;

// A project file's text of about size bytes: sections of room keys, German words with
// umlauts (Windows-1252), decimal commas, CR LF lines.
QByteArray projectText(qsizetype size)
{
    QByteArray text;
    // The fixed seed makes the text, and so the packed size bounded in the 1 MB round trip, the
    // same on every run.
    QRandomGenerator rng(7);
    int room = 0;
    while (text.size() < size) {
        QString s = QStringLiteral("[%1]\r\nLevel=1\r\nName=Büro %2.%3\r\nLänge=%4,%5\r\n"
                                   "Breite=%6,%7\r\nHöhe=2,80\r\nPersonen=%8\r\n"
                                   "Bemerkung=Außenwand Süd, Fenster mit Sonnenschutz\r\n\r\n")
                            .arg(room)
                            .arg(room / 20)
                            .arg(room % 20)
                            .arg(rng.bounded(2, 30))
                            .arg(rng.bounded(100))
                            .arg(rng.bounded(2, 12))
                            .arg(rng.bounded(10))
                            .arg(rng.bounded(8));
        // Each section is appended whole, so the loop overshoots size by up to one section.
        text += toAnsi(s);
        ++room;
    }
    // Cutting back gives exactly size bytes, which may end in the middle of a line or a two-byte
    // line end.
    text.truncate(size);
    return text;
}

// The same seed always gives the same bytes, so a failing case can be rerun; random bytes also
// give the coder input that hardly compresses.
QByteArray randomBytes(qsizetype size, quint32 seed)
{
    QByteArray bytes(size, '\0');
    QRandomGenerator rng(seed);
    for (char &c : bytes) {
        c = char(rng.bounded(256));
    }
    return bytes;
}

// Equal bytes; on a difference the sizes and the first differing offset, not the bytes.
::testing::AssertionResult sameBytes(const QByteArray &actual, const QByteArray &expected)
{
    if (actual == expected) {
        return ::testing::AssertionSuccess();
    }
    // Walks the common prefix; when one array is a prefix of the other, i stops at the shorter
    // size, e.g. "abc" against "abcd" reports offset 3.
    qsizetype i = 0;
    while (i < actual.size() && i < expected.size() && actual[i] == expected[i]) {
        ++i;
    }
    return ::testing::AssertionFailure() << "sizes " << actual.size() << " and " << expected.size()
                                         << ", first difference at " << i;
}

// Bit-by-bit reference of the block checksum (register from 0, no final inversion).
quint32 referenceCrc(const QByteArray &bytes)
{
    // Starting at 0 means no bytes leave the register at 0, which the empty StreamCRC32 case and
    // the unchecked zero checksum rely on.
    quint32 crc = 0;
    for (char c : bytes) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k) {
            crc = (crc & 1) ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
        }
    }
    return crc;
}

quint32 le32(const QByteArray &b, int offset)
{
    // The quint8 casts stop bytes above 0x7F from being sign-extended into the upper bits.
    return quint32(quint8(b[offset])) | quint32(quint8(b[offset + 1])) << 8
           | quint32(quint8(b[offset + 2])) << 16 | quint32(quint8(b[offset + 3])) << 24;
}

QByteArray le32Bytes(quint32 v)
{
    // Lowest byte first, e.g. 0x11223344 becomes 44 33 22 11.
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i) {
        b[i] = char((v >> (8 * i)) & 0xFF);
    }
    return b;
}

QByteArray le16Bytes(quint16 v)
{
    // Low byte, then high byte.
    return QByteArray(1, char(v & 0xFF)) + char(v >> 8);
}

// The LZHUF code of a version-1 block with an empty name.
QByteArray codeOf(const QByteArray &block)
{
    // The 32-byte header and the empty name's terminator at offset 32 put the code at offset 33.
    return block.mid(33);
}

// A version-0 block around code: 28-byte header, name, terminator.
QByteArray version0Block(const QByteArray &code,
                         qint32 unpacked,
                         quint32 crc,
                         const QByteArray &name)
{
    // Layout: 6 magic bytes, version 0, the byte 0x5A, total size, unpacked size, a 32-bit value,
    // name length, two arbitrary bytes, checksum: 6+1+1+4+4+4+2+2+4 = 28 bytes.
    QByteArray b = "vovare";
    b += char(0);
    b += char(0x5A);
    // The total counts the whole block: header, name, terminator and code.
    b += le32Bytes(quint32(28 + name.size() + 1 + code.size()));
    b += le32Bytes(quint32(unpacked));
    // Read back as head.value, which ReadsVersion0AndOldBlocks expects to be -7.0.
    b += le32Bytes(quint32(-7));
    b += le16Bytes(quint16(name.size()));
    b += "\xAB\xCD";
    b += le32Bytes(crc);
    return b + name + char(0) + code;
}

// The old form: 0xFE, the size, four ignored bytes.
QByteArray oldFormBlock(const QByteArray &code, qint32 unpacked)
{
    // One marker byte, four size bytes and four ignored bytes put the code at offset 9; this form
    // has no checksum field.
    return QByteArray(1, char(0xFE)) + le32Bytes(quint32(unpacked)) + "junk" + code;
}

quint32 partCrc(const QByteArray &data)
{
    // The part form: all but the last byte, at most 100,000 bytes; e.g. 10 bytes cover 9, while
    // 100,001 and 170,002 bytes both cover 100,000.
    return referenceCrc(data.left(std::min<qsizetype>(data.size() - 1, 100000)));
}

// Fixture with the FoundationTest fakes; ui.requests and debug.lines hold the messages and debug
// lines the tests inspect.
class PackerTest : public test::FoundationTest
{
protected:
    // LZHUnpack of block into a fresh buffer.
    bool unpack(const QByteArray &block, QByteArray &out)
    {
        // QBuffer needs a non-const array to point at, so the const block is copied first.
        QByteArray copy = block;
        QBuffer source(&copy);
        source.open(QIODevice::ReadOnly);
        QBuffer dest;
        dest.open(QIODevice::ReadWrite);
        // false reads the block at position 0 of source.
        const bool ok = LZHUnpack(source, dest, false);
        // The unpacker is expected to leave dest at its end after writing.
        EXPECT_EQ(dest.pos(), dest.size());
        // out is replaced even on failure, so callers see whatever was decoded before the error.
        out = dest.data();
        return ok;
    }
};

} // namespace

TEST(StreamCRC32, CoversTheStreamAsAskedAndStopsWhereItRead)
{
    const QByteArray big = randomBytes(1700000, 1); // more than two reading chunks
    const QByteArray part = randomBytes(100005, 2);
    // As the cases show, fromStart covers the whole stream from 0 whatever part says; with
    // fromStart clear, part gives the part form from 0, and without part the checksum runs from
    // the current position to the end.
    struct Case
    {
        const char *what;
        QByteArray data;
        bool part;
        bool fromStart;
        qint64 startPos;
        quint32 crc;
        qint64 endPos;
    } cases[] = {
            {"abc", "abc", true, true, 2, kAbcCrc, 3},
            {"empty", "", true, true, 0, 0, 0},
            {"whole, chunked", big, true, true, 5, referenceCrc(big), big.size()},
            {"part form leaves the last byte out", "abcd", true, false, 3, kAbcCrc, 3},
            {"part form of one byte", "a", true, false, 1, 0, 0},
            {"part form stops at 100,000",
             part,
             true,
             false,
             0,
             referenceCrc(part.left(100000)),
             100000},
            {"from the current position", "xyzabc", false, false, 3, kAbcCrc, 6},
            {"part clear, from start", "abc", false, true, 2, kAbcCrc, 3},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.what);
        QBuffer stream(&c.data);
        stream.open(QIODevice::ReadOnly);
        stream.seek(c.startPos);
        EXPECT_EQ(StreamCRC32(stream, c.part, c.fromStart), c.crc);
        // The stream must stop just past the last byte covered, not at the end, e.g. at 3 for the
        // part form of "abcd".
        EXPECT_EQ(stream.pos(), c.endPos);
    }
}

TEST_F(PackerTest, RoundTripsByteForByteWithAVersion1Header)
{
    // Two rounds of every byte value, 512 bytes in all.
    QByteArray allBytes;
    for (int i = 0; i < 256; ++i) {
        allBytes += char(i);
    }
    const struct
    {
        const char *what;
        QByteArray data;
    } cases[] = {
            {"empty", QByteArray()},
            {"one byte", QByteArray("x")},
            {"four bytes", QByteArray("abcd")},
            {"blanks like the ring's start", QByteArray(5000, ' ')},
            {"every byte value", allBytes + allBytes},
            {"text", projectText(20000)},
            {"binary", randomBytes(70000, 3)},
            // Long matches drive the root count past 0x8000 many times (tree rebuilds).
            {"zeros", QByteArray(300000, '\0')},
            {"1 MB project text", projectText(1 << 20)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray block = packBytes(c.data);
        // Header and terminator take 33 bytes; at least one byte must follow even for empty data.
        ASSERT_GE(block.size(), 34);
        EXPECT_EQ(block.left(7), QByteArray("vovare\x01", 7));
        // Version-1 layout: total size at 8, unpacked size at 12, bytes 16 to 27 zero when no name
        // or values are given, whole-data checksum at 28, the empty name's terminator at 32.
        EXPECT_EQ(le32(block, 8), quint32(block.size()));
        EXPECT_EQ(le32(block, 12), quint32(c.data.size()));
        EXPECT_EQ(block.mid(16, 12), QByteArray(12, '\0'));
        EXPECT_EQ(le32(block, 28), referenceCrc(c.data));
        EXPECT_EQ(block[32], '\0');

        // Pre-filled so the test shows that unpack replaces out rather than appending to it.
        QByteArray out("stale");
        EXPECT_TRUE(unpack(block, out));
        EXPECT_TRUE(sameBytes(out, c.data));
        if (c.data.size() == 1 << 20) {
            // Repetitive text packs well: a bound that a coder missing its matches fails, and
            // the size the longest-nearest match search reaches.
            EXPECT_LT(block.size(), c.data.size() / 5);
            EXPECT_LE(block.size(), 107351);
        }
    }
    // No round trip may show a message to the user.
    EXPECT_TRUE(ui.requests.isEmpty());
}

TEST_F(PackerTest, PackReadsTheWholeSourceAndClearsOrAppendsToDest)
{
    QByteArray first = projectText(3000);
    QByteArray second = "zweiter Block";
    QBuffer source(&first);
    source.open(QIODevice::ReadOnly);
    source.seek(1000); // packing starts at 0 whatever the position

    QBuffer dest;
    dest.open(QIODevice::ReadWrite);
    // The first pack, called with false, must clear this text: afterwards dest starts with the
    // magic and ends at the new block.
    dest.write("old content that is cleared");
    ASSERT_TRUE(LZHPack(source, dest, false));
    const qint64 firstEnd = dest.pos();
    EXPECT_EQ(firstEnd, dest.size());
    EXPECT_EQ(dest.data().left(6), "vovare");

    QBuffer source2(&second);
    source2.open(QIODevice::ReadOnly);
    // true appends after the first block; the name and both 32-bit values go into this block's
    // header.
    ASSERT_TRUE(LZHPackEx(source2, dest, true, "Name\xE4", 0x11223344, -2));
    EXPECT_EQ(dest.pos(), dest.size());

    // Blocks one after another read in turn; each leaves the source behind itself.
    QBuffer blocks(&dest.buffer());
    blocks.open(QIODevice::ReadOnly);
    QBuffer out;
    out.open(QIODevice::ReadWrite);
    // Called with true, each call starts where the previous block ended; the second result is
    // compared with second alone, so out must be replaced rather than added to.
    EXPECT_TRUE(LZHUnpack(blocks, out, true));
    EXPECT_TRUE(sameBytes(out.data(), first));
    EXPECT_EQ(blocks.pos(), firstEnd);
    EXPECT_TRUE(LZHUnpack(blocks, out, true));
    EXPECT_TRUE(sameBytes(out.data(), second));
    EXPECT_EQ(blocks.pos(), blocks.size());

    // The second block's header carries its own total size, the name and the two values.
    blocks.seek(firstEnd);
    tmyHeadintern head;
    // Leaves the stream past the name terminator: 32 header bytes, 5 name bytes and 1 terminator,
    // 38 past the block start.
    ASSERT_TRUE(ReadPackHeader(blocks, head));
    EXPECT_EQ(head.magic, "vovare");
    EXPECT_EQ(head.version, 1);
    EXPECT_EQ(head.totalSize, blocks.size() - firstEnd);
    EXPECT_EQ(head.unpackedSize, second.size());
    EXPECT_EQ(head.nameLength, 5);
    EXPECT_EQ(head.name, "Name\xE4");
    EXPECT_EQ(head.crc, referenceCrc(second));
    EXPECT_EQ(blocks.pos(), firstEnd + 32 + 5 + 1);
    // Both values sit raw at offsets 16 and 20 of the block, -2 as its 32-bit two's-complement
    // pattern.
    EXPECT_EQ(dest.data().mid(int(firstEnd) + 16, 8),
              le32Bytes(0x11223344) + le32Bytes(quint32(-2)));

    // Without FromCurrentPos the block at position 0 is read.
    EXPECT_TRUE(LZHUnpack(blocks, out, false));
    EXPECT_TRUE(sameBytes(out.data(), first));
}

TEST_F(PackerTest, ReadsVersion0AndOldBlocks)
{
    const QByteArray text = projectText(150000); // the part form stops at 100,000 bytes
    // Every case reuses the same version-1 code behind hand-made headers, so only the header
    // handling differs.
    const QByteArray code = codeOf(packBytes(text));
    const qint32 size = qint32(text.size());
    // The whole-data checksum fails because a version-0 check covers only the part form, and a
    // stored 0 is not checked; every case must still decode the full text.
    const struct
    {
        const char *what;
        QByteArray block;
        bool ok;
    } cases[] = {
            {"version 0", version0Block(code, size, partCrc(text), QByteArray()), true},
            {"version 0 with a name", version0Block(code, size, partCrc(text), "A05"), true},
            {"version 0 checked with the whole-data checksum",
             version0Block(code, size, referenceCrc(text), {}),
             false},
            {"version 0 without checksum", version0Block(code, size, 0, QByteArray()), true},
            {"old form", oldFormBlock(code, size), true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray out;
        EXPECT_EQ(unpack(c.block, out), c.ok);
        EXPECT_TRUE(sameBytes(out, text));
    }

    QByteArray named = version0Block(code, size, partCrc(text), "A05");
    QBuffer stream(&named);
    stream.open(QIODevice::ReadOnly);
    tmyHeadintern head;
    ASSERT_TRUE(ReadPackHeader(stream, head));
    EXPECT_EQ(head.version, 0);
    EXPECT_EQ(head.unpackedSize, size);
    EXPECT_EQ(head.totalSize, named.size());
    EXPECT_DOUBLE_EQ(head.value, -7.0);
    EXPECT_EQ(head.name, "A05");
    // 28 header bytes, 3 name bytes, 1 terminator.
    EXPECT_EQ(stream.pos(), 28 + 3 + 1);
    EXPECT_TRUE(ui.requests.isEmpty());
}

// The part form leaves out the last byte up to 100,001 bytes and stops at 100,000; the data
// reach dest in several chunks.
TEST_F(PackerTest, Version0ChecksumCoversItsPartAtEverySize)
{
    const QByteArray text = projectText(170002);
    // Each size needs partCrc to pass and referenceCrc to fail; the two differ even at 170,002,
    // because the part form covers only 100,000 bytes.
    for (const qsizetype size : {10, 70000, 99999, 100000, 100001, 100002, 170002}) {
        SCOPED_TRACE(size);
        const QByteArray data = text.left(size);
        const QByteArray code = codeOf(packBytes(data));
        QByteArray out;
        EXPECT_TRUE(unpack(version0Block(code, qint32(size), partCrc(data), {}), out));
        EXPECT_TRUE(sameBytes(out, data));
        EXPECT_FALSE(unpack(version0Block(code, qint32(size), referenceCrc(data), {}), out));
    }
}

namespace {

// A device that takes its first room bytes and refuses the rest, like a full disk.
class FullDevice : public QIODevice
{
public:
    explicit FullDevice(qint64 room)
        : m_room(room)
    { }
    // Every accepted byte, to compare with the expected prefix.
    QByteArray taken;

protected:
    // Write-only; any read fails.
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 len) override
    {
        // Takes what still fits: with room 100,000 and 99,990 taken, a 50-byte write takes 10, and
        // the next one gets -1.
        const qint64 n = std::min(len, m_room - taken.size());
        if (n <= 0) {
            return -1;
        }
        taken.append(data, n);
        return n;
    }

private:
    qint64 m_room;
};

} // namespace

TEST_F(PackerTest, DestThatRefusesBytesGivesFalse)
{
    const QByteArray text = projectText(300000);
    QByteArray block = packBytes(text);
    QBuffer source(&block);
    source.open(QIODevice::ReadOnly);
    FullDevice dest(100000);
    dest.open(QIODevice::WriteOnly);
    // The refused write must turn into false, while the 100,000 bytes already taken match the
    // text's start.
    EXPECT_FALSE(LZHUnpack(source, dest, false));
    EXPECT_TRUE(sameBytes(dest.taken, text.left(100000)));
    EXPECT_TRUE(ui.requests.isEmpty());
}

TEST_F(PackerTest, ChecksumOrSizeMismatchGivesFalseButKeepsTheDecodedBytes)
{
    const QByteArray text = projectText(40000);
    const QByteArray block = packBytes(text);

    QByteArray wrongCrc = block;
    // Flips one bit of the stored checksum, leaving the code intact, so decoding succeeds but the
    // check fails.
    wrongCrc[28] = char(wrongCrc[28] ^ 1);
    QByteArray out;
    EXPECT_FALSE(unpack(wrongCrc, out));
    EXPECT_TRUE(sameBytes(out, text));

    QByteArray changed = block;
    // Flips a bit mid-code: at least as many bytes as the original are still expected, the first
    // 1000 intact, the whole different.
    changed[block.size() / 2] = char(changed[block.size() / 2] ^ 0x10);
    EXPECT_FALSE(unpack(changed, out));
    EXPECT_GE(out.size(), text.size());
    EXPECT_TRUE(sameBytes(out.left(1000), text.left(1000)));
    EXPECT_FALSE(sameBytes(out, text));

    // A stored checksum of 0 is not checked.
    changed.replace(28, 4, QByteArray(4, '\0'));
    EXPECT_TRUE(unpack(changed, out));
    EXPECT_FALSE(sameBytes(out, text));

    // Cut off: the decoded beginning is kept.
    EXPECT_FALSE(unpack(block.left(block.size() / 2), out));
    EXPECT_TRUE(sameBytes(out.left(1000), text.left(1000)));
    EXPECT_TRUE(ui.requests.isEmpty());
}

TEST_F(PackerTest, BrokenOrForeignHeadersGiveFalseWithTheirMessages)
{
    const QByteArray block = packBytes("Inhalt");
    // A copy of the valid block with bytes overwritten at offset; its size stays the same.
    auto patched = [&](int offset, const QByteArray &bytes) {
        QByteArray b = block;
        b.replace(offset, bytes.size(), bytes);
        return b;
    };
    const QString unpackHead = QStringLiteral("error unpack.head");
    // messages are the exact ui texts in order; logged says whether a debug line containing
    // "Binarydata.head.unbekannt" is expected, which holds here only for plain text and version 2.
    const struct
    {
        const char *what;
        QByteArray source;
        QStringList messages;
        bool logged;
    } cases[] = {
            {"fewer than 5 bytes", "vova", {}, false},
            {"plain text", "[Allgemein]\r\nDatei=x\r\n", {unpackHead}, true},
            {"short header",
             block.left(31),
             {QStringLiteral("Binarydata.head nicht möglich"), unpackHead},
             false},
            {"short old header",
             QByteArray("\xFE\x05\0\0\0", 5),
             {QStringLiteral("Binarydata.head nicht möglich"), unpackHead},
             false},
            {"no terminator",
             patched(32, "x"),
             {QStringLiteral("Binarydata.head.lesefehler"), unpackHead},
             false},
            {"name runs past the end",
             patched(26, "\xFF\xFF"),
             {QStringLiteral("Binarydata.head.lesefehler"), unpackHead},
             false},
            {"unknown version", patched(6, "\x02"), {unpackHead}, true},
            {"size above 256 MiB", patched(12, le32Bytes(0x10000001)), {unpackHead}, false},
            {"negative size", patched(12, le32Bytes(0xFFFFFFFF)), {unpackHead}, false},
            {"old form claiming 2 GiB",
             QByteArray("\xFE\xFF\xFF\xFF\x7F....xyz"),
             {unpackHead},
             false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ui.requests.clear();
        debug.lines.clear();
        QByteArray out;
        EXPECT_FALSE(unpack(c.source, out));
        // A header failure must write nothing to dest.
        EXPECT_TRUE(out.isEmpty());
        EXPECT_EQ(ui.texts(), c.messages);
        EXPECT_EQ(!debug.lines.filter(QStringLiteral("Binarydata.head.unbekannt")).isEmpty(),
                  c.logged);
    }
}

TEST_F(PackerTest, DestThatCannotBeWrittenIsRefused)
{
    QByteArray data = "abc";
    QBuffer source(&data);
    source.open(QIODevice::ReadOnly);
    // Never opened, so the packer must refuse it with exactly the one message below.
    QBuffer closed;
    EXPECT_FALSE(LZHPack(source, closed, false));
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("LZH.nach = nil")});
}

// Mutated blocks of every form: the unpacker answers without crashing, reads no further than
// the source, and its output stays near what the code can hold.
TEST_F(PackerTest, MutatedBlocksNeverCrashOrRunAway)
{
    const QByteArray text = projectText(6000);
    const QByteArray v1 = packBytes(text);
    const QByteArray bases[] = {
            v1,
            packBytes(randomBytes(3000, 4)),
            packBytes(QByteArray()),
            version0Block(codeOf(v1), qint32(text.size()), partCrc(text), "B8"),
            oldFormBlock(codeOf(v1), qint32(text.size())),
    };
    // The fixed seed makes all 3000 rounds repeat exactly.
    QRandomGenerator rng(20240305);
    int failures = 0;
    for (int round = 0; round < 3000; ++round) {
        // Takes the five bases in turn.
        QByteArray block = bases[round % 5];
        const int edits = 1 + int(rng.bounded(4));
        for (int e = 0; e < edits && !block.isEmpty(); ++e) {
            // The first edit lands in the first 40 bytes, mostly header; later edits land anywhere
            // in the block.
            const int at = int(rng.bounded(std::min<int>(int(block.size()), e == 0 ? 40 : 1 << 30)));
            switch (rng.bounded(4)) {
            case 0:
                block[at] = char(rng.bounded(256));
                break;
            case 1:
                block.truncate(at);
                break;
            case 2:
                block.insert(at, char(rng.bounded(256)));
                break;
            default:
                block[at] = char(block[at] ^ (1 << rng.bounded(8)));
                break;
            }
        }
        QBuffer source(&block);
        source.open(QIODevice::ReadOnly);
        QBuffer dest;
        dest.open(QIODevice::ReadWrite);
        // true reads from the current position, here 0.
        if (!LZHUnpack(source, dest, true)) {
            ++failures;
        }
        ASSERT_LE(source.pos(), block.size()) << round;
        // Output limit: e.g. a 1,000-byte block may give at most (1000 + 4097) * 8 * 60 =
        // 2,446,560 bytes.
        ASSERT_LE(dest.size(), (block.size() + 4097) * 8 * 60) << round;
    }
    // More than a third of the rounds must fail, so edits must reach the checks rather than bytes
    // that are ignored.
    EXPECT_GT(failures, 1000);
}

namespace {

// CRC-16 of the LHA archive format (reflected polynomial 0xA001, register from 0).
quint16 lhaCrc16(const QByteArray &data)
{
    quint16 crc = 0;
    for (char c : data) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k) {
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0xA001) : quint16(crc >> 1);
        }
    }
    return crc;
}

// A level-0 LHA archive holding one "-lh1-" member: our code stream as it stands.
QByteArray lhaArchive(const QByteArray &name, const QByteArray &code, const QByteArray &original)
{
    // Level-0 header after its two leading bytes: method, packed and original sizes, time stamp,
    // attribute 0x20, level, name length, name, then the CRC-16 of the original data.
    QByteArray h = "-lh1-";
    h += le32Bytes(quint32(code.size()));
    h += le32Bytes(quint32(original.size()));
    h += le32Bytes(0x58A16000); // a DOS date and time
    h += char(0x20);
    h += char(0); // level 0
    h += char(name.size());
    h += name;
    h += le16Bytes(lhaCrc16(original));
    // The header checksum is the byte sum of h modulo 256; it goes in the second byte, after h's
    // length.
    quint8 sum = 0;
    for (char c : h) {
        sum = quint8(sum + quint8(c));
    }
    // The final zero byte ends the archive.
    return QByteArray(1, char(h.size())) + char(sum) + h + code + char(0);
}

} // namespace

// The code stream is the published LZHUF one: an independent LHA decoder extracts it.
TEST(PackerOracle, LhasaExtractsOurCodeAsLh1)
{
    const QString lhasa = QStandardPaths::findExecutable(QStringLiteral("lhasa"));
    if (lhasa.isEmpty()) {
        // Skipped, not failed, when lhasa is not on the PATH.
        GTEST_SKIP() << "lhasa is not installed";
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct
    {
        const char *file;
        QByteArray data;
    } cases[] = {
            {"text.txt", projectText(400000)},
            {"binary.bin", randomBytes(50000, 5)},
            {"zeros.bin", QByteArray(200000, '\0')},
            {"x.txt", QByteArray("x")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        // Every case reuses one archive path; Truncate discards the previous case's archive.
        const QString archive = dir.filePath(QStringLiteral("probe.lzh"));
        QFile f(archive);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(lhaArchive(c.file, codeOf(packBytes(c.data)), c.data));
        f.close();

        QProcess p;
        // The member is extracted into the temporary folder and then looked up there by its file
        // name.
        p.setWorkingDirectory(dir.path());
        p.start(lhasa, {QStringLiteral("xfq"), archive});
        ASSERT_TRUE(p.waitForFinished(test::kWarteMs));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        QFile extracted(dir.filePath(QString::fromLatin1(c.file)));
        ASSERT_TRUE(extracted.open(QIODevice::ReadOnly));
        EXPECT_TRUE(sameBytes(extracted.readAll(), c.data));
    }
}
