/*
 * Checks CheckControls and HasInvalidControls, which walk a form's controls, run each control's
 * check and report the winning error, leaving the message untouched when all pass. Among several
 * errors the lower key wins; as the tests' keys show, a control one panel deeper is keyed 1001
 * against a tab order of 3, so depth counts before tab order. Messages carry "%a" and "%b"
 * placeholders whose values follow after "|". An error on a page names the page and marks its tab,
 * hidden and disabled controls are skipped, and checks registered in CheckcontrolList() take over
 * for their class.
 */
#include "controls/choice/myradiogroup.h"
#include "controls/core/myform.h"
#include "controls/core/plainpanel.h"
#include "controls/edit/edit2.h"
#include "controls/edit/mymemo.h"
#include "controls/forms/checkcontrollist.h"
#include "controls/forms/checkcontrols.h"
#include "controls/forms/checkedlistview.h"
#include "controls/pages/mypagecontrol.h"
#include "controls/pages/mytabsheet.h"
#include "controls/panels/myframe.h"
#include "controls/panels/mypanel.h"

#include "support/uitest.h"

namespace frigano {
namespace {

// A list view as validation sees it: its handler answers Answer and sets the error state
// unless the answer is "Ok".
class ListDouble : public QWidget, public CheckedListView
{
public:
    using QWidget::QWidget;
    // Answers whether the list has a check handler; the tests leave it on.
    bool HasCheckHandler() const override { return hasHandler; }
    // Expects "Ok" going in and hands back the answer; any answer other than "Ok" sets the error
    // state that Fehler() reports.
    void RunCheck(QString &Text) override
    {
        ++runs;
        EXPECT_EQ(Text, QStringLiteral("Ok"));
        Text = answer;
        m_fehler = answer != u"Ok";
    }
    bool Fehler() const override { return m_fehler; }

    // Set by a test before the check; runs counts the calls to RunCheck.
    bool hasHandler = true;
    QString answer = QStringLiteral("Ok");
    int runs = 0;

private:
    bool m_fehler = false;
};

// A frame whose own check answers Answer.
class FrameDouble : public tmyFrame
{
public:
    using tmyFrame::tmyFrame;
    // The frame's own check hands back answer unchanged.
    void CheckOk(QString &Text) override { Text = answer; }
    QString answer;
};

class CheckControlsTest : public test::UiTest
{
protected:
    // Registrations in CheckcontrolList() would outlive the test, so they are freed before the
    // base teardown.
    void TearDown() override
    {
        FreeCheckcontrolList();
        UiTest::TearDown();
    }

