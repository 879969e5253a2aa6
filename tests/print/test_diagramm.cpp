#include "print/diagramm.h"
#include "print/diagrammlayout.h"
#include "print/diagrammmaler.h"

#include "draw/canvas.h"
#include "base/numformat.h"
#include "base/proginfo.h"
#include "base/rangeerror.h"

#include "model/druckdokument.h"

#include "support/fakes.h"
#include "support/recordingcanvas.h"

#include <QDir>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>

namespace frigano {
namespace {

using DiagrammTest = test::FoundationTest;

// The renderer's call of the painter for a block's lines: its head, when the first line is
// one, and the lines after it.
void zeichneBlock(const QStringList &Zeilen,
                  TmyCanvas &Canvas,
                  const QRect &Bereich,
                  ChartColorMode Modus = ChartColorMode::Colored)
{
    if (!Zeilen.isEmpty() && Zeilen.first().startsWith(QStringLiteral("°Dc"))) {
        DrawChartBlock(diagrammKopfLesen(Zeilen.first()), Zeilen.mid(1), Canvas, Bereich, Modus);
    } else {
        DrawChartBlock(DiagrammKopf(), Zeilen, Canvas, Bereich, Modus);
    }
}

QStringList blockZeilen(const DruckDokument &dok)
{
    return dok.Zeilen();
}

void expectAchse(const TAchse &a, double von, double bis, double step)
{
    // Axis ends are nice values or sums of the input; 1e-9 of the value is exact enough.
    EXPECT_NEAR(a.von, von, 1e-9 * (1 + std::fabs(von)));
    EXPECT_NEAR(a.bis, bis, 1e-9 * (1 + std::fabs(bis)));
    EXPECT_NEAR(a.step, step, 1e-9 * (1 + std::fabs(step)));
}

// The result diagrams' automatic second axis and its outdoor temperature series (no points).
void temperaturAchse(tDiagramm &d)
{
    d.setachse(QStringLiteral("y"),
               QStringLiteral("0"),
               QStringLiteral("0"),
               QStringLiteral("5"),
               QStringLiteral("Temperatur [°C]"));
    d.neueReiheMitFarbe(QStringLiteral("°(teta °(sub la°(-sub [°C]"), 1, 1, clBlack);
}

// Fills a chart the way the result diagrams do: two load series and a temperature series on
// the second axis.
void fuelleBeispiel(tDiagramm &d)
{
    d.clear(dia_saeule_gruppiert, QStringLiteral("Kühllast - Test"), true, true);
    d.setachse(QStringLiteral("X"),
               QStringLiteral("1"),
               QStringLiteral("3"),
               QStringLiteral("1"),
               QStringLiteral("Stunde"));
    d.setachse(QStringLiteral("Y"),
               QStringLiteral("0"),
               QStringLiteral("0"),
               QStringLiteral("1"),
               QStringLiteral("Last [W]"));
    d.neueReihe(QStringLiteral("°.Q°(sub innen°(-sub  [W]"), 0);
    d.neuerPunkt(1, 1234.4);
    d.neuerPunkt(2, -250);
    d.neuerPunkt(3, 0);
    temperaturAchse(d);
    d.neuerPunkt(1, 22.5);
    d.neuerPunkt(2, 24.25);
    d.neuerPunkt(3, 26);
    d.neueReiheMitFarbe(QStringLiteral("ohne Farbe"), 0, 2, -1);
    d.neueReiheMitFarbe(QStringLiteral("ohne Namen"), 0, 2, 0x123456);
}

TEST_F(DiagrammTest, PrintModeWritesTheChartLines)
{
    ProgrammEndet = false;
    DruckDokument dok;
    tDiagramm d(&dok);
    d.setDruckmodus(true);
    fuelleBeispiel(d);
    const QStringList erwartet = {
            QStringLiteral("°Dctyp:4|links:0|breite:100|hoehe:40|text:Kühllast - "
                           "Test|hliniex:1|hliniey:1"),
            QStringLiteral("°DXvon:1|bis:3|step:1|text:Stunde"),
            QStringLiteral("°DYvon:0|bis:0|step:1|text:Last [W]"),
            QStringLiteral("°DNtext:°.Q°(sub innen°(-sub  [W]|nach:0"),
            QStringLiteral("1|1.234"),
            QStringLiteral("2|-250"),
            QStringLiteral("3|0"),
            QStringLiteral("°Dyvon:0|bis:0|step:5|text:Temperatur [°C]"),
            QStringLiteral("°DNtext:°(teta °(sub la°(-sub [°C]|nach:1|typ:1|farbe:clBlack"),
            QStringLiteral("1,0|22,5"),
            QStringLiteral("2,0|24,3"),
            QStringLiteral("3,0|26,0"),
            QStringLiteral("°DNtext:ohne Farbe|nach:0|typ:2"),
            QStringLiteral("°DNtext:ohne Namen|nach:0|typ:2|farbe:#563412"),
    };
    EXPECT_EQ(blockZeilen(dok), erwartet);
    // Print mode keeps no data.
    EXPECT_EQ(d.dat().Count(), 0);

    dok.clear();
    ProgrammEndet = true;
    d.clear(dia_linie, QStringLiteral("Ende"), false, false);
    ProgrammEndet = false;
    EXPECT_TRUE(dok.Zeilen().isEmpty());
}

// Lines written in print mode and read back give the chart that the same calls build on
// screen, in either number format.
TEST_F(DiagrammTest, ChartLinesReadBackGiveTheScreenChart)
{
    ProgrammEndet = false;
    for (const NumberFormat &format : {NumberFormat::german(), NumberFormat::english()}) {
        SCOPED_TRACE(QString(format.decimalSeparator).toStdString());
        setNumberFormat(format);
        DruckDokument dok;
        tDiagramm druck(&dok);
        druck.setDruckmodus(true);
        fuelleBeispiel(druck);

        tDiagramm gelesen;
        ReadChartBlock(gelesen, dok.Zeilen());
        tDiagramm direkt;
        fuelleBeispiel(direkt);

        for (const tDiagramm *d : {&gelesen, &direkt}) {
            EXPECT_EQ(d->typ(), dia_saeule_gruppiert);
            EXPECT_EQ(d->Kopfzeile(), QStringLiteral("Kühllast - Test"));
            EXPECT_TRUE(d->hliniex());
            EXPECT_TRUE(d->hliniey());
            expectAchse(d->Xachse(), 1, 3, 1);
            EXPECT_EQ(d->Xachse().Text, QStringLiteral("Stunde"));
            expectAchse(d->Yachse(), 0, 0, 1);
            EXPECT_TRUE(d->Yachse2().Enabled);
            EXPECT_EQ(d->Yachse2().Text, QStringLiteral("Temperatur [°C]"));
            ASSERT_EQ(d->dat().Count(), 4);
        }
        for (int i = 0; i < 4; ++i) {
            const TDatenreihe &a = gelesen.dat().Items(i);
            const TDatenreihe &b = direkt.dat().Items(i);
            SCOPED_TRACE(a.Text.toStdString());
            EXPECT_EQ(a.Text, b.Text);
            EXPECT_EQ(a.Farbe, b.Farbe);
            EXPECT_EQ(a.typ, b.typ);
            EXPECT_EQ(a.aufAchseY2, b.aufAchseY2);
            ASSERT_EQ(a.Punkte.size(), b.Punkte.size());
            for (qsizetype k = 0; k < a.Punkte.size(); ++k) {
                // The written points carry the series' decimals: half a last digit apart.
                const double genau = (a.WertNachkomma == 0 ? 0.5 : 0.05) + 1e-9;
                EXPECT_NEAR(a.Punkte[k].x, b.Punkte[k].x, genau);
                EXPECT_NEAR(a.Punkte[k].y, b.Punkte[k].y, genau);
            }
        }
        EXPECT_FALSE(gelesen.dat().Items(0).aufAchseY2);
        EXPECT_TRUE(gelesen.dat().Items(1).aufAchseY2);
        EXPECT_EQ(gelesen.dat().Items(1).Farbe, clBlack);
        EXPECT_EQ(gelesen.dat().Items(2).Farbe, clGreen); // third series: default colour
        EXPECT_EQ(gelesen.dat().Items(3).Farbe, TColor(0x123456));
    }
}

TEST_F(DiagrammTest, SeriesLineKeys)
{
    struct Fall
    {
        const char *zeile;
        quint8 typ;
        TColor farbe;
        int size;
        int markentyp;
        bool schatten;
        const char *text;
    };
    const Fall faelle[] = {
            {"Ntext:A", 0, clRed, 2, 0, false, "A"},
            {"Ntext:B|typ:3|nach:2|size:5|mtyp:2|schatten:1", 3, clRed, 5, 2, true, "B"},
            {"Nfarbe:#FF8000|text:C", 0, TColor(0x0080FF), 2, 0, false, "C"},
            {"Nfarbe:clNavy", 0, clNavy, 2, 0, false, ""},
            {"Nfarbe:Unsinn", 0, clBlack, 2, 0, false, ""},
            // -1 (also an unreadable number) becomes square; keys must match exactly.
            {"Nmtyp:-1|Text:x|textx:y|schatten:ja", 0, clRed, 2, 0, false, ""},
            {"Nmtyp:abc|size:zwei|typ:", 0, clRed, -1, 0, false, ""},
            {"Nmtyp:-2|text:a:b", 0, clRed, 2, -2, false, "a:b"},
            {"Nunbekannt:1|text", 0, clRed, 2, 0, false, ""},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.zeile);
        tDiagramm d;
        d.Zeile(QString::fromUtf8(f.zeile));
        ASSERT_EQ(d.dat().Count(), 1);
        const TDatenreihe &r = d.dat().Items(0);
        EXPECT_EQ(r.typ, f.typ);
        EXPECT_EQ(r.Farbe, f.farbe);
        EXPECT_EQ(r.FuellFarbe, f.farbe);
        EXPECT_EQ(r.RandFarbe, clBlack);
        EXPECT_EQ(r.Size, f.size);
        EXPECT_EQ(r.MarkenTyp, f.markentyp);
        EXPECT_EQ(r.Schatten, f.schatten);
        EXPECT_EQ(r.Text, QString::fromUtf8(f.text));
        EXPECT_EQ(r.Strich, 0);
    }
    EXPECT_TRUE(ui.requests.isEmpty());
    // The line's dash: 1 to 4; anything else is the colour's own.
    for (const auto &[zeile, strich] :
         {std::pair{"Nstrich:3", 3}, {"Nstrich:5", 0}, {"Nstrich:x", 0}}) {
        tDiagramm d;
        d.Zeile(QString::fromUtf8(zeile));
        EXPECT_EQ(d.dat().Items(0).Strich, strich) << zeile;
    }
}

TEST_F(DiagrammTest, AxisLineKeys)
{
    tDiagramm d;
    EXPECT_FALSE(d.Yachse2().Enabled);
    d.Zeile(QStringLiteral("Xvon:1,5|bis:2.400|step:abc|text:Zeit|typ:3|unbekannt:7"));
    expectAchse(d.Xachse(), 1.5, 2400, 0);
    EXPECT_EQ(d.Xachse().Text, QStringLiteral("Zeit"));
    EXPECT_EQ(d.Xachse().WertFormat, at_datumTMY);
    EXPECT_FALSE(d.Yachse2().Enabled);
    d.Zeile(QStringLiteral("ytext:Temperatur"));
    EXPECT_TRUE(d.Yachse2().Enabled);
    EXPECT_EQ(d.Yachse2().Text, QStringLiteral("Temperatur"));
    // Other letters, head lines and empty lines are ignored.
    d.Zeile(QStringLiteral("cvon:9"));
    d.Zeile(QStringLiteral("Qvon:9"));
    d.Zeile(QString());
    expectAchse(d.Yachse(), 0, 0, 0);
    EXPECT_EQ(d.dat().Count(), 0);
}

TEST_F(DiagrammTest, DefaultColoursBySeriesNumber)
{
    const TColor erwartet[] = {clRed,
                               clBlue,
                               clGreen,
                               clFuchsia,
                               clYellow,
                               clNavy,
                               clLime,
                               clAqua,
                               clMaroon,
                               clPurple,
                               clOlive,
                               clBlack,
                               clBlack};
    tDiagramm d;
    for (const TColor farbe : erwartet) {
        d.neueReihe(QStringLiteral("R"), 0);
        EXPECT_EQ(d.dat().Items(d.dat().Count() - 1).Farbe, farbe) << d.dat().Count();
    }
    EXPECT_THROW(d.dat().Items(13), RangeError);
    d.clear(dia_linie, QString(), false, false);
    EXPECT_EQ(d.dat().Count(), 0);
}

TEST_F(DiagrammTest, MessagesOfTheChartLines)
{
    tDiagramm d;
    d.neuerPunkt(1, 2);
    d.Zeile(QStringLiteral("Ntext:P|typ:1"));
    d.Zeile(QStringLiteral("Ntext:Q|typ:1|mtyp:-3"));
    d.neuerPunkt(1, 2);
    ASSERT_EQ(ui.requests.size(), 2);
    EXPECT_EQ(ui.requests[0].text, QStringLiteral("Keine Datenreihe vorhanden!"));
    EXPECT_EQ(ui.requests[1].text,
              QStringLiteral("Druck.Diagramm.Q Markentyp fehlt, da dia_nurPunkte"));
    EXPECT_EQ(d.dat().Items(0).Punkte.size(), 0);
    EXPECT_EQ(d.dat().Items(1).Punkte.size(), 1);
    EXPECT_EQ(d.dat().Count(), 2);
}

TEST_F(DiagrammTest, PointsWithoutASeriesAreReportedOncePerChart)
{
    QStringList block{QStringLiteral("°Dctyp:2|text:ohne Reihe")};
    for (int i = 0; i < 10000; ++i) {
        block.append(QStringLiteral("%1|%2").arg(i).arg(i % 7));
    }
    tDiagramm d;
    ReadChartBlock(d, block);
    ReadChartBlock(d, block);
    EXPECT_EQ(ui.requests.size(), 2) << "one message for each of the two blocks";
    EXPECT_EQ(d.dat().Count(), 0);
    for (const auto &r : ui.requests) {
        EXPECT_EQ(r.text, QStringLiteral("Keine Datenreihe vorhanden!"));
    }
}

TEST_F(DiagrammTest, HeadLineStartsTheChart)
{
    tDiagramm d;
    d.Zeile(QStringLiteral("Ntext:alt"));
    ReadChartBlock(d,
                   {QStringLiteral("°Dctyp:5|hoehe:50|text:Titel: A|hliniex:1|hliniey:ja"),
                    QStringLiteral("°DNtext:neu"),
                    QStringLiteral("1|2")});
    EXPECT_EQ(d.typ(), dia_saeule_gestapelt);
    EXPECT_EQ(d.Kopfzeile(), QStringLiteral("Titel: A"));
    EXPECT_TRUE(d.hliniex());
    EXPECT_FALSE(d.hliniey());
    ASSERT_EQ(d.dat().Count(), 1);
    EXPECT_EQ(d.dat().Items(0).Text, QStringLiteral("neu"));
    EXPECT_TRUE(ui.requests.isEmpty());

    for (const char *zeile : {"°Dctyp:9", "°Dctyp:-1", "°Dctyp:x"}) {
        SCOPED_TRACE(zeile);
        ui.requests.clear();
        ReadChartBlock(d, {QString::fromUtf8(zeile)});
        EXPECT_EQ(d.typ(), dia_nurPunkte);
        ASSERT_EQ(ui.requests.size(), 1);
        EXPECT_EQ(ui.requests[0].text,
                  QStringLiteral("Diagrammwert ausswerhalb des zulässigen Bereiches"));
    }

    // The renderer hands over the head it read (and reported) itself.
    ui.requests.clear();
    DiagrammKopf kopf = diagrammKopfLesen(QStringLiteral("°Dctyp:9|text:K"));
    ReadChartBlock(d,
                   kopf,
                   {QStringLiteral("°DNtext:R"),
                    QStringLiteral("3|4"),
                    QString(),
                    QStringLiteral("5|6")});
    EXPECT_EQ(d.typ(), dia_nurPunkte);
    EXPECT_EQ(d.Kopfzeile(), QStringLiteral("K"));
    ASSERT_EQ(d.dat().Count(), 1);
    EXPECT_EQ(d.dat().Items(0).Punkte.size(), 1) << "the block ends at its empty line";
    EXPECT_TRUE(ui.requests.isEmpty());
}

TEST_F(DiagrammTest, PointsAreReadInTheNumberFormatTheyAreWrittenIn)
{
    // The fixture's German format: decimal comma, "." groups thousands.
    struct Fall
    {
        const char *zeile;
        double x;
        double y;
    };
    const Fall faelle[] = {
            {"1,5|2.500", 1.5, 2500.0},
            {" +3 | -1.234,25", 3.0, -1234.25},
            {"7", 7.0, 0.0},
            {"abc|", 0.0, 0.0},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.zeile);
        const ChartPunkt p = diagrammPunktLesen(QString::fromUtf8(f.zeile));
        EXPECT_NEAR(p.x, f.x, 1e-12);
        EXPECT_NEAR(p.y, f.y, 1e-12);
    }
    // What print mode writes reads back.
    DruckDokument dok;
    tDiagramm schreiber(&dok);
    schreiber.setDruckmodus(true);
    schreiber.neueReihe(QStringLiteral("R"), 2);
    schreiber.neuerPunkt(12345.67, -0.5);
    const ChartPunkt p = diagrammPunktLesen(dok.Zeilen().last());
    EXPECT_NEAR(p.x, 12345.67, 1e-9);
    EXPECT_NEAR(p.y, -0.5, 1e-12);
}

