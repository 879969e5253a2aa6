#pragma once

#include "listviewtypes.h"

#include "base/bild.h"

#include "draw/colors.h"

#include <QChar>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>
#include <Qt>

#include <memory>

namespace frigano {

class TmyCanvas;
struct HeaderMenuEntry;

// The vertical scroll bar as the paint pass leaves it. Pixels: Geometry in client
// coordinates, Max the content height, PageSize the bar's height, Position the content
// offset of the top row.
struct VScrollBarState
{
    bool Visible = false;
    QRect Geometry;
    int Max = 0;
    int PageSize = 0;
    int Position = 0;
};

// What the list view's core needs of the control that shows it: its name and rectangles,
// its state, repainting, a canvas to measure text on, the scroll bar, the cursor, the menus,
// the class library's drag, the base control's own input handling and the lookups of the
// built-in images. The widget implements it; tests use a fake. Pixels throughout.
class ListViewHost
{
public:
    virtual ~ListViewHost();

    // The control's component name, used in messages and the "Items.Data" records.
    virtual QString name() const = 0;
    // The class name for messages; "Tmylistview".
    virtual QString className() const;
    // The owner's name, preceded by the owner's owner's name and "." when there is one; ""
    // without an owner.
    virtual QString ownerPath() const;
    // The control's full name for the log; name() here.
    virtual QString fullName() const;
    // The client rectangle, origin (0, 0).
    virtual QRect clientRect() const = 0;
    // Width of the frame drawn around the client area; 0 without a frame.
    virtual int borderWidth() const = 0;
    // The client rectangle shrunk on every side by borderWidth().
    QRect innerRect() const;
    // The control's own enabled flag, whatever its parents.
    virtual bool isEnabled() const = 0;
    // The state painting shows: disabled also inside a disabled parent. This default:
    // isEnabled().
    virtual bool shownEnabled() const;
    virtual bool hasFocus() const = 0;
    // Asks for a repaint: the widget runs ListViewCore::PreparePaint queued (handlers and
    // messages may run there), then paints. Never paints inside the call.
    virtual void repaint() = 0;
    // Paints at once (the frames of the sort animation, a row opened under a drag); this
    // default asks for a repaint.
    virtual void paintNow();
    // A canvas with a device (text widths are not 0) in the control's font.
    virtual TmyCanvas &canvas() = 0;
    // A canvas drawing into Image (the drag image); this default paints on it with a
    // QPainter.
    virtual std::unique_ptr<TmyCanvas> imageCanvas(QImage &Image);
    // Height of the horizontal scroll bar; 0 while it is hidden.
    virtual int hScrollBarHeight() const;
    // Moves the vertical scroll bar's thumb to Position (pixels of content from the top).
    virtual void setVScrollPosition(int Position);
    // Shows or hides the vertical scroll bar and sets its range (the paint pass).
    virtual void setVScrollBar(const VScrollBarState &State);

    virtual ListCursor cursorShape() const;
    virtual void setCursorShape(ListCursor Shape);
    // The view's PopupMenu: whether it has one, and whether it pops up by itself on a right
    // press (switched off over the header).
    virtual bool hasPopupMenu() const;
    virtual void setPopupMenuAutoPopup(bool Value);
    // Pops up the view's PopupMenuHeader at the mouse; false when the view has none.
    virtual bool popupMenuHeader();
    // Pops up the header menu at the mouse; a chosen entry comes back through
    // TmyColumns::HeaderMenuClick.
    virtual void popupHeaderMenu(const QList<HeaderMenuEntry> &Entries);

    // The system's drag threshold (pixels the mouse moves before a drag starts).
    virtual int dragThreshold() const;
    // Lets pending messages run.
    virtual void processMessages();
    // The class library's BeginDrag: not immediate, default threshold.
    virtual void beginDrag();

    // The base control's handling of an input after the view's own; it fires OnKeyDown,
    // OnKeyPress, OnKeyUp, OnMouseDown (after taking the focus), OnMouseMove, OnMouseUp and
    // OnDblClick. Key: a virtual-key code (see vk).
    virtual void inheritedKeyDown(quint16 &Key, TShiftState Shift);
    virtual void inheritedKeyPress(QChar &Key);
    virtual void inheritedKeyUp(quint16 &Key, TShiftState Shift);
    virtual void inheritedMouseDown(Qt::MouseButton Button, TShiftState Shift, int X, int Y);
    virtual void inheritedMouseMove(TShiftState Shift, int X, int Y);
    virtual void inheritedMouseUp(Qt::MouseButton Button, TShiftState Shift, int X, int Y);
    virtual void inheritedDblClick();
    // Whether the base control has an OnKeyPress handler.
    virtual bool hasKeyPressHandler() const;

    // The built-in images: index in the image strips (-1 for none), the name ("bi_ok") and
    // the value of a name (bi_none when unknown).
    virtual int imageIndexOfBild(tbild Image) const = 0;
    virtual QString bildName(tbild Image) const = 0;
    virtual tbild bildFromName(const QString &Name) const = 0;
    // A sort arrow of the header: "PFEILUP", "PFEILDO" or "PFEILNIX", 16 x 12 with its
    // transparent pixels; a null image when there is none.
    virtual QImage sortArrow(const QString &Name) const;
};

} // namespace frigano
