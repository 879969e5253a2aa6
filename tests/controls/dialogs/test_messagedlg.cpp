/*
 * Runs the real TMessageDlg modally and steers it with scripted steps (key presses, clicks, close
 * box, inspections) that act on the shown dialog before it returns. The tests cover how button
 * codes become captions, images and a Cancel button, what Esc and the close box answer, placement
 * and wrapping in pixels, Ctrl+C copying, the countdown and callback timers, the check box,
 * logging and beeps, and the routing of the entry functions through dialogUiServices. Steps are
 * queued with answerNextModal before the call that opens the dialog, and each step list is used by
 * the next modal that shows.
 */
#include "controls/dialogs/dialoguiservices.h"
#include "controls/dialogs/messageboxes.h"
#include "controls/dialogs/messagedlg.h"
#include "controls/dialogs/logic/messagerules.h"

#include "controls/buttons/mybtn.h"
#include "controls/choice/mycheckbox.h"
#include "controls/core/controlsstart.h"
#include "controls/core/myform.h"
#include "controls/core/plainimage.h"
#include "controls/panels/panelbtn.h"

#include "base/log.h"
#include "base/mytimer.h"
#include "base/streams.h"
#include "base/uiservices.h"
#include "draw/screen.h"

#include "support/uitest.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <stdexcept>

namespace frigano {
namespace {

using test::closeBox;
using test::inspect;
using test::pressKey;

// The answer buttons of a shown message dialog, in order.
QList<Tmybtn *> answerButtons(QWidget *modal)
{
    // Only direct Tmybtn children of the button panel count as answers; without a panel the list
    // is empty.
    const TPanelBtn *panel = modal->findChild<TPanelBtn *>();
    return panel ? panel->findChildren<Tmybtn *>(Qt::FindDirectChildrenOnly) : QList<Tmybtn *>();
}

test::ModalStep pressButton(int index)
{
    return inspect([index](QWidget *modal) {
        const QList<Tmybtn *> buttons = answerButtons(modal);
        // An index past the last button fails the step instead of clicking.
        ASSERT_LT(index, buttons.size());
        QTest::mouseClick(buttons.at(index), Qt::LeftButton);
    });
}

class MessageDlgTest : public test::UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // Tones go to the recorder during each test; TearDown unhooks it before the base teardown
        // runs.
        setBeeper(&beeps);
    }
    void TearDown() override
    {
        setBeeper(nullptr);
        UiTest::TearDown();
    }

    // Runs a dialog of kind Information with Codes and the steps; its answer.
    int run(const QString &codes,
            QList<test::ModalStep> steps,
            const QString &text = QStringLiteral("Text"))
    {
        TMessageDlg dialog;
        dialog.Text = text;
        // The steps must be queued before Execute, which blocks until the dialog is answered.
        answerNextModal(std::move(steps));
        return dialog.Execute(codes);
    }

    // The captions, images and Cancel flags of the buttons of a shown dialog.
    struct Shown
    {
        QStringList captions;
        QList<tbild> images;
        QList<bool> cancel;
        QList<QRect> places;
        QSize client;
    };
    static Shown shown(QWidget *modal)
    {
        Shown s;
        // Records each answer button's caption, image, Cancel flag and geometry, plus the dialog
        // size.
        for (const Tmybtn *b : answerButtons(modal)) {
            s.captions.append(b->Caption());
            s.images.append(b->Image());
            s.cancel.append(b->Cancel());
            s.places.append(b->geometry());
        }
        s.client = modal->size();
        return s;
    }

    test::RecordingBeeper beeps;
};

