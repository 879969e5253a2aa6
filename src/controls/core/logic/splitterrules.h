#pragma once

#include "alignrects.h"

#include <QList>
#include <QRect>
#include <QSize>

#include <optional>

namespace frigano {

// Rules of the splitter without a window. Pixels; rectangles in the parent's client
// coordinates, their right and bottom edges (x + width, y + height) outside.

// The grid of grip dots on a splitter face: (width - 2) div 4 columns and (height - 2) div 4
// rows, none for a side below 6 pixels.
QSize SplitterDotCounts(int Width, int Height);

// A sibling of the splitter as the side search sees it, in the parent's child order.
struct SplitterSibling
{
    QRect Bounds;
    // Visible, enabled and not the splitter itself.
    bool Usable = true;
};

// The sibling beside a splitter of Align at Splitter: FarSide false the one on the aligned
// side (which a drag resizes), true the one opposite. A probe point 3 pixels beyond the
// splitter's edge on that side; the first usable sibling whose bounds hold it (a zero width
// or height counts as one pixel, grown towards the splitter's side for top and left
// splitters, away from it otherwise). -1 when none holds it and for alNone or alClient.
int SplitterSideControl(TAlign Align,
                        const QRect &Splitter,
                        const QList<SplitterSibling> &Siblings,
                        bool FarSide);

// What a splitter decides before a drag step.
struct SplitterStep
{
    bool Allowed = true;
    // A size the resized control is set to (width, or height for top and bottom splitters).
    std::optional<int> SetSize;
};

// Before each drag step, on the current sizes (widths for left and right splitters,
// heights for top and bottom ones), not on the proposed size: a resized control below
// MinSize (> 0) is set to MinSize and the step refused; else, with MinSizeClient > 0 and no
// control opposite or one below MinSizeClient, the resized control is set to
// ParentSize - MinSizeClient - SplitterSize - 2 and the step refused; without a resized
// control that step is allowed. Otherwise the step is allowed, so a step that leaves the
// control below MinSize is corrected at the next one.
SplitterStep SplitterCanResize(int MinSize,
                               int MinSizeClient,
                               std::optional<int> ResizedSize,
                               std::optional<int> OtherSize,
                               int ParentSize,
                               int SplitterSize);

// The resized control's new size for a mouse movement of Split pixels since the press
// (along the splitter's axis, positive right or down): its size grows with the movement for
// left and top splitters and shrinks for right and bottom ones, held within 1 ..
// MaxSize (the room the parent leaves it).
int SplitterNewSize(TAlign Align, int ControlSize, int Split, int MaxSize);

} // namespace frigano
