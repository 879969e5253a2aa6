/*
 * Tests DruckAusgabe, the print preview's output, through a PdfDateiDrucker that writes jobs to a
 * PDF file and a wait display that records progress. The tests cover rendering, settings,
 * printing, saving as PDF and mailing. SetUp gives each test a fresh environment, printer and
 * output, and neu() rebuilds the output over the printer so that changes to its list or paper are
 * seen. Tests call zeigen first, which renders the document, and then drucken, pdfSichern or
 * pdfMailen work on the rendered pages. The ui, debug and handoff records show what the user was
 * asked or told, what was logged and what mail was handed on.
 */
#include "print/vorschau/druckausgabe.h"

#include "pdfdateidrucker.h"
#include "vorschauumgebung.h"

#include "base/inifile2.h"
#include "base/proginfo.h"
#include "base/rangeerror.h"

#include "support/fakes.h"
#include "support/poppler.h"
#include "support/testfiles.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <memory>

using namespace frigano;

namespace {

class DruckAusgabeTest : public test::FoundationTest
{
protected:
    void SetUp() override
    {
        FoundationTest::SetUp();
        umgebung = std::make_unique<test::VorschauUmgebung>();
        // Without a valid temporary folder, the printer below would point its PDF into nowhere, so
        // the test stops here.
        ASSERT_TRUE(umgebung->tmp.isValid());
        drucker = std::make_unique<test::PdfDateiDrucker>(pfad(QStringLiteral("druck.pdf")));
        neu();
    }

    // The output refers to the printer and the wait display and writes into the environment's
    // folder, so it is destroyed before the environment is.
    void TearDown() override
    {
        ausgabe.reset();
        umgebung.reset();
        FoundationTest::TearDown();
    }

    // A new output over the printer as it is now.
    void neu()
    {
        // The old output is gone before the new one is built, so the two never exist at the same
        // time.
        ausgabe.reset();
        ausgabe = std::make_unique<DruckAusgabe>(*drucker);
        // warten is declared before ausgabe, so it outlives every output that points to it.
        ausgabe->setWarteAnzeige(&warten);
    }

    QString pfad(const QString &Name) const { return umgebung->pfad(Name); }
    QString ordner(const QString &Name) const { return umgebung->ordner(Name); }

    // Two pages, each named by its text.
    void zweiSeiten()
    {
        DruckDokument &d = ausgabe->Dokument();
        d.Zeile(QStringLiteral("Erste Seite"));
        // The break makes two pages; later checks on page counts, dialog presets and percentages
        // rely on that.
        d.Seitenumbruch();
        d.Zeile(QStringLiteral("Zweite Seite"));
    }

    // Lines are counted, not occurrences: a line holding the text twice counts once.
    int logZeilenMit(const QString &Text) const
    {
        int n = 0;
        for (const QString &zeile : debug.lines) {
            n += zeile.contains(Text) ? 1 : 0;
        }
        return n;
    }

    QStringList geoeffnet() const { return umgebung->geoeffnet(); }

