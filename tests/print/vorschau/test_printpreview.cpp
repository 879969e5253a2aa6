/*
 * Tests the preview widget and its thumbnail strip against a three-page document rendered once per
 * test into a page store. Painting goes through Paint() into a recording canvas, so tests compare
 * the exact list of drawing calls. Other checks use the scroll bars, the Change signal and grabbed
 * pixels. Renderer, store and widget are fixture fields, so the store outlives the widget that
 * points at it.
 */
#include "print/vorschau/printpreview.h"
#include "print/vorschau/thumbnailpreview.h"
#include "print/vorschau/vorschaubild.h"

#include "print/renderer.h"
#include "print/seitenspeicher.h"

#include "model/druckdokument.h"

#include "support/recordingcanvas.h"
#include "support/uitest.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace frigano {
namespace {

class PrintPreviewTest : public test::UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // Three A4 pages, the last one with a red heading.
        DruckDokument d;
        d.Zeile(QStringLiteral("Erste Seite"));
        d.Seitenumbruch();
        d.Zeile(QStringLiteral("Zweite Seite"));
        d.Seitenumbruch();
        d.Zeile(QStringLiteral("°(colrot Rote Zeile"));
        renderer.aufbauen(d, seiten);
        ASSERT_EQ(seiten.Anzahl(), 3);
        // setQuelle points the widget at the store; the second argument is left null here.
        pp.setQuelle(&seiten, nullptr);
        pp.resize(1000, 800);
        pp.show();
        // Processing events lets show and resize settle, so the viewport has its final size before
        // any test measures it.
        QCoreApplication::processEvents();
    }

    // Size of the area pages are drawn in, without the scroll bars.
    QSize sicht() const { return pp.viewport()->size(); }

    // Each call paints onto a fresh recording canvas and returns the drawing calls as text, in
    // order.
    QStringList gemalt()
    {
        test::Recording<TCanvasOri> c;
        pp.Paint(c);
        return c.calls;
    }

    // Declared in this order so the widget is destroyed before the page store it points at.
    DruckRenderer renderer;
    SeitenSpeicher seiten;
    TPrintPreview pp;
};

TEST_F(PrintPreviewTest, PaintsTheCurrentPageAtTheZoomOverTheGradient)
{
    EXPECT_EQ(pp.TotalPages(), 3);
    EXPECT_EQ(pp.CurrentPage(), 1);
    EXPECT_EQ(pp.Zoom(), 100);
    // Page sizes are in tenths of a millimetre (2100 × 2970 for A4) and turn into pixels at the
    // widget's dpi and zoom.
    const double dpi = pp.Dpi();
    const QSize seite = seitenPixel(QSize(2100, 2970), dpi, 100);
    ASSERT_GT(seite.height() + 20, sicht().height()) << "the page must be taller than the view";

    // Centred across, 10 pixels below the top, cut at the view's bottom.
    const int x = (sicht().width() - seite.width()) / 2;
    // Expected order: the background over the whole view, then a grey shadow offset by 3 pixels,
    // then a one-pixel frame, then the page. The page height is cut to the view height minus the
    // 10-pixel top gap.
    const QStringList calls = gemalt();
    const QString r = QStringLiteral("%1,%2,%3,%4");
    EXPECT_EQ(calls,
              (QStringList{QStringLiteral("GradientRect(%1) FFFFFF FF00000D 180")
                                   .arg(r.arg(0).arg(0).arg(sicht().width()).arg(sicht().height())),
                           QStringLiteral("FillRect(%1) 808080")
                                   .arg(r.arg(x + 3)
                                                .arg(13)
                                                .arg(x + 3 + seite.width())
                                                .arg(13 + seite.height())),
                           QStringLiteral("Frame3D(%1) 000000 000000")
                                   .arg(r.arg(x - 1)
                                                .arg(9)
                                                .arg(x + seite.width() + 1)
                                                .arg(10 + seite.height() + 1)),
                           QStringLiteral("Draw(%1,10,%2,%3)")
                                   .arg(x)
                                   .arg(seite.width())
                                   .arg(sicht().height() - 10)}));

    // Scrolled to the bottom, the page ends 10 pixels above the view's bottom.
    pp.verticalScrollBar()->setValue(pp.verticalScrollBar()->maximum());
    // bottom() is the last pixel row, so a 10-pixel gap below it leaves it at height − 11.
    EXPECT_EQ(pp.SeitenRect().bottom(), sicht().height() - 11);

    // Without the gradient the view is filled with its begin colour.
    pp.setGradientUse(false);
    pp.setGradientColorBegin(0x613900);
    EXPECT_EQ(gemalt().first(),
              QStringLiteral("FillRect(0,0,%1,%2) 613900")
                      .arg(sicht().width())
                      .arg(sicht().height()));
}

