#pragma once

namespace frigano {

// The control library's start, once before the first form: creates the text collector
// (so message placeholders are filled) and loads the built-in image lists into the style
// record. The real dialogs of the user-interface services are installed here as the
// library gains them.
void ControlsStart();
// The library's end: empties the image lists and frees the text collector.
void ControlsEnd();

} // namespace frigano
