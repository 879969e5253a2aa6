#include "dialogparts.h"

#include "draw/screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>

namespace frigano {

namespace {

// Room for the window frame and title bar between the client and the work area's edges.
constexpr int kFrameAllowance = 40;

} // namespace

QSize DialogScreenSize()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(0, 0);
}

int DialogScreenWidth()
{
    return DialogScreenSize().width();
}

int DialogMaxClientHeight()
{
    const QRect area = GetWorkArea();
    return area.isEmpty() ? 0 : area.height() - kFrameAllowance;
}

QScrollArea *TextScrollView(QWidget *Parent, QWidget *Content)
{
    auto *view = new QScrollArea(Parent);
    view->setFrameShape(QFrame::NoFrame);
    view->setFocusPolicy(Qt::NoFocus);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->viewport()->setAutoFillBackground(false);
    view->setWidget(Content);
    return view;
}

} // namespace frigano
