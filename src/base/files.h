#pragma once

#include "clock.h"

#include <QDateTime>
#include <QFileInfo>
#include <QString>
#include <QtGlobal>

#include <memory>

// Small file-system routines on Linux paths ("/" separates folders). None raises an error for
// a missing file, folder or variable: failure shows in the result (false, -1, 0 or the text
// unchanged).

namespace frigano {

// Attribute bits of a search entry, numbered as the Windows file attributes.
constexpr quint32 faReadOnly = 0x01;
constexpr quint32 faDirectory = 0x10;

// State of an open search; opaque to callers.
struct FindState;

// One running file search (myFindFirstW, myFindNextW, myFindCloseW).
struct TSearchRecW
{
    // Last-write time, else the creation time, else 0; local, in 2-second steps
    // (FileTimeToDateTime).
    TDateTime Time = 0.0;
    // Bytes; 0 for a folder.
    qint64 Size = 0;
    // faReadOnly and faDirectory bits.
    quint32 Attr = 0;
    QString Name;
    // Folder + Name.
    QString FullName;
    // Folder part of the search pattern, up to and including its last "/".
    QString Folder;
    // Null while no search is open.
    std::shared_ptr<FindState> FindHandle;
    // The current entry.
    QFileInfo FindData;
    bool IsDirectory = false;
    bool IsReadOnly = false;
    // The search passes over "." and "..".
    bool SkipDots = false;
};

// Starts a search on Path: a folder part and a name pattern with the wildcards "*" and "?"
// ("*.*" matches every name; a Path ending in "/" searches "*"). Names match case-sensitively
// and come in name order. True when an entry was found, Rec then describes it; false leaves
// the search closed.
bool myFindFirstW(const QString &Path, TSearchRecW &Rec, bool SkipDots);
// Moves Rec to the next entry (First: describes the current one). True when there is one;
// at the end the search is closed. False when no search is open.
bool myFindNextW(TSearchRecW &Rec, bool First = false);
// Closes an open search; nothing when none is open.
void myFindCloseW(TSearchRecW &Rec);

// True when Folder names a folder that can be listed; false for an empty text.
bool myDirectoryExistsW(const QString &Folder);
// The file exists and is write-protected: no owner write permission, or the current user
// may not write it.
bool IsReadOnlyFileW(const QString &FileName);
// Size in bytes; -1 when there is no such file (a folder counts as none).
qint64 myFileSizeW(const QString &FileName);
qint64 FileSizeOfW(const QString &FileName);
// -1 when FileName does not exist; else its last-write time (LastWrite) or its creation
// time, through FileTimeToDateTime (0 when the system keeps no such time).
TDateTime FileDateTimeW(const QString &FileName, bool LastWrite);
// Via 8-bit: -1 when the search for FileName finds nothing; else the Time of its entry.
TDateTime FileDateOfA(const QString &FileName);
// True for a valid file time (a null QDateTime stands for the zero file time).
bool FileTimeNonZero(const QDateTime &FileTime);
// 0 for the zero file time; else the local time cut to the 2-second steps of the DOS file
// time, as a date-time value. Times outside the DOS years 1980..2107 give 0.
TDateTime FileTimeToDateTime(const QDateTime &FileTime);
// Deletes the file and logs "myDeleteFileW:" + FileName + " :yes" or " :no"; true when
// deleted.
bool myDeleteFileW(const QString &FileName);
// Text with each "%NAME%" whose variable is set replaced by its value; references to unset
// variables and a lone "%" stay as they are.
QString myExpandEnvW(const QString &Text);
// Via 8-bit: the variable's value; empty when it is not set or longer than 260 characters.
QString myGetEnvironmentVariable(const QString &Name);
// A folder text completed for use: empty stays empty; a text of more than 2 characters is
// trimmed of blanks; variables expanded (myExpandEnvW); a "/" appended when missing.
QString NormalizeFolderW(const QString &Folder);
// Every character below 32, each of \ / : * ? " < > | and every character Windows-1252
// lacks replaced by Repl; then blanks trimmed at both ends.
QString ValidFileNameW(const QString &Name, const QString &Repl);
// Via 8-bit: the part after the last "/"; all of Path when it holds none.
QString myExtractFileNameW(const QString &Path);
// Via 8-bit: the folder part up to and including the last "/"; empty when there is none.
// A Path in double quotes is unquoted first (cut at the closing quote).
QString myExtractFilePathW(const QString &Path);
// The form of Path for the file functions; Linux paths need no prefix, so Path itself.
QString LongPathW(const QString &Path);

} // namespace frigano
