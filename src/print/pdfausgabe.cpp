/*
 * Turns the pages held in a SeitenSpeicher into a PDF file. SaveAsPDF plays each stored page
 * through a QPainter into a QPdfWriter that writes to an in-memory buffer, then passes the
 * finished bytes to saveFileAtomically. xmpMetadaten is called only when author, subject or
 * keywords are given. PDFVorbereiten and SaveAsPDF both refuse the Extern route with the same text
 * from meldungExternNichtVerfuegbar.
 */
#include "pdfausgabe.h"

#include "seitenspeicher.h"

#include "base/log.h"
#include "base/numformat.h"
#include "base/proginfo.h"
#include "base/stringlib.h"
#include "base/uiservices.h"

#include "platform/savefile.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QXmlStreamWriter>

namespace frigano {

namespace {

// 254 dots per inch: one device unit is 0.1 mm.
constexpr int kPdfAufloesung = 254;

// An XMP packet with the title, the author (dc:creator), the subject (dc:description), the
// keywords and the creating program: the writer's Info dictionary has no place for author,
// subject and keywords.
QByteArray xmpMetadaten(const TPDFDocumentInfo &Info)
{
    const QString rdf = QStringLiteral("http://www.w3.org/1999/02/22-rdf-syntax-ns#");
    const QString dc = QStringLiteral("http://purl.org/dc/elements/1.1/");
    const QString xmp = QStringLiteral("http://ns.adobe.com/xap/1.0/");
    const QString pdf = QStringLiteral("http://ns.adobe.com/pdf/1.3/");
    const QString xml = QStringLiteral("http://www.w3.org/XML/1998/namespace");
    QByteArray daten;
    QXmlStreamWriter w(&daten);
    w.writeProcessingInstruction(QStringLiteral("xpacket"),
                                 QStringLiteral("begin=\"") + QChar(0xFEFF)
                                         + QStringLiteral("\" id=\"W5M0MpCehiHzreSzNTczkc9d\""));
    w.writeNamespace(QStringLiteral("adobe:ns:meta/"), QStringLiteral("x"));
    w.writeNamespace(rdf, QStringLiteral("rdf"));
    w.writeNamespace(dc, QStringLiteral("dc"));
    w.writeNamespace(xmp, QStringLiteral("xmp"));
    w.writeNamespace(pdf, QStringLiteral("pdf"));
    w.writeStartElement(QStringLiteral("adobe:ns:meta/"), QStringLiteral("xmpmeta"));
    w.writeStartElement(rdf, QStringLiteral("RDF"));
    w.writeStartElement(rdf, QStringLiteral("Description"));
    w.writeAttribute(rdf, QStringLiteral("about"), QString());
    // Writes one dc property as an rdf container (Alt or Seq) holding a single li item. An empty
    // value writes nothing, so an empty Title leaves out dc:title entirely. Only Alt items get
    // xml:lang "x-default".
    const auto liste = [&](const QString &Name, const QString &Art, const QString &Wert) {
        if (Wert.isEmpty()) {
            return;
        }
        w.writeStartElement(dc, Name);
        w.writeStartElement(rdf, Art);
        w.writeStartElement(rdf, QStringLiteral("li"));
        if (Art == u"Alt") {
            w.writeAttribute(xml, QStringLiteral("lang"), QStringLiteral("x-default"));
        }
        w.writeCharacters(Wert);
        w.writeEndElement();
        w.writeEndElement();
        w.writeEndElement();
    };
    liste(QStringLiteral("title"), QStringLiteral("Alt"), Info.Title);
    liste(QStringLiteral("creator"), QStringLiteral("Seq"), Info.Author);
    liste(QStringLiteral("description"), QStringLiteral("Alt"), Info.Subject);
    // Keywords are written as a plain pdf:Keywords text element, not inside a container.
    if (!Info.Keywords.isEmpty()) {
        w.writeTextElement(pdf, QStringLiteral("Keywords"), Info.Keywords);
    }
    if (!Info.Creator.isEmpty()) {
        w.writeTextElement(xmp, QStringLiteral("CreatorTool"), Info.Creator);
    }
    // The three closing calls end Description, RDF and xmpmeta, in the reverse order of how they
    // were opened.
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
    w.writeProcessingInstruction(QStringLiteral("xpacket"), QStringLiteral("end=\"w\""));
    return daten;
}

} // namespace

TPDFDocumentInfo pdfDokumentInfo()
{
    // Every field except Creator keeps its empty default.
    TPDFDocumentInfo info;
    info.Creator = progInfo().TitelVersion;
    return info;
}

QString meldungExternNichtVerfuegbar()
{
    return QStringLiteral(
            "Der externe PDF-Drucker (PDFCreator) ist auf diesem System nicht verfügbar.");
}

bool PDFVorbereiten(PdfWeg Weg)
{
    if (Weg == PdfWeg::Extern) {
        ShowInfo(meldungExternNichtVerfuegbar());
        return false;
    }
    return true;
}

QString pdfDateiname(const QString &Name)
{
    // Examples: " Bericht. " is trimmed to "Bericht." and becomes "Bericht.pdf"; "a.PDF" stays as
    // it is; "a" becomes "a.pdf".
    QString datei = myTrim(Name);
    if (datei.isEmpty()) {
        return datei;
    }
    if (EndsWith(datei, QStringLiteral("."))) {
        datei += QStringLiteral("pdf");
    } else if (!EndsWithNoCase(datei, QStringLiteral(".pdf"))) {
        datei += QStringLiteral(".pdf");
    }
    return datei;
}

bool SaveAsPDF(const SeitenSpeicher &Seiten,
               const QString &Datei,
               const TPDFDocumentInfo &Info,
               PdfWeg Weg,
               QString &Fehler)
{
    Fehler.clear();
    if (Weg == PdfWeg::Extern) {
        Fehler = meldungExternNichtVerfuegbar();
        return false;
    }
    // Pages are written only after the store's document has ended, so a half-built page is never
    // saved.
    if (Seiten.Anzahl() == 0 || Seiten.imDokument()) {
        Fehler = QStringLiteral("Keine fertigen Seiten zum Speichern.");
        return false;
    }
    // The PDF is made in memory and written in one checked step, so that a full disk or a
    // folder without write right leaves an existing Datei as it was.
    QByteArray inhalt;
    QBuffer puffer(&inhalt);
    puffer.open(QIODevice::WriteOnly);
    Log(QStringLiteral("PDF BeginDoc ") + Datei, 1);
    bool gemalt = false;
    {
        // The writer and the painter live in this inner scope, so both are destroyed before the
        // buffer is closed and its bytes are used.
        QPdfWriter writer(&puffer);
        writer.setResolution(kPdfAufloesung);
        writer.setCreator(Info.Creator);
        writer.setTitle(Info.Title);
        if (!Info.Author.isEmpty() || !Info.Subject.isEmpty() || !Info.Keywords.isEmpty()) {
            writer.setDocumentXmpMetadata(xmpMetadaten(Info));
        }
        // The first page's layout must be set before begin(). Each later page sets its own layout
        // before newPage(), so portrait and landscape pages can be mixed in one file.
        writer.setPageLayout(Seiten.Layout(0));
        QPainter maler;
        gemalt = maler.begin(&writer);
        // The loop stops at the first failed begin() or newPage(), leaving gemalt false.
        for (int i = 0; gemalt && i < Seiten.Anzahl(); ++i) {
            Log(QStringLiteral("pagenumber:") + myIntToStr(i + 1), 0);
            const QPageLayout layout = Seiten.Layout(i);
            if (i > 0) {
                Log(QStringLiteral("Newpage"), 0);
                writer.setPageLayout(layout);
                gemalt = writer.newPage();
            }
            // Logs the page size in hundredths of a millimetre. For example, a 210 mm wide page
            // logs 21000, grouped.
            const QSizeF mm = layout.fullRect(QPageLayout::Millimeter).size();
            Log(QStringLiteral("SetPage ") + IntToStrGrouped(true, qRound64(mm.width() * 100.0))
                        + QStringLiteral("x") + IntToStrGrouped(true, qRound64(mm.height() * 100.0)),
                0);
            Seiten.abspielen(i, maler);
        }
        // end() is called only on an active painter. Its result is combined with gemalt, so a
        // failure at any step fails the whole run.
        if (maler.isActive()) {
            gemalt = maler.end() && gemalt;
        }
    }
    Log(QStringLiteral("PDF End"), -1);
    puffer.close();
    // On failure nothing has reached Datei, because the PDF was built only in the buffer.
    if (!gemalt) {
        Fehler = QStringLiteral("Die PDF-Datei konnte nicht erzeugt werden.");
        return false;
    }
    // saveFileAtomically fills Fehler itself when the write fails, and that message is also
    // logged.
    if (!saveFileAtomically(Datei, inhalt, Fehler)) {
        Log(QStringLiteral("PDF nicht gespeichert: ") + Datei + QStringLiteral(": ") + Fehler, 0);
        return false;
    }
    return true;
}

} // namespace frigano
