/*
 * Checks the report renderer by filling the fixture's dokument with command lines, calling
 * rendern(), and inspecting the pages in seiten and the texts recorded in aufnahme (page,
 * position, text, boldness). One test also writes the pages to a PDF and reads it back with the
 * poppler tools, skipping the rest when those tools are not installed. Other tests feed edge cases
 * and seeded random lines. They check that rendering always ends with between one and a few pages,
 * that the renderer's and the page store's page counts agree, and that no page-processing error is
 * logged.
 */
#include "drucktest.h"

#include "print/pdfausgabe.h"

#include "support/poppler.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <optional>
#include <random>

#include <gtest/gtest.h>

namespace frigano::test {
namespace {

// A4 with clear's margins (0.1 mm): the page's limit for new content lies at
// 2970 - (200 + 35) - 40, the foot line's top at 2970 - 150 - 35; texts are drawn 2 below
// their position.
constexpr int kGrenze = 2970 - 235 - 40;
// 2970 - 150 - 35 = 2785; a table row whose top is its text's y minus 2 must end, with 52 added
// for its height, no lower than this.
constexpr int kFussY = 2970 - 150 - 35;

// Adds to the print fixture a check of the debug log for page-processing errors.
class RendererTest : public DruckTest
{
protected:
    bool seitenfehler() const
    {
        // Joins every line the debug log holds when called, so an error logged by any rendering
        // earlier in the same test also counts.
        return debug.lines.join(u'\n').contains(QStringLiteral("Seitenverarbeitungsfehler"));
    }
};

TEST_F(RendererTest, ReportWithALongTableBreaksAndLandscapeGoesToPdf)
{
    dokument.Kopfzeilen(QStringLiteral("Kühllastberechnung nach VDI 2078"),
                        QStringLiteral("Projekt Beispiel|Raum 1.01|[datum]"),
                        QString(),
                        QStringLiteral("???"));
    zeilen({QStringLiteral("°XT31.12.2024"),
            QStringLiteral("°ÜRaumdaten"),
            QStringLiteral("Die Tabelle zeigt die stündlichen Lasten des Raumes. Sie läuft über "
                           "mehrere Seiten, und ihre Kopfzeile steht auf jeder Seite wieder oben."),
            QStringLiteral("°TK1|1,15,*,-20"),
            QStringLiteral("Nr|Bezeichnung|Wert")});
    // Each row carries a value of i × 37, for example "3|Zeile 3 der Tabelle|111 W", so every
    // row's text is unique and can be counted.
    for (int i = 1; i <= 100; ++i) {
        dokument.Zeile(QStringLiteral("%1|Zeile %1 der Tabelle|%2 W").arg(i).arg(i * 37));
    }
    zeilen({QString(),
            QStringLiteral("°ÜZusammenfassung"),
            QStringLiteral("Nach der Tabelle folgt ein Absatz."),
            QStringLiteral("°XA0"),
            QStringLiteral("°ÜNeuer Abschnitt"),
            QStringLiteral("Die Seitenzählung beginnt neu."),
            QStringLiteral("°Q1"),
            QStringLiteral("°ÜQuerformat"),
            QStringLiteral("Diese Seite liegt quer.")});
    rendern();

    // Three pages of table and summary end the first section. "°XA0" then starts a second section
    // of two pages, the last of them landscape, which makes five.
    ASSERT_EQ(renderer.Seiten().size(), 5);
    ASSERT_EQ(seiten.Anzahl(), 5);
    EXPECT_FALSE(seitenfehler());
    EXPECT_TRUE(seiten.SeiteQuer(4));
    EXPECT_FALSE(seiten.SeiteQuer(3));

    // The table's rows: each drawn once, in order, over the first three pages, none below the
    // page's limit; its head row at the top of each continued page.
    int vorherSeite = 0;
    int vorherY = 0;
    for (int i = 1; i <= 100; ++i) {
        SCOPED_TRACE(i);
        const QString text = QStringLiteral("Zeile %1 der Tabelle").arg(i);
        ASSERT_EQ(aufnahme->count(text), 1);
        const auto zeile = aufnahme->find(text);
        // The pair (page, y) must strictly increase from row to row. A row drawn out of order, or
        // two rows at the same height on one page, fails here.
        EXPECT_TRUE(zeile.page > vorherSeite || (zeile.page == vorherSeite && zeile.y > vorherY));
        // Texts sit 2 below their position, so y - 2 is the row's top. It has to start above the
        // limit of 2695.
        EXPECT_LT(zeile.y - 2, kGrenze);
        EXPECT_LE(zeile.y - 2 + 52, kFussY);
        vorherSeite = zeile.page;
        vorherY = zeile.y;
    }
    EXPECT_EQ(aufnahme->find(QStringLiteral("Zeile 1 der Tabelle")).page, 0);
    EXPECT_EQ(aufnahme->find(QStringLiteral("Zeile 100 der Tabelle")).page, 2);
    for (int s = 0; s < 3; ++s) {
        bool kopf = false;
        for (const auto &t : aufnahme->textsOn(s)) {
            kopf = kopf || (t.text == u"Bezeichnung" && t.bold);
        }
        EXPECT_TRUE(kopf) << "head row on page " << s;
    }
    // Page top 260 (head line 2 is set): the repeated head row stands there.
    for (const auto &t : aufnahme->textsOn(1)) {
        if (t.text == u"Nr") {
            // 262 is the page top of 260 plus the 2 by which texts are drawn lower.
            EXPECT_EQ(t.y, 262);
            break;
        }
    }

    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("bericht.pdf"));
    QString fehler;
    ASSERT_TRUE(SaveAsPDF(seiten, datei, pdfDokumentInfo(), PdfWeg::Intern, fehler))
            << fehler.toStdString();
    QFile pdf(datei);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");

