/*
 * Runs TDruckRender end to end on an A4 page store: text lines are converted into layout zones, or
 * zones and fields are built by hand, then rendered into a recording surface whose records carry
 * the page they landed on. The fixture points the renderer's preview at its own SeitenSpeicher, so
 * page counts come from there, and each rendern replaces the recording so the checks see one pass
 * only. Assertions read texts, lines, pictures and chart-painter calls per page: page numbering
 * across runs, table heads and carries repeated at breaks, breakable and fixed zones, section
 * heads, and that nothing ends below the body's bottom at 2570.
 */
#include "print/layout/druckrender.h"
#include "print/layout/standardlayout.h"
#include "print/layout/werkzeuge.h"
#include "print/layout/zone.h"

#include "print/drucktest.h"
#include "print/seitenspeicher.h"

#include "support/fakes.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace frigano;

namespace {

// A4: body from y 400 to 2570 (margins 400 / 400), x from 200, 1700 wide.
class DruckRenderTest : public test::FoundationTest
{
protected:
    // The base set-up runs first; the renderer then sends its pages to seiten, whose Anzahl is the
    // page count every test asserts.
    void SetUp() override
    {
        test::FoundationTest::SetUp();
        renderer.setVorschau(&seiten);
    }
    // Reads the built-in standard layout through a read-only buffer; it brings the page tools the
    // first test finds: page number, date, the letterhead text and one picture.
    void standardLayout()
    {
        QByteArray daten = StandardLayoutDaten();
        QBuffer puffer(&daten);
        puffer.open(QIODevice::ReadOnly);
        ASSERT_TRUE(renderer.LayoutLadenStream(&puffer));
    }
    void rendern()
    {
        // A fresh recording per rendering, so each test sees only the last pass; page is asked at
        // each draw and answers the store's last index, so every record carries the page being
        // drawn when it was made.
        aufnahme = std::make_unique<test::DruckAufnahme>();
        aufnahme->page = [this] { return seiten.Anzahl() - 1; };
        renderer.ausgabe(*aufnahme);
    }
    // The texts recorded on one page, in drawing order; an index into this list matches textsOn of
    // the same page.
    QStringList texte(int Seite) const
    {
        QStringList t;
        for (const test::RecordedText &text : aufnahme->textsOn(Seite)) {
            t.append(text.text);
        }
        return t;
    }
    // A normal zone of the layout with a flex text box at band y.
    TTool_Print_Zone *zone(ZonenArt Art, int BandY, const QString &Text)
    {
        // The box goes into the layout's tool list rather than into the zone, placed inside the
        // zone's band at BandY + 10 and spanning x 200 to 1900, the body's full width; the count
        // test finds it in its output zone at y 10.
        TTool_Layout &layout = renderer.Layout();
        auto z = std::make_unique<TTool_Print_Zone>();
        z->Art = Art;
        z->height = 100;
        z->heightauto = true;
        TTool_Print_Zone *zeiger = z.get();
        layout.AddZone(std::move(z));
        auto box = std::make_unique<TTool_Text>();
        box->page = pgFlex;
        box->text = Text;
        box->Layout = &layout;
        box->p0 = QPoint(200, BandY + 10);
        box->p1 = QPoint(1900, BandY + 60);
        layout.Tools().Add(std::move(box));
        return zeiger;
    }

    SeitenSpeicher seiten;
    TDruckRender renderer;
    std::unique_ptr<test::DruckAufnahme> aufnahme;
};

} // namespace

TEST_F(DruckRenderTest, DocumentWithoutLinesShowsThePageTools)
{
    standardLayout();
    // An empty document gives no zones, so only the layout's page tools reach the page.
    renderer.Convert({});
    EXPECT_EQ(renderer.Layout().ZoneCount(), 0);
    rendern();
    ASSERT_EQ(seiten.Anzahl(), 1);
    // The fixed clock's day, German whatever the system's locale.
    const QString datum = QStringLiteral("05.03.2024");
    EXPECT_EQ(texte(0),
              (QStringList{QStringLiteral("Seite 1 / 1"),
                           datum,
                           QStringLiteral("Briefbogen / Bild")}));
    // The date sits in the footer near y 2700, below the body's bottom at 2570.
    EXPECT_NEAR(aufnahme->find(datum).y, 2700, 5);
    EXPECT_EQ(aufnahme->pictures.size(), 1) << "the icon square";

    // Without the letterhead its text goes, leaving page number and date.
    renderer.setBriefbogen(false);
    rendern();
    EXPECT_EQ(texte(0).size(), 2);
}

