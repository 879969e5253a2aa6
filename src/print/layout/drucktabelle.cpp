/*
 * Implements the table tool of the layout print: cells with borders, spans, alignment and turned
 * text, rows that own their cells, and a table that owns its head rows, body rows and column
 * layout. A table is built from report lines by ReadLines (a "°T" definition, "°Z" formats, "°U"
 * carry-overs, "|"-separated parts), read or written by ExchangeXML, or copied by Assign. A
 * measuring Paint (NurMessen, as Measure starts it) first measures the whole table once: column
 * needs, the head's height and each body row's height. With a limited area it also records in
 * Umbrueche the rows where a page part ended, and a drawing Paint stops at those same rows.
 * Between parts the table resumes from AktuelleZeile, ZeileOffen and the canvas style that
 * aufhoeren saved.
 */
#include "drucktabelle.h"

#include "layout.h"
#include "layoutmeldungen.h"
#include "layoutxml.h"

#include "print/berichttabelle.h"
#include "print/druckbefehle.h"
#include "print/textausgabe.h"
#include "print/zusammenhalt.h"

#include "base/numeric.h"
#include "base/numformat.h"
#include "base/xmltree.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace frigano {

namespace {

// Largest span and largest column width read from a file.
constexpr int kMaxSpanne = 10'000;
constexpr int kMaxVorgabe = 100'000;

// Only the ASCII digits count, so the arithmetic "unicode() - u'0'" in ApplyFormat always yields 0
// to 9.
bool istZiffer(QChar C)
{
    return C >= u'0' && C <= u'9';
}

// The border a format letter names: "L" left, "O" top, "U" bottom, "R" right; -1 for others.
int randAus(QChar C)
{
    switch (C.unicode()) {
    case u'L':
        return RandLinks;
    case u'O':
        return RandOben;
    case u'U':
        return RandUnten;
    case u'R':
        return RandRechts;
    default:
        return -1;
    }
}

// Uses the caller's child index when one is given; otherwise it builds one over the item's whole
// document for this single lookup.
QList<TXMLitem *> kinderVon(const TXMLitem &Item, const XmlKinder *Kinder)
{
    if (Kinder) {
        return Kinder->von(&Item);
    }
    return XmlKinder(*Item.Document()).von(&Item);
}

// A format token without "+" or "-" that names a format letter stands for the whole format,
// as in the report: it replaces the cell's format instead of adding to it.
bool ersetztFormat(const QString &Token)
{
    if (Token.contains(u'+') || Token.contains(u'-')) {
        return false;
    }
    // Example: "LRU" or "F" replaces the cell's format, "+F" or "-U" only changes it, and a token
    // with no format letter, such as "5", changes nothing here.
    return std::any_of(Token.begin(), Token.end(), [](QChar C) {
        return QStringLiteral("LOURlzromuFCQHB").contains(C);
    });
}

// A turned cell's text in one line.
QString gedrehterText(const TZelle &Zelle)
{
    return Zelle.Text.Textzeilen.join(u' ');
}

QString zellText(const QString &Teil)
{
    // Each U+00FE in a part becomes a CR LF line break in the cell's text; spaltenBedarf joins a
    // cell's lines with the same character when it measures them.
    QString text = Teil;
    text.replace(QChar(0xFE), QStringLiteral("\r\n"));
    return text;
}

} // namespace

// The cell's text tool belongs to the row's table, or to none when the cell has no row.
TZelle::TZelle(TZeile *Zeile_)
    : Zeile(Zeile_)
    , Text(Zeile_ ? Zeile_->Tabelle : nullptr)
{ }

// Finds the cell's column by comparing its address with each cell of its row, so the cost grows
// with the row's length; a cell that has no row or is not found in it gives -1.
int TZelle::Index() const
{
    if (!Zeile) {
        return -1;
    }
    for (int i = 0; i < Zeile->CellCount(); ++i) {
        if (&Zeile->Cell(i) == this) {
            return i;
        }
    }
    return -1;
}

// Sums the table's column widths from the cell's column over its span; a cell without a row or
// table is 0 wide.
int TZelle::Width() const
{
    if (!Zeile || !Zeile->Tabelle) {
        return 0;
    }
    return Zeile->Tabelle->Zellbreite(Index(), Spalten);
}

// Resets every format field but leaves the text. ReadLines calls it before a token that replaces
// the whole format.
void TZelle::FormatLeeren()
{
    Raender = {};
    Fett = false;
    Gedreht = false;
    Spalten = 1;
    SpanneBenannt = false;
    Ausrichtung = 0;
    AusrichtungV = 0;
}

// Copies the format fields only; the text stays as it is. AddBodyRow uses this so that a new row
// keeps the formats of the row before it.
void TZelle::CopyFormat(const TZelle &Other)
{
    Raender = Other.Raender;
    Spalten = Other.Spalten;
    SpanneBenannt = Other.SpanneBenannt;
    Ausrichtung = Other.Ausrichtung;
    AusrichtungV = Other.AusrichtungV;
    Fett = Other.Fett;
    Gedreht = Other.Gedreht;
}

void TZelle::CopyFrom(const TZelle &Other)
{
    CopyFormat(Other);
    Text.Assign(Other.Text);
}

// Reads the token from left to right. "-X" removes a border, the span ("C"), bold ("F") or turning
// ("Q"), and skips up to two digits after it, so "-C3" is read whole. A border letter sets a width
// of 1, except "U" followed by digits: "U2" gives 2, and "U123" gives 12 and ignores the 3. "C"
// needs digits ("C3" spans three columns, "C0" only one). "l", "r", "z" set the horizontal
// alignment to 0, 1, 2, and "o", "u", "m" set the vertical alignment the same way. Any other
// character, "+" among them, is skipped.
void TZelle::ApplyFormat(const QString &Token)
{
    const qsizetype n = Token.size();
    // One or two digits from I on as a number; I moves behind them.
    auto zahl = [&](qsizetype &I) {
        int wert = Token.at(I).unicode() - u'0';
        ++I;
        if (I < n && istZiffer(Token.at(I))) {
            wert = wert * 10 + (Token.at(I).unicode() - u'0');
            ++I;
        }
        return wert;
    };
    qsizetype i = 0;
    while (i < n) {
        const QChar c = Token.at(i);
        // A letter after "-" that has no meaning here is skipped together with the dash.
        if (c == u'-' && i + 1 < n && Token.at(i + 1).isLetter()) {
            const QChar b = Token.at(i + 1);
            if (const int rand = randAus(b); rand >= 0) {
                Raender[rand].Breite = 0;
            } else if (b == u'C') {
                Spalten = 1;
                SpanneBenannt = false;
            } else if (b == u'F') {
                Fett = false;
            } else if (b == u'Q') {
                Gedreht = false;
            }
            i += 2;
            for (int k = 0; k < 2 && i < n && istZiffer(Token.at(i)); ++k) {
                ++i;
            }
            continue;
        }
        ++i;
        if (const int rand = randAus(c); rand >= 0) {
            const bool mitZahl = rand == RandUnten && i < n && istZiffer(Token.at(i));
            Raender[rand].Breite = mitZahl ? zahl(i) : 1;
        } else if (c == u'C' && i < n && istZiffer(Token.at(i))) {
            Spalten = std::max(1, zahl(i));
            SpanneBenannt = true;
        } else if (c == u'F') {
            Fett = true;
        } else if (c == u'Q') {
            Gedreht = true;
        } else if (const qsizetype h = QStringLiteral("lrz").indexOf(c); h >= 0) {
            Ausrichtung = int(h);
        } else if (const qsizetype v = QStringLiteral("oum").indexOf(c); v >= 0) {
            AusrichtungV = int(v);
        }
    }
}

