#pragma once

#include <QString>

// Handing a prepared mail to the user's mail program (platform/mailhandoff.h); the program
// never sends mail itself.

namespace frigano {

// A mail for the mail program. Addresses are separated by ","; an item is the text between
// commas, unchanged, empty items are skipped. Body lines and the full file names of the
// attachments are separated by CR LF.
struct TMapiMail
{
    QString To;
    QString CC;
    QString BCC;
    QString Subject;
    QString Body;
    QString Attachments;
};

// Empties all six fields.
void InitMapiMail(TMapiMail &Mail);
// Hands Mail over. Without CC, BCC and attachments it goes as a "mailto:" link (recipients,
// the subject, and the body only together with a subject; percent-encoded) through
// launcher().openMailLink, when the link is shorter than 256 characters; an opener that
// finds no mail program is reported with the address and subject to write by hand
// ("Es konnte kein E-Mail-Programm geöffnet werden. ..."). Everything else goes to
// mailHandoff(); a missing attachment is reported ("Dateianlage nicht gefunden: " + name)
// and the mail goes without any attachment; a mail program that cannot be opened is
// reported with the files to attach by hand. True when the link was opened or the mail
// program took the mail; every failure is shown or logged and gives false. Never throws.
bool mailPerMapi(const TMapiMail &Mail, bool ShowDialog);
// mailPerMapi with these four fields and ShowDialog true.
bool StarteMail(const QString &To,
                const QString &Subject,
                const QString &Body,
                const QString &Attachments);

// The feedback mail ("Mitteilungsart" Vorschlag, Fehler or Frage, and a subject).

// The OK button of the feedback dialog: enabled when the subject has at least 2 characters.
bool vorschlagOkErlaubt(const QString &Betreff);
// ProgId + " Ver. " + VersionLang + " - " + Art, then ": " + Betreff when Betreff is not
// empty: "FRIGANO Ver. 1.0.0 Build 7 - Fehler: Absturz".
QString vorschlagBetreff(const QString &Art, const QString &Betreff);
// The publisher's address for feedback: the build setting FRIGANO_VORSCHLAG_ADRESSE,
// empty by default (the mail program then asks for the recipient).
QString vorschlagAdresse();
// Hands the feedback mail over: StarteMail to vorschlagAdresse() with vorschlagBetreff, no
// body and no attachment. The result of StarteMail.
bool vorschlagSenden(const QString &Art, const QString &Betreff);

} // namespace frigano