TEST_F(DruckRenderTest, PageBreakWithRestartCountsPagesPerRun)
{
    standardLayout();
    renderer.Convert({QStringLiteral("°KS1_0_Links|Mitte|Rechts"),
                      QStringLiteral("eins (foo)"),
                      QStringLiteral("°XA"),
                      QStringLiteral("zwei"),
                      QStringLiteral("°XA0"),
                      QStringLiteral("drei")});
    rendern();
    // The first °XA breaks the page within one run, counted 1 / 2 and 2 / 2; after °XA0 the third
    // page is counted 1 / 1 again.
    ASSERT_EQ(seiten.Anzahl(), 3);
    EXPECT_TRUE(texte(0).contains(QStringLiteral("Seite 1 / 2")));
    EXPECT_TRUE(texte(1).contains(QStringLiteral("Seite 2 / 2")));
    EXPECT_TRUE(texte(2).contains(QStringLiteral("Seite 1 / 1")));
    EXPECT_TRUE(texte(0).contains(QStringLiteral("eins (foo)")));
    EXPECT_TRUE(texte(1).contains(QStringLiteral("zwei")));
    EXPECT_TRUE(texte(2).contains(QStringLiteral("drei")));
    // The three parts of the °KS head line repeat on every page, across both runs.
    for (int s = 0; s < 3; ++s) {
        EXPECT_TRUE(texte(s).contains(QStringLiteral("Links")));
        EXPECT_TRUE(texte(s).contains(QStringLiteral("Mitte")));
        EXPECT_TRUE(texte(s).contains(QStringLiteral("Rechts")));
    }
    EXPECT_EQ(renderer.FeldWert(QStringLiteral("PAGE.HEAD2LEFT")), QString());
    EXPECT_EQ(renderer.FeldWert(QStringLiteral("foo")), QStringLiteral("???"));
}

TEST_F(DruckRenderTest, ConvertedBoxesSpanTheUsableWidth)
{
    renderer.Convert({QStringLiteral("a"),
                      QStringLiteral("°T0,50,50"),
                      QStringLiteral("x|y"),
                      QString(),
                      QStringLiteral("b")});
    // One zone each for "a" and "b" and one for the table, which the empty line closes.
    ASSERT_EQ(renderer.Layout().ZoneCount(), 3);
    const auto *box = dynamic_cast<TTool_Text *>(renderer.Layout().Zone(0)->Tools[0]);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->p0.x(), 200);
    EXPECT_EQ(box->p1.x(), 1900);
    // A converted line keeps a CR LF ending in its box.
    EXPECT_EQ(box->text, QStringLiteral("a\r\n"));
    EXPECT_TRUE(renderer.Layout().Zone(0)->heightauto);
    EXPECT_TRUE(renderer.Layout().Zone(1)->EigeneTools);
    EXPECT_EQ(renderer.Layout().Zone(1)->Tools[0]->Typname(), QStringLiteral("TTool_table"));

    TDruckRender andere;
    // A fresh renderer, so nothing of the first conversion carries over; the °KO line moves the
    // converted box's edges to 250 and 1800 and leaves the layout with 8 tools.
    andere.Convert({QStringLiteral("°KO15,20,25,30"), QStringLiteral("a")});
    const auto *b2 = dynamic_cast<TTool_Text *>(andere.Layout().Zone(0)->Tools[0]);
    ASSERT_TRUE(b2);
    EXPECT_EQ(b2->p0.x(), 250);
    EXPECT_EQ(b2->p1.x(), 1800);
    EXPECT_EQ(andere.Layout().Tools().Count(), 8);
}

