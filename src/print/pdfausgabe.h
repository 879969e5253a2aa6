#pragma once

#include <QString>
#include <QtGlobal>

namespace frigano {

class SeitenSpeicher;

// Document information written into a PDF. The Info dictionary holds Creator and Title (the
// writer names itself as the producer); Author, Subject and Keywords, when one of them is
// given, go with Title and Creator into the document's XMP metadata.
struct TPDFDocumentInfo
{
    QString Producer;
    QString Creator;
    QString Author;
    QString Title;
    QString Subject;
    QString Keywords;
};

// The two PDF routes of the print preview's menu ("externalPDF"): the program's own writer,
// or the outside PDF printer, which this system does not have.
enum class PdfWeg : quint8 { Intern, Extern };

// The information of a saved PDF: Creator = the program's title and version
// (TProgInfo::TitelVersion), everything else empty.
TPDFDocumentInfo pdfDokumentInfo();

// "Der externe PDF-Drucker (PDFCreator) ist auf diesem System nicht verfügbar."
QString meldungExternNichtVerfuegbar();

// Makes the route ready. Intern: true. Extern: shows meldungExternNichtVerfuegbar() in the
// information box and returns false (the command stops).
bool PDFVorbereiten(PdfWeg Weg);

// File name of a PDF to save: trimmed; a name ending with "." gets "pdf", a name not ending
// with ".pdf" (any case) gets ".pdf". An empty name stays empty.
QString pdfDateiname(const QString &Name);

// Writes every stored page of Seiten into Datei through QPdfWriter at 254 dpi (one device
// unit = 0.1 mm), each page in its own paper size and orientation, with Info. The file is
// written beside and renamed into place, so a failure leaves an existing Datei as it was.
// Extern returns false (not available). False with Fehler filled when the store has no
// page, the document is still open, or the file cannot be written.
bool SaveAsPDF(const SeitenSpeicher &Seiten,
               const QString &Datei,
               const TPDFDocumentInfo &Info,
               PdfWeg Weg,
               QString &Fehler);

} // namespace frigano
