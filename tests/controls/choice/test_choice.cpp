/*
 * Exercises the choice controls as live widgets. It covers radio buttons that uncheck their
 * siblings, how Tab and arrow keys reach a radio group, the tri-state check box, and check boxes
 * and group boxes that switch other controls on and off. It also covers the radio group that
 * builds its buttons from '|'-separated items. Each test builds widgets under a PlainPanel,
 * TMyPanel or TMyForm, drives them by setters, clicks or keys, and checks state, focus, geometry
 * and how often OnClick fired. The UiTest fixture supplies answerNextModal, which runs a script
 * once a modal form is shown, and ui.texts, which holds the messages shown.
 */
#include "controls/choice/mycheckbox.h"
#include "controls/choice/mygroupbox.h"
#include "controls/choice/myradiobutton.h"
#include "controls/choice/myradiogroup.h"
#include "controls/core/myform.h"
#include "controls/core/plainpanel.h"
#include "controls/panels/mylabel.h"
#include "controls/panels/mypanel.h"

#include "base/bildnamen.h"

#include "support/uitest.h"

#include <QApplication>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <utility>

namespace frigano {
namespace {

using ChoiceTest = test::UiTest;
using test::inspect;
using test::pressKey;

TEST_F(ChoiceTest, CheckingARadioButtonUnchecksItsSiblingsOnly)
{
    PlainPanel panel;
    auto *a = new TMyRadioButton(&panel);
    auto *b = new TMyRadioButton(&panel);
    auto *plain = new QRadioButton(&panel);
    PlainPanel other;
    // A button under another parent is in a different group and must stay checked, while the plain
    // QRadioButton under the same panel counts as a sibling and is unchecked.
    auto *elsewhere = new TMyRadioButton(&other);
    elsewhere->SetChecked(true);
    int clicks = 0;
    a->OnClick = [&](QObject *) { ++clicks; };

    plain->setChecked(true);
    b->SetChecked(true);
    EXPECT_FALSE(plain->isChecked());
    a->SetChecked(true);
    EXPECT_FALSE(b->Checked());
    EXPECT_TRUE(a->Checked());
    EXPECT_TRUE(elsewhere->Checked());
    // A second SetChecked(true) on an already checked button still fires OnClick;
    // SetChecked(false) fires nothing.
    a->SetChecked(true);
    EXPECT_EQ(clicks, 2) << "checking fires each time";
    a->SetChecked(false);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ChoiceTest, TabOrClickOntoARadioButtonChecksItOnce)
{
    TMyForm form;
    auto *first = new TMyControl(&form);
    auto *radio = new TMyRadioButton(&form);
    radio->move(0, 40);
    radio->SetCaption(QStringLiteral("Süd"));
    int clicks = 0;
    radio->OnClick = [&](QObject *) { ++clicks; };
    // The steps run in order after ShowModal has opened the form; the last step closes it so that
    // ShowModal returns.
    answerNextModal({inspect([&](QWidget *) { first->setFocus(); }),
                     pressKey(Qt::Key_Tab),
                     inspect([&](QWidget *modal) {
                         EXPECT_TRUE(radio->hasFocus());
                         EXPECT_TRUE(radio->Checked());
                         EXPECT_EQ(clicks, 1);
                         // Unchecking by code and moving focus away makes the mouse click a fresh
                         // change, which must fire OnClick exactly once more.
                         radio->SetChecked(false);
                         first->setFocus();
                         QTest::mouseClick(radio, Qt::LeftButton);
                         EXPECT_TRUE(radio->Checked());
                         EXPECT_EQ(clicks, 2);
                         test::closeModal(modal);
                     })});
    form.ShowModal();
}

TEST_F(ChoiceTest, TabFindsTheRadioTabStopAtItsPlace)
{
    // Fields before and after three radio buttons, created out of their tab order; the form
    // links its tab order while "a" is checked, the choice moves afterwards.
    struct Fall
    {
        const char *name;
        // vorher runs after the form is shown and sets up the case; keys pairs each key with the
        // objectName that must have focus afterwards.
        std::function<void(QWidget *a, QWidget *b, QWidget *c, QWidget *before)> vorher;
        QList<std::pair<int, QString>> keys;
    };
    const auto check = [](QWidget *w) { static_cast<TMyRadioButton *>(w)->SetChecked(true); };
    const auto uncheck = [](QWidget *w) { static_cast<TMyRadioButton *>(w)->SetChecked(false); };
    const QList<Fall> faelle = {
            {"checked by code",
             [&](QWidget *, QWidget *, QWidget *c, QWidget *before) {
                 // c is checked after the tab order was linked, yet Tab from before must land on
                 // c, the checked button, and skip a and b.
                 check(c);
                 before->setFocus();
             },
             {{Qt::Key_Tab, "c"},
              {Qt::Key_Tab, "after"},
              {Qt::Key_Tab, "before"},
              {Qt::Key_Backtab, "after"},
              {Qt::Key_Backtab, "c"},
              {Qt::Key_Backtab, "before"}}},
            {"none checked",
             [&](QWidget *a, QWidget *, QWidget *, QWidget *before) {
                 // With no button checked, Tab enters the group at its first button and the next
                 // Tab leaves it; backwards, the group is entered at its last button, c.
                 uncheck(a);
                 before->setFocus();
             },
             {{Qt::Key_Tab, "a"}, {Qt::Key_Tab, "after"}}},
            {"none checked, backwards",
             [&](QWidget *a, QWidget *, QWidget *, QWidget *before) {
                 uncheck(a);
                 before->setFocus();
             },
             {{Qt::Key_Backtab, "after"}, {Qt::Key_Backtab, "c"}, {Qt::Key_Backtab, "before"}}},
            {"clicked",
             [](QWidget *, QWidget *b, QWidget *, QWidget *) {
                 // A click checks b and focuses it, so the group's tab stop moves to b.
                 QTest::mouseClick(b, Qt::LeftButton);
             },
             {{Qt::Key_Tab, "after"},
              {Qt::Key_Backtab, "b"},
              {Qt::Key_Backtab, "before"},
              {Qt::Key_Tab, "b"}}},
            {"arrow key",
             [](QWidget *a, QWidget *, QWidget *, QWidget *) { a->setFocus(); },
             {{Qt::Key_Down, "b"},
              {Qt::Key_Tab, "after"},
              {Qt::Key_Backtab, "b"},
              {Qt::Key_Backtab, "before"},
              {Qt::Key_Tab, "b"},
              {Qt::Key_Up, "a"},
              {Qt::Key_Tab, "after"}}},
    };
    // In the arrow key case, Down moves both focus and choice to b, which then is the group's tab
    // stop; Up moves them back to a.
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        TMyForm form;
        const auto control = [&form](QWidget *w, const char *name, int tabOrder) {
            w->setObjectName(QString::fromLatin1(name));
            // Positions follow the tab order, and "after" is created first and "before" last, so
            // only SetTabOrder can produce the expected order.
            w->move(0, 20 * tabOrder);
            static_cast<TMyControl *>(w)->SetTabOrder(tabOrder);
            return w;
        };
        control(new TMyControl(&form), "after", 4);
        QWidget *a = control(new TMyRadioButton(&form), "a", 1);
        QWidget *b = control(new TMyRadioButton(&form), "b", 2);
        QWidget *c = control(new TMyRadioButton(&form), "c", 3);
        QWidget *before = control(new TMyControl(&form), "before", 0);
        check(a);
        form.show();
        form.activateWindow();
        QApplication::processEvents();

        fall.vorher(a, b, c, before);
        QStringList expected;
        QStringList focus;
        for (const auto &[key, name] : fall.keys) {
            // Each key goes to whichever widget has focus now, and the focus name is recorded
            // after it; comparing whole lists shows the full path on failure.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
            expected << name;
            focus << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                  : QString());
        }
        EXPECT_EQ(focus, expected);
    }
}

