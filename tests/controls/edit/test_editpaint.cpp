/*
 * Paints TEdit2 fields onto a RecordingCanvas and checks the recorded calls: automatic height,
 * scrolling to the caret, the error sign, selection, hint, password dots, URL underline, caret
 * blink and button, owner draw, a huge text and the background per state. field() gives each field
 * an 11 pixel font and places it at 100, 20 on the shared form. paint() repaints until the height
 * holds, and focus() shows and activates the form so that setFocus takes effect.
 */
#include "controls/buttons/mybtn.h"
#include "controls/core/myform.h"
#include "controls/edit/edit2.h"

#include "draw/stil.h"
#include "base/mytimer.h"

#include "support/recordingcanvas.h"
#include "support/uitest.h"

#include <QApplication>
#include <QTest>

#include <memory>

namespace frigano {
namespace {

// Fields painted on the recording canvas: 7 pixels per character, 11 high.
class EditPaintTest : public test::UiTest
{
protected:
    TEdit2 *field(Edit2_na kind)
    {
        auto *f = new TEdit2(&form);
        // The font the recording canvas measures with: 11 pixels, 7 per character.
        QFont font = f->font();
        font.setPixelSize(11);
        f->setFont(font);
        f->SetNa_typ(kind);
        f->move(100, 20);
        return f;
    }
    // Paints until the field keeps its height (an automatic height ends the first paint).
    static std::unique_ptr<test::RecordingCanvas> paint(TEdit2 *f)
    {
        // A paint whose height held is the one recorded with the final layout; the loop ends only
        // on such a paint.
        for (;;) {
            auto canvas = std::make_unique<test::RecordingCanvas>();
            const int before = f->height();
            f->PaintField(*canvas);
            if (f->height() == before) {
                return canvas;
            }
        }
    }
    void focus(TEdit2 *f)
    {
        form.show();
        form.activateWindow();
        QApplication::setActiveWindow(&form);
        QApplication::processEvents();
        f->setFocus();
    }

