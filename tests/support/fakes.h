#pragma once

#include "base/clock.h"
#include "base/streams.h"
#include "base/uiservices.h"

#include "platform/debugoutput.h"
#include "platform/launcher.h"

#include "qtprinters.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace frigano::test {

// Collects the debug output lines.
class RecordingDebugSink : public DebugSink
{
public:
    void write(const QString &line) override { lines.append(line); }
    QStringList lines;
};

// Records the programs started and the addresses opened; starts nothing.
class RecordingLauncher : public Launcher
{
public:
    LaunchResult startProgram(const QString &program, const QStringList &, const QString &) override
    {
        programs.append(program);
        return result;
    }
    LaunchResult openDocument(const QString &target, const QString &) override
    {
        opened.append(target);
        return result;
    }

    QStringList programs;
    QStringList opened;
    LaunchResult result = LaunchResult::Started;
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

// Message boxes answered from a script; every request is recorded.
class ScriptedUiServices : public UiServices
{
public:
    struct Request
    {
        QString kind; // "info", "codes", "dlg", "error", "input"
        QString text;
        QString buttons;
        int messageKind = -1;
    };

    void showInfo(const QString &text, tbild image) override;
    int showMessageCodes(const QString &text,
                         int kind,
                         const QString &buttons,
                         tbild image) override;
    int messageDlg(const QString &text, int kind, int buttons) override;
    void errorReport(const QString &text, const QString &extra) override;
    bool inputText(const QString &caption,
                   const QString &prompt,
                   QString &text,
                   tbild image,
                   int fehlerMinLength,
                   int maxLength) override;

    QList<Request> requests;
    // Answers taken in order; when empty the neutral answer (-1, mrCancel, false).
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
