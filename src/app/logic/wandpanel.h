#pragma once

#include "satzzeilen.h"

#include "model/raum.h"

#include <QString>
#include <QStringList>

#include <span>

namespace frigano {

class tProjekt;

// What the surface-entry panel holds when it is checked: the chosen code, the room's use,
// the field texts as typed (an empty text is an empty field), the boxes, the record the
// panel edits and the surface list's state.
struct WandpanelEingabe
{
    int Typ = -1; // index of the type box 0..8; any other value: no code chosen
    bool Kuehlung = false; // the working room has the cooling load
    // The surface the panel shows: the selected row's record while it shows that row's code,
    // else a new surface (tWand()). What the panel does not show for the code stays as it is.
    tWand Wand;
    // The inputs as the panel showed Wand, a row's surface (nullptr: a new surface): a text
    // input that still shows what it showed stands for Wand's own text (an orientation, a
    // U-value or a neighbour temperature its control shows otherwise than stored).
    const WandpanelEingabe *Gezeigt = nullptr;

    QString Anz; // count
    QString Breite; // m, in the field's number format
    QString Hoehe; // m
    QString Ks; // U-value box text: a number or a catalogue title
    QString Tnr; // summer neighbour temperature text
    QString TnrH; // winter neighbour temperature, °C
    QString FugenA; // joint permeability (outer doors)
    QString Wandklasse; // "-", "1".."6"
    QString Z; // time shift, h
    QString HR; // orientation box text; empty: no choice
    QString Fenstertyp; // window type label
    int Abso = -1; // colour box index; -1 none
    int AbsoListe = -2; // the colour list the box holds: 1 outer wall, 2 roof, -2 none
    bool Minus = false; // "-" of the width panel
    bool Minus2 = false; // "-" of the window panel
    bool Anstrom = false; // "angeströmt" of the joint panel
    bool Anstrom2 = false; // "angeströmt" of the window panel
    bool Erde = false; // "erdreichberührt"
    bool FBS = false; // shading / "außenluftberührt"

    bool HatZeilen = false; // the surface list has rows
    int ZeileTyp = -1; // code of the selected row's record; -1: no row selected
    bool Einfuegen = false; // "einfügen" and "aktualisieren" as they are now
    bool Aktualisieren = false;
};

// What the check makes of it: visible and enabled parts, captions, error marks, the record
// and whether it is complete.
struct WandpanelZustand
{
    tWand Wand;
    bool Vollstaendig = false;
    bool Loeschen = false;
    bool Einfuegen = false;
    bool Aktualisieren = false;

    bool BreitePanel = false;
    bool NRpanel = false; // neighbour rooms
    bool NRpanelAn = true; // enabled
    bool AWpanel = false; // wall class, time shift, colour
    bool erdpanel = false; // ground contact / shading
    bool fugenPanel = false; // outer doors
    bool AFpanel = false; // windows
    bool IRpanel = false; // steel girder
    bool TnrSichtbar = false; // summer neighbour temperature and its label
    bool ErdeAn = false;
    bool FBSSichtbar = false;
    bool FBSAn = false;
    QString FBSCaption;
    QString FBSHint;
    QString HoeheCaption = QStringLiteral("Höhe");
    bool FarbeAn = true; // colour box and "Farbe"
    bool HRAn = true; // orientation box enabled

    // Changes to the fields: the boxes unticked, the texts the fields show afterwards.
    bool ErdeAus = false;
    bool Meldung = false; // "Fremdbeschattung und erdreichberührt ..." to be shown
    QString HRText; // the orientation box's text afterwards
    QString TnrText; // the summer field's text afterwards
    int AbsoLaden = 0; // load the colour box with list 1 or 2 and select AbsoIndex; 0 keep
    int AbsoIndex = -1;

