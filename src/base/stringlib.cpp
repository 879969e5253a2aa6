/*
 * Text helpers over QString, most of them guards around Qt calls for empty or out-of-range
 * arguments and for 1-based positions. Case-insensitive matching goes through foldForMatch, which
 * upper-cases each UTF-16 unit within Windows-1252 without changing the length, so an index found
 * in the folded text is also an index in the original. replaceMatches builds on that and copies
 * the unmatched parts from the original. The via-8-bit routines first pass their text through
 * viaAnsi.
 */
#include "stringlib.h"

#include "codec1252.h"

#include <QStringView>

namespace frigano {

namespace {

// A negative code from unicodeToAnsi marks a character that Windows-1252 cannot hold.
bool inCodePage(QChar c)
{
    return unicodeToAnsi(c.unicode()) >= 0;
}

// Case of one character within the code page. A counterpart outside it (µ -> Greek Mu,
// ƒ -> U+0191) does not exist in 8-bit text, so the character stays.
QChar upperInCodePage(QChar c)
{
    // Gives the same "?" that such a character becomes in viaAnsi, so folded and converted text
    // agree.
    if (!inCodePage(c)) {
        return QLatin1Char('?');
    }
    const QChar u = c.toUpper();
    return inCodePage(u) ? u : c;
}

QChar lowerInCodePage(QChar c)
{
    if (!inCodePage(c)) {
        return QLatin1Char('?');
    }
    const QChar l = c.toLower();
    return inCodePage(l) ? l : c;
}

// Upper case per UTF-16 unit, same length as s, so positions found in the result are
// positions in s. Only for matching: a surrogate pair folds to "??" here but to one "?" in
// ansiUpper.
QString foldForMatch(const QString &s)
{
    QString out(s.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < s.size(); ++i) {
        out[i] = upperInCodePage(s.at(i));
    }
    return out;
}

// s with every needle found in haystack (a same-length image of s) replaced by repl, left to
// right without overlap; s unchanged when there is none.
QString replaceMatches(const QString &s,
                       const QString &haystack,
                       const QString &needle,
                       const QString &repl)
{
    // Example: s = "aXbx", haystack "AXBX", needle "X", repl "-" gives "a-b-"; matches are found
    // in haystack, and the text between them is copied from s, so it keeps its case.
    qsizetype at = haystack.indexOf(needle);
    if (at < 0) {
        return s;
    }
    QString out;
    out.reserve(s.size());
    qsizetype from = 0;
    while (at >= 0) {
        out += QStringView(s).mid(from, at - from);
        out += repl;
        // The search resumes after the whole match, so "aaa" with needle "aa" is replaced once.
        from = at + needle.size();
        at = haystack.indexOf(needle, from);
    }
    out += QStringView(s).mid(from);
    return out;
}

bool isWordStart(QChar c)
{
    switch (c.unicode()) {
    case u'-':
    case u'(':
    case u')':
    case u':':
    case u'&':
    case u'.':
    case u'#':
    case u',':
    case u' ':
        return true;
    default:
        return false;
    }
}

} // namespace

QString ansiUpper(const QString &s)
{
    QString out = viaAnsi(s);
    for (QChar &c : out) {
        c = upperInCodePage(c);
    }
    return out;
}

QString ansiLower(const QString &s)
{
    QString out = viaAnsi(s);
    for (QChar &c : out) {
        c = lowerInCodePage(c);
    }
    return out;
}

bool ContainsW(const QString &sub, const QString &text)
{
    // QString::contains would answer true for an empty sub; the guard makes it false.
    if (sub.isEmpty() || text.isEmpty()) {
        return false;
    }
    return text.contains(sub);
}

bool ContainsPosW(const QString &sub, const QString &text)
{
    // myPosW gives -1 when absent and at least 1 when found, so > 0 is the found test.
    return myPosW(sub, text) > 0;
}

bool ContainsNoCase(const QString &sub, const QString &text)
{
    if (sub.isEmpty() || text.isEmpty()) {
        return false;
    }
    return foldForMatch(text).contains(foldForMatch(sub));
}

int myPosW(const QString &sub, const QString &text)
{
    if (sub.isEmpty() || text.isEmpty()) {
        return -1;
    }
    const qsizetype at = text.indexOf(sub);
    return at < 0 ? -1 : int(at + 1);
}

int LastPosW(const QString &sub, const QString &text)
{
    if (sub.isEmpty() || text.isEmpty()) {
        return 0;
    }
    return int(text.lastIndexOf(sub) + 1);
}

int CountOccurrencesW(const QString &sub, const QString &text)
{
    if (sub.isEmpty() || text.isEmpty()) {
        return 0;
    }
    int count = 0;
    // Each search starts after the previous match, so matches never overlap: "aaaa" holds "aa"
    // twice, "aaa" once.
    for (qsizetype at = text.indexOf(sub); at >= 0; at = text.indexOf(sub, at + sub.size())) {
        ++count;
    }
    return count;
}

QString StrLeft(const QString &s, int n)
{
    if (n <= 0) {
        return QString();
    }
    return s.left(n);
}

QString StrRight(const QString &s, int n)
{
    if (n <= 0) {
        return QString();
    }
    return s.right(n);
}

QString StrFrom(const QString &s, int n)
{
    if (n <= 1) {
        return s;
    }
    if (n > s.size()) {
        return QString();
    }
    return s.mid(n - 1);
}

void StrDropRight(QString &s, int n)
{
    if (n <= 0) {
        return;
    }
    if (n >= s.size()) {
        s.clear();
        return;
    }
    s.chop(n);
}

QString CutLeft(QString &s, int n)
{
    if (n <= 0) {
        return QString();
    }
    const QString head = s.left(n);
    // Removes head.size() rather than n, which is smaller when n exceeds the length; s then
    // becomes empty.
    s.remove(0, head.size());
    return head;
}

QString TextBeforeW(const QString &text, const QString &sep)
{
    const QString sep8 = viaAnsi(sep);
    if (sep8.isEmpty()) {
        return QString();
    }
    const QString text8 = viaAnsi(text);
    const qsizetype at = text8.indexOf(sep8);
    // The result is cut from the 8-bit image, so characters outside the code page come back as
    // "?".
    return at < 0 ? QString() : text8.left(at);
}

QString TextAfterW(const QString &text, const QString &sep)
{
    const QString sep8 = viaAnsi(sep);
    if (sep8.isEmpty()) {
        return QString();
    }
    const QString text8 = viaAnsi(text);
    const qsizetype at = text8.indexOf(sep8);
    return at < 0 ? QString() : text8.mid(at + sep8.size());
}

QString StripThroughNoCase(const QString &text, const QString &sub)
{
    if (sub.isEmpty()) {
        return text;
    }
    const qsizetype at = foldForMatch(text).indexOf(foldForMatch(sub));
    // The folded strings keep the lengths of text and sub, so at + sub.size() is the end of the
    // match in text itself.
    return at < 0 ? text : text.mid(at + sub.size());
}

QString CutToken(QString &s, const QString &sep, bool keep)
{
    const qsizetype at = sep.isEmpty() ? -1 : s.indexOf(sep);
    if (at < 0) {
        QString all = s;
        s.clear();
        return all;
    }
    const qsizetype cut = at + sep.size();
    // s loses the field and sep in both cases; keep only decides whether the returned token ends
    // with sep. s = "a;b", sep ";" returns "a" or "a;", and s becomes "b".
    QString token = s.left(keep ? cut : at);
    s.remove(0, cut);
    return token;
}

QString CapitalizeWordsW(const QString &s)
{
    QString out = myTrim(viaAnsi(s));
    for (qsizetype i = 0; i < out.size(); ++i) {
        // Example: "  anna-maria (x)" is trimmed and becomes "Anna-Maria (X)"; the previous
        // character is read from out, where only letters can have changed.
        if (i == 0 || isWordStart(out.at(i - 1))) {
            out[i] = upperInCodePage(out.at(i));
        }
    }
    return out;
}

QString myTrim(const QString &s)
{
    qsizetype first = 0;
    qsizetype last = s.size() - 1;
    // Codes 0..32 cover blank, tab, line ends and the other control characters; both loops stop
    // once first passes last, so an all-blank s gives an empty mid.
    while (first <= last && s.at(first).unicode() <= 32) {
        ++first;
    }
    while (last >= first && s.at(last).unicode() <= 32) {
        --last;
    }
    return s.mid(first, last - first + 1);
}

QString myTrimW(const QString &s)
{
    qsizetype first = 0;
    qsizetype last = s.size() - 1;
    while (first <= last && s.at(first) == QLatin1Char(' ')) {
        ++first;
    }
    while (last >= first && s.at(last) == QLatin1Char(' ')) {
        --last;
    }
    return s.mid(first, last - first + 1);
}

bool StartsWith(const QString &s, const QString &prefix)
{
    // Guarded: QString().startsWith(QStringLiteral("")) is false.
    return prefix.isEmpty() || s.startsWith(prefix);
}

bool StartsWithNoCaseW(const QString &s, const QString &prefix)
{
    // Both sides go through ansiUpper, so a character outside the code page matches any other such
    // character, both being "?".
    return prefix.isEmpty() || ansiUpper(s).startsWith(ansiUpper(prefix));
}

bool EndsWith(const QString &s, const QString &suffix)
{
    return suffix.isEmpty() || s.endsWith(suffix);
}

bool EndsWithNoCase(const QString &s, const QString &suffix)
{
    if (suffix.isEmpty()) {
        return true;
    }
    if (suffix.size() > s.size()) {
        return false;
    }
    return foldForMatch(s.right(suffix.size())) == foldForMatch(suffix);
}

bool IsOkText(const QString &s)
{
    return StartsWithNoCaseW(s, QStringLiteral("Ok"));
}

QString JaNein(bool flag)
{
    return flag ? QStringLiteral("Ja") : QStringLiteral("Nein");
}

QString BoolTo01(bool flag)
{
    return flag ? QStringLiteral("1") : QStringLiteral("0");
}

QString ConcatNonEmpty(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty()) {
        return QString();
    }
    return a + b;
}

