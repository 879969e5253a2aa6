#include <QApplication>

#include <benchmark/benchmark.h>

// The application object lives on main's stack: it outlives every benchmark and is gone
// before Qt's own globals are destroyed at exit. The renderer measures with its fonts; the
// controls' and the main window's benchmarks need widgets.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
