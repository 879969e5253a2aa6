#include "bildlisten.h"

#include "bildlader.h"

#include "draw/controldraw.h"
#include "base/bildnamen.h"
#include "base/streams.h"

#include <QBuffer>
#include <QWidget>

namespace frigano {

namespace {

// The picture with every pixel of the colour of its pixel (0, 0) made transparent.
QImage keyedTransparent(const QImage &Picture)
{
    QImage bilder = Picture.convertToFormat(QImage::Format_ARGB32);
    if (bilder.isNull()) {
        return bilder;
    }
    const QRgb schluessel = bilder.pixel(0, 0) | 0xFF000000u;
    for (int y = 0; y < bilder.height(); ++y) {
        auto *zeile = reinterpret_cast<QRgb *>(bilder.scanLine(y));
        for (int x = 0; x < bilder.width(); ++x) {
            if ((zeile[x] | 0xFF000000u) == schluessel) {
                zeile[x] = 0;
            }
        }
    }
    return bilder;
}

} // namespace

bool LoadImageStripFromStream(QBuffer &Stream, TImageList &List, int Size)
{
    List.Width = Size;
    List.Height = Size;
    List.Images.clear();
    QImage gitter;
    if (Size < 1 || LadeBildAusStream(&Stream, gitter) != im_PNG) {
        return false;
    }
    // Without alpha, the grid's key colour marks the transparent pixels.
    const QImage bilder = gitter.hasAlphaChannel() ? gitter.convertToFormat(QImage::Format_ARGB32)
                                                   : keyedTransparent(gitter);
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

QImage LoadKeyedBitmap(const QString &ResourceName)
{
    QBuffer stream;
    QImage bild;
    if (!LoadResourceToStream(ResourceName, QStringLiteral("PNG"), stream)
        || LadeBildAusStream(&stream, bild) != im_PNG) {
        return {};
    }
    return keyedTransparent(bild);
}

void LoadImageLists()
{
    // Each grid is decoded when its list is first looked at.
    const auto streifen = [](TImageList &List, const QString &Name, int Size) {
        List.Width = Size;
        List.Height = Size;
        List.Images.setLader([Name, Size] {
            TImageList geladen;
            LoadImageStrip(Name, geladen, Size);
            return geladen.Images.bilder();
        });
    };
    TStil &stil = currentStil();
    streifen(stil.Bilder16, QStringLiteral("IMAGES16"), 16);
    streifen(stil.Bilder32, QStringLiteral("IMAGES32"), 32);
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
