/*
 * Tests the outdoor loads on a room's surfaces in two modes: the short method, with equivalent
 * temperature tables and a day-peak window radiation, and the computer method, with a window
 * radiation split and a combined outdoor temperature. The fixture binds the project, the synthetic
 * tables, the print document and the room to one context K. Each test fills a few table cells,
 * builds the room's surfaces, and then calls rechne, which prepares the context and then calls
 * AeussereLast. Results are checked in Ergebnisse rows, in each surface's Kuehllast and in the
 * printed rows. KombinierteAussentemperatur and FensterBesonnung are also tested directly, the
 * first always after the context has been prepared.
 */
#include "model/lastenaussen.h"

#include "model/druckdokument.h"
#include "model/konstanten.h"
#include "model/kuehlkontext.h"
#include "model/kuehllast.h"
#include "model/projekt.h"
#include "model/raum.h"
#include "model/vditabellen.h"

#include "support/fakes.h"

#include "support/raumbau.h"
#include "support/zeilen.h"

#include <gtest/gtest.h>

#include <cmath>

namespace frigano {
namespace {

// Loads in W and temperatures in °C from exact table values; only the trigonometry of the
// window reveal and the fourth power of the long-wave term round.
constexpr double kTol = 1e-6;

using test::erwarteZeilen;
using test::fenster;
using test::flaeche;

// A window of 2 m × 1.5 m with a reveal, inner sun protection drawn from 300 W/m², U 3.
tFenster fensterF1()
{
    tFenster f;
    f.titel = QStringLiteral("F1");
    f.Breite = 2.0;
    f.Hoehe = 1.5;
    // k-values are given as text with a comma decimal separator, as F2's "1,5" shows, and "3"
    // enters the transmission tests as 3 W/m²K.
    f.kwerts = QStringLiteral("3");
    f.gV = 0.8;
    f.b = 0.7;
    f.bSz = 0.5;
    // Sun protection counts (b × bSz = 0.35) only when the radiation on the window reaches 300
    // W/m²; the FBS window, lit by 100 W/m² diffuse, keeps b = 0.7 alone.
    f.szabwatt = 300;
    // With the room's furnishing of 20 %, the convective share is 50 + (100 − 50) × 20 % = 60 %.
    f.SZinnen = 50;
    // Reveal: fd is the depth used with the width and fb is taken off that shadow, while fc is the
    // depth used with the height and ff is taken off that one. For example, B1 = 2 − (tan ε × 0.3
    // − 0.1).
    f.fb = 0.1;
    f.fc = 0.2;
    f.fd = 0.3;
    f.ff = 0.05;
    return f;
}

// 1 m × 1 m, outer sun protection always drawn, no reveal.
tFenster fensterF2()
{
    tFenster f;
    f.titel = QStringLiteral("F2");
    f.Breite = 1.0;
    f.Hoehe = 1.0;
    f.kwerts = QStringLiteral("1,5");
    f.gV = 0.7;
    f.b = 0.5;
    f.bSz = 0.6;
    // A threshold of 0 means the sun protection of F2 is drawn at any radiation.
    f.szabwatt = 0;
    // The convective share is 5 + (100 − 5) × 20 % = 24 %.
    f.SZinnen = 5;
    return f;
}

// Synthetic tables for July, zone 1, a room of class 3 (type L, index 1), set temperature
// 26 °C: the day's mean outdoor temperature 26.5 °C gives row 0 = (26.5 − 24.5) + (22 − 26)
// = −2 K; 30 °C at hours 12 and 15.
class LastenAussenTest : public test::FoundationTest
{
protected:
    void SetUp() override
    {
        test::FoundationTest::SetUp();
        // These select the table cells indexed by month 7, and by zone 1 where a table takes a
        // zone, so cells for other months stay at their defaults.
        projekt.Monat = 7;
        projekt.Klimazone = 1;
        projekt.Fenster = {fensterF1(), fensterF2()};
        // Room class 2 is reported as "Bauartklasse:3" and is used as the A18/A21 column for walls
        // whose own class is 0 or −1.
        raum.Bauart = 2;
        // Furnishing of 20 % enters the convective share of window radiation in the computer
        // method.
        raum.Moeblierung = 20;

        // Hour index 26 holds the day's mean, from which the correction row is (26.5 − 24.5) + (22
        // − 26) = −2 K.
        tabellen.TabelleB1(1, 7, 26) = 26.5;
        // 30 °C against the set 26 °C gives the 4 K used by windows, outdoor-air floors and the
        // outdoor-air part of ground contact.
        tabellen.TabelleB1(1, 7, 12) = 30.0;
        tabellen.TabelleB1(1, 7, 15) = 30.0;
        tabellen.TabelleB1(1, 7, 23) = 20.0;
    }

    // The room and the context for the method the context is set to.
    void vorbereiten() { KuehlKontextVorbereiten(K, raum, K.edv); }

    void rechne(int h, bool edv)
    {
        // Preparing on every call makes the edv method flag take effect before AeussereLast fills
        // the hour's rows, and later KombinierteAussentemperatur calls read the same prepared
        // context.
        KuehlKontextVorbereiten(K, raum, edv);
        AeussereLast(K, raum, h);
    }

    // Reads result row Zeile at hour h, which AeussereLast either sets or adds into.
    double zeile(int Zeile, int h) const { return raum.Ergebnisse(Zeile, h); }

