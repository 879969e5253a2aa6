/*
 * Tests the shared wait window that GetWartenForm returns. Start shows it application-modal and
 * returns at once, SetProzent, SetPosition and SetInfo update it, and Ende hides it. Most tests
 * swap real event processing for a recorder (countProcessing). The Abbruch test instead lets real
 * events run and answers the modal window through answerNextModal. A fixed clock, moved by later,
 * drives the delayed showing of a no-show wait.
 */
#include "controls/buttons/btncancel.h"
#include "controls/core/plainpanel.h"
#include "controls/dialogs/laufbalken.h"
#include "controls/dialogs/waitmessages.h"
#include "controls/dialogs/wartenform.h"
#include "controls/panels/mylabel.h"

#include "support/uitest.h"

#include <QApplication>
#include <QTest>

namespace frigano {
namespace {

class WartenFormTest : public test::UiTest
{
protected:
    // Clears the recording handler, whose lambda captures this fixture, and frees the shared form,
    // so the next test does not get this test's form.
    void TearDown() override
    {
        setWaitMessageHandler({});
        FreeWartenForm();
        UiTest::TearDown();
    }
    // Counts the event processing instead of doing it.
    void countProcessing()
    {
        // Each call to the wait-message handler is appended to processed, and no real events run,
        // so a modal Start cannot block the test.
        setWaitMessageHandler([this](UserInput input) { processed.append(input); });
    }
    // Moves the fixed test clock forward by ms milliseconds; the no-show test relies on the form
    // reading this clock, so no real time passes.
    void later(int ms) { fixedClock.time = fixedClock.time.addMSecs(ms); }

