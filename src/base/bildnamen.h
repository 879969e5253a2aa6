#pragma once

#include "bild.h"

#include <QString>

namespace frigano {

// Cells of each image strip (32 columns x 16 rows); positions run 0 .. kBildPositionen - 1.
inline constexpr int kBildPositionen = 512;

// The position of Value in the image strips plus Offset. A value with a picture of its own
// sits at its own number, a value that shares a picture at the position of the first of its
// group (bi_Montage at bi_Material's, bi_Todo at bi_Aufgabe's, bi_Mahnung at bi_Muster's,
// bi_Serviceauftrag at bi_serviceEinsatz's, bi_Privat and bi_Firma at bi_Adresse's); the
// ten values without a picture (bi_none, bi_dummy, bi_Plugin, bi_Rohstoff, bi_Auftrag, the
// three partial invoices, bi_Beleg, bi_bilderanzahl) and any number above bi_bilderanzahl
// count as -1, to which Offset is added too (bi_Plugin with 2 gives 1). A sum outside the
// strip's 512 cells gives -1.
int ImageIndexOfBild(tbild Value, int Offset = 0);

// The name of Value ("bi_ok" for 6); empty above bi_bilderanzahl.
QString BildName(tbild Value);

// The value of a name, compared without regard to case, with an optional "+N" behind it
// (N read by myStrToInt64Ex: junk gives -1) that is added to the value: "bi_ok+2" gives
// bi_retry. An unknown name shows the information 'Bild "<name in lower case>" nicht
// gefunden' (not for an empty text) and gives bi_none; so does a sum outside
// 0 .. bi_bilderanzahl, without message.
tbild BildFromName(const QString &Name);

// The strip position of a name read as BildFromName reads it: ImageIndexOfBild(value, N).
// An unknown name, the empty text included, shows the same information and gives -1; a sum
// value + N outside 0 .. bi_bilderanzahl gives -1 without message.
int ImageIndexFromName(const QString &Name);

// True for a value with a picture of its own (neither without picture nor sharing one).
bool HatEigenesBild(tbild Value);

} // namespace frigano
