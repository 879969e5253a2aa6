/*
 * Drives the list view widget through Qt events on a shown form. It checks what the view paints on
 * a recording canvas, what its scroll bars report and which handlers it calls. The fixture builds
 * a form holding one view with two columns, the first of them variable; the drag fixture adds a
 * second view beside it. Work the view queues while painting runs only once events are processed,
 * so tests call processEvents, or the paint helper, before checking bars, widths or recorded
 * requests. A modal menu opened by a click is answered by steps queued with answerNextModal before
 * that click.
 */
#include "controls/listview/mylistview.h"

#include "controls/core/myform.h"
#include "controls/core/myscrollbar.h"
#include "controls/forms/applystil.h"
#include "controls/forms/checkcontrols.h"
#include "controls/listview/mycolumns.h"
#include "controls/listview/mylistitem.h"
#include "controls/menus/mymenuitem.h"
#include "controls/menus/mypopupmenu.h"

#include "draw/fontmap.h"
#include "draw/stil.h"

#include "support/recordingcanvas.h"
#include "support/uitest.h"
#include "support/warten.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QTest>
#include <QWheelEvent>

namespace frigano {
namespace {

using test::inspect;

// Counts the paint events that reach a widget.
class Paintzaehler : public QObject
{
public:
    // Installs itself as the target's event filter, so every event sent to that widget passes
    // eventFilter first.
    explicit Paintzaehler(QWidget *Ziel) { Ziel->installEventFilter(this); }
    int Anzahl = 0;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint) {
            ++Anzahl;
        }
        // Returning false lets every event, paint events included, go on to the widget; the filter
        // only counts.
        return false;
    }
};

// A form "Form1" holding the view "liste" at (10, 10), 200 x 150 with its frame, in the 8-point
// font of the tests: rows 17 high below a header of 18, so row r spans y 19 + 17 r to
// 36 + 17 r in the view.
class ListWidgetTest : public test::UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        form.setObjectName(QStringLiteral("Form1"));
        // The form was made before the tests' font was set.
        form.setFont(QApplication::font());
        // Wide enough for the second view, which the drag fixture places at x 240 with the default
        // width of 200.
        form.resize(460, 200);
        view = new Tmylistview(&form);
        view->setObjectName(QStringLiteral("liste"));
        view->move(10, 10);
        // Widths 100 and 60. SpalteVariabel 0 makes the first column the one that takes up width
        // freed by others, as a later test shows when a hidden column's 60 pixels go to it.
        core().Columns().Add(QStringLiteral("Name"), 100, -1, QStringLiteral("t"));
        core().Columns().Add(QStringLiteral("Wert"), 60, -1, QStringLiteral("z"));
        core().SpalteVariabel = 0;
    }

    ListViewCore &core() { return view->Core(); }
    // The middle of row r: 27 + 17 r lies 8 below the row's top at 19 + 17 r. Row 1 gives y 44,
    // inside its span of 36 to 53.
    static QPoint rowPoint(int Row) { return QPoint(60, 27 + 17 * Row); }
    void addRows(const QStringList &Texts)
    {
        for (const QString &text : Texts) {
            core().AddItem(text);
        }
    }
    // Runs the queued preparation and paints on a recording canvas.
    void paint(test::RecordingCanvas &Canvas)
    {
        QCoreApplication::processEvents();
        view->PaintOn(Canvas);
    }
    void wheel(QWidget *Target, int Delta)
    {
        // The position is in the target's own coordinates and is also mapped to global ones; the
        // angle delta is vertical, 120 per notch and negative for down.
        const QPoint at(60, 60);
        QWheelEvent e(at,
                      Target->mapToGlobal(at),
                      QPoint(),
                      QPoint(0, Delta),
                      Qt::NoButton,
                      Qt::NoModifier,
                      Qt::NoScrollPhase,
                      false);
        // sendEvent delivers the event at once, so its effects can be checked right after the
        // call.
        QApplication::sendEvent(Target, &e);
    }

    QWidget form;
    Tmylistview *view = nullptr;
};

