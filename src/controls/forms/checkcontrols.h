#pragma once

#include <QString>

class QWidget;

namespace frigano {

// Form validation: walks the controls on Container in creation order and runs each input
// control's own check; the first invalid control gives Message, a template with "%a"
// placeholders for the message dialog. Controls that are hidden or disabled themselves are
// skipped (a tab sheet whose tab shows is checked while hidden); a disabled container's
// children are still checked.
// Which invalid control comes first: the lower error key, nesting depth x 1000 + the
// control's tab order (its TabOrder, else its place among its siblings), direct children at
// depth 0. A tab sheet is checked as a whole and sets its tab's error state; its message
// "Registerkarte %a: %b|" + caption + "|" + the sheet's message, and that of a tmyFrame
// with CheckEnabled, keep an earlier message and are kept against later controls. Checks
// registered in CheckcontrolList() are asked first. Descend enters nested containers.
// Message is emptied first and gets its old text back when nothing is invalid; true then.
bool CheckControls(QWidget *Container, QString &Message, bool Descend = true);
// The negation of CheckControls.
bool HasInvalidControls(QWidget *Form, QString &Message, bool Descend = true);

} // namespace frigano
