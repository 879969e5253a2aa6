#include "bmpdatei.h"

#include <QList>

#include <algorithm>
#include <cstdlib>

namespace frigano {

namespace {

constexpr quint32 kBiRgb = 0;
constexpr quint32 kBiRle8 = 1;
constexpr quint32 kBiRle4 = 2;
constexpr quint32 kBiBitfields = 3;
constexpr quint32 kBiAlphaBitfields = 6;
constexpr qint64 kDateiKopf = 14;

quint32 u16(const QByteArray &b, qint64 at)
{
    return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8;
}

quint32 u32(const QByteArray &b, qint64 at)
{
    return u16(b, at) | u16(b, at + 2) << 16;
}

struct Kopf
{
    qint64 datenAb = 0; // the offset the file header gives
    qint64 kopfGroesse = 0;
    qint64 breite = 0;
    qint64 hoehe = 0;
    quint32 bits = 0;
    quint32 kompression = kBiRgb;
    qint64 farben = 0; // palette entries
    qint64 farbBytes = 4;
    qint64 masken = 0; // bytes of bit masks after a 40-byte header
};

bool kopfLesen(const QByteArray &b, Kopf &k)
{
    if (b.size() < kDateiKopf + 16 || b[0] != 'B' || b[1] != 'M') {
        return false;
    }
    k.datenAb = u32(b, 10);
    k.kopfGroesse = u32(b, 14);
    if (k.kopfGroesse == 12) {
        k.breite = u16(b, 18);
        k.hoehe = u16(b, 20);
        k.bits = u16(b, 24);
        k.farbBytes = 3;
    } else if (k.kopfGroesse >= 40 && k.kopfGroesse <= 124 && b.size() >= kDateiKopf + 40) {
        k.breite = qint32(u32(b, 18));
        k.hoehe = qint32(u32(b, 22));
        k.bits = u16(b, 28);
        k.kompression = u32(b, 30);
        k.farben = u32(b, 46);
        if (k.kopfGroesse == 40) {
            k.masken = k.kompression == kBiBitfields        ? 12
                       : k.kompression == kBiAlphaBitfields ? 16
                                                            : 0;
        }
    } else {
        return false;
    }
    if (k.bits <= 8 && k.farben == 0) {
        k.farben = qint64(1) << k.bits;
    }
    if (k.bits > 8) {
        k.farben = 0;
    }
    return k.breite > 0 && k.hoehe != 0;
}

// Where the pixel data starts at the earliest: after the headers and the palette, and not
// before the offset of the file header.
qint64 datenBeginn(const Kopf &k)
{
    return std::max(k.datenAb, kDateiKopf + k.kopfGroesse + k.farben * k.farbBytes + k.masken);
}

} // namespace

BmpDatei bmpDateiPruefen(const QByteArray &Bytes)
{
    BmpDatei d;
    Kopf k;
    if (!kopfLesen(Bytes, k)) {
        return d;
    }
    d.breite = k.breite;
    d.hoehe = k.hoehe;
    if ((k.kompression == kBiRle8 && k.bits == 8) || (k.kompression == kBiRle4 && k.bits == 4)) {
        d.art = BmpDatei::Art::Rle;
        return d;
    }
    if (k.kompression != kBiRgb && k.kompression != kBiBitfields
        && k.kompression != kBiAlphaBitfields) {
        return d;
    }
    const qint64 zeile = (k.breite * k.bits + 31) / 32 * 4;
    const qint64 zeilen = std::abs(k.hoehe);
    // Compared by division: the product may not fit 64 bits for a forged header.
    const qint64 rest = Bytes.size() - datenBeginn(k);
    d.art = rest >= 0 && zeilen <= rest / std::max<qint64>(zeile, 1)
                    ? BmpDatei::Art::Roh
                    : BmpDatei::Art::Unvollstaendig;
    return d;
}

bool bmpRleLesen(const QByteArray &Bytes, QImage &Image)
{
    Kopf k;
    if (!kopfLesen(Bytes, k) || k.hoehe < 0 || k.breite > 0x7FFF'FFFF || k.hoehe > 0x7FFF'FFFF
        || !((k.kompression == kBiRle8 && k.bits == 8)
             || (k.kompression == kBiRle4 && k.bits == 4))) {
        return false;
    }
    const qint64 palette = kDateiKopf + k.kopfGroesse;
    if (k.farben > 256 || palette + k.farben * k.farbBytes > Bytes.size()) {
        return false;
    }
    QList<QRgb> farben(256, qRgb(0, 0, 0));
    for (qint64 i = 0; i < k.farben; ++i) {
        const qint64 at = palette + i * k.farbBytes;
        farben[i] = qRgb(quint8(Bytes[at + 2]), quint8(Bytes[at + 1]), quint8(Bytes[at]));
    }
    const int w = int(k.breite);
    const int h = int(k.hoehe);
    QImage bild(w, h, QImage::Format_Indexed8);
    if (bild.isNull()) {
        return false;
    }
    bild.fill(0);
    bild.setColorTable(farben);

    const bool vier = k.kompression == kBiRle4;
    const qint64 n = Bytes.size();
    qint64 pos = datenBeginn(k);
    qint64 x = 0;
    qint64 y = 0; // rows from the bottom
    const auto setzen = [&](quint8 index) {
        if (x < w && y < h) {
            bild.scanLine(int(h - 1 - y))[x] = index;
        }
        ++x;
    };
    while (pos + 1 < n && y < h) {
        const int anzahl = quint8(Bytes[pos]);
        const quint8 wert = quint8(Bytes[pos + 1]);
        pos += 2;
        if (anzahl > 0) {
            for (int i = 0; i < anzahl; ++i) {
                setzen(vier ? quint8(i % 2 == 0 ? wert >> 4 : wert & 0x0F) : wert);
            }
        } else if (wert == 0) {
            x = 0;
            ++y;
        } else if (wert == 1) {
            break;
        } else if (wert == 2) {
            if (pos + 1 >= n) {
                break;
            }
            x += quint8(Bytes[pos]);
            y += quint8(Bytes[pos + 1]);
            pos += 2;
        } else {
            const qint64 bytes = vier ? (wert + 1) / 2 : wert;
            if (pos + bytes > n) {
                break;
            }
            for (int i = 0; i < wert; ++i) {
                const quint8 b = quint8(Bytes[pos + (vier ? i / 2 : i)]);
                setzen(vier ? quint8(i % 2 == 0 ? b >> 4 : b & 0x0F) : b);
            }
            pos += bytes + bytes % 2;
        }
    }
    Image = bild;
    return true;
}

} // namespace frigano
