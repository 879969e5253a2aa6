#pragma once

#include "lastzeilen.h"
#include "offeneaenderung.h"
#include "satzzeilen.h"

#include "model/raum.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <span>

namespace frigano {

struct Zahlbindung;
class tProjekt;

// The refusals of the room editor when it applies its controls to the working room, in the
// order it meets them.
enum class RaumAblehnung { Keine, Bauart, SiBereich, Raumvolumen };

// The controls' values the refusals look at.
struct RaumEingaben
{
    bool Kuehlung = false; // the room has the cooling load
    int Bauart = -1; // item of the construction-class box, -1 none
    int SiBereich = -1; // item of the short-method span box, -1 none
    bool Unbeheizt = false;
    double VRaum = 0.0; // m³; an empty field gives -1
};

// With the cooling load no construction class, then no short-method span; then an unheated
// room with a volume below 1 m³. The first that applies; Keine when none does.
RaumAblehnung RaumeingabenPruefen(const RaumEingaben &Eingaben);
// The information a refusal shows; empty for Keine.
QString RaumAblehnungText(RaumAblehnung Ablehnung);

// The choice boxes of the room editor whose stored index the check looks at.
enum class RaumWahl { Keine, Bauart, SiBereich, Regelung, BauartH };
// The items of a choice box, which the editor's box holds; empty for Keine.
QStringList RaumWahlItems(RaumWahl Wahl);
// Number of items of a choice box; an index outside 0..count-1 is no choice of it.
int RaumWahlAnzahl(RaumWahl Wahl);

// One value of the room the editor edits and the room check looks at: a row of the room's
// table, a number (Bindung, the binding of its field) or a choice (Auswahl, the list of its
// box), with the member of tRaum and its condition; Wahl names a choice's box in the editor.
struct Raumzeile : Satzzeile<tRaum>
{
    RaumWahl Wahl = RaumWahl::Keine;
};

// The room's numbers and choices in the editor's order: the general room data, the cooling
// load's (construction class, set temperature, span, control, furnishing), the heating
// load's; rows of the room's table (Felder<tRaum>), whose conditions (RaumMitKuehlung,
// RaumBeheizt) the editor asks of the room it edits, its use as its boxes show it. The room
// editor builds its number fields' table from these rows, adding only the field of each.
std::span<const Raumzeile> Raumzeilen();
// The rows the room check asks: those of Raumzeilen, then every other row of the room's table
// with bounds or a list (its use "Typ", the supply-air temperature "VzuT"), in the table's
// order.
std::span<const Raumzeile> RaumPruefzeilen();
// The refusal of a surface whose area after the deductions before it (m²) is below 0:
// "A': Die Fläche nach Abzug der Öffnungen ist kleiner als 0 (-11,5 m²)."
QString NettoflaecheAbgelehnt(double Netto);

// Where a value that a form would not take stands: in the room (its editor's fields and
// boxes), a surface row, a load record, or the project's window type or U-value entry that
// the room uses.
enum class RaumFehlerOrt { Raum, Wand, Last, Fenstertyp, Kwert };

// One value of a stored room, or of what it uses, that its form would not take: a number of
// the room (Bindung, the editor's binding of its field), a choice (Wahl), a value of the
// surface row Wand (0-based), of the load record Zeile (0-based) of Liste, or of the window
// type or U-value entry Titel (Bindung: its field's binding). Text: the place and the field
// with the reason, placeholders filled ("Norminnentemperatur: Die Zahl ist zu klein
// (mindestens 5).", 'Fenstertyp "F1": Sonnenschutz gezogen ab: Die Zahl ist zu groß
// (höchstens 1000).').
struct RaumFehler
{
    const Zahlbindung *Bindung = nullptr;
    RaumWahl Wahl = RaumWahl::Keine;
    int Wand = -1;
    QString Text;
    RaumFehlerOrt Ort = RaumFehlerOrt::Raum;
    LastListe Liste = LastListe::Keine;
    int Zeile = -1;
    QString Titel;
};

// The one check of a whole room before any calculation uses it: each row of Raumzeilen that
// is asked, a number against its field's binding (stored value shown and read back, as the
// editor takes it), a choice against its list (no choice counts as beyond it); an unheated
// room's volume of at least 1 m³; each surface's kind, its numbers against the surface
// panel's rows (Wandzeilen), its U-value text and a window's window type as references that
// must find their entry in Projekt (KwertVerweisPruefen, FenstertypVerweisPruefen), with the
// cooling load the summer neighbour temperature as the panel takes it and an outer wall's or
// roof's colour and construction class; then the window types (their U-value a reference too)
// and U-value entries of the project that the surfaces name, against the rows of their pages
// and the glazing dialog (each once, at its first surface); with the cooling load the load
// records as their dialogs would take them. Every fault in that order; empty when the room may
// be computed.
QList<RaumFehler> RaumPruefen(const tRaum &Raum, const tProjekt &Projekt);

// Whether a calculation of a room with the surfaces Waende reads the catalogue record of Art
// named Titel: a window of that window type; a surface whose U-value names that entry, also
// through its window type in Projekt (as the check above finds them). False for the room.
bool WaendeLesen(const QList<tWand> &Waende,
                 const tProjekt &Projekt,
                 Aenderungsart Art,
                 const QString &Titel);
// The same for the rooms of Projekt: whether a calculation of some room reads the record;
// it costs nothing per room that did not change since the last question.
bool ProjektLiest(const tProjekt &Projekt, Aenderungsart Art, const QString &Titel);

// A refusal's information naming the room: "Raum "<title>": " + Text (a text with its
// placeholders filled), the title and Text whole whatever they hold (PlatzhalterFuellen);
// every command says a refused room so.
QString RaumMeldung(const tRaum &Raum, const QString &Text);
// The information of a refused room: RaumMeldung with the first fault's text.
QString RaumFehlerMeldung(const tRaum &Raum, const QList<RaumFehler> &Fehler);

} // namespace frigano
