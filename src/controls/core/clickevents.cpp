/*
 * Turns a widget's mouse events into calls of the OnClick and OnDblClick members it is given by
 * reference. A left press arms m_pressed; a left release disarms it and fires OnClick only when
 * the release point lies inside the widget.
 */
#include "clickevents.h"

#include <QMouseEvent>
#include <QWidget>

namespace frigano {

ClickEvents::ClickEvents(QWidget *Widget, TNotifyEvent &OnClick, TNotifyEvent &OnDblClick)
    : QObject(Widget)
    , m_widget(Widget)
    , m_onClick(OnClick)
    , m_onDblClick(OnDblClick)
{
    Widget->installEventFilter(this);
}

bool ClickEvents::eventFilter(QObject *Watched, QEvent *Event)
{
    // Only the widget given at construction is handled.
    if (Watched != m_widget) {
        return false;
    }
    switch (Event->type()) {
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent *>(Event)->button() == Qt::LeftButton) {
            m_pressed = true;
        }
        break;
    case QEvent::MouseButtonRelease: {
        const auto *e = static_cast<QMouseEvent *>(Event);
        if (e->button() == Qt::LeftButton && m_pressed) {
            m_pressed = false;
            if (m_widget->rect().contains(e->position().toPoint()) && m_onClick) {
                m_onClick(m_widget);
            }
        }
        break;
    }
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent *>(Event)->button() == Qt::LeftButton && m_onDblClick) {
            m_onDblClick(m_widget);
        }
        break;
    default:
        break;
    }
    // Every event goes on to the widget as well.
    return false;
}

} // namespace frigano
