/*
 * Tests the string helpers for searching, cutting, replacing, trimming, affix checks, case
 * mapping, splitting and padding, with 1-based positions. Many helpers, including W-suffixed ones,
 * pass text through an 8-bit code page. Characters that page lacks come out as '?', and case folds
 * only by the page's letter pairs.
 */
#include "base/stringlib.h"

#include <QString>

#include <gtest/gtest.h>

using namespace frigano;

namespace {

// Builds a QString from a UTF-16 literal so cases can hold characters beyond Latin-1.
QString Q(const char16_t *s)
{
    return QString::fromUtf16(s);
}

// First position is 1-based with -1 when absent, last position is 1-based with 0 when absent, and
// count is of non-overlapping matches.
struct SearchCase
{
    const char16_t *sub;
    const char16_t *text;
    int pos;
    int lastPos;
    int count;
};

} // namespace

// An empty needle or text finds nothing, search is case-sensitive, and a longer needle never
// matches. For "aa" in "aaaa" the last position is 3 but the count is 2, since counting skips past
// each match.
TEST(StringLib, SearchAndCountEdges)
{
    const SearchCase cases[] = {
            {u"", u"abc", -1, 0, 0},
            {u"a", u"", -1, 0, 0},
            {u"", u"", -1, 0, 0},
            {u"x", u"abc", -1, 0, 0},
            {u"b", u"abcb", 2, 4, 2},
            {u"aa", u"aaaa", 1, 3, 2},
            {u"aa", u"aaa", 1, 2, 1},
            {u"B", u"abc", -1, 0, 0},
            {u"abcd", u"abc", -1, 0, 0},
    };
    for (const SearchCase &c : cases) {
        const QString sub = Q(c.sub);
        const QString text = Q(c.text);
        SCOPED_TRACE(("sub \"" + sub + "\" in \"" + text + "\"").toStdString());
        EXPECT_EQ(myPosW(sub, text), c.pos);
        EXPECT_EQ(LastPosW(sub, text), c.lastPos);
        EXPECT_EQ(CountOccurrencesW(sub, text), c.count);
        EXPECT_EQ(ContainsW(sub, text), c.pos > 0);
        EXPECT_EQ(ContainsPosW(sub, text), c.pos > 0);
    }
}

// Each call returns the text before the first separator and removes it together with the
// separator, so "a||b" yields "a", an empty field, then "b".
TEST(StringLib, CutTokenTakesFieldsApart)
{
    QString s = QStringLiteral("a||b");
    EXPECT_EQ(CutTokenW(s, QStringLiteral("|"), false), QStringLiteral("a"));
    EXPECT_EQ(s, QStringLiteral("|b"));
    EXPECT_EQ(CutTokenW(s, QStringLiteral("|"), false), QString());
    EXPECT_EQ(CutTokenW(s, QStringLiteral("|"), false), QStringLiteral("b"));
    EXPECT_TRUE(s.isEmpty());

    // A trailing separator gives no separate empty last field.
    s = QStringLiteral("x|");
    EXPECT_EQ(CutToken(s, QStringLiteral("|")), QStringLiteral("x"));
    EXPECT_TRUE(s.isEmpty());
}

// A separator that is absent or empty returns the whole text and empties the variable.
TEST(StringLib, CutTokenWithoutUsableSeparatorTakesAll)
{
    for (const QString &sep : {QStringLiteral(";"), QString()}) {
        SCOPED_TRACE(("sep \"" + sep + "\"").toStdString());
        QString s = QStringLiteral("a|b");
        EXPECT_EQ(CutToken(s, sep, false), QStringLiteral("a|b"));
        EXPECT_TRUE(s.isEmpty());
    }
}

TEST(StringLib, CutTokenKeepEndsWithSeparator)
{
    QString s = QStringLiteral("ab::cd::ef");
    EXPECT_EQ(CutToken(s, QStringLiteral("::"), true), QStringLiteral("ab::"));
    EXPECT_EQ(s, QStringLiteral("cd::ef"));
}

