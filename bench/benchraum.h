#pragma once

#include "model/konstanten.h"
#include "model/projekt.h"
#include "model/raum.h"
#include "model/vditabellen.h"

#include "support/raumbau.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// The office room, project and tables that the calculation benchmarks run on.
namespace frigano::bench {

// A July day in zones 1..4 in every cell the short method and the computer method read; the
// speed depends on which lookups run, not on the values.
inline void fuelleJuliTabellen(VdiTabellen &t)
{
    for (int h = 1; h <= 24; ++h) {
        const double welle = std::sin((h - 9) * std::numbers::pi / 12.0);
        for (int zone = 1; zone <= 4; ++zone) {
            t.TabelleB1(zone, 7, h) = 24.5 + 7.5 * welle;
        }
        for (int zeile = 0; zeile < 48; ++zeile) {
            t.TabelleA05(zeile, h) = 0.3 + 0.4 * std::max(0.0, welle);
        }
        for (int gruppe = 1; gruppe <= 12; ++gruppe) {
            for (int zeile = 0; zeile <= 8; ++zeile) {
                t.TabelleA18(gruppe, zeile, h) = 6.0 + 5.0 * welle;
            }
            for (int zeile = 0; zeile <= 1; ++zeile) {
                t.TabelleA21(gruppe, zeile, h) = 10.0 + 9.0 * welle;
            }
        }
        for (int typ = 0; typ <= 3; ++typ) {
            for (int zeile = 0; zeile <= 9; ++zeile) {
                t.TabelleB8(7, typ, zeile, h) = {0.4 + 0.3 * welle, 0.5 + 0.3 * welle};
            }
        }
        t.TabelleA15Hoehe(7, h) = h >= 4 && h <= 20 ? static_cast<int>(60 * welle + 1) : 0;
        t.TabelleA15Azimut(7, h) = h >= 4 && h <= 20 ? 15 * h - 90 : 0;
        if (h >= 4 && h <= 20) {
            const int I = static_cast<int>(600 * std::max(0.0, welle));
            for (int zeile = 0; zeile <= 9; ++zeile) {
                t.TabelleB2(7, zeile, h) = {I, I / 4};
                t.TabelleB6(7, zeile, h) = {I, I / 4};
            }
        }
    }
    for (int zone = 1; zone <= 4; ++zone) {
        t.TabelleB1(zone, 7, 25) = 32.0;
        t.TabelleB1(zone, 7, 26) = 24.5;
    }
}

// July in zone 1 with the office's window band: 2.4 m × 1.6 m, U 2.6, outer sun protection.
inline tProjekt bueroProjekt()
{
    tProjekt p;
    p.Monat = 7;
    p.Klimazone = 1;
    tFenster band;
    band.titel = QStringLiteral("Band");
    band.Breite = 2.4;
    band.Hoehe = 1.6;
    band.gV = 0.7;
    band.b = 0.5;
    band.bSz = 0.3;
    band.SZinnen = 5;
    band.kwerts = QStringLiteral("2,6");
    p.Fenster = {band};
    return p;
}

// An office of 12 m × 8 m under the roof, its façade facing HR with four windows of the
// band: inner walls, a door, persons, lighting, computers and outdoor air from 8 to 17 h.
inline tRaum buero(const QString &HR)
{
    using test::flaeche;
    tRaum r;
    r.Bauart = 2;
    r.VRaum = 12.0 * 8.0 * 3.2;
    r.ARaum = 96.0;
    tWand fenster = test::fenster(QStringLiteral("Band"), HR, 4);
    fenster.Abzug = true;
    r.Waende = {fenster,
                flaeche(WandAW, HR, 12.0, 3.5, QStringLiteral("0,5")),
                flaeche(WandIW, QStringLiteral("N"), 12.0, 3.2, QStringLiteral("1,5")),
                flaeche(WandIT, QStringLiteral("N"), 1.0, 2.1, QStringLiteral("2")),
                flaeche(WandIW, QStringLiteral("O"), 8.0, 3.2, QStringLiteral("1,5")),
                flaeche(WandDA, QStringLiteral("H"), 12.0, 8.0, QStringLiteral("0,3")),
                flaeche(WandFB, QStringLiteral("-"), 12.0, 8.0, QStringLiteral("1"))};
    r.Personen = {tPerson{8, 12, 10, 1}, tPerson{13, 17, 8, 1}};
    r.Beleuchtung = {tBeleuchtung{8, 17, 1440, 50, 1.0, 0.8}};
    r.Stoffe = {test::aussenluft(8, 17, 600.0)};
    tMaschine pc = test::geraet(150, 40, 8, 17);
    pc.Anz = 10;
    r.Maschinen = {pc};
    return r;
}

} // namespace frigano::bench
