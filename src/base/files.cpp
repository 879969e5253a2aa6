/*
 * Emulates a Windows-style file search and file attribute queries on top of Qt's file info.
 * myFindFirstW splits a path into folder and wildcard pattern, lists the matching entries into a
 * FindState held by the record's FindHandle, and describes the first one. myFindNextW then walks
 * that list, refilling the record through describeEntry until the list runs out, which closes the
 * handle. The other functions return sizes, file times (as TDateTime at DOS two-second
 * resolution), environment values, folder forms and usable file names, several of them passing
 * names through viaAnsi.
 */
#include "files.h"

#include "codec1252.h"
#include "log.h"
#include "proginfo.h"
#include "stringlib.h"

#include <QDir>
#include <QFile>
#include <QFileInfoList>
#include <QTime>

namespace frigano {

// The listing taken once by myFindFirstW and the index of the entry the record currently
// describes; the record reaches it only through FindHandle.
struct FindState
{
    QFileInfoList entries;
    qsizetype current = 0;
};

namespace {

// Values longer than this make myGetEnvironmentVariable return an empty string.
constexpr qsizetype kMaxEnvValueLength = 260;

// Windows wildcards on one name: "*" any run of characters, "?" one character; every other
// character matches itself (case-sensitive). Backtracks only to the last "*".
bool wildcardMatch(QStringView pattern, QStringView name)
{
    qsizetype p = 0;
    qsizetype n = 0;
    qsizetype starP = -1;
    qsizetype starN = 0;
    // Example: pattern "a*c" against "abbc": the star is recorded at pattern index 1, then "c"
    // fails on each "b" and the star absorbs one more character, until "c" meets "c" and the
    // pattern is used up, so the result is true.
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == u'?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == u'*') {
            starP = p++;
            starN = n;
        } else if (starP >= 0) {
            // After a mismatch, the last star takes one more name character and the pattern is
            // retried from just behind that star.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // Trailing stars match an empty rest, so "abc*" matches "abc".
    while (p < pattern.size() && pattern[p] == u'*') {
        ++p;
    }
    return p == pattern.size();
}

bool hasWildcards(const QString &pattern)
{
    return pattern.contains(u'*') || pattern.contains(u'?');
}

// The Windows read-only attribute has no Linux twin: a missing owner write bit (which holds
// for root too) or a file the user may not write both count.
bool isWriteProtected(const QFileInfo &info)
{
    return !info.permissions().testFlag(QFileDevice::WriteOwner) || !info.isWritable();
}

// The folder part of a search path; unlike myExtractFilePathW not through the code page, so
// FullName stays a usable path for every name.
QString folderOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 ? QString() : path.left(slash + 1);
}

QFileInfoList listEntries(const QString &folder, const QString &pattern)
{
    // A name without wildcards is looked up directly; the symlink test keeps a link whose target
    // is missing, which exists() alone would drop.
    if (!hasWildcards(pattern)) {
        const QFileInfo single(folder + pattern);
        if (single.exists() || single.isSymLink()) {
            return {single};
        }
        return {};
    }
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    // AllEntries without NoDotAndDotDot also lists "." and "..", sorted by name; the pattern then
    // filters them case-sensitively.
    const QFileInfoList all = dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System,
                                                QDir::Name);
    QFileInfoList matching;
    for (const QFileInfo &info : all) {
        if (wildcardMatch(pattern, info.fileName())) {
            matching.append(info);
        }
    }
    return matching;
}

void describeEntry(TSearchRecW &rec, const QFileInfo &info)
{
    rec.FindData = info;
    rec.Name = AnsiApi ? viaAnsi(info.fileName()) : info.fileName();
    rec.FullName = rec.Folder + rec.Name;
    rec.IsDirectory = info.isDir();
    rec.IsReadOnly = isWriteProtected(info);
    rec.Attr = (rec.IsDirectory ? faDirectory : 0u) | (rec.IsReadOnly ? faReadOnly : 0u);
    const QDateTime written = info.lastModified();
    // An invalid last-write time falls back to the birth time; either way FileTimeToDateTime gives
    // 0 for a time that is invalid or outside 1980..2107.
    rec.Time = FileTimeToDateTime(FileTimeNonZero(written) ? written : info.birthTime());
    rec.Size = rec.IsDirectory ? 0 : info.size();
}

bool isDotEntry(const QString &name)
{
    return name == QLatin1String(".") || name == QLatin1String("..");
}

} // namespace

