#pragma once

#include <QSize>
#include <QWidget>

#include <functional>

class QPainter;

namespace frigano {

class LayoutEditorKern;

// Paints the editor's page picture at the picture size Bild (pixels): white with a black
// frame, then the page through a surface whose window is the page in 0.1 mm, so that fonts
// keep their point size.
void EditorSeiteZeichnen(LayoutEditorKern &Kern, QPainter &Painter, QSize Bild);

// The page picture `im` of the editor: paints the core's page and hands the mouse on in
// picture pixels.
class EditorBild : public QWidget
{
public:
    explicit EditorBild(LayoutEditorKern &Kern, QWidget *Parent = nullptr);

    std::function<void(QMouseEvent *)> OnMouseDown;
    std::function<void(QMouseEvent *)> OnMouseMove;
    std::function<void(QMouseEvent *)> OnMouseUp;
    std::function<void(QMouseEvent *)> OnDblClick;

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;

private:
    LayoutEditorKern &m_kern;
};

} // namespace frigano
