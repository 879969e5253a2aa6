#pragma once

#include "base/clock.h"
#include "base/datetime.h"
#include "base/streams.h"
#include "base/uiservices.h"

#include "platform/debugoutput.h"
#include "platform/launcher.h"
#include "platform/mailhandoff.h"
#include "platform/systemfacts.h"

#include "qtprinters.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace frigano::test {

// Collects the debug output lines.
class RecordingDebugSink : public DebugSink
{
public:
    void write(const QString &line) override { lines.append(line); }
    QStringList lines;
};

// Records every beep as (frequency in Hz, duration in ms).
class RecordingBeeper : public Beeper
{
public:
    void beep(int frequencyHz, int durationMs) override
    {
        calls.append(qMakePair(frequencyHz, durationMs));
    }
    QList<QPair<int, int>> calls;
};

// A clock that stands still until a test moves it.
class FixedClock : public Clock
{
public:
    explicit FixedClock(QDateTime t)
        : time(std::move(t))
    { }
    QDateTime now() const override { return time; }
    QDateTime time;
};

// Simulated time for WaitMs: every sleep advances the counter, every poll a little; each
// processing of messages is recorded and runs onProcessMessages when set.
class SimulatedWait : public WaitBackend
{
public:
    qint64 counterNs() override
    {
        nowNs += 200000;
        return nowNs;
    }
    void sleepMs(int ms) override
    {
        sleeps.append(ms);
        nowNs += qint64(ms) * 1000000;
    }
    void processMessages() override
    {
        processedAtMs.append(nowNs / 1000000);
        if (onProcessMessages) {
            onProcessMessages();
        }
    }

    qint64 nowNs = 0;
    QList<int> sleeps;
    QList<qint64> processedAtMs;
    std::function<void()> onProcessMessages;
};

// Facts of a machine as a test sets them: empty texts, no folders, one 64-bit processor and
// 0 for the rest until a test fills the fields.
class FakeSystemFacts : public SystemFacts
{
public:
    QString userName() const override { return user; }
    QString computerName() const override { return computer; }
    QString osName() const override { return os; }
    QString kernelVersion() const override { return kernel; }
    bool is64Bit() const override { return bits64; }
    QString processorName() const override { return processor; }
    int processorCount() const override { return processors; }
    double processorMHz() const override { return mhz; }
    qint64 totalMemory() const override { return total; }
    qint64 availableMemory() const override { return available; }
    quint32 sessionId() const override { return session; }
    QString userLocale() const override { return userLoc; }
    QString systemLocale() const override { return systemLoc; }
    QString folder(SessionFolder which) const override { return folders.value(which); }

    QString user, computer, os, kernel, processor, userLoc, systemLoc;
    bool bits64 = true;
    int processors = 1;
    double mhz = 0.0;
    qint64 total = 0;
    qint64 available = 0;
    quint32 session = 0;
    QMap<SessionFolder, QString> folders;
};

// One start asked of a launcher.
struct LaunchCall
{
    enum class Kind { Program, Document };

    Kind kind = Kind::Document;
    QString target;
    QStringList arguments;
    QString folder;

    bool operator==(const LaunchCall &) const = default;
};
void PrintTo(const LaunchCall &call, std::ostream *os);

// Records every start in order and answers each with `result`; starts nothing.
class RecordingLauncher : public Launcher
{
public:
    LaunchResult startProgram(const QString &program,
                              const QStringList &arguments,
                              const QString &workingFolder) override;
    LaunchResult openDocument(const QString &target, const QString &workingFolder) override;

    // The targets of the calls of one kind, in order.
    QStringList targets(LaunchCall::Kind kind) const;
    // The targets of all calls, in order.
    QStringList targets() const;

    QList<LaunchCall> calls;
    LaunchResult result = LaunchResult::Started;
};

// Records the mails handed to the mail program and answers with `result`, or throws a
// std::runtime_error with `throws`.
class RecordingMailHandoff : public MailHandoff
{
public:
    MailResult send(const MailMessage &message, bool showDialog) override;

    QList<MailMessage> messages;
    QList<bool> dialogs;
    MailResult result = MailResult::Success;
    bool throws = false;
};

// Message boxes answered from a script; every request is recorded with its texts filled
// (TranslateText), as the dialog would show them.
class ScriptedUiServices : public UiServices
{
public:
    struct Request
    {
        QString kind; // "info", "codes", "dlg", "msg" (showMessageDlg), "checkbox", "error", "input"
        QString text;
        QString buttons;
        int messageKind = -1;
        QString caption;
        // The check box's caption; of an input box the text it was preset with.
        QString checkText;
    };

    void showInfo(const QString &text, tbild image) override;
    // Records the check box's caption as the buttons; ticked when the next answer is not 0.
    bool showInfoCheckbox(const QString &text, const QString &checkText, tbild image) override;
    int showMessageCodes(const QString &text,
                         int kind,
                         const QString &buttons,
                         tbild image) override;
    int messageDlg(const QString &text, int kind, int buttons) override;
    int showMessageDlg(const QString &caption,
                       const QString &text,
                       const QString &checkText,
                       int kind,
                       const QString &buttons,
                       bool &checked,
                       tbild image) override;
    void errorReport(const QString &text, const QString &extra) override;
    bool inputText(const QString &caption,
                   const QString &prompt,
                   QString &text,
                   tbild image,
                   int fehlerMinLength,
                   int maxLength) override;

    // The texts of the requests, in order.
    QStringList texts() const;

    QList<Request> requests;
    // Answers taken in order; when empty the neutral answer (-1, mrCancel, false, unticked).
    QList<int> answers;
    QStringList inputs;

private:
    int nextAnswer(int fallback);
};

// Fixture for foundation tests: fresh program information with the start-up defaults,
// German number format, a fresh log, recorded debug output, scripted dialogs, the text
// collector (so placeholders are filled) and a clock fixed at 2024-03-05 14:07:09.
// Everything is put back afterwards.
class FoundationTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    RecordingDebugSink debug;
    ScriptedUiServices ui;
    FixedClock fixedClock{QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))};
};

} // namespace frigano::test