    TMyForm form;
};

TEST_F(EditPaintTest, AutoSizedBorderedFieldIsTwentyHigh)
{
    TEdit2 *f = field(na_text);
    // The 40 asked for is brought back to 20 by the automatic height on paint.
    f->resize(80, 40);
    paint(f);
    EXPECT_EQ(f->height(), 20);
    // The compact style is process-wide and takes effect on the next paint.
    currentStil().Klein = true;
    paint(f);
    EXPECT_EQ(f->height(), 17) << "compact: at least 10, the text 11 + 2, the border 4";
    f->SetBorderStyle(bsNone);
    paint(f);
    // Without the border's 4 the compact field is 13 high.
    EXPECT_EQ(f->height(), 13);
}

TEST_F(EditPaintTest, LongTextScrollsToTheCaretAndStaysWhileItIsInside)
{
    TEdit2 *f = field(na_text);
    const QString text(30, u'x');
    f->SetText(text);
    // The offset arithmetic below uses half of this inner width.
    const int rectWidth = f->width() - 2;
    paint(f);
    EXPECT_EQ(paint(f)->find(text).x, 1) << "caret 0: no scrolling, origin 0";

    f->SetCaretPos(30);
    const auto end = paint(f);
    // Caret 30 at 210 pixels is centred: the offset is 210 minus half the inner width, and the
    // text shifts left by it from origin 1.
    const int offset = 30 * 7 - rectWidth / 2;
    EXPECT_EQ(end->find(text).x, 1 - offset);

    f->SetCaretPos(27);
    EXPECT_EQ(paint(f)->find(text).x, 1 - offset) << "the caret is still inside";
    f->SetCaretPos(5);
    EXPECT_EQ(paint(f)->find(text).x, 1) << "the caret fits without scrolling";
}

TEST_F(EditPaintTest, ErrorSignOnlyWhileEnabled)
{
    TEdit2 *f = field(na_zahl);
    f->SetFehlerMinLength(1);
    const auto errorLines = [](const test::RecordingCanvas &c) {
        return c.calls.filter(QStringLiteral("LineTo")).size();
    };
    const auto enabled = paint(f);
    EXPECT_TRUE(f->Fehler()) << "the first paint checks";
    // The error sign is two LineTo calls: up the left side from y 19 and along the top to x 79.
    ASSERT_EQ(errorLines(*enabled), 2);
    EXPECT_EQ(enabled->lines.at(0).x1, 1);
    EXPECT_EQ(enabled->lines.at(0).y1, 19);
    EXPECT_EQ(enabled->lines.at(1).x2, 79);

    // Disabling keeps the error flag but drops the sign.
    f->SetEnabled(false);
    EXPECT_TRUE(f->Fehler());
    EXPECT_EQ(errorLines(*paint(f)), 0);
    f->SetEnabled(true);
    f->SetBorderStyle(bsNone);
    EXPECT_EQ(errorLines(*paint(f)), 0);
}

TEST_F(EditPaintTest, SelectionHintPasswordAndAddresses)
{
    TEdit2 *f = field(na_text);
    f->resize(200, 20);
    f->SetText(QStringLiteral("Raum Süd"));
    f->SetCaretPos(2);
    f->SelectFromCaret(3);
    const auto sel = paint(f);
    // Three text runs: before at 2, the selection at 2 + 2 * 7 = 16, the rest at 16 + 3 * 7 = 37.
    EXPECT_EQ(sel->find(QStringLiteral("Ra")).x, 2);
    EXPECT_EQ(sel->find(QStringLiteral("um ")).x, 16);
    EXPECT_EQ(sel->find(QStringLiteral("Süd")).x, 37);
    EXPECT_TRUE(sel->calls.filter(QStringLiteral("\"um \""))
                        .first()
                        .contains(QStringLiteral("color=")
                                  + test::RecordingCanvas::hex(clHighlightText)));

    f->SetText(QString());
    f->SetTextHint(QStringLiteral("Name eingeben"));
    const auto hint = paint(f);
    // The hint starts at 3, one pixel further in than typed text, in its pale colour.
    EXPECT_EQ(hint->find(QStringLiteral("Name eingeben")).x, 3);
    EXPECT_TRUE(hint->calls.filter(QStringLiteral("\"Name eingeben\""))
                        .first()
                        .contains(QStringLiteral("color=F0C0C0")));
    f->InsertText(QStringLiteral("A"));
    EXPECT_EQ(paint(f)->count(QStringLiteral("Name eingeben")), 0);

    TEdit2 *p = field(na_passwort);
    p->SetText(QStringLiteral("geheim"));
    const auto dots = paint(p);
    // One ellipse per password character and no text at all.
    EXPECT_EQ(dots->calls.filter(QStringLiteral("Ellipse")).size(), 6);
    EXPECT_TRUE(dots->texts.isEmpty());

    TEdit2 *u = field(na_text);
    u->resize(300, 20);
    u->SetText(QStringLiteral("siehe www.frigano.de"));
    u->SetdetectURLs(true);
    const auto url = paint(u);
    ASSERT_EQ(url->lines.size(), 1);
    // The underline runs from six characters in, 2 + 42, to the end of the 20th, 2 + 140, at y 17.
    EXPECT_EQ(url->lines.first().x1, 2 + 6 * 7);
    EXPECT_EQ(url->lines.first().x2, 2 + 20 * 7);
    EXPECT_EQ(url->lines.first().y1, 17);
}

TEST_F(EditPaintTest, CaretBlinksWhileFocusedAndTheButtonStandsRight)
{
    TEdit2 *f = field(na_datum);
    f->resize(150, 20);
    f->SetText(QStringLiteral("05.03.2024"));
    focus(f);
    f->SetCaretPos(3);
    const auto caretLines = [](const test::RecordingCanvas &c) {
        QList<test::RecordedLine> found;
        for (const test::RecordedLine &l : c.lines) {
            // Caret lines are vertical and start at y 2; the other recorded lines are left out.
            if (l.x1 == l.x2 && l.y1 == 2) {
                found.append(l);
            }
        }
        return found;
    };
    const QList<test::RecordedLine> caret = caretLines(*paint(f));
    ASSERT_EQ(caret.size(), 1);
    // Caret 3 stands 3 * 7 in from x 2 and reaches down to 18.
    EXPECT_EQ(caret.first().x1, 2 + 3 * 7);
    EXPECT_EQ(caret.first().y2, 18);
    // One tick of the caret timer hides the caret on the next paint.
    f->CaretTimer()->TimerTick();
    EXPECT_TRUE(caretLines(*paint(f)).isEmpty());

    // The date's button is 19 wide at the inner right edge, one pixel below the top and 18 high,
    // as editButtonRect gives for a bordered field.
    EXPECT_EQ(f->Button()->geometry(), QRect(f->width() - 1 - 19, 1, 19, 18));
}

TEST_F(EditPaintTest, OwnerDrawReplacesTheTextUnlessTheFieldIsEdited)
{
    TEdit2 *f = field(na_text);
    f->SetText(QStringLiteral("Wert"));
    QList<int> indexes;
    TOwnerDrawState seen;
    f->SetOnDrawItem(
            [&](QWidget *, TmyCanvas &canvas, const QRect &rect, TOwnerDrawState state, int index) {
                indexes.append(index);
                seen = state;
                canvas.TextOut(rect.x(), 2, QStringLiteral("eigen"));
            });
    EXPECT_TRUE(f->TabStop());
    const auto drawn = paint(f);
    // Unfocused, the handler runs once with index -2 and state odSelected, and its text replaces
    // the field's.
    EXPECT_EQ(indexes, QList<int>{-2});
    EXPECT_EQ(seen, TOwnerDrawState(odSelected));
    EXPECT_EQ(drawn->count(QStringLiteral("Wert")), 0);
    EXPECT_EQ(drawn->count(QStringLiteral("eigen")), 1);

    focus(f);
    const auto edited = paint(f);
    // Focused and editable, the field paints its own text and the handler's text is absent.
    EXPECT_EQ(edited->count(QStringLiteral("eigen")), 0);
    f->SetReadOnly(true);
    paint(f);
    // Read-only brings the handler back despite the focus, now flagged odFocused.
    EXPECT_EQ(seen, TOwnerDrawState(odSelected | odFocused));
    f->SetEnabled(false);
    paint(f);
    EXPECT_EQ(seen, TOwnerDrawState(odSelected | odDisabled));
}

TEST_F(EditPaintTest, HugeTextScrollsToItsEnd)
{
    TEdit2 *f = field(na_text);
    f->InsertText(QString(100000, u'8') + QStringLiteral("\x01\tEnde"));
    // Four characters fewer than inserted: the control character and the tab are dropped, and the
    // caret ends after the last one.
    EXPECT_EQ(f->TextLength(), 100004);
    EXPECT_EQ(f->Caret(), 100004);
    const auto canvas = paint(f);
    const int width = 100004 * 7;
    EXPECT_EQ(canvas->texts.size(), 1);
    // The caret at the end is centred in the 78 pixel inner width, and the whole text is one run
    // drawn from origin 1 less that offset.
    EXPECT_EQ(canvas->texts.first().x, 1 - (width - 78 / 2));
}

TEST_F(EditPaintTest, BackgroundFollowsTheStateAndOnSetColor)
{
    TEdit2 *f = field(na_text);
    const auto fills = [](const test::RecordingCanvas &c) {
        return c.calls.filter(QStringLiteral("FillRect")).first();
    };
    // The first FillRect is the background, with its colour last.
    EXPECT_TRUE(fills(*paint(f)).endsWith(test::RecordingCanvas::hex(currentStil().FarbeNormal)));
    f->SetReadOnly(true);
    EXPECT_TRUE(fills(*paint(f)).endsWith(test::RecordingCanvas::hex(currentStil().FarbeGedrueckt)));
    f->SetEnabled(false);
    EXPECT_TRUE(fills(*paint(f)).endsWith(test::RecordingCanvas::hex(currentStil().FarbeInaktiv)));
    // OnSetColor runs on paint and its colour wins even over the disabled one.
    f->OnSetColor = [f](QObject *) { f->SetColor(clYellow); };
    EXPECT_TRUE(fills(*paint(f)).endsWith(test::RecordingCanvas::hex(clYellow)));
}

} // namespace
} // namespace frigano
