/*
 * Tests the head and foot of printed pages. It first checks the plain helpers: placeholder
 * replacement, splitting a head line into three parts, choosing the first or following set, and
 * counting the pages of a section. It then renders whole reports through the DruckTest fixture.
 * Each render test feeds markup lines with zeilen, calls rendern, and checks the texts, lines and
 * pictures that aufnahme captured, in units of 0.1 mm. The constants below hold the margins and
 * the foot line that all these position checks share.
 */
#include "drucktest.h"

#include "print/pdfausgabe.h"
#include "print/seitenkopf.h"

#include "support/poppler.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace frigano::test {
namespace {

// A4 with clear's margins (0.1 mm): head lines at 100, 140, 180; the foot line's top at
// 2970 - 150 - 35; texts are drawn 2 below their position.
constexpr int kLinks = 200;
constexpr int kRechts = 1900;
constexpr int kFussY = 2970 - 150 - 35;

TEST(Seitenkopf, PlaceholdersAreReplacedWhateverTheirCase)
{
    // Placeholders match in any case, and page numbers get thousands separators, so 1234 becomes
    // "1.234".
    EXPECT_EQ(KopfzeileErsetzen(QStringLiteral("Projekt|[DATUM]|Seite [Seite] von [SEITEN]"),
                                2,
                                3,
                                QStringLiteral("05.03.2024")),
              QStringLiteral("Projekt|05.03.2024|Seite 2 von 3"));
    EXPECT_EQ(KopfzeileErsetzen(QStringLiteral("[seite]/[seiten]"), 1234, 2000, QString()),
              QStringLiteral("1.234/2.000"));
}

TEST(Seitenkopf, PartsSetsAndFootLines)
{
    // Only the first two bars split the line; everything after the second bar, bars included,
    // stays in the right part.
    const KopfTeile teile = KopfzeileTeilen(QStringLiteral("Links||Rechts|mehr"));
    EXPECT_EQ(teile.Links, QStringLiteral("Links"));
    EXPECT_TRUE(teile.Mitte.isEmpty());
    EXPECT_EQ(teile.Rechts, QStringLiteral("Rechts|mehr"));

    KopfFussSaetze saetze;
    EXPECT_EQ(&KopfSatz(saetze, 0), &saetze.Erste);
    // Page index 3 still gets the first set because the following set's first line is left at its
    // default.
    EXPECT_EQ(&KopfSatz(saetze, 3), &saetze.Erste)
            << "a following set beginning with - is not used";
    saetze.Folge.Zeilen[0] = QStringLiteral("Folgekopf");
    EXPECT_EQ(&KopfSatz(saetze, 0), &saetze.Erste);
    EXPECT_EQ(&KopfSatz(saetze, 1), &saetze.Folge);

    // The following set's foot falls back to the first set's foot, which here gives the standard
    // foot.
    EXPECT_EQ(Fusszeilentext(saetze, saetze.Folge), standardFusszeile()) << "- is the first foot";
    saetze.Erste.Zeilen[3] = QStringLiteral("-");
    EXPECT_EQ(Fusszeilentext(saetze, saetze.Folge), QStringLiteral("-")) << "drawn as a rule";

    // A section runs from one page number 1 to the next, so {1,2,3,1,2} has sections of 3 and 2
    // pages. An index past the end (5) gives 0.
    EXPECT_EQ(SeitenImAbschnitt({1, 2, 3, 1, 2}, 0), 3);
    EXPECT_EQ(SeitenImAbschnitt({1, 2, 3, 1, 2}, 2), 3);
    EXPECT_EQ(SeitenImAbschnitt({1, 2, 3, 1, 2}, 3), 2);
    EXPECT_EQ(SeitenImAbschnitt({1, 2, 3, 1, 2}, 5), 0);
}

class KopfDruck : public DruckTest
{
protected:
    // "Seite n/m" as drawn at the right margin of page Seite.
    void erwarteSeitenzahl(int Seite, const QString &Text)
    {
        SCOPED_TRACE(Text.toStdString());
        const auto t = aufnahme->find(Text);
        EXPECT_EQ(t.page, Seite);
        // The page number is right-aligned, so its x is the right margin minus its drawn width.
        // Its y is the foot line plus the 2-unit text offset.
        EXPECT_EQ(t.x, kRechts - markupBreite(Text));
        EXPECT_EQ(t.y, kFussY + 2);
    }
};

TEST_F(KopfDruck, EveryPageShowsItsHeadLinesDateAndPageNumber)
{
    dokument.Kopfzeilen(QStringLiteral("Kopf 1"),
                        QStringLiteral("Kopf 2"),
                        QStringLiteral("Kopf 3"),
                        QStringLiteral("???"));
    // Each °XA between content lines starts a new page, so five lines with two breaks give three
    // pages.
    zeilen({QStringLiteral("A"),
            QStringLiteral("°XA"),
            QStringLiteral("B"),
            QStringLiteral("°XA"),
            QStringLiteral("C")});
    rendern();
    ASSERT_EQ(seiten.Anzahl(), 3);
    for (int s = 0; s < 3; ++s) {
        SCOPED_TRACE(s);
        const auto texte = aufnahme->textsOn(s);
        auto bei = [&](const QString &Inhalt) {
            for (const auto &t : texte) {
                if (t.text == Inhalt) {
                    return QPoint(t.x, t.y);
                }
            }
            // A text that is missing returns (-1, -1), so the position checks fail instead of
            // matching some other text.
            return QPoint(-1, -1);
        };
        // Head lines sit at 100, 140 and 180, and each is drawn 2 below its place.
        EXPECT_EQ(bei(QStringLiteral("Kopf 1")), QPoint(kLinks, 102));
        EXPECT_EQ(bei(QStringLiteral("Kopf 2")), QPoint(kLinks, 142));
        EXPECT_EQ(bei(QStringLiteral("Kopf 3")), QPoint(kLinks, 182));
        EXPECT_EQ(bei(QStringLiteral("05.03.2024")), QPoint(kLinks, kFussY + 2));
        // Content starts 6 + 4 mm lower for head lines 2 and 3.
        EXPECT_EQ(bei(QString(QChar(u'A' + s))), QPoint(kLinks, 302));
    }
    erwarteSeitenzahl(0, QStringLiteral("Seite 1/3"));
    erwarteSeitenzahl(1, QStringLiteral("Seite 2/3"));
    erwarteSeitenzahl(2, QStringLiteral("Seite 3/3"));
    // Head line 3 set: a rule 5 mm below the foot line's top.
    int regeln = 0;
    for (const auto &l : aufnahme->lines) {
        // A rule counts only if it lies at 2785 + 50 = 2835 and spans the full width from 200 to
        // 1900. One is expected per page.
        regeln += l.y1 == kFussY + 50 && l.x1 == kLinks && l.x2 == kRechts ? 1 : 0;
    }
    EXPECT_EQ(regeln, 3);
}

TEST_F(KopfDruck, RestartedNumberingCountsEachSection)
{
    // °XA0 starts a new page and restarts the count, so pages 4 and 5 form their own section of
    // two.
    zeilen({QStringLiteral("1"),
            QStringLiteral("°XA"),
            QStringLiteral("2"),
            QStringLiteral("°XA"),
            QStringLiteral("3"),
            QStringLiteral("°XA0"),
            QStringLiteral("4"),
            QStringLiteral("°XA"),
            QStringLiteral("5")});
    rendern();
    ASSERT_EQ(seiten.Anzahl(), 5);
    erwarteSeitenzahl(0, QStringLiteral("Seite 1/3"));
    erwarteSeitenzahl(2, QStringLiteral("Seite 3/3"));
    erwarteSeitenzahl(3, QStringLiteral("Seite 1/2"));
    erwarteSeitenzahl(4, QStringLiteral("Seite 2/2"));
}

TEST_F(KopfDruck, RuleLinesAndTheFollowingSet)
{
    zeilen({QStringLiteral("°K0-"),
            QStringLiteral("°K1Links||Rechts"),
            QStringLiteral("°KS2_0_Folgekopf"),
            QStringLiteral("A"),
            QStringLiteral("°XA"),
            QStringLiteral("B")});
    rendern();
    ASSERT_EQ(seiten.Anzahl(), 2);
    bool regel = false;
    for (const auto &l : aufnahme->lines) {
        regel = regel
                || (l.page == 0 && l.y1 == 110 && l.y2 == 110 && l.x1 == kLinks && l.x2 == kRechts);
    }
    EXPECT_TRUE(regel) << "a head line - is a rule 1 mm below its place";
    EXPECT_EQ(aufnahme->find(QStringLiteral("Links")).page, 0);
    EXPECT_EQ(aufnahme->find(QStringLiteral("Rechts")).x,
              kRechts - markupBreite(QStringLiteral("Rechts")));
    const auto folge = aufnahme->find(QStringLiteral("Folgekopf"));
    EXPECT_EQ(folge.page, 1);
    EXPECT_EQ(folge.y, 102);
    // The following set's foot "-" is the first page's standard foot.
    EXPECT_EQ(aufnahme->find(QStringLiteral("Seite 2/2")).page, 1);
}

TEST_F(KopfDruck, FixedDateAndBackToToday)
{
    // The fixed date shows in the foot of both pages, hence the count of 2.
    zeilen({QStringLiteral("°XT31.12.2024"),
            QStringLiteral("A"),
            QStringLiteral("°XA"),
            QStringLiteral("B")});
    rendern();
    EXPECT_EQ(aufnahme->count(QStringLiteral("31.12.2024")), 2);
    EXPECT_EQ(renderer.Datumtext(), QStringLiteral("31.12.2024")) << "kept for the next report";

    dokument.clear();
    // °XT- returns to the fixture's own date, which appears once on the single page.
    zeilen({QStringLiteral("°XT-"), QStringLiteral("A")});
    rendern();
    EXPECT_EQ(aufnahme->count(QStringLiteral("05.03.2024")), 1);
}

TEST_F(KopfDruck, IconOnEveryPageAlsoWithoutHeadLines)
{
    QImage icon(32, 32, QImage::Format_RGB888);
    icon.fill(Qt::red);
    renderer.setProgrammIcon(icon);
    zeilen({QStringLiteral("A"), QStringLiteral("°XA"), QStringLiteral("B")});
    rendern();
    ASSERT_EQ(aufnahme->pictures.size(), 2);
    for (int s = 0; s < 2; ++s) {
        EXPECT_EQ(aufnahme->pictures[s].page, s);
        // The icon is placed at the same rectangle on every page, even though no head lines are
        // set.
        EXPECT_EQ(aufnahme->pictures[s].rect, QRect(90, 50, 32, 32));
    }
    const QImage seite = seiten.bild(0, 10.0);
    // At 10 px/mm one pixel is one unit, so (105, 65) lies inside the icon's rectangle, which
    // spans 90–121 and 50–81.
    EXPECT_EQ(seite.pixelColor(105, 65), QColor(Qt::red));
}

// The icon and a head picture on every page are stored once in a PDF, with or without an
// icon of the program.
TEST_F(KopfDruck, PdfStoresTheIconAndAHeadPictureOnce)
{
    QTemporaryDir ordner;
    for (const bool mitIcon : {false, true}) {
        SCOPED_TRACE(mitIcon);
        QImage icon(32, 32, QImage::Format_RGB888);
        icon.fill(Qt::red);
        renderer.setProgrammIcon(mitIcon ? icon : QImage());
        // The fixture's document is reused between passes, so it is cleared before the second pass
        // adds its lines.
        dokument.clear();
        zeilen({QStringLiteral("°GXlogo|QRDATA|w=2,h=2,data=1001"),
                QStringLiteral("°KLlogo,B10"),
                QStringLiteral("A"),
                QStringLiteral("°XA"),
                QStringLiteral("B")});
        rendern();
        ASSERT_EQ(seiten.Anzahl(), 2);
        const QString pdf = ordner.filePath(QStringLiteral("bericht.pdf"));
        QString fehler;
        ASSERT_TRUE(SaveAsPDF(seiten, pdf, pdfDokumentInfo(), PdfWeg::Intern, fehler));
        QFile datei(pdf);
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        // The count must be 2 in both passes, so a picture repeated on both pages is not stored
        // once per page.
        EXPECT_EQ(test::pdfBildObjekte(datei.readAll()), 2);
    }
}

TEST_F(KopfDruck, FootNoteStandsRightAlignedAboveTheFootLine)
{
    zeilen({QStringLiteral("°UHinweis"), QStringLiteral("A")});
    rendern();
    TCanvasOri c;
    // At 254 pixels per inch one pixel equals 0.1 mm, so TextHeight is measured in the same units
    // as the recording.
    c.SetPixelsPerInch(254);
    c.SetFontName(QStringLiteral("Arial"));
    c.SetFontSize(10);
    const auto notiz = aufnahme->find(QStringLiteral("Hinweis"));
    EXPECT_EQ(notiz.x, kRechts - markupBreite(QStringLiteral("Hinweis")));
    // The note stands two text heights above the bottom margin at 2820, plus the usual 2-unit
    // drawing offset.
    EXPECT_EQ(notiz.y, 2970 - 150 - 2 * c.TextHeight(QStringLiteral("Hinweis")) + 2);
}

} // namespace
} // namespace frigano::test
