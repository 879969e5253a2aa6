/*
 * Tests the room cooling-load calculation tRaum::kuehllast by both methods: the short method when
 * the edv flag is false and the computer method when it is true. The first fixture uses synthetic
 * tables and a small room, and its helpers add outdoor air, appliances or an inner wall. rechne
 * clears the shared DruckDokument before each run, so each check reads the result rows, the maxima
 * fields and the report lines of that one call. The second fixture loads the written example
 * project and random rooms, and checks that turning recording off changes no computed value.
 */
#include "model/kuehllast.h"

#include "model/druckdokument.h"
#include "model/ergebnisbereich.h"
#include "model/konstanten.h"
#include "model/projekt.h"
#include "model/projektdatei.h"
#include "model/raum.h"
#include "model/vditabellen.h"

#include "base/binarydata.h"
#include "base/inifile2.h"
#include "base/log.h"

#include "support/beispielprojekt.h"
#include "support/fakes.h"
#include "support/raumbau.h"
#include "support/zufallsraum.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>

namespace frigano {
namespace {

// Loads in W from exact table values and products of small whole numbers.
constexpr double kTol = 1e-9;

// The exact report line the tests expect whenever the computed maximum cooling load is 0 W.
const QString kKeineKuehllast = QStringLiteral(
        "Tagesmaximum trockene Kühllast °.Q°(sub K,trocken°(-sub = 0 W    es tritt über den Tag "
        "keine Kühllast auf!");

// Index of the first line that starts with Anfang; -1 when there is none.
qsizetype zeileMit(const QStringList &Zeilen, const QString &Anfang)
{
    // A linear scan that returns the earliest match, so a prefix that occurs more than once always
    // finds its first line.
    for (qsizetype i = 0; i < Zeilen.size(); ++i) {
        if (Zeilen[i].startsWith(Anfang)) {
            return i;
        }
    }
    return -1;
}

// The head line of the calculation header that names the detailed hour.
QString einzelStundenKopf(const QStringList &Zeilen)
{
    const qsizetype i = zeileMit(Zeilen,
                                 QStringLiteral(
                                         "°ÜKühllastberechnung - Kurzverfahren - Einzelne Stunde"));
    // The head line is two lines below the title. An empty string comes back when the title is
    // missing or too near the end, so a following endsWith check fails instead of reading out of
    // range.
    return i < 0 || i + 2 >= Zeilen.size() ? QString() : Zeilen[i + 2];
}

// ASSERT_TRUE inside this void helper returns from the helper at the first non-finite value. The
// calling test goes on and is marked failed.
void erwarteEndlich(const tRaum &r, const QStringList &Zeilen)
{
    for (int z = 0; z < tRaum::ErgebnisZeilen; ++z) {
        for (int h = 1; h <= 24; ++h) {
            ASSERT_TRUE(std::isfinite(r.Ergebnisse(z, h))) << "Zeile " << z << " Stunde " << h;
        }
    }
    for (const QString &s : Zeilen) {
        EXPECT_FALSE(s.contains(QStringLiteral("NAN")) || s.contains(QStringLiteral("INF")))
                << s.toStdString();
    }
}

// Synthetic tables, zone 1, July: 20 °C outside all day (mean 20 °C) except 32 °C at
// hour 12. Table A5 is zero, so only fully convective entries (kA 100, factor 1) load the
// room. The room: set temperature 26 °C, 100 m³, 40 m², outdoor air 360 m³/h all day
// (120 W/K: −720 W at 20 °C, +720 W at 32 °C).
class KuehllastTest : public test::FoundationTest
{
protected:
    void SetUp() override
    {
        // The base fixture's SetUp runs first, so its state, such as the captured debug lines, is
        // ready before the room is built.
        test::FoundationTest::SetUp();
        projekt.Monat = 7;
        projekt.Klimazone = 1;
        // Hours 25 and 26 are filled with 20 °C as well, not only 1 to 24.
        for (int h = 1; h <= 26; ++h) {
            tabellen.TabelleB1(1, 7, h) = 20.0;
        }
        tabellen.TabelleB1(1, 7, 12) = 32.0;
        raum.Solltemp = 26.0;
        raum.VRaum = 100.0;
        raum.ARaum = 40.0;
    }

    // 360 m³/h for hours 1 to 24. At 20 °C the row is 120 W/K × (20 − 26) = −720 W, and at hour 12
    // it is 120 × (32 − 26) = +720 W.
    void mitAussenluft() { raum.Stoffe = {test::aussenluft(1, 24, 360.0)}; }

    // Appliances of 2 × 1000 W, fully convective, 8 to 17 h.
    void mitGeraeten()
    {
        tMaschine m = test::geraet(1000, 100, 8, 17);
        // Two units double the load to 2000 W in each hour from 8 to 17. Hour 18 stays at 0 W.
        m.Anz = 2;
        raum.Maschinen = {m};
    }

