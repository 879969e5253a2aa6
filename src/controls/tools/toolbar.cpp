/*
 * Lays out a tool bar's child widgets in rows and draws the bar and its separator buttons.
 * TmyToolButton re-lays its bar whenever its width changes. The bar re-lays itself on resize, on a
 * child's removal or polish, and on the first paint. Layout resizes the children to ButtonHeight
 * and passes their positions to WerkzeugleisteLayout. It then applies the returned positions,
 * separator visibility, row count and height. Because moving and resizing children and the bar
 * re-enters Layout, a guard flag turns those nested calls away.
 */
#include "toolbar.h"

#include "controls/tools/logic/leistenregeln.h"

#include "draw/canvas.h"

#include <QChildEvent>
#include <QPainter>

namespace frigano {

TmyToolButton::TmyToolButton(QWidget *Owner)
    : Tmybtn(Owner)
{
    SetFlat(true);
    SetAutosize(true);
}

TmyToolButton::~TmyToolButton() = default;

TmyToolBar *TmyToolButton::Bar() const
{
    return qobject_cast<TmyToolBar *>(parentWidget());
}

void TmyToolButton::SetStyle(TmyToolButtonSyle Value)
{
    m_style = Value;
    if (Value == tbsSeparator) {
        // Autosize is switched off so the 10-pixel width is not recomputed from a caption.
        SetAutosize(false);
        SetCaption(QString());
        resize(10, height());
    }
    update();
}

void TmyToolButton::Resize()
{
    Tmybtn::Resize();
    // m_lastWidth starts at -1, so the first Resize on a bar always lays it out.
    if (width() != m_lastWidth) {
        m_lastWidth = width();
        if (TmyToolBar *bar = Bar()) {
            bar->Layout();
        }
    }
}

void TmyToolButton::PaintSeparator(TmyCanvas &Canvas)
{
    // Off a bar, a separator paints on clBtnFace.
    const TColor back = Bar() ? Bar()->BarColor() : clBtnFace;
    Canvas.SetBrushStyle(bsSolid);
    Canvas.SetBrushColor(back);
    Canvas.FillRect(rect());
    const int x = width() / 2;
    Canvas.LineColor(x - 1, 2, x - 1, height() - 2, MixColors(ColorToRGB(back), clBlack, 0.5f));
    Canvas.LineColor(x, 2, x, height() - 2, clWhite);
}

void TmyToolButton::Paint(QPainter &Canvas)
{
    if (m_style == tbsSeparator) {
        TCanvasOri canvas(&Canvas);
        PaintSeparator(canvas);
        return;
    }
    // The bar's list is taken only while the button has no list. After that, a later Setimages on
    // the bar does not reach this button.
    if (TmyToolBar *bar = Bar(); bar && !Images() && Image() == bi_none && bar->images()) {
        SetImages(bar->images());
    }
    Tmybtn::Paint(Canvas);
}

TmyToolBar::TmyToolBar(QWidget *Owner)
    : TMyControl(Owner)
{
    resize(300, 22);
    SetTabStop(false);
    SetAlign(alTop);
}

TmyToolBar::~TmyToolBar() = default;

void TmyToolBar::SetButtonHeight(int Value)
{
    m_buttonHeight = Value;
    Layout();
}

void TmyToolBar::SetEdgeBorders(TEdgeBorders Value)
{
    m_edges = Value;
    Layout();
    update();
}

void TmyToolBar::SetParentColor(bool Value)
{
    m_parentColor = Value;
    update();
}

TColor TmyToolBar::BarColor() const
{
    return m_parentColor ? ParentBackColor(parentWidget()) : Color();
}

void TmyToolBar::Setimages(const TImageList *Value)
{
    m_images = Value;
    update();
}

void TmyToolBar::SetImagesBig(bool Value)
{
    m_imagesBig = Value;
    // This overrides any height set with SetButtonHeight.
    m_buttonHeight = Value ? 38 : 22;
    Layout();
}

QList<QWidget *> TmyToolBar::parts() const
{
    QList<QWidget *> list;
    for (QObject *o : children()) {
        // Top-level widgets parented to the bar are left out. The order is that of children().
        if (auto *w = qobject_cast<QWidget *>(o); w && !w->isWindow()) {
            list.append(w);
        }
    }
    return list;
}

void TmyToolBar::Layout()
{
    // Resizing or moving children calls their Resize and the bar's own Resize, which come back
    // here. The flag makes those nested calls return.
    if (m_layouting) {
        return;
    }
    m_layouting = true;
    // This lets Paint know a layout has already run.
    m_laidOut = true;
    const QList<QWidget *> widgets = parts();
    QList<LeistenTeil> teile;
    for (QWidget *w : widgets) {
        if (w->height() != m_buttonHeight) {
            w->resize(w->width(), m_buttonHeight);
        }
        const auto *button = qobject_cast<TmyToolButton *>(w);
        teile.append(
                {w->pos(), w->width(), !w->isHidden(), button && button->Style() == tbsSeparator});
    }
    const LeistenLayout l = WerkzeugleisteLayout(teile,
                                                 width(),
                                                 m_buttonHeight,
                                                 Align() == alTop,
                                                 m_edges.testFlag(ebTop),
                                                 m_laidOutHeight);
    m_laidOutHeight = m_buttonHeight;
    for (int i = 0; i < widgets.size(); ++i) {
        QWidget *w = widgets.at(i);
        // Children are moved only when their place differs, to avoid needless move events.
        if (w->pos() != l.Pos.at(i)) {
            w->move(l.Pos.at(i));
        }
        // Only separators have their visibility set. The call happens when the current state
        // differs from the layout's.
        if (teile.at(i).Separator && w->isHidden() == l.Visible.at(i)) {
            w->setVisible(l.Visible.at(i));
        }
    }
    m_rows = l.Rows;
    // Only a bar aligned to the top takes the layout's height.
    if (Align() == alTop && height() != l.Height) {
        resize(width(), l.Height);
    }
    m_layouting = false;
    update();
}

void TmyToolBar::PaintBar(TmyCanvas &Canvas)
{
    const TColor color = BarColor();
    Canvas.SetBrushStyle(bsSolid);
    Canvas.SetBrushColor(color);
    Canvas.FillRect(rect());
    // Edge lines are drawn only when the bar is aligned to the top.
    if (Align() == alTop) {
        if (m_edges.testFlag(ebTop)) {
            Canvas.LineColor(0, 0, width(), 0, clBlack);
        }
        if (m_edges.testFlag(ebBottom)) {
            Canvas.LineColor(0, height() - 1, width(), height() - 1, clBlack);
        }
    }
    const TColor dark = MixColors(ColorToRGB(color), clBlack, 0.5f);
    for (int a : LeistenRillen(m_rows, m_buttonHeight, m_edges.testFlag(ebTop))) {
        Canvas.LineColor(3, a, width() - 3, a, dark);
        Canvas.LineColor(3, a + 1, width() - 3, a + 1, clWhite);
    }
}

void TmyToolBar::Resize()
{
    // Children are placed before the base control's Resize runs.
    Layout();
    TMyControl::Resize();
}

void TmyToolBar::Paint(QPainter &Canvas)
{
    if (!m_laidOut) {
        Layout();
    }
    TCanvasOri canvas(&Canvas);
    PaintBar(canvas);
}

void TmyToolBar::childEvent(QChildEvent *e)
{
    TMyControl::childEvent(e);
    if (e->type() == QEvent::ChildAdded && e->child()->isWidgetType()) {
        // A new child follows the others in reading order.
        int bottom = 0;
        for (QWidget *w : parts()) {
            if (w != e->child()) {
                bottom = qMax(bottom, w->y());
            }
        }
        // For example, with others at y 0 and 22, the new child goes to (QWIDGETSIZE_MAX / 2, 22).
        // No layout runs here; ChildPolished triggers it once the child is set up.
        static_cast<QWidget *>(e->child())->move(QWIDGETSIZE_MAX / 2, bottom);
    } else if (e->type() == QEvent::ChildRemoved || e->type() == QEvent::ChildPolished) {
        // A removal lays out again to close the gap.
        Layout();
    }
}

} // namespace frigano
