#pragma once

namespace frigano {

class tRaum;
struct KuehlKontext;

// The short method ("Kurzverfahren") of VDI 2078: pass 1 computes hours 1..24 and writes the
// day table with the day maxima, pass 2 details one hour (Projekt.Uhrzeit, else the hour of
// the maximum; an hour outside 1..24 becomes 17). K must be prepared by
// KuehlKontextVorbereiten (kuehllast.h) with edv false; Raum.SiBereich in 0..3.
// Writes Ergebnisse rows ErgKorrektur..ErgGesamt of every hour (W, ErgKorrektur in K,
// ErgAussenluft in °C, ErgPersonenDampf in g/h; the rows of the detailed hour are computed
// twice with the same values), QNachbarraum (W) and the four maxima fields (W rounded half
// to even, hour 1..24, 0 = none); the computer method's rows ErgWL1..ErgSollTemperatur
// stay. K.Drucken is on only for the detailed hour while K.Druck records, and as before
// afterwards; without recording no report text is built. Zero volume or
// floor area gives no NaN: the specific loads show "0" or are left out.
void Kurzverfahren(KuehlKontext &K, tRaum &Raum);

} // namespace frigano
