#include "model/edvverfahren.h"

#include "model/druckdokument.h"
#include "model/konstanten.h"
#include "model/kuehlkontext.h"
#include "model/kuehllast.h"
#include "model/lasteninnen.h"
#include "model/projekt.h"
#include "model/raum.h"
#include "model/vditabellen.h"

#include "base/numformat.h"

#include "support/fakes.h"
#include "support/raumbau.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>

namespace frigano {
namespace {

// Room type S (Bauart 9): its transfer functions decay fastest, so after 14 days the start
// transients are below a milliwatt and a millikelvin.
constexpr int kTypS = 3;
using test::fenster;
using test::flaeche;

// Loads in W and temperatures in °C that equal the transfer functions' steady state.
constexpr double kTolLast = 1e-3;
constexpr double kTolTemp = 1e-3;
// With the room temperature fed back the loop settles more slowly: after 14 days a room
// that started 18 K away is within 0.01 K of its steady state.
constexpr double kTolSchwingend = 0.01;

// Steady-state gain of the unscaled transfer function of excitation Art (3..6) of room type
// Typ: (A0 + A1 + A2 + A3) / (1 − B1 − B2).
double verstaerkung(int Typ, int Art)
{
    std::array<double, 6> c{};
    Uebertragungsfaktoren(Typ, Art, c);
    return (c[2] + c[3] + c[4] + c[5]) / (1.0 - c[0] - c[1]);
}

const QString kNord = QStringLiteral("N");

// An appliance of P W, all convective, active all day.
tMaschine geraet(int P)
{
    return test::geraet(P, 100, 1, 24);
}

// A room of type S at 22 °C in July, zone 1, with synthetic tables that are zero but for
// the outdoor temperature.
class EDVTest : public test::FoundationTest
{
protected:
    void SetUp() override
    {
        test::FoundationTest::SetUp();
        projekt.Monat = 7;
        projekt.Klimazone = 1;
        tFenster f;
        f.titel = QStringLiteral("F");
        f.Breite = 2.0;
        f.Hoehe = 1.5;
        f.kwerts = QStringLiteral("3");
        f.b = 0.5;
        projekt.Fenster = {f};
        raum.Bauart = 9;
        raum.Solltemp = 22.0;
        aussen(22.0, 22.0);
    }

    // A flat outdoor temperature theta in every hour with the day's mean Mittel in its own
    // column. A mean of 22 °C makes the start-up days see the same curve as the others.
    void aussen(double theta, double Mittel)
    {
        for (int h = 1; h <= 25; ++h) {
            tabellen.TabelleB1(1, 7, h) = theta;
        }
        tabellen.TabelleB1(1, 7, 26) = Mittel;
    }

    EDVStatus rechne()
    {
        KuehlKontextVorbereiten(K, raum, true);
        return EDVVerfahren(K, raum);
    }

    double zeile(int Zeile, int h) const { return raum.Ergebnisse(Zeile, h); }

    // Runs the whole calculation by the method edv and expects the total Last (W, cooling
    // positive) in every hour.
    void erwarteJedeStunde(bool edv, double Last)
    {
        druck.clear();
        raum.kuehllast(druck, projekt, tabellen, edv, !edv);
        for (int h = 1; h <= 24; ++h) {
            SCOPED_TRACE(h);
            EXPECT_NEAR(zeile(ErgGesamt, h), Last, kTolLast);
        }
    }

    // The rows of day 14's table (the 24 lines after the unit line of its head).
    QStringList tabelle() const
    {
        const QStringList &z = druck.Zeilen();
        const qsizetype kopf = z.indexOf(QStringLiteral("°ZAUr"));
        return kopf < 0 ? QStringList() : z.mid(kopf + 2, 24);
    }

