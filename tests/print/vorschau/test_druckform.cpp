/*
 * Drives the print preview form end to end. Each test fills the form's document and shows it, then
 * works keys, buttons, menu entries and the printer, PDF and mail paths. It checks the status
 * labels, the PP() zoom and page state, and the settings lines that ini() returns after closing.
 * The helper seiten() builds numbered pages, so page counts and label texts can be predicted.
 * Several tests close the form, read ini() and show the form again, so a setting must survive the
 * round trip through the settings file in that order.
 */
#include "print/vorschau/druckform.h"
#include "print/vorschau/printpreview.h"
#include "print/vorschau/thumbnailpreview.h"

#include "vorschauformtest.h"

#include "controls/buttons/mybtn.h"
#include "controls/core/mysplitter.h"
#include "controls/dialogs/waitmessages.h"
#include "controls/dialogs/wartenform.h"
#include "controls/menus/mymenuitem.h"
#include "controls/menus/mypopupmenu.h"
#include "controls/panels/mylabel.h"
#include "controls/panels/mypanel.h"
#include "controls/panels/panelfuss.h"

#include "model/projekt.h"
#include "model/raum.h"

#include "base/inifile2.h"
#include "base/proginfo.h"
#include "base/programini.h"

#include "support/beispielbericht.h"
#include "support/dateidialoge.h"
#include "support/poppler.h"
#include "support/uitest.h"

#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace frigano {
namespace {

// Fixture over the shared preview-form base for TDruck. It adds a page builder and two readers for
// the status labels that nearly every test checks.
class DruckFormTest : public test::VorschauFormTest<TDruck>
{
protected:
    // Anzahl pages, each named by its number.
    void seiten(int Anzahl)
    {
        // Pages count from 1, so each text matches the "Seite n/m" label format.
        for (int i = 1; i <= Anzahl; ++i) {
            // A break goes only between pages. Breaking before the first would add an empty
            // leading page and shift every count by one.
            if (i > 1) {
                form->Dokument().Seitenumbruch();
            }
            form->Dokument().Zeile(QStringLiteral("Seite ") + QString::number(i));
        }
    }

