#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace frigano {

// The memo speaks CR LF at its interface (text, positions, lengths); the editor inside it
// holds its lines separated by LF. Positions count the characters in front of them.

// The editor's form of a memo text: CR LF, a lone CR and a lone LF each become one LF.
QString MemoTextToEditor(const QString &Text);
// The memo's form of an editor text: every LF becomes CR LF.
QString MemoTextFromEditor(const QString &EditorText);
// The memo position of an editor position (each line break in front counts 2); a position
// past the end counts as the end.
int MemoPosFromEditor(const QString &EditorText, int EditorPos);
// The editor position of a memo position: a position between CR and LF is the end of its
// line, a negative one 0, one past the end the end.
int EditorPosFromMemo(const QString &EditorText, int MemoPos);

// MemoTextLength of the memo's form of EditorText, counted without building it.
int MemoEditorTextLength(const QString &EditorText);

// The most characters of one line the editor lays out as one piece. The layout of a line is
// the slower the longer it is, with the square of a run without a blank: a longer line (a
// damaged or foreign file's) goes into the editor in pieces of at most this many, each
// continuing the line before it.
inline constexpr int kMemoStueck = 4096;
// Where the editor's pieces of EditorText's lines begin: the positions in EditorText after
// which a line continues in a piece of its own, ascending; empty when no line is longer than
// Hoechstens (at least 2). A piece ends after the last blank of its last quarter where there
// is one, and never between the two halves of a surrogate pair.
QList<qsizetype> MemoStueckanfaenge(QStringView EditorText, int Hoechstens = kMemoStueck);

// A search hit: 0-based line and column, and its position in the memo text.
struct MemoMatch
{
    int Line = 0;
    int Column = 0;
    int Start = 0;
    bool operator==(const MemoMatch &) const = default;
};

// Forward search for Text (literal, case-insensitive) over Lines, from the first line on;
// each line start counts the line lengths + 2 in front of it. Only a line's first hit is
// looked at, and it is taken when it starts after SelStart, or anywhere when SelStart and
// SelLength are both 0. None for an empty Text.
std::optional<MemoMatch> MemoFindNext(const QStringList &Lines,
                                      const QString &Text,
                                      int SelStart,
                                      int SelLength);
// Backward search from the last line up: a line's first hit is taken when it starts before
// SelStart. None for an empty Text.
std::optional<MemoMatch> MemoFindPrevious(const QStringList &Lines,
                                          const QString &Text,
                                          int SelStart);

// Where InsertText puts new text into the memo Text: at Caret, or at the very end when the
// caret stands at or past the end of the text without its trailing line breaks.
int MemoInsertPosition(const QString &Text, int Caret);

} // namespace frigano
