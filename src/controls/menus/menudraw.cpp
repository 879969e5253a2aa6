/*
 * Paints one owner-drawn menu item onto a canvas in the current style's colours and font.
 * MenuDrawItem works in layers. First comes the background chosen by look and state, then a check
 * box or radio circle, then the caption and shortcut or a separator line, then the image, and last
 * a red diagonal over the text area. The helpers fill with a solid brush, draw gradients only when
 * the canvas has a painter, and underline the accelerator of a caption.
 */
#include "menudraw.h"

#include "draw/canvas.h"
#include "draw/controldraw.h"
#include "draw/stil.h"

#include <QPainter>

namespace frigano {

namespace {

constexpr TColor kTitelFrom = 0x500000;
constexpr TColor kTitelTo = 0xF00000;
constexpr TColor kSeparatorColor = 0xAEAEAD;

void fill(TmyCanvas &canvas, const QRect &rect, TColor color)
{
    canvas.SetBrushStyle(bsSolid);
    canvas.SetBrushColor(color);
    canvas.FillRect(rect);
}

void gradient(TmyCanvas &canvas, TColor from, TColor to, const QRect &rect, int angle)
{
    if (QPainter *p = canvas.Handle()) {
        GradientRect(*p, from, to, rect, angle);
    }
}

// Caption with its accelerator underlined.
void captionOut(TmyCanvas &canvas, int x, int y, const QString &caption)
{
    // accel starts at -1. Only an index of 0 or more from AccelText draws the underline, which
    // goes under that one character, just below the text's height.
    int accel = -1;
    const QString shown = AccelText(caption, accel);
    canvas.TextOut(x, y, shown);
    if (accel >= 0) {
        const int ux = x + canvas.TextWidth(shown.left(accel));
        const int uy = y + canvas.TextHeight(shown);
        canvas.SetPenColor(canvas.GetFontColor());
        canvas.Line(ux, uy, ux + canvas.TextWidth(shown.mid(accel, 1)), uy);
    }
}

} // namespace

void MenuDrawItem(TmyCanvas &canvas,
                  const MenuItemView &item,
                  const QRect &rect,
                  const MenuGutter &gutter,
                  const MenuLook &look,
                  bool selected)
{
    const TStil &stil = currentStil();
    // Example: gutter.width 16 gives 22, so the caption starts at rect.x() + 26. A top-level bar
    // item with width 0 gets no gutter.
    const int gutterWidth = gutter.width > 0 ? gutter.width + 6 : 0;
    const int imageOffset = gutter.mixed ? 14 : 0;
    const bool hasBack = item.myItem && item.colorBack != kNoColorBack;
    const bool titel = item.myItem && item.titel;
    const int right = rect.x() + rect.width();
    const int bottom = rect.y() + rect.height();

    TColor text = clWindowText;
    bool bold = item.isDefault;
    // The classic look ignores titles and ColorBack and paints the whole rect in one colour. In
    // the flat look a title is tested before selection, so a title never gets the selection frame.
    if (!look.flat) {
        TColor back = stil.FarbeForm;
        if (selected) {
            back = stil.MenueAuswahlRahmen;
            text = item.enabled ? stil.MenueAuswahlText : clBtnFace;
        }
        fill(canvas, rect, back);
    } else if (titel) {
        gradient(canvas, kTitelFrom, kTitelTo, rect, 0);
        text = clWhite;
        bold = true;
    } else if (selected) {
        canvas.SetPenStyle(psSolid);
        canvas.SetPenWidth(1);
        canvas.SetPenColor(stil.MenueAuswahlRahmen);
        canvas.SetBrushStyle(bsSolid);
        if (!item.enabled) {
            canvas.SetBrushColor(clBtnFace);
        } else if (!hasBack) {
            canvas.SetBrushColor(stil.MenueAuswahl);
        } else {
            canvas.SetBrushColor(MixColors(item.colorBack, stil.MenueAuswahl, 0.5f));
        }
        canvas.Rectangle(rect.x(), rect.y(), right, bottom);
        text = item.enabled ? stil.MenueAuswahlText : clGray;
    } else {
        fill(canvas, rect, hasBack ? item.colorBack : stil.MenueHintergrund);
        gradient(canvas,
                 stil.MenueHintergrund,
                 stil.MenueBild,
                 QRect(rect.x(), rect.y(), gutterWidth, rect.height()),
                 90);
        text = item.enabled ? stil.MenueText : clGray;
    }

    if (item.checked || item.radio || (item.myItem && item.checkbox)) {
        if (QPainter *p = canvas.Handle()) {
            const int x = rect.x() + 3;
            // Centres the 13-pixel box: a 22-pixel row gives y = top + 4.
            const int y = rect.y() + (rect.height() - 13) / 2;
            if (item.radio) {
                DrawRadioCircle(*p, x, y, item.checked, true, false);
            } else {
                DrawCheckBox(*p, x, y, item.checked, item.enabled, false);
            }
        }
    }

    const int textLeft = rect.x() + gutterWidth;
    canvas.SetBrushStyle(bsClear);
    if (!item.separator) {
        canvas.SetFontName(stil.Schrift);
        canvas.SetFontSize(stil.Schriftgroesse);
        canvas.SetFontStyle(bold ? TFontStyles(fsBold) : TFontStyles());
        canvas.SetFontColor(text);
        // The vertical position uses the height of "H", so every caption in a given font sits at
        // the same y whatever its characters.
        const int y = rect.y() + (rect.height() - canvas.TextHeight(QStringLiteral("H"))) / 2;
        captionOut(canvas, textLeft + 4, y, item.caption);
        const QString shortcut = item.shortcut.trimmed();
        if (!shortcut.isEmpty()) {
            // Adding an "X" to the measured width keeps the shortcut one character width away from
            // the right edge, on top of the 5 pixels.
            canvas.TextOut(right - canvas.TextWidth(shortcut + QLatin1Char('X')) - 5, y, shortcut);
        }
    } else if (!item.lastVisible) {
        // Example: a 4-pixel separator row puts the line at top + 1, and the classic white line at
        // top + 2.
        const int y = rect.y() + rect.height() / 2 - 1;
        canvas.SetPenStyle(psSolid);
        canvas.SetPenWidth(1);
        if (look.flat) {
            canvas.LineColor(textLeft + 4, y, right - 3, y, kSeparatorColor);
        } else {
            canvas.LineColor(rect.x(), y, right - 3, y, kSeparatorColor);
            canvas.LineColor(rect.x(), y + 1, right - 3, y + 1, clWhite);
        }
    }

    if (item.drawBild) {
        item.drawBild(canvas, QRect(rect.x() + imageOffset, rect.y(), 14, rect.height()), selected);
    }
    if (item.imageIndex >= 0 && look.hasList()) {
        // SetTitel disables a title, so passing titel keeps a title's image ungreyed.
        const QImage image = ListImage(*look.images, item.imageIndex, item.enabled || titel);
        if (!image.isNull()) {
            const int y = rect.y() + (rect.height() - look.images->Height) / 2;
            canvas.StretchDraw(QRect(QPoint(rect.x() + imageOffset + 3, y), image.size()), image);
        }
    }

    // Drawn last, so the diagonal lies over the caption and the image.
    if (item.enabled && !item.separator && !item.hasHandler && !item.hasSubItems && !titel) {
        canvas.SetPenStyle(psSolid);
        canvas.SetPenWidth(1);
        canvas.LineColor(textLeft + 2, rect.y() + 2, right - 2, bottom - 2, clRed);
    }
}

} // namespace frigano
