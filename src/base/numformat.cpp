/*
 * Converts numbers to and from text: integers, doubles and the fixed-point Currency, under a
 * number format (decimal separator, thousand separator, currency decimals) held in one
 * function-local static. captureNumberFormat fills that static from the system locale on first
 * use, and setNumberFormat or resetNumberFormat replace it. Doubles are written by fixedPointChars
 * when its fast path on the scaled value is sure; otherwise 18 correctly rounded digits from
 * to_chars go to formatDigits, which also writes Currency from its raw integer. Parsers first try
 * plainDigits or plainDecimal on plain texts, then copy the text, drop blanks and the first "+",
 * swap separators and hand an ASCII prefix to from_chars or parseInt64. Character-set tests and
 * loose e-mail and URL checks complete the file.
 */
#include "numformat.h"

#include "rangeerror.h"
#include "speicherzahl.h"

#include <QLocale>
#include <QStringList>
#include <QStringView>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace frigano {

namespace {

// Cap on the decimals of every formatter; clampDecimals and ShownDecimals never go above it,
// matching the 18 significant digits of the fallback path.
constexpr int kMaxDecimals = 18;
// Size of the char16_t buffer fixedPointText fills; it is the bound that StoredFloatChars states
// to its callers.
constexpr int kFixedPointChars = kStoredFloatChars;
// Magnitude limit of negative parses in parseInt64 and myStrToCurr; positive ones stop one below
// it.
constexpr quint64 kInt64Magnitude = quint64(1) << 63; // |INT64_MIN|

// Initialised on the first call only; numberFormat hands out a reference into this object, so a
// later setNumberFormat changes what held references read.
NumberFormat &currentFormat()
{
    static NumberFormat format = captureNumberFormat(QLocale::system());
    return format;
}

bool isAsciiDigit(QChar ch)
{
    return ch.unicode() >= u'0' && ch.unicode() <= u'9';
}

// Negative counts become positive (callers read the sign as "drop trailing zeros"), capped at 18;
// the widening to qint64 keeps abs of INT_MIN from overflowing. Example: -3 gives 3, 25 gives 18.
int clampDecimals(int decimals)
{
    const qint64 magnitude = std::abs(static_cast<qint64>(decimals));
    return static_cast<int>(std::min<qint64>(magnitude, kMaxDecimals));
}

// Puts `group` before every third digit from the end, at least one digit staying in front.
void appendGrouped(QString &out, const std::string &integerDigits, QChar group)
{
    const qsizetype count = static_cast<qsizetype>(integerDigits.size());
    for (qsizetype i = 0; i < count; ++i) {
        // Example "1234567": count 7, so a separator goes before i = 1 (6 left) and i = 4 (3
        // left), giving 1.234.567; a null group writes the digits alone.
        if (i > 0 && !group.isNull() && (count - i) % 3 == 0) {
            out.append(group);
        }
        out.append(QLatin1Char(integerDigits[static_cast<size_t>(i)]));
    }
}

// Fixed-point text of the magnitude 0.digits × 10^pointPos with `decimals` decimals.
// The digit string is rounded at the last kept place, halves away from zero (a dropped
// part starting with "5" is at least half). A result of zero carries no sign.
QString formatDigits(const std::string &digits,
                     int pointPos,
                     bool negative,
                     int decimals,
                     QChar decimalSep,
                     QChar group,
                     bool dropTrailingZeros)
{
    const int length = static_cast<int>(digits.size());
    // pointPos counts the digits in front of the point; a negative pointPos means that many zeros
    // follow the point before the first digit.
    const int integerLength = std::max(pointPos, 0);
    const int shift = std::min(pointPos, 0); // leading zeros after the point
    std::string fixed(static_cast<size_t>(integerLength + decimals), '0');
    // Example digits "123", pointPos -1 (0.0123), decimals 3: shift -1, so fixed gets '0', '1',
    // '2', that is 0.012; positions outside digits stay '0'.
    for (int i = 0; i < integerLength + decimals; ++i) {
        const int j = i + shift;
        if (j >= 0 && j < length) {
            fixed[static_cast<size_t>(i)] = digits[static_cast<size_t>(j)];
        }
    }
    // Index in digits of the first digit not kept. Example "1995", pointPos 1, decimals 2: fixed
    // "199", digit 3 is '5', the carry turns both 9s to 0 and the 1 to 2, giving 2,00; a carry
    // through all nines inserts a new leading 1.
    const int firstDropped = pointPos + decimals;
    if (firstDropped >= 0 && firstDropped < length
        && digits[static_cast<size_t>(firstDropped)] >= '5') {
        int k = static_cast<int>(fixed.size()) - 1;
        while (k >= 0 && fixed[static_cast<size_t>(k)] == '9') {
            fixed[static_cast<size_t>(k)] = '0';
            --k;
        }
        if (k >= 0) {
            ++fixed[static_cast<size_t>(k)];
        } else {
            fixed.insert(fixed.begin(), '1');
        }
    }

    // The integer part loses its leading zeros but keeps one zero, so 0.5 prints as "0,5" and not
    // ",5".
    std::string integerDigits = fixed.substr(0, fixed.size() - static_cast<size_t>(decimals));
    const std::string fraction = fixed.substr(integerDigits.size());
    const size_t firstNonZero = integerDigits.find_first_not_of('0');
    integerDigits = firstNonZero == std::string::npos ? std::string("0")
                                                      : integerDigits.substr(firstNonZero);
    // Tested after rounding, so -0.001 with 2 decimals prints "0,00" without a minus.
    const bool isZero = fixed.find_first_not_of('0') == std::string::npos;

    QString out;
    out.reserve(static_cast<qsizetype>(fixed.size()) + 8);
    if (negative && !isZero) {
        out.append(u'-');
    }
    appendGrouped(out, integerDigits, group);
    if (decimals > 0) {
        out.append(decimalSep);
        for (char c : fraction) {
            out.append(QLatin1Char(c));
        }
        // Strips fraction zeros and then the separator if nothing is left; the separator is not
        // '0', so the integer digits stay. Example "10,00" becomes "10".
        if (dropTrailingZeros) {
            qsizetype end = out.size();
            while (out.at(end - 1) == u'0') {
                --end;
            }
            if (out.at(end - 1) == decimalSep) {
                --end;
            }
            out.truncate(end);
        }
    }
    return out;
}

// The fixed-point text of most values without their 18 digits: at most 9 decimals and
// |Value| × 10^decimals below 10^9. Scaled, the value is off by less than 2e-7 from the 18
// digits scaled, so it rounds as they do unless it lies within 1e-6 of a half, where the
// digits decide (1.005 is 1.00499999999999989...). The number of characters written to
// text; -1: take the digits.
template<class Zeichen>
int fixedPointChars(double Value,
                    int decimals,
                    QChar decimalSep,
                    QChar group,
                    bool dropTrailingZeros,
                    Zeichen *text)
{
    static constexpr double kScale[10] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    if (decimals > 9) {
        return -1;
    }
    // The negated comparison below also sends NaN and infinities to -1.
    const double scaled = std::fabs(Value) * kScale[decimals];
    if (!(scaled < 1e9)) {
        return -1;
    }
    const double whole = std::floor(scaled);
    const double rest = scaled - whole;
    if (std::fabs(rest - 0.5) < 1e-6) {
        return -1;
    }
    // rest is clearly off the half here, so above 0.5 rounds up. Example 1.2346 with 3 decimals:
    // scaled 1234.6, n = 1235, text "1,235".
    quint64 n = quint64(whole) + (rest > 0.5 ? 1 : 0);
    // The minus is written only when something nonzero shows, so -0.0001 with 2 decimals gives
    // "0,00".
    const bool negative = std::signbit(Value) && n != 0;
    Zeichen digits[20];
    int count = 0;
    // Produces at least decimals + 1 digits, so a leading zero appears in front of the point.
    // Example n = 5, decimals 2: digits "500" from the last on, read back as "0,05".
    do {
        digits[count++] = Zeichen(u'0' + n % 10);
        n /= 10;
    } while (n != 0 || count <= decimals);
    // digits holds the number from its last digit on, with at least one in front of the point.
    int k = 0;
    if (negative) {
        text[k++] = Zeichen(u'-');
    }
    // Same grouping rule as appendGrouped, applied to the integer digits only.
    const int integerCount = count - decimals;
    for (int i = 0; i < integerCount; ++i) {
        if (i > 0 && !group.isNull() && (integerCount - i) % 3 == 0) {
            text[k++] = Zeichen(group.unicode());
        }
        text[k++] = digits[count - 1 - i];
    }
    if (decimals > 0) {
        int end = 0;
        // digits[0] is the last decimal, so trailing zeros are counted from index 0. Example 1.5
        // with Decimals -3: n = 1500, end = 2, text "1,5"; all decimals zero leaves out the
        // separator.
        if (dropTrailingZeros) {
            while (end < decimals && digits[end] == Zeichen(u'0')) {
                ++end;
            }
        }
        if (end < decimals) {
            text[k++] = Zeichen(decimalSep.unicode());
            for (int i = decimals - 1; i >= end; --i) {
                text[k++] = digits[i];
            }
        }
    }
    return k;
}

// |Value| in scientific notation with Precision digits behind the first, correctly rounded from
// the binary value: those digits, the first included, into Digits, and the decimal exponent of
// the first.
int scientificDigits(double Value, int Precision, std::string &Digits)
{
    // The digits before 'e' are collected without the '.', then the exponent after an optional
    // '+'. Example 1234.5, Precision 17: "1.23450000000000000e+03" gives digits
    // "123450000000000000" and exponent 3, which callers pass on as pointPos 4.
    char buffer[64];
    const std::to_chars_result res = std::to_chars(buffer,
                                                   buffer + sizeof buffer,
                                                   std::fabs(Value),
                                                   std::chars_format::scientific,
                                                   Precision);
    Digits.clear();
    Digits.reserve(size_t(Precision) + 1);
    const char *p = buffer;
    for (; p != res.ptr && *p != 'e'; ++p) {
        if (*p != '.') {
            Digits.push_back(*p);
        }
    }
    int exponent = 0;
    if (p != res.ptr) {
        ++p; // 'e'
        if (*p == '+') {
            ++p;
        }
        std::from_chars(p, res.ptr, exponent);
    }
    return exponent;
}

// fixedPointChars as a text; false: take the digits.
bool fixedPointText(double Value,
                    int decimals,
                    QChar decimalSep,
                    QChar group,
                    bool dropTrailingZeros,
                    QString &out)
{
    char16_t text[kFixedPointChars];
    const int k = fixedPointChars(Value, decimals, decimalSep, group, dropTrailingZeros, text);
    if (k < 0) {
        return false;
    }
    // char16_t and QChar share one 16-bit layout, so the buffer is read as QChar.
    out = QString(reinterpret_cast<const QChar *>(text), k);
    return true;
}

// Text of nothing but ASCII digits (at most 15) and at most one Point, with a digit: its
// value in Wert. 10^15 and every smaller power of ten are exact in a double, so the quotient
// is the correctly rounded value, as from_chars gives it. False for every other text.
bool plainDecimal(QStringView Text, char16_t Point, double &Wert)
{
    static constexpr double kPow10[16]
            = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const qsizetype n = Text.size();
    // More than 16 characters cannot be 15 digits plus one point, so the loop is skipped.
    if (n == 0 || n > 16) {
        return false;
    }
    quint64 mantissa = 0;
    int digits = 0;
    int fraction = -1; // digits after the point; -1 before it
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = Text[i].unicode();
        if (c >= u'0' && c <= u'9') {
            mantissa = mantissa * 10 + (c - u'0');
            ++digits;
            if (fraction >= 0) {
                ++fraction;
            }
        } else if (c == Point && fraction < 0) {
            fraction = 0;
        } else {
            return false;
        }
    }
    // At most 15 digits keeps mantissa below 10^15, exact in a double, so one division rounds
    // correctly.
    if (digits == 0 || digits > 15) {
        return false;
    }
    // Example "12,5" with Point ',': mantissa 125, fraction 1, 125 / 10 = 12.5; "12," gives 12;
    // "," alone has no digit and fails.
    Wert = static_cast<double>(mantissa) / kPow10[std::max(fraction, 0)];
    return true;
}

