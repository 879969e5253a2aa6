/*
 * Checks the room model's heat balance for an unheated room. The room's temperature is the
 * k·A-weighted mean of the temperatures beyond its surfaces plus an air-exchange term. The tests
 * also cover the printed report collected in DruckDokument and the mould check, which gives the
 * highest room humidity before a surface reaches dew. Each test fills the fixture's room with
 * surfaces built by test::flaeche, runs heizlast (or acalc followed by Schimmelfeuchte), and
 * compares the returned value and the printed lines. The project keeps its defaults throughout, so
 * θa is -10, θAL 5 and θGW 10 °C. druck is cleared between runs so that checks on the last line,
 * or on a found line, see only that run's output.
 */
#include "model/druckdokument.h"
#include "model/konstanten.h"
#include "model/projekt.h"
#include "model/raum.h"

#include "support/fakes.h"

#include "support/raumbau.h"
#include "support/zeilen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace frigano {
namespace {

// Temperatures in °C; the formulas are exact to far below the printed tenth.
constexpr double kGrad = 1e-9;

using test::erwarteZeilen;
using test::flaeche;

// True when some line equals Text.
bool hatZeile(const QStringList &Zeilen, const QString &Text)
{
    // Linear scan with exact, case-sensitive comparison; an empty list gives false.
    for (const QString &z : Zeilen) {
        if (z == Text) {
            return true;
        }
    }
    return false;
}

// The exact closing report line when the denominator of the weighted mean is zero; it stands where
// the temperature line of a normal run would be.
const QString kNennerNull = QStringLiteral(
        "Temperatur des unbeheizten Raumes:  °(colfett °(teta °(sub u,R°(-sub = Nenner Null [°C] "
        "°(col-");

// Every test starts from an unheated room with a 20 °C inside design temperature; tests of a
// heated room clear the flag themselves.
class NebenraumTest : public test::FoundationTest
{
protected:
    void SetUp() override
    {
        test::FoundationTest::SetUp();
        raum.tNormI = 20;
        raum.unbeheizt = true;
    }

