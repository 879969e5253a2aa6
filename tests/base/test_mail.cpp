/*
 * Tests how mails are sent: mailPerMapi and StarteMail either open a mailto link through the
 * launcher or pass a MailMessage to the mail hand-off, and report failures as UI requests recorded
 * by the fixture. MailTest installs a RecordingLauncher and a RecordingMailHandoff in SetUp and
 * removes them in TearDown. A test that sets either to null reaches the real one, which runs a
 * helper program named xdg-email or xdg-open written into the temporary folder. The feedback
 * functions are checked for subject, address and link.
 */
#include "base/mail.h"

#include "base/log.h"
#include "base/proginfo.h"
#include "base/textcollector.h"

#include "platform/launcher.h"
#include "platform/mailhandoff.h"

#include "support/fakes.h"
#include "support/testfiles.h"
#include "support/umgebung.h"
#include "support/qtprinters.h"

#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <functional>

using namespace frigano;

namespace {

class MailTest : public test::FoundationTest
{
protected:
    void SetUp() override
    {
        FoundationTest::SetUp();
        createSprachcollector();
        setLauncher(&launched);
        setMailHandoff(&handoff);
        ASSERT_TRUE(tmp.isValid());
    }

    void TearDown() override
    {
        // Both are reset to null so no later test reaches recorders of this destroyed fixture.
        setLauncher(nullptr);
        setMailHandoff(nullptr);
        freeSprachcollector();
        FoundationTest::TearDown();
    }

    // Writes the file in the temporary folder and returns its path, for attachments that must
    // exist.
    QString makeFile(const QString &name) { return test::writeFile(tmp.path() + u'/' + name); }

    // The addresses and documents opened.
    QStringList opened() const { return launched.targets(test::LaunchCall::Kind::Document); }

    // Records each launch with its kind and target; its result can be set so that launches fail.
    test::RecordingLauncher launched;
    // Records the messages sent and the dialog flag of each; result and throws set how send
    // answers.
    test::RecordingMailHandoff handoff;
    QTemporaryDir tmp;
};

TEST_F(MailTest, ShortMailGoesAsAnEncodedMailtoLink)
{
    const struct
    {
        const char *to;
        const char *subject;
        const char *body;
        const char *link;
    } cases[] = {
            {"info@frigano.de", "", "", "mailto:info@frigano.de"},
            {"info@frigano.de",
             "Angebot & Preis? Größe",
             "",
             "mailto:info@frigano.de?subject=Angebot%20%26%20Preis%3F%20Gr%C3%B6%C3%9Fe"},
            {"info@frigano.de",
             "Nr. #5 = 100%",
             "",
             "mailto:info@frigano.de?subject=Nr.%20%235%20%3D%20100%25"},
            // A body without a subject stays out of the link.
            {"info@frigano.de", "", "Text ohne Betreff", "mailto:info@frigano.de"},
            {"jörg@example.de,anna@example.de",
             "Kühllast",
             "Zeile 1\r\nZeile 2 & 3\r\n",
             "mailto:j%C3%B6rg@example.de,anna@example.de?subject=K%C3%BChllast"
             "&body=Zeile%201%0D%0AZeile%202%20%26%203%0D%0A"},
    };
    // Without attachments and with a short enough link, the mail becomes a mailto link. Subject
    // and body are percent-encoded as UTF-8, with spaces as %20 and &, ?, #, = and % escaped.
    // Non-ASCII characters in the address are encoded too, and the comma between addresses is
    // kept.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.link);
        launched.calls.clear();
        TMapiMail mail;
        mail.To = QString::fromUtf8(c.to);
        mail.Subject = QString::fromUtf8(c.subject);
        mail.Body = QString::fromUtf8(c.body);
        EXPECT_TRUE(mailPerMapi(mail, true));
        EXPECT_EQ(opened(), QStringList{QString::fromUtf8(c.link)});
    }
    // Only document launches occur: no program is started, nothing reaches the hand-off and no
    // message is shown.
    EXPECT_TRUE(launched.targets(test::LaunchCall::Kind::Program).isEmpty());
    EXPECT_TRUE(handoff.messages.isEmpty());
    EXPECT_TRUE(ui.requests.isEmpty());
}

