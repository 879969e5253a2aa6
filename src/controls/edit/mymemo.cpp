/*
 * A multi-line memo control whose text, positions and lengths use CR LF, wrapping a QPlainTextEdit
 * (MemoEditor) that holds LF-separated blocks. Lines longer than kMemoStueck are kept as several
 * blocks, each after the first marked with the kFortsetzung block property; m_stuecke records that
 * such blocks may exist. editorText, textPos and docPos turn that block layout back into line text
 * and positions, which the memotext functions then map to CR LF. Every text change runs
 * editorChanged, which checks the minimum length and fires OnChange. The memo also drives search,
 * editing in a separate window, its captions, its frame and its error mark.
 */
#include "mymemo.h"

#include "editmemo.h"
#include "controls/edit/logic/memotext.h"

#include "controls/buttons/mybtn.h"
#include "controls/core/myform.h"
#include "controls/dialogs/messageboxes.h"

#include "draw/canvas.h"
#include "draw/controldraw.h"
#include "base/proginfo.h"
#include "base/textcollector.h"
#include "base/uiservices.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace frigano {

namespace {

// Virtual key codes, in the numbering KeyDown receives.
constexpr quint16 kVkA = 0x41;
constexpr quint16 kVkF = 0x46;
constexpr quint16 kVkF3 = 0x72;
constexpr quint16 kVkF4 = 0x73;
constexpr int kEditButtonSize = 20;
// Colour of the editor between disabling and the next paint.
constexpr TColor kDisabledEditor = 0xF0F0F0;
// Marks a block of the editor that continues the line of the block before it.
constexpr int kFortsetzung = QTextFormat::UserProperty + 1;

bool fortsetzung(const QTextBlock &Block)
{
    // A block without the property reads as false and so starts a line of its own.
    return Block.blockFormat().boolProperty(kFortsetzung);
}

// Block no longer continues the line before it; one edit with what the caller's edit block
// holds.
void eigeneZeile(const QTextBlock &Block)
{
    QTextBlockFormat format = Block.blockFormat();
    format.clearProperty(kFortsetzung);
    // Writes the block's whole format back with only the mark removed.
    QTextCursor(Block).setBlockFormat(format);
}

// The breaks of the editor's raw text (between blocks, and Shift+Enter within one) as LF.
void zeilenumbrueche(QString &Text)
{
    for (QChar &c : Text) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) {
            c = u'\n';
        }
    }
}

void setBaseColor(QWidget *Widget, TColor Color)
{
    const QColor color = toQColor(Color);
    QPalette p = Widget->palette();
    // PaintFrame calls this on every paint, so the palette is set only when the colour differs.
    if (p.color(QPalette::Base) != color) {
        p.setColor(QPalette::Base, color);
        Widget->setPalette(p);
    }
}

TMouseButton mouseButton(Qt::MouseButton Button)
{
    // Any button other than right and middle maps to mbLeft.
    return Button == Qt::RightButton ? mbRight : Button == Qt::MiddleButton ? mbMiddle : mbLeft;
}

} // namespace

// The editor inside the memo: its keys reach the memo's KeyDown and OnKeyPress (with the
// editor as sender) before it edits, its mouse and focus events the memo's events. Keys are
// never passed on to the memo itself.
class MemoEditor : public QPlainTextEdit
{
public:
    explicit MemoEditor(TMyMemo *Memo)
        : QPlainTextEdit(Memo)
        , m_memo(Memo)
    { }

protected:
    void keyPressEvent(QKeyEvent *e) override
    {
        e->accept();
        if (routeKey(e)) {
            // The block count before the key shows afterwards whether Enter added a block.
            const int bloecke = document()->blockCount();
            const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
            QPlainTextEdit::keyPressEvent(e);
            // A paste by key (Ctrl+V, Shift+Insert) marks its blocks itself (insertAt).
            if (enter && m_memo->m_stuecke && document()->blockCount() > bloecke) {
                // Enter in a piece of a long line: the new block takes the piece's format
                // and would continue the line, but begins a line of its own.
                QTextCursor cursor = textCursor();
                if (fortsetzung(cursor.block())) {
                    // Joined to the previous edit block, so the Enter and the format change undo
                    // as one step.
                    cursor.joinPreviousEditBlock();
                    eigeneZeile(cursor.block());
                    cursor.endEditBlock();
                }
            }
        }
        // Accepted again after the base class, which may have ignored the key.
        e->accept();
    }