TEST_F(ChoiceTest, CheckBoxStepsThroughItsStates)
{
    TMyCheckbox box;
    box.SetAllowGrayed(true);
    int clicks = 0;
    box.OnClick = [&](QObject *) { ++clicks; };
    QList<int> states;
    QList<bool> checked;
    // With grayed allowed a click steps 0 → 2 → 1 → 0, and Checked is true only in state 1.
    for (int i = 0; i < 3; ++i) {
        box.Click(&box);
        states.append(box.State());
        checked.append(box.Checked());
    }
    EXPECT_EQ(states, QList<int>({2, 1, 0}));
    EXPECT_EQ(checked, QList<bool>({false, true, false}));
    EXPECT_EQ(clicks, 3);

    box.SetAllowGrayed(false);
    // Without grayed allowed, state 2 is stored as 1; a space then acts as a click, turning it to
    // 0 and firing OnClick a fourth time.
    box.SetState(2);
    EXPECT_EQ(box.State(), 1);
    QChar space(u' ');
    box.KeyPress(&box, space);
    EXPECT_EQ(box.State(), 0);
    EXPECT_EQ(clicks, 4);
}

TEST_F(ChoiceTest, AllDisableSwitchesTheSiblingsWithTheState)
{
    PlainPanel panel;
    auto *box = new TMyCheckbox(&panel);
    auto *edit = new TMyControl(&panel);
    auto *label = new TMyLabel(&panel);
    box->SetChecked(true);
    // SetAllDisable switches the box's siblings, edit and label, but not the box: checked disables
    // them, unchecked enables them, starting only from the next change of state.
    box->SetAllDisable(true);
    EXPECT_TRUE(edit->Enabled()) << "takes effect at the next change";
    box->SetChecked(false);
    EXPECT_TRUE(edit->Enabled());
    box->SetChecked(true);
    EXPECT_FALSE(edit->Enabled());
    EXPECT_FALSE(label->Enabled());
    EXPECT_TRUE(box->Enabled());
    box->SetChecked(false);
    EXPECT_TRUE(edit->Enabled());
}

