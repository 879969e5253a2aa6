/*
 * Wraps a QTimer whose timeout drives TimerTick, which calls OnTimer inside a try block so that a
 * std::exception is logged instead of leaving the Qt event loop.
 */
#include "mytimer.h"

#include "log.h"

#include <exception>

namespace frigano {

TmyTimer::TmyTimer(QObject *owner)
    : QObject(owner)
{
    // One second until SetInterval changes it.
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &TmyTimer::TimerTick);
}

void TmyTimer::SetEnabled(bool value)
{
    // Compares with the timer's own state, so a repeated call fires no handler.
    if (value == m_timer.isActive()) {
        return;
    }
    if (value) {
        m_timer.start();
        if (OnEnabled) {
            OnEnabled(this);
        }
    } else {
        m_timer.stop();
        if (OnDisabled) {
            OnDisabled(this);
        }
    }
}

void TmyTimer::Restart()
{
    if (Enabled()) {
        SetEnabled(false);
        SetEnabled(true);
    }
}

void TmyTimer::TimerTick()
{
    if (!OnTimer) {
        return;
    }
    try {
        OnTimer(this);
    } catch (const std::exception &e) {
        LogW(QStringLiteral("Timer"),
             QStringLiteral("Exception: ") + Name() + QStringLiteral(" Error:")
                     + QString::fromUtf8(e.what()),
             0);
    }
}

} // namespace frigano
