/*
 * Reorders rows in the list and tree views and runs the drag-and-drop cycle for them. MoveUp and
 * MoveDown go through MoveItem, which swaps rows in flat lists and hands tree kinds to
 * MoveItemTree so that a row travels with its descendants; internal drops call MoveItemTree
 * directly. While a drag hovers over a collapsed row with children, a shared timer expands it
 * after a pause. hoverTick and freeHoverTimer coordinate through m_inHoverTick so the timer is not
 * destroyed while its own tick runs, and EndDrag or a handled drop resets the drag flags and
 * releases the timer.
 */
#include "listviewcore.h"

#include "listviewhost.h"
#include "mylistitem.h"

#include "base/mytimer.h"

#include <QScopeGuard>

#include <algorithm>

namespace frigano {

// In flat lists the two rows only trade places, so moving row 1 to 4 leaves the old row 4 at index
// 1; both indices must be valid and the handler may veto.
void ListViewCore::MoveItem(int From, int To)
{
    tmylistitem *row = m_items.GetItem(From);
    if (!row) {
        return;
    }
    if (m_typ == myListSub || m_typ == myListTree) {
        MoveItemTree(From, To);
        return;
    }
    if (!m_items.GetItem(To) || (OnCanMoveItem && !OnCanMoveItem(this, row))) {
        return;
    }
    m_items.m_list.swapItemsAt(From, To);
    // Cached positions are stale from the earlier of the two indices onward.
    m_items.invalidateFrom(std::min(From, To));
    LayoutChanged(true);
    if (OnItemMoved) {
        // After the swap the moved row sits at To, so the handler receives that row.
        OnItemMoved(this, m_items.GetItem(To));
    }
    Repaint();
}

// Moves row From with its whole subtree next to the same-level row at To: descendants are lifted
// out first, the row is moved alone, then they are reinserted right after it; if the target is not
// at the row's level, nothing moves but selection and notification still happen.
void ListViewCore::MoveItemTree(int From, int To)
{
    const int count = ItemCount();
    if (From == To || From < 0 || To < 0 || From >= count || To >= count) {
        return;
    }
    tmylistitem *row = m_items.GetItem(From);
    if (OnCanMoveItem && !OnCanMoveItem(this, row)) {
        return;
    }
    const int descendants = row->DescendantCount();
    const QList<tmylistitem *> taken = m_items.takeRows(From + 1, descendants);
    // Moving down, the target index shifts up by the number of rows just taken out; e.g. From 2
    // with 3 descendants and To 8 gives to 5.
    int to = From < To ? To - int(taken.size()) : To;
    const tmylistitem *target = m_items.GetItem(to);
    if (target && target != row && target->Level() == row->Level()) {
        if (to < From) {
            m_items.m_list.move(From, to);
            m_items.invalidateFrom(to);
        } else if (to > From) {
            // Moving down, the row lands after the target's own descendants; a target at 5 with
            // one child sends the row to 6, keeping the target's block above it.
            const int after = to + target->DescendantCount();
            m_items.m_list.move(From, after);
            m_items.invalidateFrom(From);
        }
    }
    // Descendants go back right after the row's new index, which also restores them in place when
    // nothing moved.
    m_items.insertRows(row->Index() + 1, taken);
    LayoutChanged(true);
    row->SetSelected(true);
    if (OnItemMoved) {
        OnItemMoved(this, row);
    }
    Repaint();
}

// A row may move up only when moving is enabled, it belongs to this list, it has a previous
// sibling and the handler, if any, agrees.
bool ListViewCore::CanMoveUp(tmylistitem *Row)
{
    return ItemsVerschieben && Row && Row->Items() == &m_items && Row->PrevSibling()
           && (!OnCanMoveItem || OnCanMoveItem(this, Row));
}

bool ListViewCore::CanMoveDown(tmylistitem *Row)
{
    return ItemsVerschieben && Row && Row->Items() == &m_items && Row->NextSibling()
           && (!OnCanMoveItem || OnCanMoveItem(this, Row));
}

void ListViewCore::MoveUp()
{
    tmylistitem *row = SelectedItem();
    if (!CanMoveUp(row)) {
        return;
    }
    MoveItem(row->Index(), row->PrevSibling()->Index());
    // A manual move breaks any sort order, so the sort column is cleared.
    SetSortSpalte(-1);
    SelectItem(row);
}

void ListViewCore::MoveDown()
{
    tmylistitem *row = SelectedItem();
    if (!CanMoveDown(row)) {
        return;
    }
    MoveItem(row->Index(), row->NextSibling()->Index());
    SetSortSpalte(-1);
    SelectItem(row);
}

// Renders the selected row into an image at most 300 pixels wide; the image stays owned by this
// object and the returned pointer is replaced on the next call.
const ListDragImage *ListViewCore::GetDragImages(int X, int Y)
{
    m_dragImages.reset();
    tmylistitem *row = SelectedItem();
    if (!row) {
        return nullptr;
    }
    auto image = std::make_unique<ListDragImage>();
    const int width = std::min(300, m_columnsWidth);
    const int height = row->GetZeilen() * LineHeight();
    // With no column width or zero lines the image is left empty, but the hot spot is still set.
    if (width > 0 && height > 0) {
        image->Image = QImage(width, height, QImage::Format_RGB32);
        image->Image.fill(toQColor(image->Transparent));
        const std::unique_ptr<TmyCanvas> canvas = m_host.imageCanvas(image->Image);
        PaintRow(*canvas, row->Index(), TOwnerDrawState(), QRect(0, 0, width, height));
    }
    // The hot spot is the cursor position relative to the top of the row.
    image->HotSpot = QPoint(X, Y - row->GetPosition().y());
    m_dragImages = std::move(image);
    return m_dragImages.get();
}

void ListViewCore::startDrag()
{
    // Pending messages are handled before the host starts the drag.
    m_host.processMessages();
    m_host.beginDrag();
    m_dragging = true;
}

// Unlike startDrag, this only notifies the handler.
void ListViewCore::StartDrag()
{
    if (OnStartDrag) {
        OnStartDrag(this);
    }
}

bool ListViewCore::DragOver(const void *Source, int X, int Y, TDragState State)
{
    bool accept = false;
    tmylistitem *row = ItemAtPos(X, Y);
    // Timer work happens only when the pointer enters a different row, so movement within one row
    // does not keep restarting the 1500 ms delay.
    if (row != m_hoverItem) {
        m_hoverItem = row;
        if (row && !row->Expanded() && row->HasChildren()) {
            if (!m_hoverTimer) {
                m_hoverTimer = std::make_unique<TmyTimer>();
                m_hoverTimer->SetInterval(1500);
                m_hoverTimer->OnTimer = [this](TmyTimer *) { hoverTick(); };
                m_hoverTimer->SetEnabled(true);
            }
            // A timer parked by an earlier tick is dropped here, and any pending release of the
            // current one is cancelled.
            m_spentTimer.reset();
            m_freeHoverTimer = false;
            // A timer stopped by its tick starts again.
            m_hoverTimer->SetEnabled(true);
            m_hoverTimer->Restart();
        } else {
            freeHoverTimer();
        }
    }
    if (OnDragOver) {
        OnDragOver(this, Source, X, Y, State, accept);
    } else {
        // Without a handler, only drags from this same list are accepted, and only when moving is
        // allowed.
        accept = Source == this && ItemsVerschieben;
    }
    return accept;
}

void ListViewCore::hoverTick()
{
    // The flag tells freeHoverTimer, which may be reached from code run during the expansion or
    // repaint, that the timer must not be destroyed yet.
    m_inHoverTick = true;
    const auto done = qScopeGuard([this] {
        m_inHoverTick = false;
        if (m_freeHoverTimer) {
            // The tick still runs inside the timer: it is freed with the next one.
            m_freeHoverTimer = false;
            m_spentTimer = std::move(m_hoverTimer);
        }
    });
    // Each hover expands at most once; DragOver re-enables the timer when a new row is entered.
    m_hoverTimer->SetEnabled(false);
    if (tmylistitem *row = m_hoverItem) {
        try {
            row->SetExpanded(true);
        } catch (...) {
            // The row stays as the handler left it; the drag goes on.
        }
        m_host.paintNow();
    }
    // Clearing the hover row makes the next DragOver treat the current row as newly entered, which
    // releases the timer if the row is now expanded.
    m_hoverItem = nullptr;
}

// Outside a tick both timers are destroyed; inside one the timer is only stopped and flagged so
// that hoverTick parks it in m_spentTimer when it finishes.
void ListViewCore::freeHoverTimer()
{
    if (!m_inHoverTick) {
        m_spentTimer.reset();
    }
    if (m_inHoverTick) {
        if (m_hoverTimer) {
            m_hoverTimer->SetEnabled(false);
            m_freeHoverTimer = true;
        }
        return;
    }
    m_hoverTimer.reset();
}

void ListViewCore::DragDrop(const void *Source, int X, int Y)
{
    // An internal drop onto a different row with the same parent is done as a tree move; drops
    // onto another parent's row are left to the handler.
    if (ItemsVerschieben && Source == this) {
        tmylistitem *target = ItemAtPos(X, Y);
        tmylistitem *row = SelectedItem();
        if (!target || target == row) {
            return;
        }
        freeHoverTimer();
        m_dragging = false;
        if (row && row->Parent() == target->Parent()) {
            MoveItemTree(row->Index(), target->Index());
            row->SetSelected(true);
            if (FocusedItem() != row) {
                SetFocusedItem(row);
            }
            SetSortSpalte(-1);
            if (OnDragDrop) {
                OnDragDrop(this, Source, X, Y);
            }
            Repaint();
        } else if (OnDragDrop) {
            OnDragDrop(this, Source, X, Y);
        }
        return;
    }
    // Drops from elsewhere are only handled when a handler is set; otherwise the drag state is
    // left for EndDrag.
    if (OnDragDrop) {
        freeHoverTimer();
        m_dragging = false;
        OnDragDrop(this, Source, X, Y);
    }
}

void ListViewCore::EndDrag(const void *Target, int X, int Y)
{
    // EndDrag runs whether or not a drop happened, so it resets the drag flags and releases the
    // hover timer.
    m_dragging = false;
    freeHoverTimer();
    m_downInRows = false;
    if (OnEndDrag) {
        OnEndDrag(this, Target, X, Y);
    }
}

} // namespace frigano
