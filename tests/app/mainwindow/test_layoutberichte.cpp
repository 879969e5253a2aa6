#include "friganofenster.h"

#include "app/logic/baumzeilen.h"
#include "app/logic/jahresverlauf.h"
#include "app/logic/rechenlauf.h"

#include "controls/choice/mycheckbox.h"
#include "controls/pages/mypagecontrol.h"
#include "controls/pages/mytabsheet.h"

#include "print/layout/druckrender.h"
#include "print/layout/standardlayout.h"
#include "print/layoutform/druck2form.h"
#include "print/diagrammmaler.h"
#include "print/druckbefehle.h"
#include "print/pdfausgabe.h"
#include "print/renderer.h"
#include "print/seitenspeicher.h"

#include "support/recordingcanvas.h"

#include "support/beispielbericht.h"
#include "support/langesprojekt.h"
#include "support/poppler.h"
#include "support/zufallsraum.h"

#include "draw/markup.h"

#include "base/datetime.h"

#include <QBuffer>
#include <QDir>
#include <QMap>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <climits>
#include <cmath>
#include <iostream>
#include <optional>
#include <tuple>

namespace frigano {
namespace {

// The reports of the running program, handed to the layout print form as the preview got
// them, its pages read back from a PDF of them.
class Layoutberichte : public test::FriganoFenster
{
protected:
    // The layout print form's pages of Zeilen as text, one entry per page (pdftotext); empty
    // with a skipped test when poppler-utils are missing. FRIGANO_LAYOUTBERICHTE names a
    // folder that keeps a copy of the PDF as Name.
    QStringList layoutSeiten(const QStringList &Zeilen, const QString &Name)
    {
        Druck2Ausgabe &ausgabe = lauf->Formen().Druck2().Ausgabe();
        ausgabe.clear();
        ausgabe.Dokument().Zeilen() = Zeilen;
        ausgabe.zeigen(1000);
        const QString pdf = pfad(Name);
        QString fehler;
        EXPECT_TRUE(SaveAsPDF(ausgabe.Seiten(), pdf, pdfDokumentInfo(), PdfWeg::Intern, fehler))
                << fehler.toStdString();
        ausgabe.schliessen(150);
        if (const QString kopie = qEnvironmentVariable("FRIGANO_LAYOUTBERICHTE"); !kopie.isEmpty()) {
            QFile::remove(QDir(kopie).filePath(Name));
            QFile::copy(pdf, QDir(kopie).filePath(Name));
        }
        const std::optional<QString> text = test::poppler(QStringLiteral("pdftotext"),
                                                          {QStringLiteral("-layout"),
                                                           pdf,
                                                           QStringLiteral("-")});
        if (!text) {
            return {};
        }
        QStringList seiten = text->split(u'\f');
        if (!seiten.isEmpty() && seiten.last().trimmed().isEmpty()) {
            seiten.removeLast();
        }
        return seiten;
    }
    // The report that Knopf shows, saved as a PDF by the preview's own "PDF" button; its
    // document in Dokument.
    void vorschauPdf(Tmybtn *Knopf, const QString &Pdf, DruckDokument &Dokument)
    {
        TDruck &druck = *fenster().Anwendung().Druck();
        answerNextModal({test::inspect([&](QWidget *) {
                             Dokument = druck.Dokument();
                             dialoge.answers = {Pdf};
                             QTest::mouseClick(druck.SavePDFButton(), Qt::LeftButton);
                         }),
                         test::pressKey(Qt::Key_Escape)});
        QTest::mouseClick(Knopf, Qt::LeftButton);
        QApplication::processEvents();
        kopieren(Pdf);
    }
    // Dokument through the layout print form, saved as the PDF Pdf.
    void layoutPdf(const DruckDokument &Dokument, const QString &Pdf)
    {
        Druck2Ausgabe &ausgabe = lauf->Formen().Druck2().Ausgabe();
        ausgabe.clear();
        ausgabe.Dokument().Zeilen() = Dokument.Zeilen();
        ausgabe.zeigen(1000);
        QString fehler;
        EXPECT_TRUE(SaveAsPDF(ausgabe.Seiten(), Pdf, pdfDokumentInfo(), PdfWeg::Intern, fehler))
                << fehler.toStdString();
        ausgabe.schliessen(150);
        kopieren(Pdf);
    }
    // FRIGANO_LAYOUTBERICHTE names a folder that keeps a copy of each PDF.
    static void kopieren(const QString &Pdf)
    {
        if (const QString kopie = qEnvironmentVariable("FRIGANO_LAYOUTBERICHTE"); !kopie.isEmpty()) {
            const QString ziel = QDir(kopie).filePath(QFileInfo(Pdf).fileName());
            QFile::remove(ziel);
            QFile::copy(Pdf, ziel);
        }
    }
    // Every report button of the room and of the building with its name.
    QList<std::pair<const char *, Tmybtn *>> berichte() const
    {
        const KuehlFormTeile &t = fenster().Teile();
        return {{"EDV-Verfahren", t.edvbtn},
                {"KurzVerfahren", t.kurzbtn},
                {"Wärmebedarf", t.heizbtn},
                {"Raumaufbau", t.Raumaufbaubtn},
                {"Jahresverlauf", t.Jahresbtn},
                {"Gebäudekühllast", t.gebaeudeCoolbtn},
                {"Gebäudewärmebedarf", t.gebaeudeHeatbtn}};
    }
    // The document of the report that Knopf shows in the preview.
    DruckDokument berichtDokument(Tmybtn *Knopf)
    {
        TDruck &druck = *fenster().Anwendung().Druck();
        DruckDokument dokument;
        answerNextModal({test::inspect([&](QWidget *) { dokument = druck.Dokument(); }),
                         test::pressKey(Qt::Key_Escape)});
        QTest::mouseClick(Knopf, Qt::LeftButton);
        QApplication::processEvents();
        return dokument;
    }
};

using Aufnahme = test::Recording<TCanvasOri>;

// Paper so tall that only the report's own page breaks start a page: no table is cut and no
// head row repeated, so both routes print every row once, in the same order.
const QSize kLangesPapier(2100, 200000);

// Seiten: the renderer's pages when given.
void vorschauWeg(const DruckDokument &Dokument,
                 Aufnahme &Oberflaeche,
                 const QSize &Papier = kLangesPapier,
                 QList<tseite> *Seiten = nullptr)
{
    SeitenSpeicher seiten(Papier);
    Oberflaeche.page = [&] { return seiten.Anzahl(); };
    DruckRenderer renderer;
    renderer.aufbauen(Dokument, seiten, Oberflaeche);
    if (Seiten) {
        *Seiten = renderer.Seiten();
    }
}

// Dokument through the layout route with the built-in layout into Ziel.
void layoutIn(const DruckDokument &Dokument,
              SeitenSpeicher &Ziel,
              Aufnahme &Oberflaeche,
              QList<LayoutSeite> *Seiten = nullptr)
{
    Oberflaeche.page = [&] { return Ziel.Anzahl(); };
    TDruckRender renderer;
    renderer.setVorschau(&Ziel);
    QByteArray layout = StandardLayoutDaten();
    QBuffer puffer(&layout);
    puffer.open(QIODevice::ReadOnly);
    ASSERT_TRUE(renderer.LayoutLadenStream(&puffer));
    renderer.Convert(Dokument.Zeilen());
    renderer.ausgabe(Oberflaeche);
    if (Seiten) {
        *Seiten = renderer.Seiten();
    }
}

void layoutWeg(const DruckDokument &Dokument,
               Aufnahme &Oberflaeche,
               const QSize &Papier = kLangesPapier,
               QList<LayoutSeite> *Seiten = nullptr)
{
    SeitenSpeicher seiten(Papier);
    layoutIn(Dokument, seiten, Oberflaeche, Seiten);
}

// Dokument on A4 through the layout route (UeberLayout) or the preview route.
void aufA4(const DruckDokument &Dokument, Aufnahme &Oberflaeche, bool UeberLayout)
{
    if (UeberLayout) {
        ASSERT_NO_FATAL_FAILURE(layoutWeg(Dokument, Oberflaeche, kA4Hochformat));
    } else {
        vorschauWeg(Dokument, Oberflaeche, kA4Hochformat);
    }
}

// One printed line of a page's body: its texts from left to right.
struct Druckzeile
{
    int Seite = 0;
    int Y = 0;
    QList<test::RecordedText> Texte;
    // Its words, blanks and the split into drawn pieces left aside.
    QStringList woerter() const
    {
        QStringList w;
        for (const test::RecordedText &t : Texte) {
            w += t.text.split(u' ', Qt::SkipEmptyParts);
        }
        return w;
    }
};

// The body's lines, page by page from the top: the page frames (the preview's head lines and
// foot, the layout's letterhead, date and page number) left out.
QList<Druckzeile> koerperZeilen(const Aufnahme &A)
{
    static const QRegularExpression seitenzahl(QStringLiteral("^Seite \\d+ ?/ ?\\d+$"));
    const QString datum = DateTextShort(false, Now());
    QMap<std::pair<int, int>, Druckzeile> zeilen;
    for (const test::RecordedText &t : A.texts) {
        const bool rahmen = t.y < 150 || t.y > kLangesPapier.height() - 1000 || t.text == datum
                            || seitenzahl.match(t.text).hasMatch();
        if (rahmen || t.text.trimmed().isEmpty()) {
            continue;
        }
        Druckzeile &z = zeilen[{t.page, t.y}];
        z.Seite = t.page;
        z.Y = t.y;
        z.Texte.append(t);
    }
    QList<Druckzeile> ergebnis = zeilen.values();
    for (Druckzeile &z : ergebnis) {
        std::sort(z.Texte.begin(), z.Texte.end(), [](const auto &a, const auto &b) {
            return a.x < b.x;
        });
    }
    return ergebnis;
}

QString zeilenText(const Druckzeile &Z)
{
    QStringList teile;
    for (const test::RecordedText &t : Z.Texte) {
        teile.append(QString::number(t.x) + u':' + t.text.simplified());
    }
    return QStringLiteral("S%1 y%2  ").arg(Z.Seite).arg(Z.Y) + teile.join(QStringLiteral(" | "));
}

// The preview route and the layout route print Dokument alike: the same words on the same
// pages in the same order (so the same rows with the same figures), and every line that both
// break alike has its texts at the same places, each in its cell (within 2 mm; right-aligned
// and centred texts sit a padding apart). Lines that a cell breaks elsewhere (the layout keeps
// one blank of two, the report both) are compared by their words only.
void routenGleich(const DruckDokument &Dokument, int &GleicheZeilen)
{
    Aufnahme vorschau;
    vorschauWeg(Dokument, vorschau);
    Aufnahme layout;
    ASSERT_NO_FATAL_FAILURE(layoutWeg(Dokument, layout));
    const QList<Druckzeile> v = koerperZeilen(vorschau);
    const QList<Druckzeile> l = koerperZeilen(layout);
    // Words with their page and the index of their line.
    struct Wort
    {
        QString Text;
        int Zeile;
    };
    auto woerter = [](const QList<Druckzeile> &Zeilen) {
        QList<Wort> w;
        for (int i = 0; i < Zeilen.size(); ++i) {
            for (const QString &wort : Zeilen[i].woerter()) {
                w.append({QStringLiteral("S%1 ").arg(Zeilen[i].Seite) + wort, i});
            }
        }
        return w;
    };
    const QList<Wort> wv = woerter(v);
    const QList<Wort> wl = woerter(l);
    // Where a row's cells break their lines elsewhere, the words of the row come in another
    // order; both routes must then hold the same words up to a line end common to both.
    auto zeilenende = [](const QList<Wort> &W, qsizetype I) {
        return I == W.size() || W[I].Zeile != W[I - 1].Zeile;
    };
    auto gleichBis = [&](qsizetype K) -> qsizetype {
        QMap<QString, int> rest;
        for (qsizetype m = K; m < wv.size() && m < wl.size() && m < K + 200; ++m) {
            if (--rest[wl[m].Text] == 0) {
                rest.remove(wl[m].Text);
            }
            if (++rest[wv[m].Text] == 0) {
                rest.remove(wv[m].Text);
            }
            if (rest.isEmpty() && zeilenende(wv, m + 1) && zeilenende(wl, m + 1)) {
                return m + 1;
            }
        }
        return -1;
    };
    qsizetype k = 0;
    while (k < wv.size() && k < wl.size()) {
        if (wv[k].Text == wl[k].Text) {
            ++k;
        } else if (const qsizetype m = gleichBis(k); m > k) {
            k = m;
        } else {
            break;
        }
    }
    if (k < wv.size() || k < wl.size()) {
        auto umgebung = [&](const QList<Druckzeile> &Zeilen, const QList<Wort> &W) {
            const int mitte = k < W.size() ? W[k].Zeile : int(Zeilen.size()) - 1;
            QStringList z;
            for (int i = std::max(0, mitte - 3); i <= mitte + 2 && i < Zeilen.size(); ++i) {
                z.append(zeilenText(Zeilen[i]));
            }
            return z.join(u'\n').toStdString();
        };
        ADD_FAILURE() << "the routes part at word " << k << ": "
                      << (k < wv.size() ? wv[k].Text : QString()).toStdString() << " / "
                      << (k < wl.size() ? wl[k].Text : QString()).toStdString() << "\npreview:\n"
                      << umgebung(v, wv) << "\nlayout:\n"
                      << umgebung(l, wl);
        return;
    }
    // Lines that hold the same run of words in both routes.
    qsizetype a = 0;
    while (a < wv.size()) {
        const int iv = wv[a].Zeile;
        const int il = wl[a].Zeile;
        qsizetype ev = a;
        while (ev < wv.size() && wv[ev].Zeile == iv) {
            ++ev;
        }
        qsizetype el = a;
        while (el < wl.size() && wl[el].Zeile == il) {
            ++el;
        }
        const Druckzeile &zv = v[iv];
        const Druckzeile &zl = l[il];
        if (ev == el && zv.Texte.size() == zl.Texte.size()) {
            ++GleicheZeilen;
            // Each blank that the layout leaves out of a run of two moves the pieces after it
            // in its cell by a blank's width (below 3 mm).
            int blanks = 0;
            const int vx = zv.Texte[0].x;
            const int lx = zl.Texte[0].x;
            for (qsizetype t = 1; t < zv.Texte.size(); ++t) {
                blanks += std::abs(
                        int(zv.Texte[t - 1].text.count(u' ') - zl.Texte[t - 1].text.count(u' ')));
                EXPECT_LE(std::abs((zv.Texte[t].x - vx) - (zl.Texte[t].x - lx)), 20 + 30 * blanks)
                        << "preview: " << zeilenText(zv).toStdString()
                        << "\nlayout:  " << zeilenText(zl).toStdString();
            }
        }
        a = std::max(ev, el);
        // Both lines end together only when they broke alike; else go on from where both
        // begin a line again.
        while (a < wv.size() && (wv[a].Zeile == wv[a - 1].Zeile || wl[a].Zeile == wl[a - 1].Zeile)) {
            ++a;
        }
    }
}

// The computer method's report of "Zeichensaal" with its cover sheet and charts: every page
// head names the project, the cover's rows come once each, the charts leave no command or
// point lines, and the page tools' date is German.
TEST_F(Layoutberichte, ComputerMethodReportKeepsItsTextsThroughTheLayout)
{
    starten();
    klickeZeile(QStringLiteral("Zeichensaal"));
    const QStringList zeilen = berichtZeilen(fenster().Teile().edvbtn);
    ASSERT_TRUE(zeilen.contains(QStringLiteral("°ÜKühllastberechnung")));
    ASSERT_TRUE(std::any_of(zeilen.begin(), zeilen.end(), [](const QString &z) {
        return z.startsWith(QStringLiteral("°Dc"));
    }));

    const QStringList seiten = layoutSeiten(zeilen, QStringLiteral("edv.pdf"));
    if (seiten.isEmpty()) {
        GTEST_SKIP() << "pdftotext fehlt";
    }
    ASSERT_GE(seiten.size(), 3);

    const QString deckblatt = seiten.first();
    for (const QString &einmal : {QStringLiteral("Projekt-Nr."),
                                  QStringLiteral("Projekt-Bezeichnung"),
                                  QStringLiteral("Bauherr"),
                                  QStringLiteral("Planer"),
                                  QStringLiteral("Bemerkung")}) {
        EXPECT_EQ(deckblatt.count(einmal), 1) << einmal.toStdString() << "\n"
                                              << deckblatt.toStdString();
    }
    EXPECT_EQ(deckblatt.count(QStringLiteral("PLZ Ort")), 3) << deckblatt.toStdString();

    int koepfe = 0;
    for (const QString &seite : seiten) {
        if (seite.contains(QStringLiteral("Projekt-Nr: 2024-017"))) {
            ++koepfe;
            EXPECT_TRUE(seite.contains(QStringLiteral("Beispiele aus VDI 2078 und DIN 4701")))
                    << seite.toStdString();
        }
    }
    EXPECT_GE(koepfe, 3);

    const QString text = seiten.join(u'\f');
    // The west window's row of the single hour's radiation table: its own figures on its
    // second line, none of the south window's on its first.
    const QRegularExpressionMatch west = QRegularExpression(QStringLiteral(
                                                                    "^\\s*3 FBS Hr:W.*\\n(.*)$"),
                                                            QRegularExpression::MultilineOption)
                                                 .match(text);
    ASSERT_TRUE(west.hasMatch()) << text.toStdString();
    EXPECT_FALSE(west.captured(0).section(u'\n', 0, 0).contains(QStringLiteral("464")))
            << west.captured(0).toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("318 +100\\s*$")).match(west.captured(1)).hasMatch())
            << west.captured(0).toStdString();
    // The head "Zeile" of the single-hour tables is never cut into pieces.
    EXPECT_FALSE(QRegularExpression(QStringLiteral("\\bZeil\\b")).match(text).hasMatch())
            << text.toStdString();
    EXPECT_GE(text.count(QStringLiteral("Zeile ")), 6);

