/*
 * Tests the compass, which holds eight radio buttons with degree captions on a circle around a
 * painted disk and keeps the checked direction as Winkel. Button places are compared with the
 * KompassRadius and KompassKnopfPos helpers. The tests also cover the mirror-axis mode, which
 * hides buttons and folds the angle, and the painted disk, needle and button hints.
 */
#include "controls/tools/compass.h"

#include "controls/choice/myradiobutton.h"

#include "support/recordingcanvas.h"
#include "support/uitest.h"

#include <QTest>

namespace frigano {
namespace {

using CompassTest = test::UiTest;

TEST_F(CompassTest, CreatedWithDegreeCaptionsOnTheCircleAndNorthChecked)
{
    TCompass c;
    EXPECT_EQ(c.size(), QSize(200, 200));
    EXPECT_EQ(c.Winkel(), 0);
    EXPECT_FALSE(c.TabStop());
    EXPECT_EQ(c.Knopf(3)->Caption(), QStringLiteral("135°"));
    for (int i = 0; i < 8; ++i) {
        TMyRadioButton *b = c.Knopf(i);
        // Each button is exactly its caption's text width plus 18 pixels wide.
        EXPECT_EQ(b->width(), b->TextWidthW(b->Caption()) + 18) << i;
    }
    // The radius takes button 0's own width, set before the buttons are placed.
    const int r = KompassRadius(c.size(), c.Knopf(0)->width());
    EXPECT_EQ(c.Knopf(2)->pos(), KompassKnopfPos(c.size(), r, 0, 2, c.Knopf(2)->size()));
    c.show();
    // Resizing a shown compass must place the buttons again on the new radius.
    c.resize(300, 240);
    const int r2 = KompassRadius(c.size(), c.Knopf(0)->width());
    EXPECT_EQ(c.Knopf(6)->pos(), KompassKnopfPos(c.size(), r2, 0, 6, c.Knopf(6)->size()));
}

TEST_F(CompassTest, MirrorWinkelAndClicks)
{
    TCompass c;
    int changes = 0;
    c.OnChange = [&](QObject *) { ++changes; };
    c.SetWinkel(5);
    // Mirroring turns angle 5 into 1 and hides button 5. Leaving the mode keeps angle 1 and shows
    // the button again.
    c.SetSpiegelAchse(true);
    EXPECT_EQ(c.Winkel(), 1);
    EXPECT_FALSE(c.Knopf(5)->Visible());
    c.SetSpiegelAchse(false);
    EXPECT_EQ(c.Winkel(), 1);
    EXPECT_TRUE(c.Knopf(5)->Visible());
    // An angle of 8 leaves the angle at 1.
    c.SetWinkel(8);
    EXPECT_EQ(c.Winkel(), 1);
    // None of these set calls fired OnChange. Below, only a click on a different button does.
    EXPECT_EQ(changes, 0);

    c.show();
    QTest::mouseClick(c.Knopf(6), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(c.Winkel(), 6);
    EXPECT_EQ(changes, 1);
    // Clicking the already checked button fires no second change.
    QTest::mouseClick(c.Knopf(6), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(changes, 1);
}

TEST_F(CompassTest, PaintsTheDiskAndTheNeedleOrAxisAndSetsTheHints)
{
    TCompass c;
    c.SetWinkel(2);
    test::Recording<TCanvasOri> canvas;
    // On the 200 by 200 compass the disk spans 50..150 around the centre 100,100. Angle 2 draws
    // the needle 40 pixels to the right of the centre, 2 wide.
    c.Paint(canvas);
    ASSERT_GE(canvas.calls.size(), 3);
    EXPECT_TRUE(canvas.calls.at(0).startsWith(QStringLiteral("Ellipse(50,50,150,150) solid")))
            << canvas.calls.at(0).toStdString();
    EXPECT_EQ(canvas.calls.mid(1, 2),
              QStringList({QStringLiteral("MoveTo(100,100)"), QStringLiteral("LineTo(140,100)")}));
    EXPECT_EQ(canvas.lines.at(0).width, 2);
    EXPECT_EQ(c.Knopf(1)->Hint(), QStringLiteral("NO -> SO"));

    // With the mirror axis the line runs through the centre from 60 to 140, and button 0 has no
    // hint.
    c.SetSpiegelAchse(true);
    test::Recording<TCanvasOri> mirrored;
    c.Paint(mirrored);
    EXPECT_EQ(mirrored.calls.mid(1, 2),
              QStringList({QStringLiteral("MoveTo(60,100)"), QStringLiteral("LineTo(140,100)")}));
    EXPECT_EQ(c.Knopf(0)->Hint(), QString());
}

} // namespace
} // namespace frigano