    tProjekt projekt;
    VdiTabellen tabellen;
    DruckDokument druck;
    tRaum raum;
    // K is declared after projekt, tabellen and druck, so those members are already constructed
    // when K is built from them.
    KuehlKontext K{projekt, tabellen, druck};
};

TEST_F(LastenAussenTest, WallUsesEquivalentTemperatureColourCorrectionAndTimeShift)
{
    // South wall, row 4 of Table A18; the room's class 3, colour group 3 + 6 = 9.
    tabellen.TabelleA18(3, 4, 15) = 8.0;
    // The colour column is the class plus 6: column 9 for the room's class 3, and column 10 for a
    // wall of its own class 4.
    tabellen.TabelleA18(9, 4, 15) = 5.0;
    tabellen.TabelleA18(4, 4, 15) = 7.0;
    tabellen.TabelleA18(10, 4, 15) = 3.0;
    tabellen.TabelleA18(3, 4, 23) = 99.0; // must not be read with z = 3
    // With z = 3 at hour 23 the read hour wraps: 23 + 3 = 26 is read as hour 2, giving 4 + 1 − 2 =
    // 3 K.
    tabellen.TabelleA18(3, 4, 2) = 4.0;
    tabellen.TabelleA18(9, 4, 2) = 1.0;
    struct Fall
    {
        int Bauart, abso, z, h;
        double aeq1, aeq2;
    };
    const Fall faelle[] = {
            {0, 0, 0, 15, 8.0, 0.0}, // no colour correction
            {0, 1, 0, 15, 8.0, 5.0}, // dark: +c
            {0, 2, 0, 15, 8.0, -5.0}, // white: -c
            {0, 3, 0, 15, 8.0, -3.0}, // metallic: -c + 2
            {4, 1, 0, 15, 7.0, 3.0}, // own class 4, colour group 10
            {0, 1, 3, 23, 4.0, 1.0}, // hour 23 + 3 reads hour 2
    };
    // The surfaces are rebuilt in each case, so each case starts from a fresh Kuehllast.
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message() << "Bauart " << f.Bauart << " abso " << f.abso);
        raum.Waende = {flaeche(WandAW, QStringLiteral("S"), 5.0, 2.0, QStringLiteral("0,5"))};
        raum.Waende[0].Bauart = f.Bauart;
        raum.Waende[0].abso = f.abso;
        raum.Waende[0].z = f.z;
        rechne(f.h, false);
        // Load is A × k × (Δθ_äq1 + Δθ_äq2 + correction) with A = 10 m² and k = 0.5. For example,
        // dark at class 3 gives 10 × 0.5 × (8 + 5 − 2) = 55 W.
        const double q = 10.0 * 0.5 * (f.aeq1 + f.aeq2 - 2.0);
        EXPECT_NEAR(zeile(ErgKorrektur, f.h), -2.0, kTol);
        EXPECT_NEAR(zeile(ErgWaende, f.h), q, kTol);
        EXPECT_NEAR(raum.Waende[0].Kuehllast, q, kTol);
    }
}

TEST_F(LastenAussenTest, RoofIsNeverSkippedButAWallWithoutOrientationIs)
{
    // A roof reads Table A21 row 0 even with orientation "-", while an outside wall with "-" is
    // skipped: its preset Kuehllast of 7 stays and it adds nothing to the wall row.
    tabellen.TabelleA21(3, 0, 15) = 12.0;
    tabellen.TabelleA21(9, 0, 15) = 4.0;
    tabellen.TabelleA21(3, 1, 15) = 6.0; // all-day shaded roof
    tabellen.TabelleA18(3, 0, 15) = 50.0; // row 0 of A18 is no orientation's row
    tWand dach = flaeche(WandDA, QStringLiteral("-"), 4.0, 5.0, QStringLiteral("0,3"));
    // Own class 0 falls back to the room's class, so the roof reads columns 3 and 9: 20 × 0.3 ×
    // (12 − 4 − 2) = 36 W.
    dach.Bauart = 0;
    dach.abso = 1; // light: -c
    tWand dachFBS = flaeche(WandDA, QStringLiteral("N"), 1.0, 1.0, QStringLiteral("1"));
    dachFBS.Bauart = 0;
    // The FBS roof reads row 1 and gets no colour term: 1 m² × 1 × (6 − 2) = 4 W.
    dachFBS.FBS = true;
    const tWand ohne = flaeche(WandAW, QStringLiteral("-"), 3.0, 3.0, QStringLiteral("1"));
    raum.Waende = {dach, dachFBS, ohne};
    raum.Waende[2].Kuehllast = 7.0;
    rechne(15, false);

    const double qDach = 20.0 * 0.3 * (12.0 - 4.0 - 2.0);
    const double qFBS = 1.0 * 1.0 * (6.0 - 2.0);
    EXPECT_NEAR(raum.Waende[0].Kuehllast, qDach, kTol);
    EXPECT_NEAR(raum.Waende[1].Kuehllast, qFBS, kTol);
    EXPECT_NEAR(raum.Waende[2].Kuehllast, 7.0, kTol); // untouched
    EXPECT_NEAR(zeile(ErgWaende, 15), qDach + qFBS, kTol);
}

TEST_F(LastenAussenTest, WindowTransmissionAndOutdoorAirFloorShortMethod)
{
    tWand boden = flaeche(WandFB, QStringLiteral("-"), 3.0, 4.0, QStringLiteral("0,4"));
    boden.FBS = true;
    const tWand tuer = flaeche(WandAT, QStringLiteral("S"), 1.0, 2.0, QStringLiteral("2"));
    // The third argument of fenster is the window count: two F1 windows give A = 2 × 2 × 1.5 = 6
    // m².
    raum.Waende = {fenster(QStringLiteral("F1"), QStringLiteral("-"), 2), boden, tuer};
    rechne(15, false);

    // Window: A = 2 × 2 m × 1.5 m, k = 3, 30 − 26 K; floor: 12 m² × 0.4 × 4 K.
    EXPECT_NEAR(zeile(ErgFensterTrans, 15), 6.0 * 3.0 * 4.0, kTol);
    EXPECT_NEAR(raum.Waende[0].Kuehllast, 72.0, kTol);
    // Window transmission has its own row, so the wall row holds only the floor's 12 × 0.4 × 4 =
    // 19.2 W.
    EXPECT_NEAR(zeile(ErgWaende, 15), 19.2, kTol);
    EXPECT_NEAR(raum.Waende[1].Kuehllast, 19.2, kTol);
    EXPECT_NEAR(raum.Waende[2].Kuehllast, 0.0, kTol); // outer doors have no term
    EXPECT_NEAR(zeile(ErgFensterStrahlung, 15),
                0.0,
                kTol); // window without orientation gets no radiation
    // The outdoor-air row records the hour's outdoor temperature.
    EXPECT_NEAR(zeile(ErgAussenluft, 15), 30.0, kTol);
}