    static const QRegularExpression punkt(QStringLiteral("^\\s*-?[0-9.,]+\\|-?[0-9.,]+\\s*$"),
                                          QRegularExpression::MultilineOption);
    const QString datum = DateTextShort(false, Now());
    for (const QString &seite : seiten) {
        EXPECT_FALSE(seite.contains(QStringLiteral("°D"))) << seite.toStdString();
        EXPECT_FALSE(punkt.match(seite).hasMatch()) << seite.toStdString();
        EXPECT_TRUE(seite.contains(datum)) << datum.toStdString() << "\n" << seite.toStdString();
    }
}

// The program ended and started again in the same process draws the charts of "KurzVerfahren"
// through the layout as at its first start: the same pages, no chart line printed as text.
TEST_F(Layoutberichte, ChartsPrintAlikeAfterARestartInTheSameProcess)
{
    static const QRegularExpression punkt(QStringLiteral("^\\s*-?[0-9.,]+\\|-?[0-9.,]+\\s*$"),
                                          QRegularExpression::MultilineOption);
    QList<QStringList> laeufe;
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        lauf.reset();
        starten();
        klickeZeile(QStringLiteral("Zeichensaal"));
        const QStringList zeilen = berichtZeilen(fenster().Teile().kurzbtn);
        ASSERT_TRUE(std::any_of(zeilen.begin(), zeilen.end(), [](const QString &z) {
            return z.startsWith(QStringLiteral("°Dc"));
        }));
        const QStringList seiten = layoutSeiten(zeilen, QStringLiteral("kurz.pdf"));
        if (seiten.isEmpty()) {
            GTEST_SKIP() << "pdftotext fehlt";
        }
        for (const QString &seite : seiten) {
            EXPECT_FALSE(punkt.match(seite).hasMatch()) << seite.toStdString();
        }
        laeufe.append(seiten);
        ASSERT_TRUE(schliessen());
    }
    EXPECT_EQ(laeufe.at(1).size(), laeufe.at(0).size());
}

// "Raumaufbau" of "Zeichensaal": each of its ten surfaces with its code and its values.
TEST_F(Layoutberichte, BuildUpReportShowsEverySurfaceWhole)
{
    starten();
    klickeZeile(QStringLiteral("Zeichensaal"));
    const QStringList zeilen = berichtZeilen(fenster().Teile().Raumaufbaubtn);
    ASSERT_FALSE(zeilen.isEmpty());
    const QStringList seiten = layoutSeiten(zeilen, QStringLiteral("raumaufbau.pdf"));
    if (seiten.isEmpty()) {
        GTEST_SKIP() << "pdftotext fehlt";
    }
    const QString text = seiten.join(u'\f');
    const QStringList flaechen = {QStringLiteral("AF"),
                                  QStringLiteral("AW"),
                                  QStringLiteral("AF"),
                                  QStringLiteral("AW"),
                                  QStringLiteral("IT"),
                                  QStringLiteral("IW"),
                                  QStringLiteral("IW"),
                                  QStringLiteral("DA"),
                                  QStringLiteral("FB"),
                                  QStringLiteral("IR")};
    for (qsizetype i = 0; i < flaechen.size(); ++i) {
        SCOPED_TRACE(flaechen.at(i).toStdString());
        // Row number, code, orientation and count, and but for "IR" the size.
        const QString muster = QStringLiteral("^\\s*%1 %2 +[A-Z-] +[0-9]+%3")
                                       .arg(i + 1)
                                       .arg(flaechen.at(i),
                                            flaechen.at(i) == u"IR"
                                                    ? QString()
                                                    : QStringLiteral(" +[0-9,]+ x [0-9,]+"));
        EXPECT_TRUE(QRegularExpression(muster, QRegularExpression::MultilineOption)
                            .match(text)
                            .hasMatch())
                << text.toStdString();
    }
    // The I-beam row holds nothing of the floor above it: no area, U-value or remark.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\s*10 IR +[A-Z-] +[0-9]+\\s*$"),
                                   QRegularExpression::MultilineOption)
                        .match(text)
                        .hasMatch())
            << text.toStdString();
}

// The heating report's turned column heads are drawn whole, never cut into pieces.
TEST_F(Layoutberichte, HeatingReportKeepsItsTurnedHeadsWhole)
{
    starten();
    klickeZeile(QStringLiteral("Zeichensaal"));
    const QStringList zeilen = berichtZeilen(fenster().Teile().heizbtn);
    ASSERT_TRUE(zeilen.contains(QStringLiteral("°ZAQLOR")));
    const QStringList seiten = layoutSeiten(zeilen, QStringLiteral("waermebedarf.pdf"));
    if (seiten.isEmpty()) {
        GTEST_SKIP() << "pdftotext fehlt";
    }
    const QString text = seiten.join(u'\f');
    for (const QString &kopf : {QStringLiteral("Himmelsrichtung"),
                                QStringLiteral("Durchgangskoeffizient"),
                                QStringLiteral("Temperaturdifferenz")}) {
        EXPECT_TRUE(text.contains(kopf)) << kopf.toStdString() << "\n" << text.toStdString();
    }
    // No piece of a head stands on its own.
    EXPECT_EQ(text.count(QStringLiteral("elsric")), text.count(QStringLiteral("Himmelsrichtung")))
            << text.toStdString();
    // The I-beam row holds nothing of the floor row above it: no area, U-value, load or
    // remark.
    const QRegularExpression traeger(QStringLiteral("^\\s*10 IR\\b(.*)$"),
                                     QRegularExpression::MultilineOption);
    const QRegularExpressionMatch zeile = traeger.match(text);
    ASSERT_TRUE(zeile.hasMatch()) << text.toStdString();
    const QString erste = zeile.captured(1);
    EXPECT_FALSE(erste.contains(QStringLiteral("96,0"))) << erste.toStdString();
    EXPECT_FALSE(erste.contains(QStringLiteral("NR"))) << erste.toStdString();
}

// One word of a PDF page as pdftotext -bbox gives it (points).
struct PdfWort
{
    int Seite = 0;
    double x0 = 0.0;
    double y0 = 0.0;
    double x1 = 0.0;
    double y1 = 0.0;
    QString Text;
};

// The words of a PDF with their boxes; nullopt when poppler-utils are missing.
std::optional<QList<PdfWort>> pdfWoerter(const QString &Pdf)
{
    const std::optional<QString> html = test::poppler(QStringLiteral("pdftotext"),
                                                      {QStringLiteral("-bbox"),
                                                       Pdf,
                                                       QStringLiteral("-")});
    if (!html) {
        return std::nullopt;
    }
    static const QRegularExpression wort(
            QStringLiteral("<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" "
                           "yMax=\"([-0-9.]+)\">([^<]*)</word>"));
    QList<PdfWort> woerter;
    int seite = 0;
    for (const QString &zeile : html->split(u'\n')) {
        if (zeile.contains(QStringLiteral("<page "))) {
            ++seite;
            continue;
        }
        const QRegularExpressionMatch m = wort.match(zeile);
        if (m.hasMatch()) {
            woerter.append({seite,
                            m.captured(1).toDouble(),
                            m.captured(2).toDouble(),
                            m.captured(3).toDouble(),
                            m.captured(4).toDouble(),
                            m.captured(5)});
        }
    }
    return woerter;
}

// Pairs of words of a PDF that stand on one line (their heights overlap by more than half
// the smaller one) and overprint each other (by more than a tenth of a point); also each
// word that runs past the right edge of the type area, and figures read as one.
QStringList ueberdruckt(const QList<PdfWort> &Woerter, double RechterRand)
{
    QStringList fehler;
    auto beschreibung = [](const PdfWort &w) {
        return QStringLiteral("S%1 \"%2\" [%3..%4, %5..%6]")
                .arg(w.Seite)
                .arg(w.Text)
                .arg(w.x0, 0, 'f', 1)
                .arg(w.x1, 0, 'f', 1)
                .arg(w.y0, 0, 'f', 1)
                .arg(w.y1, 0, 'f', 1);
    };
    // Figures that overprint each other can read as one word: a word of digits, points and
    // commas must be one figure (a date, a grouped number or a number such as a postcode),
    // perhaps with a comma or point after it; the page head is left out.
    static const QRegularExpression ziffern(QStringLiteral("^-?[0-9.,]*[0-9][0-9.,]*$"));
    static const QRegularExpression zahl(QStringLiteral(
            "^-?([0-9]+|[0-9]{1,3}(\\.[0-9]{3})*(,[0-9]+)?|[0-9]{2}\\.[0-9]{2}\\.[0-9]{4})[.,]?$"));
    for (qsizetype i = 0; i < Woerter.size(); ++i) {
        const PdfWort &a = Woerter[i];
        if (a.x1 > RechterRand) {
            fehler << QStringLiteral("past the type area: ") + beschreibung(a);
        }
        if (a.y0 > 70.0 && ziffern.match(a.Text).hasMatch() && !zahl.match(a.Text).hasMatch()) {
            fehler << QStringLiteral("figures run together: ") + beschreibung(a);
        }
        for (qsizetype j = i + 1; j < Woerter.size() && Woerter[j].Seite == a.Seite; ++j) {
            const PdfWort &b = Woerter[j];
            const double hoch = std::min(b.y1, a.y1) - std::max(b.y0, a.y0);
            const double kleiner = std::min(a.y1 - a.y0, b.y1 - b.y0);
            const double breit = std::min(b.x1, a.x1) - std::max(b.x0, a.x0);
            if (hoch > kleiner / 2 && breit > 0.1) {
                fehler << beschreibung(a) + QStringLiteral(" / ") + beschreibung(b);
            }
        }
    }
    return fehler;
}

// The words of a report's PDF on A4, each failing that overprints another or runs past the
// type area (A4 less the right margin of 20 mm, with a point for rounding); nullopt when
// poppler-utils are missing.
std::optional<QList<PdfWort>> woerterEinzeln(const QString &Pdf)
{
    const std::optional<QList<PdfWort>> woerter = pdfWoerter(Pdf);
    if (woerter) {
        EXPECT_GT(woerter->size(), 50);
        const QStringList fehler = ueberdruckt(*woerter, (2100 - 200) / 254.0 * 72.0 + 1.0);
        EXPECT_TRUE(fehler.isEmpty()) << fehler.mid(0, 20).join(u'\n').toStdString();
    }
    return woerter;
}

// The smallest figure that a route drew (a text of digits, points and commas): its font
// size in points and its text, all texts of that size after it.
struct KleinsteZahl
{
    double Punkt = 1e9;
    QStringList Texte;
};
KleinsteZahl kleinsteZahl(const Aufnahme &A)
{
    static const QRegularExpression zahl(QStringLiteral("^-?[0-9][0-9.,]*$"));
    KleinsteZahl k;
    for (const test::RecordedText &t : A.texts) {
        const QString text = t.text.trimmed();
        if (!zahl.match(text).hasMatch()) {
            continue;
        }
        const double punkt = std::abs(t.height) * 72.0 / A.GetPixelsPerInch();
        if (punkt < k.Punkt - 1e-9) {
            k = {punkt, {}};
        }
        if (punkt < k.Punkt + 1e-9) {
            k.Texte.append(text);
        }
    }
    return k;
}

