#include "controls/listview/listviewcore.h"

#include "controls/listview/mylistitem.h"

#include "fakelisthost.h"
#include "support/fakes.h"

#include "draw/stil.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace frigano {
namespace {

// The view of these tests: 200 x 150 with a one-pixel frame, 8-point font (-11), so a line
// is 17 pixels high, the header 18 and the rows start at y 19.
class ListPaintTest : public test::ListViewFixture
{
protected:
    static int rowTop(int Row) { return 19 + 17 * Row; }
    void paint()
    {
        view.PreparePaint();
        canvas.calls.clear();
        canvas.texts.clear();
        view.Paint(canvas);
    }
    // The fill colour of the row whose rectangle starts at Top, "" when it was not filled.
    QString rowFill(int Top) const
    {
        const QRegularExpression fill(
                QStringLiteral("^FillRect\\(0,%1,\\d+,%2\\) (\\w+)$").arg(Top).arg(Top + 17));
        QString colour;
        for (const QString &call : canvas.calls) {
            const QRegularExpressionMatch match = fill.match(call);
            if (match.hasMatch()) {
                colour = match.captured(1);
            }
        }
        return colour;
    }
    // The calls drawn between Top and Top + 17 (by their first y), in order.
    QStringList callsOfRow(const QString &Prefix, int Top) const
    {
        QStringList found;
        const QRegularExpression ys(QStringLiteral("^\\w+\\(-?\\d+,(-?\\d+)"));
        for (const QString &call : canvas.calls) {
            const QRegularExpressionMatch match = ys.match(call);
            const int y = match.hasMatch() ? match.captured(1).toInt() : -1;
            if (call.startsWith(Prefix) && y >= Top && y < Top + 17) {
                found << call;
            }
        }
        return found;
    }

    test::RecordingCanvas canvas;
};

TEST_F(ListPaintTest, LineAndHeaderHeightOfAnEightPointFont)
{
    EXPECT_EQ(view.LineHeight(), 17);
    EXPECT_EQ(view.HeaderHeight(), 18);
    // An image list 20 high makes the line 21.
    TImageList images;
    images.Height = 20;
    view.SetSmallimages(&images);
    view.SetFontSize(8);
    EXPECT_EQ(view.LineHeight(), 21);
    EXPECT_EQ(view.HeaderHeight(), 22);
}

TEST_F(ListPaintTest, EverySecondRowOfAWhiteViewIsShaded)
{
    test::addColumns(view, 1);
    view.Color = clWhite;
    for (int i = 0; i < 12; ++i) {
        view.AddItem(QStringLiteral("r%1").arg(i));
    }
    view.SetItemIndex(-1);
    paint();
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rowFill(rowTop(i)),
                  i % 2 == 0 ? QStringLiteral("FFFFFF") : QStringLiteral("F2F2F2"));
    }
    EXPECT_TRUE(canvas.calls.contains(QStringLiteral("TextOut(2,36,\"r1\")")));
    // Eight rows of 17 fit into 130 pixels below the header; the eighth is cut off.
    EXPECT_EQ(view.BottomIndex(), 6);
    EXPECT_TRUE(host.vScrollBar.Visible);
    EXPECT_EQ(host.vScrollBar.Geometry, QRect(183, 19, 16, 130));
    EXPECT_EQ(host.vScrollBar.Max, 12 * 17);

    // Scrolled by one row, row 1 is the first drawn and white.
    view.SetTopIndex(1);
    paint();
    EXPECT_EQ(rowFill(rowTop(0)), QStringLiteral("FFFFFF"));
    EXPECT_TRUE(canvas.calls.contains(QStringLiteral("TextOut(2,19,\"r1\")")));
    EXPECT_EQ(rowFill(rowTop(1)), QStringLiteral("F2F2F2"));
    EXPECT_EQ(host.vScrollBar.Position, 17);
}

TEST_F(ListPaintTest, SelectedRowMixesItsOwnBackgroundWithTheSelectionColour)
{
    test::addColumns(view, 1);
    view.AddItem(QStringLiteral("a"));
    tmylistitem *red = view.AddItem(QStringLiteral("b"));
    red->ColorBack = 255;
    view.AddItem(QStringLiteral("c"));
    view.SetItemIndex(0);
    paint();
    EXPECT_EQ(rowFill(rowTop(0)), QStringLiteral("FFDDDD"));
    EXPECT_EQ(rowFill(rowTop(1)), QStringLiteral("0000FF"));
    view.SetItemIndex(1);
    paint();
    // Half FarbeHot (DD DD FF as red, green, blue), half red.
    EXPECT_EQ(rowFill(rowTop(1)), QStringLiteral("7F6EEE"));
    // A disabled view shows the selection, the other rows in the button face.
    host.enabled = false;
    paint();
    EXPECT_EQ(rowFill(rowTop(1)), QStringLiteral("FFDDDD"));
    EXPECT_EQ(rowFill(rowTop(2)), QStringLiteral("FF00000F"));
}

