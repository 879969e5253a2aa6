/*
 * Tests the report pages: the room and building page heads, the calculation head, the full
 * properties report of a room in the computer (EDV) and the short method, its range errors, and
 * the helpers ZeitText, LastTabellenkopf, LastSummenzeile and ZerlegeVerglasungseintrag. Each
 * report writes markup lines into a DruckDokument, and the tests compare them one for one with
 * erwarteZeilen. The fixture builds a project, one table value, a floor and a room. fuelleRaum
 * adds an entry of every kind, so the long list kEigenschaftenEdv covers each row format, and the
 * short-method test builds its expectations by editing only the rows of that list that differ.
 */
#include "model/berichtseiten.h"

#include "model/druckdokument.h"
#include "model/etage.h"
#include "model/konstanten.h"
#include "model/projekt.h"
#include "model/raum.h"
#include "model/vditabellen.h"
#include "model/verglasung.h"

#include "base/rangeerror.h"

#include "support/fakes.h"

#include "support/raumbau.h"
#include "support/zeilen.h"

#include <gtest/gtest.h>

namespace frigano {
namespace {

using test::erwarteZeilen;
using test::fenster;
using test::flaeche;

class BerichtseitenTest : public test::FoundationTest
{
protected:
    // Project and room data that every head prints; Klimazone 1 and Monat 7 appear as "Klimazone:
    // 1  Monat: Juli".
    void SetUp() override
    {
        test::FoundationTest::SetUp();
        projekt.pnr = QStringLiteral("2024-17");
        projekt.pb1 = QStringLiteral("Bürohaus");
        projekt.pb2 = QStringLiteral("Am Markt 3");
        projekt.Bearbeiter = QStringLiteral("Weiß");
        projekt.ChDatum = QStringLiteral("05.03.2024");
        projekt.Klimazone = 1;
        projekt.Monat = 7;
        // The one table value these reports need; with zone 1 and July it prints, rounded to one
        // place, as the mean outdoor temperature 22,4°C.
        tabellen.TabelleB1(1, 7, 26) = 22.44;

        etage.Etage = QStringLiteral("EG");
        // The room points at the fixture's floor, which supplies the floor line of the page head;
        // tests set it to nullptr to drop that line.
        raum.Etage = &etage;
        raum.Titel = QStringLiteral("Büro 1.01");
        raum.Bauart = 2; // room class 3, type L
        raum.Moeblierung = 30;
        raum.Solltemp = 24.5;
        raum.SiBereich = 2;
    }

