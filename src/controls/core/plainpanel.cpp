#include "plainpanel.h"

#include "mycontrol.h"

namespace frigano {

PlainPanel::PlainPanel(QWidget *Owner)
    : QWidget(Owner)
{
    SetColor(clBtnFace);
}

void PlainPanel::SetColor(TColor Value)
{
    m_color = Value;
    SetBackgroundColor(this, Value);
}

} // namespace frigano
