/*
 * Tests the layout print form TDruck2 on top of its output: a show renders the report through the
 * layout into the preview, sets the window title, the page label and the thumbnail panel, and
 * Escape or close writes the settings to the program ini. The fixture supplies the form; bericht
 * fills a two-page report, aufnehmen installs a recording on the form's output before the next
 * render, and texte reads one page's texts from it. The tests cover the menu's entries, the
 * letterhead box, the layout editor reached by a free panel click or the menu, and saving the
 * example project's room report as PDF.
 */
#include "print/layoutform/druck2form.h"
#include "print/vorschau/printpreview.h"

#include "layoutformtest.h"

#include "print/drucktest.h"
#include "print/vorschau/vorschauformtest.h"

#include "controls/buttons/mybtn.h"
#include "controls/choice/mycheckbox.h"
#include "controls/menus/mymenuitem.h"
#include "controls/panels/mylabel.h"
#include "controls/panels/mypanel.h"
#include "controls/panels/panelfuss.h"

#include "model/projekt.h"
#include "model/raum.h"

#include "base/datetime.h"
#include "base/inifile2.h"
#include "base/programini.h"

#include "support/beispielbericht.h"
#include "support/dateidialoge.h"
#include "support/poppler.h"
#include "support/uitest.h"

#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace frigano {
namespace {

class Druck2FormTest : public test::VorschauFormTest<TDruck2>
{
protected:
    // A head line, a first page text, a page break line and a second page text: two pages.
    void bericht()
    {
        for (const QString &z : {QStringLiteral("°KS1_0_Projekt 7|Zeichensaal|Kühllast"),
                                 QStringLiteral("Erste Seite"),
                                 QStringLiteral("°XA"),
                                 QStringLiteral("Zweite Seite")}) {
            form->Dokument().Zeile(z);
        }
    }
    // The texts of the first page as the next render draws them.
    void aufnehmen()
    {
        aufnahme = std::make_unique<test::DruckAufnahme>();
        // Recorded items are tagged with the last page built so far, as in the output's tests.
        aufnahme->page = [this] { return form->Ausgabe().Seiten().Anzahl() - 1; };
        form->Ausgabe().setOberflaeche(aufnahme.get());
    }
    QStringList texte(int Seite) const
    {
        QStringList t;
        for (const test::RecordedText &text : aufnahme->textsOn(Seite)) {
            t.append(text.text);
        }
        return t;
    }
    // The page label shows "Seite 1/2" without blanks, unlike the page text drawn by the layout.
    QString seite() const { return form->Teile().Labelseite->Caption(); }

    std::unique_ptr<test::DruckAufnahme> aufnahme;
};

TEST_F(Druck2FormTest, ShowRendersThroughTheLayoutAndKeepsTheThumbnailWidth)
{
    {
        // Written in its own scope, so this ini object is gone before the form is shown and reads
        // the settings.
        std::unique_ptr<TIniFile2> datei = OpenProgramIni(nullptr, false);
        datei->WriteString(QStringLiteral("FensterDruck"),
                           QStringLiteral("Thumbwidth"),
                           QStringLiteral("5000"));
        datei->WriteString(QStringLiteral("FensterDruck"),
                           QStringLiteral("ZoomState"),
                           QStringLiteral("7"));
    }
    bericht();
    form->setBetreff(QStringLiteral("Angebot"));
    aufnehmen();
    zeigen();
    EXPECT_EQ(form->windowTitle(),
              QStringLiteral("Kältebau Muster - Frigano - Druckvorschau  Angebot"));
    EXPECT_EQ(form->PP()->TotalPages(), 2);
    EXPECT_EQ(seite(), QStringLiteral("Seite 1/2"));
    EXPECT_TRUE(texte(0).contains(QStringLiteral("Seite 1 / 2")));
    EXPECT_EQ(form->PP()->ZoomState(), ZoomZustand::zsZoomToFit);
    const int bildschirm = QGuiApplication::primaryScreen()->size().width();
    // The screen's width: the form itself opens inside the screen, its frame and all.
    EXPECT_EQ(form->Teile().PanelLeft->width(), bildschirm);
    // The fax button stays hidden in this form.
    EXPECT_FALSE(form->Teile().faxbtn()->Visible());
    EXPECT_TRUE(form->Briefbogen()->Checked());
    // The letterhead box is placed to the right of the zoom label.
    EXPECT_GT(form->Briefbogen()->x(), form->Teile().labelzoom->x());

    // The new panel width must be written at close and used again at the next show.
    form->Teile().PanelLeft->resize(180, form->Teile().PanelLeft->height());
    QTest::keyClick(form.get(), Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
    for (const char *zeile : {"Thumbwidth=180", "ZoomState=3", "AutoOpen=1", "Druckgrenze=1"}) {
        EXPECT_TRUE(ini().contains(QLatin1String(zeile))) << zeile;
    }
    zeigen();
    EXPECT_EQ(form->Teile().PanelLeft->width(), 180);
}

TEST_F(Druck2FormTest, MenuShowsItsEntriesAndTheLetterheadBoxRenders)
{
    bericht();
    zeigen();
    // Set before the click because the menu runs modally; the menu is inspected for its visible,
    // non-separator entries and then closed.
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
                                        QStringLiteral("Layout bearbeiten"),
                                        QStringLiteral("PDF Datei nach Erstellung anzeigen"),
                                        QStringLiteral("Ansicht und Druck farbig"),
                                        QStringLiteral("Druckgrenzen anzeigen")}));
             }),
             test::closeBox()});
    QTest::mouseClick(form->Teile().menubtn(), Qt::LeftButton);

    aufnehmen();
    // Unticking the letterhead renders again without the letterhead box, into the fresh recording.
    QTest::mouseClick(form->Briefbogen(), Qt::LeftButton);
    EXPECT_FALSE(form->Briefbogen()->Checked());
    EXPECT_FALSE(texte(0).contains(QStringLiteral("Briefbogen / Bild")));
    EXPECT_TRUE(texte(0).contains(QStringLiteral("Erste Seite")));

    // Switching the print colour makes the preview grey; closing writes it as DiaSW=1.
    form->druckfarbe1()->Click();
    EXPECT_TRUE(form->PP()->Grau());
    form->close();
    EXPECT_TRUE(ini().contains(QStringLiteral("DiaSW=1")));
}

