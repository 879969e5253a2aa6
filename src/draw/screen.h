#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

class QWindow;

namespace frigano {

// The work area of the primary screen (the desktop without panels and task bars), in
// screen pixels; empty when there is no screen. Every caller passes ScreenArea = true;
// false gives the same area.
QRect GetWorkArea(bool ScreenArea = true);

// Top-left corner of a window of Size centred in Area: one pixel right of and below the
// exact centre, halves cut toward zero. A window larger than Area gets a position left of
// or above it.
QPoint CenteredTopLeft(const QRect &Area, const QSize &Size);

// Moves the window (its frame) to CenteredTopLeft of the work area. With ScreenArea false a
// child window is centred in its parent's bounds (0, 0, parent width, parent height).
void CenterControl(QWindow &Control, bool ScreenArea = true);

// The clipboard's text passed through the 8-bit code page (missing characters become "?");
// empty when it holds no text.
QString ClipboardGetTextW();
// Empties the clipboard, then puts a non-empty Text on it as 8-bit text ("?" for characters
// the code page lacks).
void ClipboardSetTextW(const QString &Text);

// Hides the hint window (through the handler the control library installs), then processes
// all pending events. Event handlers of other windows may run, and may enter the caller
// again, before it returns.
void myProcessMessages();
// The routine that cancels and hides the hint window; an empty function removes it.
void setHideHintHandler(std::function<void()> handler);

} // namespace frigano
