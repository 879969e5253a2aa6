/*
 * Runs a drag between widgets that also derive from DragClient, with the cursor as the only
 * picture. BeginDrag makes a DragRun, an application-wide event filter kept in currentRun; a mouse
 * move past the threshold activates it. From then on each move finds the client under the mouse,
 * sends it enter, move or leave calls, and its answer chooses the cursor. A release, another
 * button, Escape or CancelDrag ends the run through endRun, which reports a drop to an accepting
 * target and DoEndDrag to the source.
 */
#include "dragdrop.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace frigano {

DragClient::~DragClient() = default;

// The default client does nothing on start, gives no picture, refuses every target and ignores
// drops and ends.
void DragClient::DoStartDrag() { }

DragPicture DragClient::GetDragImages(int, int)
{
    return {};
}

void DragClient::DoEndDrag(QWidget *, int, int) { }

bool DragClient::DragOver(QWidget *, int, int, TDragState)
{
    return false;
}

void DragClient::DragDrop(QWidget *, int, int) { }

namespace {

DragClient *clientOf(QWidget *Widget)
{
    return dynamic_cast<DragClient *>(Widget);
}

// The drag under way: it sees the application's input while it lasts.
class DragRun : public QObject
{
public:
    DragRun(QWidget *Source, const QPoint &Start, int Threshold)
        : m_source(Source)
        , m_start(Start)
        , m_last(Start)
        , m_threshold(Threshold < 0 ? QApplication::startDragDistance() : Threshold)
    {
        qApp->installEventFilter(this);
    }
    ~DragRun() override { stop(); }

    // Sees no more input and gives the cursor back.
    void stop()
    {
        if (qApp) {
            qApp->removeEventFilter(this);
        }
        if (m_cursor) {
            m_cursor = false;
            QGuiApplication::restoreOverrideCursor();
        }
    }

    QWidget *source() const { return m_source; }
    bool active() const { return m_active; }
    // Ends the drag: a drop on the accepting target when Drop, else none.
    // Where: the mouse's screen point; none: where it was last seen.
    void finish(bool Drop, const std::optional<QPoint> &Where);
    // The drag runs from the mouse at Global.
    void activate(const QPoint &Global);

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void moveTo(const QPoint &Global);
    void showCursor();

