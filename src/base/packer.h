#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <stdexcept>

class QIODevice;

namespace frigano {

// A packed data block: a header that begins with "vovare", then the LZHUF code of the data.
// Written in version 1 (32-byte header); read in version 1, version 0 (28-byte header) and
// the old form (the byte 0xFE, 4-byte size, 4 ignored bytes). Numbers are little-endian.

// The header as ReadPackHeader hands it on, whatever form was read.
struct tmyHeadintern
{
    // The six letters as read; empty for the old form.
    QByteArray magic;
    // 0 or 1 as read; 0 for the old form.
    quint8 version = 0;
    quint8 reserved = 0;
    // Bytes of the whole block, from its first byte to the end of the code.
    qint32 totalSize = 0;
    // Bytes of the unpacked data.
    qint32 unpackedSize = 0;
    // Version 1: the eight bytes of the two 32-bit values; version 0: its one value.
    double value = 0.0;
    quint16 reserved2 = 0;
    quint16 nameLength = 0;
    // StreamCRC32 of the unpacked data (version 0: its part form); 0 means no check.
    quint32 crc = 0;
    // 8-bit text.
    QByteArray name;
};

// Raised when the coder's tables cannot be obtained.
class ElzhException : public std::runtime_error
{
public:
    explicit ElzhException(const QString &message)
        : std::runtime_error(message.toStdString())
    { }
};

// Largest unpacked size a block may claim (256 MiB); a header claiming more (or a negative
// size) counts as broken, and a larger source is not packed.
constexpr qint64 kMaxUnpackedSize = qint64(256) * 1024 * 1024;

// Packs the whole source (read from position 0, whatever its position) into one version-1
// block with an empty name and values 0, 0. Without append, dest is cleared first: a QBuffer
// or a file is emptied, any other device cannot be emptied and is written at position 0 when
// it has random access, else from where it stands. With append the block is written at
// dest's current position. Dest is left at the end of the block. False (and nothing
// written) when dest is not open for writing (message "LZH.nach = nil"), when source cannot
// be read or holds more than kMaxUnpackedSize bytes.
bool LZHPack(QIODevice &source, QIODevice &dest, bool append);
// LZHPack with a header name (at most 65,535 bytes, else False) and the two header values.
bool LZHPackEx(QIODevice &source,
               QIODevice &dest,
               bool append,
               const QByteArray &name,
               qint32 value1,
               qint32 value2);

// Unpacks one block into dest, which is cleared first (as in LZHPack), written in chunks of
// 64 KiB as decoding goes (its own buffers take under 100 KiB whatever the size)
// and left at its end.
// Reads the block at source position 0, or at its current position when fromCurrentPos is
// set; then source is left at the block's end (the start plus the header's total size, kept
// between the code start and the end of the stream), else after the last code byte read.
// Code that ends early reads as 0 bits; once 4,096 such bytes have been read, decoding stops.
// False without a message when source is not readable, not random access or holds fewer
// than 5 bytes; False with the message "error unpack.head" after the header's own for a
// broken header; False when decoding stopped early, when dest refused bytes (nothing more is
// written to it then), or when the stored checksum is not 0 and the size or checksum of the
// bytes decoded differs from the header's. Dest keeps whatever was decoded.
bool LZHUnpack(QIODevice &source, QIODevice &dest, bool fromCurrentPos);

// Reads a header in any of the three forms from the stream's current position, for the
// "vovare" forms with its name and the terminating 0 byte, and leaves the stream at the first
// byte of the code. False for a header that is short (message box), lacks the 0 after its
// name (message box), is of another kind or version (log line), or claims an unpacked size
// outside 0..kMaxUnpackedSize (no message of its own).
bool ReadPackHeader(QIODevice &stream, tmyHeadintern &head);

// The block checksum: CRC-32 over the reflected polynomial 0xEDB88320 with the register
// starting at 0 and no final inversion ("abc" gives 0xCA6598D0, an empty stream 0).
// part and fromStart: the whole stream from position 0. part alone: the first
// min(size - 1, 100,000) bytes from position 0. part clear: from position 0 (fromStart) or
// the current position to the end. The stream is left where the reading stopped.
quint32 StreamCRC32(QIODevice &stream, bool part, bool fromStart);

// One version-1 block of data.
QByteArray packBytes(const QByteArray &data);
// out := the content of the block at the start of packed; the result as LZHUnpack gives it.
bool unpackBytes(const QByteArray &packed, QByteArray &out);

} // namespace frigano
