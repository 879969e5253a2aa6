#pragma once

#include <QString>
#include <QStringList>

namespace frigano {

// Outcome of a start, numbered as the shell's execute results: above 32 is success, the
// other values name the reason.
enum class LaunchResult : int {
    FileNotFound = 2,
    PathNotFound = 3,
    AccessDenied = 5,
    NotExecutable = 11,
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
};

// The launcher in use (the desktop one unless a test installed its own); nullptr restores it.
Launcher &launcher();
void setLauncher(Launcher *launcher);

// True for an existing file that would run as a program when opened: an executable file, or
// one whose suffix names a program or starter (".desktop", ".exe", ".sh", ".jar" ...).
// False for folders and missing files.
bool isProgramFile(const QString &path);
// True when `target` begins with a URL scheme of two or more characters and ":"
// ("http:", "mailto:"); "C:/x" counts as a path.
bool hasUrlScheme(const QString &target);

} // namespace frigano
