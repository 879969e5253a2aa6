/*
 * Tests tdialogform, a dialog that controls are added to by position. The client size rule is
 * checked on its own first, then in real modal runs where answerNextModal queues steps that
 * inspect the open window, press keys, type or click buttons by object name. The size comes from
 * the controls' extent plus a button panel below, or from the caption and buttons when there are
 * no controls. OK stays disabled until every control's own error rule is met.
 */
#include "controls/buttons/btncancel.h"
#include "controls/choice/myradiogroup.h"
#include "controls/core/myform.h"
#include "controls/buttons/btnok.h"
#include "controls/dialogs/dialogform.h"
#include "controls/edit/edit2.h"
#include "controls/edit/mymemo.h"
#include "controls/panels/panelbtn.h"

#include "support/uitest.h"

#include <QFontMetrics>
#include <QLabel>

namespace frigano {
namespace {

using test::clickOn;
using test::closeBox;
using test::inspect;
using test::pressKey;
using test::typeText;

TEST(DialogFormRules, ClientSizeFromTheControlsOrTheDefault)
{
    struct Case
    {
        const char *name;
        bool sized;
        int caption;
        QList<QRect> controls;
        QSize client;
    };
    // The last two arguments are the buttons' right edge, 190, and the panel height, 34. Without
    // controls the width is the larger of 190 + 10 and caption + 90 (290 for a 200 caption), and
    // the height is 10 + 34. With controls the width is the rightmost edge 310 + 10 = 320 and the
    // height is the lowest bottom 120 + 44 = 164. When not sized, the result stays 300 x 234
    // whatever the controls.
    const Case cases[] = {
            {"no controls, long caption", true, 200, {}, {290, 44}},
            {"no controls, short caption", true, 20, {}, {200, 44}},
            {"controls", true, 20, {{10, 10, 50, 13}, {10, 40, 300, 80}}, {320, 164}},
            {"not sized", false, 400, {{10, 10, 900, 900}}, {300, 234}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(dialogFormClientSize(c.sized, c.caption, c.controls, 190, 34), c.client);
    }
}

using DialogFormTest = test::UiTest;

TEST_F(DialogFormTest, WithoutControlsItIsAsWideAsCaptionOrButtons)
{
    // The text after "|" replaces %a in the caption.
    tdialogform dialog(QStringLiteral("E-Mail an %a|info@example.org"), bi_none);
    EXPECT_EQ(dialog.Caption(), QStringLiteral("E-Mail an info@example.org"));
    // Before Execute the form keeps 300 x 200.
    EXPECT_EQ(dialog.Form()->size(), QSize(300, 200));
    EXPECT_EQ(dialog.BtnCancel()->geometry().topLeft(), QPoint(110, 5));
    const int captionWidth = QFontMetrics(dialog.Form()->font()).horizontalAdvance(dialog.Caption());
    const QSize expected(qMax(dialog.BtnCancel()->Right() + 10, captionWidth + 90), 44);
    answerNextModal({inspect([&](QWidget *modal) {
                         EXPECT_EQ(modal->windowTitle(), dialog.Caption());
                         EXPECT_EQ(modal->size(), expected);
                         // The button panel starts at y 10 and spans the full width, 34 high.
                         EXPECT_EQ(dialog.Panel()->geometry(), QRect(0, 10, expected.width(), 34));
                     }),
                     clickOn(QStringLiteral("BtnOk"))});
    EXPECT_TRUE(dialog.Execute(true));
}

TEST_F(DialogFormTest, SizedToItsControlsAndClosedOtherwiseThanByOk)
{
    tdialogform dialog(QStringLiteral("Rückmeldung"), bi_none);
    QLabel *label = dialog.AddLabel(10, 8, QStringLiteral("Art der Nachricht"));
    EXPECT_EQ(label->text(), QStringLiteral("Art der Nachricht"));
    // Height 0 lets the group fit its three items. The dialog's width is then its right edge 330
    // plus 10, that is 340.
    TmyRadiogroup *group = dialog.AddRadioGroup(10,
                                                30,
                                                320,
                                                0,
                                                QStringLiteral("Typ"),
                                                QStringLiteral("Vorschlag|Fehler|Frage"));
    EXPECT_EQ(group->Items().size(), 3);
    EXPECT_EQ(group->width(), 320);
    const int groupBottom = group->y() + group->height();
    answerNextModal({inspect([&](QWidget *modal) {
                         EXPECT_EQ(modal->size(), QSize(340, groupBottom + 44));
                     }),
                     pressKey(Qt::Key_Escape)});
    // Escape cancels, so Execute returns false.
    EXPECT_FALSE(dialog.Execute(true));

    // Execute(false) keeps the 300 x 234 default. Neither the close box nor Cancel counts as OK.
    answerNextModal({inspect([](QWidget *modal) { EXPECT_EQ(modal->size(), QSize(300, 234)); }),
                     closeBox()});
    EXPECT_FALSE(dialog.Execute(false));
    answerNextModal({clickOn(QStringLiteral("BtnCancel"))});
    EXPECT_FALSE(dialog.Execute(false));
}

TEST_F(DialogFormTest, OkWaitsUntilEveryControlIsValid)
{
    tdialogform dialog(QStringLiteral("E-Mail an %a|info@example.org"), bi_mail);
    TmyRadiogroup *art = dialog.AddRadioGroup(10,
                                              10,
                                              300,
                                              0,
                                              QStringLiteral("Art"),
                                              QStringLiteral("Vorschlag|Fehler|Frage"));
    // With minimum index 0 and no item chosen (index -1), the group is in error and holds OK back.
    art->SetFehlerMinIndex(0);
    art->SetItemindex(-1);
    TEdit2 *subject = dialog.AddEdit(10, 100, 300, na_text, 0);
    subject->setObjectName(QStringLiteral("Betreff"));
    subject->SetFehlerMinLength(2);
    EXPECT_EQ(subject->width(), 300);
    // For a number field, width 8 becomes 80, and the last argument becomes Na_Stellen.
    TEdit2 *number = dialog.AddEdit(10, 130, 8, na_zahl, 2);
    EXPECT_EQ(number->Alignment(), EditAlignment::Right);
    EXPECT_EQ(number->Na_Stellen(), 2);
    EXPECT_EQ(number->width(), 80) << "a width of 10 or less is not taken";
    TMyMemo *note = dialog.AddMemo(10, 160, 300, 0, QStringLiteral("Hallo\r\nWelt"));
    EXPECT_EQ(note->GetText(), QStringLiteral("Hallo\r\nWelt"));
    // A memo given height 0 is 250 high.
    EXPECT_EQ(note->size(), QSize(300, 250));

    // OK needs both rules met: an item chosen and a subject of at least two characters, so one
    // typed letter is not enough.
    answerNextModal({inspect([&](QWidget *) {
                         EXPECT_FALSE(dialog.BtnOk()->Enabled()) << "no choice, no subject";
                         art->SetItemindex(1);
                         EXPECT_FALSE(dialog.BtnOk()->Enabled()) << "the subject is missing";
                         subject->setFocus();
                     }),
                     typeText(QStringLiteral("A")),
                     inspect([&](QWidget *) { EXPECT_FALSE(dialog.BtnOk()->Enabled()); }),
                     typeText(QStringLiteral("b")),
                     inspect([&](QWidget *) { EXPECT_TRUE(dialog.BtnOk()->Enabled()); }),
                     clickOn(QStringLiteral("BtnOk"))});
    EXPECT_TRUE(dialog.Execute(true));
    EXPECT_EQ(subject->Text(), QStringLiteral("Ab"));
}

TEST_F(DialogFormTest, OkWaitsUntilEveryFieldIsValid)
{
    tdialogform dialog(QStringLiteral("Eingabe"), bi_none);
    // Width 5, like 8 above, is at most 10 and also gives 80.
    TEdit2 *zahl = dialog.AddEdit(10, 10, 5, na_zahl, 2);
    EXPECT_EQ(zahl->Alignment(), EditAlignment::Right);
    EXPECT_EQ(zahl->Na_Stellen(), 2);
    EXPECT_EQ(zahl->width(), 80);
    TEdit2 *text = dialog.AddEdit(10, 40, 200, na_text, 0);
    EXPECT_EQ(text->width(), 200);
    text->SetFehlerMinLength(2);
    answerNextModal({inspect([&](QWidget *) {
                         EXPECT_FALSE(dialog.BtnOk()->Enabled());
                         text->setFocus();
                     }),
                     typeText(QStringLiteral("a")),
                     inspect([&](QWidget *) { EXPECT_FALSE(dialog.BtnOk()->Enabled()); }),
                     typeText(QStringLiteral("b")),
                     inspect([&](QWidget *) { EXPECT_TRUE(dialog.BtnOk()->Enabled()); }),
                     clickOn(QStringLiteral("BtnOk"))});
    EXPECT_TRUE(dialog.Execute(true));
    EXPECT_EQ(text->Text(), QStringLiteral("ab"));
}

} // namespace
} // namespace frigano
