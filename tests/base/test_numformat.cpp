/*
 * Exercises number text conversion driven by a process-wide NumberFormat: capturing a format from
 * a QLocale, and writing doubles, integers and Currency amounts as locale text or in the stored
 * form. It also covers tolerant parsers that read a numeric prefix or return a failure value,
 * strict checks that a stored text is a number as a whole, and helpers for digits, character sets
 * and e-mail and web addresses. setNumberFormat changes state that every later call sees, so tests
 * that set it derive from NumberTexts, whose TearDown restores the system format. Parsers are
 * compared against std::from_chars and the formatter against C's fixed-point output where these
 * give the exact answer.
 */
#include "base/numformat.h"

#include "base/rangeerror.h"
#include "base/speicherzahl.h"

#include <QLocale>

#include "support/qtprinters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <ostream>
#include <random>
#include <string>

// Readable failure messages for texts.
namespace frigano {
namespace {

// Bounds of qint64 for the overflow edge cases of writing and parsing.
constexpr qint64 kMin64 = std::numeric_limits<qint64>::min();
constexpr qint64 kMax64 = std::numeric_limits<qint64>::max();

// Each test sets the format it needs; the process-wide one is restored afterwards.
class NumberTexts : public ::testing::Test
{
protected:
    // resetNumberFormat goes back to the format captured from the system locale, as
    // SetFormatHoldsUntilReset shows.
    void TearDown() override { resetNumberFormat(); }
};

TEST(NumberFormatCapture, CAndPosixCountAsGerman)
{
    // C and POSIX are mapped to the German format, the same one a German locale yields.
    EXPECT_EQ(captureNumberFormat(QLocale::c()), NumberFormat::german());
    EXPECT_EQ(captureNumberFormat(QLocale(QStringLiteral("POSIX"))), NumberFormat::german());
    EXPECT_EQ(captureNumberFormat(QLocale(QLocale::German, QLocale::Germany)),
              NumberFormat::german());
    EXPECT_EQ(captureNumberFormat(QLocale(QLocale::English, QLocale::UnitedStates)),
              NumberFormat::english());
}

TEST(NumberFormatCapture, TakesCurrencyDecimalsOfTheLocale)
{
    // currencyDecimals follows the locale's currency: 0 for Japan and 2 for Switzerland, where
    // German is written with a decimal point.
    EXPECT_EQ(captureNumberFormat(QLocale(QLocale::Japanese, QLocale::Japan)).currencyDecimals, 0);
    const NumberFormat swiss = captureNumberFormat(QLocale(QLocale::German, QLocale::Switzerland));
    EXPECT_EQ(swiss.decimalSeparator, QChar(u'.'));
    EXPECT_EQ(swiss.currencyDecimals, 2);
}

TEST_F(NumberTexts, SetFormatHoldsUntilReset)
{
    // The fields in order are decimal separator, group separator and currency decimals, as
    // "1_234#50" shows.
    const NumberFormat odd{u'#', u'_', 3};
    setNumberFormat(odd);
    EXPECT_EQ(numberFormat(), odd);
    EXPECT_EQ(myFloatToStr(2, true, true, 1234.5), QStringLiteral("1_234#50"));
    resetNumberFormat();
    // Reset captures the system locale again rather than returning to a fixed default.
    EXPECT_EQ(numberFormat(), captureNumberFormat(QLocale::system()));
}

// Negative decimals keep at most that many places and drop trailing zeros; local picks the
// format's separators, and otherwise the stored form is written.
struct FloatTextCase
{
    int decimals;
    bool local;
    bool grouping;
    double value;
    const char *german;
    const char *english;
};

TEST_F(NumberTexts, FloatToTextInBothLocales)
{
    const double inf = std::numeric_limits<double>::infinity();
    // Rounding carries into new digits: 999.999 to 2 places becomes 1000,00. A result that rounds
    // to zero loses its sign, so -0.001 prints as 0,00. Grouping in the stored form uses "."
    // whatever the format.
    const FloatTextCase cases[] = {
            {2, true, true, 1234.5, "1.234,50", "1,234.50"},
            {2, true, false, 1234.5, "1.234,50", "1,234.50"}, // local texts are always grouped
            {-2, true, true, 1234.5, "1.234,5", "1,234.5"},
            {-2, true, true, 3.0, "3", "3"},
            {-3, true, true, 0.1, "0,1", "0.1"},
            {0, true, true, -1234567.0, "-1.234.567", "-1,234,567"},
            {2, true, true, -5.0, "-5,00", "-5.00"}, // never in brackets
            {2, true, true, 999.999, "1.000,00", "1,000.00"},
            {2, true, true, -0.001, "0,00", "0.00"},
            {0, true, true, 1e20, "100.000.000.000.000.000.000", "100,000,000,000,000,000,000"},
            {3, true, true, 1e-10, "0,000", "0.000"},
            // Stored form: decimal comma, no grouping, on every locale.
            {1, false, false, 1234.56, "1234,6", "1234,6"},
            {-3, false, false, -2.5, "-2,5", "-2,5"},
            {-3, false, false, 1000.0, "1000", "1000"},
            {2, false, true, 1234.5, "1.234,50", "1.234,50"},
            {2, true, true, std::nan(""), "NAN", "NAN"},
            {2, false, false, inf, "INF", "INF"},
            {-2, true, true, -inf, "-INF", "-INF"},
    };
    for (const FloatTextCase &c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.decimals << ' ' << c.local << c.grouping << ' ' << c.value);
        // Each case runs once under each format.
        setNumberFormat(NumberFormat::german());
        EXPECT_EQ(myFloatToStr(c.decimals, c.local, c.grouping, c.value),
                  QString::fromUtf8(c.german));
        setNumberFormat(NumberFormat::english());
        EXPECT_EQ(myFloatToStr(c.decimals, c.local, c.grouping, c.value),
                  QString::fromUtf8(c.english));
    }
}

TEST_F(NumberTexts, FloatToTextRoundsEighteenDigitHalvesAwayFromZero)
{
    setNumberFormat(NumberFormat::german());
    // The value is cut to 18 significant digits and that text is rounded with halves away from
    // zero, so the exact 0.125 gives 0,13 and -2.5 gives -3.
    struct Case
    {
        int decimals;
        double value;
        const char *text;
    };
    const Case cases[] = {
            {2, 0.125, "0,13"},
            {0, 2.5, "3"},
            {0, -2.5, "-3"},
            {0, 0.5, "1"},
            {2, 1.005, "1,00"}, // stored as 1.00499999999999989...
            {2, 0.285, "0,28"}, // 0.284999999999999976 at 18 digits
            {1, 0.05, "0,1"}, // 0.0500000000000000028
            {2, -0.125, "-0,13"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.decimals << ' ' << c.value);
        EXPECT_EQ(myFloatToStr(c.decimals, true, true, c.value), QString::fromUtf8(c.text));
    }
}

// Away from a half at the last kept place, and within 15 digits, the 18 digits round as the
// exact value does, so C's fixed-point text of the exact value is the reference there: up to
// 9 decimals, magnitudes from 10^-12 to 10^12, both signs, and values right beside a half.
TEST_F(NumberTexts, FloatToTextAwayFromHalvesRoundsAsTheExactValue)
{
    setNumberFormat(NumberFormat::german());
    // A fixed seed makes every run see the same 20000 values; zufall takes the top 53 bits of a
    // draw to give a double in [0, 1).
    std::mt19937_64 rng(1102u);
    auto zufall = [&rng] { return double(rng() >> 11) / double(1ULL << 53); };
    for (int i = 0; i < 20000; ++i) {
        // Up to 9 decimals; in one case of three the negative count, which drops trailing zeros,
        // is used.
        const int decimals = int(rng() % 10);
        const bool dropZeros = rng() % 3 == 0;
        double value = 0;
        if (i % 4 == 0) {
            // Close to a half: n + 0.5 ± 2e-6 .. 1e-4 at the last kept place.
            const double n = std::floor(zufall() * 1e6);
            const double abstand = (2e-6 + zufall() * 1e-4) * (rng() % 2 ? 1 : -1);
            // n + 0.5 + abstand, divided by 10^decimals, sits just off a half at the last kept
            // place.
            value = (n + 0.5 + abstand) / std::pow(10.0, decimals);
        } else {
            // rng() % 25 - 12 spans exponents from -12 to 12.
            value = zufall() * std::pow(10.0, int(rng() % 25) - 12);
        }
        if (rng() % 2) {
            value = -value;
        }
        // Beyond 10^15 at the last kept place the 18 digits end before the exact value's; near
        // a half they decide.
        const double skaliert = std::fabs(value) * std::pow(10.0, decimals);
        // Example: 2.5000001 at 0 decimals is 1e-7 from a half and is skipped, as is any value
        // reaching 10^15 at the last kept place.
        if (skaliert >= 1e15 || std::fabs(skaliert - std::floor(skaliert) - 0.5) < 1e-6) {
            continue;
        }
        char c[400];
        std::snprintf(c, sizeof c, "%.*f", decimals, value);
        std::string erwartet(c);
        // The stored form uses a decimal comma.
        std::replace(erwartet.begin(), erwartet.end(), '.', ',');
        // For the negative count, trailing zeros go, and a comma left alone goes with them: 1,50
        // becomes 1,5 and 2,00 becomes 2.
        if (dropZeros && erwartet.find(',') != std::string::npos) {
            erwartet.erase(erwartet.find_last_not_of('0') + 1);
            if (erwartet.back() == ',') {
                erwartet.pop_back();
            }
        }
        // Example: -0,00 becomes 0,00.
        if (erwartet.find_first_not_of("-0,") == std::string::npos && erwartet[0] == '-') {
            erwartet.erase(0, 1); // a zero carries no sign
        }
        // ASSERT stops at the first mismatch instead of repeating it thousands of times; the
        // message names the decimals and the reference text.
        ASSERT_EQ(myFloatToStr(dropZeros ? -decimals : decimals, false, false, value).toStdString(),
                  erwartet)
                << decimals << " decimals of " << c;
    }
}

TEST_F(NumberTexts, FloatToStrParenWrapsNegativesOnce)
{
    setNumberFormat(NumberFormat::german());
    // The minus sign stays inside the brackets; non-negative values get none.
    EXPECT_EQ(FloatToStrParen(2, -5.0), QStringLiteral("(-5,00)"));
    EXPECT_EQ(FloatToStrParen(2, 5.0), QStringLiteral("5,00"));
    setNumberFormat(NumberFormat::english());
    EXPECT_EQ(FloatToStrParen(-2, -1234.5), QStringLiteral("(-1,234.5)"));
}

TEST_F(NumberTexts, IntegerTexts)
{
    setNumberFormat(NumberFormat::german());
    struct Case
    {
        qint64 value;
        const char *text;
    };
    // The qint64 minimum is written in full, with no overflow from negating it.
    const Case grouped[] = {
            {-1234567, "-1.234.567"},
            {-123, "-123"},
            {123456, "123.456"},
            {1234, "1.234"},
            {0, "0"},
            {kMin64, "-9.223.372.036.854.775.808"},
    };
    for (const Case &c : grouped) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(IntToStrGrouped(true, c.value), QString::fromUtf8(c.text));
    }
    setNumberFormat(NumberFormat::english());
    EXPECT_EQ(IntToStrGrouped(true, 1234567), QStringLiteral("1,234,567"));
    // With false the group separator is "." whatever the format.
    EXPECT_EQ(IntToStrGrouped(false, 1234567), QStringLiteral("1.234.567"));

