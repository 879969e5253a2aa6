/*
 * Checks the room model with gtest: the defaults of a new room and its records, the bounds of the
 * result grid, the compass-point index, the area pass acalc, turning and mirroring, and the
 * partial and full copies. The small builders below make surfaces, windows and bare compass
 * records. The fixture sets the German number format and a project with one U-value title and one
 * window type, which acalc reads, and TearDown restores the format. Each table-driven case builds
 * its own room, so no state carries from one case to the next.
 */
#include "model/raum.h"

#include "model/etage.h"
#include "model/konstanten.h"
#include "model/projekt.h"

#include "base/numformat.h"
#include "base/rangeerror.h"

#include "support/raumbau.h"

#include <gtest/gtest.h>

#include <vector>

namespace frigano {
namespace {

// Areas in m² are sums of a few products of two-decimal lengths.
constexpr double kFlaecheTol = 1e-9;

using test::flaeche;

// A surface of U-value title "AW1", Anz times, deducted from the next one when Abzug.
tWand wand(int Typ, double Breite, double Hoehe, bool Abzug = false, int Anz = 1)
{
    // Compass point '-' and title 'AW1'. The title matches the fixture's single U-value entry, so
    // acalc can resolve every surface made here; the window-type test expects kWert 0.5 for it.
    tWand w = flaeche(Typ, QStringLiteral("-"), Breite, Hoehe, QStringLiteral("AW1"));
    // Abzug marks the surface as an opening whose area is owed to a following surface, and Anz
    // multiplies the area: F1 with Anz 3 counts 3 × 2 = 6 m².
    w.Abzug = Abzug;
    w.Anz = Anz;
    return w;
}

tWand fensterWand(const QString &fenstertyp, bool Abzug = false, int Anz = 1)
{
    // The size is zero on purpose. acalc takes a window's width and height from its type in the
    // project's catalogue, so F1 comes out as 1 m × 2 m = 2 m².
    tWand w = wand(WandAF, 0.0, 0.0, Abzug, Anz);
    w.fenstertyp = fenstertyp;
    return w;
}

tWand richtung(int Typ, const QString &HR)
{
    // No size and no U-value title: the turn and mirror tests read only the kind and the compass
    // point.
    return flaeche(Typ, HR, 0.0, 0.0, QString());
}

QStringList richtungen(const tRaum &r)
{
    // Compass points in wall order, so a whole room compares in one EXPECT_EQ and a failure prints
    // every entry.
    QStringList l;
    for (const tWand &w : r.Waende) {
        l << w.HR;
    }
    return l;
}

class RaumTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The window type stores its U-value as the text '1,3', and the window test expects kWert
        // 1.3 from it, which needs the decimal comma. TearDown resets the format so later suites
        // see the default again.
        setNumberFormat(NumberFormat::german());
        tKwert k;
        k.Titel = QStringLiteral("AW1");
        k.k = 0.5;
        // With a single title, every surface made by wand() resolves to k = 0.5, and no other
        // title can be matched by accident.
        projekt.KWerte = {k};
        tFenster f;
        f.titel = QStringLiteral("F1"); // 1 m × 2 m
        f.Breite = 1.0;
        f.Hoehe = 2.0;
        f.kwerts = QStringLiteral("1,3");
        // Gap length and gap permeability; the window-type test expects acalc to copy them into
        // the window's FugenL and FugenA.
        f.fugenLaenge = 6.0;
        f.fugendurch = 0.6;
        projekt.Fenster = {f};
    }
    void TearDown() override { resetNumberFormat(); }

    // A fresh project per test; acalc reads its U-value and window catalogues.
    tProjekt projekt;
};

