#pragma once

#include <QList>
#include <QString>

namespace frigano {

// Glass share gV of a window after VDI 2078 table A12, single precision: Bauart 0 gives
// gVVorgabe; 1 and 2, 3 and 4 interpolate their curves over the opening area A (m²) linearly
// (below the first point its value, beyond the last the last segment extended); 5 and 6 give
// 0.9, 7 gives 0.5, any other value 1.0. Then × 0.95 for bit 0 of Abzug (transom), × 0.95 for
// bit 1 (mullion), × 0.97 for bit 2 (glazing bars).
float GlasanteilBerechnen(int Bauart, int Abzug, float gVVorgabe, float A);

// The row the glass list (Glasarten) settles on when Zeile is selected: a heading passes on
// to the row below it (again and again); -1 for a row outside the list.
int GlasZeile(int Zeile);
// The factor of a list entry as a number (the lists hold German numbers); 0 for a heading.
double Eintragsfaktor(const QString &Eintrag);

// The check marks of the sun-protection list (Sonnenschutzarten; rows with a factor and row 0
// "Vorgabe" have a check box) and the click rule that keeps them
// consistent: a factor row (index above 1) unticks "Vorgabe" and "kein Sonnenschutz";
// ticking or unticking row 0 or 1 unticks every other row; when no row stays ticked,
// "kein Sonnenschutz" is ticked. The product b2 of the ticked factor rows and their numbers
// ("3,11") follow each click.
class Sonnenschutzwahl
{
public:
    Sonnenschutzwahl();

    bool HatHaken(int Zeile) const;
    bool Haken(int Zeile) const { return m_haken.value(Zeile); }
    int Anzahl() const { return int(m_haken.size()); }

    // The click on row Zeile; nothing (false) for a row without a check box.
    bool Klick(int Zeile);
    // Unticks every row.
    void Leeren();
    // The marks restored from a stored selection: every row is unticked, then each row
    // whose number occurs in "," + Auswahl + "," (an empty selection meaning row 0) is
    // clicked, in row order. Items that are no row number are ignored; when none names a
    // row, nothing stays ticked and Auswahl() keeps the stored text. Answers the row clicked
    // last, -1 for none.
    int Setzen(const QString &Auswahl);

    // b2: the product of the ticked factor rows, 1 when none is ticked.
    double Produkt() const { return m_produkt; }
    // The numbers of the ticked rows from row 1 on, comma-separated; empty for "Vorgabe".
    QString Auswahl() const { return m_auswahl; }

private:
    QList<bool> m_haken;
    double m_produkt = 1.0;
    QString m_auswahl;
};

// The opening area's label: "Maueröffnungsmaß A°(sub M°(-sub " CR LF "= Breite °(* Höhe = "
// width " °(* " height " = " area " [m²]", numbers with 2 decimals in the system's format.
QString FlaechenText(double Breite, double Hoehe);
// The result label: "g°(sub v°(-sub  = " gV CR "A°(sub F°(-sub  = " A × gV " [m²]".
QString GlasanteilText(double gV, double A);

// b1 from the energy transmittance g a user typed: g / 0.8 (VDI 2078, eq. 5.16). False, and
// b1 untouched, when the text is no number above 0.
bool B1AusG(const QString &Eingabe, double &b1);

} // namespace frigano
