#include "draw/bitmap.h"

#include "base/proginfo.h"

#include "support/bilddaten.h"
#include "support/fakes.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QBuffer>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <optional>
#include <random>

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer's runtime calls these hooks on every allocation and release (declared here:
// GCC ships no header for them).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void *,
                                                                             std::size_t),
                                                         void (*free_hook)(const volatile void *));
#endif

using namespace frigano;

namespace {

QImage filled(int w, int h, QColor color, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(w, h, format);
    image.fill(color);
    return image;
}

// Channel differences of every pixel of image against color, the largest one.
int largestDeviation(const QImage &image, QColor color)
{
    int worst = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            worst = std::max({worst,
                              std::abs(c.red() - color.red()),
                              std::abs(c.green() - color.green()),
                              std::abs(c.blue() - color.blue())});
        }
    }
    return worst;
}

class ScriptedScreen : public ScreenSource
{
public:
    QImage activeWindow() override { return window; }
    QImage wholeScreen() override { return screen; }
    QImage window;
    QImage screen;
};

using Screenshots = test::FoundationTest;

} // namespace

TEST(MitchellFilter, IsTheKernelWithBAndCOneThird)
{
    const struct
    {
        float x;
        float expected;
    } cases[] = {
            {0.0f, 8.0f / 9.0f},
            {0.5f, 77.0f / 144.0f},
            {-0.5f, 77.0f / 144.0f},
            {1.0f, 1.0f / 18.0f},
            {1.5f, -5.0f / 144.0f},
            {-1.5f, -5.0f / 144.0f},
            {2.0f, 0.0f},
            {3.0f, 0.0f},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_NEAR(MitchellFilter(c.x), c.expected, 1e-6); // single precision
    }
}

// Which path a size pair takes and the sizes on the way; the result always has the target
// size, 24 bits when filtered, the target's own format when stretched.
TEST(ResampleBitmap, SizesOnTheWay)
{
    const struct
    {
        const char *what;
        QSize source;
        QSize target;
        int ratio;
        int preFactor;
        QSize filtered;
        float xScale;
        float yScale;
    } cases[] = {
            {"grows: stretch copy", {50, 40}, {100, 80}, 0, 0, {50, 40}, 0.0f, 0.0f},
            {"grows in one direction only",
             {50, 120},
             {100, 80},
             1,
             0,
             {50, 120},
             99.0f / 49,
             79.0f / 119},
            {"ratio 1: filtered directly",
             {300, 200},
             {200, 150},
             1,
             0,
             {300, 200},
             199.0f / 299,
             149.0f / 199},
            {"ratio 2: pre-reduced by 2", {400, 400}, {200, 200}, 2, 2, {200, 200}, 1.0f, 1.0f},
            {"ratio 10: by 9 to 111",
             {1000, 500},
             {100, 50},
             10,
             9,
             {111, 55},
             99.0f / 110,
             49.0f / 54},
            {"cut to multiples of 4 first",
             {1003, 502},
             {100, 50},
             10,
             9,
             {111, 55},
             99.0f / 110,
             49.0f / 54},
            {"one-pixel-high source", {300, 1}, {200, 1}, 1, 0, {300, 1}, 199.0f / 299, 1.0f},
            {"one-pixel-high after pre-reduction",
             {600, 1},
             {100, 3},
             6,
             5,
             {120, 1},
             99.0f / 119,
             3.0f},
            {"ratio set by the height", {10, 3}, {5, 1}, 3, 2, {4, 1}, 4.0f / 3, 1.0f},
            {"empty target counts as 1", {8, 6}, {0, 0}, 8, 7, {1, 1}, 1.0f, 1.0f},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const ResamplingPlan plan = ResamplePlan(c.source, c.target);
        EXPECT_EQ(plan.Ratio, c.ratio);
        EXPECT_EQ(plan.PreFactor, c.preFactor);
        EXPECT_EQ(plan.Filtered, c.filtered);
        EXPECT_NEAR(plan.XScale, c.xScale, 1e-6);
        EXPECT_NEAR(plan.YScale, c.yScale, 1e-6);

        QImage dest(c.target, QImage::Format_ARGB32);
        ResampleBitmap(filled(c.source.width(), c.source.height(), Qt::darkCyan), dest);
        EXPECT_EQ(dest.size(), c.target.expandedTo(QSize(1, 1)));
        EXPECT_EQ(dest.format(), c.ratio < 1 ? QImage::Format_ARGB32 : QImage::Format_RGB888);
    }
}

// With weights summing to 1 within about 1 % per pass and mirrored edges, a uniform picture
// stays uniform up to its borders on every path: 2 % of the largest channel (200) plus one
// level of rounding allowed.
TEST(ResampleBitmap, UniformPictureStaysUniform)
{
    const QColor color(200, 100, 30);
    const struct
    {
        QSize source;
        QSize target;
    } cases[] = {
            {{37, 23}, {20, 15}},
            {{150, 100}, {100, 67}},
            {{61, 40}, {200, 30}},
            {{400, 300}, {50, 40}},
            {{1000, 7}, {90, 5}},
            {{5, 300}, {1, 1}},
            {{3, 2}, {2, 1}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.source.width() << "x" << c.source.height() << " -> "
                                        << c.target.width() << "x" << c.target.height());
        QImage dest(c.target, QImage::Format_RGB32);
        ResampleBitmap(filled(c.source.width(), c.source.height(), color), dest);
        ASSERT_EQ(dest.size(), c.target);
        EXPECT_LE(largestDeviation(dest, color), 5);
    }
}

