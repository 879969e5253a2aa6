/*
 * Builds, parses, formats and measures date-time values held as day counts from 30 December 1899,
 * with TDateTimeRec as the field-by-field form between text and number. Values of 10,000 and above
 * decode as calendar dates, smaller positive ones as durations measured from 01.01.2000 by a
 * borrowing field subtraction. Parsing either follows a given format or picks one from the text's
 * shape, and DateTimeRecToText chooses among numbered layouts. Also here are a waiting loop over a
 * replaceable backend and a per-zone cache of daylight-saving dates, keyed by year and guarded by
 * a mutex, which UtcBiasAt reads and fills.
 */
#include "datetime.h"

#include "codec1252.h"
#include "numformat.h"
#include "proginfo.h"
#include "rangeerror.h"
#include "stringlib.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>
#include <QLocale>
#include <QMutex>
#include <QThread>
#include <QTimeZone>

#include <algorithm>
#include <cmath>

namespace frigano {

namespace {

const QDate kEpoch(1899, 12, 30);
// Day numbers of 01.01.0001 and of 01.01.10000: the values that hold a date lie between.
constexpr double kFirstDay = -693593.0;
constexpr double kEndDay = 2958466.0;
// 01.01.2000, the base from which short values are read as durations.
constexpr double kDay2000 = 36526.0;
// From 10,000 (18.05.1927) on a value is a date, below it a duration.
constexpr double kFirstDateValue = 10000.0;
// Two-digit years below this go to 2000 + year, the rest to 1900 + year: 49 gives 2049, 50 gives
// 1950.
constexpr int kCenturyWindow = 50;

bool holdsDate(double value)
{
    // Rejects NaN and infinities; the lower bound lets values down to one day before kFirstDay
    // through.
    return std::isfinite(value) && value > kFirstDay - 1.0 && value < kEndDay;
}

qint64 dayNumber(const QDate &date)
{
    return kEpoch.daysTo(date);
}

QDate dateOfDay(qint64 day)
{
    return kEpoch.addDays(day);
}

// Weekday of a day number, 1 = Sunday ... 7 = Saturday (day 0 was a Saturday).
int weekdaySundayFirst(qint64 day)
{
    // Adding 7 keeps the C++ remainder of a negative day non-negative: day 0 gives (0 + 13) % 7 +
    // 1 = 7 (Saturday), day -1 gives 12 % 7 + 1 = 6 (Friday).
    return int(((day % 7) + 7 + 6) % 7) + 1;
}

TDateTimeRec recOf(const QDateTime &dt)
{
    const QDate d = dt.date();
    const QTime t = dt.time();
    return MakeDateTimeRec(quint16(d.year()),
                           quint16(d.month()),
                           quint16(d.day()),
                           quint16(t.hour()),
                           quint16(t.minute()),
                           quint16(t.second()),
                           quint16(t.msec()));
}

// A - B field by field from the milliseconds up; each borrow goes to the next larger field
// of B. Days borrow 30 whatever the month, so the result is a calendar-free duration.
TDateTimeRec datetimediff(const TDateTimeRec &a, TDateTimeRec b)
{
    // Example of a borrow: A at 10:15 minus B at 09:45 gives minutes 15 - 45 + 60 = 30, B's hour
    // rises to 10, so hours are 0.
    int ms = a.MSec - b.MSec;
    if (ms < 0) {
        ms += 1000;
        ++b.Second;
    }
    int sec = a.Second - b.Second;
    if (sec < 0) {
        sec += 60;
        ++b.Minute;
    }
    int min = a.Minute - b.Minute;
    if (min < 0) {
        min += 60;
        ++b.Hour;
    }
    int hour = a.Hour - b.Hour;
    if (hour < 0) {
        hour += 24;
        // A day borrowed while B stands on the 31st moves B to the 1st of the next month instead
        // of a 32nd day.
        if (b.Day == 31) {
            b.Day = 1;
            ++b.Month;
        } else {
            ++b.Day;
        }
    }
    int day = a.Day - b.Day;
    if (day < 0) {
        day += 30;
        ++b.Month;
    }
    int month = a.Month - b.Month;
    if (month < 0) {
        month += 12;
        ++b.Year;
    }
    // The year is clamped at zero, so when B is later than A the lower fields are still returned
    // as computed.
    const int year = std::max(0, a.Year - b.Year);
    return MakeDateTimeRec(quint16(year),
                           quint16(month),
                           quint16(day),
                           quint16(hour),
                           quint16(min),
                           quint16(sec),
                           quint16(ms));
}

QString z2(qint64 n)
{
    return IntToStrZero(2, n);
}

QString z4(qint64 n)
{
    return IntToStrZero(4, n);
}

QString plain(qint64 n)
{
    return myIntToStr(n);
}

// "n word" for every non-zero count, joined by ", ".
struct CountWord
{
    int count;
    QString word;
};

// Zero counts are dropped: counts 0, 2, 1 with words "Jahre", "Mon", "Tag" give "2 Mon, 1 Tag".
QString joinCounts(std::initializer_list<CountWord> parts)
{
    QStringList out;
    for (const CountWord &p : parts) {
        if (p.count != 0) {
            out.append(plain(p.count) + u' ' + p.word);
        }
    }
    return out.join(QStringLiteral(", "));
}

QString durationWords(const TDateTimeRec &r)
{
    const QString text = joinCounts(
            {{r.Year, PickByCount(QStringLiteral("Jahr"), QStringLiteral("Jahre"), r.Year)},
             {r.Month, QStringLiteral("Mon")},
             {r.Day, PickByCount(QStringLiteral("Tag"), QStringLiteral("Tage"), r.Day)},
             {r.Hour, PickByCount(QStringLiteral("Stunde"), QStringLiteral("Stunden"), r.Hour)},
             {r.Minute, QStringLiteral("Min")},
             {r.Second, QStringLiteral("Sek")}});
    // Milliseconds are never shown, so a duration below one second also gives "0 Sek".
    return text.isEmpty() ? QStringLiteral("0 Sek") : text;
}

QString durationYearsMonthsDays(const TDateTimeRec &r)
{
    // Unlike durationWords there is no fallback, so all-zero fields give an empty text; months and
    // days keep their plural words for any count.
    return joinCounts(
            {{r.Year, PickByCount(QStringLiteral("Jahr"), QStringLiteral("Jahre"), r.Year)},
             {r.Month, QStringLiteral("Monate")},
             {r.Day, QStringLiteral("Tage")}});
}

// Keeps a digit accumulator from overflowing; anything this large is rejected later.
void addDigit(qint64 &field, int digit)
{
    field = std::min<qint64>(field * 10 + digit, 1000000);
}

int expandYear(int year)
{
    // Three or more digits stay as written: "0123" reads as 123 and stays year 123.
    if (year >= 100) {
        return year;
    }
    return year < kCenturyWindow ? 2000 + year : 1900 + year;
}

bool parseWithFormat(const QString &text, const QString &formatIn, TDateTimeRec &rec)
{
    // Letters are matched in lower case, and j and t count as y and d, so "TT.MM.JJJJ" works like
    // "DD.MM.YYYY".
    QString format = myLowerCase(formatIn);
    format.replace(u'j', u'y');
    format.replace(u't', u'd');
    // One text character per format position: a one-digit day does not fit "DD.MM.YYYY".
    if (text.size() != format.size()) {
        return false;
    }
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar f = format.at(i);
        const QChar c = text.at(i);
        // Separators must stand exactly where the format has them; any other format character that
        // is not one of hmsyd, such as a space, accepts any text character.
        if ((f == u'.' || f == u'-' || f == u':') && c != f) {
            return false;
        }
        if (QStringView(u"hmsyd").contains(f) && !IsDigitW(c)) {
            return false;
        }
    }
    // An "m" before any other field letter is a month when a year comes before the hours.
    const qsizetype firstY = format.indexOf(u'y');
    const qsizetype firstH = format.indexOf(u'h');
    const bool leadingMIsMonth = firstY >= 0 && (firstH < 0 || firstY < firstH);

