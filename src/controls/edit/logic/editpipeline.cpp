// The change pipeline of the input field: normalisation per kind, the check with its
// messages, and what entering and leaving the field do.

#include "editcore.h"

#include "editrules.h"

#include "base/files.h"
#include "base/numeric.h"
#include "base/streams.h"
#include "base/stringlib.h"

namespace frigano {

namespace {

bool hasDigit(const QString &s)
{
    return std::any_of(s.begin(), s.end(), isAsciiDigit);
}

// Mask places hold a digit or "_"; anything else pasted or set there becomes "_".
void blankNonDigit(QString &s, int i)
{
    if (!isAsciiDigit(s.at(i)) && s.at(i) != u'_') {
        s[i] = u'_';
    }
}

QString normalizedDate(QString s)
{
    // A text of the wrong length becomes the pattern "dd.mm.yyyy"; its letters are neither digits
    // nor "_", so blankNonDigit turns it into the empty form "__.__.____".
    s = myTrimW(s);
    if (s.length() != kEditDatePattern.length()) {
        s = kEditDatePattern;
    }
    for (int i = 0; i < s.length(); ++i) {
        const DatePlace place = datePlace(i);
        if (place == DatePlace::Separator) {
            s[i] = kEditDatePattern.at(i);
            continue;
        }
        blankNonDigit(s, i);
        const QChar c = s.at(i);
        const QChar before = i > 0 ? s.at(i - 1) : QChar();
        switch (place) {
        case DatePlace::DayFirst:
        case DatePlace::MonthFirst: {
            const QChar highest = place == DatePlace::DayFirst ? u'3' : u'1';
            if (c != u'_' && c > highest) {
                s[i] = u'0';
                // A first digit that cannot start a day (or month) moves to the second place
                // behind a 0 and overwrites what stood there; ++i skips that place. Example:
                // "4_.__.____" becomes "04.__.____".
                s[i + 1] = c;
                ++i;
            }
            break;
        }
        case DatePlace::DaySecond:
            // Rejects day "00" and days 32 to 39 by clearing the second digit; month "00" and 13
            // to 19 likewise below.
            if ((before == u'0' && c == u'0') || (before == u'3' && c >= u'2' && c <= u'9')) {
                s[i] = u'_';
            }
            break;
        case DatePlace::MonthSecond:
            if ((before == u'0' && c == u'0') || (before == u'1' && c >= u'3' && c <= u'9')) {
                s[i] = u'_';
            }
            break;
        case DatePlace::YearFirst:
            // Only years beginning with 1 or 2 are accepted.
            if (c != u'1' && c != u'2') {
                s[i] = u'_';
            }
            break;
        default:
            break;
        }
    }
    return s;
}

QString normalizedTime(QString s)
{
    s = myTrimW(s);
    // A text with seconds ("hh:mm:ss") is cut to hours and minutes; any other length but 5 becomes
    // the empty form.
    if (s.length() == 8) {
        s.truncate(5);
    }
    if (s.length() != 5) {
        return kEditEmptyTime;
    }
    blankNonDigit(s, 0);
    if (s.at(0) >= u'3' && s.at(0) <= u'9') {
        // An hour digit 3 to 9 can only be a single-digit hour: "7_:__" becomes "07:__".
        s[1] = s.at(0);
        s[0] = u'0';
    }
    blankNonDigit(s, 1);
    if (s.at(0) == u'2' && s.at(1) >= u'4' && s.at(1) <= u'9') {
        s[1] = u'_';
    }
    // The separator place is forced to ":" whatever was there.
    s[2] = u':';
    blankNonDigit(s, 3);
    // Minute first digit 6 to 9 likewise becomes "0" plus that digit.
    if (s.at(3) >= u'6' && s.at(3) <= u'9') {
        s[4] = s.at(3);
        s[3] = u'0';
    }
    blankNonDigit(s, 4);
    return s;
}

QString normalizedYear(QString s)
{
    s = myTrimW(s);
    if (s.length() != 4) {
        return kEditEmptyYear;
    }
    if (s.at(0) != u'1' && s.at(0) != u'2') {
        s[0] = u'_';
    }
    blankNonDigit(s, 1);
    // With the first digit check above this allows only 19xx and 20xx.
    if ((s.at(0) == u'1' && s.at(1) != u'9') || (s.at(0) == u'2' && s.at(1) != u'0')) {
        s[1] = u'_';
    }
    blankNonDigit(s, 2);
    blankNonDigit(s, 3);
    return s;
}

void dropPrefixes(QString &s, const QString &prefix)
{
    qsizetype from = 0;
    while (QStringView(s).mid(from).startsWith(prefix)) {
        from += prefix.length();
    }
    s.remove(0, from);
}

void cutTo(QString &s, int maxLength)
{
    // A maxLength below 1 means no limit.
    if (maxLength >= 1 && s.length() > maxLength) {
        s.truncate(maxLength);
    }
}

} // namespace

void EditCore::Changed()
{
    if (m_text == m_lastText) {
        return;
    }
    // Set before Normalize so the text normalisation produces is compared against this one.
    m_lastText = m_text;
    if (m_capRechtsDatum) {
        // The right caption shows the weekday of the date the text reads as.
        SetCaption(CaptionSide::Rechts, WeekdayNameOfDate(true, GetDateTime()));
    }
    Normalize();
    Check();
    if (OnChange) {
        OnChange();
    }
}

void EditCore::Normalize()
{
    // Guards against Normalize being entered again while it rewrites the text.
    if (m_normalizing) {
        return;
    }
    m_normalizing = true;
    Work work{m_text, m_caret};
    normalizeWork(work);
    m_text = work.text;
    clampPositions();
    // The caret normalisation chose is bounded to the new text's length.
    SetCaretPos(qBound(0, work.caret, int(m_text.length())));
    if (m_detectUrls) {
        rebuildUrls();
    }
    m_normalizing = false;
    // Changed runs again on the normalised text: if normalisation altered it, the pipeline repeats
    // once more; if not, Changed returns at once.
    Changed();
}

void EditCore::normalizeWork(Work &W)
{
    QString &s = W.text;
    switch (m_kind) {
    case na_text:
    case na_textklein:
        // Removes every character below 32, including tab, CR and LF.
        s.removeIf([](QChar c) { return c.unicode() < 32; });
        if (m_maxLength > 0 && s.length() > m_maxLength) {
            s.truncate(m_maxLength);
            ShortBeep();
        }
        if (m_kind == na_textklein) {
            s = myLowerCase(s);
        }
        break;
    case na_zahl: {
        if (isStoredValueText(s)) {
            // A stored value that is no number the field holds shows as such; the check
            // reports it.
            break;
        }
        // A stored value keeps the decimals it has, grouped or not as the focus wants.
        const bool gespeichert = showsStoredText(s);
        const QChar dec = numberFormat().decimalSeparator;
        const QChar thousands = numberFormat().thousandSeparator;
        // Keeps digits, minus, the decimal separator and, if the format has one, the thousands
        // separator.
        s.removeIf([&](QChar c) {
            return !(isAsciiDigit(c) || c == u'-' || c == dec
                     || (!thousands.isNull() && c == thousands));
        });
        // While focused the number is edited without grouping.
        if (m_focused && !thousands.isNull()) {
            s.remove(thousands);
        }
        if (s.startsWith(dec)) {
            // ",5" becomes "0,5"; a caret at the start moves past the added 0 so it stays before
            // the separator.
            s.prepend(u'0');
            if (W.caret == 0) {
                W.caret = 1;
            }
        }
        // Without decimals a separator stays as typed: the check says the field takes none.
        if (m_stellen > 0 && !s.isEmpty()) {
            if (!s.contains(dec)) {
                s.append(dec);
            }
            const qsizetype point = s.indexOf(dec);
            const qsizetype decimals = s.length() - point - 1;
            if (decimals < m_stellen) {
                // Missing decimals are padded: with 2 places, "12" becomes "12,00" and "3,5"
                // becomes "3,50".
                s.append(QString(m_stellen - decimals, u'0'));
            } else if (decimals > m_stellen && gespeichert) {
                // Shown as the calculation uses it, never rounded.
            } else if (decimals > m_stellen && isNumberText(s) && !m_decimalsCut) {
                // Rounded as a stored value shows, so the two read alike.
                const QString shown = myFloatToStr(m_stellen, true, true, myStrToFloat(s, true));
                s = m_focused || m_alignment != EditAlignment::Right
                            ? withoutThousandSeparators(shown)
                            : shown;
            } else {
                // Otherwise, e.g. with m_decimalsCut set, extra decimals are cut: "3,456" becomes
                // "3,45".
                s.truncate(point + 1 + m_stellen);
            }
        }
        break;
    }
    case na_zahlnull:
        if (m_enabled) {
            // Only a field that is enabled is stripped to digits and cut; a disabled one keeps its
            // text.
            s.removeIf([](QChar c) { return !isAsciiDigit(c); });
            if (m_maxLength >= 1 && s.length() > m_maxLength) {
                s.truncate(m_maxLength);
                W.caret = m_maxLength;
            }
        }
        break;
    case na_jahr:
    case na_datum:
        s = m_kind == na_jahr ? normalizedYear(s) : normalizedDate(s);
        if (s != m_text) {
            // The caret stands behind the first open place.
            const qsizetype open = s.indexOf(u'_');
            W.caret = open < 0 ? int(s.length()) : int(open) + 1;
        }
        break;
    case na_zeit:
        s = normalizedTime(s);
        if (s != m_text) {
            const qsizetype open = s.indexOf(u'_');
            // Time caret: at the first open place, or 4 when none is open.
            W.caret = open < 0 ? 4 : int(open);
        }
        break;
    case na_telefon:
        if (s.startsWith(u'+')) {
            // A leading "+" stands for the international prefix: "+49 89" becomes "0049 89"; a
            // lone "+" becomes "00" with the caret behind it.
            ReplaceAllW(s, QStringLiteral("+"), QStringLiteral("00"));
            if (s == QStringLiteral("00")) {
                W.caret = 2;
            }
        }
        s.removeIf(
                [](QChar c) { return !(isAsciiDigit(c) || c == u' ' || c == u'-' || c == u'/'); });
        s = collapseBlanks(s);
        break;
    case na_http:
        // Turning backslashes into slashes first lets "http:\\" be dropped as a prefix too.
        s.replace(u'\\', u'/');
        dropPrefixes(s, QStringLiteral("http://"));
        s.removeIf([](QChar c) { return !isAddressChar(c); });
        break;
    case na_email:
        dropPrefixes(s, QStringLiteral("mailto:"));
        break;
    case na_bool:
        // A bool field only holds "ja" or "nein"; anything else becomes "nein".
        if (s != QStringLiteral("ja") && s != QStringLiteral("nein")) {
            s = QStringLiteral("nein");
        }
        break;
    case na_datei:
        s = ValidFileNameW(s, QString());
        cutTo(s, m_maxLength);
        break;
    case na_dateipfad:
        s.removeIf([](QChar c) { return c.unicode() < 32 || c == u'*' || c == u'/'; });
        cutTo(s, m_maxLength);
        break;
    case na_passwort:
        break;
    }
}

void EditCore::rebuildUrls()
{
    m_urls.clear();
    int start = 1;
    const QStringList parts = m_text.split(u' ');
    for (const QString &part : parts) {
        if (IsURL(part)) {
            m_urls.append(EditUrl{start, int(part.length()), QRect()});
        }
        start += int(part.length()) + 1;
    }
}

bool EditCore::numberTextValid() const
{
    return isNumberText(Text());
}

void EditCore::Check()
{
    // The error state is reset first so a passing check clears an earlier error.
    m_fehler = false;
    m_foundError.clear();
    bool error = false;
    m_foundError = withFieldCaption(checkKind(error));
    m_fehler = error;
    // OnCheck runs only when the kind's own check passed, and may set m_foundError to reject the
    // text.
    if (!error && OnCheck) {
        OnCheck(m_foundError);
        // A handler's own text is an error too, so validation sees it.
        m_fehler = !m_foundError.isEmpty();
    }
    // Repaints so the error sign follows the new state.
    invalidate();
}

QString EditCore::withFieldCaption(const QString &Message) const
{
    // A blank at the caption's end only spaces the label from the field.
    QString caption = (m_capLinks.isEmpty() ? m_capOben : m_capLinks).trimmed();
    if (caption.isEmpty()) {
        // Without a left or top caption the message is prefixed with m_meldename; with none of
        // them it stays as it is.
        caption = m_meldename;
    }
    return Message.isEmpty() || caption.isEmpty() ? Message : withCaption(Message, caption);
}

void EditCore::SetFoundError(const QString &Text)
{
    // An error set from outside, e.g. by a caller's own check; it lasts until the next Check
    // resets it.
    m_foundError = Text;
    m_fehler = true;
    invalidate();
}

QString EditCore::checkKind(bool &Error)
{
    const int length = TextLength();
    // Every failing branch goes through fail, which marks the error and passes its message on.
    const auto fail = [&](const QString &message) {
        Error = true;
        return message;
    };
    switch (m_kind) {
    case na_zahl: {
        // A stored value is judged with the decimals it has: only its bounds refuse it.
        const QString text = Text();
        const QString message = numberCheckMessage(text,
                                                   {m_minWert,
                                                    m_maxWert,
                                                    m_stellen,
                                                    m_negativ,
                                                    m_fehlerMinLength > 0,
                                                    showsStoredText(text)});
        return message.isEmpty() ? QString() : fail(message);
    }
    case na_jahr: {
        const qsizetype open = m_text.count(u'_');
        // One to three open places mean a partly typed year; four mean an empty field, which
        // passes here.
        if (open >= 1 && open <= 3) {
            return fail(QStringLiteral("Jahr ist ungültig oder fehlt"));
        }
        // Bounds apply only to a required field whose minimum and maximum differ; the upper bound
        // also needs minimum below maximum.
        if (m_fehlerMinLength > 0 && !nearlyEqual(m_minWert, m_maxWert, 0.0)) {
            const double year = static_cast<double>(val());
            if (year < m_minWert) {
                return fail(QStringLiteral("Jahr ist zu klein"));
            }
            if (m_minWert < m_maxWert && year > m_maxWert) {
                return fail(QStringLiteral("Jahr ist zu groß"));
            }
        }
        return QString();
    }
    case na_datum: {
        // A date is valid when it reads as a positive date-time; digits without a valid date mean
        // a wrong entry, no digits an empty one.
        const bool valid = GetDateTime() > 0;
        if (!valid && hasDigit(m_text)) {
            return fail(QStringLiteral("Datum ist ungültig"));
        }
        if (m_fehlerMinLength >= 1 && !valid) {
            return fail(QStringLiteral("Datum ist ungültig oder fehlt"));
        }
        return QString();
    }
    case na_zeit: {
        // A time is valid from 0 up, so midnight counts.
        const bool valid = GetDateTime() >= 0;
        if (!valid && hasDigit(m_text)) {
            return fail(QStringLiteral("Uhrzeit ist ungültig"));
        }
        if (m_fehlerMinLength > 0 && !valid) {
            return fail(QStringLiteral("Uhrzeit fehlt"));
        }
        return QString();
    }
    case na_telefon:
        if (m_image == bi_Phone || m_image == bi_Sms) {
            // The call or SMS button only works with more than 4 characters.
            SetButtonEnabled(length > 4);
        }
        if (m_fehlerMinLength >= 1 && length < m_fehlerMinLength && !m_readOnly) {
            return fail(QStringLiteral("Telefon ist ungültig oder zu kurz"));
        }
        return QString();
    case na_http: {
        if (m_image != bi_www) {
            return QString();
        }
        const QString t = Text();
        const bool address = t.count(u'.') >= 2 && t.length() >= 7 && !t.endsWith(u'.');
        SetButtonEnabled(address);
        if (length >= 1 && !address) {
            return fail(QStringLiteral("Internetadresse / Homepage fehlt"));
        }
        return QString();
    }
    case na_email: {
        const bool valid = IsEmailAddress(Text());
        if (m_image == bi_mail) {
            SetButtonEnabled(valid);
        }
        if (!valid && length > 0) {
            return fail(QStringLiteral("E-Mail-Adresse ist ungültig"));
        }
        if (m_fehlerMinLength >= 1 && length == 0) {
            return fail(QStringLiteral("Bitte E-Mail-Adresse angeben"));
        }
        return QString();
    }
    case na_datei:
    case na_dateipfad: {
        const QString forbidden = m_kind == na_datei ? QStringLiteral("<>|\"\\")
                                                     : QStringLiteral("<>|\"");
        const QString t = Text();
        // A forbidden character marks the error without a message; file names also forbid the
        // backslash, paths allow it.
        if (std::any_of(t.begin(), t.end(), [&](QChar c) { return forbidden.contains(c); })) {
            Error = true;
            return QString();
        }
        if (m_fehlerMinLength >= 1 && length < m_fehlerMinLength) {
            return fail(QStringLiteral("Dateiname ist zu kurz"));
        }
        return QString();
    }
    default:
        if (m_fehlerMinLength >= 1 && length < m_fehlerMinLength) {
            if (length > 0) {
                // The text carries %a and %b placeholders, followed by their values each after a
                // "|".
                return fail(QStringLiteral("Text ist zu kurz (%a sind weniger als %b Zeichen)|")
                            + IntToStrGrouped(true, length) + u'|'
                            + IntToStrGrouped(true, m_fehlerMinLength));
            }
            return fail(QStringLiteral("Text ist zu kurz (weniger als %a Zeichen)|")
                        + myIntToStr(m_fehlerMinLength));
        }
        if (m_maxLength >= 1 && length > m_maxLength) {
            return fail(QStringLiteral("Text ist zu lang (max. %a Zeichen)|")
                        + IntToStrGrouped(true, m_maxLength));
        }
        return QString();
    }
}

void EditCore::EnterField()
{
    // For right-aligned numbers the thousands separators go so the number can be edited;
    // m_lastText follows so Changed sees no change.
    if (m_kind == na_zahl && m_alignment == EditAlignment::Right) {
        // Only the form of the number changes: no pipeline, no OnChange.
        m_text = withoutThousandSeparators(m_text);
        m_lastText = m_text;
        SelectAll();
    }
}

void EditCore::ExitField()
{
    if (m_kind == na_zahl) {
        // A required number outside its bounds is cleared on leaving, not kept with an error.
        if (!nearlyEqual(m_minWert, m_maxWert, 0.0) && m_fehlerMinLength > 0 && TextLength() >= 1) {
            const double v = valr();
            // The same bounds as Check, tolerance included.
            if (v < m_minWert - 0.0001 - 1e-9 || (m_minWert < m_maxWert && v > m_maxWert)) {
                Clear();
            }
        }
        if (!Text().isEmpty() && m_alignment == EditAlignment::Right) {
            // A sign alone is no number: it goes; a value is shown grouped.
            if (hasNoValue()) {
                Clear();
            } else if (showsStoredText(m_text)) {
                // A stored value goes back to its grouped text, its decimals kept.
                writeStored(m_storedText);
            } else if (showsAsNumber(m_text)) {
                SetText(myFloatToStr(m_stellen, true, true, valr()));
            }
        }
    } else if (m_kind == na_jahr) {
        const qint64 year = myStrToInt64Ex(myTrimW(m_text), false);
        // Only complete years 1900 to 2099 survive leaving the field; anything else is emptied.
        if (m_text.contains(u'_') || year > 2099 || year < 1900) {
            SetText(QString());
        }
    }
    // OnExit runs for every kind, after any clearing or reformatting above.
    if (OnExit) {
        OnExit();
    }
}

} // namespace frigano
