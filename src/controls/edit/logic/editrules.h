#pragma once

#include <QChar>
#include <QString>

// Character and mask rules shared by the input field's normalisation and its keys.

namespace frigano {

// "0" to "9" only.
inline bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Every run of blanks shortened to one blank.
QString collapseBlanks(const QString &Text);
// Text without the locale's thousands separator.
QString withoutThousandSeparators(QString Text);
// A character a web address field keeps: "!", "#" to "&", "+", "-" to ":", "=", "?", the
// letters, "_" and the umlauts (compared in upper case).
bool isAddressChar(QChar c);

// Message with Caption in front: the first placeholder letter Message does not use yet
// ("%a: ", "%b: " or "%c: "), then its template, its own arguments and Caption as the last
// argument ("Zahl fehlt" with Breite: "%a: Zahl fehlt|Breite").
QString withCaption(const QString &Message, const QString &Caption);

// A number field's (na_zahl) bounds and settings as its check sees them. MinWert equal to
// MaxWert: no bounds (then a negative number only with Negativ).
struct NumberBounds
{
    double minWert = 0.0;
    double maxWert = 0.0;
    int stellen = 0;
    bool negativ = false;
    bool required = false;
    // The text of a stored value (EditCore::SetStoredText): the decimals it has are taken, a
    // fraction where stellen is 0 too; only the bounds refuse it.
    bool stored = false;
};
// Whether Text is a number in the format of numberFormat(): an optional "-", digits with
// thousands separators, the decimal separator and digits. A lone "-" (an entry under way)
// counts as one.
bool isNumberText(const QString &Text);
// The texts myFloatToStr gives a value that is no number or not finite: "NAN", "INF", "-INF".
bool isNonFiniteText(const QString &Text);
// A number written with its exponent, three significant digits and the number format's
// decimal separator ("4,94E-324", "-1E-3"): how a field shows a stored value that is not 0
// but too small for its decimals, which would show as 0.
QString exponentText(double Value);
bool isExponentText(const QString &Text);
// The texts a number field shows for a stored value that is no number it can hold: those of
// isNonFiniteText and isExponentText. The field keeps them as they are and refuses them.
bool isStoredValueText(const QString &Text);
// Value rounded to Stellen decimals the way myFloatToStr shows it (halves away from zero on
// its decimal expansion).
double roundAsShown(int Stellen, double Value);
// The value of a number field's text as it is written, with all its decimals: a stored value
// that a field shows with more decimals than it keeps (ShownDecimals) reads as itself; -1 when
// empty or "-"; NaN or an infinity for the texts of isNonFiniteText, the value itself for
// those of isExponentText.
double numberTextValue(const QString &Text);
// The decimals Text writes: the digits behind the number format's decimal separator.
int numberTextDecimals(const QString &Text);
// The bound messages of a number field: "Die Zahl ist zu groß (höchstens %a).|" and "Die Zahl
// ist zu klein (mindestens %a).|" with the bound written with Stellen decimals, grouped.
QString numberTooLargeMessage(double MaxWert, int Stellen);
QString numberTooSmallMessage(double MinWert, int Stellen);
// The number field's check over its text (trimmed), without the caption: "Zahl fehlt" (empty
// and required), "Zahl ist ungültig." (no number, beyond the range of a double, not finite, or
// negative without bounds and Negativ), "Die Zahl darf keine Nachkommastellen haben." (a
// decimal separator where Stellen is 0, but in a stored value's text), the too-large message
// above MaxWert, the too-small
// one below MinWert - 0.0001; empty when it passes.
QString numberCheckMessage(const QString &Text, const NumberBounds &Bounds);

// Characters a number field holds in front of its decimal separator, the sign included.
inline constexpr int kNumberIntegerChars = 10;
// Characters of Text in front of the decimal separator, thousands separators not counted.
int numberIntegerChars(const QString &Text);
// Whether an edit that turns Before into After is refused for the integer part: it grows
// beyond kNumberIntegerChars (a text already longer may still be shortened).
bool numberIntegerGrows(const QString &Before, const QString &After);
// A pasted text made ready for a number field: blanks at both ends trimmed and the thousands
// separators of a correctly grouped number dropped. Refusal is set (the message) when the text
// holds separators out of their grouping.
QString pastedNumber(const QString &Pasted, QString &Refusal);
// The refusal of a number field's text after a paste, by the rules typing keeps (empty:
// taken): only digits, one leading "-" and one decimal separator ("Zahl ist ungültig."), at
// most kNumberIntegerChars in front of the separator ("Die Zahl ist zu lang (höchstens %a
// Zeichen vor dem Komma).|"), the pasted characters within the first Stellen decimals when
// Stellen is above 0 ("Die Zahl hat zu viele Nachkommastellen (höchstens %a).|"); decimals
// behind them are pushed out as a typed digit pushes them (numberDecimalsCut). Where Stellen
// is 0 the decimals are taken as typed ones are; the check then reports them. Before is the
// text ahead of the paste, Caret the place behind the pasted characters in Candidate.
QString numberPasteRefusal(const QString &Before, const QString &Candidate, int Caret, int Stellen);
// Text with its decimals beyond Stellen cut off, not rounded: what a digit typed or pasted into
// full decimals pushes out. Unchanged when Stellen is 0 or the text has no more decimals.
QString numberDecimalsCut(const QString &Text, int Stellen);
// Text with the "0" a number field writes in front of a decimal separator that would stand at
// its start or right behind its sign ("-,5" becomes "-0,5"); Caret (when given) follows.
QString numberZeroBeforeSeparator(const QString &Text, int *Caret = nullptr);

// The role of a place of the date pattern.
enum class DatePlace : quint8 {
    DayFirst,
    DaySecond,
    MonthFirst,
    MonthSecond,
    YearFirst,
    YearSecond,
    Year,
    Separator,
};
// Role of the 0-based place i of the date pattern.
DatePlace datePlace(int i);

} // namespace frigano