    qint64 year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    QChar last;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar f = format.at(i);
        // Only positions of field letters use this value, and the first loop made sure those are
        // digits.
        const int digit = text.at(i).unicode() - u'0';
        if (f == u'd') {
            addDigit(day, digit);
            last = f;
        } else if (f == u'y') {
            addDigit(year, digit);
            last = f;
        } else if (f == u'h') {
            addDigit(hour, digit);
            last = f;
        } else if (f == u's') {
            addDigit(second, digit);
            last = f;
        } else if (f == u'm') {
            bool isMonth = leadingMIsMonth;
            // last skips separators and m itself, so both digits of "MM" go the same way: in
            // "DD.MM.YYYY HH:MM" the first MM follows d (month) and the second follows h (minute).
            if (last == u'd' || last == u'y') {
                isMonth = true;
            } else if (last == u'h' || last == u's') {
                isMonth = false;
            }
            addDigit(isMonth ? month : minute, digit);
        }
    }
    // Month and day are required, so a format of time fields alone always fails here; the day is
    // checked against 1..31 only.
    if (day < 1 || day > 31 || month < 1 || month > 12 || hour > 23 || minute > 59 || second > 59
        || year > 65535) {
        return false;
    }
    // Two-digit years expand through kCenturyWindow; milliseconds are always 0.
    rec = MakeDateTimeRec(quint16(expandYear(int(year))),
                          quint16(month),
                          quint16(day),
                          quint16(hour),
                          quint16(minute),
                          quint16(second),
                          0);
    return true;
}