TEST_F(MessageDlgTest, YesNoCancelAnswersEscWithCancelAndCloseBoxWithMinusOne)
{
    Shown s;
    EXPECT_EQ(run(QStringLiteral("j|n|a"),
                  {inspect([&](QWidget *modal) { s = shown(modal); }), pressKey(Qt::Key_Escape)}),
              2);
    EXPECT_EQ(s.captions,
              (QStringList{QStringLiteral("&Ja, bitte"),
                           QStringLiteral("Nein, danke"),
                           QStringLiteral("&Abbrechen")}));
    EXPECT_EQ(s.images, (QList<tbild>{bi_ok, bi_cancel, bi_cancel}));
    EXPECT_EQ(s.cancel, (QList<bool>{false, false, true}));
    // Centred in the panel, 20 apart, at top 7.
    ASSERT_EQ(s.places.size(), 3);
    // Buttons are 20 pixels apart, at top 7, and the left margin equals the space to the right of
    // the last button.
    EXPECT_EQ(s.places[1].left(), s.places[0].right() + 1 + 20);
    EXPECT_EQ(s.places[2].left(), s.places[1].right() + 1 + 20);
    EXPECT_EQ(s.places[0].top(), 7);
    EXPECT_EQ(s.places[0].left(), s.client.width() - (s.places[2].right() + 1));
    for (const QRect &r : s.places) {
        EXPECT_GE(r.width(), 60);
    }

    // The close box answers -1 even though there is a Cancel button.
    EXPECT_EQ(run(QStringLiteral("j|n|a"), {closeBox()}), -1);
    EXPECT_EQ(run(QStringLiteral("j|n|a"), {pressButton(1)}), 1);
}

// Without a Cancel button Esc closes the dialog as its close box does: a question goes back.
TEST_F(MessageDlgTest, CaptionsWithoutImagesGiveNoCancelButton)
{
    Shown s;
    // Plain captions get no image and no Cancel flag, so Esc answers -1.
    EXPECT_EQ(run(QStringLiteral("Pfad im Explorer anzeigen|weiter"),
                  {inspect([&](QWidget *modal) { s = shown(modal); }), pressKey(Qt::Key_Escape)}),
              -1);
    EXPECT_EQ(s.captions,
              (QStringList{QStringLiteral("Pfad im Explorer anzeigen"), QStringLiteral("weiter")}));
    EXPECT_EQ(s.images, (QList<tbild>{bi_none, bi_none}));
    EXPECT_EQ(s.cancel, (QList<bool>{false, false}));
    // "j|n": "Nein, danke" is no Cancel button; Esc answers -1 as the close box does, also
    // with the focus off the buttons.
    EXPECT_EQ(run(QStringLiteral("j|n"),
                  {inspect([&](QWidget *modal) { s = shown(modal); }), pressKey(Qt::Key_Escape)}),
              -1);
    EXPECT_EQ(s.cancel, (QList<bool>{false, false}));
    // The same -1 holds when the focus is on the dialog itself rather than on a button.
    EXPECT_EQ(run(QStringLiteral("j|n"),
                  {inspect([](QWidget *modal) { modal->setFocus(); }), pressKey(Qt::Key_Escape)}),
              -1);
    EXPECT_EQ(run(QStringLiteral("j|n"), {closeBox()}), -1);

    // A single button is the Cancel button.
    EXPECT_EQ(run(QStringLiteral("o"), {pressKey(Qt::Key_Escape)}), 0);
    EXPECT_EQ(run(QStringLiteral("weiter"), {pressKey(Qt::Key_Escape)}), 0);

    // "bi_retry wiederholen|a": the named image, then the cancel caption.
    EXPECT_EQ(run(QStringLiteral("bi_retry wiederholen|a"),
                  {inspect([&](QWidget *modal) { s = shown(modal); }), pressKey(Qt::Key_Escape)}),
              1);
    EXPECT_EQ(s.captions,
              (QStringList{QStringLiteral("wiederholen"), QStringLiteral("&Abbrechen")}));
    EXPECT_EQ(s.images, (QList<tbild>{bi_retry, bi_cancel}));
}

TEST_F(MessageDlgTest, TrailingBarMakesNoDifference)
{
    Shown a;
    Shown b;
    // With a trailing bar the captions, button geometry and dialog size are all equal to those
    // without it.
    run(QStringLiteral("j|n"), {inspect([&](QWidget *m) { a = shown(m); }), closeBox()});
    run(QStringLiteral("j|n|"), {inspect([&](QWidget *m) { b = shown(m); }), closeBox()});
    EXPECT_EQ(a.captions, b.captions);
    EXPECT_EQ(a.places, b.places);
    EXPECT_EQ(a.client, b.client);
}

