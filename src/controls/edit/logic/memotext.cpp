/*
 * Converts between the memo's CR LF text and the editor's LF text, and maps positions in both
 * directions. It also finds where overlong lines are cut into pieces, searches lines forwards and
 * backwards, and picks the insert position. In memo positions a line break counts 2; in editor
 * positions it counts 1. kLineBreak carries that 2 into position mapping and search. No state is
 * kept: callers pass the current editor text each time.
 */
#include "memotext.h"

#include "memolength.h"

#include <algorithm>

namespace frigano {

namespace {

// The width of one memo line break (CR LF) in memo positions. Each LF of the editor text stands
// for this many.
constexpr int kLineBreak = 2;

} // namespace

QString MemoTextToEditor(const QString &Text)
{
    QString out;
    out.reserve(Text.size());
    for (qsizetype i = 0; i < Text.size(); ++i) {
        const QChar c = Text.at(i);
        if (c == u'\r') {
            out.append(u'\n');
            // CR LF collapses to one LF by skipping its LF, and a lone CR still becomes LF.
            // Example: "a\r\nb\rc" gives "a\nb\nc".
            if (i + 1 < Text.size() && Text.at(i + 1) == u'\n') {
                ++i;
            }
        } else {
            out.append(c);
        }
    }
    return out;
}

QString MemoTextFromEditor(const QString &EditorText)
{
    QString out = EditorText;
    out.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return out;
}

int MemoPosFromEditor(const QString &EditorText, int EditorPos)
{
    const qsizetype end = std::clamp<qsizetype>(EditorPos, 0, EditorText.size());
    const QStringView front = QStringView(EditorText).left(end);
    // Each LF in front adds one position. Example: in "ab\ncd", editor position 4 has one LF in
    // front, so it is memo position 5.
    return int(end + front.count(u'\n'));
}

int EditorPosFromMemo(const QString &EditorText, int MemoPos)
{
    int memo = 0;
    qsizetype i = 0;
    for (; i < EditorText.size(); ++i) {
        const int step = EditorText.at(i) == u'\n' ? kLineBreak : 1;
        // Stops in front of the first character whose memo width would pass MemoPos. Example:
        // "ab\ncd" with MemoPos 3 (between CR and LF): at i = 2, 2 + 2 = 4 > 3, so the result is
        // 2, the end of the first line.
        if (memo + step > MemoPos) {
            break;
        }
        memo += step;
    }
    return int(i);
}

int MemoEditorTextLength(const QString &EditorText)
{
    qsizetype n = EditorText.size();
    // Trailing LFs are dropped before counting, so trailing breaks count 0, as in MemoTextLength.
    // Each inner LF counts 2.
    while (n > 0 && EditorText.at(n - 1) == u'\n') {
        --n;
    }
    const QStringView text = QStringView(EditorText).left(n);
    return int(n + text.count(u'\n'));
}

QList<qsizetype> MemoStueckanfaenge(QStringView EditorText, int Hoechstens)
{
    // The floor of 2 makes every cut advance by at least one character, even after the step back
    // before a high surrogate.
    const qsizetype hoechstens = std::max(Hoechstens, 2);
    QList<qsizetype> anfaenge;
    // A text no longer than the limit cannot hold a longer line, so no scan is needed.
    if (EditorText.size() <= hoechstens) {
        return anfaenge;
    }
    qsizetype zeile = 0;
    while (zeile < EditorText.size()) {
        qsizetype ende = EditorText.indexOf(u'\n', zeile);
        if (ende < 0) {
            ende = EditorText.size();
        }
        // Cuts only while more than hoechstens characters remain in the line; the line's last
        // piece is whatever remains.
        for (qsizetype stueck = zeile; ende - stueck > hoechstens;) {
            qsizetype naechstes = stueck + hoechstens;
            // Looks for a blank from the hard cut back through the piece's last quarter. With 4096
            // a blank at offset 3072 to 4095 moves the cut to just after it, so the piece holds
            // 3073 to 4096 characters; without one the cut stays at 4096.
            for (qsizetype i = naechstes; i > stueck + hoechstens * 3 / 4; --i) {
                if (EditorText.at(i - 1) == u' ') {
                    naechstes = i;
                    break;
                }
            }
            // A cut right after a high surrogate moves one back, so the pair stays in one piece.
            if (EditorText.at(naechstes - 1).isHighSurrogate()) {
                --naechstes;
            }
            anfaenge.append(naechstes);
            stueck = naechstes;
        }
        // Skips the LF. A text ending in LF ends the loop without scanning an empty last line.
        zeile = ende + 1;
    }
    return anfaenge;
}

std::optional<MemoMatch> MemoFindNext(const QStringList &Lines,
                                      const QString &Text,
                                      int SelStart,
                                      int SelLength)
{
    if (Text.isEmpty()) {
        return std::nullopt;
    }
    // An empty selection at 0 means searching from the top, so a hit at position 0 counts.
    // Otherwise a hit must start strictly after SelStart, which passes over the current hit.
    const bool fromTop = SelStart == 0 && SelLength == 0;
    int lineStart = 0;
    for (qsizetype line = 0; line < Lines.size(); ++line) {
        const QString &s = Lines.at(line);
        const qsizetype column = s.indexOf(Text, 0, Qt::CaseInsensitive);
        if (column >= 0 && (fromTop || lineStart + column > SelStart)) {
            return MemoMatch{int(line), int(column), lineStart + int(column)};
        }
        // The next line starts after this line's characters plus its CR LF.
        lineStart += int(s.size()) + kLineBreak;
    }
    return std::nullopt;
}

std::optional<MemoMatch> MemoFindPrevious(const QStringList &Lines,
                                          const QString &Text,
                                          int SelStart)
{
    if (Text.isEmpty()) {
        return std::nullopt;
    }
    // The start of the line after the last, so each step back subtracts one line.
    qint64 lineStart = 0;
    for (const QString &s : Lines) {
        lineStart += s.size() + kLineBreak;
    }
    for (qsizetype line = Lines.size() - 1; line >= 0; --line) {
        const QString &s = Lines.at(line);
        lineStart -= s.size() + kLineBreak;
        const qsizetype column = s.indexOf(Text, 0, Qt::CaseInsensitive);
        // Strictly before SelStart, so a hit at the selection's start is passed over and repeated
        // calls walk upwards.
        if (column >= 0 && lineStart + column < SelStart) {
            return MemoMatch{int(line), int(column), int(lineStart + column)};
        }
    }
    return std::nullopt;
}

int MemoInsertPosition(const QString &Text, int Caret)
{
    // Example: Text "ab\r\n" has MemoTextLength 2, so caret 2 or 3 gives 4 (after the trailing
    // break), and caret -1 gives 0.
    return Caret >= MemoTextLength(Text) ? int(Text.size()) : std::max(Caret, 0);
}

} // namespace frigano