    // Every paste and drop (keys, context menu, middle click) arrives here. Only text is
    // taken: Qt 6.4's own insertion reads the first format of the data unchecked, and on X a
    // clipboard no program owns hands out data without any format.
    bool canInsertFromMimeData(const QMimeData *source) const override
    {
        return source && source->hasText();
    }

    void insertFromMimeData(const QMimeData *source) override
    {
        if (source && source->hasText()) {
            // insertAt leaves the cursor after the inserted text; the editor then takes that
            // cursor over.
            QTextCursor cursor = textCursor();
            m_memo->insertAt(cursor, source->text());
            setTextCursor(cursor);
            ensureCursorVisible();
        }
    }

    void keyReleaseEvent(QKeyEvent *e) override
    {
        QPlainTextEdit::keyReleaseEvent(e);
        e->accept();
        quint16 key = quint16(VirtualKeyFromQtKey(e->key()));
        // Only keys with a one-byte virtual key reach KeyUp, and auto-repeats do not.
        if (!e->isAutoRepeat() && key != 0 && key <= 0xFF) {
            m_memo->KeyUp(this, key, ShiftStateFromQt(e->modifiers()));
        }
    }

    void mousePressEvent(QMouseEvent *e) override
    {
        QPlainTextEdit::mousePressEvent(e);
        // Remembers a left press so that the release can count as a click.
        m_leftPressed = e->button() == Qt::LeftButton;
        if (m_memo->OnMouseDown) {
            m_memo->OnMouseDown(this, mouseButton(e->button()), shiftOf(e), mx(e), my(e));
        }
    }

    void mouseReleaseEvent(QMouseEvent *e) override
    {
        QPlainTextEdit::mouseReleaseEvent(e);
        // A click needs a left press and a left release inside the viewport; a drag that ends
        // outside it is no click.
        const bool click = m_leftPressed && e->button() == Qt::LeftButton
                           && viewport()->rect().contains(e->position().toPoint());
        m_leftPressed = false;
        if (click && m_memo->OnClick) {
            m_memo->OnClick(this);
        }
        if (m_memo->OnMouseUp) {
            m_memo->OnMouseUp(this, mouseButton(e->button()), shiftOf(e), mx(e), my(e));
        }
    }

    void mouseMoveEvent(QMouseEvent *e) override
    {
        QPlainTextEdit::mouseMoveEvent(e);
        if (m_memo->OnMouseMove) {
            m_memo->OnMouseMove(this, shiftOf(e), mx(e), my(e));
        }
    }

    void mouseDoubleClickEvent(QMouseEvent *e) override
    {
        QPlainTextEdit::mouseDoubleClickEvent(e);
        if (m_memo->OnDblClick) {
            m_memo->OnDblClick(this);
        }
    }

    void focusInEvent(QFocusEvent *e) override
    {
        QPlainTextEdit::focusInEvent(e);
        // Repaints the memo so that PaintFrame picks the colour for the new focus state.
        m_memo->update();
        if (m_memo->OnEnter) {
            // OnEnter and OnExit get the memo as sender, while the mouse and key events get the
            // editor.
            m_memo->OnEnter(m_memo);
        }
    }

    void focusOutEvent(QFocusEvent *e) override
    {
        QPlainTextEdit::focusOutEvent(e);
        m_memo->update();
        if (m_memo->OnExit) {
            m_memo->OnExit(m_memo);
        }
    }

private:
    static TShiftState shiftOf(const QMouseEvent *e)
    {
        return ShiftStateFromQt(e->modifiers(), e->buttons());
    }
    static int mx(const QMouseEvent *e) { return int(e->position().x()); }
    static int my(const QMouseEvent *e) { return int(e->position().y()); }

