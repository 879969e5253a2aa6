/*
 * Lays out the message dialog in one pass. It wraps a wide text, totals the buttons, sizes the
 * client, centres the buttons and places the check box. If the client passes the height limit it
 * shortens the text's view, and the icon and the copy button are then placed from the final sizes.
 */
#include "messagelayout.h"

#include <algorithm>

namespace frigano {

namespace {

constexpr int kMinTextView = 16;

} // namespace

MessageLayout LayoutMessageDlg(const MessageMeasures &m)
{
    MessageLayout l;
    l.text = m.text;
    // Example: on a 1920 screen a text wider than 1440 wraps at 1152; without a wrappedHeight
    // callback the unwrapped height stays.
    if (l.text.width() > (m.screenWidth / 4) * 3) {
        l.text.setWidth((m.screenWidth / 5) * 3);
        l.wordWrap = true;
        if (m.wrappedHeight) {
            l.text.setHeight(m.wrappedHeight(l.text.width()));
        }
    }

    int buttonsTotal = 0;
    for (int w : m.buttonWidths) {
        buttonsTotal += w;
    }
    buttonsTotal += kMessageButtonGap * std::max(0, int(m.buttonWidths.size()) - 1);

    // 16 + text + 8 + 38 + 12, so a text 20 high gives a client 94 high.
    int clientHeight = kMessageTextTop + l.text.height() + 8 + kMessagePanelHeight + 12;
    const int clientWidth = std::max(
            {l.text.width() + 100, 200, buttonsTotal + 40, m.captionWidth + 110});

    int x = (clientWidth - buttonsTotal) / 2;
    for (int w : m.buttonWidths) {
        l.buttonLefts.append(x);
        x += w + kMessageButtonGap;
    }

    if (!m.checkBox.isEmpty()) {
        // The check box's top uses the panel height before it grows, so it starts at 37.
        l.checkBox = QPoint(clientWidth - 2 - m.checkBox.width(), l.panelHeight - 1);
        l.panelHeight += m.checkBox.height() + 2;
        clientHeight += m.checkBox.height() + 4;
    }

    int viewHeight = l.text.height();
    if (m.maxClientHeight > 0 && clientHeight > m.maxClientHeight) {
        // Why: 60,000 characters are allowed; the dialog must not push its buttons off the
        // screen.
        const int shorter = std::max(kMinTextView, viewHeight - (clientHeight - m.maxClientHeight));
        if (shorter < viewHeight) {
            clientHeight -= viewHeight - shorter;
            viewHeight = shorter;
            l.scrolls = true;
        }
    }
    l.textView = QRect(kMessageTextLeft,
                       kMessageTextTop,
                       l.text.width() + (l.scrolls ? m.scrollBarWidth : 0),
                       viewHeight);
    // Centres the icon on the view; an icon higher than the view gets a top above 16.
    l.imageTop = kMessageTextTop + (viewHeight - m.imageHeight) / 2;
    l.client = QSize(clientWidth, clientHeight);
    // Places the copy button 1 pixel in from the client's right and top edges.
    l.copyButton = QPoint(clientWidth - 1 - kMessageCopyButton.width(), 1);
    return l;
}

} // namespace frigano
