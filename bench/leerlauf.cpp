#include "leerlauf.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace {

// A shown window that the window system has mapped: Qt painted it while it handled the
// window's first expose, before the loop could wait again.
bool fensterGemalt()
{
    const QWidgetList fenster = QApplication::topLevelWidgets();
    return std::any_of(fenster.begin(), fenster.end(), [](const QWidget *w) {
        return w->isVisible() && w->testAttribute(Qt::WA_Mapped);
    });
}

void leerlaufBeobachten()
{
    if (!qEnvironmentVariableIsSet("FRIGANO_BENCH_LEERLAUF")) {
        return;
    }
    // In the event loop, whose dispatcher says when it is about to wait.
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        auto *dispatcher = QAbstractEventDispatcher::instance();
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher, [] {
            static bool fertig = false;
            if (!fertig && fensterGemalt()) {
                fertig = true;
                frigano_leerlauf();
            }
        });
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(leerlaufBeobachten)

extern "C" [[gnu::noinline]] void frigano_leerlauf()
{
    // With FRIGANO_BENCH_LEERLAUF_BILD=<file>, the shown windows are drawn anew into
    // <file>-<n>.png, to compare what two builds show.
    const QString bild = qEnvironmentVariable("FRIGANO_BENCH_LEERLAUF_BILD");
    if (!bild.isEmpty()) {
        int n = 0;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->isVisible()) {
                w->grab().save(bild + QStringLiteral("-%1.png").arg(n++));
            }
        }
    }
    QCoreApplication::quit();
}
