#pragma once

#include "base/binarydata.h"

#include <QFile>
#include <QString>

namespace frigano::test {

// Writes the example project compiled into the program (block "beispieldatei") to Pfad;
// false when the block is missing or the file cannot be written.
inline bool schreibeBeispielprojekt(const QString &Pfad)
{
    TBinaryData Block(QStringLiteral("beispieldatei"));
    const QByteArray Bytes = Block.DataStream().data();
    QFile f(Pfad);
    return !Bytes.isEmpty() && f.open(QIODevice::WriteOnly) && f.write(Bytes) == Bytes.size();
}

} // namespace frigano::test
