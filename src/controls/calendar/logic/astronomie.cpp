/*
 * Computes sun and moon positions and derived times from TDateTime values. Dates become Julian
 * dates, table series give ecliptic longitude, latitude and distance, and nutation turns these
 * into apparent right ascension and declination; for the moon, a parallax step then shifts them to
 * a sea-level observer. Rise, set and transit take positions at 0 h of the previous day, the day
 * itself and the next day, interpolate them and refine the time of day once. Season starts use a
 * polynomial plus a periodic table sum, and moon age, illumination and phase come from the two
 * longitudes. Failures are thrown as E_NoRiseSet or E_OutOfAlgorithRange.
 */
#include "astronomie.h"

#include "meeustabellen.h"

#include "base/textcollector.h"

#include <cmath>

namespace frigano {

namespace {

constexpr Extended kPi = 3.141592653589793238462643383279502884L;
constexpr Extended kRad = kPi / 180.0L;
// TDateTime 0 (30.12.1899 0 h) as a Julian day.
constexpr Extended kJdNull = 2415018.5L;
// 15.10.1582 0 h, the first day of the Gregorian calendar.
constexpr Extended kJdGregor = 2299160.5L;
constexpr Extended kJ2000 = 2451545.0L;
constexpr Extended kKmJeAE = 149597869.0L;

Extended sinG(Extended g)
{
    return std::sin(g * kRad);
}

Extended cosG(Extended g)
{
    return std::cos(g * kRad);
}

Extended tanG(Extended g)
{
    return std::tan(g * kRad);
}

Extended klemme(Extended x)
{
    return x < -1 ? -1 : (x > 1 ? 1 : x);
}

// Arc sine and cosine in degrees; the argument is clamped so rounding never gives NaN.
Extended asinG(Extended x)
{
    return std::asin(klemme(x)) / kRad;
}

Extended acosG(Extended x)
{
    return std::acos(klemme(x)) / kRad;
}

Extended atan2G(Extended y, Extended x)
{
    return std::atan2(y, x) / kRad;
}

// Right ascension and declination from apparent longitude and latitude with nutation.
void aequatorial(tPosition &Pos, Extended T)
{
    const tNutation nut = Nutation(T);
    // Longitude becomes apparent here, overwriting Pos.Laenge; nutation in longitude is in
    // arcseconds, hence the division by 3600.
    Pos.Laenge = NormalisiereWinkel(Pos.Laenge + nut.DeltaPsi / 3600);
    const Extended eps = WahreSchiefe(T, nut.DeltaEpsilon);
    const Extended y = sinG(Pos.Laenge) * cosG(eps) - tanG(Pos.Breite) * sinG(eps);
    Extended alpha = atan2G(y, cosG(Pos.Laenge));
    // atan2 gives -180..180, and shifting only values below -90 leaves right ascension in
    // -90..270.
    if (alpha < -90) {
        alpha += 360;
    }
    Pos.Rektaszension = alpha;
    Pos.Deklination = asinG(sinG(Pos.Breite) * cosG(eps)
                            + cosG(Pos.Breite) * sinG(eps) * sinG(Pos.Laenge));
}

Extended horizontaleParallaxe(Extended EntfernungKm)
{
    // The distance in km is first turned into astronomical units; the result is in degrees.
    return asinG(sinG(8.794L / 3600) / (EntfernungKm / kKmJeAE));
}

// One of three values at n (-1..1 around the middle), after Meeus's interpolation formula.
Extended interpoliere(const Extended (&y)[3], Extended n)
{
    // Differences that jump by more than 100 degrees are taken across the 0/360 wrap: 359, 1 and 3
    // give steps of 2 and 2 and so 1 + 2n, which may fall outside 0..360.
    auto nah = [](Extended d) { return d > 100 ? d - 360 : (d < -100 ? d + 360 : d); };
    const Extended a = nah(y[1] - y[0]);
    const Extended b = nah(y[2] - y[1]);
    return y[1] + n / 2 * (a + b + n * (b - a));
}

Extended bruchteil(Extended m)
{
    // Yields the fractional part in 0..1, also for negatives: -0.3 gives 0.7.
    m -= std::trunc(m);
    return m < 0 ? m + 1 : m;
}

// Illuminated fraction from the positions of the sun and the moon.
Extended beleuchtung(const tPosition &Sonne, const tPosition &Mond)
{
    const Extended psi = acosG(cosG(Mond.Breite) * cosG(Mond.Laenge - Sonne.Laenge));
    const Extended R = Sonne.Entfernung;
    // The phase angle comes from the elongation psi and both distances in km; a negative atan is
    // moved into 0..180, and the fraction (1 + cos i) / 2 is 1 at i 0 and 0 at i 180.
    Extended i = std::atan(R * sinG(psi) / (Mond.Entfernung - R * cosG(psi))) / kRad;
    if (i < 0) {
        i += 180;
    }
    if (NormalisiereWinkel(Mond.Laenge - Sonne.Laenge) > 180) {
        i = -i;
    }
    return (1 + cosG(i)) / 2;
}

} // namespace

E_NoRiseSet::E_NoRiseSet()
    : std::runtime_error("No rises or sets calculable")
{ }

E_OutOfAlgorithRange::E_OutOfAlgorithRange()
    : std::runtime_error("Out of range of the algorithm")
{ }

Extended LinearTage(TDateTime Datum)
{
    // Non-negative values pass unchanged; for negatives the fraction is mirrored about the whole
    // day, so -1.25 gives -1 + 0.25 = -0.75 on a continuous scale.
    if (Datum >= 0) {
        return Datum;
    }
    const Extended ganz = std::ceil(Extended(Datum));
    return ganz + (ganz - Extended(Datum));
}

TDateTime DatumAusLinearTagen(Extended Tage)
{
    // Undoes LinearTage: -0.75 has floor -1 and fraction 0.25, so it returns -1.25; whole negative
    // numbers stay as they are.
    if (Tage >= 0) {
        return TDateTime(Tage);
    }
    const Extended ganz = std::floor(Tage);
    const Extended bruch = Tage - ganz;
    return TDateTime(bruch == 0 ? ganz : ganz - bruch);
}

Extended NormalisiereWinkel(Extended Grad)
{
    if (!std::isfinite(Grad)) {
        return 0;
    }
    // Removes whole turns first and then lifts the value into 0..360: 725 gives 5, and -370 gives
    // -10 and then 350.
    Grad -= 360 * std::round(Grad / 360);
    while (Grad < 0) {
        Grad += 360;
    }
    return Grad >= 360 ? Grad - 360 : Grad;
}

Extended JulianischesDatum(TDateTime Datum)
{
    if (!std::isfinite(Datum)) {
        return 0;
    }
    // 0 doubles as the out-of-range mark for non-finite dates and for dates before the Gregorian
    // start; AufUntergang and MondBeleuchtungTag test for it.
    const Extended jd = LinearTage(Datum) + kJdNull;
    return jd < kJdGregor ? 0 : jd;
}

TDateTime DatumAusJulianischemDatum(Extended JD)
{
    if (!std::isfinite(JD) || JD < kJdGregor) {
        return 0;
    }
    return DatumAusLinearTagen(JD - kJdNull);
}

Extended JulianischeJahrhunderte(Extended JD)
{
    // Julian centuries from kJ2000, the time argument T of every series below.
    return (JD - kJ2000) / 36525;
}

Extended Sternzeit(Extended JD)
{
    const Extended T = JulianischeJahrhunderte(JD);
    // Sidereal time in degrees, normalised to 0..360.
    return NormalisiereWinkel(280.46061837L + 360.98564736629L * (JD - kJ2000)
                              + T * T * (0.000387933L - T / 38710000));
}

tNutation Nutation(Extended T)
{
    const Extended T2 = T * T;
    const Extended T3 = T2 * T;
    const Extended Om = NormalisiereWinkel(125.04452L - 1934.136261L * T + 0.0020708L * T2
                                           + T3 / 450000);
    const Extended D = NormalisiereWinkel(297.85036L + 445267.11148L * T - 0.0019142L * T2
                                          + T3 / 189474);
    const Extended M = NormalisiereWinkel(357.52772L + 35999.05034L * T - 0.0001603L * T2
                                          - T3 / 300000);
    const Extended Ms = NormalisiereWinkel(134.96298L + 477198.867398L * T + 0.0086972L * T2
                                           + T3 / 56250);
    const Extended F = NormalisiereWinkel(93.27191L + 483202.017538L * T - 0.0036825L * T2
                                          + T3 / 327270);
    tNutation n;
    // Each table row combines the five arguments; the sums are scaled by 0.0001 to arcseconds, the
    // unit that aequatorial and WahreSchiefe expect.
    for (const meeus::NutationZeile &z : meeus::kNutation) {
        const Extended arg = z.D * D + z.M * M + z.Ms * Ms + z.F * F + z.Om * Om;
        n.DeltaPsi += (z.Psi + z.PsiT * T) * sinG(arg);
        n.DeltaEpsilon += (z.Eps + z.EpsT * T) * cosG(arg);
    }
    n.DeltaPsi *= 0.0001L;
    n.DeltaEpsilon *= 0.0001L;
    return n;
}

Extended WahreSchiefe(Extended T, Extended DeltaEpsilon)
{
    // All terms, DeltaEpsilon included, are in arcseconds, and the division by 3600 gives degrees.
    return (84381.448L - 46.815L * T - 0.00059L * T * T + 0.001813L * T * T * T + DeltaEpsilon)
           / 3600;
}

tPosition SonnenPosition(Extended JD)
{
    const Extended T = JulianischeJahrhunderte(JD);
    const Extended T2 = T * T;
    const Extended M = 357.5291L + 35999.0503L * T - 0.0001559L * T2 - 0.00000048L * T2 * T;
    const Extended C = (1.9146L - 0.004817L * T - 0.000014L * T2) * sinG(M)
                       + (0.019993L - 0.000101L * T) * sinG(2 * M) + 0.00029L * sinG(3 * M);
    const Extended wahr = NormalisiereWinkel(280.46645L + 36000.76983L * T + 0.0003032L * T2 + C);
    const Extended e = 0.016708617L - 0.000042037L * T - 0.0000001236L * T2;
    const Extended R = 1.000001018L * (1 - e * e) / (1 + e * cosG(M + C));
    const Extended Om = 125.04452L - 1934.136261L * T + 0.0020708L * T2 + T2 * T / 450000;

    tPosition p;
    // The distance is in km like the moon's, so beleuchtung can compare the two.
    p.Entfernung = R * kKmJeAE;
    // Aberration and nutation stand here and once more below, as the program always had it.
    p.GeoLaenge = NormalisiereWinkel(wahr - 0.00569L - 0.00478L * sinG(Om) - 20.4898L / 3600 / R);
    // GeoLaenge keeps the value from before aequatorial adds nutation to Laenge.
    p.Laenge = p.GeoLaenge;
    p.Breite = 0;
    aequatorial(p, T);
    return p;
}

tPosition MondPosition(Extended JD)
{
    const Extended T = JulianischeJahrhunderte(JD);
    const Extended T2 = T * T;
    const Extended T3 = T2 * T;
    const Extended T4 = T3 * T;
    const Extended Ls = NormalisiereWinkel(218.3164591L + 481267.88134236L * T - 0.0013268L * T2
                                           + T3 / 538841 - T4 / 65194000);
    const Extended D = NormalisiereWinkel(297.8502042L + 445267.1115168L * T - 0.00163L * T2
                                          + T3 / 545868 - T4 / 113065000);
    const Extended M = NormalisiereWinkel(357.5291092L + 35999.0502909L * T - 0.0001536L * T2
                                          + T3 / 24490000);
    const Extended Ms = NormalisiereWinkel(134.9634114L + 477198.8676313L * T + 0.008997L * T2
                                           + T3 / 69699 - T4 / 14712000);
    const Extended F = NormalisiereWinkel(93.2720993L + 483202.0175273L * T - 0.0034029L * T2
                                          - T3 / 3526000 + T4 / 863310000);
    const Extended E = 1 - 0.002516L * T - 0.0000074L * T2;
    const Extended A1 = NormalisiereWinkel(119.75L + 131.849L * T);
    const Extended A2 = NormalisiereWinkel(53.09L + 479264.29L * T);
    const Extended A3 = NormalisiereWinkel(313.45L + 481266.484L * T);

    // Terms with M = ±1 are scaled by E, and terms with M = ±2 by E squared.
    auto faktorE = [E](int m) { return m == 0 ? Extended(1) : (std::abs(m) == 1 ? E : E * E); };
    Extended sl = 0;
    Extended sr = 0;
    for (const meeus::MondZeileLR &z : meeus::kMondLR) {
        const Extended arg = z.D * D + z.M * M + z.Ms * Ms + z.F * F;
        const Extended f = faktorE(z.M);
        sl += z.L * f * sinG(arg);
        sr += z.R * f * cosG(arg);
    }
    Extended sb = 0;
    for (const meeus::MondZeileB &z : meeus::kMondB) {
        sb += z.B * faktorE(z.M) * sinG(z.D * D + z.M * M + z.Ms * Ms + z.F * F);
    }
    sl += 3958 * sinG(A1) + 1962 * sinG(Ls - F) + 318 * sinG(A2);
    sb += -2235 * sinG(Ls) + 382 * sinG(A3) + 175 * sinG(A1 - F) + 175 * sinG(A1 + F)
          + 127 * sinG(Ls - Ms) - 115 * sinG(Ls + Ms);

    tPosition p;
    // Table sums are in millionths of a degree for longitude and latitude and in thousandths of a
    // km for distance.
    p.GeoLaenge = NormalisiereWinkel(Ls + sl / 1000000);
    p.Laenge = p.GeoLaenge;
    p.Breite = sb / 1000000;
    p.Entfernung = 385000.56L + sr / 1000;
    p.Parallaxe = horizontaleParallaxe(p.Entfernung);
    aequatorial(p, T);
    return p;
}

void ParallaxeKorrektur(tPosition &Pos, Extended JD, Extended Breite, Extended Laenge)
{
    const Extended pi = horizontaleParallaxe(Pos.Entfernung);
    const Extended u = std::atan(0.99664719L * tanG(Breite)) / kRad;
    // Observer at sea level: the height terms vanish.
    const Extended rhoSin = 0.99664719L * sinG(u);
    const Extended rhoCos = cosG(u);
    // Laenge is subtracted from the sidereal time, so it counts positive to the west; the result
    // moves right ascension and declination to the observer and stores the parallax.
    const Extended H = Sternzeit(JD) - Laenge - Pos.Rektaszension;
    const Extended nenner = cosG(Pos.Deklination) - rhoCos * sinG(pi) * cosG(H);
    const Extended dAlpha = atan2G(-rhoCos * sinG(pi) * sinG(H), nenner);
    Pos.Deklination = atan2G((sinG(Pos.Deklination) - rhoSin * sinG(pi)) * cosG(dAlpha), nenner);
    Pos.Rektaszension += dAlpha;
    Pos.Parallaxe = pi;
}

Extended AufUntergangKern(Extended Theta0,
                          Extended L,
                          Extended Phi,
                          Extended h0,
                          const Extended (&Alpha)[3],
                          const Extended (&Delta)[3],
                          tEreignis Ereignis)
{
    const Extended nenner = cosG(Phi) * cosG(Delta[1]);
    const Extended cosH0 = nenner == 0 ? 2 : (sinG(h0) - sinG(Phi) * sinG(Delta[1])) / nenner;
    // The negated test also catches NaN; a zero denominator forces 2 and so the exception, as does
    // a body that never crosses h0 that day.
    if (!(cosH0 >= -1 && cosH0 <= 1)) {
        throw E_NoRiseSet();
    }
    const Extended H0 = std::acos(cosH0) / kRad;
    // Gives transit as a fraction of the day; rise and set lie H0/360 before and after it, and
    // bruchteil folds the result into 0..1.
    const Extended m0 = (Alpha[1] + L - Theta0) / 360;
    Extended m = m0;
    if (Ereignis == tEreignis::Aufgang) {
        m = m0 - H0 / 360;
    } else if (Ereignis == tEreignis::Untergang) {
        m = m0 + H0 / 360;
    }
    m = bruchteil(m);

    const Extended theta = Theta0 + 360.985647L * m;
    const Extended alpha = interpoliere(Alpha, m);
    const Extended delta = interpoliere(Delta, m);
    // The hour angle is moved into -180..180 so that the transit correction is small and signed.
    Extended H = NormalisiereWinkel(theta - L - alpha);
    if (H > 180) {
        H -= 360;
    }
    if (Ereignis == tEreignis::Zenit) {
        return m - H / 360;
    }
    const Extended h = asinG(sinG(Phi) * sinG(delta) + cosG(Phi) * cosG(delta) * cosG(H));
    const Extended d = 360 * cosG(delta) * cosG(Phi) * sinG(H);
    // One correction step from the altitude error; the result may leave 0..1 slightly, and a zero
    // derivative keeps m.
    return d == 0 ? m : m + (h - h0) / d;
}

TDateTime AufUntergang(
        bool Mond, Extended Breite, Extended Laenge, TDateTime Datum, tEreignis Ereignis)
{
    const Extended jd = JulianischesDatum(Datum);
    if (jd == 0) {
        throw E_OutOfAlgorithRange();
    }
    // 0 h of the date: JD 2451545.3 gives floor(2451544.8) + 0.5 = 2451544.5.
    const Extended jd0 = std::floor(jd - 0.5L) + 0.5L;
    Extended h0 = -0.8333L;
    // For the moon, the standard altitude depends on its parallax at the given instant, taken
    // after the observer correction.
    if (Mond) {
        tPosition jetzt = MondPosition(jd);
        ParallaxeKorrektur(jetzt, jd, Breite, Laenge);
        h0 = 0.7275L * jetzt.Parallaxe - 0.5666667L;
    }
    Extended alpha[3];
    Extended delta[3];
    // Positions at 0 h of the previous day, the day itself and the next day, matching the
    // interpolation indices -1, 0 and 1.
    for (int i = 0; i < 3; ++i) {
        const Extended t = jd0 + (i - 1);
        tPosition p = Mond ? MondPosition(t) : SonnenPosition(t);
        if (Mond) {
            ParallaxeKorrektur(p, t, Breite, Laenge);
        }
        alpha[i] = p.Rektaszension;
        delta[i] = p.Deklination;
    }
    const Extended m = AufUntergangKern(Sternzeit(jd0), Laenge, Breite, h0, alpha, delta, Ereignis);
    // The fraction m is added to 0 h of the day and converted back to TDateTime.
    return DatumAusLinearTagen(jd0 - kJdNull + m);
}

TDateTime SonnenAufgang(Extended Breite, Extended Laenge, TDateTime Datum)
{
    return AufUntergang(false, Breite, Laenge, Datum, tEreignis::Aufgang);
}

TDateTime SonnenUntergang(Extended Breite, Extended Laenge, TDateTime Datum)
{
    return AufUntergang(false, Breite, Laenge, Datum, tEreignis::Untergang);
}

TDateTime SonnenZenit(Extended Breite, Extended Laenge, TDateTime Datum)
{
    return AufUntergang(false, Breite, Laenge, Datum, tEreignis::Zenit);
}

TDateTime MondAufgang(Extended Breite, Extended Laenge, TDateTime Datum)
{
    return AufUntergang(true, Breite, Laenge, Datum, tEreignis::Aufgang);
}

TDateTime MondUntergang(Extended Breite, Extended Laenge, TDateTime Datum)
{
    return AufUntergang(true, Breite, Laenge, Datum, tEreignis::Untergang);
}

TDateTime MondZenit(Extended Breite, Extended Laenge, TDateTime Datum)
{
    return AufUntergang(true, Breite, Laenge, Datum, tEreignis::Zenit);
}

Extended JulianischerTermin(int Year, quint8 Kind)
{
    if (Year < -1000 || Year > 3000) {
        throw E_OutOfAlgorithRange();
    }
    // Kind 0 is the December solstice: the last row of the tables.
    const int zeile = (Kind >= 1 && Kind <= 3) ? Kind - 1 : 3;
    // Values of Kind above 3 also fall to row 3. Years before 1000 use Year/1000 as the polynomial
    // argument, later ones (Year - 2000)/1000, so 2024 gives 0.024.
    const bool frueh = Year < 1000;
    const double(&c)[5] = frueh ? meeus::kJde0Bis1000[zeile] : meeus::kJde0Ab1000[zeile];
    const Extended Y = frueh ? Extended(Year) / 1000 : Extended(Year - 2000) / 1000;
    // Evaluates the fourth-degree polynomial in Horner form; the periodic sum S is then scaled by
    // 0.00001 and divided by dLambda.
    const Extended jde0 = c[0] + Y * (c[1] + Y * (c[2] + Y * (c[3] + Y * c[4])));
    const Extended T = JulianischeJahrhunderte(jde0);
    const Extended W = 35999.373L * T - 2.47L;
    const Extended dLambda = 1 + 0.0334L * cosG(W) + 0.0007L * cosG(2 * W);
    Extended S = 0;
    for (const meeus::TerminZeile &z : meeus::kTermine) {
        S += z.A * cosG(z.B + z.C * T);
    }
    return jde0 + 0.00001L * S / dLambda;
}

TDateTime Jahreszeitbeginn(int Year, quint8 Kind)
{
    // Results before the Gregorian start come back as 0 from the conversion.
    return DatumAusJulianischemDatum(JulianischerTermin(Year, Kind));
}

Extended MondAlter(TDateTime Datum)
{
    const Extended jd = JulianischesDatum(Datum);
    const tPosition sonne = SonnenPosition(jd);
    const tPosition mond = MondPosition(jd);
    // Scales the elongation of 0..360 linearly onto 0..29.530589, so 180 degrees gives 14.7652945.
    return NormalisiereWinkel(mond.Laenge - sonne.Laenge) / 360 * 29.530589L;
}

Extended MondBeleuchtung(TDateTime Datum)
{
    const Extended jd = JulianischesDatum(Datum);
    return beleuchtung(SonnenPosition(jd), MondPosition(jd));
}

Extended MondBeleuchtungTag(TDateTime Datum)
{
    const Extended jd = JulianischesDatum(Datum);
    // Out-of-range dates fall back to the illumination at the given instant.
    if (jd == 0) {
        return MondBeleuchtung(Datum);
    }
    const Extended jd0 = std::floor(jd - 0.5L) + 0.5L;
    // Keeps the smallest of 24 hourly samples from 0 h; starting at 1 keeps the result within
    // 0..1.
    Extended k = 1;
    for (int stunde = 0; stunde < 24; ++stunde) {
        const Extended t = jd0 + Extended(stunde) / 24;
        const Extended ks = beleuchtung(SonnenPosition(t), MondPosition(t));
        if (ks < k) {
            k = ks;
        }
    }
    return k;
}

quint8 Mondphase(TDateTime Datum)
{
    const Extended gestern = MondBeleuchtungTag(DatumAusLinearTagen(LinearTage(Datum) - 1));
    const Extended heute = MondBeleuchtungTag(Datum);
    const Extended morgen = MondBeleuchtungTag(DatumAusLinearTagen(LinearTage(Datum) + 1));
    // Compares the daily minima: 0 when today is below both neighbours, 3 when falling, 1 when
    // rising or level, and 2 when today is above tomorrow but not below yesterday.
    if (gestern > heute) {
        return morgen > heute ? 0 : 3;
    }
    return morgen >= heute ? 1 : 2;
}

QString Sternzeichen(int Day, int Month, const QString &Default)
{
    if (Day < 1 || Day > 31 || Month < 1 || Month > 12) {
        return Default;
    }
    // Packs month and day as MMDD, so 15 March gives 315, which is Fische because it is above 219
    // and at most 320; day 31 is accepted for every month.
    const int key = Month * 100 + Day;
    const char *name = "Steinbock";
    if (key < 121 || key > 1221) {
        name = "Steinbock";
    } else if (key <= 219) {
        name = "Wassermann";
    } else if (key <= 320) {
        name = "Fische";
    } else if (key <= 420) {
        name = "Widder";
    } else if (key <= 520) {
        name = "Stier";
    } else if (key <= 621) {
        name = "Zwilling";
    } else if (key <= 722) {
        name = "Krebs";
    } else if (key <= 823) {
        name = "Löwe";
    } else if (key <= 923) {
        name = "Jungfrau";
    } else if (key <= 1023) {
        name = "Waage";
    } else if (key <= 1122) {
        name = "Skorpion";
    } else {
        name = "Schütze";
    }
    // The German name is passed for translation with the context Sternzeichen.
    return TranslateText(QString::fromUtf8(name), QStringLiteral("Sternzeichen"));
}

} // namespace frigano
