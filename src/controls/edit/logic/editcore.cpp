/*
 * Holds the text and settings of an input field without a window. It reaches its host only through
 * the optional Hooks (repaint, button change, width, caption change) and the Measures text-width
 * callback. The kind set by SetNa_typ picks the button image, width and alignment, and SetText
 * normalises each written text by kind. Text then reads it back in normalised form, and val, valr,
 * valc and GetDateTime convert that reading into numbers, currency or dates. SetImage and
 * SetNa_typ call each other, and the early return on an unchanged image ends that cycle.
 */
#include "editcore.h"

#include "editrules.h"

#include "base/numeric.h"
#include "base/stringlib.h"

#include <cmath>

namespace frigano {

// The text Clear writes for each kind; other kinds are emptied.
QString emptyFormOf(Edit2_na kind)
{
    switch (kind) {
    case na_jahr:
        return kEditEmptyYear;
    case na_datum:
        return kEditEmptyDate;
    case na_zeit:
        return kEditEmptyTime;
    case na_bool:
        return QStringLiteral("nein");
    default:
        return QString();
    }
}

namespace { } // namespace

EditCore::EditCore(Measures measures, Hooks hooks)
    : m_measures(std::move(measures))
    , m_hooks(std::move(hooks))
{ }

// Each hook is optional, so a core without a host still works and simply notifies nobody.
void EditCore::invalidate() const
{
    if (m_hooks.invalidate) {
        m_hooks.invalidate();
    }
}

void EditCore::notifyButton() const
{
    if (m_hooks.buttonChanged) {
        m_hooks.buttonChanged();
    }
}

// Without a measure callback, or for empty text, this is 0, and KindWidth keeps only its fixed
// paddings.
int EditCore::textWidth(const QString &Text) const
{
    return m_measures.textWidth && !Text.isEmpty() ? m_measures.textWidth(Text) : 0;
}

// Widths come from a sample text of the kind plus padding; -1 marks kinds without a fixed width,
// which setWidthFromKind then leaves alone. A date field adds 5 for a border and, when editable,
// room for the button.
int EditCore::KindWidth() const
{
    switch (m_kind) {
    case na_jahr:
        return textWidth(QStringLiteral("1999")) + 5;
    case na_datum:
        return (m_bordered ? 5 : 0) + textWidth(QStringLiteral("27.12.2014"))
               + (m_readOnly ? 2 : kEditButtonWidth + 3);
    case na_zeit:
        return (m_image != bi_none ? 16 : 0) + textWidth(QStringLiteral("_____")) + 5;
    default:
        return -1;
    }
}

void EditCore::setWidthFromKind()
{
    const int width = KindWidth();
    if (width >= 0 && m_hooks.setWidth) {
        m_hooks.setWidth(width);
    }
}

void EditCore::SetNa_typ(Edit2_na Kind)
{
    m_kind = Kind;
    switch (Kind) {
    case na_text:
    case na_textklein:
    case na_zahl:
    case na_zahlnull:
        // A calendar image left over from a date kind is dropped when the field turns into a text
        // or number kind.
        if (m_image == bi_Kalender) {
            SetImage(bi_none);
        }
        break;
    case na_jahr:
        setWidthFromKind();
        break;
    case na_datum:
        // A read-only date field shows no button.
        if (!m_readOnly) {
            SetImage(bi_Kalender);
        }
        setWidthFromKind();
        break;
    case na_zeit:
        if (m_image == bi_Clock) {
            SetImage(bi_none);
        }
        setWidthFromKind();
        m_alignment = EditAlignment::Right;
        break;
    case na_http:
        SetImage(bi_www);
        SetButtonEnabled(false);
        break;
    case na_email:
        SetImage(bi_mail);
        break;
    case na_bool:
        m_alignment = EditAlignment::Center;
        // Goes through SetText, so the bool normalisation applies and Changed fires.
        SetText(QStringLiteral("nein"));
        break;
    default:
        break;
    }
    invalidate();
}

// Returns early on the same image. Moving away from bi_none re-runs SetNa_typ, which may call
// SetImage again with the same image and stop here.
void EditCore::SetImage(tbild Image)
{
    const tbild previous = m_image;
    if (previous == Image) {
        return;
    }
    m_image = Image;
    notifyButton();
    if (previous == bi_none) {
        SetNa_typ(m_kind);
    }
    invalidate();
}

void EditCore::SetAlignment(EditAlignment Alignment)
{
    m_alignment = Alignment;
    invalidate();
}

// Negative values are ignored, and kinds other than na_zahl always keep 0 decimals. A change
// rewrites the current value so the text shows the new number of decimals.
void EditCore::SetNa_Stellen(int Stellen)
{
    if (Stellen < 0) {
        return;
    }
    if (m_kind != na_zahl) {
        m_stellen = 0;
        return;
    }
    if (Stellen == m_stellen) {
        return;
    }
    m_stellen = Stellen;
    // An empty field's -1 is no value: it stays empty.
    if (!hasNoValue()) {
        SetValr(valr());
    }
}

void EditCore::SetFehler(bool Fehler)
{
    m_fehler = Fehler;
    invalidate();
}

QString EditCore::Fehlertext() const
{
    // An error found by the check takes precedence over the caller's text.
    return m_foundError.isEmpty() ? m_callerError : m_foundError;
}

void EditCore::SetFehlertext(const QString &Text)
{
    if (Text == m_callerError) {
        return;
    }
    m_callerError = Text;
    Check();
}

void EditCore::SetReadOnly(bool ReadOnly)
{
    if (ReadOnly == m_readOnly) {
        return;
    }
    m_readOnly = ReadOnly;
    // Read-only date fields lose the calendar button and shrink to the mask width + 5; editable
    // ones get the mask width + 28.
    if (m_kind == na_datum) {
        const int maskWidth = textWidth(kEditEmptyDate);
        if (ReadOnly && m_image == bi_Kalender) {
            SetImage(bi_none);
            if (m_hooks.setWidth) {
                m_hooks.setWidth(maskWidth + 5);
            }
        } else {
            // Editable again: the picker's button comes back with the room made for it.
            if (!ReadOnly && m_image == bi_none) {
                SetImage(bi_Kalender);
            }
            if (m_hooks.setWidth) {
                m_hooks.setWidth(maskWidth + 28);
            }
        }
    } else if (m_kind == na_zeit) {
        setWidthFromKind();
    }
    invalidate();
    Check();
}

void EditCore::SetdetectURLs(bool On)
{
    if (On == m_detectUrls) {
        return;
    }
    m_detectUrls = On;
    // Turning detection on scans the text at once, and turning it off forgets the found URLs.
    if (On) {
        Normalize();
    } else {
        m_urls.clear();
    }
}

void EditCore::SetBordered(bool Bordered)
{
    m_bordered = Bordered;
    invalidate();
}

void EditCore::SetButtonEnabled(bool Enabled)
{
    if (Enabled == m_buttonEnabled) {
        return;
    }
    m_buttonEnabled = Enabled;
    notifyButton();
}

QString EditCore::Caption(CaptionSide Side) const
{
    switch (Side) {
    case CaptionSide::Links:
        return m_capLinks;
    case CaptionSide::Oben:
        return m_capOben;
    case CaptionSide::Rechts:
        return m_capRechts;
    }
    return QString();
}

void EditCore::SetMeldename(const QString &Name)
{
    if (Name != m_meldename) {
        m_meldename = Name;
        Check();
    }
}

void EditCore::SetCaption(CaptionSide Side, const QString &Text)
{
    // Any side that is neither Links nor Oben writes the Rechts caption.
    QString &target = Side == CaptionSide::Links  ? m_capLinks
                      : Side == CaptionSide::Oben ? m_capOben
                                                  : m_capRechts;
    if (target == Text) {
        return;
    }
    target = Text;
    if (m_hooks.captionChanged) {
        m_hooks.captionChanged(Side);
    }
    invalidate();
}

void EditCore::SetTextHint(const QString &Hint)
{
    m_textHint = Hint;
    invalidate();
}

void EditCore::SetEnabled(bool Enabled)
{
    if (Enabled == m_enabled) {
        return;
    }
    m_enabled = Enabled;
    Check();
    invalidate();
}

// Number formatting applies only while the field has no focus, so typing is never reformatted.
// Right-aligned numbers are rewritten with m_stellen decimals, and left-aligned ones lose their
// thousand separators. A time keeps only a text of length 5 or 8, and a date of the wrong length
// is cleared. A bool becomes "ja" for "ja" in any case or "1", and "nein" for anything else, such
// as "2".
void EditCore::SetText(const QString &Text)
{
    QString s = Text;
    if (m_kind == na_zahl && m_alignment == EditAlignment::Right && !m_focused) {
        if (!s.isEmpty() && showsAsNumber(s)) {
            s = myFloatToStr(m_stellen, true, true, myStrToFloat(s, true));
        }
    } else if (m_kind == na_zahl && m_alignment == EditAlignment::Left && !m_focused) {
        s = withoutThousandSeparators(s);
    } else if (m_kind == na_zeit) {
        if (s.length() != 5 && s.length() != 8) {
            s.clear();
        }
    } else if (m_kind == na_datum) {
        if (s.length() != kEditDatePattern.length()) {
            Clear();
            return;
        }
    } else if (m_kind == na_bool) {
        s = ansiLower(s) == QStringLiteral("ja") || s == QStringLiteral("1")
                    ? QStringLiteral("ja")
                    : QStringLiteral("nein");
    }
    m_text = s;
    // The caret and anchor are clamped before Changed, so the new text never sees positions past
    // its end.
    clampPositions();
    Changed();
    SetCaretPos(0);
    invalidate();
}

// Number fields keep the stored text raw, so showsStoredText can recognise it later; other kinds
// are normalised through SetText.
void EditCore::SetStoredText(const QString &Text)
{
    if (m_kind != na_zahl) {
        SetText(Text);
        return;
    }
    writeStored(Text);
}

void EditCore::writeStored(const QString &Text)
{
    m_storedText = m_kind == na_zahl ? Text : QString();
    m_text = Text;
    clampPositions();
    Changed();
    // Judged anew also when the text stays: another record may show the same.
    Check();
    SetCaretPos(0);
    invalidate();
}

// Text is trimmed first. A time such as "12:3_" reads as "-". A URL like "abc/" loses its only
// slash, while "a/b/" stays. A year outside 1900 to 2099 reads as empty. For a phone number, a
// leading "+" turns each "+" into "00" (otherwise plus signs are dropped), brackets are removed,
// and "/", "\", "- ", " -" and "--" each become "-" in that order.
QString EditCore::Text() const
{
    QString s = myTrimW(m_text);
    if (m_kind == na_zahl && m_alignment == EditAlignment::Right) {
        return s;
    }
    switch (m_kind) {
    case na_zeit:
        if (s.length() != 5 || s.contains(u'_') || !s.contains(u':')) {
            return QStringLiteral("-");
        }
        return s;
    case na_http:
        // Read only: the stored text stays as it is.
        if (s.endsWith(u'/') && s.count(u'/') == 1) {
            s.chop(1);
        }
        return s;
    case na_jahr: {
        const qint64 year = myStrToInt64Ex(s, false);
        return year > 2099 || year < 1900 ? QString() : s;
    }
    case na_telefon:
        s = collapseBlanks(s);
        if (s.startsWith(u'+')) {
            ReplaceAllW(s, QStringLiteral("+"), QStringLiteral("00"));
        } else {
            s.remove(u'+');
        }
        s.remove(u'(');
        s.remove(u')');
        for (const QString &from : {QStringLiteral("/"),
                                    QStringLiteral("\\"),
                                    QStringLiteral("- "),
                                    QStringLiteral(" -"),
                                    QStringLiteral("--")}) {
            ReplaceAllW(s, from, QStringLiteral("-"));
        }
        return s;
    default:
        return s;
    }
}

bool EditCore::showsAsNumber(const QString &Text) const
{
    // A value that is not finite or too small for the decimals keeps its text, and decimals
    // where the field keeps none stay as typed for the check to report: neither is rounded
    // into another number.
    const QString t = myTrimW(Text);
    return !isStoredValueText(t) && !showsStoredText(t)
           && !(m_stellen == 0 && t.contains(numberFormat().decimalSeparator) && isNumberText(t));
}

// Compares trimmed texts without thousand separators, so "1.000" matches a stored "1000" when "."
// is the separator.
bool EditCore::showsStoredText(const QString &Text) const
{
    return m_kind == na_zahl && !m_storedText.isEmpty()
           && withoutThousandSeparators(myTrimW(Text))
                      == withoutThousandSeparators(myTrimW(m_storedText));
}

// A "_" marks an unfilled mask position, and "-" is what Text gives an unreadable time.
bool EditCore::hasNoValue() const
{
    return Text().isEmpty() || m_text.contains(u'_') || m_text == QStringLiteral("-");
}

// A bool reads as 1 for "ja" and 0 otherwise; an empty or masked text gives -1.
qint64 EditCore::val() const
{
    const QString t = Text();
    if (m_kind == na_bool) {
        return t == QStringLiteral("ja") ? 1 : 0;
    }
    if (t.isEmpty() || t.contains(u'_')) {
        return -1;
    }
    return myStrToInt64Ex(t, false);
}

void EditCore::SetVal(qint64 Value)
{
    const QString decimal = myIntToStr(Value);
    // Writing only on a difference avoids a needless Changed and caret reset.
    const auto writeIfOther = [&] {
        if (decimal != Text()) {
            SetText(decimal);
        }
    };
    if (m_kind != na_zahl) {
        writeIfOther();
        return;
    }
    const double value = static_cast<double>(Value);
    // With a range (min ≠ max): -1 empties unless negatives are allowed, values below min are
    // raised to min, and values above max are lowered to max only when min < max. Example: min 1,
    // max 10, 0 decimals, Value 15 writes the formatted 10.
    if (!nearlyEqual(m_minWert, m_maxWert, 0.0)) {
        if (Value == -1 && !m_negativ) {
            SetText(QString());
        } else if (value < m_minWert) {
            SetText(myFloatToStr(m_stellen, true, true, m_minWert));
        } else if (m_minWert < m_maxWert && value > m_maxWert) {
            SetText(myFloatToStr(m_stellen, true, true, m_maxWert));
        } else {
            writeIfOther();
        }
    } else if (Value < 0 && !m_negativ) {
        SetText(QString());
    } else {
        writeIfOther();
    }
}

double EditCore::valr() const
{
    if (hasNoValue()) {
        return -1.0;
    }
    const QString t = Text();
    if (m_kind == na_zeit) {
        if (t.length() != 5) {
            return -1.0;
        }
        const double hours = myStrToFloat(t.left(2), true);
        const double minutes = myStrToFloat(t.right(2), true);
        // A time is a fraction of the day: "06:30" gives 6/24 + 30/1440 ≈ 0.2708.
        return hours / 24.0 + minutes / 60.0 / 24.0;
    }
    if (m_kind == na_zahl) {
        return numberTextValue(t);
    }
    return RoundDecimals(m_stellen, myStrToFloat(t, true));
}

void EditCore::SetValr(double Value)
{
    if (nearlyEqual(Value, -1.0, 0.0) && !m_negativ) {
        Clear();
        return;
    }
    if (m_kind != na_zeit) {
        SetText(myFloatToStr(m_stellen, true, true, Value));
        return;
    }
    // This also rejects NaN, because every comparison with it is false.
    if (!(Value >= 0.0 && Value <= 1.0)) {
        Clear();
        return;
    }
    // Whole minutes of the day; the small margin keeps 01:01 from reading 01:00, and 1
    // (and a hair below it) is midnight.
    const qint64 minutes = truncToInt64(std::floor(Value * 1440.0 + 1e-6)) % 1440;
    // Example: 0.2708333 × 1440 = 390.0 minutes, giving "06:30"; 1.0 gives 1440 % 1440 = 0, so
    // "00:00".
    SetText(IntToStrZero(2, minutes / 60) + u':' + IntToStrZero(2, minutes % 60));
}

Currency EditCore::valc() const
{
    if (hasNoValue()) {
        // The same marker value that SetValc treats as "no value".
        return Currency::fromRaw(-Currency::kScale);
    }
    return RoundDecimalsCurr(m_stellen, myStrToCurr(Text(), true));
}

void EditCore::SetValc(Currency Value)
{
    if (Value != Currency::fromRaw(-Currency::kScale) || m_negativ) {
        SetText(myCurrToStr(m_stellen, Value));
    } else {
        Clear();
    }
}

TDateTime EditCore::GetDateTime() const
{
    const QString t = Text();
    TDateTime value = 0.0;
    if (m_kind == na_zeit) {
        if (t.length() != 5 || !TextToDateTime(t, value)) {
            return -1.0;
        }
        // Only the time-of-day fraction is kept.
        return value - std::floor(value);
    }
    if (t.contains(u'_') || t.length() != kEditDatePattern.length()
        || !TextToDateTime(t, value, kEditDatePattern)) {
        return -1.0;
    }
    return value;
}

void EditCore::SetDateTime(TDateTime Value)
{
    // Negative values and NaN clear the field, and 0 clears a date field as "no date".
    if (!(Value >= 0.0) || (m_kind == na_datum && nearlyEqual(Value, 0.0, 0.0))) {
        Clear();
        return;
    }
    SetText(DateTimeToText(m_kind == na_zeit ? 11 : 6, Value));
}

void EditCore::SetBool(bool Ja)
{
    SetText(Ja ? QStringLiteral("ja") : QStringLiteral("nein"));
}

bool EditCore::IsJa() const
{
    return ansiLower(Text()) == QStringLiteral("ja");
}

void EditCore::Clear()
{
    // Writes only on a difference, so an already empty field keeps its caret and fires no Changed.
    const QString empty = emptyFormOf(m_kind);
    if (empty != Text()) {
        SetText(empty);
    }
}

void EditCore::clampPositions()
{
    const int length = int(m_text.length());
    // The caret is held within 0 to the text length; the anchor is only capped at the top.
    m_caret = qBound(0, m_caret, length);
    if (m_anchor > length) {
        m_anchor = length;
    }
}

} // namespace frigano
