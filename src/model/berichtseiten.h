#pragma once

#include <QString>

namespace frigano {

class DruckDokument;

// The two time cells of a schedule entry: Von -2 gives "ZKv|" (inside the short-method
// span), -1 gives "P|" (while persons are present); otherwise, with 24 read as 0 in both,
// Von + ":00|" + (Bis + 1) + ":00" (8, 12 give "8:00|13:00"; 1, 24 give "1:00|1:00").
QString ZeitText(int Von, int Bis);

// Opens a load table of the calculations: with Extra a table with two value columns and the
// head "Zeile|" + Titel + "|" + Extra, else one value column and "Zeile|" + Titel + "|gesamt".
void LastTabellenkopf(DruckDokument &Druck, const QString &Extra, const QString &Titel);

// The sum row of a load table: the cell format "OC3r|Or" (Drei) or "OC2r|Or|Or", then the
// row Text.
void LastSummenzeile(DruckDokument &Druck, bool Drei, const QString &Text);

} // namespace frigano
