#pragma once

#include <QString>

#include <array>

namespace frigano {

// The glazing dialog's lists. An entry is a name, "|" and a transmission factor with a
// decimal comma ("Doppelverglasung|1,0"); an entry without "|" is a group heading. Window
// constructions carry no factor.

// Glass kinds, index 0..18 (tFenster::bBauart).
inline constexpr int GlasartenAnzahl = 19;
extern const std::array<QString, GlasartenAnzahl> Glasarten;
// Window constructions, index 0..7 (tFenster::gVBauart; 0 = entered directly).
inline constexpr int FensterbauartenAnzahl = 8;
extern const std::array<QString, FensterbauartenAnzahl> Fensterbauarten;
// Sun-protection devices, index 0..14 (the numbers listed in tFenster::bSzbauart).
inline constexpr int SonnenschutzartenAnzahl = 15;
extern const std::array<QString, SonnenschutzartenAnzahl> Sonnenschutzarten;

// Name and factor text of one list entry.
struct Verglasungseintrag
{
    QString Name; // text before the first "|"
    QString Faktor; // text after it, unchanged ("0,65")
};

// Splits Eintrag at its first "|"; an entry without "|" (a group heading) gives an empty
// name and an empty factor.
Verglasungseintrag ZerlegeVerglasungseintrag(const QString &Eintrag);

} // namespace frigano