TEST_F(LastenAussenTest, GroundContactUsesSharedResistancesAndSignIntoTheRoom)
{
    // Supplies the building dimensions the ground resistances need; without them the surface is
    // skipped, as the next test shows.
    test::mitGebaeude(projekt);
    tWand boden = flaeche(WandFB, QStringLiteral("-"), 10.0, 5.0, QStringLiteral("0,5"));
    boden.erde = true;
    boden.FBS = true; // ground contact wins
    tWand wand = flaeche(WandAW, QStringLiteral("S"), 4.0, 3.0, QStringLiteral("0,5"));
    wand.erde = true;
    raum.Waende = {boden, wand};
    K.Drucken = true;
    // Each ground surface gets two terms: one against the hour's outdoor air through R_AL, and one
    // through R_GW whose Δt of −16 K lowers the load.
    rechne(15, false);

    // R_λ,A = 0.24 √(3^−0.44 × 200 × 2^−0.36) = 2.35274; R_w = 1/0.5 − 0.17 = 1.83.
    // Floor: R_AL = 1.83 + 2.35274 + 0.04 + 0.17, R_GW = 1.83 + 3/1.5 + 0.17 = 4.
    // Wall: the same with 0.13.
    const double q1Boden = 45.5296566011904; // (30 − 26) / 4.39274 × 50
    const double q2Boden = -200.0; // (10 − 26) / 4 × 50
    const double q1Wand = 11.027533547399942; // (30 − 26) / 4.35274 × 12
    const double q2Wand = -48.484848484848484; // (10 − 26) / 3.96 × 12
    EXPECT_NEAR(raum.Waende[0].Kuehllast, q1Boden + q2Boden, kTol);
    EXPECT_NEAR(raum.Waende[1].Kuehllast, q1Wand + q2Wand, kTol);
    EXPECT_NEAR(zeile(ErgWaende, 15), q1Boden + q2Boden + q1Wand + q2Wand, kTol);
    // Skips the leading report rows and takes three rows per ground surface: a title, the
    // outdoor-air part and the second part, each rounded to whole watts (46, −200).
    erwarteZeilen(druck.Zeilen().mid(4, 6),
                  {
                          QStringLiteral("1|FB erdberührt Anz:1 A=50,0m² "),
                          QStringLiteral("|R°(sub lambda,A°(-sub = 2,35m²K/W R°(sub AL°(-sub = "
                                         "4,39m²K/W k=0,23 °(delta t= 4,0K|46"),
                          QStringLiteral("|R°(sub lamda,E°(-sub = 2,00m²K/W  R°(sub GW°(-sub = "
                                         "4,00m²K/W  k= 0,25W/m²K  °(delta t= -16,0 K|-200"),
                          QStringLiteral("2|AW Hr:S erdberührt Anz:1 A=12,0m² "),
                          QStringLiteral("|R°(sub lambda,A°(-sub = 2,35m²K/W R°(sub AL°(-sub = "
                                         "4,35m²K/W k=0,23 °(delta t= 4,0K|11"),
                          QStringLiteral("|R°(sub lamda,E°(-sub = 2,00m²K/W  R°(sub GW°(-sub = "
                                         "3,96m²K/W  k= 0,25W/m²K  °(delta t= -16,0 K|-48"),
                  });

    // The computer method adds the same terms at the hour's outdoor temperature to row 9 and
    // hands them to the load as the ground flow; the ground is no part of E(5)'s area.
    raum.Ergebnisse(ErgWaende, 15) = 1.0;
    druck.clear();
    // E(5) is 0 because ground-contact surfaces are left out of the averaged area and no other
    // surface remains.
    EXPECT_NEAR(KombinierteAussentemperatur(K, raum, 15, 30.0), 0.0, kTol);
    EXPECT_NEAR(zeile(ErgWaende, 15), 1.0 + q1Boden + q2Boden + q1Wand + q2Wand, kTol);
    EXPECT_NEAR(K.Erdstrom, q1Boden + q2Boden + q1Wand + q2Wand, kTol);
    EXPECT_EQ(druck.Zeilen().value(2),
              QStringLiteral("1|  erdberührt Anzahl: 1  10,00x5,00 A'= 50,0 m²  R°(colsub "
                             "lambda,A°(col-sub  = 2,35 m²K/W R°(colsub AL°(col-sub = 4,39 m²K/W "
                             "k= 0,23 W/m²K  °(delta t= 4,0 K|46"));
    EXPECT_EQ(druck.Zeilen().value(3),
              QStringLiteral("|k= 0,25 W/m²K  °(delta t= -16,0K  R°(colsub lambda,E°(col-sub = "
                             "2,00m²K/W  R°(colsub GW°(col-sub = 4,00 m²K/W|-200"));
}

TEST_F(LastenAussenTest, GroundContactWithoutBuildingDimensionsIsSkippedAndNamed)
{
    tWand boden = flaeche(WandFB, QStringLiteral("-"), 10.0, 5.0, QStringLiteral("0,5"));
    boden.erde = true;
    raum.Waende = {boden};
    // A preset of 5 shows that a skipped ground surface has its load reset to 0, unlike the wall
    // without orientation, which is left as it was.
    raum.Waende[0].Kuehllast = 5.0;
    K.Drucken = true;
    rechne(15, false);
    EXPECT_NEAR(zeile(ErgWaende, 15), 0.0, kTol);
    EXPECT_NEAR(raum.Waende[0].Kuehllast, 0.0, kTol);
    EXPECT_EQ(druck.Zeilen().value(5), QStringLiteral("|Gebäudeabmessungen fehlen|0"));

    druck.clear();
    // A preset of 7 checks that the ground sum is reset to 0 when no ground term can be computed.
    K.Erdstrom = 7.0;
    EXPECT_NEAR(KombinierteAussentemperatur(K, raum, 15, 30.0), 0.0, kTol);
    EXPECT_NEAR(zeile(ErgWaende, 15), 0.0, kTol);
    EXPECT_NEAR(K.Erdstrom, 0.0, kTol);
    EXPECT_EQ(druck.Zeilen().value(2),
              QStringLiteral("1|  erdberührt Anzahl: 1  10,00x5,00 A'= 50,0 m²  "
                             "Gebäudeabmessungen fehlen|0"));
}

