/*
 * Implements the wait window's logic against WaitWindowHost. Start resets the view and the
 * position and marks the wait as running. The progress setters update the view and pace event
 * processing by the time elapsed on clock(), and Ende stops the wait and closes the window. The
 * window calls Shown, Close, CancelClicked and Deactivated for its own events. All times are
 * milliseconds since the epoch.
 */
#include "waitwindowcore.h"

#include "waitmessages.h"

#include "base/clock.h"
#include "base/log.h"
#include "base/numeric.h"
#include "base/numformat.h"
#include "base/textcollector.h"

namespace frigano {

namespace {

qint64 nowMs()
{
    return clock().now().toMSecsSinceEpoch();
}

} // namespace

WaitWindowHost::~WaitWindowHost() = default;

// Both times start at construction, so sinceMs gives sensible values even before Start.
WaitWindowCore::WaitWindowCore(WaitWindowHost &Host)
    : m_host(Host)
    , m_startMs(nowMs())
    , m_lastProcessingMs(m_startMs)
{ }

void WaitWindowCore::Start(const QString &Text, bool Cancel, bool NoShow)
{
    Log(QStringLiteral("wartenform.start:") + Text + QStringLiteral(" typ:1 Cancelbutton:")
                + (Cancel ? QStringLiteral("1") : QStringLiteral("0")),
        0);
    // Sets the hourglass only when there is no cancel button; Ende restores the cursor either way.
    if (!Cancel) {
        m_host.SetWaitCursor(true);
    }
    m_position = 0.0;
    // The bar follows the position: a wait that never showed keeps no old fraction.
    m_view.BarPro = 0.0;
    m_view.Info = TranslateText(Text);
    m_view.CancelVisible = Cancel;
    m_view.BarShowText = true;
    // The sub-label shows position 0 until the first new position empties it.
    m_view.SubLabel = myFloatToStr(0, false, false, m_position);
    m_view.SubLabelVisible = true;
    m_host.ApplyStyle();
    m_startMs = nowMs();
    m_lastProcessingMs = m_startMs;
    // Running is set before show, so Shown keeps it set and the close requests that processing may
    // trigger are refused.
    m_running = true;
    if (!NoShow) {
        show();
    }
    // Processes events even with NoShow; while the window is hidden, the user's input stays
    // queued.
    process();
}

void WaitWindowCore::SetPosition(double X)
{
    // Outside a wait the window stays hidden: shown, it would hold the program (it refuses
    // to close while running and keeps the input to itself).
    if (m_running && !m_host.IsShown() && sinceMs(m_startMs) > 1000) {
        show();
    }
    if (nearlyEqual(X, m_position, 0.0)) {
        return;
    }
    m_position = X;
    m_view.BarPro = X;
    m_view.SubLabel.clear();
    if (m_host.IsShown()) {
        m_host.RepaintNow();
        // Example: with a new position every 100 ms, the calls at 100 and 200 ms only repaint, and
        // the one at 300 ms processes events; so events are processed about every 300 ms.
        if (sinceMs(m_lastProcessingMs) > 250) {
            process();
        }
    }
}

void WaitWindowCore::SetProzent(int P)
{
    SetPosition(P / 100.0);
}

void WaitWindowCore::Step()
{
    // One step is 0.01, so 100 steps reach 1.0. The 500 ms check also covers a hidden window,
    // where SetPosition never processes events.
    SetPosition(m_position + 0.01);
    if (sinceMs(m_lastProcessingMs) > 500) {
        process();
    }
}

void WaitWindowCore::SetInfo(const QString &Text)
{
    Log(QStringLiteral("wartenform.setinfo:") + Text, 0);
    QString shown = Text;
    // Example: "A & B" becomes "A && B", which the info line draws as "A & B".
    shown.replace(QStringLiteral("&"), QStringLiteral("&&"));
    m_view.Info = TranslateText(shown);
    if (m_host.IsShown()) {
        m_host.RepaintNow();
    }
}

void WaitWindowCore::Ende()
{
    Log(QStringLiteral("wartenform.ende"), 0);
    m_host.SetWaitCursor(false);
    // Running is cleared before Close, because Close refuses while a wait runs.
    m_running = false;
    if (m_host.IsShown()) {
        Close();
    }
}

void WaitWindowCore::Shown()
{
    if (m_view.Caption.isEmpty()) {
        m_view.Caption = TranslateText(QStringLiteral("Bitte warten..."));
    }
    m_running = true;
    // Brings the bar up to a position that was set while the window was hidden.
    m_view.BarPro = m_position;
}

bool WaitWindowCore::Close()
{
    if (m_running) {
        return false;
    }
    m_view.Caption.clear();
    m_position = 0.0;
    m_view.BarPro = 0.0;
    m_host.HideWindow();
    return true;
}

void WaitWindowCore::CancelClicked()
{
    Log(QStringLiteral("wartenform.Cancelbutton"), 0);
    // Only stops the run; the caller has to see Running turn false and call Ende, which closes the
    // window.
    m_running = false;
}

void WaitWindowCore::Deactivated()
{
    if (m_running) {
        m_host.TakeFocus();
    }
}

void WaitWindowCore::show()
{
    m_host.ShowWindow();
    Shown();
    m_host.RepaintNow();
}

void WaitWindowCore::process()
{
    // The shown window is application-modal, so delivered input can reach only it. While it is
    // hidden, input is held so that no program handler runs again in the middle of the wait.
    processWaitMessages(m_host.IsShown() ? UserInput::Delivered : UserInput::Held);
    m_lastProcessingMs = nowMs();
}

qint64 WaitWindowCore::sinceMs(qint64 Then) const
{
    return nowMs() - Then;
}

} // namespace frigano
