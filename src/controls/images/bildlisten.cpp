#include "bildlisten.h"

#include "bildlader.h"

#include "draw/controldraw.h"
#include "base/bildnamen.h"
#include "base/streams.h"

#include <QBuffer>
#include <QWidget>

namespace frigano {

bool LoadImageStripFromStream(QBuffer &Stream, TImageList &List, int Size)
{
    List.Width = Size;
    List.Height = Size;
    List.Images.clear();
    QImage gitter;
    if (Size < 1 || LadeBildAusStream(&Stream, gitter) != im_PNG) {
        return false;
    }
    QImage bilder;
    if (gitter.hasAlphaChannel()) {
        bilder = gitter.convertToFormat(QImage::Format_ARGB32);
    } else {
        // The grid's key colour marks the transparent pixels.
        bilder = gitter.convertToFormat(QImage::Format_ARGB32);
        const QRgb schluessel = bilder.pixel(0, 0) | 0xFF000000u;
        for (int y = 0; y < bilder.height(); ++y) {
            auto *zeile = reinterpret_cast<QRgb *>(bilder.scanLine(y));
            for (int x = 0; x < bilder.width(); ++x) {
                if ((zeile[x] | 0xFF000000u) == schluessel) {
                    zeile[x] = 0;
                }
            }
        }
    }
    const int spalten = bilder.width() / Size;
    const int zeilen = bilder.height() / Size;
    if (spalten < 1 || zeilen < 1) {
        return false;
    }
    const int vorhanden = std::min(qint64(spalten) * zeilen, qint64(kStreifenBilder));
    List.Images.reserve(kStreifenBilder);
    for (int n = 0; n < vorhanden; ++n) {
        List.Images.append(bilder.copy((n % spalten) * Size, (n / spalten) * Size, Size, Size));
    }
    QImage leer(Size, Size, QImage::Format_ARGB32);
    leer.fill(Qt::transparent);
    while (List.Images.size() < kStreifenBilder) {
        List.Images.append(leer);
    }
    return true;
}

bool LoadImageStrip(const QString &ResourceName, TImageList &List, int Size)
{
    QBuffer stream;
    if (!LoadResourceToStream(ResourceName, QStringLiteral("PNG"), stream)) {
        List.Width = Size;
        List.Height = Size;
        List.Images.clear();
        return false;
    }
    return LoadImageStripFromStream(stream, List, Size);
}

void LoadImageLists()
{
    TStil &stil = currentStil();
    LoadImageStrip(QStringLiteral("IMAGES16"), stil.Bilder16, 16);
    LoadImageStrip(QStringLiteral("IMAGES32"), stil.Bilder32, 32);
}

QIcon IconOfBild(tbild Value)
{
    return IconFromImageList(ImageIndexOfBild(Value));
}

void SetFormIcon(tbild Value, QWidget *Form)
{
    if (!Form || Value == bi_none || ImageIndexOfBild(Value) < 0) {
        return;
    }
    Form->setWindowIcon(IconOfBild(Value));
}

} // namespace frigano
