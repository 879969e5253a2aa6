#pragma once

#include "mybtn.h"

namespace frigano {

// The cancel button of dialogs: 80 wide, "&Abbruch" with bi_cancel, ModalResult 2 (mrCancel), pressed by Esc.
class TBtnCancel : public Tmybtn
{
    Q_OBJECT
public:
    explicit TBtnCancel(QWidget *Owner = nullptr);
};

} // namespace frigano
