/*
 * Holds one data block as bytes in a QBuffer, stored either packed or plain. Load finds
 * compiled-in blocks by name, trying the packed folder before the plain one. Reads go through
 * DataStream, which hands out the plain bytes directly or an unpacked copy. Text access decodes
 * those bytes with the ANSI codec and splits them into lines, and setLines writes lines back with
 * CRLF endings. The uncompressed size is read from the packed bytes and cached until the content
 * changes. SaveToFile writes the unpacked bytes atomically.
 */
#include "binarydata.h"

#include "codec1252.h"
#include "files.h"
#include "numeric.h"
#include "numformat.h"
#include "log.h"
#include "packer.h"

#include "platform/savefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <exception>

namespace frigano {

namespace {

// Where the build puts the blocks (data/CMakeLists.txt): one folder per storage form, each
// block a file named after the block with its extension.
const QString kPackedFolder = QStringLiteral(":/frigano/blocks/packed");
const QString kPlainFolder = QStringLiteral(":/frigano/blocks/plain");

// The resource files of a block folder by block name, the first in the folder's order for a
// name given twice.
QHash<QString, QString> blockFiles(const QString &folder)
{
    QHash<QString, QString> files;
    const QDir dir(folder);
    const QStringList entries = dir.entryList(QDir::Files);
    for (const QString &entry : entries) {
        // The key is the name before the last dot, so "a.b.txt" is found as "a.b".
        const QString name = QFileInfo(entry).completeBaseName();
        if (!files.contains(name)) {
            files.insert(name, dir.filePath(entry));
        }
    }
    return files;
}

// The resource file of block name in folder, or an empty text. The compiled-in blocks never
// change, so each folder is listed once.
QString findBlock(const QString &folder, const QString &name)
{
    static const QHash<QString, QString> packed = blockFiles(kPackedFolder);
    static const QHash<QString, QString> plain = blockFiles(kPlainFolder);
    // Any folder other than the packed one reads the plain list.
    return (folder == kPackedFolder ? packed : plain).value(name);
}

// Splits at \r, \n or \r\n, keeping empty lines between terminators but adding none after a final
// one: "a\n\nb" gives "a", "" and "b".
QStringList splitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    const QChar *z = text.constData();
    qsizetype i = 0;
    while (i < n) {
        const char16_t c = z[i].unicode();
        if (c == u'\r' || c == u'\n') {
            lines.append(QString(z + start, i - start));
            // A \r directly followed by \n ends a single line, not two.
            if (c == u'\r' && i + 1 < n && z[i + 1] == u'\n') {
                ++i;
            }
            start = i + 1;
        }
        ++i;
    }
    if (start < n) {
        lines.append(text.mid(start));
    }
    return lines;
}

// Every line ends in CRLF, the last one too, so "a" and "b" give "a\r\nb\r\n", which splitLines
// turns back into the same two lines.
QString joinLines(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines) {
        text += line;
        text += QStringLiteral("\r\n");
    }
    return text;
}

void replaceContent(QBuffer &buffer, const QByteArray &bytes)
{
    // Replaces the array the buffer works on (m_bytes for m_data) and rewinds it, leaving the open
    // mode as it was.
    buffer.buffer() = bytes;
    buffer.seek(0);
}

} // namespace

TBinaryData::TBinaryData()
    : m_data(&m_bytes)
{
    // m_data works on m_bytes and is opened once; later content is swapped in by replaceContent
    // without reopening.
    m_data.open(QIODevice::ReadWrite);
}

TBinaryData::TBinaryData(const QString &name)
    : TBinaryData()
{
    Load(name);
}

TBinaryData::~TBinaryData() = default;

bool TBinaryData::Load(const QString &name)
{
    // The name is kept even when the block is not found.
    m_name = name;
    bool compressed = true;
    QString path = findBlock(kPackedFolder, name);
    if (path.isEmpty()) {
        compressed = false;
        path = findBlock(kPlainFolder, name);
    }
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        // A missing or unreadable block leaves empty, unpacked content without extension.
        Assign(QByteArray(), false, QString());
        return false;
    }
    Assign(file.readAll(), compressed, QFileInfo(path).suffix());
    return true;
}

