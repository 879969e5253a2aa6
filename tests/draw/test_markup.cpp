#include "draw/markup.h"

#include "draw/canvas.h"
#include "base/clock.h"

#include "support/fakes.h"
#include "support/recordingcanvas.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <memory>
#include <random>

using namespace frigano;
using namespace Qt::StringLiterals;
using frigano::test::RecordingCanvas;

namespace {

// Recording surfaces only; the main form's canvas is a recording surface too (|h| units per
// character) and the clock stands at 14:07:09.
class Markup : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setMainFormCanvas(&mainCanvas);
        setClock(&fixedClock);
    }
    void TearDown() override
    {
        setMainFormCanvas(nullptr);
        setClock(nullptr);
    }

    struct Result
    {
        int width = 0;
        int height = 0;
        QStringList calls;
    };

    static Result surface(RecordingCanvas &canvas, const QString &text, int width = 0)
    {
        Result r;
        r.width = width;
        canvas.DrawMarkup(0, 0, text, r.width, r.height);
        r.calls = canvas.calls;
        return r;
    }
    static Result plain(RecordingCanvas &canvas, const QString &text, int width = 0)
    {
        Result r;
        r.width = width;
        DrawMarkupText(&canvas, 0, 0, text, r.width, r.height);
        r.calls = canvas.calls;
        return r;
    }

    RecordingCanvas mainCanvas{11};
    test::FixedClock fixedClock{QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))};
};

QString join(const QStringList &calls)
{
    return calls.join(u'\n');
}

} // namespace

