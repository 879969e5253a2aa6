/*
 * Tests the image lists behind the style: a PNG grid is cut into 512 cells of a given size, empty
 * cells share one transparent image, RGB grids take the colour of pixel (0, 0) as transparent, and
 * failed loads leave the list empty. The fixture has already run the program's start, so
 * currentStil holds both loaded lists; one test ends the library and starts it again. Further
 * tests check the form icon, the keyed arrow bitmaps, that each value with its own picture looks
 * different, and save a shot of both strips.
 */
#include "controls/images/bildlisten.h"

#include "controls/core/controlsstart.h"
#include "controls/core/myform.h"
#include "controls/core/plainimage.h"

#include "draw/controldraw.h"
#include "draw/stil.h"
#include "base/bildnamen.h"
#include "base/textcollector.h"

#include "support/bildvergleich.h"
#include "support/uitest.h"

#include <QApplication>
#include <QBuffer>
#include <QHash>
#include <QPainter>

namespace frigano {
namespace {

using BildlistenTest = test::UiTest;

// Writes the image as PNG into the caller's buffer and rewinds it so the loader reads from the
// start; the returned pointer is that same buffer, which must outlive its use.
QBuffer *pngStream(const QImage &image, QBuffer &buffer)
{
    buffer.open(QIODevice::ReadWrite);
    image.save(&buffer, "PNG");
    buffer.seek(0);
    return &buffer;
}

// True when every pixel has alpha 0, and also for an empty image.
bool transparent(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0) {
                return false;
            }
        }
    }
    return true;
}

TEST_F(BildlistenTest, ListsHold512ImagesInGridOrder)
{
    // The fixture loaded them as the program's start does.
    const TStil &stil = currentStil();
    ASSERT_EQ(stil.Bilder16.Images.size(), 512);
    ASSERT_EQ(stil.Bilder32.Images.size(), 512);
    EXPECT_EQ(stil.Bilder16.Images[0].size(), QSize(16, 16));
    EXPECT_EQ(stil.Bilder32.Images[511].size(), QSize(32, 32));

    const QImage grid = QImage(QStringLiteral(FRIGANO_SOURCE_DIR "/data/images/images16.png"))
                                .convertToFormat(QImage::Format_ARGB32);
    // Index 33 is row 1, column 1 of a grid 32 cells wide, so it is the cell at (16, 16).
    EXPECT_EQ(stil.Bilder16.Images[33], grid.copy(16, 16, 16, 16));
}

// The strips the build also keeps row by row give, cell by cell and looked at in any order,
// the images of the whole strip.
TEST_F(BildlistenTest, StripsReadByRowsGiveTheWholeStripsCells)
{
    for (const QString &name : {QStringLiteral("IMAGES16"), QStringLiteral("KUEHLFORM16")}) {
        SCOPED_TRACE(name.toStdString());
        TImageList ganz;
        ASSERT_TRUE(LoadImageStrip(name, ganz, 16));
        TImageList zeilenweise;
        LoadImageStripLazy(name, zeilenweise, 16);
        ASSERT_EQ(zeilenweise.Images.size(), 512);
        // Looks at cells from 511 downward in steps of 7 before anything else, so the row-by-row
        // loading is read out of order; bilder() afterwards must give all 512.
        for (int i = 511; i >= 0; i -= 7) {
            EXPECT_EQ(zeilenweise.Images.at(i), ganz.Images.at(i)) << i;
        }
        const QList<QImage> &alle = zeilenweise.Images.bilder();
        ASSERT_EQ(alle.size(), 512);
        for (int i = 0; i < 512; ++i) {
            EXPECT_EQ(alle.at(i), ganz.Images.at(i)) << i;
        }
        // Cells 400 and 511 are expected to share their pixel data, as empty cells share one
        // image.
        EXPECT_EQ(alle.at(400).constBits(), alle.at(511).constBits());
    }
}

