/*
 * Exercises TMyMemo through its public calls and through key clicks on its inner QPlainTextEdit,
 * checking text, caret and selection as the memo reports them against what the editor holds.
 * Positions and lengths seen from the memo count each line break as the two characters CR LF,
 * while the editor keeps one block per line or per piece of a long line. The UiTest fixture
 * catches searches, prompts and messages in ui.requests and feeds ui.inputs, and answerNextModal
 * queues the steps run in a modal window before the key or call that opens it.
 */
#include "controls/buttons/mybtn.h"
#include "controls/core/myform.h"
#include "controls/edit/editmemo.h"
#include "controls/edit/logic/memotext.h"
#include "controls/edit/mymemo.h"

#include "draw/screen.h"
#include "draw/stil.h"
#include "base/proginfo.h"

#include "support/recordingcanvas.h"
#include "support/uitest.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace frigano {
namespace {

using MemoTest = test::UiTest;
using test::clickOn;
using test::inspect;

// Reads the editor's base colour, which the tests below see change with the enabled, error and
// read-only states.
TColor editorColor(const TMyMemo &memo)
{
    return fromQColor(memo.InnerMemo()->palette().color(QPalette::Base));
}

// Records every drawing call and setter that PaintFrame makes; an empty list means no error edge
// is drawn.
QStringList paintCalls(TMyMemo &memo)
{
    test::RecordingCanvas canvas;
    canvas.recordSetters = true;
    memo.PaintFrame(canvas);
    return canvas.calls;
}

TEST_F(MemoTest, TooShortTextIsMarkedOnTheLeftAndTopBorder)
{
    TMyForm form;
    auto *memo = new TMyMemo(&form);
    memo->SetFehlerMinLength(10);
    int changes = 0;
    memo->OnChange = [&](QObject *) { ++changes; };

    // TextLength leaves out the trailing empty lines, so the nine digits count 9 and stay below
    // the minimum of 10; setting the text fires OnChange once.
    memo->SetText(QStringLiteral("123456789\r\n\r\n"));
    EXPECT_EQ(memo->TextLength(), 9);
    EXPECT_TRUE(memo->Fehler());
    EXPECT_EQ(changes, 1);
    // The edge starts at the bottom of the left side, runs up to the corner and then along the top
    // to the right end.
    const QStringList errorEdge = {QStringLiteral("SetPenColor 0000FF"),
                                   QStringLiteral("MoveTo(0,249)"),
                                   QStringLiteral("LineTo(0,0)"),
                                   QStringLiteral("LineTo(299,0)")};
    EXPECT_EQ(paintCalls(*memo), errorEdge);

    // Disabling hides the edge even though the text is still too short, and the editor turns to
    // the inactive colour.
    memo->SetEnabled(false);
    EXPECT_TRUE(paintCalls(*memo).isEmpty()) << "a disabled memo shows no error";
    EXPECT_EQ(editorColor(*memo), currentStil().FarbeInaktiv);
    memo->SetEnabled(true);

    // A tenth digit typed at position 9 lifts the error, removes the edge and brings back the
    // normal colour.
    memo->SetSelStart(9);
    QTest::keyClicks(memo->InnerMemo(), QStringLiteral("0"));
    EXPECT_EQ(memo->GetText(), QStringLiteral("1234567890\r\n\r\n"));
    EXPECT_FALSE(memo->Fehler());
    EXPECT_TRUE(paintCalls(*memo).isEmpty());
    EXPECT_EQ(editorColor(*memo), currentStil().FarbeNormal);
}

TEST_F(MemoTest, ReadOnlyMemoHasNoEditWindow)
{
    TMyForm form;
    auto *memo = new TMyMemo(&form);
    memo->SetText(QStringLiteral("fest"));
    EXPECT_FALSE(memo->EditButton()->isHidden());
    EXPECT_EQ(memo->EditButton()->pos(), QPoint(1, 229));

    // Read-only hides the edit button and makes F4 open nothing.
    memo->SetReadOnly(true);
    EXPECT_TRUE(memo->EditButton()->isHidden());
    QTest::keyClick(memo->InnerMemo(), Qt::Key_F4); // a modal here would fail the test
    // The editor colour is read only after a PaintFrame run here.
    paintCalls(*memo);
    EXPECT_EQ(editorColor(*memo), TColor(0xE0E0E0));
    // SetColorReadonly replaces the default read-only colour.
    memo->SetColorReadonly(0xC0FFFF);
    paintCalls(*memo);
    EXPECT_EQ(editorColor(*memo), TColor(0xC0FFFF));

    memo->SetReadOnly(false);
    // The button also hides on an editable memo once SetEditBtn is off.
    memo->SetEditBtn(false);
    EXPECT_TRUE(memo->EditButton()->isHidden());
}

TEST_F(MemoTest, F3AndShiftF3WalkThroughTheLinesFirstHits)
{
    TMyMemo memo;
    memo.SetLines({QStringLiteral("Alpha beta"),
                   QStringLiteral("gamma Beta beta"),
                   QStringLiteral("delta"),
                   QStringLiteral("BETA")});
    // With CR LF, line two starts at 12, line three at 29 and line four at 36; the case-blind hits
    // are "beta" at 6, "Beta" at 18 and "BETA" at 36, and the second hit in line two, at 23, is
    // passed over, so F3 stops only at each line's first hit.
    memo.SetSelStart(0);
    progInfo().SuchText = QStringLiteral("beta");
    QPlainTextEdit *editor = memo.InnerMemo();
    QStringList found;
    const auto press = [&](Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(editor, Qt::Key_F3, modifiers);
        found.append(QStringLiteral("%1+%2 %3")
                             .arg(memo.SelStart())
                             .arg(memo.SelLength())
                             .arg(editor->textCursor().selectedText()));
    };
    // The fourth F3 finds nothing past 36, keeps the selection and raises the forward-search
    // message; the third Shift+F3 likewise stays on 6 and raises the backward one, which makes the
    // two requests.
    for (int i = 0; i < 4; ++i) {
        press(Qt::NoModifier);
    }
    for (int i = 0; i < 3; ++i) {
        press(Qt::ShiftModifier);
    }
    EXPECT_EQ(found,
              (QStringList{QStringLiteral("6+4 beta"),
                           QStringLiteral("18+4 Beta"),
                           QStringLiteral("36+4 BETA"),
                           QStringLiteral("36+4 BETA"),
                           QStringLiteral("18+4 Beta"),
                           QStringLiteral("6+4 beta"),
                           QStringLiteral("6+4 beta")}));
    ASSERT_EQ(ui.requests.size(), 2);
    EXPECT_EQ(ui.requests.at(0).caption, QStringLiteral("Vorwärtssuche"));
    EXPECT_EQ(ui.requests.at(0).text, QStringLiteral("Der Suchtext \"beta\" wurde nicht gefunden."));
    EXPECT_EQ(ui.requests.at(1).caption, QStringLiteral("Rückwärtssuche"));
}

TEST_F(MemoTest, CtrlFAsksForTheSharedSearchText)
{
    TMyMemo empty;
    // With no text, Ctrl+F raises no prompt.
    QTest::keyClick(empty.InnerMemo(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(ui.requests.isEmpty()) << "an empty memo asks nothing";

    TMyMemo memo;
    memo.SetText(QStringLiteral("eins\r\nzwei (2)"));
    progInfo().SuchText = QStringLiteral("vorher");
    ui.inputs = {QStringLiteral("(2")};
    // The prompt's answer replaces the shared SuchText, and "(2" is matched as plain text at 11:
    // "eins" and CR LF take 6 and "zwei " 5 more.
    QTest::keyClick(memo.InnerMemo(), Qt::Key_F, Qt::ControlModifier);
    ASSERT_EQ(ui.requests.size(), 1);
    EXPECT_EQ(ui.requests.at(0).kind, QStringLiteral("input"));
    EXPECT_EQ(ui.requests.at(0).text, QStringLiteral("Text suchen"));
    EXPECT_EQ(progInfo().SuchText, QStringLiteral("(2"));
    EXPECT_EQ(memo.SelStart(), 11);
    EXPECT_EQ(memo.SelLength(), 2);

    // Search with a text keeps quiet about a miss.
    memo.Search(QStringLiteral("drei"));
    // Search with a text also stores that text as SuchText.
    EXPECT_EQ(ui.requests.size(), 1);
    EXPECT_EQ(progInfo().SuchText, QStringLiteral("drei"));
}

TEST_F(MemoTest, InsertTextAppendsAtTheEndAndSpeaksCrLf)
{
    TMyMemo memo;
    // Caret 6 sits after "cd", the end of the text before the trailing breaks; the insert lands
    // after all ten characters and the caret moves to 10 + 3 = 13.
    memo.SetText(QStringLiteral("ab\r\ncd\r\n\r\n"));
    memo.SetSelStart(6);
    memo.InsertText(QStringLiteral("X\r\n"), false);
    EXPECT_EQ(memo.GetText(), QStringLiteral("ab\r\ncd\r\n\r\nX\r\n"))
            << "the caret at the end of the text goes past the trailing breaks";
    EXPECT_EQ(memo.SelStart(), 13);

    // Inserting at 1 splits "ab" and leaves the caret at 1 + 4 = 5, just before "b".
    memo.SetSelStart(1);
    memo.InsertText(QStringLiteral("-\r\n-"), false);
    EXPECT_EQ(memo.Lines().first(), QStringLiteral("a-"));
    EXPECT_EQ(memo.SelStart(), 5);
    // Four characters from 5 cover "b", CR LF and "c"; the editor shows the break as one U+2029
    // separator, as QTextCursor::selectedText does.
    memo.SetSelLength(4);
    EXPECT_EQ(memo.SelLength(), 4);
    EXPECT_EQ(memo.InnerMemo()->textCursor().selectedText(), QStringLiteral("b\u2029c"));
}

// A line longer than kMemoStueck stands in the editor in pieces; the text, its length,
// positions, the search and editing see the whole line, and a non-breaking space stays one.
TEST_F(MemoTest, ALongLineStandsInPiecesAndIsReadWhole)
{
    TMyForm form;
    auto *memo = new TMyMemo(&form);
    QString lang;
    // The repeated text holds non-breaking spaces, so the test also sees that they survive the cut
    // into pieces.
    while (lang.size() < 3 * kMemoStueck) {
        lang += QStringLiteral("Wand\u00a0Nord");
    }
    // A hit across the first piece's end.
    lang.replace(kMemoStueck - 2, 5, QStringLiteral("SUCHE"));
    const QString text = QStringLiteral("kurz\r\n") + lang + QStringLiteral("\r\nEnde");
    memo->SetText(text);
    const QTextDocument *dokument = memo->InnerMemo()->document();
    EXPECT_GT(dokument->blockCount(), 3);
    for (QTextBlock b = dokument->begin(); b.isValid(); b = b.next()) {
        // Every block's text, without its block end, fits in kMemoStueck.
        EXPECT_LE(b.length() - 1, kMemoStueck);
    }
    EXPECT_EQ(memo->GetText(), text);
    EXPECT_EQ(memo->TextLength(), text.size());
    EXPECT_EQ(memo->Lines(), (QStringList{QStringLiteral("kurz"), lang, QStringLiteral("Ende")}));

    // 6 is "kurz" plus CR LF, so start is the memo position of SUCHE, two characters before the
    // first piece ends.
    const int start = 6 + kMemoStueck - 2;
    memo->SetSelStart(start + 3);
    EXPECT_EQ(memo->SelStart(), start + 3);
    memo->SetSelStart(0);
    // The lower-case search finds the word across the piece boundary.
    memo->Search(QStringLiteral("suche"));
    EXPECT_EQ(memo->SelStart(), start);
    EXPECT_EQ(memo->SelLength(), 5);

    // Enter in the middle of a piece and a paste of two lines break the line there only;
    // undo takes each back.
    form.show();
    QPlainTextEdit *editor = memo->InnerMemo();
    // Enter at start + 10 falls inside a piece; the memo text must gain a single CR LF there and
    // nothing elsewhere.
    memo->SetSelStart(start + 10);
    editor->setFocus();
    QTest::keyClick(editor, Qt::Key_Return);
    QString erwartet = text;
    erwartet.insert(start + 10, QStringLiteral("\r\n"));
    EXPECT_EQ(memo->GetText(), erwartet);
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(memo->GetText(), text);
    // The two-line paste lands two pieces further on, again in the middle of the long line.
    memo->SetSelStart(start + 2 * kMemoStueck);
    ClipboardSetTextW(QStringLiteral("1\r\n2"));
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    erwartet = text;
    erwartet.insert(start + 2 * kMemoStueck, QStringLiteral("1\r\n2"));
    EXPECT_EQ(memo->GetText(), erwartet);
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(memo->GetText(), text);
    // InsertText at a piece position breaks the line just as typing does.
    memo->SetSelStart(start);
    memo->InsertText(QStringLiteral("-\r\n"), false);
    erwartet = text;
    erwartet.insert(start, QStringLiteral("-\r\n"));
    EXPECT_EQ(memo->GetText(), erwartet);

    // A short text again: one block a line.
    memo->SetText(QStringLiteral("a\u00a0b\r\nc"));
    // Short lines again take one block each, and the non-breaking space comes back unchanged.
    EXPECT_EQ(dokument->blockCount(), 2);
    EXPECT_EQ(memo->GetText(), QStringLiteral("a\u00a0b\r\nc"));
}

// A long line pasted, into the empty memo or into the middle of a line, stands in the editor
// in pieces as a text set whole does: the memo reads the whole line, the caret stands behind
// the paste and one undo takes it back; pasted short lines give one block a line.
TEST_F(MemoTest, APastedLongLineStandsInPiecesAndIsReadWhole)
{
    TMyForm form;
    auto *memo = new TMyMemo(&form);
    form.show();
    QPlainTextEdit *editor = memo->InnerMemo();
    editor->setFocus();
    const QTextDocument *dokument = editor->document();
    // Length of the longest block in the editor, without its block end.
    const auto laengsterBlock = [dokument] {
        int laengster = 0;
        for (QTextBlock b = dokument->begin(); b.isValid(); b = b.next()) {
            laengster = std::max(laengster, b.length() - 1);
        }
        return laengster;
    };
    QString lang;
    // At least five pieces' worth, so the paste must be cut into five blocks or more.
    while (lang.size() < 5 * kMemoStueck) {
        lang += QStringLiteral("Raumnotiz");
    }
    ClipboardSetTextW(lang);
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(memo->GetText(), lang);
    EXPECT_GE(dokument->blockCount(), 5);
    EXPECT_LE(laengsterBlock(), kMemoStueck);
    EXPECT_EQ(memo->Lines(), QStringList{lang});
    EXPECT_EQ(memo->TextLength(), lang.size());
    // Stores a picture of the form for the test run.
    test::saveShot(&form, QStringLiteral("memo_lange_zeile_eingefuegt"));

    memo->SetText(QStringLiteral("Anfang Ende"));
    memo->SetSelStart(7);
    // Two long lines pasted into the middle of a short one.
    ClipboardSetTextW(lang + QStringLiteral("\r\n") + lang);
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(memo->GetText(),
              QStringLiteral("Anfang ") + lang + QStringLiteral("\r\n") + lang
                      + QStringLiteral("Ende"));
    EXPECT_LE(laengsterBlock(), kMemoStueck);
    EXPECT_EQ(memo->Lines().size(), 2);
    // The caret stands behind the paste: 7 for "Anfang ", both long lines and 2 for the CR LF
    // between them.
    EXPECT_EQ(memo->SelStart(), 7 + 2 * lang.size() + 2);
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(memo->GetText(), QStringLiteral("Anfang Ende"));

    memo->SetText(QString());
    // Short pasted lines give one block each: three lines, three blocks.
    ClipboardSetTextW(QStringLiteral("a\r\nb\r\nc"));
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(memo->GetText(), QStringLiteral("a\r\nb\r\nc"));
    EXPECT_EQ(dokument->blockCount(), 3);
}

TEST_F(MemoTest, CaptionLabelsStandOnTheParent)
{
    TMyForm form;
    auto *memo = new TMyMemo(&form);
    memo->setGeometry(120, 60, 200, 100);
    memo->SetCapLinks(QStringLiteral("Bemerkung"));
    memo->SetCapOben(QStringLiteral("Oben"));
    QLabel *left = memo->CaptionLeft();
    QLabel *top = memo->CaptionTop();
    ASSERT_TRUE(left && top);
    EXPECT_EQ(left->parentWidget(), &form);
    // The left caption ends 4 pixels before the memo's left edge and sits 2 below its top; the top
    // caption ends 2 above the memo.
    EXPECT_EQ(left->pos(), QPoint(120 - left->width() - 4, 62));
    EXPECT_EQ(top->pos(), QPoint(120, 60 - top->height() - 2));

    // The captions are the form's children, so hiding the memo must hide them too.
    memo->SetVisible(false);
    EXPECT_TRUE(left->isHidden());
    memo->SetVisible(true);
    EXPECT_FALSE(left->isHidden());
    // Clearing the left caption deletes its label, leaving only the top caption's label on the
    // form.
    memo->SetCapLinks(QString());
    EXPECT_EQ(memo->CaptionLeft(), nullptr);
    EXPECT_EQ(form.findChildren<QLabel *>().size(), 1);
}

// On X the clipboard hands out a mime object without any format while no program owns it;
// every paste takes text only and leaves the memo alone without one.
TEST_F(MemoTest, PasteTakesOnlyText)
{
    TMyForm form;
    auto *memo = new TMyMemo(&form);
    memo->SetText(QStringLiteral("Raum"));
    form.show();
    QPlainTextEdit *editor = memo->InnerMemo();
    editor->setFocus();
    editor->moveCursor(QTextCursor::End);

    // An empty QMimeData holds no format at all; neither Ctrl+V nor Shift+Insert may change the
    // text.
    QGuiApplication::clipboard()->setMimeData(new QMimeData);
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(memo->GetText(), QStringLiteral("Raum"));

    // Text on the clipboard is pasted with its CR LF kept as a line break.
    ClipboardSetTextW(QStringLiteral(" 12\r\nEG"));
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(memo->GetText(), QStringLiteral("Raum 12\r\nEG"));
}

TEST_F(MemoTest, EditWindowTakesTextAndCaretAndGivesThemBackWithOk)
{
    TMyForm form;
    auto *memo = new TMyMemo(&form);
    memo->SetText(QStringLiteral("Hallo\r\nWelt"));
    memo->SetSelStart(3);
    // The queued steps run in order once the window opens: the inspection sees the text and caret
    // handed over, then DatumIso, Trennzeile and OkButton are clicked.
    answerNextModal({inspect([](QWidget *modal) {
                         auto *inner = modal->findChild<TMyMemo *>(QStringLiteral("Memo"));
                         ASSERT_TRUE(inner);
                         EXPECT_EQ(modal->windowTitle(), QStringLiteral("Text bearbeiten"));
                         EXPECT_EQ(inner->GetText(), QStringLiteral("Hallo\r\nWelt"));
                         EXPECT_EQ(inner->SelStart(), 3);
                         // The memo inside the window shows no edit button of its own.
                         EXPECT_TRUE(inner->EditButton()->isHidden());
                         test::saveShot(modal, QStringLiteral("editmemo"));
                     }),
                     clickOn(QStringLiteral("DatumIso")),
                     clickOn(QStringLiteral("Trennzeile")),
                     clickOn(QStringLiteral("OkButton"))});
    QTest::keyClick(memo->InnerMemo(), Qt::Key_F4);
    // The expected insert is what DatumIso and Trennzeile put at the caret, ending in CR LF; Ok
    // writes the text back with the caret behind it.
    const QString inserted = QStringLiteral("2024-03-05 ") + QString(80, u'-')
                             + QStringLiteral("\r\n");
    EXPECT_EQ(memo->GetText(), QStringLiteral("Hal") + inserted + QStringLiteral("lo\r\nWelt"));
    EXPECT_EQ(memo->SelStart(), 3 + int(inserted.size()));

    // Cancel throws away the Trennzeile click made in the window.
    answerNextModal(
            {clickOn(QStringLiteral("Trennzeile")), clickOn(QStringLiteral("CancelButton"))});
    memo->EditInWindow();
    EXPECT_EQ(memo->GetText(), QStringLiteral("Hal") + inserted + QStringLiteral("lo\r\nWelt"));

    // Text typed in the window's memo is dropped when Esc closes it.
    answerNextModal({inspect([](QWidget *modal) {
        QTest::keyClicks(modal->findChild<TMyMemo *>()->InnerMemo(), QStringLiteral("neu"));
        QTest::keyClick(modal->findChild<TMyMemo *>()->InnerMemo(), Qt::Key_Escape);
    })});
    memo->EditInWindow();
    EXPECT_FALSE(memo->GetText().contains(QStringLiteral("neu"))) << "Esc cancels the window";
}

} // namespace
} // namespace frigano