    tProjekt projekt;
    VdiTabellen tabellen;
    DruckDokument druck;
    tRaum raum;
    KuehlKontext K{projekt, tabellen, druck};
};

TEST_F(EDVTest, DayFourteenLoadIsTheSteadyStateOfTheTransferFunctions)
{
    // 30 °C outdoors at every hour, set temperature 26 °C: a north window (kA 9 W/K), a floor
    // above outdoor air (kA 10 W/K) and an inner wall (kA 15 W/K) towards a neighbour at the
    // set temperature. The mean column of 22 °C lets the start-up days see the same outdoor
    // curve, so every excitation, E(5) included, is the same from the first hour on.
    aussen(30.0, 22.0);
    raum.Solltemp = 26.0;
    const tWand fe = fenster(QStringLiteral("F"), kNord);
    tWand boden = flaeche(WandFB, kNord, 4.0, 5.0, QStringLiteral("0,5"));
    boden.FBS = true;
    raum.Waende = {fe,
                   boden,
                   flaeche(WandIW, kNord, 5.0, 3.0, QStringLiteral("1"), QStringLiteral("g"))};
    ASSERT_EQ(rechne(), EDVStatus::Berechnet);

    const double kA_FE = 9.0;
    const double kA_AW = 10.0;
    const double alphaA = 2.7 * 3.0 + 1.67 * 20.0 + 2.7 * 15.0;
    const double Lk = 15.0;
    const double E2 = Lk * (26.0 - 22.0);
    const double E3 = 26.0 - 22.0;
    const double E4 = 30.0 - 22.0;
    const double E5 = 30.0 - 22.0; // no opaque wall: combined temperature = outdoor air
    const double WL2 = -E2;
    const double WL3 = verstaerkung(kTypS, 3) * (alphaA - kA_FE - kA_AW) * E3;
    const double WL4 = verstaerkung(kTypS, 4) * kA_FE * E4;
    const double WL5 = verstaerkung(kTypS, 5) * kA_AW * E5;
    const double WLk = WL2 + WL3 + WL4 + WL5 + (kA_FE + kA_AW) * E3 - 2.7 / 7.7 * kA_FE * E4
                       + Lk * E3;
    // About the outer conductances times 4 K: a cooling load.
    ASSERT_LT(WLk, -60.0);
    for (int h = 1; h <= 24; ++h) {
        SCOPED_TRACE(h);
        EXPECT_NEAR(zeile(ErgAussenluft, h), 30.0, kTolTemp);
        EXPECT_NEAR(zeile(ErgWaende, h), 20.0 * 0.5 * (30.0 - 26.0), kTolLast);
        EXPECT_NEAR(zeile(ErgWL1, h), 0.0, kTolLast);
        EXPECT_NEAR(zeile(ErgWL2, h), -WL2, kTolLast);
        EXPECT_NEAR(zeile(ErgWL3, h), -WL3, kTolLast);
        EXPECT_NEAR(zeile(ErgWL4, h), -WL4, kTolLast);
        EXPECT_NEAR(zeile(ErgWL5, h), -WL5, kTolLast);
        EXPECT_NEAR(zeile(ErgWL6, h), 0.0, kTolLast);
        EXPECT_NEAR(zeile(ErgWLk, h), -WLk, kTolLast);
        EXPECT_NEAR(zeile(ErgGesamt, h), -WLk, kTolLast);
        EXPECT_NEAR(zeile(ErgIstTemperatur, h), 26.0, kTolTemp);
        EXPECT_NEAR(zeile(ErgSollTemperatur, h), 26.0, kTolTemp);
    }
    EXPECT_EQ(raum.MaxKuehllast, static_cast<int>(std::lround(-WLk)));
    EXPECT_EQ(raum.MaxWaermelast, 0);
    EXPECT_EQ(raum.MaxWaermelastStunde, 0);
    EXPECT_EQ(raum.Tage, 14);
    EXPECT_DOUBLE_EQ(raum.Solltemp, 26.0);
}

TEST_F(EDVTest, OutdoorAirLoadsByItsDifferenceToTheSetTemperatureInBothMethods)
{
    // 360 m³/h of outdoor air at 30 °C in every hour into a room held at 26 °C: 120 W/K ×
    // 4 K. The computer method refers the air to 22 °C and takes the 4 K back through the
    // room temperature's conductance.
    aussen(30.0, 30.0);
    raum.Solltemp = 26.0;
    raum.Waende = {flaeche(WandAT, kNord, 1.0, 2.0, QStringLiteral("0"))};
    raum.Stoffe = {test::aussenluft(1, 24, 360.0)};
    const double L = 360.0 * 1.2 / 3.6;
    // The type room's air-temperature response keeps a small steady gain on the 4 K between
    // set and reference temperature (2.7 W/m²K × 2 m² of door): about 0.13 W.
    const double speicher = verstaerkung(kTypS, 3) * 2.7 * 2.0 * 4.0;
    for (const bool edv : {false, true}) {
        SCOPED_TRACE(edv ? "EDV" : "Kurz");
        erwarteJedeStunde(edv, L * 4.0 - (edv ? speicher : 0.0));
    }
}

TEST_F(EDVTest, GroundContactWallCarriesItsSteadyGroundFlowInBothMethods)
{
    // A basement room at 22 °C whose only surface is a 5 m × 3 m wall (U 0.5) against the
    // ground; 30 °C outdoors, groundwater 10 °C 3 m down in soil of 1.5 W/mK.
    test::mitGebaeude(projekt);
    aussen(30.0, 30.0);
    raum.Solltemp = 22.0;
    tWand wand = flaeche(WandAW, kNord, 5.0, 3.0, QStringLiteral("0,5"));
    wand.erde = true;
    raum.Waende = {wand};
    // R_w = 1 / 0.5 − 0.17 = 1.83, R_λ,A = 0.24 √(3^−0.44 × 200 × 2^−0.36) = 2.35274 m²K/W.
    const double RlambdaA = 0.24 * std::sqrt(std::pow(3.0, -0.44) * 200.0 * std::pow(2.0, -0.36));
    const double RAL = 1.83 + RlambdaA + 0.04 + 0.13;
    const double RGW = 1.83 + 3.0 / 1.5 + 0.13;
    // A loss: the groundwater is colder than the room by more than the outdoor air is warmer.
    const double erdstrom = (30.0 - 22.0) / RAL * 15.0 + (10.0 - 22.0) / RGW * 15.0;
    ASSERT_NEAR(erdstrom, -17.885, 0.001);
    for (const bool edv : {false, true}) {
        SCOPED_TRACE(edv ? "EDV" : "Kurz");
        erwarteJedeStunde(edv, erdstrom);
        EXPECT_EQ(raum.MaxWaermelast, 18);
    }
    // The detailed hour names the ground flow in E(1).
    EXPECT_GE(druck.Zeilen().indexOf(QStringLiteral(
                      "E(1)°(sub 17°(-sub = °.Q°(sub Person,konv°(-sub + °.Q°(sub "
                      "Beleuchtung,konv°(-sub + °.Q°(sub Stoffdurchsatz,konv°(-sub + °.Q°(sub "
                      "Fe,Strahlung,konvektiv°(-sub + °.Q°(sub Erdreich°(-sub = -18 W")),
              0);

    // At 26 °C the wall's U-value must not act as an outer conductance on the 4 K between
    // set and reference temperature (that would add 7.5 W/K × 4 K); only the type room's
    // small air-temperature response remains (2.7 W/m²K × 15 m² × 4 K × its steady gain).
    raum.Solltemp = 26.0;
    const double erdstrom26 = (30.0 - 26.0) / RAL * 15.0 + (10.0 - 26.0) / RGW * 15.0;
    erwarteJedeStunde(false, erdstrom26);
    erwarteJedeStunde(true, erdstrom26 - verstaerkung(kTypS, 3) * 2.7 * 15.0 * 4.0);
}

TEST_F(EDVTest, PureInternalConvectiveLoadGivesBackItsValue)
{
    tBeleuchtung licht;
    licht.Von = 1;
    licht.Bis = 24;
    licht.P = 400;
    licht.kA = 100;
    tStoff stoff; // 0.01 kg/s × 1 kJ/kgK × 10 K = 100 W
    stoff.Von = 1;
    stoff.Bis = 24;
    stoff.M = 0.01;
    stoff.c = 1.0;
    stoff.tein = 30;
    stoff.taus = 20;
    stoff.kA = 100;
    struct Fall
    {
        const char *name;
        QList<tBeleuchtung> Beleuchtung;
        QList<tMaschine> Maschinen;
        QList<tStoff> Stoffe;
        double Last;
    };
    const Fall faelle[] = {
            {"Gerät", {}, {geraet(1000)}, {}, 1000.0},
            {"Beleuchtung", {licht}, {}, {}, 400.0},
            {"Stoffdurchsatz", {}, {}, {stoff}, 100.0},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        raum.Waende = {flaeche(WandAT, kNord, 1.0, 2.0, QStringLiteral("2"))};
        raum.Beleuchtung = f.Beleuchtung;
        raum.Maschinen = f.Maschinen;
        raum.Stoffe = f.Stoffe;
        ASSERT_EQ(rechne(), EDVStatus::Berechnet);
        for (int h = 1; h <= 24; ++h) {
            SCOPED_TRACE(h);
            EXPECT_NEAR(zeile(ErgGesamt, h), f.Last, kTolLast);
            EXPECT_NEAR(zeile(ErgWL1, h), f.Last, kTolLast);
            EXPECT_NEAR(zeile(ErgWLk, h), f.Last, kTolLast);
            for (int r = ErgWL2; r <= ErgWL6; ++r) {
                EXPECT_NEAR(zeile(r, h), 0.0, kTolLast) << "Zeile " << r;
            }
            EXPECT_NEAR(zeile(ErgIstTemperatur, h), 22.0, kTolTemp);
        }
        EXPECT_EQ(raum.MaxKuehllast, static_cast<int>(f.Last));
        EXPECT_EQ(raum.MaxKuehllastStunde, 1);
    }
}

TEST_F(EDVTest, PlantOffLetsTheRoomFloatFreely)
{
    // Neighbour at 40 °C through 30 W/K, present from the first day: the room settles where
    // the neighbour's gain equals what flows out through the conductances.
    raum.Regelung = RegelungAus;
    raum.Waende = {flaeche(WandIW, kNord, 5.0, 3.0, QStringLiteral("2"), QStringLiteral("40"))};
    ASSERT_EQ(rechne(), EDVStatus::Berechnet);

    const double Lk = 30.0;
    const double g3F3 = verstaerkung(kTypS, 3) * 2.7 * 15.0;
    const double thetaFrei = 22.0 + Lk * (40.0 - 22.0) / (Lk + g3F3);
    const QStringList rows = tabelle();
    ASSERT_EQ(rows.size(), 24);
    for (int h = 1; h <= 24; ++h) {
        SCOPED_TRACE(h);
        EXPECT_NEAR(zeile(ErgIstTemperatur, h), thetaFrei, kTolSchwingend);
        EXPECT_NEAR(zeile(ErgSollTemperatur, h), 22.0, kTolTemp);
        // The load that would hold 22 °C is still reported; nothing is delivered.
        EXPECT_GT(zeile(ErgGesamt, h), 0.0);
        EXPECT_NEAR(zeile(ErgGesamt, h), zeile(ErgWLk, h), kTolLast);
        EXPECT_TRUE(rows[h - 1].endsWith(QStringLiteral("|0"))) << rows[h - 1].toStdString();
    }
    EXPECT_GT(raum.MaxKuehllast, 0);
}

TEST_F(EDVTest, PlantLimitCapsTheDeliveredLoadAndTheRoomWarms)
{
    // A neighbour at 55 °C through 30 W/K gives 990 W against 22 °C from the first day; the
    // plant cools with at most 500 W.
    raum.Waende = {flaeche(WandIW, kNord, 5.0, 3.0, QStringLiteral("2"), QStringLiteral("55"))};
    raum.Anlagen = {tAnlage{1, 24, 500, 0}};
    ASSERT_EQ(rechne(), EDVStatus::Berechnet);

    const double Lk = 30.0;
    const double g3F3 = verstaerkung(kTypS, 3) * 2.7 * 15.0;
    const double thetaIst = 22.0 + (Lk * (55.0 - 22.0) - 500.0) / (Lk + g3F3);
    const QStringList rows = tabelle();
    ASSERT_EQ(rows.size(), 24);
    for (int h = 1; h <= 24; ++h) {
        SCOPED_TRACE(h);
        EXPECT_NEAR(zeile(ErgIstTemperatur, h), thetaIst, kTolSchwingend);
        EXPECT_GT(zeile(ErgGesamt, h), 500.0);
        EXPECT_TRUE(rows[h - 1].endsWith(QStringLiteral("|-500"))) << rows[h - 1].toStdString();
    }
    // The detailed hour's E(3) shows what it is computed with: the set temperature, not the
    // warmer actual temperature of the hour before.
    const QStringList e3 = druck.Zeilen().filter(QStringLiteral("E(3)°(sub "));
    ASSERT_EQ(e3.size(), 1);
    EXPECT_EQ(e3.constFirst(),
              QStringLiteral("E(3)°(sub %1°(-sub = °(teta °(sub soll°(-sub  - 22 °C = 22,0 °C - 22 "
                             "°C = 0,0 °C")
                      .arg(raum.MaxKuehllastStunde));
}

TEST_F(EDVTest, PlantTimesDecideWhereLoadsCount)
{
    raum.Waende = {flaeche(WandIW, kNord, 5.0, 3.0, QStringLiteral("2"), QStringLiteral("22"))};
    raum.Maschinen = {geraet(1000)};
    struct Fall
    {
        tAnlage Anlage;
        int Von, Bis; // hours in which the plant runs
    };
    const Fall faelle[] = {{{8, 18, 0, 0}, 8, 18}, {{20, 6, 0, 0}, 20, 6}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message() << f.Von << ".." << f.Bis);
        raum.Anlagen = {f.Anlage};
        ASSERT_EQ(rechne(), EDVStatus::Berechnet);
        for (int h = 1; h <= 24; ++h) {
            SCOPED_TRACE(h);
            const bool laeuft = f.Von <= f.Bis ? (h >= f.Von && h <= f.Bis)
                                               : (h >= f.Von || h <= f.Bis);
            if (laeuft) {
                EXPECT_GT(zeile(ErgGesamt, h), 0.0);
                EXPECT_NEAR(zeile(ErgIstTemperatur, h), 22.0, kTolTemp);
            } else {
                EXPECT_DOUBLE_EQ(zeile(ErgGesamt, h), 0.0);
                EXPECT_GT(zeile(ErgIstTemperatur, h), 22.0);
            }
        }
        EXPECT_GE(raum.MaxKuehllastStunde, 1);
        EXPECT_TRUE(f.Von <= f.Bis
                            ? raum.MaxKuehllastStunde >= f.Von && raum.MaxKuehllastStunde <= f.Bis
                            : raum.MaxKuehllastStunde >= f.Von || raum.MaxKuehllastStunde <= f.Bis);
    }
}

TEST_F(EDVTest, GlidingSetTemperatureFollowsTheOutdoorAir)
{
    struct Fall
    {
        double aussen, soll;
    };
    const Fall faelle[] = {{20.0, 22.0}, {30.0, 0.6666 * 30.0 + 4.666}, {35.0, 26.0}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.aussen);
        aussen(f.aussen, f.aussen);
        raum.Regelung = RegelungGleitend;
        raum.Solltemp = 26.0;
        raum.Waende = {flaeche(WandAT, kNord, 1.0, 2.0, QStringLiteral("2"))};
        ASSERT_EQ(rechne(), EDVStatus::Berechnet);
        for (int h = 1; h <= 24; ++h) {
            EXPECT_NEAR(zeile(ErgSollTemperatur, h), f.soll, 1e-9);
            EXPECT_NEAR(zeile(ErgIstTemperatur, h), f.soll, kTolTemp);
        }
        EXPECT_DOUBLE_EQ(raum.Solltemp, 26.0);
    }
}

