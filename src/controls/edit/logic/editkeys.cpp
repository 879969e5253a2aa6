// Keys of the input field: movement, clipboard and delete on key down; the typed characters
// per input kind with their masks for year, date and time and the fixed decimals of numbers.

#include "editcore.h"

#include "editrules.h"

#include "base/clock.h"
#include "base/numeric.h"
#include "base/streams.h"
#include "base/stringlib.h"

#include <QDate>
#include <QScopedValueRollback>

#include <algorithm>
#include <cmath>
#include <utility>

namespace frigano {

namespace {

// Ctrl+A arrives here as character 1. KeyPress neither writes its work copy back for it nor clears
// the anchor, so the selection that KeyDown's Ctrl+A made survives the typed character.
constexpr int kCtrlA = 1;
constexpr int kBackspace = 8;
constexpr int kEnter = 13;
constexpr int kEsc = 27;

bool isKey(int key, char16_t c)
{
    return key == int(c);
}

bool keyIsDigit(int key)
{
    return key >= '0' && key <= '9';
}

// Today's date comes from clock(), the same source the field uses for "today" everywhere else.
QDate today()
{
    return clock().now().date();
}

QString nowHourMinute()
{
    return clock().now().time().toString(QStringLiteral("hh:mm"));
}

// Wraps any minute count into one day before splitting it into hours and minutes joined by a
// colon. For example, -30 gives ((-30 % 1440) + 1440) % 1440 = 1410, which is "23:30", and 1500
// gives 60, which is "01:00".
QString minutesText(qint64 minutes)
{
    minutes = ((minutes % 1440) + 1440) % 1440;
    return IntToStrZero(2, minutes / 60) + u':' + IntToStrZero(2, minutes % 60);
}

// First skips the spaces in front of the caret, then the word in front of them, so the caret lands
// on that word's first character. In "ab cd", caret 5 gives 3 and caret 3 gives 0.
int wordLeft(const QString &s, int c)
{
    while (c > 0 && s.at(c - 1) == u' ') {
        --c;
    }
    while (c > 0 && s.at(c - 1) != u' ') {
        --c;
    }
    return c;
}

// Runs to the end of the current word, then over the spaces after it, landing on the next word's
// first character. In "ab cd", caret 0 gives 3.
int wordRight(const QString &s, int c)
{
    const int length = int(s.length());
    while (c < length && s.at(c) != u' ') {
        ++c;
    }
    while (c < length && s.at(c) == u' ') {
        ++c;
    }
    return c;
}

// Only the six listed letters count, in upper and lower case.
bool isUmlaut(QChar c)
{
    return QStringLiteral("ÄÖÜäöü").contains(c);
}

bool isAsciiLetter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

} // namespace

// The modifiers are masked to Shift, Ctrl, Alt and Meta so that other flags do not spoil the "F4
// alone" test. With a button, F4 alone or Down with any modifiers runs ButtonClick and still
// answers the key. Insert, Ctrl+C and the A key answer 0; Ctrl+V, Ctrl+X, Delete and the movement
// keys answer their key.
int EditCore::KeyDown(int Key, Qt::KeyboardModifiers Modifiers)
{
    const Qt::KeyboardModifiers held = Modifiers
                                       & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier
                                          | Qt::MetaModifier);
    const bool shift = held.testFlag(Qt::ShiftModifier);
    const bool ctrl = held.testFlag(Qt::ControlModifier);
    if (m_image != bi_none
        && ((Key == Qt::Key_F4 && held == Qt::NoModifier) || Key == Qt::Key_Down)) {
        ButtonClick();
        return Key;
    }
    switch (Key) {
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Left:
    case Qt::Key_Right:
        keyMove(Key, Modifiers);
        break;
    case Qt::Key_Insert:
        if (ctrl) {
            CopyToClipboard();
        } else if (shift) {
            PasteFromClipboard();
        }
        return 0;
    case Qt::Key_Delete:
        if (shift) {
            CutToClipboard();
        } else {
            keyDelete();
        }
        break;
    case Qt::Key_A:
        if (ctrl) {
            SelectAll();
        }
        return 0;
    case Qt::Key_C:
        if (ctrl) {
            CopyToClipboard();
            return 0;
        }
        break;
    case Qt::Key_V:
        if (ctrl) {
            PasteFromClipboard();
        }
        break;
    case Qt::Key_X:
        if (ctrl) {
            CutToClipboard();
        }
        break;
    default:
        break;
    }
    return Key;
}

