/*
 * Computes the aligned children's bounds in a container without touching any widget. AlignRects
 * copies each child's bounds, then goes over the kinds in a fixed order. A free rectangle (left,
 * top, right, bottom) shrinks as each top, bottom, left or right child takes its strip from it,
 * and client children get whatever remains.
 */
#include "alignrects.h"

#include <algorithm>
#include <numeric>

namespace frigano {

namespace {

// The sort key per side: bottom and right edges are negated so that the child nearest the far edge
// sorts first. Kinds without a side all get 0 and keep creation order.
int sortKey(const AlignChild &c)
{
    switch (c.Align) {
    case alTop:
        return c.Rect.top();
    case alBottom:
        // For example, a bottom child at top 300 with height 20 gives -320, and one at top 280
        // gives -300. The lower one sorts first and takes the bottom-most strip.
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
    // right and bottom lie one past the last pixel; a negative client size counts as 0.
    int right = Client.left() + std::max(Client.width(), 0);
    int bottom = Client.top() + std::max(Client.height(), 0);
    for (const TAlign kind : {alTop, alBottom, alLeft, alRight, alClient}) {
        QList<int> order(Children.size());
        std::iota(order.begin(), order.end(), 0);
        // The stable sort keeps creation order among equal keys.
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
                // top is held at bottom, so the space left never turns negative. With a client
                // height of 100 and two top children of 60, top goes to 60 and then to 100, not
                // 120.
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
                // Every client child gets the same remaining rectangle.
                r = QRect(left, top, right - left, bottom - top);
                break;
            }
        }
    }
    return result;
}

} // namespace frigano
