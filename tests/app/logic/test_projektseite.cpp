/*
 * Tests the helpers of the project page. Zone list lines have their direction letters spelled out,
 * and a zone is derived from a city or surroundings cell. Heating-city cells are split into
 * temperature and wind flag. The page also provides the l/b label, month names and box values. The
 * project cover sheet is printed into a DruckDokument. The zone and city lists are read from the
 * embedded blocks "zonenliste" and "ortliste".
 */
#include "app/logic/projektseite.h"

#include "base/binarydata.h"
#include "base/numformat.h"

#include "model/druckdokument.h"
#include "model/projekt.h"

#include "support/fakes.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace frigano {
namespace {

using ProjektseiteTest = test::FoundationTest;

// Single letters s, w, o and N become the full direction words; other text in the cell stays.
TEST_F(ProjektseiteTest, ZoneLinesSpellOutTheDirections)
{
    const struct
    {
        QString zeile;
        QString gezeigt;
    } faelle[] = {
            {QStringLiteral("Augsburg|3|s 2"), QStringLiteral("Augsburg|3|südlich 2")},
            {QStringLiteral("Merseburg|4|w,o 3"), QStringLiteral("Merseburg|4|westlich,östlich 3")},
            {QStringLiteral("Kiel|2|N 1"), QStringLiteral("Kiel|2|nördlich 1")},
            {QStringLiteral("Solingen|2|Tallagen 3"), QStringLiteral("Solingen|2|Tallagen 3")},
            {QStringLiteral("Dresden|4|3+2"), QStringLiteral("Dresden|4|3+2")},
            {QStringLiteral("Berlin|3|"), QStringLiteral("Berlin|3|")},
            // Only the part after the last "|" is touched; no "|" leaves the line.
            {QStringLiteral("Osnabrück|2|"), QStringLiteral("Osnabrück|2|")},
            {QStringLiteral("Wismar"), QStringLiteral("Wismar")},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.zeile.toStdString());
        QString z = f.zeile;
        ZonenzeileAufbereiten(z);
        EXPECT_EQ(z, f.gezeigt);
    }
}

// Column 2 takes the first digit of the surroundings cell and falls back to the city cell when it
// is empty. Columns 0 and 1 take the city cell. A city of 7, "a1" or empty gives an empty zone.
TEST_F(ProjektseiteTest, ZoneOfAPick)
{
    const struct
    {
        QString stadt;
        QString umgebung;
        int spalte;
        QString zone;
    } faelle[] = {
            {QStringLiteral("4"), QStringLiteral("3+2"), 2, QStringLiteral("3")}, // Dresden
            {QStringLiteral("3"), QStringLiteral("östlich 2"), 2, QStringLiteral("2")}, // Essen
            {QStringLiteral("3"), QString(), 2, QStringLiteral("3")}, // Berlin: the city zone
            {QStringLiteral("2"), QStringLiteral("1a"), 2, QStringLiteral("1")}, // Zwickau
            {QStringLiteral("2"), QStringLiteral("1a"), 1, QStringLiteral("2")},
            {QStringLiteral("3"), QStringLiteral("östlich 2"), 0, QStringLiteral("3")},
            {QStringLiteral("4"), QStringLiteral("westlich,östlich 3"), 2, QStringLiteral("3")},
            {QStringLiteral("2"), QStringLiteral("Tallagen 3"), 2, QStringLiteral("3")},
            // Nothing the zone box knows: the zone stays.
            {QStringLiteral("7"), QString(), 1, QString()},
            {QStringLiteral("a1"), QString(), 1, QString()},
            {QString(), QString(), 2, QString()},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE((f.stadt + u'/' + f.umgebung).toStdString());
        EXPECT_EQ(ZoneAusWahl(f.stadt, f.umgebung, f.spalte), f.zone);
    }
}

TEST_F(ProjektseiteTest, EveryCityOfTheZoneListGivesAZoneInBothColumns)
{
    // 86 lines include the header. There are also 86 CRLF pairs, so the last line ends with one
    // too.
    TBinaryData block(QStringLiteral("zonenliste"));
    const QStringList zeilen = block.Lines();
    ASSERT_EQ(zeilen.size(), 86);
    EXPECT_EQ(zeilen.first(), QStringLiteral("Ort|City|Umgebung"));
    EXPECT_EQ(zeilen.at(18), QStringLiteral("Düsseldorf|3|"));
    EXPECT_EQ(block.DataStream().data().count("\r\n"), 86);
    // After preparation every data row splits into exactly three cells and gives a zone in both
    // columns.
    for (QString z : zeilen.mid(1)) {
        SCOPED_TRACE(z.toStdString());
        ZonenzeileAufbereiten(z);
        const QStringList zellen = z.split(u'|');
        ASSERT_EQ(zellen.size(), 3);
        EXPECT_FALSE(ZoneAusWahl(zellen.at(1), zellen.at(2), 1).isEmpty());
        EXPECT_FALSE(ZoneAusWahl(zellen.at(1), zellen.at(2), 2).isEmpty());
    }
}

