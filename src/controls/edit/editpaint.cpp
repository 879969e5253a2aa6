// Painting of the input field: background by state, border, text with selection, hint,
// password dots, web-address underlines, caret and error sign.

#include "editinternal.h"

#include "controls/buttons/mybtn.h"

#include "draw/controldraw.h"
#include "draw/stil.h"

#include <QPainter>

namespace frigano {

namespace {

// Colour of the hint in an empty field.
constexpr TColor kHintColor = 0xF0C0C0;

// Sets a flag and a pointer for the time of a paint.
class PaintScope
{
public:
    // Holds the painting flag and the current canvas while the paint runs. The destructor resets
    // both on every exit, the early return after an automatic resize included, so measuring falls
    // back to the field's own canvas.
    PaintScope(bool &Painting, TmyCanvas *&Current, TmyCanvas &Canvas)
        : m_painting(Painting)
        , m_current(Current)
    {
        m_painting = true;
        m_current = &Canvas;
    }
    ~PaintScope()
    {
        m_painting = false;
        m_current = nullptr;
    }
    PaintScope(const PaintScope &) = delete;
    PaintScope &operator=(const PaintScope &) = delete;

private:
    bool &m_painting;
    TmyCanvas *&m_current;
};

// The part of Rect between the x positions From and To.
QRect between(const QRect &Rect, int From, int To)
{
    // An example: Rect from x 2 to 97 with From 50 and To 120 gives x 50 to 97.
    return QRect(From, Rect.y(), To - From, Rect.height()).intersected(Rect);
}

} // namespace

// TCanvasOri wraps the painter, so PaintField can draw on any TmyCanvas.
void TEditinternal::Paint(QPainter &Canvas)
{
    TMyControl::Paint(Canvas);
    TCanvasOri canvas(&Canvas);
    PaintField(canvas);
}

void TEditinternal::applyFont(TmyCanvas &Canvas) const
{
    const CanvasFont f = CanvasFontOf(font(), currentStil().FarbeButtonText);
    Canvas.SetFontName(f.Name);
    Canvas.SetFontHeight(f.Height);
    Canvas.SetFontStyle(f.Style);
    Canvas.SetFontColor(f.Color);
}

QRect TEditinternal::paintTextRect() const
{
    QRect r;
    GetTextRect(r);
    // In the classic look the text area starts at y 2 and keeps its bottom edge.
    if (!currentStil().Modern) {
        r.setTop(2);
    }
    return r;
}

void TEditinternal::PaintField(TmyCanvas &Canvas)
{
    const PaintScope scope(m_painting, m_canvas, Canvas);
    const bool bordered = BorderStyle() == bsSingle;
    // The base's writer may have changed it past this class.
    Core().SetBordered(bordered);
    Core().BeginPaint();
    applyFont(Canvas);
    // The state the user meets: disabled also inside a disabled parent.
    const bool enabled = isEnabled();
    const bool focused = Core().Focused();
    // While painting, SetColor does not repaint. OnSetColor can still override the state colour
    // after this.
    SetColor(StateColor(enabled, focused, ReadOnly()));
    // Focused and enabled gives odSelected|odFocused, enabled alone odSelected, and disabled
    // odSelected|odDisabled.
    const TOwnerDrawState state = enabled && focused ? TOwnerDrawState(odSelected | odFocused)
                                  : enabled          ? TOwnerDrawState(odSelected)
                                                     : TOwnerDrawState(odSelected | odDisabled);
    if (OnSetColor) {
        OnSetColor(this);
    }

    Canvas.SetBrushStyle(bsSolid);
    Canvas.SetBrushColor(Color());
    Canvas.FillRect(rect());
    if (bordered) {
        if (QPainter *painter = Canvas.Handle()) {
            DrawEditBorder(*painter, rect(), false);
        }
    }
    // After a resize to the automatic height, the new paint does all the drawing; this pass draws
    // only the background and border.
    if (Autosize()) {
        const int wanted = Core().AutoHeight(currentStil().Klein);
        if (wanted != height()) {
            // The resize paints again.
            resize(width(), wanted);
            return;
        }
    }
    // The button is placed before the text rectangle is taken, because GetTextRect subtracts the
    // button's width.
    if (Image() != bi_none) {
        placeButton();
    }

    const QRect r = paintTextRect();
    Canvas.SetBrushStyle(bsSolid);
    Canvas.SetBrushColor(Color());
    // paintText draws with a clear brush and depends on this fill.
    Canvas.FillRect(r);
    const EditTextLayout layout = Core().LayoutText(
            EditPaintFrame{r, width(), BorderWidth(), !enabled});
    // The owner drawing replaces the text except while the field is focused and writable; the URL
    // underlines and the error line are drawn over it as well.
    if (m_onDrawItem && !(focused && !ReadOnly())) {
        m_onDrawItem(this, Canvas, r, state, -2);
    } else {
        paintText(Canvas, r, layout);
    }
    Canvas.SetPenColor(clBlue);
    for (const QLine &line : layout.UrlLines) {
        Canvas.Line(line.x1(), line.y1(), line.x2(), line.y2());
    }
    if (!layout.ErrorLine.isEmpty()) {
        Canvas.SetPenColor(currentStil().FarbeAkzent);
        Canvas.MoveTo(layout.ErrorLine.first().x(), layout.ErrorLine.first().y());
        for (qsizetype i = 1; i < layout.ErrorLine.size(); ++i) {
            Canvas.LineTo(layout.ErrorLine.at(i).x(), layout.ErrorLine.at(i).y());
        }
    }
    placeCaptions();
}

void TEditinternal::paintText(TmyCanvas &Canvas, const QRect &Rect, const EditTextLayout &Layout)
{
    // The font colour is saved, because the selection and the hint change it and it is restored
    // after each.
    const TColor fontColor = Canvas.GetFontColor();
    // The text rectangle is filled already: the parts go out without background.
    Canvas.SetBrushStyle(bsClear);
    // Password dots replace the text entirely. Only dots whose circle reaches into Rect
    // horizontally are drawn.
    if (!Layout.Dots.isEmpty()) {
        Canvas.SetBrushStyle(bsSolid);
        Canvas.SetBrushColor(fontColor);
        Canvas.SetPenColor(fontColor);
        for (const QPoint &dot : Layout.Dots) {
            if (dot.x() + kEditDotRadius > Rect.x() && dot.x() - kEditDotRadius < Rect.right()) {
                Canvas.Circle(dot.x(), dot.y(), kEditDotRadius);
            }
        }
    } else if (Layout.Selected.isEmpty()) {
        // With no selection, the whole visible text is in Before.
        if (!Layout.Before.isEmpty()) {
            Canvas.TextRect(Rect, Layout.TextX, 2, Layout.Before);
        }
    } else {
        // Each of the three parts is clipped to its own x span, so the highlighted background
        // covers only the selection.
        if (!Layout.Before.isEmpty()) {
            Canvas.TextRect(between(Rect, Layout.TextX, Layout.SelectedX),
                            Layout.TextX,
                            2,
                            Layout.Before);
        }
        Canvas.SetBrushStyle(bsSolid);
        Canvas.SetBrushColor(clActiveCaption);
        Canvas.SetFontColor(clHighlightText);
        Canvas.TextRect(between(Rect, Layout.SelectedX, Layout.AfterX),
                        Layout.SelectedX,
                        2,
                        Layout.Selected);
        Canvas.SetBrushStyle(bsClear);
        Canvas.SetFontColor(fontColor);
        if (!Layout.After.isEmpty()) {
            Canvas.TextRect(between(Rect, Layout.AfterX, Rect.x() + Rect.width()),
                            Layout.AfterX,
                            2,
                            Layout.After);
        }
    }
    // The hint is drawn in its own colour at HintX.
    if (Layout.HintShown) {
        Canvas.SetFontColor(kHintColor);
        Canvas.TextRect(Rect, Layout.HintX, 2, TextHint());
        Canvas.SetFontColor(fontColor);
    }
    if (Layout.CaretShown) {
        Canvas.SetPenColor(clBlack);
        Canvas.Line(Layout.Caret.x1(), Layout.Caret.y1(), Layout.Caret.x2(), Layout.Caret.y2());
    }
}

} // namespace frigano
