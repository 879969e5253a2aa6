#pragma once

#include <QString>

#include <array>

namespace frigano {

// The model assumptions from which the VDI 2078 blocks are derived; the defaults are the
// documented basis of the committed blocks (data/vdi2078/README.md). Months are indexed
// 0..11 (January..December), construction classes 0..5 (groups 1..6).
struct VdiGenParameter
{
    // Geographic latitude, degrees north.
    double Breite = 51.0;
    // Linke turbidity of the clear sky (air mass 2) per month.
    std::array<double, 12> Linke = {2.3, 2.4, 2.6, 2.9, 3.1, 3.3, 3.3, 3.2, 2.9, 2.6, 2.4, 2.3};
    // Solar reflectance of the ground in front of the surfaces, 0..1.
    double Bodenreflexion = 0.2;
    // Reference double glazing: refractive index, extinction coefficient (1/m) and
    // thickness of each of the two panes (m).
    double Brechzahl = 1.526;
    double Extinktion = 20.0;
    double Scheibendicke = 0.004;
    // Outside heat-transfer coefficient, W/m²K.
    double AlphaAussen = 25.0;
    // Room air temperature, °C.
    double Raumtemperatur = 22.0;
    // Reference day of the equivalent temperature differences: mean and amplitude
    // (maximum minus mean) of the outdoor air temperature, °C and K.
    double Bezugsmittel = 24.5;
    double Bezugsamplitude = 7.5;
    // Solar absorptance and long-wave emissivity of light-tinted walls and dark roofs.
    double AbsorptionWand = 0.7;
    double AbsorptionDach = 0.9;
    double EmissionWand = 0.9;
    double EmissionDach = 0.9;
    // Change of absorptance behind the colour-correction groups 7..12.
    double Farbaenderung = 0.2;
    // Decrement factor (0..1) and time lag (whole hours 0..23) of the construction classes.
    std::array<double, 6> Daempfung = {0.90, 0.56, 0.34, 0.21, 0.13, 0.07};
    std::array<double, 6> Verzoegerung = {1, 3, 6, 9, 12, 15};
    // Share of a radiative gain that reaches the room air at once, 0..1.
    double SofortAnteil = 0.2;
    // Convective share of the solar gain through windows, 0..1.
    double KonvektivFenster = 0.05;
    // Annual course of the outdoor design days: fall of the day mean and of the amplitude
    // from July to January, K.
    double JahresgangMittel = 18.0;
    double JahresgangAmplitude = 2.0;
};

// The first parameter outside its physical range as a message naming it, its value and
// the range ("breite = 95 liegt nicht in 0 bis 66 ..."); empty when all are in range.
QString pruefeVdiGenParameter(const VdiGenParameter &p);

// Sets one parameter from "name=wert" (names as in the README, for example "breite=50,5",
// "linke7=3,4", "verzoegerung6=14"; the value with a decimal comma). False with a message
// for an unknown name or a value that is no number; the range is checked separately.
bool setzeVdiGenParameter(VdiGenParameter &p, const QString &Zuweisung, QString &Fehler);

} // namespace frigano
