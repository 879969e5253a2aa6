/*
 * Layout arithmetic for the tool bar and the status bar. The tool bar sorts its children into
 * reading order, then stacks them or places them in wrapping rows; LeistenRillen gives the grooves
 * between those rows. The status functions share one walk over the panel widths, starting at x = 1
 * and stretching the last panel to the size grip, so rectangles and separators stay in step.
 */
#include "leistenregeln.h"

#include <algorithm>

namespace frigano {

namespace {

constexpr int kGrip = 16;

} // namespace

QList<int> LeistenReihenfolge(const QList<LeistenTeil> &Teile, int ButtonHeight)
{
    QList<int> order;
    for (int i = 0; i < Teile.size(); ++i) {
        order.append(i);
    }
    // The height is at least 1, so a zero button height cannot divide by zero. Example with bh 22:
    // tops 0 and 21 share row 0 and sort by x, while a top of 22 starts row 1.
    const int bh = qMax(1, ButtonHeight);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const QPoint &pa = Teile.at(a).Pos;
        const QPoint &pb = Teile.at(b).Pos;
        if (pa.y() / bh != pb.y() / bh) {
            return pa.y() / bh < pb.y() / bh;
        }
        if (pa.x() != pb.x()) {
            return pa.x() < pb.x();
        }
        return pa.y() < pb.y();
    });
    return order;
}

LeistenLayout WerkzeugleisteLayout(const QList<LeistenTeil> &Teile,
                                   int BarWidth,
                                   int ButtonHeight,
                                   bool AlignTop,
                                   bool EdgeTop,
                                   int LaidOutHeight)
{
    LeistenLayout out;
    for (const LeistenTeil &t : Teile) {
        out.Pos.append(t.Pos);
        out.Visible.append(t.Visible);
    }
    const QList<int> order = LeistenReihenfolge(Teile,
                                                LaidOutHeight > 0 ? LaidOutHeight : ButtonHeight);
    if (!AlignTop) {
        int y = 0;
        for (int k : order) {
            const LeistenTeil &t = Teile.at(k);
            out.Visible[k] = t.Visible && !t.Separator;
            if (out.Visible.at(k)) {
                out.Pos[k] = QPoint(0, y);
                y += ButtonHeight + 1;
            } else {
                // A hidden child or separator is parked just above the next slot, and y does not
                // grow.
                out.Pos[k] = QPoint(0, y - 5);
            }
        }
        out.Rows = 1;
        out.Height = y;
        return out;
    }
    int x = 0;
    int y = EdgeTop ? 1 : 0;
    int rows = 1;
    int separator = -1;
    int inRow = 0;
    bool rowTooWide = false;
    for (int i = 0; i < order.size(); ++i) {
        const int k = order.at(i);
        const LeistenTeil &t = Teile.at(k);
        const bool shown = t.Visible || t.Separator;
        const int advance = shown ? t.Width : 1;
        if (x + advance > BarWidth && inRow > 0) {
            if (separator >= 0 && i != separator) {
                // Again after the separator, on a new row.
                i = separator;
                separator = -1;
                y += ButtonHeight + 2;
                x = 0;
                ++rows;
                inRow = 0;
                rowTooWide = false;
                continue;
            }
            // The first child of a row is never moved. Without an earlier separator, only a row
            // made of one over-wide child breaks; otherwise the child stays on the current row.
            if (rowTooWide && inRow == 1) {
                y += ButtonHeight + 2;
                x = 0;
                ++rows;
                inRow = 0;
                rowTooWide = false;
                separator = -1;
            }
        }
        out.Pos[k] = QPoint(x, y);
        out.Visible[k] = shown;
        x += advance;
        rowTooWide = inRow == 0 && advance > BarWidth;
        ++inRow;
        if (t.Separator) {
            separator = i;
        }
    }
    out.Rows = rows;
    out.Height = y + ButtonHeight + 2;
    return out;
}

QList<int> LeistenRillen(int Rows, int ButtonHeight, bool EdgeTop)
{
    QList<int> ys;
    int a = (EdgeTop ? 1 : 0) + ButtonHeight;
    for (int r = 1; r < Rows; ++r) {
        ys.append(a);
        a += ButtonHeight + 2;
    }
    return ys;
}

int StatusVariabelBreite(const QList<int> &Widths, int Variabel, int ClientWidth, bool SizeGrip)
{
    int w = ClientWidth - (SizeGrip ? kGrip : 0);
    for (int i = 0; i < Widths.size(); ++i) {
        if (i != Variabel) {
            // Example: widths 100, 0, 50 with variable panel 1, client width 400 and a size grip
            // give 400 - 16 - 102 - 52 = 230.
            w -= Widths.at(i) + 2;
        }
    }
    return w;
}

QList<QRect> StatusPanelRects(
        const QList<int> &Widths, int BarWidth, int BarHeight, int TextTop, bool SizeGrip)
{
    QList<QRect> rects;
    int x = 1;
    for (int i = 0; i < Widths.size(); ++i) {
        int w = Widths.at(i);
        if (w <= 0) {
            rects.append(QRect());
            continue;
        }
        if (i == Widths.size() - 1) {
            // The last panel's own width only decides whether it is drawn. Example, widths 100 and
            // 50 in a bar 400 wide with a grip: the first rectangle runs from 2 to 100 and x moves
            // to 105. The last becomes 400 - 105 - 16 = 279 wide.
            w = BarWidth - x - (SizeGrip ? kGrip : 0);
        }
        rects.append(QRect(QPoint(x + 1, TextTop), QPoint(x + w - 1, BarHeight - 1)));
        x += w + 4;
    }
    return rects;
}

QList<int> StatusTrenner(const QList<int> &Widths, int BarWidth, bool SizeGrip)
{
    QList<int> xs;
    int x = 1;
    for (int i = 0; i < Widths.size(); ++i) {
        int w = Widths.at(i);
        if (w <= 0) {
            continue;
        }
        if (i == Widths.size() - 1) {
            w = BarWidth - x - (SizeGrip ? kGrip : 0);
        }
        // The separator sits two pixels past the panel, at 103 for a first panel 100 wide. The
        // further +2 brings x to the start StatusPanelRects uses.
        x += w + 2;
        if (i < Widths.size() - 1) {
            xs.append(x);
        }
        x += 2;
    }
    return xs;
}

int StatusTextOben(int BarHeight, int TextHeight)
{
    return (BarHeight - TextHeight - 2) / 2;
}

int StatusTextX(const QRect &Rect, int Alignment, int TextWidth)
{
    switch (Alignment) {
    case 1:
        return Rect.x() + Rect.width() - TextWidth;
    case 2:
        // Centring never starts left of the rectangle; right alignment has no such limit.
        return Rect.x() + qMax((Rect.width() - TextWidth) / 2, 0);
    default:
        return Rect.x();
    }
}

} // namespace frigano
