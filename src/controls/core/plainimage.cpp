/*
 * Shows a picture that may be made on demand: a loader from SetPictureLoader runs once, at the
 * first Picture() call, which painting also makes, and SetPicture drops any loader still pending.
 */
#include "plainimage.h"

#include <QPainter>

#include <utility>

namespace frigano {

PlainImage::PlainImage(QWidget *Owner)
    : QWidget(Owner)
{ }

const QImage &PlainImage::Picture() const
{
    if (m_laden) {
        // The loader is taken out before it runs, so it is not called again.
        m_picture = std::exchange(m_laden, nullptr)();
    }
    return m_picture;
}

void PlainImage::SetPicture(const QImage &Value)
{
    m_laden = nullptr;
    m_picture = Value;
    update();
}

void PlainImage::SetPictureLoader(std::function<QImage()> Laden)
{
    m_picture = QImage();
    m_laden = std::move(Laden);
    update();
}

void PlainImage::paintEvent(QPaintEvent *)
{
    if (!Picture().isNull()) {
        QPainter p(this);
        p.drawImage(0, 0, m_picture);
    }
}

} // namespace frigano
