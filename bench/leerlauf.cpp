#include "leerlauf.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <limits>

namespace {

// A shown window that the window system has mapped: Qt painted it while it handled the
// window's first expose.
bool fensterGemalt()
{
    const QWidgetList fenster = QApplication::topLevelWidgets();
    return std::any_of(fenster.begin(), fenster.end(), [](const QWidget *w) {
        return w->isVisible() && w->testAttribute(Qt::WA_Mapped);
    });
}

// Finds the idle: the loop about to wait after a window was painted, with no posted event
// left. The dispatcher says "about to wait" before every pass that may wait, also while posted
// events are queued, and does not tell whether any are. So at each such moment after the
// window was painted the watcher posts a probe of the lowest priority and counts the events
// delivered to any object from then on: a queued event is delivered before the probe, a new
// one beside it. When the probe is the only event delivered, nothing was queued: that moment
// was the idle, and the probe ends the program there.
class Leerlaufwaechter : public QObject
{
public:
    void vorDemWarten()
    {
        if (m_fertig || m_probeUnterwegs || !fensterGemalt()) {
            return;
        }
        if (!m_zaehlt) {
            QCoreApplication::instance()->installEventFilter(this);
            m_zaehlt = true;
        }
        m_probeUnterwegs = true;
        m_zugestellt = 0;
        QCoreApplication::postEvent(this, new QEvent(kProbe), std::numeric_limits<int>::min());
    }

protected:
    bool eventFilter(QObject *, QEvent *) override
    {
        ++m_zugestellt;
        return false;
    }

    bool event(QEvent *e) override
    {
        if (e->type() != kProbe) {
            return QObject::event(e);
        }
        m_probeUnterwegs = false;
        // The filter has counted the probe itself.
        if (m_zugestellt == 1) {
            m_fertig = true;
            QCoreApplication::instance()->removeEventFilter(this);
            frigano_leerlauf();
        }
        return true;
    }

private:
    static constexpr QEvent::Type kProbe = QEvent::Type(QEvent::User + 104);

    int m_zugestellt = 0;
    bool m_probeUnterwegs = false;
    bool m_zaehlt = false;
    bool m_fertig = false;
};

void leerlaufBeobachten()
{
    if (!qEnvironmentVariableIsSet("FRIGANO_BENCH_LEERLAUF")) {
        return;
    }
    // In the event loop, whose dispatcher says when it is about to wait.
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        auto *waechter = new Leerlaufwaechter;
        waechter->setParent(QCoreApplication::instance());
        auto *dispatcher = QAbstractEventDispatcher::instance();
        QObject::connect(dispatcher,
                         &QAbstractEventDispatcher::aboutToBlock,
                         waechter,
                         &Leerlaufwaechter::vorDemWarten);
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
