#pragma once

#include "base/clock.h"

#include <QString>
#include <QtGlobal>

#include <stdexcept>

// Sun and moon after Meeus, Astronomical Algorithms, in extended precision. Angles are in
// degrees; a date-time (TDateTime) is taken as Universal Time, with no difference between
// dynamical time and Universal Time. Longitudes of the observer count west positive.

namespace frigano {

using Extended = long double;

// No rise or set on the asked day (the body stays above or below the horizon).
class E_NoRiseSet : public std::runtime_error
{
public:
    E_NoRiseSet();
};

// A year outside -1000..3000 or a date the Julian day does not cover.
class E_OutOfAlgorithRange : public std::runtime_error
{
public:
    E_OutOfAlgorithRange();
};

// The angle in [0, 360).
Extended NormalisiereWinkel(Extended Grad);

// Julian day of the value; 0 for a value before 15.10.1582 or not finite. Values before
// 30.12.1899 count their fraction away from zero, as TDateTime does.
Extended JulianischesDatum(TDateTime Datum);
// The value of a Julian day; 0 before 15.10.1582 (JD 2299160.5) or for JD not finite.
TDateTime DatumAusJulianischemDatum(Extended JD);
// A value as a count of days on one line (the fraction of values before 30.12.1899 counts
// away from zero in TDateTime), and back.
Extended LinearTage(TDateTime Datum);
TDateTime DatumAusLinearTagen(Extended Tage);
// Julian centuries since J2000.0.
Extended JulianischeJahrhunderte(Extended JD);
// Mean sidereal time at Greenwich for the Julian day, in [0, 360).
Extended Sternzeit(Extended JD);

// Nutation in longitude and obliquity in arc seconds, from the 31 largest rows of the IAU
// 1980 series; T in Julian centuries.
struct tNutation
{
    Extended DeltaPsi = 0;
    Extended DeltaEpsilon = 0;
};
tNutation Nutation(Extended T);
// True obliquity of the ecliptic for T with the nutation in obliquity dEpsilon (arc seconds).
Extended WahreSchiefe(Extended T, Extended DeltaEpsilon);

// Position of a body. Laenge is the apparent ecliptic longitude, GeoLaenge the one before
// nutation; Entfernung in km; Rektaszension in [-90, 270); Parallaxe the horizontal parallax.
struct tPosition
{
    Extended GeoLaenge = 0;
    Extended Laenge = 0;
    Extended Breite = 0;
    Extended Entfernung = 0;
    Extended Rektaszension = 0;
    Extended Deklination = 0;
    Extended Parallaxe = 0;
};

// Sun and moon for the Julian day (geocentric, apparent, with equatorial coordinates).
tPosition SonnenPosition(Extended JD);
tPosition MondPosition(Extended JD);
// Topocentric right ascension and declination for an observer at sea level (latitude Breite,
// longitude Laenge west positive) at the Julian day; stores the horizontal parallax.
void ParallaxeKorrektur(tPosition &Pos, Extended JD, Extended Breite, Extended Laenge);

enum class tEreignis { Aufgang, Untergang, Zenit };

// Rise, set or transit from the sidereal time Theta0 at 0 h UT of the day, the observer's
// longitude L (west positive) and latitude Phi, the standard altitude h0 and right ascension
// and declination at 0 h of the day before, the day and the day after. Result: the event as
// a fraction of the day (one correction applied; may leave [0, 1)). Raises E_NoRiseSet when
// the body does not reach h0 on the day.
Extended AufUntergangKern(Extended Theta0,
                          Extended L,
                          Extended Phi,
                          Extended h0,
                          const Extended (&Alpha)[3],
                          const Extended (&Delta)[3],
                          tEreignis Ereignis);

// The event in UT on the calendar day of Datum (UT) for latitude and longitude (west
// positive); the moon's standard altitude uses its parallax at the moment Datum. Raises
// E_NoRiseSet; E_OutOfAlgorithRange for a day the Julian day does not cover.
TDateTime AufUntergang(
        bool Mond, Extended Breite, Extended Laenge, TDateTime Datum, tEreignis Ereignis);
TDateTime SonnenAufgang(Extended Breite, Extended Laenge, TDateTime Datum);
TDateTime SonnenUntergang(Extended Breite, Extended Laenge, TDateTime Datum);
TDateTime SonnenZenit(Extended Breite, Extended Laenge, TDateTime Datum);
TDateTime MondAufgang(Extended Breite, Extended Laenge, TDateTime Datum);
TDateTime MondUntergang(Extended Breite, Extended Laenge, TDateTime Datum);
TDateTime MondZenit(Extended Breite, Extended Laenge, TDateTime Datum);

// Equinox or solstice of the year: Kind 0 December solstice, 1 March equinox, 2 June
// solstice, 3 September equinox (other kinds count as 0). Raises E_OutOfAlgorithRange for a
// year outside -1000..3000. JulianischerTermin gives the Julian day (dynamical time),
// Jahreszeitbeginn its value (0 before 15.10.1582).
Extended JulianischerTermin(int Year, quint8 Kind);
TDateTime Jahreszeitbeginn(int Year, quint8 Kind);

// Days since new moon, 0 .. 29.53.
Extended MondAlter(TDateTime Datum);
// Illuminated fraction of the moon's disk, 0..1.
Extended MondBeleuchtung(TDateTime Datum);
// Illuminated fraction of the day: the smallest of the 24 full hours of its calendar day.
Extended MondBeleuchtungTag(TDateTime Datum);
// 0 new moon, 1 waxing, 2 full moon, 3 waning, from the day values of the day before, the day
// and the day after.
quint8 Mondphase(TDateTime Datum);

// Zodiac sign of the day (Day 1..31, Month 1..12); Default when either is out of range.
QString Sternzeichen(int Day, int Month, const QString &Default);

} // namespace frigano
