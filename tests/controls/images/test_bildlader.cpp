/*
 * Tests the picture loader: BildTypVonStream tells the kind of picture from its first bytes,
 * LadeBildAusStream decodes a stream into a bitmap and returns the kind, FitPictureSize and
 * AssignBitmapToImage fit a bitmap into a PlainImage, and PlainImage runs a picture loader lazily.
 * The helpers build streams in memory with QBuffer, and typ also checks that detection leaves the
 * stream at its start.
 */
#include "controls/images/bildlader.h"

#include "controls/core/plainimage.h"

#include "support/bilddaten.h"
#include "support/uitest.h"

#include <QBuffer>

namespace frigano {
namespace {

using BildladerTest = test::UiTest;

// Returns text followed by zero bytes up to size bytes in all, so tests control the stream length:
// "BM" padded to 19 bytes is refused, padded to 20 it is taken.
QByteArray bytesOf(const char *text, int size)
{
    QByteArray b(text);
    b.append(QByteArray(size - b.size(), '\0'));
    return b;
}

QByteArray saved(const QImage &image, const char *format)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return buffer.data();
}

QImage filled(int w, int h, Qt::GlobalColor c)
{
    QImage i(w, h, QImage::Format_RGB32);
    i.fill(c);
    return i;
}

// A 1 x 1 GIF89a: header, screen, a two-colour table, image, one LZW block, end.
const QByteArray kGif = QByteArray::fromHex(
        "47494638396101000100800000ff000000000021f90401000000002c"
        "00000000010001000002024401003b");

// Starts the buffer at position 5 and expects 0 afterwards, so BildTypVonStream must read from the
// stream's start and leave it there whatever the position it was given.
timage_typ typ(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    buffer.seek(5);
    const timage_typ t = BildTypVonStream(&buffer);
    EXPECT_EQ(buffer.pos(), 0);
    return t;
}

// bitmap is an out parameter the callers reuse across calls, so what a failed load leaves in it
// can be checked.
timage_typ laden(const QByteArray &bytes, QImage &bitmap)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return LadeBildAusStream(&buffer, bitmap);
}

TEST(Bildlader, KindBySignature)
{
    struct Fall
    {
        QByteArray bytes;
        timage_typ typ;
    };
    const QByteArray jfif = QByteArray::fromHex("ffd8ffe000104a464946") + QByteArray(10, '\0');
    const QByteArray exif = QByteArray::fromHex("ffd8ffe1001045786966") + QByteArray(10, '\0');
    const QByteArray anderesJpeg = QByteArray::fromHex("ffd8ffdb004300080606")
                                   + QByteArray(10, '\0');
    // Recognised here are the "II*" TIFF mark, the two JPEG headers named jfif and exif, GIF89a
    // and the PNG signature; "MM", GIF87a and the other JPEG header give im_none.
    const Fall faelle[] = {
            {bytesOf("BM", 19), im_none},
            {bytesOf("BM", 20), im_BMP},
            {bytesOf("II*", 20), im_Tiff},
            {bytesOf("MM", 20), im_none},
            {jfif, im_JPG},
            {exif, im_JPG},
            {anderesJpeg, im_none},
            {bytesOf("GIF89a", 20), im_GIF},
            {bytesOf("GIF87a", 20), im_none},
            {bytesOf("\x89PNG\r\n\x1A\n", 20), im_PNG},
            {bytesOf("hello", 40), im_none},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.bytes.left(6).toHex().toStdString());
        EXPECT_EQ(typ(f.bytes), f.typ);
    }
    // A null stream gives im_none.
    EXPECT_EQ(BildTypVonStream(nullptr), im_none);
}

