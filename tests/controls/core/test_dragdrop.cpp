#include "controls/core/dragdrop.h"

#include "support/uitest.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace frigano {
namespace {

// A control that logs what the drag asks of it.
class Probe : public QWidget, public DragClient
{
public:
    Probe(QWidget *parent, const QString &name, const QRect &geometry, QStringList &log)
        : QWidget(parent)
        , m_log(log)
    {
        setObjectName(name);
        setGeometry(geometry);
    }

    void DoStartDrag() override { m_log << objectName() + QStringLiteral(" start"); }
    DragPicture GetDragImages(int X, int Y) override
    {
        m_log << objectName() + QStringLiteral(" image %1,%2").arg(X).arg(Y);
        return picture;
    }
    void DoEndDrag(QWidget *Target, int X, int Y) override
    {
        m_log << objectName() + QStringLiteral(" end ")
                         + (Target ? Target->objectName() : QStringLiteral("none"))
                         + QStringLiteral(" %1,%2").arg(X).arg(Y);
    }
    bool DragOver(QWidget *Source, int X, int Y, TDragState State) override
    {
        static const char *const states[] = {"enter", "leave", "move"};
        m_log << objectName() + QStringLiteral(" over ") + Source->objectName() + u' '
                         + QLatin1String(states[State]) + QStringLiteral(" %1,%2").arg(X).arg(Y);
        return accept;
    }
    void DragDrop(QWidget *Source, int X, int Y) override
    {
        m_log << objectName() + QStringLiteral(" drop ") + Source->objectName()
                         + QStringLiteral(" %1,%2").arg(X).arg(Y);
    }

    bool accept = true;
    DragPicture picture;

private:
    QStringList &m_log;
};

// A window with a source "a" at 0..99, a target "b" at 150..249 holding a plain child, and a
// disabled target "c" at 300..349; all 100 high.
class DragDropTest : public test::UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        window.resize(400, 100);
        a = new Probe(&window, QStringLiteral("a"), QRect(0, 0, 100, 100), log);
        b = new Probe(&window, QStringLiteral("b"), QRect(150, 0, 100, 100), log);
        inner = new QWidget(b);
        inner->setGeometry(10, 10, 30, 30);
        c = new Probe(&window, QStringLiteral("c"), QRect(300, 0, 50, 100), log);
        c->setEnabled(false);
        window.show();
    }
    void TearDown() override
    {
        CancelDrag();
        UiTest::TearDown();
    }

    QPoint global(int x, int y) const { return window.mapToGlobal(QPoint(x, y)); }
    // Mouse input as the system gives it to the pressed control: to `a`.
    bool mouse(QEvent::Type type, int x, int y, Qt::MouseButton button = Qt::NoButton)
    {
        const QPoint g = global(x, y);
        QMouseEvent e(type,
                      a->mapFromGlobal(g),
                      g,
                      button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
        return QApplication::sendEvent(a, &e) && e.isAccepted();
    }

    QWidget window;
    QStringList log;
    Probe *a = nullptr;
    Probe *b = nullptr;
    QWidget *inner = nullptr;
    Probe *c = nullptr;
};

TEST_F(DragDropTest, DragRunsPastItsThresholdAndDropsOnTheControlThatAccepts)
{
    BeginDrag(a, false, 5, global(50, 50));
    EXPECT_EQ(DragSource(), a);
    EXPECT_FALSE(DragActive());
    EXPECT_EQ(log, QStringList{QStringLiteral("a start")});
    // Within the threshold nothing happens, and the control never sees the move.
    mouse(QEvent::MouseMove, 55, 45);
    EXPECT_FALSE(DragActive());
    EXPECT_EQ(log.size(), 1);

    mouse(QEvent::MouseMove, 56, 50);
    EXPECT_TRUE(DragActive());
    EXPECT_EQ(log.mid(1),
              (QStringList{QStringLiteral("a image 56,50"),
                           QStringLiteral("a over a enter 56,50")}));
    log.clear();
    // Over the plain child of b: b is asked, in its own pixels; then leaving for empty space.
    mouse(QEvent::MouseMove, 170, 20);
    mouse(QEvent::MouseMove, 175, 20);
    mouse(QEvent::MouseMove, 120, 20);
    mouse(QEvent::MouseMove, 180, 30);
    EXPECT_EQ(log,
              (QStringList{QStringLiteral("a over a leave 170,20"),
                           QStringLiteral("b over a enter 20,20"),
                           QStringLiteral("b over a move 25,20"),
                           QStringLiteral("b over a leave -30,20"),
                           QStringLiteral("b over a enter 30,30")}));
    log.clear();
    mouse(QEvent::MouseButtonRelease, 181, 31, Qt::LeftButton);
    EXPECT_EQ(log, (QStringList{QStringLiteral("b drop a 31,31"), QStringLiteral("a end b 31,31")}));
    EXPECT_EQ(DragSource(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(DragDropTest, RefusedDisabledAndCancelledDragsEndOnNothing)
{
    // Refused: the target hears it leave, the source ends on nothing.
    b->accept = false;
    BeginDrag(a, true, -1, global(50, 50));
    EXPECT_TRUE(DragActive());
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    mouse(QEvent::MouseMove, 200, 50);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
    log.clear();
    mouse(QEvent::MouseButtonRelease, 200, 50, Qt::LeftButton);
    EXPECT_EQ(log,
              (QStringList{QStringLiteral("b over a leave 50,50"),
                           QStringLiteral("a end none 200,50")}));

    // A disabled control is no target.
    BeginDrag(a, true, -1, global(50, 50));
    log.clear();
    mouse(QEvent::MouseMove, 320, 50);
    EXPECT_EQ(log, QStringList{QStringLiteral("a over a leave 320,50")});
    mouse(QEvent::MouseButtonRelease, 320, 50, Qt::LeftButton);
    EXPECT_EQ(log.last(), QStringLiteral("a end none 320,50"));

    // Esc ends a drag over an accepting control without a drop; the key goes no further.
    b->accept = true;
    BeginDrag(a, true, -1, global(50, 50));
    mouse(QEvent::MouseMove, 200, 50);
    log.clear();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(a, &esc);
    EXPECT_EQ(log,
              (QStringList{QStringLiteral("b over a leave 50,50"),
                           QStringLiteral("a end none 200,50")}));
    EXPECT_EQ(DragSource(), nullptr);

    // A release before the drag ran ends it too; a widget that is no DragClient starts none.
    BeginDrag(a, false, -1, global(50, 50));
    log.clear();
    mouse(QEvent::MouseButtonRelease, 51, 50, Qt::LeftButton);
    EXPECT_EQ(log, QStringList{QStringLiteral("a end none 51,50")});
    BeginDrag(inner, true);
    EXPECT_EQ(DragSource(), nullptr);
}

TEST_F(DragDropTest, TheDragPictureIsTheCursor)
{
    a->picture.Image = QImage(30, 10, QImage::Format_ARGB32);
    a->picture.Image.fill(Qt::red);
    a->picture.HotSpot = QPoint(40, 4);
    BeginDrag(a, true, -1, global(50, 50));
    mouse(QEvent::MouseMove, 200, 50);
    const QCursor *cursor = QGuiApplication::overrideCursor();
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(cursor->pixmap().size(), QSize(30, 10));
    // The hot spot is kept inside the picture.
    EXPECT_EQ(cursor->hotSpot(), QPoint(29, 4));
    // Over a control that refuses, the no-drop cursor.
    b->accept = false;
    mouse(QEvent::MouseMove, 201, 50);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
}

} // namespace
} // namespace frigano