TEST_F(ListWidgetTest, NewViewOwnsItsScrollBarsAndTakesTheWidgetFont)
{
    EXPECT_EQ(view->size(), QSize(200, 150));
    EXPECT_EQ(view->BorderStyle(), bsSingle);
    EXPECT_TRUE(view->TabStop());
    auto *vertical = view->findChild<TMyScrollBar *>(QStringLiteral("scrollbar_Vertical"));
    auto *horizontal = view->findChild<TMyScrollBar *>(QStringLiteral("sh"));
    ASSERT_EQ(vertical, view->VScrollBar());
    ASSERT_EQ(horizontal, view->HScrollBar());
    EXPECT_EQ(vertical->Kind(), sbVertical);
    EXPECT_EQ(vertical->SmallChange(), 16);
    EXPECT_EQ(vertical->focusPolicy(), Qt::NoFocus);
    // Both bars start hidden, and the horizontal one also has a height of 0.
    EXPECT_TRUE(vertical->isHidden());
    EXPECT_EQ(horizontal->Kind(), sbHorizontal);
    EXPECT_EQ(horizontal->SmallChange(), 10);
    EXPECT_EQ(horizontal->LargeChange(), 50);
    EXPECT_TRUE(horizontal->isHidden());
    EXPECT_EQ(horizontal->height(), 0);

    // 8 points at 96 pixels per inch: height -11, lines of 17 (the 16-pixel image list + 1),
    // a header of 18.
    EXPECT_EQ(view->FontSize(), 8);
    EXPECT_EQ(core().Font().Height, -11);
    EXPECT_EQ(core().LineHeight(), 17);
    EXPECT_EQ(core().HeaderHeight(), 18);
    // 12 points at 96 dots per inch are 12 × 96 / 72 = 16 pixels, hence height -16; lines and
    // header both grow by 2, to 19 and 20.
    view->SetFontSize(12);
    EXPECT_EQ(core().Font().Height, -16);
    EXPECT_EQ(core().LineHeight(), 19);
    EXPECT_EQ(core().HeaderHeight(), 20);
    // A colour change keeps the font height the size gave.
    view->SetFontColor(clNavy);
    EXPECT_EQ(view->FontColor(), clNavy);
    EXPECT_EQ(core().Font().Height, -16);
}

TEST_F(ListWidgetTest, PaintingShowsTheScrollBarAndTheFrame)
{
    // Twelve rows of 17 give content 204 high, more than fits below the header.
    for (int i = 0; i < 12; ++i) {
        core().AddItem(QStringLiteral("Zeile %1|%2").arg(i).arg(i * 10));
    }
    form.show();
    test::RecordingCanvas canvas;
    paint(canvas);
    // Eight rows fit below the header; the bar stands at the inner right edge.
    EXPECT_TRUE(canvas.calls.contains(QStringLiteral("TextOut(2,19,\"Zeile 0\") font=")
                                      + core().Font().Name));
    EXPECT_EQ(canvas.calls.last(), QStringLiteral("ControlBorder(0,0,200,150)"));
    TMyScrollBar *bar = view->VScrollBar();
    EXPECT_FALSE(bar->isHidden());
    // 16 wide at x 183, so the bar ends at 199 inside the 1-pixel frame of the 200-wide view. It
    // starts at y 19, below the frame and the 18 of the header, and its 130 is 150 minus those 19
    // and the bottom frame pixel.
    EXPECT_EQ(bar->geometry(), QRect(183, 19, 16, 130));
    // Max is the full content height, 12 × 17 = 204, and the page the visible 130, both in pixels.
    EXPECT_EQ(bar->Max(), 12 * 17);
    EXPECT_EQ(bar->PageSize(), 130);
    EXPECT_EQ(bar->Position(), 0);

    // In error the left and top edges are drawn again in red, while enabled.
    core().SetFehler(true);
    canvas.calls.clear();
    // With setters recorded, the pen colour call joins the list, so the last five calls show the
    // edges drawn after the frame.
    canvas.recordSetters = true;
    paint(canvas);
    // The left edge runs from the bottom-left corner (0, 149) up to (0, 0), then the top edge runs
    // on to (199, 0).
    EXPECT_EQ(canvas.calls.mid(canvas.calls.size() - 5),
              (QStringList{QStringLiteral("ControlBorder(0,0,200,150)"),
                           QStringLiteral("SetPenColor 0000FF"),
                           QStringLiteral("MoveTo(0,149)"),
                           QStringLiteral("LineTo(0,0)"),
                           QStringLiteral("LineTo(199,0)")}));
    view->SetEnabled(false);
    canvas.calls.clear();
    canvas.recordSetters = false;
    // Disabled, the view ends on the frame alone although the error flag is still set.
    paint(canvas);
    EXPECT_EQ(canvas.calls.last(), QStringLiteral("ControlBorder(0,0,200,150)"));

    // Rows removed down to a few: the bar goes.
    view->SetEnabled(true);
    // Three rows take 51 pixels, which fit in 130, so the next paint hides the bar.
    while (core().ItemCount() > 3) {
        core().Items().Delete(core().ItemCount() - 1, false);
    }
    paint(canvas);
    EXPECT_TRUE(bar->isHidden());
    // Painted for real as well.
    EXPECT_FALSE(view->grab().isNull());
}