// Each number is clamped to 0..Max, and a missing attribute takes its default. The span is at
// least 1 and counts as named only when it is above 1; in ApplyFormat, "C1" also marks it as
// named. The value "center" maps to 2 and "right" or "bottom" to 1, the same codes that
// ApplyFormat uses. Only the first TEXT child is read.
void TZelle::ReadXML(const TXMLitem &Item, const XmlKinder *Kinder)
{
    auto zahl = [&](const QString &Name, int Vorgabe, int Max) {
        const QString text = Item.GetAttribute(Name, QString());
        const qint64 wert = text.isNull() ? Vorgabe : myStrToInt64Ex(text, true);
        return int(std::clamp<qint64>(wert, 0, Max));
    };
    Spalten = std::max(1, zahl(QStringLiteral("colspan"), 1, kMaxSpanne));
    SpanneBenannt = Spalten > 1;
    const QString align = Item.GetAttribute(QStringLiteral("align"), QString());
    Ausrichtung = align == u"center" ? 2 : (align == u"right" ? 1 : 0);
    const QString valign = Item.GetAttribute(QStringLiteral("valign"), QString());
    AusrichtungV = valign == u"center" ? 2 : (valign == u"bottom" ? 1 : 0);
    for (const int seite : kRandDateifolge) {
        const QString name = QStringLiteral("border") + RandName(seite);
        Raender[seite].Breite = zahl(name + QStringLiteral("width"), 0, kMaxRandbreite);
        const QString farbe = Item.GetAttribute(name + QStringLiteral("color"), QString());
        // The colour text is read as a 64-bit number and cut to 32 bits; a missing attribute gives
        // colour 0.
        Raender[seite].Farbe = farbe.isNull() ? 0 : TColor(quint32(myStrToInt64Ex(farbe, true)));
    }
    const QList<TXMLitem *> kinder = kinderVon(Item, Kinder);
    for (const TXMLitem *kind : kinder) {
        if (kind->NameIs(QStringLiteral("TEXT"))) {
            Text.ReadXML(*kind);
            break;
        }
    }
}

// Writes only what differs from ReadXML's defaults: a span above 1, an alignment of 1 or 2, and
// the width of each border above 0, with its colour only when that is not 0. Every cell gets a
// TEXT child.
void TZelle::WriteXML(TXMLitem &Item) const
{
    if (Spalten > 1) {
        Item.AddAttributeInt(QStringLiteral("colspan"), Spalten);
    }
    if (Ausrichtung == 2 || Ausrichtung == 1) {
        Item.AddAttribute(QStringLiteral("align"),
                          Ausrichtung == 2 ? QStringLiteral("center") : QStringLiteral("right"));
    }
    if (AusrichtungV == 2 || AusrichtungV == 1) {
        Item.AddAttribute(QStringLiteral("valign"),
                          AusrichtungV == 2 ? QStringLiteral("center") : QStringLiteral("bottom"));
    }
    for (const int seite : kRandDateifolge) {
        const QString name = QStringLiteral("border") + RandName(seite);
        if (Raender[seite].Breite > 0) {
            Item.AddAttributeInt(name + QStringLiteral("width"), Raender[seite].Breite);
            if (Raender[seite].Farbe != 0) {
                Item.AddAttributeInt(name + QStringLiteral("color"), qint32(Raender[seite].Farbe));
            }
        }
    }
    Text.WriteXML(*Item.AddChild(QStringLiteral("TEXT")));
}

TZeile::TZeile(TTool_Print_Table *Tabelle_)
    : Tabelle(Tabelle_)
{ }

TZeile::~TZeile() = default;

// Each cell is held by its own pointer, so the returned reference stays valid when the row grows.
TZelle &TZeile::AddCell()
{
    Zellen.push_back(std::make_unique<TZelle>(this));
    return *Zellen.back();
}

// The row grows to at least Other's number of cells and never shrinks; cells beyond Other's count
// keep what they had. The carry-over is always copied, and the source line only together with the
// texts.
void TZeile::CopyFrom(const TZeile &Other, ZellInhalt Inhalt)
{
    while (CellCount() < Other.CellCount()) {
        AddCell();
    }
    Uebertrag = Other.Uebertrag;
    if (Inhalt == ZellInhalt::MitText) {
        Quellzeile = Other.Quellzeile;
    }
    for (int i = 0; i < Other.CellCount(); ++i) {
        if (Inhalt == ZellInhalt::MitText) {
            Cell(i).CopyFrom(Other.Cell(i));
        } else {
            Cell(i).CopyFormat(Other.Cell(i));
        }
    }
}

// Each child fills the cell at the current column, and a span moves past the cells it covers,
// which matches WriteXML writing only the first cell of each span. Children beyond the row's cells
// are dropped; the child's name is not checked.
void TZeile::ReadXML(const TXMLitem &Item, const XmlKinder *Kinder)
{
    const QList<TXMLitem *> kinder = kinderVon(Item, Kinder);
    int spalte = 0;
    for (const TXMLitem *kind : kinder) {
        if (spalte >= CellCount()) {
            break;
        }
        TZelle &zelle = Cell(spalte);
        zelle.ReadXML(*kind, Kinder);
        spalte += zelle.Spalten;
    }
}

void TZeile::WriteXML(TXMLitem &Item) const
{
    // A row without cells is written as an item with an empty name and no content.
    if (Zellen.empty()) {
        Item.setName(QString());
        return;
    }
    Item.setName(IstKopf ? QStringLiteral("TABLEROWHEAD") : QStringLiteral("TABLEROW"));
    for (int i = 0; i < CellCount(); i += std::max(1, Cell(i).Spalten)) {
        Cell(i).WriteXML(*Item.AddChild(QStringLiteral("CELL")));
    }
}

// The running state of one Paint call, passed down to zeileDrucken.
struct TTool_Print_Table::Lauf
{
    // X is the table's left edge, Y is where the next row begins, and S is the top of the room
    // that H and the cells' height limits count from.
    int X = 0;
    int Y = 0;
    int S = 0;
    // Room below S; -1: none.
    int H = -1;
    // Room below S for the cells' texts of an entry that fits with what closes it; -1: H.
    int HText = -1;
    // Padding around a turned text: Paint sets it to Zeilenhoehe / 8, and never less than 2.
    int P = 2;
    // A cell text's gap to its left rule, and the room of the cell's width that rules and
    // gaps take, as in the report's tables.
    int E = 0;
    int Luft = 1;
    // The first measuring pass over the whole table, without limit.
    bool Voll = false;
    // The row is the first of a page part that must print something.
    bool Gezwungen = false;
};