// A linear ramp is reproduced: target pixel i sits at source position i / scale, so its
// value is the ramp's there (3 levels allowed); the other direction and channels keep
// their constant values.
TEST(ResampleBitmap, RampIsSampledAtTheScaledPositions)
{
    const int sourceLength = 100;
    const int targetLength = 60;
    const double slope = 2.0; // levels per source pixel
    for (const bool horizontal : {true, false}) {
        SCOPED_TRACE(horizontal ? "horizontal" : "vertical");
        const QSize sourceSize = horizontal ? QSize(sourceLength, 12) : QSize(12, sourceLength);
        QImage source(sourceSize, QImage::Format_RGB32);
        for (int y = 0; y < source.height(); ++y) {
            for (int x = 0; x < source.width(); ++x) {
                const int v = int(slope * (horizontal ? x : y));
                source.setPixelColor(x, y, QColor(v, 255 - v, 77));
            }
        }
        const QSize targetSize = horizontal ? QSize(targetLength, 12) : QSize(12, targetLength);
        QImage dest(targetSize, QImage::Format_RGB32);
        ResampleBitmap(source, dest);
        const double scale = double(targetLength - 1) / (sourceLength - 1);
        // Pixels whose kernel (2 / scale source pixels either side) stays inside the ramp.
        for (int i = 4; i < targetLength - 4; ++i) {
            const double expected = slope * i / scale;
            const QColor c = horizontal ? dest.pixelColor(i, 6) : dest.pixelColor(6, i);
            SCOPED_TRACE(i);
            EXPECT_NEAR(c.red(), expected, 3.0);
            EXPECT_NEAR(c.green(), 255 - expected, 3.0);
            EXPECT_NEAR(c.blue(), 77, 1.0);
        }
    }
}

// Beyond the edges the picture is mirrored: source pixel -j is pixel j, and pixel SW + j is
// pixel SW - 1 - j (the edge pixel itself repeated). With dark edge columns in a grey picture
// the first target pixel sees grey on both sides (about 96), the last one the dark edge
// twice (about 45).
TEST(ResampleBitmap, EdgesAreMirrored)
{
    const int sourceLength = 100;
    const int targetLength = 60;
    const auto grey = [&](int k) { return k == 0 || k == sourceLength - 1 ? 0.0 : 200.0; };
    QImage source = filled(sourceLength, 4, QColor(200, 200, 200));
    for (int y = 0; y < 4; ++y) {
        source.setPixelColor(0, y, Qt::black);
        source.setPixelColor(sourceLength - 1, y, Qt::black);
    }
    QImage dest(targetLength, 4, QImage::Format_RGB32);
    ResampleBitmap(source, dest);

    const double scale = double(targetLength - 1) / (sourceLength - 1);
    const auto expectedAt = [&](double centre) {
        double sum = 0.0;
        for (int j = -5; j < sourceLength + 5; ++j) {
            const int k = j < 0 ? -j : (j >= sourceLength ? 2 * sourceLength - j - 1 : j);
            sum += MitchellFilter(float((centre - j) * scale)) * scale * grey(k);
        }
        return sum;
    };
    EXPECT_NEAR(expectedAt(0.0), 96.0, 1.0);
    EXPECT_NEAR(expectedAt(sourceLength - 1), 45.0, 1.0);
    EXPECT_NEAR(dest.pixelColor(0, 2).red(), expectedAt(0.0), 2.0);
    EXPECT_NEAR(dest.pixelColor(targetLength - 1, 2).red(), expectedAt(sourceLength - 1), 2.0);
}

// Growing in both directions copies pixels without blending.
TEST(ResampleBitmap, GrowingIsAPlainStretchCopy)
{
    QImage source(2, 2, QImage::Format_RGB32);
    source.setPixelColor(0, 0, Qt::red);
    source.setPixelColor(1, 0, Qt::green);
    source.setPixelColor(0, 1, Qt::blue);
    source.setPixelColor(1, 1, Qt::white);
    QImage dest(6, 4, QImage::Format_RGB32);
    ResampleBitmap(source, dest);
    ASSERT_EQ(dest.size(), QSize(6, 4));
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x) {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            EXPECT_EQ(dest.pixelColor(x, y), source.pixelColor(x / 3, y / 2));
        }
    }

    QImage indexed(4, 4, QImage::Format_Indexed8);
    ResampleBitmap(source, indexed);
    EXPECT_EQ(indexed.format(), QImage::Format_RGB888);
    EXPECT_EQ(indexed.pixelColor(3, 3), QColor(Qt::white));
}

TEST(ResampleBitmap, SourceWithoutPixelsDrawsNothing)
{
    QImage dest = filled(5, 5, Qt::yellow);
    ResampleBitmap(QImage(), dest);
    ResampleBitmap(QImage(0, 3, QImage::Format_RGB32), dest);
    EXPECT_EQ(dest.size(), QSize(5, 5));
    EXPECT_EQ(largestDeviation(dest, Qt::yellow), 0);
}