    // Text of the page label, e.g. "Seite 2/3" while the second of three pages is current.
    QString seite() const { return form->Labelseite()->Caption(); }
    // Text of the zoom label, e.g. "Zoom: 110%" after one zoom-in step from 100.
    QString zoom() const { return form->labelzoom()->Caption(); }
};

TEST_F(DruckFormTest, ShowRendersThePagesWithTheirStatusAndKeysPage)
{
    seiten(3);
    zeigen();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Kältebau Muster - Frigano - Druckvorschau"));
    EXPECT_EQ(form->PP()->TotalPages(), 3);
    EXPECT_EQ(seite(), QStringLiteral("Seite 1/3"));
    EXPECT_EQ(zoom(), QStringLiteral("Zoom: 100%"));
    // On the first page only backward paging is off. Both zoom buttons are on, because 100 % lies
    // between the limits.
    EXPECT_FALSE(form->PageBackbtn()->Enabled());
    EXPECT_TRUE(form->PageVorbtn()->Enabled());
    EXPECT_TRUE(form->Zoominbtn()->Enabled());
    EXPECT_TRUE(form->ZoomOutBtn()->Enabled());
    // The third thumbnail (index 2) already has a picture rectangle, so the strip laid out all
    // three pages at show.
    EXPECT_FALSE(form->ThumbnailPreview()->BildRect(2).isEmpty());

    // End and Home reach the form as keys, jump to the last and first page, and switch the paging
    // buttons to match.
    QTest::keyClick(form.get(), Qt::Key_End);
    EXPECT_EQ(seite(), QStringLiteral("Seite 3/3"));
    EXPECT_TRUE(form->PageBackbtn()->Enabled());
    EXPECT_FALSE(form->PageVorbtn()->Enabled());
    QTest::keyClick(form.get(), Qt::Key_Home);
    EXPECT_EQ(seite(), QStringLiteral("Seite 1/3"));
    QTest::mouseClick(form->PageVorbtn(), Qt::LeftButton);
    // The forward button steps one page, from 1 to 2.
    EXPECT_EQ(form->PP()->CurrentPage(), 2);
    EXPECT_EQ(seite(), QStringLiteral("Seite 2/3"));
    QTest::mouseClick(form->PageBackbtn(), Qt::LeftButton);
    EXPECT_EQ(seite(), QStringLiteral("Seite 1/3"));
    // The thumbnails page as well.
    QTest::mouseClick(form->ThumbnailPreview()->viewport(),
                      Qt::LeftButton,
                      {},
                      form->ThumbnailPreview()->BildRect(1).center());
    // Thumbnail indices start at 0 while page numbers start at 1, so BildRect(1) selects page 2.
    EXPECT_EQ(seite(), QStringLiteral("Seite 2/3"));
}

TEST_F(DruckFormTest, EmptyDocumentShowsOnePageWithPagingOff)
{
    zeigen();
    // With no lines at all the preview still renders one blank page, so the label reads 1/1 and
    // both paging buttons are off.
    EXPECT_EQ(form->PP()->TotalPages(), 1);
    EXPECT_EQ(seite(), QStringLiteral("Seite 1/1"));
    EXPECT_FALSE(form->PageBackbtn()->Enabled());
    EXPECT_FALSE(form->PageVorbtn()->Enabled());
}

TEST_F(DruckFormTest, ZoomKeysOfPadAndKeyboardStepUntilTheLimit)
{
    seiten(2);
    zeigen();
    // Each row is one key press and the zoom expected after it. Keypad and main-keyboard plus and
    // minus both step by 10: 100 → 110 → 120 → 110 → 100.
    const struct
    {
        Qt::Key Taste;
        Qt::KeyboardModifiers Zusatz;
        int Zoom;
    } faelle[] = {
            {Qt::Key_Plus, Qt::KeypadModifier, 110},
            {Qt::Key_Plus, Qt::NoModifier, 120},
            {Qt::Key_Minus, Qt::KeypadModifier, 110},
            {Qt::Key_Minus, Qt::NoModifier, 100},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.Zoom);
        QTest::keyClick(form.get(), f.Taste, f.Zusatz);
        EXPECT_EQ(form->PP()->Zoom(), f.Zoom);
        EXPECT_EQ(zoom(), QStringLiteral("Zoom: %1%").arg(f.Zoom));
    }

