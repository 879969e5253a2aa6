#pragma once

#include "mybtn.h"

namespace frigano {

// The OK button of dialogs: 80 wide, "&Ok" with bi_ok, ModalResult 1 (mrOk), the default
// button.
class TBtnOk : public Tmybtn
{
    Q_OBJECT
public:
    explicit TBtnOk(QWidget *Owner = nullptr);
};

} // namespace frigano
