/*
 * Tests the layout print output: report lines are collected into a document, shown through a
 * layout taken from the layout file, a kept stream or the built-in default, and recorded page by
 * page, then saved as PDF, mailed or printed. The fixture builds a temporary preview environment
 * and a PDF file printer, wires a Druck2Ausgabe to that printer and to a recording wait display,
 * and releases them in reverse order. Each show installs a fresh DruckAufnahme, so texts and lines
 * can be looked up by page. The tests check which layout wins, that damaged or off-paper layout
 * files are told once and left untouched, that an incomplete rendering blocks every output, and
 * how settings travel through the ini.
 */
#include "print/layoutform/druck2ausgabe.h"

#include "layoutformtest.h"

#include "print/layout/zone.h"

#include "print/drucktest.h"
#include "print/vorschau/pdfdateidrucker.h"
#include "print/vorschau/vorschauumgebung.h"

#include "base/datetime.h"
#include "base/inifile2.h"
#include "base/proginfo.h"
#include "base/rangeerror.h"

#include "support/poppler.h"
#include "support/strichaufnahme.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>

#include <gtest/gtest.h>

#include <memory>

namespace frigano {
namespace {

class Druck2AusgabeTest : public test::FoundationTest
{
protected:
    void SetUp() override
    {
        FoundationTest::SetUp();
        umgebung = std::make_unique<test::VorschauUmgebung>();
        // The printer's PDF path lies in this temporary folder, so the test stops here if the
        // folder could not be made.
        ASSERT_TRUE(umgebung->tmp.isValid());
        drucker = std::make_unique<test::PdfDateiDrucker>(
                umgebung->pfad(QStringLiteral("druck.pdf")));
        ausgabe = std::make_unique<Druck2Ausgabe>(*drucker);
        // The wait display records texts, percentages and ends, which the print test reads back
        // after a cancelled print.
        ausgabe->setWarteAnzeige(&warten);
    }
    void TearDown() override
    {
        // The output goes first because it was built on the printer, which writes into the
        // environment's folder.
        ausgabe.reset();
        umgebung.reset();
        FoundationTest::TearDown();
    }

    // Hands the lines to the document in order, as a report would, so head lines, page breaks and
    // texts keep their sequence.
    void zeilen(const QStringList &Zeilen)
    {
        for (const QString &z : Zeilen) {
            ausgabe->Dokument().Zeile(z);
        }
    }
    // Shows the document (settings from ini) with a fresh recording of the pages.
    void zeigen()
    {
        neueAufnahme();
        // The 1280 goes in with the ini; the settings test expects it as the thumbnail width even
        // when the ini holds 5000.
        ausgabe->zeigen(ini, 1280);
    }
    void neueAufnahme()
    {
        aufnahme = std::make_unique<test::DruckAufnahme>();
        // Each recorded item is tagged with the index of the last page built so far, so while the
        // first page is drawn Anzahl is 1 and items land on page 0.
        aufnahme->page = [this] { return ausgabe->Seiten().Anzahl() - 1; };
        // Must be installed before a render; a render without a new recording adds to the old one
        // and mixes both renders' texts.
        ausgabe->setOberflaeche(aufnahme.get());
    }
    QStringList texte(int Seite) const
    {
        QStringList t;
        // Only the texts tagged with this page, in the order they were drawn.
        for (const test::RecordedText &text : aufnahme->textsOn(Seite)) {
            t.append(text.text);
        }
        return t;
    }
    void schreibe(const QString &Datei, const QByteArray &Inhalt)
    {
        QFile f(Datei);
        // A failed ASSERT in a void helper only returns from the helper, so the calling test goes
        // on and fails at its later checks.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Inhalt);
    }
    // The tests write this file to make the layout file take part in choosing the layout.
    QString layoutXml() const { return progInfo().DatenPfad + QStringLiteral("layout.xml"); }

