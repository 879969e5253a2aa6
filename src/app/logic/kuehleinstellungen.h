#pragma once

#include <QString>

namespace frigano {

class TIniFile2;

// The three report switches of the calculation commands: the cover sheet, the room's
// build-up and properties, the diagrams. Kept in the program ini, section
// "Kühl_Einstellungen".
struct KuehlEinstellungen
{
    bool Deckblatt = true;
    bool Eigenschaften = true;
    bool Diagramme = true;

    bool operator==(const KuehlEinstellungen &) const = default;
};

// The section of the program ini that holds them.
QString KuehlEinstellungenSektion();

// Reads "Deckblatt", "Eigenschaften" and "Diagramme": a missing key is on, "0" is off, any
// other value (also one that is no number) is on.
KuehlEinstellungen KuehlEinstellungenLesen(TIniFile2 &Ini);
// Writes the three keys as "1" or "0".
void KuehlEinstellungenSchreiben(TIniFile2 &Ini, const KuehlEinstellungen &Werte);

} // namespace frigano
