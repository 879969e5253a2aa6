#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <optional>

namespace frigano {

// The lines of a report document in the print command language: how a line is classified
// and what each command reads from it. Everything here is plain data and pure parsing; the
// renderer carries the commands out. Lengths are in 0.1 mm unless a field says mm.
// Integer parameters go through the tolerant integer parse (a text that is no integer, an
// empty one too, reads as -1); every parsed value is clamped into a range that cannot
// overflow (see kDruckWertGrenze), so absurd numbers give absurd but finite values.

// Magnitude that parsed integer parameters are clamped to (before any scaling to 0.1 mm).
inline constexpr int kDruckWertGrenze = 10'000'000;

// What a line is. Befehl = a command line (see Druckbefehl); Leer = the empty line; Text = a
// table row while a table is open, else a paragraph.
enum class ZeilenArt : quint8 { Text, Leer, Befehl };

// The commands. "Ohne" is a line with a command letter whose further letters select
// nothing ("°K?", "°X?" other than A, B, C, T, "°D?" other than "°Dc", "°G?" other than X
// and N, "°F" with nothing after it): it does nothing.
enum class Druckbefehl : quint8 {
    Keiner, // not a command (text or empty line)
    Ohne, // a command that does nothing
    AbsoluterText, // °A  -> absolutenTextLesen
    Diagramm, // °Dc -> diagrammKopfLesen
    Schriftart, // °FA, °FC, °F name -> schriftartLesen
    GrafikRegistrieren, // °GX -> grafikRegistrierungLesen
    GrafikZeichnen, // °GN -> grafikAufrufLesen(Rest)
    Schriftgroesse, // °H  -> schriftgroesseLesen
    Kopfzeile, // °K0 °K1 °K2 °K- °KS1_d_ °KS2_d_ -> kopfzeileLesen
    KopfLoeschen, // °KC -> kopfzeilenLoeschen
    KopfBild, // °KL, Rest = picture text
    FussBild, // °KF, Rest = picture text
    Raender, // °KO anywhere in a line -> raenderLesen; afterwards does nothing
    Einzug, // °L  -> einzugLesen
    Liste, // °N  -> listeLesen
    Orientierung, // °Q  -> querLesen
    Tabelle, // °T  -> tabelleLesen
    Fussnote, // °U, Rest = note text
    Ueberschrift, // °Ü, Rest = heading text
    Seitenumbruch, // °XA, °XA0 -> seitenumbruchNeustart
    Haltepunkt, // °XB, °XB- -> haltepunktAufheben
    Ausrichtung, // °XC -> ausrichtungLesen
    Datum, // °XT, Rest = fixed date text as it stands
    ParameterFehlt, // "°X" alone: show meldungParameterFehlt() once per pass
    Zellformat // °Z  -> zellformatTokens
};

// The classified line. Rest is the text after the command's letters ("°A", "°Dc", "°GX",
// "°GN", "°H", "°KL", "°KF", "°L", "°N", "°Q", "°T", "°U", "°Ü", "°XA", "°XB", "°XC", "°XT",
// "°Z"; for Raender the text after the first "°KO"; for Text the whole line).
struct DruckZeile
{
    ZeilenArt Art = ZeilenArt::Leer;
    Druckbefehl Befehl = Druckbefehl::Keiner;
    QString Rest;
};

// Classifies one line: a line holding "°KO" anywhere is Raender; a line of two or more
// characters beginning "°" with a command letter (A D F G H K L N Q T U Ü X Z, compared
// exactly) is a command; "" is Leer; anything else (also "°(" and "°." markup) is Text.
DruckZeile zeileEinordnen(const QString &Zeile);

// Zeile as a line that is read as text (a table row or a paragraph), never as a command: the
// degree sign of a leading command and of every "°KO" becomes the stand-in of a typed degree
// sign (kWoertlichGrad), which prints alike. A line that is text already stays as it is.
QString alsTextzeile(const QString &Zeile);

// Page margins in 0.1 mm: top, bottom, left, right; head y = distance of head line 1 from
// the page top; foot y = distance of the foot line's bottom from the page bottom. The
// defaults are those of the print preview's clear.
struct SeitenRaender
{
    int Oben = 200;
    int Unten = 200;
    int Links = 200;
    int Rechts = 200;
    int KopfY = 100;
    int FussY = 150;
};

// "°KO" top, bottom, left, right, head y, foot y in whole mm, stored here in 0.1 mm.
// Oben and Unten are always read (missing or no number: -1 mm = -10); from the third value
// on a missing or empty value keeps the old margin.
struct RaenderBefehl
{
    int Oben = -10;
    int Unten = -10;
    std::optional<int> Links;
    std::optional<int> Rechts;
    std::optional<int> KopfY;
    std::optional<int> FussY;

