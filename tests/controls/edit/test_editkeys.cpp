/*
 * Table-driven tests check how an EditCore field reacts to keys, mouse, clipboard and its button.
 * Each case makes a fresh field through the fixture, applies optional settings, sets a start text
 * with a caret or selection, and resets the counters. It then types a key string and compares the
 * raw text, caret, anchor, beep count, error flag, message and change count. The fixture's
 * clipboard, date picker, beep record, change and focus counters and launcher are shared state.
 * Tests set them before typing and read them afterwards.
 */
#include "editfixture.h"

#include "platform/launcher.h"

#include <functional>

using namespace frigano;

namespace {

using EditKeys = test::EditCoreTest;

// One row of the key table. The keys are plain characters plus brace-enclosed names such as {BS},
// {S-Left} or {C-V}, all handed to the fixture's type in one call.
struct KeyCase
{
    const char *name;
    // Field kind passed to make; it decides the mask and which keys are accepted.
    Edit2_na kind;
    // May be null; when set, it runs on the new field before focus and start text.
    std::function<void(EditCore &)> settings;
    const char *start;
    int caret;
    // -1 means no selection; otherwise the fixed end of the selection, with caret as its moving
    // end.
    int anchor;
    const char *keys;
    // Expected RawText, including '_' placeholders in masked kinds, for example "05:__" after a
    // single 5 in a time field.
    const char *stored;
    int caretAfter;
    int anchorAfter;
    // Number of beeps expected while typing; each refused key adds one, so "0a1" in a telephone
    // field gives one.
    int beeps;
    bool fehler;
    // Expected message; where a value is filled in, the message carries a %a placeholder and the
    // value follows after '|'.
    const char *fehlertext;
    // Expected count of change notifications; a refused or ignored key adds none, so "12,34" with
    // backspace over the separator counts 0.
    int changes;
};

// Two decimals: an empty number field typed "12,5" stores "12,50", and a third decimal digit is
// refused with a beep.
void decimals2(EditCore &f)
{
    f.SetNa_Stellen(2);
}

// Two decimals with negatives allowed, so a leading '-' in an empty field starts a negative entry
// ("-12" becomes "-12,00").
void negative2(EditCore &f)
{
    f.SetNa_Stellen(2);
    f.SetNa_Negativ(true);
}

// Bounds 1 to 100; typing 150 keeps "150" but sets the error with the maximum 100 as the message
// value.
void bounds1to100(EditCore &f)
{
    f.SetMinWert(1);
    f.SetMaxWert(100);
}

// Five characters at most; pasting the seven-character clipboard keeps "abcde" and beeps once.
void maxLength5(EditCore &f)
{
    f.SetMaxLength(5);
}

// Read-only: every editing key in the last table row leaves the text, caret, anchor and counters
// unchanged.
void readOnly(EditCore &f)
{
    f.SetReadOnly(true);
}

} // namespace