    // The memo's key handling; true when the editor is to handle the key as well.
    bool routeKey(QKeyEvent *e)
    {
        TMyForm *form = m_memo->ParentForm();
        const int qtKey = e->key();
        const Qt::KeyboardModifiers mods = e->modifiers();
        const bool dialogKey = qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter
                               || qtKey == Qt::Key_Escape;
        // Enter and Esc go to the form's dialog handling first unless the memo wants returns. When
        // the form takes the key, the editor does nothing with it.
        if (dialogKey && !m_memo->WantReturns() && form && form->DialogKeyPressed(e)) {
            return false;
        }
        quint16 key = quint16(VirtualKeyFromQtKey(qtKey));
        if (key != 0 && key <= 0xFF) {
            const TShiftState shift = ShiftStateFromQt(mods);
            // With KeyPreview the form sees the key before the memo.
            if (form && form->KeyPreview()) {
                form->KeyDown(form, key, shift);
            }
            // A handler that sets Key to 0 takes the key: the memo's KeyDown is then skipped, and
            // the editor does not handle the key either.
            if (key != 0) {
                m_memo->KeyDown(this, key, shift);
            }
            if (key == 0) {
                return false;
            }
        }
        const QString chars = KeyPressChars(qtKey, mods, e->text());
        QString kept;
        bool changed = false;
        // Each character the key produces passes the form's preview and OnKeyPress in turn, so
        // each handler can clear or replace it.
        for (const QChar c : chars) {
            QChar k = c;
            if (form && form->KeyPreview()) {
                form->KeyPress(form, k);
            }
            if (!k.isNull() && m_memo->OnKeyPress) {
                m_memo->OnKeyPress(this, k);
            }
            changed = changed || k != c;
            // Only non-null characters from code 32 up are kept for typing.
            if (!k.isNull() && k.unicode() >= 32) {
                kept.append(k);
            }
        }
        if (changed) {
            // A handler took or replaced characters: only what it left is typed.
            if (!kept.isEmpty() && !isReadOnly()) {
                insertPlainText(kept);
            }
            return false;
        }
        // An Alt combination with a letter or digit that the form's DialogChar takes is not handed
        // on to the editor.
        if (form && (mods & Qt::AltModifier) && e->text().size() == 1
            && e->text().at(0).isLetterOrNumber() && form->DialogChar(e->text().at(0))) {
            return false;
        }
        return true;
    }

    TMyMemo *m_memo;
    bool m_leftPressed = false;
};

TMyMemo::TMyMemo(QWidget *Owner)
    : TMyControl(Owner)
{
    // Default size, colour and border. The memo itself is no tab stop: as its focus proxy, the
    // editor takes the focus.
    resize(300, 250);
    SetColor(clWhite);
    SetBorderStyle(bsSingle);
    SetTabStop(false);

    m_editor = new MemoEditor(this);
    m_editor->setFrameShape(QFrame::NoFrame);
    // Tab moves the focus until SetWantTabs makes it a character.
    m_editor->setTabChangesFocus(true);
    m_editor->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setBaseColor(m_editor, Color());
    setFocusProxy(m_editor);
    // No scroll bars by default; SetScrollBars sets the editor's policies.
    SetScrollBars(ssNone);
    connect(m_editor, &QPlainTextEdit::textChanged, this, [this] { editorChanged(); });

    m_editButton = new Tmybtn(this);
    m_editButton->setObjectName(QStringLiteral("EditButton"));
    m_editButton->SetAutosize(false);
    m_editButton->SetFlat(true);
    m_editButton->SetImage(bi_edit);
    m_editButton->resize(kEditButtonSize, kEditButtonSize);
    m_editButton->SetHint(TranslateText(
            QStringLiteral("Text im Extrafenster bearbeiten (oder Taste F4 drücken)")));
    m_editButton->OnClick = [this](QObject *) { EditInWindow(); };
    // Lays out the editor and the edit button; placeInner decides whether the button shows.
    placeInner();
}

TMyMemo::~TMyMemo()
{
    // The caption labels are children of the parent widget, not of the memo, so they are deleted
    // here. A deleted or never built label reads as null through its QPointer.
    delete m_captionLeft;
    delete m_captionTop;
}

QString TMyMemo::GetText() const
{
    return MemoTextFromEditor(editorText());
}

void TMyMemo::SetText(const QString &Value)
{
    const QString text = MemoTextToEditor(Value);
    // An unchanged text is not set again, which keeps the editor's cursor, undo history and
    // pieces. The length is checked either way.
    if (text != editorText()) {
        fill(text);
    }
    CheckLength();
}

