#pragma once

#include "drucktext.h"
#include "werkzeuge.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

namespace frigano {

class TTool_Print_Table;
class TZeile;
class TXMLitem;
class XmlKinder;

// One cell of a layout table: borders (left, top, right, bottom; width 0 none, 1 thin,
// more thick; colours kept, all drawn black), bold, span, alignment and its text.
class TZelle
{
public:
    explicit TZelle(TZeile *Zeile_);

    // Sum of the computed widths of the columns from the cell's own over its span (0.1 mm).
    int Width() const;
    // Position in its row.
    int Index() const;
    // Borders, span, both alignments, bold and turn: the format without the text.
    void CopyFormat(const TZelle &Other);
    // The format and the text.
    void CopyFrom(const TZelle &Other);
    // No borders, not bold, upright, span 1, left and top.
    void FormatLeeren();
    // Adds or removes format letters, left to right: "-" + L, O, U, R clears that border,
    // "-C" the span, "-F" bold (up to two digits after such a letter are skipped); "F" bold;
    // "l", "r", "z" alignment left, right, centred; "o", "u", "m" vertical alignment; "L",
    // "O", "R" a thin border; "U" the bottom border 1 or the number after it; "C" + one or
    // two digits the span (at least 1); "Q" turned text ("-Q" upright). Other characters are
    // skipped; nothing is reset first.
    void ApplyFormat(const QString &Token);
    // Reads "colspan", "align", "valign", the border attributes and the text of the child
    // "TEXT" (a cell without one keeps its text).
    void ReadXML(const TXMLitem &Item, const XmlKinder *Kinder = nullptr);
    void WriteXML(TXMLitem &Item) const;

    TZeile *Zeile = nullptr;
    std::array<ToolRand, 4> Raender;
    bool Fett = false;
    // The text is drawn turned by 90° (bottom to top) in one line; the row grows to its length.
    bool Gedreht = false;
    int Spalten = 1;
    // The format names the span ("C" n), also one of a single column.
    bool SpanneBenannt = false;
    // 0 left, 1 right, 2 centred.
    int Ausrichtung = 0;
    // 0 top, 1 bottom, 2 centred (kept, not drawn).
    int AusrichtungV = 0;
    TTool_Print_Text Text;
    TColor Farbe = kKeineFarbe;
    int Hoehe = 0;
};

// One row of a layout table: always one cell per column, also for cells a span covers.
class TZeile
{
public:
    explicit TZeile(TTool_Print_Table *Tabelle_);
    ~TZeile();
    TZeile(const TZeile &) = delete;
    TZeile &operator=(const TZeile &) = delete;

    TZelle &AddCell();
    TZelle &Cell(int I) const { return *Zellen.at(std::size_t(I)); }
    int CellCount() const { return int(Zellen.size()); }
    // Adds cells up to Other's count and copies the carry-over text and every cell, with
    // its text or (ZellInhalt::OhneText) only its format, the text left empty.
    enum class ZellInhalt { MitText, OhneText };
    void CopyFrom(const TZeile &Other, ZellInhalt Inhalt = ZellInhalt::MitText);
    void ReadXML(const TXMLitem &Item, const XmlKinder *Kinder = nullptr);
    void WriteXML(TXMLitem &Item) const;

    TTool_Print_Table *Tabelle = nullptr;
    std::vector<std::unique_ptr<TZelle>> Zellen;
    bool IstKopf = false;
    // Printed right-aligned at the page's foot when the table breaks after this row.
    QString Uebertrag;
    int Hoehe = 0;
    int GemesseneHoehe = 0;
    // Index of the report line the row was read from; -1: none.
    int Quellzeile = -1;
};

// One column: its width entry (percent of the table width; 0 = a share of the rest)
// and the computed width (0.1 mm).
struct TabellenSpalteLayout
{
    int Vorgabe = 0;
    int Breite = 0;
};

// A table of the print command language as a layout tool: head rows repeated on every page,
// an entry (a row and the rows after it without a first cell) or a row heading others (a
// floor's) with its first entries kept on one page unless taller than a page, and a
// carry-over text at the foot of a page. The table is as wide as its area and starts at the
// area's x. Lengths in 0.1 mm.
class TTool_Print_Table : public TTool_Line
{
public:
    TTool_Print_Table();
    ~TTool_Print_Table() override;

    QString Typname() const override;
    std::unique_ptr<TTool_grund> Kopie() const override;
    void ExchangeXML(TXMLitem &Item, bool MitZonendaten, const XmlKinder *Kinder = nullptr) override;
    // Prints (or measures) from Area.Y with the room Area.Hoehe (-1: none) and returns the y
    // below; with Fortsetzung set it goes on where the last page part ended. Both kinds of run
    // take the same page decisions, from the heights the first measuring run found.
    int Paint(TmyCanvas &Canvas) override;
    // Unterkante: the bottom of the whole table from y 0 without limit.
    void Measure(TmyCanvas &Canvas) override;
    void Assign(const TTool_grund &Other) override;
    // The "°T" line before the table begins, then the line of the body row it goes on with
    // (Mitten while a cell's text runs on).
    int NaechsteQuellzeile(bool &Mitten) const override;