TEST(PixelFormatBits, GivesBitsPerPixelOrZero)
{
    const struct
    {
        QImage::Format format;
        quint32 bits;
    } cases[] = {
            {QImage::Format_Mono, 1},
            {QImage::Format_Indexed8, 8},
            {QImage::Format_Grayscale8, 8},
            {QImage::Format_RGB555, 15},
            {QImage::Format_RGB16, 16},
            {QImage::Format_RGB888, 24},
            {QImage::Format_RGB32, 32},
            {QImage::Format_ARGB32_Premultiplied, 32},
            {QImage::Format_Invalid, 0},
            {QImage::Format_RGBA64, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.format));
        EXPECT_EQ(PixelFormatBits(c.format), c.bits);
    }
}

TEST_F(Screenshots, TakeTheActiveWindowElseTheScreen)
{
    ScriptedScreen screen;
    screen.window = filled(30, 20, Qt::red);
    screen.screen = filled(64, 48, Qt::blue);
    setScreenSource(&screen);

    QImage bitmap;
    ScreenShot(bitmap, false);
    EXPECT_EQ(bitmap.size(), QSize(30, 20));
    ScreenShot(bitmap, true);
    EXPECT_EQ(bitmap.size(), QSize(64, 48));
    screen.window = QImage();
    ScreenShot(bitmap, false);
    EXPECT_EQ(bitmap.size(), QSize(64, 48));
    screen.screen = QImage();
    ScreenShot(bitmap, false);
    EXPECT_TRUE(bitmap.isNull());

    setScreenSource(nullptr);
}

// A JPEG written by libjpeg at quality 85: Qt reads it back at its size with colours close
// to the original, and its luminance table is the standard one scaled for quality 85.
TEST_F(Screenshots, JpegIsWrittenAtQuality85)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage image(64, 48, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 64; ++x) {
            image.setPixelColor(x, y, QColor(4 * x, 5 * y, 128));
        }
    }
    const QString name = dir.filePath(QStringLiteral("bild.jpg"));
    ASSERT_TRUE(SaveJpegFile(image, name, kScreenshotJpegQuality));

    const QImage back(name);
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.size(), QSize(64, 48));
    EXPECT_LE(largestDeviation(back.copy(20, 20, 1, 1), QColor(80, 100, 128)), 8);

    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const qsizetype dqt = bytes.indexOf("\xFF\xDB");
    ASSERT_GE(dqt, 0);
    // Marker, length (2 bytes), table 0 of 8-bit entries, entries in zig-zag order: the
    // standard 16, 11, 12, 14, 12, 10 scaled by 30 % and rounded.
    EXPECT_EQ(bytes.at(dqt + 4), '\0');
    EXPECT_EQ(bytes.mid(dqt + 5, 6), QByteArray("\x05\x03\x04\x04\x04\x03"));
}

TEST_F(Screenshots, JpegFailuresAreReported)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString name = dir.filePath(QStringLiteral("leer.jpg"));
    EXPECT_FALSE(SaveJpegFile(QImage(), name, 85));
    EXPECT_FALSE(QFile::exists(name));
    EXPECT_FALSE(
            SaveJpegFile(filled(4, 4, Qt::red), dir.filePath(QStringLiteral("fehlt/bild.jpg")), 85));
}

// Screenshot files are numbered in the temporary folder behind the product id; the first
// free number is taken.
TEST_F(Screenshots, NextFileIsTheFirstFreeNumber)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    progInfo().TempPfad = dir.path() + QLatin1Char('/');
    progInfo().ProgId = QStringLiteral("FRIGANO");
    EXPECT_EQ(NextScreenshotFileName(), dir.filePath(QStringLiteral("FRIGANO_bild001.jpg")));
    for (const char *taken : {"FRIGANO_bild001.jpg", "FRIGANO_bild002.jpg"}) {
        QFile f(dir.filePath(QLatin1String(taken)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString next = NextScreenshotFileName();
    EXPECT_EQ(next, dir.filePath(QStringLiteral("FRIGANO_bild003.jpg")));

    ScriptedScreen screen;
    screen.window = filled(30, 20, Qt::red);
    setScreenSource(&screen);
    EXPECT_TRUE(ScreenShotToJpeg(next, false));
    EXPECT_EQ(QImage(next).size(), QSize(30, 20));
    screen.window = QImage();
    EXPECT_FALSE(ScreenShotToJpeg(dir.filePath(QStringLiteral("nichts.jpg")), false));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("nichts.jpg"))));
    setScreenSource(nullptr);
}

// The decoder that report pictures and the picture loader share: the header's size is known
// also when the picture is refused, and a failure leaves the target alone.
TEST_F(Screenshots, JpegDecodesAndRefusesLargeOrBrokenPictures)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString name = dir.filePath(QStringLiteral("bild.jpg"));
    ASSERT_TRUE(SaveJpegFile(filled(40, 30, Qt::blue), name, 90));
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();

    QImage image;
    QSize size;
    ASSERT_TRUE(DecodeJpeg(bytes, kMaxPicturePixels, image, &size));
    EXPECT_EQ(image.size(), QSize(40, 30));
    EXPECT_EQ(image.format(), QImage::Format_RGB888);
    EXPECT_EQ(size, QSize(40, 30));
    EXPECT_LE(largestDeviation(image.copy(10, 10, 1, 1), QColor(Qt::blue)), 8);

    QImage untouched = filled(2, 2, Qt::red);
    EXPECT_FALSE(DecodeJpeg(bytes, 40 * 30 - 1, untouched, &size));
    EXPECT_EQ(size, QSize(40, 30));
    EXPECT_EQ(untouched.size(), QSize(2, 2));
    EXPECT_FALSE(DecodeJpeg(QByteArrayLiteral("\xFF\xD8\xFF\xE0xxJFIF"),
                            kMaxPicturePixels,
                            untouched,
                            &size));
    EXPECT_TRUE(size.isEmpty());
    EXPECT_FALSE(DecodeJpeg(QByteArray(), kMaxPicturePixels, untouched));
    EXPECT_EQ(untouched.size(), QSize(2, 2));
}

