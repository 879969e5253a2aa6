/*
 * Drives TTool_Print_Text against a measuring canvas that records each drawn string as "x,y,text"
 * and each TextOut call with its font height. Each tool starts at 100,100 with a given width and
 * list of paragraph lines, and Print returns the Y below the last line it placed. With a height
 * limit, Print records the paragraph breaks in Umbrueche and sets Fortsetzung. A later Print that
 * still has Fortsetzung set resumes after the break at the new Y. The cases cover alignment,
 * justification, word cutting, lists, blank runs, empty lines, tabs, absolute rows and the
 * one-time message for a command with no parameter.
 */
#include "print/layout/drucktext.h"
#include "print/layout/layoutmeldungen.h"

#include "support/fakes.h"

#include "messcanvas.h"

#include <gtest/gtest.h>

using namespace frigano;
using frigano::test::MessCanvas;

namespace {

// Default surface font: characters 7 wide, 11 high; a line advances trunc(1.1 × 11) = 12.
class DrucktextTest : public test::FoundationTest
{
protected:
    // The default width of 1000 holds 142 characters of the default font, so lines wrap only where
    // a test narrows it.
    TTool_Print_Text text(const QStringList &Zeilen, int Breite = 1000)
    {
        TTool_Print_Text t;
        t.Textzeilen = Zeilen;
        t.X = 100;
        t.Y = 100;
        t.Breite = Breite;
        return t;
    }
};

} // namespace

TEST_F(DrucktextTest, ParagraphThatDoesNotFitMovesWholeToTheNextRun)
{
    TTool_Print_Text t = text(
            {QStringLiteral("Eins"), QStringLiteral("Zwei"), QStringLiteral("Drei")});
    // Two lines take 24 of the 30 allowed and a third would reach 36, so the break falls before
    // paragraph 2 and Print returns 100 + 24 = 124.
    t.Hoehenlimit = 30;
    t.NurMessen = true;
    MessCanvas messen;
    EXPECT_EQ(t.Print(messen), 124);
    EXPECT_TRUE(t.Fortsetzung);
    EXPECT_EQ(t.Umbrueche, QList<int>{2});
    // Measuring fills Umbrueche and Fortsetzung but draws nothing.
    EXPECT_TRUE(messen.texte().isEmpty());

    t.NurMessen = false;
    // Clearing Fortsetzung makes the drawing pass start again from the first paragraph instead of
    // resuming after the break.
    t.Fortsetzung = false;
    MessCanvas seite1;
    EXPECT_EQ(t.Print(seite1), 124);
    EXPECT_TRUE(t.Fortsetzung);
    EXPECT_EQ(seite1.texte(),
              (QStringList{QStringLiteral("100,100,Eins"), QStringLiteral("100,112,Zwei")}));

    // Fortsetzung is still true from the pass before, so this run resumes with "Drei" at the new Y
    // and clears the flag once the text is finished.
    t.Y = 500;
    MessCanvas seite2;
    EXPECT_EQ(t.Print(seite2), 512);
    EXPECT_FALSE(t.Fortsetzung);
    EXPECT_EQ(seite2.texte(), QStringList{QStringLiteral("100,500,Drei")});
}

TEST_F(DrucktextTest, OverWideWordIsCutIntoPiecesThatAreNotJustified)
{
    // 50 wide: seven characters a line.
    TTool_Print_Text t = text({QStringLiteral("°XC3"), QStringLiteral("ab ABCDEFGHIJKLMNOPQ cd")},
                              50);
    // The 17-letter word cannot fit in 7 characters, so it takes lines of its own in pieces of 7,
    // 7 and 3, each starting at X rather than spread over the width.
    MessCanvas c;
    t.Print(c);
    EXPECT_EQ(c.texte(),
              (QStringList{QStringLiteral("100,100,ab"),
                           QStringLiteral("100,112,ABCDEFG"),
                           QStringLiteral("100,124,HIJKLMN"),
                           QStringLiteral("100,136,OPQ"),
                           QStringLiteral("100,148,cd")}));
}