// Runs every row in turn. In a time field "25" stops at "2_:__" with one beep, because 25 is no
// hour. A lone '.' fills the hour as "00:" and jumps to the minutes. In a plain number field the
// eleventh and twelfth digits are refused, which gives two beeps.
TEST_F(EditKeys, TypedKeysPerKind)
{
    // clang-format off
    const KeyCase cases[] = {
        // name, kind, settings, start, caret, anchor, keys,
        //     stored, caret, anchor, beeps, Fehler, Fehlertext, OnChange
        {"time: 5", na_zeit, nullptr, "", 0, -1, "5",
            "05:__", 3, -1, 0, true, "Uhrzeit ist ungültig", 1},
        {"time: 5 7", na_zeit, nullptr, "", 0, -1, "57",
            "05:07", 5, -1, 0, false, "", 2},
        {"time: 2 5 refused", na_zeit, nullptr, "", 0, -1, "25",
            "2_:__", 1, -1, 1, true, "Uhrzeit ist ungültig", 1},
        {"time: colon keeps one hour digit", na_zeit, nullptr, "", 0, -1, "1:",
            "01:__", 3, -1, 0, true, "Uhrzeit ist ungültig", 2},
        {"time: colon without hour", na_zeit, nullptr, "", 0, -1, ".",
            "00:__", 3, -1, 0, true, "Uhrzeit ist ungültig", 1},
        {"time: plus on empty writes now", na_zeit, nullptr, "", 0, -1, "+",
            "14:07", 0, -1, 0, false, "", 1},
        {"time: m on empty writes now", na_zeit, nullptr, "__:__", 0, -1, "m",
            "14:07", 0, -1, 0, false, "", 1},
        {"time: hour back wraps", na_zeit, nullptr, "00:30", 0, -1, "-",
            "23:30", 0, -1, 0, false, "", 1},
        {"time: minute on wraps", na_zeit, nullptr, "23:59", 0, -1, "m",
            "00:00", 0, -1, 0, false, "", 1},
        {"time: c empties", na_zeit, nullptr, "12:30", 5, -1, "c",
            "__:__", 0, -1, 0, false, "", 2},
        {"time: backspace behind the colon", na_zeit, nullptr, "12:30", 3, -1, "{BS}",
            "1_:30", 1, -1, 0, true, "Uhrzeit ist ungültig", 1},
        {"time: 7 in the minutes", na_zeit, nullptr, "12:__", 3, -1, "7",
            "12:07", 5, -1, 0, false, "", 1},

        {"year: 3 refused", na_jahr, nullptr, "____", 0, -1, "3",
            "____", 0, -1, 1, false, "", 0},
        {"year: 8 after 1 refused", na_jahr, nullptr, "____", 0, -1, "18",
            "1___", 1, -1, 1, true, "Jahr ist ungültig oder fehlt", 1},
        {"year: 2024", na_jahr, nullptr, "____", 0, -1, "2024",
            "2024", 4, -1, 0, false, "", 4},
        {"year: c empties", na_jahr, nullptr, "2024", 4, -1, "c",
            "____", 1, -1, 0, false, "", 2},
        {"year: plus on 2099", na_jahr, nullptr, "2099", 4, -1, "+",
            "2_00", 2, -1, 0, true, "Jahr ist ungültig oder fehlt", 2},
        {"year: h", na_jahr, nullptr, "____", 0, -1, "h",
            "2024", 0, -1, 0, false, "", 1},

        {"number: digit beyond the decimals", na_zahl, decimals2, "12,34", 5, -1, "5",
            "12,34", 5, -1, 1, false, "", 0},
        {"number: c empties", na_zahl, decimals2, "12,34", 5, -1, "c",
            "", 0, -1, 0, false, "", 1},
        {"number: minus starts a negative entry", na_zahl, negative2, "", 0, -1, "-12",
            "-12,00", 3, -1, 0, false, "", 4},
        {"number: minus turns the sign", na_zahl, negative2, "5,00", 0, -1, "-",
            "-5,00", 1, -1, 0, false, "", 1},
        {"number: minus counts down", na_zahl, decimals2, "5,00", 0, -1, "-",
            "4,00", 1, -1, 0, false, "", 1},
        {"number: plus counts up", na_zahl, decimals2, "5,00", 0, -1, "+",
            "6,00", 0, -1, 0, false, "", 1},
        {"number: separator in an empty field", na_zahl, decimals2, "", 0, -1, ",",
            "0,00", 2, -1, 0, false, "", 2},
        {"number: 12,5", na_zahl, decimals2, "", 0, -1, "12,5",
            "12,50", 4, -1, 0, false, "", 5},
        {"number: backspace in the decimals", na_zahl, decimals2, "12,34", 5, -1, "{BS}",
            "12,30", 4, -1, 0, false, "", 1},
        {"number: backspace over the separator", na_zahl, decimals2, "12,34", 3, -1, "{BS}",
            "12,34", 2, -1, 0, false, "", 0},
        {"number: backspace in the integer part", na_zahl, decimals2, "12,34", 2, -1, "{BS}",
            "1,34", 1, -1, 0, false, "", 1},
        {"number: delete in front of the separator", na_zahl, decimals2, "12,34", 2, -1, "{Del}",
            "1,34", 1, -1, 0, false, "", 1},
        {"number: letter refused", na_zahl, decimals2, "12,34", 0, -1, "x",
            "12,34", 0, -1, 1, false, "", 0},
        {"number: beyond the maximum stays as typed, in error", na_zahl, bounds1to100, "", 0,
            -1, "150", "150", 3, -1, 0, true, "Die Zahl ist zu groß (höchstens %a).|100", 3},
        {"number: ten digits at most, further ones refused", na_zahl, nullptr, "", 0, -1,
            "123456789012", "1234567890", 10, -1, 2, false, "", 10},

        {"date: c restores the mask", na_datum, nullptr, "05.03.2024", 0, -1, "c",
            "__.__.____", 0, -1, 0, false, "", 1},
        {"date: h is today", na_datum, nullptr, "__.__.____", 0, -1, "h",
            "05.03.2024", 0, -1, 0, false, "", 1},
        {"date: month on keeps the day in the month", na_datum, nullptr, "31.01.2024", 0, -1, "m",
            "29.02.2024", 0, -1, 0, false, "", 1},
        {"date: month back", na_datum, nullptr, "31.03.2024", 0, -1, "M",
            "29.02.2024", 0, -1, 0, false, "", 1},
        {"date: year on from a leap day", na_datum, nullptr, "29.02.2024", 0, -1, "j",
            "28.02.2025", 8, -1, 0, false, "", 1},
        {"date: 5 in the day", na_datum, nullptr, "__.__.____", 0, -1, "5",
            "05.__.____", 3, -1, 0, true, "Datum ist ungültig", 1},
        {"date: typed whole", na_datum, nullptr, "__.__.____", 0, -1, "24122024",
            "24.12.2024", 10, -1, 0, false, "", 8},
        {"date: day 32 refused", na_datum, nullptr, "3_.__.____", 1, -1, "2",
            "3_.__.____", 1, -1, 1, true, "Datum ist ungültig", 0},
        {"date: delete keeps the text", na_datum, nullptr, "05.03.2024", 0, -1, "{Del}",
            "05.03.2024", 0, -1, 0, false, "", 0},
        {"date: step past the calendar refused", na_datum, nullptr, "31.12.2999", 0, -1, "+",
            "31.12.2999", 0, -1, 1, false, "", 0},
        {"date: step before 1900 refused", na_datum, nullptr, "01.01.1900", 0, -1, "-",
            "01.01.1900", 0, -1, 1, false, "", 0},
        {"date: separator jumps to the month", na_datum, nullptr, "1_.__.____", 1, -1, ".",
            "1_.__.____", 3, -1, 0, true, "Datum ist ungültig", 0},
        {"date: backspace over the separator", na_datum, nullptr, "05.03.2024", 3, -1, "{BS}",
            "0_.03.2024", 1, -1, 0, true, "Datum ist ungültig", 1},
        {"date: typing over a selection", na_datum, nullptr, "05.03.2024", 3, 5, "1",
            "05.1_.2024", 4, -1, 0, true, "Datum ist ungültig", 1},

        {"bool: j", na_bool, nullptr, "nein", 0, -1, "j",
            "ja", 0, -1, 0, false, "", 1},
        {"bool: blank toggles", na_bool, nullptr, "ja", 0, -1, " ",
            "nein", 0, -1, 0, false, "", 1},
        {"bool: other keys beep", na_bool, nullptr, "ja", 0, -1, "x",
            "ja", 0, -1, 1, false, "", 0},

        {"text: paste keeps MaxLength and beeps", na_text, maxLength5, "", 0, -1, "{C-V}",
            "abcde", 5, -1, 1, false, "", 2},
        {"text: Shift+Left selects", na_text, nullptr, "abc", 3, -1, "{S-Left}{S-Left}",
            "abc", 1, 3, 0, false, "", 0},
        {"text: Left ends the selection", na_text, nullptr, "abc", 1, 3, "{Left}",
            "abc", 0, -1, 0, false, "", 0},
        {"text: Home at the start ends the selection", na_text, nullptr, "abc", 0, 2, "{Home}",
            "abc", 0, -1, 0, false, "", 0},
        {"text: typing replaces the selection", na_text, nullptr, "abcdef", 1, 3, "X",
            "aXdef", 2, -1, 0, false, "", 1},
        {"text: Ctrl+Left over words", na_text, nullptr, "ab cd  ef", 9, -1, "{C-Left}{C-Left}",
            "ab cd  ef", 3, -1, 0, false, "", 0},
        {"text: Ctrl+Right over words", na_text, nullptr, "ab cd  ef", 0, -1, "{C-Right}{C-Right}",
            "ab cd  ef", 7, -1, 0, false, "", 0},
        {"text: Shift+End", na_text, nullptr, "abcdef", 2, -1, "{S-End}",
            "abcdef", 6, 2, 0, false, "", 0},
        {"text: backspace deletes the selection", na_text, nullptr, "abcdef", 4, 1, "{BS}",
            "aef", 1, -1, 0, false, "", 1},
        {"text: Ctrl+X", na_text, nullptr, "abcdef", 4, 1, "{C-X}",
            "aef", 1, -1, 0, false, "", 1},
        {"text: Shift+Del", na_text, nullptr, "abcdef", 1, 4, "{S-Del}",
            "aef", 1, -1, 0, false, "", 1},
        {"text: Ctrl+A", na_text, nullptr, "abc", 1, -1, "{C-A}",
            "abc", 3, 0, 0, false, "", 0},
        {"lower-case text", na_textklein, nullptr, "", 0, -1, "AbÄ",
            "abä", 3, -1, 0, false, "", 3},
        {"telephone refuses letters", na_telefon, nullptr, "", 0, -1, "0a1",
            "01", 2, -1, 1, false, "", 2},
        {"digits only", na_zahlnull, nullptr, "", 0, -1, "1x2",
            "12", 2, -1, 1, false, "", 2},
        {"mail refuses a blank", na_email, nullptr, "", 0, -1, "a b",
            "ab", 2, -1, 1, true, "E-Mail-Adresse ist ungültig", 2},
        {"web address refuses a paragraph sign", na_http, nullptr, "", 0, -1, "ä§",
            "ä", 1, -1, 1, true, "Internetadresse / Homepage fehlt", 1},
        {"read-only refuses every edit", na_text, readOnly, "abcdef", 4, 1,
            "x{BS}{Del}{C-V}{C-X}{S-Ins}",
            "abcdef", 4, 1, 0, false, "", 0},
    };
    // clang-format on
    for (const KeyCase &c : cases) {
        // Names the row in any failure message, since all rows share one test.
        SCOPED_TRACE(c.name);
        EditCore &f = make(c.kind);
        if (c.settings) {
            c.settings(f);
        }
        // Fixed clipboard content so the paste rows know what {C-V} inserts.
        clipboard = QStringLiteral("abcdefg");
        // Focus comes before SetText so that SetText's own caret and selection are the ones
        // cleared next.
        f.FocusGained();
        f.SetText(QString::fromUtf8(c.start));
        // A zero-length selection from the caret drops whatever selection focus or SetText left,
        // so the anchor starts at -1.
        f.SelectFromCaret(0);
        if (c.anchor < 0) {
            f.SetCaretPos(c.caret);
        } else {
            // Caret 4, anchor 1 moves the caret to 1 and selects 3 forward, and the loop does not
            // run. Caret 1, anchor 3 starts at 3 with length -2 and adds two Shift+Left presses.
            // The asserts below confirm both paths.
            f.SetCaretPos(c.anchor);
            f.SelectFromCaret(c.caret - c.anchor);
            for (int i = c.caret; i < c.anchor; ++i) {
                f.KeyDown(Qt::Key_Left, Qt::ShiftModifier);
            }
        }
        // ASSERT returns from the whole test, so a row whose setup misses its caret or anchor also
        // stops all later rows.
        ASSERT_EQ(f.Caret(), c.caret);
        ASSERT_EQ(f.SelAnchor(), c.anchor);
        // Clears beeps and changes from the setup, so only the typed keys are counted.
        resetCounters();

        type(QString::fromUtf8(c.keys));

        EXPECT_EQ(f.RawText(), QString::fromUtf8(c.stored));
        EXPECT_EQ(f.Caret(), c.caretAfter);
        EXPECT_EQ(f.SelAnchor(), c.anchorAfter);
        EXPECT_EQ(beeps.calls.size(), c.beeps);
        // Fehler and Fehlertext are checked separately: a row can show an error with its text, or
        // no error with an empty text.
        EXPECT_EQ(f.Fehler(), c.fehler);
        EXPECT_EQ(f.Fehlertext(), QString::fromUtf8(c.fehlertext));
        EXPECT_EQ(changes, c.changes);
    }
}

