#pragma once

#include <QString>
#include <QStringList>

// Folders, drives and shell links on Linux paths ("/" separates folders). The session's
// folders come from systemFacts() (src/platform/systemfacts.h); drives are the mounted file
// systems; a shell link is a desktop entry file.

namespace frigano {

// Special-folder numbers that SpecialFolder knows.
constexpr int CSIDL_DESKTOP = 0x0000;
// The application menu (where launchers are found).
constexpr int CSIDL_PROGRAMS = 0x0002;
constexpr int CSIDL_PERSONAL = 0x0005;
constexpr int CSIDL_STARTMENU = 0x000b;
constexpr int CSIDL_DESKTOPDIRECTORY = 0x0010;
// The user's configuration folder.
constexpr int CSIDL_APPDATA = 0x001a;
// The user's data folder.
constexpr int CSIDL_LOCAL_APPDATA = 0x001c;
constexpr int CSIDL_PROFILE = 0x0028;

// Drive types, numbered as the Windows drive types.
constexpr int DRIVE_UNKNOWN = 0;
constexpr int DRIVE_NO_ROOT_DIR = 1;
constexpr int DRIVE_REMOVABLE = 2;
constexpr int DRIVE_FIXED = 3;
constexpr int DRIVE_REMOTE = 4;
constexpr int DRIVE_CDROM = 5;
constexpr int DRIVE_RAMDISK = 6;

// The temporary folder, normalised as a folder name (NormalizeFolderW: ends with "/").
void TempFolder(QString &Path);
// The special folder with that number, created when missing, ending with "/"; empty when the
// number is unknown, the session has no such folder or it cannot be created.
void SpecialFolder(int CSIDL, QString &Path);
// Makes sure the folder part of Path exists: all of Path when it ends with "/", else its part
// up to and including the last "/". An empty Path answers true; a Path without any "/" (no
// folder part) and a folder that cannot be created answer false.
bool ForceFolder(const QString &Path);
// The label of the file system that holds Path; empty when it has none or Path is on no
// mounted file system (with AnsiApi Name then stays unchanged).
void VolumeName(const QString &Path, QString &Name);
// The drive type of the file system that holds Path: DRIVE_NO_ROOT_DIR when Path does not
// exist, DRIVE_UNKNOWN when its file system cannot be read, else DriveTypeOfMount.
int DriveType(const QString &Path);
// The drive type of a mounted file system by its type ("nfs", "tmpfs" ...), its device and
// the folder it is mounted on: network file systems DRIVE_REMOTE, CD and DVD file systems
// DRIVE_CDROM, memory file systems DRIVE_RAMDISK, a mount below "/media/" or "/run/media/"
// DRIVE_REMOVABLE, any other DRIVE_FIXED.
int DriveTypeOfMount(const QString &FileSystemType, const QString &Device, const QString &Root);
// The folders that the mounted, ready file systems are mounted on, each ending with "/", in
// name order: the drives of a folder chooser.
QStringList mountPoints();
// Writes a link PathLink that starts PathObj, as a desktop entry. PathLink must end with
// ".LNK" (any case): otherwise the error report says "CreateWinLink: " + PathObj + " - " +
// PathLink + " Endung .LNK fehlt" and the answer is false. The file written is PathLink with
// ".desktop" in place of that ending, UTF-8, executable by its owner:
//   [Desktop Entry] / Type=Application / Name=<link name> / Exec=<PathObj> <Parameter>
//   / Path=<WorkDir>
// PathObj is quoted in Exec when it holds a blank or another reserved character. WorkDir
// longer than the root "/" loses a trailing "/"; an empty WorkDir or Parameter is left out.
// False when the file cannot be written.
bool CreateWinLink(const QString &PathObj,
                   const QString &PathLink,
                   const QString &WorkDir,
                   const QString &Parameter);

} // namespace frigano
