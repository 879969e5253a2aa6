/*
 * Binds a ListViewCore to a Qt widget. The nested Host answers the core's questions about the
 * widget (size, border, focus, cursor, menus, images) and carries out its requests.
 * tMylistviewBase forwards keyboard, mouse, wheel, scroll bar and drag events to the core and
 * paints it. The host is built before the core, which takes it by reference, and the core is
 * destroyed first. A repaint request queues a preparation that is tagged with the count of begun
 * paints, so the core prepares before the widget draws and one paint covers all earlier requests.
 */
#include "mylistview.h"

#include "listviewhost.h"
#include "mycolumns.h"

#include "controls/core/myscrollbar.h"
#include "controls/images/bildlisten.h"
#include "controls/menus/mymenuitem.h"
#include "controls/menus/mypopupmenu.h"

#include "base/bildnamen.h"
#include "base/datetime.h"

#include "draw/canvas.h"
#include "draw/controldraw.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHash>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

namespace frigano {

namespace {

// Qt reports wheel turns in eighths of a degree; 120 is one 15-degree notch.
constexpr int kWheelNotch = 120;

// mbLeft, and any value the switch does not handle, map to the left button.
Qt::MouseButton qtButton(TMouseButton Button)
{
    switch (Button) {
    case mbRight:
        return Qt::RightButton;
    case mbMiddle:
        return Qt::MiddleButton;
    case mbLeft:
        break;
    }
    return Qt::LeftButton;
}

} // namespace

// What the core needs of the control. Repaints are queued: the core's preparation (which may
// fit columns, select and show a message) runs first, then the widget paints, unless a paint
// since the request has drawn it already.
class tMylistviewBase::Host : public ListViewHost
{
public:
    explicit Host(tMylistviewBase &View)
        : m_view(View)
    { }

