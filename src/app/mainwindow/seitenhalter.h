#pragma once

#include "app/logic/jahresverlauf.h"
#include "app/logic/projektseiten.h"

#include <functional>
#include <optional>

class QWidget;

namespace frigano {

class KuehlAnwendung;
class KuehlSteuerung;
class RaumEditor;
class TFrame_Fenster;
class TFrame_Projekt;
class TImageList;
class TMyComboBox;
class TgvForm;
class Tkuehl_kWertform;
class TmyTabSheet;
struct RaumFehler;

// The pages on the main window's sheets "Projekt", "Fenster" and "k-Werte": nullptr until
// built. Their holder (Seitenhalter) alone sets and reads them.
struct SeitenTeile
{
    TFrame_Projekt *Frame_Projekt = nullptr;
    TFrame_Fenster *FrameFenster = nullptr;
    Tkuehl_kWertform *kWertform = nullptr;
};

// What the pages are built with: the main window (styling and tab order), their sheets, the
// window's image strip, the application (project, working room, preview), the project logic,
// the room editor (the U-value boxes), the project tree (the deletion checks) and the window's
// handler of a change of the project page. Not owned.
struct SeitenKontext
{
    QWidget *Fenster = nullptr;
    TmyTabSheet *Projektsheet = nullptr;
    TmyTabSheet *SheetFenster = nullptr;
    TmyTabSheet *sheetKwert = nullptr;
    const TImageList *Bilder = nullptr;
    KuehlAnwendung *Anwendung = nullptr;
    KuehlSteuerung *Steuerung = nullptr;
    RaumEditor *Editor = nullptr;
    std::function<void()> ProjektGeaendert;
};

// The one holder of the project page, the window-type page and the U-value page. Each is
// built at the first show of its sheet, or at the first use that needs it (Projektseite,
// Fensterseite, KWertseite); only the holder knows which are built. Until a page is built the
// project holds all it would show and take: the holder leaves the project as it is, counts
// its entries on the tabs and refuses nothing. A page built later shows the project; a project
// unchanged before counts as unchanged with the page.
class Seitenhalter : public ProjektSeiten
{
public:
    // Builds no page yet; each sheet builds its page when it shows.
    Seitenhalter(SeitenTeile &Teile, const SeitenKontext &Kontext);
    ~Seitenhalter() override;
    Seitenhalter(const Seitenhalter &) = delete;
    Seitenhalter &operator=(const Seitenhalter &) = delete;

    // The pages, built first where not yet.
    TFrame_Projekt &Projektseite();
    TFrame_Fenster &Fensterseite();
    Tkuehl_kWertform &KWertseite();

    // The window has shown: a page built from now on is styled, shown and in the tab order.
    void FensterGezeigt();
    // The window is taken apart: the project page reports no more changes.
    void Abbauen();
    // The glazing dialog of the window-type page.
    void SetGlasdialog(TgvForm *Form);
    // The project page's sheet with the room editor's view (heat: true, or cooling), also for
    // a page built later.
    void ProjektansichtWaehlen(bool Waerme);
    // The window-type page's U-value box takes the items of the surface panel's Box.
    void KwertboxUebernehmen(TMyComboBox &Box);
    // Leads to the window type or U-value entry of a refused value on its page.
    void KatalogfehlerZeigen(const RaumFehler &Fehler);
    // The annual course's switches of the project page (a page not built: both off, as its
    // boxes start).
    Jahresschalter Jahresverlauf() const;

    // ProjektSeiten.
    void LadeProjekt(tProjekt &Projekt) override;
    void FensterZeigen(tProjekt &Projekt) override;
    void SpeichereProjekt(Projektkopf &Projekt) override;
    void ProjektVonSeiten(Projektkopf &Projekt) const override;
    QString Ablehnung(const Projektkopf &Projekt) const override;
    void AblehnungZeigen(const Projektkopf *Stand) override;
    QString Projektfelder(Projektkopf &Projekt) override;
    QList<OffeneAenderung *> Aenderungen() override;

private:
    void projektseiteAufbauen();
    void fensterseiteAufbauen();
    void kwertseiteAufbauen();
    // Builds a page at the show of its sheet.
    void beimZeigenBauen(TmyTabSheet *Sheet, const std::function<void()> &Bauen);
    // A page built after the window's first show: styled, shown and in the tab order.
    void einfuegen(QWidget *Seite);
    void projektansichtZeigen();
    tProjekt &projekt() const;

    SeitenTeile &m_teile;
    SeitenKontext m_kontext;
    TgvForm *m_gvForm = nullptr;
    // The project page's sheet as the room editor last chose it (heat: true).
    std::optional<bool> m_waermeansicht;
    bool m_gezeigt = false;
};

} // namespace frigano
