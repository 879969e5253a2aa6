#pragma once

#include "projektraum.h"

#include <QString>

#include <memory>
#include <vector>

namespace frigano {

class TIniFile2;

// One floor of the project with its rooms in tree order. The floor owns its rooms; their
// addresses stay while they exist (tree rows and the working room refer to them).
class tEtage
{
public:
    QString Etage = QStringLiteral("-"); // the floor's name
    double Raumhoehe = 0.0; // room height of the floor in m
    std::vector<std::unique_ptr<Projektraum>> Raeume;

    // Project file (projektdatei.cpp): reads "Etage" (default "-") and "Raumhoehe" (default 0)
    // from section Sektion.
    void Laden(TIniFile2 &Ini, const QString &Sektion);
    // Writes "Etage" and, when not 0, "Raumhoehe" with 2 decimals.
    void Speichern(TIniFile2 &Ini, const QString &Sektion) const;
};

} // namespace frigano