// "HH:MM" or "HH:MM:SS" (each part any integer text) on 01.01.2000.
bool parseTimeAlone(const QString &text, TDateTimeRec &rec)
{
    QString rest = text;
    const QString hourText = CutToken(rest, QStringLiteral(":"));
    const QString minuteText = CutToken(rest, QStringLiteral(":"));
    // Seconds are read only when a second colon exists, so "12:30" gets second 0.
    const bool withSeconds = text.count(u':') >= 2;
    const qint64 hour = myStrToInt64Ex(hourText, false);
    const qint64 minute = myStrToInt64Ex(minuteText, false);
    const qint64 second = withSeconds ? myStrToInt64Ex(rest, false) : 0;
    // -1 is the parser's "not a number"; other negatives are no time either.
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        return false;
    }
    // The fixed date makes a bare time become day 36526 plus its fraction in TextToDateTime.
    rec = MakeDateTimeRec(2000, 1, 1, quint16(hour), quint16(minute), quint16(second), 0);
    return true;
}

bool parseByShape(const QString &text, TDateTimeRec &rec)
{
    // The shapes are tested in order and the first that fits decides; a parse failure there is not
    // retried with later shapes, except in the dash-and-colon case, which tries four formats.
    const qsizetype len = text.size();
    const qsizetype dots = text.count(u'.');
    const qsizetype colons = text.count(u':');
    const qsizetype firstDot = text.indexOf(u'.');
    const qsizetype firstColon = text.indexOf(u':');
    const qsizetype firstDash = text.indexOf(u'-');

    // ISO date: ten characters with dashes at positions 4 and 7.
    if (len == 10 && text.at(4) == u'-' && text.at(7) == u'-') {
        return parseWithFormat(text, QStringLiteral("YYYY-MM-DD"), rec);
    }
    // A time alone: no dots, at least one colon, and 5 or 8 characters as in HH:MM or HH:MM:SS.
    if (dots == 0 && colons >= 1 && (len == 5 || len == 8)) {
        return parseTimeAlone(text, rec);
    }
    // Time before date is only read with seconds.
    if (colons == 2 && dots == 2 && firstColon < firstDot) {
        return parseWithFormat(text, QStringLiteral("HH:MM:SS DD.MM.YYYY"), rec);
    }
    if ((colons == 1 || colons == 2) && dots == 2 && firstDot < firstColon) {
        return parseWithFormat(text,
                               colons == 1 ? QStringLiteral("DD.MM.YYYY HH:MM")
                                           : QStringLiteral("DD.MM.YYYY HH:MM:SS"),
                               rec);
    }
    if ((colons == 1 || colons == 2) && text.count(u'-') == 2 && firstDash < firstColon) {
        // Tried in turn; the length and separator checks in parseWithFormat reject the ones that
        // do not fit, so the first that parses wins.
        for (const QString &format : {QStringLiteral("YYYY-MM-DD HH:MM"),
                                      QStringLiteral("YYYY-MM-DD HH:MM:SS"),
                                      QStringLiteral("DD-MM-YYYY HH:MM"),
                                      QStringLiteral("DD-MM-YYYY HH:MM:SS")}) {
            if (parseWithFormat(text, format, rec)) {
                return true;
            }
        }
        return false;
    }
    // A plain dotted date needs two-digit day and month; shorter dotted dates match no shape.
    if (dots == 2 && len == 10) {
        return parseWithFormat(text, QStringLiteral("DD.MM.YYYY"), rec);
    }
    return false;
}

// Real time: a steady counter, thread sleeps and the application's event loop.
class SystemWaitBackend : public WaitBackend
{
public:
    // The timer starts with the backend, so the counter runs from the first use of waitBackend();
    // WaitMs only uses differences of it.
    SystemWaitBackend() { m_timer.start(); }
    qint64 counterNs() override { return m_timer.nsecsElapsed(); }
    void sleepMs(int ms) override { QThread::msleep(ulong(ms)); }
    void processMessages() override { QCoreApplication::processEvents(); }

private:
    QElapsedTimer m_timer;
};

// Set by setWaitBackend, which keeps only the pointer; null selects the system backend.
WaitBackend *g_waitBackend = nullptr;

// One year's daylight-saving dates as local date-time values (0: none in that year) and the
// offsets in minutes (UTC = local time + bias).
struct SummerTimeEntry
{
    int year = 0;
    TDateTime standardStart = 0.0;
    TDateTime daylightStart = 0.0;
    int standardBias = 0;
    int daylightBias = 0;
};

// Entries belong to one zone; UtcBiasAt empties them when the program's zone changes. The mutex
// guards both the zone and the entries.
struct SummerTimeCache
{
    QMutex mutex;
    QTimeZone zone;
    QList<SummerTimeEntry> entries;
};

SummerTimeCache &summerTimeCache()
{
    // Created on first use; C++ makes that initialisation thread-safe.
    static SummerTimeCache cache;
    return cache;
}

