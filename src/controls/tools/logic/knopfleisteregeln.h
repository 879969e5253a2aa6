#pragma once

#include <QList>
#include <QString>

#include <array>

namespace frigano {

// The buttons of the edit button bar, in their order.
enum KnopfIndex : int { kn_Neu, kn_Bearbeiten, kn_Speichern, kn_Abbrechen, kn_Loeschen };
inline constexpr int kKnopfAnzahl = 5;

// The captions of the buttons in their order: "&neu", "b&earbeiten", "speichern",
// "abbrechen", "löschen".
QString KnopfCaption(int Knopf);
// The component name of a caption: "ö" becomes "oe", "&" and "ß" are removed ("löschen"
// gives "loeschen").
QString KnopfName(const QString &Caption);

// The state of the bar: the mode, the en... switches and which actions the page assigned.
struct KnopfleisteZustand
{
    bool EditMode = false;
    std::array<bool, kKnopfAnzahl> En{true, true, true, true, true};
    std::array<bool, kKnopfAnzahl> Zugewiesen{};
};

// Shown: its action assigned, "neu" and "bearbeiten" while browsing, the others in edit mode.
bool KnopfSichtbar(const KnopfleisteZustand &Z, int Knopf);

// The mode switch: the switches after SetEditMode(Value) with RowCount rows in the list:
// neu and bearbeiten on while browsing, speichern and abbrechen in edit mode; leaving edit
// mode turns bearbeiten on only with rows, and löschen off.
void KnopfleisteModus(KnopfleisteZustand &Z, bool Value, int RowCount);

// Where one button goes: a shown button at Left with its own width, enabled by its switch
// and the bar; a hidden one 0 wide. TabOrder counts the shown buttons from 0 (-1 hidden).
struct KnopfPlatz
{
    bool Visible = false;
    bool Enabled = false;
    int Left = 0;
    int Width = 0;
    int TabOrder = -1;
};

// The buttons' top in a bar BarHeight high: 2 above 49 pixels, else centred.
int KnopfleisteOben(int BarHeight, int ButtonHeight);
// The places of the buttons from x = 2 on, neighbours overlapping by one pixel; Widths holds
// each button's width sized to its caption.
QList<KnopfPlatz> KnopfleistePlaetze(const KnopfleisteZustand &Z,
                                     bool BarEnabled,
                                     const QList<int> &Widths);

} // namespace frigano