    std::unique_ptr<test::VorschauUmgebung> umgebung;
    test::AufzeichnendeWarteAnzeige warten;
    TIniFile2 ini;
    std::unique_ptr<test::PdfDateiDrucker> drucker;
    std::unique_ptr<DruckAusgabe> ausgabe;
};

// clear resets the lines, the copy, the page list, the printed flag, the margins (200 on each
// side, head 100, foot 150), the footer and the follow head. The head lines and the fixed date
// survive, and recording is on again.
TEST_F(DruckAusgabeTest, ClearResetsTheReportAndKeepsHeadLinesAndFixedDate)
{
    DruckDokument &d = ausgabe->Dokument();
    d.Kopfzeilen(QStringLiteral("Kopf 1"),
                 QStringLiteral("Kopf 2"),
                 QStringLiteral("Kopf 3"),
                 QStringLiteral("Fuß"));
    zweiSeiten();
    // The margins are set away from their defaults so that the reset after clear can be seen.
    ausgabe->Renderer().setRaender(SeitenRaender{50, 60, 70, 80, 90, 95});
    ausgabe->Renderer().setDatumtext(QStringLiteral("24.12.2023"));
    ausgabe->zeigen(ini);
    // The fake dialog confirms a job with this preset, so drucken really prints and Gedruckt
    // becomes true.
    drucker->antwort = druckDialogVorgabe(2);
    ausgabe->drucken();
    ASSERT_EQ(ausgabe->Seitenliste().size(), 2);
    ASSERT_TRUE(ausgabe->Gedruckt());

    ausgabe->clear();
    EXPECT_TRUE(d.Zeilen().isEmpty());
    EXPECT_TRUE(ausgabe->Kopie().isEmpty());
    const SeitenRaender r = ausgabe->Renderer().Raender();
    EXPECT_EQ(r.Links, 200);
    EXPECT_EQ(r.Rechts, 200);
    EXPECT_EQ(r.Oben, 200);
    EXPECT_EQ(r.Unten, 200);
    EXPECT_EQ(r.KopfY, 100);
    EXPECT_EQ(r.FussY, 150);
    EXPECT_EQ(d.Fusszeile(), QStringLiteral("°"));
    const std::array<QString, 4> folge{QStringLiteral("-"),
                                       QString(),
                                       QString(),
                                       QStringLiteral("-")};
    EXPECT_EQ(d.Folgekopf(), folge);
    EXPECT_TRUE(ausgabe->Seitenliste().isEmpty());
    EXPECT_FALSE(ausgabe->Gedruckt());
    EXPECT_EQ(d.Kopfzeile(1), QStringLiteral("Kopf 1"));
    EXPECT_EQ(d.Kopfzeile(3), QStringLiteral("Kopf 3"));
    EXPECT_EQ(ausgabe->Renderer().Datumtext(), QStringLiteral("24.12.2023"));
    EXPECT_TRUE(d.Aufzeichnen());
}

TEST_F(DruckAusgabeTest, ShowReadsAndCloseWritesTheSettings)
{
    ini.WriteString(QStringLiteral("FensterDruck"),
                    QStringLiteral("ZoomState"),
                    QStringLiteral("7"));
    ausgabe->zeigen(ini);
    // ZoomState 7 in the ini is read as zoom to fit.
    EXPECT_EQ(ausgabe->Navigation().Zustand(), ZoomZustand::zsZoomToFit);
    EXPECT_EQ(ausgabe->Titel(), QStringLiteral("Kältebau Muster - Frigano - Druckvorschau"));
    // A publisher named as the program is said once; so is a missing one.
    for (const QString &firma : {QStringLiteral("frigano "), QString()}) {
        progInfo().Firma = firma;
        EXPECT_EQ(ausgabe->Titel(), QStringLiteral("Frigano - Druckvorschau"));
    }

    // An empty document gives one page; back and forward are off.
    const VorschauStatus leer = ausgabe->Navigation().Status();
    EXPECT_EQ(leer.Seite, QStringLiteral("Seite 1/1"));
    EXPECT_FALSE(leer.Zurueck);
    EXPECT_FALSE(leer.Vor);

    ausgabe->Navigation().setZustand(ZoomZustand::zsZoomToWidth);
    ausgabe->schliessen(ini);
    // Zoom to width is stored as state 1. No zoom= line is written, because there is no free zoom
    // factor.
    EXPECT_TRUE(ini.Lines().contains(QStringLiteral("ZoomState=1")));
    for (const QString &zeile : ini.Lines()) {
        EXPECT_FALSE(zeile.startsWith(QStringLiteral("zoom="))) << zeile.toStdString();
    }
    EXPECT_TRUE(ini.Lines().contains(QStringLiteral("AutoOpen=1")));
    EXPECT_TRUE(ini.Lines().contains(QStringLiteral("Druckgrenze=1")));
    EXPECT_TRUE(ini.Lines().contains(QStringLiteral("big_icons=1")));
    EXPECT_EQ(ausgabe->Seiten().Anzahl(), 0);

    ausgabe->zeigen(ini);
    ausgabe->Navigation().setZoom(130);
    ausgabe->schliessen(ini);
    // A free zoom of 130 switches the state to 0 and is written to the zoom line, and the next
    // zeigen reads 130 back.
    EXPECT_TRUE(ini.Lines().contains(QStringLiteral("ZoomState=0")));
    EXPECT_TRUE(ini.Lines().contains(QStringLiteral("zoom=1,300")));
    ausgabe->zeigen(ini);
    EXPECT_EQ(ausgabe->Navigation().Zoom(), 130);
}

TEST_F(DruckAusgabeTest, ProgramIniHoldsTheSettingsBetweenShows)
{
    // Without an ini argument, zeigen and schliessen use the program's own settings. A new output
    // from neu() therefore finds zoom 70 and the grey mode (DiaSW) again.
    ausgabe->zeigen();
    ausgabe->Navigation().setZoom(70);
    ausgabe->Einstellungen().DiaSW = true;
    ausgabe->schliessen();
    neu();
    ausgabe->zeigen();
    EXPECT_EQ(ausgabe->Navigation().Zoom(), 70);
    EXPECT_TRUE(ausgabe->Grau());
}

// A render that throws (the renderer's progress as the test double) keeps the pages made so
// far, but the report counts as incomplete: the user is told, the page status says so, and
// it is neither printed nor saved nor mailed as if it were whole. The next render is whole.
TEST_F(DruckAusgabeTest, RenderFailureKeepsThePagesMadeAndTheNextRenderRunsNormally)
{
    DruckDokument &d = ausgabe->Dokument();
    for (int i = 1; i <= 4; ++i) {
        d.Zeile(QStringLiteral("Seite ") + QString::number(i));
        d.Seitenumbruch();
    }
    d.Zeile(QStringLiteral("Seite 5"));
    ausgabe->zeigen(ini);
    ASSERT_EQ(ausgabe->Seiten().Anzahl(), 5);

    // The second pass fails halfway through the lines.
    int anfaenge = 0;
    // Each pass of the renderer first reports 0 or less, so anfaenge counts passes. Only the
    // second pass throws, once it is past half of its progress.
    ausgabe->Renderer().setFortschritt([&anfaenge](double Anteil) {
        if (Anteil <= 0.0) {
            ++anfaenge;
        }
        if (anfaenge == 2 && Anteil > 0.5) {
            throw RangeError(QStringLiteral("Testfehler"));
        }
    });
    // Only the message from this render is compared below.
    ui.requests.clear();
    ausgabe->ausgabe();
    EXPECT_EQ(logZeilenMit(QStringLiteral("druck.exception")), 1);
    const int gemacht = ausgabe->Seiten().Anzahl();
    EXPECT_GE(gemacht, 1);
    EXPECT_LT(gemacht, 5);
    // imDokument reports false after the failure.
    EXPECT_FALSE(ausgabe->Seiten().imDokument());
    // The last page made before the throw still gives an image, so the preview can show it.
    EXPECT_FALSE(ausgabe->Seiten().bild(gemacht - 1, 1.0).isNull());
    EXPECT_FALSE(ausgabe->Beschaeftigt());
    EXPECT_EQ(ausgabe->Navigation().Seiten(), gemacht);
    EXPECT_TRUE(ausgabe->Unvollstaendig());
    EXPECT_TRUE(ausgabe->Seitenliste().isEmpty());
    EXPECT_EQ(ui.texts(),
              QStringList{QStringLiteral("Der Bericht konnte nicht vollständig aufgebaut werden. "
                                         "Die Vorschau zeigt nur die Seiten bis zum Fehler. "
                                         "Drucken, PDF und E-Mail sind für diesen Bericht "
                                         "gesperrt.")});
    EXPECT_EQ(ausgabe->Navigation().Status().Seite,
              QStringLiteral("Seite 1/%1 - Bericht unvollständig").arg(gemacht));

    // Neither PDF nor mail nor print: no dialog, no file, the refusal said each time.
    const QString abgelehnt = QStringLiteral("Dieser Bericht ist unvollständig. Er kann nicht "
                                             "gedruckt, als PDF gesichert oder verschickt "
                                             "werden.");
    const QString pdf = pfad(QStringLiteral("unvollstaendig.pdf"));
    bool gefragt = false;
    const PdfDateiWahl dialog = [&](const QString &, const QString &, QString &Datei) {
        gefragt = true;
        Datei = pdf;
        return true;
    };
    ui.requests.clear();
    ausgabe->pdfSichern(dialog);
    ausgabe->pdfMailen();
    const QString gedruckt = pfad(QStringLiteral("gedruckt.pdf"));
    drucker->printer().setOutputFileName(gedruckt);
    drucker->antwort = druckDialogVorgabe(gemacht);
    ausgabe->drucken();
    // Each of the three commands shows the refusal once, before any dialog or file is touched.
    EXPECT_EQ(ui.texts(), QStringList(3, abgelehnt));
    EXPECT_FALSE(gefragt);
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_FALSE(QFile::exists(gedruckt));
    EXPECT_FALSE(ausgabe->Gedruckt());
    EXPECT_TRUE(umgebung->handoff.messages.isEmpty());

    // An empty hook removes the failure. The next render makes all five pages again, clears the
    // incomplete flag and tells the user nothing.
    ausgabe->Renderer().setFortschritt({});
    ui.requests.clear();
    ausgabe->ausgabe();
    EXPECT_EQ(ausgabe->Seiten().Anzahl(), 5);
    EXPECT_FALSE(ausgabe->Unvollstaendig());
    EXPECT_TRUE(ui.requests.isEmpty());
    EXPECT_EQ(ausgabe->Navigation().Status().Seite, QStringLiteral("Seite 1/5"));
    // With AutoOpen off, the saved PDF is not handed to a viewer.
    ausgabe->Einstellungen().AutoOpen = false;
    ausgabe->pdfSichern(dialog);
    EXPECT_TRUE(QFile::exists(pdf));
}

TEST_F(DruckAusgabeTest, RenderEnteredDuringARenderReturnsAtOnce)
{
    zweiSeiten();
    ausgabe->zeigen(ini);
    debug.lines.clear();
    int aufrufe = 0;
    // On the first progress call, the hook calls ausgabe again from inside the running render;
    // that inner call must return at once.
    ausgabe->Renderer().setFortschritt([this, &aufrufe](double) {
        if (aufrufe++ == 0) {
            ausgabe->ausgabe();
        }
    });
    ausgabe->ausgabe();
    // One block opened and closed, one run of the renderer.
    EXPECT_EQ(logZeilenMit(QStringLiteral("druck.ausgabe")), 2);
    EXPECT_EQ(ausgabe->Seiten().Anzahl(), 2);
}

// zeigen keeps a copy of the lines. Changing the colour mode renders again from that copy, so the
// third page added afterwards disappears and the lines are again those shown.
TEST_F(DruckAusgabeTest, ColourModeRendersAgainFromTheCopySavedAtShow)
{
    zweiSeiten();
    ausgabe->zeigen(ini);
    const QStringList gezeigt = ausgabe->Dokument().Zeilen();
    EXPECT_EQ(ausgabe->Kopie(), gezeigt);

    ausgabe->Dokument().Seitenumbruch();
    ausgabe->Dokument().Zeile(QStringLiteral("Dritte Seite"));
    ausgabe->setFarbig(false);
    EXPECT_TRUE(ausgabe->Grau());
    EXPECT_EQ(ausgabe->Seiten().Anzahl(), 2);
    EXPECT_EQ(ausgabe->Dokument().Zeilen(), gezeigt);
    ausgabe->setFarbig(true);
    EXPECT_FALSE(ausgabe->Grau());
}

TEST_F(DruckAusgabeTest, ChartsFollowTheGreyMode)
{
    for (const char *zeile : {"°Dctyp:4|links:0|breite:100|hoehe:40|text:Last|hliniex:1|hliniey:1",
                              "°DXvon:1|bis:3|step:1|text:Stunde",
                              "°DYvon:0|bis:0|step:1|text:Last [W]",
                              "°DNtext:Reihe|nach:0|typ:1|farbe:clRed",
                              "1|10",
                              "2|20",
                              "3|15",
                              "",
                              "Ende"}) {
        ausgabe->Dokument().Zeile(QString::fromUtf8(zeile));
    }
    ausgabe->zeigen(ini);
    // A scale of 4.0 makes the chart large enough that the grey rendering differs in pixels.
    const QImage farbig = ausgabe->Seiten().bild(0, 4.0);
    ausgabe->setFarbig(false);
    const QImage grau = ausgabe->Seiten().bild(0, 4.0);
    ausgabe->setFarbig(true);
    EXPECT_NE(grau, farbig);
    // Back in colour, the image equals the first one, so nothing of the grey mode is left over.
    EXPECT_EQ(ausgabe->Seiten().bild(0, 4.0), farbig);
}

// With driver copies, the printer gets a copy count of 3 and the PDF holds the two pages once.
// With internal repetition, the driver count stays 1 and the PDF holds 2 × 3 = 6 pages. In both
// cases the user gets the note, and answering 1 ticks it off.
TEST_F(DruckAusgabeTest, CopiesArePrintedByRepetitionOrByTheDriverAndTheNoteFollows)
{
    const struct
    {
        bool Intern;
        int Antwort;
        int Seiten;
        int TreiberKopien;
        bool Abgeschaltet;
    } faelle[] = {
            {false, 0, 2, 3, false},
            {true, 1, 6, 1, true},
    };
    zweiSeiten();
    ausgabe->zeigen(ini);
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.Intern);
        const QString datei = pfad(f.Intern ? QStringLiteral("intern.pdf")
                                            : QStringLiteral("treiber.pdf"));
        drucker->printer().setOutputFileName(datei);
        DruckDialogDaten wahl = druckDialogVorgabe(2);
        wahl.Kopien = 3;
        drucker->antwort = wahl;
        ausgabe->Einstellungen().MehrfachIntern = f.Intern;
        ui.requests.clear();
        // This is the answer to the checkbox note: 1 ticks it, which is expected to set
        // MehrfachdruckHintShown.
        ui.answers = {f.Antwort};

