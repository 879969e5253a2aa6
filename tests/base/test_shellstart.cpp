/*
 * Checks the shell-start helpers against a recording launcher and the inherited ui recorder. Error
 * codes become German message boxes. StarteDatei and StarteDateiP hand a file to the launcher as a
 * program or a document, with its folder as working directory. StarteHTML opens addresses and
 * local files as documents but refuses program files. Each test compares the recorded launch calls
 * and box texts with expected lists, and the temporary folder's name holds a blank so paths with
 * spaces run through every case.
 */
#include "base/shellstart.h"

#include "base/textcollector.h"

#include "platform/launcher.h"

#include "support/fakes.h"
#include "support/qtprinters.h"
#include "support/testfiles.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace frigano;

namespace {

using test::LaunchCall;
constexpr LaunchCall::Kind Program = LaunchCall::Kind::Program;
constexpr LaunchCall::Kind Document = LaunchCall::Kind::Document;

// Scripted dialogs, a recording launcher, a temporary folder with a document and programs.
class ShellStartTest : public test::FoundationTest
{
protected:
    // The fake launcher is installed before any test starts a file; TearDown undoes the steps in
    // reverse order.
    void SetUp() override
    {
        FoundationTest::SetUp();
        createSprachcollector();
        setLauncher(&fake);
        ASSERT_TRUE(tmp.isValid());
        folder = tmp.path() + QStringLiteral("/mein ordner");
        ASSERT_TRUE(QDir().mkpath(folder));
        // Both files get the same script content and differ only in mode, so here the executable
        // flag alone makes the second one a program.
        document = makeFile(QStringLiteral("plan.pdf"), test::FileMode::Plain);
        program = makeFile(QStringLiteral("werkzeug"), test::FileMode::Executable);
    }

    void TearDown() override
    {
        // Unset the launcher before the fake member is destroyed along with the fixture.
        setLauncher(nullptr);
        freeSprachcollector();
        FoundationTest::TearDown();
    }

    QString makeFile(const QString &name, test::FileMode mode)
    {
        return test::writeFile(folder + u'/' + name, "#!/bin/sh\n", mode);
    }

    // The information boxes shown (ShowInfo has filled the placeholders).

    static QString startError(const QString &file, const QString &reason)
    {
        // For example startError("/x", "Zugriff verweigert.") gives "Fehler beim Starten von:
        // /x\r\nGrund: Zugriff verweigert.".
        return QStringLiteral("Fehler beim Starten von: ") + file + QStringLiteral("\r\nGrund: ")
               + reason;
    }

