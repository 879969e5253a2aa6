/*
 * Tests for the control-drawing helpers. Each test paints into a fresh ARGB32 image that `render`
 * fills with `kBackground`, then reads single pixels back as `TColor` through `at` and compares
 * them with style, system or fixed colours. The fixture resets the global style around every test,
 * because several tests change `currentStil()` fields such as `FarbeNormal`, `Modern`,
 * `CheckAbstand` or `Bilder16`. `expectOnlyInside` checks that the drawing stayed within a given
 * rectangle.
 */
#include "draw/controldraw.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>

using namespace frigano;

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr TColor kBackground = 0x00FFFF; // yellow: differs from every colour drawn here

class ControlDraw : public testing::Test
{
protected:
    // Resetting before as well as after means each test starts from the default style, whatever an
    // earlier test left behind.
    void SetUp() override { resetStil(); }
    void TearDown() override { resetStil(); }

    // The callback gets the live painter, so a test can also check the pen and brush state that a
    // drawing call leaves behind.
    static QImage render(int w, int h, const std::function<void(QPainter &)> &draw)
    {
        QImage image(w, h, QImage::Format_ARGB32);
        image.fill(toQColor(kBackground));
        QPainter painter(&image);
        draw(painter);
        return image;
    }

    static TColor at(const QImage &image, int x, int y)
    {
        // The pixel goes through QColor, which drops alpha, so results compare as the same opaque
        // `TColor` values the drawing API takes.
        return fromQColor(QColor(image.pixel(x, y)));
    }

    // Every pixel outside rect still has the background.
    static void expectOnlyInside(const QImage &image, const QRect &rect)
    {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (!rect.contains(x, y)) {
                    // ASSERT only leaves this helper, at the first stray pixel. An empty QRect
                    // contains no point, so passing one requires the whole image to be background.
                    ASSERT_EQ(at(image, x, y), kBackground) << x << "," << y;
                }
            }
        }
    }
};

} // namespace

TEST_F(ControlDraw, StateColorByPriority)
{
    const TStil &s = currentStil();
    // The rows fix the priority: disabled beats hot and pressed, hot beats pressed, pressed beats
    // normal.
    const struct
    {
        bool enabled, hot, down;
        TColor expected;
    } cases[] = {
            {false, false, false, s.FarbeInaktiv},
            {false, true, true, s.FarbeInaktiv},
            {true, true, false, s.FarbeHot},
            {true, true, true, s.FarbeHot},
            {true, false, true, s.FarbeGedrueckt},
            {true, false, false, s.FarbeNormal},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.enabled << c.hot << c.down);
        EXPECT_EQ(StateColor(c.enabled, c.hot, c.down), c.expected);
    }
    // The colour is read from the current style at call time, so changing it takes effect at once.
    currentStil().FarbeNormal = clRed;
    EXPECT_EQ(StateColor(true, false, false), clRed);
}

TEST_F(ControlDraw, GreyColorIsTheTruncatedMean)
{
    // The channels average to (10 + 20 + 33) / 3 = 21. For pure blue, 255 / 3 = 85.
    EXPECT_EQ(GreyColor(myRGB(10, 20, 33)), myRGB(21, 21, 21));
    EXPECT_EQ(GreyColor(clWhite), clWhite);
    EXPECT_EQ(GreyColor(clBlue), myRGB(85, 85, 85));
}

TEST_F(ControlDraw, Draw3DFrameCorners)
{
    const QImage image = render(8, 7, [](QPainter &p) {
        // QRect(1,1,5,4) spans x 1..5 and y 1..4. The first colour takes the left column down to y
        // 3 and the top row up to x 4. The second colour owns the right column and the bottom row,
        // including the corners (5,1) and (1,4).
        Draw3DFrame(p, QRect(1, 1, 5, 4), clRed, clBlue); // edges x 1..5, y 1..4
    });
    for (int y = 1; y <= 3; ++y) {
        EXPECT_EQ(at(image, 1, y), clRed) << y;
    }
    for (int x = 1; x <= 4; ++x) {
        EXPECT_EQ(at(image, x, 1), clRed) << x;
    }
    for (int y = 1; y <= 4; ++y) {
        EXPECT_EQ(at(image, 5, y), clBlue) << y;
    }
    for (int x = 1; x <= 5; ++x) {
        EXPECT_EQ(at(image, x, 4), clBlue) << x;
    }
    EXPECT_EQ(at(image, 2, 2), kBackground);
    expectOnlyInside(image, QRect(1, 1, 5, 4));
}

