#pragma once

#include "raumpruefung.h"
#include "rechenlauf.h"

#include <QList>
#include <QString>

#include <functional>

namespace frigano {

// The floors of Projekt that hold rooms, in the project's order, each with its name and its
// rooms. The rooms keep their digests (Projektraum::FuerErgebnisse): the building commands
// change nothing in a room that a save writes.
QList<Gebaeudeetage> Gebaeudeetagen(tProjekt &Projekt);

// A room of the building that the room check refuses, with its floor's caption.
struct AbgelehnterRaum
{
    QString Etage;
    tRaum *Raum = nullptr;
    QList<RaumFehler> Fehler;
};
// The rooms of Etagen with the use Nutzung ("Typ" bit: 2 cooling load, 1 heating load), or a
// use beyond its list, that RaumPruefen refuses with the project Projekt, in tree order.
QList<AbgelehnterRaum> GebaeudePruefen(const QList<Gebaeudeetage> &Etagen,
                                       int Nutzung,
                                       const tProjekt &Projekt);
// One information naming every refused room with its floor and its first fault (at most 50
// rooms, then how many more); the names whole, whatever they hold (PlatzhalterFuellen).
QString GebaeudeAblehnungText(const QList<AbgelehnterRaum> &Raeume);

// Both building commands compute nothing and write nothing when a value of the project is
// refused (ProjektPruefen; Lauf.ProjektAbgelehnt gets its message) or the room check refuses
// one of their rooms (Lauf.Abgelehnt gets GebaeudeAblehnungText and the first such room); the
// result is false then.

// Cover sheet with its title ("Kühllastberechnung", "Wärmebedarfsberechnung"); unset when
// the settings leave it out.
using Deckblattschreiber = std::function<void(const QString &Titel)>;

// "Gebäudekühllast": every room with cooling load through the twelve months, the 12 × 24 table
// of the building's hourly loads (each room "Anzahl" times), the building's maximum, two
// charts and the simultaneity table. Each visit calculates on a fresh copy of the row's room;
// the row's room receives only its yearly maximum. Month and recording are restored and the
// wait window ended on every way out. False (nothing written) when Etagen is empty.
bool Gebaeudekuehllast(const Rechenlauf &Lauf,
                       const QList<Gebaeudeetage> &Etagen,
                       const Deckblattschreiber &Deckblatt);

// Simultaneity factor ζ of the building heat demand: 0.7 above 10 m in a low-wind region.
double Gleichzeitigkeitsfaktor(const tProjekt &Projekt);

// "Gebäudewärmebedarf": per heated room Q_T and Q_L after DIN 4701, their building sums and
// Σ Anzahl·Q_T + ζ·Σ Anzahl·Q_L. Heizlast returns a room's norm heat demand Q_N = Q_T + Q_L
// (unset: tRaum::heizlast without report), its ventilation share stays in
// Lueftungswaermebedarf. False (nothing written) when Etagen is empty.
bool Gebaeudewaermebedarf(const Rechenlauf &Lauf,
                          const QList<Gebaeudeetage> &Etagen,
                          const Deckblattschreiber &Deckblatt,
                          const std::function<double(tRaum &Raum)> &Heizlast = {});

} // namespace frigano
