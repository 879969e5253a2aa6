/*
 * Tests DruckDokument, which collects a report as a list of text lines. Each builder call appends
 * exactly one line through Zeile, made of a control prefix and the call's arguments, and Zeilen
 * returns the list. Head and foot texts are stored apart from the list, read back through
 * Kopfzeile and Fusszeile, and survive clear. Benutzertext and woertlichAnzeigen are checked as a
 * pair: the first turns typed control characters into literal ones, the second turns them back.
 * Every case builds a fresh document, so the expected list holds only what that case appended.
 */
#include "model/druckdokument.h"

#include "base/rangeerror.h"
#include "base/woertlich.h"

#include "support/fakes.h"

#include <gtest/gtest.h>

#include <functional>

namespace frigano {
namespace {

using DruckDokumentTest = test::FoundationTest;

// Character that each carriage return, alone or followed by a line feed, becomes in an appended
// line; a lone line feed is kept.
const QChar kUmbruch(0x00FE);

TEST_F(DruckDokumentTest, EachOperationAppendsItsExactLine)
{
    // One builder call and the single line it must leave in an empty document; name labels any
    // failure through SCOPED_TRACE.
    struct Fall
    {
        const char *name;
        std::function<void(DruckDokument &)> aufruf;
        QString zeile;
    };
    // Sizes below 1 fall back to 10, so 0 and -3 both give °H10. The %a in a heading is replaced
    // by the text after the bar, so "Monat %a|Juli" gives "°ÜMonat Juli". Colour -1 leaves out the
    // farbe field, and 0x00C08010 gives #1080C0, so the colour's low byte is written first.
    const Fall faelle[] = {
            {"Zeile",
             [](DruckDokument &d) { d.Zeile(QStringLiteral("Text|Zelle")); },
             QStringLiteral("Text|Zelle")},
            {"Zeile leer", [](DruckDokument &d) { d.Zeile(QString()); }, QString()},
            {"Zellformat",
             [](DruckDokument &d) { d.Zellformat(QStringLiteral("C2U|Ur")); },
             QStringLiteral("°ZC2U|Ur")},
            {"Leerzeile", [](DruckDokument &d) { d.Leerzeile(); }, QString()},
            {"Linksbuendig", [](DruckDokument &d) { d.Linksbuendig(); }, QStringLiteral("°XC0")},
            {"Zentriert", [](DruckDokument &d) { d.Zentriert(); }, QStringLiteral("°XC2")},
            {"Schriftgroesse 0",
             [](DruckDokument &d) { d.Schriftgroesse(0); },
             QStringLiteral("°H10")},
            {"Schriftgroesse -3",
             [](DruckDokument &d) { d.Schriftgroesse(-3); },
             QStringLiteral("°H10")},
            {"Schriftgroesse 1",
             [](DruckDokument &d) { d.Schriftgroesse(1); },
             QStringLiteral("°H1")},
            {"Schriftgroesse 12",
             [](DruckDokument &d) { d.Schriftgroesse(12); },
             QStringLiteral("°H12")},
            {"Ueberschrift",
             [](DruckDokument &d) { d.Ueberschrift(QStringLiteral("Raumaufbau")); },
             QStringLiteral("°ÜRaumaufbau")},
            {"Ueberschrift mit Platzhalter",
             [](DruckDokument &d) { d.Ueberschrift(QStringLiteral("Monat %a|Juli")); },
             QStringLiteral("°ÜMonat Juli")},
            {"Einzug", [](DruckDokument &d) { d.Einzug(-5); }, QStringLiteral("°L-5")},
            {"Seitenumbruch", [](DruckDokument &d) { d.Seitenumbruch(); }, QStringLiteral("°XA")},
            {"Tabelle",
             [](DruckDokument &d) { d.Tabelle(QStringLiteral("0,-5,*,-10")); },
             QStringLiteral("°T0,-5,*,-10")},
            {"TabelleMitKopf",
             [](DruckDokument &d) { d.TabelleMitKopf(2, QStringLiteral("0,20,50,-30")); },
             QStringLiteral("°TK2|0,20,50,-30")},
            {"Diagramm ohne Linien",
             [](DruckDokument &d) {
                 // The fields hliniex and hliniey appear only when their flags are true; with both
                 // flags false the line ends after text.
                 d.Diagramm(3, 10, 80, 40, QStringLiteral("Kühllast"), false, false);
             },
             QStringLiteral("°Dctyp:3|links:10|breite:80|hoehe:40|text:Kühllast")},
            {"Diagramm mit x-Linien",
             [](DruckDokument &d) { d.Diagramm(0, 0, 100, 50, QString(), true, false); },
             QStringLiteral("°Dctyp:0|links:0|breite:100|hoehe:50|text:|hliniex:1")},
            {"Diagramm mit beiden Linien",
             [](DruckDokument &d) { d.Diagramm(1, 5, 90, 30, QStringLiteral("T"), true, true); },
             QStringLiteral("°Dctyp:1|links:5|breite:90|hoehe:30|text:T|hliniex:1|hliniey:1")},
            {"DiagrammReihe ohne Farbe",
             [](DruckDokument &d) { d.DiagrammReihe(QStringLiteral("Außen"), 1, 2, -1); },
             QStringLiteral("°DNtext:Außen|nach:1|typ:2")},
            {"DiagrammReihe clRed",
             [](DruckDokument &d) { d.DiagrammReihe(QStringLiteral("Q"), 0, 0, 0x0000FF); },
             QStringLiteral("°DNtext:Q|nach:0|typ:0|farbe:clRed")},
            {"DiagrammReihe clBlack",
             [](DruckDokument &d) { d.DiagrammReihe(QStringLiteral("Q"), 0, 0, 0); },
             QStringLiteral("°DNtext:Q|nach:0|typ:0|farbe:clBlack")},
            {"DiagrammReihe Systemfarbe",
             [](DruckDokument &d) { d.DiagrammReihe(QStringLiteral("Q"), 0, 0, 0xFF00000F); },
             QStringLiteral("°DNtext:Q|nach:0|typ:0|farbe:clBtnFace")},
            {"DiagrammReihe mit Strich",
             [](DruckDokument &d) { d.DiagrammReihe(QStringLiteral("Q"), 0, 0, 0x0000FF, 2); },
             QStringLiteral("°DNtext:Q|nach:0|typ:0|farbe:clRed|strich:2")},
            {"DiagrammReihe ohne Namen",
             [](DruckDokument &d) { d.DiagrammReihe(QStringLiteral("Q"), 2, 1, 0x00C08010); },
             QStringLiteral("°DNtext:Q|nach:2|typ:1|farbe:#1080C0")},
            {"DiagrammAchse typ 0",
             [](DruckDokument &d) {
                 // The axis name follows the prefix directly, and axis type 0 adds no typ field.
                 d.DiagrammAchse(QStringLiteral("X"),
                                 QStringLiteral("1"),
                                 QStringLiteral("24"),
                                 QStringLiteral("1"),
                                 QStringLiteral("Uhrzeit"),
                                 0);
             },
             QStringLiteral("°DXvon:1|bis:24|step:1|text:Uhrzeit")},
            {"DiagrammAchse typ 2",
             [](DruckDokument &d) {
                 // Type 2 appends typ:2, and empty von and step values still write their keys with
                 // nothing after them.
                 d.DiagrammAchse(QStringLiteral("y"),
                                 QString(),
                                 QStringLiteral("0"),
                                 QString(),
                                 QStringLiteral("°C"),
                                 2);
             },
             QStringLiteral("°Dyvon:|bis:0|step:|text:°C|typ:2")},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        // A new document per case, so comparing with a one-element list also proves that no extra
        // line was appended.
        DruckDokument d;
        f.aufruf(d);
        EXPECT_EQ(d.Zeilen(), QStringList{f.zeile});
    }
}

TEST_F(DruckDokumentTest, LineBreaksBecomeByteFE)
{
    struct Fall
    {
        QString text;
        QString zeile;
    };
    // "\r\n" and a lone "\r" each become one kUmbruch, "\n\r" keeps its line feed and converts
    // only the carriage return, and text with only line feeds passes unchanged.
    const Fall faelle[] = {
            {QStringLiteral("A\r\nB\rC\nD"),
             QStringLiteral("A") + kUmbruch + u'B' + kUmbruch + QStringLiteral("C\nD")},
            {QStringLiteral("\r\n\r\n"), QString(2, kUmbruch)},
            {QStringLiteral("A\n\rB"), QStringLiteral("A\n") + kUmbruch + u'B'},
            {QStringLiteral("A\nB"), QStringLiteral("A\nB")},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.text.toStdString());
        DruckDokument d;
        d.Zeile(f.text);
        EXPECT_EQ(d.Zeilen(), QStringList{f.zeile});
    }
    // The builder's operations append through Zeile and get the same rule.
    DruckDokument d;
    d.Zellformat(QStringLiteral("a\rb"));
    // Zellformat adds only the °Z prefix, and the carriage return inside its argument is still
    // converted.
    EXPECT_EQ(d.Zeilen(), QStringList{QStringLiteral("°Za") + kUmbruch + u'b'});
}

TEST_F(DruckDokumentTest, UserTextsBecomeLiteral)
{
    // Characters that Benutzertext puts in place of a typed ° and |, so typed text cannot start a
    // control sequence or split a cell.
    const QChar grad = kWoertlichGrad;
    const QChar strich = kWoertlichStrich;
    struct Fall
    {
        QString getippt;
        QString zeilentext;
    };
    // A line break becomes one space per character, so "\r\n" gives two spaces. The þ character
    // and the two replacement characters themselves also become spaces, and characters outside the
    // eight-bit set, such as Ω, become ?.
    const Fall faelle[] = {
            {QStringLiteral("Raum °KO 0 0"),
             QStringLiteral("Raum ") + grad + QStringLiteral("KO 0 0")},
            {QStringLiteral("°A1000x2000|X"), grad + QStringLiteral("A1000x2000") + strich + u'X'},
            {QStringLiteral("°(fett °.Q"),
             grad + QStringLiteral("(fett ") + grad + QStringLiteral(".Q")},
            {QStringLiteral("Zeile1\r\n°XA\nb"),
             QStringLiteral("Zeile1  ") + grad + QStringLiteral("XA b")},
            {QStringLiteral("þ°XA"), u' ' + grad + QStringLiteral("XA")},
            // The stand-ins themselves cannot be typed into a report line.
            {QString(grad) + strich, QStringLiteral("  ")},
            {QStringLiteral("Büro Süd, 20 m² Ω"), QStringLiteral("Büro Süd, 20 m² ?")},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.getippt.toStdString());
        EXPECT_EQ(Benutzertext(f.getippt), f.zeilentext);
        // The mapping is one character to one character, so showing the text again keeps its
        // length.
        EXPECT_EQ(woertlichAnzeigen(Benutzertext(f.getippt)).size(), f.zeilentext.size());
    }
    // woertlichAnzeigen turns the replacement characters back into ° and |, so the text is shown
    // as it was typed.
    EXPECT_EQ(woertlichAnzeigen(Benutzertext(QStringLiteral("°A|b"))), QStringLiteral("°A|b"));
}

