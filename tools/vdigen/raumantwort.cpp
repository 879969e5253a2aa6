#include "raumantwort.h"

#include "model/vditabellen.h"

namespace frigano::vdigen {

namespace {

// Days run before the answer is taken; the slowest pole of the type rooms (about 0.97 per
// hour) has died away to far below a rounding step by then.
constexpr int kEinschwingTage = 200;

// Load kind 6: radiation absorbed at the inner surfaces.
constexpr int kArtStrahlung = 6;

} // namespace

Tagesgang raumantwort(int Raumtyp, const Tagesgang &Gewinn, double SofortAnteil)
{
    std::array<double, 6> k{};
    Uebertragungsfaktoren(Raumtyp, kArtStrahlung, k);
    const double b1 = k[0];
    const double b2 = k[1];
    const double a0 = k[2];
    const double a1 = k[3];
    const double a2 = k[4];
    const double a3 = k[5];
    // The transfer functions give the load with the sign of the computer method (cooling
    // negative) and lose a little to the outer surfaces; dividing by the steady-state gain
    // turns them into a response that keeps the energy of the gain.
    const double verstaerkung = (a0 + a1 + a2 + a3) / (1.0 - b1 - b2);

    auto e = [&Gewinn](int s) { return Gewinn[static_cast<size_t>(((s % 24) + 24) % 24)]; };
    double y1 = 0.0;
    double y2 = 0.0;
    Tagesgang antwort{};
    for (int s = 0; s < kEinschwingTage * 24; ++s) {
        const double y = a0 * e(s) + a1 * e(s - 1) + a2 * e(s - 2) + a3 * e(s - 3) + b1 * y1
                         + b2 * y2;
        y2 = y1;
        y1 = y;
        antwort[static_cast<size_t>(s % 24)] = y / verstaerkung;
    }
    for (size_t h = 0; h < antwort.size(); ++h) {
        antwort[h] = SofortAnteil * Gewinn[h] + (1.0 - SofortAnteil) * antwort[h];
    }
    return antwort;
}

Tagesgang raumantwortGemischt(int Raumtyp,
                              const Tagesgang &Gewinn,
                              double Konvektiv,
                              double SofortAnteil)
{
    Tagesgang antwort = raumantwort(Raumtyp, Gewinn, SofortAnteil);
    for (size_t h = 0; h < antwort.size(); ++h) {
        antwort[h] = Konvektiv * Gewinn[h] + (1.0 - Konvektiv) * antwort[h];
    }
    return antwort;
}

} // namespace frigano::vdigen