TEST(FensterBesonnung, ClampsTheSunlitAreaToTheWindow)
{
    // ε is the sun azimuth minus the window azimuth, folded by ±360: 210 − 180 = 30 and 10 − 315 =
    // −305 → 55. From ±90° onward the window gets no sun and B1 = H1 = 0.
    tFenster f = fensterF1();
    tFenster ohneLaibung = f;
    // With all reveal parameters at zero the whole window is sunlit: A1 = 2 × 1.5.
    ohneLaibung.fb = ohneLaibung.fc = ohneLaibung.fd = ohneLaibung.ff = 0.0;
    tFenster tief = f;
    // A depth of 10 at ε = 45° casts tan 45° × 10 = 10 m, more than the 2 m width, so B1 is
    // clamped to 0. At sun altitude 0 the height shadow is 0 − 0.05, and H1 = 1.55 is clamped to
    // 1.5.
    tief.fd = 10.0;
    tFenster leer;
    // A window with no width or height yields 0 even with reveal depths set.
    leer.fc = leer.fd = 1.0;
    struct Fall
    {
        const char *name;
        const tFenster *F;
        int sonnenAzimut, sonnenHoehe, fensterAzimut;
        int epsilon;
        double B1, H1;
    };
    // Reveal: t1 = tan 30° × 0.3 = 0.173205, B1 = 2 − (t1 − 0.1); t2 = tan 45° / cos 30° ×
    // 0.2 = 0.230940, H1 = 1.5 − (t2 − 0.05).
    const Fall faelle[] = {
            {"reveal", &f, 210, 45, 180, 30, 1.9267949192431124, 1.3190598923241497},
            {"wraps past north", &ohneLaibung, 10, 30, 315, 55, 2.0, 1.5},
            {"sun behind", &f, 0, 45, 180, -180, 0.0, 0.0},
            {"sun along the facade", &f, 270, 45, 180, 90, 0.0, 0.0},
            {"deep reveal", &tief, 225, 0, 180, 45, 0.0, 1.5},
            {"no dimensions", &leer, 200, 60, 180, 20, 0.0, 0.0},
    };
    for (const Fall &c : faelle) {
        SCOPED_TRACE(c.name);
        const Besonnung b = FensterBesonnung(*c.F, c.sonnenAzimut, c.sonnenHoehe, c.fensterAzimut);
        EXPECT_EQ(b.epsilon, c.epsilon);
        EXPECT_NEAR(b.B1, c.B1, kTol);
        EXPECT_NEAR(b.H1, c.H1, kTol);
        EXPECT_NEAR(b.A1, c.B1 * c.H1, kTol);
    }
}

TEST_F(LastenAussenTest, WindowRadiationComputerMethodSplitsConvectiveAndRadiativeShares)
{
    // B2 cells hold {total, diffuse} per month, row and hour; here row 5 serves south, 1
    // horizontal and 3 east. The −1 pair gives the east window a load of 0.
    tabellen.TabelleB2(7, 5, 12) = {500, 100};
    tabellen.TabelleB2(7, 1, 12) = {800, 150};
    tabellen.TabelleB2(7, 3, 12) = {-1, -1}; // east: no value
    // Sun altitude 45° and azimuth 210° give ε = 30°, the same sunlit area as the reveal case.
    tabellen.TabelleA15Hoehe(7, 12) = 45;
    tabellen.TabelleA15Azimut(7, 12) = 210;
    tWand fbs = fenster(QStringLiteral("F1"), QStringLiteral("S"));
    fbs.FBS = true;
    raum.Waende = {fenster(QStringLiteral("F1"), QStringLiteral("S"), 2),
                   fenster(QStringLiteral("F1"), QStringLiteral("H")),
                   fbs,
                   fenster(QStringLiteral("F2"), QStringLiteral("H")),
                   fenster(QStringLiteral("F1"), QStringLiteral("O"))};
    // Presetting 999 checks that the computer method sets the wall row to 0 here, while opaque
    // surfaces enter through KombinierteAussentemperatur.
    raum.Ergebnisse(ErgWaende, 12) = 999.0;
    rechne(12, true);

    // South, sunlit A1 = 2.541558 of 3 m²: (500 × 0.8 × A1 + 100 × 0.8 × (3 − A1)) × 0.7 ×
    // 0.5 (drawn from 300 W/m²).
    const double qSued = 368.6544846552443;
    // A horizontal window takes its full 3 m² at 800 W/m², which passes 300, so the protection is
    // drawn: 3 × 0.8 × 800 × 0.35 = 672 W.
    const double qH = 3.0 * 0.8 * 800.0 * 0.7 * 0.5;
    const double qFBS = 3.0 * 0.8 * 100.0 * 0.7 * 1.0; // diffuse 100 < 300: not drawn
    const double qF2 = 1.0 * 0.7 * 800.0 * 0.5 * 0.6; // szabwatt 0: always drawn
    // Convective: SZinnen + (100 − SZinnen) × 20 % furnishing: 60 % for F1, 24 % for F2.
    const double konv = 0.6 * (2.0 * qSued + qH + qFBS) + 0.24 * qF2;
    const double summe = 2.0 * qSued + qH + qFBS + qF2;
    EXPECT_NEAR(zeile(ErgFensterTrans, 12), konv, kTol);
    EXPECT_NEAR(zeile(ErgFensterStrahlung, 12), summe - konv, kTol);
    EXPECT_NEAR(zeile(ErgWaende, 12), 0.0, kTol);
    EXPECT_NEAR(raum.Waende[0].Kuehllast, qSued, kTol); // one window, not Anz
    EXPECT_NEAR(raum.Waende[1].Kuehllast, qH, kTol);
    EXPECT_NEAR(raum.Waende[2].Kuehllast, qFBS, kTol);
    EXPECT_NEAR(raum.Waende[4].Kuehllast, 0.0, kTol);

    // At night there is no radiation; window loads add up over the hours.
    rechne(22, true);
    // At hour 22 no B2 cell is set, so both rows are 0 and each window's Kuehllast keeps its noon
    // value.
    EXPECT_NEAR(zeile(ErgFensterTrans, 22), 0.0, kTol);
    EXPECT_NEAR(zeile(ErgFensterStrahlung, 22), 0.0, kTol);
    EXPECT_NEAR(raum.Waende[1].Kuehllast, qH, kTol);
}