TEST_F(DruckRenderTest, CountFieldMakesOneRowPerValue)
{
    // The head's countmarker POS matches the field added as "pos", in other case: one table row is
    // made per value of that field.
    zone(zaTablehead, 0, QStringLiteral("Kopf"))->countmarker = QStringLiteral("POS");
    zone(zaTablerow, 100, QStringLiteral("(pos): (name)"));
    zone(zaTableend, 200, QStringLiteral("Ende"));
    for (const char *p : {"1", "2", "3"}) {
        renderer.FeldHinzufuegen(QStringLiteral("pos"), QLatin1String(p));
    }
    // "Name" and "name" feed one field, so row 1 gets a, row 2 gets b, and row 3, with no third
    // value, prints nothing after "3: ".
    renderer.FeldHinzufuegen(QStringLiteral("Name"), QStringLiteral("a"));
    renderer.FeldHinzufuegen(QStringLiteral("name"), QStringLiteral("b"));
    rendern();
    // Head, three rows and end: five output zones.
    ASSERT_EQ(renderer.AusgabeZonenAnzahl(), 5);
    QStringList zeilen;
    for (int i = 1; i <= 3; ++i) {
        const auto *t = dynamic_cast<TTool_Text *>(renderer.AusgabeZone(i)->Tools[0]);
        ASSERT_TRUE(t);
        zeilen.append(t->texttrans);
        // The row box lay at 110 in the band starting at 100, so each copy reads 10 relative to
        // its own zone.
        EXPECT_EQ(t->p0.y(), 10) << "relative to its zone";
    }
    EXPECT_EQ(zeilen,
              (QStringList{QStringLiteral("1: a"), QStringLiteral("2: b"), QStringLiteral("3: ")}));
    EXPECT_EQ(texte(0),
              (QStringList{QStringLiteral("Kopf"),
                           QStringLiteral("1: a"),
                           QStringLiteral("2: b"),
                           QStringLiteral("3: "),
                           QStringLiteral("Ende")}));
    EXPECT_LT(aufnahme->find(QStringLiteral("1: a")).y, aufnahme->find(QStringLiteral("2: b")).y);
}

TEST_F(DruckRenderTest, TableZonesRepeatTheHeadAndCarryOverAtEveryBreak)
{
    zone(zaTablehead, 0, QStringLiteral("Kopf"))->countmarker = QStringLiteral("nr");
    zone(zaTablerow, 100, QStringLiteral("Zeile (nr)"));
    zone(zaTablecarry, 200, QStringLiteral("weiter"));
    zone(zaTableend, 300, QStringLiteral("Ende"));
    for (int i = 1; i <= 120; ++i) {
        renderer.FeldHinzufuegen(QStringLiteral("nr"), QString::number(i));
    }
    rendern();
    const int n = seiten.Anzahl();
    ASSERT_GE(n, 3);
    for (int s = 0; s < n; ++s) {
        SCOPED_TRACE(s);
        const QStringList t = texte(s);
        EXPECT_EQ(t.value(0), QStringLiteral("Kopf"));
        // The carry zone stands at each break, so once on every page except the last.
        EXPECT_EQ(t.count(QStringLiteral("weiter")), s + 1 < n ? 1 : 0);
    }
    EXPECT_EQ(aufnahme->count(QStringLiteral("Zeile 120")), 1);
    EXPECT_EQ(aufnahme->find(QStringLiteral("Ende")).page, n - 1);
    for (const test::RecordedText &t : aufnahme->texts) {
        // Recorded heights can be negative font heights, hence abs; no text may end below the
        // body's bottom at 2570.
        EXPECT_LE(t.y + std::abs(t.height), 2570) << t.text.toStdString();
    }
}

TEST_F(DruckRenderTest, BreakableZoneSplitsOnlyWithMoreThanSevenMillimetres)
{
    // Enough lines that the part on the next page is more than a few.
    QStringList zeilen;
    for (int i = 1; i <= 30; ++i) {
        zeilen.append(QStringLiteral("Zeile %1").arg(i));
    }
    // The fixed zone leaves frei units of 0.1 mm free in the 2170-high body: with 71 the flowing
    // text starts on the first page and splits, with 70 it moves whole to the second.
    for (const int frei : {71, 70}) {
        SCOPED_TRACE(frei);
        // Both passes start from an empty renderer and layout, so the fixed zone is the only one
        // before the converted text.
        renderer.clear();
        renderer.Layout().Reset();
        auto fest = std::make_unique<TTool_Print_Zone>();
        fest->height = 2170 - frei;
        renderer.Layout().AddZone(std::move(fest));
        renderer.Convert(zeilen);
        rendern();
        // Either way the text ends on the second page.
        ASSERT_EQ(seiten.Anzahl(), 2);
        const test::RecordedText erste = aufnahme->find(QStringLiteral("Zeile 1"));
        EXPECT_EQ(erste.page, frei > 70 ? 0 : 1);
        for (const test::RecordedText &t : aufnahme->texts) {
            EXPECT_LE(t.y + std::abs(t.height), 2570) << t.text.toStdString();
        }
    }
}

