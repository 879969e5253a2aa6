/*
 * Tests taking a colour from the clipboard picture. FarbeAusZwischenablage shows a message and
 * returns false when the clipboard holds no image. Otherwise it shows the picture in a modal form
 * and passes each clicked pixel's colour to the callback. TearDown clears the clipboard so no
 * picture reaches later tests.
 */
#include "controls/tools/farbebild.h"

#include "controls/core/plainimage.h"

#include "support/uitest.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

namespace frigano {
namespace {

using test::closeBox;
using test::inspect;

class FarbeBildTest : public test::UiTest
{
protected:
    void TearDown() override
    {
        QGuiApplication::clipboard()->clear();
        UiTest::TearDown();
    }
};

TEST_F(FarbeBildTest, AnEmptyClipboardIsReported)
{
    QGuiApplication::clipboard()->clear();
    bool picked = false;
    EXPECT_FALSE(FarbeAusZwischenablage(nullptr, [&](int) { picked = true; }));
    EXPECT_EQ(ui.texts(), QStringList({QStringLiteral("Die Zwischenablage enthält kein Bild.")}));
    EXPECT_FALSE(picked);
}

TEST_F(FarbeBildTest, EachClickOnThePictureGivesThePixelsColour)
{
    QImage bild(40, 30, QImage::Format_RGB32);
    bild.fill(Qt::white);
    // Pixel 3,2 gets red 12, green 34 and blue 56. The callback receives 0x563412, with blue in
    // the top byte.
    bild.setPixelColor(3, 2, QColor(0x12, 0x34, 0x56));
    QGuiApplication::clipboard()->setImage(bild);
    QList<int> colours;
    answerNextModal({inspect([](QWidget *modal) {
                         EXPECT_EQ(modal->windowTitle(),
                                   QStringLiteral("Farbe vom Bild aus der Zwischenablage"));
                         auto *image = modal->findChild<PlainImage *>(QStringLiteral("bild"));
                         ASSERT_NE(image, nullptr);
                         EXPECT_EQ(image->size(), QSize(40, 30));
                         QTest::mouseClick(image, Qt::LeftButton, Qt::NoModifier, QPoint(3, 2));
                         QTest::mouseClick(image, Qt::LeftButton, Qt::NoModifier, QPoint(30, 20));
                     }),
                     closeBox()});
    EXPECT_TRUE(FarbeAusZwischenablage(nullptr, [&](int c) { colours.append(c); }));
    // Each click gives one value, in click order. The second click hits the white fill.
    EXPECT_EQ(colours, QList<int>({0x563412, 0xFFFFFF}));
}

TEST_F(FarbeBildTest, ALargePictureKeepsTheFormWithinThreeQuartersOfTheScreen)
{
    // A 2000 by 1800 picture: the form is limited in each direction while the image keeps the
    // picture's full size.
    TFarbeBildForm form(QImage(2000, 1800, QImage::Format_RGB32));
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    EXPECT_LE(form.width(), screen.width() * 3 / 4);
    EXPECT_LE(form.height(), screen.height() * 3 / 4);
    EXPECT_EQ(form.Image()->size(), QSize(2000, 1800));
}

} // namespace
} // namespace frigano
