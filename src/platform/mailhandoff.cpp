/*
 * Hands a MailMessage to the user's mail program and does not send it. DesktopMailHandoff::send
 * first refuses any mail with an address that refusedMailAddress() flags. It then runs xdg-email
 * with the list built by xdgEmailArguments() when that program is found. Otherwise it opens the
 * link from mailtoUrl() through the launcher, which can carry no attachments. mailHandoff()
 * returns the object installed by setMailHandoff(), or else a static desktop hand-off. Both paths
 * use nonEmpty() and withLfBreaks(), so empty items and CR LF line ends are treated the same way
 * in each.
 */
#include "mailhandoff.h"

#include "launcher.h"

#include <QByteArray>
#include <QStandardPaths>
#include <QUrl>

namespace frigano {

namespace {

// Keeps the order of the items and drops empty ones, so an empty entry never yields a bare "--to"
// argument or a stray comma in a link.
QStringList nonEmpty(const QStringList &items)
{
    QStringList result;
    for (const QString &item : items) {
        if (!item.isEmpty()) {
            result.append(item);
        }
    }
    return result;
}

// xdg-email turns each LF into a line break of the mail; a CR left before it would double it.
QString withLfBreaks(const QString &text)
{
    QString result = text;
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return result;
}

// Qt leaves letters, digits and "-._~" as they are and encodes every other UTF-8 byte, so "&", "="
// or "?" in a subject cannot split the query; "a&b" becomes "a%26b".
QString encodeValue(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

// Each address is encoded on its own with "@" kept, and only then are they joined, so a comma
// inside an address becomes "%2C" and cannot split it. An empty list gives "".
QString encodeAddresses(const QStringList &addresses)
{
    QStringList encoded;
    for (const QString &address : nonEmpty(addresses)) {
        encoded.append(QString::fromLatin1(QUrl::toPercentEncoding(address, "@")));
    }
    return encoded.join(QLatin1Char(','));
}

// Mail links carry line breaks as CR LF (RFC 6068).
QString encodeBody(const QString &text)
{
    // "a\r\nb" becomes "a\nb", then "a%0Ab", then "a%0D%0Ab". Folding to LF first makes both kinds
    // of line end come out as one CR LF. A literal "%" is encoded as "%25", so "%0A" can only come
    // from a line feed.
    return encodeValue(withLfBreaks(text)).replace(QStringLiteral("%0A"), QStringLiteral("%0D%0A"));
}

// Runs xdg-email; waits up to waitMs for its end, without taking user input meanwhile.
MailResult runHelper(const QString &program, const QStringList &arguments, int waitMs)
{
    // StillRunning counts as Success because the helper has taken the mail. NotStarted gives
    // Failure, not NoClient.
    switch (runAndWait(program, arguments, waitMs)) {
    case HelperOutcome::NotStarted:
        return MailResult::Failure;
    case HelperOutcome::Failed:
        return MailResult::HelperFailed;
    case HelperOutcome::Succeeded:
    case HelperOutcome::StillRunning:
        break;
    }
    return MailResult::Success;
}

class DesktopMailHandoff : public MailHandoff
{
public:
    explicit DesktopMailHandoff(int helperWaitMs)
        : m_helperWaitMs(helperWaitMs)
    { }

    MailResult send(const MailMessage &message, bool) override
    {
        // This check comes before either path, so no helper or link ever receives such an address.
        if (!refusedMailAddress(message).isEmpty()) {
            return MailResult::Failure;
        }
        const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
        if (!program.isEmpty()) {
            return runHelper(program, xdgEmailArguments(message), m_helperWaitMs);
        }
        // A mailto link has no place for files, so the mail is refused instead of being handed
        // over without its attachments.
        if (!nonEmpty(message.attachments).isEmpty()) {
            return MailResult::NoClient;
        }
        switch (launcher().openMailLink(mailtoUrl(message))) {
        case LaunchResult::Started:
            return MailResult::Success;
        case LaunchResult::HandlerFailed:
            return MailResult::HelperFailed;
        default:
            return MailResult::NoClient;
        }
    }

private:
    int m_helperWaitMs;
};

// Not owned; whoever installs it keeps it alive until setMailHandoff(nullptr).
MailHandoff *g_handoff = nullptr;

} // namespace

MailHandoff &mailHandoff()
{
    static DesktopMailHandoff desktop(kHelperWaitMs);
    return g_handoff ? *g_handoff : desktop;
}

void setMailHandoff(MailHandoff *handoff)
{
    g_handoff = handoff;
}

std::unique_ptr<MailHandoff> makeDesktopMailHandoff(int helperWaitMs)
{
    return std::make_unique<DesktopMailHandoff>(helperWaitMs);
}

// Looks through to, cc and bcc in that order and returns the address untrimmed, as written: " -x"
// is found and returned as " -x".
QString refusedMailAddress(const MailMessage &message)
{
    for (const QStringList *list : {&message.to, &message.cc, &message.bcc}) {
        for (const QString &address : *list) {
            if (address.trimmed().startsWith(QLatin1Char('-'))) {
                return address;
            }
        }
    }
    return QString();
}

QStringList xdgEmailArguments(const MailMessage &message)
{
    // Each value is a separate argument right after its option, so no shell quoting is involved.
    // The body only has CR LF changed to LF.
    QStringList args{QStringLiteral("--utf8")};
    auto addEach = [&args](const QString &option, const QStringList &values) {
        for (const QString &value : nonEmpty(values)) {
            args << option << value;
        }
    };
    addEach(QStringLiteral("--to"), message.to);
    addEach(QStringLiteral("--cc"), message.cc);
    addEach(QStringLiteral("--bcc"), message.bcc);
    if (!message.subject.isEmpty()) {
        args << QStringLiteral("--subject") << message.subject;
    }
    if (!message.body.isEmpty()) {
        args << QStringLiteral("--body") << withLfBreaks(message.body);
    }
    addEach(QStringLiteral("--attach"), message.attachments);
    return args;
}

QString mailtoUrl(const MailMessage &message)
{
    QStringList fields;
    if (!message.subject.isEmpty()) {
        fields.append(QStringLiteral("subject=") + encodeValue(message.subject));
    }
    if (!message.body.isEmpty()) {
        fields.append(QStringLiteral("body=") + encodeBody(message.body));
    }
    if (!nonEmpty(message.cc).isEmpty()) {
        fields.append(QStringLiteral("cc=") + encodeAddresses(message.cc));
    }
    if (!nonEmpty(message.bcc).isEmpty()) {
        fields.append(QStringLiteral("bcc=") + encodeAddresses(message.bcc));
    }
    // With no "to" address the link starts with a bare "mailto:".
    QString link = QStringLiteral("mailto:") + encodeAddresses(message.to);
    if (!fields.isEmpty()) {
        link += QLatin1Char('?') + fields.join(QLatin1Char('&'));
    }
    return link;
}

} // namespace frigano
