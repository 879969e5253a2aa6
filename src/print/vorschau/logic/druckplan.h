#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

namespace frigano {

// The range chosen in the print dialog: all pages, the selection (the current page), or
// the pages from..to.
enum class DruckBereich : quint8 { Alle, Auswahl, Seiten };

// What the print dialog is preset with and answers. Pages are 1-based.
struct DruckDialogDaten
{
    int MinSeite = 1;
    int MaxSeite = 1;
    int Von = 1;
    int Bis = 1;
    int Kopien = 1;
    bool Sortiert = true;
    DruckBereich Bereich = DruckBereich::Alle;
};

// The dialog's preset for Seitenzahl pages: 1..Seitenzahl (at least 1), one copy, sorted,
// all pages.
DruckDialogDaten druckDialogVorgabe(int Seitenzahl);

// How copies are made: by the printer driver, or by repeating the range inside the job
// ("MehrfachIntern").
enum class Kopienweg : quint8 { Treiber, Intern };

// One print job: the pages in the order they go to the printer (1-based; with the internal
// repetition the range once per copy) and the copy count for the driver.
struct DruckPlan
{
    QList<int> Seiten;
    int TreiberKopien = 1;
    bool Sortiert = true;
};

// The job for the dialog's answer over Seitenzahl stored pages with AktuelleSeite shown.
// The range: all pages; the selection = the current page (none when it is outside the
// pages); from..to kept within 1..Seitenzahl (none when from > to after that). Copies
// below 1 count as 1. Weg Intern repeats the range Kopien times and gives the driver one
// copy; Treiber takes the range once and gives the driver Kopien.
DruckPlan druckPlanen(const DruckDialogDaten &Wahl,
                      int Seitenzahl,
                      int AktuelleSeite,
                      Kopienweg Weg);

// The note on repeated copies is due after a job that printed (not aborted, not failed),
// when more than one copy was asked for and the note is not switched off.
bool mehrfachHinweisFaellig(bool Gedruckt, int Kopien, bool Abgeschaltet);

// "Sie wollten mehrere Seiten drucken. Stimmt die Anzahl der Seiten?" CR LF "(Falls nicht,
// kann die interne Methode im Druckmenü verändert werden)."
QString mehrfachHinweisText();
// "Diesen Hinweis nicht mehr anzeigen."
QString mehrfachHinweisSchalter();

// After a rendering that failed midway: "Der Bericht konnte nicht vollständig aufgebaut
// werden. Die Vorschau zeigt nur die Seiten bis zum Fehler. Drucken, PDF und E-Mail sind für
// diesen Bericht gesperrt."
QString unvollstaendigMeldung();
// Printing, saving or mailing such a report: "Dieser Bericht ist unvollständig. Er kann nicht
// gedruckt, als PDF gesichert oder verschickt werden."
QString unvollstaendigAbgelehnt();

} // namespace frigano
