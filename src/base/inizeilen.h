#pragma once

#include <QString>

namespace frigano {

class TIniFile2;

// The line format of a list of rows in a store: section p + "List" with "Count", then per row
// the section p + position (p: Prefix + "_", or empty), in a tree with "Level" (0 for a top
// row, n + 1 for a child of the last row of level n). The list views and the project file
// write and read their rows through it.
class IniZeilen
{
public:
    IniZeilen(TIniFile2 &Ini, const QString &Prefix);

    // Writing: in a non-empty store the old row sections of this list are erased, then
    // "Count" is written.
    void AnzahlSchreiben(qint64 Anzahl);
    // Writing: the section of row Index (0-based); with Level >= 0 its "Level" is written.
    QString ZeileSchreiben(qint64 Index, qint64 Level = -1);

    // Reading: "Count" (0 when absent); false with Fehler when it exceeds the number of
    // sections of the store (every row written has one: a larger count is forged or damaged).
    bool AnzahlLesen(qint64 &Anzahl, QString *Fehler);
    // Reading a list whole: "Count" (0 when absent), with each row it names in its section
    // and no row beyond it. False with Fehler when "Count" holds no whole number or is
    // negative, a row it names has no section, or a section is numbered at or past it (p +
    // Count, ...): a list cut short, damaged or edited by hand, which cannot be read whole.
    // Rows are the sections named as ZeileSchreiben names them (p + decimal digits without a
    // leading zero).
    bool AnzahlGanzLesen(qint64 &Anzahl, QString *Fehler);
    // Reading: the section of row Index.
    QString Sektion(qint64 Index) const;
    // Reading a tree: the "Level" of the row of section Abschnitt (default 0); false with Fehler
    // when it is negative or above Tiefe, the number of levels open above it (its parent read
    // before).
    bool LevelLesen(const QString &Abschnitt, qint64 Tiefe, qint64 &Level, QString *Fehler);

private:
    TIniFile2 &m_ini;
    QString m_p;
};

// Whether the store holds a section for each of the rows 0..Anzahl - 1 of a list whose rows
// are named Praefix + number (decimal digits without a leading zero; "Fenster_0"), and none
// numbered at or past Anzahl. False with Fehler naming the first row missing or beyond.
bool AbschnitteGanz(TIniFile2 &Ini, const QString &Praefix, qint64 Anzahl, QString *Fehler);

} // namespace frigano
