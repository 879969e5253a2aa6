#pragma once

#include "controls/core/mycontrol.h"

#include <QPointer>
#include <QString>
#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QTextBlock;
class QTextCursor;

namespace frigano {

class MemoEditor;
class TmyCanvas;
class Tmybtn;

// Scroll bars of the memo's editor.
enum TScrollStyle : quint8 { ssNone, ssHorizontal, ssVertical, ssBoth };

// ColorReadonly's value for "the style's read-only colour" (FarbeGedrueckt).
constexpr TColor kColorReadonlyStil = TColor(-2);

// The multi-line text field of forms, 300 x 250, white: a plain-text editor (InnerMemo)
// inside the control's border, a state colour, a length check (Fehler while TextLength <
// FehlerMinLength; the left and top border then in the style's FarbeAkzent), caption labels
// left (CapLinks) or above (CapOben) on the memo's parent, a case-insensitive search shared
// by all memos (progInfo().SuchText: Ctrl+F asks for it, F3 finds the next line's first
// hit, Shift+F3 the previous one) and an edit button (F4) that opens the text in the edit
// window "Text bearbeiten". The memo is no tab stop itself; the focus goes to its editor.
// Text, positions and lengths count line breaks as CR LF. A line longer than kMemoStueck
// characters stands in the editor in pieces (its blocks after the first marked as continuing
// the line), so that showing it takes moments whatever its length; the text, positions and
// search see the whole line.
class TMyMemo : public TMyControl
{
    Q_OBJECT
public:
    explicit TMyMemo(QWidget *Owner = nullptr);
    ~TMyMemo() override;

    // The whole text, lines separated by CR LF.
    QString GetText() const;
    // Sets the text when it differs (CR LF, CR or LF break the lines), then CheckLength.
    void SetText(const QString &Value);
    QStringList Lines() const;
    // SetText of the lines joined by CR LF.
    void SetLines(const QStringList &Value);
    // The text's length without its trailing line breaks.
    int TextLength() const;
    // Fehler := TextLength < FehlerMinLength; repaints; true when there is no error.
    bool CheckLength();
    // Inserts Text at the caret, or after everything when the caret stands at the end of the
    // text (trailing line breaks not counted); the caret goes behind it. With Focus the
    // editor takes the focus.
    void InsertText(const QString &Text, bool Focus);
    void Clear();
    void SelectAll();
    // Caret (start of the selection) and selection length, in the CR LF text.
    int SelStart() const;
    void SetSelStart(int Value);
    int SelLength() const;
    void SetSelLength(int Value);

    // Nothing for an empty memo. A Text becomes the shared search text and the next hit is
    // selected without report; without Text the input dialog "Text suchen" asks for it, and
    // on OK the next hit is selected with report.
    void Search(const QString &Text = QString());
    // Selects the first hit of a line that starts after the caret (MemoFindNext) and focuses
    // the editor; with Report a miss shows "Vorwärtssuche". An empty search text runs Search.
    void FindNext(bool Report);
    // Selects the first hit of a line that starts before the caret, going up; a miss (also
    // in an empty memo) shows "Rückwärtssuche". An empty search text runs Search.
    void FindPrevious();
    // The edit window with text, MaxLength and caret; on OK text and caret come back. Only
    // with ExtraWindowAllowed.
    void EditInWindow();

