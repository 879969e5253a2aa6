#pragma once

#include "print/layout/druckrender.h"
#include "print/layout/editoranbindung.h"
#include "print/layout/layout.h"
#include "print/layout/schriftstil.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

namespace frigano {

// A length the dialogs show in mm with one decimal, taken back in 0.1 mm: the integer part of
// Wert × 10 (cut toward zero), after the product is rounded to 6 decimals so that a shown
// 2,3 comes back as 23 and not as 22.
int ZehntelAusMm(double Wert);
double MmAusZehntel(int Wert);

// The position dialog's fields (mm): the two points, width and height (display only) and
// the distances from the right and bottom page edges.
struct PositionsFelder
{
    double Links = 0.0;
    double Oben = 0.0;
    double Rechts = 0.0;
    double Unten = 0.0;
    double Breite = 0.0;
    double Hoehe = 0.0;
    double AbstandRechts = 0.0;
    double AbstandUnten = 0.0;
    // "auto. Höhe anpassen" is shown for tools with automatic height (ability 16).
    bool AutoSichtbar = false;
    bool Auto = false;
};

PositionsFelder PositionsFelderAus(const PositionsDaten &Daten);
// "Abstand von rechts" / "Abstand von unten" Abstand on a page Seite (0.1 mm) wide or high:
// the right / bottom field's value (mm).
double KanteAusAbstand(int Seite, double Abstand);
// The four coordinates back into Daten (0.1 mm, ZehntelAusMm) with the auto-height flag.
void PositionsFelderZurueck(const PositionsFelder &Felder, PositionsDaten &Daten);

// The grid dialog's fields: kind ("aus", "immer", "automatisch"), magnet, distances in mm.
struct RasterFelder
{
    int Art = 0;
    bool Magnet = false;
    double Horizontal = 0.0;
    double Vertikal = 0.0;
};
RasterFelder RasterFelderAus(const TTool_Layout &Layout);
void RasterFelderZurueck(const RasterFelder &Felder, TTool_Layout &Layout);

// A paper form of the page format dialog: its name and size (0.1 mm, portrait as given).
struct PapierForm
{
    QString Name;
    QSize Groesse;
};
// The forms of the current printer whose sides both exceed 0.01 mm; Qt's standard page sizes
// when there is no printer.
QList<PapierForm> PapierFormen();
// Width and height of the page for a paper form: "Querformat" puts the longer side across,
// "Hochformat" the shorter. An empty size when a side is 0.
QSize PapierSeite(QSize Groesse, bool Quer);

// The margins of the page format dialog (0.1 mm): first page top, left, right, bottom, then
// following pages top, left, bottom.
struct SeitenFelder
{
    int Breite = 0;
    int Hoehe = 0;
    LayoutRaender Erste;
    LayoutRaender Folgende;
};
SeitenFelder SeitenFelderAus(const TTool_Layout &Layout);
// Stores the fields; the following pages' right margin stays.
void SeitenFelderZurueck(const SeitenFelder &Felder, TTool_Layout &Layout);
// "->": the first page's top, left and bottom margins for the following pages.
void RaenderKopieren(SeitenFelder &Felder);

// The page format dialog's template button on the chosen file Datei: a file outside the
// working folder Arbeitsordner is refused with "Layout muß sich im Programmverzeichnis
// befinden."; otherwise Nummer becomes 0 and Vorlage reads the file, and when that succeeds
// Nummer becomes 1 and Text the file's name without folder. True when the template was read.
bool VorlageLaden(const QString &Datei,
                  const QString &Arbeitsordner,
                  TTool_Layout &Vorlage,
                  LayoutEditorAnbindung *Editor,
                  int &Nummer,
                  QString &Text);

// The controls of the style dialog for one style.
struct StilFelder
{
    QString Schriftart;
    int Groesse = 10;
    TColor Farbe = 0;
    TFontStyles Stil;
    bool Programm = false;
};

// The style dialog's data without the window: a working copy of the nine styles, the
// program's nine defaults, the selected row (0..8, -1 none).
class StilDialogKern
{
public:
    StilDialogKern(const TFontStyleArray &Stile, const TFontStyleArray &Programmstile);

    // The four columns of row I: title (" (P)" when the program default stands in),
    // font name, size and the attribute words; "(frei)" for a style without title.
    QStringList Zeile(int I) const;
    // Selects row I and returns what the controls show: font name, size at least 7, colour
    // (negative as black), style set and the program-default flag.
    StilFelder Waehlen(int I);
    int Gewaehlt() const { return m_zeile; }
    // Only the user styles (rows 6 to 9, indexes 5..8) may be renamed.
    bool Umbenennbar() const { return m_zeile >= 5 && m_zeile < kLayoutStile; }
    // A change of the controls: unless the flag itself changed, the flag goes off; then the
    // controls go into the selected style (a size below 2 becomes 10). Returns the flag as
    // now shown.
    bool Aendern(StilFelder Felder, bool FlagGeaendert);
    // The title the rename dialog starts with: the program default's while the flag is on.
    QString UmbenennenText() const;
    // The new title: the flag goes off and the shown controls are stored.
    void Umbenennen(const QString &Titel, const StilFelder &Felder);

    const TFontStyleArray &Stile() const { return m_stile; }

private:
    TFontStyleArray m_stile;
    TFontStyleArray m_programm;
    int m_zeile = -1;
};

// The rows of the text dialog's variable tree: "PAGE" with its eight children, then
// "DOCUMENT.DATE", "DOCUMENT.TIME" and one row per field name.
struct BaumZeile
{
    QString Text;
    QStringList Kinder;
};
QList<BaumZeile> VariablenBaum(const QStringList &Feldnamen);
// The function tree: "Textformat" (steps 13..16) and "Zahlenformat" (steps 1..12) with the
// steps' names.
QList<BaumZeile> FunktionsBaum();
// What a double click on a variable row inserts: "(" + Text + ")", nothing for a row with
// children.
QString VariableEinfuegen(const QString &Text, bool HatKinder);
// The format step of a function name; style_none for anything else.
TFormelstyle FormelAusText(const QString &Text);

// The field names of the renderer's field data, each once, in their order.
QStringList Feldnamen(const TFielddata &Felder);

} // namespace frigano
