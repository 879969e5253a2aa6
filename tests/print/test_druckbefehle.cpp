/*
 * Table-driven GoogleTest cases for the print-command parser. Each test feeds literal command
 * lines to one parsing function and compares the returned fields with expected values, so the
 * tables also record the accepted syntax and the fallback values. zeileEinordnen classifies a
 * whole line. The specialised readers receive either the whole command line or, as with
 * grafikAufrufLesen and festesDatumGilt, only its parameters. Results that depend on earlier state
 * take that state explicitly: a previous SeitenRaender, DiagrammKopf or KopfFussSaetze is passed
 * in and updated, and no state is shared between tests.
 */
#include "print/druckbefehle.h"

#include "base/woertlich.h"

#include "support/fakes.h"

#include <gtest/gtest.h>

#include <optional>

using namespace frigano;

namespace {

// German number format (decimal comma, "." grouping) as every parser test assumes.
class DruckBefehle : public test::FoundationTest
{ };

// Maps each Druckbefehl to its enumerator name, so that EXPECT_STREQ in the classification test
// prints readable names on failure instead of raw enum values.
const char *befehlName(Druckbefehl b)
{
    switch (b) {
    case Druckbefehl::Keiner:
        return "Keiner";
    case Druckbefehl::Ohne:
        return "Ohne";
    case Druckbefehl::AbsoluterText:
        return "AbsoluterText";
    case Druckbefehl::Diagramm:
        return "Diagramm";
    case Druckbefehl::Schriftart:
        return "Schriftart";
    case Druckbefehl::GrafikRegistrieren:
        return "GrafikRegistrieren";
    case Druckbefehl::GrafikZeichnen:
        return "GrafikZeichnen";
    case Druckbefehl::Schriftgroesse:
        return "Schriftgroesse";
    case Druckbefehl::Kopfzeile:
        return "Kopfzeile";
    case Druckbefehl::KopfLoeschen:
        return "KopfLoeschen";
    case Druckbefehl::KopfBild:
        return "KopfBild";
    case Druckbefehl::FussBild:
        return "FussBild";
    case Druckbefehl::Raender:
        return "Raender";
    case Druckbefehl::Einzug:
        return "Einzug";
    case Druckbefehl::Liste:
        return "Liste";
    case Druckbefehl::Orientierung:
        return "Orientierung";
    case Druckbefehl::Tabelle:
        return "Tabelle";
    case Druckbefehl::Fussnote:
        return "Fussnote";
    case Druckbefehl::Ueberschrift:
        return "Ueberschrift";
    case Druckbefehl::Seitenumbruch:
        return "Seitenumbruch";
    case Druckbefehl::Haltepunkt:
        return "Haltepunkt";
    case Druckbefehl::Ausrichtung:
        return "Ausrichtung";
    case Druckbefehl::Datum:
        return "Datum";
    case Druckbefehl::ParameterFehlt:
        return "ParameterFehlt";
    case Druckbefehl::Zellformat:
        return "Zellformat";
    }
    // Reached only for a value that matches no case above.
    return "?";
}

} // namespace

