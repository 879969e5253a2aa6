/*
 * Tests the column collection of a list view: ID texts and their clash report, the least width of
 * shown columns, the option letters of Add, the placeholder in captions, sorting by header clicks,
 * column edges, the walk over selectable columns, and Assign. Each test runs on a fresh view on
 * the fake host, so reports name the view viewv.
 */
#include "controls/listview/mycolumns.h"

#include "controls/listview/listviewcore.h"

#include "fakelisthost.h"
#include "support/fakes.h"

#include <gtest/gtest.h>

namespace frigano {
namespace {

class ListColumnsTest : public test::FoundationTest
{
protected:
    test::HostedView hv;
    ListViewCore &view = hv.view;
    // A reference into the view's own collection, valid as long as hv lives.
    TmyColumns &columns = view.Columns();
};

TEST_F(ListColumnsTest, DuplicateIdTextIsReportedAndTheOldOneStays)
{
    tMyColumn *a = columns.Add(QStringLiteral("Raum"), -1, -1, QString());
    tMyColumn *b = columns.Add(QStringLiteral("Fläche"), -1, -1, QString());
    // The ID text is trimmed and lower-cased: "  Titel " is stored as titel.
    a->SetIDtext(QStringLiteral("  Titel "));
    EXPECT_EQ(a->IDtext(), QStringLiteral("titel"));
    b->SetIDtext(QStringLiteral("flaeche"));
    // TITEL lower-cases to titel, which a already holds. It is refused with one error naming the
    // column that holds it, Raum, and b keeps flaeche.
    b->SetIDtext(QStringLiteral("TITEL"));
    EXPECT_EQ(b->IDtext(), QStringLiteral("flaeche"));
    ASSERT_EQ(ui.requests.size(), 1);
    EXPECT_EQ(ui.requests[0].kind, QStringLiteral("error"));
    EXPECT_EQ(ui.requests[0].text,
              QStringLiteral("viewv.IDtext wird schon verwendet: titel für Raum"));

    // Its own text again and empty texts are no clash.
    a->SetIDtext(QStringLiteral("titel"));
    b->SetIDtext(QString());
    a->SetIDtext(QString());
    EXPECT_EQ(ui.requests.size(), 1);
}

TEST_F(ListColumnsTest, ShownColumnsAreAtLeastFortyWide)
{
    struct Case
    {
        int width;
        int shown;
    };
    // A column shown again is widened to 40 when narrower: 12 becomes 40, while 40 and 41 stay.
    // Each showing marks the collection changed, which is reset just before it.
    for (const Case &c : {Case{12, 40}, Case{40, 40}, Case{41, 41}}) {
        SCOPED_TRACE(c.width);
        tMyColumn *column = columns.Add();
        column->Width = c.width;
        column->SetVisible(false);
        columns.SetChanged(false);
        column->SetVisible(true);
        EXPECT_EQ(column->Width, c.shown);
        EXPECT_TRUE(columns.Changed());
    }
    tMyColumn *fixedColumn = columns.Add();
    // A column that may not be hidden stays visible when hidden.
    fixedColumn->CanInVisible = false;
    fixedColumn->SetVisible(false);
    EXPECT_TRUE(fixedColumn->Visible());

    tMyColumn *share = columns.Add();
    share->SetWidthPro(30);
    // Shares of 101 and -1 are ignored, so 30 stays.
    share->SetWidthPro(101);
    share->SetWidthPro(-1);
    EXPECT_EQ(share->WidthPro(), 30);
}

TEST_F(ListColumnsTest, AddWithOptionsSetsSortAlignmentAndFlags)
{
    struct Case
    {
        QString options;
        int width;
        tmysorttype sort;
        TAlignment alignment;
        bool wordWrap;
        bool visible;
        bool fixed;
        int widthPro;
        int pixels;
    };
    // Each row gives the option letters and width passed to Add, then the expected sort,
    // alignment, wrapping, visibility, fixing, share and pixel width. A width of -1 gives 50
    // pixels; -30 gives a share of 30 and also 50 pixels. l makes a number column left-justified,
    // and g and e both hide the column, g also fixing it.
    const Case cases[] = {
            {QStringLiteral("z"), 60, styZahl, taRightJustify, false, true, false, 0, 60},
            {QStringLiteral("D"), -1, styDatum, taRightJustify, false, true, false, 0, 50},
            {QStringLiteral("tw"), -30, styText, taLeftJustify, true, true, false, 30, 50},
            {QStringLiteral("uc"), 0, styUser, taCenter, false, true, false, 0, 0},
            {QStringLiteral("zl"), 10, styZahl, taLeftJustify, false, true, false, 0, 10},
            {QStringLiteral("gv"), -1, styNone, taLeftJustify, false, false, true, 0, 50},
            {QStringLiteral("ea"), -1, styNone, taLeftJustify, false, false, false, 1, 50},
            {QStringLiteral("rpx"), -1, styNone, taRightJustify, false, true, false, 0, 50},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.options.toStdString());
        tMyColumn *column = columns.Add(QStringLiteral("K"), c.width, -1, c.options);
        EXPECT_EQ(column->Caption(), QStringLiteral("K"));
        EXPECT_EQ(column->Sort, c.sort);
        EXPECT_EQ(column->Alignment(), c.alignment);
        EXPECT_EQ(column->WordWrap(), c.wordWrap);
        EXPECT_EQ(column->Visible(), c.visible);
        EXPECT_EQ(column->fixed, c.fixed);
        EXPECT_EQ(column->WidthPro(), c.widthPro);
        EXPECT_EQ(column->Width, c.pixels);
        // Drucken is set on each column added this way.
        EXPECT_TRUE(column->Drucken);
    }
    // Position 0 inserts before the eight columns above, and the order string still runs 0 to 8,
    // so it follows positions.
    tMyColumn *first = columns.Add(QStringLiteral("Erste"), -1, 0, QString());
    EXPECT_EQ(columns.GetColumn(0), first);
    EXPECT_EQ(columns.Count(), 9);
    EXPECT_EQ(columns.GetOrder(), QStringLiteral("0|1|2|3|4|5|6|7|8"));
    // A position past the end, 99, appends at index 9.
    EXPECT_EQ(columns.Add(QString(), -1, 99, QString())->Index(), 9);
}

TEST_F(ListColumnsTest, CaptionsPassThePlaceholderFiller)
{
    tMyColumn *column = columns.Add();
    // %a takes the text after the pipe: "%a in W|Summe" becomes "Summe in W".
    column->SetCaption(QStringLiteral("%a in W|Summe"));
    EXPECT_EQ(column->Caption(), QStringLiteral("Summe in W"));
}

TEST_F(ListColumnsTest, HeaderClickSortsByTheColumnAndTurnsTheDirection)
{
    columns.Add(QStringLiteral("A"), -1, -1, QStringLiteral("t"));
    columns.Add(QStringLiteral("B"), -1, -1, QStringLiteral("z"));
    columns.Add(QStringLiteral("C"), -1, -1, QString());
    QStringList log;
    view.OnSortSpalteChange = [&log](ListViewCore *v) {
        log << QStringLiteral("spalte:") + QString::number(v->SortSpalte());
    };
    view.OnSortUpChange = [&log](ListViewCore *v) {
        log << QStringLiteral("up:") + QString::number(v->SortUp());
    };
    // The first click on column 1 makes it the sort column and, the direction being up already,
    // fires no up change; the second and third clicks turn the direction. Column 2 has no sort
    // option and column 7 does not exist, so neither click changes anything.
    columns.HeaderClick(1);
    columns.HeaderClick(1);
    columns.HeaderClick(1);
    columns.HeaderClick(2);
    columns.HeaderClick(7);
    EXPECT_EQ(log,
              (QStringList{QStringLiteral("spalte:1"),
                           QStringLiteral("up:0"),
                           QStringLiteral("up:1")}));
    columns.HeaderClick(1);
    view.SetSortUp(false);
    log.clear();
    // Moving to another column sets the direction up again, so a falling direction fires both
    // changes.
    columns.HeaderClick(0);
    EXPECT_EQ(log, (QStringList{QStringLiteral("spalte:0"), QStringLiteral("up:1")}));
}

TEST_F(ListColumnsTest, EdgesAndSelectableColumnsSkipHiddenOnes)
{
    for (int i = 0; i < 4; ++i) {
        columns.Add()->Width = 10 * (i + 1);
    }
    columns.GetColumn(1)->SetVisible(false);
    // Column 1 is hidden, so column 3 starts after columns 0 and 2: 10 + 30.
    EXPECT_EQ(columns.GetColumn(3)->LeftEdge(), 10 + 30);
    EXPECT_EQ(columns.GetColumn(0)->LeftEdge(), 0);

    view.AddItem(QStringLiteral("x"));
    ASSERT_EQ(view.Colselected(), 0);
    // From the selected column 0, the hidden column 1 is skipped.
    EXPECT_EQ(columns.NextSelectable(), 2);
    view.OnZelleCanSelect = [](ListViewCore *, tmylistitem *, int Spalte, bool &ok) {
        ok = Spalte != 2;
    };
    // With column 2 refused by OnZelleCanSelect, the next is 3. Past the last there is none (-1),
    // while backwards from 3 both 2 and 1 are skipped to reach 0, and from 0 the walk stays at 0.
    EXPECT_EQ(columns.NextSelectable(), 3);
    view.SetColselected(3);
    EXPECT_EQ(columns.NextSelectable(), -1);
    EXPECT_EQ(columns.PrevSelectable(), 0);
    view.SetColselected(0);
    EXPECT_EQ(columns.PrevSelectable(), 0);

    columns.GetColumn(0)->Pressed = false;
    columns.GetColumn(2)->Pressed = true;
    // Column 2 is the pressed one, so its index is returned.
    EXPECT_EQ(columns.PressedColumn(), 2);
}

TEST_F(ListColumnsTest, AssignCopiesEveryColumn)
{
    tMyColumn *source = columns.Add(QStringLiteral("Wert"), 77, -1, QStringLiteral("zw"));
    source->SetIDtext(QStringLiteral("wert"));
    source->WennNegativTextRot = true;
    source->MinWidth = 20;
    test::HostedView other;
    other.view.Columns().Add();
    other.view.Columns().Add();
    // Assign replaces the target's two columns with a copy of the source's one, tied to the target
    // collection.
    other.view.Columns().Assign(columns);
    ASSERT_EQ(other.view.Columns().Count(), 1);
    const tMyColumn *copy = other.view.Columns().GetColumn(0);
    EXPECT_EQ(copy->Caption(), QStringLiteral("Wert"));
    EXPECT_EQ(copy->Width, 77);
    EXPECT_EQ(copy->Sort, styZahl);
    EXPECT_EQ(copy->Alignment(), taRightJustify);
    EXPECT_TRUE(copy->WordWrap());
    EXPECT_EQ(copy->IDtext(), QStringLiteral("wert"));
    EXPECT_TRUE(copy->WennNegativTextRot);
    EXPECT_EQ(copy->MinWidth, 20);
    EXPECT_EQ(copy->Collection(), &other.view.Columns());
}

} // namespace
} // namespace frigano
