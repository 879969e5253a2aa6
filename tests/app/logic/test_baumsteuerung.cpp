/*
 * Drives KuehlSteuerung through the tree commands, clicks, saves and part copies of the example
 * project, against the views, UI, editor and data the fixture provides. Each test selects a row
 * with waehle or SetItemIndex, queues the texts for input boxes in ui.inputs and the answers for
 * message boxes in ui.answers, runs one command, then reads ui.requests, baumZeilen(), the rooms
 * behind the rows and daten.Arbeitsraum and daten.Bearbeitet. Queues must be filled before the
 * command runs, since the command takes them in the order it asks. Several tests reload the
 * example between cases so no case sees another's changes.
 */
#include "steuerungfixture.h"

#include "model/druckdokument.h"
#include "model/etage.h"
#include "model/konstanten.h"

namespace frigano {
namespace {

// Key code passed to BaumTaste and ZeitTaste as the delete key.
constexpr quint16 kDelete = 46;

// Fixture for every test below: the example project loaded, the editor's call log empty, and input
// boxes with a check box answered from ui.inputs.
class BaumsteuerungTest : public test::SteuerungTest
{
protected:
    // Runs before each test; ladeBeispiel must succeed or the test stops.
    void SetUp() override
    {
        SteuerungTest::SetUp();
        ASSERT_TRUE(ladeBeispiel());
        // Clears what loading logged so tests that read editor.calls see only their own command's
        // calls.
        editor.calls.clear();
        // Replaces the input-with-checkbox dialog so commands such as NeuerRaum read their name
        // from ui.inputs and their check box from haken.
        steuerung->EingabeMitHaken = [this](const QString &Caption,
                                            const QString &Prompt,
                                            const QString &CheckText,
                                            QString &Text,
                                            bool &Checked) {
            // Logged with kind "input" so tests can tell input boxes from message boxes; checkText
            // is read back by the cooling-load test.
            ui.requests.append({QStringLiteral("input"), Caption, Prompt, -1, {}, CheckText});
            // An empty queue answers as a cancelled box, so a command that asks more often than a
            // test expects gets false rather than a stale text.
            if (ui.inputs.isEmpty()) {
                return false;
            }
            Text = ui.inputs.takeFirst();
            Checked = haken;
            return true;
        };
    }

