#include "druckform.h"

#include "printpreview.h"

#include "controls/buttons/mybtn.h"
#include "controls/images/bildlisten.h"
#include "controls/menus/mymenuitem.h"
#include "controls/menus/mypopupmenu.h"

namespace frigano {

void TDruck::aufbauen()
{
    formAufbauen(QStringLiteral("Druck"), &m_ausgabe.Seiten(), &m_ausgabe.Navigation());
    connect(PP(), &TPrintPreview::Change, this, [this] { StatusZeigen(); });
    leisteVerbinden();
    menueAufbauen();
}

void TDruck::leisteVerbinden()
{
    menubtn()->OnClick = [this](QObject *) { m_popup->PopupAtButton(menubtn()); };
    Druckenbtn()->OnClick = [this](QObject *) { DruckenbtnClick(); };
    mailbtn()->OnClick = [this](QObject *) { mailbtnClick(); };
    SavePDFButton()->OnClick = [this](QObject *) { SavePDFButtonClick(); };
    PageBackbtn()->OnClick = [this](QObject *) { PageBackbtnClick(); };
    PageVorbtn()->OnClick = [this](QObject *) { PageVorbtnClick(); };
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
    m_popup = new TmyPopupMenu(this);
    m_popup->SetName(QStringLiteral("PopupMenu"));
    const auto eintrag = [this](const char *Name, const QString &Caption, tbild Bild) {
        return VorschauTeile::menuEintrag(m_popup, Name, Caption, Bild);
    };
    const auto schalter = [this](const char *Name, const QString &Caption, tbild Bild) {
        return VorschauTeile::menuEintrag(m_popup, Name, Caption, Bild, true);
    };
    m_druckersetup = eintrag("Druckersetup", QStringLiteral("Drucker einrichten..."), bi_Drucker);
    eintrag("N1", QStringLiteral("-"), bi_none);
    m_dateiladen = eintrag("Dateiladen1", QStringLiteral("Datei laden..."), bi_Open);
    m_dateisichern = eintrag("Dateisichern1", QStringLiteral("Datei sichern..."), bi_save);
    m_autoopen = schalter("menu_autoopen",
                          QStringLiteral("PDF Datei nach Erstellung anzeigen"),
                          bi_none);
    m_externalPdf = schalter("menu_externalPDF",
                             QStringLiteral("externen PDFcreator verwenden"),
                             bi_none);
    eintrag("N2", QStringLiteral("-"), bi_none);
    m_druckfarbe = schalter("druckfarbe1", QStringLiteral("Ansicht und Druck farbig"), bi_Farbe);
    m_druckgrenze = schalter("Druckgrenze1",
                             QStringLiteral("Druckgrenzen anzeigen"),
                             bi_DruckGrenze);
    m_sonderzeichen = eintrag("Sonderzeichen1", QStringLiteral("Sonderzeichen anzeigen"), bi_none);
    m_bigIcons = schalter("menu_big_icons", QStringLiteral("große Symbole"), bi_none);
    m_mehrfachIntern = schalter("Mehrfachdruckintern1",
                                QStringLiteral("bei Ausdruck von mehreren Exemplaren interne "
                                               "Routine verwenden"),
                                bi_none);
    // Entries without a command stay hidden.
    m_dateiladen->SetVisible(false);
    m_dateisichern->SetVisible(false);
    m_sonderzeichen->SetVisible(false);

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
    m_bigIcons->SetChecked(On);
    m_teile.anordnen(On);
    StatusZeigen();
}

} // namespace frigano