    std::unique_ptr<test::VorschauUmgebung> umgebung;
    std::unique_ptr<test::PdfDateiDrucker> drucker;
    // Held by value and handed to the output by address; it is declared before the output, so it
    // outlives it.
    test::AufzeichnendeWarteAnzeige warten;
    std::unique_ptr<Druck2Ausgabe> ausgabe;
    std::unique_ptr<test::DruckAufnahme> aufnahme;
    // In-memory settings that a show reads and a close writes.
    TIniFile2 ini;
};

// Two head lines, a first page text, a °XA line and a second page text; every test that shows it
// expects exactly two pages, the °XA line splitting them.
const QStringList kBericht = {QStringLiteral("°KS1_0_Projekt 7|Zeichensaal|Kühllast"),
                              QStringLiteral("°KS1_1_Links2|Mitte2|Rechts2"),
                              QStringLiteral("Erste Seite"),
                              QStringLiteral("°XA"),
                              QStringLiteral("Zweite Seite")};

TEST_F(Druck2AusgabeTest, LineWithCarriageReturnsBecomesOneLine)
{
    // Both the CR LF pair and the lone CR become one marker character each, so the three parts are
    // kept as one line.
    ausgabe->Dokument().Zeile(QStringLiteral("eins\r\nzwei\rdrei"));
    ausgabe->Dokument().setAufzeichnen(false);
    // With recording off this line is not kept, so Zeilen ends up holding only the first line.
    ausgabe->Dokument().Zeile(QStringLiteral("nicht aufgezeichnet"));
    EXPECT_EQ(ausgabe->Dokument().Zeilen(), QStringList{QStringLiteral("eins\u00FEzwei\u00FEdrei")});
}

TEST_F(Druck2AusgabeTest, DefaultLayoutPrintsTheHeadPartsAndThePageCount)
{
    zeilen(kBericht);
    zeigen();
    // The page store and the navigation must agree on the count.
    ASSERT_EQ(ausgabe->Seiten().Anzahl(), 2);
    EXPECT_EQ(ausgabe->Navigation().Seiten(), 2);
    // The default layout prints today's date in its short form, so the expected text is built the
    // same way.
    const QString datum = DateTextShort(false, Now());
    for (const QString &t : {QStringLiteral("Projekt 7"),
                             QStringLiteral("Zeichensaal"),
                             QStringLiteral("Kühllast"),
                             QStringLiteral("Links2"),
                             QStringLiteral("Rechts2"),
                             QStringLiteral("Seite 1 / 2"),
                             QStringLiteral("Erste Seite"),
                             datum}) {
        // The streamed text names the missing item when the check fails.
        EXPECT_TRUE(texte(0).contains(t)) << t.toStdString();
    }
    EXPECT_TRUE(texte(1).contains(QStringLiteral("Seite 2 / 2")));
    EXPECT_TRUE(texte(1).contains(QStringLiteral("Zweite Seite")));
    EXPECT_TRUE(ausgabe->LayoutVorbereitet());
    // With the built-in layout the menu text carries no name in brackets; a layout file's name
    // shows there (see the chain test).
    EXPECT_EQ(ausgabe->LayoutMenuetext(), QStringLiteral("Layout bearbeiten"));

    // "Briefbogen" off: the letterhead box is left out.
    EXPECT_TRUE(texte(0).contains(QStringLiteral("Briefbogen / Bild")));
    ausgabe->setBriefbogen(false);
    // A fresh recording, so only the texts of the render after unticking the letterhead are
    // checked.
    neueAufnahme();
    // Renders again with the current settings, without reading the ini as a show does.
    ausgabe->ausgabe();
    EXPECT_FALSE(texte(0).contains(QStringLiteral("Briefbogen / Bild")));
    EXPECT_TRUE(texte(0).contains(QStringLiteral("Seite 1 / 2")));
}

TEST_F(Druck2AusgabeTest, LayoutChainTakesTheFileThenTheKeptStreamOncePerDocument)
{
    zeilen(kBericht);
    // A kept stream with no layout file: its layout replaces the default, whose page count text
    // then is not drawn.
    ausgabe->SetLayoutStream(test::layoutMitText(QStringLiteral("Aus dem Strom"), QString()));
    zeigen();
    EXPECT_TRUE(texte(0).contains(QStringLiteral("Aus dem Strom")));
    EXPECT_FALSE(texte(0).contains(QStringLiteral("Seite 1 / 2")));
    EXPECT_TRUE(texte(0).contains(QStringLiteral("Erste Seite")));

    // Shown again, the document keeps its layout, even with a layout file now there.
    schreibe(layoutXml(),
             test::layoutMitText(QStringLiteral("Aus der Datei"), QStringLiteral("Hauskopf")));
    // Second show of the same document: the layout chosen at the first show stays, so the new file
    // is not read and the page count stays at 2.
    zeigen();
    EXPECT_EQ(ausgabe->Seiten().Anzahl(), 2);
    EXPECT_TRUE(texte(0).contains(QStringLiteral("Aus dem Strom")));

    // The next document takes the file, which wins over the kept stream.
    ausgabe->clear();
    // Even with the stream set once more, the layout file is taken first.
    ausgabe->SetLayoutStream(test::layoutMitText(QStringLiteral("Aus dem Strom"), QString()));
    zeilen(kBericht);
    zeigen();
    EXPECT_TRUE(texte(0).contains(QStringLiteral("Aus der Datei")));
    EXPECT_FALSE(texte(0).contains(QStringLiteral("Aus dem Strom")));
    // The second argument of layoutMitText appears in brackets in the menu text.
    EXPECT_EQ(ausgabe->LayoutMenuetext(), QStringLiteral("Layout bearbeiten (Hauskopf)"));
}

TEST_F(Druck2AusgabeTest, UnreadableLayoutsFallBackToTheDefault)
{
    // Both the file and the stream are unreadable, so the built-in layout is used; only the file
    // is named in the single message.
    schreibe(layoutXml(), QByteArrayLiteral("<kein>Layout"));
    ausgabe->SetLayoutStream(QByteArrayLiteral("\x01\x02 kein XML"));
    zeilen(kBericht);
    zeigen();
    EXPECT_TRUE(texte(0).contains(QStringLiteral("Seite 1 / 2")));
    EXPECT_TRUE(texte(0).contains(QStringLiteral("Erste Seite")));
    EXPECT_EQ(ui.texts(),
              QStringList{QStringLiteral("Die Layoutdatei ") + layoutXml()
                          + QStringLiteral(" kann nicht gelesen werden: sie ist leer, "
                                           "unvollständig oder kein Layout. Es wird das "
                                           "eingebaute Layout verwendet.")});
}

// A damaged layout file is told once for each state of the file in the session, naming the
// file, and left byte for byte; the report goes out through the built-in layout (or the
// editor's, once there is one).
TEST_F(Druck2AusgabeTest, DamagedLayoutFileIsToldOnceAndLeftAsItIs)
{
    // A sound layout file, from which the truncated and wide-margin cases are derived.
    const QByteArray gut = test::layoutMitText(QStringLiteral("Aus der Datei"), QString());
    const QByteArray eingebaut = StandardLayoutDaten();
    // Precondition for the last case, which cuts the built-in data from the start of its Layout
    // element to past its closing tag (9 characters long).
    ASSERT_GT(eingebaut.indexOf("</Layout>"), eingebaut.indexOf("<Layout"));
    QByteArray raender = gut;
    // 2000 is 200 mm at 0.1 mm per unit: top and bottom together take 400 mm of A4's 297 mm, so no
    // height is left (0,0), while 20 mm left and right leave 170 mm of its 210 mm width.
    raender.replace("page0top=\"400\"", "page0top=\"2000\"");
    raender.replace("page0bottom=\"400\"", "page0bottom=\"2000\"");
    ASSERT_NE(raender, gut);
    // Each case holds its name for the trace, the bytes written to the file and the text expected
    // right after the file name in the message.
    const struct
    {
        const char *fall;
        QByteArray inhalt;
        const char *meldung;
    } faelle[] = {
            {"truncated", gut.left(gut.size() * 2 / 3), "kann nicht gelesen werden"},
            {"garbage", QByteArray::fromHex("00ff01fe") + "<<>", "kann nicht gelesen werden"},
            {"empty", QByteArray(), "kann nicht gelesen werden"},
            {"margins of 200 mm on A4", raender, "lässt zwischen den Seitenrändern nur 170,0 × 0,0"},
            // Documents of the dialect that hold no layout.
            {"no layout element", QByteArrayLiteral("<MAIN/>"), "kann nicht gelesen werden"},
            {"the built-in layout without its layout element",
             eingebaut.left(eingebaut.indexOf("<Layout"))
                     + eingebaut.mid(eingebaut.indexOf("</Layout>") + 9),
             "kann nicht gelesen werden"},
    };
    // Counts the messages expected so far; each case must add exactly one.
    qsizetype gesagt = 0;
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.fall);
        schreibe(layoutXml(), f.inhalt);
        // Clearing makes a new document, which reads the layout file again in its new state.
        ausgabe->clear();
        zeilen(kBericht);
        zeigen();
        // ASSERT so that a missing or extra message stops the loop rather than shifting every
        // later count.
        ASSERT_EQ(ui.requests.size(), ++gesagt);
        const QString meldung = ui.requests.last().text;
        EXPECT_TRUE(meldung.startsWith(QStringLiteral("Die Layoutdatei ") + layoutXml() + u' '
                                       + QString::fromUtf8(f.meldung)))
                << meldung.toStdString();
        EXPECT_TRUE(meldung.endsWith(QStringLiteral(". Es wird das eingebaute Layout verwendet.")))
                << meldung.toStdString();
        ASSERT_EQ(ausgabe->Seiten().Anzahl(), 2);
        EXPECT_TRUE(texte(0).contains(QStringLiteral("Seite 1 / 2")));
        EXPECT_FALSE(texte(0).contains(QStringLiteral("Aus der Datei")));