        ausgabe->drucken();
        EXPECT_TRUE(ausgabe->Gedruckt());
        EXPECT_EQ(drucker->printer().copyCount(), f.TreiberKopien);
        ASSERT_EQ(ui.requests.size(), 1);
        EXPECT_EQ(ui.requests.first().kind, QStringLiteral("checkbox"));
        EXPECT_EQ(ui.requests.first().text,
                  QStringLiteral("Sie wollten mehrere Seiten drucken. Stimmt die Anzahl der "
                                 "Seiten?\r\n(Falls nicht, kann die interne Methode im Druckmenü "
                                 "verändert werden)."));
        EXPECT_EQ(ui.requests.first().buttons,
                  QStringLiteral("Diesen Hinweis nicht mehr anzeigen."));
        EXPECT_EQ(ausgabe->Einstellungen().MehrfachdruckHintShown, f.Abgeschaltet);
        const std::optional<QString> seiten = test::pdfInfoFeld(datei, QStringLiteral("Pages"));
        // The page count is checked only when the PDF info tool is available.
        if (seiten) {
            EXPECT_EQ(*seiten, QString::number(f.Seiten));
        }
    }
    // The dialog's first preset shows the whole range of two pages and a single copy.
    const DruckDialogDaten vorgabe = drucker->vorgaben.first();
    EXPECT_EQ(vorgabe.MaxSeite, 2);
    EXPECT_EQ(vorgabe.Bis, 2);
    EXPECT_EQ(vorgabe.Kopien, 1);
    EXPECT_EQ(warten.texte.first(), QStringLiteral("Seiten werden gedruckt..."));
    // The wait display is ended once for each of the two print runs, and its last report is 100.
    EXPECT_EQ(warten.enden, 2);
    EXPECT_EQ(warten.prozente.last(), 100);

    // Ticked in the last run, the note no longer comes.
    ui.requests.clear();
    // The answer from the last run is reused. Since the note was switched off, no request comes.
    ausgabe->drucken();
    EXPECT_TRUE(ui.requests.isEmpty());
}