TEST_F(MessageDlgTest, ButtonSetsAnswerWithModalResults)
{
    // With the dialog services installed, myMessageDlg opens the real dialog; the button set's
    // order gives the modal result, and the close box gives mrCancel.
    setUiServices(&dialogUiServices());
    answerNextModal({pressButton(0)});
    EXPECT_EQ(myMessageDlg(QStringLiteral("Speichern?"), mk_Bestaetigen, mbYesNo), mrYes);
    answerNextModal({pressButton(1)});
    EXPECT_EQ(myMessageDlg(QStringLiteral("Speichern?"), mk_Bestaetigen, mbYesNo), mrNo);
    answerNextModal({closeBox()});
    EXPECT_EQ(myMessageDlg(QStringLiteral("Speichern?"), mk_Bestaetigen, mbYesNo), mrCancel);

    Shown s;
    answerNextModal({inspect([&](QWidget *m) { s = shown(m); }), pressButton(0)});
    // For mbRetryCancel, Esc hits the Cancel button and answers mrCancel.
    EXPECT_EQ(myMessageDlg(QStringLiteral("Nochmal?"), mk_Fehler, mbRetryCancel), mrRetry);
    EXPECT_EQ(s.captions,
              (QStringList{QStringLiteral("&Wiederholen"), QStringLiteral("&Abbrechen")}));
    answerNextModal({pressKey(Qt::Key_Escape)});
    EXPECT_EQ(myMessageDlg(QStringLiteral("Nochmal?"), mk_Fehler, mbRetryCancel), mrCancel);

    // The other entry functions reach the same dialog.
    QString caption;
    answerNextModal({inspect([&](QWidget *m) { caption = m->windowTitle(); }), pressButton(0)});
    ShowInfoCaption(QStringLiteral("Vorwärtssuche"), QStringLiteral("Nicht gefunden."));
    EXPECT_EQ(caption, QStringLiteral("Vorwärtssuche"));
    answerNextModal({pressButton(1)});
    EXPECT_EQ(ShowMessageCodesCaption(QStringLiteral("Frage"),
                                      QStringLiteral("Weiter?"),
                                      mk_Bestaetigen,
                                      QStringLiteral("j|n")),
              1);
}

TEST_F(MessageDlgTest, LogShowsTheTextAsGivenAndTheDialogTheFilledOne)
{
    setUiServices(&dialogUiServices());
    const QString file = QStringLiteral("/home/anna/frigano/FRIGANO_20240305.log");
    QString shownText;
    QString title;
    answerNextModal({inspect([&](QWidget *modal) {
                         // The label shows the text with "%a" filled, while the log records the
                         // raw text with its placeholder and bar.
                         shownText = modal->findChild<QLabel *>()->text();
                         title = modal->windowTitle();
                     }),
                     pressButton(1)});
    EXPECT_EQ(ShowMessageCodes(QStringLiteral("Logbuch wird gespeichert in: %a|") + file,
                               mk_Bestaetigen,
                               QStringLiteral("Pfad im Explorer anzeigen|weiter")),
              1);
    EXPECT_EQ(shownText, QStringLiteral("Logbuch wird gespeichert in: ") + file);
    EXPECT_EQ(title, QStringLiteral("Bestätigen"));
    EXPECT_TRUE(debug.lines.contains(
            QStringLiteral("> MessageDLG: Bestätigen:Logbuch wird gespeichert in: %a|") + file));
    EXPECT_TRUE(debug.lines.contains(QStringLiteral("< MessageDLG.result:1")));
    // The log block opened for the dialog is closed again after the result line.
    EXPECT_EQ(logDepth(), 0);
    // The question's tone.
    ASSERT_EQ(beeps.calls.size(), 1);
    // A single beep, at the frequency that MessageKindTone gives for the question kind.
    EXPECT_EQ(beeps.calls[0].first, MessageKindTone(mk_Bestaetigen).frequencyHz);
}