TEST_F(MailTest, AttachmentsCopiesOrALongLinkGoToTheMailProgram)
{
    const QString report = makeFile(QStringLiteral("bericht.pdf"));
    const QString picture = makeFile(QStringLiteral("bild.jpg"));
    // Attachments make StarteMail use the hand-off. The comma-separated To becomes a list, and the
    // attachment text is split at CR LF with the trailing empty entry dropped.
    EXPECT_TRUE(StarteMail(QStringLiteral("anna@example.de,bob@example.de"),
                           QStringLiteral("Bericht"),
                           QStringLiteral("Hallo\r\nAnbei der Bericht."),
                           report + QStringLiteral("\r\n") + picture + QStringLiteral("\r\n")));
    ASSERT_EQ(handoff.messages.size(), 1);
    const MailMessage &sent = handoff.messages.first();
    EXPECT_EQ(sent.to,
              (QStringList{QStringLiteral("anna@example.de"), QStringLiteral("bob@example.de")}));
    EXPECT_EQ(sent.subject, QStringLiteral("Bericht"));
    EXPECT_EQ(sent.body, QStringLiteral("Hallo\r\nAnbei der Bericht."));
    EXPECT_EQ(sent.attachments, (QStringList{report, picture}));
    // StarteMail asks for the mail program's dialog.
    EXPECT_TRUE(handoff.dialogs.first());

    TMapiMail copies;
    copies.To = QStringLiteral("anna@example.de");
    copies.CC = QStringLiteral("carl@example.de, dora@example.de");
    copies.BCC = QStringLiteral("eva@example.de");
    // Copies also go to the hand-off. CC is split at commas only, so the second entry keeps its
    // leading space, and false arrives as the dialog flag.
    EXPECT_TRUE(mailPerMapi(copies, false));
    ASSERT_EQ(handoff.messages.size(), 2);
    EXPECT_EQ(handoff.messages.at(1).cc,
              (QStringList{QStringLiteral("carl@example.de"), QStringLiteral(" dora@example.de")}));
    EXPECT_EQ(handoff.messages.at(1).bcc, QStringList{QStringLiteral("eva@example.de")});
    EXPECT_FALSE(handoff.dialogs.at(1));

    // "mailto:a@b.de?subject=x&body=" is 29 characters: a body of 227 makes the link 256.
    TMapiMail longMail;
    longMail.To = QStringLiteral("a@b.de");
    longMail.Subject = QStringLiteral("x");
    longMail.Body = QString(226, u'y');
    // A body of 226 gives a 255-character link, which is opened. A body of 227 gives 256, and that
    // mail goes to the hand-off instead: opened() stays at one and the messages reach three.
    EXPECT_TRUE(mailPerMapi(longMail, true));
    EXPECT_EQ(opened().size(), 1);
    longMail.Body += u'y';
    EXPECT_TRUE(mailPerMapi(longMail, true));
    EXPECT_EQ(opened().size(), 1);
    EXPECT_EQ(handoff.messages.size(), 3);
    EXPECT_TRUE(ui.requests.isEmpty());
}

TEST_F(MailTest, MissingAttachmentIsReportedAndTheMailGoesWithoutAny)
{
    const QString report = makeFile(QStringLiteral("bericht.pdf"));
    const QString missing = tmp.path() + QStringLiteral("/fehlt.pdf");
    TMapiMail mail;
    mail.To = QStringLiteral("anna@example.de");
    mail.Attachments = report + QStringLiteral("\r\n") + missing + QStringLiteral("\r\n") + report;

    // The missing file is shown once, though the report appears twice around it. The mail is still
    // sent, but with the whole attachment list dropped, not only the missing entry.
    EXPECT_TRUE(mailPerMapi(mail, true));
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Dateianlage nicht gefunden: ") + missing});
    ASSERT_EQ(handoff.messages.size(), 1);
    EXPECT_TRUE(handoff.messages.first().attachments.isEmpty());
}

TEST_F(MailTest, MailProgramResultsAndTheirMessages)
{
    const QString stop = QStringLiteral("\r\nEs wurde keine Nachricht verschickt.");
    const struct
    {
        int result;
        bool throws;
        bool ok;
        QString message; // empty: nothing shown
    } cases[] = {
            {0, false, true, {}},
            {1, false, false, {}},
            {2, false, false, QStringLiteral("Mail-Fehler: Unbekannter Fehler.")},
            {3, false, false, QStringLiteral("Mail-Fehler: Loginfehler.") + stop},
            {12,
             false,
             false,
             QStringLiteral("Mail-Fehler: Eine Dateianlage konnt nicht geöffnet werden.")},
            {18, false, false, QStringLiteral("Mail-Fehler: Der Text ist zu lang.") + stop},
            {99, false, false, {}},
            {-1, false, false, QStringLiteral("Das E-Mail-Programm unterstützt Mapi nicht.")},
            {0, true, false, QStringLiteral("E-Mail konnte leider nicht erstellt werden...")},
    };
    TMapiMail mail;
    mail.To = QStringLiteral("anna@example.de");
    mail.CC = QStringLiteral("bob@example.de");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.result);
        ui.requests.clear();
        // Each case sets what the hand-off returns. 0 succeeds silently, 1 and 99 fail silently,
        // and the others fail with a message, some adding that no mail was sent. An exception from
        // send gives a generic message.
        handoff.result = static_cast<MailResult>(c.result);
        handoff.throws = c.throws;
        EXPECT_EQ(mailPerMapi(mail, true), c.ok);
        EXPECT_EQ(ui.texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        // The depth is back at 0 after success, failure and exception alike, so sending closes
        // every log block it opens.
        EXPECT_EQ(logDepth(), 0);
    }
}

