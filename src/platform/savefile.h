#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class QSaveFile;

namespace frigano {

// Writes bytes as the whole file fileName, atomically: into a temporary file beside it, every
// write checked, then flushed and the temporary file's size compared with bytes before it is
// renamed over fileName. On any failure (no write right in the folder, a full disk, a short
// write) the temporary file is removed, fileName keeps its old bytes (or stays absent), error
// gets the reason and the result is false. error is emptied on success.
bool saveFileAtomically(const QString &fileName, const QByteArray &bytes, QString &error);

// Test seam: makes the QSaveFile that every save writes through, so a test can hand in one
// that fails like a full disk. An empty factory restores the plain QSaveFile.
using SaveFileFactory = std::function<std::unique_ptr<QSaveFile>(const QString &fileName)>;
void setSaveFileFactory(SaveFileFactory factory);

} // namespace frigano