TEST_F(DruckAusgabeTest, SelectionPrintsTheCurrentPageInGreyWhenAsked)
{
    zweiSeiten();
    ausgabe->zeigen(ini);
    ausgabe->setFarbig(false);
    // Page 2 is made current, so a selection print covers only that page.
    ausgabe->Navigation().setSeite(2);
    DruckDialogDaten wahl = druckDialogVorgabe(2);
    wahl.Bereich = DruckBereich::Auswahl;
    drucker->antwort = wahl;
    ausgabe->drucken();
    EXPECT_TRUE(ausgabe->Gedruckt());
    // The grey mode set above carries over to the printer's colour mode.
    EXPECT_EQ(drucker->printer().colorMode(), QPrinter::GrayScale);
    EXPECT_TRUE(ui.requests.isEmpty());
    const std::optional<QString> text = test::poppler(QStringLiteral("pdftotext"),
                                                      {pfad(QStringLiteral("druck.pdf")),
                                                       QStringLiteral("-")});
    if (!text) {
        // The text check needs the poppler tool; without it, the rest of the test is skipped.
        GTEST_SKIP() << "pdftotext fehlt";
    }
    EXPECT_TRUE(text->contains(QStringLiteral("Zweite Seite"))) << text->toStdString();
    EXPECT_FALSE(text->contains(QStringLiteral("Erste Seite")));
    EXPECT_EQ(test::pdfInfoFeld(pfad(QStringLiteral("druck.pdf")), QStringLiteral("Pages")),
              QStringLiteral("1"));
}