TEST_F(LastenAussenTest, WindowRadiationShortMethodUsesTheDayMaximumAndTheLoadFactor)
{
    tabellen.TabelleB2(7, 5, 11) = {450, 90};
    tabellen.TabelleB2(7, 5, 13) = {600, 120};
    tabellen.TabelleB2(7, 5, 14) = {600, 110}; // a tie: the earlier hour wins
    tabellen.TabelleA15Hoehe(7, 13) = 50;
    tabellen.TabelleA15Azimut(7, 13) = 200;
    tabellen.TabelleA15Hoehe(7, 15) = 99; // the hour itself is not read
    for (int h : {9, 15}) {
        // B8 cells hold {factor without, factor with outer sun protection}. Subtracting h/100
        // makes each hour distinct: 0.51/0.71 at hour 9 and 0.45/0.65 at hour 15.
        tabellen.TabelleB8(7, 1, 5, h) = {0.6 - h / 100.0, 0.8 - h / 100.0};
    }
    tWand f2 = fenster(QStringLiteral("F2"), QStringLiteral("S"), 3);
    f2.FBS = true;
    raum.Waende = {fenster(QStringLiteral("F1"), QStringLiteral("S"), 2), f2};

    // F1: ε = 20°, A1 = 2.580790 m²; inner sun protection: factor without (kind 0).
    const double qF1 = 447.6581840639359;
    // F2 all-day shaded: diffuse maximum 120, outer sun protection: factor with (kind 1).
    const double qF2 = 1.0 * 0.7 * 120.0 * 0.5 * 0.6;
    for (int h : {9, 15}) {
        SCOPED_TRACE(h);
        rechne(h, false);
        const double q1 = qF1 * (0.6 - h / 100.0);
        const double q2 = qF2 * (0.8 - h / 100.0);
        // For example, at hour 9: 2 × 447.658 × 0.51 + 3 × 25.2 × 0.71 = 456.61 + 53.68 W.
        EXPECT_NEAR(zeile(ErgFensterStrahlung, h), 2.0 * q1 + 3.0 * q2, kTol);
    }
}

// Long-wave loss to the sky of a surface that sees all of it, K below the air:
// 0.418 × 5.67 × ε / 25 × (((273.15 + t_m) / 100)^4 + 1.05 × (θ − t_m)).
double himmelsverlust(double eps, double theta, double tm)
{
    // The fourth-power term uses the mean in kelvin divided by 100, scaled by 0.418 × 5.67 × ε /
    // 25. With θ = t_m the second term drops out.
    return 0.418 * 5.67 * eps / 25.0 * (std::pow((273.15 + tm) / 100.0, 4) + 1.05 * (theta - tm));
}

TEST_F(LastenAussenTest, CombinedOutdoorTemperatureLosesLongWaveRadiationToTheSky)
{
    // The south row of B6 gives the radiation I = 400 W/m² on the dark wall at noon.
    tabellen.TabelleB6(7, 5, 12) = {400, 80};
    tWand dach = flaeche(WandDA, QStringLiteral("-"), 1.0, 1.0, QStringLiteral("0,3"));
    tWand dunkel = flaeche(WandAW, QStringLiteral("S"), 5.0, 2.0, QStringLiteral("0,5"));
    dunkel.abso = 1;
    // Setting edv before vorbereiten prepares the context for the computer method.
    K.edv = true;

    // Night, dark roof, θ = 18 °C, t_m = 26.5 °C: 0.418 × 5.67 × 0.9 / 25 × (2.9965^4 + 1.05
    // × (18 − 26.5)) = 6.117399 K below the air; a roof sees the whole sky.
    EXPECT_NEAR(himmelsverlust(0.9, 18.0, 26.5), 6.117399302243389, kTol);
    raum.Waende = {dach};
    vorbereiten();
    // Here E(5) = Q_sum / (25 × A_sum) + θ − 22: for the 1 m² roof that is −6.1174 + 18 − 22.
    const double e5Nacht = KombinierteAussentemperatur(K, raum, 2, 18.0);
    // Each surface's Kuehllast holds its share of Q_sum: the offset × 25 × area.
    EXPECT_NEAR(raum.Waende[0].Kuehllast, -6.117399302243389 * 25.0, kTol);
    EXPECT_NEAR(e5Nacht, 18.0 - 6.117399302243389 - 22.0, kTol);

    // At night with θ = t_m a north wall (ε 0.9 like the roof) sees half the sky: half the
    // roof's offset.
    raum.Waende = {dach, flaeche(WandAW, QStringLiteral("N"), 1.0, 1.0, QStringLiteral("0,5"))};
    vorbereiten();
    KombinierteAussentemperatur(K, raum, 2, 26.5);
    const double dachVersatz = raum.Waende[0].Kuehllast / 25.0;
    EXPECT_NEAR(dachVersatz, -himmelsverlust(0.9, 26.5, 26.5), kTol);
    EXPECT_NEAR(raum.Waende[1].Kuehllast / 25.0, 0.5 * dachVersatz, kTol);

    // Day, dark south wall, I = 400: θ_KA = 30 + 0.9 × 400 / 25 − ½ × 7.192459. A wall
    // without orientation counts in the area but has no radiation column.
    raum.Waende = {dunkel, flaeche(WandAW, QStringLiteral("-"), 3.0, 5.0, QStringLiteral("1"))};
    vorbereiten();
    // The wall without orientation adds 15 m² to A_sum but no load, so A_sum = 25 and E(5) = qTag
    // / (25 × 25) + 30 − 22.
    const double qTag = (0.9 * 400.0 / 25.0 - 0.5 * himmelsverlust(0.9, 30.0, 26.5)) * 25.0 * 10.0;
    EXPECT_NEAR(qTag, 2700.942685219576, kTol);
    EXPECT_NEAR(KombinierteAussentemperatur(K, raum, 12, 30.0), qTag / 25.0 / 25.0 + 8.0, kTol);
    EXPECT_NEAR(raum.Waende[0].Kuehllast, qTag, kTol);

    // Start-up days take 22 °C as the mean; metallic wall: a_s 0.5, ε 0.5.
    tWand blank = flaeche(WandAW, QStringLiteral("S"), 2.0, 2.0, QStringLiteral("1"));
    blank.abso = 3;
    raum.Waende = {blank};
    vorbereiten();
    // Anlaufphase is set after vorbereiten and still takes effect: the mean becomes 22 °C instead
    // of 26.5 °C.
    K.Anlaufphase = true;
    KombinierteAussentemperatur(K, raum, 2, 20.0);
    // The 4 m² wall sees half the sky: −0.5 × 3.4976 × 25 × 4 = −174.9 W, with no sun term at hour
    // 2.
    EXPECT_NEAR(raum.Waende[0].Kuehllast, -0.5 * himmelsverlust(0.5, 20.0, 22.0) * 25.0 * 4.0, kTol);
    EXPECT_NEAR(himmelsverlust(0.5, 20.0, 22.0), 3.4976235355073224, kTol);
}