    tProjekt projekt; // θa -10, θAL 5, θGW 10
    tRaum raum;
    DruckDokument druck;
};

TEST_F(NebenraumTest, HandComputedTemperatureAndReport)
{
    // Inner wall: 10 m² at k 2 facing 20 °C gives k·A 20 W/K and k·A·θ 400 W; the outer wall, 15
    // m² at k 1 facing -10 °C, gives 15 W/K and -150 W.
    tWand iw = flaeche(WandIW, QStringLiteral("-"), 5.0, 2.0, QStringLiteral("2"));
    iw.tnrh = 20.0;
    raum.Waende = {flaeche(WandAW, QStringLiteral("-"), 5.0, 3.0, QStringLiteral("1")), iw};
    // Sentinel values, checked after the run to show heizlast leaves them as they were.
    raum.Waende[0].Heizlast = 123.0;
    raum.Lueftungswaermebedarf = 77;

    // (20 × 20 - 10 × 15) / (15 + 20) = 250 / 35.
    EXPECT_NEAR(raum.heizlast(druck, projekt, true), 250.0 / 35.0, kGrad);
    EXPECT_FALSE(raum.NennerNull);
    // An unheated room leaves the heating-load results alone.
    EXPECT_DOUBLE_EQ(raum.Waende[0].Heizlast, 123.0);
    EXPECT_EQ(raum.Lueftungswaermebedarf, 77);

    // The report prints V_R 0,0 m³, so the air exchange adds nothing and the result 250/35 = 7.14
    // prints as 7,1. Rows carry a for outside and i for inside surfaces, and the per-side sums
    // repeat the products of the rows.
    erwarteZeilen(
            druck.Zeilen(),
            {QStringLiteral("°ÜNorm-Wärmebedarfsberechnung nach DIN 4701 (März 1983)"),
             QStringLiteral("Ermittlung der Temperatur von unbeheizten Nebenräumen (DIN 4701, "
                            "Abschnitt 7.6)"),
             QStringLiteral(
                     "Raumvolumen V°(sub R°(-sub  : 0,0 [m³]   Mindestluftwechsel: 0,5 [1/h]"),
             QString(),
             QStringLiteral("°TK3,1,-5,6,-5,-5,-7,-7,-7,4,-7,-8,-7,-10,-10,-5"),
             QStringLiteral("°ZAQLOR"),
             QStringLiteral("Zeile|Typ|Himmelsrichtung|Anzahl|Breite|Höhe/Länge|Fläche|Minus|"
                            "Fläche|Durchgangskoeffizient|Temperatur|Wärmestrom|Wärmestrom|Außen / "
                            "Innen"),
             QStringLiteral("°ZALOURz"),
             QStringLiteral("-|-|-|n|b|h|A|-|A'|k|t|k°(* A|k°(* A °(* t|a/i"),
             QStringLiteral("°ZALOU2Rz"),
             QStringLiteral("-|-|-|-|m|m|m²|-|m²|W/m²K|°C|W/k|W|-"),
             QStringLiteral("°Z+|+|+z|+|+|+|+|+z|+|+"),
             QStringLiteral("1|AW|-|1|5,00|3,00|15,0||15,0|1,0|-10|15,0|-150,0|a"),
             QStringLiteral("2|IW|-|1|5,00|2,00|10,0||10,0|2,0|20|20,0|400,0|i"),
             QString(),
             QStringLiteral("°T0,10,-15,-15,-15"),
             QStringLiteral("|Fläche [m²]|°(sum (k°(* A) [W/K]|°(sum (k°(* A°(* °(teta ) [W]"),
             QStringLiteral("Innen|10,0|20|400"),
             QStringLiteral("Außen|15,0|15|-150"),
             QString(),
             QStringLiteral("Temperatur des unbeheizten Raumes:  °(colfett °(teta °(sub u,R°(-sub "
                            "= 7,1 [°C] °(col-")});
}

// With no surfaces, zeroing either the volume or the minimum air change rate leaves nothing in the
// denominator, so both cases must take the zero-denominator path.
TEST_F(NebenraumTest, ZeroDenominatorSaysNennerNull)
{
    struct Fall
    {
        double VRaum;
        double BetaMin;
    };
    // Each case is traced by its volume, which differs between the two.
    for (const Fall f : {Fall{0.0, 0.5}, Fall{50.0, 0.0}}) {
        SCOPED_TRACE(f.VRaum);
        raum.VRaum = f.VRaum;
        raum.BetaMin = f.BetaMin;
        druck.clear();
        // In that path heizlast returns 100.0 and sets NennerNull instead of dividing.
        EXPECT_DOUBLE_EQ(raum.heizlast(druck, projekt, true), 100.0);
        EXPECT_TRUE(raum.NennerNull);
        EXPECT_EQ(druck.Zeilen().last(), kNennerNull);
    }

    // A girder alone adds nothing either.
    raum.Waende = {flaeche(WandIR, QStringLiteral("-"), 5.0, 0.3, QString())};
    druck.clear();
    // Only the flag is checked here; the returned value is not.
    raum.heizlast(druck, projekt, true);
    EXPECT_TRUE(raum.NennerNull);

    // With air exchange alone the room takes the uncorrected outdoor temperature; the flag
    // of the previous run is cleared.
    raum.Waende.clear();
    raum.VRaum = 50.0;
    raum.BetaMin = 0.5;
    // Heavy construction would correct θa to -6 for outer surfaces, yet the air term alone still
    // yields the plain θa of -10.
    raum.BauartH = 2;
    EXPECT_NEAR(raum.heizlast(druck, projekt, false), -10.0, kGrad);
    EXPECT_FALSE(raum.NennerNull);
}

// With one surface, Σk·A·θ / Σk·A reduces to that surface's other-side temperature; for example,
// 10 W/K against 7.5 °C gives 75/10 = 7.5.
TEST_F(NebenraumTest, SideAndTemperatureOfEachSurfaceKind)
{
    // One surface alone: the room settles at that surface's other-side temperature. The
    // heavy building (θa' = -6) shows that outer surfaces count with θa itself.
    raum.BauartH = 2;
    struct Fall
    {
        int Typ;
        bool erde;
        bool FBS;
        double Temperatur;
        const char *Zeile;
    };
    // Ground AW, or FB with both erde and FBS, faces (5 + 10)/2 = 7.5 and prints a. FB without
    // either flag, DE and IT face tnrh and print i. FB with FBS alone, DA and AT face θa and print
    // a.
    const Fall Faelle[] = {
            {WandAW, true, false, 7.5, "1|AW|-|1|5,00|2,00|10,0||10,0|1,0|7,5|10,0|75,0|a"},
            {WandFB, true, true, 7.5, "1|FB|-|1|5,00|2,00|10,0||10,0|1,0|7,5|10,0|75,0|a"},
            {WandFB, false, false, 15.0, "1|FB|-|1|5,00|2,00|10,0||10,0|1,0|15|10,0|150,0|i"},
            {WandDE, false, false, 15.0, "1|DE|-|1|5,00|2,00|10,0||10,0|1,0|15|10,0|150,0|i"},
            {WandIT, false, false, 15.0, "1|IT|-|1|5,00|2,00|10,0||10,0|1,0|15|10,0|150,0|i"},
            {WandFB, false, true, -10.0, "1|FB|-|1|5,00|2,00|10,0||10,0|1,0|-10|10,0|-100,0|a"},
            {WandDA, false, false, -10.0, "1|DA|-|1|5,00|2,00|10,0||10,0|1,0|-10|10,0|-100,0|a"},
            {WandAT, false, false, -10.0, "1|AT|-|1|5,00|2,00|10,0||10,0|1,0|-10|10,0|-100,0|a"},
    };
    for (const Fall &f : Faelle) {
        SCOPED_TRACE(f.Zeile);
        tWand w = flaeche(f.Typ, QStringLiteral("-"), 5.0, 2.0, QStringLiteral("1"));
        w.erde = f.erde;
        w.FBS = f.FBS;
        // tnrh is set on every surface, so the cases that face something else show that it is
        // ignored there.
        w.tnrh = 15.0;
        raum.Waende = {w};
        druck.clear();
        EXPECT_NEAR(raum.heizlast(druck, projekt, true), f.Temperatur, kGrad);
        // The row must also show the chosen temperature, both products and the side letter, not
        // only the right mean.
        EXPECT_TRUE(hatZeile(druck.Zeilen(), QString::fromUtf8(f.Zeile)));
    }
}

// A groundwater temperature from a damaged file makes a ground face absurdly warm: the row
// gives the cap of 100 %, the report goes on.
TEST_F(NebenraumTest, MouldCheckOfAnAbsurdlyWarmFaceGivesTheCap)
{
    tWand w = flaeche(WandAW, QStringLiteral("-"), 5.0, 2.0, QStringLiteral("1"));
    w.erde = true;
    raum.Waende = {w};
    // With θAL 5 the ground mean becomes about 1e8 °C, far above the room air, so the humidity
    // ratio raised to 8.02 gives a huge figure that must be capped.
    projekt.tWasser = 199999998;
    // acalc runs first, because these tests call Schimmelfeuchte directly without heizlast.
    raum.acalc(projekt);
    druck.clear();
    ASSERT_NO_THROW(raum.Schimmelfeuchte(druck, projekt));
    // The row is matched by its leading columns and last column only, leaving the printed surface
    // temperature unchecked; on failure the whole report is printed.
    EXPECT_TRUE(std::any_of(druck.Zeilen().begin(), druck.Zeilen().end(), [](const QString &z) {
        return z.startsWith(QStringLiteral("1|AW|-|1,0|")) && z.endsWith(QStringLiteral("|100"));
    })) << druck.Zeilen().join(u'\n').toStdString();
}

TEST_F(NebenraumTest, UnknownUValueIsLeftOutWithANote)
{
    // GIBTSNICHT is neither a number nor a catalogue title, so the inner wall drops out of both
    // sums and the outer wall alone sets the room to -10.
    raum.Waende = {flaeche(WandAW, QStringLiteral("-"), 5.0, 3.0, QStringLiteral("1")),
                   flaeche(WandIW, QStringLiteral("-"), 5.0, 2.0, QStringLiteral("GIBTSNICHT"))};
    EXPECT_NEAR(raum.heizlast(druck, projekt, true), -10.0, kGrad);
    // The row ends right after the question mark, so no temperature or products are printed for
    // it.
    EXPECT_TRUE(hatZeile(druck.Zeilen(), QStringLiteral("2|IW|-|1|5,00|2,00|10,0||10,0|?|")));
    EXPECT_TRUE(hatZeile(druck.Zeilen(),
                         QStringLiteral("k-Wert unbekannt, nicht berücksichtigt: Zeile 2")));
}

TEST_F(NebenraumTest, MouldCheckOfAHeatedRoom)
{
    // θs = -10 + (1 - 0.13) × 30 = 16.1 °C; 100 × (125.9 / 129.8)^8.02 = 78 %; 0.8 × 78 = 62.4.
    raum.unbeheizt = false;
    raum.Waende = {flaeche(WandAW, QStringLiteral("-"), 5.0, 3.0, QStringLiteral("1"))};
    // For a heated room the report ends with the mould check: the surface row, an empty line, then
    // the room line, hence the third line from the end.
    raum.heizlast(druck, projekt, true);
    const QStringList &z = druck.Zeilen();
    ASSERT_GE(z.size(), 3);
    EXPECT_EQ(z[z.size() - 3], QStringLiteral("1|AW|-|1,0|16,1|78"));
    // The advice is 80 % of the room figure rounded to whole percent: 0.8 × 78 = 62.4 gives 62.
    EXPECT_EQ(z.last(),
              QStringLiteral("Maximale Luftfeuchte im Raum: 78% (Zeile 1, AW)   Sie sollte "
                             "vorsichtshalber nur 80% davon betragen: °(colfett 62%°(col-"));
}

// The room's value is the figure of the surface that gets damp first, named by its row; inner
// surfaces count against their neighbour, so one between rooms alike never decides.
TEST_F(NebenraumTest, MouldCheckRoomValueIsTheSmallestFigure)
{
    // θi 20, θa' = θa = -10 (light), ground (θAL + θGW) / 2 = 7.5 °C.
    // θs = θx + (1 - k·R)·(θi - θx) with R 0.13 (walls, windows), 0.17 (floors);
    // φ = 100·((109.8 + θs) / (109.8 + θi))^8.02, the limit humidity of the room air.
    //   window k 3:        -10 + 0.61·30   =  8.3 °C  100·(118.1/129.8)^8.02   = 47 %
    //   window k 1.3:      -10 + 0.831·30  = 14.93    100·(124.73/129.8)^8.02  = 73 %
    //   outer wall k 1:    -10 + 0.87·30   = 16.1     100·(125.9/129.8)^8.02   = 78 %
    //   outer wall k 0.4:  -10 + 0.948·30  = 18.44    100·(128.24/129.8)^8.02  = 91 %
    //   inner wall to 20:   20 + 0.74·0    = 20.0                               100 %
    //   inner wall k 2 / 10:  10 + 0.74·10 = 17.4     100·(127.2/129.8)^8.02   = 85 %
    //   inner wall k 3 / 6:   6 + 0.61·14  = 14.54    100·(124.34/129.8)^8.02  = 71 %
    //   ground floor k 1:  7.5 + 0.83·12.5 = 17.875   100·(127.675/129.8)^8.02 = 88 %
    //   ground floor k 0.5: 7.5 + 0.915·12.5 = 18.9375 100·(128.7375/129.8)^8.02 = 94 %
    //   inner wall k 2 / 24:  24 + 0.74·(-4) = 21.04  100·(130.84/129.8)^8.02 = 106.6,
    //                      capped: a face warmer than the room air gets no dew  100 %
    // Advice: 0.8·47 = 37.6 → 38 %; 0.8·71 = 56.8 → 57 %; 0.8·100 = 80 %.
    struct Flaeche
    {
        int Typ;
        const char *Ks;
        double tnrh;
        bool erde;
    };
    struct Fall
    {
        const char *Name;
        std::vector<Flaeche> Flaechen;
        std::vector<const char *> Zeilen;
        const char *Raumwert;
    };
    const Fall Faelle[] = {
            {"the old window decides",
             {{WandAF, "3", 20, false},
              {WandAW, "1", 20, false},
              {WandIW, "2", 20, false},
              {WandIW, "2", 10, false},
              {WandFB, "1", 20, true}},
             {"1|AF|-|3,0|8,3|47",
              "2|AW|-|1,0|16,1|78",
              "3|IW|-|2,0|20,0|100",
              "4|IW|-|2,0|17,4|85",
              "5|FB|-|1,0|17,9|88"},
             "Maximale Luftfeuchte im Raum: 47% (Zeile 1, AF)   Sie sollte vorsichtshalber nur "
             "80% davon betragen: °(colfett 38%°(col-"},
            {"the wall to the cold neighbour decides",
             {{WandAF, "1,3", 20, false},
              {WandAW, "0,4", 20, false},
              {WandIW, "2", 20, false},
              {WandIW, "3", 6, false},
              {WandFB, "0,5", 20, true}},
             {"1|AF|-|1,3|14,9|73",
              "2|AW|-|0,4|18,4|91",
              "3|IW|-|2,0|20,0|100",
              "4|IW|-|3,0|14,5|71",
              "5|FB|-|0,5|18,9|94"},
             "Maximale Luftfeuchte im Raum: 71% (Zeile 4, IW)   Sie sollte vorsichtshalber nur "
             "80% davon betragen: °(colfett 57%°(col-"},
            {"the wall to the warmer neighbour tolerates saturated air at most",
             {{WandIW, "2", 24, false}, {WandIW, "2", 20, false}},
             {"1|IW|-|2,0|21,0|100", "2|IW|-|2,0|20,0|100"},
             "Maximale Luftfeuchte im Raum: 100% (Zeile 1, IW)   Sie sollte vorsichtshalber nur "
             "80% davon betragen: °(colfett 80%°(col-"},
    };
    // Each case uses a heated room so that heizlast prints the mould check.
    raum.unbeheizt = false;
    for (const Fall &f : Faelle) {
        SCOPED_TRACE(f.Name);
        raum.Waende.clear();
        projekt.Fenster.clear();
        for (const Flaeche &fl : f.Flaechen) {
            // Every surface is 2 × 1 m; by the formulas above, area enters neither θs nor φ, only
            // k and the facing temperature do.
            tWand w = flaeche(fl.Typ, QStringLiteral("-"), 2.0, 1.0, QString::fromUtf8(fl.Ks));
            // A window surface is linked by title to a one-entry window type with the same U-value
            // text; each case holds at most one window, so replacing the whole catalogue is
            // enough.
            if (fl.Typ == WandAF) {
                tFenster typ;
                typ.titel = QStringLiteral("F");
                typ.kwerts = w.Ks;
                typ.Breite = 2.0;
                typ.Hoehe = 1.0;
                projekt.Fenster = {typ};
                w.fenstertyp = typ.titel;
            }
            w.tnrh = fl.tnrh;
            w.erde = fl.erde;
            raum.Waende.append(w);
        }
        druck.clear();
        raum.heizlast(druck, projekt, true);
        const QStringList &z = druck.Zeilen();
        // The rows are found after the unit header of the mould table, so the comparison covers
        // everything from the table body to the end of the report.
        const qsizetype kopf = z.indexOf(QStringLiteral("-|-|-|W/m²K|°C|%"));
        ASSERT_GE(kopf, 0);
        QStringList erwartet = {QStringLiteral("°Z+|+|+z|+|+")};
        for (const char *zeile : f.Zeilen) {
            erwartet << QString::fromUtf8(zeile);
        }
        erwartet << QString() << QString::fromUtf8(f.Raumwert);
        // The tail must equal the expected list exactly, so no line may follow the room value.
        EXPECT_EQ(z.mid(kopf + 1), erwartet);
    }
}

TEST_F(NebenraumTest, MouldCheckBySurfaceKind)
{
    // A catalogue entry titled NULL with k 0 makes θs equal the room air, 20 °C, which gives 100
    // %.
    tKwert null;
    null.Titel = QStringLiteral("NULL");
    null.k = 0.0;
    projekt.KWerte = {null};
    struct Fall
    {
        int Typ;
        bool erde;
        bool FBS;
        int BauartH;
        const char *Ks;
        const char *Zeile;
    };
    // Inner surfaces against their neighbour at 10 °C (R 0.13 walls and doors, 0.17 ceilings
    // and floors); ground surfaces against (θAL + θGW) / 2 = 7.5 °C; the others against θa'.
    const Fall Faelle[] = {
            {WandAW, false, false, 0, "NULL", "1|AW|-|0,0|20,0|100"},
            {WandIW, false, false, 0, "2", "1|IW|-|2,0|17,4|85"},
            {WandDE, false, false, 0, "2", "1|DE|-|2,0|16,6|81"},
            {WandFB, false, false, 0, "2", "1|FB|-|2,0|16,6|81"},
            {WandAW, true, false, 0, "1", "1|AW|-|1,0|18,4|90"},
            {WandFB, true, true, 0, "1", "1|FB|-|1,0|17,9|88"},
            {WandAW, false, false, 1, "1", "1|AW|-|1,0|16,4|80"},
            {WandDA, false, false, 0, "1", "1|DA|-|1,0|"},
            {WandFB, false, true, 0, "1", "1|FB|-|1,0|"},
            {WandAW, false, false, 0, "GIBTSNICHT", "1|AW|-|?|"},
    };
    // Worked cases: DE with k 2 and R 0.17 gives 10 + (1 - 0.34)·10 = 16.6 °C, 81 %; ground AW
    // with k 1 gives 7.5 + 0.87·12.5 = 18.375, printed 18,4. DA and FB with FBS alone are pinned
    // only up to k.
    for (const Fall &f : Faelle) {
        SCOPED_TRACE(f.Zeile);
        tWand w = flaeche(f.Typ, QStringLiteral("-"), 5.0, 2.0, QString::fromUtf8(f.Ks));
        w.erde = f.erde;
        w.FBS = f.FBS;
        w.tnrh = 10.0;
        raum.Waende = {w};
        // Only the case with BauartH 1 uses a corrected outside temperature, raising θs from the
        // light building's 16,1 to 16,4.
        raum.BauartH = f.BauartH;
        // acalc runs before Schimmelfeuchte in each case, as in the capped-face test, because
        // heizlast is not called here.
        raum.acalc(projekt);
        druck.clear();
        raum.Schimmelfeuchte(druck, projekt);
        EXPECT_TRUE(hatZeile(druck.Zeilen(), QString::fromUtf8(f.Zeile)));
    }
}

} // namespace
} // namespace frigano
