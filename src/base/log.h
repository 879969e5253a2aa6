#pragma once

#include <QString>

namespace frigano {

// The program log. Level +1 opens a nested block ("> ", following lines indented one
// more), -1 closes it ("< "), 0 writes a plain line; nesting stops at 20 levels
// (" +FEHLER Loglevel Error"). Text "-" stands for 40 dashes. Each line goes to the debug
// output (when not empty), to the in-memory buffer of progInfo() (kept to its last 100
// lines once it passes 100,000 bytes; not while ProgrammEndet) and, when LogDatei is on,
// is appended to the UTF-8 file LogDateiName. A failed file write keeps the text pending
// (at most its last 100 lines) for the next line that succeeds.
void LogW(const QString &tag, const QString &text, int level);
void Log(const QString &text, int level);

// Depth of the open blocks, 0..20.
int logDepth();
// Text waiting for the log file.
QString logPendingText();
// Back to the state at program start (depth 0, nothing pending, switch not yet read).
void resetLog();

} // namespace frigano
