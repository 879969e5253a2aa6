/*
 * Tests the window-independent logic of a wait window against a FakeWaitWindow that records each
 * request the core makes of it, with a fixed clock that later() moves forward. Start logs, builds
 * the view and shows the window unless the wait is NoShow. SetPosition, SetProzent and Step move
 * the bar and, depending on the time passed, hand user input to the handler installed in SetUp.
 * That handler records each processing as delivered or held. CancelClicked stops the wait, and
 * Ende hides the window and clears the view.
 */
#include "controls/dialogs/logic/laufbalkenrules.h"
#include "controls/dialogs/waitmessages.h"
#include "controls/dialogs/waitwindowcore.h"

#include "support/fakes.h"

#include <limits>

namespace frigano {
namespace {

// A window that records what the logic asks of it.
class FakeWaitWindow : public WaitWindowHost
{
public:
    // The fields record the window's state and how often each request came, for the assertions.
    bool IsShown() const override { return shown; }
    void ShowWindow() override
    {
        shown = true;
        ++shows;
    }
    void HideWindow() override { shown = false; }
    void RepaintNow() override { ++repaints; }
    void SetWaitCursor(bool Value) override { waitCursor = Value; }
    void ApplyStyle() override { ++styled; }
    void TakeFocus() override { ++focusTaken; }

    bool shown = false;
    int shows = 0;
    int repaints = 0;
    bool waitCursor = false;
    int styled = 0;
    int focusTaken = 0;
};

class WaitWindowTest : public test::FoundationTest
{
protected:
    void SetUp() override
    {
        FoundationTest::SetUp();
        // Each processing's UserInput is recorded; TearDown clears the handler so it cannot write
        // into a destroyed fixture.
        setWaitMessageHandler([this](UserInput input) { processed.append(input); });
    }
    void TearDown() override
    {
        setWaitMessageHandler({});
        FoundationTest::TearDown();
    }
    // Moves the fixed clock on by the given milliseconds; the core's timing rules depend on this
    // clock.
    void later(int ms) { fixedClock.time = fixedClock.time.addMSecs(ms); }
    // The bar's fill end in a 98-pixel area from 0.
    int fillEnd() const
    {
        // LaufbalkenShownPro is applied to BarPro first; 98 means a full bar and 0 an empty one.
        return LaufbalkenFillEnd(QRect(0, 0, 98, 18), LaufbalkenShownPro(core.View().BarPro));
    }