// Without Shift, a move collapses the selection. With Shift, the first move sets the anchor at the
// old caret; later moves only move the caret. For example, caret 3 with Shift+Home gives anchor 3
// and caret 0, selecting the first three characters. Key_Right is the default case.
void EditCore::keyMove(int Key, Qt::KeyboardModifiers Modifiers)
{
    const bool shift = Modifiers.testFlag(Qt::ShiftModifier);
    const bool ctrl = Modifiers.testFlag(Qt::ControlModifier);
    const int length = int(m_text.length());
    const int old = m_caret;
    int target = old;
    switch (Key) {
    case Qt::Key_End:
        target = length;
        break;
    case Qt::Key_Home:
        target = 0;
        break;
    case Qt::Key_Left:
        if (old > 0) {
            target = ctrl ? wordLeft(m_text, old) : old - 1;
        }
        break;
    default:
        if (old < length) {
            target = ctrl ? wordRight(m_text, old) : old + 1;
        }
        break;
    }
    // The caret is shown at once so it does not blink off during a move.
    m_caretVisible = true;
    // A move that cannot go further (Home at 0, Right at the end) still drops an existing
    // selection unless Shift is held.
    if (target == old) {
        if (!shift && m_anchor >= 0) {
            m_anchor = -1;
            invalidate();
        }
        return;
    }
    if (!shift) {
        m_anchor = -1;
    } else if (m_anchor < 0) {
        m_anchor = old;
    }
    m_caret = target;
    invalidate();
}

// Forward delete. A selection is removed as a whole, after refusesRemoval has had its say. A date
// field removes nothing without a selection, because its mask keeps every place.
void EditCore::keyDelete()
{
    if (m_readOnly) {
        return;
    }
    if (SelLength() > 0) {
        if (refusesRemoval(SelStart(), SelLength())) {
            return;
        }
        removeSelection();
    } else {
        const QChar dec = numberFormat().decimalSeparator;
        const bool beforeSeparator = m_caret < m_text.length() && m_text.at(m_caret) == dec;
        // In a number field with decimals, the separator itself is never deleted. Delete in front
        // of it removes the last integer digit instead: "12,50" with caret 2 becomes "1,50" with
        // caret 1.
        if (m_kind == na_zahl && m_stellen > 0 && beforeSeparator) {
            if (m_caret > 0) {
                m_text.remove(m_caret - 1, 1);
                --m_caret;
            }
        } else if (m_kind != na_datum && m_caret < m_text.length()) {
            if (refusesRemoval(m_caret, 1)) {
                return;
            }
            m_text.remove(m_caret, 1);
        }
    }
    // Changed runs even when nothing was removed; the pipeline itself returns at once on an
    // unchanged text.
    Changed();
    invalidate();
}

// Removes the core's current selection from the work copy only. SelStart and SelLength still read
// m_anchor and m_caret, so this must run before the work copy's caret is moved. The anchor is
// cleared even without a selection.
void EditCore::deleteSelection(Work &W)
{
    if (SelLength() > 0) {
        W.text.remove(SelStart(), SelLength());
        W.caret = SelStart();
    }
    m_anchor = -1;
}

// KeyPress calls this up to three times: before any handling, where the key may be changed or
// dropped; after a Consumed or Done handling, with the key as typed; and at the end, with the key
// left over (0 when consumed).
void EditCore::fireKeyPress(int &Key)
{
    if (OnKeyPress) {
        OnKeyPress(Key);
    }
}

