#pragma once

#include <QString>

namespace frigano {

// What the wait window's logic needs of the window; the form implements it, tests fake it.
class WaitWindowHost
{
public:
    virtual ~WaitWindowHost();

    virtual bool IsShown() const = 0;
    // Shows the window at once, application-modal, without a modal loop.
    virtual void ShowWindow() = 0;
    virtual void HideWindow() = 0;
    // Repaints the shown window at once from the core's View.
    virtual void RepaintNow() = 0;
    // The hourglass (true) or the default mouse cursor.
    virtual void SetWaitCursor(bool Value) = 0;
    // The form styling, applied when the modern look is on.
    virtual void ApplyStyle() = 0;
    // Takes the focus back to the window.
    virtual void TakeFocus() = 0;
};

// What the window shows.
struct WaitWindowView
{
    // The window caption; empty until the window is shown.
    QString Caption;
    // The info line with "&" doubled, so it shows as itself.
    QString Info;
    bool CancelVisible = false;
    // The bar's fraction (0 to 1; see TLaufbalken for other values) and its percentage.
    double BarPro = 0.0;
    bool BarShowText = true;
    QString SubLabel;
    bool SubLabelVisible = false;
};

// The wait window's logic: a wait runs from Start to Ende; progress is a fraction 0 to 1
// (no pause, no counters). Times come from the injected clock, event processing goes through
// processWaitMessages: with the user's input delivered while the (application-modal) window
// is shown, held while it is hidden, so no handler of the program is entered again during a
// wait. Processing runs at most every 250 ms on a new position and every 500 ms on a step.
class WaitWindowCore
{
public:
    // The window as created: no caption, not running, position 0, times now.
    explicit WaitWindowCore(WaitWindowHost &Host);

    // Logs "wartenform.start:" + Text + " typ:1 Cancelbutton:" + 1 / 0; the hourglass
    // without Cancel; position and bar 0; the info line Text (placeholders filled); the
    // cancel button exactly with Cancel; the sub-label "0"; styling; start and processing
    // times now; Running. Unless NoShow the window shows at once. Then events are processed
    // once.
    void Start(const QString &Text, bool Cancel, bool NoShow);
    // While a wait runs and the window is hidden, it shows once the wait lasts more than 1 s.
    // A new position goes to the bar and empties the sub-label; the shown window is repainted
    // and processes events when more than 250 ms passed since the last time. The same
    // position again changes nothing.
    void SetPosition(double X);
    // SetPosition(P / 100).
    void SetProzent(int P);
    // SetPosition(position + 0.01), then events when more than 500 ms passed.
    void Step();
    // Logs "wartenform.setinfo:" + Text; the info line Text with "&" doubled (placeholders
    // filled); repaints.
    void SetInfo(const QString &Text);
    // Logs "wartenform.ende", the default cursor, not running, closes the shown window. Also
    // without Start.
    void Ende();

    bool Running() const { return m_running; }
    double Position() const { return m_position; }
    const WaitWindowView &View() const { return m_view; }

    // The window was shown: caption "Bitte warten..." when empty, running, the bar at the
    // position.
    void Shown();
    // The window asks to close: refused (false) while running; otherwise caption and position
    // reset and the window hidden.
    bool Close();
    // "&Abbruch": logs "wartenform.Cancelbutton" and stops running; the window stays until
    // the caller's Ende.
    void CancelClicked();
    // The window lost the focus: it takes it back while running.
    void Deactivated();

private:
    void show();
    void process();
    qint64 sinceMs(qint64 Then) const;

    WaitWindowHost &m_host;
    WaitWindowView m_view;
    double m_position = 0.0;
    qint64 m_startMs = 0;
    qint64 m_lastProcessingMs = 0;
    bool m_running = false;
};

} // namespace frigano
