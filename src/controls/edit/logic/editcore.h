#pragma once

#include "editkind.h"
#include "editlayout.h"

#include "base/bild.h"
#include "base/datetime.h"
#include "base/numformat.h"

#include <QDate>
#include <QList>
#include <QRect>
#include <QString>

#include <functional>

namespace frigano {

enum class CaptionSide : quint8 { Links, Oben, Rechts };

// The rules of the single-line input field TEdit2, without a window: its text and input
// kind, the writers and value accessors, the change pipeline (normalise, check, OnChange),
// keys, selection, clipboard texts, mouse positions and the paint arithmetic. The widget
// routes its events here, fills Measures and Hooks and paints what LayoutText answers.
// Numbers follow numberFormat(); dates are always "dd.mm.yyyy"; "today" is clock().
// Positions (caret, anchor) count characters in front of them; -1 anchor: no selection.
// SetText, Check, SetCaretPos and CharIndexAtX are virtual and every internal use goes
// through them, so a field that overrides them (the combo box) is reached by the pipeline.
class EditCore
{
public:
    // The field's font, in pixels.
    struct Measures
    {
        TextWidthFunction textWidth;
        std::function<int(const QString &)> textHeight;
    };
    // What the core asks of the widget; each hook may be left empty.
    struct Hooks
    {
        std::function<void()> invalidate;
        // A writer sets the field's Width (pixels).
        std::function<void(int)> setWidth;
        // Enter: the focus goes to the next control.
        std::function<void()> focusNext;
        // A caption text changed (the label is made, changed or freed).
        std::function<void(CaptionSide)> captionChanged;
        // Image, visibility or enabled state of the built-in button changed.
        std::function<void()> buttonChanged;
        std::function<QString()> clipboardText;
        std::function<void(const QString &)> setClipboardText;
        // Shows the date picker preset with Date (-1: none); true with the chosen date.
        std::function<bool(TDateTime &Date)> datePicker;
        // The picker closed and its date is written: the widget takes the focus again.
        std::function<void()> pickerClosed;
    };

    EditCore(Measures measures, Hooks hooks);
    virtual ~EditCore() = default;
    EditCore(const EditCore &) = delete;
    EditCore &operator=(const EditCore &) = delete;

    // Events of the field.
    std::function<void()> OnChange;
    std::function<void()> OnExit;
    std::function<void()> OnButtonClick;
    // A handler may put an error text of its own (which then sets Fehler).
    std::function<void(QString &ErrorText)> OnCheck;
    // A typed character; the handler may change it (0 drops it).
    std::function<void(int &Key)> OnKeyPress;

    // Kind and settings.
    Edit2_na Na_typ() const { return m_kind; }
    // Stores the kind, then its image, width (Measures), alignment or text.
    void SetNa_typ(Edit2_na Kind);
    tbild Image() const { return m_image; }
    // Shows the button exactly for an image other than bi_none (19 pixels wide).
    void SetImage(tbild Image);
    EditAlignment Alignment() const { return m_alignment; }
    void SetAlignment(EditAlignment Alignment);
    bool Na_Negativ() const { return m_negativ; }
    void SetNa_Negativ(bool Negativ) { m_negativ = Negativ; }
    bool AutoSelect() const { return m_autoSelect; }
    void SetAutoSelect(bool AutoSelect) { m_autoSelect = AutoSelect; }
    // Decimals of na_zahl (0 for every other kind); negative values are ignored.
    int Na_Stellen() const { return m_stellen; }
    void SetNa_Stellen(int Stellen);
    double MinWert() const { return m_minWert; }
    void SetMinWert(double Wert) { m_minWert = Wert; }
    double MaxWert() const { return m_maxWert; }
    void SetMaxWert(double Wert) { m_maxWert = Wert; }
    int MaxLength() const { return m_maxLength; }
    void SetMaxLength(int Length) { m_maxLength = Length; }
    // Above 0: the minimum length, and the field is required.
    int FehlerMinLength() const { return m_fehlerMinLength; }
    void SetFehlerMinLength(int Length) { m_fehlerMinLength = Length; }
    bool Fehler() const { return m_fehler; }
    void SetFehler(bool Fehler);
    // The error found by Check when there is one, else the caller's text.
    QString Fehlertext() const;
    // Stores the caller's text; when it changed, Check runs.
    void SetFehlertext(const QString &Text);
    bool CapRechtsDatum() const { return m_capRechtsDatum; }
    void SetCapRechtsDatum(bool On) { m_capRechtsDatum = On; }
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool ReadOnly);
    bool detectURLs() const { return m_detectUrls; }
    void SetdetectURLs(bool On);
    // BorderStyle bsSingle.
    bool Bordered() const { return m_bordered; }
    void SetBordered(bool Bordered);
    bool ButtonVisible() const { return m_image != bi_none; }
    int ButtonWidth() const { return ButtonVisible() ? kEditButtonWidth : 0; }
    bool ButtonEnabled() const { return m_buttonEnabled; }
    void SetButtonEnabled(bool Enabled);
    QString Caption(CaptionSide Side) const;
    // Nothing when unchanged; else stores, tells the widget and invalidates.
    void SetCaption(CaptionSide Side, const QString &Text);
    QString TextHint() const { return m_textHint; }
    void SetTextHint(const QString &Hint);
    // The name the field's messages give when it has no caption of its own (its label stands
    // apart from it); CapLinks and CapOben go first. A change runs Check.
    QString Meldename() const { return m_meldename; }
    void SetMeldename(const QString &Name);

