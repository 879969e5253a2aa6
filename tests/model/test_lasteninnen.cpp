/*
 * Tests the internal cooling-load functions: the activity and short-method hour rules, the person,
 * lighting, machine, material and neighbour-room loads, and the report rows they write. Each load
 * runs in both the short method (k.edv false) and the computer method (k.edv true). The fixture
 * fills table A5 and the outdoor temperatures with simple values, so every expected load can be
 * traced by hand. A KuehlKontext carries the set temperature, the method switch, the presence
 * hours, the Lk accumulator and the print switch into each call. The report tests compare the
 * DruckDokument rows, which appear in the order the load functions were called.
 */
#include "model/lasteninnen.h"

#include "model/druckdokument.h"
#include "model/konstanten.h"
#include "model/kuehlkontext.h"
#include "model/projekt.h"
#include "model/raum.h"
#include "model/vditabellen.h"

#include "support/fakes.h"
#include "support/raumbau.h"
#include "support/zeilen.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace frigano {
namespace {

// Load factors pass through single-precision curves; loads here are at most a few kW.
constexpr double kTol = 1e-3;

using test::erwarteZeilen;
using test::flaecheBerechnet;

// Room type XL, short-method span 0 (8..16 h), month 7 in zone 1. Table A5 of that type and
// span: at hour 10 the factors 0.2 (0 % convective), 0.5 (30 %) and 0.6 (50 % resp. 40 %),
// so kA 70 gives 0.76 on the 50 % curve (persons, lighting) and 0.8 on the 40 % curve
// (machines, material); every other hour 0.9. Outdoor air at hour 10: 32 °C.
class LastenInnenTest : public test::FoundationTest
{
protected:
    // Every hour of the three A5 curves gets 0.9 and every outdoor temperature 20 °C, and then
    // hour 10 is overwritten. Tests at hour 10 therefore see distinct factors, while all other
    // hours see the plain 0.9.
    void SetUp() override
    {
        test::FoundationTest::SetUp();
        projekt.Klimazone = 1;
        projekt.Monat = 7;
        for (int h = 1; h <= 24; ++h) {
            for (int r = 0; r < 3; ++r) {
                t.TabelleA05(r, h) = 0.9;
            }
            t.TabelleB1(1, 7, h) = 20.0;
        }
        t.TabelleA05(0, 10) = 0.2;
        t.TabelleA05(1, 10) = 0.5;
        t.TabelleA05(2, 10) = 0.6;
        // The outdoor-air loads use this 32 °C: 120 W/K × (32 − 26) gives 720 W in the short
        // method, and × (32 − 22) gives 1200 W in the computer method.
        t.TabelleB1(1, 7, 10) = 32.0;
        raum.Raumtypindex = 0;
        raum.SiBereich = 0;
        k.Solltemp = 26.0;
        // Span 0 is hours 8..16, as the span test checks. Hour 17 lies outside it, which the
        // lighting test uses to reach the plain table value.
        k.KurzZeitSpanne = KurzZeitSpanne(0);
    }

    // The example room of the report tests: three persons, one lamp, a machine and an
    // appliance, one entry of each material kind and the inner surfaces.
    void beispielraum()
    {
        // Three persons of activity 1 from 8 to 17. At 26 °C the report gives 70 W dry, 45 W
        // latent and 65 g/h vapour per person.
        raum.Personen.append({8, 17, 3, 1});
        // 1000 W × µ 0.8 × L 0.9 = 720 W, at kA 70.
        raum.Beleuchtung.append({8, 17, 1000, 70, 0.9, 0.8});
        // Per unit 2000 / 0.8 × 0.5 × 50 % = 625 W, and two units give 1250 W.
        tMaschine presse;
        presse.Von = 8;
        presse.Bis = 17;
        presse.P = 2000;
        presse.kA = 70;
        presse.Typ = MaschineMotor;
        presse.Anz = 2;
        presse.l = 50;
        presse.mueh = 0.5;
        presse.eta = 0.8;
        presse.Text = QStringLiteral("Presse");
        // An appliance with mueh and eta left unset; its load is just 1000 W × 50 % = 500 W.
        tMaschine pc;
        pc.Von = 8;
        pc.Bis = 17;
        pc.P = 1000;
        pc.kA = 100;
        pc.Typ = MaschineGeraet;
        pc.Anz = 1;
        pc.l = 50;
        pc.Text = QStringLiteral("PC");
        raum.Maschinen = {presse, pc};
        // The material gives 0.1 × 4.2 = 420 W/K × 10 K = 4200 W. Each air entry gives 360 m³/h =
        // 120 W/K, taken against the neighbour's 30 °C or the outdoor temperature of the hour.
        raum.Stoffe = {
                {8, 17, StoffDurchsatz, 30, 20, 40, 0.1, 4.2},
                {8, 17, StoffNachbarluft, 30, 0, 50, 360.0, 1.0},
                {8, 17, StoffAussenluft, 0, 0, 50, 360.0, 1.0},
        };
        // The FBS floor is left out of the neighbour sum, so the report rows skip entry 4, just as
        // they skip the outer wall at entry 1.
        tWand fbs = flaecheBerechnet(WandFB, QStringLiteral("-"), 30.0, 1.0, QStringLiteral("10"));
        fbs.FBS = true;
        // The ceiling has k −1; it is printed as "k-Wert unbekannt" and contributes 0. "g-4" gives
        // 22 °C from the set temperature of 26.
        raum.Waende = {
                flaecheBerechnet(WandAW, QStringLiteral("S"), 12.0, 0.4, QStringLiteral("30")),
                flaecheBerechnet(WandIW, QStringLiteral("N"), 10.0, 0.5, QStringLiteral("30")),
                flaecheBerechnet(WandIT, QStringLiteral("-"), 2.0, 2.0, QStringLiteral("g+3")),
                fbs,
                flaecheBerechnet(WandDE, QStringLiteral("-"), 20.0, -1.0, QStringLiteral("g-4")),
        };
    }

