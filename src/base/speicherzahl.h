#pragma once

#include <QStringView>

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

} // namespace frigano