    // State the check box reports on each input; false unless a test sets it, as the new-room test
    // does to ask for a room without cooling load.
    bool haken = false;
};

// One command of the tree's context menu, run on the example project.
struct Befehl
{
    // Label shown by SCOPED_TRACE when a case fails.
    const char *name;
    int zeile; // selected row before the command, -1 none
    // Texts queued for the command's input boxes; each must be used up.
    QStringList inputs;
    // Answers queued for message boxes; in these cases 0 confirms and 1 cancels, and each must be
    // used up.
    QList<int> answers;
    // The command, run on the controller after the row is selected.
    std::function<void(KuehlSteuerung &)> run;
    QStringList meldungen; // texts of the message boxes after the input boxes
    QStringList baum; // empty: unchanged
};

// Every case starts from a freshly loaded example and checks both the message texts and the whole
// tree afterwards.
TEST_F(BaumsteuerungTest, ContextMenuCommands)
{
    // The example's tree: floor "VDI 2078" with "Zeichensaal" at row 1, floor "DIN 4701" at row 2
    // with "01 Hobbyraum" at row 3 and "05 Schlafzimmer" at row 4.
    const QStringList beispiel = baumZeilen();
    auto neuerRaum = [](KuehlSteuerung &s) { s.NeuerRaum(); };
    auto umbenennen = [](KuehlSteuerung &s) { s.Umbenennen(); };
    auto loeschen = [](KuehlSteuerung &s) { s.Loeschen(); };
    // The name checks differ by command: a new room clashes only with rooms of its own floor, so
    // "05 Schlafzimmer" may be added under "VDI 2078"; any clash ignores case; a blank name does
    // nothing and says nothing; renaming to the exact current name is accepted silently while
    // another case of it is refused; a bar in a name stays in the one caption; a floor that still
    // has rooms is not deleted; a new floor's name is trimmed and the floor is appended last.
    const Befehl faelle[] = {
            {"room name taken in other case",
             2,
             {QStringLiteral("01 HOBBYRAUM")},
             {},
             neuerRaum,
             {QStringLiteral("Der Raum \"01 HOBBYRAUM\" existiert schon.")},
             {}},
            {"room name free on another floor",
             1,
             {QStringLiteral("05 Schlafzimmer")},
             {},
             neuerRaum,
             {},
             {QStringLiteral("VDI 2078 72"),
              QStringLiteral("  Zeichensaal 89"),
              QStringLiteral("  05 Schlafzimmer 89"),
              QStringLiteral("DIN 4701 72"),
              QStringLiteral("  01 Hobbyraum 89"),
              QStringLiteral("  05 Schlafzimmer 87")}},
            {"new room without a floor",
             -1,
             {},
             {},
             neuerRaum,
             {QStringLiteral("Sie müssen zuerst eine Etage auswählen.")},
             {}},
            {"empty room name", 0, {QStringLiteral("  ")}, {}, neuerRaum, {}, {}},
            {"rename a room to itself in other case",
             1,
             {QStringLiteral("ZEICHENSAAL")},
             {},
             umbenennen,
             {QStringLiteral("Der Name existiert schon.")},
             {}},
            {"rename a room to a sibling",
             3,
             {QStringLiteral("05 schlafzimmer")},
             {},
             umbenennen,
             {QStringLiteral("Der Name existiert schon.")},
             {}},
            {"rename to the same name", 1, {QStringLiteral("Zeichensaal")}, {}, umbenennen, {}, {}},
            {"rename a floor to another floor's name",
             0,
             {QStringLiteral("din 4701")},
             {},
             umbenennen,
             {QStringLiteral("Der Name existiert schon.")},
             {}},
            {"name with a bar stays one cell",
             4,
             {QStringLiteral("Bad|WC")},
             {},
             umbenennen,
             {},
             {QStringLiteral("VDI 2078 72"),
              QStringLiteral("  Zeichensaal 89"),
              QStringLiteral("DIN 4701 72"),
              QStringLiteral("  01 Hobbyraum 89"),
              QStringLiteral("  Bad|WC 87")}},
            {"floor with rooms", 2, {}, {}, loeschen, {QStringLiteral("Enthält noch Räume.")}, {}},
            {"delete a room: cancel",
             4,
             {},
             {1},
             loeschen,
             {QStringLiteral("Wollen Sie den Raum \"05 Schlafzimmer\" wirklich löschen?")},
             {}},
            {"delete a room: yes",
             4,
             {},
             {0},
             loeschen,
             {QStringLiteral("Wollen Sie den Raum \"05 Schlafzimmer\" wirklich löschen?")},
             {QStringLiteral("VDI 2078 72"),
              QStringLiteral("  Zeichensaal 89"),
              QStringLiteral("DIN 4701 72"),
              QStringLiteral("  01 Hobbyraum 89")}},
            {"duplicate a floor",
             0,
             {},
             {},
             [](KuehlSteuerung &s) { s.Dublizieren(); },
             {QStringLiteral("Es wurde kein Raum ausgewählt")},
             {}},
            {"new floor",
             -1,
             {QStringLiteral(" OG ")},
             {},
             [](KuehlSteuerung &s) { s.NeueEtage(); },
             {},
             beispiel + QStringList{QStringLiteral("OG 72")}},
    };
    // ProjektLaden restores the example before each case, since the previous case may have added,
    // renamed or deleted rows.
    for (const Befehl &f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(steuerung->ProjektLaden());
        waehle(f.zeile);
        // Cleared after selection so only requests made by the command are compared.
        ui.requests.clear();
        ui.inputs = f.inputs;
        ui.answers = f.answers;
        f.run(*steuerung);
        QStringList meldungen;
        // Input boxes are left out: meldungen holds only the message texts, in the order they were
        // shown.
        for (const auto &r : ui.requests) {
            if (r.kind != QStringLiteral("input")) {
                meldungen << r.text;
            }
        }
        EXPECT_EQ(meldungen, f.meldungen);
        // An empty expected tree means the command must leave the example exactly as loaded.
        EXPECT_EQ(baumZeilen(), f.baum.isEmpty() ? beispiel : f.baum);
        // Left-over inputs or answers mean the command asked fewer questions than the case
        // expects.
        EXPECT_TRUE(ui.inputs.isEmpty());
        EXPECT_TRUE(ui.answers.isEmpty());
    }
}

// Names are judged on the project's titles, never on what a row shows: with the rows of
// "01 Hobbyraum" and "Zeichensaal" showing other captions, a new room, a rename and a copy
// meet the titles.
TEST_F(BaumsteuerungTest, RoomNamesAreJudgedOnTheProjectsTitles)
{
    ASSERT_TRUE(steuerung->ProjektLaden());
    // Collects the texts of all non-input requests made since ui.requests was last cleared.
    const auto meldungen = [this] {
        QStringList m;
        for (const auto &r : ui.requests) {
            if (r.kind != QStringLiteral("input")) {
                m << r.text;
            }
        }
        return m;
    };
    // Only the captions change; the rooms' titles stay "01 Hobbyraum" and "Zeichensaal", so each
    // check below tells captions from titles.
    zeile(3)->SetCaption(QStringLiteral("Anders"));
    zeile(1)->SetCaption(QStringLiteral("Auch anders"));

    // Row 2 is the "DIN 4701" floor: "01 hobbyraum" clashes with the title of row 3, while
    // "Anders", now only the caption of row 3, is free.
    waehle(2);
    ui.requests.clear();
    ui.inputs = {QStringLiteral("01 hobbyraum")};
    steuerung->NeuerRaum();
    EXPECT_EQ(meldungen(),
              QStringList{QStringLiteral("Der Raum \"01 hobbyraum\" existiert schon.")});
    ui.requests.clear();
    ui.inputs = {QStringLiteral("Anders")};
    steuerung->NeuerRaum();
    EXPECT_TRUE(meldungen().isEmpty()) << meldungen().join(u'\n').toStdString();
    // The accepted room is appended after the floor's last room, at row 5.
    EXPECT_EQ(RaumLesen(zeile(5))->Titel, QStringLiteral("Anders"));

    // Renamed to the title of a sibling whose row shows another caption: refused; the name
    // offered is the room's own title.
    waehle(4);
    ui.requests.clear();
    ui.inputs = {QStringLiteral("01 HOBBYRAUM")};
    steuerung->Umbenennen();
    EXPECT_EQ(meldungen(), QStringList{QStringLiteral("Der Name existiert schon.")});
    EXPECT_EQ(RaumLesen(zeile(4))->Titel, QStringLiteral("05 Schlafzimmer"));

    // The copy is named after the title.
    waehle(1);
    ui.requests.clear();
    steuerung->Dublizieren();
    // The copy's name comes from the title "Zeichensaal", not from the caption "Auch anders" its
    // row shows.
    EXPECT_EQ(daten.Arbeitsraum.Titel, QStringLiteral("Kopie Zeichensaal"));
}

// Each expected state is built from the one before, so a room enables what a floor does plus
// Dublizieren and Kopieren.
TEST_F(BaumsteuerungTest, MenuStates)
{
    BaumMenuZustand keine;
    BaumMenuZustand etage = keine;
    etage.NeuerRaum = etage.Loeschen = etage.Umbenennen = true;
    BaumMenuZustand raum = etage;
    raum.Dublizieren = raum.Kopieren = true;
    // Row 4's room has Typ 1, as the cooling-load test asserts; only such a room also offers
    // KuehllastErgaenzen.
    BaumMenuZustand heizraum = raum;
    heizraum.KuehllastErgaenzen = true;
    BaumMenuZustand ohneAuswahl = keine;
    ohneAuswahl.NeuerRaum = true;

    waehle(-1);
    EXPECT_EQ(steuerung->MenuZustand(), ohneAuswahl);
    waehle(0);
    EXPECT_EQ(steuerung->MenuZustand(), etage);
    waehle(1);
    EXPECT_EQ(steuerung->MenuZustand(), raum);
    waehle(4);
    EXPECT_EQ(steuerung->MenuZustand(), heizraum);
    // With no rows at all, even NeuerRaum is off, unlike a tree that merely has no selection.
    baum.view.ClearItems();
    EXPECT_EQ(steuerung->MenuZustand(), keine);
}

// With haken set, the new room gets Typ 1 and becomes the editor's room: tree row, editor data and
// room sheet all switch to it.
TEST_F(BaumsteuerungTest, NewRoomWithoutCoolingLoadBecomesTheEditorsRoom)
{
    waehle(3);
    haken = true;
    ui.inputs = {QStringLiteral(" Büro ")};
    steuerung->NeuerRaum();
    // Row 3 lies on "DIN 4701", so " Büro " is trimmed and appended after that floor's last room,
    // at row 5.
    EXPECT_EQ(baumZeilen().at(5), QStringLiteral("  Büro 87"));
    EXPECT_EQ(baum.view.ItemIndex(), 5);
    EXPECT_EQ(RaumVon(zeile(5))->Typ, 1);
    EXPECT_EQ(RaumVon(zeile(5))->Etage, EtageVon(zeile(2)));
    EXPECT_EQ(ZeileVon(baum.view, daten.Bearbeitet), zeile(5));
    EXPECT_EQ(daten.Arbeitsraum.Titel, QStringLiteral("Büro"));
    EXPECT_EQ(ui.requests[0].checkText, QStringLiteral("keine Kühllast"));
    EXPECT_EQ(ansicht.calls.last(), QStringLiteral("Raumdaten"));
    EXPECT_TRUE(editor.calls.contains(QStringLiteral("RaumZuForm")));

    // The second name differs from "Büro" only in case on the same floor, so it is refused
    // whatever the check box says.
    haken = false;
    ui.inputs = {QStringLiteral("büro")};
    steuerung->NeuerRaum();
    EXPECT_EQ(ui.texts().last(), QStringLiteral("Der Raum \"büro\" existiert schon."));
}

// Setting Anzahl on the working room makes the editor's room, "Zeichensaal" at row 1, differ from
// its project room.
TEST_F(BaumsteuerungTest, NewRoomSettlesPendingEditsOfTheEditedRoomFirst)
{
    daten.Arbeitsraum.Anzahl = 4;
    waehle(0);
    ui.inputs = {QStringLiteral("Flur")};
    ui.answers = {0};
    steuerung->NeuerRaum();
    // First the input box for the name, then the question about the pending edits: the name is
    // asked before the edits are settled.
    ASSERT_EQ(ui.requests.size(), 2);
    EXPECT_EQ(ui.requests[1].text,
              QStringLiteral(
                      "Sie haben Änderungen im Raum Zeichensaal vorgenommen. Raumdaten sichern?"));
    // Answer 0 wrote the pending Anzahl into row 1's room; the new room at row 2 has the default
    // of 1 and is now the edited room, with no edits pending.
    EXPECT_EQ(RaumVon(zeile(1))->Anzahl, 4);
    EXPECT_EQ(RaumVon(zeile(2))->Titel, QStringLiteral("Flur"));
    EXPECT_EQ(RaumVon(zeile(2))->Anzahl, 1);
    EXPECT_EQ(ZeileVon(baum.view, daten.Bearbeitet), zeile(2));
    EXPECT_FALSE(steuerung->RaumGeaendert());

    // "n": the edits go, the new room comes without a second question.
    daten.Arbeitsraum.Anzahl = 5;
    ui.requests.clear();
    ui.inputs = {QStringLiteral("Lager")};
    ui.answers = {1};
    steuerung->NeuerRaum();
    EXPECT_EQ(ui.requests.size(), 2);
    EXPECT_EQ(RaumVon(zeile(2))->Anzahl, 1);
    EXPECT_EQ(daten.Arbeitsraum.Titel, QStringLiteral("Lager"));

    // A refused apply ends the command: no new room.
    daten.Arbeitsraum.Anzahl = 6;
    // With editor.refuse the answer 0 cannot be applied, so the command stops before adding a row
    // and the working room stays "Lager".
    editor.refuse = true;
    ui.inputs = {QStringLiteral("Archiv")};
    ui.answers = {0};
    const int vorher = baum.view.ItemCount();
    steuerung->NeuerRaum();
    EXPECT_EQ(baum.view.ItemCount(), vorher);
    EXPECT_EQ(daten.Arbeitsraum.Titel, QStringLiteral("Lager"));
}

// The example opens with "Zeichensaal" at row 1 in the editor; the memo set on row 3 shows that a
// click loads the memo with the room.
TEST_F(BaumsteuerungTest, ClickAsksAboutTheEditedRoom)
{
    RaumVon(zeile(3))->memo = QStringLiteral("Nordseite");
    daten.Arbeitsraum.Anzahl = 3;

    // "yes" refused: the click ends, the editor keeps its room and row.
    editor.refuse = true;
    ui.answers = {0};
    // SetItemIndex itself runs the click handling, which asks about the pending edits before it
    // changes the editor.
    baum.view.SetItemIndex(3);
    EXPECT_EQ(ui.texts(),
              QStringList{QStringLiteral(
                      "Sie haben Änderungen im Raum Zeichensaal vorgenommen. Raumdaten sichern?")});
    // A refused apply keeps the editor on row 1 with Anzahl 3 still pending.
    EXPECT_EQ(ZeileVon(baum.view, daten.Bearbeitet), zeile(1));
    EXPECT_EQ(daten.Arbeitsraum.Anzahl, 3);
    EXPECT_TRUE(steuerung->RaumGeaendert());

    // "yes" applied: into the edited room, then the clicked room with its memo.
    editor.refuse = false;
    ui.answers = {0};
    waehle(1);
    baum.view.SetItemIndex(3);
    // The pending Anzahl reaches row 1's room before the editor loads row 3's room, with its
    // title, memo and floor.
    EXPECT_EQ(RaumVon(zeile(1))->Anzahl, 3);
    EXPECT_EQ(ZeileVon(baum.view, daten.Bearbeitet), zeile(3));
    EXPECT_EQ(daten.Arbeitsraum.Titel, QStringLiteral("01 Hobbyraum"));
    EXPECT_EQ(daten.Arbeitsraum.memo, QStringLiteral("Nordseite"));
    EXPECT_EQ(daten.Arbeitsraum.Etage->Etage, QStringLiteral("DIN 4701"));
    EXPECT_FALSE(steuerung->RaumGeaendert());
    EXPECT_FALSE(ansicht.sichern);

    // A floor changes nothing.
    editor.calls.clear();
    // A floor row has no room to show, so the click leaves the editor and its room alone.
    baum.view.SetItemIndex(0);
    EXPECT_EQ(ZeileVon(baum.view, daten.Bearbeitet), zeile(3));
    EXPECT_TRUE(editor.calls.isEmpty());
}

// Changing memo and Typ makes the working room differ; Sichern writes both into row 1's room.
TEST_F(BaumsteuerungTest, SaveButtonWritesTheWorkingRoomIntoItsRowWithTheMemo)
{
    daten.Arbeitsraum.memo = QStringLiteral("neu");
    daten.Arbeitsraum.Typ = 1;
    EXPECT_TRUE(steuerung->RaumGeaendert());
    ASSERT_TRUE(steuerung->Sichern());
    EXPECT_EQ(RaumVon(zeile(1))->memo, QStringLiteral("neu"));
    // The row still leads to its own project room after the save, and its image index moves from
    // the 89 it had to 87 with the new Typ.
    EXPECT_EQ(ZeileVon(baum.view, ProjektraumVon(zeile(1))), zeile(1));
    EXPECT_EQ(zeile(1)->ImageIndex(), 87);
    EXPECT_FALSE(steuerung->RaumGeaendert());
}

// Pending is one comparison of the room as the editor shows it with the project's room, never
// a flag: an edit undone is no edit, whatever was changed on the way; a text the editor shows
// that no value stands for counts; the windows' copy of their window type's values does not.
// "sichern" follows it.
TEST_F(BaumsteuerungTest, PendingIsWhatTheEditorShowsAgainstTheProjectsRoom)
{
    // Edits applied to the working room in the order a case lists them; Gesichert saves in the
    // middle of a sequence.
    enum Schritt {
        Anzahl4,
        Anzahl1,
        Licht,
        LichtWeg,
        Memo,
        MemoWeg,
        Schwelle,
        Fenstermasse,
        FeldUnlesbar,
        Gesichert
    };
    const struct
    {
        const char *name;
        QList<Schritt> schritte;
        bool geaendert;
    } faelle[] = {
            {"a value differs", {Anzahl4}, true},
            {"typed back", {Anzahl4, Anzahl1}, false},
            {"a lighting item added and deleted again", {Licht, LichtWeg}, false},
            {"another edit first", {Licht, Anzahl4, Anzahl1}, true},
            {"the memo typed and typed back", {Memo, MemoWeg}, false},
            {"the door threshold, kept in memory only", {Schwelle}, true},
            {"the windows' copy of their window type's values", {Fenstermasse}, false},
            {"a field that shows what no value stands for", {FeldUnlesbar}, true},
            {"secured, then changed and typed back", {Anzahl4, Gesichert, Anzahl1, Anzahl4}, false},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        // Each case starts from the loaded example so earlier edits and saves do not carry over.
        ASSERT_TRUE(ladeBeispiel());
        ASSERT_FALSE(steuerung->RaumGeaendert());
        bool unlesbar = false;
        // The hook reports whether the editor's fields read back into a room; once FeldUnlesbar
        // sets unlesbar it reports false, and that alone must count as pending.
        editor.gezeigt = [&unlesbar](tRaum &) { return !unlesbar; };
        for (const Schritt s : f.schritte) {
            tRaum &a = daten.Arbeitsraum;
            switch (s) {
            case Anzahl4:
                a.Anzahl = 4;
                break;
            case Anzahl1:
                a.Anzahl = 1;
                break;
            case Licht:
                a.Beleuchtung.append(tBeleuchtung());
                break;
            case LichtWeg:
                a.Beleuchtung.removeLast();
                break;
            case Memo:
                a.memo += QStringLiteral("x");
                break;
            case MemoWeg:
                a.memo.chop(1);
                break;
            case Schwelle:
                a.TuerMitSchwelle = !a.TuerMitSchwelle;
                break;
            case Fenstermasse:
                // Only window surfaces change, in width and in their Ks text; this copy of the
                // window type's values must not count as an edit.
                for (tWand &w : a.Waende) {
                    if (w.Typ == WandAF) {
                        w.Breite += 1.0;
                        w.Ks = QStringLiteral("9,9");
                    }
                }
                break;
            case FeldUnlesbar:
                unlesbar = true;
                break;
            case Gesichert:
                // After a save the saved room is the comparison base: Anzahl 4 then 1 then 4 ends
                // where the save left it, so nothing is pending.
                ASSERT_TRUE(steuerung->Sichern());
                // "sichern" writes the whole working room into the project.
                ASSERT_FALSE(steuerung->RaumGeaendert());
                break;
            }
        }
        // SichernPruefen runs the comparison; both RaumGeaendert and the view's sichern state must
        // agree with the case.
        steuerung->SichernPruefen();
        EXPECT_EQ(steuerung->RaumGeaendert(), f.geaendert);
        EXPECT_EQ(ansicht.sichern, f.geaendert);
        // The hook captures the loop's local unlesbar by reference, so it is cleared before that
        // local goes out of scope.
        editor.gezeigt = nullptr;
    }
}

TEST_F(BaumsteuerungTest, RenameAndDeleteTouchTheEditorOnlyForItsRow)
{
    // Row 3 is not the editor's room, so its rename must leave the working room's title as
    // "Zeichensaal".
    waehle(3);
    ui.inputs = {QStringLiteral("Keller")};
    steuerung->Umbenennen();
    EXPECT_EQ(RaumVon(zeile(3))->Titel, QStringLiteral("Keller"));
    EXPECT_EQ(daten.Arbeitsraum.Titel, QStringLiteral("Zeichensaal"));

    // Renaming the editor's own row renames both the project room and the working room.
    waehle(1);
    ui.inputs = {QStringLiteral("Labor")};
    steuerung->Umbenennen();
    EXPECT_EQ(daten.Arbeitsraum.Titel, QStringLiteral("Labor"));
    EXPECT_EQ(RaumVon(zeile(1))->Titel, QStringLiteral("Labor"));

    waehle(2);
    ui.inputs = {QStringLiteral("Erdgeschoss")};
    steuerung->Umbenennen();
    EXPECT_EQ(EtageVon(zeile(2))->Etage, QStringLiteral("Erdgeschoss"));
    // Requests are not cleared between renames: entries 0 and 1 are the two room renames, entry 2
    // is the floor rename's input box, whose text is its caption.
    EXPECT_EQ(ui.requests.at(2).text, QStringLiteral("Etage umbenennen"));

    // Deleting another room leaves the editor alone.
    editor.calls.clear();
    waehle(3);
    ui.answers = {0};
    // The delete key on a row not shown in the editor deletes after answer 0 and makes no editor
    // call.
    steuerung->BaumTaste(kDelete);
    EXPECT_EQ(ZeileVon(baum.view, daten.Bearbeitet), zeile(1));
    EXPECT_TRUE(editor.calls.isEmpty());

    // Deleting the editor's room clears it.
    daten.Arbeitsraum.Anzahl = 4;
    waehle(1);
    ui.answers = {0};
    steuerung->Loeschen();
    EXPECT_EQ(ZeileVon(baum.view, daten.Bearbeitet), nullptr);
    EXPECT_EQ(editor.calls, QStringList{QStringLiteral("RaumZuForm")});
    EXPECT_FALSE(steuerung->RaumGeaendert());
    EXPECT_TRUE(ansicht.raumsheet);

    // The renamed floor survives a save and a load.
    ASSERT_TRUE(steuerung->ProjektSpeichern());
    ASSERT_TRUE(steuerung->ProjektLaden());
    EXPECT_EQ(baumZeilen(),
              (QStringList{QStringLiteral("VDI 2078 72"),
                           QStringLiteral("Erdgeschoss 72"),
                           QStringLiteral("  05 Schlafzimmer 87")}));
}

TEST_F(BaumsteuerungTest, DeletingTheLastRoomHidesTheRoomSheet)
{
    // The three inputs are taken in order by Neu, NeueEtage and NeuerRaum, so room "R" lands on
    // the new floor "EG".
    ui.inputs = {QStringLiteral("Neu"), QStringLiteral("EG"), QStringLiteral("R")};
    steuerung->Neu();
    steuerung->NeueEtage();
    steuerung->NeuerRaum();
    EXPECT_EQ(baumZeilen(), (QStringList{QStringLiteral("EG 72"), QStringLiteral("  R 89")}));
    EXPECT_TRUE(ansicht.raumsheet);
    // Answer 0 confirms deleting the only room, after which the room sheet is hidden.
    ui.answers = {0};
    steuerung->Loeschen();
    EXPECT_EQ(baumZeilen(), QStringList{QStringLiteral("EG 72")});
    EXPECT_FALSE(ansicht.raumsheet);
    // An empty floor goes without a question.
    ui.requests.clear();
    waehle(0);
    steuerung->Loeschen();
    EXPECT_EQ(baum.view.ItemCount(), 0);
    EXPECT_TRUE(ui.requests.isEmpty());
}

// The copy of row 3 is appended at the end of its floor, at row 5, selected, a separate room
// object on the same floor with the memo and the same number of surfaces.
TEST_F(BaumsteuerungTest, DuplicateRefersToItsOwnRowAndKeepsTheMemo)
{
    RaumVon(zeile(3))->memo = QStringLiteral("Kellerraum");
    waehle(3);
    steuerung->Dublizieren();
    EXPECT_EQ(baumZeilen().at(5), QStringLiteral("  Kopie 01 Hobbyraum 89"));
    EXPECT_EQ(baum.view.ItemIndex(), 5);
    const tRaum *kopie = RaumVon(zeile(5));
    EXPECT_NE(kopie, RaumLesen(zeile(3)));
    EXPECT_EQ(kopie->Etage, EtageVon(zeile(2)));
    EXPECT_EQ(kopie->memo, QStringLiteral("Kellerraum"));
    EXPECT_EQ(kopie->Waende.size(), RaumVon(zeile(3))->Waende.size());
    // The editor shows the copy the tree selects.
    EXPECT_EQ(ZeileVon(baum.view, daten.Bearbeitet), zeile(5));
    EXPECT_EQ(daten.Arbeitsraum.Titel, QStringLiteral("Kopie 01 Hobbyraum"));
    EXPECT_EQ(daten.Arbeitsraum.memo, QStringLiteral("Kellerraum"));
    EXPECT_TRUE(editor.calls.contains(QStringLiteral("RaumZuForm")));

    // "sichern" then writes into the copy, not the original.
    daten.Arbeitsraum.Anzahl = 6;
    ASSERT_TRUE(steuerung->Sichern());
    EXPECT_EQ(kopie->Anzahl, 6);
    EXPECT_EQ(RaumVon(zeile(3))->Anzahl, 1);
}

TEST_F(BaumsteuerungTest, DuplicateSettlesPendingEditsAndNamesEachCopyApart)
{
    // "yes": the edits go into the original and with it into the copy.
    daten.Arbeitsraum.Anzahl = 4;
    waehle(1);
    ui.answers = {0};
    steuerung->Dublizieren();
    EXPECT_EQ(ui.texts(),
              QStringList{QStringLiteral(
                      "Sie haben Änderungen im Raum Zeichensaal vorgenommen. Raumdaten sichern?")});
    EXPECT_EQ(RaumVon(zeile(1))->Anzahl, 4);
    EXPECT_EQ(RaumVon(zeile(2))->Anzahl, 4);
    EXPECT_EQ(ZeileVon(baum.view, daten.Bearbeitet), zeile(2));
    EXPECT_FALSE(steuerung->RaumGeaendert());

    // No name twice, in any case and on any floor.
    waehle(5);
    ui.inputs = {QStringLiteral("KOPIE (2) ZEICHENSAAL")};
    steuerung->Umbenennen();
    // Copy names are checked over the whole project without case: "Kopie Zeichensaal" exists and
    // "Kopie (2) Zeichensaal" clashes with row 7, so the next copies become "(3)" and "(4)", each
    // appended to the floor.
    waehle(1);
    steuerung->Dublizieren();
    waehle(1);
    steuerung->Dublizieren();
    EXPECT_EQ(baumZeilen(),
              (QStringList{QStringLiteral("VDI 2078 72"),
                           QStringLiteral("  Zeichensaal 89"),
                           QStringLiteral("  Kopie Zeichensaal 89"),
                           QStringLiteral("  Kopie (3) Zeichensaal 89"),
                           QStringLiteral("  Kopie (4) Zeichensaal 89"),
                           QStringLiteral("DIN 4701 72"),
                           QStringLiteral("  01 Hobbyraum 89"),
                           QStringLiteral("  KOPIE (2) ZEICHENSAAL 87")}));
    EXPECT_EQ(daten.Arbeitsraum.Titel, QStringLiteral("Kopie (4) Zeichensaal"));

    // A refused apply ends the command: no copy, the editor keeps its room.
    daten.Arbeitsraum.Anzahl = 9;
    editor.refuse = true;
    ui.answers = {0};
    waehle(1);
    steuerung->Dublizieren();
    EXPECT_EQ(baum.view.ItemCount(), 8);
    EXPECT_EQ(ZeileVon(baum.view, daten.Bearbeitet), zeile(4));
}

// A header value of a room and the value a room made in the program starts with.
struct Vorgabe
{
    // Field name, shown by SCOPED_TRACE on failure.
    const char *feld;
    double wert;
    // Reads the field from a room as a double, so integer and bool fields are compared the same
    // way.
    std::function<double(const tRaum &)> lies;
};

TEST_F(BaumsteuerungTest, RoomsMadeInTheProgramStartWithTheFileDefaults)
{
    // The project file's defaults but Titel, Typ and Bauart (Bauart 1: the editor's first
    // choice of its box).
    const Vorgabe vorgaben[] = {
            {"Anzahl", 1, [](const tRaum &r) { return r.Anzahl; }},
            {"Bauart", 1, [](const tRaum &r) { return r.Bauart; }},
            {"Moeblierung", 20, [](const tRaum &r) { return r.Moeblierung; }},
            {"Solltemp", 26, [](const tRaum &r) { return r.Solltemp; }},
            {"SiBereich", 0, [](const tRaum &r) { return r.SiBereich; }},
            {"Regelung", 0, [](const tRaum &r) { return r.Regelung; }},
            {"VZuermitteln", 0, [](const tRaum &r) { return r.VZuermitteln; }},
            {"VzuT", 18, [](const tRaum &r) { return r.VzuT; }},
            {"tNormI", 20, [](const tRaum &r) { return r.tNormI; }},
            {"BauartH", 0, [](const tRaum &r) { return r.BauartH; }},
            {"HoeheErde", 0, [](const tRaum &r) { return r.HoeheErde; }},
            {"RaumH", 0, [](const tRaum &r) { return r.RaumH; }},
            {"RaumB", 0, [](const tRaum &r) { return r.RaumB; }},
            {"RaumL", 0, [](const tRaum &r) { return r.RaumL; }},
            {"RaumD", 0, [](const tRaum &r) { return r.RaumD; }},
            {"VRaum", 0, [](const tRaum &r) { return r.VRaum; }},
            {"ARaum", 0, [](const tRaum &r) { return r.ARaum; }},
            {"BetaMin", 0.5, [](const tRaum &r) { return r.BetaMin; }},
            {"VAbluftstrom", 0, [](const tRaum &r) { return r.VAbluftstrom; }},
            {"TAbluftstrom", 20, [](const tRaum &r) { return r.TAbluftstrom; }},
            {"Innentueren", 0, [](const tRaum &r) { return r.Innentueren; }},
            {"unbeheizt", 0, [](const tRaum &r) { return r.unbeheizt; }},
            {"TuerMitSchwelle", 0, [](const tRaum &r) { return r.TuerMitSchwelle; }},
    };
    // Checks every listed default on one room; the command name and field name appear in the
    // failure trace.
    const auto pruefe = [&vorgaben](const char *Befehl, const tRaum &Raum) {
        SCOPED_TRACE(Befehl);
        for (const Vorgabe &v : vorgaben) {
            SCOPED_TRACE(v.feld);
            EXPECT_DOUBLE_EQ(v.lies(Raum), v.wert);
        }
    };

    waehle(2);
    ui.inputs = {QStringLiteral("Lager")};
    steuerung->NeuerRaum();
    // Row 2 is the "DIN 4701" floor, so "Lager" is appended after its rooms, at row 5.
    tmylistitem *lager = zeile(5);
    ASSERT_EQ(lager->GetCaption(), QStringLiteral("Lager"));
    pruefe("new room", *RaumVon(lager));
    pruefe("new room in the editor", daten.Arbeitsraum);

    // Dublizieren copies the selected "Lager" and selects the copy, which then holds the same
    // defaults in project and editor.
    steuerung->Dublizieren();
    tmylistitem *kopie = baum.view.SelectedItem();
    ASSERT_EQ(kopie->GetCaption(), QStringLiteral("Kopie Lager"));
    pruefe("duplicate", *RaumVon(kopie));
    pruefe("duplicate in the editor", daten.Arbeitsraum);

    // The copy dialog: the lists of another room leave the header alone ...
    KopierTeile listen;
    // All list parts of "Zeichensaal" go into "Lager"; the surfaces arrive but the header must
    // keep the defaults.
    listen.Wandaufbau = listen.Personen = listen.Beleuchtung = listen.Stoffe = listen.Maschinen
            = listen.Anlagen = true;
    ASSERT_TRUE(steuerung->RaumTeileKopieren(zeile(1), lager, listen));
    EXPECT_EQ(RaumVon(lager)->Waende.size(), RaumVon(zeile(1))->Waende.size());
    pruefe("lists copied into the new room", *RaumVon(lager));
    // ... and "Sonstige Angaben" of a new room give another room the new room's header.
    KopierTeile sonstige;
    sonstige.Sonstige = true;
    // Sonstige from the copy of "Lager" into row 4 overwrites that room's header with the defaults
    // checked here.
    ASSERT_TRUE(steuerung->RaumTeileKopieren(kopie, zeile(4), sonstige));
    pruefe("header of the new room copied", *RaumVon(zeile(4)));
}

TEST_F(BaumsteuerungTest, NewRoomsHeatDemandIncludesTheMinimumAirChange)
{
    waehle(2);
    ui.inputs = {QStringLiteral("Lager")};
    steuerung->NeuerRaum();
    tRaum raum;
    // A copy keeps the calculation off the project's room; VRaum is the only value set.
    RaumVon(baum.view.SelectedItem())->KopiereNach(raum);
    raum.VRaum = 55.0;
    DruckDokument druck;
    // DIN 4701: 0.5/h × 55 m³ / 3.6 × 1.2 kJ/m³K × (20 − (−12)) K = 293.3 W; the room has
    // no surfaces, so that is all of it.
    EXPECT_DOUBLE_EQ(raum.heizlast(druck, daten.Projekt, false), 293.0);
    EXPECT_EQ(raum.Lueftungswaermebedarf, 293);
}

TEST_F(BaumsteuerungTest, AddingTheCoolingLoadToAHeatingRoom)
{
    // The click loads row 4's room, the one with Typ 1, into the editor.
    baum.view.SetItemIndex(4);
    ASSERT_EQ(daten.Arbeitsraum.Typ, 1);
    QString titel;
    // The dialog is replaced: it records the title it is given and returns Bauart 7 and Solltemp
    // 24 as if confirmed.
    steuerung->KuehllastDialog = [&titel](const QString &Titel, int &Bauart, double &Solltemp) {
        titel = Titel;
        Bauart = 7;
        Solltemp = 24.0;
        return true;
    };
    editor.calls.clear();
    DruckDokument druck;
    tRaum vorher;
    daten.Arbeitsraum.KopiereNach(vorher);
    // The heating load is measured on a copy before the change, so it can be compared with the
    // load afterwards.
    const double heizlastVorher = vorher.heizlast(druck, daten.Projekt, false);
    steuerung->KuehllastErgaenzen();
    const tRaum &a = daten.Arbeitsraum;
    EXPECT_EQ(titel, QStringLiteral("05 Schlafzimmer"));
    EXPECT_EQ(a.Typ, 3);
    EXPECT_EQ(a.Bauart, 7);
    EXPECT_DOUBLE_EQ(a.Solltemp, 24.0);
    EXPECT_EQ(a.Moeblierung, 20);
    // The windows keep their types, so both calculations still see them.
    ASSERT_EQ(a.Waende.size(), vorher.Waende.size());
    // Every surface keeps its window type; all but WandIR surfaces get tnr "19".
    for (qsizetype i = 0; i < a.Waende.size(); ++i) {
        const tWand &w = a.Waende[i];
        EXPECT_EQ(w.fenstertyp, vorher.Waende[i].fenstertyp);
        if (w.Typ != WandIR) {
            EXPECT_EQ(w.tnr, QStringLiteral("19"));
        }
    }
    EXPECT_TRUE(std::any_of(a.Waende.begin(), a.Waende.end(), [](const tWand &w) {
        return w.fenstertyp == QStringLiteral("Holzfenster 101/126");
    }));
    tRaum nachher;
    a.KopiereNach(nachher);
    // Adding the cooling data must not change the heating load.
    EXPECT_DOUBLE_EQ(nachher.heizlast(druck, daten.Projekt, false), heizlastVorher);
    // The change is only in the editor: the project room keeps Typ 1 and the edit stays pending
    // until saved.
    EXPECT_EQ(RaumVon(zeile(4))->Typ, 1);
    EXPECT_TRUE(steuerung->RaumGeaendert());
    EXPECT_EQ(ansicht.calls.last(), QStringLiteral("Kuehlsheet"));
    // editor.calls was cleared before the command, so Form2cool is the first editor call it makes.
    EXPECT_EQ(editor.calls.first(), QStringLiteral("Form2cool"));
}

TEST_F(BaumsteuerungTest, DeleteKeyInTheTimeRangeListAsksFirst)
{
    // The time-range list holds one entry; answer 1 keeps it, answer 0 deletes it.
    zeiten.view.SetItemIndex(0);
    ui.answers = {1};
    steuerung->ZeitTaste(kDelete);
    EXPECT_EQ(zeiten.view.ItemCount(), 1);
    EXPECT_EQ(ui.requests.at(0).text, QStringLiteral("Eintrag löschen?"));
    ui.answers = {0};
    steuerung->ZeitTaste(kDelete);
    EXPECT_EQ(zeiten.view.ItemCount(), 0);
    ui.requests.clear();
    // With the list empty, the delete key asks nothing.
    steuerung->ZeitTaste(kDelete);
    EXPECT_TRUE(ui.requests.isEmpty());
}

TEST_F(BaumsteuerungTest, CopyDialogSourceCheck)
{
    KopierTeile keine;
    KopierTeile wand;
    wand.Wandaufbau = true;
    // The target itself: the note, no source.
    KopierQuelle k = KopierquellePruefen(zeile(4), zeile(4), wand);
    EXPECT_TRUE(k.ZielGewaehlt);
    EXPECT_EQ(k.Quelle, nullptr);
    EXPECT_EQ(k.Text, QStringLiteral("Quelle: -"));
    EXPECT_FALSE(k.Ok);
    // A floor row is no source.
    k = KopierquellePruefen(zeile(4), zeile(2), wand);
    EXPECT_FALSE(k.ZielGewaehlt);
    EXPECT_EQ(k.Text, QStringLiteral("Quelle: -"));
    EXPECT_FALSE(k.Ok);
    // A room: OK once a part is chosen.
    k = KopierquellePruefen(zeile(4), zeile(1), keine);
    EXPECT_EQ(k.Quelle, zeile(1));
    EXPECT_EQ(k.Text, QStringLiteral("Quelle: ") + zeile(1)->GetTextLines());
    EXPECT_FALSE(k.Ok);
    EXPECT_TRUE(KopierquellePruefen(zeile(4), zeile(1), wand).Ok);
}

TEST_F(BaumsteuerungTest, CopyingPartsKeepsTheTargetsIdentityThroughSaveAndReload)
{
    KopierTeile teile;
    teile.Wandaufbau = true;
    teile.Sonstige = true;
    const tRaum *quelle = RaumVon(zeile(1));
    const qsizetype waende = quelle->Waende.size();
    // Personen is not among the copied parts, so the target's count must not change.
    const int personen = RaumVon(zeile(4))->Personen.size();
    ASSERT_TRUE(steuerung->RaumTeileKopieren(zeile(1), zeile(4), teile));
    const tRaum *ziel = RaumVon(zeile(4));
    // The target keeps its title, Typ, floor and row link; only the chosen parts come from the
    // source.
    EXPECT_EQ(ziel->Titel, QStringLiteral("05 Schlafzimmer"));
    EXPECT_EQ(ziel->Typ, 1);
    EXPECT_EQ(ziel->Etage, EtageVon(zeile(2)));
    EXPECT_EQ(ZeileVon(baum.view, ProjektraumVon(zeile(4))), zeile(4));
    EXPECT_EQ(ziel->Waende.size(), waende);
    EXPECT_EQ(ziel->Personen.size(), personen);
    // Row 2 is a floor, so copying into it fails.
    EXPECT_FALSE(steuerung->RaumTeileKopieren(zeile(1), zeile(2), teile));

    // Save and reload show the copied surfaces and kept title were written to the project file.
    ASSERT_TRUE(steuerung->ProjektSpeichern());
    ASSERT_TRUE(ladeBeispiel());
    EXPECT_EQ(zeile(4)->GetCaption(), QStringLiteral("05 Schlafzimmer"));
    EXPECT_EQ(RaumVon(zeile(4))->Titel, QStringLiteral("05 Schlafzimmer"));
    EXPECT_EQ(RaumVon(zeile(4))->Waende.size(), waende);
}

// A source value the room check refuses is not carried over: the copy names the source and
// its value and leaves the target as it was; parts that do not hold the value are copied.
TEST_F(BaumsteuerungTest, CopyingRefusesASourceValueTheCheckRefuses)
{
    tRaum *quelle = RaumVon(zeile(1));
    // Waende[1] is the message's "Zeile 2", the surface rows being counted from one; tNormI -1
    // lies below the minimum of 5 the message states.
    quelle->Waende[1].Bauart = 7;
    quelle->tNormI = -1;
    // Kept by value so the target can be compared after each refused copy.
    const tRaum vorher = *RaumVon(zeile(4));
    KopierTeile wand;
    wand.Wandaufbau = true;
    KopierTeile sonstige;
    sonstige.Sonstige = true;
    const struct
    {
        const char *fall;
        KopierTeile teile;
        const char *meldung;
    } faelle[] = {
            {"surfaces",
             wand,
             "Nicht kopiert. Raum \"Zeichensaal\": Wände Zeile 2 (AW): Bauartklasse: Der "
             "gespeicherte Wert 7 steht nicht in der Auswahl."},
            {"header",
             sonstige,
             "Nicht kopiert. Raum \"Zeichensaal\": Norminnentemperatur: Die Zahl ist zu klein "
             "(mindestens 5)."},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.fall);
        ui.requests.clear();
        // Each refused copy returns false, shows exactly one message naming the source room, and
        // leaves tNormI and the surface count of the target unchanged.
        EXPECT_FALSE(steuerung->RaumTeileKopieren(zeile(1), zeile(4), f.teile));
        EXPECT_EQ(ui.texts(), QStringList{QString::fromUtf8(f.meldung)});
        EXPECT_EQ(RaumVon(zeile(4))->tNormI, vorher.tNormI);
        EXPECT_EQ(RaumVon(zeile(4))->Waende.size(), vorher.Waende.size());
    }
    // Personen holds neither refused value, so this copy succeeds with no message.
    KopierTeile personen;
    personen.Personen = true;
    ui.requests.clear();
    EXPECT_TRUE(steuerung->RaumTeileKopieren(zeile(1), zeile(4), personen));
    EXPECT_TRUE(ui.requests.isEmpty());
    EXPECT_EQ(RaumVon(zeile(4))->Personen.size(), quelle->Personen.size());
}

TEST_F(BaumsteuerungTest, CopyingIntoTheEditedRoomAsksAndReloadsTheEditor)
{
    // The click makes row 4 the editor's room; Anzahl 4 then gives it pending edits.
    baum.view.SetItemIndex(4);
    daten.Arbeitsraum.Anzahl = 4;
    editor.calls.clear();
    ui.answers = {1}; // "n": drop the pending edits
    KopierTeile teile;
    teile.Wandaufbau = true;
    // The copy asks about the pending edits first; answer 1 drops them, and the editor is reloaded
    // with the copied surfaces and nothing pending.
    ASSERT_TRUE(steuerung->RaumTeileKopieren(zeile(1), zeile(4), teile));
    EXPECT_TRUE(ui.requests.at(0).text.startsWith(QStringLiteral("Sie haben Änderungen im Raum ")));
    EXPECT_EQ(daten.Arbeitsraum.Waende.size(), RaumVon(zeile(1))->Waende.size());
    EXPECT_EQ(ZeileVon(baum.view, daten.Bearbeitet), zeile(4));
    EXPECT_FALSE(steuerung->RaumGeaendert());
    EXPECT_TRUE(editor.calls.contains(QStringLiteral("RaumZuForm")));
}

// A window type or U-value entry typed on its page and not taken: pending until an answer
// takes or drops it.
class Katalogaenderung : public OffeneAenderung
{
public:
    bool Offen() const override { return offen; }
    Aenderungsart Art() const override { return art; }
    QString Titel() const override { return titel; }
    bool Uebernehmen() override
    {
        offen = false;
        return true;
    }
    void Verwerfen() override { offen = false; }