TEST_F(ControlDraw, Frame3DDrawsWidthRingsAndShrinks)
{
    QRect rect(0, 0, 8, 8);
    // Width 2 draws two nested rings and shrinks `rect` by 2 on every side: the 8x8 rect becomes
    // (2,2,4,4). Columns 0 and 1 take the first colour, 6 and 7 the second, and column 2 stays
    // untouched.
    const QImage image = render(8, 8, [&](QPainter &p) { Frame3D(p, rect, clRed, clBlue, 2); });
    EXPECT_EQ(rect, QRect(2, 2, 4, 4));
    EXPECT_EQ(at(image, 0, 3), clRed);
    EXPECT_EQ(at(image, 1, 3), clRed);
    EXPECT_EQ(at(image, 7, 3), clBlue);
    EXPECT_EQ(at(image, 6, 3), clBlue);
    EXPECT_EQ(at(image, 2, 3), kBackground);
}

TEST_F(ControlDraw, ModernBorderWithCaptionGap)
{
    const QRect rect(0, 0, 12, 6);
    const QImage plain = render(12, 6, [&](QPainter &p) {
        // Equal gap bounds (5,5) leave the top edge whole. With 3,7 the pixels x 3..6 of the top
        // edge stay unpainted. The last flag turns the frame red.
        DrawControlBorder(p, rect, false, 5, 5, false);
        // The border leaves no brush set, which is why the interior at (5,3) keeps the background.
        EXPECT_EQ(p.brush().style(), Qt::NoBrush);
    });
    const QImage gap = render(12, 6, [&](QPainter &p) {
        DrawControlBorder(p, rect, false, 3, 7, false);
    });
    const QImage error = render(12, 6, [&](QPainter &p) {
        DrawControlBorder(p, rect, false, 5, 5, true);
    });
    const TColor frame = currentStil().FarbeRahmen;
    for (int x = 0; x < 12; ++x) {
        SCOPED_TRACE(x);
        EXPECT_EQ(at(plain, x, 0), frame);
        EXPECT_EQ(at(plain, x, 5), frame);
        EXPECT_EQ(at(error, x, 0), clRed);
        EXPECT_EQ(at(gap, x, 0), (x >= 3 && x < 7) ? kBackground : frame);
        EXPECT_EQ(at(gap, x, 5), frame);
    }
    for (int y = 0; y < 6; ++y) {
        EXPECT_EQ(at(gap, 0, y), frame) << y;
        EXPECT_EQ(at(gap, 11, y), frame) << y;
    }
    EXPECT_EQ(at(plain, 5, 3), kBackground);
}

TEST_F(ControlDraw, RaisedAndClassicBordersUseSystemColours)
{
    const QRect rect(0, 0, 10, 10);
    const QImage raised = render(10, 10, [&](QPainter &p) {
        // With the default modern style, a raised border is one pixel thick: white on the left,
        // `clAppWorkSpace` on the right, and background at x 1.
        DrawControlBorder(p, rect, true, 0, 0, true);
    });
    EXPECT_EQ(at(raised, 0, 5), clWhite);
    EXPECT_EQ(at(raised, 9, 5), ColorToRGB(clAppWorkSpace));
    EXPECT_EQ(at(raised, 1, 5), kBackground);

    // The classic style adds an inner ring of `cl3DLight` and `cl3DDkShadow` inside the outer one.
    currentStil().Modern = false;
    const QImage raisedClassic = render(10, 10, [&](QPainter &p) {
        DrawControlBorder(p, rect, true, 0, 0, false);
    });
    EXPECT_EQ(at(raisedClassic, 1, 5), ColorToRGB(cl3DLight));
    EXPECT_EQ(at(raisedClassic, 8, 5), ColorToRGB(cl3DDkShadow));

    const QImage sunken = render(10, 10, [&](QPainter &p) {
        // In classic style the gap 2..6 and the error flag have no effect: x 4 of the top edge is
        // still drawn in system colours, not red.
        DrawControlBorder(p, rect, false, 2, 6, true);
    });
    EXPECT_EQ(at(sunken, 4, 0), ColorToRGB(clAppWorkSpace));
    EXPECT_EQ(at(sunken, 4, 1), ColorToRGB(cl3DDkShadow));
    EXPECT_EQ(at(sunken, 4, 9), clWhite);
    EXPECT_EQ(at(sunken, 4, 8), ColorToRGB(cl3DLight));
    EXPECT_EQ(at(sunken, 4, 4), kBackground);

    const QImage edit = render(10, 10, [&](QPainter &p) { DrawEditBorder(p, rect, true); });
    // A classic edit border with the error flag is pixel-identical to the classic sunken control
    // border.
    EXPECT_EQ(edit, sunken);
}

