#pragma once

#include "app/logic/projektdaten.h"

namespace frigano {

// The application object the main window owns: the project state of the running program
// (the project, the working room, the VDI 2078 tables) that the main window and the forms of
// the program share.
class KuehlAnwendung
{
public:
    Projektdaten Daten;

    // Loads the VDI 2078 tables from the program's blocks (the hidden table form's creation,
    // second in the start order).
    void TabellenLaden();
    bool TabellenGeladen() const { return m_tabellenGeladen; }

private:
    bool m_tabellenGeladen = false;
};

} // namespace frigano
