/*
 * Tests paragraph printing: list markers, how the blanks between words collapse into a printed
 * line, how a label joins its figure into one break unit, and tab stops counted in twips. The
 * fixture tests fill a document with zeilen(), lay it out with rendern(), and then read the drawn
 * texts out of aufnahme by their content. Positions are in 0.1 mm and are checked against the A4
 * margins set below, so zeilen() must run before rendern(), and aufnahme is read only after both.
 */
#include "drucktest.h"

#include "print/absatz.h"

#include <gtest/gtest.h>

namespace frigano::test {
namespace {

// A4 with clear's margins (0.1 mm): paragraphs from x 200 to 1900, the first line's text at
// y 202 (texts are drawn 2 below their position); Arial 10 pt is 35 high.
constexpr int kLinks = 200;
// 2100 wide less the 200 right margin.
constexpr int kRechts = 1900;
// The top margin of 200 plus the 2 that texts are drawn below their position.
constexpr int kErsteZeile = 202;

// Width of a plain text piece as the surface draws it (its markup width less the gap the
// surface leaves after every piece).
int textBreite(const QString &Text, int Size = 10, bool Fett = false)
{
    // Without the 2, a piece ending at the right margin would measure 2 past it.
    return markupBreite(Text, Size, Fett) - 2;
}

// For example woerter(3) is "Wort Wort Wort"; an Anzahl of 0 gives an empty string.
QString woerter(int Anzahl, const QString &Wort = QStringLiteral("Wort"))
{
    QStringList liste;
    for (int i = 0; i < Anzahl; ++i) {
        liste.append(Wort);
    }
    return liste.join(u' ');
}

// Numbers group their thousands ("1.234)"), and 0 is a valid counter. Letters count from 1 = A.
// The bullet ignores the counter, and ListenArt::Keine still yields "X".
TEST(Absatz, ListMarkers)
{
    struct Fall
    {
        ListenArt art;
        int zaehler;
        QString marke;
    };
    const Fall faelle[] = {
            {ListenArt::Zahlen, 1, QStringLiteral("1)")},
            {ListenArt::Zahlen, 0, QStringLiteral("0)")},
            {ListenArt::Zahlen, 1234, QStringLiteral("1.234)")},
            {ListenArt::Grossbuchstaben, 1, QStringLiteral("A)")},
            {ListenArt::Kleinbuchstaben, 2, QStringLiteral("b)")},
            {ListenArt::Punkt, 5, QString(QChar(0x2022))},
            {ListenArt::Keine, 1, QStringLiteral("X")},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.marke.toStdString());
        EXPECT_EQ(Listenmarke(fall.art, fall.zaehler), fall.marke);
    }
}

TEST(Absatz, WordsAndBlanks)
{
    struct Fall
    {
        QString text;
        QString zeile;
    };
    const Fall faelle[] = {
            {QStringLiteral("a b"), QStringLiteral("a b")},
            {QStringLiteral("a  b"), QStringLiteral("a b")}, // two blanks print as one
            {QStringLiteral("a   b"), QStringLiteral("a  b")}, // three as two
            {QStringLiteral(" x"), QStringLiteral(" x")},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.text.toStdString());
        AbsatzZeilenbau zeile;
        // Splitting at single blanks keeps empty pieces: "a  b" gives "a", "", "b", so each extra
        // blank reaches anhaengen() as an empty word.
        const QStringList teile = fall.text.split(u' ');
        for (const QString &wort : teile) {
            zeile.anhaengen(wort);
        }
        EXPECT_EQ(zeile.Text(), fall.zeile);
    }
    // Only blanks between words count as gaps, so the leading and trailing blanks add nothing; in
    // the next case the blank after the bold code is not counted either.
    EXPECT_EQ(Blocksatzluecken(QStringLiteral(" a b c ")), 2);
    EXPECT_EQ(Blocksatzluecken(QStringLiteral("°(colfett Wort und mehr")), 2);
}

