/*
 * Tests the building commands. Gebaeudekuehllast sums the rooms' cooling loads over the months
 * into a report, Gebaeudewaermebedarf sums their heat demand with a simultaneity factor, and
 * Jahresverlauf writes one room's course over the year. GebaeudeTest runs them through a
 * Rechenlauf whose cooling calculation is a Lastplan table, so every expected figure follows from
 * that table. BeispielGebaeudeTest loads the example project through the Steuerung fixture and
 * uses the real calculations. Reports are read back as the text lines of a DruckDokument, and the
 * tests check that refused values stop a command before any line is written. They also check that
 * the project month, recording and the waiting end are restored, even when a calculation throws.
 */
#include "steuerungfixture.h"

#include "app/logic/gebaeudebefehle.h"
#include "app/logic/jahresverlauf.h"

#include "model/berichtzahlen.h"
#include "model/druckdokument.h"
#include "model/raum.h"
#include "model/vditabellen.h"

#include "base/textcollector.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <functional>

#include <stdexcept>

namespace frigano::test {
namespace {

// Rooms whose hourly cooling load a table gives: per title, month (0 = every month), hour
// and load. The calculation writes the total row and the daily maximum as the model does.
struct Lastplan
{
    // One load in one hour of one room. Monat 0 matches every month, and Stunde runs from 1 to 24.
    struct Eintrag
    {
        QString Titel;
        int Monat;
        int Stunde;
        double Last;
    };
    QList<Eintrag> Eintraege;
    // Counts the calls, so a test can see how many room calculations a command ran, or that none
    // did.
    int Laeufe = 0;

    // Starts each call from zeroed totals and maximum, so a room computed again for another month
    // carries nothing over. Each entry for the room and the current month sets its hour. The
    // maximum is replaced only by a strictly larger load, so of two equal loads the earlier entry
    // keeps it.
    void operator()(const tProjekt &Projekt, tRaum &Raum)
    {
        ++Laeufe;
        Raum.MaxKuehllast = 0;
        Raum.MaxKuehllastStunde = 0;
        for (int h = 1; h <= 24; ++h) {
            Raum.Ergebnisse(ErgGesamt, h) = 0.0;
        }
        for (const Eintrag &e : Eintraege) {
            if (e.Titel == Raum.Titel && (e.Monat == 0 || e.Monat == Projekt.Monat)) {
                Raum.Ergebnisse(ErgGesamt, e.Stunde) = e.Last;
                if (e.Last > Raum.MaxKuehllast) {
                    // The cast truncates, so a load of 100.7 would give 100.
                    Raum.MaxKuehllast = static_cast<int>(e.Last);
                    Raum.MaxKuehllastStunde = e.Stunde;
                }
            }
        }
    }
};

// In these tests Typ 1 is a heating-only room, Typ 2 a cooling-only room, and Typ 3 takes part in
// both commands.
tRaum raum(const QString &Titel, int Anzahl, int Typ)
{
    tRaum r;
    r.Titel = Titel;
    r.Anzahl = Anzahl;
    r.Typ = Typ;
    return r;
}

class GebaeudeTest : public FoundationTest
{
protected:
    Rechenlauf lauf()
    {
        // The callback slots and the ones in braces start empty. The lines below replace the
        // cooling calculation and the end of waiting.
        Rechenlauf l{druck, projekt, tabellen, {}, DeutscheMonatsnamen(), {}};
        // Uses the fixture's projekt, so the month the command sets there selects the table
        // entries.
        l.Kuehllast = [this](tRaum &Raum, bool) { plan(projekt, Raum); };
        // Counts how often the command ended its waiting state, which must be once per command,
        // error or not.
        l.Warten.Ende = [this] { ++enden; };
        return l;
    }
    bool enthaelt(const QString &Zeile) const { return druck.Zeilen().contains(Zeile); }
    bool beginntMit(const QString &Anfang) const
    {
        return std::any_of(druck.Zeilen().begin(), druck.Zeilen().end(), [&](const QString &z) {
            return z.startsWith(Anfang);
        });
    }

