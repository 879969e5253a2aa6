/*
 * Splitter rules computed on plain numbers and rectangles, with no widget involved: how many grip
 * dots to paint, which sibling lies on either side of the splitter, whether a drag step is allowed
 * before it runs, and the new size after it.
 */
#include "splitterrules.h"

#include <algorithm>

namespace frigano {

// A face 10 wide and 30 high gives (10-2)/4 = 2 columns and (30-2)/4 = 7 rows.
QSize SplitterDotCounts(int Width, int Height)
{
    // Delphi's div cuts toward zero, so a 5-pixel side gives 0 rows, not -1 or 1.
    return QSize(std::max((Width - 2) / 4, 0), std::max((Height - 2) / 4, 0));
}

int SplitterSideControl(TAlign Align,
                        const QRect &Splitter,
                        const QList<SplitterSibling> &Siblings,
                        bool FarSide)
{
    const int left = Splitter.x();
    const int top = Splitter.y();
    const int right = left + Splitter.width();
    const int bottom = top + Splitter.height();
    // The probe starts at the splitter's top-left corner, and only the coordinate across the
    // splitter moves. A left splitter at x 100 and 4 wide probes x 97 with FarSide false, or x 107
    // with FarSide true.
    int px = left;
    int py = top;
    switch (Align) {
    case alTop:
        py = FarSide ? bottom + 3 : top - 3;
        break;
    case alBottom:
        py = FarSide ? top - 3 : bottom + 3;
        break;
    case alLeft:
        px = FarSide ? right + 3 : left - 3;
        break;
    case alRight:
        px = FarSide ? left - 3 : right + 3;
        break;
    default:
        return -1;
    }
    const bool towardsStart = Align == alTop || Align == alLeft;
    for (int i = 0; i < Siblings.size(); ++i) {
        const SplitterSibling &s = Siblings[i];
        if (!s.Usable) {
            continue;
        }
        int l = s.Bounds.x();
        int t = s.Bounds.y();
        int r = l + s.Bounds.width();
        int b = t + s.Bounds.height();
        // A sibling of zero width or height could never hold the probe, since the test is l <= px
        // < r. Widening it by one pixel lets a collapsed sibling still be found.
        if (r == l) {
            if (towardsStart) {
                --l;
            } else {
                ++r;
            }
        } else if (b == t) {
            if (towardsStart) {
                --t;
            } else {
                ++b;
            }
        }
        if (px >= l && px < r && py >= t && py < b) {
            return i;
        }
    }
    return -1;
}

SplitterStep SplitterCanResize(int MinSize,
                               int MinSizeClient,
                               std::optional<int> ResizedSize,
                               std::optional<int> OtherSize,
                               int ParentSize,
                               int SplitterSize)
{
    SplitterStep step;
    if (MinSize > 0 && ResizedSize && *ResizedSize < MinSize) {
        step.Allowed = false;
        step.SetSize = MinSize;
    } else if (MinSizeClient > 0 && (!OtherSize || *OtherSize < MinSizeClient)) {
        // Nothing to resize: the step goes ahead.
        if (ResizedSize) {
            step.Allowed = false;
            // For example, ParentSize 500, MinSizeClient 100 and SplitterSize 3 set the control to
            // 500 - 100 - 3 - 2 = 395.
            step.SetSize = ParentSize - MinSizeClient - SplitterSize - 2;
        }
    }
    return step;
}

int SplitterNewSize(TAlign Align, int ControlSize, int Split, int MaxSize)
{
    // Moving right or down shrinks the control of a right or bottom splitter. With size 200 and
    // Split 30 it becomes 170, where a left splitter's control becomes 230. The result is then
    // held to MaxSize and to at least 1.
    const int grown = Align == alRight || Align == alBottom ? ControlSize - Split
                                                            : ControlSize + Split;
    return std::max(std::min(grown, MaxSize), 1);
}

} // namespace frigano