TEST_F(PrintPreviewTest, ZoomAndPageChangesAreSignalledAndKeptInRange)
{
    // Every call below emits Change once, even when clamping leaves the value where it was: five
    // zoom calls and three page calls make 8.
    QSignalSpy change(&pp, &TPrintPreview::Change);
    pp.setZoom(50);
    EXPECT_EQ(change.size(), 1);
    const QSize seite = seitenPixel(QSize(2100, 2970), pp.Dpi(), 50);
    // Small enough to sit in the middle both ways.
    EXPECT_EQ(pp.SeitenRect(),
              QRect(QPoint((sicht().width() - seite.width()) / 2,
                           (sicht().height() - seite.height()) / 2),
                    seite));
    EXPECT_TRUE(gemalt().contains(QStringLiteral("Draw(%1,%2,%3,%4)")
                                          .arg(pp.SeitenRect().x())
                                          .arg(pp.SeitenRect().y())
                                          .arg(seite.width())
                                          .arg(seite.height())));

    // Zoom is clamped to kZoomMin..kZoomMax, and steps past a limit leave it there.
    pp.setZoom(1000);
    EXPECT_EQ(pp.Zoom(), kZoomMax);
    pp.ZoomIn();
    EXPECT_EQ(pp.Zoom(), kZoomMax);
    pp.setZoom(0);
    EXPECT_EQ(pp.Zoom(), kZoomMin);
    pp.ZoomOut();
    EXPECT_EQ(pp.Zoom(), kZoomMin);

    pp.setCurrentPage(3);
    EXPECT_EQ(pp.CurrentPage(), 3);
    // Pages are clamped to 1..TotalPages.
    pp.setCurrentPage(99);
    EXPECT_EQ(pp.CurrentPage(), 3);
    pp.setCurrentPage(-4);
    EXPECT_EQ(pp.CurrentPage(), 1);
    EXPECT_EQ(change.size(), 8);

    // Without pages nothing but the background is painted and paging is ignored.
    SeitenSpeicher leer;
    pp.setQuelle(&leer, nullptr);
    // With an empty store the current page is 0, and only the background call is painted.
    pp.setCurrentPage(2);
    EXPECT_EQ(pp.CurrentPage(), 0);
    EXPECT_EQ(gemalt().size(), 1);
}

TEST_F(PrintPreviewTest, FittingStatesFollowTheViewSize)
{
    QSignalSpy change(&pp, &TPrintPreview::Change);
    pp.setZoomState(ZoomZustand::zsZoomToWidth);
    EXPECT_EQ(pp.ZoomState(), ZoomZustand::zsZoomToWidth);
    // Cut down to a whole percent: at most one percent of the page narrower than the room.
    const int raum = sicht().width() - 2 * TPrintPreview::kRand;
    EXPECT_LE(pp.SeitenRect().width(), raum);
    EXPECT_GT(pp.SeitenRect().width(), raum - 9);
    // At fit-to-width no horizontal scrolling is left.
    EXPECT_EQ(pp.horizontalScrollBar()->maximum(), 0);

    const int vorher = pp.Zoom();
    change.clear();
    // Widening the view recomputes the fitting zoom and emits Change once.
    pp.resize(1400, 800);
    QCoreApplication::processEvents();
    EXPECT_GT(pp.Zoom(), vorher);
    EXPECT_EQ(change.size(), 1);

    // Fit-to-page keeps the whole page inside the gaps, so no vertical scrolling remains.
    pp.setZoomState(ZoomZustand::zsZoomToFit);
    const QRect seite = pp.SeitenRect();
    EXPECT_GE(seite.top(), TPrintPreview::kRand);
    EXPECT_LE(seite.bottom(), sicht().height() - TPrintPreview::kRand);
    EXPECT_EQ(pp.verticalScrollBar()->maximum(), 0);

    // A set percentage does not follow the view.
    pp.setZoom(100);
    pp.resize(900, 700);
    QCoreApplication::processEvents();
    EXPECT_EQ(pp.Zoom(), 100);
    EXPECT_EQ(pp.ZoomState(), ZoomZustand::zsZoomOther);
}

