/*
 * Keeps the panel's colour and caption and paints only the caption, centred in the palette's
 * window-text colour; the fill is left to the widget's background, which ParentColor switches off
 * so the parent shows through.
 */
#include "plainpanel.h"

#include "mycontrol.h"

#include <QPainter>

namespace frigano {

PlainPanel::PlainPanel(QWidget *Owner)
    : QWidget(Owner)
{
    SetColor(clBtnFace);
}

TColor PlainPanel::Color() const
{
    return m_parentColor ? ParentBackColor(parentWidget()) : m_color;
}

void PlainPanel::SetColor(TColor Value)
{
    m_color = Value;
    m_parentColor = false;
    SetBackgroundColor(this, Value);
}

void PlainPanel::SetParentColor(bool Value)
{
    m_parentColor = Value;
    // m_color is kept, so Color returns it again once ParentColor is off.
    setAutoFillBackground(!Value);
    update();
}

void PlainPanel::SetCaption(const QString &Value)
{
    if (m_caption != Value) {
        m_caption = Value;
        update();
    }
}

void PlainPanel::paintEvent(QPaintEvent *)
{
    if (m_caption.isEmpty()) {
        return;
    }
    QPainter canvas(this);
    canvas.setPen(palette().color(QPalette::WindowText));
    canvas.drawText(rect(), Qt::AlignCenter, m_caption);
}

} // namespace frigano
