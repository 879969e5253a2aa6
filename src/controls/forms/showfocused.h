#pragma once

#include <QString>

namespace frigano {

// The control that has the focus, as ShowFocusedControl names it.
struct FocusedControlFacts
{
    QString ClassName;
    QString NamePath;
    // Empty when the control has no parent.
    QString OwnerClassName;
    bool Visible = false;
    bool Enabled = false;
    bool TabStop = false;
};

// [OwnerClassName + " - "] + ClassName + ",  " + NamePath, then " visible", " enabled" and
// " tabstop" for the flags that are set.
QString FocusedControlText(const FocusedControlFacts &Facts);

// Shows an information box naming the control that has the focus (FocusedControlText):
// its class, its name path, the class of the window it is on and its own flags. Nothing
// when no control has the focus.
void ShowFocusedControl();

} // namespace frigano