namespace {

// A 13 × 7 BMP as a file holds it: header of HeaderSize bytes, Bits per pixel, Compression,
// the palette (grey levels), bit masks, and Pixels (patterned rows when empty).
QByteArray bmpFile(int Bits,
                   quint32 Compression = 0,
                   QByteArray Pixels = {},
                   int PaletteSize = 0,
                   QByteArray Masks = {},
                   quint32 HeaderSize = 40,
                   qint32 Height = 7)
{
    const qint32 width = 13;
    const int stride = (width * Bits + 31) / 32 * 4;
    if (Pixels.isEmpty()) {
        for (int i = 0; i < stride * std::abs(Height); ++i) {
            Pixels.append(char(i * 37));
        }
    }
    const auto le = [](quint32 v, int n) {
        QByteArray b;
        for (int i = 0; i < n; ++i) {
            b.append(char(v >> (8 * i)));
        }
        return b;
    };
    QByteArray palette;
    for (int i = 0; i < PaletteSize; ++i) {
        const char g = char(i * 255 / std::max(PaletteSize - 1, 1));
        palette += QByteArray(3, g) + '\0';
    }
    QByteArray info = le(HeaderSize, 4) + le(quint32(width), 4) + le(quint32(Height), 4) + le(1, 2)
                      + le(quint32(Bits), 2) + le(Compression, 4) + le(quint32(Pixels.size()), 4)
                      + le(2835, 4) + le(2835, 4) + le(quint32(PaletteSize), 4) + le(0, 4);
    info += QByteArray(int(HeaderSize) - info.size(), '\0');
    const quint32 offset = quint32(14 + info.size() + palette.size() + Masks.size());
    return "BM" + le(offset + quint32(Pixels.size()), 4) + le(0, 4) + le(offset, 4) + info + palette
           + Masks + Pixels;
}

QByteArray masks(quint32 r, quint32 g, quint32 b)
{
    QByteArray m;
    for (quint32 v : {r, g, b}) {
        for (int i = 0; i < 4; ++i) {
            m.append(char(v >> (8 * i)));
        }
    }
    return m;
}

} // namespace

