#pragma once

#include <QImage>
#include <QString>

namespace frigano::bildgen {

// The sketch of a steel I-girder in an outer wall, seen from above: the wall's section
// hatched between outside ("AUSSEN") and inside ("INNEN"), the girder's flanges on both faces
// joined by its web, and the dimensions B (flange width), D (wall thickness) and S (web
// thickness). 360 x 220 pixels, RGB32, drawn without antialiasing so it is the same on every
// machine.
QImage ZeichneTraeger();

// The file the sketch is kept in below data/images and its section of the description.
inline const QString kTraegerDatei = QStringLiteral("traeger.bmp");
QString TraegerLiesmich();

} // namespace frigano::bildgen
