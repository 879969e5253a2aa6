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

#include <memory>
#include <vector>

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

// The grid of a strip by its block's header.
struct Streifenkopf
{
    // kStreifenBilder when the plain PNG block holds at least one whole cell by its header,
    // within the picture loader's limit; -1 when only decoding can tell.
    qsizetype Anzahl = -1;
    int Breite = 0;
    int Spalten = 0;
    int Zeilen = 0;
};

Streifenkopf streifenkopf(const QString &ResourceName, int Size)
{
    TBinaryData block;
    if (Size < 1 || !block.Load(ResourceName) || block.Compressed()
        || block.Extension().compare(QStringLiteral("PNG"), Qt::CaseInsensitive) != 0) {
        return {};
    }
    QBuffer &stream = block.DataStream();
    if (BildTypVonStream(&stream) != im_PNG) {
        return {};
    }
    stream.seek(0);
    QImageReader leser(&stream, "PNG");
    leser.setDecideFormatFromContent(false);
    leser.setAutoDetectImageFormat(false);
    const QSize groesse = leser.size();
    if (groesse.width() < Size || groesse.height() < Size
        || qint64(groesse.width()) * groesse.height() > kMaxPicturePixels) {
        return {};
    }
    return {kStreifenBilder, groesse.width(), groesse.width() / Size, groesse.height() / Size};
}

// The whole strip's images as the lazy list promised them: data that do not decode behind a
// sound header give empty images, as many as the header promised.
QList<QImage> ganzerStreifen(const QString &ResourceName, int Size, qsizetype Anzahl)
{
    TImageList geladen;
    LoadImageStrip(ResourceName, geladen, Size);
    QList<QImage> bilder = geladen.Images.bilder();
    if (Anzahl >= 0 && !softAssert(bilder.size() == Anzahl, "Bildgitter wie sein Kopf")) {
        QImage leer(Size, Size, QImage::Format_ARGB32);
        leer.fill(Qt::transparent);
        bilder = QList<QImage>(Anzahl, leer);
    }
    return bilder;
}

// The block of row Zeile of a strip's cells, which the build keeps beside the strip
// (data/CMakeLists.txt).
QString zeilenblock(const QString &ResourceName, int Zeile)
{
    return ResourceName + QStringLiteral("_Z") + QString::number(Zeile);
}

// A strip whose rows of cells are blocks of their own as well: a look at a cell decodes its
// row only. At any doubt (a row block missing or not of the strip's width and the cell's
// height, or without alpha) the whole strip is decoded instead, for every cell, so that each
// cell is the one LoadImageStripFromStream makes.
class Streifenzeilen
{
public:
    Streifenzeilen(const QString &ResourceName, int Size, const Streifenkopf &Kopf)
        : m_name(ResourceName)
        , m_size(Size)
        , m_kopf(Kopf)
        , m_zeilen(size_t(Kopf.Zeilen))
        , m_leer(Size, Size, QImage::Format_ARGB32)
    {
        m_leer.fill(Qt::transparent);
    }

    QImage Zelle(qsizetype n)
    {
        if (m_ganz.isEmpty() && n >= qsizetype(m_kopf.Spalten) * m_kopf.Zeilen) {
            return m_leer;
        }
        const QImage *zeile = m_ganz.isEmpty() ? this->zeile(int(n / m_kopf.Spalten)) : nullptr;
        if (!zeile) {
            if (m_ganz.isEmpty()) {
                m_ganz = ganzerStreifen(m_name, m_size, m_kopf.Anzahl);
            }
            return m_ganz.value(n);
        }
        const int x = int(n % m_kopf.Spalten) * m_size;
        return leereZelle(*zeile, x, 0, m_size) ? m_leer : zeile->copy(x, 0, m_size, m_size);
    }

private:
    // Row Nr decoded, nullptr when it is in doubt.
    const QImage *zeile(int Nr)
    {
        Zeile &z = m_zeilen[size_t(Nr)];
        if (!z.versucht) {
            z.versucht = true;
            QBuffer stream;
            QImage bild;
            if (LoadResourceToStream(zeilenblock(m_name, Nr), QStringLiteral("PNG"), stream)
                && LadeBildAusStream(&stream, bild) == im_PNG
                && bild.size() == QSize(m_kopf.Breite, m_size) && bild.hasAlphaChannel()) {
                z.bild = bild.convertToFormat(QImage::Format_ARGB32);
            }
        }
        return z.bild.isNull() ? nullptr : &z.bild;
    }

    struct Zeile
    {
        bool versucht = false;
        QImage bild;
    };

    QString m_name;
    int m_size;
    Streifenkopf m_kopf;
    std::vector<Zeile> m_zeilen;
    QImage m_leer;
    QList<QImage> m_ganz;
};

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
    // Decoded when its images are first looked at, by rows of cells where the build keeps them
    // as blocks; the header tells how many images there will be, so that a size or emptiness
    // test decodes nothing.
    List.Width = Size;
    List.Height = Size;
    const Streifenkopf kopf = streifenkopf(ResourceName, Size);
    if (kopf.Anzahl >= 0 && TBinaryData().Load(zeilenblock(ResourceName, 0))) {
        auto zeilen = std::make_shared<Streifenzeilen>(ResourceName, Size, kopf);
        List.Images.setZellenLader([zeilen](qsizetype n) { return zeilen->Zelle(n); }, kopf.Anzahl);
        return;
    }
    List.Images
            .setLader([ResourceName,
                       Size,
                       anzahl = kopf.Anzahl] { return ganzerStreifen(ResourceName, Size, anzahl); },
                      kopf.Anzahl);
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
