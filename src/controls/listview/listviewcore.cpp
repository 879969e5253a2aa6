/*
 * Implements the list, tree and table view without its window. Rows live in m_items and columns in
 * m_columns. The core keeps the selected, focused, top and bottom positions, the font with its
 * derived line and header heights, and a layout flag. Changes to the geometry set the flag through
 * LayoutChanged(true). layoutPass then recounts row lines and the content height, and
 * UpdateVisibleRows derives the fit and the last fully drawn row; SetItemIndex runs them in that
 * order. The host supplies the canvas, the rectangles, the scroll bar and repainting.
 */
#include "listviewcore.h"

#include "listviewhost.h"
#include "mylistitem.h"

#include "base/mytimer.h"
#include "base/stringlib.h"

#include "draw/stil.h"

#include <algorithm>
#include <cstdlib>

namespace frigano {

TAlignmentH AlignmentH(TAlignment Value)
{
    switch (Value) {
    case taLeftJustify:
        return alHLeft;
    case taRightJustify:
        return alHRight;
    case taCenter:
        return alHCenter;
    }
    return alHNone;
}

namespace {

// A style colour of -1 leaves the member's default in place.
constexpr TColor kNotSet = TColor(-1);

// Text padded with "|" up to the column count, so that SetText fills every cell.
QString padded(const QString &Text, int Columns)
{
    // Example: "a|b" for 4 columns has one bar and gets three more, "a|b|||". A text with at least
    // as many bars as columns is left as it is.
    const int bars = int(Text.count(u'|'));
    return Text + QString(std::max(0, Columns - bars), u'|');
}

} // namespace

ListViewCore::ListViewCore(ListViewHost &Host)
    : m_host(Host)
    , m_items(this)
    , m_columns(this)
{
    const TStil &stil = currentStil();
    if (stil.ListeKopf != kNotSet) {
        HeaderColorBack = stil.ListeKopf;
    }
    if (stil.ListeKopf2 != kNotSet) {
        HeaderColorBackEnd = stil.ListeKopf2;
    }
    // The header font starts as a copy of the view font; only its colour can come from the style.
    m_headerFont = m_font;
    if (stil.ListeKopfText != kNotSet) {
        m_headerFont.Color = stil.ListeKopfText;
    }
}

ListViewCore::~ListViewCore()
{
    // The form around the view may be half gone: no handler, no repaint.
    m_destroying = true;
    // The flag must be set before the rows are freed, since Repaint checks it.
    m_items.freeAll();
}

QString ListViewCore::Name() const
{
    return m_host.name();
}

void ListViewCore::Repaint()
{
    if (!m_destroying) {
        m_host.repaint();
    }
}

void ListViewCore::LayoutChanged(bool Flag)
{
    m_layoutChanged = Flag;
    if (Flag) {
        Repaint();
    }
}

void ListViewCore::applyFont(const CanvasFont &Font)
{
    applyFont(m_host.canvas(), Font);
}

void ListViewCore::applyFont(TmyCanvas &Canvas, const CanvasFont &Font)
{
    Canvas.SetFontName(Font.Name);
    Canvas.SetFontHeight(Font.Height);
    Canvas.SetFontColor(Font.Color);
    Canvas.SetFontStyle(Font.Style);
}

TmyCanvas &ListViewCore::Canvas()
{
    return m_paintCanvas ? *m_paintCanvas : m_host.canvas();
}

void ListViewCore::rowDeleted(const tmylistitem *Row)
{
    // Each of the three raw pointers to Row is cleared, so none is left pointing at the deleted
    // row.
    if (m_downItem == Row) {
        m_downItem = nullptr;
    }
    if (m_mouseItem == Row) {
        m_mouseItem = nullptr;
    }
    if (m_hoverItem == Row) {
        m_hoverItem = nullptr;
    }
    // A row deleted while the animation lets messages run leaves its frames.
    std::erase_if(m_animRows, [Row](const auto &entry) { return entry.first == Row; });
}

tmylistitem *ListViewCore::AddItem(const QString &Text, tbild Image)
{
    tmylistitem *row = m_items.Add();
    if (Image != bi_none) {
        row->SetImage(Image);
    }
    row->SetText(row->GetText());
    if (Text.isEmpty()) {
        return row;
    }
    const int columns = m_columns.Count();
    // Example with 3 columns: "Name" only sets the caption. With 1 column, "Name" goes through
    // padded as "Name|"; with 3 columns, "A|B" becomes "A|B||".
    if (!Text.contains(u'|') && columns >= 2) {
        row->SetCaption(Text);
    } else {
        row->SetText(padded(Text, columns));
    }
    return row;
}

tmylistitem *ListViewCore::InsertItem(int Position, const QString &Text)
{
    tmylistitem *row = m_items.Insert(Position);
    if (Text.isEmpty()) {
        return row;
    }
    const int columns = m_columns.Count();
    // Unlike AddItem, a plain text sets the caption whatever the column count, and with two or
    // more columns also marks a title row.
    if (!Text.contains(u'|')) {
        row->SetCaption(Text);
        if (columns >= 2) {
            row->TitelZeile = true;
        }
    } else {
        row->SetText(padded(Text, columns));
    }
    return row;
}

tmylistitem *ListViewCore::AddChildItem(tmylistitem *Parent, const QString &Text)
{
    // Parent must belong to this view's own row list.
    if (!Parent || Parent->Items() != &m_items) {
        return nullptr;
    }
    const int position = Parent->Index();
    if (position < 0) {
        return nullptr;
    }
    // A subtree is one run of rows: when the last row lies in Parent's, that run ends with
    // the list. Rows read or added in order find their place so without counting the subtree.
    bool amEnde = false;
    // Walks from the last row up its ancestor chain. Meeting Parent, or the last row being Parent,
    // means Parent's subtree runs to the end of the list.
    for (const tmylistitem *a = m_items.GetItem(m_items.Count() - 1); a && !amEnde;
         a = a->Parent()) {
        amEnde = a == Parent;
    }
    // Otherwise the new row goes right after the subtree: Parent at 2 with 3 descendants puts it
    // at 6.
    tmylistitem *row = InsertItem(amEnde ? m_items.Count()
                                         : position + Parent->DescendantCount() + 1,
                                  Text);
    // The parent link is set only after InsertItem returns, so whatever InsertItem runs sees the
    // row without a parent.
    row->m_parent = Parent;
    return row;
}

void ListViewCore::ClearItems()
{
    if (OnClear) {
        OnClear(this);
    } else {
        // Deleting from the end keeps the positions of the remaining rows unchanged during the
        // loop.
        while (m_items.Count() > 0) {
            m_items.Delete(m_items.Count() - 1, false);
        }
    }
    // The positions are reset whether OnClear or the loop did the clearing.
    LayoutChanged(true);
    m_itemIndex = -1;
    m_focusedIndex = -1;
    m_bottomIndex = -1;
    m_topIndex = 0;
    m_searchText.clear();
}

tmylistitem *ListViewCore::FirstItem() const
{
    return m_items.GetItem(0);
}

tmylistitem *ListViewCore::SelectedItem() const
{
    return m_items.GetItem(m_itemIndex);
}

void ListViewCore::SelectItem(tmylistitem *Row)
{
    // Goes through SetItemIndex, so opening ancestors, scrolling and the FocusClick click apply
    // here too.
    SetItemIndex(Row ? Row->Index() : -1);
}

void ListViewCore::SelectFirst(bool Click)
{
    if (tmylistitem *first = FirstItem()) {
        first->SetSelected(true);
    }
    if (Click) {
        this->Click();
    }
}

tmylistitem *ListViewCore::FocusedItem() const
{
    return m_items.GetItem(m_focusedIndex);
}

void ListViewCore::SetFocusedItem(tmylistitem *Row)
{
    m_focusedIndex = Row ? Row->Index() : -1;
    Repaint();
}

void ListViewCore::SetFocusedIndex(int Value)
{
    m_focusedIndex = Value;
    Repaint();
}

tmylistitem *ListViewCore::ItemAtPos(int X, int Y)
{
    // X = -1 asks for the cached mouse row, whatever Y is.
    if (X == -1) {
        return m_mouseItem;
    }
    const QRect inner = m_host.innerRect();
    const QRect client = m_host.clientRect();
    // A point below the inner top that still lies in the client area counts as well, so the band
    // between the inner and client rectangles still hits rows.
    const bool inBand = Y >= inner.top() && Y < client.height() && X >= 0 && X < client.width();
    if ((!inner.contains(X, Y) && !inBand) || ItemCount() == 0) {
        return nullptr;
    }
    int bottom = inner.top() + (m_headerVisible ? m_headerHeight : 0);
    if (Y < bottom) {
        return nullptr;
    }
    const int lineHeight = LineHeight();
    // Each row from the top row down adds its line count times the line height. Example: inner top
    // 0, header 20, line height 17, one-line rows: Y = 40 is past the first bottom, 37, and before
    // the second, 54, so the second row is returned.
    for (tmylistitem *row = m_items.GetItem(m_topIndex); row; row = row->GetNextVisible()) {
        bottom += row->GetZeilen() * lineHeight;
        if (bottom > Y) {
            return row;
        }
    }
    return nullptr;
}

void ListViewCore::ExpandAll()
{
    if (m_typ != myListSub && m_typ != myListTree) {
        return;
    }
    for (int i = 0; i < m_items.Count(); ++i) {
        tmylistitem *row = m_items.GetItem(i);
        if (row->HasChildren()) {
            row->SetExpanded(true);
        }
    }
}

void ListViewCore::CollapseAll()
{
    if (m_typ != myListSub && m_typ != myListTree) {
        return;
    }
    for (int i = 0; i < m_items.Count(); ++i) {
        tmylistitem *row = m_items.GetItem(i);
        if (row->CanCollapse && row->HasChildren()) {
            row->SetExpanded(false);
        }
    }
}

tmylistitem *ListViewCore::FindItem(
        const QString &Text, int Column, tmylistitem *Start, bool Forward, int Mode) const
{
    if (Text.isEmpty() || ItemCount() == 0) {
        return nullptr;
    }
    if (Column != -2 && !m_columns.GetColumn(Column)) {
        return nullptr;
    }
    // Both sides are upper-cased, so case is ignored. A Mode other than 0, 1 or 2 never matches,
    // so the whole walk ends with nullptr.
    const QString wanted = myUpperCaseW(Text);
    const auto matches = [&](const QString &cellText) {
        const QString text = myUpperCaseW(cellText);
        switch (Mode) {
        case 0:
            return text == wanted;
        case 1:
            return text.left(wanted.size()) == wanted;
        case 2:
            return text.contains(wanted);
        default:
            return false;
        }
    };
    // Start itself is tested first.
    tmylistitem *row = Start ? Start : (Forward ? FirstItem() : m_items.GetItem(ItemCount() - 1));
    for (; row; row = Forward ? row->GetNext() : row->GetPrev()) {
        if (Column != -2) {
            if (matches(row->GetCellText(Column))) {
                return row;
            }
            continue;
        }
        for (int k = 0; k < row->Zellen().Count(); ++k) {
            if (matches(row->Zellen().Items(k)->Text())) {
                return row;
            }
        }
    }
    return nullptr;
}

tmylistitem *ListViewCore::FindItemByKey(bool Second, qint64 Key) const
{
    for (int i = 0; i < m_items.Count(); ++i) {
        tmylistitem *row = m_items.GetItem(i);
        // When several rows share a key, the first in position order wins.
        if ((Second ? row->Key2 : row->Key) == Key) {
            return row;
        }
    }
    return nullptr;
}

tmylistitem *ListViewCore::SelectByKey(bool Click, bool Second, qint64 Key)
{
    tmylistitem *found = FindItemByKey(Second, Key);
    // Taken before SetSelected, so it tells whether the row was selected already.
    const bool wasSelected = found && found->IsSelected();
    if (found) {
        found->SetSelected(true);
    } else if (ItemCount() > 0) {
        SelectItem(FirstItem());
    }
    if (Click) {
        if (OnClickItem) {
            OnClickItem(this, SelectedItem());
        }
        if ((!found || (!FocusClick && wasSelected)) && OnClick) {
            OnClick(this);
        }
    }
    return found;
}

void ListViewCore::CheckAll(bool Value)
{
    for (int i = 0; i < m_items.Count(); ++i) {
        tmylistitem *row = m_items.GetItem(i);
        if (row->Checkbox && row->Enabled) {
            row->SetChecked(Value);
        }
    }
}

void ListViewCore::InvertChecks()
{
    for (int i = 0; i < m_items.Count(); ++i) {
        tmylistitem *row = m_items.GetItem(i);
        if (row->Checkbox && row->Enabled) {
            row->SetChecked(!row->Checked());
        }
    }
}

void ListViewCore::SelectAll() { }

int ListViewCore::ContentHeight()
{
    UpdateLayout();
    return m_contentHeight;
}

void ListViewCore::Assign(const ListViewCore &Source)
{
    if (&Source == this) {
        return;
    }
    SpalteVariabel = Source.SpalteVariabel;
    // m_sortSpalte is copied before the SetSortSpalte call below, which therefore finds no change
    // and fires no OnSortSpalteChange.
    m_sortSpalte = Source.m_sortSpalte;
    SpalteVartyp = Source.SpalteVartyp;
    m_typ = Source.m_typ;
    ZellenSelect = Source.ZellenSelect;
    m_sortUp = Source.m_sortUp;
    m_headerVisible = Source.m_headerVisible;
    m_items.Assign(Source.m_items);
    m_headerTop = Source.m_headerTop;
    SetFont(Source.m_font);
    SetSortSpalte(Source.m_sortSpalte);
    m_columns.Assign(Source.m_columns);
    // This view has no list yet, so a copy of Source's list is made and owned. When both views
    // have lists, this view keeps its own.
    if (!m_smallImages && Source.m_smallImages) {
        m_ownImages = std::make_unique<TImageList>(*Source.m_smallImages);
        m_smallImages = m_ownImages.get();
    } else if (m_smallImages && !Source.m_smallImages) {
        // Only a list of its own is freed; a shared one is merely let go.
        m_ownImages.reset();
        m_smallImages = nullptr;
    }
    OnClear = Source.OnClear;
    OnItemAdd = Source.OnItemAdd;
    OnItemDelete = Source.OnItemDelete;
    m_colSelected = Source.m_colSelected;
}

void ListViewCore::SetItemIndex(int Value)
{
    if (Value == m_itemIndex) {
        if (FocusClick && m_host.isEnabled()) {
            Click();
        }
        Repaint();
        return;
    }
    // Example: with 5 rows, 7 and -3 both become -1, which clears the focus too.
    const int v = Value >= 0 && Value < ItemCount() ? Value : -1;
    m_itemIndex = v;
    m_focusedIndex = v;
    if (v >= 0) {
        // Every ancestor is opened, so the row is a shown row before the layout is redone.
        for (tmylistitem *a = m_items.GetItem(v)->Parent(); a; a = a->Parent()) {
            a->SetExpanded(true);
        }
    }
    // Layout first, because UpdateVisibleRows compares against the content height it computes.
    UpdateLayout();
    UpdateVisibleRows();
    if (v >= 0 && !m_allVisible) {
        m_topIndex = std::max(m_topIndex, 0);
        if (v > m_bottomIndex || v < m_topIndex) {
            scrollIntoView(m_items.GetItem(v));
            UpdateVisibleRows();
        }
        const tmylistitem *top = m_items.GetItem(m_topIndex);
        m_host.setVScrollPosition((top ? top->LineTop() : 0) * LineHeight());
    } else if (m_allVisible && m_topIndex != 0) {
        m_topIndex = 0;
    }
    Repaint();
    if (FocusClick) {
        Click();
    }
}

int ListViewCore::rowHeight(const tmylistitem *Row)
{
    return Row->GetZeilen() * LineHeight();
}

tmylistitem *ListViewCore::nextDrawn(const tmylistitem *Row) const
{
    return m_typ == myListSub || m_typ == myListTree ? Row->GetNextVisible() : Row->GetNext();
}

tmylistitem *ListViewCore::lastShownRow() const
{
    const bool treeKind = m_typ == myListSub || m_typ == myListTree;
    // A row counts as shown when it is visible and, in sub and tree views, every ancestor is open.
    for (int i = ItemCount() - 1; i >= 0; --i) {
        tmylistitem *row = m_items.GetItem(i);
        bool shown = row->Visible();
        for (const tmylistitem *a = row->Parent(); shown && treeKind && a; a = a->Parent()) {
            shown = a->Expanded();
        }
        if (shown) {
            return row;
        }
    }
    return nullptr;
}

// Puts the selected row about in the middle of the rows area; near the end the last row
// ends at the bottom instead.
void ListViewCore::scrollIntoView(tmylistitem *Row)
{
    // The area excludes the horizontal scroll bar. Example: height 200, header 20, line height 17:
    // rest starts at 80 and becomes 63, 46, 29, 12, -5. The top is therefore the fourth shown row
    // above Row.
    const int height = m_host.clientRect().height() - m_host.hScrollBarHeight();
    int rest = height / 2 - m_headerHeight;
    tmylistitem *top = nullptr;
    for (tmylistitem *row = Row; row; row = row->GetPrevVisible()) {
        rest -= rowHeight(row);
        if (rest < 0) {
            top = row;
            break;
        }
    }
    // Too few rows above Row to fill half the area, so the list starts at its first row.
    if (!top) {
        m_topIndex = 0;
        return;
    }
    m_topIndex = top->Index();
    if (m_topIndex == 0) {
        return;
    }
    // If the rows from the new top fill the area less a 5-pixel margin, that top stays.
    rest = height - m_headerHeight - 5;
    for (const tmylistitem *row = top; row; row = row->GetNextVisible()) {
        rest -= rowHeight(row);
        if (rest < 0) {
            return;
        }
    }
    // The rows ran out: fill the area from the last shown row upwards. Starting at the last
    // row of the list would put a row of a closed subtree on top.
    rest = height - m_headerHeight - 5;
    // Example: rest 175 and one-line rows of 17: ten rows take 170, and the eleventh stops the
    // loop since 17 is not below 5. The top is then the tenth row counted up from the last shown
    // one.
    for (tmylistitem *row = lastShownRow(); row && rowHeight(row) < rest;
         row = row->GetPrevVisible()) {
        m_topIndex = row->Index();
        rest -= rowHeight(row);
    }
}

void ListViewCore::SetColselected(int Value)
{
    tmylistitem *selected = SelectedItem();
    if (!selected || Value >= m_columns.Count() || Value == m_colSelected) {
        return;
    }
    bool ok = true;
    // The handler can set ok to false to refuse the column.
    if (OnZelleCanSelect) {
        OnZelleCanSelect(this, selected, Value, ok);
    }
    if (!ok) {
        return;
    }
    m_colSelected = Value;
    Repaint();
}

void ListViewCore::Click(bool Quiet)
{
    if (Quiet) {
        return;
    }
    if (OnClick) {
        OnClick(this);
    }
    if (OnClickItem) {
        OnClickItem(this, SelectedItem());
    }
}

void ListViewCore::SetSortSpalte(int Value)
{
    if (Value != m_sortSpalte) {
        m_sortSpalte = Value;
        if (OnSortSpalteChange) {
            OnSortSpalteChange(this);
        }
    }
}

QString ListViewCore::SortSpalteID() const
{
    const tMyColumn *column = m_columns.GetColumn(m_sortSpalte);
    return column ? column->IDtext() : QString();
}

void ListViewCore::SetSortSpalteID(const QString &Value)
{
    // The given ID is trimmed and lower-cased, but IDtext is compared as it stands, so only a
    // lower-case IDtext can match. The first matching column wins.
    const QString id = myLowerCase(myTrim(Value));
    if (id.isEmpty()) {
        return;
    }
    for (int i = 0; i < m_columns.Count(); ++i) {
        if (m_columns.GetColumn(i)->IDtext() == id) {
            SetSortSpalte(i);
            return;
        }
    }
}

void ListViewCore::SetSortUp(bool Value)
{
    if (Value != m_sortUp) {
        m_sortUp = Value;
        if (OnSortUpChange) {
            OnSortUpChange(this);
        }
    }
}

void ListViewCore::SetFont(const CanvasFont &Value)
{
    m_font = Value;
    // While HeaderFontView is on, the header font is replaced wholly by the view font, colour
    // included.
    if (m_headerFontView) {
        m_headerFont = m_font;
    }
    computeHeights();
    LayoutChanged(true);
}

int ListViewCore::FontSize() const
{
    return fontSizeFromHeight(m_font.Height, m_font.PixelsPerInch);
}

void ListViewCore::SetFontSize(int Value)
{
    m_font.Height = fontHeightFromSize(Value, m_font.PixelsPerInch);
    if (m_headerFontView) {
        m_headerFont = m_font;
    }
    computeHeights();
    LayoutChanged(true);
}

void ListViewCore::computeHeights()
{
    applyFont(m_font);
    const TImageList &images = m_smallImages ? *m_smallImages : currentStil().Bilder16;
    // abs covers a negative font height. Example: height -13 with 16-pixel images gives max(16,
    // 17) = 17, and a header of 18, or 38 with HeaderTop.
    m_lineHeight = std::max(std::abs(m_font.Height) + 3, images.Height + 1);
    m_headerHeight = m_headerTop.isEmpty() ? m_lineHeight + 1 : 2 * m_lineHeight + 4;
}

int ListViewCore::LineHeight()
{
    // The line height is 0 before the first layout. With no rows, layoutPass returns before
    // computeHeights, so it can stay 0 until a row exists.
    if (m_lineHeight <= 2) {
        UpdateLayout();
    }
    return m_lineHeight;
}

void ListViewCore::UpdateLayout()
{
    if (!layoutPass()) {
        return;
    }
    // With cell selection, a selected column that is missing or not selectable moves to the first
    // selectable one; OnZelleCanSelect may still refuse it.
    if (ZellenSelect && SelectedItem()) {
        const tMyColumn *column = m_columns.GetColumn(m_colSelected);
        if (!column || !column->Select) {
            for (int i = 0; i < m_columns.Count(); ++i) {
                if (m_columns.GetColumn(i)->Select) {
                    SetColselected(i);
                    break;
                }
            }
        }
    }
}

bool ListViewCore::layoutPass()
{
    if (ItemCount() == 0) {
        m_contentHeight = 0;
        m_topIndex = 0;
        return false;
    }
    // Nothing is redone unless the layout was flagged, the line height is unset, or the columns
    // were never fitted.
    if (!m_layoutChanged && m_lineHeight >= 4 && m_columnsWidth > 0) {
        return false;
    }
    m_layoutChanged = false;
    m_variableHeight = false;
    applyFont(m_font);
    if (m_lineHeight <= 3) {
        computeHeights();
    }
    m_contentHeight = 0;
    // Large flat lists skip the per-row walk and count one line per row, so VariableHeight stays
    // false for them.
    if (ItemCount() <= 900 || m_typ != myListNormal) {
        int expected = 0;
        for (tmylistitem *row = FirstItem(); row; row = row->GetNextVisible()) {
            const int position = row->Index();
            const int lines = row->CalcZeilen();
            // A gap (hidden row, closed subtree) or a row of other than one line makes
            // positions differ from line numbers.
            if (position != expected || lines != 1) {
                // Example: positions 0, 1, 3, with row 2 hidden: at 3 the expected position is 2.
                m_variableHeight = true;
            }
            expected = position + 1;
            m_contentHeight += lines * m_lineHeight;
        }
    } else {
        m_contentHeight = ItemCount() * m_lineHeight;
    }
    return true;
}

bool ListViewCore::computeAllVisible()
{
    const int header = m_headerVisible ? m_headerHeight : 0;
    return ItemCount() == 0 || m_host.clientRect().height() - header >= m_contentHeight;
}

int ListViewCore::vScrollWidth() const
{
    return m_allVisible ? 0 : kVScrollWidth;
}

void ListViewCore::UpdateVisibleRows()
{
    const bool all = computeAllVisible();
    const int header = m_headerVisible ? m_headerHeight : 0;
    // When all rows start to fit, the view returns to its first row; when they stop fitting, the
    // top row is kept.
    if (all != m_allVisible) {
        m_allVisible = all;
        if (all) {
            m_topIndex = 0;
        }
    }
    const QRect inner = m_host.innerRect();
    const int bottom = inner.top() + inner.height();
    int y = inner.top() + header;
    const tmylistitem *row = m_items.GetItem(m_topIndex);
    bool cut = false;
    while (row && y < bottom) {
        const int height = rowHeight(row);
        if (height > 0) {
            y += height;
            cut = y > bottom;
        }
        row = nextDrawn(row);
    }
    // Example: inner top 0, height 100, header 20, line height 17: y runs 37, 54, 71, 88, 105. The
    // fifth row overhangs, so with the sixth row at position 5 the bottom is 5 - 1 - 1 = 3.
    m_bottomIndex = (row ? row->Index() : ItemCount()) - 1 - (cut ? 1 : 0);
}

void ListViewCore::SetTyp(tmylisttype Value)
{
    // The check-box type is stored as a normal view with the check-box flag on; choosing another
    // type later leaves that flag set.
    if (Value == myListCheckbox) {
        m_typ = myListNormal;
        m_checkbox = true;
    } else {
        m_typ = Value;
    }
    LayoutChanged(true);
}

void ListViewCore::SetCheckbox(bool Value)
{
    m_checkbox = Value;
    Repaint();
}

void ListViewCore::SetSmallimages(const TImageList *Value)
{
    // An owned list is dropped once a different list is set; setting the same owned list again
    // keeps it.
    if (m_ownImages && Value != m_ownImages.get()) {
        m_ownImages.reset();
    }
    m_smallImages = Value;
    Repaint();
}

void ListViewCore::SetHeaderVisible(bool Value)
{
    m_headerVisible = Value;
    Repaint();
}

void ListViewCore::SetHeaderTop(const QString &Value)
{
    m_headerTop = Value;
    computeHeights();
    Repaint();
}

void ListViewCore::SetHeaderFont(const CanvasFont &Value)
{
    m_headerFont = Value;
    // The header follows later font changes only while its name and height equal the view font's;
    // colour and style are not compared.
    m_headerFontView = Value.Name == m_font.Name && Value.Height == m_font.Height;
    Repaint();
}

void ListViewCore::SetFehler(bool Value)
{
    if (Value != m_fehler) {
        m_fehler = Value;
        Repaint();
    }
}

void ListViewCore::SetItemsSortierbar(bool Value)
{
    m_itemsSortierbar = Value;
    Repaint();
}

} // namespace frigano
