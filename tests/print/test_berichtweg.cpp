#include "print/pdfausgabe.h"
#include "print/renderer.h"
#include "print/seitenspeicher.h"

#include "model/druckdokument.h"
#include "model/projekt.h"
#include "model/projektdatei.h"
#include "model/raum.h"
#include "model/vditabellen.h"

#include "base/binarydata.h"
#include "base/inifile2.h"
#include "base/proginfo.h"

#include "support/beispielprojekt.h"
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
    const QString frg = ordner.filePath(QStringLiteral("beispiel.frg"));
    ASSERT_TRUE(test::schreibeBeispielprojekt(frg));
    VdiTabellen tabellen;
    LadeVDITabellen(tabellen, &VdiBlockAusProgramm);
    tProjekt projekt;
    tRaum raum;
    {
        TIniFile2 ini(frg);
        ASSERT_TRUE(projekt.Laden(ini));
        projekt.Fenster = FensterLaden(ini);
        raum.Laden(ini, QStringLiteral("1"));
    }
    ASSERT_EQ(raum.Titel, QStringLiteral("Zeichensaal"));

    DruckDokument druck;
    raum.acalc(projekt);
    raum.DruckEigenschaften(druck, projekt, tabellen, true);
    druck.Seitenumbruch();
    raum.kuehllast(druck, projekt, tabellen, true, false);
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