int biasOfOffset(int offsetSeconds)
{
    // Seconds east of UTC become minutes to add to local time: +3600 s gives -60.
    return -offsetSeconds / 60;
}

// The first start and the first end of daylight time whose local date lies in the year. A
// transition's local time is the one in force before it: daylight time starts at 2:00
// standard time and ends at 3:00 daylight time in Central Europe.
SummerTimeEntry computeEntry(const QTimeZone &zone, int year)
{
    SummerTimeEntry entry;
    entry.year = year;
    // Both biases start from the standard offset at noon on 1 January (UTC), so a year without
    // transitions returns that value for both.
    const int standardOffset = zone.standardTimeOffset(
            QDateTime(QDate(year, 1, 1), QTime(12, 0), Qt::UTC));
    entry.standardBias = biasOfOffset(standardOffset);
    entry.daylightBias = entry.standardBias;
    // The window reaches one day beyond each end of the year because the year test below uses the
    // local date, which can differ from the UTC date near midnight.
    const QDateTime from(QDate(year, 1, 1).addDays(-1), QTime(0, 0), Qt::UTC);
    const QDateTime to(QDate(year + 1, 1, 1).addDays(1), QTime(0, 0), Qt::UTC);
    bool haveDaylight = false;
    bool haveStandard = false;
    const QTimeZone::OffsetDataList transitions = zone.transitions(from, to);
    for (const QTimeZone::OffsetData &t : transitions) {
        const QDateTime before = t.atUtc.addMSecs(-1);
        // The wall-clock time of a change is the UTC instant plus the offset in force one
        // millisecond earlier: a change at 01:00 UTC with +60 minutes before it gives 02:00 local.
        const QDateTime localWall = t.atUtc.addSecs(zone.offsetFromUtc(before));
        if (localWall.date().year() != year) {
            continue;
        }
        const bool wasDaylight = zone.isDaylightTime(before);
        if (t.daylightTimeOffset != 0 && !wasDaylight && !haveDaylight) {
            entry.daylightStart = toTDateTime(localWall);
            // The bias in force after the change: for an offset of +2 hours, -120.
            entry.daylightBias = biasOfOffset(t.offsetFromUtc);
            haveDaylight = true;
        } else if (t.daylightTimeOffset == 0 && wasDaylight && !haveStandard) {
            entry.standardStart = toTDateTime(localWall);
            entry.standardBias = biasOfOffset(t.offsetFromUtc);
            haveStandard = true;
        }
    }
    return entry;
}

} // namespace

QString Monatsname(int month)
{
    static const char16_t *const names[] = {u"Januar",
                                            u"Februar",
                                            u"März",
                                            u"April",
                                            u"Mai",
                                            u"Juni",
                                            u"Juli",
                                            u"August",
                                            u"September",
                                            u"Oktober",
                                            u"November",
                                            u"Dezember"};
    if (month < 1 || month > 12) {
        return QString();
    }
    return QString::fromUtf16(names[month - 1]);
}

TDateTimeRec MakeDateTimeRec(quint16 Year,
                             quint16 Month,
                             quint16 Day,
                             quint16 Hour,
                             quint16 Minute,
                             quint16 Second,
                             quint16 MSec)
{
    return TDateTimeRec{Year, Month, Day, Hour, Minute, Second, MSec};
}

TDateTimeRec DateTimeToRec(TDateTime value)
{
    if (!std::isfinite(value) || value <= 0.0 || value >= kEndDay) {
        return TDateTimeRec();
    }
    if (value >= kFirstDateValue) {
        return recOf(fromTDateTime(value));
    }
    // A duration is measured from 01.01.2000: 1.5 decodes as 02.01.2000 12:00, and the difference
    // gives day 1, hour 12.
    return datetimediff(recOf(fromTDateTime(kDay2000 + value)),
                        MakeDateTimeRec(2000, 1, 1, 0, 0, 0, 0));
}

TDateTime DateTimeRecToDateTime(const TDateTimeRec &rec)
{
    // Years 1001 to 1899 give 0 outright; other years go through the checked encoders below.
    if (rec.Year >= 1001 && rec.Year <= 1899) {
        return 0.0;
    }
    TDateTime date = 0.0;
    TDateTime time = 0.0;
    // An invalid date or time part counts as 0 on its own: an impossible date with 10:00 gives
    // just the time fraction 0.41666...
    if (!TryEncodeDateRec(rec.Year, rec.Month, rec.Day, date)) {
        date = 0.0;
    }
    // MSec is not passed on, so only whole seconds are encoded.
    if (!TryEncodeTimeRec(rec.Hour, rec.Minute, rec.Second, 0, time)) {
        time = 0.0;
    }
    // Before day 0 the time of day counts away from zero.
    return date >= 0.0 ? date + time : date - time;
}

