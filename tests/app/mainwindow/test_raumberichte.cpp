/*
 * Drives the started program window through its report buttons, the settings dialog's cover-sheet
 * switch, saving a report as PDF from its preview, and the room sketch window. Each test starts
 * the program, selects the room row "Zeichensaal", then acts through mouse clicks, typed text and
 * scripted answers to modal dialogs, and checks report lines, the program's ini file and widget
 * state. A modal's script is queued with answerNextModal before the click that opens it, because
 * the modal blocks that click. Each test ends by asserting that schliessen succeeds.
 */
#include "friganofenster.h"

#include "app/dialogs/einstellungform.h"
#include "app/views/raumskizzeform.h"

#include "controls/buttons/mybtn.h"
#include "controls/choice/mycheckbox.h"
#include "controls/core/plainimage.h"
#include "print/vorschau/druckform.h"

#include "model/konstanten.h"

#include "support/poppler.h"

#include <QFileInfo>

namespace frigano {
namespace {

// The report switches and the room sketch in the running program.
class Raumberichte : public test::FriganoFenster
{
protected:
    // "Projekt" / "Einstellungen...", the dialog answered by Script.
    void einstellungen(QList<test::ModalStep> Script)
    {
        // Two modals are queued in order: the first picks "Einstellungen" from the menu that the
        // click on "Projekt" pops up, and the second answers the settings dialog that this entry
        // opens.
        answerNextModal({test::waehlePunkt(fenster().Teile().Einstellungen1)});
        answerNextModal(std::move(Script));
        QMenuBar *leiste = fenster().Teile().MainMenu1;
        QTest::mouseClick(leiste,
                          Qt::LeftButton,
                          Qt::NoModifier,
                          leiste->actionGeometry(fenster().Teile().Projektmnu).center());
        // Pending events run here, so the settings have taken effect before the caller reads a
        // report or the ini.
        QApplication::processEvents();
    }
    // A report button: the report's lines as the preview showed them.
    QStringList bericht(Tmybtn *Knopf) { return berichtZeilen(Knopf); }
    QStringList edvVerfahren() { return bericht(fenster().Teile().edvbtn); }
    Tkuehl_raumSkizzeform &skizze() const { return lauf->Formen().Skizzenform(); }
};

TEST_F(Raumberichte, CoverSheetSwitchedOffWithAbbruchStaysOffAndIsStored)
{
    starten();
    klickeZeile(QStringLiteral("Zeichensaal"));
    // The cover sheet's heading as the report lists it; whether the report contains it shows
    // whether the cover sheet is printed.
    const QString kopf = QStringLiteral("°ÜKühllastberechnung");
    EXPECT_TRUE(edvVerfahren().contains(kopf));

    // The inspect step checks the title and saves a screenshot, then the cover-sheet box is
    // toggled off and the dialog is left with "Abbruchbtn".
    einstellungen({test::inspect([](QWidget *modal) {
                       EXPECT_EQ(modal->windowTitle(), QStringLiteral("Einstellungen"));
                       test::saveShot(modal, QStringLiteral("einstellungen"));
                   }),
                   test::clickOn(QStringLiteral("deckblattchk")),
                   test::clickOn(QStringLiteral("Abbruchbtn"))});
    // The dialog was cancelled, yet the ini holds Deckblatt=0, so the switch is stored when it is
    // toggled, not only on Ok.
    EXPECT_TRUE(programmIni().contains(QStringLiteral("Deckblatt=0")));
    const QStringList ohne = edvVerfahren();
    EXPECT_FALSE(ohne.contains(kopf));
    // The room properties heading remains, so only the cover sheet is dropped.
    EXPECT_TRUE(ohne.contains(QStringLiteral("°ÜKühllast - Raum - Eigenschaften")));
    // The building reports follow the same switch.
    const QStringList gebaeude = bericht(fenster().Teile().gebaeudeCoolbtn);
    EXPECT_FALSE(gebaeude.contains(kopf));
    EXPECT_TRUE(gebaeude.contains(
            QStringLiteral("°ÜGebäudekühllast von Projekt: Beispiele aus VDI 2078 und DIN 4701")));

    // The dialog shows the switch as it was left; ticked again with "&Ok".
    einstellungen({test::inspect([this](QWidget *) {
                       // This runs inside the open dialog before the toggle, reading the box from
                       // the settings form held by the run.
                       EXPECT_FALSE(
                               lauf->Formen().Einstellungform().Teile().deckblattchk->Checked());
                   }),
                   test::clickOn(QStringLiteral("deckblattchk")),
                   test::clickOn(QStringLiteral("Okbtn"))});
    EXPECT_TRUE(programmIni().contains(QStringLiteral("Deckblatt=1")));
    EXPECT_TRUE(edvVerfahren().contains(kopf));
    EXPECT_TRUE(schliessen());
}

// The computer method's report saved as PDF from its preview: the dialog proposes the
// project's number and the report's kind (without a number the project's designation, without
// that its file's name), the PDF has the report's title.
TEST_F(Raumberichte, ReportsPdfIsNamedAfterTheProjectAndTheReport)
{
    starten();
    klickeZeile(QStringLiteral("Zeichensaal"));
    TDruck &druck = *fenster().Anwendung().Druck();
    const QString datei = QFileInfo(fenster().Dateiname()).completeBaseName();
    ASSERT_FALSE(datei.isEmpty());
    // Each case pairs a project number and designation with the proposed name; "2024/017" becomes
    // "2024-017", and a designation of one space counts as none, so the file's base name is used.
    const struct
    {
        const char *nummer;
        const char *bezeichnung;
        QString vorschlag;
    } faelle[] = {
            {"2024/017", "Büro", QStringLiteral("2024-017 Kühllast EDV-Verfahren.pdf")},
            {"", "Büro Süd", QStringLiteral("Büro Süd Kühllast EDV-Verfahren.pdf")},
            {"", " ", datei + QStringLiteral(" Kühllast EDV-Verfahren.pdf")},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.bezeichnung);
        daten().Projekt.pnr = QString::fromUtf8(f.nummer);
        daten().Projekt.pb1 = QString::fromUtf8(f.bezeichnung);
        const QString pdf = pfad(QStringLiteral("bericht.pdf"));
        // Removing the old file makes the exists check prove that this pass wrote it.
        QFile::remove(pdf);
        dialoge.requests.clear();
        // Inside the preview, the file dialog's answer is queued before saving is triggered;
        // Escape then closes the preview.
        answerNextModal({test::inspect([&](QWidget *) {
                             dialoge.answers = {pdf};
                             druck.SavePDFButtonClick();
                         }),
                         test::pressKey(Qt::Key_Escape)});
        QTest::mouseClick(fenster().Teile().edvbtn, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(dialoge.requests.size(), 1);
        EXPECT_EQ(dialoge.requests.first().DateiName, f.vorschlag);
        ASSERT_TRUE(QFile::exists(pdf));
        // The title is compared only when pdfInfoFeld returns a value.
        if (const std::optional<QString> titel = test::pdfInfoFeld(pdf, QStringLiteral("Title"))) {
            EXPECT_EQ(*titel, QStringLiteral("Kühllastberechnung - EDV-Verfahren"));
        }
    }
    EXPECT_TRUE(schliessen());
}

TEST_F(Raumberichte, BuildUpAndTheCalculationsReportTheRoomAsTheEditorShowsIt)
{
    starten();
    klickeZeile(QStringLiteral("Zeichensaal"));
    daten().Projekt.WerteEDV = true;
    const QStringList vorher = bericht(fenster().Teile().Raumaufbaubtn);
    ASSERT_TRUE(vorher.contains(QStringLiteral("°ÜKühllast - Raum - Eigenschaften")));
    // The room must not already hold 55, otherwise the later "Möblierung:55%" checks would pass
    // without the typing.
    ASSERT_NE(daten().Arbeitsraum.Moeblierung, 55);

    // Typed, the focus left in the last field: "Raumaufbau" applies the editor first, as the
    // calculations do, and reports what it shows.
    tippe(teile().moebeltxt, QStringLiteral("55"));
    // Focus stays in this field, so 9,5 reaches the data only if the report applies the editor
    // first; it is checked as 9.5.
    tippe(teile().raumbtxt, QStringLiteral("9,5"));
    EXPECT_TRUE(fenster().RaumGeaendert());
    EXPECT_TRUE(bericht(fenster().Teile().Raumaufbaubtn)
                        .join(u'\n')
                        .contains(QStringLiteral("Möblierung:55%")));
    EXPECT_DOUBLE_EQ(daten().Arbeitsraum.RaumB, 9.5);
    EXPECT_TRUE(edvVerfahren().join(u'\n').contains(QStringLiteral("Möblierung:55%")));
    // No message was requested; on failure the shown texts are printed.
    EXPECT_TRUE(ui.requests.isEmpty()) << ui.texts().join(u'\n').toStdString();
    // Computing changes nothing of the edit: the room stays pending.
    EXPECT_TRUE(fenster().RaumGeaendert());

    // Closing: "n" saves without the pending edit.
    ui.answers = {1};
    EXPECT_TRUE(schliessen());
}

TEST_F(Raumberichte, SketchOpenAtStartFollowsTheRoomAndIsStoredOnClose)
{
    {
        // The block ends before starting, so the ini already holds Skizze=true and the sketch
        // opens at start.
        TIniFile2 ini(pfad(QStringLiteral("FRIGANO.ini")));
        ini.WriteBool(QStringLiteral("Allgemein"), QStringLiteral("Skizze"), true);
    }
    starten();
    ASSERT_TRUE(skizze().isVisible());
    EXPECT_EQ(skizze().windowTitle(), QStringLiteral("Raumskizze"));
    EXPECT_TRUE(skizze().windowFlags() & Qt::WindowStaysOnTopHint);

    klickeZeile(QStringLiteral("Zeichensaal"));
    EXPECT_EQ(skizze().Auswahl(), 0);
    const QList<tWand> &waende = daten().Arbeitsraum.Waende;
    // Ends on the last outer wall facing "S", or stays -1 if there is none, since the loop does
    // not break.
    int sued = -1;
    for (int i = 0; i < waende.size(); ++i) {
        if (waende[i].Typ == WandAW && waende[i].HR == QStringLiteral("S")) {
            sued = i;
        }
    }
    skizze().SetAuswahl(sued);
    // The picture follows the window size; after resizing to 400x400 and processing events it is
    // 400x400.
    EXPECT_EQ(skizze().Teile().im->Picture().size(), skizze().size());
    skizze().resize(400, 400);
    QApplication::processEvents();
    EXPECT_EQ(skizze().Teile().im->Picture().size(), QSize(400, 400));
    test::saveShot(&skizze(), QStringLiteral("raumskizze_zeichensaal"));

    // A click on the sketch closes it; "Raumskizze" shows it again.
    QTest::mouseClick(skizze().Teile().im, Qt::LeftButton);
    EXPECT_FALSE(skizze().isVisible());
    // Hidden, it does not draw.
    const qint64 bild = skizze().Teile().im->Picture().cacheKey();
    skizze().SetAuswahl(-1);
    EXPECT_EQ(skizze().Teile().im->Picture().cacheKey(), bild);
    fenster().skizzebtnClick();
    EXPECT_TRUE(skizze().isVisible());

    EXPECT_TRUE(schliessen());
    EXPECT_FALSE(skizze().isVisible());
    // The sketch was visible at close, so Skizze=1 is stored, with its own section holding the
    // width 400.
    const QStringList ini = programmIni();
    EXPECT_TRUE(ini.contains(QStringLiteral("Skizze=1")));
    EXPECT_TRUE(ini.contains(QStringLiteral("[Fensterkuehl_raumSkizzeform]")));
    EXPECT_TRUE(ini.contains(QStringLiteral("Breite=400")));
}

} // namespace
} // namespace frigano
