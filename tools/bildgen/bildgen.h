#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace frigano::bildgen {

// One line of the manifest: a tbild name and where its picture comes from.
struct Eintrag
{
    enum class Art { Tango, Glyphe, Kachel, Gleich, Ohne };
    QString Name;
    Art Quelle = Art::Ohne;
    // Tango: the icon's path below its size folder without ".png" ("actions/edit-copy");
    // Glyphe: the glyph's name; Kachel: the letters; Gleich: the name it shares with.
    QString Wert;
    // Kachel: the tile's colour as RRGGBB.
    QString Farbe;
};

// Reads the manifest: one line per tbild value in the enumeration's order, "name kind
// [argument [colour]]" with the kinds "tango", "glyph", "tile", "same" and "none"; blank
// lines and lines starting with "#" are skipped. False with Fehler set when a line is
// malformed, a name is missing or out of order, or a "same" / "none" line disagrees with
// the strip positions of the program.
bool LeseManifest(const QString &Text, QList<Eintrag> &Eintraege, QString &Fehler);

// The picture of a tango, glyph or tile entry at Size x Size pixels; a null image with Fehler
// set when a Tango icon is missing or has the wrong size.
QImage ZeichneZelle(const Eintrag &e, const QString &TangoOrdner, int Size, QString &Fehler);
// The source of an entry as the description names it.
QString QuelleText(const Eintrag &e);

// The two strips and their description.
struct Ergebnis
{
    // 512 x 256 and 1024 x 512 pixels, ARGB32: 32 columns x 16 rows of 16 and 32 pixels.
    QImage Streifen16;
    QImage Streifen32;
    // The sort arrows of the list view's header, each with its block name ("PFEILUP",
    // "PFEILDO", "PFEILNIX"): 16 x 12 pixels without alpha, the key colour of pixel (0, 0)
    // around the arrow.
    QList<std::pair<QString, QImage>> Pfeile;
    // The text of data/images/README.md.
    QString Liesmich;
};

// The file of a sort arrow in data/images: its block name in lower case + ".png".
QString PfeilDatei(const QString &Block);

// Picture as a PNG file of 8-bit RGBA (not premultiplied) whose rows are all stored without
// filter: the strips decode at start in half the time of a filtered file, and here even
// smaller.
QByteArray PngOhneFilter(const QImage &Picture);

// Picture (drawn premultiplied) as ARGB32 with straight alpha: each colour channel c of a
// pixel of alpha a becomes c x 255 / a rounded half up. Qt's own conversion picks its routine
// by the processor, and the routines round halves differently; the strips must come out the
// same on every machine.
QImage GeradesAlpha(const QImage &Picture);

// Draws every picture into its cell (the value's strip position): Tango icons read from
// TangoOrdner + "/16x16/" (or "/32x32/") + path + ".png", glyphs and lettered tiles drawn at
// both sizes. False with Fehler set when an icon is missing or has the wrong size, a glyph
// is unknown, or two values with pictures of their own would look alike.
bool Erzeuge(const QList<Eintrag> &Eintraege,
             const QString &TangoOrdner,
             Ergebnis &Ausgabe,
             QString &Fehler);

} // namespace frigano::bildgen
