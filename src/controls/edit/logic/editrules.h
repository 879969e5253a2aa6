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
};
// Whether Text is a number in the format of numberFormat(): an optional "-", digits with
// thousands separators, the decimal separator and digits. A lone "-" (an entry under way)
// counts as one.
bool isNumberText(const QString &Text);
// The value of a number field's text rounded to Stellen decimals; -1 when empty or "-".
double numberTextValue(const QString &Text, int Stellen);
// The number field's check over its text (trimmed), without the caption: "Zahl fehlt" (empty
// and required), "Zahl ist ungültig." (no number, or negative without bounds and Negativ),
// "Die Zahl ist zu groß.|" above MaxWert, "Die Zahl ist zu klein (mindestens %a) .|" with
// MinWert (Stellen decimals, grouped) below MinWert - 0.0001; empty when it passes.
QString numberCheckMessage(const QString &Text, const NumberBounds &Bounds);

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
