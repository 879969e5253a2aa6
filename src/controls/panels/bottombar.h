#pragma once

#include "controls/core/plainpanel.h"

namespace frigano {

// The coloured bars at the foot of forms (TPanelFuss, TPanelBtn): 38 high, aligned to the
// bottom, without caption or border, in a colour of the style whatever the parent's colour.
class BottomBar : public PlainPanel
{
    Q_OBJECT
protected:
    BottomBar(QWidget *Owner, TColor Color);
};

} // namespace frigano