// A label and its figure are one unit of a line's break; other words, and the blanks of a run,
// stay as the blanks cut them.
TEST(Absatz, LabelAndFigureAreOneUnit)
{
    struct Fall
    {
        QString text;
        QStringList einheiten;
    };
    const Fall faelle[] = {
            {QStringLiteral("Drehbank  Si = 0,96"), {"Drehbank", "", "Si = 0,96"}},
            {QStringLiteral("Leuchte  Si= 0,80"), {"Leuchte", "", "Si= 0,80"}},
            {QStringLiteral("Anzahl: 1  P:500 W,"), {"Anzahl: 1", "", "P:500", "W,"}},
            {QStringLiteral("kA: -5 %"), {"kA: -5", "%"}},
            // However the equal sign is spaced.
            {QStringLiteral("h: 40°  a: 180° ß =66°"), {"h: 40°", "", "a: 180°", "ß =66°"}},
            {QStringLiteral("b =0,50 x"), {"b =0,50", "x"}},
            // A colon before a word or a code.
            {QStringLiteral("Raumes: °(colfett 8,5"), {"Raumes:", "°(colfett", "8,5"}},
            // However many blanks stand around the equal sign: the unit holds them as a line
            // prints them, one blank of two; other runs stay as the blanks cut them.
            {QStringLiteral("a  = b c"), {"a = b", "c"}},
            {QStringLiteral("x ß =  916° Ende"), {"x", "ß = 916°", "Ende"}},
            {QStringLiteral("ß   =   9°  y"), {"ß  =  9°", "", "y"}},
            {QStringLiteral("Anzahl:  12"), {"Anzahl: 12"}},
            {QStringLiteral("Anzahl:  Wand"), {"Anzahl:", "", "Wand"}},
            {QStringLiteral("  = 5"), {"", "", "= 5"}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.text.toStdString());
        // An empty entry stands for the empty piece that a second blank of a run leaves.
        EXPECT_EQ(Umbrucheinheiten(fall.text), fall.einheiten);
        // A line of its units prints as a line of its words.
        AbsatzZeilenbau einheiten;
        for (const QString &einheit : Umbrucheinheiten(fall.text)) {
            einheiten.anhaengen(einheit);
        }
        AbsatzZeilenbau woerter;
        for (const QString &wort : fall.text.split(u' ')) {
            woerter.anhaengen(wort);
        }
        // Joining words into units must not change the blanks the line prints.
        EXPECT_EQ(einheiten.Text(), woerter.Text());
    }
    // A table cell keeps its blanks as they stand.
    EXPECT_EQ(Umbrucheinheiten(QStringLiteral("x ß =  916°"), Blankfolge::Woertlich),
              (QStringList{"x", "ß =  916°"}));
}
// 127 units of 0.1 mm are 12.7 mm, half an inch, which is 720 twips at 1440 per inch.
TEST(Absatz, TabStopsEvery720Twips)
{
    EXPECT_DOUBLE_EQ(zuTwips(127.0), 720.0);
    EXPECT_DOUBLE_EQ(naechsterTabstopp(0.0), 720.0);
    EXPECT_DOUBLE_EQ(naechsterTabstopp(719.5), 720.0);
    // A position already on a stop moves on to the next one, so 720 gives 1440.
    EXPECT_DOUBLE_EQ(naechsterTabstopp(720.0), 1440.0);
}

class AbsatzDruck : public DruckTest
{ };

// The 150 x's are wider than the 1700 between the margins, so they start a line of their own at
// the left margin and run past the right one. The word after them goes down one more line.
TEST_F(AbsatzDruck, WordWiderThanTheLineStandsAloneBeyondTheMargin)
{
    const QString lang(150, u'x');
    zeilen({QStringLiteral("kurz ") + lang + QStringLiteral(" danach")});
    rendern();
    const auto kurz = aufnahme->find(QStringLiteral("kurz"));
    const auto langText = aufnahme->find(lang);
    const auto danach = aufnahme->find(QStringLiteral("danach"));
    ASSERT_EQ(langText.page, 0);
    EXPECT_EQ(kurz.y, kErsteZeile);
    EXPECT_EQ(langText.x, kLinks);
    EXPECT_GT(langText.x + textBreite(lang), kRechts);
    EXPECT_GT(langText.y, kurz.y);
    EXPECT_EQ(danach.y - langText.y, langText.y - kurz.y) << "one line advance each";
}

