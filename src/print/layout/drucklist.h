#pragma once

#include "base/mylist.h"

#include <QString>
#include <QStringList>

namespace frigano {

class TmyCanvas;

// What a print object routine gets: the drawing surface, the top y (in; out: below the
// object), the left x, the right margin, the page width (0.1 mm) and the object's lines.
struct TDruckObjektKontext
{
    TmyCanvas *Canvas = nullptr;
    int Y = 0;
    int Links = 0;
    int RandRechts = 0;
    int Seitenbreite = 0;
    QStringList Zeilen;
};

using TDruckObjektRoutine = void (*)(TDruckObjektKontext &Kontext);

// One registered print object: its name and its routine.
struct TDruckObjectReg
{
    QString Name;
    TDruckObjektRoutine Routine = nullptr;
};

// The registry of named print objects; it owns its records.
class TDrucklist : public tmylistDestroy<TDruckObjectReg>
{
public:
    // Adds a copy of Reg.
    void AddObjekt(const TDruckObjectReg &Reg);
};

// The one registry: nullptr until the first registration.
TDrucklist *Drucklist();
// Creates the registry on first use and adds a copy of Reg.
void DruckObjektRegistrieren(const TDruckObjectReg &Reg);
// Frees the registry (program end, test fixtures).
void DrucklistFreigeben();

} // namespace frigano
