#pragma once

#include "model/projektdatei.h"

#include <QByteArray>
#include <QString>

namespace frigano {

class ListViewCore;
class Projektraum;
class tEtage;
class tProjekt;
class tRaum;
class tmylistitem;

// Pictures of the main window's own image strip ImageList1, positions 70..89.
namespace KuehlBild {
constexpr int Waermebedarf = 70;
constexpr int Projekt = 71;
constexpr int Etage = 72;
constexpr int Raum = 73;
constexpr int Aussenwand = 74;
constexpr int Fussboden = 75;
constexpr int Fenster = 78;
constexpr int Innenwand = 79;
constexpr int Aussentuer = 80;
constexpr int Innentuer = 81;
constexpr int Decke = 82;
constexpr int Dach = 83;
constexpr int Traeger = 84;
constexpr int Kuehllast = 85;
constexpr int Zeitraum = 86;
constexpr int RaumHeizung = 87;
constexpr int RaumKuehlung = 88;
constexpr int RaumBeide = 89;
} // namespace KuehlBild

// Picture of a room row by the room's use Typ (bit 0 heating load, bit 1 cooling load):
// 0 -> 73, 1 -> 87, 2 -> 88, 3 -> 89; higher bits are ignored.
int RaumBild(int Typ);

// The rows of the project tree refer to the project's records and own nothing: a floor row
// (level 0) to its tEtage, a room row (level 1) to its Projektraum. Rows of other levels refer
// to nothing. What is added, deleted or renamed goes through the project first.

// The floor of a floor row; nullptr for any other row or none.
tEtage *EtageVon(const tmylistitem *Zeile);
// The project's room of a room row; nullptr for any other row or none.
Projektraum *ProjektraumVon(const tmylistitem *Zeile);
// The room of a room row, to change (Projektraum::Aendern: its digest is forgotten). nullptr
// for any other row or none.
tRaum *RaumVon(const tmylistitem *Zeile);
// The room of a room row, to read only; nullptr for any other row or none.
const tRaum *RaumLesen(const tmylistitem *Zeile);
// The room of a room row for a calculation that leaves in it only what a save does not write
// (Projektraum::FuerErgebnisse: the digest stays). nullptr for any other row or none.
tRaum *RaumFuerErgebnisse(const tmylistitem *Zeile);
// The digest the project keeps for the room row's room; empty for any other row.
QByteArray RaumStandVon(const tmylistitem *Zeile);
// The floor row of a row: the row itself for a floor, its parent for a room; nullptr else.
tmylistitem *EtagenZeile(tmylistitem *Zeile);

// A new floor row for Etage after the last row, shown.
tmylistitem *EtagenzeileAnfuegen(ListViewCore &Baum, tEtage &Etage);
// A new room row for Raum as the last child of the floor row Etagenzeile, shown.
tmylistitem *RaumzeileAnfuegen(ListViewCore &Baum, tmylistitem *Etagenzeile, Projektraum &Raum);
// The tree emptied and filled anew with a row for each floor of Projekt and each of its rooms,
// in the project's order.
void BaumAufbauen(ListViewCore &Baum, tProjekt &Projekt);
// The row of the project's room Raum; nullptr for none.
tmylistitem *ZeileVon(const ListViewCore &Baum, const Projektraum *Raum);

// Row presentation: a floor shows picture 72 and its name, a room its title and RaumBild.
void BaumZeileAnzeigen(tmylistitem *Zeile);

// Text of a time-range row: for kind 0 "Zeitraumabhänfig" (uhrvon -2), "Personenabhängig"
// (-1), else uhrvon " bis " uhrbis; empty for other kinds.
QString ZeitraumText(const ZeitraumEintrag &Zeitraum);
// Picture of a time-range row: 86 for kind 0, else 0.
int ZeitraumBild(const ZeitraumEintrag &Zeitraum);
// The time range a row of the time-range list refers to; nullptr for none.
ZeitraumEintrag *ZeitraumVon(const tmylistitem *Zeile);
// Shows the row's time range (text and picture); nothing for a row without one.
void ZeitZeileAnzeigen(tmylistitem *Zeile);
// The time-range list emptied and filled anew with a row for each of Projekt's time ranges.
void ZeitenAufbauen(ListViewCore &Zeiten, tProjekt &Projekt);
// A new row for the project's time range Zeitraum after the last row, shown.
tmylistitem *ZeitzeileAnfuegen(ListViewCore &Zeiten, ZeitraumEintrag &Zeitraum);

} // namespace frigano