TEST_F(BildladerTest, DecodesTheKindsItKnows)
{
    QImage bitmap;
    EXPECT_EQ(laden(saved(filled(7, 5, Qt::red), "PNG"), bitmap), im_PNG);
    EXPECT_EQ(bitmap.size(), QSize(7, 5));
    EXPECT_EQ(laden(saved(filled(9, 4, Qt::blue), "BMP"), bitmap), im_BMP);
    EXPECT_EQ(bitmap.size(), QSize(9, 4));
    EXPECT_EQ(bitmap.pixelColor(2, 2), QColor(Qt::blue));
    // A BMP stored top-down (negative height in its header).
    EXPECT_EQ(laden(test::kopfstehendesBmp(), bitmap), im_BMP);
    EXPECT_EQ(bitmap.size(), QSize(40, 30));
    EXPECT_EQ(bitmap.pixelColor(39, 29), QColor(Qt::red));
    EXPECT_EQ(laden(test::jpegBytes(filled(12, 8, Qt::green)), bitmap), im_JPG);
    EXPECT_EQ(bitmap.size(), QSize(12, 8));
    // The GIF is padded with 20 zero bytes after its end before it is decoded.
    QByteArray gif = kGif;
    gif.append(QByteArray(20, '\0'));
    EXPECT_EQ(laden(gif, bitmap), im_GIF);
    EXPECT_EQ(bitmap.size(), QSize(1, 1));
}