TEST_F(BildlistenTest, EmptyCellsShareOneTransparentImage)
{
    // A 64 x 16 grid gives four cells in its one row, leaving the rest of the 512 empty; pixel
    // (17, 3) lies in cell 1 at (1, 3) and pixel (50, 9) in cell 3.
    QImage grid(64, 16, QImage::Format_ARGB32);
    grid.fill(Qt::transparent);
    grid.setPixelColor(17, 3, Qt::red); // image 1
    grid.setPixelColor(50, 9, QColor(0, 0, 255, 1)); // image 3: nearly transparent, kept
    QBuffer buffer;
    TImageList list;
    ASSERT_TRUE(LoadImageStripFromStream(*pngStream(grid, buffer), list, 16));
    const QList<QImage> &bilder = list.Images.bilder();
    ASSERT_EQ(bilder.size(), 512);
    // Empty cells share one image's storage, while cell 3, with a single pixel of alpha 1, keeps
    // its own.
    EXPECT_EQ(bilder[0].constBits(), bilder[2].constBits());
    EXPECT_EQ(bilder[0].constBits(), bilder[511].constBits());
    EXPECT_TRUE(transparent(bilder[0]));
    EXPECT_EQ(bilder[1].pixelColor(1, 3), QColor(Qt::red));
    EXPECT_EQ(bilder[3], grid.copy(48, 0, 16, 16));
    EXPECT_NE(bilder[3].constBits(), bilder[0].constBits());
}

TEST_F(BildlistenTest, LibraryStartLoadsAndEndEmptiesTheLists)
{
    // ControlsEnd empties the lists and removes the text collector; ControlsStart loads both
    // again, so the library is started once more when the test ends.
    ControlsEnd();
    EXPECT_TRUE(currentStil().Bilder16.Images.isEmpty());
    EXPECT_EQ(sprachcollector(), nullptr);
    ControlsStart();
    EXPECT_EQ(currentStil().Bilder16.Images.size(), 512);
    EXPECT_EQ(currentStil().Bilder32.Images.size(), 512);
    EXPECT_NE(sprachcollector(), nullptr);
}

TEST_F(BildlistenTest, EveryValueWithItsOwnPictureLooksDifferent)
{
    for (const TImageList *list : {&currentStil().Bilder16, &currentStil().Bilder32}) {
        QHash<QByteArray, int> seen;
        // Runs through bi_bilderanzahl itself; raw pixel bytes key the hash, so two values drawn
        // alike are reported with the name of the first.
        for (int i = 0; i <= bi_bilderanzahl; ++i) {
            if (!HatEigenesBild(tbild(i))) {
                continue;
            }
            const QImage &image = list->Images.at(ImageIndexOfBild(tbild(i)));
            SCOPED_TRACE(BildName(tbild(i)).toStdString());
            EXPECT_FALSE(transparent(image));
            const QByteArray bytes(reinterpret_cast<const char *>(image.constBits()),
                                   image.sizeInBytes());
            EXPECT_FALSE(seen.contains(bytes))
                    << "same as " << BildName(tbild(seen.value(bytes))).toStdString();
            seen.insert(bytes, i);
        }
    }
}

TEST_F(BildlistenTest, RgbGridTakesPixelZeroAsTransparent)
{
    // An RGB888 PNG has no alpha, so the colour of pixel (0, 0), white here, becomes transparent
    // everywhere, including the white pixel set in the lower row, while red stays.
    QImage grid(64, 32, QImage::Format_RGB888);
    grid.fill(Qt::white);
    grid.setPixelColor(17, 3, Qt::red); // image 1
    grid.setPixelColor(33, 20, Qt::white); // white stays transparent everywhere
    QBuffer buffer;
    TImageList list;
    ASSERT_TRUE(LoadImageStripFromStream(*pngStream(grid, buffer), list, 16));
    ASSERT_EQ(list.Images.size(), 512);
    EXPECT_EQ(list.Images[1].pixelColor(1, 3), QColor(Qt::red));
    EXPECT_EQ(qAlpha(list.Images[1].pixel(0, 0)), 0);
    for (int n : {0, 2, 5, 7, 8, 511}) {
        EXPECT_TRUE(transparent(list.Images[n])) << n;
    }
}

TEST_F(BildlistenTest, SortArrowsAreKeyedBitmapsOfSixteenByTwelve)
{
    for (const QString &name :
         {QStringLiteral("PFEILUP"), QStringLiteral("PFEILDO"), QStringLiteral("PFEILNIX")}) {
        SCOPED_TRACE(name.toStdString());
        const QImage arrow = LoadKeyedBitmap(name);
        // Each arrow is 16 x 12 with a transparent corner pixel and something visible elsewhere.
        ASSERT_EQ(arrow.size(), QSize(16, 12));
        EXPECT_EQ(qAlpha(arrow.pixel(0, 0)), 0);
        EXPECT_FALSE(transparent(arrow));
    }
    // Up and down differ: the apex of the one is the base of the other.
    EXPECT_NE(LoadKeyedBitmap(QStringLiteral("PFEILUP")),
              LoadKeyedBitmap(QStringLiteral("PFEILDO")));
    // An unknown resource name gives a null image.
    EXPECT_TRUE(LoadKeyedBitmap(QStringLiteral("PFEILNICHTS")).isNull());
}

