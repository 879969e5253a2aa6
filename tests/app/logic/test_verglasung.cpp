/*
 * Checks the glazing calculations in four parts. GlasanteilBerechnen gives a glass share from a
 * construction code, a preset, the window area and a bitmask of deductions. GlasZeile maps a
 * chosen row to a selectable one. Sonnenschutzwahl keeps a set of ticked shading rows, with their
 * product and their stored text. The label texts and B1AusG are checked last. Sonnenschutzwahl
 * holds state: Klick and Setzen change the ticks, and Produkt and Auswahl read them afterwards.
 * Each table-driven case runs under a SCOPED_TRACE, so a failure names its inputs.
 */
#include "app/logic/verglasung.h"

#include "model/verglasung.h"

#include "support/fakes.h"

#include <gtest/gtest.h>

namespace frigano {
namespace {

using VerglasungTest = test::FoundationTest;

// Table A12 values are given to 2 decimals; single precision carries them to about 1e-6.
constexpr double kToleranz = 1e-5;

TEST_F(VerglasungTest, GlassShareByConstructionAreaAndDeductions)
{
    const struct
    {
        int bauart;
        // Deduction bitmask whose bits multiply independently. Bits 1 and 2 each give 0.95 and bit
        // 4 gives 0.97, so 7 at 1.8 m² yields 0.654 × 0.95 × 0.95 × 0.97 ≈ 0.5725.
        int abzug;
        // Code 0 takes this preset as its base share: 0.8 stays 0.8, and with bit 2 it becomes 0.8
        // × 0.95 = 0.76.
        float vorgabe;
        // Area in m² along which the share is interpolated per code; it is a float, which is why
        // the tolerance is loose.
        float flaeche;
        // Expected share. Code -1 starts from 1.0, so deduction bit 1 alone gives 0.95.
        double gV;
    } faelle[] = {
            {1, 0, 0.0f, 1.8f, 0.654},
            {2, 0, 0.0f, 1.8f, 0.654},
            {1, 1 | 4, 0.0f, 1.8f, 0.654 * 0.95 * 0.97},
            {1, 7, 0.0f, 1.8f, 0.654 * 0.95 * 0.95 * 0.97},
            // The table's dip at 3.0 m² is kept.
            {3, 0, 0.0f, 3.0f, 0.55},
            {3, 0, 0.0f, 2.75f, 0.585},
            {4, 0, 0.0f, 6.0f, 0.90},
            // Below the first point its value; beyond the last the last segment goes on.
            {1, 0, 0.0f, 0.1f, 0.47},
            {1, 0, 0.0f, 10.0f, 0.76},
            {0, 0, 0.8f, 1.8f, 0.8},
            {0, 2, 0.8f, 1.8f, 0.76},
            {5, 0, 0.0f, 1.0f, 0.9},
            {6, 0, 0.0f, 1.0f, 0.9},
            {7, 0, 0.0f, 1.0f, 0.5},
            {8, 0, 0.0f, 1.0f, 1.0},
            {-1, 1, 0.0f, 1.0f, 0.95},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(testing::Message()
                     << "Bauart " << f.bauart << " Abzug " << f.abzug << " A " << f.flaeche);
        EXPECT_NEAR(GlasanteilBerechnen(f.bauart, f.abzug, f.vorgabe, f.flaeche), f.gV, kToleranz);
    }
}

TEST_F(VerglasungTest, GlassRowSettlesBelowHeadings)
{
    // Heading rows map to the row after them (1→2, 5→6, 9→10, 11→12, 14→15). Selectable rows map
    // to themselves. Anything past 18, or negative, gives -1.
    const struct
    {
        int gewaehlt;
        int zeile;
    } faelle[] = {{0, 0},
                  {1, 2},
                  {3, 3},
                  {5, 6},
                  {9, 10},
                  {11, 12},
                  {14, 15},
                  {18, 18},
                  {19, -1},
                  {-1, -1}};
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.gewaehlt);
        EXPECT_EQ(GlasZeile(f.gewaehlt), f.zeile);
    }
    // Eintragsfaktor reads an entry's factor: entry 8 carries 0.5 and entry 9 carries 0.0.
    EXPECT_DOUBLE_EQ(Eintragsfaktor(Glasarten[8]), 0.5);
    EXPECT_DOUBLE_EQ(Eintragsfaktor(Glasarten[9]), 0.0);
}

