#pragma once

#include "controls/buttons/mybtn.h"
#include "controls/core/mycontrol.h"

namespace frigano {

class TmyCanvas;
class TmyToolBar;

enum TmyToolButtonSyle : quint8 { tbsButton, tbsSeparator };

// A button of the tool bar: flat, autosized, with the bar's images when it has neither an
// image list nor an image; as a separator 10 wide without caption, painting a groove. A
// change of its width lays its bar out again.
class TmyToolButton : public Tmybtn
{
    Q_OBJECT
public:
    explicit TmyToolButton(QWidget *Owner = nullptr);
    ~TmyToolButton() override;

    TmyToolButtonSyle Style() const { return m_style; }
    // tbsSeparator switches Autosize off, clears the caption and makes the button 10 wide.
    void SetStyle(TmyToolButtonSyle Value);
    // The bar the button sits on; nullptr on anything else.
    TmyToolBar *Bar() const;

    void Resize() override;
    // The separator's groove: the bar's colour mixed halfway with black at width / 2 - 1 and
    // white at width / 2, 2 pixels short of top and bottom.
    void PaintSeparator(TmyCanvas &Canvas);

protected:
    void Paint(QPainter &Canvas) override;

private:
    TmyToolButtonSyle m_style = tbsButton;
    int m_lastWidth = -1;
};

// Edges of a tool bar that carry a black line.
enum TEdgeBorder : quint8 { ebTop = 0x01, ebBottom = 0x02 };
Q_DECLARE_FLAGS(TEdgeBorders, TEdgeBorder)
Q_DECLARE_OPERATORS_FOR_FLAGS(TEdgeBorders)

// The tool bar: its children (tool buttons and other controls) ButtonHeight high in rows
// that wrap after separators (WerkzeugleisteLayout), a groove between the rows. 300 x 22,
// aligned to the top.
class TmyToolBar : public TMyControl
{
    Q_OBJECT
public:
    explicit TmyToolBar(QWidget *Owner = nullptr);
    ~TmyToolBar() override;

    int ButtonHeight() const { return m_buttonHeight; }
    void SetButtonHeight(int Value);
    TEdgeBorders EdgeBorders() const { return m_edges; }
    void SetEdgeBorders(TEdgeBorders Value);
    // The parent's colour while on.
    bool ParentColor() const { return m_parentColor; }
    void SetParentColor(bool Value);
    // The colour the bar paints with (Color, or the parent's with ParentColor).
    TColor BarColor() const;
    // The list normal buttons without their own take; the caller keeps it alive.
    const TImageList *images() const { return m_images; }
    void Setimages(const TImageList *Value);
    // True: ButtonHeight 38, false: 22; lays out.
    bool ImagesBig() const { return m_imagesBig; }
    void SetImagesBig(bool Value);
    int Rows() const { return m_rows; }

    // Places the children and sets the bar's height.
    void Layout();
    // Fills the bar, draws the edges and the grooves between the rows.
    void PaintBar(TmyCanvas &Canvas);

    void Resize() override;

protected:
    void Paint(QPainter &Canvas) override;
    void childEvent(QChildEvent *e) override;

private:
    QList<QWidget *> parts() const;

    int m_buttonHeight = 22;
    TEdgeBorders m_edges = TEdgeBorders(ebTop) | ebBottom;
    const TImageList *m_images = nullptr;
    int m_rows = 0;
    // The button height of the last layout: the rows of the children's places.
    int m_laidOutHeight = 0;
    bool m_parentColor = false;
    bool m_imagesBig = false;
    bool m_laidOut = false;
    bool m_layouting = false;
};

} // namespace frigano