    // State the widget reports.
    bool Focused() const { return m_focused; }
    bool Enabled() const { return m_enabled; }
    // On a change: stores, runs Check, invalidates.
    void SetEnabled(bool Enabled);

    // The Text writer: adjusts the text by kind, stores it, runs the pipeline, caret 0.
    virtual void SetText(const QString &Text);
    // Writes the text of a stored value as the record holds it: a number with more decimals
    // than the field keeps (a stored 22,15 where it keeps one) stays as it is, never rounded,
    // also through the focus, until it is typed over; the pipeline and the check run as for
    // SetText. The combo box shows it whether it is an item or not, without completing it.
    virtual void SetStoredText(const QString &Text);
    // The Text reader: trimmed, then by kind (time "-" when incomplete, telephone tidied,
    // year empty outside 1900..2099, a bare host's "/" dropped).
    QString Text() const;
    QString RawText() const { return m_text; }
    int TextLength() const { return Text().length(); }

    // -1 when empty or incomplete; na_bool 1 for "ja".
    qint64 val() const;
    // na_zahl within bounds: clamped, -1 empties (without Na_Negativ).
    void SetVal(qint64 Value);
    // -1 when empty or incomplete; na_zeit: fraction of a day; else rounded to Na_Stellen.
    double valr() const;
    // Exactly -1 without Na_Negativ empties; na_zeit outside 0..1 empties.
    void SetValr(double Value);
    Currency valc() const;
    void SetValc(Currency Value);
    // The date (or the time of day of na_zeit); -1 unless the text is complete and valid.
    TDateTime GetDateTime() const;
    // Below 0 empties, 0 empties a date field.
    void SetDateTime(TDateTime Value);
    void SetBool(bool Ja);
    bool IsJa() const;
    // Writes the kind's empty form when the text differs.
    void Clear();

    // The change pipeline: nothing when the text is the one seen last; else the weekday
    // caption, Normalize, Check, OnChange.
    void Changed();
    // Brings the stored text into the kind's form, then runs the pipeline.
    void Normalize();
    // Sets Fehler and the error text (prefixed with the caption's placeholder).
    virtual void Check();
    // Focus gained / lost: number formatting, out-of-range values cleared, OnExit.
    void EnterField();
    void ExitField();

    // Caret and selection.
    int Caret() const { return m_caret; }
    int SelAnchor() const { return m_anchor; }
    // When Index differs: caret := min(Index, length), selection cleared, invalidate.
    virtual void SetCaretPos(int Index);
    int SelStart() const;
    int SelLength() const;
    // Empty for na_passwort.
    QString SelText() const;
    void SelectAll();
    void SelectFromCaret(int N);
    // Inserts the first line of Text without control characters (a date replaces the field).
    void InsertText(const QString &Text);
    // The selection to the clipboard; without a selection the clipboard stays as it is.
    void CopyToClipboard();
    void PasteFromClipboard();
    // With a selection: copies it, then deletes it unless read-only.
    void CutToClipboard();
    // The context menu's "leeren".
    void ClearText();
    // Enabled states of the context menu's items and the paste item's caption (the
    // clipboard is not read while read-only or disabled).
    bool CanSelectAll() const;
    bool CanCopy() const { return SelLength() > 0; }
    bool CanCut() const { return SelLength() > 0 && !m_readOnly; }
    bool CanPaste() const { return !m_readOnly; }
    bool CanClear() const { return !m_readOnly; }
    QString PasteCaption() const;

    // Focus: caret shown, AutoSelect, EnterField / selection cleared, ExitField.
    void FocusGained();
    void FocusLost();
    // Key down with a Qt::Key; answers the key left for OnKeyDown (0: consumed).
    int KeyDown(int Key, Qt::KeyboardModifiers Modifiers);
    // A typed character (8 Backspace, 13 Enter, 27 Esc, 1..26 Ctrl+letter); answers the key
    // left after the handling (0: consumed or refused; refusing beeps).
    int KeyPress(int Key);
    bool CaretVisible() const { return m_caretVisible; }
    // The caret timer's tick: toggles the caret, invalidates.
    void TickCaret();

