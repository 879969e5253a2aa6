#pragma once

#include "draw/bitmap.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

namespace frigano::test {

// The bytes of Bild as a JPEG written by the program's encoder at Qualitaet; empty when it
// cannot be written.
inline QByteArray jpegBytes(const QImage &Bild, int Qualitaet = 90)
{
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("bild.jpg"));
    if (!SaveJpegFile(Bild, datei, Qualitaet)) {
        return {};
    }
    QFile f(datei);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace frigano::test