TEST(Raum, NewRoomHasDocumentedDefaults)
{
    const tRaum r;
    EXPECT_EQ(r.Titel, QStringLiteral("-"));
    EXPECT_TRUE(r.memo.isEmpty());
    EXPECT_EQ(r.Etage, nullptr);
    EXPECT_EQ(r.Typ, 0);
    EXPECT_EQ(r.Bauart, 1);
    EXPECT_EQ(r.Moeblierung, 20);
    EXPECT_DOUBLE_EQ(r.Solltemp, 26.0);
    EXPECT_EQ(r.tNormI, 20);
    // The project file's defaults: a zero would count the room 0 times, take 0 °C air and
    // leave out the minimum air change of DIN 4701.
    EXPECT_EQ(r.Anzahl, 1);
    EXPECT_EQ(r.VzuT, 18);
    EXPECT_EQ(r.TAbluftstrom, 20);
    EXPECT_DOUBLE_EQ(r.BetaMin, 0.5);
    EXPECT_FALSE(r.TuerMitSchwelle);
    EXPECT_TRUE(r.Waende.isEmpty());
    EXPECT_TRUE(r.Personen.isEmpty());
    EXPECT_TRUE(r.Anlagen.isEmpty());
    // Results start at zero. Row ErgKorrektur at hour 1 and row ErgSollTemperatur at hour 24 reach
    // both ends of the hour range.
    EXPECT_DOUBLE_EQ(r.Ergebnisse(ErgKorrektur, 1), 0.0);
    EXPECT_DOUBLE_EQ(r.Ergebnisse(ErgSollTemperatur, 24), 0.0);
}

TEST(Raum, NewRecordsHaveDocumentedDefaults)
{
    const tWand w;
    EXPECT_EQ(w.Typ, WandAW);
    EXPECT_EQ(w.Anz, 1);
    EXPECT_EQ(w.Bauart, 1);
    EXPECT_EQ(w.tnr, QStringLiteral("30"));
    EXPECT_DOUBLE_EQ(w.tnrh, 20.0);
    EXPECT_EQ(w.HR, QStringLiteral("-"));
    EXPECT_EQ(w.fenstertyp, QStringLiteral("-"));
    EXPECT_FALSE(w.Abzug);
    EXPECT_TRUE(w.Anstrom);
    EXPECT_FALSE(w.erde);
    EXPECT_EQ(tPerson().Aktiv, 1);
    EXPECT_EQ(tBeleuchtung().kA, 50);
    EXPECT_DOUBLE_EQ(tBeleuchtung().L, 1.0);
    EXPECT_DOUBLE_EQ(tBeleuchtung().Mueh, 1.0);
    EXPECT_EQ(tStoff().kA, 50);
    EXPECT_DOUBLE_EQ(tStoff().c, 1.0);
    const tMaschine m;
    EXPECT_EQ(m.kA, 50);
    EXPECT_EQ(m.Anz, 1);
    EXPECT_EQ(m.l, 100);
    EXPECT_DOUBLE_EQ(m.mueh, 1.0);
    EXPECT_DOUBLE_EQ(m.eta, 1.0);
    EXPECT_EQ(tAnlage().Cool, 0);
    EXPECT_EQ(tEtage().Etage, QStringLiteral("-"));
}

TEST(Raum, ErgebnisseTakeRows0To22AndHours1To24)
{
    tRaum r;
    // Ergebnisse returns a reference, so the same call writes and reads a cell. The untouched
    // neighbour at hour 23 shows that one write reaches only one cell.
    r.Ergebnisse(ErgGesamt, 24) = 1234.5;
    r.Ergebnisse(ErgKorrektur, 1) = -2.5;
    EXPECT_DOUBLE_EQ(r.Ergebnisse(ErgGesamt, 24), 1234.5);
    EXPECT_DOUBLE_EQ(r.Ergebnisse(ErgKorrektur, 1), -2.5);
    EXPECT_DOUBLE_EQ(r.Ergebnisse(ErgGesamt, 23), 0.0);
    // Each pair steps just past one edge: −1 and 23 around rows 0..22, and 0 and 25 around hours
    // 1..24.
    const std::pair<int, int> bad[] = {{-1, 1}, {23, 1}, {0, 0}, {0, 25}};
    for (const auto &[zeile, stunde] : bad) {
        SCOPED_TRACE(testing::Message() << zeile << "/" << stunde);
        EXPECT_THROW(r.Ergebnisse(zeile, stunde), RangeError);
        // std::as_const reaches the const overload, which has to check the same bounds.
        EXPECT_THROW(std::as_const(r).Ergebnisse(zeile, stunde), RangeError);
    }
}

TEST(Raum, HimmelsrichtungIndexIsExactAndCaseSensitive)
{
    // Index 0 is '-', 1 to 8 run clockwise from N to NW, and 9 is 'H'. The match is exact, so
    // lower case, a leading blank, the empty text or a longer text all give −1.
    const std::pair<const char *, int> cases[] = {{"-", 0},
                                                  {"N", 1},
                                                  {"NO", 2},
                                                  {"SW", 6},
                                                  {"NW", 8},
                                                  {"H", 9},
                                                  {"no", -1},
                                                  {" N", -1},
                                                  {"", -1},
                                                  {"NNO", -1}};
    for (const auto &[text, index] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(HimmelsrichtungIndex(QString::fromLatin1(text)), index);
    }
}