// Both ways of reaching an empty selection must type like a field without one.
TEST_F(EditKeys, DigitsLandInADateFieldWithAnEmptySelection)
{
    // A field never set (text "") selects its empty text on focus; a selection taken back
    // to where it began is empty as well. Typed digits land as in a field without selection.
    const struct
    {
        const char *name;
        const char *start;
        const char *keys;
    } cases[] = {
            {"as constructed", nullptr, ""},
            {"selection taken back", "__.__.____", "{Home}{S-Right}{S-Left}"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EditCore &f = make(na_datum);
        if (c.start) {
            f.SetText(QString::fromUtf8(c.start));
        }
        f.FocusGained();
        // Types nothing in the first case; in the second, Home, Shift+Right and Shift+Left end
        // with the selection back at zero length.
        type(QString::fromUtf8(c.keys));
        ASSERT_EQ(f.SelLength(), 0);
        // Only the beeps from "413" should count, not any from the setup keys.
        resetCounters();

        // Traced: 4 cannot start a two-digit day here, so it becomes "04." with the caret at 3.
        // The 1 starts the month as "1_" with the caret at 4. The 3 would make month 13 and is
        // refused with a beep.
        type(QStringLiteral("413"));

        EXPECT_EQ(f.RawText(), QStringLiteral("04.1_.____"));
        EXPECT_EQ(f.Caret(), 4);
        EXPECT_EQ(f.SelAnchor(), -1);
        // The 3 after the 1 of the month.
        EXPECT_EQ(beeps.calls.size(), 1);
    }
}

// Each kind must keep its masked text when Ctrl+A and Ctrl+C arrive as a key down followed by
// their control character.
TEST_F(EditKeys, CtrlWithALetterKeepsTheMaskedTexts)
{
    // As the widget passes Ctrl+A and Ctrl+C on: the key down, then its control character.
    const struct
    {
        Edit2_na kind;
        const char *text;
    } cases[] = {
            {na_datum, "05.03.2024"},
            {na_zeit, "12:30"},
            {na_zahl, "12"},
            {na_email, "a@b.de"},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        SCOPED_TRACE(c.text);
        EditCore &f = make(c.kind);
        f.SetText(text);
        f.FocusGained();
        f.SelectFromCaret(0);
        resetCounters();

        // Ctrl+A's control character is 1; after both calls, the whole text is selected and
        // unchanged.
        f.KeyDown(Qt::Key_A, Qt::ControlModifier);
        f.KeyPress(1);
        EXPECT_EQ(f.RawText(), text);
        EXPECT_EQ(f.SelLength(), text.length());
        // Ctrl+C's control character is 3; it copies the whole selected text to the fixture's
        // clipboard without a beep or a change.
        f.KeyDown(Qt::Key_C, Qt::ControlModifier);
        f.KeyPress(3);
        EXPECT_EQ(f.RawText(), text);
        EXPECT_EQ(clipboard, text);
        EXPECT_TRUE(beeps.calls.isEmpty());
        EXPECT_EQ(changes, 0);
    }
}

namespace {

// Number fields as the pages place them: right aligned, so the focus selects the whole text.
void whole(EditCore &f, int decimals, bool negative, double min = 0, double max = 0)
{
    // Right alignment is what makes FocusGained select the whole text, which the next test asserts
    // before typing.
    f.SetAlignment(EditAlignment::Right);
    f.SetNa_Stellen(decimals);
    f.SetNa_Negativ(negative);
    // temperature and count pass no bounds; outdoor passes -60 to 50 and roomWidth 0 to 1000.
    f.SetMinWert(min);
    f.SetMaxWert(max);
}

// Whole numbers, negatives allowed.
void temperature(EditCore &f)
{
    whole(f, 0, true);
}

// Two decimals, negatives allowed, for cases such as "-12,5" stored as "-12,50".
void temperature2(EditCore &f)
{
    whole(f, 2, true);
}

// Whole numbers without negatives; '-' here counts down, 10 to 9, instead of turning the sign.
void count(EditCore &f)
{
    whole(f, 0, false);
}

// Whole numbers from -60 to 50; "-65" stays typed but reports the minimum -60.
void outdoor(EditCore &f)
{
    whole(f, 0, true, -60, 50);
}

// Two decimals from 0 to 1000, shown in messages as "1.000,00".
void roomWidth(EditCore &f)
{
    whole(f, 2, false, 0, 1000);
}

} // namespace

// What is typed over a full selection replaces the text, so "-12" over "-10" gives -12 rather than
// turning the sign. Without a selection, '-' turns the sign (-10 to 10) and '+' counts up (-10 to
// -9). Over part of the text, '+' on the selected decimals of "-10,50" counts up to "-9,50".
TEST_F(EditKeys, TypedNumberBecomesTheNumberTyped)
{
    // The field has the focus and its whole text is selected (Tab or a click into it);
    // "{C-A}" selects all again, "{End}" leaves the caret behind the text without selection.
    // clang-format off
    const struct
    {
        const char *name;
        void (*settings)(EditCore &);
        const char *start;
        const char *keys;
        const char *stored;
        double value;
        const char *fehlertext;
    } cases[] = {
        // whole text selected
        {"-12 over -10", temperature, "-10", "-12", "-12", -12, ""},
        {"-12 over -10 a second time", temperature, "-10", "-12{C-A}-12", "-12", -12, ""},
        {"12 over -10", temperature, "-10", "12", "12", 12, ""},
        {"+12 over -10", temperature, "-10", "+12", "12", 12, ""},
        {"-12,5 over -10,00", temperature2, "-10,00", "-12,5", "-12,50", -12.5, ""},
        {"-3 over 25", temperature, "25", "-3", "-3", -3, ""},
        {"-12 over every digit but the sign", temperature, "-10", "{Home}{Right}{S-End}-12",
            "-12", -12, ""},
        {"-12 in a field without negatives: reported", count, "10", "-12", "-12", -12,
            "Zahl ist ungültig."},
        {"-65 below the outdoor bound: reported", outdoor, "-10", "-65", "-65", -65,
            "Die Zahl ist zu klein (mindestens %a).|-60"},
        // no selection: the sign keys turn and count as given
        {"- turns the sign", temperature, "-10", "{End}-", "10", 10, ""},
        {"- twice turns it back", temperature, "-10", "{End}--", "-10", -10, ""},
        {"+ counts up", temperature, "-10", "{End}+", "-9", -9, ""},
        {"- counts down without negatives", count, "10", "{End}-", "9", 9, ""},
        {"digits go in at the caret", temperature, "-10", "{End}5", "-105", -105, ""},
        // part of the text selected
        {"- over the last digit turns the sign", temperature, "-10", "{End}{S-Left}-", "10", 10,
            ""},
        {"a digit replaces the last digit", temperature, "-10", "{End}{S-Left}5", "-15", -15, ""},
        {"a digit replaces the first two", temperature, "-123", "{Home}{Right}{S-Right}{S-Right}9",
            "-93", -93, ""},
        {"+ over the decimals counts up", temperature2, "-10,50", "{End}{S-Left}{S-Left}+",
            "-9,50", -9.5, ""},
    };
    // clang-format on
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EditCore &f = make(na_zahl);
        // Unlike the first table, every row here has settings, so the pointer is called without a
        // null check.
        c.settings(f);
        f.SetText(QString::fromUtf8(c.start));
        f.FocusGained();
        // Stops the test if focus did not select the whole text, since every row relies on it.
        ASSERT_EQ(f.SelLength(), f.RawText().length());

        type(QString::fromUtf8(c.keys));

        EXPECT_EQ(f.RawText(), QString::fromUtf8(c.stored));
        // valr is compared within 1e-9, because values such as -12.5 or -9.5 pass through a
        // double.
        EXPECT_NEAR(f.valr(), c.value, 1e-9);
        EXPECT_EQ(f.Fehlertext(), QString::fromUtf8(c.fehlertext));
        // Typing must raise no request on the fixture's ui record, even when the number is
        // reported as invalid.
        EXPECT_TRUE(ui.requests.isEmpty());
    }
}