TEST_F(ControlDraw, ModernEditBorder)
{
    // The modern edit border is a one-pixel outline on the rect's own edges, (1,1) to (8,6). The
    // error flag makes it red.
    const QRect rect(1, 1, 8, 6);
    const QImage normal = render(10, 8, [&](QPainter &p) { DrawEditBorder(p, rect, false); });
    const QImage error = render(10, 8, [&](QPainter &p) { DrawEditBorder(p, rect, true); });
    EXPECT_EQ(at(normal, 1, 1), currentStil().FarbeEditRahmen);
    EXPECT_EQ(at(normal, 8, 6), currentStil().FarbeEditRahmen);
    EXPECT_EQ(at(error, 4, 6), clRed);
    EXPECT_EQ(at(normal, 4, 3), kBackground);
    expectOnlyInside(normal, rect);
}

TEST_F(ControlDraw, CheckBoxFaceAndCross)
{
    // The box is 13x13 with its top left at (1,2), and the call leaves a 1-pixel pen.
    const auto box = [&](bool checked, bool enabled, bool hot) {
        return render(16, 16, [&](QPainter &p) {
            DrawCheckBox(p, 1, 2, checked, enabled, hot);
            EXPECT_EQ(p.pen().width(), 1);
        });
    };
    const QRect area(1, 2, 13, 13);
    const QImage plain = box(false, true, false);
    expectOnlyInside(plain, area);
    EXPECT_EQ(at(plain, 1, 2), currentStil().FarbeRahmen);
    EXPECT_EQ(at(plain, 13, 14), currentStil().FarbeRahmen);
    // The 135-degree gradient runs from white at the top left to grey 208 at the bottom right.
    EXPECT_EQ(at(plain, 2, 3), clWhite);
    EXPECT_EQ(at(plain, 12, 13), myRGB(208, 208, 208));
    // The gradient is symmetric about the diagonal, so mirrored pixels match.
    EXPECT_EQ(at(plain, 7, 8), at(plain, 8, 7));

    // Hot fills the face with `FarbeHot`. When disabled, hot is ignored and the face is grey 204.
    EXPECT_EQ(at(box(false, true, true), 7, 8), currentStil().FarbeHot);
    EXPECT_EQ(at(box(false, false, true), 7, 8), myRGB(204, 204, 204));

    // The cross of the checked box runs through the centre, the corners of the face stay.
    const QImage checked = box(true, true, false);
    const TColor green = myRGB(33, 162, 33);
    EXPECT_EQ(at(checked, 7, 8), green);
    EXPECT_EQ(at(checked, 4, 5), green);
    EXPECT_EQ(at(checked, 10, 5), green);
    // (7,4) lies off the cross, so it keeps the unchecked face colour.
    EXPECT_EQ(at(checked, 7, 4), at(plain, 7, 4));
    EXPECT_EQ(at(checked, 2, 3), clWhite);
    expectOnlyInside(checked, area);

    // A larger tick inset keeps the cross away from the inner corners.
    currentStil().CheckAbstand = 3;
    // With `CheckAbstand` at 3 the cross is shorter: the centre stays green, but (4,5) shows the
    // plain face.
    const QImage inset = box(true, true, false);
    EXPECT_EQ(at(inset, 7, 8), green);
    EXPECT_EQ(at(inset, 4, 5), at(plain, 4, 5));
}

TEST_F(ControlDraw, RadioCircleStates)
{
    const auto radio = [&](bool checked, bool enabled, bool hot) {
        // The circle fits the 12x12 square at (2,3) and leaves the square's corners as background.
        return render(16, 16, [&](QPainter &p) { DrawRadioCircle(p, 2, 3, checked, enabled, hot); });
    };
    const QRect area(2, 3, 12, 12);
    const QImage plain = radio(false, true, false);
    expectOnlyInside(plain, area);
    EXPECT_EQ(at(plain, 2, 3), kBackground); // a circle leaves the corners
    EXPECT_EQ(at(plain, 13, 14), kBackground);
    EXPECT_EQ(at(plain, 7, 8), clWhite);
    // The outer ring is `clBtnShadow` on the left and white on the right. The inner ring is
    // `cl3DDkShadow` on the left and `clBtnFace` on the right.
    EXPECT_EQ(at(plain, 2, 8), ColorToRGB(clBtnShadow));
    EXPECT_EQ(at(plain, 13, 8), clWhite);
    EXPECT_EQ(at(plain, 3, 8), ColorToRGB(cl3DDkShadow));
    EXPECT_EQ(at(plain, 12, 8), ColorToRGB(clBtnFace));

    EXPECT_EQ(at(radio(false, true, true), 7, 8), currentStil().FarbeHot);
    EXPECT_EQ(at(radio(false, false, true), 7, 8), myRGB(204, 204, 204));

    const QImage checked = radio(true, true, false);
    // Checked adds a black dot at least 2x2 around the centre, while (5,8) stays on the white
    // face.
    EXPECT_EQ(at(checked, 7, 8), clBlack);
    EXPECT_EQ(at(checked, 8, 9), clBlack);
    EXPECT_EQ(at(checked, 5, 8), clWhite);
    expectOnlyInside(checked, area);
}