// Covers every command letter, plus the forms that must stay text. A leading "°" followed by a
// lowercase letter, "(", "." or an unknown capital such as Y gives Text, and the whole line
// becomes the rest. For commands, Rest is whatever follows the letters, so "°A1200|x" leaves
// "1200|x". A command after leading text is still found, as "Text °KO5,5 mehr" shows. A known
// letter with an unknown sub-form gives Ohne, and a bare "°X" gives ParameterFehlt.
TEST_F(DruckBefehle, ClassifiesEveryCommandLetterAndText)
{
    const ZeilenArt B = ZeilenArt::Befehl;
    const ZeilenArt T = ZeilenArt::Text;
    // One row: the input line, the expected line kind, the command and the remaining parameter
    // text.
    struct Fall
    {
        const char *zeile;
        ZeilenArt art;
        Druckbefehl befehl;
        const char *rest;
    };
    const Fall faelle[] = {
            {"", ZeilenArt::Leer, Druckbefehl::Keiner, ""},
            {" ", T, Druckbefehl::Keiner, " "},
            {"Summe|12", T, Druckbefehl::Keiner, "Summe|12"},
            {"°", T, Druckbefehl::Keiner, "°"},
            {"°(fett)Text", T, Druckbefehl::Keiner, "°(fett)Text"},
            {"°.a", T, Druckbefehl::Keiner, "°.a"},
            {"°a100|x", T, Druckbefehl::Keiner, "°a100|x"},
            {"°Y1", T, Druckbefehl::Keiner, "°Y1"},
            {"°A1200|x", B, Druckbefehl::AbsoluterText, "1200|x"},
            {"°Dctyp:1", B, Druckbefehl::Diagramm, "typ:1"},
            {"°DNtext:a", B, Druckbefehl::Ohne, "text:a"},
            {"°D", B, Druckbefehl::Ohne, ""},
            {"°FA", B, Druckbefehl::Schriftart, "A"},
            {"°FTimes New Roman", B, Druckbefehl::Schriftart, "Times New Roman"},
            {"°F", B, Druckbefehl::Ohne, ""},
            {"°GXlogo|BMP|", B, Druckbefehl::GrafikRegistrieren, "logo|BMP|"},
            {"°GNlogo,B50%", B, Druckbefehl::GrafikZeichnen, "logo,B50%"},
            {"°Gx", B, Druckbefehl::Ohne, ""},
            {"°H 10", B, Druckbefehl::Schriftgroesse, " 10"},
            {"°K0Projekt", B, Druckbefehl::Kopfzeile, "Projekt"},
            {"°K-Fuss", B, Druckbefehl::Kopfzeile, "Fuss"},
            {"°KS1_0_Kopf", B, Druckbefehl::Kopfzeile, "1_0_Kopf"},
            {"°KS1_9_Kopf", B, Druckbefehl::Ohne, "1_9_Kopf"},
            {"°KC", B, Druckbefehl::KopfLoeschen, ""},
            {"°KLlogo,O5", B, Druckbefehl::KopfBild, "logo,O5"},
            {"°KFlogo", B, Druckbefehl::FussBild, "logo"},
            {"°KX", B, Druckbefehl::Ohne, ""},
            {"°K", B, Druckbefehl::Ohne, ""},
            {"°KO10,20", B, Druckbefehl::Raender, "10,20"},
            {"Text °KO5,5 mehr", B, Druckbefehl::Raender, "5,5 mehr"},
            {"°L2", B, Druckbefehl::Einzug, "2"},
            {"°Ndec,3", B, Druckbefehl::Liste, "dec,3"},
            {"°Q1", B, Druckbefehl::Orientierung, "1"},
            {"°TK0|0,20", B, Druckbefehl::Tabelle, "K0|0,20"},
            {"°UNotiz", B, Druckbefehl::Fussnote, "Notiz"},
            {"°ÜKühllast", B, Druckbefehl::Ueberschrift, "Kühllast"},
            {"°XA", B, Druckbefehl::Seitenumbruch, ""},
            {"°XA0", B, Druckbefehl::Seitenumbruch, "0"},
            {"°XB-", B, Druckbefehl::Haltepunkt, "-"},
            {"°XC2", B, Druckbefehl::Ausrichtung, "2"},
            {"°XT31.12.2024", B, Druckbefehl::Datum, "31.12.2024"},
            {"°X", B, Druckbefehl::ParameterFehlt, ""},
            {"°XQ", B, Druckbefehl::Ohne, ""},
            {"°ZLURr|URl", B, Druckbefehl::Zellformat, "LURr|URl"},
    };
    // SCOPED_TRACE labels any failure with the input line, as every table loop in this file does.
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.zeile);
        // fromUtf8 is needed because "°", "Ü" and "ü" are multi-byte characters in UTF-8 source
        // literals.
        const DruckZeile z = zeileEinordnen(QString::fromUtf8(f.zeile));
        EXPECT_EQ(z.Art, f.art);
        // Compared through befehlName so that a mismatch reports names rather than numbers.
        EXPECT_STREQ(befehlName(z.Befehl), befehlName(f.befehl));
        EXPECT_EQ(z.Rest, QString::fromUtf8(f.rest));
    }
}

// alsTextzeile must turn a line into one that zeileEinordnen reads as Text. In these cases each
// "°" that would open a command is replaced by kWoertlichGrad, including later ones in the same
// line. A "°" before "(", "." or a letter that is no command, like C in "20 °C", is left alone.
TEST_F(DruckBefehle, TextLinesAreNeverReadAsCommands)
{
    const QString grad = QString(kWoertlichGrad);
    struct Fall
    {
        QString zeile;
        QString textzeile;
    };
    const Fall faelle[] = {
            {QStringLiteral("°XA|b"), grad + QStringLiteral("XA|b")},
            {QStringLiteral("°T0,50,50|"), grad + QStringLiteral("T0,50,50|")},
            {QStringLiteral("a °KO1,2|b °KO3"),
             QStringLiteral("a ") + grad + QStringLiteral("KO1,2|b ") + grad
                     + QStringLiteral("KO3")},
            // Text already: inline codes and the rest stay as they are.
            {QStringLiteral("°(fett a|°.Q"), QStringLiteral("°(fett a|°.Q")},
            {QStringLiteral("°C|x"), QStringLiteral("°C|x")},
            {QStringLiteral("20 °C|x"), QStringLiteral("20 °C|x")},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.zeile.toStdString());
        const QString text = alsTextzeile(f.zeile);
        EXPECT_EQ(text, f.textzeile);
        // This ties the two functions together: whatever its exact spelling, the escaped form must
        // classify as Text.
        EXPECT_EQ(zeileEinordnen(text).Art, ZeilenArt::Text);
    }
}

