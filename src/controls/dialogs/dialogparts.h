#pragma once

#include <QSize>

class QScrollArea;
class QWidget;

namespace frigano {

// Size of the primary screen, pixels; 0 x 0 without screen.
QSize DialogScreenSize();
// Width of the primary screen, pixels; 0 without screen.
int DialogScreenWidth();
// The largest client height that keeps a dialog with its frame and title bar inside the
// work area, pixels; 0 (no limit) without screen.
int DialogMaxClientHeight();
// A frameless view on Parent that shows Content and scrolls it vertically when needed; it
// takes no focus and shows the form's background.
QScrollArea *TextScrollView(QWidget *Parent, QWidget *Content);

} // namespace frigano