void TBinaryData::Assign(const QByteArray &stored, bool compressed, const QString &extension)
{
    replaceContent(m_data, stored);
    m_compressed = compressed;
    m_extension = extension;
    // The cached uncompressed size belongs to the old bytes and is reset.
    m_unpackedSize = -1;
}

void TBinaryData::clearStored()
{
    replaceContent(m_data, QByteArray());
    m_unpackedSize = -1;
}

void TBinaryData::setCompressed(bool value)
{
    if (value == m_compressed) {
        return;
    }
    QBuffer converted;
    converted.open(QIODevice::ReadWrite);
    // Conversion reads from the start, whatever position earlier reads left.
    m_data.seek(0);
    if (value) {
        LZHPack(m_data, converted, false);
    } else {
        LZHUnpack(m_data, converted, false);
    }
    replaceContent(m_data, converted.data());
    m_unpackedSize = -1;
    m_compressed = value;
}

qint32 TBinaryData::DataSize() const
{
    return qint32(m_bytes.size());
}

qint32 TBinaryData::DataSizeUnKomprimiert()
{
    if (!m_compressed) {
        return DataSize();
    }
    // The size sits in one of two layouts told apart by the first byte; for any other bytes it
    // stays -1 and -1 is returned. The bytes are read little-endian: 10 27 00 00 gives 10000.
    if (m_unpackedSize < 0) {
        auto le32At = [this](int offset) {
            const char *p = m_bytes.constData() + offset;
            return qint32(quint32(quint8(p[0])) | quint32(quint8(p[1])) << 8
                          | quint32(quint8(p[2])) << 16 | quint32(quint8(p[3])) << 24);
        };
        if (m_bytes.size() >= 5 && quint8(m_bytes[0]) == 0xFE) {
            m_unpackedSize = le32At(1);
        } else if (m_bytes.size() >= 16 && m_bytes[0] == 'v') {
            m_unpackedSize = le32At(12);
        }
    }
    return qint32(m_unpackedSize);
}

QString TBinaryData::ratio()
{
    const qint32 unpacked = DataSizeUnKomprimiert();
    // 300 stored bytes against 1200 unpacked give "25%"; plain, tiny or size-unknown content shows
    // "100%".
    if (m_compressed && DataSize() > 8 && unpacked > 0) {
        return myIntToStr(qint64(roundHalfEven(100.0 * DataSize() / unpacked))) + QLatin1Char('%');
    }
    return QStringLiteral("100%");
}

QBuffer &TBinaryData::DataStream()
{
    if (!m_compressed) {
        m_data.seek(0);
        return m_data;
    }
    // The unpacked buffer is kept as a member, so the returned reference stays valid while the
    // object lives.
    if (!m_unpacked) {
        m_unpacked = std::make_unique<QBuffer>();
        m_unpacked->open(QIODevice::ReadWrite);
    }
    LZHUnpack(m_data, *m_unpacked, false);
    m_unpacked->seek(0);
    return *m_unpacked;
}

const QStringList &TBinaryData::Lines()
{
    // Recomputed on every call and kept in m_lines, so the returned reference holds until the next
    // call.
    m_lines = splitLines(fromAnsi(DataStream().data()));
    return m_lines;
}

void TBinaryData::setLines(const QStringList &lines)
{
    clearStored();
    m_lines = lines;
    replaceContent(m_data, toAnsi(joinLines(m_lines)));
    m_extension = QStringLiteral("txt");
    // setCompressed does nothing when the flag already matches, so the flag is cleared first to
    // make it pack the new plain text.
    if (m_compressed) {
        m_compressed = false;
        setCompressed(true);
    }
}

QString TBinaryData::Text()
{
    // Blocks above 9999 stored bytes give no text; others give at most 2000 characters.
    if (DataSize() > 9999) {
        return QString();
    }
    return joinLines(Lines()).left(2000);
}

void TBinaryData::AllText(QString &s)
{
    s = joinLines(Lines());
}

bool TBinaryData::SaveToFile(const QString &fileName)
{
    // A read-only target fails without trying.
    if (IsReadOnlyFileW(fileName)) {
        return false;
    }
    try {
        QString error;
        // Writes the unpacked bytes, not the stored packed form.
        if (!saveFileAtomically(fileName, DataStream().data(), error)) {
            Log(QStringLiteral("TBinaryData.SaveToFile: ") + fileName + QStringLiteral(": ") + error,
                0);
            return false;
        }
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

} // namespace frigano
