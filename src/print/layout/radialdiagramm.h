#pragma once

#include "drucklist.h"

namespace frigano {

// The radial chart print object. Kontext.Zeilen: "°V" + size in percent of the usable width
// (page width - left - right margin) [+ "," ...]; the category line "title|name|name..." (a
// final "|" optional), one spoke per name, the first pointing up, the others clockwise; then
// one line per series up to the first empty line: "name|value|value..." (whole numbers). Per
// series a ring, per value a dot whose radius shows it against the largest value (a
// positive value below 15 % drawn as 15 %), and below the chart a legend of each series' sum
// and share and a small value scale. Kontext.Y grows by the chart's size. Without series, or
// without room (size or page width not above 0), nothing is drawn and Y stays.
void RadialDiagramm(TDruckObjektKontext &Kontext);

// Registers RadialDiagramm under the name "V"; called once at program start.
void RadialRegistrieren();

} // namespace frigano