TTool_Print_Table::TTool_Print_Table()
{
    Teilbar = true;
}

TTool_Print_Table::~TTool_Print_Table() = default;

QString TTool_Print_Table::Typname() const
{
    return QStringLiteral("TTool_table");
}

std::unique_ptr<TTool_grund> TTool_Print_Table::Kopie() const
{
    return WerkzeugKopie(*this);
}

// Drops the rows, the columns, the recorded breaks and the measured needs. The heights measured in
// Paint stay until the next full measure.
void TTool_Print_Table::Clear()
{
    TabellenKopf.clear();
    TabellenZeilen.clear();
    Spalten.clear();
    Umbrueche.clear();
    Bedarf.clear();
    Mindest.clear();
}

// The new row gets one cell for each column known at this moment; before any column exists it has
// no cells.
TZeile &TTool_Print_Table::AddHeadRow()
{
    auto zeile = std::make_unique<TZeile>(this);
    zeile->IstKopf = true;
    for (int i = 0; i < ColumnCount(); ++i) {
        zeile->AddCell();
    }
    TabellenKopf.push_back(std::move(zeile));
    return *TabellenKopf.back();
}

TZeile &TTool_Print_Table::AddBodyRow()
{
    auto zeile = std::make_unique<TZeile>(this);
    for (int i = 0; i < ColumnCount(); ++i) {
        zeile->AddCell();
    }
    // The formats go on as the "°Z" lines left them; the texts belong to their own row, as
    // in the report, where a row of fewer parts leaves its last cells empty.
    if (!TabellenZeilen.empty()) {
        zeile->CopyFrom(*TabellenZeilen.back(), TZeile::ZellInhalt::OhneText);
    }
    TabellenZeilen.push_back(std::move(zeile));
    return *TabellenZeilen.back();
}

// Each column's Vorgabe is read as a percentage (sign ignored) of the area's width, truncated;
// columns with 0 share what is left. Example: width 1800 with Vorgabe 30, 0, 0 gives 540, and the
// remaining 1260 is split as 630 and 630. The last rest column takes the remainder of the
// division, so 1000 over three columns gives 333, 333, 334.
void TTool_Print_Table::ComputeWidths()
{
    const double breite = Area.Breite;
    qint64 summe = 0;
    QList<int> rest;
    for (int i = 0; i < Spalten.size(); ++i) {
        TabellenSpalteLayout &s = Spalten[i];
        const double w = truncTowardZero(std::abs(double(s.Vorgabe)) / 100.0 * breite);
        s.Breite = int(std::clamp(w, -1e9, 1e9));
        summe += s.Breite;
        if (s.Breite == 0) {
            rest.append(i);
        }
    }
    if (rest.isEmpty()) {
        // Columns that add up to more than the area would run past it: narrowed in
        // proportion, as the report's own tables are.
        if (summe > qint64(breite) && breite > 0) {
            for (TabellenSpalteLayout &s : Spalten) {
                s.Breite = int(qint64(s.Breite) * qint64(breite) / summe);
            }
        }
        return;
    }
    const qint64 frei = std::clamp<qint64>(qint64(breite) - summe, -1'000'000'000, 1'000'000'000);
    // The fixed columns alone already exceed the area: a message goes to the layout's messages, or
    // to none when the table has no layout.
    if (frei < 0) {
        layoutMeldung(Layout ? &Layout->Meldungen() : nullptr, meldungTabellenbreite());
    }
    const qint64 anteil = frei / rest.size();
    for (int k = 0; k < rest.size(); ++k) {
        const bool letzte = k + 1 == rest.size();
        Spalten[rest[k]].Breite = int(letzte ? frei - anteil * (rest.size() - 1) : anteil);
    }
}

int TTool_Print_Table::TotalWidth() const
{
    qint64 summe = 0;
    for (const TabellenSpalteLayout &s : Spalten) {
        summe += s.Breite;
    }
    return int(std::clamp<qint64>(summe, -1'000'000'000, 1'000'000'000));
}

// Sums the widths from column Spalte over Spanne columns (a span of at least 1), cut at the last
// column: with four columns, Zellbreite(2, 3) adds columns 2 and 3.
int TTool_Print_Table::Zellbreite(int Spalte, int Spanne) const
{
    qint64 summe = 0;
    for (int i = std::max(0, Spalte); i < Spalte + std::max(1, Spanne) && i < ColumnCount(); ++i) {
        summe += Spalten[i].Breite;
    }
    return int(std::clamp<qint64>(summe, -1'000'000'000, 1'000'000'000));
}

// Starts the table again from a "°T" line. A percentage column takes its value as Vorgabe, a rest
// column takes 0, and every other column takes 1 %; Paint later passes these widths to
// SpaltenbreitenVerteilen together with the measured needs. Every column except a head-width one
// may be right-aligned. One head row and one body row are made first so that the frame style's
// formats apply to them, and the further head rows copy the first.
void TTool_Print_Table::spaltenAusDefinition(const QString &Zeile, int &KopfZeilen)
{
    Clear();
    const TabellenDefinition d = tabelleLesen(Zeile);
    KopfZeilen = d.KopfZeilen;
    QList<bool> rechts;
    for (const TabellenSpalte &s : d.Spalten) {
        int vorgabe = 1;
        if (s.Typ == TabellenSpalte::Art::Rest) {
            vorgabe = 0;
        } else if (s.Typ == TabellenSpalte::Art::Prozent) {
            vorgabe = std::abs(s.Wert);
        }
        Spalten.append({vorgabe, 0});
        rechts.append(s.Typ != TabellenSpalte::Art::Kopfbreite && s.Rechts);
    }
    TZeile &kopf = AddHeadRow();
    TZeile &koerper = AddBodyRow();
    for (int i = 0; i < ColumnCount(); ++i) {
        if (rechts[i]) {
            kopf.Cell(i).Ausrichtung = 1;
            koerper.Cell(i).Ausrichtung = 1;
        }
    }
    auto formate = [&](TZeile &Z, const QString &Format) {
        for (int i = 0; i < Z.CellCount(); ++i) {
            Z.Cell(i).ApplyFormat(Format);
        }
    };
    // Frame 0 makes only the head bold. Frame 1 rules every side, with no top rule on body cells
    // below a head. Frame 2 draws right and bottom rules. Frame 3 gives the head a bottom rule and
    // bold and the body a left rule.
    switch (d.Rahmen) {
    case 0:
        formate(kopf, QStringLiteral("F"));
        break;
    case 1:
        formate(kopf, QStringLiteral("LROUF"));
        formate(koerper, KopfZeilen > 0 ? QStringLiteral("LRU") : QStringLiteral("LROU"));
        break;
    case 2:
        formate(kopf, QStringLiteral("RUF"));
        formate(koerper, QStringLiteral("RU"));
        break;
    case 3:
        formate(kopf, QStringLiteral("UF"));
        formate(koerper, QStringLiteral("L"));
        break;
    default:
        break;
    }
    ComputeWidths();
    for (int k = 1; k < KopfZeilen; ++k) {
        AddHeadRow().CopyFrom(kopf);
    }
}

