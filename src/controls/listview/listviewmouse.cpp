/*
 * Mouse, wheel and vertical scrolling for the list view core. MouseDown sends header presses to
 * the columns and turns row presses into selection, focus, expander and check box toggles. It also
 * records the press flags, the press position and m_downItem. MouseMove uses that state to start a
 * drag once the mouse passes the threshold, and MouseUp turns a release over the same row into
 * Click. WheelScroll and VScroll move m_topIndex by a line, a page or the thumb position and
 * report the pixel position back. The paint pass then draws from m_topIndex.
 */
#include "listviewcore.h"

#include "listviewhost.h"
#include "mylistitem.h"

#include <algorithm>
#include <cstdlib>

namespace frigano {

void ListViewCore::MouseDown(Qt::MouseButton Button, TShiftState Shift, int X, int Y)
{
    // Every press starts from cleared press state.
    m_downInRows = false;
    m_rightDownInHeader = false;
    m_dragging = false;
    // The header covers Y up to m_headerHeight. Setting the press flags for left and right presses
    // here lets MouseUp get past its early return and reach HeaderMouseUp.
    if (m_headerVisible && Y <= m_headerHeight) {
        m_downInRows = Button == Qt::LeftButton;
        m_rightDownInHeader = Button == Qt::RightButton;
        // When a PopupMenuHeader handles the right press, nothing else happens. Otherwise the
        // columns handle the press, and the view's own PopupMenu is kept from popping up over the
        // header.
        if (Button == Qt::RightButton && m_host.popupMenuHeader()) {
            return;
        }
        m_columns.HeaderMouseDown(Button, X, Y);
        m_host.setPopupMenuAutoPopup(false);
        return;
    }
    // A press in the row area drops the column selection first; in ZellenSelect mode a left press
    // chooses the column again below.
    SetColselected(-1);
    if (Button == Qt::RightButton) {
        // Without a popup menu, a right press changes nothing in the view; the inherited handler
        // still runs.
        if (m_host.hasPopupMenu()) {
            bool menu = true;
            if (tmylistitem *row = ItemAtPos(X, Y)) {
                if (!row->IsSelected()) {
                    SelectItem(row);
                }
                // The click handling may keep another row (a question that went back): the
                // menu would act on that row, so it does not open.
                menu = row->IsSelected();
                if (menu) {
                    SetFocusedItem(row);
                }
            }
            // The menu pops up by itself only when the pressed row ended up selected, or when the
            // press hit no row.
            m_host.setPopupMenuAutoPopup(menu);
        }
    } else if (Button == Qt::LeftButton) {
        if (ZellenSelect) {
            SetColselected(ColumnAtPos(X, Y));
        }
        tmylistitem *row = ItemAtPos(X, Y);
        SelectItem(row);
        // The focus frame goes with the selection, also when the click handling kept another
        // row (a question that went back).
        SetFocusedItem(SelectedItem() && SelectedItem() != row ? SelectedItem() : row);
        m_downInRows = true;
        m_downX = X;
        m_downY = Y;
        if (tmylistitem *selected = SelectedItem()) {
            // zone is the width of the expander area. Example: a tree row at level 2 with check
            // boxes gives (2 + 1) * 16 + 13 = 61. A press at X < 61 toggles expansion, and one at
            // X from 61 to 80 toggles the check box.
            int zone = 0;
            if (m_typ == myListSub) {
                zone = m_checkbox ? 18 : 26;
            } else if (m_typ == myListTree) {
                zone = (selected->Level() + 1) * 16 + (m_checkbox ? 13 : 8);
            }
            if (X < zone) {
                // Expanding always works; collapsing also needs CanCollapse.
                if (selected->HasChildren() && (!selected->Expanded() || selected->CanCollapse)) {
                    selected->SetExpanded(!selected->Expanded());
                }
            } else if (m_checkbox && X < zone + 20) {
                // A press on a title row's check box area moves the selection to the next row
                // instead.
                if (selected->TitelZeile) {
                    if (tmylistitem *next = selected->GetNext()) {
                        SelectItem(next);
                    }
                } else if (selected->Checkbox && selected->Enabled) {
                    selected->SetChecked(!selected->Checked());
                }
            }
        }
    }
    m_host.inheritedMouseDown(Button, Shift, X, Y);
    // m_downItem is the row selected after all handling, including the inherited handler's. Both
    // drag and click compare against it.
    m_downItem = SelectedItem();
}

void ListViewCore::MouseMove(TShiftState Shift, int X, int Y)
{
    // m_mouseItem is updated on every move, including moves over the header.
    m_mouseItem = ItemAtPos(X, Y);
    const bool onHeader = m_headerVisible && Y <= m_headerHeight;
    // While a column is being resized, moves go to the columns even outside the header.
    if (onHeader || m_columns.Resizing()) {
        m_columns.HeaderMouseMove(X, Y);
    } else {
        m_host.setCursorShape(ListCursor::Default);
        // A move while m_dragging is set clears it together with the press flags, so the same
        // press cannot start a second drag.
        if (m_dragging) {
            m_dragging = false;
            m_downInRows = false;
            m_rightDownInHeader = false;
        } else if (m_downInRows) {
            const int threshold = m_host.dragThreshold();
            if (std::abs(X - m_downX) > threshold || std::abs(Y - m_downY) > threshold) {
                // OnCanDragItem decides when it is set; otherwise a drag needs a pressed row and
                // ItemsVerschieben. Example: with threshold 5 and a press at (10, 10), a move to
                // (16, 10) starts a drag, while (15, 14) does not.
                const bool mayDrag = OnCanDragItem ? OnCanDragItem(this, m_downItem)
                                                   : m_downItem && ItemsVerschieben;
                if (mayDrag) {
                    startDrag();
                }
            }
        }
    }
    // Moves over the header do not reach the inherited handler.
    if (!onHeader) {
        m_host.inheritedMouseMove(Shift, X, Y);
    }
}

void ListViewCore::MouseUp(Qt::MouseButton Button, TShiftState Shift, int X, int Y)
{
    // A release with no tracked press, for example after DblClick cleared the flags, is ignored
    // completely, including by the inherited handler.
    if (!m_downInRows && !m_rightDownInHeader && !m_dragging && !m_columns.Resizing()) {
        return;
    }
    m_downInRows = false;
    m_rightDownInHeader = false;
    if (m_host.cursorShape() != ListCursor::Default) {
        m_host.setCursorShape(ListCursor::Default);
    }
    // A release over the header, or one that ends a column resize, goes to the columns and never
    // becomes a Click.
    if (m_columns.Resizing() || (m_headerVisible && Y <= m_headerHeight)) {
        m_columns.HeaderMouseUp(Button, X);
        return;
    }
    m_columns.ClearPressed();
    if (Button == Qt::LeftButton) {
        // A click needs the release over the same row as m_downItem and FocusClick switched off.
        if (ItemAtPos(X, Y) == m_downItem && !FocusClick) {
            Click();
        }
        m_downItem = nullptr;
    }
    m_host.inheritedMouseUp(Button, Shift, X, Y);
}

// Returns the first visible, selectable column whose right edge lies right of X, and as a side
// effect sets m_downItem to the row. Example: with the inner left at 2 and widths 50 and 80, X =
// 60 passes column 0, whose edge is at 52, and returns column 1, whose edge is at 132. When the
// row has fewer cells than that index, the result is 0. The result is -1 without a row, and the
// last column when no column matches.
int ListViewCore::ColumnAtPos(int X, int Y)
{
    tmylistitem *row = ItemAtPos(X, Y);
    if (!row) {
        return -1;
    }
    m_downItem = row;
    int left = m_host.innerRect().left();
    for (int i = 0; i < m_columns.Count(); ++i) {
        const tMyColumn *column = m_columns.GetColumn(i);
        if (!column->Visible()) {
            continue;
        }
        left += column->Width;
        if (left > X && column->Select) {
            return row->Zellen().Count() < i ? 0 : i;
        }
    }
    return m_columns.Count() - 1;
}

bool ListViewCore::WheelScroll(TShiftState, int WheelDelta)
{
    // A zero delta counts as up.
    const bool up = WheelDelta >= 0;
    // When all rows fit, the wheel moves the selection like the Up and Down keys instead of
    // scrolling.
    if (m_allVisible) {
        quint16 key = up ? vk::Up : vk::Down;
        KeyDown(key, TShiftState());
        return true;
    }
    if (up) {
        pageUp();
    } else {
        pageDown();
    }
    Repaint();
    return true;
}

void ListViewCore::pageUp()
{
    // Walks up from the top row, taking row heights off the page until it is used up; the last row
    // reached becomes the top. Example: a 100-pixel page with 20-pixel rows moves up 5 rows.
    m_topIndex = std::max(m_topIndex, 0);
    const int page = m_host.innerRect().height() - (m_headerVisible ? m_headerHeight : 0);
    const int old = m_topIndex;
    int rest = page;
    for (tmylistitem *row = m_items.GetItem(m_topIndex); row && rest > 0;) {
        row = row->GetPrevVisible();
        if (!row) {
            break;
        }
        m_topIndex = row->Index();
        rest -= rowHeight(row);
    }
    // If the walk moved nothing, the top still steps one index back, so paging up never stalls
    // above row 0.
    if (m_topIndex == old && old > 0) {
        m_topIndex = old - 1;
    }
}

void ListViewCore::pageDown()
{
    m_topIndex = std::max(m_topIndex, 0);
    const int page = m_host.innerRect().height() - (m_headerVisible ? m_headerHeight : 0);
    const int lineHeight = LineHeight();
    const int old = m_topIndex;
    int rest = page;
    tmylistitem *candidate = m_items.GetItem(m_topIndex);
    // Moves the top down row by row while the rows from the candidate on still overflow the page
    // less one line, and while page budget remains. Example: a 100-pixel page, 20-pixel lines and
    // ten rows give a new top of row 4 from row 0. The top never passes row 6, where the remaining
    // 80 pixels fit the page less one line.
    while (rest > 0 && candidate) {
        m_topIndex = candidate->Index();
        // Stop once the rows from the candidate on fit the page less one line.
        int sum = 0;
        bool more = false;
        for (const tmylistitem *row = candidate; row && !more; row = row->GetNextVisible()) {
            sum += rowHeight(row);
            more = sum > page - lineHeight;
        }
        if (!more) {
            break;
        }
        rest -= rowHeight(candidate);
        candidate = candidate->GetNextVisible();
    }
    if (m_topIndex == old && candidate) {
        m_topIndex = candidate->Index();
    }
}

void ListViewCore::VScroll(TScrollCode ScrollCode, int &ScrollPos)
{
    m_topIndex = std::max(m_topIndex, 0);
    const int header = m_headerVisible ? m_headerHeight : 0;
    const int lineHeight = LineHeight();
    tmylistitem *top = m_items.GetItem(m_topIndex);
    switch (ScrollCode) {
    case scLineUp:
        if (tmylistitem *previous = top ? top->GetPrevVisible() : nullptr) {
            m_topIndex = previous->Index();
        }
        break;
    case scLineDown:
        if (tmylistitem *next = top ? top->GetNextVisible() : nullptr) {
            // Scrolls one line only while the rows below the next row overflow the client height
            // less the header and one line, so the end of the list is not scrolled past.
            const int room = m_host.clientRect().height() - header - lineHeight;
            int below = 0;
            for (const tmylistitem *row = next; row && below <= room; row = row->GetNextVisible()) {
                below += rowHeight(row);
            }
            if (below > room) {
                m_topIndex = next->Index();
            }
        }
        break;
    case scPageUp:
        pageUp();
        break;
    case scPageDown:
        pageDown();
        break;
    case scTrack: {
        // The thumb position is clamped to between 0 and the content height less the bar height.
        const int barHeight = m_host.innerRect().height() - header;
        const int position = std::max(0, std::min(ScrollPos, m_contentHeight - barHeight));
        m_tracking = true;
        m_trackPosition = position;
        tmylistitem *row = FirstItem();
        int y = 0;
        // Far into a long list, the search starts near the row at position / lineHeight, and that
        // row's LineTop gives its real y, instead of walking from the first row. Example: with
        // 20-pixel lines and 600 rows, a position of 30000 starts at row 599.
        if (position > 1000 * lineHeight && ItemCount() > 500 && lineHeight > 0) {
            row = m_items.GetItem(std::min(position / lineHeight, ItemCount() - 1));
            y = row->LineTop() * lineHeight;
        }
        while (row) {
            const int height = rowHeight(row);
            tmylistitem *next = row->GetNextVisible();
            // The walk stops at the row containing the position, or at the last visible row.
            if (y + height > position || !next) {
                break;
            }
            y += height;
            row = next;
        }
        if (row) {
            m_topIndex = row->Index();
        }
        Repaint();
        // Tracking returns here without changing ScrollPos. While m_tracking is set, paint places
        // the rows by m_trackPosition.
        return;
    }
    case scTop:
        m_topIndex = 0;
        break;
    case scEndScroll:
        // When the thumb is released, tracking ends and paint goes back to the top row's position.
        m_tracking = false;
        break;
    case scPosition:
    case scBottom:
        break;
    }
    const tmylistitem *now = m_items.GetItem(m_topIndex);
    // The reported position is the top row's line times the line height.
    ScrollPos = (now ? now->LineTop() : 0) * lineHeight;
    Repaint();
}

} // namespace frigano
