/*
 * Drives real edit widgets on a shown form through Qt's test events and checks the text, caret,
 * selection, caret timer, messages and callbacks that result. The fixture replaces the date picker
 * with a closure that records each day handed over and answers with a preset day or cancels, and
 * it routes beeps into a recorder. TearDown unhooks both, and the tests that need the real
 * calendar dialog unhook the picker themselves. Further tests cover subclasses overriding SetText
 * and Check, and a field running on the combo core. Others cover context menus answered through
 * answerNextModal, the clipboard, launched addresses and where caption labels stand on the parent.
 */
#include "controls/buttons/mybtn.h"
#include "controls/calendar/kalender.h"
#include "controls/choice/mygroupbox.h"
#include "controls/core/myform.h"
#include "controls/edit/logic/combocore.h"
#include "controls/edit/datepicker.h"
#include "controls/edit/edit2.h"
#include "controls/edit/mymemo.h"
#include "controls/menus/mymenuitem.h"
#include "controls/panels/mypanel.h"

#include "draw/screen.h"
#include "base/mytimer.h"
#include "base/proginfo.h"
#include "base/streams.h"

#include "support/uitest.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>

#include <functional>

namespace frigano {
namespace {

using test::inspect;
using test::pressKey;

// A form shown and active, fields on it, a fake date picker that records the day it got and
// answers with `answer` (cancel when unset), beeps recorded.
class EditWidgetTest : public test::UiTest
{
protected:
    // Installs the recording picker after the base setup. It returns false to cancel when answer
    // is negative; otherwise it writes answer into the passed date. onPicker runs before the
    // answer, so a test can move the focus the way a real picker window does.
    void SetUp() override
    {
        UiTest::SetUp();
        setBeeper(&beeps);
        SetDatePicker([this](TDateTime &date) {
            pickerDays.append(date);
            if (onPicker) {
                onPicker();
            }
            if (answer < 0) {
                return false;
            }
            date = answer;
            return true;
        });
        form.resize(400, 300);
    }
    // Unhooks picker and beeper before the base teardown, since the picker closure captures this
    // fixture and would outlive it otherwise.
    void TearDown() override
    {
        SetDatePicker(nullptr);
        setBeeper(nullptr);
        UiTest::TearDown();
    }

    // Creates a field of the given kind as a child of the form, which owns it. By default it
    // stands at x 100, y 20, and tests put further fields 40 pixels lower.
    TEdit2 *field(Edit2_na kind, int x = 100, int y = 20)
    {
        auto *f = new TEdit2(&form);
        f->SetNa_typ(kind);
        f->move(x, y);
        return f;
    }
    // Shows the form, makes it the active window and processes the pending events, so the focus
    // and key events that follow reach the fields.
    void showForm()
    {
        form.show();
        form.activateWindow();
        QApplication::setActiveWindow(&form);
        QApplication::processEvents();
    }
    // Builds the day at midnight as a TDateTime, the value a date field hands the picker for a
    // typed date.
    static TDateTime day(int y, int m, int d) { return toTDateTime(QDateTime(QDate(y, m, d), {})); }

