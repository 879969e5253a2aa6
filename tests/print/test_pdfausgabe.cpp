#include "print/pdfausgabe.h"

#include "print/seitenspeicher.h"

#include "draw/canvas.h"
#include "base/proginfo.h"

#include "support/fakes.h"
#include "support/poppler.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace frigano;

namespace {

class PdfAusgabe : public test::FoundationTest
{
protected:
    void SetUp() override
    {
        test::FoundationTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        progInfo().TitelVersion = QStringLiteral("Frigano Kühllast 1.0.0");
    }

    // Three pages, the second landscape; one text per page, the second one placed beyond
    // the width of a portrait page.
    void dreiSeiten()
    {
        TCanvasOri flaeche(speicher.Canvas());
        CanvasFont font;
        font.Name = QStringLiteral("Arial");
        font.Height = fontHeightFromSize(10, 254);
        font.PixelsPerInch = 254;
        flaeche.SetFont(font);
        flaeche.SetBrushStyle(bsClear);
        speicher.beginDoc();
        flaeche.TextOut(200, 200, QStringLiteral("Erste Seite Hochformat"));
        speicher.neueSeite();
        speicher.setQuer(true);
        flaeche.TextOut(2300, 1800, QStringLiteral("Zweite Seite Querformat"));
        flaeche.Line(200, 300, 2770, 300);
        speicher.neueSeite();
        speicher.setQuer(false);
        flaeche.TextOut(200, 2700, QStringLiteral("Dritte Seite unten"));
        speicher.endDoc();
    }

    QString datei(const char *Name) const { return dir.filePath(QString::fromUtf8(Name)); }

    QTemporaryDir dir;
    SeitenSpeicher speicher;
};

} // namespace

TEST_F(PdfAusgabe, WritesEveryPageInItsOrientationWithTheProgramAsCreator)
{
    dreiSeiten();
    const QString pdf = datei("bericht.pdf");
    QString fehler;
    ASSERT_TRUE(SaveAsPDF(speicher, pdf, pdfDokumentInfo(), PdfWeg::Intern, fehler))
            << fehler.toStdString();

    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5) == "%PDF-");

    const QString info = test::poppler(QStringLiteral("pdfinfo"),
                                       {QStringLiteral("-f"),
                                        QStringLiteral("1"),
                                        QStringLiteral("-l"),
                                        QStringLiteral("3"),
                                        pdf})
                                 .value_or(QString());
    ASSERT_FALSE(info.isEmpty()) << "pdfinfo (poppler-utils) could not read the file";
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))));
    EXPECT_TRUE(info.contains(
            QRegularExpression(QStringLiteral("Creator:\\s+Frigano Kühllast 1\\.0\\.0\\n"))))
            << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(
            QStringLiteral("Page\\s+1 size:\\s+59[45](\\.\\d+)? x 84[12](\\.\\d+)? pts"))));
    EXPECT_TRUE(info.contains(QRegularExpression(
            QStringLiteral("Page\\s+2 size:\\s+84[12](\\.\\d+)? x 59[45](\\.\\d+)? pts"))))
            << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(
            QStringLiteral("Page\\s+3 size:\\s+59[45](\\.\\d+)? x 84[12](\\.\\d+)? pts"))));

    auto seitenText = [&](const char *Seite) {
        const QString s = QString::fromUtf8(Seite);
        return test::poppler(QStringLiteral("pdftotext"),
                             {QStringLiteral("-f"),
                              s,
                              QStringLiteral("-l"),
                              s,
                              pdf,
                              QStringLiteral("-")})
                .value_or(QString());
    };
    const QString zwei = seitenText("2");
    EXPECT_TRUE(zwei.contains(QStringLiteral("Zweite Seite Querformat"))) << zwei.toStdString();
    EXPECT_FALSE(zwei.contains(QStringLiteral("Erste Seite")));
    EXPECT_TRUE(seitenText("1").contains(QStringLiteral("Erste Seite Hochformat")));
    EXPECT_TRUE(seitenText("3").contains(QStringLiteral("Dritte Seite unten")));

    // The program logs the run.
    EXPECT_TRUE(debug.lines.join(u'\n').contains(QStringLiteral("PDF BeginDoc ")));
}