// Pictures that do not decode leave the bitmap as it was; a JPEG gives the error picture.
TEST_F(BildladerTest, BadPicturesGiveAClearResult)
{
    const QImage before = filled(3, 3, Qt::yellow);
    QImage bitmap = before;

    // Each of these has a known signature but nothing decodable behind it, so the kind is im_none
    // and the yellow bitmap must stay as it was.
    EXPECT_EQ(laden(bytesOf("II*", 64), bitmap), im_none);
    EXPECT_EQ(bitmap, before);
    EXPECT_EQ(laden(bytesOf("BM", 64), bitmap), im_none);
    EXPECT_EQ(bitmap, before);
    const QByteArray png = saved(filled(40, 40, Qt::red), "PNG");
    EXPECT_EQ(laden(png.left(40), bitmap), im_none);
    EXPECT_EQ(bitmap, before);
    EXPECT_EQ(laden(bytesOf("GIF89a", 30), bitmap), im_none);
    EXPECT_EQ(bitmap, before);

    // A BMP whose header claims 100,000 x 100,000 pixels is refused before it is read.
    QByteArray huge = saved(filled(4, 4, Qt::red), "BMP");
    const qint32 side = 100000;
    // Offsets 18 and 22 hold width and height in the BMP info header; both are overwritten with
    // 100,000.
    huge.replace(18, 4, QByteArray(reinterpret_cast<const char *>(&side), 4));
    huge.replace(22, 4, QByteArray(reinterpret_cast<const char *>(&side), 4));
    EXPECT_EQ(laden(huge, bitmap), im_none);
    EXPECT_EQ(bitmap, before);
    // The same claim top-down, and a top-down BMP cut inside its header.
    const qint32 up = -side;
    // A negative height marks a top-down BMP, and the same claimed size must still be refused.
    huge.replace(22, 4, QByteArray(reinterpret_cast<const char *>(&up), 4));
    EXPECT_EQ(laden(huge, bitmap), im_none);
    EXPECT_EQ(laden(test::kopfstehendesBmp().left(100), bitmap), im_none);
    EXPECT_EQ(bitmap, before);

    // A corrupt JFIF stream: the size is unknown, the error picture names 0.
    const QByteArray corrupt = QByteArray::fromHex("ffd8ffe000104a46494600") + QByteArray(30, 'x');
    // A JPEG that fails to decode returns im_BMP with an error picture in the bitmap instead of
    // im_none: 50 pixels high, over 100 wide, white at its corner, sized like FehlerBild of the
    // same text.
    EXPECT_EQ(laden(corrupt, bitmap), im_BMP);
    EXPECT_EQ(bitmap.height(), 50);
    EXPECT_GT(bitmap.width(), 100);
    EXPECT_EQ(bitmap.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(JpegFehlerText(0), QStringLiteral("zu gross (0,0MegaPixel)"));
    EXPECT_EQ(FehlerBild(JpegFehlerText(0)).size(), bitmap.size());

    // A JPEG whose header claims 20,000 x 20,000 pixels: refused, named by its size.
    QByteArray large = test::jpegBytes(filled(16, 16, Qt::red));
    const qsizetype sof = large.indexOf("\xFF\xC0");
    ASSERT_GT(sof, 0);
    // After the SOF0 marker come its length and precision, so height and width start at marker +
    // 5; these four bytes claim 20,000 x 20,000, which is 400,000,000 pixels and is named as 400,0
    // MegaPixel with a decimal comma.
    large.replace(sof + 5, 4, QByteArray::fromHex("4e204e20"));
    bitmap = before;
    EXPECT_EQ(laden(large, bitmap), im_BMP);
    EXPECT_EQ(bitmap.size(), FehlerBild(QStringLiteral("zu gross (400,0MegaPixel)")).size());
    EXPECT_EQ(JpegFehlerText(400'000'000), QStringLiteral("zu gross (400,0MegaPixel)"));
}

TEST(Bildlader, FitTakesTheSmallerRatioAndMultiplesOf4)
{
    struct Fall
    {
        QSize bitmap;
        QSize image;
        bool fit;
        QSize soll;
    };
    // With fit the scale is the smaller ratio, at least 0.1, and each side lands on a multiple of
    // 4: 100 x 50 into 300 x 300 scales by 3 to 300 x 150, giving 300 x 152, while 400 x 200
    // scales by 0.25 to 100 x 50, giving 100 x 48; without fit 100 x 50 also gives 100 x 48.
    const Fall faelle[] = {
            {{100, 50}, {300, 300}, true, {300, 152}},
            {{100, 50}, {300, 300}, false, {100, 48}},
            {{400, 200}, {100, 100}, true, {100, 48}},
            {{10000, 10000}, {10, 10}, true, {1000, 1000}}, // scale at least 0.1
            {{30, 18}, {60, 60}, true, {60, 36}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.bitmap.width());
        EXPECT_EQ(FitPictureSize(f.bitmap, f.image, f.fit), f.soll);
    }
}

TEST_F(BildladerTest, ImageLoaderRunsOnceAtTheFirstLook)
{
    int laeufe = 0;
    PlainImage image;
    EXPECT_FALSE(image.HasPicture());
    // SetPictureLoader only stores the function: HasPicture already reports a picture, and the
    // loader runs at the first call of Picture and not again.
    image.SetPictureLoader([&laeufe] {
        ++laeufe;
        return filled(8, 4, Qt::red);
    });
    EXPECT_TRUE(image.HasPicture());
    EXPECT_EQ(laeufe, 0);
    EXPECT_EQ(image.Picture().size(), QSize(8, 4));
    EXPECT_EQ(laeufe, 1);

    // A picture set before the first look replaces the pending one.
    image.SetPictureLoader([&laeufe] { return ++laeufe, filled(8, 4, Qt::red); });
    // SetPicture drops the pending loader, so the count stays 1 because the second loader never
    // runs.
    image.SetPicture(filled(2, 2, Qt::blue));
    EXPECT_EQ(image.Picture().pixelColor(1, 1), QColor(Qt::blue));
    EXPECT_EQ(laeufe, 1);
}

TEST_F(BildladerTest, AssignBitmapToImageCopiesOrResamples)
{
    PlainImage image;
    image.resize(300, 300);
    // A 100 x 50 bitmap is resampled to 300 x 152 as in the table above; a 300 x 300 bitmap fits
    // exactly and is copied.
    AssignBitmapToImage(filled(100, 50, Qt::red), &image, true);
    EXPECT_EQ(image.Picture().size(), QSize(300, 152));
    AssignBitmapToImage(filled(300, 300, Qt::blue), &image, true);
    EXPECT_EQ(image.Picture().size(), QSize(300, 300));
    EXPECT_EQ(image.Picture().pixelColor(5, 5), QColor(Qt::blue));
    // A null bitmap leaves the picture as it was, and so does any bitmap once the image has zero
    // width, which is why the pixel stays blue.
    AssignBitmapToImage(QImage(), &image, true);
    EXPECT_EQ(image.Picture().size(), QSize(300, 300));
    image.resize(0, 10);
    AssignBitmapToImage(filled(10, 10, Qt::red), &image, true);
    EXPECT_EQ(image.Picture().pixelColor(5, 5), QColor(Qt::blue));
}

} // namespace
} // namespace frigano
