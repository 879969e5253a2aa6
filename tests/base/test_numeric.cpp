/*
 * Checks the numeric helpers against fixed cases: halves-to-even rounding and truncation of
 * doubles, and checked conversions to int and qint64 that raise RangeError outside the target. It
 * also covers absolute-tolerance comparison and rounding to N decimals of doubles and of Currency
 * raw values. The remaining tests cover tie behaviour of min and max, clamping and swapping,
 * closed integer ranges, half-open rectangles and the count suffix that captions carry.
 * Table-driven tests loop over a const array with SCOPED_TRACE naming the case. The caption tests
 * run under test::FoundationTest, and one of them switches the number format to English before its
 * last check.
 */
#include "base/numeric.h"

#include "base/numformat.h"
#include "base/rangeerror.h"

#include "support/fakes.h"

#include <QRect>
#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

// Readable failure messages for texts.
namespace frigano {
namespace {

// NaN and the infinities show which helpers pass non-finite values through and which reject them.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct RoundCase
{
    double x;
    double halfEven;
    double trunc;
};

TEST(NumericHelpers, RoundHalfEvenAndTruncTowardZero)
{
    // Traced: 2.5 lies halfway, so halves-to-even gives 2 and truncation gives 2; -2.7 gives -3
    // and -2. 2.4999999999999996 and 2.5000000000000004 are the doubles just below and just above
    // 2.5, so they are no halves and round down and up.
    const RoundCase cases[] = {
            {0.5, 0.0, 0.0},
            {1.5, 2.0, 1.0},
            {2.5, 2.0, 2.0},
            {3.5, 4.0, 3.0},
            {-0.5, 0.0, 0.0},
            {-1.5, -2.0, -1.0},
            {-2.5, -2.0, -2.0},
            {2.4999999999999996, 2.0, 2.0},
            {2.5000000000000004, 3.0, 2.0},
            {-2.7, -3.0, -2.0},
            {4503599627370497.0, 4503599627370497.0, 4503599627370497.0}, // 2^52 + 1, no fraction
    };
    for (const RoundCase &c : cases) {
        SCOPED_TRACE(c.x);
        // Whole numbers are exact; no tolerance needed beyond the double's own.
        EXPECT_DOUBLE_EQ(roundHalfEven(c.x), c.halfEven);
        EXPECT_DOUBLE_EQ(truncTowardZero(c.x), c.trunc);
    }
    // The sign of a zero result survives: -0.5 rounds to -0, which EXPECT_DOUBLE_EQ cannot tell
    // from +0, hence signbit.
    EXPECT_TRUE(std::signbit(roundHalfEven(-0.5)));
    EXPECT_TRUE(std::isnan(roundHalfEven(kNaN)));
    EXPECT_EQ(roundHalfEven(-kInf), -kInf);
}

TEST(NumericHelpers, CheckedConversionsRaiseOutsideTheTarget)
{
    // Halves go to even here too: 2.5 gives 2, -3.5 gives -4 and 2147483646.5 gives 2147483646.
    // Values that round or truncate to exactly the int or qint64 bounds are accepted.
    EXPECT_EQ(roundToInt(2.5), 2);
    EXPECT_EQ(roundToInt(-3.5), -4);
    EXPECT_EQ(truncToInt(-3.9), -3);
    EXPECT_EQ(roundToInt(2147483646.5), 2147483646);
    EXPECT_EQ(truncToInt(2147483647.9), 2147483647);
    EXPECT_EQ(roundToInt(-2147483648.4), std::numeric_limits<int>::min());
    EXPECT_EQ(roundToInt64(9.2e18), qint64(9200000000000000000LL));
    EXPECT_EQ(truncToInt64(-9223372036854775808.0), std::numeric_limits<qint64>::min());

    // -2147483649.0 lies below the int minimum, and 9223372036854775808.0 is 2^63, one above the
    // qint64 maximum; NaN and the infinities raise as well.
    EXPECT_THROW(roundToInt(2147483647.5), RangeError); // rounds to 2^31
    EXPECT_THROW(truncToInt(-2147483649.0), RangeError);
    EXPECT_THROW(roundToInt(kNaN), RangeError);
    EXPECT_THROW(truncToInt(kInf), RangeError);
    EXPECT_THROW(roundToInt64(9223372036854775808.0), RangeError);
    EXPECT_THROW(truncToInt64(-kInf), RangeError);
}

TEST(NumericHelpers, NearlyEqualUsesAnAbsoluteTolerance)
{
    // -1 against -1 with tolerance 0 passes, so the bound is inclusive; NaN is unequal even to
    // itself.
    EXPECT_TRUE(nearlyEqual(0.1 + 0.2, 0.3, 1e-12));
    EXPECT_TRUE(nearlyEqual(20.0, 20.04, 0.05));
    EXPECT_TRUE(nearlyEqual(-1.0, -1.0, 0.0));
    EXPECT_FALSE(nearlyEqual(20.0, 20.06, 0.05));
    EXPECT_FALSE(nearlyEqual(kNaN, kNaN, 1.0));
}

// n is the number of decimals to keep; a negative n rounds to tens, hundreds and so on.
struct DecimalsCase
{
    int n;
    double x;
    double expected;
};

TEST(RoundDecimals, HalvesGoToTheEvenNeighbour)
{
    // Traced for n = -1: 25 is halfway between 20 and 30, so it goes to the even 20, and 35 goes
    // to 40. -1351 is no half and goes to the nearest -1400. n = 400 leaves 1.5 unchanged, and n =
    // -400 rounds 1.5e300 to 0.
    const DecimalsCase cases[] = {
            {2, 0.125, 0.12},
            {2, 0.135, 0.14}, // 0.135 × 100 lies slightly above 13.5
            {1, 0.35, 0.3}, // 0.35 × 10 lies slightly below 3.5 in extended precision
            {0, 2.5, 2.0},
            {0, 3.5, 4.0},
            {0, -2.5, -2.0},
            {2, -0.125, -0.12},
            {3, 1.23456, 1.235},
            {-1, 25.0, 20.0},
            {-1, 35.0, 40.0},
            {-2, 1250.0, 1200.0},
            {-2, -1351.0, -1400.0},
            {400, 1.5, 1.5},
            {-400, 1.5e300, 0.0},
            {2, 1e300, 1e300},
    };
    for (const DecimalsCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "N=" << c.n << " X=" << c.x);
        // Results are the doubles nearest the decimal values: within 4 ULP.
        EXPECT_DOUBLE_EQ(RoundDecimals(c.n, c.x), c.expected);
    }
    // Non-finite inputs come back unchanged.
    EXPECT_TRUE(std::isnan(RoundDecimals(2, kNaN)));
    EXPECT_EQ(RoundDecimals(2, kInf), kInf);
}

// raw counts ten-thousandths of a unit, as the case comments show: 11250 is 1.125.
struct CurrCase
{
    int n;
    qint64 raw;
    qint64 expected;
};

TEST(RoundDecimals, CurrencyRoundsHalvesToEven)
{
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    // n at or above 4 changes nothing, since raw has no finer places. kMax is
    // 922,337,203,685,477.5807; with n = -14 it rounds to 9 × 10^14, raw 9 × 10^18, and with n =
    // -30 it rounds to 0.
    const CurrCase cases[] = {
            {2, 11250, 11200}, // 1.125 -> 1.12
            {2, 11350, 11400}, // 1.135 -> 1.14
            {2, 11251, 11300}, // 1.1251 -> 1.13
            {0, 25000, 20000}, // 2.5 -> 2
            {0, -25000, -20000}, // -2.5 -> -2
            {0, -35000, -40000}, // -3.5 -> -4
            {-1, 250000, 200000},
            {4, 12345, 12345},
            {6, 12345, 12345},
            {-14, kMax, 9000000000000000000LL},
            {-30, kMax, 0},
    };
    for (const CurrCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "N=" << c.n << " raw=" << c.raw);
        EXPECT_EQ(RoundDecimalsCurr(c.n, Currency::fromRaw(c.raw)).raw, c.expected);
    }
    // 922,337,203,685,477.5807 rounded to 10^15 is 10^15: outside the currency range.
    EXPECT_THROW(RoundDecimalsCurr(-15, Currency::fromRaw(kMax)), RangeError);
}

