/*
 * Tests the TMyImage viewer inside a shown form: SetUp attaches a page label and four buttons, and
 * each test feeds it nothing, one bitmap, a page list or a built-in image. The tests then read the
 * label captions, the menu items, the button states, the zoom and the scroll bars. The viewer
 * keeps the attached controls current itself, so the tests only read them back.
 */
#include "controls/tools/myimage.h"

#include "controls/buttons/mybtn.h"
#include "controls/core/plainimage.h"
#include "controls/menus/mymenuitem.h"
#include "controls/panels/mylabel.h"

#include "support/uitest.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

namespace frigano {
namespace {

// Only size and depth matter here: a 100 × 50 picture is reported as "100x50 32bit".
QImage picture(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

class MyImageTest : public test::UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        form.resize(400, 300);
        viewer = new TMyImage(&form);
        // The bestfit and drag checks below depend on this 300 × 200 viewport.
        viewer->setGeometry(0, 0, 300, 200);
        seite = new TMyLabel(&form);
        zoomIn = new Tmybtn(&form);
        zoomOut = new Tmybtn(&form);
        zoom100 = new Tmybtn(&form);
        next = new Tmybtn(&form);
        // Every control is attached before the form is shown, so even the empty state already has
        // its captions.
        viewer->SetLabel_Seite(seite);
        viewer->SetButton_ZoomIn(zoomIn);
        viewer->SetButton_ZoomOut(zoomOut);
        viewer->SetButton_Zoom100(zoom100);
        viewer->SetButton_PageNext(next);
        form.show();
    }

