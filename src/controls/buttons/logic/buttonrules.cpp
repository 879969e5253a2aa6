/*
 * Holds the button rules that need no widget: which image a caption picks, which captions go to
 * lower case, the automatic width, and where caption and image sit in pixels. Tmybtn calls them
 * from SetCaption, AdjustSize, ShownImageIndex and its painting, so its size and its drawing
 * follow the same numbers.
 */
#include "buttonrules.h"

#include <algorithm>

namespace frigano {

tbild BildVonCaption(const QString &Caption)
{
    // Matching ignores case and accelerators, so "&Drucken" and "DRUCKEN" both give bi_Print.
    QString c = Caption.toLower();
    c.remove(QLatin1Char('&'));
    if (c == u"drucken") {
        return bi_Print;
    }
    if (c == u"neu") {
        return bi_neu;
    }
    if (c == u"suchen") {
        return bi_Search;
    }
    if (c == u"beenden") {
        return bi_close;
    }
    if (c == u"sichern" || c == u"speichern") {
        return bi_save;
    }
    if (c == u"laden") {
        return bi_Open;
    }
    // These two match by prefix, so "Hinzufügen" gives bi_add and "Löschen" gives bi_del.
    if (c.startsWith(u"hinzu")) {
        return bi_add;
    }
    if (c.startsWith(u"lösch")) {
        return bi_del;
    }
    return bi_none;
}

QString CaptionKlein(const QString &Caption)
{
    // The comparison is exact and case-sensitive, so "drucken" or "&Drucken" come back unchanged.
    if (Caption == u"Drucken" || Caption == u"Löschen" || Caption == u"Abbrechen") {
        return Caption.toLower();
    }
    return Caption;
}

int ButtonAutoWidth(const ButtonWidthInput &In)
{
    // A caption-less button is 30 wide, or 46 for a big image from a non-empty list.
    if (!In.hasCaption) {
        return In.imageBig && In.hasImageList ? 46 : 30;
    }
    // Example: caption 40 wide, modern, small image 16 from a list: 40 + 11 = 51, + 4 = 55, + 16 +
    // 4 = 75. A measured width of 0 still counts as 1, giving 12.
    int w = In.captionWidth < 0 ? 50 : std::max(In.captionWidth, 1) + 11;
    if (In.modern) {
        w += 4;
    }
    if (In.hasImage) {
        if (!In.hasImageList) {
            w += 20;
        } else if (In.imageBig) {
            w += In.imageWidth;
        } else {
            w += In.imageWidth + 4;
        }
    }
    return w;
}

QPoint ButtonCaptionPos(int ClientWidth,
                        int Height,
                        int TextWidth,
                        int TextHeight,
                        int ImageWidth,
                        TmyButtonLayout Layout,
                        TAlignment Alignment,
                        bool Pressed)
{
    int start = 0;
    int area = ClientWidth;
    // The image takes its width plus a 5-pixel gap out of the text area on either side; only
    // blGlyphLeft also moves the area's start.
    if (ImageWidth > 0) {
        area = ClientWidth - (ImageWidth + 5);
        if (Layout == blGlyphLeft) {
            start = ImageWidth + 5;
        }
    }
    int x = 0;
    switch (Alignment) {
    case taLeftJustify:
        x = start + 4;
        break;
    case taRightJustify:
        x = start + area - TextWidth - 4;
        break;
    default:
        // Example: client 80, image 16, blGlyphLeft, text 30 centred: area 80 - 21 = 59, start 21,
        // x = 21 + 29 - 15 = 35.
        x = start + area / 2 - TextWidth / 2;
        break;
    }
    const int y = Height / 2 - TextHeight / 2;
    const int d = Pressed ? 1 : 0;
    return QPoint(x + d, y + d);
}

QPoint ButtonImagePos(int Width,
                      int Height,
                      int ImageWidth,
                      int ImageHeight,
                      bool HasCaption,
                      TmyButtonLayout Layout,
                      bool Pressed)
{
    int x = 0;
    if (HasCaption) {
        x = Layout == blGlyphLeft ? 5 : Width - ImageWidth - 5;
    } else {
        // Example without a caption: width 30 and image 16 give 20 < 30, so x = (30 - 16 - 2) / 2
        // = 6. A 16 image in a 20 wide button gets x 2.
        x = ImageWidth + 4 < Width ? (Width - ImageWidth - 2) / 2 : 2;
    }
    const int y = (Height - ImageHeight) / 2;
    const int d = Pressed ? 1 : 0;
    return QPoint(x + d, y + d);
}

} // namespace frigano