    // Seven characters against a minimum of 10, so the memo is always too short.
    static TMyMemo *shortMemo(QWidget *parent, int tabOrder)
    {
        auto *memo = new TMyMemo(parent);
        memo->SetCapLinks(QStringLiteral("Bemerkung"));
        memo->SetFehlerMinLength(10);
        memo->SetText(QStringLiteral("zu kurz"));
        memo->SetTabOrder(tabOrder);
        return memo;
    }
    // An empty number field that must be filled, captioned Breite.
    static TEdit2 *requiredField(QWidget *parent, int tabOrder)
    {
        auto *field = new TEdit2(parent);
        field->SetNa_typ(na_zahl);
        field->SetFehlerMinLength(1);
        field->SetCapLinks(QStringLiteral("Breite"));
        field->SetTabOrder(tabOrder);
        return field;
    }
    // An item list but no selection, so the group fails its check.
    static TmyRadiogroup *emptyGroup(QWidget *parent, int tabOrder)
    {
        auto *group = new TmyRadiogroup(parent);
        group->SetCaption(QStringLiteral("Art"));
        group->SetItemsText(QStringLiteral("Büro|Labor"));
        group->SetItemindex(-1);
        group->SetTabOrder(tabOrder);
        return group;
    }
};

TEST_F(CheckControlsTest, LowerTabOrderAndShallowerNestingWin)
{
    TMyForm form;
    emptyGroup(&form, 3);
    shortMemo(&form, 1);
    QString message = QStringLiteral("alt");
    // The memo with tab order 1 beats the group's 3, and the old message is replaced.
    EXPECT_FALSE(CheckControls(&form, message));
    EXPECT_EQ(message, QStringLiteral("\"%a\" ist zu kurz|Bemerkung"));
    // HasInvalidControls agrees with CheckControls on the same form.
    EXPECT_TRUE(HasInvalidControls(&form, message));

    TMyForm nested;
    emptyGroup(&nested, 3);
    shortMemo(new TMyPanel(&nested), 1); // key 1001 against 3
    EXPECT_FALSE(CheckControls(&nested, message));
    EXPECT_EQ(message, QStringLiteral("bitte aus der Gruppe \"%a\" einen Eintrag wählen|Art"));
}

TEST_F(CheckControlsTest, InputFieldsRunTheirCheckAndGiveTheirErrorText)
{
    // Never shown: the fields are checked all the same.
    TMyForm form;
    TEdit2 *field = requiredField(&form, 3);
    shortMemo(&form, 1);
    QString message;
    EXPECT_FALSE(CheckControls(&form, message));
    EXPECT_EQ(message, QStringLiteral("\"%a\" ist zu kurz|Bemerkung")) << "tab order 1 wins";
    // The field's check runs and marks it even though the memo's message wins.
    EXPECT_TRUE(field->Fehler());

    TMyForm nested;
    requiredField(&nested, 3);
    shortMemo(new TMyPanel(&nested), 1);
    EXPECT_FALSE(CheckControls(&nested, message));
    EXPECT_EQ(message, QStringLiteral("%a: Zahl fehlt|Breite")) << "key 3 against 1001";

    TMyForm paged;
    auto *pages = new TmyPageControl(&paged);
    auto *walls = new TmyTabSheet(pages);
    walls->SetCaption(QStringLiteral("Wände"));
    walls->SetFehler(true);
    auto *room = new TmyTabSheet(pages);
    room->SetCaption(QStringLiteral("Raum (2)"));
    TEdit2 *width = requiredField(room, 0);
    // The error mark starts on walls, the active page, while the error is on room.
    pages->SetActivePage(walls);
    EXPECT_FALSE(CheckControls(&paged, message));
    // The caption "Raum (2)" is named as "Raum", and the field's message follows as %b.
    EXPECT_EQ(message, QStringLiteral("Registerkarte %a: %b|Raum|Breite: Zahl fehlt"));
    // The tab mark moves from walls to the page that holds the error.
    EXPECT_TRUE(room->Fehler());
    EXPECT_FALSE(walls->Fehler());

    // Once filled, all checks pass, the message stays and room's mark is cleared.
    width->SetText(QStringLiteral("25"));
    message = QStringLiteral("alt");
    EXPECT_TRUE(CheckControls(&paged, message));
    EXPECT_EQ(message, QStringLiteral("alt"));
    EXPECT_FALSE(room->Fehler());
}

TEST_F(CheckControlsTest, InputFieldRunsItsOwnCheck)
{
    TMyForm form;
    auto *edit = new TEdit2(&form);
    edit->SetCapOben(QStringLiteral("Betreff"));
    edit->SetFehlerMinLength(2);
    edit->SetTabOrder(3);
    QString message;
    EXPECT_FALSE(CheckControls(&form, message));
    EXPECT_TRUE(edit->Fehler());
    // The field's own error text becomes the message.
    EXPECT_EQ(message, edit->Fehlertext());
    EXPECT_FALSE(message.isEmpty());
    // A too-short memo earlier in the tab order wins.
    shortMemo(&form, 1);
    CheckControls(&form, message);
    EXPECT_EQ(message, QStringLiteral("\"%a\" ist zu kurz|Bemerkung"));
    // With both controls fixed, the form passes and the field's mark is cleared.
    edit->SetText(QStringLiteral("ab"));
    form.findChild<TMyMemo *>()->SetText(QStringLiteral("lang genug, ganz sicher"));
    EXPECT_TRUE(CheckControls(&form, message));
    EXPECT_FALSE(edit->Fehler());
}

TEST_F(CheckControlsTest, MemoMessageNamesItsCaption)
{
    TMyForm form;
    TMyMemo *memo = shortMemo(&form, 0);
    QString message;
    // Without a left caption the top one names the memo, and without either the message is "Memo
    // ist zu kurz".
    memo->SetCapLinks(QString());
    memo->SetCapOben(QStringLiteral("Oben"));
    CheckControls(&form, message);
    EXPECT_EQ(message, QStringLiteral("\"%a\" ist zu kurz|Oben"));
    memo->SetCapOben(QString());
    CheckControls(&form, message);
    EXPECT_EQ(message, QStringLiteral("Memo ist zu kurz"));
}

TEST_F(CheckControlsTest, NothingInvalidKeepsTheOldMessage)
{
    TMyForm form;
    TMyMemo *memo = shortMemo(&form, 0);
    memo->SetText(QStringLiteral("lang genug, ganz sicher"));
    auto *list = new ListDouble(&form);
    QString message = QStringLiteral("vorher");
    // The list's check runs once even when everything passes.
    EXPECT_TRUE(CheckControls(&form, message));
    EXPECT_EQ(message, QStringLiteral("vorher"));
    EXPECT_EQ(list->runs, 1);
    EXPECT_FALSE(HasInvalidControls(&form, message));
}

TEST_F(CheckControlsTest, HiddenAndDisabledControlsAreSkippedButNotTheChildrenOfADisabledPanel)
{
    TMyForm form;
    // The disabled and the hidden memo are skipped, but the group inside the disabled panel is
    // still checked.
    shortMemo(&form, 0)->SetEnabled(false);
    shortMemo(&form, 1)->SetVisible(false);
    auto *panel = new PlainPanel(&form);
    emptyGroup(panel, 0);
    panel->SetEnabled(false);
    QString message;
    EXPECT_FALSE(CheckControls(&form, message));
    EXPECT_EQ(message, QStringLiteral("bitte aus der Gruppe \"%a\" einen Eintrag wählen|Art"));
}

TEST_F(CheckControlsTest, AnErrorOnAPageNamesThePageAndMarksItsTab)
{
    TMyForm form;
    auto *pages = new TmyPageControl(&form);
    auto *walls = new TmyTabSheet(pages);
    walls->SetCaption(QStringLiteral("Wände (3)"));
    walls->SetFehler(true);
    auto *room = new TmyTabSheet(pages);
    room->SetCaption(QStringLiteral("Raum (2/4)"));
    auto *list = new ListDouble(room);
    list->answer = QStringLiteral("Breite: Zahl fehlt");
    pages->SetActivePage(walls);
    shortMemo(&form, 5);

    QString message;
    EXPECT_FALSE(CheckControls(&form, message));
    // The memo on the form wins over the page's error, yet room's tab is marked and walls' mark
    // cleared.
    EXPECT_EQ(message, QStringLiteral("\"%a\" ist zu kurz|Bemerkung")) << "an earlier error wins";
    EXPECT_TRUE(room->Fehler()) << "the hidden page's tab shows";
    EXPECT_FALSE(walls->Fehler());

    TMyForm only;
    // Moving the page control to only leaves no memo ahead of it.
    pages->setParent(&only);
    EXPECT_FALSE(CheckControls(&only, message));
    EXPECT_EQ(message, QStringLiteral("Registerkarte %a: %b|Raum|Breite: Zahl fehlt"));

    // The page's message stays against controls met later, in a panel after the pages.
    shortMemo(new TMyPanel(&only), 0);
    EXPECT_FALSE(CheckControls(&only, message));
    EXPECT_EQ(message, QStringLiteral("Registerkarte %a: %b|Raum|Breite: Zahl fehlt"));

    // A hidden page with a hidden tab is skipped, and the memo in the panel reports instead.
    room->SetTabVisible(false);
    room->hide();
    list->answer = QStringLiteral("Ok");
    EXPECT_FALSE(CheckControls(&only, message));
    EXPECT_EQ(message, QStringLiteral("\"%a\" ist zu kurz|Bemerkung"));
}

TEST_F(CheckControlsTest, FramesWithCheckEnabledAnswerForThemselves)
{
    TMyForm form;
    auto *frame = new FrameDouble(&form);
    frame->answer = QStringLiteral("Rahmen fehlt");
    shortMemo(frame, 0);
    QString message;
    // Without CheckEnabled neither the frame nor its memo is checked.
    EXPECT_TRUE(CheckControls(&form, message)) << "a frame without CheckEnabled is not entered";

    frame->SetCheckEnabled(true);
    EXPECT_FALSE(CheckControls(&form, message));
    // The frame's answer stands over the memo inside it.
    EXPECT_EQ(message, QStringLiteral("Rahmen fehlt")) << "its own answer stays against its memo";

    // This answer is not taken as the frame's error, and the memo inside then reports.
    frame->answer = QStringLiteral("ok, alles da");
    EXPECT_FALSE(CheckControls(&form, message));
    EXPECT_EQ(message, QStringLiteral("\"%a\" ist zu kurz|Bemerkung"));
}

TEST_F(CheckControlsTest, RegisteredChecksReplaceAPagesMessage)
{
    TMyForm form;
    auto *pages = new TmyPageControl(&form);
    auto *room = new TmyTabSheet(pages);
    room->SetCaption(QStringLiteral("Raum"));
    (new ListDouble(room))->answer = QStringLiteral("Breite: Zahl fehlt");
    shortMemo(new TMyPanel(&form), 0);
    TmyRadiogroup *group = emptyGroup(new TMyPanel(&form), 0);
    QString message;
    EXPECT_FALSE(CheckControls(&form, message));
    EXPECT_EQ(message, QStringLiteral("Registerkarte %a: %b|Raum|Breite: Zahl fehlt"));

    // The callback sets ok, text and position for each radio group; it fails with position 0, and
    // its text replaces the page's message.
    CheckcontrolList().Register(TmyRadiogroup::staticMetaObject,
                                [](QWidget *, bool &ok, QString &text, int &position) {
                                    ok = false;
                                    text = QStringLiteral("registriert");
                                    position = 0;
                                });
    // Handles answers by class: the group's class is registered, the page control's is not.
    EXPECT_TRUE(CheckcontrolList().Handles(group));
    EXPECT_FALSE(CheckcontrolList().Handles(pages));
    EXPECT_FALSE(CheckControls(&form, message));
    EXPECT_EQ(message, QStringLiteral("registriert"));
}

TEST_F(CheckControlsTest, DeepNestingAndManyControls)
{
    TMyForm form;
    QWidget *parent = &form;
    // Fifty levels of 20 passing lists, then one failing list at the bottom whose message must
    // still be found.
    for (int depth = 0; depth < 50; ++depth) {
        auto *panel = new PlainPanel(parent);
        for (int i = 0; i < 20; ++i) {
            new ListDouble(panel);
        }
        parent = panel;
    }
    auto *deepest = new ListDouble(parent);
    deepest->answer = QStringLiteral("ganz unten");
    QString message;
    EXPECT_FALSE(CheckControls(&form, message));
    EXPECT_EQ(message, QStringLiteral("ganz unten"));
}

} // namespace
} // namespace frigano