        // Shown again, and the next report: not told again.
        zeigen();
        ausgabe->clear();
        zeilen(kBericht);
        zeigen();
        EXPECT_EQ(ui.requests.size(), gesagt);
        EXPECT_EQ(ausgabe->Seiten().Anzahl(), 2);
        QFile datei(layoutXml());
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        // The output reads the damaged file but never rewrites it, byte for byte.
        EXPECT_EQ(datei.readAll(), f.inhalt);
    }

    // A state told before is not told again; a sound file is taken silently; after it the
    // damaged file is told again only in a state not told yet. With a layout from the editor,
    // that one is used.
    schreibe(layoutXml(), faelle[1].inhalt);
    ausgabe->clear();
    zeilen(kBericht);
    zeigen();
    EXPECT_EQ(ui.requests.size(), gesagt);
    // A sound file is taken silently and its text is printed.
    schreibe(layoutXml(), gut);
    ausgabe->clear();
    zeilen(kBericht);
    zeigen();
    EXPECT_EQ(ui.requests.size(), gesagt);
    EXPECT_TRUE(texte(0).contains(QStringLiteral("Aus der Datei")));
    // A third of the sound file is a state not told before (the loop cut at two thirds), so it is
    // told again.
    schreibe(layoutXml(), gut.left(gut.size() / 3));
    ausgabe->clear();
    // With a stream from the editor set, the message names the edited layout and that stream's
    // text is printed in place of the built-in layout.
    ausgabe->SetLayoutStream(test::layoutMitText(QStringLiteral("Aus dem Editor"), QString()));
    zeilen(kBericht);
    zeigen();
    ASSERT_EQ(ui.requests.size(), gesagt + 1);
    EXPECT_TRUE(ui.requests.last().text.contains(
            QStringLiteral("Es wird das im Layout-Editor bearbeitete Layout verwendet.")));
    EXPECT_TRUE(texte(0).contains(QStringLiteral("Aus dem Editor")));
}