// A building of megawatts ("Zeichensaal" 400 times, one of its surfaces 100 m × 100 m):
// every report of the room and of the building, through the preview and through the layout,
// keeps each word of its tables whole in its cell: no two words of a line overprint each
// other and none runs past the type area. No figure is set below 6.5 pt in either route (a
// table widens its columns into the type area first); a short figure beside a long one
// keeps the normal size.
TEST_F(Layoutberichte, FiguresOfAMegawattBuildingStayInTheirCells)
{
    starten();
    klickeZeile(QStringLiteral("Zeichensaal"));
    teile().ArtControl->SetActivePage(teile().Raum2Sheet);
    tippe(teile().anzraeumetxt, QStringLiteral("400"));
    ListViewCore &wandzeilen = flaechen().list->Core();
    // The roof, a surface without windows.
    ASSERT_EQ(wandzeilen.Items().GetItem(7)->GetCellText(0), QStringLiteral("DA"));
    wandzeilen.SelectItem(wandzeilen.Items().GetItem(7));
    QApplication::processEvents();
    tippe(flaechen().breitetxt, QStringLiteral("100"));
    tippe(flaechen().hoehetxt, QStringLiteral("100"));
    QTest::mouseClick(flaechen().updatebtn, Qt::LeftButton);
    QTest::mouseClick(fenster().Teile().UpdateRaumbtn, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(daten().Arbeitsraum.Anzahl, 400);
    ASSERT_EQ(RaumVon(zeile(QStringLiteral("Zeichensaal")))->Anzahl, 400);
    ASSERT_DOUBLE_EQ(daten().Arbeitsraum.Waende.at(7).Breite, 100.0);

    // Short figures at the normal size: the hours of the building's table of megawatts at
    // the height of its head "Jan", the annual course's loads at that of their month.
    auto normaleGroesse = [&](Tmybtn *Knopf, const QList<PdfWort> &Woerter) {
        const bool gebaeude = Knopf == fenster().Teile().gebaeudeCoolbtn;
        if (!gebaeude && Knopf != fenster().Teile().Jahresbtn) {
            return;
        }
        static const QRegularExpression stunde(QStringLiteral("^[0-9]{1,2}$"));
        static const QRegularExpression monat(QStringLiteral("^(Januar|Mai|Juli|Dezember)$"));
        static const QRegularExpression last(QStringLiteral("^-?[0-9.]+$"));
        auto finden = [&](const PdfWort &Bei, const QString &Text) -> const PdfWort * {
            for (const PdfWort &w : Woerter) {
                if (w.Seite == Bei.Seite && w.Text == Text && std::abs(w.y0 - Bei.y0) < 1.0) {
                    return &w;
                }
            }
            return nullptr;
        };
        int geprueft = 0;
        for (const PdfWort &kopf : Woerter) {
            // The column's head, and the word whose height is the normal one.
            const PdfWort *bezug = nullptr;
            if (gebaeude && kopf.Text == u"Uhrzeit") {
                bezug = finden(kopf, QStringLiteral("Jan"));
            } else if (!gebaeude && monat.match(kopf.Text).hasMatch()) {
                bezug = &kopf;
            }
            if (!bezug) {
                continue;
            }
            for (const PdfWort &w : Woerter) {
                const bool darin = gebaeude ? w.x1 < bezug->x0 && w.y0 > kopf.y0
                                                      && w.y0 < kopf.y0 + 400.0
                                                      && stunde.match(w.Text).hasMatch()
                                            : std::abs(w.y0 - kopf.y0) < 1.0
                                                      && last.match(w.Text).hasMatch();
                if (w.Seite == kopf.Seite && darin) {
                    EXPECT_NEAR(w.y1 - w.y0, bezug->y1 - bezug->y0, 0.05) << w.Text.toStdString();
                    ++geprueft;
                }
            }
        }
        EXPECT_GE(geprueft, gebaeude ? 24 : 4);
    };
    bool gross = false;
    for (const auto &[name, knopf] : berichte()) {
        SCOPED_TRACE(name);
        const QString datei = QString::fromUtf8(name).toLower().remove(u'-');
        const QString vorschau = pfad(datei + QStringLiteral("_vorschau.pdf"));
        const QString layout = pfad(datei + QStringLiteral("_layout.pdf"));
        DruckDokument dokument;
        vorschauPdf(knopf, vorschau, dokument);
        ASSERT_GT(dokument.Zeilen().size(), 10);
        layoutPdf(dokument, layout);
        gross = gross || dokument.Zeilen().join(u'\n').contains(QStringLiteral("|10.000,0"));
        // No figure below 6.5 pt on the pages of A4 of either route.
        for (const bool ueberLayout : {false, true}) {
            Aufnahme aufnahme;
            ASSERT_NO_FATAL_FAILURE(aufA4(dokument, aufnahme, ueberLayout));
            const KleinsteZahl k = kleinsteZahl(aufnahme);
            EXPECT_GE(k.Punkt, 6.5) << (ueberLayout ? "layout: " : "preview: ")
                                    << k.Texte.mid(0, 20).join(u' ').toStdString();
            if (!qEnvironmentVariable("FRIGANO_LAYOUTBERICHTE").isEmpty()) {
                std::cout << "kleinste Zahl " << name << (ueberLayout ? " layout " : " vorschau ")
                          << k.Punkt << " pt: " << k.Texte.mid(0, 8).join(u' ').toStdString()
                          << std::endl;
            }
        }
        for (const QString &pdf : {vorschau, layout}) {
            SCOPED_TRACE(QFileInfo(pdf).fileName().toStdString());
            const std::optional<QList<PdfWort>> woerter = woerterEinzeln(pdf);
            if (!woerter) {
                GTEST_SKIP() << "pdftotext fehlt";
            }
            normaleGroesse(knopf, *woerter);
        }
        if (knopf == fenster().Teile().gebaeudeCoolbtn) {
            // Hourly sums of megawatts, each whole as one word.
            const QStringList zeilen = dokument.Zeilen();
            const qsizetype erste = zeilen.indexOf(QStringLiteral("°Z+r"));
            ASSERT_GE(erste, 0);
            const QList<PdfWort> woerter = *pdfWoerter(vorschau);
            QSet<QString> gedruckt;
            for (const PdfWort &w : woerter) {
                gedruckt.insert(w.Text);
            }
            int megawatt = 0;
            for (qsizetype z = erste + 1; z < erste + 25; ++z) {
                const QStringList zellen = zeilen.at(z).split(u'|');
                for (QString zahl : zellen.mid(1)) {
                    zahl.remove(QStringLiteral("°(colfett "));
                    EXPECT_TRUE(gedruckt.contains(zahl)) << zahl.toStdString();
                    megawatt += zahl.size() >= 9 ? 1 : 0;
                }
            }
            EXPECT_GT(megawatt, 50);
            // The maximum's unit stands apart from its figure.
            static const QRegularExpression ohneAbstand(QStringLiteral("^-?[0-9.]+W$"));
            for (const PdfWort &w : woerter) {
                EXPECT_FALSE(ohneAbstand.match(w.Text).hasMatch()) << w.Text.toStdString();
            }
        }
    }
    EXPECT_TRUE(gross) << "no surface of 10.000 m²";
}

// The turned texts of a recording that leave the row they stand in: each must end below the
// nearest horizontal rule above its foot that crosses it, the row's top.
QStringList gedrehteAusserhalb(Aufnahme &A)
{
    QStringList fehler;
    A.SetFontStyle({});
    A.SetSubSuper(ssNormal);
    for (const test::RecordedText &t : std::as_const(A.turnedTexts)) {
        A.SetFontHeight(t.height);
        const int oben = t.y - A.TextWidth(t.text);
        int zeileOben = INT_MIN;
        for (const test::RecordedLine &l : std::as_const(A.lines)) {
            const bool kreuzt = l.page == t.page && l.y1 == l.y2 && std::min(l.x1, l.x2) <= t.x
                                && std::max(l.x1, l.x2) >= t.x;
            if (kreuzt && l.y1 < t.y) {
                zeileOben = std::max(zeileOben, l.y1);
            }
        }
        if (zeileOben == INT_MIN || oben < zeileOben) {
            fehler << QStringLiteral("S%1 \"%2\" from %3 up to %4, its row's top at %5")
                              .arg(t.page)
                              .arg(t.text)
                              .arg(t.y)
                              .arg(oben)
                              .arg(zeileOben);
        }
    }
    return fehler;
}

// The heating report of "01 Hobbyraum" made unheated: the table of its neighbours'
// temperatures turns its heads ("Durchgangskoeffizient", "Himmelsrichtung"). Through both
// routes on A4 no two words of the report overprint each other, none runs past the type area,
// and each turned head stands whole inside its column, between the table's top rule and the
// row below.
TEST_F(Layoutberichte, UnheatedRoomsTurnedHeadsStayInTheirHeadRow)
{
    starten();
    klickeZeile(QStringLiteral("01 Hobbyraum"));
    teile().ArtControl->SetActivePage(teile().WaermeSheet);
    QApplication::processEvents();
    QTest::mouseClick(teile().unbeheiztchk,
                      Qt::LeftButton,
                      Qt::NoModifier,
                      QPoint(6, teile().unbeheiztchk->height() / 2));
    ASSERT_TRUE(teile().unbeheiztchk->Checked());
    const QString vorschau = pfad(QStringLiteral("unbeheizt_vorschau.pdf"));
    const QString layout = pfad(QStringLiteral("unbeheizt_layout.pdf"));
    DruckDokument dokument;
    vorschauPdf(fenster().Teile().heizbtn, vorschau, dokument);
    ASSERT_TRUE(dokument.Zeilen().contains(QStringLiteral("°ZAQLOR")));
    layoutPdf(dokument, layout);
    for (const bool ueberLayout : {false, true}) {
        SCOPED_TRACE(ueberLayout ? "layout" : "preview");
        Aufnahme aufnahme;
        ASSERT_NO_FATAL_FAILURE(aufA4(dokument, aufnahme, ueberLayout));
        EXPECT_GE(aufnahme.turnedTexts.size(), 14);
        const QStringList fehler = gedrehteAusserhalb(aufnahme);
        EXPECT_TRUE(fehler.isEmpty()) << fehler.join(u'\n').toStdString();
        // No figure below 2.5 mm (7.09 pt), neither in the lines nor in the tables.
        const KleinsteZahl k = kleinsteZahl(aufnahme);
        EXPECT_GE(k.Punkt, 7.08) << k.Texte.mid(0, 20).join(u' ').toStdString();
    }
    for (const QString &pdf : {vorschau, layout}) {
        SCOPED_TRACE(QFileInfo(pdf).fileName().toStdString());
        const std::optional<QList<PdfWort>> woerter = woerterEinzeln(pdf);
        if (!woerter) {
            GTEST_SKIP() << "pdftotext fehlt";
        }
        for (const QString &kopf :
             {QStringLiteral("Durchgangskoeffizient"), QStringLiteral("Himmelsrichtung")}) {
            EXPECT_EQ(std::count_if(woerter->begin(),
                                    woerter->end(),
                                    [&](const PdfWort &w) { return w.Text == kopf; }),
                      1)
                    << kopf.toStdString();
        }
    }
}

// The short method's report of "01 Hobbyraum" with its lathe's description made longer letter
// by letter, so that the machine row's text breaks at each of its places: through both routes
// on A4 its load factor "Si = 0,96" stays on one line with its label.
TEST_F(Layoutberichte, ALabelAndItsFigureBreakAsOne)
{
    VdiTabellen tabellen;
    LadeVDITabellen(tabellen, &VdiBlockAusProgramm);
    const QString frg = pfad(QStringLiteral("beispiel.frg"));
    ASSERT_TRUE(test::schreibeBeispielprojekt(frg));
    tProjekt projekt;
    tRaum hobbyraum;
    {
        TIniFile2 ini(frg);
        ASSERT_TRUE(projekt.Laden(ini));
        ASSERT_TRUE(FensterLaden(ini, projekt.Fenster));
        hobbyraum.Laden(ini, QStringLiteral("3"));
    }
    ASSERT_EQ(hobbyraum.Maschinen.size(), 1);
    ASSERT_EQ(hobbyraum.Maschinen.at(0).Text, QStringLiteral("Drehbank"));
    static const QRegularExpression ganz(QStringLiteral("\\bSi = 0,96$"));
    int geprueft = 0;
    for (int n = 0; n <= 30; ++n) {
        SCOPED_TRACE(n);
        tRaum raum = hobbyraum;
        raum.Maschinen[0].Text = QStringLiteral("Drehbank") + QString(n, u'x');
        DruckDokument dokument;
        raum.acalc(projekt);
        raum.kuehllast(dokument, projekt, tabellen, false, false);
        for (const bool ueberLayout : {false, true}) {
            SCOPED_TRACE(ueberLayout ? "layout" : "preview");
            Aufnahme aufnahme;
            ASSERT_NO_FATAL_FAILURE(aufA4(dokument, aufnahme, ueberLayout));
            // The row's last piece of text ends with the figure after its label, whether
            // it begins a printed line or goes on after the description.
            int beisammen = 0;
            QStringList zeilen;
            for (const test::RecordedText &t : std::as_const(aufnahme.texts)) {
                const QString text = t.text.simplified();
                beisammen += ganz.match(text).hasMatch() ? 1 : 0;
                if (text.contains(QStringLiteral("Drehbank")) || text.startsWith(u'=')
                    || text.startsWith(QStringLiteral("0,96"))) {
                    zeilen.append(text);
                }
            }
            EXPECT_EQ(beisammen, 1) << zeilen.join(u'\n').toStdString();
            ++geprueft;
        }
    }
    EXPECT_EQ(geprueft, 62);
}

// "Jahresverlauf" of both methods with all three notes and the rotation study after it: the
// chart stays on the first page below the room head; the study begins the second.
TEST_F(Layoutberichte, AnnualCourseChartStaysWithItsRoomHead)
{
    starten();
    tRaum *raum = RaumVon(zeile(QStringLiteral("Zeichensaal")));
    ASSERT_NE(raum, nullptr);
    raum->Moeblierung = 30;
    Jahresschalter schalter;
    schalter.BeideVerfahren = true;
    schalter.Drehen = true;
    DruckDokument dokument;
    ASSERT_TRUE(Jahresverlauf(
            {dokument, daten().Projekt, *daten().Tabellen, {}, DeutscheMonatsnamen(), {}},
            *raum,
            schalter));
    ASSERT_TRUE(dokument.Zeilen().join(u'\n').contains(QStringLiteral("Möblierung")));
    SeitenSpeicher seiten;
    Aufnahme aufnahme;
    aufnahme.page = [&] { return seiten.Anzahl(); };
    DruckRenderer renderer;
    renderer.aufbauen(dokument, seiten, aufnahme);
    ASSERT_EQ(seiten.Anzahl(), 2);
    int titel = 0;
    for (const test::RecordedText &t : aufnahme.texts) {
        if (t.text.contains(QStringLiteral("Jahresverlauf"))) {
            ++titel;
            EXPECT_EQ(t.page, aufnahme.find(QStringLiteral("Hinweis")).page)
                    << t.text.toStdString();
        }
        if (t.text.startsWith(QStringLiteral("Raum drehen"))) {
            EXPECT_GT(t.page, aufnahme.find(QStringLiteral("Hinweis")).page);
        }
    }
    // The heading and the chart's title.
    EXPECT_EQ(titel, 2);
}

// "Jahresverlauf" of both methods through both routes: the same rows with the same figures,
// and both group heads over their two columns each, in both routes.
TEST_F(Layoutberichte, AnnualCourseOfBothMethodsPrintsBothGroupHeadsInBothRoutes)
{
    starten();
    tRaum *raum = RaumVon(zeile(QStringLiteral("Zeichensaal")));
    ASSERT_NE(raum, nullptr);
    Jahresschalter schalter;
    schalter.BeideVerfahren = true;
    DruckDokument dokument;
    ASSERT_TRUE(Jahresverlauf(
            {dokument, daten().Projekt, *daten().Tabellen, {}, DeutscheMonatsnamen(), {}},
            *raum,
            schalter));
    ASSERT_TRUE(dokument.Zeilen().contains(QStringLiteral("°Z+|+C2z|+C2z")));
    int gleicheZeilen = 0;
    routenGleich(dokument, gleicheZeilen);
    EXPECT_GT(gleicheZeilen, 12);
    Aufnahme vorschau;
    vorschauWeg(dokument, vorschau);
    Aufnahme layout;
    ASSERT_NO_FATAL_FAILURE(layoutWeg(dokument, layout));
    for (const Aufnahme *weg : {&vorschau, &layout}) {
        SCOPED_TRACE(weg == &vorschau ? "preview" : "layout");
        const test::RecordedText edv = weg->find(QStringLiteral("EDV-Verfahren"));
        const test::RecordedText kurz = weg->find(QStringLiteral("Kurzverfahren"));
        ASSERT_GE(edv.page, 0);
        ASSERT_GE(kurz.page, 0);
        // One row, the short method's head to the right of the computer method's, above the
        // heads of its columns.
        EXPECT_EQ(kurz.y, edv.y);
        EXPECT_GT(kurz.x, edv.x);
        EXPECT_EQ(weg->count(QStringLiteral("Uhrzeit")), 2);
        EXPECT_GT(weg->find(QStringLiteral("Uhrzeit")).y, kurz.y);
    }
}

// Every report of "Zeichensaal" and of the building, printed through the preview and through
// the layout: the same rows, the same figures in the same cells.
TEST_F(Layoutberichte, BothRoutesPrintEveryReportAlike)
{
    starten();
    klickeZeile(QStringLiteral("Zeichensaal"));
    for (const auto &[name, knopf] : berichte()) {
        SCOPED_TRACE(name);
        const DruckDokument dokument = berichtDokument(knopf);
        ASSERT_GT(dokument.Zeilen().size(), 10);
        int gleicheZeilen = 0;
        routenGleich(dokument, gleicheZeilen);
        EXPECT_GT(gleicheZeilen, 10);
    }
}

// The body lines of each page on A4 (the page frames left out), counted by their heights.
QMap<int, int> zeilenJeSeite(const Aufnahme &A)
{
    static const QRegularExpression seitenzahl(QStringLiteral("^Seite \\d+ ?/ ?\\d+$"));
    const QString datum = DateTextShort(false, Now());
    QMap<int, QSet<int>> hoehen;
    for (const test::RecordedText &t : A.texts) {
        const bool rahmen = t.y < 150 || t.y > kA4Hochformat.height() - 300 || t.text == datum
                            || t.text == u"Briefbogen / Bild"
                            || t.text.startsWith(QStringLiteral("Frigano"))
                            || seitenzahl.match(t.text).hasMatch();
        if (!rahmen && !t.text.trimmed().isEmpty()) {
            hoehen[t.page].insert(t.y);
        }
    }
    QMap<int, int> anzahl;
    for (auto it = hoehen.cbegin(); it != hoehen.cend(); ++it) {
        anzahl[it.key()] = int(it.value().size());
    }
    return anzahl;
}

// Every report of two rooms on A4 through both routes: a section of a report that runs onto
// a further page never leaves a page of a few lines there (a note torn from its table, the
// last lines of a text), and in the layout route, whose pages have no head lines of their
// own, every page of a room's or the building's report carries its head, a chart that moves
// to a page of its own included.
TEST_F(Layoutberichte, ContinuedPagesCarryTheHeadAndMoreThanAFewLines)
{
    starten();
    for (const QString &raum : {QStringLiteral("Zeichensaal"), QStringLiteral("01 Hobbyraum")}) {
        klickeZeile(raum);
        for (const auto &[name, knopf] : berichte()) {
            SCOPED_TRACE(raum.toStdString() + " " + name);
            const DruckDokument dokument = berichtDokument(knopf);
            ASSERT_GT(dokument.Zeilen().size(), 10);
            for (const bool ueberLayout : {false, true}) {
                SCOPED_TRACE(ueberLayout ? "layout" : "preview");
                Aufnahme aufnahme;
                // Per page: whether the body of the page before ran onto it.
                QList<bool> ueberlauf;
                if (ueberLayout) {
                    QList<LayoutSeite> seiten;
                    ASSERT_NO_FATAL_FAILURE(layoutWeg(dokument, aufnahme, kA4Hochformat, &seiten));
                    for (const LayoutSeite &s : seiten) {
                        ueberlauf.append(s.Ueberlauf);
                    }
                } else {
                    QList<tseite> seiten;
                    vorschauWeg(dokument, aufnahme, kA4Hochformat, &seiten);
                    for (const tseite &s : seiten) {
                        ueberlauf.append(s.Ueberlauf);
                    }
                }
                // The recording counts pages from 1.
                const QMap<int, int> zeilen = zeilenJeSeite(aufnahme);
                for (int s = 1; s < ueberlauf.size(); ++s) {
                    const bool abschnittsende = s + 1 == ueberlauf.size() || !ueberlauf.at(s + 1);
                    if (ueberlauf.at(s) && abschnittsende) {
                        EXPECT_GE(zeilen.value(s + 1), 8) << "page " << s + 1;
                    }
                    if (ueberLayout) {
                        int kopf = 0;
                        for (const test::RecordedText &t : aufnahme.textsOn(s + 1)) {
                            kopf += t.text.startsWith(QStringLiteral("Projekt-Nr: ")) ? 1 : 0;
                        }
                        EXPECT_EQ(kopf, 1) << "page " << s + 1;
                    }
                }
            }
        }
    }
}

// How a reader of the pages sees a report's lines (print command language): what prints,
// which rows of a table form one entry (a row and the rows after it without a first cell),
// what heads the lines after it (a heading, a line before an indented block, a floor's row)
// and how many units (entries, paragraphs, charts) it heads.
struct Berichtszeile
{
    bool Inhalt = false;
    // A table's head row: printed with the table's first body row.
    bool Kopfzeile = false;
    // A body row: the line of its entry's first row.
    int Eintrag = -1;
    bool Ueberschrift = false;
    // A line between a heading and the table it leads into.
    bool Vorspann = false;
    // A unit begins here.
    bool Einheit = false;
    // A heading: the units it heads.
    int Einheiten = 0;
    // A line of a table (its end included) or an empty line: where a heading's span ends.
    bool Ende = false;
    // A closing line: a sum (a row whose first cell spans columns, right-aligned), a table's
    // last row without a figure beyond its first cell, or the first line of a result after
    // a table or an indented block (the group of text lines after its empty line).
    bool Schluss = false;
    // A line of a block of at most ten text lines that belongs together (a group between
    // empty lines, or a heading with the lines of its group): the block's first line; -1
    // for none.
    int Block = -1;
};

QList<Berichtszeile> gliedern(const QStringList &Zeilen)
{
    QList<Berichtszeile> g(Zeilen.size());
    static const QRegularExpression kopfzeilen(QStringLiteral("^°TK(\\d+)"));
    // A sum's first cell names its span (in a table of two columns one of a single column)
    // and is right-aligned.
    static const QRegularExpression summe(QStringLiteral("^°Z(?=[^|]*C[0-9])[^|]*r"));
    static const QRegularExpression ziffer(QStringLiteral("[0-9]"));
    int koepfe = -1;
    int eintrag = -1;
    // The first column's cells are sums from here on (their cell format).
    bool summen = false;
    // An empty line just ended a table or an indented block: a group of text after it is a
    // result.
    bool nachBlock = false;
    bool eingerueckt = false;
    auto gruppenBefehl = [](const DruckZeile &Art) {
        return Art.Befehl == Druckbefehl::Schriftart || Art.Befehl == Druckbefehl::Schriftgroesse
               || Art.Befehl == Druckbefehl::Einzug || Art.Befehl == Druckbefehl::Ausrichtung
               || Art.Befehl == Druckbefehl::Liste;
    };
    for (qsizetype i = 0; i < Zeilen.size(); ++i) {
        const QString &z = Zeilen.at(i);
        const DruckZeile art = zeileEinordnen(z);
        Berichtszeile &b = g[i];
        if (koepfe >= 0) {
            if (art.Art == ZeilenArt::Leer) {
                koepfe = -1;
                b.Ende = true;
                nachBlock = true;
            } else if (art.Befehl == Druckbefehl::Zellformat && koepfe == 0) {
                summen = summe.match(z).hasMatch();
            } else if (art.Art == ZeilenArt::Text && koepfe > 0) {
                --koepfe;
                b.Kopfzeile = true;
            } else if (art.Art == ZeilenArt::Text) {
                const QString erste = z.section(u'|', 0, 0).trimmed();
                const bool leer = erste.isEmpty() || onlyMarkupCodes(erste);
                qsizetype n = i + 1;
                while (n < Zeilen.size() && Zeilen.at(n).startsWith(QStringLiteral("°Z"))) {
                    ++n;
                }
                const bool letzte = n >= Zeilen.size() || Zeilen.at(n).isEmpty();
                b.Schluss = eintrag >= 0 && !leer
                            && (summen || (letzte && !z.section(u'|', 1).contains(ziffer)));
                if (eintrag < 0 || (!leer && !b.Schluss)) {
                    eintrag = int(i);
                    b.Einheit = true;
                }
                b.Eintrag = eintrag;
                b.Inhalt = true;
                // A floor's row, or any row with nothing beyond its first cell that rows
                // follow, the first of them an entry of its own: it heads them. A row that
                // the rows after it carry on is an entry.
                const QString andere = z.section(u'|', 1);
                const bool andereLeer = std::all_of(andere.begin(), andere.end(), [](QChar C) {
                    return C == u'|' || C.isSpace();
                });
                const QString naechste = n < Zeilen.size() ? Zeilen.at(n).section(u'|', 0, 0)
                                                           : QString();
                const bool eintragFolgt = !naechste.trimmed().isEmpty()
                                          && !onlyMarkupCodes(naechste.trimmed());
                b.Ueberschrift = z.startsWith(QStringLiteral("Etage: "))
                                 || (andereLeer && !leer && !b.Schluss && !letzte && eintragFolgt);
            }
            continue;
        }
        if (art.Art == ZeilenArt::Text) {
            // The group of text lines from here: a result after a table or indented block,
            // a block of at most ten lines (with the heading before an indented block).
            qsizetype v = i - 1;
            while (v >= 0 && gruppenBefehl(zeileEinordnen(Zeilen.at(v)))) {
                --v;
            }
            const bool anfang = v < 0 || zeileEinordnen(Zeilen.at(v)).Art != ZeilenArt::Text;
            // A line before an indented block heads it.
            qsizetype l = i + 1;
            while (l < Zeilen.size()
                   && (Zeilen.at(l).startsWith(QStringLiteral("°H"))
                       || Zeilen.at(l).startsWith(QStringLiteral("°F")))) {
                ++l;
            }
            const bool textKopf = l < Zeilen.size() && Zeilen.at(l).startsWith(QStringLiteral("°L"))
                                  && Zeilen.at(l).mid(2).toInt() > 0;
            if (anfang) {
                int zeilen = textKopf ? -1 : 0;
                bool tabelle = false;
                qsizetype n = i;
                for (; n < Zeilen.size(); ++n) {
                    const DruckZeile a = zeileEinordnen(Zeilen.at(n));
                    if (a.Art == ZeilenArt::Text) {
                        ++zeilen;
                    } else if (!gruppenBefehl(a)) {
                        tabelle = a.Befehl == Druckbefehl::Tabelle
                                  || a.Befehl == Druckbefehl::Diagramm;
                        break;
                    }
                }
                for (qsizetype k = i; !tabelle && zeilen <= 10 && k < n; ++k) {
                    g[k].Block = int(i);
                }
                b.Schluss = nachBlock && v >= 0 && Zeilen.at(v).isEmpty() && !tabelle && !textKopf
                            && zeilen <= 10;
            }
        }
        if (art.Art == ZeilenArt::Text || (art.Art == ZeilenArt::Befehl && !gruppenBefehl(art))) {
            nachBlock = false;
        }
        if (art.Befehl == Druckbefehl::Einzug) {
            eingerueckt = eingerueckt || z.mid(2).toInt() > 0;
        } else if (art.Art == ZeilenArt::Leer) {
            nachBlock = nachBlock || eingerueckt;
            eingerueckt = false;
        }
        if (art.Befehl == Druckbefehl::Tabelle) {
            const QRegularExpressionMatch m = kopfzeilen.match(z);
            koepfe = m.hasMatch() ? m.captured(1).toInt() : 1;
            eintrag = -1;
            summen = false;
            continue;
        }
        if (art.Befehl == Druckbefehl::Diagramm) {
            b.Inhalt = true;
            b.Einheit = true;
            while (i + 1 < Zeilen.size() && !Zeilen.at(i + 1).isEmpty()) {
                ++i;
            }
            continue;
        }
        b.Ende = art.Art == ZeilenArt::Leer || art.Befehl == Druckbefehl::Seitenumbruch;
        if (art.Befehl == Druckbefehl::Ueberschrift) {
            b.Inhalt = true;
            b.Ueberschrift = true;
        } else if (art.Art == ZeilenArt::Text) {
            b.Inhalt = true;
            qsizetype n = i + 1;
            while (n < Zeilen.size()
                   && (Zeilen.at(n).startsWith(QStringLiteral("°H"))
                       || Zeilen.at(n).startsWith(QStringLiteral("°F")))) {
                ++n;
            }
            b.Ueberschrift = n < Zeilen.size() && Zeilen.at(n).startsWith(QStringLiteral("°L"))
                             && Zeilen.at(n).mid(2).toInt() > 0;
            while (n < Zeilen.size() && zeileEinordnen(Zeilen.at(n)).Art == ZeilenArt::Text) {
                ++n;
            }
            b.Vorspann = n < Zeilen.size() && Zeilen.at(n).startsWith(QStringLiteral("°T"));
            b.Einheit = !b.Ueberschrift && !b.Vorspann;
        }
    }
    // Each heading's units, up to the end of its span or the next heading.
    for (qsizetype i = 0; i < g.size(); ++i) {
        if (!g[i].Ueberschrift) {
            continue;
        }
        for (qsizetype j = i + 1; j < g.size() && !g[j].Ueberschrift; ++j) {
            if (g[j].Ende && (g[i].Eintrag < 0 || Zeilen.at(j).isEmpty())) {
                break;
            }
            g[i].Einheiten += g[j].Einheit ? 1 : 0;
        }
    }
    return g;
}

// One page of a route: the line its body begins with (-1: inside a paragraph), whether it
// begins inside that line, whether the page before ran onto it.
struct Seitenbeginn
{
    int Erste = -1;
    bool Geteilt = false;
    bool Ueberlauf = false;
};

// Where the pages break wrongly: an entry split over two pages although it is not taller than
// a page; a closing line (a sum, an empty rest, a result) at the top of a page; a block of at
// most ten lines cut; a heading (or a heading and the lines leading from it into its table) as
// the last lines of a page; a heading with fewer of its units on its page than two (or all it
// has). Where these rules conflict they give way in this order: a heading that begins a page
// keeps its first unit only, the second beginning the next page; then the page's first entry
// breaks (it is taller than the page with its heading and the table's head, or its last row
// goes with the closing lines after it); a closing line never begins a page, nor does a
// heading end one.
QStringList umbruchFehler(const QStringList &Zeilen, const QList<Seitenbeginn> &Seiten)
{
    const QList<Berichtszeile> g = gliedern(Zeilen);
    QStringList fehler;
    for (qsizetype p = 1; p < Seiten.size(); ++p) {
        const Seitenbeginn &s = Seiten.at(p);
        if (!s.Ueberlauf || s.Erste < 0 || s.Erste >= Zeilen.size()) {
            continue;
        }
        const int vorher = Seiten.at(p - 1).Erste;
        const QString wo = QStringLiteral("page %1 at line %2 (%3): ")
                                   .arg(p + 1)
                                   .arg(s.Erste)
                                   .arg(Zeilen.at(s.Erste).left(60));
        // No unit but headings on the page before ahead of line Bis.
        auto ersteEinheit = [&](int Bis) {
            for (int j = vorher; j < Bis; ++j) {
                if (g.at(j).Einheit && !g.at(j).Ueberschrift) {
                    return false;
                }
            }
            return vorher >= 0;
        };
        const int eintrag = g.at(s.Erste).Eintrag;
        const bool hoch = vorher >= 0 && eintrag >= 0
                          && (eintrag <= vorher || ersteEinheit(eintrag));
        if (eintrag >= 0 && (eintrag != s.Erste || s.Geteilt) && !hoch) {
            fehler.append(wo
                          + QStringLiteral("an entry from line %1 (%2) runs over the page")
                                    .arg(eintrag)
                                    .arg(Zeilen.at(eintrag).left(40)));
        }
        if (s.Geteilt) {
            continue;
        }
        // The first line that prints.
        int erste = s.Erste;
        while (erste < Zeilen.size() && !g.at(erste).Inhalt && !g.at(erste).Kopfzeile) {
            ++erste;
        }
        if (erste < Zeilen.size() && g.at(erste).Schluss) {
            fehler.append(wo + QStringLiteral("a closing line begins the page"));
        }
        const int block = erste < Zeilen.size() ? g.at(erste).Block : -1;
        if (block >= 0 && block < erste && block > vorher) {
            fehler.append(wo
                          + QStringLiteral("the block from line %1 (%2) runs over the page")
                                    .arg(block)
                                    .arg(Zeilen.at(block).left(40)));
        }
        // The units on the page back to the heading that heads them.
        int einheiten = 0;
        bool nurVorspann = true;
        for (int j = s.Erste - 1; j >= 0 && j >= vorher; --j) {
            const Berichtszeile &b = g.at(j);
            if (b.Ueberschrift) {
                // A table's heading that begins the page keeps its first entry, whole or up
                // to the page's end.
                const bool ersteBehalten = einheiten == 1 && eintrag >= 0 && ersteEinheit(j);
                if (nurVorspann || (einheiten < std::min(2, b.Einheiten) && !ersteBehalten)) {
                    fehler.append(wo
                                  + QStringLiteral("the page before ends with %1 of the %2 "
                                                   "units of the heading \"%3\"")
                                            .arg(einheiten)
                                            .arg(b.Einheiten)
                                            .arg(Zeilen.at(j).left(40)));
                }
                break;
            }
            if (b.Ende && Zeilen.at(j).isEmpty()) {
                break;
            }
            einheiten += b.Einheit ? 1 : 0;
            nurVorspann = nurVorspann && (!b.Inhalt || b.Vorspann);
        }
    }
    return fehler;
}

// A recording that also keeps the top of every frame drawn (charts draw theirs).
class Rahmenaufnahme : public Aufnahme
{
public:
    void Rectangle(int X1, int Y1, int X2, int Y2) override
    {
        rahmen.append({page ? page() : 0, std::min(Y1, Y2)});
        Aufnahme::Rectangle(X1, Y1, X2, Y2);
    }
    QList<std::pair<int, int>> rahmen;
};

// On every page of the layout route that the body of the page before ran onto and that
// repeats the room head, nothing of the body lies closer than 1 mm below the head's rule.
QStringList kopfAbstandFehler(const Rahmenaufnahme &A, const QList<LayoutSeite> &Seiten)
{
    QStringList fehler;
    for (qsizetype p = 1; p < Seiten.size(); ++p) {
        if (!Seiten.at(p).Ueberlauf) {
            continue;
        }
        // The recording counts pages from 1.
        const int seite = int(p) + 1;
        int kopf = -1;
        for (const test::RecordedText &t : A.textsOn(seite)) {
            if (t.text.startsWith(QStringLiteral("Änderung:"))) {
                kopf = t.y;
            }
        }
        if (kopf < 0) {
            continue;
        }
        int regel = INT_MAX;
        for (const test::RecordedLine &l : A.lines) {
            if (l.page == seite && l.y1 == l.y2 && l.y1 > kopf) {
                regel = std::min(regel, l.y1);
            }
        }
        const int ab = regel + 10;
        for (const test::RecordedText &t : A.textsOn(seite)) {
            if (t.y >= regel && t.y < ab) {
                fehler.append(QStringLiteral("page %1: \"%2\" at %3, the head's rule at %4")
                                      .arg(seite)
                                      .arg(t.text)
                                      .arg(t.y)
                                      .arg(regel));
            }
        }
        for (const test::RecordedLine &l : A.lines) {
            if (l.page == seite && l.x1 == l.x2 && std::min(l.y1, l.y2) >= regel
                && std::min(l.y1, l.y2) < ab) {
                fehler.append(QStringLiteral("page %1: a rule from %2, the head's rule at %3")
                                      .arg(seite)
                                      .arg(std::min(l.y1, l.y2))
                                      .arg(regel));
            }
        }
        for (const auto &[s, oben] : A.rahmen) {
            if (s == seite && oben >= regel && oben < ab) {
                fehler.append(QStringLiteral("page %1: a frame at %2, the head's rule at %3")
                                      .arg(seite)
                                      .arg(oben)
                                      .arg(regel));
            }
        }
    }
    return fehler;
}

// Both routes' pages of Dokument on A4: the faults of their page breaks (umbruchFehler) and,
// for the layout route, of the room head repeated on continued pages.
// The pages of a route's recording of Seiten pages that print nothing of the body: a page
// with its frame alone, or with an empty line alone.
QStringList leereSeiten(const Aufnahme &A, qsizetype Seiten)
{
    const QMap<int, int> zeilen = zeilenJeSeite(A);
    QStringList fehler;
    // The recording counts pages from 1.
    for (int s = 1; s <= Seiten; ++s) {
        if (zeilen.value(s) == 0) {
            fehler.append(QStringLiteral("page %1 holds nothing of the body").arg(s));
        }
    }
    return fehler;
}

QStringList seitenPruefen(const DruckDokument &Dokument)
{
    QStringList fehler;
    {
        SeitenSpeicher seiten(kA4Hochformat);
        Aufnahme aufnahme;
        aufnahme.page = [&] { return seiten.Anzahl(); };
        DruckRenderer renderer;
        renderer.aufbauen(Dokument, seiten, aufnahme);
        QList<Seitenbeginn> beginne;
        for (const tseite &t : renderer.Seiten()) {
            beginne.append({t.ErsteZeile, false, t.Ueberlauf});
        }
        for (const QString &f :
             umbruchFehler(renderer.Zeilen(), beginne) + leereSeiten(aufnahme, beginne.size())) {
            fehler.append(QStringLiteral("preview, ") + f);
        }
    }
    Rahmenaufnahme aufnahme;
    QList<LayoutSeite> seiten;
    layoutWeg(Dokument, aufnahme, kA4Hochformat, &seiten);
    QList<Seitenbeginn> beginne;
    for (const LayoutSeite &t : seiten) {
        beginne.append({t.ErsteZeile, t.ZeileGeteilt, t.Ueberlauf});
    }
    for (const QString &f :
         umbruchFehler(Dokument.Zeilen(), beginne) + leereSeiten(aufnahme, beginne.size())) {
        fehler.append(QStringLiteral("layout, ") + f);
    }
    for (const QString &f : kopfAbstandFehler(aufnahme, seiten)) {
        fehler.append(QStringLiteral("layout, ") + f);
    }
    return fehler;
}

// Every report of the example's three rooms and of the building, through both print routes
// on A4: no entry of a table runs over two pages, no heading ends a page or goes with fewer
// than two of its units, and in the layout route continued pages begin below the repeated
// room head's rule.
TEST_F(Layoutberichte, ExampleReportsKeepEntriesAndHeadingsOnTheirPages)
{
    starten();
    int berichte = 0;
    for (const QString &raum : {QStringLiteral("Zeichensaal"),
                                QStringLiteral("01 Hobbyraum"),
                                QStringLiteral("05 Schlafzimmer")}) {
        klickeZeile(raum);
        const bool kuehllast = (RaumVon(zeile(raum))->Typ & 2) != 0;
        for (const auto &[name, knopf] : this->berichte()) {
            const bool kuehlbericht = knopf == fenster().Teile().edvbtn
                                      || knopf == fenster().Teile().kurzbtn
                                      || knopf == fenster().Teile().Jahresbtn;
            if (kuehlbericht && !kuehllast) {
                continue;
            }
            SCOPED_TRACE(raum.toStdString() + " " + name);
            const DruckDokument dokument = berichtDokument(knopf);
            ASSERT_GT(dokument.Zeilen().size(), 10);
            const QStringList fehler = seitenPruefen(dokument);
            EXPECT_TRUE(fehler.isEmpty()) << fehler.join(u'\n').toStdString();
            ++berichte;
        }
    }
    EXPECT_EQ(berichte, 3 * 7 - 3);
}

// Documents of texts "tNNN" whose table ends with an entry of about a page and then its
// closing line (a sum, an empty rest, the result after the table): through both routes on A4
// the closing line never begins a page alone, and nothing else of the page breaks goes wrong.
TEST_F(Layoutberichte, AClosingLineNeverBeginsAPageAfterAnEntryOfAboutAPage)
{
    for (const char *name : {"schluss-vorschau.txt",
                             "schluss-layout.txt",
                             "schluss-beide-1.txt",
                             "schluss-beide-2.txt"}) {
        SCOPED_TRACE(name);
        QFile datei(QDir(QStringLiteral(FRIGANO_UMBRUCH_DIR)).filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        DruckDokument dokument;
        dokument.Zeilen() = QString::fromUtf8(datei.readAll()).split(u'\n');
        ASSERT_GT(dokument.Zeilen().size(), 500);
        const QStringList fehler = seitenPruefen(dokument);
        EXPECT_TRUE(fehler.isEmpty()) << fehler.join(u'\n').toStdString();
    }
}

// Documents of that shape made here: some lines of text (none, or enough to start the table
// lower down), a table with a few short entries, then an entry of 36 to 52 rows, and what
// closes it (a sum, an empty rest, or the result after the table). Through both routes on A4
// every page break keeps to the rules, a closing line beginning no page.
TEST_F(Layoutberichte, GeneratedTablesEndingInAnEntryOfAboutAPageKeepTheirClosingLine)
{
    enum class Schluss { Summe, Rest, Ergebnis };
    int dokumente = 0;
    for (const Schluss schluss : {Schluss::Summe, Schluss::Rest, Schluss::Ergebnis}) {
        for (const int vorText : {0, 12}) {
            for (int zeilen = 36; zeilen <= 52; ++zeilen) {
                SCOPED_TRACE(QStringLiteral("Schluss %1, %2 lines before, entry of %3 rows")
                                     .arg(int(schluss))
                                     .arg(vorText)
                                     .arg(zeilen)
                                     .toStdString());
                QStringList z;
                int t = 0;
                auto text = [&t] { return QStringLiteral("t%1").arg(t++); };
                for (int i = 0; i < vorText; ++i) {
                    z << QStringLiteral("Text ") + text();
                }
                z << QStringLiteral("°ÜTab ") + text() << QStringLiteral("°T1,10,70,-20")
                  << QStringLiteral("Nr|Kopf|Wert");
                for (int e = 1; e <= 3; ++e) {
                    z << QStringLiteral("E|%1|%2").arg(text()).arg(e) << u'|' + text() + u'|';
                }
                z << QStringLiteral("E|%1|4").arg(text());
                for (int r = 1; r < zeilen; ++r) {
                    z << u'|' + text() + u'|';
                }
                switch (schluss) {
                case Schluss::Summe:
                    z << QStringLiteral("°Z||O") << QStringLiteral("°ZOC2r|Or")
                      << QStringLiteral("Summe %1|99").arg(text()) << QString();
                    break;
                case Schluss::Rest:
                    z << QStringLiteral("IR %1|Rest|").arg(text()) << QString();
                    break;
                case Schluss::Ergebnis:
                    z << QString() << QStringLiteral("Ergebnis ") + text() << QString();
                    break;
                }
                // A page of text after it: the section does not end on the closing line's page.
                for (int i = 0; i < 60; ++i) {
                    z << QStringLiteral("Text ") + text();
                }
                DruckDokument dokument;
                dokument.Zeilen() = z;
                const QStringList fehler = seitenPruefen(dokument);
                EXPECT_TRUE(fehler.isEmpty()) << fehler.join(u'\n').toStdString();
                ++dokumente;
            }
        }
    }
    EXPECT_EQ(dokumente, 3 * 2 * 17);
}

// "KurzVerfahren" of "01 Hobbyraum" on A4 through both routes: the transmission table's sum
// stands on the page of the entry it closes (its last, "8 FB erdberührt"), in the layout
// route on page 4, whose body the rule for short section ends shortened although the sum
// fitted there; the result below the next table likewise.
TEST_F(Layoutberichte, HobbyRoomShortMethodKeepsItsSumsWithTheirRows)
{
    starten();
    klickeZeile(QStringLiteral("01 Hobbyraum"));
    const DruckDokument dokument = berichtDokument(fenster().Teile().kurzbtn);
    ASSERT_TRUE(dokument.Zeilen().join(u'\n').contains(QStringLiteral("Trans,Wand")));
    for (const bool ueberLayout : {false, true}) {
        SCOPED_TRACE(ueberLayout ? "layout" : "preview");
        Aufnahme aufnahme;
        ASSERT_NO_FATAL_FAILURE(aufA4(dokument, aufnahme, ueberLayout));
        auto seite = [&](const QString &Beginn) {
            QList<int> seiten;
            for (const test::RecordedText &t : aufnahme.texts) {
                if (t.text.startsWith(Beginn)) {
                    seiten.append(t.page);
                }
            }
            EXPECT_EQ(seiten.size(), 1) << Beginn.toStdString();
            return seiten.value(0, -1);
        };
        const int summe = seite(QStringLiteral(",Trans,Wand"));
        EXPECT_EQ(summe, seite(QStringLiteral("FB erdberührt")));
        // The radiation table's only entry and the result after its sum.
        EXPECT_EQ(seite(QStringLiteral("Hr:O a")), seite(QStringLiteral("gesamte trockene")));
        if (ueberLayout) {
            EXPECT_EQ(summe, 4);
        }
    }
    if (!qEnvironmentVariable("FRIGANO_LAYOUTBERICHTE").isEmpty()) {
        DruckDokument gezeigt;
        vorschauPdf(fenster().Teile().kurzbtn,
                    pfad(QStringLiteral("hobbyraum_kurz_vorschau.pdf")),
                    gezeigt);
        layoutPdf(dokument, pfad(QStringLiteral("hobbyraum_kurz_layout.pdf")));
    }
}

// The same for a long project (120 rooms on eight floors, rooms of up to 50 surfaces): both
// building reports and every room report of the fifteen rooms of one floor, each kind of room
// in five sizes.
TEST_F(Layoutberichte, LongProjectReportsKeepEntriesAndHeadingsOnTheirPages)
{
    starten();
    const QString datei = pfad(QStringLiteral("lang.frg"));
    ASSERT_TRUE(test::langesProjekt(steuerung().Dateiname(), datei));
    ASSERT_TRUE(steuerung().ProjektLadenAus(datei));
    ASSERT_EQ(baum().ItemCount(), 8 + 120);
    QList<std::pair<QString, DruckDokument>> dokumente;
    for (Tmybtn *knopf : {fenster().Teile().gebaeudeCoolbtn, fenster().Teile().gebaeudeHeatbtn}) {
        dokumente.append({knopf->Caption(), berichtDokument(knopf)});
    }
    for (int n = 0; n < 15; ++n) {
        const QString raum = test::langerRaum(4, n);
        // Far down the tree: chosen as a click on its row would.
        baum().SelectItem(zeile(raum));
        steuerung().BaumKlick();
        QApplication::processEvents();
        ASSERT_EQ(daten().Arbeitsraum.Titel, raum);
        const bool kuehllast = n % 3 != 2;
        for (const auto &[name, knopf] : berichte()) {
            const bool gebaeude = knopf == fenster().Teile().gebaeudeCoolbtn
                                  || knopf == fenster().Teile().gebaeudeHeatbtn;
            const bool kuehlbericht = knopf == fenster().Teile().edvbtn
                                      || knopf == fenster().Teile().kurzbtn
                                      || knopf == fenster().Teile().Jahresbtn;
            if (gebaeude || (kuehlbericht && !kuehllast)) {
                continue;
            }
            dokumente.append({raum + u' ' + QString::fromUtf8(name), berichtDokument(knopf)});
        }
    }
    ASSERT_EQ(dokumente.size(), 2 + 10 * 5 + 5 * 2);
    for (const auto &[name, dokument] : std::as_const(dokumente)) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_GT(dokument.Zeilen().size(), 10);
        const QStringList fehler = seitenPruefen(dokument);
        EXPECT_TRUE(fehler.isEmpty()) << fehler.join(u'\n').toStdString();
        if (!qEnvironmentVariable("FRIGANO_LAYOUTBERICHTE").isEmpty()) {
            // To look at: both routes, and the preview's pages in grey.
            const QString basis = name.toLower().remove(u' ').remove(u'-').remove(u'.');
            layoutPdf(dokument, pfad(basis + QStringLiteral("_layout.pdf")));
            for (const ChartColorMode modus : {ChartColorMode::Colored, ChartColorMode::Grey}) {
                SeitenSpeicher seiten(kA4Hochformat);
                DruckRenderer renderer;
                renderer.setDiagrammZeichner([modus](const DiagrammKopf &Kopf,
                                                     const QStringList &Zeilen,
                                                     TmyCanvas &Canvas,
                                                     const QRect &Bereich) {
                    DrawChartBlock(Kopf, Zeilen, Canvas, Bereich, modus);
                });
                renderer.aufbauen(dokument, seiten);
                const QString pdf = pfad(basis
                                         + (modus == ChartColorMode::Grey
                                                    ? QStringLiteral("_grau.pdf")
                                                    : QStringLiteral("_vorschau.pdf")));
                QString f;
                EXPECT_TRUE(SaveAsPDF(seiten, pdf, pdfDokumentInfo(), PdfWeg::Intern, f));
                kopieren(pdf);
            }
        }
    }
    // The building's cooling load holds the floor "4. OG" with its rooms in both tables.
    EXPECT_TRUE(dokumente.first().second.Zeilen().join(u'\n').contains(
            QStringLiteral("Etage: 4. OG|")));
}

// A document of the report language read from a file of mainwindow/umbrueche.
DruckDokument umbruchDokument(const char *Name)
{
    DruckDokument dokument;
    QFile datei(QDir(QStringLiteral(FRIGANO_UMBRUCH_DIR)).filePath(QString::fromUtf8(Name)));
    EXPECT_TRUE(datei.open(QIODevice::ReadOnly)) << Name;
    dokument.Zeilen() = QString::fromUtf8(datei.readAll()).split(u'\n');
    return dokument;
}

// The pages of Dokument on A4 through a route as pdftotext reads them from its PDF Pdf, one
// entry per page; nullopt when poppler-utils are missing.
std::optional<QStringList> pdfSeitenText(const DruckDokument &Dokument,
                                         bool UeberLayout,
                                         const QString &Pdf)
{
    SeitenSpeicher seiten(kA4Hochformat);
    Aufnahme aufnahme;
    if (UeberLayout) {
        layoutIn(Dokument, seiten, aufnahme);
    } else {
        DruckRenderer renderer;
        renderer.aufbauen(Dokument, seiten, aufnahme);
    }
    QString fehler;
    EXPECT_TRUE(SaveAsPDF(seiten, Pdf, pdfDokumentInfo(), PdfWeg::Intern, fehler))
            << fehler.toStdString();
    const std::optional<QString> text = test::poppler(QStringLiteral("pdftotext"),
                                                      {QStringLiteral("-layout"),
                                                       Pdf,
                                                       QStringLiteral("-")});
    if (!text) {
        return std::nullopt;
    }
    QStringList ergebnis = text->split(u'\f');
    if (!ergebnis.isEmpty() && ergebnis.last().trimmed().isEmpty()) {
        ergebnis.removeLast();
    }
    EXPECT_EQ(ergebnis.size(), seiten.Anzahl()) << Pdf.toStdString();
    return ergebnis;
}

// What the PDFs of both routes of Dokument show wrongly: a page with nothing of the body (its
// frame alone: the date, the page number, the letterhead box), and a text "tN" of the
// document (its texts' names; not those of head rows, which repeat) printed other than once.
QStringList pdfFehler(const DruckDokument &Dokument, const QString &Pdf)
{
    static const QRegularExpression name(QStringLiteral("\\bt[0-9]+\\b"));
    static const QRegularExpression rahmen(QStringLiteral(
            "[0-9]{2}\\.[0-9]{2}\\.[0-9]{4}|Seite [0-9]+ ?/ ?[0-9]+|Briefbogen / Bild"));
    // Head rows repeat on every page a table runs on, and a chart's lines print no names.
    const QList<Berichtszeile> g = gliedern(Dokument.Zeilen());
    QMap<QString, int> imDokument;
    for (qsizetype i = 0; i < Dokument.Zeilen().size(); ++i) {
        const QString &zeile = Dokument.Zeilen().at(i);
        const bool diagramm = zeile.startsWith(QStringLiteral("°D"))
                              && !zeile.startsWith(QStringLiteral("°Dc"));
        if (g.at(i).Kopfzeile || diagramm) {
            continue;
        }
        for (auto it = name.globalMatch(zeile); it.hasNext();) {
            ++imDokument[it.next().captured()];
        }
    }
    QStringList fehler;
    for (const bool ueberLayout : {false, true}) {
        const QString weg = ueberLayout ? QStringLiteral("layout") : QStringLiteral("preview");
        const std::optional<QStringList> seiten = pdfSeitenText(Dokument,
                                                                ueberLayout,
                                                                Pdf + u'_' + weg
                                                                        + QStringLiteral(".pdf"));
        if (!seiten) {
            return {};
        }
        for (qsizetype p = 0; p < seiten->size(); ++p) {
            QString koerper = seiten->at(p);
            koerper.remove(rahmen);
            if (koerper.trimmed().isEmpty()) {
                fehler.append(weg
                              + QStringLiteral(": page %1 holds nothing of the body").arg(p + 1));
            }
        }
        // The names from the words as the PDF places them: its text by lines may join two
        // words that stand a blank apart.
        const std::optional<QList<PdfWort>> woerter = pdfWoerter(Pdf + u'_' + weg
                                                                 + QStringLiteral(".pdf"));
        if (!woerter) {
            return {};
        }
        QMap<QString, int> gedruckt;
        for (const PdfWort &wort : *woerter) {
            for (auto it = name.globalMatch(wort.Text); it.hasNext();) {
                ++gedruckt[it.next().captured()];
            }
        }
        for (auto it = imDokument.cbegin(); it != imDokument.cend(); ++it) {
            if (gedruckt.value(it.key()) != it.value()) {
                fehler.append(weg
                              + QStringLiteral(": \"%1\" printed %2 times")
                                        .arg(it.key())
                                        .arg(gedruckt.value(it.key())));
            }
        }
    }
    return fehler;
}

// The texts of a route's recording that stand over a vertical rule: a rule whose x lies inside
// a text (by more than a unit on either side) and that runs along at least half its height;
// each text measured in its recorded font (Arial at its height, bold or not), its trailing
// blanks aside.
QStringList ueberRegeln(Aufnahme &A)
{
    QStringList fehler;
    A.SetFontName(QStringLiteral("Arial"));
    A.SetSubSuper(ssNormal);
    QMap<int, QList<test::RecordedLine>> senkrecht;
    for (const test::RecordedLine &l : std::as_const(A.lines)) {
        if (l.x1 == l.x2) {
            senkrecht[l.page].append(l);
        }
    }
    static const QRegularExpression blanksAmEnde(QStringLiteral("\\s+$"));
    for (const test::RecordedText &t : std::as_const(A.texts)) {
        QString text = t.text;
        text.remove(blanksAmEnde);
        if (text.trimmed().isEmpty()) {
            continue;
        }
        A.SetFontHeight(t.height);
        A.SetFontStyle(t.bold ? TFontStyles(fsBold) : TFontStyles());
        const int rechts = t.x + A.TextWidth(text);
        const int hoehe = std::abs(t.height);
        for (const test::RecordedLine &l : senkrecht.value(t.page)) {
            const int entlang = std::min(std::max(l.y1, l.y2), t.y + hoehe)
                                - std::max(std::min(l.y1, l.y2), t.y);
            if (l.x1 > t.x + 1 && l.x1 < rechts - 1 && 2 * entlang >= hoehe) {
                fehler.append(QStringLiteral("S%1 \"%2\" from %3 to %4 at %5 over the rule at %6")
                                      .arg(t.page)
                                      .arg(t.text)
                                      .arg(t.x)
                                      .arg(rechts)
                                      .arg(t.y)
                                      .arg(l.x1));
                break;
            }
        }
    }
    A.SetFontStyle({});
    return fehler;
}

// What a reader of both routes' pages of Dokument on A4 finds drawn over each other: the page
// check's faults and those of the PDFs (pdfFehler, written as Pdf_preview.pdf and
// Pdf_layout.pdf), two words of a PDF page overprinting each other, a word past the type area
// or figures run together (pdftotext -bbox), a text over a table's vertical rule and a label
// parted from its figure (a drawn text that ends or begins with "=", in the routes'
// recordings; for documents without markup codes around "=").
QStringList druckbildFehler(const DruckDokument &Dokument, const QString &Pdf)
{
    QStringList fehler = seitenPruefen(Dokument) + pdfFehler(Dokument, Pdf);
    for (const bool ueberLayout : {false, true}) {
        const QString weg = ueberLayout ? QStringLiteral("layout") : QStringLiteral("preview");
        const std::optional<QList<PdfWort>> woerter = pdfWoerter(Pdf + u'_' + weg
                                                                 + QStringLiteral(".pdf"));
        if (woerter) {
            for (const QString &f : ueberdruckt(*woerter, (2100 - 200) / 254.0 * 72.0 + 1.0)) {
                fehler.append(weg + QStringLiteral(": ") + f);
            }
        }
        Aufnahme aufnahme;
        aufA4(Dokument, aufnahme, ueberLayout);
        for (const QString &f : ueberRegeln(aufnahme)) {
            fehler.append(weg + QStringLiteral(": ") + f);
        }
        for (const test::RecordedText &t : std::as_const(aufnahme.texts)) {
            const QString text = t.text.simplified();
            if (text.endsWith(u'=') || text.startsWith(u'=')) {
                fehler.append(weg + QStringLiteral(": a label parted from its figure: ") + text);
            }
        }
    }
    return fehler;
}

// The documents reduced from generated ones, each showing a fault of a route once: a
// closing line alone after an entry whose last row wraps, a result group split after it, an
// empty page before a table whose first entry is long, a page with an empty line alone, an
// entry of three rows split before its result lines, turned cells beyond the fourth column,
// labels with their figures in narrow columns, head rows of long words and figures wider
// than their narrow columns, an entry of two rows split before its sum, labels with two blanks
// after "=", a page break before anything is printed. Through both routes on A4 the page
// check finds nothing, their PDFs show a body on every page and each text once, no word
// overprints another, none stands over a table's rule, and no label is parted from its figure.
TEST_F(Layoutberichte, DocumentsOfEveryShapeBreakSoundly)
{
    for (const char *name : {"schluss-nach-umbruch.txt",
                             "ergebnis-geteilt.txt",
                             "leere-seite-vor-eintrag.txt",
                             "leerzeile-oben.txt",
                             "eintrag-geteilt.txt",
                             "gedreht-fuenfte-spalte.txt",
                             "beschriftung-klein.txt",
                             "kopfwoerter-breit.txt",
                             "zahlen-breit.txt",
                             "zwei-zeilen-vor-summe.txt",
                             "beschriftung-zwei-blanks.txt",
                             "umbruch-vor-allem.txt"}) {
        SCOPED_TRACE(name);
        const DruckDokument dokument = umbruchDokument(name);
        ASSERT_GT(dokument.Zeilen().size(), 1);
        const QStringList fehler = druckbildFehler(dokument, pfad(QString::fromUtf8(name)));
        EXPECT_TRUE(fehler.isEmpty()) << fehler.mid(0, 30).join(u'\n').toStdString();
    }
}

// Generated documents of the shapes whose page breaks went wrong, through both routes on A4:
// - a table with a head row at the top of a page (the document's first, or after "°XA")
//   whose first entry is 44 to 64 rows long, then a short entry and its sum;
// - an empty line that falls at the top of a page, then a heading over a short entry and a
//   second entry of about a page;
// - an entry of about a page whose last row wraps, then a result group of two lines;
// - a chart at the top of a page, then a table of entries of three rows and the result;
// - a table of two columns whose sum (its first cell spanning one column) falls at the top
//   of a page.
// The page check finds nothing: no page without the body, no entry no taller than a page
// split, no closing line alone nor a closing group split.
TEST_F(Layoutberichte, GeneratedDocumentsOfEveryShapeBreakSoundly)
{
    int dokumente = 0;
    auto pruefen = [&](const QStringList &Zeilen, const QString &Fall) {
        SCOPED_TRACE(Fall.toStdString());
        DruckDokument dokument;
        dokument.Zeilen() = Zeilen;
        const QStringList fehler = seitenPruefen(dokument);
        EXPECT_TRUE(fehler.isEmpty()) << fehler.join(u'\n').toStdString();
        ++dokumente;
    };
    auto text = [](QStringList &Z, const QString &Art, int Anzahl) {
        for (int i = 0; i < Anzahl; ++i) {
            Z << QStringLiteral("%1 Zeile %2").arg(Art).arg(i);
        }
    };
    // A long first entry at the top of a page.
    for (const bool umbruch : {false, true}) {
        for (int zeilen = 44; zeilen <= 64; zeilen += 2) {
            QStringList z;
            if (umbruch) {
                text(z, QStringLiteral("Vorher"), 5);
                z << QStringLiteral("°XA");
            }
            z << QStringLiteral("°T1,10,70,-20") << QStringLiteral("Nr|Kopf|Wert")
              << QStringLiteral("E|a0|1");
            for (int r = 1; r < zeilen; ++r) {
                z << QStringLiteral("|a%1|").arg(r);
            }
            z << QStringLiteral("E|b|2") << QStringLiteral("°Z||O") << QStringLiteral("°ZOC2r|Or")
              << QStringLiteral("Summe|99") << QString();
            text(z, QStringLiteral("Danach"), 30);
            pruefen(z,
                    QStringLiteral("first entry of %1 rows, page break %2").arg(zeilen).arg(umbruch));
        }
    }
    // An empty line at the top of a page before a heading (the page the body ran onto, or
    // one that "°XA" begins).
    for (int zweite = 40; zweite <= 56; zweite += 8) {
        for (int vor = 43; vor <= 62; ++vor) {
            QStringList z;
            text(z, QStringLiteral("Vorher"), vor);
            if (vor == 43) {
                z << QStringLiteral("°XA");
            }
            z << QString() << QStringLiteral("°ÜTabelle der Werte")
              << QStringLiteral("°T1,10,70,-20") << QStringLiteral("Nr|Kopf|Wert")
              << QStringLiteral("E|a|1") << QStringLiteral("E|b|2");
            for (int r = 1; r < zweite; ++r) {
                z << QStringLiteral("|b%1|").arg(r);
            }
            z << QString();
            text(z, QStringLiteral("Danach"), 30);
            pruefen(z, QStringLiteral("%1 lines, second entry of %2 rows").arg(vor).arg(zweite));
        }
    }
    // An entry of about a page whose last row wraps, before its result group.
    const QString lang = QStringLiteral("Zeile mit einem langen Text der in der schmalen Spalte "
                                        "umbricht und zwei Zeilen braucht");
    for (const int vor : {0, 42, 47, 52, 57}) {
        for (int zeilen = 40; zeilen <= 48; zeilen += 2) {
            QStringList z;
            text(z, QStringLiteral("Vorher"), vor);
            if (vor > 0) {
                z << QString();
            }
            z << QStringLiteral("°T1,10,70,-20") << QStringLiteral("Nr|Kopf|Wert")
              << QStringLiteral("E|a0|1");
            for (int r = 1; r < zeilen; ++r) {
                z << QStringLiteral("|a%1|").arg(r);
            }
            z << u'|' + lang + u'|' << QString() << QStringLiteral("Ergebnis eins")
              << QStringLiteral("Ergebnis zwei") << QString();
            text(z, QStringLiteral("Danach"), 30);
            pruefen(z, QStringLiteral("%1 lines, entry of %2 rows").arg(vor).arg(zeilen));
        }
    }
    // Entries of three rows after a chart at the top of a page.
    for (int vor = 40; vor <= 64; vor += 3) {
        QStringList z;
        text(z, QStringLiteral("Vorher"), vor);
        z << QString() << QStringLiteral("°Dctyp:6|links:0|breite:100|hoehe:33|text:Last")
          << QStringLiteral("1|25") << QStringLiteral("2|24") << QString()
          << QStringLiteral("°ÜWerte") << QStringLiteral("°TK0|3,38,-11,-51");
        for (int e = 0; e < 24; ++e) {
            z << QStringLiteral("E%1|%2|Si = 0,15").arg(e).arg(e * 100)
              << QStringLiteral("|Text %1|").arg(e) << QStringLiteral("||27,10");
        }
        z << QString() << QStringLiteral("Ergebnis eins") << QStringLiteral("Ergebnis zwei")
          << QString();
        text(z, QStringLiteral("Danach"), 30);
        pruefen(z, QStringLiteral("chart after %1 lines").arg(vor));
    }
    // The sum of a table of two columns.
    for (int zeilen = 40; zeilen <= 60; zeilen += 2) {
        QStringList z;
        z << QStringLiteral("°T1,60,-40") << QStringLiteral("Bezeichnung|Wert");
        for (int r = 0; r < zeilen; ++r) {
            z << QStringLiteral("Posten %1|%2").arg(r).arg(r * 10);
        }
        z << QStringLiteral("°Z|O") << QStringLiteral("°ZOC1r|Or") << QStringLiteral("Summe|999")
          << QString();
        text(z, QStringLiteral("Danach"), 60);
        pruefen(z, QStringLiteral("two columns, %1 rows").arg(zeilen));
    }
    EXPECT_EQ(dokumente, 2 * 11 + 3 * 20 + 5 * 5 + 9 + 11);
}

// Generated tables whose texts are wider than their columns, through both routes on A4:
// - eight columns of 12 % under head words such as "Wärmedurchgangskoeffizient": the table
//   cannot fit them at all, so they are set smaller, below 6.5 pt where they must;
// - figures of one to thirteen digits in columns of 3 % and 5 % beside a wide text column,
//   with heads of several words and labels ("ß =  955,5", "Si = 0,96") in narrow columns:
//   the narrow columns take the room they need from the wide one, whose head and texts break
//   into more lines, and every text keeps the body's size;
// - the same with one and two head rows, spanning head cells and every border style.
// No word overprints another or stands over a table's rule, and the page check and the PDFs
// find nothing wrong.
TEST_F(Layoutberichte, GeneratedTablesKeepEveryWordWholeInItsCell)
{
    const QStringList kopfwoerter = {QStringLiteral("Wärmedurchgangskoeffizient"),
                                     QStringLiteral("Transmissionswärmeverlust"),
                                     QStringLiteral("Temperaturdifferenz"),
                                     QStringLiteral("Himmelsrichtung"),
                                     QStringLiteral("Außenwandfläche"),
                                     QStringLiteral("Strahlungsanteil"),
                                     QStringLiteral("Lüftungswärmebedarf"),
                                     QStringLiteral("Nachbarraumtemperatur")};
    // A grouped figure of Stellen digits.
    auto zahl = [](int Stellen, int Start) {
        QString ziffern;
        for (int i = 0; i < Stellen; ++i) {
            ziffern += QChar(u'0' + (Start + 3 * i) % 10);
        }
        if (ziffern.startsWith(u'0')) {
            ziffern[0] = u'7';
        }
        QString gruppiert;
        for (qsizetype i = 0; i < ziffern.size(); ++i) {
            if (i > 0 && (ziffern.size() - i) % 3 == 0) {
                gruppiert += u'.';
            }
            gruppiert += ziffern.at(i);
        }
        return gruppiert;
    };
    int dokumente = 0;
    auto pruefen = [&](const QStringList &Zeilen, const QString &Fall, bool Passt) {
        SCOPED_TRACE(Fall.toStdString());
        DruckDokument dokument;
        dokument.Zeilen() = Zeilen;
        QStringList fehler = druckbildFehler(dokument,
                                             pfad(QStringLiteral("tabelle%1").arg(dokumente)));
        for (const bool ueberLayout : {false, true}) {
            Aufnahme aufnahme;
            aufA4(dokument, aufnahme, ueberLayout);
            for (const test::RecordedText &t : std::as_const(aufnahme.texts)) {
                // 10 pt is 35 units of 0.1 mm, truncated.
                if (Passt && std::abs(t.height) < 35 && !t.text.trimmed().isEmpty()) {
                    fehler.append(
                            (ueberLayout ? QStringLiteral("layout: ") : QStringLiteral("preview: "))
                            + QStringLiteral("\"%1\" set smaller (%2) though the table fits")
                                      .arg(t.text)
                                      .arg(t.height));
                }
            }
        }
        EXPECT_TRUE(fehler.isEmpty()) << fehler.mid(0, 30).join(u'\n').toStdString();
        ++dokumente;
    };
    // Eight head words in columns of 12 %, in one and two head rows.
    for (const int koepfe : {1, 2}) {
        QStringList z = {QStringLiteral("Vorher t1"),
                         QStringLiteral("°TK%1|1,12,12,12,12,12,12,12,12").arg(koepfe)};
        for (int k = 0; k < koepfe; ++k) {
            z << kopfwoerter.mid(k).join(u'|') + u'|' + kopfwoerter.mid(0, k).join(u'|');
        }
        for (int r = 0; r < 3; ++r) {
            QStringList zellen = {QStringLiteral("t%1").arg(10 + r)};
            for (int c = 1; c < 8; ++c) {
                zellen << zahl(c % 4 + 2, r + c);
            }
            z << zellen.join(u'|');
        }
        z << QString() << QStringLiteral("Danach t2");
        pruefen(z, QStringLiteral("eight head words, %1 head rows").arg(koepfe), false);
    }
    // Figures growing in narrow columns beside a wide text column.
    const QString text = QStringLiteral("t%1 Außenwand Fenster Decke Innenwand Boden Tür Last");
    const QStringList definitionen = {QStringLiteral("°TK1|0,7,-3,-5,-5,27,-5,15,-3,*"),
                                      QStringLiteral("°TK1|1,5,-3,-3,-5,*,-5"),
                                      QStringLiteral("°TK2|2,4,-3,-5,-3,-5,*"),
                                      QStringLiteral("°TK1|3,10,-3,-3,-3,-3,-3,*")};
    for (qsizetype d = 0; d < definitionen.size(); ++d) {
        for (const int stellen : {4, 8, 13}) {
            // Figures of up to eight digits fit the type area at the body's size.
            const bool passt = stellen <= 8;
            const QString def = definitionen.at(d);
            const int spalten = int(def.count(u','));
            const int kopfZeilen = def.mid(3, 1).toInt();
            QStringList z = {QStringLiteral("Vorher t1"), def};
            for (int k = 0; k < kopfZeilen; ++k) {
                QStringList kopf;
                for (int c = 0; c < spalten; ++c) {
                    kopf << QStringLiteral("Kopf t%1 Zeile").arg(100 + 10 * k + c);
                }
                if (k == 0 && spalten > 3) {
                    // A head cell over two columns.
                    z << QStringLiteral("°Z+|+C2z");
                    kopf.removeAt(2);
                }
                z << kopf.join(u'|');
            }
            for (int r = 0; r < 4; ++r) {
                QStringList zellen;
                for (int c = 0; c < spalten; ++c) {
                    if (def.section(u',', c + 1, c + 1) == u"*") {
                        zellen << text.arg(20 + r);
                    } else if (c == 0) {
                        zellen << QStringLiteral("t%1").arg(30 + r);
                    } else if ((r + c) % 5 == 0) {
                        zellen << (r % 2 ? QStringLiteral("ß =  955,5")
                                         : QStringLiteral("Si = 0,96"));
                    } else {
                        zellen << zahl(std::max(1, stellen - (r + c) % 4), r * 7 + c);
                    }
                }
                z << zellen.join(u'|');
            }
            z << QString() << QStringLiteral("Danach t2");
            pruefen(z, def + QStringLiteral(", figures of %1 digits").arg(stellen), passt);
        }
    }
    EXPECT_EQ(dokumente, 2 + 4 * 3);
}

// Generated tables whose first entry (a row with nothing beyond its first cell, which the
// rows after it carry on) fills most of a page, then an entry of one to three rows and its
// sum, the page's end moved over them a row at a time: through both routes on A4 the second
// entry goes whole with its sum to the next page where both do not fit where it begins (the
// first row heads no group: rows carry it on), and the page check finds nothing.
TEST_F(Layoutberichte, AnEntryGoesWholeWithItsSumWhereItBegins)
{
    int dokumente = 0;
    for (int zeilen = 1; zeilen <= 3; ++zeilen) {
        for (int erste = 44; erste <= 54; ++erste) {
            SCOPED_TRACE(QStringLiteral("first entry of %1 rows, then one of %2")
                                 .arg(erste)
                                 .arg(zeilen)
                                 .toStdString());
            QStringList z = {QStringLiteral("°TK1|3,27,-11,9"),
                             QStringLiteral("t1 Raum|t2 Wand|t3"),
                             QStringLiteral("t4||")};
            for (int r = 0; r < erste; ++r) {
                z << QStringLiteral("|t%1|%2").arg(10 + r).arg(r * 37);
            }
            z << QStringLiteral("Zweiter t200||0,16");
            for (int r = 1; r < zeilen; ++r) {
                z << QStringLiteral("|Reihe t%1|").arg(200 + r);
            }
            z << QStringLiteral("°ZOC2r|Or") << QStringLiteral("Summe t300|13,28") << QString();
            for (int i = 0; i < 25; ++i) {
                z << QStringLiteral("t%1 Text danach").arg(400 + i);
            }
            DruckDokument dokument;
            dokument.Zeilen() = z;
            const QStringList fehler = seitenPruefen(dokument);
            EXPECT_TRUE(fehler.isEmpty()) << fehler.join(u'\n').toStdString();
            for (const bool ueberLayout : {false, true}) {
                SCOPED_TRACE(ueberLayout ? "layout" : "preview");
                Aufnahme aufnahme;
                aufA4(dokument, aufnahme, ueberLayout);
                const int seite = aufnahme.find(QStringLiteral("Zweiter t200")).page;
                EXPECT_EQ(aufnahme.find(QStringLiteral("Summe t300")).page, seite);
                for (int r = 1; r < zeilen; ++r) {
                    EXPECT_EQ(aufnahme.find(QStringLiteral("Reihe t%1").arg(200 + r)).page, seite);
                }
            }
            ++dokumente;
        }
    }
    EXPECT_EQ(dokumente, 3 * 11);
}

// A page break ("°XA", "°XA0") where nothing of the body is printed yet: at the document's
// start, right after another, after empty lines or a font command. Through both routes on A4
// it makes no page: the pages hold what they should, each with something of the body, their
// numbers counted from 1; a break after something printed still begins a page.
TEST_F(Layoutberichte, APageBreakBeforeAnythingMakesNoPage)
{
    const struct
    {
        const char *fall;
        QStringList zeilen;
        int seiten;
    } faelle[] = {
            {"at the start", {"°XA", "t1 Text"}, 1},
            {"twice at the start", {"°XA", "°XA", "t1 Text"}, 1},
            {"restarting the numbers", {"°XA0", "t1 Text"}, 1},
            {"after empty lines", {"", "", "°XA", "t1 Text"}, 1},
            {"after a font command", {"°H12", "°XA", "t1 Text"}, 1},
            {"twice after text", {"t1 Text", "°XA", "°XA", "t2 Text"}, 2},
            {"after a table", {"°TK0|1,50,-50", "t1|12", "", "°XA", "°XA0", "t2 Text"}, 2},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.fall);
        DruckDokument dokument;
        dokument.Zeilen() = f.zeilen;
        QStringList fehler = pdfFehler(dokument, pfad(QStringLiteral("umbruch")));
        for (const bool ueberLayout : {false, true}) {
            SCOPED_TRACE(ueberLayout ? "layout" : "preview");
            Aufnahme aufnahme;
            aufA4(dokument, aufnahme, ueberLayout);
            EXPECT_EQ(zeilenJeSeite(aufnahme).size(), f.seiten);
            // The last page's number: the numbers run from the first page on.
            const QString letzte = ueberLayout ? QStringLiteral("Seite %1 / %1")
                                               : QStringLiteral("Seite %1/%1");
            EXPECT_EQ(aufnahme.count(letzte.arg(f.seiten)), 1);
        }
        EXPECT_TRUE(fehler.isEmpty()) << fehler.join(u'\n').toStdString();
    }
}

