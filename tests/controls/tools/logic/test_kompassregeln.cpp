/*
 * Tests the compass rules on KompassZustand: choosing one of eight directions, the mirror mode
 * that keeps only buttons 0 to 3, the hints and captions, and the geometry of the buttons and the
 * drawn line. Directions are numbered 0 to 7 clockwise from north in 45° steps, as the captions
 * and positions below show.
 */
#include "controls/tools/logic/kompassregeln.h"

#include <gtest/gtest.h>

namespace frigano {
namespace {

TEST(KompassRegeln, MirrorPassesASouthernChoiceToItsOppositeAndHidesFourToSeven)
{
    KompassZustand z;
    ASSERT_TRUE(KompassWinkelSetzen(z, 5));
    EXPECT_EQ(KompassRichtung(z.Auswahl), QStringLiteral("SW"));
    KompassSpiegelSetzen(z, true);
    // 5 - 4 = 1, so SW passes to its opposite, NO. Switching the mirror off again keeps 1.
    EXPECT_EQ(z.Auswahl, 1);
    EXPECT_EQ(KompassRichtung(z.Auswahl), QStringLiteral("NO"));
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(KompassKnopfSichtbar(z, i), i < 4) << i;
        EXPECT_EQ(KompassHint(z, i), QString()) << i;
    }
    KompassSpiegelSetzen(z, false);
    EXPECT_EQ(z.Auswahl, 1);
    EXPECT_TRUE(KompassKnopfSichtbar(z, 7));
}

TEST(KompassRegeln, WinkelOutsideTheRangeOrUnchangedIsIgnored)
{
    KompassZustand z;
    z.Auswahl = 3;
    // Values outside 0..7, and the current value, return false and change nothing.
    for (int v : {8, -1, 3, 1000}) {
        EXPECT_FALSE(KompassWinkelSetzen(z, v)) << v;
        EXPECT_EQ(z.Auswahl, 3);
    }
    EXPECT_TRUE(KompassWinkelSetzen(z, 0));
    EXPECT_EQ(z.Auswahl, 0);
}

TEST(KompassRegeln, HintsJoinEachDirectionWithTheOneItTurnsTo)
{
    KompassZustand z;
    z.Auswahl = 2;
    // Each hint joins direction i with direction (i + Auswahl) mod 8. With Auswahl 2, NW (7) turns
    // to NO, since 9 mod 8 = 1.
    EXPECT_EQ(KompassHint(z, 0), QStringLiteral("N -> O"));
    EXPECT_EQ(KompassHint(z, 1), QStringLiteral("NO -> SO"));
    EXPECT_EQ(KompassHint(z, 7), QStringLiteral("NW -> NO"));
    EXPECT_EQ(KompassCaption(7, true), QStringLiteral("315°"));
    EXPECT_EQ(KompassCaption(7, false), QStringLiteral("NW"));
}

TEST(KompassRegeln, ButtonsStandOnTheCircleClockwiseFromTheTop)
{
    const QSize size(200, 200);
    // Button 0 46 wide: r = trunc((200 - 23) / 2) = 88.
    const int r = KompassRadius(size, 46);
    EXPECT_EQ(r, 88);
    // The smaller side counts: (200 - 22.5) / 2 = 88.75, truncated to 88.
    EXPECT_EQ(KompassRadius(QSize(300, 200), 45), 88);
    const QSize button(46, 14);
    // The centre is (100, 100). Button 0 is centred r above it at y = 12; subtracting half the
    // button gives (77, 5).
    EXPECT_EQ(KompassKnopfPos(size, r, 0, 0, button), QPoint(77, 5));
    EXPECT_EQ(KompassKnopfPos(size, r, 0, 2, button), QPoint(165, 93));
    EXPECT_EQ(KompassKnopfPos(size, r, 0, 4, button), QPoint(77, 181));
    EXPECT_EQ(KompassKnopfPos(size, r, 0, 6, button), QPoint(-11, 93));
    // 88 cos 45° = 62.2
    EXPECT_EQ(KompassKnopfPos(size, r, 0, 1, button), QPoint(139, 31));
    // A rose turned by 90° puts button 0 in the east.
    EXPECT_EQ(KompassKnopfPos(size, r, 90, 0, button), QPoint(165, 93));
}

TEST(KompassRegeln, TheLineIsANeedleOrAnAxis)
{
    KompassZustand z;
    z.Auswahl = 2;
    QPoint von;
    QPoint bis;
    KompassLinie(z, QSize(200, 200), von, bis);
    // Without the mirror the line is a needle of length 40 from the centre toward the choice. With
    // the mirror it is an axis through the centre, reaching 40 * cos 45° ≈ 28 to each side.
    EXPECT_EQ(von, QPoint(100, 100));
    EXPECT_EQ(bis, QPoint(140, 100));
    z.Spiegel = true;
    z.Auswahl = 1;
    KompassLinie(z, QSize(200, 200), von, bis);
    EXPECT_EQ(bis, QPoint(128, 72));
    EXPECT_EQ(von, QPoint(72, 128));
}

} // namespace
} // namespace frigano
