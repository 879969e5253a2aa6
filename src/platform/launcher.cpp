/*
 * Implements the desktop launcher behind the Launcher interface, and the process-wide pointer that
 * lets tests put their own in its place. A program is checked on disk or in PATH and started
 * detached with its argument list. A document or address goes through hasUrlScheme, an existence
 * check and isProgramFile before xdg-open is started detached with one absolute path or URL. Mail
 * links are the one case that waits: runAndWait runs xdg-open under a local event loop with a
 * timer, so an opener that fails can be reported.
 */
#include "launcher.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace frigano {

namespace {

// A missing file in an existing folder is "file not found", otherwise "path not found".
LaunchResult missingFileResult(const QFileInfo &info)
{
    // For example, "/home/x/a.txt" gives FileNotFound when /home/x exists, and PathNotFound when
    // it does not.
    return info.dir().exists() ? LaunchResult::FileNotFound : LaunchResult::PathNotFound;
}

// Programs start directly from their argument list; documents and addresses go to
// xdg-open, which picks the desktop's handler. Both run detached: the result only says
// whether the start itself worked.
class DesktopLauncher : public Launcher
{
public:
    explicit DesktopLauncher(int helperWaitMs)
        : m_helperWaitMs(helperWaitMs)
    { }

    LaunchResult startProgram(const QString &program,
                              const QStringList &arguments,
                              const QString &workingFolder) override
    {
        QString executable;
        // A name with "/" is a path checked on disk; a bare name is looked up in PATH.
        if (program.contains(QLatin1Char('/'))) {
            const QFileInfo info(program);
            if (!info.exists()) {
                return missingFileResult(info);
            }
            // Folders are refused here as well as files without execute permission.
            if (!info.isFile() || !info.isExecutable()) {
                return LaunchResult::NotExecutable;
            }
            // Absolute, because the child resolves a relative name after changing folder.
            executable = info.absoluteFilePath();
        } else {
            // An empty result means no match in PATH, so a bare name never yields PathNotFound.
            executable = QStandardPaths::findExecutable(program);
            if (executable.isEmpty()) {
                return LaunchResult::FileNotFound;
            }
        }
        // An empty working folder means the current one and is not checked.
        if (!workingFolder.isEmpty() && !QDir(workingFolder).exists()) {
            return LaunchResult::PathNotFound;
        }
        // Any failure to start is reported as NotExecutable.
        return QProcess::startDetached(executable, arguments, workingFolder)
                       ? LaunchResult::Started
                       : LaunchResult::NotExecutable;
    }

    LaunchResult openDocument(const QString &target, const QString &workingFolder) override
    {
        QString argument = target;
        if (hasUrlScheme(target)) {
            const QUrl url(target);
            if (url.isLocalFile() && isProgramFile(url.toLocalFile())) {
                return LaunchResult::AccessDenied;
            }
        } else {
            // A relative target is taken in the working folder, or in the process's current folder
            // when none is given; an absolute target stays as it is.
            const QFileInfo info(workingFolder.isEmpty() ? QDir::current() : QDir(workingFolder),
                                 target);
            // An empty target counts as missing.
            if (target.isEmpty() || !info.exists()) {
                return missingFileResult(info);
            }
            if (isProgramFile(info.absoluteFilePath())) {
                return LaunchResult::AccessDenied;
            }
            // Absolute, so that no file name is ever read as an option of xdg-open.
            argument = info.absoluteFilePath();
        }
        const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
        if (opener.isEmpty()) {
            return LaunchResult::NoHandler;
        }
        // Detached: Started only means that xdg-open ran, not that a handler opened the target.
        return QProcess::startDetached(opener, {argument}) ? LaunchResult::Started
                                                           : LaunchResult::NoHandler;
    }

    // Without a mail program xdg-open fails a moment after its start: it is waited for.
    LaunchResult openMailLink(const QString &link) override
    {
        const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
        if (opener.isEmpty()) {
            return LaunchResult::NoHandler;
        }
        // Waits up to m_helperWaitMs for xdg-open to end.
        switch (runAndWait(opener, {link}, m_helperWaitMs)) {
        case HelperOutcome::NotStarted:
            return LaunchResult::NoHandler;
        case HelperOutcome::Failed:
            return LaunchResult::HandlerFailed;
        case HelperOutcome::Succeeded:
        // An opener still busy after the wait is taken as having handed the link on.
        case HelperOutcome::StillRunning:
            break;
        }
        return LaunchResult::Started;
    }

private:
    int m_helperWaitMs;
};

Launcher *g_launcher = nullptr;

} // namespace