    // Empties rows, columns and breaks.
    void Clear();
    TZeile &AddHeadRow();
    // A body row with one cell per column and empty texts, with the formats of the previous
    // body row when there is one.
    TZeile &AddBodyRow();
    TZeile &HeadRow(int I) const { return *TabellenKopf.at(std::size_t(I)); }
    TZeile &BodyRow(int I) const { return *TabellenZeilen.at(std::size_t(I)); }
    int HeadRowCount() const { return int(TabellenKopf.size()); }
    int BodyRowCount() const { return int(TabellenZeilen.size()); }
    int ColumnCount() const { return int(Spalten.size()); }
    // Reads a "°T" block up to its first empty line: the definition, "°Z" formats, "°U"
    // carry-over texts and the rows ("þ" a line break in a cell). A "°Z" formats the next
    // head row while head rows remain, else the next body row (and through the copy every
    // row after it); as in the report, a token with "A" goes to the rest of the row, a token
    // with "+" or "-" adds or removes letters, any other token replaces the cell's format. A
    // body row takes the formats of the one before; its parts fill the cells from the first
    // on (a spanning cell takes one part), and the cells after its last part stay empty.
    // Erste: the report line index of Lines' first line, for the rows' Quellzeile (and the
    // table's).
    void ReadLines(const QStringList &Lines, int Erste = -1);
    // trunc(|Vorgabe| / 100 × Area.Breite) per column; the columns that come out 0 share the
    // rest, the last taking what the division leaves. A negative rest shows
    // "Tabellenbreite * negativ!" and stays.
    void ComputeWidths();
    int TotalWidth() const;
    // Width of the cell at column Spalte with span Spanne (stopping at the last column).
    int Zellbreite(int Spalte, int Spanne) const;
    // The room the table needs where it begins (0.1 mm, from the last measuring run): its
    // head with its first entries (those a first row that heads others takes with it), at
    // least what the start check asks for.
    int AnfangsHoehe() const;

    std::vector<std::unique_ptr<TZeile>> TabellenKopf;
    std::vector<std::unique_ptr<TZeile>> TabellenZeilen;
    QList<TabellenSpalteLayout> Spalten;
    QList<int> Umbrueche;
    int UmbruchIndex = 0;
    int AktuelleZeile = 0;
    int Zeilenhoehe = 0;
    int KopfHoehe = 0;
    int ZeilenHoeheGesamt = 0;
    bool ZeileOffen = false;
    bool StartGeprueft = false;
    bool VollMessung = false;
    // The room (0.1 mm) that what closes the table after it (a result) needs on the page of
    // the table's last entry, which goes to the next page with it where both do not fit.
    int Nachlauf = 0;
    // Per column the room its widest text needs, and the room of its widest word, below
    // which its texts cannot break (from the measuring run over the whole table); the computed
    // widths are shared out by them as in the report's own tables.
    QList<int> Bedarf;
    QList<int> Mindest;
    CanvasStyle StilFortsetzung;
    CanvasStyle StilStart;

private:
    struct Lauf;
    // Prints one row at (X, Y); returns whether a cell's text was cut.
    bool zeileDrucken(TmyCanvas &Canvas, TZeile &Zeile, Lauf &L, bool Fortsetzen, bool Erste);
    void zellRahmen(TmyCanvas &Canvas,
                    const TZelle &Zelle,
                    bool ErsteZelle,
                    int X,
                    int Y,
                    int Breite,
                    int Hoehe);
    void uebertragDrucken(TmyCanvas &Canvas, const TZeile &Zeile, int S, int H);
    int aufhoeren(TmyCanvas &Canvas, int Y);
    // Entries: a body row begins one unless its first cell shows nothing or it closes the
    // entries before it (IstSchlusszeile): then it carries on the entry before it; the first
    // row always begins one.
    bool setztFort(int Zeile) const;
    bool fortBerechnen(int Zeile) const;
    // The body row with which the entry after the one of row Zeile begins (the count at the
    // end).
    int naechsterEintrag(int Zeile) const;
    // Row Zeile closes the entries before it (IstSchlusszeile).
    bool schliesst(int Zeile) const;
    // Row Zeile heads the rows after it (IstGruppenkopf).
    bool gruppenkopf(int Zeile) const;
    // The body row after the rows from Zeile on that share a page: its entry's, or with a row
    // that heads others its first entries'.
    int zusammenEnde(int Zeile) const;
    // The measured height of those rows (with Nachlauf when they end the table); 0 for a row
    // that carries on an entry.
    int zusammenHoehe(int Zeile) const;
    // Of that height, what closes the rows (their closing rows at the end, and Nachlauf when
    // they end the table).
    int schlussHoehe(int Zeile) const;
    // Where row Zeile is its entry's last before what closes the entry (closing rows, or the
    // table's end with a Nachlauf): their height; else 0.
    int schlussNach(int Zeile) const;
    void spaltenAusDefinition(const QString &Zeile, int &KopfZeilen);
    // Per column the room of its widest text; Woerter gets the room of its widest word.
    QList<int> spaltenBedarf(TmyCanvas &Canvas, QList<int> &Woerter) const;

    // setztFort of every body row, taken when a run begins at the table's start.
    std::vector<char> m_fort;
};

} // namespace frigano
