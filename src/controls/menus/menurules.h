#pragma once

#include "draw/colors.h"
#include "draw/stil.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

namespace frigano {

class TmyCanvas;

// ColorBack of an item that has no background of its own.
inline constexpr TColor kNoColorBack = TColor(-1);

// One menu item as measuring and drawing see it.
struct MenuItemView
{
    // As the menu shows it: "&" marks the accelerator, "&&" stands for "&".
    QString caption;
    // The shortcut's text; empty without one.
    QString shortcut;
    // A TmyMenuItem (a plain item has no title, check box or background of its own).
    bool myItem = false;
    bool separator = false;
    bool titel = false;
    bool checkbox = false;
    bool radio = false;
    bool checked = false;
    bool enabled = true;
    // The menu's default item, drawn bold.
    bool isDefault = false;
    bool hasSubItems = false;
    // OnClick is assigned.
    bool hasHandler = false;
    // The last visible item of a TmyMenuItem's sub-menu (a separator there is not drawn).
    bool lastVisible = false;
    TColor colorBack = kNoColorBack;
    // Index in the 16-pixel image list; -1 for none.
    int imageIndex = -1;
    // OnDrawBild bound to the item: draws into the image area itself.
    std::function<void(TmyCanvas &canvas, const QRect &rect, bool selected)> drawBild;
};

// How a menu draws: flat (CanModern and the style's modern look) or classic, compact (the
// style's Klein), and the image list (nullptr or empty: none).
struct MenuLook
{
    bool flat = true;
    bool compact = false;
    const TImageList *images = nullptr;

    bool hasList() const { return images && !images->Images.isEmpty(); }
};

// The look of a menu from its CanModern and currentStil(), with the 16-pixel list.
MenuLook CurrentMenuLook(bool canModern);

// Width of the image gutter, pixels, and whether check items and images are mixed.
struct MenuGutter
{
    int width = 16;
    bool mixed = false;
};

// The gutter of a menu's items, from all its items (the siblings). A top-level item of a menu
// bar has none (0). Otherwise: when some TmyMenuItem with a check box or a radio item also
// has an image (and the list exists), the list's image width + 13, mixed; else 16.
MenuGutter MenuGutterWidth(const QList<MenuItemView> &siblings,
                           const MenuLook &look,
                           bool topLevelOfBar = false);

// Size of an item of a popup or sub-menu, pixels. Width: the gutter + 9 (0 without gutter);
// in the flat look + (16 - image width) for images narrower than 16; then, in the style's
// font (bold for a title), the caption's width + 5, the trimmed shortcut's width + 10 when
// there is one, + 8 with sub-items. Height: flat look 4 for a separator, else the image
// height + 6 (22 without list), less 6 when compact, else at least the style's MenueWert;
// classic and compact: the image height + 2 (18 without list); classic otherwise the
// platform's height. Measures on Canvas (its font is changed).
QSize MenuMeasureItem(TmyCanvas &canvas,
                      const MenuItemView &item,
                      const MenuGutter &gutter,
                      const MenuLook &look,
                      int platformHeight);

// The caption a menu item keeps of Text: its placeholders filled (context "menuitem"), every
// "&" doubled when the accelerator is off, so it shows as it is.
QString MenuCaptionText(const QString &text, bool captionAccelerator);
// A kept caption after the accelerator switch changed: on, every "&&" becomes "&"; off,
// every "&" becomes "&&".
QString MenuCaptionSwitched(const QString &caption, bool captionAccelerator);

// SwapItems exchanges items i and j of count items only when they differ and both lie in
// 0 .. count - 1.
bool SwapItemsAllowed(int i, int j, int count);

// Where PopupAtButton opens: at the cursor when it is less than 80 pixels horizontally and
// less than 50 vertically away from the button's centre, else at the centre (also when the
// cursor cannot be read). Screen pixels.
QPoint PopupAtButtonPos(const QPoint &buttonCentre, const std::optional<QPoint> &cursor);

} // namespace frigano
