#pragma once

#include "print/vorschau/logic/druckplan.h"

#include "print/pdfausgabe.h"

#include <QString>
#include <QStringList>

class QPrinter;

namespace frigano {

class DruckerZugang;
class SeitenSpeicher;
class WarteAnzeige;

// How the pages of a print preview leave the program, shared by the preview forms: the print
// job over a page store, the printer's paper and page setup, and the PDF file. Messages go
// through UiServices.
class SeitenAusgabe
{
public:
    // Reads nothing yet: the printer list is read on first need (bereitstellen). With
    // Waehlen the first printer is chosen there when none is. Drucker and Seiten must
    // outlive the object.
    SeitenAusgabe(DruckerZugang &Drucker, SeitenSpeicher &Seiten, bool Waehlen);

    // On the first call: reads the printer list and logs "Drucker:" + the number of
    // printers (grouped), then per printer a blank, its index, ":" and its name; with a
    // printer and Waehlen logs " Selected:" + the index of the chosen one (-1: none) and,
    // when none is chosen, chooses the first; with a printer the store takes its paper.
    // Later calls do nothing. Every command below that needs the printers calls it.
    void bereitstellen();
    // Number of printers found; 0: printing and printer setup refuse.
    int Druckeranzahl()
    {
        bereitstellen();
        return int(m_druckerNamen.size());
    }
    // With no printer shows "Auf diesem PC ist bisher kein Drucker verfügbar." and gives false.
    bool druckerPruefen();
    // The wait window the print job reports to (nullptr: none). Not owned.
    void setWarteAnzeige(WarteAnzeige *Anzeige) { m_warten = Anzeige; }

    // The print command once a printer is there: the printer gets the store's paper, the
    // print dialog is preset with all pages and one copy; when confirmed, "Drucken" is logged,
    // the wait window starts with "Seiten werden gedruckt...", the job title is the program
    // title, the store takes the printer's paper, and the pages of the plan (AktuelleSeite for
    // a selection, the copies by Weg) are printed full-page, each in its stored paper, in grey
    // with Grau, the progress going to the wait window, whose cancel aborts. Kopien holds the
    // copies asked for. True when the job printed (neither cancelled, aborted nor failed).
    bool drucken(int AktuelleSeite, bool Grau, Kopienweg Weg, int &Kopien);
    // The page setup: the printer gets the store's paper; true when it was confirmed, the
    // store then has the printer's paper.
    bool druckerEinrichten();

    // Writes the pages into Datei with Info (the hourglass meanwhile) and opens it when
    // Oeffnen; a file not written (or an exception of the writer) shows Fehlermeldung filled
    // with Datei and gives false.
    bool pdfSchreiben(const QString &Datei,
                      const TPDFDocumentInfo &Info,
                      bool Oeffnen,
                      const QString &Fehlermeldung);

private:
    // The paper of the printer (0.1 mm) to the store.
    void papierVomDrucker();
    bool seitenDrucken(QPrinter &Drucker, const DruckPlan &Plan, bool Grau);

    DruckerZugang &m_drucker;
    SeitenSpeicher &m_seiten;
    QStringList m_druckerNamen;
    WarteAnzeige *m_warten = nullptr;
    bool m_waehlen;
    bool m_bereit = false;
};

} // namespace frigano
