#pragma once

#include "bottombar.h"

namespace frigano {

// The foot bar of forms, in the style's FarbeFuss.
class TPanelFuss : public BottomBar
{
    Q_OBJECT
public:
    explicit TPanelFuss(QWidget *Owner = nullptr);
};

} // namespace frigano