TEST_F(ListPaintTest, TitleRowsSeparatorsColumnLinesAndLongTexts)
{
    test::addColumns(view, 3);
    view.SpaltenLinie = true;
    view.SpalteVariabel = 2;
    view.Columns().GetColumn(0)->Width = 60;
    view.Columns().GetColumn(1)->Width = 40;
    view.AddItem(QStringLiteral("a|b|c"));
    tmylistitem *title = view.InsertItem(1, QStringLiteral("Überschrift"));
    ASSERT_TRUE(title->TitelZeile);
    view.AddItem(QStringLiteral("---"));
    view.AddItem(QStringLiteral("Ein\tlanger Text|x|y"));
    view.SetItemIndex(-1);
    paint();

    // Two column lines in an ordinary row, none in a title row.
    EXPECT_EQ(callsOfRow(QStringLiteral("MoveTo"), rowTop(0)),
              (QStringList{QStringLiteral("MoveTo(59,19)"), QStringLiteral("MoveTo(99,19)")}));
    EXPECT_TRUE(callsOfRow(QStringLiteral("MoveTo"), rowTop(1)).isEmpty());
    // The title is bold, clipped to the whole width (inner right 199).
    EXPECT_EQ(callsOfRow(QStringLiteral("TextRect"), rowTop(1)),
              QStringList{QStringLiteral("TextRect(0,36,199,53,1,36,\"Überschrift\") style=B")});
    // "---" is a line in the font colour across the row to its right edge less 4.
    EXPECT_TRUE(canvas.calls.contains(QStringLiteral("LineTo(196,61)")));
    EXPECT_FALSE(canvas.calls.contains(QStringLiteral("TextOut(2,70,\"---\")")));
    // A tab is eight blanks; the text is cut to the 60-pixel cell with "...".
    const QStringList texts = callsOfRow(QStringLiteral("TextOut"), rowTop(3));
    ASSERT_EQ(texts.size(), 3);
    EXPECT_EQ(texts[0], QStringLiteral("TextOut(2,70,\"Ein  ...\")"));

    // A huge text is cut like any other.
    view.Items().GetItem(3)->SetCaption(QString(1000000, u'x'));
    paint();
    EXPECT_EQ(callsOfRow(QStringLiteral("TextOut"), rowTop(3)).first(),
              QStringLiteral("TextOut(2,70,\"xxxxx...\")"));
}

TEST_F(ListPaintTest, DrawZelleIsCalledForCellsWithTextOrWithColumnLines)
{
    test::addColumns(view, 3);
    view.AddItem(QStringLiteral("a||c"));
    view.SetItemIndex(-1);
    QList<int> cells;
    view.OnDrawZelle = [&cells](ListViewCore *, tmylistitem *, int Zelle, const QRect &, bool &) {
        cells << Zelle;
    };
    paint();
    EXPECT_EQ(cells, (QList<int>{0, 2})) << "not for the empty cell";

    // A text dropped by OnDrawZelleKomplett counts as none.
    cells.clear();
    view.OnDrawZelleKomplett = [](ListViewCore *, tmylistitem *, int Zelle, const QRect &, bool &h) {
        h = Zelle == 2;
    };
    paint();
    EXPECT_EQ(cells, QList<int>{0});

    cells.clear();
    view.SpaltenLinie = true;
    paint();
    EXPECT_EQ(cells, (QList<int>{0, 1, 2}));
}

TEST_F(ListPaintTest, TreeLinesAndBoxes)
{
    test::addColumns(view, 1);
    view.SetTyp(myListTree);
    tmylistitem *floor = view.AddItem(QStringLiteral("F"));
    tmylistitem *r1 = view.AddChildItem(floor, QStringLiteral("R1"));
    view.AddChildItem(r1, QStringLiteral("C1"));
    view.AddChildItem(r1, QStringLiteral("C2"));
    view.AddChildItem(floor, QStringLiteral("R2"));
    view.ExpandAll();
    view.SetItemIndex(-1);
    paint();
    // C2 (level 2, the last child) at row 3: its connector ends in its middle, the line of R1
    // (which has a next sibling) runs on at x 19; F's at x 6 is not drawn (it has no parent).
    EXPECT_EQ(callsOfRow(QStringLiteral("DottedLine"), rowTop(3)),
              (QStringList{QStringLiteral("DottedLine(32,70,32,77) 808080"),
                           QStringLiteral("DottedLine(34,77,39,77) 808080"),
                           QStringLiteral("DottedLine(19,70,19,87) 808080")}));
    // C1 has a next sibling: its line runs over the full row.
    EXPECT_EQ(callsOfRow(QStringLiteral("DottedLine"), rowTop(2)).first(),
              QStringLiteral("DottedLine(32,53,32,70) 808080"));
    // The open floor: a minus box and the line to its children; the text after (0 + 1) × 13
    // + 15 + 1.
    EXPECT_TRUE(canvas.calls.contains(QStringLiteral("DottedLine(12,26,19,26) 808080")));
    EXPECT_TRUE(canvas.calls.contains(QStringLiteral("DottedLine(19,26,19,36) 808080")));
    EXPECT_TRUE(canvas.calls.contains(QStringLiteral("TextOut(30,19,\"F\")")));
    EXPECT_EQ(callsOfRow(QStringLiteral("MoveTo"), rowTop(0)),
              (QStringList{QStringLiteral("MoveTo(1,21)"), QStringLiteral("MoveTo(3,26)")}));

    // Closed, the box gets the vertical stroke of a plus.
    floor->SetExpanded(false);
    paint();
    EXPECT_EQ(callsOfRow(QStringLiteral("MoveTo"), rowTop(0)).last(),
              QStringLiteral("MoveTo(6,23)"));
}