TEST_F(MessageDlgTest, WideTextWrapsAtThreeFifthsOfAnEightHundredPixelScreen)
{
    QString text;
    // The text is grown until it is at least 700 pixels wide in the application font, so it cannot
    // fit 3/5 of the 800-pixel screen.
    while (QFontMetrics(QApplication::font()).horizontalAdvance(text) < 700) {
        text += QStringLiteral("Kühllast nach VDI 2078 ");
    }
    TMessageDlg dialog;
    dialog.Text = text.trimmed();
    answerNextModal({inspect([&](QWidget *modal) {
                         ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().width(), 800);
                         EXPECT_TRUE(dialog.TextLabel()->wordWrap());
                         // 3/5 of 800 gives 480, and the dialog is 100 wider, at 580.
                         EXPECT_EQ(dialog.TextLabel()->width(), 480);
                         EXPECT_GT(dialog.TextLabel()->height(), 20);
                         EXPECT_EQ(modal->width(), 580);
                         // Height is 16 above the label, the label, 8, then 38 and 12 below.
                         EXPECT_EQ(modal->height(), 16 + dialog.TextLabel()->height() + 8 + 38 + 12);
                     }),
                     closeBox()});
    dialog.Execute(QStringLiteral("o"));
}

TEST_F(MessageDlgTest, CtrlCCopiesKindAndText)
{
    ClipboardSetTextW(QStringLiteral("vorher"));
    run(QStringLiteral("o"),
        {pressKey(Qt::Key_C, Qt::ControlModifier), pressKey(Qt::Key_Escape)},
        QStringLiteral("Datei %a gespeichert.|a.frg"));
    // Ctrl+C replaces the clipboard with "Typ:" and the kind's name, then " - " and the filled
    // text.
    EXPECT_EQ(ClipboardGetTextW(), QStringLiteral("Typ:Information - Datei a.frg gespeichert."));

    ClipboardSetTextW(QStringLiteral("vorher"));
    TMessageDlg dialog;
    dialog.Text = QStringLiteral("Nicht gefunden.");
    dialog.Typ = mk_Warnung;
    // The copy button does the same as Ctrl+C.
    answerNextModal(
            {inspect([&](QWidget *) { QTest::mouseClick(dialog.CopyButton(), Qt::LeftButton); }),
             closeBox()});
    dialog.Execute(QStringLiteral("o"));
    EXPECT_EQ(ClipboardGetTextW(), QStringLiteral("Typ:Warnung - Nicht gefunden."));
}

TEST_F(MessageDlgTest, CountdownClosesAsTheFirstButtonAndCallbackTicks)
{
    TMessageDlg dialog;
    dialog.Text = QStringLiteral("Gleich geht es weiter.");
    dialog.Countdown = 3;
    int callbacks = 0;
    dialog.OnTimer = [&](QObject *sender) {
        EXPECT_EQ(sender, dialog.CallbackTimer());
        ++callbacks;
    };
    QStringList captions;
    answerNextModal({inspect([&](QWidget *modal) {
        TmyTimer *countdown = dialog.CountdownTimer();
        ASSERT_NE(countdown, nullptr);
        EXPECT_EQ(countdown->Name(), QStringLiteral("TMessagedlg_timerclose"));
        // The countdown ticks every 980 ms and the callback timer every 2000 ms.
        EXPECT_EQ(countdown->Interval(), 980);
        ASSERT_NE(dialog.CallbackTimer(), nullptr);
        EXPECT_EQ(dialog.CallbackTimer()->Name(), QStringLiteral("TMessagedlg_timer"));
        EXPECT_EQ(dialog.CallbackTimer()->Interval(), 2000);
        // The test ticks the timers itself.
        countdown->SetEnabled(false);
        dialog.CallbackTimer()->SetEnabled(false);
        dialog.CallbackTimer()->TimerTick();
        captions.append(answerButtons(modal).first()->Caption());
        // Each countdown tick lowers the seconds in the first button's caption, from (3s) to (2s).
        countdown->TimerTick();
        captions.append(answerButtons(modal).first()->Caption());
        countdown->TimerTick();
        // After the third tick the countdown reaches 0 and the dialog closes as if the first
        // button were pressed, so Execute answers 0.
        countdown->TimerTick();
    })});
    EXPECT_EQ(dialog.Execute(QStringLiteral("j|n")), 0);
    EXPECT_EQ(captions,
              (QStringList{QStringLiteral("&Ja, bitte (3s)"), QStringLiteral("&Ja, bitte (2s)")}));
    EXPECT_EQ(callbacks, 1);
}

