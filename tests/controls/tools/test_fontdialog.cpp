/*
 * Tests the font dialog and its character-table mode. SchriftartWaehlen opens TSelectFontForm,
 * with a main list of font families and a second list of common ones, and returns the chosen face
 * name on OK. The families come from SchriftFamilien. A test can replace them with
 * SetSchriftFamilien, and TearDown resets them. In character mode the form shows a table of 256
 * codes drawn by ZeichenTabelleMalen. A mouse press picks a code and a double click closes the
 * form.
 */
#include "controls/tools/fontdialog.h"

#include "controls/buttons/btnok.h"
#include "controls/core/plainimage.h"
#include "controls/edit/mycombobox.h"
#include "controls/listview/mylistitem.h"
#include "controls/listview/mylistview.h"
#include "controls/tools/myimage.h"

#include "draw/stil.h"

#include "support/recordingcanvas.h"
#include "support/uitest.h"

#include <QTest>

namespace frigano {
namespace {

using test::clickOn;
using test::inspect;

TSelectFontForm *fontForm(QWidget *modal)
{
    return qobject_cast<TSelectFontForm *>(modal);
}

QString selectedFace(TSelectFontForm *f)
{
    const tmylistitem *row = f->view->Core().SelectedItem();
    return row ? SchriftFamilien().value(int(row->Key)).FaceName : QStringLiteral("<none>");
}

class FontDialogTest : public test::UiTest
{
protected:
    void TearDown() override
    {
        // Families set by one test must not carry into the next.
        SetSchriftFamilien({});
        UiTest::TearDown();
    }
};

TEST_F(FontDialogTest, ArialIsListedThroughItsStandInSelectedAndReturned)
{
    QString name = QStringLiteral("Arial");
    answerNextModal({inspect([](QWidget *modal) {
                         TSelectFontForm *f = fontForm(modal);
                         ASSERT_NE(f, nullptr);
                         EXPECT_EQ(f->windowTitle(), QStringLiteral("Schriftart wählen"));
                         EXPECT_EQ(selectedFace(f), QStringLiteral("Arial"));
                         EXPECT_TRUE(f->okbtn->Enabled());
                         // The common fonts: Arial, Times New Roman, Courier New at least.
                         EXPECT_GE(f->view2->Core().ItemCount(), 3);
                         EXPECT_EQ(f->image->Bitmap().size(), QSize(482, 482));
                         test::saveShot(modal, QStringLiteral("fontdialog"));
                     }),
                     clickOn(QStringLiteral("okbtn"))});
    // The dialog opened with Arial selected, and OK returns the name unchanged.
    EXPECT_TRUE(SchriftartWaehlen(name));
    EXPECT_EQ(name, QStringLiteral("Arial"));
    // The family list is filled by the dialog and includes a scalable Times New Roman.
    const int index = SchriftIndex(SchriftFamilien(), QStringLiteral("Times New Roman"));
    ASSERT_GE(index, 0);
    EXPECT_TRUE(SchriftFamilien().at(index).Skalierbar);

    // Cancel leaves the name.
    answerNextModal({clickOn(QStringLiteral("Abbruchbutton1"))});
    EXPECT_FALSE(SchriftartWaehlen(name));
    EXPECT_EQ(name, QStringLiteral("Arial"));
}

TEST_F(FontDialogTest, CommonListSelectsInTheMainListAndANamelessFontIsHarmless)
{
    // There are three families: Zeta, Courier New and one without a name. Of these, only Courier
    // New appears in the common list.
    SetSchriftFamilien({{QStringLiteral("Zeta"), QStringLiteral("Zeta"), {}, {}, true},
                        {QStringLiteral("Courier New"), QStringLiteral("Courier New"), {}, {}, true},
                        {QString(), QString(), {}, {}, false}});
    // A name that isn't listed leaves the main list unselected and OK disabled.
    QString name = QStringLiteral("gibt es nicht");
    answerNextModal({inspect([](QWidget *modal) {
                         TSelectFontForm *f = fontForm(modal);
                         EXPECT_EQ(selectedFace(f), QStringLiteral("<none>"));
                         EXPECT_FALSE(f->okbtn->Enabled());
                         ASSERT_EQ(f->view2->Core().ItemCount(), 1);
                         // Selecting in the common list selects the same family in the main list,
                         // which enables OK.
                         f->view2->Core().SetItemIndex(0);
                         EXPECT_EQ(selectedFace(f), QStringLiteral("Courier New"));
                         EXPECT_TRUE(f->okbtn->Enabled());
                         // Sorted by the first column: the nameless font first.
                         f->view->Core().SetItemIndex(0);
                         EXPECT_EQ(selectedFace(f), QString());
                         EXPECT_TRUE(f->okbtn->Enabled());
                     }),
                     clickOn(QStringLiteral("okbtn"))});
    EXPECT_TRUE(SchriftartWaehlen(name));
    // OK on the nameless family returns an empty name.
    EXPECT_EQ(name, QString());
}

TEST_F(FontDialogTest, CharacterModePicksTheCodeUnderThePress)
{
    // The true argument makes this a character-mode form. It is shown with ShowModal directly so
    // Zeichen can be read after it closes.
    TSelectFontForm form(nullptr, true);
    form.SetSchriftart(QStringLiteral("Arial"));
    answerNextModal({inspect([](QWidget *modal) {
        TSelectFontForm *f = fontForm(modal);
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Zeichen wählen"));
        PlainImage *table = f->image->Image();
        QTest::mousePress(table, Qt::LeftButton, Qt::NoModifier, QPoint(95, 65));
        EXPECT_EQ(f->Zeichen(), 35);
        // A press on the last pixel of the 482 by 482 table leaves the code at 35.
        QTest::mousePress(table, Qt::LeftButton, Qt::NoModifier, QPoint(481, 481));
        EXPECT_EQ(f->Zeichen(), 35);
        // The size box: its value limited to 3..100 draws the table.
        EXPECT_EQ(f->sizebox->Text(), QStringLiteral("14"));
        EXPECT_EQ(f->Groesse(), 14);
        // 200 is cut to 100 and 0 is raised to 3, while 36 is kept.
        for (const auto &[text, size] : {std::pair{"200", 100}, {"0", 3}, {"36", 36}}) {
            f->sizebox->SetText(QString::fromLatin1(text));
            EXPECT_EQ(f->Groesse(), size) << text;
        }
        // The first entry of the size list is 6.
        f->sizebox->SetItemIndex(0);
        EXPECT_EQ(f->Groesse(), 6);
        // The double click closes the form with mrOk, which the ShowModal check below relies on.
        QTest::mouseDClick(table, Qt::LeftButton, Qt::NoModifier, QPoint(95, 65));
    })});
    EXPECT_EQ(form.ShowModal(), mrOk);
    EXPECT_EQ(form.Zeichen(), 35);
}

TEST_F(FontDialogTest, TheTableHasTheCodesInTheirCellsAndMarksTheSelectedOne)
{
    test::Recording<TCanvasOri> canvas;
    canvas.recordSetters = true;
    // Draws the 482 by 482 table at 14 points with code 65 selected. Codes are drawn in order, so
    // a text's index equals its code.
    ZeichenTabelleMalen(canvas, QSize(482, 482), QStringLiteral("Arial"), 14, true, 65);
    ASSERT_EQ(canvas.texts.size(), 256);
    EXPECT_EQ(canvas.texts.at(65).text, QStringLiteral("A"));
    // Cells are 30 pixels apart with the first at 1. Code 65 sits in column 1, row 4, giving
    // 31,121. Code 255 in column 15 gives x 451.
    EXPECT_EQ(canvas.texts.at(65).x, 31);
    EXPECT_EQ(canvas.texts.at(65).y, 121);
    EXPECT_EQ(canvas.texts.at(128).text, QStringLiteral("€"));
    EXPECT_EQ(canvas.texts.at(255).x, 451);
    // Builds the expected brush call from the style's hot colour as six upper-case hex digits,
    // then restores the call name's case.
    const QString hot = QStringLiteral("SetBrushColor %1")
                                .arg(currentStil().FarbeHot, 6, 16, QLatin1Char('0'))
                                .toUpper()
                                .replace(QStringLiteral("SETBRUSHCOLOR"),
                                         QStringLiteral("SetBrushColor"));
    const qsizetype at = canvas.calls.indexOf(hot);
    ASSERT_GE(at, 0);
    // The hot brush is set directly before the marked cell's text, which proves code 65 is the
    // marked one.
    EXPECT_TRUE(canvas.calls.at(at + 1).startsWith(QStringLiteral("TextOut(31,121,\"A\")")));
}

} // namespace
} // namespace frigano