// Esc is always dropped. Enter moves the focus on and answers 13. A read-only field answers the
// key untouched. Otherwise the kind's handler edits a work copy. Pass lets the character be
// inserted at the caret, Consumed keeps the handler's text, Refused beeps and keeps it too, and
// Done means the handler already wrote m_text itself.
int EditCore::KeyPress(int Key)
{
    fireKeyPress(Key);
    if (Key == kEsc) {
        Key = 0;
    }
    if (Key == 0) {
        return 0;
    }
    if (Key == kEnter) {
        if (m_hooks.focusNext) {
            m_hooks.focusNext();
        }
        return Key;
    }
    if (m_readOnly) {
        return Key;
    }
    Work work{m_text, m_caret};
    KeyResult result = KeyResult::Pass;
    // Ctrl with a letter (1..26; Backspace is 8) did its work in KeyDown. Its character is
    // not typed: the masks would take it for a key over the selection and reset the text.
    if (Key >= 32 || Key == kBackspace) {
        switch (m_kind) {
        case na_zahl:
            result = keyZahl(Key, work);
            break;
        case na_jahr:
            result = keyJahr(Key, work);
            break;
        case na_datum:
            result = keyDatum(Key, work);
            break;
        case na_zeit:
            result = keyZeit(Key, work);
            break;
        case na_bool:
            result = keyBool(Key, work);
            break;
        default:
            result = keyOther(Key, work);
            break;
        }
    }
    switch (result) {
    case KeyResult::Consumed:
    case KeyResult::Done:
        fireKeyPress(Key);
        Key = 0;
        break;
    case KeyResult::Refused:
        Key = 0;
        ShortBeep();
        break;
    case KeyResult::Pass:
        break;
    }
    // Done skips the write-back, since Clear has written m_text and the work copy would overwrite
    // it.
    if (result == KeyResult::Done) {
        return 0;
    }

    // The handler's text and caret become the field's; clampPositions keeps the anchor within the
    // new length.
    if (Key != kCtrlA) {
        m_text = work.text;
        m_caret = work.caret;
        clampPositions();
    }
    m_normalizing = false;
    // A passed printable character replaces the selection and goes in at the caret. Other control
    // characters (1..26 apart from Backspace and Ctrl+A) only drop the selection.
    if (Key >= 32) {
        removeSelection();
        m_text.insert(m_caret, QChar(char16_t(Key)));
        ++m_caret;
    } else if (Key != 0 && Key != kCtrlA) {
        m_anchor = -1;
    }
    // A lower-case field lowers its whole text after every key, not only the typed character.
    if (m_kind == na_textklein) {
        m_text = myLowerCase(m_text);
    }
    {
        // A digit typed into full decimals pushes the last one out: the normalisation cuts the
        // decimals and never rounds the number.
        const QScopedValueRollback<bool> schneiden(m_decimalsCut, m_kind == na_zahl);
        Changed();
    }
    // The handler sees the key as it is left: 0 after a consumed or refused key, else the inserted
    // character or the remaining control key.
    fireKeyPress(Key);
    m_caretVisible = true;
    invalidate();
    return Key;
}

// Compares only the text outside the selection; when it holds no ASCII digit, the selection covers
// every digit. With "12,5" selected in "-12,5", the outside is "-", so the answer is true. A
// selection over a digitless text is also true.
bool EditCore::selectionHoldsEveryDigit() const
{
    if (SelLength() == 0) {
        return false;
    }
    const QString outside = m_text.left(SelStart()) + m_text.mid(SelStart() + SelLength());
    return std::none_of(outside.begin(), outside.end(), isAsciiDigit);
}