// Every blank and the first "+" removed: the common first steps of the tolerant parsers.
QString withoutBlanksAndPlus(const QString &text)
{
    // Only U+0020 is removed; a "+" anywhere goes, so "+5" becomes "5" and "1e+5" becomes "1e5",
    // which floatPrefix reads the same.
    QString t = text;
    t.remove(u' ');
    const qsizetype plus = t.indexOf(u'+');
    if (plus >= 0) {
        t.remove(plus, 1);
    }
    return t;
}

int hexValue(QChar ch)
{
    const char16_t c = ch.unicode();
    if (c >= u'0' && c <= u'9') {
        return c - u'0';
    }
    if (c >= u'a' && c <= u'f') {
        return c - u'a' + 10;
    }
    if (c >= u'A' && c <= u'F') {
        return c - u'A' + 10;
    }
    // -1 marks a non-hex character; parseInt64 fails the whole text on it.
    return -1;
}

bool isOneOf(QChar ch, QStringView chars)
{
    return chars.contains(ch);
}

bool isEmailLocalChar(QChar ch)
{
    const char16_t c = ch.unicode();
    // ASCII letters and digits, the listed signs and the German umlauts are accepted before the
    // "@".
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')
           || isOneOf(ch, u"+-._{}ÄÖÜäöü");
}

