#pragma once

#include <QString>
#include <QStringList>

#include <memory>

namespace frigano {

// Outcome of a start, numbered as the shell's execute results: above 32 is success, the
// other values name the reason.
enum class LaunchResult : int {
    FileNotFound = 2,
    PathNotFound = 3,
    AccessDenied = 5,
    NotExecutable = 11,
    // The handler was started but reported that it could not open the target (the shell's
    // DDE failure): openMailLink only.
    HandlerFailed = 29,
    NoHandler = 31,
    Started = 42,
};

// Starts programs and opens documents and addresses; nothing waits for what it started and
// no shell ever parses a command line. The application uses the desktop implementation,
// tests install a recording fake.
class Launcher
{
public:
    virtual ~Launcher() = default;

    // Starts the program file `program` with `arguments` (one element per argument) in
    // `workingFolder` (empty: the current folder). A bare name is looked up in PATH.
    // FileNotFound / PathNotFound for a missing file or folder, NotExecutable for a file
    // that cannot be run.
    virtual LaunchResult startProgram(const QString &program,
                                      const QStringList &arguments,
                                      const QString &workingFolder)
            = 0;
    // Opens `target` with the desktop's handler: an address with a scheme ("https:",
    // "mailto:"), or a document or folder, a relative name taken in `workingFolder`. Never
    // runs a program: a program file (isProgramFile) gives AccessDenied; a missing file
    // FileNotFound or PathNotFound; no handler at all NoHandler.
    virtual LaunchResult openDocument(const QString &target, const QString &workingFolder) = 0;
    // Opens a "mailto:" link with the desktop's handler and waits for the opener up to
    // kHelperWaitMs (runAndWait): an exit code other than 0 gives HandlerFailed; an opener
    // still running then has taken the link (Started). No opener at all: NoHandler. This base
    // opens the link as any address through openDocument.
    virtual LaunchResult openMailLink(const QString &link);
};

// How long a mail hand-off waits for its helper (xdg-email, xdg-open with a mail link), in
// ms: the helper ends at once when it has passed the mail on or found no mail program.
inline constexpr int kHelperWaitMs = 3000;

// How a helper that runAndWait started ended.
enum class HelperOutcome {
    NotStarted,
    Succeeded, // exit code 0
    Failed, // another exit code, or a crash
    StillRunning, // runs on after the wait; it is freed when it ends
};

// Starts program with arguments (input and output on the null device, errors forwarded) and
// waits up to waitMs for its end, the event loop running but user input held back.
HelperOutcome runAndWait(const QString &program, const QStringList &arguments, int waitMs);

// The launcher in use (the desktop one unless a test installed its own); nullptr restores it.
Launcher &launcher();
void setLauncher(Launcher *launcher);
// A desktop launcher that waits up to helperWaitMs for the opener of a mail link.
std::unique_ptr<Launcher> makeDesktopLauncher(int helperWaitMs);

// True for an existing file that would run as a program when opened: an executable file, or
// one whose suffix names a program or starter (".desktop", ".exe", ".sh", ".jar" ...).
// False for folders and missing files.
bool isProgramFile(const QString &path);
// True when `target` begins with a URL scheme of two or more characters and ":"
// ("http:", "mailto:"); "C:/x" counts as a path.
bool hasUrlScheme(const QString &target);

} // namespace frigano
