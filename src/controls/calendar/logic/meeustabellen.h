#pragma once

// Periodic terms of Meeus, Astronomical Algorithms (tables 22.A, 47.A, 47.B, 27.A to 27.C).

namespace frigano::meeus {

// Nutation: multiples of D, M, M', F, Omega; Delta psi = (Psi + PsiT T) sin, Delta epsilon
// = (Eps + EpsT T) cos, in 0.0001".
struct NutationZeile
{
    signed char D, M, Ms, F, Om;
    double Psi, PsiT, Eps, EpsT;
};
inline constexpr int kNutationZeilen = 31;
extern const NutationZeile kNutation[kNutationZeilen];

// Moon: multiples of D, M, M', F; longitude in 0.000001 degree (sine), distance in 0.001 km
// (cosine), latitude in 0.000001 degree (sine).
struct MondZeileLR
{
    signed char D, M, Ms, F;
    double L, R;
};
struct MondZeileB
{
    signed char D, M, Ms, F;
    double B;
};
inline constexpr int kMondZeilen = 60;
extern const MondZeileLR kMondLR[kMondZeilen];
extern const MondZeileB kMondB[kMondZeilen];

// Mean equinoxes and solstices: coefficients of Y^0..Y^4, rows March, June, September,
// December; for -1000..1000 (Y = year / 1000) and 1000..3000 (Y = (year - 2000) / 1000).
extern const double kJde0Bis1000[4][5];
extern const double kJde0Ab1000[4][5];
// The 24 periodic terms A cos(B + C T).
struct TerminZeile
{
    double A, B, C;
};
inline constexpr int kTerminZeilen = 24;
extern const TerminZeile kTermine[kTerminZeilen];

} // namespace frigano::meeus
