/*
 * Tests the date and time layer. TDateTime counts days from 30.12.1899 as a double, with the time
 * of day as the fraction, and TDateTimeRec splits such values into fields. The functions around
 * them encode, decode, format by numbered codes, parse text, and give ISO weeks and UTC offsets.
 * FoundationTest supplies a fixed clock at 05.03.2024 14:07:09 and the program information, whose
 * zone drives the summer-time functions and their cache of years per zone. WaitMs runs against a
 * simulated backend, so its sleeps and message processing can be counted.
 */
#include "base/datetime.h"

#include "base/proginfo.h"
#include "base/rangeerror.h"

#include "support/fakes.h"

#include <QDate>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

// Readable failure messages for texts.
namespace frigano {

// Declared in frigano so that googletest's argument-dependent lookup finds it for TDateTimeRec and
// prints failures as year-month-day hour:minute:second.msec.
static void PrintTo(const TDateTimeRec &r, std::ostream *os)
{
    *os << r.Year << '-' << r.Month << '-' << r.Day << ' ' << r.Hour << ':' << r.Minute << ':'
        << r.Second << '.' << r.MSec;
}

namespace {

// One second as a fraction of a day: the resolution of parsed and encoded values.
constexpr double kSecond = 1.0 / 86400.0;

// Milliseconds are always 0, so at(2024, 3, 5, 14, 7, 9) is 45356 + 50829/86400.
TDateTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return EncodeDateTimeParts(quint16(y),
                               quint16(mo),
                               quint16(d),
                               quint16(h),
                               quint16(mi),
                               quint16(s),
                               0);
}

using DateTimeText = test::FoundationTest;

TEST(DateTimeRec, EncodesAndDecodesDates)
{
    const TDateTime v = at(2024, 3, 5, 14, 7, 9);
    // 05.03.2024 is day 45356, and 14:07:09 adds 50829 seconds.
    EXPECT_NEAR(v, 45356.0 + (14 * 3600 + 7 * 60 + 9) * kSecond, 1e-9);
    EXPECT_EQ(DateTimeToRec(v), MakeDateTimeRec(2024, 3, 5, 14, 7, 9, 0));
    // 18.05.1927 is day 10,000, the first value read as a date.
    EXPECT_EQ(DateTimeToRec(10000.0), MakeDateTimeRec(1927, 5, 18, 0, 0, 0, 0));
    // Zero, negative, NaN and far too large values all decode to the empty record.
    EXPECT_EQ(DateTimeToRec(0.0), TDateTimeRec());
    EXPECT_EQ(DateTimeToRec(-5.0), TDateTimeRec());
    EXPECT_EQ(DateTimeToRec(std::numeric_limits<double>::quiet_NaN()), TDateTimeRec());
    EXPECT_EQ(DateTimeToRec(1e300), TDateTimeRec());
    // Milliseconds are decoded but not encoded.
    EXPECT_EQ(DateTimeToRec(45356.5 + 250.0 / 86400000.0).MSec, 250);
    EXPECT_DOUBLE_EQ(EncodeDateTimeParts(2024, 3, 5, 12, 0, 0, 999), 45356.5);
}

// Below day 10,000 the record holds elapsed time counted from 01.01.2000: the years and months
// passed and the days past the first of the month. So 1.5 is one day and twelve hours.
TEST(DateTimeRec, ShortValuesAreDurations)
{
    struct Case
    {
        double value;
        TDateTimeRec expected;
    };
    const Case cases[] = {
            {1.5, MakeDateTimeRec(0, 0, 1, 12, 0, 0, 0)},
            // January has 31 days: 01.01. + 40 days = 10.02.
            {40.0, MakeDateTimeRec(0, 1, 9, 0, 0, 0, 0)},
            // 01.01.2000 + 400 days = 04.02.2001.
            {400.0, MakeDateTimeRec(1, 1, 3, 0, 0, 0, 0)},
            {1.0 / 24.0 + 90.0 * kSecond, MakeDateTimeRec(0, 0, 0, 1, 1, 30, 0)},
            // 01.01.1927 (day 9863) is a duration too: 01.01.2000 + 9863 days = 02.01.2027.
            {9863.0, MakeDateTimeRec(27, 0, 1, 0, 0, 0, 0)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(DateTimeToRec(c.value), c.expected);
    }
}

TEST(DateTimeRec, RecordToValueRules)
{
    // An empty record encodes to 0.
    EXPECT_DOUBLE_EQ(DateTimeRecToDateTime(TDateTimeRec()), 0.0);
    EXPECT_DOUBLE_EQ(DateTimeRecToDateTime(MakeDateTimeRec(1850, 6, 1, 12, 0, 0, 0)), 0.0);
    // A date that does not exist counts as 0, the time still counts.
    EXPECT_DOUBLE_EQ(DateTimeRecToDateTime(MakeDateTimeRec(2024, 2, 30, 12, 0, 0, 0)), 0.5);
    // An impossible time counts as 0.
    EXPECT_DOUBLE_EQ(DateTimeRecToDateTime(MakeDateTimeRec(2024, 3, 5, 24, 0, 0, 0)), 45356.0);
    // Before day 0 the time of day counts away from zero, as in the rest of the program.
    EXPECT_DOUBLE_EQ(DateTimeRecToDateTime(MakeDateTimeRec(1000, 1, 1, 12, 0, 0, 0)),
                     double(QDate(1899, 12, 30).daysTo(QDate(1000, 1, 1))) - 0.5);
}

TEST(DateTimeRec, TryEncodeChecksRanges)
{
    // The -7 shows that failed calls leave the output alone. 29.02.2024 is day 45351, five days
    // before 05.03.2024.
    TDateTime v = -7.0;
    EXPECT_TRUE(TryEncodeDateRec(2024, 2, 29, v));
    EXPECT_DOUBLE_EQ(v, 45351.0);
    v = -7.0;
    EXPECT_FALSE(TryEncodeDateRec(2023, 2, 29, v));
    // 1900 is not a leap year, and years must lie between 1 and 9999.
    EXPECT_FALSE(TryEncodeDateRec(1900, 2, 29, v));
    EXPECT_FALSE(TryEncodeDateRec(0, 1, 1, v));
    EXPECT_FALSE(TryEncodeDateRec(10000, 1, 1, v));
    EXPECT_FALSE(TryEncodeDateRec(2024, 4, 31, v));
    EXPECT_DOUBLE_EQ(v, -7.0);
    EXPECT_TRUE(TryEncodeTimeRec(23, 59, 59, 999, v));
    // 23:59:59.999 is one millisecond short of a full day.
    EXPECT_NEAR(v, 1.0 - 1.0 / 86400000.0, 1e-12);
    // Hours above 23, minutes or seconds above 59 and milliseconds above 999 are refused.
    EXPECT_FALSE(TryEncodeTimeRec(24, 0, 0, 0, v));
    EXPECT_FALSE(TryEncodeTimeRec(0, 60, 0, 0, v));
    EXPECT_FALSE(TryEncodeTimeRec(0, 0, 60, 0, v));
    EXPECT_FALSE(TryEncodeTimeRec(0, 0, 0, 1000, v));
}

TEST(DateTimeRec, SmallDateHelpers)
{
    const TDateTime tuesday = at(2024, 3, 5, 14, 7, 9);
    // Weeks start on Monday: Tuesday 05.03., Monday 04.03. late in the evening and Sunday 10.03.
    // all give day 45355, Monday 04.03.2024.
    EXPECT_EQ(MondayOfWeek(tuesday), 45355);
    EXPECT_EQ(MondayOfWeek(at(2024, 3, 4, 23, 0, 0)), 45355);
    EXPECT_EQ(MondayOfWeek(at(2024, 3, 10)), 45355);
    // 45352 is 01.03.2024; a value without a date gives -1.
    EXPECT_EQ(FirstOfMonth(tuesday), 45352);
    EXPECT_EQ(FirstOfMonth(0.5), -1);
    EXPECT_EQ(MonthOfDate(tuesday), 3);
    // 2024 - 2000 = 24 in bits 9-15, March in bits 5-8, the 5th in bits 0-4.
    EXPECT_EQ(DecodePackedDate(quint16((24 << 9) | (3 << 5) | 5)),
              MakeDateTimeRec(2024, 3, 5, 0, 0, 0, 0));
    // Exponents of 0 or below give 1, and 10^19 exceeds the signed 64-bit range, so it throws
    // RangeError.
    EXPECT_EQ(PowerOf10Int(0), 1);
    EXPECT_EQ(PowerOf10Int(-3), 1);
    EXPECT_EQ(PowerOf10Int(3), 1000);
    EXPECT_EQ(PowerOf10Int(18), 1000000000000000000LL);
    EXPECT_THROW(PowerOf10Int(19), RangeError);
    // Only a count of exactly 1 takes the singular.
    EXPECT_EQ(PickByCount(QStringLiteral("Tag"), QStringLiteral("Tage"), 1), u"Tag");
    EXPECT_EQ(PickByCount(QStringLiteral("Tag"), QStringLiteral("Tage"), 0), u"Tage");
    EXPECT_EQ(PickByCount(QStringLiteral("Tag"), QStringLiteral("Tage"), -1), u"Tage");
}

TEST_F(DateTimeText, NowComesFromTheClock)
{
    // NowRec reads the fixture's clock.
    EXPECT_EQ(NowRec(), MakeDateTimeRec(2024, 3, 5, 14, 7, 9, 0));
    progInfo().LetzteAktion = at(2030, 1, 1);
    // UpdateLastNow only moves LetzteAktion forward: a later value stays, and an earlier one
    // becomes now.
    UpdateLastNow();
    EXPECT_DOUBLE_EQ(progInfo().LetzteAktion, at(2030, 1, 1));
    progInfo().LetzteAktion = at(2020, 1, 1);
    UpdateLastNow();
    EXPECT_NEAR(progInfo().LetzteAktion, at(2024, 3, 5, 14, 7, 9), kSecond / 10);
}

TEST_F(DateTimeText, NumberedFormats)
{
    const TDateTime v = at(2024, 3, 5, 14, 7, 9);
    const TDateTime early = at(1999, 12, 31, 8, 5, 0);
    struct Case
    {
        quint8 code;
        double value;
        const char16_t *expected;
    };
    // Each row is one format code, and codes 0, 22 and 255 all give the same hours:minutes and
    // date form. A value of 0 prints "-" for date forms but still prints times and durations. Code
    // 9 gives only years, months and days: 800 days from 01.01.2000 reach 11.03.2002, which is 2
    // years, 2 months and 10 days.
    const Case cases[] = {
            {1, v, u"14:07:09  5.03.2024"},
            {2, v, u"5.03.2024  14:07:09"},
            {3, v, u"5.03.2024 14:07"},
            {3, early, u"31.12.1999 8:05"},
            {5, v, u"20240305"},
            {6, v, u"05.03.2024"},
            {7, v, u"05.03.2024 14:07"},
            {8, v, u"05.03.24 14:07"},
            {8, early, u"31.12.99 08:05"},
            {10, v, u"14:07:09"},
            {11, early, u"08:05"},
            {12, v, u"Dienstag, 5. März 2024"},
            {13, v, u"Dienstag, 5. März 2024   10. KW"},
            {14, v, u"05.03.2024 14:07:09"},
            {15, v, u"05.03."},
            {16, v, u"05.03.24"},
            {17, v, u"5.3.24"},
            {18, v, u"2024-03-05 14:07:09"},
            {19, v, u"2024-03-05"},
            {20, v, u"2024-03-05_14_07_09"},
            {21, v, u"20240305T140709Z"},
            {0, v, u"14:07  5.03.2024"},
            {22, v, u"14:07  5.03.2024"},
            {255, v, u"14:07  5.03.2024"},
            // No date: "-", except for the durations and the plain times.
            {6, 0.0, u"-"},
            {20, 0.0, u"-"},
            {0, 0.0, u"-"},
            {10, 0.0, u"00:00:00"},
            {11, 0.5, u"12:00"},
            {4, 0.0, u"0 Sek"},
            {9, 0.0, u""},
            {4, 1.5, u"1 Tag, 12 Stunden"},
            {4,
             400.0 + 1.0 / 24.0 + 61.0 * kSecond,
             u"1 Jahr, 1 Mon, 3 Tage, 1 Stunde, 1 Min, 1 Sek"},
            {4, 2.0 + 2.0 / 24.0, u"2 Tage, 2 Stunden"},
            {9, 400.0, u"1 Jahr, 1 Monate, 3 Tage"},
            {9, 1.0, u"1 Tage"},
            {9, 800.0, u"2 Jahre, 2 Monate, 10 Tage"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << int(c.code) << " value " << c.value);
        EXPECT_EQ(DateTimeToText(c.code, c.value), QString::fromUtf16(c.expected));
    }
}

TEST_F(DateTimeText, RecordsWithoutADateGiveDash)
{
    // 30.12.1899 is day 0 and counts as no date, so date codes give "-" while time code 11 still
    // prints 10:30. A record in 1850 is printed as it stands.
    const TDateTimeRec year1899 = MakeDateTimeRec(1899, 12, 30, 10, 30, 0, 0);
    EXPECT_EQ(DateTimeRecToText(year1899, 6), u"-");
    EXPECT_EQ(DateTimeRecToText(year1899, 19), u"-");
    EXPECT_EQ(DateTimeRecToText(year1899, 11), u"10:30");
    EXPECT_EQ(DateTimeRecToText(MakeDateTimeRec(1850, 6, 1, 0, 0, 0, 0), 6), u"01.06.1850");
}

TEST_F(DateTimeText, DateAndTimeTexts)
{
    const TDateTime v = at(2024, 3, 5, 14, 7, 9);
    EXPECT_EQ(DateTextLong(false, v), u"5. März 2024");
    EXPECT_EQ(DateTextLong(false, at(2024, 12, 24)), u"24. Dezember 2024");
    // Values of 0 or below give "-", and 0.25 days prints as 06:00.
    EXPECT_EQ(DateTextLong(false, 0.0), u"-");
    EXPECT_EQ(DateTextLong(true, -1.0), u"-");
    EXPECT_EQ(DateTextShort(false, v), u"05.03.2024");
    EXPECT_EQ(TimeTextShort(false, v), u"14:07");
    EXPECT_EQ(TimeTextShort(false, 0.25), u"06:00");
}

TEST(DateTimeWeek, WeekdayNames)
{
    // With true the numbers run from 1 for Sunday to 7 for Saturday, and 0 and 8 wrap around; with
    // false, 0 is Sunday.
    EXPECT_EQ(wochentag(1, true), u"Sonntag");
    EXPECT_EQ(wochentag(2, true), u"Montag");
    EXPECT_EQ(wochentag(7, true), u"Samstag");
    EXPECT_EQ(wochentag(0, true), u"Samstag");
    EXPECT_EQ(wochentag(8, true), u"Sonntag");
    EXPECT_EQ(wochentag(0, false), u"Sonntag");
    EXPECT_EQ(wochentag(1, false), u"Montag");
    EXPECT_EQ(wochentag(6, false), u"Samstag");
    EXPECT_EQ(wochentag(255, false), u"Samstag");

    const char16_t *const names[] = {u"Montag",
                                     u"Dienstag",
                                     u"Mittwoch",
                                     u"Donnerstag",
                                     u"Freitag",
                                     u"Samstag",
                                     u"Sonntag"};
    // 04.03.2024 is a Monday. The time 23:59:59 checks that a late hour does not move to the next
    // day, and the short form is the first two letters.
    for (int i = 0; i < 7; ++i) {
        const TDateTime day = at(2024, 3, 4 + i, 23, 59, 59);
        SCOPED_TRACE(i);
        EXPECT_EQ(WeekdayNameOfDate(false, day), QString::fromUtf16(names[i]));
        EXPECT_EQ(WeekdayNameOfDate(true, day), QString::fromUtf16(names[i]).left(2));
    }
    // Values below 2 have no weekday; day 2, 01.01.1900, is a Monday.
    EXPECT_EQ(WeekdayNameOfDate(false, 1.9), u"-");
    EXPECT_EQ(WeekdayNameOfDate(true, 2.0), u"Mo");
}

TEST(DateTimeWeek, IsoWeekAgreesWithQDateFrom1990To2040)
{
    // Checks every day from 1990 to 2040, at 18:00, against QDate::weekNumber, and stops after six
    // mismatches to keep the output short.
    const qint64 first = QDate(1899, 12, 30).daysTo(QDate(1990, 1, 1));
    const qint64 last = QDate(1899, 12, 30).daysTo(QDate(2040, 12, 31));
    int mismatches = 0;
    for (qint64 day = first; day <= last; ++day) {
        const QDate date = QDate(1899, 12, 30).addDays(day);
        const int week = IsoWeekNumber(double(day) + 0.75);
        if (week != date.weekNumber()) {
            ADD_FAILURE() << date.toString(Qt::ISODate).toStdString() << ": " << week;
            if (++mismatches > 5) {
                return;
            }
        }
    }
}

TEST(DateTimeWeek, IsoWeekEdges)
{
    for (double time : {0.0, 0.5, 0.999}) {
        // Sunday 10.01.2021 ends week 1 at any time of day.
        EXPECT_EQ(IsoWeekNumber(at(2021, 1, 10) + time), 1) << time;
    }
    // 1.99 has no date, and 2.0 is Monday 01.01.1900 in week 1.
    EXPECT_EQ(IsoWeekNumber(1.99), -1);
    EXPECT_EQ(IsoWeekNumber(2.0), 1);
}

TEST(DateTimeWeek, CalendarWeekCaption)
{
    struct Case
    {
        TDateTime value;
        const char16_t *expected;
    };
    // The year in the caption is the ISO week year: 01.01.2021 falls in week 53 of 2020 and
    // 30.12.2024 in week 1 of 2025. A value without a date gives "-".
    const Case cases[] = {
            {at(2021, 1, 1), u"53. KW 2020"},
            {at(2024, 12, 30), u"1. KW 2025"},
            {at(2024, 3, 5), u"10. KW 2024"},
            {at(2023, 1, 1), u"52. KW 2022"},
            {at(2026, 1, 1), u"1. KW 2026"},
            {1.0, u"-"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(kalenderwoche(c.value), QString::fromUtf16(c.expected));
    }
}

TEST(DateTimeDuration, SecondsAsText)
{
    struct Case
    {
        int decimals;
        double seconds;
        const char16_t *expected;
    };
    // Below an hour the text is minutes:seconds, then hours:minutes:seconds, and a full day adds a
    // "T" prefix: 90061 = 86400 + 3600 + 60 + 1 gives "1T 1:01:01". Fractions are cut, not
    // rounded, and the decimal separator is a comma. A minus sign shows only when the printed
    // digits are not all zero, and infinity prints as 00:00.
    const Case cases[] = {
            {0, 0.0, u"00:00"},
            {0, 59.9, u"00:59"},
            {0, 3599.0, u"59:59"},
            {0, 3600.0, u"1:00:00"},
            {0, 3725.0, u"1:02:05"},
            {0, 86399.0, u"23:59:59"},
            {0, 90061.0, u"1T 1:01:01"},
            {1, 5.3, u"00:05,3"},
            {2, 5.999, u"00:05,99"},
            {3, 3725.5, u"1:02:05,500"},
            {11, 0.25, u"00:00,25000000000"},
            {0, -65.0, u"-01:05"},
            {0, -0.4, u"00:00"},
            {1, -0.4, u"-00:00,4"},
            {0, std::numeric_limits<double>::infinity(), u"00:00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.decimals << " " << c.seconds);
        EXPECT_EQ(SecondsToText(c.decimals, c.seconds), QString::fromUtf16(c.expected));
    }
}

TEST(DateTimeParse, RecognisedShapes)
{
    struct Case
    {
        const char *text;
        TDateTimeRec expected;
    };
    // A time without a date lands on 01.01.2000. Hours, minutes and seconds may have one digit,
    // while day and month need two, as the rejected texts show.
    const Case cases[] = {
            {"2024-03-05", MakeDateTimeRec(2024, 3, 5, 0, 0, 0, 0)},
            {"05.03.2024", MakeDateTimeRec(2024, 3, 5, 0, 0, 0, 0)},
            {"05.03.2024 14:07", MakeDateTimeRec(2024, 3, 5, 14, 7, 0, 0)},
            {"05.03.2024 14:07:09", MakeDateTimeRec(2024, 3, 5, 14, 7, 9, 0)},
            {"14:07:09 05.03.2024", MakeDateTimeRec(2024, 3, 5, 14, 7, 9, 0)},
            {"2024-03-05 14:07", MakeDateTimeRec(2024, 3, 5, 14, 7, 0, 0)},
            {"2024-03-05 14:07:09", MakeDateTimeRec(2024, 3, 5, 14, 7, 9, 0)},
            {"05-03-2024 14:07", MakeDateTimeRec(2024, 3, 5, 14, 7, 0, 0)},
            {"05-03-2024 14:07:09", MakeDateTimeRec(2024, 3, 5, 14, 7, 9, 0)},
            {"14:07", MakeDateTimeRec(2000, 1, 1, 14, 7, 0, 0)},
            {"14:07:09", MakeDateTimeRec(2000, 1, 1, 14, 7, 9, 0)},
            {"9:5:7", MakeDateTimeRec(2000, 1, 1, 9, 5, 7, 0)},
            // Trimmed, and two blanks count as one.
            {"  05.03.2024  14:07\t", MakeDateTimeRec(2024, 3, 5, 14, 7, 0, 0)},
            // The day is only checked against 1..31.
            {"31.02.2024", MakeDateTimeRec(2024, 2, 31, 0, 0, 0, 0)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        TDateTimeRec rec;
        EXPECT_TRUE(TextToDateTimeRec(QString::fromLatin1(c.text), rec));
        EXPECT_EQ(rec, c.expected);
    }
}

TEST(DateTimeParse, RejectedTexts)
{
    const char *const texts[] = {
            "",
            "5.3.2024",
            "05.03.24",
            "2024/03/05",
            "05-03-2024",
            "32.01.2024",
            "05.13.2024",
            "00.01.2024",
            "05.03.2024 24:00",
            "05.03.2024 14:60",
            "05.03.2024 14:07:60",
            "24:00",
            "12:60",
            "12:ab",
            "-1:30",
            "12::5",
            "2024-03-5x",
            "05.03.2024   14:07",
            "05.03.2024 14:07:09:01",
            "heute",
    };
    for (const char *text : texts) {
        SCOPED_TRACE(text);
        // A failed parse resets the record to empty, whatever it held before.
        TDateTimeRec rec = MakeDateTimeRec(1, 1, 1, 1, 1, 1, 1);
        EXPECT_FALSE(TextToDateTimeRec(QString::fromLatin1(text), rec));
        EXPECT_EQ(rec, TDateTimeRec());
        TDateTime value = -7.0;
        EXPECT_FALSE(TextToDateTime(QString::fromLatin1(text), value));
        // The TDateTime output, unlike the record, keeps its old value on failure.
        EXPECT_DOUBLE_EQ(value, -7.0);
    }
}

TEST(DateTimeParse, ExplicitFormats)
{
    struct Case
    {
        const char *text;
        const char *format;
        bool ok;
        TDateTimeRec expected;
    };
    // Two-digit years below 50 go to 20xx and the rest to 19xx, as 49 and 50 show. The number of
    // letters must match the number of digits, and the separators must match the format.
    const Case cases[] = {
            {"05.03.24", "dd.mm.yy", true, MakeDateTimeRec(2024, 3, 5, 0, 0, 0, 0)},
            {"05.03.75", "dd.mm.yy", true, MakeDateTimeRec(1975, 3, 5, 0, 0, 0, 0)},
            {"05.03.49", "DD.MM.YY", true, MakeDateTimeRec(2049, 3, 5, 0, 0, 0, 0)},
            {"05.03.50", "DD.MM.YY", true, MakeDateTimeRec(1950, 3, 5, 0, 0, 0, 0)},
            // German letters: Tag, Monat, Jahr.
            {"05.03.2024", "TT.MM.JJJJ", true, MakeDateTimeRec(2024, 3, 5, 0, 0, 0, 0)},
            // "m" after "h" is a minute, after "d" or "y" a month.
            {"14:07 05.03.2024", "hh:mm dd.mm.yyyy", true, MakeDateTimeRec(2024, 3, 5, 14, 7, 0, 0)},
            // A leading "m" is a month when a year comes before the hours.
            {"03/05/2024", "mm/dd/yyyy", true, MakeDateTimeRec(2024, 3, 5, 0, 0, 0, 0)},
            {"2024 03 05", "yyyy mm dd", true, MakeDateTimeRec(2024, 3, 5, 0, 0, 0, 0)},
            // A leading "m" before the hours is a minute, so no month: never a date.
            {"07 14 05.03", "mm hh dd.yy", false, TDateTimeRec()},
            {"14:07", "hh:mm", false, TDateTimeRec()},
            {"05.03.2024", "dd.mm.yy", false, TDateTimeRec()},
            {"05-03-2024", "dd.mm.yyyy", false, TDateTimeRec()},
            {"05.o3.2024", "dd.mm.yyyy", false, TDateTimeRec()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " / " << c.format);
        TDateTimeRec rec;
        EXPECT_EQ(TextToDateTimeRec(QString::fromLatin1(c.text), rec, QString::fromLatin1(c.format)),
                  c.ok);
        EXPECT_EQ(rec, c.expected);
    }
}

TEST(DateTimeParse, TextToValue)
{
    TDateTime v = 0.0;
    ASSERT_TRUE(TextToDateTime(QStringLiteral("05.03.2024 14:07:09"), v));
    EXPECT_NEAR(v, at(2024, 3, 5, 14, 7, 9), kSecond / 10);
    // A time alone lands on 01.01.2000.
    ASSERT_TRUE(TextToDateTime(QStringLiteral("14:07"), v));
    EXPECT_NEAR(v, at(2000, 1, 1, 14, 7, 0), kSecond / 10);
    ASSERT_TRUE(TextToDateTime(QStringLiteral("29.02.2024"), v));
    EXPECT_DOUBLE_EQ(v, 45351.0);
    // An explicit format reads one-digit day and month, and 01.01.1800 gives a negative day count.
    ASSERT_TRUE(TextToDateTime(QStringLiteral("1.1.1800"), v, QStringLiteral("d.m.yyyy")));
    EXPECT_DOUBLE_EQ(v, double(QDate(1899, 12, 30).daysTo(QDate(1800, 1, 1))));

    // Days the month does not have are no date, whatever the time.
    for (const char *text : {"31.02.2024", "29.02.2023", "31.04.2024 12:00", "2024-06-31"}) {
        SCOPED_TRACE(text);
        v = -7.0;
        TDateTimeRec rec;
        // Such a text parses into a record because the day is only checked against 1..31, but
        // converting it to a value fails and leaves v as it was.
        EXPECT_TRUE(TextToDateTimeRec(QString::fromLatin1(text), rec));
        EXPECT_FALSE(TextToDateTime(QString::fromLatin1(text), v));
        EXPECT_DOUBLE_EQ(v, -7.0);
    }
}

TEST(DateTimeParse, RoundTripsItsOwnTexts)
{
    const TDateTime v = at(1987, 11, 30, 23, 59, 58);
    // These codes include the full date, so the parser reads their texts back, and formatting the
    // parsed value again gives the same text.
    for (quint8 code : {6, 7, 14, 18, 19}) {
        SCOPED_TRACE(int(code));
        TDateTime back = 0.0;
        ASSERT_TRUE(TextToDateTime(DateTimeToText(code, v), back));
        EXPECT_EQ(DateTimeToText(code, back), DateTimeToText(code, v));
    }
}

// The zone of the program information is set per test; the cache starts empty each time.
class DateTimeSummerTime : public test::FoundationTest
{
protected:
    void SetUp() override
    {
        FoundationTest::SetUp();
        // Clearing here and in TearDown keeps one test's zone from reaching another test through
        // the cache.
        clearSummerTimeCache();
    }
    void TearDown() override
    {
        clearSummerTimeCache();
        FoundationTest::TearDown();
    }
    // Sets the zone in the program information, which the summer-time functions read.
    void useZone(const char *id)
    {
        progInfo().Zeitzone = QTimeZone(QByteArray(id));
        ASSERT_TRUE(progInfo().Zeitzone.isValid()) << id;
    }
};

TEST_F(DateTimeSummerTime, BerlinOffsetsAndTransitions)
{
    useZone("Europe/Berlin");
    struct Case
    {
        TDateTime value;
        int bias;
        bool summer;
    };
    // 2024: daylight time from Sunday 31.03. 2:00 to Sunday 27.10. 3:00.
    const Case cases[] = {
            {at(2024, 1, 1), -60, false},
            {at(2024, 7, 1), -120, true},
            {at(2024, 12, 1), -60, false},
            {at(2024, 3, 31, 1, 59, 59), -60, false},
            {at(2024, 3, 31, 2, 0, 0), -60, false},
            {at(2024, 3, 31, 3, 0, 0), -120, true},
            {at(2024, 10, 27, 2, 59, 59), -120, true},
            {at(2024, 10, 27, 3, 0, 0), -60, false},
            {at(2024, 10, 27, 3, 0, 1), -60, false},
            // Last Sundays of other years.
            {at(2021, 3, 28, 12, 0, 0), -120, true},
            {at(2021, 3, 27, 12, 0, 0), -60, false},
            {at(2021, 10, 31, 12, 0, 0), -60, false},
            {at(2021, 10, 30, 12, 0, 0), -120, true},
            // Before 1980 the offset still follows the zone, summer time is never reported.
            {at(1975, 7, 1), -60, false},
            {5.0, 0, false},
    };
    // UtcBiasAt gives the negative of the zone's offset from UTC in minutes, with either first
    // argument. 02:00 on 31.03. still counts as winter, while 03:00 on 27.10. already does. A
    // value of 5.0, which has no date, gives 0.
    for (const Case &c : cases) {
        SCOPED_TRACE(DateTimeToText(14, c.value).toStdString());
        EXPECT_EQ(UtcBiasAt(false, c.value), c.bias);
        EXPECT_EQ(UtcBiasAt(true, c.value), c.bias);
        EXPECT_EQ(IsSummerTime(c.value), c.summer);
    }
}

TEST_F(DateTimeSummerTime, ZonesWithoutDaylightTime)
{
    for (const char *id : {"UTC", "Asia/Tokyo", "Asia/Kolkata"}) {
        SCOPED_TRACE(id);
        useZone(id);
        // The expected bias is the negative standard offset in minutes, for example -330 for
        // Asia/Kolkata at UTC+5:30.
        const int bias = -progInfo().Zeitzone.standardTimeOffset(
                                 QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC))
                         / 60;
        for (TDateTime v : {at(2024, 1, 1), at(2024, 7, 1), at(2024, 12, 1)}) {
            EXPECT_EQ(UtcBiasAt(true, v), bias);
            EXPECT_FALSE(IsSummerTime(v));
        }
    }
}

TEST_F(DateTimeSummerTime, DaylightTimeAcrossTheTurnOfTheYearIsNotRecognised)
{
    useZone("Australia/Sydney");
    // Sydney's daylight time spans the new year and is not found, so January gives the standard
    // -600, just like July.
    EXPECT_EQ(UtcBiasAt(true, at(2024, 1, 15)), -600);
    EXPECT_EQ(UtcBiasAt(true, at(2024, 7, 15)), -600);
    EXPECT_FALSE(IsSummerTime(at(2024, 1, 15)));
}

TEST_F(DateTimeSummerTime, CacheFillsFromNextDecadeDownTo1980)
{
    useZone("Europe/Berlin");
    EXPECT_EQ(UtcBiasAt(false, at(2024, 7, 1)), -120);
    // A call with false answers without filling the cache.
    EXPECT_EQ(summerTimeCacheSize(), 0);
    InitSummerTimeCache();
    // The clock stands in 2024: the years 2034 down to 1980.
    EXPECT_EQ(summerTimeCacheSize(), 55);
    // Years already cached add nothing, while 2040 lies beyond them and adds one entry.
    EXPECT_EQ(UtcBiasAt(true, at(2034, 7, 1)), -120);
    EXPECT_EQ(summerTimeCacheSize(), 55);
    EXPECT_EQ(UtcBiasAt(true, at(2040, 7, 1)), -120);
    EXPECT_EQ(summerTimeCacheSize(), 56);
    // Another zone starts the cache again.
    useZone("America/New_York");
    EXPECT_EQ(UtcBiasAt(true, at(2024, 7, 1)), 240);
    EXPECT_EQ(UtcBiasAt(true, at(2024, 1, 1)), 300);
    // Both New York values fall in 2024, a single cached year, giving 240 in summer and 300 in
    // winter.
    EXPECT_EQ(summerTimeCacheSize(), 1);
}

class DateTimeWait : public ::testing::Test
{
protected:
    // WaitMs goes through the simulated backend, which advances a simulated clock and records
    // sleeps and message processing instead of blocking. TearDown removes the backend again.
    void SetUp() override { setWaitBackend(&sim); }
    void TearDown() override { setWaitBackend(nullptr); }
    test::SimulatedWait sim;
};

TEST_F(DateTimeWait, ShortSleepsWithMessagesInTheFirstPart)
{
    // With messages, the first half second sleeps in ten 50 ms steps and processes messages after
    // each step. Four 90 ms steps follow, and the last sleep is 1 ms.
    WaitMs(1000, false, true);
    // The elapsed time is rounded to whole milliseconds.
    EXPECT_GE(sim.nowNs, 999500000LL);
    EXPECT_LT(sim.nowNs, 1002LL * 1000000);
    ASSERT_EQ(sim.processedAtMs.size(), 10);
    for (qsizetype i = 0; i < sim.processedAtMs.size(); ++i) {
        EXPECT_NEAR(double(sim.processedAtMs[i]), 50.0 * double(i + 1), 2.0) << i;
    }
    ASSERT_GE(sim.sleeps.size(), 14);
    EXPECT_EQ(sim.sleeps.mid(0, 10), QList<int>(10, 50));
    EXPECT_EQ(sim.sleeps.mid(10, 4), QList<int>(4, 90));
    EXPECT_EQ(sim.sleeps.back(), 1);
}

TEST_F(DateTimeWait, LongSleepsAndNoMessages)
{
    // Long sleeps start at 400 ms, two of them, and no messages are processed.
    WaitMs(1000, true, false);
    EXPECT_GE(sim.nowNs, 999500000LL);
    EXPECT_TRUE(sim.processedAtMs.isEmpty());
    EXPECT_EQ(sim.sleeps.first(), 400);
    EXPECT_EQ(sim.sleeps.count(400), 2);
}

TEST_F(DateTimeWait, NothingToWait)
{
    // Zero and negative durations return at once.
    WaitMs(0, false, true);
    WaitMs(-5, false, true);
    EXPECT_TRUE(sim.sleeps.isEmpty());
    EXPECT_TRUE(sim.processedAtMs.isEmpty());
}

} // namespace
} // namespace frigano