    // Mouse, in field pixels, against the text rectangle of the last SetTextRect.
    void SetTextRect(const QRect &Rect) { m_textRect = Rect; }
    QRect TextRect() const { return m_textRect; }
    // GetTextRect: Inner less the button's width.
    QRect TextRectFor(const QRect &Inner) const;
    // The character index in front of which a click at X puts the caret (-1: none).
    virtual int CharIndexAtX(int X) const;
    // True (and the flag cleared) when a double click asked to ignore this press.
    bool TakeIgnoredMouseDown();
    void MouseDownLeft(int X, int Y);
    void MouseMove(int X, int Y);
    void MouseUp() { m_mouseSelecting = false; }
    bool MouseSelecting() const { return m_mouseSelecting; }
    // na_bool toggles, other kinds select all; the next press is ignored.
    void DblClick();
    bool UrlAt(int X, int Y) const;
    const QList<EditUrl> &Urls() const { return m_urls; }

    // The built-in button: F4 or down arrow (nothing while disabled) and its click.
    void ButtonClick();
    void ButtonAction();

    // Paint: the first one runs Check; LayoutText scrolls and places the text.
    void BeginPaint();
    EditTextLayout LayoutText(const EditPaintFrame &Frame);
    int ScrollOffset() const { return m_scrollOffset; }
    int TextOrigin() const { return m_origin; }
    // Automatic height of the field (editAutoHeight with the font's sample height).
    int AutoHeight(bool Compact) const;
    // Width the kind gives the field (Na_typ and ReadOnly writers); -1 when it gives none.
    int KindWidth() const;

protected:
    // A derived field's own finding after Check: Fehler set, Text the error text.
    void SetFoundError(const QString &Text);
    // SetStoredText's writing: Text as it stands, no adjustment by kind (a number kept as
    // SetStoredText says), the pipeline, the check, caret 0.
    void writeStored(const QString &Text);

private:
    enum class KeyResult : quint8 { Pass, Consumed, Refused, Done };
    struct Work
    {
        QString text;
        int caret = 0;
    };

    void invalidate() const;
    // Message with the field's name (CapLinks, else CapOben, else Meldename) in front, when it
    // has one.
    QString withFieldCaption(const QString &Message) const;
    // True when a selection holds every digit of the text (all of it, or all but the sign).
    bool selectionHoldsEveryDigit() const;
    void notifyButton() const;
    int textWidth(const QString &Text) const;
    bool hasNoValue() const;
    // Whether a number text may be written anew as its value (grouped, at the decimals).
    bool showsAsNumber(const QString &Text) const;
    // Whether a number field shows the text SetStoredText wrote (its thousands separators
    // aside).
    bool showsStoredText(const QString &Text) const;
    bool numberTextValid() const;
    void clampPositions();
    void removeSelection();
    // A number field refuses (with a beep) removing what would run its decimals into an
    // integer part beyond its length.
    bool refusesRemoval(int Start, int Length) const;
    // A paste into a number field by the rules typing keeps; one typing could not give is
    // refused (beep and message).
    void pasteNumber(const QString &Pasted);
    void deleteSelection(Work &W);
    void setWidthFromKind();
    void rebuildUrls();
    QString measuredText() const;
    bool writeStepDate(const QDate &Date);

    void normalizeWork(Work &W);
    QString checkKind(bool &Error);
    KeyResult keyZahl(int Key, Work &W);
    KeyResult keyJahr(int Key, Work &W);
    KeyResult keyDatum(int Key, Work &W);
    KeyResult dateDigit(QChar Digit, Work &W);
    KeyResult keyZeit(int Key, Work &W);
    KeyResult keyBool(int Key, Work &W);
    KeyResult keyOther(int Key, Work &W);
    void keyMove(int Key, Qt::KeyboardModifiers Modifiers);
    void keyDelete();
    void fireKeyPress(int &Key);

    Measures m_measures;
    Hooks m_hooks;

    Edit2_na m_kind = na_text;
    tbild m_image = bi_none;
    EditAlignment m_alignment = EditAlignment::Left;
    bool m_negativ = false;
    bool m_autoSelect = true;
    int m_stellen = 0;
    double m_minWert = 0.0;
    double m_maxWert = 0.0;
    int m_maxLength = 0;
    int m_fehlerMinLength = 0;
    bool m_fehler = false;
    bool m_capRechtsDatum = false;
    bool m_readOnly = false;
    bool m_detectUrls = false;
    bool m_bordered = true;
    bool m_buttonEnabled = true;
    bool m_focused = false;
    bool m_enabled = true;
    bool m_normalizing = false;

    QString m_text;
    QString m_lastText;
    QString m_callerError;
    QString m_foundError;
    QString m_capLinks;
    QString m_capOben;
    QString m_meldename;
    // Set while a typed key runs the pipeline: decimals beyond the field's are cut, not rounded.
    bool m_decimalsCut = false;
    // The text SetStoredText wrote last, kept by the normalisation while the field shows it.
    QString m_storedText;
    QString m_capRechts;
    QString m_textHint;
    QList<EditUrl> m_urls;

    int m_caret = 0;
    int m_anchor = -1;
    bool m_caretVisible = true;
    bool m_ignoreMouseDown = false;
    bool m_mouseSelecting = false;
    bool m_firstPaint = true;
    int m_scrollOffset = 0;
    int m_origin = 0;
    QRect m_textRect;
};

} // namespace frigano
