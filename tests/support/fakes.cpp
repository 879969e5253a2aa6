/*
 * Implements the recording fakes and the foundation test fixture. The launcher and mail fakes
 * append each call to public lists and answer with a preset result. The scripted dialogs record
 * every request and take their answers from queues the test fills. The fixture installs these
 * fakes as the global services before each test and detaches them afterwards, so no test sees
 * another's state.
 */
#include "fakes.h"

#include "base/foundation.h"
#include "base/log.h"
#include "base/numformat.h"
#include "base/proginfo.h"
#include "base/switches.h"
#include "base/textcollector.h"

#include <stdexcept>

namespace frigano::test {

// Lets gtest print a LaunchCall in failure messages, e.g. "program p [a,b] in f" for program p
// with arguments a and b in folder f.
void PrintTo(const LaunchCall &call, std::ostream *os)
{
    *os << (call.kind == LaunchCall::Kind::Program ? "program " : "document ")
        << call.target.toStdString() << " [" << call.arguments.join(u',').toStdString() << "] in "
        << call.folder.toStdString();
}

LaunchResult RecordingLauncher::startProgram(const QString &program,
                                             const QStringList &arguments,
                                             const QString &workingFolder)
{
    // Recorded before returning, so the call is listed even when `result` is set to a failure.
    calls.append({LaunchCall::Kind::Program, program, arguments, workingFolder});
    return result;
}

LaunchResult RecordingLauncher::openDocument(const QString &target, const QString &workingFolder)
{
    // Documents carry no arguments; the empty list keeps comparisons with expected LaunchCall
    // values exact.
    calls.append({LaunchCall::Kind::Document, target, {}, workingFolder});
    return result;
}

QStringList RecordingLauncher::targets(LaunchCall::Kind kind) const
{
    QStringList list;
    for (const LaunchCall &call : calls) {
        if (call.kind == kind) {
            list.append(call.target);
        }
    }
    return list;
}

QStringList RecordingLauncher::targets() const
{
    QStringList list;
    for (const LaunchCall &call : calls) {
        list.append(call.target);
    }
    return list;
}

MailResult RecordingMailHandoff::send(const MailMessage &message, bool showDialog)
{
    // Message and dialog flag are stored before the throw check, so a test of the crashing mail
    // program still sees what was handed over.
    messages.append(message);
    dialogs.append(showDialog);
    if (throws) {
        throw std::runtime_error("Mailprogramm abgestürzt");
    }
    return result;
}

int ScriptedUiServices::nextAnswer(int fallback)
{
    // Answers are consumed front to back; each caller passes its own neutral fallback for an
    // exhausted script.
    return answers.isEmpty() ? fallback : answers.takeFirst();
}

void ScriptedUiServices::showInfo(const QString &text, tbild)
{
    requests.append(
            {QStringLiteral("info"), TranslateText(text), QString(), mk_Information, {}, {}});
}

bool ScriptedUiServices::showInfoCheckbox(const QString &text, const QString &checkText, tbild)
{
    requests.append({QStringLiteral("checkbox"),
                     TranslateText(text),
                     TranslateText(checkText),
                     mk_Information,
                     {},
                     TranslateText(checkText)});
    // Fallback 0 means the box counts as unticked once the script runs out.
    return nextAnswer(0) != 0;
}

int ScriptedUiServices::showMessageCodes(const QString &text,
                                         int kind,
                                         const QString &buttons,
                                         tbild)
{
    requests.append({QStringLiteral("codes"), TranslateText(text), buttons, kind, {}, {}});
    return nextAnswer(-1);
}

int ScriptedUiServices::messageDlg(const QString &text, int kind, int buttons)
{
    requests.append(
            {QStringLiteral("dlg"), TranslateText(text), QString::number(buttons), kind, {}, {}});
    // The numeric button set is stored as text in `buttons`; mrCancel is the answer when no script
    // is left.
    return nextAnswer(mrCancel);
}

int ScriptedUiServices::showMessageDlg(const QString &caption,
                                       const QString &text,
                                       const QString &checkText,
                                       int kind,
                                       const QString &buttons,
                                       bool &,
                                       tbild)
{
    requests.append({QStringLiteral("msg"),
                     TranslateText(text),
                     buttons,
                     kind,
                     TranslateText(caption),
                     TranslateText(checkText)});
    // The checked flag is left as the caller set it.
    return nextAnswer(-1);
}

void ScriptedUiServices::errorReport(const QString &text, const QString &extra)
{
    // Unlike the other requests, error texts are recorded untranslated.
    requests.append({QStringLiteral("error"), text, extra, mk_Fehler, {}, {}});
}

bool ScriptedUiServices::inputText(
        const QString &caption, const QString &prompt, QString &text, tbild, int, int)
{
    // Recorded before `text` is overwritten, so checkText keeps the preset text; with no inputs
    // left, `text` stays unchanged and the box counts as cancelled.
    requests.append({QStringLiteral("input"), caption, prompt, -1, {}, text});
    if (inputs.isEmpty()) {
        return false;
    }
    text = inputs.takeFirst();
    return true;
}

QStringList ScriptedUiServices::texts() const
{
    QStringList list;
    for (const Request &r : requests) {
        list.append(r.text);
    }
    return list;
}

void FoundationTest::SetUp()
{
    resetProgInfo();
    resetLog();
    setClock(&fixedClock);
    setDebugSink(&debug);
    setUiServices(&ui);
    setProcessCommandLine(QString());
    applyFoundationDefaults();
    setNumberFormat(NumberFormat::german());
    createSprachcollector();
}

void FoundationTest::TearDown()
{
    // Detaches every global set in SetUp; a later test would otherwise reach this fixture's
    // destroyed members.
    freeSprachcollector();
    resetProgInfo();
    resetLog();
    resetNumberFormat();
    setClock(nullptr);
    setDebugSink(nullptr);
    setUiServices(nullptr);
    setProcessCommandLine(QString());
}

} // namespace frigano::test