    // A 10 m² inner wall, U 1, to a neighbour at set temperature: no load.
    void mitInnenwand()
    {
        // The inner wall is 5 m × 2 m = 10 m².
        tWand w;
        w.Typ = WandIW;
        w.HR = QStringLiteral("N");
        w.Breite = 5.0;
        w.Hoehe = 2.0;
        w.Ks = QStringLiteral("1");
        w.tnr = QStringLiteral("g");
        raum.Waende = {w};
    }

    const QStringList &rechne(bool edv)
    {
        // The clear is needed because the document would otherwise keep the lines of an earlier
        // call in the same test.
        druck.clear();
        raum.kuehllast(druck, projekt, tabellen, edv, !edv);
        // The list belongs to druck, so the next rechne clears and refills what an earlier
        // returned reference shows.
        return druck.Zeilen();
    }

    tProjekt projekt;
    VdiTabellen tabellen;
    DruckDokument druck;
    tRaum raum;
};

TEST_F(KuehllastTest, RoomWithoutLoadsGivesZeroRowsAndNoCoolingLoad)
{
    // These values are planted before the run. The WL1 entry must survive the short method, and
    // the maxima must be reset to 0.
    raum.Ergebnisse(ErgWL1, 5) = 77.0;
    raum.MaxKuehllast = 5;
    raum.MaxKuehllastStunde = 3;
    const QStringList &z = rechne(false);
    for (int h = 1; h <= 24; ++h) {
        for (int r = ErgPersonen; r <= ErgGesamt; ++r) {
            ASSERT_NEAR(raum.Ergebnisse(r, h), 0.0, kTol) << "Zeile " << r << " Stunde " << h;
        }
        // The outdoor-air row holds the table temperature of each hour, not a load.
        EXPECT_NEAR(raum.Ergebnisse(ErgAussenluft, h), h == 12 ? 32.0 : 20.0, kTol);
        // (20 − 24.5) + (22 − 26)
        EXPECT_NEAR(raum.Ergebnisse(ErgKorrektur, h), -8.5, kTol);
    }
    EXPECT_NEAR(raum.Ergebnisse(ErgWL1, 5), 77.0, kTol);
    // Every load row is zero, so no maximum is set and both hours stay 0.
    EXPECT_EQ(raum.MaxKuehllast, 0);
    EXPECT_EQ(raum.MaxKuehllastStunde, 0);
    EXPECT_EQ(raum.MaxWaermelastStunde, 0);
    EXPECT_EQ(raum.Tage, 14);
    EXPECT_GE(z.indexOf(kKeineKuehllast), 0);
    EXPECT_EQ(zeileMit(z, QStringLiteral("Maximale Heizlast")), -1);
    // Without a positive maximum and with the project hour left at 0, the detailed hour is 17.
    EXPECT_TRUE(einzelStundenKopf(z).endsWith(QStringLiteral("    Uhrzeit: 17 Uhr")));
    // With no walls, the report ends on this note.
    EXPECT_EQ(z.last(), QStringLiteral("Hinweis: Keine Wände angegeben"));
    EXPECT_NEAR(raum.Solltemp, 26.0, 0.0);
    // The call's log block is closed again.
    EXPECT_EQ(logDepth(), 0);
    // The debug lines captured by the fixture must contain the short method's name.
    EXPECT_FALSE(debug.lines.filter(QStringLiteral("Kurzverfahren")).isEmpty());
}

TEST_F(KuehllastTest, DayTableMaximaAndDetailedHour)
{
    mitAussenluft();
    mitGeraeten();
    mitInnenwand();
    const QStringList &z = rechne(false);

    // The neighbour load is 0 W because the inner wall borders a room at the set temperature. The
    // four lines after it are the day table's head, compared exactly.
    EXPECT_EQ(z.mid(zeileMit(z, QStringLiteral("°.Q°(sub Nachbarraum")), 5),
              (QStringList{
                      QStringLiteral("°.Q°(sub Nachbarraum°(-sub : 0 Watt"),
                      QStringLiteral("°T0,-4,-5,-9,-8,-8,-8,-8,-8,-8,-9,-8,-10"),
                      QStringLiteral("°Z+U|+UR|+U|+U|+U|+U|+UR|+U|+U|+U|+UR|+U"),
                      QStringLiteral(
                              "Uhr|t°(sub La°(-sub|°.Q°(sub Pers°(-sub|°.Q°(sub Bel°(-sub|°.Q°(sub "
                              "Masch°(-sub|°.Q °(sub Stoff°(-sub.|°.Q°(sub Innen°(-sub|°.Q°(sub "
                              "AW°(-sub|°.Q°(sub T,Fe°(-sub|°.Q°(sub Strahl°(-sub|°.Q°(sub "
                              "Außen°(-sub|°.Q°(sub gesamt,tr°(-sub"),
                      QStringLiteral("°Z+|+|+L|+|+|+|+|+L|+|+|+|+L"),
              }));
    // Columns: persons, lighting, machines, material, inner, walls, window transmission,
    // radiation, outer, total.
    EXPECT_GE(z.indexOf(QStringLiteral("1|20,0|0|0|0|-720|-720|0|0|0|0|-720")), 0);
    // Hour 8 is 2000 W of machines minus 720 W of outdoor air, which gives 1280 W. Thousands are
    // grouped with a dot and decimals use a comma.
    EXPECT_GE(z.indexOf(QStringLiteral("8|20,0|0|0|2.000|-720|1.280|0|0|0|0|1.280")), 0);
    // Hour 12 is 2000 + 720 = 2720 W, the day's largest total.
    EXPECT_GE(z.indexOf(QStringLiteral("12|32,0|0|0|2.000|720|2.720|0|0|0|0|2.720")), 0);
    EXPECT_NEAR(raum.Ergebnisse(ErgGesamt, 12), 2720.0, kTol);
    EXPECT_NEAR(raum.Ergebnisse(ErgMaschinen, 17), 2000.0, kTol);
    EXPECT_NEAR(raum.Ergebnisse(ErgMaschinen, 18), 0.0, kTol);

    EXPECT_EQ(raum.MaxKuehllast, 2720);
    EXPECT_EQ(raum.MaxKuehllastStunde, 12);
    // Every hour outside 8..17 has −720 W: the earliest one is kept.
    EXPECT_EQ(raum.MaxWaermelast, 720);
    EXPECT_EQ(raum.MaxWaermelastStunde, 1);
    const qsizetype m = zeileMit(z, QStringLiteral("Tagesmaximum"));
    ASSERT_GT(m, 0);
    // An empty line separates the day table from the block of maxima.
    EXPECT_EQ(z[m - 1], QString());
    EXPECT_EQ(z.mid(m, 3),
              (QStringList{
                      QStringLiteral("Tagesmaximum trockene Kühllast °.Q°(sub K,trocken°(-sub = "
                                     "2.720 W    Uhrzeit: 12 Uhr"),
                      QStringLiteral("Maximale Heizlast = 720 W   Uhrzeit: 1 Uhr"),
                      QStringLiteral("°XA"),
              }));

    // The detailed hour is the hour of the maximum; its lines close the report.
    EXPECT_TRUE(einzelStundenKopf(z).endsWith(QStringLiteral("    Uhrzeit: 12 Uhr")));
    EXPECT_GE(z.indexOf(QStringLiteral("°ÜInnere Kühllast")), 0);
    EXPECT_GE(z.indexOf(QStringLiteral("°ÜÄußere Kühllast")), 0);
    // The last three lines close the detailed hour. 2720 W over 100 m³ gives 27,2 W/m³, and over
    // 40 m² gives 68,0 W/m².
    EXPECT_EQ(z.mid(z.size() - 3),
              (QStringList{
                      QStringLiteral("°.Q°(sub außen°(-sub = °.Q°(sub Trans°(-sub  + °.Q°(sub "
                                     "Strahlung°(-sub  = 0 W"),
                      QStringLiteral("gesamte trockene Kühllast °.Q°(sub Ktr°(-sub  = 2.720 W  "
                                     "°.q °(sub Ktr°(-sub = 27,2 W/m³  68,0 W/m²"),
                      QString(),
              }));
    EXPECT_GE(z.indexOf(QStringLiteral(
                      "°.Q°(sub innen°(-sub  = °.Q°(sub Personen,tr°(-sub  + °.Q°(sub "
                      "Beleuchtung°(-sub  + °.Q°(sub Nachbarräume°(-sub  + °.Q°(sub "
                      "Maschinen°(-sub  + °.Q°(sub Stoffdurchsatz°(-sub  = 2.720 W")),
              0);
    // Neighbour-room transmission is detailed between lighting (none) and material.
    const qsizetype nachbar = zeileMit(z, QStringLiteral("Zeile|Transmission Nachbarräume"));
    const qsizetype stoff = zeileMit(z, QStringLiteral("Zeile|Last durch Stoffdurchsatz"));
    const qsizetype masch = zeileMit(z, QStringLiteral("Zeile|Last durch Maschinen"));
    EXPECT_TRUE(nachbar > 0 && nachbar < stoff && stoff < masch) << nachbar << stoff << masch;
    // Every input here is valid, so the report carries no note at all.
    EXPECT_EQ(zeileMit(z, QStringLiteral("Hinweis")), -1);
}

TEST_F(KuehllastTest, ProjectHourChoosesTheDetailedHour)
{
    mitAussenluft();
    mitGeraeten();
    struct Fall
    {
        int Uhrzeit;
        int Stunde;
    };
    // Hour 0 picks the hour of the maximum, which is 12 here. Hours 1 to 24 are used as given, and
    // 25 and −3 fall back to 17.
    const Fall faelle[] = {{0, 12}, {9, 9}, {24, 24}, {25, 17}, {-3, 17}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Uhrzeit);
        projekt.Uhrzeit = f.Uhrzeit;
        const QStringList &z = rechne(false);
        EXPECT_TRUE(
                einzelStundenKopf(z).endsWith(QStringLiteral("    Uhrzeit: %1 Uhr").arg(f.Stunde)));
        // Out-of-range project hours must still leave every result and line finite.
        erwarteEndlich(raum, z);
    }
}

TEST_F(KuehllastTest, NegativeTotalInEveryHourGivesOnlyTheHeatingMaximum)
{
    mitAussenluft();
    // Removing the 32 °C peak leaves −720 W in every hour. The two 14 °C hours give 120 × (14 −
    // 26) = −1440 W each.
    tabellen.TabelleB1(1, 7, 12) = 20.0;
    tabellen.TabelleB1(1, 7, 5) = 14.0; // −1440 W
    tabellen.TabelleB1(1, 7, 6) = 14.0;
    const QStringList &z = rechne(false);
    EXPECT_EQ(raum.MaxKuehllast, 0);
    EXPECT_EQ(raum.MaxKuehllastStunde, 0);
    EXPECT_EQ(raum.MaxWaermelast, 1440);
    // Hours 5 and 6 tie at −1440 W, and the earlier hour is kept.
    EXPECT_EQ(raum.MaxWaermelastStunde, 5);
    const qsizetype m = z.indexOf(kKeineKuehllast);
    ASSERT_GT(m, 0);
    EXPECT_EQ(z[m + 1], QStringLiteral("Maximale Heizlast = 1.440 W   Uhrzeit: 5 Uhr"));
    EXPECT_TRUE(einzelStundenKopf(z).endsWith(QStringLiteral("    Uhrzeit: 17 Uhr")));
    // No wall is given here, so the report may end on a note instead of the empty line.
    EXPECT_TRUE(z.last().isEmpty() || z.last().startsWith(QStringLiteral("Hinweis")));
}

TEST_F(KuehllastTest, SupplyAirFlowColumn)
{
    mitAussenluft();
    mitGeraeten();
    // This switch adds a supply-air flow column. The tables below then gain one column and one
    // more format field.
    raum.VZuermitteln = true;
    struct Fall
    {
        int VzuT;
        QString Zeile1, Zeile8, Zeile12, dt;
    };
    const Fall faelle[] = {
            // 3600 × 1280 / 1000 / 1.2 / 10 = 384; 2720 W: 816 m³/h.
            {16,
             QStringLiteral("1|20,0|0|0|0|-720|-720|0|0|0|0|-720|-"),
             QStringLiteral("8|20,0|0|0|2.000|-720|1.280|0|0|0|0|1.280|384"),
             QStringLiteral("12|32,0|0|0|2.000|720|2.720|0|0|0|0|2.720|816"),
             QStringLiteral("10")},
            // Flows from 1,000 m³/h on are grouped like the loads: 2720 W at 6 K.
            {20,
             QStringLiteral("1|20,0|0|0|0|-720|-720|0|0|0|0|-720|-"),
             QStringLiteral("8|20,0|0|0|2.000|-720|1.280|0|0|0|0|1.280|640"),
             QStringLiteral("12|32,0|0|0|2.000|720|2.720|0|0|0|0|2.720|1.360"),
             QStringLiteral("6")},
            // No temperature difference: no flow for any non-negative load.
            {26,
             QStringLiteral("1|20,0|0|0|0|-720|-720|0|0|0|0|-720|-"),
             QStringLiteral("8|20,0|0|0|2.000|-720|1.280|0|0|0|0|1.280|!"),
             QStringLiteral("12|32,0|0|0|2.000|720|2.720|0|0|0|0|2.720|!"),
             QStringLiteral("0")},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.VzuT);
        raum.VzuT = f.VzuT;
        const QStringList &z = rechne(false);
        const qsizetype v = zeileMit(z, QStringLiteral("Der Volumenstrom"));
        ASSERT_GT(v, 0);
        // The temperature difference in the first line is the set temperature minus VzuT, for
        // example 26 − 20 = 6. Negative loads show "-" in every case.
        EXPECT_EQ(z.mid(v, 5),
                  (QStringList{
                          QStringLiteral("Der Volumenstrom wurde mit einer Zulufttemperatur von ")
                                  + QString::number(f.VzuT)
                                  + QStringLiteral("°C ermittelt. °(delta t = ") + f.dt
                                  + QStringLiteral("°C"),
                          QStringLiteral("°T0,-4,-5,-9,-8,-8,-8,-8,-8,-8,-9,-8,-10,-9"),
                          QStringLiteral("°Z+U|+UR|+U|+U|+U|+U|+UR|+U|+U|+U|+UR|+U|+U"),
                          QStringLiteral("Uhr|t°(sub La°(-sub|°.Q°(sub Pers°(-sub|°.Q°(sub "
                                         "Bel°(-sub|°.Q°(sub Masch°(-sub|°.Q °(sub "
                                         "Stoff°(-sub.|°.Q°(sub Innen°(-sub|°.Q°(sub "
                                         "AW°(-sub|°.Q°(sub T,Fe°(-sub|°.Q°(sub "
                                         "Strahl°(-sub|°.Q°(sub Außen°(-sub|°.Q°(sub "
                                         "gesamt,tr°(-sub|°.V °(sub Zu°(-sub"),
                          QStringLiteral("°Z+|+|+L|+|+|+|+|+L|+|+|+|+L|+|+"),
                  }));
        EXPECT_GE(z.indexOf(f.Zeile1), 0);
        EXPECT_GE(z.indexOf(f.Zeile8), 0);
        EXPECT_GE(z.indexOf(f.Zeile12), 0);
    }
}