// Text measures of no font: ten units per character and 20 high in the base font, fifteen
// and 30 in the title font.
ChartTextmasse festeMasse()
{
    ChartTextmasse masse;
    masse.Breite = [](const QString &t) { return int(t.size()) * 10; };
    masse.Hoehe = [](const QString &) { return 20; };
    masse.TitelBreite = [](const QString &t) { return int(t.size()) * 15; };
    masse.TitelHoehe = [](const QString &) { return 30; };
    return masse;
}

// The plot area from the chart's rectangle and the text measures alone (the fixture's German
// number format): ten units per character in the base font, fifteen in the title font.
TEST_F(DiagrammTest, LayoutPlacesThePlotFromTheTextMeasures)
{
    const ChartTextmasse masse = festeMasse();
    const auto achse = [](TAchse &a, double von, double bis, double step, const char *text) {
        a.von = von;
        a.bis = bis;
        a.step = step;
        a.Text = QString::fromUtf8(text);
    };

    // Title and X title; Y labels "0" to "1.000" give a label column of 50 × 1.8.
    tDiagramm d;
    d.setRect(QRect(100, 50, 1000, 600));
    d.clear(dia_linie, QStringLiteral("Kühllast"), false, false);
    achse(d.Xachse(), 0, 10, 1, "Stunde");
    achse(d.Yachse(), 0, 1000, 100, "Last");
    ChartLayout l = d.Layout(masse);
    EXPECT_EQ(l.Links, 100 + 90);
    EXPECT_EQ(l.Rechts, 1100 - 30);
    EXPECT_EQ(l.Oben, 50 + 20 + 30 + 45);
    EXPECT_EQ(l.Unten, 650 - 30 - 40);
    EXPECT_EQ(l.TitelX, 100 + (1000 - 120) / 2);
    EXPECT_EQ(l.TitelY, 50 + 5);
    EXPECT_EQ(l.Strich, 5);

    EXPECT_TRUE(l.Legende.Eintraege.isEmpty()) << "no series, no legend";

    // Grouped bars, both Y axes, X starting above 0.
    d.clear(dia_saeule_gruppiert, QString(), false, false);
    achse(d.Xachse(), 2, 12, 1, "");
    d.Yachse2().Enabled = true;
    achse(d.Yachse2(), 0, 50, 10, "rechts");
    l = d.Layout(masse);
    EXPECT_EQ(l.Links, 100 + 90 + 30 + 30);
    EXPECT_EQ(l.Rechts, 1100 - 90 - 30 - 30);
    EXPECT_EQ(l.Oben, 50 + 20 + 30);
    EXPECT_EQ(l.Unten, 650 - 30);

    // With two series the legend takes one row (26 = 1.3 × 20) under the X labels: the plot
    // gives up the box (1.5 rows), a quarter row and the labels' height.
    d.Zeile(QStringLiteral("Ntext:EDV"));
    d.Zeile(QStringLiteral("Ntext:Kurz"));
    l = d.Layout(masse);
    EXPECT_EQ(l.Unten, 650 - 30 - (39 + 6 + 20));
    EXPECT_EQ(l.Legende.Breite, 30 + 80 + 40 + 80);
    EXPECT_EQ(l.Legende.Hoehe, 39);
    EXPECT_EQ(l.Legende.Eintraege, (QList<QPoint>{{0, 6}, {110, 6}}));

    // A tiny chart: the legend takes at most half the plot's height.
    d.setRect(QRect(0, 0, 1000, 200));
    l = d.Layout(masse);
    EXPECT_EQ(l.Unten, 170 - (170 - 50) / 2);
}

