/*
 * Shows a preview's pages as a scrolling column of small page pictures. setPrintPreview binds the
 * preview and listens to two of its signals: Seitenneu rebuilds everything through neu, and Change
 * brings the current page into view through folgen. neu sizes the picture cache to the page count.
 * einrichten lays out one rectangle per page in content coordinates from the viewport width, and
 * does so again on every resize. Painting maps those rectangles through the scroll offset and
 * renders each picture lazily in bild, at kProMm pixels per millimetre, the first time it is
 * visible. A left click makes the hit page the preview's current page.
 */
#include "thumbnailpreview.h"

#include "printpreview.h"
#include "vorschaubild.h"

#include "print/seitenspeicher.h"

#include "draw/canvas.h"
#include "draw/colors.h"
#include "draw/stil.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace frigano {

TThumbnailPreview::TThumbnailPreview(QWidget *Owner)
    : QAbstractScrollArea(Owner)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    // Only vertical scrolling is possible: every picture is exactly as wide as the viewport less
    // its margins, so there is never horizontal content.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Paint fills the whole viewport itself, so Qt need not clear it first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    verticalScrollBar()->setSingleStep(20);
}

TThumbnailPreview::~TThumbnailPreview() = default;

void TThumbnailPreview::setPrintPreview(TPrintPreview *Preview)
{
    if (m_pp) {
        // Cuts the old preview's signals to this widget, so it no longer rebuilds or scrolls this
        // column.
        disconnect(m_pp, nullptr, this, nullptr);
    }
    m_pp = Preview;
    if (m_pp) {
        connect(m_pp, &TPrintPreview::Seitenneu, this, [this] { neu(); });
        connect(m_pp, &TPrintPreview::Change, this, [this] { folgen(); });
    }
    // Runs for nullptr too, which leaves an empty column.
    neu();
}

void TThumbnailPreview::neu()
{
    // Without a preview or without a page store there are zero pages, so einrichten's loop never
    // touches m_pp.
    const int anzahl = m_pp && m_pp->Seiten() ? m_pp->TotalPages() : 0;
    // All entries are null, so each picture is rendered again when it is first painted.
    m_bilder = QList<QImage>(anzahl);
    m_erstellt = 0;
    // Remembered so that bild can tell when the grey setting changes later.
    m_grau = m_pp && m_pp->Grau();
    verticalScrollBar()->setValue(0);
    einrichten();
}

void TThumbnailPreview::einrichten()
{
    m_rects.clear();
    // Picture width is the viewport width less a margin on each side, but at least 10 pixels.
    // Example: a 151-pixel viewport gives 151 - 16 = 135.
    const int breite = std::max(10, viewport()->width() - 2 * kAbstand);
    int y = kAbstand;
    for (int i = 0; i < m_bilder.size(); ++i) {
        const QSize seite = m_pp->Seiten()->Groesse(i);
        // The height keeps the page's aspect ratio, and max(1, width) guards against a zero-width
        // page. Example: a 2100 x 2970 page at width 135 gives lround(135 * 2970 / 2100) =
        // lround(190.93) = 191.
        const int hoehe = std::max(1,
                                   int(std::lround(double(breite) * seite.height()
                                                   / std::max(1, seite.width()))));
        m_rects.append(QRect(kAbstand, y, breite, hoehe));
        // Each slot holds the picture, its number line and the gap to the next picture.
        y += hoehe + kNummer + kAbstand;
    }
    m_hoehe = y;
    QScrollBar *v = verticalScrollBar();
    // The bar scrolls until the last number line meets the viewport's bottom. Content shorter than
    // the viewport gives the range 0..0.
    v->setRange(0, std::max(0, m_hoehe - viewport()->height()));
    v->setPageStep(std::max(1, viewport()->height()));
    viewport()->update();
}

void TThumbnailPreview::folgen()
{
    // Bring the current page's picture into view.
    const int seite = m_pp ? m_pp->CurrentPage() : 0;
    if (seite >= 1 && seite <= m_rects.size()) {
        // The rectangle is widened by the gap above and the number below, so that both stay
        // visible.
        const QRect r = m_rects.at(seite - 1).adjusted(0, -kAbstand, 0, kNummer);
        QScrollBar *v = verticalScrollBar();
        // The view scrolls only as far as needed. A page above the view goes to its top, and one
        // below it puts its bottom on the viewport's bottom. A page that is fully visible leaves
        // the value unchanged.
        if (r.top() < v->value()) {
            v->setValue(r.top());
        } else if (r.bottom() > v->value() + viewport()->height()) {
            v->setValue(r.bottom() - viewport()->height());
        }
    }
    // The viewport is repainted in every case, so the highlight frame moves to the new page.
    viewport()->update();
}

QRect TThumbnailPreview::BildRect(int Index) const
{
    if (Index < 0 || Index >= m_rects.size()) {
        return {};
    }
    return m_rects.at(Index).translated(0, -verticalScrollBar()->value());
}