bool isEmailDomainChar(QChar ch)
{
    const char16_t c = ch.unicode();
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')
           || isOneOf(ch, u"-._ÄÖÜäöü");
}

bool isIPv4(const QString &host)
{
    if (host.size() < 7 || host.size() > 15 || host.count(u'.') != 3
        || !AllCharsIn(host, QStringLiteral("0123456789."))) {
        return false;
    }
    const QStringList parts = host.split(u'.');
    for (const QString &part : parts) {
        if (part.isEmpty()) {
            return false;
        }
        // Each part goes through myStrToInt64Ex; leading zeros such as "010" are accepted, a part
        // above 255 such as "256" rejects the host.
        const qint64 value = myStrToInt64Ex(part, false);
        if (value < 0 || value > 255) {
            return false;
        }
    }
    return true;
}

bool isValidHost(const QString &host)
{
    static const QString forbidden = QStringLiteral("<>(){}[]#,'+~*`´\"!$%&=?€;");
    if (host.isEmpty() || host.startsWith(u'.') || host.contains(QStringLiteral(".."))) {
        return false;
    }
    for (QChar ch : host) {
        if (forbidden.contains(ch)) {
            return false;
        }
    }
    const qsizetype lastDot = host.lastIndexOf(u'.');
    // A last label of digits only must belong to a dotted IPv4 address; an empty last label counts
    // as digits, so "example." fails here.
    if (lastDot >= 0 && IsDigits(host.mid(lastDot + 1)) && !isIPv4(host)) {
        return false;
    }
    // The text after the last dot, or the whole host when there is none, needs at least two
    // characters.
    return host.size() - (lastDot + 1) >= 2;
}

