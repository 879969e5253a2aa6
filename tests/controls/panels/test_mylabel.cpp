/*
 * Tests TMyLabel captions and sizing: %a and %P placeholders, wrapping under autoheight, measuring
 * under autosize, and the click marker that appears once OnClick is set. Expected sizes are
 * measured with MarkupTextWidth and MarkupTextHeight on a TCanvasOri in the label's own font, so
 * they follow the font the test environment supplies.
 */
#include "controls/core/plainpanel.h"
#include "controls/panels/mylabel.h"

#include "draw/canvas.h"
#include "draw/markup.h"

#include "support/uitest.h"

namespace frigano {
namespace {

using MyLabelTest = test::UiTest;

// Gives the markup height of a single character in the widget's font, so label heights can be
// checked as whole numbers of lines.
int lineHeight(const QWidget &w)
{
    TCanvasOri canvas;
    canvas.SetFont(CanvasFontOf(w.font()));
    return MarkupTextHeight(&canvas, QStringLiteral("x"));
}

TEST_F(MyLabelTest, PlaceholdersAreFilledOnlyWithPercentA)
{
    TMyLabel label;
    // The part after the bar fills %a, giving 40 in the text. A caption with a bar but no %a, as
    // set next, is kept whole, bar included.
    label.SetCaption(QStringLiteral("Text ist zu lang (max. %a Zeichen)|") + QString::number(40));
    EXPECT_EQ(label.Caption(), QStringLiteral("Text ist zu lang (max. 40 Zeichen)"));
    label.SetCaption(QStringLiteral("Räume|Etagen"));
    EXPECT_EQ(label.Caption(), QStringLiteral("Räume|Etagen"));

    // The value is stored first so that %P has something to fill when SetCaptionX is called.
    label.SetCaptionXValue(0, QStringLiteral("EG"));
    label.SetCaptionX(QStringLiteral("Etage %P"));
    EXPECT_EQ(label.Caption(), QStringLiteral("Etage EG"));
}

TEST_F(MyLabelTest, AutoheightWrapsAndShrinksToTheWidestLine)
{
    PlainPanel panel;
    // Parented to the panel, which deletes it through Qt ownership.
    auto *label = new TMyLabel(&panel);
    label->resize(100, 20);
    label->SetCaption(QStringLiteral("ab cd ef gh ij kl mn op qr st uv wx yz ab cd ef gh"));
    label->SetAutoheight(true);
    const int h = lineHeight(*label);
    // The wrapped height is a whole number of lines, at least three at this width. The width
    // shrinks to the widest line, which lies between 80 and 99 here, and autosize stays off.
    EXPECT_EQ(label->height() % h, 0);
    EXPECT_GE(label->height() / h, 3);
    EXPECT_LT(label->width(), 100);
    EXPECT_GE(label->width(), 80);
    EXPECT_FALSE(label->Autosize());

    // The same caption again changes nothing, also not the size set meanwhile.
    label->resize(300, 5);
    label->SetCaption(label->Caption());
    EXPECT_EQ(label->size(), QSize(300, 5));
}

TEST_F(MyLabelTest, AutosizeTakesOneLineOrAllItsLineBreaks)
{
    TMyLabel label;
    label.SetAutosize(true);
    label.SetCaption(QStringLiteral("Außentemperatur °(teta °(sub a"));
    TCanvasOri canvas;
    canvas.SetFont(CanvasFontOf(label.font()));
    // Autosize adds 2 pixels to both the measured markup width and the measured height.
    EXPECT_EQ(label.width(), MarkupTextWidth(&canvas, label.Caption()) + 2);
    EXPECT_EQ(label.Height(), MarkupTextHeight(&canvas, label.Caption()) + 2);

    label.SetCaption(QStringLiteral("A\r\nB"));
    EXPECT_GE(label.height(), 2 * lineHeight(label));
}

TEST_F(MyLabelTest, ClickMarkerShowsForAClickableLabel)
{
    PlainPanel panel;
    auto *label = new TMyLabel(&panel);
    label->SetCaption(QStringLiteral("Details"));
    const QImage plain = label->grab().toImage();
    int clicks = 0;
    label->OnClick = [&](QObject *) { ++clicks; };
    // Only assigning OnClick changes the painted image. Turning the marker off gives back the
    // plain image.
    EXPECT_NE(label->grab().toImage(), plain);
    label->SetClickmarker(false);
    EXPECT_EQ(label->grab().toImage(), plain);
}

} // namespace
} // namespace frigano
