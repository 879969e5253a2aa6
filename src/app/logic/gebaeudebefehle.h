#pragma once

#include "rechenlauf.h"

#include <QList>
#include <QString>

#include <functional>

namespace frigano {

class ListViewCore;

// The floor rows of the project tree that hold rooms, in tree order, each with its rooms.
QList<Gebaeudeetage> GebaeudeetagenAusBaum(const ListViewCore &Baum);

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
