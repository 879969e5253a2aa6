/*
 * Holds the text rules behind the input field: blank collapsing, recognising and reading number
 * texts, the number field's check and paste refusals, captioned messages, address characters and
 * date-pattern roles. Every number helper reads its separators from numberFormat(), so a text is
 * judged in the format currently set. A paste runs pastedNumber (grouping), then
 * numberPasteRefusal (shape, integer length, decimals), then numberDecimalsCut. numberCheckMessage
 * judges a finished text in a fixed order: missing, malformed, beyond double range, fraction not
 * allowed, above the maximum, below the minimum, negative without bounds. Messages with arguments
 * carry them behind a "|", and withCaption keeps them and appends the caption as the last
 * argument.
 */
#include "editrules.h"

#include "editkind.h"

#include "base/numeric.h"
#include "base/numformat.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

namespace frigano {

// Only the plain space counts as a blank; tabs and other spaces stay. A leading run also shrinks
// to one blank rather than vanishing ("  a  b" becomes " a b").
QString collapseBlanks(const QString &Text)
{
    QString out;
    out.reserve(Text.size());
    for (const QChar c : Text) {
        if (c == u' ' && out.endsWith(u' ')) {
            continue;
        }
        out.append(c);
    }
    return out;
}

bool isNumberText(const QString &Text)
{
    const QChar dec = numberFormat().decimalSeparator;
    const QChar thousands = numberFormat().thousandSeparator;
    // An empty text also passes here, since i is 0 and equals the length; numberCheckMessage
    // handles empty before calling this.
    qsizetype i = Text.startsWith(u'-') ? 1 : 0;
    if (i == Text.length()) {
        return true;
    }
    bool digits = false;
    // Thousands separators may stand anywhere in the integer part; their grouping is checked only
    // on paste (pastedNumber).
    for (; i < Text.length() && Text.at(i) != dec; ++i) {
        if (isAsciiDigit(Text.at(i))) {
            digits = true;
        } else if (thousands.isNull() || Text.at(i) != thousands) {
            return false;
        }
    }
    // When no separator was found, i is already at the end, and the increment skips this loop.
    // "1," and ",5" both pass, but a lone "," has no digits and fails.
    for (++i; i < Text.length(); ++i) {
        if (!isAsciiDigit(Text.at(i))) {
            return false;
        }
        digits = true;
    }
    return digits;
}

bool isNonFiniteText(const QString &Text)
{
    return Text == QStringLiteral("NAN") || Text == QStringLiteral("INF")
           || Text == QStringLiteral("-INF");
}

QString exponentText(double Value)
{
    // "4.94E-324": the mantissa without its trailing zeros, the exponent without its own.
    const QString t = QString::number(Value, 'E', 2);
    const qsizetype e = t.indexOf(u'E');
    QString mantisse = t.left(e);
    while (mantisse.endsWith(u'0')) {
        mantisse.chop(1);
    }
    if (mantisse.endsWith(u'.')) {
        mantisse.chop(1);
    }
    mantisse.replace(u'.', numberFormat().decimalSeparator);
    return mantisse + u'E' + QString::number(t.mid(e + 1).toInt());
}

bool isExponentText(const QString &Text)
{
    const QChar dec = numberFormat().decimalSeparator;
    qsizetype i = Text.startsWith(u'-') ? 1 : 0;
    // Consumes a run of digits from i onward, leaving i behind it, and reports whether it read at
    // least one.
    const auto ziffern = [&Text, &i] {
        const qsizetype von = i;
        while (i < Text.length() && isAsciiDigit(Text.at(i))) {
            ++i;
        }
        return i > von;
    };
    if (!ziffern()) {
        return false;
    }
    if (i < Text.length() && Text.at(i) == dec) {
        ++i;
        // A separator must be followed by digits, so "1,E3" is refused.
        if (!ziffern()) {
            return false;
        }
    }
    if (i >= Text.length() || Text.at(i) != u'E') {
        return false;
    }
    ++i;
    // Only a "-" may stand before the exponent's digits; "1E+3" fails.
    if (i < Text.length() && Text.at(i) == u'-') {
        ++i;
    }
    return ziffern() && i == Text.length();
}

bool isStoredValueText(const QString &Text)
{
    return isNonFiniteText(Text) || isExponentText(Text);
}

double roundAsShown(int Stellen, double Value)
{
    if (!std::isfinite(Value)) {
        return Value;
    }
    // Sends the value through the text myFloatToStr shows and reads that text back, so the result
    // equals the displayed number and not the binary value.
    return myStrToFloat(myFloatToStr(Stellen, false, false, Value), false, QStringLiteral(","));
}

double numberTextValue(const QString &Text)
{
    // -1 is the value for an entry still under way (empty or a lone sign).
    if (Text.isEmpty() || Text == QStringLiteral("-")) {
        return -1.0;
    }
    if (isNonFiniteText(Text)) {
        if (Text == QStringLiteral("NAN")) {
            return std::numeric_limits<double>::quiet_NaN();
        }
        const double inf = std::numeric_limits<double>::infinity();
        return Text.startsWith(u'-') ? -inf : inf;
    }
    return myStrToFloat(Text, true);
}

int numberTextDecimals(const QString &Text)
{
    const qsizetype sep = Text.indexOf(numberFormat().decimalSeparator);
    // With "," as the separator, "12,345" gives 3, and both "12" and "12," give 0.
    return sep < 0 ? 0 : int(Text.size() - sep - 1);
}

QString numberTooLargeMessage(double MaxWert, int Stellen)
{
    return QStringLiteral("Die Zahl ist zu groß (höchstens %a).|")
           + myFloatToStr(Stellen, true, true, MaxWert);
}

QString numberTooSmallMessage(double MinWert, int Stellen)
{
    return QStringLiteral("Die Zahl ist zu klein (mindestens %a).|")
           + myFloatToStr(Stellen, true, true, MinWert);
}

namespace {

// A number text whose digits are not all zero reads 0 only beyond the range of a double.
bool beyondDoubleRange(const QString &Text, double Value)
{
    // Only the digits 1 to 9 count, so "0,000" or "-0" reading as 0 stays in range.
    return Value == 0.0
           && std::any_of(Text.begin(), Text.end(), [](QChar c) { return c >= u'1' && c <= u'9'; });
}

} // namespace

QString numberCheckMessage(const QString &Text, const NumberBounds &B)
{
    const QString t = Text.trimmed();
    const qsizetype length = t.length();
    if (length == 0) {
        return B.required ? QStringLiteral("Zahl fehlt") : QString();
    }
    const QString invalid = QStringLiteral("Zahl ist ungültig.");
    // "NAN", "INF" and exponent texts hold letters and are refused here.
    if (!isNumberText(t)) {
        return invalid;
    }
    const double v = numberTextValue(t);
    // Example: "0,000…01" with more decimals than a double can reach reads 0 and is refused.
    if (beyondDoubleRange(t, myStrToFloat(t, true))) {
        return invalid;
    }
    // A stored value's text may keep a fraction even where stellen is 0; only its bounds are
    // judged.
    if (B.stellen == 0 && !B.stored && t.contains(numberFormat().decimalSeparator)) {
        return QStringLiteral("Die Zahl darf keine Nachkommastellen haben.");
    }
    const bool bounded = !nearlyEqual(B.minWert, B.maxWert, 0.0);
    // The maximum is enforced only when minWert is below maxWert, while the minimum applies
    // whenever the bounds differ.
    if (B.minWert < B.maxWert && v > B.maxWert) {
        return numberTooLargeMessage(B.maxWert, B.stellen);
    }
    // Tolerance 0.0001 below the minimum; the margin absorbs the binary fractions.
    if (bounded && v < B.minWert - 0.0001 - 1e-9) {
        return numberTooSmallMessage(B.minWert, B.stellen);
    }
    if (!bounded && v < 0 && !B.negativ && nearlyEqual(B.minWert, 0.0, 0.0)) {
        return invalid;
    }
    return QString();
}

int numberIntegerChars(const QString &Text)
{
    const qsizetype sep = Text.indexOf(numberFormat().decimalSeparator);
    // Example with "." grouping: "-1.234,5" gives "-1.234", which is "-1234" ungrouped, so 5
    // characters, the sign included.
    return int(withoutThousandSeparators(sep < 0 ? Text : Text.left(sep)).length());
}

bool numberIntegerGrows(const QString &Before, const QString &After)
{
    const int after = numberIntegerChars(After);
    // Example: a 12-character integer part shortened to 11 is allowed, while growing it from 10 to
    // 11 is refused.
    return after > kNumberIntegerChars && after > numberIntegerChars(Before);
}

QString pastedNumber(const QString &Pasted, QString &Refusal)
{
    const QString t = Pasted.trimmed();
    const QChar thousands = numberFormat().thousandSeparator;
    // Without a thousands separator in the text there is no grouping to verify; only the trimmed
    // text is returned.
    if (thousands.isNull() || !t.contains(thousands)) {
        return t;
    }
    // Grouped as the number format writes it: 1 to 3 digits, then groups of three.
    const qsizetype sign = t.startsWith(u'-') ? 1 : 0;
    const qsizetype sep = t.indexOf(numberFormat().decimalSeparator);
    // Only the integer part between the sign and the decimal separator is split; with "."
    // grouping, "1.234.567" yields "1", "234" and "567".
    const QStringList groups = t.mid(sign, sep < 0 ? -1 : sep - sign).split(thousands);
    bool grouped = !groups.first().isEmpty() && groups.first().length() <= 3;
    for (const QString &g : groups) {
        // The first group is recognised by address, since the loop binds references into the list.
        // "12.34" fails because "34" has two digits.
        grouped = grouped && std::all_of(g.begin(), g.end(), isAsciiDigit)
                  && (&g == &groups.first() || g.length() == 3);
    }
    // A thousands separator behind the decimal separator is refused too; the trimmed text comes
    // back unchanged, with Refusal set.
    if (!grouped || (sep >= 0 && t.indexOf(thousands, sep) >= 0)) {
        Refusal = QStringLiteral("Zahl ist ungültig.");
        return t;
    }
    return withoutThousandSeparators(t);
}

QString numberPasteRefusal(const QString &Before, const QString &Candidate, int Caret, int Stellen)
{
    const QChar dec = numberFormat().decimalSeparator;
    const QString t = withoutThousandSeparators(Candidate);
    const bool plain = std::all_of(t.begin(), t.end(), [&](QChar c) {
        return isAsciiDigit(c) || c == dec || c == u'-';
    });
    // A "-" is allowed only at index 0, and at most one decimal separator.
    if (!plain || t.lastIndexOf(u'-') > 0 || t.count(dec) > 1) {
        return QStringLiteral("Zahl ist ungültig.");
    }
    if (numberIntegerGrows(Before, t)) {
        return QStringLiteral("Die Zahl ist zu lang (höchstens %a Zeichen vor dem Komma).|")
               + myIntToStr(kNumberIntegerChars);
    }
    const qsizetype sep = t.indexOf(dec);
    // Example with Stellen 2 on "1,2345": Caret 6 gives 4 pasted decimals and is refused, while
    // Caret 3 gives 1 and passes, with the rest cut later.
    if (Stellen > 0 && sep >= 0 && Caret - sep - 1 > Stellen) {
        return QStringLiteral("Die Zahl hat zu viele Nachkommastellen (höchstens %a).|")
               + myIntToStr(Stellen);
    }
    return QString();
}

QString numberDecimalsCut(const QString &Text, int Stellen)
{
    const qsizetype sep = Text.indexOf(numberFormat().decimalSeparator);
    // Example with Stellen 2: "3,14159" becomes "3,14" and "3,1" stays.
    if (Stellen < 1 || sep < 0 || Text.length() - sep - 1 <= Stellen) {
        return Text;
    }
    return Text.left(sep + 1 + Stellen);
}

QString numberZeroBeforeSeparator(const QString &Text, int *Caret)
{
    const QChar dec = numberFormat().decimalSeparator;
    const qsizetype at = Text.startsWith(u'-') ? 1 : 0;
    if (Text.length() <= at || Text.at(at) != dec) {
        return Text;
    }
    // A caret at 0, in front of the sign, stays where it is; any later caret moves one place right
    // for the inserted "0".
    if (Caret && *Caret >= at) {
        ++*Caret;
    }
    QString t = Text;
    t.insert(at, u'0');
    return t;
}

QString withCaption(const QString &Message, const QString &Caption)
{
    const qsizetype bar = Message.indexOf(u'|');
    const QString templ = bar < 0 ? Message : Message.left(bar);
    const QString args = bar < 0 ? QString() : Message.mid(bar + 1);
    // Example: "Die Zahl ist zu groß (höchstens %a).|100" with "Breite" becomes "%b: Die Zahl ist
    // zu groß (höchstens %a).|100|Breite".
    const QString prefix = templ.contains(QStringLiteral("%b"))   ? QStringLiteral("%c: ")
                           : templ.contains(QStringLiteral("%a")) ? QStringLiteral("%b: ")
                                                                  : QStringLiteral("%a: ");
    return prefix + templ + (args.isEmpty() ? QString() : u'|' + args) + u'|' + Caption;
}

QString withoutThousandSeparators(QString Text)
{
    const QChar sep = numberFormat().thousandSeparator;
    if (!sep.isNull()) {
        Text.remove(sep);
    }
    return Text;
}

bool isAddressChar(QChar c)
{
    // Upper-casing lets lower-case letters and umlauts pass. The range "-" to ":" covers ".", "/"
    // and the digits, and "#" to "&" covers "$" and "%".
    const QChar u = c.toUpper();
    return u == u'!' || (u >= u'#' && u <= u'&') || u == u'+' || (u >= u'-' && u <= u':')
           || u == u'=' || u == u'?' || (u >= u'A' && u <= u'Z') || u == u'_' || u == u'Ä'
           || u == u'Ö' || u == u'Ü';
}

DatePlace datePlace(int i)
{
    // i must lie within the pattern; run counts how many identical letters directly precede i, at
    // most 2.
    const QChar p = kEditDatePattern.at(i);
    const int run = i > 0 && kEditDatePattern.at(i - 1) == p
                            ? (i > 1 && kEditDatePattern.at(i - 2) == p ? 2 : 1)
                            : 0;
    switch (p.unicode()) {
    case u'd':
        return run == 0 ? DatePlace::DayFirst : DatePlace::DaySecond;
    case u'm':
        return run == 0 ? DatePlace::MonthFirst : DatePlace::MonthSecond;
    case u'y':
        // In a pattern such as "yyyy", the places give YearFirst, YearSecond, Year and Year, since
        // run never exceeds 2.
        return run == 0 ? DatePlace::YearFirst : run == 1 ? DatePlace::YearSecond : DatePlace::Year;
    default:
        return DatePlace::Separator;
    }
}

} // namespace frigano
