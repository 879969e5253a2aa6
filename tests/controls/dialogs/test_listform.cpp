/*
 * Tests TListForm, a modal list whose columns come from a "|"-separated header and whose rows come
 * from "|"-separated lines. The constructor takes a caption, the header and two flags: the first
 * gives the list check boxes with the Auswahl buttons, and with the second set the form has an
 * edit button. Rows are added with AddLine before Execute, which returns the modal result of the
 * button that closed the form. Selected() gives the chosen row afterwards.
 */
#include "controls/buttons/btncancel.h"
#include "controls/buttons/btnok.h"
#include "controls/choice/mycheckbox.h"
#include "controls/core/myform.h"
#include "controls/dialogs/dialogparts.h"
#include "controls/dialogs/listform.h"
#include "controls/listview/mycolumns.h"
#include "controls/listview/mylistitem.h"
#include "controls/listview/mylistview.h"

#include "base/uiservices.h"

#include "support/uitest.h"

#include <QLabel>
#include <QTest>

namespace frigano {
namespace {

using test::clickOn;
using test::inspect;
using test::pressKey;

using ListFormTest = test::UiTest;

TEST_F(ListFormTest, ColumnsOfTheHeaderAndLinesWithImages)
{
    // A '-' before a column caption right-justifies the column and is dropped from the caption. A
    // trailing '|' adds no column.
    for (const QString &header : {QStringLiteral("Raumart|-°C"), QStringLiteral("Raumart|-°C|")}) {
        SCOPED_TRACE(header.toStdString());
        TListForm form(QStringLiteral("Raumtemperaturen"), header, false, false);
        const TmyColumns &columns = form.View()->Core().Columns();
        ASSERT_EQ(columns.Count(), 2);
        EXPECT_EQ(columns.GetColumn(1)->Caption(), QStringLiteral("°C"));
        EXPECT_EQ(columns.GetColumn(1)->Alignment(), taRightJustify);
        EXPECT_TRUE(form.View()->Core().HeaderVisible());
    }
    // No header gives one column, and the header is hidden.
    TListForm plain(QStringLiteral("Fenster"), QString(), false, false);
    EXPECT_EQ(plain.View()->Core().Columns().Count(), 1);
    EXPECT_FALSE(plain.View()->Core().HeaderVisible());

    TListForm form(QStringLiteral("Auswahl"), QStringLiteral("A|B"), false, false);
    // A first field naming a known image, here bi_ok, sets the row's image, and the fields after
    // it become the cells.
    tmylistitem *row = form.AddLine(QStringLiteral("bi_ok|a|b"));
    EXPECT_EQ(row->Image(), bi_ok);
    EXPECT_EQ(row->GetCellText(0), QStringLiteral("a"));
    EXPECT_EQ(row->GetCellText(1), QStringLiteral("b"));
    // An unknown image name gives bi_none and a "nicht gefunden" message through the ui service.
    // The debug log also holds a line with the form's caption.
    tmylistitem *unknown = form.AddLine(QStringLiteral("bi_unbekannt|c|d"));
    EXPECT_EQ(unknown->Image(), bi_none);
    EXPECT_EQ(ui.texts().last(), QStringLiteral("Bild \"bi_unbekannt\" nicht gefunden"));
    EXPECT_TRUE(debug.lines.contains(QStringLiteral("Tlistform Auswahl")));
}

TEST_F(ListFormTest, AnEmptyListKeepsOkOffAndCancelGivesTwo)
{
    TListForm form(QStringLiteral("Leer"), QStringLiteral("Name"), false, false);
    // With no rows OK stays disabled, yet the form is still at least 300 × 200.
    answerNextModal({inspect([&](QWidget *modal) {
                         EXPECT_FALSE(form.BtnOk()->Enabled());
                         EXPECT_GE(modal->width(), 300);
                         EXPECT_GE(modal->height(), 200);
                     }),
                     clickOn(QStringLiteral("BtnCancel"))});
    EXPECT_EQ(form.Execute(), mrCancel);
    // Cancel leaves no row selected.
    EXPECT_EQ(form.Selected(), nullptr);
}

TEST_F(ListFormTest, TheFirstChoosableRowIsSelectedAndEnterTakesIt)
{
    TListForm form(QStringLiteral("Raumtemperaturen"), QStringLiteral("Raumart|-°C"), false, false);
    // A TitelZeile row is skipped, so the selection starts on Wohnzimmer.
    form.AddLine(QStringLiteral("Wohnräume"))->TitelZeile = true;
    form.AddLine(QStringLiteral("Wohnzimmer|20"));
    form.AddLine(QStringLiteral("Bad|24"));
    answerNextModal({inspect([&](QWidget *modal) {
                         EXPECT_EQ(form.Selected()->GetCaption(), QStringLiteral("Wohnzimmer"));
                         EXPECT_TRUE(form.BtnOk()->Enabled());
                         // OK sits at (40, 2), and Cancel's x is OK's Right() minus 1.
                         EXPECT_EQ(form.BtnOk()->geometry().topLeft(), QPoint(40, 2));
                         EXPECT_EQ(form.BtnCancel()->x(), form.BtnOk()->Right() - 1);
                         test::saveShot(modal, QStringLiteral("listform"));
                     }),
                     pressKey(Qt::Key_Down),
                     pressKey(Qt::Key_Return)});
    EXPECT_EQ(form.Execute(), mrOk);
    EXPECT_EQ(form.Selected()->GetCellText(1), QStringLiteral("24"));
}

TEST_F(ListFormTest, DoubleClickTakesTheRowPrintAndEditEndWithTheirResults)
{
    TListForm form(QStringLiteral("Fenster"), QStringLiteral("Titel|-Breite"), false, true);
    form.AddLine(QStringLiteral("F1|1,20"));
    form.AddLine(QStringLiteral("F2|0,80"));
    form.EditCaption = QStringLiteral("bearbeiten");
    answerNextModal({{QStringLiteral("double click"), [&](QWidget *) {
                          Tmylistview *view = form.View();
                          // y is the middle of the first row under the header, so the double click
                          // hits F1 and closes with mrOk.
                          const int y = view->Core().HeaderHeight() + view->Core().LineHeight() / 2;
                          QTest::mouseDClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(20, y));
                      }}});
    EXPECT_EQ(form.Execute(), mrOk);
    ASSERT_TRUE(form.BtnEdit());
    EXPECT_EQ(form.BtnEdit()->Image(), bi_edit);
    // The edit button is placed right of the print button.
    EXPECT_GT(form.BtnEdit()->x(), form.BtnDrucken()->Right());