TEST_F(RaumTest, AcalcDeductsPendingOpeningsFromNextSurface)
{
    // Wall 10 m × 3 m = 30 m², window type F1 2 m², door 1 m × 2 m.
    struct Case
    {
        const char *name;
        std::vector<tWand> waende;
        std::vector<double> flaechen;
        double summe;
    };
    // The 'two openings' case traced: the window adds 2 m² to the pending deduction and the door
    // with Abzug adds 1 × 2 = 2 m², so the wall keeps 30 − 4 = 26 m². The openings keep their own
    // areas, so the sum is 2 + 2 + 26 = 30. A window without Abzug clears the pending amount. Any
    // surface without Abzug takes the deduction once, so the second inner wall keeps its 12 m².
    const Case cases[] = {
            {"wall before its window keeps its area",
             {wand(WandAW, 10, 3), fensterWand(QStringLiteral("F1"), true)},
             {30, 2},
             32},
            {"opening before the wall is deducted",
             {fensterWand(QStringLiteral("F1"), true), wand(WandAW, 10, 3)},
             {2, 28},
             30},
            {"window without Abzug drops the pending deduction",
             {fensterWand(QStringLiteral("F1"), true),
              fensterWand(QStringLiteral("F1")),
              wand(WandAW, 10, 3)},
             {2, 2, 30},
             34},
            {"two openings go to the same wall",
             {fensterWand(QStringLiteral("F1"), true), wand(WandAT, 1, 2, true), wand(WandAW, 10, 3)},
             {2, 2, 26},
             30},
            {"count multiplies the opening",
             {fensterWand(QStringLiteral("F1"), true, 3), wand(WandAW, 10, 3)},
             {6, 24},
             30},
            {"any other kind takes the deduction",
             {wand(WandIT, 1, 2, true), wand(WandIW, 4, 3), wand(WandIW, 4, 3)},
             {2, 10, 12},
             24},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        tRaum r;
        r.Waende = QList<tWand>(c.waende.begin(), c.waende.end());
        // acalc both returns the sum and stores it in Umschliessungsflaeche, so both are checked.
        EXPECT_NEAR(r.acalc(projekt), c.summe, kFlaecheTol);
        EXPECT_NEAR(r.Umschliessungsflaeche, c.summe, kFlaecheTol);
        // ASSERT stops the case if the counts differ, before the loop indexes c.flaechen by the
        // room's surface indices.
        ASSERT_EQ(r.Waende.size(), qsizetype(c.flaechen.size()));
        for (qsizetype i = 0; i < r.Waende.size(); ++i) {
            EXPECT_NEAR(r.Waende[i].Flaeche, c.flaechen[size_t(i)], kFlaecheTol) << i;
        }
    }
}

TEST_F(RaumTest, AcalcLeavesGirderAloneAndKeepsDeductionPending)
{
    tRaum r;
    // A girder (WandIR) with values acalc could overwrite: Ks, kWert, and an area of 9 that is not
    // 2 × 3.
    tWand traeger = wand(WandIR, 2, 3);
    traeger.Ks = QStringLiteral("xyz");
    traeger.kWert = 7.0;
    traeger.Flaeche = 9.0;
    r.Waende = {fensterWand(QStringLiteral("F1"), true), traeger, wand(WandAW, 10, 3)};

    // The sum 30 is the window's 2 m² plus the wall's 28 m². The girder's 9 m² is not counted, and
    // the window's pending 2 m² passes over it to the wall.
    EXPECT_NEAR(r.acalc(projekt), 30.0, kFlaecheTol);
    EXPECT_EQ(r.Waende[1].Ks, QStringLiteral("xyz"));
    EXPECT_DOUBLE_EQ(r.Waende[1].kWert, 7.0);
    EXPECT_DOUBLE_EQ(r.Waende[1].Flaeche, 9.0);
    EXPECT_NEAR(r.Waende[2].Flaeche, 28.0, kFlaecheTol);
}

