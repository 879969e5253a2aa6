/*
 * Tests the base control TMyControl: its defaults, own enabled and visible flags, name chain,
 * background colour lookup and hit testing. They also cover how keyboard, mouse and file-drop
 * input reach its virtual handlers and events. Recorder overrides the handlers to log each call
 * and then calls the base class, so the logs show the order of dispatch. Most tests build a
 * TMyForm or PlainPanel parent, show it, send input through QTest, and compare the log with the
 * expected sequence.
 */
#include "controls/core/mycontrol.h"
#include "controls/core/myform.h"
#include "controls/core/plainpanel.h"

#include "draw/stil.h"

#include "support/uitest.h"
#include "support/warten.h"

#include <QApplication>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QTest>
#include <QUrl>

namespace frigano {
namespace {

using MyControlTest = test::UiTest;

// Records what reaches the virtual operations, in order.
class Recorder : public TMyControl
{
public:
    using TMyControl::TMyControl;
    // Entries are appended in call order; tests clear the log between steps.
    QStringList log;

    void CaptionChanged() override { log << QStringLiteral("caption ") + Caption(); }
    // Logs the key code, with " ctrl" when ssCtrl is set, before calling the base class, so the
    // logged order matches the dispatch order.
    void KeyDown(QObject *s, quint16 &k, TShiftState sh) override
    {
        log << QStringLiteral("down %1%2")
                        .arg(k)
                        .arg(sh & ssCtrl ? QStringLiteral(" ctrl") : QString());
        TMyControl::KeyDown(s, k, sh);
    }
    void KeyPress(QObject *s, QChar &k) override
    {
        log << QStringLiteral("press %1").arg(k.unicode());
        TMyControl::KeyPress(s, k);
    }
    void Click(QObject *s) override
    {
        log << QStringLiteral("click");
        TMyControl::Click(s);
    }
    void DblClick(QObject *s) override
    {
        log << QStringLiteral("dblclick");
        TMyControl::DblClick(s);
    }
    // Adds " double" when ssDouble is set, which is how the second press of a double click is
    // recognised below.
    void MouseDown(QObject *s, TMouseButton b, TShiftState sh, int x, int y) override
    {
        log << QStringLiteral("down%1 %2,%3")
                        .arg(sh & ssDouble ? QStringLiteral(" double") : QString())
                        .arg(x)
                        .arg(y);
        TMyControl::MouseDown(s, b, sh, x, y);
    }
    void MouseUp(QObject *s, TMouseButton b, TShiftState sh, int x, int y) override
    {
        log << QStringLiteral("up %1,%2").arg(x).arg(y);
        TMyControl::MouseUp(s, b, sh, x, y);
    }
    // Does not call the base class: only x counts as handled, which is enough to see that Alt+X
    // reaches DialogChar.
    bool DialogChar(QChar k) override
    {
        log << QStringLiteral("dialogchar ") + k;
        return k == u'x';
    }
};

TEST_F(MyControlTest, NewControlDefaults)
{
    TMyControl c;
    EXPECT_EQ(c.size(), QSize(30, 30));
    EXPECT_EQ(c.Color(), TColor(clBtnFace));
    EXPECT_TRUE(c.TabStop());
    EXPECT_EQ(c.focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(c.BorderStyle(), bsNone);
    EXPECT_EQ(c.TabOrder(), -1);
    EXPECT_FALSE(c.AcceptExplorerDrop());
    EXPECT_TRUE(c.Caption().isEmpty());
    // With no border, the inner rectangle is the whole 30 by 30 control.
    EXPECT_EQ(c.GetInnerRect(), QRect(0, 0, 30, 30));

    c.SetBorderStyle(bsSingle);
    // A single border takes 1 pixel on each side: 30 − 2 = 28.
    EXPECT_EQ(c.GetInnerRect(), QRect(1, 1, 28, 28));
    EXPECT_EQ(c.InnerWidth(), 28);
    EXPECT_EQ(c.InnerHeight(), 29);
    currentStil().Modern = false;
    // With the classic style, the inner width drops from 28 to 26.
    EXPECT_EQ(c.InnerWidth(), 26);
    c.SetTabStop(false);
    // Turning TabStop off keeps click focus and gives up tab focus.
    EXPECT_EQ(c.focusPolicy(), Qt::ClickFocus);
}

// Enabled() and Visible() report the control's own flags: a disabled, hidden parent leaves them
// true.
TEST_F(MyControlTest, OwnFlagsIgnoreTheParents)
{
    PlainPanel panel;
    auto *c = new TMyControl(&panel);
    panel.setEnabled(false);
    panel.hide();
    EXPECT_TRUE(c->Enabled());
    EXPECT_TRUE(c->Visible());
    c->SetEnabled(false);
    c->SetVisible(false);
    EXPECT_FALSE(c->Enabled());
    EXPECT_FALSE(c->Visible());
}

TEST_F(MyControlTest, CaptionChangedRunsAndResizeFiresOncePerChange)
{
    Recorder c;
    int resizes = 0;
    c.OnResize = [&](QObject *) { ++resizes; };
    c.SetCaption(QStringLiteral("A"));
    c.SetAutosize(true);
    c.SetCaption(QStringLiteral("B"));
    EXPECT_EQ(c.log, QStringList({QStringLiteral("caption A"), QStringLiteral("caption B")}));
    // Setting the caption to B after Autosize is on did not fire OnResize again; the count is
    // still 1.
    EXPECT_EQ(resizes, 1); // switching Autosize on
    c.show();
    resizes = 0;
    c.resize(50, 40);
    EXPECT_EQ(resizes, 1);
    // Resizing to the same size again fires nothing.
    c.resize(50, 40);
    EXPECT_EQ(resizes, 1);
}

TEST_F(MyControlTest, FullNameMarksUnnamedParents)
{
    TMyForm form;
    form.setObjectName(QStringLiteral("Form1"));
    auto *panel = new PlainPanel(&form);
    auto *edit = new TMyControl(panel);
    edit->setObjectName(QStringLiteral("Edit1"));
    // The unnamed panel between the form and the control shows up as a question mark.
    EXPECT_EQ(edit->FullName(), QStringLiteral("Form1.?.Edit1"));
}

// A form, a panel and a control each give their own colour; any other widget, or null, falls back
// to the style's FarbeForm.
TEST_F(MyControlTest, ParentBackColorByKindOfParent)
{
    TMyForm form;
    form.SetColor(0x112233);
    auto *panel = new PlainPanel(&form);
    panel->SetColor(0x445566);
    auto *control = new TMyControl(panel);
    control->SetColor(0x778899);
    QWidget other;
    currentStil().FarbeForm = 0xABCDEF;
    EXPECT_EQ(ParentBackColor(&form), TColor(0x112233));
    EXPECT_EQ(ParentBackColor(panel), TColor(0x445566));
    EXPECT_EQ(ParentBackColor(control), TColor(0x778899));
    EXPECT_EQ(ParentBackColor(&other), TColor(0xABCDEF));
    EXPECT_EQ(ParentBackColor(nullptr), TColor(0xABCDEF));
}

TEST_F(MyControlTest, ControlAtPointPrefersWhatLiesUnderALabel)
{
    PlainPanel parent;
    parent.resize(200, 100);
    auto *label = new QLabel(QStringLiteral("Text"), &parent);
    label->setGeometry(10, 10, 50, 20);
    auto *button = new TMyControl(&parent);
    button->setGeometry(0, 0, 100, 40);
    auto *disabled = new TMyControl(&parent);
    disabled->setGeometry(120, 0, 40, 40);
    disabled->SetEnabled(false);
    auto *hidden = new TMyControl(&parent);
    hidden->setGeometry(0, 50, 40, 40);
    hidden->hide();

    // Where the label and the control overlap, the control wins; once the control is hidden, the
    // label is found.
    EXPECT_EQ(ControlAtPoint(&parent, 20, 15, false), button);
    button->hide();
    EXPECT_EQ(ControlAtPoint(&parent, 20, 15, false), label);
    // The last argument decides whether disabled controls count; without it, the point on the
    // disabled control finds nothing.
    EXPECT_EQ(ControlAtPoint(&parent, 130, 10, false), nullptr);
    EXPECT_EQ(ControlAtPoint(&parent, 130, 10, true), disabled);
    // The disabled control spans x 120 to 159, so x 160 is already outside.
    EXPECT_EQ(ControlAtPoint(&parent, 160, 10, true), nullptr); // right edge outside
    // A hidden control is never found, even with disabled controls allowed.
    EXPECT_EQ(ControlAtPoint(&parent, 10, 60, true), nullptr);
    EXPECT_EQ(ControlAtPoint(nullptr, 1, 1, true), nullptr);
}

TEST(KeyPressChars, WhatAKeyTypes)
{
    struct Fall
    {
        int key;
        Qt::KeyboardModifiers mods;
        QString text;
        QString chars;
    };
    // Ctrl with a letter gives the letter's place in the alphabet (C 3, Z 26), even when the event
    // text is empty. Return and Enter give 13, Esc 27 and Backspace 8. Tab, Alt with a letter,
    // Ctrl with a digit and arrow keys give nothing. Other text passes through unchanged.
    const Fall faelle[] = {
            {Qt::Key_A, Qt::NoModifier, QStringLiteral("a"), QStringLiteral("a")},
            {Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03"), QString(QChar(3))},
            {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, QString(), QString(QChar(26))},
            {Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), QString(QChar(13))},
            {Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r"), QString(QChar(13))},
            {Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"), QString(QChar(27))},
            {Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"), QString(QChar(8))},
            {Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"), QString()},
            {Qt::Key_A, Qt::AltModifier, QStringLiteral("a"), QString()},
            {Qt::Key_1, Qt::ControlModifier, QStringLiteral("1"), QString()},
            {Qt::Key_Left, Qt::NoModifier, QString(), QString()},
            {Qt::Key_unknown, Qt::NoModifier, QStringLiteral("ä€"), QStringLiteral("ä€")},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.key);
        EXPECT_EQ(KeyPressChars(f.key, f.mods, f.text), f.chars);
    }
}

TEST_F(MyControlTest, KeyDownThenKeyPressWithTheFormPreviewFirst)
{
    TMyForm form;
    auto *c = new Recorder(&form);
    form.show();
    c->setFocus();

    // Each key of the chord gets its own KeyDown, and only the finished character reaches
    // KeyPress: Ctrl+C gives 3.
    QTest::keyClick(c, Qt::Key_C, Qt::ControlModifier);
    // The Ctrl key itself comes down first.
    EXPECT_EQ(c->log,
              QStringList({QStringLiteral("down 17 ctrl"),
                           QStringLiteral("down 67 ctrl"),
                           QStringLiteral("press 3")}));

    // The form sees the keys first and may take them.
    QStringList formLog;
    form.SetKeyPreview(true);
    form.OnKeyDown = [&](QObject *, quint16 &k, TShiftState) {
        formLog << QStringLiteral("form down %1").arg(k);
        // Setting the code to 0 in the form's handler stops the control's KeyDown, but the
        // character still reaches the form's and the control's KeyPress.
        if (k == 66) {
            k = 0;
        }
    };
    form.OnKeyPress = [&](QObject *, QChar &k) { formLog << QStringLiteral("form press ") + k; };
    c->log.clear();
    QTest::keyClick(c, Qt::Key_B);
    EXPECT_EQ(formLog,
              QStringList({QStringLiteral("form down 66"), QStringLiteral("form press b")}));
    EXPECT_EQ(c->log, QStringList({QStringLiteral("press 98")}));

    // Alt + letter goes to the accelerators, not to KeyPress.
    c->log.clear();
    // Alt comes down as 18 and X as 88; the character then goes to DialogChar, and no KeyPress
    // follows.
    QTest::keyClick(c, Qt::Key_X, Qt::AltModifier);
    EXPECT_EQ(c->log,
              QStringList({QStringLiteral("down 18"),
                           QStringLiteral("down 88"),
                           QStringLiteral("dialogchar x")}));

    // Typed through an input method.
    c->log.clear();
    QInputMethodEvent ime;
    ime.setCommitString(QStringLiteral("é"));
    // A committed input method string arrives as KeyPress, here 233 for é.
    QApplication::sendEvent(c, &ime);
    EXPECT_EQ(c->log, QStringList({QStringLiteral("press 233")}));
}

// A release counts only where its press went: Enter pressed elsewhere (in a menu that moved
// the focus here) and released here is nothing, nor is a press here before a focus loss.
TEST_F(MyControlTest, KeyUpOnlyForAReleaseWhosePressCameHere)
{
    TMyForm form;
    auto *a = new Recorder(&form);
    auto *b = new Recorder(&form);
    for (Recorder *c : {a, b}) {
        // Each control logs its own key releases, so a release that lands on the wrong control
        // shows up in that control's log.
        c->OnKeyUp = [c](QObject *, quint16 &k, TShiftState) {
            c->log << QStringLiteral("up %1").arg(k);
        };
    }
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form, test::kWarteMs));
    a->setFocus();
    QTest::keyPress(a, Qt::Key_Return);
    b->setFocus();
    // b sees a release whose press went to a, so nothing is logged. a has lost the focus since its
    // press, so its later release is dropped too.
    QTest::keyRelease(b, Qt::Key_Return);
    QTest::keyRelease(a, Qt::Key_Return);
    EXPECT_EQ(a->log, QStringList({QStringLiteral("down 13"), QStringLiteral("press 13")}));
    EXPECT_EQ(b->log, QStringList());

    QTest::keyClick(b, Qt::Key_Return);
    QTest::keyClick(b, Qt::Key_Space);
    EXPECT_EQ(b->log,
              QStringList({QStringLiteral("down 13"),
                           QStringLiteral("press 13"),
                           QStringLiteral("up 13"),
                           QStringLiteral("down 32"),
                           QStringLiteral("press 32"),
                           QStringLiteral("up 32")}));
    // Each press is released once.
    b->log.clear();
    // The release was already used by the key click above, so a second release logs nothing.
    QTest::keyRelease(b, Qt::Key_Space);
    EXPECT_EQ(b->log, QStringList());
}

TEST_F(MyControlTest, ClickOnlyForAReleaseInsideAfterAPressInside)
{
    Recorder c;
    c.resize(40, 40);
    c.show();
    QTest::mousePress(&c, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // A release outside the control after a press inside gives MouseUp but no Click.
    QTest::mouseRelease(&c, Qt::LeftButton, Qt::NoModifier, QPoint(60, 5));
    EXPECT_EQ(c.log, QStringList({QStringLiteral("down 5,5"), QStringLiteral("up 60,5")}));

    c.log.clear();
    QTest::mouseClick(&c, Qt::LeftButton, Qt::NoModifier, QPoint(6, 7));
    // Click is logged before MouseUp.
    EXPECT_EQ(c.log,
              QStringList({QStringLiteral("down 6,7"),
                           QStringLiteral("click"),
                           QStringLiteral("up 6,7")}));

    c.log.clear();
    QTest::mouseDClick(&c, Qt::LeftButton, Qt::NoModifier, QPoint(6, 7));
    EXPECT_TRUE(c.log.contains(QStringLiteral("dblclick")));
    const qsizetype dbl = c.log.indexOf(QStringLiteral("dblclick"));
    ASSERT_LT(dbl + 1, c.log.size());
    // The double click fires DblClick first, then a MouseDown flagged as double, and never a
    // Click.
    EXPECT_EQ(c.log[dbl + 1], QStringLiteral("down double 6,7"));
    EXPECT_EQ(c.log.count(QStringLiteral("click")), 0);
}

TEST_F(MyControlTest, DroppedFilesInOrderOnlyWhenAccepted)
{
    TMyControl c;
    QStringList received;
    int drops = 0;
    c.OnExplorerDrop = [&](QObject *, const QStringList &files) {
        received = files;
        ++drops;
    };
    // As the desktop delivers a drop: enter, then drop (or leave when not accepted).
    auto drop = [&](const QList<QUrl> &urls) {
        QMimeData data;
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&c, &enter);
        if (enter.isAccepted()) {
            QDropEvent event(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&c, &event);
        } else {
            QDragLeaveEvent leave;
            QApplication::sendEvent(&c, &leave);
        }
    };
    const QList<QUrl> files = {QUrl::fromLocalFile(QStringLiteral("/tmp/b.frg")),
                               QUrl(QStringLiteral("https://example.org/x")),
                               QUrl::fromLocalFile(QStringLiteral("/tmp/a.frg")),
                               QUrl::fromLocalFile(QStringLiteral("/tmp/c.frg"))};
    // Drops are off by default, so the enter is refused and OnExplorerDrop never runs.
    drop(files);
    EXPECT_EQ(drops, 0);

    c.SetAcceptExplorerDrop(true);
    EXPECT_TRUE(c.acceptDrops());
    drop(files);
    EXPECT_EQ(drops, 1);
    // Only local files are passed on, in the order dropped; the web address is left out.
    EXPECT_EQ(received,
              QStringList({QStringLiteral("/tmp/b.frg"),
                           QStringLiteral("/tmp/a.frg"),
                           QStringLiteral("/tmp/c.frg")}));

    // A drop with no local file at all does not fire the event.
    drop({QUrl(QStringLiteral("https://example.org/x"))});
    EXPECT_EQ(drops, 1);
}

TEST_F(MyControlTest, TabOrderLinksTheFocusChain)
{
    TMyForm form;
    auto *a = new TMyControl(&form);
    auto *b = new TMyControl(&form);
    auto *panel = new PlainPanel(&form);
    auto *inner = new TMyControl(panel);
    auto *c = new TMyControl(&form);
    auto *skipped = new TMyControl(&form);
    skipped->SetTabStop(false);
    // Tab orders 0, 1 and 2 put c, a and b first. The panel's child comes after them, the control
    // with TabStop off is skipped, and Tab then wraps back to c.
    c->SetTabOrder(0);
    a->SetTabOrder(1);
    b->SetTabOrder(2);
    form.show();
    form.activateWindow();
    QApplication::processEvents();

    c->setFocus();
    QList<QWidget *> order{c};
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order.append(QApplication::focusWidget());
    }
    EXPECT_EQ(order, (QList<QWidget *>{c, a, b, inner, c}));
    // Backtab from c goes back to the end of the chain, to inner.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), inner);
}

} // namespace
} // namespace frigano