TEST_F(ListWidgetTest, WhatPaintingAsksForRunsQueuedBeforeTheNextPaint)
{
    addRows({QStringLiteral("a|1"), QStringLiteral("b|2")});
    form.show();
    QCoreApplication::processEvents();
    // These settings, with the columns marked changed, make the fitting for the next paint report
    // a missing column.
    core().SpalteVariabel = -1;
    core().Columns().GetColumn(0)->Sort = styNone;
    core().Columns().SetChanged(true);
    test::RecordingCanvas canvas;
    view->PaintOn(canvas);
    // PaintOn itself records nothing; the report waits for the queued events.
    EXPECT_TRUE(ui.requests.isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Form1.liste: Keine Spalte festgelegt")});
    // A second paint and its queued work do not report again, so the count stays at 1.
    view->PaintOn(canvas);
    QCoreApplication::processEvents();
    EXPECT_EQ(ui.requests.size(), 1);

    // The sort of a user column without handler names the view's class.
    core().Columns().GetColumn(1)->Sort = styUser;
    // Column 1 sorts as styUser but no OnSort handler is set, so sorting by it reports, naming the
    // class Tmylistview and the view's name.
    core().SetSortSpalte(1);
    core().SortByColumn(false);
    EXPECT_EQ(ui.texts().last(),
              QStringLiteral("Tmylistview liste.OnSort wurde keine Sortierung zugewiesen"));
}

// A change of the columns after the queued preparation ran (a column hidden once the window
// is built, its expose already on the way) is fitted by the paint that comes first, which so
// draws the fitted columns; a paint of part of the view then repaints the whole.
TEST_F(ListWidgetTest, APaintAfterAChangeOfTheColumnsDrawsThemFitted)
{
    addRows({QStringLiteral("a|1"), QStringLiteral("b|2")});
    form.show();
    QCoreApplication::processEvents();
    // Counts only from here, so the paints that came with showing the form are not included.
    Paintzaehler paints(view);
    tMyColumn *name = core().Columns().GetColumn(0);
    const int before = name->Width;

    core().Columns().GetColumn(1)->SetVisible(false);
    // repaint paints at once. That single paint fitted the columns, cleared the changed flag and
    // gave column 0 the hidden column's 60 pixels.
    view->repaint();
    EXPECT_EQ(paints.Anzahl, 1);
    EXPECT_FALSE(core().Columns().Changed());
    EXPECT_EQ(name->Width, before + 60) << "the variable column takes the hidden one's width";
    // Lets the work queued by that paint run before the column is shown again.
    QCoreApplication::processEvents();

    core().Columns().GetColumn(1)->SetVisible(true);
    const int vorher = paints.Anzahl;
    // A paint of a 20 × 20 corner fits the columns back, so column 0 regains its width. The whole
    // view is then painted again, so the wait needs at least two paints after vorher, within
    // kWarteMs.
    view->repaint(0, 0, 20, 20);
    EXPECT_EQ(name->Width, before);
    EXPECT_TRUE(QTest::qWaitFor([&] { return paints.Anzahl > vorher + 1; }, test::kWarteMs));

    // A fitting that would report waits for the queued preparation, which shows it.
    core().SpalteVariabel = -1;
    core().Columns().GetColumn(0)->Sort = styNone;
    core().Columns().SetChanged(true);
    // With the report-making settings, the synchronous paint records nothing; the report only
    // shows once queued events run.
    view->repaint();
    EXPECT_TRUE(ui.requests.isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Form1.liste: Keine Spalte festgelegt")});
}

TEST_F(ListWidgetTest, KeysReachTheViewThenTheBaseControl)
{
    addRows({QStringLiteral("Anna|1"),
             QStringLiteral("Mehl|2"),
             QStringLiteral("Meier|3"),
             QStringLiteral("Otto|4")});
    form.show();
    view->setFocus();
    QStringList down;
    // The handler sees keys as numbers: 40 for Down and, further on, 32 for Space.
    view->OnKeyDown = [&down](QObject *, quint16 &key, TShiftState) {
        down << QString::number(key);
    };
    // Typing 'me' searches row starts regardless of case: Mehl at index 1 is the first row
    // beginning with ME, ahead of Meier.
    QTest::keyClicks(view, QStringLiteral("me"));
    EXPECT_EQ(core().ItemIndex(), 1);
    // 'x' would make MEX, which no row starts with, so the search text stays ME and the selection
    // stays on 1.
    QTest::keyClick(view, Qt::Key_X);
    EXPECT_EQ(core().SearchText(), QStringLiteral("ME"));
    EXPECT_EQ(core().ItemIndex(), 1);
    QTest::keyClick(view, Qt::Key_Escape);
    EXPECT_TRUE(core().SearchText().isEmpty());
    down.clear();
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_EQ(core().ItemIndex(), 2);
    EXPECT_EQ(down, QStringList{QStringLiteral("40")});
    // OnKeyDownVor may turn the key before the view sees it.
    view->OnKeyDownVor = [](QObject *, quint16 &key, TShiftState) {
        // Down arrives as 40 and becomes 38 before the view acts on it, so the selection moves up
        // from 2 to 1.
        if (key == 40) {
            key = 38;
        }
    };
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_EQ(core().ItemIndex(), 1);
    // Cleared so later keys reach the view unchanged.
    view->OnKeyDownVor = nullptr;

    // Space in a check-box view on a row without its own box: nothing, not even OnKeyDown.
    core().SetCheckbox(true);
    down.clear();
    QTest::keyClick(view, Qt::Key_Space);
    EXPECT_TRUE(down.isEmpty());
    // Once the selected row has its own box, Space toggles it and OnKeyDown sees 32.
    core().SelectedItem()->Checkbox = true;
    QTest::keyClick(view, Qt::Key_Space);
    EXPECT_TRUE(core().SelectedItem()->Checked());
    EXPECT_EQ(down, QStringList{QStringLiteral("32")});
}

TEST_F(ListWidgetTest, NumberPadAndPlusMinusKeysOpenAndCloseTheTree)
{
    core().SetTyp(myListTree);
    tmylistitem *f1 = core().AddItem(QStringLiteral("EG"));
    core().AddChildItem(f1, QStringLiteral("Raum 1"));
    tmylistitem *f2 = core().AddItem(QStringLiteral("OG"));
    core().AddChildItem(f2, QStringLiteral("Raum 2"));
    form.show();
    view->setFocus();
    // The selection is on the first parent, EG.
    core().SetItemIndex(0);
    // Keypad * opens every parent, plain - closes the selected one, keypad + opens it again and
    // keypad / closes all of them.
    QTest::keyClick(view, Qt::Key_Asterisk, Qt::KeypadModifier);
    EXPECT_TRUE(f1->Expanded());
    EXPECT_TRUE(f2->Expanded());
    QTest::keyClick(view, Qt::Key_Minus);
    EXPECT_FALSE(f1->Expanded());
    QTest::keyClick(view, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_TRUE(f1->Expanded());
    QTest::keyClick(view, Qt::Key_Slash, Qt::KeypadModifier);
    EXPECT_FALSE(f1->Expanded());
    EXPECT_FALSE(f2->Expanded());
    // Right on a closed parent selects its first child; Left the parent; Left again closes.
    QTest::keyClick(view, Qt::Key_Right);
    EXPECT_EQ(core().ItemIndex(), 1);
    QTest::keyClick(view, Qt::Key_Left);
    EXPECT_EQ(core().ItemIndex(), 0);
    QTest::keyClick(view, Qt::Key_Left);
    EXPECT_FALSE(f1->Expanded());
}

TEST_F(ListWidgetTest, PressAndReleaseOnOneRowClickOnce)
{
    addRows({QStringLiteral("a|1"), QStringLiteral("b|2"), QStringLiteral("c|3")});
    form.show();
    QCoreApplication::processEvents();
    // The expected log order is OnMouseDown, the core's OnClick and OnClickItem, then OnMouseUp;
    // the widget's own OnClick handler is never logged.
    core().FocusClick = false;
    QStringList log;
    core().OnClick = [&log](ListViewCore *) { log << QStringLiteral("click"); };
    core().OnClickItem = [&log](ListViewCore *, tmylistitem *row) {
        log << QStringLiteral("item ") + (row ? row->GetCaption() : QStringLiteral("none"));
    };
    view->OnClick = [&log](QObject *) { log << QStringLiteral("base click"); };
    view->OnMouseDown = [&log](QObject *, TMouseButton, TShiftState, int, int) {
        log << QStringLiteral("down");
    };
    view->OnMouseUp = [&log](QObject *, TMouseButton, TShiftState, int, int) {
        log << QStringLiteral("up");
    };
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, rowPoint(1));
    EXPECT_EQ(log,
              (QStringList{QStringLiteral("down"),
                           QStringLiteral("click"),
                           QStringLiteral("item b"),
                           QStringLiteral("up")}));
    EXPECT_TRUE(view->hasFocus());

    // Pressed on one row, released on another: neither click.
    log.clear();
    // The press alone selects row 0; releasing on row 2 is no click, so only down and up are
    // logged and the selection stays on 0.
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, rowPoint(0));
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, rowPoint(2));
    EXPECT_EQ(log, (QStringList{QStringLiteral("down"), QStringLiteral("up")}));
    EXPECT_EQ(core().ItemIndex(), 0);

    // A press below the rows selects none; the release there clicks with no row.
    log.clear();
    // y 140 lies below the last of the three rows, which ends at 36 + 17 × 2 = 70.
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(60, 140));
    EXPECT_EQ(core().ItemIndex(), -1);
    EXPECT_EQ(log,
              (QStringList{QStringLiteral("down"),
                           QStringLiteral("click"),
                           QStringLiteral("item none"),
                           QStringLiteral("up")}));
}

