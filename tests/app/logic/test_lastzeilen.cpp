#include "app/logic/lastzeilen.h"
#include "app/logic/zeitziehen.h"

#include "support/fakes.h"

#include <gtest/gtest.h>

namespace frigano {
namespace {

using LastzeilenTest = test::FoundationTest;

TEST_F(LastzeilenTest, TimeCellsWriteAndReadBack)
{
    const struct
    {
        int von;
        int bis;
        bool personen;
        QString zelle;
        ZeitSpanne zurueck;
    } faelle[] = {
            {8, 17, false, QStringLiteral("8-17"), {8, 17}},
            {20, 6, false, QStringLiteral("20-6"), {20, 6}},
            {-2, 5, false, QStringLiteral("KZS"), {-2, 0}},
            {-2, 5, true, QStringLiteral("KZS"), {-2, 0}},
            {-1, 9, false, QStringLiteral("P"), {-1, 0}},
            // Persons know no "P": the plain numbers. Hours no dialog gives (a hand-edited
            // file) read back as they were written, not as another choice.
            {-1, 9, true, QStringLiteral("-1-9"), {-1, 9}},
            {-3, 17, false, QStringLiteral("-3-17"), {-3, 17}},
            {8, -3, false, QStringLiteral("8--3"), {8, -3}},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.zelle.toStdString());
        EXPECT_EQ(ZeitZelle(f.von, f.bis, f.personen), f.zelle);
        EXPECT_EQ(ZeitAusZelle(f.zelle), f.zurueck);
    }
    // Hand-edited cells: no number reads as -1, never more than 32 bits.
    EXPECT_EQ(ZeitAusZelle(QStringLiteral("x-y")), (ZeitSpanne{-1, -1}));
    EXPECT_EQ(ZeitAusZelle(QString()), (ZeitSpanne{-1, -1}));
    EXPECT_EQ(ZeitAusZelle(QStringLiteral("-")), (ZeitSpanne{-1, -1}));
    EXPECT_EQ(ZeitAusZelle(QStringLiteral("99999999999-3")), (ZeitSpanne{-1, 3}));
    EXPECT_EQ(ZeitAusZelle(QStringLiteral("kzs")), (ZeitSpanne{-1, -1}));
}

TEST_F(LastzeilenTest, LightingRowReadsBackItsCells)
{
    const tBeleuchtung b = BeleuchtungAusText(QStringLiteral("P|200|0,80|1,00|50"));
    EXPECT_EQ(b.Von, -1);
    EXPECT_EQ(b.Bis, 0);
    EXPECT_EQ(b.P, 200);
    EXPECT_DOUBLE_EQ(b.Mueh, 0.8);
    EXPECT_DOUBLE_EQ(b.L, 1.0);
    EXPECT_EQ(b.kA, 50);

    tBeleuchtung gross;
    gross.Von = 8;
    gross.Bis = 17;
    gross.P = 12500;
    gross.Mueh = 0.75;
    gross.L = 0.8;
    gross.kA = 30;
    EXPECT_EQ(BeleuchtungText(gross), QStringLiteral("8-17|12.500|0,75|0,80|30"));
    const tBeleuchtung zurueck = BeleuchtungAusText(BeleuchtungText(gross));
    EXPECT_EQ(zurueck.P, 12500);
    EXPECT_DOUBLE_EQ(zurueck.Mueh, 0.75);
    EXPECT_DOUBLE_EQ(zurueck.L, 0.8);
    EXPECT_EQ(zurueck.kA, 30);
}

TEST_F(LastzeilenTest, PersonAndPlantRowsRoundTrip)
{
    tPerson p;
    p.Von = -2;
    p.Anz = 1200;
    p.Aktiv = 3;
    EXPECT_EQ(PersonText(p), QStringLiteral("KZS|1.200|3"));
    const tPerson pz = PersonAusText(PersonText(p));
    EXPECT_EQ(pz.Von, -2);
    EXPECT_EQ(pz.Bis, 0);
    EXPECT_EQ(pz.Anz, 1200);
    EXPECT_EQ(pz.Aktiv, 3);

    // Limits of 0 show "-" and come back as -1 (no limit).
    tAnlage a;
    a.Von = 6;
    a.Bis = 18;
    EXPECT_EQ(AnlageText(a), QStringLiteral("6-18|-|-|"));
    const tAnlage az = AnlageAusText(AnlageText(a));
    EXPECT_EQ(az.Von, 6);
    EXPECT_EQ(az.Bis, 18);
    EXPECT_EQ(az.Cool, -1);
    EXPECT_EQ(az.Heat, -1);
    a.Cool = 2500;
    a.Heat = -1;
    EXPECT_EQ(AnlageText(a), QStringLiteral("6-18|2.500|-|"));
    EXPECT_EQ(AnlageAusText(AnlageText(a)).Cool, 2500);

    // Missing or broken cells read as no number.
    const tPerson kaputt = PersonAusText(QStringLiteral("8-12|viele"));
    EXPECT_EQ(kaputt.Anz, -1);
    EXPECT_EQ(kaputt.Aktiv, -1);
}

TEST_F(LastzeilenTest, MaterialAndMachineTexts)
{
    tStoff s;
    s.Von = -2;
    s.M = 0.5;
    s.tein = 20;
    s.taus = 30;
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
    s.Typ = 7;
    EXPECT_EQ(StoffText(s), QStringLiteral("8-12|"));

    tMaschine m;
    m.Von = -1;
    m.Anz = 2;
    m.P = 1500;
    m.kA = 50;
    EXPECT_EQ(MaschineText(m), QStringLiteral("P|2x 1.500W kA:50%"));
    EXPECT_EQ(ZeitAusText(MaschineText(m)), (ZeitSpanne{-1, 0}));
}

TEST_F(LastzeilenTest, TimesDragOnlyWhereTheyFit)
{
    const ZeitSpanne personen{-1, 0};
    const GezogeneZeit keine = ZeitAufnehmen(nullptr);
    EXPECT_FALSE(keine.Gueltig());
    const GezogeneZeit p = ZeitAufnehmen(&personen);
    ASSERT_TRUE(p.Gueltig());
    const ZeitSpanne tag{8, 17};
    const GezogeneZeit t = ZeitAufnehmen(&tag);

    EXPECT_TRUE(LastlisteNimmtZeit(LastListe::Beleuchtung, false, 1, p));
    EXPECT_FALSE(LastlisteNimmtZeit(LastListe::Personen, false, 1, p));
    EXPECT_TRUE(LastlisteNimmtZeit(LastListe::Personen, false, 1, t));
    EXPECT_FALSE(LastlisteNimmtZeit(LastListe::Anlagen, true, 3, t));
    EXPECT_FALSE(LastlisteNimmtZeit(LastListe::Anlagen, false, 0, t));
    EXPECT_FALSE(LastlisteNimmtZeit(LastListe::Anlagen, false, 3, keine));
    EXPECT_TRUE(ZeitraeumeNehmenZeit(t));
    EXPECT_FALSE(ZeitraeumeNehmenZeit(keine));

    QList<ZeitraumEintrag> eintraege;
    const ZeitraumEintrag e = ZeitraumAus(t);
    EXPECT_EQ(e.uhrvon, 8);
    EXPECT_EQ(e.uhrbis, 17);
    EXPECT_FALSE(ZeitraumVorhanden(eintraege, e));
    eintraege.append(e);
    EXPECT_TRUE(ZeitraumVorhanden(eintraege, e));
    EXPECT_FALSE(ZeitraumVorhanden(eintraege, ZeitraumAus(p)));
}

} // namespace
} // namespace frigano
