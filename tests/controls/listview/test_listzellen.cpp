/*
 * Tests the cells of a list row inside a view hosted by the fixture. It covers how many cells a
 * new row has, how row text splits on bars into cells and is joined back (padded or cut to the
 * column count), how out-of-range cell indexes are reported, when a negative number colours a
 * cell, when a text change flags the layout, and what Assign copies. Each test adds columns first,
 * because the column count limits how many cells a row may get. Results are read back through the
 * row's text getters, its cell list or the requests the fixture records.
 */
#include "controls/listview/mylistzelle.h"

#include "controls/listview/listviewcore.h"
#include "controls/listview/mylistitem.h"

#include "fakelisthost.h"
#include "support/fakes.h"

#include <gtest/gtest.h>

namespace frigano {
namespace {

class ListZellenTest : public test::FoundationTest
{
protected:
    // Reads the texts of the cells that already exist, through Count and Items only, so collecting
    // them creates no cells the way GetZelle does in the first test.
    QStringList cells(const tmylistitem *Row) const
    {
        QStringList texts;
        for (int k = 0; k < Row->Zellen().Count(); ++k) {
            texts << Row->Zellen().Items(k)->Text();
        }
        return texts;
    }

    test::HostedView hv;
    // Refers to the hosted view's view; hv is declared first, so it is fully built before this
    // reference binds to it.
    ListViewCore &view = hv.view;
};

TEST_F(ListZellenTest, NewRowHasOneCellAndCreatesFurtherCellsUpToTheColumns)
{
    test::addColumns(view, 3);
    tmylistitem *row = view.Items().Add();
    // A new row holds a single cell, yet GetText already yields one bar per column, here three.
    EXPECT_EQ(row->Zellen().Count(), 1);
    EXPECT_EQ(row->GetText(), QStringLiteral("|||"));

    // GetZelle creates the missing cells up to the index asked for, so index 2 brings the count to
    // 3, and no request is recorded because the index is within the columns.
    ASSERT_NE(row->Zellen().GetZelle(2), nullptr);
    EXPECT_EQ(row->Zellen().Count(), 3);
    EXPECT_TRUE(ui.requests.isEmpty());
}

TEST_F(ListZellenTest, RowTextsJoinTheCellsAndPadToTheColumnCount)
{
    struct Case
    {
        int columns;
        QString text;
        bool titel;
        QString expected;
        QString expectedLines;
    };
    // Worked cases: 'a|b' in three columns fills two cells and pads the third, giving one bar
    // after each of the three cells. Five parts in three columns drop 'd' and 'e'. A title row
    // gives only its first cell in GetText but every cell in GetTextLines. One column with no text
    // gives an empty string, not a lone bar.
    const Case cases[] = {
            {3,
             QStringLiteral("a|b"),
             false,
             QStringLiteral("a|b||"),
             QStringLiteral("a\r\nb\r\n\r\n")},
            {3,
             QStringLiteral("a|b|c|d|e"),
             false,
             QStringLiteral("a|b|c|"),
             QStringLiteral("a\r\nb\r\nc\r\n")},
            {3,
             QStringLiteral("T|x|y"),
             true,
             QStringLiteral("T|"),
             QStringLiteral("T\r\nx\r\ny\r\n")},
            {1, QString(), false, QString(), QString()},
            {1, QStringLiteral("a"), false, QStringLiteral("a|"), QStringLiteral("a\r\n")},
            {2, QString(), false, QStringLiteral("||"), QStringLiteral("\r\n\r\n")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " in " + std::to_string(c.columns));
        // A fresh hosted view for each case, so the columns of one case do not add to the next.
        test::HostedView h;
        test::addColumns(h.view, c.columns);
        tmylistitem *row = h.view.Items().Add();
        row->SetText(c.text);
        // TitelZeile is set after SetText, so the cells are filled alike and only the getters
        // differ.
        row->TitelZeile = c.titel;
        EXPECT_EQ(row->GetText(), c.expected);
        EXPECT_EQ(row->GetTextLines(), c.expectedLines);
    }
}

TEST_F(ListZellenTest, AddItemAndInsertItemFillCellsByBarsAndColumns)
{
    test::addColumns(view, 4);
    tmylistitem *ab = view.AddItem(QStringLiteral("a|b"));
    EXPECT_EQ(cells(ab),
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), QString(), QString()}));
    tmylistitem *x = view.AddItem(QStringLiteral("x"));
    EXPECT_EQ(cells(x), (QStringList{QStringLiteral("x"), QString(), QString(), QString()}));
    // AddItem makes no title row, even for text without a bar.
    EXPECT_FALSE(x->TitelZeile);

    test::HostedView one;
    test::addColumns(one.view, 1);
    EXPECT_EQ(cells(one.view.AddItem(QStringLiteral("x"))), QStringList{QStringLiteral("x")});

    test::HostedView two;
    test::addColumns(two.view, 2);
    // InsertItem with bar-less text in a two-column view makes a title row; text with a bar, or
    // any text in the one-column view as the last check shows, makes a plain row.
    tmylistitem *titel = two.view.InsertItem(0, QStringLiteral("x"));
    EXPECT_TRUE(titel->TitelZeile);
    EXPECT_EQ(titel->GetText(), QStringLiteral("x|"));
    tmylistitem *plain = two.view.InsertItem(0, QStringLiteral("x|y"));
    EXPECT_FALSE(plain->TitelZeile);
    EXPECT_EQ(cells(plain), (QStringList{QStringLiteral("x"), QStringLiteral("y")}));
    EXPECT_FALSE(one.view.InsertItem(0, QStringLiteral("z"))->TitelZeile);
}

