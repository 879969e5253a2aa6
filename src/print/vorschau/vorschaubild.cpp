#include "vorschaubild.h"

#include "print/seitenspeicher.h"

#include <QPainter>

namespace frigano {

QImage vorschauAusschnitt(const SeitenSpeicher &Seiten,
                          int Index,
                          double PixelProMm,
                          const QRect &Ausschnitt,
                          bool Grau)
{
    if (Index < 0 || Index >= Seiten.Anzahl() || !(PixelProMm > 0.0) || Ausschnitt.isEmpty()) {
        return {};
    }
    QImage bild(Ausschnitt.size(), QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
        QPainter maler(&bild);
        // Only the cut-out is rasterised, whatever the zoom.
        maler.setClipRect(QRect(QPoint(0, 0), Ausschnitt.size()));
        maler.translate(-Ausschnitt.topLeft());
        maler.scale(PixelProMm / 10.0, PixelProMm / 10.0);
        Seiten.abspielen(Index, maler);
    }
    return Grau ? bild.convertToFormat(QImage::Format_Grayscale8) : bild;
}

} // namespace frigano