TEST_F(RaumTest, AcalcTakesWindowDataFromWindowType)
{
    tRaum r;
    tWand fenster = fensterWand(QStringLiteral("F1"));
    fenster.Ks = QStringLiteral("9");
    fenster.Breite = 5;
    fenster.FugenL = 1;
    // Values a catalogue lookup must replace; if acalc kept them, Breite 5 or an area of 25 m²
    // would show.
    tWand fehlt = fensterWand(QStringLiteral("weg"));
    fehlt.Breite = 5;
    fehlt.Hoehe = 5;
    fehlt.FugenA = 1;
    r.Waende = {fenster, fehlt, wand(WandAW, 10, 3)};

    r.acalc(projekt);

    const tWand &f = r.Waende[0];
    EXPECT_EQ(f.Ks, QStringLiteral("1,3"));
    EXPECT_DOUBLE_EQ(f.kWert, 1.3);
    EXPECT_DOUBLE_EQ(f.Breite, 1.0);
    EXPECT_DOUBLE_EQ(f.Hoehe, 2.0);
    EXPECT_DOUBLE_EQ(f.FugenL, 6.0);
    EXPECT_DOUBLE_EQ(f.FugenA, 0.6);
    // A type missing from the catalogue does not inherit the previous window's data.
    const tWand &g = r.Waende[1];
    EXPECT_TRUE(g.Ks.isEmpty());
    EXPECT_DOUBLE_EQ(g.kWert, -1.0);
    EXPECT_DOUBLE_EQ(g.Flaeche, 0.0);
    EXPECT_DOUBLE_EQ(g.FugenL, 0.0);
    EXPECT_DOUBLE_EQ(g.FugenA, 0.0);
    // The wall after the two windows still finds its title 'AW1' in the U-value catalogue.
    EXPECT_DOUBLE_EQ(r.Waende[2].kWert, 0.5);
}

TEST_F(RaumTest, AcalcCountsInnerDoorsAfresh)
{
    tRaum r;
    // Inner doors count by Anz, so 2 + 3 = 5; the inner wall between them adds nothing.
    r.Waende = {wand(WandIT, 1, 2, false, 2), wand(WandIW, 4, 3), wand(WandIT, 1, 2, false, 3)};
    // A stale count that acalc must overwrite. The second run shows the count is reset, not added
    // to, which would give 10.
    r.InnentuerenGezaehlt = 99;
    r.acalc(projekt);
    EXPECT_EQ(r.InnentuerenGezaehlt, 5);
    r.acalc(projekt);
    EXPECT_EQ(r.InnentuerenGezaehlt, 5);
}

TEST_F(RaumTest, AcalcCorrectsNormOutdoorTemperatureByHeaviness)
{
    // BauartH 0, 1 and 2 give −10, −8 and −6; values outside 0..2 give the same result as 0.
    const std::pair<int, int> cases[] = {{0, -10}, {1, -8}, {2, -6}, {3, -10}, {-1, -10}};
    for (const auto &[bauartH, erwartet] : cases) {
        SCOPED_TRACE(bauartH);
        tRaum r;
        r.BauartH = bauartH;
        r.acalc(projekt);
        EXPECT_EQ(r.tNormAKorrigiert, erwartet);
    }
}

TEST_F(RaumTest, UnknownSurfaceKindRaisesRangeError)
{
    for (int typ : {-1, 9}) {
        SCOPED_TRACE(typ);
        tRaum r;
        // The valid wall comes first, so every surface must be checked before the first one is
        // changed.
        r.Waende = {richtung(WandAW, QStringLiteral("N")), richtung(typ, QStringLiteral("N"))};
        EXPECT_THROW(r.acalc(projekt), RangeError);
        // Drehen and Spiegeln reject an unknown kind the same way, even for a turn of one step.
        EXPECT_THROW(r.Drehen(1), RangeError);
        EXPECT_THROW(r.Spiegeln(0), RangeError);
        EXPECT_EQ(r.Waende[0].HR, QStringLiteral("N")); // nothing half done
    }
}