    // IntToStrZero pads on the left to the given width, even in front of a minus sign, and never
    // cuts a longer number; myIntToStr writes no grouping.
    EXPECT_EQ(IntToStrZero(2, 7), QStringLiteral("07"));
    EXPECT_EQ(IntToStrZero(2, 123), QStringLiteral("123"));
    EXPECT_EQ(IntToStrZero(4, -5), QStringLiteral("00-5"));
    EXPECT_EQ(myIntToStr(kMin64), QStringLiteral("-9223372036854775808"));
}

TEST_F(NumberTexts, CurrencyToText)
{
    setNumberFormat(NumberFormat::german());
    const Currency amount = Currency::fromRaw(12345678); // 1234.5678
    // Worked: 1234.5678 to 2 places is 1.234,57. -1 takes the format's currencyDecimals, here 2.
    // -3 keeps up to 3 places and drops zeros. 6 pads beyond the four raw places.
    EXPECT_EQ(myCurrToStr(2, amount), QStringLiteral("1.234,57"));
    EXPECT_EQ(myCurrToStr(-1, amount), QStringLiteral("1.234,57"));
    EXPECT_EQ(myCurrToStr(-3, amount), QStringLiteral("1.234,568"));
    EXPECT_EQ(myCurrToStr(6, amount), QStringLiteral("1.234,567800"));
    // Halves go away from zero here: 0.125 gives 0,13 and -2.5 gives -3, unlike RoundDecimalsCurr.
    EXPECT_EQ(myCurrToStr(2, Currency::fromRaw(1250)), QStringLiteral("0,13"));
    EXPECT_EQ(myCurrToStr(0, Currency::fromRaw(-25000)), QStringLiteral("-3"));
    EXPECT_EQ(myCurrToStr(2, Currency::fromRaw(kMin64)), QStringLiteral("-922.337.203.685.477,58"));

    setNumberFormat(NumberFormat{u'.', u',', 0});
    // With currencyDecimals 0, the -1 count rounds to whole units, and "," groups.
    EXPECT_EQ(myCurrToStr(-1, amount), QStringLiteral("1,235"));
}

