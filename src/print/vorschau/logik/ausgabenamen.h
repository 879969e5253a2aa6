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

} // namespace frigano
