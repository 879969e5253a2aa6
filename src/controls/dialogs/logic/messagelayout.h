#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>

namespace frigano {

// The fixed places of the message dialog, pixels: the text at (60, 16), the kind's icon at
// left 16, the button panel 38 high at the bottom with its buttons at top 7, 20 apart, the
// copy button 20 x 16 in the upper right corner.
inline constexpr int kMessageTextLeft = 60;
inline constexpr int kMessageTextTop = 16;
inline constexpr int kMessageImageLeft = 16;
inline constexpr int kMessagePanelHeight = 38;
inline constexpr int kMessageButtonTop = 7;
inline constexpr int kMessageButtonGap = 20;
inline constexpr QSize kMessageCopyButton{20, 16};

// What the dialog's controls measure, pixels.
struct MessageMeasures
{
    // The text on one line per line break, unwrapped.
    QSize text;
    // Height of the text wrapped at a width.
    std::function<int(int width)> wrappedHeight;
    int imageHeight = 32;
    QList<int> buttonWidths;
    // Width of the form caption in the bold font.
    int captionWidth = 0;
    // Size of the check box; empty without one.
    QSize checkBox;
    int screenWidth = 0;
    // The largest client height that keeps the form inside the work area; 0: no limit.
    int maxClientHeight = 0;
    // Width of the vertical scroll bar shown beside a text that scrolls.
    int scrollBarWidth = 16;
};

// Where everything goes, in form client coordinates unless said otherwise.
struct MessageLayout
{
    // The text's full size: wrapped when it is wider than three quarters of the screen.
    QSize text;
    bool wordWrap = false;
    // The part of the form that shows the text; less high than the text when it scrolls,
    // then with the scroll bar on its right.
    QRect textView;
    bool scrolls = false;
    int imageTop = 0;
    QSize client;
    int panelHeight = kMessagePanelHeight;
    // Left edges of the buttons in the panel.
    QList<int> buttonLefts;
    // Top-left corner of the check box in the panel.
    QPoint checkBox;
    QPoint copyButton;
};

// The message dialog's layout. A text wider than (screen width div 4) x 3 wraps at
// (screen width div 5) x 3. Client height: text top + text height + 8 + panel + 12, plus the
// check box's height + 4 when there is one; client width: the largest of text width + 100,
// 200, the buttons with their gaps + 40, and the bold caption + 110. The buttons are centred
// in the panel; the check box sits under them with its right edge 2 from the client's, its
// top at panel height - 1, and the panel grows by its height + 2. A client height beyond
// maxClientHeight shortens the text's view to fit (at least 16 high): the text scrolls and
// the buttons stay reachable. The icon is centred on the text's view.
MessageLayout LayoutMessageDlg(const MessageMeasures &m);

} // namespace frigano