    // Sets the given values into Raender, keeping the others.
    void anwenden(SeitenRaender &Raender) const;
};

// Reads the values after the first "°KO" of Zeile.
RaenderBefehl raenderLesen(const QString &Zeile);

// "°A" x ["x" y] ["," x2] "|" part ["|" part ...]; X, Y, X2 in 0.1 mm from the page's
// top-left corner (X -1 when it is no number), Y unset = the current position, X2 unset =
// one part per row.
struct AbsoluterTextDaten
{
    int X = -1;
    std::optional<int> Y;
    std::optional<int> X2;
    QStringList Teile;
};

AbsoluterTextDaten absolutenTextLesen(const QString &Zeile);

// 0-based index at which a line is split before rendering because it holds "°A" at
// character position 2 to 79 (1-based); -1 when it is not split. The text before the index
// stays a line, the text from it becomes the next line.
int absolutTextTrennstelle(const QString &Zeile);

// The head line of a chart block, the one record of it that the renderer and the chart
// component share. Links, Breite in percent of (page width - 40 mm), Hoehe in percent of
// (page height - 40 mm), each clamped to 0..100; Typ 0..6. TypUngueltig: the "typ" was above
// 6 or no kind (Typ is then 1, and whoever reads the head shows meldungDiagrammTyp()).
struct DiagrammKopf
{
    int Typ = 1;
    int Links = 0;
    int Breite = 0;
    int Hoehe = 0;
    QString Text;
    bool HLinieX = false;
    bool HLinieY = false;
    bool TypUngueltig = false;
};

// Reads "°Dc" part "|" part ...; a part is key ":" value, the key matched at the part's
// start ("typ", "links", "breite", "hoehe", "text", "hliniex", "hliniey"). Links, Breite
// and Hoehe that the head leaves out are those of Vorher (the previous block; a
// default-constructed head for the first); Typ, Text and the grid flags are not carried.
DiagrammKopf diagrammKopfLesen(const QString &Zeile, const DiagrammKopf &Vorher = {});

// "°FA" -> "Arial", "°FC..." -> "Courier New", "°F" name -> name (the whole rest); an empty
// name (the line "°F") gives "" and the font stays.
QString schriftartLesen(const QString &Zeile);

// "°H" size in points: the text from the third character by the tolerant real parse,
// rounded half to even, clamped to 1..kMaxSchriftgroesse.
inline constexpr int kMaxSchriftgroesse = 500;
int schriftgroesseLesen(const QString &Zeile);

// "°GX" name "|" kind "|" data. Name in lower case (8-bit), kind as written ("QRDATA",
// "JPG", "BMP" or any other), data the rest as it stands.
struct GrafikRegistrierung
{
    QString Name;
    QString Art;
    QString Daten;
};

GrafikRegistrierung grafikRegistrierungLesen(const QString &Zeile);

// One placement option of a picture, read by its first letter: 'B' width n mm (Prozent:
// "B" n "%", n percent of the usable width), 'L' x n mm, 'O' y n mm (negative counts from
// the page's right / bottom edge as the placement says), 'Z' centred (Wert unused).
// Options with other letters are dropped.
struct GrafikOption
{
    QChar Buchstabe;
    int Wert = -1;
    bool Prozent = false;
};

// A picture call: name ["," option ...] as "°GN", a "°A" part after "°GN", "°KL" and "°KF"
// carry it. Name in lower case (empty text: empty name = nothing to place); the options in
// their order (the centring of 'Z' uses the width given before it).
struct GrafikAufruf
{
    QString Name;
    QList<GrafikOption> Optionen;
};

// Text is the call without its command ("logo,B50%,Z").
GrafikAufruf grafikAufrufLesen(const QString &Text);

// One set of head and foot lines (tkopfzeilen): Zeilen[0..2] head lines 1 to 3,
// Zeilen[3] the foot line. Texts as written ("-" rule, "°" standard foot, placeholders).
struct tkopfzeilen
{
    std::array<QString, 4> Zeilen;
};

// The two sets: the first page's and the following pages'. The defaults are those of clear
// for the foot and the following set (first-page head lines empty).
struct KopfFussSaetze
{
    tkopfzeilen Erste{{QString(), QString(), QString(), QStringLiteral("°")}};
    tkopfzeilen Folge{{QStringLiteral("-"), QString(), QString(), QStringLiteral("-")}};
};

// A "°K0", "°K1", "°K2", "°K-", "°KS1_d_" or "°KS2_d_" line: the set (Folgeseiten = the
// following pages'), the line (0..2 head line 1..3, 3 the foot line) and its text.
struct KopfzeilenBefehl
{
    bool Folgeseiten = false;
    int Nummer = 0;
    QString Text;

