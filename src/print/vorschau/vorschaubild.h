#pragma once

#include <QImage>
#include <QRect>

namespace frigano {

class SeitenSpeicher;

// What the preview shows of page Index (0-based) of Seiten drawn at PixelProMm pixels per
// millimetre: the pixels of Ausschnitt, a rectangle in the drawn page's pixels (0, 0 = its
// top-left corner), on white; with Grau in grey scale. The part of Ausschnitt outside the page
// stays white. An invalid index, a scale <= 0 or an empty Ausschnitt give a null image.
QImage vorschauAusschnitt(const SeitenSpeicher &Seiten,
                          int Index,
                          double PixelProMm,
                          const QRect &Ausschnitt,
                          bool Grau);

} // namespace frigano
