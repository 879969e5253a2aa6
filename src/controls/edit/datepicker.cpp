/*
 * Sends a date field's picker request to an installed function, or, while none is installed, to a
 * modal tKalender_form. That form works on a copy of the date and writes it back only when Execute
 * confirms.
 */
#include "datepicker.h"

#include "controls/calendar/kalenderform.h"

namespace frigano {

namespace {

bool runKalenderForm(TDateTime &Date)
{
    tKalender_form picker;
    picker.Datum = Date;
    if (!picker.Execute()) {
        return false;
    }
    Date = picker.Datum;
    return true;
}

DatePickerFunction &installedPicker()
{
    static DatePickerFunction picker;
    return picker;
}

} // namespace

bool RunDatePicker(TDateTime &Date)
{
    const DatePickerFunction &picker = installedPicker();
    return picker ? picker(Date) : runKalenderForm(Date);
}

void SetDatePicker(DatePickerFunction Picker)
{
    installedPicker() = std::move(Picker);
}

} // namespace frigano