// The legend's entries: one row of their own widths when they fit, else as many equal columns
// as the widest entry (text + 8 letters) allows, at least one.
TEST_F(DiagrammTest, LegendEntriesFillRowsOfColumns)
{
    const QList<int> zwoelf(12, 40);
    ChartLegende l = LegendeSetzen(zwoelf, 10, 26, 650);
    EXPECT_EQ(l.Breite, 5 * 130);
    EXPECT_EQ(l.Hoehe, 3 * 26 + 13);
    ASSERT_EQ(l.Eintraege.size(), 12);
    EXPECT_EQ(l.Eintraege[0], QPoint(0, 6));
    EXPECT_EQ(l.Eintraege[4], QPoint(520, 6));
    EXPECT_EQ(l.Eintraege[5], QPoint(0, 32));
    EXPECT_EQ(l.Eintraege[11], QPoint(130, 58));

    l = LegendeSetzen({40, 500}, 10, 26, 300);
    EXPECT_EQ(l.Breite, 580) << "an entry wider than the room gets a column of its own";
    EXPECT_EQ(l.Eintraege, (QList<QPoint>{{0, 6}, {0, 32}}));

    l = LegendeSetzen(zwoelf, 10, 26, 1440);
    EXPECT_EQ(l.Breite, 1440);
    EXPECT_EQ(l.Eintraege[11], QPoint(1320, 6));
    EXPECT_TRUE(LegendeSetzen({}, 10, 26, 1200).Eintraege.isEmpty());
}

struct Reihe
{
    bool y2;
    QList<ChartPunkt> punkte;
};

TEST_F(DiagrammTest, AutomaticScaling)
{
    struct Erwartet
    {
        double von, bis, step;
    };
    struct Fall
    {
        const char *name;
        quint8 typ;
        QList<Reihe> reihen;
        Erwartet x, y, y2;
        bool exakt = false;
    };
    const Erwartet aus{0, 0, 0};
    const QList<ChartPunkt> nullen = {{1, 0}, {2, 0}, {3, 0}};
    // Expected: X, Y and second Y as (von, bis, step). The Y axis takes the range of all
    // series, the second axis only its own.
    // clang-format off
    const Fall faelle[] = {
        {"all zero on Y: 0 to 1", dia_linie, {{false, nullen}},
         {1, 5, 4 / 3.0}, {0, 1, 1}, aus},
        {"-3 to 40: von = -step", dia_linie, {{false, {{1, -3}, {2, 40}}}},
         {1, 2, 0.5}, {-5, 50, 5}, aus},
        {"loads 0 to 1234", dia_linie, {{false, {{1, 0}, {24, 1234}}}},
         {1, 30, 14.5}, {0, 1500, 150}, aus},
        {"narrow second axis 22 to 26", dia_linie,
         {{false, {{1, 100}, {2, 300}}}, {true, {{1, 22}, {2, 26}}}},
         {1, 2, 0.5}, {0, 300, 30}, {22, 30, 2}},
        {"typical second axis 18 to 32: at most 12 ticks", dia_linie,
         {{false, {{1, 100}}}, {true, {{1, 18}, {2, 32}}}},
         {1, 2, 0.5}, {10, 100, 10}, {15, 50, 5}},
        {"flat second axis 24", dia_linie,
         {{false, {{1, 100}}}, {true, {{1, 24}, {2, 24}}}},
         {1, 2, 0.5}, {20, 100, 10}, {0, 30, 5}},
        {"flat negative second axis", dia_linie,
         {{false, {{1, 1}}}, {true, {{1, -5}}}},
         {1, 2, 1}, {-6, 2, 2}, {-6, 0, 2}},
        {"no second-axis points", dia_linie, {{false, {{1, 1}}}, {true, {}}},
         {1, 2, 1}, {1, 3, 1}, {0, 2, 2}},
        {"flat Y 7", dia_linie, {{false, {{1, 7}, {2, 7}}}},
         {1, 2, 0.5}, {5, 10, 1}, aus},
        {"all x equal", dia_linie, {{false, {{5, 1}, {5, 2}, {5, 3}}}},
         {5, 6, 1 / 3.0}, {0, 6, 2}, aus},
        {"narrow Y 1000 to 1010", dia_linie, {{false, {{1, 1000}, {2, 1010}}}},
         {1, 2, 0.5}, {1000, 1500, 50}, aus},
        {"small Y 0.1 to 0.9", dia_linie, {{false, {{1, 0.1}, {2, 0.9}}}},
         {1, 2, 0.5}, {0, 4, 2}, aus},
        {"stacked sums", dia_saeule_gestapelt,
         {{false, {{1, 10}, {2, -5}}}, {false, {{1, 20}, {2, -10}}}},
         {1, 2, 0.5}, {-15, 30, 5}, aus},
        {"no points", dia_linie, {},
         {0, 1, 1}, {0, 1, 1}, aus},
        {"huge values", dia_linie, {{false, {{1, 1e12}, {2, 3e12}}}},
         {1, 2, 0.5}, {1e12, 3e12, 2e11}, aus},
        {"exact Y 3 to 47", dia_linie, {{false, {{1, 3}, {2, 47}}}},
         {1, 2, 0.5}, {3, 47, 5}, aus, true},
    };
    // clang-format on
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        tDiagramm d;
        d.clear(f.typ, QString(), false, false);
        d.Yachse().NiceScale = !f.exakt;
        for (const Reihe &r : f.reihen) {
            if (r.y2) {
                d.Zeile(QStringLiteral("yvon:0|bis:0|step:5"));
            }
            d.neueReihe(QStringLiteral("R"), 0);
            for (const ChartPunkt &p : r.punkte) {
                d.neuerPunkt(p.x, p.y);
            }
        }
        d.Skalieren();
        expectAchse(d.Xachse(), f.x.von, f.x.bis, f.x.step);
        expectAchse(d.Yachse(), f.y.von, f.y.bis, f.y.step);
        if (d.Yachse2().Enabled) {
            expectAchse(d.Yachse2(), f.y2.von, f.y2.bis, f.y2.step);
        }
        // Every computed axis holds its values and can be painted.
        for (int i = 0; i < d.dat().Count(); ++i) {
            const TDatenreihe &r = d.dat().Items(i);
            const TAchse &a = r.aufAchseY2 ? d.Yachse2() : d.Yachse();
            for (const ChartPunkt &p : r.Punkte) {
                EXPECT_LE(d.Xachse().von, p.x);
                EXPECT_GE(d.Xachse().bis, p.x);
                if (f.typ == dia_linie) {
                    EXPECT_LE(a.von, p.y);
                    EXPECT_GE(a.bis, p.y);
                }
            }
        }
    }
}

TEST_F(DiagrammTest, ComputedAxesAreKeptAndClearKeepsAxisSettings)
{
    tDiagramm d;
    d.setRect(QRect(0, 0, 400, 300));
    d.setachse(QStringLiteral("Y"),
               QStringLiteral("0"),
               QStringLiteral("0"),
               QStringLiteral("1"),
               QStringLiteral("Last [W]"));
    d.neueReihe(QStringLiteral("R"), 0);
    d.neuerPunkt(1, 40);
    d.neuerPunkt(2, 80);
    test::RecordingCanvas c;
    d.Zeichnen(c);
    expectAchse(d.Yachse(), 30, 100, 10);
    // Points added later do not move an axis that was computed before.
    d.neuerPunkt(3, 1000);
    d.Zeichnen(c);
    expectAchse(d.Yachse(), 30, 100, 10);
    d.clear(dia_linie, QString(), false, false);
    EXPECT_EQ(d.Yachse().Text, QStringLiteral("Last [W]"));
    expectAchse(d.Yachse(), 30, 100, 10);
}

// A line chart with points, 200 x 200 units, on the recording surface: frame, plot, axes,
// ticks, labels, the series and the legend, call by call.
TEST_F(DiagrammTest, SmallChartCallList)
{
    tDiagramm d;
    d.clear(dia_liniemitpunkt, QStringLiteral("T"), false, true);
    d.Zeile(QStringLiteral("Xvon:0|bis:2|step:1|text:"));
    d.Zeile(QStringLiteral("Yvon:0|bis:10|step:5|text:"));
    d.Zeile(QStringLiteral("Ntext:S|mtyp:1|farbe:clBlue"));
    d.neuerPunkt(0, 0);
    d.neuerPunkt(1, 10);
    d.neuerPunkt(2, 5);
    d.setRect(QRect(10, 20, 200, 200));
    test::RecordingCanvas c;
    d.Zeichnen(c);
    const QStringList erwartet = {
            // frame; plot 10..210 x 46..214 before the labels, the title and the legend
            QStringLiteral("MoveTo(10,20)"),
            QStringLiteral("LineTo(210,20)"),
            QStringLiteral("LineTo(210,220)"),
            QStringLiteral("LineTo(10,220)"),
            QStringLiteral("LineTo(10,20)"),
            // title 1.5 x 20 high, centred; the plot's top moves down by 45
            QStringLiteral("TextOut(99,24,\"T\") h=-30"),
            // X axis from 53 (label column round(24 x 1.8) = 43) to 204 (210 - 6), at 214 less
            // the legend's room: its box of 1.5 rows of round(1.3 x 13), a quarter row and the
            // labels' height
            QStringLiteral("MoveTo(53,165)"),
            QStringLiteral("LineTo(204,165)"),
            QStringLiteral("TextOut(49,167,\"0\") h=-13"),
            QStringLiteral("MoveTo(53,164)"),
            QStringLiteral("LineTo(53,166)"),
            QStringLiteral("TextOut(125,167,\"1\") h=-13"),
            QStringLiteral("MoveTo(129,164)"),
            QStringLiteral("LineTo(129,166)"),
            QStringLiteral("TextOut(200,167,\"2\") h=-13"),
            QStringLiteral("MoveTo(204,164)"),
            QStringLiteral("LineTo(204,166)"),
            // Y axis 91..165, labels right-aligned at 53 - 3, grid lines except at 0
            QStringLiteral("MoveTo(53,91)"),
            QStringLiteral("LineTo(53,165)"),
            QStringLiteral("TextOut(42,159,\"0\") h=-13"),
            QStringLiteral("MoveTo(52,165)"),
            QStringLiteral("LineTo(54,165)"),
            QStringLiteral("TextOut(42,122,\"5\") h=-13"),
            QStringLiteral("PenStyle 2"),
            QStringLiteral("MoveTo(53,128)"),
            QStringLiteral("LineTo(204,128)"),
            QStringLiteral("PenStyle 0"),
            QStringLiteral("MoveTo(52,128)"),
            QStringLiteral("LineTo(54,128)"),
            QStringLiteral("TextOut(34,85,\"10\") h=-13"),
            QStringLiteral("PenStyle 2"),
            QStringLiteral("MoveTo(53,91)"),
            QStringLiteral("LineTo(204,91)"),
            QStringLiteral("PenStyle 0"),
            QStringLiteral("MoveTo(52,91)"),
            QStringLiteral("LineTo(54,91)"),
            // the line, then circles of radius round(151 x 2 / 200) = 2
            QStringLiteral("MoveTo(53,165)"),
            QStringLiteral("LineTo(129,91)"),
            QStringLiteral("LineTo(204,128)"),
            QStringLiteral("Ellipse(51,163,55,167) solid fill=FF0000 pen=000000"),
            QStringLiteral("Ellipse(127,89,131,93) solid fill=FF0000 pen=000000"),
            QStringLiteral("Ellipse(202,126,206,130) solid fill=FF0000 pen=000000"),
            // legend: centred a quarter row below the labels (167 + 13), one row of 17 and
            // half a row high, the entry as wide as its text and eight letters; its sample a
            // level stroke four letters long
            QStringLiteral("MoveTo(65,184)"),
            QStringLiteral("LineTo(155,184)"),
            QStringLiteral("LineTo(155,209)"),
            QStringLiteral("LineTo(65,209)"),
            QStringLiteral("LineTo(65,184)"),
            QStringLiteral("MoveTo(75,196)"),
            QStringLiteral("LineTo(115,196)"),
            QStringLiteral("TextOut(125,192,\"S\") h=-13"),
    };
    EXPECT_EQ(c.calls, erwartet);
}

