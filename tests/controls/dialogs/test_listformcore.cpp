/*
 * Exercises ListFormCore, which fills a fixture list view from "|"-separated header, format and
 * line texts, and the two free layout functions for the list form. A ListFormCore is built on the
 * fixture's view by make(), reports OK on or off through OnOkEnabled, and is then driven as the
 * form would drive it: header, lines, column formats, selection and key events, and measuring. The
 * view outlives each core, so rebuilding a core with a new header on the same view must replace
 * the columns rather than add to them. The panel and client-size rules are pure functions, checked
 * here against worked pixel values.
 */
#include "controls/dialogs/listformcore.h"

#include "controls/listview/fakelisthost.h"
#include "controls/listview/listviewcore.h"
#include "controls/listview/mycolumns.h"
#include "controls/listview/mylistitem.h"

#include <gtest/gtest.h>

namespace frigano {
namespace {

class ListFormCoreTest : public test::ListViewFixture
{
protected:
    // Replaces any earlier core on the same view, hooks OnOkEnabled to the ok field before the
    // header is set, and returns the new core.
    ListFormCore &make(const QString &header, bool checkboxes = false)
    {
        core = std::make_unique<ListFormCore>(view, checkboxes);
        core->OnOkEnabled = [this](bool on) { ok = on; };
        core->SetHeader(header);
        return *core;
    }
    // Joins the column captions with "|", writing a right-justified column as "-" before its
    // caption, so the result reads in the same notation as the header text.
    QString captions() const
    {
        QStringList list;
        for (int i = 0; i < view.Columns().Count(); ++i) {
            const tMyColumn *c = view.Columns().GetColumn(i);
            list << (c->Alignment() == taRightJustify ? QStringLiteral("-") : QString())
                            + c->Caption();
        }
        return list.join(u'|');
    }

