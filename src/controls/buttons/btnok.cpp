/*
 * Sets up the dialog OK button; Autosize goes off first so the AdjustSize call in SetImage keeps
 * the 80 width.
 */
#include "btnok.h"

#include "base/uiservices.h"

namespace frigano {

TBtnOk::TBtnOk(QWidget *Owner)
    : Tmybtn(Owner)
{
    SetAutosize(false);
    resize(80, height());
    SetCaption(QStringLiteral("&Ok"));
    SetModalResult(mrOk);
    SetDefault(true);
    SetImage(bi_ok);
}

} // namespace frigano