int TThumbnailPreview::SeiteBei(const QPoint &Punkt) const
{
    for (int i = 0; i < m_rects.size(); ++i) {
        // The number line below a picture counts as part of its hit area. The slots do not
        // overlap, so at most one page matches.
        if (BildRect(i).adjusted(0, 0, 0, kNummer).contains(Punkt)) {
            return i + 1;
        }
    }
    return 0;
}

const QImage &TThumbnailPreview::bild(int Index)
{
    const bool grau = m_pp && m_pp->Grau();
    // A grey setting that changed since the pictures were made discards all of them at once, so
    // the column never mixes colour and grey pictures.
    if (grau != m_grau) {
        m_bilder = QList<QImage>(m_bilder.size());
        m_grau = grau;
    }
    QImage &b = m_bilder[Index];
    if (b.isNull()) {
        const QSize seite = m_pp->Seiten()->Groesse(Index);
        // The page size is in tenths of a millimetre, which matches the PixelProMm / 10 scale in
        // vorschauAusschnitt. It is rounded up so no edge is cut off. Example: 2100 x 2970 at 1
        // pixel per millimetre gives 210 x 297 pixels.
        const QRect ganz(0,
                         0,
                         int(std::ceil(seite.width() * kProMm / 10.0)),
                         int(std::ceil(seite.height() * kProMm / 10.0)));
        b = vorschauAusschnitt(*m_pp->Seiten(), Index, kProMm, ganz, m_grau);
        // Counts renders for Erstellt. Discarding the pictures on a grey change does not reset
        // this count; only neu does.
        ++m_erstellt;
    }
    return b;
}

void TThumbnailPreview::Paint(TmyCanvas &Canvas)
{
    const QRect sicht(QPoint(0, 0), viewport()->size());
    Canvas.SetBrushStyle(bsSolid);
    Canvas.SetBrushColor(currentStil().FarbeForm);
    Canvas.FillRect(sicht);
    const int aktuell = m_pp ? m_pp->CurrentPage() : 0;
    for (int i = 0; i < m_rects.size(); ++i) {
        const QRect r = BildRect(i);
        // Skips slots, number line included, that lie wholly above or below the viewport, so
        // off-screen pages are never rendered.
        if (r.bottom() + kNummer < 0 || r.top() > sicht.bottom()) {
            continue;
        }
        Canvas.SetBrushStyle(bsSolid);
        Canvas.SetBrushColor(clGray);
        // A grey shadow two pixels down and to the right; the picture drawn next covers most of
        // it.
        Canvas.FillRect(r.translated(2, 2));
        Canvas.StretchDraw(r, bild(i));
        // The current page gets a frame two pixels wide in the highlight colour.
        const bool istAktuell = i + 1 == aktuell;
        const TColor rahmen = istAktuell ? clHighlight : clGray;
        Canvas.Draw3DFrame(r.adjusted(-1, -1, 1, 1), rahmen, rahmen);
        if (istAktuell) {
            Canvas.Draw3DFrame(r.adjusted(-2, -2, 2, 2), rahmen, rahmen);
        }
        const QString nummer = QString::number(i + 1);
        Canvas.SetFontColor(clWindowText);
        Canvas.SetFontStyle(istAktuell ? TFontStyles(fsBold) : TFontStyles());
        // The number is centred under the picture, 3 pixels below its bottom, inside the kNummer
        // line.
        Canvas.TextOut(r.left() + (r.width() - Canvas.TextWidth(nummer)) / 2,
                       r.bottom() + 3,
                       nummer);
    }
}

void TThumbnailPreview::paintEvent(QPaintEvent *)
{
    QPainter maler(viewport());
    // Paint draws through the viewport's painter wrapped as a canvas, so the page numbers use the
    // widget's font.
    TCanvasOri canvas(&maler);
    canvas.SetFont(CanvasFontOf(font()));
    Paint(canvas);
}

void TThumbnailPreview::resizeEvent(QResizeEvent *e)
{
    QAbstractScrollArea::resizeEvent(e);
    // A new width changes every rectangle. The stored pictures are only stretched into the new
    // rectangles, not rendered again.
    einrichten();
}

void TThumbnailPreview::mousePressEvent(QMouseEvent *e)
{
    const int seite = SeiteBei(e->position().toPoint());
    // Only a left click on a picture or its number changes the page. Every press is accepted, so
    // none of them reaches the parent widget.
    if (e->button() == Qt::LeftButton && seite > 0 && m_pp) {
        m_pp->setCurrentPage(seite);
    }
    e->accept();
}

void TThumbnailPreview::mouseReleaseEvent(QMouseEvent *e)
{
    e->accept();
}

void TThumbnailPreview::scrollContentsBy(int, int)
{
    // The rectangles stay in content coordinates and are mapped through the scroll value at paint
    // time, so a scroll only needs a repaint.
    viewport()->update();
}

} // namespace frigano
