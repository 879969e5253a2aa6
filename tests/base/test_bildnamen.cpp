/*
 * Checks how image values of type tbild map to their "bi_" names and to positions in the image
 * list. BildFromName reads a name in any case, with an optional "+offset", and gives bi_none for
 * any result outside the value range. ImageIndexFromName adds the offset to the base value's
 * position instead. An unknown base name posts an info request on the fake ui of FoundationTest,
 * which the tests read through ui.requests.
 */
#include "base/bildnamen.h"

#include "support/fakes.h"

#include <QSet>

#include <gtest/gtest.h>

namespace frigano {
namespace {

using BildnamenTest = test::FoundationTest;

// Each row traces one parse. bi_Logo is expected wherever the offset falls back to -1, so it sits
// directly below bi_ok. Offsets that overflow, or that leave the range above or below, give
// bi_none.
TEST_F(BildnamenTest, BildFromNameReadsNameAndOffset)
{
    struct Fall
    {
        const char *name;
        tbild wert;
    };
    const Fall faelle[] = {
            {"BI_OK", bi_ok},
            {"bi_ok+1", bi_cancel},
            {"bi_ok+2", bi_retry},
            {"bi_ok+", bi_Logo}, // a bare "+" reads as -1
            {"bi_ok+x", bi_Logo}, // junk too
            {"bi_ok+ 2", bi_retry}, // blanks before the number are read over
            {"bi_Android+1", bi_bilderanzahl},
            {"bi_Android+5", bi_none}, // beyond the last value
            {"bi_none+-1", bi_none}, // below the first
            {"bi_ok+99999999999999999", bi_none},
            {"bi_ok+-9223372036854775808", bi_none},
            {"bi_adresse", bi_Adresse},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(BildFromName(QString::fromLatin1(f.name)), f.wert);
    }
    // Results out of range stay silent; only an unknown base name posts a message, as the next
    // test shows.
    EXPECT_TRUE(ui.requests.isEmpty());
}

TEST_F(BildnamenTest, UnknownNameShowsInformationInLowerCase)
{
    // An empty name gives bi_none here without a message, while ImageIndexFromName below does
    // report it.
    EXPECT_EQ(BildFromName(QString()), bi_none);
    EXPECT_TRUE(ui.requests.isEmpty());

    EXPECT_EQ(BildFromName(QStringLiteral("Xyz+3")), bi_none);
    ASSERT_EQ(ui.requests.size(), 1);
    EXPECT_EQ(ui.requests[0].kind, QStringLiteral("info"));
    // The message quotes only the base part, lower-cased, with the "+3" cut off.
    EXPECT_EQ(ui.requests[0].text, QStringLiteral("Bild \"xyz\" nicht gefunden"));

    // ImageIndexFromName reports an empty name too, quoting it as empty.
    EXPECT_EQ(ImageIndexFromName(QString()), -1);
    ASSERT_EQ(ui.requests.size(), 2);
    EXPECT_EQ(ui.requests[1].text, QStringLiteral("Bild \"\" nicht gefunden"));
}

TEST_F(BildnamenTest, ImageIndexFromNameAddsOffsetToPosition)
{
    EXPECT_EQ(ImageIndexFromName(QStringLiteral("bi_ok")), ImageIndexOfBild(bi_ok));
    EXPECT_EQ(ImageIndexFromName(QStringLiteral("bi_ok+2")), ImageIndexOfBild(bi_ok) + 2);
    // bi_Privat + 1 is bi_Firma's number, but the index is bi_Privat's position + 1.
    EXPECT_EQ(ImageIndexFromName(QStringLiteral("bi_Privat+1")), ImageIndexOfBild(bi_Adresse) + 1);
    // Positions past the list give -1, and no message is posted for them.
    EXPECT_EQ(ImageIndexFromName(QStringLiteral("bi_Android+5")), -1);
    EXPECT_EQ(ImageIndexFromName(QStringLiteral("bi_ok+1000000")), -1);
    EXPECT_TRUE(ui.requests.isEmpty());
}

TEST_F(BildnamenTest, PositionsShareAndSkipAsFixed)
{
    // bi_Plugin has no position by default; with 2 as the second argument it gets position 1.
    EXPECT_EQ(ImageIndexOfBild(bi_ok), 6);
    EXPECT_EQ(ImageIndexOfBild(bi_Plugin), -1);
    EXPECT_EQ(ImageIndexOfBild(bi_Plugin, 2), 1);
    EXPECT_EQ(ImageIndexOfBild(bi_bilderanzahl), -1);
    EXPECT_EQ(ImageIndexOfBild(tbild(400)), -1);
    EXPECT_EQ(ImageIndexOfBild(bi_Android, 1000), -1);
    EXPECT_EQ(ImageIndexOfBild(bi_Adresse), ImageIndexOfBild(bi_Privat));
    EXPECT_EQ(ImageIndexOfBild(bi_Adresse), ImageIndexOfBild(bi_Firma));
    EXPECT_EQ(ImageIndexOfBild(bi_Material), ImageIndexOfBild(bi_Montage));
    EXPECT_EQ(ImageIndexOfBild(bi_Aufgabe), ImageIndexOfBild(bi_Todo));
    EXPECT_EQ(ImageIndexOfBild(bi_Muster), ImageIndexOfBild(bi_Mahnung));
    EXPECT_EQ(ImageIndexOfBild(bi_serviceEinsatz), ImageIndexOfBild(bi_Serviceauftrag));

    // Counts the values without a position and checks that no two values with an own image share a
    // position. The 306 values checked, less the 10 without a position and the 6 that have a
    // position but no own image, leave 290 distinct positions.
    int ohne = 0;
    QSet<int> eigene;
    for (int i = 0; i <= bi_bilderanzahl; ++i) {
        const int position = ImageIndexOfBild(tbild(i));
        if (position < 0) {
            ++ohne;
        } else if (HatEigenesBild(tbild(i))) {
            EXPECT_FALSE(eigene.contains(position)) << i;
            eigene.insert(position);
        }
    }
    EXPECT_EQ(ohne, 10);
    EXPECT_EQ(eigene.size(), 306 - 10 - 6);
}

TEST_F(BildnamenTest, EveryNameFindsItsValue)
{
    for (int i = 0; i <= bi_bilderanzahl; ++i) {
        const QString name = BildName(tbild(i));
        // Every value, bi_bilderanzahl included, has a name, and its upper-cased name must read
        // back to the same value, so no two names are equal regardless of case.
        ASSERT_TRUE(name.startsWith(QStringLiteral("bi_"))) << i;
        EXPECT_EQ(BildFromName(name.toUpper()), tbild(i)) << name.toStdString();
    }
    EXPECT_EQ(BildName(bi_ok), QStringLiteral("bi_ok"));
    // One past the last value has no name.
    EXPECT_EQ(BildName(tbild(306)), QString());
}

} // namespace
} // namespace frigano
