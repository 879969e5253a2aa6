/*
 * Computes the error report's geometry in one pass: the head, the error text's size and view, the
 * description field, the client size and the button lefts. The caller's errorHeight callback is
 * asked once at the start width and once more at the wider width when the text is too high.
 */
#include "errorreportlayout.h"

#include <algorithm>

namespace frigano {

namespace {

constexpr int kStartWidth = 540;
constexpr int kMargin = 10;
constexpr int kMemoHeight = 200;
constexpr int kPanelHeight = 38;
constexpr int kMinErrorView = 16;

} // namespace

ErrorReportLayout LayoutErrorReport(const ErrorReportMeasures &m)
{
    ErrorReportLayout l;
    const int firstWidth = kStartWidth - 2 * kMargin;
    l.head = QRect(kMargin, kMargin, firstWidth, m.headHeight);

    int errorWidth = firstWidth;
    int errorHeight = m.errorHeight ? m.errorHeight(errorWidth) : 0;
    // Example: on a 1920-wide screen a text higher than 100 is wrapped again at (1920 / 4) × 3 =
    // 1440.
    if (errorHeight > 100) {
        errorWidth = (m.screenWidth / 4) * 3;
        errorHeight = m.errorHeight ? m.errorHeight(errorWidth) : 0;
    }
    l.error = QSize(errorWidth, errorHeight);
    // QRect::bottom() is top + height - 1, so adding 1 gives the first row below the head.
    const int errorTop = l.head.bottom() + 1 + kMargin;

    // The client without the error text's height: head, gaps, field, gap and panel.
    const int rest = errorTop + 30 + kMemoHeight + 20 + kPanelHeight;
    int viewHeight = errorHeight;
    if (m.maxClientHeight > 0 && rest + viewHeight > m.maxClientHeight) {
        // Example: a limit of 600, a rest of 400 and a text 300 high give a view 200 high, and the
        // text scrolls; the view is only ever made shorter, never grown to 16.
        const int shorter = std::max(kMinErrorView, m.maxClientHeight - rest);
        if (shorter < viewHeight) {
            viewHeight = shorter;
            l.scrolls = true;
        }
    }
    const int viewWidth = errorWidth + (l.scrolls ? m.scrollBarWidth : 0);
    l.errorView = QRect(kMargin, errorTop, viewWidth, viewHeight);

    const int clientWidth = std::max(kStartWidth, 2 * kMargin + viewWidth);
    l.memo = QRect((clientWidth - firstWidth) / 2,
                   errorTop + viewHeight + 30,
                   firstWidth,
                   kMemoHeight);
    l.client = QSize(clientWidth, l.memo.y() + kMemoHeight + 20 + kPanelHeight);

    int sum = 0;
    for (int w : m.buttonWidths) {
        sum += w;
    }
    // The buttons' widths plus one 20-pixel gap between each pair are centred in the client; an
    // empty list gives no lefts.
    int x = (clientWidth - (sum + 20 * std::max(0, int(m.buttonWidths.size()) - 1))) / 2;
    for (int w : m.buttonWidths) {
        l.buttonLefts.append(x);
        x += w + 20;
    }
    return l;
}

} // namespace frigano