    DruckDokument druck;
    tProjekt projekt;
    VdiTabellen tabellen;
    Lastplan plan;
    int enden = 0;
};

TEST_F(GebaeudeTest, KuehllastSummiertRaeumeMitAnzahlUndGleichzeitigkeit)
{
    // A appears 3 times with 100 W at 15 h in July. B appears once with 200 W at 9 h in every
    // month. H is left out.
    tRaum a = raum(QStringLiteral("A"), 3, 2);
    tRaum b = raum(QStringLiteral("B"), 1, 3);
    tRaum h = raum(QStringLiteral("H"), 1, 1); // heating only: skipped
    plan.Eintraege = {{QStringLiteral("A"), 7, 15, 100.0}, {QStringLiteral("B"), 0, 9, 200.0}};
    // The month is set to 4 to show that the command restores it after stepping through the year.
    projekt.Monat = 4;
    QStringList Deckblaetter;
    ASSERT_TRUE(Gebaeudekuehllast(lauf(),
                                  {{QStringLiteral("EG"), {&a, &b, &h}}},
                                  [&](const QString &t) { Deckblaetter << t; }));

    // The cover page callback is called once, with the report's title.
    EXPECT_EQ(Deckblaetter, QStringList{QStringLiteral("Kühllastberechnung")});
    EXPECT_TRUE(enthaelt(
            QStringLiteral("Gebäudekühllast  °(colfett °.Q °(sub KG°(-sub  = 300°(col-   W im "
                           "Juli  um 15 Uhr")));
    // A's own maximum is July at 15 h: 3 × 100 = 300. At the building's maximum moment, July at 15
    // h, it adds 100 per room and 300 in all.
    EXPECT_TRUE(enthaelt(QStringLiteral("A|Jul|15|3x 100|300|100|300")));
    // B's maximum is equal in all months, and January is kept because it comes first. B adds 0 at
    // 15 h in July.
    EXPECT_TRUE(enthaelt(QStringLiteral("B|Jan|9|1x 200|200|0|0")));
    // The floor and the total each sum the rooms' own maxima (300 + 200 = 500) and their loads at
    // the simultaneous moment (300).
    EXPECT_TRUE(enthaelt(QStringLiteral("Etage: EG|500||300")));
    EXPECT_TRUE(enthaelt(QStringLiteral("°(sum|500||300")));
    // Hour 15 of July is the month's maximum; hour 9 holds B's 200.
    EXPECT_TRUE(beginntMit(QStringLiteral("15|0|0|0|0|0|0|°(colfett 300|")));
    // At 9 h B's 200 is the largest value in its row, so it is set bold.
    EXPECT_TRUE(beginntMit(QStringLiteral("9|°(colfett 200|")));
    EXPECT_FALSE(beginntMit(QStringLiteral("H|")));
    // The row rooms keep their yearly maxima; the month and recording are back.
    EXPECT_EQ(a.JahresMaxKuehllast, 100);
    EXPECT_EQ(a.JahresMaxMonat, 7);
    EXPECT_EQ(a.JahresMaxStunde, 15);
    EXPECT_EQ(b.JahresMaxMonat, 1);
    EXPECT_EQ(projekt.Monat, 4);
    EXPECT_TRUE(druck.Aufzeichnen());
    // The commands end waiting once. The run count below adds one run per cooling room for the
    // simultaneity pass: 24 + 2 = 26.
    EXPECT_EQ(enden, 1);
    // 12 months × 2 cooling rooms, then the simultaneity pass.
    EXPECT_EQ(plan.Laeufe, 26);
}

// A building of hundreds of megawatts: the hour table stands in two halves of six months,
// so that its figures stay readable; the monthly chart gives every month its own colour and
// each colour family its dashes.
TEST_F(GebaeudeTest, KuehllastGrosserGebaeudeInZweiHaelften)
{
    // 2000 rooms × 1,000,000 W gives 2,000,000,000 W in hour 15, printed with grouping points.
    tRaum a = raum(QStringLiteral("A"), 2000, 2);
    plan.Eintraege = {{QStringLiteral("A"), 0, 15, 1'000'000.0}};
    ASSERT_TRUE(Gebaeudekuehllast(lauf(), {{QStringLiteral("EG"), {&a}}}, {}));
    QStringList koepfe;
    QList<std::pair<QString, QString>> linien;
    // Captures the text after "farbe:" or "strich:" up to the next cell separator.
    static const QRegularExpression farbe(QStringLiteral("\\|farbe:([^|]*)"));
    static const QRegularExpression strich(QStringLiteral("\\|strich:([^|]*)"));
    // The rows that start with "Uhrzeit|" are the hour table's headers. The "°DNtext:" rows are
    // the chart's twelve month series.
    for (const QString &z : druck.Zeilen()) {
        if (z.startsWith(QStringLiteral("Uhrzeit|"))) {
            koepfe << z;
        }
        if (z.startsWith(QStringLiteral("°DNtext:°.Q °(sub KG°(-sub  "))) {
            linien.append({farbe.match(z).captured(1), strich.match(z).captured(1)});
        }
    }
    ASSERT_EQ(koepfe.size(), 2);
    // Six separators mean the hour column plus six months, so each half holds half a year.
    EXPECT_EQ(koepfe[0].count(u'|'), 6);
    EXPECT_EQ(koepfe[1].count(u'|'), 6);
    EXPECT_TRUE(beginntMit(QStringLiteral("15|°(colfett 2.000.000.000|")));
    ASSERT_EQ(linien.size(), 12);
    QSet<QString> farben;
    for (const auto &[f, s] : std::as_const(linien)) {
        EXPECT_FALSE(f.isEmpty());
        farben.insert(f);
    }
    // All twelve months have a colour, and no two months share one.
    EXPECT_EQ(farben.size(), 12);
    // Neighbours of one colour family: dark and light blue, teal and green, gold and orange,
    // red and wine, black and grey.
    for (const auto &[m, n] : {std::pair{0, 1}, {2, 3}, {5, 6}, {7, 8}, {10, 11}}) {
        EXPECT_NE(linien[m].second, linien[n].second) << m << " " << n;
    }
}

TEST_F(GebaeudeTest, KuehllastRandfaelle)
{
    // No cooling room: 0 W in January at 24, the sum line dropped.
    tRaum h = raum(QStringLiteral("H"), 1, 1);
    // With only a heating room there is nothing to sum. The building's maximum stays 0 at the
    // first month and the last hour, and neither floor nor total lines are written.
    ASSERT_TRUE(Gebaeudekuehllast(lauf(), {{QStringLiteral("EG"), {&h}}}, {}));
    EXPECT_TRUE(beginntMit(QStringLiteral(
            "Gebäudekühllast  °(colfett °.Q °(sub KG°(-sub  = 0°(col-   W im Januar  "
            "um 24 Uhr")));
    EXPECT_FALSE(beginntMit(QStringLiteral("°(sum")));
    EXPECT_FALSE(beginntMit(QStringLiteral("Etage:")));

    // Equal maxima in March and July: March.
    tRaum a = raum(QStringLiteral("A"), 1, 2);
    // Both months peak at 150 W. Since only a larger value replaces the maximum, the earlier
    // month, March, wins in the report and in the room.
    plan.Eintraege = {{QStringLiteral("A"), 3, 10, 150.0}, {QStringLiteral("A"), 7, 12, 150.0}};
    ASSERT_TRUE(Gebaeudekuehllast(lauf(), {{QStringLiteral("EG"), {&a}}}, {}));
    EXPECT_TRUE(beginntMit(QStringLiteral(
            "Gebäudekühllast  °(colfett °.Q °(sub KG°(-sub  = 150°(col-   W im März  "
            "um 10 Uhr")));
    EXPECT_EQ(a.JahresMaxMonat, 3);

    // An empty tree writes nothing.
    druck.clear();
    // An empty floor list makes the command return false and write nothing.
    EXPECT_FALSE(Gebaeudekuehllast(lauf(), {}, {}));
    EXPECT_TRUE(druck.Zeilen().isEmpty());
}

// Both building reports name the project in their heading: by its designation, else by its
// file's name.
TEST_F(GebaeudeTest, HeadingsNameTheProjectByItsFileWithoutDesignation)
{
    // The heading takes the designation pb1 when it is not blank. Otherwise it takes the file's
    // base name without extension, so "  " gives "Schule Nord", and with both empty the name is
    // empty.
    struct Fall
    {
        const char *pb1;
        const char *Datei;
        const char *Name;
    };
    const Fall Faelle[] = {
            {"Rathaus", "/daten/projekte/r-17.frg", "Rathaus"},
            {"  ", "/daten/projekte/Schule Nord.frg", "Schule Nord"},
            {"", "", ""},
    };
    tRaum a = raum(QStringLiteral("A"), 1, 3);
    for (const Fall &f : Faelle) {
        SCOPED_TRACE(f.Datei);
        projekt.pb1 = QString::fromUtf8(f.pb1);
        Rechenlauf l = lauf();
        l.Dateiname = QString::fromUtf8(f.Datei);
        const QString name = QString::fromUtf8(f.Name);
        ASSERT_TRUE(Gebaeudekuehllast(l, {{QStringLiteral("EG"), {&a}}}, {}));
        EXPECT_TRUE(enthaelt(QStringLiteral("°ÜGebäudekühllast von Projekt: ") + name));
        // A heat load callback returning a fixed 1000 is enough for the heading, so no real heat
        // calculation runs.
        ASSERT_TRUE(Gebaeudewaermebedarf(l, {{QStringLiteral("EG"), {&a}}}, {}, [](tRaum &) {
            return 1000.0;
        }));
        EXPECT_TRUE(enthaelt(QStringLiteral("°ÜNorm-Gebäudewärmebedarf von Projekt: ") + name));
    }
}

TEST_F(GebaeudeTest, FehlerStelltMonatUndAufzeichnungWiederHer)
{
    tRaum a = raum(QStringLiteral("A"), 1, 2);
    projekt.Monat = 5;
    Rechenlauf l = lauf();
    // Throws when the command reaches March, so the command is left while it steps through the
    // months.
    l.Kuehllast = [&](tRaum &, bool) {
        if (projekt.Monat == 3) {
            throw std::runtime_error("kaputt");
        }
    };
    // The exception passes through the command. Month, recording and the waiting end must still be
    // back as before.
    EXPECT_THROW(Gebaeudekuehllast(l, {{QStringLiteral("EG"), {&a}}}, {}), std::runtime_error);
    EXPECT_EQ(projekt.Monat, 5);
    EXPECT_TRUE(druck.Aufzeichnen());
    EXPECT_EQ(enden, 1);

    tRaum z = raum(QStringLiteral("Z"), 1, 2);
    // One wall with orientation "S" gives the rotation study something to turn. Its HR must be "S"
    // again after the throw.
    z.Waende.append(tWand{});
    z.Waende[0].Typ = 0;
    z.Waende[0].HR = QStringLiteral("S");
    z.Waende[0].Ks = QStringLiteral("1,5");
    Jahresschalter Schalter;
    // Drehen makes Jahresverlauf rotate the walls. The throw in September leaves the walls
    // part-way rotated, so the restore has to undo it.
    Schalter.Drehen = true;
    l.Kuehllast = [&](tRaum &, bool) {
        if (projekt.Monat == 9) {
            throw std::runtime_error("kaputt");
        }
    };
    EXPECT_THROW(Jahresverlauf(l, z, Schalter), std::runtime_error);
    EXPECT_EQ(projekt.Monat, 5);
    EXPECT_EQ(z.Waende[0].HR, QStringLiteral("S"));
    // enden reaches 2 because the second command also ended its waiting despite the exception.
    EXPECT_EQ(enden, 2);
}

TEST_F(GebaeudeTest, WaermebedarfMitGleichzeitigkeit)
{
    // R appears twice with 1000 W, of which 300 is ventilation. U is unheated and appears 4 times.
    // K is cooling only and is not listed.
    tRaum r = raum(QStringLiteral("R"), 2, 1);
    tRaum u = raum(QStringLiteral("U"), 4, 1);
    u.unbeheizt = true;
    u.VRaum = 30.0;
    tRaum k = raum(QStringLiteral("K"), 1, 2); // cooling only: skipped
    // Height 10 and windschwach give ζ = 0.5, per the last case of the table below.
    projekt.GebaeudeH = 10.0;
    projekt.Windschwach = true;
    const auto heizlast = [](tRaum &Raum) {
        if (Raum.unbeheizt) {
            return 12.34;
        }
        Raum.Lueftungswaermebedarf = 300;
        return 1000.0;
    };
    ASSERT_TRUE(Gebaeudewaermebedarf(lauf(), {{QStringLiteral("EG"), {&r, &u, &k}}}, {}, heizlast));
    // R's row holds 1000 − 300 = 700 transmission and 300 ventilation per room, then 2 × 700 =
    // 1.400 and 2 × 300 = 600 for both rooms.
    EXPECT_TRUE(enthaelt(QStringLiteral("R|2|20,0|700|300|1.400|600")));
    // For the unheated room, the value the callback returned shows rounded to one decimal
    // ("12,3"), and its load cells are dashes.
    EXPECT_TRUE(enthaelt(QStringLiteral("U|4|12,3|-|-")));
    EXPECT_FALSE(beginntMit(QStringLiteral("K|")));
    EXPECT_TRUE(enthaelt(QStringLiteral("|1.400|600")));
    // The total is 1400 + 600 × 0.5 = 1700 W: ventilation is reduced by ζ, transmission is not.
    EXPECT_TRUE(enthaelt(QStringLiteral(
            "Norm-Gebäudewärmebedarf  °(colfett °.Q °(sub N°(-sub  = 1.700 W°(col-")));

    // ζ by building height and wind.
    const struct
    {
        // The three cases show ζ = 0.7 only when the height is above 10 and the building is
        // windschwach. 12 m with wind, and 10 m windschwach, give 0.5.
        double Hoehe;
        bool Windschwach;
        double Zeta;
    } Faelle[] = {{12.0, true, 0.7}, {12.0, false, 0.5}, {10.0, true, 0.5}};
    for (const auto &f : Faelle) {
        projekt.GebaeudeH = f.Hoehe;
        projekt.Windschwach = f.Windschwach;
        EXPECT_DOUBLE_EQ(Gleichzeitigkeitsfaktor(projekt), f.Zeta) << f.Hoehe;
    }
}

// The example project through the real calculations.
class BeispielGebaeudeTest : public SteuerungTest
{
protected:
    void SetUp() override
    {
        SteuerungTest::SetUp();
        // The VDI tables must be loaded before the example project, because the real cooling
        // calculation reads them.
        LadeVDITabellen(*daten.Tabellen, &VdiBlockAusProgramm);
        ASSERT_TRUE(ladeBeispiel());
    }
    Rechenlauf lauf()
    {
        // No callbacks are set, so this run uses the project's own calculations.
        return {druck, daten.Projekt, *daten.Tabellen, {}, DeutscheMonatsnamen(), {}};
    }
    // Walks the tree rows and returns the first room with this title, or nullptr if there is none.
    tRaum *raumMitTitel(const QString &Titel) const
    {
        for (int i = 0; i < baum.view.ItemCount(); ++i) {
            if (tRaum *r = RaumVon(zeile(i)); r != nullptr && r->Titel == Titel) {
                return r;
            }
        }
        return nullptr;
    }
    bool beginntMit(const QString &Anfang) const
    {
        return std::any_of(druck.Zeilen().begin(), druck.Zeilen().end(), [&](const QString &z) {
            return z.startsWith(Anfang);
        });
    }
    // Collects the lines after the bold "Hinweis" heading up to the next empty line. If the
    // heading is missing, i is −1, the loop condition fails at once, and the list is empty.
    QStringList hinweise() const
    {
        const QStringList &z = druck.Zeilen();
        const qsizetype i = z.indexOf(QStringLiteral("°(colfett Hinweis°(col-"));
        QStringList h;
        for (qsizetype j = i + 1; i >= 0 && j < z.size() && !z[j].isEmpty(); ++j) {
            h << z[j];
        }
        return h;
    }

