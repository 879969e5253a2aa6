/*
 * Tests for the main cooling-load window, each run against a working folder through the
 * FriganoFenster fixture. Every test calls starten() to open the window; tests that loop call
 * lauf.reset() to take the window down so the next case starts fresh. The ui, dialoge and launcher
 * members record the message boxes, file dialogs and opened targets the window asks for and hand
 * back scripted answers. The tests cover what a start loads from the program ini, what a close
 * saves, the change query, pages built only at their first show, the tree's menus and dialogs, and
 * screenshots of every sheet.
 */
#include "friganofenster.h"

#include "app/logic/baumzeilen.h"
#include "app/pages/frameprojekt.h"
#include "app/pages/kwertform.h"

#include "controls/buttons/mybtn.h"
#include "controls/dialogs/wartenform.h"
#include "controls/edit/edit2.h"
#include "controls/listview/mylistview.h"
#include "controls/pages/mypagecontrol.h"
#include "controls/pages/mytabsheet.h"

#include "model/druckdokument.h"
#include "model/etage.h"

#include "print/vorschau/druckform.h"

#include "base/binarydata.h"
#include "base/proginfo.h"

#include <QContextMenuEvent>

namespace frigano {
namespace {

using KuehlFormTest = test::FriganoFenster;

// The program ini of the working folder, plain, with these keys of "Allgemein".
void programmIniSchreiben(const QString &Pfad, const QStringList &Schluessel)
{
    // ASSERT_TRUE inside a void helper returns only from the helper, so a failed open is reported
    // but the calling test carries on without an ini.
    QFile f(Pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Keys are joined with CRLF and converted to Latin-1, so any character outside Latin-1 in a
    // key or value is not written as typed.
    f.write("[Allgemein]\r\n" + Schluessel.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
}

// With no ini in the working folder, the start writes the example project from the embedded binary
// data, byte for byte, and then loads it.
TEST_F(KuehlFormTest, FirstStartWritesAndLoadsTheExampleProject)
{
    starten();
    EXPECT_TRUE(fenster().isVisible());
    EXPECT_TRUE(fenster().windowTitle().endsWith(QStringLiteral(
            " - Kühllast nach VDI 2078 und Norm-Wärmebedarfsberechnung nach DIN 4701")));
    ASSERT_TRUE(QFile::exists(pfad(QStringLiteral("beispiel.frg"))));
    EXPECT_EQ(bytes(QStringLiteral("beispiel.frg")),
              TBinaryData(QStringLiteral("beispieldatei")).DataStream().data());
    EXPECT_EQ(fenster().Dateiname(), pfad(QStringLiteral("beispiel.frg")));

    QStringList zeilen;
    // Each row's caption and image index are joined into one string, so text and icon are compared
    // in a single list.
    for (int i = 0; i < baum().ItemCount(); ++i) {
        const tmylistitem *z = baum().Items().GetItem(i);
        zeilen << z->GetCaption() + QStringLiteral(" %1").arg(z->ImageIndex());
    }
    EXPECT_EQ(zeilen,
              (QStringList{QStringLiteral("VDI 2078 72"),
                           QStringLiteral("Zeichensaal 89"),
                           QStringLiteral("DIN 4701 72"),
                           QStringLiteral("01 Hobbyraum 89"),
                           QStringLiteral("05 Schlafzimmer 87")}));
    // Row 1 is "Zeichensaal", the first room under the first floor row, and it becomes the working
    // room with that floor as its Etage.
    EXPECT_EQ(baum().ItemIndex(), 1);
    const tRaum &a = fenster().Daten().Arbeitsraum;
    EXPECT_EQ(a.Titel, QStringLiteral("Zeichensaal"));
    ASSERT_NE(a.Etage, nullptr);
    EXPECT_EQ(a.Etage->Etage, QStringLiteral("VDI 2078"));
    // ptree lists the time ranges; after the start it holds the single range "1 bis 24".
    const ListViewCore &zeiten = fenster().Teile().ptree->Core();
    ASSERT_EQ(zeiten.ItemCount(), 1);
    EXPECT_EQ(zeiten.FirstItem()->GetCaption(), QStringLiteral("1 bis 24"));
    EXPECT_EQ(zeiten.FirstItem()->ImageIndex(), 86);

    // The loaded room went into the room editor, which shows its sheet.
    EXPECT_EQ(fenster().Teile().PageControl1->ActivePage(), fenster().Teile().Raumsheet);
    // The heat button sits exactly 2 pixels right of the cool button's right edge.
    EXPECT_EQ(fenster().Teile().gebaeudeHeatbtn->x(),
              fenster().Teile().gebaeudeCoolbtn->Right() + 2);
    EXPECT_TRUE(fenster().Teile().Raumsheet->TabVisible());
    EXPECT_EQ(teile().ArtControl->ActivePage(), teile().Raum2Sheet);
    // After the load, Fuellen reports false and the apply button is disabled, so the start leaves
    // no pending room edit.
    EXPECT_FALSE(editor().Fuellen());
    EXPECT_FALSE(fenster().Teile().UpdateRaumbtn->isEnabled());
    EXPECT_TRUE(fenster().Anwendung().TabellenGeladen());
    ASSERT_NE(fenster().Anwendung().Druck(), nullptr);
    const DruckDokument &dokument = fenster().Anwendung().Druck()->Dokument();
    EXPECT_EQ(dokument.Kopfzeile(1),
              progInfo().TitelVersion + QStringLiteral("||")
                      + FirmaUndTitel(progInfo(), QStringLiteral(" : ")));
    // An empty request list means the start showed no message box.
    EXPECT_TRUE(ui.requests.isEmpty());
}

// Runs once with an empty homepage and once with a set one; the title and page header add the
// homepage only when it is non-empty.
TEST_F(KuehlFormTest, TitleAndPageHeadLeaveOutAnEmptyHomePage)
{
    const QString rest = QStringLiteral(
            " - Kühllast nach VDI 2078 und Norm-Wärmebedarfsberechnung nach DIN 4701");
    for (const QString &www : {QString(), QStringLiteral("www.frigano.de")}) {
        SCOPED_TRACE(www.toStdString());
        // Set before starten() because the title and the print header are built during the start.
        progInfo().WWW = www;
        starten();
        const TProgInfo &info = progInfo();
        EXPECT_EQ(fenster().windowTitle(),
                  info.TitelVersion + (www.isEmpty() ? QString() : QStringLiteral(" - ") + www)
                          + rest);
        ASSERT_NE(fenster().Anwendung().Druck(), nullptr);
        // A publisher named as the program (the build's default) is said once.
        const QString kopf = info.Firma == QStringLiteral("Frigano")
                                     ? QStringLiteral("Frigano")
                                     : info.Firma + QStringLiteral(" : Frigano");
        // The header appends a space and the homepage only for the non-empty case.
        EXPECT_EQ(fenster().Anwendung().Druck()->Dokument().Kopfzeile(1),
                  info.TitelVersion + QStringLiteral("||") + kopf
                          + (www.isEmpty() ? QString() : u' ' + www));
        // Takes the window down so the next value of WWW is used by a fresh start.
        lauf.reset();
    }
}

// Each case writes its own ini and then checks the resulting file name and tree row count. An old
// default path, an empty value and a folder all fall back to projekt.frg with an empty tree. An
// absent key gives the five-row example. A missing file keeps its name, loads nothing and shows no
// message.
TEST_F(KuehlFormTest, ProjectFileFromTheProgramIni)
{
    const struct
    {
        const char *name;
        QStringList schluessel;
        const char *datei;
        int zeilen;
    } faelle[] = {
            {"old default", {QStringLiteral("Datei=D:\\X\\FRIGANO.FRG")}, "projekt.frg", 0},
            {"empty", {QStringLiteral("Datei=")}, "projekt.frg", 0},
            {"absent", {QStringLiteral("Skizze=0")}, "beispiel.frg", 5},
            {"a folder", {QStringLiteral("Datei=") + QDir::tempPath()}, "projekt.frg", 0},
            {"missing file", {QStringLiteral("Datei=fehlt.frg")}, nullptr, 0},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        QStringList schluessel = f.schluessel;
        // A null datei marks the missing-file case; the key is rebuilt as a path inside the
        // working folder so the expected name equals pfad("fehlt.frg").
        if (!f.datei) {
            schluessel = {QStringLiteral("Datei=") + pfad(QStringLiteral("fehlt.frg"))};
        }
        programmIniSchreiben(pfad(QStringLiteral("FRIGANO.ini")), schluessel);
        starten();
        // The missing-file case expects the window to keep the named path even though nothing was
        // loaded.
        EXPECT_EQ(fenster().Dateiname(), pfad(QString::fromLatin1(f.datei ? f.datei : "fehlt.frg")));
        EXPECT_EQ(baum().ItemCount(), f.zeilen);
        EXPECT_TRUE(ui.requests.isEmpty());
        lauf.reset();
    }
}

// Closing saves the project and writes the ini; both written files are checked for the same
// leading bytes.
TEST_F(KuehlFormTest, CloseSavesAndWritesTheProgramIni)
{
    starten();
    ASSERT_TRUE(schliessen());
    EXPECT_TRUE(bytes(QStringLiteral("beispiel.frg")).startsWith("vov"));
    EXPECT_TRUE(bytes(QStringLiteral("FRIGANO.ini")).startsWith("vov"));
    const QStringList ini = programmIni();
    // The ini names the loaded project by its full path, keeps Skizze=0 and gains a section for
    // this window.
    EXPECT_TRUE(ini.contains(QStringLiteral("Datei=") + pfad(QStringLiteral("beispiel.frg"))));
    EXPECT_TRUE(ini.contains(QStringLiteral("Skizze=0")));
    EXPECT_TRUE(ini.contains(QStringLiteral("[FensterKuehlForm]")));
}

// Asking whether the project changed takes the pages' fields as a save would, but into
// nothing: the model and the pages stay as they are until the save takes them.
TEST_F(KuehlFormTest, AskingAboutChangesLeavesModelAndPagesAlone)
{
    starten();
    // A freshly loaded project counts as unchanged.
    EXPECT_FALSE(steuerung().ProjektGeaendert());
    const double hoehe = daten().Projekt.GebaeudeH;
    // The building height reports on a click, not while it is typed.
    fenster().Projektseite().gebaeudehtxt->SetValr(hoehe + 3.0);
    ListViewCore &katalog = fenster().KWertseite().view->Core();
    // Reversing the catalog's sort direction shows whether the query resets list state as a real
    // save would.
    katalog.SetSortUp(false);

    // The query sees the pending height, yet the model's height and the catalog's sort direction
    // stay as they were.
    EXPECT_TRUE(steuerung().ProjektGeaendert());
    EXPECT_EQ(daten().Projekt.GebaeudeH, hoehe);
    EXPECT_FALSE(katalog.SortUp());

    // Only the save copies the field into the model; EXPECT_NEAR allows rounding in the double
    // sum.
    ASSERT_TRUE(steuerung().ProjektSpeichern());
    EXPECT_NEAR(daten().Projekt.GebaeudeH, hoehe + 3.0, 1e-9);
    EXPECT_FALSE(steuerung().ProjektGeaendert());
    EXPECT_TRUE(ui.requests.isEmpty());
}

// What the program does with a project through the sheets of the first window: the tabs,
// the question, the save's bytes and the building reports.
struct Projektlauf
{
    QStringList tabs;
    // Starts as true, so a run that never sets it cannot pass as unchanged.
    bool geaendert = true;
    QByteArray gespeichert;
    QStringList kuehllast;
    QStringList waermebedarf;
};

// The project, window-type and U-value pages are built at the first show of their sheets (the
// first window shows the room of the example). A project loaded, asked about, saved unchanged
// and calculated before they were ever shown gives the same as with every sheet shown first;
// the pages then show the project's entries, and it still counts as unchanged.
TEST_F(KuehlFormTest, PagesNotShownYetLoadSaveAskAndCalculateAsShownOnes)
{
    // One full run: start, optionally show every sheet, load the example again, then record the
    // tab captions, the change flag, the saved bytes and both building reports. Both runs load the
    // same file, so any difference comes only from the shown sheets.
    const auto durchlauf = [this](bool AlleZeigen, const QString &Ziel) {
        starten();
        const KuehlFormTeile &t = fenster().Teile();
        if (AlleZeigen) {
            for (TmyTabSheet *blatt : {t.Raumsheet, t.SheetFenster, t.sheetKwert, t.Projektsheet}) {
                t.PageControl1->SetActivePage(blatt);
                // Processing events lets the show of each sheet build its page before the next one
                // is chosen.
                QApplication::processEvents();
                if (blatt == t.Raumsheet) {
                    const RaumEditorTeile &r = editor().Teile();
                    // Switching to the heat sheet and back builds the room editor's other page and
                    // leaves it on the page the start had.
                    r.ArtControl->SetActivePage(r.WaermeSheet);
                    r.ArtControl->SetActivePage(r.Raum2Sheet);
                }
            }
        }
        Projektlauf l;
        EXPECT_TRUE(steuerung().ProjektLadenAus(pfad(QStringLiteral("beispiel.frg"))));
        for (const TmyTabSheet *blatt :
             {t.Projektsheet, t.Raumsheet, t.SheetFenster, t.sheetKwert}) {
            l.tabs << blatt->Caption();
        }
        l.geaendert = steuerung().ProjektGeaendert();
        // Each run saves to its own file, so the two byte arrays can be compared afterwards.
        EXPECT_TRUE(steuerung().ProjektSpeichernUnter(pfad(Ziel)));
        l.gespeichert = bytes(Ziel);
        l.kuehllast = berichtZeilen(t.gebaeudeCoolbtn);
        l.waermebedarf = berichtZeilen(t.gebaeudeHeatbtn);
        // Built only when shown.
        EXPECT_EQ(t.Frame_Projekt != nullptr, AlleZeigen);
        EXPECT_EQ(t.FrameFenster != nullptr, AlleZeigen);
        EXPECT_EQ(t.kWertform != nullptr, AlleZeigen);
        return l;
    };
    const Projektlauf ungezeigt = durchlauf(false, QStringLiteral("ungezeigt.frg"));
    const tProjekt &projekt = daten().Projekt;
    ASSERT_FALSE(projekt.Fenster.isEmpty());
    ASSERT_FALSE(projekt.KWerte.isEmpty());
    // Shown now, the pages show the project's entries.
    const KuehlFormTeile &t = fenster().Teile();
    // Showing the two sheets now builds their pages from the loaded project.
    for (TmyTabSheet *blatt : {t.SheetFenster, t.Projektsheet}) {
        t.PageControl1->SetActivePage(blatt);
        QApplication::processEvents();
    }
    ASSERT_NE(t.FrameFenster, nullptr);
    ASSERT_NE(t.Frame_Projekt, nullptr);
    EXPECT_TRUE(t.Frame_Projekt->isVisible());
    EXPECT_EQ(t.Frame_Projekt->p1->Text(), projekt.pb1);
    // Building pages from the project's entries must not mark the project as changed.
    EXPECT_FALSE(steuerung().ProjektGeaendert());
    // Compares title, width and kwerts as text, so the rows can be matched against the project's
    // list without an equality operator on tFenster.
    const auto titel = [](const QList<tFenster> &Liste) {
        QStringList zeilen;
        for (const tFenster &f : Liste) {
            zeilen << f.titel + u' ' + QString::number(f.Breite) + u' ' + f.kwerts;
        }
        return zeilen;
    };
    QList<tFenster> zeilen;
    const ListViewCore &fensterzeilen = fenster().Fensterseite().view->Core();
    for (int i = 0; i < fensterzeilen.ItemCount(); ++i) {
        // FensterVon gives the record behind a list row; it is copied into the list here.
        zeilen.append(*FensterVon(fensterzeilen.Items().GetItem(i)));
    }
    EXPECT_EQ(titel(zeilen), titel(projekt.Fenster));
    EXPECT_EQ(fenster().Fensterseite().view->Core().ItemCount(), projekt.Fenster.size());
    EXPECT_EQ(fenster().KWertseite().view->Core().ItemCount(), projekt.KWerte.size());
    // Takes the window down so the second run starts as fresh as the first.
    lauf.reset();

    const Projektlauf gezeigt = durchlauf(true, QStringLiteral("gezeigt.frg"));
    EXPECT_EQ(ungezeigt.tabs, gezeigt.tabs);
    EXPECT_FALSE(ungezeigt.geaendert);
    EXPECT_FALSE(gezeigt.geaendert);
    EXPECT_FALSE(ungezeigt.gespeichert.isEmpty());
    // Equal bytes show that saving through unbuilt pages writes the same file as saving through
    // shown ones.
    EXPECT_EQ(ungezeigt.gespeichert, gezeigt.gespeichert);
    EXPECT_FALSE(ungezeigt.kuehllast.isEmpty());
    EXPECT_EQ(ungezeigt.kuehllast, gezeigt.kuehllast);
    EXPECT_FALSE(ungezeigt.waermebedarf.isEmpty());
    EXPECT_EQ(ungezeigt.waermebedarf, gezeigt.waermebedarf);
}

TEST_F(KuehlFormTest, AnswerAKeepsTheWindowOpenAndTheFileUnchanged)
{
    starten();
    const QByteArray vorher = bytes(QStringLiteral("beispiel.frg"));
    // Typing into the room-count field makes an unapplied room edit, which the close asks about.
    tippe(fenster().Raumeditor().Teile().anzraeumetxt, QStringLiteral("4"));
    // The scripted answer to the room question cancels the close.
    ui.answers = {2};
    EXPECT_FALSE(schliessen());
    EXPECT_TRUE(fenster().isVisible());
    EXPECT_FALSE(fenster().SpeichernOk());
    // The project file keeps its bytes, yet the ini still names it.
    EXPECT_EQ(bytes(QStringLiteral("beispiel.frg")), vorher);
    EXPECT_TRUE(programmIni().contains(QStringLiteral("Datei=")
                                       + pfad(QStringLiteral("beispiel.frg"))));
    EXPECT_EQ(
            ui.texts(),
            QStringList{QStringLiteral(
                    "Sie haben Änderungen am Raum vorgenommen. Sollen diese übernommen werden?")});
}

TEST_F(KuehlFormTest, FailedSaveAsksBeforeTheProgramEnds)
{
    starten();
    const QString datei = pfad(QStringLiteral("beispiel.frg"));
    // Making the project read-only makes the save during the close fail.
    ASSERT_TRUE(QFile::setPermissions(datei, QFile::ReadOwner));
    const QString frage = QStringLiteral(
            "Das Projekt wurde nicht gespeichert. Programm trotzdem beenden?");

    // mrOk answers the first question; the answer 1 to "end anyway?", offered with buttons "j|n",
    // keeps the program running.
    ui.answers = {mrOk, 1};
    EXPECT_FALSE(schliessen());
    EXPECT_EQ(ui.texts().last(), frage);
    EXPECT_EQ(ui.requests.last().buttons, QStringLiteral("j|n"));
    EXPECT_TRUE(programmIni().contains(QStringLiteral("Datei=") + datei));

    // The same sequence with 0 as the last answer lets the program end.
    ui.answers = {mrOk, 0};
    EXPECT_TRUE(schliessen());
    // Gives the file back the write permission taken above.
    QFile::setPermissions(datei, QFile::ReadOwner | QFile::WriteOwner);
}

TEST_F(KuehlFormTest, EscEnterAndAWaitNeverCloseTheWindow)
{
    starten();
    // Neither Esc nor Return may close the main window.
    QTest::keyClick(&fenster(), Qt::Key_Escape);
    QTest::keyClick(&fenster(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(fenster().isVisible());

    TWartenForm *warten = GetWartenForm();
    // While the wait form runs, a click on a tree row leaves the working room as it was and a
    // close is refused.
    warten->Start(QStringLiteral("Gebäudekühllast"), false, true);
    ASSERT_TRUE(WartenFormLaeuft());
    const QString vorher = daten().Arbeitsraum.Titel;
    klickeZeile(QStringLiteral("01 Hobbyraum"));
    EXPECT_EQ(daten().Arbeitsraum.Titel, vorher);
    EXPECT_FALSE(schliessen());
    warten->Ende();
    // Once the wait form has ended and been freed, the same click switches the working room.
    FreeWartenForm();
    klickeZeile(QStringLiteral("01 Hobbyraum"));
    EXPECT_EQ(daten().Arbeitsraum.Titel, QStringLiteral("01 Hobbyraum"));
}

// A number field holds the focus with its change not yet taken when the window goes, shown,
// without a further event: nothing of the window runs while it is taken apart (the field's
// change would reach the project logic after it was freed).
TEST_F(KuehlFormTest, TakenApartWhileAFieldHoldsATypedChange)
{
    // Passes if taking the window apart does not crash: the typed "2,5" is still unapplied in a
    // focused field of a visible window.
    starten();
    klickeZeile(QStringLiteral("Zeichensaal"));
    teile().ArtControl->SetActivePage(teile().WaermeSheet);
    QApplication::setActiveWindow(&fenster());
    TEdit2 *feld = teile().betamintxt;
    feld->setFocus();
    feld->SelectAll();
    // SelectAll makes the typed text replace the field's content.
    QTest::keyClicks(feld, QStringLiteral("2,5"));
    ASSERT_TRUE(feld->hasFocus());
    ASSERT_TRUE(fenster().isVisible());
    // The window goes while the field holds focus, with no event in between to apply the change.
    lauf.reset();
}

TEST_F(KuehlFormTest, RestoringTheWindowDoesNotLoadAgain)
{
    starten();
    // Emptying the tree first makes a reload on restore show up as rows reappearing.
    baum().ClearItems();
    fenster().showMinimized();
    QApplication::processEvents();
    fenster().showNormal();
    QApplication::processEvents();
    EXPECT_EQ(baum().ItemCount(), 0);
}

TEST_F(KuehlFormTest, MenusNameTheFileAndStartTheHomePage)
{
    starten();
    // The inspect step runs while the menu is open, then closeBox dismisses it.
    klickeMenu(fenster().Teile().Projektmnu,
               {test::inspect([this](QWidget *) {
                    // The save entry names the current file after two spaces, in parentheses.
                    EXPECT_EQ(fenster().Teile().Speichern1->Caption(),
                              QStringLiteral("Speichern  (") + fenster().Dateiname() + u')');
                }),
                test::closeBox()});

    klickeMenu(fenster().Teile().Info1,
               {test::inspect([this](QWidget *) {
                    // Without their addresses the entries are left out.
                    EXPECT_FALSE(fenster().Teile().Homepagebesuchen1->isVisible());
                    EXPECT_FALSE(fenster().Teile().AnleitungimInternet1->isVisible());
                }),
                test::closeBox()});

    // With a homepage and a manual address set, the entries appear and each click hands its target
    // to the launcher.
    progInfo().WWW = QStringLiteral("www.frigano.de");
    fenster().AnleitungAdresse = QStringLiteral("https://www.frigano.de/anleitung");
    klickeMenu(fenster().Teile().Info1, {test::waehlePunkt(fenster().Teile().Homepagebesuchen1)});
    klickeMenu(fenster().Teile().Info1, {test::waehlePunkt(fenster().Teile().AnleitungimInternet1)});
    // The homepage gets an http scheme put in front; the manual address is passed as given.
    EXPECT_EQ(launcher.targets(),
              (QStringList{QStringLiteral("http://www.frigano.de"),
                           QStringLiteral("https://www.frigano.de/anleitung")}));
}

TEST_F(KuehlFormTest, TreeMenuCommandsOnTheRowUnderTheMouse)
{
    starten();
    const tmylistitem *hobby = zeile(QStringLiteral("01 Hobbyraum"));
    ASSERT_NE(hobby, nullptr);
    // Aims 48 pixels in and half a line down, inside the row, so the menu acts on the row under
    // the mouse.
    const QPoint punkt = hobby->GetPosition() + QPoint(48, baum().LineHeight() / 2);
    ui.inputs = {QStringLiteral("Keller")};
    answerNextModal({test::inspect([this](QWidget *) {
                         EXPECT_TRUE(fenster().Teile().TreeUmbenennen->isEnabled());
                         EXPECT_TRUE(fenster().Teile().TreeKopieerstellen->isEnabled());
                         // For this row, rename and copy are enabled and umKhllastergnzen is
                         // disabled.
                         EXPECT_FALSE(fenster().Teile().umKhllastergnzen->isEnabled());
                     }),
                     test::waehlePunkt(fenster().Teile().TreeUmbenennen)});
    // Press, context-menu event and release, in the order a real right click sends them.
    QTest::mousePress(fenster().Teile().tree, Qt::RightButton, Qt::NoModifier, punkt);
    QContextMenuEvent menuEreignis(QContextMenuEvent::Mouse,
                                   punkt,
                                   fenster().Teile().tree->mapToGlobal(punkt));
    QApplication::sendEvent(fenster().Teile().tree, &menuEreignis);
    QTest::mouseRelease(fenster().Teile().tree, Qt::RightButton, Qt::NoModifier, punkt);
    QApplication::processEvents();
    // Row 3 is the renamed Hobbyraum, now called by the input's scripted text.
    EXPECT_EQ(baum().Items().GetItem(3)->GetCaption(), QStringLiteral("Keller"));

    // The Delete key asks before the room goes.
    ui.answers = {0};
    QTest::keyClick(fenster().Teile().tree, Qt::Key_Delete);
    EXPECT_EQ(baum().ItemCount(), 4);
    EXPECT_EQ(ui.texts().last(), QStringLiteral("Wollen Sie den Raum \"Keller\" wirklich löschen?"));
}

TEST_F(KuehlFormTest, SaveAsWritesTheChosenFileAndKeepsIt)
{
    starten();
    // The scripted file name is returned by the next file dialog.
    dialoge.answers = {pfad(QStringLiteral("kopie.frg"))};
    klickeMenu(fenster().Teile().Projektmnu, {test::waehlePunkt(fenster().Teile().Speichernunter1)});
    ASSERT_EQ(dialoge.requests.size(), 1);
    EXPECT_TRUE(dialoge.requests[0].Speichern);
    // The dialog must be a save dialog that asks before overwriting a file.
    EXPECT_TRUE(dialoge.requests[0].Optionen & ofOverwritePrompt);
    EXPECT_EQ(fenster().Dateiname(), pfad(QStringLiteral("kopie.frg")));
    EXPECT_TRUE(bytes(QStringLiteral("kopie.frg")).startsWith("vov"));

    // A cancelled dialog changes nothing.
    klickeMenu(fenster().Teile().Projektmnu, {test::waehlePunkt(fenster().Teile().Laden1)});
    EXPECT_EQ(fenster().Dateiname(), pfad(QStringLiteral("kopie.frg")));
    EXPECT_EQ(baum().ItemCount(), 5);
}

TEST_F(KuehlFormTest, NewRoomThroughTheInputDialogWithItsCheckBox)
{
    starten();
    // Selecting the floor row first puts the new room under that floor.
    klickeZeile(QStringLiteral("DIN 4701"));
    answerNextModal({test::inspect([](QWidget *modal) {
                         EXPECT_EQ(modal->windowTitle(), QStringLiteral("Neuen Raum anlegen"));
                     }),
                     test::typeText(QStringLiteral("Bad")),
                     test::clickOn(QStringLiteral("CheckBox")),
                     test::clickOn(QStringLiteral("BtnOk"))});
    fenster().Teile().NeuerRaum1->Click();
    QApplication::processEvents();
    const tmylistitem *bad = zeile(QStringLiteral("Bad"));
    ASSERT_NE(bad, nullptr);
    // The new row gets index 87, the same icon as "05 Schlafzimmer" in the start's tree.
    EXPECT_EQ(bad->ImageIndex(), 87);
    EXPECT_EQ(daten().Arbeitsraum.Titel, QStringLiteral("Bad"));
    EXPECT_EQ(daten().Arbeitsraum.Typ, 1);
    EXPECT_EQ(teile().ArtControl->ActivePage(), teile().Raum2Sheet);
}

TEST_F(KuehlFormTest, LookAtTheMainWindowAfterStart)
{
    starten();
    // A fixed size makes the screenshots comparable from run to run.
    fenster().resize(943, 640);
    QApplication::processEvents();
    // saveShot returns a non-empty result when the picture was written.
    EXPECT_FALSE(test::saveShot(&fenster(), QStringLiteral("hauptfenster")).isEmpty());
    // Each sheet in turn; the pages of the last three are built at their first show.
    const KuehlFormTeile &t = fenster().Teile();
    const QList<QPair<TmyTabSheet *, QString>> blaetter{{t.Raumsheet, QStringLiteral("raum")},
                                                        {t.SheetFenster, QStringLiteral("fenster")},
                                                        {t.sheetKwert, QStringLiteral("kwerte")},
                                                        {t.Projektsheet, QStringLiteral("projekt")}};
    for (const auto &[blatt, name] : blaetter) {
        t.PageControl1->SetActivePage(blatt);
        QApplication::processEvents();
        EXPECT_FALSE(test::saveShot(&fenster(), QStringLiteral("hauptfenster_") + name).isEmpty());
    }
}

} // namespace
} // namespace frigano