TEST_F(KuehllastTest, MethodsKeepTheRowsTheOtherWrote)
{
    mitAussenluft();
    mitGeraeten();
    mitInnenwand();
    raum.Regelung = RegelungGleitend; // gliding set temperature of the computer method
    // Every row is filled with a marker of 1000 + row, so any row a method writes shows a
    // different value afterwards.
    for (int r = 0; r < tRaum::ErgebnisZeilen; ++r) {
        for (int h = 1; h <= 24; ++h) {
            raum.Ergebnisse(r, h) = 1000.0 + r;
        }
    }
    rechne(false);
    // The short method leaves the rows from WL1 to the set-temperature row untouched. Hour 7 is
    // sampled.
    for (int r = ErgWL1; r <= ErgSollTemperatur; ++r) {
        EXPECT_NEAR(raum.Ergebnisse(r, 7), 1000.0 + r, kTol) << r;
    }
    const tRaum kurz = raum;

    // The computer method sees the inner wall, so it does not stop with the no-walls note.
    const QStringList &z = rechne(true);
    EXPECT_EQ(zeileMit(z, QStringLiteral("Keine Wände")), -1);
    // Gliding control writes its temperatures to a result row, while the room's Solltemp field
    // keeps 26 °C.
    EXPECT_NEAR(raum.Solltemp, 26.0, 0.0);
    EXPECT_EQ(raum.Tage, 14);
    // These are the rows the short method wrote. The computer method must leave all of them
    // exactly as the short method left them.
    for (const int r :
         {ErgKorrektur, ErgPersonen, ErgBeleuchtung, ErgStoffe, ErgMaschinen, ErgInnen, ErgAussen}) {
        for (int h = 1; h <= 24; ++h) {
            ASSERT_NEAR(raum.Ergebnisse(r, h), kurz.Ergebnisse(r, h), kTol) << r << " " << h;
        }
    }
    // Gliding: 22 °C at 20 °C outside.
    EXPECT_NEAR(raum.Ergebnisse(ErgSollTemperatur, 3), 22.0, 1e-9);
    erwarteEndlich(raum, z);
    const tRaum edv = raum;

    // A second short run must in turn keep every row the computer method wrote.
    rechne(false);
    for (int r = ErgWL1; r <= ErgSollTemperatur; ++r) {
        for (int h = 1; h <= 24; ++h) {
            ASSERT_NEAR(raum.Ergebnisse(r, h), edv.Ergebnisse(r, h), kTol) << r << " " << h;
        }
    }
}

