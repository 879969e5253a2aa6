#pragma once

#include <QGuiApplication>

#include <memory>

namespace frigano {

// Benchmarks that measure or paint text need the fonts of a GUI application: one offscreen
// application for the whole program, made on first use.
inline void ensureGuiApplication()
{
    static std::unique_ptr<QGuiApplication> app;
    if (!QGuiApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "frigano_bench";
        static char *argv[] = {name, nullptr};
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
}

} // namespace frigano