TEST_F(DruckDokumentTest, LinesAreEightBitTexts)
{
    DruckDokument d;
    // €, µ and ² are kept while η and ≤ become ?, which fixes the eight-bit set that lines are
    // reduced to.
    d.Zeile(QStringLiteral("µ m² €; η ≤ 1"));
    d.Kopfzeilen(QStringLiteral("Ω"), QString(), QString(), QStringLiteral("???"));
    EXPECT_EQ(d.Zeilen(),
              (QStringList{QStringLiteral("µ m² €; ? ? 1"),
                           QStringLiteral("°KS1_0_?"),
                           QStringLiteral("°KS1_1_"),
                           QStringLiteral("°KS1_2_")}));
    // Kopfzeile counts from 1, so index 1 returns the first head text, stored after the same
    // reduction (Ω as ?).
    EXPECT_EQ(d.Kopfzeile(1), QStringLiteral("?"));
}

TEST_F(DruckDokumentTest, RecordingOffDropsLinesAndHeadLines)
{
    DruckDokument d;
    d.Zeile(QStringLiteral("vorher"));
    // While recording is off, every builder call and Kopfzeilen leave both the line list and the
    // stored head and foot texts untouched.
    d.setAufzeichnen(false);
    d.Leerzeile();
    d.Zeile(QStringLiteral("weg"));
    d.Schriftgroesse(12);
    d.Tabelle(QStringLiteral("0,*"));
    d.DiagrammReihe(QStringLiteral("R"), 0, 0, -1);
    d.Kopfzeilen(QStringLiteral("K1"),
                 QStringLiteral("K2"),
                 QStringLiteral("K3"),
                 QStringLiteral("Fuß"));
    EXPECT_EQ(d.Zeilen(), QStringList{QStringLiteral("vorher")});
    EXPECT_EQ(d.Kopfzeile(1), QString());
    // The foot keeps °, the value a new document starts with.
    EXPECT_EQ(d.Fusszeile(), QStringLiteral("°"));

    // With recording back on, lines are appended after those kept from before.
    d.setAufzeichnen(true);
    d.Zeile(QStringLiteral("nachher"));
    EXPECT_EQ(d.Zeilen(), (QStringList{QStringLiteral("vorher"), QStringLiteral("nachher")}));
}

