#pragma once

#include <QRect>

class QWidget;

namespace frigano {

// Compact scaling of forms to 75 %, pixels.

// Value x 75 / 100, rounded half away from zero.
int ScaleBy75(int Value);
// Left and top scaled, the right and bottom edges scaled the same way; a fixed width or
// height is kept.
QRect ScaledRect(const QRect &Rect, bool FixedWidth, bool FixedHeight);

// Scales the controls on Container, not Container itself: a label, a splitter or an image
// (controls without a window of their own) by ScaleControl, any other control as a
// container first (its children, then itself). The container's alignment is switched off
// meanwhile. A tmyFrame's children are scaled once.
void ScaleChildren(QWidget *Container);
// Scales one control: head panels and plain labels stay; own controls get the style's small
// font (SchriftKlein) at 6 points; an auto-sized button keeps its width; a tmyFrame is
// scaled once and gets the small font at 7 points; then ScaledRect. An input field then puts
// its caption labels where it writes them. A status bar only gets the small font at 6 and the
// height 18.
void ScaleControl(QWidget *Control);

} // namespace frigano