    const std::optional<QString> info = poppler(QStringLiteral("pdfinfo"),
                                                {QStringLiteral("-f"),
                                                 QStringLiteral("1"),
                                                 QStringLiteral("-l"),
                                                 QStringLiteral("5"),
                                                 datei});
    const std::optional<QString> text = poppler(QStringLiteral("pdftotext"),
                                                {QStringLiteral("-layout"),
                                                 datei,
                                                 QStringLiteral("-")});
    // The checks on the rendered pages have already run. Only the PDF's contents go unchecked when
    // a poppler tool is missing.
    if (!info || !text) {
        GTEST_SKIP() << "poppler-utils are not installed";
    }
    EXPECT_TRUE(info->contains(QRegularExpression(QStringLiteral("Pages:\\s+5\\n"))))
            << info->toStdString();
    const QRegularExpression groesse(
            QStringLiteral("Page\\s+(\\d) size:\\s+([\\d.]+) x ([\\d.]+)"));
    int quer = 0;
    // pdfinfo counts pages from 1, so its page 5 is seiten's page 4. That page must be the only
    // one wider than it is tall.
    for (auto it = groesse.globalMatch(*info); it.hasNext();) {
        const auto m = it.next();
        const bool liegt = m.captured(2).toDouble() > m.captured(3).toDouble();
        EXPECT_EQ(liegt, m.captured(1) == u"5") << "page " << m.captured(1).toStdString();
        quer += liegt ? 1 : 0;
    }
    EXPECT_EQ(quer, 1);

