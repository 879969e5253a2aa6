/*
 * Drives the error report dialog through scripted modal steps and checks what it leaves behind:
 * the mail button's state, the clipboard text, the mail handed off, the log and the layout of an
 * overlong error. The fixture swaps in fake system facts, a file registry store in a temporary
 * directory, a recording launcher and a recording mail handoff before each test, and detaches them
 * again afterwards. As a result, every report is built from one fixed machine description.
 * answerNextModal queues steps that run in order against the next modal window. The dialog call
 * then blocks until a step closes it, and only then does the test inspect the recorders.
 */
#include "controls/dialogs/dialoguiservices.h"
#include "controls/dialogs/logic/errorreporttext.h"
#include "controls/dialogs/messageerror.h"

#include "controls/buttons/mybtn.h"
#include "controls/core/myform.h"
#include "controls/edit/mymemo.h"
#include "controls/panels/mylabel.h"

#include "base/log.h"
#include "base/proginfo.h"
#include "base/systeminfo.h"
#include "base/uiservices.h"
#include "draw/screen.h"

#include "platform/launcher.h"
#include "platform/registrystore.h"
#include "platform/systemfacts.h"

#include "support/uitest.h"
#include "support/zeilen.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

namespace frigano {
namespace {

using test::clickOn;
using test::closeBox;
using test::inspect;
using test::pressKey;

// The error report with the real dialogs, a machine and a mail program of the test's own.
class ErrorReportTest : public test::UiTest
{
protected:
    void SetUp() override
    {
        // The base setup runs first; the ASSERT stops SetUp early if the temporary directory
        // failed, because the registry file is placed inside it.
        UiTest::SetUp();
        ASSERT_TRUE(tmp.isValid());
        // Clearing the cache makes the report read the facts set below instead of values cached by
        // an earlier test.
        resetSystemInfoCache();
        facts.os = QStringLiteral("Debian GNU/Linux 12 (bookworm)");
        facts.kernel = QStringLiteral("6.1.0");
        facts.processor = QStringLiteral("Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz");
        // The report prints these as "2.400MHz" and "RAM: 16.384MB": 16384 MiB is given in bytes
        // and shown in megabytes with a dot as thousands separator.
        facts.mhz = 2400.0;
        facts.total = qint64(16384) * 1024 * 1024;
        setSystemFacts(&facts);
        // The registry file lives in the temporary directory, so anything the dialog stores goes
        // there and is removed with it.
        store = makeFileRegistryStore(tmp.filePath(QStringLiteral("registry.reg")));
        setRegistryStore(store.get());
        setLauncher(&launched);
        setMailHandoff(&handoff);
        // These fields feed the report: title and version give the mail subject and the
        // "Programm:" line, Computer gives the "PC:" line and EMail the recipient.
        TProgInfo &info = progInfo();
        info.Titel = QStringLiteral("Frigano");
        info.Version = QStringLiteral("1.0");
        info.Computer = QStringLiteral("BUERO-7");
        info.EMail = QStringLiteral("support@example.org");
        setUiServices(&dialogUiServices());
        // A known clipboard text: tests that must not copy check afterwards that it is still
        // exactly this.
        ClipboardSetTextW(QStringLiteral("vorher"));
    }
    void TearDown() override
    {
        // The fakes are detached before the base teardown so no later test reaches these fixture
        // members, which are destroyed after TearDown.
        setMailHandoff(nullptr);
        setLauncher(nullptr);
        setRegistryStore(nullptr);
        setSystemFacts(nullptr);
        resetSystemInfoCache();
        UiTest::TearDown();
    }

    // Types the description into the field of the shown report.
    static test::ModalStep describe(const QString &text)
    {
        // The step finds the description field by the object name "Memo"; it runs only once the
        // report is shown.
        return inspect([text](QWidget *modal) {
            modal->findChild<TMyMemo *>(QStringLiteral("Memo"))->SetText(text);
        });
    }