TEST_F(Druck2FormTest, PanelClickAndMenuOpenTheEditorAndItsEditIsShown)
{
    bericht();
    zeigen();
    // Without an editor the command only renders again.
    form->setLayoutBearbeiter({});
    form->LayoutBearbeitenClick();
    EXPECT_EQ(form->PP()->TotalPages(), 2);

    int aufrufe = 0;
    form->setLayoutBearbeiter([&](QWidget *Owner, TLayoutdata &Daten, const TFielddata &Felder) {
        ++aufrufe;
        EXPECT_EQ(Owner, form.get());
        // First the built-in default (no stream), then the edit kept since.
        EXPECT_EQ(Daten[0].Stream.isEmpty(), aufrufe == 1);
        EXPECT_FALSE(Felder.isEmpty());
        Daten[0].Nummer = 1;
        Daten[0].Stream = test::standardMitVerschobenemDatum(-300);
        return true;
    });
    // A button of the bar is no free area.
    QTest::mouseClick(form->Teile().zoomOriginalbtn(), Qt::LeftButton);
    EXPECT_EQ(aufrufe, 0);

    aufnehmen();
    const QString datum = DateTextShort(false, Now());
    // A click 5 units from the panel's right edge and 5 down lies on free panel area and opens the
    // editor.
    QTest::mouseClick(form->Panel1(), Qt::LeftButton, {}, QPoint(form->Panel1()->width() - 5, 5));
    EXPECT_EQ(aufrufe, 1);
    EXPECT_EQ(form->PP()->TotalPages(), 2);
    // The date sits at 2700 in the built-in layout; the edit moves it up by 300.
    EXPECT_NEAR(aufnahme->find(datum).y, 2700 - 300, 5);
    EXPECT_EQ(form->Ausgabe().Layoutdata()[0].Nummer, 1);

    // The menu entry reaches the same editor, which now gets the kept edit.
    form->LayoutBearbeiten1()->Click();
    EXPECT_EQ(aufrufe, 2);
}

// The example project's room report through the layout print form: shown, looked at, and
// saved as PDF.
TEST_F(Druck2FormTest, ZeichensaalReportIsShownAndSavedAsPdf)
{
    tProjekt projekt;
    tRaum raum;
    // Builds the example project's room report into the form's document, in the temporary folder.
    ASSERT_NO_FATAL_FAILURE(
            test::zeichensaalBericht(umgebung->tmp.path(), projekt, raum, form->Dokument()));
    zeigen();
    const int seitenzahl = form->PP()->TotalPages();
    ASSERT_GE(seitenzahl, 2);
    EXPECT_EQ(seite(), QStringLiteral("Seite 1/%1").arg(seitenzahl));
    test::saveShot(form.get(), QStringLiteral("druck2_zeichensaal"));

    test::PresetFileDialogs dialoge;
    // The preset answer ends in a dot, so the saved file is bericht.pdf.
    dialoge.answers = {umgebung->pfad(QStringLiteral("bericht."))};
    QTest::mouseClick(form->Teile().SavePDFButton(), Qt::LeftButton);
    const QString pdf = umgebung->pfad(QStringLiteral("bericht.pdf"));
    ASSERT_EQ(dialoge.requests.size(), 1);
    EXPECT_TRUE(dialoge.requests[0].Speichern);
    EXPECT_EQ(dialoge.requests[0].Endung, QStringLiteral("pdf"));
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(ui.requests.isEmpty());
    // Poppler may be missing; then the page count inside the PDF is not checked.
    if (const std::optional<QString> seiten = test::pdfInfoFeld(pdf, QStringLiteral("Pages"))) {
        EXPECT_EQ(*seiten, QString::number(seitenzahl));
    }
    form->close();
    // Closing stores the chosen PDF path in the ini.
    EXPECT_TRUE(ini().contains(QStringLiteral("Filename=") + pdf));
}

} // namespace
} // namespace frigano
