#pragma once

#include <QString>

namespace frigano {

// The length rule of memos (FehlerMinLength): the text's length without its trailing line
// breaks (CR LF, LF or CR at the end, any number of them).
int MemoTextLength(const QString &text);
// True when MemoTextLength(text) >= minLength, that is when the memo has no length error.
bool MemoLengthOk(const QString &text, int minLength);

} // namespace frigano