    QString name() const override { return m_view.objectName(); }
    // The class without the namespace: "Tmylistview".
    QString className() const override
    {
        // For example, "frigano::Tmylistview" becomes "Tmylistview"; a name without a colon gives
        // -1 from lastIndexOf, so mid(0) returns the whole name.
        const QString full = QString::fromLatin1(m_view.metaObject()->className());
        return full.mid(full.lastIndexOf(u':') + 1);
    }
    QString ownerPath() const override
    {
        const QWidget *form = m_view.window();
        // A view that is its own window has no owner path.
        return form && form != &m_view ? form->objectName() : QString();
    }
    QString fullName() const override { return m_view.FullName(); }
    QRect clientRect() const override { return m_view.rect(); }
    int borderWidth() const override
    {
        return m_view.BorderStyle() == bsSingle ? frigano::BorderWidth() : 0;
    }
    bool isEnabled() const override { return m_view.Enabled(); }
    // Unlike isEnabled above, this is the widget's effective state, which is also false while a
    // parent widget is disabled.
    bool shownEnabled() const override { return m_view.isEnabled(); }
    bool hasFocus() const override { return m_view.hasFocus(); }
    void repaint() override
    {
        // Only one preparation is pending at a time; further requests fold into it.
        if (m_queued) {
            return;
        }
        m_queued = true;
        QMetaObject::invokeMethod(
                &m_view,
                [this, paints = m_paints] {
                    // A paint since the request has drawn it; one the paint left for the
                    // preparation it asked for again.
                    if (paints != m_paints) {
                        return;
                    }
                    m_queued = false;
                    // The core prepares first; update then schedules the widget paint.
                    m_view.m_core->PreparePaint();
                    m_view.update();
                },
                Qt::QueuedConnection);
    }
    // A paint begins: it draws every request made so far, and the fitting's (FitForPaint) it
    // runs first; true when that fitted the columns.
    bool paintBegins()
    {
        ++m_paints;
        // While FitForPaint runs, m_queued is true, so repaint requests it makes are dropped
        // because this paint draws them anyway; afterwards new requests queue again.
        m_queued = true;
        const bool fitted = m_view.m_core->FitForPaint();
        m_queued = false;
        return fitted;
    }
    void paintNow() override { m_view.repaint(); }
    TmyCanvas &canvas() override { return m_measure; }
    void setVScrollPosition(int Position) override { m_view.m_vScrollBar->SetPosition(Position); }
    void setVScrollBar(const VScrollBarState &State) override
    {
        TMyScrollBar *bar = m_view.m_vScrollBar;
        // isHidden() equal to Visible means the bar's visibility differs from the wanted one, so
        // it is only toggled when needed.
        if (bar->isHidden() == State.Visible) {
            bar->setVisible(State.Visible);
        }
        if (!State.Visible) {
            return;
        }
        // The geometry is set only when it differs from the current one.
        if (bar->geometry() != State.Geometry) {
            bar->setGeometry(State.Geometry);
        }
        bar->SetPageSize(State.PageSize);
        bar->SetParams(State.Position, 0, State.Max);
    }
    ListCursor cursorShape() const override { return m_cursor; }
    void setCursorShape(ListCursor Shape) override
    {
        if (Shape == m_cursor) {
            return;
        }
        m_cursor = Shape;
        // Only the horizontal split shows a cursor of its own; every other shape returns to the
        // cursor the widget inherits.
        if (Shape == ListCursor::HorizontalSplit) {
            m_view.setCursor(Qt::SplitHCursor);
        } else {
            m_view.unsetCursor();
        }
    }
    bool hasPopupMenu() const override { return m_view.m_popupMenu; }
    void setPopupMenuAutoPopup(bool Value) override { m_view.m_autoPopup = Value; }
    bool popupMenuHeader() override
    {
        // Returning false tells the core that no header popup was shown.
        if (!m_view.m_popupMenuHeader) {
            return false;
        }
        m_view.m_popupMenuHeader->PopupAtCursor();
        return true;
    }
    void popupHeaderMenu(const QList<HeaderMenuEntry> &Entries) override
    {
        // The header menu is created once, parented to the view, and rebuilt from Entries on each
        // popup.
        if (!m_view.m_headerMenu) {
            m_view.m_headerMenu = new TmyPopupMenu(&m_view);
            m_view.m_headerMenu->SetName(QStringLiteral("HeaderMenu"));
        }
        TmyPopupMenu *menu = m_view.m_headerMenu;
        menu->ClearItems();
        for (int i = 0; i < Entries.size(); ++i) {
            const HeaderMenuEntry &entry = Entries.at(i);
            TmyMenuItem *item = menu->AddItem(entry.Caption, entry.Image);
            // A title gets no state and no click handler.
            if (entry.kind == HeaderMenuEntry::Kind::Title) {
                item->SetTitel(true);
                continue;
            }
            item->SetEnabled(entry.Enabled);
            item->SetCheckbox(entry.Checkable);
            item->SetChecked(entry.Checked);
            item->SetDefault(entry.Default);
            // i is the entry's index in Entries, titles included, and is what HeaderMenuClick
            // receives.
            item->OnClick = [this, i](QObject *) { m_view.m_core->Columns().HeaderMenuClick(i); };
        }
        menu->PopupAtCursor();
    }
    int dragThreshold() const override { return QApplication::startDragDistance(); }
    void processMessages() override { waitBackend().processMessages(); }
    // The drag starts at the screen point of the last mouse move.
    void beginDrag() override { BeginDrag(&m_view, false, -1, m_view.m_lastMouse); }

