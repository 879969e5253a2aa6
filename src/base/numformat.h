#pragma once

#include <QChar>
#include <QString>
#include <QtGlobal>

#include <compare>

class QLocale;

namespace frigano {

// The number format of the user interface: captured once from the system locale at start,
// set explicitly by tests. Later changes of the locale are not followed.
struct NumberFormat
{
    QChar decimalSeparator = u',';
    // A null character means the locale has no thousand separator.
    QChar thousandSeparator = u'.';
    // Decimals of currency texts (myCurrToStr with Decimals = -1).
    quint8 currencyDecimals = 2;

    // "," and "." grouping, 2 currency decimals.
    static NumberFormat german();
    // "." and "," grouping, 2 currency decimals.
    static NumberFormat english();

    friend bool operator==(const NumberFormat &, const NumberFormat &) = default;
};

// The locale's separators and currency decimals; a C/POSIX locale counts as German.
NumberFormat captureNumberFormat(const QLocale &locale);

// The process-wide format (captured from QLocale::system() on first use until set).
const NumberFormat &numberFormat();
void setNumberFormat(const NumberFormat &format);
// Captures the format from QLocale::system() again; test fixtures call it.
void resetNumberFormat();

// Currency amount: 64-bit fixed point with four decimals (raw = amount × 10,000).
struct Currency
{
    static constexpr qint64 kScale = 10000;

    qint64 raw = 0;

    static constexpr Currency fromRaw(qint64 value) { return Currency{value}; }
    // Rounds to four decimals, halves to even; NaN, infinity or a value outside the range
    // (about ±9.22e14) raise RangeError.
    static Currency fromDouble(double value);
    double toDouble() const { return static_cast<double>(raw) / kScale; }

    friend auto operator<=>(const Currency &, const Currency &) = default;
};

// Decimal digits, "-" in front of a negative value, no grouping.
QString myIntToStr(qint64 Value);
// Decimal digits grouped by three with the locale's thousand separator (Local = false: ".").
QString IntToStrGrouped(bool Local, qint64 Value);
// myIntToStr(Value) with "0" put in front up to MinWidth characters (in front of a "-" too).
QString IntToStrZero(int MinWidth, qint64 Value);

// Value with |Decimals| decimals (at most 18), halves rounded away from zero on the value's
// 18-digit decimal expansion. Negative Decimals: trailing zeros and a trailing separator are
// dropped. Local = true: the locale's separators, always grouped (Grouping is ignored).
// Local = false: the stored form, decimal comma, grouped with "." only when Grouping.
// NaN and infinities give "NAN", "INF", "-INF". A value that rounds to zero has no sign.
QString myFloatToStr(int Decimals, bool Local, bool Grouping, double Value);
// The decimals, at least Decimals (0..18), with which Value shows as itself to 15 significant
// digits: a stored number with more decimals than its field keeps them on screen (22.15 with
// 1 gives 2, 14.2375 with 1 gives 4, 22.1 with 1 gives 1); at most 18. Decimals for 0 and for a
// value that is not finite.
int ShownDecimals(int Decimals, double Value);
// myFloatToStr(Decimals, true, true, Value); a negative Value's text is put in "(" ")".
QString FloatToStrParen(int Decimals, double Value);
// The locale's grouped number text of Value, halves away from zero. Decimals = -1: the
// locale's currency decimals; other negative values count by their magnitude (at most 18).
QString myCurrToStr(int Decimals, Currency Value);

// Tolerant integer parse. Comma = false: cut at the locale's decimal separator, thousand
// separators deleted; Comma = true: cut at the first ",". The rest: leading blanks, an
// optional sign, "$", "x", "X", "0x" or "0X" for hex digits, else decimal digits, nothing
// after them. Anything else (empty, sign alone, other characters, outside 64 bits) gives -1.
qint64 myStrToInt64Ex(const QString &Text, bool Comma);
// myStrToInt64Ex(Text, false).
qint64 myStrToInt64(const QString &Text);
// Tolerant float parse, never an error: every blank and the first "+" removed; Local = true:
// thousand separators removed and the decimal separator taken as the point; Local = false:
// Separator (when not empty) taken as the point. The numeric prefix (sign, digits, point,
// digits, exponent) is read; no number, or one outside the double range, gives 0.
double myStrToFloat(const QString &Text, bool Local = true, const QString &Separator = {});
// Tolerant currency parse: blanks, the first "+" and thousand separators removed, then
// sign, digits and decimals (rounded to four, halves to even) must make up the whole rest.
// Otherwise, or outside the currency range, -1.
Currency myStrToCurr(const QString &Text, bool Local = true, const QString &Separator = {});

// True when every character of Text occurs in Chars (true for an empty Text).
bool AllCharsIn(const QString &Text, const QString &Chars);
// Only "0".."9" (true for an empty Text).
bool IsDigits(const QString &Text);
bool IsDigit(char Ch);
bool IsDigitW(QChar Ch);
// Of the characters in Chars, the one that occurs earliest in Text; empty when none does.
QString FirstOfChars(const QString &Chars, const QString &Text);
// Syntax check of an e-mail address (local part, one "@", dotted domain).
bool IsEmailAddress(const QString &Text);
// Syntax check of a web address: optional "http://", "https://" or "ftp://", a host
// (name or IPv4), "/"-separated non-empty segments; no file addresses (".pdf" ...).
bool IsURL(const QString &Text);

} // namespace frigano
