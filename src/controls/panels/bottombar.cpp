/*
 * Makes a 38-pixel-high bar in the given colour, aligned to the bottom of its owner.
 */
#include "bottombar.h"

namespace frigano {

BottomBar::BottomBar(QWidget *Owner, TColor Color)
    : PlainPanel(Owner)
{
    resize(width(), 38);
    SetColor(Color);
    SetAlign(alBottom);
}

} // namespace frigano
