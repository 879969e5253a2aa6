#pragma once

#include "druckbefehle.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace frigano {

// What both print routes keep together on a page: an entry of a table (its numbered row and
// the rows that carry on without a first cell), unless it is taller than a page; a heading
// with the first lines it heads; a block of a few lines that belongs together; a closing line
// with the last entry or block it closes.
// Where these rules conflict, they give way in this order. First a heading's second unit: a
// heading that begins a page keeps its first unit, and an entry after that which does not
// fit there begins the next page whole. Then an entry no taller than a page: it breaks where
// it is the first unit of a heading that begins the page and does not fit there with it, and
// where it does not fit on a page with the closing lines after it (a sum, an empty rest, the
// result after the table), its last row going with them. Never: a closing line begins a page
// alone, or a heading ends one.
// What a page holds before anything prints (empty lines, a table's gap before its rows)
// counts as nothing: what follows it begins the page, and no page holds that alone; a page
// break there ("°XA") makes no page. On a page that the body ran onto, an empty line at the
// top takes no room either.
//
// Where a table's texts are wider than their cells, the rules give way in this order, alike
// in both routes: first a column short of the room its widest text needs takes what the table
// leaves of the type area, then what the columns wider than their own need can spare
// (SpaltenbreitenVerteilen). Then a column still narrower than its widest word, which cannot
// break (a figure, a label with its figure), takes what the other columns have beyond their
// own widest word: their head texts and texts of several words break at words into more
// lines, head rows as body rows. Only where the table cannot fit its words at all is a text
// set smaller (ZellSchrift), below 6.5 pt if it must: small text before overprint. No text is
// drawn over another or across its cell's rules.

// A heading goes with this many of the units that follow it: entries of a table, paragraphs
// of text, charts (all of them when fewer follow before the next empty line, and all the
// lines of its group when they are a block).
inline constexpr int kUeberschriftEinheiten = 2;

// A block of at most this many text lines that belongs together (a group of lines between
// empty lines, or a heading with the lines of its group) stays on one page unless it is
// taller than half a page.
inline constexpr int kBlockZeilen = 10;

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
// cells are empty (AndereLeer); and the body row after it begins an entry of its own
// (EintragFolgt: a row whose first cell shows something and that closes nothing). A row that
// the rows after it carry on is an entry, whatever its other cells hold.
bool IstGruppenkopf(int Spanne, bool Linksbuendig, bool AndereLeer, bool EintragFolgt);

// Whether a body row closes the entries before it, so that it goes on with the last of them:
// its first cell's format spans columns (Spannend: "C" n, also a span of one column, which a
// table of two columns gives its sum) and is right-aligned (a sum), or it is the table's last
// row (Letzte) and shows no figure beyond its first cell (OhneZahl, an empty rest, for which
// no head is repeated).
bool IstSchlusszeile(bool Spannend, bool Rechtsbuendig, bool Letzte, bool OhneZahl);

// Whether Text holds no digit.
bool OhneZahl(QStringView Text);

// The group of text lines of a report from line Index on: the text lines up to the next empty
// line (font, size, indent, list, alignment and note commands between them aside; a heading,
// a page break or another command ends the group too). Index out of range: none.
struct Textgruppe
{
    // Line Index is the group's first text line: no text line stands before it in the group.
    bool Anfang = false;
    // The text lines from Index on, counted up to Hoechstens + 1; 0 when a table or a chart
    // follows within the group (its lines lead into that block).
    int Zeilen = 0;
    // The line after the group (where the counting stopped).
    qsizetype Ende = 0;
};

Textgruppe TextgruppeAb(const QStringList &Zeilen, qsizetype Index, int Hoechstens = kBlockZeilen);

// Whether a group of text lines goes on over a line of this command (font, size, indent,
// list, alignment, note).
bool IstGruppenbefehl(Druckbefehl Befehl);

// Whether the text line Index opens a closing group: a group of at most kBlockZeilen lines
// that is no heading, right after the empty line that ends a table or an indented block (a
// result of the rows or lines before it). Such a group never begins a page without the last
// entry or block before it.
bool SchliesstAb(const QStringList &Zeilen, qsizetype Index);

// The lines of the closing group (SchliesstAb) that begins at line Index, or after the empty
// line and the group commands there; 0 when none does.
int SchlussgruppeAb(const QStringList &Zeilen, qsizetype Index);

} // namespace frigano