TEST_F(DrucktextTest, HeadingsAlignWithinTheBox)
{
    // 12 pt: height -16, ten units a character; "Titel" 50 wide, centred on 500 + 1000 / 2.
    TTool_Print_Text t = text(
            {QStringLiteral("°XC2"), QStringLiteral("°ÜTitel"), QStringLiteral("x")});
    t.X = 500;
    MessCanvas c;
    // "x" is drawn at 124, so the heading advanced 24; the 10 pt line adds trunc(1.1 × 13) = 14,
    // giving 138.
    EXPECT_EQ(t.Print(c), 100 + 24 + 14);
    // Only the two text lines reach TextOut; the command lines draw nothing.
    ASSERT_EQ(c.calls.size(), 2);
    EXPECT_EQ(c.calls[0], QStringLiteral("TextOut(975,100,\"Titel\") h=-16"));
    // After the heading 10 pt; a centred line at X + Breite div 2 - width div 2.
    EXPECT_EQ(c.calls[1], QStringLiteral("TextOut(996,124,\"x\") h=-13"));
}

TEST_F(DrucktextTest, LinesAreAlignedJustifiedAndListed)
{
    struct Fall
    {
        const char *Name;
        QStringList Zeilen;
        int Breite;
        QStringList Soll;
    };
    // In the right case "abc" is 21 wide and ends at 100 + 1000, so it starts at 1079. In the
    // justified case 70 holds ten characters: "aa bb cc" uses 56, and the 14 left over split
    // across two gaps puts each word 21 + 7 = 28 after the one before (100, 128, 156). In the
    // single-word case "abcdef" stays at X, and the 9-letter word is cut into 7 and 2.
    const QList<Fall> faelle = {
            {"right", {"°XC1", "abc"}, 1000, {"1079,100,abc"}},
            {"justified, last line left",
             {"°XC3", "aa bb cc dd"},
             70,
             {"100,100,aa ", "128,100,bb ", "156,100,cc ", "100,112,dd"}},
            {"justified single word starts at X",
             {"°XC3", "abcdef ghijklmno"},
             50,
             {"100,100,abcdef", "100,112,ghijklm", "100,124,no"}},
            {"two blanks keep one, three keep two", {"a  b   c"}, 1000, {"100,100,a b  c"}},
            {"letters from a)",
             {"°Na,0", "eins", "zwei"},
             1000,
             {"111,100,a)", "128,100,eins", "111,124,b)", "128,124,zwei"}},
            {"numbers may start at 0)", {"°N1,0", "null"}, 1000, {"111,100,0)", "128,100,null"}},
            {"list keeps left under °XC3",
             {"°N.", "°XC3", "aa bb cc"},
             63,
             {"111,100,•", "121,100,aa bb", "121,112,cc"}},
            {"other commands print as text",
             {"°T0,50", "°L2", "°Zabc", "°KO"},
             1000,
             {"100,100,°T0,50", "100,112,°Zabc", "100,124,°KO"}},
            {"absolute rows", {"°A300x50,600|a|b|c"}, 1000, {"300,50,a", "600,50,b", "300,62,c"}},
    };
    // List markers sit at 111 with the text at 128, or at 121 after the bullet. °L2 leaves no line
    // while the other commands print verbatim. The absolute row places cells at 300 and 600 from Y
    // 50 and wraps the third cell to 62.
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Name);
        TTool_Print_Text t = text(f.Zeilen, f.Breite);
        MessCanvas c;
        t.Print(c);
        EXPECT_EQ(c.texte(), f.Soll);
    }
}

