/*
 * Tests the button-bar rules: component names from captions, which of the five buttons show and
 * are enabled in browse and edit mode, their left positions and tab order, and the vertical offset
 * in the bar. KnopfleisteModus updates a KnopfleisteZustand in place, and KnopfleistePlaetze turns
 * that state, the enabled flag of the bar and the button widths into one KnopfPlatz per button.
 */
#include "controls/tools/logic/knopfleisteregeln.h"

#include <gtest/gtest.h>

namespace frigano {
namespace {

// Every action is assigned, so no button is hidden for lack of one.
KnopfleisteZustand alleZugewiesen()
{
    KnopfleisteZustand z;
    z.Zugewiesen.fill(true);
    return z;
}

QList<bool> shown(const QList<KnopfPlatz> &places)
{
    QList<bool> list;
    for (const KnopfPlatz &p : places) {
        list.append(p.Visible);
    }
    return list;
}

QList<bool> enabled(const QList<KnopfPlatz> &places)
{
    QList<bool> list;
    for (const KnopfPlatz &p : places) {
        list.append(p.Enabled);
    }
    return list;
}

TEST(KnopfleisteRegeln, CaptionsAndComponentNames)
{
    QStringList names;
    for (int i = 0; i < kKnopfAnzahl; ++i) {
        names.append(KnopfName(KnopfCaption(i)));
    }
    EXPECT_EQ(names,
              QStringList({QStringLiteral("neu"),
                           QStringLiteral("bearbeiten"),
                           QStringLiteral("speichern"),
                           QStringLiteral("abbrechen"),
                           QStringLiteral("loeschen")}));
    // Both the ampersand and the ß are dropped from the name.
    EXPECT_EQ(KnopfName(QStringLiteral("Ma&ßstab")), QStringLiteral("Mastab"));
}

TEST(KnopfleisteRegeln, BrowseOnAnEmptyListThenEditThenBack)
{
    KnopfleisteZustand z = alleZugewiesen();
    const QList<int> widths = {50, 80, 70, 70, 60};

    // Browse mode with 0 rows shows neu and bearbeiten. bearbeiten stays disabled because there is
    // nothing to edit.
    KnopfleisteModus(z, false, 0);
    QList<KnopfPlatz> p = KnopfleistePlaetze(z, true, widths);
    EXPECT_EQ(shown(p), QList<bool>({true, true, false, false, false}));
    EXPECT_TRUE(p.at(kn_Neu).Enabled);
    EXPECT_FALSE(p.at(kn_Bearbeiten).Enabled);
    // From x = 2, neighbours overlapping by one pixel; hidden buttons 0 wide.
    EXPECT_EQ(p.at(kn_Neu).Left, 2);
    // 2 + 50 - 1 = 51.
    EXPECT_EQ(p.at(kn_Bearbeiten).Left, 51);
    EXPECT_EQ(p.at(kn_Bearbeiten).TabOrder, 1);
    EXPECT_EQ(p.at(kn_Speichern).Width, 0);
    // Hidden buttons get width 0 and tab order -1, so they leave no gap.
    EXPECT_EQ(p.at(kn_Speichern).TabOrder, -1);

    // Browsing turned löschen off; the page turns it on for an entry that exists.
    KnopfleisteModus(z, true, 3);
    p = KnopfleistePlaetze(z, true, widths);
    EXPECT_EQ(shown(p), QList<bool>({false, false, true, true, true}));
    EXPECT_EQ(enabled(p), QList<bool>({false, false, true, true, false}));
    EXPECT_EQ(p.at(kn_Speichern).Left, 2);
    EXPECT_EQ(p.at(kn_Abbrechen).Left, 71);
    // 2 + 70 - 1 = 71, and 71 + 70 - 1 = 140.
    EXPECT_EQ(p.at(kn_Loeschen).Left, 140);

    // Leaving edit mode: bearbeiten follows the rows, löschen stays off until the page
    // turns it on again.
    KnopfleisteModus(z, false, 3);
    EXPECT_TRUE(z.En[kn_Bearbeiten]);
    EXPECT_FALSE(z.En[kn_Loeschen]);
    // Calling the same mode again must leave En and EditMode as they were.
    const KnopfleisteZustand again = z;
    KnopfleisteModus(z, false, 3);
    EXPECT_EQ(z.En, again.En);
    EXPECT_EQ(z.EditMode, again.EditMode);
}

TEST(KnopfleisteRegeln, UnassignedActionsAndADisabledBarShowNothingEnabled)
{
    KnopfleisteZustand z;
    z.Zugewiesen[kn_Bearbeiten] = true;
    // Only bearbeiten is assigned, so it alone shows, moved to x = 2. With the bar disabled it is
    // not enabled either.
    const QList<KnopfPlatz> p = KnopfleistePlaetze(z, false, {50, 80, 70, 70, 60});
    EXPECT_EQ(shown(p), QList<bool>({false, true, false, false, false}));
    EXPECT_EQ(p.at(kn_Bearbeiten).Left, 2);
    EXPECT_FALSE(p.at(kn_Bearbeiten).Enabled);
    // Indices outside 0 .. kKnopfAnzahl - 1 report not visible.
    EXPECT_FALSE(KnopfSichtbar(z, -1));
    EXPECT_FALSE(KnopfSichtbar(z, kKnopfAnzahl));
}

TEST(KnopfleisteRegeln, ButtonTopIsTwoInHighBarsElseCentred)
{
    // Below 50 the top is (bar - button) / 2 truncated toward zero, so 38 gives 6 and 10 gives -7.
    // From 50 up it is fixed at 2.
    EXPECT_EQ(KnopfleisteOben(26, 25), 0);
    EXPECT_EQ(KnopfleisteOben(38, 25), 6);
    EXPECT_EQ(KnopfleisteOben(49, 25), 12);
    EXPECT_EQ(KnopfleisteOben(50, 25), 2);
    EXPECT_EQ(KnopfleisteOben(10, 25), -7);
}

} // namespace
} // namespace frigano