TEST_F(DruckAusgabeTest, AbortedOrFailedJobIsNotPrintedAndGetsNoNote)
{
    zweiSeiten();
    ausgabe->zeigen(ini);
    DruckDialogDaten wahl = druckDialogVorgabe(2);
    wahl.Kopien = 3;
    drucker->antwort = wahl;

    // With two pages, the first report is 50 after page one. Since 50 < 50 is false, the display
    // asks to cancel, the job stops, and ende still runs once.
    warten.abbruchAb = 50;
    ausgabe->drucken();
    EXPECT_FALSE(ausgabe->Gedruckt());
    EXPECT_EQ(warten.prozente, QList<int>{50});
    EXPECT_EQ(warten.enden, 1);

    warten.abbruchAb = 101;
    // The folder is missing, so the PDF job fails. Although three copies were asked for, no
    // multi-copy note follows.
    drucker->printer().setOutputFileName(pfad(QStringLiteral("fehlt/druck.pdf")));
    ausgabe->drucken();
    EXPECT_FALSE(ausgabe->Gedruckt());
    EXPECT_TRUE(ui.requests.isEmpty());
}

TEST_F(DruckAusgabeTest, CancelledDialogPrintsNothing)
{
    zweiSeiten();
    ausgabe->zeigen(ini);
    // antwort is unset, so the fake dialog cancels. It was asked once, but no wait display started
    // and no file was written.
    ausgabe->drucken();
    EXPECT_EQ(drucker->vorgaben.size(), 1);
    EXPECT_TRUE(warten.texte.isEmpty());
    EXPECT_FALSE(QFile::exists(pfad(QStringLiteral("druck.pdf"))));
}