TEST_F(ListWidgetTest, DoubleClicksCountOnTheRowsOnly)
{
    addRows({QStringLiteral("a|1"), QStringLiteral("b|2")});
    // Presses on the header sort nothing here.
    core().SetItemsSortierbar(false);
    form.show();
    QStringList log;
    view->OnDblClick = [&log](QObject *) { log << QStringLiteral("dbl"); };
    core().OnDblClickItem = [&log](ListViewCore *, tmylistitem *row) {
        log << QStringLiteral("item ") + row->GetCaption();
    };
    // y 10 is inside the 18-pixel header, so the double click there reaches neither handler.
    QTest::mouseDClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(60, 10));
    EXPECT_TRUE(log.isEmpty());
    // The single click selects row 1 before the double click on it.
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, rowPoint(1));
    QTest::mouseDClick(view, Qt::LeftButton, Qt::NoModifier, rowPoint(1));
    EXPECT_EQ(log, (QStringList{QStringLiteral("dbl"), QStringLiteral("item b")}));
    // Enter double-clicks as well.
    log.clear();
    view->setFocus();
    // Return on the selected row b fires the same two handlers in the same order.
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(log, (QStringList{QStringLiteral("dbl"), QStringLiteral("item b")}));
}

TEST_F(ListWidgetTest, WheelTakesTheFocusAndMovesOrScrolls)
{
    // A second focusable widget holds the focus first, so the test can see the wheel move it to
    // the view.
    auto *other = new QWidget(&form);
    other->setFocusPolicy(Qt::StrongFocus);
    other->setGeometry(250, 10, 50, 50);
    addRows({QStringLiteral("a|1"), QStringLiteral("b|2"), QStringLiteral("c|3")});
    form.show();
    QCoreApplication::processEvents();
    other->setFocus();
    core().SetItemIndex(0);
    // All rows fit: a notch down moves the selection; half a notch waits for its other half.
    wheel(view, -120);
    EXPECT_TRUE(view->hasFocus());
    EXPECT_EQ(core().ItemIndex(), 1);
    // -60 is half of a notch's 120. The first half changes nothing; the second completes the notch
    // and moves on to index 2.
    wheel(view, -60);
    EXPECT_EQ(core().ItemIndex(), 1);
    wheel(view, -60);
    EXPECT_EQ(core().ItemIndex(), 2);
    wheel(view, 120);
    EXPECT_EQ(core().ItemIndex(), 1);

    // With more rows than fit, a notch scrolls a page; over the scroll bar too.
    for (int i = 0; i < 30; ++i) {
        core().AddItem(QStringLiteral("r%1|%1").arg(i));
    }
    test::RecordingCanvas canvas;
    // Painting runs the queued preparation that shows the vertical bar for the 33 rows.
    paint(canvas);
    ASSERT_FALSE(view->VScrollBar()->isHidden());
    wheel(view, -120);
    const int top = core().TopIndex();
    // Only more than five rows are asked for here, not an exact page.
    EXPECT_GT(top, 5);
    // The same notch sent to the scroll bar widget scrolls the view further.
    wheel(view->VScrollBar(), -120);
    EXPECT_GT(core().TopIndex(), top);
    // A disabled view does not take the focus.
    other->setFocus();
    view->SetEnabled(false);
    wheel(view, 120);
    EXPECT_TRUE(other->hasFocus());
}

