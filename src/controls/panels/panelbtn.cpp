/*
 * Builds a BottomBar with the button-panel colour read from the current style at creation.
 */
#include "panelbtn.h"

#include "draw/stil.h"

namespace frigano {

TPanelBtn::TPanelBtn(QWidget *Owner)
    : BottomBar(Owner, currentStil().FarbeButtonPanel)
{ }

} // namespace frigano