TDateTime EncodeDateTimeParts(quint16 Year,
                              quint16 Month,
                              quint16 Day,
                              quint16 Hour,
                              quint16 Minute,
                              quint16 Second,
                              quint16 MSec)
{
    // Goes through DateTimeRecToDateTime, so MSec is dropped and years 1001 to 1899 give 0.
    return DateTimeRecToDateTime(MakeDateTimeRec(Year, Month, Day, Hour, Minute, Second, MSec));
}

bool TryEncodeDateRec(int Year, int Month, int Day, TDateTime &Value)
{
    // QDate::isValid checks month lengths and leap years; day numbers count from 30.12.1899, so
    // 01.01.1900 gives 2.
    if (Year < 1 || Year > 9999 || !QDate::isValid(Year, Month, Day)) {
        return false;
    }
    Value = double(dayNumber(QDate(Year, Month, Day)));
    return true;
}

bool TryEncodeTimeRec(int Hour, int Minute, int Second, int MSec, TDateTime &Value)
{
    if (Hour < 0 || Hour > 23 || Minute < 0 || Minute > 59 || Second < 0 || Second > 59 || MSec < 0
        || MSec > 999) {
        return false;
    }
    // 06:00 gives 21,600,000 ms, which is 0.25 of a day.
    const qint64 ms = qint64(Hour) * 3600000 + Minute * 60000 + Second * 1000 + MSec;
    Value = double(ms) / 86400000.0;
    return true;
}

TDateTimeRec NowRec()
{
    // Reads the installed clock, so a test that sets a fixed clock gets a fixed record.
    return recOf(clock().now());
}

quint8 MonthOfDate(TDateTime value)
{
    if (!holdsDate(value)) {
        return 0;
    }
    // Small values decode as dates here, not as durations: 1.0 gives month 12 (31.12.1899).
    return quint8(fromTDateTime(value).date().month());
}

TDateTimeRec DecodePackedDate(quint16 Packed)
{
    // Bits 15..9 hold the years after 2000, bits 8..5 the month and bits 4..0 the day: 0x0021
    // gives 01.01.2000.
    return MakeDateTimeRec(quint16(2000 + (Packed >> 9)),
                           quint16((Packed >> 5) & 0x0F),
                           quint16(Packed & 0x1F),
                           0,
                           0,
                           0,
                           0);
}

int MondayOfWeek(TDateTime value)
{
    if (!holdsDate(value)) {
        return -1;
    }
    const QDate date = fromTDateTime(value).date();
    // dayOfWeek is 1 for Monday, so a Monday returns its own day number and a Sunday goes back six
    // days.
    return int(dayNumber(date) - (date.dayOfWeek() - 1));
}

int FirstOfMonth(TDateTime value)
{
    // The result is a whole day number; values below 1.0 give -1.
    if (value < 1.0 || !holdsDate(value)) {
        return -1;
    }
    const QDate date = fromTDateTime(value).date();
    return int(dayNumber(QDate(date.year(), date.month(), 1)));
}

bool TextToDateTimeRec(const QString &Text, TDateTimeRec &Rec, const QString &Format)
{
    // Trimmed, with double spaces reduced, so a double space between date and time still matches
    // the one-space formats.
    QString text = myTrim(Text);
    ReplaceAllW(text, QStringLiteral("  "), QStringLiteral(" "));
    TDateTimeRec rec;
    const bool ok = Format.isEmpty() ? parseByShape(text, rec) : parseWithFormat(text, Format, rec);
    // On failure Rec is reset rather than left half-filled.
    Rec = ok ? rec : TDateTimeRec();
    return ok;
}

bool TextToDateTime(const QString &Text, TDateTime &Value, const QString &Format)
{
    TDateTimeRec rec;
    if (!TextToDateTimeRec(Text, rec, Format)) {
        return false;
    }
    TDateTime date = 0.0;
    TDateTime time = 0.0;
    // The parser checks the day against 1..31 only; 31.02. ends here.
    if (!TryEncodeDateRec(rec.Year, rec.Month, rec.Day, date)
        || !TryEncodeTimeRec(rec.Hour, rec.Minute, rec.Second, 0, time)) {
        return false;
    }
    // The same sign rule as DateTimeRecToDateTime, but here years 1001 to 1899 are accepted and an
    // invalid part fails the call instead of counting as 0.
    Value = date >= 0.0 ? date + time : date - time;
    return true;
}

QString DateTimeToText(quint8 Code, TDateTime value)
{
    return DateTimeRecToText(DateTimeToRec(value), Code);
}

