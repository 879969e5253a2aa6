#pragma once

#include "controls/core/controltypes.h"
#include "controls/core/plainpanel.h"

namespace frigano {

// Edge of a panel's bevel.
enum TBevelCut : quint8 { bvNone, bvLowered, bvRaised, bvSpace };

// The panel of forms: a plain panel in its parent's colour, without caption and outer bevel,
// that passes its enabled state on to its children (with EnabledSub to all descendants).
// With VirtualAlign a minimum height it was given is kept against its alignment.
class TMyPanel : public PlainPanel
{
    Q_OBJECT
public:
    explicit TMyPanel(QWidget *Owner = nullptr);
    ~TMyPanel() override;

    // The own flag, whatever the parents.
    bool Enabled() const;
    // Every child gets the value (TMyControl::SetEnabled for own controls); with EnabledSub a
    // child with children of its own passes it on first, down to any depth; then the panel.
    void SetEnabled(bool Value) override;
    bool EnabledSub() const { return m_enabledSub; }
    void SetEnabledSub(bool Value) { m_enabledSub = Value; }
    TBevelCut BevelOuter() const { return m_bevelOuter; }
    void SetBevelOuter(TBevelCut Value);
    // Pixels between the bevel and the children.
    int Borderwidth() const { return m_borderwidth; }
    void SetBorderwidth(int Value);
    // Keeps a minimum height (setMinimumHeight) when the alignment would make the panel
    // lower: the minimum is taken off the constraints and, once the panel is lower, the
    // alignment goes and the panel gets that height.
    bool VirtualAlign() const { return m_virtualAlign; }
    void SetVirtualAlign(bool Value);
    int Bottom() const { return y() + height(); }
    int Right() const { return x() + width(); }

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;

protected:
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void updateMargins();
    void keepMinimumHeight();

    TBevelCut m_bevelOuter = bvNone;
    int m_borderwidth = 0;
    int m_minHeight = -1;
    bool m_enabledSub = true;
    bool m_virtualAlign = false;
};

} // namespace frigano