// Margin values are stored times ten, so 10 becomes 100. The first two fall back to -10 when
// missing or unreadable. From the third on, an empty field keeps the previous value, but an
// unreadable one such as "7 mm" still gives -10. Fields past the sixth are ignored, and the
// overflowing 99999999999 ends as 100'000'000.
TEST_F(DruckBefehle, MarginsKeepOmittedValuesFromTheThirdOn)
{
    struct Fall
    {
        const char *zeile;
        SeitenRaender erwartet;
    };
    // Start: 1, 2, 3, 4, 5, 6 so that a kept value shows.
    const SeitenRaender alt{1, 2, 3, 4, 5, 6};
    const Fall faelle[] = {
            {"°KO10,20", {100, 200, 3, 4, 5, 6}},
            {"°KO10,20,,15", {100, 200, 3, 150, 5, 6}},
            {"°KO10,20,25,25,12,18", {100, 200, 250, 250, 120, 180}},
            {"°KO10,20,25,25,12,18,99", {100, 200, 250, 250, 120, 180}},
            {"°KO", {-10, -10, 3, 4, 5, 6}},
            {"°KO10", {100, -10, 3, 4, 5, 6}},
            {"°KO,", {-10, -10, 3, 4, 5, 6}},
            {"°KOa,20,x", {-10, 200, -10, 4, 5, 6}},
            {"Zeile mit °KO30,40,,,,7", {300, 400, 3, 4, 5, 70}},
            {"°KO30,40,,,,7 mm", {300, 400, 3, 4, 5, -10}},
            {"°KO99999999999,1", {100'000'000, 10, 3, 4, 5, 6}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.zeile);
        SeitenRaender r = alt;
        // raenderLesen returns the parsed fields and anwenden writes them over r, so the expected
        // values describe the merged result.
        raenderLesen(QString::fromUtf8(f.zeile)).anwenden(r);
        EXPECT_EQ(r.Oben, f.erwartet.Oben);
        EXPECT_EQ(r.Unten, f.erwartet.Unten);
        EXPECT_EQ(r.Links, f.erwartet.Links);
        EXPECT_EQ(r.Rechts, f.erwartet.Rechts);
        EXPECT_EQ(r.KopfY, f.erwartet.KopfY);
        EXPECT_EQ(r.FussY, f.erwartet.FussY);
    }
}

// A default-constructed SeitenRaender holds 200 for each margin, 100 for KopfY and 150 for FussY.
TEST_F(DruckBefehle, DefaultMarginsAreThoseOfClear)
{
    const SeitenRaender r;
    EXPECT_EQ(r.Oben, 200);
    EXPECT_EQ(r.Unten, 200);
    EXPECT_EQ(r.Links, 200);
    EXPECT_EQ(r.Rechts, 200);
    EXPECT_EQ(r.KopfY, 100);
    EXPECT_EQ(r.FussY, 150);
}

// After "°A" come X, then optionally "x" and Y, then optionally "," and X2, then the "|"-separated
// parts with empty parts kept. A missing or unreadable X gives -1, and with no "|" there are no
// parts. "1.500" reads as 1500 because "." groups thousands in the number format the fixture sets
// up.
TEST_F(DruckBefehle, AbsoluteTextReadsPositionsAndParts)
{
    struct Fall
    {
        const char *zeile;
        int x;
        std::optional<int> y;
        std::optional<int> x2;
        QStringList teile;
    };
    const Fall faelle[] = {
            {"°A1200|x", 1200, {}, {}, {"x"}},
            {"°A100x250|a|b", 100, 250, {}, {"a", "b"}},
            {"°A100,900|a|b|c", 100, {}, 900, {"a", "b", "c"}},
            {"°A100x250,900|a||°GNlogo,B20", 100, 250, 900, {"a", "", "°GNlogo,B20"}},
            {"°A|a", -1, {}, {}, {"a"}},
            {"°Aabc", -1, {}, {}, {}},
            {"°A1.500|a", 1500, {}, {}, {"a"}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.zeile);
        const AbsoluterTextDaten a = absolutenTextLesen(QString::fromUtf8(f.zeile));
        EXPECT_EQ(a.X, f.x);
        EXPECT_EQ(a.Y, f.y);
        EXPECT_EQ(a.X2, f.x2);
        EXPECT_EQ(a.Teile, f.teile);
    }
}