// The work copy before the key is kept so that a key which lengthens the integer part can be
// undone at the end. Every branch that writes through SetText or SetValr copies m_text back into
// the work copy, so KeyPress's write-back keeps that result.
EditCore::KeyResult EditCore::keyZahl(int Key, Work &W)
{
    const QChar dec = numberFormat().decimalSeparator;
    const Work before = W;
    KeyResult result = KeyResult::Consumed;
    if (Key == kBackspace) {
        if (SelLength() > 0) {
            deleteSelection(W);
        } else if (W.caret > 0) {
            QString &s = W.text;
            const qsizetype sep = s.indexOf(dec);
            const int c = W.caret;
            // From here on, where the field keeps decimals, Backspace behind the separator never
            // shortens the decimals. Right behind the separator the caret only steps over it
            // ("12,34", caret 3 goes to 2). Further right, the digit becomes 0 ("12,34", caret 5
            // gives "12,30", caret 4).
            if (m_stellen == 0 || (sep >= 0 && c <= sep)) {
                // Without decimals the separator is a typed character like the others.
                s.remove(c - 1, 1);
                --W.caret;
            } else if (c < 2 && s.length() > 2 && s.at(1) == dec) {
                if (!(s.at(0) == u'0' && s.at(1) == dec)) {
                    s[0] = u'0';
                }
                W.caret = 1;
            } else if (s.at(c - 1) == dec) {
                --W.caret;
            } else if (sep >= 0 && sep < c) {
                s[c - 1] = u'0';
                --W.caret;
            } else {
                s.remove(c - 1, 1);
                --W.caret;
            }
        }
    } else if (isKey(Key, u'c')) {
        W.text.clear();
    } else if ((isKey(Key, u'+') || isKey(Key, u'-')) && !showsAsNumber(m_text)
               && !selectionHoldsEveryDigit()) {
        // Counting and turning the sign go by the value: a text the field cannot take as
        // it stands is not rounded into one.
        result = KeyResult::Refused;
    } else if (isKey(Key, u'+')) {
        const bool overEveryDigit = selectionHoldsEveryDigit();
        m_anchor = -1;
        if (overEveryDigit) {
            // Typed over the whole number the sign starts a new entry: "+12" is 12.
            W.text.clear();
            W.caret = 0;
        } else {
            // valr() answers -1 on an empty field, so "+" there writes 0; otherwise it adds 1 at
            // the field's decimals, so "4,5" with one decimal becomes "5,5".
            W.text = myFloatToStr(m_stellen, true, true, valr() + 1);
        }
    } else if (isKey(Key, u'-')) {
        const bool overEveryDigit = selectionHoldsEveryDigit();
        m_anchor = -1;
        if (overEveryDigit || (m_negativ && hasNoValue())) {
            // Typed over the whole number (or into none) the sign starts a new negative
            // entry, so "-12" over a selected value is -12; where negatives are not allowed
            // the check says so.
            SetText(QStringLiteral("-"));
            W.caret = 1;
        } else if (m_negativ) {
            SetValr(-valr());
            W.caret = valr() >= 0 ? 0 : 1;
        } else if (valr() - 1 >= 0) {
            SetValr(valr() - 1);
            W.caret = 1;
        }
        W.text = m_text;
    } else if (Key == dec.unicode()) {
        // Where the field keeps no decimals the separator is taken too, and the check says so:
        // refused, "15,5" would run together into 155.
        QString &s = W.text;
        const qsizetype count = s.count(dec);
        // The separator never appears twice: a present one only moves the caret behind it, and
        // extra ones are removed from the right.
        if (count == 1) {
            W.caret = int(s.indexOf(dec)) + 1;
        } else if (count > 1) {
            while (s.count(dec) > 1) {
                s.remove(s.lastIndexOf(dec), 1);
            }
        } else if (W.caret > 0 || s.startsWith(u'-')) {
            // In front of the sign the separator goes behind it, as a digit does.
            s.insert(qBound(1, W.caret, int(s.length())), dec);
            while (s.startsWith(u'0') && !(s.length() > 1 && s.at(1) == dec)) {
                s.remove(0, 1);
                W.caret = qMax(0, W.caret - 1);
            }
            SetText(numberZeroBeforeSeparator(s));
            W.text = m_text;
            W.caret = int(m_text.indexOf(dec)) + 1;
        } else {
            // At caret 0 without a sign a leading "0" is written, so "5" becomes "0,5" and the
            // caret, still at 0 from before SetText, moves to 2, behind the separator.
            SetText(u'0' + QString(dec) + s);
            W.text = m_text;
            W.caret += 2;
        }
    } else if (keyIsDigit(Key)) {
        deleteSelection(W);
        QString &s = W.text;
        const QChar digit{char16_t(Key)};
        const qsizetype sep = s.indexOf(dec);
        // A digit is refused only when the caret stands behind the last kept decimal. With two
        // decimals, "1,25" at caret 4 is refused, while caret 3 gives "1,225" before the pipeline
        // cuts it.
        if (m_stellen > 0 && sep >= 0 && W.caret > sep && W.caret - sep - 1 >= m_stellen) {
            return KeyResult::Refused;
        }
        if (W.caret >= s.length()) {
            s.append(digit);
        } else if (W.caret == 0 && s.startsWith(u'-')) {
            s.insert(1, digit);
        } else if (W.caret == 1 && s.startsWith(u'0')) {
            s[0] = digit;
            W.caret = 0;
        } else {
            s.insert(W.caret, digit);
        }
        // Leading zeros are dropped except for a bare "0" or the zero in front of the separator.
        const bool keepZero = s == QStringLiteral("0")
                              || (s.length() > 1 && s.at(0) == u'0' && s.at(1) == dec);
        if (s.startsWith(u'0') && !keepZero) {
            s.remove(0, 1);
        }
        ++W.caret;
    } else {
        result = KeyResult::Refused;
    }

    // The integer part keeps at most 10 characters: a key that would lengthen it is refused.
    // A number beyond the bounds stays as typed: the check puts the field in its error state.
    if (numberIntegerGrows(before.text, W.text)) {
        W = before;
        return KeyResult::Refused;
    }
    // Branches like the sign and the separator set the caret without looking at the new length, so
    // it is bounded here.
    W.caret = qBound(0, W.caret, int(W.text.length()));
    return result;
}

