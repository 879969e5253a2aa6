#pragma once

#include <QGuiApplication>

namespace frigano {

// Benchmarks that measure or draw text need the fonts of a GUI application: one, offscreen,
// made on first use and kept to the end of the process (destroyed among the exit handlers it
// would outlive the font caches it tears down).
inline void guiAnwendung()
{
    if (!QGuiApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "frigano_bench";
        static char *argv[] = {name, nullptr};
        new QGuiApplication(argc, argv);
    }
}

} // namespace frigano