TEST_F(ListPaintTest, CheckBoxesRadioCirclesImagesAndFocus)
{
    test::addColumns(view, 2);
    view.SetCheckbox(true);
    tmylistitem *box = view.AddItem(QStringLiteral("Box|1"));
    box->Checkbox = true;
    box->SetChecked(true);
    tmylistitem *radio = view.AddItem(QStringLiteral("Radio|2"));
    radio->Gruppe = 1;
    view.AddItem(QStringLiteral("Plain|3"));
    TImageList images;
    images.Height = 16;
    view.SetSmallimages(&images);
    view.Items().GetItem(2)->SetImageIndex(4);
    host.focus = true;
    view.SetItemIndex(0);
    paint();
    // The box: a 2-pixel frame from (offset + 2, 2) to (offset + 14, 14) and a cross.
    EXPECT_EQ(callsOfRow(QStringLiteral("MoveTo"), rowTop(0)).first(),
              QStringLiteral("MoveTo(3,21)"));
    EXPECT_TRUE(canvas.calls.contains(QStringLiteral("LineTo(12,30)")));
    EXPECT_TRUE(canvas.calls.contains(QStringLiteral("RadioCircle(3,38)")));
    // Every row's text moves 15 to the right; an image 16 + 2 more.
    EXPECT_TRUE(canvas.calls.contains(QStringLiteral("TextOut(17,36,\"Radio\")")));
    EXPECT_TRUE(canvas.calls.contains(QStringLiteral("ListImage(4,16,53)")));
    EXPECT_TRUE(canvas.calls.contains(QStringLiteral("TextOut(35,53,\"Plain\")")));
    // The focused row's frame runs from the text start less 1 to the right edge less 4.
    EXPECT_TRUE(canvas.calls.contains(QStringLiteral("FocusFrame(15,19,196,36)")));
}

TEST_F(ListPaintTest, HeaderBandWithSortArrows)
{
    test::addColumns(view, 2);
    view.Columns().GetColumn(0)->SetCaption(QStringLiteral("Raum"));
    view.Columns().GetColumn(0)->Sort = styText;
    view.Columns().GetColumn(1)->SetCaption(QStringLiteral("Fläche"));
    view.Columns().GetColumn(1)->Sort = styZahl;
    view.Columns().GetColumn(1)->SetAlignment(taRightJustify);
    view.SpalteVariabel = 1;
    view.Columns().GetColumn(0)->Width = 50;
    view.SetSortSpalte(1);
    view.SetSortUp(false);
    paint();
    const int first = int(
            canvas.calls.indexOf(QStringLiteral("GradientRect(0,1,200,19) D0C0C0 F0F0F0 0")));
    ASSERT_GE(first, 0);
    const QStringList header = canvas.calls.mid(first);
    EXPECT_TRUE(header.contains(QStringLiteral("Frame3D(0,1,50,19) FFFFFF FF000015")));
    EXPECT_TRUE(header.contains(QStringLiteral("Draw(-2,4,16,12) PFEILNIX")));
    EXPECT_TRUE(header.contains(QStringLiteral("TextRect(0,1,50,19,13,3,\"Raum\")")));
    // The variable column takes the rest of the inner width; its caption is right-aligned.
    EXPECT_TRUE(header.contains(QStringLiteral("Draw(48,4,16,12) PFEILDO")));
    EXPECT_TRUE(header.contains(QStringLiteral("TextRect(50,1,198,19,153,3,\"Fläche\")")));
}

TEST_F(ListPaintTest, PaintingLeavesFittingAndReselectionToThePreparation)
{
    test::addColumns(view, 2);
    for (int i = 0; i < 30; ++i) {
        view.AddItem(QStringLiteral("r%1").arg(i));
    }
    view.PreparePaint();
    int clicks = 0;
    view.OnClick = [&clicks](ListViewCore *) { ++clicks; };
    view.SpalteVariabel = -1;
    view.Columns().GetColumn(1)->SetVisible(false);
    // Rows removed below a view scrolled to its end: the top row lies past them.
    view.SetTopIndex(25);
    while (view.ItemCount() > 12) {
        view.Items().Delete(view.ItemCount() - 1, false);
    }
    const int repaints = host.repaints;
    view.Paint(canvas);
    EXPECT_TRUE(ui.requests.isEmpty());
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(host.repaints, repaints);

    view.PreparePaint();
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("viewv: Keine Spalte festgelegt")});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(view.TopIndex(), 0);
    EXPECT_EQ(view.ItemIndex(), 0);
}

} // namespace
} // namespace frigano
