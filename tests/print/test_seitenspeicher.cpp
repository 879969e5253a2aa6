#include "print/seitenspeicher.h"

#include "draw/canvas.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPrinterInfo>

#include <gtest/gtest.h>

using namespace frigano;

namespace {

// Pixels per millimetre of the test renders.
constexpr double kPixelProMm = 4.0;

// A page's worth of drawing in 0.1 mm: text in two sizes, styles and colours, a turned
// text, lines of two widths, a filled rectangle, an ellipse, a stretched picture and a
// clipped text, with plain texts between them. The store takes plain texts and thin lines
// past the painter; shapes after them, and texts after a turn or a clip, check that the
// painter's own state comes back into the recording.
void zeichneSzene(TmyCanvas &c)
{
    CanvasFont font;
    font.Name = QStringLiteral("Arial");
    font.Height = fontHeightFromSize(10, 254);
    font.PixelsPerInch = 254;
    c.SetFont(font);
    c.SetBrushStyle(bsClear);
    c.TextOut(200, 200, QStringLiteral("Kühllast nach VDI 2078"));
    c.SetFontStyle(fsBold);
    c.SetFontHeight(fontHeightFromSize(14, 254));
    c.TextOut(200, 300, QStringLiteral("Überschrift 14 pt"));
    c.SetFontStyle({});
    c.TextOutAngle(150, 1500, 90, QStringLiteral("gedreht"));
    c.SetFontColor(clRed);
    c.TextOut(200, 380, QStringLiteral("nach dem Drehen"));
    c.SetFontColor(clBlack);
    c.SetFontStyle(fsItalic);
    c.TextOut(900, 380, QStringLiteral("kursiv"));
    c.SetFontStyle({});
    c.SetPenWidth(4);
    c.Line(200, 600, 1900, 600);
    c.TextOut(200, 630, QStringLiteral("zwischen den Linien"));
    c.SetPenWidth(1);
    c.LineColor(200, 680, 1900, 680, TColor(0x004040D0));
    c.SetBrushColor(TColor(0x00FFCC99));
    c.Rectangle(300, 700, 800, 1000);
    c.Ellipse(900, 700, 1400, 1000);
    QImage muster(8, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            muster.setPixel(x, y, (x + y) % 2 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
    }
    c.StretchDraw(QRect(1500, 700, 320, 320), muster);
    c.SetBrushStyle(bsClear);
    c.TextOut(300, 1050, QStringLiteral("nach den Flächen"));
    c.SetBrushStyle(bsSolid);
    c.SetBrushColor(TColor(0x00E0E0E0));
    c.TextRect(QRect(200, 1150, 300, 40), 200, 1140, QStringLiteral("abgeschnittener Text"));
    c.SetBrushStyle(bsClear);
    c.TextOut(600, 1140, QStringLiteral("nach dem Schnitt"));
}

QImage leeresBild(const QSize &Groesse)
{
    QImage bild(int(Groesse.width() * kPixelProMm / 10.0),
                int(Groesse.height() * kPixelProMm / 10.0),
                QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::white);
    return bild;
}

bool hatDunklePixel(const QImage &Bild, const QRect &Bereich)
{
    for (int y = Bereich.top(); y <= Bereich.bottom(); ++y) {
        for (int x = Bereich.left(); x <= Bereich.right(); ++x) {
            if (qGray(Bild.pixel(x, y)) < 128) {
                return true;
            }
        }
    }
    return false;
}

// The bounding box of the pixels in which two images of one size differ; empty when none.
QRect abweichungen(const QImage &A, const QImage &B)
{
    const QImage a = A.convertToFormat(QImage::Format_RGB32);
    const QImage b = B.convertToFormat(QImage::Format_RGB32);
    QRect box;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

} // namespace

TEST(SeitenSpeicher, ReplayEqualsDrawingDirectly)
{
    QImage direkt = leeresBild(kA4Hochformat);
    {
        QPainter maler(&direkt);
        maler.scale(kPixelProMm / 10.0, kPixelProMm / 10.0);
        TCanvasOri flaeche(&maler);
        zeichneSzene(flaeche);
    }

    SeitenSpeicher speicher;
    TCanvasOri flaeche(speicher.Canvas());
    speicher.beginDoc();
    zeichneSzene(flaeche);
    speicher.endDoc();

    const QImage abgespielt = speicher.bild(0, kPixelProMm);
    ASSERT_EQ(abgespielt.size(), direkt.size());
    EXPECT_EQ(abweichungen(abgespielt, direkt), QRect());
    // The scene is really there (not two blank pages): the thick rule at y = 60 mm.
    EXPECT_TRUE(hatDunklePixel(abgespielt, QRect(100, 239, 10, 3)));
}

TEST(SeitenSpeicher, ReplaysTheSamePageAlikeEveryTime)
{
    SeitenSpeicher speicher;
    TCanvasOri flaeche(speicher.Canvas());
    speicher.beginDoc();
    zeichneSzene(flaeche);
    speicher.endDoc();
    EXPECT_TRUE(speicher.bild(0, kPixelProMm) == speicher.bild(0, kPixelProMm));
}

TEST(SeitenSpeicher, OneSurfaceFollowsEveryPageAndEachPageKeepsItsOwnDrawing)
{
    SeitenSpeicher speicher;
    QPainter *const maler = speicher.Canvas();
    TCanvasOri flaeche(maler);
    flaeche.SetBrushColor(clBlack);

    speicher.beginDoc();
    flaeche.FillRect(QRect(100, 100, 100, 100));
    speicher.neueSeite();
    EXPECT_EQ(speicher.Canvas(), maler);
    EXPECT_TRUE(maler->isActive());
    flaeche.FillRect(QRect(1000, 1000, 100, 100));
    speicher.endDoc();
    EXPECT_FALSE(maler->isActive());

    ASSERT_EQ(speicher.Anzahl(), 2);
    const QImage erste = speicher.bild(0, kPixelProMm);
    const QImage zweite = speicher.bild(1, kPixelProMm);
    EXPECT_TRUE(hatDunklePixel(erste, QRect(45, 45, 5, 5)));
    EXPECT_FALSE(hatDunklePixel(erste, QRect(405, 405, 30, 30)));
    EXPECT_FALSE(hatDunklePixel(zweite, QRect(45, 45, 5, 5)));
    EXPECT_TRUE(hatDunklePixel(zweite, QRect(405, 405, 30, 30)));
}

TEST(SeitenSpeicher, PagesKeepTheirOrientationAndPaper)
{
    SeitenSpeicher speicher(QSize(2970, 2100));
    EXPECT_EQ(speicher.Papier(), kA4Hochformat);
    EXPECT_EQ(speicher.PapierBreite(), 2100);
    EXPECT_EQ(speicher.PapierHoehe(), 2970);

    speicher.beginDoc();
    speicher.neueSeite();
    speicher.setQuer(true);
    EXPECT_EQ(speicher.PapierBreite(), 2970);
    EXPECT_EQ(speicher.PapierHoehe(), 2100);
    speicher.neueSeite();
    speicher.setQuer(false);
    speicher.setPapier(QSize(1480, 2100));
    speicher.neueSeite();
    speicher.endDoc();

    ASSERT_EQ(speicher.Anzahl(), 4);
    EXPECT_EQ(speicher.Groesse(0), QSize(2100, 2970));
    EXPECT_FALSE(speicher.SeiteQuer(0));
    EXPECT_EQ(speicher.Groesse(1), QSize(2970, 2100));
    EXPECT_TRUE(speicher.SeiteQuer(1));
    EXPECT_EQ(speicher.Groesse(2), QSize(2100, 2970));
    EXPECT_FALSE(speicher.SeiteQuer(2));
    EXPECT_EQ(speicher.Groesse(3), QSize(1480, 2100));
    EXPECT_EQ(speicher.bild(1, 1.0).size(), QSize(297, 210));

    EXPECT_EQ(speicher.Groesse(4), QSize());
    EXPECT_FALSE(speicher.SeiteQuer(-1));
}

TEST(SeitenSpeicher, BeginDocDropsThePagesBeforeAndClearEmptiesTheStore)
{
    SeitenSpeicher speicher;
    speicher.beginDoc();
    speicher.neueSeite();
    speicher.neueSeite();
    EXPECT_TRUE(speicher.imDokument());
    EXPECT_EQ(speicher.Anzahl(), 3);
    speicher.beginDoc();
    EXPECT_EQ(speicher.Anzahl(), 1);
    speicher.leeren();
    EXPECT_FALSE(speicher.imDokument());
    EXPECT_EQ(speicher.Anzahl(), 0);
    EXPECT_FALSE(speicher.Canvas()->isActive());
    // neueSeite without a document starts one.
    speicher.neueSeite();
    EXPECT_TRUE(speicher.imDokument());
    EXPECT_EQ(speicher.Anzahl(), 1);
}

TEST(SeitenSpeicher, BadRequestsDrawNothing)
{
    SeitenSpeicher speicher(QSize(0, -5));
    EXPECT_EQ(speicher.Papier(), kA4Hochformat);
    speicher.beginDoc();
    TCanvasOri flaeche(speicher.Canvas());
    flaeche.SetBrushColor(clBlack);
    flaeche.FillRect(QRect(0, 0, 2100, 2970));
    // The page being recorded is not replayed yet.
    QImage offen = speicher.bild(0, 1.0);
    EXPECT_FALSE(hatDunklePixel(offen, offen.rect()));
    speicher.endDoc();
    EXPECT_TRUE(speicher.bild(5, 1.0).isNull());
    EXPECT_TRUE(speicher.bild(0, 0.0).isNull());
    EXPECT_TRUE(speicher.bild(0, 1e6).isNull());
    QImage ziel(10, 10, QImage::Format_RGB32);
    ziel.fill(Qt::white);
    QPainter maler(&ziel);
    speicher.abspielen(-1, maler);
    speicher.abspielen(3, maler);
    maler.end();
    EXPECT_FALSE(hatDunklePixel(ziel, ziel.rect()));
}

TEST(SeitenSpeicher, PrinterPaperIsPortraitAndA4WithoutPrinter)
{
    const QSize papier = druckerPapier();
    EXPECT_GT(papier.width(), 0);
    EXPECT_LE(papier.width(), papier.height());
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        EXPECT_EQ(papier, kA4Hochformat);
    }
}

TEST(SeitenSpeicher, FontInPointsIsRecordedAtItsPrintedSize)
{
    // 10 pt at 254 dpi are 35 units of 0.1 mm.
    SeitenSpeicher speicher;
    speicher.beginDoc();
    QFont punkte(QStringLiteral("Arial"));
    punkte.setPointSize(10);
    speicher.Canvas()->setFont(punkte);
    speicher.Canvas()->drawText(QPoint(200, 300), QStringLiteral("Punktgröße"));
    speicher.neueSeite();
    QFont pixel(QStringLiteral("Arial"));
    pixel.setPixelSize(35);
    speicher.Canvas()->setFont(pixel);
    speicher.Canvas()->drawText(QPoint(200, 300), QStringLiteral("Punktgröße"));
    speicher.endDoc();

    const QImage inPunkten = speicher.bild(0, kPixelProMm);
    EXPECT_TRUE(hatDunklePixel(inPunkten, QRect(80, 100, 200, 25)));
    EXPECT_EQ(abweichungen(inPunkten, speicher.bild(1, kPixelProMm)), QRect());
}

// The dot above a "Q" of the report is an ellipse of 0.3 mm, less than a pixel wide at the
// preview's zooms: wherever it lies against the pixel grid it still shows.
TEST(SeitenSpeicher, DotsSmallerThanAPixelShowAtEveryZoom)
{
    SeitenSpeicher speicher;
    TCanvasOri flaeche(speicher.Canvas());
    speicher.beginDoc();
    flaeche.SetBrushStyle(bsSolid);
    flaeche.SetBrushColor(clBlack);
    flaeche.SetPenColor(clBlack);
    // Ten dots as the markup draws one under a 10 pt font (3 × 4 units), 3.8 mm apart across
    // and 3 mm down, so that each lies otherwise against the pixel grid.
    QList<QRect> punkte;
    for (int i = 0; i < 10; ++i) {
        punkte << QRect(1000 + 38 * i, 1000 + 30 * i, 3, 4);
        flaeche.Ellipse(punkte.last().left(),
                        punkte.last().top(),
                        punkte.last().right() + 1,
                        punkte.last().bottom() + 1);
    }
    speicher.endDoc();
    for (const double pixelProMm : {2.6, 3.15, 3.78, 4.33, 5.0, 10.0}) {
        const QImage bild = speicher.bild(0, pixelProMm);
        const double f = pixelProMm / 10.0;
        for (const QRect &p : punkte) {
            SCOPED_TRACE(testing::Message()
                         << pixelProMm << " px/mm, dot at " << p.x() << "," << p.y());
            const QRect bereich(int(std::floor(p.left() * f)),
                                int(std::floor(p.top() * f)),
                                int(std::ceil(p.width() * f)) + 1,
                                int(std::ceil(p.height() * f)) + 1);
            EXPECT_TRUE(hatDunklePixel(bild, bereich));
        }
    }
}
