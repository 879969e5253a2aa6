/*
 * Tests the input dialogs in two layers. LayoutInputDlg is a pure function from measured sizes to
 * positions and client size, and the modal dialog functions are built on it. Each UI test queues
 * the steps of the next modal run with answerNextModal before calling the dialog function, because
 * the call returns only once the form has closed. The steps inspect the form, type, press keys or
 * click, and the last step closes it. Fields and buttons are found by object name, so the names
 * "Field", "BtnOk" and "BtnCancel" must stay as they are.
 */
#include "controls/buttons/btncancel.h"
#include "controls/buttons/btnok.h"
#include "controls/choice/mycheckbox.h"
#include "controls/core/controlsstart.h"
#include "controls/core/myform.h"
#include "controls/dialogs/dialogparts.h"
#include "controls/dialogs/inputdlg.h"
#include "controls/dialogs/logic/inputdlglayout.h"
#include "controls/edit/edit2.h"
#include "controls/panels/mylabel.h"

#include "draw/screen.h"
#include "base/uiservices.h"

#include "support/recordingcanvas.h"
#include "support/uitest.h"

#include <QLabel>
#include <QScrollArea>

namespace frigano {
namespace {

using test::clickOn;
using test::inspect;
using test::pressKey;
using test::typeText;

TEST(InputDlgLayout, SizesFollowTheMeasuredWidths)
{
    // Each case gives the measures and the expected client size, Cancel left and field left. None
    // of these cases wrap, so the field always sits at 24 and a check box 24 lower at 48.
    struct Case
    {
        const char *name;
        InputDlgMeasures m;
        QSize client;
        int cancelLeft;
        int fieldLeft;
    };
    // All cases share a line height of 15 and a 1000-pixel screen. Half the screen (500) is wider
    // than any prompt here, so nothing wraps.
    const auto measures = [](QSize prompt, int field, int caption) {
        InputDlgMeasures m;
        m.Prompt = prompt;
        m.LineHeight = 15;
        m.ScreenWidth = 1000;
        m.FieldWidth = field;
        m.CaptionWidth = caption;
        return m;
    };
    InputDlgMeasures number = measures({60, 16}, 80, 40);
    number.CentreField = true;
    InputDlgMeasures box = measures({60, 16}, 276, 40);
    box.CheckBox = true;
    box.CheckBoxCaptionWidth = 300;
    box.CheckBoxWidth = 320;
    InputDlgMeasures wideBox = box;
    wideBox.CheckBoxCaptionWidth = 100;
    wideBox.CheckBoxWidth = 400;
    // The plain field gives a client of 276 + 2 × 16 = 308. "number centred" puts the 80-wide
    // field at (192 − 80) / 2 = 56. "check box's right edge" gives 16 + 400 + 10 = 426: the box's
    // right edge plus 10.
    const Case cases[] = {
            {"text field", measures({100, 16}, 276, 50), {308, 100}, 212, 16},
            {"prompt", measures({400, 16}, 276, 50), {452, 100}, 356, 16},
            {"caption x 1.1", measures({100, 16}, 276, 301), {413, 100}, 317, 16},
            {"buttons, number centred", number, {192, 100}, 104, 56},
            {"check-box caption", box, {362, 115}, 266, 16},
            {"check box's right edge", wideBox, {426, 115}, 330, 16},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const InputDlgLayout l = LayoutInputDlg(c.m);
        EXPECT_EQ(l.Client, c.client);
        EXPECT_EQ(l.CancelLeft, c.cancelLeft);
        EXPECT_EQ(l.FieldLeft, c.fieldLeft);
        EXPECT_FALSE(l.Wrapped);
        EXPECT_EQ(l.FieldTop, 24);
        EXPECT_EQ(l.CheckBoxTop, 48);
    }
}

TEST(InputDlgLayout, AWidePromptWrapsAtHalfTheScreenAndStaysOnIt)
{
    InputDlgMeasures m;
    // A prompt 1300 wide is more than half of the 1000-pixel screen, so it is wrapped at 500.
    m.Prompt = QSize(1300, 16);
    m.LineBreaks = 1;
    m.LineHeight = 15;
    m.ScreenWidth = 1000;
    m.FieldWidth = 276;
    InputDlgLayout l = LayoutInputDlg(m);
    EXPECT_TRUE(l.Wrapped);
    EXPECT_EQ(l.Prompt, QSize(500, 60)) << "1 break + 1300 / 500 + 1 = 4 lines";
    // The prompt is 60 high and the field sits 6 below it: 60 + 6 = 66.
    EXPECT_EQ(l.FieldTop, 66) << "below the prompt";
    EXPECT_EQ(l.Client, QSize(552, 142));
    EXPECT_FALSE(l.Scrolls);

    // 30000 / 500 = 60 lines, plus 2, gives 62 × 15 = 930, more than the 700 allowed. The prompt
    // therefore goes into a scrolling view and the client height is held at 700. The view gets 700
    // − 100 + 24 − 6 = 618, and the width grows by the scroll bar.
    m.Prompt = QSize(30000, 16);
    m.MaxClientHeight = 700;
    l = LayoutInputDlg(m);
    EXPECT_EQ(l.Prompt, QSize(500, 62 * 15)) << "1 break + 60 + 1";
    EXPECT_TRUE(l.Scrolls);
    EXPECT_EQ(l.Client.height(), 700);
    EXPECT_EQ(l.PromptViewHeight, 700 - 100 + 24 - 6);
    EXPECT_EQ(l.Client.width(), 500 + 16 + 20 + 32) << "with the scroll bar";

    // With only 50 allowed, the same formula gives 50 − 100 + 24 − 6 = −32, which is raised to one
    // line height.
    m.MaxClientHeight = 50;
    l = LayoutInputDlg(m);
    EXPECT_EQ(l.PromptViewHeight, 15) << "one line at least";
}

class InputDlgTest : public test::UiTest
{
protected:
    // These helpers find the dialog's parts by object name. Qt's findChild returns null when no
    // child has that name.
    static TEdit2 *field(QWidget *modal)
    {
        return modal->findChild<TEdit2 *>(QStringLiteral("Field"));
    }
    static TBtnOk *ok(QWidget *modal)
    {
        return modal->findChild<TBtnOk *>(QStringLiteral("BtnOk"));
    }
    // Closes the running form with OK whatever the button's state.
    static test::ModalStep forceOk()
    {
        // Setting the modal result directly skips the disabled OK button, so the tests see whether
        // the dialog function itself rejects the input.
        return inspect([](QWidget *modal) { static_cast<TMyForm *>(modal)->SetModalResult(mrOk); });
    }
};

TEST_F(InputDlgTest, IntegerDialogKeepsWhatIsTypedAndRefusesItBeyondTheBounds)
{
    // Starting at 0, below the minimum of 1, makes the field open empty.
    int value = 0;
    answerNextModal({inspect([](QWidget *modal) {
                         EXPECT_EQ(field(modal)->Text(), QString()) << "0 is below the minimum";
                         EXPECT_FALSE(ok(modal)->Enabled());
                         EXPECT_EQ(field(modal)->Alignment(), EditAlignment::Right);
                         EXPECT_EQ(field(modal)->width(), 80);
                         // The integer field is right-aligned, 80 wide and centred in the form.
                         EXPECT_EQ(field(modal)->x(), (modal->width() - 80) / 2);
                     }),
                     typeText(QStringLiteral("150")),
                     inspect([](QWidget *modal) {
                         // Not held at the maximum: the field says why OK stays disabled.
                         EXPECT_EQ(field(modal)->Text(), QStringLiteral("150"));
                         EXPECT_TRUE(field(modal)->Fehler());
                         EXPECT_FALSE(ok(modal)->Enabled());
                     }),
                     pressKey(Qt::Key_Backspace),
                     inspect([](QWidget *modal) {
                         // Backspace brings the value to 15, within 1..100, and OK becomes
                         // enabled.
                         EXPECT_EQ(field(modal)->Text(), QStringLiteral("15"));
                         EXPECT_TRUE(ok(modal)->Enabled());
                         test::saveShot(modal, QStringLiteral("inputdlg_zahl"));
                     }),
                     pressKey(Qt::Key_Return)});
    // Return closes the form with OK, and the function writes 15 to value.
    EXPECT_TRUE(InputDlgInt(QStringLiteral("Spaltenbreite"),
                            QStringLiteral("Breite in Pixeln"),
                            value,
                            bi_none,
                            1,
                            100));
    EXPECT_EQ(value, 15);

    // With 42 preset, both of its characters open selected. Cancel then gives false and leaves
    // value at 42.
    value = 42;
    answerNextModal({inspect([](QWidget *modal) {
                         EXPECT_EQ(field(modal)->Text(), QStringLiteral("42"));
                         EXPECT_EQ(field(modal)->SelLength(), 2);
                     }),
                     clickOn(QStringLiteral("BtnCancel"))});
    EXPECT_FALSE(InputDlgInt(QStringLiteral("x"), QStringLiteral("y"), value, bi_none, 1, 100));
    EXPECT_EQ(value, 42);
}

TEST_F(InputDlgTest, AnIntegerBeyondThirtyTwoBitsIsRefused)
{
    int value = 7;
    // 9999999999 is larger than the largest 32-bit int (2147483647). Even a forced OK returns
    // false and keeps 7.
    answerNextModal({typeText(QStringLiteral("9999999999")),
                     inspect([](QWidget *modal) {
                         EXPECT_TRUE(field(modal)->Fehler());
                         EXPECT_FALSE(ok(modal)->Enabled());
                     }),
                     forceOk()});
    EXPECT_FALSE(InputDlgInt(QStringLiteral("Anzahl"), QStringLiteral("Anzahl"), value));
    EXPECT_EQ(value, 7);
}

TEST_F(InputDlgTest, TooShortTextKeepsOkDisabledAndGivesFalse)
{
    QString text;
    // Empty text is too short. Return on the disabled OK leaves the form open, and the forced OK
    // still gives false.
    answerNextModal({inspect([](QWidget *modal) { EXPECT_FALSE(ok(modal)->Enabled()); }),
                     pressKey(Qt::Key_Return),
                     inspect([](QWidget *modal) { EXPECT_TRUE(modal->isVisible()); }),
                     forceOk()});
    EXPECT_FALSE(InputDlgText2(QStringLiteral("Neues Verzeichnis"), QStringLiteral("Name"), text));

    // Blanks at both ends are trimmed from the returned text.
    text = QStringLiteral("  Büro 2 ");
    answerNextModal({inspect([](QWidget *modal) {
                         EXPECT_EQ(field(modal)->x(), 16);
                         EXPECT_EQ(field(modal)->width(), 276);
                         EXPECT_EQ(modal->size().height(), 100);
                         // Without a check-box text the box stays hidden and the form keeps its
                         // 100-pixel height.
                         EXPECT_TRUE(modal->findChild<TMyCheckbox *>()->isHidden());
                     }),
                     pressKey(Qt::Key_Return)});
    EXPECT_TRUE(InputDlgText2(QStringLiteral("Raum"), QStringLiteral("Name"), text));
    EXPECT_EQ(text, QStringLiteral("Büro 2"));
}

TEST_F(InputDlgTest, PasswordShowsDotsAndHasThirtyCharactersAtMost)
{
    // TInputdlg is used directly here; with Typ na_passwort it sets Bild to bi_Schluessel without
    // being asked.
    TInputdlg dialog;
    dialog.Caption = QStringLiteral("Anmeldung");
    dialog.Prompt = QStringLiteral("Kennwort");
    dialog.Typ = na_passwort;
    // The text has 31 characters, one over the password maximum of 30, so OK opens disabled.
    QString text(31, u'k');
    answerNextModal({inspect([&](QWidget *modal) {
                         TEdit2 *f = field(modal);
                         EXPECT_EQ(f->geometry().x(), 60);
                         EXPECT_EQ(f->width(), 100);
                         EXPECT_EQ(f->MaxLength(), 30);
                         // The message keeps its %a placeholder, with the number after the bar.
                         EXPECT_EQ(f->Fehlertext(),
                                   QStringLiteral("Text ist zu lang (max. %a Zeichen)|30"));
                         EXPECT_FALSE(ok(modal)->Enabled());
                         // Painted again while the paint sets the automatic height.
                         auto canvas = std::make_unique<test::RecordingCanvas>();
                         // The field is repainted until its height stops changing, so the kept
                         // canvas records a paint at the final height.
                         for (int before = -1; before != f->height();) {
                             before = f->height();
                             canvas = std::make_unique<test::RecordingCanvas>();
                             f->PaintField(*canvas);
                         }
                         // Characters are drawn as ellipses, with no text call.
                         EXPECT_GT(canvas->calls.filter(QStringLiteral("Ellipse")).size(), 0);
                         EXPECT_TRUE(canvas->texts.isEmpty()) << "no character shows";
                         EXPECT_FALSE(modal->windowIcon().isNull()) << "bi_Schluessel";
                     }),
                     clickOn(QStringLiteral("BtnCancel"))});
    EXPECT_FALSE(dialog.Execute(text));
    EXPECT_EQ(dialog.Bild, bi_Schluessel);
    // Cancel leaves the 31-character text unchanged.
    EXPECT_EQ(text.length(), 31);
}

TEST_F(InputDlgTest, CheckBoxMakesTheDialogHigherAndComesBackWithOk)
{
    const QString checkText = QStringLiteral(
            "für alle Räume dieser Etage übernehmen, auch die leeren");
    QString text = QStringLiteral("Flur");
    bool checked = false;
    const auto run = [&] {
        return InputDlg(QStringLiteral("Umbenennen"),
                        QStringLiteral("neuer Name"),
                        checkText,
                        text,
                        checked,
                        na_text,
                        0);
    };
    answerNextModal({inspect([](QWidget *modal) {
                         auto *box = modal->findChild<TMyCheckbox *>();
                         EXPECT_FALSE(box->isHidden());
                         EXPECT_EQ(box->geometry().topLeft(), QPoint(16, 48));
                         // The check box adds one line height (15) to the 100-pixel form. The form
                         // is at least 10 wider than the box's right edge, and Cancel ends 16 from
                         // the right.
                         EXPECT_EQ(modal->height(), 115);
                         EXPECT_GE(modal->width(), box->Right() + 10);
                         auto *cancel = modal->findChild<TBtnCancel *>();
                         EXPECT_EQ(cancel->Right(), modal->width() - 16);
                         test::saveShot(modal, QStringLiteral("inputdlg_checkbox"));
                         // Clicking toggles the box before OK, and OK copies its state into
                         // checked.
                         box->Click(box);
                     }),
                     clickOn(QStringLiteral("BtnOk"))});
    EXPECT_TRUE(run());
    EXPECT_TRUE(checked);

    // The second run opens with the box checked from the last result. Unchecking it and cancelling
    // leaves checked true.
    answerNextModal({inspect([](QWidget *modal) {
                         auto *box = modal->findChild<TMyCheckbox *>();
                         EXPECT_TRUE(box->Checked());
                         box->Click(box);
                     }),
                     clickOn(QStringLiteral("BtnCancel"))});
    EXPECT_FALSE(run());
    EXPECT_TRUE(checked) << "Cancel keeps it";
}

TEST_F(InputDlgTest, DateDialogShowsTheWeekdayAndWantsADate)
{
    // For a date the field starts at x 50, and a label to its right shows the weekday: "Di" for
    // this date.
    QString text = QStringLiteral("24.12.2024");
    answerNextModal({inspect([](QWidget *modal) {
                         TEdit2 *f = field(modal);
                         EXPECT_EQ(f->x(), 50);
                         QLabel *weekday = f->CaptionLabel(CaptionSide::Rechts);
                         ASSERT_TRUE(weekday);
                         EXPECT_EQ(weekday->text(), QStringLiteral("Di"));
                         EXPECT_GE(weekday->x(), f->x() + f->width());
                     }),
                     clickOn(QStringLiteral("BtnOk"))});
    EXPECT_TRUE(InputDlgTyp(QStringLiteral("Datum"), QStringLiteral("Tag"), text, na_datum));
    EXPECT_EQ(text, QStringLiteral("24.12.2024"));

    text.clear();
    // With empty text, even a forced OK gives false.
    answerNextModal({forceOk()});
    EXPECT_FALSE(
            InputDlgTyp(QStringLiteral("Datum"), QStringLiteral("Tag"), text, na_datum, bi_none, 0));
}

TEST_F(InputDlgTest, AHugePromptWrapsAndTheDialogStaysOnTheScreen)
{
    QString prompt;
    // 600 words of nine characters each, "Wort0000 " to "Wort0009 ", make 5400 characters.
    for (int i = 0; i < 600; ++i) {
        prompt += QStringLiteral("Wort%1 ").arg(i % 10, 4, 10, QLatin1Char('0'));
    }
    ASSERT_GE(prompt.length(), 5000);
    QString text;
    answerNextModal({inspect([](QWidget *modal) {
                         auto *label = modal->findChild<TMyLabel *>(QStringLiteral("Prompt"));
                         // The label is half the dialog screen wide, and the form fits the maximum
                         // client height, the screen width and the work area's top. The prompt
                         // scrolls with an always-shown bar, and the field lies below that view.
                         EXPECT_EQ(label->width(), DialogScreenWidth() / 2);
                         EXPECT_LE(modal->height(), DialogMaxClientHeight());
                         EXPECT_LE(modal->width(), DialogScreenWidth());
                         const QRect area = GetWorkArea();
                         EXPECT_GE(modal->y(), area.top());
                         auto *view = modal->findChild<QScrollArea *>();
                         EXPECT_EQ(view->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
                         EXPECT_GE(field(modal)->y(), view->geometry().bottom());
                         test::saveShot(modal, QStringLiteral("inputdlg_lang"));
                     }),
                     clickOn(QStringLiteral("BtnCancel"))});
    EXPECT_FALSE(InputDlgText2(QStringLiteral("Frage"), prompt, text));
}

TEST_F(InputDlgTest, TheFoundationsInputBoxShowsTheDialogAfterTheStart)
{
    // ControlsStart before the dialog and ControlsEnd after it bracket this test.
    ControlsStart();
    QString text = QStringLiteral("alt");
    QString title;
    // The whole old text (three characters) is selected, so typing "beta" replaces it.
    answerNextModal({inspect([&](QWidget *modal) {
                         title = modal->windowTitle();
                         EXPECT_EQ(field(modal)->SelLength(), 3);
                     }),
                     typeText(QStringLiteral("beta")),
                     clickOn(QStringLiteral("BtnOk"))});
    // The caption is a format: %a is replaced by the text after the bar to give the window title.
    EXPECT_TRUE(InputDlgText(QStringLiteral("E-Mail an %a|info@example.org"),
                             QStringLiteral("Text"),
                             text,
                             bi_Search));
    EXPECT_EQ(text, QStringLiteral("beta"));
    EXPECT_EQ(title, QStringLiteral("E-Mail an info@example.org"));
    ControlsEnd();
}

} // namespace
} // namespace frigano