    std::unique_ptr<ListFormCore> core;
    // Last value sent through OnOkEnabled; it stays as it was when no call comes.
    bool ok = false;
};

TEST_F(ListFormCoreTest, ColumnsFromTheHeaderText)
{
    struct Case
    {
        const char *header;
        const char *columns;
        bool headerVisible;
    };
    // A trailing "|" adds no column, an empty header hides the header row, "|" keeps it shown, and
    // an empty field between bars keeps its empty column.
    const Case cases[] = {
            {"Raumart|-°C", "Raumart|-°C", true},
            {"Raumart|-°C|", "Raumart|-°C", true},
            {"Bezeichnung|-k-Wert", "Bezeichnung|-k-Wert", true},
            {"", "", false},
            {"|", "", true},
            {"a||-", "a||-", true},
            {"-", "-", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.header);
        make(QString::fromUtf8(c.header));
        EXPECT_EQ(captions(), QString::fromUtf8(c.columns));
        EXPECT_EQ(view.HeaderVisible(), c.headerVisible);
    }
    // The last case left one column behind, so each SetHeader replaces the earlier columns instead
    // of appending.
    EXPECT_EQ(view.Columns().Count(), 1);
}

TEST_F(ListFormCoreTest, LinesWithImagesTitlesAndCheckBoxes)
{
    make(QStringLiteral("A|B"), true);
    EXPECT_TRUE(view.Checkbox());
    // A first field that names an image becomes the row's image, and the cells start with the next
    // field.
    tmylistitem *row = core->AddLine(QStringLiteral("bi_ok|a|b"));
    EXPECT_EQ(row->Image(), bi_ok);
    EXPECT_EQ(row->GetCellText(0), QStringLiteral("a"));
    EXPECT_EQ(row->GetCellText(1), QStringLiteral("b"));
    EXPECT_TRUE(row->Checkbox);

    // An unknown name shows no image; a name alone leaves empty cells.
    tmylistitem *unknown = core->AddLine(QStringLiteral("bi_gibtsnicht|x|y"));
    EXPECT_EQ(unknown->Image(), bi_none);
    EXPECT_EQ(unknown->GetCellText(0), QStringLiteral("x"));
    tmylistitem *alone = core->AddLine(QStringLiteral("bi_cancel"));
    EXPECT_EQ(alone->Image(), bi_cancel);
    EXPECT_EQ(alone->GetCaption(), QString());
    // "Bi_ok" is no image name; a text without "|" fills the first cell only.
    tmylistitem *title = core->AddLine(QStringLiteral("Bi_ok Wohnräume"));
    EXPECT_EQ(title->Image(), bi_none);
    EXPECT_EQ(title->GetCaption(), QStringLiteral("Bi_ok Wohnräume"));
    EXPECT_EQ(title->GetCellText(1), QString());
    // This header has two columns; "2" lands in cell 1, and the fields past the last column are
    // dropped.
    tmylistitem *many = core->AddLine(QStringLiteral("1|2|3|4|"));
    EXPECT_EQ(many->GetCellText(1), QStringLiteral("2"));
}

TEST_F(ListFormCoreTest, ColumnFormatsAndTheVariableColumn)
{
    make(QStringLiteral("a|b|c|d|e"));
    // One code per column; the table below gives the alignment, sort type, wrapping and visibility
    // each code yields.
    core->ApplySpaltenformat(QStringLiteral("l|zc|-w|dI|i"));
    const TmyColumns &columns = view.Columns();
    struct Expect
    {
        TAlignment alignment;
        tmysorttype sort;
        bool wrap;
        bool visible;
    };
    const Expect expected[] = {{taLeftJustify, styNone, false, true},
                               {taRightJustify, styZahl, false, true},
                               {taRightJustify, styNone, true, true},
                               {taRightJustify, styDatum, false, true},
                               {taLeftJustify, styNone, false, false}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const tMyColumn *c = columns.GetColumn(i);
        EXPECT_EQ(c->Alignment(), expected[i].alignment);
        EXPECT_EQ(c->Sort, expected[i].sort);
        EXPECT_EQ(c->WordWrap(), expected[i].wrap);
        EXPECT_EQ(c->Visible(), expected[i].visible);
    }
    // With -1 and no column marked variable, column 0 is chosen.
    core->ChooseVariableColumn(-1);
    EXPECT_EQ(view.SpalteVariabel, 0);
    // A "t" in the fourth field marks column 3, and -1 then picks it; an explicit index takes
    // precedence.
    core->ApplySpaltenformat(QStringLiteral("|||t"));
    core->ChooseVariableColumn(-1);
    EXPECT_EQ(view.SpalteVariabel, 3);
    core->ChooseVariableColumn(4);
    EXPECT_EQ(view.SpalteVariabel, 4);
    // With svMehrere, -1 chooses no variable column.
    view.SpalteVartyp = svMehrere;
    core->ChooseVariableColumn(-1);
    EXPECT_EQ(view.SpalteVariabel, -1);
}

TEST_F(ListFormCoreTest, OkFollowsTheSelectionAndStepsOffTitleRows)
{
    make(QStringLiteral("Raumart|-°C"));
    core->PrepareSelection();
    EXPECT_FALSE(ok);
    EXPECT_EQ(view.SelectedItem(), nullptr);

    // Rows: 0 title, 1 enabled, 2 disabled, 3 title; from no selection PrepareSelection moves to
    // row 1, the first one that can be chosen.
    core->AddLine(QStringLiteral("Wohnräume"))->TitelZeile = true;
    core->AddLine(QStringLiteral("Wohnzimmer|20"));
    core->AddLine(QStringLiteral("Bad|24"))->Enabled = false;
    core->AddLine(QStringLiteral("Nebenräume"))->TitelZeile = true;
    view.SetItemIndex(-1);
    core->PrepareSelection();
    EXPECT_EQ(view.ItemIndex(), 1);
    EXPECT_TRUE(ok);

    // Row 2 is disabled, so a click from another button turns OK off.
    view.SetItemIndex(2);
    core->ButtonClick(ListFormCore::Sender::Other);
    EXPECT_FALSE(ok);
    // A title row at the end leaves no row chosen, and OK off.
    view.SetItemIndex(3);
    // KeyUp on the closing title row finds no row to step to, so the selection is cleared.
    core->KeyUp();
    EXPECT_EQ(view.SelectedItem(), nullptr);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(core->DblClick());
    // Character 13 (carriage return) on a selected row confirms; any other character does not.
    EXPECT_FALSE(core->KeyPress(QChar(13)));

    view.SetItemIndex(1);
    core->KeyUp();
    EXPECT_TRUE(core->DblClick());
    EXPECT_TRUE(core->KeyPress(QChar(13)));
    EXPECT_FALSE(core->KeyPress(QChar(u'a')));

    // One column: title rows are rows like any other.
    view.ClearItems();
    // With a single column, a title row can be selected and turns OK on.
    make(QString());
    core->AddLine(QStringLiteral("Titel"))->TitelZeile = true;
    core->PrepareSelection();
    EXPECT_EQ(view.ItemIndex(), 0);
    EXPECT_TRUE(ok);
}

TEST_F(ListFormCoreTest, SelectionButtonsAndKeysTick)
{
    make(QStringLiteral("Material"), true);
    for (const char *name : {"Beton", "Ziegel", "Holz"}) {
        core->AddLine(QString::fromUtf8(name));
    }
    // Row 1 is disabled. Alle skips it, while Invertieren flips it as well, as the expected
    // strings show.
    view.Items().GetItem(1)->Enabled = false;
    const auto ticks = [this] {
        QString s;
        for (int i = 0; i < view.ItemCount(); ++i) {
            s += view.Items().GetItem(i)->Checked() ? u'x' : u'-';
        }
        return s;
    };
    core->PrepareSelection();
    EXPECT_TRUE(ok);
    core->ButtonClick(ListFormCore::Sender::Alle);
    EXPECT_EQ(ticks(), QStringLiteral("x-x"));
    core->ButtonClick(ListFormCore::Sender::Invertieren);
    EXPECT_EQ(ticks(), QStringLiteral("-x-"));
    core->ButtonClick(ListFormCore::Sender::Nichts);
    EXPECT_EQ(ticks(), QStringLiteral("---"));

    view.SetItemIndex(0);
    // Key code 45 ticks the current row and moves down one; at the last row it ticks and stays, 46
    // unticks the current row, and 40 changes no tick.
    core->KeyDown(45);
    EXPECT_EQ(ticks(), QStringLiteral("x--"));
    EXPECT_EQ(view.ItemIndex(), 1);
    core->KeyDown(45);
    core->KeyDown(45);
    EXPECT_EQ(ticks(), QStringLiteral("xxx"));
    EXPECT_EQ(view.ItemIndex(), 2);
    core->KeyDown(46);
    EXPECT_EQ(ticks(), QStringLiteral("xx-"));
    core->KeyDown(40);
    EXPECT_EQ(ticks(), QStringLiteral("xx-"));
}

TEST_F(ListFormCoreTest, CheckChildrenPassesTheTickDown)
{
    make(QStringLiteral("Bauteil"), true);
    view.SetTyp(myListTree);
    tmylistitem *parent = core->AddLine(QStringLiteral("Wände"));
    view.AddChildItem(parent, QStringLiteral("Außenwand"))->Checkbox = true;
    parent->SetChecked(true);
    // Without CheckChildren the parent's tick stays on the parent alone.
    core->ItemCheckChange(parent);
    EXPECT_FALSE(view.Items().GetItem(1)->Checked());
    core->CheckChildren = true;
    core->ItemCheckChange(parent);
    EXPECT_TRUE(view.Items().GetItem(1)->Checked());
    // A null item is accepted and changes nothing that is checked here.
    core->ItemCheckChange(nullptr);
}

TEST_F(ListFormCoreTest, SmallListsAreMeasuredInTenPoints)
{
    make(QStringLiteral("Raumart|-°C"));
    core->AddLine(QStringLiteral("Bad|24"));
    // The argument is the available width; the return value is the measured width, compared across
    // font sizes below.
    const int eightPoints = core->MeasureColumns(1024, false);
    EXPECT_EQ(view.FontSize(), 8);
    const int tenPoints = core->MeasureColumns(1024, true);
    EXPECT_EQ(view.FontSize(), 10);
    EXPECT_EQ(view.HeaderFont().Height, view.Font().Height);
    EXPECT_GE(tenPoints, eightPoints);
    view.SetFontSize(8);
    // With only twice the eight-point width available, the font stays at 8.
    core->MeasureColumns(2 * eightPoints, true);
    EXPECT_EQ(view.FontSize(), 8);
}

TEST(ListFormRules, PanelLayout)
{
    ListFormPanelInput plain;
    // Default input: OK at 40, Cancel at 119, and a panel width X of 209.
    ListFormPanelLayout l = listFormPanelLayout(plain);
    EXPECT_EQ(l.OkLeft, 40);
    EXPECT_EQ(l.CancelLeft, 119);
    EXPECT_EQ(l.X, 209);

    ListFormPanelInput checks;
    checks.Checkboxes = true;
    checks.LabelWidth = 40;
    // The label starts at 234; Alle starts LabelWidth plus 5 after it (234 + 40 + 5 = 279), and
    // each further selection button starts 59 after the one before.
    l = listFormPanelLayout(checks);
    EXPECT_EQ(l.LabelLeft, 234);
    EXPECT_EQ(l.AlleLeft, 279);
    EXPECT_EQ(l.NichtsLeft, 338);
    EXPECT_EQ(l.InvertierenLeft, 397);
    EXPECT_EQ(l.X, 467);

    ListFormPanelInput all = checks;
    all.DruckenWidth = 70;
    all.EditWidth = 80;
    all.OptionWidth = 100;
    // Drucken, edit and option buttons push the label to 355; after Invertieren at 518 come edit
    // at 588 and option at 688, and X ends at 788, one option width past OptionLeft.
    l = listFormPanelLayout(all);
    EXPECT_EQ(l.LabelLeft, 355);
    EXPECT_EQ(l.InvertierenLeft, 518);
    EXPECT_EQ(l.EditLeft, 588);
    EXPECT_EQ(l.OptionLeft, 688);
    EXPECT_EQ(l.X, 788);

    // "drucken" and the edit button without check boxes: the edit button right of it.
    ListFormPanelInput print;
    print.DruckenWidth = 70;
    print.EditWidth = 60;
    l = listFormPanelLayout(print);
    EXPECT_EQ(l.EditLeft, 330);
    EXPECT_EQ(l.X, 400);
}

TEST(ListFormRules, ClientSizeIsCappedByTheScreen)
{
    ListFormMeasures m;
    m.X = 209;
    m.ColumnsWidth = 150;
    m.CaptionWidth = 100;
    m.ScreenWidth = 1024;
    m.ScreenHeight = 768;
    m.RowsHeight = 170;
    // The width is X, the widest of the inputs, and the height is RowsHeight plus 71 (170 + 71 =
    // 241).
    EXPECT_EQ(listFormClientSize(m), QSize(209, 241));
    m.CaptionWidth = 200;
    m.InvertierenRight = 250;
    // A wider caption together with InvertierenRight 250 widens the client to 280.
    EXPECT_EQ(listFormClientSize(m), QSize(280, 241));
    m.ColumnsWidth = 5000;
    m.RowsHeight = 17 * 1220;
    // Oversized columns and rows are capped at the screen less 100 wide and less 80 high: 1024 -
    // 100 = 924 and 768 - 80 = 688.
    EXPECT_EQ(listFormClientSize(m), QSize(924, 688));
}

} // namespace
} // namespace frigano
