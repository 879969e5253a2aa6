#pragma once

#include <QString>
#include <QStringList>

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
