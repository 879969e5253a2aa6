/*
 * Runs the date picker in a fixed-size dialog built on the stack, with a client-filling tKalender
 * started on Datum. Through key preview, Enter maps to OK and Esc to Cancel, and a double click
 * also confirms; typed characters are passed to the calendar. Datum is written back only when the
 * dialog ends with OK, and the calendar, a child of the form, goes with it when Execute returns.
 */
#include "kalenderform.h"

#include "kalender.h"

#include "controls/core/myform.h"
#include "controls/images/bildlisten.h"

#include "base/proginfo.h"
#include "base/stringlib.h"
#include "base/textcollector.h"
#include "base/uiservices.h"

namespace frigano {

bool tKalender_form::Execute()
{
    TMyForm form;
    form.setObjectName(QStringLiteral("KalenderForm"));
    form.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                        | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    SetFormIcon(bi_Kalender, &form);
    const TProgInfo &info = progInfo();
    form.SetCaption(info.Titel + ConcatNonEmpty(QStringLiteral(" "), info.WWW)
                    + QStringLiteral(" - ") + TranslateText(QStringLiteral("Kalender")));
    form.setFixedSize(750, 540);

    auto *kalender = new tKalender(&form);
    kalender->setObjectName(QStringLiteral("Kalender"));
    kalender->SetWochenZahlen(true);
    kalender->SetAlign(alClient);
    kalender->OnDblClick = [&form](QObject *) { form.SetModalResult(mrOk); };
    kalender->Start(Datum);

    form.SetKeyPreview(true);
    form.OnKeyDown = [&form](QObject *, quint16 &Key, TShiftState) {
        if (Key == 13) {
            form.SetModalResult(mrOk);
        } else if (Key == 27) {
            form.SetModalResult(mrCancel);
        }
    };
    form.OnKeyPress = [kalender](QObject *, QChar &Key) { kalender->Zeichen(Key); };
    kalender->setFocus();

    const bool ok = form.ShowModal() == mrOk;
    if (ok) {
        Datum = kalender->Datum();
    }
    return ok;
}

} // namespace frigano