TEST(Raum, DrehenTurnsCompassPointsOfWallsWindowsAndDoors)
{
    struct Case
    {
        int typ;
        const char *vorher;
        int n;
        const char *nachher;
    };
    // A turn goes clockwise by n steps. W + 3 runs W → NW → N → NO, and SO + 7 wraps from index 4
    // to (4 − 1 + 7) mod 8 + 1 = 3, which is O. '-', 'H' and unknown texts stay as they are, and
    // the kinds DE, DA, FB and IR keep their point.
    const Case cases[] = {
            {WandAW, "N", 1, "NO"},
            {WandAF, "NW", 1, "N"},
            {WandAT, "W", 3, "NO"},
            {WandIW, "S", 0, "S"},
            {WandIT, "SO", 7, "O"},
            {WandAF, "H", 3, "H"},
            {WandAW, "-", 3, "-"},
            {WandAW, "n", 3, "n"},
            {WandDE, "N", 1, "N"},
            {WandDA, "N", 1, "N"},
            {WandFB, "N", 1, "N"},
            {WandIR, "N", 1, "N"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.typ << " " << c.vorher << " +" << c.n);
        tRaum r;
        r.Waende = {richtung(c.typ, QString::fromLatin1(c.vorher))};
        r.Drehen(c.n);
        EXPECT_EQ(r.Waende[0].HR, QString::fromLatin1(c.nachher));
    }
}

TEST(Raum, EightSingleTurnsRestoreTheRoom)
{
    tRaum r;
    // Every kind from 0 to WandTypAnzahl − 1 is paired with every entry of Himmelsrichtungen,
    // including the kinds and points that never turn.
    for (int typ = 0; typ < WandTypAnzahl; ++typ) {
        for (const QString &hr : Himmelsrichtungen) {
            r.Waende << richtung(typ, hr);
        }
    }
    const QStringList start = richtungen(r);
    r.Drehen(1);
    // The first turn must change something; otherwise the round-trip check below would pass for a
    // Drehen that does nothing.
    EXPECT_NE(richtungen(r), start);
    for (int i = 1; i < 8; ++i) {
        r.Drehen(1);
    }
    EXPECT_EQ(richtungen(r), start);
}

TEST(Raum, DrehenOutsideZeroToSevenRaisesRangeError)
{
    tRaum r;
    r.Waende = {richtung(WandAW, QStringLiteral("N"))};
    // 8 and −1 sit just outside 0..7. After both throws the wall still faces N.
    EXPECT_THROW(r.Drehen(8), RangeError);
    EXPECT_THROW(r.Drehen(-1), RangeError);
    EXPECT_EQ(r.Waende[0].HR, QStringLiteral("N"));
}

TEST(Raum, SpiegelnMapsEachAxis)
{
    // Images of "-", "N", "NO", "O", "SO", "S", "SW", "W", "NW", "H" per axis.
    const QStringList erwartet[] = {
            QStringList{"-", "N", "NW", "W", "SW", "S", "SO", "O", "NO", "H"}, // N-S
            QStringList{"-", "O", "NO", "N", "NW", "W", "SW", "S", "SO", "H"}, // NO-SW
            QStringList{"-", "S", "SO", "O", "NO", "N", "NW", "W", "SW", "H"}, // O-W
            QStringList{"-", "W", "SW", "S", "SO", "O", "NO", "N", "NW", "H"}, // SO-NW
    };
    for (int achse = 0; achse < 4; ++achse) {
        SCOPED_TRACE(achse);
        tRaum r;
        for (const QString &hr : Himmelsrichtungen) {
            r.Waende << richtung(achse % 2 == 0 ? WandAW : WandAF, hr);
        }
        // A WandDA surface facing N and an inner door with an unknown text are appended; both must
        // come out as they went in.
        r.Waende << richtung(WandDA, QStringLiteral("N")) << richtung(WandIT, QStringLiteral("x"));
        r.Spiegeln(achse);
        const QStringList mitUnveraendert = erwartet[achse] + QStringList{"N", "x"};
        EXPECT_EQ(richtungen(r), mitUnveraendert);
    }
    tRaum r;
    EXPECT_THROW(r.Spiegeln(4), RangeError);
    EXPECT_THROW(r.Spiegeln(-1), RangeError);
}