TEST_F(ChoiceTest, ImageWidensAnAutoSizedCheckBoxBy20)
{
    TMyCheckbox box;
    box.SetCaption(QStringLiteral("&Kühllast"));
    const int plain = box.width();
    // An auto-sized box is 17 wider than its caption text, and an image adds 20 more.
    EXPECT_EQ(plain, box.TextWidthW(box.Caption()) + 17);
    box.SetImage(bi_ok);
    EXPECT_EQ(box.width(), plain + 20);
}

TEST_F(ChoiceTest, LabelInsideACheckBoxShowsNoClickMarker)
{
    TMyCheckbox box;
    auto *label = new TMyLabel(&box);
    label->SetCaption(QStringLiteral("Details"));
    // The label is rendered before and after it gets an OnClick handler; inside a check box both
    // images must match.
    const QImage plain = label->grab().toImage();
    label->OnClick = [](QObject *) {};
    EXPECT_EQ(label->grab().toImage(), plain);
}

TEST_F(ChoiceTest, RadioGroupIndexAndError)
{
    TmyRadiogroup group;
    int clicks = 0;
    group.OnClick = [&](QObject *) { ++clicks; };
    // SetItemsText makes one button per '|'-separated item, and item 0 starts checked.
    group.SetItemsText(QStringLiteral("a|b|c"));
    ASSERT_EQ(group.Buttons().size(), 3);
    EXPECT_EQ(group.Itemindex(), 0);
    EXPECT_TRUE(group.Buttons()[0]->Checked());
    EXPECT_FALSE(group.Fehler());

    // Index -1 unchecks every button, sets Fehler and makes st give "-".
    group.SetItemindex(-1);
    EXPECT_EQ(group.Itemindex(), -1);
    for (const TMyRadioButton *b : group.Buttons()) {
        EXPECT_FALSE(b->Checked());
    }
    EXPECT_TRUE(group.Fehler());
    EXPECT_EQ(group.st(), QStringLiteral("-"));

    // An index past the end reads back as -1 without Fehler, while a negative index is kept as
    // given and sets Fehler, as -1000000 shows.
    group.SetItemindex(3);
    EXPECT_EQ(group.Itemindex(), -1);
    EXPECT_FALSE(group.Fehler());
    group.SetItemindex(1000000);
    group.SetItemindex(-1000000);
    EXPECT_EQ(group.Itemindex(), -1000000);
    EXPECT_TRUE(group.Fehler());

    // Of the index changes so far, only this one, to a valid item, fires OnClick.
    group.SetItemindex(2);
    EXPECT_TRUE(group.Buttons()[2]->Checked());
    EXPECT_EQ(group.st(), QStringLiteral("c"));
    EXPECT_EQ(clicks, 1);

    // A click on a button chooses its item.
    group.Buttons()[1]->Click(group.Buttons()[1]);
    EXPECT_EQ(group.Itemindex(), 1);
    EXPECT_EQ(clicks, 2);

    group.SetItemsText(QStringLiteral("x|y"));
    EXPECT_EQ(group.Buttons().size(), 2);
    EXPECT_EQ(group.Buttons()[1]->Caption(), QStringLiteral("y"));
}

