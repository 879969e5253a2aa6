#pragma once

#include "editkind.h"

#include <QLine>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>

// The paint arithmetic of the input field, in pixels of the field. Rectangles are QRects;
// where a rule speaks of a right or bottom edge it is x + width or y + height (exclusive).

namespace frigano {

using TextWidthFunction = std::function<int(const QString &)>;

// The text whose height decides the automatic height of a field.
inline const QString kEditHeightSample = QStringLiteral("Äy_");
// Width of the built-in button while it is shown; margin of its image.
inline constexpr int kEditButtonWidth = 19;
inline constexpr int kEditButtonMargin = 5;
// Radius of a password dot.
inline constexpr int kEditDotRadius = 3;

// Automatic height: the larger of 10 (Compact) or 16 and SampleHeight + 2, plus 4 with a
// border. SampleHeight is the height of kEditHeightSample in the field's font.
int editAutoHeight(int SampleHeight, bool Compact, bool Bordered);

// Scroll offset for a text of TextWidth whose caret stands CaretWidth from its start, in a
// rectangle RectWidth wide, given the current offset: 0 when the text fits or the caret is
// inside without scrolling; the current one while the caret stays at least 3 pixels inside
// both edges; else the caret is put in the middle.
int editScrollOffset(int TextWidth, int CaretWidth, int RectWidth, int Current);

// Text origin of a text that fits: 1 (left), (right - width) / 2 (centre),
// right - width - left - 1 (right), with the rectangle's left and right edges.
int editFittingOrigin(EditAlignment Alignment, int TextWidth, const QRect &Rect);

// The built-in button: its right edge on the right edge of Inner; at top 1 with the field's
// height less 2 with a border, else at top 0 with the full height.
QRect editButtonRect(const QRect &Inner, int FieldHeight, bool Bordered, int ButtonWidth);

// The error sign: from the bottom of the text rectangle up its left edge and along its top
// edge to FieldWidth - BorderWidth.
QList<QPoint> editErrorLine(const QRect &TextRect, int FieldWidth, int BorderWidth);

// Caption of the paste item of the context menu: "einfügen", and with a clipboard text
// " ( " + its first line (over 26 characters: the first 24 and "...") + " )".
QString editPasteCaption(const QString &ClipboardText);

// The narrowest width into which Caption fits on two lines broken at one blank (the wider
// of the two lines, minimal over all blanks); the one-line width when it has no blank.
int editTwoLineWidth(const QString &Caption, const TextWidthFunction &TextWidth);

// One control met while the left captions of a column are lined up, in walk order.
struct CaptionColumnEntry
{
    enum class Art : quint8 { Feld, Memo, Label };
    Art art = Art::Feld;
    // Field and memo: Left + offset of the control; label: Left + offset of the label.
    int left = 0;
    // Sum of the Left of the panels between the container and the control.
    int offset = 0;
    // Field and memo: the caption's width (a wrapped field's two-line width); label: its own
    // width.
    int width = 0;
    // Field and memo: has a non-empty CapLinks and its label. Label: its AlignEdit.
    bool takesPart = false;
    // Field: CaptionWrap.
    bool wrap = false;
};

// Where the captions of one column go.
struct CaptionColumnPlan
{
    int widest = 0;
    // Per entry, its new Left (of the caption label, or of the label itself); -1: not moved.
    QList<int> lefts;
    // Per entry: a wrapped caption label whose width becomes `widest`.
    QList<bool> widen;
};

// Lines up the left captions of the column at X: the widest caption ends at X, every other
// starts where it starts, never left of 4 (memos: 3). Labels with AlignEdit take part when
// they overlap X - (widest so far) .. X.
CaptionColumnPlan alignCaptionColumn(int X, const QList<CaptionColumnEntry> &Entries);

// A web address found in the text: 1-based start, length and where the last paint drew it
// (from its left to its right edge, from 1 to the underline).
struct EditUrl
{
    int Start = 0;
    int Length = 0;
    QRect Rect;
};

// Geometry a paint hands to the core.
struct EditPaintFrame
{
    QRect TextRect;
    int FieldWidth = 0;
    int BorderWidth = 0;
    // The field is shown disabled (also through a disabled parent): no error sign.
    bool Gesperrt = false;
};

// What one paint draws of the text, in field pixels.
struct EditTextLayout
{
    int ScrollOffset = 0;
    int Origin = 0;
    // Text written at TextX; with a selection the parts at their own x.
    int TextX = 0;
    QString Before;
    QString Selected;
    QString After;
    int SelectedX = 0;
    int AfterX = 0;
    // Password: one dot per character instead of the text.
    QList<QPoint> Dots;
    bool HintShown = false;
    int HintX = 0;
    bool CaretShown = false;
    QLine Caret;
    QList<QLine> UrlLines;
    // Empty when no error sign is drawn.
    QList<QPoint> ErrorLine;
};

} // namespace frigano
