#pragma once

#include "align.h"

#include <QPoint>
#include <QPointer>
#include <QWidget>

namespace frigano {

class TmyCanvas;

// Colours of the grip dots: white over grey (raised) or grey over white (sunken).
enum TGripType : quint8 { gtRaised, gtSunken };
// Thickness of the bar: 8 pixels (spSingle) or 12 (spDouble).
enum TSp_Line : quint8 { spSingle, spDouble };

// The splitter: a bar aligned to one side of its parent that the user drags to resize the
// control on that side (SideControl(false)); the control follows the mouse while the bar is
// dragged and the parent's alignment moves the bar along. A new splitter is aligned left and
// 12 pixels wide. MinSize and MinSizeClient (> 0) hold the resized control and the one on
// the other side at least that wide, or high for a top or bottom splitter (CanResize); the
// parent always keeps 1 pixel for the others. It paints a flat face in TStil.FarbeForm with a
// grid of grip dots (Beveled), else a plain face in its parent's colour.
class TmySplitter : public QWidget
{
    Q_OBJECT
public:
    explicit TmySplitter(QWidget *Owner = nullptr);
    ~TmySplitter() override;

    bool Beveled() const { return m_beveled; }
    void SetBeveled(bool Value);
    TGripType GripType() const { return m_gripType; }
    void SetGripType(TGripType Value);
    TSp_Line LineType() const { return m_lineType; }
    // Stores it and sets the thickness: the width of a left or right splitter, the height of
    // a top or bottom one; other alignments keep their size.
    void SetLineType(TSp_Line Value);
    // Pixels; 0 or less: no bound.
    int MinSize() const { return m_minSize; }
    void SetMinSize(int Value) { m_minSize = Value; }
    int MinSizeClient() const { return m_minSizeClient; }
    void SetMinSizeClient(int Value) { m_minSizeClient = Value; }
    TAlign Align() const { return GetAlign(this); }
    // Aligns the splitter and gives it the matching mouse cursor.
    void SetAlign(TAlign Value);

    // The visible, enabled sibling beside the splitter: FarSide false on its aligned side,
    // true opposite (see SplitterSideControl); nullptr when none or without parent.
    QWidget *SideControl(bool FarSide) const;
    // Asked before each drag step (SplitterCanResize on the current sizes); may set the
    // resized control's size. True lets the step go ahead.
    bool CanResize();
    // Paints the splitter's face on Canvas in its own coordinates.
    void Paint(TmyCanvas &Canvas);

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    // Left and right splitters resize widths, top and bottom ones heights.
    bool resizesWidth() const;
    int sizeOf(const QWidget *w) const;
    void setControlSize(int Size);

    QPointer<QWidget> m_control;
    QPoint m_downPos;
    int m_maxSize = 0;
    int m_oldSize = 0;
    int m_minSize = 0;
    int m_minSizeClient = 0;
    TGripType m_gripType = gtRaised;
    TSp_Line m_lineType = spDouble;
    bool m_beveled = true;
};

} // namespace frigano