TEST_F(DruckAusgabeTest, WithoutPrinterPrintAndSetupRefuse)
{
    drucker->namen.clear();
    // The output is rebuilt so that it sees the empty printer list.
    neu();
    zweiSeiten();
    ausgabe->zeigen(ini);
    ausgabe->drucken();
    ausgabe->druckerEinrichten();
    EXPECT_EQ(ui.texts(),
              QStringList(2, QStringLiteral("Auf diesem PC ist bisher kein Drucker verfügbar.")));
    EXPECT_TRUE(drucker->vorgaben.isEmpty());
    EXPECT_EQ(drucker->einrichtungen, 0);
    // The first need of the printer list logs a count of 0.
    EXPECT_TRUE(debug.lines.join(u'\n').contains(QStringLiteral("Drucker:0")));
}

// The printer list is read on first need, not when the preview is made: logged once with
// the chosen printer (the first when none is).
TEST_F(DruckAusgabeTest, PrintersAreReadAndLoggedOnFirstNeed)
{
    const struct
    {
        const char *name;
        QStringList namen;
        int gewaehlt;
        QStringList zeilen;
        int gewaehltDanach;
    } faelle[] = {
            {"none chosen: the first is",
             {QStringLiteral("PDF-Datei"), QStringLiteral("Laser 2")},
             -1,
             {QStringLiteral("Drucker:2"),
              QStringLiteral(" 0:PDF-Datei"),
              QStringLiteral(" 1:Laser 2"),
              QStringLiteral(" Selected:-1")},
             0},
            {"the chosen one stays",
             {QStringLiteral("PDF-Datei"), QStringLiteral("Laser 2")},
             1,
             {QStringLiteral("Drucker:2"),
              QStringLiteral(" 0:PDF-Datei"),
              QStringLiteral(" 1:Laser 2"),
              QStringLiteral(" Selected:1")},
             1},
            {"no printer", {}, -1, {QStringLiteral("Drucker:0")}, -1},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        // The old output goes before the printer is changed, so the new one starts from the
        // prepared list.
        ausgabe.reset();
        drucker->namen = f.namen;
        drucker->gewaehlt = f.gewaehlt;
        drucker->abfragen = 0;
        debug.lines.clear();
        neu();
        // Building the output neither reads the list nor changes the choice, and it logs only its
        // create block.
        EXPECT_EQ(drucker->abfragen, 0);
        EXPECT_EQ(debug.lines,
                  QStringList(
                          {QStringLiteral("> Druckform.create"), QStringLiteral("< Druckform")}));
        EXPECT_EQ(drucker->gewaehlt, f.gewaehlt);

        EXPECT_EQ(ausgabe->Druckeranzahl(), f.namen.size());
        // Asked twice, but the list is read only once.
        EXPECT_EQ(ausgabe->Druckeranzahl(), f.namen.size());
        EXPECT_EQ(drucker->abfragen, 1);
        EXPECT_EQ(debug.lines.mid(2), f.zeilen);
        // With printers and none chosen, the first is chosen (-1 becomes 0). With no printers, -1
        // stays.
        EXPECT_EQ(drucker->gewaehlt, f.gewaehltDanach);
    }
}

// The first render reads the printers and lays the pages out on the printer's paper.
TEST_F(DruckAusgabeTest, FirstRenderTakesThePrintersPaper)
{
    drucker->printer().setPageSize(QPageSize(QPageSize::A5));
    neu();
    EXPECT_EQ(drucker->abfragen, 0);
    zweiSeiten();
    ausgabe->zeigen(ini);
    EXPECT_EQ(drucker->abfragen, 1);
    // Page sizes come out at ten units per millimetre: A5 at 148 × 210 mm gives 1480 × 2100.
    EXPECT_EQ(ausgabe->Seiten().Groesse(0), QSize(1480, 2100));
}

TEST_F(DruckAusgabeTest, PrinterSetupTakesThePaperAndRendersAgain)
{
    zweiSeiten();
    ausgabe->zeigen(ini);
    // The default paper gives 2100 × 2970, which is 210 × 297 mm.
    EXPECT_EQ(ausgabe->Seiten().Groesse(0), QSize(2100, 2970));

    // A refused setup leaves both the paper and the pages unchanged.
    drucker->einrichtenOk = false;
    ausgabe->druckerEinrichten();
    EXPECT_EQ(ausgabe->Seiten().Groesse(0), QSize(2100, 2970));

    drucker->einrichtenOk = true;
    ausgabe->druckerEinrichten();
    // A confirmed setup takes the fake's 148 × 210 mm and renders the same two pages again on that
    // paper.
    EXPECT_EQ(ausgabe->Seiten().Groesse(0), QSize(1480, 2100));
    EXPECT_EQ(ausgabe->Seiten().Anzahl(), 2);
}