    // A room with every kind of surface and entry.
    void fuelleRaum()
    {
        // F1 has every glass option filled in; 1,25 x 1,5 = 1,875 m² per piece gives 3,75 m² for
        // the two pieces of row 1.
        tFenster f1;
        f1.titel = QStringLiteral("F1");
        f1.Breite = 1.25;
        f1.Hoehe = 1.5;
        f1.kwerts = QStringLiteral("1,4");
        f1.b = 0.7;
        f1.gV = 0.8;
        f1.bSz = 0.5;
        f1.SZinnen = 50;
        f1.bBauart = 3;
        f1.gVBauart = 2;
        f1.bSzbauart = QStringLiteral("3,0");
        f1.szabwatt = 200;
        // F2's glass kind 5 yields neither name nor factor (see the Verglasung test), so its
        // report row prints an empty glass part.
        tFenster f2;
        f2.titel = QStringLiteral("F2");
        f2.Breite = 2.0;
        f2.Hoehe = 1.0;
        f2.kwerts = QStringLiteral("1,1");
        f2.b = 0.45;
        f2.gV = 0.7;
        f2.bSz = 1.0;
        f2.SZinnen = 5;
        f2.bBauart = 5; // a heading of the glass list
        f2.gVBauart = 0;
        f2.bSzbauart = QStringLiteral("0,10,13");
        projekt.Fenster = {f1, f2};

        // Abzug on this window takes its area off the wall row after it, which prints 6 x 3 = 18 −
        // 3,75 = 14,25 m².
        tWand w = fenster(QStringLiteral("F1"), QStringLiteral("S"));
        w.Abzug = true;
        w.Anz = 2;
        w.FBS = true;
        raum.Waende.append(w);
        w = flaeche(WandAW, QStringLiteral("S"), 6.0, 3.0, QStringLiteral("0,5"));
        w.Bauart = 0;
        w.abso = 1;
        w.z = 2;
        raum.Waende.append(w);
        raum.Waende.append(fenster(QStringLiteral("F2"), QStringLiteral("W")));
        // XX names no window in the project, so row 4 prints zero sizes and a k of -1,00 rather
        // than failing.
        raum.Waende.append(fenster(QStringLiteral("XX"), QStringLiteral("N")));
        // abso picks the printed colour: 1 prints dunkelgetönt on row 2, 2 prints weiß on this
        // row.
        w = flaeche(WandDA, QStringLiteral("H"), 6.0, 4.0, QStringLiteral("0,3"));
        w.Bauart = 4;
        w.abso = 2;
        w.z = 1;
        raum.Waende.append(w);
        raum.Waende.append(flaeche(WandAT, QStringLiteral("O"), 1.0, 2.1, QStringLiteral("2,5")));
        w = flaeche(WandIW, QStringLiteral("-"), 4.0, 3.0, QStringLiteral("1,2"));
        // A neighbour temperature relative to the room: 'g+2' prints as t Raum +2, and the winter
        // value 17,5 prints rounded as 18.
        w.tnr = QStringLiteral("g+2");
        w.tnrh = 17.5;
        raum.Waende.append(w);
        w = flaeche(WandIT, QStringLiteral("-"), 1.0, 2.0, QStringLiteral("2"));
        w.tnr = QStringLiteral("22");
        w.tnrh = 15.0;
        raum.Waende.append(w);
        w = flaeche(WandDE, QStringLiteral("-"), 6.0, 4.0, QStringLiteral("0,8"));
        w.FBS = true;
        raum.Waende.append(w);
        w = flaeche(WandFB, QStringLiteral("-"), 6.0, 4.0, QStringLiteral("0,6"));
        // erde marks the floor as touching the ground; the next floor, without it, prints as
        // touching outside air.
        w.erde = true;
        w.FBS = true;
        raum.Waende.append(w);
        w = flaeche(WandFB, QStringLiteral("-"), 2.0, 1.5, QStringLiteral("0,4"));
        w.FBS = true;
        raum.Waende.append(w);
        // An IR row prints only its number, kind and count, and adds nothing to the enclosing
        // area: 120,1 m² is the sum of the areas printed on the other rows.
        w = flaeche(WandIR, QStringLiteral("-"), 0.2, 6.0, QString());
        w.Anz = 3;
        raum.Waende.append(w);
        w = flaeche(WandIW, QStringLiteral("-"), 3.0, 3.0, QStringLiteral("1,2"));
        // 'g' alone prints the room temperature with no offset; the winter value −2,5 prints as
        // −3.
        w.tnr = QStringLiteral("g");
        w.tnrh = -2.5;
        raum.Waende.append(w);

        // Persons from 8 to 17 print as 8:00|18:00; a start of -1 prints as P, which a footnote of
        // the report explains.
        raum.Personen = {{8, 17, 1200, 1}, {-1, 0, 2, 3}};
        tBeleuchtung b;
        // A start of -2 prints as ZKv; its footnote names the span chosen by SiBereich.
        b.Von = -2;
        b.P = 1500;
        b.L = 0.8;
        raum.Beleuchtung = {b};
        // The first two fields are the hours and the third picks the kind: mass flow with heat
        // capacity, air volume, outside air, a fixed load, and kind 7, which prints no
        // description.
        raum.Stoffe = {{1, 24, 0, 60, 26, 40, 0.25, 4.19},
                       {7, 18, 1, 24, 0, 50, 1250.0, 1.0},
                       {24, 5, 2, 0, 0, 50, 300.0, 1.0},
                       {9, 23, 3, 0, 0, 30, 800.0, 1.0},
                       {10, 11, 7, 0, 0, 50, 5.0, 1.0}};
        tMaschine m0;
        m0.Von = 8;
        m0.Bis = 16;
        m0.P = 2200;
        m0.Anz = 3;
        m0.l = 80;
        m0.mueh = 0.75;
        m0.eta = 0.85;
        m0.Text = QStringLiteral("Lüfter");
        tMaschine m1;
        m1.Von = -1;
        m1.Typ = MaschineGeraet;
        m1.P = 350;
        m1.Text = QStringLiteral("PC");
        tMaschine m2;
        m2.Von = 8;
        m2.Bis = 12;
        m2.Typ = 2;
        m2.Text = QStringLiteral("Sonstiges");
        raum.Maschinen = {m0, m1, m2};
        // A zero limit prints as '-': the first plant limits only the cooling load, the second, in
        // the short span, only the heating load.
        raum.Anlagen = {{6, 18, 5000, 0}, {-2, 0, 0, 1200}};
        raum.acalc(projekt);
    }