// Label formats: a date-time value (days since 30.12.1899) as month.year, day.month.year or
// day.month.; at_text repeats the axis title.
TEST_F(DiagrammTest, LabelFormats)
{
    struct Fall
    {
        int typ;
        QStringList labels;
    };
    const Fall faelle[] = {
            {at_DatumMY, {QStringLiteral("1.2024"), QStringLiteral("2.2024")}},
            {at_datumTMY, {QStringLiteral("15.1.2024"), QStringLiteral("14.2.2024")}},
            {at_datumTM, {QStringLiteral("15.1."), QStringLiteral("14.2.")}},
            {at_text, {QStringLiteral("Zeit"), QStringLiteral("Zeit")}},
            {at_zahl, {QStringLiteral("45.306"), QStringLiteral("45.336")}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.typ);
        tDiagramm d;
        d.Zeile(QStringLiteral("Xvon:45306|bis:45336|step:30|text:Zeit|typ:")
                + QString::number(f.typ));
        d.neueReihe(QStringLiteral("R"), 0);
        d.neuerPunkt(45306, 1);
        d.Yachse().Enabled = false;
        d.setRect(QRect(0, 0, 400, 300));
        test::RecordingCanvas c;
        d.Zeichnen(c);
        QStringList texte;
        int labelY = -1;
        for (const QString &call : c.calls) {
            // The X labels are the 10 pt texts in one line below the axis, left to right (the
            // legend lies below them).
            const int y = call.section(u',', 1, 1).toInt();
            if (call.startsWith(u"TextOut") && call.endsWith(u"h=-13") && y > 200
                && (labelY < 0 || y == labelY)) {
                labelY = y;
                texte.append(call.section(u'"', 1, 1));
            }
        }
        EXPECT_EQ(texte, f.labels);
    }
}

// A series named after a "y" line lies on the right axis and is drawn as a line even in a
// points chart; the series before it keeps its markers.
TEST_F(DiagrammTest, SecondAxisSeriesIsALine)
{
    tDiagramm d;
    d.clear(dia_nurPunkte, QString(), false, false);
    d.Zeile(QStringLiteral("Ntext:links|mtyp:1"));
    d.neuerPunkt(1, 1);
    d.neuerPunkt(2, 2);
    d.Zeile(QStringLiteral("yvon:0|bis:0|step:5|text:rechts"));
    d.Zeile(QStringLiteral("Ntext:rechts|mtyp:1|typ:1"));
    d.neuerPunkt(1, 20);
    d.neuerPunkt(2, 30);
    EXPECT_FALSE(d.dat().Items(0).aufAchseY2);
    EXPECT_TRUE(d.dat().Items(1).aufAchseY2);
    d.setRect(QRect(0, 0, 400, 300));
    test::RecordingCanvas c;
    d.Zeichnen(c);
    EXPECT_EQ(c.calls.filter(QStringLiteral("Ellipse")).size(), 2);
    EXPECT_TRUE(c.calls.join(u'\n').contains(QStringLiteral("TextOut")));
}

// A recording surface that also keeps the rectangles drawn (the bars).
struct BalkenCanvas : test::RecordingCanvas
{
    void Rectangle(int X1, int Y1, int X2, int Y2) override
    {
        balken.append(QRect(QPoint(std::min(X1, X2), std::min(Y1, Y2)),
                            QPoint(std::max(X1, X2), std::max(Y1, Y2))));
        test::RecordingCanvas::Rectangle(X1, Y1, X2, Y2);
    }
    QList<QRect> balken;
};

// The annual course: bar charts place each month in a slot of its own. Its group of bars
// stands over its label and between two grid lines, and the first and the last group stay
// inside the plot, for grouped and for stacked bars.
TEST_F(DiagrammTest, BarLabelsStandUnderTheirBarsBetweenTheGridLines)
{
    for (const quint8 typ : {dia_saeule_gruppiert, dia_saeule_gestapelt}) {
        SCOPED_TRACE(int(typ));
        tDiagramm d;
        d.clear(typ, QStringLiteral("Kühllast - Jahresverlauf"), true, true);
        d.Zeile(QStringLiteral("Xvon:1|bis:12|step:1|text:Monat"));
        d.Zeile(QStringLiteral("Yvon:0|bis:0|step:0|text:Kühllast [W]"));
        d.Zeile(QStringLiteral("Ntext:Kühllast|farbe:clBlue"));
        for (int m = 1; m <= 12; ++m) {
            d.neuerPunkt(m, 500 * m);
        }
        d.Zeile(QStringLiteral("Ntext:Wärme|farbe:clRed"));
        for (int m = 1; m <= 12; ++m) {
            d.neuerPunkt(m, -300 * (13 - m));
        }
        d.setRect(QRect(0, 0, 600, 300));
        BalkenCanvas c;
        d.Zeichnen(c);

        // The frame, then the bars: 12 per series, in order (the legend's samples after).
        ASSERT_GE(c.balken.size(), 25);
        EXPECT_EQ(c.balken.takeFirst(), QRect(QPoint(0, 0), QPoint(600, 300)));
        QList<int> gitter;
        for (qsizetype i = 0; i + 2 < c.calls.size(); ++i) {
            if (c.calls[i] == QStringLiteral("PenStyle 2") && c.calls[i + 1].startsWith(u"MoveTo")
                && c.calls[i + 2].startsWith(u"LineTo")) {
                const QRegularExpression xy(QStringLiteral("\\((-?\\d+),(-?\\d+)\\)"));
                const int x1 = xy.match(c.calls[i + 1]).captured(1).toInt();
                const int x2 = xy.match(c.calls[i + 2]).captured(1).toInt();
                if (x1 == x2) {
                    gitter.append(x1);
                }
            }
        }
        std::sort(gitter.begin(), gitter.end());
        // The Y axis: the first vertical line right of the frame's left edge.
        int yAchse = 600;
        for (const test::RecordedLine &l : c.lines) {
            if (l.x1 == l.x2 && l.x1 > 0 && std::abs(l.y2 - l.y1) > 100) {
                yAchse = std::min(yAchse, l.x1);
            }
        }
        for (int m = 1; m <= 12; ++m) {
            SCOPED_TRACE(m);
            const QRect gruppe = c.balken[m - 1] | c.balken[12 + m - 1];
            const auto label = std::find_if(c.texts.begin(), c.texts.end(), [&](const auto &t) {
                return t.text == QString::number(m) && t.y > gruppe.bottom() - 5;
            });
            ASSERT_NE(label, c.texts.end());
            const int mitte = label->x + c.TextWidth(label->text) / 2;
            EXPECT_LE(std::abs(mitte - gruppe.center().x()), 1);
            // Grid lines between the groups, none through a bar.
            for (const int x : gitter) {
                EXPECT_TRUE(x < gruppe.left() || x > gruppe.right()) << x;
            }
            EXPECT_GT(gruppe.left(), yAchse);
            EXPECT_LT(gruppe.right(), 600);
        }
        EXPECT_EQ(gitter.size(), 11);
    }
}

// A report page's surface (0.1 mm, over a picture) that records the rectangles with their
// fill and the lines with their pen colour.
struct FlaechenAufnahme : test::Recording<TCanvasOri>
{
    struct Flaeche
    {
        QRect rect;
        TColor fuellung;
        bool voll;
    };
    struct Strich
    {
        QPoint a;
        QPoint b;
        int breite;
        TColor farbe;
    };

    explicit FlaechenAufnahme(QPainter *Maler)
        : test::Recording<TCanvasOri>(Maler)
    {
        SetPixelsPerInch(254);
        SetFontName(QStringLiteral("Arial"));
        SetFontSize(10);
    }
    void Rectangle(int X1, int Y1, int X2, int Y2) override
    {
        flaechen.append({QRect(QPoint(std::min(X1, X2), std::min(Y1, Y2)),
                               QPoint(std::max(X1, X2), std::max(Y1, Y2))),
                         GetBrushColor(),
                         GetBrushStyle() == bsSolid});
        test::Recording<TCanvasOri>::Rectangle(X1, Y1, X2, Y2);
    }
    void MoveTo(int X, int Y) override
    {
        m_stift = QPoint(X, Y);
        test::Recording<TCanvasOri>::MoveTo(X, Y);
    }
    void LineTo(int X, int Y) override
    {
        striche.append({m_stift, QPoint(X, Y), GetPenWidth(), GetPenColor()});
        m_stift = QPoint(X, Y);
        test::Recording<TCanvasOri>::LineTo(X, Y);
    }

    QList<Flaeche> flaechen;
    QList<Strich> striche;

private:
    QPoint m_stift;
};

// A chart block as the reports write it: head, X axis 1..Bis, automatic Y axis, the series
// with their colours (-1: by number) and values per x.
struct Block
{
    int typ;
    int bis;
    QString xText;
    QList<std::pair<QString, qint64>> reihen;
    std::function<double(int reihe, int x)> wert;
    bool temperatur = false;
};

QStringList zeilenVon(const Block &b)
{
    ProgrammEndet = false;
    DruckDokument dok;
    tDiagramm d(&dok);
    d.setDruckmodus(true);
    d.clear(quint8(b.typ), QStringLiteral("Titel"), true, true);
    d.setachse(QStringLiteral("X"),
               QStringLiteral("1"),
               QString::number(b.bis),
               QStringLiteral("1"),
               b.xText);
    d.setachse(QStringLiteral("Y"),
               QStringLiteral("0"),
               QStringLiteral("0"),
               QStringLiteral("0"),
               QStringLiteral("Last [W]"));
    for (qsizetype r = 0; r < b.reihen.size(); ++r) {
        d.neueReiheMitFarbe(b.reihen[r].first, 0, 0, b.reihen[r].second);
        for (int x = 1; x <= b.bis; ++x) {
            d.neuerPunkt(x, b.wert(int(r), x));
        }
    }
    if (b.temperatur) {
        temperaturAchse(d);
        for (int x = 1; x <= b.bis; ++x) {
            d.neuerPunkt(x, 20.0 + x % 12);
        }
    }
    return dok.Zeilen();
}

