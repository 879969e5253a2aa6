/*
 * Implements the preview widget: a VorschauNavigation holds the page and the zoom, and einrichten
 * passes the view's measures to it so that a fitting zoom follows size changes, then sets the
 * scroll ranges. Painting reads the scroll bars, places the page with seitenLage and draws only
 * its visible part, which vorschauAusschnitt renders into m_bild. That image is reused while its
 * Bildschluessel of store state, page, zoom, slice and grey mode stays the same. SeitenNeu
 * increments m_stand, so every image made before new pages is seen as stale.
 */
#include "printpreview.h"

#include "vorschaubild.h"

#include "print/seitenspeicher.h"

#include "controls/core/myform.h"

#include "draw/canvas.h"
#include "draw/colors.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace frigano {

namespace {

// Scroll step of the arrow keys, pixels.
constexpr int kSchritt = 20;
// Offset of the page's shadow, pixels.
constexpr int kSchatten = 3;

} // namespace

TPrintPreview::TPrintPreview(QWidget *Owner)
    : QAbstractScrollArea(Owner)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    // Always shown, so fitting the width does not change the room it fits in.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Paint fills the whole viewport with the background, so Qt need not clear it first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    horizontalScrollBar()->setSingleStep(kSchritt);
    verticalScrollBar()->setSingleStep(kSchritt);
}

TPrintPreview::~TPrintPreview() = default;

void TPrintPreview::setQuelle(const SeitenSpeicher *Seiten, VorschauNavigation *Navigation)
{
    m_seiten = Seiten;
    // Switching to another navigation falls back to m_eigene on null, so m_nav is never null.
    m_nav = Navigation ? Navigation : &m_eigene;
    SeitenNeu();
}

int TPrintPreview::TotalPages() const
{
    return m_seiten ? m_seiten->Anzahl() : 0;
}

void TPrintPreview::setCurrentPage(int Seite)
{
    const int vorher = m_nav->Seite();
    m_nav->setSeite(Seite);
    // The navigation may clamp the number, so the view goes to the top only when the page really
    // changed.
    if (m_nav->Seite() != vorher) {
        verticalScrollBar()->setValue(0);
    }
    // A new page may have another size, which changes a fitting zoom and the scroll ranges.
    einrichten();
    emit Change();
}

void TPrintPreview::setZoom(int Prozent)
{
    const int vorher = m_nav->Zoom();
    m_nav->setZoom(Prozent);
    zoomGeaendert(vorher);
}

void TPrintPreview::setZoomState(ZoomZustand Zustand)
{
    const int vorher = m_nav->Zoom();
    m_nav->setZustand(Zustand);
    zoomGeaendert(vorher);
}

void TPrintPreview::ZoomIn()
{
    const int vorher = m_nav->Zoom();
    m_nav->vergroessern();
    zoomGeaendert(vorher);
}

void TPrintPreview::ZoomOut()
{
    const int vorher = m_nav->Zoom();
    m_nav->verkleinern();
    zoomGeaendert(vorher);
}

void TPrintPreview::zoomGeaendert(int Vorher)
{
    einrichten();
    // Keep the middle of the view where it was on the page.
    const int jetzt = m_nav->Zoom();
    // Example: value 100 and pageStep 400 give a middle of 300; a zoom going from 100 to 200 gives
    // 600 - 200 = 400. Vorher > 0 keeps the division from being by zero.
    if (Vorher > 0 && jetzt != Vorher) {
        // einrichten ran first, so the bars already have the ranges of the new zoom and setValue
        // is not clamped to the old ones.
        for (QScrollBar *bar : {horizontalScrollBar(), verticalScrollBar()}) {
            const double mitte = bar->value() + bar->pageStep() / 2.0;
            bar->setValue(int(std::lround(mitte * jetzt / Vorher - bar->pageStep() / 2.0)));
        }
    }
    emit Change();
}

void TPrintPreview::setGrau(bool Grau)
{
    if (m_grau != Grau) {
        m_grau = Grau;
        viewport()->update();
    }
}

void TPrintPreview::setAnnotation(bool Annotation)
{
    if (m_annotation != Annotation) {
        m_annotation = Annotation;
        viewport()->update();
    }
}

