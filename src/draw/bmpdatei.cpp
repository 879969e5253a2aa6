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
constexpr qint64 kAlterKopf = 12;
constexpr qint64 kVersion4Kopf = 108;

quint32 u16(const QByteArray &b, qint64 at)
{
    return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8;
}

quint32 u32(const QByteArray &b, qint64 at)
{
    return u16(b, at) | u16(b, at + 2) << 16;
}

void setzeU32(QByteArray &b, qint64 at, quint32 v)
{
    for (int i = 0; i < 4; ++i) {
        b[at + i] = char(v >> (8 * i));
    }
}

struct Kopf
{
    qint64 datenAb = 0; // the offset the file header gives
    qint64 kopfGroesse = 0;
    bool mitMasken = false; // 52 or 56 bytes: the Windows layout with bit masks
    qint64 breite = 0;
    qint64 hoehe = 0;
    quint32 ebenen = 1;
    quint32 bits = 0;
    quint32 kompression = kBiRgb;
    qint64 farben = 0; // palette entries
    qint64 farbBytes = 4;
    qint64 masken = 0; // bytes of bit masks after the info header
};

bool istRle(const Kopf &k)
{
    return (k.kompression == kBiRle8 && k.bits == 8) || (k.kompression == kBiRle4 && k.bits == 4);
}

// False when the headers do not lie in the file or describe no picture any reader takes.
bool kopfLesen(const QByteArray &b, Kopf &k)
{
    if (b.size() < kDateiKopf + 4) {
        return false;
    }
    k.datenAb = u32(b, 10);
    k.kopfGroesse = u32(b, 14);
    if (k.kopfGroesse > b.size() - kDateiKopf) {
        return false;
    }
    const qint64 g = k.kopfGroesse;
    k.mitMasken = g == 52 || g == 56;
    if (g == 40 || g == 64 || g == 108 || g == 124 || k.mitMasken) {
        k.breite = qint32(u32(b, 18));
        k.hoehe = qint32(u32(b, 22));
        k.ebenen = u16(b, 26);
        k.bits = u16(b, 28);
        k.kompression = u32(b, 30);
        k.farben = u32(b, 46);
    } else {
        // The old layout, also for every size the reader does not know.
        if (b.size() < kDateiKopf + kAlterKopf) {
            return false;
        }
        k.breite = qint16(u16(b, 18));
        k.hoehe = qint16(u16(b, 20));
        k.ebenen = u16(b, 22);
        k.bits = u16(b, 24);
        k.farbBytes = g == kAlterKopf ? 3 : 4;
    }
    const quint32 bits = k.bits;
    const quint32 c = k.kompression;
    const bool felder = (bits == 16 || bits == 32)
                        && (c == kBiBitfields || (k.mitMasken && c == kBiAlphaBitfields));
    if (!(bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32)
        || k.ebenen != 1 || !(c == kBiRgb || istRle(k) || felder)) {
        return false;
    }
    if (felder && !k.mitMasken && g < kVersion4Kopf) {
        k.masken = 12;
    }
    if (bits <= 8) {
        if (k.farben == 0) {
            k.farben = qint64(1) << bits;
        }
    } else {
        k.farben = 0;
    }
    return k.farben <= 256 && k.breite > 0 && k.hoehe != 0;
}

// Where the pixel data starts: after the headers, the masks and the palette, or at the offset
// of the file header when that lies further on.
qint64 datenBeginn(const Kopf &k)
{
    return std::max(k.datenAb, kDateiKopf + k.kopfGroesse + k.masken + k.farben * k.farbBytes);
}

// The file with a header of 108 bytes in place of one of 52 or 56: the bit masks (alpha only
// from 56 bytes, and none for plain rows) move into the fields of the longer header.
QByteArray mitVersion4Kopf(const QByteArray &b, const Kopf &k)
{
    QByteArray info = b.mid(kDateiKopf, 40);
    setzeU32(info, 0, quint32(kVersion4Kopf));
    QByteArray masken(16, '\0');
    if (k.kompression != kBiRgb) {
        masken = b.mid(kDateiKopf + 40, k.kopfGroesse - 40).leftJustified(16, '\0');
        setzeU32(info, 16, kBiBitfields);
    }
    info += masken + QByteArray(int(kVersion4Kopf) - 56, '\0');
    const qint64 verschub = kVersion4Kopf - k.kopfGroesse;
    QByteArray out = b.left(kDateiKopf) + info + b.mid(kDateiKopf + k.kopfGroesse);
    setzeU32(out, 2, quint32(out.size()));
    setzeU32(out, 10, quint32(datenBeginn(k) + verschub));
    return out;
}

} // namespace

BmpDatei bmpDateiPruefen(const QByteArray &Bytes)
{
    BmpDatei d;
    if (!Bytes.startsWith("BM")) {
        return d;
    }
    d.art = BmpDatei::Art::Unvollstaendig;
    Kopf k;
    if (!kopfLesen(Bytes, k)) {
        return d;
    }
    d.breite = k.breite;
    d.hoehe = k.hoehe;
    if (istRle(k)) {
        d.art = BmpDatei::Art::Rle;
        return d;
    }
    const qint64 zeile = (k.breite * k.bits + 31) / 32 * 4;
    const qint64 zeilen = std::abs(k.hoehe);
    // Compared by division: the product may not fit 64 bits for a forged header.
    const qint64 rest = Bytes.size() - datenBeginn(k);
    if (rest < 0 || zeilen > rest / zeile) {
        return d;
    }
    d.art = BmpDatei::Art::Roh;
    d.lesbar = k.mitMasken ? mitVersion4Kopf(Bytes, k) : Bytes;
    return d;
}

bool bmpRleLesen(const QByteArray &Bytes, QImage &Image)
{
    Kopf k;
    if (!Bytes.startsWith("BM") || !kopfLesen(Bytes, k) || !istRle(k) || k.hoehe < 0
        || k.breite > 0x7FFF'FFFF || k.hoehe > 0x7FFF'FFFF) {
        return false;
    }
    const qint64 palette = kDateiKopf + k.kopfGroesse;
    const qint64 daten = Bytes.size() - datenBeginn(k);
    if (palette + k.farben * k.farbBytes > Bytes.size() || daten < 2) {
        return false;
    }
    // Rows of the 8-bit picture are padded to 4 bytes. Compared by division, as the product
    // may not fit 64 bits.
    const qint64 zeile = (k.breite + 3) / 4 * 4;
    if (k.hoehe > std::max(kRleMindestBytes, kRleBytesJeDatenbyte * daten) / zeile) {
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
