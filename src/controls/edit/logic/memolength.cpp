/*
 * Measures a memo's length without its trailing CR and LF characters and tests it against a
 * minimum.
 */
#include "memolength.h"

namespace frigano {

int MemoTextLength(const QString &text)
{
    qsizetype n = text.size();
    while (n > 0 && (text.at(n - 1) == u'\r' || text.at(n - 1) == u'\n')) {
        --n;
    }
    return int(n);
}

bool MemoLengthOk(const QString &text, int minLength)
{
    return MemoTextLength(text) >= minLength;
}

} // namespace frigano
