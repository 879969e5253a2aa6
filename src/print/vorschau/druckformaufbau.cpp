/*
 * Builds and wires the print preview form's widgets. aufbauen lays out the shared preview parts
 * over the output's own pages and navigation and ties the preview's Change signal to StatusZeigen.
 * It then hooks the tool bar buttons to their commands and builds the popup menu. The menu's
 * entries are created in call order, and their handlers are assigned only after all of them exist.
 * GrosseSymbole dereferences m_bigIcons, so it needs menueAufbauen to have run first.
 */
#include "druckform.h"

#include "printpreview.h"

#include "controls/buttons/mybtn.h"
#include "controls/images/bildlisten.h"
#include "controls/menus/mymenuitem.h"
#include "controls/menus/mypopupmenu.h"

namespace frigano {

void TDruck::aufbauen()
{
    // The parts are built over pointers into m_ausgabe, so paging and zoom in the view act on the
    // same pages and navigation that rendering fills.
    formAufbauen(QStringLiteral("Druck"), &m_ausgabe.Seiten(), &m_ausgabe.Navigation());
    // Every Change of the preview refreshes the buttons and labels, so they follow scrolling and
    // zooming done inside the preview itself.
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
    // All six zoom buttons share one handler, which tells them apart only by the Sender it is
    // given.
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
    // Each switch is a checkable entry (last argument true) of m_popup without an image; the
    // separator below is made without that flag.
    const auto schalter = [this](const char *Name, const QString &Caption) {
        return VorschauTeile::menuEintrag(m_popup, Name, Caption, bi_none, true);
    };
    m_autoopen = schalter("menu_autoopen", QStringLiteral("PDF Datei nach Erstellung anzeigen"));
    m_externalPdf = schalter("menu_externalPDF", QStringLiteral("externen PDFcreator verwenden"));
    VorschauTeile::menuEintrag(m_popup, "N2", QStringLiteral("-"), bi_none);
    // The view entries land between the separator and the big-icons switch, because entries appear
    // in the order they are created.
    menueAnsicht();
    m_bigIcons = schalter("menu_big_icons", QStringLiteral("große Symbole"));
    m_mehrfachIntern = schalter("Mehrfachdruckintern1",
                                QStringLiteral("bei Ausdruck von mehreren Exemplaren interne "
                                               "Routine verwenden"));

    // m_druckersetup, m_druckfarbe and m_druckgrenze are not set in this file but are dereferenced
    // here, so the menu calls above must have built them.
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
    // The menu check is set first so it matches the layout and the status refreshed after it.
    m_bigIcons->SetChecked(On);
    m_teile.anordnen(On);
    StatusZeigen();
}

} // namespace frigano
