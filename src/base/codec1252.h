#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace frigano {

// Windows-1252, the 8-bit code page of texts on disk and of every "via 8-bit" rule.
// Encoding: a character the code page lacks becomes "?" (one per code point).
// Decoding: every byte maps to one character; the five unassigned bytes map to U+0081 etc.
QByteArray toAnsi(const QString &text);
// toAnsi into dst, which has room for text.size() bytes; the end of the bytes written.
char *toAnsiInto(QStringView text, char *dst);
QString fromAnsi(const QByteArray &bytes);
QString fromAnsi(const char *bytes, qsizetype size);
// fromAnsi into dst, which has room for size characters.
void fromAnsiInto(const char *bytes, qsizetype size, QChar *dst);

// The text after a round trip through the code page: what an 8-bit routine would see.
QString viaAnsi(const QString &text);

// One character: the byte for it, or -1 when the code page lacks it.
int unicodeToAnsi(char32_t ch);
char16_t ansiToUnicode(unsigned char byte);

} // namespace frigano
