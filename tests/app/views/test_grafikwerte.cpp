/*
 * Tests GrafikWerte, which turns a room's hourly results into diagram lines in a print document or
 * into series kept in a tDiagramm for painting. The fixture fills 24 hours with distinct loads and
 * temperatures. drucke runs the given modes in print mode over one shared diagram and document,
 * checks that print mode holds and that no series remain, and returns the written lines. The tests
 * check line counts, axis and series heads, number formats, how empty series are dropped, block
 * boundaries, unknown modes and screen mode.
 */
#include "app/views/grafikwerte.h"

#include "print/diagramm.h"

#include "model/druckdokument.h"
#include "model/raum.h"

#include "support/fakes.h"

#include "base/proginfo.h"

#include <gtest/gtest.h>

#include <limits>

namespace frigano {
namespace {

class GrafikWerteTest : public test::FoundationTest
{
protected:
    void SetUp() override
    {
        FoundationTest::SetUp();
        ProgrammEndet = false;
        for (int h = 1; h <= 24; ++h) {
            raum.Ergebnisse(ErgAussenluft, h) = 20 + h / 2.0;
            raum.Ergebnisse(ErgWLk, h) = 100.0 * h;
            raum.Ergebnisse(ErgIstTemperatur, h) = 25;
            raum.Ergebnisse(ErgSollTemperatur, h) = 26;
            raum.Ergebnisse(ErgWaende, h) = -50;
            for (const int z : {ErgWL1, ErgWL2, ErgWL3, ErgWL4, ErgWL5, ErgWL6}) {
                // Each WL series holds its own constant, so a printed value tells which series it
                // came from, as the 15 in mode 11's first series.
                raum.Ergebnisse(z, h) = z;
            }
        }
    }
    QStringList drucke(std::initializer_list<int> Modi)
    {
        DruckDokument dok;
        tDiagramm d(&dok);
        for (const int m : Modi) {
            GrafikWerte(d, &raum, m, true);
            EXPECT_TRUE(d.Druckmodus());
        }
        EXPECT_EQ(d.dat().Count(), 0);
        return dok.Zeilen();
    }

