/*
 * Tests TBinaryData, which holds a named data block, plain or packed with packBytes' format, and
 * gives it back as raw bytes, lines or a short text preview. Blocks are found by name among data
 * built into the program, through the constructor or Load. They can also be set from bytes passed
 * to Assign together with a packed flag and an extension. Packed content is handed out unpacked
 * through one reused QBuffer. setCompressed and setLines repack in place and keep the unpacked
 * size current. Texts are code page 1252 with CRLF line ends, converted by toAnsi and fromAnsi.
 */
#include "base/binarydata.h"

#include "base/codec1252.h"
#include "base/packer.h"

#include "support/fakes.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace frigano;

namespace {

// Four lines, one of them empty, with characters outside ASCII. kText holds the same content as
// stored, with every line, the last one included, ending in CRLF.
const QStringList kLines{QStringLiteral("Außenluft;°C"),
                         QStringLiteral("1;20,5"),
                         QString(),
                         QStringLiteral("Ende")};
const QByteArray kText = toAnsi(QStringLiteral("Außenluft;°C\r\n1;20,5\r\n\r\nEnde\r\n"));

// Little-endian order: 0x12345678 becomes the bytes 78 56 34 12.
QByteArray le32Bytes(quint32 v)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i) {
        b[i] = char((v >> (8 * i)) & 0xFF);
    }
    return b;
}

// kText in a version-0 block whose checksum field is wrong (the lines must come anyway).
QByteArray version0BlockWithBadCrc()
{
    const QByteArray code = packBytes(kText).mid(33);
    QByteArray b = "vovare";
    b += QByteArray(2, '\0');
    // The bytes written before the single zero byte add up to 6 + 2 + 4 + 4 + 8 + 4 = 28, so this
    // field equals the size of the whole block.
    b += le32Bytes(quint32(28 + 1 + code.size()));
    b += le32Bytes(quint32(kText.size()));
    b += QByteArray(8, '\0');
    b += le32Bytes(0x12345678);
    return b + char(0) + code;
}

QByteArray fileContent(const QString &name)
{
    QFile f(name);
    // A missing or unreadable file gives an empty array, which the probe test turns into a
    // failure.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

using BinaryDataTest = test::FoundationTest;

} // namespace

// Blocks made by the build from data/test/ are found by name, packed or plain.
TEST(BinaryData, CompiledInBlocksAreFoundByName)
{
    const QByteArray probe = fileContent(QStringLiteral(FRIGANO_TEST_DATA_DIR "/probe.txt"));
    ASSERT_FALSE(probe.isEmpty());

    // test_probe is stored packed, so DataSize is the packed size, while DataSizeUnKomprimiert and
    // DataStream give the original file.
    TBinaryData packed(QStringLiteral("test_probe"));
    EXPECT_EQ(packed.Name(), QStringLiteral("test_probe"));
    EXPECT_TRUE(packed.Compressed());
    EXPECT_EQ(packed.Extension(), QStringLiteral("txt"));
    EXPECT_TRUE(packed.DataSize() < probe.size());
    EXPECT_EQ(packed.DataSizeUnKomprimiert(), probe.size());
    EXPECT_EQ(packed.DataStream().data(), probe);
    EXPECT_EQ(packed.Lines().first(),
              QStringLiteral("Probe der Datenblöcke: Außenlufttemperatur in °C, Juli"));
    EXPECT_EQ(packed.Lines().size(), 26);

    TBinaryData plain(QStringLiteral("test_plain"));
    EXPECT_FALSE(plain.Compressed());
    // The extension keeps the case it was stored with.
    EXPECT_EQ(plain.Extension(), QStringLiteral("TXT"));
    EXPECT_EQ(plain.Lines(),
              (QStringList{QStringLiteral("Zone 1;Küste"), QStringLiteral("Zone 2;Binnenland")}));
    // A plain block reports a ratio of 100%.
    EXPECT_EQ(plain.ratio(), QStringLiteral("100%"));

    TBinaryData missing;
    // Load of an unknown name returns false and leaves the block empty.
    EXPECT_FALSE(missing.Load(QStringLiteral("gibt_es_nicht")));
    EXPECT_EQ(missing.DataSize(), 0);
    EXPECT_TRUE(missing.Lines().isEmpty());
}

TEST(BinaryData, PackedBlocksGiveTheirTextEvenWhenTheCheckFails)
{
    const struct
    {
        const char *what;
        QByteArray stored;
    } cases[] = {
            {"version 1", packBytes(kText)},
            {"version 0, wrong checksum", version0BlockWithBadCrc()},
    };
    // Both layouts must give the same lines, size and text. Lines are split at CRLF without an
    // extra empty line after the final break, while AllText and Text return the full text with its
    // line ends.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TBinaryData data;
        data.Assign(c.stored, true, QStringLiteral("txt"));
        EXPECT_EQ(data.Lines(), kLines);
        EXPECT_EQ(data.DataSizeUnKomprimiert(), kText.size());
        QString all;
        data.AllText(all);
        EXPECT_EQ(toAnsi(all), kText);
        EXPECT_EQ(toAnsi(data.Text()), kText);
    }
}

