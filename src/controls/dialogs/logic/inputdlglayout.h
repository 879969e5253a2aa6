#pragma once

#include <QSize>

namespace frigano {

// The fixed places of the input dialog, pixels in the form's client area: the prompt at
// (16, 6), the field at top 24, the check box at (16, 48), the client 100 high (115 with a
// check box) with the 38-pixel button panel at its foot, OK at left 16.
inline constexpr int kInputPromptLeft = 16;
inline constexpr int kInputPromptTop = 6;
inline constexpr int kInputFieldTop = 24;
inline constexpr int kInputCheckBoxLeft = 16;
inline constexpr int kInputCheckBoxTop = 48;
inline constexpr int kInputClientHeight = 100;
inline constexpr int kInputCheckBoxExtra = 15;
inline constexpr int kInputPanelHeight = 38;
inline constexpr int kInputButtonTop = 7;
inline constexpr int kInputOkLeft = 16;

// What the input dialog's parts measure, pixels.
struct InputDlgMeasures
{
    // The prompt sized to its text (one line per line break).
    QSize Prompt;
    // Line breaks in the prompt (CR LF, CR or LF).
    int LineBreaks = 0;
    // Height of one line of the prompt: its font's line spacing.
    int LineHeight = 0;
    int ScreenWidth = 0;
    // The largest client height that keeps the form inside the work area; 0: no limit.
    int MaxClientHeight = 0;
    int ScrollBarWidth = 16;
    int FieldWidth = 0;
    // Left edge of the field as its kind puts it.
    int FieldLeft = kInputPromptLeft;
    // A number field is centred.
    bool CentreField = false;
    int OkWidth = 80;
    int CancelWidth = 80;
    // With a check box: its caption's width and the box's width.
    bool CheckBox = false;
    int CheckBoxCaptionWidth = 0;
    int CheckBoxWidth = 0;
    // The form caption's width on the form's canvas.
    int CaptionWidth = 0;
};

// Where the parts go.
struct InputDlgLayout
{
    // The prompt's size, and the height of the part of it that shows (it scrolls when less).
    QSize Prompt;
    bool Wrapped = false;
    int PromptViewHeight = 0;
    bool Scrolls = false;
    int FieldLeft = 0;
    int FieldTop = kInputFieldTop;
    int CheckBoxTop = kInputCheckBoxTop;
    QSize Client;
    int CancelLeft = 0;
};

// The input dialog's layout. A prompt wider than half the screen width wraps at that width
// and is (line breaks + trunc(its width / half the screen width + 1)) lines high. The field
// and the check box stand below a prompt taller than its place and the client grows by as
// much; a client taller than MaxClientHeight shortens the prompt's view (at least one line),
// which then scrolls, so the dialog stays on the screen. Client width: the largest of prompt
// + 20, field, OK + Cancel, check-box caption + 30 and trunc(caption x 1.1) + 50, plus 32;
// with a check box at least its right edge + 10. Cancel at max(client width - Cancel - 16,
// OK's right edge + 8); a number field centred.
InputDlgLayout LayoutInputDlg(const InputDlgMeasures &M);

} // namespace frigano