// On ties MinDouble gives back its first argument and MaxDouble its second.
TEST(NumericRoutines, MinMaxReturnTheDocumentedArgumentOnTies)
{
    // +0 and -0 compare equal, so the sign shows which argument came back.
    EXPECT_FALSE(std::signbit(MinDouble(0.0, -0.0)));
    EXPECT_TRUE(std::signbit(MaxDouble(0.0, -0.0)));
    EXPECT_DOUBLE_EQ(MinDouble(2.0, -1.0), -1.0);
    EXPECT_DOUBLE_EQ(MaxDouble(2.0, -1.0), 2.0);
    EXPECT_DOUBLE_EQ(MaxDoubleOf3(1.0, 3.0, 2.0), 3.0);

    // kBig lies beyond 32 bits, so a result squeezed through int would not match.
    constexpr qint64 kBig = 5000000000LL;
    EXPECT_EQ(MinInt64(kBig, -kBig), -kBig);
    EXPECT_EQ(MaxInt64(kBig, -kBig), kBig);
    EXPECT_EQ(MinInt64Of3(3, -kBig, 2), -kBig);
    EXPECT_EQ(MaxInt64Of3(3, kBig, 2), kBig);
    EXPECT_EQ(MaxInt64Of4(1, 2, 3, kBig), kBig);
    EXPECT_EQ(MaxInt64Of4(kBig, 2, 3, 1), kBig);
}