// Labels with one to three blanks before and after "=" ("ß =  916°", "Si  = 0,96"), in
// paragraphs made one letter longer each line and in a narrow table column: through both
// routes on A4 each label stays on one line with its figure.
TEST_F(Layoutberichte, ALabelKeepsItsFigureHoweverManyBlanks)
{
    for (int vor = 0; vor <= 2; ++vor) {
        for (int nach = 0; nach <= 3; ++nach) {
            SCOPED_TRACE(
                    QStringLiteral("%1 blanks before, %2 after").arg(vor).arg(nach).toStdString());
            const QString gleich = QString(vor, u' ') + u'=' + QString(nach, u' ');
            QStringList z;
            for (int n = 0; n < 30; ++n) {
                z << QStringLiteral("t%1 %2").arg(n).arg(QString(n, u'x'))
                                + QStringLiteral(" Wort").repeated(14) + QStringLiteral(" ß")
                                + gleich + QStringLiteral("9%1° Ende").arg(n);
            }
            z << QString() << QStringLiteral("°TK0|1,5,-10,20,*");
            for (int n = 0; n < 15; ++n) {
                z << QStringLiteral("t%1|12,5|%2 Si").arg(100 + n).arg(QString(n, u'x')) + gleich
                                + QStringLiteral("9%1|x").arg(n);
            }
            DruckDokument dokument;
            dokument.Zeilen() = z;
            for (const bool ueberLayout : {false, true}) {
                SCOPED_TRACE(ueberLayout ? "layout" : "preview");
                Aufnahme aufnahme;
                aufA4(dokument, aufnahme, ueberLayout);
                int ganz = 0;
                for (const test::RecordedText &t : std::as_const(aufnahme.texts)) {
                    const QString text = t.text.simplified();
                    EXPECT_FALSE(text.endsWith(u'=') || text.startsWith(u'='))
                            << text.toStdString();
                    static const QRegularExpression mitZahl(QStringLiteral("(ß|Si) ?= ?9[0-9]+"));
                    ganz += mitZahl.match(text).hasMatch() ? 1 : 0;
                }
                EXPECT_EQ(ganz, 45);
            }
        }
    }
}

