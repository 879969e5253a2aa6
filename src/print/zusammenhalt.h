#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace frigano {

// What both print routes keep together on a page: an entry of a table (its numbered row and
// the rows that carry on without a first cell), unless it is taller than a page; a heading
// with the first lines it heads.

// A heading goes with this many of the units that follow it: entries of a table, paragraphs
// of text, charts (all of them when fewer follow before the next empty line).
inline constexpr int kUeberschriftEinheiten = 2;

// Whether line Index of a report heads what follows it: a heading ("°Ü"), or a line of text
// right before an indented block ("°L" above 0; font and size commands between them aside).
bool IstUeberschrift(const QStringList &Zeilen, qsizetype Index);

// Whether the text line Index leads into a table: the lines after it up to a table ("°T")
// are text lines, font and size commands only (a table's preamble, such as the temperatures
// it is computed with). Such a line belongs to the heading before it rather than counting as
// one of its units.
bool FuehrtZuTabelle(const QStringList &Zeilen, qsizetype Index);

// Whether a table row whose first cell holds Text carries on the entry of the row before it:
// the cell shows nothing (blanks and markup codes alone).
bool SetztEintragFort(const QString &ErsteZelle);

// Whether a body row with text in its first cell heads the rows after it (a floor's row over
// its rooms): its first cell spans columns (Spanne above 1) and is left-aligned, or its other
// cells are empty (AndereLeer).
bool IstGruppenkopf(int Spanne, bool Linksbuendig, bool AndereLeer);

} // namespace frigano