TEST_F(ListZellenTest, CellIndexPastTheColumnsIsReportedWithTheLastCell)
{
    test::addColumns(view, 2);
    tmylistitem *row = view.AddItem(QStringLiteral("a|b"));
    ASSERT_EQ(row->Zellen().Count(), 2);

    // Past the columns, below zero or far out, GetZelle returns null and records one info request
    // naming the highest valid index, 1 for two cells; the count stays 2, so no cell is created
    // beyond the columns.
    EXPECT_EQ(row->Zellen().GetZelle(5), nullptr);
    EXPECT_EQ(row->Zellen().GetZelle(-1), nullptr);
    EXPECT_EQ(row->Zellen().GetZelle(12345), nullptr);
    ASSERT_EQ(ui.requests.size(), 3);
    EXPECT_EQ(ui.requests[0].kind, QStringLiteral("info"));
    EXPECT_EQ(ui.requests[0].text, QStringLiteral("viewv.ZellenIndex 5 außerhalb (max. 1)"));
    EXPECT_EQ(ui.requests[1].text, QStringLiteral("viewv.ZellenIndex -1 außerhalb (max. 1)"));
    // The index in the message is grouped by thousands with a dot.
    EXPECT_EQ(ui.requests[2].text, QStringLiteral("viewv.ZellenIndex 12.345 außerhalb (max. 1)"));
    EXPECT_EQ(row->Zellen().Count(), 2);
    EXPECT_EQ(row->GetCellText(7), QString());
}

TEST_F(ListZellenTest, NegativeNumbersTurnCellsOfRedColumnsRed)
{
    test::addColumns(view, 2);
    view.Columns().GetColumn(1)->WennNegativTextRot = true;
    tmylistitem *row = view.AddItem(QStringLiteral("x|0"));
    tmyListZelle *cell = row->Zellen().GetZelle(1);
    struct Case
    {
        QString text;
        qint32 color;
    };
    // Numbers are read with a decimal comma and a thousands dot, as '-1.000,25' shows; only text
    // that reads as a negative number gives 255, and a minus before letters does not.
    for (const Case &c : {Case{QStringLiteral("-3,5"), 255},
                          Case{QStringLiteral("3,5"), -1},
                          Case{QStringLiteral("-1.000,25"), 255},
                          Case{QStringLiteral("abc"), -1},
                          Case{QStringLiteral("-abc"), -1}}) {
        SCOPED_TRACE(c.text.toStdString());
        cell->SetText(c.text);
        EXPECT_EQ(cell->Color, c.color);
    }

    // The same text again changes nothing, not even a colour set by hand.
    cell->SetText(QStringLiteral("-2"));
    // Set by hand after the first '-2'; the second SetText with that same text leaves it at 4.
    cell->Color = 4;
    cell->SetText(QStringLiteral("-2"));
    EXPECT_EQ(cell->Color, 4);

    // Column 0 is not red, unless the cell asks for it itself.
    tmyListZelle *first = row->Zellen().GetZelle(0);
    // Column 0 does not have WennNegativTextRot set, so '-1' stays at -1 until the cell's own
    // WennNegativRot is set.
    first->SetText(QStringLiteral("-1"));
    EXPECT_EQ(first->Color, -1);
    first->WennNegativRot = true;
    first->SetText(QStringLiteral("-7"));
    EXPECT_EQ(first->Color, 255);
}

TEST_F(ListZellenTest, TextChangesFlagTheLayout)
{
    test::addColumns(view, 1);
    tmylistitem *row = view.AddItem(QStringLiteral("a"));
    // Computing the content height clears the layout flag, which the assertion checks before any
    // caption is set.
    view.ContentHeight();
    ASSERT_FALSE(view.IsLayoutChanged());
    // The caption the row already has leaves the flag clear; only a different caption sets it.
    row->SetCaption(QStringLiteral("a"));
    EXPECT_FALSE(view.IsLayoutChanged());
    row->SetCaption(QStringLiteral("b"));
    EXPECT_TRUE(view.IsLayoutChanged());
}

TEST_F(ListZellenTest, AssignCopiesCellsWithTheirSettings)
{
    test::addColumns(view, 2);
    tmylistitem *source = view.AddItem(QStringLiteral("a|b"));
    tmyListZelle *cell = source->Zellen().GetZelle(1);
    cell->Alignment = alHRight;
    cell->ColorBack = 7;
    cell->Readonly = true;
    cell->WennNegativRot = true;

    // The target row starts with empty text; Assign fills its cells from the source row.
    tmylistitem *copy = view.AddItem(QString());
    copy->Zellen().Assign(source->Zellen());
    const tmyListZelle *copied = copy->Zellen().Items(1);
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->Text(), QStringLiteral("b"));
    EXPECT_EQ(copied->Alignment, alHRight);
    EXPECT_EQ(copied->ColorBack, 7);
    EXPECT_TRUE(copied->Readonly);
    EXPECT_TRUE(copied->WennNegativRot);
    // AlignmentH maps taCenter to alHCenter.
    EXPECT_EQ(AlignmentH(taCenter), alHCenter);
}

} // namespace
} // namespace frigano
