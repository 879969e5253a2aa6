/*
 * Maps special-folder numbers to the session folders that systemFacts() reports, creates folder
 * parts, sorts mounted file systems into the Windows drive-type numbers, lists mount points and
 * writes a desktop entry where a shell link is asked for. SpecialFolder goes through
 * sessionFolderOf and then creates the folder. DriveType asks QStorageInfo for the mount of Path
 * and passes its type, device and root to DriveTypeOfMount. CreateWinLink builds the Exec value
 * with execArgument, escapes every value with entryValue, saves the text atomically and only then
 * sets the execute bits.
 */
#include "folders.h"

#include "files.h"
#include "log.h"
#include "proginfo.h"
#include "stringlib.h"
#include "uiservices.h"

#include "platform/savefile.h"
#include "platform/systemfacts.h"

#include <QDir>
#include <QFile>
#include <QStorageInfo>

#include <algorithm>
#include <optional>

namespace frigano {

namespace {

// Several numbers share one folder: both desktop numbers give Desktop and both menu numbers give
// ApplicationMenu. A number not listed gives no folder, so SpecialFolder leaves Path empty.
std::optional<SessionFolder> sessionFolderOf(int csidl)
{
    switch (csidl) {
    case CSIDL_DESKTOP:
    case CSIDL_DESKTOPDIRECTORY:
        return SessionFolder::Desktop;
    case CSIDL_PROGRAMS:
    case CSIDL_STARTMENU:
        return SessionFolder::ApplicationMenu;
    case CSIDL_PERSONAL:
        return SessionFolder::Documents;
    case CSIDL_APPDATA:
        return SessionFolder::Config;
    case CSIDL_LOCAL_APPDATA:
        return SessionFolder::Data;
    case CSIDL_PROFILE:
        return SessionFolder::Home;
    default:
        return std::nullopt;
    }
}

// A value of a desktop entry: backslash and line breaks escaped.
QString entryValue(const QString &text)
{
    QString out;
    // Only backslash, LF, CR and tab are escaped; every other character passes unchanged, so
    // "C:\x" becomes "C:\\x".
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\\':
            out += QLatin1String("\\\\");
            break;
        case u'\n':
            out += QLatin1String("\\n");
            break;
        case u'\r':
            out += QLatin1String("\\r");
            break;
        case u'\t':
            out += QLatin1String("\\t");
            break;
        default:
            out += c;
        }
    }
    return out;
}

// One argument of the Exec key: quoted when it holds a reserved character, with '"', '`',
// '$' and '\' escaped inside the quotes; a literal "%" is written "%%".
QString execArgument(const QString &arg)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    // An empty argument is quoted as well, so it stays an argument: "" in the Exec line.
    const bool quote = arg.isEmpty() || std::any_of(arg.cbegin(), arg.cend(), [](QChar c) {
                           return reserved.contains(c);
                       });
    QString out;
    for (const QChar c : arg) {
        if (quote && (c == u'"' || c == u'`' || c == u'$' || c == u'\\')) {
            out += u'\\';
        }
        out += c;
        // "%" is doubled in quoted and unquoted arguments alike: "/opt/my app" has a blank and
        // comes out in double quotes, while "50%" has no reserved character and comes out as 50%%.
        if (c == u'%') {
            out += u'%';
        }
    }
    return quote ? u'"' + out + u'"' : out;
}

} // namespace

void TempFolder(QString &Path)
{
    Path = NormalizeFolderW(systemFacts().folder(SessionFolder::Temp));
}

void SpecialFolder(int CSIDL, QString &Path)
{
    // Cleared first, so every early return leaves Path empty.
    Path.clear();
    const auto which = sessionFolderOf(CSIDL);
    if (!which) {
        return;
    }
    const QString folder = systemFacts().folder(*which);
    // mkpath also answers true for a folder that already exists, so only a folder that cannot be
    // made leaves Path empty.
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        return;
    }
    Path = NormalizeFolderW(folder);
}

bool ForceFolder(const QString &Path)
{
    if (Path.isEmpty()) {
        return true;
    }
    // Without any "/", lastIndexOf gives -1 and left(0) is empty, which answers false; "/a/b.txt"
    // gives "/a/", and "/a/" gives itself.
    const QString folder = Path.left(Path.lastIndexOf(u'/') + 1);
    if (folder.isEmpty()) {
        return false;
    }
    return myDirectoryExistsW(folder) || QDir().mkpath(folder);
}

void VolumeName(const QString &Path, QString &Name)
{
    const QStorageInfo storage(Path);
    if (storage.isValid()) {
        Name = storage.name();
    } else if (!AnsiApi) {
        Name.clear();
    }
}

int DriveType(const QString &Path)
{
    if (Path.isEmpty() || !QFile::exists(Path)) {
        return DRIVE_NO_ROOT_DIR;
    }
    const QStorageInfo storage(Path);
    if (!storage.isValid()) {
        return DRIVE_UNKNOWN;
    }
    return DriveTypeOfMount(QString::fromUtf8(storage.fileSystemType()),
                            QString::fromUtf8(storage.device()),
                            storage.rootPath());
}