// Up to 18 plain digits (below 2^63), the common stored whole number, into Wert; false (Wert
// untouched) for any other text.
bool plainDigits(QStringView Text, qint64 &Wert)
{
    const qsizetype n = Text.size();
    // 18 digits stay below 10^18 < 2^63, so wert below cannot overflow.
    if (n == 0 || n > 18) {
        return false;
    }
    qint64 wert = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (!isAsciiDigit(Text.at(i))) {
            return false;
        }
        wert = wert * 10 + (Text.at(i).unicode() - u'0');
    }
    Wert = wert;
    return true;
}

// The numeric prefix of Text (its point already "."): [sign] digits [. digits] [e [sign]
// digits], as ASCII for from_chars (no "+"; an "e" without digits is not taken). The end of
// what was taken; -1 when the mantissa has no digit.
qsizetype floatPrefix(QStringView Text, std::string &Ascii)
{
    const qsizetype n = Text.size();
    Ascii.clear();
    Ascii.reserve(static_cast<size_t>(n));
    qsizetype i = 0;
    // A "+" is skipped rather than copied, because from_chars does not take a leading plus.
    if (i < n && (Text.at(i) == u'+' || Text.at(i) == u'-')) {
        if (Text.at(i) == u'-') {
            Ascii.push_back('-');
        }
        ++i;
    }
    int mantissaDigits = 0;
    for (; i < n && isAsciiDigit(Text.at(i)); ++i, ++mantissaDigits) {
        Ascii.push_back(static_cast<char>(Text.at(i).unicode()));
    }
    if (i < n && Text.at(i) == u'.') {
        Ascii.push_back('.');
        for (++i; i < n && isAsciiDigit(Text.at(i)); ++i, ++mantissaDigits) {
            Ascii.push_back(static_cast<char>(Text.at(i).unicode()));
        }
    }
    if (mantissaDigits == 0) {
        return -1;
    }
    // The exponent is only appended when digits follow. Example "-1.5e3x" gives "-1.5e3" and
    // returns 6; "2e" gives "2" and returns 1.
    if (i < n && (Text.at(i) == u'e' || Text.at(i) == u'E')) {
        qsizetype j = i + 1;
        std::string exponent = "e";
        if (j < n && (Text.at(j) == u'+' || Text.at(j) == u'-')) {
            exponent.push_back(static_cast<char>(Text.at(j).unicode()));
            ++j;
        }
        if (j < n && isAsciiDigit(Text.at(j))) {
            for (; j < n && isAsciiDigit(Text.at(j)); ++j) {
                exponent.push_back(static_cast<char>(Text.at(j).unicode()));
            }
            Ascii += exponent;
            i = j;
        }
    }
    return i;
}

// The run-time's integer conversion of Text (already cut at its decimal separator): leading
// blanks, an optional sign, "$", "x", "X", "0x" or "0X" for hex digits, else decimal digits,
// nothing after them; false for anything else and outside 64 bits.
bool parseInt64(QStringView text, qint64 &Value)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && text.at(i) == u' ') {
        ++i;
    }
    bool negative = false;
    if (i < n && (text.at(i) == u'+' || text.at(i) == u'-')) {
        negative = text.at(i) == u'-';
        ++i;
    }
    quint64 base = 10;
    // The sign comes before the hex marker, so "-$10" is -16 and "0x1F" is 31; a text ending after
    // sign or marker fails below.
    if (i < n && (text.at(i) == u'$' || text.at(i) == u'x' || text.at(i) == u'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < n && text.at(i) == u'0'
               && (text.at(i + 1) == u'x' || text.at(i + 1) == u'X')) {
        base = 16;
        i += 2;
    }
    if (i == n) {
        return false;
    }
    const quint64 limit = negative ? kInt64Magnitude : kInt64Magnitude - 1;
    quint64 magnitude = 0;
    for (; i < n; ++i) {
        const int digit = base == 16
                                  ? hexValue(text.at(i))
                                  : (isAsciiDigit(text.at(i)) ? text.at(i).unicode() - u'0' : -1);
        if (digit < 0) {
            return false;
        }
        // Rearranged form of magnitude × base + digit <= limit that cannot overflow;
        // "-9223372036854775808" passes, the same digits without the minus fail.
        if (magnitude > (limit - static_cast<quint64>(digit)) / base) {
            return false;
        }
        magnitude = magnitude * base + static_cast<quint64>(digit);
    }
    // Modular negation: well defined, and gives INT64_MIN for 2^63.
    Value = negative ? static_cast<qint64>(quint64(0) - magnitude) : static_cast<qint64>(magnitude);
    return true;
}

} // namespace