TEST_F(DrucktextTest, EmptyLineEndingAListAdvancesOnlyTheExcess)
{
    // The empty line advances max(12, 11 + 4) = 15; ending a list it takes back 12.
    TTool_Print_Text ohne = text({QStringLiteral("x"), QString(), QStringLiteral("y")});
    MessCanvas a;
    ohne.Print(a);
    // "x" sits at 100, and the empty line from 112 advances 15, so "y" lands at 127.
    EXPECT_EQ(a.texte().last(), QStringLiteral("100,127,y"));

    TTool_Print_Text liste = text(
            {QStringLiteral("°N."), QStringLiteral("x"), QString(), QStringLiteral("y")});
    MessCanvas b;
    liste.Print(b);
    // Ending the list, the empty line advances only 15 - 12 = 3, so "y" lands at 112 + 3 = 115.
    EXPECT_EQ(b.texte().last(), QStringLiteral("100,115,y"));
}

TEST_F(DrucktextTest, LineTallerThanTheRoomStillAdvances)
{
    TTool_Print_Text t = text({QStringLiteral("Eins"), QStringLiteral("Zwei")});
    // At the top of a page a 12-high line still takes its height although only 5 are allowed, so
    // one paragraph is placed and the break is recorded after it.
    t.Hoehenlimit = 5;
    t.NurMessen = true;
    MessCanvas c;
    EXPECT_EQ(t.Print(c), 112);
    EXPECT_TRUE(t.Fortsetzung);
    EXPECT_EQ(t.Umbrueche, QList<int>{1});
    t.Y = 500;
    EXPECT_EQ(t.Print(c), 512);
    EXPECT_FALSE(t.Fortsetzung);

    // Below the top of a page a fresh text moves on whole instead.
    TTool_Print_Text unten = text({QStringLiteral("Eins")});
    unten.Hoehenlimit = 5;
    unten.NurMessen = true;
    // With Seitenanfang false the line is not forced: Print places nothing, returns Y unchanged
    // and sets Fortsetzung, so the whole text moves to the next run.
    unten.Seitenanfang = false;
    EXPECT_EQ(unten.Print(c), 100);
    EXPECT_TRUE(unten.Fortsetzung);
    unten.NurMessen = false;
    unten.Fortsetzung = false;
    MessCanvas zeichnen;
    EXPECT_EQ(unten.Print(zeichnen), 100);
    EXPECT_TRUE(unten.Fortsetzung);
    EXPECT_TRUE(zeichnen.texte().isEmpty());
    // Resuming at 400 with Fortsetzung still set prints the text from its first paragraph.
    unten.Y = 400;
    unten.Print(zeichnen);
    EXPECT_EQ(zeichnen.texte(), QStringList{QStringLiteral("100,400,Eins")});
}

TEST_F(DrucktextTest, MissingParameterIsShownOncePerRendering)
{
    LayoutMeldungen meldungen;
    TTool_Print_Text t = text({QStringLiteral("°X"), QStringLiteral("°X")});
    t.Meldungen = &meldungen;
    MessCanvas c;
    t.Print(c);
    // Both °X lines and both Print calls share a single message.
    t.Print(c);
    ASSERT_EQ(ui.requests.size(), 1);
    EXPECT_EQ(ui.requests[0].text, QStringLiteral("druck.X: Parameter fehlt"));
    // Clearing the messages lets the same missing parameter be reported again.
    meldungen.leeren();
    t.Print(c);
    EXPECT_EQ(ui.requests.size(), 2);
}

TEST_F(DrucktextTest, TabsGoToStopsEvery127)
{
    TTool_Print_Text t = text({QStringLiteral("ab\tc"), QStringLiteral("abcdefghijklmnopqrst\tc")});
    MessCanvas c;
    // "ab" is 14 wide, so "c" moves to the stop at 100 + 127 = 227. The 20 letters reach 240, past
    // that stop, so the second "c" moves to 100 + 254 = 354.
    t.Print(c);
    EXPECT_EQ(c.texte(),
              (QStringList{QStringLiteral("100,100,ab"),
                           QStringLiteral("227,100,c"),
                           QStringLiteral("100,112,abcdefghijklmnopqrst"),
                           QStringLiteral("354,112,c")}));
}
