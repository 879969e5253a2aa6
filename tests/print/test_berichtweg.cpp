#include "print/pdfausgabe.h"
#include "print/renderer.h"
#include "print/seitenspeicher.h"

#include "base/proginfo.h"

#include "support/beispielbericht.h"
#include "support/fakes.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace frigano;

namespace {

class BerichtwegTest : public test::FoundationTest
{ };

} // namespace

// The road without a window: example project in, computer-method report of "Zeichensaal"
// rendered and saved as PDF.
TEST_F(BerichtwegTest, ExampleRoomIsComputedRenderedAndSavedAsPdf)
{
    progInfo().TitelVersion = QStringLiteral("Frigano 1.0");
    QTemporaryDir ordner;
    tProjekt projekt;
    tRaum raum;
    DruckDokument druck;
    ASSERT_NO_FATAL_FAILURE(test::zeichensaalBericht(ordner.path(), projekt, raum, druck));
    ASSERT_GT(raum.MaxKuehllast, 0);

    SeitenSpeicher seiten;
    DruckRenderer renderer;
    renderer.aufbauen(druck, seiten);
    ASSERT_GE(seiten.Anzahl(), 2);

    const QString pdf = ordner.filePath(QStringLiteral("zeichensaal.pdf"));
    QString fehler;
    ASSERT_TRUE(SaveAsPDF(seiten, pdf, pdfDokumentInfo(), PdfWeg::Intern, fehler))
            << fehler.toStdString();
    QFile datei(pdf);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_TRUE(datei.read(5) == "%PDF-");
    EXPECT_TRUE(ui.requests.isEmpty());

    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        GTEST_SKIP() << "pdftotext fehlt";
    }
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString inhalt = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(inhalt.contains(QStringLiteral("Zeichensaal"))) << inhalt.left(2000).toStdString();
}