TEST_F(PrintPreviewTest, PrintableAreaFrameSitsAtThePrinterMargins)
{
    // At 50 % the page is small enough to be centred, so all four frame lines are in view.
    pp.setZoom(50);
    pp.setDruckbereich(QMargins(50, 100, 50, 100));
    const QStringList ohne = gemalt();
    // Until annotation is on, no dotted line is drawn, even with margins set.
    EXPECT_TRUE(std::none_of(ohne.cbegin(), ohne.cend(), [](const QString &c) {
        return c.startsWith(QStringLiteral("DottedLine"));
    }));
    pp.setAnnotation(true);
    const QRect s = pp.SeitenRect();
    // 5 and 10 mm at 50 %: 9 and 19 pixels on a 96-dpi page of 397 pixels.
    const double f = s.width() / 2100.0;
    const int l = s.left() + qRound(50 * f);
    const int t = s.top() + qRound(100 * f);
    const int r = s.right() - qRound(50 * f);
    const int b = s.bottom() - qRound(100 * f);
    const QStringList calls = gemalt();
    const QString linie = QStringLiteral("DottedLine(%1,%2,%3,%4) 808080");
    // The frame is the last four calls, top, right, bottom and left, each inset by its margin.
    EXPECT_EQ(calls.mid(calls.size() - 4),
              (QStringList{linie.arg(l).arg(t).arg(r).arg(t),
                           linie.arg(r).arg(t).arg(r).arg(b),
                           linie.arg(l).arg(b).arg(r).arg(b),
                           linie.arg(l).arg(t).arg(l).arg(b)}));
}

TEST_F(PrintPreviewTest, GreyViewShowsThePageWithoutColour)
{
    const QRect ganz(0, 0, 210, 297);
    // vorschauAusschnitt renders a cut-out of one page, counted from 0, at a scale. Index 2 holds
    // the red line, so only the grey render has no colour.
    const QImage farbig = vorschauAusschnitt(seiten, 2, 1.0, ganz, false);
    const QImage grau = vorschauAusschnitt(seiten, 2, 1.0, ganz, true);
    EXPECT_FALSE(farbig.allGray());
    EXPECT_TRUE(grau.allGray());
    EXPECT_EQ(grau.size(), QSize(210, 297));
    // A cut-out has its own size; what lies outside the pages gives nothing.
    EXPECT_EQ(vorschauAusschnitt(seiten, 0, 1.0, QRect(50, 60, 30, 20), false).size(),
              QSize(30, 20));
    // Index 3 is past the three pages; a zero scale or an empty rectangle also gives a null image.
    EXPECT_TRUE(vorschauAusschnitt(seiten, 3, 1.0, ganz, false).isNull());
    EXPECT_TRUE(vorschauAusschnitt(seiten, 0, 0.0, ganz, false).isNull());
    EXPECT_TRUE(vorschauAusschnitt(seiten, 0, 1.0, QRect(), false).isNull());

    pp.setGrau(true);
    EXPECT_TRUE(pp.Grau());
    // Page 3 holds the red line, so the grab shows colour unless grey is on.
    pp.setCurrentPage(3);
    // The page, not the background.
    const QRect seite = pp.SeitenRect().intersected(pp.viewport()->rect());
    EXPECT_TRUE(pp.viewport()->grab(seite).toImage().allGray());
    pp.setGrau(false);
    EXPECT_FALSE(pp.viewport()->grab(seite).toImage().allGray());
}

