#pragma once

#include "base/datetime.h"

#include <QSize>
#include <QStringList>

namespace frigano {

// The five insert buttons of the memo's edit window, in their order: the long date, the
// short date, short date and short time, the date as YYYY-MM-DD (all in the system's
// formats), and the separator line.
enum class EditmemoInsert : quint8 { DatumLang, DatumKurz, DatumZeit, DatumIso, Trennzeile };

// The button captions at Now: the date texts as they are, "Trennzeile einfügen".
QStringList EditmemoInsertCaptions(TDateTime Now);
// What a button inserts at Now: the date texts followed by " ", the separator line 80 "-"
// followed by CR LF.
QString EditmemoInsertText(EditmemoInsert Button, TDateTime Now);

// The edit window's size on a screen of Screen pixels: width the smallest of 800,
// screen width - 200 and (screen width div 3) x 2; height (screen height div 3) x 2.
QSize EditmemoSize(const QSize &Screen);

} // namespace frigano
