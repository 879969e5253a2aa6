#include "bildgen/bildgen.h"

#include <QImage>
#include <QImageReader>
#include <QSaveFile>
#include <QString>

#include <cstdio>

// Writes the rows of cells of an image strip as pictures of their own: row k (Size pixels
// high, the strip's width) to <folder>/<block>_Z<k>.png, k = 0 .. Rows - 1, pixel for pixel
// as the strip holds them, RGBA without filters as the generator writes the strips (the
// cheapest to decode). Fails unless the strip holds exactly Rows rows of Size pixels.
// Exit code 0 on success, 1 with a line on stderr otherwise.
int main(int argc, char **argv)
{
    if (argc != 6) {
        std::fputs("usage: frigano_bildzeilen <strip.png> <cell size> <rows> <output folder> "
                   "<block name>\n",
                   stderr);
        return 1;
    }
    const QString input = QString::fromLocal8Bit(argv[1]);
    const int size = QString::fromLocal8Bit(argv[2]).toInt();
    const int rows = QString::fromLocal8Bit(argv[3]).toInt();
    const QString folder = QString::fromLocal8Bit(argv[4]);
    const QString block = QString::fromLocal8Bit(argv[5]);
    auto fail = [](const QString &text) {
        std::fputs(qPrintable(QStringLiteral("frigano_bildzeilen: ") + text + QLatin1Char('\n')),
                   stderr);
        return 1;
    };

    QImageReader reader(input, "PNG");
    const QImage strip = reader.read();
    if (strip.isNull()) {
        return fail(QStringLiteral("cannot read ") + input);
    }
    if (size < 1 || rows < 1 || strip.height() != size * rows) {
        return fail(QStringLiteral("%1 is %2 pixels high, not %3 rows of %4")
                            .arg(input)
                            .arg(strip.height())
                            .arg(rows)
                            .arg(size));
    }
    for (int k = 0; k < rows; ++k) {
        const QImage row = strip.copy(0, k * size, strip.width(), size);
        const QString output = folder + QStringLiteral("/") + block + QStringLiteral("_Z")
                               + QString::number(k) + QStringLiteral(".png");
        const QByteArray png = frigano::bildgen::PngOhneFilter(row);
        QSaveFile out(output);
        if (!out.open(QIODevice::WriteOnly) || out.write(png) != png.size() || !out.commit()) {
            return fail(QStringLiteral("cannot write ") + output);
        }
        // The picture reads back as the strip's pixels.
        if (QImageReader(output, "PNG").read().convertToFormat(strip.format()) != row) {
            return fail(QStringLiteral("row %1 of %2 does not read back").arg(k).arg(input));
        }
    }
    return 0;
}
