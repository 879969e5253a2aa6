#pragma once

#include <QStringList>

namespace frigano {

class tProjekt;
class tRaum;
struct KuehlKontext;

// The cooling-load calculation of one room is tRaum::kuehllast (raum.h, defined in
// kuehllast.cpp); it runs the computer method (edvverfahren.h) or the short method
// (kurzverfahren.h). The routines below are its other parts.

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

// Prepares K and the room for the method edv: runs Raumtyp and acalc on Raum with K.Projekt,
// and sets K.edv, K.Solltemp = Raum.Solltemp, the short method's hours K.KurzZeitSpanne from
// Raum.SiBereich and no hour in K.PersonenAnwesend. The switches K.Drucken and
// K.Anlaufphase stay as they are (off in a new context). A surface Typ outside 0..8 throws
// RangeError.
void KuehlKontextVorbereiten(KuehlKontext &K, tRaum &Raum, bool edv);

} // namespace frigano
