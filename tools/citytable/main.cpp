#include "staedtegenerator.h"

#include <QSaveFile>

#include <cstdio>

// frigano_citytable <inputs folder> <table file>: writes the city table.
// frigano_citytable --quellen <inputs folder>: refreshes laender.txt and zonen.txt from the
// system's iso-codes and time-zone data.
int main(int argc, char **argv)
{
    auto fail = [](const QString &text) {
        std::fputs(qPrintable(QStringLiteral("frigano_citytable: ") + text + QLatin1Char('\n')),
                   stderr);
        return 1;
    };
    if (argc != 3) {
        return fail(QStringLiteral("usage: frigano_citytable <inputs> <table> | --quellen "
                                   "<inputs>"));
    }
    const QString a = QString::fromLocal8Bit(argv[1]);
    const QString b = QString::fromLocal8Bit(argv[2]);
    QString fehler;
    if (a == QLatin1String("--quellen")) {
        return frigano::citytable::AktualisiereQuellen(b, &fehler) ? 0 : fail(fehler);
    }
    const QByteArray tabelle = frigano::citytable::ErzeugeTabelle(a, &fehler);
    if (tabelle.isEmpty()) {
        return fail(fehler);
    }
    QSaveFile out(b);
    if (!out.open(QIODevice::WriteOnly) || out.write(tabelle) != tabelle.size() || !out.commit()) {
        return fail(QStringLiteral("cannot write ") + b);
    }
    return 0;
}