TEST_F(EDVTest, RoomWithoutCountedSurfacesStopsWithANote)
{
    tWand traeger;
    traeger.Typ = WandIR;
    struct Fall
    {
        const char *name;
        QList<tWand> Waende;
    };
    const Fall faelle[] = {
            {"keine Flächen", {}},
            {"nur I-Träger", {traeger}},
            {"Flächen ohne Maße", {flaeche(WandAW, kNord, 0.0, 3.0, QStringLiteral("1"))}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        druck.clear();
        raum.Waende = f.Waende;
        raum.Maschinen = {geraet(1000)};
        raum.Ergebnisse(ErgGesamt, 5) = 7.0;
        raum.MaxKuehllast = 3;
        EXPECT_EQ(rechne(), EDVStatus::KeineWaende);
        ASSERT_FALSE(druck.Zeilen().isEmpty());
        EXPECT_EQ(druck.Zeilen().constLast(), QStringLiteral("Keine Wände angegeben"));
        EXPECT_TRUE(druck.Zeilen().filter(QStringLiteral("Übersicht über den Tag")).size() == 1);
        EXPECT_DOUBLE_EQ(zeile(ErgGesamt, 5), 7.0);
        EXPECT_EQ(raum.MaxKuehllast, 3);
        EXPECT_FALSE(K.Drucken);
    }
}

TEST_F(EDVTest, DegenerateRoomsGiveFiniteResults)
{
    tWand unbekannt = flaeche(WandAW, kNord, 4.0, 3.0, QStringLiteral("Unbekannt"));
    const tWand fensterOhneTyp = fenster(QStringLiteral("fehlt"), kNord);
    tWand zuGrosseOeffnung = flaeche(WandAT, kNord, 5.0, 5.0, QStringLiteral("2"));
    zuGrosseOeffnung.Abzug = true;
    tStoff negativ;
    negativ.Von = 1;
    negativ.Bis = 24;
    negativ.M = -50.0;
    negativ.tein = 40;
    struct Fall
    {
        const char *name;
        QList<tWand> Waende;
        QList<tStoff> Stoffe;
        int Regelung;
    };
    const Fall faelle[] = {
            {"k-Wert unbekannt", {unbekannt}, {}, RegelungKonstant},
            {"Fenster ohne Typ",
             {fensterOhneTyp, flaeche(WandIW, kNord, 1, 1, QStringLiteral("1"))},
             {},
             RegelungAus},
            {"negative Fläche",
             {zuGrosseOeffnung, flaeche(WandIW, kNord, 1, 1, QStringLiteral("1"))},
             {},
             RegelungAus},
            {"negativer Massenstrom",
             {flaeche(WandIW, kNord, 1, 1, QStringLiteral("1"))},
             {negativ},
             RegelungAus},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        druck.clear();
        raum.VRaum = 0.0;
        raum.ARaum = 0.0;
        raum.Waende = f.Waende;
        raum.Stoffe = f.Stoffe;
        raum.Regelung = f.Regelung;
        raum.Anlagen = {tAnlage{8, 18, 100, 100}};
        rechne();
        for (int r = 0; r < tRaum::ErgebnisZeilen; ++r) {
            for (int h = 1; h <= 24; ++h) {
                ASSERT_TRUE(std::isfinite(zeile(r, h))) << "Zeile " << r << " Stunde " << h;
            }
        }
        for (const QString &z : druck.Zeilen()) {
            ASSERT_FALSE(z.contains(QStringLiteral("NAN")) || z.contains(QStringLiteral("INF")))
                    << z.toStdString();
        }
    }
}

TEST_F(EDVTest, ReportShowsDayTableMaximaLegendAndDetailHour)
{
    raum.Waende = {flaeche(WandAT, kNord, 1.0, 2.0, QStringLiteral("2"))};
    raum.Maschinen = {geraet(1000)};
    raum.VZuermitteln = true;
    raum.VzuT = 16;
    ASSERT_EQ(rechne(), EDVStatus::Berechnet);
    const QStringList &z = druck.Zeilen();

    const qsizetype kopf = z.indexOf(QStringLiteral(
            "Der Volumenstrom wurde mit einer Zulufttemperatur von 16°C ermittelt."));
    ASSERT_GE(kopf, 0);
    const QStringList tabelle = {
            QStringLiteral("°TK2,0,-4,-4,-5,-4,-8,-10,-10,-10,-10,-10,-10,-8,-5,-7"),
            QStringLiteral("Std|t°(sub la°(-sub|t°(sub soll°(-sub|t°(sub ist°(-sub|WL°(sub "
                           "1°(-sub|WL°(sub 2°(-sub|WL°(sub 3°(-sub|WL°(sub 4°(-sub|WL°(sub "
                           "5°(-sub|WL°(sub 6°(-sub|WL(k)|IWL|°(delta t|°.V°(sub Zu°(-sub"),
            QStringLiteral("°ZAUr"),
            QStringLiteral("h|°C|°C|°C|W|W|W|W|W|W|W|W|K|m³/h"),
            // 1000 W taken up by supply air 6 K below the room: 3600 × 1 kW / 1.2 / 6 m³/h.
            QStringLiteral("1|22,0|22,0|22,0|-1.000|0|0|0|0|0|-1.000|-1.000|6,0|500"),
    };
    ASSERT_EQ(z.mid(kopf + 1, tabelle.size()), tabelle);
    const QStringList ende = {
            QStringLiteral("24|22,0|22,0|22,0|-1.000|0|0|0|0|0|-1.000|-1.000|6,0|500"),
            QString(),
            QStringLiteral("°H10"),
            QStringLiteral("Tagesmaximum trockene Kühllast °.Q°(sub Ktr°(-sub  = 1.000 W    "
                           "Uhrzeit: 1 Uhr"),
            QString(),
            QStringLiteral("°H10"),
            QStringLiteral("WL 1 = durch aufgeprägte konvektive Belastung. "
                           "Person+Beleuchtung+Maschine+Stoffdurchsatz+Heizung"),
            QStringLiteral("WL 2 = durch konvektive Wärmepotentiale (Freie Lüftung und  "
                           "Nachbarraumtransmission und -volumenstrom)"),
            QStringLiteral("WL 3 = durch Raumlufttemperatur"),
            QStringLiteral("WL 4 = durch Außenlufttemperatur vor transparenten Außenflächen"),
            QStringLiteral("WL 5 = durch kombinierte Außentemperatur vor nichttransparenten "
                           "Außenflächen"),
            QStringLiteral("WL 6 = durch innen aufgeprägte absorbierte kurz- und langwellige "
                           "Strahlung"),
            QStringLiteral("WL(k)= Kühllast (negativ)  / Wärmelast (positiv)"),
            QStringLiteral("IWL  = Ist-Raumreaktion Wärmelast"),
            QStringLiteral("°XA"),
    };
    ASSERT_EQ(z.mid(kopf + 1 + 4 + 23, ende.size()), ende);

    // The detailed hour is the hour of the maximum; its excitations and loads close the
    // report.
    const QStringList einzeln = z.filter(QStringLiteral("Einzelne Stunde"));
    ASSERT_EQ(einzeln.size(), 1);
    EXPECT_TRUE(z.at(z.indexOf(einzeln.constFirst()) + 2)
                        .endsWith(QStringLiteral("    Uhrzeit: 1 Uhr")));
    const QStringList schluss = {
            QStringLiteral("E(1)°(sub 1°(-sub = °.Q°(sub Person,konv°(-sub + °.Q°(sub "
                           "Beleuchtung,konv°(-sub + °.Q°(sub Stoffdurchsatz,konv°(-sub + "
                           "°.Q°(sub Fe,Strahlung,konvektiv°(-sub = 1.000 W"),
            QStringLiteral("E(2)°(sub 1°(-sub = °.Q°(sub Nachbarräume(22°C)°(-sub  + °.Q°(sub "
                           "Nachbarraumvolumenstrom°(-sub  + °.Q°(sub "
                           "Aussenluftvolumenstrom°(-sub = 0 W"),
            QStringLiteral("E(3)°(sub 1°(-sub = °(teta °(sub soll°(-sub  - 22 °C = 22,0 °C - "
                           "22 °C = 0,0 °C"),
            QStringLiteral("E(4)°(sub 1°(-sub = °(teta °(sub la°(-sub  - 22 °C = 22,0 °C - 22 °C "
                           "= 0,0 °C"),
            QStringLiteral("E(5)°(sub 1°(-sub = °(sum  °.Q°(sub SA,AW°(-sub / ( 25 * °(sum "
                           "A°(sub AW°(-sub  ) + °(teta °(sub la°(-sub - 22 °C = 0 °C"),
            QStringLiteral("E(6)°(sub 1°(-sub = °.Q°(sub Person,stra°(-sub  + °.Q°(sub "
                           "Beleuchtung,stra°(-sub + °.Q°(sub Stoffdurchsatz,stra°(-sub +°.Q°(sub "
                           "Fe,Strahlung,strahlung°(-sub = 0 W"),
            QStringLiteral("WL(1)°(sub 1°(-sub = -1.000; WL(2)°(sub 1°(-sub = 0; WL(3)°(sub "
                           "1°(-sub = 0; WL(4)°(sub 1°(-sub = 0; WL(5)°(sub 1°(-sub = 0; "
                           "WL(6)°(sub 1°(-sub = 0; "),
            QStringLiteral("L°(sub k°(-sub : 0,0  WL°(sub k°(-sub = -1.000 W  °(teta °(sub "
                           "ist°(-sub : 22,0 °C  IWL:-1.000 W"),
            QString(),
    };
    ASSERT_GE(z.size(), schluss.size());
    EXPECT_EQ(z.mid(z.size() - schluss.size()), schluss);
}

TEST_F(EDVTest, HeatLoadDayDetailsHourSeventeenAndRepeatsMaximaAtHourTwentyFour)
{
    // 12 °C outdoors through a 9 W/K window: a heat load of about 88 W in every hour.
    aussen(12.0, 22.0);
    const tWand fe = fenster(QStringLiteral("F"), kNord);
    raum.Waende = {fe, flaeche(WandIW, kNord, 3, 3, QStringLiteral("1"), QStringLiteral("22"))};
    ASSERT_EQ(rechne(), EDVStatus::Berechnet);
    const double Q = (verstaerkung(kTypS, 4) - 2.7 / 7.7) * 9.0 * (12.0 - 22.0);
    EXPECT_NEAR(zeile(ErgWLk, 3), -Q, kTolLast);
    EXPECT_NEAR(zeile(ErgGesamt, 3), -Q, kTolLast);
    EXPECT_EQ(raum.MaxKuehllast, 0);
    EXPECT_EQ(raum.MaxKuehllastStunde, 0);
    EXPECT_EQ(raum.MaxWaermelast, static_cast<int>(std::lround(Q)));
    EXPECT_GE(raum.MaxWaermelastStunde, 1);
    const QString waerme = QStringLiteral("Tagesmaximum Wärmelast = ")
                           + IntToStrGrouped(true, raum.MaxWaermelast)
                           + QStringLiteral(" W   Uhrzeit: ");
    const QString kuehl = QStringLiteral(
            "Tagesmaximum trockene Kühllast °.Q°(sub Ktr°(-sub  = 0 W    Uhrzeit: 0 Uhr");
    const auto zaehle = [this](const QString &Anfang) {
        return druck.Zeilen()
                .filter(QRegularExpression(u'^' + QRegularExpression::escape(Anfang)))
                .size();
    };
    const QStringList einzeln = druck.Zeilen().filter(QStringLiteral("Einzelne Stunde"));
    ASSERT_EQ(einzeln.size(), 1);
    const qsizetype kopf = druck.Zeilen().indexOf(einzeln.constFirst());
    EXPECT_TRUE(druck.Zeilen().at(kopf + 2).endsWith(QStringLiteral("    Uhrzeit: 17 Uhr")));
    EXPECT_EQ(zaehle(waerme), 1);
    EXPECT_EQ(zaehle(kuehl), 1);

    projekt.Uhrzeit = 24;
    druck.clear();
    ASSERT_EQ(rechne(), EDVStatus::Berechnet);
    EXPECT_EQ(zaehle(waerme), 2);
    EXPECT_EQ(zaehle(kuehl), 2);
    const QStringList &z = druck.Zeilen();
    ASSERT_GE(z.size(), 2);
    EXPECT_EQ(z.constLast(), QString());
    EXPECT_TRUE(z.at(z.size() - 2).startsWith(waerme));
}

TEST_F(EDVTest, DetailHourIsTheProjectHourElseTheMaximumHour)
{
    // A cooling load in every hour; its maximum is taken at hour 1.
    raum.Waende = {flaeche(WandAT, kNord, 1.0, 2.0, QStringLiteral("2"))};
    raum.Maschinen = {geraet(1000)};
    struct Fall
    {
        int Uhrzeit, Stunde;
    };
    const Fall faelle[] = {{0, 1}, {5, 5}, {24, 24}, {25, 17}, {-3, 17}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Uhrzeit);
        projekt.Uhrzeit = f.Uhrzeit;
        druck.clear();
        ASSERT_EQ(rechne(), EDVStatus::Berechnet);
        const QStringList &z = druck.Zeilen();
        const QStringList einzeln = z.filter(QStringLiteral("Einzelne Stunde"));
        ASSERT_EQ(einzeln.size(), 1);
        EXPECT_TRUE(z.at(z.indexOf(einzeln.constFirst()) + 2)
                            .endsWith(QStringLiteral("    Uhrzeit: ") + QString::number(f.Stunde)
                                      + QStringLiteral(" Uhr")));
        const QString wl = QStringLiteral("WL(1)°(sub ") + QString::number(f.Stunde)
                           + QStringLiteral("°(-sub = -1.000; ");
        EXPECT_EQ(z.filter(QRegularExpression(u'^' + QRegularExpression::escape(wl))).size(), 1);
        EXPECT_EQ(raum.MaxKuehllast, 1000);
        EXPECT_EQ(raum.MaxKuehllastStunde, 1);
    }
}