// The annual course with both methods, the building's month chart with twelve series and a
// room's grouped hourly chart with the temperature on the right, each in the size a report
// gives it (50, 70 and 40 % of an A4 page less 40 mm): the legend lies inside the chart and
// neither over a bar nor over a point of a line; the annual course's methods have a colour
// each, and yellow, lime and aqua lines are drawn in darker shades.
TEST_F(DiagrammTest, LegendNeverCoversBarsOrLinePoints)
{
    const double pi = std::acos(-1.0);
    QList<std::pair<QString, qint64>> monate;
    for (const char *m :
         {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"}) {
        monate.append({QStringLiteral("°.Q °(sub KG°(-sub  ") + QString::fromUtf8(m), -1});
    }
    struct Fall
    {
        const char *name;
        Block block;
        int hoehe;
    };
    const Fall faelle[] = {
            {"Jahresverlauf",
             {dia_saeule_gruppiert,
              12,
              QStringLiteral("Monat"),
              {{QStringLiteral("EDV-Verfahren"), clBlue},
               {QStringLiteral("Kurz-Verfahren"), clGreen},
               {QStringLiteral("EDV-Verfahren (Wärme)"), clRed},
               {QStringLiteral("Kurz-Verfahren (Wärme)"), clFuchsia}},
              [&](int r, int m) {
                  const double sommer = std::max(0.0, std::sin((m - 1) * pi / 11.0));
                  return r < 2 ? (1000.0 + 5300.0 * sommer) * (r == 0 ? 0.87 : 1.0)
                               : -4600.0 * (1.0 - sommer) * (r == 2 ? 1.0 : 0.95);
              }},
             1285},
            {"Monatsverlauf",
             {dia_linie,
              24,
              QStringLiteral("Stunde"),
              monate,
              [&](int r, int h) {
                  return -4500.0 + 800.0 * r
                         + 5000.0 * std::max(0.0, std::sin((h - 5) * pi / 15.0));
              }},
             1799},
            {"Stunden",
             {dia_saeule_gruppiert,
              24,
              QStringLiteral("Stunde"),
              {{QStringLiteral("°.Q°(sub innen°(-sub  [W]"), -1},
               {QStringLiteral("°.Q°(sub aussen°(-sub [W]"), -1}},
              [&](int r, int h) { return r == 0 ? 650.0 + 10.0 * h : 300.0 + 40.0 * h; },
              true},
             1028},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        const QRect bereich(0, 0, 1700, f.hoehe);
        QImage bild(bereich.size(), QImage::Format_RGB32);
        bild.fill(Qt::white);
        QPainter maler(&bild);
        FlaechenAufnahme c(&maler);
        zeichneBlock(zeilenVon(f.block), c, bereich);
        maler.end();

        // The frame first, the legend's box the one silver rectangle; bars come before it.
        QList<QRect> kaesten;
        QRect legende;
        for (const auto &fl : c.flaechen) {
            if (fl.voll && fl.fuellung == clSilver) {
                kaesten.append(fl.rect);
                legende = fl.rect;
            }
        }
        ASSERT_EQ(kaesten.size(), 1);
        EXPECT_TRUE(bereich.contains(legende)) << "the legend stays inside its chart";
        int balken = 0;
        QSet<TColor> balkenFarben;
        for (qsizetype i = 1; i < c.flaechen.size() && c.flaechen[i].rect != legende; ++i) {
            ++balken;
            balkenFarben.insert(c.flaechen[i].fuellung);
            EXPECT_FALSE(c.flaechen[i].rect.intersects(legende)) << i;
        }
        // Series lines are 3 wide; the legend's samples lie inside its box.
        int punkte = 0;
        for (const auto &s : c.striche) {
            if (s.breite == 3 && !legende.contains(s.a) && !legende.contains(s.b)) {
                ++punkte;
                EXPECT_FALSE(QRect(s.a, s.b).normalized().intersects(legende));
                EXPECT_NE(s.farbe, clYellow);
                EXPECT_NE(s.farbe, clLime);
                EXPECT_NE(s.farbe, clAqua);
            }
        }
        if (f.block.typ == dia_saeule_gruppiert) {
            EXPECT_EQ(balken, f.block.bis * int(f.block.reihen.size()));
        } else {
            EXPECT_EQ(punkte, 12 * 23);
        }
        if (QByteArray(f.name) == "Jahresverlauf") {
            EXPECT_EQ(balkenFarben.size(), 4) << "each series in a colour of its own";
        }
    }
}

// Hour labels of grouped and stacked bars and of lines: where the 24 labels do not fit side
// by side, every second (or every n-th) hour is labelled and no two labels touch; where they
// fit, each hour has its label.
TEST_F(DiagrammTest, HourLabelsNeverOverlap)
{
    struct Fall
    {
        int typ;
        int breite;
        bool temperatur;
        int mindestens;
        int hoechstens;
    };
    const Fall faelle[] = {
            {dia_saeule_gruppiert, 1700, true, 12, 23},
            {dia_saeule_gestapelt, 1700, true, 12, 24},
            {dia_linie, 1700, false, 24, 24},
            {dia_saeule_gruppiert, 800, true, 4, 12},
            {dia_saeule_gruppiert, 4000, true, 24, 24},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message() << f.typ << " " << f.breite);
        const Block b{f.typ,
                      24,
                      QStringLiteral("Stunde"),
                      {{QStringLiteral("A"), -1}, {QStringLiteral("B"), -1}},
                      [](int r, int h) { return 100.0 * (r + 1) * h; },
                      f.temperatur};
        QImage bild(f.breite, 1028, QImage::Format_RGB32);
        QPainter maler(&bild);
        FlaechenAufnahme c(&maler);
        zeichneBlock(zeilenVon(b), c, QRect(0, 0, f.breite, 1028));
        maler.end();

        // The labels are the texts of the line of "1" (the first hour's).
        const test::RecordedText eins = c.find(QStringLiteral("1"));
        ASSERT_GE(eins.page, 0);
        QList<std::pair<int, int>> labels;
        for (const test::RecordedText &t : c.texts) {
            if (t.y == eins.y) {
                labels.append({t.x, t.x + c.TextWidth(t.text)});
            }
        }
        std::sort(labels.begin(), labels.end());
        EXPECT_GE(labels.size(), f.mindestens);
        EXPECT_LE(labels.size(), f.hoechstens);
        for (qsizetype i = 1; i < labels.size(); ++i) {
            EXPECT_LT(labels[i - 1].second, labels[i].first) << i;
        }
    }
}

// Grey mode: line series get pen styles by colour, bars a black outline and black hatch
// lines every 5 (straight) or 10 (diagonal) units inside the bar shrunk by one unit.
TEST_F(DiagrammTest, GreyModeStylesAndHatches)
{
    struct Stil
    {
        TColor farbe;
        int stil;
    };
    for (const Stil &s : {Stil{clRed, psDash},
                          Stil{clBlue, psDot},
                          Stil{clGreen, psDashDot},
                          Stil{clYellow, psDashDotDot},
                          Stil{clNavy, psSolid}}) {
        SCOPED_TRACE(s.farbe);
        tDiagramm d;
        d.setColorMode(ChartColorMode::Grey);
        d.clear(dia_linie, QString(), false, false);
        d.Xachse().Enabled = false;
        d.Yachse().Enabled = false;
        d.neueReiheMitFarbe(QStringLiteral("R"), 0, 0, s.farbe);
        d.neuerPunkt(0, 0);
        d.neuerPunkt(1, 1);
        d.setRect(QRect(0, 0, 400, 300));
        test::RecordingCanvas c;
        d.Zeichnen(c);
        const QStringList stile = c.calls.filter(QStringLiteral("PenStyle"));
        if (s.stil == psSolid) {
            EXPECT_TRUE(stile.isEmpty());
        } else {
            ASSERT_FALSE(stile.isEmpty());
            EXPECT_EQ(stile.first(), QStringLiteral("PenStyle ") + QString::number(s.stil));
        }
    }

    // Directions: h horizontal, v vertical, f "\" (down to the right), b "/".
    struct Schraffur
    {
        TColor farbe;
        const char *richtungen;
    };
    for (const Schraffur &s : {Schraffur{clRed, "b"},
                               Schraffur{clGreen, "bf"},
                               Schraffur{clLime, "hv"},
                               Schraffur{clYellow, "v"},
                               Schraffur{clGray, "h"},
                               Schraffur{clBlue, "f"},
                               Schraffur{clFuchsia, ""},
                               Schraffur{clNavy, ""}}) {
        SCOPED_TRACE(s.farbe);
        tDiagramm d;
        d.setColorMode(ChartColorMode::Grey);
        d.clear(dia_saeule_gestapelt, QString(), false, false);
        d.Xachse().Enabled = false;
        d.Yachse().Enabled = false;
        d.Zeile(QStringLiteral("Xvon:0|bis:2|step:1"));
        d.Zeile(QStringLiteral("Yvon:0|bis:10|step:5"));
        d.neueReiheMitFarbe(QStringLiteral("R"), 0, 0, s.farbe);
        d.neuerPunkt(1, 10);
        d.setRect(QRect(0, 0, 400, 300));
        test::RecordingCanvas c;
        d.Zeichnen(c);
        // The frame is calls 0..4, the bar's rectangle 5..9, then its hatch in pairs.
        const QRegularExpression punkt(QStringLiteral("(-?\\d+),(-?\\d+)"));
        auto lese = [&](int i) {
            const QRegularExpressionMatch m = punkt.match(c.calls.at(i));
            return QPoint(m.captured(1).toInt(), m.captured(2).toInt());
        };
        ASSERT_GT(c.calls.size(), 10);
        const QPoint p1 = lese(5);
        const QPoint p2 = lese(7);
        const QRect innen(QPoint(std::min(p1.x(), p2.x()) + 1, std::min(p1.y(), p2.y()) + 1),
                          QPoint(std::max(p1.x(), p2.x()) - 1, std::max(p1.y(), p2.y()) - 1));
        ASSERT_GT(innen.width(), 20);
        ASSERT_GT(innen.height(), 20);
        QString gefunden;
        QMap<QChar, QList<int>> lagen;
        for (int i = 10; i + 1 < c.calls.size(); i += 2) {
            if (!c.calls.at(i).startsWith(u"MoveTo") || !c.calls.at(i + 1).startsWith(u"LineTo")
                || (i + 2 < c.calls.size() && c.calls.at(i + 2).startsWith(u"LineTo"))) {
                break; // the legend's box
            }
            const QPoint a = lese(i);
            const QPoint b = lese(i + 1);
            EXPECT_TRUE(innen.contains(a) && innen.contains(b)) << c.calls.at(i).toStdString();
            const QPoint d2 = b - a;
            QChar r = u'?';
            if (d2.y() == 0) {
                r = u'h';
            } else if (d2.x() == 0) {
                r = u'v';
            } else if (d2.x() == d2.y()) {
                r = u'f';
            } else if (d2.x() == -d2.y()) {
                r = u'b';
            }
            if (!gefunden.contains(r)) {
                gefunden += r;
            }
            const int lage = r == u'h'   ? a.y()
                             : r == u'v' ? a.x()
                             : r == u'f' ? a.y() - a.x()
                                         : a.x() + a.y();
            lagen[r].append(lage);
        }
        std::sort(gefunden.begin(), gefunden.end());
        EXPECT_EQ(gefunden, QString::fromLatin1(s.richtungen));
        for (auto it = lagen.cbegin(); it != lagen.cend(); ++it) {
            const int abstand = (it.key() == u'h' || it.key() == u'v') ? 5 : 10;
            for (qsizetype k = 1; k < it.value().size(); ++k) {
                EXPECT_EQ(std::abs(it.value()[k] - it.value()[k - 1]), abstand);
            }
        }
    }
}