// The result is the index of "°A" when it sits at index 1 to 78, so "Summe °A1200|x" gives 6. At
// index 0 the whole line is the command; at index 79, or with no "°A" at all, the result is -1.
TEST_F(DruckBefehle, AbsoluteTextIsSplitOffAtPositionsTwoToSeventyNine)
{
    struct Fall
    {
        QString zeile;
        int stelle;
    };
    const Fall faelle[] = {
            {QStringLiteral("Summe °A1200|x"), 6},
            {QStringLiteral("°A1200|x"), -1},
            {QStringLiteral("x°A1|y"), 1},
            {QString(78, u'x') + QStringLiteral("°A1|y"), 78},
            {QString(79, u'x') + QStringLiteral("°A1|y"), -1},
            {QStringLiteral("ohne"), -1},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.zeile.toStdString());
        EXPECT_EQ(absolutTextTrennstelle(f.zeile), f.stelle);
    }
}

// A chart head starts from Typ 1 and zeros, and "|"-separated key:value pairs override those
// values. A value may itself contain ":", as in "text:Last: Raum", and hliniey:2 leaves HLinieY
// false. With a previous head passed in, Links and Hoehe carry over, while Text and HLinieX do
// not. An unknown or unreadable Typ falls back to 1 and sets TypUngueltig, Hoehe 5000 becomes 100
// and a negative Links becomes 0.
TEST_F(DruckBefehle, ChartHeadTakesKeysDefaultsAndThePreviousBlock)
{
    const DiagrammKopf erster = diagrammKopfLesen(QStringLiteral("°Dc"));
    EXPECT_EQ(erster.Typ, 1);
    EXPECT_EQ(erster.Links, 0);
    EXPECT_EQ(erster.Breite, 0);
    EXPECT_EQ(erster.Hoehe, 0);
    EXPECT_TRUE(erster.Text.isEmpty());
    EXPECT_FALSE(erster.HLinieX);
    EXPECT_FALSE(erster.TypUngueltig);

    const DiagrammKopf k = diagrammKopfLesen(QStringLiteral(
            "°Dctyp:3|links:10|breite:80|hoehe:40|text:Last: Raum|hliniex:1|hliniey:2"));
    EXPECT_EQ(k.Typ, 3);
    EXPECT_EQ(k.Links, 10);
    EXPECT_EQ(k.Breite, 80);
    EXPECT_EQ(k.Hoehe, 40);
    EXPECT_EQ(k.Text, QStringLiteral("Last: Raum"));
    EXPECT_TRUE(k.HLinieX);
    EXPECT_FALSE(k.HLinieY);

    const DiagrammKopf folge = diagrammKopfLesen(QStringLiteral("°Dctyp:9|breite:50"), k);
    EXPECT_EQ(folge.Typ, 1);
    EXPECT_TRUE(folge.TypUngueltig);
    EXPECT_EQ(folge.Links, 10);
    EXPECT_EQ(folge.Breite, 50);
    EXPECT_EQ(folge.Hoehe, 40);
    EXPECT_TRUE(folge.Text.isEmpty());
    EXPECT_FALSE(folge.HLinieX);

    const DiagrammKopf absurd = diagrammKopfLesen(QStringLiteral("°Dctyp:x|hoehe:5000|links:-3"));
    EXPECT_TRUE(absurd.TypUngueltig);
    EXPECT_EQ(absurd.Typ, 1);
    EXPECT_EQ(absurd.Hoehe, 100);
    EXPECT_EQ(absurd.Links, 0);
}

// In these cases a parameter starting with A or C becomes Arial or Courier New, so "Arial Black"
// collapses to Arial. Other names pass through unchanged, and an empty one stays empty. Sizes
// round with a decimal comma: 10,6 gives 11 and 11,5 gives 12, while "10.5" gives 10. Empty,
// unreadable or negative sizes give 1, and 1e9 gives kMaxSchriftgroesse.
TEST_F(DruckBefehle, FontCommandsSelectNameAndRoundedClampedSize)
{
    const struct
    {
        const char *zeile;
        const char *name;
    } namen[] = {
            {"°FA", "Arial"},
            {"°FArial Black", "Arial"},
            {"°FC", "Courier New"},
            {"°FCourier New", "Courier New"},
            {"°FTimes New Roman", "Times New Roman"},
            {"°F", ""},
    };
    for (const auto &f : namen) {
        SCOPED_TRACE(f.zeile);
        EXPECT_EQ(schriftartLesen(QString::fromUtf8(f.zeile)), QString::fromUtf8(f.name));
    }
    const struct
    {
        const char *zeile;
        int groesse;
    } groessen[] = {
            {"°H10", 10},
            {"°H 10", 10},
            {"°H10,6", 11},
            {"°H10.5", 10},
            {"°H11,5", 12},
            {"°H", 1},
            {"°Hgross", 1},
            {"°H-8", 1},
            {"°H1e9", kMaxSchriftgroesse},
    };
    for (const auto &f : groessen) {
        SCOPED_TRACE(f.zeile);
        EXPECT_EQ(schriftgroesseLesen(QString::fromUtf8(f.zeile)), f.groesse);
    }
}

