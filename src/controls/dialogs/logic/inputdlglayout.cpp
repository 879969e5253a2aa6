/*
 * Lays out the input dialog in one pass. It wraps a wide prompt and moves the field and check box
 * below a tall prompt. If the client would pass the height limit it shortens the prompt's view,
 * and then it derives the client width and the Cancel and field lefts.
 */
#include "inputdlglayout.h"

#include <algorithm>

namespace frigano {

namespace {

// How far the controls under the prompt move down for a prompt of Height.
int shiftFor(int Height)
{
    // Example: a prompt at top 6 that is up to 18 high shifts nothing; one 30 high moves the
    // controls 12 down.
    return std::max(0, kInputPromptTop + Height - kInputFieldTop);
}

} // namespace

InputDlgLayout LayoutInputDlg(const InputDlgMeasures &M)
{
    InputDlgLayout l;
    l.Prompt = M.Prompt;
    const int half = M.ScreenWidth / 2;
    if (half > 0 && M.Prompt.width() > half) {
        l.Wrapped = true;
        // Example: a prompt 1500 wide on a 1920 screen (half 960) with 2 line breaks gives 2 + 1 +
        // 1 = 4 lines.
        const int lines = M.LineBreaks + M.Prompt.width() / half + 1;
        l.Prompt = QSize(half, lines * M.LineHeight);
    }
    l.PromptViewHeight = l.Prompt.height();

    const int base = kInputClientHeight + (M.CheckBox ? kInputCheckBoxExtra : 0);
    int height = base + shiftFor(l.PromptViewHeight);
    if (M.MaxClientHeight > 0 && height > M.MaxClientHeight) {
        // The overshoot is taken off the view, but never below one line; Scrolls is set only when
        // the view ends up shorter than the prompt.
        const int view = std::max(M.LineHeight, l.PromptViewHeight - (height - M.MaxClientHeight));
        l.Scrolls = view < l.Prompt.height();
        l.PromptViewHeight = std::min(view, l.Prompt.height());
        height = base + shiftFor(l.PromptViewHeight);
    }
    const int shift = shiftFor(l.PromptViewHeight);
    l.FieldTop = kInputFieldTop + shift;
    l.CheckBoxTop = kInputCheckBoxTop + shift;

    const int promptWidth = l.Prompt.width() + (l.Scrolls ? M.ScrollBarWidth : 0);
    int width = std::max({promptWidth + 20,
                          M.FieldWidth,
                          M.OkWidth + M.CancelWidth,
                          M.CheckBoxCaptionWidth + 30,
                          M.CaptionWidth * 11 / 10 + 50})
                + 32;
    if (M.CheckBox) {
        width = std::max(width, kInputCheckBoxLeft + M.CheckBoxWidth + 10);
    }
    l.Client = QSize(width, height);
    // Cancel keeps a 16-pixel right margin but never overlaps OK: OK at 16 and 80 wide ends at 96,
    // so Cancel starts at 104 or later.
    l.CancelLeft = std::max(width - M.CancelWidth - 16, kInputOkLeft + M.OkWidth + 8);
    l.FieldLeft = M.CentreField ? (width - M.FieldWidth) / 2 : M.FieldLeft;
    return l;
}

} // namespace frigano
