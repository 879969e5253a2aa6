#pragma once

#include "model/projekt.h"
#include "model/raum.h"
#include "model/vditabellen.h"

#include <memory>

namespace frigano {

// The project state of the running program: the one project, the working copy of the room
// in the editor (Arbeitsraum; the tree rows own the real rooms) and the VDI 2078 tables,
// zero until the start loads them.
struct Projektdaten
{
    tProjekt Projekt;
    tRaum Arbeitsraum;
    std::unique_ptr<VdiTabellen> Tabellen = std::make_unique<VdiTabellen>();
};

} // namespace frigano