    void inheritedKeyDown(quint16 &Key, TShiftState Shift) override
    {
        // The qualified call runs the base control's handling and skips the view's own override,
        // which would pass the key back to the core.
        m_view.TMyControl::KeyDown(&m_view, Key, Shift);
    }
    void inheritedKeyPress(QChar &Key) override { m_view.TMyControl::KeyPress(&m_view, Key); }
    void inheritedKeyUp(quint16 &Key, TShiftState Shift) override
    {
        m_view.TMyControl::KeyUp(&m_view, Key, Shift);
    }
    void inheritedMouseDown(Qt::MouseButton Button, TShiftState Shift, int X, int Y) override
    {
        m_view.TMyControl::MouseDown(&m_view, MouseButtonFromQt(Button), Shift, X, Y);
    }
    void inheritedMouseMove(TShiftState Shift, int X, int Y) override
    {
        m_view.TMyControl::MouseMove(&m_view, Shift, X, Y);
    }
    void inheritedMouseUp(Qt::MouseButton Button, TShiftState Shift, int X, int Y) override
    {
        m_view.TMyControl::MouseUp(&m_view, MouseButtonFromQt(Button), Shift, X, Y);
    }
    void inheritedDblClick() override { m_view.TMyControl::DblClick(&m_view); }
    bool hasKeyPressHandler() const override { return bool(m_view.OnKeyPress); }

