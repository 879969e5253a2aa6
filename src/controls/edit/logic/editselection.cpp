// Caret, selection and clipboard texts of the input field, focus, mouse positions and the
// built-in button.

#include "editcore.h"

#include "editrules.h"

#include "base/mail.h"
#include "base/numformat.h"
#include "base/streams.h"
#include "base/uiservices.h"
#include "base/shellstart.h"

namespace frigano {

namespace {

// Kinds whose text can hold "_" placeholders; a click into such an unfinished text puts the caret
// at 0.
bool isDateKind(Edit2_na kind)
{
    return kind == na_jahr || kind == na_datum || kind == na_zeit;
}

} // namespace

void EditCore::SetCaretPos(int Index)
{
    // This compares the unclamped index, so asking for the current caret also keeps an existing
    // selection.
    if (Index == m_caret) {
        return;
    }
    m_caret = qBound(0, Index, int(m_text.length()));
    m_anchor = -1;
    invalidate();
}

int EditCore::SelStart() const
{
    // m_anchor below 0 means no selection; anchor and caret may stand in either order (anchor 5,
    // caret 2 gives start 2, length 3).
    return m_anchor < 0 ? m_caret : qMin(m_anchor, m_caret);
}

int EditCore::SelLength() const
{
    return m_anchor < 0 ? 0 : qAbs(m_anchor - m_caret);
}

QString EditCore::SelText() const
{
    // Password fields give an empty selection text, so copy and cut hand over nothing.
    return m_kind == na_passwort ? QString() : m_text.mid(SelStart(), SelLength());
}

void EditCore::SelectAll()
{
    m_anchor = 0;
    m_caret = int(m_text.length());
    invalidate();
}

void EditCore::SelectFromCaret(int N)
{
    if (N > 0) {
        m_anchor = m_caret;
        // The selection is clamped to the text end; N of 0 or less clears it.
        m_caret = qMin(int(m_text.length()), m_caret + N);
    } else {
        m_anchor = -1;
    }
    invalidate();
}

// Callers raise Changed and invalidate; the anchor is cleared even when nothing was selected.
void EditCore::removeSelection()
{
    if (SelLength() > 0) {
        const int start = SelStart();
        m_text.remove(start, SelLength());
        m_caret = start;
    }
    m_anchor = -1;
}

bool EditCore::refusesRemoval(int Start, int Length) const
{
    if (m_kind != na_zahl) {
        return false;
    }
    // Removing a separator would run the decimals into the integer part.
    QString after = m_text;
    after.remove(Start, Length);
    // Example: removing the "," from "1234567890,12" would make a 12-character integer part, which
    // is refused with a beep.
    if (!numberIntegerGrows(m_text, after)) {
        return false;
    }
    ShortBeep();
    return true;
}

void EditCore::pasteNumber(const QString &Pasted)
{
    // Worked on the text without its grouping, as the focused field shows it.
    const QChar thousands = numberFormat().thousandSeparator;
    const auto ungrouped = [&](int Index) {
        // Maps an index in the grouped text to the ungrouped one by subtracting the separators in
        // front of it; with "." grouping, index 5 in "1.234" maps to 4.
        return thousands.isNull() ? Index : Index - int(m_text.left(Index).count(thousands));
    };
    const QChar dec = numberFormat().decimalSeparator;
    QString text = withoutThousandSeparators(m_text);
    const int start = ungrouped(SelStart());
    const int end = ungrouped(SelStart() + SelLength());
    QString refusal;
    const QString number = pastedNumber(Pasted, refusal);
    const qsizetype sep = m_text.indexOf(dec);
    // A lone pasted decimal separator, where the field already has one outside the selection, only
    // moves the caret behind the existing one.
    if (refusal.isEmpty() && number == QString(dec) && sep >= 0
        && (sep < SelStart() || sep >= SelStart() + SelLength())) {
        // As the key: the caret goes behind the separator the number has.
        m_anchor = -1;
        m_caret = int(sep) + 1;
        invalidate();
        return;
    }
    text.remove(start, end - start);
    // In front of the sign the pasted number goes behind it, as a typed digit does.
    const int at = start == 0 && text.startsWith(u'-') && !number.startsWith(u'-') ? 1 : start;
    text.insert(at, number);
    int caret = at + int(number.length());
    // Leading zeros go as they go while typing.
    while (text.length() > 1 && text.startsWith(u'0') && text.at(1) != dec) {
        text.remove(0, 1);
        caret = qMax(0, caret - 1);
    }
    if (number.startsWith(dec)) {
        // Pasted at the start or behind the sign, the separator gets its "0" as a typed one.
        text = numberZeroBeforeSeparator(text, &caret);
    }
    // A grouping refusal from pastedNumber takes precedence over the shape and length rules.
    if (refusal.isEmpty()) {
        refusal = numberPasteRefusal(m_text, text, caret, m_stellen);
    }
    if (!refusal.isEmpty()) {
        // The text stays as it was; the user is told why, and the focus stays in the field.
        ShortBeep();
        ShowInfo(withFieldCaption(refusal));
        return;
    }
    SetText(numberDecimalsCut(text, m_stellen));
    m_anchor = -1;
    // Cutting decimals can shorten the text, so the caret is clamped to it.
    m_caret = qMin(caret, int(m_text.length()));
    Changed();
    invalidate();
}

void EditCore::InsertText(const QString &Text)
{
    if (m_readOnly) {
        return;
    }
    QString s = Text;
    const qsizetype cr = s.indexOf(u'\r');
    // Only the first line of a multi-line text is used; the remaining control characters, such as
    // tabs and line feeds, are dropped.
    if (cr >= 0) {
        s.truncate(cr);
    }
    s.removeIf([](QChar c) { return c.unicode() < 32; });
    if (s.isEmpty()) {
        return;
    }
    if (m_kind == na_zahl) {
        // Number fields go straight to pasteNumber, which works out the selection itself, before
        // anything is removed.
        pasteNumber(s);
        return;
    }
    removeSelection();
    if (m_kind == na_datum) {
        // A date field takes the pasted text as its whole new text.
        SetText(s);
    } else {
        const int at = qMin(m_caret, int(m_text.length()));
        SetText(m_text.left(at) + s + m_text.mid(at));
        m_anchor = -1;
        m_caret = qMin(at + int(s.length()), int(m_text.length()));
    }
    Changed();
    invalidate();
}

void EditCore::CopyToClipboard()
{
    // Without a selection the clipboard keeps what it holds.
    if (SelLength() > 0 && m_hooks.setClipboardText) {
        m_hooks.setClipboardText(SelText());
    }
}

void EditCore::PasteFromClipboard()
{
    if (m_hooks.clipboardText) {
        InsertText(m_hooks.clipboardText());
    }
}

void EditCore::CutToClipboard()
{
    // In an editable number field, a refused removal cancels the cut, copy included; a read-only
    // field still copies.
    if (SelLength() == 0 || (!m_readOnly && refusesRemoval(SelStart(), SelLength()))) {
        return;
    }
    CopyToClipboard();
    if (!m_readOnly) {
        removeSelection();
        Changed();
    }
    invalidate();
}

void EditCore::ClearText()
{
    if (!m_readOnly) {
        Clear();
    }
}

bool EditCore::CanSelectAll() const
{
    // Also false for an empty text, where the empty selection already covers everything.
    return !(SelStart() == 0 && SelLength() == m_text.length());
}

QString EditCore::PasteCaption() const
{
    // The clipboard is read only when a paste could happen; otherwise the caption gets an empty
    // text.
    const bool readable = !m_readOnly && m_enabled && m_hooks.clipboardText;
    return editPasteCaption(readable ? m_hooks.clipboardText() : QString());
}

void EditCore::FocusGained()
{
    m_focused = true;
    // The caret shows at once instead of waiting for the next blink tick.
    m_caretVisible = true;
    if (m_autoSelect) {
        SelectAll();
    }
    EnterField();
}

void EditCore::FocusLost()
{
    m_focused = false;
    // The selection is dropped before ExitField runs.
    m_anchor = -1;
    invalidate();
    ExitField();
}

void EditCore::TickCaret()
{
    m_caretVisible = !m_caretVisible;
    invalidate();
}

QRect EditCore::TextRectFor(const QRect &Inner) const
{
    return Inner.adjusted(0, 0, -ButtonWidth(), 0);
}

QString EditCore::measuredText() const
{
    // A password is measured as the same number of "A"s, so the measured widths do not depend on
    // the hidden characters.
    return m_kind == na_passwort ? QString(m_text.length(), u'A') : m_text;
}

int EditCore::CharIndexAtX(int X) const
{
    // The first i whose first i characters are at least d wide, found by bisection over
    // the growing prefix widths; the caret goes in front of it (-1 when d is 0).
    const QString text = measuredText();
    const int d = X - m_textRect.left() - m_origin;
    if (d < 0) {
        return 0;
    }
    int lo = 0;
    // The bisection assumes that prefix widths do not shrink as a prefix grows. Example: with
    // prefix widths 0, 7, 14 and 21 for "abc" and d = 10, lo ends at 2 and the caret goes to 1.
    int hi = int(text.length()) + 1;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (textWidth(text.left(mid)) >= d) {
            hi = mid;
        } else {
            lo = mid + 1;
        }
    }
    // When no prefix reaches d, lo ends at length + 1 and the caret goes to the text end.
    return lo > text.length() ? int(text.length()) : lo - 1;
}

