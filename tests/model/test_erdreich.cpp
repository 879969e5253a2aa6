/*
 * Tests ErdreichWiderstaende and ErdreichWaermestrom on a 20 × 10 m building with a 200 m² floor,
 * groundwater depth 3 and soil conductivity 1.5. It checks the resistances for two U-value and
 * inner-resistance pairs. It checks the gueltig and GWgueltig flags and their notes for missing
 * dimensions, a negative U-value or zero conductivity. It checks the heat flow's sign.
 */
#include "model/erdreich.h"
#include "model/projekt.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace frigano;

namespace {

tProjekt gebaeude()
{
    tProjekt p;
    p.GebaeudeL = 20.0;
    p.GebaeudeB = 10.0;
    p.ABoden = 200.0;
    p.Grundwassertiefe = 3;
    p.LambdaErdreich = 1.5;
    return p;
}

} // namespace

TEST(Erdreich, ResistancesOfAWallAndAFloor)
{
    const tProjekt p = gebaeude();
    // Depends only on the building, so both cases expect the same value.
    const double rla = 0.24 * std::sqrt(std::pow(3.0, -0.44) * 200.0 * std::pow(2.0, -0.36));
    struct Case
    {
        double k, Ri;
    };
    for (const Case c : {Case{0.5, 0.13}, Case{2.0, 0.17}}) {
        SCOPED_TRACE(c.k);
        const Erdreich e = ErdreichWiderstaende(p, c.k, c.Ri);
        ASSERT_TRUE(e.gueltig);
        ASSERT_TRUE(e.GWgueltig);
        EXPECT_NEAR(e.Rw, 1.0 / c.k - 0.17, 1e-12);
        EXPECT_NEAR(e.RlambdaA, rla, 1e-12);
        EXPECT_NEAR(e.RAL, e.Rw + rla + 0.04 + c.Ri, 1e-12);
        // Groundwater depth over soil conductivity adds 3 / 1.5 = 2.
        EXPECT_NEAR(e.RGW, e.Rw + 3.0 / 1.5 + c.Ri, 1e-12);
    }
}

TEST(Erdreich, MissingInputsGiveNoValueInsteadOfNaN)
{
    tProjekt ohneMasse; // project defaults: length, width and ground area 0
    const Erdreich a = ErdreichWiderstaende(ohneMasse, 0.5, 0.13);
    EXPECT_FALSE(a.gueltig);
    EXPECT_EQ(a.Hinweis, QStringLiteral("Gebäudeabmessungen fehlen"));

    const Erdreich b = ErdreichWiderstaende(gebaeude(), -1.0, 0.13);
    EXPECT_FALSE(b.gueltig);
    EXPECT_EQ(b.Hinweis, QStringLiteral("k-Wert unbekannt"));

    tProjekt ohneLambda = gebaeude();
    ohneLambda.LambdaErdreich = 0.0;
    const Erdreich c = ErdreichWiderstaende(ohneLambda, 0.5, 0.17);
    EXPECT_TRUE(c.gueltig);
    EXPECT_FALSE(c.GWgueltig);
    EXPECT_TRUE(std::isfinite(c.RAL));
}

TEST(Erdreich, ColderGroundLowersTheRoomLoad)
{
    // (10 - 26) / 2 × 8 = -64 and (30 - 26) / 2 × 8 = 16; a zero third argument gives 0 instead of
    // a division.
    EXPECT_NEAR(ErdreichWaermestrom(10.0, 26.0, 2.0, 8.0), -64.0, 1e-12);
    EXPECT_NEAR(ErdreichWaermestrom(30.0, 26.0, 2.0, 8.0), 16.0, 1e-12);
    EXPECT_EQ(ErdreichWaermestrom(30.0, 26.0, 0.0, 8.0), 0.0);
}
