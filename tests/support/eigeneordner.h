#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>

#include <cstdlib>

namespace frigano::test {

// Points the user's configuration, cache and data folders (XDG_CONFIG_HOME, XDG_CACHE_HOME,
// XDG_DATA_HOME) of this test process at a fresh temporary folder, removed when the process
// ends: what Qt and the program keep there (the file dialog's history, the runtime folder)
// never reaches the real user's folders. Call first in main, before the application object.
inline void EigeneBenutzerordner()
{
    static QByteArray ordner = QDir::tempPath().toLocal8Bit() + "/frigano-test-XXXXXX";
    if (!mkdtemp(ordner.data())) {
        std::abort();
    }
    qputenv("XDG_CONFIG_HOME", ordner + "/config");
    qputenv("XDG_CACHE_HOME", ordner + "/cache");
    qputenv("XDG_DATA_HOME", ordner + "/data");
    std::atexit([] { QDir(QString::fromLocal8Bit(ordner)).removeRecursively(); });
}

} // namespace frigano::test
