#pragma once

#include "bottombar.h"

namespace frigano {

// The bar of dialogs on which the buttons sit, in the style's FarbeButtonPanel.
class TPanelBtn : public BottomBar
{
    Q_OBJECT
public:
    explicit TPanelBtn(QWidget *Owner = nullptr);
};

} // namespace frigano
