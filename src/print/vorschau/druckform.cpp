/*
 * TDruck is the preview window. It owns a DruckAusgabe, routes its buttons and menu entries to it,
 * and afterwards refreshes the page view and the status line. The controls are built in the
 * callback handed to SpaeterBauen, and each method that touches them calls Aufbauen first. Menu
 * toggles write straight into the DruckAusgabe settings, and FormClose stores those settings
 * through schliessen. After every render, nachRendern rebuilds the page view and then shows the
 * status.
 */
#include "druckform.h"

#include "druckerzugang.h"
#include "printpreview.h"
#include "thumbnailpreview.h"
#include "warteanzeige.h"

#include "controls/buttons/mybtn.h"
#include "controls/forms/applystil.h"
#include "controls/images/bildlisten.h"
#include "controls/menus/mymenuitem.h"
#include "controls/menus/mypopupmenu.h"
#include "controls/panels/mylabel.h"
#include "controls/panels/panelfuss.h"

#include "base/log.h"
#include "base/proginfo.h"

namespace frigano {

TDruck::TDruck(DruckerZugang &Drucker, QWidget *Owner)
    : VorschauForm(Owner)
    , m_drucker(Drucker)
    , m_ausgabe(Drucker)
{
    formEinrichten(QStringLiteral("Druck"));
    // The wait window is handed over at construction, so every print job reports its progress
    // there.
    m_ausgabe.setWarteAnzeige(WartenForm());
    SpaeterBauen(m_teile, [this] {
        aufbauen();
        // AutoOpen starts out checked; FormShow later sets it from the stored settings.
        m_autoopen->SetChecked(true);
        GrosseSymbole(true);
    });
}

TDruck::~TDruck()
{
    Log(QStringLiteral("Druckform.destroy"), 1);
    // The view lets go of the pages before clear() resets the report they come from.
    seitenLoslassen();
    m_ausgabe.clear();
    Log(QStringLiteral("Druckform.destroy"), -1);
}

void TDruck::clear()
{
    m_ausgabe.clear();
}

void TDruck::ausgabe()
{
    m_ausgabe.ausgabe();
    nachRendern();
}

void TDruck::nachRendern()
{
    Aufbauen();
    PP()->SeitenNeu();
    StatusZeigen();
}

void TDruck::StatusZeigen()
{
    Aufbauen();
    m_teile.statusZeigen(m_ausgabe.Navigation().Status());
}

void TDruck::setWarteAnzeige(WarteAnzeige *Anzeige)
{
    m_ausgabe.setWarteAnzeige(Anzeige);
}

void TDruck::FormShow()
{
    ApplyStil(this);
    setWindowTitle(m_ausgabe.Titel());
    SavePDFButton()->SetEnabled(true);
    mailbtn()->SetEnabled(true);
    m_ausgabe.zeigen();
    // This runs after zeigen, because zeigen is what reads the settings that the menu ticks and
    // the view's grey and annotation modes mirror.
    menueVonEinstellungen();
    faxbtn()->SetVisible(false);
    druckbereichZeigen();
    nachRendern();
    focusEntfernen();
}

void TDruck::menueVonEinstellungen()
{
    const FensterDruck &e = m_ausgabe.Einstellungen();
    m_autoopen->SetChecked(e.AutoOpen);
    m_externalPdf->SetChecked(e.externalPDF);
    m_druckfarbe->SetChecked(!e.DiaSW);
    m_druckgrenze->SetChecked(e.Druckgrenze);
    m_mehrfachIntern->SetChecked(e.MehrfachIntern);
    GrosseSymbole(e.big_icons);
    PP()->setGrau(e.DiaSW);
    PP()->setAnnotation(e.Druckgrenze);
}

void TDruck::FormClose()
{
    Aufbauen();
    // schliessen drops the pages, and SeitenNeu then makes the view drop its own hold on them.
    m_ausgabe.schliessen();
    PP()->SeitenNeu();
}

void TDruck::druckbereichZeigen()
{
    Aufbauen();
    m_teile.druckbereichZeigen(m_drucker, m_ausgabe.Druckeranzahl() > 0);
}

void TDruck::focusEntfernen()
{
    VorschauTeile::focusEntfernen(this);
}

void TDruck::PageBackbtnClick()
{
    m_teile.blaettern(-1);
    StatusZeigen();
}

void TDruck::PageVorbtnClick()
{
    m_teile.blaettern(1);
    StatusZeigen();
}

void TDruck::ZoominbtnClick(QObject *Sender)
{
    m_teile.zoomKlick(Sender);
    StatusZeigen();
}

void TDruck::DruckenbtnClick()
{
    focusEntfernen();
    m_ausgabe.drucken();
    // The printer area is refreshed after printing, since the print dialog can change the printer.
    druckbereichZeigen();
    StatusZeigen();
}

void TDruck::DruckersetupClick()
{
    focusEntfernen();
    m_ausgabe.druckerEinrichten();
    druckbereichZeigen();
    // nachRendern follows because a confirmed page setup renders the report again.
    nachRendern();
}

void TDruck::SavePDFButtonClick()
{
    focusEntfernen();
    m_ausgabe.pdfSichern([this](const QString &Ordner, const QString &Vorschlag, QString &Datei) {
        return PdfDateiDialog(this, Ordner, Vorschlag, Datei);
    });
}

void TDruck::mailbtnClick()
{
    m_ausgabe.pdfMailen();
}

void TDruck::druckfarbe1Click()
{
    // The tick is flipped first, and both the view's grey mode and the logic's colour mode are
    // taken from it. setFarbig renders again, which is why nachRendern follows.
    m_druckfarbe->SetChecked(!m_druckfarbe->Checked());
    PP()->setGrau(!m_druckfarbe->Checked());
    m_ausgabe.setFarbig(m_druckfarbe->Checked());
    nachRendern();
}

void TDruck::Druckgrenze1Click()
{
    m_druckgrenze->SetChecked(!m_druckgrenze->Checked());
    // The print limit only changes the view's annotation, so no new render is needed.
    m_ausgabe.Einstellungen().Druckgrenze = m_druckgrenze->Checked();
    PP()->setAnnotation(m_druckgrenze->Checked());
}

void TDruck::Mehrfachdruckintern1Click()
{
    m_mehrfachIntern->SetChecked(!m_mehrfachIntern->Checked());
    m_ausgabe.Einstellungen().MehrfachIntern = m_mehrfachIntern->Checked();
}

void TDruck::menu_autoopenClick()
{
    m_autoopen->SetChecked(!m_autoopen->Checked());
    m_ausgabe.Einstellungen().AutoOpen = m_autoopen->Checked();
}

void TDruck::menu_externalPDFClick()
{
    m_externalPdf->SetChecked(!m_externalPdf->Checked());
    m_ausgabe.Einstellungen().externalPDF = m_externalPdf->Checked();
}

void TDruck::menu_big_iconsClick()
{
    // The new state is taken from the current tick before the flip; GrosseSymbole then sets the
    // tick itself.
    const bool gross = !m_bigIcons->Checked();
    m_ausgabe.Einstellungen().big_icons = gross;
    GrosseSymbole(gross);
}

void TDruck::aufbauen()
{
    teileAufbauen(&m_ausgabe.Seiten(), &m_ausgabe.Navigation());
    // This is connected once, when the parts are built; every change reported by the preview
    // refreshes the status.
    connect(PP(), &TPrintPreview::Change, this, [this] { StatusZeigen(); });
    leisteVerbinden();
    menueAufbauen();
}

void TDruck::leisteVerbinden()
{
    Druckenbtn()->OnClick = [this](QObject *) { DruckenbtnClick(); };
    mailbtn()->OnClick = [this](QObject *) { mailbtnClick(); };
    SavePDFButton()->OnClick = [this](QObject *) { SavePDFButtonClick(); };
    PageBackbtn()->OnClick = [this](QObject *) { PageBackbtnClick(); };
    PageVorbtn()->OnClick = [this](QObject *) { PageVorbtnClick(); };
    // All six zoom buttons share one handler, and the Sender tells zoomKlick which button was
    // pressed.
    for (Tmybtn *b : {Zoominbtn(),
                      ZoomOutBtn(),
                      zoomOriginalbtn(),
                      zoomHeightbtn(),
                      zoomWidthbtn(),
                      zoomFitbtn()}) {
        b->OnClick = [this](QObject *Sender) { ZoominbtnClick(Sender); };
    }
}

void TDruck::menueAufbauen()
{
    menueBeginnen();
    const auto schalter = [this](const char *Name, const QString &Caption) {
        return VorschauTeile::menuEintrag(m_popup, Name, Caption, bi_none, true);
    };
    m_autoopen = schalter("menu_autoopen", QStringLiteral("PDF Datei nach Erstellung anzeigen"));
    m_externalPdf = schalter("menu_externalPDF", QStringLiteral("externen PDFcreator verwenden"));
    VorschauTeile::menuEintrag(m_popup, "N2", QStringLiteral("-"), bi_none);
    menueAnsicht();
    m_bigIcons = schalter("menu_big_icons", QStringLiteral("große Symbole"));
    m_mehrfachIntern = schalter("Mehrfachdruckintern1",
                                QStringLiteral("bei Ausdruck von mehreren Exemplaren interne "
                                               "Routine verwenden"));

    // The printer setup, colour and print limit entries are not made in this method, so their
    // handlers can only be set after menueBeginnen and menueAnsicht have run.
    m_druckersetup->OnClick = [this](QObject *) { DruckersetupClick(); };
    m_autoopen->OnClick = [this](QObject *) { menu_autoopenClick(); };
    m_externalPdf->OnClick = [this](QObject *) { menu_externalPDFClick(); };
    m_druckfarbe->OnClick = [this](QObject *) { druckfarbe1Click(); };
    m_druckgrenze->OnClick = [this](QObject *) { Druckgrenze1Click(); };
    m_bigIcons->OnClick = [this](QObject *) { menu_big_iconsClick(); };
    m_mehrfachIntern->OnClick = [this](QObject *) { Mehrfachdruckintern1Click(); };
}

void TDruck::GrosseSymbole(bool On)
{
    // Aufbauen comes first, so the icon tick and the layout exist even when this is called from
    // the constructor's deferred build.
    Aufbauen();
    m_bigIcons->SetChecked(On);
    m_teile.anordnen(On);
    StatusZeigen();
}

} // namespace frigano
