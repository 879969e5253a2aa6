#pragma once

namespace frigano {

class tRaum;
struct tFenster;
struct KuehlKontext;

// Sunlit part of one window of width B and height H (m, from the window type) shaded by its
// reveal (window drawing dimensions fb, fc, fd, ff in m).
struct Besonnung
{
    int epsilon = 0; // sun azimuth − window azimuth, degrees, normalised into −180..180
    double B1 = 0.0; // sunlit width, 0..B, m
    double H1 = 0.0; // sunlit height, 0..H, m
    double A1 = 0.0; // sunlit area B1 × H1, 0..B × H, m²
};

// Sunlit width, height and area of window type F for a sun at SonnenAzimut and SonnenHoehe
// (degrees; a negative altitude counts as 0) and a window facing FensterAzimut (degrees from
// north). The sun behind the façade (|epsilon| >= 90) gives no sunlit area. Never NaN or
// infinite, also for a window type without dimensions.
Besonnung FensterBesonnung(const tFenster &F, int SonnenAzimut, int SonnenHoehe, int FensterAzimut);

// External cooling loads of hour h (1..24) of Raum, VDI 2078, for the method K.edv at the
// set temperature K.Solltemp. The room must have run Raumtyp and acalc. Sets Ergebnisse
// rows ErgWaende, ErgFensterTrans, ErgFensterStrahlung of hour h to 0 first.
// Short method: rows ErgKorrektur (K) and ErgAussenluft (°C), the transmission of outer
// walls and roofs (equivalent temperature differences, Tables A18/A21), ground contact,
// outdoor-air floors and windows into rows ErgWaende and ErgFensterTrans, and the window
// radiation with the cooling-load factor of Table B8 into row ErgFensterStrahlung (W).
// Computer method: only the window radiation, convective share into row ErgFensterTrans,
// radiative share into row ErgFensterStrahlung (W).
// tWand::Kuehllast is assigned for walls, roofs and ground-contact surfaces and added to for
// windows and outdoor-air floors. Detail rows go to K.Druck while K.Drucken is on. A window
// without orientation ("-") is skipped; a missing window type or an unknown U-value computes
// with zeros and says so in its row. A table index outside its range throws RangeError.
void AeussereLast(KuehlKontext &K, tRaum &Raum, int h);

// View factor (1 + cos tilt) / 2 of an opaque outer surface to the sky: 1 for a roof
// (horizontal), 0.5 for a wall (vertical; the other half sees the ground).
double Himmelssichtfaktor(bool Dach);

// Outer heat-transfer coefficient of VDI 2078, W/m²K.
inline constexpr double AlphaAussen = 25.0;

// Long-wave loss of an opaque outer surface to the sky in K below the outdoor air theta
// (°C): Himmelssichtfaktor(Dach) × 0.418 × 5.67 × eps / alpha × (((273.15 + tm) / 100)^4 +
// 1.05 × (theta − tm)), for the emissivity eps (0..1), the reference mean outdoor
// temperature tm (°C) and the outer heat-transfer coefficient alpha (W/m²K, above 0). The
// computer method's combined outdoor temperature and the generator of Tables A18/A21 share
// it.
double LangwelligerVerlust(bool Dach, double eps, double theta, double tm, double alpha);
// Its two parts that stay the same over many hours: the factor of a surface,
// Himmelssichtfaktor(Dach) × 0.418 × 5.67 × eps / alpha, and the term of a reference
// temperature, ((273.15 + tm) / 100)^4. LangwelligerVerlust is Faktor × (T4 + 1.05 ×
// (theta − tm)), computed so to the last bit.
double LangwelligerFaktor(bool Dach, double eps, double alpha);
double LangwelligerStrahlungsterm(double tm);
inline double LangwelligerVerlust(double Faktor, double T4, double theta, double tm)
{
    return Faktor * (T4 + 1.05 * (theta - tm));
}

// Computer method, excitation E(5) in K for hour h (1..24) at outdoor temperature theta
// (°C): the area-weighted excess of the combined outdoor temperature of the outer walls and
// roofs over theta, plus theta − 22, over the area of the outer walls, roofs and
// outdoor-air floors; 0 when the room has none. Ground-contact walls and floors are left
// out of that area: their heat flow (W, at K.Solltemp) goes to K.Erdstrom. Adds the
// transmission of ground-contact surfaces and outdoor-air floors (W) to Ergebnisse row
// ErgWaende of hour h, so it runs after AeussereLast of that hour, and sets
// tWand::Kuehllast of the walls and roofs. Detail rows go to K.Druck while K.Drucken is on.
double KombinierteAussentemperatur(KuehlKontext &K, tRaum &Raum, int h, double theta);

// Writes the head of the combined-outdoor-temperature table once per calculation of it:
// only while K.Drucken is on and Geschrieben is false; then sets Geschrieben.
void KombiKopfzeile(KuehlKontext &K, bool &Geschrieben);

} // namespace frigano
