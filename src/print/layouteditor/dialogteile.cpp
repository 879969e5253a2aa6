/*
 * Builds the pieces the layout editor's dialogs share: a panel with OK and cancel buttons, a
 * number field labelled in millimetres, and a styled modal run whose result becomes a bool.
 */
#include "dialogteile.h"

#include "controls/buttons/btncancel.h"
#include "controls/buttons/btnok.h"
#include "controls/core/formbau.h"
#include "controls/core/myform.h"
#include "controls/edit/edit2.h"
#include "controls/forms/applystil.h"
#include "controls/panels/panelbtn.h"

#include "base/uiservices.h"

namespace frigano {

TBtnOk *KnopfPanel(TMyForm &Form)
{
    auto *panel = new TPanelBtn(&Form);
    panel->setObjectName(QStringLiteral("PanelBtn"));
    auto *ok = new TBtnOk(panel);
    ok->setObjectName(QStringLiteral("BtnOk"));
    // Both buttons are placed from the form's right edge, 88 pixels apart; on a 400-pixel form OK
    // lands at x 224 and cancel at x 312.
    ok->move(Form.width() - 176, 6);
    auto *abbruch = new TBtnCancel(panel);
    abbruch->setObjectName(QStringLiteral("BtnCancel"));
    abbruch->move(Form.width() - 88, 6);
    return ok;
}

TEdit2 *MmFeld(QWidget *Parent, const char *Name, const QString &Caption, const QRect &Lage)
{
    TEdit2 *feld = formbau::zahlFeld(Parent, QLatin1String(Name), Caption, Lage, 1);
    feld->SetNa_Negativ(true);
    feld->SetCapRechts(QStringLiteral("mm"));
    return feld;
}

bool DialogAusfuehren(TMyForm &Form)
{
    ApplyStil(&Form, nullptr, false, true);
    // Only an mrOk result counts as success; any other way of closing returns false.
    return Form.ShowModal() == mrOk;
}

} // namespace frigano
