#pragma once

#include "base/clock.h"

namespace frigano {

// The date picker of the date fields: the year calendar with week numbers in a modal window
// of its own, 750 x 540 client pixels, centred over the window that opens it. The caller sets Datum, runs
// Execute and, on true, takes Datum back.
class tKalender_form
{
public:
    // The start day on entry (cut to whole days; negative or 0: none), the confirmed day on
    // return (-1: none chosen).
    TDateTime Datum = 0;

    // Runs the picker modally. Enter, the close button "Ok" and a double click confirm; Esc
    // and the close box cancel; "+" and "-" move a day. True when confirmed; Datum then holds
    // the calendar's selection. Window and calendar are freed before it returns.
    bool Execute();
};

} // namespace frigano