bool myFindFirstW(const QString &Path, TSearchRecW &Rec, bool SkipDots)
{
    // Closing first drops the listing of an earlier search, so a reused record never continues old
    // entries.
    myFindCloseW(Rec);
    Rec.SkipDots = SkipDots;
    QString path = AnsiApi ? viaAnsi(Path) : Path;
    // A folder path alone lists everything in it.
    if (path.endsWith(u'/')) {
        path += u'*';
    }
    Rec.Folder = folderOf(path);
    QString pattern = path.mid(Rec.Folder.size());
    // "*.*" becomes "*" so that names without a dot match as well.
    if (pattern == QLatin1String("*.*")) {
        pattern = QStringLiteral("*");
    }

    auto state = std::make_shared<FindState>();
    state->entries = listEntries(LongPathW(Rec.Folder), pattern);
    if (state->entries.isEmpty()) {
        return false;
    }
    Rec.FindHandle = std::move(state);
    // First = true describes entry 0 without advancing; if every entry is a dot entry that
    // SkipDots drops, the search closes and returns false.
    return myFindNextW(Rec, true);
}

bool myFindNextW(TSearchRecW &Rec, bool First)
{
    // Once a search ended or was closed, FindHandle is null and further calls return false.
    if (!Rec.FindHandle) {
        return false;
    }
    FindState &state = *Rec.FindHandle;
    if (!First) {
        ++state.current;
    }
    for (; state.current < state.entries.size(); ++state.current) {
        describeEntry(Rec, state.entries.at(state.current));
        if (!(Rec.SkipDots && isDotEntry(Rec.Name))) {
            return true;
        }
    }
    myFindCloseW(Rec);
    return false;
}

void myFindCloseW(TSearchRecW &Rec)
{
    Rec.FindHandle.reset();
}

bool myDirectoryExistsW(const QString &Folder)
{
    if (Folder.isEmpty()) {
        return false;
    }
    // An existing directory always lists "." (dots are kept here), so any existing folder is
    // found, even an empty one; a missing one lists nothing.
    QString pattern = Folder;
    if (!pattern.endsWith(u'/')) {
        pattern += u'/';
    }
    pattern += QStringLiteral("*.*");
    TSearchRecW rec;
    const bool found = myFindFirstW(pattern, rec, false);
    myFindCloseW(rec);
    return found;
}

bool IsReadOnlyFileW(const QString &FileName)
{
    const QFileInfo info(LongPathW(FileName));
    return info.exists() && isWriteProtected(info);
}

qint64 myFileSizeW(const QString &FileName)
{
    const QFileInfo info(LongPathW(FileName));
    // -1 for a missing file and for a directory.
    if (!info.exists() || info.isDir()) {
        return -1;
    }
    return info.size();
}

qint64 FileSizeOfW(const QString &FileName)
{
    return myFileSizeW(FileName);
}

TDateTime FileDateTimeW(const QString &FileName, bool LastWrite)
{
    const QFileInfo info(LongPathW(FileName));
    if (!info.exists()) {
        return -1;
    }
    // Where the file system keeps no birth time, the invalid value converts to 0.
    return FileTimeToDateTime(LastWrite ? info.lastModified() : info.birthTime());
}

TDateTime FileDateOfA(const QString &FileName)
{
    TSearchRecW rec;
    // The name may hold wildcards; the time is that of the first matching entry other than "." and
    // "..", and -1 when nothing matches.
    if (!myFindFirstW(viaAnsi(FileName), rec, true)) {
        return -1;
    }
    myFindCloseW(rec);
    return rec.Time;
}

bool FileTimeNonZero(const QDateTime &FileTime)
{
    return FileTime.isValid();
}

TDateTime FileTimeToDateTime(const QDateTime &FileTime)
{
    if (!FileTimeNonZero(FileTime)) {
        return 0;
    }
    const QDateTime local = FileTime.toLocalTime();
    const QDate date = local.date();
    // 1980..2107 is the range a DOS date can hold.
    if (date.year() < 1980 || date.year() > 2107) {
        return 0;
    }
    // DOS file times keep seconds in steps of two, cut downwards.
    const QTime time = local.time();
    // Example: 10:15:37 becomes 10:15:36.
    const QTime dosTime(time.hour(), time.minute(), time.second() - time.second() % 2);
    return toTDateTime(QDateTime(date, dosTime));
}