TEST_F(LastenAussenTest, CombinedOutdoorTemperatureCountsOutdoorAirFloorsInAreaOnly)
{
    tWand boden = flaeche(WandFB, QStringLiteral("-"), 3.0, 4.0, QStringLiteral("0,4"));
    boden.FBS = true;
    raum.Waende = {boden, flaeche(WandIW, QStringLiteral("-"), 3.0, 3.0, QStringLiteral("1"))};
    vorbereiten();
    raum.Ergebnisse(ErgWaende, 12) = 2.0;
    // Floor above outdoor air gains A × k × (θ − θ_soll) = 12 × 0.4 × 4.
    EXPECT_NEAR(KombinierteAussentemperatur(K, raum, 12, 30.0), 8.0, kTol);
    // The floor's gain goes to the wall row but adds nothing to Q_sum, so E(5) = 0 + 30 − 22 = 8.
    EXPECT_NEAR(zeile(ErgWaende, 12), 2.0 + 19.2, kTol);

    raum.Waende = {flaeche(WandIW, QStringLiteral("-"), 3.0, 3.0, QStringLiteral("1"))};
    vorbereiten();
    K.Drucken = true;
    // With only an interior wall nothing is counted: the result is 0 rather than θ − 22, and no
    // report row is written.
    EXPECT_NEAR(KombinierteAussentemperatur(K, raum, 12, 30.0), 0.0, kTol);
    EXPECT_TRUE(druck.Zeilen().isEmpty());
}

// One room with a coloured wall, a shaded window pair, a roof without orientation, a wall
// without orientation, an outdoor-air floor, a ground floor without building dimensions, a
// wall with an unknown U-value and an outer door.
class LastenAussenBerichtTest : public LastenAussenTest
{
protected:
    void SetUp() override
    {
        LastenAussenTest::SetUp();
        // The south wall reads columns 3 and 9. The white roof of class 4 reads columns 4 and 10,
        // and the report shows −8 from the 4: 12 − 8 − 2 = 2 K.
        tabellen.TabelleA18(3, 4, 15) = 8.0;
        tabellen.TabelleA18(9, 4, 15) = 5.0;
        tabellen.TabelleA21(4, 0, 15) = 12.0;
        tabellen.TabelleA21(10, 0, 15) = 4.0;
        tabellen.TabelleA18(1, 7, 15) = 6.0; // own class 1 of the north wall
        tabellen.TabelleB2(7, 5, 11) = {450, 90};
        tabellen.TabelleB2(7, 5, 12) = {500, 100};
        tabellen.TabelleB2(7, 5, 13) = {600, 120};
        tabellen.TabelleB2(7, 5, 14) = {600, 110};
        tabellen.TabelleA15Hoehe(7, 12) = 45;
        tabellen.TabelleA15Azimut(7, 12) = 210;
        tabellen.TabelleA15Hoehe(7, 13) = 50;
        tabellen.TabelleA15Azimut(7, 13) = 200;
        // At hour 15 the factor for inner sun protection is 0.6, the one the F1 windows use.
        tabellen.TabelleB8(7, 1, 5, 15) = {0.6, 0.9};
        tabellen.TabelleB6(7, 5, 12) = {400, 80};
        // Horizontal radiation of 700 W/m² feeds the roof in the computer method.
        tabellen.TabelleB6(7, 1, 12) = {700, 100};
        tabellen.TabelleB6(7, 9, 12) = {100, 50};

        tWand wand = flaeche(WandAW, QStringLiteral("S"), 5.0, 2.0, QStringLiteral("0,5"));
        wand.Bauart = 0;
        wand.abso = 1;
        tWand dach = flaeche(WandDA, QStringLiteral("-"), 4.0, 5.0, QStringLiteral("0,3"));
        dach.Bauart = 4;
        dach.abso = 2;
        tWand boden = flaeche(WandFB, QStringLiteral("-"), 3.0, 4.0, QStringLiteral("0,4"));
        boden.FBS = true;
        tWand erde = flaeche(WandFB, QStringLiteral("-"), 10.0, 5.0, QStringLiteral("0,5"));
        erde.erde = true;
        // Report rows are numbered by position. Surface 4 (no orientation) and surface 8 (outer
        // door) print no transmission row, and the unknown "XY" k-value gives surface 7 a load of
        // 0.
        raum.Waende = {wand,
                       fenster(QStringLiteral("F1"), QStringLiteral("S"), 2),
                       dach,
                       flaeche(WandAW, QStringLiteral("-"), 2.0, 2.0, QStringLiteral("1")),
                       boden,
                       erde,
                       flaeche(WandAW, QStringLiteral("N"), 2.0, 3.0, QStringLiteral("XY")),
                       flaeche(WandAT, QStringLiteral("O"), 1.0, 2.0, QStringLiteral("2"))};
        K.Drucken = true;
    }
};

// A wall without a class of its own (the panel's "-" stores -1) counts with the room's class,
// as one of class 0 does.
TEST_F(LastenAussenBerichtTest, AWallWithoutAClassOfItsOwnTakesTheRoomsClass)
{
    // A class of −1 prints "Bauartklasse:3" and gives the same 86.2 W as class 0.
    raum.Waende[0].Bauart = -1;
    EXPECT_TRUE(KuehllastFehler(raum, projekt, true).isEmpty());
    EXPECT_TRUE(KuehllastFehler(raum, projekt, false).isEmpty());
    rechne(15, false);
    EXPECT_NEAR(zeile(ErgWaende, 15), 86.2, kTol);
    EXPECT_TRUE(druck.Zeilen().contains(
            QStringLiteral("1|AW Hr:S    A:10,00m²    k°(sub wert°(-sub :0,50W/m²K    "
                           "Bauartklasse:3   z:0h    dunkelgetönt")));
    raum.Waende[0].Bauart = 7;
    // Class 7 yields exactly one error for the computer method.
    EXPECT_EQ(KuehllastFehler(raum, projekt, true).size(), 1);
}

