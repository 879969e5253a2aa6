#include "print/pdfausgabe.h"
#include "print/renderer.h"
#include "print/seitenspeicher.h"
#include "print/vorschau/druckausgabe.h"

#include "model/druckdokument.h"
#include "model/projekt.h"
#include "model/raum.h"

#include "base/proginfo.h"

#include "platform/launcher.h"

#include "vorschau/pdfdateidrucker.h"

#include "support/beispielbericht.h"
#include "support/fakes.h"
#include "support/poppler.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace frigano;

namespace {

// The example project loaded from its file, with the guideline tables, and its room
// "Zeichensaal".
class BerichtwegTest : public test::FoundationTest
{
protected:
    void SetUp() override
    {
        FoundationTest::SetUp();
        progInfo().TitelVersion = QStringLiteral("Frigano 1.0");
    }

    // The computer-method report of the room with its build-up in front.
    void bericht(DruckDokument &Druck)
    {
        ASSERT_NO_FATAL_FAILURE(test::zeichensaalBericht(ordner.path(), projekt, raum, Druck));
    }

    QTemporaryDir ordner;
    tProjekt projekt;
    tRaum raum;
};

} // namespace

// The road without a window: example project in, computer-method report of "Zeichensaal"
// rendered and saved as PDF.
TEST_F(BerichtwegTest, ExampleRoomIsComputedRenderedAndSavedAsPdf)
{

    DruckDokument druck;
    bericht(druck);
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

    const std::optional<QString> inhalt = test::poppler(QStringLiteral("pdftotext"),
                                                        {pdf, QStringLiteral("-")});
    if (!inhalt) {
        GTEST_SKIP() << "pdftotext fehlt";
    }
    EXPECT_TRUE(inhalt->contains(QStringLiteral("Zeichensaal")))
            << inhalt->left(2000).toStdString();
}

// The same road through the preview's output: the report shown (rendered from the copy
// saved at show) and saved as PDF from the save command.
TEST_F(BerichtwegTest, ExampleRoomIsShownAndSavedFromThePreview)
{
    test::RecordingLauncher launched;
    setLauncher(&launched);

    test::PdfDateiDrucker drucker(ordner.filePath(QStringLiteral("druck.pdf")));
    DruckAusgabe ausgabe(drucker);
    bericht(ausgabe.Dokument());

    TIniFile2 einstellungen;
    einstellungen.WriteString(QStringLiteral("FensterDruck"),
                              QStringLiteral("Filename"),
                              QStringLiteral("/h/docs/alt.pdf"));
    ausgabe.zeigen(einstellungen);
    const int seiten = ausgabe.Seiten().Anzahl();
    ASSERT_GE(seiten, 2);
    EXPECT_EQ(ausgabe.Navigation().Status().Seite,
              QStringLiteral("Seite 1/") + QString::number(seiten));

    QStringList vorgeschlagen;
    auto speichernUnter = [&vorgeschlagen](const QString &Name) {
        return [&vorgeschlagen, Name](const QString &Ordner, QString &Datei) {
            vorgeschlagen.append(Ordner);
            Datei = Name;
            return true;
        };
    };
    const QString mitPunkt = ordner.filePath(QStringLiteral("bericht."));
    ausgabe.pdfSichern(speichernUnter(mitPunkt));
    EXPECT_EQ(vorgeschlagen, QStringList{QStringLiteral("/h/docs/")});
    const QString pdf = ordner.filePath(QStringLiteral("bericht.pdf"));
    EXPECT_EQ(launched.targets(), QStringList{pdf});
    EXPECT_EQ(ausgabe.Einstellungen().Filename, mitPunkt);
    EXPECT_TRUE(ui.requests.isEmpty()) << ui.texts().join(u'\n').toStdString();

    const QString gross = ordner.filePath(QStringLiteral("A.PDF"));
    ausgabe.Einstellungen().AutoOpen = false;
    ausgabe.pdfSichern(speichernUnter(gross));
    EXPECT_EQ(vorgeschlagen.last(), ordner.path() + u'/');
    EXPECT_TRUE(QFile::exists(gross));
    EXPECT_EQ(launched.calls.size(), 1);
    setLauncher(nullptr);

    const std::optional<QString> anzahl = test::pdfInfoFeld(pdf, QStringLiteral("Pages"));
    if (!anzahl) {
        GTEST_SKIP() << "pdfinfo fehlt";
    }
    EXPECT_EQ(*anzahl, QString::number(seiten));
    EXPECT_EQ(test::pdfInfoFeld(pdf, QStringLiteral("Creator")), QStringLiteral("Frigano 1.0"));
}
