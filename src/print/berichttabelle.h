#pragma once

#include "absatz.h"
#include "druckbefehle.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace frigano {

// One text per column of a report table (formats or cell texts), always
// kMaxTabellenSpalten entries; index = 0-based column.
using tforma = QStringList;

// An empty tforma of kMaxTabellenSpalten texts.
tforma leereForma();

// The open table of the document renderer. Widths in 0.1 mm.
struct ttab
{
    // Index of the last column; -1 = no table open.
    int LetzteSpalte = -1;
    // Sum of all widths except the "*" columns (64 bits: 101 columns of the largest width).
    qint64 Breitensumme = 0;
    QList<int> Breiten;
    // Formats of the body cells, and whether one of them turns its text ("Q").
    tforma Formate = leereForma();
    bool Gedreht = false;
    // Head rows (0 with "K0").
    int KopfZeilen = 1;
    // Per head row its cell texts and its cell formats.
    QList<tforma> KopfTexte;
    QList<tforma> KopfFormate;
    // 0 rows follow normally; 1 just defined, head rows due before the first body row;
    // 2 continued on a new page, head rows due again.
    int Zustand = 0;

    bool offen() const { return LetzteSpalte >= 0; }
};

// Sets Tabelle up from a "°T" definition for a page of width Seitenbreite with the margins
// Links and Rechts (0.1 mm): state 1 (0 without head rows), the columns' widths and their
// head and body formats; each "*" column gets the rest of the usable width. Returns false
// when that rest is negative (the negative width stays). Columns that add up to more than the
// usable width otherwise are narrowed in proportion to fit it.
bool TabelleDefinieren(ttab &Tabelle,
                       const TabellenDefinition &Definition,
                       int Seitenbreite,
                       int Links,
                       int Rechts);

// Widths (0.1 mm) of a table's columns that give each column the room Bedarf its widest
// text needs where they can: a column short of it first takes what the table leaves of the
// usable width Nutzbar, then what columns wider than their own need can spare; both in
// proportion to what each is short of (or can spare). A column still narrower than the
// widest word it cannot break, Mindest (at most Bedarf), then takes what the other columns
// have beyond their own Mindest: their heads and texts of several words break into more
// lines. Only a column that still falls short sets its widest texts smaller (zusammenhalt.h
// names the order). Both print routes share it, so that a column gets one width.
QList<int> SpaltenbreitenVerteilen(const QList<int> &Breiten,
                                   const QList<int> &Bedarf,
                                   const QList<int> &Mindest,
                                   qint64 Nutzbar);

// The room a table cell's text needs in a column (0.1 mm) as measured by Messen (its markup
// width in the cell's font): with GanzeZeile (a head text, a right-aligned or centred one) its
// widest line (cut at the line-break byte 0xFE), else its widest word (a label with its
// figure counting as one, Umbrucheinheiten, its blanks kept as Blanks says): the room below
// which the text cannot break; with the cell's insets of Luft.
int ZellBedarf(const QString &Text,
               bool GanzeZeile,
               const std::function<int(const QString &)> &Messen,
               int Luft,
               Blankfolge Blanks = Blankfolge::Gedruckt);

// The two rooms (ZellBedarf) of a cell's text: with GanzeZeile (a text its cell shows whole
// where it can: a head, a right-aligned or centred text) its widest line, and the room of its
// widest word, below which it cannot break; the word's at most the line's (its words are
// measured each on its own, without the script mode of a code before them). Without
// GanzeZeile, or for a text of one word, both are the one room, measured once.
struct Zellbedarf
{
    int Zeile = 0;
    int Wort = 0;
};
Zellbedarf ZellBedarfe(const QString &Text,
                       bool GanzeZeile,
                       const std::function<int(const QString &)> &Messen,
                       int Luft,
                       Blankfolge Blanks = Blankfolge::Gedruckt);

// Merges the cell-format token Token into Format (the letters of the cell formats with their
// digits, tested by containment): a token without "+" and "-" replaces the format first;
// then "-" + letter removes that letter with up to two digits after it, and each letter is
// added with its digits (one of "lzr" or "omu" removes the other two; a letter already there
// gets the token's digits). Returns how many further columns the result spans.
int FormatMischen(QString &Format, const QString &Token);

// Columns that a format spans beyond its own: n - 1 for "C" n (one or two digits, n at
// least 1), else 0.
int FormatSpanne(const QString &Format);
// Whether a format names a span ("C" and a digit), also one of a single column.
bool FormatNenntSpanne(const QString &Format);

// Applies the tokens of a "°Z" line to Formate (columns 0..LetzteSpalte): a token with "A"
// merges the token without "A" into this and every following column and ends the line;
// "+", "+..." and "-..." merge into the column's format; any other token replaces it; an
// empty result keeps the old format. Each token moves on by 1 + the columns its result
// spans.
void ZellformateAnwenden(tforma &Formate, int LetzteSpalte, const QStringList &Tokens);

// Whether a format of the columns up to LetzteSpalte turns its text ("Q").
bool FormateGedreht(const tforma &Formate, int LetzteSpalte);

// Width (0.1 mm) of column Spalte of Tabelle with the columns that its format in Formate
// spans ("C" n, stopping at the last column); Weitere gets the number of those further
// columns. 0 for a column outside the table.
int Spaltenbreite(const ttab &Tabelle, const tforma &Formate, int Spalte, int &Weitere);

// Wraps a body row (cells separated by "|") into printed rows that fit the columns of
// Tabelle: each cell's words (cut at a blank or at the line-break byte 0xFE, the words that
// stay together, BleibenZusammen, as one) are collected while the markup width (Messen) of
// the collected text stays within the column's width less Luft (the gaps to its rules); a
// word wider than that stands alone, together with words of no width (markup codes) before
// it; 0xFE ends the cell's part of a printed row.
// Cells beyond the last column are dropped. Returns the cells of each printed row; one row
// when nothing wraps. Every printed row uses up at least one word of each cell with text
// left, so the result is finite.
QList<QStringList> ZeileUmbrechen(const QString &Zeile,
                                  const ttab &Tabelle,
                                  const std::function<int(const QString &)> &Messen,
                                  int Luft = 0);
// The same for the row's cells, split already.
QList<QStringList> ZeileUmbrechen(QStringList Zellen,
                                  const ttab &Tabelle,
                                  const std::function<int(const QString &)> &Messen,
                                  int Luft = 0);

// Takes from Text (one cell's text, what is left of it) the part that a printed row shows in
// a column of Breite (less its gaps to the rules), as ZeileUmbrechen takes it. A text that is
// not empty gives up at least one character, so a loop over it ends.
QString ZellteilNehmen(QString &Text, int Breite, const std::function<int(const QString &)> &Messen);

// The "°Z" line that gives every column whose body format holds Buchstabe the token
// Vorzeichen + Buchstabe (empty tokens for the others), stepping over the columns as the
// "°Z" handler does; empty when no column holds the letter.
QString RandZellformat(const ttab &Tabelle, QChar Vorzeichen, QChar Buchstabe);

} // namespace frigano
