/*
 * Derives the folders and file names that the preview's PDF and mail commands propose. Folders are
 * cut from a stored path after its last separator. Names are cleaned by ValidFileNameW and given
 * ".pdf". passendKuerzen then shortens the stem until the whole name fits kAnhangNameMax UTF-8
 * bytes.
 */
#include "ausgabenamen.h"

#include "base/files.h"
#include "base/proginfo.h"
#include "base/stringlib.h"

#include <algorithm>

namespace frigano {

namespace {

// The text up to and including its last "/" (or "\\"); "" without either.
QString ordnerTeil(const QString &Pfad)
{
    // lastIndexOf gives -1 for a missing separator, so the larger index is whichever separator
    // comes last: "a\\b/c" cuts after "/".
    const qsizetype trenner = std::max(Pfad.lastIndexOf(u'/'), Pfad.lastIndexOf(u'\\'));
    return trenner < 0 ? QString() : Pfad.left(trenner + 1);
}

// Stem shortened (whole characters, a surrogate pair together) until Stamm + Ende fits
// kAnhangNameMax bytes.
QString passendKuerzen(QString Stamm, const QString &Ende)
{
    // Every character takes a byte at least: a long stem is cut at once, not byte by byte.
    if (Stamm.size() > kAnhangNameMax) {
        Stamm.truncate(kAnhangNameMax);
        // A cut between the two halves of a surrogate pair would leave half a character, so the
        // lone high half goes too.
        if (Stamm.back().isHighSurrogate()) {
            Stamm.chop(1);
        }
    }
    // A trailing low surrogate drops with its pair. A stem of 250 "ä" (2 bytes each) plus ".pdf"
    // starts at 504 bytes; it ends at 125 "ä" plus ".pdf", 254 bytes.
    while (!Stamm.isEmpty() && (Stamm + Ende).toUtf8().size() > kAnhangNameMax) {
        Stamm.chop(Stamm.size() >= 2 && Stamm.back().isLowSurrogate() ? 2 : 1);
    }
    return Stamm + Ende;
}

} // namespace

QString pdfOrdnerVorschlag(const QString &Filename)
{
    return ordnerTeil(Filename.isEmpty() ? progInfo().EigenePfad : Filename);
}

QString anhangDateiname(const QString &Eingabe)
{
    QString name = ValidFileNameW(Eingabe.left(kAnhangNameMax), QString());
    // Trailing dots are stripped first, so "a." does not become "a..pdf".
    while (name.endsWith(u'.')) {
        name.chop(1);
    }
    if (name.isEmpty()) {
        return name;
    }
    const QString endung = QStringLiteral(".pdf");
    const bool hatEndung = EndsWithNoCase(name, endung);
    // An existing ending keeps its case: "X.PDF" keeps ".PDF" as the end that passendKuerzen
    // appends.
    const QString stamm = hatEndung ? name.left(name.size() - endung.size()) : name;
    return passendKuerzen(stamm, hatEndung ? name.right(endung.size()) : endung);
}

QString pdfOrdnerLayoutform(const QString &PDFPfad)
{
    if (PDFPfad.isEmpty()) {
        return progInfo().EigenePfad;
    }
    if (!EndsWithNoCase(PDFPfad, QStringLiteral(".pdf"))) {
        return PDFPfad;
    }
    return ordnerTeil(PDFPfad);
}

QString pdfNamensvorschlag(const QString &ProjektNr, const QString &ProjektName, const QString &Art)
{
    const QString nr = myTrim(ProjektNr);
    const QString projekt = nr.isEmpty() ? myTrim(ProjektName) : nr;
    const QString art = myTrim(Art);
    // The blank is only put between two non-empty parts, so a missing part leaves no stray blank.
    const QString stamm = ValidFileNameW(projekt.isEmpty() || art.isEmpty() ? projekt + art
                                                                            : projekt + u' ' + art,
                                         QStringLiteral("-"));
    if (stamm.isEmpty()) {
        return stamm;
    }
    return passendKuerzen(stamm, QStringLiteral(".pdf"));
}

QString mailDateinameLayoutform(const QString &Betreff)
{
    const QString stamm = ValidFileNameW(myTrim(Betreff), QStringLiteral("-"));
    if (stamm.isEmpty()) {
        return QStringLiteral("brief.pdf");
    }
    return passendKuerzen(stamm, QStringLiteral(".pdf"));
}

} // namespace frigano
