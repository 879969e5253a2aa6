#include "lastdialog.h"

#include "controls/buttons/btncancel.h"
#include "controls/buttons/btnok.h"
#include "controls/core/formbau.h"
#include "controls/edit/edit2.h"
#include "controls/edit/logic/editrules.h"
#include "controls/forms/applystil.h"
#include "controls/forms/checkcontrols.h"
#include "controls/images/bildlisten.h"
#include "controls/panels/mylabel.h"
#include "controls/panels/panelbtn.h"

#include "base/proginfo.h"

#include <limits>

namespace frigano {

Zahlwert FeldWert(const TEdit2 *Field)
{
    const QString text = Field->Text().trimmed();
    if (text.isEmpty() || text == QStringLiteral("-") || !isNumberText(text)) {
        return {};
    }
    // Every number as typed, -1 too: one beyond the field's bounds is its error and keeps
    // OK disabled.
    return numberTextValue(text, Field->Na_Stellen());
}

void FeldSetzen(TEdit2 *Field, const Zahlwert &Wert)
{
    if (!Wert) {
        if (!Field->Text().isEmpty()) {
            Field->SetText(QString());
        }
        return;
    }
    Field->SetValr(*Wert);
}

TEdit2 *ZahlFeld(QWidget *Owner,
                 const QString &Name,
                 const QString &Caption,
                 const QRect &Ort,
                 int Decimals,
                 double MaxWert,
                 bool Negativ)
{
    TEdit2 *feld = formbau::zahlFeld(Owner,
                                     Name,
                                     Caption.isEmpty() ? QString() : Caption + u' ',
                                     Ort,
                                     Decimals);
    feld->SetNa_Negativ(Negativ);
    if (MaxWert > 0.0) {
        feld->SetMinWert(Negativ ? -MaxWert : 0.0);
        feld->SetMaxWert(MaxWert);
    } else if (Decimals == 0 && !Negativ) {
        // Counts, watts and hours go into the room's whole numbers (32 bits): typed beyond,
        // the field reports it and OK stays disabled.
        feld->SetMinWert(0.0);
        feld->SetMaxWert(std::numeric_limits<int>::max());
    }
    return feld;
}

TLastDialog::TLastDialog(const QString &Name, const QString &Caption, bool MitTitel, QSize Client)
{
    setObjectName(Name);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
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
    try {
        fuellen();
    } catch (...) {
        m_laden = false;
        throw;
    }
    m_laden = false;
    Pruefen();
    fokussieren();
}

} // namespace frigano
