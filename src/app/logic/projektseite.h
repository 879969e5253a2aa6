#pragma once

#include <QString>
#include <QStringList>

class QLocale;

namespace frigano {

class DruckDokument;
class tProjekt;

// The rules of the project page without its widgets: the city lists, the zone taken from a
// pick, the heating city's temperature cell, the l/b label, the month names and the cover
// sheet of the calculation reports.

// A line of the zone list as the pick list shows it: in the part after the last "|" (when
// it does not contain "gen") every "s", "o", "w" and "n", ignoring case and in this order,
// becomes "südlich", "östlich", "westlich" and "nördlich". "Augsburg|3|s 2" ->
// "Augsburg|3|südlich 2"; "Solingen|2|Tallagen 3" stays. A line without "|" stays.
void ZonenzeileAufbereiten(QString &Zeile);

// The zone text a pick in the zone list gives. Stadt and Umgebung are the row's "City" and
// "Umgebung" cells, Spalte the column the user selected (0-based). The "Umgebung" cell
// counts when Spalte is 2 and the cell is not empty, else the "City" cell. A text with a
// blank is cut to what follows its last blank; a text that then is none of "1".."5" takes
// its leading digit when that is 1..5 ("3+2" -> "3", "1a" -> "1"). Empty when nothing is
// left: the zone stays as it is.
QString ZoneAusWahl(const QString &Stadt, const QString &Umgebung, int Spalte);

// The temperature cell of a heating city ("-10 W", "-12"): with a "W" the region is windy
// and the text is cut before its first blank.
struct Heizortwerte
{
    QString Temperatur; // θa as text, °C
    bool Windstark = false;
};
Heizortwerte HeizortAusZelle(const QString &Zelle);

// "l/b = " and length / width with 2 decimals in the system's number format (grouped);
// "l/b = -" when the width is 0. Lengths in m.
QString LBText(double Laenge, double Breite);

// The twelve long month names of Locale, January first; German for a C/POSIX locale.
QStringList MonatsnamenLang(const QLocale &Locale);

// The value a choice box (a zone, month or hour box) gives back: ItemIndex + Versatz when
// an item is chosen, else Geladen (the value the page was loaded with), so that a
// hand-edited value outside the box's items is kept and never turned into Versatz - 1.
int Auswahlwert(int ItemIndex, int Versatz, int Geladen);

// The cover sheet of a calculation report with the given title ("Kühllastberechnung",
// "Wärmebedarfsberechnung"): three empty lines, the centred heading, two empty lines, the
// table "0,20,-20,60" with the project's number, designation (the second line only when it
// is not empty), site, client, planner, editor, dates and remark, an empty line and a page
// break. The project's texts enter as user texts (Benutzertext).
void ProjektDeckblatt(DruckDokument &Druck, const tProjekt &Projekt, const QString &Titel);

} // namespace frigano
