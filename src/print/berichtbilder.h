#pragma once

#include "druckbefehle.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

namespace frigano {

// One registered report picture. Its own size in pixels counts as 0.1 mm per pixel.
struct tgrafikeintrag
{
    // Lower case.
    QString Name;
    // As written: "QRDATA", "JPG", "BMP" or any other.
    QString Art;
    // Null when the data were rejected or could not be read.
    QImage Bild;
    // Index of the document line that registered it.
    int Zeile = -1;
};

// Largest picture a report accepts (pixels of the decoded or enlarged picture); larger data
// are rejected like unreadable ones.
inline constexpr qint64 kMaxBildPixel = 40'000'000;

// The picture of a "QRDATA" registration: Daten holds "w=", "h=" and "data=" pairs
// separated by "," in any order; data has w × h characters, "1" a black module, any other
// character white, row by row from the top. The matrix comes back enlarged five times (each
// module 5 × 5 pixels). A null image with Fehler = the message and its detail when a key is
// unknown (meldungQrKennung() + the unread rest), the data's length is not w × h or is
// empty (meldungQrDaten()), or the picture would be larger than kMaxBildPixel.
QImage qrBild(const QString &Daten, QString &Fehler);

// JPEG bytes decoded through libjpeg (RGB; grey and CMYK pictures converted); a null image
// when the bytes are no JPEG the decoder can read or the picture is too large.
QImage jpegBild(const QByteArray &Bytes);

// BMP bytes through Qt's BMP reader; a null image when unreadable or too large.
QImage bmpBild(const QByteArray &Bytes);

// The pictures registered while a report renders. Names are compared in lower case.
class GrafikListe
{
public:
    // Registers "°GX" name "|" kind "|" data read at document line Zeile. A name already
    // registered leaves the list as it is (false). Otherwise the entry is appended and loaded:
    // "QRDATA" through qrBild, "JPG" and "BMP" from the escaped bytes of the data ("\0",
    // "\\", "\n", "\r"), any other kind gives an empty picture. Fehler gets the message of
    // rejected "QRDATA" data (empty otherwise).
    bool registrieren(const GrafikRegistrierung &Registrierung, int Zeile, QString &Fehler);
    // The entry of Name (compared in lower case), searched from the end; nullptr when none.
    const tgrafikeintrag *finden(const QString &Name) const;
    int Anzahl() const { return int(m_eintraege.size()); }
    void leeren() { m_eintraege.clear(); }

private:
    QList<tgrafikeintrag> m_eintraege;
};

// The page that a picture is placed on, 0.1 mm.
struct BildSeite
{
    int Breite = 0;
    int Hoehe = 0;
    int Links = 0;
    int Rechts = 0;
    // Indent of "°L".
    int Einzug = 0;
    // Current flow position.
    int Y = 0;
    int UntenReserve = 0;
    // A "°U" note is set (the usable page is 4 mm shorter).
    bool Notiz = false;
};

// Where a picture goes. Rechteck is the area it is drawn into (its own size when no width
// was given); Hoehe the height the flow moves on by unless YWeiter is false ("O" given).
struct BildPlatz
{
    QRect Rechteck;
    int Hoehe = 0;
    bool YWeiter = true;
};

// Places a picture of size Bild (pixels = 0.1 mm) with the options of its call: "B" width n
// mm or n % of the usable width (above 100 % the page width), "L" x n mm from the left edge
// (negative: the right edge |x| from the page's right edge), "O" y n mm from the top
// (negative with a width: the bottom edge |y| above the page bottom; the flow does not move
// on), "Z" centred between the margins. Without "L" the picture starts at the left margin +
// indent, without "O" at the flow position. With a width the height follows the aspect
// ratio, and a picture in the flow that would reach into the bottom reserve is shrunk to end
// 4 mm above it (its width in proportion). Where a negative "L", a "Z" or a negative "O"
// needs the width or height and no "B" was given, the picture's own size counts. Lengths
// are clamped to ±kDruckWertGrenze.
BildPlatz GrafikPlatzieren(const QSize &Bild,
                           const QList<GrafikOption> &Optionen,
                           const BildSeite &Seite);

} // namespace frigano