TEST(MarkupTokens, SplitsCodesFromText)
{
    using K = MarkupToken::Kind;
    const struct
    {
        QString text;
        QList<MarkupToken> tokens;
    } cases[] = {
            {u""_s, {{K::Text, u""_s}}},
            {u"abc"_s, {{K::Text, u"abc"_s}}},
            {u"°(FETT x"_s, {{K::Text, u""_s}, {K::Command, u"fett"_s}, {K::Text, u"x"_s}}},
            {u"a°(colrot"_s, {{K::Text, u"a"_s}, {K::Command, u"colrot"_s}, {K::Text, u""_s}}},
            {u"°(a  b"_s, {{K::Text, u""_s}, {K::Command, u"a"_s}, {K::Text, u" b"_s}}},
            {u"°( x"_s, {{K::Text, u""_s}, {K::Command, u""_s}, {K::Text, u"x"_s}}},
            {u"°(ÄÖÜ x"_s, {{K::Text, u""_s}, {K::Command, u"äöü"_s}, {K::Text, u"x"_s}}},
            // A command followed by a character that cannot continue a word ends there; the
            // rest of the word and the blank stay text.
            {u"°(-sub."_s, {{K::Text, u""_s}, {K::Command, u"-sub"_s}, {K::Text, u"."_s}}},
            {u"°(-SUB/diffus :"_s,
             {{K::Text, u""_s}, {K::Command, u"-sub"_s}, {K::Text, u"/diffus :"_s}}},
            {u"°(col-sub, x"_s, {{K::Text, u""_s}, {K::Command, u"col-sub"_s}, {K::Text, u", x"_s}}},
            {u"°(delta)"_s, {{K::Text, u""_s}, {K::Command, u"delta"_s}, {K::Text, u")"_s}}},
            // Otherwise the word is whole: a command that takes a value, a word that goes on
            // with a letter or a digit, a word that begins with no command.
            {u"°(colfs8,5 x"_s, {{K::Text, u""_s}, {K::Command, u"colfs8,5"_s}, {K::Text, u"x"_s}}},
            {u"°(color#00ff00."_s,
             {{K::Text, u""_s}, {K::Command, u"color#00ff00."_s}, {K::Text, u""_s}}},
            {u"°(subway. x"_s, {{K::Text, u""_s}, {K::Command, u"subway."_s}, {K::Text, u"x"_s}}},
            {u"°(-sub1"_s, {{K::Text, u""_s}, {K::Command, u"-sub1"_s}, {K::Text, u""_s}}},
            {u"°(x.y"_s, {{K::Text, u""_s}, {K::Command, u"x.y"_s}, {K::Text, u""_s}}},
            // The dotted word ends at a blank (dropped) or before the next degree sign.
            {u"°.Q x"_s, {{K::Text, u""_s}, {K::Dot, u"Q"_s}, {K::Text, u"x"_s}}},
            {u"°.Q°,gesamt"_s, {{K::Text, u""_s}, {K::Dot, u"Q"_s}, {K::Text, u"°,gesamt"_s}}},
            {u"°.Q°(sub"_s,
             {{K::Text, u""_s},
              {K::Dot, u"Q"_s},
              {K::Text, u""_s},
              {K::Command, u"sub"_s},
              {K::Text, u""_s}}},
            {u"°.ab°.c"_s,
             {{K::Text, u""_s},
              {K::Dot, u"ab"_s},
              {K::Text, u""_s},
              {K::Dot, u"c"_s},
              {K::Text, u""_s}}},
            // A degree sign before any other character is text.
            {u"°x° 5°"_s, {{K::Text, u"°x° 5°"_s}}},
            {u"°°."_s, {{K::Text, u"°"_s}, {K::Dot, u""_s}, {K::Text, u""_s}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const QList<MarkupToken> tokens = markupTokens(c.text);
        ASSERT_EQ(tokens.size(), c.tokens.size());
        for (qsizetype i = 0; i < tokens.size(); ++i) {
            EXPECT_EQ(tokens[i].kind, c.tokens[i].kind) << i;
            EXPECT_EQ(tokens[i].text, c.tokens[i].text) << i;
        }
    }
}

// Both painters on a surface with 7 units per character and height 11 (4 per character in
// sub- and superscript), drawn at (0, 0): the text's top is at Y + 2.
TEST(MarkupTokens, OnlySwitchesDrawNothing)
{
    const std::pair<QString, bool> Faelle[] = {
            {u"°(colfett"_s, true},
            {u"°(col-°(sub"_s, true},
            {u"°(-super"_s, true},
            {u"°(colfett 1.076.695"_s, false},
            {u"°(-sub."_s, false},
            {u"°(delta"_s, false},
            {u"°(date"_s, false},
            {u"°.Q"_s, false},
            {u"1.076.695"_s, false},
            {QString(), false},
    };
    for (const auto &[text, stumm] : Faelle) {
        EXPECT_EQ(onlyMarkupCodes(text), stumm) << text.toStdString();
    }
}

TEST_F(Markup, GoldenCallsOfBothPainters)
{
    const QString dotQ = u"TextOut(2,2,\"Q\")\nEllipse(5,1,6,3) solid fill=000000 pen=000000"_s;
    const struct
    {
        QString text;
        QString surfaceCalls;
        int surfaceWidth;
        int surfaceHeight;
        QString plainCalls;
        int plainWidth;
        int plainHeight;
    } cases[] = {
            // Every piece on the surface advances by its width + 2, the last one too; the
            // plain painter's last piece has no gap. A dot of 1 unit above the middle of Q.
            {u"°.Q"_s, dotQ, 12, 16, dotQ, 10, 13},
            {u"°.Q°(colsub P,f°(col-sub"_s,
             dotQ + u"\nTextOut(12,2,\"P,f\") sub"_s,
             28,
             16,
             dotQ + u"\nTextOut(12,2,\"P,f\")"_s,
             35,
             13},
            {u"°.Q°,gesamt"_s,
             dotQ + u"\nTextOut(10,2,\"°,gesamt\")"_s,
             68,
             16,
             dotQ + u"\nTextOut(10,2,\"°,gesamt\")"_s,
             66,
             13},
            // The surface's subscript is its own script-aware output and advances with the
            // reduced font; the plain painter shifts and shrinks the text itself, advances
            // with the full-size width and adds the shift to the line height.
            {u"b°(sub 1 °(-sub  Vorgabe"_s,
             u"TextOut(0,2,\"b\")\nTextOut(9,2,\"1 \") sub\nTextOut(19,2,\" Vorgabe\")"_s,
             77,
             15,
             u"TextOut(0,2,\"b\")\nTextOut(9,6,\"1 \") h=-7\nTextOut(25,2,\" Vorgabe\")"_s,
             81,
             15},
            {u"x°(super 2"_s,
             u"TextOut(0,2,\"x\")\nTextOut(9,2,\"2\") super"_s,
             15,
             15,
             u"TextOut(0,2,\"x\")\nTextOut(10,0,\"2\") h=-7"_s,
             16,
             13},
            {u"t°(colsub NR°(col-sub "_s,
             u"TextOut(0,2,\"t\")\nTextOut(9,2,\"NR\") sub"_s,
             21,
             15,
             u"TextOut(0,2,\"t\")\nTextOut(9,2,\"NR\")"_s,
             25,
             13},
            // A symbol in subscript: the surface draws it reduced, the plain painter in full
            // size on the line.
            {u"°(sub °(alpha x"_s,
             u"TextOut(6,2,\"a\") font=Symbol sub\nTextOut(11,2,\"x\") sub"_s,
             17,
             15,
             u"TextOut(6,2,\"a\") font=Symbol\nTextOut(14,6,\"x\") h=-7"_s,
             21,
             15},
            {u"°(date"_s,
             u"TextOut(4,2,\"14:07:09\")"_s,
             63,
             15,
             u"TextOut(4,2,\"14:07:09\")"_s,
             61,
             13},
            // Words no table lists are drawn in lower case; "fs" without "col" is no command.
            {u"°(Unbekannt x"_s,
             u"TextOut(4,2,\"unbekannt\")\nTextOut(68,2,\"x\")"_s,
             77,
             15,
             u"TextOut(4,2,\"unbekannt\")\nTextOut(68,2,\"x\")"_s,
             75,
             13},
            {u"°(fs12 x"_s,
             u"TextOut(4,2,\"fs12\")\nTextOut(33,2,\"x\")"_s,
             42,
             15,
             u"TextOut(4,2,\"fs12\")\nTextOut(33,2,\"x\")"_s,
             40,
             13},
            // An empty command word advances by 3 and draws nothing.
            {u"°( x"_s, u"TextOut(5,2,\"x\")"_s, 14, 15, u"TextOut(5,2,\"x\")"_s, 12, 13},
            {u"a°("_s, u"TextOut(0,2,\"a\")"_s, 14, 15, u"TextOut(0,2,\"a\")"_s, 12, 13},
            {u"°°(fett"_s,
             u"TextOut(0,2,\"°\")\nTextOut(11,2,\"fett\")"_s,
             42,
             15,
             u"TextOut(0,2,\"°\")\nTextOut(11,2,\"fett\")"_s,
             40,
             13},
            // A dot over nothing at the end of the text.
            {u"a°."_s,
             u"TextOut(0,2,\"a\")\nEllipse(9,1,10,3) solid fill=000000 pen=000000"_s,
             12,
             16,
             u"TextOut(0,2,\"a\")\nEllipse(9,1,10,3) solid fill=000000 pen=000000"_s,
             10,
             13},
            // "col-": black, plain, 10 pt (-13); on the surface also normal script. The empty
            // pieces between the commands count with the 20 pt font's height (27).
            {u"°(colfett °(colrot °(colfs20 °(colsuper °(col- x"_s,
             u"TextOut(10,2,\"x\") h=-13"_s,
             20,
             31,
             u"TextOut(10,2,\"x\") h=-13"_s,
             18,
             27},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        RecordingCanvas s;
        const Result rs = surface(s, c.text);
        EXPECT_EQ(join(rs.calls), c.surfaceCalls);
        EXPECT_EQ(rs.width, c.surfaceWidth);
        EXPECT_EQ(rs.height, c.surfaceHeight);
        RecordingCanvas p;
        const Result rp = plain(p, c.text);
        EXPECT_EQ(join(rp.calls), c.plainCalls);
        EXPECT_EQ(rp.width, c.plainWidth);
        EXPECT_EQ(rp.height, c.plainHeight);
    }
}

// "°(" + word + " x" on a surface whose font colour is grey (808080): the call that draws
// "x" after the command, on the surface and with the plain painter.
TEST_F(Markup, EveryCommandWord)
{
    const struct
    {
        QString word;
        QString surfaceCall;
        QString plainCall;
    } cases[] = {
            {u"colfett"_s, u"color=808080 style=B"_s, u"color=808080 style=B"_s},
            {u"COLFETT"_s, u"color=808080 style=B"_s, u"color=808080 style=B"_s},
            {u"colkursiv"_s, u"color=808080 style=I"_s, u"color=808080 style=I"_s},
            {u"coldurch"_s, u"color=808080 style=S"_s, u"color=808080 style=S"_s},
            {u"col_"_s, u"color=808080 style=U"_s, u"color=808080 style=U"_s},
            {u"colrot"_s, u"color=0000FF"_s, u"color=0000FF"_s},
            {u"colred"_s, u"color=0000FF"_s, u"color=0000FF"_s},
            {u"colblau"_s, u"color=FF0000"_s, u"color=FF0000"_s},
            {u"colblue"_s, u""_s, u""_s},
            {u"colgrün"_s, u"color=008000"_s, u"color=008000"_s},
            {u"COLGRÜN"_s, u"color=008000"_s, u"color=008000"_s},
            {u"colgreen"_s, u"color=008000"_s, u"color=008000"_s},
            {u"colgelb"_s, u"color=00FFFF"_s, u"color=00FFFF"_s},
            {u"colyellow"_s, u"color=00FFFF"_s, u"color=00FFFF"_s},
            {u"colweiß"_s, u"color=FFFFFF"_s, u"color=FFFFFF"_s},
            {u"colwhite"_s, u"color=FFFFFF"_s, u"color=FFFFFF"_s},
            {u"colschwarz"_s, u""_s, u""_s},
            {u"col"_s, u""_s, u""_s},
            {u"col#ff0000"_s, u"color=0000FF"_s, u"color=0000FF"_s},
            {u"colclblue"_s, u"color=FF0000"_s, u"color=FF0000"_s},
            // "color...": the surface reads the rest after "or", the plain painter all of it.
            {u"color#00ff80"_s, u"color=80FF00"_s, u""_s},
            {u"colorclred"_s, u"color=0000FF"_s, u""_s},
            {u"color-"_s, u""_s, u""_s},
            {u"colfs12"_s, u"h=-16 color=808080"_s, u"h=-16 color=808080"_s},
            // No number: size -1, a positive height of 1.
            {u"colfs"_s, u"h=1 color=808080"_s, u"h=1 color=808080"_s},
            {u"colfontname=courier_new"_s,
             u"font=courier new color=808080"_s,
             u"font=courier new color=808080"_s},
            {u"colsub"_s, u"color=808080 sub"_s, u""_s},
            {u"colsuper"_s, u"color=808080 super"_s, u""_s},
            {u"col-sub"_s, u"color=808080"_s, u""_s},
            {u"sub"_s, u"color=808080 sub"_s, u"h=-7 color=808080"_s},
            {u"super"_s, u"color=808080 super"_s, u"h=-7 color=808080"_s},
            {u"-sub"_s, u"color=808080"_s, u"color=808080"_s},
            {u"-super"_s, u"color=808080"_s, u"color=808080"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.word.toStdString());
        const QString text = u"°("_s + c.word + u" x"_s;
        RecordingCanvas s;
        s.SetFontColor(0x808080);
        const Result rs = surface(s, text);
        ASSERT_EQ(rs.calls.size(), 1);
        EXPECT_EQ(rs.calls[0], (u"TextOut(2,2,\"x\") "_s + c.surfaceCall).trimmed());

        RecordingCanvas p;
        p.SetFontColor(0x808080);
        const Result rp = plain(p, text);
        ASSERT_EQ(rp.calls.size(), 1);
        // The plain painter shifts a last piece in sub- or superscript itself.
        const QString at = c.word == u"sub"     ? u"TextOut(2,6,\"x\") "_s
                           : c.word == u"super" ? u"TextOut(3,0,\"x\") "_s
                                                : u"TextOut(2,2,\"x\") "_s;
        EXPECT_EQ(rp.calls[0], (at + c.plainCall).trimmed());
    }
}

// Every symbol word draws one character of the "Symbol" font at X + 2, advances by its width
// + 3 and gives the previous font back.
TEST_F(Markup, SymbolWords)
{
    const struct
    {
        const char16_t *word;
        int code;
    } cases[] = {
            {u">=", 179},    {u"=>", 179},    {u"=<", 163},     {u"<=", 163},      {u"->", 174},
            {u"<-", 172},    {u"*", 215},     {u"~", 187},      {u"<>", 185},      {u"not", 185},
            {u"+-", 177},    {u"quer", 198},  {u"sum", 83},     {u"sqrt", 214},    {u"copy", 211},
            {u"alpha", 97},  {u"beta", 98},   {u"delta", 68},   {u"epsilon", 101}, {u"eta", 104},
            {u"gamma", 103}, {u"kappa", 107}, {u"lambda", 108}, {u"nüh", 110},     {u"ohm", 87},
            {u"omega", 119}, {u"phi", 106},   {u"pi", 112},     {u"roh", 114},     {u"tau", 116},
            {u"teta", 74},   {u"zeta", 122},  {u"ALPHA", 97},
    };
    for (const auto &c : cases) {
        const QString word = QString::fromUtf16(c.word);
        SCOPED_TRACE(word.toStdString());
        const QString expected = u"TextOut(4,2,\""_s + QChar(char16_t(c.code))
                                 + u"\") font=Symbol\nTextOut(12,2,\"x\")"_s;
        RecordingCanvas s;
        const Result rs = surface(s, u"°("_s + word + u" x"_s);
        EXPECT_EQ(join(rs.calls), expected);
        EXPECT_EQ(rs.width, 21);
        RecordingCanvas p;
        const Result rp = plain(p, u"°("_s + word + u" x"_s);
        EXPECT_EQ(join(rp.calls), expected);
        EXPECT_EQ(rp.width, 19);
        EXPECT_EQ(p.GetFontName(), u"Arial"_s);
    }
}

TEST_F(Markup, DotSizeFollowsFontHeightAndLeavesClearBrush)
{
    RecordingCanvas s;
    s.SetFontHeight(-40);
    s.SetFontColor(0x0000FF);
    int width = 0;
    int height = 0;
    s.DrawMarkup(10, 20, u"°.Q"_s, width, height);
    // 25 units per character at height 40: w = 26, d = trunc(40 * 0.1 + 0.3) = 4.
    EXPECT_EQ(join(s.calls),
              u"TextOut(12,22,\"Q\") h=-40 color=0000FF\n"
              "Ellipse(23,21,27,26) solid fill=0000FF pen=0000FF"_s);
    EXPECT_EQ(width, 2 + 26 + 2);
    EXPECT_EQ(height, 44 + 4); // round(40 * 1.1)
    EXPECT_EQ(s.GetBrushStyle(), bsClear);
    EXPECT_EQ(s.GetPenColor(), 0x0000FFu);
}

TEST_F(Markup, CommandAtTheEndIsCarriedOut)
{
    RecordingCanvas s;
    int width = 0;
    int height = 0;
    s.DrawMarkup(0, 0, u"a°(COLROT"_s, width, height);
    EXPECT_EQ(s.GetFontColor(), clRed);
    RecordingCanvas p;
    DrawMarkupText(&p, 0, 0, u"a°(colFett"_s, width, height);
    EXPECT_TRUE(p.GetFontStyle().testFlag(fsBold));
}

TEST_F(Markup, SurfaceKeepsChangesOnlyWhenAskedTo)
{
    const struct
    {
        int widthIn;
        TColor color;
        quint8 mode;
    } cases[] = {
            {0, clRed, ssSubscript}, // drawing keeps the changes
            {-2, clRed, ssSubscript}, // measuring that keeps them
            {-1, clBlack, ssNormal}, // measuring
            {-3, clBlack, ssNormal}, // any other negative value measures
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.widthIn);
        RecordingCanvas s;
        const Result r = surface(s, u"°(colrot °(colfs20 °(sub x"_s, c.widthIn);
        EXPECT_EQ(r.width, 2 + 2 + 2 + 11 + 2); // "x" in sub of size 20 (-27 * 2 / 3): 11
        EXPECT_EQ(s.GetFontColor(), c.color);
        EXPECT_EQ(s.GetSubSuper(), c.mode);
        EXPECT_EQ(s.GetFontHeight(), c.color == clRed ? -27 : -11);
        EXPECT_EQ(r.calls.isEmpty(), c.widthIn < 0);
    }
}

TEST_F(Markup, SurfaceScriptModeLastsFromCallToCall)
{
    RecordingCanvas s;
    s.TextOutMarkup(0, 0, u"°(super "_s); // the base class's TextOutMarkup draws nothing
    int width = 0;
    int height = 0;
    s.DrawMarkup(0, 0, u"°(super "_s, width, height);
    s.DrawMarkup(0, 20, u"x"_s, width, height);
    EXPECT_EQ(join(s.calls), u"TextOut(0,22,\"x\") super"_s);
    // The plain painter starts normal and leaves the surface's mode alone.
    RecordingCanvas p;
    p.SetSubSuper(ssSuperscript);
    DrawMarkupText(&p, 0, 0, u"x"_s, width, height);
    EXPECT_EQ(join(p.calls), u"TextOut(0,2,\"x\")"_s);
    EXPECT_EQ(p.GetSubSuper(), ssSuperscript);
    EXPECT_EQ(width, 7);
}

TEST_F(Markup, PlainMeasuringRestoresFontAndReportsSameSize)
{
    const QString texts[] = {
            u"b°(sub 1 °(-sub  Vorgabe"_s,
            u"°(colfett °(colkursiv °(col_ °(coldurch °(colblau °(colfontname=x °(colfs20 a"_s,
            u"°(colfs40 x"_s,
    };
    for (const QString &text : texts) {
        SCOPED_TRACE(text.toStdString());
        RecordingCanvas measured;
        measured.SetFontColor(0x808080);
        const Result m = plain(measured, text, -1);
        EXPECT_TRUE(m.calls.isEmpty());
        EXPECT_EQ(measured.GetFontName(), u"Arial"_s);
        EXPECT_EQ(measured.GetFontColor(), 0x808080u);
        EXPECT_EQ(measured.GetFontStyle(), TFontStyles());
        EXPECT_EQ(measured.GetFontHeight(), -11);

        RecordingCanvas drawn;
        drawn.SetFontColor(0x808080);
        const Result d = plain(drawn, text, 0);
        EXPECT_EQ(d.width, m.width);
        EXPECT_EQ(d.height, m.height);
        EXPECT_EQ(MarkupTextWidth(&measured, text), m.width);
        EXPECT_EQ(MarkupTextHeight(&measured, text), m.height);
    }
}

TEST_F(Markup, PlainHeightGrowsBy40AboveSize30)
{
    RecordingCanvas p;
    // Size 40 is height -53; 33 units per character.
    const Result r = plain(p, u"°(colfs40 x"_s);
    EXPECT_EQ(r.width, 2 + 33);
    EXPECT_EQ(r.height, 53 + 40);
    RecordingCanvas q;
    EXPECT_EQ(plain(q, u"°(colfs30 x"_s).height, 40);
}

// Tabs: the plain painter's stops are multiples of 116 from the start; the surface keeps at
// least 3 units and skips a stop that a column ends within 6 units of.
TEST_F(Markup, TabStops)
{
    const struct
    {
        int charWidth11;
        int columnChars;
        int plainSecond;
        int surfaceSecond;
    } cases[] = {
            {2, 25, 116, 116}, // column 50 (surface 52)
            {2, 58, 232, 232}, // column 116 (surface 118)
            {1, 108, 116, 116}, // column 108 (surface 110)
            {1, 109, 116, 232}, // surface 111: within 6 units of the stop, to the next one
            {1, 110, 116, 232}, // surface 112
            // Surface 113: past the near stop, and then less than 3 units before the next.
            {1, 111, 116, 348},
            {1, 0, 116, 116},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.columnChars);
        const QString text = QString(c.columnChars, u'a') + u"\tb"_s;
        RecordingCanvas p(c.charWidth11);
        plain(p, text);
        EXPECT_EQ(p.calls.last(), QStringLiteral("TextOut(%1,2,\"b\")").arg(c.plainSecond));
        RecordingCanvas s(c.charWidth11);
        surface(s, text);
        EXPECT_EQ(s.calls.last(), QStringLiteral("TextOut(%1,2,\"b\")").arg(c.surfaceSecond));
    }
    // Stops count from the start X; several tabs.
    RecordingCanvas p;
    int width = 0;
    int height = 0;
    DrawMarkupText(&p, 10, 0, u"a\t\tb\tc"_s, width, height);
    EXPECT_EQ(join(p.calls), u"TextOut(10,2,\"a\")\nTextOut(242,2,\"b\")\nTextOut(358,2,\"c\")"_s);
    EXPECT_EQ(width, 348 + 7);
}