// A layout file with zones, a stored document's (its zones with their texts) or a
// template's (an empty zone): the file gives the pages their tools, the body is the report
// handed over, whole, and nothing is told.
TEST_F(Druck2AusgabeTest, ZonesOfALayoutFileNeverReplaceTheReport)
{
    const QByteArray mitText = test::layoutMitText(QStringLiteral("Aus der Datei"), QString());
    QByteArray leereZone = mitText;
    // Adds one empty zone inside the Layout element, as a template would hold it.
    leereZone.replace("</Layout>", "<Zones><Zone /></Zones></Layout>");
    ASSERT_NE(leereZone, mitText);
    QByteArray gespeichert;
    {
        TTool_Layout layout;
        QByteArray daten = mitText;
        QBuffer ein(&daten);
        ein.open(QIODevice::ReadOnly);
        ASSERT_TRUE(layout.LoadFromStream(&ein));
        ZonenListe zonen;
        auto zone = std::make_unique<TTool_Print_Zone>(&layout);
        zone->EigeneTools = true;
        zone->heightauto = true;
        // The zone's tool list is set to own its tools, as the box is handed over by move.
        zone->Tools.setBesitzt(true);
        auto box = std::make_unique<TTool_Text>();
        box->Layout = &layout;
        box->page = pgFlex;
        box->text = QStringLiteral("Gespeicherter Brief");
        box->texttrans = box->text;
        box->p1 = QPoint(1700, 60);
        zone->Tools.Add(std::move(box));
        zonen.push_back(std::move(zone));
        QBuffer aus(&gespeichert);
        aus.open(QIODevice::WriteOnly);
        // Saving with the zone list writes the zones and their texts into the bytes, which the
        // next check confirms.
        ASSERT_TRUE(layout.SaveToStream(aus, &zonen));
        ASSERT_TRUE(gespeichert.contains("Gespeicherter Brief"));
    }
    // For both files the layout's own text is drawn and the report stays whole, while the stored
    // text is never drawn and nothing is told.
    for (const QByteArray &datei : {leereZone, gespeichert}) {
        schreibe(layoutXml(), datei);
        ausgabe->clear();
        zeilen(kBericht);
        zeigen();
        ASSERT_EQ(ausgabe->Seiten().Anzahl(), 2);
        EXPECT_TRUE(texte(0).contains(QStringLiteral("Erste Seite")));
        EXPECT_TRUE(texte(1).contains(QStringLiteral("Zweite Seite")));
        EXPECT_TRUE(texte(0).contains(QStringLiteral("Aus der Datei")));
        EXPECT_EQ(aufnahme->count(QStringLiteral("Gespeicherter Brief")), 0);
        EXPECT_FALSE(ausgabe->Unvollstaendig());
        EXPECT_TRUE(ui.requests.isEmpty());
    }
}