TEST_F(DruckDokumentTest, KopfzeilenAppendUnconvertedAndStoreHeadAndFoot)
{
    DruckDokument d;
    // Head texts keep their carriage returns and line feeds, unlike text passed to Zeile, and the
    // double bar is not altered.
    d.Kopfzeilen(QStringLiteral("Frigano 1.0||Verlag : Frigano www"),
                 QStringLiteral("a\r\nb"),
                 QString(),
                 QStringLiteral("Seite"));
    EXPECT_EQ(d.Zeilen(),
              (QStringList{QStringLiteral("°KS1_0_Frigano 1.0||Verlag : Frigano www"),
                           QStringLiteral("°KS1_1_a\r\nb"),
                           QStringLiteral("°KS1_2_")}));
    EXPECT_EQ(d.Kopfzeile(1), QStringLiteral("Frigano 1.0||Verlag : Frigano www"));
    EXPECT_EQ(d.Kopfzeile(2), QStringLiteral("a\r\nb"));
    EXPECT_EQ(d.Kopfzeile(3), QString());
    EXPECT_EQ(d.Fusszeile(), QStringLiteral("Seite"));

    // "???" keeps the foot line.
    d.Kopfzeilen(QStringLiteral("neu"), QString(), QString(), QStringLiteral("???"));
    EXPECT_EQ(d.Kopfzeile(1), QStringLiteral("neu"));
    EXPECT_EQ(d.Fusszeile(), QStringLiteral("Seite"));

    // Valid head indices are 1 to 3; 0 and 4 throw RangeError.
    EXPECT_THROW(d.Kopfzeile(0), RangeError);
    EXPECT_THROW(d.Kopfzeile(4), RangeError);
}