// Replacements are not searched again, so "a" to "aa" in "aa" gives "aaaa". Matches run left to
// right without overlap ("aaa" gives "ba"), an empty find changes nothing, and matching is
// case-sensitive. The copying and in-place forms must agree.
TEST(StringLib, ReplaceAllDoesNotRescan)
{
    struct Case
    {
        QString s, find, repl, expected;
    };
    const Case cases[] = {
            {QStringLiteral("aa"), QStringLiteral("a"), QStringLiteral("aa"), QStringLiteral("aaaa")},
            {QStringLiteral("aaa"), QStringLiteral("aa"), QStringLiteral("b"), QStringLiteral("ba")},
            {QStringLiteral("abc"), QString(), QStringLiteral("x"), QStringLiteral("abc")},
            {QStringLiteral("aAa"), QStringLiteral("a"), QString(), QStringLiteral("A")},
            {QStringLiteral("x.y.z"),
             QStringLiteral("."),
             QStringLiteral(", "),
             QStringLiteral("x, y, z")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(("\"" + c.find + "\" -> \"" + c.repl + "\" in \"" + c.s + "\"").toStdString());
        EXPECT_EQ(ReplaceAllCopyW(c.s, c.find, c.repl), c.expected);
        QString s = c.s;
        ReplaceAll(s, c.find, c.repl);
        EXPECT_EQ(s, c.expected);
    }
}

// ß has no capital pair in the code page, so "Maße" does not match "masse", while umlauts match
// across case.
TEST(StringLib, ReplaceAllNoCaseMatchesAnsiCase)
{
    QString s = Q(u"Maße MASSE masse");
    ReplaceAllNoCase(s, QStringLiteral("masse"), QStringLiteral("X"));
    EXPECT_EQ(s, Q(u"Maße X X"));

    s = Q(u"Ärger und ärger");
    ReplaceAllNoCase(s, Q(u"äR"), QStringLiteral("_"));
    EXPECT_EQ(s, Q(u"_ger und _ger"));

    s = QStringLiteral("abc");
    ReplaceAllNoCase(s, QString(), QStringLiteral("x"));
    EXPECT_EQ(s, QStringLiteral("abc"));
}

// In a→B€b, 'B' matches 'b' and both are replaced by U+0100, which the page lacks, so they show as
// '?'. The arrow also becomes '?', and the euro sign stays.
TEST(StringLib, ReplaceAllNoCaseWPassesThroughCodePage)
{
    QString s = Q(u"a\u2192B\u20ACb");
    ReplaceAllNoCaseW(s, QStringLiteral("b"), Q(u"\u0100"));
    EXPECT_EQ(s, Q(u"a??\u20AC?"));
}

// myTrimW strips only blanks; myTrim also strips tabs, line breaks and controls like \x01, but not
// the no-break space U+00A0.
TEST(StringLib, TrimVariants)
{
    EXPECT_EQ(myTrimW(QStringLiteral("  ab  ")), QStringLiteral("ab"));
    EXPECT_EQ(myTrimW(QStringLiteral("\tab \t")), QStringLiteral("\tab \t"));
    EXPECT_EQ(myTrimW(QStringLiteral("   ")), QString());
    EXPECT_EQ(myTrim(QStringLiteral("\t\r\n a b\x01\n")), QStringLiteral("a b"));
    EXPECT_EQ(myTrim(QStringLiteral(" \t\n")), QString());
    EXPECT_EQ(myTrim(Q(u"\u00A0a\u00A0")), Q(u"\u00A0a\u00A0"));
}

// An empty affix matches any string, a longer affix never matches, and both checks are
// case-sensitive.
TEST(StringLib, PrefixAndSuffixEdges)
{
    struct Case
    {
        const char16_t *s;
        const char16_t *affix;
        bool starts, ends;
    };
    const Case cases[] = {
            {u"ab", u"", true, true},
            {u"", u"", true, true},
            {u"", u"a", false, false},
            {u"ab", u"xab", false, false},
            {u"abc", u"ab", true, false},
            {u"abc", u"bc", false, true},
            {u"abc", u"AB", false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(("\"" + Q(c.s) + "\" / \"" + Q(c.affix) + "\"").toStdString());
        EXPECT_EQ(StartsWith(Q(c.s), Q(c.affix)), c.starts);
        EXPECT_EQ(EndsWith(Q(c.s), Q(c.affix)), c.ends);
    }
    EXPECT_TRUE(StartsWith(QString(), QString()));
    EXPECT_TRUE(EndsWithW(QString(), QStringLiteral("")));
}

// The no-case helpers fold pairs such as Š/š; an empty needle is not contained, yet an empty
// prefix matches. StripThroughNoCase drops everything through the first match and keeps the text
// when none is found. IsOkText needs "ok" in any case at the very start.
TEST(StringLib, CaseInsensitiveUsesCodePageCase)
{
    EXPECT_TRUE(ContainsNoCase(Q(u"ä"), Q(u"GRÜN UND ÄRGER")));
    EXPECT_TRUE(ContainsNoCase(Q(u"šŽ"), Q(u"xŠžx")));
    EXPECT_FALSE(ContainsNoCase(QString(), QStringLiteral("abc")));
    EXPECT_TRUE(StartsWithNoCaseW(Q(u"Ärger"), Q(u"äR")));
    EXPECT_TRUE(StartsWithNoCaseW(QStringLiteral("x"), QString()));
    EXPECT_FALSE(StartsWithNoCaseW(QStringLiteral("ab"), QStringLiteral("abc")));
    EXPECT_TRUE(EndsWithNoCase(Q(u"STRAßE"), Q(u"aße")));
    EXPECT_FALSE(EndsWithNoCase(Q(u"ab"), Q(u"xab")));
    EXPECT_EQ(StripThroughNoCase(Q(u"Vorwort: ÖL-Text"), Q(u"ö")), Q(u"L-Text"));
    EXPECT_EQ(StripThroughNoCase(QStringLiteral("abc"), QStringLiteral("x")), QStringLiteral("abc"));
    EXPECT_TRUE(IsOkText(QStringLiteral("OK, gespeichert")));
    EXPECT_TRUE(IsOkText(QStringLiteral("ok")));
    EXPECT_FALSE(IsOkText(QStringLiteral(" Ok")));
}

TEST(StringLib, CaseMappingStaysInCodePage)
{
    // Only pairs with both letters in Windows-1252 change; ß and µ have no such counterpart.
    EXPECT_EQ(myUpperCase(Q(u"aäöüßÿšœžµé")), Q(u"AÄÖÜßŸŠŒŽµÉ"));
    EXPECT_EQ(myLowerCaseW(Q(u"AÄÖÜŸŠŒŽÉ")), Q(u"aäöüÿšœžé"));
    // Characters the code page lacks become "?", a surrogate pair a single "?".
    EXPECT_EQ(myUpperCaseW(Q(u"a\u0101\U0001F600b")), QStringLiteral("A??B"));
}

// The text is trimmed, and the first letter and each letter after a blank or one of - ( : & . # ,
// is raised. Other letters keep their case (mIX gives MIX), while '/' and the '?' standing for
// U+0101 start no new word.
TEST(StringLib, CapitalizeWords)
{
    EXPECT_EQ(CapitalizeWordsW(QStringLiteral("  anna-maria (neu)")),
              QStringLiteral("Anna-Maria (Neu)"));
    EXPECT_EQ(CapitalizeWordsW(Q(u"\tüber:öl&co.kg#1,x mIX\n")), Q(u"Über:Öl&Co.Kg#1,X MIX"));
    EXPECT_EQ(CapitalizeWordsW(Q(u"ab/cd \u0101x")), QStringLiteral("Ab/cd ?x"));
    EXPECT_EQ(CapitalizeWordsW(QString()), QString());
}

// Both split at the first separator, and a missing or empty separator gives an empty result. The
// part before also passes through the code page, turning the arrow into '?'.
TEST(StringLib, TextBeforeAndAfter)
{
    const QString text = Q(u"k\u2192y=v=w");
    EXPECT_EQ(TextBeforeW(text, QStringLiteral("=")), QStringLiteral("k?y"));
    EXPECT_EQ(TextAfterW(text, QStringLiteral("=")), QStringLiteral("v=w"));
    EXPECT_EQ(TextBeforeW(text, QStringLiteral(";")), QString());
    EXPECT_EQ(TextAfterW(text, QStringLiteral(";")), QString());
    EXPECT_EQ(TextBeforeW(text, QString()), QString());
}

// StrFrom is 1-based, so StrFrom("abc", 2) is "bc". A count below 1 gives empty left and right
// parts and the whole text from StrFrom; a count past the end clamps left and right and empties
// StrFrom.
TEST(StringLib, PartsOfText)
{
    struct Case
    {
        const char *s;
        int n;
        const char *left, *right, *from;
    };
    const Case cases[] = {
            {"abc", 0, "", "", "abc"},
            {"abc", -2, "", "", "abc"},
            {"abc", 1, "a", "c", "abc"},
            {"abc", 2, "ab", "bc", "bc"},
            {"abc", 3, "abc", "abc", "c"},
            {"abc", 4, "abc", "abc", ""},
            {"ab", 5, "ab", "ab", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.s) + " n=" + std::to_string(c.n));
        const QString s = QString::fromLatin1(c.s);
        EXPECT_EQ(StrLeft(s, c.n), QString::fromLatin1(c.left));
        EXPECT_EQ(StrRight(s, c.n), QString::fromLatin1(c.right));
        EXPECT_EQ(StrFrom(s, c.n), QString::fromLatin1(c.from));
    }
}

// StrDropRight clears the text when n exceeds its length; CutLeft returns and removes the first n
// characters, taking nothing for negative n.
TEST(StringLib, DropAndCutLeftChangeTheVariable)
{
    QString s = QStringLiteral("abcd");
    StrDropRight(s, 0);
    EXPECT_EQ(s, QStringLiteral("abcd"));
    StrDropRightW(s, 1);
    EXPECT_EQ(s, QStringLiteral("abc"));
    StrDropRight(s, 7);
    EXPECT_TRUE(s.isEmpty());

    s = QStringLiteral("abcd");
    EXPECT_EQ(CutLeft(s, -1), QString());
    EXPECT_EQ(s, QStringLiteral("abcd"));
    EXPECT_EQ(CutLeft(s, 3), QStringLiteral("abc"));
    EXPECT_EQ(s, QStringLiteral("d"));
    EXPECT_EQ(CutLeft(s, 3), QStringLiteral("d"));
    EXPECT_TRUE(s.isEmpty());
}

// A text of exactly |w| characters comes back unchanged (" ab " at 4). Otherwise it is trimmed,
// then cut to its first |w| characters or padded with blanks, on the right for positive w and on
// the left for negative.
TEST(StringLib, PadToWidth)
{
    struct Case
    {
        const char *s;
        int w;
        const char *expected;
    };
    const Case cases[] = {
            {" ab ", 5, "ab   "},
            {"ab", -4, "  ab"},
            {"abcdef", 3, "abc"},
            {"abcdef", -3, "abc"},
            {" ab ", 4, " ab "},
            {" ab ", -4, " ab "},
            {"ab", 0, ""},
            {"", 2, "  "},
            {"\tab\n", 3, "ab "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string("\"") + c.s + "\" w=" + std::to_string(c.w));
        EXPECT_EQ(PadToWidth(QString::fromLatin1(c.s), c.w), QString::fromLatin1(c.expected));
    }
}

// The concat helpers return empty when the value part is empty, so the brackets appear only around
// content; a negative repeat count gives empty.
TEST(StringLib, ChoosingAndBuilding)
{
    EXPECT_EQ(JaNein(true), QStringLiteral("Ja"));
    EXPECT_EQ(JaNein(false), QStringLiteral("Nein"));
    EXPECT_EQ(BoolTo01(true), QStringLiteral("1"));
    EXPECT_EQ(BoolTo01(false), QStringLiteral("0"));
    EXPECT_EQ(ConcatNonEmpty(QStringLiteral("a"), QString()), QString());
    EXPECT_EQ(ConcatNonEmpty3(QStringLiteral("["), QString(), QStringLiteral("] ")), QString());
    EXPECT_EQ(ConcatNonEmpty3(QStringLiteral("["), QStringLiteral("x"), QStringLiteral("] ")),
              QStringLiteral("[x] "));
    EXPECT_EQ(StrRepeat(QStringLiteral("ab"), 3), QStringLiteral("ababab"));
    EXPECT_EQ(StrRepeat(QStringLiteral("ab"), -1), QString());
}
