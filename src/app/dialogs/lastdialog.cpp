/*
 * Implements the shared frame of the load dialogs. The constructor sets the name, dialog window
 * flags, caption and client size, and registers the deferred build of the OK/Cancel bar. Each show
 * applies the style, fills the controls with the loading flag raised, then runs Pruefen once and
 * moves the focus.
 */
#include "lastdialog.h"

#include "controls/buttons/btncancel.h"
#include "controls/buttons/btnok.h"
#include "controls/forms/applystil.h"
#include "controls/forms/checkcontrols.h"
#include "controls/images/bildlisten.h"
#include "controls/panels/mylabel.h"
#include "controls/panels/panelbtn.h"

#include "base/proginfo.h"

namespace frigano {

TLastDialog::TLastDialog(const QString &Name, const QString &Caption, bool MitTitel, QSize Client)
{
    setObjectName(Name);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    // Example: with MitTitel and the program title T, the caption "Beleuchtung" becomes "T -
    // Beleuchtung".
    SetCaption(MitTitel ? progInfo().Titel + QStringLiteral(" - ") + Caption : Caption);
    resize(Client);
    SpaeterBauen(static_cast<LastLeiste &>(*this), [this] { leisteBauen(); });
}

void TLastDialog::leisteBauen()
{
    Panel = new TPanelBtn(this);
    Panel->setObjectName(QStringLiteral("PanelBtn"));
    BtnOk = new TBtnOk(Panel);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnOk->move(10, 5);
    BtnCancel = new TBtnCancel(Panel);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    BtnCancel->move(110, 5);
    BtnCancel->SetCancel(true);
}

TLastDialog::~TLastDialog() = default;

void TLastDialog::Pruefen()
{
    if (m_laden) {
        return;
    }
    // OK is disabled before the dialog's check runs, so it stays disabled if pruefeEintrag throws.
    BtnOk->SetEnabled(false);
    const bool ok = pruefeEintrag();
    QString meldung;
    BtnOk->SetEnabled(ok && !HasInvalidControls(this, meldung));
}

void TLastDialog::showEvent(QShowEvent *e)
{
    TMyForm::showEvent(e);
    ApplyStil(this);
    m_laden = true;
    // The flag is lowered again even when fuellen throws; otherwise every later Pruefen would
    // return early and leave OK as it was.
    try {
        fuellen();
    } catch (...) {
        m_laden = false;
        throw;
    }
    m_laden = false;
    // Runs after the flag is lowered because Pruefen does nothing while loading, so the freshly
    // filled record is checked once.
    Pruefen();
    fokussieren();
}

} // namespace frigano