    // The UserInput values the handler received, in call order.
    QList<UserInput> processed;
};

TEST_F(WartenFormTest, StartShowsTheWindowApplicationModalWithoutALoop)
{
    countProcessing();
    EXPECT_FALSE(WartenFormLaeuft());
    // Asking twice gives the same pointer; getting the form does not start a run.
    TWartenForm *form = GetWartenForm();
    EXPECT_EQ(GetWartenForm(), form);
    EXPECT_FALSE(WartenFormLaeuft());
    form->Start(QStringLiteral("Gebäudekühllast"), true, false);
    EXPECT_TRUE(WartenFormLaeuft());
    // Back at once: the caller's run goes on while the window shows.
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(QApplication::activeModalWidget(), form);
    EXPECT_EQ(form->size(), QSize(352, 123));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Bitte warten..."));
    EXPECT_EQ(form->Panel1()->Caption(), QStringLiteral("Gebäudekühllast"));
    EXPECT_EQ(form->Balk()->geometry(), QRect(0, 32, 352, 23));
    // The bar itself does not process events; the single processing pass that Start makes is the
    // one recorded in processed below.
    EXPECT_FALSE(form->Balk()->DoProcessMessages());
    EXPECT_TRUE(form->CancelBtn()->isVisibleTo(form));
    EXPECT_EQ(form->CancelBtn()->Caption(), QStringLiteral("&Abbruch"));
    EXPECT_EQ(form->SubLabel()->Caption(), QStringLiteral("0"));
    EXPECT_EQ(processed, QList<UserInput>({UserInput::Delivered}));
    // A cancellable wait keeps the arrow.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // 45 percent reaches the bar as the fraction 0.45, and the sub label that showed "0" is
    // emptied.
    form->SetProzent(45);
    EXPECT_EQ(form->Balk()->Pro(), 0.45);
    EXPECT_EQ(form->SubLabel()->Caption(), QString());
    form->Ende();
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(WartenFormLaeuft());

    // Without cancel button the hourglass shows until Ende.
    form->Start(QStringLiteral("Jahresgang"), false, false);
    EXPECT_FALSE(form->CancelBtn()->isVisibleTo(form));
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // A new Start resets the bar to 0 after the previous run left it at 0.45.
    EXPECT_EQ(form->Balk()->Pro(), 0.0);
    form->Ende();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// With the no-show flag the window stays hidden until a position update arrives more than a second
// after Start: 900 ms leaves it hidden, 1001 ms shows it with its caption and the new position.
TEST_F(WartenFormTest, NoShowWaitAppearsAfterOneSecondWithItsPosition)
{
    countProcessing();
    TWartenForm *form = GetWartenForm();
    form->Start(QStringLiteral("kurz"), false, true);
    later(900);
    form->SetPosition(0.2);
    form->Ende();
    EXPECT_FALSE(form->isVisible());

    form->Start(QStringLiteral("lang"), false, true);
    EXPECT_FALSE(form->isVisible());
    later(1001);
    form->SetPosition(0.5);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->Panel1()->Caption(), QStringLiteral("lang"));
    EXPECT_EQ(form->Balk()->Pro(), 0.5);
    form->Ende();
    EXPECT_FALSE(form->isVisible());
}

// While a run is going, close() is refused and reject() leaves the window up. Esc acts as the
// cancel button: it is logged and turns Running off, but only Ende hides the window.
TEST_F(WartenFormTest, ClosingIsRefusedWhileRunningAndEscPressesAbbruch)
{
    countProcessing();
    TWartenForm *form = GetWartenForm();
    form->Start(QStringLiteral("Drucken"), true, false);
    EXPECT_FALSE(form->close());
    form->reject();
    EXPECT_TRUE(form->isVisible());

    QTest::keyClick(form, Qt::Key_Escape);
    EXPECT_TRUE(debug.lines.contains(QStringLiteral("wartenform.Cancelbutton")));
    EXPECT_FALSE(form->Running());
    EXPECT_TRUE(form->isVisible());
    form->Ende();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(debug.lines.contains(QStringLiteral("wartenform.ende")));
}

TEST_F(WartenFormTest, AbbruchDuringTheRunStopsItAndTheWindowWaitsForEnde)
{
    // Real event processing: the click on "&Abbruch" arrives while Start processes events.
    TWartenForm *form = GetWartenForm();
    int pages = 0;
    // Runs inside Start. First the cancel button is clicked, then the inspection sees Running off
    // with the window still up, and last the caller's loop is played. That loop exits at once and
    // then calls Ende.
    answerNextModal({test::clickOn(QStringLiteral("cancelbtn")),
                     test::inspect([&](QWidget *modal) {
                         EXPECT_EQ(modal, form);
                         EXPECT_FALSE(form->Running());
                         EXPECT_TRUE(form->isVisible());
                     }),
                     {QStringLiteral("the run sees Running off"), [&](QWidget *) {
                          // Running is already off, so the body never runs and pages stays 0; the
                          // bound of 100 keeps a failure from spinning forever.
                          while (form->Running() && pages < 100) {
                              ++pages;
                          }
                          form->Ende();
                      }}});
    form->Start(QStringLiteral("Drucken"), true, false);
    EXPECT_EQ(pages, 0);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(debug.lines.contains(QStringLiteral("wartenform.Cancelbutton")));
}

// Compares pixels: the info text renders like a plain caption "A & B" and unlike "A && B", so the
// ampersand is drawn as itself.
TEST_F(WartenFormTest, InfoShowsAnAmpersandAsItself)
{
    countProcessing();
    TWartenForm *form = GetWartenForm();
    form->Start(QStringLiteral("X"), false, false);
    form->SetInfo(QStringLiteral("A & B"));
    const QImage shown = form->Panel1()->grab().toImage();
    PlainPanel plain;
    plain.resize(form->Panel1()->size());
    plain.SetCaption(QStringLiteral("A & B"));
    EXPECT_EQ(shown, plain.grab().toImage());
    plain.SetCaption(QStringLiteral("A && B"));
    EXPECT_NE(shown, plain.grab().toImage());
    form->Ende();
}

// Saves an image of the window at 45 percent under the name wartenform for looking at by eye.
TEST_F(WartenFormTest, LookAtTheWaitWindowAtFortyFivePercent)
{
    countProcessing();
    TWartenForm *form = GetWartenForm();
    form->Start(QStringLiteral("Seiten werden aufbereitet"), true, false);
    form->SetProzent(45);
    test::saveShot(form, QStringLiteral("wartenform"));
    form->Ende();
}

} // namespace
} // namespace frigano
