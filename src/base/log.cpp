#include "log.h"

#include "mymemorystream.h"
#include "proginfo.h"
#include "switches.h"

#include "platform/debugoutput.h"

#include <QFile>
#include <QStringList>

#include <array>

namespace frigano {

namespace {

constexpr int kMaxDepth = 20;
constexpr qsizetype kBufferLimit = 100000;
constexpr int kKeptLines = 100;
const QString kCrLf = QStringLiteral("\r\n");

struct LogState
{
    int depth = 0;
    QString pending;
    bool switchChecked = false;
};

LogState &state()
{
    static LogState s;
    return s;
}

// Keeps the last lines of the buffer once it grew past its limit.
void trimBuffer(std::unique_ptr<TmyMemoryStream> &buffer)
{
    auto fresh = std::make_unique<TmyMemoryStream>();
    buffer->SetPosition(buffer->Size());
    for (int i = 0; i < kKeptLines && buffer->Position() > 0; ++i) {
        buffer->PrevLine();
    }
    while (!buffer->Eof()) {
        fresh->WriteBytes(buffer->ReadLineBytes() + "\r\n");
    }
    buffer = std::move(fresh);
}

// Text of at most the last kKeptLines lines (each ended by CR LF).
QString lastLines(const QString &text)
{
    QStringList lines = text.split(kCrLf);
    if (!lines.isEmpty() && lines.constLast().isEmpty()) {
        lines.removeLast();
    }
    if (lines.size() <= kKeptLines) {
        return text;
    }
    return lines.mid(lines.size() - kKeptLines).join(kCrLf) + kCrLf;
}

bool appendToFile(const QString &fileName, const QString &text)
{
    if (fileName.isEmpty()) {
        return false;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        return false;
    }
    const QByteArray bytes = text.toUtf8();
    const bool ok = file.write(bytes) == bytes.size();
    file.close();
    return ok && file.error() == QFileDevice::NoError;
}

// A log line as it goes to the buffer (with tabs) and to the outputs (tabs as blanks).
struct LogLine
{
    QString buffered;
    QString shown;
};

LogLine buildLine(const QString &tag, const QString &text, int level, int depth)
{
    const bool dashes = text == QStringLiteral("-");
    const int indent = level < 0 ? std::max(depth - 1, 0) : depth;
    // Built in one piece: "[tag] ", the indent, the block mark, the text.
    QString line;
    line.reserve((tag.isEmpty() ? 0 : tag.size() + 3) + indent + 2 + (dashes ? 40 : text.size())
                 + 24);
    if (!tag.isEmpty()) {
        line += QLatin1Char('[');
        line += tag;
        line += QLatin1String("] ");
    }
    for (int i = 0; i < indent; ++i) {
        line += QLatin1Char('\t');
    }
    if (level > 0) {
        line += QLatin1String("> ");
    } else if (level < 0) {
        line += QLatin1String("< ");
    }
    if (dashes) {
        line += QString(40, QLatin1Char('-'));
    } else {
        line += text;
    }
    if (depth >= kMaxDepth && level == 1) {
        line += QStringLiteral(" +FEHLER Loglevel Error");
    }
    QString shown = line;
    shown.replace(QLatin1Char('\t'), QStringLiteral("   "));
    return {line, shown};
}

// The line of tag, text, level and depth. Calculations log the same few lines over and
// over: the last ones built are kept and shared.
const LogLine &cachedLine(const QString &tag, const QString &text, int level, int depth)
{
    struct Entry
    {
        QString tag;
        QString text;
        int level = 0;
        int depth = -1;
        LogLine line;
    };
    thread_local std::array<Entry, 4> recent;
    thread_local size_t next = 0;
    for (const Entry &e : recent) {
        if (e.depth == depth && e.level == level && e.text == text && e.tag == tag) {
            return e.line;
        }
    }
    Entry &e = recent[next];
    next = (next + 1) % recent.size();
    e = {tag, text, level, depth, buildLine(tag, text, level, depth)};
    return e.line;
}

} // namespace

void LogW(const QString &tag, const QString &text, int level)
{
    LogState &st = state();
    TProgInfo &info = progInfo();
    int depth = st.depth;

    // A copy: a sink that logs must not change it under us.
    const LogLine z = cachedLine(tag, text, level, depth);
    const QString &line = z.buffered;
    if (depth >= kMaxDepth && level == 1) {
        depth = kMaxDepth - 1;
    }
    st.depth = std::max(depth + level, 0);

    if (!ProgrammEndet) {
        if (!st.switchChecked) {
            st.switchChecked = true;
            info.LogPuffer = !ParamExists(QStringLiteral("nologbuffer"));
        }
        if (info.LogPuffer) {
            if (!info.LogBuffer) {
                info.LogBuffer = std::make_unique<TmyMemoryStream>();
            }
            info.LogBuffer->WriteLine(line);
            if (info.LogBuffer->Size() > kBufferLimit) {
                trimBuffer(info.LogBuffer);
            }
        }
    }

    const QString &shown = z.shown;
    if (!shown.isEmpty()) {
        debugOutput(shown);
    }

    if (info.LogDatei) {
        const QString fileText = st.pending + shown + kCrLf;
        st.pending.clear();
        if (!appendToFile(info.LogDateiName, fileText)) {
            st.pending = lastLines(fileText + QStringLiteral(" (lognextround)") + kCrLf);
        }
    }
}

void Log(const QString &text, int level)
{
    LogW(QString(), text, level);
}

int logDepth()
{
    return state().depth;
}

QString logPendingText()
{
    return state().pending;
}

void resetLog()
{
    state() = LogState();
}

} // namespace frigano
