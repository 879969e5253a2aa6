#pragma once

#include <QString>

namespace frigano {

// Receiver of the program's debug output lines (stand-in for the system debug output).
class DebugSink
{
public:
    virtual ~DebugSink() = default;
    virtual void write(const QString &line) = 0;
};

// The sink in use: by default stderr when the environment variable FRIGANO_DEBUG is set,
// otherwise nothing. Tests install their own sink; nullptr restores the default.
DebugSink &debugSink();
void setDebugSink(DebugSink *sink);

// Sends one line to the current sink.
void debugOutput(const QString &line);

} // namespace frigano
