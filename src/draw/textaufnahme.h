#pragma once

#include <QPointF>
#include <QString>

class QPainter;

namespace frigano {

// A paint device that records what is drawn on it (the preview's page store). A surface
// drawing on it hands over a plain text whole: QPainter::drawText lays every text out
// (shaping) before it reaches the device, only for the recording to keep the text and drop
// the layout.
class TextAufnahmeGeraet
{
public:
    virtual ~TextAufnahmeGeraet() = default;

    // Records what Maler.drawText(Punkt, Text) would draw: Text in Maler's font and pen, its
    // baseline beginning at Punkt (the painter's logical units). The caller vouches that the
    // text is one run of the font's own glyphs (no fallback font, no script change). False
    // when Maler's state needs the painter's own path; nothing is recorded then.
    virtual bool textAufnehmen(QPainter &Maler, const QPointF &Punkt, const QString &Text) = 0;
};

} // namespace frigano
