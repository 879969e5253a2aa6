/*
 * Resamples, grabs, encodes and decodes pictures. ResampleBitmap takes sizes and scales from
 * ResamplePlan, may shrink the source by a nearest-pixel scale first, then filterPasses runs a
 * horizontal Mitchell pass into a work buffer and a vertical pass into Dest, both using weight
 * tables from contributors. Screenshots come from the ScreenSource held in g_screenSource, or from
 * DesktopScreenSource when none is set; ScreenShotToJpeg chains ScreenShot and SaveJpegFile. JPEG
 * goes through libjpeg with setjmp/longjmp recovery from its errors. Other formats go through a
 * QImageReader tied to the named format, with BMP files checked first and their RLE forms decoded
 * by bmpRleLesen.
 */
#include "bitmap.h"

#include "bmpdatei.h"

#include "base/log.h"
#include "base/numeric.h"
#include "base/numformat.h"
#include "base/proginfo.h"

#include "platform/savefile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace frigano {

namespace {

// One tap of the filter for a target pixel: a source index that mirrorIndex has already brought
// into range, and its weight.
struct Contributor
{
    int pixel;
    float weight;
};

using ContributorTable = std::vector<std::vector<Contributor>>;

// Source pixels beyond an edge are mirrored back into the picture; a filter wider than the
// picture (tiny sources) would still reach outside, so the result is kept in range as well.
int mirrorIndex(int j, int size)
{
    // With size 10, j = -2 becomes 2 and j = 11 becomes 2 * 10 - 11 - 1 = 8; with size 1, j = -2
    // becomes 2 and the clamp brings it to 0.
    if (j < 0) {
        j = -j;
    } else if (j >= size) {
        j = 2 * size - j - 1;
    }
    return std::clamp(j, 0, size - 1);
}

// For each of targetSize pixels the source pixels and weights that make it up. scale is
// target pixels per source pixel; below 1 the kernel is widened by 1 / scale and its
// weights divided by it. Zero weights are kept: they add nothing to the sums.
ContributorTable contributors(int targetSize, int sourceSize, float scale)
{
    ContributorTable table(static_cast<std::size_t>(targetSize));
    for (int i = 0; i < targetSize; ++i) {
        // The kernel centre in source pixels. Because ResamplePlan derives scale as (dw - 1) / (sw
        // - 1), the first and last target pixels land exactly on the first and last source pixels.
        const float c = float(i) / scale;
        std::vector<Contributor> &list = table[std::size_t(i)];
        if (scale >= 1.0f) {
            const int lo = int(std::floor(c - 2.0f));
            const int hi = int(std::ceil(c + 2.0f));
            for (int j = lo; j <= hi; ++j) {
                list.push_back({mirrorIndex(j, sourceSize), MitchellFilter(c - float(j))});
            }
        } else {
            // For scale 0.5, target pixel 3 has c = 6, width 4 and f = 2, so j runs 2..10 with
            // weights MitchellFilter((6 - j) / 2) / 2.
            const float width = 2.0f / scale;
            const float f = 1.0f / scale;
            const int lo = int(std::floor(c - width));
            const int hi = int(std::ceil(c + width));
            for (int j = lo; j <= hi; ++j) {
                list.push_back({mirrorIndex(j, sourceSize), MitchellFilter((c - float(j)) / f) / f});
            }
        }
    }
    return table;
}

// The kernel has negative lobes between 1 and 2, so weighted sums can leave 0..255. For example,
// 255.4 gives 255, -3 gives 0, 12.5 gives 12 and 13.5 gives 14.
uchar clampToByte(float sum)
{
    if (sum > 255.0f) {
        return 255;
    }
    if (sum < 0.0f) {
        return 0;
    }
    return uchar(roundHalfEven(double(sum)));
}

// 103 gives 100. Values below 4 are returned as they are, so a tiny side never drops to 0.
int cutToMultipleOf4(int v)
{
    return v >= 4 ? v - v % 4 : v;
}

// Chooses the format of the stretch copy. Format_Invalid covers a null Dest.
bool painterCanDrawOn(QImage::Format format)
{
    switch (format) {
    case QImage::Format_Invalid:
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
    case QImage::Format_Indexed8:
        return false;
    default:
        return true;
    }
}

// The two filter passes: source (RGB888, plan.Filtered) -> work rows of the target width
// -> dest (RGB888, plan.Target).
void filterPasses(const QImage &source, const ResamplingPlan &plan, QImage &dest)
{
    const int sw = source.width();
    const int sh = source.height();
    const int dw = plan.Target.width();
    const int dh = plan.Target.height();

    const ContributorTable columns = contributors(dw, sw, plan.XScale);
    // Holds the horizontal pass: sh rows of dw RGB triples. For a 500x400 filtered source and a
    // target 300 wide, that is 300 * 400 * 3 = 360000 bytes.
    std::vector<uchar> work(std::size_t(dw) * std::size_t(sh) * 3);
    for (int y = 0; y < sh; ++y) {
        const uchar *in = source.constScanLine(y);
        uchar *out = work.data() + std::size_t(y) * std::size_t(dw) * 3;
        for (int i = 0; i < dw; ++i) {
            float r = 0.0f;
            float g = 0.0f;
            float b = 0.0f;
            for (const Contributor &k : columns[std::size_t(i)]) {
                // k.pixel is a source column, and RGB888 keeps 3 bytes per pixel. Reading stops at
                // 3 * sw bytes, so the scan line's padding is never used.
                const uchar *p = in + 3 * k.pixel;
                r += k.weight * float(p[0]);
                g += k.weight * float(p[1]);
                b += k.weight * float(p[2]);
            }
            // Every horizontal result is rounded and clamped to a byte before the vertical pass
            // reads it.
            out[3 * i] = clampToByte(r);
            out[3 * i + 1] = clampToByte(g);
            out[3 * i + 2] = clampToByte(b);
        }
    }

    const ContributorTable rows = contributors(dh, sh, plan.YScale);
    // Replaces whatever Dest held, so a filtered result is always RGB888.
    dest = QImage(dw, dh, QImage::Format_RGB888);
    for (int y = 0; y < dh; ++y) {
        uchar *out = dest.scanLine(y);
        for (int i = 0; i < dw; ++i) {
            float r = 0.0f;
            float g = 0.0f;
            float b = 0.0f;
            for (const Contributor &k : rows[std::size_t(y)]) {
                // Here k.pixel is a row of the work buffer. Pixel i of that row lies at (row * dw
                // + i) * 3.
                const uchar *p = work.data() + (std::size_t(k.pixel) * std::size_t(dw) + i) * 3;
                r += k.weight * float(p[0]);
                g += k.weight * float(p[1]);
                b += k.weight * float(p[2]);
            }
            out[3 * i] = clampToByte(r);
            out[3 * i + 1] = clampToByte(g);
            out[3 * i + 2] = clampToByte(b);
        }
    }
}

// The default source. Both methods give a null image unless the application object is a
// QGuiApplication.
class DesktopScreenSource : public ScreenSource
{
public:
    QImage activeWindow() override
    {
        if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
            return QImage();
        }
        QWindow *window = QGuiApplication::focusWindow();
        QScreen *screen = window ? window->screen() : nullptr;
        if (!screen) {
            return QImage();
        }
        // The screen area of the outer rectangle, as shown, overlapping windows included.
        const QRect frame = window->frameGeometry();
        // frameGeometry is in desktop coordinates, while grabWindow(0, ...) takes coordinates from
        // the screen's corner. For a screen at (1920, 0) and a frame at (2000, 100), the grab
        // starts at (80, 100).
        const QPoint origin = screen->geometry().topLeft();
        return screen
                ->grabWindow(0,
                             frame.x() - origin.x(),
                             frame.y() - origin.y(),
                             frame.width(),
                             frame.height())
                .toImage();
    }
    QImage wholeScreen() override
    {
        if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
            return QImage();
        }
        QScreen *screen = QGuiApplication::primaryScreen();
        // Without a size, grabWindow(0) takes the whole primary screen.
        return screen ? screen->grabWindow(0).toImage() : QImage();
    }
};

