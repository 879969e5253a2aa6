#include "druckform.h"

#include "druckerzugang.h"
#include "printpreview.h"
#include "thumbnailpreview.h"
#include "warteanzeige.h"

#include "controls/buttons/mybtn.h"
#include "controls/forms/applystil.h"
#include "controls/menus/mymenuitem.h"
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
    aufbauen();
    m_ausgabe.setWarteAnzeige(WartenForm());
    m_autoopen->SetChecked(true);
    GrosseSymbole(true);
}

TDruck::~TDruck()
{
    Log(QStringLiteral("Druckform.destroy"), 1);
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
    PP()->SeitenNeu();
    StatusZeigen();
}

void TDruck::StatusZeigen()
{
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
    m_ausgabe.schliessen();
    PP()->SeitenNeu();
}

void TDruck::druckbereichZeigen()
{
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
    druckbereichZeigen();
    StatusZeigen();
}

void TDruck::DruckersetupClick()
{
    focusEntfernen();
    m_ausgabe.druckerEinrichten();
    druckbereichZeigen();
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
    m_druckfarbe->SetChecked(!m_druckfarbe->Checked());
    PP()->setGrau(!m_druckfarbe->Checked());
    m_ausgabe.setFarbig(m_druckfarbe->Checked());
    nachRendern();
}

void TDruck::Druckgrenze1Click()
{
    m_druckgrenze->SetChecked(!m_druckgrenze->Checked());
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
    const bool gross = !m_bigIcons->Checked();
    m_ausgabe.Einstellungen().big_icons = gross;
    GrosseSymbole(gross);
}

} // namespace frigano
