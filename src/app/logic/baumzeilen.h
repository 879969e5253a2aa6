#pragma once

#include "model/projektdatei.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace frigano {

class tEtage;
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

// What a row of the project tree carries and owns: a floor (level 0) or a room (level 1).
// Rows of other levels carry nothing. RaumStand is the digest of the room row's section as
// a save writes it ("Level" and the room's keys, KuehlSteuerung), kept while nobody took the
// room for changing; empty: not known.
struct BaumObjekt
{
    std::unique_ptr<tEtage> Etage;
    std::unique_ptr<tRaum> Raum;
    QByteArray RaumStand;
};

// The floor of a floor row; nullptr for any other row or none.
tEtage *EtageVon(const tmylistitem *Zeile);
// The room of a room row, to change: the row's RaumStand is forgotten. nullptr for any other
// row or none.
tRaum *RaumVon(const tmylistitem *Zeile);
// The room of a room row, to read only; nullptr for any other row or none.
const tRaum *RaumLesen(const tmylistitem *Zeile);
// The room of a room row for a calculation that leaves in it only what a save does not write
// (a building run's yearly maxima): the row's RaumStand stays. nullptr for any other row or
// none.
tRaum *RaumFuerErgebnisse(const tmylistitem *Zeile);
// The room row's RaumStand; empty for any other row.
QByteArray RaumStandVon(const tmylistitem *Zeile);
// Keeps Stand as the room row's RaumStand; nothing for any other row.
void SetRaumStand(const tmylistitem *Zeile, const QByteArray &Stand);
// The floor row of a row: the row itself for a floor, its parent for a room; nullptr else.
tmylistitem *EtagenZeile(tmylistitem *Zeile);
// Frees what the row carries and forgets it.
void BaumObjektFreigeben(tmylistitem *Zeile);
// Gives a new floor row its floor and a new room row its room (floor := the parent row's
// floor); nothing for other rows.
void BaumObjektAnlegen(tmylistitem *Zeile);

// Row presentation: a floor shows picture 72 and its name, a room its title and RaumBild.
void BaumZeileAnzeigen(tmylistitem *Zeile);

// Text of a time-range row: for kind 0 "Zeitraumabhänfig" (uhrvon -2), "Personenabhängig"
// (-1), else uhrvon " bis " uhrbis; empty for other kinds.
QString ZeitraumText(const ZeitraumEintrag &Zeitraum);
// Picture of a time-range row: 86 for kind 0, else 0.
int ZeitraumBild(const ZeitraumEintrag &Zeitraum);
// The time range a row of the time-range list carries; nullptr for none.
ZeitraumEintrag *ZeitraumVon(const tmylistitem *Zeile);
// Shows the row's time range (text and picture); nothing for a row without one.
void ZeitZeileAnzeigen(tmylistitem *Zeile);

} // namespace frigano
