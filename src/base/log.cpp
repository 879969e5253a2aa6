#include "log.h"

#include "mymemorystream.h"
#include "proginfo.h"
#include "switches.h"

#include "platform/debugoutput.h"

#include <QFile>
#include <QStringList>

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

} // namespace

void LogW(const QString &tag, const QString &text, int level)
{
    LogState &st = state();
    TProgInfo &info = progInfo();
    int depth = st.depth;

    const QString body = text == QStringLiteral("-") ? QString(40, QLatin1Char('-')) : text;
    const int indent = level < 0 ? std::max(depth - 1, 0) : depth;
    QString line = QString(indent, QLatin1Char('\t'));
    if (level > 0) {
        line += QStringLiteral("> ");
    } else if (level < 0) {
        line += QStringLiteral("< ");
    }
    line += body;
    if (!tag.isEmpty()) {
        line.prepend(QLatin1Char('[') + tag + QStringLiteral("] "));
    }
    if (depth >= kMaxDepth && level == 1) {
        line += QStringLiteral(" +FEHLER Loglevel Error");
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

    line.replace(QLatin1Char('\t'), QStringLiteral("   "));
    if (!line.isEmpty()) {
        debugOutput(line);
    }

    if (info.LogDatei) {
        const QString fileText = st.pending + line + kCrLf;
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
