/*
 * Holds the project page, the window-type page and the U-value page and builds each only when it
 * is needed. The constructor gives each sheet a show handler that queues the build; the accessors
 * Projektseite, Fensterseite and KWertseite build on first use, so whichever comes first builds
 * the page and the other finds it built. Until FensterGezeigt is called, a new page is only
 * created and filled, because the window's own first show styles it. The ProjektSeiten overrides
 * pass each call to the pages already built. Without a page they only update the tab counts or
 * report no refusal.
 */
#include "seitenhalter.h"

#include "app/logic/kuehlsteuerung.h"
#include "app/dialogs/gvform.h"
#include "app/logic/raumpruefung.h"
#include "app/mainwindow/flaechenpanel.h"
#include "app/mainwindow/kuehlanwendung.h"
#include "app/mainwindow/raumeditor.h"
#include "app/pages/framefenster.h"
#include "app/pages/frameprojekt.h"
#include "app/pages/kwertform.h"

#include "controls/choice/mycheckbox.h"
#include "controls/edit/mycombobox.h"
#include "controls/forms/applystil.h"
#include "controls/pages/mypagecontrol.h"
#include "controls/pages/mytabsheet.h"

#include <QMetaObject>

namespace frigano {

namespace {

void sheetWaehlen(TmyTabSheet *Sheet)
{
    // A sheet without a page control is left as it is.
    if (Sheet->PageControl()) {
        Sheet->PageControl()->SetActivePage(Sheet);
    }
}

} // namespace

Seitenhalter::Seitenhalter(SeitenTeile &Teile, const SeitenKontext &Kontext)
    : m_teile(Teile)
    , m_kontext(Kontext)
{
    // Each build goes through its accessor, so a page already built by an earlier use is not built
    // a second time when its sheet shows.
    beimZeigenBauen(m_kontext.Projektsheet, [this] { Projektseite(); });
    beimZeigenBauen(m_kontext.SheetFenster, [this] { Fensterseite(); });
    beimZeigenBauen(m_kontext.sheetKwert, [this] { KWertseite(); });
}

Seitenhalter::~Seitenhalter()
{
    // Clears the project page's change handler, so the page no longer calls the window's handler
    // through this holder.
    Abbauen();
}

tProjekt &Seitenhalter::projekt() const
{
    return m_kontext.Anwendung->Daten.Projekt;
}

void Seitenhalter::Abbauen()
{
    if (m_teile.Frame_Projekt) {
        m_teile.Frame_Projekt->OnAenderung = nullptr;
    }
}

void Seitenhalter::FensterGezeigt()
{
    m_gezeigt = true;
}

TFrame_Projekt &Seitenhalter::Projektseite()
{
    if (!m_teile.Frame_Projekt) {
        projektseiteAufbauen();
    }
    return *m_teile.Frame_Projekt;
}

TFrame_Fenster &Seitenhalter::Fensterseite()
{
    if (!m_teile.FrameFenster) {
        fensterseiteAufbauen();
    }
    return *m_teile.FrameFenster;
}

Tkuehl_kWertform &Seitenhalter::KWertseite()
{
    if (!m_teile.kWertform) {
        kwertseiteAufbauen();
    }
    return *m_teile.kWertform;
}

void Seitenhalter::projektseiteAufbauen()
{
    // What the page takes from its fields may be spelled otherwise than the file has it (a
    // trimmed name): a project unchanged before counts as unchanged with the page.
    KuehlSteuerung &steuerung = *m_kontext.Steuerung;
    // Read before the page exists, because loading the page may make the project count as changed.
    // Before the window's first show nothing is recorded.
    const bool unveraendert = m_gezeigt && !steuerung.ProjektGeaendert();
    auto *seite = new TFrame_Projekt(m_kontext.Projektsheet, m_kontext.Bilder, *m_kontext.Anwendung);
    m_teile.Frame_Projekt = seite;
    seite->Init();
    // The window's handler may be empty; a change is then dropped.
    seite->OnAenderung = [this](QObject *) {
        if (m_kontext.ProjektGeaendert) {
            m_kontext.ProjektGeaendert();
        }
    };
    einfuegen(seite);
    seite->LadeProjekt(projekt());
    // Applies a view the room editor chose before this page existed.
    projektansichtZeigen();
    if (unveraendert) {
        steuerung.StandMerken();
    }
}

void Seitenhalter::fensterseiteAufbauen()
{
    auto *seite = new TFrame_Fenster(m_kontext.SheetFenster);
    m_teile.FrameFenster = seite;
    seite->SetAlign(alClient);
    seite->Projekt = &projekt();
    seite->Sheet = m_kontext.SheetFenster;
    seite->gvForm = m_gvForm;
    seite->Init();
    einfuegen(seite);
    seite->FensterZeigen();
    // The new page's U-value box starts with the same items as the surface panel's box.
    seite->KwertItemsUebernehmen(*m_kontext.Editor->Flaechen().Teile().kwertbox);
}

void Seitenhalter::kwertseiteAufbauen()
{
    auto *seite = new Tkuehl_kWertform(m_kontext.sheetKwert);
    m_teile.kWertform = seite;
    RaumEditor *editor = m_kontext.Editor;
    seite->KWerteGeaendert = [editor] { editor->KWertListeFuellen(); };
    KuehlSteuerung *steuerung = m_kontext.Steuerung;
    seite->Klaeren = [steuerung](OffeneAenderung &Aenderung) {
        return steuerung->AenderungKlaeren(Aenderung);
    };
    einfuegen(seite);
    seite->LadeProjekt(projekt());
}

void Seitenhalter::beimZeigenBauen(TmyTabSheet *Sheet, const std::function<void()> &Bauen)
{
    // Once the event that shows the sheet is through, and only when it still shows: a load
    // shows the sheet "Projekt" while the tree is empty, then the room's.
    QWidget *fenster = m_kontext.Fenster;
    Sheet->OnShow = [fenster, Sheet, Bauen](QObject *) {
        // Queued, so the build runs after the show event has finished. The visibility check skips
        // a sheet that was hidden again in the meantime.
        QMetaObject::invokeMethod(
                fenster,
                [Sheet, Bauen] {
                    if (Sheet->isVisible()) {
                        Bauen();
                    }
                },
                Qt::QueuedConnection);
    };
}

// Styled before it is filled, as the window's first show styles before the load.
void Seitenhalter::einfuegen(QWidget *Seite)
{
    // Before the first show the window's show styles it all and links its tab order.
    if (!m_gezeigt) {
        // Before the first show, the window's show styles every page and links the tab order, so
        // nothing more is needed here.
        return;
    }
    ApplyStil(Seite);
    Seite->show();
    // The whole window's tab order is linked again, so the new page's fields take their place in
    // it.
    ApplyTabOrder(m_kontext.Fenster);
}

void Seitenhalter::SetGlasdialog(TgvForm *Form)
{
    m_gvForm = Form;
    // A page built later takes the dialog from m_gvForm when it is built.
    if (m_teile.FrameFenster) {
        m_teile.FrameFenster->gvForm = Form;
    }
}

void Seitenhalter::ProjektansichtWaehlen(bool Waerme)
{
    m_waermeansicht = Waerme;
    projektansichtZeigen();
}

void Seitenhalter::projektansichtZeigen()
{
    // While the optional is empty, the editor has chosen no view and the page keeps its own sheet.
    if (TFrame_Projekt *seite = m_teile.Frame_Projekt; seite && m_waermeansicht) {
        seite->configsheet->SetActivePage(*m_waermeansicht ? seite->waermesheet : seite->kuehlsheet);
    }
}

void Seitenhalter::KwertboxUebernehmen(TMyComboBox &Box)
{
    if (m_teile.FrameFenster) {
        m_teile.FrameFenster->KwertItemsUebernehmen(Box);
    }
}

void Seitenhalter::KatalogfehlerZeigen(const RaumFehler &Fehler)
{
    // Any place other than a window type leads to the U-value page. The accessor builds the page
    // if it is not yet built.
    if (Fehler.Ort == RaumFehlerOrt::Fenstertyp) {
        sheetWaehlen(m_kontext.SheetFenster);
        Fensterseite().EintragZeigen(Fehler.Titel, Fehler.Bindung);
    } else {
        sheetWaehlen(m_kontext.sheetKwert);
        KWertseite().EintragZeigen(Fehler.Titel, Fehler.Bindung);
    }
}

Jahresschalter Seitenhalter::Jahresverlauf() const
{
    Jahresschalter schalter;
    // Without the page, the switches keep the values they are constructed with.
    if (const TFrame_Projekt *seite = m_teile.Frame_Projekt) {
        schalter.BeideVerfahren = seite->Jahrbeidechk->Checked();
        schalter.Drehen = seite->jahrdrehenchk->Checked();
    }
    return schalter;
}

void Seitenhalter::LadeProjekt(tProjekt &Projekt)
{
    if (m_teile.Frame_Projekt) {
        m_teile.Frame_Projekt->LadeProjekt(Projekt);
    }
    if (m_teile.kWertform) {
        m_teile.kWertform->LadeProjekt(Projekt);
    } else {
        // Without the page, only the tab shows the catalogue's size.
        m_kontext.sheetKwert->SetAnzahl(int(Projekt.KWerte.size()));
    }
}

void Seitenhalter::FensterZeigen(tProjekt &Projekt)
{
    if (m_teile.FrameFenster) {
        m_teile.FrameFenster->FensterZeigen();
    } else {
        m_kontext.SheetFenster->SetAnzahl(int(Projekt.Fenster.size()));
    }
}

void Seitenhalter::SpeichereProjekt(Projektkopf &Projekt)
{
    // Saving is the same as reading the project page's fields into the header.
    ProjektVonSeiten(Projekt);
}

void Seitenhalter::ProjektVonSeiten(Projektkopf &Projekt) const
{
    if (m_teile.Frame_Projekt) {
        m_teile.Frame_Projekt->SpeichereProjekt(Projekt);
    }
}

QString Seitenhalter::Ablehnung(const Projektkopf &Projekt) const
{
    // Without the page there is nothing to refuse, so the result is an empty string.
    return m_teile.Frame_Projekt ? m_teile.Frame_Projekt->Ablehnung(&Projekt) : QString();
}

void Seitenhalter::AblehnungZeigen(const Projektkopf *Stand)
{
    // The page is built here if needed, so that the refusal can be shown on it.
    sheetWaehlen(m_kontext.Projektsheet);
    Projektseite().AblehnungZeigen(Stand);
}

QString Seitenhalter::Projektfelder(Projektkopf &Projekt)
{
    // As after leaving the sheet; one field that refuses its number refuses the calculation.
    if (!m_teile.Frame_Projekt) {
        return QString();
    }
    // The fields are written into Projekt first; the page then checks its own fields, and an empty
    // text means the calculation may go on.
    m_teile.Frame_Projekt->SpeichereProjekt(Projekt);
    return m_teile.Frame_Projekt->Ablehnung();
}

QList<OffeneAenderung *> Seitenhalter::Aenderungen()
{
    // Only pages that exist can hold a pending edit. The window-type page comes before the U-value
    // page.
    QList<OffeneAenderung *> seiten;
    if (m_teile.FrameFenster) {
        seiten.append(m_teile.FrameFenster);
    }
    if (m_teile.kWertform) {
        seiten.append(m_teile.kWertform);
    }
    return seiten;
}

} // namespace frigano
