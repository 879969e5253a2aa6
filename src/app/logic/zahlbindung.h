#pragma once

#include "model/feldgrenzen.h"
#include "model/satzfelder.h"

#include <QString>

namespace frigano {

// The text a stored value shows, whatever the bounds (a value beyond them is shown as it is
// and its field reports it): empty for a value that stands for the empty field (see
// Leerfeld), else the value with the binding's decimals, or with more where it has them
// (ShownDecimals: 22.15 in a field of one decimal shows "22,15", as the calculation uses it),
// and the number format's grouping. A
// value that is no number the field can hold shows as a text the field refuses ("Zahl ist
// ungültig."): one that is not finite as "NAN", "INF" or "-INF", one that is not 0 but below
// half the smallest step of the decimals, where it would show as a 0 the field takes (5e-324
// in a field of two decimals from 0 up), with its exponent ("4,94E-324"). Where the field
// refuses 0, such a value shows as 0 and is refused with the bound.
QString ZahlText(const Zahlbindung &B, double Wert);
// The text of a value the program computes into a field of B (a room's volume from its sizes,
// b1 from g, a joint length from the opening): as the field writes a typed number, at the
// binding's decimals; empty, not finite or too small for them as ZahlText.
QString ErrechnetText(const Zahlbindung &B, double Wert);
// The value a field of B takes of a computed Wert: ErrechnetText read back (0.654 in a field
// of two decimals: 0.65); Wert itself where that text is no number.
double ErrechnetWert(const Zahlbindung &B, double Wert);

// A field's text read through its binding.
struct Zahllesung
{
    bool Leer = false;
    // The value: the number typed (rounded to the decimals), LeerWert for an empty field.
    double Wert = 0.0;
    // The refusal, the field's own message with Name in front ("%a: Die Zahl ist zu groß.|
    // Raumbreite"); empty when the value may be applied.
    QString Meldung;
};
Zahllesung ZahlLesen(const Zahlbindung &B, const QString &Text);

// Whether Text stands for another value than the stored Wert as ZahlText shows it, with its
// decimals (a stored 22.35 shown as "22,35" does not differ, a typed "22,4" does); an empty
// field differs from every value that does not show an empty field.
bool ZahlUnterscheidet(const Zahlbindung &B, const QString &Text, double Wert);

// What applying the field does to the stored Wert: the stored value exactly when Text does
// not differ from it, else the value read; refused (Meldung) when the text is beyond the
// bounds, not a number or missing, also when that is the stored value itself.
Zahllesung ZahlUebernehmen(const Zahlbindung &B, const QString &Text, double Wert);

// What a field refuses of a stored value when it shows it (ZahlText read back through
// ZahlUebernehmen): the field's message with its name and the placeholders filled ("Raumbreite:
// Die Zahl ist zu groß (höchstens 1.000,00)."); empty when the field takes it. A value within
// the bounds makes no text (a building of many rooms runs it for every value).
QString GespeichertAbgelehnt(const Zahlbindung &B, double Wert);

// The refusal of a value below the smallest step of B's decimals where the field needs more
// than 0 ("Raumvolumen: Die Zahl ist zu klein (mindestens 0,1).").
QString KleinsteStufeMeldung(const Zahlbindung &B);

// A stored choice against its list of Anzahl items, the values Erster to Erster + Anzahl - 1,
// named by its field's caption Name: "Name: keine Auswahl" for -1, "Name: Der gespeicherte
// Wert 7 steht nicht in der Auswahl." for another value beyond the list; empty for an item of
// it.
QString AuswahlAbgelehnt(const QString &Name, int Wert, int Anzahl, int Erster = 0);

// A stored text that is no number (Rohtexte), named by its field's caption Name: 'Name: Der
// gespeicherte Wert "abc" ist keine Zahl.' (the text whole, an empty one as "").
QString KeineZahlAbgelehnt(const QString &Name, const QString &Text);

// A size the program computes into the field of B (a room's volume or floor area from its
// dimensions) before it writes it there: the field's message when the field would refuse it
// (beyond its bounds: "Raumvolumen: Die Zahl ist zu groß (höchstens 20.000.000,0).") or show
// it as a 0 that it is not (below the smallest step of its decimals: "... zu klein (mindestens
// 0,1)."); empty when the field shows and takes it.
QString ErrechnetAbgelehnt(const Zahlbindung &B, double Wert);

// A U-value given as text where a catalogue title or a number is taken (a surface's and a
// window type's "k-Wert" box): a text that tProjekt::KWert reads as a number (above 0) has
// the catalogue field's bounds and decimals (bindung::KwertK). The field's message with its
// name, placeholders filled ("k-Wert: Die Zahl ist zu groß (höchstens 9,99)."), also for a
// number written otherwise ("1e5"); empty for a number the catalogue field takes, and for a
// title.
QString KwertTextAbgelehnt(const QString &Text);

// The bindings of the forms' number fields that stand for no member of a record (the bindings
// of the members are declared with them, model/satzfelder.h).
namespace bindung {
// Load dialogs: the clock span "von" / "bis", whole hours 1..24.
extern const Zahlbindung StundeVon;
extern const Zahlbindung StundeBis;
// Lighting's exhaust-air table: the air flow in m³/(h W) (2 decimals), 0 and up, empty: 0.
extern const Zahlbindung LichtLuft;
// Glazing dialog: gV given directly (2 decimals, no bounds, empty: 0) and the product b1 × b2
// it shows (2 decimals).
extern const Zahlbindung GlasGV;
extern const Zahlbindung GlasB;
// The layer calculation's air temperatures, inside -50..100 °C and outside -60..50 °C, whole
// degrees, required.
extern const Zahlbindung KwertTi;
extern const Zahlbindung KwertTa;
// The measurement: the inside air and the inner surface -50..100 °C, the outside air
// -60..50 °C (1 decimal), Ri 0..1 m²K/W (3 decimals), all required.
extern const Zahlbindung MessungTi;
extern const Zahlbindung MessungTiw;
extern const Zahlbindung MessungTa;
extern const Zahlbindung MessungRi;
} // namespace bindung

} // namespace frigano
