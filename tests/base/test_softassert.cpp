/*
 * Checks softAssert. A holding condition returns the value, or true, and logs nothing. A broken
 * one returns the fallback, or false, and logs "Annahme verletzt:" with the text and the caller's
 * file and line, indented inside the open Log block without changing logDepth.
 */
#include "base/softassert.h"

#include "base/log.h"

#include "support/fakes.h"
#include "support/qtprinters.h"

#include <gtest/gtest.h>

using namespace frigano;

using SoftAssertTest = test::FoundationTest;

TEST_F(SoftAssertTest, HoldingAssumptionPassesSilently)
{
    EXPECT_TRUE(softAssert(true, "immer"));
    EXPECT_EQ(softAssert(true, "Teiler > 0", 2.5, 0.0), 2.5);
    EXPECT_TRUE(debug.lines.isEmpty());
}

TEST_F(SoftAssertTest, BrokenAssumptionIsLoggedWithItsPlaceAndTakesTheFallback)
{
    Log(QStringLiteral("Block"), 1);
    // The expected line comes from __LINE__, so the second call must stay two lines below the
    // first.
    const int line = __LINE__ + 1;
    const double result = softAssert(false, "Teiler > 0", 2.5, -1.0);
    EXPECT_EQ(result, -1.0);
    EXPECT_FALSE(softAssert(false, "Raum gesetzt"));

    // A plain line inside the open block: the nesting stays as it was.
    EXPECT_EQ(debug.lines,
              (QStringList{QStringLiteral("> Block"),
                           QStringLiteral("   Annahme verletzt: Teiler > 0 (test_softassert.cpp:")
                                   + QString::number(line) + u')',
                           QStringLiteral("   Annahme verletzt: Raum gesetzt (test_softassert.cpp:")
                                   + QString::number(line + 2) + u')'}));
    EXPECT_EQ(logDepth(), 1);
}
