#pragma once

#include <QList>

class QWidget;

namespace frigano {

// The controls placed on Container, in creation order: its child widgets that are no windows
// of their own. The parts inside Qt's composite widgets (scroll bars, viewports, tab bar
// buttons, line edits) are no controls: such a widget has none, except a scroll area, whose
// one control is the widget it scrolls. The program's own widgets and the plain containers
// (QWidget, QFrame, QGroupBox, dialogs and main windows) have their children.
QList<QWidget *> ControlChildren(const QWidget *Container);

} // namespace frigano