TEST_F(KuehllastTest, ComputerMethodWithoutSurfacesStopsButClosesTheCall)
{
    // The set temperature is 24 °C here, and the check after the run shows that the stopped call
    // does not overwrite it.
    raum.Solltemp = 24.0;
    raum.Ergebnisse(ErgGesamt, 4) = 55.0;
    const QStringList &z = rechne(true);
    EXPECT_GE(z.indexOf(QStringLiteral("Keine Wände angegeben")), 0);
    // The note appears once, so the stop does not print it twice.
    EXPECT_EQ(z.filter(QStringLiteral("Keine Wände angegeben")).size(), 1);
    // The total row keeps its planted 55 W, so the stopped method writes no results.
    EXPECT_NEAR(raum.Ergebnisse(ErgGesamt, 4), 55.0, kTol);
    EXPECT_NEAR(raum.Solltemp, 24.0, 0.0);
    EXPECT_EQ(raum.Tage, 14);
}

TEST_F(KuehllastTest, ExtremeFileValuesLeaveTheRangeWithoutOverflow)
{
    // Whole numbers at the ends of int, as a damaged file can hold them: the arithmetic on
    // them stays defined and the run ends with the room not computable.
    constexpr int Max = std::numeric_limits<int>::max();
    tWand wand = test::flaeche(WandAW, QStringLiteral("S"), 2.0, 2.0, QStringLiteral("1"));
    wand.z = Max;
    raum.Waende = {wand};
    tMaschine m = test::geraet(Max, -Max, 1, 24);
    m.l = Max;
    raum.Maschinen = {m};
    tStoff s;
    s.Von = 1;
    s.Bis = 24;
    s.M = 1.0;
    s.kA = -Max;
    s.tein = Max;
    s.taus = std::numeric_limits<int>::min();
    raum.Stoffe = {s};
    // All three entries hold values at the ends of int. The computer method reports the total
    // outside the result range through Ueberlauf and sets no maxima.
    EXPECT_NO_THROW(rechne(true));
    ASSERT_TRUE(raum.Ueberlauf.has_value());
    EXPECT_FALSE(ErgebnisImBereich(*raum.Ueberlauf));
    EXPECT_EQ(raum.MaxKuehllast, 0);
    EXPECT_EQ(raum.MaxWaermelast, 0);
    // The short method's cooling-load factors know no such convective share: it adds
    // nothing for those entries, and its totals fit.
    EXPECT_NO_THROW(rechne(false));
    // The short method leaves Ueberlauf empty after its run, so a value from an earlier run does
    // not carry over.
    EXPECT_FALSE(raum.Ueberlauf.has_value());
    for (int h = 1; h <= 24; ++h) {
        EXPECT_TRUE(ErgebnisImBereich(raum.Ergebnisse(ErgGesamt, h))) << h;
    }
    // A run that fits clears it.
    raum.Waende.clear();
    raum.Maschinen.clear();
    raum.Stoffe.clear();
    rechne(true);
    EXPECT_FALSE(raum.Ueberlauf.has_value());
}

