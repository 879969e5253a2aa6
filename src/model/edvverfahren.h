#pragma once

namespace frigano {

class tRaum;
struct KuehlKontext;

// Outcome of the computer method.
enum class EDVStatus {
    Berechnet, // day 14 simulated; results and report written
    KeineWaende // no counted surfaces: only the line "Keine Wände angegeben" was written
};

// Cooling load of one room by the computer method of VDI 2078 ("EDV-Verfahren"): transfer
// functions of the room type scaled to the room's surfaces, a steady-state start from the
// day's mean excitations, 14 days of the design month simulated from hour 4 of day 1 (days
// 1..5 without internal loads), the room temperature fed back into excitation 3.
//
// The caller prepares K and the room with KuehlKontextVorbereiten (kuehllast.h) and edv
// true. K.Drucken is on only for the detailed hour (while the document records) and as
// before afterwards; K.Anlaufphase is off after the call.
//
// Writes into the room (all values of day 14): Tage = 14; Ergebnisse rows ErgAussenluft
// (°C), ErgPersonenLatent and ErgPersonenDampf (W, g/h), ErgWaende (ground and outdoor-air
// floors, W), ErgFensterTrans and ErgFensterStrahlung (convective and radiative window
// radiation, W), ErgGesamt (delivered-hour cooling load, W, cooling positive, 0 while no
// plant runs), ErgWL1..ErgWL6 (cooling positive, W), ErgWLk (WL(k), cooling positive, W),
// ErgIstTemperatur and ErgSollTemperatur (°C); the four maxima fields (W, hour 1..24, 0 =
// none); every surface's Kuehllast (W, of the detailed hour). Other rows keep their values.
// Raum.Solltemp is never changed; K.Solltemp holds the last hour's value.
//
// Report into K.Druck: the day overview (header, table of day 14, maxima, legend, page break)
// and the detailed hour (Projekt.Uhrzeit, else the hour of the maximum, else 17).
//
// The load routines (Personenlast .. KombinierteAussentemperatur) must depend only on the
// hour, the phase (K.Anlaufphase) and K.Solltemp: each phase's 24 hours are computed once
// and repeated over its days.
//
// A room without surfaces of the counted kinds (enclosing area 0) gets the single line
// "Keine Wände angegeben" after the header and returns EDVStatus::KeineWaende; results and
// maxima are then untouched. Zero volume, zero areas and a zero denominator never give NaN.
EDVStatus EDVVerfahren(KuehlKontext &K, tRaum &Raum);

} // namespace frigano
