/*
 * Routes debug lines to a replaceable sink; the default writes UTF-8 lines to stderr only when
 * FRIGANO_DEBUG is set.
 */
#include "debugoutput.h"

#include <QByteArray>

#include <cstdio>

namespace frigano {

namespace {

class StderrSink : public DebugSink
{
public:
    StderrSink()
        : m_enabled(!qEnvironmentVariableIsEmpty("FRIGANO_DEBUG"))
    { }

    void write(const QString &line) override
    {
        if (!m_enabled) {
            return;
        }
        const QByteArray bytes = line.toUtf8() + '\n';
        // Written raw with a newline appended.
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    }

private:
    bool m_enabled;
};

DebugSink *g_sink = nullptr;

} // namespace

DebugSink &debugSink()
{
    static StderrSink defaultSink;
    return g_sink ? *g_sink : defaultSink;
}

void setDebugSink(DebugSink *sink)
{
    // Not owned: the caller keeps the sink alive until it resets to nullptr.
    g_sink = sink;
}

void debugOutput(const QString &line)
{
    debugSink().write(line);
}

} // namespace frigano
