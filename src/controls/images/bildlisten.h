#pragma once

#include "base/bild.h"
#include "draw/stil.h"

#include <QIcon>
#include <QImage>
#include <QString>

class QBuffer;
class QWidget;

namespace frigano {

// Images a strip holds: 32 columns x 16 rows.
inline constexpr int kStreifenBilder = 512;

// Fills List from the grid picture in Stream: Size x Size cells, row by row, whole cells
// only, at most kStreifenBilder; the list then holds kStreifenBilder images of Size x Size
// (ARGB32, cells beyond the grid empty and transparent). A grid with alpha keeps it; a grid
// without makes every pixel of the colour of its pixel (0, 0) transparent. Only a PNG that
// decodes and holds a whole cell is taken: anything else leaves List empty and answers
// false.
bool LoadImageStripFromStream(QBuffer &Stream, TImageList &List, int Size);

// LoadImageStripFromStream from the built-in block ResourceName of type "PNG"; a missing
// block is logged ("Can't load resource: ") and leaves List empty. No message to the user.
bool LoadImageStrip(const QString &ResourceName, TImageList &List, int Size);
// The same, decoded when List's images are first looked at: Width and Height are set at once,
// and the count from the block's header, so that a size or emptiness test decodes nothing.
void LoadImageStripLazy(const QString &ResourceName, TImageList &List, int Size);

// The bitmap of the built-in block ResourceName of type "PNG" (the sort arrows "PFEILUP",
// "PFEILDO", "PFEILNIX"), every pixel of the colour of its pixel (0, 0) transparent; a null
// image when the block is missing (logged) or holds no PNG.
QImage LoadKeyedBitmap(const QString &ResourceName);

// Fills currentStil().Bilder16 from "IMAGES16" and Bilder32 from "IMAGES32", each when its
// images are first looked at (a missing block is logged then).
void LoadImageLists();

// The 16-pixel image of Value as an icon; a null icon for a value without picture.
QIcon IconOfBild(tbild Value);

// Sets Form's window icon to the 16-pixel image of Value; nothing for bi_none or a value
// without picture.
void SetFormIcon(tbild Value, QWidget *Form);

} // namespace frigano