TEST(CurrencyValue, ConvertsFromDoubleHalvesToEven)
{
    // fromDouble rounds to ten-thousandths with halves to even: 0.03125 is 312.5 and gives 312,
    // and -0.09375 is -937.5 and gives -938. 1e15 lies beyond the raw range and NaN has no value,
    // so both raise.
    EXPECT_EQ(Currency::fromDouble(1.5).raw, 15000);
    EXPECT_EQ(Currency::fromDouble(0.03125).raw, 312); // 312.5 ten-thousandths
    EXPECT_EQ(Currency::fromDouble(-0.09375).raw, -938);
    EXPECT_DOUBLE_EQ(Currency::fromRaw(12345).toDouble(), 1.2345); // within 4 ULP
    EXPECT_LT(Currency::fromRaw(-1), Currency::fromRaw(0));
    EXPECT_THROW(Currency::fromDouble(1e15), RangeError);
    EXPECT_THROW(Currency::fromDouble(std::nan("")), RangeError);
}

// A value of -1 is the result on failure. comma switches to the mode that takes "," as the decimal
// mark and treats "." as no separator.
struct IntParseCase
{
    const char *text;
    bool comma;
    qint64 value;
};

TEST_F(NumberTexts, TolerantIntegerParse)
{
    setNumberFormat(NumberFormat::german());
    // Traced: leading blanks and a plus sign are allowed, trailing blanks are not. Hex is marked
    // by $, x, 0x or 0X. The format's group marks are skipped and the fraction after its decimal
    // mark is cut off, so 1.234,9 gives 1234. One past the qint64 range, in decimal or hex, fails.
    const IntParseCase german[] = {
            {"", false, -1},
            {"-", false, -1},
            {"abc", false, -1},
            {"1e3", false, -1},
            {"12 ", false, -1},
            {"1 2", false, -1},
            {" 12", false, 12},
            {"+7", false, 7},
            {"0", false, 0},
            {"$1F", false, 31},
            {"x1f", false, 31},
            {"0X1F", false, 31},
            {"-$10", false, -16},
            {"$", false, -1},
            {"0x", false, -1},
            {"$1G", false, -1},
            {"1.234,9", false, 1234},
            {",5", false, -1},
            {"1.234,9", true, -1}, // comma mode keeps the "."
            {"12,7", true, 12},
            {"007", false, 7},
            {"999999999999999999", false, 999999999999999999},
            {"9223372036854775807", false, kMax64},
            {"9223372036854775808", false, -1},
            {"-9223372036854775808", false, kMin64},
            {"-9.223.372.036.854.775.809", false, -1},
            {"$7FFFFFFFFFFFFFFF", false, kMax64},
            {"$8000000000000000", false, -1},
    };
    for (const IntParseCase &c : german) {
        SCOPED_TRACE(::testing::Message() << '"' << c.text << "\" " << c.comma);
        EXPECT_EQ(myStrToInt64Ex(QString::fromUtf8(c.text), c.comma), c.value);
    }
    // myStrToInt64 reads this text like the non-comma mode.
    EXPECT_EQ(myStrToInt64(QStringLiteral("1.234,9")), 1234);

    setNumberFormat(NumberFormat::english());
    // Under English, "." ends 1.234,9 at 1; in comma mode "," ends 1,234 at 1 whatever the format.
    const IntParseCase english[] = {
            {"1,234.9", false, 1234},
            {"1.234,9", false, 1},
            {"12,7", true, 12},
            {"1,234", true, 1},
    };
    for (const IntParseCase &c : english) {
        SCOPED_TRACE(::testing::Message() << '"' << c.text << "\" " << c.comma);
        EXPECT_EQ(myStrToInt64Ex(QString::fromUtf8(c.text), c.comma), c.value);
    }
}

