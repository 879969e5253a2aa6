#pragma once

#include "druckbefehle.h"

#include <QList>
#include <QString>

namespace frigano {

// The texts of the page frame that the renderer draws on every page: the head lines 1 to 3
// and the foot line of the set in force, with their placeholders filled.

// The standard foot line that a foot line "°" stands for.
QString standardFusszeile();

// The text of "[datum]": Festtext when it fixes the date (see festesDatumGilt), else today
// (the injectable clock) as "dd.mm.yyyy".
QString KopfDatum(const QString &Festtext);

// Head or foot line Zeile with "[seite]", "[seiten]" and "[datum]" replaced without regard to
// case; the page numbers written with the locale's thousand separator.
QString KopfzeileErsetzen(const QString &Zeile, int Seite, int Seiten, const QString &Datum);

// The set of page Seitenindex (0-based over the whole document): the first-page set on the
// first page and whenever the following set's head line 1 is "-", else the following set.
const tkopfzeilen &KopfSatz(const KopfFussSaetze &Saetze, int Seitenindex);

// The foot line of Satz as drawn: "-" stands for the first-page set's foot line (drawn as a
// rule when that is "-" too), "°" for standardFusszeile().
QString Fusszeilentext(const KopfFussSaetze &Saetze, const tkopfzeilen &Satz);

// The parts of a head or foot line: left (before the first "|"), centre (to the second "|")
// and right (the rest).
struct KopfTeile
{
    QString Links;
    QString Mitte;
    QString Rechts;
};
KopfTeile KopfzeileTeilen(const QString &Zeile);

// "[seiten]" of page Index: the number of the last page before the next page numbered 1
// (or before the end). Seitennummern holds each page's number within its section; an index
// outside the list gives 0.
int SeitenImAbschnitt(const QList<int> &Seitennummern, int Index);

} // namespace frigano
