// frigano_layoutgen <file>: writes the default layout (see standardlayoutgen.h).
#include "layoutgen/standardlayoutgen.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Exactly one argument, the output path, is accepted; a wrong count exits with 2, kept apart
    // from the write-failure code 1.
    if (argc != 2) {
        std::fprintf(stderr, "usage: frigano_layoutgen <file>\n");
        return 2;
    }
    const QByteArray xml = frigano::standardLayoutXml();
    QFile datei(QString::fromLocal8Bit(argv[1]));
    // A short write also counts as a failure.
    if (!datei.open(QIODevice::WriteOnly) || datei.write(xml) != xml.size()) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