// A random document of the report language: paragraphs (with labels whose "=" stands
// among one to three blanks), headings (each over a paragraph, a table or a page break),
// page breaks, and tables of two to nine columns of
// narrow and wide, left- and right-aligned widths and every border style, with none, one or
// two head rows of short and long words, entries of one to four rows (their first cell shows
// a text "tN", the rows after it none) of figures, labels and words, and sums. Every text
// name "tN" once, none in a head row.
QStringList zufallsdokument(test::Zufall &Z)
{
    static const QStringList woerter = {QStringLiteral("Wand"),
                                        QStringLiteral("Decke"),
                                        QStringLiteral("Fenster"),
                                        QStringLiteral("Außenwand"),
                                        QStringLiteral("Leuchte"),
                                        QStringLiteral("Drehbank"),
                                        QStringLiteral("Bildschirm"),
                                        QStringLiteral("Zone"),
                                        QStringLiteral("Luft"),
                                        QStringLiteral("Last")};
    static const QStringList kopfwoerter = {QStringLiteral("Zeile"),
                                            QStringLiteral("Wärmedurchgangskoeffizient"),
                                            QStringLiteral("Transmissionswärmeverlust"),
                                            QStringLiteral("Temperaturdifferenz"),
                                            QStringLiteral("Fläche"),
                                            QStringLiteral("Last"),
                                            QStringLiteral("Himmelsrichtung"),
                                            QStringLiteral("gesamt")};
    static const QStringList breiten = {QStringLiteral("3"),
                                        QStringLiteral("5"),
                                        QStringLiteral("7"),
                                        QStringLiteral("10"),
                                        QStringLiteral("12"),
                                        QStringLiteral("15"),
                                        QStringLiteral("20"),
                                        QStringLiteral("27")};
    int name = 0;
    auto text = [&](int Woerter) {
        QStringList t = {QStringLiteral("t%1").arg(++name)};
        for (int i = 0; i < Woerter; ++i) {
            t << Z.aus(woerter);
        }
        return t.join(u' ');
    };
    auto zahl = [&] {
        const int stellen = Z.ganz(1, 11);
        QString z = QString::number(Z.ganz(1, 9));
        for (int i = 1; i < stellen; ++i) {
            if ((stellen - i) % 3 == 0) {
                z += u'.';
            }
            z += QChar(u'0' + Z.ganz(0, 9));
        }
        return Z.ja(30) ? z + QStringLiteral(",%1").arg(Z.ganz(10, 99)) : z;
    };
    auto beschriftung = [&] {
        const QString gleich = QString(Z.ganz(0, 3), u' ') + u'=' + QString(Z.ganz(0, 3), u' ');
        return Z.aus({QStringLiteral("ß"), QStringLiteral("Si"), QStringLiteral("Q konv")}) + gleich
               + zahl() + (Z.ja() ? QStringLiteral(" W") : QString());
    };
    QStringList z;
    const int teile = Z.ganz(3, 7);
    for (int teil = 0, stueck = -1; teil < teile; ++teil) {
        // A heading heads what follows it, not another heading.
        stueck = stueck == 0 ? Z.ganz(1, 5) : Z.ganz(0, 5);
        switch (stueck) {
        case 0:
            z << QStringLiteral("°Ü") + text(Z.ganz(1, 3));
            break;
        case 1:
            z << QStringLiteral("°XA");
            break;
        case 2:
            for (int i = Z.ganz(1, 6); i > 0; --i) {
                z << text(Z.ganz(1, 25)) + u' ' + beschriftung() + QStringLiteral(" Ende");
            }
            z << QString();
            break;
        default: {
            const int spalten = Z.ganz(2, 9);
            const int koepfe = Z.ganz(0, 2);
            QStringList def;
            // A rest column ("*") only where the others leave it room; columns of more than
            // the type area without one are narrowed to fit.
            int summe = 0;
            for (int c = 0; c < spalten; ++c) {
                const QString breite = Z.aus(breiten);
                const bool stern = c == spalten - 1 && summe + breite.toInt() <= 90 && Z.ja(40);
                summe += breite.toInt();
                def << (Z.ja(40) ? QStringLiteral("-") : QString())
                                + (stern ? QStringLiteral("*") : breite);
            }
            z << QStringLiteral("°TK%1|%2,").arg(koepfe).arg(Z.ganz(0, 3)) + def.join(u',');
            for (int k = 0; k < koepfe; ++k) {
                QStringList kopf;
                for (int c = 0; c < spalten; ++c) {
                    QStringList w;
                    for (int i = Z.ganz(1, 3); i > 0; --i) {
                        w << Z.aus(kopfwoerter);
                    }
                    kopf << w.join(u' ');
                }
                z << kopf.join(u'|');
            }
            for (int e = Z.ganz(1, 8); e > 0; --e) {
                for (int r = Z.ganz(1, 4) - 1; r >= 0; --r) {
                    QStringList zellen = {r == 0 ? QStringLiteral("t%1").arg(++name) : QString()};
                    for (int c = 1; c < spalten; ++c) {
                        const int art = Z.ganz(0, 9);
                        zellen << (art < 5   ? zahl()
                                   : art < 7 ? beschriftung()
                                   : art < 9 ? text(Z.ganz(0, 4)).section(u' ', 1)
                                             : QString());
                    }
                    z << zellen.join(u'|');
                }
            }
            if (spalten > 2 && Z.ja(40)) {
                z << QStringLiteral("°ZOC2r|Or")
                  << QStringLiteral("Summe t%1|").arg(++name) + zahl();
            }
            z << QString();
            break;
        }
        }
    }
    z << text(3);
    return z;
}

