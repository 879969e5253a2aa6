// The computer method checked against the test rooms of VDI 6007-1.
//
// Room data, the two-element network with its parameters, the excitations and the reference
// results (hourly means of days 1, 10 and 60) are copied from the VDI 6007-1 validation
// models TestCase1.mo … TestCase7.mo of the Modelica library "Buildings" (Lawrence Berkeley
// National Laboratory, BSD licence; package
// Buildings.ThermalZones.ReducedOrder.Validation.VDI6007), which AixLib (RWTH Aachen) carries
// with identical numbers, and from the TEASER project's example files for the VDI 6007 room.
// Hour n is the hour (n − 1):00 to n:00.

#include "model/druckdokument.h"
#include "model/konstanten.h"
#include "model/projekt.h"
#include "model/raum.h"
#include "model/vditabellen.h"

#include "support/fakes.h"
#include "support/raumbau.h"
#include "support/zweielementraum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <sstream>
#include <string>

namespace frigano {
namespace {

using test::ZweiElementMittel;
using test::ZweiElementModell;
using test::ZweiElementRaum;
using test::ZweiElementStunde;

using Tag = std::array<double, 24>;

// Two-element parameters of the test rooms (sources above): RExt, CExt, RExtRem, RInt, CInt.
ZweiElementRaum raumS()
{
    ZweiElementRaum r;
    r.RExt = 0.00436791293674;
    r.CExt = 1600848.94;
    r.RExtRem = 0.03895919557;
    r.RInt = 0.000595693407511;
    r.CInt = 14836354.6282;
    return r;
}

ZweiElementRaum raumL()
{
    ZweiElementRaum r;
    r.RExt = 0.00404935160802;
    r.CExt = 47900;
    r.RExtRem = 0.039330865;
    r.RInt = 0.003237138;
    r.CInt = 7297100;
    return r;
}

// TC5 (sources above): outdoor air in °C and solar radiation through the window in W/m²
// (on 7 m²), hours 1..24.
constexpr Tag kTC5Aussen = {18.8, 17.1, 16.5, 16.1, 16.5, 17.8, 20.3, 22.8, 24.8, 26.7, 28.1, 29,
                            29.7, 30.4, 30.9, 31,   30.8, 30.1, 28.9, 27,   24.7, 22.9, 21.9, 20.9};
constexpr std::array<int, 24> kTC5Sonne = {0,   0,   0,   0,  17, 38, 59, 98, 186, 287, 359, 385,
                                           359, 287, 186, 98, 59, 38, 17, 0,  0,   0,   0,   0};

// Reference results of VDI 6007-1 (sources above), days 1, 10 and 60: air temperature in °C
// (TC1–TC5) or the plant load in W, heating positive (TC6, TC7).
const std::map<int, std::array<Tag, 3>> kReferenz = {
        {1,
         {{{22, 22,   22,   22,   22,   22, 27.7, 27.9, 28.1, 28.4, 28.6, 28.8,
            29, 29.2, 29.4, 29.6, 29.8, 30, 24.5, 24.5, 24.5, 24.5, 24.5, 24.5},
           {37.7, 37.6, 37.5, 37.5, 37.4, 37.3, 43,   43.2, 43.3, 43.5, 43.6, 43.8,
            43.9, 44.1, 44.3, 44.4, 44.6, 44.7, 39.1, 39.1, 39,   38.9, 38.9, 38.8},
           {49.9, 49.8, 49.7, 49.6, 49.4, 49.3, 54.9, 55.1, 55.2, 55.3, 55.4, 55.5,
            55.6, 55.7, 55.8, 55.9, 56.1, 56.2, 50.6, 50.4, 50.3, 50.2, 50.1, 50}}}},
        {2,
         {{{22,   22,   22,   22,   22,   22, 22.6, 22.9, 23.1, 23.3, 23.5, 23.7,
            23.9, 24.1, 24.3, 24.6, 24.8, 25, 24.5, 24.5, 24.5, 24.5, 24.5, 24.5},
           {37.7, 37.7, 37.6, 37.5, 37.5, 37.4, 38,   38.2, 38.3, 38.5, 38.6, 38.8,
            38.9, 39.1, 39.2, 39.4, 39.5, 39.7, 39.2, 39.1, 39.1, 39,   38.9, 38.9},
           {50,   49.9, 49.8, 49.7, 49.6, 49.5, 50,   50.1, 50.2, 50.3, 50.5, 50.6,
            50.7, 50.8, 50.9, 51,   51.1, 51.2, 50.7, 50.6, 50.4, 50.3, 50.2, 50.1}}}},
        {3,
         {{{22,   22,   22,   22, 22,   22,   30.2, 30.8, 31.2, 31.6, 32,   32.4,
            32.8, 33.2, 33.6, 34, 34.3, 34.7, 26.9, 26.7, 26.7, 26.6, 26.6, 26.6},
           {43.7, 43.5, 43.4, 43.2, 43,   42.9, 50.9, 51.3, 51.6, 51.8, 52.1, 52.3,
            52.5, 52.8, 53,   53.3, 53.5, 53.7, 45.8, 45.4, 45.3, 45.1, 44.9, 44.7},
           {48.7, 48.5, 48.3, 48.1, 47.9, 47.7, 55.7, 56,   56.3, 56.5, 56.7, 56.9,
            57.1, 57.3, 57.5, 57.7, 57.9, 58.1, 50.1, 49.8, 49.5, 49.3, 49.1, 48.9}}}},
        {4,
         {{{22,   22,   22,   22,   22,   22,   25.1, 25.7, 26.1, 26.5, 26.9, 27.3,
            27.7, 28.1, 28.5, 28.9, 29.3, 29.7, 26.9, 26.7, 26.7, 26.7, 26.6, 26.6},
           {43.8, 43.6, 43.5, 43.3, 43.1, 43,   45.9, 46.3, 46.6, 46.8, 47.1, 47.3,
            47.6, 47.8, 48.1, 48.3, 48.5, 48.8, 45.9, 45.6, 45.4, 45.2, 45,   44.8},
           {48.8, 48.6, 48.4, 48.2, 48, 47.8, 50.7, 51.1, 51.3, 51.5, 51.7, 51.9,
            52.1, 52.4, 52.6, 52.8, 53, 53.2, 50.2, 49.9, 49.7, 49.5, 49.2, 49}}}},
        {5,
         {{{22,   22,   21.9, 21.9, 22,   22.2, 22.4, 24.4, 24.1, 24.4, 24.7, 24.9,
            25.1, 25.2, 25.3, 26,   25.9, 24.3, 24.2, 24.1, 24.1, 24.1, 24.1, 24.1},
           {34.9, 34.8, 34.7, 34.6, 34.7, 34.8, 34.9, 36.9, 36.6, 36.8, 37,   37.2,
            37.3, 37.4, 37.4, 38.1, 38,   36.4, 36.2, 36.1, 36.1, 36,   35.9, 35.9},
           {44.9, 44.8, 44.7, 44.6, 44.6, 44.6, 44.8, 46.7, 46.3, 46.5, 46.7, 46.8,
            46.9, 47,   47,   47.6, 47.5, 45.8, 45.6, 45.4, 45.4, 45.3, 45.2, 45.1}}}},
        {6,
         {{{0,   0,   0,   0,   0,   0,   764,  696,  632,  570,  511,  455,
            402, 351, 302, 255, 210, 167, -638, -610, -583, -557, -533, -511},
           {-774, -742, -711, -682, -654, -627, 163,   120,  79,   40,   2,    -33,
            -67,  -99,  -130, -159, -187, -214, -1004, -960, -919, -880, -843, -808},
           {-774, -742, -711, -682, -654, -627, 163,   120,  78,   39,   2,    -33,
            -67,  -99,  -130, -159, -187, -214, -1004, -960, -919, -880, -843, -808}}}},
        {7,
         {{{0,   0,   0,   0,   0,   0,   500,  500,  500,  500,  500,  481,
            426, 374, 324, 276, 230, 186, -500, -500, -500, -500, -500, -500},
           {-500, -500, -500, -500, -500, -500, -142, -172, -201, -228, -254, -278,
            -302, -324, -345, -366, -385, -404, -500, -500, -500, -500, -500, -500},
           {-500, -500, -500, -500, -500, -500, -149, -179, -207, -234, -259, -284,
            -307, -329, -350, -371, -390, -408, -500, -500, -500, -500, -500, -500}}}},
};

constexpr std::array<int, 3> kReferenztage = {1, 10, 60};

// The band the guideline's validation models hold themselves to (sources above).
constexpr double kTolModellK = 0.15;
constexpr double kTolModellW = 1.5;

bool quelleAn(int h)
{
    return h >= 7 && h <= 18;
}

bool personenDa(int h)
{
    return h >= 8 && h <= 17;
}

// TC5: the solar gain through the 7 m² window, W, with the blind (g 0.15) drawn above
// 100 W/m².
double sonnenGewinn(int h)
{
    const double I = kTC5Sonne[static_cast<size_t>(h - 1)];
    return 7.0 * I * (I > 100.0 ? 0.15 : 1.0);
}

ZweiElementRaum raumVonFall(int fall)
{
    return fall == 3 || fall == 4 ? raumL() : raumS();
}

// What acts on the room of test case fall in hour h (1..24).
ZweiElementStunde anregung(int fall, int h)
{
    ZweiElementStunde e;
    const double quelle = quelleAn(h) ? 1000.0 : 0.0;
    switch (fall) {
    case 1:
    case 3:
        e.QKonv = quelle;
        break;
    case 2:
    case 4:
        e.QStrahl = quelle;
        break;
    case 5: {
        e.thetaAussen = kTC5Aussen[static_cast<size_t>(h - 1)];
        const double sonne = sonnenGewinn(h);
        // Persons 80 W convective and 80 W radiative, machines 200 W convective; 9 % of the
        // transmitted sun convective, the rest onto the inner surface.
        e.QKonv = 0.09 * sonne + (personenDa(h) ? 280.0 : 0.0);
        e.QStrahl = personenDa(h) ? 80.0 : 0.0;
        e.QInnen = 0.91 * sonne;
        break;
    }
    default:
        e.QStrahl = quelle;
        e.Anlage = true;
        e.thetaSoll = quelleAn(h) ? 27.0 : 22.0;
        e.Grenze = fall == 7 ? 500.0 : 0.0;
        break;
    }
    return e;
}

// Days 1..Tage of a test case from the steady state at 22 °C: hourly means of the air
// temperature (TC1–TC5) or of the plant load (TC6, TC7).
std::vector<Tag> modellTage(int fall, int Tage)
{
    ZweiElementModell modell(raumVonFall(fall), 22.0, 60);
    std::vector<Tag> tage(static_cast<size_t>(Tage));
    for (Tag &t : tage) {
        for (int h = 1; h <= 24; ++h) {
            const ZweiElementMittel m = modell.stunde(anregung(fall, h));
            t[static_cast<size_t>(h - 1)] = fall >= 6 ? m.QAnlage : m.thetaLuft;
        }
    }
    return tage;
}

TEST(Vdi6007, TwoElementModelReproducesThePublishedDays)
{
    for (int fall = 1; fall <= 7; ++fall) {
        SCOPED_TRACE(testing::Message() << "TC" << fall);
        const std::vector<Tag> tage = modellTage(fall, 60);
        const double tol = fall >= 6 ? kTolModellW : kTolModellK;
        double groesste = 0.0;
        for (size_t i = 0; i < kReferenztage.size(); ++i) {
            const Tag &soll = kReferenz.at(fall)[i];
            const Tag &ist = tage[static_cast<size_t>(kReferenztage[i] - 1)];
            for (size_t h = 0; h < 24; ++h) {
                groesste = std::max(groesste, std::abs(ist[h] - soll[h]));
                EXPECT_NEAR(ist[h], soll[h], tol)
                        << "Tag " << kReferenztage[i] << " Stunde " << h + 1;
            }
        }
        RecordProperty("TC" + std::to_string(fall), std::to_string(groesste));
    }
}

// The test cases posed to the computer method: type room S (Bauart 9) or L (Bauart 7); the
// façade's outer wall of 3.5 m² without orientation (no sun, no long-wave term) and a
// window of 7 m² at U 2.1; inner walls 38.5 m², an inner door of 2 m², floor and ceiling of
// 17.5 m² each, all with U 0; no furnishing; the plant off, so the room floats freely from
// a set temperature of 22 °C.
class Vdi6007Test : public test::FoundationTest
{
protected:
    void SetUp() override
    {
        test::FoundationTest::SetUp();
        projekt.Monat = 7;
        projekt.Klimazone = 1;
        druck.setAufzeichnen(false);
    }

