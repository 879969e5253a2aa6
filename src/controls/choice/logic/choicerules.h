#pragma once

#include <QList>
#include <QtGlobal>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

// The rules of check box, radio button, group box and radio group without a window: states,
// automatic sizes, item texts and the column grid. Pixels of the control.

namespace frigano {

// A check box's State as stored: 3 and above, and 2 without AllowGrayed, become 1; below 0
// becomes 0.
int CheckBoxState(int Value, bool AllowGrayed);
// The State after a click: with AllowGrayed 0 -> 2 -> 1 -> 0; without it checked (1) -> 0,
// anything else -> 1.
int CheckBoxClickState(int State, bool AllowGrayed);
// Automatic size of a check box: with a caption CaptionWidth + 17 by TextHeight ("Ag") + 3,
// without 19 by 17; + 20 in width with an image.
QSize CheckBoxAutoSize(bool HasCaption, int CaptionWidth, int TextHeight, bool HasImage);
// Automatic size of a radio button: max(CaptionWidth, 20) + 21 (+ BildWidth + 2 when it has a
// Bild, BildWidth > 0) by TextHeight ("Äg") + 4.
QSize RadioButtonAutoSize(int CaptionWidth, int TextHeight, int BildWidth);

// The platform's rule for the radio buttons of one parent: only the checked one is a tab
// stop (Tab passes the others by), every one while none is checked.
bool RadioButtonTabStop(bool Checked, bool SetHasChecked);
// The button an arrow key moves the choice to among Count buttons (0-based, in their order):
// Up and Left (virtual keys 38, 37) the previous, Down and Right (40, 39) the next, wrapping
// round; -1 for any other key or an empty set.
int RadioButtonArrowTarget(int Index, int Count, quint16 VirtualKey);

// The client area of a group box's children: the client rectangle; with a border shrunk by 3
// on every side, its top at least ImageHeight + 1 with an image (ImageHeight > 0) and at
// least CaptionHeight + 2 with a caption (CaptionHeight > 0).
QRect GroupBoxInnerRect(const QRect &Client, bool Border, int ImageHeight, int CaptionHeight);

// One item of a radio group, "[tag|][image|]caption": the tag part only with ItemHasTag and
// a "|", then the image part only with ItemBild and a "|".
struct RadioItem
{
    bool hasTag = false;
    QString tag;
    bool hasImage = false;
    // All digits: an index into the image list; else a built-in image's name.
    QString image;
    QString caption;
};
RadioItem SplitRadioItem(const QString &Text, bool ItemHasTag, bool ItemBild);
// The tag of an item: -1 without ItemHasTag or without "|"; else the tag part read by the
// tolerant integer parse (junk gives -1), clamped to int.
int RadioItemTag(const QString &Text, bool ItemHasTag);
// The item that `st` selects: the first whose whole text equals Value, else equals it
// ignoring case, else begins with it ignoring case; then the same three on the captions
// (tag and image parts cut off), so a group's own st finds its item again. -1 for none.
int FindRadioItem(const QStringList &Items, const QString &Value, bool ItemHasTag, bool ItemBild);

// What the radio group's grid depends on.
struct RadioGridInput
{
    // The group's inner rectangle (GroupBoxInnerRect).
    QRect inner;
    int captionFontInc = 0;
    int width = 0;
    int columns = 1;
    bool border = true;
    // Height of the first button before the layout.
    int firstButtonHeight = 0;
    // Columns as wide as their captions: the captions' widths, one per item.
    bool itemSize = false;
    QList<int> captionWidths;
    int count = 0;
};
// The buttons' rectangles, one per item. Items fill the columns top to bottom: item i in
// column i div rows, row i mod rows, rows = count / columns rounded up. Row height
// (inner bottom - top - 2) div rows with top = inner top + CaptionFontInc; buttons are a row
// high less 1, the first y is top + round((row height - first button height) / 2). Fixed
// columns are (width - 11) div columns wide from x 8 (1 without border); with ItemSize a
// button is its caption + 20 wide and a column starts 6 after the widest button of the one
// before (at least 20). Columns below 1 count as 1; no items give none.
QList<QRect> RadioGridRects(const RadioGridInput &In);

} // namespace frigano