class PdfBefehle : public DruckAusgabeTest
{
protected:
    // Every PDF test starts from a shown two-page report.
    void SetUp() override
    {
        DruckAusgabeTest::SetUp();
        zweiSeiten();
        ausgabe->zeigen(ini);
    }

    // A save dialog that answers Datei (nullopt: cancelled) and records the folder and the
    // proposed name.
    PdfDateiWahl dialog(std::optional<QString> Datei)
    {
        // Datei is captured by value, so the returned dialog outlives the call. Folder and
        // proposal are recorded even when the dialog cancels.
        return [this, Datei](const QString &Ordner, const QString &Vorschlag, QString &Gewaehlt) {
            ordnerGefragt.append(Ordner);
            vorgeschlagen.append(Vorschlag);
            if (Datei) {
                Gewaehlt = *Datei;
            }
            // On cancel, Gewaehlt is left untouched and false is returned.
            return Datei.has_value();
        };
    }

    QStringList ordnerGefragt;
    QStringList vorgeschlagen;
};

// The report names itself: its title and project go into the PDF, and the dialog proposes
// the project's number and the report's kind as the file name; a new report starts without.
TEST_F(PdfBefehle, ReportTitleAndProjectNameThePdf)
{
    ausgabe->setBericht({QStringLiteral("Kühllastberechnung - EDV-Verfahren"),
                         QStringLiteral("Kühllast EDV-Verfahren"),
                         QStringLiteral("2024/017"),
                         QStringLiteral("Beispiele aus VDI 2078")});
    ausgabe->Einstellungen().AutoOpen = false;
    const QString pdf = pfad(QStringLiteral("bericht.pdf"));
    ausgabe->pdfSichern(dialog(pdf));
    // The number "2024/017" is not blank, so it wins over the name, and its "/" becomes "-". The
    // kind follows.
    EXPECT_EQ(vorgeschlagen, QStringList{QStringLiteral("2024-017 Kühllast EDV-Verfahren.pdf")});
    EXPECT_TRUE(ui.requests.isEmpty()) << ui.texts().join(u'\n').toStdString();
    // The title and metadata are checked only when the PDF info tool is available.
    if (const std::optional<QString> titel = test::pdfInfoFeld(pdf, QStringLiteral("Title"))) {
        EXPECT_EQ(*titel, QStringLiteral("Kühllastberechnung - EDV-Verfahren"));
        const QString meta = test::poppler(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), pdf})
                                     .value_or(QString());
        EXPECT_TRUE(meta.contains(QStringLiteral(">2024/017 Beispiele aus VDI 2078</rdf:li>")))
                << meta.toStdString();
    }

    // clear drops the report's title and subject, so the next proposal is empty.
    ausgabe->clear();
    EXPECT_EQ(ausgabe->pdfInfo().Title, QString());
    EXPECT_EQ(ausgabe->pdfInfo().Subject, QString());
    ausgabe->pdfSichern(dialog(std::nullopt));
    EXPECT_EQ(vorgeschlagen.last(), QString());
}

TEST_F(PdfBefehle, TargetThatCannotBeReplacedIsRefusedBeforeWriting)
{
    // A folder named x.pdf stands where the file would go, so the old target cannot be removed.
    const QString ziel = ordner(QStringLiteral("x.pdf"));
    ausgabe->pdfSichern(dialog(pfad(QStringLiteral("x.pdf"))));
    EXPECT_EQ(ui.texts(),
              QStringList{QStringLiteral("Die Datei ") + pfad(QStringLiteral("x.pdf"))
                          + QStringLiteral(" konnte nicht gelöscht werden. Bitte wählen Sie "
                                           "einen anderen Namen.")});
    // The refusal comes before writing, so the folder is still there and nothing is opened.
    EXPECT_TRUE(QFileInfo(ziel).isDir());
    EXPECT_TRUE(geoeffnet().isEmpty());
}