void TPrintPreview::setDruckbereich(const QMargins &Raender)
{
    m_druckbereich = Raender;
    viewport()->update();
}

void TPrintPreview::setGradientUse(bool Value)
{
    m_gradientUse = Value;
    viewport()->update();
}

void TPrintPreview::setGradientColorBegin(TColor Value)
{
    m_gradientBegin = Value;
    viewport()->update();
}

void TPrintPreview::setGradientColorEnd(TColor Value)
{
    m_gradientEnd = Value;
    viewport()->update();
}

void TPrintPreview::SeitenNeu()
{
    // A new store state makes every cached key differ, even for the same page, zoom and slice.
    ++m_stand;
    m_bild = QImage();
    m_nav->setSeiten(TotalPages());
    einrichten();
    emit Seitenneu();
    emit Change();
}

void TPrintPreview::Aktualisieren()
{
    einrichten();
    emit Change();
}

double TPrintPreview::Dpi() const
{
    // A logical dpi that is not positive falls back to 96.
    return logicalDpiX() > 0 ? double(logicalDpiX()) : 96.0;
}

QSize TPrintPreview::seitePx() const
{
    // Page numbers are 1-based; 0 means no page is shown.
    if (!m_seiten || m_nav->Seite() < 1) {
        return {};
    }
    return seitenPixel(m_seiten->Groesse(m_nav->Seite() - 1), Dpi(), m_nav->Zoom());
}

void TPrintPreview::einrichten()
{
    ZoomMasse masse = m_nav->Masse();
    // The fitting zoom is sized to maximumViewportSize, while the scroll ranges below use the
    // current viewport size.
    masse.Sicht = maximumViewportSize();
    masse.Dpi = Dpi();
    masse.Rand = kRand;
    if (m_seiten && m_nav->Seite() >= 1) {
        masse.Seite = m_seiten->Groesse(m_nav->Seite() - 1);
    }
    m_nav->setMasse(masse);

    // Only the scroll ranges are taken here, so a zero scroll offset is enough.
    const SeitenLage lage = seitenLage(seitePx(), viewport()->size(), kRand, QPoint());
    QScrollBar *h = horizontalScrollBar();
    QScrollBar *v = verticalScrollBar();
    h->setRange(0, lage.Scrollweite.width());
    // The page step is at least 1 even for a viewport without size.
    h->setPageStep(std::max(1, viewport()->width()));
    v->setRange(0, lage.Scrollweite.height());
    v->setPageStep(std::max(1, viewport()->height()));
    viewport()->update();
}

QRect TPrintPreview::SeitenRect() const
{
    const QSize px = seitePx();
    if (px.isEmpty()) {
        return {};
    }
    const QPoint scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
    return seitenLage(px, viewport()->size(), kRand, scroll).Seite;
}

const QImage &TPrintPreview::ausschnitt(const QRect &Sichtbar, const QRect &Seite)
{
    const Bildschluessel schluessel{m_stand,
                                    m_nav->Seite(),
                                    m_nav->Zoom(),
                                    Sichtbar.translated(-Seite.topLeft()),
                                    m_grau};
    if (m_bild.isNull() || !(schluessel == m_bildFuer)) {
        // Pixels per millimetre that give the page exactly the size of Seite.
        const double proMm = Seite.width() * 10.0
                             / std::max(1, m_seiten->Groesse(m_nav->Seite() - 1).width());
        m_bild = vorschauAusschnitt(*m_seiten,
                                    m_nav->Seite() - 1,
                                    proMm,
                                    schluessel.Ausschnitt,
                                    m_grau);
        m_bildFuer = schluessel;
    }
    return m_bild;
}

