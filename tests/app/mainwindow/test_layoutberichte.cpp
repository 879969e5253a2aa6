#include "friganofenster.h"

#include "print/layout/druckrender.h"
#include "print/layout/standardlayout.h"
#include "print/layoutform/druck2form.h"
#include "print/pdfausgabe.h"
#include "print/renderer.h"
#include "print/seitenspeicher.h"

#include "support/recordingcanvas.h"

#include "support/poppler.h"

#include "base/datetime.h"

#include <QBuffer>
#include <QDir>
#include <QMap>
#include <QRegularExpression>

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

void vorschauWeg(const DruckDokument &Dokument, Aufnahme &Oberflaeche)
{
    SeitenSpeicher seiten(kLangesPapier);
    Oberflaeche.page = [&] { return seiten.Anzahl(); };
    DruckRenderer renderer;
    renderer.aufbauen(Dokument, seiten, Oberflaeche);
}

void layoutWeg(const DruckDokument &Dokument, Aufnahme &Oberflaeche)
{
    SeitenSpeicher seiten(kLangesPapier);
    Oberflaeche.page = [&] { return seiten.Anzahl(); };
    TDruckRender renderer;
    renderer.setVorschau(&seiten);
    QByteArray layout = StandardLayoutDaten();
    QBuffer puffer(&layout);
    puffer.open(QIODevice::ReadOnly);
    ASSERT_TRUE(renderer.LayoutLadenStream(&puffer));
    renderer.Convert(Dokument.Zeilen());
    renderer.ausgabe(Oberflaeche);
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

// Every report of "Zeichensaal" and of the building, printed through the preview and through
// the layout: the same rows, the same figures in the same cells.
TEST_F(Layoutberichte, BothRoutesPrintEveryReportAlike)
{
    starten();
    klickeZeile(QStringLiteral("Zeichensaal"));
    const KuehlFormTeile &t = fenster().Teile();
    const std::pair<const char *, Tmybtn *> berichte[] = {
            {"EDV-Verfahren", t.edvbtn},
            {"KurzVerfahren", t.kurzbtn},
            {"Wärmebedarf", t.heizbtn},
            {"Raumaufbau", t.Raumaufbaubtn},
            {"Jahresverlauf", t.Jahresbtn},
            {"Gebäudekühllast", t.gebaeudeCoolbtn},
            {"Gebäudewärmebedarf", t.gebaeudeHeatbtn},
    };
    for (const auto &[name, knopf] : berichte) {
        SCOPED_TRACE(name);
        const DruckDokument dokument = berichtDokument(knopf);
        ASSERT_GT(dokument.Zeilen().size(), 10);
        int gleicheZeilen = 0;
        routenGleich(dokument, gleicheZeilen);
        EXPECT_GT(gleicheZeilen, 10);
    }
}

} // namespace
} // namespace frigano