// Any text that is not exactly four characters restarts the mask with the caret at 0. Up keys are
// +, j and y; down keys are -, J and Y. At the ends of 1900..2099 the year falls back to this year
// with a beep.
EditCore::KeyResult EditCore::keyJahr(int Key, Work &W)
{
    if (W.text.length() != 4) {
        W.text = kEditEmptyYear;
        W.caret = 0;
    }
    const QString thisYear = myIntToStr(today().year());
    if (isKey(Key, u'h') || isKey(Key, u'n') || isKey(Key, u'c')) {
        W.text = isKey(Key, u'c') ? QString() : thisYear;
        W.caret = 0;
        return KeyResult::Consumed;
    }
    const bool up = isKey(Key, u'+') || isKey(Key, u'j') || isKey(Key, u'y');
    const bool down = isKey(Key, u'-') || isKey(Key, u'J') || isKey(Key, u'Y');
    if (up || down) {
        const qint64 year = val();
        if (up && year < 2100) {
            W.text = myIntToStr(year + 1);
        } else if (down && year > 1899) {
            W.text = myIntToStr(year - 1);
        } else {
            ShortBeep();
            W.text = thisYear;
        }
        W.caret = 0;
        return KeyResult::Consumed;
    }
    if (Key == kBackspace) {
        if (W.caret > 0) {
            W.text[W.caret - 1] = u'_';
            --W.caret;
        }
        return KeyResult::Consumed;
    }
    // Digits fill the mask in place; a fifth digit is refused.
    if (!keyIsDigit(Key) || W.caret > 3) {
        return KeyResult::Refused;
    }
    const QChar digit{char16_t(Key)};
    // Only years 19xx and 20xx can be typed: the first digit must be 1 or 2, and the second must
    // then be 9 or 0.
    if (W.caret == 0 && (digit == u'0' || digit >= u'3')) {
        return KeyResult::Refused;
    }
    if (W.caret == 1
        && ((W.text.at(0) == u'2' && digit != u'0') || (W.text.at(0) == u'1' && digit != u'9'))) {
        return KeyResult::Refused;
    }
    W.text[W.caret] = digit;
    ++W.caret;
    return KeyResult::Consumed;
}