struct FloatParseCase
{
    const char *text;
    double value;
};

// Parsing is correctly rounded; EXPECT_DOUBLE_EQ allows 4 ULP.
TEST_F(NumberTexts, TolerantFloatParseReadsTheNumericPrefix)
{
    setNumberFormat(NumberFormat::german());
    // The longest numeric prefix is read, and 0 is returned when there is none. Signs may repeat
    // and blanks may follow them or stand between digits. A second decimal mark ends the number,
    // an unfinished exponent is ignored, and an overflowing one gives 0.
    const FloatParseCase german[] = {
            {"+ 1.234,5", 1234.5},
            {"", 0.0},
            {"-", 0.0},
            {"abc", 0.0},
            {"12m", 12.0},
            {"1,5m", 1.5},
            {"-2x", -2.0},
            {"1,2,3", 1.2},
            {"-1,5e3", -1500.0},
            {"2,5E-1", 0.25},
            {"1e", 1.0},
            {"1e+", 1.0},
            {",5", 0.5},
            {"1 000,25", 1000.25},
            {"++5", 5.0},
            {"1e999", 0.0},
            {"-0,001", -0.001},
    };
    for (const FloatParseCase &c : german) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(myStrToFloat(QString::fromUtf8(c.text)), c.value);
    }

    setNumberFormat(NumberFormat::english());
    // Under English, "," is the group mark and is skipped, so 1,2,3 reads as 123.
    const FloatParseCase english[] = {
            {"1,234.5", 1234.5},
            {"1,2,3", 123.0},
            {"1.5m", 1.5},
    };
    for (const FloatParseCase &c : english) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(myStrToFloat(QString::fromUtf8(c.text)), c.value);
    }
    // Here the "." acts as the decimal point and the "," after it ends the number.
    EXPECT_DOUBLE_EQ(myStrToFloat(QStringLiteral("1.234,5"), false, QStringLiteral(",")), 1.234);
}