TEST_F(PrintPreviewTest, PageKeysAndArrowsScrollThePage)
{
    QScrollBar *v = pp.verticalScrollBar();
    // At 100 % the A4 page is taller than the 800-pixel view, so there is room to scroll.
    ASSERT_GT(v->maximum(), 0);
    // An arrow scrolls 20 pixels, and a page key scrolls by the bar's page step, capped at the
    // maximum.
    QTest::keyClick(&pp, Qt::Key_Down);
    EXPECT_EQ(v->value(), 20);
    QTest::keyClick(&pp, Qt::Key_PageDown);
    EXPECT_EQ(v->value(), std::min(v->maximum(), 20 + v->pageStep()));
    QTest::keyClick(&pp, Qt::Key_PageUp);
    QTest::keyClick(&pp, Qt::Key_Up);
    EXPECT_EQ(v->value(), 0);
    EXPECT_FALSE(pp.Taste(13));

    // A new page starts at its top.
    v->setValue(v->maximum());
    pp.setCurrentPage(2);
    EXPECT_EQ(v->value(), 0);
}

TEST_F(PrintPreviewTest, ThumbnailsShowEveryPageAndSelectOnClick)
{
    TThumbnailPreview th;
    // 151 pixels matches the form's left panel width.
    th.resize(151, 300);
    th.setPrintPreview(&pp);
    th.show();
    QCoreApplication::processEvents();
    ASSERT_EQ(th.viewport()->height(), 300);
    // Pictures fill the viewport width less kAbstand on each side, and their height keeps the A4
    // ratio 2970/2100.
    const int breite = th.viewport()->width() - 2 * TThumbnailPreview::kAbstand;
    const int hoehe = qRound(breite * 2970.0 / 2100.0);
    EXPECT_EQ(th.BildRect(0), QRect(8, 8, breite, hoehe));
    // Each further picture starts below the previous one, after its number line kNummer and
    // another 8-pixel gap.
    EXPECT_EQ(th.BildRect(1).top(), 8 + hoehe + TThumbnailPreview::kNummer + 8);
    // Index 3 is past the last page, so its rectangle is empty.
    EXPECT_TRUE(th.BildRect(3).isEmpty());

    test::Recording<TCanvasOri> c;
    th.Paint(c);
    // Only the pictures in view are made, once per render.
    const int gemacht = th.Erstellt();
    EXPECT_EQ(c.pictures.size(), gemacht);
    EXPECT_GE(gemacht, 1);
    EXPECT_LT(gemacht, 3);
    EXPECT_EQ(c.pictures.first().rect, th.BildRect(0));
    // Each picture comes from a 210 × 297 image scaled into its rectangle.
    EXPECT_EQ(c.pictures.first().size, QSize(210, 297));
    // The current page's number, 1, is drawn bold.
    EXPECT_EQ(c.find(QStringLiteral("1")).bold, true);
    const QString rahmen = QStringLiteral("Frame3D(%1,%2,%3,%4) %5 %5");
    // The current page gets a frame 2 pixels outside its picture in its own colour; other pages
    // get a one-pixel grey frame.
    EXPECT_TRUE(c.calls.contains(rahmen.arg(6)
                                         .arg(6)
                                         .arg(8 + breite + 2)
                                         .arg(8 + hoehe + 2)
                                         .arg(QStringLiteral("FF00000D"))));
    const QRect zwei = th.BildRect(1);
    EXPECT_TRUE(c.calls.contains(rahmen.arg(zwei.left() - 1)
                                         .arg(zwei.top() - 1)
                                         .arg(zwei.left() + zwei.width() + 1)
                                         .arg(zwei.top() + zwei.height() + 1)
                                         .arg(QStringLiteral("808080"))));
    // A second paint reuses the pictures, so the count stays the same.
    th.Paint(c);
    EXPECT_EQ(th.Erstellt(), gemacht);

    // A click on the second picture shows that page; the strip follows the current page.
    QSignalSpy change(&pp, &TPrintPreview::Change);
    QTest::mouseClick(th.viewport(), Qt::LeftButton, {}, th.BildRect(1).center());
    EXPECT_EQ(pp.CurrentPage(), 2);
    EXPECT_EQ(change.size(), 1);
    // Moving to page 3 scrolls the strip until its picture is fully in view.
    pp.setCurrentPage(3);
    EXPECT_TRUE(th.viewport()->rect().contains(th.BildRect(2)));
    // A point in the top gap hits no picture and gives 0.
    EXPECT_EQ(th.SeiteBei(QPoint(2, 2)), 0);

    // A new render makes the pictures again.
    pp.SeitenNeu();
    EXPECT_EQ(th.Erstellt(), 0);
}

} // namespace
} // namespace frigano
