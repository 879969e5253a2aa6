#pragma once

#include "draw/colors.h"
#include "draw/stil.h"

#include <QList>

class QWidget;

namespace frigano {

// What one ApplyStil run colours with: the style after the base style was copied back (or
// after the classic colours were set), the panel and text colour of the run and its
// switches.
struct StilRun
{
    const TStil &Stil;
    TColor PanelColor = clBtnFace;
    TColor TextColor = clWindowText;
    bool ColorPanels = true;
    bool KeepFontSize = true;
};

// One row of the form styling's table. A row is for a class and its descendants (Matches),
// or for one class exactly; such a row names in Ancestor the classes it stands for, tried
// only when no row matched at all. When (if given) must hold too, else the search goes on.
// A row that does not stop lets the following rows be searched as well.
struct StilRule
{
    const char *Kind;
    bool (*Matches)(const QWidget *Control);
    bool (*Ancestor)(const QWidget *Control);
    bool (*When)(const QWidget *Control, const StilRun &Run);
    void (*Apply)(QWidget *Control, const StilRun &Run);
    bool Stops = true;
};

// The rows in the order they are searched.
const QList<StilRule> &StilRules();

// Applies the first matching row (and the rows before it that do not stop) to Control.
void ApplyStilRules(QWidget *Control, const StilRun &Run);

} // namespace frigano
