/*
 * Keyboard handling of the list view core. KeyDown turns navigation and editing keys into changes
 * of selection, focus, expansion and check marks, or repeats the last search. It then passes the
 * key on to the host's inherited handler, unless a case has swallowed it. KeyPress first lets the
 * host handle the character and then builds the type-ahead search text. KeyUp fires OnClick after
 * a navigation key when FocusClick is set, or on Return. DblClick resets the mouse press state
 * before the inherited double click and OnDblClickItem run.
 */
#include "listviewcore.h"

#include "listviewhost.h"
#include "mylistitem.h"

#include "base/log.h"
#include "base/stringlib.h"

namespace frigano {

namespace {

// Only these three flags count when a key is tested for being plain or Ctrl-only; any other flag
// in Shift is masked off.
constexpr TShiftState kModifiers = ssShift | ssAlt | ssCtrl;

// The previous (next) shown row of Row that is not a title row.
tmylistitem *shownNeighbour(const tmylistitem *Row, bool Forward)
{
    // Title rows are skipped. The result is null when no such row exists in that direction.
    tmylistitem *row = Forward ? Row->GetNextVisible() : Row->GetPrevVisible();
    while (row && row->TitelZeile) {
        row = Forward ? row->GetNextVisible() : row->GetPrevVisible();
    }
    return row;
}

} // namespace

void ListViewCore::KeyDown(quint16 &Key, TShiftState Shift)
{
    LogW(QStringLiteral("Action"),
         QStringLiteral("Listview.OnKeyDown ") + m_host.fullName() + QStringLiteral(" key:")
                 + KeyName(Key, Shift),
         0);
    const TShiftState modifiers = Shift & kModifiers;
    const bool plain = modifiers == TShiftState();
    const bool shift = Shift.testFlag(ssShift);
    const bool ctrl = Shift.testFlag(ssCtrl);
    const bool treeKind = m_typ == myListSub || m_typ == myListTree;
    tmylistitem *selected = SelectedItem();
    // The page used by Prior and Next is the client height less 20 pixels.
    const int height = m_host.clientRect().height() - 20;
    // Cleared only where the key is swallowed: Space with no checkable row, and + or - with
    // nothing selected.
    bool passOn = true;

    switch (Key) {
    case vk::Return:
        if (plain) {
            // The press position is reset before the double click, as KeyUp does before OnClick.
            m_downX = -1;
            m_downY = -1;
            DblClick();
        }
        break;
    case vk::Space:
        if (m_checkbox) {
            // With check boxes shown, Space toggles the selected row's box; with no selected row
            // that has a box, Space does not reach the base control. Without check boxes, Space
            // passes on unchanged.
            if (!selected || !selected->Checkbox) {
                passOn = false;
            } else {
                selected->SetChecked(!selected->Checked());
            }
        }
        break;
    case vk::Prior:
        if (m_itemIndex > 0 && selected) {
            // Walks back from the selected row, taking each row's height off the page until the
            // remainder drops below zero; that row becomes the selection. Example: a 180-pixel
            // page with 20-pixel rows fits 9 rows, and the 10th row makes the remainder -20, so
            // the selection moves 9 rows up.
            int rest = height;
            tmylistitem *row = selected;
            tmylistitem *stop = nullptr;
            for (; row; row = row->GetPrevVisible()) {
                rest -= rowHeight(row);
                if (rest < 0) {
                    stop = row;
                    break;
                }
            }
            // When the walk reaches the top before the page is used up, the first row is selected.
            if (!stop) {
                SelectItem(FirstItem());
            } else if (stop == selected) {
                // When the selected row alone is taller than the page, the selection moves to the
                // previous sibling.
                SelectItem(selected->PrevSibling());
            } else {
                SelectItem(stop);
            }
        }
        break;
    case vk::Next:
        if (ItemCount() > 0) {
            if (m_itemIndex == -1 || !selected) {
                // Without a selection, Next selects row 0.
                SetItemIndex(0);
            } else if (m_itemIndex < ItemCount() - 1) {
                // Works like Prior going down. fitted is the last row that still fit, and it is
                // selected when the visible rows end before the page is used up.
                int rest = height;
                tmylistitem *fitted = nullptr;
                tmylistitem *stop = nullptr;
                for (tmylistitem *row = selected; row; row = row->GetNextVisible()) {
                    rest -= rowHeight(row);
                    if (rest < 0) {
                        stop = row;
                        break;
                    }
                    fitted = row;
                }
                if (stop == selected) {
                    SelectItem(selected->NextSibling());
                } else if (stop) {
                    SelectItem(stop);
                } else if (fitted) {
                    SelectItem(fitted);
                }
            }
        }
        break;
    case vk::End:
        if (ItemCount() > 0) {
            SetItemIndex(ItemCount() - 1);
        }
        break;
    case vk::Home:
        SelectItem(FirstItem());
        break;
    case vk::Left:
        // In ZellenSelect mode, Left and Right move the selected column instead of acting on rows.
        if (ZellenSelect) {
            SetColselected(m_columns.PrevSelectable());
        } else if ((!ctrl || m_typ == myListNormal) && treeKind && selected) {
            if (selected->Expanded() && selected->HasChildren()) {
                selected->SetExpanded(false);
            } else if (selected->Parent()) {
                SelectItem(selected->Parent());
            }
        }
        break;
    case vk::Right:
        if (ZellenSelect) {
            SetColselected(m_columns.NextSelectable());
        } else if ((!ctrl || m_typ == myListNormal) && treeKind && selected
                   && selected->HasChildren() && !selected->Expanded()) {
            // On a row with children that is not expanded, Right selects the row's first child.
            SelectItem(selected->FirstChild());
        }
        break;
    case vk::Up:
        if (tmylistitem *focused = FocusedItem()) {
            if (m_focusedIndex > 0) {
                // A plain key moves by one index. Ctrl alone moves the row, which on Up also needs
                // m_itemsSortierbar. Shift moves focus and selection to the previous shown row
                // that is not a title row.
                if (!shift && !ctrl) {
                    SetItemIndex(m_focusedIndex - 1);
                } else if (ctrl && !shift) {
                    if (ItemsVerschieben && m_itemsSortierbar) {
                        MoveUp();
                    }
                } else if (tmylistitem *row = shownNeighbour(focused, false)) {
                    SetFocusedItem(row);
                    SelectItem(row);
                }
            }
        } else if (ItemCount() > 0) {
            SetFocusedItem(FirstItem());
        }
        break;
    case vk::Down:
        if (tmylistitem *focused = FocusedItem()) {
            if (m_focusedIndex < ItemCount() - 1) {
                if (!shift && !ctrl) {
                    SetItemIndex(m_focusedIndex + 1);
                } else if (ctrl && !shift) {
                    if (ItemsVerschieben) {
                        MoveDown();
                    }
                } else if (tmylistitem *row = shownNeighbour(focused, true)) {
                    SetFocusedItem(row);
                    SelectItem(row);
                }
            }
        } else if (ItemCount() > 0) {
            SetFocusedItem(FirstItem());
        }
        break;
    case vk::KeyA:
        if (modifiers == ssCtrl && m_checkbox) {
            CheckAll(true);
        }
        break;
    case vk::KeyI:
        if (modifiers == ssCtrl && m_checkbox) {
            InvertChecks();
        }
        break;
    case vk::Multiply:
        ExpandAll();
        break;
    case vk::Add:
    case vk::OemPlus:
        // Without a selection the key is swallowed. Collapsing with - also requires the row's
        // CanCollapse.
        if (!selected) {
            passOn = false;
        } else if (treeKind && selected->HasChildren() && !selected->Expanded()) {
            selected->SetExpanded(true);
        }
        break;
    case vk::Subtract:
    case vk::OemMinus:
        if (!selected) {
            passOn = false;
        } else if (treeKind && selected->HasChildren() && selected->Expanded()
                   && selected->CanCollapse) {
            selected->SetExpanded(false);
        }
        break;
    case vk::Divide:
        CollapseAll();
        break;
    case vk::F3: {
        tmylistitem *start = nullptr;
        if (selected) {
            // F3 repeats the search for m_searchText. A plain F3 starts after the selection, F3
            // with a modifier starts before it, and plain is also passed on to FindItem.
            start = plain ? selected->GetNext() : selected->GetPrev();
        }
        if (tmylistitem *found = FindItem(m_searchText, keysearchcolumn, start, plain, 1)) {
            found->SetSelected(true);
        }
        break;
    }
    case vk::F4:
        if (plain) {
            DblClick();
        }
        break;
    default:
        break;
    }
    if (passOn) {
        m_host.inheritedKeyDown(Key, Shift);
    }
}

void ListViewCore::KeyPress(QChar &Key)
{
    // The inherited handler runs first and may change Key before the search sees it.
    m_host.inheritedKeyPress(Key);
    // A control character, or a keysearchcolumn below zero other than -2, resets the search text.
    if (Key.unicode() < 32 || (keysearchcolumn < 0 && keysearchcolumn != -2)) {
        m_searchText.clear();
        return;
    }
    // Each typed character extends the search text. If no row matches, the character is dropped
    // again, so the text stays the longest one that found a row.
    m_searchText = myUpperCaseW(m_searchText + Key);
    if (tmylistitem *found = FindItem(m_searchText, keysearchcolumn, nullptr, true, 1)) {
        found->SetSelected(true);
    } else {
        m_searchText.chop(1);
    }
}

void ListViewCore::KeyUp(quint16 &Key, TShiftState Shift)
{
    m_host.inheritedKeyUp(Key, Shift);
    // Without an OnClick handler, key releases trigger nothing here.
    if (!OnClick) {
        return;
    }
    const bool moving = Key == vk::Prior || Key == vk::Next || Key == vk::End || Key == vk::Home
                        || Key == vk::Up || Key == vk::Down;
    // With FocusClick, releasing a navigation key counts as a click. Return fires OnClick only
    // when the base control has no OnKeyPress handler.
    if (FocusClick && moving) {
        m_downX = -1;
        m_downY = -1;
        OnClick(this);
    } else if (!m_host.hasKeyPressHandler() && Key == vk::Return) {
        OnClick(this);
    }
}

void ListViewCore::DblClick()
{
    // The cleared flags make a following MouseUp return at once and keep MouseMove from starting a
    // drag.
    m_downInRows = false;
    m_rightDownInHeader = false;
    m_dragging = false;
    LogW(QStringLiteral("UserAction"), QStringLiteral("ListView.DblClick ") + m_host.fullName(), 0);
    // The row is taken before the inherited handler runs, because that handler fires OnDblClick.
    tmylistitem *row = SelectedItem();
    m_host.inheritedDblClick();
    // The OnDblClick handler may have deleted the row.
    if (row && OnDblClickItem && m_items.m_list.contains(row) && row->Enabled) {
        OnDblClickItem(this, row);
    }
}

} // namespace frigano