TEST(NumericRoutines, RaiseAndLowerClampOnlyBeyondTheBound)
{
    int v = 5;
    // The return value tells whether the variable changed; a bound equal to it changes nothing.
    EXPECT_FALSE(RaiseToInt(v, 5));
    EXPECT_EQ(v, 5);
    EXPECT_TRUE(RaiseToInt(v, 7));
    EXPECT_EQ(v, 7);

    double d = 1.5;
    EXPECT_FALSE(RaiseToDouble(d, 1.5));
    EXPECT_TRUE(RaiseToDouble(d, 2.5));
    EXPECT_DOUBLE_EQ(d, 2.5);
    // LowerToDouble acts only for a smaller bound: 3.0 is ignored and -1.0 is taken.
    LowerToDouble(d, 3.0);
    EXPECT_DOUBLE_EQ(d, 2.5);
    LowerToDouble(d, -1.0);
    EXPECT_DOUBLE_EQ(d, -1.0);

    // 0.5 + 4 - 0.25 = 4.25, exact in binary.
    double sum = 0.5;
    AddInt64ToDouble(sum, 4);
    AddToDouble(sum, -0.25);
    EXPECT_DOUBLE_EQ(sum, 4.25);

    int a = 1;
    int b = 2;
    // Both swap variants exchange the values, so a goes 1, 2, 1.
    SwapInt(a, b);
    EXPECT_EQ(a, 2);
    SwapInt2(a, b);
    EXPECT_EQ(a, 1);
    double x = 1.0;
    double y = 2.0;
    SwapDouble(x, y);
    EXPECT_DOUBLE_EQ(x, 2.0);
    EXPECT_DOUBLE_EQ(y, 1.0);

    // Zero counts as positive.
    EXPECT_EQ(SignNonZero(-5), -1);
    EXPECT_EQ(SignNonZero(0), 1);
    EXPECT_EQ(SignNonZero(7), 1);
}

struct OverlapCase
{
    qint64 a1, a2, b1, b2;
    bool overlap;
};

TEST(NumericRoutines, RangesAreClosed)
{
    // Touching at 5 counts as overlap in either order; 4 and 5 do not touch.
    const OverlapCase cases[] = {
            {1, 5, 5, 9, true},
            {5, 9, 1, 5, true},
            {1, 4, 5, 9, false},
            {6, 9, 1, 5, false},
            {1, 9, 3, 4, true},
    };
    for (const OverlapCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.a1 << ".." << c.a2 << " / " << c.b1 << ".." << c.b2);
        EXPECT_EQ(RangesOverlap(c.a1, c.a2, c.b1, c.b2), c.overlap);
    }
    EXPECT_TRUE(IsInRange(3, 3, 5));
    EXPECT_TRUE(IsInRange(5, 3, 5));
    EXPECT_FALSE(IsInRange(6, 3, 5));
    EXPECT_FALSE(IsInRange(2, 3, 5));
}

TEST(NumericRoutines, RectanglesExcludeRightAndBottomEdges)
{
    const QRect r(0, 0, 10, 10); // left 0, top 0, right 10, bottom 10
    EXPECT_TRUE(PointInRect(0, 0, r));
    EXPECT_TRUE(PointInRect(9, 9, r));
    EXPECT_FALSE(PointInRect(10, 5, r));
    EXPECT_FALSE(PointInRect(5, 10, r));
    EXPECT_FALSE(PointInRect(-1, 5, r));

    // false shrinks each side by 2, so width and height drop by 4. true moves the rectangle by 2
    // and keeps its size. -1 with false grows each side by 1.
    EXPECT_EQ(ShrinkOrMoveRect(r, 2, false), QRect(2, 2, 6, 6)); // (2, 2, 8, 8)
    EXPECT_EQ(ShrinkOrMoveRect(r, 2, true), QRect(2, 2, 10, 10)); // (2, 2, 12, 12)
    EXPECT_EQ(ShrinkOrMoveRect(r, -1, false), QRect(-1, -1, 12, 12)); // (-1, -1, 11, 11)
}

class CounterCaptions : public test::FoundationTest
{ };

// a, b and c are the counts to write; -1000 leaves a count out.
struct AnzahlTextCase
{
    int a, b, c;
    const char16_t *text;
};

