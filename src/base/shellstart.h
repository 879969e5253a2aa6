#pragma once

#include <QString>
#include <QStringList>

// Starting programs, documents and addresses through launcher() (platform/launcher.h).
// Nothing waits for what it started; failures end in the information box (ShowInfo) with the
// German reason, the caller learns nothing of the outcome. Shell result codes: above 32 is
// success, 1 to 32 are errors.

namespace frigano {

// Starts File with Parameters in File's folder: an executable file (or a bare name found in
// PATH) as a program, anything else is opened as a document. Parameters is split into
// arguments at blanks, double quotes group ("-a \"b c\"" gives -a and b c); no shell takes
// part. A failure shows "Fehler beim Starten von: " + File + CR LF + "Grund: " + reason.
void StarteDateiP(const QString &File, const QString &Parameters);
// The same with the arguments given one by one.
void StarteDateiP(const QString &File, const QStringList &Parameters);
// StarteDateiP(File, no parameters).
void StarteDatei(const QString &File);
// Opens the text of an input field: an address of 4 characters or fewer does nothing; one
// that begins with "/" or has ":" as its second character is a local file ("\" read as "/")
// and is opened as a document; anything else is a web or mail address, "http://" put in
// front unless it begins with "http:", "https:", "mailto:", "mail:" or "ftp:". Never starts a
// program: a program file is refused with "Zugriff verweigert".
void StarteHTML(const QString &Address);
// Shows the German reason for a shell result code (table of the shell's errors, else
// "Unbekannter Fehler " + Code + "."), after Text when given: Text + "|" + reason, so the
// reason fills Text's last placeholder. Codes 33 and 42 show nothing.
void ShowShellExecuteError(int Code, const QString &Text);

} // namespace frigano