// 24 hourly loads of an office room on a south-west facade (inner loads during office hours,
// outer loads peaking in the afternoon) and the outdoor air temperature on the second axis,
// written as a report's chart block and drawn through the renderer's entry on a picture
// with the metrics of a report page (0.1 mm, 254 pixels per inch), in colour and in grey.
// The pictures are left in the temporary folder for a look.
TEST_F(DiagrammTest, RoomLoadChartPicture)
{
    ProgrammEndet = false;
    DruckDokument dok;
    tDiagramm druck(&dok);
    druck.setDruckmodus(true);
    druck.clear(dia_saeule_gruppiert,
                QStringLiteral("Kühllast - Kurzverfahren - Innen+Aussen"),
                true,
                true);
    druck.setachse(QStringLiteral("X"),
                   QStringLiteral("1"),
                   QStringLiteral("24"),
                   QStringLiteral("1"),
                   QStringLiteral("Stunde"));
    druck.setachse(QStringLiteral("Y"),
                   QStringLiteral("0"),
                   QStringLiteral("0"),
                   QStringLiteral("1"),
                   QStringLiteral("Last [W]"));
    const double pi = std::acos(-1.0);
    druck.neueReihe(QStringLiteral("°.Q°(sub innen°(-sub  [W]"), 0);
    for (int h = 1; h <= 24; ++h) {
        druck.neuerPunkt(h, (h >= 8 && h <= 18) ? 650.0 + 10.0 * h : 120.0);
    }
    druck.neueReihe(QStringLiteral("°.Q°(sub aussen°(-sub [W]"), 0);
    for (int h = 1; h <= 24; ++h) {
        druck.neuerPunkt(h, 300.0 + 900.0 * std::max(0.0, std::sin((h - 7) * pi / 14.0)));
    }
    temperaturAchse(druck);
    for (int h = 1; h <= 24; ++h) {
        druck.neuerPunkt(h, 25.0 + 7.0 * std::cos((h - 15) * pi / 12.0));
    }
    dok.Leerzeile();
    ASSERT_EQ(dok.Zeilen().size(), 80);

    auto zeichne = [&](ChartColorMode modus) {
        QImage bild(1800, 1128, QImage::Format_RGB32);
        bild.fill(Qt::white);
        QPainter painter(&bild);
        TCanvasOri canvas(&painter);
        canvas.SetPixelsPerInch(254);
        canvas.SetFontName(QStringLiteral("Arial"));
        canvas.SetFontSize(10);
        zeichneBlock(dok.Zeilen(), canvas, QRect(50, 50, 1700, 1028), modus);
        painter.end();
        return bild;
    };
    const QImage farbig = zeichne(ChartColorMode::Colored);
    const QImage grau = zeichne(ChartColorMode::Grey);
    EXPECT_TRUE(farbig.save(QDir::temp().filePath(QStringLiteral("frigano-chart.png"))));
    EXPECT_TRUE(grau.save(QDir::temp().filePath(QStringLiteral("frigano-chart-grau.png"))));

    auto zaehle = [](const QImage &bild, QRgb farbe) {
        int n = 0;
        for (int y = 0; y < bild.height(); ++y) {
            for (int x = 0; x < bild.width(); ++x) {
                n += bild.pixel(x, y) == farbe ? 1 : 0;
            }
        }
        return n;
    };
    // Default colours: the first series red, the second blue; grey mode has neither.
    EXPECT_GT(zaehle(farbig, qRgb(255, 0, 0)), 10000);
    EXPECT_GT(zaehle(farbig, qRgb(0, 0, 255)), 10000);
    EXPECT_EQ(zaehle(grau, qRgb(255, 0, 0)), 0);
    EXPECT_EQ(zaehle(grau, qRgb(0, 0, 255)), 0);

    // The same block on a PDF page (A4 at 254 dpi: one unit is 0.1 mm).
    QPdfWriter pdf(QDir::temp().filePath(QStringLiteral("frigano-chart.pdf")));
    pdf.setResolution(254);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter pdfPainter(&pdf);
    TCanvasOri pdfCanvas(&pdfPainter);
    pdfCanvas.SetPixelsPerInch(254);
    pdfCanvas.SetFontName(QStringLiteral("Arial"));
    pdfCanvas.SetFontSize(10);
    zeichneBlock(dok.Zeilen(), pdfCanvas, QRect(200, 200, 1700, 1028));
    EXPECT_TRUE(pdfPainter.end());
}

// Chart lines of every kind with broken keys, numbers and structure, drawn through the
// renderer's entry: every block ends, nothing throws, automatic axes stay finite.
TEST_F(DiagrammTest, MalformedChartLinesNeverHangOrCrash)
{
    std::mt19937 zufall(20240305);
    auto eins = [&](const QStringList &aus) {
        return aus.at(std::uniform_int_distribution<qsizetype>(0, aus.size() - 1)(zufall));
    };
    const QStringList praefixe = {QStringLiteral("°DX"),
                                  QStringLiteral("°DY"),
                                  QStringLiteral("°Dy"),
                                  QStringLiteral("°DN"),
                                  QStringLiteral("°Dc"),
                                  QStringLiteral("°Dq"),
                                  QStringLiteral("°D"),
                                  QStringLiteral("°"),
                                  QString()};
    const QStringList schluessel = {QStringLiteral("von"),
                                    QStringLiteral("bis"),
                                    QStringLiteral("step"),
                                    QStringLiteral("text"),
                                    QStringLiteral("typ"),
                                    QStringLiteral("nach"),
                                    QStringLiteral("farbe"),
                                    QStringLiteral("size"),
                                    QStringLiteral("mtyp"),
                                    QStringLiteral("schatten"),
                                    QStringLiteral("hliniex"),
                                    QStringLiteral("breite"),
                                    QString()};
    const QStringList werte = {QStringLiteral("0"),
                               QStringLiteral("-1"),
                               QStringLiteral("1"),
                               QStringLiteral("6"),
                               QStringLiteral("7"),
                               QStringLiteral("1e308"),
                               QStringLiteral("-1e308"),
                               QStringLiteral("1e-320"),
                               QStringLiteral("9999999999999"),
                               QStringLiteral("2147483648"),
                               QStringLiteral("-0"),
                               QStringLiteral("1,5"),
                               QStringLiteral("1.5e3"),
                               QStringLiteral("-0,0001"),
                               QStringLiteral("#FFZZ00"),
                               QStringLiteral("clRed"),
                               QStringLiteral("NaN"),
                               QStringLiteral("inf"),
                               QStringLiteral("abc"),
                               QStringLiteral("°(sub x"),
                               QString()};
    auto zeile = [&]() {
        const int art = std::uniform_int_distribution<int>(0, 9)(zufall);
        if (art == 0) {
            return QString();
        }
        if (art <= 3) {
            // a point line
            QString z = eins(werte);
            if (art != 3) {
                z += u'|' + eins(werte);
            }
            return z;
        }
        QString z = eins(praefixe);
        const int teile = std::uniform_int_distribution<int>(0, 6)(zufall);
        for (int i = 0; i < teile; ++i) {
            if (i > 0) {
                z += u'|';
            }
            z += eins(schluessel);
            if (std::uniform_int_distribution<int>(0, 5)(zufall) != 0) {
                z += u':';
            }
            z += eins(werte);
        }
        return z;
    };
    const QList<QRect> flaechen = {QRect(0, 0, 0, 0),
                                   QRect(0, 0, 1, 1),
                                   QRect(5, 5, 12, 7),
                                   QRect(-40, 10, 300, 200),
                                   QRect(0, 0, 1700, 1028)};
    for (int runde = 0; runde < 300; ++runde) {
        QStringList zeilen;
        const int n = std::uniform_int_distribution<int>(0, 25)(zufall);
        for (int i = 0; i < n; ++i) {
            zeilen.append(zeile());
        }
        SCOPED_TRACE(zeilen.join(u'\n').toStdString());
        const QRect flaeche = flaechen.at(runde % flaechen.size());
        const ChartColorMode modus = runde % 2 == 0 ? ChartColorMode::Colored
                                                    : ChartColorMode::Grey;
        test::RecordingCanvas c;
        EXPECT_NO_THROW(zeichneBlock(zeilen, c, flaeche, modus));

        tDiagramm d;
        EXPECT_NO_THROW(ReadChartBlock(d, zeilen));
        const bool automatisch = d.Yachse().von == d.Yachse().bis;
        d.Skalieren();
        if (automatisch) {
            EXPECT_TRUE(std::isfinite(d.Yachse().von) && std::isfinite(d.Yachse().bis));
            EXPECT_LT(d.Yachse().von, d.Yachse().bis);
            EXPECT_GT(d.Yachse().step, 0.0);
        }
        if (runde % 10 == 0) {
            QImage bild(320, 240, QImage::Format_RGB32);
            bild.fill(Qt::white);
            QPainter painter(&bild);
            TCanvasOri canvas(&painter);
            d.setRect(QRect(10, 10, 300, 220));
            EXPECT_NO_THROW(d.Zeichnen(canvas));
        }
    }
}

