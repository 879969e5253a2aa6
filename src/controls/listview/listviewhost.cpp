/*
 * Default bodies for the optional members of ListViewHost, so that a host such as a test fake only
 * has to supply the pure virtual members. Most defaults do nothing or report that a feature is
 * absent: there is no popup menu, no visible horizontal bar, no key press handler and no sort
 * arrow. innerRect and paintNow are built on the host's own clientRect, borderWidth and repaint.
 * imageCanvas is the one default that makes a working object.
 */
#include "listviewhost.h"

#include "mycolumns.h"

#include "draw/canvas.h"

#include <QPainter>

namespace frigano {

ListViewHost::~ListViewHost() = default;

bool ListViewHost::shownEnabled() const
{
    return isEnabled();
}

QString ListViewHost::className() const
{
    return QStringLiteral("Tmylistview");
}

QString ListViewHost::ownerPath() const
{
    return {};
}

QString ListViewHost::fullName() const
{
    return name();
}

QRect ListViewHost::innerRect() const
{
    const int b = borderWidth();
    // Example: a 200 x 100 client rectangle with borderWidth 2 gives a rectangle at (2, 2) that is
    // 196 x 96 pixels.
    return clientRect().adjusted(b, b, -b, -b);
}

void ListViewHost::paintNow()
{
    repaint();
}

std::unique_ptr<TmyCanvas> ListViewHost::imageCanvas(QImage &Image)
{
    // The QPainter draws on Image and is owned by the returned canvas, so Image must outlive that
    // canvas.
    return std::make_unique<TCanvasOri>(std::make_unique<QPainter>(&Image));
}

int ListViewHost::hScrollBarHeight() const
{
    return 0;
}

void ListViewHost::setVScrollPosition(int) { }

void ListViewHost::setVScrollBar(const VScrollBarState &) { }

ListCursor ListViewHost::cursorShape() const
{
    return ListCursor::Default;
}

void ListViewHost::setCursorShape(ListCursor) { }

bool ListViewHost::hasPopupMenu() const
{
    return false;
}

void ListViewHost::setPopupMenuAutoPopup(bool) { }

bool ListViewHost::popupMenuHeader()
{
    return false;
}

void ListViewHost::popupHeaderMenu(const QList<HeaderMenuEntry> &) { }

int ListViewHost::dragThreshold() const
{
    // ListViewCore::MouseMove starts a drag only once the mouse is more than this many pixels from
    // the press on either axis.
    return 5;
}

void ListViewHost::processMessages() { }

void ListViewHost::beginDrag() { }

void ListViewHost::inheritedKeyDown(quint16 &, TShiftState) { }

void ListViewHost::inheritedKeyPress(QChar &) { }

void ListViewHost::inheritedKeyUp(quint16 &, TShiftState) { }

void ListViewHost::inheritedMouseDown(Qt::MouseButton, TShiftState, int, int) { }

void ListViewHost::inheritedMouseMove(TShiftState, int, int) { }

void ListViewHost::inheritedMouseUp(Qt::MouseButton, TShiftState, int, int) { }

void ListViewHost::inheritedDblClick() { }

bool ListViewHost::hasKeyPressHandler() const
{
    return false;
}

QImage ListViewHost::sortArrow(const QString &) const
{
    return {};
}

} // namespace frigano
