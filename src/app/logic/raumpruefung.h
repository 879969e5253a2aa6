#pragma once

#include <QString>

namespace frigano {

// The refusals of the room editor when it applies its controls to the working room, in the
// order it meets them.
enum class RaumAblehnung { Keine, Bauart, SiBereich, Raumvolumen };

// The controls' values the refusals look at.
struct RaumEingaben
{
    bool Kuehlung = false; // the room has the cooling load
    int Bauart = -1; // item of the construction-class box, -1 none
    int SiBereich = -1; // item of the short-method span box, -1 none
    bool Unbeheizt = false;
    double VRaum = 0.0; // m³; an empty field gives -1
};

// With the cooling load no construction class, then no short-method span; then an unheated
// room with a volume below 1 m³. The first that applies; Keine when none does.
RaumAblehnung RaumeingabenPruefen(const RaumEingaben &Eingaben);
// The information a refusal shows; empty for Keine.
QString RaumAblehnungText(RaumAblehnung Ablehnung);

} // namespace frigano
