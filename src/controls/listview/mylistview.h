#pragma once

#include "listviewcore.h"

#include "controls/core/dragdrop.h"
#include "controls/core/mycontrol.h"
#include "controls/forms/checkedlistview.h"

#include <QPoint>

#include <memory>

namespace frigano {

class TMyScrollBar;
class TmyCanvas;
class TmyPopupMenu;

// The list, tree and table view of the forms: the control around a ListViewCore (Core()),
// which holds the rows, columns, selection and every rule; the control passes it the
// keyboard, the mouse, the wheel, its scroll bar and the drag and drop between controls
// (DragClient), and paints it. Its own children are the scroll bars "scrollbar_Vertical"
// (vertical, shown while not all rows fit, 16 pixels wide at the inner right edge) and "sh"
// (horizontal, never shown). A new view is 200 x 150 with a frame, takes the focus by Tab and
// click and uses the widget's font (FontSize, FontColor) for its rows.
// The base control's OnClick is not fired: the view's click handling fires the core's
// OnClick and OnClickItem. OnDblClick, OnKeyDown, OnKeyPress, OnKeyUp, OnMouseDown,
// OnMouseMove and OnMouseUp fire after the view's own handling, as the core decides.
class tMylistviewBase : public TMyControl, public DragClient, public CheckedListView
{
    Q_OBJECT
public:
    explicit tMylistviewBase(QWidget *Owner = nullptr);
    ~tMylistviewBase() override;

    ListViewCore &Core() { return *m_core; }
    const ListViewCore &Core() const { return *m_core; }
    TMyScrollBar *VScrollBar() const { return m_vScrollBar; }
    TMyScrollBar *HScrollBar() const { return m_hScrollBar; }

    // Size of the rows' font in points; writing sets the widget's font, which recomputes the
    // line and header heights.
    int FontSize() const;
    void SetFontSize(int Value);
    // Colour of the rows' text.
    TColor FontColor() const;
    void SetFontColor(TColor Value);
    // The frame is drawn raised (the combo box's drop-down).
    bool FrameRaised() const { return m_frameRaised; }
    void SetFrameRaised(bool Value);
    // The menu a right press on the rows pops up (not owned); nullptr for none.
    TmyPopupMenu *PopupMenu() const { return m_popupMenu; }
    void SetPopupMenu(TmyPopupMenu *Value) { m_popupMenu = Value; }
    // The menu a right press on the header pops up instead of the header menu (not owned).
    TmyPopupMenu *PopupMenuHeader() const { return m_popupMenuHeader; }
    void SetPopupMenuHeader(TmyPopupMenu *Value) { m_popupMenuHeader = Value; }
    // The header menu as last shown; nullptr before the first.
    TmyPopupMenu *HeaderMenuPopup() const { return m_headerMenu; }

    // Published for the form validation (CheckControls); the view never raises it.
    tStringVarEvent OnCheck;
    bool HasCheckHandler() const override { return bool(OnCheck); }
    void RunCheck(QString &Text) override;
    // The core's error state.
    bool Fehler() const override;

    // The paint pass on Canvas in client pixels: rows, scroll bar state and header (the
    // core's Paint), then the frame with bsSingle, its left and top edges red again while
    // Fehler is on and the view enabled.
    void PaintOn(TmyCanvas &Canvas);

    void DoStartDrag() override;
    // The selected row as painted, clOlive transparent, hot spot at the mouse.
    DragPicture GetDragImages(int X, int Y) override;
    void DoEndDrag(QWidget *Target, int X, int Y) override;
    bool DragOver(QWidget *Source, int X, int Y, TDragState State) override;
    void DragDrop(QWidget *Source, int X, int Y) override;
    // How the core names another control in its drag events: a list view by its core, any
    // other control by itself.
    static const void *DragId(QWidget *Control);

    void KeyDown(QObject *Sender, quint16 &Key, TShiftState Shift) override;
    void KeyPress(QObject *Sender, QChar &Key) override;
    void KeyUp(QObject *Sender, quint16 &Key, TShiftState Shift) override;
    // Does nothing: the core clicks.
    void Click(QObject *Sender) override;
    // A double click on the rows, or anywhere without header: the core's DblClick.
    void DblClick(QObject *Sender) override;
    void MouseDown(QObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(QObject *Sender, TShiftState Shift, int X, int Y) override;
    void MouseUp(QObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y) override;
    // Fits the columns to the new width, then OnResize.
    void Resize() override;
    void FontChanged() override;

protected:
    // Fits what the columns' last change needs (ListViewCore::FitForPaint) and paints; a
    // fitting for a paint of part of the view repaints the whole.
    void paintEvent(QPaintEvent *e) override;
    void Paint(QPainter &Canvas) override;
    // Keeps where the double click is for DblClick.
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    // Every full notch (120) of a turn over the view is one wheel step of the core; a view
    // turned while another control has the focus takes it when enabled.
    void wheelEvent(QWheelEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;

private:
    class Host;
    friend class Host;

    std::unique_ptr<Host> m_host;
    std::unique_ptr<ListViewCore> m_core;
    TMyScrollBar *m_vScrollBar = nullptr;
    TMyScrollBar *m_hScrollBar = nullptr;
    TmyPopupMenu *m_popupMenu = nullptr;
    TmyPopupMenu *m_popupMenuHeader = nullptr;
    TmyPopupMenu *m_headerMenu = nullptr;
    bool m_autoPopup = true;
    bool m_frameRaised = false;
    int m_wheelRest = 0;
    int m_dblClickY = 0;
    // Screen point of the last mouse move: where a drag begins.
    QPoint m_lastMouse;
};

// The list view the forms place.
class Tmylistview : public tMylistviewBase
{
    Q_OBJECT
public:
    explicit Tmylistview(QWidget *Owner = nullptr);
    ~Tmylistview() override;
};

} // namespace frigano