TEST_F(ChoiceTest, RadioGroupTagsStAndImages)
{
    TmyRadiogroup group;
    group.SetItemHasTag(true);
    // SetItemsText splits at every '|', so tags and captions become separate items; SetItems below
    // keeps each "tag|caption" entry whole.
    group.SetItemsText(QStringLiteral("10|zehn|20|zwanzig|dreißig|x|A"));
    ASSERT_EQ(group.Items(),
              QStringList({QStringLiteral("10"),
                           QStringLiteral("zehn"),
                           QStringLiteral("20"),
                           QStringLiteral("zwanzig"),
                           QStringLiteral("dreißig"),
                           QStringLiteral("x"),
                           QStringLiteral("A")}));
    group.SetItems({QStringLiteral("10|zehn"),
                    QStringLiteral("20|zwanzig"),
                    QStringLiteral("dreißig"),
                    QStringLiteral("x|A")});
    // SetItemTag picks the item tagged 20, index 1, and st gives its caption without the tag.
    group.SetItemTag(20);
    EXPECT_EQ(group.Itemindex(), 1);
    EXPECT_EQ(group.ItemTag(), 20);
    EXPECT_EQ(group.st(), QStringLiteral("zwanzig"));
    group.Setst(group.st());
    EXPECT_EQ(group.Itemindex(), 1);
    // Setst matches a caption by case-insensitive prefix, so "ZE" picks "zehn"; "Keller" matches
    // nothing and the index is 0 afterwards.
    group.Setst(QStringLiteral("ZE"));
    EXPECT_EQ(group.Itemindex(), 0);
    group.Setst(QStringLiteral("Keller"));
    EXPECT_EQ(group.Itemindex(), 0);
    // "dreißig" has no tag and "x" is not a number, so both report -1, though the caption after
    // "x|" still shows.
    group.SetItemindex(2);
    EXPECT_EQ(group.ItemTag(), -1);
    group.SetItemindex(3);
    EXPECT_EQ(group.ItemTag(), -1) << "junk tag";
    EXPECT_EQ(group.st(), QStringLiteral("A"));

    TmyRadiogroup bilder;
    // With ItemBild the first field names an image: a known name sets Bild, a number sets
    // Imageindex, and an unknown one leaves bi_none and shows a message.
    bilder.SetItemBild(true);
    bilder.SetItemsText(QStringLiteral("x"));
    bilder.SetItems(
            {QStringLiteral("bi_ok|OK"), QStringLiteral("3|Drei"), QStringLiteral("bi_xyz|A")});
    EXPECT_EQ(bilder.Buttons()[0]->Bild(), bi_ok);
    EXPECT_EQ(bilder.Buttons()[0]->Caption(), QStringLiteral("OK"));
    EXPECT_EQ(bilder.Buttons()[1]->Imageindex(), 3);
    EXPECT_EQ(bilder.Buttons()[2]->Bild(), bi_none);
    EXPECT_EQ(ui.texts(), QStringList({QStringLiteral("Bild \"bi_xyz\" nicht gefunden")}));
}

