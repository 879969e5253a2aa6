/*
 * Screen geometry, clipboard text and event pumping for the program's windows. Centring uses the
 * primary screen's work area, or the parent's size. The clipboard functions pass text through
 * viaAnsi and do nothing without a GUI application. myProcessMessages first calls the handler
 * stored by setHideHintHandler.
 */
#include "screen.h"

#include "base/codec1252.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace frigano {

namespace {

// The clipboard exists only under a GUI application.
QClipboard *clipboardOrNull()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance())
                   ? QGuiApplication::clipboard()
                   : nullptr;
}

// A function-local static, so the handler exists and is empty until a caller installs one.
std::function<void()> &hideHintHandler()
{
    static std::function<void()> handler;
    return handler;
}

} // namespace

QRect GetWorkArea(bool ScreenArea)
{
    Q_UNUSED(ScreenArea)
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QPoint CenteredTopLeft(const QRect &Area, const QSize &Size)
{
    // Integer division cuts toward zero, as the formula's "div" does.
    return QPoint(Area.x() + Area.width() / 2 - Size.width() / 2 + 1,
                  Area.y() + Area.height() / 2 - Size.height() / 2 + 1);
}

void CenterControl(QWindow &Control, bool ScreenArea)
{
    QRect area;
    // A window without a parent uses the work area even when ScreenArea is false.
    if (!ScreenArea && Control.parent()) {
        area = QRect(QPoint(0, 0), Control.parent()->size());
    } else {
        area = GetWorkArea(true);
    }
    // Uses the frame size, so decorations are centred too. An area of 1920 x 1040 at (0, 0) with
    // an 800 x 600 frame gives (561, 221).
    Control.setFramePosition(CenteredTopLeft(area, Control.frameGeometry().size()));
}

QString ClipboardGetTextW()
{
    const QClipboard *clipboard = clipboardOrNull();
    return clipboard ? viaAnsi(clipboard->text()) : QString();
}

void ClipboardSetTextW(const QString &Text)
{
    QClipboard *clipboard = clipboardOrNull();
    if (!clipboard) {
        return;
    }
    // Clearing first means an empty Text leaves the clipboard empty rather than holding an empty
    // string.
    clipboard->clear();
    if (!Text.isEmpty()) {
        clipboard->setText(viaAnsi(Text));
    }
}

void myProcessMessages()
{
    // An empty std::function tests false, so with no handler only events are processed.
    if (hideHintHandler()) {
        hideHintHandler()();
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void setHideHintHandler(std::function<void()> handler)
{
    hideHintHandler() = std::move(handler);
}

} // namespace frigano
