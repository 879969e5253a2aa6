/*
 * Runs the program's start and end. ProgrammStart fills the TProgInfo record in a fixed order:
 * title and version, user and computer, command line and restart folder, program and temporary
 * folders, the single-instance claim, the system folders and blink rate, the working folder, then
 * the log file and the start report. System facts come through StartEnvironment, whose built-in
 * default setStartEnvironment can replace. The held claim and the parameter text stay in
 * file-level state until ProgrammEnde releases the claim or resetProgramStart clears both.
 */
#include "programstart.h"

#include "clock.h"
#include "datetime.h"
#include "files.h"
#include "folders.h"
#include "foundation.h"
#include "log.h"
#include "numformat.h"
#include "proginfo.h"
#include "registry.h"
#include "shellstart.h"
#include "stringlib.h"
#include "switches.h"
#include "uiservices.h"

#include "platform/singleinstance.h"
#include "platform/systemfacts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTimeZone>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <unistd.h>

namespace frigano {

namespace {

// Labels are padded or cut to 16 characters so the values line up in the log.
constexpr int kLabelWidth = 16;
// A stored blink rate below 100, 0 for instance, is raised to 100.
constexpr int kMinBlinkRate = 100;
constexpr qint64 kMaxBlinkRate = std::numeric_limits<int>::max();
// Decimal megabytes: 1,500,000 bytes show as 1.
constexpr qint64 kMegabyte = 1000000;

// Not owned; null until setStartEnvironment installs another, and startEnvironment then hands out
// the built-in default.
StartEnvironment *g_environment = nullptr;
// The claim on the single instance is held (the mutex handle of the start).
bool g_instanceHeld = false;
// The trimmed command line of the last start, without the log switch when /L was given;
// ParameterText and the start report read it.
QString g_parameterText;

// The time as the start report and the end line write it: "5.03.2024  14:07:09".
QString reportTime()
{
    return DateTimeToText(2, Now());
}

// "FRIGANO" -> "Frigano"; an id that is not all capitals stays as it is.
QString logProductPart(const QString &productId)
{
    // An id with any small letter is kept as spelled: "MyApp" stays.
    if (productId != productId.toUpper()) {
        return productId;
    }
    return CapitalizeWordsW(productId.toLower());
}

// The command line without the switch "/L" (any case) as a whole item. Only whole items go:
// on Linux "/l" also begins folder names such as "/home/lars".
QString withoutLogSwitch(const QString &text)
{
    // The space before the switch is taken with it and the one after is kept, so "a /l b" becomes
    // "a b"; "/lars" stays, since the switch must be followed by a space or the end.
    static const QRegularExpression logSwitch(QStringLiteral("(^|\\s)/l(?=\\s|$)"),
                                              QRegularExpression::CaseInsensitiveOption);
    QString out = text;
    out.replace(logSwitch, QString());
    return out.trimmed();
}

QString firstWritableFolder(const StartEnvironment &env, const TProgInfo &info)
{
    // Normalised so that it compares equal to the stored folders, which end with the separator.
    const QString data = NormalizeFolderW(env.dataFolder());
    // Order of preference: program folder, data folder, documents, home; empty entries are
    // skipped.
    const QString candidates[] = {info.ProgPfad, data, info.EigenePfad, info.HomePfad};
    for (const QString &folder : candidates) {
        if (folder.isEmpty()) {
            continue;
        }
        // Only the data folder is created on demand; when ForceFolder fails it is skipped without
        // a probe.
        if (folder == data && !ForceFolder(folder)) {
            continue;
        }
        if (env.canCreateFileIn(folder)) {
            return folder;
        }
    }
    // The temporary folder is returned without a probe.
    return info.TempPfad;
}

// First candidate in which a file can be created; the temporary folder when none passes.
// The data folder is created only when its turn comes. Any folder other than the program's
// is logged, since the settings and projects then live elsewhere.
QString chooseWorkingFolder(const StartEnvironment &env, const TProgInfo &info)
{
    const QString folder = firstWritableFolder(env, info);
    // Also logged when ProgPfad is empty, since any chosen folder then differs from it.
    if (folder != info.ProgPfad) {
        Log(QStringLiteral("Arbeitsordner: ") + folder + QStringLiteral(" (Programmordner ")
                    + info.ProgPfad + QStringLiteral(" nicht beschreibbar)"),
            0);
    }
    return folder;
}

// Short date format as the start report shows it beside the raw one: small letters, "d" and
// "ddd" made "dd" (the same for "m"), "yy" made "yyyy".
QString normalisedDateFormat(const QString &format)
{
    // Worked example: "d.M.yy" lowers to "d.m.yy"; the runs d (1) and m (1) become "dd" and "mm"
    // and yy (2) becomes "yyyy", giving "dd.mm.yyyy". A run of four "d" stays as it is.
    const QString lower = format.toLower();
    QString out;
    qsizetype i = 0;
    while (i < lower.size()) {
        const QChar c = lower.at(i);
        // Counts the run of equal characters starting at i; separators are copied run by run as
        // well.
        qsizetype run = 1;
        while (i + run < lower.size() && lower.at(i + run) == c) {
            ++run;
        }
        i += run;
        qsizetype written = run;
        if ((c == u'd' || c == u'm') && (run == 1 || run == 3)) {
            written = 2;
        } else if (c == u'y' && run == 2) {
            written = 4;
        }
        out += QString(written, c);
    }
    return out;
}

// The standard time's abbreviation from the zone's rules ("CET"), or the zone's id when it
// has none; not the display name, whose lookup loads ICU's time-zone names at every start.
QString standardTimeName(const QTimeZone &zone, const QDateTime &at)
{
    QDateTime standard = at;
    // During daylight time the abbreviation would be the summer name, so the lookup moves into the
    // standard period.
    if (zone.isDaylightTime(at)) {
        // The moment before daylight saving began.
        const QTimeZone::OffsetData begin = zone.previousTransition(at);
        if (begin.atUtc.isValid()) {
            // One millisecond before the transition still lies in standard time.
            standard = begin.atUtc.addMSecs(-1);
        }
    }
    const QString name = zone.abbreviation(standard);
    return name.isEmpty() ? QString::fromUtf8(zone.id()) : name;
}

// Standard-time name and offset: "CET  UTC +01:00".
QString timeZoneText(const QTimeZone &zone, const QDateTime &at)
{
    // Windows counts the bias as UTC - local time in minutes.
    const int bias = -zone.standardTimeOffset(at) / 60;
    // Worked example: a standard offset of +3,600 seconds gives bias -60, minutes 60 and "UTC
    // +01:00"; a zone west of UTC has a positive bias and gets '-'.
    const int minutes = std::abs(bias);
    return standardTimeName(zone, at) + QStringLiteral("  UTC ") + (bias > 0 ? u'-' : u'+')
           + IntToStrZero(2, minutes / 60) + u':' + IntToStrZero(2, minutes % 60);
}

QString megabytes(qint64 bytes)
{
    // Negative counts print as 0; whole megabytes rounded down, with digit grouping.
    return IntToStrGrouped(true, std::max<qint64>(bytes, 0) / kMegabyte);
}

// The mount point that holds folder, standing in for its drive letter.
QString driveOf(const QStorageInfo &storage)
{
    // A path that gives no valid storage prints "?".
    return storage.isValid() ? storage.rootPath() : QStringLiteral("?");
}

void logDiskLine(const TProgInfo &info)
{
    // Free and total space are shown for the data folder only; the program folder contributes its
    // mount and drive type.
    const QStorageInfo data(info.DatenPfad);
    const QStorageInfo prog(info.ProgPfad);
    const QString dataDrive = driveOf(data);
    Log(QStringLiteral("Disk ") + dataDrive + u':' + megabytes(data.bytesAvailable()) + u'/'
                + megabytes(data.bytesTotal()) + QStringLiteral(" MB") + QStringLiteral(" Type ")
                + dataDrive + u':' + myIntToStr(DriveType(info.DatenPfad)) + u' ' + driveOf(prog)
                + u':' + myIntToStr(DriveType(info.ProgPfad)),
        0);
}

void logStartReport(const StartEnvironment &env, const QString &programFile)
{
    const TProgInfo &info = progInfo();
    // Paired with the Log of "Utili" with -1 at the end of ProgrammStart.
    Log(QStringLiteral("Utili"), 1);
    LogField(QStringLiteral("Startzeit"), reportTime());
    LogField(QStringLiteral("Programm"), programFile);
    LogField(QStringLiteral("Größe"),
             IntToStrGrouped(true, myFileSizeW(programFile)) + QStringLiteral(" Byte"));
    LogField(QStringLiteral("Version"), info.VersionLang);
    // A restart folder is put before the parameters as "=folder params".
    QString parameter = g_parameterText;
    if (!info.StartPfad.isEmpty()) {
        parameter = u'=' + info.StartPfad + u' ' + parameter;
    }
    LogField(QStringLiteral("Parameter"), parameter.isEmpty() ? QStringLiteral("leer") : parameter);
    LogField(QStringLiteral("restart"),
             ParamExists(QStringLiteral("restart")) ? QStringLiteral("Ja") : QStringLiteral("Nein"));
    LogField(QStringLiteral("Prog.Title"), info.Titel);
    Log(QString(), 0);
    Log(QStringLiteral("Pfade"), 0);
    LogField(QStringLiteral("Temp"), info.TempPfad);
    LogField(QStringLiteral("save"), info.DatenPfad);
    LogField(QStringLiteral("Eigene"), info.EigenePfad);
    LogField(QStringLiteral("Programme"), info.ProgrammePfad);
    LogField(QStringLiteral("copy"), info.StartPfad);
    Log(QString(), 0);
    LogField(QStringLiteral("Benutzer"), info.Benutzer);
    LogField(QStringLiteral("Computername"), info.Computer);
    QString text;
    // text serves as the output of each system query in turn; every call refills it before it is
    // logged.
    ProcessorName(text);
    LogField(QStringLiteral("CPU"), text);
    LogField(QStringLiteral("Cores"), myIntToStr(ProcessorCount()));
    LogField(QStringLiteral("Speed"), IntToStrGrouped(true, CpuSpeedMHz()) + QStringLiteral(" Mhz"));
    LogField(QStringLiteral("RAM frei"),
             megabytes(PhysicalMemory(false)) + QStringLiteral(" von ")
                     + megabytes(PhysicalMemory(true)) + QStringLiteral(" MByte"));
    // DisplayText refills text, then each monitor is appended as "  1. 1920x1080"; the default
    // environment lists no monitors.
    DisplayText(env.displayMode(), text);
    const QList<QSize> monitors = env.monitorSizes();
    for (qsizetype i = 0; i < monitors.size(); ++i) {
        text += QStringLiteral("  ") + myIntToStr(i + 1) + QStringLiteral(". ")
                + myIntToStr(monitors.at(i).width()) + u'x' + myIntToStr(monitors.at(i).height());
    }
    LogField(QStringLiteral("Screen"), text);
    WindowsVersionText(text);
    LogField(QStringLiteral("OS"),
             text + QStringLiteral("  ")
                     + (IsWindows64() ? QStringLiteral("64bit") : QStringLiteral("32bit")));
    LogField(QStringLiteral("SessionID"), IntToStrGrouped(true, SessionId()));
    QString systemLanguage;
    UserLanguageName(text);
    SystemLanguageName(systemLanguage);
    // Both languages go on one line as "user/system".
    LogField(QStringLiteral("SpracheUser/OS"), text + u'/' + systemLanguage);
    logDiskLine(info);
}

} // namespace

QString StartEnvironment::programFile() const
{
    // Empty without a QCoreApplication; ProgrammStart then leaves ProgPfad empty and cannot take
    // ProgId from a file name.
    return QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString();
}

QString StartEnvironment::tempFolder(const QString &productId) const
{
    QString systemTemp;
    TempFolder(systemTemp);
    // One folder per product and user: product "FRIGANO" and uid 1000 give "frigano-1000", so
    // users of one machine do not share it.
    return privateTempFolder(systemTemp, productId.toLower() + u'-' + QString::number(::getuid()));
}

QString StartEnvironment::dataFolder() const
{
    const QString dataHome = systemFacts().folder(SessionFolder::Data);
    return dataHome.isEmpty() ? QString() : dataHome + QStringLiteral("/frigano");
}

QString StartEnvironment::documentsFolder() const
{
    TRegistry registry;
    registry.SetRootKey(RegistryRoot::CurrentUser);
    if (!registry.OpenKeyReadOnly(QStringLiteral(
                "\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders"))) {
        // An unopened key gives an empty name; ProgrammStart then falls back to the home folder
        // when the normalised result is shorter than three characters.
        return QString();
    }
    return registry.ReadString(QStringLiteral("Personal"));
}

QString StartEnvironment::programsFolder() const
{
    // The first of /opt and /usr/local that exists, else the root folder.
    for (const QString &folder : {QStringLiteral("/opt"), QStringLiteral("/usr/local")}) {
        if (myDirectoryExistsW(folder)) {
            return folder;
        }
    }
    return QStringLiteral("/");
}

QString StartEnvironment::homeFolder() const
{
    return systemFacts().folder(SessionFolder::Home);
}

bool StartEnvironment::canCreateFileIn(const QString &folder) const
{
    QString dir = folder;
    if (!dir.endsWith(u'/')) {
        dir += u'/';
    }
    // O_EXCL creation of a fresh name: an existing file is never opened or removed.
    QTemporaryFile probe(dir + QStringLiteral(".schreibtest-XXXXXX.$$$"));
    // QTemporaryFile removes the probe when it goes out of scope, so the test leaves nothing
    // behind; open fails for a missing or read-only folder.
    return probe.open();
}

std::optional<QString> StartEnvironment::cursorBlinkRateText() const
{
    TRegistry registry;
    registry.SetRootKey(RegistryRoot::CurrentUser);
    if (!registry.OpenKeyReadOnly(QStringLiteral("\\Control Panel\\Desktop"))) {
        // No value when the key is missing, so ProgrammStart keeps the record's current rate; a
        // value that is present but no number still reaches the clamp.
        return std::nullopt;
    }
    return registry.ReadString(QStringLiteral("CursorBlinkRate"));
}

DisplayMode StartEnvironment::displayMode() const
{
    // The default answers are empty.
    return DisplayMode();
}

QList<QSize> StartEnvironment::monitorSizes() const
{
    return {};
}

void StartEnvironment::setApplicationTitle(const QString &title)
{
    if (QCoreApplication::instance()) {
        QCoreApplication::setApplicationName(title);
    }
}

StartEnvironment &startEnvironment()
{
    static StartEnvironment defaults;
    // The installed environment must outlive its use here; setStartEnvironment(nullptr) returns to
    // the default.
    return g_environment ? *g_environment : defaults;
}

void setStartEnvironment(StartEnvironment *environment)
{
    g_environment = environment;
}

void SetVersionFields(TProgInfo &Info, quint16 Major, quint16 Minor, quint16 Release, quint16 Build)
{
    // Worked example: 2, 5, 0, 117 gives VersionNr 205, Version "2.5" and VersionLang "2.5 Build
    // 117"; release 3 makes it "2.5.3 Build 117".
    Info.VersionNr = Major * 100 + Minor;
    Info.Version = myIntToStr(Major) + u'.' + myIntToStr(Minor);
    Info.VersionLang = Info.Version;
    if (Release > 0) {
        Info.VersionLang += u'.' + myIntToStr(Release);
    }
    Info.VersionLang += QStringLiteral(" Build ") + myIntToStr(Build);
}

QString privateTempFolder(const QString &SystemTemp, const QString &Name)
{
    // cleanPath drops a trailing separator, so the name is joined with exactly one '/'.
    const QString base = QDir::cleanPath(SystemTemp);
    const QString folder = base + u'/' + Name;
    constexpr QFile::Permissions kPrivate = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                            | QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
    // mkdir, not mkpath: a folder someone else prepared must fail the checks below.
    QDir().mkdir(folder, kPrivate);
    const QFileInfo info(folder);
    // The folder is used only when it is a directory, not a link, owned by this user and set to
    // owner-only access; this holds whether mkdir just made it or it already existed.
    if (info.isDir() && !info.isSymLink() && info.ownerId() == ::getuid()
        && QFile::setPermissions(folder, kPrivate)) {
        return folder + u'/';
    }
    // Otherwise a new folder with a random suffix is made and kept after the run, since
    // auto-removal is switched off.
    QTemporaryDir unique(folder + QStringLiteral("-XXXXXX"));
    if (unique.isValid()) {
        unique.setAutoRemove(false);
        return unique.path() + u'/';
    }
    // Last resort: the system temporary folder itself.
    return NormalizeFolderW(base);
}

void LogField(const QString &Label, const QString &Value)
{
    // leftJustified with truncation cuts a longer label to 16 characters and pads a shorter one
    // with spaces.
    Log(Label.leftJustified(kLabelWidth, u' ', true) + Value, 0);
}

QString ParameterText()
{
    return g_parameterText;
}

bool ProgrammStart(bool SingleInstanceCheck)
{
    // A start begins a run, also after an end in the same process: what tests the flag (the
    // charts in print mode, the log's buffer) works again.
    ProgrammEndet = false;
    TProgInfo &info = progInfo();
    StartEnvironment &env = startEnvironment();

    // Titel copies ProgId as it stands here, before ProgId is taken from the program file below.
    if (info.Titel.isEmpty()) {
        info.Titel = info.ProgId;
    }
    const QString programFile = env.programFile();
    quint16 major = 0;
    quint16 minor = 0;
    quint16 release = 0;
    quint16 build = 0;
    FileVersion(programFile, major, minor, release, build);
    SetVersionFields(info, major, minor, release, build);
    env.setApplicationTitle(info.Titel);
    // Uses the short Version: title "Kasse" with 2.5 gives "Kasse 2.5".
    info.TitelVersion = info.Titel + u' ' + info.Version;

    // A user name of "-" marks a failed lookup; one retry with the 8-bit variants follows, and
    // AnsiApi stays set only when that retry gives a name.
    UserName(info.Benutzer);
    if (info.Benutzer == QStringLiteral("-")) {
        AnsiApi = true;
        UserName(info.Benutzer);
        if (info.Benutzer == QStringLiteral("-")) {
            AnsiApi = false;
        }
    }
    ComputerName(info.Computer);

    g_parameterText = processCommandLine().trimmed();
    info.StartPfad.clear();
    const QString restart = ParamValue(QStringLiteral("restart"));
    // A value "true" or one naming no existing folder leaves StartPfad empty.
    if (!restart.isEmpty() && restart != QStringLiteral("true") && myDirectoryExistsW(restart)) {
        info.StartPfad = NormalizeFolderW(restart);
    }

    const QFileInfo program(programFile);
    info.ProgPfad = programFile.isEmpty() ? QString() : NormalizeFolderW(program.absolutePath());
    if (info.ProgId.isEmpty()) {
        info.ProgId = program.completeBaseName().toLower();
    }
    // Comes after ProgId is settled, since the folder name is built from it.
    info.TempPfad = NormalizeFolderW(env.tempFolder(info.ProgId));

    // Any restart value skips the claim; g_instanceHeld then stays false and ProgrammEnde releases
    // nothing.
    if (SingleInstanceCheck && restart.isEmpty()) {
        switch (singleInstance().claim(info.ProgId)) {
        case InstanceClaim::Claimed:
            g_instanceHeld = true;
            break;
        // Each refusal sets ProgrammEndet before returning false, so code that tests the flag
        // treats the process as ending.
        case InstanceClaim::OtherRunning:
            ProgrammEndet = true;
            return false;
        case InstanceClaim::OtherRunningUnreached:
            // Without a window coming forward the user would see nothing happen.
            ShowInfo(info.Titel + QStringLiteral(" läuft bereits."));
            ProgrammEndet = true;
            return false;
        // No instance mechanism: the start goes on without a claim.
        case InstanceClaim::Unavailable:
            break;
        }
    }

    // Linux has no Windows folder; nothing reads it.
    info.WindowsPfad.clear();
    info.ProgrammePfad = NormalizeFolderW(env.programsFolder());
    info.HomePfad = NormalizeFolderW(env.homeFolder());
    info.EigenePfad = NormalizeFolderW(env.documentsFolder());
    // A documents folder shorter than three characters after normalising counts as absent and is
    // replaced by the home folder.
    if (info.EigenePfad.size() < 3) {
        info.EigenePfad = info.HomePfad;
    }
    if (const std::optional<QString> blink = env.cursorBlinkRateText()) {
        // Clamped in 64 bits: a rate below 100 becomes 100, one beyond the int range becomes int
        // max.
        const qint64 rate = myStrToInt64Ex(*blink, false);
        info.CursorBlinkRate = int(std::clamp<qint64>(rate, kMinBlinkRate, kMaxBlinkRate));
    }

    // Needs ProgPfad, EigenePfad, HomePfad and TempPfad, all set above.
    info.DatenPfad = chooseWorkingFolder(env, info);

    info.LogDatei = ParamExists(QStringLiteral("L"));
    // The name is built even without /L: product part, an underscore, the time in DateTimeToText
    // format 20, ".log".
    info.LogDateiName = info.DatenPfad + logProductPart(info.ProgId) + u'_'
                        + DateTimeToText(20, Now()) + QStringLiteral(".log");
    if (info.LogDatei) {
        g_parameterText = withoutLogSwitch(g_parameterText);
        // Created before the question, so that what the dialog logs is kept in the file.
        QFile logFile(info.LogDateiName);
        // Truncate empties an earlier file of the same name; when creation fails, file logging is
        // switched off, but the message below still names the file.
        if (!logFile.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            info.LogDatei = false;
        }
        logFile.close();
        // Answer 0, the first button, opens the data folder.
        if (ShowMessageCodes(QStringLiteral("Logbuch wird gespeichert in: %a|") + info.LogDateiName,
                             mk_Bestaetigen,
                             QStringLiteral("Pfad im Explorer anzeigen|weiter"))
            == 0) {
            StarteDatei(info.DatenPfad);
        }
    }

    // The report comes after every path is set, since it prints them.
    logStartReport(env, programFile);
    const QString dateFormat = QLocale::system().dateFormat(QLocale::ShortFormat);
    const QString normalised = normalisedDateFormat(dateFormat);
    // The raw format is logged, followed by "->" and the normalised form only when they differ.
    LogField(QStringLiteral("Dateformat"),
             normalised == dateFormat ? dateFormat
                                      : dateFormat + QStringLiteral(" -> ") + normalised);
    // Set before InitSummerTimeCache is called; the date routines take their offsets from this
    // zone.
    info.Zeitzone = QTimeZone::systemTimeZone();
    InitSummerTimeCache();
    LogField(QStringLiteral("Timezone"), timeZoneText(info.Zeitzone, clock().now()));
    Log(QStringLiteral("Utili"), -1);
    Log(QStringLiteral("-"), 0);
    return true;
}

void ProgrammEnde()
{
    // The flag is set before the end line is logged; the claim is released only when this process
    // took it, and the log buffer is freed last.
    ProgrammEndet = true;
    Log(QStringLiteral("Programmende: ") + reportTime(), 0);
    if (g_instanceHeld) {
        singleInstance().release();
        g_instanceHeld = false;
    }
    progInfo().LogBuffer.reset();
}

void ProgrammAbbruch()
{
    ProgrammEndet = true;
    // ProgrammEnde sets the flag again; FoundationEnd follows, and std::exit(0) ends the process,
    // so this never returns.
    ProgrammEnde();
    FoundationEnd();
    std::exit(0);
}

void resetProgramStart()
{
    // Forgets a held claim without releasing it; together with resetProgInfo it restores the state
    // a fresh ProgrammStart expects.
    g_instanceHeld = false;
    g_parameterText.clear();
}

} // namespace frigano
