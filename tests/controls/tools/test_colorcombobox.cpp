/*
 * Tests the colour combo box, which shows a colour value as a named entry and uses the "andere..."
 * entry for any colour outside its list. Choosing that entry opens the colour dialog. The fixture
 * puts one combo on a form and counts its OnChange and OnClick calls. The dialog test calls
 * showForm first so the combo can take key presses. It also queues its modal answers before the
 * key press that opens them.
 */
#include "controls/core/myform.h"
#include "controls/tools/colorcombobox.h"
#include "controls/tools/farbdialog.h"

#include "support/recordingcanvas.h"
#include "support/uitest.h"

#include <QApplication>
#include <QTest>

namespace frigano {
namespace {

using test::clickOn;
using test::inspect;
using test::pressKey;

class ColorComboBoxTest : public test::UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        form.setGeometry(100, 100, 300, 200);
        combo = new TColorComboBox(&form);
        combo->move(20, 20);
        // Both handlers only count, so a test can read the number of changes and clicks at any
        // point.
        combo->OnChange = [this](QObject *) { ++changes; };
        combo->OnClick = [this](QObject *) { ++clicks; };
    }
    void showForm()
    {
        form.show();
        form.activateWindow();
        // Key events sent by QTest only reach the combo while its form is the active window.
        QApplication::setActiveWindow(&form);
        QApplication::processEvents();
    }

    TMyForm form;
    TColorComboBox *combo = nullptr;
    int changes = 0;
    int clicks = 0;
};

TEST_F(ColorComboBoxTest, FarbeSelectsItsItemAndFiresOnlyOnAChange)
{
    EXPECT_EQ(combo->Farbe(), 0);
    EXPECT_EQ(combo->Text(), QStringLiteral("Schwarz"));
    EXPECT_EQ(combo->width(), 100);
    EXPECT_TRUE(combo->ReadOnly());
    combo->SetFarbe(0x30A0FF);
    EXPECT_EQ(combo->Text(), QStringLiteral("Orange"));
    // Setting the same colour again must not fire, so Orange still counts as one change.
    combo->SetFarbe(0x30A0FF);
    EXPECT_EQ(changes, 1);
    combo->SetFarbe(0x123456);
    EXPECT_EQ(combo->Text(), QStringLiteral("andere..."));
    EXPECT_EQ(combo->Farbe(), 0x123456);
    // The no-colour text is set before -1 so that -1 shows it. The three changes are Orange,
    // 0x123456 and -1.
    combo->SetFarbeText(QStringLiteral("ohne"));
    combo->SetFarbe(-1);
    EXPECT_EQ(combo->Farbe(), -1);
    EXPECT_EQ(combo->Text(), QStringLiteral("ohne"));
    EXPECT_EQ(changes, 3);
    // The handler moved into the combo: only Farbe fires it.
    EXPECT_FALSE(combo->OnChange);
}

TEST_F(ColorComboBoxTest, AndereOpensTheColourDialogAndCancelKeepsTheColour)
{
    showForm();
    combo->SetFarbe(0xFFFFFF);
    // "Weiß" is followed by "Hellgrau", "Grau", "Schwarz", "andere...".
    const QList<test::ModalStep> toAndere = {pressKey(Qt::Key_End), pressKey(Qt::Key_Return)};
    // The answers run in queue order. The first handles the combo's own list, stepped to its last
    // entry. The second handles the colour dialog that this entry opens.
    answerNextModal(toAndere);
    answerNextModal({inspect([](QWidget *modal) {
                         auto *f = qobject_cast<TForm_Farbdialog *>(modal);
                         ASSERT_NE(f, nullptr);
                         EXPECT_EQ(f->Farbe(), 0xFFFFFF);
                         f->SetFarbe(0x123456);
                     }),
                     clickOn(QStringLiteral("OkBtn"))});
    QTest::keyClick(combo, Qt::Key_Down);
    // Processing events lets the dialog's result reach the combo before the checks.
    QApplication::processEvents();
    EXPECT_EQ(combo->Farbe(), 0x123456);
    EXPECT_EQ(combo->Text(), QStringLiteral("andere..."));
    EXPECT_EQ(clicks, 1);

    answerNextModal(toAndere);
    answerNextModal({clickOn(QStringLiteral("AbbruchBtn"))});
    // The second run cancels the dialog. The colour and click count stay, and changes remain at
    // two (white and 0x123456).
    QTest::keyClick(combo, Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_EQ(combo->Farbe(), 0x123456);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(changes, 2);
    test::saveShot(&form, QStringLiteral("colorcombo"));
}

TEST_F(ColorComboBoxTest, ItemsAreDrawnWithTheirSwatch)
{
    test::Recording<TCanvasOri> canvas;
    canvas.recordSetters = true;
    // 255 is the value whose entry reads "Rot". The canvas records its brush as 0000FF.
    combo->SetFarbe(255);
    combo->DrawEditText(combo, canvas, QRect(2, 0, 80, 16), {}, -2);
    ASSERT_EQ(canvas.texts.size(), 1);
    EXPECT_EQ(canvas.texts.at(0).text, QStringLiteral("Rot"));
    // The text starts at x 19, to the right of the swatch at the rectangle's left edge of 2.
    EXPECT_EQ(canvas.texts.at(0).x, 19);
    // The grey shadow first, then the swatch in the item's colour.
    const qsizetype shadow = canvas.calls.indexOf(QStringLiteral("SetBrushColor 808080"));
    EXPECT_GE(shadow, 0);
    EXPECT_GT(canvas.calls.indexOf(QStringLiteral("SetBrushColor 0000FF")), shadow);
}

} // namespace
} // namespace frigano
