#pragma once

namespace frigano {

class TMyComboBox;

// Empties the box's text; a read-only box keeps its text while it has items.
void auswahlLeeren(TMyComboBox *Box);
// Selects Index, or nothing when the box has no such item (a hand-edited file).
void auswahlWaehlen(TMyComboBox *Box, int Index);

} // namespace frigano
