#pragma once

#include "base/bild.h"

#include <QRect>
#include <QString>

namespace frigano {

class TmyCanvas;

// What the list view's core needs of the control that shows it: its name and rectangles,
// its state, repainting, a canvas to measure text on, the scroll bar and the lookups of the
// built-in images. The widget implements it; tests use a fake. Pixels throughout.
class ListViewHost
{
public:
    virtual ~ListViewHost();

    // The control's component name, used in messages and the "Items.Data" records.
    virtual QString name() const = 0;
    // The client rectangle, origin (0, 0).
    virtual QRect clientRect() const = 0;
    // Width of the frame drawn around the client area; 0 without a frame.
    virtual int borderWidth() const = 0;
    // The client rectangle shrunk on every side by borderWidth().
    QRect innerRect() const;
    virtual bool isEnabled() const = 0;
    virtual bool hasFocus() const = 0;
    virtual void repaint() = 0;
    // A canvas with a device (text widths are not 0) in the control's font.
    virtual TmyCanvas &canvas() = 0;
    // Height of the horizontal scroll bar; 0 while it is hidden.
    virtual int hScrollBarHeight() const;
    // Moves the vertical scroll bar's thumb to Position (pixels of content from the top).
    virtual void setVScrollPosition(int Position);

    // The built-in images: index in the image strips (-1 for none), the name ("bi_ok") and
    // the value of a name (bi_none when unknown).
    virtual int imageIndexOfBild(tbild Image) const = 0;
    virtual QString bildName(tbild Image) const = 0;
    virtual tbild bildFromName(const QString &Name) const = 0;
};

} // namespace frigano
