#pragma once

#include "base/clock.h"

#include <functional>

namespace frigano {

// Runs the date picker of a date field. Date: the field's day on entry (-1: none) and the
// confirmed day on return (-1: none); true when the user confirmed.
using DatePickerFunction = std::function<bool(TDateTime &Date)>;

// Runs the installed picker; by default a tKalender_form.
bool RunDatePicker(TDateTime &Date);
// Installs the picker date fields open; an empty function restores tKalender_form.
void SetDatePicker(DatePickerFunction Picker);

} // namespace frigano