// xdg-email without a mail program ends with an error: the user is told, with the file to
// attach by hand.
TEST_F(MailTest, AMailProgramThatCannotBeOpenedNamesTheFileToSendByHand)
{
    const QString pdf = makeFile(QStringLiteral("brief.pdf"));
    setMailHandoff(nullptr);
    // With no hand-off installed, the real one runs xdg-email from the temporary folder, and this
    // helper exits with 3.
    const test::StandInHelper helper(tmp.path(), QStringLiteral("xdg-email"), "exit 3");
    TMapiMail mail;
    mail.Attachments = pdf;

    EXPECT_FALSE(mailPerMapi(mail, true));

    // arguments() holds what the helper was called with; the attachment's path appears in
    // file-name encoding.
    EXPECT_TRUE(helper.arguments().contains(QFile::encodeName(pdf)));
    EXPECT_EQ(ui.texts(),
              QStringList{QStringLiteral("Es konnte kein E-Mail-Programm geöffnet werden.\r\n"
                                         "Es wurde keine Nachricht verschickt.\r\n"
                                         "Bitte von Hand an eine E-Mail anhängen:\r\n")
                          + pdf});
    EXPECT_EQ(logDepth(), 0);
}

// A mail link goes to the real launcher, which waits for xdg-open: one that finds no program
// for mail links fails, and the user learns what to write by hand, the feedback mail too.
TEST_F(MailTest, AMailLinkNoProgramTakesIsReportedWithAddressAndSubject)
{
    // The real launcher runs xdg-open from the temporary folder, and its exit code decides
    // success.
    setLauncher(nullptr);
    progInfo().ProgId = QStringLiteral("FRIGANO");
    progInfo().VersionLang = QStringLiteral("1.0.0 Build 7");
    // The message then names the link's To and subject. The feedback mail has no To line, since
    // its address is empty.
    const QString stop = QStringLiteral("Es konnte kein E-Mail-Programm geöffnet werden.\r\n"
                                        "Es wurde keine Nachricht verschickt.\r\n"
                                        "Bitte von Hand eine E-Mail schreiben:");
    const struct
    {
        const char *was;
        const char *lines;
        std::function<bool()> senden;
        bool ok;
        QString message;
    } cases[] = {
            {"feedback mail",
             "exit 3",
             [] { return vorschlagSenden(QStringLiteral("Vorschlag"), QStringLiteral("Farben")); },
             false,
             stop + QStringLiteral("\r\nBetreff: FRIGANO Ver. 1.0.0 Build 7 - Vorschlag: Farben")},
            {"mail of an address field",
             "exit 3",
             [] {
                 return StarteMail(QStringLiteral("anna@example.de"),
                                   QStringLiteral("Kühllast"),
                                   {},
                                   {});
             },
             false,
             stop + QStringLiteral("\r\nAn: anna@example.de\r\nBetreff: Kühllast")},
            {"a program took it",
             "exit 0",
             [] {
                 return StarteMail(QStringLiteral("anna@example.de"),
                                   QStringLiteral("Kühllast"),
                                   {},
                                   {});
             },
             true,
             QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.was);
        ui.requests.clear();
        const test::StandInHelper opener(tmp.path(), QStringLiteral("xdg-open"), c.lines);
        EXPECT_EQ(c.senden(), c.ok);
        // Each run passes the mailto link to xdg-open, whatever the outcome.
        EXPECT_TRUE(opener.arguments().startsWith("mailto:"));
        EXPECT_EQ(ui.texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
    }
    // None of these mails has attachments, so none reaches the hand-off.
    EXPECT_TRUE(handoff.messages.isEmpty());
}

TEST_F(MailTest, FailedMailtoLinkReportsFailure)
{
    // NoHandler from the launcher makes StarteMail fail, with the message about a missing file
    // association.
    launched.result = LaunchResult::NoHandler;
    EXPECT_FALSE(StarteMail(QStringLiteral("anna@example.de"), {}, {}, {}));
    EXPECT_EQ(ui.texts(),
              QStringList{QStringLiteral("Es existiert keine Verknüpfung mit der Datei.")});
}

// An address that begins with "-" would reach xdg-email as an option: it is refused before.
TEST_F(MailTest, AnAddressBeginningWithADashIsRefused)
{
    struct Fall
    {
        TMapiMail mail;
        QString abgelehnt;
    };
    TMapiMail an;
    an.To = QStringLiteral("-oProxyCommand=x@example.de");
    TMapiMail zweite;
    zweite.To = QStringLiteral("anna@example.de,--attach=/etc/passwd");
    zweite.Attachments = makeFile(QStringLiteral("bericht.pdf"));
    TMapiMail kopie;
    kopie.To = QStringLiteral("anna@example.de");
    kopie.CC = QStringLiteral(" -x");
    TMapiMail blind;
    blind.BCC = QStringLiteral("-");
    // Each case names the entry refused. Any To, CC or BCC entry starting with "-" counts, also as
    // the second of two addresses and in a mail with attachments. Leading spaces do not hide the
    // dash and are kept in the message, and a bare "-" is refused too.
    const Fall faelle[] = {{an, an.To},
                           {zweite, QStringLiteral("--attach=/etc/passwd")},
                           {kopie, QStringLiteral(" -x")},
                           {blind, QStringLiteral("-")}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.abgelehnt.toStdString());
        ui.requests.clear();
        EXPECT_FALSE(mailPerMapi(f.mail, true));
        EXPECT_EQ(ui.texts(),
                  QStringList{QStringLiteral("Ungültige E-Mail-Adresse: ") + f.abgelehnt});
    }
    EXPECT_TRUE(handoff.messages.isEmpty());
    // Refused mails reach neither the hand-off nor the launcher.
    EXPECT_TRUE(opened().isEmpty());

    // The desktop hand-off refuses such a mail itself, whoever calls it.
    const QByteArray path = qgetenv("PATH");
    // PATH holds only the temporary folder, so no mail program could be started even if the real
    // hand-off tried; the original PATH is restored after the call.
    qputenv("PATH", QFile::encodeName(tmp.path()));
    setMailHandoff(nullptr);
    MailMessage m;
    m.to = {QStringLiteral("-x")};
    EXPECT_EQ(mailHandoff().send(m, true), MailResult::Failure);
    EXPECT_TRUE(opened().isEmpty());
    qputenv("PATH", path);
    // refusedMailAddress gives the refused entry, or an empty string when none is refused; a dash
    // inside an address is allowed.
    EXPECT_EQ(refusedMailAddress(m), QStringLiteral("-x"));
    m.to = {QStringLiteral("a-b@example.de")};
    EXPECT_TRUE(refusedMailAddress(m).isEmpty());
}

} // namespace

