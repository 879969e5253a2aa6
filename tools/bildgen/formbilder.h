#pragma once

#include "bildgen.h"

#include <QImage>
#include <QList>
#include <QString>

namespace frigano::bildgen {

// One picture of a form's own image strip: its position in the strip, its source and what
// the form uses it for.
struct FormBild
{
    int Position = 0;
    Eintrag Bild;
    QString Zweck;
};

// Reads the manifest of a form's strip: one line per picture, "position kind [argument
// [colour]] | use" with the kinds "tango", "glyph" and "tile" of LeseManifest; blank lines and
// lines starting with "#" are skipped. Positions rise and lie in 0..kFormStreifenBilder - 1.
// False with Fehler set when a line is malformed.
bool LeseFormManifest(const QString &Text, QList<FormBild> &Bilder, QString &Fehler);

// Images a form strip holds: 32 columns x 3 rows.
inline constexpr int kFormStreifenBilder = 96;

// Draws the 16-pixel strip (512 x 48 pixels, ARGB32; image n in row n div 32, column n mod
// 32, unused cells transparent) and its section of the description, headed Titel and
// naming Datei. False with Fehler set when a picture cannot be drawn or two look alike.
bool ErzeugeFormStreifen(const QList<FormBild> &Bilder,
                         const QString &TangoOrdner,
                         const QString &Titel,
                         const QString &Datei,
                         QImage &Streifen,
                         QString &Liesmich,
                         QString &Fehler);

} // namespace frigano::bildgen