// A trailing " W" marks a windy city and is cut off. A lone trailing space stays in the
// temperature.
TEST_F(ProjektseiteTest, HeatingCityCells)
{
    const struct
    {
        QString zelle;
        QString temperatur;
        bool windstark;
    } faelle[] = {
            {QStringLiteral("-10 W"), QStringLiteral("-10"), true}, // Bottrop
            {QStringLiteral("-12"), QStringLiteral("-12"), false}, // Aachen
            {QStringLiteral("-24 W"), QStringLiteral("-24"), true}, // Zugspitze
            {QStringLiteral("-12 "), QStringLiteral("-12 "), false}, // Münster, Westf.
            {QString(), QString(), false}, // a line without its cell
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.zelle.toStdString());
        const Heizortwerte w = HeizortAusZelle(f.zelle);
        EXPECT_EQ(w.Temperatur, f.temperatur);
        EXPECT_EQ(w.Windstark, f.windstark);
    }

    // The city list has 87 lines with its header.
    const QStringList orte = TBinaryData(QStringLiteral("ortliste")).Lines();
    ASSERT_EQ(orte.size(), 87);
    EXPECT_EQ(orte.first(), QStringLiteral("Ort|Außentemperatur"));
    EXPECT_TRUE(orte.contains(QStringLiteral("Bottrop|-10 W")));
    EXPECT_TRUE(orte.contains(QStringLiteral("Münster, Westf.|-12 ")));
    EXPECT_EQ(orte.last(), QStringLiteral("Zweibrücken|-12"));
}

TEST_F(ProjektseiteTest, LengthToWidthLabel)
{
    // Length divided by width with two decimals: 12345 / 2 gives "6.172,50". A width of 0 gives
    // "-".
    EXPECT_EQ(LBText(100, 10), QStringLiteral("l/b = 10,00"));
    EXPECT_EQ(LBText(15, 12), QStringLiteral("l/b = 1,25"));
    EXPECT_EQ(LBText(12345, 2), QStringLiteral("l/b = 6.172,50"));
    EXPECT_EQ(LBText(100, 0), QStringLiteral("l/b = -"));
    // With the English format, 100 / 8 shows as "12.50".
    setNumberFormat(NumberFormat::english());
    EXPECT_EQ(LBText(100, 8), QStringLiteral("l/b = 12.50"));
}

TEST_F(ProjektseiteTest, MonthNamesOfTheLocale)
{
    // The C locale gives the German month names.
    const QStringList c = MonatsnamenLang(QLocale::c());
    ASSERT_EQ(c.size(), 12);
    EXPECT_EQ(c.first(), QStringLiteral("Januar"));
    EXPECT_EQ(c.at(2), QStringLiteral("März"));
    EXPECT_EQ(c.at(6), QStringLiteral("Juli"));
    EXPECT_EQ(MonatsnamenLang(QLocale(QLocale::German, QLocale::Germany)).at(6),
              QStringLiteral("Juli"));
    EXPECT_EQ(MonatsnamenLang(QLocale(QLocale::English, QLocale::UnitedKingdom)).at(6),
              QStringLiteral("July"));
}

TEST_F(ProjektseiteTest, ChoiceValuesKeepWhatTheBoxCannotShow)
{
    // A value of at least 0 gains the second argument: 3 + 1 = 4 and 0 + 0 = 0. A value of -1
    // gives the third argument: 7, or 0.
    EXPECT_EQ(Auswahlwert(3, 1, 7), 4);
    EXPECT_EQ(Auswahlwert(0, 0, 30), 0);
    EXPECT_EQ(Auswahlwert(-1, 1, 7), 7);
    EXPECT_EQ(Auswahlwert(-1, 1, 0), 0);
}