TEST_F(KuehllastTest, BadInputIsNamedInTheReportWithoutNaN)
{
    struct Fall
    {
        const char *name;
        std::function<void(tProjekt &, tRaum &)> setze;
        QString zeile; // a line of the report
        bool berechnet; // the method ran
    };
    // A 2 m × 2 m south-facing surface of the given type and value text.
    const auto wand = [](int Typ, const QString &Ks) {
        tWand w;
        w.Typ = Typ;
        w.HR = QStringLiteral("S");
        w.Breite = 2.0;
        w.Hoehe = 2.0;
        w.Ks = Ks;
        return w;
    };
    const Fall faelle[] = {
            {"Monat",
             [](tProjekt &p, tRaum &) { p.Monat = 13; },
             QStringLiteral("Berechnung nicht möglich: Monat außerhalb 1..12: 13"),
             false},
            {"Zone",
             [](tProjekt &p, tRaum &) { p.Klimazone = 0; },
             QStringLiteral("Berechnung nicht möglich: Klimazone außerhalb 1..5: 0"),
             false},
            {"SiBereich",
             [](tProjekt &, tRaum &r) { r.SiBereich = 7; },
             QStringLiteral(
                     "Berechnung nicht möglich: Betriebszeit (Kurzverfahren) außerhalb 0..3: 7"),
             false},
            {"Flächenart",
             [&wand](tProjekt &, tRaum &r) { r.Waende = {wand(12, QStringLiteral("1"))}; },
             QStringLiteral("Berechnung nicht möglich: Wände Zeile 1: Flächenart außerhalb "
                            "0..8: 12"),
             false},
            {"Farbe",
             [&wand](tProjekt &, tRaum &r) {
                 r.Waende = {wand(WandAW, QStringLiteral("1"))};
                 r.Waende[0].abso = 4;
             },
             QStringLiteral("Berechnung nicht möglich: Wände Zeile 1: Farbe außerhalb 0..3: 4"),
             false},
            {"Volumen",
             [](tProjekt &, tRaum &r) { r.VRaum = 0.0; },
             QStringLiteral("Hinweis: Raumvolumen fehlt"),
             true},
            {"Fläche",
             [](tProjekt &, tRaum &r) { r.ARaum = -1.0; },
             QStringLiteral("Hinweis: Raumfläche fehlt"),
             true},
            {"k-Wert",
             [&wand](tProjekt &, tRaum &r) { r.Waende.append(wand(WandIW, QStringLiteral("XYZ"))); },
             QStringLiteral("Hinweis: Wände Zeile 3: k-Wert unbekannt"),
             true},
            {"Fenstertyp",
             [&wand](tProjekt &, tRaum &r) {
                 r.Waende.append(wand(WandAF, QStringLiteral("1")));
                 r.Waende.last().fenstertyp = QStringLiteral("gibt es nicht");
             },
             QStringLiteral("Hinweis: Wände Zeile 3: Fenstertyp unbekannt"),
             true},
            {"Projektstunde",
             [](tProjekt &p, tRaum &) { p.Uhrzeit = 25; },
             QStringLiteral("Hinweis: Uhrzeit des Projekts außerhalb 0..24: 25"),
             true},
            {"Abzug",
             [&wand](tProjekt &, tRaum &r) {
                 tWand tuer = wand(WandIT, QStringLiteral("2"));
                 tuer.Breite = 4.0;
                 tuer.Hoehe = 3.0;
                 tuer.Abzug = true;
                 r.Waende.prepend(tuer);
                 r.Waende[1].Breite = 1.0;
             },
             QStringLiteral("Hinweis: Wände Zeile 2: Fläche negativ"),
             true},
            {"Personen",
             [](tProjekt &, tRaum &r) {
                 tPerson p;
                 p.Von = 8;
                 p.Bis = 12;
                 p.Anz = -3;
                 r.Personen = {p};
             },
             QStringLiteral("Hinweis: Personen Zeile 1: Anzahl negativ"),
             true},
            {"Uhrzeit",
             [](tProjekt &, tRaum &r) {
                 tMaschine m;
                 m.Von = 30;
                 m.Bis = 40;
                 m.P = 100;
                 r.Maschinen = {m};
             },
             QStringLiteral("Hinweis: Maschinen Zeile 1: Uhrzeit außerhalb 1..24"),
             true},
    };
    // Each case runs with both methods on a fresh project and room, so nothing set by one case
    // reaches the next.
    for (const bool edv : {false, true}) {
        for (const Fall &f : faelle) {
            SCOPED_TRACE(testing::Message() << f.name << (edv ? " EDV" : " kurz"));
            if (edv && QString::fromLatin1(f.name) == QStringLiteral("SiBereich")) {
                continue; // the computer method has no load factors
            }
            projekt = tProjekt{};
            projekt.Monat = 7;
            projekt.Klimazone = 1;
            // tRaum{} leaves Solltemp at 26 °C, which the final check requires to survive every
            // run.
            raum = tRaum{};
            raum.VRaum = 100.0;
            raum.ARaum = 40.0;
            mitAussenluft();
            if (f.berechnet) {
                mitInnenwand();
                raum.Waende.append(raum.Waende.first());
            }
            f.setze(projekt, raum);
            // The 4711 sentinel shows whether the run wrote a maximum: it changes only when the
            // method ran.
            raum.MaxKuehllast = 4711;
            const QStringList &z = rechne(edv);
            EXPECT_GE(z.indexOf(f.zeile), 0) << z.join(u'\n').toStdString();
            if (f.berechnet) {
                EXPECT_NE(raum.MaxKuehllast, 4711);
            } else {
                EXPECT_EQ(raum.MaxKuehllast, 4711);
                // The reasons stand under the method's title, right after it.
                const QString titel = edv ? QStringLiteral("°ÜKühllastberechnung - EDV-Verfahren")
                                          : QStringLiteral("°ÜKühllastberechnung - Kurzverfahren");
                const qsizetype t = z.indexOf(titel);
                ASSERT_GT(t, 0) << z.join(u'\n').toStdString();
                // The reasons must be the first line after the method's title.
                EXPECT_TRUE(z.at(t + 1).startsWith(QStringLiteral("Berechnung nicht möglich")));
            }
            erwarteEndlich(raum, z);
            EXPECT_NEAR(raum.Solltemp, 26.0, 0.0);
        }
    }
}

