#pragma once

#include <QString>

namespace frigano {

// One floor of the project tree; the tree row that holds it owns it.
class tEtage
{
public:
    QString Etage = QStringLiteral("-"); // the floor's name
    double Raumhoehe = 0.0; // room height of the floor in m
};

} // namespace frigano
