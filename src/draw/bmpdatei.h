#pragma once

#include <QByteArray>
#include <QImage>

namespace frigano {

// What the headers of a BMP file promise, read before its pixels are decoded.
struct BmpDatei
{
    enum class Art {
        KeinBmp, // no BMP header this code knows: the decoder decides
        Unvollstaendig, // uncompressed or bit-field rows that the file does not hold
        Roh, // uncompressed or bit-field rows, all in the file
        Rle, // RLE8 or RLE4, decoded here
    };
    Art art = Art::KeinBmp;
    qint64 breite = 0;
    qint64 hoehe = 0; // pixel rows; negative for a top-down file
};

// Reads the file and info headers of Bytes (Windows and OS/2 headers).
BmpDatei bmpDateiPruefen(const QByteArray &Bytes);

// Decodes an RLE8 or RLE4 BMP into an 8-bit indexed picture. Pixels the data skips (a delta,
// an early end of line or of the picture, data cut short) keep colour index 0, as a device
// independent bitmap leaves them at its background. False for anything else or a palette
// the file does not hold.
bool bmpRleLesen(const QByteArray &Bytes, QImage &Image);

} // namespace frigano