// A registration splits at the first two "|": the lowercased name, the kind, and everything after
// it as data, further "|" included. A call is a comma list: the lowercased name, then options,
// each a letter with an optional number and "%". Here Q7 and the empty field produce no option, so
// seven option fields give five options.
TEST_F(DruckBefehle, PictureRegistrationAndCallsSplitNameKindAndOptions)
{
    const GrafikRegistrierung r = grafikRegistrierungLesen(
            QStringLiteral("°GXLogo|QRDATA|w=2,h=2,data=1001|x"));
    EXPECT_EQ(r.Name, QStringLiteral("logo"));
    EXPECT_EQ(r.Art, QStringLiteral("QRDATA"));
    EXPECT_EQ(r.Daten, QStringLiteral("w=2,h=2,data=1001|x"));

    const GrafikRegistrierung nurName = grafikRegistrierungLesen(QStringLiteral("°GXBild"));
    EXPECT_EQ(nurName.Name, QStringLiteral("bild"));
    EXPECT_TRUE(nurName.Art.isEmpty());
    EXPECT_TRUE(nurName.Daten.isEmpty());

    const GrafikAufruf a = grafikAufrufLesen(QStringLiteral("Logo,Z,B50%,Q7,L-20,,O12,B30"));
    EXPECT_EQ(a.Name, QStringLiteral("logo"));
    // ASSERT stops the test before the fixed indices below could run past the list.
    ASSERT_EQ(a.Optionen.size(), 5);
    EXPECT_EQ(a.Optionen[0].Buchstabe, u'Z');
    EXPECT_EQ(a.Optionen[1].Buchstabe, u'B');
    EXPECT_EQ(a.Optionen[1].Wert, 50);
    EXPECT_TRUE(a.Optionen[1].Prozent);
    EXPECT_EQ(a.Optionen[2].Buchstabe, u'L');
    EXPECT_EQ(a.Optionen[2].Wert, -20);
    EXPECT_EQ(a.Optionen[3].Buchstabe, u'O');
    EXPECT_EQ(a.Optionen[3].Wert, 12);
    EXPECT_EQ(a.Optionen[4].Wert, 30);
    EXPECT_FALSE(a.Optionen[4].Prozent);

    // An empty call string yields an empty name rather than an error.
    EXPECT_TRUE(grafikAufrufLesen(QString()).Name.isEmpty());
    const GrafikAufruf kaputt = grafikAufrufLesen(QStringLiteral("x,Babc"));
    ASSERT_EQ(kaputt.Optionen.size(), 1);
    // An option letter whose number cannot be read still counts, with Wert -1.
    EXPECT_EQ(kaputt.Optionen[0].Wert, -1);
}

TEST_F(DruckBefehle, HeadAndFootLinesGoToTheirSetAndLine)
{
    struct Fall
    {
        const char *zeile;
        bool folge;
        int nummer;
        const char *text;
    };
    const Fall faelle[] = {
            {"°K0Projekt", false, 0, "Projekt"},
            {"°K1Zeile 2", false, 1, "Zeile 2"},
            {"°K2", false, 2, ""},
            {"°K-°", false, 3, "°"},
            {"°KS1_0_Links|Mitte|Rechts", false, 0, "Links|Mitte|Rechts"},
            {"°KS1_2_Drei", false, 2, "Drei"},
            {"°KS2_1_Folge", true, 1, "Folge"},
            {"°KS1_U_xFuss [seite]", false, 3, "Fuss [seite]"},
            {"°KS2_U_x-", true, 3, "-"},
            {"°KS7_0_Erste", false, 0, "Erste"},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.zeile);
        const std::optional<KopfzeilenBefehl> k = kopfzeileLesen(QString::fromUtf8(f.zeile));
        ASSERT_TRUE(k.has_value());
        EXPECT_EQ(k->Folgeseiten, f.folge);
        EXPECT_EQ(k->Nummer, f.nummer);
        EXPECT_EQ(k->Text, QString::fromUtf8(f.text));
    }
    // "°KC" and "°KX" classify as commands in zeileEinordnen but are not head lines, so
    // kopfzeileLesen returns no value for them, as it does for the incomplete "°KS" forms.
    for (const char *ungueltig : {"°KS", "°KS1_", "°KS1_3_x", "°KX", "°KC", "°K"}) {
        SCOPED_TRACE(ungueltig);
        EXPECT_FALSE(kopfzeileLesen(QString::fromUtf8(ungueltig)).has_value());
    }
}

