/*
 * Tests loading, saving and replacing a project through the fixture's controller `steuerung`,
 * checking the tree rows, the project data, the bytes on disk and every request the scripted UI
 * recorded. Most tests first load the example project with `ladeBeispiel`, then drive one command
 * and compare the outcome with the example's known state. `ui.answers` and `ui.inputs` supply the
 * replies to questions and name dialogs, and `ui.requests` lists what was asked or shown, so an
 * empty list means the command said nothing. Question answers index the buttons as shown, so 0, 1
 * and 2 stand for "j", "n" and "a", and -1 for a closed dialog.
 */
#include "steuerungfixture.h"

#include "support/projektfrage.h"

#include "base/binarydata.h"

#include "model/etage.h"

#include "platform/debugoutput.h"

#include <stdexcept>

namespace frigano {
namespace {

using DateisteuerungTest = test::SteuerungTest;

// The rows `baumZeilen` reports for the example project: each caption followed by a number, with
// room rows indented under the floor row above them. Tests that must leave the project untouched
// compare against this list.
const QStringList kBeispielbaum = {QStringLiteral("VDI 2078 72"),
                                   QStringLiteral("  Zeichensaal 89"),
                                   QStringLiteral("DIN 4701 72"),
                                   QStringLiteral("  01 Hobbyraum 89"),
                                   QStringLiteral("  05 Schlafzimmer 87")};

// The question asked when the working room holds edits not yet secured into its row. Which of the
// two questions appears tells whether the edit was still pending.
const QString kRaumFrage = QStringLiteral(
        "Sie haben Änderungen am Raum vorgenommen. Sollen diese übernommen werden?");
// The question asked when the working room was already secured, so only the project itself holds
// unsaved changes.
const QString kProjektFrage = QStringLiteral(
        "Sie haben Änderungen am Projekt vorgenommen. Sollen diese gespeichert werden?");

// The tree of a plain project file: the floor "EG" with the room "Büro|Nord".
const QStringList kEtageMitRaum = {QStringLiteral("[List]"),
                                   QStringLiteral("Count=2"),
                                   QStringLiteral("[0]"),
                                   QStringLiteral("Level=0"),
                                   QStringLiteral("Etage=EG"),
                                   QStringLiteral("[1]"),
                                   QStringLiteral("Level=1"),
                                   QStringLiteral("Titel=Büro|Nord")};

// A plain project file of CR LF lines.
void schreibe(const QString &Pfad, const QStringList &Zeilen)
{
    // An ASSERT here returns only from this helper, not from the calling test, so a failed open
    // leaves the test running without the file written.
    QFile f(Pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Every line, the last one included, ends with CR LF, and the whole text goes through `toAnsi`
    // before it is written.
    f.write(toAnsi(Zeilen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
}

TEST_F(DateisteuerungTest, ExampleProjectFillsTreeTimeRangesAndWorkingRoom)
{
    // Loading fills the tree and selects row 1, so the working room is a copy of that room while
    // `Bearbeitet` points at its row.
    ASSERT_TRUE(ladeBeispiel());
    EXPECT_EQ(baumZeilen(), kBeispielbaum);
    EXPECT_EQ(baum.view.ItemIndex(), 1);
    const tRaum &a = daten.Arbeitsraum;
    EXPECT_EQ(a.Titel, QStringLiteral("Zeichensaal"));
    EXPECT_EQ(ZeileVon(baum.view, daten.Bearbeitet), zeile(1));
    ASSERT_NE(a.Etage, nullptr);
    EXPECT_EQ(a.Etage->Etage, QStringLiteral("VDI 2078"));
    // The room in row 4 links to the floor of row 2, the floor row above it, not to the first
    // floor.
    EXPECT_EQ(RaumVon(zeile(4))->Etage, EtageVon(zeile(2)));
    ASSERT_EQ(zeiten.view.ItemCount(), 1);
    EXPECT_EQ(zeiten.view.FirstItem()->GetCaption(), QStringLiteral("1 bis 24"));
    // The single time range covers the whole span shown, and its image index is checked as a plain
    // number.
    EXPECT_EQ(zeiten.view.FirstItem()->ImageIndex(), 86);
    EXPECT_EQ(daten.Projekt.pb1, QStringLiteral("Beispiele aus VDI 2078 und DIN 4701"));
    EXPECT_EQ(daten.Projekt.Fenster.size(), 2);
    EXPECT_TRUE(ansicht.raumsheet);
    EXPECT_FALSE(steuerung->RaumGeaendert());
    // A load fills the editor in exactly this order of calls.
    EXPECT_EQ(editor.calls,
              (QStringList{QStringLiteral("KWerte"),
                           QStringLiteral("RaumZuForm"),
                           QStringLiteral("Wandpanel"),
                           QStringLiteral("Ergebnis")}));
    EXPECT_TRUE(ui.requests.isEmpty());
}

// A save writes the packed form, whose lines must equal those of the embedded `beispieldatei`
// block; a reload and a second save must then give the same bytes, so a save-load cycle loses or
// adds nothing.
TEST_F(DateisteuerungTest, SaveWritesThePackedExampleAndSavesAgainByteForByte)
{
    ASSERT_TRUE(ladeBeispiel());
    ASSERT_TRUE(steuerung->ProjektSpeichern());
    EXPECT_TRUE(steuerung->SpeichernOk());
    EXPECT_TRUE(bytes(QStringLiteral("beispiel.frg")).startsWith("vov"));
    TBinaryData block(QStringLiteral("beispieldatei"));
    EXPECT_EQ(zeilen(QStringLiteral("beispiel.frg")), block.Lines());

    const QByteArray erstes = bytes(QStringLiteral("beispiel.frg"));
    ASSERT_TRUE(steuerung->ProjektLaden());
    EXPECT_EQ(baumZeilen(), kBeispielbaum);
    ASSERT_TRUE(steuerung->ProjektSpeichern());
    EXPECT_TRUE(bytes(QStringLiteral("beispiel.frg")) == erstes);
    EXPECT_TRUE(ui.requests.isEmpty());
}

// A save over the file last read or written need not read it again, but one changed on disk
// since is read first: broken now, it is not written over.
TEST_F(DateisteuerungTest, AFileBrokenAfterTheLoadIsNotWrittenOver)
{
    ASSERT_TRUE(ladeBeispiel());
    ASSERT_TRUE(steuerung->ProjektSpeichern());
    // The broken content starts with the same three letters a save writes, so it looks like a
    // packed file but holds no readable block.
    const QByteArray kaputt = "vovare\x01\x02\x03 kein Block";
    QFile f(pfad(QStringLiteral("beispiel.frg")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kaputt);
    f.close();

    // The save reads the changed file first, fails on it and leaves the bytes exactly as the test
    // wrote them, with a message saying the file was not overwritten.
    EXPECT_FALSE(steuerung->ProjektSpeichern());
    EXPECT_FALSE(steuerung->SpeichernOk());
    EXPECT_EQ(bytes(QStringLiteral("beispiel.frg")), kaputt);
    ASSERT_FALSE(ui.requests.isEmpty());
    EXPECT_TRUE(ui.texts().last().contains(QStringLiteral("nicht überschrieben")));
}

// A load from a file that does not exist fails without any message, and the tree, the selection
// and the editor stay as they were.
TEST_F(DateisteuerungTest, MissingFileChangesNothingAndSaysNothing)
{
    ASSERT_TRUE(ladeBeispiel());
    editor.calls.clear();
    // Only the file name is switched; the loaded example stays in the window.
    steuerung->SetDateiname(pfad(QStringLiteral("fehlt.frg")));
    EXPECT_FALSE(steuerung->ProjektLaden());
    EXPECT_EQ(baumZeilen(), kBeispielbaum);
    EXPECT_EQ(ZeileVon(baum.view, daten.Bearbeitet), zeile(1));
    // Clearing the calls before the load proves the failed load made no editor call at all.
    EXPECT_TRUE(editor.calls.isEmpty());
    EXPECT_TRUE(ui.requests.isEmpty());
}

// A file that exists but cannot be unpacked is refused: the load fails, the message names that
// file, and the project's file name, tree, selection and data stay those of the example.
TEST_F(DateisteuerungTest, UnreadableFileKeepsProjectAndFileName)
{
    ASSERT_TRUE(ladeBeispiel());
    const QString kaputt = pfad(QStringLiteral("kaputt.frg"));
    QFile f(kaputt);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("vovare\x01\x02\x03 kein Block");
    f.close();

    EXPECT_FALSE(steuerung->ProjektLadenAus(kaputt));
    // The packer names the broken header first.
    ASSERT_FALSE(ui.requests.isEmpty());
    EXPECT_EQ(ui.texts().last(),
              QStringLiteral("Die Projektdatei \"") + kaputt
                      + QStringLiteral("\" konnte nicht gelesen werden."));
    EXPECT_EQ(steuerung->Dateiname(), pfad(QStringLiteral("beispiel.frg")));
    EXPECT_EQ(baumZeilen(), kBeispielbaum);
    EXPECT_EQ(ZeileVon(baum.view, daten.Bearbeitet), zeile(1));
    EXPECT_EQ(daten.Projekt.pb1, QStringLiteral("Beispiele aus VDI 2078 und DIN 4701"));
}

// A load that fails part-way by a throw (here a log line of the time ranges' read throws)
// replaces nothing: the running project stays whole, its window types, rooms, rows and file
// name, and the file is named once.
TEST_F(DateisteuerungTest, ALoadThatFailsPartWayLeavesTheRunningProjectWhole)
{
    ASSERT_TRUE(ladeBeispiel());
    const QString datei = pfad(QStringLiteral("halb.frg"));
    // A file with a floor and a room, then a time range whose `uhrvon` value is far beyond the
    // 32-bit integer range, so reading it writes a log line the sink below turns into a throw.
    schreibe(datei,
             kEtageMitRaum
                     + QStringList{QStringLiteral("[p_List]"),
                                   QStringLiteral("Count=1"),
                                   QStringLiteral("[p_0]"),
                                   QStringLiteral("uhrvon=99999999999"),
                                   QStringLiteral("[Fenster]"),
                                   QStringLiteral("Anzahl=0")});
    // A debug sink that throws on the first log line containing "exchangeinteger", so the
    // exception comes from deep inside the read rather than from a malformed file.
    struct Werfend : DebugSink
    {
        void write(const QString &Zeile) override
        {
            if (Zeile.contains(QStringLiteral("exchangeinteger"))) {
                throw std::runtime_error("beim Lesen");
            }
        }
    } werfend;
    // The throwing sink is set just for the one call and the fixture's `debug` sink is restored at
    // once, so later log lines of the test do not throw.
    setDebugSink(&werfend);
    const bool gelesen = steuerung->ProjektLadenAus(datei);
    setDebugSink(&debug);

    EXPECT_FALSE(gelesen);
    // Exactly one message, not one per failing step.
    EXPECT_EQ(ui.texts(),
              QStringList{QStringLiteral("Die Projektdatei \"") + datei
                          + QStringLiteral("\" konnte nicht gelesen werden.")});
    EXPECT_EQ(steuerung->Dateiname(), pfad(QStringLiteral("beispiel.frg")));
    EXPECT_EQ(baumZeilen(), kBeispielbaum);
    EXPECT_EQ(daten.Projekt.pb1, QStringLiteral("Beispiele aus VDI 2078 und DIN 4701"));
    EXPECT_EQ(daten.Projekt.Fenster.size(), 2);
    EXPECT_EQ(daten.Projekt.Gebaeude.Etagen.size(), 2u);
    EXPECT_EQ(ZeileVon(baum.view, daten.Bearbeitet), zeile(1));
    // The refused load leaves the project unchanged, so no question about unsaved changes follows
    // from it.
    EXPECT_FALSE(steuerung->ProjektGeaendert());

    // The same failure at the start, where that file is the project's file: what the window
    // shows was not read from it, so it is never written over.
    const QByteArray vorher = bytes(QStringLiteral("halb.frg"));
    // The same half-readable file is now set as the project's own file before the start.
    steuerung->SetDateiname(datei);
    setDebugSink(&werfend);
    const bool gestartet = steuerung->Starten();
    setDebugSink(&debug);
    EXPECT_FALSE(gestartet);
    // The save after the failed start is refused, and the bytes of the file stay as they were.
    EXPECT_FALSE(steuerung->ProjektSpeichern());
    EXPECT_EQ(bytes(QStringLiteral("halb.frg")), vorher);
    ASSERT_FALSE(ui.requests.isEmpty());
    EXPECT_TRUE(ui.texts().last().contains(QStringLiteral("nicht überschrieben")));
}

// Hand-edited files: read whole with the defaults of what they lack, or refused whole with
// one message: the running project, its rows and its file name stay, and neither file is
// written over.
TEST_F(DateisteuerungTest, HandEditedFiles)
{
    const QStringList etageMitRaum = kEtageMitRaum;
    // Each case is a file's lines, the tree rows expected if it is read, and `auswahl`: the
    // expected selected index, -1 for no selection, or -2 for a file that must be refused.
    const struct
    {
        const char *name;
        QStringList zeilen;
        QStringList baum;
        int auswahl;
    } faelle[] = {
            {"no project's section", {QStringLiteral("[Notiz]"), QStringLiteral("x=1")}, {}, -1},
            {"Treenode negative",
             QStringList{QStringLiteral("[Allgemein]"), QStringLiteral("Treenode=-5")}
                     + etageMitRaum,
             {QStringLiteral("EG 72"), QStringLiteral("  Büro|Nord 89")},
             0},
            {"Treenode past the end",
             QStringList{QStringLiteral("[Allgemein]"), QStringLiteral("Treenode=2")} + etageMitRaum,
             {QStringLiteral("EG 72"), QStringLiteral("  Büro|Nord 89")},
             -1},
            // Refused: what a save writes first, and nothing after it (a file cut short).
            {"only Info", {QStringLiteral("[Info]"), QStringLiteral("Prog=Frigano")}, {}, -2},
            {"room before any floor",
             {QStringLiteral("[List]"),
              QStringLiteral("Count=1"),
              QStringLiteral("[0]"),
              QStringLiteral("Level=1"),
              QStringLiteral("Titel=R")},
             {},
             -2},
            {"absurd count", {QStringLiteral("[List]"), QStringLiteral("Count=999999999")}, {}, -2},
            {"broken part-way",
             QStringList{QStringLiteral("[List]"), QStringLiteral("Count=3")} + etageMitRaum.mid(2)
                     + QStringList{QStringLiteral("[2]"), QStringLiteral("Level=5")},
             {},
             -2},
            {"a count beyond the rows",
             QStringList{QStringLiteral("[List]"), QStringLiteral("Count=3")} + etageMitRaum.mid(2),
             {},
             -2},
            {"a row below a room",
             etageMitRaum.mid(0, 1) + QStringList{QStringLiteral("Count=3")} + etageMitRaum.mid(2)
                     + QStringList{QStringLiteral("[2]"),
                                   QStringLiteral("Level=2"),
                                   QStringLiteral("Titel=Unterraum")},
             {},
             -2},
    };
    ASSERT_TRUE(ladeBeispiel());
    const QString beispiel = pfad(QStringLiteral("beispiel.frg"));
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        // Every case writes over the same file, and its bytes are taken before the load to show
        // the load never writes to it.
        const QString datei = pfad(QStringLiteral("hand.frg"));
        schreibe(datei, f.zeilen);
        const QByteArray vorher = bytes(QStringLiteral("hand.frg"));
        // Requests are cleared per case so the check below sees only this case's messages.
        ui.requests.clear();
        // Cases with -1 or more are expected to read; -2 marks a refused file.
        const bool gelesen = f.auswahl > -2;

        EXPECT_EQ(steuerung->ProjektLadenAus(datei), gelesen);
        EXPECT_TRUE(bytes(QStringLiteral("hand.frg")) == vorher);
        if (gelesen) {
            EXPECT_EQ(steuerung->Dateiname(), datei);
            EXPECT_EQ(baumZeilen(), f.baum);
            EXPECT_EQ(baum.view.ItemIndex(), f.auswahl);
            // A floor row never fills the editor.
            EXPECT_EQ(ZeileVon(baum.view, daten.Bearbeitet), nullptr);
            EXPECT_TRUE(ui.requests.isEmpty());
            // After an accepted file the example is loaded again, so the next case starts from it
            // and refused cases can be compared with the example.
            ASSERT_TRUE(ladeBeispiel());
            continue;
        }
        EXPECT_EQ(ui.texts(),
                  QStringList{QStringLiteral("Die Projektdatei \"") + datei
                              + QStringLiteral("\" konnte nicht gelesen werden.")});
        // A refused file does not become the project's file; the example's name and its state
        // stay.
        EXPECT_EQ(steuerung->Dateiname(), beispiel);
        EXPECT_EQ(baumZeilen(), kBeispielbaum);
        EXPECT_EQ(ZeileVon(baum.view, daten.Bearbeitet), zeile(1));
        EXPECT_EQ(daten.Projekt.Fenster.size(), 2);
        EXPECT_FALSE(steuerung->ProjektGeaendert());
    }
}

TEST_F(DateisteuerungTest, PendingEditsQuestionDecidesTheSave)
{
    // Each case gives the answer to the room question, whether the editor refuses to hand over the
    // room, whether the save must happen and the count row 1 must hold afterwards.
    const struct
    {
        const char *name;
        int antwort;
        bool refuse;
        bool gespeichert;
        int anzahl;
    } faelle[] = {
            {"a", 2, false, false, 1},
            {"closed", -1, false, false, 1},
            {"j refused", 0, true, false, 1},
            {"j", 0, false, true, 7},
            {"n", 1, false, true, 1},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        // The example file is written anew each case, because an earlier case may have saved over
        // it and the byte check needs the same starting file.
        ASSERT_TRUE(test::schreibeBeispielprojekt(pfad(QStringLiteral("beispiel.frg"))));
        ASSERT_TRUE(ladeBeispiel());
        const QByteArray vorher = bytes(QStringLiteral("beispiel.frg"));
        // As the editor's change of a control does.
        daten.Arbeitsraum.Anzahl = 7;
        // The check sets the view's `sichern` flag, which must be set before the save for the
        // question to be asked.
        steuerung->SichernPruefen();
        ASSERT_TRUE(ansicht.sichern);
        editor.refuse = f.refuse;
        ui.requests.clear();
        ui.answers = {f.antwort};

        EXPECT_EQ(steuerung->ProjektSpeichern(), f.gespeichert);
        EXPECT_EQ(steuerung->SpeichernOk(), f.gespeichert);
        // A save that did not happen counts as cancelled, also when the editor refused the room.
        EXPECT_EQ(steuerung->SpeichernAbgebrochen(), !f.gespeichert);
        ASSERT_EQ(ui.requests.size(), 1);
        EXPECT_EQ(ui.requests[0].text,
                  QStringLiteral("Sie haben Änderungen am Raum vorgenommen. Sollen diese "
                                 "übernommen werden?"));
        EXPECT_EQ(ui.requests[0].buttons, QStringLiteral("j|n|a"));
        EXPECT_EQ(steuerung->RaumGeaendert(), !f.gespeichert);
        EXPECT_EQ(ansicht.sichern, !f.gespeichert);
        // The file changes exactly when the save happened.
        EXPECT_EQ(bytes(QStringLiteral("beispiel.frg")) == vorher, !f.gespeichert);
        EXPECT_EQ(RaumVon(zeile(1))->Anzahl, f.anzahl);
        editor.refuse = false;
    }
}

TEST_F(DateisteuerungTest, WriteProtectedFileFailsTheSaveAndKeepsThePendingFlag)
{
    ASSERT_TRUE(ladeBeispiel());
    const QString datei = pfad(QStringLiteral("beispiel.frg"));
    // The example file is made read-only so the write itself fails after the question was
    // answered.
    ASSERT_TRUE(QFile::setPermissions(datei, QFile::ReadOwner | QFile::ReadGroup));
    const QByteArray vorher = bytes(QStringLiteral("beispiel.frg"));
    daten.Arbeitsraum.Anzahl = 7;
    // The answer "j" to the room question.
    ui.answers = {0};

    // "j": the edit is in the project, which stays unsaved.
    EXPECT_FALSE(steuerung->ProjektSpeichern());
    EXPECT_FALSE(steuerung->SpeichernOk());
    // A failed write is not a cancel: the question was answered, only the writing failed.
    EXPECT_FALSE(steuerung->SpeichernAbgebrochen());
    EXPECT_FALSE(steuerung->RaumGeaendert());
    EXPECT_TRUE(steuerung->ProjektGeaendert());
    EXPECT_TRUE(bytes(QStringLiteral("beispiel.frg")) == vorher);
    // Two requests: the room question and the error that names the write protection.
    ASSERT_EQ(ui.requests.size(), 2);
    EXPECT_TRUE(ui.requests[1].text.contains(QStringLiteral("schreibgeschützt")));
    // Write permission is restored so the file can be written again.
    QFile::setPermissions(datei, QFile::ReadOwner | QFile::WriteOwner);
}

TEST_F(DateisteuerungTest, NewProjectStartsEmptyInTheWorkingFolder)
{
    ASSERT_TRUE(ladeBeispiel());
    daten.Arbeitsraum.Anzahl = 7;
    editor.calls.clear();
    // The name is given with spaces around it; the file name built from it has none and lies in
    // the working folder.
    ui.inputs = {QStringLiteral(" Test ")};
    // "n": the pending edits go with the project.
    ui.answers = {1};

    steuerung->Neu();
    // The new project is only named, not written: no file exists until the first save.
    EXPECT_EQ(steuerung->Dateiname(), pfad(QStringLiteral("Test.frg")));
    EXPECT_FALSE(QFile::exists(pfad(QStringLiteral("Test.frg"))));
    EXPECT_EQ(baum.view.ItemCount(), 0);
    // A new project starts with an empty tree but one time range and two window types.
    EXPECT_EQ(zeiten.view.ItemCount(), 1);
    EXPECT_EQ(daten.Projekt.Fenster.size(), 2);
    EXPECT_EQ(daten.Projekt.pb1, QString());
    EXPECT_EQ(daten.Projekt.BeDatum, QStringLiteral("05.03.2024"));
    EXPECT_EQ(ZeileVon(baum.view, daten.Bearbeitet), nullptr);
    EXPECT_EQ(daten.Arbeitsraum.Etage, nullptr);
    EXPECT_FALSE(steuerung->RaumGeaendert());
    EXPECT_FALSE(ansicht.raumsheet);
    EXPECT_TRUE(editor.calls.contains(QStringLiteral("ListenLeeren")));
    EXPECT_EQ(ansicht.calls.last(), QStringLiteral("Projektsheet"));
    // Three requests: the name dialog, the room question for the pending edit, and a hint to fill
    // in the building data first.
    ASSERT_EQ(ui.requests.size(), 3);
    EXPECT_EQ(ui.requests[0].text, QStringLiteral("Neues Projekt anlegen..."));
    EXPECT_EQ(ui.requests[0].buttons, QStringLiteral("Projektname:"));
    EXPECT_EQ(ui.requests[1].text, kRaumFrage);
    EXPECT_EQ(ui.requests[2].text,
              QStringLiteral("Vervollständigen Sie zuerst die Gebäudedaten auf der Registerkarte "
                             "Projekt, bevor Sie einen Raum berechnen."));

    // Nothing of the old tree is reached by a later "sichern".
    EXPECT_FALSE(steuerung->Sichern());
    ASSERT_TRUE(steuerung->ProjektSpeichern());
    // The saved new project holds two count lines, 0 and 1, matching its empty tree and its single
    // entry of the other list.
    EXPECT_EQ(zeilen(QStringLiteral("Test.frg")).filter(QStringLiteral("Count=")),
              (QStringList{QStringLiteral("Count=0"), QStringLiteral("Count=1")}));
}

TEST_F(DateisteuerungTest, NewProjectNamesThatAreRefusedOrReplaceAFile)
{
    ASSERT_TRUE(ladeBeispiel());
    const QString alt = steuerung->Dateiname();
    // Names with a slash, a backslash with a parent step, or a tab are refused with one message,
    // and project, file name and the five rows stay.
    for (const QString &name :
         {QStringLiteral("a/b"), QStringLiteral("..\\x"), QStringLiteral("a\tb")}) {
        SCOPED_TRACE(name.toStdString());
        ui.requests.clear();
        ui.inputs = {name};
        steuerung->Neu();
        EXPECT_EQ(ui.texts().last(), QStringLiteral("Ungültiger Projektname."));
        EXPECT_EQ(steuerung->Dateiname(), alt);
        EXPECT_EQ(baum.view.ItemCount(), 5);
    }

    ui.requests.clear();
    // A name whose file already exists, here the example's own file, asks before replacing it; "n"
    // keeps the project.
    ui.inputs = {QStringLiteral("beispiel")};
    ui.answers = {1};
    steuerung->Neu();
    // Two requests: the name dialog and the overwrite question, with no question about unsaved
    // changes since nothing is pending.
    ASSERT_EQ(ui.requests.size(), 2);
    EXPECT_EQ(ui.requests[1].text,
              QStringLiteral("Die Datei \"") + alt
                      + QStringLiteral("\" existiert bereits. Überschreiben?"));
    EXPECT_EQ(ui.requests[1].buttons, QStringLiteral("j|n"));
    EXPECT_EQ(baum.view.ItemCount(), 5);

    ui.inputs = {QStringLiteral("beispiel")};
    // "j" to the overwrite question replaces the project with an empty one under the same file
    // name.
    ui.answers = {0};
    steuerung->Neu();
    EXPECT_EQ(baum.view.ItemCount(), 0);
    EXPECT_EQ(steuerung->Dateiname(), alt);

    ui.requests.clear();
    // Without a new input set, the name dialog is the only request and the file name stays.
    steuerung->Neu();
    EXPECT_EQ(ui.requests.size(), 1);
    EXPECT_EQ(steuerung->Dateiname(), alt);
}

TEST_F(DateisteuerungTest, LoadingDropsTheWorkingRoomsRowBeforeTheRowsGo)
{
    ASSERT_TRUE(ladeBeispiel());
    // The pending edit of the working room is dropped by the reload without any question: row 1
    // keeps its count and the pending flag is cleared.
    daten.Arbeitsraum.Anzahl = 9;
    ASSERT_TRUE(steuerung->ProjektLaden());
    EXPECT_EQ(ZeileVon(baum.view, daten.Bearbeitet), zeile(1));
    EXPECT_EQ(RaumVon(zeile(1))->Anzahl, 1);
    EXPECT_FALSE(steuerung->RaumGeaendert());
    EXPECT_TRUE(ui.requests.isEmpty());
}

// What counts as a change of the project: anything a save would write, not the selection.
TEST_F(DateisteuerungTest, ProjectChangesAreWhatASaveWouldWrite)
{
    ASSERT_TRUE(ladeBeispiel());
    EXPECT_FALSE(steuerung->ProjektGeaendert());
    waehle(3);
    EXPECT_FALSE(steuerung->ProjektGeaendert());
    // Room edits not yet secured are the editor's, not the project's.
    daten.Arbeitsraum.Anzahl = 4;
    EXPECT_FALSE(steuerung->ProjektGeaendert());
    // The same change written straight into the room's row is part of the project and counts.
    RaumVon(zeile(3))->Anzahl = 4;
    EXPECT_TRUE(steuerung->ProjektGeaendert());
    // "n" to the room question, since the working copy still holds its pending edit, so the save
    // writes the rows without it.
    ui.answers = {1};
    ASSERT_TRUE(steuerung->ProjektSpeichern());
    EXPECT_FALSE(steuerung->ProjektGeaendert());
    daten.Projekt.pb1 = QStringLiteral("Halle 3");
    EXPECT_TRUE(steuerung->ProjektGeaendert());
    // A reload takes the file's digest again, so the project counts as unchanged.
    ASSERT_TRUE(steuerung->ProjektLaden());
    EXPECT_FALSE(steuerung->ProjektGeaendert());
}

// The question keeps each room's digest until the room is taken for a change: every command
// that changes the tree, a room or the time ranges counts after an unchanged question, and
// a click or a room secured unchanged does not. Saved, then loaded, the project is unchanged.
TEST_F(DateisteuerungTest, EveryEditCountsAfterTheQuestionTookItsDigest)
{
    // The parts to copy in the copy case: only the wall build-up.
    KopierTeile waende;
    waende.Wandaufbau = true;
    // Each case selects a row, feeds inputs and answers, runs one command and gives whether the
    // project must count as changed afterwards.
    const struct
    {
        const char *name;
        int zeile;
        QStringList eingaben;
        QList<int> antworten;
        std::function<void()> tun;
        bool geaendert;
    } faelle[] = {
            {"click on another room", 3, {}, {}, [this] { steuerung->BaumKlick(); }, false},
            {"room secured unchanged",
             1,
             {},
             {},
             [this] { ASSERT_TRUE(steuerung->Sichern()); },
             false},
            {"room secured with a change",
             1,
             {},
             {},
             [this] {
                 daten.Arbeitsraum.Anzahl = 5;
                 ASSERT_TRUE(steuerung->Sichern());
             },
             true},
            {"room changed in its row",
             1,
             {},
             {},
             [this] { RaumVon(zeile(4))->Solltemp = 22.0; },
             true},
            {"room renamed",
             3,
             {QStringLiteral("Werkstatt")},
             {},
             [this] { steuerung->Umbenennen(); },
             true},
            {"floor renamed",
             2,
             {QStringLiteral("OG")},
             {},
             [this] { steuerung->Umbenennen(); },
             true},
            {"room duplicated", 3, {}, {}, [this] { steuerung->Dublizieren(); }, true},
            {"room deleted", 4, {}, {0}, [this] { steuerung->Loeschen(); }, true},
            {"new room", 2, {QStringLiteral("Lager")}, {}, [this] { steuerung->NeuerRaum(); }, true},
            {"parts copied into a room",
             1,
             {},
             {},
             [this, &waende] {
                 ASSERT_TRUE(steuerung->RaumTeileKopieren(zeile(1), zeile(4), waende));
             },
             true},
            {"time range deleted",
             1,
             {},
             {0},
             [this] {
                 // The first time range is selected before its key command runs.
                 zeiten.view.SetItemIndex(0);
                 steuerung->ZeitTaste(46);
             },
             true},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        // The example file is written anew and loaded each case, so every case starts from the
        // same unchanged project.
        ASSERT_TRUE(test::schreibeBeispielprojekt(pfad(QStringLiteral("beispiel.frg"))));
        ASSERT_TRUE(ladeBeispiel());
        waehle(f.zeile);
        ASSERT_FALSE(steuerung->ProjektGeaendert());
        ui.inputs = f.eingaben;
        ui.answers = f.antworten;
        f.tun();
        // The helper is given the expected change flag for the command just run.
        test::frageSpeichernLaden(*steuerung, f.geaendert);
    }
}

// The question keeps each U-value entry's digest while the entry stays as it was: a change of
// any field, a layer, the entries' number or order counts, whoever made it; a value changed
// below the decimals the file writes and the catalogue read anew from its file do not.
TEST_F(DateisteuerungTest, EveryChangeOfAUValueEntryCounts)
{
    // Finds the first entry of type 1 that has layers; with none it records a failure and still
    // returns the first entry, so the lambda can return a reference.
    const auto geschichtet = [this]() -> tKwert & {
        for (tKwert &k : daten.Projekt.KWerte) {
            if (k.Typ == 1 && !k.Wandteile.isEmpty()) {
                return k;
            }
        }
        ADD_FAILURE() << "no layered entry";
        return daten.Projekt.KWerte.first();
    };
    // Each case changes the U-value catalogue in one way and gives whether that must count as a
    // change.
    const struct
    {
        const char *name;
        std::function<void()> tun;
        bool geaendert;
    } faelle[] = {
            {"U-value", [this] { daten.Projekt.KWerte[0].k += 0.1; }, true},
            {"title", [this] { daten.Projekt.KWerte[1].Titel = QStringLiteral("NEU"); }, true},
            {"description", [this] { daten.Projekt.KWerte[0].Text += u'x'; }, true},
            {"layer thickness", [&] { geschichtet().Wandteile[0].s += 0.01; }, true},
            {"layer added", [&] { geschichtet().Wandteile.append(tKwertwandteil{}); }, true},
            {"entry removed", [this] { daten.Projekt.KWerte.removeLast(); }, true},
            {"entries swapped", [this] { daten.Projekt.KWerte.swapItemsAt(0, 1); }, true},
            {"entry appended", [this] { daten.Projekt.KWerte.append(tKwert{}); }, true},
            {"catalogue read anew from the file",
             [this] {
                 // The catalogue is read from the example file into a fresh project and copied
                 // over, so the entries equal those already loaded.
                 TIniFile2 ini(pfad(QStringLiteral("beispiel.frg")));
                 tProjekt gelesen;
                 ASSERT_TRUE(gelesen.Laden(ini));
                 ini.Discard();
                 daten.Projekt.KWerte = gelesen.KWerte;
             },
             false},
            // The file keeps what the calculation uses, whatever its decimals.
            {"below the file's decimals", [this] { daten.Projekt.KWerte[0].k += 1e-9; }, true},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(test::schreibeBeispielprojekt(pfad(QStringLiteral("beispiel.frg"))));
        ASSERT_TRUE(ladeBeispiel());
        // At least two entries are needed, since the cases read and swap entries 0 and 1.
        ASSERT_GE(daten.Projekt.KWerte.size(), 2);
        ASSERT_FALSE(steuerung->ProjektGeaendert());
        f.tun();
        test::frageSpeichernLaden(*steuerung, f.geaendert);
    }
}

// The digest of a project file's lines: the selected row aside, every other line counts.
TEST(ProjektStand, DigestOfTheLinesWithoutTheSelectedRow)
{
    // Index 5 is the `Treenode` of `[Allgemein]`, the selected row; index 9 is a `Treenode` of
    // another section.
    const QStringList zeilen = {QStringLiteral("[Info]"),
                                QStringLiteral("Prog=Frigano"),
                                QStringLiteral(""),
                                QStringLiteral("[Allgemein]"),
                                QStringLiteral("Version=1"),
                                QStringLiteral("Treenode=0"),
                                QStringLiteral("pb1=Halle"),
                                QStringLiteral(""),
                                QStringLiteral("[3]"),
                                QStringLiteral("Treenode=1")};
    const QByteArray stand = ProjektStandAus(zeilen);
    QStringList andereZeile = zeilen;
    // Changing only the selected row keeps the digest.
    andereZeile[5] = QStringLiteral("Treenode=4");
    EXPECT_EQ(ProjektStandAus(andereZeile), stand);

    const auto geaendert = [&zeilen](int Zeile, const QString &Text) {
        QStringList z = zeilen;
        z[Zeile] = Text;
        return z;
    };
    // A changed value, the `Treenode` of another section, the version, an empty line turned to a
    // space, and a file cut short after its ninth line must each give a different digest.
    const QList<QStringList> anders = {geaendert(6, QStringLiteral("pb1=Halle 2")),
                                       geaendert(9, QStringLiteral("Treenode=2")),
                                       geaendert(4, QStringLiteral("Version=2")),
                                       geaendert(2, QStringLiteral(" ")),
                                       zeilen.mid(0, 9)};
    for (const QStringList &z : anders) {
        SCOPED_TRACE(z.join(u'|').toStdString());
        EXPECT_NE(ProjektStandAus(z), stand);
    }
    // Where one line ends and the next begins counts.
    EXPECT_NE(ProjektStandAus({QStringLiteral("ab"), QStringLiteral("c")}),
              ProjektStandAus({QStringLiteral("a"), QStringLiteral("bc")}));
}

// The save at closing keeps no digest: the project counts as changed until it is known again.
TEST_F(DateisteuerungTest, ASaveWithoutItsStandLeavesTheProjectChanged)
{
    ASSERT_TRUE(ladeBeispiel());
    waehle(3);
    // Saving with `Vergessen` writes the file but keeps no digest, so the project still counts as
    // changed.
    ASSERT_TRUE(steuerung->ProjektSpeichern(StandNachSpeichern::Vergessen));
    EXPECT_TRUE(steuerung->ProjektGeaendert());
    // A plain save takes the digest again.
    ASSERT_TRUE(steuerung->ProjektSpeichern());
    EXPECT_FALSE(steuerung->ProjektGeaendert());
    // The start takes the stand also when its file is missing.
    ASSERT_TRUE(steuerung->ProjektSpeichern(StandNachSpeichern::Vergessen));
    steuerung->SetDateiname(pfad(QStringLiteral("fehlt.frg")));
    // The start fails on the missing file but still takes the stand, with no message.
    EXPECT_FALSE(steuerung->Starten());
    EXPECT_FALSE(steuerung->ProjektGeaendert());
    EXPECT_TRUE(ui.requests.isEmpty());
}

// Loading another file or starting a new one while changes are unsaved: the question and
// what each answer leaves on disk and in the window.
TEST_F(DateisteuerungTest, ReplacingTheProjectAsksAboutUnsavedChanges)
{
    // Each case: whether the room edit was secured first, the answers, whether the editor refuses
    // the room, whether the file is write-protected, whether the project must be replaced, and
    // whether the example file must be written.
    const struct
    {
        const char *name;
        bool gesichert;
        QList<int> antworten;
        bool refuse;
        bool schreibgeschuetzt;
        bool ersetzt;
        bool geschrieben;
    } faelle[] = {
            {"secured, a", true, {2}, false, false, false, false},
            {"secured, closed", true, {-1}, false, false, false, false},
            {"secured, n", true, {1}, false, false, true, false},
            {"secured, j", true, {0}, false, false, true, true},
            {"secured, j, write-protected", true, {0}, false, true, false, false},
            {"pending, a", false, {2}, false, false, false, false},
            {"pending, n", false, {1}, false, false, true, false},
            {"pending, j", false, {0}, false, false, true, true},
            {"pending, j refused", false, {0}, true, false, false, false},
    };
    const QString beispiel = pfad(QStringLiteral("beispiel.frg"));
    const QString anderes = pfad(QStringLiteral("anderes.frg"));
    // The other project: a single floor row.
    schreibe(anderes,
             {QStringLiteral("[List]"),
              QStringLiteral("Count=1"),
              QStringLiteral("[0]"),
              QStringLiteral("Level=0"),
              QStringLiteral("Etage=EG")});
    // Every case runs once for loading the other file and once for a new project.
    for (const bool neu : {false, true}) {
        for (const auto &f : faelle) {
            SCOPED_TRACE(std::string(neu ? "new, " : "load, ") + f.name);
            // Write permission is given back first, since a write-protected case leaves the file
            // read-only and it must be rewritten here.
            QFile::setPermissions(beispiel, QFile::ReadOwner | QFile::WriteOwner);
            ASSERT_TRUE(test::schreibeBeispielprojekt(beispiel));
            ASSERT_TRUE(ladeBeispiel());
            const QByteArray vorher = bytes(QStringLiteral("beispiel.frg"));
            daten.Arbeitsraum.Anzahl = 7;
            if (f.gesichert) {
                ASSERT_TRUE(steuerung->Sichern());
            }
            if (f.schreibgeschuetzt) {
                ASSERT_TRUE(QFile::setPermissions(beispiel, QFile::ReadOwner));
            }
            editor.refuse = f.refuse;
            ui.requests.clear();
            ui.answers = f.antworten;
            // The name the new-project dialog receives.
            ui.inputs = {QStringLiteral("Neu")};

            if (neu) {
                steuerung->Neu();
            } else {
                EXPECT_EQ(steuerung->Laden(anderes), f.ersetzt);
            }
            editor.refuse = false;
            ASSERT_FALSE(ui.requests.isEmpty());
            // For a new project the name dialog is request 0, so the question is request 1; for a
            // load it is the first request.
            const test::ScriptedUiServices::Request &frage = ui.requests[neu ? 1 : 0];
            EXPECT_EQ(frage.text, f.gesichert ? kProjektFrage : kRaumFrage);
            EXPECT_EQ(frage.buttons, QStringLiteral("j|n|a"));
            EXPECT_EQ(steuerung->Dateiname(),
                      f.ersetzt ? (neu ? pfad(QStringLiteral("Neu.frg")) : anderes) : beispiel);
            EXPECT_EQ(bytes(QStringLiteral("beispiel.frg")) != vorher, f.geschrieben);
            if (f.geschrieben) {
                TIniFile2 ini(beispiel);
                // Section "1" holds the room of row 1, which must carry the secured or taken-over
                // count.
                EXPECT_EQ(ini.ReadInt64(QStringLiteral("1"), QStringLiteral("Anzahl"), 0), 7);
            }
            if (f.ersetzt) {
                // The other file holds one floor row; a new project holds none.
                EXPECT_EQ(baum.view.ItemCount(), neu ? 0 : 1);
                EXPECT_FALSE(steuerung->RaumGeaendert());
                EXPECT_FALSE(steuerung->ProjektGeaendert());
                EXPECT_EQ(ZeileVon(baum.view, daten.Bearbeitet), nullptr);
            } else {
                // Everything as it was: the tree, the working room and its pending flag.
                EXPECT_EQ(baumZeilen(), kBeispielbaum);
                EXPECT_EQ(ZeileVon(baum.view, daten.Bearbeitet), zeile(1));
                EXPECT_EQ(daten.Arbeitsraum.Anzahl, 7);
                // A secured edit is already in the row; a pending one is still only in the working
                // copy.
                EXPECT_EQ(RaumVon(zeile(1))->Anzahl, f.gesichert ? 7 : 1);
                EXPECT_EQ(steuerung->RaumGeaendert(), !f.gesichert);
            }
        }
    }
    // Write permission is restored at the end, since the last write-protected case may have left
    // the file read-only.
    QFile::setPermissions(beispiel, QFile::ReadOwner | QFile::WriteOwner);
}

// The editor shows a room of the loaded project or none, never one of the project before.
TEST_F(DateisteuerungTest, AfterLoadingAFloorTheEditorShowsNoRoom)
{
    // After the file with a floor and a room is loaded, the floor row in row 0 is selected, so the
    // editor gets no room.
    ASSERT_TRUE(ladeBeispiel());
    schreibe(pfad(QStringLiteral("etage.frg")), kEtageMitRaum);
    editor.calls.clear();
    ASSERT_TRUE(steuerung->Laden(pfad(QStringLiteral("etage.frg"))));
    EXPECT_EQ(baum.view.ItemIndex(), 0);
    EXPECT_EQ(ZeileVon(baum.view, daten.Bearbeitet), nullptr);
    // The working room is reset to a default room with no walls, and the editor is still refreshed
    // with it.
    EXPECT_EQ(daten.Arbeitsraum.Titel, tRaum().Titel);
    EXPECT_TRUE(daten.Arbeitsraum.Waende.isEmpty());
    EXPECT_EQ(editor.calls.last(), QStringLiteral("RaumZuForm"));
    // With no room in the editor, securing fails with one message saying that no room was
    // selected.
    EXPECT_FALSE(steuerung->Sichern());
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Es wurde kein Raum ausgewählt.")});
}

} // namespace
} // namespace frigano