    QTemporaryDir tmp;
    test::FakeSystemFacts facts;
    std::unique_ptr<RegistryStore> store;
    test::RecordingLauncher launched;
    test::RecordingMailHandoff handoff;
};

TEST_F(ErrorReportTest, MailButtonNeedsTenCharactersOfDescription)
{
    // The dialog object is built here, not through ErrorReportDlg, so the steps can reach its Memo
    // and MailButton directly.
    TMessageError report;
    QList<bool> enabled;
    // The text is captured by value because the step runs later inside Execute, after this helper
    // has returned.
    const auto with = [&](const QString &text) {
        return inspect([&, text](QWidget *) {
            report.Memo()->SetText(text);
            enabled.append(report.MailButton()->Enabled());
        });
    };
    // Five states are recorded: at opening with an empty field, then after each text. Nine digits
    // are too few and ten are enough. Trailing line breaks do not count: "123456789\n\n" has
    // eleven characters yet leaves the button off. closeBox then ends the dialog without sending.
    answerNextModal({inspect([&](QWidget *) { enabled.append(report.MailButton()->Enabled()); }),
                     with(QStringLiteral("123456789")),
                     with(QStringLiteral("1234567890")),
                     with(QStringLiteral("123456789\n\n")),
                     with(QStringLiteral("1234567890\n")),
                     closeBox()});
    // Execute returns only after closeBox has closed the dialog, so every step has run before the
    // checks below.
    report.Execute(QStringLiteral("Kurve leer"));
    EXPECT_EQ(enabled, (QList<bool>{false, false, true, false, true}));
    EXPECT_TRUE(handoff.messages.isEmpty());
    EXPECT_EQ(ClipboardGetTextW(), QStringLiteral("vorher"));
}

TEST_F(ErrorReportTest, EscInTheDescriptionSendsNothing)
{
    // The second step presses Escape inside the multi-line field itself; the dialog must still
    // close, or the test would hang.
    answerNextModal({describe(QStringLiteral("Beim Öffnen der Grafik")), inspect([](QWidget *modal) {
                         QPlainTextEdit *memo = modal->findChild<QPlainTextEdit *>();
                         QTest::keyClick(memo, Qt::Key_Escape);
                     })});
    ErrorReportDlg(QStringLiteral("Kurve leer"));
    EXPECT_TRUE(handoff.messages.isEmpty());
    EXPECT_TRUE(launched.calls.isEmpty());
    EXPECT_EQ(ClipboardGetTextW(), QStringLiteral("vorher"));
}

TEST_F(ErrorReportTest, ClipboardGetsTheReportLineByLine)
{
    // Twelve log lines plus the logged error exceed the ten lines the report's history takes, so
    // the cut shows.
    for (int i = 1; i <= 12; ++i) {
        Log(QStringLiteral("Schritt %1").arg(i), 0);
    }
    answerNextModal({describe(QStringLiteral("Beim Öffnen der Grafik\nim Diagramm")),
                     clickOn(QStringLiteral("ClipboardButton"))});
    ErrorReportDlg(QStringLiteral("Kurve leer"));
    const QString copied = ClipboardGetTextW();
    // The report joins its lines with CRLF.
    const QStringList lines = copied.split(QStringLiteral("\r\n"));
    // The nine fixed lines before the history plus at least one history line plus five fact lines.
    ASSERT_GE(lines.size(), 15);
    // The description's own line break becomes a report line break; element 9 is compared with
    // itself because only its prefix is checked below.
    test::erwarteZeilen(lines.mid(0, 10),
                        {QStringLiteral("Sehr geehrte Damen und Herren,"),
                         QString(),
                         QStringLiteral("der folgende Fehler ist aufgetreten:"),
                         QStringLiteral("Kurve leer"),
                         QString(),
                         QStringLiteral("Der Fehler erscheint: "),
                         QStringLiteral("Beim Öffnen der Grafik"),
                         QStringLiteral("im Diagramm"),
                         QString(),
                         lines.at(9)});
    EXPECT_TRUE(lines.at(9).startsWith(QStringLiteral("Histroy:")));
    // The fact lines: OS joins the system name and kernel, and CPU puts two spaces between the
    // processor name and the clock.
    test::erwarteZeilen(lines.mid(lines.size() - 5),
                        {QStringLiteral("Programm: Frigano 1.0"),
                         QStringLiteral("OS:  Debian GNU/Linux 12 (bookworm) Kernel 6.1.0"),
                         QStringLiteral("PC:  BUERO-7"),
                         QStringLiteral("CPU: Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz  2.400MHz"),
                         QStringLiteral("RAM: 16.384MB")});
    // The history is the log's last ten lines, the logged error among them.
    const QStringList history = lines.mid(9, lines.size() - 9 - 5);
    // Thirteen lines were logged, the twelve steps and the error, so the three oldest steps fall
    // away. Only the first history entry carries the history prefix, which is why the error line
    // is found without it.
    EXPECT_EQ(history.size(), 10);
    EXPECT_TRUE(history.contains(QStringLiteral("Fehler: Kurve leer")));
    EXPECT_TRUE(history.first().startsWith(QStringLiteral("Histroy:Schritt ")));
    // Nothing else was logged since: the same text as the report builds now.
    EXPECT_EQ(copied,
              ErrorReportText(QStringLiteral("Kurve leer"),
                              QStringLiteral("Beim Öffnen der Grafik\r\nim Diagramm"),
                              LogHistory(10),
                              CurrentErrorReportFacts()));
    EXPECT_TRUE(handoff.messages.isEmpty());
}

TEST_F(ErrorReportTest, MailButtonHandsTheReportToTheMailProgram)
{
    answerNextModal({describe(QStringLiteral("Beim Öffnen der Grafik")),
                     clickOn(QStringLiteral("MailButton"))});
    ErrorReportDlg(QStringLiteral("Kurve leer"));
    ASSERT_EQ(handoff.messages.size(), 1);
    const MailMessage &mail = handoff.messages.first();
    // The recipient list is exactly the one configured address.
    EXPECT_EQ(mail.to, QStringList{QStringLiteral("support@example.org")});
    EXPECT_EQ(mail.subject, QStringLiteral("Frigano 1.0 - Fehlermeldung"));
    EXPECT_TRUE(handoff.dialogs.first());
    // The body is the report text, beginning with the greeting and ending on the RAM line without
    // a trailing CRLF.
    EXPECT_TRUE(mail.body.startsWith(QStringLiteral("Sehr geehrte Damen und Herren,\r\n")));
    EXPECT_TRUE(mail.body.contains(QStringLiteral("\r\nKurve leer\r\n")));
    EXPECT_TRUE(mail.body.endsWith(QStringLiteral("RAM: 16.384MB")));
    // Mailing leaves the clipboard alone.
    EXPECT_EQ(ClipboardGetTextW(), QStringLiteral("vorher"));

    // The build's default support address is empty: the mail program opens without
    // recipient.
    progInfo().EMail.clear();
    answerNextModal({describe(QStringLiteral("Beim Öffnen der Grafik")),
                     clickOn(QStringLiteral("MailButton"))});
    ErrorReportDlg(QStringLiteral("Kurve leer"));
    // A second handoff is still made; its recipient list is empty rather than holding one empty
    // string.
    ASSERT_EQ(handoff.messages.size(), 2);
    EXPECT_TRUE(handoff.messages.last().to.isEmpty());
}

TEST_F(ErrorReportTest, FailedMailHandOffIsReportedAndNothingElseHappens)
{
    // The recorder answers with a failure, so the dialog must show a second modal, which the
    // second queued script handles.
    handoff.result = MailResult::Failure;
    QString message;
    answerNextModal({describe(QStringLiteral("Beim Öffnen der Grafik")),
                     clickOn(QStringLiteral("MailButton"))});
    answerNextModal(
            {inspect([&](QWidget *modal) { message = modal->findChild<QLabel *>()->text(); }),
             pressKey(Qt::Key_Escape)});
    ErrorReportDlg(QStringLiteral("Kurve leer"));
    // One attempt only, and the clipboard is untouched, so a failure falls back on nothing.
    EXPECT_EQ(handoff.messages.size(), 1);
    EXPECT_TRUE(message.startsWith(QStringLiteral("Mail-Fehler: ")));
    EXPECT_EQ(ClipboardGetTextW(), QStringLiteral("vorher"));
}

TEST_F(ErrorReportTest, LongErrorIsCutToSixtyThousandAndScrolls)
{
    QString error;
    // Eleven-character pieces are appended until the text has at least 70000 characters, well past
    // the 60000 cut.
    while (error.size() < 70000) {
        error += QStringLiteral("Fehlertext ");
    }
    int shownLength = 0;
    answerNextModal({inspect([&](QWidget *modal) {
                         const auto *label = modal->findChild<QScrollArea *>()->widget();
                         // The label inside the scroll area holds the error as shown, already cut.
                         shownLength = int(static_cast<const TMyLabel *>(label)->Caption().size());
                         // The dialog stays within the work area and the label is taller than its
                         // scroll area, so the long text scrolls instead of growing the window.
                         EXPECT_LE(modal->height(), GetWorkArea().height());
                         EXPECT_GT(label->height(), modal->findChild<QScrollArea *>()->height());
                         // The error view is three quarters of the screen wide.
                         EXPECT_EQ(label->width(), 600);
                     }),
                     describe(QStringLiteral("Beim Öffnen der Grafik")),
                     clickOn(QStringLiteral("ClipboardButton"))});
    ErrorReportDlg(error);
    EXPECT_EQ(shownLength, 60000);
    int logged = 0;
    // The log gets the cut error too: the eight characters of "Fehler: " plus 60000, and exactly
    // once.
    for (const QString &line : std::as_const(debug.lines)) {
        if (line.startsWith(QStringLiteral("Fehler: "))) {
            EXPECT_EQ(line.size(), 8 + 60000);
            ++logged;
        }
    }
    EXPECT_EQ(logged, 1);
    const QStringList lines = ClipboardGetTextW().split(QStringLiteral("\r\n"));
    ASSERT_GT(lines.size(), 3);
    // The fourth report line is the error, cut to the same 60000 characters as on screen.
    EXPECT_EQ(lines.at(3), error.left(60000));
}

TEST_F(ErrorReportTest, LookAtTheErrorReport)
{
    // The screenshot step expects saveShot to return a non-empty string; closeBox then ends
    // without sending.
    answerNextModal({describe(QStringLiteral("Beim Öffnen der Grafik des Raumes 1.02")),
                     inspect([](QWidget *modal) {
                         EXPECT_FALSE(
                                 test::saveShot(modal, QStringLiteral("error_report")).isEmpty());
                     }),
                     closeBox()});
    ErrorReportDlg(QStringLiteral("Kurve leer: die Datenreihe \"Kühllast\" des Raumes 1.02 hat "
                                  "keine Punkte."));
}

} // namespace
} // namespace frigano