TEST_F(DruckBefehle, HeadSetsStartAsClearLeavesThemAndKcResetsThem)
{
    KopfFussSaetze s;
    EXPECT_EQ(s.Erste.Zeilen[3], QStringLiteral("°"));
    EXPECT_EQ(s.Folge.Zeilen[0], QStringLiteral("-"));
    EXPECT_EQ(s.Folge.Zeilen[3], QStringLiteral("-"));

    // The dereference relies on each of these lines returning a value, as the previous test
    // establishes for these forms.
    kopfzeileLesen(QStringLiteral("°K0A"))->anwenden(s);
    kopfzeileLesen(QStringLiteral("°K2C"))->anwenden(s);
    kopfzeileLesen(QStringLiteral("°K-eigener Fuss"))->anwenden(s);
    kopfzeileLesen(QStringLiteral("°KS2_0_Folgekopf"))->anwenden(s);
    EXPECT_EQ(s.Erste.Zeilen[0], QStringLiteral("A"));
    EXPECT_EQ(s.Erste.Zeilen[2], QStringLiteral("C"));
    EXPECT_EQ(s.Folge.Zeilen[0], QStringLiteral("Folgekopf"));

    kopfzeilenLoeschen(s);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(s.Erste.Zeilen[size_t(i)].isEmpty());
    }
    EXPECT_EQ(s.Erste.Zeilen[3], QStringLiteral("eigener Fuss"));
    EXPECT_EQ(s.Folge.Zeilen, (std::array<QString, 4>{"-", "", "", "-"}));
}

// Indent steps are multiplied by 127, so 3 gives 381. Missing or negative steps give 0, and 999
// stops at 40 × 127 = 5080.
TEST_F(DruckBefehle, IndentListAndAlignmentParameters)
{
    const struct
    {
        const char *zeile;
        int einzug;
    } einzuege[]
            = {{"°L1", 127}, {"°L3", 381}, {"°L0", 0}, {"°L", 0}, {"°L-2", 0}, {"°L999", 40 * 127}};
    for (const auto &f : einzuege) {
        SCOPED_TRACE(f.zeile);
        EXPECT_EQ(einzugLesen(QString::fromUtf8(f.zeile)), f.einzug);
    }

    // A list command without a kind ends the list and ignores any start value. Kinds match
    // case-sensitively by word or sample character. An unknown word like roman neither ends the
    // list nor sets a kind, but its start still counts. Start defaults to 1. A start of 0 survives
    // with dec but not with 1 or a, and an unreadable start gives 1.
    struct ListenFall
    {
        const char *zeile;
        bool ende;
        std::optional<ListenArt> art;
        int start;
    };
    const ListenFall listen[] = {
            {"°N", true, {}, 1},
            {"°N,5", true, {}, 1},
            {"°Ndec", false, ListenArt::Zahlen, 1},
            {"°Ndec,0", false, ListenArt::Zahlen, 0},
            {"°N1,0", false, ListenArt::Zahlen, 1},
            {"°N1,4", false, ListenArt::Zahlen, 4},
            {"°Nucltr", false, ListenArt::Grossbuchstaben, 1},
            {"°NA,3", false, ListenArt::Grossbuchstaben, 3},
            {"°Nlcltr", false, ListenArt::Kleinbuchstaben, 1},
            {"°Na,0", false, ListenArt::Kleinbuchstaben, 1},
            {"°Nlvlblt", false, ListenArt::Punkt, 1},
            {"°Nbullet", false, ListenArt::Punkt, 1},
            {"°N.", false, ListenArt::Punkt, 1},
            {"°NDEC", false, {}, 1},
            {"°Nroman,7", false, {}, 7},
            {"°Na,x", false, ListenArt::Kleinbuchstaben, 1},
    };
    for (const ListenFall &f : listen) {
        SCOPED_TRACE(f.zeile);
        const ListenBefehl l = listeLesen(QString::fromUtf8(f.zeile));
        EXPECT_EQ(l.Ende, f.ende);
        EXPECT_EQ(l.Art, f.art);
        EXPECT_EQ(l.Start, f.start);
    }

    // In these cases an empty code or 0 gives left, 1 right, 2 centred, and 3 and 7 justified. 12
    // gives right, while x and a leading blank both give justified.
    const struct
    {
        const char *zeile;
        Textausrichtung a;
    } ausrichtungen[] = {
            {"°XC", Textausrichtung::Links},
            {"°XC0", Textausrichtung::Links},
            {"°XC1", Textausrichtung::Rechts},
            {"°XC2", Textausrichtung::Zentriert},
            {"°XC3", Textausrichtung::Blocksatz},
            {"°XC7", Textausrichtung::Blocksatz},
            {"°XC12", Textausrichtung::Rechts},
            {"°XCx", Textausrichtung::Blocksatz},
            {"°XC 2", Textausrichtung::Blocksatz},
    };
    for (const auto &f : ausrichtungen) {
        SCOPED_TRACE(f.zeile);
        EXPECT_EQ(ausrichtungLesen(QString::fromUtf8(f.zeile)), f.a);
    }
}

