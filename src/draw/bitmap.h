#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QtGlobal>

namespace frigano {

// The Mitchell-Netravali kernel with B = C = 1/3, support 2: for |x| < 1
// (7|x|^3 - 12x^2 + 16/3) / 6, for 1 <= |x| < 2 (-7/3 |x|^3 + 12x^2 - 20|x| + 32/3) / 6,
// else 0.
float MitchellFilter(float x);

// How ResampleBitmap draws a source of one size at a target size (sizes in pixels).
struct ResamplingPlan
{
    // Target size, each at least 1.
    QSize Target;
    // Integer part of the larger of the ratios source / target; 0 when the picture grows in
    // both directions (a plain stretch copy, no filter).
    int Ratio = 0;
    // Divisor of the pre-reduction, max(Ratio - 1, 2) from a Ratio of 2 on; 0 without.
    int PreFactor = 0;
    // The size that enters the filter: the source, or the pre-reduced copy (cut to
    // multiples of 4 first, then divided by PreFactor, at least 1).
    QSize Filtered;
    // Target pixels per filtered pixel (single precision): (DW - 1) / (SW - 1), or DW / SW
    // for a one-pixel source; the vertical one is at least 0.1 unless SH = 1.
    float XScale = 0;
    float YScale = 0;
};

// The plan for a source of size source and a target of size target; nothing applies (Ratio
// and the scales 0, Filtered empty) when the source has no pixels.
ResamplingPlan ResamplePlan(const QSize &source, const QSize &target);

// Draws Source scaled to Dest's size (a dimension below 1 counts as 1 and Dest is made that
// large). Growing in both directions: a nearest-pixel stretch copy; Dest keeps its format
// (RGB888 for a null image or one QPainter cannot draw on). Otherwise a two-pass Mitchell
// filter (after a nearest-pixel pre-reduction from a ratio of 2 on), edges mirrored, each
// channel rounded half to even and kept in 0..255; Dest ends as Format_RGB888. Alpha is
// dropped. A source without pixels leaves Dest untouched.
void ResampleBitmap(const QImage &Source, QImage &Dest);

// Bits per pixel of an image format: 1 (Mono, MonoLSB), 8 (Indexed8, Grayscale8, Alpha8),
// 15 (RGB555), 16 (RGB16, RGB444, ARGB4444_Premultiplied), 24 (RGB888, BGR888), 32 (RGB32,
// ARGB32 and its premultiplied form, the RGBA8888 forms); 0 for Format_Invalid and every
// other format. Images have no 4-bit format: such pictures load as Indexed8.
quint32 PixelFormatBits(QImage::Format Format);

// Where screenshots come from. The default grabs the screen area of the application's
// active window (including whatever overlaps it) and the primary screen; the application
// installs a source that grabs its active widget, tests a scripted one.
class ScreenSource
{
public:
    virtual ~ScreenSource() = default;
    // The active window of the program as shown; a null image when no window is active or
    // it cannot be grabbed.
    virtual QImage activeWindow() = 0;
    // The whole screen; a null image when there is none.
    virtual QImage wholeScreen() = 0;
};

// The source in use; nullptr restores the default.
ScreenSource &screenSource();
void setScreenSource(ScreenSource *source);

// Bitmap := the active window, or the whole screen with WholeScreen or when no window is
// active; a null image when neither can be had.
void ScreenShot(QImage &Bitmap, bool WholeScreen);

// JPEG quality of the screenshot files.
constexpr int kScreenshotJpegQuality = 85;

// Largest picture, in pixels, that the program's picture decoders accept; larger ones are
// refused before any pixel memory is taken.
inline constexpr qint64 kMaxPicturePixels = 40'000'000;

// Decodes JPEG Bytes through libjpeg into Image (RGB888; grey pictures converted). Size, when
// given, gets the size from the picture's header, or an empty size when the header cannot be
// read. False, Image untouched, when the bytes cannot be decoded or the picture has more than
// MaxPixels pixels (refused after reading the header only).
bool DecodeJpeg(const QByteArray &Bytes, qint64 MaxPixels, QImage &Image, QSize *Size = nullptr);

// Decodes Bytes as a picture of Format ("BMP", "GIF", "PNG"; the content is not sniffed)
// into Image. False, Image untouched, when the bytes cannot be decoded or the header claims
// more than MaxPixels pixels (refused before any pixel memory is taken). A BMP stored
// top-down, whose header gives a negative height, is read as any other.
bool DecodePicture(const QByteArray &Bytes, const char *Format, qint64 MaxPixels, QImage &Image);

// Writes Image as a baseline JPEG (libjpeg, RGB, alpha dropped) of Quality 1..100 to
// FileName, replacing the file atomically. False for a null image or when encoding or
// writing fails (an existing file then stays as it was).
bool SaveJpegFile(const QImage &Image, const QString &FileName, int Quality);

// The file for the next screenshot: the temporary folder + product id + "_bild" + a number
// of at least three digits counting from 001 + ".jpg", the first such file that does not
// exist yet (TProgInfo's TempPfad and ProgId).
QString NextScreenshotFileName();

// ScreenShot(WholeScreen), then SaveJpegFile at kScreenshotJpegQuality. False, and no file
// written, when there is no picture or writing fails.
bool ScreenShotToJpeg(const QString &FileName, bool WholeScreen);

} // namespace frigano
