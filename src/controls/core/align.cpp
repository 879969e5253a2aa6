#include "align.h"

#include <QEvent>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <algorithm>
#include <numeric>

namespace frigano {

namespace {

const char *const kAlignProperty = "friganoAlign";

// Watches aligned children and their containers and arranges again after a change.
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
            connect(w, &QObject::destroyed, this, [this, w] { m_watched.remove(w); });
        }
    }

    bool eventFilter(QObject *object, QEvent *event) override
    {
        auto *widget = static_cast<QWidget *>(object);
        switch (event->type()) {
        case QEvent::Resize:
            RealignChildren(widget);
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
                watch(widget->parentWidget());
                RealignChildren(widget->parentWidget());
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    QSet<QObject *> m_watched;
};

// Containers being arranged: setting a child's bounds resizes it, which asks again.
QSet<const QWidget *> &busy()
{
    static QSet<const QWidget *> set;
    return set;
}

int sortKey(const AlignChild &c)
{
    switch (c.Align) {
    case alTop:
        return c.Rect.top();
    case alBottom:
        return -(c.Rect.top() + c.Rect.height());
    case alLeft:
        return c.Rect.left();
    case alRight:
        return -(c.Rect.left() + c.Rect.width());
    default:
        return 0;
    }
}

} // namespace

QList<QRect> AlignRects(const QRect &Client, const QList<AlignChild> &Children)
{
    QList<QRect> result;
    result.reserve(Children.size());
    for (const AlignChild &c : Children) {
        result.append(c.Rect);
    }
    int left = Client.left();
    int top = Client.top();
    int right = Client.left() + std::max(Client.width(), 0);
    int bottom = Client.top() + std::max(Client.height(), 0);
    for (const TAlign kind : {alTop, alBottom, alLeft, alRight, alClient}) {
        QList<int> order(Children.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return sortKey(Children[a]) < sortKey(Children[b]);
        });
        for (const int i : std::as_const(order)) {
            const AlignChild &c = Children[i];
            if (c.Align != kind || !c.Visible) {
                continue;
            }
            const int w = std::max(c.Rect.width(), 0);
            const int h = std::max(c.Rect.height(), 0);
            QRect &r = result[i];
            switch (kind) {
            case alTop:
                r = QRect(left, top, right - left, h);
                top = std::min(top + h, bottom);
                break;
            case alBottom:
                r = QRect(left, bottom - h, right - left, h);
                bottom = std::max(bottom - h, top);
                break;
            case alLeft:
                r = QRect(left, top, w, bottom - top);
                left = std::min(left + w, right);
                break;
            case alRight:
                r = QRect(right - w, top, w, bottom - top);
                right = std::max(right - w, left);
                break;
            default:
                r = QRect(left, top, right - left, bottom - top);
                break;
            }
        }
    }
    return result;
}

TAlign GetAlign(const QWidget *Widget)
{
    return Widget ? TAlign(Widget->property(kAlignProperty).toInt()) : alNone;
}

void SetAlign(QWidget *Widget, TAlign Align)
{
    if (!Widget) {
        return;
    }
    Widget->setProperty(kAlignProperty, int(Align));
    AlignWatcher::instance().watch(Widget);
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
        if (!w || w->isWindow()) {
            continue;
        }
        const TAlign align = GetAlign(w);
        any = any || align != alNone;
        widgets.append(w);
        children.append({align, w->geometry(), !w->isHidden()});
    }
    if (!any) {
        return;
    }
    busy().insert(Container);
    const QList<QRect> rects = AlignRects(Container->contentsRect(), children);
    for (qsizetype i = 0; i < widgets.size(); ++i) {
        if (children[i].Align != alNone && children[i].Visible
            && widgets[i]->geometry() != rects[i]) {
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
        m_outer = true;
    }
}

AlignDisabled::~AlignDisabled()
{
    if (!m_outer) {
        return;
    }
    busy().remove(m_raw);
    if (m_container) {
        RealignChildren(m_container);
    }
}

} // namespace frigano
