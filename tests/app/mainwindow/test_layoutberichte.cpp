#include "friganofenster.h"

#include "print/layoutform/druck2form.h"
#include "print/pdfausgabe.h"

#include "support/poppler.h"

#include "base/datetime.h"

#include <QDir>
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
};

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
}

} // namespace
} // namespace frigano
