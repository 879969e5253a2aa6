#pragma once

#include "kuehlanwendung.h"
#include "seitenhalter.h"

#include "app/logic/hauptansicht.h"
#include "app/logic/kuehleinstellungen.h"
#include "app/logic/rechenlauf.h"

#include "controls/core/myform.h"

#include "base/programini.h"
#include "draw/stil.h"

#include <QString>

#include <functional>
#include <memory>

class QCloseEvent;
class QShowEvent;

namespace frigano {

class KuehlSteuerung;
class RaumEditor;
class Tmybtn;
class Tmylistview;
class TmySplitter;
class TMyPanel;
class TmyMenuItem;
class TmyPageControl;
class TmyPopupMenu;
class TmyTabSheet;
class TgvForm;
class tmyMainMenu;

// The main window's menus, sheets and pages, named as the form names them; the pages
// (SeitenTeile) belong to their holder.
struct KuehlFormTeile : SeitenTeile
{
    tmyMainMenu *MainMenu1 = nullptr;
    TmyMenuItem *Projektmnu = nullptr;
    TmyMenuItem *Neu1 = nullptr;
    TmyMenuItem *Laden1 = nullptr;
    TmyMenuItem *Speichern1 = nullptr;
    TmyMenuItem *Speichernunter1 = nullptr;
    TmyMenuItem *Einstellungen1 = nullptr;
    TmyMenuItem *Ende1 = nullptr;
    TmyMenuItem *Info1 = nullptr;
    TmyMenuItem *Vorschlagmailen1 = nullptr;
    TmyMenuItem *Screenshotmailen1 = nullptr;
    TmyMenuItem *AnleitungimInternet1 = nullptr;
    TmyMenuItem *ber1 = nullptr;
    TmyMenuItem *Homepagebesuchen1 = nullptr;
    TMyPanel *MyPanel1 = nullptr;
    Tmylistview *tree = nullptr;
    TmySplitter *TreeSplitter = nullptr;
    Tmylistview *ptree = nullptr;
    TmyPageControl *PageControl1 = nullptr;
    TmyTabSheet *Projektsheet = nullptr;
    TmyTabSheet *Raumsheet = nullptr;
    TmyTabSheet *SheetFenster = nullptr;
    TmyTabSheet *sheetKwert = nullptr;
    TMyPanel *gebaeudepanel = nullptr;
    Tmybtn *gebaeudeCoolbtn = nullptr;
    Tmybtn *gebaeudeHeatbtn = nullptr;
    TMyPanel *kopfpanel = nullptr;
    Tmybtn *UpdateRaumbtn = nullptr;
    Tmybtn *edvbtn = nullptr;
    Tmybtn *kurzbtn = nullptr;
    Tmybtn *Jahresbtn = nullptr;
    Tmybtn *heizbtn = nullptr;
    Tmybtn *skizzebtn = nullptr;
    Tmybtn *Raumaufbaubtn = nullptr;
    Tmybtn *Drehenbtn = nullptr;
    TmyPopupMenu *TreeMenu = nullptr;
    TmyMenuItem *NeueEtage1 = nullptr;
    TmyMenuItem *NeuerRaum1 = nullptr;
    TmyMenuItem *TreeUmbenennen = nullptr;
    TmyMenuItem *TreeKopieerstellen = nullptr;
    TmyMenuItem *TreeKopieren = nullptr;
    TmyMenuItem *TreeLschen = nullptr;
    TmyMenuItem *umKhllastergnzen = nullptr;
};

// The main window "KuehlForm": the project tree and the time-range list on the left, the
// sheets "Projekt", "Raum", "Fenster" and "k-Werte" on the right, the menus "Projekt" and
// "Hilfe". It owns the application object (project, working room, tables) and the project
// logic (KuehlSteuerung). Its first show restores its placement, writes the example project
// into the working folder when it is missing and loads the last project ("Datei" of the
// program ini); closing saves the project and writes the placement, "Datei" and "Skizze".
// Esc and Enter never close it; while a wait runs it takes no input and stays open.
class TKuehlForm : public TMyForm, private Hauptansicht, private KuehlFormTeile
{
    Q_OBJECT
public:
    // FormCreate: builds the window, the project and the working room.
    explicit TKuehlForm(QWidget *Owner = nullptr);
    // FormDestroy: the tree's floors and rooms, the working room, then the project.
    ~TKuehlForm() override;