    int imageIndexOfBild(tbild Image) const override { return ImageIndexOfBild(Image); }
    QString bildName(tbild Image) const override { return BildName(Image); }
    tbild bildFromName(const QString &Name) const override { return BildFromName(Name); }
    QImage sortArrow(const QString &Name) const override
    {
        // Each arrow is loaded on its first request and served from the mutable cache afterwards,
        // also through the const method.
        auto it = m_arrows.constFind(Name);
        if (it == m_arrows.constEnd()) {
            it = m_arrows.insert(Name, LoadKeyedBitmap(Name));
        }
        return it.value();
    }

private:
    tMylistviewBase &m_view;
    TCanvasOri m_measure;
    ListCursor m_cursor = ListCursor::Default;
    // A request's preparation is queued (or a paint is about to draw all requests).
    bool m_queued = false;
    // Paints begun: a queued preparation older than the last paint is left out.
    quint64 m_paints = 0;
    mutable QHash<QString, QImage> m_arrows;
};

// The members are declared in this order, so m_host exists before the core that takes it by
// reference.
tMylistviewBase::tMylistviewBase(QWidget *Owner)
    : TMyControl(Owner)
    , m_host(std::make_unique<Host>(*this))
    , m_core(std::make_unique<ListViewCore>(*m_host))
{
    SetBorderStyle(bsSingle);
    SetColor(clWindow);
    resize(200, 150);

    m_vScrollBar = new TMyScrollBar(this);
    m_vScrollBar->setObjectName(QStringLiteral("scrollbar_Vertical"));
    m_vScrollBar->SetKind(sbVertical);
    m_vScrollBar->setFocusPolicy(Qt::NoFocus);
    m_vScrollBar->SetMin(0);
    m_vScrollBar->SetSmallChange(16);
    m_vScrollBar->hide();
    // The core's VScroll receives the scroll code and can change the position the bar gets back.
    m_vScrollBar->OnScroll = [this](TMyScrollBar *, TScrollCode Code, int &Position) {
        m_core->VScroll(Code, Position);
    };

    // The view never scrolls sideways: the horizontal bar stays hidden, 0 high, at 0.
    m_hScrollBar = new TMyScrollBar(this);
    m_hScrollBar->setObjectName(QStringLiteral("sh"));
    m_hScrollBar->setFocusPolicy(Qt::NoFocus);
    m_hScrollBar->SetMin(0);
    m_hScrollBar->SetSmallChange(10);
    m_hScrollBar->SetLargeChange(50);
    m_hScrollBar->setGeometry(0, 0, 0, 0);
    m_hScrollBar->hide();
    // The horizontal bar only triggers a repaint.
    m_hScrollBar->OnScroll = [this](TMyScrollBar *, TScrollCode, int &) { m_core->Repaint(); };

    // Gives the core the widget's initial font.
    FontChanged();
}

tMylistviewBase::~tMylistviewBase()
{
    // A drag that this view started is cancelled before the view goes away.
    if (DragSource() == this) {
        CancelDrag();
    }
    // The rows go before the host that answers for the widget.
    m_core.reset();
}

int tMylistviewBase::FontSize() const
{
    return m_core->FontSize();
}

void tMylistviewBase::SetFontSize(int Value)
{
    QFont f = font();
    // Sizes below 1 point are raised to 1.
    f.setPointSize(std::max(Value, 1));
    setFont(f);
    // A font equal to the old one sends no change.
    FontChanged();
}

TColor tMylistviewBase::FontColor() const
{
    return m_core->Font().Color;
}

void tMylistviewBase::SetFontColor(TColor Value)
{
    // The font is copied, recoloured and set back, so the core sees the change through SetFont.
    CanvasFont f = m_core->Font();
    f.Color = Value;
    m_core->SetFont(f);
}

void tMylistviewBase::FontChanged()
{
    // Keeps the core's text colour and takes everything else from the widget's font.
    m_core->SetFont(CanvasFontOf(font(), m_core->Font().Color));
}

void tMylistviewBase::RunCheck(QString &Text)
{
    if (OnCheck) {
        OnCheck(this, Text);
    }
}

bool tMylistviewBase::Fehler() const
{
    return m_core->Fehler();
}

void tMylistviewBase::PaintOn(TmyCanvas &Canvas)
{
    m_core->Paint(Canvas);
    if (BorderStyle() != bsSingle) {
        return;
    }
    Canvas.SetBrushStyle(bsClear);
    Canvas.SetPenWidth(1);
    // The raised frame needs the canvas's painter; without one the flat border of the canvas is
    // drawn.
    if (QPainter *painter = m_frameRaised ? Canvas.Handle() : nullptr) {
        DrawControlBorder(*painter, rect(), true, 0, 0, false);
    } else {
        Canvas.DrawControlBorder(rect(), false);
    }
    // While Fehler is on, the left and top edges are drawn red over the frame.
    if (m_core->Fehler() && isEnabled()) {
        Canvas.SetPenColor(clRed);
        Canvas.MoveTo(0, height() - 1);
        Canvas.LineTo(0, 0);
        Canvas.LineTo(width() - 1, 0);
    }
}

void tMylistviewBase::SetFrameRaised(bool Value)
{
    m_frameRaised = Value;
    update();
}

void tMylistviewBase::paintEvent(QPaintEvent *e)
{
    // Fitting runs before the base paint, so this paint already draws the fitted columns.
    const bool fitted = m_host->paintBegins();
    TMyControl::paintEvent(e);
    // If the fitting changed the columns and this paint covered only part of the view, for example
    // an exposed strip, the whole view is scheduled again.
    if (fitted && !QRegion(rect()).subtracted(e->region()).isEmpty()) {
        update();
    }
}

void tMylistviewBase::Paint(QPainter &Canvas)
{
    TCanvasOri canvas(&Canvas);
    PaintOn(canvas);
}

void tMylistviewBase::DoStartDrag()
{
    m_core->StartDrag();
}

DragPicture tMylistviewBase::GetDragImages(int X, int Y)
{
    const ListDragImage *image = m_core->GetDragImages(X, Y);
    if (!image || image->Image.isNull()) {
        return {};
    }
    // ARGB32 makes each pixel one 32-bit QRgb whose alpha can be cleared.
    QImage picture = image->Image.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = toQColor(image->Transparent).rgb();
    for (int y = 0; y < picture.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            // rgb() gives an opaque key, so opaque pixels of exactly the transparent colour become
            // fully transparent.
            if (line[x] == key) {
                line[x] = 0;
            }
        }
    }
    return {picture, image->HotSpot};
}

const void *tMylistviewBase::DragId(QWidget *Control)
{
    // Another list view is named by its core, so the core can recognise views; any other control
    // is named by its widget pointer.
    if (auto *view = qobject_cast<tMylistviewBase *>(Control)) {
        return &view->Core();
    }
    return Control;
}

