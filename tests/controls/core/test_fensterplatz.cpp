/*
 * Table tests for two window placement helpers. FensterImBereich cuts and shifts a client
 * rectangle so that the client plus its frame margins lies inside the available area. UeberOeffner
 * centres a client of a given size, together with its frame, over the frame of the opener.
 */
#include "controls/core/fensterplatz.h"

#include <gtest/gtest.h>

namespace frigano {
namespace {

// A screen of 1400 x 1050 whose panel takes the top 30 pixels; a frame with a title bar.
TEST(FensterImBereich, FrameIsCutAndMovedIntoTheAvailableArea)
{
    // Inside this area with this frame, the largest client is x 4, y 54, 1392 by 992 (1400 − 4 − 4
    // and 1020 − 24 − 4).
    const QRect bereich(0, 30, 1400, 1020);
    const QMargins rahmen(4, 24, 4, 4);
    const struct
    {
        const char *Fall;
        QRect Client;
        QRect Platz;
    } faelle[] = {
            {"the whole screen", QRect(0, 0, 1400, 1050), QRect(4, 54, 1392, 992)},
            {"the area itself", QRect(0, 30, 1400, 1020), QRect(4, 54, 1392, 992)},
            {"fits", QRect(100, 100, 800, 600), QRect(100, 100, 800, 600)},
            {"fits exactly", QRect(4, 54, 1392, 992), QRect(4, 54, 1392, 992)},
            {"beyond right and bottom", QRect(1000, 900, 600, 400), QRect(796, 646, 600, 400)},
            {"left of and above", QRect(-50, -30, 300, 200), QRect(4, 54, 300, 200)},
            {"too wide only", QRect(300, 200, 2000, 300), QRect(4, 200, 1392, 300)},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.Fall);
        // Example, beyond right and bottom: x is pulled back to 1400 − 4 − 600 = 796 and y to 1050
        // − 4 − 400 = 646, and the size is kept.
        const QRect platz = FensterImBereich(f.Client, rahmen, bereich);
        EXPECT_EQ(platz, f.Platz);
        // The resulting client plus its frame must lie inside the area in every case.
        EXPECT_TRUE(bereich.contains(platz.marginsAdded(rahmen)));
    }
    // An empty area leaves the client rectangle unchanged.
    EXPECT_EQ(FensterImBereich(QRect(5, 6, 70, 80), rahmen, QRect()), QRect(5, 6, 70, 80));
}

TEST(UeberOeffner, FrameIsCentredOverTheOpenersFrame)
{
    const QMargins rahmen(4, 24, 4, 4);
    const struct
    {
        const char *Fall;
        QSize Groesse;
        QRect Oeffner;
        QRect Platz;
    } faelle[] = {
            {"smaller", QSize(252, 132), QRect(100, 50, 951, 668), QRect(449, 328, 252, 132)},
            {"larger than the opener",
             QSize(600, 400),
             QRect(10, 10, 400, 300),
             QRect(-90, -30, 600, 400)},
            {"odd remainders", QSize(11, 11), QRect(0, 0, 20, 60), QRect(4, 34, 11, 11)},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.Fall);
        // Example, smaller: the frame is 260 by 160. Its left edge is 100 + (951 − 260)/2 = 445,
        // so the client x is 449. Its top is 50 + 254 = 304, so the client y is 328. Halves are
        // dropped, and a larger window may start at negative coordinates.
        const QRect platz = UeberOeffner(f.Groesse, rahmen, f.Oeffner);
        EXPECT_EQ(platz, f.Platz);
    }
    // An empty opener rectangle gives an invalid result.
    EXPECT_FALSE(UeberOeffner(QSize(10, 10), rahmen, QRect()).isValid());
}

} // namespace
} // namespace frigano