// Builds a room with every head field away from its default and one record in each list, so copied
// fields can be told from fields left at their defaults.
tRaum volleQuelle(tEtage *etage)
{
    tRaum q;
    q.Etage = etage;
    q.Titel = QStringLiteral("Büro");
    q.memo = QStringLiteral("Notiz");
    q.Anzahl = 3;
    q.Typ = 2;
    q.Bauart = 7;
    q.Raumtypindex = 2;
    q.Raumklasse = 5;
    q.Zone5Offset = 4;
    q.Regelung = RegelungGleitend;
    q.Tage = 14;
    q.Moeblierung = 30;
    q.RaumH = 2.75;
    q.RaumB = 4.5;
    q.RaumL = 6.25;
    q.RaumD = 0.3;
    q.Umschliessungsflaeche = 99.5;
    q.Solltemp = 24.5;
    q.VZuermitteln = true;
    q.VzuT = 16;
    q.SiBereich = 2;
    q.QNachbarraum = 123.0;
    q.JahresMaxKuehllast = 4000;
    q.JahresMaxMonat = 8;
    q.JahresMaxStunde = 15;
    q.MaxKuehllastStunde = 16;
    q.MaxKuehllast = 3900;
    q.MaxWaermelast = 800;
    q.MaxWaermelastStunde = 6;
    q.VAbluftstrom = 120;
    q.TAbluftstrom = 22;
    q.Innentueren = 2;
    q.InnentuerenGezaehlt = 3;
    q.tNormAKorrigiert = -12;
    q.Lueftungswaermebedarf = 450;
    q.tNormI = 22;
    q.BauartH = 2;
    q.HoeheErde = 3.5;
    q.VRaum = 77.3;
    q.ARaum = 28.1;
    q.BetaMin = 0.8;
    q.unbeheizt = true;
    q.TuerMitSchwelle = true;
    q.Ergebnisse(ErgGesamt, 15) = 3900.0;
    q.Waende = {richtung(WandAW, QStringLiteral("S"))};
    q.Personen = {tPerson{8, 17, 2, 3}};
    q.Beleuchtung = {tBeleuchtung{8, 18, 300, 40, 0.8, 0.9}};
    q.Stoffe = {tStoff{1, 2, 1, 20, 26, 30, 100.0, 1.2}};
    q.Maschinen = {tMaschine{8, 12, 500, 60, 1, 2, 75, 0.7, 0.8, QStringLiteral("PC")}};
    q.Anlagen = {tAnlage{6, 20, 5000, 3000}};
    return q;
}

TEST(Raum, KopiereTeileNachCopiesHeadButNotMemoDerivedValuesOrResults)
{
    tEtage etage;
    const tRaum q = volleQuelle(&etage);
    tRaum z;
    // Head only: all six list switches are false.
    q.KopiereTeileNach(z, true, false, false, false, false, false, false);

    // The floor is shared by pointer: the copy points at the same tEtage.
    EXPECT_EQ(z.Etage, &etage);
    EXPECT_EQ(z.Titel, q.Titel);
    EXPECT_EQ(z.Anzahl, 3);
    EXPECT_EQ(z.Typ, 2);
    EXPECT_EQ(z.Bauart, 7);
    EXPECT_EQ(z.Regelung, RegelungGleitend);
    EXPECT_EQ(z.Tage, 14);
    EXPECT_EQ(z.Moeblierung, 30);
    EXPECT_DOUBLE_EQ(z.RaumH, 2.75);
    EXPECT_DOUBLE_EQ(z.RaumB, 4.5);
    EXPECT_DOUBLE_EQ(z.RaumL, 6.25);
    EXPECT_DOUBLE_EQ(z.RaumD, 0.3);
    EXPECT_DOUBLE_EQ(z.Umschliessungsflaeche, 99.5);
    EXPECT_DOUBLE_EQ(z.Solltemp, 24.5);
    EXPECT_TRUE(z.VZuermitteln);
    EXPECT_EQ(z.VzuT, 16);
    EXPECT_EQ(z.SiBereich, 2);
    EXPECT_EQ(z.JahresMaxKuehllast, 4000);
    EXPECT_EQ(z.JahresMaxMonat, 8);
    EXPECT_EQ(z.JahresMaxStunde, 15);
    EXPECT_EQ(z.VAbluftstrom, 120);
    EXPECT_EQ(z.TAbluftstrom, 22);
    EXPECT_EQ(z.Innentueren, 2);
    EXPECT_EQ(z.InnentuerenGezaehlt, 3);
    EXPECT_EQ(z.tNormI, 22);
    EXPECT_EQ(z.BauartH, 2);
    EXPECT_DOUBLE_EQ(z.HoeheErde, 3.5);
    EXPECT_DOUBLE_EQ(z.VRaum, 77.3);
    EXPECT_DOUBLE_EQ(z.ARaum, 28.1);
    EXPECT_DOUBLE_EQ(z.BetaMin, 0.8);
    EXPECT_TRUE(z.unbeheizt);
    EXPECT_TRUE(z.TuerMitSchwelle);

    // A fresh room serves as the reference, so these checks follow the class's defaults rather
    // than literals.
    const tRaum neu;
    EXPECT_EQ(z.memo, neu.memo);
    EXPECT_EQ(z.Raumtypindex, neu.Raumtypindex);
    EXPECT_EQ(z.Raumklasse, neu.Raumklasse);
    EXPECT_EQ(z.Zone5Offset, neu.Zone5Offset);
    EXPECT_EQ(z.tNormAKorrigiert, neu.tNormAKorrigiert);
    EXPECT_EQ(z.Lueftungswaermebedarf, neu.Lueftungswaermebedarf);
    EXPECT_DOUBLE_EQ(z.QNachbarraum, neu.QNachbarraum);
    // The results and the maxima start over in the copy.
    EXPECT_DOUBLE_EQ(z.Ergebnisse(ErgGesamt, 15), 0.0);
    EXPECT_EQ(z.MaxKuehllast, 0);
    EXPECT_EQ(z.MaxKuehllastStunde, 0);
    EXPECT_EQ(z.MaxWaermelast, 0);
    EXPECT_EQ(z.MaxWaermelastStunde, 0);
    EXPECT_TRUE(z.Waende.isEmpty());
    EXPECT_TRUE(z.Personen.isEmpty());
    EXPECT_TRUE(z.Beleuchtung.isEmpty());
    EXPECT_TRUE(z.Stoffe.isEmpty());
    EXPECT_TRUE(z.Maschinen.isEmpty());
    EXPECT_TRUE(z.Anlagen.isEmpty());
}