// Out-of-range numbers stay as typed and carry a message. With a caption, the message gains a
// "%b:" prefix and the caption as a last '|' value; outdoor has an empty caption and gets neither.
// Only digits beyond ten characters are refused.
TEST_F(EditKeys, ANumberBeyondTheFieldStaysAsTypedAndSaysWhy)
{
    // No key is lost and no number changes: the field keeps what was typed and reports it
    // with its own message; only an eleventh digit in front of the separator is refused.
    // clang-format off
    const struct
    {
        const char *name;
        void (*settings)(EditCore &);
        const char *caption;
        const char *keys;
        const char *stored;
        int beeps;
        const char *fehlertext;
    } cases[] = {
        {"above the maximum", roomWidth, "Raumbreite", "1210", "1210,00", 0,
            "%b: Die Zahl ist zu groß (höchstens %a).|1.000,00|Raumbreite"},
        {"a letter refused, the digits kept", roomWidth, "Raumbreite", "1E308", "1308,00", 1,
            "%b: Die Zahl ist zu groß (höchstens %a).|1.000,00|Raumbreite"},
        {"counted up beyond the maximum", roomWidth, "Raumbreite", "999{End}++", "1001,00", 0,
            "%b: Die Zahl ist zu groß (höchstens %a).|1.000,00|Raumbreite"},
        {"below the minimum", outdoor, "", "-70", "-70", 0,
            "Die Zahl ist zu klein (mindestens %a).|-60"},
        {"more than ten digits", count, "Anzahl der Personen", "99999999999999999999",
            "9999999999", 10, ""},
        {"ten characters with the sign", temperature, "", "-1234567890", "-123456789", 1, ""},
        {"within the bounds", roomWidth, "Raumbreite", "999,99", "999,99", 0, ""},
    };
    // clang-format on
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EditCore &f = make(na_zahl);
        c.settings(f);
        // The left caption feeds the %b part of the message; an empty caption leaves the message
        // unprefixed.
        f.SetCaption(CaptionSide::Links, QString::fromUtf8(c.caption));
        f.FocusGained();
        // Clears only the beeps, because the expectations here check neither changes nor a reset
        // of other counters.
        beeps.calls.clear();

        // "1E308": E is refused with one beep, and the digits kept give "1308,00". Twenty nines
        // keep ten and beep ten times. In "-1234567890" the sign uses one of the ten places, so
        // the final 0 is refused.
        type(QString::fromUtf8(c.keys));

        EXPECT_EQ(f.RawText(), QString::fromUtf8(c.stored));
        EXPECT_EQ(beeps.calls.size(), c.beeps);
        // The error flag must be set exactly when a message is expected, which is when the
        // expected text is not empty.
        EXPECT_EQ(f.Fehler(), *c.fehlertext != 0);
        EXPECT_EQ(f.Fehlertext(), QString::fromUtf8(c.fehlertext));
        EXPECT_TRUE(ui.requests.isEmpty());
    }
}