LaunchResult Launcher::openMailLink(const QString &link)
{
    // The base does not wait, so a handler that fails after starting goes unseen.
    return openDocument(link, QString());
}

HelperOutcome runAndWait(const QString &program, const QStringList &arguments, int waitMs)
{
    // On the heap because it may outlive this call when it is still running after the wait.
    auto *helper = new QProcess;
    helper->setProgram(program);
    helper->setArguments(arguments);
    helper->setStandardInputFile(QProcess::nullDevice());
    helper->setStandardOutputFile(QProcess::nullDevice());
    helper->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QEventLoop wait;
    // The helper's end or the timer, whichever comes first, ends the loop.
    QObject::connect(helper, &QProcess::finished, &wait, &QEventLoop::quit);
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &wait, &QEventLoop::quit);
    helper->start();
    if (!helper->waitForStarted()) {
        delete helper;
        return HelperOutcome::NotStarted;
    }
    // A negative wait is raised to 0, so the timer ends the loop at its first pass.
    limit.start(std::max(waitMs, 0));
    // Skips the loop when the helper has already ended, so no time is spent waiting for the timer.
    if (helper->state() != QProcess::NotRunning) {
        // Repaints and other events go on while clicks and keys are held back, so the user cannot
        // start another action during the wait.
        wait.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (helper->state() != QProcess::NotRunning) {
        // Deleting it would end it.
        QObject::connect(helper, &QProcess::finished, helper, &QObject::deleteLater);
        return HelperOutcome::StillRunning;
    }
    // A crash counts as a failure whatever its exit code.
    const bool ok = helper->exitStatus() == QProcess::NormalExit && helper->exitCode() == 0;
    delete helper;
    return ok ? HelperOutcome::Succeeded : HelperOutcome::Failed;
}

Launcher &launcher()
{
    // Built on first call with kHelperWaitMs; a launcher set through setLauncher takes precedence
    // over it.
    static DesktopLauncher desktop(kHelperWaitMs);
    return g_launcher ? *g_launcher : desktop;
}

std::unique_ptr<Launcher> makeDesktopLauncher(int helperWaitMs)
{
    // A separate instance with its own wait, independent of the one launcher() returns.
    return std::make_unique<DesktopLauncher>(helperWaitMs);
}

void setLauncher(Launcher *l)
{
    // Not owned: the caller keeps it alive until it resets to nullptr.
    g_launcher = l;
}

bool isProgramFile(const QString &path)
{
    const QFileInfo info(path);
    // Folders and missing paths are never program files.
    if (!info.isFile()) {
        return false;
    }
    // The execute permission alone makes it a program, for example a script without a suffix.
    if (info.isExecutable()) {
        return true;
    }
    static const QStringList programSuffixes = {
            QStringLiteral("desktop"),
            QStringLiteral("exe"),
            QStringLiteral("com"),
            QStringLiteral("bat"),
            QStringLiteral("cmd"),
            QStringLiteral("msi"),
            QStringLiteral("sh"),
            QStringLiteral("jar"),
            QStringLiteral("appimage"),
    };
    // The suffix is the part after the last dot, compared ignoring case: "Setup.EXE" and
    // "x.tar.sh" both count.
    return programSuffixes.contains(info.suffix(), Qt::CaseInsensitive);
}

bool hasUrlScheme(const QString &target)
{
    const qsizetype colon = target.indexOf(QLatin1Char(':'));
    // At least two characters must come before the colon, so "C:/x" (colon at 1) stays a path; the
    // first must be an ASCII letter.
    if (colon < 2 || !target.at(0).isLetter() || target.at(0).unicode() > 127) {
        return false;
    }
    // The rest must be ASCII letters, digits, "+", "-" or ".": "mailto:x" passes, "my file:x"
    // fails on the space.
    for (qsizetype i = 1; i < colon; ++i) {
        const QChar ch = target.at(i);
        const bool ascii = ch.unicode() < 128;
        if (!ascii
            || !(ch.isLetterOrNumber() || ch == QLatin1Char('+') || ch == QLatin1Char('-')
                 || ch == QLatin1Char('.'))) {
            return false;
        }
    }
    return true;
}

} // namespace frigano
