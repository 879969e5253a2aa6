#pragma once

#include "align.h"

#include <QImage>
#include <QWidget>

namespace frigano {

// The image control of forms: shows its Picture at the top-left corner, unscaled; the rest
// shows the parent. Takes no focus.
class PlainImage : public QWidget
{
    Q_OBJECT
public:
    explicit PlainImage(QWidget *Owner = nullptr);

    const QImage &Picture() const { return m_picture; }
    // Takes the picture and repaints.
    void SetPicture(const QImage &Value);
    TAlign Align() const { return GetAlign(this); }
    void SetAlign(TAlign Value) { frigano::SetAlign(this, Value); }

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QImage m_picture;
};

} // namespace frigano
