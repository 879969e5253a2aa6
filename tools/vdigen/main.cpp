#include "vdigen.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QStringList>

#include <cstdio>

// frigano_vdigen <folder> [name=wert ...]: writes the eight VDI 2078 table blocks into the
// folder (data/vdi2078 for the program's blocks). Parameters outside their range are
// refused. Exit code 0 on success, 1 with a line on stderr otherwise.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    auto fail = [](const QString &text) {
        std::fputs(qPrintable(QStringLiteral("frigano_vdigen: ") + text + QLatin1Char('\n')),
                   stderr);
        return 1;
    };
    if (args.isEmpty()) {
        return fail(QStringLiteral("Aufruf: frigano_vdigen <Ordner> [name=wert ...]"));
    }

    frigano::VdiGenParameter p;
    QString fehler;
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (!frigano::setzeVdiGenParameter(p, args.at(i), fehler)) {
            return fail(fehler);
        }
    }
    const QList<frigano::VdiGenBlock> bloecke = frigano::erzeugeVdiBloecke(p, fehler);
    if (bloecke.isEmpty()) {
        return fail(fehler);
    }

    const QDir ordner(args.at(0));
    if (!ordner.exists()) {
        return fail(QStringLiteral("Ordner %1 fehlt").arg(args.at(0)));
    }
    for (const frigano::VdiGenBlock &b : bloecke) {
        QSaveFile datei(ordner.filePath(b.Datei));
        if (!datei.open(QIODevice::WriteOnly) || datei.write(b.Inhalt) != b.Inhalt.size()
            || !datei.commit()) {
            return fail(QStringLiteral("%1 kann nicht geschrieben werden")
                                .arg(ordner.filePath(b.Datei)));
        }
    }
    return 0;
}