// Writes through SetText, so the whole pipeline runs and the caret ends at 0; a refused step
// leaves the text untouched.
bool EditCore::writeStepDate(const QDate &Date)
{
    // The field holds the years 1900 to 2999; a step beyond them is refused.
    if (!Date.isValid() || Date.year() < 1900 || Date.year() > 2999) {
        ShortBeep();
        return false;
    }
    SetText(Date.toString(QStringLiteral("dd.MM.yyyy")));
    return true;
}

EditCore::KeyResult EditCore::keyDatum(int Key, Work &W)
{
    const int n = int(kEditDatePattern.length());
    // A text of the wrong length is cleared first; if Clear does not give the pattern's length,
    // the empty mask is used.
    if (W.text.length() != n) {
        Clear();
        W.text = m_text.length() == n ? m_text : kEditEmptyDate;
    }
    // Typing over a selection puts the mask characters back in its places instead of removing
    // them, so the positions stay fixed.
    if (SelLength() > 0) {
        const int start = SelStart();
        const int end = qMin(start + SelLength(), n);
        for (int i = start; i < end; ++i) {
            W.text[i] = kEditEmptyDate.at(i);
        }
        W.caret = start;
    }
    // An empty selection goes too (select-all on the never-set text ""): left standing, it
    // would reach over the digits typed next and the following digit would reset them.
    m_anchor = -1;
    // hasDate needs a value above 0, while the week keys take any value of 0 or more; without a
    // date the steps start from today.
    const TDateTime value = GetDateTime();
    const bool hasDate = value > 0;
    const QDate date = value >= 0 ? fromTDateTime(value).date() : QDate();
    KeyResult result = KeyResult::Consumed;
    const auto step = [&](const QDate &target) {
        writeStepDate(target);
        W.text = m_text;
    };
    if (isKey(Key, u'h') || isKey(Key, u'n')) {
        step(today());
        W.caret = 0;
    } else if (isKey(Key, u'c')) {
        Clear();
        return KeyResult::Done;
    } else if (isKey(Key, u'+') || isKey(Key, u'-')) {
        const int days = isKey(Key, u'+') ? 1 : -1;
        step((hasDate ? date : today()).addDays(days));
        W.caret = 0;
    } else if (isKey(Key, u'w') || isKey(Key, u'W')) {
        step(value >= 0 ? date.addDays(isKey(Key, u'w') ? 7 : -7) : today());
        W.caret = 0;
    } else if (isKey(Key, u'm') || isKey(Key, u'M')) {
        // addMonths keeps the day within the month (31.01. + 1 month = 29.02.).
        step(hasDate ? date.addMonths(isKey(Key, u'm') ? 1 : -1) : today());
    } else if (isKey(Key, u'j') || isKey(Key, u'y') || isKey(Key, u'J') || isKey(Key, u'Y')) {
        // The year keys act only on a date whose year is above 1900 and put the caret on the year,
        // at 8.
        if (hasDate) {
            W.caret = 8;
            if (myStrToInt64Ex(W.text.right(4), false) > 1900) {
                step(date.addMonths(isKey(Key, u'j') || isKey(Key, u'y') ? 12 : -12));
            }
        }
    } else if (Key == kEditDateSeparator.unicode()) {
        int c = W.caret;
        const bool stay = c > 0 && c < n && kEditDatePattern.at(c - 1) == kEditDateSeparator
                          && W.text.at(c) == u'_';
        if (!stay) {
            while (c < n && kEditDatePattern.at(c) != kEditDateSeparator) {
                ++c;
            }
            if (c >= n) {
                c = int(kEditDatePattern.lastIndexOf(kEditDateSeparator));
            }
        }
        W.caret = c;
    } else if (Key == kBackspace) {
        // Backspace steps back over a separator, then puts the mask character in place of the
        // digit in front of the caret.
        if (W.caret > 0 && kEditDatePattern.at(W.caret - 1) == kEditDateSeparator) {
            --W.caret;
        }
        if (W.caret > 0) {
            W.text[W.caret - 1] = kEditEmptyDate.at(W.caret - 1);
            --W.caret;
        }
    } else if (keyIsDigit(Key) && W.caret < n) {
        result = dateDigit(QChar(char16_t(Key)), W);
    } else {
        result = KeyResult::Refused;
    }
    // The caret never rests on a separator; it is stepped over it.
    if (W.caret < n && kEditDatePattern.at(W.caret) == kEditDateSeparator) {
        ++W.caret;
    }
    return result;
}