// Fills every field the cover sheet prints, so each labelled row shows up in the expected lines.
tProjekt deckblattProjekt()
{
    tProjekt p;
    p.pnr = QStringLiteral("2024-017");
    p.pb1 = QStringLiteral("Beispiele aus VDI 2078 und DIN 4701");
    p.pstrasse = QStringLiteral("Domstraße 12");
    p.port = QStringLiteral("97070 Würzburg");
    p.bname = QStringLiteral("Musterbau GmbH");
    p.bstrasse = QStringLiteral("Am Alten Hafen 3");
    p.bort = QStringLiteral("97080 Würzburg");
    p.aname = QStringLiteral("Ingenieurbüro für Haustechnik");
    p.astrasse = QStringLiteral("Kaiserstraße 40");
    p.aort = QStringLiteral("97070 Würzburg");
    p.Bearbeiter = QStringLiteral("Dipl.-Ing. K. Winter");
    p.BeDatum = QStringLiteral("12.03.2024");
    p.ChDatum = QStringLiteral("05.04.2024");
    p.Bemerkung = QStringLiteral("Beispielprojekt");
    return p;
}

TEST_F(ProjektseiteTest, CoverSheetLines)
{
    DruckDokument druck;
    // The line written before shows that the sheet is appended, not written in place of what is
    // there.
    druck.Zeile(QStringLiteral("davor"));
    ProjektDeckblatt(druck, deckblattProjekt(), QStringLiteral("Kühllastberechnung"));
    const QString b = QStringLiteral(" ");
    // A single blank " " separates the labelled rows, and the label is the middle of three "|"
    // cells.
    const QStringList golden = {
            QStringLiteral("davor"),
            QString(),
            QString(),
            QString(),
            QStringLiteral("°XC2"),
            QStringLiteral("°ÜKühllastberechnung"),
            QStringLiteral("°XC0"),
            QString(),
            QString(),
            QStringLiteral("°T0,20,-20,60"),
            b,
            QStringLiteral("|Projekt-Nr. |2024-017"),
            b,
            QStringLiteral("|Projekt-Bezeichnung |Beispiele aus VDI 2078 und DIN 4701"),
            b,
            QStringLiteral("|Straße |Domstraße 12"),
            b,
            QStringLiteral("|PLZ Ort |97070 Würzburg"),
            b,
            b,
            b,
            QStringLiteral("|Bauherr |Musterbau GmbH"),
            b,
            QStringLiteral("|Straße |Am Alten Hafen 3"),
            b,
            QStringLiteral("|PLZ Ort |97080 Würzburg"),
            b,
            b,
            QStringLiteral("|Planer |Ingenieurbüro für Haustechnik"),
            b,
            QStringLiteral("|Straße |Kaiserstraße 40"),
            b,
            QStringLiteral("|PLZ Ort |97070 Würzburg"),
            b,
            b,
            b,
            QStringLiteral("|Bearbeiter |Dipl.-Ing. K. Winter"),
            b,
            QStringLiteral("|Bearbeitungsdatum |12.03.2024"),
            b,
            QStringLiteral("|Änderungsdatum |05.04.2024"),
            b,
            QStringLiteral("|Bemerkung |Beispielprojekt"),
            QString(),
            QStringLiteral("°XA"),
    };
    EXPECT_EQ(druck.Zeilen(), golden);
    // Printing also leaves a debug line naming the action.
    EXPECT_TRUE(debug.lines.join(u'\n').contains(QStringLiteral("Projekt.drucken")));

    // A second designation line follows the first; typed "|" and "°" stay text.
    tProjekt p = deckblattProjekt();
    p.pb2 = QStringLiteral("Zeichensaal, Hobbyraum und Schlafzimmer");
    p.Bemerkung = QStringLiteral("A|B °C");
    DruckDokument zwei;
    ProjektDeckblatt(zwei, p, QStringLiteral("Wärmebedarfsberechnung"));
    const QStringList &z = zwei.Zeilen();
    const qsizetype bezeichnung = z.indexOf(
            QStringLiteral("|Projekt-Bezeichnung |Beispiele aus VDI 2078 und DIN 4701"));
    ASSERT_GE(bezeichnung, 0);
    // The second designation line has an empty label cell.
    EXPECT_EQ(z.at(bezeichnung + 1), QStringLiteral("||Zeichensaal, Hobbyraum und Schlafzimmer"));
    // The count matches the expected lines, so the second line takes the place of the blank row
    // after the first.
    EXPECT_EQ(z.size(), golden.size());
    EXPECT_EQ(z.at(4), QStringLiteral("°ÜWärmebedarfsberechnung"));
    // The remark passes through Benutzertext. With only two "|", the typed "|" does not open a
    // cell.
    EXPECT_EQ(z.at(z.size() - 3), QStringLiteral("|Bemerkung |") + Benutzertext(p.Bemerkung));
    EXPECT_EQ(z.at(z.size() - 3).count(u'|'), 2);
}

} // namespace
} // namespace frigano