// The raw text, not toPlainText(): that gives a non-breaking space as a blank.
QString TMyMemo::editorText() const
{
    const QTextDocument *document = m_editor->document();
    QString text;
    // Without pieces the raw text is already the text. With pieces the blocks are joined, with an
    // LF only in front of a block that starts a line of its own. Example: blocks "aaa", "bbb"
    // (continuation) and "c" give "aaabbb\nc".
    if (!m_stuecke) {
        text = document->toRawText();
    } else {
        text.reserve(document->characterCount());
        for (QTextBlock b = document->begin(); b.isValid(); b = b.next()) {
            if (b != document->begin() && !fortsetzung(b)) {
                text.append(u'\n');
            }
            text.append(b.text());
        }
    }
    // Line separators from Shift+Enter become LF too, so in the memo's text a soft break is a line
    // break.
    zeilenumbrueche(text);
    return text;
}

int TMyMemo::textPos(int DocPos) const
{
    // Without pieces, document and text positions are the same.
    if (!m_stuecke) {
        return DocPos;
    }
    int stuecke = 0;
    const QTextDocument *document = m_editor->document();
    // Each continuation block at or before DocPos added one separator, which is subtracted.
    // Example: a 5000-character line cut at 4096 has its second block at 4097, and DocPos 4097
    // gives 4096.
    for (QTextBlock b = document->begin(); b.isValid() && b.position() <= DocPos; b = b.next()) {
        stuecke += fortsetzung(b) ? 1 : 0;
    }
    return DocPos - stuecke;
}

int TMyMemo::docPos(int TextPos) const
{
    const QTextDocument *document = m_editor->document();
    if (!m_stuecke) {
        return TextPos;
    }
    int stuecke = 0;
    // Adds one for each continuation block and returns at the first block whose last position (in
    // front of its separator) the shifted position reaches. Example: with the 5000-character line
    // cut at 4096, TextPos 4100 passes the first block (end 4096) and gives 4101 in the second. A
    // position past the text gives the document's end.
    for (QTextBlock b = document->begin(); b.isValid(); b = b.next()) {
        stuecke += fortsetzung(b) ? 1 : 0;
        if (TextPos + stuecke <= b.position() + b.length() - 1) {
            return TextPos + stuecke;
        }
    }
    return document->characterCount() - 1;
}

void TMyMemo::fill(const QString &EditorText)
{
    // Rebuilds the editor from LF text. Without long lines this is a plain setPlainText; with them
    // an LF goes in at each piece start, and the blocks behind those LFs are marked as
    // continuations.
    const QList<qsizetype> anfaenge = MemoStueckanfaenge(EditorText);
    m_stuecke = !anfaenge.isEmpty();
    if (!m_stuecke) {
        m_editor->setPlainText(EditorText);
        return;
    }
    QString stuecke;
    stuecke.reserve(EditorText.size() + anfaenge.size());
    qsizetype von = 0;
    for (const qsizetype anfang : anfaenge) {
        stuecke.append(QStringView(EditorText).mid(von, anfang - von));
        stuecke.append(u'\n');
        von = anfang;
    }
    stuecke.append(QStringView(EditorText).mid(von));
    {
        // One change for the memo's handlers, once the pieces are marked.
        const QSignalBlocker ruhe(m_editor);
        m_editor->setPlainText(stuecke);
        QTextDocument *document = m_editor->document();
        QTextCursor cursor(document);
        cursor.beginEditBlock();
        QTextBlockFormat format;
        format.setProperty(kFortsetzung, true);
        // The piece after the i-th break starts behind i + 1 inserted separators.
        qsizetype i = 0;
        for (QTextBlock b = document->begin(); b.isValid() && i < anfaenge.size(); b = b.next()) {
            // Example: piece starts 4096 and 8192 give marked blocks at 4097 and 8194.
            if (b.position() == anfaenge.at(i) + i + 1) {
                cursor.setPosition(b.position());
                cursor.mergeBlockFormat(format);
                ++i;
            }
        }
        cursor.endEditBlock();
        // Without this, removing the marks would be a step of its own in the undo history; a newly
        // filled text starts with an empty history.
        document->clearUndoRedoStacks();
    }
    // The editor's signals were blocked, so the length check and OnChange run here, once.
    editorChanged();
}

