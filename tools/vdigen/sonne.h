#pragma once

namespace frigano::vdigen {

// Solar constant, W/m².
inline constexpr double kSolarkonstante = 1367.0;

// Day of the year (1..365, no leap year) of the 21st of Monat (1..12).
int tagDesJahres(int Monat);

// Declination (degrees) and the eccentricity correction of the sun-earth distance of one
// day of the year (Spencer's Fourier series).
struct Sonnentag
{
    double Deklination = 0.0;
    double Exzentrizitaet = 1.0;
};
Sonnentag sonnentag(int TagImJahr);

// Geometric sun altitude above the horizon and azimuth from north, clockwise, in degrees,
// at the true solar time Stunde (hours, 12 = noon, any real value) and latitude Breite
// (degrees north).
struct Sonnenstand
{
    double Hoehe = 0.0;
    double Azimut = 0.0;
};
Sonnenstand sonnenstand(const Sonnentag &Tag, double Breite, double Stunde);

// Clear-sky irradiance (ESRA model) for the geometric altitude Hoehe (degrees) and the
// Linke turbidity Linke (air mass 2), sea level: direct normal and diffuse horizontal
// irradiance in W/m²; both 0 when the sun is not above the horizon.
struct KlarerHimmel
{
    double DirektNormal = 0.0;
    double DiffusHorizontal = 0.0;
};
KlarerHimmel klarerHimmel(const Sonnentag &Tag, double Hoehe, double Linke);

// Solar transmittance of a glazing of two equal panes for the angle of incidence Winkel
// (degrees, 0..90): Fresnel reflection of both polarisations with interreflection between
// the panes, absorption along the refracted path. Brechzahl > 1, Extinktion in 1/m,
// Dicke (m) of one pane. 0 at grazing incidence.
double glasTransmission(double Winkel, double Brechzahl, double Extinktion, double Dicke);

// Angles of incidence (degrees) equivalent to isotropic sky and ground radiation on a
// surface of tilt Neigung (degrees, 0 = horizontal), after Brandemuehl and Beckman.
double aequivalenterWinkelHimmel(double Neigung);
double aequivalenterWinkelBoden(double Neigung);

} // namespace frigano::vdigen