TEST_F(DruckRenderTest, LongTextAndTableStayAboveTheBottomMargin)
{
    QStringList zeilen;
    for (int i = 1; i <= 80; ++i) {
        zeilen.append(
                QStringLiteral("Absatz %1 mit etwas Text, der über die Breite reicht und umbricht, "
                               "damit jede Zeile zwei Zeilen füllt.")
                        .arg(i));
    }
    zeilen.append(QStringLiteral("°TK1|1,50,-50"));
    zeilen.append(QStringLiteral("Kopf A|Kopf B"));
    for (int i = 1; i <= 80; ++i) {
        zeilen.append(QStringLiteral("a%1|%1").arg(i));
    }
    zeilen.append(QString());
    zeilen.append(QStringLiteral("Schluss"));
    renderer.Convert(zeilen);
    rendern();
    ASSERT_GE(seiten.Anzahl(), 4);
    int koepfe = 0;
    for (const test::RecordedText &t : aufnahme->texts) {
        EXPECT_LE(t.y + std::abs(t.height), 2570) << t.text.toStdString();
        // Counts the table's head row, drawn again on each page the table continues onto.
        koepfe += t.text == u"Kopf A" ? 1 : 0;
    }
    EXPECT_EQ(aufnahme->count(QStringLiteral("a80")), 1);
    int absatz80 = 0;
    for (const test::RecordedText &t : aufnahme->texts) {
        // Only the first wrapped line of paragraph 80 starts so; one match means the paragraph was
        // not drawn twice around a break.
        absatz80 += t.text.startsWith(QStringLiteral("Absatz 80 ")) ? 1 : 0;
    }
    EXPECT_EQ(absatz80, 1);
    EXPECT_GE(koepfe, 2) << "the head repeats on the table's next page";
    EXPECT_EQ(aufnahme->find(QStringLiteral("Schluss")).page, seiten.Anzahl() - 1);
    // No message box was raised for the whole document.
    EXPECT_TRUE(ui.requests.isEmpty());
}

TEST_F(DruckRenderTest, MessagesAndDatesBelongToTheRendering)
{
    standardLayout();
    renderer.Convert({QStringLiteral("°X"),
                      QStringLiteral("a"),
                      QStringLiteral("°XA"),
                      QStringLiteral("°X")});
    rendern();
    // The bare °X raises its message while rendering: one after the first pass and another after
    // the second.
    ASSERT_EQ(ui.requests.size(), 1);
    EXPECT_EQ(ui.requests[0].text, QStringLiteral("druck.X: Parameter fehlt"));
    rendern();
    EXPECT_EQ(ui.requests.size(), 2);

    // The clock moves after Convert, yet the new day and time show, so dates are read when
    // rendering.
    fixedClock.time = QDateTime(QDate(2025, 12, 24), QTime(8, 30, 0));
    rendern();
    EXPECT_EQ(aufnahme->find(QStringLiteral("24.12.2025")).page, 0);
    EXPECT_EQ(renderer.FeldWert(QStringLiteral("document.time")), QStringLiteral("08:30"));
}

