#pragma once

#include "clock.h"

#include <QString>
#include <QtGlobal>

// Dates and times are local time throughout. A date-time value (TDateTime) counts days from
// 30 December 1899; its fraction is the time of day. Month and weekday names are German,
// whatever the system locale.

namespace frigano {

// Date and time in separate fields; all zero means "no date". As a duration, Year, Month and
// Day count years, months and days and the time fields the rest.
struct TDateTimeRec
{
    quint16 Year = 0;
    quint16 Month = 0;
    quint16 Day = 0;
    quint16 Hour = 0;
    quint16 Minute = 0;
    quint16 Second = 0;
    quint16 MSec = 0;

    friend bool operator==(const TDateTimeRec &, const TDateTimeRec &) = default;
};

// The record of these fields, unchecked.
TDateTimeRec MakeDateTimeRec(quint16 Year,
                             quint16 Month,
                             quint16 Day,
                             quint16 Hour,
                             quint16 Minute,
                             quint16 Second,
                             quint16 MSec);

// Value -> record. 0 or less (and values beyond 31.12.9999 or not finite): all zero.
// From 10,000 (18.05.1927) on: the date and time (milliseconds rounded). Between: a duration,
// the field-wise difference between 01.01.2000 + value and 01.01.2000 (40 = 1 month 9 days).
TDateTimeRec DateTimeToRec(TDateTime value);
// Record -> value, whole seconds (MSec is ignored). Year 1001..1899 gives 0; a date or time
// part that does not exist counts as 0, so the all-zero record gives 0.
TDateTime DateTimeRecToDateTime(const TDateTimeRec &rec);
// MakeDateTimeRec, then DateTimeRecToDateTime.
TDateTime EncodeDateTimeParts(quint16 Year,
                              quint16 Month,
                              quint16 Day,
                              quint16 Hour,
                              quint16 Minute,
                              quint16 Second,
                              quint16 MSec);
// The day number of a date: false (Value untouched) unless Year is 1..9999, Month 1..12 and
// Day within the month (Gregorian leap years).
bool TryEncodeDateRec(int Year, int Month, int Day, TDateTime &Value);
// The time of day as a fraction of a day: false (Value untouched) unless Hour 0..23,
// Minute 0..59, Second 0..59, MSec 0..999.
bool TryEncodeTimeRec(int Hour, int Minute, int Second, int MSec, TDateTime &Value);

// The current local date and time (from clock()).
TDateTimeRec NowRec();
// Month 1..12 of the value's date; 0 outside the years 1..9999 or for a value not finite.
quint8 MonthOfDate(TDateTime value);
// Packed date: day in bits 0-4, month in bits 5-8, year - 2000 in bits 9-15; time fields 0.
TDateTimeRec DecodePackedDate(quint16 Packed);
// Day number of the Monday on or before the value's day; -1 for a value that holds no date
// (not finite, after 9999).
int MondayOfWeek(TDateTime value);
// Day number of the first day of the value's month; -1 for values below 1.
int FirstOfMonth(TDateTime value);

// Parses a date / time text. Format (letters d/t, m, y/j, h, s, any case; ".", "-", ":" must
// match; two-digit years below 50 are 20xx, else 19xx) must have the trimmed text's length.
// Without a Format the recognised shapes are YYYY-MM-DD, HH:MM, HH:MM:SS, DD.MM.YYYY,
// DD.MM.YYYY HH:MM[:SS], HH:MM:SS DD.MM.YYYY, YYYY-MM-DD HH:MM[:SS], DD-MM-YYYY HH:MM[:SS];
// a time alone gets the date 01.01.2000. Day and month need two digits. The day is only
// checked against 1..31. False (Rec all zero) for any other text.
bool TextToDateTimeRec(const QString &Text, TDateTimeRec &Rec, const QString &Format = QString());
// TextToDateTimeRec, then the value (whole seconds). False, Value untouched, for a text that
// does not parse or names a day its month does not have (31.02.).
bool TextToDateTime(const QString &Text, TDateTime &Value, const QString &Format = QString());

// DateTimeToRec, then DateTimeRecToText.
QString DateTimeToText(quint8 Code, TDateTime value);
// The record in the numbered format Code (d/m/y: no leading zero, DD/MM/HH...: two digits,
// YYYY: four digits):
//  1 H:MM:SS  d.MM.YYYY        2 d.MM.YYYY  H:MM:SS       3 d.MM.YYYY H:MM
//  4 duration in words ("1 Tag, 12 Stunden"; "0 Sek" when all zero)
//  5 YYYYMMDD                  6 DD.MM.YYYY               7 DD.MM.YYYY HH:MM
//  8 DD.MM.YY HH:MM            9 "1 Jahr, 2 Monate, 3 Tage" (empty when all zero)
// 10 HH:MM:SS                 11 HH:MM
// 12 "Dienstag, 5. März 2024" 13 as 12 + "   10. KW"     14 DD.MM.YYYY HH:MM:SS
// 15 DD.MM.                   16 DD.MM.YY                17 d.m.YY
// 18 y-MM-DD HH:MM:SS         19 y-MM-DD                 20 y-MM-DD_HH_MM_SS
// 21 yMMDDTHHMMSSZ (local time, literal Z)     0 and 22..255: H:MM  d.MM.YYYY
// A record with Year 0 or 1899 gives "-" for every Code but 4, 9, 10 and 11.
QString DateTimeRecToText(const TDateTimeRec &rec, quint8 Code);

// "-" for values <= 0 or after 9999. Local: the system locale's long date; else "5. März 2024".
QString DateTextLong(bool Local, TDateTime value);
// Local: the system locale's short date (via 8-bit); else DD.MM. and the year ("05.03.2024").
// "-" for a value that holds no date (not finite, before year 1, after 9999).
QString DateTextShort(bool Local, TDateTime value);
// Local: the system locale's short time (via 8-bit); else HH:MM. "-" as DateTextShort.
QString TimeTextShort(bool Local, TDateTime value);

// German weekday name. OneBased: 1 = Sonntag, 2 = Montag ... 7 = Samstag; otherwise the
// Number is first increased by one (0 = Sonntag). 0 gives "Samstag", other numbers "Sonntag".
// German month name, "Januar" .. "Dezember" for 1..12; empty otherwise.
QString Monatsname(int Monat);

QString wochentag(quint8 Number, bool OneBased);
// Weekday of the value's day, full or (Short) its first two letters; "-" for values below 2.
QString WeekdayNameOfDate(bool Short, TDateTime value);
// ISO 8601 week 1..53 of the value's day; -1 for values below 2.
int IsoWeekNumber(TDateTime value);
// "53. KW 2020": the ISO week and the year it belongs to; "-" for values below 2.
QString kalenderwoche(TDateTime value);

// One when N is exactly 1, else Many.
QString PickByCount(const QString &One, const QString &Many, qint64 N);
// Duration: [days "T "][hours ":"]MM:SS[","fraction], hours only from one hour on, days
// only from 24 hours on; the fraction of the second (taken to the nanosecond) is cut to
// Decimals digits. A negative duration that does not show as zero gets a leading "-"; a value
// not finite (or of 10^15 s and more) gives "00:00".
QString SecondsToText(int Decimals, double Seconds);
// 10^N; 1 for N <= 0. N above 18 raises RangeError.
qint64 PowerOf10Int(int N);

// The counter, sleep and event processing behind WaitMs; tests install a simulated one.
class WaitBackend
{
public:
    virtual ~WaitBackend() = default;
    // A steady counter in nanoseconds.
    virtual qint64 counterNs() = 0;
    virtual void sleepMs(int ms) = 0;
    // Lets the application process its pending events.
    virtual void processMessages() = 0;
};

// The backend in use (real time unless a test installed one); nullptr restores it.
WaitBackend &waitBackend();
void setWaitBackend(WaitBackend *backend);

// Waits Ms milliseconds (nothing for Ms <= 0). While more than 500 ms remain it sleeps
// 400 ms (LongSleep) or 50 ms, each followed by event processing when ProcessMessages;
// 101..500 ms remaining: 90 ms; 11..100: 10 ms; 2..10: 1 ms; less: it polls the counter.
void WaitMs(int Ms, bool LongSleep, bool ProcessMessages);

// Offsets and daylight-saving dates come from progInfo().Zeitzone. The cache holds one entry
// per year; it starts again when the zone changes.
// Fills the cache for the years from the current year + 10 down to 1980.
void InitSummerTimeCache();
// Offset in minutes with UTC = local time + offset (Berlin: -60 in winter, -120 in summer)
// at the local value; 0 for values <= 10 or after 9999. Daylight time holds strictly between
// its start (local standard time) and its end (local daylight time) in the value's year; a
// zone whose daylight time spans the turn of the year always gets its standard offset.
// FillCache stores a year not yet in the cache.
int UtcBiasAt(bool FillCache, TDateTime value);
// The value lies in daylight-saving time: its offset is that of 1 August, which differs from
// that of 1 January. False for years before 1980.
bool IsSummerTime(TDateTime value);
// Empties the daylight-saving cache (the foundation's end; tests).
void clearSummerTimeCache();
// Number of years in the daylight-saving cache.
int summerTimeCacheSize();

// Sets progInfo().LetzteAktion to the later of now and its previous value.
void UpdateLastNow();

} // namespace frigano