// Records each call of OnKeyPress. A digit the number field consumes is seen three times, the last
// time as 0. A plain text key is seen twice and still inserted.
TEST_F(EditKeys, OnKeyPressSeesAConsumedKeyThriceAndAPlainOneTwice)
{
    QList<int> seen;
    EditCore &number = make(na_zahl);
    // The handler takes the key by reference, so it can see and change the key on each call.
    number.OnKeyPress = [&](int &key) { seen.append(key); };
    number.FocusGained();
    number.KeyPress(u'5');
    EXPECT_EQ(seen, (QList<int>{u'5', u'5', 0}));

    seen.clear();
    EditCore &text = make(na_text);
    text.OnKeyPress = [&](int &key) { seen.append(key); };
    text.KeyPress(u'a');
    EXPECT_EQ(seen, (QList<int>{u'a', u'a'}));
    EXPECT_EQ(text.RawText(), QStringLiteral("a"));

    // The handler may drop a key; Esc is dropped always.
    text.OnKeyPress = [](int &key) { key = key == u'b' ? 0 : key; };
    EXPECT_EQ(text.KeyPress(u'b'), 0);
    // 27 is Esc, which KeyPress returns as 0 even though this handler passes it through.
    EXPECT_EQ(text.KeyPress(27), 0);
    EXPECT_EQ(text.RawText(), QStringLiteral("a"));
}