EditCore::KeyResult EditCore::dateDigit(QChar Digit, Work &W)
{
    const int c = W.caret;
    const QChar before = c > 0 ? W.text.at(c - 1) : QChar();
    // datePlace classifies the caret's position inside the pattern. A first day digit above 3, or
    // a first month digit above 1, is padded: 5 at caret 0 gives "05", and keyDatum then moves the
    // caret past the separator to 3.
    switch (datePlace(c)) {
    case DatePlace::DayFirst:
    case DatePlace::MonthFirst: {
        const QChar highest = datePlace(c) == DatePlace::DayFirst ? u'3' : u'1';
        if (Digit > highest) {
            W.text[c] = u'0';
            W.text[c + 1] = Digit;
            W.caret += 2;
            return KeyResult::Consumed;
        }
        break;
    }
    case DatePlace::DaySecond:
        // Day 00 and days 32..39 are refused, as are month 00 and months 13..19.
        if ((before == u'0' && Digit == u'0') || (before == u'3' && Digit >= u'2')) {
            return KeyResult::Refused;
        }
        break;
    case DatePlace::MonthSecond:
        if ((before == u'0' && Digit == u'0') || (before == u'1' && Digit >= u'3')) {
            return KeyResult::Refused;
        }
        break;
    // The year takes the same 19xx / 20xx rule as keyJahr.
    case DatePlace::YearFirst:
        if (Digit == u'0' || Digit >= u'3') {
            return KeyResult::Refused;
        }
        break;
    case DatePlace::YearSecond:
        if ((before == u'2' && Digit != u'0') || (before == u'1' && Digit != u'9')) {
            return KeyResult::Refused;
        }
        break;
    default:
        break;
    }
    W.text[c] = Digit;
    ++W.caret;
    return KeyResult::Consumed;
}

