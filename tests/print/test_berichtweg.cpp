#include "print/pdfausgabe.h"
#include "print/renderer.h"
#include "print/seitenspeicher.h"
#include "print/vorschau/druckausgabe.h"

#include "model/druckdokument.h"
#include "model/etage.h"
#include "model/projekt.h"
#include "model/raum.h"

#include "base/proginfo.h"

#include "platform/launcher.h"

#include "vorschau/pdfdateidrucker.h"

#include "support/beispielbericht.h"
#include "support/fakes.h"
#include "support/poppler.h"
#include "support/warten.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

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
        return [&vorgeschlagen, Name](const QString &Ordner, const QString &, QString &Datei) {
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

namespace {

struct Bericht
{
    int Seiten = 0;
    QString Text; // pdftotext of the whole report, empty without pdftotext
};

// The example project's room "Zeichensaal", changed by Aendern, with its properties and its
// report by one method (Edv: the computer method, else the short method), rendered and
// saved as Pdf. The number of pages, 0 when the PDF could not be written.
int beispielberichtAlsPdf(const QString &Pdf,
                          bool Edv,
                          const std::function<void(tProjekt &, tRaum &)> &Aendern)
{
    VdiTabellen tabellen;
    LadeVDITabellen(tabellen, &VdiBlockAusProgramm);
    const QString frg = QFileInfo(Pdf).absolutePath() + QStringLiteral("/beispiel.frg");
    test::schreibeBeispielprojekt(frg);
    tProjekt projekt;
    tRaum raum;
    {
        TIniFile2 ini(frg);
        projekt.Laden(ini);
        EXPECT_TRUE(FensterLaden(ini, projekt.Fenster));
        raum.Laden(ini, QStringLiteral("1"));
    }
    Aendern(projekt, raum);

    DruckDokument druck;
    raum.acalc(projekt);
    raum.DruckEigenschaften(druck, projekt, tabellen, Edv);
    druck.Seitenumbruch();
    raum.kuehllast(druck, projekt, tabellen, Edv, false);
    SeitenSpeicher seiten;
    DruckRenderer renderer;
    renderer.aufbauen(druck, seiten);
    QString fehler;
    return SaveAsPDF(seiten, Pdf, pdfDokumentInfo(), PdfWeg::Intern, fehler) ? seiten.Anzahl() : 0;
}

// The example room's properties and computer-method report with Text as the project's
// designation and number, the floor's and the room's name and a machine's description.
Bericht berichtMit(const QString &Text, const QString &Ordner)
{
    tEtage etage;
    etage.Etage = Text;
    const QString pdf = Ordner + QStringLiteral("/bericht.pdf");
    Bericht bericht;
    bericht.Seiten = beispielberichtAlsPdf(pdf, true, [&](tProjekt &projekt, tRaum &raum) {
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
    });
    if (bericht.Seiten == 0
        || QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        return bericht;
    }
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    text.waitForFinished(test::kWarteMs);
    bericht.Text = QString::fromUtf8(text.readAllStandardOutput());
    return bericht;
}

} // namespace

// Texts a user types reach the report as they were typed: neither a command inside them nor
// a bar, a line break or the line-break character changes the layout or drops report text.
TEST_F(BerichtwegTest, UserTextsPrintAsTypedAndLeaveTheLayoutAlone)
{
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

namespace {

// The example room's properties and a report of one method (Edv: the computer method, else
// the short method) rendered to PDF; pdftotext's text with the layout kept, nullopt without
// pdftotext. Stoff, when given, is added to the room's entries of material and air flows.
std::optional<QString> raumberichtText(const QString &Ordner,
                                       bool Edv,
                                       const std::optional<tStoff> &Stoff = std::nullopt)
{
    const QString pdf = Ordner + QStringLiteral("/raum.pdf");
    if (beispielberichtAlsPdf(pdf,
                              Edv,
                              [&Stoff](tProjekt &, tRaum &raum) {
                                  if (Stoff) {
                                      raum.Stoffe.prepend(*Stoff);
                                  }
                              })
        == 0) {
        return QString();
    }
    return test::poppler(QStringLiteral("pdftotext"),
                         {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

// The index of the first line that matches Muster, -1 when none does.
qsizetype zeileMit(const QStringList &Zeilen, const QString &Muster)
{
    const QRegularExpression re(Muster);
    for (qsizetype i = 0; i < Zeilen.size(); ++i) {
        if (re.match(Zeilen.at(i)).hasMatch()) {
            return i;
        }
    }
    return -1;
}

} // namespace

// The printed reports of both methods hold no markup as text; the short method's day table
// shows "Q Stoff." apart from "Q Masch" and groups the thousands in every column.
TEST_F(BerichtwegTest, PrintedReportsShowNoMarkupAndGroupTheDayTable)
{
    for (const bool edv : {false, true}) {
        SCOPED_TRACE(edv);
        const std::optional<QString> text = raumberichtText(ordner.path(), edv);
        if (!text) {
            GTEST_SKIP() << "pdftotext fehlt";
        }
        ASSERT_TRUE(text->contains(QStringLiteral("Kühllastberechnung")));
        // "°(-sub." and "°(-sub/diffus" once printed their command as text.
        const QRegularExpression markup(QStringLiteral("°\\(|-sub|col-|colsub"));
        EXPECT_FALSE(markup.match(*text).hasMatch())
                << markup.match(*text).captured().toStdString();
    }

    const std::optional<QString> text = raumberichtText(ordner.path(), false);
    const QStringList zeilen = text->split(u'\n');
    const qsizetype kopf = zeileMit(zeilen, QStringLiteral("^Uhr "));
    ASSERT_GE(kopf, 0);
    EXPECT_TRUE(
            zeilen.at(kopf).contains(QRegularExpression(QStringLiteral("Masch +Q Stoff ?\\. "))))
            << zeilen.at(kopf).toStdString();
    // The 24 hours: each cell a number grouped by thousands, "-" or "!".
    const QRegularExpression zelle(QStringLiteral("^(-?\\d{1,3}(\\.\\d{3})*(,\\d)?|-|!)$"));
    int mitTausend = 0;
    for (int h = 1; h <= 24; ++h) {
        const QStringList zellen = zeilen.at(kopf + h).split(u' ', Qt::SkipEmptyParts);
        SCOPED_TRACE(zeilen.at(kopf + h).toStdString());
        ASSERT_EQ(zellen.size(), 13);
        EXPECT_EQ(zellen.first(), QString::number(h));
        for (const QString &z : zellen) {
            EXPECT_TRUE(zelle.match(z).hasMatch()) << z.toStdString();
        }
        mitTausend += zellen.last().contains(u'.') ? 1 : 0;
    }
    // The supply-air flow passes 1,000 m³/h in the afternoon.
    EXPECT_GT(mitTausend, 0);
}

// The computer method's hour in detail: the material's rows stand above "Q Stoffdurchsatz",
// the rows of neighbour-room and outdoor air (which go to the air-flow sum) between it and
// "Q Nachbarraum", which sums them.
TEST_F(BerichtwegTest, MaterialAndAirFlowRowsStandOverTheirOwnSums)
{
    tStoff stoff;
    stoff.Typ = StoffDurchsatz;
    stoff.Von = 1;
    stoff.Bis = 24;
    stoff.M = 0.1;
    stoff.c = 4.2;
    stoff.tein = 30;
    stoff.taus = 20;
    stoff.kA = 40;
    struct Fall
    {
        std::optional<tStoff> Stoff;
        bool StoffSumme;
    };
    const Fall faelle[] = {{stoff, true}, {std::nullopt, false}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.StoffSumme);
        const std::optional<QString> text = raumberichtText(ordner.path(), true, f.Stoff);
        if (!text) {
            GTEST_SKIP() << "pdftotext fehlt";
        }
        const QStringList zeilen = text->split(u'\n');
        const qsizetype kopf = zeileMit(zeilen,
                                        QStringLiteral("Last durch Stoffdurchsatz/Nachbarraum"));
        ASSERT_GE(kopf, 0);
        const QStringList block = zeilen.mid(kopf, 12);
        SCOPED_TRACE(block.join(u'\n').toStdString());
        const qsizetype material = zeileMit(block, QStringLiteral("kg/s"));
        const qsizetype stoffSumme
                = zeileMit(block, QStringLiteral("^ *Q *Stoffdurchsatz +[-\\d.]+ +[-\\d.]+ *$"));
        const qsizetype nachbarLuft = zeileMit(block, QStringLiteral("V *Nachbarraum"));
        const qsizetype aussenLuft = zeileMit(block, QStringLiteral("V *Außenluft"));
        const qsizetype luftSumme = zeileMit(block,
                                             QStringLiteral("^ *Q *Nachbarraum +[-\\d.]+ *$"));
        EXPECT_EQ(material >= 0, f.StoffSumme);
        EXPECT_EQ(stoffSumme >= 0, f.StoffSumme);
        if (f.StoffSumme) {
            EXPECT_LT(material, stoffSumme);
            EXPECT_LT(stoffSumme, nachbarLuft);
        }
        EXPECT_GT(nachbarLuft, 0);
        EXPECT_LT(nachbarLuft, luftSumme);
        EXPECT_LT(aussenLuft, luftSumme);
        EXPECT_GT(aussenLuft, 0);
    }
}

// The mould check of the example room "Zeichensaal" as printed: its windows get damp first
// (θa' = -12 + 2 = -10 °C, θi 20 °C, U 2.6: θs = -10 + (1 - 2.6·0.13)·30 = 9.9 °C,
// 100·(119.7 / 129.8)^8.02 = 52 %, 0.8·52 = 42 %), so the room's value is theirs, named by
// the first window's row; walls to neighbours as warm as the room never decide it.
TEST_F(BerichtwegTest, MouldCheckPrintsTheFirstFailingSurfaceAsTheRoomValue)
{
    const QString frg = ordner.filePath(QStringLiteral("beispiel.frg"));
    ASSERT_TRUE(test::schreibeBeispielprojekt(frg));
    {
        TIniFile2 ini(frg);
        ASSERT_TRUE(projekt.Laden(ini));
        EXPECT_TRUE(FensterLaden(ini, projekt.Fenster));
        raum.Laden(ini, QStringLiteral("1"));
    }
    ASSERT_EQ(raum.Titel, QStringLiteral("Zeichensaal"));
    DruckDokument druck;
    raum.heizlast(druck, projekt, true);
    SeitenSpeicher seiten;
    DruckRenderer renderer;
    renderer.aufbauen(druck, seiten);
    const QString pdf = ordner.filePath(QStringLiteral("waermebedarf.pdf"));
    QString fehler;
    ASSERT_TRUE(SaveAsPDF(seiten, pdf, pdfDokumentInfo(), PdfWeg::Intern, fehler))
            << fehler.toStdString();
    const std::optional<QString> text = test::poppler(QStringLiteral("pdftotext"),
                                                      {pdf, QStringLiteral("-")});
    if (!text) {
        GTEST_SKIP() << "pdftotext fehlt";
    }
    const QString zeile = text->simplified();
    EXPECT_TRUE(zeile.contains(QStringLiteral(
            "Maximale Luftfeuchte im Raum: 52% (Zeile 1, AF) Sie sollte vorsichtshalber nur 80% "
            "davon betragen: 42%")))
            << text->toStdString();
}
