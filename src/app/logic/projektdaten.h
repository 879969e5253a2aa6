#pragma once

#include "model/projekt.h"
#include "model/raum.h"
#include "model/vditabellen.h"

#include <memory>

namespace frigano {

// The project state of the running program: the one project with its floors and rooms, the
// working copy of the room in the editor (Arbeitsraum, the one pending edit of a room) with
// the project's room it edits (Bearbeitet; nullptr: none, the editor shows no room) and the
// VDI 2078 tables, zero until the start loads them.
struct Projektdaten
{
    tProjekt Projekt;
    tRaum Arbeitsraum;
    Projektraum *Bearbeitet = nullptr;
    std::unique_ptr<VdiTabellen> Tabellen = std::make_unique<VdiTabellen>();
};

} // namespace frigano
