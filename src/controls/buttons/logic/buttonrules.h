#pragma once

#include "controls/core/logic/alignment.h"

#include "base/bild.h"

#include <QPoint>
#include <QString>

// The button's rules without a window: the image its caption chooses, the captions written
// in lower case, the automatic width and the places of caption and image. Pixels of the
// button; a pressed button draws everything one pixel right and down.

namespace frigano {

// Side of the image: blGlyphLeft puts it at the left, every other value at the right.
enum TmyButtonLayout : quint8 { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

// Intervals of the auto-repeat of a held button, ms: the first click and the normal steps,
// and the steps with TimerFast.
inline constexpr int kRepeatInterval = 300;
inline constexpr int kRepeatIntervalFast = 100;

// The image a caption chooses (lower-cased, every "&" removed): "drucken" bi_Print, "neu"
// bi_neu, "suchen" bi_Search, "beenden" bi_close, "sichern" and "speichern" bi_save, "laden"
// bi_Open, a caption beginning with "hinzu" bi_add, with "lösch" bi_del; else bi_none.
tbild BildVonCaption(const QString &Caption);

// "Drucken", "Löschen" and "Abbrechen" (exactly so) in lower case; any other caption as it is.
QString CaptionKlein(const QString &Caption);

// What the automatic width depends on.
struct ButtonWidthInput
{
    bool hasCaption = false;
    // Width of the caption as shown (accelerator dropped); below 0 when it could not be
    // measured.
    int captionWidth = 0;
    bool modern = false;
    bool hasImage = false;
    bool hasImageList = true;
    bool imageBig = false;
    int imageWidth = 0;
};

// With a caption: max(caption width, 1) + 11 (50 when unmeasured), + 4 in the modern look,
// with an image + 20 without an image list, + the image width with ImageBig, else + image
// width + 4. Without a caption: 46 with ImageBig and an image list, else 30.
int ButtonAutoWidth(const ButtonWidthInput &In);

// Where a caption of TextWidth x TextHeight goes: vertically height div 2 - text height
// div 2; horizontally in the client width less (ImageWidth + 5) when there is an image
// (ImageWidth > 0), starting after the image with blGlyphLeft; left alignment at its start + 4,
// right at its end - text width - 4, centred at start + area div 2 - text width div 2.
QPoint ButtonCaptionPos(int ClientWidth,
                        int Height,
                        int TextWidth,
                        int TextHeight,
                        int ImageWidth,
                        TmyButtonLayout Layout,
                        TAlignment Alignment,
                        bool Pressed);

// Where the image goes: with a caption at x 5 (blGlyphLeft) or width - image width - 5;
// without centred, (width - image width - 2) div 2 when image width + 4 < width, else 2;
// y = (height - image height) div 2.
QPoint ButtonImagePos(int Width,
                      int Height,
                      int ImageWidth,
                      int ImageHeight,
                      bool HasCaption,
                      TmyButtonLayout Layout,
                      bool Pressed);

} // namespace frigano
