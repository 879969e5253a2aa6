#pragma once

#include "draw/inputcodes.h"

#include <QImage>
#include <QPoint>

#include <optional>

class QWidget;

namespace frigano {

// The picture of a drag, shown as the mouse cursor while a control accepts it: an image with
// transparent pixels and the mouse's place on it.
struct DragPicture
{
    QImage Image;
    QPoint HotSpot;
};

// A control that takes part in the drag and drop of controls inside the program (the class
// library's drag, not the desktop's). X, Y are client pixels of the control called.
class DragClient
{
public:
    virtual ~DragClient();

    // The source: its drag begins (BeginDrag).
    virtual void DoStartDrag();
    // The source: the picture of a drag begun at (X, Y); a null image keeps the drag cursor.
    virtual DragPicture GetDragImages(int X, int Y);
    // The source: the drag has ended, dropped on Target (at its point X, Y), or on nothing
    // (Target nullptr: no control accepted it, or it was cancelled).
    virtual void DoEndDrag(QWidget *Target, int X, int Y);
    // The target: Source is dragged over the control (entering, moving or leaving); true
    // accepts a drop there. The base accepts nothing.
    virtual bool DragOver(QWidget *Source, int X, int Y, TDragState State);
    // The target: Source was dropped on the control, which accepted it at the last move.
    virtual void DragDrop(QWidget *Source, int X, int Y);
};

// Begins a drag of Source, a widget that is a DragClient (anything else is ignored; a drag
// already under way is cancelled first). DoStartDrag runs at once. With Immediate the drag
// runs from here, otherwise once the mouse has moved more than Threshold pixels (below 0: the
// system's drag distance) from Start (screen pixels; none: the cursor's position now). From the begin to the end every mouse move,
// release and Esc goes to the drag, not to the controls. While it runs, the enabled control
// under the mouse that is a DragClient (the widget there or its nearest such parent) is asked
// DragOver: dsDragEnter when the mouse reaches it, dsDragMove, dsDragLeave when it leaves;
// the cursor shows the drag picture while it accepts, the no-drop cursor otherwise.
// Releasing the button drops on the control that accepted the last move (DragDrop), then the
// source gets DoEndDrag with that control, else with none. Esc, another button or a release
// before the drag ran end it with none.
void BeginDrag(QWidget *Source,
               bool Immediate,
               int Threshold = -1,
               std::optional<QPoint> Start = std::nullopt);
// The source of the drag begun or under way; nullptr when none.
QWidget *DragSource();
// A drag is under way (past its threshold).
bool DragActive();
// Ends a begun drag without a drop (DoEndDrag with none).
void CancelDrag();

} // namespace frigano
