/*
 * Checks the DIN 4701 room heating load from tRaum::heizlast against hand-computed values and
 * against the exact lines it prints into a DruckDokument. The HeizlastTest fixture gives the
 * project one window type F1 and gives the room fixed temperature, volume and air-change values.
 * Each test then sets the room's surfaces, calls heizlast, and reads back the total, each
 * surface's Flaeche and Heizlast, Lueftungswaermebedarf and the printed lines. The document is
 * cleared before each rerun, so a check sees only that run's lines. Further tests cover the room
 * coefficient, the int-range check of results, oversized results kept in Ueberlauf, and the rooms
 * of the example project.
 */
#include "model/heizlast.h"

#include "model/druckdokument.h"
#include "model/ergebnisbereich.h"
#include "model/etage.h"
#include "model/konstanten.h"
#include "model/projekt.h"
#include "model/projektdatei.h"
#include "model/raum.h"

#include "base/binarydata.h"
#include "base/inifile2.h"
#include "base/numformat.h"

#include "support/beispielprojekt.h"
#include "support/fakes.h"

#include <QFile>
#include <QTemporaryDir>

#include "support/raumbau.h"
#include "support/zeilen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace frigano {
namespace {

// Heat flows are printed and returned in whole W; a tenth of a W separates a right value
// from a wrong one.
constexpr double kW = 0.05;

using test::erwarteZeilen;
using test::flaeche;

// True when some line contains Text.
bool enthaelt(const QStringList &Zeilen, const QString &Text)
{
    // Substring match anywhere in any line, so an empty list gives false and the first hit ends
    // the search.
    for (const QString &z : Zeilen) {
        if (z.contains(Text)) {
            return true;
        }
    }
    return false;
}

// Window of type F1, deducted from the next surface, exposed to wind.
tWand fensterF1(int Anz)
{
    // Anz scales area and joints: two windows give 2 m² and 8 m of joints in ReportOfASmallRoom.
    tWand w;
    w.Typ = WandAF;
    w.HR = QStringLiteral("S");
    w.fenstertyp = QStringLiteral("F1");
    w.Anz = Anz;
    w.Abzug = true;
    w.Anstrom = true;
    return w;
}

class HeizlastTest : public test::FoundationTest
{
protected:
    // The base SetUp runs first so the values below sit on top of it.
    void SetUp() override
    {
        test::FoundationTest::SetUp();
        // Windows here are 1 × 1 m with U-value text "3", 4 m of joints and joint coefficient 0.5,
        // so each window adds a·l = 2 to the permeabilities.
        tFenster f1;
        f1.titel = QStringLiteral("F1");
        f1.kwerts = QStringLiteral("3");
        f1.Breite = 1.0;
        f1.Hoehe = 1.0;
        f1.fugenLaenge = 4.0;
        f1.fugendurch = 0.5;
        // Replacing the list leaves F1 as the only window type a room can resolve, so any other
        // fenstertyp counts as unknown.
        projekt.Fenster = {f1};

        // With the project's θa of -10 this 20 °C room gives the 30 K difference used throughout;
        // BauartH 0 prints as "leicht", and no inner doors keeps r at 1.0.
        raum.tNormI = 20;
        raum.BauartH = 0;
        raum.VRaum = 50.0;
        raum.BetaMin = 0.5;
        raum.Innentueren = 0;
    }

    // Two F1 windows deducted from a 5 × 3 m outer wall of U-value 1.
    void fensterUndWand()
    {
        tWand wand = flaeche(WandAW, QStringLiteral("S"), 5.0, 3.0, QStringLiteral("1"));
        // The window comes first because its deduction applies to the surface after it, which
        // turns the 15 m² wall into 13 m².
        raum.Waende = {fensterF1(2), wand};
    }

