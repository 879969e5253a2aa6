#pragma once

#include <QByteArray>
#include <QString>

namespace frigano {

// The date key of a cell text (taken through the 8-bit code page): the date as the number
// yyyymmdd plus the time as a fraction of a day, for the forms "hh:nn" (time only),
// "dd.mm.yyyy", "dd.mm.yy hh:nn", "dd.mm.yyyy hh:nn", "d.m.y h:n:s" in any widths (19
// characters), "yyyy-mm-dd hh:nn:ss" and "dd.mm.yyyy  hh:nn:ss". A part that holds no number
// counts -1. Texts of other lengths or shapes, and a part outside 32 bits, give 0.
double ListDateKey(const QString &Text);

// The class library's CompareText on 8-bit texts: byte by byte with the ASCII letters taken
// as upper case; negative, 0 or positive.
int CompareTextAscii(const QByteArray &A, const QByteArray &B);

} // namespace frigano