// Random documents of the report language (zufallsdokument), each through both routes on A4:
// no word overprints another or stands over a table's rule, no label is parted from its
// figure, and the page check and the PDFs find nothing wrong.
TEST_F(Layoutberichte, RandomDocumentsDrawNoWordOverAnother)
{
    for (unsigned keim = 1; keim <= 32; ++keim) {
        SCOPED_TRACE(keim);
        test::Zufall zufall(keim);
        DruckDokument dokument;
        dokument.Zeilen() = zufallsdokument(zufall);
        const QStringList fehler = druckbildFehler(dokument,
                                                   pfad(QStringLiteral("zufall%1").arg(keim)));
        EXPECT_TRUE(fehler.isEmpty()) << fehler.mid(0, 30).join(u'\n').toStdString() << "\n"
                                      << dokument.Zeilen().join(u'\n').toStdString();
    }
}

// A short table without head rows that begins a document (no page head of the program's):
// the layout route prints its rows once, not on every page, and the page head of a room's
// report still on every page it runs on.
TEST_F(Layoutberichte, OnlyTheProgramsPageHeadRepeatsOnEveryPage)
{
    for (const bool raumkopf : {false, true}) {
        SCOPED_TRACE(raumkopf ? "room head" : "short table");
        QStringList z = {QStringLiteral("°H10"), QStringLiteral("°TK0|0,20,50,-30")};
        z << (raumkopf ? QStringLiteral("Projekt-Nr: 7|Saal|Bearbeiter: t1")
                       : QStringLiteral("Kunde t1|Saal|Nr. 4"));
        z << QStringLiteral("°ZC2U|Ur") << QStringLiteral("Raum t2|Änderung: heute") << QString();
        for (int i = 0; i < 150; ++i) {
            z << QStringLiteral("Text %1 danach").arg(i);
        }
        DruckDokument dokument;
        dokument.Zeilen() = z;
        Aufnahme aufnahme;
        QList<LayoutSeite> seiten;
        ASSERT_NO_FATAL_FAILURE(layoutWeg(dokument, aufnahme, kA4Hochformat, &seiten));
        ASSERT_GE(seiten.size(), 3);
        EXPECT_EQ(aufnahme.count(QStringLiteral("Raum t2")), raumkopf ? int(seiten.size()) : 1);
        if (!raumkopf) {
            const QStringList fehler = pdfFehler(dokument, pfad(QStringLiteral("kopflos")));
            EXPECT_TRUE(fehler.isEmpty()) << fehler.join(u'\n').toStdString();
        }
    }
}

