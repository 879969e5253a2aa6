/*
 * Builds a BottomBar with the foot colour read from the current style at creation.
 */
#include "panelfuss.h"

#include "draw/stil.h"

namespace frigano {

TPanelFuss::TPanelFuss(QWidget *Owner)
    : BottomBar(Owner, currentStil().FarbeFuss)
{ }

} // namespace frigano
