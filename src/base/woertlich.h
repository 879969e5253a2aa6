#pragma once

#include <QChar>
#include <QString>

namespace frigano {

// Stand-ins of the print command language for a degree sign and a vertical bar that belong to
// a text the user typed: a report line holds them where the user's text had "°" or "|", so
// the renderer reads them as neither a command nor a cell break, and the drawing surface shows
// them as the typed characters. Both are code points that Windows-1252 leaves unassigned
// (bytes 0x81 and 0x8D), so they pass the 8-bit report lines unchanged.
inline constexpr QChar kWoertlichGrad{0x0081};
inline constexpr QChar kWoertlichStrich{0x008D};

// Text with the stand-ins replaced by the characters they stand for.
QString woertlichAnzeigen(const QString &text);

} // namespace frigano