    // The print and edit buttons close the form with mrDrucken and mrIgnore.
    answerNextModal({clickOn(QStringLiteral("BtnDrucken"))});
    EXPECT_EQ(form.Execute(), mrDrucken);
    answerNextModal({clickOn(QStringLiteral("BtnEdit"))});
    EXPECT_EQ(form.Execute(), mrIgnore);
}

TEST_F(ListFormTest, CheckBoxesWithTheirButtonsAndAnOption)
{
    TListForm form(QStringLiteral("Räume"), QStringLiteral("Raum"), true, false);
    for (const char *name : {"Büro", "Flur", "Lager"}) {
        form.AddLine(QString::fromUtf8(name));
    }
    form.OptionCheckbox()->SetCaption(QStringLiteral("mit Unterräumen"));
    // With Cancel hidden, Esc answers with OK.
    form.CancelVisible = false;
    answerNextModal({inspect([&](QWidget *) {
                         EXPECT_TRUE(form.View()->Core().Checkbox());
                         // With check boxes, OK is enabled even though no row is checked yet.
                         EXPECT_TRUE(form.BtnOk()->Enabled());
                         EXPECT_TRUE(form.BtnCancel()->isHidden());
                         EXPECT_FALSE(form.OptionCheckbox()->isHidden());
                         EXPECT_GT(form.OptionCheckbox()->x(), form.BtnInvertieren()->Right());
                         EXPECT_EQ(form.AuswahlLabel()->text(), QStringLiteral("Auswahl"));
                         // The "alle" button sits 45 to the right of the Auswahl label.
                         EXPECT_EQ(form.BtnAlle()->x(), form.AuswahlLabel()->x() - 15 + 60);
                     }),
                     clickOn(QStringLiteral("alle")),
                     inspect([&](QWidget *) {
                         const tmylistitems &rows = form.View()->Core().Items();
                         for (int i = 0; i < rows.Count(); ++i) {
                             EXPECT_TRUE(rows.GetItem(i)->Checked());
                         }
                     }),
                     clickOn(QStringLiteral("invertieren")),
                     pressKey(Qt::Key_Escape)});
    EXPECT_EQ(form.Execute(), mrOk) << "without Cancel, OK answers Esc";
    EXPECT_FALSE(form.View()->Core().Items().GetItem(0)->Checked());
}

TEST_F(ListFormTest, AVeryLongListIsCutToTheScreen)
{
    TListForm form(QStringLiteral("Städte"), QStringLiteral("Stadt|-Höhe"), false, false);
    // 2000 rows are far taller than any screen.
    for (int i = 0; i < 2000; ++i) {
        form.AddLine(QStringLiteral("Stadt %1|%2").arg(i).arg(i % 900));
    }
    const QSize screen = DialogScreenSize();
    answerNextModal({inspect([&](QWidget *modal) {
                         // The height is held at screen height minus 80, and the width at most
                         // screen width minus 100.
                         EXPECT_EQ(modal->height(), screen.height() - 80);
                         EXPECT_LE(modal->width(), screen.width() - 100);
                     }),
                     pressKey(Qt::Key_Escape)});
    EXPECT_EQ(form.Execute(), mrCancel);
}

} // namespace
} // namespace frigano