    EXPECT_TRUE(text->contains(QStringLiteral("Seite 2/3")));
    EXPECT_TRUE(text->contains(QStringLiteral("Seite 3/3")));
    EXPECT_TRUE(text->contains(QStringLiteral("Seite 2/2")));
    EXPECT_EQ(text->count(QStringLiteral("31.12.2024")), 10) << "foot and head line 2 of 5 pages";
    EXPECT_TRUE(text->contains(QStringLiteral("Zeile 57 der Tabelle")));
}

TEST_F(RendererTest, EmptyDocumentGivesOnePageWithItsFrame)
{
    rendern();
    ASSERT_EQ(seiten.Anzahl(), 1);
    EXPECT_EQ(aufnahme->find(QStringLiteral("Seite 1/1")).page, 0);
    // This date appears although no °XT line sets one, so the page frame prints a date of its own.
    EXPECT_EQ(aufnahme->find(QStringLiteral("05.03.2024")).page, 0);
}

TEST_F(RendererTest, CleanUpOfTheLines)
{
    zeilen({QStringLiteral("Summe °A1200|x"),
            QStringLiteral("||||"),
            QStringLiteral("°XB"),
            QStringLiteral("°XB"),
            QStringLiteral("Ende"),
            QStringLiteral("°XA"),
            QStringLiteral("°XB"),
            QString(),
            QStringLiteral("°Unote"),
            QString()});
    rendern();
    // "Summe °A1200|x" is split before its command. "||||" becomes a single blank, and the second
    // of two adjacent °XB lines is dropped. Everything after "Ende" (page breaks, empty lines and
    // the °U line) yields nothing, which is why only one page results.
    EXPECT_EQ(renderer.Zeilen(),
              (QStringList{QStringLiteral("Summe "),
                           QStringLiteral("°A1200|x"),
                           QStringLiteral(" "),
                           QStringLiteral("°XB"),
                           QStringLiteral("Ende")}));
    EXPECT_EQ(seiten.Anzahl(), 1) << "no empty last page";
    EXPECT_EQ(dokument.Zeilen().size(), 10) << "the document itself stays";
}

TEST_F(RendererTest, PageBreaksOnEmptyPagesDoNothing)
{
    // A break on the still empty first page is ignored, and the three breaks after "A" give one
    // new page. "°XA0" on that empty page does not restart the numbering, as "Seite 2/2" shows.
    zeilen({QStringLiteral("°XA"),
            QStringLiteral("A"),
            QStringLiteral("°XA"),
            QStringLiteral("°XA"),
            QStringLiteral("°XA0"),
            QStringLiteral("B")});
    rendern();
    ASSERT_EQ(seiten.Anzahl(), 2);
    EXPECT_EQ(aufnahme->find(QStringLiteral("A")).page, 0);
    EXPECT_EQ(aufnahme->find(QStringLiteral("B")).page, 1);
    EXPECT_EQ(aufnahme->find(QStringLiteral("Seite 2/2")).page, 1) << "numbering not restarted";
}

TEST_F(RendererTest, MarginsChangeAnEmptyPageOrStartANewOne)
{
    // Positions come out in tenths of a millimetre. "°KO30,20" on the empty first page moves its
    // top to 300, so "A" lands at 302. "°KO40,20,50" after content opens a new page, with top 400
    // and left 500.
    zeilen({QStringLiteral("°KO30,20"),
            QStringLiteral("A"),
            QStringLiteral("°KO40,20,50"),
            QStringLiteral("B")});
    rendern();
    ASSERT_EQ(seiten.Anzahl(), 2);
    const auto a = aufnahme->find(QStringLiteral("A"));
    const auto b = aufnahme->find(QStringLiteral("B"));
    EXPECT_EQ(QPoint(a.x, a.y), QPoint(200, 302));
    EXPECT_EQ(b.page, 1);
    EXPECT_EQ(QPoint(b.x, b.y), QPoint(500, 402));
}

TEST_F(RendererTest, LandscapeTwiceStartsOneLandscapePage)
{
    // The second °Q1 finds the page already landscape. °Q0 then °Q1 on the empty page after "B"
    // turns that same page back and forth, so only three pages result.
    zeilen({QStringLiteral("A"),
            QStringLiteral("°Q1"),
            QStringLiteral("°Q1"),
            QStringLiteral("B"),
            QStringLiteral("°Q0"),
            QStringLiteral("°Q1"),
            QStringLiteral("C")});
    rendern();
    ASSERT_EQ(seiten.Anzahl(), 3);
    EXPECT_EQ(seiten.Groesse(0), QSize(2100, 2970));
    EXPECT_EQ(seiten.Groesse(1), QSize(2970, 2100));
    EXPECT_EQ(seiten.Groesse(2), QSize(2970, 2100)) << "an empty page turned back and forth";
    EXPECT_EQ(aufnahme->find(QStringLiteral("C")).page, 2);
}

TEST_F(RendererTest, HeadingInTheLowerHalfMovesWithTheLinesAfterIt)
{
    // Thirty-five lines push the last of them below half the page height, which the first
    // assertion checks. The heading then falls in the lower half, and it moves with the lines that
    // follow it.
    for (int i = 0; i < 35; ++i) {
        dokument.Zeile(QStringLiteral("Vorher %1").arg(i));
    }
    dokument.Zeile(QStringLiteral("°ÜKapitel"));
    for (int i = 0; i < 40; ++i) {
        dokument.Zeile(QStringLiteral("Nachher %1").arg(i));
    }
    rendern();
    ASSERT_GT(aufnahme->find(QStringLiteral("Vorher 34")).y, 2970 / 2);
    const auto kapitel = aufnahme->find(QStringLiteral("Kapitel"));
    EXPECT_EQ(kapitel.page, 1);
    // 202 is the top margin of 200 plus the 2 by which texts are drawn lower.
    EXPECT_EQ(kapitel.y, 202);
    EXPECT_EQ(aufnahme->find(QStringLiteral("Nachher 39")).page, 1);
    EXPECT_EQ(aufnahme->count(QStringLiteral("Kapitel")), 1);
    EXPECT_FALSE(seitenfehler());
}

TEST_F(RendererTest, ChartBlocksGoToTheChartPainterAndMoveAsAWhole)
{
    struct Aufruf
    {
        DiagrammKopf kopf;
        QStringList zeilen;
        QRect bereich;
        int seite;
    };
    QList<Aufruf> aufrufe;
    // Records every call together with the index of the page being filled at that moment, which is
    // the last page seiten holds.
    renderer.setDiagrammZeichner([&](const DiagrammKopf &Kopf,
                                     const QStringList &Zeilen,
                                     TmyCanvas &,
                                     const QRect &Bereich) {
        aufrufe.append({Kopf, Zeilen, Bereich, seiten.Anzahl() - 1});
    });
    for (int i = 0; i < 40; ++i) {
        dokument.Zeile(QStringLiteral("Absatz %1").arg(i));
    }
    // The block ends at the empty line, so "°DYignoriert" is not passed to the painter. The
    // painter receives the lines after the °Dc head, while the head itself arrives parsed. The
    // unknown type 9 comes back as 1 and raises the type message once.
    zeilen({QStringLiteral("°Dctyp:9|links:10|breite:80|hoehe:50|text:Lasten"),
            QStringLiteral("°DXText:Stunde"),
            QStringLiteral("1|2,5"),
            QString(),
            QStringLiteral("°DYignoriert"),
            QStringLiteral("Nach")});
    rendern();
    ASSERT_EQ(aufrufe.size(), 1);
    EXPECT_EQ(aufrufe[0].seite, 1) << "it did not fit and moved to the next page";
    EXPECT_EQ(aufrufe[0].bereich, QRect(200 + 170, 200, 1360, 1285));
    EXPECT_EQ(aufrufe[0].kopf.Typ, 1);
    EXPECT_EQ(aufrufe[0].kopf.Text, QStringLiteral("Lasten"));
    EXPECT_EQ(aufrufe[0].zeilen,
              (QStringList{QStringLiteral("°DXText:Stunde"), QStringLiteral("1|2,5")}));
    EXPECT_EQ(ui.texts(), QStringList{meldungDiagrammTyp()}) << "once for the chart";
    // "Nach" follows directly below the chart's area: its top of 200, plus its height of 1285,
    // plus the text offset of 2.
    EXPECT_EQ(aufnahme->find(QStringLiteral("Nach")).y, 200 + 1285 + 2);

    // Without a painter the chart keeps its room.
    renderer.setDiagrammZeichner({});
    // Renders the same document again, now without a chart painter set.
    rendern();
    EXPECT_EQ(aufnahme->find(QStringLiteral("Nach")).y, 200 + 1285 + 2);
}

TEST_F(RendererTest, ContentTallerThanAPageIsMovedOrCutNeverLoopedOn)
{
    // Each case holds content that cannot fit on one page or that keeps asking for new pages.
    // These include a tall header with a tall table row, two tall charts, a huge font, a top
    // margin near the page height, and a large picture with headings.
    const QStringList faelle[] = {
            {QStringLiteral("°H500"),
             QStringLiteral("°TK0|0,50,*"),
             QStringLiteral("°ZH9|"),
             QStringLiteral("a|b"),
             QStringLiteral("c|d")},
            {QStringLiteral("Text"),
             QStringLiteral("°Dchoehe:100"),
             QString(),
             QStringLiteral("°Dchoehe:100"),
             QString(),
             QStringLiteral("Ende")},
            {QStringLiteral("Text"), QStringLiteral("°(colfs2000 X Y Z"), QStringLiteral("Ende")},
            {QStringLiteral("°KO290,0"),
             QStringLiteral("A"),
             QStringLiteral("B"),
             QStringLiteral("C")},
            {QStringLiteral("°GXq|QRDATA|w=1,h=1,data=1"),
             QStringLiteral("Text"),
             QStringLiteral("°GNq,B5000,O0"),
             QStringLiteral("°GNq,L-1"),
             QStringLiteral("°XB"),
             QStringLiteral("°H500"),
             QStringLiteral("°ÜA"),
             QStringLiteral("°ÜB")},
    };
    for (const QStringList &fall : faelle) {
        SCOPED_TRACE(fall.join(u'/').toStdString());
        dokument.clear();
        zeilen(fall);
        rendern();
        EXPECT_GE(seiten.Anzahl(), 1);
        // Six pages bound every case. A renderer that kept opening pages for content that never
        // fits would exceed this.
        EXPECT_LE(seiten.Anzahl(), 6);
        // The page store and the renderer have to agree on the number of pages after each case.
        EXPECT_EQ(seiten.Anzahl(), renderer.Seiten().size());
    }
    EXPECT_FALSE(seitenfehler());
}

TEST_F(RendererTest, ProgressRunsOncePerPass)
{
    QList<double> werte;
    renderer.setFortschritt([&](double Anteil) { werte.append(Anteil); });
    zeilen({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    rendern();
    // Each pass reports 0.0 at its start and 1.0 at its end, so two of each mean two passes.
    EXPECT_EQ(werte.count(0.0), 2);
    EXPECT_EQ(werte.count(1.0), 2);
    // This takes the first half of the reported values as the first pass, which holds only when
    // both passes report equally often.
    EXPECT_TRUE(std::is_sorted(werte.begin(), werte.begin() + werte.size() / 2));
}

// Builds one random document line. Six times in ten it starts with a command from befehle, then it
// gets zero to eight pieces appended. For example, "°KO" with the pieces "60" and "|" gives
// "°KO60|".
QString zufallsZeile(std::mt19937 &zufall)
{
    static const QStringList befehle = {
            QStringLiteral("°T"),
            QStringLiteral("°TK2|1,"),
            QStringLiteral("°Z"),
            QStringLiteral("°KO"),
            QStringLiteral("°Q"),
            QStringLiteral("°XA"),
            QStringLiteral("°XA0"),
            QStringLiteral("°XB"),
            QStringLiteral("°XB-"),
            QStringLiteral("°XC"),
            QStringLiteral("°H"),
            QStringLiteral("°F"),
            QStringLiteral("°N"),
            QStringLiteral("°L"),
            QStringLiteral("°Ü"),
            QStringLiteral("°U"),
            QStringLiteral("°A"),
            QStringLiteral("°Dc"),
            QStringLiteral("°D"),
            QStringLiteral("°GX"),
            QStringLiteral("°GN"),
            QStringLiteral("°K"),
            QStringLiteral("°KS1_"),
            QStringLiteral("°KL"),
            QStringLiteral("°KF"),
            QStringLiteral("°X"),
            QStringLiteral("°XT"),
            QStringLiteral("°(colfs"),
            QStringLiteral("°Y"),
            QStringLiteral("°GXlogo|QRDATA|w=2,h=2,data=1001"),
            QStringLiteral("°GNlogo,"),
            QStringLiteral("°KLlogo,"),
            QString(),
    };
    static const QStringList stuecke = {
            QStringLiteral("1"),      QStringLiteral("0"),          QStringLiteral("-5"),
            QStringLiteral("999999"), QStringLiteral("abc"),        QStringLiteral("|"),
            QStringLiteral(","),      QStringLiteral("*"),          QStringLiteral("-*"),
            QStringLiteral("B"),      QStringLiteral("H9"),         QStringLiteral("C99"),
            QStringLiteral("Q"),      QStringLiteral("LOUR2"),      QStringLiteral("A"),
            QStringLiteral(" "),      QStringLiteral("  "),         QStringLiteral("\t"),
            QStringLiteral("\u00fe"), QStringLiteral("Wort"),       QStringLiteral("°(colfett "),
            QStringLiteral("typ:9"),  QStringLiteral("hoehe:100"),  QStringLiteral("x|y"),
            QStringLiteral("B50%"),   QStringLiteral("O-20"),       QStringLiteral("L-30"),
            QStringLiteral("Z"),      QStringLiteral("JPG|\\0\\n"), QStringLiteral("[seite]"),
            QStringLiteral("°KO"),    QStringLiteral("°A"),         QStringLiteral("60"),
            QStringLiteral("500"),
    };
    std::uniform_int_distribution<int> art(0, 9);
    std::uniform_int_distribution<int> befehl(0, int(befehle.size()) - 1);
    std::uniform_int_distribution<int> stueck(0, int(stuecke.size()) - 1);
    std::uniform_int_distribution<int> laenge(0, 8);
    QString zeile = art(zufall) < 6 ? befehle.at(befehl(zufall)) : QString();
    const int n = laenge(zufall);
    for (int i = 0; i < n; ++i) {
        zeile += stuecke.at(stueck(zufall));
    }
    return zeile;
}

TEST_F(RendererTest, GarbageDocumentsEndAndKeepBothPassesInStep)
{
    // Draws the chart's area onto the canvas, so that charts in the random documents paint during
    // both passes.
    renderer.setDiagrammZeichner(
            [](const DiagrammKopf &, const QStringList &, TmyCanvas &Canvas, const QRect &Bereich) {
                Canvas.DrawRect(Bereich);
            });
    // The fixed seed yields the same 300 documents on every run, so a failing document number in
    // the trace can be reproduced.
    std::mt19937 zufall(20240305);
    std::uniform_int_distribution<int> zeilenzahl(0, 80);
    for (int dokumentNr = 0; dokumentNr < 300; ++dokumentNr) {
        SCOPED_TRACE(dokumentNr);
        dokument.clear();
        const int n = zeilenzahl(zufall);
        for (int i = 0; i < n; ++i) {
            dokument.Zeile(zufallsZeile(zufall));
        }
        rendern();
        ASSERT_GE(seiten.Anzahl(), 1);
        ASSERT_EQ(seiten.Anzahl(), renderer.Seiten().size());
    }
    EXPECT_FALSE(seitenfehler()) << "the second pass met every page where the first left it";
}

} // namespace
} // namespace frigano::test

namespace frigano::test {
namespace {

// A section whose last page would hold only the last row of a table and the note after it
// takes more rows along (below the repeated head), and the page before stays well filled;
// the measuring that gives way shows no message a second time.
TEST_F(RendererTest, SectionDoesNotEndOnAPageOfAFewLines)
{
    // A chart of an unknown kind, kept blank: its message comes once per rendering.
    renderer.setDiagrammZeichner({});
    // Builds a document with a chart of unknown type, a table of the given number of rows under a
    // head row, a note, a page break, and "Weiter".
    auto dokumentMit = [this](int Zeilen) {
        dokument.clear();
        dokument.Zeile(QStringLiteral("°Dctyp:9|hoehe:5|text:Lasten"));
        dokument.Zeile(QStringLiteral("1|2"));
        dokument.Leerzeile();
        dokument.Zeile(QStringLiteral("°TK1|1,50,-50"));
        dokument.Zeile(QStringLiteral("Kopf A|Kopf B"));
        for (int i = 1; i <= Zeilen; ++i) {
            dokument.Zeile(QStringLiteral("a%1|%1").arg(i));
        }
        dokument.Leerzeile();
        dokument.Zeile(QStringLiteral("P: nur wenn Personen im Raum"));
        dokument.Seitenumbruch();
        dokument.Zeile(QStringLiteral("Weiter"));
    };
    // The row that a long table carries over to its second page.
    dokumentMit(200);
    rendern();
    // The number of the first row found on page 1 of the 200-row table is one more than the number
    // of rows that fit on page 0.
    int ersteUebertragen = 0;
    for (const test::RecordedText &t : aufnahme->textsOn(1)) {
        if (t.text.startsWith(u'a') && ersteUebertragen == 0) {
            ersteUebertragen = t.text.mid(1).toInt();
        }
    }
    ASSERT_GT(ersteUebertragen, 20);
    // With exactly that many rows, only the last row and the note would spill onto page 1. Half as
    // many rows fit entirely on page 0.
    for (const int zeilenAnzahl : {ersteUebertragen, ersteUebertragen / 2}) {
        SCOPED_TRACE(zeilenAnzahl);
        dokumentMit(zeilenAnzahl);
        // Clears the recorded dialogs before each rendering, so that the message count covers only
        // this rendering.
        ui.requests.clear();
        rendern();
        EXPECT_EQ(ui.texts(), QStringList{meldungDiagrammTyp()});
        EXPECT_FALSE(seitenfehler());
        const test::RecordedText hinweis = aufnahme->find(
                QStringLiteral("P: nur wenn Personen im Raum"));
        if (zeilenAnzahl < ersteUebertragen) {
            EXPECT_EQ(hinweis.page, 0);
            continue;
        }
        ASSERT_EQ(hinweis.page, 1);
        QStringList dort;
        int ersteSeite = 0;
        for (const test::RecordedText &t : aufnahme->texts) {
            if (t.text.startsWith(u'a')) {
                if (t.page == 1) {
                    dort.append(t.text);
                } else {
                    ++ersteSeite;
                }
            }
        }
        // The page holding the note must take at least five rows along, including the last one.
        EXPECT_GE(dort.size(), 5) << dort.join(u' ').toStdString();
        EXPECT_TRUE(dort.contains(QStringLiteral("a%1").arg(zeilenAnzahl)));
        // The head row again above them.
        EXPECT_EQ(aufnahme->count(QStringLiteral("Kopf A")), 2);
        // Page 0 must still hold at least half of the rows after giving some away.
        EXPECT_GE(ersteSeite, zeilenAnzahl / 2);
        // The page break after the note puts "Weiter" on a page of its own.
        EXPECT_EQ(aufnahme->find(QStringLiteral("Weiter")).page, 2);
    }
}

} // namespace
} // namespace frigano::test
