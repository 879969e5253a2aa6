#pragma once

#include "satzzeilen.h"

#include "model/projekt.h"

#include <QString>

#include <span>

namespace frigano {

// The numbers of a window type (rows of Felder<tFenster>): the window-type page's fields
// (opening, glass share, b, the joints and the drawing's dimensions), in the page's order.
std::span<const Satzzeile<tFenster>> Fensterseitenzeilen();
// The glazing dialog's fields: b1 (the page's b, one row), b2, the sun protection's convective
// share (asked for a share of its own: GlasEigenerAnteil) and the load from which it is drawn.
std::span<const Satzzeile<tFenster>> Glaszeilen();
// A U-value entry's fields on the U-value page: the U-value, and Ri and Ra of an entry
// computed from layers (Typ 1).
std::span<const Satzzeile<tKwert>> Kwertzeilen();
// A layer's fields of the layer editor.
std::span<const Satzzeile<tKwertwandteil>> Schichtzeilen();

// A stored window type or U-value entry against the fields of the forms that show it: the
// first value one of them would refuse, its message naming the field; empty when both the
// window-type page and the glazing dialog (or the U-value page) take it. Bindung: the field's
// binding, when set. A window type's U-value is judged as its box judges it, a reference into
// the U-value catalogue of Projekt (KwertVerweisPruefen; Bindung: bindung::KwertK).
QString FensterPruefen(const tFenster &Fenster,
                       const tProjekt &Projekt,
                       const Zahlbindung **Bindung = nullptr);
// A U-value entry's layers (of a layered entry) too, each named by its row ("Schicht 2: d [m]:
// ...").
QString KwertPruefen(const tKwert &Kwert, const Zahlbindung **Bindung = nullptr);

// A reference to a catalogue entry, as the calculation follows it: a surface's or window
// type's U-value text Ks (a number above 0, else the title of an entry of Projekt's U-value
// catalogue, tProjekt::KwertEintrag), and a window's window type Titel (an entry of the
// window-type catalogue, tProjekt::FensterZuTitel). The refusal with the field's name: a number
// its field refuses (KwertTextAbgelehnt; 0 and below "k-Wert: Die Zahl ist zu klein (mindestens
// 0,01)."), an empty text ("k-Wert: keine Angabe", "Fenstertyp: keine Auswahl", also for "-"),
// a title no entry has ('k-Wert: "XYZ" ist auf der Registerkarte "k-Werte" nicht
// hinterlegt.', 'Fenstertyp: "XYZ" ist auf der Registerkarte "Fenster" nicht hinterlegt.');
// empty when the reference finds its value.
QString KwertVerweisPruefen(const QString &Ks, const tProjekt &Projekt);
QString FenstertypVerweisPruefen(const QString &Titel, const tProjekt &Projekt);

// Whether the layers A differ from B: their count, or a layer as the layer editor shows it
// (SatzZeigtAnders).
bool SchichtenUnterscheiden(const QList<tKwertwandteil> &A, const QList<tKwertwandteil> &B);

} // namespace frigano
