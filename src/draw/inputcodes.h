#pragma once

#include <QtGlobal>

namespace frigano {

// Scroll codes of a scroll bar, in the class library's order: a click on an arrow (line),
// on the track (page), the thumb dragged (scTrack) and released (scPosition, then
// scEndScroll), the ends (scTop, scBottom).
enum TScrollCode : quint8 {
    scLineUp,
    scLineDown,
    scPageUp,
    scPageDown,
    scPosition,
    scTrack,
    scTop,
    scBottom,
    scEndScroll
};

// What a drag-over reports: the drag entered, left or moved over the control.
enum TDragState : quint8 { dsDragEnter, dsDragLeave, dsDragMove };

} // namespace frigano
