#include "print/pdfausgabe.h"

#include "print/seitenspeicher.h"

#include "draw/canvas.h"
#include "base/proginfo.h"

#include "support/fakes.h"
#include "support/poppler.h"

#include <QFile>
#include <QLine>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTransform>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace frigano;

namespace {

// Arial 10 pt on a page of 254 dpi, texts without background.
void arial10(TCanvasOri &Flaeche)
{
    CanvasFont font;
    font.Name = QStringLiteral("Arial");
    font.Height = fontHeightFromSize(10, 254);
    font.PixelsPerInch = 254;
    Flaeche.SetFont(font);
    Flaeche.SetBrushStyle(bsClear);
}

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
        arial10(flaeche);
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

// Texts in several fonts, styles, colours and script modes, with kerning pairs, a trailing
// blank and a text drawn twice.
void textSzene(TCanvasOri &Flaeche)
{
    arial10(Flaeche);
    Flaeche.TextOut(200, 200, QStringLiteral("AVATAR Wagen, Tür 123,45 W/m² °C"));
    Flaeche.TextOut(200, 300, QStringLiteral("Summe "));
    Flaeche.TextOut(900, 300, QStringLiteral("Summe "));
    Flaeche.SetFontStyle(TFontStyles(fsBold));
    Flaeche.SetFontHeight(fontHeightFromSize(14, 254));
    Flaeche.TextOut(200, 450, QStringLiteral("Überschrift To Ya"));
    Flaeche.SetFontStyle(TFontStyles(fsItalic));
    Flaeche.SetFontColor(0x0000C0);
    Flaeche.TextOut(200, 600, QStringLiteral("kursiv und rot"));
    Flaeche.SetSubSuper(ssSubscript);
    Flaeche.TextOut(200, 700, QStringLiteral("K"));
    Flaeche.SetSubSuper(ssSuperscript);
    Flaeche.TextOut(300, 700, QStringLiteral("2"));
    Flaeche.SetSubSuper(ssNormal);
    Flaeche.SetFontName(QStringLiteral("Times New Roman"));
    Flaeche.TextOut(200, 800, QStringLiteral("AVATAR Wagen, Tür 123,45 W/m² °C"));
}

// The page contents of a PDF (its compressed streams, inflated), in file order.
QList<QByteArray> seitenInhalte(const QString &Datei)
{
    QFile f(Datei);
    if (!f.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray pdf = f.readAll();
    QList<QByteArray> inhalte;
    qsizetype pos = 0;
    while ((pos = pdf.indexOf("stream\n", pos)) >= 0) {
        const qsizetype start = pos + 7;
        if (pos >= 3 && pdf.mid(pos - 3, 3) == "end") {
            pos = start;
            continue;
        }
        const qsizetype ende = pdf.indexOf("endstream", start);
        if (ende < 0) {
            break;
        }
        const qsizetype woerterbuch = pdf.lastIndexOf("<<", pos);
        if (pdf.mid(woerterbuch, pos - woerterbuch).contains("/FlateDecode")) {
            // qUncompress wants the expected size in front.
            inhalte << qUncompress(QByteArray("\x00\x10\x00\x00", 4) + pdf.mid(start, ende - start));
        }
        pos = ende + 9;
    }
    return inhalte;
}

// The text objects (font, size, glyphs and their places) of a PDF's page contents, the
// font objects' numbers left out.
QStringList textObjekte(const QString &Datei)
{
    static const QRegularExpression objekt(QStringLiteral(R"(BT\s+/F\d+\s+(.*?)ET\s)"),
                                           QRegularExpression::DotMatchesEverythingOption);
    QStringList objekte;
    for (const QByteArray &inhalt : seitenInhalte(Datei)) {
        auto treffer = objekt.globalMatch(QString::fromLatin1(inhalt));
        while (treffer.hasNext()) {
            objekte << treffer.next().captured(1);
        }
    }
    return objekte;
}

// What a page's contents paint: the text objects and the rectangles of its paths in order,
// each rectangle in the page's tenths of a millimetre from its top left corner, with the fill
// colour it was painted in. Read from the operators, whatever Qt's spelling of numbers,
// transformation matrices or colours.
struct Seitenbild
{
    struct Rechteck
    {
        QRectF lage;
        bool gefuellt = false;
        QList<double> farbe;
        int nachTexten = 0; // text objects begun before it
    };
    int texte = 0;
    QList<Rechteck> rechtecke;
};

// The words of a content stream; strings stand as "()" or "<>".
QList<QByteArray> inhaltsWoerter(const QByteArray &Inhalt)
{
    static const QByteArray leer(" \t\r\n\f", 5);
    static const QByteArray trenner(" \t\r\n\f()<>[]/", 13);
    QList<QByteArray> woerter;
    qsizetype i = 0;
    while (i < Inhalt.size()) {
        const char c = Inhalt[i];
        if (leer.contains(c) || c == '\0') {
            ++i;
        } else if (c == '(') {
            for (int tiefe = 0; i < Inhalt.size(); ++i) {
                if (Inhalt[i] == '\\') {
                    ++i;
                } else if (Inhalt[i] == '(') {
                    ++tiefe;
                } else if (Inhalt[i] == ')' && --tiefe == 0) {
                    break;
                }
            }
            ++i;
            woerter << "()";
        } else if (Inhalt.mid(i, 2) == "<<" || Inhalt.mid(i, 2) == ">>") {
            woerter << Inhalt.mid(i, 2);
            i += 2;
        } else if (c == '<') {
            const qsizetype ende = Inhalt.indexOf('>', i);
            i = ende < 0 ? Inhalt.size() : ende + 1;
            woerter << "<>";
        } else {
            qsizetype ende = i + 1;
            while (ende < Inhalt.size() && !trenner.contains(Inhalt[ende])) {
                ++ende;
            }
            woerter << Inhalt.mid(i, ende - i);
            i = ende;
        }
    }
    return woerter;
}

Seitenbild seitenbild(const QByteArray &Inhalt, double SeitenhoeheInPunkt)
{
    Seitenbild bild;
    QList<QTransform> gesichert;
    QTransform ctm;
    QList<double> zahlen;
    QList<double> farbe;
    qsizetype offen = 0; // rectangles of the path not yet painted
    const double zehntelMm = 254.0 / 72.0;
    for (const QByteArray &w : inhaltsWoerter(Inhalt)) {
        bool istZahl = false;
        const double wert = w.toDouble(&istZahl);
        if (istZahl) {
            zahlen << wert;
            continue;
        }
        const qsizetype n = zahlen.size();
        if (w == "q") {
            gesichert << ctm;
        } else if (w == "Q" && !gesichert.isEmpty()) {
            ctm = gesichert.takeLast();
        } else if (w == "cm" && n >= 6) {
            ctm = QTransform(zahlen[n - 6],
                             zahlen[n - 5],
                             zahlen[n - 4],
                             zahlen[n - 3],
                             zahlen[n - 2],
                             zahlen[n - 1])
                  * ctm;
        } else if ((w == "rg" || w == "sc" || w == "scn") && n >= 3) {
            farbe = zahlen.mid(n - 3);
        } else if (w == "g" && n >= 1) {
            farbe = {zahlen[n - 1], zahlen[n - 1], zahlen[n - 1]};
        } else if (w == "BT") {
            ++bild.texte;
        } else if (w == "re" && n >= 4) {
            const QRectF punkte = ctm.mapRect(
                    QRectF(zahlen[n - 4], zahlen[n - 3], zahlen[n - 2], zahlen[n - 1]).normalized());
            Seitenbild::Rechteck r;
            r.lage = QRectF(punkte.left() * zehntelMm,
                            (SeitenhoeheInPunkt - punkte.bottom()) * zehntelMm,
                            punkte.width() * zehntelMm,
                            punkte.height() * zehntelMm);
            r.nachTexten = bild.texte;
            bild.rechtecke << r;
            ++offen;
        } else if (w == "f" || w == "f*" || w == "F" || w == "S" || w == "s" || w == "n"
                   || w.startsWith('B') || w.startsWith('b')) {
            for (qsizetype k = bild.rechtecke.size() - offen; k < bild.rechtecke.size(); ++k) {
                bild.rechtecke[k].gefuellt = w.startsWith('f') || w == "F";
                bild.rechtecke[k].farbe = farbe;
            }
            offen = 0;
        }
        zahlen.clear();
    }
    return bild;
}

// The page of a one-page file that holds texts, as seitenbild reads it.
Seitenbild textSeite(const QString &Datei)
{
    QFile f(Datei);
    if (!f.open(QIODevice::ReadOnly)) {
        return {};
    }
    static const QRegularExpression medienbox(
            QStringLiteral(R"(/MediaBox\s*\[\s*0\s+0\s+[0-9.]+\s+([0-9.]+)\s*\])"));
    const QRegularExpressionMatch format = medienbox.match(QString::fromLatin1(f.readAll()));
    if (!format.hasMatch()) {
        return {};
    }
    Seitenbild seite;
    for (const QByteArray &strom : seitenInhalte(Datei)) {
        // The page, not the font's program.
        const Seitenbild s = seitenbild(strom, format.captured(1).toDouble());
        if (s.texte > 0) {
            seite = s;
        }
    }
    return seite;
}

// How often Regel stands among the page's rectangles, to a twentieth of a unit.
qsizetype mal(const Seitenbild &Seite, const QRectF &Regel)
{
    const auto nah = [](double a, double b) { return std::abs(a - b) < 0.05; };
    return std::count_if(Seite.rechtecke.cbegin(), Seite.rechtecke.cend(), [&](const auto &r) {
        return nah(r.lage.x(), Regel.x()) && nah(r.lage.y(), Regel.y())
               && nah(r.lage.width(), Regel.width()) && nah(r.lage.height(), Regel.height());
    });
}

// The page's rectangles as "x y width height (texts before it)", for failure messages.
std::string rechteckListe(const Seitenbild &Seite)
{
    QStringList gesehen;
    for (const Seitenbild::Rechteck &r : std::as_const(Seite.rechtecke)) {
        gesehen << QStringLiteral("%1 %2 %3 %4 (%5)")
                           .arg(r.lage.x())
                           .arg(r.lage.y())
                           .arg(r.lage.width())
                           .arg(r.lage.height())
                           .arg(r.nachTexten);
    }
    return gesehen.join(u'\n').toStdString();
}

} // namespace

TEST_F(PdfAusgabe, TextsComeOutAsDrawingThemStraightIntoTheWriter)
{
    TCanvasOri flaeche(speicher.Canvas());
    speicher.beginDoc();
    textSzene(flaeche);
    speicher.endDoc();
    const QString bericht = datei("bericht.pdf");
    QString fehler;
    ASSERT_TRUE(SaveAsPDF(speicher, bericht, pdfDokumentInfo(), PdfWeg::Intern, fehler));

    const QString direkt = datei("direkt.pdf");
    {
        QPdfWriter writer(direkt);
        writer.setResolution(254);
        writer.setPageLayout(speicher.Layout(0));
        QPainter maler(&writer);
        TCanvasOri direktFlaeche(&maler);
        textSzene(direktFlaeche);
    }

    const QStringList erwartet = textObjekte(direkt);
    ASSERT_EQ(erwartet.size(), 8) << erwartet.join(u'\n').toStdString();
    EXPECT_EQ(textObjekte(bericht), erwartet);
}

// A table whose cells each draw their four edges, as a report's table does: its rules reach
// the file whole, each once, as a filled rectangle after the texts, in the colour drawn.
TEST_F(PdfAusgabe, TableRulesComeOutWholeAndOnce)
{
    TCanvasOri flaeche(speicher.Canvas());
    speicher.beginDoc();
    arial10(flaeche);
    flaeche.SetPenColor(0x404040);
    for (int zeile = 0; zeile < 3; ++zeile) {
        const int y = 400 + 50 * zeile;
        for (int spalte = 0; spalte < 2; ++spalte) {
            const int x = 200 + 300 * spalte;
            flaeche.TextOut(x + 5, y + 5, QStringLiteral("Zelle %1").arg(zeile));
            flaeche.Line(x, y, x, y + 50);
            flaeche.Line(x, y, x + 300, y);
            flaeche.Line(x, y + 50, x + 300, y + 50);
            flaeche.Line(x + 300, y, x + 300, y + 50);
        }
    }
    speicher.endDoc();
    const QString bericht = datei("tabelle.pdf");
    QString fehler;
    ASSERT_TRUE(SaveAsPDF(speicher, bericht, pdfDokumentInfo(), PdfWeg::Intern, fehler));

    const Seitenbild seite = textSeite(bericht);
    ASSERT_EQ(seite.texte, 6);
    // Four rules across, three down, each from end to end, each a path of its own (which a
    // viewer snaps to its pixels), after the last text.
    ASSERT_EQ(seite.rechtecke.size(), 7) << rechteckListe(seite);
    for (const QRectF &regel :
         {QRectF(200, 400, 600, 1), QRectF(200, 550, 600, 1), QRectF(500, 400, 1, 150)}) {
        EXPECT_EQ(mal(seite, regel), 1) << regel.x() << " " << regel.y() << " of\n"
                                        << rechteckListe(seite);
    }
    for (const Seitenbild::Rechteck &r : std::as_const(seite.rechtecke)) {
        EXPECT_TRUE(r.gefuellt);
        EXPECT_EQ(r.nachTexten, 6);
        ASSERT_EQ(r.farbe.size(), 3);
        for (const double kanal : r.farbe) {
            EXPECT_NEAR(kanal, 0x40 / 255.0, 0.5 / 255);
        }
    }
}

// A chart's grid with a label drawn over one of its lines: the rules kept back are drawn
// before the label, so that it stays above them; a text beside the rules leaves the rules
// after it kept back and joined. FRIGANO_PDF_BEHALTEN names a folder for a copy.
TEST_F(PdfAusgabe, LabelsStayAboveTheRulesTheyCross)
{
    TCanvasOri flaeche(speicher.Canvas());
    speicher.beginDoc();
    arial10(flaeche);
    auto gitter = [&](int Oben) {
        flaeche.SetPenColor(0x808080);
        for (int i = 0; i < 5; ++i) {
            flaeche.Line(200, Oben + 100 * i, 1000, Oben + 100 * i);
            flaeche.Line(200 + 200 * i, Oben, 200 + 200 * i, Oben + 400);
        }
    };
    gitter(400);
    // Its letters from 480 to about 515: across the line at 500.
    flaeche.SetFontColor(clRed);
    flaeche.TextOut(450, 480, QStringLiteral("Beschriftung"));
    gitter(1000);
    // Between the lines at 1100 and 1200 and right of the one at 200.
    flaeche.TextOut(250, 1130, QStringLiteral("frei"));
    speicher.endDoc();
    const QString bericht = datei("gitter.pdf");
    QString fehler;
    ASSERT_TRUE(SaveAsPDF(speicher, bericht, pdfDokumentInfo(), PdfWeg::Intern, fehler));
    if (const QString kopie = qEnvironmentVariable("FRIGANO_PDF_BEHALTEN"); !kopie.isEmpty()) {
        QFile::remove(kopie + QStringLiteral("/gitter.pdf"));
        QFile::copy(bericht, kopie + QStringLiteral("/gitter.pdf"));
    }
    const Seitenbild seite = textSeite(bericht);
    ASSERT_EQ(seite.texte, 2);
    // The rules the label crosses come before it, whatever Qt's spelling of them.
    for (const QRectF &regel : {QRectF(200, 500, 800, 1), QRectF(600, 400, 1, 400)}) {
        const auto r = std::find_if(seite.rechtecke.cbegin(),
                                    seite.rechtecke.cend(),
                                    [&](const auto &R) {
                                        return mal(Seitenbild{0, {R}}, regel);
                                    });
        ASSERT_NE(r, seite.rechtecke.cend()) << regel.y() << "\n" << rechteckListe(seite);
        EXPECT_EQ(r->nachTexten, 0) << regel.y() << "\n" << rechteckListe(seite);
    }
    // The second grid still comes whole after the text beside it.
    EXPECT_EQ(mal(seite, QRectF(200, 1100, 800, 1)), 1) << rechteckListe(seite);
    for (const Seitenbild::Rechteck &r : std::as_const(seite.rechtecke)) {
        if (r.lage.top() >= 1000) {
            EXPECT_EQ(r.nachTexten, 2) << rechteckListe(seite);
        }
    }
}

// A cell's edges drawn together (as the renderer draws them) write the page that drawing them
// one by one writes: rules of two widths and colours, of no length, slanted and reaching off
// the page, with texts across them and beside them.
TEST_F(PdfAusgabe, RulesDrawnTogetherWriteThePageOfRulesDrawnOneByOne)
{
    const QList<QLine> linien = {QLine(200, 200, 200, 260),
                                 QLine(200, 260, 500, 260),
                                 QLine(500, 200, 500, 260),
                                 QLine(500, 200, 500, 200),
                                 QLine(520, 200, 900, 330),
                                 QLine(1800, 400, 2300, 400),
                                 QLine(300, -50, 300, 100),
                                 QLine(200, 260, 200, 320)};
    QList<QList<QByteArray>> seiten;
    for (const bool zusammen : {false, true}) {
        SeitenSpeicher eigene;
        TCanvasOri flaeche(eigene.Canvas());
        arial10(flaeche);
        eigene.beginDoc();
        for (const TColor farbe : {clBlack, TColor(0x00404040)}) {
            flaeche.SetPenColor(farbe);
            for (const int breite : {1, 4}) {
                flaeche.SetPenWidth(breite);
                if (zusammen) {
                    flaeche.Linien(linien.constData(), int(linien.size()));
                } else {
                    for (const QLine &l : linien) {
                        flaeche.Line(l.x1(), l.y1(), l.x2(), l.y2());
                    }
                }
                flaeche.TextOut(180, 240, QStringLiteral("quer über die Linien"));
                flaeche.TextOut(220, 210, QStringLiteral("Zelle"));
            }
        }
        eigene.endDoc();
        const QString pdf = datei(zusammen ? "zusammen.pdf" : "einzeln.pdf");
        QString fehler;
        ASSERT_TRUE(SaveAsPDF(eigene, pdf, pdfDokumentInfo(), PdfWeg::Intern, fehler));
        seiten << seitenInhalte(pdf);
    }
    ASSERT_FALSE(seiten.at(0).isEmpty());
    EXPECT_EQ(seiten.at(0), seiten.at(1));
}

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