void TMyMemo::insertAt(QTextCursor &Cursor, const QString &Text)
{
    // One change: the document lays its blocks out once, at the end, after the long ones were
    // cut into pieces (a block laid out whole takes time with the square of its length).
    Cursor.beginEditBlock();
    const int von = Cursor.selectionStart();
    Cursor.insertText(Text);
    const int bis = Cursor.position();
    QTextDocument *document = m_editor->document();
    const QTextBlock erster = document->findBlock(von);
    const QTextBlock letzter = document->findBlock(bis);
    // Inserted line breaks begin lines of their own: each block after the first one touched, up to
    // and including the last, loses its continuation mark.
    if (m_stuecke) {
        for (QTextBlock b = erster; b != letzter && b.isValid();) {
            b = b.next();
            if (fortsetzung(b)) {
                eigeneZeile(b);
            }
        }
    }
    // Then each touched block longer than kMemoStueck is cut. naechster is read before the cut,
    // since the cut puts the new pieces between b and its old successor.
    for (QTextBlock b = erster; b.isValid();) {
        const QTextBlock naechster = b.next();
        // length() counts the block separator, hence the minus one.
        if (b.length() - 1 > kMemoStueck) {
            stueckeBilden(b);
        }
        if (b == letzter) {
            break;
        }
        b = naechster;
    }
    Cursor.endEditBlock();
}

void TMyMemo::stueckeBilden(const QTextBlock &Block)
{
    // Cuts one block at its piece starts. The new blocks copy Block's format with the mark set, so
    // the first block's own format, and any mark it has, stays as it is.
    const QList<qsizetype> anfaenge = MemoStueckanfaenge(Block.text());
    if (anfaenge.isEmpty()) {
        return;
    }
    // Set here too, so that editorText and the position mapping switch to walking the blocks.
    m_stuecke = true;
    QTextBlockFormat format = Block.blockFormat();
    format.setProperty(kFortsetzung, true);
    QTextCursor cursor(Block);
    const int anfang = Block.position();
    // From the last piece back: the places in front stay where they are.
    for (qsizetype i = anfaenge.size() - 1; i >= 0; --i) {
        cursor.setPosition(anfang + int(anfaenge.at(i)));
        // Each new block keeps the character format found at the cut.
        cursor.insertBlock(format, cursor.charFormat());
    }
}