    void anwenden(KopfFussSaetze &Saetze) const;
};

// Nullopt for a "°K" line that sets no head or foot line (then zeileEinordnen gives Ohne).
std::optional<KopfzeilenBefehl> kopfzeileLesen(const QString &Zeile);

// "°KC": first-page head lines 1 to 3 emptied, the following set "-", "", "", "-"; the
// first-page foot line stays.
void kopfzeilenLoeschen(KopfFussSaetze &Saetze);

// Indent step of "°L": 720 twips = 12.7 mm = 127 (0.1 mm).
inline constexpr int kEinzugSchritt = 127;
// "°L" n: the indent in 0.1 mm, n × kEinzugSchritt; n below 0 (no number too) counts as 0,
// above kMaxEinzug as kMaxEinzug.
inline constexpr int kMaxEinzug = 40;
int einzugLesen(const QString &Zeile);

// List kinds, numbered as the renderer keeps them.
enum class ListenArt : quint8 {
    Keine = 0,
    Punkt = 1, // "lvlblt", "bullet", "." -> "•"
    Zahlen = 2, // "dec", "1"               -> "1)"
    Kleinbuchstaben = 3, // "lcltr", "a"            -> "a)"
    Grossbuchstaben = 4 // "ucltr", "A"            -> "A)"
};

// "°N" kind ["," start]. Ende: no kind given (the list ends). Art unset: an unknown kind
// (the previous kind stays, the counter still starts). Start: 1 by default; a start below 1
// becomes 1 except for the kind "dec".
struct ListenBefehl
{
    bool Ende = false;
    std::optional<ListenArt> Art;
    int Start = 1;
};

// How a "°N" line is read. Bericht: as the report renderer reads it. Layout: as the paragraph
// printer of the layout elements reads it: only a line with nothing after "°N" ends the list
// (",5" keeps the kind and starts at 5), and a start below 1 stays for numbers ("dec" or "1").
enum class ListenLesart : quint8 { Bericht, Layout };

ListenBefehl listeLesen(const QString &Zeile, ListenLesart Lesart = ListenLesart::Bericht);

// Paragraph alignment of "°XC".
enum class Textausrichtung : quint8 { Links = 0, Rechts = 1, Zentriert = 2, Blocksatz = 3 };

// "°XC" n: only the first character after "°XC" counts; missing = Links, a digit above 3
// = Blocksatz, a character that is no digit = Blocksatz.
Textausrichtung ausrichtungLesen(const QString &Zeile);

// "°Q": true (landscape) when the text after "°Q" is exactly "1".
bool querLesen(const QString &Zeile);
// "°XA0" (the line ends with "0"): the break also restarts the page numbering.
bool seitenumbruchNeustart(const QString &Zeile);
// "°XB-" (the text after "°XB" begins with "-"): cancels the keep point and closes the table.
bool haltepunktAufheben(const QString &Zeile);
// A "°XT" text that fixes "[datum]": not empty and not beginning with "-".
bool festesDatumGilt(const QString &Text);

// One column of a table definition. Art Prozent: Wert percent of the usable width
// (magnitude; Rechts for a negative value); Rest ("*", "-*"): the rest of the usable width;
// Kopfbreite ("B" or empty): 1 unit, grows to its widest head text. KopfFormat and Format
// are the head (row 1) and body cell formats that the border style and the width gave.
struct TabellenSpalte
{
    enum class Art : quint8 { Prozent, Rest, Kopfbreite };
    Art Typ = Art::Prozent;
    int Wert = 0;
    bool Rechts = false;
    QString KopfFormat;
    QString Format;

    // Width in 0.1 mm for the usable width Nutzbar (page width - left - right margin):
    // Prozent trunc(Wert / 100 × Nutzbar), at most kDruckWertGrenze; Rest 0 (filled in by the
    // table); Kopfbreite 1.
    int breite(int Nutzbar) const;
};

// Upper bound of the columns of a table.
inline constexpr int kMaxTabellenSpalten = 101;

// "°T" ["K" n "|"] border "|" width "|" width ... (commas count as "|"). KopfZeilen 0..100
// (default 1, a "K" without a number 1); Rahmen the border style (empty = 0, no number
// = -1: no formats); at most kMaxTabellenSpalten columns, further widths are ignored.
struct TabellenDefinition
{
    int KopfZeilen = 1;
    int Rahmen = 0;
    QList<TabellenSpalte> Spalten;
};

TabellenDefinition tabelleLesen(const QString &Zeile);

// "°Z" tokens, split at "|", empty tokens kept ("°Z" alone gives one empty token).
QStringList zellformatTokens(const QString &Zeile);

QString meldungDiagrammTyp(); // "Diagrammwert ausswerhalb des zulässigen Bereiches"
QString meldungTabellenbreite(); // "Tabellenbreite * negativ!"
QString meldungParameterFehlt(); // "druck.X: Parameter fehlt"
QString meldungGrafikFehlt(); // "Grafik nicht gefunden: " (+ name)
QString meldungQrKennung(); // "QRDATA Kennung unbekannt:" (+ rest)
QString meldungQrDaten(); // "QRDATA w und h ergibt nich data"

} // namespace frigano