    DruckDokument druck;
};

// What only reads the rooms (both building commands, a room shown, the source of a copy)
// keeps every room row's digest, so that the next question writes no room; an edit drops the
// edited room's, which the next question takes anew (from what a save writes). The question's
// answer is what a save then writes: the cooling load leaves its yearly maxima in the rooms,
// which no save writes.
TEST_F(BeispielGebaeudeTest, ReadingTheRoomsKeepsTheirDigests)
{
    // Only the wall construction is copied in the copy cases below.
    KopierTeile Waende;
    Waende.Wandaufbau = true;
    const struct
    {
        const char *Fall;
        // The action under test, run on a freshly loaded example project.
        std::function<void()> Tun;
        // Tree row indices, which depend on the example's order of floors and rooms.
        QList<int> OhneStand; // room rows without their digest afterwards
        // Whether the project counts as changed afterwards, and so whether a save changes the
        // file.
        bool Geaendert;
    } Faelle[] = {
            {"Gebäudekühllast",
             [this] {
                 ASSERT_TRUE(Gebaeudekuehllast(lauf(), Gebaeudeetagen(daten.Projekt), {}));
                 // The cooling load has left a maximum in a room, yet the case expects no change,
                 // since a save does not write it.
                 EXPECT_GT(RaumLesen(zeile(1))->JahresMaxKuehllast, 0);
             },
             {},
             false},
            {"Gebäudewärmebedarf",
             [this] {
                 ASSERT_TRUE(Gebaeudewaermebedarf(lauf(), Gebaeudeetagen(daten.Projekt), {}));
             },
             {},
             false},
            {"the last room shown",
             [this] { steuerung->RaumZeigen(RaumLesen(zeile(4))); },
             {},
             false},
            {"a room duplicated",
             [this] {
                 // Duplicating row 3 inserts the copy, whose row 5 has no digest yet.
                 waehle(3);
                 steuerung->Dublizieren();
             },
             {5},
             true},
            {"walls copied from a room",
             [this, &Waende] {
                 // The walls of row 1 go to row 4, so only row 4's digest is dropped.
                 ASSERT_TRUE(steuerung->RaumTeileKopieren(zeile(1), zeile(4), Waende));
             },
             {4},
             true},
            {"a refused copy",
             [this, &Waende] { steuerung->RaumTeileKopieren(zeile(3), zeile(3), Waende); },
             {},
             false},
            {"a room secured with a change",
             [this] {
                 // The click loads row 3 into the work room. The count edited there and secured
                 // makes only that row lose its digest.
                 waehle(3);
                 steuerung->BaumKlick();
                 daten.Arbeitsraum.Anzahl = 5;
                 ASSERT_TRUE(steuerung->Sichern());
             },
             {3},
             true},
    };
    const QString Datei = pfad(QStringLiteral("beispiel.frg"));
    for (const auto &f : Faelle) {
        SCOPED_TRACE(f.Fall);
        // Each case writes and loads the example anew, so no case sees another's changes.
        ASSERT_TRUE(schreibeBeispielprojekt(Datei));
        ASSERT_TRUE(ladeBeispiel());
        // The digest of the freshly loaded file rows, against which the file after saving is
        // compared.
        const QByteArray Geladen = ProjektStandAus(zeilen(QStringLiteral("beispiel.frg")));
        f.Tun();
        QList<int> OhneStand;
        for (int i = 0; i < baum.view.ItemCount(); ++i) {
            // Only rows that hold a room are checked. Floor rows have no digest.
            if (RaumLesen(zeile(i)) && RaumStandVon(zeile(i)).isEmpty()) {
                OhneStand << i;
            }
        }
        EXPECT_EQ(OhneStand, f.OhneStand);
        EXPECT_EQ(steuerung->ProjektGeaendert(), f.Geaendert);
        ASSERT_TRUE(steuerung->ProjektSpeichern());
        // The saved file differs from the loaded one exactly when the action changed the project.
        EXPECT_EQ(ProjektStandAus(zeilen(QStringLiteral("beispiel.frg"))) != Geladen, f.Geaendert);
    }
}

TEST_F(BeispielGebaeudeTest, WaermebedarfDesBeispiels)
{
    const QList<Gebaeudeetage> Etagen = Gebaeudeetagen(daten.Projekt);
    ASSERT_FALSE(Etagen.isEmpty());
    ASSERT_TRUE(Gebaeudewaermebedarf(lauf(), Etagen, {}));
    EXPECT_TRUE(druck.Zeilen().contains(QStringLiteral(
            "Außentemperatur °(teta °(sub a°(-sub  ' : -12°C  Gebäudehöhe: 12,50m  °(zeta = 0,7")));
    EXPECT_TRUE(
            druck.Zeilen().contains(QStringLiteral("Einzelhaustyp, normale Lage, windschwach")));
    EXPECT_TRUE(beginntMit(QStringLiteral("05 Schlafzimmer|")));
    EXPECT_TRUE(beginntMit(QStringLiteral("Norm-Gebäudewärmebedarf  °(colfett")));
    EXPECT_FALSE(druck.Zeilen().join(u'\n').contains(QStringLiteral("nan"), Qt::CaseInsensitive));
}

// The cells of the first row that starts with Anfang.
QStringList zellen(const DruckDokument &Druck, const QString &Anfang)
{
    // Returns the cells of the first row starting with Anfang. If no row matches, the list is
    // empty, which size checks then reject.
    for (const QString &z : Druck.Zeilen()) {
        if (z.startsWith(Anfang)) {
            return z.split(u'|');
        }
    }
    return {};
}

qint64 zahl(const QString &Gruppiert)
{
    // Removes the grouping points, so "1.400" becomes 1400. It is only meant for whole-number
    // cells.
    return QString(Gruppiert).remove(u'.').toLongLong();
}

TEST_F(BeispielGebaeudeTest, RaeumeAusserhalbDesBereichsWerdenNichtSummiert)
{
    struct Eintrag
    {
        const char *Sektion;
        const char *Schluessel;
        const char *Wert;
    };
    const struct
    {
        // Each case writes values into one room's section of the example file. The values stay
        // within their fields' bounds, but the room's calculation cannot give a finite result.
        const char *Fall;
        QList<Eintrag> Datei;
        QString Raum; // not computable
        QString Kuehlraum; // the one cooling room left to sum, or empty
    } Faelle[] = {
            // Each value within its field's bounds: the check lets the rooms through.
            {"outer wall",
             {{"1", "Wand1_Breite", "1000"}, {"1", "Wand1_Hoehe", "1000"}, {"1", "Wand1_Anz", "999"}},
             "Zeichensaal",
             "01 Hobbyraum"},
            {"outer wall of the other room",
             {{"3", "Wand1_Breite", "1000"}, {"3", "Wand1_Hoehe", "1000"}, {"3", "Wand1_Anz", "999"}},
             "01 Hobbyraum",
             "Zeichensaal"},
            {"ventilation",
             {{"4", "BetaMin", "100"}, {"4", "VRaum", "5400000"}},
             "05 Schlafzimmer",
             ""},
    };
    const QStringList Raeume = {QStringLiteral("Zeichensaal"),
                                QStringLiteral("01 Hobbyraum"),
                                QStringLiteral("05 Schlafzimmer")};
    for (const auto &c : Faelle) {
        SCOPED_TRACE(c.Fall);
        const QString Datei = pfad(QStringLiteral("beispiel.frg"));
        ASSERT_TRUE(schreibeBeispielprojekt(Datei));
        {
            TIniFile2 ini(Datei);
            for (const Eintrag &e : c.Datei) {
                ini.WriteString(QString::fromLatin1(e.Sektion),
                                QString::fromLatin1(e.Schluessel),
                                QString::fromLatin1(e.Wert));
            }
            ASSERT_TRUE(ini.Close());
        }
        ASSERT_TRUE(ladeBeispiel());
        const QList<Gebaeudeetage> Etagen = Gebaeudeetagen(daten.Projekt);

        // Heat demand: the room listed as not computable, the sums over the others only.
        ASSERT_TRUE(Gebaeudewaermebedarf(lauf(), Etagen, {}));
        // The space after the title matches only the room's "(nicht berechenbar)" row, which shows
        // its count and dashes instead of figures.
        EXPECT_EQ(zellen(druck, c.Raum + u' ').join(u'|'),
                  c.Raum + QStringLiteral(" (nicht berechenbar)|1|-|-|-|-|-"));
        qint64 SummeT = 0;
        qint64 SummeL = 0;
        for (const QString &r : Raeume) {
            const QStringList z = zellen(druck, r + u'|');
            // Only rows with all seven cells are computed rooms. Their transmission cell 5 and
            // ventilation cell 6 add up to what the total line must show, so the refused room adds
            // nothing.
            if (r != c.Raum && z.size() == 7) {
                SummeT += zahl(z[5]);
                SummeL += zahl(z[6]);
            }
        }
        EXPECT_GT(SummeT, 0);
        EXPECT_TRUE(druck.Zeilen().contains(u'|' + gruppiert(SummeT) + u'|' + gruppiert(SummeL)));
        const QString Text = druck.Zeilen().join(u'\n');
        // No text of a failed number may appear anywhere in the report.
        for (const char *Falsch : {"nan", "inf", "9.223.372"}) {
            EXPECT_FALSE(Text.contains(QString::fromLatin1(Falsch), Qt::CaseInsensitive)) << Falsch;
        }

        // Cooling load: the same room not summed in any month, nor in the simultaneity table.
        ASSERT_TRUE(Gebaeudekuehllast(lauf(), Etagen, {}));
        const QString Kuehltext = druck.Zeilen().join(u'\n');
        for (const char *Falsch : {"nan", "inf", "9.223.372"}) {
            EXPECT_FALSE(Kuehltext.contains(QString::fromLatin1(Falsch), Qt::CaseInsensitive))
                    << Falsch;
        }
        // In the ventilation case no cooling room is left to sum, so the cooling report has no
        // refused-room row, and the case ends here.
        if (c.Kuehlraum.isEmpty()) {
            EXPECT_FALSE(Kuehltext.contains(QStringLiteral("nicht berechenbar")));
            continue;
        }
        EXPECT_EQ(zellen(druck, c.Raum + u' ').join(u'|'),
                  c.Raum + QStringLiteral(" (nicht berechenbar)|-|-|-|-|-|-"));
        // The one remaining cooling room must alone make up the total line: its cell 4 and its
        // cell 6.
        const QStringList g = zellen(druck, c.Kuehlraum + u'|');
        ASSERT_EQ(g.size(), 7);
        EXPECT_GT(zahl(g[4]), 0);
        EXPECT_TRUE(druck.Zeilen().contains(QStringLiteral("°(sum|") + g[4] + QStringLiteral("||")
                                            + g[6]));
        const tRaum *Kaputt = raumMitTitel(c.Raum);
        ASSERT_NE(Kaputt, nullptr);
        // The refused room keeps no yearly maximum from the command.
        EXPECT_EQ(Kaputt->JahresMaxKuehllast, 0);

        // Its annual course names it instead of showing 0 W in every month.
        QStringList Hinweise;
        const auto Hinweis = [&](const QString &Meldung) { Hinweise << Meldung; };
        Jahresschalter Beide;
        Beide.BeideVerfahren = true;
        // Jahresverlauf returns false and reports the room once through the callback. For the
        // computable room it returns true and adds no message.
        EXPECT_FALSE(Jahresverlauf(lauf(), *Kaputt, Beide, Hinweis));
        ASSERT_EQ(Hinweise.size(), 1);
        EXPECT_TRUE(Hinweise[0].startsWith(QStringLiteral("Raum \"") + c.Raum
                                           + QStringLiteral("\" ist nicht berechenbar: ")));
        EXPECT_TRUE(Jahresverlauf(lauf(), *raumMitTitel(c.Kuehlraum), Beide, Hinweis));
        EXPECT_EQ(Hinweise.size(), 1);
    }
}

// A file written before the rooms were checked: a norm temperature of -1 (its "not given")
// in a room not shown, a wall of class 7 in another. Neither building command computes;
// both name the rooms; the annual course names its room.
TEST_F(BeispielGebaeudeTest, RoomsTheCheckRefusesAreNamedAndNotComputed)
{
    const QString Datei = pfad(QStringLiteral("beispiel.frg"));
    // The example file is written first, and the ini then overwrites two values the input check
    // refuses.
    ASSERT_TRUE(schreibeBeispielprojekt(Datei));
    {
        TIniFile2 ini(Datei);
        ini.WriteString(QStringLiteral("3"), QStringLiteral("tNormI"), QStringLiteral("-1"));
        // The file's Wand1 is Waende[1], shown as wall row 2. The line further down corrects that
        // same index.
        ini.WriteString(QStringLiteral("1"), QStringLiteral("Wand1_Bauart"), QStringLiteral("7"));
        ASSERT_TRUE(ini.Close());
    }
    ASSERT_TRUE(ladeBeispiel());
    const QList<Gebaeudeetage> Etagen = Gebaeudeetagen(daten.Projekt);
    Rechenlauf l = lauf();
    QStringList Texte;
    // Each command reports all refused rooms in one text, through this callback.
    l.Abgelehnt = [&Texte](const QString &Text, tRaum &) { Texte << Text; };
    const QString Erwartet = QStringLiteral(
            "Nicht berechnet. Diese Räume enthalten Werte, die die Eingabe nicht annimmt:\n"
            "Etage \"VDI 2078\", Raum \"Zeichensaal\": Wände Zeile 2 (AW): Bauartklasse: Der "
            "gespeicherte Wert 7 steht nicht in der Auswahl.\n"
            "Etage \"DIN 4701\", Raum \"01 Hobbyraum\": Norminnentemperatur: Die Zahl ist zu "
            "klein (mindestens 5).");
    // Both commands stop before writing any line and leave the loaded month of 7 as it was.
    EXPECT_FALSE(Gebaeudekuehllast(l, Etagen, {}));
    EXPECT_FALSE(Gebaeudewaermebedarf(l, Etagen, {}));
    EXPECT_EQ(Texte, (QStringList{Erwartet, Erwartet}));
    EXPECT_TRUE(druck.Zeilen().isEmpty());
    EXPECT_EQ(daten.Projekt.Monat, 7);

    QStringList Hinweise;
    Jahresschalter Beide;
    Beide.BeideVerfahren = true;
    Beide.Drehen = true;
    // The year course names only its own room, without the floor or the heading line.
    EXPECT_FALSE(Jahresverlauf(l,
                               *raumMitTitel(QStringLiteral("Zeichensaal")),
                               Beide,
                               [&](const QString &t) { Hinweise << t; }));
    EXPECT_EQ(Hinweise,
              QStringList{QStringLiteral("Raum \"Zeichensaal\": Wände Zeile 2 (AW): Bauartklasse: "
                                         "Der gespeicherte Wert 7 steht nicht in der Auswahl.")});
    EXPECT_TRUE(druck.Zeilen().isEmpty());

    // Corrected, both are computed.
    raumMitTitel(QStringLiteral("Zeichensaal"))->Waende[1].Bauart = 3;
    raumMitTitel(QStringLiteral("01 Hobbyraum"))->tNormI = 20;
    EXPECT_TRUE(Gebaeudewaermebedarf(l, Etagen, {}));
    EXPECT_TRUE(Gebaeudekuehllast(l, Etagen, {}));
    EXPECT_EQ(Texte.size(), 2);
}

TEST_F(BeispielGebaeudeTest, JahresverlaufHinweiseUndMonat)
{
    Jahresschalter Beide;
    Beide.BeideVerfahren = true;
    // Noted so the checks below can show that each year course leaves the month as it was.
    const int Monat = daten.Projekt.Monat;

    tRaum *Zeichensaal = raumMitTitel(QStringLiteral("Zeichensaal"));
    ASSERT_NE(Zeichensaal, nullptr);
    // The Zeichensaal gives two hints: the differing control, then the people or lighting times.
    ASSERT_TRUE(Jahresverlauf(lauf(), *Zeichensaal, Beide));
    const QStringList z = hinweise();
    ASSERT_EQ(z.size(), 2) << z.join(u'\n').toStdString();
    EXPECT_TRUE(z[0].startsWith(QStringLiteral("Regelung unterschiedlich. ")));
    EXPECT_TRUE(z[1].startsWith(QStringLiteral("Die Personen- oder Beleuchtungszeiten ")));
    EXPECT_EQ(daten.Projekt.Monat, Monat);
    // The chart's four series, each in a colour of its own.
    QStringList Reihen;
    for (const QString &Zeile : druck.Zeilen()) {
        if (Zeile.startsWith(QStringLiteral("°DN"))) {
            Reihen << Zeile;
        }
    }
    // With both methods, the chart shows cooling and heat for the EDV and the short method, four
    // series, each with a colour of its own.
    EXPECT_EQ(
            Reihen,
            (QStringList{QStringLiteral("°DNtext:EDV-Verfahren|nach:0|typ:0|farbe:clBlue"),
                         QStringLiteral("°DNtext:Kurz-Verfahren|nach:0|typ:0|farbe:clGreen"),
                         QStringLiteral("°DNtext:EDV-Verfahren (Wärme)|nach:0|typ:0|farbe:clRed"),
                         QStringLiteral(
                                 "°DNtext:Kurz-Verfahren (Wärme)|nach:0|typ:0|farbe:clFuchsia")}));

    tRaum *Hobbyraum = raumMitTitel(QStringLiteral("01 Hobbyraum"));
    ASSERT_NE(Hobbyraum, nullptr);
    ASSERT_TRUE(Jahresverlauf(lauf(), *Hobbyraum, Beide));
    const QStringList h = hinweise();
    ASSERT_EQ(h.size(), 2) << h.join(u'\n').toStdString();
    EXPECT_TRUE(h[0].startsWith(QStringLiteral("Die Personen- oder Beleuchtungszeiten ")));
    EXPECT_TRUE(h[1].endsWith(QStringLiteral(" beim EDV-Verfahren 10%.")));

    // Short method only, with the rotation study: one block, two series, orientations kept.
    daten.Projekt.WerteEDV = false;
    Jahresschalter Drehen;
    Drehen.Drehen = true;
    QStringList Vorher;
    // The walls' orientations are recorded so that the check below proves the rotation put each
    // one back.
    for (const tWand &w : Zeichensaal->Waende) {
        Vorher << w.HR;
    }
    ASSERT_TRUE(Jahresverlauf(lauf(), *Zeichensaal, Drehen));
    EXPECT_TRUE(druck.Zeilen().contains(QStringLiteral("|Kurzverfahren")));
    EXPECT_FALSE(druck.Zeilen().contains(QStringLiteral("|EDV-Verfahren")));
    EXPECT_TRUE(beginntMit(QStringLiteral("°DNtext:Kurz-Verfahren|")));
    EXPECT_TRUE(beginntMit(QStringLiteral("°DNtext:Kurz-Verfahren (Wärme)|")));
    EXPECT_FALSE(beginntMit(QStringLiteral("°DNtext:EDV-Verfahren")));
    EXPECT_TRUE(
            druck.Zeilen().contains(QStringLiteral("Monat|0°|45°|90°|135°|180°|225°|270°|315°")));
    EXPECT_TRUE(beginntMit(QStringLiteral("Summe|")));
    QStringList Nachher;
    for (const tWand &w : Zeichensaal->Waende) {
        Nachher << w.HR;
    }
    EXPECT_EQ(Nachher, Vorher);
    EXPECT_EQ(daten.Projekt.Monat, Monat);
}

TEST_F(GebaeudeTest, JahresverlaufGleicheMaximaBeideFett)
{
    tRaum a = raum(QStringLiteral("A"), 1, 2);
    // Two months share the maximum of 500 W. Both rows are set bold, each with its own hour.
    plan.Eintraege = {{QStringLiteral("A"), 6, 14, 500.0}, {QStringLiteral("A"), 8, 13, 500.0}};
    projekt.WerteEDV = true;
    ASSERT_TRUE(Jahresverlauf(lauf(), a, {}));
    EXPECT_TRUE(enthaelt(QStringLiteral("Juni|°(colfett 500|14")));
    EXPECT_TRUE(enthaelt(QStringLiteral("August|°(colfett 500|13")));
    // A month without load shows 0 and a dash for its hour.
    EXPECT_TRUE(enthaelt(QStringLiteral("Januar|0|-")));

    tRaum h = raum(QStringLiteral("H"), 1, 1);
    druck.clear();
    // A heating-only room has no cooling course: false, and no line.
    EXPECT_FALSE(Jahresverlauf(lauf(), h, {}));
    EXPECT_TRUE(druck.Zeilen().isEmpty());
}

TEST_F(GebaeudeTest, CountsTheEditorRefusesStopBothCommandsBeforeAnyLine)
{
    // 9999 is accepted as a count. 0 and −3 are refused. H is refused only by the heat demand
    // command, and M only by the cooling command, since each command checks only the rooms it
    // computes.
    tRaum a = raum(QStringLiteral("A"), 9999, 3);
    tRaum n = raum(QStringLiteral("N"), 0, 3);
    tRaum m = raum(QStringLiteral("M"), -3, 2);
    tRaum h = raum(QStringLiteral("H"), 0, 1); // heating only
    tRaum x = raum(QStringLiteral("X"), 1, 2);
    plan.Eintraege = {{QStringLiteral("A"), 0, 12, 100.0}};
    Rechenlauf l = lauf();
    QStringList texte;
    QList<const tRaum *> erste;
    // The callback is called once per command, with the whole text and the first refused room, N.
    l.Abgelehnt = [&](const QString &Text, tRaum &Raum) {
        texte << Text;
        erste << &Raum;
    };
    int deckblaetter = 0;
    const auto deckblatt = [&deckblaetter](const QString &) { ++deckblaetter; };
    const QList<Gebaeudeetage> etagen = {{QStringLiteral("EG"), {&a, &n}},
                                         {QStringLiteral("OG"), {&m, &h, &x}}};
    const QString kopf = QStringLiteral(
            "Nicht berechnet. Diese Räume enthalten Werte, die die Eingabe nicht annimmt:");
    const QString nText = QStringLiteral("Etage \"EG\", Raum \"N\": Anzahl gleicher Räume: Die "
                                         "Zahl ist zu klein (mindestens 1).");
    const QString mText = QStringLiteral("Etage \"OG\", Raum \"M\": Anzahl gleicher Räume: Die "
                                         "Zahl ist zu klein (mindestens 1).");
    const QString hText = QStringLiteral("Etage \"OG\", Raum \"H\": Anzahl gleicher Räume: Die "
                                         "Zahl ist zu klein (mindestens 1).");

    // Every refused room of the command's rooms, with its floor, in one information.
    EXPECT_FALSE(Gebaeudekuehllast(l, etagen, deckblatt));
    // The cooling text lists N and M under one heading line, in floor order. H is heating only and
    // is not checked here.
    EXPECT_EQ(texte, QStringList{(QStringList{kopf, nText, mText}.join(u'\n'))});
    EXPECT_EQ(erste, QList<const tRaum *>{&n});
    EXPECT_TRUE(druck.Zeilen().isEmpty());
    // The check runs before any room calculation, so no room was computed and no cover page was
    // written.
    EXPECT_EQ(plan.Laeufe, 0);

    texte.clear();
    erste.clear();
    EXPECT_FALSE(Gebaeudewaermebedarf(l, etagen, deckblatt));
    // The heat demand text lists N and H. M is cooling only and is not checked here.
    EXPECT_EQ(texte, QStringList{(QStringList{kopf, nText, hText}.join(u'\n'))});
    EXPECT_EQ(erste, QList<const tRaum *>{&n});
    EXPECT_TRUE(druck.Zeilen().isEmpty());
    EXPECT_EQ(deckblaetter, 0);

    // Corrected, the rooms are computed; the largest count counts as often as it says.
    n.Anzahl = 1;
    m.Anzahl = 1;
    h.Anzahl = 1;
    ASSERT_TRUE(Gebaeudekuehllast(l, etagen, {}));
    // A's count of 9999 is multiplied in full: 9999 × 100 = 999.900.
    EXPECT_TRUE(enthaelt(QStringLiteral("A|Jan|12|9.999x 100|999.900|100|999.900")));
    EXPECT_TRUE(enthaelt(QStringLiteral("°(sum|999.900||999.900")));
}

// The commands check the project's values themselves, before its rooms: a value its field
// refuses stops both before any line or room calculation, with the field's message.
TEST_F(GebaeudeTest, ARefusedProjectValueStopsBothCommandsBeforeAnyLine)
{
    tRaum a = raum(QStringLiteral("A"), 1, 3);
    // N would be refused too, but is not reported while the project value is refused.
    tRaum n = raum(QStringLiteral("N"), 0, 3); // a room the check refuses too
    plan.Eintraege = {{QStringLiteral("A"), 0, 12, 100.0}};
    Rechenlauf l = lauf();
    QStringList projekttexte;
    QStringList raumtexte;
    l.ProjektAbgelehnt = [&projekttexte](const QString &Text) { projekttexte << Text; };
    l.Abgelehnt = [&raumtexte](const QString &Text, tRaum &) { raumtexte << Text; };
    const QList<Gebaeudeetage> etagen = {{QStringLiteral("EG"), {&a, &n}}};
    // A negative groundwater depth is below the field's minimum of 0, so both commands stop at the
    // project check.
    projekt.Grundwassertiefe = -3;
    const QString meldung = QStringLiteral(
            "Tiefe bis zum Grundwasser [m]: Die Zahl ist zu klein (mindestens 0).");
    for (const bool kuehllast : {true, false}) {
        SCOPED_TRACE(kuehllast ? "Gebäudekühllast" : "Gebäudewärmebedarf");
        projekttexte.clear();
        EXPECT_FALSE(kuehllast ? Gebaeudekuehllast(l, etagen, {})
                               : Gebaeudewaermebedarf(l, etagen, {}));
        ASSERT_EQ(projekttexte.size(), 1);
        // The message is stored untranslated, so TranslateText turns it into the text shown.
        EXPECT_EQ(TranslateText(projekttexte.first()), meldung);
        EXPECT_TRUE(raumtexte.isEmpty());
        EXPECT_TRUE(druck.Zeilen().isEmpty());
        EXPECT_EQ(plan.Laeufe, 0);
    }

    // Put right, the rooms are checked and computed.
    projekt.Grundwassertiefe = 3;
    projekttexte.clear();
    // With the project put right, the room check runs and reports N once. The command still
    // returns false until N's count is corrected.
    EXPECT_FALSE(Gebaeudekuehllast(l, etagen, {}));
    EXPECT_TRUE(projekttexte.isEmpty());
    EXPECT_EQ(raumtexte.size(), 1);
    n.Anzahl = 1;
    ASSERT_TRUE(Gebaeudekuehllast(l, etagen, {}));
    EXPECT_GT(plan.Laeufe, 0);
}

TEST_F(GebaeudeTest, AtMostFiftyRefusedRoomsAreListed)
{
    // Sixty copies of a room with count 0 are all refused.
    QList<tRaum> raeume(60, raum(QStringLiteral("R"), 0, 3));
    QList<tRaum *> zeiger;
    for (tRaum &r : raeume) {
        zeiger << &r;
    }
    const QList<AbgelehnterRaum> abgelehnt = GebaeudePruefen({{QStringLiteral("EG"), zeiger}},
                                                             2,
                                                             tProjekt());
    ASSERT_EQ(abgelehnt.size(), 60);
    const QStringList zeilen = GebaeudeAblehnungText(abgelehnt).split(u'\n');
    // One heading line, fifty rooms, and one line for the remaining 60 − 50 = 10 rooms make 52
    // lines.
    ASSERT_EQ(zeilen.size(), 52);
    EXPECT_EQ(zeilen.last(), QStringLiteral("... und 10 weitere Räume."));
}

} // namespace
} // namespace frigano::test
