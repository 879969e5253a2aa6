#include "controlchildren.h"

#include <QDialog>
#include <QGroupBox>
#include <QMainWindow>
#include <QScrollArea>

namespace frigano {

namespace {

// The Qt class a widget is built on (the first class up that is not the program's own)
// is a plain container.
bool holdsControls(const QWidget *w)
{
    const QMetaObject *m = w->metaObject();
    while (m && QByteArrayView(m->className()).startsWith("frigano::")) {
        m = m->superClass();
    }
    return m == &QWidget::staticMetaObject || m == &QFrame::staticMetaObject
           || m == &QGroupBox::staticMetaObject || m == &QDialog::staticMetaObject
           || m == &QMainWindow::staticMetaObject;
}

} // namespace

QList<QWidget *> ControlChildren(const QWidget *Container)
{
    QList<QWidget *> children;
    if (!Container) {
        return children;
    }
    if (const auto *area = qobject_cast<const QScrollArea *>(Container)) {
        if (area->widget()) {
            children.append(area->widget());
        }
        return children;
    }
    if (!holdsControls(Container)) {
        return children;
    }
    for (QObject *o : Container->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (w && !w->isWindow()) {
            children.append(w);
        }
    }
    return children;
}

} // namespace frigano