TEST(BinaryData, DataStreamOfAPackedBlockIsOneStreamRefilled)
{
    TBinaryData data;
    data.Assign(packBytes(kText), true, QString());
    // DataStream returns the same QBuffer on every call. Each call rewinds it and refills it from
    // the packed data, so the "xx" written here is gone on the next call.
    QBuffer &first = data.DataStream();
    first.seek(5);
    first.write("xx");
    QBuffer &second = data.DataStream();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second.pos(), 0);
    EXPECT_EQ(second.data(), kText);
}

TEST(BinaryData, CompressedSwitchesPackInPlaceAndBack)
{
    const QByteArray content = kText.repeated(20);
    TBinaryData data;
    data.Assign(content, false, QStringLiteral("txt"));
    EXPECT_EQ(data.ratio(), QStringLiteral("100%"));

    data.setCompressed(true);
    EXPECT_TRUE(data.Compressed());
    const qint32 packedSize = data.DataSize();
    EXPECT_LT(packedSize, content.size());
    EXPECT_EQ(data.DataSizeUnKomprimiert(), content.size());
    const double percent = 100.0 * packedSize / content.size();
    // The ratio is the packed size as a percentage of the unpacked size, rounded to a whole
    // number; for example, 300 packed bytes for 1200 unpacked give "25%".
    EXPECT_EQ(data.ratio(), QString::number(qRound(percent)) + QLatin1Char('%'));
    data.setCompressed(true); // no change: not packed twice
    EXPECT_EQ(data.DataSize(), packedSize);

    data.setCompressed(false);
    // Unpacking restores the original bytes and keeps the unpacked size.
    EXPECT_EQ(data.DataStream().data(), content);
    EXPECT_EQ(data.DataSizeUnKomprimiert(), content.size());
}

TEST(BinaryData, AssigningLinesKeepsAPackedBlockPacked)
{
    TBinaryData data;
    data.Assign(packBytes("alt"), true, QStringLiteral("bmp"));
    // setLines replaces the content with the lines, each ending in CRLF. It repacks them because
    // the block was packed, and it sets the extension to txt.
    data.setLines(kLines);
    EXPECT_TRUE(data.Compressed());
    EXPECT_EQ(data.Extension(), QStringLiteral("txt"));
    EXPECT_EQ(data.DataSizeUnKomprimiert(), kText.size());
    EXPECT_EQ(data.DataStream().data(), kText);
    EXPECT_EQ(data.Lines(), kLines);
}

TEST(BinaryData, TextIsAShortPreview)
{
    TBinaryData data;
    data.setLines(QStringList(500, QStringLiteral("Zeile")));
    // Each "Zeile\r\n" is 7 bytes, 3500 in all, and Text cuts its preview to 2000 characters.
    ASSERT_EQ(data.DataSize(), 500 * 7);
    EXPECT_EQ(data.Text().size(), 2000);
    EXPECT_TRUE(data.Text().startsWith(QStringLiteral("Zeile\r\nZeile\r\n")));

    data.setLines(QStringList(1429, QStringLiteral("Zeile"))); // 10,003 bytes
    // A block this large gives no preview at all until packing brings its stored size down.
    EXPECT_TRUE(data.Text().isEmpty());
    data.setCompressed(true); // the packed size counts
    EXPECT_EQ(data.Text().size(), 2000);
}

TEST_F(BinaryDataTest, SaveToFileWritesTheContentButNotOverAReadOnlyFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (bool compressed : {false, true}) {
        SCOPED_TRACE(compressed ? "packed" : "plain");
        TBinaryData data;
        data.Assign(compressed ? packBytes(kText) : kText, compressed, QStringLiteral("txt"));

        const QString name = dir.filePath(compressed ? QStringLiteral("p.txt")
                                                     : QStringLiteral("u.txt"));
        QFile old(name);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("vorher");
        old.close();
        // SaveToFile overwrites the earlier content and writes the unpacked bytes, even for a
        // packed block.
        EXPECT_TRUE(data.SaveToFile(name));
        EXPECT_EQ(fileContent(name), kText);

        // With the file made read-only, saving new lines fails and the old content stays. Write
        // permission is restored afterwards so the temporary directory can remove the file.
        QFile::setPermissions(name, QFile::ReadOwner | QFile::ReadGroup);
        data.setLines({QStringLiteral("neu")});
        EXPECT_FALSE(data.SaveToFile(name));
        EXPECT_EQ(fileContent(name), kText);
        QFile::setPermissions(name, QFile::ReadOwner | QFile::WriteOwner);
    }
    TBinaryData data;
    // A path into a directory that does not exist fails as well.
    EXPECT_FALSE(data.SaveToFile(dir.filePath(QStringLiteral("fehlt/x.txt"))));
}