QString DateTimeRecToText(const TDateTimeRec &rec, quint8 Code)
{
    const int y = rec.Year;
    const int m = rec.Month;
    const int d = rec.Day;
    const int hh = rec.Hour;
    const int mi = rec.Minute;
    const int ss = rec.Second;
    // Durations from DateTimeToRec usually have year 0, so the duration and time-only codes 4, 9,
    // 10 and 11 skip this check; every other code shows "-" for year 0 or 1899.
    if ((y == 0 || y == 1899) && Code != 4 && Code != 9 && Code != 10 && Code != 11) {
        return QStringLiteral("-");
    }
    const QString dMMYYYY = plain(d) + u'.' + z2(m) + u'.' + z4(y);
    const QString ddMMYYYY = z2(d) + u'.' + z2(m) + u'.' + z4(y);
    const QString hMM = plain(hh) + u':' + z2(mi);
    const QString hhMM = z2(hh) + u':' + z2(mi);
    const QString yMMdd = plain(y) + u'-' + z2(m) + u'-' + z2(d);
    // Re-encodes the record to find its weekday; a record that DateTimeRecToDateTime maps to 0
    // shows "-" as weekday.
    const auto longDate = [&]() {
        return WeekdayNameOfDate(false, DateTimeRecToDateTime(rec)) + QStringLiteral(", ")
               + plain(d) + QStringLiteral(". ") + Monatsname(m) + u' ' + plain(y);
    };
    switch (Code) {
    case 1:
        return hMM + u':' + z2(ss) + QStringLiteral("  ") + dMMYYYY;
    case 2:
        return dMMYYYY + QStringLiteral("  ") + hMM + u':' + z2(ss);
    case 3:
        return dMMYYYY + u' ' + hMM;
    case 4:
        return durationWords(rec);
    case 5:
        return z4(y) + z2(m) + z2(d);
    case 6:
        return ddMMYYYY;
    case 7:
        return ddMMYYYY + u' ' + hhMM;
    case 8: {
        // Years from 2000 lose 2000 and years from 1900 lose 1900: 2005 gives "05", 1999 gives
        // "99".
        const int shortYear = y >= 2000 ? y - 2000 : (y >= 1900 ? y - 1900 : y);
        return z2(d) + u'.' + z2(m) + u'.' + z2(shortYear) + u' ' + hhMM;
    }
    case 9:
        return durationYearsMonthsDays(rec);
    case 10:
        return hhMM + u':' + z2(ss);
    case 11:
        return hhMM;
    case 12:
        return longDate();
    case 13:
        return longDate() + QStringLiteral("   ") + plain(IsoWeekNumber(DateTimeRecToDateTime(rec)))
               + QStringLiteral(". KW");
    case 14:
        return ddMMYYYY + u' ' + hhMM + u':' + z2(ss);
    case 15:
        return z2(d) + u'.' + z2(m) + u'.';
    case 16:
        return z2(d) + u'.' + z2(m) + u'.' + z2(y % 100);
    case 17:
        return plain(d) + u'.' + plain(m) + u'.' + z2(y % 100);
    case 18:
        return yMMdd + u' ' + hhMM + u':' + z2(ss);
    case 19:
        return yMMdd;
    case 20:
        return yMMdd + u'_' + z2(hh) + u'_' + z2(mi) + u'_' + z2(ss);
    case 21:
        // A basic ISO 8601 layout with a Z suffix; the fields are written as stored, with no
        // conversion to UTC.
        return plain(y) + z2(m) + z2(d) + u'T' + z2(hh) + z2(mi) + z2(ss) + u'Z';
    default:
        // Any other code, 0 included: time first with a one-digit hour allowed.
        return hMM + QStringLiteral("  ") + dMMYYYY;
    }
}

QString DateTextLong(bool Local, TDateTime value)
{
    if (value <= 0.0 || !holdsDate(value)) {
        return QStringLiteral("-");
    }
    const QDate date = fromTDateTime(value).date();
    if (Local) {
        // The system locale's long format; unlike the short forms below it is not passed through
        // viaAnsi.
        return QLocale::system().toString(date, QLocale::LongFormat);
    }
    return plain(date.day()) + QStringLiteral(". ") + Monatsname(date.month()) + u' '
           + plain(date.year());
}

QString DateTextShort(bool Local, TDateTime value)
{
    if (!holdsDate(value)) {
        return QStringLiteral("-");
    }
    const QDate date = fromTDateTime(value).date();
    if (Local) {
        return viaAnsi(QLocale::system().toString(date, QLocale::ShortFormat));
    }
    return z2(date.day()) + u'.' + z2(date.month()) + u'.' + plain(date.year());
}

QString TimeTextShort(bool Local, TDateTime value)
{
    if (!holdsDate(value)) {
        return QStringLiteral("-");
    }
    const QTime time = fromTDateTime(value).time();
    if (Local) {
        return viaAnsi(QLocale::system().toString(time, QLocale::ShortFormat));
    }
    return z2(time.hour()) + u':' + z2(time.minute());
}