    int FehlerMinLength() const { return m_fehlerMinLength; }
    void SetFehlerMinLength(int Value) { m_fehlerMinLength = Value; }
    bool Fehler() const { return m_fehler; }
    // Repaints when changed.
    void SetFehler(bool Value);
    // Stored for the form.
    QString Fehlertext() const { return m_fehlertext; }
    void SetFehlertext(const QString &Value) { m_fehlertext = Value; }
    QString NameFeld() const { return m_nameFeld; }
    void SetNameFeld(const QString &Value) { m_nameFeld = Value; }
    // Caption labels on the memo's parent: a text creates or updates the label (memo font
    // and visibility), empty frees it. The left one stands 4 pixels left of the memo at its
    // top + 2, the upper one at the memo's left, 2 pixels above it.
    QString CapLinks() const { return m_capLinks; }
    void SetCapLinks(const QString &Value);
    QString CapOben() const { return m_capOben; }
    void SetCapOben(const QString &Value);
    QLabel *CaptionLeft() const;
    QLabel *CaptionTop() const;
    // kColorReadonlyStil: the style's read-only colour; else this one while read-only.
    TColor ColorReadonly() const { return m_colorReadonly; }
    void SetColorReadonly(TColor Value);
    bool EditBtn() const { return m_editBtn; }
    void SetEditBtn(bool Value);
    // Points added to the font size of the text.
    int FontInc() const { return m_fontInc; }
    void SetFontInc(int Value);
    // Stored; handed to the edit window.
    int MaxLength() const { return m_maxLength; }
    void SetMaxLength(int Value) { m_maxLength = Value; }
    bool ReadOnly() const;
    // The editor's read-only state; the edit button follows.
    void SetReadOnly(bool Value);
    TScrollStyle ScrollBars() const { return m_scrollBars; }
    void SetScrollBars(TScrollStyle Value);
    // Tab inserts a tab character instead of moving the focus.
    bool WantTabs() const { return m_wantTabs; }
    void SetWantTabs(bool Value);
    // Enter breaks the line; off, Enter and Esc go to the form's buttons.
    bool WantReturns() const { return m_wantReturns; }
    void SetWantReturns(bool Value) { m_wantReturns = Value; }
    bool WordWrap() const { return m_wordWrap; }
    void SetWordWrap(bool Value);
    // The edit window may be opened (off for the memo inside it).
    bool ExtraWindowAllowed() const { return m_extraWindowAllowed; }
    void SetExtraWindowAllowed(bool Value);
    // Set once the left caption took its place in a column of left captions.
    bool CaptionsAligned() const { return m_captionsAligned; }
    void SetCaptionsAligned(bool Value) { m_captionsAligned = Value; }

    QPlainTextEdit *InnerMemo() const;
    Tmybtn *EditButton() const { return m_editButton; }

    // Paint's work after the background: border, editor place and colour, edit button,
    // error edge and caption places.
    void PaintFrame(TmyCanvas &Canvas);

    void SetEnabled(bool Value) override;
    void SetVisible(bool Value) override;
    void FocusGained() override;
    void FontChanged() override;
    // F4: EditInWindow and nothing else. Ctrl+A select all, Ctrl+F Search, F3 FindNext with
    // report, Shift+F3 FindPrevious; then OnKeyDown.
    void KeyDown(QObject *Sender, quint16 &Key, TShiftState Shift) override;
    // The editor has the focus.
    bool IsFocused() const override;

    // After a change of the text and its length check.
    TNotifyEvent OnChange;
    // The editor gains or loses the focus.
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;

protected:
    void Paint(QPainter &Canvas) override;
    void Moved() override;
    void Resize() override;

private:
    friend class MemoEditor;

    void editorChanged();
    // The editor's text as the memo holds it: the pieces of a line joined, LF between lines.
    QString editorText() const;
    // A position of the editor's document in editorText() and back.
    int textPos(int DocPos) const;
    int docPos(int TextPos) const;
    // The editor holds EditorText (LF between lines), a long line in pieces; one change.
    void fill(const QString &EditorText);
    // Inserts Text (LF between lines) at Cursor, replacing its selection; the lines it
    // begins are lines of their own, never pieces of the line it was inserted into.
    void insertAt(QTextCursor &Cursor, const QString &Text);
    // Block, longer than kMemoStueck, stands in pieces from now on (one change with the
    // caller's edit block).
    void stueckeBilden(const QTextBlock &Block);
    // The editor inside the border, the edit button shown or hidden at its corner.
    void placeInner();
    void placeCaptions();
    // Selects Length characters from Start in editorText() and focuses the editor.
    void selectMatch(int Start, int Length);
    QLabel *captionLabel(QPointer<QLabel> &Label, const QString &Text);
    void applyFont();

    MemoEditor *m_editor = nullptr;
    Tmybtn *m_editButton = nullptr;
    QPointer<QLabel> m_captionLeft;
    QPointer<QLabel> m_captionTop;
    QString m_fehlertext;
    QString m_nameFeld;
    QString m_capLinks;
    QString m_capOben;
    TColor m_colorReadonly = kColorReadonlyStil;
    int m_fehlerMinLength = 0;
    int m_fontInc = 0;
    int m_maxLength = 0;
    TScrollStyle m_scrollBars = ssNone;
    bool m_fehler = false;
    bool m_editBtn = true;
    bool m_wantTabs = false;
    bool m_wantReturns = true;
    bool m_wordWrap = true;
    bool m_extraWindowAllowed = true;
    bool m_captionsAligned = false;
    // The editor holds a line in pieces.
    bool m_stuecke = false;
};

} // namespace frigano