// A chart block becomes a chart in the flow, drawn by the chart painter in the block's
// place; neither its command lines nor its points reach the page, nor does a stray chart
// line.
TEST_F(DruckRenderTest, ChartBlockIsDrawnByTheChartPainter)
{
    // Each painter call is kept with its header, its lines and the area it was given.
    struct Aufruf
    {
        DiagrammKopf Kopf;
        QStringList Zeilen;
        QRect Bereich;
    };
    QList<Aufruf> aufrufe;
    renderer.setDiagrammZeichner(
            [&](const DiagrammKopf &Kopf, const QStringList &Zeilen, TmyCanvas &, const QRect &B) {
                aufrufe.append({Kopf, Zeilen, B});
            });
    standardLayout();
    renderer.Convert({QStringLiteral("davor"),
                      QStringLiteral("°Dctyp:4|links:10|breite:80|hoehe:30|text:Last"),
                      QStringLiteral("°DXvon:0|bis:0|step:1|text:Stunde"),
                      QStringLiteral("°DNtext:Gesamt|nach:1"),
                      QStringLiteral("1,0|26,0"),
                      QStringLiteral("2,0|27,5"),
                      QString(),
                      QStringLiteral("°DYvon:0|bis:0|step:1|text:verirrt"),
                      QStringLiteral("danach")});
    // Three zones: before, the chart, after; the stray °DY line makes none.
    ASSERT_EQ(renderer.Layout().ZoneCount(), 3);
    rendern();
    ASSERT_EQ(seiten.Anzahl(), 1);
    EXPECT_EQ(texte(0).filter(QStringLiteral("°")), QStringList());
    EXPECT_EQ(texte(0).filter(QStringLiteral("|")), QStringList());
    // The painter runs once, only in the output pass that rendern performs.
    ASSERT_EQ(aufrufe.size(), 1) << "drawn in the output pass only";
    const Aufruf &a = aufrufe.first();
    EXPECT_EQ(a.Kopf.Typ, 4);
    EXPECT_EQ(a.Kopf.Text, QStringLiteral("Last"));
    // The painter gets the block's lines after its header line, up to the empty line that ends it;
    // the area below works out as 10 % of 1700 (A4's 2100 less 400) is 170 from x 200, 80 % is
    // 1360 wide, and 30 % of 2970 less 400 is 771 high.
    EXPECT_EQ(a.Zeilen,
              (QStringList{QStringLiteral("°DXvon:0|bis:0|step:1|text:Stunde"),
                           QStringLiteral("°DNtext:Gesamt|nach:1"),
                           QStringLiteral("1,0|26,0"),
                           QStringLiteral("2,0|27,5")}));
    // Percent of the page less 40 mm, from the body's left edge.
    EXPECT_EQ(a.Bereich, QRect(200 + 170, a.Bereich.y(), 1360, 771));
    // Only the chart's top moves with the flow: it lies below "davor", and "danach" starts at or
    // under its bottom.
    const int davor = aufnahme->find(QStringLiteral("davor")).y;
    EXPECT_GT(a.Bereich.y(), davor);
    EXPECT_GE(aufnahme->find(QStringLiteral("danach")).y, a.Bereich.bottom());
}

// The grey rule under each zone runs from the body's left edge over the usable width, where
// the zones' boxes and tables lie.
TEST_F(DruckRenderTest, ZoneRulesLieUnderTheBoxes)
{
    standardLayout();
    renderer.Convert({QStringLiteral("a"),
                      QStringLiteral("°T0,50,50"),
                      QStringLiteral("x|y"),
                      QString(),
                      QStringLiteral("b")});
    // Its own recording with setters logged, made here because rendern would replace it with one
    // that does not log them.
    aufnahme = std::make_unique<test::DruckAufnahme>();
    aufnahme->recordSetters = true;
    renderer.ausgabe(*aufnahme);
    QStringList regeln;
    const QStringList &calls = aufnahme->calls;
    // A rule is the grey pen set just before a MoveTo and its LineTo; keeping the text before the
    // first comma leaves each call's x, and i + 2 stays inside the list.
    for (qsizetype i = 0; i + 2 < calls.size(); ++i) {
        if (calls[i] == u"SetPenColor C0C0C0" && calls[i + 1].startsWith(u"MoveTo")) {
            regeln.append(calls[i + 1].section(u',', 0, 0) + u' '
                          + calls[i + 2].section(u',', 0, 0));
        }
    }
    // One rule per zone, each from x 200 to 1900.
    EXPECT_EQ(regeln, QStringList(3, QStringLiteral("MoveTo(200 LineTo(1900")));
}

