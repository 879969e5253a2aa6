#pragma once

class QWidget;

namespace frigano {

// Styles Form and every control on it with the current style record before it is shown,
// children before their parent, each control by the first matching row of StilRules().
// nullptr styles every top-level window of the application. Skip is not styled itself
// (its children are). ColorPanels colours plain panels also when they do not take their
// parent's colour; KeepFontSize keeps the font sizes of forms and frames.
// Modern look: the first call keeps a copy of the current style as the base style, and
// every call first copies the base style back into the current style (without the image
// lists), so changes to the current style last until the next call. Panel colour
// FarbeForm, text colour FarbeButtonText (-1: clWindowText). Classic look: the current
// style's form, head and text colours and the menus' selection colours become the system
// colours; panel colour clBtnFace, text colour clWindowText.
// Compact mode (Klein), before the rows: a tool bar gets buttons 16 high; forms and tmyFrame
// scale their controls to 75 %.
void ApplyStil(QWidget *Form,
               QWidget *Skip = nullptr,
               bool ColorPanels = true,
               bool KeepFontSize = true);

} // namespace frigano