// A BMP whose pixel rows do not all lie in the file is refused (the reader would leave the
// missing rows as whatever memory held); whole files of every depth and header decode.
TEST(DecodePicture, BmpShorterThanItsRowsIsRefused)
{
    struct Case
    {
        const char *what;
        QByteArray file;
    } const cases[] = {
            {"1 bit", bmpFile(1, 0, {}, 2)},
            {"4 bits", bmpFile(4, 0, {}, 16)},
            {"8 bits", bmpFile(8, 0, {}, 256)},
            {"16 bits", bmpFile(16)},
            {"24 bits", bmpFile(24)},
            {"32 bits", bmpFile(32)},
            {"16 bits, bit fields", bmpFile(16, 3, {}, 0, masks(0xF800, 0x07E0, 0x001F))},
            {"32 bits, bit fields", bmpFile(32, 3, {}, 0, masks(0xFF0000, 0xFF00, 0xFF))},
            {"24 bits, version 5 header", bmpFile(24, 0, {}, 0, {}, 124)},
            {"24 bits, top-down", bmpFile(24, 0, {}, 0, {}, 40, -7)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QImage image;
        ASSERT_TRUE(DecodePicture(c.file, "BMP", kMaxPicturePixels, image));
        EXPECT_EQ(image.size(), QSize(13, 7));
        // Cut anywhere in the last row or further up: refused, the target left alone.
        for (qsizetype cut : {c.file.size() - 1, c.file.size() - 20, qsizetype(100)}) {
            if (cut >= c.file.size()) {
                continue;
            }
            SCOPED_TRACE(cut);
            QImage untouched = filled(2, 2, Qt::red);
            EXPECT_FALSE(DecodePicture(c.file.left(cut), "BMP", kMaxPicturePixels, untouched));
            EXPECT_EQ(untouched.size(), QSize(2, 2));
        }
    }
    // The first 100 of 334 bytes of a 13 × 7 picture of 24 bits.
    EXPECT_EQ(bmpFile(24).size(), 334);

    // 443 bytes that claim 4,521,997 × 7 pixels of 32 bits: within the pixel limit, but the
    // rows are not there.
    QByteArray forged = bmpFile(32);
    forged.truncate(443);
    const qint32 width = 4'521'997;
    forged.replace(18, 4, QByteArray(reinterpret_cast<const char *>(&width), 4));
    QImage image;
    EXPECT_FALSE(DecodePicture(forged, "BMP", qint64(width) * 7, image));
    EXPECT_TRUE(image.isNull());
}

// RLE pictures leave the pixels their data skips at colour index 0, the background: an early
// end of line, a delta, an early end of the picture, data cut short.
TEST(DecodePicture, RlePixelsTheDataSkipsAreTheBackground)
{
    const QRgb black = qRgb(0, 0, 0);
    const QRgb white = qRgb(255, 255, 255);
    // Rows count from the bottom. 8 bits: row 0 a run of 13 × index 255, end of line; row 1
    // an absolute run of 3 pixels (255, 0, 255; padded to a word), end of line; a delta of
    // (2, 1) from the start of row 2 to row 3, x 2; a run of 2; end of picture.
    const QByteArray rle8 = QByteArray::fromHex("0dff0000"
                                                "0003ff00ff00"
                                                "0000"
                                                "00020201"
                                                "02ff"
                                                "0001");
    // 4 bits: row 0 a run of 5 alternating 15 / 0, end of picture.
    const QByteArray rle4 = QByteArray::fromHex("05f0"
                                                "0001");
    // The expected picture top-down: "#" white, "." black (index 0).
    const QStringList oben = {QStringLiteral("............."),
                              QStringLiteral("............."),
                              QStringLiteral(".............")};
    struct Case
    {
        const char *what;
        QByteArray file;
        QStringList bild;
    } const cases[] = {
            {"RLE8",
             bmpFile(8, 1, rle8, 256),
             oben
                     + QStringList{QStringLiteral("..##........."),
                                   QStringLiteral("............."),
                                   QStringLiteral("#.#.........."),
                                   QStringLiteral("#############")}},
            {"RLE8 cut in its second row",
             bmpFile(8, 1, rle8.left(6), 256),
             oben
                     + QStringList{QStringLiteral("............."),
                                   QStringLiteral("............."),
                                   QStringLiteral("............."),
                                   QStringLiteral("#############")}},
            {"RLE4",
             bmpFile(4, 2, rle4, 16),
             oben
                     + QStringList{QStringLiteral("............."),
                                   QStringLiteral("............."),
                                   QStringLiteral("............."),
                                   QStringLiteral("#.#.#........")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QImage image;
        ASSERT_TRUE(DecodePicture(c.file, "BMP", kMaxPicturePixels, image));
        ASSERT_EQ(image.size(), QSize(13, 7));
        for (int y = 0; y < 7; ++y) {
            for (int x = 0; x < 13; ++x) {
                EXPECT_EQ(image.pixel(x, y), c.bild.at(y).at(x) == u'#' ? white : black)
                        << x << "," << y;
            }
        }
    }
}

namespace {

// A BMP file of any header shape. Sizes 40, 52, 56, 64, 108 and 124 are written in the
// Windows layout (the masks of 52 and 56 inside the header), every other size in the old
// layout (16-bit width and height) padded with zeros to its size.
struct BmpBau
{
    quint32 kopf = 40;
    qint32 breite = 13;
    qint32 hoehe = 7;
    int bits = 24;
    quint32 kompression = 0;
    QByteArray kopfMasken; // in a header of 52 or 56 bytes
    int farben = 0; // palette entries, grey levels
    QByteArray masken; // after the header
    QByteArray pixel; // empty: patterned rows
    std::optional<quint32> datenAb; // default: right after the palette

    int zeile() const { return (breite * bits + 31) / 32 * 4; }
    bool windows() const
    {
        return kopf == 40 || kopf == 52 || kopf == 56 || kopf == 64 || kopf == 108 || kopf == 124;
    }
    QByteArray zeilen() const
    {
        if (!pixel.isEmpty()) {
            return pixel;
        }
        QByteArray rows;
        for (int i = 0; i < zeile() * std::abs(hoehe); ++i) {
            rows.append(char((i * 37 + 11) % 256));
        }
        return rows;
    }
    QByteArray palette() const
    {
        QByteArray p;
        for (int i = 0; i < farben; ++i) {
            p += QByteArray(3, char(i * 255 / std::max(farben - 1, 1)));
            if (kopf != 12) {
                p += '\0';
            }
        }
        return p;
    }
    QByteArray datei() const
    {
        const auto le = [](quint32 v, int n) {
            QByteArray b;
            for (int i = 0; i < n; ++i) {
                b.append(char(v >> (8 * i)));
            }
            return b;
        };
        const QByteArray rows = zeilen();
        QByteArray info;
        if (windows()) {
            info = le(kopf, 4) + le(quint32(breite), 4) + le(quint32(hoehe), 4) + le(1, 2)
                   + le(quint32(bits), 2) + le(kompression, 4) + le(quint32(rows.size()), 4)
                   + le(2835, 4) + le(2835, 4) + le(quint32(farben), 4) + le(0, 4) + kopfMasken;
        } else {
            info = le(kopf, 4) + le(quint32(breite), 2) + le(quint32(hoehe), 2) + le(1, 2)
                   + le(quint32(bits), 2);
        }
        info += QByteArray(std::max(int(kopf) - int(info.size()), 0), '\0');
        const QByteArray vorPixeln = info + palette() + masken;
        const quint32 ab = datenAb.value_or(quint32(14 + vorPixeln.size()));
        return "BM" + le(quint32(14 + vorPixeln.size() + rows.size()), 4) + le(0, 4) + le(ab, 4)
               + vorPixeln + rows;
    }
    // The pixel at (x, y) as the file's rows give it, from byte `ab` of the file on:
    // palette indexes of 8 bits, BGR of 24 bits, BGRA of 32 bits with alpha in its mask.
    QRgb erwartet(const QByteArray &file, qsizetype ab, int x, int y) const
    {
        const int reihe = hoehe > 0 ? hoehe - 1 - y : y;
        const qsizetype at = ab + qsizetype(reihe) * zeile() + qsizetype(x) * bits / 8;
        const auto byte = [&](qsizetype i) { return int(quint8(file[at + i])); };
        if (bits == 8) {
            const int grau = byte(0) * 255 / std::max(farben - 1, 1);
            return qRgb(grau, grau, grau);
        }
        const int alpha = bits == 32 && kopfMasken.size() == 16 ? byte(3) : 255;
        return qRgba(byte(2), byte(1), byte(0), alpha);
    }
};

BmpBau mitKopf(quint32 kopf, int bits = 24, int farben = 0)
{
    BmpBau b;
    b.kopf = kopf;
    b.bits = bits;
    b.farben = farben;
    return b;
}

QByteArray u32le(quint32 v)
{
    QByteArray b;
    for (int i = 0; i < 4; ++i) {
        b.append(char(v >> (8 * i)));
    }
    return b;
}

// Pixels of a decoded picture that differ from the file's rows (BmpBau::erwartet), at most
// a few listed.
QString abweichungen(const QImage &bild, const BmpBau &bau, const QByteArray &file, qsizetype ab)
{
    QString text;
    int n = 0;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            const QRgb soll = bau.erwartet(file, ab, x, y);
            if (bild.pixel(x, y) != soll && ++n <= 3) {
                text += QStringLiteral("(%1,%2): %3 statt %4 ")
                                .arg(x)
                                .arg(y)
                                .arg(bild.pixel(x, y), 8, 16)
                                .arg(soll, 8, 16);
            }
        }
    }
    return text;
}

#if defined(__SANITIZE_ADDRESS__)
std::atomic<bool> g_beobachten{false};
std::atomic<std::size_t> g_groessterBlock{0};

void beiMalloc(const volatile void *, std::size_t n)
{
    if (g_beobachten.load(std::memory_order_relaxed)) {
        std::size_t bisher = g_groessterBlock.load();
        while (n > bisher && !g_groessterBlock.compare_exchange_weak(bisher, n)) {
        }
    }
}

void beiFree(const volatile void *) { }
#endif

// The largest block the heap is asked for while run runs; nothing where the heap cannot be
// watched (a build without AddressSanitizer).
std::optional<std::size_t> groessterBlock(const std::function<void()> &run)
{
#if defined(__SANITIZE_ADDRESS__)
    static const bool beobachtbar = __sanitizer_install_malloc_and_free_hooks(beiMalloc, beiFree)
                                    != 0;
    if (beobachtbar) {
        g_groessterBlock = 0;
        g_beobachten = true;
        run();
        g_beobachten = false;
        return g_groessterBlock.load();
    }
#endif
    run();
    return std::nullopt;
}

} // namespace

// The headers are read as the reader reads them: the old layout for every size it does not
// know. A file decodes only when its pixel rows lie in it, and then twice alike and as its
// rows say; headers of 52 and 56 bytes (the Windows layout with masks) decode as meant.
TEST(DecodePicture, BmpOfEveryHeaderShapeShowsOnlyItsOwnRows)
{
    BmpBau os2;
    os2.kopf = 12;
    BmpBau os2Palette = os2;
    os2Palette.bits = 8;
    os2Palette.farben = 256;
    BmpBau kopf16 = os2;
    kopf16.kopf = 16;
    BmpBau v2 = BmpBau();
    v2.kopf = 52;
    v2.kopfMasken = u32le(0xFF0000) + u32le(0xFF00) + u32le(0xFF);
    BmpBau v2Palette = v2;
    v2Palette.bits = 8;
    v2Palette.farben = 256;
    BmpBau v3TopDown = v2;
    v3TopDown.kopf = 56;
    v3TopDown.kopfMasken += u32le(0);
    v3TopDown.hoehe = -7;
    BmpBau v3Alpha = v2;
    v3Alpha.kopf = 56;
    v3Alpha.bits = 32;
    v3Alpha.kompression = 3;
    v3Alpha.kopfMasken += u32le(0xFF000000);
    BmpBau v3AlphaFelder = v3Alpha;
    v3AlphaFelder.kompression = 6;
    const struct
    {
        const char *was;
        BmpBau bau;
    } ganze[] = {
            {"OS/2, 24 bits", os2},
            {"OS/2, palette of 3-byte entries", os2Palette},
            {"header of 16 bytes, read in the old layout", kopf16},
            {"header of 52 bytes", v2},
            {"header of 52 bytes, palette", v2Palette},
            {"header of 56 bytes, top-down", v3TopDown},
            {"header of 56 bytes, bit fields with alpha", v3Alpha},
            {"header of 56 bytes, alpha bit fields", v3AlphaFelder},
    };
    for (const auto &c : ganze) {
        SCOPED_TRACE(c.was);
        const QByteArray file = c.bau.datei();
        const qsizetype ab = file.size() - c.bau.zeilen().size();
        QImage erstes;
        QImage zweites;
        ASSERT_TRUE(DecodePicture(file, "BMP", kMaxPicturePixels, erstes));
        ASSERT_TRUE(DecodePicture(file, "BMP", kMaxPicturePixels, zweites));
        EXPECT_EQ(erstes.size(), QSize(13, 7));
        EXPECT_EQ(erstes, zweites);
        EXPECT_EQ(abweichungen(erstes, c.bau, file, ab), QString());
    }

    // 16 bits in a header of 52 bytes give what the same rows give with a header of 40
    // bytes and the masks after it.
    BmpBau felder40;
    felder40.bits = 16;
    felder40.kompression = 3;
    felder40.masken = u32le(0xF800) + u32le(0x07E0) + u32le(0x001F);
    BmpBau felder52 = felder40;
    felder52.kopf = 52;
    felder52.kopfMasken = felder40.masken;
    felder52.masken.clear();
    QImage mit40;
    QImage mit52;
    ASSERT_TRUE(DecodePicture(felder40.datei(), "BMP", kMaxPicturePixels, mit40));
    ASSERT_TRUE(DecodePicture(felder52.datei(), "BMP", kMaxPicturePixels, mit52));
    EXPECT_EQ(mit52, mit40);

    // Files whose rows the reader would leave as the heap had them.
    BmpBau kopf16Gross = kopf16;
    kopf16Gross.breite = 200;
    kopf16Gross.hoehe = 100;
    BmpBau kopf16Riesig = kopf16;
    kopf16Riesig.breite = 32767;
    kopf16Riesig.hoehe = 976;
    // Only the first 30 bytes are used.
    kopf16Gross.pixel = kopf16Riesig.pixel = QByteArray(1, 'x');
    BmpBau v2Negativ = v2;
    v2Negativ.hoehe = -7;
    const struct
    {
        const char *was;
        QByteArray file;
    } kaputte[] = {
            {"OS/2 cut to 26 bytes", os2.datei().left(26)},
            {"OS/2 cut to 27 bytes", os2.datei().left(27)},
            {"OS/2 cut to 29 bytes", os2.datei().left(29)},
            {"OS/2 with palette cut in its palette", os2Palette.datei().left(100)},
            {"30 bytes, header of 16 bytes, 200 x 100", kopf16Gross.datei().left(30)},
            {"30 bytes, header of 16 bytes, 32767 x 976", kopf16Riesig.datei().left(30)},
            {"header of 52 bytes, top-down, cut", v2Negativ.datei().left(200)},
            {"header of 108 bytes, cut in the header", mitKopf(108).datei().left(100)},
            {"header of 5000 bytes in a file of 300", mitKopf(5000).datei().left(300)},
    };
    for (const auto &c : kaputte) {
        SCOPED_TRACE(c.was);
        QImage unberuehrt = filled(2, 2, Qt::red);
        EXPECT_FALSE(DecodePicture(c.file, "BMP", kMaxPicturePixels, unberuehrt));
        EXPECT_EQ(unberuehrt.size(), QSize(2, 2));
    }
}

// An RLE picture takes no more memory than its data can describe, and one without any data
// is refused: no blank picture stands for a file that holds none.
TEST(DecodePicture, RlePictureIsBoundedByItsData)
{
    // 16 colours; the data: end of line, end of picture.
    const auto rleBau = [](int bits, qint32 breite, qint32 hoehe) {
        BmpBau b;
        b.bits = bits;
        b.kompression = bits == 8 ? 1 : 2;
        b.breite = breite;
        b.hoehe = hoehe;
        b.farben = 16;
        b.pixel = QByteArray::fromHex("00000001");
        return b;
    };
    BmpBau weitWeg = rleBau(8, 13, 7);
    weitWeg.datenAb = 5000;
    const struct
    {
        const char *was;
        QByteArray file;
    } cases[] = {
            {"RLE8, 1 x 40,000,000", rleBau(8, 1, 40'000'000).datei()},
            {"RLE4, 1 x 40,000,000", rleBau(4, 1, 40'000'000).datei()},
            {"RLE8 ending at its palette", rleBau(8, 13, 7).datei().chopped(4)},
            {"RLE8 with its data offset past the end", weitWeg.datei()},
    };
    EXPECT_EQ(cases[0].file.size(), 122);
    EXPECT_EQ(cases[1].file.size(), 122);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.was);
        QImage unberuehrt = filled(2, 2, Qt::red);
        bool gelesen = true;
        const std::optional<std::size_t> block = groessterBlock(
                [&] { gelesen = DecodePicture(c.file, "BMP", kMaxPicturePixels, unberuehrt); });
        EXPECT_FALSE(gelesen);
        EXPECT_EQ(unberuehrt.size(), QSize(2, 2));
        if (block) {
            EXPECT_LT(*block, std::size_t(1) << 20);
        }
    }

    // The same end of picture in a picture its data may describe: read as background.
    const BmpBau klein = rleBau(8, 13, 7);
    QImage bild;
    ASSERT_TRUE(DecodePicture(klein.datei(), "BMP", kMaxPicturePixels, bild));
    EXPECT_EQ(bild.size(), QSize(13, 7));
    EXPECT_EQ(bild.pixel(12, 6), qRgb(0, 0, 0));
}

