/*
 * Shows a modal calendar window and writes the day the user confirms back into Datum. A
 * non-negative Datum preselects its day; otherwise today is shown. Double-clicking a day or
 * pressing Enter confirms, and Esc cancels.
 */
#include "kalenderform.h"

#include "controls/core/align.h"
#include "controls/core/myform.h"
#include "controls/images/bildlisten.h"

#include "draw/screen.h"
#include "base/uiservices.h"

#include <QCalendarWidget>

#include <cmath>

namespace frigano {

bool tKalender_form::Execute()
{
    TMyForm form;
    form.SetCaption(QStringLiteral("Kalender"));
    SetFormIcon(bi_Kalender, &form);
    form.resize(750, 540);
    auto *calendar = new QCalendarWidget(&form);
    calendar->setObjectName(QStringLiteral("kalender"));
    calendar->setGridVisible(true);
    SetAlign(calendar, alClient);

    // A non-negative Datum is a start day; floor drops its time of day before the calendar gets
    // it.
    const bool hadDay = Datum >= 0.0;
    calendar->setSelectedDate(hadDay ? fromTDateTime(std::floor(Datum)).date()
                                     : clock().now().date());
    // Starts true when a day was given, so confirming without a click returns that day; without
    // one, only a selection change yields a day instead of -1.
    bool chosen = hadDay;
    QObject::connect(calendar, &QCalendarWidget::selectionChanged, &form, [&] { chosen = true; });
    QObject::connect(calendar, &QCalendarWidget::activated, &form, [&] {
        form.SetModalResult(mrOk);
    });
    form.OnKeyPress = [&](QObject *, QChar &Key) {
        // Key code 13 is Enter and 27 is Esc.
        if (Key.unicode() == 13) {
            form.SetModalResult(mrOk);
        } else if (Key.unicode() == 27) {
            form.SetModalResult(mrCancel);
        }
    };
    form.move(CenteredTopLeft(GetWorkArea(), form.size()));
    if (form.ShowModal() != mrOk) {
        return false;
    }
    Datum = chosen ? toTDateTime(QDateTime(calendar->selectedDate(), QTime(0, 0))) : -1.0;
    return true;
}

} // namespace frigano
