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

// A 40 × 30 red BMP of 24 bits per pixel stored top-down: its header gives the height as -30.
inline QByteArray kopfstehendesBmp()
{
    return QByteArray::fromHex(
                   "424d9a0e0000000000008a0000007c00000028000000e2ffffff010018000000000010"
                   "0e0000000000000000000000000000000000000000ff0000ff0000ff000000000000ff"
                   "4247527300000000000000000000000000000000000000000000000000000000000000"
                   "000000000000000000000000000000000004000000000000000000000000000000")
           + QByteArray::fromHex("0000ff").repeated(40 * 30);
}

} // namespace frigano::test