// Turned cells in the fifth and sixth columns grow their row in both routes: each turned text
// stands inside its row, from the top of the row's other cells down to the row after it.
TEST_F(Layoutberichte, TurnedCellsGrowTheirRowInEveryColumn)
{
    const DruckDokument dokument = umbruchDokument("gedreht-fuenfte-spalte.txt");
    for (const bool ueberLayout : {false, true}) {
        SCOPED_TRACE(ueberLayout ? "layout" : "preview");
        Aufnahme aufnahme;
        ASSERT_NO_FATAL_FAILURE(aufA4(dokument, aufnahme, ueberLayout));
        ASSERT_EQ(aufnahme.turnedTexts.size(), 2);
        const int zeileOben = aufnahme.find(QStringLiteral("Nr")).y;
        const int naechste = aufnahme.find(QStringLiteral("E1")).y;
        ASSERT_GT(zeileOben, aufnahme.find(QStringLiteral("Zeile davor drei")).y);
        aufnahme.SetFontStyle({});
        for (const test::RecordedText &t : std::as_const(aufnahme.turnedTexts)) {
            aufnahme.SetFontHeight(t.height);
            EXPECT_GE(t.y - aufnahme.TextWidth(t.text), zeileOben) << t.text.toStdString();
            EXPECT_LE(t.y, naechste) << t.text.toStdString();
        }
    }
}