TEST_F(ListWidgetTest, ScrollBarActionsMoveTheTopRow)
{
    for (int i = 0; i < 30; ++i) {
        core().AddItem(QStringLiteral("r%1|%1").arg(i));
    }
    form.show();
    test::RecordingCanvas canvas;
    paint(canvas);
    TMyScrollBar *bar = view->VScrollBar();
    ASSERT_FALSE(bar->isHidden());
    // A single step moves by one line: top row 1 and bar position 17.
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(core().TopIndex(), 1);
    EXPECT_EQ(bar->Position(), 17);
    // The thumb dragged: the rows follow it pixel by pixel, and snap to a row when let go.
    bar->setSliderDown(true);
    // Dragging the thumb to 100 sets Tracking. 100 is 5 rows of 17 plus 15 pixels, so row 5 is
    // drawn at y 19 + 5 × 17 − 100 = 4.
    bar->setSliderPosition(100);
    EXPECT_TRUE(core().Tracking());
    EXPECT_EQ(core().TopIndex(), 5);
    paint(canvas);
    EXPECT_TRUE(canvas.calls.contains(QStringLiteral("TextOut(2,4,\"r5\") font=")
                                      + core().Font().Name));
    bar->setSliderDown(false);
    EXPECT_FALSE(core().Tracking());
    // Letting go snaps to the top of row 5, 5 × 17 = 85.
    EXPECT_EQ(bar->Position(), 85);
    bar->triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(core().TopIndex(), 0);
}