    test::RecordingLauncher fake;
    QTemporaryDir tmp;
    QString folder;
    QString document;
    QString program;
};

// Known codes get a fixed German sentence. The unknown codes 0, 7 and 1234 get "Unbekannter
// Fehler" with the number grouped by thousands (1.234), and codes 33 and 42 show no box.
TEST_F(ShellStartTest, ErrorCodesShowTheirGermanReason)
{
    const struct
    {
        int code;
        const char *text; // nullptr: nothing shown
    } cases[] = {
            {2, "Datei nicht gefunden."},
            {3, "Pfad nicht gefunden."},
            {5, "Zugriff verweigert."},
            {8, "Nicht genug freier Speicher zur Ausführung des Programms."},
            {11, "Keine EXE-Datei."},
            {26, "Fehler bei der Shareverwaltung."},
            {27, "Der Dateiname ist ungültig."},
            {31, "Es existiert keine Verknüpfung mit der Datei."},
            {32, "Eine DLL konnte nicht gefunden werden."},
            {7, "Unbekannter Fehler 7."},
            {0, "Unbekannter Fehler 0."},
            {1234, "Unbekannter Fehler 1.234."},
            {33, nullptr},
            {42, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        ui.requests.clear();
        // With an empty text the box shows the reason alone.
        ShowShellExecuteError(c.code, QString());
        if (c.text) {
            ASSERT_EQ(ui.requests.size(), 1);
            EXPECT_EQ(ui.requests.first().kind, QStringLiteral("info"));
            EXPECT_EQ(ui.requests.first().text, QString::fromUtf8(c.text));
        } else {
            EXPECT_TRUE(ui.requests.isEmpty());
        }
    }
}

// %a takes the reason, and a text ending in '|' gives the same box as one without it.
TEST_F(ShellStartTest, ReasonFillsTheLastPlaceholderOfTheText)
{
    for (const QString &text : {QStringLiteral("Fehler: %a"), QStringLiteral("Fehler: %a|")}) {
        SCOPED_TRACE(text.toStdString());
        ui.requests.clear();
        ShowShellExecuteError(2, text);
        EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Fehler: Datei nicht gefunden.")});
    }
}

// With the launcher reporting FileNotFound, the path goes out as a document with its parent as
// working directory, and the box names the full path.
TEST_F(ShellStartTest, MissingProgramShowsItsPathAndTheReason)
{
    const QString missing = tmp.path() + QStringLiteral("/fehlt/prog");
    fake.result = LaunchResult::FileNotFound;
    StarteDatei(missing);

    // A missing file is no program: it is handed on as a document and reported.
    const QList<LaunchCall> expected = {
            {Document, missing, {}, tmp.path() + QStringLiteral("/fehlt")}};
    EXPECT_EQ(fake.calls, expected);
    EXPECT_EQ(ui.texts(), QStringList{startError(missing, QStringLiteral("Datei nicht gefunden."))});
}

TEST_F(ShellStartTest, ProgramInFolderWithBlankStartsFromAnArgumentList)
{
    // The parameter string is split into arguments: the quotes group "b c" into one argument and
    // are dropped, and ';' stays inside the word d;rm instead of ending it.
    StarteDateiP(program, QStringLiteral("-a \"b c\" d;rm"));

    const QList<LaunchCall> expected = {
            {Program,
             program,
             {QStringLiteral("-a"), QStringLiteral("b c"), QStringLiteral("d;rm")},
             folder}};
    EXPECT_EQ(fake.calls, expected);
    EXPECT_TRUE(ui.requests.isEmpty());
    // The debug log keeps the raw parameter string and the folder, plus an exit code line with 42.
    EXPECT_TRUE(debug.lines.contains(QStringLiteral("StarteDateiP:\"") + program
                                     + QStringLiteral("\" Parameter:-a \"b c\" d;rm Pfad:")
                                     + folder));
    EXPECT_TRUE(debug.lines.contains(QStringLiteral("Exitcode:42")));
}

// For an existing document, Started and FileNotFound show nothing, while the other two results
// show a start-failure box with their reason.
TEST_F(ShellStartTest, DocumentOpensInItsFolderAndReportsFailures)
{
    const struct
    {
        LaunchResult result;
        const char *reason; // nullptr: success, nothing shown
    } cases[] = {
            {LaunchResult::Started, nullptr},
            // The shell's "not found" for a file that exists counts as success.
            {LaunchResult::FileNotFound, nullptr},
            {LaunchResult::NoHandler, "Es existiert keine Verknüpfung mit der Datei."},
            {LaunchResult::AccessDenied, "Zugriff verweigert."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.result));
        fake.calls.clear();
        ui.requests.clear();
        fake.result = c.result;
        StarteDatei(document);

        const QList<LaunchCall> expected = {{Document, document, {}, folder}};
        EXPECT_EQ(fake.calls, expected);
        const QStringList messages = c.reason ? QStringList{startError(document,
                                                                       QString::fromUtf8(c.reason))}
                                              : QStringList();
        EXPECT_EQ(ui.texts(), messages);
    }
}

TEST_F(ShellStartTest, StarteHTMLOpensAddressesAsDocuments)
{
    const struct
    {
        const char *address;
        const char *opened; // nullptr: nothing happens
    } cases[] = {
            {"www.frigano.de", "http://www.frigano.de"},
            {"https://frigano.de/hilfe", "https://frigano.de/hilfe"},
            {"mailto:info@frigano.de", "mailto:info@frigano.de"},
            {"mail:info@frigano.de", "mail:info@frigano.de"},
            {"ftp://ftp.frigano.de", "ftp://ftp.frigano.de"},
            {"Http://frigano.de", "http://Http://frigano.de"},
            {"notepad.exe", "http://notepad.exe"},
            {"xterm -e sh", "http://xterm -e sh"},
            {"abcd", nullptr},
            {"abc", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.address);
        fake.calls.clear();
        StarteHTML(QString::fromUtf8(c.address));
        QList<LaunchCall> expected;
        if (c.opened) {
            expected.append({Document, QString::fromUtf8(c.opened), {}, {}});
        }
        EXPECT_EQ(fake.calls, expected);
    }
    EXPECT_TRUE(ui.requests.isEmpty());
}

// A local path opens as a document in its own folder; backslashes become slashes first, so
// C:\Daten\plan.pdf opens with folder C:/Daten.
TEST_F(ShellStartTest, StarteHTMLOpensLocalFilesButNeverStartsAProgram)
{
    StarteHTML(document);
    const QString windowsStyle = QStringLiteral("C:\\Daten\\plan.pdf");
    StarteHTML(windowsStyle);
    const QList<LaunchCall> documents
            = {{Document, document, {}, folder},
               {Document, QStringLiteral("C:/Daten/plan.pdf"), {}, QStringLiteral("C:/Daten")}};
    EXPECT_EQ(fake.calls, documents);

    // An input field naming a program, executable or by its starter suffix: refused.
    const QString starter = makeFile(QStringLiteral("start.desktop"), test::FileMode::Plain);
    // Neither file reaches the launcher; each gives an access-denied box.
    for (const QString &file : {program, starter}) {
        SCOPED_TRACE(file.toStdString());
        fake.calls.clear();
        ui.requests.clear();
        StarteHTML(file);
        EXPECT_TRUE(fake.calls.isEmpty());
        EXPECT_EQ(ui.texts(), QStringList{startError(file, QStringLiteral("Zugriff verweigert."))});
    }

    // The same file given by the program itself is started.
    fake.calls.clear();
    // StarteDatei, unlike StarteHTML, starts the executable as a program in its folder.
    StarteDatei(program);
    const QList<LaunchCall> started = {{Program, program, {}, folder}};
    EXPECT_EQ(fake.calls, started);
}

TEST_F(ShellStartTest, StarteHTMLShowsOnlyTheReasonOfAFailedOpen)
{
    // StarteHTML's box holds only the reason, without the "Fehler beim Starten von" line that
    // StarteDatei adds.
    fake.result = LaunchResult::NoHandler;
    StarteHTML(QStringLiteral("www.frigano.de"));
    EXPECT_EQ(ui.texts(),
              QStringList{QStringLiteral("Es existiert keine Verknüpfung mit der Datei.")});
}

} // namespace
