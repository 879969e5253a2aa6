#pragma once

#include "lastzeilen.h"

#include "model/projektdatei.h"

#include <QList>

namespace frigano {

// The time being dragged between the load lists and the time-range list (the main window's
// ZeitTyp, ZeitVon, ZeitBis). Typ -1: no valid time was taken up.
struct GezogeneZeit
{
    int Typ = -1;
    int Von = 0;
    int Bis = 0;

    bool Gueltig() const { return Typ == 0; }
};

// Takes up the time of a drag source's selected row (ZeitAufnehmen): Zeile is that row's
// time, nullptr when the source has no selected row or is not one of the lists. The result
// is valid (Typ 0) exactly when there is a time.
GezogeneZeit ZeitAufnehmen(const ZeitSpanne *Zeile);

// Whether a load list (Ziel) takes part in a drag of Zeit over it: not when the source is
// the list itself, the time is not valid or the list has no rows, and not a "P" time (Von
// -1) over the person list. The row under the mouse is then selected, and the drop is
// accepted when a row is selected.
bool LastlisteNimmtZeit(LastListe Ziel, bool QuelleIstZiel, int Zeilen, const GezogeneZeit &Zeit);

// Whether the time-range list accepts a drop of Zeit: a valid time of kind 0.
bool ZeitraeumeNehmenZeit(const GezogeneZeit &Zeit);

// The time-range entry of a dropped time.
ZeitraumEintrag ZeitraumAus(const GezogeneZeit &Zeit);
// Whether Eintraege hold an entry of the same kind, from and to hour.
bool ZeitraumVorhanden(const QList<ZeitraumEintrag> &Eintraege, const ZeitraumEintrag &Eintrag);

} // namespace frigano