// With 81 words plus a bold run, the paragraph spans at least four lines, so every line but the
// last is justified.
TEST_F(AbsatzDruck, JustifiedLinesEndAtTheRightMarginAndTheLastLineIsLeft)
{
    zeilen({QStringLiteral("°XC3"),
            woerter(40, QStringLiteral("Blocksatz")) + QStringLiteral(" °(colfett fett°(col- ")
                    + woerter(40, QStringLiteral("Blocksatz")) + QStringLiteral(" Ende")});
    rendern();
    // Per line: the last word drawn on it ends at the right margin (its drawn piece carries
    // the blank that follows a justified word).
    QMap<int, RecordedText> letzte;
    // Texts are recorded in drawing order, so the map keeps, per line height y, the last piece
    // drawn on that line.
    for (const auto &t : aufnahme->texts) {
        if (t.y < 2700) { // above the foot line
            letzte[t.y] = t;
        }
    }
    ASSERT_GE(letzte.size(), 4);
    const int letzteY = letzte.lastKey();
    for (auto it = letzte.cbegin(); it != letzte.cend(); ++it) {
        if (it.key() == letzteY) {
            continue;
        }
        SCOPED_TRACE(it.key());
        const QString wort = it->text.trimmed();
        // The bold flag is passed on because bold pieces measure wider; the 3 allows for rounding
        // when the gaps are spread.
        EXPECT_NEAR(it->x + textBreite(wort, 10, it->bold), kRechts, 3);
    }
    const auto ende = letzte.last();
    EXPECT_EQ(ende.x, kLinks) << "last line left-aligned, in one piece";
    EXPECT_TRUE(ende.text.endsWith(QStringLiteral("Ende")));
}

// The item distance is halved to get one line advance: numbered items stand two advances apart,
// bullets one.
TEST_F(AbsatzDruck, NumberedItemsAreFollowedByABlankLineBulletsAreNot)
{
    zeilen({QStringLiteral("°Ndec"),
            QStringLiteral("Eins"),
            QStringLiteral("Zwei"),
            QStringLiteral("Drei"),
            QString(),
            QStringLiteral("°Nbullet"),
            QStringLiteral("Rot"),
            QStringLiteral("Blau")});
    rendern();
    const auto eins = aufnahme->find(QStringLiteral("Eins"));
    const auto zwei = aufnahme->find(QStringLiteral("Zwei"));
    const auto drei = aufnahme->find(QStringLiteral("Drei"));
    const int vorschub = (zwei.y - eins.y) / 2;
    EXPECT_EQ(zwei.y - eins.y, 2 * vorschub);
    EXPECT_EQ(drei.y - zwei.y, 2 * vorschub);
    // The marker sits one line height (35) in from the margin, and the item text starts at the
    // width of "AAAA".
    EXPECT_EQ(aufnahme->find(QStringLiteral("1)")).x, kLinks + 35);
    EXPECT_EQ(aufnahme->find(QStringLiteral("3)")).y, drei.y);
    EXPECT_EQ(eins.x, kLinks + textBreite(QStringLiteral("AAAA")));
    const auto rot = aufnahme->find(QStringLiteral("Rot"));
    const auto blau = aufnahme->find(QStringLiteral("Blau"));
    EXPECT_EQ(blau.y - rot.y, vorschub);
    EXPECT_EQ(aufnahme->count(QString(QChar(0x2022))), 2);
}

// Both lists are given a start value of 0; the test expects "0)" for the decimal list and "a)" for
// the letter list, once each.
TEST_F(AbsatzDruck, ListStartValues)
{
    zeilen({QStringLiteral("°Ndec,0"),
            QStringLiteral("a"),
            QString(),
            QStringLiteral("°Na,0"),
            QStringLiteral("b")});
    rendern();
    EXPECT_EQ(aufnahme->count(QStringLiteral("0)")), 1);
    EXPECT_EQ(aufnahme->count(QStringLiteral("a)")), 1);
}

