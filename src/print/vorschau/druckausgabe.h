#pragma once

#include "print/vorschau/logic/fensterdruck.h"
#include "print/vorschau/logic/vorschaunavigation.h"
#include "seitenausgabe.h"

#include "print/renderer.h"
#include "print/seitenspeicher.h"

#include "model/druckdokument.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace frigano {

class DruckerZugang;
class TIniFile2;
class WarteAnzeige;

// The PDF save dialog as the save command needs it: opens in Ordner (may be empty: the
// dialog's choice) with the file name Vorschlag (may be empty), asks with overwrite prompt
// for a name of the filter "PDF-Datei (*.pdf)|*.pdf", default extension "pdf", in an
// existing folder; true with Datei set when confirmed.
using PdfDateiWahl
        = std::function<bool(const QString &Ordner, const QString &Vorschlag, QString &Datei)>;

// What a report says of itself in its PDF: its title (the PDF's title), its kind (for the
// proposed file name) and its project's number and name (the PDF's subject).
struct BerichtAngaben
{
    QString Titel;
    QString Art;
    QString ProjektNr;
    QString ProjektName;
};

// What the print preview does without a window: it holds the report document with the copy
// saved when the preview is shown, the renderer, the page store with the page records,
// paging and zoom, and the settings; it renders, prints, saves PDF files and mails them.
// The preview form routes its buttons, menu and keys here and paints Seiten() at the
// navigation's page and zoom (in grey while Grau()). Messages go through UiServices.
class DruckAusgabe
{
public:
    // In the log block "Druckform.create": clear(). The printer list is read, logged and
    // its first printer chosen (when none is) on first need, the first render at the latest;
    // the pages then take the printer's paper when there is one (else A4). Drucker must
    // outlive the object.
    explicit DruckAusgabe(DruckerZugang &Drucker);
    ~DruckAusgabe();
    DruckAusgabe(const DruckAusgabe &) = delete;
    DruckAusgabe &operator=(const DruckAusgabe &) = delete;

    // The report document the calculations write into.
    DruckDokument &Dokument() { return m_dokument; }
    // The lines as they were when the preview was last shown; every render starts from them.
    const QStringList &Kopie() const { return m_kopie; }
    DruckRenderer &Renderer() { return m_renderer; }
    const SeitenSpeicher &Seiten() const { return m_seiten; }
    // The page records of the last complete render.
    const QList<tseite> &Seitenliste() const { return m_seitenliste; }
    VorschauNavigation &Navigation() { return m_navigation; }
    const VorschauNavigation &Navigation() const { return m_navigation; }
    FensterDruck &Einstellungen() { return m_einstellungen; }
    const FensterDruck &Einstellungen() const { return m_einstellungen; }

    // Number of printers found; 0: printing and printer setup refuse.
    int Druckeranzahl() { return m_ausgang.Druckeranzahl(); }
    // The last print job ended neither aborted nor failed.
    bool Gedruckt() const { return m_gedruckt; }
    // Grey view and print ("DiaSW").
    bool Grau() const { return m_einstellungen.DiaSW; }
    // A render is running.
    bool Beschaeftigt() const { return m_rendern; }
    // The last render failed midway: its pages end where it stopped.
    bool Unvollstaendig() const { return m_navigation.Unvollstaendig(); }

    // The wait window the print job reports to (nullptr: none). Not owned.
    void setWarteAnzeige(WarteAnzeige *Anzeige) { m_ausgang.setWarteAnzeige(Anzeige); }

    // Caption of the preview: publisher + " - " + program title + " - " + "Druckvorschau".
    QString Titel() const;

    // The report being shown; clear() empties it.
    const BerichtAngaben &Bericht() const { return m_bericht; }
    void setBericht(const BerichtAngaben &Bericht) { m_bericht = Bericht; }
    // The PDF's document information: Creator = the program's title and version, Title = the
    // report's title, Subject = its project's number and name (a blank between).
    TPDFDocumentInfo pdfInfo() const;

    // Resets the report for the next one: the lines and the saved copy, margins 200 (left,
    // right, top, bottom), head y 100 and foot y 150 (0.1 mm), the first-page foot "°" and
    // the following set ("-", "", "", "-"), portrait, no page records, not printed, no
    // report information. The
    // first-page head lines, the fixed date text and the recording switch stay.
    void clear();