TEST(Raum, KopiereTeileNachReplacesOnlyTheChosenLists)
{
    const tRaum q = volleQuelle(nullptr);
    // Each switch alone: exactly its own list takes the source's length.
    for (int teil = 0; teil < 6; ++teil) {
        SCOPED_TRACE(teil);
        tRaum z;
        z.Titel = QStringLiteral("Ziel");
        // Two records per list in the target and one in the source: a replaced list ends with
        // length 1, an appended list would have 3, and an untouched list keeps 2.
        z.Waende = {tWand{}, tWand{}};
        z.Personen = {tPerson{}, tPerson{}};
        z.Beleuchtung = {tBeleuchtung{}, tBeleuchtung{}};
        z.Stoffe = {tStoff{}, tStoff{}};
        z.Maschinen = {tMaschine{}, tMaschine{}};
        z.Anlagen = {tAnlage{}, tAnlage{}};
        // The six list switches come in the order Waende, Personen, Beleuchtung, Stoffe,
        // Maschinen, Anlagen, which matches laengen below. With the head switch false, the target
        // keeps its title.
        q.KopiereTeileNach(z, false, teil == 0, teil == 1, teil == 2, teil == 3, teil == 4, teil == 5);
        EXPECT_EQ(z.Titel, QStringLiteral("Ziel"));
        const qsizetype laengen[] = {z.Waende.size(),
                                     z.Personen.size(),
                                     z.Beleuchtung.size(),
                                     z.Stoffe.size(),
                                     z.Maschinen.size(),
                                     z.Anlagen.size()};
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(laengen[i], i == teil ? 1 : 2) << i;
        }
    }
}

TEST(Raum, KopiereNachCopiesEveryListRecordByRecord)
{
    tRaum q = volleQuelle(nullptr);
    tRaum z;
    // KopiereNach copies the head and every list; like the head copy, it leaves memo out.
    q.KopiereNach(z);
    q.Maschinen[0].Text = QStringLiteral("geändert"); // the copy is independent

    EXPECT_EQ(z.Titel, QStringLiteral("Büro"));
    EXPECT_EQ(z.Waende[0].HR, QStringLiteral("S"));
    EXPECT_EQ(z.Personen[0].Aktiv, 3);
    EXPECT_DOUBLE_EQ(z.Beleuchtung[0].Mueh, 0.9);
    EXPECT_DOUBLE_EQ(z.Stoffe[0].c, 1.2);
    EXPECT_EQ(z.Maschinen[0].Text, QStringLiteral("PC"));
    EXPECT_DOUBLE_EQ(z.Maschinen[0].eta, 0.8);
    EXPECT_EQ(z.Anlagen[0].Heat, 3000);
    EXPECT_TRUE(z.memo.isEmpty());
}

} // namespace
} // namespace frigano
