#pragma once

#include <QColor>
#include <QGlyphRun>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>

#include <optional>

class QPainter;
class QPaintDevice;

namespace frigano {

// A paint device that records what is drawn on it (the preview's page store). The drawing
// surface hands it plain texts and solid fills whole: QPainter lays every text out (shaping)
// and wraps every fill in pen and brush changes before either reaches the device, only for
// the recording to keep the text or the rectangle.
class AufnahmeGeraet
{
public:
    AufnahmeGeraet();
    virtual ~AufnahmeGeraet();
    AufnahmeGeraet(const AufnahmeGeraet &) = delete;
    AufnahmeGeraet &operator=(const AufnahmeGeraet &) = delete;

    // The recording device that Geraet is, or nullptr (also for nullptr). The surface asks
    // for every text and rule: the answer for the device asked last is kept until a
    // recording device is made or destroyed.
    static AufnahmeGeraet *von(QPaintDevice *Geraet);

    // Records what Maler.drawText(Punkt, Text) would draw: Text in Maler's font and pen, its
    // baseline beginning at Punkt (the painter's logical units). The caller vouches that the
    // text is one run of the font's own glyphs (no fallback font, no script change) and gives
    // it as Glyphen, shaped in Maler's font with the glyphs placed from the baseline's start
    // (empty: not at hand). Tinte, where given, keeps the glyphs' ink from the baseline's
    // start once a device has worked it out (the caller draws the same run again and again).
    // False when Maler's state needs the painter's own path; nothing is recorded then.
    virtual bool textAufnehmen(QPainter &Maler,
                               const QPointF &Punkt,
                               const QString &Text,
                               const QGlyphRun &Glyphen,
                               std::optional<QRectF> *Tinte = nullptr)
            = 0;

    // Records what Maler.fillRect(Rechteck, Farbe) would draw; Maler's pen and brush stay as
    // they are. False as textAufnehmen.
    virtual bool flaecheAufnehmen(QPainter &Maler, const QRect &Rechteck, const QColor &Farbe) = 0;
    // The same for Anzahl rectangles, in order: all recorded, or none (false).
    virtual bool flaechenAufnehmen(QPainter &Maler,
                                   const QRect *Rechtecke,
                                   int Anzahl,
                                   const QColor &Farbe)
            = 0;
};

} // namespace frigano