QString wochentag(quint8 Number, bool OneBased)
{
    // Zero-based input is shifted up by one, so zero-based 0 is Sunday; one-based 1 is Sunday and
    // 7 Saturday, 0 also gives Saturday and anything else, such as 8, gives Sunday.
    const quint8 n = OneBased ? Number : quint8(Number + 1);
    switch (n) {
    case 2:
        return QStringLiteral("Montag");
    case 3:
        return QStringLiteral("Dienstag");
    case 4:
        return QStringLiteral("Mittwoch");
    case 5:
        return QStringLiteral("Donnerstag");
    case 6:
        return QStringLiteral("Freitag");
    case 0:
    case 7:
        return QStringLiteral("Samstag");
    default:
        return QStringLiteral("Sonntag");
    }
}

QString WeekdayNameOfDate(bool Short, TDateTime value)
{
    if (value < 2.0 || !holdsDate(value)) {
        return QStringLiteral("-");
    }
    const QDate date = fromTDateTime(value).date();
    // Day 2 (01.01.1900) has weekday (2 + 13) % 7 + 1 = 2, which gives "Montag".
    const QString name = wochentag(quint8(weekdaySundayFirst(dayNumber(date))), true);
    // Short keeps the first two letters: "Mo", "Di", "Mi" and so on.
    return Short ? name.left(2) : name;
}

int IsoWeekNumber(TDateTime value)
{
    if (value < 2.0 || !holdsDate(value)) {
        return -1;
    }
    const qint64 day = dayNumber(fromTDateTime(value).date());
    // Moves to the Thursday of the same Monday-to-Sunday week (Monday +3, Sunday -3); the ISO week
    // belongs to the year that Thursday falls in.
    const qint64 thursday = day + (8 - weekdaySundayFirst(day)) % 7 - 3;
    const qint64 jan1 = dayNumber(QDate(dateOfDay(thursday).year(), 1, 1));
    // (weekday of 1 January + 1) % 7 - 3 is how far 1 January lies after the Monday of week 1
    // (Monday 0, Thursday 3, Friday -3), so the sum counts days since that Monday. Day 2: Thursday
    // is day 5 in 1900, jan1 = 2, (3 + 2 - 2 - 3) / 7 + 1 = 1.
    return int(((weekdaySundayFirst(jan1) + 1) % 7 + day - jan1 - 3) / 7 + 1);
}

QString kalenderwoche(TDateTime value)
{
    if (value < 2.0 || !holdsDate(value)) {
        return QStringLiteral("-");
    }
    const int week = IsoWeekNumber(value);
    const QDate date = fromTDateTime(value).date();
    int year = date.year();
    // Week 1 in December belongs to the next year, week 52 or 53 in January to the previous one.
    if (week == 1 && date.month() == 12) {
        ++year;
    } else if (week >= 52 && date.month() == 1) {
        --year;
    }
    return plain(week) + QStringLiteral(". KW ") + plain(year);
}

QString PickByCount(const QString &One, const QString &Many, qint64 N)
{
    // Only exactly 1 takes the singular; 0 and negative counts take the plural.
    return N == 1 ? One : Many;
}

QString SecondsToText(int Decimals, double Seconds)
{
    constexpr double kLimit = 1e15;
    if (!std::isfinite(Seconds) || std::abs(Seconds) >= kLimit) {
        return QStringLiteral("00:00");
    }
    const double magnitude = std::abs(Seconds);
    // Whole seconds of the magnitude; the sign is added at the end.
    const qint64 total = qint64(std::trunc(magnitude));
    QString text;
    if (total >= 3600) {
        qint64 hours = total / 3600;
        if (hours >= 24) {
            // Whole days get a "T " prefix: 90,000 s gives "1T 1:00:00".
            text += plain(hours / 24) + QStringLiteral("T ");
            hours %= 24;
        }
        text += plain(hours) + u':';
    }
    // Below an hour only minutes and seconds show: 75 s gives "01:15".
    text += z2((total / 60) % 60) + u':' + z2(total % 60);
    if (Decimals >= 1) {
        // Taken to the nanosecond first, so 5.3 s shows ",3" and not ",2999...".
        qint64 ns = std::llround((magnitude - double(total)) * 1e9);
        ns = std::min<qint64>(ns, 999999999);
        QString digits = IntToStrZero(9, ns);
        // Decimals above 9 are padded with zeros past nanosecond precision.
        if (Decimals < 9) {
            digits.truncate(Decimals);
        } else {
            digits += QString(Decimals - 9, u'0');
        }
        text += u',' + digits;
    }
    // No sign on a duration that shows as zero.
    if (Seconds < 0.0 && std::any_of(text.cbegin(), text.cend(), [](QChar c) {
            return c >= u'1' && c <= u'9';
        })) {
        text.prepend(u'-');
    }
    return text;
}

qint64 PowerOf10Int(int N)
{
    // 10^18 is the largest power of ten a qint64 holds; a negative N skips the loop and gives 1.
    if (N > 18) {
        throw RangeError(QStringLiteral("PowerOf10Int: 10^%1 exceeds 64 bits").arg(N));
    }
    qint64 result = 1;
    for (int i = 0; i < N; ++i) {
        result *= 10;
    }
    return result;
}

