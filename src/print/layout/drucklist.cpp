/*
 * Keeps the one print object registry in a function-local static owner, which the first
 * registration creates and DrucklistFreigeben frees.
 */
#include "drucklist.h"

#include <memory>

namespace frigano {

namespace {

std::unique_ptr<TDrucklist> &registry()
{
    static std::unique_ptr<TDrucklist> liste;
    return liste;
}

} // namespace

void TDrucklist::AddObjekt(const TDruckObjectReg &Reg)
{
    Add(new TDruckObjectReg(Reg));
}

TDrucklist *Drucklist()
{
    return registry().get();
}

void DruckObjektRegistrieren(const TDruckObjectReg &Reg)
{
    if (!registry()) {
        registry() = std::make_unique<TDrucklist>();
    }
    registry()->AddObjekt(Reg);
}

void DrucklistFreigeben()
{
    // After this, Drucklist returns nullptr until a later registration creates the registry again.
    registry().reset();
}

} // namespace frigano
