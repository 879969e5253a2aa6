#pragma once

#include "app/logic/zahlbindung.h"

#include <QRect>

#include <functional>

class QWidget;

namespace frigano {

class TEdit2;
class tProjekt;

// A number field built from its binding (decimals, bounds, negatives), right aligned, at Ort
// on Owner (height 0: its own), with Caption on its left when not empty; its messages name it
// by Caption, else by the binding's name.
TEdit2 *BindungsFeld(QWidget *Owner,
                     const QString &Name,
                     const QString &Caption,
                     const QRect &Ort,
                     const Zahlbindung &B);
// As above, captioned with the binding's name.
TEdit2 *BindungsFeld(QWidget *Owner, const QString &Name, const QRect &Ort, const Zahlbindung &B);
// Gives an existing field (a number combo) the binding's decimals, bounds, negatives and name.
void BindungSetzen(TEdit2 *Feld, const Zahlbindung &B);
// Shows a stored value as it is (ZahlText, with the decimals it has: SetStoredText); a value
// beyond the bounds puts the field in its error state.
void BindungZeigen(TEdit2 *Feld, const Zahlbindung &B, double Wert);
// Writes a value the program computes into the field as a typed number (ErrechnetText, at the
// binding's decimals).
void BindungErrechnet(TEdit2 *Feld, const Zahlbindung &B, double Wert);
// The field's text read through the binding (ZahlLesen).
Zahllesung BindungLesen(const TEdit2 *Feld, const Zahlbindung &B);
// A "k-Wert" box, which takes a catalogue title or a number: the field's own check judges its
// text as the check before a calculation does, a number as the catalogue field does and a
// title by the entry it finds in the project Projekt gives (KwertVerweisPruefen; none yet: the
// number alone, KwertTextAbgelehnt), and shows a refusal as its error.
void KwertBoxBinden(TEdit2 *Box, std::function<const tProjekt *()> Projekt);

} // namespace frigano
