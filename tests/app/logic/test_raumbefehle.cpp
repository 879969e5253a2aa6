/*
 * Tests the four room commands, EdvBericht, KurzBericht, HeizBericht and RaumaufbauBericht. Each
 * one runs on a RaumBericht that the fixture builds around the print document, the working room,
 * the project and the VDI tables. The fixture loads the example project and opens a room from the
 * tree into the editor. It swaps the report's callbacks for lambdas that count applies, can refuse
 * them, collect notes, and write one marker line per cover sheet or chart. Expected lines come
 * from the room model's own print methods, run on a copy of the working room, so each test
 * compares placement and order rather than figures. The document starts with one old line: a built
 * report leaves no trace of it, and a refused command leaves it as the only line.
 */
#include "steuerungfixture.h"

#include "app/logic/raumbefehle.h"

#include "model/druckdokument.h"
#include "model/konstanten.h"
#include "model/vditabellen.h"

#include "support/raumbau.h"
#include "support/zeilen.h"

#include <functional>

namespace frigano {
namespace {

// The four room commands on the example project's rooms, with a cover sheet and charts that
// write one line each, so that their places in the report show.
class RaumbefehleTest : public test::SteuerungTest
{
protected:
    void SetUp() override
    {
        SteuerungTest::SetUp();
        // ASSERT stops the test here if the example project fails to load, since every test picks
        // its rooms by tree row.
        ASSERT_TRUE(ladeBeispiel());
        // The VDI tables are filled before any command reads them through bericht().
        LadeVDITabellen(*daten.Tabellen, &VdiBlockAusProgramm);
        // After a refused command the document must still hold exactly this line; a report that is
        // built replaces it.
        druck.Zeile(QStringLiteral("alter Bericht"));
    }
    // Clicks tree row i: the room goes into the editor.
    // Room i shown as stored: an edit of the room shown before goes unasked.
    void raum(int i)
    {
        // Dropping the editor's state first means a test that changed the working room in an
        // earlier step starts again from room i as stored.
        steuerung->RaumVerwerfen();
        waehle(i);
        steuerung->BaumKlick();
        // The edited room must have a row in the tree after the click; without one every command
        // refuses, as the refusal test shows.
        ASSERT_NE(ZeileVon(baum.view, daten.Bearbeitet), nullptr);
    }
    RaumBericht bericht(const KuehlEinstellungen &e)
    {
        // Built on the fixture's document, so each command writes into druck and the tests read
        // its lines directly.
        RaumBericht b(druck, daten.Arbeitsraum, daten.Projekt, *daten.Tabellen, e);
        // Bearbeitet is copied when the report is built, so a test that clears daten.Bearbeitet
        // must do so before calling bericht().
        b.Bearbeitet = daten.Bearbeitet;
        // Stands for the editor's apply: each call is counted in angewandt, and setting ablehnen
        // makes it return false, which stops the command before anything is written.
        b.Anwenden = [this] {
            ++angewandt;
            return !ablehnen;
        };
        // One line per cover sheet with its title, e.g. "Deckblatt Kühllastberechnung", so the
        // tests see where the cover falls.
        b.Deckblatt = [this](const QString &Titel) {
            druck.Zeile(QStringLiteral("Deckblatt ") + Titel);
        };
        // Writes the method flag as 0 or 1 and the chart's mode, e.g. "Diagramm 1 10" for the
        // first EDV chart, or "Diagramm 0 0" to "Diagramm 0 3" for the short method.
        b.Diagramm = [this](bool edv, int Modus) {
            druck.Zeile(QStringLiteral("Diagramm %1 %2").arg(int(edv)).arg(Modus));
        };
        // Notes go to hinweise instead of a window, so a test can compare their exact texts and
        // count them.
        b.Hinweis = [this](const QString &Text) { hinweise << Text; };
        return b;
    }
    // The lines the model writes for the working room as it is now, on a copy of it.
    QStringList kuehllast(bool edv) const
    {
        // Works on a copy, so computing the expected lines leaves the working room's results as
        // the command will find them.
        tRaum r = daten.Arbeitsraum;
        DruckDokument d;
        r.kuehllast(d, daten.Projekt, *daten.Tabellen, edv, !edv);
        return d.Zeilen();
    }
    QStringList eigenschaften(bool edv) const
    {
        tRaum r = daten.Arbeitsraum;
        DruckDokument d;
        // acalc runs on the copy before the properties are printed; the command's properties are
        // expected to match lines made in this order.
        r.acalc(daten.Projekt);
        r.DruckEigenschaften(d, daten.Projekt, *daten.Tabellen, edv);
        return d.Zeilen();
    }
    QStringList kopf() const
    {
        DruckDokument d;
        // The room head, which the charts and the heat report repeat before their lines.
        daten.Arbeitsraum.druckkopf(d, daten.Projekt);
        return d.Zeilen();
    }

