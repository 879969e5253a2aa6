#pragma once

#include <QList>
#include <QRect>
#include <QtGlobal>

namespace frigano {

// How a child fills its container.
enum TAlign : quint8 { alNone, alTop, alBottom, alLeft, alRight, alClient };

// One child as the arrangement sees it, in creation order.
struct AlignChild
{
    TAlign Align = alNone;
    // Its current bounds in the container's client coordinates, pixels.
    QRect Rect;
    bool Visible = true;
};

// The bounds of the children after the arrangement in Client. Top children go first, then
// bottom, left, right and client ones; within a kind by their position on that side (top:
// the smaller top edge first; bottom: the larger bottom edge first; left and right likewise),
// ties in creation order. Each takes the whole width (top, bottom) or the height left over
// (left, right) and keeps its own height or width; a client child gets all that is left.
// The space left never becomes negative. Hidden and unaligned children keep their bounds.
QList<QRect> AlignRects(const QRect &Client, const QList<AlignChild> &Children);

} // namespace frigano
