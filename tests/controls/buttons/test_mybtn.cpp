/*
 * Runs the button classes as real widgets under the UiTest fixture, which supplies the scripted
 * modal answers, the debug log and the message texts used below. The tests cover the interplay of
 * caption and image, automatic width, the logged click, Enter, Esc and the accelerator on a modal
 * form, group buttons and QAction state, the held repeat timer, chained buttons, and how a button
 * without a handler is drawn. Most tests build a parent panel or form and give it child buttons
 * created with new.
 */
#include "controls/buttons/btncancel.h"
#include "controls/buttons/btnok.h"
#include "controls/buttons/mybtn.h"
#include "controls/core/myform.h"
#include "controls/core/plainpanel.h"

#include "draw/colors.h"
#include "base/bildnamen.h"
#include "base/mytimer.h"

#include "support/uitest.h"

#include <QAction>
#include <QTest>

namespace frigano {
namespace {

using MyBtnTest = test::UiTest;
using test::inspect;
using test::pressKey;

TEST_F(MyBtnTest, CaptionChoosesTheImageUnlessOneIsSet)
{
    Tmybtn b;
    b.SetCaption(QStringLiteral("Speichern"));
    EXPECT_EQ(b.ShownImageIndex(), ImageIndexOfBild(bi_save));
    b.SetCaption(QStringLiteral("Drucken"));
    // With no image set, "Drucken" is one of the captions stored in lower case.
    EXPECT_EQ(b.Caption(), QStringLiteral("drucken"));
    EXPECT_EQ(b.ShownImageIndex(), ImageIndexOfBild(bi_Print));

    // Once an image is set explicitly, the caption no longer picks the image, SetImageIndex does
    // not change ImageIndex, and the caption is kept as written.
    b.SetImage(bi_ok);
    b.SetCaption(QStringLiteral("Speichern"));
    EXPECT_EQ(b.ShownImageIndex(), ImageIndexOfBild(bi_ok));
    b.SetImageIndex(3);
    EXPECT_EQ(b.ImageIndex(), ImageIndexOfBild(bi_ok));
    b.SetCaption(QStringLiteral("Drucken"));
    EXPECT_EQ(b.Caption(), QStringLiteral("Drucken")) << "an image is set";

    // Back to no image: the caption rule holds again.
    b.SetImage(bi_none);
    EXPECT_EQ(b.Caption(), QStringLiteral("drucken"));
    b.SetImageIndex(3);
    EXPECT_EQ(b.ShownImageIndex(), 3);
}

TEST_F(MyBtnTest, AutomaticWidthFollowsCaptionAndImage)
{
    Tmybtn b;
    b.SetAutosize(true);
    b.SetImage(bi_ok);
    b.SetCaption(QStringLiteral("&Speichern"));
    // The accelerator is not measured; in the modern style the width is text + 11 + 4 + image 16 +
    // 4.
    EXPECT_EQ(b.width(), b.TextWidthW(QStringLiteral("Speichern")) + 11 + 4 + 16 + 4);
    currentStil().Modern = false;
    // With Modern off one 4 drops out (text + 11 + 16 + 4), and "&&" is measured as a single
    // literal "&".
    b.SetCaption(QStringLiteral("&&Neu"));
    EXPECT_EQ(b.width(), b.TextWidthW(QStringLiteral("&Neu")) + 11 + 16 + 4);
}

TEST_F(MyBtnTest, ClickIsLoggedWithItsPathAndGivesTheModalResult)
{
    TMyForm form;
    form.setObjectName(QStringLiteral("Form1"));
    auto *panel = new PlainPanel(&form);
    panel->setObjectName(QStringLiteral("Panel1"));
    auto *save = new Tmybtn(panel);
    save->setObjectName(QStringLiteral("btnSave"));
    save->SetCaption(QStringLiteral("Speichern"));
    auto *ok = new TBtnOk(&form);
    ok->setObjectName(QStringLiteral("ok"));
    ok->SetCaption(QString());
    int clicks = 0;
    save->OnClick = [&](QObject *) { ++clicks; };

    // The scripted answers click btnSave and then ok while ShowModal runs, so the form closes with
    // the OK button's modal result.
    answerNextModal({test::clickOn(QStringLiteral("btnSave")), test::clickOn(QStringLiteral("ok"))});
    EXPECT_EQ(form.ShowModal(), mrOk);
    EXPECT_EQ(clicks, 1);
    // The log line names the button by the chain of object names from the form down, followed by
    // its caption in quotes.
    EXPECT_TRUE(debug.lines.contains(
            QStringLiteral("[Action] Button.Click Form1.Panel1.btnSave \"Speichern\"")));
    // Without caption the image names the button.
    EXPECT_TRUE(debug.lines.contains(QStringLiteral("[Action] Button.Click Form1.ok bi_ok")));
}

TEST_F(MyBtnTest, EnterAndEscFollowFocusDefaultAndCancel)
{
    TMyForm form;
    auto *ok = new TBtnOk(&form);
    auto *cancel = new TBtnCancel(&form);
    auto *other = new TMyControl(&form);
    // A fresh OK button is 80 wide and carries the captions "&Ok" and "&Abbruch" with their
    // accelerators.
    EXPECT_EQ(ok->width(), 80);
    EXPECT_EQ(ok->Caption(), QStringLiteral("&Ok"));
    EXPECT_EQ(cancel->Caption(), QStringLiteral("&Abbruch"));

    // Esc presses the cancel button wherever the focus is.
    answerNextModal({inspect([&](QWidget *) { other->setFocus(); }), pressKey(Qt::Key_Escape)});
    EXPECT_EQ(form.ShowModal(), mrCancel);
    // Enter with the focus on another control: the default button.
    answerNextModal({inspect([&](QWidget *) { other->setFocus(); }), pressKey(Qt::Key_Return)});
    EXPECT_EQ(form.ShowModal(), mrOk);
    // Enter on the focused cancel button presses it, not the default one.
    answerNextModal({inspect([&](QWidget *) {
                         cancel->setFocus();
                         // Moving the focus to the cancel button takes the default status from OK,
                         // so Return presses Cancel.
                         EXPECT_FALSE(ok->IsDefault());
                     }),
                     pressKey(Qt::Key_Return)});
    EXPECT_EQ(form.ShowModal(), mrCancel);
    // Alt + accelerator.
    answerNextModal(
            {inspect([&](QWidget *) { other->setFocus(); }), pressKey(Qt::Key_O, Qt::AltModifier)});
    EXPECT_EQ(form.ShowModal(), mrOk);
}

TEST_F(MyBtnTest, GroupButtonsReleaseEachOther)
{
    PlainPanel panel;
    auto *a = new Tmybtn(&panel);
    auto *b = new Tmybtn(&panel);
    for (Tmybtn *btn : {a, b}) {
        btn->SetFlat(true);
        btn->SetGroupIndex(1);
        // Flat buttons in a group leave the tab order.
        EXPECT_FALSE(btn->TabStop());
    }
    // Inside a group a click presses the button, pressing another releases the first, and a second
    // click on the pressed button releases it too.
    a->Click(a);
    EXPECT_TRUE(a->Down());
    b->Click(b);
    EXPECT_TRUE(b->Down());
    EXPECT_FALSE(a->Down());
    b->Click(b);
    EXPECT_FALSE(b->Down());

    // Not flat or without group: Down stays.
    Tmybtn plain;
    // A button that is neither flat nor grouped refuses SetDown(true).
    plain.SetDown(true);
    EXPECT_FALSE(plain.Down());
}

TEST_F(MyBtnTest, ActionCheckedStateAndDownFollowEachOther)
{
    PlainPanel panel;
    auto *b = new Tmybtn(&panel);
    b->SetFlat(true);
    b->SetGroupIndex(2);
    QAction action;
    action.setCheckable(true);
    action.setChecked(true);
    // Attaching a checkable action carries its checked state into Down, later changes follow, and
    // SetDown writes back to the action.
    b->SetAction(&action);
    EXPECT_TRUE(b->Down());
    action.setChecked(false);
    EXPECT_FALSE(b->Down());
    b->SetDown(true);
    EXPECT_TRUE(action.isChecked());
}

TEST_F(MyBtnTest, HeldTimerButtonRepeatsUntilReleased)
{
    for (const bool fast : {false, true}) {
        SCOPED_TRACE(fast ? "fast" : "normal");
        PlainPanel panel;
        auto *b = new Tmybtn(&panel);
        b->SetTimer(true);
        b->SetTimerFast(fast);
        int clicks = 0;
        b->OnClick = [&](QObject *) { ++clicks; };
        panel.show();

        // Pressing starts the repeat timer at 300 ms without a click; each tick clicks once, and
        // in fast mode the interval drops to 100 after the first tick.
        QTest::mousePress(b, Qt::LeftButton);
        ASSERT_NE(b->RepeatTimer(), nullptr);
        TmyTimer &timer = *b->RepeatTimer();
        EXPECT_TRUE(timer.Enabled());
        EXPECT_EQ(timer.Interval(), 300);
        EXPECT_EQ(clicks, 0);
        // The ticks are called directly so the test does not wait on real time.
        timer.TimerTick();
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(timer.Interval(), fast ? 100 : 300);
        EXPECT_TRUE(timer.Enabled());
        timer.TimerTick();
        EXPECT_EQ(clicks, 2);

        // Releasing stops the timer and adds one click of its own; a later tick adds none.
        QTest::mouseRelease(b, Qt::LeftButton);
        EXPECT_FALSE(timer.Enabled());
        EXPECT_EQ(clicks, 3) << "the release is a click of its own";
        timer.TimerTick();
        EXPECT_EQ(clicks, 3);
    }
}

TEST_F(MyBtnTest, ChainIsRefusedAcrossParentsAndInCircles)
{
    PlainPanel panel;
    PlainPanel other;
    auto *a = new Tmybtn(&panel);
    auto *b = new Tmybtn(&panel);
    auto *stranger = new Tmybtn(&other);

    // A button in another parent is refused, and so are links that would close a circle (b back to
    // a, a to itself); each refusal leaves the earlier link and adds one message in the order
    // shown.
    a->SetBtnRechts(stranger);
    EXPECT_EQ(a->BtnRechts(), nullptr);
    a->SetBtnRechts(b);
    EXPECT_EQ(a->BtnRechts(), b);
    b->SetBtnRechts(a);
    EXPECT_EQ(b->BtnRechts(), nullptr);
    a->SetBtnRechts(a);
    EXPECT_EQ(a->BtnRechts(), b);
    EXPECT_EQ(ui.texts(),
              QStringList({QStringLiteral("btn hat nicht den gleichen Parent"),
                           QStringLiteral("btn-Kreis gebildet -> nicht möglich"),
                           QStringLiteral("btn-Kreis gebildet -> nicht möglich")}));

    // The chain follows its first button; edges overlap unless flat.
    panel.show();
    // The chained button follows its first one; unless the first is flat it overlaps it by one
    // pixel, hence x + 60 - 1.
    a->move(10, 20);
    EXPECT_EQ(b->pos(), QPoint(10 + 60 - 1, 20));
    a->SetFlat(true);
    a->move(0, 5);
    EXPECT_EQ(b->pos(), QPoint(60, 5));

    // Deleting the chained button clears the link held by a, so no dangling pointer is left.
    delete b;
    EXPECT_EQ(a->BtnRechts(), nullptr);
}

TEST_F(MyBtnTest, OddCaptionsGiveTheStatedSizes)
{
    Tmybtn b;
    b.SetAutosize(true);
    b.SetCaption(QStringLiteral("&"));
    // A caption of only "&" shows nothing yet is measured as 1, giving 1 + 11 + 4, and the button
    // still paints.
    EXPECT_EQ(b.width(), 1 + 11 + 4) << "nothing to show measures 1";
    EXPECT_FALSE(b.grab().isNull());
    b.SetCaption(QString());
    EXPECT_EQ(b.width(), 30);
    // A 60000-character caption still autosizes by its measured width and is logged in full,
    // ending in the closing quote.
    const QString lang(60000, u'W');
    b.SetCaption(lang);
    EXPECT_EQ(b.width(), b.TextWidthW(lang) + 11 + 4);
    b.Click(&b);
    EXPECT_TRUE(debug.lines.last().endsWith(lang + u'"'));
}

// Grabs the widget into a QImage so that two renderings can be compared pixel by pixel.
QImage render(QWidget &w)
{
    return w.grab().toImage();
}

TEST_F(MyBtnTest, ButtonWithoutHandlerIsCrossed)
{
    PlainPanel panel;
    panel.resize(200, 100);
    auto *b = new Tmybtn(&panel);
    b->SetCaption(QStringLiteral("Weiter"));
    // A button with no OnClick handler is drawn crossed; giving it a handler changes the picture.
    EXPECT_TRUE(b->HandlerMissing());
    const QImage crossed = render(*b);
    b->OnClick = [](QObject *) {};
    EXPECT_FALSE(b->HandlerMissing());
    EXPECT_NE(render(*b), crossed);

    auto *ok = new TBtnOk(&panel);
    ok->move(0, 50);
    // An OK button needs no handler because its modal result acts; setting mrNone makes it count
    // as missing, and restoring mrOk gives back the same picture.
    EXPECT_FALSE(ok->HandlerMissing());
    const QImage plain = render(*ok);
    ok->SetModalResult(mrNone);
    EXPECT_NE(render(*ok), plain);
    ok->SetModalResult(mrOk);
    EXPECT_EQ(render(*ok), plain);
}

} // namespace
} // namespace frigano
