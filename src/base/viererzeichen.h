#pragma once

#include <QStringView>
#include <QtGlobal>

#include <cstring>

namespace frigano {

// Helpers that look at four UTF-16 characters at a time, as one 64-bit word.

// The four characters at p.
inline quint64 VierZeichen(const char16_t *p)
{
    quint64 w = 0;
    std::memcpy(&w, p, sizeof w);
    return w;
}

// Whether one of the four characters of w is beyond ASCII.
inline bool VierNichtAscii(quint64 w)
{
    return (w & 0xFF80FF80FF80FF80ULL) != 0;
}

// Whether one of the four ASCII characters of w is c (an ASCII character).
inline bool VierMit(quint64 w, char16_t c)
{
    const quint64 x = w ^ (0x0001000100010001ULL * c);
    return ((x - 0x0001000100010001ULL) & ~x & 0x8000800080008000ULL) != 0;
}

// Whether one of the four characters of w is beyond ASCII or a control character (below a
// blank).
inline bool VierNichtSchlicht(quint64 w)
{
    // A character below 0x80 plus 0x60 reaches 0x80 from a blank on; a carry out of a lane
    // beyond ASCII is caught by the first test.
    return ((w & 0xFF80FF80FF80FF80ULL) | (~(w + 0x0060006000600060ULL) & 0x0080008000800080ULL))
           != 0;
}

// The four ASCII characters of w as four bytes, the first in the lowest.
inline quint32 VierBytes(quint64 w)
{
    w = (w | (w >> 8)) & 0x0000FFFF0000FFFFULL;
    return quint32(w | (w >> 16));
}

// The four characters of w, those from "a" to "z" upper-cased; a character beyond ASCII may
// come out changed.
inline quint64 VierAsciiGross(quint64 w)
{
    const quint64 abA = w + 0x001F001F001F001FULL;
    const quint64 nachZ = w + 0x0005000500050005ULL;
    return w ^ (((abA & ~nachZ) & 0x0080008000800080ULL) >> 2);
}

// The position of the first c (an ASCII character) in Text; -1 when absent.
inline qsizetype ErstesZeichen(QStringView Text, char16_t c)
{
    const char16_t *p = Text.utf16();
    const qsizetype n = Text.size();
    qsizetype i = 0;
    for (; i + 4 <= n && !VierMit(VierZeichen(p + i), c); i += 4) {
    }
    for (; i < n; ++i) {
        if (p[i] == c) {
            return i;
        }
    }
    return -1;
}

} // namespace frigano