// A layout file whose margins put the body off the paper or into the following pages' right
// margin, or are no whole number, is refused with the layout message (the margins as the file
// holds them); the report goes out whole through the built-in layout.
TEST_F(Druck2AusgabeTest, MarginsOffThePaperAreRefused)
{
    const QByteArray gut = test::layoutMitText(QStringLiteral("Aus der Datei"), QString());
    const QString neben = QStringLiteral(" neben das Papier: ");
    // In the 90 mm case the first page's body runs from 20 to 190 mm on the 210 mm width, but the
    // following pages' right margin begins at 210 − 90 = 120 mm, which gives the 70 mm overlap.
    const struct
    {
        const char *fall;
        QByteArray von, nach;
        QString meldung;
    } faelle[] = {
            {"top far below 0", "page0top=\"400\"", "page0top=\"-2147483648\"", neben},
            {"left and right -30 mm",
             "page0left=\"200\" page0right=\"200\"",
             "page0left=\"-300\" page0right=\"-300\"",
             neben},
            {"following pages' wider margins",
             "page1left=\"200\" page1right=\"200\"",
             "page1left=\"600\" page1right=\"600\"",
             neben},
            // The body of the following pages, as wide as the first page's, would run 70 mm
            // into their own right margin.
            {"following pages' right margin of 90 mm",
             "page1right=\"200\"",
             "page1right=\"900\"",
             QStringLiteral("in ihren rechten Rand: Ränder oben 40,0, unten 40,0, links 20,0, "
                            "rechts 90,0 mm")},
            // Margins that are no whole number, shown as the file holds them.
            {"a margin of \"abc\"",
             "page1right=\"200\"",
             "page1right=\"abc\"",
             QStringLiteral("rechts \"abc\" mm")},
            {"a margin of \"400.5\"",
             "page0top=\"400\"",
             "page0top=\"400.5\"",
             QStringLiteral("oben \"400.5\", unten 40,0")},
    };
    qsizetype gesagt = 0;
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.fall);
        QByteArray datei = gut;
        // Each case changes one attribute of the sound file.
        datei.replace(f.von, f.nach);
        // Makes sure the searched attribute was present, so the case really changes the file.
        ASSERT_NE(datei, gut);
        schreibe(layoutXml(), datei);
        ausgabe->clear();
        zeilen(kBericht);
        zeigen();
        ASSERT_EQ(ui.requests.size(), ++gesagt);
        EXPECT_TRUE(ui.requests.last().text.startsWith(QStringLiteral("Die Layoutdatei ")
                                                       + layoutXml()))
                << ui.requests.last().text.toStdString();
        EXPECT_TRUE(ui.requests.last().text.contains(f.meldung))
                << ui.requests.last().text.toStdString();
        ASSERT_EQ(ausgabe->Seiten().Anzahl(), 2);
        // The file's text is absent, proving the built-in layout was used for the whole report.
        EXPECT_FALSE(texte(0).contains(QStringLiteral("Aus der Datei")));
        EXPECT_TRUE(texte(0).contains(QStringLiteral("Erste Seite")));
        EXPECT_TRUE(texte(1).contains(QStringLiteral("Zweite Seite")));
        EXPECT_TRUE(texte(0).contains(QStringLiteral("Seite 1 / 2")));
    }
}

// A line of the layout file far longer than the page: drawn where it lies on the page, in
// no more steps than the page's part of it needs.
TEST_F(Druck2AusgabeTest, LongLineIsDrawnOnlyWhereItLiesOnThePage)
{
    schreibe(layoutXml(), test::layoutMitLangerLinie(false, 3));
    zeilen(kBericht);
    zeigen();
    // The page's line and the rule below the report's first line.
    ASSERT_EQ(ausgabe->Seiten().Anzahl(), 2);
    // Only the lines recorded on the first page.
    QList<test::RecordedLine> linien;
    for (const test::RecordedLine &l : aufnahme->lines) {
        if (l.page == 0) {
            linien.append(l);
        }
    }
    // Exactly two: the file's long line and the rule under the report's first line.
    ASSERT_EQ(linien.size(), 2);
    const test::RecordedLine &linie = linien.first();
    EXPECT_EQ(linie.x2 - linie.x1, 1700);
    // The long line runs 1700 across and 999900 down, far beyond the page height.
    EXPECT_EQ(linie.y2 - linie.y1, 999900);
    // The rule is horizontal.
    EXPECT_EQ(linien.last().y1, linien.last().y2);

    // Plays the recorded first page into a surface of the page's size that collects each stroke as
    // a rectangle.
    test::Strichaufnahme seite(ausgabe->Seiten().Groesse(0));
    QPainter maler(&seite);
    ausgabe->Seiten().abspielen(0, maler);
    maler.end();
    // The height from the line's start to the page bottom is the part of the line that lies on the
    // page.
    const int sichtbar = seite.height() - linie.y1;
    // Between sichtbar + 1 and sichtbar + 8 strokes: roughly one step per unit of visible height
    // plus the rule, so the drawing work follows the page and not the 999900-long line.
    EXPECT_GE(seite.Striche().size(), std::size_t(sichtbar) + 1);
    EXPECT_LE(seite.Striche().size(), std::size_t(sichtbar) + 8);
    for (const QRectF &r : seite.Striche()) {
        if (r.width() > 1) {
            continue; // the rule
        }
        // Expected x by linear interpolation along the line: the slope is 1700 / 999900, so x
        // moves about 1 unit for every 588 units down.
        const double x = linie.x1 + (r.y() - linie.y1) * 1700.0 / 999900.0;
        EXPECT_NEAR(r.x(), x, 1.0) << r.y();
        // No stroke may lie more than 2 units below the page bottom.
        EXPECT_LT(r.y(), seite.height() + 2);
    }
}