// The table ends at the first empty line, and lines before "°T" are ignored. A later "°T" starts
// the table again from scratch. While head rows remain to be filled, text and "°Z" lines go to
// them in order; after that, they go to body rows. Each body row records its source line as Erste
// plus its offset, or -1 when Erste is negative.
void TTool_Print_Table::ReadLines(const QStringList &Lines, int Erste)
{
    Clear();
    Quellzeile = Erste;
    int kopfZeilen = 0;
    int kopfIndex = 0;
    bool definiert = false;
    // The last body row waits for its line: the one "°T" made, or one that a "°Z" after a
    // filled row made to take the formats.
    bool offen = true;
    for (qsizetype j = 0; j < Lines.size(); ++j) {
        const QString &zeile = Lines.at(j);
        if (zeile.isEmpty()) {
            break;
        }
        if (zeile.startsWith(QStringLiteral("°T"))) {
            spaltenAusDefinition(zeile, kopfZeilen);
            definiert = true;
            kopfIndex = 0;
            offen = true;
            continue;
        }
        if (!definiert) {
            continue;
        }
        const bool kopfFuellen = kopfIndex < kopfZeilen;
        if (zeile.startsWith(QStringLiteral("°Z"))) {
            // Formats after a filled row are those of the rows to come, as in the report.
            if (!kopfFuellen && !offen) {
                AddBodyRow();
                offen = true;
            }
            TZeile &ziel = kopfFuellen ? HeadRow(kopfIndex) : *TabellenZeilen.back();
            const QStringList tokens = zellformatTokens(zeile);
            int spalte = 0;
            for (const QString &token : tokens) {
                if (spalte >= ziel.CellCount()) {
                    break;
                }
                // A token with "A" applies the rest of the token to this cell and every cell after
                // it, and ends the line.
                if (token.contains(u'A')) {
                    QString ohneA = token;
                    ohneA.remove(u'A');
                    for (int i = spalte; i < ziel.CellCount(); ++i) {
                        ziel.Cell(i).ApplyFormat(ohneA);
                    }
                    break;
                }
                TZelle &zelle = ziel.Cell(spalte);
                if (ersetztFormat(token)) {
                    zelle.FormatLeeren();
                }
                zelle.ApplyFormat(token);
                spalte += std::max(1, zelle.Spalten);
            }
            continue;
        }
        if (!kopfFuellen && zeile.startsWith(QStringLiteral("°U"))) {
            // The carry-over belongs to the row printed last, not to one still waiting.
            const bool wartet = offen && TabellenZeilen.size() > 1;
            TabellenZeilen.at(TabellenZeilen.size() - (wartet ? 2 : 1))->Uebertrag = zeile.mid(2);
            continue;
        }
        const QStringList teile = zeile.split(u'|');
        if (kopfFuellen) {
            // A cell spanning columns takes one part for all of them, as in the report.
            TZeile &kopf = HeadRow(kopfIndex);
            qsizetype teil = 0;
            // Example: when head cell 0 spans two columns, "Name|Wert" puts "Name" in cell 0,
            // leaves cell 1 empty and puts "Wert" in cell 2.
            for (int i = 0; i < kopf.CellCount();) {
                TZelle &zelle = kopf.Cell(i);
                zelle.Text.SetText(teil < teile.size() ? zellText(teile.at(teil)) : QString());
                ++teil;
                for (int k = 1; k < zelle.Spalten && i + k < kopf.CellCount(); ++k) {
                    kopf.Cell(i + k).Text.SetText(QString());
                }
                i += std::max(1, zelle.Spalten);
            }
            ++kopfIndex;
            continue;
        }
        // Body parts fill cells column by column from the start of each span; parts beyond the
        // last cell are dropped, and cells left without a part keep the empty text that AddBodyRow
        // gave them.
        TZeile &ziel = offen ? *TabellenZeilen.back() : AddBodyRow();
        offen = false;
        ziel.Quellzeile = Erste < 0 ? -1 : Erste + int(j);
        int spalte = 0;
        for (const QString &teil : teile) {
            if (spalte >= ziel.CellCount()) {
                break;
            }
            TZelle &zelle = ziel.Cell(spalte);
            zelle.Text.SetText(zellText(teil));
            spalte += std::max(1, zelle.Spalten);
        }
    }
    // A row that "°Z" made for a line that never came is no row; a table without a body row
    // prints nothing, not even its head, as in the report.
    if (definiert && offen && !TabellenZeilen.empty()) {
        TabellenZeilen.pop_back();
    }
}

// For each column, returns the widest need among its single-column, unturned cells in the head and
// body rows, and puts the widest single word in Woerter. Spanning and turned cells add to no
// column. The canvas style is restored afterwards.
QList<int> TTool_Print_Table::spaltenBedarf(TmyCanvas &Canvas, QList<int> &Woerter) const
{
    QList<int> bedarf(ColumnCount(), 0);
    Woerter = bedarf;
    const int luft = ZellLuft(Canvas.GetFontHeight());
    const auto messen = [&Canvas](const QString &Text) { return Canvas.MarkupWidth(Text); };
    CanvasStyle stil;
    Canvas.GetCanvasStyle(stil);
    auto zeilen = [&](const std::vector<std::unique_ptr<TZeile>> &Zeilen, bool Kopf) {
        for (const std::unique_ptr<TZeile> &zeile : Zeilen) {
            for (int i = 0; i < zeile->CellCount() && i < bedarf.size();) {
                const TZelle &zelle = zeile->Cell(i);
                if (zelle.Spalten <= 1 && !zelle.Gedreht) {
                    Canvas.SetFontStyle(zelle.Fett ? TFontStyles(fsBold) : TFontStyles());
                    const QString text = zelle.Text.Textzeilen.join(QChar(0xFE));
                    // Its text breaks at words, a head's too; a line prints one blank of two.
                    const Zellbedarf b = ZellBedarfe(text,
                                                     Kopf || zelle.Ausrichtung != 0,
                                                     messen,
                                                     luft);
                    bedarf[i] = std::max(bedarf.at(i), b.Zeile);
                    Woerter[i] = std::max(Woerter.at(i), b.Wort);
                }
                i += std::max(1, zelle.Spalten);
            }
        }
    };
    zeilen(TabellenKopf, true);
    zeilen(TabellenZeilen, false);
    Canvas.SetCanvasStyle(stil);
    return bedarf;
}

// Marks the table as going on in a later part and saves the canvas style so that the next Paint
// resumes with it; Y is returned unchanged as the part's bottom.
int TTool_Print_Table::aufhoeren(TmyCanvas &Canvas, int Y)
{
    Fortsetzung = true;
    Canvas.GetCanvasStyle(StilFortsetzung);
    return Y;
}

