#include "savefile.h"

#include "dateifehler.h"

#include <QSaveFile>

namespace frigano {

namespace {

SaveFileFactory &installedFactory()
{
    static SaveFileFactory instance;
    return instance;
}

QString reason(const QSaveFile &file, const QString &fallback)
{
    const QString text = file.errorString();
    return text.isEmpty() || text == QLatin1String("Unknown error") ? fallback
                                                                    : DateiFehlerText(text);
}

} // namespace

bool saveFileAtomically(const QString &fileName, const QByteArray &bytes, QString &error)
{
    error.clear();
    const SaveFileFactory &make = installedFactory();
    std::unique_ptr<QSaveFile> file = make ? make(fileName) : std::make_unique<QSaveFile>(fileName);
    if (!file->open(QIODevice::WriteOnly)) {
        error = reason(*file, QStringLiteral("Datei kann nicht angelegt werden"));
        return false;
    }
    const auto abandon = [&](const QString &fallback) {
        error = reason(*file, fallback);
        file->cancelWriting();
        return false;
    };
    qsizetype written = 0;
    while (written < bytes.size()) {
        const qint64 n = file->write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0) {
            return abandon(QStringLiteral("Schreibfehler"));
        }
        written += qsizetype(n);
    }
    // A write smaller than Qt's buffer reaches the disk only when the buffer is flushed;
    // commit() would flush it but not report a full disk, and rename a short file into
    // place. So flush here and check that every byte arrived.
    if (!file->flush()) {
        return abandon(QStringLiteral("Schreibfehler"));
    }
    if (file->size() != bytes.size()) {
        return abandon(QStringLiteral("Datei unvollständig geschrieben"));
    }
    if (!file->commit()) {
        error = reason(*file, QStringLiteral("Datei kann nicht ersetzt werden"));
        return false;
    }
    return true;
}

void setSaveFileFactory(SaveFileFactory factory)
{
    installedFactory() = std::move(factory);
}

} // namespace frigano
