/*
 * Tests the tool bar, status bar and their layout inside a form. The tool bar places buttons left
 * to right, starts a new row after a separator when the next buttons don't fit, and grows in
 * height per row. The status bar sizes one variable panel from the rest. It paints texts, panel
 * lines and a size grip, and resizes its window when the grip is dragged. The last test puts a
 * tool bar, compass, button bar and status bar on one form and checks how they stack.
 */
#include "controls/tools/compass.h"
#include "controls/tools/knopfleiste.h"
#include "controls/tools/statusbar.h"
#include "controls/tools/toolbar.h"

#include "controls/core/myform.h"
#include "controls/panels/mypanel.h"

#include "support/recordingcanvas.h"
#include "support/uitest.h"

#include <QTest>

namespace frigano {
namespace {

using LeistenTest = test::UiTest;

// Autosize is turned off so the button keeps the width given to resize.
TmyToolButton *button(TmyToolBar *bar, int width, const QString &name)
{
    auto *b = new TmyToolButton(bar);
    b->setObjectName(name);
    b->SetAutosize(false);
    b->resize(width, b->height());
    return b;
}

TEST_F(LeistenTest, ToolBarWrapsAfterItsSeparatorAndGrowsInHeight)
{
    QWidget form;
    form.resize(300, 200);
    auto *bar = new TmyToolBar(&form);
    EXPECT_EQ(bar->height(), 22);
    EXPECT_EQ(bar->Align(), alTop);
    TmyToolButton *a = button(bar, 100, QStringLiteral("a"));
    TmyToolButton *b = button(bar, 100, QStringLiteral("b"));
    auto *sep = new TmyToolButton(bar);
    sep->SetStyle(tbsSeparator);
    TmyToolButton *c = button(bar, 100, QStringLiteral("c"));
    TmyToolButton *d = button(bar, 100, QStringLiteral("d"));
    form.show();
    // On the 300-wide bar, a and b take 0..200 and the 10-wide separator starts at 200. c and d
    // would reach 410, so they move to the second row. Rows are 22 high, with the first at y 1 and
    // the second at 25, making the bar 49 high.
    bar->Layout();
    EXPECT_EQ(sep->width(), 10);
    EXPECT_EQ(sep->Caption(), QString());
    EXPECT_TRUE(a->Flat());
    EXPECT_EQ(a->pos(), QPoint(0, 1));
    EXPECT_EQ(b->pos(), QPoint(100, 1));
    EXPECT_EQ(sep->pos(), QPoint(200, 1));
    EXPECT_EQ(c->pos(), QPoint(0, 25));
    EXPECT_EQ(d->pos(), QPoint(100, 25));
    EXPECT_EQ(bar->height(), 49);
    EXPECT_EQ(bar->Rows(), 2);
    EXPECT_EQ(c->height(), 22);

    // A wider button lays the bar out again; big images make the buttons 38 high, the rows
    // and their order staying.
    b->resize(50, b->height());
    EXPECT_EQ(sep->pos(), QPoint(150, 1));
    EXPECT_EQ(c->pos(), QPoint(0, 25));
    // Rows become 38 high, so the second row starts at 41 (1 + 38 + 2) and the bar is 81 high.
    bar->SetImagesBig(true);
    EXPECT_EQ(c->height(), 38);
    EXPECT_EQ(c->pos(), QPoint(0, 41));
    EXPECT_EQ(bar->height(), 81);

    // A bar 0 wide lays out without hanging.
    bar->SetAlign(alNone);
    bar->resize(0, bar->height());
    bar->SetAlign(alTop);
    bar->Layout();
    EXPECT_GE(bar->Rows(), 1);
}

TEST_F(LeistenTest, ToolBarPaintsEdgesAndTheGrooveBetweenRows)
{
    QWidget form;
    form.resize(300, 200);
    auto *bar = new TmyToolBar(&form);
    button(bar, 200, QStringLiteral("a"));
    (new TmyToolButton(bar))->SetStyle(tbsSeparator);
    button(bar, 200, QStringLiteral("b"));
    form.show();
    bar->Layout();
    test::Recording<TCanvasOri> canvas;
    // The bar paints its background, top and bottom edge lines, and a two-line groove between the
    // rows at y 23 and 24, inset 3 pixels from each side.
    bar->PaintBar(canvas);
    EXPECT_EQ(canvas.calls,
              QStringList({QStringLiteral("FillRect(0,0,300,49) FF00000F"),
                           QStringLiteral("MoveTo(0,0)"),
                           QStringLiteral("LineTo(300,0)"),
                           QStringLiteral("MoveTo(0,48)"),
                           QStringLiteral("LineTo(300,48)"),
                           QStringLiteral("MoveTo(3,23)"),
                           QStringLiteral("LineTo(297,23)"),
                           QStringLiteral("MoveTo(3,24)"),
                           QStringLiteral("LineTo(297,24)")}));
}

TEST_F(LeistenTest, StatusBarWidthsPaintingAndTheSizeGrip)
{
    TMyForm form;
    form.resize(400, 200);
    auto *bar = new TmyStatusBar(&form);
    bar->Panels().Add()->SetText(QStringLiteral("links"));
    TmyStatusPanel *mitte = bar->Panels().Add();
    mitte->SetText(QStringLiteral("Mitte"));
    mitte->SetAlignment(taCenter);
    mitte->SetID(QStringLiteral("MiTTe"));
    TmyStatusPanel *rechts = bar->Panels().Add();
    rechts->SetText(QStringLiteral("rechts"));
    rechts->SetAlignment(taRightJustify);
    rechts->Setwidth(60);
    // Panel 1 is the variable one and takes the width left over.
    bar->SetSpalteVariabel(1);
    form.show();
    EXPECT_EQ(bar->height(), 19);
    EXPECT_EQ(bar->Align(), alBottom);
    // The ID is stored in lower case.
    EXPECT_EQ(mitte->ID(), QStringLiteral("mitte"));
    // The width is 400 minus the 16-pixel grip and the other two panels, each counted two pixels
    // wider than its width (60 gives 62).
    EXPECT_EQ(mitte->width(), 400 - 16 - 102 - 62);

    test::Recording<TCanvasOri> canvas;
    bar->PaintBar(canvas);
    ASSERT_EQ(canvas.texts.size(), 3);
    EXPECT_EQ(canvas.texts.at(0).x, 2);
    // The middle panel's text area starts at 106. The text is centred in it, but never starts left
    // of the area.
    const QRect mid(QPoint(106, 0), QPoint(104 + mitte->width() - 1, 18));
    EXPECT_EQ(canvas.texts.at(1).x,
              mid.x() + qMax((mid.width() - canvas.TextWidth(QStringLiteral("Mitte"))) / 2, 0));
    // The last panel's text ends at the grip.
    EXPECT_EQ(canvas.texts.at(2).x + canvas.TextWidth(QStringLiteral("rechts")), 400 - 16);
    // The lines are one line, four panel lines and 15 grip lines. The last grip line starts 14
    // pixels into the grip.
    EXPECT_EQ(canvas.lines.size(), 1 + 4 + 15);
    EXPECT_EQ(canvas.lines.last().x1, 400 - 16 + 14);

    TmyStatusPanels copy(nullptr);
    // Assign copies all three panels with text and alignment; index 3 is past the end and gives
    // nullptr.
    copy.Assign(bar->Panels());
    EXPECT_EQ(copy.GetPanel(2)->Text(), QStringLiteral("rechts"));
    EXPECT_EQ(copy.GetPanel(2)->Alignment(), taRightJustify);
    EXPECT_EQ(copy.GetPanel(3), nullptr);

    // Dragging the grip resizes the window.
    const QSize before = form.size();
    // The press lands inside the grip and the move goes 30 right and 30 down. The form grows by 30
    // each way, and the middle panel takes the extra width.
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->width() - 5, 10));
    QTest::mouseMove(bar, QPoint(bar->width() + 25, 40));
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->width() - 5, 10));
    EXPECT_EQ(form.size(), before + QSize(30, 30));
    EXPECT_EQ(mitte->width(), 430 - 16 - 102 - 62);
}