void TPrintPreview::Paint(TmyCanvas &Canvas)
{
    const QRect sicht(QPoint(0, 0), viewport()->size());
    if (m_gradientUse) {
        Canvas.GradientRect(sicht, m_gradientBegin, m_gradientEnd, 180);
    } else {
        Canvas.SetBrushStyle(bsSolid);
        Canvas.SetBrushColor(m_gradientBegin);
        Canvas.FillRect(sicht);
    }
    const QRect seite = SeitenRect();
    if (seite.isEmpty()) {
        return;
    }
    Canvas.SetBrushStyle(bsSolid);
    Canvas.SetBrushColor(clGray);
    // The shadow is filled before the page image, which then covers all of it except the offset
    // strip.
    Canvas.FillRect(seite.translated(kSchatten, kSchatten));
    // The frame lies one pixel outside the page on each side.
    Canvas.Draw3DFrame(seite.adjusted(-1, -1, 1, 1), clBlack, clBlack);
    const QRect sichtbar = seite.intersected(sicht);
    if (!sichtbar.isEmpty()) {
        // ausschnitt returns the cached member image, which stays valid until the next call that
        // changes it.
        Canvas.Draw(sichtbar.x(), sichtbar.y(), ausschnitt(sichtbar, seite));
    }
    if (m_annotation) {
        // The margins scale with the page: pixels per 0.1 mm of this page.
        const double faktor = seite.width()
                              / double(std::max(1, m_seiten->Groesse(m_nav->Seite() - 1).width()));
        const auto px = [faktor](int Laenge) { return int(std::lround(Laenge * faktor)); };
        const int l = seite.left() + px(m_druckbereich.left());
        const int t = seite.top() + px(m_druckbereich.top());
        // left + width - 1 is the page's last pixel column, from which the right margin is taken.
        const int r = seite.left() + seite.width() - 1 - px(m_druckbereich.right());
        const int b = seite.top() + seite.height() - 1 - px(m_druckbereich.bottom());
        Canvas.SetPenColor(clGray);
        Canvas.DottedLine(l, t, r, t);
        Canvas.DottedLine(r, t, r, b);
        Canvas.DottedLine(l, b, r, b);
        Canvas.DottedLine(l, t, l, b);
    }
}

bool TPrintPreview::Taste(int Taste)
{
    QScrollBar *h = horizontalScrollBar();
    QScrollBar *v = verticalScrollBar();
    switch (Taste) {
    case vkPrior:
        // triggerAction keeps the value within the bar's range, so a key at an end does nothing.
        v->triggerAction(QAbstractSlider::SliderPageStepSub);
        return true;
    case vkNext:
        v->triggerAction(QAbstractSlider::SliderPageStepAdd);
        return true;
    case vkUp:
        v->triggerAction(QAbstractSlider::SliderSingleStepSub);
        return true;
    case vkDown:
        v->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        return true;
    case vkLeft:
        h->triggerAction(QAbstractSlider::SliderSingleStepSub);
        return true;
    case vkRight:
        h->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        return true;
    default:
        return false;
    }
}

void TPrintPreview::paintEvent(QPaintEvent *)
{
    QPainter maler(viewport());
    TCanvasOri canvas(&maler);
    Paint(canvas);
}

void TPrintPreview::resizeEvent(QResizeEvent *e)
{
    QAbstractScrollArea::resizeEvent(e);
    const int vorher = m_nav->Zoom();
    einrichten();
    // Change is emitted only when a fitting zoom changed with the size.
    if (m_nav->Zoom() != vorher) {
        emit Change();
    }
}

void TPrintPreview::keyPressEvent(QKeyEvent *e)
{
    // As the own controls do: a form with KeyPreview sees the key first.
    e->accept();
    quint16 key = quint16(VirtualKeyFromQtKey(e->key(), e->modifiers()));
    // Keys that map to nothing or lie outside 1..255 are ignored after being accepted.
    if (key == 0 || key > 0xFF) {
        return;
    }
    auto *form = qobject_cast<TMyForm *>(window());
    if (form && form->KeyPreview()) {
        form->KeyDown(form, key, ShiftStateFromQt(e->modifiers()));
    }
    // key is checked again after the form's KeyDown before the view scrolls.
    if (key != 0) {
        Taste(key);
    }
}

void TPrintPreview::scrollContentsBy(int, int)
{
    // SeitenRect reads the scroll values at paint time, so a repaint moves the page; no pixels are
    // scrolled.
    viewport()->update();
}

} // namespace frigano
