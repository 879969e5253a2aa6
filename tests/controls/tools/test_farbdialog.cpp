/*
 * Tests the colour dialog, which shows one colour in decimal, hex, HTML, name, hue, lightness and
 * saturation fields. The colour can be set by basic-colour buttons, channel scroll bars and edit
 * fields, lighter and darker buttons, and a gradient picture. Some tests drive a form directly.
 * Others open it through FarbeWaehlen with modal answers queued beforehand, which also covers the
 * user button for no colour (-1).
 */
#include "controls/tools/farbdialog.h"

#include "controls/buttons/mybtn.h"
#include "controls/core/plainimage.h"
#include "controls/core/plainpanel.h"
#include "controls/edit/edit2.h"

#include "support/uitest.h"

#include <QScrollBar>
#include <QTest>

namespace frigano {
namespace {

using test::clickOn;
using test::inspect;

TForm_Farbdialog *farbform(QWidget *modal)
{
    return qobject_cast<TForm_Farbdialog *>(modal);
}

// Collects the seven text fields in a fixed order, so one comparison checks every written form of
// the colour.
QStringList texte(const TForm_Farbdialog &f)
{
    return {f.Dezimal->Text(),
            f.Hex->Text(),
            f.Html->Text(),
            f.Text->Text(),
            f.Farbton->Text(),
            f.Helligkeit->Text(),
            f.Saettigung->Text()};
}

using FarbDialogTest = test::UiTest;

TEST_F(FarbDialogTest, ShowsTheColoursTextsAndTakesBasicColoursSlidersAndFields)
{
    TForm_Farbdialog f;
    f.SetFarbe(int(clRed));
    // clRed is 255, shown as decimal 255, hex $0000FF with blue first, and HTML #FF0000 with red
    // first. Its hue is 0, lightness 50 and saturation 100.
    EXPECT_EQ(texte(f), QStringList({"255", "$0000FF", "#FF0000", "clRed", "0", "50", "100"}));
    EXPECT_EQ(f.RotBar->value(), 255);
    EXPECT_EQ(f.Rot->Text(), QStringLiteral("255"));
    EXPECT_EQ(f.FarbPanel->Color(), clRed);

    // Basic colour 4 is clBlue, and the blue bar follows to 255.
    QTest::mouseClick(f.Grundfarben.at(4), Qt::LeftButton);
    EXPECT_EQ(f.Farbe(), int(clBlue));
    EXPECT_EQ(f.BlauBar->value(), 255);

    // Green 16 goes into the middle byte: blue FF, green 10 and red 00 give 0xFF1000.
    f.GruenBar->setValue(16);
    EXPECT_EQ(f.Farbe(), 0xFF1000);
    EXPECT_EQ(f.Gruen->Text(), QStringLiteral("16"));

    // An emptied field or one out of range leaves the colour.
    f.Rot->SetText(QString());
    EXPECT_EQ(f.Farbe(), 0xFF1000);
    f.Rot->SetText(QStringLiteral("999"));
    EXPECT_EQ(f.Farbe(), 0xFF1000);
    // Red 1 sets the low byte, so 0xFF1000 becomes 0xFF1001, and the red bar follows the field.
    f.Rot->SetText(QStringLiteral("1"));
    EXPECT_EQ(f.Farbe(), 0xFF1001);
    EXPECT_EQ(f.RotBar->value(), 1);

    // Without a user button no colour (-1) is refused.
    f.SetFarbe(-1);
    EXPECT_EQ(f.Farbe(), 0xFF1001);
}

TEST_F(FarbDialogTest, GradientsAndLighterAndDarker)
{
    TForm_Farbdialog f;
    f.SetFarbe(0x808080);
    // Each channel of 0x80 gains 12 and becomes 0x8C. Two darker steps then take off 24, giving
    // 0x74.
    QTest::mouseClick(f.Heller, Qt::LeftButton);
    // 0.05 of 255 is 12 per channel.
    EXPECT_EQ(f.Farbe(), 0x8C8C8C);
    QTest::mouseClick(f.Dunkler, Qt::LeftButton);
    QTest::mouseClick(f.Dunkler, Qt::LeftButton);
    EXPECT_EQ(f.Farbe(), 0x747474);

    // Gradient button 3 selects gradient kind 4, drawn as a 300 by 300 picture.
    QTest::mouseClick(f.VerlaufKnoepfe.at(3), Qt::LeftButton);
    EXPECT_EQ(f.VerlaufArt(), 4);
    EXPECT_EQ(f.Verlauf->Picture().size(), QSize(300, 300));
    // Clicking at 50,0 on this gradient picks clYellow.
    QTest::mouseClick(f.Verlauf, Qt::LeftButton, Qt::NoModifier, QPoint(50, 0));
    EXPECT_EQ(f.Farbe(), int(clYellow));
    f.SetFarbe(0x30A0FF);
    f.show();
    test::saveShot(&f, QStringLiteral("farbdialog_verlauf"));
}

TEST_F(FarbDialogTest, TheUserButtonChoosesNoColourAndWhite)
{
    // The colour starts at -1, so the dialog opens with the user button down and the decimal field
    // showing 0.
    int colour = -1;
    answerNextModal({inspect([](QWidget *modal) {
                         TForm_Farbdialog *f = farbform(modal);
                         ASSERT_NE(f, nullptr);
                         EXPECT_EQ(f->windowTitle(), QStringLiteral("Farbe wählen"));
                         EXPECT_EQ(f->size(), QSize(792, 418));
                         EXPECT_TRUE(f->UserBtn->isVisible());
                         EXPECT_TRUE(f->UserBtn->Down());
                         EXPECT_EQ(f->Farbe(), -1);
                         EXPECT_EQ(f->Dezimal->Text(), QStringLiteral("0"));
                         // The user button toggles between white and no colour.
                         QTest::mouseClick(f->UserBtn, Qt::LeftButton);
                         EXPECT_EQ(f->Farbe(), 0xFFFFFF);
                         QTest::mouseClick(f->UserBtn, Qt::LeftButton);
                         EXPECT_EQ(f->Farbe(), -1);
                         test::saveShot(modal, QStringLiteral("farbdialog"));
                     }),
                     clickOn(QStringLiteral("OkBtn"))});
    // OK returns true and hands back -1.
    EXPECT_TRUE(FarbeWaehlen(colour, QStringLiteral("ohne")));
    EXPECT_EQ(colour, -1);

    // clBtnFace shows as 0xF0F0F0. An empty user-button text hides the button. Cancel returns
    // false and keeps the colour, even though a basic colour was clicked.
    colour = int(clBtnFace);
    answerNextModal({inspect([](QWidget *modal) {
                         TForm_Farbdialog *f = farbform(modal);
                         EXPECT_FALSE(f->UserBtn->isVisible());
                         EXPECT_EQ(f->Farbe(), 0xF0F0F0);
                         QTest::mouseClick(f->Grundfarben.at(0), Qt::LeftButton);
                     }),
                     clickOn(QStringLiteral("AbbruchBtn"))});
    EXPECT_FALSE(FarbeWaehlen(colour, QString()));
    EXPECT_EQ(colour, int(clBtnFace));
}

} // namespace
} // namespace frigano
