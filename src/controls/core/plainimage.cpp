#include "plainimage.h"

#include <QPainter>

namespace frigano {

PlainImage::PlainImage(QWidget *Owner)
    : QWidget(Owner)
{ }

void PlainImage::SetPicture(const QImage &Value)
{
    m_picture = Value;
    update();
}

void PlainImage::paintEvent(QPaintEvent *)
{
    if (!m_picture.isNull()) {
        QPainter p(this);
        p.drawImage(0, 0, m_picture);
    }
}

} // namespace frigano
