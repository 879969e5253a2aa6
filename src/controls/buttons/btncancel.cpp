/*
 * Sets up the dialog cancel button; Autosize goes off first so the AdjustSize call in SetImage
 * keeps the 80 width.
 */
#include "btncancel.h"

#include "base/uiservices.h"

namespace frigano {

TBtnCancel::TBtnCancel(QWidget *Owner)
    : Tmybtn(Owner)
{
    SetAutosize(false);
    resize(80, height());
    SetCaption(QStringLiteral("&Abbruch"));
    SetModalResult(mrCancel);
    SetImage(bi_cancel);
    SetCancel(true);
}

} // namespace frigano