TEST_F(ListWidgetTest, HeaderMenuRunsThroughThePopupMenu)
{
    // With HeaderMenu set, a right click on the header opens the built-in menu; the third column
    // adds a third column entry.
    core().HeaderMenu = true;
    core().Columns().Add(QStringLiteral("Bemerkung"), 40, -1, QString());
    addRows({QStringLiteral("a|12345,5|x"), QStringLiteral("b|7|y")});
    form.show();
    QCoreApplication::processEvents();
    int changes = 0;
    core().OnHeaderChangeMenu = [&changes](ListViewCore *) { ++changes; };
    // 5 pixels inside column 1's left edge, at y 8 within the header.
    const QPoint onColumn1(core().Columns().GetColumn(1)->LeftEdge() + 5, 8);

    QStringList captions;
    QMenu *shown = nullptr;
    // Queued before the click: when the menu opens modally, this step reads every caption,
    // triggers entry 1 and closes the menu.
    answerNextModal({inspect([&](QWidget *modal) {
        shown = qobject_cast<QMenu *>(modal);
        ASSERT_NE(shown, nullptr);
        for (QAction *action : shown->actions()) {
            // Each action is cast to TmyMenuItem, whose Caption gives the entry text.
            captions << static_cast<TmyMenuItem *>(action)->Caption();
        }
        shown->actions().at(1)->trigger();
        shown->close();
    })});
    QTest::mousePress(view, Qt::RightButton, Qt::NoModifier, onColumn1);
    QTest::mouseRelease(view, Qt::RightButton, Qt::NoModifier, onColumn1);
    EXPECT_EQ(shown, view->HeaderMenuPopup());
    EXPECT_EQ(captions,
              (QStringList{QStringLiteral("Spaltenbreite"),
                           QStringLiteral("optimale Breite bestimmen"),
                           QStringLiteral("optimale Breite bestimmen (inklusive Überschrift)"),
                           QStringLiteral("sichtbare Spalten"),
                           QStringLiteral("Name"),
                           QStringLiteral("Wert"),
                           QStringLiteral("Bemerkung")}));
    // Entry 1 sizes column 1 to its widest cell, at least 10, plus 5; a widest cell of 40 would
    // give 45.
    const int widest = std::max(core().Items().GetItem(0)->GetCellWidth(1),
                                core().Items().GetItem(1)->GetCellWidth(1));
    EXPECT_EQ(core().Columns().GetColumn(1)->Width, std::max(widest, 10) + 5);

    // A column entry hides the column.
    answerNextModal({inspect([](QWidget *modal) {
        auto *menu = qobject_cast<QMenu *>(modal);
        // Entry 6 is the third column entry, Bemerkung, so column 2 is hidden.
        menu->actions().at(6)->trigger();
        menu->close();
    })});
    QTest::mousePress(view, Qt::RightButton, Qt::NoModifier, onColumn1);
    QTest::mouseRelease(view, Qt::RightButton, Qt::NoModifier, onColumn1);
    EXPECT_FALSE(core().Columns().GetColumn(2)->Visible());
    // Across both menu choices, OnHeaderChangeMenu ran once.
    EXPECT_EQ(changes, 1);

    // The view's own header popup menu takes the right button's place.
    TmyPopupMenu header;
    header.AddItem(QStringLiteral("Kopf"));
    // The assigned header menu takes the built-in one's place; the press alone opens it, and the
    // queued steps check that it is this menu and close it.
    view->SetPopupMenuHeader(&header);
    answerNextModal(
            {inspect([&header](QWidget *modal) { EXPECT_EQ(modal, &header); }), test::closeBox()});
    QTest::mousePress(view, Qt::RightButton, Qt::NoModifier, onColumn1);
}

TEST_F(ListWidgetTest, PopupMenuOnTheRowsNotOnTheHeader)
{
    addRows({QStringLiteral("a|1"), QStringLiteral("b|2")});
    form.show();
    QCoreApplication::processEvents();
    TmyPopupMenu menu;
    menu.AddItem(QStringLiteral("Löschen"));
    view->SetPopupMenu(&menu);
    // Mirrors a right click: press, then the context menu event, then release.
    const auto rightClick = [this](const QPoint &at) {
        QTest::mousePress(view, Qt::RightButton, Qt::NoModifier, at);
        QContextMenuEvent e(QContextMenuEvent::Mouse, at, view->mapToGlobal(at));
        QApplication::sendEvent(view, &e);
        QTest::mouseRelease(view, Qt::RightButton, Qt::NoModifier, at);
    };
    // On the header the menu stays shut.
    rightClick(QPoint(60, 8));
    // On a row, the row is selected and the menu pops up.
    answerNextModal(
            {inspect([&menu](QWidget *modal) { EXPECT_EQ(modal, &menu); }), test::closeBox()});
    // An answer is queued only for this click on row 1 at y 44, and the press there selects the
    // row.
    rightClick(rowPoint(1));
    EXPECT_EQ(core().ItemIndex(), 1);
}

TEST_F(ListWidgetTest, FormStylingColoursTheViewWhereTheStyleSetsThem)
{
    TMyForm styled;
    auto *list = new Tmylistview(&styled);
    // Taken before styling, to show that ApplyStil leaves the header end colour as it was when
    // ListeKopf2 is -1.
    const TColor headerEnd = list->Core().HeaderColorBackEnd;
    TStil &stil = currentStil();
    stil.ListeFarbe = 0xEEFFEE;
    stil.ListeText = 0x000080;
    stil.ListeKopf = 0x102030;
    stil.ListeKopf2 = TColor(-1);
    stil.ListeKopfText = 0x800000;
    stil.Schrift = QStringLiteral("Arial");
    // ApplyStil on the form applies the current style to the view inside it.
    ApplyStil(&styled);
    const ListViewCore &styledCore = list->Core();
    EXPECT_EQ(styledCore.Color, TColor(0xEEFFEE));
    EXPECT_EQ(list->FontColor(), TColor(0x000080));
    EXPECT_EQ(styledCore.HeaderColorBack, TColor(0x102030));
    EXPECT_EQ(styledCore.HeaderColorBackEnd, headerEnd);
    EXPECT_EQ(styledCore.HeaderFont().Color, TColor(0x800000));
    // The expected family goes through resolveFontFamily, and the core's font name follows the
    // widget's family.
    EXPECT_EQ(list->font().family(), resolveFontFamily(QStringLiteral("Arial")));
    EXPECT_EQ(styledCore.Font().Name, list->font().family());
}

