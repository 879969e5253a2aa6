#pragma once

#include "druck2ausgabe.h"
#include "layoutdaten.h"

#include "print/vorschau/vorschauform.h"

#include <memory>

namespace frigano {

class DruckerZugang;
class TMyCheckbox;
class TmyMenuItem;
class TmyPopupMenu;
class WarteAnzeige;

// The layout print form "Druckvorschau": the print preview's twin that prints its document
// through a report layout (Druck2Ausgabe). The start block creates it last of all forms; no
// command of the program shows it. Tool bar, thumbnails, preview, keys, print, PDF and mail
// as in the print preview; its own are the check box "Briefbogen" (letterhead tools on or
// off), the menu entry "Layout bearbeiten" and a click on the tool bar's free area, which
// open the layout editor. Each show reads six keys of section "FensterDruck" and
// "Thumbwidth" (the thumbnail column's width, at most the screen's) and renders; each close
// writes them back.
class TDruck2 : public VorschauForm
{
    Q_OBJECT
public:
    // Drucker must outlive the form. The form takes the work area of the screen, at least
    // 400 x 400 pixels.
    explicit TDruck2(DruckerZugang &Drucker, QWidget *Owner = nullptr);
    ~TDruck2() override;

    // The document (TDruck2.Zeilen with Zeile, Diagramm, DiagrammAchse and the recording
    // switch).
    DruckDokument &Dokument() { return m_ausgabe.Dokument(); }
    Druck2Ausgabe &Ausgabe() { return m_ausgabe; }
    void clear() { m_ausgabe.clear(); }

    void setBetreff(const QString &Betreff) { m_ausgabe.setBetreff(Betreff); }
    void setAutor(const QString &Autor) { m_ausgabe.setAutor(Autor); }
    void setEmpfaenger(const QString &Empfaenger) { m_ausgabe.setEmpfaenger(Empfaenger); }

    // The layout editor "Layout bearbeiten" opens: TDruck_Layoutedit (LayoutBearbeiten) unless
    // another is set (empty: the command only renders again).
    void setLayoutBearbeiter(LayoutBearbeiter Bearbeiter) { m_bearbeiter = std::move(Bearbeiter); }
    // The wait window printing reports to: the control library's unless another is set
    // (nullptr: none; not owned).
    void setWarteAnzeige(WarteAnzeige *Anzeige);

    // Renders the document (briefly ignored while a render runs), then the status.
    void ausgabe();
    // Buttons and labels after the page and zoom ("Seite 1/2", "Zoom: 100%").
    void StatusAktualisieren();

    // The commands.
    void DruckenbtnClick();
    void DruckersetupClick();
    void SavePDFButtonClick();
    void mailbtnClick();
    // The layout editor with both layout entries and the renderer's fields; the entries it
    // leaves are taken back, a changed layout is converted again, and the document rendered.
    void LayoutBearbeitenClick();

    TPanelFuss *Panel1() const { return Teile().Panel1; }
    TPrintPreview *PP() const { return Teile().PP; }
    TMyCheckbox *Briefbogen() const { return Gebaut(m_briefbogen); }
    TmyMenuItem *LayoutBearbeiten1() const { return Gebaut(m_layoutBearbeiten); }
    TmyMenuItem *menu_autoopen() const { return Gebaut(m_autoopen); }

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void aufbauen();
    void menueAufbauen();
    void FormShow() override;
    void FormClose() override;
    void nachRendern();

    DruckerZugang &m_drucker;
    Druck2Ausgabe m_ausgabe;
    LayoutBearbeiter m_bearbeiter;

    TMyCheckbox *m_briefbogen = nullptr;
    TmyMenuItem *m_layoutBearbeiten = nullptr;
    TmyMenuItem *m_autoopen = nullptr;
};

} // namespace frigano
