#pragma once

#include "controltypes.h"

#include "draw/inputcodes.h"

#include <QScrollBar>

#include <algorithm>
#include <functional>

namespace frigano {

class TMyScrollBar;

// Direction of a scroll bar.
enum TScrollBarKind : quint8 { sbHorizontal, sbVertical };

// The scroll event: the code of what the user did and the position it leads to, which the
// handler may change before the bar takes it.
using TScrollEvent
        = std::function<void(TMyScrollBar *Sender, TScrollCode ScrollCode, int &ScrollPos)>;

// The position a scroll bar keeps: Position held within Min .. Max, then, when Position +
// PageSize passes Max, Max - PageSize, but not below Min. 90 in 0 .. 100 with a page of 30
// gives 70.
int ScrollBarCheckedPosition(int Position, int Min, int Max, int PageSize);

// The class library's scroll bar: Position runs from Min to Max, the thumb covers PageSize of
// that range, and the position never passes Max - PageSize (ScrollBarCheckedPosition), however
// it is set. A click on an arrow moves SmallChange, on the track a page (PageSize, or
// LargeChange without a page). What the user does reaches OnScroll as a scroll code first
// (an arrow scLineUp / scLineDown, the track scPageUp / scPageDown, the thumb scTrack while
// dragged and scPosition, scEndScroll when released); the bar then takes the position the
// handler leaves. OnChange follows every change of Position. A wheel turn over the bar goes
// to its parent. Defaults: horizontal, Min 0, Max 100, Position 0, PageSize 0,
// SmallChange and LargeChange 1.
class TMyScrollBar : public QScrollBar
{
    Q_OBJECT
public:
    explicit TMyScrollBar(QWidget *Owner = nullptr);
    ~TMyScrollBar() override;

    TScrollBarKind Kind() const { return m_kind; }
    void SetKind(TScrollBarKind Value);
    int Min() const { return m_min; }
    // A Max below Min is raised to it.
    void SetMin(int Value) { SetParams(m_position, Value, std::max(m_max, Value)); }
    int Max() const { return m_max; }
    void SetMax(int Value) { SetParams(m_position, std::min(m_min, Value), Value); }
    int PageSize() const { return m_pageSize; }
    // Negative sizes count as 0.
    void SetPageSize(int Value);
    int Position() const { return m_position; }
    void SetPosition(int Value) { SetParams(Value, m_min, m_max); }
    int SmallChange() const { return m_smallChange; }
    void SetSmallChange(int Value);
    int LargeChange() const { return m_largeChange; }
    void SetLargeChange(int Value);
    // Sets the range and the position at once (Max below Min becomes Min).
    void SetParams(int Position, int Min, int Max);

    TNotifyEvent OnChange;
    TScrollEvent OnScroll;

protected:
    void wheelEvent(QWheelEvent *e) override;

private:
    // Puts the range, the page and the position on the Qt scroll bar.
    void applyToBar();
    // Takes a position (the user's or a setter's) through the check; OnChange when it moved.
    void takePosition(int Value);
    void action(int Action);
    void released();
    // Passes Code and the slider's position through OnScroll and puts the result back.
    void scroll(TScrollCode Code);

    TScrollBarKind m_kind = sbHorizontal;
    int m_min = 0;
    int m_max = 100;
    int m_pageSize = 0;
    int m_position = 0;
    int m_smallChange = 1;
    int m_largeChange = 1;
    bool m_applying = false;
    bool m_scrolling = false;
};

} // namespace frigano
