/*
 * Drives RadialDiagramm on a recording canvas and checks the exact drawing calls, the new Y and
 * the legend texts it makes from the context's lines, then checks that RadialRegistrieren files it
 * in the print list under "V". The first line carries the size, the second the title and
 * categories, and the lines after it, up to an empty one, are the series. Every context uses the
 * same page and margins, so the expected coordinates are fixed numbers.
 */
#include "print/layout/radialdiagramm.h"

#include "support/fakes.h"

#include "support/recordingcanvas.h"

#include <gtest/gtest.h>

using namespace frigano;

namespace {

// Usable width 1700, size 50 % = 850: centre (625, 1340), outer radius 306.
class RadialTest : public test::FoundationTest
{
protected:
    void TearDown() override
    {
        // Frees the registered print list so that RegisteredUnderV, whenever it runs, starts from
        // a null list.
        DrucklistFreigeben();
        test::FoundationTest::TearDown();
    }
    TDruckObjektKontext kontext(const QStringList &Zeilen)
    {
        TDruckObjektKontext k;
        k.Canvas = &canvas;
        k.Y = 1000;
        k.Links = 200;
        k.RandRechts = 200;
        k.Seitenbreite = 2100;
        k.Zeilen = Zeilen;
        return k;
    }
    // Counts only calls whose recorded text matches exactly, coordinates and colours included.
    int anzahl(const QString &Aufruf) const { return int(canvas.calls.count(Aufruf)); }
    int ringe() const
    {
        int n = 0;
        for (const QString &c : canvas.calls) {
            // Only rings are drawn with a clear brush and the value dots are solid, so counting
            // "clear" ellipses counts rings.
            n += c.startsWith(QStringLiteral("Ellipse(")) && c.contains(QStringLiteral(" clear "))
                         ? 1
                         : 0;
        }
        return n;
    }

    test::RecordingCanvas canvas;
};

} // namespace

TEST_F(RadialTest, SpokesRingsAndDots)
{
    // The trailing "|" must not add a fourth category: both strings give three spokes from the
    // centre.
    for (const char *kategorien : {"Titel|Nord|Ost|West", "Titel|Nord|Ost|West|"}) {
        canvas.calls.clear();
        TDruckObjektKontext k = kontext({QStringLiteral("°V50,egal"),
                                         QLatin1String(kategorien),
                                         QStringLiteral("Reihe|10|1|0")});
        RadialDiagramm(k);
        // The diagram takes 850 units of height, 50 % of 1700: 1000 + 850.
        EXPECT_EQ(k.Y, 1850);
        EXPECT_EQ(anzahl(QStringLiteral("MoveTo(625,1340)")), 3) << kategorien;
        EXPECT_EQ(ringe(), 1);
        // Outer ring: 625 ± 306 across and 1340 ± 306 down.
        EXPECT_EQ(anzahl(QStringLiteral("Ellipse(319,1034,931,1646) clear fill=FFFFFF pen=000000")),
                  1);
        // Full value: radius 306 / 2; a tenth is drawn as 15 %: trunc(306 × 0.15 / 2) = 22;
        // zero gives radius 0. Coordinates are cut toward zero (-cos 120° × 306 = 152.99...).
        EXPECT_EQ(anzahl(QStringLiteral("Ellipse(472,881,778,1187) solid fill=FFFFFF pen=000000")),
                  1);
        // Ost, at 120°: centre (625 + 265, 1340 + 152), radius 22.
        EXPECT_EQ(anzahl(QStringLiteral("Ellipse(868,1470,912,1514) solid fill=FFFFFF pen=000000")),
                  1);
        // West, at 240°: the zero value gives a point at (625 − 265, 1340 + 153 cut to 152).
        EXPECT_EQ(anzahl(QStringLiteral("Ellipse(360,1493,360,1493) solid fill=FFFFFF pen=000000")),
                  1);
    }
}

TEST_F(RadialTest, RingsEveryFiveSeries)
{
    for (const int reihen : {5, 12}) {
        canvas.calls.clear();
        QStringList zeilen = {QStringLiteral("°V50"), QStringLiteral("T|a|b")};
        for (int i = 0; i < reihen; ++i) {
            zeilen.append(QStringLiteral("R%1|%1|1").arg(i));
        }
        // The empty line ends the series, so the 99 row after it is not drawn.
        zeilen.append(QString());
        zeilen.append(QStringLiteral("nicht|99|99"));
        TDruckObjektKontext k = kontext(zeilen);
        RadialDiagramm(k);
        // Five series need one ring and twelve need three: the inner ones have radius 128 (306 × 5
        // / 12 ≈ 127.5) and 255 (306 × 10 / 12).
        EXPECT_EQ(ringe(), reihen == 5 ? 1 : 3) << reihen;
        if (reihen == 12) {
            EXPECT_EQ(anzahl(QStringLiteral(
                              "Ellipse(497,1212,753,1468) clear fill=FFFFFF pen=000000")),
                      1);
            EXPECT_EQ(anzahl(QStringLiteral(
                              "Ellipse(370,1085,880,1595) clear fill=FFFFFF pen=000000")),
                      1);
        }
    }
}

TEST_F(RadialTest, LegendShowsSumsAndShares)
{
    canvas.calls.clear();
    TDruckObjektKontext k = kontext({QStringLiteral("°V50"),
                                     QStringLiteral("Lasten|a|b"),
                                     QStringLiteral("Sommer|1500|1500"),
                                     QStringLiteral("Winter|1000|0")});
    RadialDiagramm(k);
    QStringList texte;
    for (const QString &c : std::as_const(canvas.calls)) {
        if (c.startsWith(QStringLiteral("TextOut("))) {
            texte.append(c.section(u'"', 1, 1));
        }
    }
    // Sommer sums to 3000 and Winter to 1000, out of 4000: 75 % and 25 %; sums carry "." as
    // thousands separator.
    for (const char *soll :
         {"Lasten", "Summe", "Sommer", "3.000", "75%", "Winter", "1.000", "25%"}) {
        EXPECT_TRUE(texte.contains(QLatin1String(soll))) << soll;
    }
}

TEST_F(RadialTest, WithoutSeriesNothingIsDrawn)
{
    TDruckObjektKontext k = kontext(
            {QStringLiteral("°V50"), QStringLiteral("T|a|b"), QString(), QStringLiteral("R|1|2")});
    RadialDiagramm(k);
    // An empty line right after the categories leaves no series, so nothing is drawn and Y stays.
    EXPECT_EQ(k.Y, 1000);
    EXPECT_TRUE(canvas.calls.isEmpty());
}

TEST_F(RadialTest, RegisteredUnderV)
{
    EXPECT_EQ(Drucklist(), nullptr);
    RadialRegistrieren();
    ASSERT_NE(Drucklist(), nullptr);
    ASSERT_EQ(Drucklist()->Count(), 1);
    EXPECT_EQ(Drucklist()->Items(0)->Name, QStringLiteral("V"));
    EXPECT_EQ(Drucklist()->Items(0)->Routine, &RadialDiagramm);
}
