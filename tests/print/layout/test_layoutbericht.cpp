/*
 * Builds the example report for the room Zeichensaal and converts its lines through the built-in
 * default layout into stored pages. The pages are then saved as a PDF through the internal writer.
 * The test counts the PDF's image objects and checks that no user messages were raised. When
 * pdftotext is installed, it also looks for the room name, the header title and the page-count
 * footer in the extracted text.
 */
#include "print/layout/druckrender.h"
#include "print/layout/standardlayout.h"

#include "print/pdfausgabe.h"
#include "print/seitenspeicher.h"

#include "base/proginfo.h"

#include "support/beispielbericht.h"
#include "support/fakes.h"
#include "support/poppler.h"
#include "support/warten.h"

#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace frigano;

namespace {

class LayoutBerichtTest : public test::FoundationTest
{ };

} // namespace

// The example's room "Zeichensaal", computed by the computer method, printed through the
// built-in default layout and saved as PDF.
TEST_F(LayoutBerichtTest, ExampleRoomThroughTheDefaultLayoutToPdf)
{
    progInfo().TitelVersion = QStringLiteral("Frigano 1.0");
    QTemporaryDir ordner;
    tProjekt projekt;
    tRaum raum;
    DruckDokument druck;
    // The first header argument holds three parts separated by '|'; its first part and the room
    // name are looked for in the extracted text.
    druck.Kopfzeilen(QStringLiteral("Kühllastberechnung|Zeichensaal|Projekt Beispiel"),
                     QStringLiteral("nach VDI 2078"),
                     QString(),
                     QString());
    ASSERT_NO_FATAL_FAILURE(test::zeichensaalBericht(ordner.path(), projekt, raum, druck));

    SeitenSpeicher seiten;
    TDruckRender renderer;
    // Pages collect in seiten; the layout is read from the in-memory default block, the document
    // lines are converted, and ausgabe() produces the pages.
    renderer.setVorschau(&seiten);
    QByteArray layout = StandardLayoutDaten();
    QBuffer puffer(&layout);
    puffer.open(QIODevice::ReadOnly);
    ASSERT_TRUE(renderer.LayoutLadenStream(&puffer));
    renderer.Convert(druck.Zeilen());
    renderer.ausgabe();
    // At least two pages, so the footer check below counts more than one.
    ASSERT_GE(seiten.Anzahl(), 2);

    const QString pdf = ordner.filePath(QStringLiteral("zeichensaal.pdf"));
    QString fehler;
    ASSERT_TRUE(SaveAsPDF(seiten, pdf, pdfDokumentInfo(), PdfWeg::Intern, fehler))
            << fehler.toStdString();
    {
        // The icon square of every page is stored once.
        QFile datei(pdf);
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        EXPECT_EQ(test::pdfBildObjekte(datei.readAll()), 1);
    }
    // When FRIGANO_LAYOUT_PDF names a path, a copy of the PDF replaces whatever file is there.
    const QString kopie = qEnvironmentVariable("FRIGANO_LAYOUT_PDF");
    if (!kopie.isEmpty()) {
        QFile::remove(kopie);
        QFile::copy(pdf, kopie);
    }
    EXPECT_TRUE(ui.requests.isEmpty());

    // Without pdftotext the test is skipped, after the PDF and message checks have already run.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        GTEST_SKIP() << "pdftotext fehlt";
    }
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(test::kWarteMs));
    const QString inhalt = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(inhalt.contains(QStringLiteral("Zeichensaal"))) << inhalt.left(2000).toStdString();
    EXPECT_TRUE(inhalt.contains(QStringLiteral("Seite 1 / %1").arg(seiten.Anzahl())));
    EXPECT_TRUE(inhalt.contains(QStringLiteral("Kühllastberechnung")));
}