NumberFormat NumberFormat::german()
{
    // Decimal comma, point for thousands, two currency decimals; english below swaps the
    // separators.
    return NumberFormat{u',', u'.', 2};
}

NumberFormat NumberFormat::english()
{
    return NumberFormat{u'.', u',', 2};
}

NumberFormat captureNumberFormat(const QLocale &locale)
{
    // The C locale gets the German format rather than its own separators.
    if (locale.language() == QLocale::C) {
        return NumberFormat::german();
    }
    NumberFormat format;
    const QString decimalPoint = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    format.decimalSeparator = decimalPoint.isEmpty() ? QChar(u'.') : decimalPoint.at(0);
    // A null QChar means no grouping; the formatters and parsers test isNull before using it.
    format.thousandSeparator = group.isEmpty() ? QChar() : group.at(0);
    // QLocale has no getter for the currency's digits; count them in the text of 1.
    const QString money = locale.toCurrencyString(1.0, QStringLiteral(" "));
    // Counts the digits after the decimal point in the text of 1.0; a currency text without that
    // point gives 0 decimals.
    const qsizetype point = decimalPoint.isEmpty() ? -1 : money.indexOf(decimalPoint);
    int digits = 0;
    if (point >= 0) {
        for (qsizetype i = point + decimalPoint.size(); i < money.size() && money.at(i).isDigit();
             ++i) {
            ++digits;
        }
    }
    format.currencyDecimals = static_cast<quint8>(digits);
    return format;
}

const NumberFormat &numberFormat()
{
    return currentFormat();
}

void setNumberFormat(const NumberFormat &format)
{
    currentFormat() = format;
}

void resetNumberFormat()
{
    currentFormat() = captureNumberFormat(QLocale::system());
}

Currency Currency::fromDouble(double value)
{
    // nearbyint follows the current rounding mode, half to even under the default one.
    const double scaled = std::nearbyint(value * kScale);
    // 2^63: the first value outside the range; NaN fails the comparison too.
    if (!(std::fabs(scaled) < 9223372036854775808.0)) {
        throw RangeError(QStringLiteral("Währungsbetrag außerhalb des Bereichs"));
    }
    return fromRaw(static_cast<qint64>(scaled));
}

QString myIntToStr(qint64 Value)
{
    return QString::number(Value);
}

QString IntToStrGrouped(bool Local, qint64 Value)
{
    const QChar group = Local ? numberFormat().thousandSeparator : QChar(u'.');
    // Modular negation, so INT64_MIN yields 2^63 without overflow before grouping.
    const quint64 magnitude = Value < 0 ? quint64(0) - static_cast<quint64>(Value)
                                        : static_cast<quint64>(Value);
    QString out;
    if (Value < 0) {
        out.append(u'-');
    }
    appendGrouped(out, std::to_string(magnitude), group);
    return out;
}

QString IntToStrZero(int MinWidth, qint64 Value)
{
    QString text = myIntToStr(Value);
    // Zeros go in front of the whole text. Example 7 with MinWidth 3 gives "007".
    if (text.size() < MinWidth) {
        text.prepend(QString(MinWidth - text.size(), u'0'));
    }
    return text;
}

QString myFloatToStr(int Decimals, bool Local, bool Grouping, double Value)
{
    if (std::isnan(Value)) {
        return QStringLiteral("NAN");
    }
    if (std::isinf(Value)) {
        return Value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    }
    const NumberFormat &format = numberFormat();
    // Not Local: decimal comma, and a point for thousands only when Grouping; Local takes both
    // separators from the format and does not read Grouping.
    const QChar decimalSep = Local ? format.decimalSeparator : QChar(u',');
    const QChar group = Local ? format.thousandSeparator : (Grouping ? QChar(u'.') : QChar());
    if (QString text;
        fixedPointText(Value, clampDecimals(Decimals), decimalSep, group, Decimals < 0, text)) {
        return text;
    }
    // 18 significant digits, correctly rounded from the binary value.
    std::string digits;
    const int exponent = scientificDigits(Value, 17, digits);
    return formatDigits(digits,
                        exponent + 1,
                        std::signbit(Value),
                        clampDecimals(Decimals),
                        decimalSep,
                        group,
                        Decimals < 0);
}

