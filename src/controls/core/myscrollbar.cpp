/*
 * Keeps the scroll bar's own Min, Max, PageSize and Position and mirrors them onto the Qt slider,
 * whose range ends at Max less the page. Setters run through SetParams to applyToBar and
 * takePosition, which checks the position with ScrollBarCheckedPosition and fires OnChange. User
 * input arrives via actionTriggered and sliderReleased, becomes a scroll code in action or
 * released, passes OnScroll in scroll and then reaches takePosition. The m_applying and
 * m_scrolling flags keep the bar's own writes to Qt from coming back as user input.
 */
#include "myscrollbar.h"

#include <QCoreApplication>
#include <QWheelEvent>

#include <algorithm>

namespace frigano {

int ScrollBarCheckedPosition(int Position, int Min, int Max, int PageSize)
{
    // The upper bound is at least Min, so the clamp stays valid when Max < Min; e.g. Min 10, Max
    // 5, page 0: the clamp gives 10, and 10 > 5 falls back to max(5, 10) = 10.
    int position = std::clamp(Position, Min, std::max(Min, Max));
    // Summed in 64 bits so that Position + PageSize cannot overflow.
    if (qint64(position) + PageSize > Max) {
        position = std::max(Max - PageSize, Min);
    }
    return position;
}

TMyScrollBar::TMyScrollBar(QWidget *Owner)
    : QScrollBar(Qt::Horizontal, Owner)
{
    applyToBar();
    connect(this, &QAbstractSlider::valueChanged, this, [this](int value) {
        // Values the bar writes itself are not taken again.
        if (!m_applying) {
            takePosition(value);
        }
    });
    connect(this, &QAbstractSlider::actionTriggered, this, [this](int a) { action(a); });
    connect(this, &QAbstractSlider::sliderReleased, this, [this] { released(); });
}

TMyScrollBar::~TMyScrollBar() = default;

void TMyScrollBar::SetKind(TScrollBarKind Value)
{
    m_kind = Value;
    setOrientation(Value == sbVertical ? Qt::Vertical : Qt::Horizontal);
}

void TMyScrollBar::SetPageSize(int Value)
{
    // SetParams rechecks the stored position against the new page: Position 90 in 0 .. 100 with a
    // page of 30 becomes 70.
    m_pageSize = std::max(Value, 0);
    SetParams(m_position, m_min, m_max);
}

void TMyScrollBar::SetSmallChange(int Value)
{
    m_smallChange = Value;
    applyToBar();
}

void TMyScrollBar::SetLargeChange(int Value)
{
    m_largeChange = Value;
    applyToBar();
}

void TMyScrollBar::SetParams(int Position, int Min, int Max)
{
    m_min = Min;
    m_max = std::max(Max, Min);
    applyToBar();
    takePosition(Position);
}

void TMyScrollBar::applyToBar()
{
    // Qt's range ends where the thumb's top stands at the end: Max less the page.
    m_applying = true;
    setRange(m_min, std::max(m_min, m_max - m_pageSize));
    setSingleStep(m_smallChange);
    setPageStep(m_pageSize > 0 ? m_pageSize : m_largeChange);
    setValue(m_position);
    m_applying = false;
}

void TMyScrollBar::takePosition(int Value)
{
    const int position = ScrollBarCheckedPosition(Value, m_min, m_max, m_pageSize);
    // While the thumb is held, the slider is left where the user drags it.
    if (value() != position && !isSliderDown()) {
        m_applying = true;
        setValue(position);
        m_applying = false;
    }
    if (position == m_position) {
        return;
    }
    m_position = position;
    if (OnChange) {
        OnChange(this);
    }
}

void TMyScrollBar::action(int Action)
{
    // The position a handler gave is no new action.
    if (m_scrolling) {
        return;
    }
    switch (Action) {
    case SliderSingleStepAdd:
        scroll(scLineDown);
        break;
    case SliderSingleStepSub:
        scroll(scLineUp);
        break;
    case SliderPageStepAdd:
        scroll(scPageDown);
        break;
    case SliderPageStepSub:
        scroll(scPageUp);
        break;
    case SliderToMinimum:
        scroll(scTop);
        break;
    case SliderToMaximum:
        scroll(scBottom);
        break;
    case SliderMove:
        scroll(scTrack);
        break;
    default:
        break;
    }
}

void TMyScrollBar::released()
{
    scroll(scPosition);
    scroll(scEndScroll);
}

void TMyScrollBar::scroll(TScrollCode Code)
{
    // Qt has already moved the slider position for the action when actionTriggered fires, so the
    // handler sees the position the action leads to.
    int position = sliderPosition();
    if (OnScroll) {
        OnScroll(this, Code, position);
    }
    if (position != sliderPosition()) {
        m_scrolling = true;
        setSliderPosition(position);
        m_scrolling = false;
    }
    if (!isSliderDown()) {
        takePosition(sliderPosition());
    }
}

void TMyScrollBar::wheelEvent(QWheelEvent *e)
{
    // Passed on by hand: Qt does not pass on a wheel event that it did not get from the
    // system.
    e->accept();
    QWidget *parent = parentWidget();
    if (!parent) {
        return;
    }
    QWheelEvent passed(mapToParent(e->position()),
                       e->globalPosition(),
                       e->pixelDelta(),
                       e->angleDelta(),
                       e->buttons(),
                       e->modifiers(),
                       e->phase(),
                       e->inverted(),
                       e->source(),
                       e->pointingDevice());
    QCoreApplication::sendEvent(parent, &passed);
}

} // namespace frigano
