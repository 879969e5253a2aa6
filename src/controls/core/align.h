#pragma once

#include <QList>
#include <QPointer>
#include <QRect>
#include <QWidget>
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

// The Align of a widget (alNone unless set through SetAlign).
TAlign GetAlign(const QWidget *Widget);
// Sets the Align of Widget and arranges its parent's aligned children. From then on the
// parent arranges them again whenever it is resized or an aligned child is resized, shown,
// hidden, added or removed.
void SetAlign(QWidget *Widget, TAlign Align);
// Arranges the aligned children of Container in its client rectangle.
void RealignChildren(QWidget *Container);

// Keeps Container from arranging its aligned children while it lives; at its end (also
// after an exception) the container arranges them again. A nested guard for the same
// container leaves the switching to the outer one.
class AlignDisabled
{
public:
    explicit AlignDisabled(QWidget *Container);
    ~AlignDisabled();
    AlignDisabled(const AlignDisabled &) = delete;
    AlignDisabled &operator=(const AlignDisabled &) = delete;

private:
    QPointer<QWidget> m_container;
    const QWidget *m_raw = nullptr;
    bool m_outer = false;
};

} // namespace frigano