// querLesen accepts only exactly "1". "°XA0" requests a restart and "°XB-" lifts the stop.
// festesDatumGilt takes just the parameter: here non-empty text counts, a single blank included,
// except text starting with "-".
TEST_F(DruckBefehle, PageCommandsReadTheirFlags)
{
    EXPECT_TRUE(querLesen(QStringLiteral("°Q1")));
    EXPECT_FALSE(querLesen(QStringLiteral("°Q0")));
    EXPECT_FALSE(querLesen(QStringLiteral("°Q")));
    EXPECT_FALSE(querLesen(QStringLiteral("°Q 1")));
    EXPECT_FALSE(querLesen(QStringLiteral("°Q11")));

    EXPECT_TRUE(seitenumbruchNeustart(QStringLiteral("°XA0")));
    EXPECT_FALSE(seitenumbruchNeustart(QStringLiteral("°XA")));

    EXPECT_TRUE(haltepunktAufheben(QStringLiteral("°XB-")));
    EXPECT_FALSE(haltepunktAufheben(QStringLiteral("°XB")));

    EXPECT_TRUE(festesDatumGilt(QStringLiteral("31.12.2024")));
    EXPECT_TRUE(festesDatumGilt(QStringLiteral(" ")));
    EXPECT_FALSE(festesDatumGilt(QString()));
    EXPECT_FALSE(festesDatumGilt(QStringLiteral("-")));
    EXPECT_FALSE(festesDatumGilt(QStringLiteral("-heute")));
}

// After "°T", an optional K with a head-row count comes before the border value; without K there
// is one head row. Each further field is a column: a number is a percent width, negative meaning
// right-aligned, "*" takes the rest, and "B" or an empty field takes the head width. The border
// selects the base letters of both formats. Right alignment adds r to both, and a head-width
// column adds B to its head format. An unreadable border gives -1, and an unreadable width gives
// 1, right-aligned.
TEST_F(DruckBefehle, TableDefinitionGivesHeadRowsBordersWidthsAndFormats)
{
    using Art = TabellenSpalte::Art;
    struct Spalte
    {
        Art typ;
        int wert;
        bool rechts;
        const char *kopf;
        const char *format;
    };
    struct Fall
    {
        const char *zeile;
        int kopfzeilen;
        int rahmen;
        std::vector<Spalte> spalten;
    };
    const Fall faelle[] = {
            {"°TK0|0,20,50,-30",
             0,
             0,
             {{Art::Prozent, 20, false, "F", ""},
              {Art::Prozent, 50, false, "F", ""},
              {Art::Prozent, 30, true, "Fr", "r"}}},
            {"°T0,-5,*,-10",
             1,
             0,
             {{Art::Prozent, 5, true, "Fr", "r"},
              {Art::Rest, 0, false, "F", ""},
              {Art::Prozent, 10, true, "Fr", "r"}}},
            {"°TK2,1,-6,*",
             2,
             1,
             {{Art::Prozent, 6, true, "LOURFr", "LURr"}, {Art::Rest, 0, false, "LOURF", "LUR"}}},
            {"°TK0|1,50,50",
             0,
             1,
             {{Art::Prozent, 50, false, "LOURF", "LOUR"},
              {Art::Prozent, 50, false, "LOURF", "LOUR"}}},
            {"°T2,B,-*",
             1,
             2,
             {{Art::Kopfbreite, 0, false, "URFB", "UR"}, {Art::Rest, 0, true, "URFr", "URr"}}},
            {"°T3,10,,10",
             1,
             3,
             {{Art::Prozent, 10, false, "UF", ""},
              {Art::Kopfbreite, 0, false, "UFB", "L"},
              {Art::Prozent, 10, false, "UF", ""}}},
            {"°T,40", 1, 0, {{Art::Prozent, 40, false, "F", ""}}},
            {"°Tx,40,abc",
             1,
             -1,
             {{Art::Prozent, 40, false, "", ""}, {Art::Prozent, 1, true, "r", "r"}}},
            {"°TK|7|25", 1, 7, {{Art::Prozent, 25, false, "", ""}}},
            {"°T", 1, 0, {}},
            {"°TK3", 3, 0, {}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.zeile);
        const TabellenDefinition t = tabelleLesen(QString::fromUtf8(f.zeile));
        EXPECT_EQ(t.KopfZeilen, f.kopfzeilen);
        EXPECT_EQ(t.Rahmen, f.rahmen);
        // ASSERT on the count stops before indexing past the parsed columns.
        ASSERT_EQ(size_t(t.Spalten.size()), f.spalten.size());
        for (size_t i = 0; i < f.spalten.size(); ++i) {
            SCOPED_TRACE(i);
            const TabellenSpalte &s = t.Spalten[qsizetype(i)];
            EXPECT_EQ(s.Typ, f.spalten[i].typ);
            EXPECT_EQ(s.Wert, f.spalten[i].wert);
            EXPECT_EQ(s.Rechts, f.spalten[i].rechts);
            EXPECT_EQ(s.KopfFormat, QString::fromUtf8(f.spalten[i].kopf));
            EXPECT_EQ(s.Format, QString::fromUtf8(f.spalten[i].format));
        }
    }
}

