#pragma once

#include "colors.h"
#include "stil.h"

#include <QIcon>
#include <QRect>

class QPainter;

namespace frigano {

// Drawing routines of the program's owner-drawn controls, in the colours of currentStil().
// Coordinates are pixels on the painter; a rectangle's pixels are those of the QRect (its
// right and bottom edges x + width and y + height lie outside); lines leave out their end
// point (see colors.h).

// The top and left edge in TopColor, the bottom and right edge in BottomColor, Width times,
// Rect shrinking by 1 on every side each time.
void Frame3D(QPainter &Canvas, QRect &Rect, TColor TopColor, TColor BottomColor, int Width);
// One frame of pen width 1: left and top edge in TopLeftColor, right and bottom edge (and
// the two corners they share with the others) in BottomRightColor.
void Draw3DFrame(QPainter &Canvas, const QRect &Rect, TColor TopLeftColor, TColor BottomRightColor);
// The dotted focus rectangle: every second pixel of the outline inverted, so a second call
// removes it. Leaves a black solid pen and a solid brush.
void DrawFocusFrame(QPainter &Canvas, const QRect &Rect);
// Image Index of the list as drawn: enabled as it is; disabled every pixel that differs
// from the image's bottom-left pixel in its grey (GreyColor), the rest transparent. A null
// image for an index outside the list.
QImage ListImage(const TImageList &ImageList, int Index, bool Enabled);
// ListImage drawn at (X, Y); an index outside the list draws nothing.
void DrawListImage(
        const TImageList &ImageList, int Index, QPainter &Canvas, int X, int Y, bool Enabled);
// A 12 x 12 radio circle at (X, Y): filled RGB 204, 204, 204 when disabled, FarbeHot when
// hot, else clWindow; a sunken two-tone ring; a black dot when checked.
void DrawRadioCircle(QPainter &Canvas, int X, int Y, bool Checked, bool Enabled, bool Hot);
// The border of a control. Modern and not raised: a one-pixel outline in FarbeRahmen (clRed
// with Error) on a clear brush, leaving the top edge open from GapStart to GapEnd (x, pixels)
// when they differ. Raised, or in the classic look: 3D frames in system colours.
void DrawControlBorder(
        QPainter &Canvas, const QRect &Rect, bool Raised, int GapStart, int GapEnd, bool Error);
// The border of an input field: modern a one-pixel outline in FarbeEditRahmen (clRed with
// Error) on a clear brush; classic a sunken double 3D frame.
void DrawEditBorder(QPainter &Canvas, const QRect &Rect, bool Error);
// A 13 x 13 check box at (X, Y): border, face (FarbeHot when hot, RGB 204, 204, 204 when
// disabled, else a white-to-grey gradient) and, when checked, a green cross. Leaves the pen
// width at 1.
void DrawCheckBox(QPainter &Canvas, int X, int Y, bool Checked, bool Enabled, bool Hot);
// The face colour of a control: FarbeInaktiv, else FarbeHot, FarbeGedrueckt, FarbeNormal.
TColor StateColor(bool Enabled, bool Hot, bool Down);
// The integer mean of red, green and blue as a grey.
TColor GreyColor(TColor Colour);
// Image Index of currentStil().Bilder16 as an icon; a null icon for an index outside the list.
QIcon IconFromImageList(int Index);

} // namespace frigano
