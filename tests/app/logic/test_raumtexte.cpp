/*
 * Pins the exact strings the room editor's text helpers build from numbers. These cover labels for
 * outside temperature, cooling load, heat demand, area, storey height and inner doors, messages
 * for rooms whose result cannot be computed, and the list of norm inside temperatures adjusted to
 * an outside temperature. The expected values show the formatting rules: decimal comma, a dot
 * between thousands, rounding to whole watts or to the shown decimals, and fixed texts for no load
 * or an invalid value.
 */
#include "app/logic/raumtexte.h"

#include "support/fakes.h"

#include <gtest/gtest.h>

#include <limits>

namespace frigano {
namespace {

using Raumtexte = test::FoundationTest;

TEST_F(Raumtexte, LabelsOfTheRoomEditor)
{
    EXPECT_EQ(TaussenText(-12, -8), QStringLiteral("°(teta °(sub a°(-sub = -12 °C + 4°C = -8 °C"));
    // 4321.4 rounds down to 4.321 W and 4321.6 up to 4.322 W. With the first flag set, the second
    // argument appears as the hour; without it, the last argument is printed as the hour of the
    // maximum.
    EXPECT_EQ(HeizlabelKuehl(true, 14, 4321.4, 15),
              QStringLiteral("Kühllast (EDV)°(sub 14Uhr°(-sub : 4.321 W"));
    EXPECT_EQ(HeizlabelKuehl(false, 0, 4321.6, 15),
              QStringLiteral("Kühllast (Kurz)°(sub max°(-sub : 4.322 W um 15 Uhr"));
    // A zero load reads "keine" in both cases, so neither hour argument, not even 25, is shown.
    EXPECT_EQ(HeizlabelKuehl(true, 0, 0, 0), QStringLiteral("Kühllast (EDV): keine"));
    EXPECT_EQ(HeizlabelKuehl(true, 14, 0, 25), QStringLiteral("Kühllast (EDV): keine"));
    EXPECT_EQ(HeizlabelWaerme(false, 2345.4, false), QStringLiteral("Norm-Wärmebedarf: 2.345 W"));
    // With the first flag set, the value is a room temperature to one decimal (12.34 gives 12,3);
    // the third flag replaces the number with a zero-denominator text.
    EXPECT_EQ(HeizlabelWaerme(true, 12.34, false), QStringLiteral("Raumtemperatur: 12,3 °C"));
    EXPECT_EQ(HeizlabelWaerme(true, 100, true), QStringLiteral("Raumtemperatur: Nenner Null °C"));
    EXPECT_EQ(AcalcText(1234.56),
              QStringLiteral("Raumumschließungsfläche A°(sub RU°(-sub = 1.234,6 [m²]"));
    // 3.2 + 0.3 gives 3,50; a negative first value is left out, leaving 0,30.
    EXPECT_EQ(GeschosshoeheText(3.2, 0.3), QStringLiteral("Geschoßhöhe: 3,50 [m]"));
    EXPECT_EQ(GeschosshoeheText(-1, 0.3), QStringLiteral("Geschoßhöhe: 0,30 [m]"));
    EXPECT_EQ(InnentuerenText(2), QStringLiteral("(gezählt:2)"));
    EXPECT_EQ(VzuCaption(16), QStringLiteral("°.V°(sub Zu°(-sub bei 16°C ermitteln."));
}

TEST_F(Raumtexte, RoomsThatAreNotComputable)
{
    EXPECT_EQ(NichtBerechenbarMeldung(QStringLiteral("Halle 1"), 5760000000.4),
              QStringLiteral(
                      "Raum \"Halle 1\" ist nicht berechenbar: das Ergebnis 5.760.000.000 W "
                      "liegt außerhalb des Rechenbereichs von ±2.147.483.647 W. Bitte prüfen "
                      "Sie die Maße und Werte des Raumes."));
    // NaN and negative infinity both get the non-finite wording instead of a number.
    for (const double Wert :
         {std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(NichtBerechenbarMeldung(QStringLiteral("Flur"), Wert),
                  QStringLiteral("Raum \"Flur\" ist nicht berechenbar: das Ergebnis ist keine "
                                 "endliche Zahl. Bitte prüfen Sie die Maße und Werte des Raumes."));
    }
    // The flags pick the label: heat demand, room temperature when the second is set, or
    // short-method cooling load when the first is false.
    EXPECT_EQ(HeizlabelNichtBerechenbar(true, false, true),
              QStringLiteral("Norm-Wärmebedarf: nicht berechenbar"));
    EXPECT_EQ(HeizlabelNichtBerechenbar(true, true, true),
              QStringLiteral("Raumtemperatur: nicht berechenbar"));
    EXPECT_EQ(HeizlabelNichtBerechenbar(false, false, false),
              QStringLiteral("Kühllast (Kurz): nicht berechenbar"));
}

TEST_F(Raumtexte, NormInsideTemperaturePick)
{
    // Entries are "text|value" or bare headings; the first and last pin both ends of the 70-line
    // block.
    const QStringList block = TnrHeizBlock();
    ASSERT_EQ(block.size(), 70);
    EXPECT_EQ(block.first(), QStringLiteral("1. Wohnhäuser"));
    EXPECT_EQ(block.last(), QStringLiteral("17. Frostfrei zu haltende Räume|5"));

    // For -12, rows whose value depends on the outside temperature are recomputed (6, 3 and -7 in
    // rows 9 to 11), while rows 8 and 12 come back unchanged.
    const QStringList zeilen = TnrHeizZeilen(block, -12);
    ASSERT_EQ(zeilen.size(), 70);
    EXPECT_EQ(zeilen[8], block[8]);
    // -6 + 12, -6 + 9, -23.004 + 6.048 + 10 = -6.956.
    EXPECT_EQ(zeilen[9],
              QStringLiteral("ohne Gebäude-Eingangstüren, auch Kellerräume(schon angepaßt)|6"));
    EXPECT_TRUE(zeilen[10].endsWith(QStringLiteral("|3")));
    EXPECT_EQ(zeilen[11], QStringLiteral("Vorgebaute Treppenräume|-7"));
    EXPECT_EQ(zeilen[12], block[12]);
    // A short block stays short.
    EXPECT_EQ(TnrHeizZeilen(block.mid(0, 10), -12).size(), 10);
}

} // namespace
} // namespace frigano
