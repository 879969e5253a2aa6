/*
 * Recognises picture kinds by their leading bytes and decodes them under a pixel limit. A JPEG
 * that is too large or broken becomes a text picture, and a picture is fitted into an image
 * control by resampling it to sides rounded to multiples of 4. LadeBildAusStream relies on
 * BildTypVonStream, and AssignBitmapToImage on FitPictureSize.
 */
#include "bildlader.h"

#include "controls/core/plainimage.h"

#include "draw/bitmap.h"
#include "draw/fontmap.h"
#include "base/numeric.h"
#include "base/numformat.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <climits>
#include <cmath>

namespace frigano {

namespace {

QFont fehlerSchrift(bool fett)
{
    // The default canvas font: "MS Sans Serif", 8 points at 96 pixels per inch.
    QFont font(resolveFontFamily(QStringLiteral("MS Sans Serif")));
    // The font is set in pixels, so the error picture's text has the same size whatever the
    // screen's resolution.
    font.setPixelSize(11);
    font.setBold(fett);
    return font;
}

int aufVielfachesVon4(double seite)
{
    // trunc first, then quarters rounded half to even. For example, 150 gives 37.5, which rounds
    // to 38, so 152; 146 gives 36.5, which rounds to 36, so 144. The clamp keeps huge results
    // within int, and negative results become 0.
    const double n = roundHalfEven(std::trunc(seite) / 4.0);
    return int(std::clamp(4.0 * n, 0.0, double(INT_MAX / 2)));
}

} // namespace

timage_typ BildTypVonStream(QBuffer *Stream)
{
    if (!Stream) {
        return im_none;
    }
    // Rewinds the stream. The checks below read data() directly, so the position stays at 0 for
    // later readers.
    Stream->seek(0);
    if (Stream->size() < 20) {
        return im_none;
    }
    const QByteArray kopf = Stream->data().left(10);
    const auto at = [&](int i) { return uchar(kopf.at(i)); };
    if (kopf.startsWith("II")) {
        return im_Tiff;
    }
    if (at(0) == 0xFF && at(1) == 0xD8 && (kopf.mid(6, 2) == "JF" || kopf.mid(6, 2) == "Ex")) {
        return im_JPG;
    }
    if (kopf.startsWith("BM")) {
        return im_BMP;
    }
    if (kopf.startsWith("GIF89a")) {
        return im_GIF;
    }
    if (kopf.startsWith("\x89PNG\r\n\x1A\n")) {
        return im_PNG;
    }
    return im_none;
}

timage_typ LadeBildAusStream(QBuffer *Stream, QImage &Bitmap)
{
    const timage_typ art = BildTypVonStream(Stream);
    switch (art) {
    case im_BMP:
        return DecodePicture(Stream->data(), "BMP", kMaxPicturePixels, Bitmap) ? im_BMP : im_none;
    case im_GIF:
        return DecodePicture(Stream->data(), "GIF", kMaxPicturePixels, Bitmap) ? im_GIF : im_none;
    case im_PNG:
        return DecodePicture(Stream->data(), "PNG", kMaxPicturePixels, Bitmap) ? im_PNG : im_none;
    case im_JPG: {
        QSize groesse;
        // groesse is filled from the header even when decoding fails, so the error text can give
        // the pixel count.
        if (DecodeJpeg(Stream->data(), kMaxPicturePixels, Bitmap, &groesse)) {
            return im_JPG;
        }
        // The error picture is reported as im_BMP, so callers use it as a loaded picture.
        Bitmap = FehlerBild(JpegFehlerText(qint64(groesse.width()) * groesse.height()));
        return im_BMP;
    }
    default:
        return im_none;
    }
}

QString JpegFehlerText(qint64 Pixels)
{
    return QStringLiteral("zu gross (") + myFloatToStr(1, true, true, double(Pixels) / 1e6)
           + QStringLiteral("MegaPixel)");
}

QImage FehlerBild(const QString &Text)
{
    // The width is measured in the regular font and the text drawn in bold. The extra 100 pixels
    // leave room for the wider bold text: with an advance of 200 and a bold advance of 220, the
    // width is 300 and the text starts at x = 40.
    const int breite = QFontMetrics(fehlerSchrift(false)).horizontalAdvance(Text) + 100;
    QImage bild(breite, 50, QImage::Format_RGB888);
    bild.fill(Qt::white);
    QPainter p(&bild);
    const QFont fett = fehlerSchrift(true);
    p.setFont(fett);
    p.setPen(Qt::black);
    const QFontMetrics metrik(fett);
    // The baseline sits at the ascent plus 5, which puts the top of the text 5 pixels down.
    p.drawText((breite - metrik.horizontalAdvance(Text)) / 2, 5 + metrik.ascent(), Text);
    return bild;
}

QSize FitPictureSize(const QSize &Bitmap, const QSize &Image, bool Fit)
{
    if (Bitmap.isEmpty() || Image.isEmpty()) {
        return Bitmap;
    }
    double s = 1.0;
    if (Fit) {
        // The smaller ratio makes both sides fit. For example, 1000 x 800 into 200 x 200 gives
        // min(0.25, 0.2) = 0.2, so 200 x 160.
        s = std::max(std::min(double(Image.height()) / Bitmap.height(),
                              double(Image.width()) / Bitmap.width()),
                     0.1);
    }
    return QSize(aufVielfachesVon4(Bitmap.width() * s), aufVielfachesVon4(Bitmap.height() * s));
}

void AssignBitmapToImage(const QImage &Bitmap, PlainImage *Image, bool Fit)
{
    if (!Image || Bitmap.isNull() || Bitmap.width() == 0 || Bitmap.height() == 0
        || Image->width() == 0 || Image->height() == 0) {
        return;
    }
    // Equal sizes need no resampling; the picture is stored as a copy.
    if (Bitmap.size() == Image->size()) {
        Image->SetPicture(Bitmap.copy());
        return;
    }
    // The target keeps Bitmap's pixel format, so ResampleBitmap only changes the size.
    QImage bild(FitPictureSize(Bitmap.size(), Image->size(), Fit), Bitmap.format());
    ResampleBitmap(Bitmap, bild);
    Image->SetPicture(bild);
}

} // namespace frigano
