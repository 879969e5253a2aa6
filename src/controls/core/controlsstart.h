#pragma once

namespace frigano {

// The control library's start, once before the first form: creates the text collector
// (so message placeholders are filled), loads the built-in image lists into the style
// record and installs the real dialogs as the user-interface services (dialogUiServices).
void ControlsStart();
// The library's end: frees the wait window, puts the services' logging default back when
// the real dialogs are installed, empties the image lists, frees the registry of extra form
// checks and the text collector.
void ControlsEnd();

} // namespace frigano
