#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

class QPainter;

namespace frigano::bildgen {

// Draws the glyph Name into the square (0, 0, Size, Size) of Painter; false when there is
// no glyph of that name.
bool ZeichneGlyphe(QPainter &Painter, const QString &Name, int Size);

// A rounded tile of Farbe with a darker rim and Buchstaben (at most two characters of the
// built-in 5 x 7 pixel font) in white, centred; the font is doubled at 32 pixels.
void ZeichneKachel(QPainter &Painter, const QString &Buchstaben, const QColor &Farbe, int Size);

// Text in the 5 x 7 pixel font at (X, Y), each font pixel Scale x Scale; characters the font
// lacks are skipped.
void PixelText(QPainter &Painter, const QString &Text, int X, int Y, int Scale, const QColor &Farbe);

// True when every character of Text is in the pixel font.
bool SchriftKann(const QString &Text);

QStringList GlyphenNamen();

} // namespace frigano::bildgen
