/*
 * Takes the time of a dragged load-list row, decides which lists accept it when dropped, and turns
 * it into time-range entries. ZeitAufnehmen marks a time valid with Typ 0; both acceptance checks
 * rely on Gueltig. ZeitraumVorhanden compares kind, from hour and to hour.
 */
#include "zeitziehen.h"

#include <algorithm>

namespace frigano {

GezogeneZeit ZeitAufnehmen(const ZeitSpanne *Zeile)
{
    GezogeneZeit zeit;
    if (Zeile) {
        zeit.Von = Zeile->Von;
        zeit.Bis = Zeile->Bis;
        zeit.Typ = 0;
    }
    return zeit;
}

bool LastlisteNimmtZeit(LastListe Ziel, bool QuelleIstZiel, int Zeilen, const GezogeneZeit &Zeit)
{
    if (QuelleIstZiel || !Zeit.Gueltig() || Zeilen <= 0) {
        return false;
    }
    // Of the valid times, only a time whose Von is -1 is refused, and only by the person list.
    return !(Ziel == LastListe::Personen && Zeit.Von == -1);
}

bool ZeitraeumeNehmenZeit(const GezogeneZeit &Zeit)
{
    return Zeit.Gueltig();
}

ZeitraumEintrag ZeitraumAus(const GezogeneZeit &Zeit)
{
    ZeitraumEintrag e;
    e.Typ = Zeit.Typ;
    e.uhrvon = Zeit.Von;
    e.uhrbis = Zeit.Bis;
    return e;
}

bool ZeitraumVorhanden(const QList<ZeitraumEintrag> &Eintraege, const ZeitraumEintrag &Eintrag)
{
    return std::any_of(Eintraege.begin(), Eintraege.end(), [&](const ZeitraumEintrag &e) {
        return e.Typ == Eintrag.Typ && e.uhrvon == Eintrag.uhrvon && e.uhrbis == Eintrag.uhrbis;
    });
}

} // namespace frigano
