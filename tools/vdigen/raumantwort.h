#pragma once

#include <array>

namespace frigano::vdigen {

// A quantity over the 24 hours of a day; index 0..23 = table hour 1..24 (the hour ending
// at that full hour).
using Tagesgang = std::array<double, 24>;

// Cooling load of the type room Raumtyp (0..3 = XL, L, M, S) caused by the radiative gain
// Gewinn repeated every day (periodic steady state), in the unit of the gain: the share
// SofortAnteil (0..1) at once, the rest through the room's transfer function of load kind 6
// scaled to a steady-state gain of 1, so the day's sum equals the gain's sum.
Tagesgang raumantwort(int Raumtyp, const Tagesgang &Gewinn, double SofortAnteil);

// Gewinn × Konvektiv at once plus raumantwort of the rest: the response to a gain of which
// the share Konvektiv (0..1) is convective.
Tagesgang raumantwortGemischt(int Raumtyp,
                              const Tagesgang &Gewinn,
                              double Konvektiv,
                              double SofortAnteil);

} // namespace frigano::vdigen
