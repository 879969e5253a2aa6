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