TEST_F(EditKeys, EnterMovesTheFocusAndLeavesTheText)
{
    EditCore &f = make(na_text);
    f.SetText(QStringLiteral("abc"));
    // Resets the change count after SetText, so only Enter is measured.
    changes = 0;
    type(QStringLiteral("{Enter}"));
    // Enter moves the focus once and neither edits the text nor raises a change.
    EXPECT_EQ(focusNexts, 1);
    EXPECT_EQ(f.RawText(), QStringLiteral("abc"));
    EXPECT_EQ(changes, 0);
}

TEST_F(EditKeys, ClipboardTextsAndTheContextMenu)
{
    EditCore &f = make(na_text);
    f.SetText(QStringLiteral("Raum 12"));
    // With all text selected, "select all" has nothing left to do and is reported as unavailable.
    f.SelectAll();
    EXPECT_FALSE(f.CanSelectAll());
    type(QStringLiteral("{C-C}"));
    EXPECT_EQ(clipboard, QStringLiteral("Raum 12"));
    // Moving the caret clears the selection, so "select all" is available again and there is
    // nothing to copy.
    f.SetCaretPos(5);
    EXPECT_TRUE(f.CanSelectAll());
    EXPECT_FALSE(f.CanCopy());

    // Only the first line without control characters is pasted.
    clipboard = QStringLiteral("A\tB\r\nC");
    // From "A\tB\r\nC" only "AB" is inserted at caret 5: the tab is dropped and the paste stops at
    // the line break. The caret ends at 5 + 2 = 7.
    type(QStringLiteral("{S-Ins}"));
    EXPECT_EQ(f.RawText(), QStringLiteral("Raum AB12"));
    EXPECT_EQ(f.Caret(), 7);

    clipboard = QStringLiteral("eine sehr lange Zeile mit vielen Zeichen\nzweite");
    // The menu caption shows the clipboard's first line, here cut after its first 24 characters
    // and followed by "...".
    EXPECT_EQ(f.PasteCaption(), QStringLiteral("einfügen ( eine sehr lange Zeile mi... )"));
    // Read-only, the caption loses its preview and paste and clear are unavailable.
    f.SetReadOnly(true);
    EXPECT_EQ(f.PasteCaption(), QStringLiteral("einfügen"));
    EXPECT_FALSE(f.CanPaste());
    EXPECT_FALSE(f.CanClear());

    // A password never reaches the clipboard.
    EditCore &p = make(na_passwort);
    p.SetText(QStringLiteral("geheim"));
    p.SelectAll();
    clipboard = QStringLiteral("vorher");
    // Copying from a password field empties the clipboard instead of leaving "vorher" or taking
    // the password.
    type(QStringLiteral("{C-C}"));
    EXPECT_EQ(clipboard, QString());
    // Cutting also leaves the clipboard empty but still removes the selected password text.
    type(QStringLiteral("{C-X}"));
    EXPECT_EQ(clipboard, QString());
    EXPECT_EQ(p.RawText(), QString());
}

