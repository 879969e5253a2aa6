/*
 * Holds the plain rules of the owner-drawn menus: the look taken from the current style, the
 * gutter and size of items, caption handling around the accelerator switch, and the checks for
 * swapping items and placing a popup. Measuring and drawing take a MenuGutter as input, so a
 * menu's items share one gutter width when it is computed once over the siblings.
 */
#include "menurules.h"

#include "draw/canvas.h"
#include "base/textcollector.h"

#include <algorithm>
#include <cstdlib>

namespace frigano {

MenuLook CurrentMenuLook(bool canModern)
{
    const TStil &stil = currentStil();
    MenuLook look;
    look.flat = canModern && stil.Modern;
    look.compact = stil.Klein;
    look.images = &stil.Bilder16;
    return look;
}

MenuGutter MenuGutterWidth(const QList<MenuItemView> &siblings,
                           const MenuLook &look,
                           bool topLevelOfBar)
{
    if (topLevelOfBar) {
        return {0, false};
    }
    const bool list = look.hasList();
    for (const MenuItemView &s : siblings) {
        const bool image = list && s.imageIndex >= 0;
        if (s.myItem && (s.checkbox || s.radio) && image) {
            // The first mixed sibling decides; with images 16 pixels wide the gutter is 29.
            return {look.images->Width + 13, true};
        }
    }
    return {16, false};
}

QSize MenuMeasureItem(TmyCanvas &canvas,
                      const MenuItemView &item,
                      const MenuGutter &gutter,
                      const MenuLook &look,
                      int platformHeight)
{
    const TStil &stil = currentStil();
    const bool list = look.hasList();
    const int imageWidth = list ? look.images->Width : 0;
    const int imageHeight = list ? look.images->Height : 0;
    // Example in the flat look with a list of 16 by 16 images and gutter 16: width starts at 25, a
    // caption 60 wide adds 65 and a shortcut 40 wide adds 50, giving 140. Height is 22, or 16 when
    // compact.
    int width = gutter.width > 0 ? gutter.width + 9 : 0;
    int height = platformHeight;
    if (look.flat) {
        if (item.separator) {
            height = 4;
        } else {
            height = list ? imageHeight + 6 : 22;
            if (look.compact) {
                height -= 6;
            } else {
                height = std::max(height, stil.MenueWert);
            }
        }
        if (list && imageWidth < 16) {
            width += 16 - imageWidth;
        }
    } else if (look.compact) {
        height = list ? imageHeight + 2 : 18;
    }
    canvas.SetFontName(stil.Schrift);
    canvas.SetFontSize(stil.Schriftgroesse);
    canvas.SetFontStyle(item.myItem && item.titel ? TFontStyles(fsBold) : TFontStyles());
    width += canvas.TextWidth(item.caption) + 5;
    const QString shortcut = item.shortcut.trimmed();
    if (!shortcut.isEmpty()) {
        width += canvas.TextWidth(shortcut) + 10;
    }
    if (item.hasSubItems) {
        width += 8;
    }
    return {width, height};
}

QString MenuCaptionText(const QString &text, bool captionAccelerator)
{
    QString caption = TranslateText(text, QStringLiteral("menuitem"));
    if (!captionAccelerator) {
        // Doubling makes every "&" show literally instead of marking an accelerator.
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
    }
    return caption;
}

QString MenuCaptionSwitched(const QString &caption, bool captionAccelerator)
{
    QString s = caption;
    if (captionAccelerator) {
        // Example: "A&&B" becomes "A&B" when switched on, and "&Datei" becomes "&&Datei" when
        // switched off.
        s.replace(QStringLiteral("&&"), QStringLiteral("&"));
    } else {
        s.replace(QLatin1Char('&'), QStringLiteral("&&"));
    }
    return s;
}

bool SwapItemsAllowed(int i, int j, int count)
{
    return i != j && i >= 0 && j >= 0 && i < count && j < count;
}

QPoint PopupAtButtonPos(const QPoint &buttonCentre, const std::optional<QPoint> &cursor)
{
    // Both distances are strict: a cursor exactly 80 pixels left or right of the centre opens at
    // the centre.
    if (cursor && std::abs(cursor->x() - buttonCentre.x()) < 80
        && std::abs(cursor->y() - buttonCentre.y()) < 50) {
        return *cursor;
    }
    return buttonCentre;
}

} // namespace frigano