    // With the page focused the form still sees the key first.
    form->PP()->setFocus();
    // The table left the zoom at 100, so one step sent to PP() gives 110.
    QTest::keyClick(form->PP(), Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(form->PP()->Zoom(), 110);

    // "+" held down: repeated presses up to 400 %, then the button is off and nothing moves.
    for (int i = 0; i < 40; ++i) {
        // The last argument marks the event as auto-repeat. From 110, steps of 10 reach 400 after
        // 29 presses, so the remaining presses must be ignored at the limit.
        QKeyEvent druck(QEvent::KeyPress, Qt::Key_Plus, Qt::NoModifier, QStringLiteral("+"), true);
        QCoreApplication::sendEvent(form->PP(), &druck);
    }
    EXPECT_EQ(form->PP()->Zoom(), kZoomMax);
    EXPECT_EQ(zoom(), QStringLiteral("Zoom: 400%"));
    EXPECT_FALSE(form->Zoominbtn()->Enabled());
    EXPECT_TRUE(form->ZoomOutBtn()->Enabled());
}

TEST_F(DruckFormTest, EscClosesAndTheZoomStateIsWritten)
{
    seiten(2);
    // The answers run in order while ShowModal() blocks. They pick fit-to-width, check the state
    // and label inside the open window, then press Escape.
    answerNextModal({test::clickOn(QStringLiteral("zoomWidthbtn")),
                     test::inspect([this](QWidget *) {
                         EXPECT_EQ(form->PP()->ZoomState(), ZoomZustand::zsZoomToWidth);
                         EXPECT_EQ(zoom(), QStringLiteral("Zoom: %1%").arg(form->PP()->Zoom()));
                     }),
                     test::pressKey(Qt::Key_Escape)});
    // Escape ends the modal loop with mrCancel.
    EXPECT_EQ(form->ShowModal(), mrCancel);
    // ZoomState=1 is the fit-to-width state. A fitting state writes no zoom= line, because its
    // percentage follows the view size.
    EXPECT_TRUE(ini().contains(QStringLiteral("ZoomState=1")));
    for (const QString &zeile : ini()) {
        EXPECT_FALSE(zeile.startsWith(QStringLiteral("zoom="))) << zeile.toStdString();
    }
    // The pages are dropped on closing; the next show renders again in the state kept.
    EXPECT_EQ(form->PP()->TotalPages(), 0);
    zeigen();
    EXPECT_EQ(form->PP()->ZoomState(), ZoomZustand::zsZoomToWidth);
    EXPECT_EQ(form->PP()->TotalPages(), 2);

    // Back to 100, two steps out to 80 and one in gives 90. The settings store that as the
    // fraction 0,900 with a decimal comma.
    QTest::mouseClick(form->zoomOriginalbtn(), Qt::LeftButton);
    QTest::mouseClick(form->ZoomOutBtn(), Qt::LeftButton);
    QTest::mouseClick(form->ZoomOutBtn(), Qt::LeftButton);
    QTest::mouseClick(form->Zoominbtn(), Qt::LeftButton);
    EXPECT_EQ(form->PP()->Zoom(), 90);
    form->close();
    EXPECT_TRUE(ini().contains(QStringLiteral("ZoomState=0")));
    EXPECT_TRUE(ini().contains(QStringLiteral("zoom=0,900")));
}

TEST_F(DruckFormTest, ToolBarIsOneChainAndLargeSymbolsFollowTheMenu)
{
    zeigen();
    // With large symbols the bar is 50 pixels high and each button 40.
    EXPECT_EQ(form->Panel1()->height(), 50);
    const auto &leiste = form->Leiste();
    for (size_t i = 0; i < leiste.size(); ++i) {
        SCOPED_TRACE(leiste[i]->objectName().toStdString());
        EXPECT_EQ(leiste[i]->height(), 40);
        EXPECT_TRUE(leiste[i]->ImageBig());
        if (i > 0) {
            // The buttons form one chain through BtnRechts. Each starts one pixel left of its
            // neighbour's Right(), so adjacent frames overlap by a pixel.
            EXPECT_EQ(leiste[i - 1]->BtnRechts(), leiste[i]);
            EXPECT_EQ(leiste[i]->x(), leiste[i - 1]->Right() - 1);
        }
    }
    // Fax and the spacer are hidden, and the page label sits right of the last zoom button.
    EXPECT_FALSE(form->faxbtn()->Visible());
    EXPECT_FALSE(form->btnSpace1()->Visible());
    EXPECT_GT(form->Labelseite()->x(), form->zoomFitbtn()->Right());
    EXPECT_EQ(form->PanelLeft()->width(), 151);
    EXPECT_EQ(form->Splitter()->MinSize(), 80);

    // Clicking the checked entry turns large symbols off. The bar drops to 36 pixels and the
    // buttons to 30, and the main panel moves up to start right under the bar at 36.
    form->menu_big_icons()->Click();
    EXPECT_FALSE(form->menu_big_icons()->Checked());
    EXPECT_EQ(form->Panel1()->height(), 36);
    EXPECT_EQ(form->zoomFitbtn()->height(), 30);
    EXPECT_FALSE(form->zoomFitbtn()->ImageBig());
    EXPECT_EQ(form->PP()->y(), 0);
    EXPECT_EQ(form->PanelMain()->y(), 36);
    form->close();
    // The choice is written on close and applied again at the next show.
    EXPECT_TRUE(ini().contains(QStringLiteral("big_icons=0")));
    zeigen();
    EXPECT_EQ(form->Panel1()->height(), 36);
}

TEST_F(DruckFormTest, MenuShowsItsEntriesAndKeepsTheirSettings)
{
    zeigen();
    // The popup opened by the menu button is inspected while it is modal. Only visible
    // non-separator actions are compared, in menu order, before the box is closed.
    answerNextModal(
            {test::inspect([](QWidget *m) {
                 QStringList gezeigt;
                 for (const QAction *a : qobject_cast<QMenu *>(m)->actions()) {
                     if (a->isVisible() && !a->isSeparator()) {
                         gezeigt.append(static_cast<const TmyMenuItem *>(a)->Caption());
                     }
                 }
                 EXPECT_EQ(gezeigt,
                           (QStringList{QStringLiteral("Drucker einrichten..."),
                                        QStringLiteral("PDF Datei nach Erstellung anzeigen"),
                                        QStringLiteral("externen PDFcreator verwenden"),
                                        QStringLiteral("Ansicht und Druck farbig"),
                                        QStringLiteral("Druckgrenzen anzeigen"),
                                        QStringLiteral("große Symbole"),
                                        QStringLiteral("bei Ausdruck von mehreren "
                                                       "Exemplaren interne Routine "
                                                       "verwenden")}));
             }),
             test::closeBox()});
    QTest::mouseClick(form->menubtn(), Qt::LeftButton);

    // These states equal the defaults FensterDruck::lesen gives for an empty section. The colour
    // entry is checked because DiaSW defaults to off.
    EXPECT_TRUE(form->menu_autoopen()->Checked());
    EXPECT_FALSE(form->menu_externalPDF()->Checked());
    EXPECT_TRUE(form->druckfarbe1()->Checked());
    EXPECT_TRUE(form->Druckgrenze1()->Checked());
    EXPECT_FALSE(form->Mehrfachdruckintern1()->Checked());
    // The print-limits entry drives PP()->Annotation(), so unticking it turns the margin frame off
    // at once.
    EXPECT_TRUE(form->PP()->Annotation());

    form->Druckgrenze1()->Click();
    EXPECT_FALSE(form->PP()->Annotation());
    form->Mehrfachdruckintern1()->Click();
    form->menu_autoopen()->Click();
    form->menu_externalPDF()->Click();
    form->close();
    // Each clicked entry flips its starting value, and the flipped value appears as a settings
    // line.
    for (const char *zeile : {"Druckgrenze=0", "MehrfachIntern=1", "AutoOpen=0", "externalPDF=1"}) {
        EXPECT_TRUE(ini().contains(QLatin1String(zeile))) << zeile;
    }
    zeigen();
    EXPECT_FALSE(form->Druckgrenze1()->Checked());
    EXPECT_TRUE(form->Mehrfachdruckintern1()->Checked());
    EXPECT_FALSE(form->menu_autoopen()->Checked());
    EXPECT_TRUE(form->menu_externalPDF()->Checked());
}

TEST_F(DruckFormTest, ColourEntryRendersGreyFromTheCopySavedAtShow)
{
    seiten(2);
    zeigen();
    // Lines added after zeigen() go to the document but not to the copy rendered at show.
    form->Dokument().Seitenumbruch();
    form->Dokument().Zeile(QStringLiteral("nach dem Zeigen"));
    // Unticking colour sets grey on both the preview and the output. The re-render still yields 2
    // pages, not 3, because it works from the copy saved at show.
    form->druckfarbe1()->Click();
    EXPECT_FALSE(form->druckfarbe1()->Checked());
    EXPECT_TRUE(form->PP()->Grau());
    EXPECT_TRUE(form->Ausgabe().Grau());
    EXPECT_EQ(form->PP()->TotalPages(), 2);
    form->close();
    // DiaSW=1 stores the grey view.
    EXPECT_TRUE(ini().contains(QStringLiteral("DiaSW=1")));
    // The render put the document back as it was shown.
    zeigen();
    EXPECT_TRUE(form->PP()->Grau());
    EXPECT_EQ(form->PP()->TotalPages(), 2);
}

TEST_F(DruckFormTest, PrintButtonRepeatsThePagesInsideTheJobWhenAsked)
{
    seiten(2);
    zeigen();
    // Repeating copies inside the job means the printer is told one copy while the pages are sent
    // three times.
    form->Mehrfachdruckintern1()->Click();
    DruckDialogDaten wahl = druckDialogVorgabe(2);
    wahl.Kopien = 3;
    drucker->antwort = wahl;
    QTest::mouseClick(form->Druckenbtn(), Qt::LeftButton);
    EXPECT_TRUE(form->Ausgabe().Gedruckt());
    EXPECT_EQ(drucker->printer().copyCount(), 1);
    // The single UI request is the checkbox note shown after a printed job of several copies, and
    // the wait window is ended exactly once.
    ASSERT_EQ(ui.requests.size(), 1);
    EXPECT_EQ(ui.requests.first().kind, QStringLiteral("checkbox"));
    EXPECT_EQ(warten.enden, 1);
    const std::optional<QString> seiten = test::pdfInfoFeld(umgebung->pfad(
                                                                    QStringLiteral("druck.pdf")),
                                                            QStringLiteral("Pages"));
    // The page count is checked only when the PDF info helper returns a value: 2 pages times 3
    // copies gives 6.
    if (seiten) {
        EXPECT_EQ(*seiten, QStringLiteral("6"));
    }
}

TEST_F(DruckFormTest, PrintingShowsTheWaitWindowOfTheLibrary)
{
    // The form's own wait window; nothing is processed while it shows.
    setWaitMessageHandler([](UserInput) {});
    // A separate form on the fixture's printer, so the test controls its whole life and calls the
    // click handler directly.
    TDruck eigene(*drucker);
    eigene.Dokument().Zeile(QStringLiteral("Seite 1"));
    eigene.show();
    drucker->antwort = druckDialogVorgabe(1);
    eigene.DruckenbtnClick();
    EXPECT_TRUE(eigene.Ausgabe().Gedruckt());
    // After printing the wait window is hidden again. The debug log holds its start line, with
    // text, type and cancel-button flag, and its end line.
    EXPECT_FALSE(GetWartenForm()->isVisible());
    const QString log = debug.lines.join(u'\n');
    EXPECT_TRUE(log.contains(
            QStringLiteral("wartenform.start:Seiten werden gedruckt... typ:1 Cancelbutton:1")));
    EXPECT_TRUE(log.contains(QStringLiteral("wartenform.ende")));
    eigene.close();
    // The handler and the shared wait form are reset so later tests do not inherit them.
    setWaitMessageHandler({});
    FreeWartenForm();
}

// The preview takes the screen's work area, its frame and title bar inside it.
TEST_F(DruckFormTest, PreviewOpensInsideTheWorkArea)
{
    const QRect bereich = QGuiApplication::primaryScreen()->availableGeometry();
    TDruck eigene(*drucker);
    eigene.show();
    // Pending show and move events are handled before frameGeometry() is read.
    QCoreApplication::processEvents();
    EXPECT_TRUE(bereich.contains(eigene.frameGeometry()));
    EXPECT_EQ(eigene.frameGeometry().size(), bereich.size());
    eigene.close();
}

TEST_F(DruckFormTest, MailButtonHandsTheReportOver)
{
    seiten(2);
    zeigen();
    // The entered name is "a:b...". The test expects the colon and trailing dots removed, so the
    // attachment is ab.pdf in the program's temp folder.
    ui.inputs = {QStringLiteral("a:b...")};
    QTest::mouseClick(form->mailbtn(), Qt::LeftButton);
    ASSERT_EQ(umgebung->handoff.messages.size(), 1);
    EXPECT_EQ(umgebung->handoff.messages.first().attachments,
              QStringList{progInfo().TempPfad + QStringLiteral("ab.pdf")});
    // The handoff is made with its dialog shown.
    EXPECT_TRUE(umgebung->handoff.dialogs.first());
}

// The user's road: the example project's room "Zeichensaal" computed, its report shown and
// saved as PDF.
TEST_F(DruckFormTest, ZeichensaalReportIsShownAndSavedAsPdf)
{
    {
        // A previous PDF name is stored so the save dialog proposes its folder. The scope closes
        // this settings object before the report is built and shown.
        std::unique_ptr<TIniFile2> ini = OpenProgramIni(nullptr, false);
        ini->WriteString(QStringLiteral("FensterDruck"),
                         QStringLiteral("Filename"),
                         QStringLiteral("/h/docs/alt.pdf"));
    }
    tProjekt projekt;
    tRaum raum;
    // Builds the example report into the form's document; a fatal failure inside the helper stops
    // the test here.
    ASSERT_NO_FATAL_FAILURE(
            test::zeichensaalBericht(umgebung->tmp.path(), projekt, raum, form->Dokument()));
    zeigen();
    const int seitenzahl = form->PP()->TotalPages();
    // The report spans at least two pages. The exact count comes from the render and is reused for
    // the PDF check.
    ASSERT_GE(seitenzahl, 2);
    EXPECT_EQ(seite(), QStringLiteral("Seite 1/%1").arg(seitenzahl));
    test::saveShot(form.get(), QStringLiteral("druckvorschau_zeichensaal"));

    // The PDF name comes from the library's save dialog.
    test::PresetFileDialogs dialoge;
    // The answer ends in a dot with no extension, and the saved file is expected as bericht.pdf.
    dialoge.answers = {umgebung->pfad(QStringLiteral("bericht."))};
    QTest::mouseClick(form->SavePDFButton(), Qt::LeftButton);
    const QString pdf = umgebung->pfad(QStringLiteral("bericht.pdf"));
    ASSERT_EQ(dialoge.requests.size(), 1);
    EXPECT_TRUE(dialoge.requests[0].Speichern);
    // The proposed folder is that of the stored name, with its trailing slash.
    EXPECT_EQ(dialoge.requests[0].Ordner, QStringLiteral("/h/docs/"));
    EXPECT_EQ(dialoge.requests[0].Endung, QStringLiteral("pdf"));
    // Saving asks no question, and the new file is opened once afterwards.
    EXPECT_TRUE(ui.requests.isEmpty());
    EXPECT_EQ(umgebung->geoeffnet(), QStringList{pdf});
    EXPECT_TRUE(QFile::exists(pdf));
    const std::optional<QString> seiten = test::pdfInfoFeld(pdf, QStringLiteral("Pages"));
    // Checked only when the helper can read the PDF. Its page count must equal the preview's, and
    // its Creator field must carry the expected name.
    if (seiten) {
        EXPECT_EQ(*seiten, QString::number(seitenzahl));
        EXPECT_EQ(test::pdfInfoFeld(pdf, QStringLiteral("Creator")), QStringLiteral("Frigano 1.0"));
    }

    // A name in capitals is kept; the next proposal is the folder of the last file.
    const QString gross = umgebung->pfad(QStringLiteral("A.PDF"));
    dialoge.answers = {gross};
    form->SavePDFButtonClick();
    EXPECT_TRUE(QFile::exists(gross));
    // The second save proposes the folder of the first file, the temp directory.
    EXPECT_EQ(dialoge.requests.last().Ordner, umgebung->tmp.path() + u'/');

    form->druckfarbe1()->Click();
    test::saveShot(form.get(), QStringLiteral("druckvorschau_zeichensaal_grau"));
    form->close();
    // The settings keep the last saved name.
    EXPECT_TRUE(ini().contains(QStringLiteral("Filename=") + gross));
}

} // namespace
} // namespace frigano