    TMyForm form;
    // Collects each beep the fields make, so tests can count them.
    test::RecordingBeeper beeps;
    // Each day the picker was handed, in order; -1 where the field was empty.
    QList<TDateTime> pickerDays;
    // A value of -1 makes the picker cancel; any other value is the day it returns.
    TDateTime answer = -1;
    // Runs inside the picker before it answers.
    std::function<void()> onPicker;
};

TEST_F(EditWidgetTest, F4OpensThePickerOnlyInADateFieldWithoutShiftOrHandler)
{
    TEdit2 *text = field(na_text);
    TEdit2 *date = field(na_datum, 100, 60);
    TEdit2 *own = field(na_datum, 100, 100);
    int ownClicks = 0;
    own->OnButtonClick = [&](QObject *sender) {
        EXPECT_EQ(sender, own);
        ++ownClicks;
    };
    date->SetText(QStringLiteral("24.12.2024"));
    showForm();

    // F4 in a text field and Shift+F4 in a date field both leave the picker unopened.
    QTest::keyClick(text, Qt::Key_F4);
    QTest::keyClick(date, Qt::Key_F4, Qt::ShiftModifier);
    EXPECT_TRUE(pickerDays.isEmpty());

    // The picker receives the field's current day, and its answer replaces the text.
    answer = day(2025, 1, 6);
    QTest::keyClick(date, Qt::Key_F4);
    ASSERT_EQ(pickerDays.size(), 1);
    EXPECT_EQ(pickerDays.first(), day(2024, 12, 24));
    EXPECT_EQ(date->Text(), QStringLiteral("06.01.2025"));

    // The down arrow opens it with any modifier; an empty field hands over no day.
    date->Clear();
    QTest::keyClick(date, Qt::Key_Down, Qt::ControlModifier);
    ASSERT_EQ(pickerDays.size(), 2);
    EXPECT_EQ(pickerDays.last(), -1.0);

    // A field with its own OnButtonClick handler gets both F4 and the button click itself, each
    // with the field as sender, and the picker is not called.
    QTest::keyClick(own, Qt::Key_F4);
    QTest::mouseClick(own->Button(), Qt::LeftButton);
    EXPECT_EQ(ownClicks, 2);
    EXPECT_EQ(pickerDays.size(), 2);
}

TEST_F(EditWidgetTest, CancelledPickerKeepsTheTextAndRefocusesTheField)
{
    TEdit2 *date = field(na_datum);
    TEdit2 *other = field(na_text, 100, 60);
    date->SetText(QStringLiteral("05.03.2024"));
    int changes = 0;
    date->OnChange = [&](QObject *) { ++changes; };
    showForm();
    date->setFocus();
    // The picker's window takes the focus while it is open.
    onPicker = [&] { other->setFocus(); };

    // The picker moves the focus to the other field and then cancels. The text and the OnChange
    // counter stay untouched, and the focus returns to the date field.
    QTest::mouseClick(date->Button(), Qt::LeftButton);
    ASSERT_EQ(pickerDays.size(), 1);
    EXPECT_EQ(date->Text(), QStringLiteral("05.03.2024"));
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(date->hasFocus());
}

TEST_F(EditWidgetTest, ReadOnlyHidesTheDateButtonAndNarrowsTheField)
{
    TEdit2 *date = field(na_datum);
    ASSERT_FALSE(date->Button()->isHidden());
    EXPECT_EQ(date->Button()->width(), 19);
    const int editable = date->width();

    // Read-only also clears the image and stops F4 from opening the picker; editable again, the
    // button is shown once more.
    date->SetReadOnly(true);
    EXPECT_TRUE(date->Button()->isHidden());
    EXPECT_EQ(date->Image(), bi_none);
    EXPECT_LT(date->width(), editable);
    QTest::keyClick(date, Qt::Key_F4);
    EXPECT_TRUE(pickerDays.isEmpty());

    date->SetReadOnly(false);
    EXPECT_FALSE(date->Button()->isHidden());
}

TEST_F(EditWidgetTest, DoubleClicksSecondPressLeavesTheCaret)
{
    TEdit2 *f = field(na_text);
    f->resize(200, 20);
    f->SetText(QStringLiteral("Kühllast Raum 12"));
    showForm();
    f->setFocus();
    // A single click near the left edge puts the caret within the first characters, without a
    // selection.
    QTest::mouseClick(f, Qt::LeftButton, {}, QPoint(6, 10));
    const int caret = f->Caret();
    EXPECT_LT(caret, 3);
    EXPECT_EQ(f->SelLength(), 0);

    // The double click selects the whole text, all 16 characters with the caret at the end, not
    // just the word under the pointer.
    QTest::mouseDClick(f, Qt::LeftButton, {}, QPoint(6, 10));
    EXPECT_EQ(f->SelLength(), 16);
    EXPECT_EQ(f->Caret(), 16);

    // The next press sets the caret again.
    QTest::mousePress(f, Qt::LeftButton, {}, QPoint(6, 10));
    QTest::mouseRelease(f, Qt::LeftButton, {}, QPoint(6, 10));
    EXPECT_EQ(f->Caret(), caret);
    EXPECT_EQ(f->SelLength(), 0);
}

TEST_F(EditWidgetTest, CaretTimerLivesWhileFocusedAndTogglesTheCaret)
{
    TEdit2 *other = field(na_text, 100, 60);
    TEdit2 *f = field(na_text);
    f->setObjectName(QStringLiteral("hoehe"));
    f->SetText(QStringLiteral("12"));
    showForm();
    // No caret timer exists while the field is unfocused. Focusing creates one named after the
    // object name, ticking at the program's blink rate.
    EXPECT_EQ(f->CaretTimer(), nullptr);

    f->setFocus();
    TmyTimer *timer = f->CaretTimer();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->Name(), QStringLiteral("edittimer_hoehe"));
    EXPECT_EQ(timer->Interval(), progInfo().CursorBlinkRate);
    EXPECT_TRUE(timer->Enabled());
    EXPECT_EQ(f->SelLength(), 2) << "AutoSelect";
    EXPECT_TRUE(f->Core().CaretVisible());
    // Each tick flips the caret's visibility.
    timer->TimerTick();
    EXPECT_FALSE(f->Core().CaretVisible());
    timer->TimerTick();
    EXPECT_TRUE(f->Core().CaretVisible());

