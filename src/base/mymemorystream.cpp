/*
 * Keeps the bytes in m_data and one position, m_pos, that both writing and reading move. Writes
 * overwrite from the position and grow the buffer when they pass its end. Text is converted to
 * Windows-1252 with toAnsi, except for WriteLine's direct copy. ReadLineBytes scans forward to the
 * next CR or LF and steps over the whole break, while PrevLine uses lineStartBefore to walk back
 * over one break to the start of the previous line.
 */
#include "mymemorystream.h"

#include "codec1252.h"

#include <QFile>

#include <algorithm>

namespace frigano {

namespace {

constexpr char CR = '\r';
constexpr char LF = '\n';

bool isBreak(char c)
{
    return c == CR || c == LF;
}

} // namespace

void TmyMemoryStream::WriteBytes(const QByteArray &bytes)
{
    writeRaw(bytes.constData(), bytes.size());
}

void TmyMemoryStream::writeRaw(const char *bytes, qsizetype size)
{
    // An empty or negative size leaves the data and the position unchanged.
    if (size <= 0) {
        return;
    }
    const qsizetype end = m_pos + size;
    if (end > m_data.size()) {
        m_data.resize(end);
    }
    std::copy(bytes, bytes + size, m_data.begin() + m_pos);
    m_pos = end;
}

void TmyMemoryStream::WriteText(const QString &s)
{
    WriteBytes(toAnsi(s));
}

void TmyMemoryStream::WriteLine(const QString &s)
{
    const qsizetype n = s.size();
    const QChar *src = s.constData();
    const bool latin1 = std::all_of(src, src + n, [](QChar c) {
        const char16_t u = c.unicode();
        // 0x80 to 0x9F is excluded because Windows-1252 puts other characters at those byte codes;
        // such text goes through toAnsi instead.
        return u < 0x80 || (u >= 0xA0 && u <= 0xFF);
    });
    if (!latin1) {
        WriteBytes(toAnsi(s));
        writeRaw("\r\n", 2);
        return;
    }
    // Latin-1 keeps its codes in Windows-1252: straight into the stream, without a copy.
    const qsizetype end = m_pos + n + 2;
    if (end > m_data.size()) {
        m_data.resize(end);
    }
    char *dst = m_data.data() + m_pos;
    for (qsizetype i = 0; i < n; ++i) {
        dst[i] = char(src[i].unicode());
    }
    dst[n] = CR;
    dst[n + 1] = LF;
    m_pos = end;
}

QByteArray TmyMemoryStream::ReadLineBytes()
{
    const qsizetype n = m_data.size();
    if (m_pos >= n) {
        return {};
    }
    const char *d = m_data.constData();
    qsizetype i = m_pos;
    while (i < n && !isBreak(d[i])) {
        ++i;
    }
    QByteArray line(d + m_pos, i - m_pos);
    if (i < n) {
        if (d[i] == CR) {
            if (i + 1 < n && d[i + 1] == LF) {
                i += 2;
            } else if (i + 2 < n && d[i + 1] == CR && d[i + 2] == LF) {
                i += 3;
            } else {
                i += 1;
            }
        } else {
            i += 1;
        }
    }
    m_pos = i;
    return line;
}

QString TmyMemoryStream::ReadLine()
{
    return fromAnsi(ReadLineBytes());
}

qsizetype TmyMemoryStream::lineStartBefore(qsizetype pos) const
{
    const char *d = m_data.constData();
    while (pos > 0 && !isBreak(d[pos - 1])) {
        --pos;
    }
    return pos;
}

void TmyMemoryStream::PrevLine()
{
    // The position is clamped because SetPosition lets it lie beyond the end.
    qsizetype pos = std::min(m_pos, m_data.size());
    if (pos <= 0) {
        return;
    }
    const char *d = m_data.constData();
    qsizetype start = lineStartBefore(pos);
    if (start == 0) {
        m_pos = 0;
        return;
    }
    // Step back over the break that ends the previous line.
    qsizetype b = start;
    // Example: in "ab\r\ncd\r\nef", starting from 8 (the start of "ef"), b steps back over LF and
    // CR to 6, and lineStartBefore(6) gives 4, the start of "cd".
    if (d[b - 1] == LF) {
        --b;
        if (b > 0 && d[b - 1] == CR) {
            --b;
            if (b > 0 && d[b - 1] == CR) {
                --b;
            }
        }
    } else {
        --b;
    }
    m_pos = lineStartBefore(b);
}

void TmyMemoryStream::SetPosition(qsizetype pos)
{
    m_pos = std::max<qsizetype>(0, pos);
}

void TmyMemoryStream::Clear()
{
    m_data.clear();
    m_pos = 0;
}

bool TmyMemoryStream::LoadFromFile(const QString &fileName)
{
    QFile file(fileName);
    // On failure the old content and position stay as they were.
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    m_data = file.readAll();
    m_pos = 0;
    return true;
}

} // namespace frigano
