#include "vorschaubild.h"

#include "print/seitenspeicher.h"

#include <QPainter>

namespace frigano {

namespace {

// The grey of every pixel (qGray's weights). Qt's own conversion goes through colour-space
// arithmetic and takes ten times as long.
QImage grau(const QImage &Bild)
{
    QImage ziel(Bild.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < Bild.height(); ++y) {
        const auto *von = reinterpret_cast<const QRgb *>(Bild.constScanLine(y));
        uchar *nach = ziel.scanLine(y);
        for (int x = 0; x < Bild.width(); ++x) {
            nach[x] = uchar(qGray(von[x]));
        }
    }
    return ziel;
}

} // namespace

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
    return Grau ? grau(bild) : bild;
}

} // namespace frigano