// A report section opens with its room head (a short table after a font command): every
// page that the section runs on carries it, a chart that moves to a page of its own
// included; a section that opens with a table with a head row repeats nothing.
TEST_F(DruckRenderTest, SectionHeadRepeatsOnEveryPageOfItsSection)
{
    standardLayout();
    QStringList zeilen = {QStringLiteral("°H10"),
                          QStringLiteral("°TK0|0,50,-50"),
                          QStringLiteral("Projekt-Nr: 7|Raum: Saal"),
                          QString()};
    for (int i = 1; i <= 70; ++i) {
        zeilen.append(QStringLiteral("Absatz %1").arg(i));
    }
    // Two charts of 40 % that do not both fit below the text.
    for (int d = 0; d < 2; ++d) {
        zeilen.append(
                QStringLiteral("°Dctyp:2|links:0|breite:100|hoehe:40|text:Diagramm %1").arg(d));
        zeilen.append(QStringLiteral("°DXText:Monat"));
        zeilen.append(QStringLiteral("1|5"));
        zeilen.append(QStringLiteral("2|7"));
        zeilen.append(QString());
    }
    // A section that opens with a table with a head row: a table of its own, no page head.
    zeilen.append(QStringLiteral("°XA"));
    zeilen.append(QStringLiteral("°TK1|1,50,-50"));
    zeilen.append(QStringLiteral("Spalte|Wert"));
    zeilen.append(QStringLiteral("a|1"));
    zeilen.append(QString());
    for (int i = 1; i <= 70; ++i) {
        zeilen.append(QStringLiteral("Ohne Kopf %1").arg(i));
    }
    renderer.Convert(zeilen);
    rendern();
    // The second section's table head row is drawn once, not repeated.
    EXPECT_EQ(aufnahme->count(QStringLiteral("Spalte")), 1);
    const int absatz70 = aufnahme->find(QStringLiteral("Absatz 70")).page;
    const int ohneKopf = aufnahme->find(QStringLiteral("Ohne Kopf 1")).page;
    ASSERT_GE(absatz70, 1);
    ASSERT_GT(ohneKopf, absatz70);
    // The second section fills exactly two pages, the last of the document.
    ASSERT_EQ(seiten.Anzahl(), ohneKopf + 2);
    // The charts' pages lie between the text and the next section.
    ASSERT_GE(ohneKopf, absatz70 + 2);
    for (int s = 0; s < seiten.Anzahl(); ++s) {
        SCOPED_TRACE(s);
        const QStringList t = texte(s);
        // The room head stands once on every page before the second section, the charts' pages
        // included, and never after.
        EXPECT_EQ(t.count(QStringLiteral("Projekt-Nr: 7")), s < ohneKopf ? 1 : 0)
                << t.join(u'|').toStdString();
        if (const qsizetype kopf = t.indexOf(QStringLiteral("Projekt-Nr: 7")); kopf >= 0) {
            // The head stands above everything else of the body.
            const int kopfY = aufnahme->textsOn(s).at(kopf).y;
            for (const test::RecordedText &text : aufnahme->textsOn(s)) {
                if (text.text.startsWith(QStringLiteral("Absatz"))) {
                    EXPECT_GT(text.y, kopfY) << text.text.toStdString();
                }
            }
        }
    }
}

// A section whose last page would hold only the last table row and its note takes more rows
// of the table along (below their repeated head row), and the page before stays well filled;
// with more room left the section ends as it fell.
TEST_F(DruckRenderTest, SectionDoesNotEndOnAPageOfAFewLines)
{
    standardLayout();
    // With 49 rows the section needs a second page for only its tail; with 30 it fits on the
    // first.
    for (const int zeilenAnzahl : {49, 30}) {
        SCOPED_TRACE(zeilenAnzahl);
        renderer.clear();
        renderer.Layout().Reset();
        // Reset drops the layout loaded before, so it is loaded again for each pass.
        standardLayout();
        QStringList zeilen = {QStringLiteral("°TK1|1,50,-50"), QStringLiteral("Kopf A|Kopf B")};
        for (int i = 1; i <= zeilenAnzahl; ++i) {
            zeilen.append(QStringLiteral("a%1|%1").arg(i));
        }
        zeilen.append(QString());
        zeilen.append(QStringLiteral("P: nur wenn Personen im Raum"));
        zeilen.append(QStringLiteral("°XA"));
        zeilen.append(QStringLiteral("Weiter"));
        renderer.Convert(zeilen);
        rendern();
        const test::RecordedText hinweis = aufnahme->find(
                QStringLiteral("P: nur wenn Personen im Raum"));
        ASSERT_GE(hinweis.page, 0);
        QStringList zeilenDort;
        for (const test::RecordedText &t : aufnahme->textsOn(hinweis.page)) {
            // Body rows are the texts beginning with "a"; head, note and page tools start
            // otherwise.
            if (t.text.startsWith(u'a')) {
                zeilenDort.append(t.text);
            }
        }
        if (zeilenAnzahl == 30) {
            // One page holds it all.
            EXPECT_EQ(hinweis.page, 0);
            continue;
        }
        ASSERT_EQ(hinweis.page, 1);
        // At least five rows go along with the last row and the note.
        EXPECT_GE(zeilenDort.size(), 5) << zeilenDort.join(u' ').toStdString();
        EXPECT_TRUE(zeilenDort.contains(QStringLiteral("a%1").arg(zeilenAnzahl)));
        EXPECT_EQ(texte(1).count(QStringLiteral("Kopf A")), 1);
        // The first page keeps at least half of what it held.
        EXPECT_GE(aufnahme->count(QStringLiteral("Kopf A")), 2);
        int ersteSeite = 0;
        for (const test::RecordedText &t : aufnahme->textsOn(0)) {
            ersteSeite += t.text.startsWith(u'a') ? 1 : 0;
        }
        // For 49 rows at least 24 stay on the first page.
        EXPECT_GE(ersteSeite, zeilenAnzahl / 2);
    }
}

