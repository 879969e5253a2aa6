#pragma once

#include <QByteArray>
#include <QImage>

namespace frigano {

// An RLE picture may take at most this many bytes (one a pixel, rows padded to 4 bytes) per
// byte of its pixel data, but always kRleMindestBytes: two bytes of a run fill at most 255
// pixels, whereas the codes that skip pixels (end of line, delta, end of picture) let a
// tiny file claim a picture of any size.
inline constexpr qint64 kRleBytesJeDatenbyte = 128;
inline constexpr qint64 kRleMindestBytes = qint64(1) << 20;

// What the headers of a BMP file promise, read before its pixels are decoded. The headers are
// read as the platform's reader reads them: the sizes 40, 64, 108 and 124 in the Windows
// layout, every other size in the old layout of 12 bytes (16-bit width and height, no
// compression), except 52 and 56 (the Windows layout with bit masks), which that reader
// cannot read and which are handed to it with a header of 108 bytes.
struct BmpDatei
{
    enum class Art {
        KeinBmp, // no "BM" at the start: the decoder decides
        Unvollstaendig, // headers, palette or pixel rows not in the file, or a shape no
        // decoder reads: refused
        Roh, // uncompressed or bit-field rows, all in the file
        Rle, // RLE8 or RLE4, decoded here
    };
    Art art = Art::KeinBmp;
    qint64 breite = 0;
    qint64 hoehe = 0; // pixel rows; negative for a top-down file
    // Roh: the bytes for the platform's reader (the file, or the file with a header of 108
    // bytes in place of one of 52 or 56).
    QByteArray lesbar;
};

// Reads the file and info headers of Bytes.
BmpDatei bmpDateiPruefen(const QByteArray &Bytes);

// Decodes an RLE8 or RLE4 BMP into an 8-bit indexed picture. Pixels the data skips (a delta,
// an early end of line or of the picture, data cut short) keep colour index 0, as a device
// independent bitmap leaves them at its background. False for anything else, a palette the
// file does not hold, a file without pixel data and a picture larger than its data may
// describe (kRleBytesJeDatenbyte); no pixel memory is taken then.
bool bmpRleLesen(const QByteArray &Bytes, QImage &Image);

} // namespace frigano