TEST_F(MailTest, FeedbackMailNamesProgramVersionKindAndSubject)
{
    // A feedback text needs at least two characters.
    EXPECT_FALSE(vorschlagOkErlaubt(QString()));
    EXPECT_FALSE(vorschlagOkErlaubt(QStringLiteral("F")));
    EXPECT_TRUE(vorschlagOkErlaubt(QStringLiteral("Fe")));

    progInfo().ProgId = QStringLiteral("FRIGANO");
    progInfo().VersionLang = QStringLiteral("1.0.0 Build 7");
    // An empty second argument leaves out the colon part, so the subject is program id, "Ver.",
    // the long version and the kind.
    EXPECT_EQ(vorschlagBetreff(QStringLiteral("Frage"), QString()),
              QStringLiteral("FRIGANO Ver. 1.0.0 Build 7 - Frage"));

    // The address is a build setting, empty unless the build names one.
    EXPECT_EQ(vorschlagAdresse(), QString());
    // With an empty address the link has an empty path and only the subject query, which joins
    // kind and text with a colon.
    EXPECT_TRUE(vorschlagSenden(QStringLiteral("Fehler"), QStringLiteral("Absturz")));
    ASSERT_EQ(opened().size(), 1);
    const QUrl link(opened().first());
    EXPECT_EQ(link.scheme(), QStringLiteral("mailto"));
    EXPECT_TRUE(link.path().isEmpty());
    EXPECT_EQ(QUrlQuery(link).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
              QStringLiteral("FRIGANO Ver. 1.0.0 Build 7 - Fehler: Absturz"));
    EXPECT_TRUE(handoff.messages.isEmpty());
}
