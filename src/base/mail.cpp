/*
 * Turns a TMapiMail into one of two hand-offs to the user's mail program, and reports every
 * failure to the user or to the log. mailPerMapi opens a log block and calls handOver. handOver
 * first rejects any address that refusedMailAddress names. It then sends a short mail with no CC,
 * BCC or attachments as a mailto link through openLink, and every other mail through
 * sendToMailProgram and mailHandoff(). addressItems splits the address strings at commas, and
 * attachmentLines splits the attachment list at line ends, before either reaches MailMessage. The
 * feedback helpers at the end build a subject from progInfo() and reuse StarteMail.
 */
#include "mail.h"

#include "log.h"
#include "numformat.h"
#include "proginfo.h"
#include "shellstart.h"
#include "stringlib.h"
#include "textcollector.h"
#include "uiservices.h"

#include "platform/launcher.h"
#include "platform/mailhandoff.h"

#include <QFileInfo>
#include <QStringList>

namespace frigano {

namespace {

// A link of 256 characters or more is not opened; handOver then passes the mail to
// sendToMailProgram instead.
constexpr qsizetype kMaxLinkLength = 256;
// The result number whose text is the user's own abort; sendToMailProgram logs it but does not
// show it.
constexpr int kUserAbort = 1;

QString withStop(const QString &text)
{
    return text + QStringLiteral("\r\nEs wurde keine Nachricht verschickt.");
}

// Simple MAPI's result texts; empty for numbers that are only logged.
QString mapiResultText(int result)
{
    // Only the numbers listed here get a text; any other non-zero result is logged with an empty
    // text and shown to no one.
    switch (result) {
    case 1:
        return withStop(QStringLiteral("Der Benutzer hat den Vorgang abgebrochen."));
    case 2:
        return QStringLiteral("Unbekannter Fehler.");
    case 3:
        return withStop(QStringLiteral("Loginfehler."));
    case 5:
        return withStop(QStringLiteral("There was insufficient memory to proceed."));
    case 9:
        return withStop(QStringLiteral("Zu viele Dateianlagen."));
    case 10:
        return QStringLiteral("Zu viele Empfänger.");
    case 11:
        return QStringLiteral("Eine Dateianlage konnte nicht gefunden werden.");
    case 12:
        return QStringLiteral("Eine Dateianlage konnt nicht geöffnet werden.");
    case 14:
        return QStringLiteral("Empfänger nicht in der Adressenliste gefunden.");
    case 15:
        return withStop(
                QStringLiteral("The type of a recipient was not MAPI_TO, MAPI_CC, or MAPI_BCC."));
    case 18:
        return withStop(QStringLiteral("Der Text ist zu lang."));
    case 21:
        return QStringLiteral("Empfänger nicht eindeutig.");
    default:
        return QString();
    }
}

// The mail program could not be opened: the user is told where the files to attach are.
QString helperFailedText(const QStringList &attachments)
{
    QString text = withStop(QStringLiteral("Es konnte kein E-Mail-Programm geöffnet werden."));
    // With no attachments, for example after handoffMessage dropped them for a missing file, only
    // the stop text is shown.
    if (!attachments.isEmpty()) {
        text += QStringLiteral("\r\nBitte von Hand an eine E-Mail anhängen:\r\n")
                + attachments.join(QStringLiteral("\r\n"));
    }
    return text;
}

QStringList addressItems(const QString &list)
{
    // Items are kept exactly as written, spaces included: "a@x, b@y" gives "a@x" and " b@y".
    return list.split(QLatin1Char(','), Qt::SkipEmptyParts);
}

// Lines separated by CR LF; a bare LF is taken as a line end as well.
QStringList attachmentLines(const QString &list)
{
    QStringList lines;
    for (QString line : list.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // Chopping one CR makes a CR LF line and an LF-only line give the same name; a line that
        // held only CR becomes empty and is dropped below.
        if (line.endsWith(QLatin1Char('\r'))) {
            line.chop(1);
        }
        if (!line.isEmpty()) {
            lines.append(line);
        }
    }
    return lines;
}

// The body goes into the link only together with a subject.
QString linkFor(const TMapiMail &mail)
{
    MailMessage linkMessage;
    linkMessage.to = addressItems(mail.To);
    linkMessage.subject = mail.Subject;
    if (!mail.Subject.isEmpty()) {
        linkMessage.body = mail.Body;
    }
    return mailtoUrl(linkMessage);
}

// The link's opener ran but no mail program took the link: the user is told what to write
// by hand.
QString linkFailedText(const TMapiMail &mail)
{
    QString text = withStop(QStringLiteral("Es konnte kein E-Mail-Programm geöffnet werden."))
                   + QStringLiteral("\r\nBitte von Hand eine E-Mail schreiben:");
    if (!mail.To.isEmpty()) {
        text += QStringLiteral("\r\nAn: ") + mail.To;
    }
    if (!mail.Subject.isEmpty()) {
        text += QStringLiteral("\r\nBetreff: ") + mail.Subject;
    }
    return text;
}

bool openLink(const QString &link, const TMapiMail &mail)
{
    Log(link, 0);
    const LaunchResult opened = launcher().openMailLink(link);
    // HelperFailed is tested before the numeric check, so it gets the write-by-hand text instead
    // of a shell error.
    if (opened == LaunchResult::HandlerFailed) {
        Log(QStringLiteral("mailto: kein E-Mail-Programm"), 0);
        ShowInfo(linkFailedText(mail));
        return false;
    }
    const int result = static_cast<int>(opened);
    // Other results are read as ShellExecute-style numbers: 32 or below is an error passed to
    // ShowShellExecuteError, and anything above counts as opened.
    if (result <= 32) {
        ShowShellExecuteError(result, QString());
        return false;
    }
    return true;
}

MailMessage handoffMessage(const TMapiMail &mail)
{
    MailMessage message;
    message.to = addressItems(mail.To);
    message.cc = addressItems(mail.CC);
    message.bcc = addressItems(mail.BCC);
    message.subject = mail.Subject;
    message.body = mail.Body;
    for (const QString &file : attachmentLines(mail.Attachments)) {
        // The first attachment that is not an existing file empties the whole list and ends the
        // loop, so the mail goes with no attachment at all rather than with only some.
        if (!QFileInfo(file).isFile()) {
            ShowInfo(QStringLiteral("Dateianlage nicht gefunden: ") + file);
            message.attachments.clear();
            break;
        }
        message.attachments.append(file);
    }
    return message;
}

bool sendToMailProgram(const TMapiMail &mail, bool showDialog)
{
    const MailMessage message = handoffMessage(mail);
    Log(QStringLiteral("create..."), 0);
    Log(QStringLiteral("mapisendmail direkt:") + JaNein(false), 0);
    const MailResult sent = mailHandoff().send(message, showDialog);
    if (sent == MailResult::NoClient) {
        ShowInfo(QStringLiteral("Das E-Mail-Programm unterstützt Mapi nicht."));
        return false;
    }
    if (sent == MailResult::HelperFailed) {
        Log(QStringLiteral("mapisendmail: kein E-Mail-Programm"), 0);
        ShowInfo(helperFailedText(message.attachments));
        return false;
    }
    // From here the result is a Simple MAPI number: 0 is success, and anything else is logged with
    // its text.
    const int result = static_cast<int>(sent);
    if (result == 0) {
        Log(QStringLiteral("mapisendmail: Ok"), 0);
        return true;
    }
    const QString text = mapiResultText(result);
    Log(QStringLiteral("mapisendmail=") + myIntToStr(result) + QLatin1Char(':') + text, 0);
    // A user abort (1) and numbers without a text are only logged; all other numbers are shown,
    // translated.
    if (!text.isEmpty() && result != kUserAbort) {
        ShowInfo(QStringLiteral("Mail-Fehler: ") + TranslateText(text));
    }
    return false;
}

bool handOver(const TMapiMail &mail, bool showDialog)
{
    MailMessage addresses;
    addresses.to = addressItems(mail.To);
    addresses.cc = addressItems(mail.CC);
    addresses.bcc = addressItems(mail.BCC);
    // Addresses are checked before either path, so a refused address stops the mail even when it
    // would have gone as a link.
    if (const QString refused = refusedMailAddress(addresses); !refused.isEmpty()) {
        Log(QStringLiteral("mailPerMapi: Adresse abgelehnt: ") + refused, 0);
        ShowInfo(QStringLiteral("Ungültige E-Mail-Adresse: ") + refused);
        return false;
    }
    // Only a mail with nothing beyond To, Subject and Body may go as a link.
    if (mail.CC.isEmpty() && mail.BCC.isEmpty() && mail.Attachments.isEmpty()) {
        const QString link = linkFor(mail);
        if (link.size() < kMaxLinkLength) {
            return openLink(link, mail);
        }
    }
    return sendToMailProgram(mail, showDialog);
}

} // namespace

void InitMapiMail(TMapiMail &Mail)
{
    Mail = TMapiMail();
}

bool mailPerMapi(const TMapiMail &Mail, bool ShowDialog)
{
    const QString tag = QStringLiteral("mailPerMapi");
    // Level 1 opens a log block that the level -1 line below closes; that line is reached on both
    // the normal and the caught path, so the log depth stays balanced.
    LogW(tag,
         QStringLiteral("E-Mail To:") + Mail.To + QStringLiteral(" Subject:") + Mail.Subject
                 + QStringLiteral("  Internal:") + JaNein(false),
         1);
    bool ok = false;
    try {
        ok = handOver(Mail, ShowDialog);
    } catch (...) {
        ShowInfo(QStringLiteral("E-Mail konnte leider nicht erstellt werden..."));
    }
    LogW(tag, QStringLiteral("done"), -1);
    return ok;
}

bool StarteMail(const QString &To,
                const QString &Subject,
                const QString &Body,
                const QString &Attachments)
{
    TMapiMail mail;
    mail.To = To;
    mail.Subject = Subject;
    mail.Body = Body;
    mail.Attachments = Attachments;
    return mailPerMapi(mail, true);
}

bool vorschlagOkErlaubt(const QString &Betreff)
{
    // Counts UTF-16 units: "OK" passes, while "X" or an empty subject does not.
    return Betreff.size() >= 2;
}

QString vorschlagBetreff(const QString &Art, const QString &Betreff)
{
    const TProgInfo &info = progInfo();
    QString betreff = info.ProgId + QStringLiteral(" Ver. ") + info.VersionLang
                      + QStringLiteral(" - ") + Art;
    if (!Betreff.isEmpty()) {
        betreff += QStringLiteral(": ") + Betreff;
    }
    return betreff;
}

QString vorschlagAdresse()
{
    // QStringLiteral needs the build setting to be a string literal.
    return QStringLiteral(FRIGANO_VORSCHLAG_ADRESSE);
}

bool vorschlagSenden(const QString &Art, const QString &Betreff)
{
    return StarteMail(vorschlagAdresse(), vorschlagBetreff(Art, Betreff), QString(), QString());
}

} // namespace frigano
