#pragma once

#include <QStringList>

namespace frigano {

class tProjekt;
class tRaum;
struct KuehlKontext;

// The cooling-load calculation of one room is tRaum::kuehllast (raum.h, defined in
// kuehllast.cpp). The routines below are its parts.

// Inputs that make a cooling-load calculation impossible, one text per fault: project month
// outside 1..12, climate zone outside 1..5, room Bauart outside 0..9, a surface kind outside
// 0..8, a wall or roof colour or construction class outside its table and, for the short
// method (edv false), an operating span SiBereich outside 0..3. Empty when the room can be
// computed. Reads only the entered fields, so it runs before tRaum::acalc.
QStringList KuehllastFehler(const tRaum &Raum, const tProjekt &Projekt, bool edv);

// Inputs that are computed but probably wrong, one text per finding: no surface with an
// area, no room volume or floor area, a project hour outside 0..24, negative net areas (a
// deduction larger than its surface), negative counts, entry hours outside 1..24 (other
// than the codes -1 and -2), U-value titles and window types missing from the catalogues.
// "Keine Wände angegeben" only for the short method (edv false): the computer method writes
// that line itself. Reads the areas and U-values tRaum::acalc resolved, so it runs after it.
QStringList KuehllastHinweise(const tRaum &Raum, const tProjekt &Projekt, bool edv);

// The short method ("Kurzverfahren") of VDI 2078: pass 1 computes hours 1..24 and writes the
// day table with the day maxima, pass 2 details one hour (Projekt.Uhrzeit, else the hour of
// the maximum; an hour outside 1..24 becomes 17). K must be prepared as tRaum::kuehllast
// does: K.edv false, K.Solltemp = Raum.Solltemp, K.KurzZeitSpanne built, K.PersonenAnwesend
// cleared, K.Drucken off; Raumtyp and acalc run on the room; Raum.SiBereich in 0..3.
// Writes Ergebnisse rows 0..13 of every hour (W, row 0 in K, row 1 in °C, row 4 in g/h; the
// rows of the detailed hour are computed twice with the same values), QNachbarraum (W) and
// the four maxima fields (W rounded half to even, hour 1..24, 0 = none); rows 14..22 stay.
// Leaves K.Drucken on. Zero volume or floor area gives no NaN: the specific loads show "0"
// or are left out.
void Kurzverfahren(KuehlKontext &K, tRaum &Raum);

} // namespace frigano