TEST_F(Markup, PlainLastPieceMeasuredAgainOnMainForm)
{
    // Height -1: the canvas measures every character 0 wide; the main form's canvas measures
    // the last piece again in that height (1 unit per character) and gets its height back.
    RecordingCanvas p;
    p.SetFontHeight(-1);
    mainCanvas.SetFontHeight(-20);
    EXPECT_EQ(MarkupTextWidth(&p, u"abc°(fett abc"_s), 0 + 2 + 0 + 3 + 3);
    EXPECT_EQ(mainCanvas.GetFontHeight(), -20);
    // A last piece above 3,000 units wide.
    RecordingCanvas wide;
    mainCanvas.SetFontHeight(-11);
    EXPECT_EQ(MarkupTextWidth(&wide, QString(428, u'x')), 2996);
    EXPECT_EQ(MarkupTextWidth(&wide, QString(429, u'x')), 429 * 11);
    // A null canvas is the main form's canvas.
    EXPECT_EQ(MarkupTextWidth(nullptr, u"ab"_s), 22);
}

TEST_F(Markup, FitTextToWidth)
{
    RecordingCanvas c; // "..." is 21 units wide
    const struct
    {
        QString text;
        int maxWidth;
        QString result;
    } cases[] = {
            {u"abc"_s, 22, u"abc"_s},
            {u""_s, 10, u""_s},
            {u"abc"_s, 9, u"..."_s},
            {u"abc"_s, 21, u"..."_s},
            {u"abcdefghijklmnopqrst"_s, 100, u"abcdefghijk..."_s},
            {u"abcdefghijklmnopqrst"_s, 50, u"abcd..."_s},
    };
    for (const auto &c2 : cases) {
        SCOPED_TRACE(c2.maxWidth);
        QString result;
        FitTextToWidth(&c, c2.text, c2.maxWidth, result);
        EXPECT_EQ(result, c2.result);
    }
    // Any width: the longest head that fits with "..." into MaxWidth - 1.
    const QString text(60, u'w');
    for (int maxWidth = 10; maxWidth <= 450; ++maxWidth) {
        SCOPED_TRACE(maxWidth);
        QString result;
        FitTextToWidth(&c, text, maxWidth, result);
        const int m = maxWidth - 1;
        const QString expected = 7 * 60 <= m ? text
                                             : QString(qMax(0, (m - 21) / 7), u'w') + u"..."_s;
        EXPECT_EQ(result, expected);
    }
}