// breite takes Wert percent of the usable width and truncates. 20% of 1700 is 340 and 33% is 561,
// while 33% of 1001 is 330.33 and gives 330. The right-aligned -30 gives 30% of 1700, which is
// 510. Here the rest column gives 0, the head-width column gives 1, and a negative usable width
// gives 0.
TEST_F(DruckBefehle, TableWidthsArePercentOfTheUsableWidthTruncated)
{
    const TabellenDefinition t = tabelleLesen(QStringLiteral("°TK0|0,20,33,-30,*,B"));
    // A4 portrait with the margins of clear: 2100 - 200 - 200.
    EXPECT_EQ(t.Spalten[0].breite(1700), 340);
    EXPECT_EQ(t.Spalten[1].breite(1700), 561);
    EXPECT_EQ(t.Spalten[1].breite(1001), 330);
    EXPECT_EQ(t.Spalten[2].breite(1700), 510);
    EXPECT_EQ(t.Spalten[3].breite(1700), 0);
    EXPECT_EQ(t.Spalten[4].breite(1700), 1);
    EXPECT_EQ(t.Spalten[0].breite(-500), 0);
}

// A definition with 150 columns is cut to kMaxTabellenSpalten, and a head-row count of 5000 is
// limited to 100.
TEST_F(DruckBefehle, TableKeepsAtMost101Columns)
{
    QString zeile = QStringLiteral("°T0");
    for (int i = 0; i < 150; ++i) {
        zeile += QStringLiteral(",1");
    }
    EXPECT_EQ(tabelleLesen(zeile).Spalten.size(), kMaxTabellenSpalten);
    const TabellenDefinition viele = tabelleLesen(QStringLiteral("°TK5000|0,10"));
    EXPECT_EQ(viele.KopfZeilen, 100);
}

// Tokens are the parts after "°Z" split at "|", with empty parts kept. So "°Z|r||" gives four
// tokens and a bare "°Z" gives one empty token.
TEST_F(DruckBefehle, CellFormatTokensKeepEmptyOnes)
{
    EXPECT_EQ(zellformatTokens(QStringLiteral("°Z+|+C2z|+C2z")), (QStringList{"+", "+C2z", "+C2z"}));
    EXPECT_EQ(zellformatTokens(QStringLiteral("°Z|r||")), (QStringList{"", "r", "", ""}));
    EXPECT_EQ(zellformatTokens(QStringLiteral("°Z")), QStringList{QString()});
}

// The message functions must return these exact strings, character for character.
TEST_F(DruckBefehle, MessagesAreTheProgramsTexts)
{
    EXPECT_EQ(meldungDiagrammTyp(),
              QStringLiteral("Diagrammwert ausswerhalb des zulässigen Bereiches"));
    EXPECT_EQ(meldungTabellenbreite(), QStringLiteral("Tabellenbreite * negativ!"));
    EXPECT_EQ(meldungParameterFehlt(), QStringLiteral("druck.X: Parameter fehlt"));
    EXPECT_EQ(meldungGrafikFehlt(), QStringLiteral("Grafik nicht gefunden: "));
    EXPECT_EQ(meldungQrKennung(), QStringLiteral("QRDATA Kennung unbekannt:"));
    EXPECT_EQ(meldungQrDaten(), QStringLiteral("QRDATA w und h ergibt nich data"));
}
