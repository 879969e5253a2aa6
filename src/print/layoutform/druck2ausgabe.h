#pragma once

#include "layoutdaten.h"

#include "print/layout/druckrender.h"
#include "print/layout/layoutpruefung.h"
#include "print/seitenspeicher.h"
#include "print/vorschau/druckausgabe.h"
#include "print/vorschau/logic/fensterdruck.h"
#include "print/vorschau/logic/vorschaunavigation.h"
#include "print/vorschau/seitenausgabe.h"

#include "model/druckdokument.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>

namespace frigano {

class DruckerZugang;
class TCanvasOri;
class TIniFile2;
class WarteAnzeige;

// What the layout print form does without a window: it holds its report document with the
// copy taken at each show, the layout renderer with the layout it prepares once per
// document, the page store, paging and zoom and its settings; it renders through the layout,
// prints, saves PDF files and mails them. Subject, author and recipient go into the PDF and
// the mail. Messages go through UiServices.
class Druck2Ausgabe
{
public:
    // clear(). The printer list is read on first need, the first render at the latest; the
    // pages then take the paper of Drucker's printer when there is one (else A4). Drucker
    // must outlive the object.
    explicit Druck2Ausgabe(DruckerZugang &Drucker);
    ~Druck2Ausgabe();
    Druck2Ausgabe(const Druck2Ausgabe &) = delete;
    Druck2Ausgabe &operator=(const Druck2Ausgabe &) = delete;

    // The document (Zeilen with its recording switch; Zeile turns CR LF and lone CR into
    // 0xFE, Diagramm and DiagrammAchse write the chart lines).
    DruckDokument &Dokument() { return m_dokument; }
    // The lines as they were at the last show; the renderer reads them.
    const QStringList &Druckkopie() const { return m_kopie; }
    TDruckRender &Renderer() { return m_renderer; }
    const SeitenSpeicher &Seiten() const { return m_seiten; }
    VorschauNavigation &Navigation() { return m_navigation; }
    FensterDruckLayout &Einstellungen() { return m_einstellungen; }
    const FensterDruckLayout &Einstellungen() const { return m_einstellungen; }
    int Druckeranzahl() { return m_ausgang.Druckeranzahl(); }
    bool Grau() const { return m_einstellungen.DiaSW; }
    // A render is running.
    bool Beschaeftigt() const { return m_rendern; }
    // The last render failed midway: its pages end where it stopped. The user is told
    // (unvollstaendigMeldung), the navigation's status says so, and the report is neither
    // printed nor saved nor mailed (unvollstaendigAbgelehnt).
    bool Unvollstaendig() const { return m_navigation.Unvollstaendig(); }
    void setWarteAnzeige(WarteAnzeige *Anzeige) { m_ausgang.setWarteAnzeige(Anzeige); }
    // The surface the renderer draws through (nullptr: its own). Not owned.
    void setOberflaeche(TCanvasOri *Oberflaeche) { m_oberflaeche = Oberflaeche; }

    // Subject (caption, PDF subject, mail subject and file name), PDF author and mail
    // recipient; clear() empties them.
    const QString &Betreff() const { return m_betreff; }
    void setBetreff(const QString &Betreff) { m_betreff = Betreff; }
    const QString &Autor() const { return m_autor; }
    void setAutor(const QString &Autor) { m_autor = Autor; }
    const QString &Empfaenger() const { return m_empfaenger; }
    void setEmpfaenger(const QString &Empfaenger) { m_empfaenger = Empfaenger; }

    // The letterhead tools print while on (the form's "Briefbogen").
    bool Briefbogen() const { return m_renderer.Briefbogen(); }
    void setBriefbogen(bool Ein) { m_renderer.setBriefbogen(Ein); }

    // The two layout entries as kept (copies of the streams).
    const TLayoutdata &Layoutdata() const { return m_layoutdata; }
    // Keeps a copy of Stream as entry [0]'s stream; an empty one drops it.
    void SetLayoutStream(const QByteArray &Stream);
    // Takes both entries: number and name copied; the stream copied when the number is above
    // 0 and a stream is given, else the kept stream dropped and the number set to 0.
    void SetLayoutdata(const TLayoutdata &Daten);
    // The layout was prepared for the current document.
    bool LayoutVorbereitet() const { return m_vorbereitet; }
    // The menu entry of the editor: "Layout bearbeiten", with " (" + name + ")" once a
    // prepared layout has a name.
    QString LayoutMenuetext() const;