    QWidget form;
    TMyImage *viewer = nullptr;
    TMyLabel *seite = nullptr;
    Tmybtn *zoomIn = nullptr;
    Tmybtn *zoomOut = nullptr;
    Tmybtn *zoom100 = nullptr;
    Tmybtn *next = nullptr;
};

// Without pages there is nothing to select: SetSeite(5) leaves the page at 0.
TEST_F(MyImageTest, EmptyViewerShowsDashesAndTheZoom)
{
    EXPECT_EQ(viewer->typ(), im_none);
    EXPECT_EQ(seite->Caption(), QStringLiteral("-"));
    EXPECT_EQ(viewer->InfoItem()->Caption(), QStringLiteral("-"));
    EXPECT_EQ(viewer->ZoomItem()->Caption(), QStringLiteral("Zoom: 100%"));
    EXPECT_FALSE(viewer->VorItem()->Visible());
    EXPECT_EQ(viewer->SeitenAnzahl(), 0);
    viewer->SetSeite(5);
    EXPECT_EQ(viewer->Seite(), 0);
}

// Each zoom step doubles or halves the zoom, and 4.0 is the top, where ZoomIn and its button and
// menu item do nothing.
TEST_F(MyImageTest, ZoomButtonsStepThroughTheZoomsAndSizeTheImage)
{
    viewer->SetBitmap(picture(100, 50));
    EXPECT_EQ(seite->Caption(), QStringLiteral("Seite: 1/1"));
    EXPECT_EQ(viewer->InfoItem()->Caption(), QStringLiteral("100x50 32bit"));
    EXPECT_EQ(viewer->Image()->size(), QSize(100, 50));
    EXPECT_FALSE(zoom100->Enabled());

    QTest::mouseClick(zoomIn, Qt::LeftButton);
    EXPECT_EQ(viewer->zoom(), 2.0);
    EXPECT_EQ(viewer->Image()->size(), QSize(200, 100));
    EXPECT_TRUE(zoom100->Enabled());
    QTest::mouseClick(zoomIn, Qt::LeftButton);
    EXPECT_EQ(viewer->zoom(), 4.0);
    EXPECT_FALSE(zoomIn->Enabled());
    EXPECT_FALSE(viewer->VergroesserItem()->Enabled());
    viewer->ZoomIn();
    EXPECT_EQ(viewer->zoom(), 4.0);

    // Whether 5.0 is refused or cut to 4, the zoom is 4 before ZoomOut halves it to 2 (caption
    // "Zoom: 200%").
    viewer->Setzoom(1e300);
    EXPECT_EQ(viewer->zoom(), 4.0);
    viewer->Setzoom(5.0);
    viewer->ZoomOut();
    EXPECT_EQ(viewer->zoom(), 2.0);
    EXPECT_EQ(viewer->ZoomItem()->Caption(), QStringLiteral("Zoom: 200%"));
    QTest::mouseClick(zoom100, Qt::LeftButton);
    EXPECT_EQ(viewer->zoom(), 1.0);

    // Bestfit shrinks a 1000-pixel-wide picture into the 300-wide viewer, so the zoom falls below
    // 0.3 and the shown width is 1000 × zoom.
    viewer->Setzoom_typ(zoom_bestfit);
    viewer->SetBitmap(picture(1000, 100));
    EXPECT_LT(viewer->zoom(), 0.3);
    EXPECT_EQ(viewer->Image()->width(), int(1000 * viewer->zoom()));
}

// The pages are 50, 51 and 52 wide. Their depth comes from the page entry (1), not from the 32-bit
// image, so the info caption reads "1bit".
TEST_F(MyImageTest, PagesAreClippedAndAnnounced)
{
    QList<BildSeite> pages;
    for (int i = 0; i < 3; ++i) {
        pages.append({picture(50 + i, 40), 300, 300, 1, QStringLiteral("G4")});
    }
    viewer->SetSeiten(pages);
    int changes = 0;
    // The handler is set after SetSeiten, so loading the pages is not counted.
    viewer->OnPageChanged = [&](QObject *) { ++changes; };
    EXPECT_EQ(viewer->typ(), im_Tiff);
    EXPECT_TRUE(viewer->VorItem()->Visible());
    EXPECT_TRUE(next->Enabled());
    EXPECT_FALSE(viewer->ZurueckItem()->Enabled());
    EXPECT_EQ(viewer->info_XRes(), 300);

    // Out-of-range pages are clipped: 99 goes to the last index, 2, and -1,000,000 goes to 0. Only
    // these two calls change the page, because PageNext on the last page does nothing, hence
    // changes == 2.
    viewer->SetSeite(99);
    EXPECT_EQ(viewer->Seite(), 2);
    EXPECT_EQ(seite->Caption(), QStringLiteral("Seite: 3/3"));
    EXPECT_EQ(viewer->InfoItem()->Caption(), QStringLiteral("52x40 1bit"));
    EXPECT_FALSE(next->Enabled());
    viewer->PageNext();
    viewer->SetSeite(-1'000'000);
    EXPECT_EQ(viewer->Seite(), 0);
    EXPECT_EQ(changes, 2);
}

TEST_F(MyImageTest, BuiltInImageAndAPictureSurviveAResize)
{
    // The built-in image resizes the viewer itself to 16 × 16, so the geometry is restored before
    // the next bitmap.
    viewer->Setbild(bi_ok);
    EXPECT_EQ(viewer->typ(), im_BMP);
    EXPECT_EQ(viewer->size(), QSize(16, 16));
    EXPECT_EQ(viewer->Image()->size(), QSize(16, 16));
    EXPECT_FALSE(viewer->Image()->Picture().isNull());

    viewer->setGeometry(0, 0, 300, 200);
    viewer->SetBitmap(picture(120, 80));
    viewer->resize(250, 150);
    // Resizing changes only what is shown; the stored picture keeps its 120 × 80.
    EXPECT_EQ(viewer->Image()->Picture().size(), QSize(120, 80));
}

TEST_F(MyImageTest, DraggingPansAndTheSidewaysWheelScrolls)
{
    viewer->SetBitmap(picture(1000, 800));
    QScrollBar *h = viewer->horizontalScrollBar();
    QScrollBar *v = viewer->verticalScrollBar();
    h->setValue(100);
    v->setValue(100);
    PlainImage *image = viewer->Image();
    EXPECT_EQ(image->cursor().shape(), Qt::SizeAllCursor);
    // Dragging moves the scroll bars against the mouse: going from (300,300) to (280,290) turns
    // 100/100 into 120/110.
    QTest::mousePress(image, Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
    QMouseEvent move(QEvent::MouseMove,
                     QPointF(280, 290),
                     image->mapToGlobal(QPointF(280, 290)),
                     Qt::NoButton,
                     Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(image, &move);
    EXPECT_EQ(h->value(), 120);
    EXPECT_EQ(v->value(), 110);
    QTest::mouseRelease(image, Qt::LeftButton, Qt::NoModifier, QPoint(280, 290));

    QWheelEvent sideways(QPointF(10, 10),
                         viewer->mapToGlobal(QPointF(10, 10)),
                         QPoint(),
                         QPoint(-40, 0),
                         Qt::NoButton,
                         Qt::NoModifier,
                         Qt::NoScrollPhase,
                         false);
    // A horizontal wheel delta of -40 scrolls right by 40, from 120 to 160. With Ctrl held, the
    // same event leaves the scroll bar where it is.
    QApplication::sendEvent(viewer->viewport(), &sideways);
    EXPECT_EQ(h->value(), 160);
    QWheelEvent withCtrl(QPointF(10, 10),
                         viewer->mapToGlobal(QPointF(10, 10)),
                         QPoint(),
                         QPoint(-40, 0),
                         Qt::NoButton,
                         Qt::ControlModifier,
                         Qt::NoScrollPhase,
                         false);
    QApplication::sendEvent(viewer->viewport(), &withCtrl);
    EXPECT_EQ(h->value(), 160);
}

} // namespace
} // namespace frigano
