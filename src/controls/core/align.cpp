/*
 * Arranges widgets by their Align inside their parent. One event filter, AlignWatcher, holds each
 * widget's Align and watches aligned widgets and their parents; a resize, show, hide, child
 * removal or reparenting calls RealignChildren. RealignChildren asks AlignRects for the children's
 * rectangles and applies those of the visible aligned ones. The busy set marks containers that are
 * being arranged, so the resize events caused by arranging do not arrange again, and AlignDisabled
 * holds a container in that set for a whole scope.
 */
#include "align.h"

#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QWidget>

namespace frigano {

namespace {

// Watches aligned children and their containers and arranges again after a change; keeps
// each widget's Align (a widget it never saw has alNone).
class AlignWatcher : public QObject
{
public:
    static AlignWatcher &instance()
    {
        static AlignWatcher watcher;
        return watcher;
    }

    void watch(QWidget *w)
    {
        // Installing twice would only move the filter to the front.
        if (!m_watched.contains(w)) {
            m_watched.insert(w);
            w->installEventFilter(this);
            // The pointer is only used as a key here, so the entries can be removed after the
            // widget is gone.
            connect(w, &QObject::destroyed, this, [this, w] {
                m_watched.remove(w);
                m_align.remove(w);
            });
        }
    }

    TAlign align(const QObject *w) const { return m_align.value(w, alNone); }
    // Only for a watched widget, whose entry goes with it.
    void setAlign(QWidget *w, TAlign Align)
    {
        watch(w);
        if (Align == alNone) {
            // alNone is what align() returns for a missing entry, so it needs none.
            m_align.remove(w);
        } else {
            m_align.insert(w, Align);
        }
    }

    bool eventFilter(QObject *object, QEvent *event) override
    {
        // Only QWidget pointers are ever passed to watch, so every object this filter sees is a
        // widget.
        auto *widget = static_cast<QWidget *>(object);
        switch (event->type()) {
        case QEvent::Resize:
            RealignChildren(widget);
            // An aligned widget's size is part of its parent's arrangement, so the parent arranges
            // again as well.
            if (GetAlign(widget) != alNone) {
                RealignChildren(widget->parentWidget());
            }
            break;
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
            if (GetAlign(widget) != alNone) {
                RealignChildren(widget->parentWidget());
            }
            break;
        case QEvent::ChildRemoved:
            RealignChildren(widget);
            break;
        case QEvent::ParentChange:
            if (GetAlign(widget) != alNone && widget->parentWidget()) {
                // The new parent is watched so that its own resizes arrange the child.
                watch(widget->parentWidget());
                RealignChildren(widget->parentWidget());
            }
            break;
        default:
            break;
        }
        // Returns false so the widgets still get every event.
        return false;
    }

private:
    QSet<QObject *> m_watched;
    QHash<const QObject *, TAlign> m_align;
};

// Containers being arranged: setting a child's bounds resizes it, which asks again.
QSet<const QWidget *> &busy()
{
    static QSet<const QWidget *> set;
    return set;
}

} // namespace

TAlign GetAlign(const QWidget *Widget)
{
    return Widget ? AlignWatcher::instance().align(Widget) : alNone;
}

void SetAlign(QWidget *Widget, TAlign Align)
{
    if (!Widget) {
        return;
    }
    AlignWatcher::instance().setAlign(Widget, Align);
    if (QWidget *parent = Widget->parentWidget()) {
        AlignWatcher::instance().watch(parent);
        RealignChildren(parent);
    }
}

void RealignChildren(QWidget *Container)
{
    if (!Container || busy().contains(Container)) {
        return;
    }
    QList<QWidget *> widgets;
    QList<AlignChild> children;
    bool any = false;
    for (QObject *o : Container->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        // Top-level windows among the children are not placed.
        if (!w || w->isWindow()) {
            continue;
        }
        const TAlign align = GetAlign(w);
        any = any || align != alNone;
        widgets.append(w);
        // Unaligned children are listed too, so rects lines up with widgets by index.
        children.append({align, w->geometry(), !w->isHidden()});
    }
    // A container without aligned children is left as it is and never enters busy.
    if (!any) {
        return;
    }
    busy().insert(Container);
    const QList<QRect> rects = AlignRects(Container->contentsRect(), children);
    for (qsizetype i = 0; i < widgets.size(); ++i) {
        if (children[i].Align != alNone && children[i].Visible
            && widgets[i]->geometry() != rects[i]) {
            // Moving the child sends it a resize that calls RealignChildren on this container
            // again; busy makes that call return at once.
            widgets[i]->setGeometry(rects[i]);
        }
    }
    busy().remove(Container);
}

AlignDisabled::AlignDisabled(QWidget *Container)
    : m_container(Container)
    , m_raw(Container)
{
    if (Container && !busy().contains(Container)) {
        busy().insert(Container);
        // Only the guard that inserted the container removes it and arranges again.
        m_outer = true;
    }
}

AlignDisabled::~AlignDisabled()
{
    if (!m_outer) {
        return;
    }
    // Removed by plain address: the QPointer is null once the container is destroyed, yet its
    // entry must still go.
    busy().remove(m_raw);
    if (m_container) {
        RealignChildren(m_container);
    }
}

} // namespace frigano