TEST_F(LastenAussenBerichtTest, ShortMethodRowsOfOneHour)
{
    rechne(15, false);
    // Wall 10 × 0.5 × (8 + 5 − 2) = 55, roof 20 × 0.3 × (12 − 8 − 2) = 12, floor 19.2;
    // windows 6 × 3 × 4 = 72; radiation 2 × 447.658 × 0.6.
    EXPECT_NEAR(zeile(ErgWaende, 15), 86.2, kTol);
    EXPECT_NEAR(zeile(ErgFensterTrans, 15), 72.0, kTol);
    // 2 windows × 447.658 W × the factor 0.6 at hour 15.
    EXPECT_NEAR(zeile(ErgFensterStrahlung, 15), 537.189820876723, kTol);
    // The expected order is the correction formula, the air temperature, the transmission table
    // with sums 86 + 72 = 158 W, then the radiation table built on the peak hour 13.
    erwarteZeilen(
            druck.Zeilen(),
            {
                    QStringLiteral("Äquivalente Aussenlufttemperatur °(teta °(sub äq1°(-sub  = "
                                   "°(teta °(sub äq°(-sub + ( °(teta °(sub la,m°(-sub  - 24,5 ) + "
                                   "( 22 - °(teta °(sub soll°(-sub ) = °(teta °(sub äq°(-sub + "
                                   "(-2,0)K"),
                    QStringLiteral("Momentane Aussenluftemperatur °(teta °(sub la°(-sub  = 30,0°C"),
                    QStringLiteral("°T0,-5,*,-10"),
                    QStringLiteral("Zeile|Transmission|gesamt"),
                    QStringLiteral("1|AW Hr:S    A:10,00m²    k°(sub wert°(-sub :0,50W/m²K    "
                                   "Bauartklasse:3   z:0h    dunkelgetönt"),
                    QStringLiteral("|°(delta °(teta °(sub äq1°(-sub  = 8,0°C  °(delta °(teta "
                                   "°(sub äq2°(-sub  = 5,0 °C  °(delta T = °(delta °(teta °(sub "
                                   "äq1°(-sub  + °(delta °(teta °(sub äq2°(-sub + °(delta °(teta "
                                   "°(sub äq°(-sub = 11,0K|55"),
                    QStringLiteral("2|AF  Hr:S   B:2,00m  H:1,50m  A°(sub M°(-sub :6,00m²  k°(sub "
                                   "wert°(-sub :3,00W/m²K    °(delta T = 4,0K|72"),
                    QStringLiteral("3|DA Hr:-    A:20,00m²    k°(sub wert°(-sub :0,30W/m²K    "
                                   "Bauartklasse:4   z:0h    weiß"),
                    QStringLiteral("|°(delta °(teta °(sub äq1°(-sub  = 12,0°C  °(delta °(teta "
                                   "°(sub äq2°(-sub  = -8,0 °C  °(delta T = °(delta °(teta °(sub "
                                   "äq1°(-sub  + °(delta °(teta °(sub äq2°(-sub + °(delta °(teta "
                                   "°(sub äq°(-sub = 2,0K|12"),
                    QStringLiteral("5|FB außenluftberührt  B:3,00m  H:4,00m  A:12,00m²  k°(sub "
                                   "wert°(-sub :0,40W/m²K    °(delta T = 4,0K|19"),
                    QStringLiteral("6|FB erdberührt Anz:1 A=50,0m² "),
                    QStringLiteral("|Gebäudeabmessungen fehlen|0"),
                    QStringLiteral("7|AW Hr:N    A:6,00m²    k°(sub wert°(-sub :0,00W/m²K    "
                                   "Bauartklasse:1   z:0h    hellgetönt  k-Wert unbekannt"),
                    QStringLiteral("|°(delta °(teta °(sub äq1°(-sub  = 6,0°C  °(delta °(teta "
                                   "°(sub äq2°(-sub  = 0,0 °C  °(delta T = °(delta °(teta °(sub "
                                   "äq1°(-sub  + °(delta °(teta °(sub äq2°(-sub + °(delta °(teta "
                                   "°(sub äq°(-sub = 4,0K|0"),
                    QStringLiteral("°Z||O"),
                    QStringLiteral("°ZOC2r|Or|Or"),
                    QStringLiteral("°.Q °(sub ,Trans,Wand°(-sub = 86W   °.Q °(sub "
                                   "Trans,Fenster°(-sub  = 72W       °.Q°(sub Trans°(-sub|158"),
                    QString(),
                    QStringLiteral("°T0,-5,*,-10"),
                    QStringLiteral("Zeile|Strahlung|gesamt"),
                    QStringLiteral("2|Hr:S a°(sub w°(-sub :180° g°(sub v°(-sub =0,80  13 Uhr  "
                                   "°.Q°(sub ges°(-sub,max/diffus,max :600/120 W/m² h°(sub 13Uhr "
                                   "°(-sub :50°  a°(sub 0°(-sub :200° ß =20°"),
                    QStringLiteral("|B°(sub 1°(-sub =1,99m  H°(sub 1°(-sub =1,30m  A°(sub 1°(-sub "
                                   ":2,58m²  A°(sub 0°(-sub :0,42m²"),
                    QStringLiteral("|b°(sub 1°(-sub :0,70  b°(sub SZ°(-sub :0,50 gezogen -> b= "
                                   "0,35  s°(sub a,innen,15Uhr°(-sub  :0,60  °.q  = 268,6 "
                                   "W/Fenster    2 Fenster|537"),
                    QStringLiteral("°Z||O"),
                    QStringLiteral("°ZOC2r|Or|Or"),
                    QStringLiteral("°.Q°(sub Strahlung°(-sub|537"),
                    QString(),
            });
}