    // Day 14 of the computer method, the room's actual temperature by hour, °C.
    Tag rechne(int fall)
    {
        const bool leicht = fall == 3 || fall == 4;
        Tag aussen{};
        aussen.fill(22.0);
        if (fall == 5) {
            aussen = kTC5Aussen;
        }
        for (int h = 1; h <= 24; ++h) {
            tabellen.TabelleB1(1, 7, h) = aussen[static_cast<size_t>(h - 1)];
        }
        tabellen.TabelleB1(1, 7, 25) = *std::max_element(aussen.begin(), aussen.end());
        double summe = 0.0;
        for (double t : aussen) {
            summe += t;
        }
        tabellen.TabelleB1(1, 7, 26) = summe / 24.0;

        // TC5: the solar series through a horizontal window, blind (b 0.15) drawn from
        // 100 W/m² (no value of the series is 100), 9 % of the gain convective. The method's
        // hour h is the hour ending at h:00, as in the test cases.
        tFenster f;
        f.titel = QStringLiteral("F");
        f.Breite = 3.5;
        f.Hoehe = 2.0;
        f.kwerts = QStringLiteral("2,1");
        f.gV = 1.0;
        f.b = 1.0;
        f.bSz = fall == 5 ? 0.15 : 1.0;
        f.szabwatt = 100;
        f.SZinnen = 9;
        projekt.Fenster = {f};
        if (fall == 5) {
            for (int h = 4; h <= 20; ++h) {
                tabellen.TabelleB2(7, 1, h) = {kTC5Sonne[static_cast<size_t>(h - 1)], 0};
            }
        }

        using test::flaeche;
        using test::geraet;
        const QString ohne = QStringLiteral("-");
        raum = tRaum{};
        raum.Bauart = leicht ? 7 : 9;
        raum.Moeblierung = 0;
        raum.Solltemp = 22.0;
        raum.Regelung = RegelungAus;
        raum.VRaum = 3.5 * 5.0 * 3.0;
        raum.ARaum = 3.5 * 5.0;
        raum.Waende = {
                flaeche(WandAW,
                        ohne,
                        3.5,
                        1.0,
                        leicht ? QStringLiteral("0,5972") : QStringLiteral("0,6016")),
                test::fenster(QStringLiteral("F"), fall == 5 ? QStringLiteral("H") : ohne),
                flaeche(WandIW, ohne, 38.5, 1.0, QStringLiteral("0")),
                flaeche(WandIT, ohne, 2.0, 1.0, QStringLiteral("0")),
                flaeche(WandFB, ohne, 17.5, 1.0, QStringLiteral("0")),
                flaeche(WandDE, ohne, 17.5, 1.0, QStringLiteral("0")),
        };
        if (fall == 5) {
            // Persons as an appliance of 80 W convective and 80 W radiative, machines 200 W
            // convective, in hours 8..17.
            raum.Maschinen = {geraet(160, 50, 8, 17), geraet(200, 100, 8, 17)};
        } else {
            raum.Maschinen = {geraet(1000, fall == 1 || fall == 3 ? 100 : 0, 7, 18)};
        }
        raum.kuehllast(druck, projekt, tabellen, true, false);
        Tag t{};
        for (int h = 1; h <= 24; ++h) {
            t[static_cast<size_t>(h - 1)] = raum.Ergebnisse(ErgIstTemperatur, h);
        }
        return t;
    }

