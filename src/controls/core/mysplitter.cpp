/*
 * Lets the user drag the bar to resize the control beside it. A press picks that control and the
 * room it may take. Each move turns the drag into a new size with SplitterNewSize and asks
 * CanResize, which runs SplitterCanResize on the current sizes. The control's geometry is then set
 * before the parent realigns its aligned children. Side controls are found by SplitterSideControl
 * from the geometries of the parent's non-window child widgets, and a beveled face gets two offset
 * layers of 2 by 2 grip dots on a 4-pixel grid.
 */
#include "mysplitter.h"

#include "mycontrol.h"
#include "controls/core/logic/splitterrules.h"

#include "draw/canvas.h"
#include "draw/stil.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace frigano {

namespace {

int thickness(TSp_Line Line)
{
    return Line == spSingle ? 8 : 12;
}

bool usable(const QWidget *w)
{
    // Hidden or explicitly disabled widgets are never side controls; one disabled only through its
    // parent still counts.
    return !w->isHidden() && !w->testAttribute(Qt::WA_ForceDisabled);
}

QList<QWidget *> siblingsOf(const QWidget *Splitter)
{
    QList<QWidget *> list;
    if (const QWidget *parent = Splitter->parentWidget()) {
        for (QObject *o : parent->children()) {
            auto *w = qobject_cast<QWidget *>(o);
            if (w && !w->isWindow()) {
                list.append(w);
            }
        }
    }
    return list;
}

} // namespace

TmySplitter::TmySplitter(QWidget *Owner)
    : QWidget(Owner)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The default line type spDouble gives 12 pixels; the height follows the owner, or is 100
    // without one.
    resize(thickness(m_lineType), Owner ? Owner->height() : 100);
    SetAlign(alLeft);
}

TmySplitter::~TmySplitter() = default;

void TmySplitter::SetBeveled(bool Value)
{
    if (Value != m_beveled) {
        m_beveled = Value;
        update();
    }
}

void TmySplitter::SetGripType(TGripType Value)
{
    if (Value != m_gripType) {
        m_gripType = Value;
        update();
    }
}

void TmySplitter::SetLineType(TSp_Line Value)
{
    m_lineType = Value;
    switch (Align()) {
    case alLeft:
    case alRight:
        resize(thickness(Value), height());
        break;
    case alTop:
    case alBottom:
        resize(width(), thickness(Value));
        break;
    default:
        break;
    }
}

void TmySplitter::SetAlign(TAlign Value)
{
    frigano::SetAlign(this, Value);
    switch (Value) {
    case alLeft:
    case alRight:
        setCursor(Qt::SplitHCursor);
        break;
    case alTop:
    case alBottom:
        setCursor(Qt::SplitVCursor);
        break;
    default:
        unsetCursor();
        break;
    }
}

QWidget *TmySplitter::SideControl(bool FarSide) const
{
    if (!parentWidget()) {
        return nullptr;
    }
    const QList<QWidget *> widgets = siblingsOf(this);
    QList<SplitterSibling> siblings;
    siblings.reserve(widgets.size());
    for (const QWidget *w : widgets) {
        // The splitter stays in the list, marked unusable, so the index SplitterSideControl
        // returns also indexes widgets.
        siblings.append({w->geometry(), w != this && usable(w)});
    }
    const int found = SplitterSideControl(Align(), geometry(), siblings, FarSide);
    return found >= 0 ? widgets[found] : nullptr;
}

bool TmySplitter::CanResize()
{
    QWidget *resized = SideControl(false);
    const QWidget *other = SideControl(true);
    const QWidget *parent = parentWidget();
    const int parentSize = !parent          ? 0
                           : resizesWidth() ? parent->contentsRect().width()
                                            : parent->contentsRect().height();
    const SplitterStep step = SplitterCanResize(m_minSize,
                                                m_minSizeClient,
                                                resized ? std::optional<int>(sizeOf(resized))
                                                        : std::nullopt,
                                                other ? std::optional<int>(sizeOf(other))
                                                      : std::nullopt,
                                                parentSize,
                                                sizeOf(this));
    // The rules may set the resized control's size; a negative one is floored at 0, and the parent
    // realigns so the bar follows.
    if (step.SetSize && resized) {
        const int size = std::max(*step.SetSize, 0);
        if (resizesWidth()) {
            resized->resize(size, resized->height());
        } else {
            resized->resize(resized->width(), size);
        }
        RealignChildren(parentWidget());
    }
    return step.Allowed;
}

