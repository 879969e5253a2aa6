#include "base/kurve.h"

#include "support/fakes.h"

#include <cmath>

namespace frigano {
namespace {

// Single-precision results: a few float steps of tolerance.
constexpr double kTol = 1e-5;

class KurveTest : public test::FoundationTest
{ };

TEST_F(KurveTest, LinearInterpolatesClampsBelowAndExtendsTheLastSegment)
{
    struct Case
    {
        quint8 kind;
        float x;
        double y;
    };
    const Case cases[] = {
            {0, 40.0f, 0.5},
            {0, 100.0f, 1.0},
            {0, 120.0f, 1.16},
            {0, -5.0f, 0.2},
            {0, 0.0f, 0.2},
            {0, 30.0f, 0.4},
            {0, 65.0f, 0.72},
            {3, 40.0f, 0.5},
            {3, 120.0f, 1.16},
            {3, -5.0f, 0.2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << int(c.kind) << " x " << c.x);
        TKurve kurve(c.kind);
        kurve.Add(0, 0.2f);
        kurve.Add(30, 0.4f);
        kurve.Add(50, 0.6f);
        kurve.Add(100, 1.0f);
        EXPECT_NEAR(kurve.Value(c.x), c.y, kTol);
    }
    EXPECT_TRUE(ui.requests.isEmpty());
}

TEST_F(KurveTest, OnePointGivesItsYEverywhere)
{
    TKurve kurve(0);
    kurve.Add(10, 3.5f);
    for (float x : {-100.0f, 10.0f, 1e6f}) {
        EXPECT_FLOAT_EQ(kurve.Value(x), 3.5f);
    }
}

TEST_F(KurveTest, EmptyCurveReportsKurveLeerAndGivesMinusOne)
{
    TKurve kurve(0);
    EXPECT_FLOAT_EQ(kurve.Value(5), -1.0f);
    kurve.Add(0, 1);
    kurve.Add(1, 2);
    kurve.Clear();
    EXPECT_FLOAT_EQ(kurve.Value(5), -1.0f);

    ASSERT_EQ(ui.requests.size(), 2);
    for (const auto &r : ui.requests) {
        EXPECT_EQ(r.kind, QStringLiteral("error"));
        EXPECT_EQ(r.text, QStringLiteral("Kurve leer"));
    }
    EXPECT_TRUE(debug.lines.join(u'\n').contains(QStringLiteral("Fehler: Kurve leer")));
}

TEST_F(KurveTest, LogarithmicKinds)
{
    // Kind 1, log in X: halfway between 1 and 100 in decades is 10.
    TKurve logX(1);
    logX.Add(1, 0);
    logX.Add(100, 2);
    EXPECT_NEAR(logX.Value(10), 1.0, kTol);
    EXPECT_NEAR(logX.Value(1000), 3.0, kTol);

    // An X of 0 is stored as 0.0001: 0.01 lies halfway between 1e-4 and 1 in decades.
    TKurve fromZero(1);
    fromZero.Add(0, 0);
    fromZero.Add(1, 4);
    EXPECT_NEAR(fromZero.Value(0.01f), 2.0, kTol);

    // Kind 2, log in Y: halfway between 1 and 100 is 10.
    TKurve logY(2);
    logY.Add(0, 1);
    logY.Add(2, 100);
    EXPECT_NEAR(logY.Value(1), 10.0, 1e-4);
    EXPECT_NEAR(logY.Value(3), 1000.0, 1e-2);
}

TEST_F(KurveTest, UnknownKindGivesMinusOne)
{
    TKurve kurve(4);
    kurve.Add(0, 1);
    kurve.Add(10, 2);
    EXPECT_FLOAT_EQ(kurve.Value(5), -1.0f);
    // The first point and a one-point curve answer before the kind matters.
    EXPECT_FLOAT_EQ(kurve.Value(-1), 1.0f);
}

TEST_F(KurveTest, DegenerateSegmentsGiveFiniteValues)
{
    // Two points at one X: a step.
    TKurve step(0);
    step.Add(0, 0);
    step.Add(10, 1);
    step.Add(10, 5);
    EXPECT_NEAR(step.Value(5), 0.5, kTol);
    EXPECT_NEAR(step.Value(10), 1.0, kTol);
    EXPECT_NEAR(step.Value(12), 5.0, kTol);

    // A Y of 0 under the logarithm of kind 2 falls back to the straight line.
    TKurve logY(2);
    logY.Add(0, 0);
    logY.Add(10, 1);
    EXPECT_NEAR(logY.Value(5), 0.5, kTol);

    // Negative X under the logarithm of kind 1 likewise.
    TKurve logX(1);
    logX.Add(-10, 0);
    logX.Add(10, 2);
    EXPECT_NEAR(logX.Value(0), 1.0, kTol);

    TKurve nan(0);
    nan.Add(0, 7);
    nan.Add(1, 8);
    EXPECT_FLOAT_EQ(nan.Value(std::nanf("")), 7.0f);
}

} // namespace
} // namespace frigano