// Plain numbers take a short way; it must give the very double the long way gives (the
// correctly rounded value), including the longest mantissas it takes and those it leaves.
TEST_F(NumberTexts, PlainFloatTextsParseBitExact)
{
    // 9007199254740993 is 2^53 + 1, halfway between the doubles 2^53 and 2^53 + 2, so only correct
    // rounding to even gives 2^53.
    const char *const texts[] = {"2,6",
                                 "0,1",
                                 "0,3",
                                 "5,",
                                 ",5",
                                 "007",
                                 "0,07",
                                 "1,7976931",
                                 "123456789012345",
                                 "1234567890,12345",
                                 "0,000000000000001",
                                 "9007199254740993",
                                 "1234567890123456,7",
                                 "999999999999999"};
    for (const NumberFormat &format : {NumberFormat::german(), NumberFormat::english()}) {
        setNumberFormat(format);
        for (const char *t : texts) {
            std::string ascii(t);
            std::replace(ascii.begin(), ascii.end(), ',', '.');
            double expected = 0.0;
            // from_chars reads the ASCII form without any locale and rounds correctly, giving the
            // expected double.
            std::from_chars(ascii.data(), ascii.data() + ascii.size(), expected);
            QString text = QString::fromUtf8(t);
            text.replace(u',', format.decimalSeparator);
            SCOPED_TRACE(text.toStdString());
            // EXPECT_EQ, not EXPECT_DOUBLE_EQ: the parser must match to the last bit, once with
            // the format's separator and once on the ASCII text with false as second argument.
            EXPECT_EQ(myStrToFloat(text), expected);
            EXPECT_EQ(myStrToFloat(QString::fromStdString(ascii), false), expected);
        }
    }
}

