/*
 * Derives file names for PDF output: the folder a save dialog starts in, taken from a stored path,
 * and an attachment name made valid, ending in ".pdf" and kept within kAnhangNameMax UTF-8 bytes.
 */
#include "ausgabenamen.h"

#include "base/files.h"
#include "base/proginfo.h"
#include "base/stringlib.h"

#include <algorithm>

namespace frigano {

QString pdfOrdnerVorschlag(const QString &Filename)
{
    const QString text = Filename.isEmpty() ? progInfo().EigenePfad : Filename;
    // lastIndexOf gives -1 when the sign is missing, so the larger index is the last separator of
    // either kind.
    const qsizetype trenner = std::max(text.lastIndexOf(u'/'), text.lastIndexOf(u'\\'));
    return trenner < 0 ? QString() : text.left(trenner + 1);
}

QString anhangDateiname(const QString &Eingabe)
{
    QString name = ValidFileNameW(Eingabe.left(kAnhangNameMax), QString());
    while (name.endsWith(u'.')) {
        name.chop(1);
    }
    if (name.isEmpty()) {
        return name;
    }
    const QString endung = QStringLiteral(".pdf");
    const bool hatEndung = EndsWithNoCase(name, endung);
    // A present ending keeps the user's own case, and only the stem is shortened.
    QString stamm = hatEndung ? name.left(name.size() - endung.size()) : name;
    const QString ende = hatEndung ? name.right(endung.size()) : endung;
    // Cut whole characters (a surrogate pair together) until the name fits in bytes.
    while (!stamm.isEmpty() && (stamm + ende).toUtf8().size() > kAnhangNameMax) {
        // A low surrogate at the end goes with its high surrogate, so no half character is left.
        stamm.chop(stamm.size() >= 2 && stamm.back().isLowSurrogate() ? 2 : 1);
    }
    return stamm + ende;
}

} // namespace frigano
