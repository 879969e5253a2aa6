/*
 * Tests the progress bar TLaufbalken and the free rules behind it. LaufbalkenText turns a fraction
 * into a truncated percent label, and LaufbalkenShownPro decides which fraction is shown.
 * LaufbalkenFillEnd turns that fraction into the x where the fill ends inside an area. The paint
 * tests record canvas calls to see how the text is split across the fill. The last test uses the
 * fixed clock and a wait-message handler to see how often setting a position lets events run.
 */
#include "controls/dialogs/laufbalken.h"
#include "controls/dialogs/logic/laufbalkenrules.h"
#include "controls/dialogs/waitmessages.h"

#include "support/recordingcanvas.h"
#include "support/uitest.h"

#include <cmath>
#include <limits>

namespace frigano {
namespace {

// NaN and the infinities are the inputs that are not finite numbers.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(LaufbalkenRules, PercentageIsCutWithATinyTolerance)
{
    struct Case
    {
        double pro;
        const char *text;
    };
    // 0.29, 0.57 and 0.58 lie just below their percent in binary.
    const QList<Case> cases{{0.45, "45 %"},
                            {0.29, "29 %"},
                            {0.57, "57 %"},
                            {0.58, "58 %"},
                            {0.0, "0 %"},
                            {0.999999, "99 %"},
                            {1.0, "100 %"},
                            {1.5, "150 %"},
                            {0.4599, "45 %"},
                            {-0.3, "-30 %"},
                            {-0.004, "0 %"},
                            {kNaN, "0 %"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pro);
        EXPECT_EQ(LaufbalkenText(c.pro), QString::fromUtf8(c.text));
    }
    // For a huge negative value only the suffix is checked.
    EXPECT_TRUE(LaufbalkenText(-1e300).endsWith(QStringLiteral(" %")));
}

TEST(LaufbalkenRules, ShownFractionAndFillEnd)
{
    struct Case
    {
        double pro;
        double shown;
        int fillEnd;
    };
    // Area 1..98 (a 100-pixel bar inside its frame).
    const QRect area(1, 1, 98, 18);
    // Fractions of 2 and more, the infinities and NaN are shown as 0, while values between 1 and 2
    // and negatives stay. The fill end is 1 + Round(98 × shown), held between 1 and 99: 0.45 gives
    // 1 + Round(44.1) = 45, 1.5 is held at 99 and -0.5 at 1.
    const QList<Case> cases{{0.45, 0.45, 45},
                            {0.0, 0.0, 1},
                            {1.0, 1.0, 99},
                            {1.5, 1.5, 99},
                            {1.999, 1.999, 99},
                            {2.0, 0.0, 1},
                            {1e300, 0.0, 1},
                            {-0.5, -0.5, 1},
                            {-1e300, -1e300, 1},
                            {kNaN, 0.0, 1},
                            {kInf, 0.0, 1},
                            {-kInf, 0.0, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pro);
        const double shown = LaufbalkenShownPro(c.pro);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(LaufbalkenFillEnd(area, shown), c.fillEnd);
    }
    // Held before rounding: a fraction between 1 and 2 is never wider than the area.
    EXPECT_EQ(LaufbalkenFillEnd(area, 1e300), 99);
    EXPECT_EQ(LaufbalkenFillEnd(area, kNaN), 1);
    // An area of negative width puts the fill end at its left edge, 0.
    EXPECT_EQ(LaufbalkenFillEnd(QRect(0, 0, -5, 3), 0.5), 0);
}

using LaufbalkenTest = test::UiTest;

TEST_F(LaufbalkenTest, TextOverTheFillInTheBackgroundAndBeyondItInTheFontColour)
{
    TLaufbalken bar;
    EXPECT_EQ(bar.size(), QSize(100, 20));
    // Event processing is switched off so that SetPro and painting do not run the event loop.
    bar.SetDoProcessMessages(false);
    bar.SetFarbeFont(0x000080);
    bar.SetPro(0.45);
    test::RecordingCanvas canvas;
    bar.Paint(canvas);
    // "45 %" is 28 wide in the recording font, so it starts at 36; the fill ends at
    // 1 + Round(98 × 0.45) = 45.
    const QStringList texts = canvas.calls.filter(QStringLiteral("45 %"));
    EXPECT_EQ(texts,
              QStringList({QStringLiteral("TextRect(1,1,99,19,36,4,\"45 %\") color=FFFFFF"),
                           QStringLiteral("TextRect(45,1,73,19,36,4,\"45 %\") color=000080")}));

    // Left of the text the fill ends early: one plain text in the font colour.
    bar.SetPro(0.1);
    test::RecordingCanvas low;
    bar.Paint(low);
    EXPECT_EQ(low.calls.filter(QStringLiteral("%")),
              QStringList({QStringLiteral("TextOut(36,4,\"10 %\") color=000080")}));

    // Without frame and text only the fill's parts are drawn.
    bar.SetRahmen(false);
    bar.SetShowText(false);
    test::RecordingCanvas plain;
    bar.Paint(plain);
    for (const QString &call : std::as_const(plain.calls)) {
        EXPECT_TRUE(call.startsWith(QStringLiteral("FillRect("))) << call.toStdString();
    }
}

TEST_F(LaufbalkenTest, PositionsOfTwoAndMoreOrNoNumberPaintAnEmptyBar)
{
    TLaufbalken bar;
    bar.SetDoProcessMessages(false);
    // Pro() itself reads 0 after each of these values, and the narrower "0 %" is placed at 39.
    for (const double pro : {2.0, 7.5, 1e300, kNaN, kInf, -kInf}) {
        SCOPED_TRACE(pro);
        bar.SetPro(pro);
        test::RecordingCanvas canvas;
        bar.Paint(canvas);
        EXPECT_EQ(bar.Pro(), 0.0);
        EXPECT_EQ(canvas.calls.filter(QStringLiteral("%")),
                  QStringList({QStringLiteral("TextOut(39,4,\"0 %\") color=FF000008")}));
    }
    // A huge negative value is kept as given, and painting and grabbing still give 100×20.
    bar.SetPro(-1e300);
    test::RecordingCanvas negative;
    bar.Paint(negative);
    EXPECT_EQ(bar.Pro(), -1e300);
    EXPECT_EQ(bar.grab().size(), QSize(100, 20));
}

TEST_F(LaufbalkenTest, ProcessesEventsAtMostEvery50Milliseconds)
{
    QList<UserInput> calls;
    // The handler records each time the bar lets events run.
    setWaitMessageHandler([&](UserInput input) { calls.append(input); });
    TLaufbalken bar;
    // There is no call at the start time, then one call with Held after 50 ms. A further 49 ms is
    // too soon for another call.
    bar.SetPro(0.1);
    EXPECT_TRUE(calls.isEmpty());
    fixedClock.time = fixedClock.time.addMSecs(50);
    bar.SetPro(0.2);
    EXPECT_EQ(calls, QList<UserInput>({UserInput::Held}));
    fixedClock.time = fixedClock.time.addMSecs(49);
    bar.SetPro(0.3);
    EXPECT_EQ(calls.size(), 1);
    fixedClock.time = fixedClock.time.addMSecs(100);
    bar.SetPro(0.3); // the same value: nothing
    EXPECT_EQ(calls.size(), 1);
    // With processing off, no call is made.
    bar.SetDoProcessMessages(false);
    bar.SetPro(0.4);
    EXPECT_EQ(calls.size(), 1);
    // The handler is cleared so it does not reach later tests.
    setWaitMessageHandler({});
}

} // namespace
} // namespace frigano
