#pragma once

#include <QImage>
#include <QSize>
#include <QString>

class QBuffer;

namespace frigano {

class PlainImage;

// Kind of a picture by its first bytes.
enum timage_typ : quint8 { im_none, im_Tiff, im_JPG, im_BMP, im_GIF, im_PNG };

// The kind of the picture in Stream by its signature; the position is left at 0. nullptr or
// fewer than 20 bytes: im_none. Then, first match: "II" im_Tiff ("MM" is not recognised);
// FF D8 with "JF" or "Ex" at bytes 6-7 im_JPG; "BM" im_BMP; "GIF89a" im_GIF ("GIF87a" is
// not recognised); the PNG signature im_PNG; else im_none.
timage_typ BildTypVonStream(QBuffer *Stream);

// Loads the picture in Stream into Bitmap and returns its kind. BMP, GIF and PNG pictures
// that do not decode, or whose header claims more than kMaxPicturePixels, give im_none and
// leave Bitmap untouched. A JPEG that cannot be decoded, or is larger than that, makes Bitmap
// the error picture of JpegFehlerText(its pixel count from the header, 0 when unknown) and
// gives im_BMP. TIFF and unknown data: im_none, Bitmap untouched.
timage_typ LadeBildAusStream(QBuffer *Stream, QImage &Bitmap);

// "zu gross (" + Pixels / 1,000,000 with one decimal in the system's number format +
// "MegaPixel)": "zu gross (0,0MegaPixel)".
QString JpegFehlerText(qint64 Pixels);

// The error picture of a text: 50 pixels high, the text's width in the default canvas font
// + 100 wide, 24 bits, white, the text in bold black 5 pixels from the top, centred.
QImage FehlerBild(const QString &Text);

// The size AssignBitmapToImage gives a Bitmap of size Bitmap in an image control of size
// Image: scale 1, with Fit the smaller of the two ratios Image / Bitmap (the picture is
// scaled down, or up, to fit), at least 0.1; each side is trunc(side x scale) taken to the
// nearest multiple of 4 (halves of 4 to the even multiple). 100 x 50 into 300 x 300 with
// Fit: 300 x 152.
QSize FitPictureSize(const QSize &Bitmap, const QSize &Image, bool Fit);

// Shows Bitmap in Image: nothing when either has no pixels; a copy when the sizes match;
// otherwise Bitmap resampled (ResampleBitmap) to FitPictureSize.
void AssignBitmapToImage(const QImage &Bitmap, PlainImage *Image, bool Fit);

} // namespace frigano