QStringList TMyMemo::Lines() const
{
    const QString text = editorText();
    // An empty text gives no lines, not one empty line; a text ending in LF gives an empty last
    // line.
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

void TMyMemo::SetLines(const QStringList &Value)
{
    SetText(Value.join(QStringLiteral("\r\n")));
}

int TMyMemo::TextLength() const
{
    // Counted in memo form: each inner line break counts 2, trailing ones count nothing.
    return MemoEditorTextLength(editorText());
}

bool TMyMemo::CheckLength()
{
    // The error stands while the text is shorter than m_fehlerMinLength; the return value is true
    // when the length is fine.
    SetFehler(TextLength() < m_fehlerMinLength);
    update();
    return !m_fehler;
}

void TMyMemo::InsertText(const QString &Text, bool Focus)
{
    const QString text = editorText();
    // The insert position is chosen in memo form (CR LF), then mapped back to an editor position
    // and through docPos to a document position.
    const int at = MemoInsertPosition(MemoTextFromEditor(text), SelStart());
    QTextCursor cursor = m_editor->textCursor();
    cursor.setPosition(docPos(EditorPosFromMemo(text, at)));
    insertAt(cursor, MemoTextToEditor(Text));
    m_editor->setTextCursor(cursor);
    if (Focus) {
        m_editor->setFocus();
    }
}

void TMyMemo::Clear()
{
    // No pieces remain once the text is gone, so textPos and docPos fall back to identity.
    m_stuecke = false;
    m_editor->clear();
}

void TMyMemo::SelectAll()
{
    m_editor->selectAll();
}

int TMyMemo::SelStart() const
{
    const QTextCursor cursor = m_editor->textCursor();
    // The document position goes through textPos to a line text position, then to a memo position
    // in which each break counts 2.
    return MemoPosFromEditor(editorText(), textPos(cursor.selectionStart()));
}

void TMyMemo::SetSelStart(int Value)
{
    QTextCursor cursor = m_editor->textCursor();
    cursor.setPosition(docPos(EditorPosFromMemo(editorText(), Value)));
    m_editor->setTextCursor(cursor);
}

int TMyMemo::SelLength() const
{
    const QString text = editorText();
    const QTextCursor cursor = m_editor->textCursor();
    // The difference of the two mapped ends, so each line break inside the selection counts 2.
    return MemoPosFromEditor(text, textPos(cursor.selectionEnd()))
           - MemoPosFromEditor(text, textPos(cursor.selectionStart()));
}

void TMyMemo::SetSelLength(int Value)
{
    const QString text = editorText();
    QTextCursor cursor = m_editor->textCursor();
    const int start = cursor.selectionStart();
    const int memoStart = MemoPosFromEditor(text, textPos(start));
    cursor.setPosition(start);
    // The anchor stays at the start, and the end lies Value memo characters after it; a negative
    // Value gives an empty selection.
    cursor.setPosition(docPos(EditorPosFromMemo(text, memoStart + std::max(Value, 0))),
                       QTextCursor::KeepAnchor);
    m_editor->setTextCursor(cursor);
}

void TMyMemo::Search(const QString &Text)
{
    if (m_editor->document()->isEmpty()) {
        return;
    }
    if (!Text.isEmpty()) {
        // A given text becomes the shared search text and is looked for without a message when it
        // is not found.
        progInfo().SuchText = Text;
        FindNext(false);
        return;
    }
    QString text = progInfo().SuchText;
    // Without one, the user is asked, starting from the last search text; a confirmed text is
    // searched with a message when not found.
    if (InputDlgText(QStringLiteral("Text suchen"), QStringLiteral("Text"), text, bi_Search)) {
        progInfo().SuchText = text;
        FindNext(true);
    }
}

void TMyMemo::FindNext(bool Report)
{
    if (m_editor->document()->isEmpty()) {
        return;
    }
    const QString text = progInfo().SuchText;
    if (text.isEmpty()) {
        // There is no search text yet, so Search asks for one.
        Search();
        return;
    }
    // Lines come from editorText split on LF, so the line starts MemoFindNext counts (each line
    // plus 2) agree with the memo positions of SelStart.
    if (const auto match = MemoFindNext(Lines(), text, SelStart(), SelLength())) {
        // match->Start is a memo position; EditorPosFromMemo and then docPos inside selectMatch
        // bring it into the document.
        selectMatch(EditorPosFromMemo(editorText(), match->Start), int(text.size()));
    } else if (Report) {
        ShowInfoCaption(QStringLiteral("Vorwärtssuche"),
                        QStringLiteral("Der Suchtext \"%a\" wurde nicht gefunden.|") + text);
    }
}

void TMyMemo::FindPrevious()
{
    const QString text = progInfo().SuchText;
    const auto notFound = [&text] {
        ShowInfoCaption(QStringLiteral("Rückwärtssuche"),
                        QStringLiteral("Der Suchtext \"%a\" wurde nicht gefunden.|") + text);
    };
    // Unlike FindNext, an empty memo reports the text as not found.
    if (m_editor->document()->isEmpty()) {
        notFound();
        return;
    }
    if (text.isEmpty()) {
        Search();
        return;
    }
    if (const auto match = MemoFindPrevious(Lines(), text, SelStart())) {
        selectMatch(EditorPosFromMemo(editorText(), match->Start), int(text.size()));
    } else {
        notFound();
    }
}

void TMyMemo::selectMatch(int Start, int Length)
{
    QTextCursor cursor = m_editor->textCursor();
    // Start and Length are editor positions; docPos adds the separators of pieces in front.
    cursor.setPosition(docPos(Start));
    cursor.setPosition(docPos(Start + Length), QTextCursor::KeepAnchor);
    m_editor->setTextCursor(cursor);
    // The focus moves only where the editor can take it.
    if (Enabled() && m_editor->isVisibleTo(window()) && m_editor->isEnabled()) {
        m_editor->setFocus();
    }
}

void TMyMemo::EditInWindow()
{
    if (!m_extraWindowAllowed) {
        return;
    }
    // A modal window with a memo of its own. The text, length limit and caret go in; when Execute
    // returns true, the text and caret come back.
    tEditmemo window;
    window.Memo->SetText(GetText());
    window.Memo->SetMaxLength(m_maxLength);
    window.Memo->SetSelStart(SelStart());
    if (window.Execute()) {
        SetText(window.Memo->GetText());
        SetSelStart(window.Memo->SelStart());
    }
}

void TMyMemo::SetFehler(bool Value)
{
    if (m_fehler != Value) {
        m_fehler = Value;
        update();
    }
}

void TMyMemo::SetCapLinks(const QString &Value)
{
    m_capLinks = Value;
    if (QLabel *label = captionLabel(m_captionLeft, Value)) {
        // In the parent's coordinates: 4 pixels left of the memo, 2 below its top. Resetting
        // m_captionsAligned lets placeCaptions recompute the x position.
        label->move(x() - label->width() - 4, y() + 2);
    }
    m_captionsAligned = false;
}

void TMyMemo::SetCapOben(const QString &Value)
{
    m_capOben = Value;
    if (QLabel *label = captionLabel(m_captionTop, Value)) {
        // Above the memo, with a gap of 2 pixels.
        label->move(x(), y() - label->height() - 2);
    }
}

QLabel *TMyMemo::CaptionLeft() const
{
    return m_captionLeft;
}

QLabel *TMyMemo::CaptionTop() const
{
    return m_captionTop;
}

QLabel *TMyMemo::captionLabel(QPointer<QLabel> &Label, const QString &Text)
{
    if (Text.isEmpty()) {
        // An empty caption removes the label, and the QPointer then reads null.
        delete Label;
        return nullptr;
    }
    if (!Label) {
        // A sibling of the memo in the parent, so it can stand outside the memo's rectangle; it
        // lets mouse events pass through.
        Label = new QLabel(parentWidget());
        Label->setTextFormat(Qt::PlainText);
        Label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    Label->setText(Text);
    Label->setFont(font());
    Label->adjustSize();
    // Shown only while the memo is not hidden and has a parent.
    Label->setVisible(!isHidden() && parentWidget());
    return Label;
}

void TMyMemo::placeCaptions()
{
    QWidget *parent = parentWidget();
    for (QLabel *label : {m_captionLeft.data(), m_captionTop.data()}) {
        if (!label) {
            continue;
        }
        // Follows the memo into a new parent.
        if (label->parentWidget() != parent) {
            label->setParent(parent);
        }
        label->setVisible(!isHidden() && parent);
    }
    if (m_captionLeft) {
        // Once m_captionsAligned is set, the left label keeps its x and only follows the memo's y.
        const int left = m_captionsAligned ? m_captionLeft->x() : x() - m_captionLeft->width() - 4;
        m_captionLeft->move(left, y() + 2);
    }
    if (m_captionTop) {
        m_captionTop->move(x(), y() - m_captionTop->height() - 2);
    }
}

void TMyMemo::SetColorReadonly(TColor Value)
{
    m_colorReadonly = Value;
    update();
}

void TMyMemo::SetEditBtn(bool Value)
{
    m_editBtn = Value;
    placeInner();
    update();
}

void TMyMemo::SetFontInc(int Value)
{
    m_fontInc = Value;
    applyFont();
}

bool TMyMemo::ReadOnly() const
{
    return m_editor->isReadOnly();
}

void TMyMemo::SetReadOnly(bool Value)
{
    m_editor->setReadOnly(Value);
    // The edit button's visibility depends on ReadOnly, so the layout is redone.
    placeInner();
    update();
}

void TMyMemo::SetScrollBars(TScrollStyle Value)
{
    m_scrollBars = Value;
    const bool vertical = Value == ssVertical || Value == ssBoth;
    const bool horizontal = Value == ssHorizontal || Value == ssBoth;
    // Always on or always off, so the bars never come and go with the text.
    m_editor->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    m_editor->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn
                                                      : Qt::ScrollBarAlwaysOff);
}

void TMyMemo::SetWantTabs(bool Value)
{
    m_wantTabs = Value;
    // With tabs wanted, Tab is typed instead of moving the focus.
    m_editor->setTabChangesFocus(!Value);
}

void TMyMemo::SetWordWrap(bool Value)
{
    m_wordWrap = Value;
    m_editor->setLineWrapMode(Value ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TMyMemo::SetExtraWindowAllowed(bool Value)
{
    m_extraWindowAllowed = Value;
    placeInner();
    update();
}

QPlainTextEdit *TMyMemo::InnerMemo() const
{
    return m_editor;
}

void TMyMemo::PaintFrame(TmyCanvas &Canvas)
{
    const bool bordered = BorderStyle() == bsSingle;
    // The border is drawn only with a single border style and when the canvas has a painter.
    if (bordered && Canvas.Handle()) {
        DrawControlBorder(*Canvas.Handle(), rect(), false, 0, 0, false);
    }
    // The layout is checked on every paint, which also covers enabled changes that come from a
    // parent.
    placeInner();
    const TStil &stil = currentStil();
    // The state the user meets: disabled also inside a disabled parent.
    const bool enabled = isEnabled();
    TColor color = StateColor(enabled, IsFocused(), ReadOnly());
    // A chosen read-only colour replaces the state colour only for an enabled, unfocused,
    // read-only memo; kColorReadonlyStil keeps the state colour.
    if (enabled && !IsFocused() && ReadOnly() && m_colorReadonly != kColorReadonlyStil) {
        color = m_colorReadonly;
    }
    setBaseColor(m_editor, color);
    // The error mark is an accent line along the left and top edges, drawn only with a border and
    // while the memo is enabled.
    if (bordered && m_fehler && enabled) {
        Canvas.SetPenColor(stil.FarbeAkzent);
        Canvas.MoveTo(0, height() - 1);
        Canvas.LineTo(0, 0);
        Canvas.LineTo(width() - 1, 0);
    }
    placeCaptions();
}

void TMyMemo::Paint(QPainter &Canvas)
{
    TMyControl::Paint(Canvas);
    TCanvasOri canvas(&Canvas);
    PaintFrame(canvas);
}

void TMyMemo::Moved()
{
    placeCaptions();
}

void TMyMemo::Resize()
{
    placeInner();
    TMyControl::Resize();
}

void TMyMemo::placeInner()
{
    const QRect inner = BorderStyle() == bsSingle ? GetInnerRect() : rect();
    if (m_editor->geometry() != inner) {
        m_editor->setGeometry(inner);
    }
    // The edit button needs the switch, the extra window allowed, and an enabled, writable memo.
    const bool button = m_editBtn && m_extraWindowAllowed && isEnabled() && !ReadOnly();
    // The visibility is touched only when it differs, as each paint runs this.
    if (m_editButton->isHidden() == button) {
        m_editButton->setVisible(button);
    }
    if (m_extraWindowAllowed) {
        // Bottom-left corner of the inner rectangle, raised above the editor.
        m_editButton->move(1, inner.y() + inner.height() - m_editButton->height());
        m_editButton->raise();
    }
}

void TMyMemo::SetEnabled(bool Value)
{
    TMyControl::SetEnabled(Value);
    // The editor turns grey at once; the next paint sets the state's colour through PaintFrame.
    setBaseColor(m_editor, Value ? Color() : kDisabledEditor);
    placeInner();
}

void TMyMemo::SetVisible(bool Value)
{
    TMyControl::SetVisible(Value);
    placeCaptions();
}

void TMyMemo::FocusGained()
{
    m_editor->setFocus();
}

void TMyMemo::FontChanged()
{
    applyFont();
}

void TMyMemo::applyFont()
{
    QFont f = font();
    // The increase applies only to a font sized in points; a font sized in pixels reports
    // pointSizeF -1.
    if (m_fontInc != 0 && f.pointSizeF() > 0) {
        f.setPointSizeF(f.pointSizeF() + m_fontInc);
    }
    m_editor->setFont(f);
    update();
}

void TMyMemo::KeyDown(QObject *Sender, quint16 &Key, TShiftState Shift)
{
    const bool plain = !(Shift & (ssShift | ssCtrl | ssAlt));
    const bool ctrl = (Shift & ssCtrl) && !(Shift & ssAlt);
    // F4 without modifiers opens the extra window and returns, so TMyControl::KeyDown does not see
    // it; the key is not zeroed.
    if (Key == kVkF4 && plain && m_extraWindowAllowed && Enabled() && !ReadOnly()) {
        EditInWindow();
        return;
    }
    if (Enabled() && ctrl && Key == kVkA) {
        SelectAll();
    } else if (Enabled() && ctrl && Key == kVkF) {
        Search();
    } else if (Key == kVkF3 && plain) {
        FindNext(true);
    } else if (Key == kVkF3 && (Shift & (ssShift | ssCtrl | ssAlt)) == ssShift) {
        FindPrevious();
    }
    // All other keys, and the shortcuts handled above apart from F4, still go to
    // TMyControl::KeyDown.
    TMyControl::KeyDown(Sender, Key, Shift);
}

bool TMyMemo::IsFocused() const
{
    return m_editor->hasFocus();
}

void TMyMemo::editorChanged()
{
    CheckLength();
    if (OnChange) {
        OnChange(this);
    }
}

} // namespace frigano