    DruckDokument druck;
    // Apply calls since the last reset: a command that reaches the editor makes exactly 1, and one
    // without an edited room makes 0.
    int angewandt = 0;
    bool ablehnen = false;
    QStringList hinweise;
};

// Three switches. The chart tests show that the third alone turns the charts on, and kAlle also
// brings the cover sheet and, for the EDV report, the properties.
const KuehlEinstellungen kAlle{true, true, true};
const KuehlEinstellungen kKeine{false, false, false};

TEST_F(RaumbefehleTest, EdvWithEverySwitchOnWritesCoverPropertiesReportAndTwoCharts)
{
    // Tree row 1 of the example project, the room the notes name "Zeichensaal".
    raum(1);
    // Expected order: the cover, the EDV properties, a "°XA" line, the cooling report, another
    // "°XA", the room head, then the two EDV charts (modes 10 and 11) with three empty lines
    // between them.
    QStringList soll{QStringLiteral("Deckblatt Kühllastberechnung")};
    soll << eigenschaften(true) << QStringLiteral("°XA") << kuehllast(true) << QStringLiteral("°XA")
         << kopf() << QStringLiteral("Diagramm 1 10") << QString() << QString() << QString()
         << QStringLiteral("Diagramm 1 11");
    RaumBericht b = bericht(kAlle);
    ASSERT_TRUE(EdvBericht(b));
    test::erwarteZeilen(druck.Zeilen(), soll);
    // The editor is applied exactly once, even with the cover, the properties and the charts all
    // switched on.
    EXPECT_EQ(angewandt, 1);
    EXPECT_TRUE(hinweise.isEmpty()) << hinweise.join(u'\n').toStdString();
    // The command stores its result in the working room, not only in the printed lines.
    EXPECT_GT(daten.Arbeitsraum.MaxKuehllast, 0);
}

TEST_F(RaumbefehleTest, ShortMethodWritesOnlyItsReportWithEverySwitchOff)
{
    raum(1);
    RaumBericht b = bericht(kKeine);
    // The expected lines are taken before the command runs, from the room as it stands then.
    const QStringList soll = kuehllast(false);
    ASSERT_TRUE(KurzBericht(b));
    test::erwarteZeilen(druck.Zeilen(), soll);
    EXPECT_TRUE(hinweise.isEmpty());
}

TEST_F(RaumbefehleTest, ShortMethodChartsComeOnTwoPagesWithTheirRoomHeads)
{
    raum(1);
    // Four short-method charts, modes 0 to 3, two per page. Each "°XA" line is followed by the
    // room head. The first page has an empty line before its first chart and between its charts;
    // the second page has one only between its charts.
    QStringList soll = kuehllast(false);
    soll << QStringLiteral("°XA") << kopf() << QString() << QStringLiteral("Diagramm 0 0")
         << QString() << QStringLiteral("Diagramm 0 1") << QStringLiteral("°XA") << kopf()
         << QStringLiteral("Diagramm 0 2") << QString() << QStringLiteral("Diagramm 0 3");
    // Only the chart switch is on: no cover sheet, and the short report itself comes first.
    RaumBericht b = bericht({false, false, true});
    ASSERT_TRUE(KurzBericht(b));
    test::erwarteZeilen(druck.Zeilen(), soll);
}

TEST_F(RaumbefehleTest, HeatDemandHasCoverRoomHeadAndHeatingReport)
{
    // Tree row 3; the assertion guards the title that the head is checked for below.
    raum(3);
    ASSERT_EQ(daten.Arbeitsraum.Titel, QStringLiteral("01 Hobbyraum"));
    RaumBericht b = bericht(kAlle);
    ASSERT_TRUE(HeizBericht(b));
    const QStringList &z = druck.Zeilen();
    ASSERT_GT(z.size(), 10);
    EXPECT_EQ(z[0], QStringLiteral("Deckblatt Wärmebedarfsberechnung"));
    const QStringList k = kopf();
    // After the cover come exactly the head lines, then the heating report that heizlast writes
    // with its flag true.
    EXPECT_EQ(z.mid(1, k.size()), k);
    EXPECT_TRUE(k.join(u'\n').contains(QStringLiteral("Geschoß: DIN 4701 Raum: 01 Hobbyraum")));
    tRaum r = daten.Arbeitsraum;
    DruckDokument heiz;
    r.heizlast(heiz, daten.Projekt, true);
    EXPECT_EQ(z.mid(1 + k.size()), heiz.Zeilen());

    // Emptied, so the second run with every switch off is compared on its own.
    druck.clear();
    RaumBericht ohne = bericht(kKeine);
    ASSERT_TRUE(HeizBericht(ohne));
    // Without the cover switch, the heat report opens with the room head itself.
    EXPECT_EQ(druck.Zeilen().first(), k.first());
}

TEST_F(RaumbefehleTest, BuildUpReportsTheRoomAsTheEditorShowsItForTheProjectsMethod)
{
    raum(1);
    for (const bool edv : {true, false}) {
        SCOPED_TRACE(edv);
        // The project's WerteEDV decides which method's properties are printed, so the expected
        // lines use the same flag.
        daten.Projekt.WerteEDV = edv;
        const QStringList vorher = eigenschaften(edv);
        RaumBericht b = bericht(kAlle);
        // An editor holding another set temperature: applied first, as by the calculations.
        b.Anwenden = [this] {
            // The set temperature rises by 1 inside the apply, so a report that read the room
            // before the apply would equal vorher.
            daten.Arbeitsraum.Solltemp += 1.0;
            return true;
        };
        ASSERT_TRUE(RaumaufbauBericht(b));
        // The printed properties match the room after the apply and differ from before it: the
        // apply runs before the room is read.
        EXPECT_EQ(druck.Zeilen(), eigenschaften(edv));
        EXPECT_NE(druck.Zeilen(), vorher);
    }
}

TEST_F(RaumbefehleTest, EdvNotesNameMissingFloorWallsAndCeilingAndGoOn)
{
    const QString fussboden = QStringLiteral(
            "Sie müssen den Fußboden beim EDV-Verfahren angeben, um die inneren Speichermassen "
            "zu berücksichtigen.");
    const QString waende = QStringLiteral(
            "Sie müssen die Innen- und Außenwände beim EDV-Verfahren angeben, um die inneren "
            "Speichermassen zu berücksichtigen.");
    const QString decke = QStringLiteral(
            "Sie müssen die Decke beim EDV-Verfahren angeben, um die inneren Speichermassen zu "
            "berücksichtigen.");
    raum(1);
    tRaum &a = daten.Arbeitsraum;
    // Room 1 as stored names floor, walls and ceiling, so it gets no note.
    EXPECT_TRUE(EdvHinweise(a).isEmpty());

    // Only an outer wall and a window: the floor and the ceiling are missing, while walls are
    // present.
    a.Waende = {test::flaeche(WandAW, QStringLiteral("S"), 5, 3, QStringLiteral("0,5")),
                test::fenster(QStringLiteral("Fensterband Zeichensaal"), QStringLiteral("S"))};
    RaumBericht b = bericht(kKeine);
    // Notes do not stop the report: it returns true and still writes its lines.
    ASSERT_TRUE(EdvBericht(b));
    EXPECT_EQ(hinweise, QStringList({fussboden, decke}));
    EXPECT_GT(druck.Zeilen().size(), 10);

    a.Waende.clear();
    // With no surfaces at all, the three notes come in the order floor, walls, ceiling.
    EXPECT_EQ(EdvHinweise(a), QStringList({fussboden, waende, decke}));
    hinweise.clear();
    RaumBericht kurz = bericht(kKeine);
    // The short method gives none of these notes, even for a room without surfaces.
    ASSERT_TRUE(KurzBericht(kurz));
    EXPECT_TRUE(hinweise.isEmpty());
}

TEST_F(RaumbefehleTest, NothingIsBuiltWithoutARoomOrWhenTheEditorRefuses)
{
    using Befehl = bool (*)(RaumBericht &);
    // Each command carries a name for SCOPED_TRACE, so a failing round says which command it was.
    const std::pair<const char *, Befehl> befehle[] = {{"edv", &EdvBericht},
                                                       {"kurz", &KurzBericht},
                                                       {"heiz", &HeizBericht},
                                                       {"aufbau", &RaumaufbauBericht}};
    raum(1);
    // With no surfaces the EDV command would note three missing parts, so an empty hinweise below
    // shows that a refused apply stops it before any note.
    daten.Arbeitsraum.Waende.clear();
    for (const auto &[name, befehl] : befehle) {
        SCOPED_TRACE(name);
        ablehnen = true;
        angewandt = 0;
        RaumBericht b = bericht(kAlle);
        // "Raumaufbau" too reports the room as the editor shows it.
        EXPECT_FALSE(befehl(b));
        // One apply call, the refusing one, and nothing after it.
        EXPECT_EQ(angewandt, 1);
        EXPECT_EQ(druck.Zeilen(), QStringList{QStringLiteral("alter Bericht")});
        EXPECT_TRUE(hinweise.isEmpty());
        // Restores the old line, so the next command starts from the same document.
        druck.clear();
        druck.Zeile(QStringLiteral("alter Bericht"));
    }

    // The working room lost its row: old values in the editor compute nothing.
    daten.Bearbeitet = nullptr;
    ablehnen = false;
    for (const auto &[name, befehl] : befehle) {
        SCOPED_TRACE(name);
        angewandt = 0;
        RaumBericht b = bericht(kAlle);
        EXPECT_FALSE(befehl(b));
        // Without an edited room, the command refuses before it ever calls the apply.
        EXPECT_EQ(angewandt, 0);
        EXPECT_EQ(druck.Zeilen(), QStringList{QStringLiteral("alter Bericht")});
    }
    EXPECT_TRUE(hinweise.isEmpty());
}

TEST_F(RaumbefehleTest, CoolingCommandsSkipARoomWithoutCoolingLoad)
{
    raum(3);
    // Use 1 gives the room no cooling load: both cooling commands refuse and write nothing, while
    // the heat report is still built.
    daten.Arbeitsraum.Typ = 1;
    RaumBericht edv = bericht(kAlle);
    EXPECT_FALSE(EdvBericht(edv));
    RaumBericht kurz = bericht(kAlle);
    EXPECT_FALSE(KurzBericht(kurz));
    EXPECT_EQ(druck.Zeilen(), QStringList{QStringLiteral("alter Bericht")});
    RaumBericht heiz = bericht(kAlle);
    EXPECT_TRUE(HeizBericht(heiz));
}

// A room the check refuses is named with its value and not computed: no report at all.
TEST_F(RaumbefehleTest, ARoomTheCheckRefusesIsNamedAndNothingIsBuilt)
{
    using Befehl = bool (*)(RaumBericht &);
    for (const Befehl befehl : {Befehl(&EdvBericht),
                                Befehl(&KurzBericht),
                                Befehl(&HeizBericht),
                                Befehl(&RaumaufbauBericht)}) {
        // raum(1) restores the stored room each round, undoing the class set in the round before.
        raum(1);
        // Row 2 of this room is its outer wall (the note says "AW"), and class 7 is outside that
        // box's list.
        daten.Arbeitsraum.Waende[1].Bauart = 7;
        hinweise.clear();
        RaumBericht b = bericht(kAlle);
        EXPECT_FALSE(befehl(b));
        // The note comes through Hinweis and names the room, the row, the kind, the field and the
        // stored value.
        EXPECT_EQ(hinweise,
                  QStringList{QStringLiteral(
                          "Raum \"Zeichensaal\": Wände Zeile 2 (AW): Bauartklasse: Der "
                          "gespeicherte Wert 7 steht nicht in der Auswahl.")});
        EXPECT_EQ(druck.Zeilen(), QStringList{QStringLiteral("alter Bericht")});
    }
}

// "Raumaufbau" reads the zone and the month (the outdoor temperature of its properties): one
// its box does not list is named, through ProjektAbgelehnt when set, and nothing is built; no
// table is read with it (the editor's apply names it in the window).
TEST_F(RaumbefehleTest, BuildUpRefusesAZoneOrMonthNoBoxLists)
{
    const struct
    {
        const char *fall;
        std::function<void(tProjekt &)> setzen;
        QString meldung;
    } faelle[] = {
            {"zone -1",
             [](tProjekt &p) { p.Klimazone = -1; },
             QStringLiteral("Kühllastzone: keine Auswahl")},
            {"zone 6",
             [](tProjekt &p) { p.Klimazone = 6; },
             QStringLiteral("Kühllastzone: Der gespeicherte Wert 6 steht nicht in der Auswahl.")},
            {"month 0",
             [](tProjekt &p) { p.Monat = 0; },
             QStringLiteral("Berechnung für Monat: Der gespeicherte Wert 0 steht nicht in der "
                            "Auswahl.")},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.fall);
        raum(1);
        // The head is saved so each case starts from the stored zone and month; it is restored
        // after both rounds.
        const Projektkopf vorher = daten.Projekt.Kopf();
        f.setzen(daten.Projekt);
        for (const bool lenkt : {false, true}) {
            hinweise.clear();
            QStringList gelenkt;
            RaumBericht b = bericht(kAlle);
            // With ProjektAbgelehnt set, the refusal goes there; without it, Hinweis gets it.
            if (lenkt) {
                b.ProjektAbgelehnt = [&gelenkt](const QString &Text) { gelenkt << Text; };
            }
            EXPECT_FALSE(RaumaufbauBericht(b));
            // Exactly one receiver gets the text, never both.
            EXPECT_EQ(lenkt ? gelenkt : hinweise, QStringList{f.meldung});
            EXPECT_TRUE((lenkt ? hinweise : gelenkt).isEmpty());
            EXPECT_EQ(druck.Zeilen(), QStringList{QStringLiteral("alter Bericht")});
        }
        daten.Projekt.Kopf() = vorher;
    }
    raum(1);
    // Zone 5, the highest accepted, lets the report be built.
    daten.Projekt.Klimazone = 5;
    RaumBericht b = bericht(kAlle);
    EXPECT_TRUE(RaumaufbauBericht(b));
}

// A calculation the project's data refuse shows its reasons under the report's room head and
// title, without empty charts after them.
TEST_F(RaumbefehleTest, RefusedCalculationShowsItsReasonsUnderItsHeadAndNoCharts)
{
    for (const bool Edv : {true, false}) {
        SCOPED_TRACE(Edv ? "EDV" : "Kurz");
        raum(1);
        // Zone 0: both cooling commands still return true. Instead of refusing, they write the
        // room head, the method's title line and the reason.
        daten.Projekt.Klimazone = 0;
        druck.clear();
        RaumBericht b = bericht(kKeine);
        ASSERT_TRUE(Edv ? EdvBericht(b) : KurzBericht(b));
        QStringList erwartet = kopf();
        erwartet << (Edv ? QStringLiteral("°ÜKühllastberechnung - EDV-Verfahren")
                         : QStringLiteral("°ÜKühllastberechnung - Kurzverfahren"))
                 << QStringLiteral("Berechnung nicht möglich: Klimazone außerhalb 1..5: 0");
        EXPECT_EQ(druck.Zeilen(), erwartet);
        druck.clear();
        // Even with the chart switch on, no chart line follows the reason.
        RaumBericht mitDiagrammen = bericht({false, false, true});
        ASSERT_TRUE(Edv ? EdvBericht(mitDiagrammen) : KurzBericht(mitDiagrammen));
        for (const QString &z : druck.Zeilen()) {
            EXPECT_FALSE(z.startsWith(QStringLiteral("Diagramm"))) << z.toStdString();
        }
    }
}

TEST_F(RaumbefehleTest, ResultsBeyondTheRoomsRangeAreNamedAndNotShown)
{
    const struct
    {
        const char *Fall;
        std::function<void(tRaum &)> Aendern;
        bool Kuehllast; // the cooling load leaves the range too
    } Faelle[] = {
            // Every value within its field's bounds.
            {"outer wall",
             [](tRaum &r) {
                 // 1000 × 1000 × 999 = 999,000,000 for this wall. Each factor is within its
                 // field's bound, yet the result leaves the room's range.
                 r.Waende[1].Breite = 1000.0;
                 r.Waende[1].Hoehe = 1000.0;
                 r.Waende[1].Anz = 999;
             },
             true},
            {"ventilation",
             [](tRaum &r) {
                 // 100 × 5,400,000 = 540,000,000 from the air change and the volume, both within
                 // their bounds.
                 r.BetaMin = 100.0;
                 r.VRaum = 5400000.0;
             },
             false},
    };
    const QString Meldung = QStringLiteral(
            "Raum \"01 Hobbyraum\" ist nicht berechenbar: das Ergebnis ");
    for (const auto &c : Faelle) {
        SCOPED_TRACE(c.Fall);
        // Room 3 each round, so the change made in the previous case is dropped.
        raum(3);
        ASSERT_EQ(daten.Arbeitsraum.Titel, QStringLiteral("01 Hobbyraum"));
        c.Aendern(daten.Arbeitsraum);
        hinweise.clear();
        RaumBericht heiz = bericht(kAlle);
        // The heat command refuses with one note that names the room and asks for its sizes and
        // values to be checked.
        EXPECT_FALSE(HeizBericht(heiz));
        ASSERT_EQ(hinweise.size(), 1);
        EXPECT_TRUE(hinweise[0].startsWith(Meldung)) << hinweise[0].toStdString();
        EXPECT_TRUE(hinweise[0].endsWith(
                QStringLiteral("Bitte prüfen Sie die Maße und Werte des Raumes.")));
        // The room keeps the value; the result field it would fill holds 0.
        ASSERT_TRUE(daten.Arbeitsraum.Ueberlauf.has_value());
        if (!c.Kuehllast) {
            // 2147483647 is the largest 32-bit int, and the kept value lies beyond it.
            EXPECT_GT(*daten.Arbeitsraum.Ueberlauf, 2147483647.0);
            EXPECT_EQ(daten.Arbeitsraum.Lueftungswaermebedarf, 0);
        }
        for (const bool Edv : {true, false}) {
            hinweise.clear();
            RaumBericht b = bericht(kKeine);
            // The cooling commands refuse only in the wall case, whose cooling load leaves the
            // range too; for ventilation they succeed without a note.
            EXPECT_EQ(Edv ? EdvBericht(b) : KurzBericht(b), !c.Kuehllast) << Edv;
            EXPECT_EQ(hinweise.size(), c.Kuehllast ? 1 : 0) << Edv;
            if (c.Kuehllast) {
                EXPECT_TRUE(hinweise.value(0).startsWith(Meldung)) << Edv;
                // A refused cooling load leaves MaxKuehllast at 0.
                EXPECT_EQ(daten.Arbeitsraum.MaxKuehllast, 0);
            }
        }
    }
}

} // namespace
} // namespace frigano