int ShownDecimals(int Decimals, double Value)
{
    const int mindestens = clampDecimals(Decimals);
    if (!std::isfinite(Value) || Value == 0.0) {
        return mindestens;
    }
    // 15 significant digits; the trailing zeros are not needed.
    std::string ziffern;
    // Decimals needed to show 15 significant digits. Example 0.125: digits "125000000000000", last
    // nonzero index 2, exponent -1, so 3; 100 gives -2, raised to the minimum.
    const int exponent = scientificDigits(Value, 14, ziffern);
    const size_t letzte = ziffern.find_last_not_of('0');
    const int stellen = int(letzte == std::string::npos ? 0 : letzte) - exponent;
    return std::clamp(stellen, mindestens, kMaxDecimals);
}

int StoredFloatChars(int Decimals, double Value, char16_t (&Puffer)[kStoredFloatChars])
{
    // Decimal comma and no grouping; returns -1 when the fast path declines, NaN and infinities
    // included.
    return fixedPointChars(Value, clampDecimals(Decimals), u',', QChar(), Decimals < 0, Puffer);
}

// Same as StoredFloatChars with char digits; the comma and the digits all fit in one byte.
int StoredFloatBytes(int Decimals, double Value, char *Puffer)
{
    return fixedPointChars(Value, clampDecimals(Decimals), u',', QChar(), Decimals < 0, Puffer);
}

QString FloatToStrParen(int Decimals, double Value)
{
    const QString text = myFloatToStr(Decimals, true, true, Value);
    // Only the parentheses are added; the minus from myFloatToStr stays inside, as in "(-5,00)". A
    // negative zero is not below 0 and gets none.
    if (Value < 0) {
        return QChar(u'(') + text + QChar(u')');
    }
    return text;
}

QString myCurrToStr(int Decimals, Currency Value)
{
    const NumberFormat &format = numberFormat();
    // -1 takes the format's currency decimals; other negatives are made positive and, unlike
    // myFloatToStr, keep their zeros.
    const int decimals = Decimals == -1 ? format.currencyDecimals : clampDecimals(Decimals);
    const quint64 magnitude = Value.raw < 0 ? quint64(0) - static_cast<quint64>(Value.raw)
                                            : static_cast<quint64>(Value.raw);
    const std::string digits = std::to_string(magnitude);
    // The raw value has four places after the point. Example raw 12345 with 2 decimals: pointPos
    // 1, kept "123", dropped '4', text "1,23"; halves round away from zero in formatDigits.
    return formatDigits(digits,
                        static_cast<int>(digits.size()) - 4,
                        Value.raw < 0,
                        decimals,
                        format.decimalSeparator,
                        format.thousandSeparator,
                        false);
}

qint64 myStrToInt64Ex(const QString &Text, bool Comma)
{
    // The common case without the copies below.
    if (qint64 wert = 0; plainDigits(Text, wert)) {
        return wert;
    }
    const NumberFormat &format = numberFormat();
    QString text = Text;
    // Cut before the separator is removed, so German "1.234,56" becomes "1.234", then "1234". The
    // result is -1 both on failure and for the text "-1".
    const qsizetype cut = text.indexOf(Comma ? QChar(u',') : format.decimalSeparator);
    if (cut >= 0) {
        text.truncate(cut);
    }
    if (!Comma && !format.thousandSeparator.isNull()) {
        text.remove(format.thousandSeparator);
    }
    qint64 wert = 0;
    return parseInt64(text, wert) ? wert : -1;
}

bool StoredIntWhole(QStringView Text, qint64 &Wert)
{
    if (plainDigits(Text, Wert)) {
        return true;
    }
    // A whole number written as a float ("75,00"); a fraction that is not 0 ("12,5") would be
    // cut off without a word.
    const qsizetype komma = Text.indexOf(u',');
    // Every digit after the comma must be '0'. Example "75,00" gives 75, "12,5" gives false.
    if (komma >= 0) {
        for (qsizetype i = komma + 1; i < Text.size(); ++i) {
            if (Text.at(i) != u'0') {
                return false;
            }
        }
    }
    return parseInt64(komma >= 0 ? Text.left(komma) : Text, Wert);
}

bool StoredFloatWhole(QStringView Text, double &Wert)
{
    // The common case, plain digits with a decimal comma, as StoredToFloat reads them.
    const bool negativ = Text.startsWith(u'-');
    if (double wert = 0.0; plainDecimal(negativ ? Text.mid(1) : Text, u',', wert)) {
        Wert = negativ ? -wert : wert;
        return true;
    }
    // As myStrToFloat(Text, false, ","): every blank and the first "+" removed, "," the
    // point; then the number must be the whole rest.
    QString text = withoutBlanksAndPlus(Text.toString());
    text.replace(u',', u'.');
    std::string ascii;
    // The number must cover the whole text, so "1,5x" fails where myStrToFloat would take 1.5.
    if (floatPrefix(text, ascii) != text.size()) {
        return false;
    }
    double wert = 0.0;
    const std::from_chars_result r = std::from_chars(ascii.data(),
                                                     ascii.data() + ascii.size(),
                                                     wert);
    // from_chars reports an exponent beyond the double range as an error, which fails here too.
    if (r.ec != std::errc() || r.ptr != ascii.data() + ascii.size() || !std::isfinite(wert)) {
        return false;
    }
    Wert = wert;
    return true;
}