// Random texts from the markup's own pieces: neither painter may hang or crash, measuring
// and drawing agree, and measuring restores what it must.
TEST_F(Markup, RandomTextsAreSafe)
{
    const QString parts[] = {u"°"_s,    u"("_s,   u"."_s,    u" "_s,    u"\t"_s,
                             u"a"_s,    u"Q"_s,   u"col"_s,  u"sub"_s,  u"super"_s,
                             u"-"_s,    u"fs"_s,  u"12"_s,   u"fett"_s, u"alpha"_s,
                             u"date"_s, u"or#"_s, u"ff00"_s, u"_"_s,    u"fontname="_s,
                             u"°("_s,   u"°."_s,  u"Ω"_s,    u"ä"_s,    u"blau"_s};
    std::mt19937 random(20240305);
    std::uniform_int_distribution<int> length(0, 24);
    std::uniform_int_distribution<int> pick(0, int(std::size(parts)) - 1);
    for (int round = 0; round < 400; ++round) {
        QString text;
        for (int n = length(random); n > 0; --n) {
            text += parts[pick(random)];
        }
        SCOPED_TRACE(text.toStdString());

        RecordingCanvas s;
        const Result measured = surface(s, text, -1);
        EXPECT_EQ(s.GetFontHeight(), -11);
        EXPECT_EQ(s.GetFontColor(), 0u);
        EXPECT_EQ(s.GetSubSuper(), ssNormal);
        const Result drawn = surface(s, text, 0);
        EXPECT_EQ(drawn.width, measured.width);
        EXPECT_EQ(drawn.height, measured.height);
        EXPECT_GE(drawn.width, 2);

        RecordingCanvas p;
        const Result pm = plain(p, text, -1);
        EXPECT_EQ(p.GetFontName(), u"Arial"_s);
        const Result pd = plain(p, text, 0);
        EXPECT_EQ(pd.width, pm.width);
        EXPECT_EQ(pd.height, pm.height);
        EXPECT_GE(pd.width, 0);

        TmyCanvas base; // draws nothing, measures 0
        int width = 0;
        int height = 0;
        base.DrawMarkup(0, 0, text, width, height);
        DrawMarkupText(&base, 0, 0, text, width, height);
    }
}