    bool FehlerKs = false; // U-value box in its error state (no title, or a number refused)
    bool FehlerTnr = false;
    QString MeldungTnr; // the summer field's message when its number is beyond the bounds
    bool FehlerTyp = false; // window-type button
    // The message of the first filled field beyond its bounds: "einfügen" and
    // "aktualisieren" refuse with it. Empty when none is. AbgelehntIn: that field's input.
    QString Ablehnung;
    QString WandpanelEingabe::*AbgelehntIn = nullptr;
    // The first field an incomplete surface waits for (empty or invalid), by its caption;
    // empty when none. WartetAuf: that field's input.
    QString Wartet;
    QString WandpanelEingabe::*WartetAuf = nullptr;
};

// Bounds of the neighbour-room temperatures in °C, summer and winter alike.
constexpr int kNachbarMin = -50;
constexpr int kNachbarMax = 100;
// The summer neighbour temperature's message: empty for a whole number of °C within
// kNachbarMin..kNachbarMax (or no whole number at all), else the number field's
// "zu groß" or "zu klein" message.
QString NachbarSommerMeldung(const QString &Tnr);

// The summer neighbour temperature as the panel takes a text: cut before its first ",";
// "g" (the room's set temperature), "g" with a signed shift in whole K ("g+1", "g-1", "g+2"
// as files store it), or a whole number of °C; a number or shift within the bounds.
// Ungueltig: neither such a code nor a whole number; Meldung: the message of a number or
// shift beyond the bounds (without the field's name). Leer: the text is blank, which leaves
// the surface incomplete.
struct NachbarSommer
{
    QString Text;
    bool Leer = false;
    bool Ungueltig = false;
    QString Meldung;

    bool Fehler() const { return Ungueltig || !Meldung.isEmpty(); }
};
NachbarSommer NachbarSommerLesen(const QString &Tnr);
// The refusal of a summer neighbour temperature where it is asked, the field named and the
// placeholders filled ("Nachbarraumtemperatur im Sommerfall: Zahl ist ungültig."; a blank
// text: "Zahl fehlt."); empty when it is taken. The room check and the field's own check.
QString NachbarSommerAbgelehnt(const QString &Tnr);
// The caption the summer neighbour temperature's messages name.
extern const QString kNachbarSommerName;

// The parts of the surface-entry panel a surface code shows, by the room's use (Kuehlung):
// the one rule the panel, its number rows and the room check read.
struct WandTeile
{
    bool Masse = false; // width, height, U-value, "-" (every code but "AF" and "IR")
    bool Nachbar = false; // neighbour temperatures ("IW", "IT", "DE", "FB")
    bool Aussenwand = false; // wall class, time shift, colour ("AW", "DA" with the cooling load)
    bool Fugen = false; // joint permeability, "angeströmt" ("AT")
    bool Fenster = false; // window type, "-", "angeströmt" ("AF")
    bool Traeger = false; // the steel girder's inputs ("IR")
    // Ground contact and shading: with the cooling load "FB", "AW", "AF", "DA", else "AW", "FB".
    bool Erde = false;
    // The caption of the height: "Länge" for "DA", "FB", "DE", else "Höhe".
    QString HoeheCaption = QStringLiteral("Höhe");
};
// The parts of code Typ; none for a Typ outside 0..8.
WandTeile WandpanelTeile(int Typ, bool Kuehlung);

// The surface-entry panel's number fields as rows of tWand's table, each with the panel's text
// it is read from and the part of the panel that holds its field (Teil; nullptr: every code):
// the count, width and height (Masse), the winter neighbour temperature (Nachbar, with the
// row's condition that the field is open: WandNachbarOffen), the time shift (Aussenwand) and
// the joint permeability (Fugen). A row is asked exactly when the panel shows its field open
// (its part, by the room's use, and the table's condition, by the surface's kind).
struct Wandzeile : Satzzeile<tWand>
{
    QString WandpanelEingabe::*Text = nullptr;
    bool WandTeile::*Teil = nullptr;

