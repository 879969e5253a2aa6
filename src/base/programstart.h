#pragma once

#include "systeminfo.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace frigano {

struct TProgInfo;

// What the program start asks of the system beyond the clock, the command line, the system
// facts and the dialogs. Each answer has a default from the running program and the user's
// session; the application overrides what needs a screen, tests override everything.
// Folders come back without or with a trailing "/"; the start normalises them.
class StartEnvironment
{
public:
    virtual ~StartEnvironment() = default;

    // Full name of the program file.
    virtual QString programFile() const;
    // The private temporary folder for productId (privateTempFolder under the system's).
    virtual QString tempFolder(const QString &productId) const;
    // The program's folder in the user's data folder: the session's data folder
    // (XDG_DATA_HOME, usually ~/.local/share) + "/frigano", not created here; empty when the
    // session has no data folder.
    virtual QString dataFolder() const;
    // The personal documents folder: the registry's user shell folder "Personal", read-only.
    virtual QString documentsFolder() const;
    // Where programs are installed: "/opt", else "/usr/local", else "/".
    virtual QString programsFolder() const;
    // The user's home folder.
    virtual QString homeFolder() const;
    // True when a new file can be created in folder: a probe file with a unique name is
    // created and removed again; no existing file is touched.
    virtual bool canCreateFileIn(const QString &folder) const;
    // The caret blink period (ms) as the system's setting holds it: the registry value
    // "CursorBlinkRate" of "\Control Panel\Desktop"; nullopt when the key cannot be read.
    virtual std::optional<QString> cursorBlinkRateText() const;
    // The primary screen for the start report; all zero by default (no screen known).
    virtual DisplayMode displayMode() const;
    // Pixel sizes of all screens, the primary first; none by default.
    virtual QList<QSize> monitorSizes() const;
    // Gives the application its title (QCoreApplication's application name by default).
    virtual void setApplicationTitle(const QString &title);
};

// The environment in use (the defaults unless one was installed); nullptr restores them.
StartEnvironment &startEnvironment();
void setStartEnvironment(StartEnvironment *environment);

// The program start, run after the application set ProgId and Titel; clears ProgrammEndet,
// also after a program end in the same process. Fills progInfo(): title and version texts,
// user and computer, start path ("restart" with an existing folder), the folders, the
// working folder DatenPfad, caret blink rate, the log switch and log file name, the time
// zone; writes the start report into the log. With SingleInstanceCheck and without the
// switch "restart", claims the single instance for ProgId: when another copy runs, that copy
// is asked to come forward, ProgrammEndet is set and the answer is false: the caller ends
// the program at once. True otherwise.
// The working folder is the first of these in which a file can be created: the program
// folder, the program's folder in the user's data folder (dataFolder(), created), personal
// documents, home; else the temporary folder, untested. A working folder other than the
// program folder is logged: "Arbeitsordner: <folder> (Programmordner <folder> nicht
// beschreibbar)". With the switch "L" the log file DatenPfad + product part + "_" +
// "YYYY-MM-DD_HH_MM_SS" + ".log" is created empty (LogDatei off when it cannot be) and the
// user is told where it is; the product part is ProgId, or, for an all-capital ProgId, ProgId
// with only the first letter of each word in capitals ("FRIGANO" -> "Frigano").
bool ProgrammStart(bool SingleInstanceCheck);
// The program end: sets ProgrammEndet, logs "Programmende: " with date and time, gives the
// single instance up and frees the log buffer.
void ProgrammEnde();
// Ends the program at once: sets ProgrammEndet, runs the program end and the foundation's
// end and exits the process with code 0. Does not return.
[[noreturn]] void ProgrammAbbruch();

// Logs Label padded with blanks (or cut) to 16 characters, then Value, as a plain line.
void LogField(const QString &Label, const QString &Value);
// The command line without the program path, trimmed, as the program start took it (without
// "/L" when logging to a file); empty before the start.
QString ParameterText();
// Version fields from a file version: VersionNr = Major × 100 + Minor, Version "2.3",
// VersionLang "2.3 Build 45", or "2.3.1 Build 45" when Release > 0.
void SetVersionFields(TProgInfo &Info, quint16 Major, quint16 Minor, quint16 Release, quint16 Build);
// The folder SystemTemp/Name, created with mode 0700, ending with "/". An existing one is
// taken only when it is a real folder (no link) of the current user; it is then made private.
// Otherwise a new unique folder SystemTemp/Name-XXXXXX (0700) is made; when even that fails,
// SystemTemp itself is the answer.
QString privateTempFolder(const QString &SystemTemp, const QString &Name);

// Forgets the single-instance claim and the parameter text; test fixtures call it.
void resetProgramStart();

} // namespace frigano
