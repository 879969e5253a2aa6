#pragma once

#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QSize>

#include <memory>
#include <vector>

namespace frigano {

// A4 in 0.1 mm, portrait.
inline constexpr QSize kA4Hochformat{2100, 2970};

// The paper of the default printer in 0.1 mm, portrait (width <= height); A4 when the
// system has no printer or the printer reports no paper.
QSize druckerPapier();

// A metric of a paint device for a page of Groesse in 0.1 mm at 254 dpi (one unit = 0.1 mm),
// as the page store records on.
int SeitenMetrik(QPaintDevice::PaintDeviceMetric Metrik, const QSize &Groesse);

// The page store of the print preview: per page the drawing operations recorded in 0.1 mm
// from the page's top-left corner, with the page's orientation and paper size, replayable
// on any QPainter (screen, printer, PDF, image).
//
// It works as the preview control does: beginDoc() starts a document with its first page,
// neueSeite() adds the next, endDoc() ends the document; Canvas() is the painter of the
// page being recorded. Canvas() returns the same painter object for the store's whole
// life, active while a page is open, so a TCanvasOri bound to it once follows every page.
// The painter starts each page in its default state, on a device of the page's size at
// 254 dpi (one unit = 0.1 mm, so a font given in points gets its printed size). A replay
// draws the same painter calls again: on a device of the same resolution it gives the
// same pixels as drawing there directly. A PDF writer gets a text that the surface handed
// over as the glyphs shaped when it was recorded, the same glyphs at the same places as
// drawing the text there. On any device a pen thinner than one of its pixels is drawn one
// pixel wide, as the drawing surface draws it (atLeastOnePixel).
class SeitenSpeicher
{
public:
    // Paper Papier (0.1 mm, portrait), portrait orientation, no pages.
    explicit SeitenSpeicher(const QSize &Papier = kA4Hochformat);
    ~SeitenSpeicher();
    SeitenSpeicher(const SeitenSpeicher &) = delete;
    SeitenSpeicher &operator=(const SeitenSpeicher &) = delete;

    // The paper in portrait, 0.1 mm. A size with a side below 1 is taken as A4; a landscape
    // size is turned to portrait. The pages already stored keep their size.
    QSize Papier() const { return m_papier; }
    void setPapier(const QSize &Papier);

    // Orientation of the paper. Setting it also turns the page being recorded (its size
    // follows), not the pages before it.
    bool Quer() const { return m_quer; }
    void setQuer(bool Quer);

    // Paper width and height in the current orientation, 0.1 mm.
    int PapierBreite() const;
    int PapierHoehe() const;

    // Drops every page (an open document is ended first).
    void leeren();
    // Drops every page and starts a document with its first page in the current paper and
    // orientation.
    void beginDoc();
    // Ends the page being recorded and starts the next one in the current paper and
    // orientation; without an open document it starts one (keeping the pages stored).
    void neueSeite();
    // Ends the recording of the last page. Canvas() is then inactive until the next page.
    void endDoc();
    // True between beginDoc() and endDoc().
    bool imDokument() const { return m_offen; }

    // The painter of the page being recorded (units 0.1 mm); never nullptr, inactive while
    // no page is open.
    QPainter *Canvas() { return &m_painter; }

    // Stored pages, with the one being recorded.
    int Anzahl() const { return int(m_seiten.size()); }
    // Size (width × height in its orientation, 0.1 mm) and orientation of page Index
    // (0-based); an invalid index gives an empty size and false.
    QSize Groesse(int Index) const;
    bool SeiteQuer(int Index) const;
    // The paper of page Index for a printer or PDF writer: its size (matched to a named
    // paper where one fits) in its orientation, full-page mode without margins, so the
    // device origin is the paper's top-left corner. An invalid index gives A4 portrait.
    QPageLayout Layout(int Index) const;
    // The store's paper in its current orientation, as Layout gives it.
    QPageLayout PapierLayout() const;

    // Replays page Index onto Ziel in Ziel's current coordinates, taken as 0.1 mm. The page
    // being recorded and an invalid index draw nothing.
    void abspielen(int Index, QPainter &Ziel) const;
    // Page Index as an image of PixelProMm pixels per millimetre (white background); an
    // invalid index or a scale <= 0 gives a null image.
    QImage bild(int Index, double PixelProMm) const;

private:
    class Aufnahme;
    struct Seite
    {
        QSize Groesse;
        bool Quer = false;
        std::unique_ptr<Aufnahme> Bild;
        Seite();
        ~Seite();
    };

    void seiteBeginnen();
    void seiteBeenden();

    QSize m_papier;
    bool m_quer = false;
    bool m_offen = false;
    std::vector<std::unique_ptr<Seite>> m_seiten;
    QPainter m_painter;
};

} // namespace frigano