    tRaum raum;
};

TEST_F(GrafikWerteTest, ComputerMethodOverviewBlock)
{
    const QStringList z = drucke({10});
    // Head, X axis and Y axis (3), the load series (1 head + 24 points), a second Y axis (1),
    // three temperature series (3 × 25) and the closing empty line: 3 + 25 + 1 + 75 + 1 = 105.
    ASSERT_EQ(z.size(), 105);
    EXPECT_EQ(z[0],
              QStringLiteral("°Dctyp:5|links:0|breite:100|hoehe:40|text:Kühllast - EDV-Verfahren - "
                             "Übersicht|hliniex:1|hliniey:1"));
    EXPECT_EQ(z[1], QStringLiteral("°DXvon:1|bis:24|step:1|text:Stunde"));
    EXPECT_EQ(z[2], QStringLiteral("°DYvon:0|bis:0|step:1|text:Last [W]"));
    EXPECT_EQ(z[3], QStringLiteral("°DNtext:WL°(sub Istwärmelast°(-sub|nach:0"));
    // Loads print as integers with dot thousands separators (24 × 100 = "2.400"); temperatures
    // print with one comma decimal (20 + 1/2 = "20,5").
    EXPECT_EQ(z[4], QStringLiteral("1|100"));
    EXPECT_EQ(z[27], QStringLiteral("24|2.400"));
    EXPECT_EQ(z[28], QStringLiteral("°Dyvon:0|bis:0|step:5|text:Temperatur [°C]"));
    EXPECT_EQ(z[29],
              QStringLiteral("°DNtext:°(teta °(sub la°(-sub [°C]|nach:1|typ:1|farbe:clBlack"));
    EXPECT_EQ(z[30], QStringLiteral("1,0|20,5"));
    EXPECT_EQ(z[53], QStringLiteral("24,0|32,0"));
    EXPECT_EQ(z[54],
              QStringLiteral("°DNtext:°(teta °(sub soll°(-sub [°C]|nach:1|typ:1|farbe:clGreen"));
    EXPECT_EQ(z[55], QStringLiteral("1,0|26,0"));
    EXPECT_EQ(z[79], QStringLiteral("°DNtext:°(teta °(sub ist°(-sub [°C]|nach:1|typ:1|farbe:clRed"));
    EXPECT_EQ(z[80], QStringLiteral("1,0|25,0"));
    EXPECT_EQ(z[104], QString());
}

TEST_F(GrafikWerteTest, SeriesOfTheShortMethodDependOnTheirValues)
{
    // Inner loads all 0: head, axes and the outdoor temperature only.
    QStringList z = drucke({2});
    // Head, two axes, second Y axis, outdoor temperature head, 24 points and the empty line: 3 + 1
    // + 1 + 24 + 1 = 30.
    ASSERT_EQ(z.size(), 30);
    EXPECT_TRUE(z[0].contains(QStringLiteral("text:Kühllast - Kurzverfahren - Innen|")));
    EXPECT_TRUE(z[3].startsWith(QStringLiteral("°Dyvon:0|bis:0|step:5")));
    EXPECT_TRUE(z[4].startsWith(QStringLiteral("°DNtext:°(teta °(sub la°(-sub [°C]")));

    raum.Ergebnisse(ErgMaschinen, 7) = 3;
    raum.Ergebnisse(ErgPersonen, 7) = -10;
    z = drucke({2});
    // One non-zero machine hour adds one 25-line series (30 + 25); the persons value of -10 adds
    // none, as the count shows.
    ASSERT_EQ(z.size(), 55);
    EXPECT_EQ(z[3], QStringLiteral("°DNtext:°.Q °(sub Maschine°(-sub  [W]|nach:0"));
    // Series head at z[3] and hour 1 at z[4], so hour 7 lands on z[10].
    EXPECT_EQ(z[10], QStringLiteral("7|3"));

    // Negative wall loads are kept; windows and radiation at 0 are left out.
    z = drucke({3});
    ASSERT_EQ(z.size(), 55);
    EXPECT_EQ(z[0],
              QStringLiteral("°Dctyp:4|links:0|breite:100|hoehe:40|text:Kühllast - Kurzverfahren - "
                             "Aussen|hliniex:1|hliniey:1"));
    EXPECT_EQ(z[3], QStringLiteral("°DNtext:°.Q °(sub Wand°(-sub  [W]|nach:0"));
    EXPECT_EQ(z[4], QStringLiteral("1|-50"));
}

TEST_F(GrafikWerteTest, EachRunIsOneBlockClosedByItsEmptyLine)
{
    // Four modes written one after another into one document, each as its own block.
    const QStringList z = drucke({10, 11, 0, 1});
    QList<int> koepfe;
    for (int i = 0; i < z.size(); ++i) {
        if (z[i].startsWith(QStringLiteral("°Dc"))) {
            koepfe << i;
            if (i > 0) {
                EXPECT_EQ(z[i - 1], QString()) << i;
            }
        }
        // An empty line only ends a block.
        if (z[i].isEmpty()) {
            EXPECT_TRUE(i + 1 == z.size() || z[i + 1].startsWith(QStringLiteral("°Dc"))) << i;
        }
    }
    // Block sizes 105, 230, 55 and 80 add up to the 470 lines checked next.
    EXPECT_EQ(koepfe, QList<int>({0, 105, 335, 390}));
    EXPECT_EQ(z.size(), 470);
    EXPECT_EQ(z[105 + 3], QStringLiteral("°DNtext:WL°(sub konvektives Wärmepotinial °(-sub|nach:0"));
    EXPECT_EQ(z[105 + 4], QStringLiteral("1|15"));
}

TEST_F(GrafikWerteTest, UnknownModeOrNoRoomWritesNothing)
{
    // Modes just outside the used ranges 0–3 and 10–11.
    for (const int m : {-1, 4, 9, 12}) {
        SCOPED_TRACE(m);
        EXPECT_TRUE(drucke({m}).isEmpty());
    }
    DruckDokument dok;
    tDiagramm d(&dok);
    // A null room writes nothing, even for a valid mode.
    GrafikWerte(d, nullptr, 10, true);
    EXPECT_TRUE(dok.Zeilen().isEmpty());
}

TEST_F(GrafikWerteTest, HugeNegativeAndBrokenValuesStayNumbers)
{
    raum.Ergebnisse(ErgWLk, 1) = 1e15;
    raum.Ergebnisse(ErgWLk, 2) = -1e15;
    raum.Ergebnisse(ErgWLk, 3) = std::numeric_limits<double>::quiet_NaN();
    raum.Ergebnisse(ErgIstTemperatur, 1) = std::numeric_limits<double>::infinity();
    const QStringList z = drucke({10});
    ASSERT_EQ(z.size(), 105);
    // Huge loads print in full with separators; NaN prints as 0 and an infinite temperature as
    // 0,0.
    EXPECT_EQ(z[4], QStringLiteral("1|1.000.000.000.000.000"));
    EXPECT_EQ(z[5], QStringLiteral("2|-1.000.000.000.000.000"));
    EXPECT_EQ(z[6], QStringLiteral("3|0"));
    EXPECT_EQ(z[80], QStringLiteral("1,0|0,0"));
}

TEST_F(GrafikWerteTest, ScreenModeKeepsTheSeriesForPainting)
{
    DruckDokument dok;
    tDiagramm d(&dok);
    // With the print flag false the series stay in d for painting and no document lines are
    // written.
    GrafikWerte(d, &raum, 11, false);
    EXPECT_TRUE(dok.Zeilen().isEmpty());
    EXPECT_FALSE(d.Druckmodus());
    EXPECT_EQ(d.typ(), dia_saeule_gruppiert);
    ASSERT_EQ(d.dat().Count(), 9);
    // Series up to index 5 use the left axis; from index 6 on they use the second Y axis, which is
    // switched on.
    EXPECT_FALSE(d.dat().Items(5).aufAchseY2);
    EXPECT_TRUE(d.dat().Items(6).aufAchseY2);
    EXPECT_EQ(d.dat().Items(8).Farbe, TColor(0xFF));
    EXPECT_EQ(d.dat().Items(0).Punkte.size(), 24);
    EXPECT_TRUE(d.Yachse2().Enabled);

    // A second run starts a new chart, its loads again on the left axis.
    GrafikWerte(d, &raum, 0, false);
    // Mode 0 replaces mode 11's nine series with two, and the second of them goes on the second
    // axis.
    ASSERT_EQ(d.dat().Count(), 2);
    EXPECT_EQ(d.typ(), dia_saeule_gestapelt);
    EXPECT_FALSE(d.dat().Items(0).aufAchseY2);
    EXPECT_TRUE(d.dat().Items(1).aufAchseY2);
}

} // namespace
} // namespace frigano
