#include "platform/mailhandoff.h"

#include "platform/launcher.h"

#include "support/fakes.h"
#include "support/qtprinters.h"
#include "support/testfiles.h"
#include "support/umgebung.h"
#include "support/warten.h"

#include <QEventLoop>
#include <QFile>
#include <QFileSystemWatcher>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace frigano;

namespace {

// The desktop hand-off with a recording launcher and a temporary folder.
class DesktopMailHandoffTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        setLauncher(&launched);
        setMailHandoff(nullptr);
    }
    void TearDown() override { setLauncher(nullptr); }

    // The addresses and documents opened.
    QStringList opened() const { return launched.targets(test::LaunchCall::Kind::Document); }

    test::RecordingLauncher launched;
    QTemporaryDir tmp;
};

} // namespace

TEST(MailHandoff, XdgEmailArgumentsCarryEveryTextAsAnOptionValue)
{
    MailMessage m;
    m.to = {QStringLiteral("anna@example.de"), QStringLiteral("--attach")};
    m.cc = {QStringLiteral("carl@example.de")};
    m.bcc = {QString(), QStringLiteral("dora@example.de")};
    m.subject = QStringLiteral("Kühllast Raum 1.02");
    m.body = QStringLiteral("Zeile 1\r\nZeile 2");
    m.attachments = {QStringLiteral("/tmp/mein ordner/bericht.pdf"),
                     QStringLiteral("/tmp/bild.jpg")};

    const QStringList expected = {
            QStringLiteral("--utf8"),
            QStringLiteral("--to"),
            QStringLiteral("anna@example.de"),
            QStringLiteral("--to"),
            QStringLiteral("--attach"),
            QStringLiteral("--cc"),
            QStringLiteral("carl@example.de"),
            QStringLiteral("--bcc"),
            QStringLiteral("dora@example.de"),
            QStringLiteral("--subject"),
            QStringLiteral("Kühllast Raum 1.02"),
            QStringLiteral("--body"),
            QStringLiteral("Zeile 1\nZeile 2"),
            QStringLiteral("--attach"),
            QStringLiteral("/tmp/mein ordner/bericht.pdf"),
            QStringLiteral("--attach"),
            QStringLiteral("/tmp/bild.jpg"),
    };
    EXPECT_EQ(xdgEmailArguments(m), expected);
}

TEST(MailHandoff, MailtoUrlCarriesCopiesAsEncodedFields)
{
    MailMessage m;
    m.to = {QStringLiteral("a@b.de"), QStringLiteral("c@d.de")};
    m.cc = {QStringLiteral("e@f.de")};
    m.bcc = {QStringLiteral("g+h@i.de")};
    m.subject = QStringLiteral("x=y");
    EXPECT_EQ(mailtoUrl(m),
              QStringLiteral("mailto:a@b.de,c@d.de?subject=x%3Dy&cc=e@f.de&bcc=g%2Bh@i.de"));
}

// Without xdg-email the desktop hand-off falls back to the mail link, which cannot carry files.
TEST_F(DesktopMailHandoffTest, WithoutXdgEmailFallsBackToTheLink)
{
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(tmp.path()));
    const bool hidden = QStandardPaths::findExecutable(QStringLiteral("xdg-email")).isEmpty();
    if (hidden) {
        MailMessage m;
        m.to = {QStringLiteral("anna@example.de")};
        m.cc = {QStringLiteral("bob@example.de")};
        EXPECT_EQ(mailHandoff().send(m, true), MailResult::Success);
        EXPECT_EQ(opened(), QStringList{QStringLiteral("mailto:anna@example.de?cc=bob@example.de")});

        m.attachments = {test::writeFile(tmp.filePath(QStringLiteral("bericht.pdf")))};
        EXPECT_EQ(mailHandoff().send(m, true), MailResult::NoClient);
        EXPECT_EQ(opened().size(), 1);
    }
    qputenv("PATH", path);
    ASSERT_TRUE(hidden);
}

// xdg-email's exit decides: 0 has handed the mail over; without a mail program it ends with an
// error, and the mail does not count as handed over. The hand-off here waits as long as a loaded
// machine may need to run the stand-in to its end.
TEST_F(DesktopMailHandoffTest, TheHelpersExitCodeDecides)
{
    MailMessage m;
    m.to = {QStringLiteral("anna@example.de")};
    const QString pdf = test::writeFile(tmp.filePath(QStringLiteral("bericht.pdf")));
    m.attachments = {pdf};
    const struct
    {
        const char *lines;
        MailResult result;
    } cases[] = {
            {"exit 0", MailResult::Success},
            {"exit 3", MailResult::HelperFailed},
            {"kill -9 $$", MailResult::HelperFailed},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.lines);
        const test::StandInHelper helper(tmp.path(), QStringLiteral("xdg-email"), c.lines);
        EXPECT_EQ(makeDesktopMailHandoff(test::kWarteMs)->send(m, true), c.result);
        EXPECT_EQ(helper.arguments(),
                  "--utf8\n--to\nanna@example.de\n--attach\n" + QFile::encodeName(pdf) + '\n');
    }
    EXPECT_TRUE(opened().isEmpty());
}

// A helper that runs on (a mail program it keeps in the foreground) has taken the mail, and
// goes on running after the hand-off has stopped waiting.
TEST_F(DesktopMailHandoffTest, AHelperStillRunningHasTakenTheMail)
{
    const QString go = tmp.filePath(QStringLiteral("weiter"));
    const QString done = tmp.filePath(QStringLiteral("fertig"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(go).constData(), 0600), 0);
    const test::StandInHelper helper(tmp.path(),
                                     QStringLiteral("xdg-email"),
                                     "read line < '" + QFile::encodeName(go)
                                             + "'\necho \"$line\" > '" + QFile::encodeName(done)
                                             + '\'');
    MailMessage m;
    m.to = {QStringLiteral("anna@example.de")};

    EXPECT_EQ(makeDesktopMailHandoff(0)->send(m, true), MailResult::Success);

    // Opened for reading too, so that neither side waits for the other to open it.
    const int fifo = ::open(QFile::encodeName(go).constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(fifo, 0);
    QFileSystemWatcher watcher({tmp.path()});
    QEventLoop loop;
    QObject::connect(&watcher, &QFileSystemWatcher::directoryChanged, &loop, &QEventLoop::quit);
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    limit.start(test::kWarteMs);
    ASSERT_EQ(::write(fifo, "weiter\n", 7), 7);
    while (!QFile::exists(done) && limit.isActive()) {
        loop.exec();
    }
    ::close(fifo);
    EXPECT_TRUE(QFile::exists(done));
}
