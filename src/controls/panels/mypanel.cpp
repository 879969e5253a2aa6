/*
 * A form panel in its parent's colour that hands its OnClick and OnDblClick to a ClickEvents
 * helper and passes its enabled state down to its child widgets. Margins are reserved for the
 * outer bevel plus the border width, and paintEvent draws raised or lowered bevels. Each margin
 * change realigns the children. With VirtualAlign, every resize checks the panel against a
 * remembered minimum height.
 */
#include "mypanel.h"

#include "controls/core/clickevents.h"
#include "controls/core/mycontrol.h"

#include "draw/controldraw.h"

#include <QPainter>

#include <algorithm>

namespace frigano {

namespace {

bool hasChildWidgets(const QWidget *w)
{
    return !w->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly).isEmpty();
}

void enableTree(QWidget *container, bool value, bool deep)
{
    const QList<QWidget *> children = container->findChildren<QWidget *>(QString(),
                                                                         Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        // A child that is a window of its own is skipped, and so is everything below it.
        if (child->isWindow()) {
            continue;
        }
        // The recursion runs before the child itself gets the value. With deep false, only the
        // direct children change.
        if (deep && hasChildWidgets(child)) {
            enableTree(child, value, true);
        }
        SetControlEnabled(child, value);
    }
}

} // namespace

TMyPanel::TMyPanel(QWidget *Owner)
    : PlainPanel(Owner)
{
    SetParentColor(true);
    new ClickEvents(this, OnClick, OnDblClick);
}

TMyPanel::~TMyPanel() = default;

bool TMyPanel::Enabled() const
{
    return OwnEnabled(this);
}

void TMyPanel::SetEnabled(bool Value)
{
    enableTree(this, Value, m_enabledSub);
    setEnabled(Value);
}

void TMyPanel::SetBevelOuter(TBevelCut Value)
{
    m_bevelOuter = Value;
    updateMargins();
    update();
}

void TMyPanel::SetBorderwidth(int Value)
{
    m_borderwidth = std::max(Value, 0);
    updateMargins();
    update();
}

void TMyPanel::updateMargins()
{
    // Any bevel other than bvNone reserves one pixel, bvSpace included, although paintEvent draws
    // nothing for it. For example, bvRaised with Borderwidth 4 gives margins of 5 on every side.
    const int m = (m_bevelOuter == bvNone ? 0 : 1) + m_borderwidth;
    setContentsMargins(m, m, m, m);
    RealignChildren(this);
}

void TMyPanel::SetVirtualAlign(bool Value)
{
    m_virtualAlign = Value;
    keepMinimumHeight();
}

void TMyPanel::keepMinimumHeight()
{
    if (!m_virtualAlign) {
        return;
    }
    // The constraint is moved into m_minHeight and cleared so that alignment can shrink the panel.
    // A later setMinimumHeight is picked up the same way on the next resize. Example: with a
    // minimum of 60 and an aligned height of 40, the alignment is dropped and the height becomes
    // 60.
    if (minimumHeight() > 0) {
        m_minHeight = minimumHeight();
        setMinimumHeight(0);
    }
    if (m_minHeight > 0 && height() < m_minHeight) {
        SetAlign(alNone);
        // This resize comes back through resizeEvent, but the height then equals m_minHeight, so
        // the check ends there.
        resize(width(), m_minHeight);
    }
}

void TMyPanel::paintEvent(QPaintEvent *e)
{
    PlainPanel::paintEvent(e);
    if (m_bevelOuter == bvRaised || m_bevelOuter == bvLowered) {
        QPainter canvas(this);
        const bool raised = m_bevelOuter == bvRaised;
        Draw3DFrame(canvas,
                    rect(),
                    raised ? clBtnHighlight : clBtnShadow,
                    raised ? clBtnShadow : clBtnHighlight);
    }
}

void TMyPanel::resizeEvent(QResizeEvent *e)
{
    PlainPanel::resizeEvent(e);
    keepMinimumHeight();
}

} // namespace frigano