    // Caption: publisher + " - " + program title + " - " + "Druckvorschau", and two blanks
    // and the subject when there is one.
    QString Titel() const;

    // Empties the document and its copy, the renderer's fields and output zones, the
    // subject, author and recipient, drops entry [0]'s stream; the layout is prepared anew
    // for the next document.
    void clear();

    // Showing the form: the copy of the lines is taken, the settings read (section
    // "FensterDruck" of Ini, or of the program ini; the thumbnail width at most
    // Bildschirmbreite), and the document rendered; then the zoom state (with the percent
    // for zsZoomOther) goes to the navigation.
    void zeigen(int Bildschirmbreite);
    void zeigen(TIniFile2 &Ini, int Bildschirmbreite);
    // Closing it: the zoom state and percent are kept, the settings written ("Thumbwidth"
    // from Thumbwidth), the pages dropped.
    void schliessen(int Thumbwidth);
    void schliessen(TIniFile2 &Ini, int Thumbwidth);

    // Renders the copy into the pages (entered while one runs: returns at once). A new
    // document has its layout prepared (LayoutVorbereiten) and its lines converted into the
    // layout's zones; a document already converted is painted from the output zones it gave.
    // Afterwards the navigation holds the page count and shows page 1.
    void ausgabe();
    // The layout for the document, once: "layout.xml" in the working folder, else entry
    // [0]'s stream, else the built-in default layout; each when the one before is missing or
    // cannot be read. A layout file that cannot be read or leaves the body too little room
    // (LayoutdateiPruefen) is not used and left as it is; the user is told once for each
    // state of the file (path and content) while this object lives.
    void LayoutVorbereiten();
    // The editor changed the layout: the prepared layout and the output zones are dropped
    // and the document converted again through the layout chain, then rendered.
    void layoutGeaendert();

    // "Ansicht und Druck farbig": grey mode off (Farbig) or on, then renders again.
    void setFarbig(bool Farbig);

    // "drucken": as the print preview's (no printer: the message; nothing while a render
    // runs), with the page shown as the selection and the copies by the driver.
    void drucken();
    // "Drucker einrichten...": no printer: the message; else the page setup, and when it is
    // confirmed the store takes the printer's paper and the document is rendered again.
    void druckerEinrichten();
    // The PDF button: the dialog opens at pdfOrdnerLayoutform(PDFPfad); the chosen name,
    // trimmed, becomes PDFPfad, a name ending with "." gets "pdf". The pages are written with
    // creator = the program's title and version, author and subject, and opened with
    // "AutoOpen"; a file not written shows "Fehler beim Speichern der Datei %a|".
    void pdfSichern(const PdfDateiWahl &Dialog);
    // The mail button: the pages go to mailDateinameLayoutform(Betreff) in the temporary
    // folder, the file is opened, and a mail to Empfaenger with subject Betreff (trimmed)
    // and the file attached goes to the mail program with its dialog. A file not written
    // shows "Fehler beim Speichern der Datei %a|" and no mail goes.
    void pdfMailen();

private:
    // True for a complete report; else shows unvollstaendigAbgelehnt.
    bool vollstaendig() const;
    TPDFDocumentInfo dokumentInfo() const;
    bool layoutAusStream(const QByteArray &Daten);
    // Reads and judges the layout file Datei; Zustand: its path and content as told.
    LayoutdateiUrteil layoutdateiPruefen(const QString &Datei, QByteArray &Zustand);

    DruckDokument m_dokument;
    QStringList m_kopie;
    // The lines the output zones were made from.
    QStringList m_konvertiert;
    TDruckRender m_renderer;
    SeitenSpeicher m_seiten;
    SeitenAusgabe m_ausgang;
    VorschauNavigation m_navigation;
    FensterDruckLayout m_einstellungen;
    TLayoutdata m_layoutdata;
    // The name of the layout last prepared.
    QString m_layoutName;
    TCanvasOri *m_oberflaeche = nullptr;
    QSet<QByteArray> m_gemeldeteLayoutdateien;
    QString m_betreff;
    QString m_autor;
    QString m_empfaenger;
    bool m_vorbereitet = false;
    bool m_konvertiertGueltig = false;
    bool m_geaendert = false;
    bool m_rendern = false;
};

} // namespace frigano