// Draws the carry-over text right-aligned to the table's right edge in the last line of the room
// (S + H - Zeilenhoehe). This is the line that rows with a carry-over keep free as their reserve.
// Nothing is drawn while measuring, without room, or without text.
void TTool_Print_Table::uebertragDrucken(TmyCanvas &Canvas, const TZeile &Zeile, int S, int H)
{
    if (Zeile.Uebertrag.isEmpty() || H <= 0 || NurMessen) {
        return;
    }
    int hoehe = 0;
    TabText(Canvas,
            Area.X + TotalWidth() - Canvas.MarkupWidth(Zeile.Uebertrag),
            S + H - Zeilenhoehe,
            Zeile.Uebertrag,
            false,
            hoehe);
}

// A rule of width 1 is drawn with pen 1 and any wider rule with pen 4. A cell that has a right
// rule draws its left rule only as the row's first cell, so in a row where every cell has right
// rules each inner rule is drawn once, by the cell on its left.
void TTool_Print_Table::zellRahmen(
        TmyCanvas &Canvas, const TZelle &Zelle, bool ErsteZelle, int X, int Y, int Breite, int Hoehe)
{
    Canvas.SetPenColor(0);
    Canvas.SetBrushStyle(bsClear);
    auto seite = [&](int Seite, int X1, int Y1, int X2, int Y2) {
        const int w = Zelle.Raender[Seite].Breite;
        if (w < 1) {
            return;
        }
        Canvas.SetPenWidth(w > 1 ? 4 : 1);
        Canvas.Line(X1, Y1, X2, Y2);
    };
    if (ErsteZelle || Zelle.Raender[RandRechts].Breite == 0) {
        seite(RandLinks, X, Y, X, Y + Hoehe);
    }
    seite(RandOben, X, Y, X + Breite, Y);
    seite(RandUnten, X, Y + Hoehe, X + Breite, Y + Hoehe);
    seite(RandRechts, X + Breite, Y, X + Breite, Y + Hoehe);
    Canvas.SetPenWidth(1);
}

// Prints or measures one row at L.Y and moves L.Y down by the row's height, which is its tallest
// cell. When continuing a cut row, cells whose text has ended are skipped with height 0. Borders
// and turned texts are drawn afterwards, so that every cell gets the row's full height. Returns
// whether a cell's text was cut at the limit; head rows never are.
bool TTool_Print_Table::zeileDrucken(
        TmyCanvas &Canvas, TZeile &Zeile, Lauf &L, bool Fortsetzen, bool Erste)
{
    const bool weiter = Fortsetzen && !Zeile.IstKopf;
    const int reserve = !Zeile.IstKopf && !Zeile.Uebertrag.isEmpty() ? Zeilenhoehe : 0;
    LayoutMeldungen *meldungen = Layout ? &Layout->Meldungen() : nullptr;
    bool abgeschnitten = false;
    int hoehe = 0;
    int x = L.X;
    for (int i = 0; i < Zeile.CellCount();) {
        TZelle &zelle = Zeile.Cell(i);
        const int spanne = std::max(1, zelle.Spalten);
        const int breite = Zellbreite(i, spanne);
        i += spanne;
        // This cell ended in an earlier part, so it takes no room in the continued piece.
        if (weiter && !zelle.Text.Fortsetzung) {
            zelle.Hoehe = 0;
            x += breite;
            continue;
        }
        TTool_Print_Text &text = zelle.Text;
        if (zelle.Gedreht) {
            // Turned by 90°: the row grows to the text's length; it is drawn with the borders,
            // once the row's height is known, and never continues on the next page.
            Canvas.SetFontStyle(TFontStyles());
            Canvas.SetSubSuper(ssNormal);
            const QString gedreht = gedrehterText(zelle);
            zelle.Hoehe = gedreht.isEmpty() ? 0 : Canvas.TextWidth(gedreht) + 2 * L.P;
            text.Fortsetzung = false;
            hoehe = std::max(hoehe, zelle.Hoehe);
            x += breite;
            continue;
        }
        // Only a fresh row resets the cell; a continued text keeps its alignment and the font it
        // stopped with.
        if (!weiter) {
            zelle.Hoehe = 0;
            text.Grundausrichtung = quint8(std::clamp(zelle.Ausrichtung, 0, 2));
            text.Fortsetzung = false;
            Canvas.SetFontStyle(zelle.Fett ? TFontStyles(fsBold) : TFontStyles());
        }
        text.Besitzer = this;
        text.Meldungen = meldungen;
        text.X = x + L.E;
        text.Y = L.Y;
        // The gaps on both sides: a right-aligned figure keeps off the rule too.
        text.Breite = breite - L.Luft;
        text.NurMessen = NurMessen;
        text.Seitenanfang = Erste;
        // Example of the limit: S 0, H 2500, L.Y 2300 and a reserve of 60 for a carry-over allow
        // the cell's text 140 below L.Y. It is never below 0.
        if (L.Voll || L.H <= 0 || Zeile.IstKopf) {
            text.Hoehenlimit = -1;
        } else {
            const int h = L.HText >= 0 ? L.HText : L.H;
            text.Hoehenlimit = int(std::max<qint64>(0, qint64(L.S) + h - L.Y - reserve));
        }
        const int unten = text.Print(Canvas);
        zelle.Hoehe = unten - L.Y;
        if (text.Fortsetzung && !Zeile.IstKopf) {
            abgeschnitten = true;
        } else {
            text.Fortsetzung = false;
        }
        hoehe = std::max(hoehe, zelle.Hoehe);
        x += breite;
    }
    if (!NurMessen) {
        x = L.X;
        for (int i = 0; i < Zeile.CellCount();) {
            const TZelle &zelle = Zeile.Cell(i);
            const int spanne = std::max(1, zelle.Spalten);
            const int breite = Zellbreite(i, spanne);
            if (zelle.Gedreht && !weiter) {
                const int schrift = std::abs(Canvas.GetFontHeight());
                // The turned text runs upward from its baseline at L.Y + hoehe - P, centred in its
                // cell by the font's height.
                Canvas.TextOutAngle(x + (breite - schrift) / 2,
                                    L.Y + hoehe - L.P,
                                    90,
                                    gedrehterText(zelle));
            }
            zellRahmen(Canvas, zelle, i == 0, x, L.Y, breite, hoehe);
            x += breite;
            i += spanne;
        }
    }
    if (L.Voll) {
        Zeile.Hoehe = hoehe;
    }
    L.Y += hoehe;
    Canvas.SetFontStyle(TFontStyles());
    if (abgeschnitten) {
        uebertragDrucken(Canvas, Zeile, L.S, L.H);
    }
    return abgeschnitten;
}