    tProjekt projekt;
    VdiTabellen t;
    DruckDokument druck;
    tRaum raum;
    // k keeps projekt, t and druck. It is declared after them so that they are already constructed
    // when k is initialised.
    KuehlKontext k{projekt, t, druck};
};

TEST_F(LastenInnenTest, ActivityRuleHandlesSpansOverMidnightAndTheTwoHourSets)
{
    // Hours 9 and 23 are the presence hours that entries starting at −1 follow.
    k.PersonenAnwesend.setze(9);
    k.PersonenAnwesend.setze(23);
    struct Case
    {
        int von;
        int bis;
        int stunde;
        bool aktiv;
        bool personAktiv;
    };
    // 22..6 wraps over midnight, and 0..0 matches no hour. Start −1 follows the presence set for
    // ordinary entries, but for persons it is an ordinary start, so −1..5 at hour 23 is active
    // only for the former. Start −2 ignores Bis and uses the context span.
    const Case cases[] = {
            {8, 12, 8, true, true},
            {8, 12, 12, true, true},
            {8, 12, 13, false, false},
            {22, 6, 23, true, true},
            {22, 6, 3, true, true},
            {22, 6, 12, false, false},
            {0, 0, 1, false, false},
            // -1: the hours with persons; for persons an ordinary start (-1..Bis).
            {-1, 24, 9, true, true},
            {-1, 24, 10, false, true},
            {-1, 5, 23, true, false},
            // -2: the short method's span 8..16.
            {-2, 0, 8, true, true},
            {-2, 24, 17, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.von << ".." << c.bis << " um " << c.stunde);
        EXPECT_EQ(EintragAktiv(c.von, c.bis, c.stunde, k), c.aktiv);
        EXPECT_EQ(PersonenEintragAktiv(c.von, c.bis, c.stunde, k), c.personAktiv);
    }
}

// Hours 0..25 are checked, so hours outside the day must be absent too. Sets 2 and 3 leave out
// hour 13, and sets 4 and −1 are empty.
TEST(KurzZeitSpanne, CoversTheFourOperatingSpansAndNothingElse)
{
    struct Case
    {
        int siBereich;
        std::vector<int> stunden;
    };
    const Case cases[] = {
            {0, {8, 9, 10, 11, 12, 13, 14, 15, 16}},
            {1, {8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
            {2, {7, 8, 9, 10, 11, 12, 14, 15, 16, 17}},
            {3, {6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17, 18}},
            {4, {}},
            {-1, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.siBereich);
        const Stundenmenge s = KurzZeitSpanne(c.siBereich);
        for (int h = 0; h <= 25; ++h) {
            const bool soll = std::find(c.stunden.begin(), c.stunden.end(), h) != c.stunden.end();
            EXPECT_EQ(s.enthaelt(h), soll) << "Stunde " << h;
        }
    }
}

TEST_F(LastenInnenTest, PersonenlastFollowsActivityAndSetTemperatureOfTheContext)
{
    struct Case
    {
        int aktiv;
        double theta;
        double trocken; // per person, W
        double feucht; // per person, W
        double dampf; // per person, g/h
    };
    const Case cases[] = {
            {1, 22.0, 90, 30, 40},
            {1, 28.0, 60, 55, 75}, // last segment extended
            {3, 23.5, 97.5, 92.5, 137.5},
            {4, 17.0, 155, 115, 165}, // value at 18 °C below
            {4, 26.0, 95, 175, 250},
            {2, 24.0, 0, 0, 0}, // a level the dialog does not offer
    };
    // raum.Solltemp is set apart from k.Solltemp, to show that only the context's temperature
    // drives the per-person values.
    raum.Solltemp = 20.0;
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "Aktivität " << c.aktiv << " bei " << c.theta);
        raum.Personen = {{8, 17, 2, c.aktiv}};
        k.Solltemp = c.theta;
        // The computer method returns half the dry heat (kA 50 %). Latent heat and vapour go into
        // raum.Ergebnisse in full, for the whole count of persons.
        k.edv = true;
        EXPECT_NEAR(Personenlast(k, raum, 10), 2 * c.trocken * 0.5, kTol);
        EXPECT_NEAR(raum.Ergebnisse(ErgPersonenLatent, 10), 2 * c.feucht, kTol);
        EXPECT_NEAR(raum.Ergebnisse(ErgPersonenDampf, 10), 2 * c.dampf, kTol);
        k.edv = false;
        // The short method uses 0.6, the hour-10 factor of the 50 % curve, and at hour 11 the
        // plain 0.9.
        EXPECT_NEAR(Personenlast(k, raum, 10), 2 * c.trocken * 0.6, kTol);
        EXPECT_NEAR(Personenlast(k, raum, 11), 2 * c.trocken * 0.9, kTol);
    }
    // The room's own set temperature is read nowhere and left alone.
    EXPECT_DOUBLE_EQ(raum.Solltemp, 20.0);
    // Drucken is never set in this test, so no rows may appear.
    EXPECT_TRUE(druck.Zeilen().isEmpty());
}

TEST_F(LastenInnenTest, PersonenlastDefinesPresenceForEntriesStartingAtMinusOne)
{
    raum.Personen = {{9, 11, 1, 1}, {22, 6, 2, 1}};
    // A lighting entry starting at −1 follows the presence hours that Personenlast records. Its kA
    // 100 makes it all convective, so no radiation is split off.
    raum.Beleuchtung = {{-1, 0, 100, 100, 1.0, 1.0}};
    raum.Ergebnisse(ErgPersonenLatent, 12) = 99.0;
    raum.Ergebnisse(ErgPersonenDampf, 12) = 99.0;
    k.edv = true;
    // A stale hour 12 must be cleared, because Personenlast decides presence for the hour it is
    // called with.
    k.PersonenAnwesend.setze(12); // left over from an earlier pass
    for (int h = 1; h <= 24; ++h) {
        SCOPED_TRACE(h);
        Personenlast(k, raum, h);
        double strahlung = -1.0;
        const double licht = Beleuchtungslast(k, raum, h, strahlung);
        // Presence is the union of both entries, the second one wrapping over midnight.
        const bool anwesend = (h >= 9 && h <= 11) || h >= 22 || h <= 6;
        EXPECT_EQ(k.PersonenAnwesend.enthaelt(h), anwesend);
        EXPECT_NEAR(licht, anwesend ? 100.0 : 0.0, kTol);
        EXPECT_NEAR(strahlung, 0.0, kTol);
    }
    // No entry active: latent heat and vapour of the hour become 0.
    EXPECT_NEAR(raum.Ergebnisse(ErgPersonenLatent, 12), 0.0, kTol);
    EXPECT_NEAR(raum.Ergebnisse(ErgPersonenDampf, 12), 0.0, kTol);
}

TEST_F(LastenInnenTest, BeleuchtungslastSplitsOrAppliesTheFiftyPercentLoadFactor)
{
    // Q = P × µb × L = 1000 × 0.8 × 0.9 = 720 W.
    raum.Beleuchtung = {{8, 17, 1000, 70, 0.9, 0.8}, {18, 20, 5000, 0, 1.0, 1.0}};
    // The start value −1 makes it visible when a call overwrites the radiant share, even with 0.
    double strahlung = -1.0;
    k.edv = true;
    // The computer method splits 720 W by kA 70: 504 W convective is returned and 216 W radiant
    // goes into strahlung.
    EXPECT_NEAR(Beleuchtungslast(k, raum, 10, strahlung), 504.0, kTol);
    EXPECT_NEAR(strahlung, 216.0, kTol);
    k.edv = false;
    // The short method returns the whole load times Si and sets strahlung to 0.
    EXPECT_NEAR(Beleuchtungslast(k, raum, 10, strahlung), 720.0 * 0.76, kTol);
    EXPECT_NEAR(strahlung, 0.0, kTol);
    // Hour 17 is outside span 8..16, so the table gives 0.9, and kA 70 on the 50 % curve lifts it
    // to 0.9 + 0.1 × 20/50 = 0.94. The same form gives 0.6 + 0.4 × 20/50 = 0.76 at hour 10. The
    // 18..20 entry is inactive at both hours.
    EXPECT_NEAR(Beleuchtungslast(k, raum, 17, strahlung), 720.0 * (0.9 + 0.1 * 20 / 50), kTol);
}

TEST_F(LastenInnenTest, MaschinenlastTreatsMachinesAndAppliancesWithTheFortyPercentPoint)
{
    tMaschine presse;
    presse.Von = 8;
    presse.Bis = 17;
    presse.P = 2000;
    presse.kA = 70;
    presse.Typ = MaschineMotor;
    presse.Anz = 2;
    presse.l = 50;
    presse.mueh = 0.5;
    presse.eta = 0.8;
    // The copy keeps presse's mueh and eta, so the appliance cases show that they are ignored.
    tMaschine geraet = presse;
    geraet.P = 1000;
    geraet.kA = 100;
    geraet.Typ = MaschineGeraet;
    geraet.Anz = 1;

    // Machine: Q = 2000 / 0.8 × 0.5 × 50 % = 625 W per unit, two units.
    double strahlung = -1.0;
    raum.Maschinen = {presse};
    k.edv = true;
    // 1250 W is split by kA 70: 875 W convective and 375 W radiant.
    EXPECT_NEAR(Maschinenlast(k, raum, 10, strahlung), 0.7 * 625 * 2, kTol);
    EXPECT_NEAR(strahlung, 0.3 * 625 * 2, kTol);
    k.edv = false;
    // 0.8 is the hour-10 factor at kA 70 on the 40 % curve.
    EXPECT_NEAR(Maschinenlast(k, raum, 10, strahlung), 625 * 0.8 * 2, kTol);

    // Appliance: the power itself, µ and η ignored: 1000 W × 50 %.
    raum.Maschinen = {geraet};
    k.edv = true;
    // kA 100 makes the appliance all convective, and the short-method Si is 1.00, so both methods
    // give 500 W.
    EXPECT_NEAR(Maschinenlast(k, raum, 10, strahlung), 500.0, kTol);
    EXPECT_NEAR(strahlung, 0.0, kTol);
    k.edv = false;
    EXPECT_NEAR(Maschinenlast(k, raum, 10, strahlung), 500.0, kTol);
}

TEST_F(LastenInnenTest, StofflastComputesTheThreeKindsInBothMethods)
{
    struct Case
    {
        const char *name;
        tStoff stoff;
        bool edv;
        StofflastWerte soll;
        // Lk is compared only in the computer-method cases.
        double lk; // W/K
    };
    const Case cases[] = {
            // 0.1 kg/s × 4.2 kJ/kgK = 420 W/K; × (30 − 20) K = 4200 W.
            {"Stoff EDV", {8, 17, StoffDurchsatz, 30, 20, 40, 0.1, 4.2}, true, {0, 1680, 2520}, 420},
            {"Stoff Kurz", {8, 17, StoffDurchsatz, 30, 20, 40, 0.1, 4.2}, false, {0, 2520, 0}, 420},
            // 360 m³/h: 120 W/K.
            {"Nachbarraum EDV", {8, 17, StoffNachbarluft, 30, 0, 50, 360, 1}, true, {960, 0, 0}, 120},
            {"Nachbarraum Kurz", {8, 17, StoffNachbarluft, 30, 0, 50, 360, 1}, false, {0, 480, 0}, 0},
            {"Außenluft EDV", {8, 17, StoffAussenluft, 0, 0, 50, 360, 1}, true, {1200, 0, 0}, 120},
            {"Außenluft Kurz", {8, 17, StoffAussenluft, 0, 0, 50, 360, 1}, false, {0, 720, 0}, 0},
            {"Art 3", {8, 17, StoffFestlast, 0, 0, 50, 360, 1}, true, {0, 0, 0}, 0},
            {"inaktiv", {18, 20, StoffDurchsatz, 30, 20, 40, 0.1, 4.2}, true, {0, 0, 0}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        raum.Stoffe = {c.stoff};
        k.edv = c.edv;
        // Lk is reset because the computer method adds each active entry's W/K to it.
        k.Lk = 0.0;
        const StofflastWerte last = Stofflast(k, raum, 10);
        EXPECT_NEAR(last.Luftstrom, c.soll.Luftstrom, kTol);
        EXPECT_NEAR(last.Konvektiv, c.soll.Konvektiv, kTol);
        EXPECT_NEAR(last.Strahlung, c.soll.Strahlung, kTol);
        if (c.edv) {
            EXPECT_NEAR(k.Lk, c.lk, kTol);
        }
    }
}

// Digits give whole degrees, and "g" gives the set temperature shifted by an optional signed
// number. A shift without a number or without a sign ("g+", "g5") falls back to the set
// temperature, and text of neither form gives −1.
TEST(Nachbartemperatur, ReadsWholeDegreesOrTheSetTemperatureWithItsShift)
{
    struct Case
    {
        const char *tnr;
        double soll;
    };
    const Case cases[] = {
            {"30", 30},
            {"g", 26},
            {"g+3", 29},
            {"g-4", 22},
            {"g+", 26},
            {"g5", 26},
            {"kalt", -1},
            {"", -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tnr);
        EXPECT_NEAR(Nachbartemperatur(QString::fromUtf8(c.tnr), 26.0), c.soll, kTol);
    }
}

TEST_F(LastenInnenTest, NachbarraumlastCountsInnerSurfacesButNoOuterOrGroundFloors)
{
    tWand erde = flaecheBerechnet(WandFB, QStringLiteral("-"), 50.0, 1.0, QStringLiteral("10"));
    erde.erde = true;
    tWand fbs = erde;
    fbs.erde = false;
    fbs.FBS = true;
    raum.Waende = {
            flaecheBerechnet(WandAW, QStringLiteral("S"), 12.0, 0.4, QStringLiteral("40")),
            flaecheBerechnet(WandIW, QStringLiteral("N"), 10.0, 0.5, QStringLiteral("g+3")),
            flaecheBerechnet(WandIT, QStringLiteral("-"), 2.0, 2.0, QStringLiteral("30")),
            flaecheBerechnet(WandDE, QStringLiteral("-"), 20.0, 1.0, QStringLiteral("g")),
            flaecheBerechnet(WandFB, QStringLiteral("-"), 20.0, 1.5, QStringLiteral("24")),
            erde,
            fbs,
            flaecheBerechnet(WandDE, QStringLiteral("-"), 20.0, -1.0, QStringLiteral("40")),
    };
    // 77 marks the surfaces that Nachbarraumlast must not write.
    for (tWand &w : raum.Waende) {
        w.Kuehllast = 77.0;
    }
    // Short method at 26 °C: IW 0.5 × 10 × 3, IT 2 × 2 × 4, DE 0, FB 1.5 × 20 × (−2).
    EXPECT_NEAR(Nachbarraumlast(k, raum, 26.0), 15.0 + 16.0 + 0.0 - 60.0, kTol);
    // The outer wall, the ground floor and the FBS floor keep 77. The ceiling with k −1 is written
    // as 0.
    const double einzeln[] = {77, 15, 16, 0, -60, 77, 77, 0};
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(raum.Waende[i].Kuehllast, einzeln[i], kTol) << "Fläche " << i + 1;
    }
    // The short method adds nothing to Lk.
    EXPECT_NEAR(k.Lk, 0.0, kTol);

    // Computer method at 22 °C: the terms against 22 °C and k × A into Lk.
    k.edv = true;
    // At 22 °C: IW 0.5 × 10 × 7 = 35, IT 2 × 2 × 8 = 32, DE 1 × 20 × 4 = 80, FB 1.5 × 20 × 2 = 60.
    EXPECT_NEAR(Nachbarraumlast(k, raum, 22.0), 35.0 + 32.0 + 80.0 + 60.0, kTol);
    // k × A of the same four surfaces; the surface with negative k adds nothing.
    EXPECT_NEAR(k.Lk, 5.0 + 4.0 + 20.0 + 30.0, kTol);
}

TEST_F(LastenInnenTest, ShortMethodReportRowsOfOneHour)
{
    beispielraum();
    k.Drucken = true;
    double strahlung = 0.0;
    // 3 persons × 70 W × 0.6 = 126 W.
    EXPECT_NEAR(Personenlast(k, raum, 10), 126.0, kTol);
    EXPECT_NEAR(Beleuchtungslast(k, raum, 10, strahlung), 547.2, kTol);
    // IW 0.5 × 10 × (30 − 26) = 20, IT 2 × 2 × (29 − 26) = 12, and the unknown-k ceiling 0.
    EXPECT_NEAR(Nachbarraumlast(k, raum, 26.0), 32.0, kTol);
    EXPECT_NEAR(Stofflast(k, raum, 10).Konvektiv, 2520.0 + 480.0 + 720.0, kTol);
    // Presse 625 × 2 × 0.8 = 1000 W plus PC 500 W.
    EXPECT_NEAR(Maschinenlast(k, raum, 10, strahlung), 1500.0, kTol);

    // The tables follow the call order above. Row numbers are the 1-based entry positions, and
    // numbers are printed with a decimal comma and a thousands dot, rounded to whole watts in the
    // sums.
    erwarteZeilen(druck.Zeilen(),
                  {
                          QStringLiteral("°T0,-5,*,-12,-10,-7,-7,-7,-10"),
                          QStringLiteral("Zeile|Last durch Personen|°.q °(colsub P,f°(col-sub "
                                         "[W/Per]|°.m °(colsub D°(col-sub [g/h]|Anz|°.Q°(colsub "
                                         "P,tr°(col-sub|°.Q°(colsub P,f°(col-sub|°.m °(colsub "
                                         "D°(col-sub [g/h]"),
                          QStringLiteral("1|Aktivitätsgrad 1 °.q °(colsub P,tr°(col-sub 70[W/Per]  "
                                         "Si°(colsub 50%°(col-sub :0,60|45|65|3|126|135|195"),
                          QStringLiteral("°ZOC6r|AOr"),
                          QStringLiteral("126|135|195"),
                          QString(),
                          QStringLiteral("°T0,-5,*,-10"),
                          QStringLiteral("Zeile|Last durch Beleuchtung|gesamt"),
                          QStringLiteral("1|P:1.000 W,  µ°(colsub B°(col-sub :0,80  "
                                         "Gleichzeitigkeitsfaktor L:0,90 kA:70 %  Si= 0,76|547"),
                          QStringLiteral("°Z||O"),
                          QStringLiteral("°ZOC2r|Or|Or"),
                          QStringLiteral("°.Q°(colsub Beleuchtung°(col-sub|547"),
                          QString(),
                          QStringLiteral("°T0,-5,*,-10"),
                          QStringLiteral("Zeile|Transmission Nachbarräume|gesamt"),
                          QStringLiteral("2|IW Hr:N  Fläche: 10,0m²  k°(colsub wert°(col-sub : "
                                         "0,50W/m²K  t°(colsub NR°(col-sub :30,0°C   °(delta t = "
                                         "4,0K|20"),
                          QStringLiteral("3|IT Hr:-  Fläche: 2,0m²  k°(colsub wert°(col-sub : "
                                         "2,00W/m²K  t°(colsub NR°(col-sub :29,0°C   °(delta t = "
                                         "3,0K|12"),
                          QStringLiteral("5|DE Hr:-  Fläche: 20,0m²  k°(colsub wert°(col-sub : "
                                         "0,00W/m²K  k-Wert unbekannt  t°(colsub NR°(col-sub "
                                         ":22,0°C   °(delta t = -4,0K|0"),
                          QStringLiteral("°Z||O"),
                          QStringLiteral("°ZOC2r|Or|Or"),
                          QStringLiteral("°.Q°(colsub Nachbarräume°(col-sub|32"),
                          QString(),
                          QStringLiteral("°T0,-5,*,-10"),
                          QStringLiteral("Zeile|Last durch Stoffdurchsatz|gesamt"),
                          QStringLiteral("1|°.m :0,10 kg/s,  c:4,20 kJ/kgK  °(teta °(colsub "
                                         "ein°(col-sub :30 °C °(teta °(colsub aus°(col-sub :20 °C  "
                                         "konvektiv Anteil:40 %  Si = 0,60|2.520"),
                          QStringLiteral(
                                  "2|°.V°(colsub Nachbarraum°(col-sub :360 m³/h  °(teta "
                                  "°(colsub NR°(col-sub :30 °C °(teta °(colsub Raum°(col-sub "
                                  ":26 °C  kA:100%  Si = 1|480"),
                          QStringLiteral("3|°.V°(colsub Außenluft°(col-sub : 360 m³/h  °.Q°(colsub "
                                         "Vau°(col-sub  = °.V °(* 1,2 [kg/m³] °(* 1 [kJ/kgK] * "
                                         "(°(teta °(colsub la°(col-sub  - 26)  °(teta °(colsub "
                                         "la°(col-sub =32,0°C|720"),
                          QStringLiteral("°Z||O"),
                          QStringLiteral("°ZOC2r|Or|Or"),
                          QStringLiteral("°.Q°(colsub Stoffdurchsatz°(col-sub|3.720"),
                          QString(),
                          QStringLiteral("°T0,-5,*,-10"),
                          QStringLiteral("Zeile|Last durch Maschinen & Geräte|gesamt"),
                          QStringLiteral("1|Anzahl: 2  P:2.000 W,  µ°(colsub B°(col-sub :0,50 "
                                         "°(eta :0,80    Gleichzeitigkeit l:50%  kA:70 % Presse  "
                                         "Si = 0,80|1.000"),
                          QStringLiteral("2|Anzahl: 1  P:1.000 W,    Gleichzeitigkeit l:50%  "
                                         "kA:100 % PC  Si = 1,00|500"),
                          QStringLiteral("°Z||O"),
                          QStringLiteral("°ZOC2r|Or|Or"),
                          QStringLiteral("°.Q°(colsub Maschine°(col-sub|1.500"),
                          QString(),
                  });
}

TEST_F(LastenInnenTest, ComputerMethodReportRowsOfOneHour)
{
    beispielraum();
    k.edv = true;
    k.Drucken = true;
    double lichtStrahlung = 0.0;
    double maschinenStrahlung = 0.0;
    // 3 persons × 70 W × 0.5 = 105 W.
    EXPECT_NEAR(Personenlast(k, raum, 10), 105.0, kTol);
    EXPECT_NEAR(Beleuchtungslast(k, raum, 10, lichtStrahlung), 504.0, kTol);
    EXPECT_NEAR(lichtStrahlung, 216.0, kTol);
    const StofflastWerte stoff = Stofflast(k, raum, 10);
    // Neighbour air and outdoor air both refer to 22 °C and go to E(2).
    EXPECT_NEAR(stoff.Luftstrom, 960.0 + 1200.0, kTol);
    EXPECT_NEAR(stoff.Konvektiv, 1680.0, kTol);
    EXPECT_NEAR(stoff.Strahlung, 2520.0, kTol);
    // Presse 875 W plus PC 500 W convective; only the Presse has a radiant share (375 W).
    EXPECT_NEAR(Maschinenlast(k, raum, 10, maschinenStrahlung), 1375.0, kTol);
    EXPECT_NEAR(maschinenStrahlung, 375.0, kTol);
    // IW 0.5 × 10 × (30 − 22) = 40, IT 2 × 2 × (29 − 22) = 28, and the unknown-k ceiling 0.
    EXPECT_NEAR(Nachbarraumlast(k, raum, 22.0), 68.0, kTol);
    // Material 420 + neighbour air 120 + outdoor air 120 + neighbour surfaces 5 + 4 + 0
    // (unknown k).
    EXPECT_NEAR(k.Lk, 669.0, kTol);

    // Here Nachbarraumlast is called last, so its table ends the report, with the 22 °C reference
    // in the heading.
    erwarteZeilen(druck.Zeilen(),
                  {
                          QStringLiteral("°T0,-5,*,-12,-10,-7,-7,-7,-10"),
                          QStringLiteral("Zeile|Last durch Personen|°.q °(colsub P,f°(col-sub "
                                         "[W/Per]|°.m °(colsub D°(col-sub [g/h]|Anz|°.Q°(colsub "
                                         "P,tr°(col-sub|°.Q°(colsub P,f°(col-sub|°.m °(colsub "
                                         "D°(col-sub [g/h]"),
                          QStringLiteral("1|Aktivitätsgrad 1 °.q °(colsub P,tr°(col-sub 70[W/Per]  "
                                         "kA:50%|45|65|3|105|135|195"),
                          QStringLiteral("°ZOC6r|AOr"),
                          QStringLiteral("105|135|195"),
                          QString(),
                          QStringLiteral("°T0,-5,*,-10,-10"),
                          QStringLiteral("Zeile|Last durch Beleuchtung|°.Q°(colsub "
                                         "Stra°(col-sub|°.Q°(colsub konv°(col-sub"),
                          QStringLiteral("1|P:1.000 W,  µ°(colsub B°(col-sub :0,80  "
                                         "Gleichzeitigkeitsfaktor L:0,90 kA:70 %|216|504"),
                          QStringLiteral("°ZO||O|O"),
                          QStringLiteral("°ZOC2r|Or|Or"),
                          QStringLiteral("°.Q°(colsub Beleuchtung°(col-sub|216|504"),
                          QString(),
                          QStringLiteral("°T0,-5,*,-10,-10"),
                          QStringLiteral("Zeile|Last durch Stoffdurchsatz/Nachbarraum|°.Q°(colsub "
                                         "strahl°(col-sub|°.Q°(colsub konv°(col-sub"),
                          QStringLiteral("1|°.m :0,10 kg/s,  c:4,20 kJ/kgK  °(teta °(colsub "
                                         "ein°(col-sub :30 °C °(teta °(colsub aus°(col-sub :20 °C  "
                                         "konvektiv Anteil:40 %|2.520|1.680"),
                          // The air flows stand between the material's sum and their own.
                          QStringLiteral("°Z||O|O"),
                          QStringLiteral("°ZOC2r|Or|Or"),
                          QStringLiteral("°.Q°(colsub Stoffdurchsatz°(col-sub|2.520|1.680"),
                          QStringLiteral("°Zr||r|r"),
                          QStringLiteral(
                                  "2|°.V°(colsub Nachbarraum°(col-sub :360 m³/h  °(teta "
                                  "°(colsub NR°(col-sub :30°C °(teta °(colsub Bezug°(col-sub "
                                  ":22°C  kA: 100%|0|960"),
                          QStringLiteral("3|°.V°(colsub Außenluft°(col-sub : 360 m³/h  °.Q°(colsub "
                                         "Vau°(col-sub  = °.V °(* 1,2 [kg/m³] °(* 1 [kJ/kgK] * "
                                         "(°(teta °(colsub la°(col-sub  - 22)  °(teta °(colsub "
                                         "la°(col-sub =32,0°C|0|1.200"),
                          QStringLiteral("°Z||O|O"),
                          QStringLiteral("°ZOC2r|Or|Or"),
                          QStringLiteral("°.Q°(colsub Nachbarraum°(col-sub||2.160"),
                          QString(),
                          QStringLiteral("°T0,-5,*,-10,-10"),
                          QStringLiteral("Zeile|Last durch Maschinen & Geräte|°.Q°(colsub "
                                         "Stra°(col-sub|°.Q°(colsub konv°(col-sub"),
                          QStringLiteral("1|Anzahl: 2  P:2.000 W,  µ°(colsub B°(col-sub :0,50 "
                                         "°(eta :0,80    Gleichzeitigkeit l:50%  kA:70 % "
                                         "Presse|375|875"),
                          QStringLiteral("2|Anzahl: 1  P:1.000 W,    Gleichzeitigkeit l:50%  "
                                         "kA:100 % PC|0|500"),
                          QStringLiteral("°ZO||O|O"),
                          QStringLiteral("°ZOC2r|Or|Or"),
                          QStringLiteral("°.Q°(colsub Maschine°(col-sub|375|1.375"),
                          QString(),
                          QStringLiteral("°T0,-5,*,-10"),
                          QStringLiteral("Zeile|Transmission Nachbarräume  Bezugstemperatur: "
                                         "22°C|gesamt"),
                          QStringLiteral("2|IW Hr:N  Fläche: 10,0m²  k°(colsub wert°(col-sub : "
                                         "0,50W/m²K  t°(colsub NR°(col-sub :30,0°C   °(delta t = "
                                         "8,0K|40"),
                          QStringLiteral("3|IT Hr:-  Fläche: 2,0m²  k°(colsub wert°(col-sub : "
                                         "2,00W/m²K  t°(colsub NR°(col-sub :29,0°C   °(delta t = "
                                         "7,0K|28"),
                          QStringLiteral("5|DE Hr:-  Fläche: 20,0m²  k°(colsub wert°(col-sub : "
                                         "0,00W/m²K  k-Wert unbekannt  t°(colsub NR°(col-sub "
                                         ":22,0°C   °(delta t = 0,0K|0"),
                          QStringLiteral("°Z||O"),
                          QStringLiteral("°ZOC2r|Or|Or"),
                          QStringLiteral("°.Q°(colsub Nachbarräume°(col-sub|68"),
                          QString(),
                  });
}

TEST_F(LastenInnenTest, NoActiveEntryWritesNoTableAndTheSwitchOffWritesNothing)
{
    beispielraum();
    double strahlung = 0.0;
    // Outside every entry's hours: nothing but the neighbour surfaces, which know no hours.
    k.Drucken = true;
    // Every entry runs 8..17, so at hour 20 no entry is active and no table, not even a header,
    // may be written.
    EXPECT_NEAR(Personenlast(k, raum, 20), 0.0, kTol);
    EXPECT_NEAR(Beleuchtungslast(k, raum, 20, strahlung), 0.0, kTol);
    EXPECT_NEAR(Maschinenlast(k, raum, 20, strahlung), 0.0, kTol);
    EXPECT_NEAR(Stofflast(k, raum, 20).Konvektiv, 0.0, kTol);
    EXPECT_TRUE(druck.Zeilen().isEmpty());
    // Inside them with the print switch off.
    k.Drucken = false;
    // With Drucken false the same calls at an active hour still compute but must write nothing.
    Personenlast(k, raum, 10);
    Beleuchtungslast(k, raum, 10, strahlung);
    Maschinenlast(k, raum, 10, strahlung);
    Stofflast(k, raum, 10);
    Nachbarraumlast(k, raum, 26.0);
    EXPECT_TRUE(druck.Zeilen().isEmpty());
}

TEST_F(LastenInnenTest, BadInputGivesFiniteLoadsAndNamesWhatIsMissing)
{
    tMaschine ohneEta;
    ohneEta.Von = 1;
    ohneEta.Bis = 24;
    ohneEta.P = 1000;
    ohneEta.Typ = MaschineMotor;
    ohneEta.eta = 0.0;
    tMaschine negativ = ohneEta;
    // An unlisted type with a negative efficiency is reported as a missing efficiency, just like
    // eta 0.
    negativ.Typ = 2;
    negativ.eta = -0.5;
    raum.Maschinen = {ohneEta, negativ};
    // A negative person count and an activity-4 entry with zero persons. Further down come
    // negative lighting power, zero and negative factors, negative mass flow, zero heat capacity,
    // zero air flow, zero and negative areas, and the unknown surface type 42.
    raum.Personen = {{1, 24, -2, 1}, {1, 24, 0, 4}};
    raum.Beleuchtung = {{1, 24, -100, 50, 0.0, -1.0}};
    raum.Stoffe = {{1, 24, StoffDurchsatz, 20, 30, 50, -1.0, 0.0},
                   {1, 24, StoffAussenluft, 0, 0, 50, 0.0, 1.0}};
    raum.Waende = {
            flaecheBerechnet(WandIW, QStringLiteral("N"), 0.0, 0.5, QStringLiteral("30")),
            flaecheBerechnet(WandDE, QStringLiteral("-"), -4.0, 1.0, QStringLiteral("g")),
            flaecheBerechnet(42, QStringLiteral("-"), 10.0, 1.0, QStringLiteral("30")),
    };
    for (const bool edv : {false, true}) {
        SCOPED_TRACE(edv ? "EDV" : "Kurz");
        k.edv = edv;
        k.Drucken = true;
        double strahlung = 0.0;
        // A braced list is evaluated left to right, so each read of strahlung, Ergebnisse and Lk
        // follows the call that set it. Lk is not reset between the two passes.
        const double werte[] = {
                Personenlast(k, raum, 10),
                raum.Ergebnisse(ErgPersonenLatent, 10),
                Beleuchtungslast(k, raum, 10, strahlung),
                strahlung,
                Maschinenlast(k, raum, 10, strahlung),
                strahlung,
                Stofflast(k, raum, 10).Konvektiv,
                Nachbarraumlast(k, raum, 22.0),
                k.Lk,
        };
        for (const double w : werte) {
            EXPECT_TRUE(std::isfinite(w)) << w;
        }
        for (const QString &z : druck.Zeilen()) {
            EXPECT_FALSE(z.contains(QStringLiteral("NAN")) || z.contains(QStringLiteral("INF")))
                    << qPrintable(z);
        }
        // Each of the two machines names its missing efficiency once per pass. The clear below
        // makes the count per pass.
        EXPECT_EQ(druck.Zeilen().filter(QStringLiteral("Wirkungsgrad fehlt")).size(), 2);
        druck.clear();
    }

    // Empty lists.
    tRaum leer;
    leer.Raumtypindex = 0;
    k.Drucken = true;
    double strahlung = 0.0;
    EXPECT_NEAR(Personenlast(k, leer, 10), 0.0, kTol);
    EXPECT_NEAR(Beleuchtungslast(k, leer, 10, strahlung), 0.0, kTol);
    EXPECT_NEAR(Maschinenlast(k, leer, 10, strahlung), 0.0, kTol);
    EXPECT_NEAR(Stofflast(k, leer, 10).Konvektiv, 0.0, kTol);
    EXPECT_NEAR(Nachbarraumlast(k, leer, 26.0), 0.0, kTol);
    EXPECT_TRUE(druck.Zeilen().isEmpty());
}

} // namespace
} // namespace frigano
