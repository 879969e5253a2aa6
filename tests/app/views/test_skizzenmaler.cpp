/*
 * Tests RaumSkizzeMalen, which paints a sketch already computed by RaumSkizzeBerechnen onto a
 * canvas. A recording canvas logs each drawing call as text, so the tests check call order and
 * pixel coordinates. The first test builds a sketch from two walls and finds the compass, the red
 * south wall, the door and the centred temperature in the log. The second checks that a sketch
 * with no walls draws nothing.
 */
#include "app/views/skizzenmaler.h"

#include "app/logic/raumskizze.h"

#include "model/konstanten.h"
#include "model/raum.h"

#include "support/fakes.h"
#include "support/raumbau.h"
#include "support/recordingcanvas.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace frigano {
namespace {

TEST(RaumSkizzeMalen, FrameCompassStrokesInTheirColoursAndCentredText)
{
    const QList<tWand> waende
            = {test::flaeche(WandAW, QStringLiteral("S"), 4, 3, QStringLiteral("0,5")),
               test::flaeche(WandIT, QStringLiteral("O"), 1, 2, QStringLiteral("2"))};
    const RaumSkizze s = RaumSkizzeBerechnen(waende, 0, 400, 400, 0, 20);
    test::Recording<TCanvasOri> canvas;
    // Colour setters are logged too, which is needed to find the red pen below.
    canvas.recordSetters = true;
    RaumSkizzeMalen(canvas, s);

    const QStringList &c = canvas.calls;
    const qsizetype kompass = c.indexOf(QRegularExpression(
            QStringLiteral("^Ellipse\\(6,6,90,90\\) solid fill=FFFFFF pen=000000")));
    ASSERT_GE(kompass, 0) << c.join(u'\n').toStdString();
    // The two calls right after the compass circle draw its needle.
    EXPECT_EQ(c.mid(kompass + 1, 2),
              QStringList({QStringLiteral("MoveTo(45,6)"), QStringLiteral("LineTo(45,45)")}));
    // The red south wall is drawn last, on top; the door to the east once, in black.
    const qsizetype rot = c.lastIndexOf(QStringLiteral("SetPenColor 0000FF"));
    ASSERT_GT(rot, kompass);
    // Five calls trace a closed rectangle from x 13 to 80 and y 320 to 344, ending where it began.
    EXPECT_EQ(c.mid(rot + 1, 5),
              QStringList({QStringLiteral("MoveTo(13,320)"),
                           QStringLiteral("LineTo(80,320)"),
                           QStringLiteral("LineTo(80,344)"),
                           QStringLiteral("LineTo(13,344)"),
                           QStringLiteral("LineTo(13,320)")}));
    const QString door = QStringLiteral("MoveTo(332,290)");
    // The door is drawn exactly once, before the red wall.
    EXPECT_EQ(c.count(door), 1);
    EXPECT_LT(c.indexOf(door), rot);

    const test::RecordedText t = canvas.find(QStringLiteral("20°C"));
    ASSERT_EQ(t.page, 0);
    EXPECT_EQ(t.y, 200);
    // Centred on x = 200, half the 400-pixel width passed in: it starts half the text width to the
    // left.
    EXPECT_EQ(t.x, 200 - canvas.TextWidth(QStringLiteral("20°C")) / 2);
    EXPECT_EQ(canvas.GetPenColor(), clBlack);
}

TEST(RaumSkizzeMalen, EmptyPictureDrawsNothing)
{
    test::Recording<TCanvasOri> canvas;
    // With no walls not even the frame or compass is drawn.
    RaumSkizzeMalen(canvas, RaumSkizzeBerechnen({}, -1, 0, 0, 0, 20));
    EXPECT_TRUE(canvas.calls.isEmpty());
}

} // namespace
} // namespace frigano
