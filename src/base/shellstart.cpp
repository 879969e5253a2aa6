/*
 * Starts files, programs and addresses through launcher() and reports failures in German through
 * the information box. Both StarteDateiP overloads feed startFile, which picks a program or a
 * document open, logs the call and turns the launcher's result into a shell-style code. StarteHTML
 * sends local paths to startFile as documents only, and sends addresses straight to the launcher.
 * ShowShellExecuteError turns an error code into a reason and shows it after an optional text.
 */
#include "shellstart.h"

#include "log.h"
#include "numformat.h"
#include "textcollector.h"
#include "uiservices.h"

#include "platform/launcher.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>

namespace frigano {

namespace {

// Result codes in the shell convention: 1 to 32 are errors, 0 and anything above 32 are not.
constexpr int kSuccess = 0;
constexpr int kFileNotFound = 2;
constexpr int kAccessDenied = 5;
constexpr int kNoError = 33;
constexpr int kStarted = 42;

bool isShellError(int code)
{
    return code >= 1 && code <= 32;
}

QString shellErrorReason(int code)
{
    // Codes without an entry give "", and the caller then builds "Unbekannter Fehler <code>.".
    switch (code) {
    case 2:
        return QStringLiteral("Datei nicht gefunden");
    case 3:
        return QStringLiteral("Pfad nicht gefunden");
    case 5:
        return QStringLiteral("Zugriff verweigert");
    case 8:
        return QStringLiteral("Nicht genug freier Speicher zur Ausführung des Programms");
    case 11:
        return QStringLiteral("Keine EXE-Datei");
    case 26:
        return QStringLiteral("Fehler bei der Shareverwaltung");
    case 27:
        return QStringLiteral("Der Dateiname ist ungültig");
    case 31:
        return QStringLiteral("Es existiert keine Verknüpfung mit der Datei");
    case 32:
        return QStringLiteral("Eine DLL konnte nicht gefunden werden");
    default:
        return QString();
    }
}

QString startErrorText(const QString &file)
{
    // The placeholders %a and %b take the "|"-separated values that follow: the file here, then
    // the reason that ShowShellExecuteError appends, since this text already ends in "|".
    return QStringLiteral("Fehler beim Starten von: %a\r\nGrund: %b|") + file + QLatin1Char('|');
}

// The folder part of a file name: before its last "/" ("/" itself for a file in the root),
// empty when there is none.
QString folderOf(const QString &file)
{
    // Examples: "/a/b.txt" gives "/a", "/b.txt" gives "/", "b.txt" gives "".
    const qsizetype cut = file.lastIndexOf(QLatin1Char('/'));
    if (cut < 0) {
        return QString();
    }
    return cut == 0 ? QStringLiteral("/") : file.left(cut);
}

// The program to start for `file`, empty when it is no program: an executable file, or a
// bare name that PATH knows.
QString programOf(const QString &file)
{
    // A name with a folder must itself be an executable regular file; PATH is searched only for
    // bare names.
    if (file.contains(QLatin1Char('/'))) {
        const QFileInfo info(file);
        return info.isFile() && info.isExecutable() ? file : QString();
    }
    return QStandardPaths::findExecutable(file);
}

enum class StartKind { ProgramOrDocument, DocumentOnly };

void startFile(const QString &file,
               const QString &parameterText,
               const QStringList &arguments,
               StartKind kind)
{
    const QString folder = folderOf(file);
    // The quotes serve only the log line.
    const QString shownPath = file.contains(QLatin1Char(' '))
                                      ? QLatin1Char('"') + file + QLatin1Char('"')
                                      : file;
    Log(QStringLiteral("StarteDateiP:") + shownPath + QStringLiteral(" Parameter:") + parameterText
                + QStringLiteral(" Pfad:") + folder,
        0);

    // Texts typed by the user are opened, never run: a program file is refused.
    int result = kAccessDenied;
    // The refusal keeps result at kAccessDenied (5), so the user sees "Zugriff verweigert".
    if (kind == StartKind::DocumentOnly && isProgramFile(file)) {
        Log(QStringLiteral("StarteDateiP: Programm aus Eingabe nicht gestartet"), 0);
    } else {
        // DocumentOnly never looks for a program, so such a file is always opened as a document.
        const QString program = kind == StartKind::ProgramOrDocument ? programOf(file) : QString();
        const LaunchResult launched = program.isEmpty()
                                              ? launcher().openDocument(file, folder)
                                              : launcher().startProgram(program, arguments, folder);
        result = static_cast<int>(launched);
        Log(QStringLiteral("Exitcode:") + IntToStrGrouped(true, result), 0);
    }

    // Both are treated as success: kStarted, and "file not found" when the file does exist as a
    // regular file, so neither shows a message.
    if (result == kStarted || (result == kFileNotFound && QFileInfo(file).isFile())) {
        result = kSuccess;
    }
    // Codes 0 and those above 32 show nothing.
    if (isShellError(result)) {
        ShowShellExecuteError(result, startErrorText(file));
    }
}

} // namespace

void StarteDateiP(const QString &File, const QString &Parameters)
{
    // The raw text is kept for the log; the split arguments go to the launcher.
    startFile(File, Parameters, QProcess::splitCommand(Parameters), StartKind::ProgramOrDocument);
}

void StarteDateiP(const QString &File, const QStringList &Parameters)
{
    // Joined with blanks only for the log; the arguments go on as given.
    startFile(File, Parameters.join(QLatin1Char(' ')), Parameters, StartKind::ProgramOrDocument);
}

void StarteDatei(const QString &File)
{
    StarteDateiP(File, QString());
}

void StarteHTML(const QString &Address)
{
    Log(QStringLiteral("StarteHTML:") + Address, 0);
    // Example: "a.de" (4 characters) does nothing; this also makes index 1 below valid.
    if (Address.size() <= 4) {
        return;
    }
    // Example: "C:\x\y.pdf" becomes "C:/x/y.pdf".
    if (Address.at(1) == QLatin1Char(':')) {
        QString path = Address;
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
        startFile(path, QString(), QStringList(), StartKind::DocumentOnly);
        return;
    }
    if (Address.startsWith(QLatin1Char('/'))) {
        startFile(Address, QString(), QStringList(), StartKind::DocumentOnly);
        return;
    }

    QString url = Address;
    static const QStringList schemes = {QStringLiteral("http:"),
                                        QStringLiteral("https:"),
                                        QStringLiteral("mailto:"),
                                        QStringLiteral("mail:"),
                                        QStringLiteral("ftp:")};
    const bool hasScheme = std::any_of(schemes.cbegin(), schemes.cend(), [&url](const QString &s) {
        return url.startsWith(s);
    });
    if (!hasScheme) {
        url.prepend(QStringLiteral("http://"));
    }
    // Unlike startFile, the result is not normalised; kStarted (42) lies above 32 and shows
    // nothing anyway.
    const int result = static_cast<int>(launcher().openDocument(url, QString()));
    Log(QStringLiteral(" exitcode: ") + IntToStrGrouped(true, result), 0);
    if (isShellError(result)) {
        ShowShellExecuteError(result, QString());
    }
}

void ShowShellExecuteError(int Code, const QString &Text)
{
    // Callers in this file pass only codes from 1 to 32.
    if (Code == kNoError || Code == kStarted) {
        return;
    }
    QString reason = shellErrorReason(Code);
    if (reason.isEmpty()) {
        reason = QStringLiteral("Unbekannter Fehler ") + IntToStrGrouped(true, Code)
                 + QLatin1Char('.');
    } else {
        // Only table reasons go through the translation; the unknown-code text stays German.
        reason = TranslateText(reason + QLatin1Char('.'), QStringLiteral("system"));
    }
    QString shown = Text;
    // The separator is added only when it is missing; with an empty Text the reason is shown
    // alone.
    if (!shown.isEmpty() && !shown.endsWith(QLatin1Char('|'))) {
        shown += QLatin1Char('|');
    }
    ShowInfo(shown + reason);
}

} // namespace frigano