    // Showing the preview: saves the copy of the lines, reads the settings (section
    // "FensterDruck" of Ini, or of the program ini), not printed, renders, and sets the
    // zoom state (with the kept percent in zsZoomOther).
    void zeigen();
    void zeigen(TIniFile2 &Ini);
    // Closing it: keeps the zoom state and zoom, writes the settings, drops the page records
    // and the pages.
    void schliessen();
    void schliessen(TIniFile2 &Ini);

    // Renders the saved copy into the pages ("druck.ausgabe"). A render entered while one
    // runs returns at once. A failure midway is logged "druck.exception", the pages made so
    // far stay, the report counts as incomplete (Unvollstaendig, the navigation's status says
    // so) and the user is told (unvollstaendigMeldung); the next render runs normally. The
    // charts are drawn grey in grey mode. Afterwards the navigation holds the new page count
    // and shows page 1.
    void ausgabe();

    // "Ansicht und Druck farbig": grey mode off (Farbig) or on, then renders again.
    void setFarbig(bool Farbig);

    // An incomplete report is neither printed nor saved nor mailed: drucken, pdfSichern and
    // pdfMailen show unvollstaendigAbgelehnt and stop.
    // "&drucken": with no printer the message "Auf diesem PC ist bisher kein Drucker
    // verfügbar."; nothing while a render runs. Else the print dialog (preset with all
    // pages, one copy), then the job (druckPlanen; the internal repetition after
    // "MehrfachIntern"): full-page mode, each page in its stored paper and orientation,
    // grey in grey mode, progress to the wait window, whose cancel aborts. A job that was
    // aborted or failed is not printed. After a printed job of more than one copy the note
    // with "Diesen Hinweis nicht mehr anzeigen." follows unless switched off; its box
    // becomes "MehrfachdruckHintShown".
    void drucken();
    // "Drucker einrichten...": the same message with no printer; else the page setup, and
    // when confirmed the printer's paper is taken and the report rendered again.
    void druckerEinrichten();

    // Makes the PDF route of "externalPDF" ready (PDFVorbereiten); false stops the command.
    bool pdfVorbereiten();
    // "PDF": the dialog opens at pdfOrdnerVorschlag("Filename") with the name
    // pdfNamensvorschlag of the report's project and kind; the chosen name (trimmed)
    // becomes "Filename" and gets ".pdf" (pdfDateiname). A target that exists and cannot be
    // replaced (a folder, or in a folder without write right) gets "Die Datei %a konnte
    // nicht gelöscht werden. Bitte wählen Sie einen anderen Namen."; else the pages are
    // written (SaveAsPDF with pdfInfo()) and, with "AutoOpen", opened once
    // (StarteHTML). A PDF not written gives "Fehler beim Erstellen oder Speichern der Datei
    // %a|" with the file.
    void pdfSichern(const PdfDateiWahl &Dialog);
    // Mail: asks for the attachment's name ("brief.pdf", at most 255 characters), cleans it
    // (anhangDateiname; nothing left: stops silently), writes the pages to the temporary
    // folder under that name, opens it with "AutoOpen", and hands a mail with no recipient
    // and subject and the file attached to the mail program with its dialog (mailPerMapi).
    // A PDF not written gives "Fehler beim Speichern der Datei %a|" and no hand-off.
    void pdfMailen();

private:
    // True for a complete report; else shows unvollstaendigAbgelehnt.
    bool vollstaendig() const;
    // Writes the pages into Datei (the hourglass meanwhile) and opens it with "AutoOpen"; a
    // file not written shows Fehlermeldung filled with Datei and gives false.
    bool pdfSchreiben(const QString &Datei, const QString &Fehlermeldung);

    DruckDokument m_dokument;
    QStringList m_kopie;
    DruckRenderer m_renderer;
    SeitenSpeicher m_seiten;
    SeitenAusgabe m_ausgang;
    QList<tseite> m_seitenliste;
    VorschauNavigation m_navigation;
    FensterDruck m_einstellungen;
    BerichtAngaben m_bericht;
    bool m_gedruckt = false;
    bool m_rendern = false;
};

} // namespace frigano