TEST_F(Druck2AusgabeTest, EditedLayoutIsConvertedAgainAndShown)
{
    zeilen(kBericht);
    zeigen();
    const QString datum = DateTextShort(false, Now());
    // The date's height under the built-in layout, the base for the shift checked after the edit.
    const int vorher = aufnahme->find(datum).y;

    TLayoutdata daten = ausgabe->Layoutdata();
    // The built-in entry carries no stream of its own.
    EXPECT_TRUE(daten[0].Stream.isEmpty());
    daten[0].Nummer = 1;
    // A numbered entry with the built-in layout whose date is moved up by 300.
    daten[0].Stream = test::standardMitVerschobenemDatum(-300);
    ausgabe->SetLayoutdata(daten);
    neueAufnahme();
    // Converts the changed layout data again and renders into the fresh recording; the date must
    // come up by 300, within 2.
    ausgabe->layoutGeaendert();
    ASSERT_EQ(ausgabe->Seiten().Anzahl(), 2);
    EXPECT_NEAR(aufnahme->find(datum).y, vorher - 300, 2);
    EXPECT_TRUE(texte(0).contains(QStringLiteral("Erste Seite")));
    EXPECT_TRUE(texte(0).contains(QStringLiteral("Zeichensaal")));

    // An entry handed back without a number drops its stream.
    daten[0].Nummer = 0;
    ausgabe->SetLayoutdata(daten);
    EXPECT_TRUE(ausgabe->Layoutdata()[0].Stream.isEmpty());
    EXPECT_EQ(ausgabe->Layoutdata()[0].Nummer, 0);
}

TEST_F(Druck2AusgabeTest, NextDocumentShowsNothingOfTheLastOne)
{
    zeilen(kBericht);
    ausgabe->setBetreff(QStringLiteral("Angebot"));
    zeigen();
    // The subject follows the title's preview text after two spaces.
    EXPECT_TRUE(ausgabe->Titel().endsWith(QStringLiteral("Druckvorschau  Angebot")));
    // Clearing empties the subject and the lines, and the title drops the subject.
    ausgabe->clear();
    EXPECT_TRUE(ausgabe->Betreff().isEmpty());
    EXPECT_FALSE(ausgabe->Titel().endsWith(QStringLiteral("Angebot")));
    zeigen();
    // An empty document still yields one page with its page count.
    ASSERT_EQ(ausgabe->Seiten().Anzahl(), 1);
    EXPECT_FALSE(texte(0).contains(QStringLiteral("Erste Seite")));
    EXPECT_TRUE(texte(0).contains(QStringLiteral("Seite 1 / 1")));

    // Lines added after a show are a new document at the next show.
    ausgabe->Dokument().Zeile(QStringLiteral("Nachtrag"));
    zeigen();
    EXPECT_TRUE(texte(0).contains(QStringLiteral("Nachtrag")));
}

TEST_F(Druck2AusgabeTest, SettingsAreReadAtShowAndWrittenAtClose)
{
    // ZoomState and Thumbwidth stored in the ini before the show, which reads them.
    ini.WriteString(QStringLiteral("FensterDruck"),
                    QStringLiteral("ZoomState"),
                    QStringLiteral("7"));
    ini.WriteString(QStringLiteral("FensterDruck"),
                    QStringLiteral("Thumbwidth"),
                    QStringLiteral("5000"));
    zeilen(kBericht);
    zeigen();
    EXPECT_EQ(ausgabe->Navigation().Zustand(), ZoomZustand::zsZoomToFit);
    // The width handed to the show wins over the 5000 in the ini.
    EXPECT_EQ(ausgabe->Einstellungen().Thumbwidth, 1280);
    ausgabe->Navigation().setZoom(130);
    // Closing writes the settings with 222 as the thumbnail width and drops the pages; the zoom of
    // 130 is stored as 1,300.
    ausgabe->schliessen(ini, 222);
    EXPECT_EQ(ausgabe->Seiten().Anzahl(), 0);
    for (const char *zeile : {"ZoomState=0", "zoom=1,300", "Thumbwidth=222"}) {
        EXPECT_TRUE(ini.Lines().contains(QLatin1String(zeile))) << zeile;
    }
}