TEST_F(LeistenTest, AFormWithToolBarCompassButtonBarAndStatusBar)
{
    TMyForm form;
    form.SetCaption(QStringLiteral("Leisten"));
    form.resize(420, 380);
    auto *bar = new TmyToolBar(&form);
    const QList<QPair<QString, tbild>> tools = {{QStringLiteral("Neu"), bi_neu},
                                                {QStringLiteral("Öffnen"), bi_Open},
                                                {QString(), bi_none},
                                                {QStringLiteral("Drucken"), bi_Print},
                                                {QStringLiteral("Vorschau"), bi_ZoomFit},
                                                {QString(), bi_none},
                                                {QStringLiteral("Hilfe"), bi_Help}};
    for (const auto &[caption, image] : tools) {
        auto *b = new TmyToolButton(bar);
        // An empty caption marks a separator entry.
        if (caption.isEmpty()) {
            b->SetStyle(tbsSeparator);
        } else {
            b->SetCaption(caption);
            b->SetImage(image);
        }
    }
    auto *status = new TmyStatusBar(&form);
    status->Panels().Add()->SetText(QStringLiteral("Raum 1.02"));
    status->Panels().Add()->SetText(QStringLiteral("Kühllast 1.234 W"));
    status->Panels().Add()->SetText(QStringLiteral("bereit"));
    status->SetSpalteVariabel(1);
    auto *detail = new TMyPanel(&form);
    detail->setGeometry(220, 60, 180, 200);
    detail->SetCaption(QStringLiteral("Eingabe"));
    auto *knopfleiste = new tKnopfleiste(&form);
    knopfleiste->SetPanelInhalt(detail);
    knopfleiste->onNeu = [](QObject *) {};
    knopfleiste->onEdit = [](QObject *) {};
    knopfleiste->onSave = [](QObject *) {};
    knopfleiste->onCancel = [](QObject *) {};
    knopfleiste->onDel = [](QObject *) {};
    auto *compass = new TCompass(&form);
    compass->move(10, 60);
    compass->SetWinkel(3);
    form.show();
    // Browse mode is set after showing, as in the button bar tests.
    knopfleiste->SetEditMode(false);
    EXPECT_EQ(bar->y(), 0);
    // The status bar sits at the bottom and the button bar directly above it. The tool bar is at
    // the top.
    EXPECT_EQ(status->y() + status->height(), form.height());
    EXPECT_EQ(knopfleiste->y() + knopfleiste->height(), status->y());
    test::saveShot(&form, QStringLiteral("leisten"));
    knopfleiste->SetEditMode(true);
    knopfleiste->SetenDel(true);
    test::saveShot(&form, QStringLiteral("leisten_bearbeiten"));
}

} // namespace
} // namespace frigano
