#pragma once

#include <QList>
#include <QRect>
#include <QSize>

#include <functional>

namespace frigano {

// What the error report's controls measure, pixels.
struct ErrorReportMeasures
{
    // Height of the bold head line.
    int headHeight = 13;
    // Height of the error text wrapped at a width.
    std::function<int(int width)> errorHeight;
    // Widths of the mail, clipboard and drop buttons.
    QList<int> buttonWidths;
    int screenWidth = 0;
    // The largest client height that keeps the form inside the work area; 0: no limit.
    int maxClientHeight = 0;
    int scrollBarWidth = 16;
};

// Where the error report's parts go, in client coordinates.
struct ErrorReportLayout
{
    QRect head;
    // The error text's full size and the part of the form that shows it; the view is less
    // high than the text when it scrolls, then with the scroll bar on its right.
    QSize error;
    QRect errorView;
    bool scrolls = false;
    // The description field, 200 high.
    QRect memo;
    // Left edges of the mail, clipboard and drop buttons on the bottom panel (38 high), at
    // top 6.
    QList<int> buttonLefts;
    QSize client;
};

// The error report laid out from a client of 540 x 400: the head at (10, 10) across the
// client less 20; the error text 10 below it, wrapped at that width, or at (screen width
// div 4) x 3 when it is then higher than 100; the description field 30 below the text,
// the client's first width less 20 wide and centred; the client as wide as the text plus
// 20 on each side and at least 540, as high as the field's bottom + 20 + the panel; the three
// buttons centred 20 apart. A client higher than maxClientHeight shortens the error text's
// view (at least 16 high): the text scrolls and the field and the buttons stay reachable.
ErrorReportLayout LayoutErrorReport(const ErrorReportMeasures &m);

} // namespace frigano
