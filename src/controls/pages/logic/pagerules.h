#pragma once

#include "base/colorvalues.h"

#include <QList>
#include <QPoint>
#include <QRect>

namespace frigano {

// Rules of the page control without a window. TabShown holds one entry per sheet in page
// order: true when the sheet's tab is shown. Page and tab indexes are 0-based; the tab list
// numbers only the shown tabs.

// The sheet's tab index: the number of sheets before it whose tab is shown; -1 when its own
// tab is not shown or Page lies outside the list.
int TabIndexOfPage(const QList<bool> &TabShown, int Page);
// The sheet of the Tab-th shown tab; -1 when Tab lies outside the tab list.
int PageOfTabIndex(const QList<bool> &TabShown, int Tab);
// The number of shown tabs.
int TabCountOf(const QList<bool> &TabShown);

// The next sheet after Current (GoForward) or before it, wrapping at the ends, whose tab is
// shown; with CheckTabShown false any sheet. Current itself comes last, so it is the answer
// when it is the only one. Current -1 (or outside the list) starts before the first sheet
// going forward and after the last going back. -1 when there is none.
int FindNextPage(const QList<bool> &TabShown, int Current, bool GoForward, bool CheckTabShown);

// After the active sheet's tab at OldTab was hidden: the tab that now has that index, the
// last one when OldTab is past the end; -1 when no tab is left.
int TabAfterHiding(int TabCountAfter, int OldTab);

// What one tab is drawn with, from the page control's colour, the style's tab colours, the
// sheet's state, the tab rectangle and the measures of its caption and image (pixels).
struct TabLookInput
{
    QRect Tab;
    bool Active = false;
    bool Fehler = false;
    bool Enabled = true;
    TColor PageControlColor = clBtnFace;
    // TStil.FarbeButton, FarbeTabText, FarbeTabAktiv.
    TColor FarbeButton = clWhite;
    TColor FarbeTabText = clWindowText;
    TColor FarbeTabAktiv = clBlue;
    int CaptionWidth = 0;
    int CaptionHeight = 0;
    // Without image both 0.
    bool HasImage = false;
    int ImageWidth = 0;
    int ImageHeight = 0;
};

struct TabLook
{
    // The tab is filled with a gradient from GradientFrom (at the bottom) to GradientTo.
    TColor GradientFrom = clBtnFace;
    TColor GradientTo = clWhite;
    TColor FontColor = clWindowText;
    // Top-left corner of the caption and of the image.
    QPoint Caption;
    QPoint Image;
};

// The tab's colour is FarbeButton, red (0x0000FF) with Fehler, darkened by 0.15 for a sheet
// that is not the active one. The font is clGray for a disabled sheet, FarbeTabAktiv for the
// active one, FarbeTabText otherwise. The caption is centred in the text area (which starts
// image width + 5 further right with an image); the image sits image width + 5 left of the
// caption, centred in height and one pixel lower.
TabLook TabLookOf(const TabLookInput &In);

} // namespace frigano