TEST_F(CounterCaptions, AnzahlTextWritesTheSuffix)
{
    // Traced for the first count: 0 is written as "-", -1 as nothing, -2 as "?", and -1000
    // suppresses the whole text even when later counts are given. A left-out middle count is
    // skipped, so (5, -1000, 8) gives "(5/8)". Counts are grouped with "." here.
    const AnzahlTextCase cases[] = {
            {12, 3, -1000, u"(12/3)"},
            {0, 5, 0, u"(-/5/-)"},
            {-2, -1000, -1000, u"(?)"},
            {1234, -1000, -1000, u"(1.234)"},
            {0, 0, -1000, u"(-/-)"},
            {-1, 7, -1000, u"(/7)"},
            {5, -3, -2, u"(5/-3/-2)"}, // "?" only for the first count
            {5, -1000, 8, u"(5/8)"},
            {-1000, 3, 4, u""},
    };
    for (const AnzahlTextCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " " << c.c);
        EXPECT_EQ(AnzahlText(c.a, c.b, c.c), QString::fromUtf16(c.text));
    }
    // The English format groups with ",".
    setNumberFormat(NumberFormat::english());
    EXPECT_EQ(AnzahlText(1234, 56789, -1000), QStringLiteral("(1,234/56,789)"));
}

TEST_F(CounterCaptions, CaptionWithAnzahlReplacesTheSuffix)
{
    const QString raeume = QStringLiteral("Räume (3)");
    // Only a trailing parenthesised suffix is replaced. A first count of -1000 removes it, blanks
    // around the caption are trimmed, and an earlier group such as "(innen)" stays.
    EXPECT_EQ(CaptionWithAnzahl(raeume, 5, -1000, -1000), QStringLiteral("Räume (5)"));
    EXPECT_EQ(CaptionWithAnzahl(raeume, -1000, 2, 2), QStringLiteral("Räume"));
    EXPECT_EQ(CaptionWithAnzahl(QStringLiteral("  Räume "), 12, 3), QStringLiteral("Räume (12/3)"));
    EXPECT_EQ(CaptionWithAnzahl(QStringLiteral("Wand (innen) (4/5)"), 0),
              QStringLiteral("Wand (innen) (-)"));

    EXPECT_EQ(CaptionWithoutAnzahl(QStringLiteral("Räume")), QStringLiteral("Räume"));
    // Through the 8-bit code page: a character it lacks becomes "?".
    EXPECT_EQ(CaptionWithoutAnzahl(QStringLiteral("Ω-Wert (2)")), QStringLiteral("?-Wert"));
}

struct FromCaptionCase
{
    const char16_t *caption;
    int first;
    int second;
};

TEST_F(CounterCaptions, CountsAreReadBackFromTheLastSuffix)
{
    // Only a complete final "(...)" suffix counts: with no suffix or an unclosed one, both counts
    // are -1000. "?" reads as -2 and "-" as 0. An empty first count or an unreadable count reads
    // as -1, and an absent or empty second count as -1000. Group dots are skipped.
    const FromCaptionCase cases[] = {
            {u"Räume", -1000, -1000},
            {u"Räume (12", -1000, -1000},
            {u"Räume (?/2)", -2, 2},
            {u"Räume (-)", 0, -1000},
            {u"Räume (1.234/5)", 1234, 5},
            {u"(3)", 3, -1000},
            {u"(3/)", 3, -1000},
            {u"(3/4)", 3, 4},
            {u"(3/?)", 3, -2},
            {u"(3/-)", 3, 0},
            {u"(3/4", -1000, -1000},
            {u"( 7 / 4)", 7, 4}, // the first count is trimmed; blanks lead a number
            {u"(7/4 )", 7, -1}, // the second is read untrimmed
            {u"(x/y)", -1, -1},
            {u"()", -1, -1000},
            {u"Wand (innen) (4/5)", 4, 5},
    };
    for (const FromCaptionCase &c : cases) {
        const QString caption = QString::fromUtf16(c.caption);
        SCOPED_TRACE(caption.toStdString());
        EXPECT_EQ(AnzahlFromCaption(caption), c.first);
        EXPECT_EQ(Anzahl2FromCaption(caption), c.second);
    }
    // A count beyond int raises RangeError instead of returning -1.
    EXPECT_THROW(AnzahlFromCaption(QStringLiteral("(99999999999)")), RangeError);
}

TEST_F(CounterCaptions, WrittenCountsReadBack)
{
    // Round trip: the grouped text written here reads back to the same counts.
    const QString caption = CaptionWithAnzahl(QStringLiteral("Räume"), 1234567, 89012, -1000);
    EXPECT_EQ(caption, QStringLiteral("Räume (1.234.567/89.012)"));
    EXPECT_EQ(AnzahlFromCaption(caption), 1234567);
    EXPECT_EQ(Anzahl2FromCaption(caption), 89012);
}

} // namespace
} // namespace frigano
