#include "drucktest.h"

#include "print/berichttabelle.h"

#include "base/woertlich.h"

#include "support/strichaufnahme.h"

#include <QPainter>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace frigano::test {
namespace {

// A4 with clear's margins in 0.1 mm: usable width 1700, first page content at 200; Arial
// 10 pt has a line height of 35, a table row 52, a cell inset of 4; text is drawn 2 below
// the position it is given.
constexpr int kLinks = 200;
constexpr int kOben = 200;
constexpr int kZeile = 52;
constexpr int kEinzug = 4;
constexpr int kTextAb = 2;

// The letters of a format with their digits, sorted: the order of letters has no meaning.
QStringList formatTeile(const QString &Format)
{
    QStringList teile;
    for (const QChar c : Format) {
        if (c.isDigit() && !teile.isEmpty()) {
            teile.last() += c;
        } else {
            teile.append(QString(c));
        }
    }
    std::sort(teile.begin(), teile.end());
    return teile;
}

TEST(BerichtTabelle, FormatMischenMergesLettersWithTheirDigits)
{
    struct Fall
    {
        const char16_t *format;
        const char16_t *token;
        const char16_t *ergebnis;
        int spanne;
    };
    const Fall faelle[] = {
            {u"LUR", u"LURr", u"LURr", 0}, // replaces
            {u"LUR", u"-U", u"LR", 0}, // removes
            {u"L2R", u"-L", u"R", 0}, // removes the letter with its digit
            {u"LUR", u"+C2z", u"LURC2z", 1}, // adds a span
            {u"LURr", u"+z", u"LURz", 0}, // one horizontal alignment removes the others
            {u"Fo", u"+u", u"Fu", 0}, // and one vertical alignment
            {u"LOUR", u"+O2", u"LO2UR", 0}, // a letter already there takes the new digit
            {u"C12", u"+C3", u"2C3", 2}, // a span takes its new digits
            {u"LUR", u"", u"", 0}, // empty token
            {u"LUR", u"+", u"LUR", 0}, // "+" keeps
            {u"C12r", u"+", u"C12r", 11}, // two-digit span
            {u"C0", u"+", u"C0", 0}, // no span below one column
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE((QString::fromUtf16(fall.format) + QStringLiteral(" + ")
                      + QString::fromUtf16(fall.token))
                             .toStdString());
        QString format = QString::fromUtf16(fall.format);
        EXPECT_EQ(FormatMischen(format, QString::fromUtf16(fall.token)), fall.spanne);
        EXPECT_EQ(formatTeile(format), formatTeile(QString::fromUtf16(fall.ergebnis)));
    }
}

TEST(BerichtTabelle, CellFormatTokensStepOverSpansAndStopAtA)
{
    tforma formate = leereForma();
    formate[0] = QStringLiteral("LUR");
    formate[1] = QStringLiteral("LUR");
    formate[2] = QStringLiteral("LUR");
    ZellformateAnwenden(formate, 2, {QStringLiteral("+"), QStringLiteral("+C2z")});
    EXPECT_EQ(formatTeile(formate[0]), formatTeile(QStringLiteral("LUR")));
    EXPECT_EQ(formatTeile(formate[1]), formatTeile(QStringLiteral("LURC2z")));
    EXPECT_EQ(formatTeile(formate[2]), formatTeile(QStringLiteral("LUR")));

    // An empty token keeps the format; "A" merges into every column from here and ends.
    ZellformateAnwenden(formate, 2, {QString(), QStringLiteral("-UA"), QStringLiteral("F")});
    EXPECT_EQ(formatTeile(formate[0]), formatTeile(QStringLiteral("LUR")));
    EXPECT_EQ(formatTeile(formate[1]), formatTeile(QStringLiteral("LRC2z")));
    EXPECT_EQ(formatTeile(formate[2]), formatTeile(QStringLiteral("LR")));

    // A replacing token after a two-column span goes to the column after the span.
    ZellformateAnwenden(formate, 2, {QStringLiteral("C2"), QStringLiteral("r")});
    EXPECT_EQ(formate[0], QStringLiteral("C2"));
    EXPECT_EQ(formate[2], QStringLiteral("r"));
}

TEST(BerichtTabelle, DefinitionGivesWidthsOfTheUsableWidth)
{
    ttab t;
    ASSERT_TRUE(
            TabelleDefinieren(t, tabelleLesen(QStringLiteral("°TK0|0,20,50,-30")), 2100, 200, 200));
    EXPECT_EQ(t.LetzteSpalte, 2);
    EXPECT_EQ(t.Breiten, (QList<int>{340, 850, 510}));
    EXPECT_EQ(t.Zustand, 0);
    EXPECT_EQ(t.KopfZeilen, 0);
    EXPECT_EQ(t.Formate[2], QStringLiteral("r"));

    ASSERT_TRUE(
            TabelleDefinieren(t, tabelleLesen(QStringLiteral("°TK2|1,25,*,-*")), 2100, 200, 200));
    EXPECT_EQ(t.Zustand, 1);
    // Each * column gets the whole rest (1275); the three columns then add up to 2975 and are
    // narrowed to the usable 1700.
    EXPECT_EQ(t.Breiten, (QList<int>{242, 728, 728}));
    EXPECT_EQ(t.Breitensumme, 242);
    EXPECT_EQ(t.KopfFormate[1][2], t.KopfFormate[0][2]);
    EXPECT_EQ(formatTeile(t.KopfFormate[0][2]), formatTeile(QStringLiteral("LOURFr")));

    EXPECT_FALSE(TabelleDefinieren(t, tabelleLesen(QStringLiteral("°T0,80,40,*")), 2100, 200, 200));
    EXPECT_EQ(t.Breiten.last(), -340);
}

TEST(BerichtTabelle, LongCellsWrapByWordsIntoPrintedRows)
{
    ttab t;
    TabelleDefinieren(t, tabelleLesen(QStringLiteral("°TK0|0,10,*")), 800, 100, 100);
    ASSERT_EQ(t.Breiten.first(), 60);
    // Ten units per character: the first column holds six.
    auto messen = [](const QString &Text) { return int(Text.size()) * 10; };
    const QChar umbruch(0x00FE);

    const QList<QStringList> zeilen = ZeileUmbrechen(QStringLiteral("sehr langer Text|rechts"),
                                                     t,
                                                     messen);
    ASSERT_EQ(zeilen.size(), 3);
    EXPECT_EQ(zeilen[0], (QStringList{QStringLiteral("sehr"), QStringLiteral("rechts")}));
    EXPECT_EQ(zeilen[1], (QStringList{QStringLiteral("langer"), QString()}));
    EXPECT_EQ(zeilen[2], (QStringList{QStringLiteral("Text"), QString()}));

    const QList<QStringList> breit = ZeileUmbrechen(QStringLiteral("Donaudampfschiff ab|"),
                                                    t,
                                                    messen);
    ASSERT_EQ(breit.size(), 2);
    EXPECT_EQ(breit[0].first(), QStringLiteral("Donaudampfschiff"));
    EXPECT_EQ(breit[1].first(), QStringLiteral("ab"));

    const QList<QStringList> umbrochen = ZeileUmbrechen(QStringLiteral("a") + umbruch
                                                                + QStringLiteral("b c|x"),
                                                        t,
                                                        messen);
    ASSERT_EQ(umbrochen.size(), 2);
    EXPECT_EQ(umbrochen[0].first(), QStringLiteral("a"));
    EXPECT_EQ(umbrochen[1].first(), QStringLiteral("b c"));

    EXPECT_EQ(ZeileUmbrechen(QStringLiteral("kurz|auch|zu viel"), t, messen).size(), 1);
}

// The bold switch before a figure takes no room: it never wraps the figure onto a row of
// its own; the gaps to the rules (Luft) narrow every column.
TEST(BerichtTabelle, CodesStayWithTheirWordAndTheGapsNarrowTheColumn)
{
    ttab t;
    TabelleDefinieren(t, tabelleLesen(QStringLiteral("°TK0|0,10,*")), 800, 100, 100);
    auto messen = [](const QString &Text) {
        QString sichtbar = Text;
        sichtbar.remove(QStringLiteral("°(colfett"));
        return int(sichtbar.trimmed().size()) * 10;
    };
    const QList<QStringList> fett = ZeileUmbrechen(QStringLiteral("°(colfett 1.076.695|x"),
                                                   t,
                                                   messen);
    ASSERT_EQ(fett.size(), 1);
    EXPECT_EQ(fett[0].first(), QStringLiteral("°(colfett 1.076.695"));

    // "ab cd" is 50 wide: it fits the 60 of the column, not the 60 less a gap of 11.
    EXPECT_EQ(ZeileUmbrechen(QStringLiteral("ab cd|x"), t, messen).size(), 1);
    EXPECT_EQ(ZeileUmbrechen(QStringLiteral("ab cd|x"), t, messen, 11).size(), 2);
}

class TabellenDruck : public DruckTest
{ };

// The columns of a table share the type area out by what their texts need: first what the
// table leaves of it, then what wider columns can spare, each in proportion; a column still
// narrower than its widest word then takes what the others have beyond theirs (their heads
// and texts of several words break into more lines); only what none can give stays short.
TEST(Spaltenbreiten, ShortColumnsTakeTheFreeRoomFirstThenWhatOthersSpare)
{
    struct Fall
    {
        const char *Name;
        QList<int> Breiten;
        QList<int> Bedarf;
        QList<int> Mindest;
        qint64 Nutzbar;
        QList<int> Erwartet;
    };
    const Fall faelle[] = {
            {"all fit", {100, 100}, {100, 20}, {100, 20}, 200, {100, 100}},
            {"the free room enough", {100, 100}, {150, 50}, {150, 50}, 400, {150, 100}},
            {"free room, then a wider column", {100, 100}, {250, 50}, {250, 50}, 300, {250, 50}},
            {"shared in proportion", {100, 100, 100}, {200, 300, 0}, {}, 300, {134, 166, 0}},
            {"no room at all", {100, 100}, {300, 200}, {}, 200, {100, 100}},
            {"free room, then the rest", {100, 100, 100}, {200, 300, 0}, {}, 400, {167, 233, 0}},
            {"columns without a need kept", {100, 100, 100}, {300}, {300}, 300, {100, 100, 100}},
            // Both short of their whole lines: the head of the first breaks for the second's
            // word, which still falls 10 short.
            {"a head breaks for a wider word", {100, 100}, {150, 150}, {60, 150}, 200, {60, 140}},
            // What the others spare beyond their need first, then what the last has beyond its
            // widest word.
            {"spare beyond the need, then beyond the word",
             {100, 100, 100},
             {250, 50, 80},
             {210, 50, 20},
             300,
             {210, 50, 40}},
            {"words that cannot fit at all", {100, 100}, {300, 300}, {250, 250}, 200, {100, 100}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Name);
        EXPECT_EQ(SpaltenbreitenVerteilen(f.Breiten, f.Bedarf, f.Mindest, f.Nutzbar), f.Erwartet);
    }
}

// Figures wider than their 8.5 mm columns widen the table into the type area instead of
// being set smaller: each stays whole at the body font on the row of its neighbours, one
// after the other; a figure with a blank is not wrapped.
TEST_F(TabellenDruck, FiguresWiderThanTheirCellWidenTheTable)
{
    zeilen({QStringLiteral("°TK0|0,5,5,5,-5,-5,-5"),
            QStringLiteral("1|-3.326.205|°(colfett 1.076.695|-9.999.999.999|12|400x 11.904.662")});
    rendern();
    const test::RecordedText zwoelf = aufnahme->find(QStringLiteral("12"));
    const QStringList texte = {QStringLiteral("1"),
                               QStringLiteral("-3.326.205"),
                               QStringLiteral("1.076.695"),
                               QStringLiteral("-9.999.999.999"),
                               QStringLiteral("12"),
                               QStringLiteral("11.904.662")};
    int rechts = 0;
    for (const QString &text : texte) {
        SCOPED_TRACE(text.toStdString());
        test::RecordedText t;
        for (const test::RecordedText &r : aufnahme->texts) {
            if (r.text.contains(text) && r.page == zwoelf.page
                && std::abs(r.y - zwoelf.y) < kZeile) {
                t = r;
                break;
            }
        }
        ASSERT_FALSE(t.text.isEmpty());
        EXPECT_EQ(t.height, zwoelf.height);
        TCanvasOri c;
        c.SetPixelsPerInch(254);
        c.SetFontName(QStringLiteral("Arial"));
        c.SetFontHeight(t.height);
        c.SetFontStyle(t.bold ? TFontStyles(fsBold) : TFontStyles());
        EXPECT_GE(t.x, rechts + kEinzug);
        rechts = t.x + c.TextWidth(t.text);
        EXPECT_LE(rechts, kLinks + 1700);
    }
    EXPECT_TRUE(aufnahme->find(QStringLiteral("1.076.695")).bold);
}

// A table that fills the type area: a figure still too wide for its column after the other
// column gave what it could spare is the only one set smaller, inside the type area; the
// short figures of its column and the head keep the body font, on every page.
TEST_F(TabellenDruck, OnlyTheFigureThatStillDoesNotFitIsSetSmaller)
{
    const QString lang = QStringLiteral(
            "-111.751.354.111.751.354.111.751.354.111.751.354.111.751.354."
            "111.751.354.111.751.354.111.751.354.111.751.354.111.751.354");
    QStringList tabelle = {QStringLiteral("°TK1|0,50,-50"), QStringLiteral("Stunde|Jan")};
    for (int stunde = 1; stunde <= 80; ++stunde) {
        const QString zahl = stunde == 80  ? lang
                             : stunde == 2 ? QStringLiteral("°(colfett -1.627")
                                           : QStringLiteral("-6%1").arg(stunde, 2, 10, QChar(u'0'));
        tabelle.append(QStringLiteral("%1|%2").arg(stunde).arg(zahl));
    }
    zeilen(tabelle);
    rendern();
    ASSERT_GE(seiten.Anzahl(), 2);
    const int normal = aufnahme->find(QStringLiteral("79")).height;
    const test::RecordedText langeZahl = aufnahme->find(lang);
    ASSERT_EQ(langeZahl.text, lang);
    EXPECT_LT(std::abs(langeZahl.height), std::abs(normal));
    TCanvasOri c;
    c.SetPixelsPerInch(254);
    c.SetFontName(QStringLiteral("Arial"));
    c.SetFontHeight(langeZahl.height);
    EXPECT_LE(langeZahl.x + c.TextWidth(lang), kLinks + 1700);
    int zahlen = 0;
    for (const test::RecordedText &t : aufnahme->texts) {
        if (t.text.startsWith(u'-') && t.text != lang) {
            EXPECT_EQ(t.height, normal) << t.text.toStdString();
            ++zahlen;
        } else if (t.text == u"Jan" || t.text == u"1") {
            EXPECT_EQ(t.height, normal) << t.text.toStdString();
        }
    }
    EXPECT_EQ(zahlen, 79);
    EXPECT_TRUE(aufnahme->find(QStringLiteral("-1.627")).bold);
    EXPECT_FALSE(aufnahme->find(QStringLiteral("-603")).bold);
}

TEST_F(TabellenDruck, TableWithoutHeadRowsHasNoRulesAndRightAlignsItsLastColumn)
{
    zeilen({QStringLiteral("°TK0|0,20,50,-30"), QStringLiteral("a|b|c")});
    rendern();
    const auto a = aufnahme->find(QStringLiteral("a"));
    const auto b = aufnahme->find(QStringLiteral("b"));
    const auto c = aufnahme->find(QStringLiteral("c"));
    EXPECT_EQ(a.y, kOben + kTextAb) << "no 1 mm gap without head rows";
    EXPECT_EQ(a.x, kLinks + kEinzug);
    EXPECT_EQ(b.x, kLinks + 340 + kEinzug);
    EXPECT_EQ(c.x, kLinks + 340 + 850 + 510 - markupBreite(QStringLiteral("c")) - kEinzug - 1);
    EXPECT_TRUE(aufnahme->lines.isEmpty());
}

TEST_F(TabellenDruck, HeadRowsAreDrawnBoldWithFullGridBeforeTheFirstBodyRow)
{
    zeilen({QStringLiteral("°TK2|1,50,*"),
            QStringLiteral("K1a|K1b"),
            QStringLiteral("K2a|K2b"),
            QStringLiteral("x|y")});
    rendern();
    // Each line of a table in state 1 leaves 1 mm: three lines before the head rows.
    const int y0 = kOben + 30;
    const auto k1 = aufnahme->find(QStringLiteral("K1a"));
    const auto k2 = aufnahme->find(QStringLiteral("K2a"));
    const auto x = aufnahme->find(QStringLiteral("x"));
    EXPECT_EQ(k1.y, y0 + kTextAb);
    EXPECT_EQ(k2.y, y0 + kZeile + kTextAb);
    EXPECT_EQ(x.y, y0 + 2 * kZeile + kTextAb);
    EXPECT_TRUE(k1.bold);
    EXPECT_TRUE(k2.bold);
    EXPECT_FALSE(x.bold);
    // Head row 1: left, top, bottom, right of the first cell; top, bottom, right of the
    // second (its left rule would double the first cell's right one).
    int obenLinien = 0;
    for (const auto &l : aufnahme->lines) {
        obenLinien += l.y1 == y0 && l.y2 == y0 ? 1 : 0;
    }
    EXPECT_EQ(obenLinien, 2);
    int senkrechtBei1050 = 0;
    for (const auto &l : aufnahme->lines) {
        senkrechtBei1050 += l.x1 == 1050 && l.x2 == 1050 && l.y1 == y0 ? 1 : 0;
    }
    EXPECT_EQ(senkrechtBei1050, 1);
}

// Tables of the reports whose columns add up to 105 % of the usable width (the room's heating
// load, the building's hourly cooling load): narrowed to fit, their right rule and last text
// stay inside the right margin, and the left edge stays at the left margin.
TEST_F(TabellenDruck, TableWiderThanThePageIsNarrowedToTheMargins)
{
    const int rechterRand = 2100 - 200;
    QString stunden = QStringLiteral("°T1,8");
    QString zeile = QStringLiteral("24");
    for (int m = 1; m <= 12; ++m) {
        stunden += QStringLiteral(",-8");
        zeile += QStringLiteral("|12.345");
    }
    const QStringList definitionen = {QStringLiteral(
                                              "°TK1,1,-5,6,-5,-5,-6,-6,-6,-6,-4,-7,-5,-5,-6,4,28"),
                                      stunden};
    for (const QString &definition : definitionen) {
        SCOPED_TRACE(definition.toStdString());
        dokument.clear();
        zeilen({definition,
                QStringLiteral("°Z+r"),
                QStringLiteral("Kopf|b|c|d|e|f|g|h|i|j|k|l|m|n|o|Ende"),
                zeile + QStringLiteral("|Ende")});
        rendern();
        int rechts = 0;
        int links = rechterRand;
        const int tabelleOben = aufnahme->find(QStringLiteral("Kopf")).y - kTextAb;
        for (const auto &l : aufnahme->lines) {
            if (std::min(l.y1, l.y2) >= tabelleOben) {
                rechts = std::max({rechts, l.x1, l.x2});
                links = std::min({links, l.x1, l.x2});
            }
        }
        EXPECT_EQ(links, kLinks);
        EXPECT_LE(rechts, rechterRand);
        EXPECT_GT(rechts, rechterRand - 20) << "the table still fills the width";
        for (const auto &t : aufnahme->texts) {
            EXPECT_LE(t.x + markupBreite(t.text, 10, t.bold), rechterRand) << t.text.toStdString();
        }
    }
}

TEST_F(TabellenDruck, HeadRowWithoutBodyRowDrawsNothing)
{
    zeilen({QStringLiteral("°T1,50,*"),
            QStringLiteral("Kopf|Spalte"),
            QString(),
            QStringLiteral("Text")});
    rendern();
    EXPECT_EQ(aufnahme->find(QStringLiteral("Kopf")).page, -1);
    EXPECT_TRUE(aufnahme->lines.isEmpty());
    EXPECT_EQ(aufnahme->find(QStringLiteral("Text")).page, 0);
}

TEST_F(TabellenDruck, WrappedRowLosesInnerRulesAndKeepsItsBottomRule)
{
    zeilen({QStringLiteral("°T1,15,*"),
            QStringLiteral("A|B"),
            QStringLiteral("sehr langer Text in einer schmalen Spalte|x"),
            QStringLiteral("n|m")});
    rendern();
    const QStringList z = renderer.Zeilen();
    ASSERT_TRUE(z.contains(QStringLiteral("°Z-U|-U")));
    ASSERT_TRUE(z.contains(QStringLiteral("°Z+U|+U")));
    const qsizetype erste = z.indexOf(QStringLiteral("°Z-U|-U")) + 1;
    const qsizetype plusU = z.indexOf(QStringLiteral("°Z+U|+U"));
    const int gedruckt = int(plusU - erste);
    ASSERT_GE(gedruckt, 2) << "the long cell takes at least three printed rows";
    // The head line and the body line leave 1 mm each in state 1; then the head row and the
    // printed rows one row height apart.
    const int kopfY = kOben + 20;
    const int ersteY = kopfY + kZeile;
    const int letzteY = ersteY + gedruckt * kZeile;
    QList<int> unten;
    for (const auto &l : aufnahme->lines) {
        if (l.y1 == l.y2 && l.x1 == kLinks) {
            unten.append(l.y1);
        }
    }
    // Top and bottom of the head row, then only the bottom of the last printed row and of
    // the row after it.
    EXPECT_EQ(unten, (QList<int>{kopfY, kopfY + kZeile, letzteY + kZeile, letzteY + 2 * kZeile}));
    EXPECT_EQ(aufnahme->find(QStringLiteral("x")).y, ersteY + kTextAb);
}

TEST_F(TabellenDruck, APrintedRowThatBeginsLikeACommandStaysARow)
{
    // The line break puts "°XA" and "°H40" at the start of printed rows of their own; they
    // are text of the cell, not a page break or a font size.
    zeilen({QStringLiteral("°TK0|0,20,*"),
            QStringLiteral("Zeile1\r°XA\r°H40|rechts"),
            QStringLiteral("danach|x")});
    rendern();
    EXPECT_EQ(seiten.Anzahl(), 1);
    const QString grad(kWoertlichGrad);
    const auto xa = aufnahme->find(grad + QStringLiteral("XA"));
    const auto h40 = aufnahme->find(grad + QStringLiteral("H40"));
    ASSERT_EQ(xa.page, 0);
    EXPECT_EQ(xa.y, aufnahme->find(QStringLiteral("Zeile1")).y + kZeile);
    EXPECT_EQ(h40.y, xa.y + kZeile);
    EXPECT_EQ(aufnahme->find(QStringLiteral("danach")).height, h40.height);
}

TEST_F(TabellenDruck, ThickLeftRuleAndNoDoubleRuleRightOfARightRule)
{
    zeilen({QStringLiteral("°TK0|0,50,*"), QStringLiteral("°ZL2R|L"), QStringLiteral("a|b")});
    rendern();
    ASSERT_EQ(aufnahme->lines.size(), 2);
    EXPECT_EQ(aufnahme->lines[0].x1, kLinks);
    EXPECT_EQ(aufnahme->lines[0].width, 4);
    EXPECT_EQ(aufnahme->lines[1].x1, kLinks + 850);
    EXPECT_EQ(aufnahme->lines[1].width, 1);
}

TEST_F(TabellenDruck, RowHeightInLinesAndVerticalAlignment)
{
    zeilen({QStringLiteral("°TK0|0,50,*"),
            QStringLiteral("°ZH3u|m"),
            QStringLiteral("unten|mitte"),
            QStringLiteral("°ZLo|"),
            QStringLiteral("danach|")});
    rendern();
    EXPECT_EQ(aufnahme->find(QStringLiteral("unten")).y, kOben + 2 * kZeile + kTextAb);
    EXPECT_EQ(aufnahme->find(QStringLiteral("mitte")).y, kOben + kZeile + kTextAb);
    EXPECT_EQ(aufnahme->find(QStringLiteral("danach")).y, kOben + 3 * kZeile + kTextAb);
}

TEST_F(TabellenDruck, SpanningCellIsCentredOverItsColumns)
{
    zeilen({QStringLiteral("°TK0|0,20,30,*"), QStringLiteral("°Z+|+C2z"), QStringLiteral("a|b|c")});
    rendern();
    const int breite = 510 + 850;
    EXPECT_EQ(aufnahme->find(QStringLiteral("b")).x,
              kLinks + 340 + (breite - markupBreite(QStringLiteral("b"))) / 2);
    EXPECT_EQ(aufnahme->find(QStringLiteral("c")).page, -1) << "one text for the whole span";
}

TEST_F(TabellenDruck, TurnedCellGrowsTheRow)
{
    zeilen({QStringLiteral("°TK0|0,20,*"),
            QStringLiteral("°ZQ|"),
            QStringLiteral("Senkrecht|b"),
            QStringLiteral("°ZL|"),
            QStringLiteral("n|m")});
    rendern();
    ASSERT_EQ(aufnahme->turnedTexts.size(), 1);
    const int hoehe = markupBreite(QStringLiteral("Senkrecht")) + 35 / 2;
    EXPECT_EQ(aufnahme->turnedTexts[0].x, kLinks + (340 - 35) / 2);
    EXPECT_EQ(aufnahme->turnedTexts[0].y, kOben + hoehe - 3);
    EXPECT_EQ(aufnahme->find(QStringLiteral("n")).y, kOben + hoehe + kTextAb);
}

TEST_F(TabellenDruck, AbsurdWidthsNeitherOverflowNorLoseTheRow)
{
    // 101 columns of 10^7 % each: every width is cut to the largest width a command can
    // give, their sum stays in range, and the table is narrowed to the usable width.
    QString definition = QStringLiteral("°T0");
    for (int c = 0; c < kMaxTabellenSpalten; ++c) {
        definition += QStringLiteral(",10000000");
    }
    zeilen({definition,
            QStringLiteral("°ZF"),
            QStringLiteral("Kopf|x"),
            QStringLiteral("links|rechts")});
    rendern();
    EXPECT_EQ(aufnahme->find(QStringLiteral("links")).x, kLinks + kEinzug);
    EXPECT_GT(aufnahme->find(QStringLiteral("rechts")).x, kLinks);

    ttab t;
    TabelleDefinieren(t, tabelleLesen(definition), 2100, 200, 200);
    EXPECT_EQ(t.Breiten.first(), 1700 / kMaxTabellenSpalten);
    EXPECT_EQ(t.Breitensumme, qint64(1700 / kMaxTabellenSpalten) * kMaxTabellenSpalten);
}

TEST_F(TabellenDruck, NegativeRestWidthIsReportedInEachPass)
{
    zeilen({QStringLiteral("°T0,80,40,*"), QStringLiteral("a|b|c")});
    rendern();
    EXPECT_EQ(ui.texts(), (QStringList{meldungTabellenbreite(), meldungTabellenbreite()}));
}

// The table of persons of the room report: at the preview's zooms, and at the PDF's 10
// pixels per millimetre, every rule is at least a pixel thick (a thinner one comes and goes
// with the zoom), and the right border runs down the whole table.
TEST_F(TabellenDruck, RulesAreWholeAtEveryZoom)
{
    zeilen({QStringLiteral("°T1,20,-6,-7,-7,40"),
            QStringLiteral("Personen|Zeile|von|bis|Beschreibung"),
            QStringLiteral("°Z|A+"),
            QStringLiteral("|1|8:00|12:00|Personen:12  Aktivitätsstufe:1"),
            QStringLiteral("|2|13:00|17:00|Personen:10  Aktivitätsstufe:1"),
            QString()});
    rendern();
    for (const double pixelProMm : {1.0, 2.0, 2.6, 3.15, 4.0, 10.0}) {
        SCOPED_TRACE(pixelProMm);
        Strichaufnahme geraet(QSize(int(210 * pixelProMm), int(297 * pixelProMm)));
        {
            QPainter maler(&geraet);
            maler.scale(pixelProMm / 10.0, pixelProMm / 10.0);
            seiten.abspielen(0, maler);
        }
        ASSERT_FALSE(geraet.Striche().empty());
        // At the right edge of the columns (80 % of the usable width).
        const double f = pixelProMm / 10.0;
        const double rechts = (kLinks + 1700 * 80 / 100) * f;
        std::optional<double> oben;
        double bis = 0.0;
        for (const QRectF &r : geraet.Striche()) {
            EXPECT_GE(std::min(r.width(), r.height()), 1.0 - 1e-9)
                    << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
            if (r.height() > r.width() && r.left() - 0.5 <= rechts && rechts <= r.right() + 0.5) {
                // The right border's pieces, row by row from the top, without a gap.
                if (oben) {
                    EXPECT_NEAR(r.top(), bis, 1e-6);
                } else {
                    oben = r.top();
                }
                bis = r.bottom();
            }
        }
        // Head row and two body rows.
        ASSERT_TRUE(oben.has_value());
        EXPECT_NEAR(bis - *oben, 3 * kZeile * f, 1e-6);
    }
}

} // namespace
} // namespace frigano::test