TEST_F(NumberTexts, StoredNumbersAsTheGeneralRoutinesGiveThem)
{
    // Whatever the locale: the stored form has a decimal comma and no grouping.
    setNumberFormat(NumberFormat::english());
    const char *const texts[] = {"2,6",
                                 "-2,5",
                                 "-0",
                                 "0",
                                 "-",
                                 "--1",
                                 "+1,5",
                                 " 1,5",
                                 "1.234,5",
                                 "1,5x",
                                 "",
                                 "1e3",
                                 "-,5",
                                 ",",
                                 "5,",
                                 "1,2,3",
                                 "0,07",
                                 "1234567890,12345",
                                 "12345678901234567",
                                 "-999999999999999"};
    for (const char *t : texts) {
        const QString text = QString::fromUtf8(t);
        SCOPED_TRACE(t);
        // bit_cast compares the bit patterns, so +0 and -0, and NaNs, are told apart where ==
        // would not do it.
        EXPECT_EQ(std::bit_cast<quint64>(StoredToFloat(text)),
                  std::bit_cast<quint64>(myStrToFloat(text, false, QStringLiteral(","))));
    }

    const double values[] = {0.0,
                             -0.0,
                             0.5,
                             -0.125,
                             1.005,
                             2.675,
                             1234.5,
                             999999999.5,
                             1e9,
                             1e-7,
                             -1e15,
                             0.1 + 0.2,
                             12.3456789,
                             std::numeric_limits<double>::quiet_NaN(),
                             -std::numeric_limits<double>::infinity()};
    for (const double v : values) {
        for (const int stellen : {0, 1, 2, 3, -3, 9, 10, -20}) {
            SCOPED_TRACE(std::to_string(v) + " with " + std::to_string(stellen));
            // StoredFloatChars fills a buffer of kStoredFloatChars and returns the number of
            // characters written, or a negative value, in which case there is nothing to compare.
            char16_t puffer[kStoredFloatChars];
            const int n = StoredFloatChars(stellen, v, puffer);
            if (n >= 0) {
                EXPECT_EQ(QString(reinterpret_cast<const QChar *>(puffer), n),
                          myFloatToStr(stellen, false, false, v));
            }
        }
    }
    // The common values take the short road.
    char16_t puffer[kStoredFloatChars];
    EXPECT_EQ(StoredFloatChars(2, -4.5, puffer), 5);
    EXPECT_EQ(QString(reinterpret_cast<const QChar *>(puffer), 5), QStringLiteral("-4,50"));
}

struct CurrParseCase
{
    const char *text;
    qint64 raw;
};