TEST_F(EDVTest, DetailHourLeavesTheDayMaximumAndItsHour)
{
    // 1000.5 W of lighting in every hour: the stored maximum rounds to 1000 W, so each later
    // hour of the flat day takes it over and the day names hour 24. Detailing hour 5 must not
    // take it once more.
    raum.Waende = {flaeche(WandAT, kNord, 1.0, 2.0, QStringLiteral("2"))};
    raum.Beleuchtung = {tBeleuchtung{1, 24, 2001, 100, 0.5, 1.0}};
    projekt.Uhrzeit = 5;
    ASSERT_EQ(rechne(), EDVStatus::Berechnet);
    const QStringList &z = druck.Zeilen();
    EXPECT_GE(z.indexOf(QStringLiteral("Tagesmaximum trockene Kühllast °.Q°(sub Ktr°(-sub  = "
                                       "1.000 W    Uhrzeit: 24 Uhr")),
              0);
    const QStringList einzeln = z.filter(QStringLiteral("Einzelne Stunde"));
    ASSERT_EQ(einzeln.size(), 1);
    EXPECT_TRUE(z.at(z.indexOf(einzeln.constFirst()) + 2)
                        .endsWith(QStringLiteral("    Uhrzeit: 5 Uhr")));
    EXPECT_EQ(raum.MaxKuehllast, 1000);
    EXPECT_EQ(raum.MaxKuehllastStunde, 24);
    EXPECT_NEAR(zeile(ErgGesamt, 5), 1000.5, kTolLast);
}

