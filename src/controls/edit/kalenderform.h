#pragma once

#include "base/datetime.h"

namespace frigano {

// The date picker: a modal window with a month calendar. Datum is the start day on entry
// (whole days; a negative value: none, today is shown) and the confirmed day on return.
class tKalender_form
{
public:
    TDateTime Datum = 0.0;

    // Shows the picker modally, centred on the screen. Enter or a double click on a day
    // confirms, Esc and the close box cancel. True when confirmed; Datum then holds the
    // chosen day (a picker opened without a day and confirmed untouched keeps -1).
    bool Execute();
};

} // namespace frigano