// 2500 words cannot fit on one page, so the paragraph breaks across pages.
TEST_F(AbsatzDruck, OverflowingParagraphContinuesOnTheNextPage)
{
    const int anzahl = 2500;
    zeilen({woerter(anzahl), QStringLiteral("Schluss")});
    rendern();
    ASSERT_GE(seiten.Anzahl(), 2);
    // A first line of -1 on page 2 means the page does not begin with a document line.
    EXPECT_EQ(renderer.Seiten().at(1).ErsteZeile, -1) << "the page begins inside the paragraph";
    int gezaehlt = 0;
    int ersteAufSeite2 = 0;
    for (const auto &t : aufnahme->texts) {
        if (!t.text.startsWith(QStringLiteral("Wort"))) {
            continue;
        }
        // A drawn piece may hold several words, so the words are counted inside each piece.
        gezaehlt += int(t.text.split(u' ', Qt::SkipEmptyParts).size());
        if (t.page == 1 && ersteAufSeite2 == 0) {
            ersteAufSeite2 = t.y;
        }
        if (t.page == 0) {
            // Subtracting 2 undoes the drawing offset; 2970 less the 235 bottom reserve and a 40
            // gap is the lowest start a line may have.
            EXPECT_LT(t.y - 2, 2970 - 235 - 40) << "no line starts below the page's limit";
        }
    }
    EXPECT_EQ(gezaehlt, anzahl) << "every word drawn once";
    EXPECT_EQ(ersteAufSeite2, kErsteZeile);
    EXPECT_EQ(aufnahme->find(QStringLiteral("Schluss")).page, seiten.Anzahl() - 1);
}

// The ASSERTs pin the font widths the expectations depend on. "ab" ends before the first stop at
// 127, so "cd" lands there; "Langeswortlang" passes 127 but ends before 254.
TEST_F(AbsatzDruck, TabStopsFromTheTextStart)
{
    zeilen({QStringLiteral("ab\tcd"), QStringLiteral("Langeswortlang\tef")});
    rendern();
    ASSERT_LT(textBreite(QStringLiteral("ab")), 127);
    ASSERT_GT(textBreite(QStringLiteral("Langeswortlang")), 127);
    ASSERT_LT(markupBreite(QStringLiteral("Langeswortlang")), 254);
    EXPECT_EQ(aufnahme->find(QStringLiteral("cd")).x, kLinks + 127);
    EXPECT_EQ(aufnahme->find(QStringLiteral("ef")).x, kLinks + 254);
}

// A 12 pt heading is 42 high against 35 for the 10 pt body. It is centred in the 1700 between the
// margins, and the text after it follows at 63, which is 1.5 × 42.
TEST_F(AbsatzDruck, CentredHeadingAndTenPointsAfterIt)
{
    zeilen({QStringLiteral("°H8"),
            QStringLiteral("klein"),
            QStringLiteral("°XC2"),
            QStringLiteral("°ÜÜberschrift"),
            QStringLiteral("Text")});
    rendern();
    const auto kopf = aufnahme->find(QStringLiteral("Überschrift"));
    const auto text = aufnahme->find(QStringLiteral("Text"));
    EXPECT_EQ(kopf.height, -42);
    EXPECT_EQ(kopf.x, kLinks + (1700 - markupBreite(QStringLiteral("Überschrift"), 12)) / 2);
    EXPECT_EQ(text.height, -35);
    EXPECT_EQ(text.y, kopf.y + 63) << "1.5 lines of 12 pt";
}

// Rows start at y 500 (drawn at 502), with the left column at x 300 and the right at 1000; 42 is
// 1.2 × 35. "Fluss" still stands on the first line, so the rows took no room in the flow.
TEST_F(AbsatzDruck, AbsoluteTextRowsLeaveTheFlowWhereItWas)
{
    zeilen({QStringLiteral("°A300x500,1000|L1|R1|L2|R2"), QStringLiteral("Fluss")});
    rendern();
    EXPECT_EQ(aufnahme->find(QStringLiteral("L1")).x, 300);
    EXPECT_EQ(aufnahme->find(QStringLiteral("L1")).y, 502);
    EXPECT_EQ(aufnahme->find(QStringLiteral("R1")).x, 1000);
    EXPECT_EQ(aufnahme->find(QStringLiteral("R1")).y, 502);
    EXPECT_EQ(aufnahme->find(QStringLiteral("L2")).y, 502 + 42) << "rows 1.2 lines apart";
    EXPECT_EQ(aufnahme->find(QStringLiteral("Fluss")).y, kErsteZeile);
}

} // namespace
} // namespace frigano::test