// A stored text is a number only when the store's reader reads it to its end: no text that
// holds none is read as 0 or as its leading digits.
TEST_F(NumberTexts, StoredTextsTellANumberFromATextThatIsNone)
{
    // Success needs a text read to its end: a unit after the number, a second decimal mark or an
    // unfinished exponent fails. Both "." and "," serve as decimal mark, and blanks may follow the
    // sign and group digits. NaN and infinity texts fail, as do results that overflow or underflow
    // to zero, while the smallest subnormal 5e-324 passes.
    const struct
    {
        const char *text;
        bool zahl;
        double wert;
    } kommazahlen[] = {
            {"12,5", true, 12.5},     {"-0,431", true, -0.431},
            {"1.5", true, 1.5},       {" + 1 234,5", true, 1234.5},
            {"1e3", true, 1000.0},    {"2,5E-2", true, 0.025},
            {"5e-324", true, 5e-324}, {"", false, 0},
            {"nan", false, 0},        {"inf", false, 0},
            {"-INF", false, 0},       {"1e309", false, 0},
            {"1e-400", false, 0},     {"abc", false, 0},
            {"12m", false, 0},        {"2,75 m", false, 0},
            {"1,#INF", false, 0},     {"1,5.2", false, 0},
            {"1e", false, 0},         {"-", false, 0},
            {",", false, 0},
    };
    for (const auto &f : kommazahlen) {
        SCOPED_TRACE(f.text);
        // -7 marks the output as untouched; on failure it must keep that value.
        double wert = -7.0;
        EXPECT_EQ(StoredFloatWhole(QString::fromUtf8(f.text), wert), f.zahl);
        if (f.zahl) {
            EXPECT_EQ(std::bit_cast<quint64>(wert), std::bit_cast<quint64>(f.wert));
            // On success the strict reader agrees bit for bit with the tolerant StoredToFloat.
            EXPECT_EQ(std::bit_cast<quint64>(wert),
                      std::bit_cast<quint64>(StoredToFloat(QString::fromUtf8(f.text))));
        } else {
            EXPECT_EQ(wert, -7.0);
        }
    }

    // A fraction of zeros only is accepted, so 75,00 gives 75 and 12,5 fails. Hex with $ and
    // leading blanks pass; trailing blanks and overflow fail.
    const struct
    {
        const char *text;
        bool zahl;
        qint64 wert;
    } ganze[] = {
            {"12", true, 12},
            {"-1", true, -1},
            {" 7", true, 7},
            {"75,00", true, 75},
            {"12,5", false, 0},
            {"-3,000", true, -3},
            {"$1F", true, 31},
            {"99999999999", true, 99999999999},
            {"", false, 0},
            {"abc", false, 0},
            {"1e3", false, 0},
            {"12 ", false, 0},
            {"1,#INF", false, 0},
            {"12,5x", false, 0},
            {"-", false, 0},
            {"99999999999999999999", false, 0},
    };
    for (const auto &f : ganze) {
        SCOPED_TRACE(f.text);
        qint64 wert = -7;
        EXPECT_EQ(StoredIntWhole(QString::fromUtf8(f.text), wert), f.zahl);
        EXPECT_EQ(wert, f.zahl ? f.wert : -7);
        if (f.zahl) {
            // Success agrees with the tolerant reader in comma mode.
            EXPECT_EQ(wert, myStrToInt64Ex(QString::fromUtf8(f.text), true));
        }
    }
}

TEST_F(NumberTexts, TolerantCurrencyParse)
{
    setNumberFormat(NumberFormat::german());
    // The failure value is raw -10000. Unlike the float parser, the whole text must be a number,
    // so 1,5m fails. The fifth decimal halves to even: 2,00005 gives 2.0000 and 2,00015 gives
    // 2.0002, while 0,000051 lies above the half and rounds up to raw 1. raw runs from kMin64 to
    // kMax64, and one step beyond fails.
    const CurrParseCase german[] = {
            {"abc", -10000},
            {"", -10000},
            {"-", -10000},
            {"1,5m", -10000},
            {"1e3", -10000},
            {"1.234,5678", 12345678},
            {"+ 1,5", 15000},
            {"-7", -70000},
            {"2,00005", 20000}, // halves to even
            {"2,00015", 20002},
            {"0,000051", 1},
            {"922337203685477,5807", kMax64},
            {"922337203685477,5808", -10000},
            {"-922.337.203.685.477,5808", kMin64},
            {"9999999999999999", -10000},
    };
    for (const CurrParseCase &c : german) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(myStrToCurr(QString::fromUtf8(c.text)).raw, c.raw);
    }
    setNumberFormat(NumberFormat::english());
    // Under English "," groups, so raw 12345000 is 1234.5.
    EXPECT_EQ(myStrToCurr(QStringLiteral("1,234.5")).raw, 12345000);
}

