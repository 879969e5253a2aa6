/*
 * Checks the logic layer's input rules through direct calls: which project file a start takes from
 * a value in the program's ini, case-insensitive name lookup, the name proposed for a copy, which
 * project names are refused, and the values given to room rows and time range rows. Each test
 * builds its own inputs. Table-driven cases use SCOPED_TRACE, so a failing row names its input.
 */
#include "app/logic/baumzeilen.h"
#include "app/logic/eingaberegeln.h"

#include "support/fakes.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace frigano {
namespace {

using EingaberegelnTest = test::FoundationTest;

TEST_F(EingaberegelnTest, StartFileFromTheProgramIni)
{
    // The temporary folder really exists, so the case that passes its path hands
    // ProjektdateiAusIni an existing directory rather than a file.
    QTemporaryDir ordner;
    // The folder with a trailing slash is the second argument, and every fallback result is
    // projekt.frg inside it.
    const QString w = ordner.path() + u'/';
    // Each case pairs an ini value with the file expected from it. A path to a .frg file is kept,
    // even when it does not exist. An empty value, the folder itself, and the two values whose
    // file part spells FRIGANO.FRG in another case or with an added suffix all give the fallback.
    const struct
    {
        QString wert;
        QString datei;
    } faelle[] = {
            {w + QStringLiteral("beispiel.frg"), w + QStringLiteral("beispiel.frg")},
            {QString(), w + QStringLiteral("projekt.frg")},
            {QStringLiteral("D:\\X\\FRIGANO.FRG"), w + QStringLiteral("projekt.frg")},
            {QStringLiteral("/a/Frigano.frg.alt"), w + QStringLiteral("projekt.frg")},
            {ordner.path(), w + QStringLiteral("projekt.frg")},
            {QStringLiteral("/gibt/es/nicht.frg"), QStringLiteral("/gibt/es/nicht.frg")},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.wert.toStdString());
        EXPECT_EQ(ProjektdateiAusIni(f.wert, w), f.datei);
    }
}

TEST_F(EingaberegelnTest, NamesCompareIgnoringCase)
{
    // The second name has an umlaut, so the checks below show that the case-insensitive comparison
    // also folds non-ASCII letters.
    const QStringList namen = {QStringLiteral("Büro"), QStringLiteral("Flur")};
    EXPECT_TRUE(NameVorhanden(namen, QStringLiteral("büro")));
    EXPECT_TRUE(NameVorhanden(namen, QStringLiteral("BÜRO")));
    // A trailing space is not trimmed, so it makes a different name.
    EXPECT_FALSE(NameVorhanden(namen, QStringLiteral("Büro ")));
    // An empty list never contains a name.
    EXPECT_FALSE(NameVorhanden({}, QStringLiteral("Büro")));
}

// The first free name is "Kopie <name>", then "Kopie (n) <name>" with the smallest free n from 2
// upward. A name counts as taken whatever its letter case.
TEST_F(EingaberegelnTest, ACopysNameIsFreeIgnoringCase)
{
    const QString buero = QStringLiteral("Buero 3");
    EXPECT_EQ(KopieName({buero}, buero), QStringLiteral("Kopie Buero 3"));
    // The upper-case "KOPIE BUERO 3" already takes the unnumbered form, so numbering starts at 2.
    EXPECT_EQ(KopieName({buero, QStringLiteral("KOPIE BUERO 3")}, buero),
              QStringLiteral("Kopie (2) Buero 3"));
    // Numbers 2 and 4 are taken, so the gap at 3 is filled rather than going past the highest
    // number.
    EXPECT_EQ(KopieName({buero,
                         QStringLiteral("Kopie Buero 3"),
                         QStringLiteral("Kopie (2) Buero 3"),
                         QStringLiteral("Kopie (4) Buero 3")},
                        buero),
              QStringLiteral("Kopie (3) Buero 3"));
    // Only the names as the copies spell them take a number, in any case.
    EXPECT_EQ(KopieName({buero, QStringLiteral("Kopie (2) Buero 3")}, buero),
              QStringLiteral("Kopie Buero 3"));
    // Only the lower- and upper-case forms take a slot here, the unnumbered one and (2). The
    // leading zero, the inner space, the longer room name and the missing space do not match the
    // copy pattern, so 3 is still free.
    EXPECT_EQ(KopieName({QStringLiteral("kopie buero 3"),
                         QStringLiteral("KOPIE (2) buero 3"),
                         QStringLiteral("Kopie (02) Buero 3"),
                         QStringLiteral("Kopie ( 3) Buero 3"),
                         QStringLiteral("Kopie (3) Buero 33"),
                         QStringLiteral("Kopie (3)Buero 3")},
                        buero),
              QStringLiteral("Kopie (3) Buero 3"));
    // Every number from 2 to 500 is taken, so the search has to go past 500.
    QStringList viele = {buero, QStringLiteral("Kopie Buero 3")};
    for (int n = 2; n <= 500; ++n) {
        viele << QStringLiteral("Kopie (%1) Buero 3").arg(n);
    }
    // A number far beyond int range sits among the names and does not change the answer of 501.
    viele << QStringLiteral("Kopie (99999999999) Buero 3");
    EXPECT_EQ(KopieName(viele, buero), QStringLiteral("Kopie (501) Buero 3"));
}

// A name is refused when it is empty, holds a path separator of either kind, or holds a control
// character (tab, newline, DEL). A vertical bar is accepted.
TEST_F(EingaberegelnTest, ProjectNamesThatCannotBeFileNamesAreRefused)
{
    EXPECT_TRUE(ProjektnameGueltig(QStringLiteral("Test")));
    EXPECT_TRUE(ProjektnameGueltig(QStringLiteral("Büro 2|Nord")));
    for (const QString &n : {QString(),
                             QStringLiteral("a/b"),
                             QStringLiteral("..\\b"),
                             QStringLiteral("a\tb"),
                             QStringLiteral("a\nb"),
                             QString(QChar(0x7f))}) {
        SCOPED_TRACE(n.toStdString());
        EXPECT_FALSE(ProjektnameGueltig(n));
    }
}

TEST_F(EingaberegelnTest, RowPicturesAndTimeRangeTexts)
{
    // The expected values are taken as given. Type 7 gets the same value as type 3.
    EXPECT_EQ(RaumBild(0), 73);
    EXPECT_EQ(RaumBild(1), 87);
    EXPECT_EQ(RaumBild(2), 88);
    EXPECT_EQ(RaumBild(3), 89);
    EXPECT_EQ(RaumBild(7), 89);

    // An entry whose first field is 1 gets no text and 0. Otherwise the second field -1 or -2
    // picks one of two fixed texts, and any other value gives "<second> bis <third>".
    const struct
    {
        ZeitraumEintrag z;
        const char *text;
        int bild;
    } faelle[] = {
            {{0, 1, 24}, "1 bis 24", 86},
            {{0, 8, 17}, "8 bis 17", 86},
            {{0, -1, 0}, "Personenabhängig", 86},
            {{0, -2, 0}, "Zeitraumabhänfig", 86},
            {{1, 8, 17}, "", 0},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(ZeitraumText(f.z), QString::fromUtf8(f.text));
        EXPECT_EQ(ZeitraumBild(f.z), f.bild);
    }
}

} // namespace
} // namespace frigano
