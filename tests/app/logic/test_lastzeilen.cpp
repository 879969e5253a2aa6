/*
 * Tests how load records become list-row text and how dragged time spans are accepted. ZeitZelle
 * renders the hours. Each *Text function joins a record's columns with "|" in the German number
 * format. ZeitAufnehmen captures a span, which LastlisteNimmtZeit and ZeitraeumeNehmenZeit accept
 * or refuse. ZeitraumAus turns it into a period entry, and ZeitraumVorhanden detects one already
 * listed.
 */
#include "app/logic/lastzeilen.h"
#include "app/logic/zeitziehen.h"

#include "support/fakes.h"

#include <gtest/gtest.h>

namespace frigano {
namespace {

using LastzeilenTest = test::FoundationTest;

// -2 shows "KZS" in every list. -1 shows "P" except in the persons list.
TEST_F(LastzeilenTest, TimeCellsShowTheRecordsHours)
{
    const struct
    {
        int von;
        int bis;
        bool personen;
        QString zelle;
    } faelle[] = {
            {8, 17, false, QStringLiteral("8-17")},
            {20, 6, false, QStringLiteral("20-6")},
            {-2, 5, false, QStringLiteral("KZS")},
            {-2, 5, true, QStringLiteral("KZS")},
            {-1, 9, false, QStringLiteral("P")},
            // Persons know no "P": the plain numbers. Hours no dialog gives (a hand-edited
            // file) as they are.
            {-1, 9, true, QStringLiteral("-1-9")},
            {-3, 17, false, QStringLiteral("-3-17")},
            {8, -3, false, QStringLiteral("8--3")},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.zelle.toStdString());
        EXPECT_EQ(ZeitZelle(f.von, f.bis, f.personen), f.zelle);
    }
}

TEST_F(LastzeilenTest, PersonLightingAndPlantRows)
{
    tBeleuchtung licht{-1, 0, 200, 50, 1.0, 0.8};
    // The columns are time, power, µb, simultaneity and kA; fractions show at least two decimals.
    EXPECT_EQ(BeleuchtungText(licht), QStringLiteral("P|200|0,80|1,00|50"));
    tBeleuchtung gross;
    gross.Von = 8;
    gross.Bis = 17;
    gross.P = 12500;
    gross.Mueh = 0.75;
    gross.L = 0.8;
    gross.kA = 30;
    EXPECT_EQ(BeleuchtungText(gross), QStringLiteral("8-17|12.500|0,75|0,80|30"));
    // A value with more decimals than the row shows (of a file) shows with them, as the
    // calculation uses it.
    gross.Mueh = 0.805;
    gross.L = 0.8125;
    EXPECT_EQ(BeleuchtungText(gross), QStringLiteral("8-17|12.500|0,805|0,8125|30"));

    tPerson p;
    p.Von = -2;
    p.Anz = 1200;
    p.Aktiv = 3;
    // Person columns are time, count with thousands separator, and level.
    EXPECT_EQ(PersonText(p), QStringLiteral("KZS|1.200|3"));

    // Limits below 1 are none and show "-".
    tAnlage a;
    a.Von = 6;
    a.Bis = 18;
    // Both limits default below 1, so both show "-", followed by an empty last column.
    EXPECT_EQ(AnlageText(a), QStringLiteral("6-18|-|-|"));
    a.Cool = 2500;
    a.Heat = -1;
    EXPECT_EQ(AnlageText(a), QStringLiteral("6-18|2.500|-|"));
}

TEST_F(LastzeilenTest, MaterialAndMachineTexts)
{
    tStoff s;
    s.Von = -2;
    s.M = 0.5;
    s.tein = 20;
    s.taus = 30;
    // Throughput is the default type: kg/s and dT = taus − tein = 30 − 20 = 10.
    EXPECT_EQ(StoffText(s), QStringLiteral("KZS|0,50kg/s dT:10"));
    s.Von = 8;
    s.Bis = 12;
    s.Typ = StoffNachbarluft;
    s.M = 1500;
    s.tein = 24;
    EXPECT_EQ(StoffText(s), QStringLiteral("8-12|1.500m³/h bei 24°C"));
    s.Typ = StoffAussenluft;
    s.M = 360;
    EXPECT_EQ(StoffText(s), QStringLiteral("8-12|360m³/h Außenluft"));
    s.Typ = StoffFestlast;
    s.M = 500;
    s.kA = 40;
    EXPECT_EQ(StoffText(s), QStringLiteral("8-12|500W mit kA 40%"));
    s.M = 500.5;
    EXPECT_EQ(StoffText(s), QStringLiteral("8-12|500,5W mit kA 40%"));
    s.Typ = StoffDurchsatz;
    s.M = 0.125;
    // 0.125 keeps its third decimal, and dT is 30 − 24 = 6, with tein still 24 from above.
    EXPECT_EQ(StoffText(s), QStringLiteral("8-12|0,125kg/s dT:6"));
    s.Typ = StoffFestlast;
    // An unknown type 7 leaves the second column empty.
    s.Typ = 7;
    EXPECT_EQ(StoffText(s), QStringLiteral("8-12|"));

    tMaschine m;
    m.Von = -1;
    m.Anz = 2;
    m.P = 1500;
    m.kA = 50;
    EXPECT_EQ(MaschineText(m), QStringLiteral("P|2x 1.500W kA:50%"));
}

TEST_F(LastzeilenTest, TimesDragOnlyWhereTheyFit)
{
    const ZeitSpanne personen{-1, 0};
    // Nothing captured is not valid and is taken nowhere.
    const GezogeneZeit keine = ZeitAufnehmen(nullptr);
    EXPECT_FALSE(keine.Gueltig());
    const GezogeneZeit p = ZeitAufnehmen(&personen);
    ASSERT_TRUE(p.Gueltig());
    const ZeitSpanne tag{8, 17};
    const GezogeneZeit t = ZeitAufnehmen(&tag);

    // The persons list refuses a persons span but takes 8-17. The plant list refuses with the flag
    // set, with 0 as third argument, or with no span.
    EXPECT_TRUE(LastlisteNimmtZeit(LastListe::Beleuchtung, false, 1, p));
    EXPECT_FALSE(LastlisteNimmtZeit(LastListe::Personen, false, 1, p));
    EXPECT_TRUE(LastlisteNimmtZeit(LastListe::Personen, false, 1, t));
    EXPECT_FALSE(LastlisteNimmtZeit(LastListe::Anlagen, true, 3, t));
    EXPECT_FALSE(LastlisteNimmtZeit(LastListe::Anlagen, false, 0, t));
    EXPECT_FALSE(LastlisteNimmtZeit(LastListe::Anlagen, false, 3, keine));
    EXPECT_TRUE(ZeitraeumeNehmenZeit(t));
    EXPECT_FALSE(ZeitraeumeNehmenZeit(keine));

    QList<ZeitraumEintrag> eintraege;
    // The entry takes the span's hours.
    const ZeitraumEintrag e = ZeitraumAus(t);
    EXPECT_EQ(e.uhrvon, 8);
    EXPECT_EQ(e.uhrbis, 17);
    EXPECT_FALSE(ZeitraumVorhanden(eintraege, e));
    eintraege.append(e);
    EXPECT_TRUE(ZeitraumVorhanden(eintraege, e));
    // An entry from the persons span does not match the 8-17 entry.
    EXPECT_FALSE(ZeitraumVorhanden(eintraege, ZeitraumAus(p)));
}

} // namespace
} // namespace frigano
