/*
 * Tests the colour rules: the text forms of a colour and its HSL values, start and allowed values
 * for a picker, a colour built from three number fields, the gradient colour at a point, and the
 * items of a colour combo. Colour ints hold red in the low byte, so 0x30A0FF is written #FFA030 in
 * the Html text.
 */
#include "controls/tools/logic/farbregeln.h"

#include "support/fakes.h"

namespace frigano {
namespace {

TEST(FarbRegeln, TextsOfAColour)
{
    struct Case
    {
        int colour;
        QStringList texts;
    };
    // Each row lists Dezimal, Hex, Html, Text, Farbton, Helligkeit and Saettigung. Hue is in
    // degrees and the other two are in percent. An unnamed colour shows "-", and -1 comes out as
    // black.
    const QList<Case> cases = {
            {int(clRed), {"255", "$0000FF", "#FF0000", "clRed", "0", "50", "100"}},
            {int(clBlue), {"16711680", "$FF0000", "#0000FF", "clBlue", "240", "50", "100"}},
            {0x808080, {"8421504", "$808080", "#808080", "clGray", "0", "50", "0"}},
            {0x30A0FF, {"3186943", "$30A0FF", "#FFA030", "-", "32", "59", "100"}},
            {-1, {"0", "$000000", "#000000", "clBlack", "0", "0", "0"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.colour);
        const FarbTexte t = FarbeTexte(c.colour);
        EXPECT_EQ(QStringList(
                          {t.Dezimal, t.Hex, t.Html, t.Text, t.Farbton, t.Helligkeit, t.Saettigung}),
                  c.texts);
    }
    // Farbton is a fraction of a full turn: green is 1/3, magenta is 5/6, and 0x30A0FF is 32.46°,
    // shown as 32 in the table above.
    const FarbeHSL hsl = FarbeNachHSL(0x30A0FF);
    EXPECT_NEAR(hsl.Farbton * 360.0, 32.46, 0.01);
    EXPECT_NEAR(FarbeNachHSL(0x00FF00).Farbton, 1.0 / 3.0, 1e-9);
    EXPECT_NEAR(FarbeNachHSL(0xFF00FF).Farbton, 5.0 / 6.0, 1e-9);
    EXPECT_NEAR(FarbeNachHSL(0xC0C0FF).Saettigung, 1.0, 1e-9);
}

TEST(FarbRegeln, StartAndAllowedColours)
{
    // Negative start values with a caption become -1, and clBtnFace resolves to 0xF0F0F0.
    EXPECT_EQ(FarbeStart(-1, QStringLiteral("ohne")), -1);
    EXPECT_EQ(FarbeStart(-7, QStringLiteral("ohne")), -1);
    EXPECT_EQ(FarbeStart(int(clBtnFace), QString()), 0xF0F0F0);
    EXPECT_EQ(FarbeStart(0x123456, QStringLiteral("ohne")), 0x123456);
    // -1 passes only when the second argument allows it, and -2 never passes.
    EXPECT_TRUE(FarbeErlaubt(-1, true));
    EXPECT_FALSE(FarbeErlaubt(-1, false));
    EXPECT_FALSE(FarbeErlaubt(-2, true));
    EXPECT_TRUE(FarbeErlaubt(0xFFFFFF, false));
}

TEST(FarbRegeln, NumberFieldsOutsideTheirRangeLeaveTheColour)
{
    int colour = 7;
    // The three fields fill the low, middle and high byte, so 255, 16 and 1 give 0x0110FF.
    EXPECT_TRUE(FarbeAusFeldern(QStringLiteral("255"),
                                QStringLiteral("16"),
                                QStringLiteral("1"),
                                colour));
    EXPECT_EQ(colour, 0x0110FF);
    // An empty field, a value over 255, a negative, a non-number or a fraction makes the call
    // return false and leaves the colour as it was.
    for (const QStringList &f : {QStringList{"", "0", "0"},
                                 QStringList{"999", "0", "0"},
                                 QStringList{"0", "-1", "0"},
                                 QStringList{"0", "0", "x"},
                                 QStringList{"1.5", "0", "0"}}) {
        SCOPED_TRACE(f.join(u'/').toStdString());
        EXPECT_FALSE(FarbeAusFeldern(f.at(0), f.at(1), f.at(2), colour));
        EXPECT_EQ(colour, 0x0110FF);
    }
}

TEST(FarbRegeln, GradientsAndNarrowOnes)
{
    // "Rot": red at the top, the black-blue-green ramp at the bottom.
    EXPECT_EQ(VerlaufFarbe(1, 0, 0, 300, 300), clRed);
    EXPECT_EQ(VerlaufFarbe(1, 150, 300, 300, 300), clBlue);
    EXPECT_EQ(VerlaufFarbe(3, 0, 300, 300, 300), clBlack);
    // The hue ramp: red, yellow at 50, lime at 100 ... of 300.
    EXPECT_EQ(VerlaufFarbe(4, 0, 0, 300, 300), clRed);
    EXPECT_EQ(VerlaufFarbe(4, 50, 0, 300, 300), clYellow);
    EXPECT_EQ(VerlaufFarbe(4, 150, 0, 300, 300), clAqua);
    EXPECT_EQ(VerlaufFarbe(4, 100, 300, 300, 300), clWhite);
    EXPECT_EQ(VerlaufFarbe(5, 200, 300, 300, 300), clBlack);
    EXPECT_EQ(VerlaufFarbe(6, 250, 300, 300, 300), clGray);
    EXPECT_EQ(VerlaufFarbe(7, 100, 0, 300, 300), clWhite);
    // Ramp 7 runs from white at the top, through the full colour halfway down, to black at the
    // bottom.
    EXPECT_EQ(VerlaufFarbe(7, 100, 150, 300, 300), TColor(0x00FF00));
    EXPECT_EQ(VerlaufFarbe(7, 100, 300, 300, 300), clBlack);
    EXPECT_EQ(VerlaufFarbe(0, 1, 1, 300, 300), clWhite);
    // Under 6 pixels wide (and 0) the segments are 1 pixel: no division by zero.
    for (int w : {0, 1, 5}) {
        SCOPED_TRACE(w);
        EXPECT_EQ(VerlaufFarbe(4, 0, 0, w, w), clRed);
        // With width 0 the point y = w is at the top, which gives white. For any wider area it is
        // at the bottom, which gives black.
        EXPECT_EQ(VerlaufFarbe(7, 0, w, w, w), w > 0 ? clBlack : clWhite);
    }
    // At width 5 each hue segment is 1 pixel wide, so x = 4 lands in the fifth colour, blue, and x
    // = 5 in the sixth, fuchsia.
    EXPECT_EQ(VerlaufFarbe(4, 4, 0, 5, 5), clBlue);
    EXPECT_EQ(VerlaufFarbe(4, 5, 0, 5, 5), clFuchsia);
}

using FarbComboRegeln = test::FoundationTest;

TEST_F(FarbComboRegeln, ItemsTagsAndTheChosenItem)
{
    const QStringList items = FarbComboItems(QStringLiteral("ohne"));
    // Each item is "value|text". A caption adds the first entry "-1|ohne", giving 18 items against
    // 17, and the last item, tag -3, stands for any other colour.
    ASSERT_EQ(items.size(), 18);
    EXPECT_EQ(items.first(), QStringLiteral("-1|ohne"));
    EXPECT_EQ(items.at(2), QStringLiteral("3186943|Orange"));
    EXPECT_EQ(items.last(), QStringLiteral("-3|andere..."));
    EXPECT_EQ(FarbComboItems(QString()).size(), 17);
    EXPECT_EQ(FarbComboIndex(items, 0x30A0FF), 2);
    // A colour not in the list selects that last item, index 17.
    EXPECT_EQ(FarbComboIndex(items, 0x123456), 17);
    EXPECT_EQ(FarbComboIndex(items, -1), 0);
    EXPECT_EQ(FarbComboWert(-1, true), -1);
    EXPECT_EQ(FarbComboWert(-3, false), -3);
    // clWindow resolves to white. -1 is kept with the flag set, and -3 is kept without it.
    EXPECT_EQ(FarbComboWert(int(clWindow), false), 0xFFFFFF);
    EXPECT_EQ(FarbComboTag(QStringLiteral("Rot")), -3);
}

} // namespace
} // namespace frigano