TEST_F(PdfAusgabe, TextIsPlacedInTenthsOfAMillimetre)
{
    // A text at x = 100 mm on a portrait A4 page lies at 100 / 25.4 × 72 = 283.5 pt.
    TCanvasOri flaeche(speicher.Canvas());
    flaeche.SetFontName(QStringLiteral("Arial"));
    flaeche.SetFontHeight(fontHeightFromSize(10, 254));
    flaeche.SetBrushStyle(bsClear);
    speicher.beginDoc();
    flaeche.TextOut(1000, 1000, QStringLiteral("Marke"));
    speicher.endDoc();
    const QString pdf = datei("lage.pdf");
    QString fehler;
    ASSERT_TRUE(SaveAsPDF(speicher, pdf, pdfDokumentInfo(), PdfWeg::Intern, fehler));
    const QString html = test::poppler(QStringLiteral("pdftotext"),
                                       {QStringLiteral("-bbox"), pdf, QStringLiteral("-")})
                                 .value_or(QString());
    const QRegularExpression wort(
            QStringLiteral("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>Marke<"));
    const QRegularExpressionMatch m = wort.match(html);
    ASSERT_TRUE(m.hasMatch()) << html.toStdString();
    EXPECT_NEAR(m.captured(1).toDouble(), 283.46, 2.0);
    // Top of the text box at 100 mm; the word box starts near it (font ascent above glyphs).
    EXPECT_NEAR(m.captured(2).toDouble(), 283.46, 4.0);
}

TEST_F(PdfAusgabe, RefusesWhatItCannotWrite)
{
    QString fehler;
    EXPECT_FALSE(SaveAsPDF(speicher, datei("leer.pdf"), pdfDokumentInfo(), PdfWeg::Intern, fehler));
    EXPECT_FALSE(fehler.isEmpty());
    EXPECT_FALSE(QFile::exists(datei("leer.pdf")));

    speicher.beginDoc();
    EXPECT_FALSE(SaveAsPDF(speicher, datei("offen.pdf"), pdfDokumentInfo(), PdfWeg::Intern, fehler));
    speicher.endDoc();

    EXPECT_FALSE(SaveAsPDF(speicher,
                           datei("fehlt/ordner/x.pdf"),
                           pdfDokumentInfo(),
                           PdfWeg::Intern,
                           fehler));
    EXPECT_FALSE(fehler.isEmpty());
}

TEST_F(PdfAusgabe, ExternalPrinterRouteIsNotAvailable)
{
    dreiSeiten();
    QFile alt(datei("alt.pdf"));
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("alt");
    alt.close();

    QString fehler;
    EXPECT_FALSE(SaveAsPDF(speicher, datei("alt.pdf"), pdfDokumentInfo(), PdfWeg::Extern, fehler));
    EXPECT_EQ(fehler, meldungExternNichtVerfuegbar());
    ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
    EXPECT_EQ(alt.readAll(), QByteArray("alt"));

    EXPECT_TRUE(PDFVorbereiten(PdfWeg::Intern));
    EXPECT_TRUE(ui.requests.isEmpty());
    EXPECT_FALSE(PDFVorbereiten(PdfWeg::Extern));
    ASSERT_EQ(ui.requests.size(), 1);
    EXPECT_EQ(ui.requests[0].kind, QStringLiteral("info"));
    EXPECT_EQ(ui.requests[0].text, meldungExternNichtVerfuegbar());
}

TEST_F(PdfAusgabe, DocumentInfoNamesTheProgramOnly)
{
    const TPDFDocumentInfo info = pdfDokumentInfo();
    EXPECT_EQ(info.Creator, QStringLiteral("Frigano Kühllast 1.0.0"));
    EXPECT_TRUE(info.Producer.isEmpty());
    EXPECT_TRUE(info.Author.isEmpty());
    EXPECT_TRUE(info.Title.isEmpty());
    EXPECT_TRUE(info.Subject.isEmpty());
    EXPECT_TRUE(info.Keywords.isEmpty());
}

TEST_F(PdfAusgabe, FileNamesGetThePdfExtension)
{
    const struct
    {
        const char *name;
        const char *datei;
    } faelle[] = {
            {"brief", "brief.pdf"},
            {"brief.", "brief.pdf"},
            {"Bericht.PDF", "Bericht.PDF"},
            {"bericht.pdf", "bericht.pdf"},
            {"  raum 1.txt  ", "raum 1.txt.pdf"},
            {"", ""},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(pdfDateiname(QString::fromUtf8(f.name)), QString::fromUtf8(f.datei));
    }
}
