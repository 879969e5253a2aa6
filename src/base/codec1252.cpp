#include "codec1252.h"

#include "viererzeichen.h"

#include <QStringView>

#include <cstring>

namespace frigano {

namespace {

// 0x80..0x9F of Windows-1252; unassigned bytes keep their own value.
constexpr char16_t kHigh[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

char16_t ansiToUnicode(unsigned char byte)
{
    if (byte >= 0x80 && byte < 0xA0) {
        return kHigh[byte - 0x80];
    }
    return char16_t(byte);
}

int unicodeToAnsi(char32_t ch)
{
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) {
        return int(ch);
    }
    for (int i = 0; i < 32; ++i) {
        if (kHigh[i] == ch) {
            return 0x80 + i;
        }
    }
    return -1;
}

char *toAnsiInto(QStringView text, char *dst)
{
    const qsizetype n = text.size();
    const QChar *src = text.data();
    qsizetype i = 0;
    // Four ASCII characters at a time.
    for (; i + 4 <= n; i += 4) {
        const quint64 w = VierZeichen(text.utf16() + i);
        if (VierNichtAscii(w)) {
            break;
        }
        for (int k = 0; k < 4; ++k) {
            *dst++ = char(w >> (16 * k));
        }
    }
    for (; i < n; ++i) {
        const char16_t c = src[i].unicode();
        // Inline: most texts are ASCII or Latin-1, which keep their code.
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            *dst++ = char(c);
            continue;
        }
        char32_t ch = c;
        if (QChar::isHighSurrogate(ch) && i + 1 < n && src[i + 1].isLowSurrogate()) {
            ch = QChar::surrogateToUcs4(src[i], src[i + 1]);
            ++i;
        }
        const int b = unicodeToAnsi(ch);
        *dst++ = b < 0 ? '?' : char(b);
    }
    return dst;
}

QByteArray toAnsi(const QString &text)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    // A surrogate pair gives one byte.
    out.truncate(toAnsiInto(text, out.data()) - out.data());
    return out;
}

namespace {

// fromAnsiInto, inlined where a text is decoded in one piece.
[[gnu::always_inline]] inline void ansiDecodieren(const char *bytes, qsizetype size, QChar *dst)
{
    qsizetype i = 0;
    // Eight ASCII bytes at a time.
    for (; i + 8 <= size; i += 8) {
        quint64 w = 0;
        std::memcpy(&w, bytes + i, sizeof w);
        if ((w & 0x8080808080808080ULL) != 0) {
            break;
        }
        for (int k = 0; k < 8; ++k) {
            dst[i + k] = QChar(char16_t((w >> (8 * k)) & 0xFF));
        }
    }
    // Inline: a call per byte costs more than the mapping.
    for (; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        dst[i] = QChar((byte & 0xE0) == 0x80 ? kHigh[byte - 0x80] : char16_t(byte));
    }
}

} // namespace

QString fromAnsi(const char *bytes, qsizetype size)
{
    QString out(size, Qt::Uninitialized);
    ansiDecodieren(bytes, size, out.data());
    return out;
}

void fromAnsiInto(const char *bytes, qsizetype size, QChar *dst)
{
    ansiDecodieren(bytes, size, dst);
}

QString fromAnsi(const QByteArray &bytes)
{
    return fromAnsi(bytes.constData(), bytes.size());
}

QString viaAnsi(const QString &text)
{
    for (const QChar c : text) {
        if (unicodeToAnsi(c.unicode()) < 0) {
            return fromAnsi(toAnsi(text));
        }
    }
    return text;
}

} // namespace frigano
