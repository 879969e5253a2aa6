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
    // Reads the printer list. Drucker and Seiten must outlive the object.
    SeitenAusgabe(DruckerZugang &Drucker, SeitenSpeicher &Seiten);

    // Number of printers found at creation; 0: printing and printer setup refuse.
    int Druckeranzahl() const { return int(m_druckerNamen.size()); }
    // Logs "Drucker:" + the number of printers (grouped), then per printer a blank, its
    // index, ":" and its name.
    void druckerMelden() const;
    // With a printer: logs " Selected:" + the index of the chosen one (-1: none) and, when
    // none is chosen, chooses the first.
    void druckerWaehlen();
    // With no printer shows "Auf diesem PC ist bisher kein Drucker verfügbar." and gives false.
    bool druckerPruefen() const;
    // The wait window the print job reports to (nullptr: none). Not owned.
    void setWarteAnzeige(WarteAnzeige *Anzeige) { m_warten = Anzeige; }
    // The paper of the printer (0.1 mm) to the store.
    void papierVomDrucker();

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
    bool seitenDrucken(QPrinter &Drucker, const DruckPlan &Plan, bool Grau);

    DruckerZugang &m_drucker;
    SeitenSpeicher &m_seiten;
    QStringList m_druckerNamen;
    WarteAnzeige *m_warten = nullptr;
};

} // namespace frigano
