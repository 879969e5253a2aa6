#pragma once

#include "align.h"

#include "draw/colors.h"

#include <QWidget>

namespace frigano {

// The plain panel of forms: a container filled with its Color (clBtnFace) that takes no
// focus; its aligned children are arranged in its client area.
class PlainPanel : public QWidget
{
    Q_OBJECT
public:
    explicit PlainPanel(QWidget *Owner = nullptr);

    TColor Color() const { return m_color; }
    void SetColor(TColor Value);
    TAlign Align() const { return GetAlign(this); }
    void SetAlign(TAlign Value) { frigano::SetAlign(this, Value); }

private:
    TColor m_color = clBtnFace;
};

} // namespace frigano
