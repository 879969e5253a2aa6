#pragma once

#include "druckausgabe.h"
#include "vorschauform.h"

#include <array>
#include <memory>

namespace frigano {

class DruckerZugang;
class TmyMenuItem;
class TmyPopupMenu;
class WarteAnzeige;

// The print preview form "Druckvorschau": holds the report document that the calculations
// write into, renders it into pages when shown, shows them with page thumbnails, pages and
// zooms, prints them, saves them as PDF and mails them. The application owns the one form.
// A report: clear(), lines appended to Dokument(), then ShowModal(). Each show reads the
// settings (section "FensterDruck" of the program ini) and renders the document from the
// copy saved at that moment; each close writes the settings back and drops the pages.
// Keys (the form sees them first): Esc closes, "+" / "-" of the number pad or the main
// keyboard zoom in and out, End and Home show the last and first page; Page Up, Page Down
// and the arrows scroll the page.
class TDruck : public VorschauForm
{
    Q_OBJECT
public:
    // Reads the printer list of Drucker (which must outlive the form) and clears the
    // document. The form takes the work area of the screen, at least 400 x 400 pixels.
    explicit TDruck(DruckerZugang &Drucker, QWidget *Owner = nullptr);
    ~TDruck() override;

    // The report document (TDruck.Zeilen with its recording switch and head lines).
    DruckDokument &Dokument() { return m_ausgabe.Dokument(); }
    // Rendering, printing, PDF and mail without the window.
    DruckAusgabe &Ausgabe() { return m_ausgabe; }

    // Resets the document for the next report (DruckAusgabe::clear).
    void clear();
    // Renders the copy saved at show into the pages and shows them (a render entered while
    // one runs returns at once); then StatusZeigen.
    void ausgabe();
    // Buttons and status labels after the current page and zoom: back, forward, zoom in and
    // out enabled while possible; "Seite 1/3" and "Zoom: 100%".
    void StatusZeigen();
    // Tool bar 50 pixels high with buttons of 40 and the large images, else 36 and 30.
    void GrosseSymbole(bool On);

    // The wait window that printing reports to: the control library's, unless another is
    // set here (nullptr: none; not owned).
    void setWarteAnzeige(WarteAnzeige *Anzeige);

    // The commands of the tool bar and the menu.
    void DruckenbtnClick();
    void DruckersetupClick();
    void SavePDFButtonClick();
    void mailbtnClick();

    TPanelFuss *Panel1() const { return Teile().Panel1; }
    Tmybtn *menubtn() const { return Teile().menubtn(); }
    Tmybtn *Druckenbtn() const { return Teile().Druckenbtn(); }
    Tmybtn *faxbtn() const { return Teile().faxbtn(); }
    Tmybtn *mailbtn() const { return Teile().mailbtn(); }
    Tmybtn *SavePDFButton() const { return Teile().SavePDFButton(); }
    Tmybtn *btnSpace1() const { return Teile().btnSpace1(); }
    Tmybtn *PageBackbtn() const { return Teile().PageBackbtn(); }
    Tmybtn *PageVorbtn() const { return Teile().PageVorbtn(); }
    Tmybtn *btnSpace2() const { return Teile().btnSpace2(); }
    Tmybtn *Zoominbtn() const { return Teile().Zoominbtn(); }
    Tmybtn *ZoomOutBtn() const { return Teile().ZoomOutBtn(); }
    Tmybtn *zoomOriginalbtn() const { return Teile().zoomOriginalbtn(); }
    Tmybtn *zoomHeightbtn() const { return Teile().zoomHeightbtn(); }
    Tmybtn *zoomWidthbtn() const { return Teile().zoomWidthbtn(); }
    Tmybtn *zoomFitbtn() const { return Teile().zoomFitbtn(); }
    // The fifteen buttons of the tool bar in their keyboard chain.
    const std::array<Tmybtn *, 15> &Leiste() const { return Teile().Leiste; }
    TMyLabel *Labelseite() const { return Teile().Labelseite; }
    TMyLabel *labelzoom() const { return Teile().labelzoom; }
    TMyPanel *PanelLeft() const { return Teile().PanelLeft; }
    TThumbnailPreview *ThumbnailPreview() const { return Teile().ThumbnailPreview; }
    TmySplitter *Splitter() const { return Teile().Splitter; }
    TMyPanel *PanelMain() const { return Teile().PanelMain; }
    TPrintPreview *PP() const { return Teile().PP; }
    TmyMenuItem *menu_autoopen() const { return Gebaut(m_autoopen); }
    TmyMenuItem *menu_externalPDF() const { return Gebaut(m_externalPdf); }
    TmyMenuItem *menu_big_icons() const { return Gebaut(m_bigIcons); }
    TmyMenuItem *Mehrfachdruckintern1() const { return Gebaut(m_mehrfachIntern); }

private:
    void aufbauen();
    void leisteVerbinden();
    void menueAufbauen();
    void FormShow() override;
    void FormClose() override;
    // The preview and the status after the core rendered.
    void nachRendern();
    void menueVonEinstellungen();
    // The printable area of the printer to the preview, 0.1 mm from the paper's edges.
    void druckbereichZeigen();
    void focusEntfernen();

    void PageBackbtnClick();
    void PageVorbtnClick();
    void ZoominbtnClick(QObject *Sender);
    void druckfarbe1Click();
    void Druckgrenze1Click();
    void Mehrfachdruckintern1Click();
    void menu_autoopenClick();
    void menu_externalPDFClick();
    void menu_big_iconsClick();

    DruckerZugang &m_drucker;
    DruckAusgabe m_ausgabe;

    TmyMenuItem *m_autoopen = nullptr;
    TmyMenuItem *m_externalPdf = nullptr;
    TmyMenuItem *m_bigIcons = nullptr;
    TmyMenuItem *m_mehrfachIntern = nullptr;
};

} // namespace frigano
