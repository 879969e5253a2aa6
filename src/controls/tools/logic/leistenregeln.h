#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

namespace frigano {

// One child of the tool bar as its layout sees it: its place, its width, whether it is
// shown and whether it is a separator.
struct LeistenTeil
{
    QPoint Pos;
    int Width = 0;
    bool Visible = true;
    bool Separator = false;
};

// The outcome of a tool bar layout: per child (in the given order) its new place and whether
// it is shown, the rows and the bar's height; pixels.
struct LeistenLayout
{
    QList<QPoint> Pos;
    QList<bool> Visible;
    int Rows = 0;
    int Height = 0;
};

// The reading order of the children: by row (top div ButtonHeight), then left, then top,
// then their given order; indexes into Teile.
QList<int> LeistenReihenfolge(const QList<LeistenTeil> &Teile, int ButtonHeight);

// Lays the children out in reading order, their rows read with the button height they were
// laid out with (LaidOutHeight; 0: ButtonHeight), so a new ButtonHeight keeps the order.
// A top-aligned bar (AlignTop) runs them from x = 0,
// y = 1 with the top edge (EdgeTop) else 0, each advancing x by its width (1 when hidden);
// separators are shown. A child that would reach beyond BarWidth after a separator of the
// same row (and is not that separator) starts a new row after that separator, ButtonHeight
// + 2 lower; a child wider than the bar stands alone on its row. The bar becomes y +
// ButtonHeight + 2 high. Any other alignment stacks the shown children at x = 0, each
// ButtonHeight + 1 lower, a hidden one at y - 5, separators hidden.
LeistenLayout WerkzeugleisteLayout(const QList<LeistenTeil> &Teile,
                                   int BarWidth,
                                   int ButtonHeight,
                                   bool AlignTop,
                                   bool EdgeTop,
                                   int LaidOutHeight = 0);

// The y of the grooves between the rows of a top-aligned bar: the first at (1 with the top
// edge) + ButtonHeight, each next ButtonHeight + 2 lower; Rows - 1 of them.
QList<int> LeistenRillen(int Rows, int ButtonHeight, bool EdgeTop);

// The width of the status bar's variable panel: the client width less the size grip (16)
// and, for every other panel, its width + 2. Widths holds all panels' widths.
int StatusVariabelBreite(const QList<int> &Widths, int Variabel, int ClientWidth, bool SizeGrip);

// The rectangles of the status panels in a bar of BarWidth x BarHeight whose text stands at
// TextTop: from x = 1, each from (x + 1, TextTop) to (x + width, BarHeight); the last takes
// the rest up to the size grip; then x advances by width + 4. A panel of width 0 or less
// gets an empty rectangle and no advance.
QList<QRect> StatusPanelRects(
        const QList<int> &Widths, int BarWidth, int BarHeight, int TextTop, bool SizeGrip);
// The x of the separators after each drawn panel but the last, at its advance less 2 (a
// silver line at x, white at x + 1).
QList<int> StatusTrenner(const QList<int> &Widths, int BarWidth, bool SizeGrip);
// The top of the panels' text: (BarHeight - TextHeight - 2) / 2.
int StatusTextOben(int BarHeight, int TextHeight);
// Where a text of TextWidth starts in Rect: left (0), right (1: right edge - width) or
// centred (2: left + max((rect width - width) / 2, 0)).
int StatusTextX(const QRect &Rect, int Alignment, int TextWidth);

} // namespace frigano