// The example project's "Zeichensaal" with the program's guideline tables.
class KuehllastBeispielTest : public test::FoundationTest
{
protected:
    void SetUp() override
    {
        test::FoundationTest::SetUp();
        // These are the guideline tables built into the program, not the synthetic ones of the
        // first fixture.
        LadeVDITabellen(tabellen, &VdiBlockAusProgramm);
        // The example project is written into the temporary folder and then read back through
        // TIniFile2.
        ASSERT_TRUE(test::schreibeBeispielprojekt(datei()));
        TIniFile2 ini(datei());
        ASSERT_TRUE(projekt.Laden(ini));
        ASSERT_TRUE(FensterLaden(ini, projekt.Fenster));
        raum = raumAusBeispiel(QStringLiteral("1"));
        ASSERT_EQ(raum.Titel, QStringLiteral("Zeichensaal"));
    }

    // The file lives in m_ordner. That folder exists from construction, before SetUp, and
    // QTemporaryDir removes it with the fixture.
    QString datei() const { return m_ordner.filePath(QStringLiteral("beispiel.frg")); }

    // The example project's room in section Sektion.
    tRaum raumAusBeispiel(const QString &Sektion) const
    {
        // The file is reread on each call, so every caller gets a fresh room independent of the
        // fixture's raum.
        TIniFile2 ini(datei());
        tRaum r;
        r.Laden(ini, Sektion);
        return r;
    }

