#pragma once

#include <QString>
#include <QtGlobal>

// Queries that describe the machine for the start report and the error report. They answer
// from systemFacts() (src/platform/systemfacts.h), the processor name through the registry.
// None raises; what cannot be read gives the stated fallback.

namespace frigano {

// What the display reports of the primary screen: pixels, colour depth in bits per pixel,
// refresh rate in Hz (0 or less: not reported).
struct DisplayMode
{
    int Width = 0;
    int Height = 0;
    int Depth = 0;
    int RefreshRate = 0;
};

// The version of the program file, in place of a version resource: for the running program
// (Name = its full file name) Major, Minor and Release are the build's version and Build is 0;
// true. Any other file has no version: false, the outputs unchanged.
bool FileVersion(
        const QString &Name, quint16 &Major, quint16 &Minor, quint16 &Release, quint16 &Build);
// The login name; "-" when it cannot be read. With AnsiApi the name passes through the 8-bit
// code page.
void UserName(QString &S);
// The host name; "-" when it cannot be read. With AnsiApi as UserName.
void ComputerName(QString &S);
// Physical memory in bytes, all of it (Total) or what is available; 0 when it cannot be read.
qint64 PhysicalMemory(bool Total);
// Logical processors.
int ProcessorCount();
// The clock of the first processor in MHz, rounded; 0 when the system does not say.
int CpuSpeedMHz();
// The processor's name from HKEY_LOCAL_MACHINE "\Hardware\Description\System\CentralProcessor\0"
// "ProcessorNameString", read-only: every "Processor" removed, runs of blanks made single,
// trimmed; empty when the key cannot be read.
void ProcessorName(QString &S);
// Name and version of the operating system, then " Kernel " and the kernel release when it is
// known; "unbekannt" when the name is not known; "Service Pack" shortened to "SP". Computed
// once, then taken from a cache (resetSystemInfoCache).
void WindowsVersionText(QString &S);
// True on a 64-bit processor architecture.
bool IsWindows64();
// Width and height with the locale's thousands grouping joined by " x ", " ", depth, "bit",
// and "  " + rate + " Hz" when a rate is reported: "1.920 x 1.080 24bit  60 Hz".
void DisplayText(const DisplayMode &Mode, QString &S);
// The session number of the process; 0 when unknown. Cached after the first call.
quint32 SessionId();
// The name of the user's and of the system's default language in that language, with its
// country: "Deutsch (Deutschland)"; the locale name itself (such as "C") when it names no
// language; empty when unknown. At most 100 characters.
void UserLanguageName(QString &S);
void SystemLanguageName(QString &S);

// Empties the caches of WindowsVersionText and SessionId; test fixtures call it.
void resetSystemInfoCache();

} // namespace frigano
