#pragma once

#include <QString>

#include <array>

namespace frigano {

// Surface kinds: the value of tWand::Typ, index 0..8 into Wandkuerzel, Wandnamen, Wandbilder.
enum WandTyp : int {
    WandAW = 0, // Außenwand
    WandAF = 1, // Außenfenster
    WandAT = 2, // Außentür
    WandIW = 3, // Innenwand
    WandIT = 4, // Innentür
    WandDE = 5, // Decke
    WandDA = 6, // Dach
    WandFB = 7, // Fußboden
    WandIR = 8, // I-Träger
};
inline constexpr int WandTypAnzahl = 9;

// Returns Typ when it is a surface kind 0..8; throws RangeError otherwise.
int pruefeWandTyp(int Typ);

// Surface codes "AW" .. "IR", by surface kind 0..8.
extern const std::array<QString, WandTypAnzahl> Wandkuerzel;
// Surface names "Außenwand" .. "I-Träger", by surface kind 0..8.
extern const std::array<QString, WandTypAnzahl> Wandnamen;
// Picture number of each surface kind in the main window's image list.
inline constexpr std::array<int, WandTypAnzahl> Wandbilder = {74, 78, 80, 79, 81, 82, 83, 75, 84};

// Orientation indexes 0..9 into Himmelsrichtungen: 0 "-", 1..8 "N".."NW" clockwise, 9 "H".
inline constexpr int HimmelsrichtungAnzahl = 10;
inline constexpr int HimmelsrichtungKeine = 0;
inline constexpr int HimmelsrichtungH = 9;

// Orientation texts "-", "N", "NO", "O", "SO", "S", "SW", "W", "NW", "H".
extern const std::array<QString, HimmelsrichtungAnzahl> Himmelsrichtungen;
// Azimuth of each orientation in degrees from north; -1 for "-", -2 for "H".
inline constexpr std::array<int, HimmelsrichtungAnzahl> Azimute
        = {-1, 0, 45, 90, 135, 180, 225, 270, 315, -2};
// Row of TabelleB2 / TabelleB6 / TabelleB8 for an orientation; -1 for "-".
inline constexpr std::array<int, HimmelsrichtungAnzahl> ZeileB2 = {-1, 9, 2, 3, 4, 5, 6, 7, 8, 1};
// Row of TabelleA18 (0..8) for an orientation; -1 = no row ("-" and "H").
inline constexpr std::array<int, HimmelsrichtungAnzahl> ZeileA18 = {-1, 7, 1, 2, 3, 4, 5, 6, 8, -1};

// Room types of the short method, index 0..3 (tRaum::Raumtypindex).
inline constexpr int RaumtypAnzahl = 4;
extern const std::array<QString, RaumtypAnzahl> Raumtypen; // "XL", "L", "M", "S"

// The choices of a room and of its surfaces, as many as their boxes hold; a stored index
// outside 0..count-1 is no choice (the guard before a cooling load names it).
// Construction classes of the cooling load (tRaum::Bauart): 0..5 the classes 1..6 of the short
// method, 6..9 the room types "XL", "L", "M", "S" chosen directly.
inline constexpr int RaumbauartAnzahl = 10;
// Operating spans of the short method (tRaum::SiBereich): 8-16, 8-20, 7-12 14-17, 6-12 14-18 h.
inline constexpr int KurzZeitSpannenAnzahl = 4;
// Controls of the room temperature (tRaum::Regelung, RegelungArt).
inline constexpr int RegelungAnzahl = 3;
// Heaviness of the building for the heating load (tRaum::BauartH): light, heavy, very heavy.
inline constexpr int BauartHAnzahl = 3;
// Construction classes of an outer wall or roof (tWand::Bauart): "-" (0 and below: the room's
// class) and 1..6.
inline constexpr int WandklassenAnzahl = 7;

// Colours of outer walls, index 0..3 (tWand::abso of an "AW").
inline constexpr int WandfarbenAnzahl = 4;
extern const std::array<QString, WandfarbenAnzahl> Wandfarben;
// Emissivity and absorptance (0..1) of each wall colour.
inline constexpr std::array<double, WandfarbenAnzahl> EpsilonWand = {0.9, 0.9, 0.9, 0.5};
inline constexpr std::array<double, WandfarbenAnzahl> AbsorptionWand = {0.7, 0.9, 0.5, 0.5};

// Colours of roofs, index 0..2 (tWand::abso of a "DA").
inline constexpr int DachfarbenAnzahl = 3;
extern const std::array<QString, DachfarbenAnzahl> Dachfarben;
// Emissivity and absorptance (0..1) of each roof colour.
inline constexpr std::array<double, DachfarbenAnzahl> EpsilonDach = {0.9, 0.9, 0.9};
inline constexpr std::array<double, DachfarbenAnzahl> AbsorptionDach = {0.9, 0.7, 0.5};

} // namespace frigano
