/*
 * Draws a status bar as a row of panels and lets it resize its window through a size grip.
 * TmyStatusBar owns a TmyStatusPanels list, and each panel holds a back pointer to the bar so that
 * its setters can repaint it. Resize gives the variable panel whatever width the others leave.
 * PaintBar gets panel rectangles and separator positions from the layout helpers. The mouse
 * handlers drag the window's size while a left press that began on the grip is held.
 */
#include "statusbar.h"

#include "controls/tools/logic/leistenregeln.h"

#include "draw/canvas.h"
#include "draw/stil.h"

#include <QPainter>

namespace frigano {

TmyStatusPanel::TmyStatusPanel(TmyStatusBar *Bar)
    : m_bar(Bar)
{ }

void TmyStatusPanel::repaint()
{
    // A panel made without a bar only stores its values.
    if (m_bar) {
        m_bar->update();
    }
}

void TmyStatusPanel::SetAlignment(TAlignment Value)
{
    m_alignment = Value;
    repaint();
}

void TmyStatusPanel::SetText(const QString &Value)
{
    // An equal text returns early, so repeated status updates cost no repaint.
    if (Value == m_text) {
        return;
    }
    m_text = Value;
    repaint();
}

void TmyStatusPanel::Setwidth(int Value)
{
    m_width = Value;
    repaint();
}

void TmyStatusPanel::SetStyle(TStatusPanelStyle Value)
{
    m_style = Value;
    repaint();
}

void TmyStatusPanel::Assign(const TmyStatusPanel &Source)
{
    // The bar pointer is not copied, so the copy keeps repainting its own bar.
    m_alignment = Source.m_alignment;
    m_text = Source.m_text;
    m_id = Source.m_id;
    m_width = Source.m_width;
    m_bevel = Source.m_bevel;
    m_style = Source.m_style;
    repaint();
}

TmyStatusPanels::TmyStatusPanels(TmyStatusBar *Bar)
    : m_bar(Bar)
{ }

TmyStatusPanels::~TmyStatusPanels() = default;

TmyStatusPanel *TmyStatusPanels::Add()
{
    // The list owns each panel. The returned pointer stays valid until Clear or Assign removes it.
    m_panels.append(std::make_shared<TmyStatusPanel>(m_bar));
    return m_panels.last().get();
}

TmyStatusPanel *TmyStatusPanels::GetPanel(int Index) const
{
    return Index >= 0 && Index < m_panels.size() ? m_panels.at(Index).get() : nullptr;
}

void TmyStatusPanels::Clear()
{
    m_panels.clear();
}

void TmyStatusPanels::Assign(const TmyStatusPanels &Source)
{
    // Without this check, Clear would empty Source before anything was copied.
    if (&Source == this) {
        return;
    }
    Clear();
    for (int i = 0; i < Source.Count(); ++i) {
        Add()->Assign(*Source.GetPanel(i));
    }
}

TmyStatusBar::TmyStatusBar(QWidget *Owner)
    : TMyControl(Owner)
    , m_panels(this)
{
    resize(width(), 19);
    SetTabStop(false);
    setFocusPolicy(Qt::NoFocus);
    // Mouse tracking delivers MouseMove without a pressed button, which the cursor change over the
    // grip needs.
    setMouseTracking(true);
    SetAlign(alBottom);
}

TmyStatusBar::~TmyStatusBar() = default;

void TmyStatusBar::SetPanels(const TmyStatusPanels &Value)
{
    // Resize runs after the copy so the variable panel gets its width among the new panels.
    m_panels.Assign(Value);
    Resize();
    update();
}

void TmyStatusBar::SetSpalteVariabel(int Value)
{
    m_spalteVariabel = Value;
    Resize();
}

void TmyStatusBar::SetSizeGrip(bool Value)
{
    m_sizeGrip = Value;
    update();
}

void TmyStatusBar::Resize()
{
    // GetPanel gives nullptr for -1 or any index past the panels, and then no width is changed.
    // The collected widths include the variable panel's current width.
    if (TmyStatusPanel *variable = m_panels.GetPanel(m_spalteVariabel)) {
        QList<int> widths;
        for (int i = 0; i < m_panels.Count(); ++i) {
            widths.append(m_panels.GetPanel(i)->width());
        }
        variable->Setwidth(StatusVariabelBreite(widths, m_spalteVariabel, width(), m_sizeGrip));
    }
    TMyControl::Resize();
}

void TmyStatusBar::PaintBar(TmyCanvas &Canvas)
{
    const int w = width();
    const int h = height();
    Canvas.SetBrushStyle(bsSolid);
    Canvas.SetBrushColor(Color());
    Canvas.FillRect(rect());
    Canvas.LineColor(0, 0, w, 0, clSilver);
    const TColor text = currentStil().FarbeButtonText;
    Canvas.SetFontColor(text);
    // The sample text has marks above and strokes below the line, so its height covers the full
    // text height used to centre the panels.
    const int top = StatusTextOben(h, Canvas.TextHeight(QStringLiteral("ÄgQ_")));
    QList<int> widths;
    for (int i = 0; i < m_panels.Count(); ++i) {
        widths.append(m_panels.GetPanel(i)->width());
    }
    const QList<QRect> rects = StatusPanelRects(widths, w, h, top, m_sizeGrip);
    Canvas.SetBrushStyle(bsClear);
    for (int i = 0; i < m_panels.Count(); ++i) {
        TmyStatusPanel *panel = m_panels.GetPanel(i);
        const QRect &r = rects.at(i);
        // A null rectangle gets no drawing and no OnDrawPanel call.
        if (r.isNull()) {
            continue;
        }
        // Without an OnDrawPanel handler, an owner-draw panel is drawn as text.
        if (panel->Style() == psOwnerDraw && OnDrawPanel) {
            OnDrawPanel(this, panel, r);
            continue;
        }
        const int x = StatusTextX(r, panel->Alignment(), Canvas.TextWidth(panel->Text()));
        Canvas.TextRect(r, x, r.y(), panel->Text());
    }
    for (int x : StatusTrenner(widths, w, m_sizeGrip)) {
        Canvas.LineColor(x, 2, x, h, clSilver);
        Canvas.LineColor(x + 1, 2, x + 1, h, clWhite);
    }
    if (m_sizeGrip) {
        const TColor colours[4] = {clWhite, clSilver, clSilver, Color()};
        // Each of the 15 lines runs from the bottom edge to the right edge, one pixel further
        // right and down than the one before. The lines cycle through white, silver, silver and
        // the bar colour. For example, j = 0 runs from (w-16, h) to (w, h-16), and j = 14 runs
        // from (w-2, h) to (w, h-2).
        for (int j = 0; j < 15; ++j) {
            Canvas.LineColor(w - 16 + j, h, w, h - 16 + j, colours[j % 4]);
        }
    }
}

void TmyStatusBar::Paint(QPainter &Canvas)
{
    TCanvasOri canvas(&Canvas);
    CanvasFont f = CanvasFontOf(font());
    canvas.SetFont(f);
    PaintBar(canvas);
}

void TmyStatusBar::MouseDown(QObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (Button == mbLeft && overGrip(X)) {
        m_sizing = true;
        // Global coordinates are kept because the bar moves as the window grows, so local
        // positions would shift under the mouse.
        m_last = mapToGlobal(QPoint(X, Y));
    }
    TMyControl::MouseDown(Sender, Button, Shift, X, Y);
}

void TmyStatusBar::MouseMove(QObject *Sender, TShiftState Shift, int X, int Y)
{
    if (m_sizing) {
        const QPoint p = mapToGlobal(QPoint(X, Y));
        QWidget *form = window();
        form->resize(form->width() + p.x() - m_last.x(), form->height() + p.y() - m_last.y());
        // Storing the new point makes each move add only the step since the last one.
        m_last = p;
    }
    setCursor(m_sizing || overGrip(X) ? Qt::SizeFDiagCursor : Qt::ArrowCursor);
    TMyControl::MouseMove(Sender, Shift, X, Y);
}

void TmyStatusBar::MouseUp(QObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y)
{
    // Releasing any button ends sizing.
    m_sizing = false;
    TMyControl::MouseUp(Sender, Button, Shift, X, Y);
}

} // namespace frigano