void TmySplitter::Paint(TmyCanvas &Canvas)
{
    Canvas.SetBrushStyle(bsSolid);
    if (!m_beveled) {
        Canvas.SetBrushColor(ParentBackColor(parentWidget()));
        Canvas.FillRect(rect());
        return;
    }
    Canvas.SetBrushColor(currentStil().FarbeForm);
    Canvas.FillRect(rect());
    const QSize dots = SplitterDotCounts(width(), height());
    const TColor first = m_gripType == gtRaised ? clWhite : clGray;
    const TColor second = m_gripType == gtRaised ? clGray : clWhite;
    // The first pass draws each dot at its grid point, the second one pixel right and down in the
    // other colour; dot b 1, d 0 is drawn at (6, 2), then at (7, 3).
    for (const int shift : {0, 1}) {
        const TColor c = shift == 0 ? first : second;
        Canvas.SetPenColor(c);
        Canvas.SetBrushColor(c);
        for (int b = 0; b < dots.width(); ++b) {
            for (int d = 0; d < dots.height(); ++d) {
                const int x = 4 * b + 2 + shift;
                const int y = 4 * d + 2 + shift;
                Canvas.Rectangle(x, y, x + 2, y + 2);
            }
        }
    }
}

void TmySplitter::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    TCanvasOri canvas(&painter);
    Paint(canvas);
}

void TmySplitter::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton) {
        return;
    }
    m_control = SideControl(false);
    m_downPos = e->position().toPoint();
    // Without a control beside the splitter, m_control stays null and later moves do nothing.
    if (!m_control || !parentWidget()) {
        return;
    }
    // The room left for the resized control: the parent less the other controls aligned on
    // the same axis, keeping 1 pixel.
    const QRect client = parentWidget()->contentsRect();
    // E.g. client width 500, a 150-pixel left panel and this 12-pixel left splitter: room is 499 -
    // 150 - 12 = 337, so the panel may grow to an m_maxSize of 487.
    int room = (resizesWidth() ? client.width() : client.height()) - 1;
    for (const QWidget *w : siblingsOf(this)) {
        const TAlign a = GetAlign(w);
        const bool sameAxis = resizesWidth() ? (a == alLeft || a == alRight)
                                             : (a == alTop || a == alBottom);
        if (!w->isHidden() && sameAxis) {
            room -= sizeOf(w);
        }
    }
    m_maxSize = room + sizeOf(m_control);
    m_oldSize = sizeOf(m_control);
}

void TmySplitter::mouseMoveEvent(QMouseEvent *e)
{
    if (!(e->buttons() & Qt::LeftButton) || !m_control) {
        return;
    }
    const QPoint p = e->position().toPoint();
    // Measured in the splitter's own coordinates, which move with the bar after each step, so
    // split counts from where the bar now stands, not from the first press.
    const int split = resizesWidth() ? p.x() - m_downPos.x() : p.y() - m_downPos.y();
    const int newSize = SplitterNewSize(Align(), sizeOf(m_control), split, m_maxSize);
    // CanResize runs before the size is set and may have resized the control itself; an unchanged
    // size is not set again.
    if (CanResize() && newSize != m_oldSize) {
        setControlSize(newSize);
        m_oldSize = newSize;
    }
}

void TmySplitter::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton) {
        m_control = nullptr;
    }
}

bool TmySplitter::resizesWidth() const
{
    const TAlign a = Align();
    return a != alTop && a != alBottom;
}

int TmySplitter::sizeOf(const QWidget *w) const
{
    return resizesWidth() ? w->width() : w->height();
}

void TmySplitter::setControlSize(int Size)
{
    QRect r = m_control->geometry();
    switch (Align()) {
    case alLeft:
        r.setWidth(Size);
        break;
    case alTop:
        r.setHeight(Size);
        break;
    case alRight:
        // Right and bottom controls keep their far edge and grow toward the splitter: left 300,
        // width 100 and Size 130 give left 270.
        r.setLeft(r.left() + r.width() - Size);
        break;
    case alBottom:
        r.setTop(r.top() + r.height() - Size);
        break;
    default:
        return;
    }
    m_control->setGeometry(r);
    // Realigning moves the splitter to the control's new edge.
    RealignChildren(parentWidget());
}

} // namespace frigano