// What a chart draws in black: its lines (pen width, style, ends) and its marks (0 square,
// 1 circle, 2 diamond, 3 triangle, with their centres), in drawing order.
class StrichAufnahme : public test::RecordingCanvas
{
public:
    struct Strich
    {
        bool Marke = false;
        int Breite = 0;
        TPenStyle Stil = psSolid;
        QPoint A;
        QPoint B;
        int Typ = -1;
    };
    void LineTo(int X, int Y) override
    {
        striche.append({false, GetPenWidth(), GetPenStyle(), m_pos, QPoint(X, Y), -1});
        m_pos = QPoint(X, Y);
        test::RecordingCanvas::LineTo(X, Y);
    }
    void MoveTo(int X, int Y) override
    {
        m_pos = QPoint(X, Y);
        test::RecordingCanvas::MoveTo(X, Y);
    }
    void Rectangle(int X1, int Y1, int X2, int Y2) override
    {
        // A mark is small; the frame and the legend's box are not.
        if (std::abs(X2 - X1) < 60) {
            marke(0, QRect(QPoint(X1, Y1), QPoint(X2, Y2)).center());
            return;
        }
        test::RecordingCanvas::Rectangle(X1, Y1, X2, Y2);
    }
    void Ellipse(int X1, int Y1, int X2, int Y2) override
    {
        marke(1, QRect(QPoint(X1, Y1), QPoint(X2, Y2)).center());
    }
    void Polygon(const QPolygon &Punkte) override
    {
        marke(Punkte.size() == 4 ? 2 : 3, Punkte.boundingRect().center());
    }
    QList<Strich> striche;

private:
    void marke(int Typ, QPoint Mitte) { striche.append({true, 1, psSolid, Mitte, Mitte, Typ}); }
    QPoint m_pos;
};

// Twelve lines of one chart, a colour each and four dashes in turn (the building's monthly
// course): in grey print no two share both dash and mark, so each can be found in the legend,
// whose entry shows the line's dash over a level stroke four letters long with its mark.
TEST_F(DiagrammTest, GreyLinesOfTwelveSeriesAreToldApartAndInTheLegend)
{
    QStringList zeilen = {QStringLiteral("°Dctyp:2|text:Monatsverlauf"),
                          QStringLiteral("°DXvon:1|bis:24|step:1|text:Stunde"),
                          QStringLiteral("°DYvon:0|bis:0|step:0|text:Last [W]")};
    for (int m = 1; m <= 12; ++m) {
        zeilen.append(
                QStringLiteral("°DNtext:M%1|nach:0|typ:0|farbe:#%2|strich:%3")
                        .arg(m)
                        .arg(QString::number(0x102030 * m, 16).right(6).rightJustified(6, u'0'))
                        .arg((m - 1) % 4));
        for (int h = 1; h <= 24; ++h) {
            zeilen.append(QStringLiteral("%1|%2").arg(h).arg(1000 * m + 40 * h * (h % 5)));
        }
    }
    for (const ChartColorMode modus : {ChartColorMode::Grey, ChartColorMode::Colored}) {
        SCOPED_TRACE(modus == ChartColorMode::Grey ? "grey" : "colour");
        StrichAufnahme c;
        zeichneBlock(zeilen, c, QRect(0, 0, 1700, 1200), modus);
        // The series' lines: runs of 23 segments 3 wide; the legend's strokes: single ones.
        struct Linie
        {
            TPenStyle Stil;
            int Marke;
        };
        QList<Linie> linien;
        QList<Linie> muster;
        for (qsizetype i = 0; i < c.striche.size();) {
            const StrichAufnahme::Strich &s = c.striche.at(i);
            if (s.Marke || s.Breite != 3) {
                ++i;
                continue;
            }
            qsizetype ende = i + 1;
            while (ende < c.striche.size() && !c.striche.at(ende).Marke
                   && c.striche.at(ende).Breite == 3
                   && c.striche.at(ende).A == c.striche.at(ende - 1).B) {
                ++ende;
            }
            QSet<int> marken;
            qsizetype m = ende;
            for (; m < c.striche.size() && c.striche.at(m).Marke; ++m) {
                marken.insert(c.striche.at(m).Typ);
            }
            EXPECT_LE(marken.size(), 1);
            const Linie linie{s.Stil, marken.isEmpty() ? -1 : *marken.begin()};
            if (ende - i == 23) {
                linien.append(linie);
            } else {
                EXPECT_EQ(ende - i, 1);
                EXPECT_EQ(s.A.y(), s.B.y()) << "a level stroke";
                // Four letters of the legend's font (Arial 10 pt on the recording surface).
                EXPECT_GE(s.B.x() - s.A.x(), 4 * c.TextWidth(QStringLiteral("A")) - 1);
                muster.append(linie);
            }
            i = m;
        }
        ASSERT_EQ(linien.size(), 12);
        ASSERT_EQ(muster.size(), 12);
        QSet<std::pair<int, int>> arten;
        for (int i = 0; i < 12; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(muster[i].Stil, linien[i].Stil);
            EXPECT_EQ(muster[i].Marke, linien[i].Marke);
            arten.insert({int(linien[i].Stil), linien[i].Marke});
        }
        if (modus == ChartColorMode::Grey) {
            EXPECT_EQ(arten.size(), 12) << "every line its own dash and mark";
        } else {
            // In colour the lines are told by their colours; they carry no marks.
            for (const Linie &l : linien) {
                EXPECT_EQ(l.Marke, -1);
            }
        }
    }

    // To look at: the chart in grey on an A4 width.
    QImage bild(1800, 1300, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter painter(&bild);
    TCanvasOri canvas(&painter);
    canvas.SetPixelsPerInch(254);
    canvas.SetFontName(QStringLiteral("Arial"));
    canvas.SetFontSize(10);
    zeichneBlock(zeilen, canvas, QRect(50, 50, 1700, 1200), ChartColorMode::Grey);
    painter.end();
    EXPECT_TRUE(bild.save(QDir::temp().filePath(QStringLiteral("frigano-monatsverlauf-grau.png"))));
}

// The step of a Y axis on a short plot: from its own on, the first step whose ticks stand a
// label's height apart; a computed axis is widened to multiples of it, a given one keeps its
// ends; the labels' decimals rule out steps they cannot show.
TEST_F(DiagrammTest, AxisStepLeavesALabelsHeightBetweenTicks)
{
    struct Fall
    {
        const char *name;
        double von, bis, step;
        bool berechnet;
        double datenVon, datenBis;
        int nachkomma;
        int laenge;
        double erwVon, erwBis, erwStep;
        bool raum = true;
    };
    // clang-format off
    const Fall faelle[] = {
        {"EDV chart's load axis, 7.7 units apart", -450, 300, 75, true, -430, 290, 0, 77,
         -450, 300, 150},
        {"room enough: unchanged", -450, 300, 75, true, -430, 290, 0, 1000, -450, 300, 75},
        {"the narrowest range that gives room", -800, 1600, 200, true, -750, 1250, 0, 100,
         -750, 1500, 750},
        {"given: the ends stay, the finest step", 0, 1000, 100, false, 0, 0, 0, 50,
         0, 1000, 200},
        {"one decimal: 0.15 cannot show", 0, 1, 0.1, true, 0.05, 0.95, 1, 30, 0, 1, 0.5},
        {"whole degrees: no 7.5", 15, 35, 5, true, 18, 32, 0, 20, 15, 45, 15},
        {"shorter than two labels: the fewest ticks", -10, 10, 2, true, -9, 9, 0, 10,
         -10, 10, 10, false},
        {"no length", 0, 100, 10, true, 3, 97, 0, 0, 0, 100, 10},
    };
    // clang-format on
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        TAchse a;
        a.von = f.von;
        a.bis = f.bis;
        a.step = f.step;
        a.Berechnet = f.berechnet;
        a.DatenVon = f.datenVon;
        a.DatenBis = f.datenBis;
        a.WertNachkomma = f.nachkomma;
        const TAchse b = AxisForLength(a, f.laenge, 10);
        expectAchse(b, f.erwVon, f.erwBis, f.erwStep);
        if (f.raum && f.laenge > 0) {
            EXPECT_GE(f.laenge * b.step / (b.bis - b.von), 10 - 1e-9);
        }
    }
}

// Charts of a report page's width over ranges of loads and heights from a few centimetres to
// a whole page, with the temperature on the right: on both Y axes neighbouring labels stand
// at least a label's height apart (as the surface measures it), the zero of a range through
// it is labelled, and a tall chart keeps the automatic scaling's step.
TEST_F(DiagrammTest, YLabelsNeverTouchOverRangesAndHeights)
{
    QImage bild(1800, 2200, QImage::Format_RGB32);
    QPainter maler(&bild);
    TCanvasOri mass(&maler);
    mass.SetPixelsPerInch(254);
    mass.SetFontName(QStringLiteral("Arial"));
    mass.SetFontSize(10);
    const int labelHoehe = mass.TextHeight(QStringLiteral("0"));
    ASSERT_GT(labelHoehe, 0);

    const std::pair<double, double> bereiche[] = {{-750, 1250},
                                                  {-450, 300},
                                                  {-3, 40},
                                                  {0, 24},
                                                  {0, 0.8},
                                                  {1000, 1010},
                                                  {-125000, 980000},
                                                  {-2300, -40}};
    for (const auto &[lo, hi] : bereiche) {
        for (const int hoehe : {600, 800, 1028, 1500, 2100}) {
            SCOPED_TRACE(testing::Message() << lo << " .. " << hi << ", " << hoehe);
            const Block b{dia_saeule_gruppiert,
                          24,
                          QStringLiteral("Stunde"),
                          {{QStringLiteral("A"), -1}, {QStringLiteral("B"), -1}},
                          [lo = lo, hi = hi](int r, int h) {
                              return r == 0 ? lo + (hi - lo) * (h - 1) / 23.0 : (lo + hi) / 2;
                          },
                          true};
            bild.fill(Qt::white);
            FlaechenAufnahme c(&maler);
            zeichneBlock(zeilenVon(b), c, QRect(50, 50, 1700, hoehe));

            // The labels of an axis are numbers right-aligned at one x, one above the other.
            QMap<int, QList<std::pair<int, QString>>> spalten;
            for (const test::RecordedText &t : c.texts) {
                bool zahl = false;
                QString(t.text).remove(u'.').replace(u',', u'.').toDouble(&zahl);
                if (zahl) {
                    spalten[t.x + c.TextWidth(t.text)].append({t.y, t.text});
                }
            }
            int achsen = 0;
            for (auto it = spalten.begin(); it != spalten.end(); ++it) {
                QList<std::pair<int, QString>> &labels = it.value();
                std::sort(labels.begin(), labels.end());
                bool eineSpalte = labels.size() >= 2;
                for (qsizetype i = 1; i < labels.size(); ++i) {
                    eineSpalte = eineSpalte && labels[i].first != labels[i - 1].first;
                }
                if (!eineSpalte) {
                    continue;
                }
                ++achsen;
                for (qsizetype i = 1; i < labels.size(); ++i) {
                    EXPECT_GE(labels[i].first - labels[i - 1].first, labelHoehe)
                            << labels[i - 1].second.toStdString() << " / "
                            << labels[i].second.toStdString();
                }
                if (hoehe >= 700) {
                    EXPECT_GE(labels.size(), 4);
                }
            }
            EXPECT_EQ(achsen, 2) << "load and temperature axis";

            if (lo < 0 && hi > 0) {
                EXPECT_GE(c.count(QStringLiteral("0")), 1);
            }
        }
    }

    // A tall chart labels every tick of the automatic scaling.
    tDiagramm d;
    d.clear(dia_linie, QString(), false, false);
    d.Zeile(QStringLiteral("Yvon:0|bis:0|step:0|text:Last"));
    d.neueReihe(QStringLiteral("R"), 0);
    d.neuerPunkt(1, -750);
    d.neuerPunkt(2, 1250);
    d.setRect(QRect(50, 50, 1700, 2100));
    FlaechenAufnahme c(&maler);
    d.Zeichnen(c);
    expectAchse(d.Yachse(), -800, 1600, 200);
    for (const double v : AxisTicks(d.Yachse())) {
        EXPECT_EQ(c.count(myFloatToStr(0, false, true, v)), 1) << v;
    }
    maler.end();
}