    QPointer<QWidget> m_source;
    QPoint m_start;
    // Where the mouse was last seen.
    QPoint m_last;
    int m_threshold;
    bool m_active = false;
    QPointer<QWidget> m_target;
    bool m_accepted = false;
    bool m_cursor = false;
    QCursor m_pictureCursor;
    bool m_hasPicture = false;
};

std::unique_ptr<DragRun> &currentRun()
{
    static std::unique_ptr<DragRun> run;
    return run;
}

// Ends the current run; the run is freed before the end is reported, so that a handler may
// begin the next drag.
void endRun(bool Drop, const std::optional<QPoint> &Global = std::nullopt)
{
    // With no run this does nothing, so CancelDrag may always be called.
    if (currentRun()) {
        currentRun()->finish(Drop, Global);
    }
}

void DragRun::activate(const QPoint &Global)
{
    m_active = true;
    if (DragClient *client = clientOf(m_source)) {
        const QPoint p = m_source->mapFromGlobal(Global);
        DragPicture picture = client->GetDragImages(p.x(), p.y());
        if (!picture.Image.isNull()) {
            const QRect area = picture.Image.rect();
            // The hot spot is clamped into the picture: with a 16 by 16 picture, a hot spot of
            // (20, -3) becomes (15, 0).
            const QPoint hot(std::clamp(picture.HotSpot.x(), 0, area.width() - 1),
                             std::clamp(picture.HotSpot.y(), 0, area.height() - 1));
            m_pictureCursor = QCursor(QPixmap::fromImage(picture.Image), hot.x(), hot.y());
            m_hasPicture = true;
        }
    }
    // Until a target accepts, the cursor shows that no drop is possible.
    QGuiApplication::setOverrideCursor(QCursor(Qt::ForbiddenCursor));
    m_cursor = true;
    moveTo(Global);
}

void DragRun::moveTo(const QPoint &Global)
{
    m_last = Global;
    QWidget *target = QApplication::widgetAt(Global);
    // The nearest enclosing client takes the drag, so a plain child widget passes it to its
    // container.
    while (target && !clientOf(target)) {
        target = target->parentWidget();
    }
    // A disabled client counts as no target.
    if (target && !target->isEnabled()) {
        target = nullptr;
    }
    if (target != m_target) {
        if (m_target) {
            const QPoint p = m_target->mapFromGlobal(Global);
            // The old target is told it was left before the new one is entered and asked whether
            // it accepts.
            clientOf(m_target)->DragOver(m_source, p.x(), p.y(), dsDragLeave);
        }
        m_target = target;
        m_accepted = false;
        if (m_target && m_source) {
            const QPoint p = m_target->mapFromGlobal(Global);
            m_accepted = clientOf(m_target)->DragOver(m_source, p.x(), p.y(), dsDragEnter);
        }
    } else if (m_target && m_source) {
        const QPoint p = m_target->mapFromGlobal(Global);
        m_accepted = clientOf(m_target)->DragOver(m_source, p.x(), p.y(), dsDragMove);
    }
    showCursor();
}

void DragRun::showCursor()
{
    if (!m_cursor) {
        return;
    }
    if (m_accepted) {
        QGuiApplication::changeOverrideCursor(m_hasPicture ? m_pictureCursor
                                                           : QCursor(Qt::DragMoveCursor));
    } else {
        QGuiApplication::changeOverrideCursor(QCursor(Qt::ForbiddenCursor));
    }
}

void DragRun::finish(bool Drop, const std::optional<QPoint> &Where)
{
    const QPoint global = Where ? *Where : m_last;
    // Taken out first: the handlers below may begin another drag. Freed once the event that
    // ended it is through.
    currentRun().release()->deleteLater();
    // The object lives on until deleteLater runs, so the rest of finish may still use its members.
    stop();
    // A drop needs a left release, an active drag and a target that accepted; otherwise target
    // stays null and DoEndDrag gets null.
    QPointer<QWidget> target = Drop && m_active && m_accepted ? m_target : QPointer<QWidget>();
    // A target that was entered but not dropped on is told it has been left.
    if (!target && m_target && m_active && m_source) {
        const QPoint p = m_target->mapFromGlobal(global);
        clientOf(m_target)->DragOver(m_source, p.x(), p.y(), dsDragLeave);
    }
    // Without a drop the end point is in the source's coordinates; with one, in the target's.
    QPoint at = m_source ? m_source->mapFromGlobal(global) : global;
    if (target && m_source) {
        at = target->mapFromGlobal(global);
        clientOf(target)->DragDrop(m_source, at.x(), at.y());
    }
    if (DragClient *client = clientOf(m_source)) {
        client->DoEndDrag(target, at.x(), at.y());
    }
}

bool DragRun::eventFilter(QObject *Watched, QEvent *Event)
{
    // The window passes the input on to its widgets: each event is taken once, at the widget.
    if (!Watched->isWidgetType()) {
        return false;
    }
    // The source has been destroyed: the run ends without a drop at the next release or move.
    if (!m_source) {
        if (Event->type() == QEvent::MouseButtonRelease || Event->type() == QEvent::MouseMove) {
            endRun(false);
        }
        return false;
    }
    switch (Event->type()) {
    case QEvent::MouseMove: {
        const QPoint global = static_cast<QMouseEvent *>(Event)->globalPosition().toPoint();
        if (m_active) {
            moveTo(global);
        } else if (std::abs(global.x() - m_start.x()) > m_threshold
                   || std::abs(global.y() - m_start.y()) > m_threshold) {
            activate(global);
        } else {
            // Below the threshold the move is only recorded: starting at (100, 100) with threshold
            // 4, a move to (103, 104) changes nothing, while one to (103, 105) activates.
            m_last = global;
        }
        Event->accept();
        // Moves are kept from the widgets for the whole run, including before the threshold.
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // Another button ends the drag without a drop.
        const auto *mouse = static_cast<QMouseEvent *>(Event);
        endRun(false, mouse->globalPosition().toPoint());
        Event->accept();
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(Event);
        // Only a left release drops; any other release ends the drag without a drop.
        endRun(mouse->button() == Qt::LeftButton, mouse->globalPosition().toPoint());
        Event->accept();
        return true;
    }
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(Event)->key() == Qt::Key_Escape) {
            endRun(false);
            Event->accept();
            return true;
        }
        return false;
    default:
        return false;
    }
}

} // namespace

void BeginDrag(QWidget *Source, bool Immediate, int Threshold, std::optional<QPoint> Start)
{
    DragClient *client = clientOf(Source);
    if (!client) {
        return;
    }
    // A new drag first ends any earlier one, without a drop.
    CancelDrag();
    const QPoint start = Start ? *Start : QCursor::pos();
    // The run exists before DoStartDrag: a handler may look at DragSource.
    currentRun() = std::make_unique<DragRun>(Source, start, Threshold);
    client->DoStartDrag();
    // DoStartDrag may have cancelled this run or begun another, so activation goes ahead only
    // while a run for Source is still current.
    if (Immediate && currentRun() && currentRun()->source() == Source) {
        currentRun()->activate(start);
    }
}

QWidget *DragSource()
{
    // The source counts from BeginDrag on, even before the threshold is passed.
    return currentRun() ? currentRun()->source() : nullptr;
}

bool DragActive()
{
    return currentRun() && currentRun()->active();
}

void CancelDrag()
{
    endRun(false);
}

} // namespace frigano