// A label and its figure in narrow columns: in both routes each stays whole ("ß =66°" as
// well as "Si = 0,96", whatever the text before it in its cell), no text with a figure is set
// below 6.5 pt, and none overprints another.
TEST_F(Layoutberichte, ALabelStaysWithItsFigureAtAReadableSize)
{
    DruckDokument dokument = umbruchDokument("beschriftung-klein.txt");
    QStringList &z = dokument.Zeilen();
    const QString fenster = QStringLiteral("h: 40°  a: 180° ß =66°");
    // In a column of 25 %, the window's row breaks before, inside and after its labels.
    z << QStringLiteral("°TK0|1,5,-10,25");
    for (int n = 0; n <= 40; ++n) {
        z << QStringLiteral("%1|12,5|%2 %3").arg(n).arg(QString(n, u'x'), fenster);
    }
    z << QString();
    for (const bool ueberLayout : {false, true}) {
        SCOPED_TRACE(ueberLayout ? "layout" : "preview");
        Aufnahme aufnahme;
        ASSERT_NO_FATAL_FAILURE(aufA4(dokument, aufnahme, ueberLayout));
        int ganz = 0;
        double kleinste = 1e9;
        QString klein;
        for (const test::RecordedText &t : std::as_const(aufnahme.texts)) {
            const QString text = t.text.simplified();
            ganz += text.endsWith(QStringLiteral("ß =66°")) ? 1 : 0;
            EXPECT_FALSE(text.startsWith(u'=')) << text.toStdString();
            const double punkt = std::abs(t.height) * 72.0 / aufnahme.GetPixelsPerInch();
            if (text.contains(QRegularExpression(QStringLiteral("[0-9]"))) && punkt < kleinste) {
                kleinste = punkt;
                klein = text;
            }
        }
        EXPECT_EQ(ganz, 41);
        EXPECT_GE(kleinste, 6.5) << klein.toStdString();
        EXPECT_GE(aufnahme.count(QStringLiteral("Si = 0,96")), 1);
        // Whole in their cells: no word overprints another or runs past the type area.
        const QString pdf = pfad(ueberLayout ? QStringLiteral("beschriftung_layout.pdf")
                                             : QStringLiteral("beschriftung_vorschau.pdf"));
        if (!pdfSeitenText(dokument, ueberLayout, pdf) || !woerterEinzeln(pdf)) {
            GTEST_SKIP() << "pdftotext fehlt";
        }
    }
}

} // namespace
} // namespace frigano