TEST_F(LastenAussenBerichtTest, ComputerMethodRowsOfOneHour)
{
    rechne(12, true);
    // E(5) = 5985.28 / (25 × 52) + 30 − 22; the outer door's 2 m² is left out of A_sum.
    const double e5 = KombinierteAussentemperatur(K, raum, 12, 30.0);
    // Q_sum = 2700.943 (wall S) + 3403.771 (roof) − 119.434 (wall N), the walls with half the
    // roof's long-wave loss; A_sum = 10 + 20 + 4 + 12 + 6 m² without the 50 m² ground floor.
    EXPECT_NEAR(e5, 12.604060797868945, kTol);
    // The floor's 19.2 W is the only transmission left in the wall row after the computer method.
    EXPECT_NEAR(zeile(ErgWaende, 12), 19.2, kTol);
    // Windows: 2 × 368.654 = 737.3 W, 60 % = 442 convective and 295 radiative. The white roof with
    // a_s 0.5 gives θ_KA = 30 + 0.5 × 700 / 25 − 7.19 = 36.8 °C.
    erwarteZeilen(
            druck.Zeilen(),
            {
                    QStringLiteral("°T0,-5,*,-10,-10"),
                    QStringLiteral("Zeile|Strahlung|°.Q°(sub strahl°(-sub|°.Q°(sub konv°(-sub"),
                    QStringLiteral("2|Hr:S a°(sub w°(-sub :180° g°(sub v°(-sub =0,80  12 Uhr  "
                                   "°.Q°(sub ges°(-sub/diffus :500/100 W/m² h°(sub 12Uhr °(-sub "
                                   ":45°  a°(sub 0°(-sub :210° ß =30°"),
                    QStringLiteral("|B°(sub 1°(-sub =1,93m  H°(sub 1°(-sub =1,32m  A°(sub 1°(-sub "
                                   ":2,54m²  A°(sub 0°(-sub :0,46m²"),
                    QStringLiteral("|b°(sub 1°(-sub :0,70  b°(sub SZ°(-sub :0,50 gezogen -> b= "
                                   "0,35  SZ:innen 60/40    2 Fenster|295|442"),
                    QStringLiteral("°Z||O|O"),
                    QStringLiteral("°ZOC2r|Or|Or"),
                    QStringLiteral("°.Q°(sub Strahlung°(-sub / °.Q°(sub Konvektion°(-sub|295|442"),
                    QString(),
                    QStringLiteral("°T0,-5,*,-10"),
                    QStringLiteral("Zeile|Kombinierte Außentemperatur vor Nichttransparenten "
                                   "Außenflächen|gesamt"),
                    QStringLiteral("1|AW Hr:S a°(colsub s°(col-sub :0,9 °(epsilon : 0,9 A=10,0 m²  "
                                   "°(teta °(colsub La°(col-sub : 30,0 °C  I:400 W  °(teta "
                                   "°(colsub KA°(col-sub =40,8°C|2.701"),
                    QStringLiteral("3|DA a°(colsub s°(col-sub :0,5 °(epsilon : 0,9 A=20,0 m²  "
                                   "°(teta °(colsub La°(col-sub : 30,0 °C  I:700 W  °(teta "
                                   "°(colsub KA°(col-sub =36,8°C|3.404"),
                    QStringLiteral("5|FB außenluftberührt Anzahl: 1  3,00x4,00 A'= 12,0 m²   k= "
                                   "0,40 W/m²K  °(delta t= 4,0 K|19"),
                    QStringLiteral("6|  erdberührt Anzahl: 1  10,00x5,00 A'= 50,0 m²  "
                                   "Gebäudeabmessungen fehlen|0"),
                    QStringLiteral("7|AW Hr:N a°(colsub s°(col-sub :0,7 °(epsilon : 0,9 A=6,0 m²  "
                                   "°(teta °(colsub La°(col-sub : 30,0 °C  I:100 W  °(teta "
                                   "°(colsub KA°(col-sub =29,2°C|-119"),
                    QStringLiteral("°Z||O|O"),
                    QStringLiteral("°ZOC3r|Or"),
                    QStringLiteral("E(5)°(colsub 12°(col-sub = 5.985 / ( °(alpha * 52,00 ) + "
                                   "30,0 - 22 = 12,6 °C"),
                    QString(),
            });
}

TEST_F(LastenAussenTest, BadInputGivesNoNanAndNamesWhatIsMissing)
{
    for (int h = 1; h <= 24; ++h) {
        for (int zeile = 0; zeile < 10; ++zeile) {
            // Hours are clamped to 4..20 before writing, so every cell written lies in that range,
            // and rows 0–9 all become −1.
            tabellen.TabelleB2(7, zeile, std::clamp(h, 4, 20)) = {-1, -1};
            tabellen.TabelleB6(7, zeile, std::clamp(h, 4, 20)) = {-1, -1};
        }
        tabellen.TabelleA15Hoehe(7, h) = -1;
        tabellen.TabelleA15Azimut(7, h) = -1;
    }
    tabellen.TabelleB2(7, 5, 12) = {500, 100};
    // Sun straight overhead at noon makes the tangent in the reveal height very large.
    tabellen.TabelleA15Hoehe(7, 12) = 90;
    tabellen.TabelleA15Azimut(7, 12) = 180;
    // Degenerate inputs: zero or negative dimensions, unknown or empty k-values, an unknown window
    // type, a ground floor while LambdaErdreich is 0, and a time shift of 50.
    tWand erde = flaeche(WandAW, QStringLiteral("S"), 0.0, 0.0, QStringLiteral("XY"));
    erde.erde = true;
    tWand boden = flaeche(WandFB, QStringLiteral("-"), 0.0, 3.0, QStringLiteral("XY"));
    boden.FBS = true;
    tWand erdeOhneLambda = flaeche(WandFB, QStringLiteral("-"), 2.0, 3.0, QStringLiteral("1"));
    erdeOhneLambda.erde = true;
    tWand versetzt = flaeche(WandAW, QStringLiteral("W"), -2.0, 3.0, QStringLiteral("1"));
    versetzt.z = 50;
    raum.Waende = {fenster(QStringLiteral("fehlt"), QStringLiteral("S")),
                   fenster(QStringLiteral("fehlt"), QStringLiteral("H")),
                   flaeche(WandAW, QStringLiteral("S"), 0.0, 0.0, QStringLiteral("XY")),
                   flaeche(WandDA, QStringLiteral("H"), 0.0, 0.0, QString()),
                   erde,
                   erdeOhneLambda,
                   boden,
                   versetzt};
    test::mitGebaeude(projekt);
    projekt.LambdaErdreich = 0.0;
    K.Drucken = true;
    // Both methods run at every hour, and every result row and surface load must stay finite.
    for (bool edv : {false, true}) {
        for (int h = 1; h <= 24; ++h) {
            SCOPED_TRACE(testing::Message() << "edv " << edv << " h " << h);
            rechne(h, edv);
            const double e5 = KombinierteAussentemperatur(K, raum, h, 25.0);
            EXPECT_TRUE(std::isfinite(e5));
            for (int zeile : {0, 1, 9, 10, 11}) {
                EXPECT_TRUE(std::isfinite(raum.Ergebnisse(zeile, h))) << "Zeile " << zeile;
            }
            for (const tWand &w : raum.Waende) {
                EXPECT_TRUE(std::isfinite(w.Kuehllast));
            }
        }
    }
    // The joined report must contain neither "NAN" nor "INF", and must name the unknown window
    // type, the unknown k-value and the missing ground conductivity.
    const QString bericht = druck.Zeilen().join(u'\n');
    EXPECT_FALSE(bericht.contains(QStringLiteral("NAN")));
    EXPECT_FALSE(bericht.contains(QStringLiteral("INF")));
    EXPECT_TRUE(bericht.contains(QStringLiteral("Fenstertyp unbekannt")));
    EXPECT_TRUE(bericht.contains(QStringLiteral("k-Wert unbekannt")));
    EXPECT_TRUE(bericht.contains(QStringLiteral("Wärmeleitfähigkeit des Erdreichs fehlt")));
}

} // namespace
} // namespace frigano