TEST_F(ListWidgetTest, ValidationAsksTheViewsCheckHandler)
{
    TMyForm checked;
    auto *list = new Tmylistview(&checked);
    QString message = QStringLiteral("vorher");
    // Without an OnCheck handler the form passes and the message is left as it was.
    EXPECT_TRUE(CheckControls(&checked, message));
    EXPECT_EQ(message, QStringLiteral("vorher"));
    // The handler receives 'Ok', not the caller's message. Replacing the text and setting the
    // error flag makes CheckControls fail and hand back the handler's text.
    list->OnCheck = [list](QObject *, QString &text) {
        EXPECT_EQ(text, QStringLiteral("Ok"));
        text = QStringLiteral("Bitte eine Zeit wählen");
        list->Core().SetFehler(true);
    };
    EXPECT_FALSE(CheckControls(&checked, message));
    EXPECT_EQ(message, QStringLiteral("Bitte eine Zeit wählen"));
}

// Two views side by side: the load list "personlist" and the time list "ptree".
class ListWidgetDragTest : public ListWidgetTest
{
protected:
    void SetUp() override
    {
        ListWidgetTest::SetUp();
        target = new Tmylistview(&form);
        target->setObjectName(QStringLiteral("ptree"));
        // Its left edge at x 240 leaves 30 pixels after the first view, which ends at 210.
        target->move(240, 10);
        target->Core().Columns().Add(QStringLiteral("Zeit"), 100, -1, QString());
        form.show();
    }
    // Mouse input of the pressed view, at points of the form.
    void moveOver(const QPoint &FormPoint)
    {
        QTest::mouseMove(view, view->mapFrom(&form, FormPoint));
    }

    Tmylistview *target = nullptr;
};

TEST_F(ListWidgetDragTest, ARowDraggedOntoAnotherViewIsDroppedThere)
{
    view->setObjectName(QStringLiteral("personlist"));
    addRows({QStringLiteral("8 bis 17|1"), QStringLiteral("9 bis 12|2")});
    target->Core().AddItem(QStringLiteral("7 bis 16"));
    QCoreApplication::processEvents();
    QStringList log;
    core().OnCanDragItem = [](ListViewCore *, tmylistitem *) { return true; };
    core().OnEndDrag = [&](ListViewCore *, const void *to, int, int) {
        log << (to == &target->Core() ? QStringLiteral("end on ptree") : QStringLiteral("end"));
    };
    target->Core().OnDragOver =
            [&](ListViewCore *, const void *source, int, int, TDragState, bool &accept) {
                accept = source == &core();
            };
    target->Core().OnDragDrop = [&](ListViewCore *, const void *source, int x, int y) {
        log << QStringLiteral("drop %1 at %2,%3")
                        .arg(source == &core() ? QStringLiteral("personlist") : QStringLiteral("?"))
                        .arg(x)
                        .arg(y);
    };

    // The press point in form coordinates, the base for the moves below.
    const QPoint press = view->mapTo(&form, rowPoint(0));
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, rowPoint(0));
    // One pixel past the drag distance. The first move starts the drag in the core and makes this
    // view the drag source; the second, one step further, makes the drag active.
    const int step = QApplication::startDragDistance() + 1;
    moveOver(press + QPoint(step, 0));
    EXPECT_TRUE(core().Dragging());
    ASSERT_EQ(DragSource(), view);
    moveOver(press + QPoint(2 * step, 0));
    EXPECT_TRUE(DragActive());
    // The drag image: the selected row as drawn.
    ASSERT_NE(core().DragImages(), nullptr);
    // The drag image is one row high, the 17 of a line.
    EXPECT_EQ(core().DragImages()->Image.height(), 17);
    moveOver(QPoint(300, 40));
    // Released over the second view at form point (300, 40), which is (60, 30) in that view at
    // (240, 10). OnDragOver accepted the source, so OnDragDrop gets those coordinates and
    // OnEndDrag names that view.
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, view->mapFrom(&form, QPoint(300, 40)));
    EXPECT_EQ(log,
              (QStringList{QStringLiteral("drop personlist at 60,30"),
                           QStringLiteral("end on ptree")}));
    EXPECT_FALSE(core().Dragging());
    EXPECT_FALSE(core().DownInRows());
    // The handlers only log, so neither view's row count changes.
    EXPECT_EQ(target->Core().ItemCount(), 1);
    EXPECT_EQ(core().ItemCount(), 2);
}

