#include "base/packer.h"

#include <QBuffer>
#include <QFile>
#include <QSaveFile>

#include <cstdio>

// Packs one file into a version-1 packed data block and checks that it unpacks to the same
// bytes. Exit code 0 on success, 1 with a line on stderr otherwise.
int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fputs("usage: frigano_packblocks <input file> <output file>\n", stderr);
        return 1;
    }
    const QString input = QString::fromLocal8Bit(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[2]);
    auto fail = [](const QString &text) {
        std::fputs(qPrintable(QStringLiteral("frigano_packblocks: ") + text + QLatin1Char('\n')),
                   stderr);
        return 1;
    };

    QFile in(input);
    if (!in.open(QIODevice::ReadOnly)) {
        return fail(QStringLiteral("cannot read ") + input);
    }
    const QByteArray data = in.readAll();
    const QByteArray block = frigano::packBytes(data);
    QByteArray check;
    if (block.isEmpty() || !frigano::unpackBytes(block, check) || check != data) {
        return fail(QStringLiteral("cannot pack ") + input);
    }

    QSaveFile out(output);
    if (!out.open(QIODevice::WriteOnly) || out.write(block) != block.size() || !out.commit()) {
        return fail(QStringLiteral("cannot write ") + output);
    }
    return 0;
}