    // Once another field has the focus, this field has no timer and its selection is dropped.
    other->setFocus();
    EXPECT_EQ(f->CaretTimer(), nullptr);
    EXPECT_EQ(f->SelLength(), 0);
}

TEST_F(EditWidgetTest, AnotherWindowTakingTheFocusDoesNotLeaveTheField)
{
    // A message box or dialog over the form takes the focus for a while: the field is not
    // left (no exit, no clearing, no second message from an exit handler), and it is back in
    // the field, with what was selected, when the form is active again.
    TEdit2 *other = field(na_zahl, 100, 60);
    TEdit2 *f = field(na_zahl);
    f->SetMinWert(1);
    f->SetMaxWert(10);
    f->SetFehlerMinLength(1);
    f->SetAlignment(EditAlignment::Right);
    int exits = 0;
    f->OnExit = [&](QObject *) { ++exits; };
    showForm();
    f->setFocus();
    // Typing 20 over a maximum of 10 sets the error flag; Shift+Left then selects one character,
    // which the return to the form must restore.
    QTest::keyClicks(f, QStringLiteral("20"));
    ASSERT_TRUE(f->Fehler());
    QTest::keyClick(f, Qt::Key_Left, Qt::ShiftModifier);

    // Activating a separate top-level widget takes the focus from the form without an exit. The
    // text stays and the caret timer is gone.
    QWidget box;
    box.show();
    QApplication::setActiveWindow(&box);
    QApplication::processEvents();
    EXPECT_FALSE(f->hasFocus());
    EXPECT_EQ(exits, 0);
    EXPECT_EQ(f->RawText(), QStringLiteral("20"));
    EXPECT_EQ(f->CaretTimer(), nullptr);

    QApplication::setActiveWindow(&form);
    QApplication::processEvents();
    EXPECT_TRUE(f->hasFocus());
    EXPECT_EQ(exits, 0);
    EXPECT_EQ(f->SelLength(), 1);
    EXPECT_NE(f->CaretTimer(), nullptr);

    // Leaving it within the form is an exit, once.
    other->setFocus();
    EXPECT_EQ(exits, 1);

    // The focus moved on the form while another window was active: the field is left when
    // the form is active again.
    f->setFocus();
    // The counter is reset after the field is focused again, so only the exit from the move made
    // while the box is active is counted.
    exits = 0;
    QApplication::setActiveWindow(&box);
    QApplication::processEvents();
    other->setFocus();
    EXPECT_EQ(exits, 0);
    QApplication::setActiveWindow(&form);
    QApplication::processEvents();
    EXPECT_TRUE(other->hasFocus());
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(f->Core().Focused());
}

TEST_F(EditWidgetTest, EnterPressesTheDefaultButtonElseMovesOn)
{
    TEdit2 *first = field(na_text);
    TEdit2 *second = field(na_text, 100, 60);
    showForm();
    first->setFocus();
    // With no default button, Return moves the focus to the next field.
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_TRUE(second->hasFocus());

    auto *ok = new Tmybtn(&form);
    ok->move(10, 200);
    ok->show();
    ok->SetDefault(true);
    int clicks = 0;
    ok->OnClick = [&](QObject *) { ++clicks; };
    first->setFocus();
    // With a default button on the form, Return clicks it once and the focus stays in the field.
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(first->hasFocus());
}

TEST_F(EditWidgetTest, KeysReachTheRulesThroughTheWidget)
{
    TEdit2 *zeit = field(na_zeit);
    TEdit2 *jahr = field(na_jahr, 100, 60);
    showForm();
    zeit->setFocus();
    // The 5 after a 2 is refused with one beep, leaving 2_:__. After Backspace, a single 7 ends as
    // 07:__.
    QTest::keyClicks(zeit, QStringLiteral("25"));
    EXPECT_EQ(zeit->RawText(), QStringLiteral("2_:__"));
    EXPECT_EQ(beeps.calls.size(), 1);
    QTest::keyClick(zeit, Qt::Key_Backspace);
    QTest::keyClicks(zeit, QStringLiteral("7"));
    EXPECT_EQ(zeit->RawText(), QStringLiteral("07:__"));

    jahr->setFocus();
    QTest::keyClicks(jahr, QStringLiteral("2024"));
    EXPECT_EQ(jahr->val(), 2024);
    EXPECT_EQ(jahr->Caret(), 4);
    // Shift+Home from the end selects all four digits back to 0, with the caret at 0.
    QTest::keyClick(jahr, Qt::Key_End);
    QTest::keyClick(jahr, Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ(jahr->Caret(), 0);
    EXPECT_EQ(jahr->SelLength(), 4);

    // Ctrl+A is consumed by KeyDown: OnKeyDown sees the Ctrl key, then no key.
    QList<quint16> downs;
    zeit->OnKeyDown = [&](QObject *, quint16 &key, TShiftState) { downs.append(key); };
    zeit->setFocus();
    QTest::keyClick(zeit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(zeit, Qt::Key_Left);
    // The Left key that follows arrives as 37, so OnKeyDown is reached again after the consumed
    // Ctrl+A.
    EXPECT_EQ(downs, (QList<quint16>{17, 0, 37}));
}

TEST_F(EditWidgetTest, TypedNumberIsTheNumberTypedWhateverSelectedIt)
{
    // A temperature field as the pages place it, holding -10; each way of reaching it.
    TEdit2 *f = field(na_zahl);
    f->SetAlignment(EditAlignment::Right);
    f->SetNa_Negativ(true);
    f->resize(80, 20);
    TEdit2 *other = field(na_text, 100, 60);
    showForm();
    const struct
    {
        const char *name;
        std::function<void()> reach;
        const char *keys;
        const char *text;
    } cases[] = {
            {"focus", [&] { f->setFocus(); }, "-12", "-12"},
            {"focus, Ctrl+A",
             [&] {
                 f->setFocus();
                 QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
             },
             "-12",
             "-12"},
            {"double click",
             [&] { QTest::mouseDClick(f, Qt::LeftButton, {}, QPoint(40, 10)); },
             "-12",
             "-12"},
            {"focus, digits", [&] { f->setFocus(); }, "12", "12"},
            {"click behind the text: the sign turns",
             [&] { QTest::mouseClick(f, Qt::LeftButton, {}, QPoint(78, 10)); },
             "-",
             "10"},
    };
    // Each round leaves the field, writes -10 anew and reaches the field one way. In the first
    // four ways the typed keys replace the whole -10. A click behind the text selects nothing, so
    // a typed - turns the sign of -10 to 10.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        other->setFocus();
        f->SetText(QStringLiteral("-10"));
        c.reach();
        QTest::keyClicks(f, QString::fromUtf8(c.keys));
        EXPECT_EQ(f->Text(), QString::fromUtf8(c.text));
    }
    // No message was requested in any round.
    EXPECT_TRUE(ui.requests.isEmpty());
}

TEST_F(EditWidgetTest, ANumberBeyondTheMaximumKeepsEveryKey)
{
    TEdit2 *f = field(na_zahl);
    f->SetAlignment(EditAlignment::Right);
    f->SetNa_Stellen(2);
    f->SetMaxWert(1000);
    f->SetCapLinks(QStringLiteral("Raumbreite"));
    showForm();
    f->setFocus();
    // Every digit over the maximum is kept, padded to two decimals and flagged. The error text
    // carries its values after bars: %a is the limit 1.000,00 and %b is the left caption. No
    // message box is requested.
    QTest::keyClicks(f, QStringLiteral("1210"));
    EXPECT_EQ(f->RawText(), QStringLiteral("1210,00"));
    EXPECT_TRUE(f->Fehler());
    EXPECT_EQ(f->Fehlertext(),
              QStringLiteral("%b: Die Zahl ist zu groß (höchstens %a).|1.000,00|Raumbreite"));
    EXPECT_TRUE(ui.requests.isEmpty());
}

TEST_F(EditWidgetTest, APasteOfFourHundredDigitsIsRefusedWithItsMessage)
{
    TEdit2 *f = field(na_zahl);
    f->SetAlignment(EditAlignment::Right);
    f->SetNa_Stellen(2);
    f->SetCapLinks(QStringLiteral("Raumbreite"));
    f->SetText(QStringLiteral("12"));
    showForm();
    f->setFocus();
    // A paste of 400 digits is refused outright, and the text stays 12,00 without the error flag.
    // One message shows the left caption and the limit of 10 digits, one beep sounds and the focus
    // stays.
    ClipboardSetTextW(QString(400, u'7'));
    QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f->RawText(), QStringLiteral("12,00"));
    EXPECT_FALSE(f->Fehler());
    EXPECT_EQ(ui.texts(),
              QStringList{QStringLiteral(
                      "Raumbreite: Die Zahl ist zu lang (höchstens 10 Zeichen vor dem Komma).")});
    EXPECT_EQ(beeps.calls.size(), 1);
    EXPECT_TRUE(f->hasFocus());

    // A decimal typed where the field keeps none stays in sight with its message.
    f->SetNa_Stellen(0);
    f->SelectAll();
    QTest::keyClicks(f, QStringLiteral("15,5"));
    EXPECT_EQ(f->RawText(), QStringLiteral("15,5"));
    EXPECT_EQ(f->Fehlertext(),
              QStringLiteral("%a: Die Zahl darf keine Nachkommastellen haben.|Raumbreite"));
}

TEST_F(EditWidgetTest, ReadOnlyRefusesEveryEdit)
{
    TEdit2 *f = field(na_text);
    f->SetText(QStringLiteral("fest"));
    f->SetReadOnly(true);
    ClipboardSetTextW(QStringLiteral("neu"));
    showForm();
    f->setFocus();
    // Typing, Backspace, Delete, both paste shortcuts and ClearText all leave the text as it is.
    // Only the copy part of Ctrl+X takes effect, putting the auto-selected text on the clipboard.
    QTest::keyClicks(f, QStringLiteral("xy"));
    QTest::keyClick(f, Qt::Key_Backspace);
    QTest::keyClick(f, Qt::Key_Delete);
    QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(f, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(f, Qt::Key_Insert, Qt::ShiftModifier);
    f->ClearText();
    EXPECT_EQ(f->Text(), QStringLiteral("fest"));
    EXPECT_EQ(ClipboardGetTextW(), QStringLiteral("fest")) << "cut still copies";
}

// A field that changes what is written and counts the checks, as the combo box does.
class UpperField : public TEdit2
{
public:
    using TEdit2::TEdit2;
    // Upper-cases every write and counts it, so a test can see which paths reach the virtual
    // writer.
    void SetText(const QString &Value) override
    {
        ++sets;
        TEdit2::SetText(Value.toUpper());
    }
    // Counts each check before running the base one.
    void Check() override
    {
        ++checks;
        TEdit2::Check();
    }
    int sets = 0;
    int checks = 0;
};

TEST_F(EditWidgetTest, ThePipelineReachesTheOverridesOfSetTextAndCheck)
{
    auto *f = new UpperField(&form);
    // InsertText writes through the virtual SetText exactly once, so the stored text is upper
    // case, and it runs Check at least once.
    f->InsertText(QStringLiteral("raum"));
    EXPECT_EQ(f->Text(), QStringLiteral("RAUM"));
    EXPECT_EQ(f->sets, 1);
    EXPECT_GE(f->checks, 1);

    const int checks = f->checks;
    // Setting an error text runs exactly one more check.
    f->SetFehlertext(QStringLiteral("eigener Fehler"));
    EXPECT_EQ(f->checks, checks + 1);

    // The kind's writer writes "nein" through the override; the bool writer stores any
    // text but "ja" as "nein".
    f->SetNa_typ(na_bool);
    EXPECT_EQ(f->sets, 2);
    EXPECT_EQ(f->RawText(), QStringLiteral("nein"));
}

// A field on the combo box's rules, overriding the writer as the combo box may.
class ComboField : public TEdit2
{
public:
    // Builds the field on the combo core's rules instead of the default ones; Combo's downcast of
    // the core holds only because of this constructor.
    explicit ComboField(QWidget *Owner)
        : TEdit2(Owner, RulesOf<ComboCore>())
    { }
    ComboCore &Combo() { return static_cast<ComboCore &>(Core()); }
    // Counts writes, to show that both typed completion and item selection reach the override.
    void SetText(const QString &Value) override
    {
        ++sets;
        TEdit2::SetText(Value);
    }
    int sets = 0;
};

TEST_F(EditWidgetTest, AFieldRunsOnTheRulesOfADerivedCore)
{
    auto *f = new ComboField(&form);
    EXPECT_EQ(f->Image(), bi_DropDown);
    EXPECT_FALSE(f->Button()->isHidden());
    EXPECT_FALSE(f->Button()->Enabled()) << "no items yet";
    f->Combo().SetItemsText(QStringLiteral("Büro\r\nBesprechung\r\nLager"));
    EXPECT_TRUE(f->Button()->Enabled());
    // The typed bes is completed to the item Besprechung, regardless of case, through a single
    // write.
    f->InsertText(QStringLiteral("bes"));
    EXPECT_EQ(f->Text(), QStringLiteral("Besprechung"));
    EXPECT_EQ(f->sets, 1);
    // Item 2, counted from zero, is Lager; choosing it is the second write.
    f->Combo().SetItemIndex(2);
    EXPECT_EQ(f->Text(), QStringLiteral("Lager"));
    EXPECT_EQ(f->sets, 2);
}

TEST_F(EditWidgetTest, ContextMenuItemsFollowSelectionReadOnlyAndClipboard)
{
    TEdit2 *f = field(na_text);
    f->SetText(QStringLiteral("Raum 1"));
    ClipboardSetTextW(QStringLiteral("Eine Zeile aus der Zwischenablage, lang\r\nzwei"));
    showForm();

    // Enabled states of title, "Alles markieren", "kopieren", "ausschneiden", "einfügen"
    // and "leeren".
    const auto states = [](TmyPopupMenu *menu) {
        QString s;
        // Reads the enabled flags of items 0, 1, 2, 3, 5 and 6 as a string of 0 and 1; item 4 is
        // skipped.
        for (int i : {0, 1, 2, 3, 5, 6}) {
            s += menu->Items(i)->Enabled() ? u'1' : u'0';
        }
        return s;
    };
    const auto popup = [](QWidget *menu) { return static_cast<TmyPopupMenu *>(menu); };
    // The press takes the focus, which selects the whole text.
    answerNextModal({inspect([&](QWidget *menu) {
        EXPECT_EQ(popup(menu)->Items(0)->Caption(), QStringLiteral("Text-Menü"));
        EXPECT_EQ(states(popup(menu)), QStringLiteral("001111"));
        EXPECT_TRUE(f->hasFocus()) << "the menu leaves the field its focus and selection";
        EXPECT_EQ(popup(menu)->Items(5)->Caption(),
                  QStringLiteral("einfügen ( Eine Zeile aus der Zwisc... )"));
        EXPECT_EQ(popup(menu)->Items(2)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Insert));
        popup(menu)->Items(2)->trigger();
        menu->close();
    })});
    QTest::mouseClick(f, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_EQ(ClipboardGetTextW(), QStringLiteral("Raum 1"));

    // The platform here activates the popup; the form comes back.
    showForm();
    // The left click drops the selection, so select-all, paste and clear are on but copy and cut
    // are off. The preview now shows Raum 1, which the copy put on the clipboard, and select-all
    // selects its 6 characters.
    QTest::mouseClick(f, Qt::LeftButton, {}, QPoint(10, 10));
    answerNextModal({inspect([&](QWidget *menu) {
        EXPECT_EQ(states(popup(menu)), QStringLiteral("010011"));
        EXPECT_EQ(popup(menu)->Items(5)->Caption(), QStringLiteral("einfügen ( Raum 1 )"));
        popup(menu)->Items(1)->trigger();
        EXPECT_EQ(f->SelLength(), 6);
        menu->close();
    })});
    QTest::mouseClick(f, Qt::RightButton, {}, QPoint(10, 10));

    // Read-only: nothing that edits, and the clipboard is not read.
    showForm();
    f->SetReadOnly(true);
    answerNextModal({inspect([&](QWidget *menu) {
        EXPECT_EQ(states(popup(menu)), QStringLiteral("001000"));
        EXPECT_EQ(popup(menu)->Items(5)->Caption(), QStringLiteral("einfügen"));
        menu->close();
    })});
    QTest::mouseClick(f, Qt::RightButton, {}, QPoint(10, 10));
}

TEST_F(EditWidgetTest, PasswordNeverReachesTheClipboard)
{
    TEdit2 *f = field(na_passwort);
    f->SetText(QStringLiteral("geheim"));
    ClipboardSetTextW(QStringLiteral("vorher"));
    showForm();
    f->setFocus();
    // Copy and cut in a password field empty the clipboard: neither the earlier text nor the
    // password is left on it.
    QTest::keyClick(f, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(f, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(ClipboardGetTextW(), QString());
    EXPECT_NE(ClipboardGetTextW(), QStringLiteral("geheim"));
}

// A message copied, then Ctrl+C and Ctrl+X in a field without selection, then Ctrl+V in a
// memo: the memo gets the message. Copy and cut without selection once emptied the
// clipboard, and the memo's paste of an empty clipboard crashed on X.
TEST_F(EditWidgetTest, CopyWithoutSelectionKeepsTheClipboardForTheMemo)
{
    TEdit2 *f = field(na_text);
    f->SetText(QStringLiteral("Raum 1"));
    auto *memo = new TMyMemo(&form);
    memo->move(0, 60);
    showForm();
    ClipboardSetTextW(QStringLiteral("Typ:Information - gespeichert"));

    f->setFocus();
    // End drops the auto-selection, so Ctrl+C and Ctrl+X have nothing to copy and must leave the
    // message on the clipboard; the cut removes nothing from the field.
    QTest::keyClick(f, Qt::Key_End);
    QTest::keyClick(f, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(f, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(f->Text(), QStringLiteral("Raum 1"));
    memo->InnerMemo()->setFocus();
    QTest::keyClick(memo->InnerMemo(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(memo->GetText(), QStringLiteral("Typ:Information - gespeichert"));
}

TEST_F(EditWidgetTest, ButtonsOpenAddressesThroughTheFoundation)
{
    test::RecordingLauncher launched;
    // The recording launcher takes every open request in place of the system and is unhooked
    // before the checks.
    setLauncher(&launched);
    TEdit2 *web = field(na_http);
    TEdit2 *mail = field(na_email, 100, 60);
    // An address without a scheme leaves the button disabled; the full http address enables it.
    web->SetText(QStringLiteral("www.frigano"));
    EXPECT_FALSE(web->Button()->Enabled());
    web->SetText(QStringLiteral("http://www.frigano.de"));
    EXPECT_TRUE(web->Button()->Enabled());
    mail->SetText(QStringLiteral("mailto:info@frigano.de"));
    showForm();
    QTest::mouseClick(web->Button(), Qt::LeftButton);
    QTest::mouseClick(mail->Button(), Qt::LeftButton);
    setLauncher(nullptr);
    // Both buttons open their text as a document, in click order, and nothing is started as a
    // program.
    EXPECT_EQ(launched.targets(test::LaunchCall::Kind::Program), QStringList());
    EXPECT_EQ(launched.targets(test::LaunchCall::Kind::Document),
              (QStringList{QStringLiteral("http://www.frigano.de"),
                           QStringLiteral("mailto:info@frigano.de")}));
}

TEST_F(EditWidgetTest, CaptionLabelsStandOnTheParentAndFollowTheField)
{
    TEdit2 *f = field(na_datum, 150, 40);
    f->SetCapLinks(QStringLiteral("Datum"));
    f->SetCapOben(QStringLiteral("%a Angaben|Raum"));
    f->SetCapRechtsDatum(true);
    f->SetText(QStringLiteral("24.12.2024"));
    showForm();
    form.grab();

    QLabel *links = f->CaptionLabel(CaptionSide::Links);
    QLabel *oben = f->CaptionLabel(CaptionSide::Oben);
    QLabel *rechts = f->CaptionLabel(CaptionSide::Rechts);
    ASSERT_TRUE(links && oben && rechts);
    EXPECT_EQ(links->parentWidget(), &form);
    // The top caption's %a is filled with the part after the bar, giving Raum Angaben. A date
    // field's right caption shows the weekday, Di for the 24th.
    EXPECT_EQ(oben->text(), QStringLiteral("Raum Angaben"));
    EXPECT_EQ(rechts->text(), QStringLiteral("Di"));
    // The left label ends at the field's x of 150, and the left and right labels sit 2 pixels
    // below the field's top at 40. The top label stands 2 pixels above the field, and the right
    // label starts 3 pixels after it.
    EXPECT_EQ(links->x() + links->width(), 150);
    EXPECT_EQ(links->y(), 42);
    EXPECT_EQ(oben->y(), 40 - oben->height() - 2);
    EXPECT_EQ(rechts->x(), f->x() + f->width() + 3);
    EXPECT_EQ(rechts->y(), 42);

    // Moving or hiding the field moves or hides its labels with it.
    f->move(150, 100);
    EXPECT_EQ(links->y(), 102);
    EXPECT_EQ(rechts->y(), 102);
    f->hide();
    EXPECT_TRUE(links->isHidden() && oben->isHidden() && rechts->isHidden());
    f->show();
    EXPECT_FALSE(links->isHidden());

    // An empty top caption removes its label, a caption colour reaches the labels' text, and
    // deleting the field leaves no label on the form.
    f->SetCapOben(QString());
    EXPECT_EQ(f->CaptionLabel(CaptionSide::Oben), nullptr);
    f->SetCaptionColor(clRed);
    EXPECT_EQ(links->palette().color(QPalette::WindowText), QColor(Qt::red));
    delete f;
    EXPECT_TRUE(form.findChildren<QLabel *>().isEmpty());
}

TEST_F(EditWidgetTest, FieldStandsOnItsParentsColourAndPlacesItsCaptionsAgain)
{
    auto *panel = new TMyPanel(&form);
    panel->setGeometry(0, 0, 400, 200);
    panel->SetColor(0x445566);
    auto *f = new TEdit2(panel);
    // A field on a coloured panel takes the panel's colour as its parent background.
    EXPECT_EQ(ParentBackColor(f), TColor(0x445566));

    f->move(150, 60);
    f->SetCapLinks(QStringLiteral("Breite"));
    f->SetCapOben(QStringLiteral("Maße"));
    f->SetCapRechts(QStringLiteral("m"));
    QLabel *links = f->CaptionLabel(CaptionSide::Links);
    QLabel *oben = f->CaptionLabel(CaptionSide::Oben);
    QLabel *rechts = f->CaptionLabel(CaptionSide::Rechts);
    // The labels are moved away by hand, so PlaceCaptionLabels must compute each position anew
    // from the field at 150, 60.
    for (QLabel *label : {links, oben, rechts}) {
        label->move(0, 0);
    }
    f->PlaceCaptionLabels();
    EXPECT_EQ(links->pos(), QPoint(150 - links->width(), 60));
    EXPECT_EQ(oben->pos(), QPoint(150, 60 - oben->height() - 2));
    EXPECT_EQ(rechts->pos(), QPoint(150 + f->width() + 3, 60));
}

TEST_F(EditWidgetTest, LeftCaptionsOfAColumnStartAtOneX)
{
    TEdit2 *kurz = field(na_zahl, 150, 20);
    TEdit2 *lang = field(na_zahl, 150, 50);
    TEdit2 *andere = field(na_zahl, 300, 80);
    auto *box = new TMyGroupBox(&form);
    box->setGeometry(10, 110, 300, 60);
    auto *inBox = new TEdit2(box);
    inBox->move(140, 20);
    kurz->SetCapLinks(QStringLiteral("Höhe"));
    lang->SetCapLinks(QStringLiteral("Breite des Fensters"));
    andere->SetCapLinks(QStringLiteral("x"));
    inBox->SetCapLinks(QStringLiteral("Tiefe"));
    showForm();
    // Aligning from one field gives every field in its column, the group box's field included, one
    // left caption x, with the widest caption ending at 150. The field at x 300 is another column
    // and its caption still ends at 300.
    kurz->AlignCaptions();

    QLabel *a = kurz->CaptionLabel(CaptionSide::Links);
    QLabel *b = lang->CaptionLabel(CaptionSide::Links);
    QLabel *c = inBox->CaptionLabel(CaptionSide::Links);
    EXPECT_EQ(a->x(), b->x());
    EXPECT_EQ(b->x() + b->width(), 150);
    // The group box's field stands at form x 150 as well: its caption lines up, in the
    // box's coordinates.
    EXPECT_EQ(c->x() + box->x(), a->x());
    EXPECT_EQ(andere->CaptionLabel(CaptionSide::Links)->x(),
              300 - andere->CaptionLabel(CaptionSide::Links)->width());

    // A column at 50 with a caption wider than 46 pixels starts at 4.
    TEdit2 *schmal = field(na_text, 50, 200);
    schmal->SetCapLinks(QStringLiteral("Eine lange Beschriftung"));
    schmal->AlignCaptions();
    EXPECT_GT(schmal->CaptionLabel(CaptionSide::Links)->width(), 46);
    EXPECT_EQ(schmal->CaptionLabel(CaptionSide::Links)->x(), 4);
}

TEST_F(EditWidgetTest, AMemosLeftCaptionStandsInTheColumn)
{
    TEdit2 *hoehe = field(na_zahl, 150, 20);
    hoehe->SetCapLinks(QStringLiteral("Höhe"));
    auto *memo = new TMyMemo(&form);
    memo->setGeometry(150, 50, 200, 80);
    memo->SetCapLinks(QStringLiteral("Bemerkungen zum Raum"));
    auto *elsewhere = new TMyMemo(&form);
    elsewhere->setGeometry(160, 140, 200, 80);
    elsewhere->SetCapLinks(QStringLiteral("anderswo"));
    // The memo outside the column has its caption position read before aligning, to show that
    // aligning leaves it alone.
    const int elsewhereLeft = elsewhere->CaptionLeft()->x();
    showForm();
    // Aligning from hoehe also takes in the memo at x 150. The memo's long caption is the widest
    // and ends at 150, hoehe's caption starts at the same x, and the memo's caption sits 2 pixels
    // below its top at 50.
    hoehe->AlignCaptions();

    QLabel *memoCaption = memo->CaptionLeft();
    EXPECT_EQ(memoCaption->x() + memoCaption->width(), 150) << "the widest ends at the column";
    EXPECT_EQ(hoehe->CaptionLabel(CaptionSide::Links)->x(), memoCaption->x());
    EXPECT_EQ(memoCaption->y(), 52);
    EXPECT_TRUE(memo->CaptionsAligned());
    EXPECT_EQ(elsewhere->CaptionLeft()->x(), elsewhereLeft) << "not in the column";
    EXPECT_FALSE(elsewhere->CaptionsAligned());

    // A narrow column: the memo's caption stops at 3, the field's at 4.
    TEdit2 *schmal = field(na_text, 40, 240);
    schmal->SetCapLinks(QStringLiteral("x"));
    auto *narrow = new TMyMemo(&form);
    narrow->setGeometry(40, 270, 100, 20);
    narrow->SetCapLinks(QStringLiteral("Eine lange Beschriftung"));
    schmal->AlignCaptions();
    EXPECT_EQ(narrow->CaptionLeft()->x(), 3);
    EXPECT_EQ(schmal->CaptionLabel(CaptionSide::Links)->x(), 4);
}

// Date fields open the year calendar's picker.
TEST_F(EditWidgetTest, DateFieldOpensTheCalendarPicker)
{
    // With the picker hook removed, the date field opens the real calendar dialog, whose keys
    // answerNextModal presses in order.
    SetDatePicker(nullptr);
    TEdit2 *date = field(na_datum);
    // Empty: confirmed at once, the field stays empty.
    answerNextModal({pressKey(Qt::Key_Return)});
    date->ButtonClick();
    EXPECT_EQ(date->GetDateTime(), -1);
    EXPECT_FALSE(date->Text().contains(QRegularExpression(QStringLiteral("[0-9]"))));

    // The numeric pad's minus: a month, then a day back.
    date->SetDateTime(day(2024, 3, 15));
    // The calendar opens on the field's day. Keypad minus goes back a month and a day, from
    // 15.03.2024 to 14.02.2024, and Return confirms.
    answerNextModal({inspect([](QWidget *modal) {
                         auto *k = modal->findChild<tKalender *>();
                         ASSERT_NE(k, nullptr);
                         EXPECT_EQ(k->Datum(), day(2024, 3, 15));
                     }),
                     pressKey(Qt::Key_Minus, Qt::KeypadModifier),
                     pressKey(Qt::Key_Return)});
    date->ButtonClick();
    EXPECT_EQ(date->Text(), QStringLiteral("14.02.2024"));

    // Esc keeps the field's day.
    answerNextModal({pressKey(Qt::Key_Right), pressKey(Qt::Key_Escape)});
    date->ButtonClick();
    EXPECT_EQ(date->Text(), QStringLiteral("14.02.2024"));
}

} // namespace
} // namespace frigano
