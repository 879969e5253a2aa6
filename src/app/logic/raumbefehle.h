#pragma once

#include "kuehleinstellungen.h"

#include <QString>

#include <functional>

namespace frigano {

class DruckDokument;
class Projektraum;
class tProjekt;
class tRaum;
class VdiTabellen;

// What the room calculation commands work on and with. The room is the working room of
// the editor; without the project's room it edits (Bearbeitet) it is no room in the editor.
struct RaumBericht
{
    RaumBericht(DruckDokument &Druck_,
                tRaum &Raum_,
                const tProjekt &Projekt_,
                const VdiTabellen &Tabellen_,
                const KuehlEinstellungen &Einstellungen_)
        : Druck(Druck_)
        , Raum(Raum_)
        , Projekt(Projekt_)
        , Tabellen(Tabellen_)
        , Einstellungen(Einstellungen_)
    { }

    DruckDokument &Druck;
    tRaum &Raum;
    const tProjekt &Projekt;
    const VdiTabellen &Tabellen;
    KuehlEinstellungen Einstellungen;
    // The project's room the working room edits; nullptr: none, nothing is computed.
    const Projektraum *Bearbeitet = nullptr;
    // Copies the editor into the room; false when an entry is refused. Unset: accepted.
    std::function<bool()> Anwenden;
    // Empties the report document for a new report (the preview's clear). Unset: the
    // document's own clear.
    std::function<void()> Leeren;
    // Appends the project's cover sheet with the title. Unset: no cover sheet.
    std::function<void(const QString &Titel)> Deckblatt;
    // Appends the chart of the room's results in print mode: computer method (edv) modes
    // 10 and 11, short method 0..3, each block closed by its empty line. Unset: no charts.
    std::function<void(bool edv, int Modus)> Diagramm;
    // Shows an information box. Unset: the note is only logged.
    std::function<void(const QString &Text)> Hinweis;
    // A choice of the project that "Raumaufbau" reads is refused (its row of Projektzeilen): its
    // message, to go to its box. Unset: said through Hinweis.
    std::function<void(const QString &Text)> ProjektAbgelehnt;
};

// The notes "EDV-Verfahren" gives for a room that lacks a floor, walls, or a ceiling or roof,
// in that order (each surface kind counted by its code, the count Anz not looked at).
QStringList EdvHinweise(const tRaum &Raum);

// Each command builds its report in Druck and returns true when the preview is to be shown;
// false when it built nothing: no room in the editor, the editor refused, the room check
// refused (RaumPruefen; its RaumFehlerMeldung through Hinweis), or (cooling load commands)
// the room has no cooling load; false too, after the information
// NichtBerechenbarMeldung through Hinweis, when a result left the range of the room's
// results (tRaum::Ueberlauf).

// "EDV-Verfahren": notes, cover "Kühllastberechnung", properties (computer method, after
// acalc) and a page break, the computer method's cooling load, then page break, room head,
// chart 10, three blank lines, chart 11.
bool EdvBericht(RaumBericht &b);
// "KurzVerfahren": as "EDV-Verfahren" for the short method (with details), without notes;
// the charts 0 and 1 after the room head, 2 and 3 after a further page break and head.
bool KurzBericht(RaumBericht &b);
// "Wärmebedarf": cover "Wärmebedarfsberechnung", room head, the heating load with its report.
bool HeizBericht(RaumBericht &b);
// "Raumaufbau": the properties of the room in the editor, applied as for the other commands,
// for the project's method ("WerteEDV"), after acalc; false, after ProjektAbgelehnt, when a
// choice of the project that the properties read is refused (the choices of Projektzeilen: the
// zone, the month, the hour).
bool RaumaufbauBericht(RaumBericht &b);

} // namespace frigano
