#pragma once

#include <QAbstractScrollArea>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QRect>

namespace frigano {

class TPrintPreview;
class TmyCanvas;

// The page thumbnails of a print preview: a column of small page images, each with its
// number below, the current page framed; a click shows that page in the preview. The
// images are made once per render of the preview (when first shown) and scaled to the
// column's width; they follow the preview's grey view.
class TThumbnailPreview : public QAbstractScrollArea
{
    Q_OBJECT
public:
    // Free room around and between the pictures, pixels.
    static constexpr int kAbstand = 8;
    // Height of the page number under a picture, pixels.
    static constexpr int kNummer = 16;
    // Resolution of the page images, pixels per millimetre.
    static constexpr double kProMm = 1.0;

    explicit TThumbnailPreview(QWidget *Owner = nullptr);
    ~TThumbnailPreview() override;

    TPrintPreview *PrintPreview() const { return m_pp; }
    // Binds the preview whose pages are shown (nullptr: none).
    void setPrintPreview(TPrintPreview *Preview);

    // The picture of page Index (0-based) in viewport coordinates; empty outside the pages.
    QRect BildRect(int Index) const;
    // The 1-based page whose picture or number holds Punkt (viewport coordinates); 0: none.
    int SeiteBei(const QPoint &Punkt) const;
    // Page images made since the preview's last render.
    int Erstellt() const { return m_erstellt; }

    // Paints the viewport's face on Canvas in viewport coordinates.
    void Paint(TmyCanvas &Canvas);

protected:
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void neu();
    void folgen();
    void einrichten();
    const QImage &bild(int Index);

    QPointer<TPrintPreview> m_pp;
    // One entry per page: its picture (null until made) and its rectangle in content
    // coordinates.
    QList<QImage> m_bilder;
    QList<QRect> m_rects;
    int m_hoehe = 0;
    int m_erstellt = 0;
    bool m_grau = false;
};

} // namespace frigano