int DriveTypeOfMount(const QString &FileSystemType, const QString &Device, const QString &Root)
{
    static const QStringList remote = {QStringLiteral("nfs"),
                                       QStringLiteral("nfs4"),
                                       QStringLiteral("cifs"),
                                       QStringLiteral("smbfs"),
                                       QStringLiteral("smb3"),
                                       QStringLiteral("sshfs"),
                                       QStringLiteral("fuse.sshfs"),
                                       QStringLiteral("davfs"),
                                       QStringLiteral("fuse.davfs2"),
                                       QStringLiteral("9p"),
                                       QStringLiteral("afs"),
                                       QStringLiteral("ceph"),
                                       QStringLiteral("glusterfs"),
                                       QStringLiteral("fuse.glusterfs")};
    static const QStringList optical = {QStringLiteral("iso9660"), QStringLiteral("udf")};
    static const QStringList memory = {QStringLiteral("tmpfs"), QStringLiteral("ramfs")};
    // Only the type is lowered; device and root are compared as given. The order of the checks
    // decides overlaps: a "tmpfs" mounted on "/media/x" gives DRIVE_RAMDISK, because the memory
    // check comes before the root check, and "NFS4" lowers to "nfs4", which gives DRIVE_REMOTE.
    const QString type = FileSystemType.toLower();
    if (remote.contains(type) || Device.startsWith(QLatin1String("//"))) {
        return DRIVE_REMOTE;
    }
    if (optical.contains(type) || Device.startsWith(QLatin1String("/dev/sr"))) {
        return DRIVE_CDROM;
    }
    if (memory.contains(type)) {
        return DRIVE_RAMDISK;
    }
    if (Root.startsWith(QLatin1String("/media/")) || Root.startsWith(QLatin1String("/run/media/"))) {
        return DRIVE_REMOVABLE;
    }
    return DRIVE_FIXED;
}

QStringList mountPoints()
{
    QStringList roots;
    const QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();
    for (const QStorageInfo &volume : volumes) {
        if (volume.isValid() && volume.isReady()) {
            roots.append(NormalizeFolderW(volume.rootPath()));
        }
    }
    // removeDuplicates lists a folder that is mounted more than once only once; the sort gives the
    // name order.
    roots.sort();
    roots.removeDuplicates();
    return roots;
}

bool CreateWinLink(const QString &PathObj,
                   const QString &PathLink,
                   const QString &WorkDir,
                   const QString &Parameter)
{
    Log(QStringLiteral("CreateWinLink: PathObj:") + PathObj + QStringLiteral(" PathLink:") + PathLink
                + QStringLiteral(" WorkDir:") + WorkDir + QStringLiteral(" Paremeter:") + Parameter,
        0);
    if (!EndsWithNoCase(PathLink, QStringLiteral(".LNK"))) {
        ErrorReportDlg(QStringLiteral("CreateWinLink: ") + PathObj + QStringLiteral(" - ")
                       + PathLink + QStringLiteral(" Endung .LNK fehlt"));
        return false;
    }
    const QString base = PathLink.left(PathLink.size() - 4);
    const QString fileName = base + QStringLiteral(".desktop");
    QString folder = WorkDir;
    // "/work/" becomes "/work", while the root "/" stays "/".
    if (folder.size() > 1 && folder.endsWith(u'/')) {
        folder.chop(1);
    }

    QString exec = execArgument(PathObj);
    if (!Parameter.isEmpty()) {
        // Parameter is neither quoted nor split; only its "%" signs are doubled, so "-x %1"
        // becomes "-x %%1".
        exec += u' ' + QString(Parameter).replace(u'%', QStringLiteral("%%"));
    }
    QString text = QStringLiteral("[Desktop Entry]\nType=Application\n");
    text += QStringLiteral("Name=") + entryValue(base.mid(base.lastIndexOf(u'/') + 1)) + u'\n';
    // entryValue runs after execArgument, so a backslash that execArgument escaped inside quotes
    // is doubled again: one backslash in a quoted PathObj ends up as four in the file.
    text += QStringLiteral("Exec=") + entryValue(exec) + u'\n';
    if (!folder.isEmpty()) {
        text += QStringLiteral("Path=") + entryValue(folder) + u'\n';
    }

    QString error;
    // On failure the reason arrives in error, no execute bit is set and the answer is false.
    if (!saveFileAtomically(fileName, text.toUtf8(), error)) {
        Log(QStringLiteral("Verknüpfung nicht geschrieben: ") + fileName + QStringLiteral(": ")
                    + error,
            0);
        return false;
    }
    // Desktops start only launchers their owner may execute.
    QFile::setPermissions(fileName, QFile::permissions(fileName) | QFile::ExeOwner | QFile::ExeUser);
    return true;
}

} // namespace frigano
