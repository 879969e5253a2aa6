#pragma once

#include "menurules.h"

#include <QRect>

namespace frigano {

class TmyCanvas;

// Draws one item of a popup or sub-menu into Rect (pixels, right and bottom edge outside) in
// the colours and font of currentStil(). The gutter of the drawing is gutter.width + 6 (0
// without gutter); images move 14 right when check items and images are mixed.
// - Classic look: the form colour, clWindowText; selected the frame colour of menus with the
//   selected-text colour (clBtnFace when disabled).
// - Flat title: a gradient from 0x500000 to 0xF00000, white bold text.
// - Flat selected: a rectangle framed in MenueAuswahlRahmen, filled with clBtnFace when
//   disabled, MenueAuswahl, or ColorBack and MenueAuswahl mixed half and half; text in
//   MenueAuswahlText (clGray when disabled).
// - Flat other: ColorBack or MenueHintergrund, the gutter a gradient to MenueBild; text in
//   MenueText (clGray when disabled).
// A checked item, a radio item and an item with check box get a check box (radio circle)
// at (left + 3, top + (height - 13) / 2). The caption is written at the gutter + 4,
// vertically centred on the height of "H", its accelerator underlined, bold for the default
// item; the shortcut right-aligned 5 before the right edge (less the width of an "X"). The
// image (drawBild first when set) at image offset + 3, vertically centred, greyed when
// disabled unless a title. An enabled item without handler and sub-items that is neither a
// separator nor a title gets a red diagonal across its text area. A separator is a line
// 0xAEAEAD at the middle (classic: and a white one below it), not drawn as the last visible
// item of a sub-menu. Gradients, check boxes and radio circles need the canvas's painter
// (Handle); a canvas without one leaves them out.
void MenuDrawItem(TmyCanvas &canvas,
                  const MenuItemView &item,
                  const QRect &rect,
                  const MenuGutter &gutter,
                  const MenuLook &look,
                  bool selected);

} // namespace frigano