// Paints one page part of the table from Area.Y within Area.Hoehe (-1: no limit) and returns where
// the part ends. A drawing Paint first restores StilStart and uses the heights of an earlier
// measuring Paint, so measuring must come first. Each part prints the head once, then rows from
// AktuelleZeile until the room, a break recorded by measuring, or a cut text stops it.
int TTool_Print_Table::Paint(TmyCanvas &Canvas)
{
    Lauf l;
    l.X = Area.X;
    l.Y = Area.Y;
    l.S = Area.Y;
    l.H = Area.Hoehe;
    const bool weiter = Fortsetzung;
    if (weiter) {
        Canvas.SetCanvasStyle(StilFortsetzung);
    } else {
        StartGeprueft = false;
        VollMessung = NurMessen;
        UmbruchIndex = 0;
        AktuelleZeile = 0;
        ZeileOffen = false;
        Canvas.SetPenColor(0);
        Canvas.SetBrushColor(0);
        Canvas.SetBrushStyle(bsClear);
        if (NurMessen) {
            // The line height every fit test uses: 1.5 times the font height, fixed once per
            // measuring run.
            Zeilenhoehe = truncToInt(1.5 * std::abs(Canvas.GetFontHeight()));
            Canvas.GetCanvasStyle(StilStart);
            Umbrueche.clear();
        } else {
            Canvas.SetCanvasStyle(StilStart);
        }
    }
    // Neither the measure of the cells nor their texts take a script mode left open before.
    Canvas.SetSubSuper(ssNormal);
    l.P = std::max(Zeilenhoehe / 8, 2);
    l.E = ZellEinzug(Canvas.GetFontHeight());
    l.Luft = ZellLuft(Canvas.GetFontHeight());
    const bool zeileOffen = weiter && ZeileOffen;
    Fortsetzung = false;
    // Which rows continue an entry is computed once when the table starts, and not again for its
    // later parts.
    if (!weiter) {
        // Which rows carry on the entry before them, once for the run.
        m_fort.clear();
        m_fort.reserve(std::size_t(BodyRowCount()));
        for (int i = 0; i < BodyRowCount(); ++i) {
            m_fort.push_back(fortBerechnen(i) ? 1 : 0);
        }
    }
    ComputeWidths();
    if (NurMessen && VollMessung) {
        Bedarf = spaltenBedarf(Canvas, Mindest);
    }
    // The needs measured by the full measure redistribute the widths; without them (for example
    // after Clear) the percentage widths stay as they are.
    if (Bedarf.size() == Spalten.size()) {
        QList<int> breiten;
        for (const TabellenSpalteLayout &s : std::as_const(Spalten)) {
            breiten.append(s.Breite);
        }
        breiten = SpaltenbreitenVerteilen(breiten, Bedarf, Mindest, Area.Breite);
        for (qsizetype i = 0; i < Spalten.size(); ++i) {
            Spalten[i].Breite = breiten.at(i);
        }
    }

    // The full measure happens once per measuring run, without any limit, and gives KopfHoehe,
    // each row's GemesseneHoehe and their total. Every later fit test works from these, and
    // AktuelleZeile is set back to 0 afterwards.
    if (NurMessen && VollMessung) {
        Lauf voll = l;
        voll.Y = 0;
        voll.S = 0;
        voll.H = -1;
        voll.Voll = true;
        for (const std::unique_ptr<TZeile> &kopf : TabellenKopf) {
            zeileDrucken(Canvas, *kopf, voll, false, true);
        }
        KopfHoehe = voll.Y;
        qint64 gesamt = 0;
        for (const std::unique_ptr<TZeile> &zeile : TabellenZeilen) {
            const int vorher = voll.Y;
            zeileDrucken(Canvas, *zeile, voll, false, true);
            zeile->GemesseneHoehe = voll.Y - vorher;
            gesamt += zeile->GemesseneHoehe;
        }
        ZeilenHoeheGesamt = int(std::min<qint64>(gesamt, 1'000'000'000));
        VollMessung = false;
        AktuelleZeile = 0;
        Canvas.SetCanvasStyle(StilStart);
    }

    // A part that starts at the top of a page, or goes on after a page break, prints at
    // least its head and one row (or the next piece of a cut row): moving on would not help.
    const bool begrenzt = l.H > 0;
    const bool zwingen = weiter || Area.Seitenanfang;
    const int dehnung = begrenzt ? std::max(0, Area.Dehnung) : 0;
    if (!StartGeprueft) {
        StartGeprueft = true;
        // Example: Zeilenhoehe 60, KopfHoehe 120 and rows of 1000 in all: a part that is not
        // forced stops with nothing printed when H is under 120, or under both 1120 and 120 + 5 ×
        // 60 = 420. So a room of 400 stops, and a room of 500 goes on.
        if (begrenzt && !zwingen
            && (l.H < KopfHoehe
                || (qint64(l.H) < qint64(KopfHoehe) + ZeilenHoeheGesamt
                    && qint64(l.H) < qint64(KopfHoehe) + 5 * qint64(Zeilenhoehe)))) {
            ZeileOffen = false;
            return aufhoeren(Canvas, l.Y);
        }
    }
    bool kopfGedruckt = false;
    bool fortsetzen = zeileOffen;
    int gedruckt = 0;
    // Only rows that head others printed so far: a heading never ends a page, so the first
    // entry after them prints here as the part's first row would.
    bool nurKoepfe = true;
    // The entry being printed fits on this page part as a whole.
    bool eintragPasst = false;
    while (AktuelleZeile < BodyRowCount()) {
        TZeile &zeile = BodyRow(AktuelleZeile);
        const int reserve = zeile.Uebertrag.isEmpty() ? 0 : Zeilenhoehe;
        const bool gezwungen = zwingen && (gedruckt == 0 || nurKoepfe);
        // An entry (or a row with the entries it heads) begins where it fits as a whole;
        // nothing of a part that would end before its first entry is printed.
        const qint64 noetig = begrenzt ? zusammenHoehe(AktuelleZeile) : 0;
        if (noetig > 0) {
            const qint64 kopf = kopfGedruckt ? 0 : KopfHoehe;
            // A cell's text stops where it reaches the page's limit: the entry must end above;
            // what closes it may reach into the room the rule for short ends took.
            const qint64 ende = qint64(l.Y) + kopf + noetig;
            // Example: S 0, H 2500, Dehnung 200, L.Y 2300, head printed, an entry of 250 that ends
            // with 100 of closing rows: 2550 - 100 = 2450 is below 2500, and 2550 is below 2700,
            // so the entry fits, and its texts may reach 2700.
            eintragPasst = ende - schlussHoehe(AktuelleZeile) < qint64(l.S) + l.H - reserve
                           && ende < qint64(l.S) + l.H + dehnung - reserve;
            l.HText = eintragPasst && dehnung > 0
                              ? int(std::min<qint64>(qint64(l.H) + dehnung, INT_MAX))
                              : -1;
            if (!gezwungen && !eintragPasst) {
                // Only a part that has printed a row records a break; a part that ends before its
                // first row leaves the whole table to the next part.
                if (gedruckt > 0) {
                    if (NurMessen) {
                        Umbrueche.append(AktuelleZeile);
                    }
                    ++UmbruchIndex;
                }
                ZeileOffen = false;
                return aufhoeren(Canvas, l.Y);
            }
        }
        if (!kopfGedruckt) {
            if (begrenzt && !zwingen && l.H < KopfHoehe) {
                ZeileOffen = false;
                return aufhoeren(Canvas, l.Y);
            }
            // While measuring, the head only adds its measured height; it is drawn only when
            // painting.
            if (NurMessen) {
                l.Y += KopfHoehe;
            } else {
                for (const std::unique_ptr<TZeile> &kopf : TabellenKopf) {
                    zeileDrucken(Canvas, *kopf, l, false, true);
                }
            }
            kopfGedruckt = true;
        }
        // Rows inside an entry that was found to fit are not tested again.
        const bool imEintrag = noetig == 0 && eintragPasst;
        // The row must leave a line's room, a closing row fit whole. A closing line never
        // begins a page alone: where an entry and what closes it do not fit on the page, the
        // entry gives way and its last row goes with the closing lines.
        const qint64 frei = qint64(l.S) + l.H - reserve - l.Y;
        const int schluss = begrenzt && noetig == 0 && !imEintrag ? schlussNach(AktuelleZeile) : 0;
        bool voll = frei < Zeilenhoehe;
        // A row whose entry ends in closing rows needs room for itself and for them together, or
        // it moves on with them, so no closing row begins a page alone.
        if (schluss > 0) {
            voll = frei < qint64(zeile.GemesseneHoehe) + schluss;
        } else if (noetig == 0 && schliesst(AktuelleZeile)) {
            voll = frei < zeile.GemesseneHoehe;
        }
        if (begrenzt && !gezwungen && !imEintrag && voll) {
            if (NurMessen) {
                Umbrueche.append(AktuelleZeile);
            }
            ++UmbruchIndex;
            ZeileOffen = false;
            return aufhoeren(Canvas, l.Y);
        }
        const bool abgeschnitten = zeileDrucken(Canvas, zeile, l, fortsetzen, gezwungen);
        ++gedruckt;
        // nurKoepfe stays true only while every printed row is a group head, so the first entry
        // after them is still forced.
        nurKoepfe = nurKoepfe && gruppenkopf(AktuelleZeile);
        fortsetzen = false;
        if (abgeschnitten) {
            ZeileOffen = true;
            return aufhoeren(Canvas, l.Y);
        }
        ++AktuelleZeile;
        // The drawing pass stops after the same rows where measuring stopped, so its parts match
        // the measured pages; the carry-over goes below the last row.
        if (!NurMessen && Umbrueche.contains(AktuelleZeile)) {
            uebertragDrucken(Canvas, zeile, l.S, l.H);
            ++UmbruchIndex;
            ZeileOffen = false;
            return aufhoeren(Canvas, l.Y);
        }
    }
    // All rows are done; the saved style lets a caller continue with the canvas as the table left
    // it.
    ZeileOffen = false;
    Canvas.GetCanvasStyle(StilFortsetzung);
    return l.Y;
}

// Returns the source line of the row that the next part begins with, and sets Mitten when that row
// was cut and goes on. Before the table has begun, or after its last row, this is the table's own
// line.
int TTool_Print_Table::NaechsteQuellzeile(bool &Mitten) const
{
    Mitten = false;
    const bool begonnen = Fortsetzung && (AktuelleZeile > 0 || ZeileOffen);
    if (!begonnen || AktuelleZeile >= BodyRowCount()) {
        return Quellzeile;
    }
    Mitten = ZeileOffen;
    return BodyRow(AktuelleZeile).Quellzeile;
}

bool TTool_Print_Table::setztFort(int Zeile) const
{
    // The row list computed at the table's start is used only while its size still matches the row
    // count; otherwise the answer is computed again.
    if (m_fort.size() == std::size_t(BodyRowCount()) && Zeile >= 0 && Zeile < BodyRowCount()) {
        return m_fort[std::size_t(Zeile)] != 0;
    }
    return fortBerechnen(Zeile);
}

bool TTool_Print_Table::fortBerechnen(int Zeile) const
{
    if (Zeile <= 0 || Zeile >= BodyRowCount() || BodyRow(Zeile).CellCount() == 0) {
        return false;
    }
    // Row 0 never continues an entry. A later row does when its first cell's text says so, or when
    // it is a closing row.
    return SetztEintragFort(BodyRow(Zeile).Cell(0).Text.Textzeilen.join(u' ')) || schliesst(Zeile);
}

bool TTool_Print_Table::schliesst(int Zeile) const
{
    if (Zeile <= 0 || Zeile >= BodyRowCount() || BodyRow(Zeile).CellCount() == 0) {
        return false;
    }
    const TZeile &zeile = BodyRow(Zeile);
    const TZelle &erste = zeile.Cell(0);
    const bool letzte = Zeile + 1 == BodyRowCount();
    // Only the table's last row can count as free of figures, and only when every cell after the
    // first cell's span has no figure.
    bool ohneZahl = letzte;
    for (int i = std::max(1, erste.Spalten); ohneZahl && i < zeile.CellCount(); ++i) {
        for (const QString &text : zeile.Cell(i).Text.Textzeilen) {
            ohneZahl = ohneZahl && OhneZahl(text);
        }
    }
    return IstSchlusszeile(erste.SpanneBenannt, erste.Ausrichtung == 1, letzte, ohneZahl);
}

// Returns the first row after Zeile that begins a new entry, or the row count. Example: when rows
// 1 and 2 continue row 0, naechsterEintrag(0) is 3.
int TTool_Print_Table::naechsterEintrag(int Zeile) const
{
    int i = Zeile + 1;
    while (i < BodyRowCount() && setztFort(i)) {
        ++i;
    }
    return i;
}

bool TTool_Print_Table::gruppenkopf(int Zeile) const
{
    // A group head needs a following row, at least two columns, a row that begins an entry, blank
    // cells after the first, and a next row that begins an entry of its own.
    if (Zeile + 1 >= BodyRowCount() || setztFort(Zeile) || ColumnCount() < 2) {
        return false;
    }
    const TZeile &zeile = BodyRow(Zeile);
    if (zeile.CellCount() == 0 || SetztEintragFort(zeile.Cell(0).Text.Textzeilen.join(u' '))) {
        return false;
    }
    bool andereLeer = true;
    for (int i = 1; i < zeile.CellCount() && andereLeer; ++i) {
        andereLeer = zeile.Cell(i).Text.Textzeilen.join(QString()).trimmed().isEmpty();
    }
    const TZelle &erste = zeile.Cell(0);
    return IstGruppenkopf(erste.Spalten, erste.Ausrichtung == 0, andereLeer, !setztFort(Zeile + 1));
}

// Returns the end (exclusive) of the rows kept together with Zeile: its entry, or, for a group
// head, the head and the next kUeberschriftEinheiten entries.
int TTool_Print_Table::zusammenEnde(int Zeile) const
{
    int ende = naechsterEintrag(Zeile);
    if (gruppenkopf(Zeile)) {
        for (int k = 0; k < kUeberschriftEinheiten && ende < BodyRowCount(); ++k) {
            ende = naechsterEintrag(ende);
        }
    }
    return ende;
}

int TTool_Print_Table::zusammenHoehe(int Zeile) const
{
    if (setztFort(Zeile)) {
        return 0;
    }
    const int ende = zusammenEnde(Zeile);
    qint64 hoehe = 0;
    for (int i = Zeile; i < ende; ++i) {
        hoehe += BodyRow(i).GemesseneHoehe;
    }
    // Nachlauf is the height that the zone after the table needs; nachlaufSetzen in the renderer
    // sets it.
    if (ende >= BodyRowCount()) {
        // The table's last entry with what closes the table after it.
        hoehe += Nachlauf;
    }
    return int(std::min<qint64>(hoehe, 1'000'000'000));
}

// Returns the part of zusammenHoehe taken by closing rows at the group's end, walking back from
// its last row and stopping at the first row that does not close. Zeile itself is never counted,
// and Nachlauf is added at the table's end.
int TTool_Print_Table::schlussHoehe(int Zeile) const
{
    const int ende = zusammenEnde(Zeile);
    qint64 hoehe = ende >= BodyRowCount() ? Nachlauf : 0;
    for (int i = ende - 1; i > Zeile && schliesst(i); --i) {
        hoehe += BodyRow(i).GemesseneHoehe;
    }
    return int(std::min<qint64>(hoehe, 1'000'000'000));
}

// For a row that does not close, returns the height of the closing rows right after it, plus
// Nachlauf when they reach the table's end. It is 0 when any continuing row after it does not
// close, and 0 for a closing row itself.
int TTool_Print_Table::schlussNach(int Zeile) const
{
    if (Zeile < 0 || Zeile >= BodyRowCount() || schliesst(Zeile)) {
        return 0;
    }
    qint64 hoehe = 0;
    int i = Zeile + 1;
    for (; i < BodyRowCount() && setztFort(i); ++i) {
        if (!schliesst(i)) {
            return 0;
        }
        hoehe += BodyRow(i).GemesseneHoehe;
    }
    if (i >= BodyRowCount()) {
        hoehe += Nachlauf;
    }
    return int(std::min<qint64>(hoehe, 1'000'000'000));
}

// The room the table's start needs on a page: the head plus its first group, or the head plus the
// first kUeberschriftEinheiten entries. It is never less than what Paint's start check asks for,
// so a table placed with this room is not refused by that check.
int TTool_Print_Table::AnfangsHoehe() const
{
    if (BodyRowCount() == 0) {
        return 0;
    }
    qint64 hoehe = KopfHoehe;
    if (gruppenkopf(0)) {
        hoehe += zusammenHoehe(0);
    } else {
        int ende = 0;
        for (int k = 0; k < kUeberschriftEinheiten && ende < BodyRowCount(); ++k) {
            ende = naechsterEintrag(ende);
        }
        for (int i = 0; i < ende; ++i) {
            hoehe += BodyRow(i).GemesseneHoehe;
        }
        if (ende >= BodyRowCount()) {
            hoehe += Nachlauf;
        }
    }
    // What the start check asks of the page besides.
    const qint64 start = qint64(KopfHoehe)
                         + std::min<qint64>(ZeilenHoeheGesamt, 5 * qint64(Zeilenhoehe));
    return int(std::min<qint64>(std::max(hoehe, start), 1'000'000'000));
}

// Measures the whole table at Y 0 without a limit and keeps its bottom, which is the height of the
// head and all rows, in Unterkante.
void TTool_Print_Table::Measure(TmyCanvas &Canvas)
{
    NurMessen = true;
    Fortsetzung = false;
    Area.Y = 0;
    Area.Hoehe = -1;
    Unterkante = Paint(Canvas);
}

// Copies the column layout, the measured heights, the recorded breaks and the position of a run in
// progress. The rows are copied one by one and owned by this table. The list of continuing rows is
// not copied; setztFort computes the answer itself whenever that list's size does not match the
// row count.
void TTool_Print_Table::Assign(const TTool_grund &Other)
{
    TTool_Line::Assign(Other);
    const auto *t = dynamic_cast<const TTool_Print_Table *>(&Other);
    if (!t) {
        return;
    }
    Spalten = t->Spalten;
    Bedarf = t->Bedarf;
    Mindest = t->Mindest;
    Nachlauf = t->Nachlauf;
    Umbrueche = t->Umbrueche;
    UmbruchIndex = t->UmbruchIndex;
    AktuelleZeile = t->AktuelleZeile;
    Zeilenhoehe = t->Zeilenhoehe;
    KopfHoehe = t->KopfHoehe;
    ZeilenHoeheGesamt = t->ZeilenHoeheGesamt;
    ZeileOffen = t->ZeileOffen;
    StartGeprueft = t->StartGeprueft;
    VollMessung = t->VollMessung;
    StilFortsetzung = t->StilFortsetzung;
    StilStart = t->StilStart;
    TabellenKopf.clear();
    TabellenZeilen.clear();
    for (const std::unique_ptr<TZeile> &z : t->TabellenKopf) {
        auto kopie = std::make_unique<TZeile>(this);
        kopie->IstKopf = true;
        kopie->CopyFrom(*z);
        TabellenKopf.push_back(std::move(kopie));
    }
    for (const std::unique_ptr<TZeile> &z : t->TabellenZeilen) {
        auto kopie = std::make_unique<TZeile>(this);
        kopie->CopyFrom(*z);
        TabellenZeilen.push_back(std::move(kopie));
    }
}

void TTool_Print_Table::ExchangeXML(TXMLitem &Item, bool MitZonendaten, const XmlKinder *Kinder)
{
    TTool_Line::ExchangeXML(Item, MitZonendaten, Kinder);
    // Writes each column's Vorgabe, then the head rows, then the body rows; each row names its own
    // item, and a row without cells is left nameless.
    if (!Item.IsReading()) {
        for (const TabellenSpalteLayout &s : std::as_const(Spalten)) {
            Item.AddChild(QStringLiteral("cellwidth"))->setText(myIntToStr(s.Vorgabe));
        }
        for (const std::unique_ptr<TZeile> &z : TabellenKopf) {
            z->WriteXML(*Item.AddChild(QString()));
        }
        for (const std::unique_ptr<TZeile> &z : TabellenZeilen) {
            z->WriteXML(*Item.AddChild(QString()));
        }
        return;
    }
    Clear();
    const QList<TXMLitem *> kinder = kinderVon(Item, Kinder);
    for (const TXMLitem *kind : kinder) {
        if (kind->NameIs(QStringLiteral("cellwidth"))) {
            const qint64 wert = myStrToInt64Ex(kind->Text(), true);
            // A width outside ±kMaxVorgabe is clamped, whatever the file says.
            Spalten.append({int(std::clamp<qint64>(wert, -kMaxVorgabe, kMaxVorgabe)), 0});
        } else if (kind->NameIs(QStringLiteral("tablerowhead"))) {
            // A row takes as many cells as there are columns read so far, so only the widths that
            // come before it in the file count for it.
            AddHeadRow().ReadXML(*kind, Kinder);
        } else if (kind->NameIs(QStringLiteral("tablerow"))) {
            AddBodyRow().ReadXML(*kind, Kinder);
        }
    }
}

} // namespace frigano