TEST_F(MessageDlgTest, CheckBoxSitsUnderTheButtonsAndGivesItsState)
{
    setUiServices(&dialogUiServices());
    QRect box;
    QRect ok;
    QSize client;
    answerNextModal({inspect([&](QWidget *modal) {
                         const TMyCheckbox *check = modal->findChild<TMyCheckbox *>();
                         ASSERT_NE(check, nullptr);
                         EXPECT_EQ(check->Caption(),
                                   QStringLiteral("Diesen Hinweis nicht mehr anzeigen."));
                         EXPECT_FALSE(check->Checked());
                         box = check->geometry();
                         ok = answerButtons(modal).first()->geometry();
                         client = modal->size();
                         test::saveShot(modal, QStringLiteral("message_checkbox"));
                     }),
                     pressKey(Qt::Key_Escape)});
    EXPECT_FALSE(ShowInfoCheckbox(QStringLiteral("Das Projekt wird gedruckt."),
                                  QStringLiteral("Diesen Hinweis nicht mehr anzeigen.")));
    // The check box ends 2 pixels inside the right edge, at top 37, below the OK button.
    EXPECT_EQ(box.right() + 1, client.width() - 2);
    EXPECT_EQ(box.top(), 37);
    EXPECT_GT(box.top(), ok.bottom());

    answerNextModal({inspect([](QWidget *modal) {
                         QTest::mouseClick(modal->findChild<TMyCheckbox *>(), Qt::LeftButton);
                     }),
                     pressKey(Qt::Key_Escape)});
    // Clicking the box once before Esc makes ShowInfoCheckbox return true.
    EXPECT_TRUE(ShowInfoCheckbox(QStringLiteral("Das Projekt wird gedruckt."),
                                 QStringLiteral("Diesen Hinweis nicht mehr anzeigen.")));

    // ShowMessageDlg starts the box as given and leaves checked alone without a box.
    bool checked = true;
    answerNextModal({pressButton(1)});
    // The box starts checked from the passed value; answering without touching it leaves checked
    // true.
    EXPECT_EQ(ShowMessageDlg(QStringLiteral("Frage"),
                             QStringLiteral("Weiter?"),
                             QStringLiteral("Immer so"),
                             mk_Bestaetigen,
                             QStringLiteral("j|n"),
                             checked),
              1);
    EXPECT_TRUE(checked);
    checked = true;
    answerNextModal({pressButton(0)});
    // With an empty check text no box is shown and checked is left as it was.
    ShowMessageDlg(QString(), QStringLiteral("x"), QString(), 2, QStringLiteral("o"), checked);
    EXPECT_TRUE(checked);
}

TEST_F(MessageDlgTest, FoundationShowInfoShowsTheRealDialogAfterTheStart)
{
    // ControlsStart installs the dialog services, so ShowInfo opens the real dialog; ControlsEnd
    // takes them away again.
    ControlsStart();
    QString text;
    answerNextModal({inspect([&](QWidget *modal) { text = modal->findChild<QLabel *>()->text(); }),
                     pressKey(Qt::Key_Escape)});
    ShowInfo(QStringLiteral("Die Datei %a fehlt.|beispiel.frg"));
    EXPECT_EQ(text, QStringLiteral("Die Datei beispiel.frg fehlt."));
    ControlsEnd();
    EXPECT_NE(&uiServices(), static_cast<UiServices *>(&dialogUiServices()));
}

TEST_F(MessageDlgTest, BadInputShowsAndAnswers)
{
    Shown s;
    // An empty code string still shows one button, with an empty caption.
    run(QString(), {inspect([&](QWidget *m) { s = shown(m); }), pressKey(Qt::Key_Escape)});
    EXPECT_EQ(s.captions, QStringList{QString()});
    // "||" gives two empty buttons, the trailing bar again adding none.
    run(QStringLiteral("||"), {inspect([&](QWidget *m) { s = shown(m); }), pressButton(1)});
    EXPECT_EQ(s.captions, (QStringList{QString(), QString()}));
    run(QStringLiteral("Tom && Jerry|A&B"),
        {inspect([&](QWidget *m) { s = shown(m); }), closeBox()});
    // Captions keep "&&" and a lone "&" exactly as given.
    EXPECT_EQ(s.captions, (QStringList{QStringLiteral("Tom && Jerry"), QStringLiteral("A&B")}));

    // An unknown image name is reported first, then the dialog shows without image.
    answerNextModal({pressKey(Qt::Key_Escape)});
    setUiServices(&dialogUiServices());
    // The unknown name is dropped from the caption and the single button, with no image, is the
    // Cancel button, so Esc answers 0.
    EXPECT_EQ(run(QStringLiteral("bi_xyz weiter"),
                  {inspect([&](QWidget *m) { s = shown(m); }), pressKey(Qt::Key_Escape)}),
              0);
    EXPECT_EQ(s.captions, QStringList{QStringLiteral("weiter")});
    EXPECT_EQ(s.images, QList<tbild>{bi_none});

    // Placeholders without argument stay.
    QString text;
    const auto readText = inspect([&](QWidget *m) { text = m->findChild<QLabel *>()->text(); });
    run(QStringLiteral("o"), {readText, closeBox()}, QStringLiteral("Wert %a %b|x"));
    // Only "%a" is filled from the one argument; "%b" stays, as does "%a" when there is no
    // argument.
    EXPECT_EQ(text, QStringLiteral("Wert x %b"));
    run(QStringLiteral("o"), {readText, closeBox()}, QStringLiteral("Wert %a"));
    EXPECT_EQ(text, QStringLiteral("Wert %a"));
}