TEST_F(VerglasungTest, SunProtectionClicksKeepTheMarksConsistent)
{
    // A fresh selection has 15 rows. Setzen with an empty string returns 0 and ticks row 0, so the
    // product is 1.0 and the stored text is empty.
    Sonnenschutzwahl w;
    ASSERT_EQ(w.Anzahl(), 15);
    EXPECT_EQ(w.Setzen(QString()), 0);
    EXPECT_TRUE(w.Haken(0));
    EXPECT_DOUBLE_EQ(w.Produkt(), 1.0);
    EXPECT_EQ(w.Auswahl(), QString());

    // Headings have no check box.
    for (int heading : {2, 6, 9}) {
        EXPECT_FALSE(w.Klick(heading));
    }
    // Ticking factor rows clears rows 0 and 1, and Produkt multiplies the ticked rows: rows 3 and
    // 11 together give 0.075, stored as "3,11".
    ASSERT_TRUE(w.Klick(3));
    ASSERT_TRUE(w.Klick(11));
    EXPECT_FALSE(w.Haken(0));
    EXPECT_FALSE(w.Haken(1));
    EXPECT_NEAR(w.Produkt(), 0.075, 1e-12);
    EXPECT_EQ(w.Auswahl(), QStringLiteral("3,11"));

    // Unticking the last factor row ticks "kein Sonnenschutz".
    w.Klick(11);
    w.Klick(3);
    EXPECT_TRUE(w.Haken(1));
    EXPECT_EQ(w.Auswahl(), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(w.Produkt(), 1.0);

    // Row 0 or 1 unticks every factor row.
    w.Klick(4);
    w.Klick(5);
    w.Klick(0);
    EXPECT_TRUE(w.Haken(0));
    EXPECT_FALSE(w.Haken(4));
    EXPECT_FALSE(w.Haken(5));
    EXPECT_EQ(w.Auswahl(), QString());
}

TEST_F(VerglasungTest, MarksRestoredFromTheStoredSelection)
{
    const struct
    {
        QString gespeichert;
        QList<int> haken;
        QString auswahl;
        double b2;
    } faelle[] = {
            {QStringLiteral("3,11"), {3, 11}, QStringLiteral("3,11"), 0.075},
            {QStringLiteral("1"), {1}, QStringLiteral("1"), 1.0},
            // A factor row after "kein Sonnenschutz" unticks it.
            {QStringLiteral("1,4"), {4}, QStringLiteral("4"), 0.3},
            // Headings and numbers outside the list are passed over.
            {QStringLiteral("2,14,15"), {14}, QStringLiteral("14"), 0.35},
            // No row number at all: nothing ticked, the stored text stays.
            {QStringLiteral("a,b"), {}, QStringLiteral("a,b"), 1.0},
            {QStringLiteral("3;11"), {}, QStringLiteral("3;11"), 1.0},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.gespeichert.toStdString());
        // Row 7 is clicked before Setzen, so each case also shows that Setzen drops ticks made
        // earlier.
        Sonnenschutzwahl w;
        w.Klick(7);
        w.Setzen(f.gespeichert);
        QList<int> haken;
        for (int i = 0; i < w.Anzahl(); ++i) {
            if (w.Haken(i)) {
                haken.append(i);
            }
        }
        EXPECT_EQ(haken, f.haken);
        EXPECT_EQ(w.Auswahl(), f.auswahl);
        // Single rows give their own factor here: row 4 alone is 0.3 and row 14 alone is 0.35.
        EXPECT_NEAR(w.Produkt(), f.b2, 1e-12);
    }
}

TEST_F(VerglasungTest, LabelTextsAndTheEnergyTransmittance)
{
    // Numbers print with a decimal comma and two places: 1.2 × 1.5 gives 1,80.
    EXPECT_EQ(FlaechenText(1.2, 1.5),
              QStringLiteral(
                      "Maueröffnungsmaß A°(sub M°(-sub \r\n= Breite °(* Höhe = 1,20 °(* 1,50 "
                      "= 1,80 [m²]"));
    // GlasanteilText rounds gV 0.654 to 0,65, and the area 0.654 × 1.8 = 1.1772 prints as 1,18.
    EXPECT_EQ(GlasanteilText(0.654, 1.8),
              QStringLiteral("g°(sub v°(-sub  = 0,65\rA°(sub F°(-sub  = 1,18 [m²]"));

    double b1 = 0.3;
    // B1AusG reads a comma decimal and returns true with a new b1; 0,6 yields 0.75.
    EXPECT_TRUE(B1AusG(QStringLiteral("0,6"), b1));
    EXPECT_NEAR(b1, 0.75, 1e-12);
    // Empty, non-numeric, zero and negative texts all return false and leave b1 at the 0.3 set
    // before.
    for (const char *nichts : {"", "abc", "0", "-0,5", "0,0"}) {
        SCOPED_TRACE(nichts);
        b1 = 0.3;
        EXPECT_FALSE(B1AusG(QString::fromLatin1(nichts), b1));
        EXPECT_DOUBLE_EQ(b1, 0.3);
    }
}

} // namespace
} // namespace frigano
