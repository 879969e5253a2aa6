#include "platform/launcher.h"

#include "support/testfiles.h"
#include "support/umgebung.h"
#include "support/warten.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include <gtest/gtest.h>

using namespace frigano;

namespace {

// The desktop launcher and a folder with a blank in its name, holding a document and a
// program.
class DesktopLauncherTest : public ::testing::Test
{
protected:
    // setLauncher(nullptr) comes first so the launcher() call in the tests does not pick up a
    // launcher set by another test.
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        setLauncher(nullptr);
        folder = tmp.path() + QStringLiteral("/mein ordner");
        ASSERT_TRUE(QDir().mkpath(folder));
        // The document holds script text but is written without the executable mode, unlike the
        // program below.
        document = test::writeFile(folder + QStringLiteral("/plan.pdf"), "#!/bin/sh\n");
        program = test::writeFile(folder + QStringLiteral("/werkzeug"),
                                  "#!/bin/sh\n",
                                  test::FileMode::Executable);
    }

    QTemporaryDir tmp;
    QString folder;
    QString document;
    QString program;
};

} // namespace

TEST_F(DesktopLauncherTest, ReportsWhatItCannotStartBeforeStartingAnything)
{
    const QString missingFolder = tmp.path() + QStringLiteral("/kein/ordner");
    // An empty starter file, opened below by its bare name with folder as working folder.
    test::writeFile(folder + QStringLiteral("/start.desktop"));
    Launcher &desktop = launcher();

    // Every call runs while the array is filled, in order, before any result is checked.
    const struct
    {
        const char *what;
        LaunchResult result;
        LaunchResult expected;
    } cases[] = {
            {"missing program",
             desktop.startProgram(folder + QStringLiteral("/fehlt"), {}, {}),
             LaunchResult::FileNotFound},
            {"program in missing folder",
             desktop.startProgram(missingFolder + QStringLiteral("/prog"), {}, {}),
             LaunchResult::PathNotFound},
            {"unknown bare name",
             desktop.startProgram(QStringLiteral("frigano-kein-programm-dieses-namens"), {}, {}),
             LaunchResult::FileNotFound},
            {"document as program",
             desktop.startProgram(document, {}, {}),
             LaunchResult::NotExecutable},
            {"missing working folder",
             desktop.startProgram(program, {}, missingFolder),
             LaunchResult::PathNotFound},
            {"missing document",
             desktop.openDocument(QStringLiteral("fehlt.pdf"), folder),
             LaunchResult::FileNotFound},
            {"document in missing folder",
             desktop.openDocument(missingFolder + QStringLiteral("/plan.pdf"), {}),
             LaunchResult::PathNotFound},
            {"program as document", desktop.openDocument(program, {}), LaunchResult::AccessDenied},
            {"starter as document",
             desktop.openDocument(QStringLiteral("start.desktop"), folder),
             LaunchResult::AccessDenied},
            {"program as file address",
             desktop.openDocument(QStringLiteral("file://") + program, {}),
             LaunchResult::AccessDenied},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.result, c.expected);
    }
}

// A mail link waits for xdg-open: its exit code tells whether a program took the link. The
// launcher here waits as long as a loaded machine may need to run the stand-in to its end.
TEST_F(DesktopLauncherTest, MailLinkWaitsForTheOpener)
{
    // This waits test::kWarteMs for the opener to end.
    const std::unique_ptr<Launcher> desktop = makeDesktopLauncher(test::kWarteMs);
    const QString link = QStringLiteral("mailto:anna@example.de?subject=K%C3%BChllast");
    const struct
    {
        const char *lines;
        LaunchResult expected;
    } cases[] = {
            {"exit 0", LaunchResult::Started},
            {"exit 3", LaunchResult::HandlerFailed},
            {"kill -9 $$", LaunchResult::HandlerFailed},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.lines);
        const test::StandInHelper opener(tmp.path(), QStringLiteral("xdg-open"), c.lines);
        EXPECT_EQ(desktop->openMailLink(link), c.expected);
        // The link must reach the opener as one argument, unchanged.
        EXPECT_EQ(opener.arguments(), QFile::encodeName(link) + '\n');
    }
    // folder holds no xdg-open, so with PATH pointing there no opener can be found.
    const test::EnvSetting withoutOpener("PATH", QFile::encodeName(folder));
    EXPECT_EQ(desktop->openMailLink(link), LaunchResult::NoHandler);
}

// "C:" has one character before the colon and "1x" starts with a digit, so neither counts, while
// "svn+ssh" does; "/home/a:b" has a slash before the colon.
TEST(Launcher, UrlSchemeNeedsTwoCharactersBeforeTheColon)
{
    const struct
    {
        const char *target;
        bool scheme;
    } cases[] = {
            {"mailto:a@b.de", true},
            {"http://x.de", true},
            {"svn+ssh://x", true},
            {"C:/Daten/plan.pdf", false},
            {"/home/a:b", false},
            {"1x://y", false},
            {"plan.pdf", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.target);
        EXPECT_EQ(hasUrlScheme(QString::fromUtf8(c.target)), c.scheme);
    }
}