bool myDeleteFileW(const QString &FileName)
{
    const bool deleted = QFile::remove(LongPathW(FileName));
    // Every attempt is logged with its outcome.
    Log(QStringLiteral("myDeleteFileW:") + FileName + QStringLiteral(" :")
                + (deleted ? QStringLiteral("yes") : QStringLiteral("no")),
        0);
    return deleted;
}

QString myExpandEnvW(const QString &Text)
{
    // Scans like the system expansion: a reference runs from one "%" to the next; an unset
    // name is copied with both "%" and the scan goes on behind them.
    QString out;
    out.reserve(Text.size());
    qsizetype i = 0;
    while (i < Text.size()) {
        const qsizetype open = Text.indexOf(u'%', i);
        if (open < 0) {
            out += QStringView(Text).mid(i);
            break;
        }
        out += QStringView(Text).mid(i, open - i);
        const qsizetype close = Text.indexOf(u'%', open + 1);
        // A "%" without a partner is copied together with the rest of the text.
        if (close < 0) {
            out += QStringView(Text).mid(open);
            break;
        }
        const QString name = Text.mid(open + 1, close - open - 1);
        const QByteArray key = name.toLocal8Bit();
        // "%%" has an empty name and stays "%%".
        if (!name.isEmpty() && qEnvironmentVariableIsSet(key.constData())) {
            out += qEnvironmentVariable(key.constData());
        } else {
            out += QStringView(Text).mid(open, close - open + 1);
        }
        // Example: "50% and %X%" with no variable " and " copies "% and %", then the lone "%"
        // behind "X" ends the scan, so the text comes back unchanged.
        i = close + 1;
    }
    return out;
}

QString myGetEnvironmentVariable(const QString &Name)
{
    // The name goes through toAnsi; an empty key or an unset variable gives an empty string, and
    // the value goes through viaAnsi before it is returned.
    const QByteArray key = toAnsi(Name);
    if (key.isEmpty() || !qEnvironmentVariableIsSet(key.constData())) {
        return QString();
    }
    const QString value = qEnvironmentVariable(key.constData());
    if (value.size() > kMaxEnvValueLength) {
        return QString();
    }
    return viaAnsi(value);
}

QString NormalizeFolderW(const QString &Folder)
{
    if (Folder.isEmpty()) {
        return QString();
    }
    // Linux names are case-sensitive and have no drive letters, so nothing is upper-cased.
    QString folder = Folder.size() > 2 ? myTrimW(Folder) : Folder;
    // References are expanded after trimming, and a "/" is appended so a file name can follow
    // directly.
    folder = myExpandEnvW(folder);
    if (!folder.endsWith(u'/')) {
        folder += u'/';
    }
    return folder;
}

QString ValidFileNameW(const QString &Name, const QString &Repl)
{
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    QString out;
    out.reserve(Name.size());
    const qsizetype n = Name.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t ch = Name.at(i).unicode();
        qsizetype width = 1;
        if (QChar::isHighSurrogate(ch) && i + 1 < n && Name.at(i + 1).isLowSurrogate()) {
            ch = QChar::surrogateToUcs4(Name.at(i), Name.at(i + 1));
            width = 2;
        }
        // A control character, a character Windows forbids in names, or one with no code-page
        // equivalent is bad; a surrogate pair is checked as one code point and replaced by a
        // single Repl.
        const bool bad = ch < 32 || (ch < 0x10000 && forbidden.contains(QChar(char16_t(ch))))
                         || unicodeToAnsi(ch) < 0;
        if (bad) {
            out += Repl;
        } else {
            out += QStringView(Name).mid(i, width);
        }
        // Skips the low surrogate already taken with its pair.
        i += width - 1;
    }
    return myTrimW(out);
}

QString myExtractFileNameW(const QString &Path)
{
    const QString path = viaAnsi(Path);
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 ? path : path.mid(slash + 1);
}

QString myExtractFilePathW(const QString &Path)
{
    QString path = viaAnsi(Path);
    // A path that starts with a quote is cut at the closing quote, so "\"/opt/app/run\" -x" gives
    // "/opt/app/".
    if (path.startsWith(u'"')) {
        path.remove(0, 1);
        const qsizetype quote = path.indexOf(u'"');
        if (quote >= 0) {
            path.truncate(quote);
        }
    }
    return folderOf(path);
}

QString LongPathW(const QString &Path)
{
    // Paths are returned unchanged, so every caller uses the name as given.
    return Path;
}

} // namespace frigano