// What a chart keeps as its rectangle gets smaller (the text measures of the layout test): the
// plot, then its Y labels, its X labels, the title, the axes' titles and the legend as far as
// each leaves the plot two labels (40) high and wide; without room for that plot the frame
// and the title when it fits, and nothing is inverted.
TEST_F(DiagrammTest, SmallRectanglesKeepThePlotBeforeItsLabelsAndTitles)
{
    const ChartTextmasse masse = festeMasse();

    struct Fall
    {
        int breite;
        int hoehe;
        bool plot, yLabels, xLabels, titel, achsentitel, legende;
    };
    // clang-format off
    const Fall faelle[] = {
        // breite, hoehe: plot, Y labels, X labels, title, axis titles, legend
        {1000, 600, true, true, true, true, true, true},
        {1000, 200, true, true, true, true, true, false},
        {1000, 150, true, true, true, true, false, false},
        {1000, 120, true, true, true, false, false, false},
        {1000, 80, true, true, false, false, false, false},
        {1000, 60, true, false, false, false, false, false},
        {1000, 40, false, false, false, true, false, false},
        {1000, 30, false, false, false, false, false, false},
        {1000, 0, false, false, false, false, false, false},
        {400, 600, true, true, true, true, true, true},
        {120, 600, true, true, true, true, true, false},
        {100, 600, true, true, false, false, false, false},
        {60, 600, true, false, false, false, true, false},
        {30, 600, false, false, false, false, false, false},
    };
    // clang-format on
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message() << f.breite << " x " << f.hoehe);
        tDiagramm d;
        d.clear(dia_linie, QStringLiteral("Kühllast"), false, false);
        d.Zeile(QStringLiteral("Xvon:0|bis:24|step:2|text:Stunde"));
        d.Zeile(QStringLiteral("Yvon:0|bis:1000|step:100|text:Last"));
        d.Zeile(QStringLiteral("Ntext:Innen"));
        d.Zeile(QStringLiteral("Ntext:Aussen"));
        d.setRect(QRect(100, 50, f.breite, f.hoehe));
        const ChartLayout l = d.Layout(masse);
        EXPECT_EQ(l.Plot, f.plot);
        EXPECT_EQ(l.YBeschriftung, f.yLabels);
        EXPECT_EQ(l.XBeschriftung, f.xLabels);
        EXPECT_EQ(l.Titel, f.titel);
        EXPECT_EQ(l.Achsentitel, f.achsentitel);
        EXPECT_EQ(!l.Legende.Eintraege.isEmpty(), f.legende);
        if (l.Plot) {
            EXPECT_GE(l.Unten - l.Oben, 40);
            EXPECT_GE(l.Rechts - l.Links, 40);
            EXPECT_TRUE(
                    d.Rect().contains(QRect(QPoint(l.Links, l.Oben), QPoint(l.Rechts, l.Unten))));
        }
    }
}

// A report page's surface that also keeps the outline of the ellipses, polygons and texts (as
// wide and high as the surface measures them) and the rectangles as they were asked for.
struct UmrissAufnahme : FlaechenAufnahme
{
    using FlaechenAufnahme::FlaechenAufnahme;
    void Rectangle(int X1, int Y1, int X2, int Y2) override
    {
        rechtecke.append(QRect(QPoint(X1, Y1), QPoint(X2, Y2)));
        FlaechenAufnahme::Rectangle(X1, Y1, X2, Y2);
    }
    void Ellipse(int X1, int Y1, int X2, int Y2) override
    {
        umrisse.append(QRect(QPoint(X1, Y1), QPoint(X2, Y2)).normalized());
        FlaechenAufnahme::Ellipse(X1, Y1, X2, Y2);
    }
    void Polygon(const QPolygon &Punkte) override
    {
        umrisse.append(Punkte.boundingRect());
        FlaechenAufnahme::Polygon(Punkte);
    }
    void TextOut(int X, int Y, const QString &Text) override
    {
        umrisse.append(QRect(X, Y, TextWidth(Text), TextHeight(Text)));
        FlaechenAufnahme::TextOut(X, Y, Text);
    }
    // Everything drawn.
    QList<QRect> alles() const
    {
        QList<QRect> r = umrisse;
        for (const auto &f : flaechen) {
            r.append(f.rect);
        }
        for (const auto &s : striche) {
            r.append(QRect(s.a, s.b).normalized());
        }
        return r;
    }

    QList<QRect> umrisse;
    QList<QRect> rechtecke;
};

// Charts given areas from a report page's size down to a few millimetres, nothing and less: what
// is drawn stays inside the area, a plot is drawn upright (a larger value never lower than a
// smaller one, bars of positive values rise from the axis) and at least two labels high, and
// a chart of normal size keeps its title, labels and legend.
TEST_F(DiagrammTest, ChartsOfEverySizeStayInsideTheirAreaAndUpright)
{
    const Block raumlast{dia_saeule_gruppiert,
                         24,
                         QStringLiteral("Stunde"),
                         {{QStringLiteral("°.Q°(sub innen°(-sub  [W]"), -1},
                          {QStringLiteral("°.Q°(sub aussen°(-sub [W]"), -1}},
                         [](int r, int h) { return 100.0 * (r + 1) * h; },
                         true};
    const Block linien{dia_linie,
                       12,
                       QStringLiteral("Monat"),
                       {{QStringLiteral("EDV-Verfahren"), clBlue},
                        {QStringLiteral("Kurz-Verfahren"), clGreen},
                        {QStringLiteral("Wärme"), clRed}},
                       [](int r, int m) { return -2000.0 + 500.0 * m + 100.0 * r; }};
    const Block gestapelt{dia_saeule_gestapelt,
                          12,
                          QString(),
                          {{QStringLiteral("A"), -1}, {QStringLiteral("B"), -1}},
                          [](int r, int m) { return r == 0 ? 40.0 * m : 10.0 * m; }};

    QImage bild(1900, 1400, QImage::Format_RGB32);
    QPainter maler(&bild);
    const int labelHoehe = [&] {
        UmrissAufnahme mass(&maler);
        return mass.TextHeight(QStringLiteral("0"));
    }();
    struct Fall
    {
        const char *name;
        Block block;
        QString legende;
    };
    for (const auto &[name, block, legende] : {Fall{"Raumlast", raumlast, QStringLiteral("innen")},
                                               Fall{"Linien", linien, QStringLiteral("Wärme")},
                                               Fall{"gestapelt", gestapelt, QStringLiteral("B")}}) {
        const QStringList zeilen = zeilenVon(block);
        for (const int hoehe : {1200, 600, 400, 250, 150, 50, 0, -50}) {
            for (const int breite : {1700, 1200, 600, 400, 250, 150, 50, 0, -50}) {
                SCOPED_TRACE(testing::Message() << name << " " << breite << " x " << hoehe);
                const QRect bereich(60, 40, breite, hoehe);
                UmrissAufnahme c(&maler);
                zeichneBlock(zeilen, c, bereich);

                // QRect's right and bottom are one short of the frame's far edges.
                const QRect innen(bereich.topLeft(),
                                  QSize(std::max(0, breite + 1), std::max(0, hoehe + 1)));
                const QList<QRect> alles = c.alles();
                for (const QRect &u : alles) {
                    EXPECT_TRUE(innen.contains(u))
                            << u.x() << "," << u.y() << " " << u.width() << " x " << u.height();
                }
                if (breite <= 0 || hoehe <= 0) {
                    EXPECT_TRUE(alles.isEmpty());
                    continue;
                }

                // Upright: the lines of rising values never fall to the right (the
                // temperature's line on the right axis falls); the bars of positive values rise
                // from the axis (the frame and the legend's box and samples are drawn top to
                // bottom, before and after the bars).
                int reihenStriche = 0;
                for (const auto &s : std::as_const(c.striche)) {
                    if (s.breite == 3 && s.a.x() < s.b.x() && block.typ == dia_linie) {
                        ++reihenStriche;
                        EXPECT_LE(s.b.y(), s.a.y());
                    }
                }
                const qsizetype balken = block.typ == dia_linie
                                                 ? 0
                                                 : std::min<qsizetype>(c.rechtecke.size() - 1,
                                                                       block.bis * 2);
                for (qsizetype i = 1; i <= balken; ++i) {
                    if (c.rechtecke[i].height() > 1) {
                        EXPECT_LE(c.rechtecke[i].bottom(), c.rechtecke[i].top()) << i;
                    }
                }

                // The labels of a Y axis (numbers right-aligned one above the other): a larger
                // value stands higher.
                QMap<int, QList<std::pair<double, int>>> spalten;
                for (const test::RecordedText &t : std::as_const(c.texts)) {
                    bool zahl = false;
                    const double v = QString(t.text).remove(u'.').replace(u',', u'.').toDouble(&zahl);
                    if (zahl) {
                        spalten[t.x + c.TextWidth(t.text)].append({v, t.y});
                    }
                }
                for (auto &spalte : spalten) {
                    std::sort(spalte.begin(), spalte.end());
                    for (qsizetype i = 1; i < spalte.size(); ++i) {
                        EXPECT_LE(spalte[i].second, spalte[i - 1].second);
                    }
                }

                // A plot that is drawn is at least two labels high: its Y axis line.
                int yAchse = 0;
                for (const auto &s : std::as_const(c.striche)) {
                    if (s.breite == 1 && s.a.x() == s.b.x() && s.a.x() > bereich.left()
                        && s.a.x() < bereich.left() + breite) {
                        yAchse = std::max(yAchse, std::abs(s.b.y() - s.a.y()));
                    }
                }
                if (reihenStriche > 0 || balken > 0) {
                    EXPECT_GE(yAchse, 2 * labelHoehe);
                }

                // A chart of a report's size keeps everything.
                if (breite >= 1200 && hoehe >= 600) {
                    EXPECT_EQ(c.count(QStringLiteral("Titel")), 1);
                    EXPECT_GE(spalten.size(), 2);
                    EXPECT_EQ(c.count(legende), 1);
                }
            }
        }
    }
    maler.end();
}

} // namespace
} // namespace frigano
