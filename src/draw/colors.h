#pragma once

#include "base/colorvalues.h"

#include <QColor>
#include <QFlags>
#include <QLine>
#include <QPoint>
#include <QRect>
#include <QString>
#include <Qt>
#include <QtGlobal>

class QPainter;

namespace frigano {

// The opaque QColor of a colour (system colours resolved); clNone gives Qt::transparent.
QColor toQColor(TColor color);
// The RGB colour number of a QColor; its alpha is dropped.
TColor fromQColor(const QColor &color);

// Canvas routines. They draw on a painter without antialiasing, after the pixel rules of
// the Windows drawing interface: a rectangle's pixels are those of the QRect (the right and
// bottom edges x + width and y + height lie outside) and a line leaves out its end point.
// The painter's pen colour is the text colour as well.

// Fills Rect with lines from C1 to C2 (system colours resolved). Angle 0, 180: horizontal
// lines (180 has C1 at the top, 0 at the bottom); 90, 270: vertical lines (90 has C1 on the
// left); 45, 225, 135, 315: diagonal lines. Any other angle draws nothing. Nothing is drawn
// outside Rect. Leaves the pen colour at the last line's colour.
void GradientRect(QPainter &Canvas, TColor C1, TColor C2, const QRect &Rect, int Angle);
// The outline of Rect in the pen, clockwise from the top left; a corner is cut by a
// diagonal of Cut pixels unless one of its two sides is flat.
void DrawCutCornerFrame(QPainter &Canvas,
                        const QRect &Rect,
                        bool FlatTop,
                        bool FlatRight,
                        bool FlatBottom,
                        bool FlatLeft,
                        int Cut);
// A line from PenPos to (X, Y); PenPos (the pen position a painter does not keep) moves to
// (X, Y).
void CanvasLineTo(QPainter &Canvas, QPoint &PenPos, int X, int Y);
// A line from (X1, Y1) to (X2, Y2) in the pen.
void CanvasLine(QPainter &Canvas, int X1, int Y1, int X2, int Y2);
// CanvasLine for each of the Anzahl lines, in order.
void CanvasLines(QPainter &Canvas, const QLine *Linien, int Anzahl);
// Sets the pen colour (it stays set), then as CanvasLine.
void CanvasLineColored(QPainter &Canvas, int X1, int Y1, int X2, int Y2, TColor Color);
// Every second pixel in the pen colour: vertical lines from the first even y to the lower
// end inclusive, horizontal lines from the left end while below the right end. Any other
// direction: a plain line from PenPos to (X2, Y2), PenPos moving there.
void CanvasDottedLine(QPainter &Canvas, QPoint &PenPos, int X1, int Y1, int X2, int Y2);
// CanvasDottedLine from PenPos to (X, Y).
void CanvasDottedLineTo(QPainter &Canvas, QPoint &PenPos, int X, int Y);
// The ellipse in (X - R, Y - R) .. (X + R, Y + R), right and bottom edge outside, in the
// pen and brush.
void CanvasCircle(QPainter &Canvas, int X, int Y, int R);

// Text routines: the text passes through the 8-bit code page (missing characters become
// "?") and is drawn in the painter's font with its top-left corner at (X, Y), pixels.
int CanvasTextWidthW(const QPainter &Canvas, const QString &Text);
void CanvasTextOutW(QPainter &Canvas, int X, int Y, const QString &Text);
// As CanvasTextOutW, clipped to Rect.
void CanvasTextRectW(QPainter &Canvas, const QRect &Rect, int X, int Y, const QString &Text);
// The text as an accelerated caption shows it: "&&" gives "&", a single "&" is dropped;
// accelIndex receives the 0-based index in the result of the character after the first
// single "&" (-1: none; a "&" at the end marks nothing).
QString AccelText(const QString &text, int &accelIndex);
// With ShowAccel, "&&" shows "&" and the first single "&" is dropped and underlines the
// character after it (a line at Y + text height); without, the text as it is.
void CanvasTextOutAccelW(QPainter &Canvas, int X, int Y, const QString &Text, bool ShowAccel);
// The text as CanvasTextOutAccelW shows it with ShowAccel: "&&" gives "&", a single "&" is
// dropped.
QString TextWithoutAccel(const QString &Text);
// The character a single "&" marks as the accelerator (the first one); null when none.
QChar AccelChar(const QString &Text);

// Shift state of a key or mouse event.
enum TShiftFlag : quint8 {
    ssShift = 0x01,
    ssAlt = 0x02,
    ssCtrl = 0x04,
    ssLeft = 0x08,
    ssRight = 0x10,
    ssMiddle = 0x20,
    ssDouble = 0x40,
};
Q_DECLARE_FLAGS(TShiftState, TShiftFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TShiftState)

// Key: a Windows virtual-key code. Its name ("VK_RETURN" ...) or its decimal code, then
// " Shift", " Alt", " Ctrl", " Left", " Right", " Middle", " Double" for each set flag.
QString KeyName(int Key, TShiftState Shift);
// S := S + T.
void AppendText(QString &S, const QString &T);
// The virtual-key code of a Qt key: the named keys of KeyName, Shift, Control, Alt, A..Z,
// 0..9, F1..F24; the number pad's (Qt::KeypadModifier) "*", "+", "-", "/" (106, 107, 109,
// 111) and the main keyboard's "+" and "-" (187, 189). Other Qt special keys (codes above
// 255) come back unchanged; other characters give 0.
int VirtualKeyFromQtKey(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// The shift state of Qt's modifiers and mouse buttons.
TShiftState ShiftStateFromQt(Qt::KeyboardModifiers modifiers,
                             Qt::MouseButtons buttons = Qt::NoButton,
                             bool doubleClick = false);

} // namespace frigano