    // Fresh for each test; etage is declared before raum, so it outlives the room that points at
    // it.
    tProjekt projekt;
    VdiTabellen tabellen;
    tEtage etage;
    tRaum raum;
    DruckDokument druck;
};

// The shared start of the set-point part of the room-type line; what follows depends on the
// control mode. kEigenschaftenEdv below is the full report of fuelleRaum's room in the computer
// method.
const QString kSoll = QStringLiteral("  Solltemperatur °(teta °(colsub soll°(col-sub : ");

// The properties report of the room of fuelleRaum in the computer method.
const QStringList kEigenschaftenEdv = {
        QStringLiteral("°H10"),
        QStringLiteral("°TK0|0,20,50,-30"),
        QStringLiteral("Projekt-Nr: 2024-17|Bürohaus Am Markt 3|Bearbeiter: Weiß"),
        QStringLiteral("°ZC2U|Ur"),
        QStringLiteral("Geschoß: EG Raum: Büro 1.01|Änderung: 05.03.2024"),
        QString(),
        QStringLiteral("°ÜKühllast - Raum - Eigenschaften"),
        QStringLiteral(
                "Klimazone: 1  Monat: Juli   Mittlere Außenluftt. °(teta °(colsub la,m°(col-sub "
                ": 22,4°C"),
        QStringLiteral("Raumtyp:L; Raumklasse:3  Möblierung:30%") + kSoll
                + QStringLiteral("konstant 24,5°C"),
        QString(),
        QStringLiteral("°ÜRaumaufbau"),
        QStringLiteral("°TK2,1,-6,5,5,-5,-14,2,-8,-7,*"),
        QStringLiteral("Zeile|Typ|Hr|Anz|Breite x Höhe|-|A|k|Bemerkung"),
        QStringLiteral("°ZA+U2"),
        QStringLiteral("||||m x m||m²|W/m²K|"),
        QStringLiteral("°ZLURr|URl|URl|URr|URr|URz"),
        QStringLiteral("1|AF|S|2|1,25 x 1,50|-|3,75|1,40|b°(colsub Fe°(col-sub :0,70  gV:0,80%  "
                       "b°(colsub SZ°(col-sub :0,50  Sz:innen"),
        QStringLiteral("°Z+|+C8r"),
        QStringLiteral("|ganztägige Fremdbeschattung  Glas:Doppelverglasung b°(colsub Fe°(col-sub "
                       ":1,0 Bauart:Verbundfenster"),
        QStringLiteral("|Jalousie, Öffnungswinkel 45°|0,15; "),
        QStringLiteral("|Sonnenschutz gezogen ab: 200 [W]"),
        QStringLiteral("°ZLURr|URl|URl|URr|URr|URz"),
        QStringLiteral("2|AW|S|1|6,00 x 3,00||14,25|0,50|Bauart:3 z:2h  Farbe:dunkelgetönt "
                       "°(epsilon : 0,9 a°(colsub s°(col-sub : 0,9"),
        QStringLiteral("3|AF|W|1|2,00 x 1,00||2,00|1,10|b°(colsub Fe°(col-sub :0,45  gV:0,70%  "
                       "b°(colsub SZ°(col-sub :1,00  Sz:kein/außen"),
        QStringLiteral("°Z+|+C8r"),
        QStringLiteral("|  Glas: b°(colsub Fe°(col-sub : Bauart:direkte Vorgabe"),
        QStringLiteral("|Jalousie, Öffnungswinkel 45°|0,7; Kunststoffolien, absorbierend|0,7"),
        QStringLiteral("°ZLURr|URl|URl|URr|URr|URz"),
        QStringLiteral("4|AF|N|1|0,00 x 0,00||0,00|-1,00|b°(colsub Fe°(col-sub :0,00  gV:0,00%  "
                       "b°(colsub SZ°(col-sub :0,00  Sz:0% kA"),
        QStringLiteral("°Z+|+C8r"),
        QStringLiteral("|  Glas: b°(colsub Fe°(col-sub : Bauart:direkte Vorgabe"),
        QStringLiteral("°ZLURr|URl|URl|URr|URr|URz"),
        QStringLiteral("5|DA|H|1|6,00 x 4,00||24,00|0,30|Bauart:4 z:1 Farbe:weiß"),
        QStringLiteral("6|AT|O|1|1,00 x 2,10||2,10|2,50|"),
        QStringLiteral("7|IW|-|1|4,00 x 3,00||12,00|1,20|t°(colsub NR°(col-sub = t°(colsub "
                       "Raum°(col-sub +2 [°C]   t°(colsub NR,Winter°(col-sub : 18 [°C]"),
        QStringLiteral("8|IT|-|1|1,00 x 2,00||2,00|2,00|t°(colsub NR°(col-sub 22 [°C]   t°(colsub "
                       "NR,Winter°(col-sub : 15 [°C]"),
        QStringLiteral("9|DE|-|1|6,00 x 4,00||24,00|0,80|ganztägige Fremdbeschattung"),
        QStringLiteral("10|FB|-|1|6,00 x 4,00||24,00|0,60|erdreichberührt"),
        QStringLiteral("11|FB|-|1|2,00 x 1,50||3,00|0,40|außenluftberührt"),
        QStringLiteral("12|IR|-|3|||||"),
        QStringLiteral("13|IW|-|1|3,00 x 3,00||9,00|1,20|t°(colsub NR°(col-sub = t°(colsub "
                       "Raum°(col-sub    t°(colsub NR,Winter°(col-sub : -3 [°C]"),
        QString(),
        QStringLiteral("Raumumschließungsfläche: 120,1 m²"),
        QString(),
        QStringLiteral("°T1,20,-6,-7,-7,40"),
        QStringLiteral("Personen|Zeile|von|bis|Beschreibung"),
        QStringLiteral("°Z|A+"),
        QStringLiteral("|1|8:00|18:00|Personen:1.200  Aktivitätsstufe:1"),
        QStringLiteral("|2|P||Personen:2  Aktivitätsstufe:3"),
        QString(),
        QStringLiteral("°T1,20,-6,-7,-7,*"),
        QStringLiteral("Beleuchtung|Zeile|von|bis|Beschreibung"),
        QStringLiteral("°Z|A+"),
        QStringLiteral("|1|ZKv||P:1.500 l:0,80  µ°(colsub b°(col-sub :1,00  konvekiv Anteil:50%"),
        QString(),
        QStringLiteral("°T1,20,-6,-7,-7,*"),
        QStringLiteral("Stoffdurchsatz|Zeile|von|bis|Beschreibung"),
        QStringLiteral("°Z|A+"),
        QStringLiteral("|1|1:00|1:00|°.m : 0,25 [kg/s] c:4,19 [kJ/kgK]  t°(colsub ein°(col-sub :60 "
                       "[°C]  t°(colsub aus°(col-sub :26 [°C]  kA:40%"),
        QStringLiteral("|2|7:00|19:00|°.V : 1.250 [m³/h] mit t:24,0 [°C]"),
        QStringLiteral("|3|0:00|6:00|°.V : 300 [m³/h] Außenluft"),
        QStringLiteral("|4|9:00|24:00|Last °.Q : 800 [W]  kA:30%"),
        QStringLiteral("|5|10:00|12:00|"),
        QString(),
        QStringLiteral("°T1,20,-6,-7,-7,*"),
        QStringLiteral("Maschinen&Geräte|Zeile|von|bis|Beschreibung"),
        QStringLiteral("°Z|A+"),
        QStringLiteral("|1|8:00|17:00|3x  P°(colsub N°(col-sub :2.200 [W]  °(eta :0,85  µ:0,75  "
                       "l:80,00  kA:50% Lüfter"),
        QStringLiteral("|2|P||1x  P :350 [W]  l:100,00  kA:50% PC"),
        QStringLiteral("|3|8:00|13:00|1x   Sonstiges"),
        QString(),
        QStringLiteral("°TK2,1,20,-6,-7,-7,-9,-9"),
        QStringLiteral("°Z+|+|+|+|+C2z"),
        QStringLiteral("Anlage|Zeile|von|bis|Begrenzung"),
        QStringLiteral("°Z|+|+|+|-C|+"),
        QStringLiteral("||||Kühllast|Heizlast"),
        QStringLiteral("°Z|A+"),
        QStringLiteral("|1|6:00|19:00|5.000|-"),
        QStringLiteral("|2|ZKv||-|1.200"),
        QString(),
        QStringLiteral("P: nur wenn Personen im Raum"),
        QStringLiteral("ZKv: nur wenn in der KurzZeitspanne liegend. Gewählte Zeit:7-12 14-17 Uhr"),
};

TEST(ZeitText, GivesTheTwoTimeCells)
{
    struct Fall
    {
        int von;
        int bis;
        QString text;
    };
    // The end hour prints one hour on and wraps past midnight: 12 gives 13:00 and 5 gives 6:00, 24
    // gives 1:00 but 23 gives 24:00, and a start of 24 prints as 0:00. Negative starts print the
    // marks P and ZKv and leave the second cell empty.
    const Fall faelle[] = {
            {8, 12, QStringLiteral("8:00|13:00")},
            {1, 24, QStringLiteral("1:00|1:00")},
            {24, 5, QStringLiteral("0:00|6:00")},
            {20, 6, QStringLiteral("20:00|7:00")},
            {9, 23, QStringLiteral("9:00|24:00")},
            {-1, 7, QStringLiteral("P|")},
            {-2, 7, QStringLiteral("ZKv|")},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.von);
        EXPECT_EQ(ZeitText(f.von, f.bis), f.text);
    }
}

TEST_F(BerichtseitenTest, RoomPageHeadHasTheFloorLineOnlyWithAFloor)
{
    raum.druckkopf(druck, projekt);
    erwarteZeilen(druck.Zeilen(),
                  {QStringLiteral("°H10"),
                   QStringLiteral("°TK0|0,20,50,-30"),
                   QStringLiteral("Projekt-Nr: 2024-17|Bürohaus Am Markt 3|Bearbeiter: Weiß"),
                   QStringLiteral("°ZC2U|Ur"),
                   QStringLiteral("Geschoß: EG Raum: Büro 1.01|Änderung: 05.03.2024"),
                   QString()});
    // The head also writes its name to the fixture's debug log.
    EXPECT_TRUE(debug.lines.join(u'\n').contains(QStringLiteral("Raum.druckkopf")));

    druck.clear();
    // Without a floor, the floor-and-room line is left out entirely, not printed blank.
    raum.Etage = nullptr;
    raum.druckkopf(druck, projekt);
    erwarteZeilen(druck.Zeilen(),
                  {QStringLiteral("°H10"),
                   QStringLiteral("°TK0|0,20,50,-30"),
                   QStringLiteral("Projekt-Nr: 2024-17|Bürohaus Am Markt 3|Bearbeiter: Weiß"),
                   QStringLiteral("°ZC2U|Ur"),
                   QString()});
}

TEST_F(BerichtseitenTest, BuildingPageHead)
{
    // The building head differs from the room head in its table line, and it puts three spaces
    // between the two parts of the building name.
    projekt.druckkopf(druck, QStringLiteral("Gebäudekühllast"));
    erwarteZeilen(druck.Zeilen(),
                  {QStringLiteral("°H10"),
                   QStringLiteral("°TK0,0,20,50,-30"),
                   QStringLiteral("Projekt-Nr: 2024-17|Bürohaus   Am Markt 3|Bearbeiter: Weiß"),
                   QStringLiteral("°ZC2U|Ur"),
                   QStringLiteral("Gebäudekühllast|Änderung: 05.03.2024"),
                   QString()});
}

TEST_F(BerichtseitenTest, CalculationHeadLines)
{
    struct Fall
    {
        const char *name;
        int klimazone;
        int hoehe;
        bool nord;
        int monat;
        int regelung;
        bool edv;
        int stunde;
        QString zone;
        QString raumtyp;
    };
    // Shared pieces of the expected zone and room-type lines.
    const QString mittel = QStringLiteral(
            "   Mittlere Außenluftt. °(teta °(colsub la,m°(col-sub : ");
    const QString typ = QStringLiteral("Raumtyp:L; Raumklasse:3  Möblierung:");
    // Zone 5 adds height, location and ΔT: north at 1.300 m prints 4 K and a mean of 22,4 − 4 =
    // 18,4, south at 1.000 m prints 0 K and 22,4. Floating control adds the hour. The short method
    // prints 20% furnishing and a constant set point with the hour even with control off. Month 0
    // drops the month and mean, and control mode 3 drops the set-point part.
    const Fall faelle[] = {
            {"Zone 5 Nord",
             5,
             1300,
             true,
             7,
             RegelungKonstant,
             true,
             0,
             QStringLiteral("Klimazone: 5  Höhe über NN: 1.300 [m]  Lage: Nord-/Westdeuschland "
                            "°(delta T°(colsub 5°(col-sub = 4 K  Monat: Juli")
                     + mittel + QStringLiteral("18,4°C"),
             typ + QStringLiteral("30%") + kSoll + QStringLiteral("konstant 24,5°C")},
            {"Zone 5 Süd",
             5,
             1000,
             false,
             7,
             RegelungGleitend,
             true,
             15,
             QStringLiteral("Klimazone: 5  Höhe über NN: 1.000 [m]  Lage: Süddeutschland "
                            "°(delta T°(colsub 5°(col-sub = 0 K  Monat: Juli")
                     + mittel + QStringLiteral("22,4°C"),
             typ + QStringLiteral("30%") + kSoll
                     + QStringLiteral("gleitend nach DIN 1946 Teil 2    Uhrzeit: 15 Uhr")},
            {"frei schwingend",
             1,
             0,
             true,
             7,
             RegelungAus,
             true,
             0,
             QStringLiteral("Klimazone: 1  Monat: Juli") + mittel + QStringLiteral("22,4°C"),
             typ + QStringLiteral("30%") + kSoll + QStringLiteral("Anlage aus, frei schwingend")},
            {"Kurzverfahren",
             1,
             0,
             true,
             7,
             RegelungAus,
             false,
             9,
             QStringLiteral("Klimazone: 1  Monat: Juli") + mittel + QStringLiteral("22,4°C"),
             typ + QStringLiteral("20%") + kSoll
                     + QStringLiteral("konstant 24,5°C    Uhrzeit: 9 Uhr")},
            {"ohne Monat",
             2,
             0,
             true,
             0,
             3,
             true,
             0,
             QStringLiteral("Klimazone: 2"),
             typ + QStringLiteral("30%")},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        projekt.Klimazone = f.klimazone;
        projekt.Klimazone5h = f.hoehe;
        projekt.Klimazone5N = f.nord;
        projekt.Monat = f.monat;
        raum.Regelung = f.regelung;
        raum.Zone5Offset = 0;
        raum.Raumtyp(projekt);
        druck.clear();
        raum.Berechnungskopf(druck,
                             projekt,
                             tabellen,
                             QStringLiteral("Kühllast %a|Juli"),
                             f.edv,
                             f.stunde);
        const QStringList &z = druck.Zeilen();
        // Rows 0 to 5 are the page head with its floor line; rows 6 to 9 are the title, the zone
        // line, the room-type line and a blank.
        ASSERT_EQ(z.size(), 10);
        EXPECT_EQ(z[5], QString());
        EXPECT_EQ(z[6], QStringLiteral("°ÜKühllast Juli"));
        EXPECT_EQ(z[7], f.zone);
        EXPECT_EQ(z[8], f.raumtyp);
        EXPECT_EQ(z[9], QString());
    }
}

TEST_F(BerichtseitenTest, PropertiesReportComputerMethod)
{
    fuelleRaum();
    // true selects the computer method, whose output the expected list gives in full.
    raum.DruckEigenschaften(druck, projekt, tabellen, true);
    erwarteZeilen(druck.Zeilen(), kEigenschaftenEdv);
}

TEST_F(BerichtseitenTest, PropertiesReportShortMethod)
{
    fuelleRaum();
    raum.Moeblierung = 40; // the short method prints 20% whatever the room holds
    // Even with control off, the short method prints the constant set point, as in the
    // calculation-head case.
    raum.Regelung = RegelungAus;
    raum.DruckEigenschaften(druck, projekt, tabellen, false);

    QStringList soll = kEigenschaftenEdv;
    soll[8] = QStringLiteral("Raumtyp:L; Raumklasse:3  Möblierung:20%") + kSoll
              + QStringLiteral("konstant 24,5°C");
    const qsizetype luft = soll.indexOf(
            QStringLiteral("|2|7:00|19:00|°.V : 1.250 [m³/h] mit t:24,0 [°C]"));
    ASSERT_GT(luft, 0);
    // Rows 2 and 3 of the material table, air volume and outside air, are marked as counting only
    // in the computer method.
    soll[luft] += QStringLiteral("  (nur EDV-Verfahren)");
    soll[luft + 1] += QStringLiteral("  (nur EDV-Verfahren)");
    const qsizetype anlagen = soll.indexOf(QStringLiteral("|1|6:00|19:00|5.000|-"));
    ASSERT_GT(anlagen, 0);
    // The two plant rows become one row without limits, followed by a note that the short method
    // ignores plant times and limits; the footnotes after them stay.
    soll = soll.mid(0, anlagen)
           + QStringList{QStringLiteral("|1|1:00|1:00|-|-"),
                         QString(),
                         QStringLiteral("Anlagenzeit + Begrenzung werden im Kurzverfahren nicht "
                                        "berücksichtigt,"),
                         QStringLiteral(
                                 "da die Richtlinie VDI 2078 beim Kurzverfahren vom 24-Stunden "
                                 "Betrieb ausgeht.")}
           + soll.mid(anlagen + 2);
    erwarteZeilen(druck.Zeilen(), soll);
}

TEST_F(BerichtseitenTest, PropertiesReportOfAnEmptyRoomFreeFloating)
{
    raum.Etage = nullptr;
    raum.Regelung = RegelungAus;
    // With no surfaces or entries only the plant table is left, holding one blank row and followed
    // by the free-floating note.
    raum.DruckEigenschaften(druck, projekt, tabellen, true);
    erwarteZeilen(druck.Zeilen(),
                  {QStringLiteral("°H10"),
                   QStringLiteral("°TK0|0,20,50,-30"),
                   QStringLiteral("Projekt-Nr: 2024-17|Bürohaus Am Markt 3|Bearbeiter: Weiß"),
                   QStringLiteral("°ZC2U|Ur"),
                   QString(),
                   QStringLiteral("°ÜKühllast - Raum - Eigenschaften"),
                   QStringLiteral(
                           "Klimazone: 1  Monat: Juli   Mittlere Außenluftt. °(teta °(colsub "
                           "la,m°(col-sub : 22,4°C"),
                   QStringLiteral("Raumtyp:L; Raumklasse:3  Möblierung:30%") + kSoll
                           + QStringLiteral("Anlage aus, frei schwingend"),
                   QString(),
                   QStringLiteral("°TK2,1,20,-6,-7,-7,-9,-9"),
                   QStringLiteral("°Z+|+|+|+|+C2z"),
                   QStringLiteral("Anlage|Zeile|von|bis|Begrenzung"),
                   QStringLiteral("°Z|+|+|+|-C|+"),
                   QStringLiteral("||||Kühllast|Heizlast"),
                   QStringLiteral("°Z|A+"),
                   QStringLiteral(" "),
                   QString(),
                   QStringLiteral("Anlage nicht im Betrieb °(->  freischwingend."),
                   QString()});
}

TEST_F(BerichtseitenTest, PropertiesReportRejectsBadSurfaceKindAndColour)
{
    // Surface kind 9 is outside the kinds the report handles and throws RangeError.
    raum.Waende = {flaeche(9, QStringLiteral("-"), 1.0, 1.0, QStringLiteral("1"))};
    EXPECT_THROW(raum.DruckEigenschaften(druck, projekt, tabellen, true), RangeError);

    tWand w = flaeche(WandAW, QStringLiteral("S"), 1.0, 1.0, QStringLiteral("1"));
    // abso 4 has no printed colour and throws as well.
    w.abso = 4;
    raum.Waende = {w};
    EXPECT_THROW(raum.DruckEigenschaften(druck, projekt, tabellen, true), RangeError);
}

TEST_F(BerichtseitenTest, ShortSpanNoteNamesTheChosenSpan)
{
    const QString spannen[] = {QStringLiteral("8 - 16"),
                               QStringLiteral("8 - 20"),
                               QStringLiteral("7-12 14-17"),
                               QStringLiteral("6-12 14-18"),
                               QStringLiteral("?")};
    // A single ZKv person entry makes the short-span footnote the last line of the report.
    raum.Personen = {{-2, 0, 1, 1}};
    // SiBereich 0 to 3 each name their span, and 4 prints '?'.
    for (int bereich = 0; bereich < 5; ++bereich) {
        SCOPED_TRACE(bereich);
        raum.SiBereich = bereich;
        druck.clear();
        raum.DruckEigenschaften(druck, projekt, tabellen, true);
        EXPECT_EQ(druck.Zeilen().last(),
                  QStringLiteral("ZKv: nur wenn in der KurzZeitspanne liegend. Gewählte Zeit:")
                          + spannen[bereich] + QStringLiteral(" Uhr"));
    }
}

TEST_F(BerichtseitenTest, LoadTableHeadAndSumRow)
{
    // An empty first title drops one column and prints 'gesamt' in its place; the flag of the sum
    // row chooses between its two row formats.
    LastTabellenkopf(druck, QStringLiteral("Strahlung"), QStringLiteral("Fenster"));
    LastTabellenkopf(druck, QString(), QStringLiteral("Wände"));
    LastSummenzeile(druck, true, QStringLiteral("Summe|1.200|300"));
    LastSummenzeile(druck, false, QStringLiteral("Summe|1.500"));
    erwarteZeilen(druck.Zeilen(),
                  {QStringLiteral("°T0,-5,*,-10,-10"),
                   QStringLiteral("Zeile|Fenster|Strahlung"),
                   QStringLiteral("°T0,-5,*,-10"),
                   QStringLiteral("Zeile|Wände|gesamt"),
                   QStringLiteral("°ZOC3r|Or"),
                   QStringLiteral("Summe|1.200|300"),
                   QStringLiteral("°ZOC2r|Or|Or"),
                   QStringLiteral("Summe|1.500")});
}

TEST(Verglasung, EntriesSplitIntoNameAndFactor)
{
    struct Fall
    {
        QString eintrag;
        QString name;
        QString faktor;
    };
    // Entries split at the first '|': 'a|b|c' gives a and b|c, a lone '|' gives two empty parts,
    // and Glasarten[5] gives neither name nor factor.
    const Fall faelle[] = {
            {Glasarten[3], QStringLiteral("Doppelverglasung"), QStringLiteral("1,0")},
            {Glasarten[5], QString(), QString()},
            {Sonnenschutzarten[14],
             QStringLiteral("Kunststoffolien, metallisch reflektierend"),
             QStringLiteral("0,35")},
            {QStringLiteral("a|b|c"), QStringLiteral("a"), QStringLiteral("b|c")},
            {QStringLiteral("|"), QString(), QString()},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.eintrag.toStdString());
        const Verglasungseintrag e = ZerlegeVerglasungseintrag(f.eintrag);
        EXPECT_EQ(e.Name, f.name);
        EXPECT_EQ(e.Faktor, f.faktor);
    }
    // Entries of the three lists checked as they stand, so any change to their text shows up here.
    EXPECT_EQ(Glasarten[18], QStringLiteral("mit Glasvlieseinlage|0,35"));
    EXPECT_EQ(Fensterbauarten[7], QStringLiteral("Balkontür mit Glasfüllung"));
    EXPECT_EQ(Sonnenschutzarten[5],
              QStringLiteral(
                      "Stoffmarkise, oben und seitlich anliegend  (und ganz beschattet)|0,4"));
}

} // namespace
} // namespace frigano
