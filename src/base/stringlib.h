#pragma once

#include <QString>

// Small text routines. Every text is a QString; routines named as 8-bit ones compare
// case-insensitively through the Windows-1252 code page, and the "via 8-bit" wide ones pass
// their text through it, so a character the code page lacks comes back as "?".
// Positions count from 1. Counts and lengths are in UTF-16 characters.

namespace frigano {

// Upper / lower case within Windows-1252: characters the code page lacks become "?" first; a
// letter changes only when its counterpart is itself in the code page (ß and µ stay).
QString ansiUpper(const QString &s);
QString ansiLower(const QString &s);

// True when sub occurs in text (case-sensitive); false when either is empty.
bool ContainsW(const QString &sub, const QString &text);
// Same answer as ContainsW, found by myPosW.
bool ContainsPosW(const QString &sub, const QString &text);
// True when sub occurs in text ignoring 8-bit case; false when either is empty.
bool ContainsNoCase(const QString &sub, const QString &text);
// 1-based position of the first sub in text; -1 when absent or when either is empty.
int myPosW(const QString &sub, const QString &text);
// 1-based position of the last sub in text; 0 when absent or when sub is empty.
int LastPosW(const QString &sub, const QString &text);
// Non-overlapping occurrences of sub in text, counted from the left; 0 when either is empty.
int CountOccurrencesW(const QString &sub, const QString &text);

// The first n characters; empty for n <= 0, all of s when n >= its length.
QString StrLeft(const QString &s, int n);
inline QString StrLeftW(const QString &s, int n)
{
    return StrLeft(s, n);
}
// The last n characters; empty for n <= 0, all of s when n >= its length.
QString StrRight(const QString &s, int n);
// s from 1-based position n on; all of s for n <= 1, empty when n is beyond the end.
QString StrFrom(const QString &s, int n);
inline QString StrFromW(const QString &s, int n)
{
    return StrFrom(s, n);
}
// Removes the last n characters of s; s becomes empty for n >= its length, n <= 0 keeps it.
void StrDropRight(QString &s, int n);
inline void StrDropRightW(QString &s, int n)
{
    StrDropRight(s, n);
}
// Returns the first n characters and removes them from s; n <= 0 returns empty and keeps s.
QString CutLeft(QString &s, int n);
// Via 8-bit: the part of text before the first sep; empty when sep is empty or absent.
QString TextBeforeW(const QString &text, const QString &sep);
// Via 8-bit: the part of text after the first sep; empty when sep is empty or absent.
QString TextAfterW(const QString &text, const QString &sep);
// text without its beginning through the first sub (found ignoring 8-bit case); text itself
// when sub is empty or absent.
QString StripThroughNoCase(const QString &text, const QString &sub);
// Cuts the first field off s: the text before the first sep (with sep when keep), and s loses
// it and the sep. When sep is empty or absent, returns all of s and s becomes empty.
QString CutToken(QString &s, const QString &sep, bool keep = false);
inline QString CutTokenW(QString &s, const QString &sep, bool keep = false)
{
    return CutToken(s, sep, keep);
}

// Upper / lower case of the code page; see ansiUpper / ansiLower.
inline QString myUpperCase(const QString &s)
{
    return ansiUpper(s);
}
inline QString myLowerCase(const QString &s)
{
    return ansiLower(s);
}
inline QString myUpperCaseW(const QString &s)
{
    return ansiUpper(s);
}
inline QString myLowerCaseW(const QString &s)
{
    return ansiLower(s);
}
// Via 8-bit: trimmed with myTrim, then the first character and every character after one of
// - ( ) : & . # , and blank upper-cased; the rest stays as it is. Empty gives empty.
QString CapitalizeWordsW(const QString &s);
// s without leading and trailing characters of code 0..32 (blanks and control characters).
QString myTrim(const QString &s);
// s without leading and trailing blanks (code 32 only; tabs stay); blanks only give empty.
QString myTrimW(const QString &s);
// True when s begins with prefix (case-sensitive); true for an empty prefix.
bool StartsWith(const QString &s, const QString &prefix);
inline bool StartsWithW(const QString &s, const QString &prefix)
{
    return StartsWith(s, prefix);
}
// Via 8-bit: StartsWith ignoring case; true for an empty prefix.
bool StartsWithNoCaseW(const QString &s, const QString &prefix);
// True when s ends with suffix (case-sensitive); true for an empty suffix, false for a longer one.
bool EndsWith(const QString &s, const QString &suffix);
inline bool EndsWithW(const QString &s, const QString &suffix)
{
    return EndsWith(s, suffix);
}
// EndsWith ignoring 8-bit case; true for an empty suffix, false for a longer one.
bool EndsWithNoCase(const QString &s, const QString &suffix);
// True when s begins with "Ok" in any case.
bool IsOkText(const QString &s);

// "Ja" for true, "Nein" for false.
QString JaNein(bool flag);
// "1" for true, "0" for false.
QString BoolTo01(bool flag);
// a when flag is true, else b.
inline QString IifStr(bool flag, const QString &a, const QString &b)
{
    return flag ? a : b;
}
inline QString IifStr2(bool flag, const QString &a, const QString &b)
{
    return IifStr(flag, a, b);
}
inline int IifInt(bool flag, int a, int b)
{
    return flag ? a : b;
}
// a + b when both are non-empty, else empty.
QString ConcatNonEmpty(const QString &a, const QString &b);
// a + b + c when all three are non-empty, else empty.
QString ConcatNonEmpty3(const QString &a, const QString &b, const QString &c);
// s repeated n times; empty for n <= 0.
QString StrRepeat(const QString &s, int n);
inline QString StrRepeatW(const QString &s, int n)
{
    return StrRepeat(s, n);
}
// Column text |w| characters wide: left-aligned for w > 0, right-aligned for w < 0, empty for
// w = 0. s of exactly |w| characters comes back untouched; otherwise it is trimmed with myTrim
// and cut to |w| characters.
QString PadToWidth(const QString &s, int w);

// Replaces every find in s, left to right, without searching the replacements again; nothing
// when find or s is empty or find equals repl.
void ReplaceAllW(QString &s, const QString &find, const QString &repl);
inline void ReplaceAll(QString &s, const QString &find, const QString &repl)
{
    ReplaceAllW(s, find, repl);
}
// ReplaceAllW on a copy of s.
QString ReplaceAllCopyW(const QString &s, const QString &find, const QString &repl);
// ReplaceAllW with find matched ignoring 8-bit case; nothing when find is empty.
void ReplaceAllNoCase(QString &s, const QString &find, const QString &repl);
// Via 8-bit: ReplaceAllNoCase on s, find and repl in the code page; nothing when s is empty.
void ReplaceAllNoCaseW(QString &s, const QString &find, const QString &repl);

} // namespace frigano
