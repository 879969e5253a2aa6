#pragma once

namespace frigano {

// Temperature in °C of the inner face of a surface with U-value k (W/m²K) and inner surface
// resistance R (m²K/W) between a room at thetaI and thetaX (°C) on its other side:
// thetaX + (1 − k·R)·(thetaI − thetaX). k = 0 gives thetaI.
double Oberflaechentemperatur(double k, double R, double thetaI, double thetaX);

// Room coefficient r of DIN 4701 for the joint permeability sum x in m³/(h·Pa^2/3) of a
// room with Innentueren inner doors: 1.0 without inner doors; otherwise 0.7 when x exceeds
// 10 per door (tight doors with threshold) or 30 per door (normal doors), else 0.9.
double Raumkennzahl(double x, int Innentueren, bool TuerMitSchwelle);

} // namespace frigano