// Random cuts and changed bytes of every kind the decoders take: a BMP without its rows is
// refused, RLE cut short shows only what it read or the background, and nothing crashes.
TEST(DecodePicture, RandomlyDamagedPicturesAreSurvived)
{
    const QImage muster = [] {
        QImage bild(13, 7, QImage::Format_RGB32);
        for (int y = 0; y < 7; ++y) {
            for (int x = 0; x < 13; ++x) {
                bild.setPixel(x, y, qRgb(x * 19, y * 36, 128));
            }
        }
        return bild;
    }();
    QByteArray png;
    {
        QBuffer puffer(&png);
        puffer.open(QIODevice::WriteOnly);
        muster.save(&puffer, "PNG");
    }
    const QByteArray rle = QByteArray::fromHex("0d050000"
                                               "0d090000"
                                               "00030102030000"
                                               "0001");
    const struct
    {
        QByteArray file;
        const char *format;
        bool roh; // a cut before the end of the rows is refused
    } kinds[] = {
            {bmpFile(24), "BMP", true},
            {bmpFile(8, 0, {}, 256), "BMP", true},
            {bmpFile(32, 3, {}, 0, masks(0xFF0000, 0xFF00, 0xFF)), "BMP", true},
            {bmpFile(8, 1, rle, 256), "BMP", false},
            {mitKopf(12).datei(), "BMP", true},
            {mitKopf(12, 8, 256).datei(), "BMP", true},
            {png, "PNG", false},
            {test::jpegBytes(muster), "JPG", false},
    };
    std::mt19937 random(20261215);
    for (const auto &kind : kinds) {
        SCOPED_TRACE(kind.format);
        QImage ganz;
        ASSERT_TRUE(kind.format == QByteArray("JPG")
                            ? DecodeJpeg(kind.file, kMaxPicturePixels, ganz)
                            : DecodePicture(kind.file, kind.format, kMaxPicturePixels, ganz));
        for (int round = 0; round < 150; ++round) {
            QByteArray bytes = kind.file;
            const bool nurGekuerzt = round % 2 == 0;
            if (nurGekuerzt) {
                bytes.truncate(qsizetype(random() % quint32(bytes.size())));
            } else {
                for (int e = 1 + int(random() % 3); e > 0; --e) {
                    bytes[qsizetype(random() % quint32(bytes.size()))] = char(random());
                }
            }
            QImage bild;
            const bool gelesen = kind.format == QByteArray("JPG")
                                         ? DecodeJpeg(bytes, kMaxPicturePixels, bild)
                                         : DecodePicture(bytes,
                                                         kind.format,
                                                         kMaxPicturePixels,
                                                         bild);
            if (!gelesen) {
                continue;
            }
            ASSERT_FALSE(bild.isNull());
            if (nurGekuerzt && kind.roh) {
                ADD_FAILURE() << "a BMP cut at " << bytes.size() << " was read";
            }
            if (nurGekuerzt && kind.file.startsWith("BM") && !kind.roh) {
                for (int y = 0; y < 7; ++y) {
                    for (int x = 0; x < 13; ++x) {
                        const QRgb p = bild.pixel(x, y);
                        ASSERT_TRUE(p == ganz.pixel(x, y) || p == qRgb(0, 0, 0)) << x << "," << y;
                    }
                }
            }
        }
    }

    // OS/2 files cut anywhere: refused.
    for (const BmpBau &os2 : {mitKopf(12), mitKopf(12, 8, 256)}) {
        const QByteArray file = os2.datei();
        for (qsizetype n = 0; n < file.size(); ++n) {
            QImage bild;
            ASSERT_FALSE(DecodePicture(file.left(n), "BMP", kMaxPicturePixels, bild))
                    << os2.bits << " bits, cut at " << n;
        }
    }

    // Every header size before the rows of an old-layout file of 626 bytes. The reader takes
    // the rows from behind the header: they decode, as the file's rows from there, while all
    // 280 bytes of them lie in the file. The sizes read in the Windows layout find a width
    // and height of millions there.
    BmpBau alt = mitKopf(12);
    alt.datenAb = 0;
    for (int i = 0; i < 600; ++i) {
        alt.pixel.append(char(i * 53 + 7));
    }
    const QByteArray basis = alt.datei();
    ASSERT_EQ(basis.size(), 626);
    int decodiert = 0;
    for (quint32 groesse = 0; groesse <= 65535; ++groesse) {
        QByteArray file = basis;
        file.replace(14, 4, u32le(groesse));
        const bool windows = groesse == 40 || groesse == 52 || groesse == 56 || groesse == 64
                             || groesse == 108 || groesse == 124;
        const bool drin = !windows && 14 + groesse + 280 <= quint32(basis.size());
        QImage bild;
        ASSERT_EQ(DecodePicture(file, "BMP", kMaxPicturePixels, bild), drin) << groesse;
        if (drin) {
            ++decodiert;
            ASSERT_EQ(bild.size(), QSize(13, 7)) << groesse;
            ASSERT_EQ(abweichungen(bild, alt, file, 14 + groesse), QString()) << groesse;
        }
    }
    EXPECT_EQ(decodiert, 333 - 6);
}