TEST_F(Druck2AusgabeTest, PdfGoesWhereChosenWithADotCompleted)
{
    zeilen(kBericht);
    ausgabe->setBetreff(QStringLiteral("Angebot"));
    ausgabe->setAutor(QStringLiteral("Anna Muster"));
    zeigen();
    // The folder of the last file name is offered to the file chooser, which the check on ordner
    // confirms.
    ausgabe->Einstellungen().Filename = QStringLiteral("/h/a/x.pdf");
    QStringList ordner;
    const QString ziel = umgebung->pfad(QStringLiteral("bericht."));
    ausgabe->pdfSichern([&](const QString &Ordner, const QString &, QString &Datei) {
        ordner.append(Ordner);
        // Surrounding blanks are trimmed and a name ending in a dot gets pdf appended.
        Datei = QStringLiteral("  ") + ziel + QStringLiteral(" ");
        return true;
    });
    const QString pdf = ziel + QStringLiteral("pdf");
    EXPECT_EQ(ordner, QStringList{QStringLiteral("/h/a/")});
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(ausgabe->Einstellungen().Filename, pdf);
    // The saved PDF is opened once.
    EXPECT_EQ(umgebung->geoeffnet(), QStringList{pdf});
    EXPECT_TRUE(ui.requests.isEmpty());
    // Poppler may not be installed; pdfInfoFeld then yields no value and the PDF's contents are
    // not checked.
    if (const std::optional<QString> seiten = test::pdfInfoFeld(pdf, QStringLiteral("Pages"))) {
        EXPECT_EQ(*seiten, QStringLiteral("2"));
        EXPECT_EQ(test::pdfInfoFeld(pdf, QStringLiteral("Creator")), QStringLiteral("Frigano 1.0"));
        // Author and subject travel in the document's metadata.
        const QString meta = test::poppler(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), pdf})
                                     .value_or(QString());
        EXPECT_TRUE(meta.contains(QStringLiteral("<rdf:li>Anna Muster</rdf:li>")))
                << meta.toStdString();
        EXPECT_TRUE(meta.contains(QStringLiteral(">Angebot</rdf:li>"))) << meta.toStdString();
    }

    // Cancelled: nothing changes.
    ausgabe->pdfSichern([](const QString &, const QString &, QString &) { return false; });
    EXPECT_EQ(ausgabe->Einstellungen().Filename, pdf);
}

TEST_F(Druck2AusgabeTest, PdfThatCannotBeWrittenIsReported)
{
    zeilen(kBericht);
    zeigen();
    // A folder in the way and a folder that is not there.
    const QString ordner = umgebung->ordner(QStringLiteral("alt.pdf"));
    const QString fehlt = umgebung->pfad(QStringLiteral("fehlt/x.pdf"));
    // chopped(1) drops the last character of the folder path, so the target names the folder
    // itself.
    for (const QString &ziel : {ordner.chopped(1), fehlt}) {
        SCOPED_TRACE(ziel.toStdString());
        // Cleared for each target so each one must produce exactly one message.
        ui.requests.clear();
        ausgabe->pdfSichern([&](const QString &, const QString &, QString &Datei) {
            Datei = ziel;
            return true;
        });
        ASSERT_EQ(ui.requests.size(), 1);
        EXPECT_EQ(ui.requests.first().text,
                  QStringLiteral("Fehler beim Speichern der Datei ") + ziel);
    }
    // The folder stays a folder, the missing folder is not created and nothing is opened.
    EXPECT_TRUE(QFileInfo(ordner).isDir());
    EXPECT_FALSE(QFile::exists(fehlt));
    EXPECT_TRUE(umgebung->geoeffnet().isEmpty());
}

// A rendering that throws (a chart painter as the test double) ends with the pages made so
// far; the user is told that the report is incomplete, the page status says so, and it is
// neither saved nor mailed nor printed. The next document renders whole.
TEST_F(Druck2AusgabeTest, IncompleteReportIsToldAndNeitherSavedNorMailedNorPrinted)
{
    // Every chart drawing throws, so rendering stops at the first chart.
    ausgabe->Renderer().setDiagrammZeichner(
            [](const DiagrammKopf &, const QStringList &, TmyCanvas &, const QRect &) {
                throw RangeError(QStringLiteral("Testfehler"));
            });
    // The chart sits on the second page; the third page is never reached, so two pages are built
    // and its text is never drawn.
    zeilen({QStringLiteral("Erste Seite"),
            QStringLiteral("°XA"),
            QStringLiteral("°Dctyp:2|hoehe:30|text:Verlauf"),
            QStringLiteral("1|5"),
            QString(),
            QStringLiteral("°XA"),
            QStringLiteral("Dritte Seite")});
    zeigen();
    EXPECT_TRUE(ausgabe->Unvollstaendig());
    EXPECT_EQ(ausgabe->Seiten().Anzahl(), 2);
    EXPECT_EQ(aufnahme->count(QStringLiteral("Dritte Seite")), 0);
    EXPECT_EQ(ui.texts(),
              QStringList{QStringLiteral("Der Bericht konnte nicht vollständig aufgebaut werden. "
                                         "Die Vorschau zeigt nur die Seiten bis zum Fehler. "
                                         "Drucken, PDF und E-Mail sind für diesen Bericht "
                                         "gesperrt.")});
    EXPECT_TRUE(ausgabe->Navigation().Status().Seite.endsWith(
            QStringLiteral(" - Bericht unvollständig")));

    // Each of the three commands below must tell the same message, and the file chooser is never
    // asked.
    ui.requests.clear();
    bool gefragt = false;
    ausgabe->pdfSichern([&](const QString &, const QString &, QString &Datei) {
        gefragt = true;
        Datei = umgebung->pfad(QStringLiteral("x.pdf"));
        return true;
    });
    ausgabe->pdfMailen();
    ausgabe->drucken();
    EXPECT_FALSE(gefragt);
    EXPECT_EQ(ui.texts(),
              QStringList(3,
                          QStringLiteral("Dieser Bericht ist unvollständig. Er kann nicht "
                                         "gedruckt, als PDF gesichert oder verschickt werden.")));
    // Nothing is handed to mail, nothing is opened and no print dialog defaults are recorded.
    EXPECT_TRUE(umgebung->handoff.messages.isEmpty());
    EXPECT_TRUE(umgebung->geoeffnet().isEmpty());
    EXPECT_TRUE(drucker->vorgaben.isEmpty());

    ausgabe->clear();
    // An empty drawer so the next document renders without the throwing one.
    ausgabe->Renderer().setDiagrammZeichner({});
    zeilen(kBericht);
    // Cleared before the show so that a whole render must tell nothing at all.
    ui.requests.clear();
    zeigen();
    EXPECT_FALSE(ausgabe->Unvollstaendig());
    EXPECT_TRUE(ui.requests.isEmpty());
}