TEST_F(BildlistenTest, WrongGridsGiveWholeCellsOrNothing)
{
    // 40 x 20 at 16 pixels: two whole cells.
    QImage grid(40, 20, QImage::Format_ARGB32);
    grid.fill(Qt::transparent);
    grid.setPixelColor(20, 2, Qt::blue);
    grid.setPixelColor(35, 2, Qt::green); // beyond the whole cells
    QBuffer buffer;
    TImageList list;
    ASSERT_TRUE(LoadImageStripFromStream(*pngStream(grid, buffer), list, 16));
    ASSERT_EQ(list.Images.size(), 512);
    EXPECT_EQ(list.Images[1].pixelColor(4, 2), QColor(Qt::blue));
    EXPECT_TRUE(transparent(list.Images[2]));

    // A JPEG (or anything but a PNG) leaves the list empty, without a message.
    QBuffer jpeg;
    jpeg.open(QIODevice::ReadWrite);
    grid.convertToFormat(QImage::Format_RGB32).save(&jpeg, "JPG");
    jpeg.seek(0);
    // A failed load clears the list it was given, although the grid above had just filled it.
    EXPECT_FALSE(LoadImageStripFromStream(jpeg, list, 16));
    EXPECT_TRUE(list.Images.isEmpty());
    QBuffer tiny;
    // An 8 x 8 PNG holds no whole 16 pixel cell and is refused.
    EXPECT_FALSE(LoadImageStripFromStream(*pngStream(QImage(8, 8, QImage::Format_RGB32), tiny),
                                          list,
                                          16));
    EXPECT_FALSE(LoadImageStrip(QStringLiteral("NICHTDA"), list, 16));
    EXPECT_TRUE(list.Images.isEmpty());
    // A missing resource is written to the debug output but makes no request to the user
    // interface.
    EXPECT_FALSE(debug.lines.filter(QStringLiteral("Can't load resource: NICHTDA")).isEmpty());
    EXPECT_TRUE(ui.requests.isEmpty());
}

TEST_F(BildlistenTest, FormIconOnlyForValuesWithPicture)
{
    TMyForm form;
    // bi_Plugin has no picture of its own, so the form gets the application's window icon.
    EXPECT_TRUE(IconOfBild(bi_Plugin).isNull());
    SetFormIcon(bi_Plugin, &form);
    EXPECT_TRUE(form.windowIcon().pixmap(16).toImage()
                == QApplication::windowIcon().pixmap(16).toImage());
    SetFormIcon(bi_ok, &form);
    // The pixmap holds premultiplied alpha; back in straight alpha it may differ by Qt's
    // rounding, but it is the ok picture, not the one beside it.
    const QImage icon = form.windowIcon().pixmap(16).toImage();
    EXPECT_TRUE(
            test::gleichBisAufAlphaRundung(icon,
                                           currentStil().Bilder16.Images[ImageIndexOfBild(bi_ok)]));
    EXPECT_FALSE(
            test::gleichBisAufAlphaRundung(icon,
                                           currentStil()
                                                   .Bilder16.Images[ImageIndexOfBild(bi_cancel)]));
}

// Both strips at twice their size, normal and as disabled controls draw them.
TEST_F(BildlistenTest, LookAtTheStrips)
{
    for (const TImageList *list : {&currentStil().Bilder16, &currentStil().Bilder32}) {
        const int s = list->Width;
        // The page is 32 cells wide and 32 high, the top 16 rows drawn with the flag true and the
        // bottom 16 with false, all at scale 2: for 16 pixel cells that is 1024 x 1024.
        QImage page(32 * s * 2, 16 * s * 2 * 2, QImage::Format_RGB32);
        page.fill(QColor(0xF0, 0xF0, 0xF0));
        QPainter p(&page);
        p.scale(2, 2);
        for (int n = 0; n < 512; ++n) {
            DrawListImage(*list, n, p, (n % 32) * s, (n / 32) * s, true);
            DrawListImage(*list, n, p, (n % 32) * s, 16 * s + (n / 32) * s, false);
        }
        p.end();
        PlainImage view;
        view.resize(page.size());
        view.SetPicture(page);
        // The shot is named after the cell size, bilder16 or bilder32.
        test::saveShot(&view, QStringLiteral("bilder%1").arg(s));
    }
}

} // namespace
} // namespace frigano
