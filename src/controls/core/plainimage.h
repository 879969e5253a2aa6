#pragma once

#include "align.h"

#include <QImage>
#include <QWidget>

#include <functional>

namespace frigano {

// The image control of forms: shows its Picture at the top-left corner, unscaled; the rest
// shows the parent. Takes no focus.
class PlainImage : public QWidget
{
    Q_OBJECT
public:
    explicit PlainImage(QWidget *Owner = nullptr);

    // The picture; a pending loader makes it first.
    const QImage &Picture() const;
    // A picture or a pending loader, without loading.
    bool HasPicture() const { return m_laden || !m_picture.isNull(); }
    // Takes the picture and repaints.
    void SetPicture(const QImage &Value);
    // Drops the picture; Laden makes it when it is first asked for or painted.
    void SetPictureLoader(std::function<QImage()> Laden);
    TAlign Align() const { return GetAlign(this); }
    void SetAlign(TAlign Value) { frigano::SetAlign(this, Value); }

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    mutable QImage m_picture;
    mutable std::function<QImage()> m_laden;
};

} // namespace frigano