TEST_F(DruckDokumentTest, ClearEmptiesLinesResetsFootAndKeepsHeadLines)
{
    DruckDokument d;
    // Default following head: "-" in the first and last slot, empty in the two middle slots.
    const std::array<QString, 4> folgekopf = {QStringLiteral("-"),
                                              QString(),
                                              QString(),
                                              QStringLiteral("-")};
    EXPECT_TRUE(d.Aufzeichnen());
    EXPECT_EQ(d.Fusszeile(), QStringLiteral("°"));
    EXPECT_EQ(d.Folgekopf(), folgekopf);

    d.Kopfzeilen(QStringLiteral("K1"),
                 QStringLiteral("K2"),
                 QStringLiteral("K3"),
                 QStringLiteral("Fuß"));
    d.Zeile(QStringLiteral("x"));
    d.setAufzeichnen(false);
    // clear is called with recording off, to show that it still empties the list and does not
    // reset the flag.
    d.clear();
    EXPECT_TRUE(d.Zeilen().isEmpty());
    EXPECT_EQ(d.Kopfzeile(1), QStringLiteral("K1"));
    EXPECT_EQ(d.Kopfzeile(2), QStringLiteral("K2"));
    EXPECT_EQ(d.Kopfzeile(3), QStringLiteral("K3"));
    // Only the foot returns to its default; head lines and Folgekopf are kept.
    EXPECT_EQ(d.Fusszeile(), QStringLiteral("°"));
    EXPECT_EQ(d.Folgekopf(), folgekopf);
    EXPECT_FALSE(d.Aufzeichnen());
}

} // namespace
} // namespace frigano
