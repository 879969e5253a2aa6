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

namespace frigano {

namespace {

// 254 dots per inch: one device unit is 0.1 mm.
constexpr int kPdfAufloesung = 254;

} // namespace

TPDFDocumentInfo pdfDokumentInfo()
{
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
        QPdfWriter writer(&puffer);
        writer.setResolution(kPdfAufloesung);
        writer.setCreator(Info.Creator);
        writer.setTitle(Info.Title);
        writer.setPageLayout(Seiten.Layout(0));
        QPainter maler;
        gemalt = maler.begin(&writer);
        for (int i = 0; gemalt && i < Seiten.Anzahl(); ++i) {
            Log(QStringLiteral("pagenumber:") + myIntToStr(i + 1), 0);
            const QPageLayout layout = Seiten.Layout(i);
            if (i > 0) {
                Log(QStringLiteral("Newpage"), 0);
                writer.setPageLayout(layout);
                gemalt = writer.newPage();
            }
            const QSizeF mm = layout.fullRect(QPageLayout::Millimeter).size();
            Log(QStringLiteral("SetPage ") + IntToStrGrouped(true, qRound64(mm.width() * 100.0))
                        + QStringLiteral("x") + IntToStrGrouped(true, qRound64(mm.height() * 100.0)),
                0);
            Seiten.abspielen(i, maler);
        }
        if (maler.isActive()) {
            gemalt = maler.end() && gemalt;
        }
    }
    Log(QStringLiteral("PDF End"), -1);
    puffer.close();
    if (!gemalt) {
        Fehler = QStringLiteral("Die PDF-Datei konnte nicht erzeugt werden.");
        return false;
    }
    if (!saveFileAtomically(Datei, inhalt, Fehler)) {
        Log(QStringLiteral("PDF nicht gespeichert: ") + Datei + QStringLiteral(": ") + Fehler, 0);
        return false;
    }
    return true;
}

} // namespace frigano
