#include "controls/listview/listviewcore.h"

#include "controls/listview/mylistitem.h"

#include "fakelisthost.h"
#include "support/fakes.h"

#include "draw/stil.h"

#include <gtest/gtest.h>

namespace frigano {
namespace {

// A view of 200 x 150 with a one-pixel frame, lines of 17 pixels and a header of 18: row i
// covers y 19 + 17 i to 35 + 17 i.
class ListInputTest : public test::ListViewFixture
{
protected:
    void SetUp() override
    {
        ListViewFixture::SetUp();
        test::addColumns(view, 1);
    }
    void addRows(const QStringList &Captions)
    {
        for (const QString &caption : Captions) {
            view.AddItem(caption);
        }
        view.PreparePaint();
    }
    void addRows(int Count)
    {
        for (int i = 0; i < Count; ++i) {
            view.AddItem(QStringLiteral("r%1").arg(i));
        }
        view.PreparePaint();
    }
    // Row 1 selected, and a click handler that keeps it when row 0 is clicked (as a question
    // that went back does).
    void zeileBehalten()
    {
        view.SetItemIndex(1);
        view.OnClick = [](ListViewCore *View) {
            if (View->ItemIndex() == 0) {
                View->FocusClick = false;
                View->SetItemIndex(1);
                View->FocusClick = true;
            }
        };
    }
    void buildTree()
    {
        view.SetTyp(myListTree);
        tmylistitem *floor = view.AddItem(QStringLiteral("Etage"));
        view.AddChildItem(floor, QStringLiteral("Raum 1"));
        view.AddChildItem(floor, QStringLiteral("Raum 2"));
        view.AddItem(QStringLiteral("Dach"));
        view.PreparePaint();
    }
    void key(quint16 Key, TShiftState Shift = {})
    {
        view.KeyDown(Key, Shift);
        view.KeyUp(Key, Shift);
    }
    void type(const QString &Text)
    {
        for (QChar c : Text) {
            view.KeyPress(c);
        }
    }
    QString selected() const
    {
        return view.SelectedItem() ? view.SelectedItem()->GetCaption() : QStringLiteral("-");
    }
    static int rowY(int Row) { return 19 + 17 * Row + 5; }
    void click(int X, int Y)
    {
        view.MouseDown(Qt::LeftButton, ssLeft, X, Y);
        view.MouseUp(Qt::LeftButton, TShiftState(), X, Y);
    }
    void recordClicks(QStringList &Log)
    {
        view.OnClick = [&Log](ListViewCore *) { Log << QStringLiteral("click"); };
        view.OnClickItem = [&Log](ListViewCore *, tmylistitem *li) {
            Log << QStringLiteral("item ") + (li ? li->GetCaption() : QStringLiteral("nil"));
        };
    }
};

TEST_F(ListInputTest, TypeAheadFindsTheFirstRowBeginningWithTheLetters)
{
    addRows({QStringLiteral("Alpha"),
             QStringLiteral("Messe"),
             QStringLiteral("mehr"),
             QStringLiteral("Memo"),
             QStringLiteral("Mast")});
    type(QStringLiteral("m"));
    EXPECT_EQ(selected(), QStringLiteral("Messe"));
    type(QStringLiteral("E"));
    EXPECT_EQ(selected(), QStringLiteral("Messe"));
    EXPECT_EQ(view.SearchText(), QStringLiteral("ME"));
    // A letter that finds nothing is dropped.
    type(QStringLiteral("x"));
    EXPECT_EQ(selected(), QStringLiteral("Messe"));
    EXPECT_EQ(view.SearchText(), QStringLiteral("ME"));
    // F3 finds the next match, which may be the row below; with Shift the one before.
    key(vk::F3);
    EXPECT_EQ(selected(), QStringLiteral("mehr"));
    key(vk::F3);
    EXPECT_EQ(selected(), QStringLiteral("Memo"));
    key(vk::F3, ssShift);
    EXPECT_EQ(selected(), QStringLiteral("mehr"));
    // Esc empties the text; the base control saw every character first.
    type(QString(QChar(27)));
    EXPECT_TRUE(view.SearchText().isEmpty());
    EXPECT_EQ(host.base.count(QStringLiteral("KeyPress x")), 1);
    EXPECT_TRUE(debug.lines.contains(
            QStringLiteral("[Action] Listview.OnKeyDown viewv key:114 Shift")));
}

TEST_F(ListInputTest, CursorKeysMoveTheSelectionWithinTheRows)
{
    addRows(30);
    key(vk::End);
    EXPECT_EQ(view.ItemIndex(), 29);
    key(vk::Down);
    EXPECT_EQ(view.ItemIndex(), 29);
    key(vk::Home);
    EXPECT_EQ(view.ItemIndex(), 0);
    key(vk::Up);
    EXPECT_EQ(view.ItemIndex(), 0);
    // A page is the height less 20 (130 pixels): the eighth row does not fit.
    key(vk::Next);
    EXPECT_EQ(view.ItemIndex(), 7);
    key(vk::Down);
    key(vk::Down);
    key(vk::Down);
    key(vk::Prior);
    EXPECT_EQ(view.ItemIndex(), 3);

    // Without a focused row, Up and Down focus the first row without selecting it.
    view.SelectItem(nullptr);
    ASSERT_EQ(view.FocusedIndex(), -1);
    key(vk::Down);
    EXPECT_EQ(view.FocusedIndex(), 0);
    EXPECT_EQ(view.ItemIndex(), -1);
}

TEST_F(ListInputTest, TreeKeysOpenCloseAndWalkLevels)
{
    buildTree();
    view.SetItemIndex(0);
    tmylistitem *floor = view.FirstItem();
    ASSERT_FALSE(floor->Expanded());
    key(vk::Right);
    EXPECT_EQ(selected(), QStringLiteral("Raum 1"));
    EXPECT_TRUE(floor->Expanded());
    key(vk::Left);
    EXPECT_EQ(selected(), QStringLiteral("Etage"));
    key(vk::Left);
    EXPECT_FALSE(floor->Expanded());
    key(vk::Add);
    EXPECT_TRUE(floor->Expanded());
    floor->CanCollapse = false;
    key(vk::Subtract);
    EXPECT_TRUE(floor->Expanded());
    floor->CanCollapse = true;
    key(vk::OemMinus);
    EXPECT_FALSE(floor->Expanded());
    // Down from the closed parent selects its first child and opens it.
    key(vk::Down);
    EXPECT_EQ(selected(), QStringLiteral("Raum 1"));
    EXPECT_TRUE(floor->Expanded());
    key(vk::Divide);
    EXPECT_FALSE(floor->Expanded());
    key(vk::Multiply);
    EXPECT_TRUE(floor->Expanded());
}

TEST_F(ListInputTest, SpaceTicksOnlyRowsWithABoxAndKeysWithoutRowDoNothing)
{
    view.SetCheckbox(true);
    addRows({QStringLiteral("ohne"), QStringLiteral("mit")});
    view.Items().GetItem(1)->Checkbox = true;
    view.SetItemIndex(0);
    host.base.clear();
    key(vk::Space);
    EXPECT_EQ(host.base, QStringList{QStringLiteral("KeyUp 32")});
    view.SetItemIndex(1);
    key(vk::Space);
    EXPECT_TRUE(view.Items().GetItem(1)->Checked());
    EXPECT_TRUE(host.base.contains(QStringLiteral("KeyDown 32")));
    key(vk::KeyI, ssCtrl);
    EXPECT_FALSE(view.Items().GetItem(1)->Checked());
    key(vk::KeyA, ssCtrl);
    EXPECT_TRUE(view.Items().GetItem(1)->Checked());
    EXPECT_FALSE(view.Items().GetItem(0)->Checked());

    view.SelectItem(nullptr);
    host.base.clear();
    key(vk::OemPlus);
    key(vk::Subtract);
    EXPECT_EQ(host.base, (QStringList{QStringLiteral("KeyUp 187"), QStringLiteral("KeyUp 109")}));
}

TEST_F(ListInputTest, EnterAndF4DoubleClickAndKeyUpClicks)
{
    addRows({QStringLiteral("a"), QStringLiteral("b")});
    QStringList log;
    view.OnDblClickItem = [&log](ListViewCore *, tmylistitem *li) {
        log << QStringLiteral("dbl ") + li->GetCaption();
    };
    view.OnClick = [&log](ListViewCore *) { log << QStringLiteral("click"); };
    key(vk::Return);
    key(vk::F4, ssShift);
    key(vk::F4);
    EXPECT_EQ(host.base.count(QStringLiteral("DblClick")), 2);
    // Enter clicks on release as well; Down clicks when the selection moves and on release.
    EXPECT_EQ(log,
              (QStringList{QStringLiteral("dbl a"),
                           QStringLiteral("click"),
                           QStringLiteral("dbl a")}));
    log.clear();
    key(vk::Down);
    EXPECT_EQ(log, (QStringList{QStringLiteral("click"), QStringLiteral("click")}));

    // A handler of OnDblClick that deletes the row: no OnDblClickItem with it.
    log.clear();
    host.onDblClick = [this] { view.Items().Delete(view.ItemIndex(), false); };
    view.DblClick();
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(view.ItemCount(), 1);
}

TEST_F(ListInputTest, PressAndReleaseOnOneRowClicksWithoutFocusClick)
{
    addRows({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    view.FocusClick = false;
    QStringList log;
    recordClicks(log);
    click(50, rowY(1));
    EXPECT_EQ(log, (QStringList{QStringLiteral("click"), QStringLiteral("item b")}));
    EXPECT_EQ(selected(), QStringLiteral("b"));
    EXPECT_EQ(host.base,
              (QStringList{QStringLiteral("MouseDown 1 50,41"), QStringLiteral("MouseUp 1 50,41")}));

    log.clear();
    view.MouseDown(Qt::LeftButton, ssLeft, 50, rowY(0));
    view.MouseUp(Qt::LeftButton, TShiftState(), 50, rowY(2));
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(selected(), QStringLiteral("a"));

    // A press below the rows selects none.
    view.MouseDown(Qt::LeftButton, ssLeft, 50, rowY(5));
    EXPECT_EQ(view.ItemIndex(), -1);
    // A release without a press does nothing at all.
    host.base.clear();
    view.MouseUp(Qt::LeftButton, TShiftState(), 50, rowY(0));
    view.MouseUp(Qt::LeftButton, TShiftState(), 50, rowY(0));
    EXPECT_EQ(host.base.size(), 1);
}

TEST_F(ListInputTest, BoxAndCheckZones)
{
    buildTree();
    tmylistitem *floor = view.FirstItem();
    // The box zone of a top-level tree row ends at 24.
    click(30, rowY(0));
    EXPECT_FALSE(floor->Expanded());
    EXPECT_EQ(view.ItemIndex(), 0);
    click(5, rowY(0));
    EXPECT_TRUE(floor->Expanded());
    click(5, rowY(0));
    EXPECT_FALSE(floor->Expanded());

    test::HostedView flat;
    test::addColumns(flat.view, 1);
    flat.view.SetCheckbox(true);
    tmylistitem *row = flat.view.AddItem(QStringLiteral("a"));
    row->Checkbox = true;
    flat.view.PreparePaint();
    flat.view.MouseDown(Qt::LeftButton, ssLeft, 10, rowY(0));
    EXPECT_TRUE(row->Checked());
    flat.view.MouseDown(Qt::LeftButton, ssLeft, 25, rowY(0));
    EXPECT_TRUE(row->Checked());
}

TEST_F(ListInputTest, RightPressSelectsForThePopupMenu)
{
    addRows({QStringLiteral("a"), QStringLiteral("b")});
    view.MouseDown(Qt::RightButton, ssRight, 50, rowY(1));
    EXPECT_EQ(selected(), QStringLiteral("a"));
    host.popupMenu = true;
    host.popupAuto = false;
    view.MouseDown(Qt::RightButton, ssRight, 50, rowY(1));
    EXPECT_EQ(selected(), QStringLiteral("b"));
    EXPECT_EQ(view.FocusedIndex(), 1);
    EXPECT_TRUE(host.popupAuto);
    // Over the header the view's menu does not pop up by itself.
    view.MouseDown(Qt::RightButton, ssRight, 50, 5);
    EXPECT_FALSE(host.popupAuto);
    host.menuHeader = true;
    view.MouseDown(Qt::RightButton, ssRight, 50, 5);
    EXPECT_EQ(host.headerPopups, 1);

    // A click handler that keeps another row (a question gone back) opens no menu: its
    // commands would act on that row.
    zeileBehalten();
    view.MouseDown(Qt::RightButton, ssRight, 50, rowY(0));
    EXPECT_EQ(selected(), QStringLiteral("b"));
    EXPECT_FALSE(host.popupAuto);
    view.OnClick = nullptr;
    view.MouseDown(Qt::RightButton, ssRight, 50, rowY(0));
    EXPECT_EQ(selected(), QStringLiteral("a"));
    EXPECT_TRUE(host.popupAuto);
}

// A click whose handling keeps another row selected (a question that went back) leaves the
// focus frame on that row.
TEST_F(ListInputTest, AClickKeptOnAnotherRowLeavesTheFocusThere)
{
    addRows({QStringLiteral("a"), QStringLiteral("b")});
    zeileBehalten();
    view.MouseDown(Qt::LeftButton, ssLeft, 50, rowY(0));
    EXPECT_EQ(selected(), QStringLiteral("b"));
    EXPECT_EQ(view.FocusedIndex(), 1);
    view.OnClick = nullptr;
    view.MouseDown(Qt::LeftButton, ssLeft, 50, rowY(0));
    EXPECT_EQ(view.FocusedIndex(), 0);
}

TEST_F(ListInputTest, WheelMovesTheSelectionOrScrollsAPage)
{
    addRows(5);
    ASSERT_TRUE(view.AllVisible());
    view.SetItemIndex(2);
    view.WheelScroll(TShiftState(), -120);
    EXPECT_EQ(view.ItemIndex(), 3);
    view.WheelScroll(TShiftState(), 120);
    view.WheelScroll(TShiftState(), 0);
    EXPECT_EQ(view.ItemIndex(), 1);

    test::HostedView tall;
    test::addColumns(tall.view, 1);
    for (int i = 0; i < 30; ++i) {
        tall.view.AddItem(QStringLiteral("r%1").arg(i));
    }
    tall.view.SetFontSize(8);
    tall.view.PreparePaint();
    ASSERT_FALSE(tall.view.AllVisible());
    tall.view.WheelScroll(TShiftState(), -120);
    EXPECT_EQ(tall.view.TopIndex(), 7);
    tall.view.WheelScroll(TShiftState(), -120);
    tall.view.WheelScroll(TShiftState(), -120);
    tall.view.WheelScroll(TShiftState(), -120);
    // The last page: the rows from the top row on fit the page less a line.
    EXPECT_EQ(tall.view.TopIndex(), 24);
    tall.view.WheelScroll(TShiftState(), 120);
    EXPECT_EQ(tall.view.TopIndex(), 16);
}

TEST_F(ListInputTest, ScrollBarCodesMoveTheTopRow)
{
    addRows(30);
    int position = 0;
    view.VScroll(scLineDown, position);
    EXPECT_EQ(view.TopIndex(), 1);
    EXPECT_EQ(position, 17);
    view.VScroll(scLineUp, position);
    view.VScroll(scLineUp, position);
    EXPECT_EQ(view.TopIndex(), 0);
    // Dragging the thumb: the row covering the offset is on top, the position stays.
    position = 100;
    view.VScroll(scTrack, position);
    EXPECT_TRUE(view.Tracking());
    EXPECT_EQ(view.TopIndex(), 5);
    EXPECT_EQ(position, 100);
    // Painting shifts the rows by the 15 pixels the thumb is past row 5's top.
    test::RecordingCanvas canvas;
    view.Paint(canvas);
    EXPECT_TRUE(canvas.calls.contains(QStringLiteral("TextOut(2,4,\"r5\")")));
    EXPECT_EQ(host.vScrollBar.Position, 100);
    position = 1000;
    view.VScroll(scTrack, position);
    EXPECT_EQ(view.TopIndex(), 22);
    view.VScroll(scEndScroll, position);
    EXPECT_FALSE(view.Tracking());
    EXPECT_EQ(position, 22 * 17);
    view.VScroll(scTop, position);
    EXPECT_EQ(position, 0);
    // Near the end a line down no longer moves the rows.
    view.SetTopIndex(23);
    view.VScroll(scLineDown, position);
    EXPECT_EQ(view.TopIndex(), 23);
}

TEST_F(ListInputTest, InputOnAnEmptyViewDoesNothing)
{
    view.PreparePaint();
    view.SelectItem(nullptr);
    for (const quint16 k : {vk::Return,
                            vk::Space,
                            vk::Prior,
                            vk::Next,
                            vk::End,
                            vk::Home,
                            vk::Left,
                            vk::Right,
                            vk::Up,
                            vk::Down,
                            vk::Multiply,
                            vk::Add,
                            vk::Subtract,
                            vk::Divide,
                            vk::F3,
                            vk::F4}) {
        SCOPED_TRACE(k);
        for (const TShiftState shift : {TShiftState(), TShiftState(ssShift), TShiftState(ssCtrl)}) {
            key(k, shift);
        }
        EXPECT_EQ(view.ItemIndex(), -1);
    }
    type(QStringLiteral("ab"));
    click(50, rowY(0));
    view.MouseMove(ssLeft, 90, rowY(3));
    view.WheelScroll(TShiftState(), -120);
    int position = 500;
    for (const TScrollCode code : {scLineDown, scPageDown, scTrack, scEndScroll, scLineUp}) {
        view.VScroll(code, position);
    }
    EXPECT_EQ(view.TopIndex(), 0);
    EXPECT_EQ(view.ColumnAtPos(50, rowY(0)), -1);
    EXPECT_EQ(view.ItemIndex(), -1);
    EXPECT_TRUE(view.SearchText().isEmpty());
}

TEST_F(ListInputTest, CellSelectionFollowsTheMouseAndTheCursorKeys)
{
    test::addColumns(view, 2);
    view.ZellenSelect = true;
    addRows({QStringLiteral("a|b|c"), QStringLiteral("d|e|f")});
    view.Columns().GetColumn(0)->Width = 50;
    view.Columns().GetColumn(1)->Width = 60;
    view.Columns().GetColumn(1)->Select = false;
    view.PreparePaint();
    // A press on a column that cannot be selected takes the next one to its right.
    view.MouseDown(Qt::LeftButton, ssLeft, 70, rowY(1));
    EXPECT_EQ(view.Colselected(), 2);
    key(vk::Left);
    EXPECT_EQ(view.Colselected(), 1);
    key(vk::Right);
    key(vk::Right);
    EXPECT_EQ(view.Colselected(), -1);
    view.MouseDown(Qt::LeftButton, ssLeft, 10, rowY(0));
    EXPECT_EQ(view.Colselected(), 0);
    host.focus = true;
    test::RecordingCanvas canvas;
    view.Paint(canvas);
    EXPECT_TRUE(canvas.calls.contains(QStringLiteral("FillRect(0,19,50,36) FFDDDD")));
    EXPECT_TRUE(canvas.calls.contains(QStringLiteral("FocusFrame(0,19,50,36)")));
}

} // namespace
} // namespace frigano