    tProjekt projekt;
    VdiTabellen tabellen;
    DruckDokument druck;
    tRaum raum;

private:
    QTemporaryDir m_ordner;
};

// The bits of a double, so that a comparison tells +0 from -0 and sees every last digit.
std::uint64_t bits(double Wert)
{
    // Comparing raw bits treats +0 and −0, and any NaN payloads, as different, unlike ==.
    return std::bit_cast<std::uint64_t>(Wert);
}

// Raum computed by the method edv once with the document recording and once without: the
// results, the maxima, the neighbour load and every surface's load agree bit for bit, and
// the silent document stays empty.
void erwarteOhneBerichtGleich(const tRaum &Raum,
                              const tProjekt &Projekt,
                              const VdiTabellen &Tabellen,
                              bool edv)
{
    // Both runs start from their own copy of the same room, so neither sees the results of the
    // other.
    tRaum mit = Raum;
    DruckDokument bericht;
    mit.kuehllast(bericht, Projekt, Tabellen, edv, !edv);
    // The recording run must produce lines. Otherwise an empty silent document would prove
    // nothing.
    ASSERT_FALSE(bericht.Zeilen().isEmpty());
    tRaum ohne = Raum;
    DruckDokument still;
    // With recording off, the same call must add no line to the document.
    still.setAufzeichnen(false);
    ohne.kuehllast(still, Projekt, Tabellen, edv, !edv);
    EXPECT_TRUE(still.Zeilen().isEmpty());

    for (int z = 0; z < tRaum::ErgebnisZeilen; ++z) {
        for (int h = 1; h <= 24; ++h) {
            // ASSERT stops this helper at the first differing entry, so one fault is not repeated
            // for every hour.
            ASSERT_EQ(bits(ohne.Ergebnisse(z, h)), bits(mit.Ergebnisse(z, h)))
                    << "Zeile " << z << " Stunde " << h;
        }
    }
    EXPECT_EQ(ohne.MaxKuehllast, mit.MaxKuehllast);
    EXPECT_EQ(ohne.MaxKuehllastStunde, mit.MaxKuehllastStunde);
    EXPECT_EQ(ohne.MaxWaermelast, mit.MaxWaermelast);
    EXPECT_EQ(ohne.MaxWaermelastStunde, mit.MaxWaermelastStunde);
    EXPECT_EQ(bits(ohne.QNachbarraum), bits(mit.QNachbarraum));
    ASSERT_EQ(ohne.Waende.size(), mit.Waende.size());
    for (qsizetype i = 0; i < mit.Waende.size(); ++i) {
        // Each surface's own Kuehllast field is compared, not only the room totals.
        EXPECT_EQ(bits(ohne.Waende[i].Kuehllast), bits(mit.Waende[i].Kuehllast)) << "Wand " << i;
    }
}

