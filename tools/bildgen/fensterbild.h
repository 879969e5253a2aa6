#pragma once

#include <QImage>
#include <QString>

namespace frigano::bildgen {

// The window drawing of the window-type page (app/logic/fensterbild.h): on white, a vertical
// section (overhang of depth c at height f above the window) and a horizontal section (side
// projection of depth d at distance b from the window), each dimension with its letter and a
// free box for its field at the mark. 419 x 351 pixels, RGB32, drawn without antialiasing.
QImage ZeichneFensterbild();

// The file in data/images and its section of the description.
inline const QString kFensterbildDatei = QStringLiteral("fensterbild.png");
QString FensterbildText();

} // namespace frigano::bildgen