bool EditCore::TakeIgnoredMouseDown()
{
    // Returns and clears the flag DblClick sets, so it answers true once for the mouse-down that
    // follows.
    const bool ignore = m_ignoreMouseDown;
    m_ignoreMouseDown = false;
    return ignore;
}

void EditCore::MouseDownLeft(int X, int Y)
{
    m_mouseSelecting = false;
    const int right = m_textRect.x() + m_textRect.width();
    // Drag selection starts only inside the text area, with both edges included.
    if (X >= m_textRect.left() && X <= right) {
        m_mouseSelecting = true;
        m_anchor = -1;
    }
    if (m_detectUrls) {
        for (const EditUrl &url : std::as_const(m_urls)) {
            if (url.Rect.contains(X, Y)) {
                // url.Start is 1-based; the link is selected before it is opened.
                m_anchor = url.Start - 1;
                m_caret = qMin(url.Start - 1 + url.Length, int(m_text.length()));
                invalidate();
                StarteHTML(m_text.mid(url.Start - 1, url.Length));
                return;
            }
        }
    }
    if (isDateKind(m_kind) && m_text.contains(u'_')) {
        SetCaretPos(0);
        return;
    }
    const int index = CharIndexAtX(X);
    if (index >= 0) {
        SetCaretPos(index);
    }
}