void tMylistviewBase::DoEndDrag(QWidget *Target, int X, int Y)
{
    m_core->EndDrag(DragId(Target), X, Y);
}

bool tMylistviewBase::DragOver(QWidget *Source, int X, int Y, TDragState State)
{
    return m_core->DragOver(DragId(Source), X, Y, State);
}

void tMylistviewBase::DragDrop(QWidget *Source, int X, int Y)
{
    m_core->DragDrop(DragId(Source), X, Y);
}

void tMylistviewBase::KeyDown(QObject *, quint16 &Key, TShiftState Shift)
{
    // KeyDownVor runs before the core handles the key.
    KeyDownVor(this, Key, Shift);
    m_core->KeyDown(Key, Shift);
}

void tMylistviewBase::KeyPress(QObject *, QChar &Key)
{
    m_core->KeyPress(Key);
}

void tMylistviewBase::KeyUp(QObject *, quint16 &Key, TShiftState Shift)
{
    m_core->KeyUp(Key, Shift);
}

void tMylistviewBase::Click(QObject *) { }

void tMylistviewBase::DblClick(QObject *)
{
    // m_dblClickY is stored by mouseDoubleClickEvent. With a 20-pixel header, a double click at y
    // 15 is ignored and one at y 25 reaches the core.
    if (!m_core->HeaderVisible() || m_dblClickY > m_core->HeaderHeight()) {
        m_core->DblClick();
    }
}

void tMylistviewBase::MouseDown(QObject *, TMouseButton Button, TShiftState Shift, int X, int Y)
{
    m_core->MouseDown(qtButton(Button), Shift, X, Y);
}

void tMylistviewBase::MouseMove(QObject *, TShiftState Shift, int X, int Y)
{
    m_core->MouseMove(Shift, X, Y);
}

void tMylistviewBase::MouseUp(QObject *, TMouseButton Button, TShiftState Shift, int X, int Y)
{
    m_core->MouseUp(qtButton(Button), Shift, X, Y);
}

void tMylistviewBase::Resize()
{
    // The columns are fitted before the base Resize, so OnResize already sees the fitted columns.
    m_core->FitColumns(-1, 0);
    TMyControl::Resize();
}

void tMylistviewBase::mouseDoubleClickEvent(QMouseEvent *e)
{
    m_dblClickY = e->position().toPoint().y();
    TMyControl::mouseDoubleClickEvent(e);
}

void tMylistviewBase::mouseMoveEvent(QMouseEvent *e)
{
    // The screen position is kept for the host's beginDrag.
    m_lastMouse = e->globalPosition().toPoint();
    TMyControl::mouseMoveEvent(e);
}

void tMylistviewBase::wheelEvent(QWheelEvent *e)
{
    // The wheel event is always accepted, so it is not passed on to the parent widget.
    e->accept();
    if (Enabled() && !hasFocus()) {
        setFocus(Qt::MouseFocusReason);
    }
    // Deltas add up until they make full notches. For example, two 60 deltas give one step, and
    // 250 gives two steps with 10 left over.
    m_wheelRest += e->angleDelta().y();
    const TShiftState shift = ShiftStateFromQt(e->modifiers(), e->buttons());
    while (m_wheelRest >= kWheelNotch || m_wheelRest <= -kWheelNotch) {
        const int step = m_wheelRest > 0 ? kWheelNotch : -kWheelNotch;
        m_wheelRest -= step;
        m_core->WheelScroll(shift, step);
    }
}

void tMylistviewBase::contextMenuEvent(QContextMenuEvent *e)
{
    e->accept();
    // The event is accepted even when no menu pops up; the core can turn auto-popup off through
    // the host.
    if (m_popupMenu && m_autoPopup) {
        m_popupMenu->PopupAt(e->globalPos());
    }
}

Tmylistview::Tmylistview(QWidget *Owner)
    : tMylistviewBase(Owner)
{ }

Tmylistview::~Tmylistview() = default;

} // namespace frigano
