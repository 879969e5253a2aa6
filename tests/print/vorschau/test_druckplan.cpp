/*
 * Checks the planning functions behind printing, which run on plain values without widgets. A
 * dialog choice of range, copies and copy path becomes the page list sent and the copy count left
 * to the driver. The tests also cover the dialog preset for a page count and when the
 * several-copies note is due.
 */
#include "print/vorschau/logic/druckplan.h"

#include <gtest/gtest.h>

using namespace frigano;

namespace {

TEST(DruckPlan, RangeAndCopiesMakeTheJob)
{
    // Each row gives a dialog choice for a 2-page document and the current page. It lists the
    // pages expected, in order, and the copies left to the driver.
    const struct
    {
        const char *Fall;
        DruckBereich Bereich;
        int Von;
        int Bis;
        int Kopien;
        Kopienweg Weg;
        int Aktuell;
        QList<int> Seiten;
        int TreiberKopien;
    } faelle[] = {
            {"intern", DruckBereich::Alle, 1, 2, 3, Kopienweg::Intern, 1, {1, 2, 1, 2, 1, 2}, 1},
            {"Treiber", DruckBereich::Alle, 1, 2, 3, Kopienweg::Treiber, 1, {1, 2}, 3},
            {"Auswahl", DruckBereich::Auswahl, 1, 2, 1, Kopienweg::Treiber, 2, {2}, 1},
            {"Auswahl intern", DruckBereich::Auswahl, 1, 2, 2, Kopienweg::Intern, 2, {2, 2}, 1},
            {"Auswahl ohne Seite", DruckBereich::Auswahl, 1, 2, 1, Kopienweg::Treiber, 0, {}, 1},
            {"von bis begrenzt", DruckBereich::Seiten, 0, 9, 1, Kopienweg::Treiber, 1, {1, 2}, 1},
            {"von bis", DruckBereich::Seiten, 2, 2, 1, Kopienweg::Treiber, 1, {2}, 1},
            {"von nach bis", DruckBereich::Seiten, 2, 1, 1, Kopienweg::Treiber, 1, {}, 1},
            {"keine Kopie", DruckBereich::Alle, 1, 2, 0, Kopienweg::Treiber, 1, {1, 2}, 1},
    };
    // Internal copies repeat the pages: 3 copies of 1..2 give 1,2,1,2,1,2 with 1 driver copy. A
    // range of 0..9 is cut to 1..2. A from page after the to page, or a selection with current
    // page 0, gives no pages. 0 copies count as 1.
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.Fall);
        DruckDialogDaten wahl = druckDialogVorgabe(2);
        wahl.Bereich = f.Bereich;
        wahl.Von = f.Von;
        wahl.Bis = f.Bis;
        wahl.Kopien = f.Kopien;
        // The page count 2 matches the druckDialogVorgabe(2) preset.
        const DruckPlan plan = druckPlanen(wahl, 2, f.Aktuell, f.Weg);
        EXPECT_EQ(plan.Seiten, f.Seiten);
        EXPECT_EQ(plan.TreiberKopien, f.TreiberKopien);
    }
}

TEST(DruckPlan, DialogIsPresetWithAllPagesAndOneCopy)
{
    const DruckDialogDaten d = druckDialogVorgabe(5);
    EXPECT_EQ(d.MinSeite, 1);
    EXPECT_EQ(d.MaxSeite, 5);
    EXPECT_EQ(d.Von, 1);
    EXPECT_EQ(d.Bis, 5);
    EXPECT_EQ(d.Kopien, 1);
    EXPECT_TRUE(d.Sortiert);
    EXPECT_EQ(d.Bereich, DruckBereich::Alle);
    // Zero pages still give a maximum of 1, so the dialog range is never empty.
    EXPECT_EQ(druckDialogVorgabe(0).MaxSeite, 1);
}

TEST(DruckPlan, NoteFollowsOnlyAPrintedJobOfSeveralCopies)
{
    // Due only when the job was printed, with more than one copy, and the third argument is false.
    EXPECT_TRUE(mehrfachHinweisFaellig(true, 3, false));
    EXPECT_FALSE(mehrfachHinweisFaellig(false, 3, false));
    EXPECT_FALSE(mehrfachHinweisFaellig(true, 1, false));
    EXPECT_FALSE(mehrfachHinweisFaellig(true, 3, true));
}

} // namespace