// On a real image: the surface painter over a QPainter draws the same pixels as the surface's
// own operations for the same pieces.
TEST_F(Markup, SurfacePainterOnImageMatchesItsOperations)
{
    setMainFormCanvas(nullptr);
    auto render = [](auto &&paint) {
        QImage image(120, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            TCanvasOri canvas(std::make_unique<QPainter>(&image));
            canvas.SetFontSize(14);
            canvas.SetBrushStyle(bsClear);
            paint(canvas);
        }
        return image;
    };
    const QImage markup = render([](TCanvasOri &c) { c.TextOutMarkup(10, 5, u"°.Q°(sub f"_s); });
    const QImage manual = render([](TCanvasOri &c) {
        const int w = c.TextWidth(u"Q"_s) + 1;
        c.TextOut(12, 7, u"Q"_s);
        c.SetBrushStyle(bsSolid);
        c.SetPenColor(clBlack);
        c.SetBrushColor(clBlack);
        c.Ellipse(12 + (w - 2) / 2, 6, 12 + (w + 2) / 2, 9); // d = trunc(19 * 0.1 + 0.3) = 2
        c.SetBrushStyle(bsClear);
        c.SetSubSuper(ssSubscript);
        c.TextOut(12 + w + 2, 7, u"f"_s);
    });
    EXPECT_EQ(markup, manual);
    QImage blank(120, 40, QImage::Format_RGB32);
    blank.fill(Qt::white);
    EXPECT_NE(markup, blank);
}

