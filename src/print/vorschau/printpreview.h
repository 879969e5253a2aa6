#pragma once

#include "print/vorschau/logic/vorschaunavigation.h"

#include "base/colorvalues.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <QMargins>
#include <QRect>

namespace frigano {

class SeitenSpeicher;
class TmyCanvas;

// The print preview control: shows the current page of a page store scaled to the zoom
// (kZoomMin..kZoomMax percent, or fitted to the view's width, height or both) over a
// background gradient, scrollable where the page is larger than the view. It can show the
// page in grey and frame the printable area of the printer. Paging and zoom go through a
// VorschauNavigation (its own, or one bound with setQuelle); every change made through the
// control emits Change().
class TPrintPreview : public QAbstractScrollArea
{
    Q_OBJECT
public:
    // Free room around the page, pixels.
    static constexpr int kRand = 10;

    explicit TPrintPreview(QWidget *Owner = nullptr);
    ~TPrintPreview() override;

    // The pages shown and the paging and zoom they are shown with; both must outlive the
    // control. A null Navigation uses the control's own; a null Seiten shows no page.
    void setQuelle(const SeitenSpeicher *Seiten, VorschauNavigation *Navigation);
    const SeitenSpeicher *Seiten() const { return m_seiten; }
    VorschauNavigation &Navigation() { return *m_nav; }

    // Stored pages; 0 without a store.
    int TotalPages() const;
    // 1-based; 0 without pages.
    int CurrentPage() const { return m_nav->Seite(); }
    // Kept within 1..TotalPages(); ignored without pages. Scrolls to the page's top.
    void setCurrentPage(int Seite);
    int Zoom() const { return m_nav->Zoom(); }
    // Percent (kept within kZoomMin..kZoomMax); the state becomes zsZoomOther.
    void setZoom(int Prozent);
    ZoomZustand ZoomState() const { return m_nav->Zustand(); }
    void setZoomState(ZoomZustand Zustand);
    // One zoom step (kZoomSchritt) up or down, only while possible.
    void ZoomIn();
    void ZoomOut();

    // Grey view (gsPreview).
    bool Grau() const { return m_grau; }
    void setGrau(bool Grau);
    // The printable-area frame.
    bool Annotation() const { return m_annotation; }
    void setAnnotation(bool Annotation);
    // The margins of the printable area from the paper's edges, 0.1 mm.
    QMargins Druckbereich() const { return m_druckbereich; }
    void setDruckbereich(const QMargins &Raender);

    // The background gradient: from the begin colour at the top to the end colour at the
    // bottom; without it the control is filled with the begin colour.
    bool GradientUse() const { return m_gradientUse; }
    void setGradientUse(bool Value);
    TColor GradientColorBegin() const { return m_gradientBegin; }
    void setGradientColorBegin(TColor Value);
    TColor GradientColorEnd() const { return m_gradientEnd; }
    void setGradientColorEnd(TColor Value);

    // The store holds new pages (a render ran): the page images are made again, the
    // current page is kept within the new count, then Seitenneu() and Change().
    void SeitenNeu();
    // Paging or zoom were changed on the navigation directly: the view follows, then
    // Change().
    void Aktualisieren();

    // Screen pixels per inch the page is scaled with.
    double Dpi() const;
    // The current page in viewport coordinates; empty without a page.
    QRect SeitenRect() const;
    // Paints the viewport's face on Canvas in viewport coordinates: the background, the
    // page with its shadow and border, and the printable-area frame.
    void Paint(TmyCanvas &Canvas);
    // Page Up / Page Down and the arrow keys (virtual-key codes) scroll the page; true when
    // the key was one of them.
    bool Taste(int Taste);

signals:
    // The current page or the zoom changed.
    void Change();
    // New pages were made (after a render).
    void Seitenneu();

protected:
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    QSize seitePx() const;
    // The view's measures to the navigation (a fitting zoom follows them), then the scroll
    // ranges; repaints.
    void einrichten();
    void zoomGeaendert(int Vorher);
    const QImage &ausschnitt(const QRect &Sichtbar, const QRect &Seite);

    const SeitenSpeicher *m_seiten = nullptr;
    VorschauNavigation m_eigene;
    VorschauNavigation *m_nav = &m_eigene;
    QMargins m_druckbereich;
    TColor m_gradientBegin = clWhite;
    TColor m_gradientEnd = clHighlight;
    bool m_gradientUse = true;
    bool m_grau = false;
    bool m_annotation = false;

    // The last image of the page and what it was made for.
    struct Bildschluessel
    {
        quint64 Stand = 0;
        int Seite = 0;
        int Zoom = 0;
        QRect Ausschnitt;
        bool Grau = false;
        bool operator==(const Bildschluessel &) const = default;
    };
    QImage m_bild;
    Bildschluessel m_bildFuer;
    quint64 m_stand = 1;
};

} // namespace frigano
