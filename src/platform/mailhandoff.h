#pragma once

#include <QString>
#include <QStringList>

#include <memory>

namespace frigano {

// A mail for the user's mail program. Empty fields and empty list items are left out;
// addresses are passed unchanged. Body lines may end in CR LF or LF.
struct MailMessage
{
    QStringList to;
    QStringList cc;
    QStringList bcc;
    QString subject;
    QString body;
    // Full file names of existing files.
    QStringList attachments;
};

// Outcome of a hand-off, numbered as Simple MAPI's results (0 success, 1 cancelled by the
// user, 2 general failure, other numbers as Simple MAPI defines them). NoClient: no mail
// program can take this mail. HelperFailed: the helper that opens the mail program ran and
// reported that it could not (xdg-email without a mail program).
enum class MailResult : int {
    HelperFailed = -2,
    NoClient = -1,
    Success = 0,
    UserAbort = 1,
    Failure = 2,
};

// Hands mails to the user's mail program, which shows them for sending; nothing here sends
// mail. The application uses the desktop implementation, tests install a recording fake.
class MailHandoff
{
public:
    virtual ~MailHandoff() = default;

    // Does not wait for the mail program. `showDialog`: the user shall see the mail before
    // it goes; the desktop implementation always opens the composer.
    virtual MailResult send(const MailMessage &message, bool showDialog) = 0;
};

// The hand-off in use: xdg-email (started with an argument list), or, without xdg-email and
// for a mail without attachments, its "mailto:" link through launcher().openMailLink
// (HelperFailed when its opener fails). NoClient when neither works; Failure for a mail with
// a refusedMailAddress(). nullptr restores it after a test.
MailHandoff &mailHandoff();
void setMailHandoff(MailHandoff *handoff);

// The desktop hand-off. It waits up to helperWaitMs for xdg-email to end, with the event loop
// running but user input held back: an exit code other than 0 gives HelperFailed. A helper
// still running then (a mail program it runs in the foreground) has taken the mail: Success,
// and it runs on.
std::unique_ptr<MailHandoff> makeDesktopMailHandoff(int helperWaitMs);

// The first address of to, cc or bcc that begins with "-" (blanks before it not counted):
// xdg-email and the mail programs behind it would take it for an option, so no such mail is
// handed over. Empty when there is none.
QString refusedMailAddress(const MailMessage &message);

// Arguments for xdg-email: "--utf8", then "--to", "--cc", "--bcc" per address, "--subject",
// "--body" (lines joined by LF) and "--attach" per file. Every text is an option value, so
// none can be taken for an option.
QStringList xdgEmailArguments(const MailMessage &message);
// "mailto:" + the "to" addresses joined by ",", then the fields "subject", "body", "cc",
// "bcc" (those present). Everything is UTF-8 percent-encoded except letters, digits and
// "-._~" (and "@" in addresses); a line break (CR LF or LF) becomes "%0D%0A".
QString mailtoUrl(const MailMessage &message);

} // namespace frigano
