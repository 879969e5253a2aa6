#pragma once

#include <QApplication>
#include <QString>

namespace frigano {

// The program's application object. Its event delivery is the one place where exceptions
// stop: a RangeError or any other exception that escapes an event handler is logged, the
// event counts as not handled, and once the event has returned the error report
// (ErrorReportDlg) shows its message. While one report waits or shows, further exceptions
// are only logged.
class Application : public QApplication
{
    Q_OBJECT
public:
    Application(int &argc, char **argv);
    ~Application() override;

    bool notify(QObject *receiver, QEvent *event) override;

private:
    void caught(QObject *receiver, const QString &message);

    bool m_reportWaiting = false;
};

} // namespace frigano
