#pragma once

#include <QString>

namespace frigano {

// The folder the PDF save dialog opens in, from the setting "Filename" (a folder or the
// last PDF saved): an empty setting takes the personal documents folder
// (progInfo().EigenePfad); the text is cut after its last "/" (or "\" in an older value),
// and a text without either gives "" (the dialog's own choice). "/h/docs/alt.pdf" gives
// "/h/docs/". The folder is not checked: a missing one is the dialog's concern.
QString pdfOrdnerVorschlag(const QString &Filename);

// Longest file name of a mail attachment, in UTF-8 bytes (the file system's limit).
inline constexpr int kAnhangNameMax = 255;

// The file name of a mail attachment from the user's entry (at most kAnhangNameMax
// characters are taken): characters not allowed in file names are removed (ValidFileNameW),
// blanks trimmed, then trailing "." removed one by one; ".pdf" is appended unless the name
// ends with it (any case), the stem shortened so the whole name fits kAnhangNameMax bytes.
// An entry of nothing but such characters and dots gives "" (the command stops silently).
// "a:b..." gives "ab.pdf".
QString anhangDateiname(const QString &Eingabe);

// The folder the layout print form's PDF dialog opens in, from its last PDF path: an empty
// path takes the personal documents folder (progInfo().EigenePfad); a path ending with ".pdf"
// (any case) is cut after its last "/" (or "\"), "" when it has none; any other path is kept
// as it is. "/h/a/x.pdf" gives "/h/a/", "/h/a" stays "/h/a".
QString pdfOrdnerLayoutform(const QString &PDFPfad);

// The file name the PDF save dialog proposes for a report: the project's number, or its name
// when it has no number, a blank and the report's kind (either left out when empty), with
// the characters not allowed in file names replaced by "-" (ValidFileNameW), ".pdf"
// appended, the stem shortened so the whole name fits kAnhangNameMax bytes; "" when nothing
// is left. ("2024/017", "Büro", "Kühllast") gives "2024-017 Kühllast.pdf".
QString pdfNamensvorschlag(const QString &ProjektNr, const QString &ProjektName, const QString &Art);

// The file name of the layout print form's mailed PDF from the subject: trimmed, characters
// not allowed in file names replaced by "-" (ValidFileNameW), ".pdf" appended, the stem
// shortened so the whole name fits kAnhangNameMax bytes; "brief.pdf" when nothing is left.
// "Angebot: A/B" gives "Angebot- A-B.pdf".
QString mailDateinameLayoutform(const QString &Betreff);

} // namespace frigano