    Aenderungsart art = Aenderungsart::Kwert;
    QString titel;
    bool offen = true;
};

// Project pages reporting the one Katalogaenderung as their only pending edit; the pointer stays
// valid as long as the KatalogSeiten object lives.
class KatalogSeiten : public ProjektSeiten
{
public:
    QList<OffeneAenderung *> Aenderungen() override { return {&aenderung}; }

    Katalogaenderung aenderung;
};

// The roads that show a room in the editor ask about the pending catalogue edit its results
// read before they act, and before the room's question: that of the room they show, and that
// of the editor's room while its edits are pending (their "n" shows it again). "a" stops the
// road where it stood: the editor's room and row, the tree's rows; "n" drops the edit and the
// road goes on. An edit no shown room reads is not asked about.
TEST_F(BaumsteuerungTest, RoadsToARoomAskAboutTheRecordsItReadsBeforeTheyAct)
{
    const QString kwertFrage = QStringLiteral(
            "Sie haben Änderungen am k-Wert \"IW1\" vorgenommen. Sollen diese übernommen werden?");
    const QString fensterFrage = QStringLiteral(
            "Sie haben Änderungen am Fenstertyp \"Fensterband Zeichensaal\" vorgenommen. Sollen "
            "diese übernommen werden?");
    const QString raumFrage = QStringLiteral(
            "Sie haben Änderungen im Raum Zeichensaal vorgenommen. Raumdaten sichern?");
    const struct
    {
        const char *name;
        Aenderungsart art;
        const char *titel;
        // The editor's room has edits of its own.
        bool raumOffen;
        std::function<void()> weg;
        // The questions on "a"; on "n" the room's follows when it has edits.
        QStringList fragen;
        // The room the editor shows after "n" (the road gone on).
        const char *danach;
    } faelle[] = {
            {"click on a room reading the U-value",
             Aenderungsart::Kwert,
             "IW1",
             false,
             [this] { baum.view.SetItemIndex(3); },
             {kwertFrage},
             "01 Hobbyraum"},
            {"click, the editor's room with edits",
             Aenderungsart::Kwert,
             "IW1",
             true,
             [this] { baum.view.SetItemIndex(3); },
             {kwertFrage},
             "01 Hobbyraum"},
            {"click on a room not reading the window type, the editor's room reading it with edits",
             Aenderungsart::Fenstertyp,
             "Fensterband Zeichensaal",
             true,
             [this] { baum.view.SetItemIndex(4); },
             {fensterFrage},
             "05 Schlafzimmer"},
            {"click on a room not reading the window type",
             Aenderungsart::Fenstertyp,
             "Fensterband Zeichensaal",
             false,
             [this] { baum.view.SetItemIndex(4); },
             {},
             "05 Schlafzimmer"},
            {"Raum dublizieren",
             Aenderungsart::Kwert,
             "IW1",
             false,
             [this] {
                 waehle(1);
                 steuerung->Dublizieren();
             },
             {kwertFrage},
             "Kopie Zeichensaal"},
            {"Neuer Raum..., the editor's room with edits",
             Aenderungsart::Fenstertyp,
             "Fensterband Zeichensaal",
             true,
             [this] {
                 waehle(1);
                 ui.inputs = {QStringLiteral("Neu")};
                 steuerung->NeuerRaum();
             },
             {fensterFrage},
             "Neu"},
            {"the surfaces of another room copied into the editor's",
             Aenderungsart::Kwert,
             "IW1",
             false,
             [this] {
                 KopierTeile teile;
                 teile.Wandaufbau = true;
                 steuerung->RaumTeileKopieren(zeile(4), zeile(1), teile);
             },
             {kwertFrage},
             "Zeichensaal"},
    };
    KatalogSeiten seiten;
    steuerung->SetSeiten(&seiten);
    for (const auto &f : faelle) {
        // Each answer starts from a fresh example and a fresh edit.
        for (const int antwort : {2, -1, 1}) {
            SCOPED_TRACE(std::string(f.name) + ", " + std::to_string(antwort));
            // The edit is closed while loading so ladeBeispiel is not held up by it, then opened
            // with the case's kind and title.
            seiten.aenderung = Katalogaenderung();
            seiten.aenderung.offen = false;
            ASSERT_TRUE(ladeBeispiel());
            seiten.aenderung.offen = true;
            seiten.aenderung.art = f.art;
            seiten.aenderung.titel = QString::fromUtf8(f.titel);
            if (f.raumOffen) {
                // Anzahl 3 gives the editor's room edits of its own, so its question follows a
                // dropped catalogue edit.
                daten.Arbeitsraum.Anzahl = 3;
            }
            ui.requests.clear();
            // The second answer, 1, drops the room's edits whenever the room question comes after
            // the catalogue question.
            ui.answers = {antwort, 1};
            editor.calls.clear();
            f.weg();
            // The road is stopped only when the catalogue question was asked and not answered 1;
            // when it was not asked, the road goes on.
            const bool zurueck = antwort != 1 && !f.fragen.isEmpty();
            // Example: the window-type click on row 4 with raumOffen and answer 1 expects the
            // window question then the room question, and ends with "05 Schlafzimmer" in the
            // editor.
            QStringList fragen = f.fragen;
            if (!zurueck && f.raumOffen) {
                fragen << raumFrage;
            }
            QStringList gefragt;
            for (const auto &r : ui.requests) {
                // Only requests of kind "codes" count, so the name input of NeuerRaum does not
                // disturb the list.
                if (r.kind == QStringLiteral("codes")) {
                    gefragt << r.text;
                }
            }
            EXPECT_EQ(gefragt, fragen);
            // The edit stays open when the road stopped or no question touched it; only answer 1
            // to its question dropped it.
            EXPECT_EQ(seiten.aenderung.offen, zurueck || f.fragen.isEmpty());
            if (zurueck) {
                // A stopped road changes nothing: five rows, row 1 selected and in the editor, its
                // Anzahl as before, and no RaumZuForm.
                EXPECT_EQ(baum.view.ItemCount(), 5);
                EXPECT_EQ(baum.view.SelectedItem(), zeile(1));
                EXPECT_EQ(ZeileVon(baum.view, daten.Bearbeitet), zeile(1));
                EXPECT_EQ(daten.Arbeitsraum.Anzahl, f.raumOffen ? 3 : 1);
                EXPECT_FALSE(editor.calls.contains(QStringLiteral("RaumZuForm")));
            } else {
                EXPECT_EQ(daten.Arbeitsraum.Titel, QString::fromUtf8(f.danach));
            }
        }
    }
    // Cleared before seiten goes out of scope, so the controller keeps no pointer to it.
    steuerung->SetSeiten(nullptr);
}

TEST_F(BaumsteuerungTest, OpenCopyDialogLocksTheTreeMenuAndDeleteKey)
{
    // While the copy dialog reports itself open, every menu entry is off and the delete key is
    // ignored.
    steuerung->KopierdialogOffen = [] { return true; };
    baum.view.SetItemIndex(4);
    EXPECT_EQ(steuerung->MenuZustand(),
              (BaumMenuZustand{false, false, false, false, false, false, false}));
    ui.answers = {0};
    // Answer 0 would confirm a delete, yet no question is shown and all five rows stay.
    steuerung->BaumTaste(kDelete);
    EXPECT_EQ(baum.view.ItemCount(), 5);
    EXPECT_TRUE(ui.requests.isEmpty());
}

} // namespace
} // namespace frigano