TEST_F(PdfBefehle, ExistingFileIsReplacedAndUnwritableTargetReported)
{
    const QString alt = test::writeFile(pfad(QStringLiteral("alt.pdf")), "alt");
    ausgabe->Einstellungen().AutoOpen = false;
    ausgabe->pdfSichern(dialog(alt));
    QFile f(alt);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The old three-byte file was replaced by a PDF.
    EXPECT_TRUE(f.read(5) == "%PDF-");
    EXPECT_TRUE(ui.requests.isEmpty());
    EXPECT_TRUE(geoeffnet().isEmpty());

    const QString fehlt = pfad(QStringLiteral("fehlt/neu.pdf"));
    ausgabe->Einstellungen().AutoOpen = true;
    // The target's folder does not exist. Saving fails with a message, and despite AutoOpen
    // nothing is opened.
    ausgabe->pdfSichern(dialog(fehlt));
    EXPECT_EQ(ui.texts(),
              QStringList{QStringLiteral("Fehler beim Erstellen oder Speichern der Datei ")
                          + fehlt});
    EXPECT_TRUE(geoeffnet().isEmpty());
}

TEST_F(PdfBefehle, CancelAndTheOutsidePdfPrinterWriteNothing)
{
    // A cancelled dialog asks for the folder once and says nothing.
    ausgabe->pdfSichern(dialog(std::nullopt));
    EXPECT_EQ(ordnerGefragt.size(), 1);
    EXPECT_TRUE(ui.requests.isEmpty());

    // With the external PDF printer chosen, both commands refuse before any dialog. The folder
    // count stays 1, no file is written and no mail is handed on.
    ausgabe->Einstellungen().externalPDF = true;
    ausgabe->pdfSichern(dialog(pfad(QStringLiteral("extern.pdf"))));
    ausgabe->pdfMailen();
    EXPECT_EQ(ordnerGefragt.size(), 1);
    EXPECT_EQ(ui.texts(),
              QStringList(2,
                          QStringLiteral("Der externe PDF-Drucker (PDFCreator) ist auf diesem "
                                         "System nicht verfügbar.")));
    EXPECT_FALSE(QFile::exists(pfad(QStringLiteral("extern.pdf"))));
    EXPECT_TRUE(umgebung->handoff.messages.isEmpty());
}

TEST_F(PdfBefehle, MailAttachesTheCleanedNameFromTheTemporaryFolder)
{
    // The typed name "a:b..." loses ":" and its trailing dots and gains ".pdf", giving "ab.pdf" in
    // the temporary folder.
    ui.inputs = {QStringLiteral("a:b...")};
    ausgabe->pdfMailen();
    const QString datei = progInfo().TempPfad + QStringLiteral("ab.pdf");
    ASSERT_EQ(umgebung->handoff.messages.size(), 1);
    const MailMessage &mail = umgebung->handoff.messages.first();
    EXPECT_EQ(mail.attachments, QStringList{datei});
    EXPECT_TRUE(mail.to.isEmpty());
    EXPECT_TRUE(mail.subject.isEmpty());
    // The mail goes out with its dialog shown, no recipient and no subject, and the attachment is
    // opened.
    EXPECT_TRUE(umgebung->handoff.dialogs.first());
    ASSERT_EQ(ui.requests.size(), 1);
    EXPECT_EQ(ui.requests.first().kind, QStringLiteral("input"));
    EXPECT_EQ(ui.requests.first().text, QStringLiteral("Dateiname für den E-Mail-Anhang"));
    EXPECT_EQ(geoeffnet(), QStringList{datei});
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5) == "%PDF-");

    // No mail program could be opened: the user learns which file to send by hand.
    umgebung->handoff.result = MailResult::HelperFailed;
    ui.inputs = {QStringLiteral("a:b...")};
    ausgabe->pdfMailen();
    EXPECT_TRUE(ui.texts().last().startsWith(
            QStringLiteral("Es konnte kein E-Mail-Programm geöffnet werden.")));
    EXPECT_TRUE(ui.texts().last().endsWith(QStringLiteral(":\r\n") + datei));
}

TEST_F(PdfBefehle, MailStopsOnAnEmptyNameAndReportsAnUnwritableAttachment)
{
    // "..." cleans to an empty name. Each of the two calls asks for a name, and neither hands on a
    // mail.
    ui.inputs = {QStringLiteral("...")};
    ausgabe->pdfMailen();
    ausgabe->pdfMailen();
    EXPECT_EQ(ui.requests.size(), 2);
    EXPECT_TRUE(umgebung->handoff.messages.isEmpty());

    ui.requests.clear();
    // A folder blocks the attachment path. chopped(1) removes the folder path's trailing
    // separator, giving the file path the message names.
    const QString datei = ordner(QStringLiteral("temp/ab.pdf")).chopped(1);
    ui.inputs = {QStringLiteral("ab")};
    ausgabe->pdfMailen();
    EXPECT_EQ(ui.texts().last(), QStringLiteral("Fehler beim Speichern der Datei ") + datei);
    EXPECT_TRUE(umgebung->handoff.messages.isEmpty());
    EXPECT_TRUE(geoeffnet().isEmpty());
}

} // namespace