    // Whether the row is asked of the surface W in a room with the cooling load or not.
    bool Gefragt(const tWand &W, bool Kuehlung) const;
};
std::span<const Wandzeile> Wandzeilen();
// Items of the wall-class box ("-", "1" .. "6"): the stored class is the index, "-" (and
// below 0) the room's class.
QStringList WandklassenItems();

// The information shown when shading and ground contact are both ticked.
extern const QString kSchattenUndErde;

// Checks the surface-entry panel: the visible parts by code and use, the record from the
// fields and whether it is complete. U-values resolve through Projekt.KWert; a number the box
// refuses (KwertTextAbgelehnt) gives Ablehnung. Each number field is read once through its
// binding over the record's value (kept while the field shows it): empty (the binding's
// empty, -1) makes the record incomplete, a refused one leaves the record's value and gives
// Ablehnung.
WandpanelZustand WandpanelPruefen(const WandpanelEingabe &E, const tProjekt &Projekt);

// Whether the panel's inputs Jetzt stand for another surface than Vorher (the inputs as it
// last showed a surface): another code, or an input of a part Jetzt's code shows by its
// room's use, numbers compared as their bindings read them ("2,5" and "2,50" alike). Inputs
// of parts the code hides are not taken and do not count.
bool WandpanelUnterscheidet(const WandpanelEingabe &Jetzt, const WandpanelEingabe &Vorher);

// Width and height (m) "typboxChange" presets for code Typ: width := room width for "FB",
// "DE", "DA", "AW", "IW"; height := room length for "FB", "DE", "DA", clear height +
// ceiling thickness for "IW", "AW" (a thickness not given counts as none, no height without
// a clear height); -1 (empty field) otherwise.
struct WandMasse
{
    double Breite = -1.0;
    double Hoehe = -1.0;
};
WandMasse TypVorgaben(int Typ, const tRaum &Raum);

// Orientation items of code Typ: "N".."NW" for "AW", "AT", "IW", "IT", "IR", the same and
// "H" for "AF", else "-". Empty for no code.
QStringList HRItems(int Typ);
// The orientation box is disabled for "FB", "DE", "DA".
bool HROhneWahl(int Typ);
// A stored orientation HR the enabled box of code Typ does not list (a hand-edited "s"): not
// empty, not "-", no item of HRItems.
bool HRUngelistet(int Typ, const QString &HR);

// Items of the type box: code, "|", name.
QStringList TypboxItems();
// Colour items of list 1 (outer wall) or 2 (roof): name, "|", ε, "|", a_s (1 decimal).
QStringList FarbItems(int Liste);
// The "Farbe" information for code Typ ("Aussenwand" for "AW", "Dach" otherwise).
QString FarbeText(int Typ);
// Door joint choices of an outer door (value, "|", text).
QStringList FugenItems();
// Rows of the summer neighbour temperature pick (room kind, "|", temperature text).
QStringList TnrSommerZeilen();

// The cells of a surface row, in column order "Typ", "Hr", "Anzahl", "Breite", "Höhe", "A",
// "-", "A'", "k-Wert", "t,Nr" (summer), "Q,K", "t,Nr" (winter), "Q,H", "l", "a", "A/N".
// Heizansicht: the heat view of a room with the heating load (Q,H, l, a, A/N filled).
// Flaeche and Kuehllast / Heizlast as tRaum::acalc and the calculations left them; a Typ
// outside 0..8 gives only the numbers, with empty code cells.
QStringList WandZellen(const tWand &Wand, bool Heizansicht, bool Unbeheizt);
// How messages name the surface of row Zeile (0-based) of code Typ: "Wände Zeile 3 (AW)";
// without the code for a Typ outside 0..8.
QString WandName(int Zeile, int Typ);

// Row picture of a surface code in the main window's strip; -1 for a code outside 0..8.
int WandZeilenBild(int Typ);

} // namespace frigano