TEST_F(EditKeys, F4AndDownOpenTheButtonOnlyWithAnImage)
{
    int clicks = 0;
    EditCore &text = make(na_text);
    text.OnButtonClick = [&] { ++clicks; };
    // A plain text field has no button image here, so F4 and Down never reach OnButtonClick.
    type(QStringLiteral("{F4}{Down}"));
    EXPECT_EQ(clicks, 0);

    int picks = 0;
    TDateTime shown = 0;
    // The picker receives the field's date by reference, records what it was shown, writes a new
    // date and confirms.
    picker = [&](TDateTime &date) {
        ++picks;
        shown = date;
        date = 45650; // 24.12.2024
        return true;
    };
    EditCore &date = make(na_datum);
    // Shift+F4 does not open the picker; plain F4 does.
    type(QStringLiteral("{S-F4}"));
    EXPECT_EQ(picks, 0);
    type(QStringLiteral("{F4}"));
    EXPECT_EQ(picks, 1);
    // An unset date field hands the picker -1.0.
    EXPECT_EQ(shown, -1.0);
    EXPECT_EQ(date.RawText(), QStringLiteral("24.12.2024"));

    // Cancelled, the text stays; with OnButtonClick no picker opens.
    picker = [&](TDateTime &) {
        ++picks;
        return false;
    };
    type(QStringLiteral("{F4}"));
    EXPECT_EQ(picks, 2);
    EXPECT_EQ(date.RawText(), QStringLiteral("24.12.2024"));
    // Once OnButtonClick is set, Down calls it and the date picker stays closed.
    date.OnButtonClick = [&] { ++clicks; };
    type(QStringLiteral("{Down}"));
    EXPECT_EQ(picks, 2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EditKeys, MouseSetsTheCaretAndSelects)
{
    EditCore &f = make(na_text);
    f.SetText(QStringLiteral("abcdef"));
    // Text rectangle and layout with a left of 2 place the text origin so that the click positions
    // below map to character cells.
    f.SetTextRect(QRect(2, 2, 76, 16));
    f.LayoutText(EditPaintFrame{QRect(2, 2, 76, 16), 80, 2});
    f.FocusGained();
    // The text starts at x 3 (left 2 + origin 1); a click inside "c" puts the caret before it.
    f.MouseDownLeft(3 + 2 * test::kCharWidth + 3, 5);
    EXPECT_EQ(f.Caret(), 2);
    EXPECT_TRUE(f.MouseSelecting());
    // Dragging to just inside the fifth cell extends the selection from 2 to 4, a length of 2.
    f.MouseMove(3 + 4 * test::kCharWidth + 1, 5);
    EXPECT_EQ(f.SelStart(), 2);
    EXPECT_EQ(f.SelLength(), 2);
    f.MouseUp();

    // A double click selects all, and its second press leaves the caret.
    f.DblClick();
    EXPECT_EQ(f.SelLength(), 6);
    // The ignored press is taken once: the first call reports it and clears it, so the second
    // returns false.
    EXPECT_TRUE(f.TakeIgnoredMouseDown());
    EXPECT_FALSE(f.TakeIgnoredMouseDown());

    EditCore &time = make(na_zeit);
    time.SetText(QStringLiteral("12:3_"));
    time.SetTextRect(QRect(2, 2, 76, 16));
    time.SetCaretPos(4);
    // With no LayoutText call on this time field, a click at x 40 moves the caret from 4 to 0.
    time.MouseDownLeft(40, 5);
    EXPECT_EQ(time.Caret(), 0);

    EditCore &flag = make(na_bool);
    // A double click on a fresh bool field gives "ja"; once read-only, a further double click
    // leaves "ja".
    flag.DblClick();
    EXPECT_EQ(flag.RawText(), QStringLiteral("ja"));
    flag.SetReadOnly(true);
    flag.DblClick();
    EXPECT_EQ(flag.RawText(), QStringLiteral("ja"));
}

TEST_F(EditKeys, CharIndexAtXEqualsTheLinearSearch)
{
    EditCore &f = make(na_text);
    QString text;
    for (int i = 0; i < 150; ++i) {
        text.append(QChar(u'a' + i % 26));
    }
    f.SetText(text);
    f.SetTextRect(QRect(0, 0, 2000, 16));
    // Reference hit test: with d the distance from the text origin, it returns i - 1 for the first
    // i with i * kCharWidth >= d. With d = kCharWidth + 1 the first such i is 2, so the result is
    // 1. Left of the origin it gives 0, and past the end it gives the text length.
    const auto linear = [&](int x) {
        const int d = x - f.TextOrigin();
        if (d < 0) {
            return 0;
        }
        for (int i = 0; i <= text.length(); ++i) {
            if (i * test::kCharWidth >= d) {
                return i - 1;
            }
        }
        return int(text.length());
    };
    // Covers five pixels before the text to twenty past its end, so both clamps and every cell
    // boundary are compared.
    for (int x = -5; x < 150 * test::kCharWidth + 20; ++x) {
        ASSERT_EQ(f.CharIndexAtX(x), linear(x)) << x;
    }
    EXPECT_EQ(f.CharIndexAtX(3), 0);

    // A password is measured as "A"s.
    EditCore &p = make(na_passwort);
    p.SetText(QStringLiteral("xy"));
    // One cell plus 3 pixels maps to index 1 in a two-character password, as it would for any text
    // measured by that cell width.
    EXPECT_EQ(p.CharIndexAtX(test::kCharWidth + 3), 1);
}

TEST_F(EditKeys, AddressesOpenThroughTheFoundationAndStartNoProgram)
{
    test::RecordingLauncher launched;
    // Records launches instead of performing them; it is removed again before the results are
    // read.
    setLauncher(&launched);

    EditCore &text = make(na_text);
    text.SetText(QStringLiteral("siehe www.frigano.de"));
    text.SetdetectURLs(true);
    text.LayoutText(EditPaintFrame{QRect(2, 2, 300, 16), 304, 2});
    // With detectURLs set, a click inside the address selects the whole address in the text.
    text.MouseDownLeft(3 + 8 * test::kCharWidth, 8);
    EXPECT_EQ(text.SelText(), QStringLiteral("www.frigano.de"));

    EditCore &web = make(na_http);
    web.SetText(QStringLiteral("ab.c"));
    EXPECT_FALSE(web.ButtonEnabled());
    // "ab.c" does not enable the button, and clicking it anyway adds no launch to the record.
    web.ButtonClick();
    web.SetText(QStringLiteral("http://www.frigano.de"));
    EXPECT_TRUE(web.ButtonEnabled());
    // A web address opens as a document.
    web.ButtonClick();

    EditCore &mail = make(na_email);
    mail.SetText(QStringLiteral("info@frigano.de"));
    EXPECT_TRUE(mail.ButtonEnabled());
    // A mail address opens as a document with "mailto:" in front.
    mail.ButtonClick();

    setLauncher(nullptr);
    // No program is started for any of the three clicks; the three document targets arrive in
    // click order, the web address twice.
    EXPECT_EQ(launched.targets(test::LaunchCall::Kind::Program), QStringList());
    EXPECT_EQ(launched.targets(test::LaunchCall::Kind::Document),
              (QStringList{QStringLiteral("http://www.frigano.de"),
                           QStringLiteral("http://www.frigano.de"),
                           QStringLiteral("mailto:info@frigano.de")}));
}