// On a page the section continues on, what follows the repeated room head (a table's head
// row, a chart) keeps half a line off the head's rule instead of touching it.
TEST_F(DruckRenderTest, ContinuedPageBeginsBelowTheRuleOfTheRepeatedHead)
{
    QList<std::pair<int, int>> diagramme;
    renderer.setDiagrammZeichner(
            [&](const DiagrammKopf &, const QStringList &, TmyCanvas &, const QRect &B) {
                // Each chart draw notes the page being drawn and the area's top.
                diagramme.append({int(aufnahme->page()), B.top()});
            });
    standardLayout();
    QStringList zeilen = {QStringLiteral("°H10"),
                          QStringLiteral("°TK0|0,50,-50"),
                          QStringLiteral("Projekt-Nr: 7|Raum: Saal"),
                          QStringLiteral("°ZU|U"),
                          QStringLiteral("Geschoß: EG|Änderung: heute"),
                          QString(),
                          QStringLiteral("°T1,50,-50"),
                          QStringLiteral("Spalte|Wert")};
    for (int i = 1; i <= 70; ++i) {
        zeilen.append(QStringLiteral("a%1|%1").arg(i));
    }
    zeilen.append(QString());
    zeilen.append(QStringLiteral("°Dctyp:2|links:0|breite:100|hoehe:70|text:Verlauf"));
    zeilen.append(QStringLiteral("1|5"));
    zeilen.append(QString());
    renderer.Convert(zeilen);
    rendern();
    ASSERT_GE(seiten.Anzahl(), 3);
    ASSERT_EQ(diagramme.size(), 1);
    EXPECT_GE(diagramme.first().first, 1);
    for (int s = 1; s < seiten.Anzahl(); ++s) {
        SCOPED_TRACE(s);
        // The y of the first "Geschoß: EG" record is taken for every page, as the repeated head
        // stands at that height.
        const int kopfY = aufnahme->find(QStringLiteral("Geschoß: EG")).y;
        int regel = -1;
        for (const test::RecordedLine &l : aufnahme->lines) {
            // The head's rule is the highest horizontal line on this page below the head's second
            // row.
            if (l.page == s && l.y1 == l.y2 && l.y1 > kopfY && (regel < 0 || l.y1 < regel)) {
                regel = l.y1;
            }
        }
        ASSERT_GT(regel, kopfY) << "the head's rule";
        for (const test::RecordedText &t : aufnahme->textsOn(s)) {
            // Below 2600 leaves out the footer; every text between the head and there keeps 10 off
            // the rule.
            if (t.y > kopfY && t.y < 2600) {
                EXPECT_GE(t.y, regel + 10) << t.text.toStdString();
            }
        }
        for (const test::RecordedLine &l : aufnahme->lines) {
            // Lines wholly below the rule, such as table borders, start 10 below it as well.
            if (l.page == s && std::min(l.y1, l.y2) > regel) {
                EXPECT_GE(std::min(l.y1, l.y2), regel + 10);
            }
        }
        for (const auto &[seite, oben] : diagramme) {
            if (seite == s) {
                EXPECT_GE(oben, regel + 10);
            }
        }
    }
}