double StoredToFloat(QStringView Text)
{
    const bool negativ = Text.startsWith(u'-');
    // Plain comma decimals with an optional leading minus are read without copying; "-12,5" gives
    // -12.5.
    if (double wert = 0.0; plainDecimal(negativ ? Text.mid(1) : Text, u',', wert)) {
        return negativ ? -wert : wert;
    }
    return myStrToFloat(Text.toString(), false, QStringLiteral(","));
}

qint64 myStrToInt64(const QString &Text)
{
    return myStrToInt64Ex(Text, false);
}

double myStrToFloat(const QString &Text, bool Local, const QString &Separator)
{
    // The common case, a plain number such as a U-value, without the copies below. A point
    // that is also the thousand separator, a blank or a sign goes the long way.
    if (Local || Separator.isEmpty()) {
        const NumberFormat &format = numberFormat();
        const char16_t point = Local ? format.decimalSeparator.unicode() : u'.';
        double wert = 0.0;
        // The fast path is skipped when the point is also the thousand separator, a blank, a sign
        // or a digit, since plainDecimal would read those characters differently.
        if ((!Local || point != format.thousandSeparator.unicode()) && point != u' '
            && point != u'+' && point != u'-' && !(point >= u'0' && point <= u'9')
            && plainDecimal(Text, point, wert)) {
            return wert;
        }
    }
    QString text = withoutBlanksAndPlus(Text);
    if (Local) {
        const NumberFormat &format = numberFormat();
        if (!format.thousandSeparator.isNull()) {
            text.remove(format.thousandSeparator);
        }
        text.replace(format.decimalSeparator, u'.');
    } else if (!Separator.isEmpty()) {
        text.replace(Separator, QStringLiteral("."));
    }

    std::string ascii;
    // A text without a leading number gives 0.0; anything after the number is ignored, so "12,5
    // kg" reads as 12.5 once the blank is gone.
    if (floatPrefix(text, ascii) < 0) {
        return 0.0;
    }

    double value = 0.0;
    const std::from_chars_result res = std::from_chars(ascii.data(),
                                                       ascii.data() + ascii.size(),
                                                       value);
    // Out-of-range values also give 0.0, the same as an unreadable text.
    if (res.ec != std::errc()) {
        return 0.0;
    }
    return value;
}

Currency myStrToCurr(const QString &Text, bool Local, const QString &Separator)
{
    // Returned for every failure; it equals the parse of "-1".
    const Currency failed = Currency::fromRaw(-Currency::kScale);
    QString text = withoutBlanksAndPlus(Text);
    QString point = QStringLiteral(".");
    if (Local) {
        const NumberFormat &format = numberFormat();
        if (!format.thousandSeparator.isNull()) {
            text.remove(format.thousandSeparator);
        }
        point = format.decimalSeparator;
    } else if (!Separator.isEmpty()) {
        point = Separator;
    }

    const qsizetype n = text.size();
    qsizetype i = 0;
    bool negative = false;
    if (i < n && (text.at(i) == u'+' || text.at(i) == u'-')) {
        negative = text.at(i) == u'-';
        ++i;
    }
    const quint64 limit = negative ? kInt64Magnitude : kInt64Magnitude - 1;
    const quint64 limitWhole = limit / Currency::kScale;
    quint64 whole = 0;
    int digitCount = 0;
    for (; i < n && isAsciiDigit(text.at(i)); ++i, ++digitCount) {
        whole = whole * 10 + (text.at(i).unicode() - u'0');
        // Checked on each digit so that whole × kScale below cannot overflow.
        if (whole > limitWhole) {
            return failed;
        }
    }
    // Four decimals kept; the dropped rest decides the rounding.
    quint64 fraction = 0;
    int fractionDigits = 0;
    int firstDropped = 0;
    bool restNonZero = false;
    if (QStringView(text).mid(i).startsWith(point)) {
        for (i += point.size(); i < n && isAsciiDigit(text.at(i)); ++i, ++digitCount) {
            const int digit = text.at(i).unicode() - u'0';
            if (fractionDigits < 4) {
                fraction = fraction * 10 + static_cast<quint64>(digit);
                ++fractionDigits;
            } else if (fractionDigits == 4) {
                firstDropped = digit;
                ++fractionDigits;
            } else if (digit != 0) {
                restNonZero = true;
            }
        }
    }
    // At least one digit overall, and the whole text consumed.
    if (digitCount == 0 || i != n) {
        return failed;
    }
    for (; fractionDigits < 4; ++fractionDigits) {
        fraction *= 10;
    }
    quint64 magnitude = whole * Currency::kScale + fraction;
    // Halves to even, like Currency::fromDouble.
    if (firstDropped > 5 || (firstDropped == 5 && (restNonZero || magnitude % 2 == 1))) {
        ++magnitude;
    }
    // Checked again after rounding, since rounding up can pass the limit.
    if (magnitude > limit) {
        return failed;
    }
    return Currency::fromRaw(negative ? static_cast<qint64>(quint64(0) - magnitude)
                                      : static_cast<qint64>(magnitude));
}