TEST_F(ListWidgetDragTest, ARowDroppedOnASiblingMovesThere)
{
    // ItemsVerschieben lets a drag move a row within its own view.
    core().ItemsVerschieben = true;
    addRows({QStringLiteral("a|1"), QStringLiteral("b|2"), QStringLiteral("c|3")});
    QCoreApplication::processEvents();
    int moved = 0;
    core().OnItemMoved = [&moved](ListViewCore *, tmylistitem *) { ++moved; };
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, rowPoint(0));
    const int step = QApplication::startDragDistance() + 1;
    QTest::mouseMove(view, rowPoint(0) + QPoint(0, step));
    QTest::mouseMove(view, rowPoint(2));
    // Released on row c, over empty space of no other view: a move within the view.
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, rowPoint(2));
    // Row a moved from 0 to 2 and b and c moved up. The selection follows a, the sort column is
    // cleared and OnItemMoved ran once.
    EXPECT_EQ(core().Items().GetItem(2)->GetCaption(), QStringLiteral("a"));
    EXPECT_EQ(core().Items().GetItem(0)->GetCaption(), QStringLiteral("b"));
    EXPECT_EQ(core().ItemIndex(), 2);
    EXPECT_EQ(core().SortSpalte(), -1);
    EXPECT_EQ(moved, 1);
    // Dropped on the other view, which accepts nothing: nothing moves.
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, rowPoint(0));
    QTest::mouseMove(view, rowPoint(0) + QPoint(0, step));
    QTest::mouseMove(view, rowPoint(0) + QPoint(0, 2 * step));
    // Over the second view, which has no OnDragOver handler here, so the drop is refused.
    moveOver(QPoint(300, 40));
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, view->mapFrom(&form, QPoint(300, 40)));
    EXPECT_EQ(core().Items().GetItem(0)->GetCaption(), QStringLiteral("b"));
    EXPECT_EQ(moved, 1);
    // Once the drag ends, no view is the drag source.
    EXPECT_EQ(DragSource(), nullptr);
}

// The project tree and a flat list as the user sees them, for looking at.
TEST_F(ListWidgetTest, TreeAndFlatListAsShown)
{
    // Enlarged so both views fit side by side in the shot.
    form.resize(480, 240);
    view->resize(220, 220);
    core().SetTyp(myListTree);
    core().Columns().GetColumn(0)->SetCaption(QStringLiteral("Projekt"));
    core().Columns().GetColumn(1)->SetCaption(QStringLiteral("m²"));
    tmylistitem *projekt = core().AddItem(QStringLiteral("Bürohaus|"), bi_Projekt);
    tmylistitem *eg = core().AddChildItem(projekt, QStringLiteral("Erdgeschoss|"));
    eg->SetImage(bi_Objekt);
    core().AddChildItem(eg, QStringLiteral("Empfang|24,5"));
    core().AddChildItem(eg, QStringLiteral("Besprechung|18,0"));
    tmylistitem *og = core().AddChildItem(projekt, QStringLiteral("Obergeschoss|"));
    og->SetImage(bi_Objekt);
    core().AddChildItem(og, QStringLiteral("Büro 1.01|21,3"));
    core().AddChildItem(og, QStringLiteral("Büro 1.02|19,8"));
    core().ExpandAll();
    // All parents are opened, then Obergeschoss is closed again, so both states appear.
    og->SetExpanded(false);
    core().SetItemIndex(3);
    core().SetSortSpalte(0);

    auto *flat = new Tmylistview(&form);
    flat->setObjectName(QStringLiteral("flach"));
    flat->setGeometry(240, 10, 230, 220);
    ListViewCore &list = flat->Core();
    list.Columns().Add(QStringLiteral("Bauteil"), 90, -1, QStringLiteral("t"));
    list.Columns().Add(QStringLiteral("Fläche"), 60, -1, QStringLiteral("z"));
    list.Columns().Add(QStringLiteral("k"), 40, -1, QStringLiteral("z"));
    list.SpalteVariabel = 0;
    list.SpaltenLinie = true;
    list.SetCheckbox(true);
    // Text without a bar, inserted into a view of several columns, makes a title row.
    list.InsertItem(0, QStringLiteral("Außenwände"));
    for (const QString &text : {QStringLiteral("AW Nord|12,40|0,35"),
                                QStringLiteral("AW Süd|12,40|0,35"),
                                QStringLiteral("AW\tOst mit langem Namen|8,10|0,35")}) {
        // Each of these rows gets its own box; row 1, AW Nord, starts checked.
        list.AddItem(text)->Checkbox = true;
    }
    list.Items().GetItem(1)->SetChecked(true);
    list.AddItem(QStringLiteral("---"));
    for (int i = 1; i <= 8; ++i) {
        // For i = 1 the text is 'Fenster 1|4,20|1,30'.
        list.AddItem(QStringLiteral("Fenster %1|%2,20|1,30").arg(i).arg(i + 3));
    }
    list.SetSortSpalte(1);
    // Sorted on column 1, Fläche, descending.
    list.SetSortUp(false);
    list.SetItemIndex(2);
    flat->setFocus();
    form.show();
    QCoreApplication::processEvents();
    // The only check is that saveShot gives back a non-empty result.
    EXPECT_FALSE(test::saveShot(&form, QStringLiteral("listview")).isEmpty());
}

} // namespace
} // namespace frigano
