#pragma once

#include "app/logic/projektdaten.h"

#include <memory>

namespace frigano {

class DruckerZugang;
class TDruck;

// The application object the main window owns: the project state of the running program
// (the project, the working room, the VDI 2078 tables) and the print preview "Druck" that
// holds the report document of every report.
class KuehlAnwendung
{
public:
    KuehlAnwendung();
    ~KuehlAnwendung();

    Projektdaten Daten;

    // Hands the VDI 2078 tables the program's blocks, each read at its table's first look.
    void TabellenLaden();
    // The VDI 2078 tables, handed their blocks at their first need.
    const VdiTabellen &Tabellen();
    bool TabellenGeladen() const { return m_tabellenGeladen; }

    // Creates the print preview on the printers of Drucker (the system's when nullptr).
    void DruckErzeugen(std::unique_ptr<DruckerZugang> Drucker = nullptr);
    // The print preview; nullptr before DruckErzeugen and after DruckFreigeben.
    TDruck *Druck() const { return m_druck.get(); }
    // Frees the print preview (the printers stay).
    void DruckFreigeben();
    // The printers the print forms use; nullptr before DruckErzeugen.
    DruckerZugang *Drucker() const { return m_drucker.get(); }

private:
    bool m_tabellenGeladen = false;
    std::unique_ptr<DruckerZugang> m_drucker;
    std::unique_ptr<TDruck> m_druck;
};

} // namespace frigano