    tProjekt projekt;
    VdiTabellen tabellen;
    DruckDokument druck;
    tRaum raum;
};

// Bands of the comparison: the 1996 method's type rooms are another model class than the
// two-element network, so it is held to a few kelvin in every hour; the step response of
// room S when the source switches is held closer.
constexpr double kBandK = 3.0;
constexpr double kSprungBandK = 0.3;

TEST_F(Vdi6007Test, ComputerMethodFollowsTheTwoElementModel)
{
    for (int fall = 1; fall <= 5; ++fall) {
        SCOPED_TRACE(testing::Message() << "TC" << fall);
        // The computer method's day 14 is its 9th day with internal loads (five start-up
        // days without them): it is compared with the model's day 9.
        const Tag modell = modellTage(fall, 9).back();
        const Tag edv = rechne(fall);
        double groesste = 0.0;
        int stunde = 0;
        std::ostringstream zeilen;
        for (size_t h = 0; h < 24; ++h) {
            const double abweichung = edv[h] - modell[h];
            zeilen << ' ' << h + 1 << ':' << edv[h] << '/' << modell[h];
            if (std::abs(abweichung) > std::abs(groesste)) {
                groesste = abweichung;
                stunde = static_cast<int>(h) + 1;
            }
        }
        RecordProperty("TC" + std::to_string(fall),
                       std::to_string(groesste) + " K in hour " + std::to_string(stunde));
        EXPECT_LE(std::abs(groesste), kBandK)
                << "TC" << fall << ": largest deviation " << groesste << " K in hour " << stunde
                << " (computer method / model by hour:" << zeilen.str() << ")";
        if (fall == 1 || fall == 2) {
            for (const int h : {7, 19}) {
                const double sprungEdv = edv[static_cast<size_t>(h - 1)]
                                         - edv[static_cast<size_t>(h - 2)];
                const double sprungModell = modell[static_cast<size_t>(h - 1)]
                                            - modell[static_cast<size_t>(h - 2)];
                EXPECT_NEAR(sprungEdv, sprungModell, kSprungBandK) << "jump into hour " << h;
            }
        }
    }
}

} // namespace
} // namespace frigano
