#pragma once

#include "controls/listview/listviewtypes.h"

#include "draw/canvas.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

namespace frigano {

// Whether LayoutText draws the caption or only measures it.
enum class LabelLayoutMode : quint8 { Measure, Draw };

// Lays out a label's caption from (Dx, Dy) on Canvas, piece by piece through DrawMarkupText
// (markup widths; a blank counts the plain width of " "), and draws the pieces in Draw mode.
// With Autosize and no CR the caption is one line. Otherwise it is worked off from the front:
// words wrap at blanks to lines of Width pixels (not with Autosize; a new line starts with
// line height 8); a word wider than a whole line is broken into the longest piece of at
// least two characters that fits, ended after its last ",", "." or ";" at position 4 or
// later; a CR (with a following LF) breaks the line. Returns the measured size:
// max(widest line end, last x) x max(10, bottom of the last line - Dy). A width of 0 or less
// gives pieces of two characters; the work grows with the caption's length, not its square.
QSize LayoutText(TmyCanvas &Canvas,
                 const QString &Caption,
                 int Width,
                 bool Autosize,
                 LabelLayoutMode Mode,
                 int Dx = 0,
                 int Dy = 0);

// The horizontal offset of the caption: 0 for left alignment; for right and centre with the
// caption width w := max(20, CaptionWidth), or 20 when the caption holds a CR: Width - w and
// (Width - w) div 2.
int LabelOffset(TAlignment Alignment, int Width, int CaptionWidth, bool HasCR);

// How a label shows its caption.
struct LabelLook
{
    QString caption;
    int width = 0;
    bool autosize = false;
    TAlignment alignment = taLeftJustify;
    bool enabled = true;
    bool schatten = false;
    // The label's font; its colour is the caption's.
    CanvasFont font;
};

// Draws a label's caption through LayoutText at the offset of its alignment (LabelOffset):
// enabled, with Schatten first a copy in clBtnHighlight at (+1, +1), or two at (-1, -1) and
// (+1, +1) from an absolute font height of 17; then the caption in the font's colour.
// Disabled a copy in clBtnHighlight at (+1, +1), then the caption in clBtnShadow. Every copy
// starts from the label's font on a clear brush.
void DrawLabelCaption(TmyCanvas &Canvas, const LabelLook &Look);

// The click marker's square for an absolute font height: side s = round(0.2 x height), from
// x = 20 + s div 2 - s to 20 + s div 2 and y = s to 2s.
QRect LabelClickMarker(int AbsFontHeight);

// Fills "%p", "%q" ... "%y" (any case) of Template with the ten Values in that order; a
// missing value counts as empty.
QString CaptionFromX(const QString &Template, const QStringList &Values);

} // namespace frigano
