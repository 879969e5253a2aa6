#include "editorbild.h"

#include "editorkern.h"

#include "draw/canvas.h"
#include "draw/colors.h"

#include <QMouseEvent>
#include <QPainter>

namespace frigano {

namespace {

// 0.1 mm per inch: the surface's font sizes in points become heights in page units.
constexpr int kSeiteProZoll = 254;

// The page surface of the picture. Below a pixel per unit a line one unit wide, filled as a
// one-unit rectangle, falls between the pixels and vanishes; it is drawn one pixel wide
// instead, in its pen style.
class EditorCanvas : public TCanvasOri
{
public:
    using TCanvasOri::TCanvasOri;

    void MoveTo(int X, int Y) override
    {
        TCanvasOri::MoveTo(X, Y);
        m_pos = QPoint(X, Y);
    }
    void LineTo(int X, int Y) override
    {
        QPainter *p = Handle();
        if (!p || GetPenWidth() > 1 || GetPenStyle() == psClear) {
            TCanvasOri::LineTo(X, Y);
            m_pos = QPoint(X, Y);
            return;
        }
        QPen stift(toQColor(GetPenColor()), 0);
        stift.setStyle(GetPenStyle() == psDot ? Qt::DotLine : Qt::SolidLine);
        p->setPen(stift);
        p->drawLine(m_pos, QPoint(X, Y));
        TCanvasOri::MoveTo(X, Y);
        m_pos = QPoint(X, Y);
    }

private:
    QPoint m_pos;
};

} // namespace

void EditorSeiteZeichnen(LayoutEditorKern &Kern, QPainter &Painter, QSize Bild)
{
    if (Bild.isEmpty()) {
        return;
    }
    Painter.fillRect(QRect(QPoint(0, 0), Bild), Qt::white);
    Painter.setPen(Qt::black);
    Painter.drawRect(0, 0, Bild.width() - 1, Bild.height() - 1);
    Painter.save();
    Painter.setWindow(QRect(QPoint(0, 0), Kern.PageSize()));
    Painter.setViewport(QRect(QPoint(0, 0), Bild));
    EditorCanvas canvas(&Painter);
    canvas.SetPixelsPerInch(kSeiteProZoll);
    Kern.Paint(canvas);
    canvas.setPainter(static_cast<QPainter *>(nullptr));
    Painter.restore();
}

EditorBild::EditorBild(LayoutEditorKern &Kern, QWidget *Parent)
    : QWidget(Parent)
    , m_kern(Kern)
{
    setObjectName(QStringLiteral("im"));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void EditorBild::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    EditorSeiteZeichnen(m_kern, painter, m_kern.Zoom().Bild);
}

void EditorBild::mousePressEvent(QMouseEvent *e)
{
    if (OnMouseDown) {
        OnMouseDown(e);
    }
}

void EditorBild::mouseMoveEvent(QMouseEvent *e)
{
    if (OnMouseMove) {
        OnMouseMove(e);
    }
}

void EditorBild::mouseReleaseEvent(QMouseEvent *e)
{
    if (OnMouseUp) {
        OnMouseUp(e);
    }
}

void EditorBild::mouseDoubleClickEvent(QMouseEvent *e)
{
    if (OnDblClick) {
        OnDblClick(e);
    }
}

} // namespace frigano
