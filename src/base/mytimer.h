#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

namespace frigano {

// Timer whose tick handler cannot let an error escape: a std::exception thrown by OnTimer
// is logged ("Timer": "Exception: " + Name + " Error:" + message) and the timer goes on.
// Interval in ms.
class TmyTimer : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<void(TmyTimer *sender)>;

    explicit TmyTimer(QObject *owner = nullptr);

    Handler OnTimer;
    Handler OnEnabled;
    Handler OnDisabled;

    QString Name() const { return objectName(); }
    void SetName(const QString &name) { setObjectName(name); }
    int Interval() const { return m_timer.interval(); }
    void SetInterval(int ms) { m_timer.setInterval(ms); }
    qint64 Tag = 0;

    bool Enabled() const { return m_timer.isActive(); }
    // Nothing when the value is the current state; else starts or stops the timer and
    // fires OnEnabled or OnDisabled.
    void SetEnabled(bool value);
    // When running: stops and starts again (OnDisabled, then OnEnabled).
    void Restart();
    // Runs OnTimer guarded; the timer's own tick calls it.
    void TimerTick();

private:
    QTimer m_timer;
};

} // namespace frigano
