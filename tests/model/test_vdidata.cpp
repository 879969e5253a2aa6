/*
 * Checks the VDI 2078 tables in three ways: the program's blocks must equal the committed text
 * files and fill every cell, the generator must rebuild those files byte for byte and reject
 * out-of-range parameters, and the loaded tables must obey physical rules. The fixture loads all
 * tables once per test in SetUp. Its helpers read one 24-hour row from A18 or A21, and the free
 * functions reduce a day to its mean, span or peak hour. The fixture's default-constructed
 * VdiGenParameter serves as the reference for expected means, since the committed blocks are
 * generated from default parameters.
 */
#include "model/vditabellen.h"

#include "base/binarydata.h"
#include "base/codec1252.h"

#include "support/fakes.h"
#include "vdigen/vdigen.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numeric>

namespace frigano {
namespace {

// Values of the blocks carry one (temperatures) or two (factors) decimals; a 24-hour mean
// of values rounded to 0.1 K is off by at most 0.05 K.
constexpr double kTol = 1e-6;
// The 0.001 above the 0.05 K rounding bound leaves room for floating-point error in the sums.
constexpr double kMittelTol = 0.051;

// Reads a committed file from the data directory; a file that cannot be opened yields an empty
// array, so the comparisons fail instead of throwing.
QByteArray dateiInhalt(const QString &datei)
{
    QFile f(QStringLiteral(FRIGANO_VDI2078_DIR "/") + datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

using Tag = std::array<double, 24>;

// Always divides by 24, so every hour counts equally.
double mittel(const Tag &w)
{
    return std::accumulate(w.begin(), w.end(), 0.0) / 24.0;
}

double spanne(const Tag &w)
{
    return *std::max_element(w.begin(), w.end()) - *std::min_element(w.begin(), w.end());
}

// 1-based hour of the maximum; on ties std::max_element returns the earliest hour.
int spitzenstunde(const Tag &w)
{
    return static_cast<int>(std::max_element(w.begin(), w.end()) - w.begin()) + 1;
}

// The program's tables, loaded from the blocks compiled into the program.
class VdiDatenTest : public test::FoundationTest
{
protected:
    // Loading here means every test, including the message check, sees the state right after a
    // fresh load.
    void SetUp() override
    {
        FoundationTest::SetUp();
        LadeVDITabellen(t, &VdiBlockAusProgramm);
    }

    // Mean total (or diffuse) radiation of July over the 24 hours of Table B6, W/m².
    double juliMittel(int zeile, bool diffus) const
    {
        double summe = 0.0;
        // Only hours 4 to 20 are read, the hours the radiation tests use; the rest count as zero
        // against the divisor of 24.
        for (int h = 4; h <= 20; ++h) {
            const Strahlungswerte s = t.TabelleB6(7, zeile, h);
            summe += diffus ? s.Diffus : s.Gesamt;
        }
        return summe / 24.0;
    }

    Tag a18(int gruppe, int zeile) const
    {
        Tag w{};
        for (int h = 1; h <= 24; ++h) {
            // Hours are 1-based in the table and 0-based in the array.
            w[h - 1] = t.TabelleA18(gruppe, zeile, h);
        }
        return w;
    }

    Tag a21(int gruppe, int zeile) const
    {
        Tag w{};
        for (int h = 1; h <= 24; ++h) {
            w[h - 1] = t.TabelleA21(gruppe, zeile, h);
        }
        return w;
    }

    VdiTabellen t;
    // Defaults, the same parameters the generator test uses to rebuild the committed files.
    const VdiGenParameter p;
};

// Fields per line of each block: 0 for a title line, which must begin with a double quote.
struct Layout
{
    QString name;
    qsizetype zeilen;
    std::function<int(qsizetype)> felder;
};

TEST_F(VdiDatenTest, ProgramBlocksAreTheCommittedFilesAndLoadCompletelyWithoutMessage)
{
    // The load must have raised no request to the user and logged no debug line naming "Tabelle".
    EXPECT_TRUE(ui.requests.isEmpty());
    EXPECT_FALSE(debug.lines.join(u'\n').contains(QStringLiteral("Tabelle")));

    const Layout layouts[] = {
            {QStringLiteral("A05"), 48, [](qsizetype) { return 24; }},
            {QStringLiteral("B1_Aussenlufttemp"), 52, [](qsizetype i) { return i % 13 ? 26 : 0; }},
            {QStringLiteral("A15"), 17, [](qsizetype) { return 14; }},
            {QStringLiteral("A18"), 108, [](qsizetype) { return 19; }},
            {QStringLiteral("A21"), 24, [](qsizetype) { return 19; }},
            {QStringLiteral("B2"), 252, [](qsizetype i) { return i % 21 ? 17 : 0; }},
            {QStringLiteral("B6"), 252, [](qsizetype i) { return i % 21 ? 17 : 0; }},
            {QStringLiteral("B8"), 420, [](qsizetype i) { return i % 21 ? 24 : 0; }},
    };
    for (const Layout &l : layouts) {
        SCOPED_TRACE(l.name.toStdString());
        TBinaryData block;
        ASSERT_TRUE(block.Load(l.name));
        const QStringList zeilen = block.Lines();
        // Lines rejoined with CRLF plus a final CRLF must equal the decoded file, so line endings
        // and the trailing line end count too.
        EXPECT_EQ(zeilen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"),
                  fromAnsi(dateiInhalt(l.name + QStringLiteral(".txt"))));
        // ASSERT stops here, so the loop below never indexes past a short block.
        ASSERT_EQ(zeilen.size(), l.zeilen);
        for (qsizetype i = 0; i < zeilen.size(); ++i) {
            SCOPED_TRACE(i);
            const int n = l.felder(i);
            if (n == 0) {
                EXPECT_TRUE(zeilen[i].startsWith(u'"'));
                continue;
            }
            // Every field holds a number, so every cell of the table is set from the block.
            const QStringList felder = zeilen[i].split(u';');
            EXPECT_EQ(felder.size(), n);
            // Catches empty fields from adjacent or trailing semicolons.
            EXPECT_FALSE(felder.contains(QString()));
        }
    }
}

TEST(VdiGenerator, RegeneratesTheCommittedFilesByteForByte)
{
    QString fehler;
    // Default parameters must produce no error.
    const QList<VdiGenBlock> bloecke = erzeugeVdiBloecke(VdiGenParameter(), fehler);
    EXPECT_TRUE(fehler.isEmpty());
    // Count and order of the blocks must match VdiBlockNamen, which the loop checks by index.
    ASSERT_EQ(bloecke.size(), VdiBlockNamen().size());
    for (qsizetype i = 0; i < bloecke.size(); ++i) {
        const VdiGenBlock &b = bloecke[i];
        SCOPED_TRACE(b.Datei.toStdString());
        EXPECT_EQ(b.Name, VdiBlockNamen()[i]);
        EXPECT_TRUE(b.Inhalt == dateiInhalt(b.Datei))
                << "regenerate with: frigano_vdigen data/vdi2078";
    }
}

TEST(VdiGenerator, RefusesParametersOutsideTheirPhysicalRange)
{
    struct Case
    {
        const char *name;
        std::function<void(VdiGenParameter &)> setzen;
    };
    // Each case puts exactly one parameter out of range and keeps the rest at their defaults.
    const Case cases[] = {
            {"breite", [](VdiGenParameter &p) { p.Breite = 75.0; }},
            {"linke6", [](VdiGenParameter &p) { p.Linke[5] = 0.5; }},
            {"bodenreflexion", [](VdiGenParameter &p) { p.Bodenreflexion = 1.2; }},
            {"alphaaussen", [](VdiGenParameter &p) { p.AlphaAussen = 0.0; }},
            {"absorptiondach", [](VdiGenParameter &p) { p.AbsorptionDach = -0.1; }},
            {"daempfung3", [](VdiGenParameter &p) { p.Daempfung[2] = 1.5; }},
            {"verzoegerung2", [](VdiGenParameter &p) { p.Verzoegerung[1] = 2.5; }},
            {"sofortanteil", [](VdiGenParameter &p) { p.SofortAnteil = std::nan(""); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        VdiGenParameter p;
        c.setzen(p);
        QString fehler;
        // A refused set yields no blocks at all, and the message starts with the parameter name
        // followed by " = ".
        EXPECT_TRUE(erzeugeVdiBloecke(p, fehler).isEmpty());
        EXPECT_TRUE(fehler.startsWith(QString::fromLatin1(c.name) + QStringLiteral(" = ")))
                << fehler.toStdString();
    }

    VdiGenParameter p;
    QString fehler;
    // Values take a decimal comma: "50,5" is read as 50.5, a dot is refused with the message
    // below, and an unknown name is refused too.
    EXPECT_TRUE(setzeVdiGenParameter(p, QStringLiteral("breite=50,5"), fehler));
    EXPECT_NEAR(p.Breite, 50.5, kTol);
    EXPECT_FALSE(setzeVdiGenParameter(p, QStringLiteral("breite=50.5"), fehler));
    EXPECT_EQ(fehler, QStringLiteral("breite: \"50.5\" ist keine Zahl (Dezimalkomma)"));
    EXPECT_FALSE(setzeVdiGenParameter(p, QStringLiteral("hoehe=3"), fehler));
    EXPECT_EQ(fehler, QStringLiteral("unbekannter Parameter \"hoehe\""));
}

TEST_F(VdiDatenTest, B2DailyMaximaEqualThePublishedFigures)
{
    // Rows 0..9: normal to the sun, H, NO, O, SO, S, SW, W, NW, N; January..December.
    const int maxima[10][12] = {
            {650, 706, 762, 780, 778, 747, 743, 739, 716, 705, 622, 586},
            {168, 286, 455, 585, 659, 657, 631, 554, 431, 286, 161, 113},
            {45, 68, 179, 307, 384, 385, 357, 278, 154, 68, 45, 38},
            {279, 373, 477, 551, 563, 533, 528, 508, 433, 376, 259, 202},
            {526, 581, 607, 570, 507, 458, 481, 534, 565, 581, 498, 464},
            {612, 627, 599, 509, 400, 347, 385, 483, 563, 626, 586, 561},
            {526, 581, 607, 570, 507, 458, 481, 534, 565, 581, 498, 464},
            {279, 373, 477, 551, 563, 533, 528, 508, 433, 376, 259, 202},
            {45, 68, 179, 307, 384, 385, 357, 278, 154, 68, 45, 38},
            {46, 59, 74, 86, 93, 97, 94, 87, 76, 58, 45, 38},
    };
    for (int m = 1; m <= 12; ++m) {
        for (int z = 0; z < 10; ++z) {
            SCOPED_TRACE(testing::Message() << "Monat " << m << " Zeile " << z);
            int hoechst = 0;
            // The daily maximum is taken over hours 4 to 20. The published rows SO/SW, O/W and
            // NO/NW are equal, as the mirror test requires.
            for (int h = 4; h <= 20; ++h) {
                hoechst = std::max(hoechst, t.TabelleB2(m, z, h).Gesamt);
            }
            EXPECT_EQ(hoechst, maxima[z][m - 1]);
        }
    }
}

TEST_F(VdiDatenTest, RadiationMirrorsAboutNoonAndDiffuseStaysWithinTotal)
{
    // Row and its mirror about the north-south axis: O/W, NO/NW, SO/SW; the others are
    // their own mirror.
    const int spiegel[10] = {0, 1, 8, 7, 6, 5, 4, 3, 2, 9};
    for (bool glas : {true, false}) {
        for (int m = 1; m <= 12; ++m) {
            for (int z = 0; z < 10; ++z) {
                for (int h = 4; h <= 20; ++h) {
                    SCOPED_TRACE(testing::Message() << (glas ? "B2" : "B6") << " Monat " << m
                                                    << " Zeile " << z << " Stunde " << h);
                    const Strahlungswerte s = glas ? t.TabelleB2(m, z, h) : t.TabelleB6(m, z, h);
                    const Strahlungswerte g = glas ? t.TabelleB2(m, spiegel[z], 24 - h)
                                                   : t.TabelleB6(m, spiegel[z], 24 - h);
                    EXPECT_EQ(s.Gesamt, g.Gesamt);
                    EXPECT_EQ(s.Diffus, g.Diffus);
                    EXPECT_GE(s.Diffus, 0);
                    EXPECT_LE(s.Diffus, s.Gesamt);
                }
            }
        }
    }
}

TEST_F(VdiDatenTest, NoRadiationWhileTheSunIsDownExceptDiffuseNextToSunriseAndSunset)
{
    int daemmerung = 0;
    for (int m = 1; m <= 12; ++m) {
        for (int h = 4; h <= 20; ++h) {
            // Height −1 marks an hour without sun; only such hours are checked.
            if (t.TabelleA15Hoehe(m, h) != -1) {
                continue;
            }
            EXPECT_EQ(t.TabelleA15Azimut(m, h), -1);
            // The neighbouring hour towards noon.
            const int naechste = h < 12 ? h + 1 : h - 1;
            const bool daneben = t.TabelleA15Hoehe(m, naechste) >= 0;
            for (int z = 0; z < 10; ++z) {
                SCOPED_TRACE(testing::Message()
                             << "Monat " << m << " Stunde " << h << " Zeile " << z);
                for (const Strahlungswerte s : {t.TabelleB2(m, z, h), t.TabelleB6(m, z, h)}) {
                    EXPECT_EQ(s.Gesamt, s.Diffus);
                    if (s.Diffus > 0) {
                        // Diffuse light while the sun is down is allowed only in an hour next to
                        // one with the sun up.
                        EXPECT_TRUE(daneben);
                        ++daemmerung;
                    }
                }
            }
        }
    }
    // Ensures the twilight branch was exercised at least once, so the check above is not vacuous.
    EXPECT_GT(daemmerung, 0);
}

TEST_F(VdiDatenTest, B1MaximumAndMeanColumnsAndJulyDesignDays)
{
    const double juliMax[4] = {30.0, 31.5, 33.0, 34.5};
    const double juliMittel[4] = {23.3, 24.1, 25.0, 26.1};
    for (int zone = 1; zone <= 4; ++zone) {
        for (int m = 1; m <= 12; ++m) {
            SCOPED_TRACE(testing::Message() << "Zone " << zone << " Monat " << m);
            Tag w{};
            for (int h = 1; h <= 24; ++h) {
                w[h - 1] = t.TabelleB1(zone, m, h);
            }
            EXPECT_NEAR(t.TabelleB1(zone, m, 25), *std::max_element(w.begin(), w.end()), kTol);
            EXPECT_NEAR(t.TabelleB1(zone, m, 26), mittel(w), kTol);
            // Every zone and month peaks in hour 15 and bottoms out in hour 5.
            EXPECT_EQ(spitzenstunde(w), 15);
            EXPECT_EQ(std::min_element(w.begin(), w.end()) - w.begin() + 1, 5);
        }
        EXPECT_NEAR(t.TabelleB1(zone, 7, 25), juliMax[zone - 1], kTol);
        EXPECT_NEAR(t.TabelleB1(zone, 7, 26), juliMittel[zone - 1], kTol);
        // July maximum and mean must rise strictly from zone to zone.
        if (zone > 1) {
            EXPECT_GT(t.TabelleB1(zone, 7, 25), t.TabelleB1(zone - 1, 7, 25));
            EXPECT_GT(t.TabelleB1(zone, 7, 26), t.TabelleB1(zone - 1, 7, 26));
        }
    }
}

TEST_F(VdiDatenTest, EquivalentTemperatureMeansEqualTheMeanSolAirExcess)
{
    // Mean air temperature of the reference day above the room temperature, the part of the excess
    // not caused by radiation.
    const double luftUeberschuss = p.Bezugsmittel - p.Raumtemperatur;
    // Long-wave loss to the sky of a surface that sees all of it, as the computer method
    // takes it, over the reference day (its linear part averages out): 0.418 × 5.67 × ε /
    // h_a × ((273.15 + mean) / 100)^4. A wall sees half the sky, a roof all of it.
    const auto himmel = [this](double Emission, double Sicht) {
        return Sicht * 0.418 * 5.67 * Emission / p.AlphaAussen
               * std::pow((273.15 + p.Bezugsmittel) / 100.0, 4);
    };
    // Pins the defaults: a changed AlphaAussen or Bezugsmittel shows up here first, before the
    // table comparisons.
    EXPECT_NEAR(himmel(0.9, 1.0), 6.697, 0.001);

    // Walls: row 0 in all-day shade (diffuse of N), rows 1..8 NO, O, SO, S, SW, W, N, NW.
    const int b6Zeile[9] = {9, 2, 3, 4, 5, 6, 7, 9, 8};
    for (int z = 0; z < 9; ++z) {
        const double strahlung = juliMittel(b6Zeile[z], z == 0);
        for (int g = 1; g <= 6; ++g) {
            SCOPED_TRACE(testing::Message() << "Wand Zeile " << z << " Gruppe " << g);
            EXPECT_NEAR(mittel(a18(g, z)),
                        luftUeberschuss + p.AbsorptionWand * strahlung / p.AlphaAussen
                                - himmel(p.EmissionWand, 0.5),
                        kMittelTol);
            // Groups 7 to 12 hold only the colour-change term: no air excess and no sky loss.
            EXPECT_NEAR(mittel(a18(g + 6, z)),
                        p.Farbaenderung * strahlung / p.AlphaAussen,
                        kMittelTol);
        }
    }

    for (int z = 0; z < 2; ++z) {
        // Both roof rows use the horizontal B6 row 1; roof row 1 takes only its diffuse part.
        const double strahlung = juliMittel(1, z == 1);
        for (int g = 1; g <= 6; ++g) {
            SCOPED_TRACE(testing::Message() << "Dach Zeile " << z << " Gruppe " << g);
            EXPECT_NEAR(mittel(a21(g, z)),
                        luftUeberschuss + p.AbsorptionDach * strahlung / p.AlphaAussen
                                - himmel(p.EmissionDach, 1.0),
                        kMittelTol);
            EXPECT_NEAR(mittel(a21(g + 6, z)),
                        p.Farbaenderung * strahlung / p.AlphaAussen,
                        kMittelTol);
        }
    }
}

TEST_F(VdiDatenTest, EquivalentTemperatureSwingFallsAndPeaksLaterFromLightToHeavy)
{
    struct Reihe
    {
        bool dach;
        int zeile;
    };
    std::vector<Reihe> reihen;
    for (int z = 0; z < 9; ++z) {
        reihen.push_back({false, z});
    }
    reihen.push_back({true, 0});
    reihen.push_back({true, 1});
    for (const Reihe &r : reihen) {
        // Compares each group g with the heavier group g + 1, so group 6 only appears as the heavy
        // side.
        for (int g = 1; g < 6; ++g) {
            SCOPED_TRACE(testing::Message()
                         << (r.dach ? "Dach" : "Wand") << " Zeile " << r.zeile << " Gruppe " << g);
            const Tag leicht = r.dach ? a21(g, r.zeile) : a18(g, r.zeile);
            const Tag schwer = r.dach ? a21(g + 1, r.zeile) : a18(g + 1, r.zeile);
            EXPECT_LT(spanne(schwer), spanne(leicht));
            // Hours later, across midnight where it has to.
            const int spaeter = (spitzenstunde(schwer) - spitzenstunde(leicht) + 24) % 24;
            EXPECT_GE(spaeter, 1);
            EXPECT_LE(spaeter, 6);
        }
    }
}

TEST_F(VdiDatenTest, A05RowsSumToTheOperatingHours)
{
    // SiBereich 0..3: 8-16, 8-20, 7-12 + 14-17, 6-12 + 14-18 o'clock.
    const double betriebsstunden[4] = {8, 12, 8, 10};
    for (int typ = 0; typ < 4; ++typ) {
        for (int bereich = 0; bereich < 4; ++bereich) {
            for (int gruppe = 0; gruppe < 3; ++gruppe) {
                const int zeile = 12 * typ + 3 * bereich + gruppe;
                SCOPED_TRACE(zeile);
                double summe = 0.0;
                for (int h = 1; h <= 24; ++h) {
                    const double f = t.TabelleA05(zeile, h);
                    EXPECT_GE(f, 0.0);
                    EXPECT_LE(f, 1.0);
                    summe += f;
                }
                EXPECT_NEAR(summe, betriebsstunden[bereich], kTol);
            }
        }
    }
}

TEST_F(VdiDatenTest, B8FactorsStayWithinZeroAndOne)
{
    // Only May to September are checked, four room types with ten rows each.
    for (int m = 5; m <= 9; ++m) {
        for (int typ = 0; typ < 4; ++typ) {
            for (int z = 0; z < 10; ++z) {
                SCOPED_TRACE(testing::Message()
                             << "Monat " << m << " Raumtyp " << typ << " Zeile " << z);
                double spitze = 0.0;
                for (int h = 1; h <= 24; ++h) {
                    const KuehllastfaktorSaWerte f = t.TabelleB8(m, typ, z, h);
                    EXPECT_GE(f.ohne, 0.0);
                    EXPECT_LE(f.ohne, 1.0);
                    EXPECT_GE(f.mit, 0.0);
                    EXPECT_LE(f.mit, 1.0);
                    spitze = std::max({spitze, f.ohne, f.mit});
                }
                // A row of zeros in both columns fails, even though it stays within 0 and 1.
                EXPECT_GT(spitze, 0.0);
            }
        }
    }
}

} // namespace
} // namespace frigano
