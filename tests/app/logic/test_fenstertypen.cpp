/*
 * Checks the window-type helpers: which joint-permeability items a building height offers, and how
 * a window's perimeter and its table row cells are computed, in German number format.
 */
#include "app/logic/fenstertypen.h"

#include "support/fakes.h"

#include <gtest/gtest.h>

namespace frigano {
namespace {

using FenstertypenTest = test::FoundationTest;

TEST_F(FenstertypenTest, JointPermeabilityItemsByBuildingHeight)
{
    const QString bis8 = QStringLiteral(
            "0,215|Fenster, zu öffnen, Gebäude bis 8m (Wert nach WSchV 95)");
    const QString bis100 = QStringLiteral(
            "0,431|Fenster, zu öffnen, Gebäude bis 100 m (Wert nach WSchV 95)");
    const QString fest = QStringLiteral("0,1|Fenster, nicht zu öffnen");
    // A height of up to and including 8 m, 0 among them, offers the bis-8 item. Anything above 8
    // offers the bis-100 item. The fixed window's item always comes second, and each item is
    // "value|text" with a decimal comma.
    EXPECT_EQ(FugenEintraege(8.0), (QStringList{bis8, fest}));
    EXPECT_EQ(FugenEintraege(0.0), (QStringList{bis8, fest}));
    EXPECT_EQ(FugenEintraege(8.5), (QStringList{bis100, fest}));
    EXPECT_EQ(FugenEintraege(10.0), (QStringList{bis100, fest}));
}

TEST_F(FenstertypenTest, PerimeterAndRowCells)
{
    // 2 × (1.2 + 1.5) = 5.4. The tolerance allows for floating-point rounding.
    EXPECT_NEAR(FensterUmfang(1.2, 1.5), 5.4, 1e-12);

    tFenster f;
    // 1234.5 shows the thousands point and the two fixed decimals, "1.234,50".
    f.Breite = 1234.5;
    f.Hoehe = 1.5;
    f.kwerts = QStringLiteral("AF1");
    // gV has three decimals, which the cell keeps ("0,654") instead of rounding to two.
    f.gV = 0.654;
    f.b = 0.75;
    f.fb = 0.1;
    f.fc = 0.2;
    f.fd = 0.3;
    f.ff = 0.4;
    // Width, height, U-value, gV, b, then the drawing's b, d, f, c; a value with more
    // decimals than two with them, as the calculation uses it.
    EXPECT_EQ(FensterZellen(f),
              (QStringList{QStringLiteral("1.234,50"),
                           QStringLiteral("1,50"),
                           QStringLiteral("AF1"),
                           QStringLiteral("0,654"),
                           QStringLiteral("0,75"),
                           QStringLiteral("0,10"),
                           QStringLiteral("0,30"),
                           QStringLiteral("0,40"),
                           QStringLiteral("0,20")}));
}

} // namespace
} // namespace frigano