TEST_F(EDVTest, DetailHourRepeatsTheSimulatedHour)
{
    // Gliding set temperature, outdoor air in the short-method span, lighting while persons
    // are present and a plant with limits: the hour computed again in detail shows the same
    // loads as day 14's table.
    for (int h = 1; h <= 24; ++h) {
        tabellen.TabelleB1(1, 7, h) = 24.0 + 8.0 * std::sin((h - 9) * 3.14159 / 12.0);
    }
    tabellen.TabelleB1(1, 7, 26) = 24.0;
    raum.Regelung = RegelungGleitend;
    raum.Bauart = 2;
    const tWand fe = fenster(QStringLiteral("F"), kNord);
    raum.Waende = {fe,
                   flaeche(WandAW, kNord, 6.0, 3.0, QStringLiteral("0,5")),
                   flaeche(WandIW, kNord, 5.0, 3.0, QStringLiteral("1"), QStringLiteral("g+2"))};
    raum.Personen = {tPerson{8, 17, 4, 3}};
    raum.Beleuchtung = {tBeleuchtung{-1, 0, 600, 40, 1.0, 1.0}};
    raum.Stoffe = {test::aussenluft(-2, 0, 200.0)};
    raum.Anlagen = {tAnlage{7, 19, 900, 200}};
    for (const int stunde : {3, 10, 15}) {
        SCOPED_TRACE(stunde);
        projekt.Uhrzeit = stunde;
        druck.clear();
        ASSERT_EQ(rechne(), EDVStatus::Berechnet);
        const QStringList zellen = tabelle().value(stunde - 1).split(u'|');
        ASSERT_EQ(zellen.size(), 12);
        const QStringList lk = druck.Zeilen().filter(QStringLiteral("L°(sub k°(-sub : "));
        ASSERT_EQ(lk.size(), 1);
        EXPECT_TRUE(lk.constFirst().contains(QStringLiteral("  WL°(sub k°(-sub = ") + zellen[10]
                                             + QStringLiteral(" W  ")));
        EXPECT_TRUE(lk.constFirst().endsWith(QStringLiteral("IWL:") + zellen[11]
                                             + QStringLiteral(" W")));
        EXPECT_NEAR(zeile(ErgSollTemperatur, stunde), K.Solltemp, 1e-12);
    }
}

TEST_F(EDVTest, RecordingOffGivesTheSameResults)
{
    raum.Waende = {flaeche(WandIW, kNord, 5.0, 3.0, QStringLiteral("2"), QStringLiteral("30"))};
    raum.Maschinen = {geraet(800)};
    raum.Anlagen = {tAnlage{8, 18, 600, 0}};
    ASSERT_EQ(rechne(), EDVStatus::Berechnet);
    tRaum mit = raum;
    druck.clear();
    druck.setAufzeichnen(false);
    ASSERT_EQ(rechne(), EDVStatus::Berechnet);
    EXPECT_TRUE(druck.Zeilen().isEmpty());
    for (int r = 0; r < tRaum::ErgebnisZeilen; ++r) {
        for (int h = 1; h <= 24; ++h) {
            EXPECT_DOUBLE_EQ(raum.Ergebnisse(r, h), mit.Ergebnisse(r, h)) << r << " " << h;
        }
    }
    EXPECT_EQ(raum.MaxKuehllast, mit.MaxKuehllast);
    EXPECT_EQ(raum.MaxKuehllastStunde, mit.MaxKuehllastStunde);
}

} // namespace
} // namespace frigano