WaitBackend &waitBackend()
{
    static SystemWaitBackend systemBackend;
    return g_waitBackend ? *g_waitBackend : systemBackend;
}

void setWaitBackend(WaitBackend *backend)
{
    g_waitBackend = backend;
}

void WaitMs(int Ms, bool LongSleep, bool ProcessMessages)
{
    WaitBackend &backend = waitBackend();
    // The wait is measured against the backend's counter, not by adding up sleeps, so a sleep that
    // overruns only ends the loop sooner.
    const qint64 start = backend.counterNs();
    for (;;) {
        const qint64 elapsedNs = backend.counterNs() - start;
        // A counter that runs backwards ends the wait at once.
        if (elapsedNs < 0) {
            return;
        }
        // Rounded to the nearest millisecond: 1.5 ms counts as 2.
        const qint64 elapsed = (elapsedNs + 500000) / 1000000;
        if (elapsed >= Ms) {
            return;
        }
        const qint64 remaining = Ms - elapsed;
        // Sleeps shrink as the end nears and only the long ones pump the event loop; with under 2
        // ms left the loop spins without sleeping.
        if (remaining > 500) {
            backend.sleepMs(LongSleep ? 400 : 50);
            if (ProcessMessages) {
                backend.processMessages();
            }
        } else if (remaining > 100) {
            backend.sleepMs(90);
        } else if (remaining > 10) {
            backend.sleepMs(10);
        } else if (remaining >= 2) {
            backend.sleepMs(1);
        }
    }
}

int UtcBiasAt(bool FillCache, TDateTime value)
{
    if (!std::isfinite(value) || value <= 10.0 || value >= kEndDay) {
        return 0;
    }
    const QTimeZone zone = progInfo().Zeitzone;
    if (!zone.isValid()) {
        return 0;
    }
    const QDateTime local = fromTDateTime(value);
    if (!zone.hasDaylightTime()) {
        // Without daylight time the standard offset at that local moment is the whole answer and
        // nothing is cached.
        return biasOfOffset(zone.standardTimeOffset(QDateTime(local.date(), local.time(), zone)));
    }
    const int year = local.date().year();
    SummerTimeEntry entry;
    {
        SummerTimeCache &cache = summerTimeCache();
        QMutexLocker lock(&cache.mutex);
        // A zone change empties the cache, so entries of different zones never mix.
        if (cache.zone != zone) {
            cache.entries.clear();
            cache.zone = zone;
        }
        const auto it = std::find_if(cache.entries.cbegin(),
                                     cache.entries.cend(),
                                     [year](const SummerTimeEntry &e) { return e.year == year; });
        if (it != cache.entries.cend()) {
            entry = *it;
        } else {
            entry = computeEntry(zone, year);
            // Without FillCache the computed entry is used once and dropped, so the cache only
            // grows through callers that ask for it.
            if (FillCache) {
                cache.entries.append(entry);
            }
        }
    }
    // Both bounds are strict, so the moments daylightStart and standardStart themselves get the
    // standard bias; when both stayed 0 the standard bias always applies.
    if (entry.daylightStart < value && value < entry.standardStart) {
        return entry.daylightBias;
    }
    return entry.standardBias;
}

void InitSummerTimeCache()
{
    const int current = clock().now().date().year();
    if (current < 1970) {
        return;
    }
    // Fills the cache from ten years ahead down to 1980 by asking for each 1 January.
    for (int year = current + 10; year >= 1980; --year) {
        UtcBiasAt(true, double(dayNumber(QDate(year, 1, 1))));
    }
}

bool IsSummerTime(TDateTime value)
{
    if (!holdsDate(value)) {
        return false;
    }
    const int year = fromTDateTime(value).date().year();
    if (year < 1980) {
        return false;
    }
    // January and August are compared to tell which bias is the daylight one; equal values mean no
    // daylight time in that year.
    const int january = UtcBiasAt(true, double(dayNumber(QDate(year, 1, 1))));
    const int august = UtcBiasAt(true, double(dayNumber(QDate(year, 8, 1))));
    if (january == august) {
        return false;
    }
    return UtcBiasAt(true, value) == august;
}

void clearSummerTimeCache()
{
    SummerTimeCache &cache = summerTimeCache();
    QMutexLocker lock(&cache.mutex);
    cache.entries.clear();
    cache.zone = QTimeZone();
}

int summerTimeCacheSize()
{
    SummerTimeCache &cache = summerTimeCache();
    QMutexLocker lock(&cache.mutex);
    return int(cache.entries.size());
}

void UpdateLastNow()
{
    TProgInfo &info = progInfo();
    // max keeps LetzteAktion from moving backwards when the clock is set back.
    info.LetzteAktion = std::max(Now(), info.LetzteAktion);
}

} // namespace frigano