EditCore::KeyResult EditCore::keyZeit(int Key, Work &W)
{
    // A selection is removed first; any text that is not five characters restarts the mask. A
    // caret on the colon, at 2, is moved to the minutes.
    deleteSelection(W);
    if (W.text.length() != 5) {
        W.text = kEditEmptyTime;
        W.caret = 0;
    }
    if (W.caret == 2) {
        W.caret = 3;
    }
    if (isKey(Key, u'h') || isKey(Key, u'n') || isKey(Key, u'c')) {
        W.text = isKey(Key, u'c') ? QString() : nowHourMinute();
        W.caret = 0;
        return KeyResult::Consumed;
    }
    if (isKey(Key, u'+') || isKey(Key, u'-') || isKey(Key, u'm') || isKey(Key, u'M')) {
        const TDateTime time = GetDateTime();
        if (time < 0) {
            W.text = nowHourMinute();
        } else {
            const int step = isKey(Key, u'+')   ? 60
                             : isKey(Key, u'-') ? -60
                             : isKey(Key, u'm') ? 1
                                                : -1;
            // The day fraction becomes minutes, with 1e-6 added so that a value just under a whole
            // minute is not floored one low. Then it steps by an hour ("+", "-") or a minute ("m",
            // "M"), wrapping through minutesText: 23:30 with "+" gives 00:30.
            W.text = minutesText(truncToInt64(std::floor(time * 1440.0 + 1e-6)) + step);
        }
        W.caret = 0;
        return KeyResult::Consumed;
    }
    if (isKey(Key, u'.') || isKey(Key, u':')) {
        // Hour digits typed so far are kept: "1" becomes "01".
        if (!(isAsciiDigit(W.text.at(0)) && isAsciiDigit(W.text.at(1)))) {
            QString hour;
            for (int i = 0; i < 2; ++i) {
                if (isAsciiDigit(W.text.at(i))) {
                    hour.append(W.text.at(i));
                }
            }
            // Without two hour digits, the digits present are padded on the left: "1_" becomes
            // "01", and no digit at all gives "00".
            W.text.replace(0, 2, hour.rightJustified(2, u'0'));
        }
        W.caret = 3;
        return KeyResult::Consumed;
    }
    if (Key == kBackspace) {
        // Backspace from the first minute place first steps back over the colon.
        if (W.caret == 3) {
            W.caret = 2;
        }
        if (W.caret > 0) {
            W.text[W.caret - 1] = kEditEmptyTime.at(W.caret - 1);
            --W.caret;
        }
        return KeyResult::Consumed;
    }
    if (!keyIsDigit(Key) || W.caret > 4) {
        return KeyResult::Refused;
    }
    const QChar digit{char16_t(Key)};
    // An hour starting with 3 or higher can only be 03..09: 7 gives "07" with the caret at 3.
    if (W.caret == 0 && digit >= u'3') {
        W.text[0] = u'0';
        W.text[1] = digit;
        W.caret = 3;
        return KeyResult::Consumed;
    }
    // After a 2, only hours up to 23 pass. An empty first place gets a 0 in front of the second.
    if (W.caret == 1) {
        if (W.text.at(0) == u'2' && digit >= u'4') {
            return KeyResult::Refused;
        }
        if (W.text.at(0) == u'_') {
            W.text[0] = u'0';
        }
    }
    // Minutes starting with 6 or higher are padded the same way: 8 gives ":08" with the caret at
    // the end.
    if (W.caret == 3 && digit >= u'6') {
        W.text[3] = u'0';
        W.text[4] = digit;
        W.caret = 5;
        return KeyResult::Consumed;
    }
    W.text[W.caret] = digit;
    ++W.caret;
    if (W.caret == 2) {
        W.caret = 3;
    }
    return KeyResult::Consumed;
}

// j and n set the value regardless of case, and space toggles it. Every other key beeps here, but
// the answer is always Consumed, so no character is ever inserted and KeyPress does not beep a
// second time.
EditCore::KeyResult EditCore::keyBool(int Key, Work &W)
{
    const QChar key = QChar(char16_t(Key)).toLower();
    if (key == u'j') {
        W.text = QStringLiteral("ja");
    } else if (key == u'n') {
        W.text = QStringLiteral("nein");
    } else if (key == u' ') {
        W.text = W.text == QStringLiteral("ja") ? QStringLiteral("nein") : QStringLiteral("ja");
    } else {
        ShortBeep();
    }
    return KeyResult::Consumed;
}

// Backspace for all remaining kinds. At caret 0 on an empty text it writes the kind's empty form
// through Clear.
EditCore::KeyResult EditCore::keyOther(int Key, Work &W)
{
    if (Key == kBackspace) {
        if (SelLength() > 0) {
            deleteSelection(W);
        } else if (W.caret > 0) {
            W.text.remove(W.caret - 1, 1);
            --W.caret;
        } else if (W.text.isEmpty()) {
            Clear();
            W.text = m_text;
        }
        return KeyResult::Consumed;
    }
    const QChar c{char16_t(Key)};
    bool accepted = true;
    // A passed character is inserted by KeyPress. Only the kinds listed filter; any other kind
    // takes every character.
    switch (m_kind) {
    case na_zahlnull:
        accepted = isAsciiDigit(c);
        break;
    case na_telefon:
        accepted = isAsciiDigit(c) || QStringLiteral(" +-/").contains(c);
        break;
    case na_email:
        accepted = isAsciiDigit(c) || isAsciiLetter(c) || isUmlaut(c)
                   || QStringLiteral("-.@_").contains(c);
        break;
    case na_http:
        accepted = isAddressChar(c) && (c.unicode() < 128 || isUmlaut(c));
        break;
    default:
        break;
    }
    return accepted ? KeyResult::Pass : KeyResult::Refused;
}

} // namespace frigano