TEST_F(KuehllastBeispielTest, DrawingRoomComputesByBothMethodsWithPlausibleLoads)
{
    for (const bool edv : {false, true}) {
        SCOPED_TRACE(edv ? "EDV" : "kurz");
        druck.clear();
        // raum is not reset between the two methods, so the computer method starts from the room
        // the short method left.
        raum.kuehllast(druck, projekt, tabellen, edv, !edv);
        const QStringList &z = druck.Zeilen();
        EXPECT_EQ(zeileMit(z, QStringLiteral("Hinweis")), -1)
                << z.filter(QStringLiteral("Hinweis")).join(u'\n').toStdString();
        EXPECT_EQ(zeileMit(z, QStringLiteral("Berechnung nicht möglich")), -1);
        EXPECT_EQ(zeileMit(z, QStringLiteral("Keine Wände")), -1);
        // A clean run must send no request to the user interface.
        EXPECT_TRUE(ui.requests.isEmpty());
        erwarteEndlich(raum, z);
        // The integer maximum is divided by the floor area in m².
        const double proM2 = raum.MaxKuehllast / raum.ARaum;
        // RecordProperty attaches the load, hour and load per m² to the test's result output for
        // each method.
        RecordProperty(edv ? "EDV" : "Kurzverfahren",
                       QStringLiteral("%1 W um %2 Uhr, %3 W/m²")
                               .arg(raum.MaxKuehllast)
                               .arg(raum.MaxKuehllastStunde)
                               .arg(proM2)
                               .toStdString());
        // An office-like drawing room in July: some tens of W per m² of floor.
        EXPECT_GT(proM2, 20.0);
        EXPECT_LT(proM2, 250.0);
        // The maximum must fall between 8 and 19 h.
        EXPECT_GE(raum.MaxKuehllastStunde, 8);
        EXPECT_LE(raum.MaxKuehllastStunde, 19);
    }
}

TEST_F(KuehllastBeispielTest, RecordingOffGivesTheSameResultsBitForBit)
{
    // The example's rooms, with the hour of the maximum and two fixed detailed hours, then
    // random rooms: both methods compute the same with the report as without it.
    for (const QString &sektion : {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("4")}) {
        const tRaum r = raumAusBeispiel(sektion);
        // Hour 0 lets the maximum choose the detailed hour. Hours 9 and 24 fix it, including the
        // last hour of the day.
        for (const int uhrzeit : {0, 9, 24}) {
            projekt.Uhrzeit = uhrzeit;
            for (const bool edv : {false, true}) {
                SCOPED_TRACE(testing::Message() << r.Titel.toStdString() << " Uhrzeit " << uhrzeit
                                                << (edv ? " EDV" : " kurz"));
                erwarteOhneBerichtGleich(r, projekt, tabellen, edv);
            }
        }
    }
    // The fixed seed makes the 40 random projects and rooms the same in every run, so a failure
    // can be repeated.
    test::Zufall zufall(2078);
    for (int i = 0; i < 40; ++i) {
        const tProjekt p = test::zufallsprojekt(zufall);
        const tRaum r = test::zufallsraum(zufall);
        for (const bool edv : {false, true}) {
            SCOPED_TRACE(testing::Message() << "Zufallsraum " << i << (edv ? " EDV" : " kurz"));
            erwarteOhneBerichtGleich(r, p, tabellen, edv);
        }
    }
}

} // namespace
} // namespace frigano
