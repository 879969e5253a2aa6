/*
 * Installs the application style and wraps each event delivery in exception handlers. An exception
 * that escapes is logged with the receiver's class name, and a report dialog is queued to run
 * after the event returns; m_reportWaiting keeps a second report from being queued while one waits
 * or shows.
 */
#include "application.h"

#include "anwendungsstil.h"

#include "base/log.h"
#include "base/rangeerror.h"
#include "base/uiservices.h"

#include <QMetaObject>

#include <exception>

namespace frigano {

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setStyle(new Anwendungsstil);
}

Application::~Application() = default;

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const RangeError &e) {
        caught(receiver, QString::fromStdString(e.what()));
    } catch (const std::exception &e) {
        caught(receiver, QString::fromStdString(e.what()));
    } catch (...) {
        // Exceptions of an unknown type get a fixed message.
        caught(receiver, QStringLiteral("Unbekannter Fehler"));
    }
    return false;
}

void Application::caught(QObject *receiver, const QString &message)
{
    const QString where = receiver ? QString::fromLatin1(receiver->metaObject()->className())
                                   : QStringLiteral("-");
    Log(QStringLiteral("Exception in ") + where + QStringLiteral(": ") + message, 0);
    if (m_reportWaiting) {
        return;
    }
    m_reportWaiting = true;
    // The report is a modal dialog: it must not run inside the handler that failed.
    QMetaObject::invokeMethod(
            this,
            [this, message] {
                struct Done
                {
                    bool &waiting;
                    // Clears the flag when the dialog ends, also when ErrorReportDlg throws, so
                    // later errors are reported again.
                    ~Done() { waiting = false; }
                } done{m_reportWaiting};
                ErrorReportDlg(message);
            },
            Qt::QueuedConnection);
}

} // namespace frigano