    QList<UserInput> processed;
    FakeWaitWindow window;
    // The core is declared after the window it refers to, so the window is built first and
    // destroyed last.
    WaitWindowCore core{window};
};

TEST_F(WaitWindowTest, StartLogsShowsAndProcessesOnce)
{
    // The arguments are the info text, whether a cancel button shows, and NoShow; the log records
    // the text and the cancel flag.
    core.Start(QStringLiteral("X"), true, false);
    EXPECT_TRUE(debug.lines.contains(QStringLiteral("wartenform.start:X typ:1 Cancelbutton:1")));
    EXPECT_TRUE(window.shown);
    EXPECT_TRUE(core.Running());
    EXPECT_FALSE(window.waitCursor); // a cancellable wait keeps the arrow
    EXPECT_EQ(window.styled, 1);
    const WaitWindowView &v = core.View();
    EXPECT_EQ(v.Caption, QStringLiteral("Bitte warten..."));
    EXPECT_EQ(v.Info, QStringLiteral("X"));
    EXPECT_TRUE(v.CancelVisible);
    // A fresh wait shows "0" as its sub label.
    EXPECT_EQ(v.SubLabel, QStringLiteral("0"));
    EXPECT_TRUE(v.SubLabelVisible);
    // Shown, the application-modal window takes the input itself.
    EXPECT_EQ(processed, QList<UserInput>({UserInput::Delivered}));

    core.Ende();
    EXPECT_TRUE(debug.lines.contains(QStringLiteral("wartenform.ende")));
    EXPECT_FALSE(window.shown);
    EXPECT_EQ(core.View().Caption, QString());

    // Text before "|" is a template whose "%a" takes the first piece after it; the log keeps the
    // raw text.
    core.Start(QStringLiteral("Berechnung %a|Raum 1"), false, true);
    EXPECT_TRUE(debug.lines.contains(
            QStringLiteral("wartenform.start:Berechnung %a|Raum 1 typ:1 Cancelbutton:0")));
    EXPECT_EQ(core.View().Info, QStringLiteral("Berechnung Raum 1"));
    EXPECT_FALSE(core.View().CancelVisible);
    // A wait without a cancel button sets the wait cursor, and Ende takes it away again.
    EXPECT_TRUE(window.waitCursor);
    // Hidden, the user's input stays queued.
    EXPECT_EQ(processed.last(), UserInput::Held);
    core.Ende();
    EXPECT_FALSE(window.waitCursor);
}

TEST_F(WaitWindowTest, NoShowWaitShowsOnlyAfterOneSecond)
{
    // A NoShow wait stays hidden while exactly 1000 ms have passed; only a call after more than a
    // second shows it.
    core.Start(QStringLiteral("kurz"), false, true);
    later(1000);
    core.SetPosition(0.5);
    core.Ende();
    EXPECT_EQ(window.shows, 0);

    core.Start(QStringLiteral("lang"), false, true);
    later(1001);
    core.SetPosition(0.5);
    EXPECT_EQ(window.shows, 1);
    EXPECT_EQ(core.View().BarPro, 0.5);
    core.Ende();
    EXPECT_FALSE(window.shown);
}

TEST_F(WaitWindowTest, SamePositionAgainProcessesNothing)
{
    core.Start(QStringLiteral("X"), false, false);
    processed.clear();
    // 251 ms after Start a new position is processed once.
    later(251);
    core.SetPosition(0.3);
    EXPECT_EQ(processed.size(), 1);
    const int repaints = window.repaints;
    later(100);
    // The same position again, 100 ms later, neither processes nor repaints.
    core.SetPosition(0.3);
    EXPECT_EQ(processed.size(), 1);
    EXPECT_EQ(window.repaints, repaints);
    // Within 250 ms of the last processing a new position repaints without processing.
    later(150);
    core.SetPosition(0.4);
    EXPECT_EQ(processed.size(), 1);
    EXPECT_EQ(window.repaints, repaints + 1);
    // Once a position is set, the sub label is empty.
    EXPECT_EQ(core.View().SubLabel, QString());
    // SetProzent takes whole percent: 45 becomes the position 0.45 and the bar text "45 %".
    core.SetProzent(45);
    EXPECT_EQ(core.Position(), 0.45);
    EXPECT_EQ(LaufbalkenText(core.View().BarPro), QStringLiteral("45 %"));
}

TEST_F(WaitWindowTest, HundredStepsFillTheBarFromTheTwoHundredthItIsEmpty)
{
    core.Start(QStringLiteral("X"), false, false);
    processed.clear();
    // At step 99 the bar is short of full, it is full at step 100 and still at step 199, and step
    // 200 empties it.
    for (int i = 1; i <= 200; ++i) {
        core.Step();
        if (i == 99) {
            EXPECT_LT(fillEnd(), 98);
        }
        if (i == 100 || i == 199) {
            SCOPED_TRACE(i);
            EXPECT_EQ(fillEnd(), 98);
        }
    }
    EXPECT_EQ(fillEnd(), 0);
    // The clock stood still: no step processed events.
    EXPECT_TRUE(processed.isEmpty());
    // After 501 ms one step processes events; steps with the clock standing still never do.
    later(501);
    core.Step();
    EXPECT_EQ(processed.size(), 1);
}

TEST_F(WaitWindowTest, CloseRefusedWhileRunningAndCancelWaitsForEnde)
{
    core.Start(QStringLiteral("Drucken"), true, false);
    // While running, Close is refused, the window stays up, and losing activation pulls the focus
    // back.
    EXPECT_FALSE(core.Close());
    EXPECT_TRUE(window.shown);
    core.Deactivated();
    EXPECT_EQ(window.focusTaken, 1);

    // Cancel logs and stops the wait but leaves the window shown until Ende; a later loss of
    // activation no longer takes the focus.
    core.CancelClicked();
    EXPECT_TRUE(debug.lines.contains(QStringLiteral("wartenform.Cancelbutton")));
    EXPECT_FALSE(core.Running());
    EXPECT_TRUE(window.shown);
    core.Deactivated();
    EXPECT_EQ(window.focusTaken, 1);
    core.Ende();
    EXPECT_FALSE(window.shown);
    // Ende resets both the position and the bar to zero.
    EXPECT_EQ(core.Position(), 0.0);
    EXPECT_EQ(core.View().BarPro, 0.0);
}

TEST_F(WaitWindowTest, InfoShowsAnAmpersandAsItself)
{
    core.Start(QStringLiteral("X"), false, false);
    const int repaints = window.repaints;
    // The log keeps the raw text, the view doubles each "&", and the window repaints at once.
    core.SetInfo(QStringLiteral("A & B"));
    EXPECT_TRUE(debug.lines.contains(QStringLiteral("wartenform.setinfo:A & B")));
    // Doubled, the accelerator form that shows one "&".
    EXPECT_EQ(core.View().Info, QStringLiteral("A && B"));
    EXPECT_EQ(window.repaints, repaints + 1);
    // Pieces put into the template are doubled too: "&7" shows as "&&7".
    core.SetInfo(QStringLiteral("Seite %a von %b|3|&7"));
    EXPECT_EQ(core.View().Info, QStringLiteral("Seite 3 von &&7"));
    core.Ende();
}

TEST_F(WaitWindowTest, OutsideAWaitTheWindowStaysHidden)
{
    // Ende without Start, positions without a wait, positions out of range.
    core.Ende();
    // Ende without Start and moves outside a wait never show the window.
    later(5000);
    core.SetPosition(0.5);
    core.Step();
    EXPECT_EQ(window.shows, 0);
    EXPECT_FALSE(core.Running());

    core.Start(QStringLiteral("X"), false, false);
    // Values below 0, above 1, NaN and infinities each leave the bar empty.
    for (const double x : {-3.0,
                           1e300,
                           -1e300,
                           std::numeric_limits<double>::quiet_NaN(),
                           std::numeric_limits<double>::infinity(),
                           2.5}) {
        core.SetPosition(x);
        EXPECT_EQ(fillEnd(), 0);
    }
    core.Step();
    // A second Ende in a row is harmless.
    core.Ende();
    core.Ende();
    EXPECT_FALSE(window.shown);
}

TEST_F(WaitWindowTest, NewWaitStartsWithAnEmptyBar)
{
    // A NoShow wait that ended hidden keeps no fraction for the next one.
    core.Start(QStringLiteral("A"), false, true);
    core.SetPosition(0.7);
    core.Ende();
    core.Start(QStringLiteral("B"), false, false);
    // The next Start clears the 0.7 kept from the hidden wait.
    EXPECT_EQ(core.View().BarPro, 0.0);
    core.SetPosition(0.0);
    EXPECT_EQ(fillEnd(), 0);
    core.Ende();
}

} // namespace
} // namespace frigano
