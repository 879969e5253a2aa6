/*
 * Checks the city table three ways: the embedded "citydat" block as LiesStaedteTabelle parses it,
 * the generator that must rebuild the committed citydat.txt byte for byte, and the line parser's
 * rules for bad rows, display text and coordinates. StadtZeilenText yields "Land -
 * Stadt|longitude|latitude|offset|altitude", which the tests split on '|'; its first field is also
 * the entry StadtZumOrt looks for.
 */
#include "controls/calendar/logic/staedtetabelle.h"

#include "base/binarydata.h"
#include "base/codec1252.h"

#include "citytable/staedtegenerator.h"

#include <QFile>

#include <gtest/gtest.h>

namespace frigano {
namespace {

TEST(Staedtetabelle, BlockImProgramm)
{
    TBinaryData block(QStringLiteral("citydat"));
    ASSERT_TRUE(block.Compressed());
    const QStringList zeilen = block.Lines();
    EXPECT_EQ(zeilen.at(178),
              QStringLiteral("\"Deutschland\",\"\",\"Essen\",7,0,38,\"O\",51,27,25,\"N\",1,108,"
                             "\"Europe/Berlin\""));
    EXPECT_EQ(zeilen.at(1218),
              QStringLiteral("\"Arktis\",\"\",\"Nordpol\",0,0,0,\"W\",89,59,0,"
                             "\"N\",0,,\"Etc/UTC\""));
    EXPECT_EQ(zeilen.at(1219),
              QStringLiteral("\"Antarktis\",\"\",\"Südpol\",0,0,0,\"W\",89,59,"
                             "0,\"S\",0,,\"Etc/UTC\""));
    // The row after the last city is empty, so rows 0 to 1219 are cities and the parser must yield
    // exactly 1220.
    EXPECT_TRUE(zeilen.at(1220).isEmpty());

    const QList<tStadt> staedte = LiesStaedteTabelle();
    ASSERT_EQ(staedte.size(), 1220);
    QStringList texte;
    QSet<QString> laender;
    int usa = 0;
    for (const tStadt &s : staedte) {
        // Only "Land - Stadt" is kept, the text StadtZumOrt searches, so the uniqueness check
        // below rules out two rows it could confuse.
        texte.append(StadtZeilenText(s).section(QLatin1Char('|'), 0, 0));
        laender.insert(s.Land);
        if (s.Land == QLatin1String("USA")) {
            ++usa;
            EXPECT_FALSE(s.Staat.isEmpty());
        }
    }
    EXPECT_EQ(laender.size(), 181 + 2);
    EXPECT_EQ(usa, 256);
    EXPECT_EQ(QSet<QString>(texte.begin(), texte.end()).size(), texte.size());

    const tStadt &essen = staedte.at(178);
    EXPECT_EQ(StadtZeilenText(essen),
              QStringLiteral("Deutschland - Essen|7° 00' 38\" O|51° 27' 25\" N|+1h|108"));
    // Reading the text back gives 7 + 0/60 + 38/3600 = 7.010556, negated because an "O" longitude
    // reads as negative; 51 + 27/60 + 25/3600 = 51.456944 stays positive for "N".
    EXPECT_NEAR(double(KoordinateAusText(StadtZeilenText(essen).section(QLatin1Char('|'), 1, 1))),
                -7.010556,
                1e-6);
    EXPECT_NEAR(double(KoordinateAusText(StadtZeilenText(essen).section(QLatin1Char('|'), 2, 2))),
                51.456944,
                1e-6);
    // With no remembered city the full table selects row 178, Essen, whereas the short tables in
    // SchlechteZeilen fall back to row 0.
    EXPECT_EQ(StadtZumOrt(texte, QString()), 178);
    EXPECT_EQ(texte.at(StadtZumOrt(texte, QString())), QStringLiteral("Deutschland - Essen"));
    EXPECT_EQ(StadtZumOrt(texte, QStringLiteral("USA - Buffalo")),
              texte.indexOf(QStringLiteral("USA - Buffalo")));
    // Buffalo's altitude field is empty, so its text ends at the last bar; Herat's does too.
    EXPECT_EQ(StadtZeilenText(staedte.at(texte.indexOf(QStringLiteral("USA - Buffalo")))),
              QStringLiteral("USA - Buffalo|78° 52' 00\" W|42° 53' 00\" N|-5h|"));
    EXPECT_EQ(StadtZeilenText(staedte.at(0)),
              QStringLiteral("Afghanistan - Herat|62° 12' 00\" O|34° 20' 00\" N|+4h|"));
}

// The generator, run again on the committed inputs, gives the committed table.
TEST(Staedtetabelle, GeneratorErgibtDieTabelle)
{
    QString fehler;
    const QByteArray neu = citytable::ErzeugeTabelle(QStringLiteral(FRIGANO_CITIES_DIR "/quellen"),
                                                     &fehler);
    // An empty result means failure, and fehler then holds the reason printed here.
    ASSERT_FALSE(neu.isEmpty()) << fehler.toStdString();
    QFile datei(QStringLiteral(FRIGANO_CITIES_DIR "/citydat.txt"));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray alt = datei.readAll();
    EXPECT_TRUE(neu == alt) << "data/cities/citydat.txt differs from the generator's output";
    // Windows-1252 with CR LF: every line break is CR LF, the umlauts one byte each.
    EXPECT_EQ(alt.count("\r\n"), alt.count('\n'));
    EXPECT_TRUE(alt.contains(toAnsi(QStringLiteral("\"Südpol\""))));
}

TEST(Staedtetabelle, SchlechteZeilen)
{
    // Only "Gut" and "Mit Hoehe" come through. Rows with too few fields, letters in a number, no
    // time zone, a direction other than O or W, or a non-numeric altitude are dropped. The blank
    // row stops reading, so "NachLeerzeile" is never parsed.
    const QStringList zeilen = {
            QStringLiteral("\"A\",\"\",\"Gut\",1,2,3,\"O\",4,5,6,\"N\",1,,\"Etc/UTC\""),
            QStringLiteral("\"A\",\"\",\"Kurz\",1,2,3,\"O\",4,5,6,\"N\",1"),
            QStringLiteral("\"A\",\"\",\"Buchstaben\",1,zwei,3,\"O\",4,5,6,\"N\",1,,\"Etc/UTC\""),
            QStringLiteral("\"A\",\"\",\"OhneZone\",1,2,3,\"O\",4,5,6,\"N\",1,,"),
            QStringLiteral("\"A\",\"\",\"Richtung\",1,2,3,\"X\",4,5,6,\"N\",1,,\"Etc/UTC\""),
            QStringLiteral("\"A\",\"\",\"Hoehe\",1,2,3,\"O\",4,5,6,\"N\",1,hoch,\"Etc/UTC\""),
            QStringLiteral("\"A\",\"\",\"Mit Hoehe\",1,02,03,\"W\",4,05,6,\"S\",-3,12,\"Etc/UTC\""),
            QStringLiteral("   "),
            QStringLiteral("\"A\",\"\",\"NachLeerzeile\",1,2,3,\"O\",4,5,6,\"N\",1,,\"Etc/UTC\""),
    };
    const QList<tStadt> staedte = LiesStaedte(zeilen);
    ASSERT_EQ(staedte.size(), 2);
    EXPECT_EQ(staedte[0].Stadt, QStringLiteral("Gut"));
    // Minutes and seconds print with two digits whether written 02 or 2, and the offset -3 prints
    // as -3h.
    EXPECT_EQ(StadtZeilenText(staedte[1]),
              QStringLiteral("A - Mit Hoehe|1° 02' 03\" W|4° 05' 06\" S|-3h|12"));
    EXPECT_EQ(StadtZeilenText(staedte[0]).section(QLatin1Char('|'), 3, 3), QStringLiteral("+1h"));
    EXPECT_TRUE(LiesStaedte({}).isEmpty());

    // The box's choice: a remembered city not found or a short table select row 0.
    EXPECT_EQ(StadtZumOrt({}, QString()), -1);
    EXPECT_EQ(StadtZumOrt({QStringLiteral("A - Gut")}, QString()), 0);
    EXPECT_EQ(StadtZumOrt({QStringLiteral("A - Gut"), QStringLiteral("A - B")},
                          QStringLiteral("X - Y")),
              0);
    EXPECT_EQ(StadtZumOrt({QStringLiteral("A - Gut"), QStringLiteral("A - B")},
                          QStringLiteral("A - B")),
              1);
}

TEST(Staedtetabelle, KoordinatenAusText)
{
    struct Fall
    {
        const char *text;
        double grad;
    };
    // "O" and "S" give negative degrees and "W" and "N" positive ones, e.g. 73 + 59/60 =
    // 73.983333. Degrees alone read as themselves; empty or unreadable text reads as 0.
    const Fall faelle[] = {
            {"7° 00' 38\" O", -7.010556},
            {"51° 27' 25\" N", 51.456944},
            {"73° 59' 00\" W", 73.983333},
            {"33° 55' 00\" S", -33.916667},
            {"89° 59' 00\" N", 89.983333},
            {"", 0},
            {"12°", 12},
            {"abc", 0},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_NEAR(double(KoordinateAusText(QString::fromUtf8(f.text))), f.grad, 1e-6);
    }
}

} // namespace
} // namespace frigano