TEST_F(ChoiceTest, RadioGroupLaysOutColumnsAndMovesByKeys)
{
    TmyRadiogroup group;
    group.resize(200, 100);
    group.SetColumns(2);
    group.SetItemsText(QStringLiteral("a|b|c|d|e"));
    // Five items in two columns fill top to bottom: buttons 0 to 2 in the first column, 3 and 4 in
    // the second beside 0 and 1.
    const QList<TMyRadioButton *> &b = group.Buttons();
    EXPECT_EQ(b[4]->x(), b[3]->x());
    EXPECT_GT(b[3]->x(), b[0]->x());
    EXPECT_EQ(b[4]->y(), b[1]->y());
    EXPECT_EQ(b[3]->y(), b[0]->y());
    EXPECT_GT(b[1]->y(), b[0]->y());

    quint16 key = 40; // Down
    // A handled key is set to 0; here Down at the last button and Up at the first stay put instead
    // of wrapping, and an unhandled key is left unchanged.
    b[0]->KeyDown(b[0], key, {});
    EXPECT_EQ(group.Itemindex(), 1);
    EXPECT_EQ(key, 0);
    key = 35; // End
    b[1]->KeyDown(b[1], key, {});
    EXPECT_EQ(group.Itemindex(), 4);
    key = 40;
    b[4]->KeyDown(b[4], key, {});
    EXPECT_EQ(group.Itemindex(), 4);
    key = 36; // Home
    b[4]->KeyDown(b[4], key, {});
    EXPECT_EQ(group.Itemindex(), 0);
    key = 38; // Up
    b[0]->KeyDown(b[0], key, {});
    EXPECT_EQ(group.Itemindex(), 0);
    key = 65;
    b[0]->KeyDown(b[0], key, {});
    EXPECT_EQ(key, 65);
}

TEST_F(ChoiceTest, GroupBoxCheckboxSwitchesItsChildren)
{
    PlainPanel panel;
    auto *box = new TMyGroupBox(&panel);
    auto *inner = new TMyPanel(box);
    auto *edit = new TMyControl(inner);
    int changes = 0;
    box->OnCheckboxClick = [&](QObject *) { ++changes; };
    box->SetChecked(true);
    EXPECT_FALSE(box->Checked()) << "no check box";
    // SetChecked was ignored while there was no caption check box; SetCheckbox(true) creates one
    // and takes the tab stop off the group box.
    box->SetCheckbox(true);
    ASSERT_NE(box->CaptionCheckBox(), nullptr);
    EXPECT_FALSE(box->TabStop());
    panel.show();
    // Children are switched once the panel is shown: unchecked disables edit in the inner panel,
    // while the caption check box stays enabled.
    EXPECT_FALSE(edit->Enabled()) << "applied when shown";
    EXPECT_TRUE(box->CaptionCheckBox()->Enabled());
    EXPECT_EQ(changes, 0);

    // OnCheckboxClick counts only real changes: setting false while unchecked adds nothing, while
    // the click and the uncheck after it add one each.
    box->SetChecked(false);
    EXPECT_EQ(changes, 0);
    box->CaptionCheckBox()->Click(box->CaptionCheckBox());
    EXPECT_TRUE(box->Checked());
    EXPECT_TRUE(edit->Enabled());
    EXPECT_EQ(changes, 1);
    box->SetChecked(false);
    EXPECT_FALSE(edit->Enabled());
    EXPECT_FALSE(inner->Enabled());
    EXPECT_TRUE(box->CaptionCheckBox()->Enabled());
    EXPECT_FALSE(box->CaptionCheckBox()->Checked());
    EXPECT_EQ(changes, 2);

    // Disabling the box takes the check box too; enabling it gives the children back only
    // while it is checked.
    box->SetEnabled(false);
    EXPECT_FALSE(box->CaptionCheckBox()->Enabled());
    box->SetEnabled(true);
    EXPECT_FALSE(edit->Enabled());
    EXPECT_TRUE(box->CaptionCheckBox()->Enabled());
}

TEST_F(ChoiceTest, DisabledPanelReachesAControlInAGroupBox)
{
    for (const bool sub : {true, false}) {
        SCOPED_TRACE(sub);
        TMyPanel panel;
        // With SetEnabledSub true, disabling the panel clears the edit's own Enabled; with false
        // it stays set. In both cases isEnabled is false under the disabled panel and comes back
        // when the panel is enabled.
        panel.SetEnabledSub(sub);
        auto *box = new TMyGroupBox(&panel);
        auto *edit = new TMyControl(box);
        panel.SetEnabled(false);
        EXPECT_FALSE(box->Enabled());
        EXPECT_EQ(edit->Enabled(), !sub);
        EXPECT_FALSE(edit->isEnabled());
        panel.SetEnabled(true);
        EXPECT_TRUE(edit->isEnabled());
    }
}

} // namespace
} // namespace frigano
