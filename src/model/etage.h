#pragma once

#include <QString>

namespace frigano {

class TIniFile2;

// One floor of the project tree; the tree row that holds it owns it.
class tEtage
{
public:
    QString Etage = QStringLiteral("-"); // the floor's name
    double Raumhoehe = 0.0; // room height of the floor in m

    // Project file (projektdatei.cpp): reads "Etage" (default "-") and "Raumhoehe" (default 0)
    // from section Sektion.
    void Laden(TIniFile2 &Ini, const QString &Sektion);
    // Writes "Etage" and, when not 0, "Raumhoehe" with 2 decimals.
    void Speichern(TIniFile2 &Ini, const QString &Sektion) const;
};

} // namespace frigano
