#include "app/logic/kwertrechnung.h"

#include "support/fakes.h"

#include <gtest/gtest.h>

#include <optional>

namespace frigano {
namespace {

using KwertRechnungTest = test::FoundationTest;

tKwertwandteil schicht(const QString &Titel, double s, double lambda)
{
    tKwertwandteil t;
    t.Titel = Titel;
    t.s = s;
    t.lambda = lambda;
    return t;
}

// The example wall: plaster, 36.5 cm perforated brick, plaster.
QList<tKwertwandteil> aussenwand()
{
    return {schicht(QStringLiteral("Kalkgipsputz"), 0.015, 0.70),
            schicht(QStringLiteral("Hochlochziegel"), 0.365, 0.45),
            schicht(QStringLiteral("Kalkzementputz"), 0.020, 0.87)};
}

// Texts 6 pixels a character, 13 high (about the 8-point font of the page).
const KwertSchrift kSchrift{[](const QString &Text) { return 6 * int(Text.size()); }, 13};

TEST_F(KwertRechnungTest, ResultLabelOfTheLayerCalculation)
{
    const struct
    {
        const char *fall;
        double ri, ra;
        QList<tKwertwandteil> schichten;
        QString text;
    } faelle[] = {
            {"one layer",
             0.13,
             0.04,
             {schicht(QStringLiteral("Beton"), 0.24, 0.81)},
             QStringLiteral("k= 2,14 °.q =64,3 [W]")},
            {"resistance 0", 0.0, 0.0, {}, QStringLiteral("k= -")},
            {"only a layer with lambda 0",
             0.0,
             0.0,
             {schicht(QStringLiteral("Luft"), 0.05, 0.0)},
             QStringLiteral("k= -")},
            {"lambda 0 adds nothing",
             0.13,
             0.04,
             {schicht(QStringLiteral("Beton"), 0.24, 0.81), schicht(QStringLiteral("x"), 0.1, 0.0)},
             QStringLiteral("k= 2,14 °.q =64,3 [W]")},
            {"d 0 adds nothing",
             0.13,
             0.04,
             {schicht(QStringLiteral("x"), 0.0, 0.5)},
             QStringLiteral("k= 5,88 °.q =176,5 [W]")},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.fall);
        EXPECT_EQ(KwertErgebnisText(KwertWiderstand(f.ri, f.ra, f.schichten), 20, -10), f.text);
    }
    EXPECT_NEAR(KwertWiderstand(0.13, 0.04, {schicht(QStringLiteral("Beton"), 0.24, 0.81)}),
                0.4663,
                1e-4);
}

TEST_F(KwertRechnungTest, AClickOnTheResultTakesTheUValue)
{
    EXPECT_EQ(KwertAusErgebnis(QStringLiteral("k= 2,14 °.q =64,3 [W]")), QStringLiteral("2,14"));
    EXPECT_EQ(KwertAusErgebnis(QStringLiteral("k= -")), QString());
    EXPECT_EQ(KwertAusErgebnis(QString()), QString());
}

TEST_F(KwertRechnungTest, MeasurementLabel)
{
    EXPECT_EQ(KwertMessungText(0.1, 20, 14.8, -10), QStringLiteral("k = 1,73 [W/m²K]  °.q = 52,0"));
    const struct
    {
        const char *fall;
        std::optional<double> ri, ti, tiw, ta;
    } ungueltig[] = {
            {"Ri 0", 0.0, 20, 14.8, -10},
            {"inside equals wall", 0.1, 20, 20, -10},
            {"wall equals outside", 0.1, 20, -10, -10},
            {"Ri missing", std::nullopt, 20, 14.8, -10},
            {"wall temperature missing", 0.1, 20, std::nullopt, -10},
    };
    for (const auto &f : ungueltig) {
        SCOPED_TRACE(f.fall);
        EXPECT_EQ(KwertMessungText(f.ri, f.ti, f.tiw, f.ta), QStringLiteral("k = ungültig"));
    }
}

TEST_F(KwertRechnungTest, LayerRows)
{
    tKwertwandteil putz = schicht(QStringLiteral("Kalkgipsputz"), 0.015, 0.7);
    putz.c = 1.0;
    putz.roh = 1400;
    putz.mueh = 10;
    const tKwertwandteil daemmung = schicht(QStringLiteral("Dämmung"), 0.08, 0.04);
    EXPECT_EQ(SchichtZeile(putz), QStringLiteral("Kalkgipsputz|0,015|0,700|1.400,0|1,000|10"));
    EXPECT_EQ(SchichtZeile(daemmung), QStringLiteral("Dämmung|0,080|0,040|-|-|-"));
}

TEST_F(KwertRechnungTest, WhereEinfuegenPutsTheLayer)
{
    const struct
    {
        int anzahl, gewaehlt, position;
    } faelle[] = {
            {0, -1, 0}, // empty list
            {3, -1, 3}, // none selected: appended
            {3, 2, 3}, // the last selected: appended
            {1, 0, 1}, // the only one selected: appended
            {3, 0, 0}, // the first of several: first
            {3, 1, 2}, // the second: third
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(testing::Message() << f.anzahl << " rows, selected " << f.gewaehlt);
        EXPECT_EQ(SchichtEinfuegePosition(f.anzahl, f.gewaehlt), f.position);
    }
}

TEST_F(KwertRechnungTest, CatalogueRowsAndBoxItems)
{
    tKwert aw;
    aw.Titel = QStringLiteral("AW1");
    aw.k = 0.98;
    aw.Text = QStringLiteral("Außenwand");
    tKwert iw;
    iw.Titel = QStringLiteral("IW1");
    iw.k = 2.392;
    EXPECT_EQ(KWertItems({aw, iw}),
              (QStringList{QStringLiteral("AW1|0,98|Außenwand"), QStringLiteral("IW1|2,392|")}));
    EXPECT_EQ(KwertVerwendetText(QStringLiteral("Zeichensaal")),
              QStringLiteral("Dieser k-Wert wird noch im Raum \"Zeichensaal\" verwendet."));
}

TEST_F(KwertRechnungTest, DrawingOfTheExampleWall)
{
    const QList<tKwertwandteil> wand = aussenwand();
    const float r = KwertWiderstand(0.13, 0.04, wand);
    const KwertZeichnung z = KwertZeichnen(QSize(600, 300),
                                           20,
                                           -10,
                                           0.13,
                                           0.04,
                                           wand,
                                           KwertWaermestrom(r, 20, -10),
                                           kSchrift);
    // Shares of 1.1 x 0.4 m over 500 pixels: 17, 415 and 23 pixels from x 50.
    EXPECT_EQ(z.Balken,
              (QList<QRect>{QRect(50, 20, 17, 240),
                            QRect(67, 20, 415, 240),
                            QRect(482, 20, 23, 240)}));

    // One unbroken red course from the inside air at y 30 to the outside air at y 250.
    ASSERT_EQ(z.Verlauf.size(), 7);
    EXPECT_EQ(z.Verlauf.first().p1(), QPoint(30, 30));
    EXPECT_EQ(z.Verlauf.last().p2(), QPoint(525, 250));
    for (int i = 1; i < z.Verlauf.size(); ++i) {
        EXPECT_EQ(z.Verlauf.at(i).p1(), z.Verlauf.at(i - 1).p2()) << i;
        EXPECT_GE(z.Verlauf.at(i).y2(), z.Verlauf.at(i).y1()) << "the course only falls";
    }
    const QList<int> enden = {45, 50, 67, 482, 505, 510, 525};
    for (int i = 0; i < enden.size(); ++i) {
        EXPECT_EQ(z.Verlauf.at(i).x2(), enden.at(i)) << i;
    }

    // Start, inner surface, the three layers, outer surface; a step no wider than 19
    // pixels has its text lower, and so has the outer plaster's, which would touch the
    // brick's.
    ASSERT_EQ(z.Texte.size(), 6);
    const struct
    {
        int x, y;
        QString text;
    } texte[] = {
            {30, 280, QStringLiteral("20")},
            {50, 267, QStringLiteral("16,2")},
            {67, 280, QStringLiteral("15,6")},
            {482, 267, QStringLiteral("-8,2")},
            {505, 280, QStringLiteral("-8,8")},
            {525, 267, QStringLiteral("-10")},
    };
    for (int i = 0; i < z.Texte.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(z.Texte.at(i).X, texte[i].x);
        EXPECT_EQ(z.Texte.at(i).Y, texte[i].y);
        EXPECT_EQ(z.Texte.at(i).Inhalt, texte[i].text);
    }
}

TEST_F(KwertRechnungTest, DrawingWithoutThicknessOrTemperatureDifference)
{
    // Hand-edited layers of d 0: no bar has a width, nothing divides by 0.
    const QList<tKwertwandteil> duenn = {schicht(QStringLiteral("a"), 0.0, 0.5),
                                         schicht(QStringLiteral("b"), 0.0, 0.0)};
    const KwertZeichnung z
            = KwertZeichnen(QSize(400, 200), 20, -10, 0.13, 0.04, duenn, 176.5f, kSchrift);
    ASSERT_EQ(z.Balken.size(), 2);
    for (const QRect &b : z.Balken) {
        EXPECT_EQ(b.width(), 0);
    }
    EXPECT_EQ(z.Verlauf.last().p2(), QPoint(70, 150));

    // Thicknesses too large to add up draw nothing sensible, but draw.
    const QList<tKwertwandteil> riesig = {schicht(QStringLiteral("a"), 1e308, 0.5),
                                          schicht(QStringLiteral("b"), 1e308, 0.5)};
    const float r = KwertWiderstand(0.13, 0.04, riesig);
    EXPECT_EQ(KwertZeichnen(QSize(400, 200),
                            20,
                            -10,
                            0.13,
                            0.04,
                            riesig,
                            KwertWaermestrom(r, 20, -10),
                            kSchrift)
                      .Balken.size(),
              2);

    // Inside equals outside: the course runs at half the height.
    const KwertZeichnung flach
            = KwertZeichnen(QSize(400, 200), 20, 20, 0.13, 0.04, aussenwand(), 0, kSchrift);
    for (const QLine &l : flach.Verlauf) {
        EXPECT_EQ(l.y1(), 100);
        EXPECT_EQ(l.y2(), 100);
    }
}

// The temperatures under the drawing read whole: none over another, none cut by the frame,
// on the picture the sheet gives it at the main window's first size (423 x 284).
TEST_F(KwertRechnungTest, DrawingTextsNeitherOverlapNorLeaveTheFrame)
{
    const struct
    {
        const char *fall;
        QSize groesse;
        QList<tKwertwandteil> schichten;
        int texte;
    } faelle[] = {
            // The last layer and the outer surface both wider than 19 pixels: their texts 20
            // pixels apart on one line.
            {"one thin layer", QSize(423, 284), {schicht(QStringLiteral("Glas"), 0.004, 0.8)}, 4},
            {"the example wall", QSize(423, 284), aussenwand(), 6},
            // Layers of no thickness: their texts on one point.
            {"layers of d 0",
             QSize(423, 284),
             {schicht(QStringLiteral("a"), 0.0, 0.5), schicht(QStringLiteral("b"), 0.0, 0.5)},
             5},
            // The picture of the main window at its smallest (800 x 500).
            {"smallest window", QSize(280, 144), aussenwand(), 6},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.fall);
        const float r = KwertWiderstand(0.13, 0.04, f.schichten);
        const KwertZeichnung z = KwertZeichnen(f.groesse,
                                               20,
                                               -10,
                                               0.13,
                                               0.04,
                                               f.schichten,
                                               KwertWaermestrom(r, 20, -10),
                                               kSchrift);
        EXPECT_EQ(KwertTexteKonflikte(z, kSchrift), QStringList());
        // The inside and the outside air are always written.
        ASSERT_EQ(z.Texte.size(), f.texte);
        EXPECT_EQ(z.Texte.first().Inhalt, QStringLiteral("20"));
        EXPECT_EQ(z.Texte.last().Inhalt, QStringLiteral("-10"));
    }

    // The rule itself: overlapping texts and a text over the edge are named.
    KwertZeichnung z;
    z.Groesse = QSize(100, 60);
    z.Texte = {{50, 27, QStringLiteral("-2,9")}, {70, 27, QStringLiteral("-10")}};
    EXPECT_EQ(KwertTexteKonflikte(z, kSchrift),
              QStringList{QStringLiteral("\"-10\" überdeckt \"-2,9\"")});
    z.Texte = {{3, 27, QStringLiteral("20")}, {50, 50, QStringLiteral("-10")}};
    EXPECT_EQ(KwertTexteKonflikte(z, kSchrift),
              (QStringList{QStringLiteral("\"20\" am Rand"), QStringLiteral("\"-10\" am Rand")}));
}

} // namespace
} // namespace frigano