bool AllCharsIn(const QString &Text, const QString &Chars)
{
    for (QChar ch : Text) {
        if (!Chars.contains(ch)) {
            return false;
        }
    }
    return true;
}

bool IsDigits(const QString &Text)
{
    // An empty text passes, which isValidHost relies on for an empty last label.
    for (QChar ch : Text) {
        if (!isAsciiDigit(ch)) {
            return false;
        }
    }
    return true;
}

bool IsDigit(char Ch)
{
    return Ch >= '0' && Ch <= '9';
}

bool IsDigitW(QChar Ch)
{
    return isAsciiDigit(Ch);
}

// The first character of Text found in Chars, as a one-character string; empty when there is none.
QString FirstOfChars(const QString &Chars, const QString &Text)
{
    for (QChar ch : Text) {
        if (Chars.contains(ch)) {
            return QString(ch);
        }
    }
    return QString();
}

bool IsEmailAddress(const QString &Text)
{
    const qsizetype n = Text.size();
    if (n < 6 || !Text.contains(u'@') || !Text.contains(u'.') || Text.contains(QStringLiteral(".."))
        || Text.contains(QStringLiteral("@."))) {
        return false;
    }
    // Returns a null QChar outside the text, so the neighbour tests need no bounds checks.
    auto at = [&](qsizetype k) { return k >= 0 && k < n ? Text.at(k) : QChar(); };
    auto isDashOrUnderscore = [](QChar ch) { return ch == u'-' || ch == u'_'; };

    bool afterAt = false;
    bool dotAfterAt = false;
    int labelLength = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar ch = Text.at(i);
        if (ch == u'@') {
            // One "@" only, not first, not after "-", "." or "_", not before "-" or "_".
            if (afterAt || i == 0 || isOneOf(at(i - 1), u"-._") || isDashOrUnderscore(at(i + 1))) {
                return false;
            }
            afterAt = true;
        } else if (!afterAt) {
            if (ch == u'.') {
                if (i == 0 || isDashOrUnderscore(at(i - 1))) {
                    return false;
                }
            } else if (!isEmailLocalChar(ch)) {
                return false;
            }
        } else if (ch == u'.') {
            if (isDashOrUnderscore(at(i - 1)) || isDashOrUnderscore(at(i + 1))) {
                return false;
            }
            dotAfterAt = true;
            labelLength = 0;
        } else if (isEmailDomainChar(ch)) {
            ++labelLength;
        } else {
            return false;
        }
    }
    return dotAfterAt && labelLength >= 2 && !isDashOrUnderscore(Text.at(n - 1));
}

bool IsURL(const QString &Text)
{
    const qsizetype n = Text.size();
    if (n < 4) {
        return false;
    }
    for (QChar ch : Text) {
        // Control characters, blanks, the backslash and DEL reject the text.
        if (ch.unicode() < u'!' || ch == u'\\' || ch.unicode() == 127) {
            return false;
        }
    }
    qsizetype start = 0;
    if (Text.startsWith(QStringLiteral("http://")) || Text.startsWith(QStringLiteral("https://"))
        || Text.startsWith(QStringLiteral("ftp://"))) {
        // The host starts after the first "//"; at most one character after it fails.
        start = Text.indexOf(QStringLiteral("//")) + 2;
        if (start >= n - 1) {
            return false;
        }
    } else if (!Text.contains(u'.')) {
        return false;
    }

    const QStringList segments = Text.mid(start).split(u'/');
    // Every segment followed by a "/" must be non-empty; the last one may be empty.
    for (qsizetype k = 0; k + 1 < segments.size(); ++k) {
        if (segments.at(k).isEmpty()) {
            return false;
        }
    }
    if (!isValidHost(segments.first())) {
        return false;
    }

    static const char16_t *const fileEndings[]
            = {u".doc", u".docx", u".jpg", u".exe", u".mp3", u".pdf", u".png"};
    // The comparison is case-sensitive, so ".PDF" does not reject the text.
    for (const char16_t *ending : fileEndings) {
        if (Text.endsWith(QStringView(ending))) {
            return false;
        }
    }
    return true;
}

} // namespace frigano
