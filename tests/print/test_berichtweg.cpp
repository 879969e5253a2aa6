#include "print/pdfausgabe.h"
#include "print/renderer.h"
#include "print/seitenspeicher.h"

#include "model/druckdokument.h"
#include "model/etage.h"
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

namespace {

struct Bericht
{
    int Seiten = 0;
    QString Text; // pdftotext of the whole report, empty without pdftotext
};

// The example room's properties and computer-method report with Text as the project's
// designation and number, the floor's and the room's name and a machine's description.
Bericht berichtMit(const QString &Text, const QString &Ordner)
{
    VdiTabellen tabellen;
    LadeVDITabellen(tabellen, &VdiBlockAusProgramm);
    const QString frg = Ordner + QStringLiteral("/beispiel.frg");
    test::schreibeBeispielprojekt(frg);
    tProjekt projekt;
    tRaum raum;
    {
        TIniFile2 ini(frg);
        projekt.Laden(ini);
        projekt.Fenster = FensterLaden(ini);
        raum.Laden(ini, QStringLiteral("1"));
    }
    tEtage etage;
    etage.Etage = Text;
    raum.Etage = &etage;
    raum.Titel = Text;
    projekt.pnr = Text;
    projekt.pb1 = Text;
    tMaschine maschine;
    maschine.Typ = 1;
    maschine.P = 500;
    maschine.Von = 8;
    maschine.Bis = 17;
    maschine.Text = Text;
    raum.Maschinen.append(maschine);

    DruckDokument druck;
    raum.acalc(projekt);
    raum.DruckEigenschaften(druck, projekt, tabellen, true);
    druck.Seitenumbruch();
    raum.kuehllast(druck, projekt, tabellen, true, false);
    SeitenSpeicher seiten;
    DruckRenderer renderer;
    renderer.aufbauen(druck, seiten);

    Bericht bericht;
    bericht.Seiten = seiten.Anzahl();
    const QString pdf = Ordner + QStringLiteral("/bericht.pdf");
    QString fehler;
    if (!SaveAsPDF(seiten, pdf, pdfDokumentInfo(), PdfWeg::Intern, fehler)
        || QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        return bericht;
    }
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    text.waitForFinished(30000);
    bericht.Text = QString::fromUtf8(text.readAllStandardOutput());
    return bericht;
}

} // namespace

// Texts a user types reach the report as they were typed: neither a command inside them nor
// a bar, a line break or the line-break character changes the layout or drops report text.
TEST_F(BerichtwegTest, UserTextsPrintAsTypedAndLeaveTheLayoutAlone)
{
    QTemporaryDir ordner;
    const Bericht schlicht = berichtMit(QStringLiteral("Raum A"), ordner.path());
    ASSERT_GE(schlicht.Seiten, 2);

    struct Fall
    {
        QString getippt;
        QString gedruckt; // CR and the line-break character print as blanks
    };
    QString breit = QStringLiteral("Raum °T0");
    for (int i = 0; i < 101; ++i) {
        breit += QStringLiteral(",10000000");
    }
    const Fall faelle[] = {
            {QStringLiteral("°KO 0 0 0 0 0 0"), QStringLiteral("°KO 0 0 0 0 0 0")},
            {QStringLiteral("°A1000x2000|X"), QStringLiteral("°A1000x2000|X")},
            {QStringLiteral("a|b"), QStringLiteral("a|b")},
            {QStringLiteral("Zeile1\r°XA"), QStringLiteral("Zeile1 °XA")},
            {QStringLiteral("þ°XA"), QStringLiteral(" °XA")},
            {QStringLiteral("°(fett Raum °. x"), QStringLiteral("°(fett Raum °. x")},
            {breit, QString()},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.getippt.left(40).toStdString());
        const Bericht bericht = berichtMit(fall.getippt, ordner.path());
        EXPECT_EQ(bericht.Seiten, schlicht.Seiten);
        if (bericht.Text.isEmpty() || fall.gedruckt.isEmpty()) {
            continue;
        }
        // Each place the text goes to shows it whole: the project number, the designation,
        // the floor, the room and the machine.
        EXPECT_GE(bericht.Text.count(fall.gedruckt), 5) << bericht.Text.left(3000).toStdString();
    }
    EXPECT_TRUE(ui.requests.isEmpty());
}
