#pragma once

namespace frigano {

class tDiagramm;
class tRaum;

// Fills Grafik with diagram Modus of the room's hourly results (rows of tRaum::Ergebnisse,
// hours 1..24): the short method's 0 "Gesamt", 1 "Innen+Aussen", 2 "Innen" (persons,
// lighting, material, machines, each only when above 0 in some hour), 3 "Aussen" (walls,
// windows, radiation, each only when not 0 in some hour); the computer method's 10
// "Übersicht" and 11 "Aufteilung". Loads in W on the left axis, the outdoor air temperature
// (and for 10 and 11 the set and actual room temperatures) in °C on the second axis.
// Drucken switches the chart to print mode, so the lines go to its report document, and
// closes the block with an empty line; otherwise the chart keeps the data for painting.
// Any other Modus, or no room, writes nothing.
void GrafikWerte(tDiagramm &Grafik, const tRaum *Raum, int Modus, bool Drucken);

} // namespace frigano