QString ConcatNonEmpty3(const QString &a, const QString &b, const QString &c)
{
    if (a.isEmpty() || b.isEmpty() || c.isEmpty()) {
        return QString();
    }
    return a + b + c;
}

QString StrRepeat(const QString &s, int n)
{
    if (n <= 0) {
        return QString();
    }
    return s.repeated(n);
}

QString PadToWidth(const QString &s, int w)
{
    if (w == 0) {
        return QString();
    }
    // 64-bit so that w = INT_MIN does not overflow.
    const qsizetype width = w < 0 ? -qsizetype(w) : qsizetype(w);
    // An s already of the width is kept as it is, blanks and control characters included; only
    // other lengths are trimmed.
    if (s.size() == width) {
        return s;
    }
    // Example: w = -5, s = " ab " gives "   ab"; w = 3, s = "abcdefg" gives "abc".
    const QString text = myTrim(s).left(width);
    const QString blanks(width - text.size(), QLatin1Char(' '));
    return w > 0 ? text + blanks : blanks + text;
}

void ReplaceAllW(QString &s, const QString &find, const QString &repl)
{
    // find == repl would give s back unchanged, so it returns before any copy.
    if (find.isEmpty() || s.isEmpty() || find == repl) {
        return;
    }
    s = replaceMatches(s, s, find, repl);
}

QString ReplaceAllCopyW(const QString &s, const QString &find, const QString &repl)
{
    QString copy = s;
    ReplaceAllW(copy, find, repl);
    return copy;
}

void ReplaceAllNoCase(QString &s, const QString &find, const QString &repl)
{
    if (find.isEmpty() || s.isEmpty()) {
        return;
    }
    // Matches are found in the folded texts but the parts between them come from s, so they keep
    // their case; repl is inserted as given.
    s = replaceMatches(s, foldForMatch(s), foldForMatch(find), repl);
}

void ReplaceAllNoCaseW(QString &s, const QString &find, const QString &repl)
{
    if (s.isEmpty()) {
        return;
    }
    // s, find and repl all become 8-bit images first, so the result holds "?" for characters the
    // code page lacks, also in parts without a match.
    s = viaAnsi(s);
    ReplaceAllNoCase(s, viaAnsi(find), viaAnsi(repl));
}

} // namespace frigano