TEST_F(MessageDlgTest, TooTallTextScrollsInsideTheWorkArea)
{
    QString text;
    // 60000 characters make the label far taller than any work area.
    while (text.size() < 60000) {
        text += QStringLiteral("Sehr lange Meldung ");
    }
    text.truncate(60000);
    TMessageDlg dialog;
    dialog.Text = text;
    answerNextModal({inspect([&](QWidget *modal) {
                         const QRect area = GetWorkArea();
                         EXPECT_LE(modal->height(), area.height());
                         test::saveShot(modal, QStringLiteral("message_long"));
                         // The label keeps its full height inside a scroll view that is shorter,
                         // with a visible vertical scroll bar.
                         EXPECT_GT(dialog.TextLabel()->height(), dialog.TextView()->height());
                         EXPECT_TRUE(dialog.TextView()->verticalScrollBar()->isVisible());
                         // The buttons stay inside the form.
                         const Tmybtn *ok = answerButtons(modal).first();
                         // The bottom edge of OK, mapped into the dialog, must not pass the
                         // dialog's height.
                         EXPECT_LE(ok->mapTo(modal, QPoint(0, ok->height())).y(), modal->height());
                     }),
                     pressKey(Qt::Key_Escape)});
    EXPECT_EQ(dialog.Execute(QStringLiteral("o")), 0);
}

// Services whose information box fails, as a broken dialog would.
class ThrowingInfo : public test::ScriptedUiServices
{
public:
    // Throws from showInfo, which the dialog calls to report an unknown image name.
    void showInfo(const QString &, tbild) override { throw std::runtime_error("kaputt"); }
};

TEST_F(MessageDlgTest, LogBlockClosesWhenTheRunEndsByAnException)
{
    ThrowingInfo failing;
    setUiServices(&failing);
    TMessageDlg dialog;
    dialog.Text = QStringLiteral("Text");
    // The unknown image name makes Execute call showInfo, whose exception passes out of Execute.
    EXPECT_THROW(dialog.Execute(QStringLiteral("bi_xyz weiter")), std::runtime_error);
    EXPECT_EQ(logDepth(), 0);
    // Even on the exception the log block is closed, with result -1 as its last line.
    EXPECT_EQ(debug.lines.last(), QStringLiteral("< MessageDLG.result:-1"));
}

TEST_F(MessageDlgTest, LookAtAQuestionWithALongText)
{
    setUiServices(&dialogUiServices());
    answerNextModal({inspect([](QWidget *modal) {
                         // saveShot returns an empty string on failure, so a non-empty result
                         // shows the picture of the question was taken.
                         EXPECT_FALSE(
                                 test::saveShot(modal, QStringLiteral("message_jna")).isEmpty());
                     }),
                     pressKey(Qt::Key_Escape)});
    ShowMessageCodes(QStringLiteral("Sie haben Änderungen am Raum vorgenommen. Sollen diese "
                                    "übernommen werden? Mit \"Abbrechen\" bleibt das Fenster "
                                    "offen, und nichts wird gespeichert; mit \"Nein\" wird das "
                                    "Projekt ohne die Änderungen gespeichert."),
                     mk_Bestaetigen,
                     QStringLiteral("j|n|a"));
}

} // namespace
} // namespace frigano
