#pragma once

#include "controltypes.h"

#include <QObject>

class QWidget;

namespace frigano {

// Gives a plain widget the clicks of own controls: a left release inside after a left press
// inside fires OnClick, a left double click OnDblClick, both with the widget as sender. Made
// as a child of the widget, it watches the widget's events; the two events are the widget's
// own members.
class ClickEvents : public QObject
{
public:
    ClickEvents(QWidget *Widget, TNotifyEvent &OnClick, TNotifyEvent &OnDblClick);

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    QWidget *m_widget;
    TNotifyEvent &m_onClick;
    TNotifyEvent &m_onDblClick;
    bool m_pressed = false;
};

} // namespace frigano