    KuehlAnwendung &Anwendung() { return m_anwendung; }
    Projektdaten &Daten() { return m_anwendung.Daten; }
    // Shows the preview's report modally, named Titel (the PDF's title) and Art (the kind in
    // the proposed file name) for the project.
    void berichtZeigen(const QString &Titel, const QString &Art);
    // The project logic: project file, tree and time ranges.
    KuehlSteuerung &Steuerung() const { return *m_steuerung; }
    // The room editor on the sheet "Raum".
    RaumEditor &Raumeditor() const { return *m_raumEditor; }
    // The project page, the window-type page and the U-value page, through their holder
    // (Seitenhalter): each is built at the first show of its sheet or at the first use that
    // needs it; until then the project holds what it would show.
    TFrame_Projekt &Projektseite() { return m_seiten->Projektseite(); }
    TFrame_Fenster &Fensterseite() { return m_seiten->Fensterseite(); }
    Tkuehl_kWertform &KWertseite() { return m_seiten->KWertseite(); }
    // The glazing dialog of the window-type page.
    void SetGlasdialog(TgvForm *Form);

    QString Dateiname() const;
    // The room in the editor differs from the project's room (KuehlSteuerung::RaumGeaendert).
    bool RaumGeaendert() const;
    bool SpeichernOk() const;

    // Refreshes the pages from the project and shows the sheet "Raum" only when rooms exist.
    void SeitenAktualisieren();
    void RaumsheetPruefen();
    // The main page control's change handler (also the project page's callback).
    void PageControl1Change();

    // The window's own image strip ImageList1 (pictures 70..89).
    const TImageList &ImageList1() const { return m_imageList1; }
    // The placement the program ini keeps ("Fenster" + "KuehlForm").
    FormPlacement Placement() const;

    // Forms of later parts of the program; a menu item whose form is missing is disabled.
    std::function<void()> Einstellungen;
    std::function<void()> VorschlagMailen;
    std::function<void()> ScreenshotMailen;
    std::function<void()> Ueber;
    // The room sketch: shows it, tells whether it is visible, closes it.
    std::function<void()> SkizzeZeigen;
    std::function<bool()> SkizzeSichtbar;
    std::function<void()> SkizzeSchliessen;

    // Room calculation commands. Their report switches (unset: all
    // on) and the chart writer (the graph form in print mode over the working room; unset:
    // no charts); the cover sheet is the project page's.
    std::function<KuehlEinstellungen()> Berichtseinstellungen;
    std::function<void(bool edv, int Modus)> Diagrammschreiber;
    // "EDV-Verfahren", "KurzVerfahren", "Wärmebedarf", "Raumaufbau": the report of the room
    // in the editor, shown in the print preview; "Raumskizze" shows the sketch.
    void edvbtnClick();
    void kurzbtnClick();
    void heizbtnClick();
    void RaumaufbaubtnClick();
    void skizzebtnClick();

    // The manual's web address (build setting); empty hides "Anleitung im Internet", as an
    // empty home page (progInfo().WWW) hides "Homepage besuchen".
    QString AnleitungAdresse;

    // The menus, sheets and pages; the window alone sets them.
    const KuehlFormTeile &Teile() const { return *this; }

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    // Hauptansicht.
    void RaumsheetZeigen(bool Sichtbar) override;
    void ProjektsheetWaehlen() override;
    void RaumdatenWaehlen() override;
    void KuehlsheetWaehlen() override;
    void SichernFreigeben(bool Frei) override;

    // The room calculation commands on their buttons.
    void berichteVerbinden();

    // Layout.
    void aufbauen();
    void menuesAufbauen();
    void baumMenuAufbauen();
    void projektsheetAufbauen();
    void raumsheetAufbauen();
    // The buttons of the button bars side by side again after the styling changed their
    // widths.
    void knopfleistenOrdnen();

    // Building commands and the annual course: the document of the
    // print preview, cleared, for a calculation run; the cover-sheet writer of the reports.
    Rechenlauf rechenlauf();
    std::function<void(const QString &Titel)> deckblattschreiber();
    void gebaeudeCoolbtnClick();
    void gebaeudeHeatbtnClick();
    // Runs a building command over the tree's floors and shows its report.
    void gebaeudeBericht(
            const std::function<bool(const Rechenlauf &,
                                     const QList<Gebaeudeetage> &,
                                     const std::function<void(const QString &)> &)> &Befehl,
            const QString &Titel,
            const QString &Art);
    void JahresbtnClick();

    // FormShow, once; FormClose: false keeps the window open.
    void FormShow();
    bool FormClose();
    void ProjektmnuClick();
    void TreeMenuPopup();
    // "Laden..." and "Speichern unter..." through the project file dialogs.
    void loadbtnClick();
    void Speichernunter1Click();

    KuehlAnwendung m_anwendung;
    TImageList m_imageList1;
    std::unique_ptr<KuehlSteuerung> m_steuerung;
    RaumEditor *m_raumEditor = nullptr;
    std::unique_ptr<Seitenhalter> m_seiten;
    bool m_gezeigt = false;
    bool m_skizze = false;
    // "sichern" as KuehlSteuerung last enabled it, again after its bar was enabled.
    bool m_sichernFrei = false;
    // Set while the window is taken apart: its parts take no focus and no input.
    bool m_abbau = false;
};

} // namespace frigano
