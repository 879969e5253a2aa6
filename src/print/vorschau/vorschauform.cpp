/*
 * Carries the form-level behaviour shared by the print preview forms: window setup, building the
 * parts and the popup menu, and turning Qt's show, close and key events into FormShow, FormClose
 * and preview commands. A subclass calls formEinrichten, teileAufbauen and the menu builders.
 * menueBeginnen must run before menueAnsicht, because it creates the m_popup that menueAnsicht
 * adds to. showEvent and done share m_gezeigt, so each shown period gets one FormShow and, when it
 * ends, one FormClose.
 */
#include "vorschauform.h"

#include "print/vorschau/logic/vorschaunavigation.h"
#include "printpreview.h"
#include "warteanzeige.h"

#include "controls/buttons/mybtn.h"
#include "controls/images/bildlisten.h"
#include "controls/menus/mymenuitem.h"
#include "controls/menus/mypopupmenu.h"

#include "draw/screen.h"

#include "base/proginfo.h"

#include <QKeyEvent>
#include <QShowEvent>

namespace frigano {

VorschauForm::VorschauForm(QWidget *Owner)
    : TMyForm(Owner)
    , m_warten(WartenFormAnzeige())
{ }

VorschauForm::~VorschauForm() = default;

void VorschauForm::menueBeginnen()
{
    // Created here; menueAnsicht later adds to this same menu and relies on it existing.
    m_popup = new TmyPopupMenu(this);
    m_popup->SetName(QStringLiteral("PopupMenu"));
    m_druckersetup = VorschauTeile::menuEintrag(m_popup,
                                                "Druckersetup",
                                                QStringLiteral("Drucker einrichten..."),
                                                bi_Drucker);
    VorschauTeile::menuEintrag(m_popup, "N1", QStringLiteral("-"), bi_none);
    m_dateiladen = VorschauTeile::menuEintrag(m_popup,
                                              "Dateiladen1",
                                              QStringLiteral("Datei laden..."),
                                              bi_Open);
    m_dateisichern = VorschauTeile::menuEintrag(m_popup,
                                                "Dateisichern1",
                                                QStringLiteral("Datei sichern..."),
                                                bi_save);
    m_dateiladen->SetVisible(false);
    m_dateisichern->SetVisible(false);
    // The menu button opens the popup at its own position. m_teile must already be built, because
    // menubtn comes from it.
    m_teile.menubtn()->OnClick = [this](QObject *) { m_popup->PopupAtButton(m_teile.menubtn()); };
}

void VorschauForm::menueAnsicht()
{
    m_druckfarbe = VorschauTeile::menuEintrag(m_popup,
                                              "druckfarbe1",
                                              QStringLiteral("Ansicht und Druck farbig"),
                                              bi_Farbe,
                                              true);
    m_druckgrenze = VorschauTeile::menuEintrag(m_popup,
                                               "Druckgrenze1",
                                               QStringLiteral("Druckgrenzen anzeigen"),
                                               bi_DruckGrenze,
                                               true);
    m_sonderzeichen = VorschauTeile::menuEintrag(m_popup,
                                                 "Sonderzeichen1",
                                                 QStringLiteral("Sonderzeichen anzeigen"),
                                                 bi_none);
    m_sonderzeichen->SetVisible(false);
    m_druckfarbe->SetChecked(true);
    m_druckgrenze->SetChecked(true);
}

void VorschauForm::formEinrichten(const QString &Name)
{
    setObjectName(Name);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    SetCaption(QStringLiteral("Druckvorschau"));
    SetKeyPreview(true);
    setMinimumSize(400, 400);
    const QRect arbeitsbereich = GetWorkArea();
    // An empty work area leaves the geometry Qt chose.
    if (!arbeitsbereich.isEmpty()) {
        setGeometry(arbeitsbereich);
    }
}

void VorschauForm::teileAufbauen(const SeitenSpeicher *Seiten, VorschauNavigation *Navigation)
{
    m_teile.aufbauen(this, Seiten, Navigation);
}

void VorschauForm::seitenLoslassen()
{
    // Set even when no preview was built, since the program end does not depend on the parts.
    ProgrammEndet = true;
    if (!m_teile.PP) {
        return;
    }
    // Disconnects first, so any signal the preview sends during setQuelle(nullptr) no longer
    // reaches this form while it is being destroyed.
    disconnect(m_teile.PP, nullptr, this, nullptr);
    m_teile.PP->setQuelle(nullptr, nullptr);
}

void VorschauForm::showEvent(QShowEvent *e)
{
    // Spontaneous shows, which the window system sends, are skipped. m_gezeigt keeps a second
    // programmatic show from running FormShow again before done clears it.
    if (!e->spontaneous() && !m_gezeigt) {
        m_gezeigt = true;
        // The icon's picture strip is decoded here, not at the program start.
        SetFormIcon(bi_Print, this);
        FormShow();
    }
    TMyForm::showEvent(e);
}

void VorschauForm::done(int r)
{
    // Only a form that ran FormShow runs FormClose. Clearing the minimised and maximised flags
    // makes the next show open in the normal state.
    if (m_gezeigt) {
        m_gezeigt = false;
        FormClose();
        setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    }
    TMyForm::done(r);
}

void VorschauForm::KeyDown(QObject *Sender, quint16 &Key, TShiftState Shift)
{
    TMyForm::KeyDown(Sender, Key, Shift);
    // Aufbauen is called before taste, which uses the preview from the parts.
    Aufbauen();
    // The navigation handles the key first; only a key it reports as Schliessen closes the form.
    if (m_teile.taste(Key) == VorschauTaste::Schliessen) {
        close();
    }
}

void VorschauForm::keyPressEvent(QKeyEvent *e)
{
    TMyForm::keyPressEvent(e);
    // Keys that reach the form itself (no control has the focus) scroll the page too.
    m_teile.PP->Taste(VirtualKeyFromQtKey(e->key(), e->modifiers()));
}

} // namespace frigano
