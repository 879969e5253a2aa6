#pragma once

#include "controls/dialogs/filedialogs.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace frigano::test {

// Answers the open and save dialogs while it exists: each run is recorded and takes the next
// of `answers` (an empty text or none left: cancelled). Qt's dialog comes back afterwards.
class PresetFileDialogs
{
public:
    PresetFileDialogs()
    {
        setDateiDialogLauf([this](const DateiDialogAnfrage &anfrage, QString &file) {
            requests.append(anfrage);
            file = answers.isEmpty() ? QString() : answers.takeFirst();
            return !file.isEmpty();
        });
    }
    ~PresetFileDialogs() { setDateiDialogLauf({}); }
    PresetFileDialogs(const PresetFileDialogs &) = delete;
    PresetFileDialogs &operator=(const PresetFileDialogs &) = delete;

    QList<DateiDialogAnfrage> requests;
    QStringList answers;
};

} // namespace frigano::test