// The heat flow label and a Greek letter drawn through TCanvasOri; with FRIGANO_WRITE_PNG set
// the picture is written to /tmp/frigano-markup.png for a look.
TEST_F(Markup, DrawsHeatFlowLabelOnImage)
{
    setMainFormCanvas(nullptr);
    QImage image(360, 90, QImage::Format_RGB32);
    image.fill(Qt::white);
    int firstWidth = 0;
    int firstHeight = 0;
    int secondWidth = 0;
    {
        TCanvasOri canvas(std::make_unique<QPainter>(&image));
        canvas.SetFontName(u"Arial"_s);
        canvas.SetFontSize(16);
        canvas.SetBrushStyle(bsClear);
        canvas.DrawMarkup(10, 8, u"°.Q°(sub Pers°(-sub = 1.234 W"_s, firstWidth, firstHeight);
        int height = 0;
        canvas.DrawMarkup(10, 48, u"°(teta = 22 °C"_s, secondWidth, height);
        EXPECT_EQ(canvas.GetFontName(), u"Arial"_s);
    }
    EXPECT_GT(firstWidth, 120);
    EXPECT_GT(firstHeight, 21);
    EXPECT_GT(secondWidth, 40);
    if (qEnvironmentVariableIsSet("FRIGANO_WRITE_PNG")) {
        EXPECT_TRUE(image.save(u"/tmp/frigano-markup.png"_s));
    }
}