TEST_F(Druck2AusgabeTest, MailTakesItsFileNameFromTheSubjectAndGoesToTheRecipient)
{
    const struct
    {
        QString Betreff;
        QString Datei;
    } faelle[] = {
            {QString(), QStringLiteral("brief.pdf")},
            {QStringLiteral(" Angebot: A/B "), QStringLiteral("Angebot- A-B.pdf")},
    };
    zeilen(kBericht);
    zeigen();
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.Datei.toStdString());
        umgebung->handoff.messages.clear();
        umgebung->launched.calls.clear();
        ausgabe->setBetreff(f.Betreff);
        ausgabe->setEmpfaenger(QStringLiteral("kunde@example.org"));
        ausgabe->pdfMailen();
        // The mailed PDF is written to the program's temporary folder.
        const QString datei = progInfo().TempPfad + f.Datei;
        EXPECT_TRUE(QFile::exists(datei));
        ASSERT_EQ(umgebung->handoff.messages.size(), 1);
        const MailMessage &m = umgebung->handoff.messages.first();
        EXPECT_EQ(m.attachments, QStringList{datei});
        EXPECT_EQ(m.to, QStringList{QStringLiteral("kunde@example.org")});
        // The mail's subject is the trimmed subject.
        EXPECT_EQ(m.subject, f.Betreff.trimmed());
        // The mailed PDF is opened as well, whatever "AutoOpen" says.
        EXPECT_EQ(umgebung->geoeffnet(), QStringList{datei});
    }
}

TEST_F(Druck2AusgabeTest, MailWithoutPdfShowsTheMessageAndSendsNothing)
{
    zeilen(kBericht);
    zeigen();
    // A temporary folder that does not exist, so the PDF cannot be written and no mail may be
    // handed off.
    progInfo().TempPfad = umgebung->pfad(QStringLiteral("fehlt/nirgends/"));
    ausgabe->pdfMailen();
    ASSERT_EQ(ui.requests.size(), 1);
    EXPECT_TRUE(ui.requests.first().text.startsWith(
            QStringLiteral("Fehler beim Speichern der Datei ")));
    EXPECT_TRUE(umgebung->handoff.messages.isEmpty());
}

TEST_F(Druck2AusgabeTest, PrintReportsProgressAndStopsOnCancel)
{
    zeilen(kBericht);
    zeigen();
    drucker->antwort = druckDialogVorgabe(2);
    // The recording wait display is set to cancel at 50; the only percentage then reported is 50,
    // followed by one end and a debug line saying the print was cancelled.
    warten.abbruchAb = 50;
    ausgabe->drucken();
    EXPECT_EQ(drucker->vorgaben.size(), 1);
    EXPECT_EQ(drucker->vorgaben.first().MaxSeite, 2);
    EXPECT_EQ(warten.texte, QStringList{QStringLiteral("Seiten werden gedruckt...")});
    EXPECT_EQ(warten.prozente, QList<int>{50});
    EXPECT_EQ(warten.enden, 1);
    EXPECT_TRUE(debug.lines.join(u'\n').contains(QStringLiteral("Drucken abgebrochen")));

    // Without a printer: the message, no dialog.
    drucker->namen.clear();
    Druck2Ausgabe ohne(*drucker);
    ohne.drucken();
    ASSERT_EQ(ui.requests.size(), 1);
    EXPECT_EQ(ui.requests.first().text,
              QStringLiteral("Auf diesem PC ist bisher kein Drucker verfügbar."));
    EXPECT_EQ(drucker->vorgaben.size(), 1);
}

} // namespace
} // namespace frigano
