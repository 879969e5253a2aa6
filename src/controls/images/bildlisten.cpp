#include "bildlisten.h"

#include "bildlader.h"

#include "draw/bitmap.h"
#include "draw/controldraw.h"
#include "base/bildnamen.h"
#include "base/binarydata.h"
#include "base/softassert.h"
#include "base/streams.h"

#include <QBuffer>
#include <QImageReader>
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

// A cell of nothing but fully transparent black pixels.
bool leereZelle(const QImage &Bilder, int X, int Y, int Size)
{
    for (int y = Y; y < Y + Size; ++y) {
        const auto *zeile = reinterpret_cast<const QRgb *>(Bilder.constScanLine(y)) + X;
        for (int x = 0; x < Size; ++x) {
            if (zeile[x] != 0) {
                return false;
            }
        }
    }
    return true;
}

// kStreifenBilder when the plain PNG block ResourceName holds at least one whole Size x Size
// cell by its header, within the picture loader's limit; -1 when only decoding can tell.
qsizetype streifenAnzahlNachKopf(const QString &ResourceName, int Size)
{
    TBinaryData block;
    if (Size < 1 || !block.Load(ResourceName) || block.Compressed()
        || block.Extension().compare(QStringLiteral("PNG"), Qt::CaseInsensitive) != 0) {
        return -1;
    }
    QBuffer &stream = block.DataStream();
    if (BildTypVonStream(&stream) != im_PNG) {
        return -1;
    }
    stream.seek(0);
    QImageReader leser(&stream, "PNG");
    leser.setDecideFormatFromContent(false);
    leser.setAutoDetectImageFormat(false);
    const QSize groesse = leser.size();
    if (groesse.width() < Size || groesse.height() < Size
        || qint64(groesse.width()) * groesse.height() > kMaxPicturePixels) {
        return -1;
    }
    return kStreifenBilder;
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
    // Empty cells share one image.
    QImage leer(Size, Size, QImage::Format_ARGB32);
    leer.fill(Qt::transparent);
    for (int n = 0; n < vorhanden; ++n) {
        const int x = (n % spalten) * Size;
        const int y = (n / spalten) * Size;
        List.Images.append(leereZelle(bilder, x, y, Size) ? leer : bilder.copy(x, y, Size, Size));
    }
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

void LoadImageStripLazy(const QString &ResourceName, TImageList &List, int Size)
{
    // Decoded when its images are first looked at; its header tells how many there will be,
    // so a size or emptiness test decodes nothing.
    List.Width = Size;
    List.Height = Size;
    const qsizetype anzahl = streifenAnzahlNachKopf(ResourceName, Size);
    List.Images.setLader(
            [ResourceName, Size, anzahl] {
                TImageList geladen;
                LoadImageStrip(ResourceName, geladen, Size);
                QList<QImage> bilder = geladen.Images.bilder();
                // Data that do not decode behind a sound header: empty images, as many as the
                // list promised.
                if (anzahl >= 0
                    && !softAssert(bilder.size() == anzahl, "Bildgitter wie sein Kopf")) {
                    QImage leer(Size, Size, QImage::Format_ARGB32);
                    leer.fill(Qt::transparent);
                    bilder = QList<QImage>(anzahl, leer);
                }
                return bilder;
            },
            anzahl);
}

void LoadImageLists()
{
    TStil &stil = currentStil();
    LoadImageStripLazy(QStringLiteral("IMAGES16"), stil.Bilder16, 16);
    LoadImageStripLazy(QStringLiteral("IMAGES32"), stil.Bilder32, 32);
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
