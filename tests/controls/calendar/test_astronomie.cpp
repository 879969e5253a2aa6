/*
 * Checks the astronomy routines against worked reference values: Julian date and sidereal time,
 * nutation, sun and moon positions, lunar illumination, the rise, transit and set core, the start
 * of the seasons, angle normalisation and the star sign of a date. Dates are built with test::tag,
 * and most checks go through JulianischesDatum first, so its cut-off before the Gregorian calendar
 * also holds for the routines fed from it. Results are compared with tolerances because long
 * double values and series truncation keep them from matching the reference digits.
 */
#include "controls/calendar/logic/astronomie.h"

#include "base/datetime.h"

#include "tage.h"

#include <gtest/gtest.h>

#include <cmath>

namespace frigano {
namespace {

using test::tag;

// Meeus, example 12.a: 10 April 1987, 0 h UT.
TEST(Astronomie, SternzeitDesBuchs)
{
    // The Julian date of a midnight ends in .5, since Julian days start at noon; the sidereal time
    // is compared in degrees to six decimals.
    const Extended jd = JulianischesDatum(tag(1987, 4, 10));
    EXPECT_DOUBLE_EQ(double(jd), 2446895.5);
    EXPECT_NEAR(double(Sternzeit(jd)), 197.693195, 0.000001);
}

// Example 22.a with the 31 largest rows: the book's full series gives -3.788" and +9.443".
TEST(Astronomie, NutationMitEinunddreissigZeilen)
{
    const tNutation n = Nutation(JulianischeJahrhunderte(2446895.5L));
    // Both nutation terms come out in arc seconds and stay within 0.005 of the full series.
    EXPECT_NEAR(double(n.DeltaPsi), -3.788, 0.005);
    EXPECT_NEAR(double(n.DeltaEpsilon), 9.443, 0.005);
}

// Example 25.a, 13 October 1992 0 h. The program corrects aberration and nutation twice,
// which moves right ascension and declination from the book's 198.38083 / -7.78507 to
// 198.3796 / -7.7846.
TEST(Astronomie, SonnenPosition)
{
    const tPosition s = SonnenPosition(JulianischesDatum(tag(1992, 10, 13)));
    // The first pair of checks holds the program's own values within 0.0002, the second pair holds
    // the reference values within the looser 0.002, so both sets are asserted at once.
    EXPECT_NEAR(double(s.Entfernung / 149597869), 0.99766, 0.00001);
    EXPECT_NEAR(double(s.Rektaszension), 198.3796, 0.0002);
    EXPECT_NEAR(double(s.Deklination), -7.7846, 0.0002);
    EXPECT_NEAR(double(s.Rektaszension), 198.38083, 0.002);
    EXPECT_NEAR(double(s.Deklination), -7.78507, 0.002);
}

// Example 47.a, 12 April 1992 0 h.
TEST(Astronomie, MondPosition)
{
    const tPosition m = MondPosition(JulianischesDatum(tag(1992, 4, 12)));
    EXPECT_NEAR(double(m.GeoLaenge), 133.162655, 0.0001);
    EXPECT_NEAR(double(m.Breite), -3.229126, 0.0001);
    EXPECT_NEAR(double(m.Entfernung), 368409.7, 0.5);
    EXPECT_NEAR(double(m.Rektaszension), 134.688470, 0.0001);
    EXPECT_NEAR(double(m.Deklination), 13.768368, 0.0001);
    EXPECT_NEAR(double(m.Parallaxe), 0.99199, 0.00005);
}

// Example 48.a: the same moment, illuminated fraction 0.6786.
TEST(Astronomie, MondBeleuchtung)
{
    // MondBeleuchtung takes a TDateTime directly rather than a Julian date and returns the lit
    // fraction between 0 and 1.
    EXPECT_NEAR(double(MondBeleuchtung(tag(1992, 4, 12))), 0.6786, 0.0001);
}

// Example 15.a, Venus at Boston on 20 March 1988 (the book adds Delta T = 56 s when it
// interpolates, hence the tolerance).
TEST(Astronomie, AufUntergangKernMitDerVenus)
{
    // Three values each of right ascension and declination in degrees are interpolated by the
    // core; the results are fractions of a day, checked to 0.00002.
    const Extended alpha[3] = {40.68021L, 41.73129L, 42.78204L};
    const Extended delta[3] = {18.04761L, 18.44092L, 18.82742L};
    auto m = [&](tEreignis e) {
        return double(AufUntergangKern(177.74208L, 71.0833L, 42.3333L, -0.5667L, alpha, delta, e));
    };
    EXPECT_NEAR(m(tEreignis::Aufgang), 0.51766, 0.00002);
    EXPECT_NEAR(m(tEreignis::Zenit), 0.81980, 0.00002);
    EXPECT_NEAR(m(tEreignis::Untergang), 0.12130, 0.00002);
}

TEST(Astronomie, KeinAufgangWennDerKoerperNieDenHorizontErreicht)
{
    // Near the pole with a fixed declination of 23.4, the body never crosses the horizon at either
    // event, so both rise and transit throw E_NoRiseSet.
    const Extended alpha[3] = {90, 91, 92};
    const Extended delta[3] = {23.4L, 23.4L, 23.4L};
    EXPECT_THROW(AufUntergangKern(0, 0, 89.9833L, -0.8333L, alpha, delta, tEreignis::Aufgang),
                 E_NoRiseSet);
    EXPECT_THROW(AufUntergangKern(0, 0, 89.9833L, -0.8333L, alpha, delta, tEreignis::Zenit),
                 E_NoRiseSet);
    EXPECT_THROW(SonnenAufgang(89.9833L, 0, tag(2024, 6, 21)), E_NoRiseSet);
    try {
        // The midwinter case at the south pole must throw too, and the message text is checked.
        SonnenUntergang(-89.9833L, 0, tag(2024, 12, 21));
        FAIL();
    } catch (const E_NoRiseSet &e) {
        EXPECT_STREQ(e.what(), "No rises or sets calculable");
    }
}

// Example 27.a: June solstice 1962, JDE 2437837.39245.
TEST(Astronomie, JahreszeitenDesBuchs)
{
    // Seasons are checked both as a Julian ephemeris date and as a TDateTime within two minutes;
    // the difference of two consecutive years near 1000 tests that the two tables join at about
    // 365.24 days.
    EXPECT_NEAR(double(JulianischerTermin(1962, 2)), 2437837.39245, 0.00001);
    // March equinox 2024: 20 March, 03:06 UT.
    EXPECT_NEAR(Jahreszeitbeginn(2024, 1), tag(2024, 3, 20, 3, 6), 2.0 / 1440);
    // Both tables meet near the year 1000; the result moves on by one year.
    EXPECT_NEAR(double(JulianischerTermin(1000, 0) - JulianischerTermin(999, 0)), 365.24, 0.01);
    // Before the Gregorian calendar the value is 0.
    EXPECT_EQ(Jahreszeitbeginn(-1000, 1), 0.0);
}

TEST(Astronomie, JahreszeitenAusserhalbDesBereichs)
{
    // Years below -1000 or above 3000 throw E_OutOfAlgorithRange, while 3000 itself is accepted.
    for (const int jahr : {-1001, 3001, 9999}) {
        SCOPED_TRACE(jahr);
        try {
            Jahreszeitbeginn(jahr, 1);
            FAIL();
        } catch (const E_OutOfAlgorithRange &e) {
            EXPECT_STREQ(e.what(), "Out of range of the algorithm");
        }
    }
    EXPECT_NO_THROW(Jahreszeitbeginn(3000, 0));
}

TEST(Astronomie, JulianischesDatumAbDemGregorianischenKalender)
{
    // 15.10.1582 is the first day taken; a day earlier and NaN both give 0 instead of a date.
    EXPECT_DOUBLE_EQ(double(JulianischesDatum(tag(1582, 10, 15))), 2299160.5);
    EXPECT_EQ(JulianischesDatum(tag(1582, 10, 15) - 1), 0);
    EXPECT_EQ(JulianischesDatum(std::nan("")), 0);
    // Before 30.12.1899 the fraction counts away from zero: -1.25 is 29.12.1899 06:00.
    EXPECT_DOUBLE_EQ(double(JulianischesDatum(-1.25)), 2415017.75);
    // The inverse restores -1.25, and a Julian date of 2299160.0, half a day before the cut-off,
    // gives 0.
    EXPECT_DOUBLE_EQ(DatumAusJulianischemDatum(2415017.75L), -1.25);
    EXPECT_EQ(DatumAusJulianischemDatum(2299160.0L), 0.0);
}

TEST(Astronomie, NormalisierteWinkel)
{
    // Angles are brought into [0, 360): -30 becomes 330, 720 becomes 0, a tiny negative value must
    // not round up to 360, and NaN gives 0.
    EXPECT_DOUBLE_EQ(double(NormalisiereWinkel(-30)), 330.0);
    EXPECT_DOUBLE_EQ(double(NormalisiereWinkel(720)), 0.0);
    EXPECT_LT(NormalisiereWinkel(-1e-30L), 360);
    EXPECT_EQ(NormalisiereWinkel(std::nan("")), 0);
}

TEST(Astronomie, RektaszensionZwischenMinusNeunzigUndZweihundertsiebzig)
{
    // Every fifth day of 2024, 74 dates in all, for both sun and moon, the right ascension stays
    // in [-90, 270).
    for (int tage = 0; tage < 366; tage += 5) {
        const Extended jd = JulianischesDatum(tag(2024, 1, 1) + tage);
        for (const tPosition &p : {SonnenPosition(jd), MondPosition(jd)}) {
            EXPECT_GE(p.Rektaszension, -90);
            EXPECT_LT(p.Rektaszension, 270);
        }
    }
}

TEST(Astronomie, Sternzeichen)
{
    struct Fall
    {
        int tag, monat;
        const char *zeichen;
    };
    // The cases sit on both sides of sign boundaries (20/21 January, 21/24 December, 22/23
    // November); a day of 0 or a month of 13 returns the fallback passed as the third argument.
    const Fall faelle[] = {{24, 12, "Steinbock"},
                           {23, 11, "Schütze"},
                           {22, 11, "Skorpion"},
                           {20, 1, "Steinbock"},
                           {21, 1, "Wassermann"},
                           {21, 12, "Schütze"},
                           {23, 8, "Löwe"},
                           {0, 5, "?"},
                           {1, 13, "?"}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.zeichen);
        EXPECT_EQ(Sternzeichen(f.tag, f.monat, QStringLiteral("?")), QString::fromUtf8(f.zeichen));
    }
}

} // namespace
} // namespace frigano
