#include "sonne.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace frigano::vdigen {

namespace {

constexpr double kGrad = std::numbers::pi / 180.0;

// Days before the first of each month, no leap year.
constexpr std::array<int, 12> kTageVorMonat = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

// Relative optical air mass (Kasten and Young 1989) for the apparent altitude in degrees.
double luftmasse(double scheinbareHoehe)
{
    return 1.0
           / (std::sin(scheinbareHoehe * kGrad)
              + 0.50572 * std::pow(scheinbareHoehe + 6.07995, -1.6364));
}

// Rayleigh optical thickness of the ESRA model for the air mass m (Kasten 1996).
double rayleighDicke(double m)
{
    if (m <= 20.0) {
        return 1.0
               / (6.6296 + 1.7513 * m - 0.1202 * m * m + 0.0065 * m * m * m
                  - 0.00013 * m * m * m * m);
    }
    return 1.0 / (10.4 + 0.718 * m);
}

// Transmittance of a stack of two non-absorbing panes for one polarisation with the
// surface reflectance r, interreflections included.
double zweiScheiben(double r)
{
    return (1.0 - r) / (1.0 + 3.0 * r);
}

} // namespace

int tagDesJahres(int Monat)
{
    return kTageVorMonat[static_cast<size_t>(std::clamp(Monat, 1, 12) - 1)] + 21;
}

Sonnentag sonnentag(int TagImJahr)
{
    // Spencer (1971), day angle from 1 January.
    const double g = 2.0 * std::numbers::pi * (TagImJahr - 1) / 365.0;
    Sonnentag tag;
    tag.Deklination = (0.006918 - 0.399912 * std::cos(g) + 0.070257 * std::sin(g)
                       - 0.006758 * std::cos(2 * g) + 0.000907 * std::sin(2 * g)
                       - 0.002697 * std::cos(3 * g) + 0.00148 * std::sin(3 * g))
                      / kGrad;
    tag.Exzentrizitaet = 1.000110 + 0.034221 * std::cos(g) + 0.001280 * std::sin(g)
                         + 0.000719 * std::cos(2 * g) + 0.000077 * std::sin(2 * g);
    return tag;
}

Sonnenstand sonnenstand(const Sonnentag &Tag, double Breite, double Stunde)
{
    const double phi = Breite * kGrad;
    const double delta = Tag.Deklination * kGrad;
    const double omega = 15.0 * (Stunde - 12.0) * kGrad;
    const double sinHoehe = std::sin(phi) * std::sin(delta)
                            + std::cos(phi) * std::cos(delta) * std::cos(omega);
    Sonnenstand s;
    s.Hoehe = std::asin(std::clamp(sinHoehe, -1.0, 1.0)) / kGrad;
    // Azimuth from south, positive towards west, turned to north-based.
    const double vonSueden = std::atan2(std::sin(omega),
                                        std::sin(phi) * std::cos(omega)
                                                - std::cos(phi) * std::tan(delta));
    s.Azimut = 180.0 + vonSueden / kGrad;
    return s;
}

KlarerHimmel klarerHimmel(const Sonnentag &Tag, double Hoehe, double Linke)
{
    KlarerHimmel himmel;
    if (Hoehe <= 0.0) {
        return himmel;
    }
    const double extra = kSolarkonstante * Tag.Exzentrizitaet;

    // Beam: ESRA (Rigollier, Bauer and Wald 2000), altitude corrected for refraction.
    const double h = Hoehe * kGrad;
    const double refraktion = 0.061359 * (0.1594 + 1.1230 * h + 0.065656 * h * h)
                              / (1.0 + 28.9344 * h + 277.3971 * h * h);
    const double m = luftmasse(Hoehe + refraktion / kGrad);
    himmel.DirektNormal = extra * std::exp(-0.8662 * Linke * m * rayleighDicke(m));

    // Diffuse: transmission at zenith times the angular function of the altitude.
    const double t = Linke;
    const double trd = -1.5843e-2 + 3.0543e-2 * t + 3.797e-4 * t * t;
    double a0 = 2.6463e-1 - 6.1581e-2 * t + 3.1408e-3 * t * t;
    if (a0 * trd < 2e-3) {
        a0 = 2e-3 / trd;
    }
    const double a1 = 2.0402 + 1.8945e-2 * t - 1.1161e-2 * t * t;
    const double a2 = -1.3025 + 3.9231e-2 * t + 8.5079e-3 * t * t;
    const double s = std::sin(h);
    himmel.DiffusHorizontal = std::max(0.0, extra * trd * (a0 + a1 * s + a2 * s * s));
    return himmel;
}

double glasTransmission(double Winkel, double Brechzahl, double Extinktion, double Dicke)
{
    if (Winkel >= 90.0) {
        return 0.0;
    }
    const double theta = std::max(0.0, Winkel) * kGrad;
    const double thetaR = std::asin(std::sin(theta) / Brechzahl);
    double reflexion = 0.0;
    if (theta < 1e-9) {
        // Both polarisations alike at normal incidence.
        const double r = (Brechzahl - 1.0) / (Brechzahl + 1.0);
        reflexion = zweiScheiben(r * r);
    } else {
        const double sMinus = std::sin(thetaR - theta);
        const double sPlus = std::sin(thetaR + theta);
        const double tMinus = std::tan(thetaR - theta);
        const double tPlus = std::tan(thetaR + theta);
        const double senkrecht = sMinus * sMinus / (sPlus * sPlus);
        const double parallel = tMinus * tMinus / (tPlus * tPlus);
        reflexion = 0.5 * (zweiScheiben(senkrecht) + zweiScheiben(parallel));
    }
    const double absorption = std::exp(-Extinktion * 2.0 * Dicke / std::cos(thetaR));
    return reflexion * absorption;
}

double aequivalenterWinkelHimmel(double Neigung)
{
    return 59.68 - 0.1388 * Neigung + 0.001497 * Neigung * Neigung;
}

double aequivalenterWinkelBoden(double Neigung)
{
    return 90.0 - 0.5788 * Neigung + 0.002693 * Neigung * Neigung;
}

} // namespace frigano::vdigen