TEST(CharacterTests, DigitsAndCharacterSets)
{
    // An empty text passes both the set and the digit check; only ASCII 0 to 9 count as digits.
    EXPECT_TRUE(AllCharsIn(QString(), QStringLiteral("abc")));
    EXPECT_TRUE(AllCharsIn(QStringLiteral("abca"), QStringLiteral("abc")));
    EXPECT_FALSE(AllCharsIn(QStringLiteral("abd"), QStringLiteral("abc")));
    EXPECT_TRUE(IsDigits(QString()));
    EXPECT_TRUE(IsDigits(QStringLiteral("0123456789")));
    EXPECT_FALSE(IsDigits(QStringLiteral("12a")));
    EXPECT_FALSE(IsDigits(QStringLiteral("١٢"))); // Arabic-Indic digits are no digits here
    EXPECT_TRUE(IsDigit('0'));
    EXPECT_FALSE(IsDigit('a'));
    EXPECT_TRUE(IsDigitW(u'9'));
    EXPECT_FALSE(IsDigitW(u'٣'));
    EXPECT_FALSE(IsDigitW(u'$'));
    // FirstOfChars returns the earliest character of the text that is in the set, here "|" before
    // ",", or an empty string when there is none.
    EXPECT_EQ(FirstOfChars(QStringLiteral(",|"), QStringLiteral("a|b,c")), QStringLiteral("|"));
    EXPECT_EQ(FirstOfChars(QStringLiteral(",|"), QStringLiteral("abc")), QString());
}

struct AddressCase
{
    const char *text;
    bool valid;
};

TEST(AddressChecks, EmailAddress)
{
    // A dot, "-" or "_" may not start or end a part of the address, dots may not double, and the
    // last domain label needs two characters or more; letters beyond ASCII pass.
    const AddressCase cases[] = {
            {"a@b.cd", true},
            {"first.last+tag@sub.example.com", true},
            {"jörg.müller@firma-x.de", true},
            {"a@b.c", false},
            {"ab@c.d", false},
            {"a@@b.cd", false},
            {"a@b@c.de", false},
            {"a.@b.cd", false},
            {"a@-b.cd", false},
            {"a@_b.cd", false},
            {"a@b.cd-", false},
            {".a@b.cd", false},
            {"a_.b@c.de", false},
            {"a..b@c.de", false},
            {"a@bc-.de", false},
            {"a@bc._de", false},
            {"@abc.de", false},
            {"a b@c.de", false},
            {"a.b@cdef", false},
            {"a@b.cd.", false},
    };
    for (const AddressCase &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsEmailAddress(QString::fromUtf8(c.text)), c.valid);
    }
}

TEST(AddressChecks, WebAddress)
{
    // The scheme must be lower case, and localhost passes only with one. A host after a scheme
    // needs two characters or more. Doubled slashes in the path, backslashes, blanks, characters
    // such as ! or €, and some file endings fail.
    const AddressCase cases[] = {
            {"www.example.com", true},
            {"http://localhost", true},
            {"https://xy", true},
            {"ftp://files.example.org/pub/", true},
            {"www.example.com/a/b", true},
            {"www.example.com:8080/", true},
            {"www.example.com/Bericht.PDF", true}, // endings are case-sensitive
            {"http://10.0.0.12", true},
            {"localhost", false},
            {"http://", false},
            {"https://x", false},
            {"www..example.com", false},
            {".example.com", false},
            {"www.example.c", false},
            {"www.example.com//a", false},
            {"www.example.com/a.pdf", false},
            {"www.example.com/setup.exe", false},
            {"www.exa mple.com", false},
            {"www.example.com\\a", false},
            {"www.ex!ample.com", false},
            {"www.b€ispiel.de", false},
            {"http://1.2.3.256", false},
            {"http://1.2.3.4", false},
            {"http://1.2.3.45.67", false},
            {"HTTP://www.example.com", false},
    };
    for (const AddressCase &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsURL(QString::fromUtf8(c.text)), c.valid);
    }
}

} // namespace
} // namespace frigano