    tProjekt projekt; // defaults: θa -10, detached, low wind, normal, 10 m high
    tRaum raum;
    DruckDokument druck;
};

TEST_F(HeizlastTest, HandComputedRoomWithWindowAndWall)
{
    // θa' = -10, Δθ = 30 K. Window: 2 m², k' = 3 + ΔkA 0.2 → 192 W. Wall: 15 - 2 = 13 m²,
    // ΔkA 0 → 390 W. Joints 2 × 4 × 0.5 = 4 exposed: Q_FLS = Q_FLG = 4 × 0.72 × 30 = 86.4 W.
    // Minimum air change 0.5 × 50 / 3.6 × 1.2 × 30 = 250 W.
    struct Fall
    {
        double VRaum;
        int Lueftung;
        double Ergebnis;
    };
    // For 50 m³ the minimum air change of 250 W beats the joints' 86 W, giving 192 + 390 + 250 =
    // 832; with no volume the joints decide, 582 + 86 = 668.
    for (const Fall f : {Fall{50.0, 250, 832.0}, Fall{0.0, 86, 668.0}}) {
        SCOPED_TRACE(f.VRaum);
        // Both passes must agree, so printing may not change any computed value.
        for (const bool drucken : {false, true}) {
            SCOPED_TRACE(drucken);
            // Surfaces are rebuilt each pass since heizlast writes Flaeche and Heizlast back into
            // them.
            fensterUndWand();
            raum.VRaum = f.VRaum;
            druck.clear();
            EXPECT_NEAR(raum.heizlast(druck, projekt, drucken), f.Ergebnis, kW);
            EXPECT_EQ(raum.Lueftungswaermebedarf, f.Lueftung);
            EXPECT_NEAR(raum.Waende[0].Flaeche, 2.0, 1e-12);
            EXPECT_NEAR(raum.Waende[1].Flaeche, 13.0, 1e-12);
            EXPECT_NEAR(raum.Waende[0].Heizlast, 192.0, kW);
            EXPECT_NEAR(raum.Waende[1].Heizlast, 390.0, kW);
            // Lines appear only when printing is requested.
            EXPECT_EQ(druck.Zeilen().isEmpty(), !drucken);
        }
    }
}

TEST_F(HeizlastTest, ReportOfASmallRoom)
{
    projekt.pnr = QStringLiteral("P1");
    projekt.pb1 = QStringLiteral("Haus");
    projekt.Bearbeiter = QStringLiteral("K");
    fensterUndWand();
    // An exhaust-air surplus is reported but leaves Q_L alone: 100 / 3.6 × 1.2 × 5 = 167 W.
    raum.VAbluftstrom = 100;
    raum.TAbluftstrom = 15;

    // The exhaust-air surplus leaves the total at the same 832 W as without it.
    EXPECT_NEAR(raum.heizlast(druck, projekt, true), 832.0, kW);

    // Mean U-value (3 × 2 + 1 × 13) / 15 = 1.27. Surface temperatures: window
    // -10 + 0.61 × 30 = 8.3, wall -10 + 0.87 × 30 = 16.1; Σ(θs·A) = 16.6 + 209.3 = 225.9.
    // Mould check: wall 16.1 °C → 78 %, window 8.3 °C → 47 %.
    erwarteZeilen(
            druck.Zeilen(),
            {QStringLiteral("°ÜNorm-Wärmebedarfsberechnung nach DIN 4701 (März 1983)"),
             QStringLiteral("Höhe über Erdboden h: 0,00 m  Bauart: leicht"),
             QStringLiteral("Norm-Außentemperatur °(teta °(sub a°(-sub  = °(teta °(sub a°(-sub  ' "
                            "+ °(delta °(teta °(sub a°(-sub  = -10°C + 0°C = -10 °C  "
                            "Norm-Innentemperatur: °(teta °(sub i°(-sub  : 20°C"),
             QStringLiteral("Einzelhaustyp, normale Lage, windschwach H=0,72WhPa°(super "
                            "2/3°(-super /m³K  °(epsilon °(sub GA°(-sub  : 1,0 °(epsilon °(sub "
                            "SA°(-sub  : 1,0 °(epsilon °(sub SN°(-sub  : 0,0"),
             QStringLiteral("°H8"),
             QStringLiteral("°TK3,1,-5,6,-5,-5,-6,-6,-6,-6,-4,-7,-5,-5,-6,4,28"),
             QStringLiteral("°ZAQLOR"),
             QStringLiteral("Zeile|Typ|Himmelsrichtung|Anzahl|Breite|Höhe/Länge|Fläche|"
                            "Durchgangskoeffizient|Temperaturdifferenz|Wärmebedarf|Fugenlänge / "
                            "Teil|Fugendurchlaßkoeffizient|Durchlässigkeit|An- / Nicht- "
                            "angeströmt"),
             QStringLiteral("°ZALOURz"),
             QStringLiteral("-|-|-|n|b|h|A'|k|°(delta T|°.Q °(sub T°(-sub|l|a|n°(* a°(* "
                            "l|A/N|Kommentar"),
             QStringLiteral("°ZALOU2Rz"),
             QStringLiteral("-|-|-|-|m|m|m²|W/m²K|K|W|m|||-"),
             QStringLiteral("°Z+|+|+z|+|+|+|+|+|+|+|+|+|+|+z|+"),
             QStringLiteral("1|AF|S|2|1,00|1,00|2,0|3,20|30|192|8,00|0,50|4,00|A|k°(sub F°(-sub  "
                            "= 3,00; °(delta k°(sub A°(-sub  =0,2;°(delta k°(sub s°(-sub  = 0,0"),
             QStringLiteral("2|AW|S|1|5,00|3,00|13,0|1,00|30|390|||||k°(sub W°(-sub  = 1,00; "
                            "°(delta k°(sub A°(-sub  =0,0"),
             QString(),
             QStringLiteral("°H10"),
             QStringLiteral("Lüftungswärmebedarf"),
             QStringLiteral("°L1"),
             QStringLiteral("Durchläßigkeiten: angeströmt °(sum (a°(* l)°(sub A°(-sub =4,0 m³/(h "
                            "Pa°(super 2/3°(-super )  nicht angeströmte °(sum (a°(* l)°(sub "
                            "N°(-sub =0,0 m³/(h Pa°(super 2/3°(-super )"),
             QStringLiteral("°(sum (a°(* l)°(sub A°(-sub / °(sum (a°(* l)°(sub N°(-sub =nicht "
                            "bestimmbar"),
             QStringLiteral("Innentürenvorgabe Anzahl: 0  normal, ohne Schwelle"),
             QStringLiteral("Raumkennzahl r : 1,0   °.Q °(sub FLS°(-sub  = 86 W     r : 1,0   "
                            "°.Q °(sub FLG°(-sub  = 86 W"),
             QStringLiteral("Abluftüberschuß: 100 [m³/h]; t°(sub nachströmende.Luft°(-sub : "
                            "15°C   °(delta °.Q °(sub RLT°(-sub  = 167 W"),
             QStringLiteral("Mindestaussenluftwechsel: 0,5 [1/h]"),
             QStringLiteral("Mindest-Lüftungswärmebedarf °.Q °(sub L,min°(-sub  = 250 W"),
             QStringLiteral("Norm-Lüftungswärmebedarf °.Q °(sub L°(-sub =250 W"),
             QStringLiteral("°L0"),
             QString(),
             QStringLiteral("Norm-Transmissions-Wärmebedarf °.Q °(sub T°(-sub = 582 W     "
                            "Krischer-Wert D = 1,29 W/m²K"),
             QStringLiteral("Norm-Wärmedarf °(colfett °.Q °(sub N°(-sub = 832 W°(col-   "
                            "anteiliger Lüftungswärmebedarf : °.Q°(sub L°(-sub / °.Q°(sub "
                            "T°(-sub = 0,43"),
             QStringLiteral("Mittlerer k-Wert k°(sub W+F°(-sub  = 1,27 W/m²K"),
             QString(),
             QStringLiteral("°(col_ Operative (empfundene) Raumtemperatur°(col-  (DIN 1946, Teil "
                            "2)"),
             QStringLiteral("°(teta °(sub r°(-sub  = °(sum (A°(* t) / °(sum A  = 225,9 / 15,0 = "
                            "15,1 °C   t°(sub o°(-sub  = °(col_ 17,5°C°(col-"),
             QString(),
             QStringLiteral("°XA"),
             QStringLiteral("°H10"),
             QStringLiteral("°TK0|0,20,50,-30"),
             QStringLiteral("Projekt-Nr: P1|Haus |Bearbeiter: K"),
             QStringLiteral("°ZC2U|Ur"),
             QString(),
             QStringLiteral("°ÜErmittlung der Maximalen Raumluftfeuchte gegen Schimmelpilzbildung"),
             QStringLiteral("°TK2,1,-7,7,-7,-10,-10,-15"),
             QStringLiteral("°Z+|+|+z|+|+"),
             QStringLiteral("Zeile|Typ|Hr|k-Wert|t°(sub IW°(-sub|max. Feuchte"),
             QStringLiteral("°Z+|+|+z|+|+"),
             QStringLiteral("-|-|-|W/m²K|°C|%"),
             QStringLiteral("°Z+|+|+z|+|+"),
             QStringLiteral("1|AF|S|3,0|8,3|47"),
             QStringLiteral("2|AW|S|1,0|16,1|78"),
             QString(),
             QStringLiteral("Maximale Luftfeuchte im Raum: 47% (Zeile 1, AF)   Sie sollte "
                            "vorsichtshalber nur 80% davon betragen: °(colfett 38%°(col-")});
}

TEST_F(HeizlastTest, HouseCoefficientBySituation)
{
    // Without volume only the joints count: Q_L = 4 × H × 30 K (rounded).
    struct Fall
    {
        bool Einzelhaus, Windschwach, normaleLage;
        int Lueftung;
        const char *Text;
    };
    // Each expected Q_L is 4 × H × 30 K rounded, e.g. 4 × 0.72 × 30 = 86.4 → 86 and 4 × 3.10 × 30
    // = 372.
    const Fall Faelle[] = {
            {true, true, true, 86, "Einzelhaustyp, normale Lage, windschwach H=0,72"},
            {true, false, false, 372, "Einzelhaustyp, freie Lage, windstark H=3,10"},
            {true, true, false, 216, "Einzelhaustyp, freie Lage, windschwach H=1,80"},
            {true, false, true, 216, "Einzelhaustyp, normale Lage, windstark H=1,80"},
            {false, true, true, 62, "Reihenhaustyp, normale Lage, windschwach H=0,52"},
            {false, false, false, 264, "Reihenhaustyp, freie Lage, windstark H=2,20"},
            {false, true, false, 156, "Reihenhaustyp, freie Lage, windschwach H=1,30"},
    };
    for (const Fall &f : Faelle) {
        SCOPED_TRACE(f.Text);
        projekt.Einzelhaustyp = f.Einzelhaus;
        projekt.Windschwach = f.Windschwach;
        projekt.normaleLage = f.normaleLage;
        fensterUndWand();
        // Zero volume lets the joints, and with them H, decide Q_L.
        raum.VRaum = 0.0;
        druck.clear();
        // Printing is on because the house-type line is read from the report.
        raum.heizlast(druck, projekt, true);
        EXPECT_EQ(raum.Lueftungswaermebedarf, f.Lueftung);
        // Index 3 is the house-type line, after the title, height and temperature lines, as in
        // ReportOfASmallRoom.
        ASSERT_GE(druck.Zeilen().size(), 4);
        EXPECT_TRUE(druck.Zeilen()[3].startsWith(QString::fromUtf8(f.Text)));
    }
}

TEST_F(HeizlastTest, HeightFactorsOfATallBuilding)
{
    // Detached, low wind, normal: a 0.6605, b 2, c -0.1904, d -0.7334; HG 30 m, h 5 m:
    // εGA = 1 (h below 10 m); εSA = (max(0, 0.1465·4·10^(2/3) + 0.1904 + 0.7334·30
    // - 1.548·5) / 2.642)^(2/3) = 3.482; εSN with -0.04395 in place of 0.1465: 2.987.
    projekt.GebaeudeH = 30.0;
    raum.HoeheErde = 5.0;
    raum.VRaum = 0.0;
    // One door with a threshold sets the per-door joint bound of 10 that drives r below.
    raum.Innentueren = 1;
    raum.TuerMitSchwelle = true;
    tWand zu = fensterF1(4);
    zu.Anstrom = false; // 4 × 4 × 0.5 = 8 not exposed
    // Joint units: the two exposed windows give 2 × 4 × 0.5 = 4 and the four others 8, 12 in all.
    raum.Waende = {fensterF1(2),
                   zu,
                   flaeche(WandAW, QStringLiteral("-"), 5.0, 3.0, QStringLiteral("1"))};

    raum.heizlast(druck, projekt, true);
    // The printed coefficients are 3.482 and 2.987 rounded to one decimal.
    EXPECT_TRUE(druck.Zeilen()[3].endsWith(QStringLiteral(
            ": 1,0 °(epsilon °(sub SA°(-sub  : 3,5 °(epsilon °(sub SN°(-sub  : 3,0")));
    // Tight doors: r = 0.7 for all joints (12 > 10 per door), 0.9 for the exposed ones alone.
    // Q_FLS = (3.482·4 + 2.987·8)·0.72·0.7·30 = 571.9 W; Q_FLG = 4·0.72·0.9·30 = 77.8 W.
    EXPECT_EQ(raum.Lueftungswaermebedarf, 572);
    EXPECT_TRUE(enthaelt(druck.Zeilen(),
                         QStringLiteral("Raumkennzahl r : 0,7   °.Q °(sub FLS°(-sub  = 572 W     r "
                                        ": 0,9   °.Q °(sub FLG°(-sub  = 78 W")));

    // Exactly 10 m: uniform wind pressure; the not exposed joints drop out, also from r.
    projekt.GebaeudeH = 10.0;
    druck.clear();
    raum.heizlast(druck, projekt, true);
    // Only the 4 exposed units remain: 4 × 0.72 × 0.9 × 30 = 77.8 → 78.
    EXPECT_EQ(raum.Lueftungswaermebedarf, 78);
    EXPECT_TRUE(enthaelt(druck.Zeilen(),
                         QStringLiteral("Raumkennzahl r : 0,9   °.Q °(sub FLS°(-sub  = 78 W     r "
                                        ": 0,9   °.Q °(sub FLG°(-sub  = 78 W")));
    EXPECT_TRUE(druck.Zeilen()[3].endsWith(QStringLiteral(
            ": 1,0 °(epsilon °(sub SA°(-sub  : 1,0 °(epsilon °(sub SN°(-sub  : 0,0")));
}

TEST(Heizlast, RoomCoefficient)
{
    struct Fall
    {
        double x;
        int Tueren;
        bool Schwelle;
        double r;
    };
    // The cases fit a bound on joint length per door. Without a threshold, 30 still gives 0.9 and
    // 30.5 gives 0.7. 50 over two doors is 25 each, so 0.9. With a threshold the bound is 10. No
    // doors gives 1.0.
    const Fall Faelle[] = {
            {100.0, 0, false, 1.0},
            {30.0, 1, false, 0.9},
            {30.5, 1, false, 0.7},
            {50.0, 2, false, 0.9},
            {10.0, 1, true, 0.9},
            {10.5, 1, true, 0.7},
    };
    for (const Fall &f : Faelle) {
        SCOPED_TRACE(f.x);
        SCOPED_TRACE(f.Tueren);
        EXPECT_DOUBLE_EQ(Raumkennzahl(f.x, f.Tueren, f.Schwelle), f.r);
    }
}

TEST_F(HeizlastTest, SurfaceKindsAndTheirTemperatureDifferences)
{
    // U-value 2: ΔkA = Round(1.848 × 2^2.258) / 10 = 0.1 for outer surfaces only; 20 m².
    // A neighbour at 12.5 °C prints its temperature and the difference of 7.5 K it is
    // computed with, so the row multiplies out: 7.5 × 20 × 2 = 300.
    struct Fall
    {
        int Typ;
        bool FBS;
        double tnrh;
        double Heizlast;
        const char *Zeile;
    };
    // Outer surfaces use k + ΔkA = 2.1 over 30 K: 20 × 2.1 × 30 = 1260. Inner wall and floor
    // against a 10 °C neighbour use k = 2 over 10 K = 400. The FBS floor takes the full 30 K but
    // no ΔkA: 20 × 2 × 30 = 1200.
    const Fall Faelle[] = {
            {WandAW, false, 10.0, 1260.0, "1|AW|S|1|5,00|4,00|20,0|2,10|30|1.260|"},
            {WandDA, false, 10.0, 1260.0, "1|DA|-|1|5,00|4,00|20,0|2,10|30|1.260|"},
            {WandAT, false, 10.0, 1260.0, "1|AT|S|1|5,00|4,00|20,0|2,10|30|1.260|0,00|0,00|0,00|A|"},
            {WandIW,
             false,
             10.0,
             400.0,
             "1|IW|S|1|5,00|4,00|20,0|2,00|10|400|||||t°(sub NR°(-sub  = 10°C"},
            {WandIW,
             false,
             12.5,
             300.0,
             "1|IW|S|1|5,00|4,00|20,0|2,00|7,5|300|||||t°(sub NR°(-sub  = 12,5°C"},
            {WandFB,
             false,
             10.0,
             400.0,
             "1|FB|-|1|5,00|4,00|20,0|2,00|10|400|||||t°(sub NR°(-sub  = 10°C"},
            {WandFB,
             true,
             10.0,
             1200.0,
             "1|FB a|-|1|5,00|4,00|20,0|2,00|30|1.200|||||außenluftberührt"},
    };
    for (const Fall &f : Faelle) {
        SCOPED_TRACE(f.Zeile);
        // Every case passes direction S; the DA and FB rows print "-" in its place.
        tWand w = flaeche(f.Typ, QStringLiteral("S"), 5.0, 4.0, QStringLiteral("2"));
        w.FBS = f.FBS;
        w.tnrh = f.tnrh;
        raum.Waende = {w};
        druck.clear();
        raum.heizlast(druck, projekt, true);
        EXPECT_NEAR(raum.Waende[0].Heizlast, f.Heizlast, kW);
        // Among these only the AT row fills the joint columns, here with zeros.
        EXPECT_TRUE(enthaelt(druck.Zeilen(), QString::fromUtf8(f.Zeile)));
    }
}

TEST_F(HeizlastTest, GroundContactThroughTheSharedResistances)
{
    test::mitGebaeude(projekt);
    tWand w = flaeche(WandAW, QStringLiteral("N"), 5.0, 2.0, QStringLiteral("0,5"));
    // A ground surface prints as "AW e" and gets a second row for the groundwater term.
    w.erde = true;
    raum.Waende = {w};
    // No volume and no joints leave ventilation at 0, so the total is the ground terms alone.
    raum.VRaum = 0.0;

    // R_w = 2 - 0.17 = 1.83; R_λ,A = 0.24·√(3^-0.44·200·2^-0.36) = 2.353;
    // R_AL = 1.83 + 2.353 + 0.04 + 0.13 = 4.353 → (20 - 5) / 4.353 × 10 = 34.46 W;
    // R_GW = 1.83 + 3 / 1.5 + 0.13 = 3.96 → (20 - 10) / 3.96 × 10 = 25.25 W.
    EXPECT_NEAR(raum.heizlast(druck, projekt, true), 60.0, kW);
    // The surface carries the unrounded sum of both rows.
    EXPECT_NEAR(raum.Waende[0].Heizlast, 59.71, 0.01);
    EXPECT_TRUE(enthaelt(druck.Zeilen(),
                         QStringLiteral("1|AW e|N|1|5,00|2,00|10,0|0,23|15|34|||||R°(sub "
                                        "lambda,A°(-sub  = 2,35 R°(sub AL°(-sub  = 4,35")));
    // Printed U-values are the inverse resistances: 1 / 4.353 = 0.23 in the first row, 1 / 3.96 =
    // 0.25 here.
    EXPECT_TRUE(enthaelt(druck.Zeilen(),
                         QStringLiteral("|||||||0,25|10|25|||||R°(sub lamda,E°(-sub  = 2,00  "
                                        "R°(sub GW°(-sub  = 3,96")));

    // Without soil conductivity only the outdoor-air term is left.
    projekt.LambdaErdreich = 0.0;
    druck.clear();
    // Only the outdoor-air part remains: 34.46 W on the surface, 34 in the total.
    EXPECT_NEAR(raum.heizlast(druck, projekt, true), 34.0, kW);
    EXPECT_NEAR(raum.Waende[0].Heizlast, 34.46, 0.01);
    EXPECT_TRUE(enthaelt(druck.Zeilen(),
                         QString(14, u'|') + QStringLiteral("R°(sub GW°(-sub  nicht bestimmbar")));

    // Without the building's dimensions (the project default) the ground term is left out.
    for (double *Mass : {&projekt.GebaeudeL, &projekt.GebaeudeB, &projekt.ABoden}) {
        const double alt = *Mass;
        *Mass = 0.0;
        druck.clear();
        EXPECT_NEAR(raum.heizlast(druck, projekt, true), 0.0, kW);
        // -1000 marks the surface as not computed; it stays out of the 0 W total.
        EXPECT_DOUBLE_EQ(raum.Waende[0].Heizlast, -1000.0);
        EXPECT_TRUE(enthaelt(druck.Zeilen(),
                             QStringLiteral("1|AW e|N|1|5,00|2,00|10,0|") + QString(7, u'|')
                                     + QStringLiteral("Gebäudeabmessungen fehlen")));
        *Mass = alt;
    }
}

TEST_F(HeizlastTest, RoomWithoutSurfaces)
{
    // With no surfaces only the minimum air change counts: 0.5 × 50 / 3.6 × 1.2 × 30 = 250 W.
    EXPECT_NEAR(raum.heizlast(druck, projekt, true), 250.0, kW);
    EXPECT_EQ(raum.Lueftungswaermebedarf, 250);
    // Zero transmission shows as a "-" ratio, D 0.00, no mean U-value, no operative temperature
    // and 0 % humidity instead of a quotient.
    const QStringList &z = druck.Zeilen();
    EXPECT_TRUE(enthaelt(z, QStringLiteral("°(sub N°(-sub =nicht bestimmbar")));
    EXPECT_TRUE(enthaelt(z, QStringLiteral("Krischer-Wert D = 0,00 W/m²K")));
    EXPECT_TRUE(enthaelt(z,
                         QStringLiteral(" = 250 W°(col-   anteiliger Lüftungswärmebedarf : "
                                        "°.Q°(sub L°(-sub / °.Q°(sub T°(-sub = -")));
    EXPECT_FALSE(enthaelt(z, QStringLiteral("Mittlerer k-Wert")));
    EXPECT_FALSE(enthaelt(z, QStringLiteral("Operative")));
    EXPECT_EQ(z.last(),
              QStringLiteral("Maximale Luftfeuchte im Raum: 0%   Sie sollte vorsichtshalber nur "
                             "80% davon betragen: °(colfett 0%°(col-"));
}

TEST_F(HeizlastTest, FootnoteOnlyForLightBuildingsWithLowMeanUValue)
{
    raum.Waende = {flaeche(WandAW, QStringLiteral("-"), 5.0, 3.0, QStringLiteral("0,8"))};
    const QString Fussnote = QStringLiteral("DIN 4701 Teil 1, Seite 5, Fußnote 5");
    raum.heizlast(druck, projekt, true);
    // At exactly 0.8 in a light room (BauartH 0) the mean U-value line carries the "<= 0,8"
    // marker.
    EXPECT_TRUE(enthaelt(druck.Zeilen(),
                         QStringLiteral("Mittlerer k-Wert k°(sub W+F°(-sub  = 0,80 "
                                        "W/m²K °(<= 0,8 W/m²K °(->  ")));
    // The other BauartH values still print the mean U-value but not the footnote.
    for (const int BauartH : {1, 2}) {
        raum.BauartH = BauartH;
        druck.clear();
        raum.heizlast(druck, projekt, true);
        EXPECT_TRUE(enthaelt(druck.Zeilen(), QStringLiteral("Mittlerer k-Wert")));
        EXPECT_FALSE(enthaelt(druck.Zeilen(), Fussnote));
    }
}

TEST_F(HeizlastTest, BadInputGivesNotesInsteadOfNaN)
{
    // Unknown U-value title, unknown window type, a room as cold as the outdoor air (no
    // temperature difference for the Krischer value) and a wall whose deduction eats it.
    tWand fremd = fensterF1(1);
    fremd.fenstertyp = QStringLiteral("gibt es nicht");
    // Row 1 has an unknown U title and row 2 an unknown window type. Row 3 holds four F1 windows
    // whose 4 m² deduction eats the 2 × 2 m wall of row 4. Row 5 is an IR surface with no U-value
    // text.
    raum.Waende = {flaeche(WandAW, QStringLiteral("-"), 5.0, 3.0, QStringLiteral("XYZ")),
                   fremd,
                   fensterF1(4),
                   flaeche(WandAW, QStringLiteral("-"), 2.0, 2.0, QStringLiteral("1")),
                   flaeche(WandIR, QStringLiteral("-"), 5.0, 0.3, QString())};
    // Equal to θa, so there is no temperature difference for the Krischer value, which prints as
    // 0.00.
    raum.tNormI = -10;
    const double Ergebnis = raum.heizlast(druck, projekt, true);
    EXPECT_TRUE(std::isfinite(Ergebnis));
    // Each surface, the skipped ones included, must hold a finite value.
    for (const tWand &w : std::as_const(raum.Waende)) {
        EXPECT_TRUE(std::isfinite(w.Heizlast));
    }
    // Rows 1 and 5 are left out with the -1000 marker.
    EXPECT_DOUBLE_EQ(raum.Waende[0].Heizlast, -1000.0);
    EXPECT_DOUBLE_EQ(raum.Waende[4].Heizlast, -1000.0);
    const QStringList &z = druck.Zeilen();
    EXPECT_TRUE(enthaelt(z,
                         QStringLiteral("1|AW|-|1|5,00|3,00|15,0|") + QString(7, u'|')
                                 + QStringLiteral("k-Wert unbekannt")));
    EXPECT_TRUE(enthaelt(z,
                         QStringLiteral(
                                 "2|AF|S|1|0,00|0,00|0,0||||0,00|0,00|0,00|A|k-Wert unbekannt")));
    EXPECT_TRUE(enthaelt(z, QStringLiteral("5|IR||||")));
    EXPECT_TRUE(enthaelt(z, QStringLiteral("Krischer-Wert D = 0,00 W/m²K")));
    // The mould-check row prints ? for the unknown U-value.
    EXPECT_TRUE(enthaelt(z, QStringLiteral("1|AW|-|?|")));
    // The summary names rows 1 and 2, the two with an unknown U-value.
    EXPECT_TRUE(enthaelt(z, QStringLiteral("k-Wert unbekannt, nicht berücksichtigt: Zeile 1, 2")));
    EXPECT_FALSE(enthaelt(z, QStringLiteral("NAN")));
    EXPECT_FALSE(enthaelt(z, QStringLiteral("INF")));
}

TEST(Ergebnisbereich, RoundedValueMustFitTheIntFields)
{
    // Values straddle both int limits after rounding; NaN and infinity must be rejected.
    const struct
    {
        double Wert;
        bool Passt;
    } Faelle[] = {{2147483647.4, true},
                  {2147483647.5, false}, // rounds to 2^31
                  {-2147483648.0, true},
                  {-2147483648.5, true}, // rounds to the even -2^31
                  {-2147483648.6, false},
                  {std::nan(""), false},
                  {-HUGE_VAL, false}};
    for (const auto &c : Faelle) {
        EXPECT_EQ(ErgebnisImBereich(c.Wert), c.Passt) << c.Wert;
    }
}

TEST_F(HeizlastTest, ResultsBeyondTheIntFieldsAreKeptNotThrown)
{
    // The largest air change in a hall of 5.4 million m³: Q_L = 100 · 5.4e6 / 3 · 30 K.
    raum.BetaMin = 100.0;
    raum.VRaum = 5.4e6;
    EXPECT_NO_THROW(raum.heizlast(druck, projekt, false));
    // The raw value is kept in Ueberlauf.
    ASSERT_TRUE(raum.Ueberlauf.has_value());
    EXPECT_NEAR(*raum.Ueberlauf, 5.4e9, 1.0);
    // The int field holds 0 when the ventilation value itself overflows.
    EXPECT_EQ(raum.Lueftungswaermebedarf, 0);

    // A door 10^20 m high: the norm heat demand leaves the range, the ventilation share fits.
    raum.BetaMin = 0.5;
    raum.VRaum = 50.0;
    raum.Waende = {
            flaeche(WandIT, QStringLiteral("N"), 1.0, 99999999999999999999.0, QStringLiteral("2"))};
    raum.Waende[0].tnrh = 5.0;
    EXPECT_GT(raum.heizlast(druck, projekt, true), 1e20);
    ASSERT_TRUE(raum.Ueberlauf.has_value());
    EXPECT_GT(*raum.Ueberlauf, 1e20);
    EXPECT_EQ(raum.Lueftungswaermebedarf, 250);

    // An unheated room of infinite area has no finite temperature.
    raum.unbeheizt = true;
    raum.Waende = {flaeche(WandAW, QStringLiteral("N"), 1e308, 1e308, QStringLiteral("1"))};
    raum.heizlast(druck, projekt, false);
    ASSERT_TRUE(raum.Ueberlauf.has_value());
    EXPECT_FALSE(std::isfinite(*raum.Ueberlauf));

    // The next run that fits clears it.
    raum.unbeheizt = false;
    raum.Waende.clear();
    // With no surfaces the run matches RoomWithoutSurfaces at 250 W and clears Ueberlauf.
    EXPECT_NEAR(raum.heizlast(druck, projekt, false), 250.0, kW);
    EXPECT_FALSE(raum.Ueberlauf.has_value());
}

TEST_F(HeizlastTest, ExampleProjectRoomsComputeWithoutNaN)
{
    QTemporaryDir Ordner;
    const QString Pfad = Ordner.filePath(QStringLiteral("beispiel.frg"));
    // The example project is written to a temporary file, then loaded with tProjekt::Laden and
    // FensterLaden.
    ASSERT_TRUE(test::schreibeBeispielprojekt(Pfad));
    TIniFile2 Ini(Pfad);
    tProjekt p;
    ASSERT_TRUE(p.Laden(Ini));
    ASSERT_TRUE(FensterLaden(Ini, p.Fenster));

    // Sections are numbered 0 to Count - 1 under List.
    const int Anzahl = int(Ini.ReadInt64(QStringLiteral("List"), QStringLiteral("Count"), 0));
    tEtage Etage;
    int Gerechnet = 0;
    for (int i = 0; i < Anzahl; ++i) {
        const QString Sektion = myIntToStr(i);
        // A Level 0 section is a floor; it is kept in Etage and applies to the rooms that follow
        // it.
        if (Ini.ReadInt64(Sektion, QStringLiteral("Level"), 0) == 0) {
            Etage.Laden(Ini, Sektion);
            continue;
        }
        // Only rooms under the floor titled "DIN 4701" are computed.
        if (Etage.Etage != QStringLiteral("DIN 4701")) {
            continue;
        }
        tRaum r;
        r.Laden(Ini, Sektion);
        // Each room runs heated and unheated.
        for (const bool unbeheizt : {false, true}) {
            SCOPED_TRACE(r.Titel.toStdString() + (unbeheizt ? " unbeheizt" : ""));
            r.unbeheizt = unbeheizt;
            druck.clear();
            const double Ergebnis = r.heizlast(druck, p, true);
            EXPECT_TRUE(std::isfinite(Ergebnis));
            // An unheated room may come out slightly negative, but not below -12 W.
            EXPECT_GT(Ergebnis, unbeheizt ? -12.0 : 0.0);
            for (const tWand &w : std::as_const(r.Waende)) {
                // Every surface must be finite too, not just the total.
                EXPECT_TRUE(std::isfinite(w.Heizlast));
            }
            EXPECT_FALSE(enthaelt(druck.Zeilen(), QStringLiteral("NAN")));
            EXPECT_FALSE(enthaelt(druck.Zeilen(), QStringLiteral("INF")));
            // The example's data must resolve every U-value and carry the building dimensions.
            EXPECT_FALSE(enthaelt(druck.Zeilen(), QStringLiteral("k-Wert unbekannt")));
            EXPECT_FALSE(enthaelt(druck.Zeilen(), QStringLiteral("Gebäudeabmessungen fehlen")));
        }
        ++Gerechnet;
    }
    // Exactly two such rooms are expected in the example project.
    EXPECT_EQ(Gerechnet, 2);
}

} // namespace
} // namespace frigano
