#pragma once

#include <QStringView>
#include <QtGlobal>

namespace frigano {

// Numbers as the ini store keeps them (decimal comma, no grouping), without a text of their
// own.

// Room for StoredFloatChars.
constexpr int kStoredFloatChars = 48;
// myFloatToStr(Decimals, false, false, Value), the stored form, into Puffer for the common
// values: the number of characters; -1 for a value that takes myFloatToStr.
int StoredFloatChars(int Decimals, double Value, char16_t (&Puffer)[kStoredFloatChars]);
// StoredFloatChars as the code page's bytes (ASCII), into Puffer (room for kStoredFloatChars);
// nothing written for -1.
int StoredFloatBytes(int Decimals, double Value, char *Puffer);
// myStrToFloat(Text, false, ","), a stored number, without copies for plain digits.
double StoredToFloat(QStringView Text);
// Whether Text is a stored number that StoredToFloat reads to its end, with Wert: every
// blank and the first "+" aside, [sign] digits [, or . digits] [e [sign] digits] with at least
// one digit, and a finite double. False (Wert untouched) for any other text: empty, "nan",
// "inf", "1e309", "abc", "12m", "1,#INF".
bool StoredFloatWhole(QStringView Text, double &Wert);
// Whether Text is a stored whole number, with Wert: a whole number of 64 bits (leading blanks,
// a sign, decimal or "$" / "0x" hex digits), written as a float only with zeros after its ","
// ("75,00" is 75). False (Wert untouched) for any other text: empty, "abc", "1e3", "1,#INF",
// "12,5" (its fraction would be lost).
bool StoredIntWhole(QStringView Text, qint64 &Wert);

} // namespace frigano
