#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

namespace frigano {

// A block of bytes that travels inside the program: the data files of the build, compiled in
// as Qt resources (data/CMakeLists.txt) and found by block name. A block is kept packed
// (Compressed: a packed data block of base/packer.h) or as it is; readers always get the
// unpacked content, as a stream, lines, text or file. Texts are Windows-1252 bytes.
class TBinaryData
{
public:
    // An empty plain block; unpacked size unknown.
    TBinaryData();
    // The block compiled in under name (see Load); empty when the program holds none.
    explicit TBinaryData(const QString &name);
    ~TBinaryData();
    TBinaryData(const TBinaryData &) = delete;
    TBinaryData &operator=(const TBinaryData &) = delete;

    // Takes over the block compiled in under name, as it is stored: its bytes, whether they
    // are packed, and its extension. False, and the block emptied, when there is none.
    bool Load(const QString &name);
    // Takes over stored bytes as they stand (packed ones are not checked or repacked).
    void Assign(const QByteArray &stored, bool compressed, const QString &extension);
    // The name given to Load; empty for a block made otherwise.
    QString Name() const { return m_name; }

    bool Compressed() const { return m_compressed; }
    // Packs (true) or unpacks (false) the stored data in place; nothing when value equals
    // the flag.
    void setCompressed(bool value);

    // The content's file extension without dot ("txt", "TXT", "bmp"); informative.
    QString Extension() const { return m_extension; }
    void setExtension(const QString &extension) { m_extension = extension; }

    // Bytes of the stored data (the packed block when Compressed).
    qint32 DataSize() const;
    // Bytes of the content: DataSize when plain; else the unpacked size from the packed
    // block's header, -1 when the stored data has no header.
    qint32 DataSizeUnKomprimiert();
    // Packed size in percent of the unpacked size, rounded half to even, with "%" ("9%");
    // "100%" when plain, when DataSize is 8 or less or the unpacked size is not above 0.
    QString ratio();

    // The content, positioned at 0, owned by the block. Packed: an unpacked copy, refilled on
    // every call (the same object each time, valid until the next call), also when the
    // unpacker reports a checksum mismatch. Plain: the stored data itself.
    QBuffer &DataStream();

    // The content as lines, split at CR LF, LF or CR (a final line break adds no empty line);
    // the block's own list, refilled on every call.
    const QStringList &Lines();
    // Replaces the content by the lines, each followed by CR LF; sets Extension "txt" and
    // keeps the block packed when it was.
    void setLines(const QStringList &lines);

    // A preview: empty when DataSize is above 9,999; else the lines, each followed by CR LF,
    // cut to 2,000 characters.
    QString Text();
    // s := the lines, each followed by CR LF, no limit.
    void AllText(QString &s);

    // Writes the content (unpacked) to fileName, replacing the file atomically. False when an
    // existing file is read-only (no owner write permission; it stays as it was) or the file
    // cannot be written.
    bool SaveToFile(const QString &fileName);

private:
    void clearStored();

    QString m_name;
    QByteArray m_bytes;
    QBuffer m_data;
    std::unique_ptr<QBuffer> m_unpacked;
    QStringList m_lines;
    QString m_extension;
    bool m_compressed = false;
    qint64 m_unpackedSize = -1;
};

} // namespace frigano