void EditCore::MouseMove(int X, int)
{
    if (!m_mouseSelecting) {
        return;
    }
    // If the focus was lost during a drag, the drag ends without changing the selection.
    if (!m_focused) {
        m_mouseSelecting = false;
        return;
    }
    const int index = CharIndexAtX(X);
    if (index < 0) {
        return;
    }
    if (m_anchor < 0) {
        // The first move anchors the selection at the caret the mouse-down placed.
        m_anchor = m_caret;
    }
    m_caret = qMin(index, int(m_text.length()));
    invalidate();
}

bool EditCore::UrlAt(int X, int Y) const
{
    if (!m_detectUrls) {
        return false;
    }
    for (const EditUrl &url : m_urls) {
        if (url.Rect.contains(X, Y)) {
            return true;
        }
    }
    return false;
}

void EditCore::DblClick()
{
    if (m_kind == na_bool) {
        if (!m_readOnly) {
            // In a bool field a double-click toggles the value unless the field is read-only;
            // other kinds select everything.
            SetBool(!IsJa());
        }
    } else {
        SelectAll();
    }
    m_ignoreMouseDown = true;
}

void EditCore::ButtonClick()
{
    if (!m_buttonEnabled) {
        return;
    }
    // A handler set in OnButtonClick replaces the kind's own action.
    if (OnButtonClick) {
        OnButtonClick();
    } else {
        ButtonAction();
    }
}

void EditCore::ButtonAction()
{
    if (OnButtonClick) {
        OnButtonClick();
        return;
    }
    switch (m_kind) {
    case na_http:
        StarteHTML(m_text);
        break;
    case na_email:
        StarteMail(m_text, QString(), QString(), QString());
        break;
    case na_datum:
        if (m_hooks.datePicker) {
            TDateTime date = GetDateTime();
            // The picker edits date in place; the field takes it only when the picker confirms,
            // and pickerClosed runs either way.
            if (m_hooks.datePicker(date)) {
                SetDateTime(date);
            }
            if (m_hooks.pickerClosed) {
                m_hooks.pickerClosed();
            }
        }
        break;
    default:
        break;
    }
}

void EditCore::BeginPaint()
{
    // The first paint runs the check once, so an initial text is judged before it is shown.
    if (m_firstPaint) {
        m_firstPaint = false;
        Check();
    }
}

} // namespace frigano
