#pragma once

#include <QByteArray>
#include <QString>

namespace frigano {

// In-memory stream of 8-bit text lines (Windows-1252), written with CR LF, read forward
// and stepped back line by line. Holds the log's recent history.
class TmyMemoryStream
{
public:
    TmyMemoryStream() = default;

    // Writes the characters of S at the position (overwriting, growing at the end).
    void WriteText(const QString &s);
    void WriteBytes(const QByteArray &bytes);
    // WriteText(S + CR LF).
    void WriteLine(const QString &s);

    // The text from the position to the next line break; the position moves past the
    // break. CR LF, CR CR LF, a lone CR and a lone LF each end one line. Empty at the end.
    QString ReadLine();
    QByteArray ReadLineBytes();
    // Moves the position to the beginning of the line before the one in which it lies;
    // nothing at the start of the stream.
    void PrevLine();
    // The position is at or beyond the end.
    bool Eof() const { return m_pos >= m_data.size(); }

    qsizetype Position() const { return m_pos; }
    void SetPosition(qsizetype pos);
    qsizetype Size() const { return m_data.size(); }
    const QByteArray &Data() const { return m_data; }
    void Clear();
    // Replaces the content with the file's bytes; false when it cannot be read.
    bool LoadFromFile(const QString &fileName);

private:
    qsizetype lineStartBefore(qsizetype pos) const;
    void writeRaw(const char *bytes, qsizetype size);

    QByteArray m_data;
    qsizetype m_pos = 0;
};

} // namespace frigano