TEST_F(ControlDraw, FocusFrameInvertsEverySecondOutlinePixel)
{
    const QRect rect(1, 1, 6, 5);
    QImage image(8, 7, QImage::Format_ARGB32);
    image.fill(toQColor(kBackground));
    const QImage before = image;
    {
        QPainter p(&image);
        DrawFocusFrame(p, rect);
        EXPECT_EQ(p.pen().color(), QColor(Qt::black));
        EXPECT_EQ(p.brush().style(), Qt::SolidPattern);
    }
    // The frame XORs pixels, so the inverted colour is the background with all RGB bits flipped.
    const TColor inverted = kBackground ^ 0xFFFFFF;
    // Inversion starts at the top-left corner and hits every second pixel along the outline: (1,1)
    // and (3,1) flip, while (2,1) stays.
    EXPECT_EQ(at(image, 1, 1), inverted);
    EXPECT_EQ(at(image, 2, 1), kBackground);
    EXPECT_EQ(at(image, 3, 1), inverted);
    EXPECT_EQ(at(image, 6, 2), inverted);
    EXPECT_EQ(at(image, 1, 5), inverted);
    EXPECT_EQ(at(image, 3, 3), kBackground);
    expectOnlyInside(image, rect);
    {
        QPainter p(&image);
        DrawFocusFrame(p, rect);
    }
    // Drawing the same frame a second time flips the same pixels back, which restores the original
    // image.
    EXPECT_EQ(image, before);
}

TEST_F(ControlDraw, ListImagesEnabledAndGreyed)
{
    QImage picture(4, 4, QImage::Format_ARGB32);
    picture.fill(toQColor(clRed)); // the bottom-left pixel's colour is the background
    picture.setPixelColor(1, 1, toQColor(clBlue));
    picture.setPixelColor(2, 2, toQColor(myRGB(30, 60, 90)));
    QImage transparent(4, 4, QImage::Format_ARGB32);
    transparent.fill(Qt::transparent);
    transparent.setPixelColor(3, 0, toQColor(clBlack));
    // The list holds 4x4 images. Index 0 is the opaque picture and index 1 is the mostly
    // transparent one.
    TImageList list{4, 4, {picture, transparent}};

    const QImage enabled = render(8, 8, [&](QPainter &p) { DrawListImage(list, 0, p, 2, 3, true); });
    // Enabled drawing copies the picture exactly, including its red background pixels.
    EXPECT_EQ(enabled.copy(2, 3, 4, 4), picture);

    const QImage disabled = render(8, 8, [&](QPainter &p) {
        DrawListImage(list, 0, p, 2, 3, false);
    });
    // Disabled drawing skips pixels of the picture's background colour and greys the rest by their
    // mean: blue gives 85, and (30,60,90) gives 60.
    EXPECT_EQ(at(disabled, 3, 4), myRGB(85, 85, 85));
    EXPECT_EQ(at(disabled, 4, 5), myRGB(60, 60, 60));
    EXPECT_EQ(at(disabled, 2, 3), kBackground);
    EXPECT_EQ(at(disabled, 5, 6), kBackground);

    const QImage disabledTransparent = render(8, 8, [&](QPainter &p) {
        DrawListImage(list, 1, p, 2, 3, false);
    });
    // Black stays black when greyed, and transparent pixels draw nothing, so only (5,3) changes.
    EXPECT_EQ(at(disabledTransparent, 5, 3), clBlack);
    expectOnlyInside(disabledTransparent, QRect(5, 3, 1, 1));

    // Indexes outside 0..1 draw nothing at all.
    for (const int index : {-1, 2}) {
        SCOPED_TRACE(index);
        const QImage none = render(8, 8, [&](QPainter &p) {
            DrawListImage(list, index, p, 0, 0, false);
        });
        expectOnlyInside(none, QRect());
    }
}

TEST_F(ControlDraw, IconFromTheSmallImageList)
{
    // With `Bilder16` empty, index 0 yields a null icon.
    EXPECT_TRUE(IconFromImageList(0).isNull());
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    currentStil().Bilder16.Images.append(picture);
    const QIcon icon = IconFromImageList(0);
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::red));
    // Only index 0 exists after the append, so 1 and -1 give null icons.
    EXPECT_TRUE(IconFromImageList(1).isNull());
    EXPECT_TRUE(IconFromImageList(-1).isNull());
}