// Not owned: setScreenSource only stores the pointer, so an installed source must live as long as
// it is in use.
ScreenSource *g_screenSource = nullptr;

// libjpeg reports fatal errors through error_exit, which must not return; it jumps back
// into encodeJpeg or decodeJpeg. Both hold only plain data so that the jump skips no
// destructor.
struct JpegError
{
    // Must stay the first member: onJpegError casts cinfo->err, the address of mgr, back to the
    // whole JpegError.
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

[[noreturn]] void onJpegError(j_common_ptr cinfo)
{
    // Makes the caller's setjmp return 1, which sends it to its cleanup branch.
    std::longjmp(reinterpret_cast<JpegError *>(cinfo->err)->jump, 1);
}

// Replaces libjpeg's default, which writes warnings and error texts to stderr.
void onJpegMessage(j_common_ptr) { }

// Encodes rows of RGB888 pixels; *out is malloc'ed by libjpeg (free it also after a
// failure).
bool encodeJpeg(const QImage *rgb, int quality, unsigned char **out, unsigned long *outSize)
{
    jpeg_compress_struct cinfo;
    JpegError err;
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = onJpegError;
    err.mgr.output_message = onJpegMessage;
    // The jump point is set before any libjpeg object exists. After a jump the struct is destroyed
    // and false is returned, but *out may already hold a buffer that the caller frees.
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&cinfo);
        return false;
    }
    jpeg_create_compress(&cinfo);
    // With *out null, libjpeg allocates the output buffer and grows it as needed. *outSize holds
    // the final length after jpeg_finish_compress.
    jpeg_mem_dest(&cinfo, out, outSize);
    cinfo.image_width = JDIMENSION(rgb->width());
    cinfo.image_height = JDIMENSION(rgb->height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    // TRUE limits the quantization tables to baseline values.
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        // JSAMPROW is not const, but compression only reads the row. Rows go in one at a time, in
        // next_scanline order.
        JSAMPROW row = const_cast<JSAMPROW>(rgb->constScanLine(int(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

// Decodes into *image (made by the caller before the jump point); *width and *height get
// the header's size once it is read. False on any error or above maxPixels.
bool decodeJpeg(const QByteArray *bytes, qint64 maxPixels, QImage *image, int *width, int *height)
{
    jpeg_decompress_struct cinfo;
    JpegError err;
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = onJpegError;
    err.mgr.output_message = onJpegMessage;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo,
                 reinterpret_cast<const unsigned char *>(bytes->constData()),
                 static_cast<unsigned long>(bytes->size()));
    // An unreadable or cut header makes libjpeg call error_exit, which jumps to the branch above.
    // *width and *height then keep the caller's zeros.
    jpeg_read_header(&cinfo, TRUE);
    *width = int(cinfo.image_width);
    *height = int(cinfo.image_height);
    // The check comes after the size is reported and before jpeg_start_decompress, so a refused
    // picture takes no pixel memory but the caller still learns its size.
    if (qint64(cinfo.image_width) * qint64(cinfo.image_height) > maxPixels) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    // Asks libjpeg to convert grey and YCbCr to three channels. The output_components test below
    // refuses anything that did not come out as three.
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    *image = QImage(int(cinfo.output_width), int(cinfo.output_height), QImage::Format_RGB888);
    // A null QImage means the pixel memory could not be allocated.
    if (image->isNull() || cinfo.output_components != 3) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = image->scanLine(int(cinfo.output_scanline));
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

} // namespace

// Sample values: x = 0 gives 16/3/6 ≈ 0.889, x = 1 gives (1/3)/6 ≈ 0.056 from both pieces, and x =
// 1.5 gives about -0.035.
float MitchellFilter(float x)
{
    const float a = std::fabs(x);
    if (a < 1.0f) {
        return (7.0f * a * a * a - 12.0f * a * a + 16.0f / 3.0f) / 6.0f;
    }
    if (a < 2.0f) {
        return (-7.0f / 3.0f * a * a * a + 12.0f * a * a - 20.0f * a + 32.0f / 3.0f) / 6.0f;
    }
    return 0.0f;
}

ResamplingPlan ResamplePlan(const QSize &source, const QSize &target)
{
    ResamplingPlan plan;
    plan.Target = QSize(std::max(target.width(), 1), std::max(target.height(), 1));
    const int sw = source.width();
    const int sh = source.height();
    if (sw < 1 || sh < 1) {
        return plan;
    }
    const int dw = plan.Target.width();
    const int dh = plan.Target.height();
    // Integer division. 1000x800 to 300x300 gives max(2, 3) = 3, and 500x400 to 300x300 gives 1
    // (filter without pre-reduction). Only a source narrower and lower than the target gives 0.
    plan.Ratio = std::max(sh / dh, sw / dw);
    plan.Filtered = source;
    if (plan.Ratio < 1) {
        return plan;
    }
    if (plan.Ratio >= 2) {
        // Ratio 2 or 3 gives 2, and Ratio 5 gives 4. For 1000x800 with factor 2, Filtered becomes
        // 500x400.
        plan.PreFactor = std::max(plan.Ratio - 1, 2);
        plan.Filtered = QSize(std::max(cutToMultipleOf4(sw) / plan.PreFactor, 1),
                              std::max(cutToMultipleOf4(sh) / plan.PreFactor, 1));
    }
    const int fw = plan.Filtered.width();
    const int fh = plan.Filtered.height();
    // For fw = 500 and dw = 300, XScale = 299 / 499 ≈ 0.599. The fw == 1 branch avoids dividing by
    // zero.
    plan.XScale = fw == 1 ? float(dw) / float(fw) : float(dw - 1) / float(fw - 1);
    // A one-row target would make the vertical scale 0 and break i / scale in contributors.
    // Raising it to 0.1 caps the kernel at 20 rows on each side.
    plan.YScale = fh == 1 ? float(dh) / float(fh) : std::max(float(dh - 1) / float(fh - 1), 0.1f);
    return plan;
}

void ResampleBitmap(const QImage &Source, QImage &Dest)
{
    // Dest's size is read before Dest is replaced.
    const ResamplingPlan plan = ResamplePlan(Source.size(), Dest.size());
    // The plan returns early for a source without pixels, leaving Filtered as a default QSize,
    // which counts as empty.
    if (plan.Filtered.isEmpty()) {
        return;
    }
    if (plan.Ratio < 1) {
        // The stretch copy keeps Dest's old format unless QPainter cannot draw on it.
        const QImage::Format format = painterCanDrawOn(Dest.format()) ? Dest.format()
                                                                      : QImage::Format_RGB888;
        Dest = Source.scaled(plan.Target, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                       .convertToFormat(format);
        return;
    }
    QImage source;
    if (plan.PreFactor > 0) {
        // Cheap nearest-pixel reduction by a whole factor first (the cut-off border of at
        // most 3 pixels is dropped), so the filter never spans many source pixels.
        const QImage cut = Source.copy(0,
                                       0,
                                       cutToMultipleOf4(Source.width()),
                                       cutToMultipleOf4(Source.height()));
        // A 1003x802 source is cut to 1000x800, then scaled to Filtered (500x400 with PreFactor
        // 2).
        source = cut.scaled(plan.Filtered, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    } else {
        source = Source;
    }
    // filterPasses reads exactly 3 bytes per pixel, so the source is converted here; this is where
    // alpha is lost.
    filterPasses(source.convertToFormat(QImage::Format_RGB888), plan, Dest);
}

quint32 PixelFormatBits(QImage::Format Format)
{
    switch (Format) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
        return 1;
    case QImage::Format_Indexed8:
    case QImage::Format_Grayscale8:
    case QImage::Format_Alpha8:
        return 8;
    case QImage::Format_RGB555:
        return 15;
    case QImage::Format_RGB16:
    case QImage::Format_RGB444:
    case QImage::Format_ARGB4444_Premultiplied:
        return 16;
    case QImage::Format_RGB888:
    case QImage::Format_BGR888:
        return 24;
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_RGBX8888:
    case QImage::Format_RGBA8888:
    case QImage::Format_RGBA8888_Premultiplied:
        return 32;
    default:
        return 0;
    }
}

// The fallback is built on first use. An installed source takes its place for as long as
// g_screenSource is set.
ScreenSource &screenSource()
{
    static DesktopScreenSource fallback;
    return g_screenSource ? *g_screenSource : fallback;
}

void setScreenSource(ScreenSource *source)
{
    g_screenSource = source;
}

void ScreenShot(QImage &Bitmap, bool WholeScreen)
{
    ScreenSource &source = screenSource();
    // WholeScreen skips the window grab. A failed window grab also falls back to the whole screen.
    QImage image = WholeScreen ? QImage() : source.activeWindow();
    if (image.isNull()) {
        image = source.wholeScreen();
    }
    Bitmap = image;
}

bool SaveJpegFile(const QImage &Image, const QString &FileName, int Quality)
{
    if (Image.isNull()) {
        return false;
    }
    // RGB888 rows can go to libjpeg as they are, three components each.
    const QImage rgb = Image.convertToFormat(QImage::Format_RGB888);
    unsigned char *data = nullptr;
    unsigned long size = 0;
    // Quality 0 becomes 1 and 150 becomes 100.
    const bool encoded = encodeJpeg(&rgb, std::clamp(Quality, 1, 100), &data, &size);
    // The bytes are copied out before the libjpeg buffer is freed. The free runs after success and
    // after failure, when data may still be null.
    const QByteArray bytes = encoded && data ? QByteArray(reinterpret_cast<const char *>(data),
                                                          qsizetype(size))
                                             : QByteArray();
    std::free(data);
    if (bytes.isEmpty()) {
        return false;
    }
    QString error;
    // A failed write is logged with the file name and the error text before false is returned.
    if (!saveFileAtomically(FileName, bytes, error)) {
        Log(QStringLiteral("SaveJpeg: ") + FileName + QStringLiteral(": ") + error, 0);
        return false;
    }
    return true;
}

bool DecodeJpeg(const QByteArray &Bytes, qint64 MaxPixels, QImage &Image, QSize *Size)
{
    QImage decoded;
    int width = 0;
    int height = 0;
    // Empty bytes never reach libjpeg; the reported size then stays 0x0.
    const bool ok = !Bytes.isEmpty() && decodeJpeg(&Bytes, MaxPixels, &decoded, &width, &height);
    // Size is filled even on failure: the header's size when the picture was too large, or 0x0
    // when the header could not be read.
    if (Size) {
        *Size = QSize(width, height);
    }
    if (ok) {
        Image = decoded;
    }
    return ok;
}

bool DecodePicture(const QByteArray &Bytes, const char *Format, qint64 MaxPixels, QImage &Image)
{
    QBuffer puffer;
    puffer.setData(Bytes);
    // Only the exact string "BMP" takes the checks below.
    if (qstrcmp(Format, "BMP") == 0) {
        // The reader leaves rows the file does not hold as the heap had them, and so the
        // pixels an RLE picture skips: such a file is refused, RLE is decoded here, and the
        // reader gets a header it reads as the file means it.
        const BmpDatei bmp = bmpDateiPruefen(Bytes);
        if (bmp.art == BmpDatei::Art::Unvollstaendig) {
            return false;
        }
        if (bmp.art == BmpDatei::Art::Rle) {
            QImage bild;
            // An RLE picture of 10000x5000 needs 50,000,000 pixels and is refused against
            // kMaxPicturePixels. bmpRleLesen also limits the size by the amount of pixel data.
            if (bmp.breite * std::abs(bmp.hoehe) > MaxPixels || !bmpRleLesen(Bytes, bild)) {
                return false;
            }
            Image = bild;
            return true;
        }
        if (bmp.art == BmpDatei::Art::Roh) {
            // Raw rows go to the reader as lesbar, which is the file with a 52- or 56-byte header
            // swapped for a 108-byte one. A file without "BM" reaches the reader unchanged.
            puffer.setData(bmp.lesbar);
        }
    }
    puffer.open(QIODevice::ReadOnly);
    QImageReader leser(&puffer, Format);
    leser.setDecideFormatFromContent(false);
    // Only the handler of Format: no other plugin is loaded to be asked.
    leser.setAutoDetectImageFormat(false);
    // The header's size; a top-down BMP reports its height negative before it is read.
    const QSize groesse = leser.size();
    const qint64 breite = groesse.width();
    const qint64 hoehe = std::abs(qint64(groesse.height()));
    // An unreadable header gives an invalid size, whose width is not positive, so it is refused.
    // For example, 8000x6000 = 48,000,000 pixels exceeds kMaxPicturePixels.
    if (breite <= 0 || hoehe == 0 || breite * hoehe > MaxPixels) {
        return false;
    }
    QImage bild;
    if (!leser.read(&bild) || bild.isNull()) {
        return false;
    }
    Image = bild;
    return true;
}

QString NextScreenshotFileName()
{
    const TProgInfo &info = progInfo();
    // Counts up from 1 and returns the first name that does not exist. If numbers 001 and 002 are
    // taken, the name with 003 is returned.
    for (int n = 1;; ++n) {
        const QString name = info.TempPfad + info.ProgId + QStringLiteral("_bild")
                             + IntToStrZero(3, n) + QStringLiteral(".jpg");
        if (!QFileInfo::exists(name)) {
            return name;
        }
    }
}

bool ScreenShotToJpeg(const QString &FileName, bool WholeScreen)
{
    QImage bitmap;
    ScreenShot(bitmap, WholeScreen);
    // A null screenshot makes SaveJpegFile return false before anything is encoded or written.
    return SaveJpegFile(bitmap, FileName, kScreenshotJpegQuality);
}

} // namespace frigano
