/*
 * Implements one row of a list view whose rows of every level sit in a single flat list in display
 * order, each parent followed directly by its subtree and each row holding only a parent link.
 * Children, siblings, descendant counts and visible neighbours are all derived by scanning
 * positions through Index and the items collection. Most setters store a value only when it
 * changes, then either flag the view's layout or repaint it; tick and expand changes also fire the
 * view's handlers. Line counts from CalcZeilen feed LineTop and GetPosition, and GetCellWidth
 * measures text on the host's canvas for the column fitting.
 */
#include "mylistitem.h"

#include "listviewcore.h"
#include "listviewhost.h"
#include "mylistitems.h"

#include "base/log.h"

#include "draw/canvas.h"
#include "draw/stil.h"

#include <QStringList>

#include <algorithm>
#include <exception>

namespace frigano {

namespace {

// Separates the lines inside a word-wrapped cell; lines are counted and split on it.
const QString kCrLf = QStringLiteral("\r\n");

// The last child of Row, which has children.
tmylistitem *lastChild(tmylistitem *Row)
{
    tmylistitem *child = Row->FirstChild();
    // Sibling steps skip each child's subtree, so the result is the last direct child, not the
    // last descendant.
    while (tmylistitem *next = child->NextSibling()) {
        child = next;
    }
    return child;
}

// Whether Row has at least Level ancestors; walks no further up than that.
bool levelAtLeast(const tmylistitem *Row, int Level)
{
    // Counts Level down once per ancestor and stops when it reaches 0; e.g. a row two levels deep
    // tested with Level 3 reaches the root with Level 1 left, giving false.
    for (const tmylistitem *a = Row->Parent(); a && Level > 0; a = a->Parent()) {
        --Level;
    }
    return Level <= 0;
}

bool isAncestorOrSelf(const tmylistitem *Candidate, const tmylistitem *Row)
{
    // Walks from Row up to the root; a null Candidate never matches.
    for (const tmylistitem *a = Row; a; a = a->Parent()) {
        if (a == Candidate) {
            return true;
        }
    }
    return false;
}

} // namespace

tmylistitem::tmylistitem(tmylistitems *Items)
    : m_items(Items)
    , m_zellen(this)
{
    // A fresh row already carries one empty cell.
    m_zellen.Add();
    layoutChanged();
}

tmylistitem::~tmylistitem()
{
    layoutChanged();
    Data = nullptr;
}

ListViewCore *tmylistitem::View() const
{
    return m_items->View();
}

void tmylistitem::layoutChanged() const
{
    View()->LayoutChanged(true);
}

void tmylistitem::repaint() const
{
    View()->Repaint();
}

void tmylistitem::Assign(const tmylistitem &Source)
{
    Enabled = Source.Enabled;
    Data = Source.Data;
    Key = Source.Key;
    Key2 = Source.Key2;
    m_zellen.Assign(Source.m_zellen);
    TitelZeile = Source.TitelZeile;
    Checkbox = Source.Checkbox;
    // Setters are used so that group unticking and the view's check and expand handlers run as on
    // any change.
    SetChecked(Source.m_checked);
    Gruppe = Source.Gruppe;
    SetStateIndex(Source.m_stateIndex);
    SetImageIndex(Source.m_imageIndex);
    // SetImage runs after SetImageIndex and, when the image changes, derives the index from the
    // image.
    SetImage(Source.m_image);
    SetVisible(Source.m_visible);
    SetExpanded(Source.m_expanded);
    SetFett(Source.m_fett);
    Kursiv = Source.Kursiv;
    m_zeilen = Source.m_zeilen;
    SetColor(Source.m_color);
    CanCollapse = Source.CanCollapse;
    ColorBack = Source.ColorBack;
    // The parent is matched by position: the row here at the index of Source's parent in its own
    // list; nullptr for a top-level Source.
    tmylistitem *parent = Source.m_parent ? m_items->GetItem(Source.m_parent->Index()) : nullptr;
    // A parent that would split a subtree is refused and the current parent stays.
    if (keepsTree(parent)) {
        m_parent = parent;
    }
    layoutChanged();
}

bool tmylistitem::keepsTree(const tmylistitem *NewParent) const
{
    // A row outside the list cannot take any parent.
    const int index = Index();
    if (index < 0) {
        return false;
    }
    if (NewParent) {
        // The parent must stand before the row, with nothing but its own subtree between.
        if (NewParent->m_items != m_items || NewParent->Index() < 0 || NewParent->Index() >= index) {
            return false;
        }
        // The row just above must be the new parent or lie in its subtree, so the row follows that
        // subtree directly; e.g. parent at 3 with children at 4 and 5 accepts a row at 6.
        if (!isAncestorOrSelf(NewParent, m_items->GetItem(index - 1))) {
            return false;
        }
    }
    // The row after the subtree must still hang on the chain that ends the subtree.
    const int last = index + DescendantCount();
    // The first row after the subtree; a missing or top-level one imposes nothing.
    const tmylistitem *next = m_items->GetItem(last + 1);
    if (!next || !next->m_parent) {
        return true;
    }
    // Its parent may be any row on the chain from the subtree's last row up to, not including,
    // this row.
    for (const tmylistitem *a = m_items->GetItem(last); a && a != this; a = a->m_parent) {
        if (a == next->m_parent) {
            return true;
        }
    }
    // Otherwise only this row itself, or the new parent or one of its ancestors, can still be the
    // parent of next.
    return next->m_parent == this || isAncestorOrSelf(next->m_parent, NewParent);
}

void tmylistitem::SetExpanded(bool Value)
{
    if (Value == m_expanded) {
        return;
    }
    m_expanded = Value;
    ListViewCore *view = View();
    // The handler is picked by the new state; an empty one is skipped.
    const tmyItemEvent &handler = Value ? view->OnItemExpand : view->OnItemCollapsed;
    // A failing handler must not leave the row half opened; the new state stays.
    try {
        if (handler) {
            handler(view, this);
        }
    } catch (const std::exception &e) {
        Log(view->Name() + QStringLiteral(": Fehler beim Öffnen oder Schließen einer Zeile: ")
                    + QString::fromLocal8Bit(e.what()),
            0);
    } catch (...) {
        Log(view->Name() + QStringLiteral(": Fehler beim Öffnen oder Schließen einer Zeile"), 0);
    }
    // The layout is flagged even after a failing handler, since the stored state has changed.
    layoutChanged();
}

void tmylistitem::SetChecked(bool Value)
{
    if (Value == m_checked) {
        return;
    }
    m_checked = Value;
    ListViewCore *view = View();
    // Radio behaviour: with rows A, B, C of Gruppe 2 and B ticked, ticking A unticks B first (B's
    // OnItemCheckChange fires), then A's event fires.
    if (Value && Gruppe >= 0) {
        for (int i = 0; i < m_items->Count(); ++i) {
            tmylistitem *row = m_items->GetItem(i);
            if (row != this && row->m_checked && row->Gruppe == Gruppe) {
                row->SetChecked(false);
            }
        }
    }
    if (view->OnItemCheckChange) {
        view->OnItemCheckChange(view, this);
    }
    repaint();
}

void tmylistitem::CheckChildren(bool Value)
{
    const int index = Index();
    const int count = DescendantCount();
    // The descendants are the DescendantCount rows right after the row, so walking positions
    // visits parents before children.
    for (int k = 1; k <= count; ++k) {
        if (tmylistitem *row = m_items->GetItem(index + k)) {
            row->SetChecked(Value);
        }
    }
}

void tmylistitem::CheckSiblingsFrom(bool Value)
{
    // NextSibling skips each subtree, which CheckChildren covers.
    for (tmylistitem *row = this; row; row = row->NextSibling()) {
        row->SetChecked(Value);
        row->CheckChildren(Value);
    }
}

void tmylistitem::SetVisible(bool Value)
{
    if (Value != m_visible) {
        m_visible = Value;
        layoutChanged();
    }
}

void tmylistitem::SetImage(tbild Value)
{
    if (Value == m_image) {
        return;
    }
    ListViewCore *view = View();
    m_image = Value;
    // The index follows the image through the host's lookup.
    m_imageIndex = view->Host().imageIndexOfBild(Value);
    // The first image on a view without an image list gives it the style's 16-pixel list.
    if (Value != bi_none && !view->Smallimages()) {
        view->SetSmallimages(&currentStil().Bilder16);
    }
    repaint();
}

void tmylistitem::SetFett(bool Value)
{
    if (Value != m_fett) {
        m_fett = Value;
        repaint();
    }
}

void tmylistitem::SetColor(qint32 Value)
{
    if (Value != m_color) {
        m_color = Value;
        layoutChanged();
    }
}

void tmylistitem::SetImageIndex(int Value)
{
    // While an image is set its index comes from the image.
    if (m_image == bi_none && Value != m_imageIndex) {
        m_imageIndex = Value;
        repaint();
    }
}

void tmylistitem::SetStateIndex(int Value)
{
    if (Value != m_stateIndex) {
        m_stateIndex = Value;
        repaint();
    }
}

void tmylistitem::SetSelected(bool Value)
{
    ListViewCore *view = View();
    if (Value) {
        view->SetItemIndex(Index());
        if (!view->FocusClick) {
            view->Click();
        }
    }
    view->Repaint();
}

bool tmylistitem::IsSelected() const
{
    const int index = Index();
    // A row outside the list (index -1) is never selected, even when ItemIndex is -1.
    return index >= 0 && index == View()->ItemIndex();
}

void tmylistitem::Delete(bool Select)
{
    m_items->Delete(Index(), Select);
}

QString tmylistitem::GetText() const
{
    return TitelZeile ? GetCaption() + u'|' : m_zellen.GetText();
}

void tmylistitem::SetText(const QString &Text)
{
    m_zellen.SetText(Text);
}

QString tmylistitem::GetTextLines() const
{
    return m_zellen.GetTextLines();
}

QString tmylistitem::GetCaption() const
{
    return m_zellen.Count() > 0 ? m_zellen.Items(0)->Text() : QString();
}

void tmylistitem::SetCaption(const QString &Text)
{
    // A row without cells gets one; an unchanged text is not set again, so the cell's setter does
    // not run.
    if (m_zellen.Count() == 0) {
        m_zellen.AddZelle(Text);
    } else if (m_zellen.Items(0)->Text() != Text) {
        m_zellen.Items(0)->SetText(Text);
    }
}

QString tmylistitem::GetCellText(int I) const
{
    const tmyListZelle *cell = m_zellen.Items(I);
    return cell ? cell->Text() : QString();
}

int tmylistitem::Index() const
{
    return m_items->IndexOf(this);
}

int tmylistitem::Level() const
{
    // Counts ancestors; a top-level row has level 0.
    int level = 0;
    for (const tmylistitem *a = m_parent; a; a = a->m_parent) {
        ++level;
    }
    return level;
}

tmylistitem *tmylistitem::GetNext() const
{
    const int index = Index();
    return index >= 0 ? m_items->GetItem(index + 1) : nullptr;
}

tmylistitem *tmylistitem::GetPrev() const
{
    const int index = Index();
    // The first row gives nullptr.
    return index > 0 ? m_items->GetItem(index - 1) : nullptr;
}

bool tmylistitem::HasChildren() const
{
    // Children follow their parent directly, so only the next row needs checking.
    const tmylistitem *next = GetNext();
    return next && next->m_parent == this;
}

tmylistitem *tmylistitem::FirstChild() const
{
    tmylistitem *next = GetNext();
    return next && next->m_parent == this ? next : nullptr;
}

tmylistitem *tmylistitem::NextSibling() const
{
    const int index = Index();
    if (index < 0) {
        return nullptr;
    }
    int p = index + 1;
    if (HasChildren()) {
        // Past the subtree; a row less deep than this one ends the parent's subtree, so no
        // sibling can follow it.
        const int level = Level();
        // E.g. a level-1 row with parent P: its level-2 children are passed over, a row whose
        // parent is P is the sibling, and a level-0 row ends the search with nullptr.
        for (; p < m_items->Count(); ++p) {
            const tmylistitem *row = m_items->GetItem(p);
            if (row->m_parent == m_parent) {
                break;
            }
            if (!levelAtLeast(row, level)) {
                return nullptr;
            }
        }
    }
    // Without children the next row is the only candidate.
    tmylistitem *row = m_items->GetItem(p);
    return row && row->m_parent == m_parent ? row : nullptr;
}

tmylistitem *tmylistitem::PrevSibling() const
{
    // Walks backward past earlier siblings' subtrees; meeting the parent means this is its first
    // child.
    for (int p = Index() - 1; p >= 0; --p) {
        tmylistitem *row = m_items->GetItem(p);
        if (row->m_parent == m_parent) {
            return row;
        }
        if (row == m_parent) {
            return nullptr;
        }
    }
    return nullptr;
}

tmylistitem *tmylistitem::GetNextVisible() const
{
    const tmylisttype typ = View()->Typ();
    const bool treeKind = typ == myListSub || typ == myListTree;
    // Plain lists, expanded parents and rows without children take the next row whose Visible is
    // set.
    if (!treeKind || m_expanded || !HasChildren()) {
        for (tmylistitem *row = GetNext(); row; row = row->GetNext()) {
            if (row->m_visible) {
                return row;
            }
        }
        return nullptr;
    }
    // A closed tree parent skips its subtree: the next sibling of the row or of the nearest
    // ancestor that has one.
    for (const tmylistitem *row = this; row; row = row->m_parent) {
        if (tmylistitem *sibling = row->NextSibling()) {
            return sibling;
        }
    }
    return nullptr;
}

tmylistitem *tmylistitem::GetPrevVisible() const
{
    tmylistitem *shown = nullptr;
    // The nearest earlier row whose Visible is set.
    for (int p = Index() - 1; p >= 0 && !shown; --p) {
        tmylistitem *row = m_items->GetItem(p);
        if (row->m_visible) {
            shown = row;
        }
    }
    if (!shown) {
        return nullptr;
    }
    // A sibling or a shallower row above is taken as it is.
    if (shown->m_parent == m_parent || shown->Level() < Level()) {
        return shown;
    }
    // Otherwise the row above lies inside an earlier sibling's subtree; with no earlier sibling
    // the parent is taken.
    tmylistitem *row = PrevSibling();
    if (!row) {
        return m_parent;
    }
    // Descends through expanded last children and stops at a closed one; e.g. expanded sibling S
    // whose last child C is closed gives C.
    while (row->m_expanded && row->HasChildren()) {
        row = lastChild(row);
    }
    return row;
}

int tmylistitem::DescendantCount() const
{
    const int index = Index();
    if (index < 0) {
        return 0;
    }
    // The rows between the row and its next sibling are its subtree; e.g. a row at 4 with its
    // sibling at 8 has 3.
    if (const tmylistitem *sibling = NextSibling()) {
        return sibling->Index() - index - 1;
    }
    if (!HasChildren()) {
        return 0;
    }
    // Without a next sibling, counts the following rows deeper than the row up to the first that
    // is not.
    const int level = Level();
    int count = 0;
    for (int p = index + 1; p < m_items->Count() && levelAtLeast(m_items->GetItem(p), level + 1);
         ++p) {
        ++count;
    }
    return count;
}

void tmylistitem::MoveUnder(tmylistitem *NewParent)
{
    // A parent inside the moved subtree would make a cycle.
    if (!NewParent || NewParent->m_items != m_items || isAncestorOrSelf(this, NewParent)) {
        return;
    }
    const int index = Index();
    if (index < 0 || NewParent->Index() < 0) {
        return;
    }
    // The row and its subtree are cut out first, so the parent's index read afterwards already
    // reflects the removal.
    const QList<tmylistitem *> rows = m_items->takeRows(index, DescendantCount() + 1);
    m_parent = NewParent;
    const int parentIndex = NewParent->Index();
    // Goes after the new parent's whole subtree; e.g. a parent at 2 with 3 descendants gives
    // target 6.
    const int target = NewParent->HasChildren() ? parentIndex + NewParent->DescendantCount() + 1
                                                : parentIndex + 1;
    m_items->insertRows(target, rows);
    layoutChanged();
}

int tmylistitem::CalcZeilen()
{
    if (!m_visible) {
        return 0;
    }
    const TmyColumns &columns = View()->Columns();
    int lines = 1;
    // Only columns that have a cell are looked at.
    const int count = std::min(columns.Count(), m_zellen.Count());
    // The columns first: the cells of a row are only read where a column wraps.
    for (int k = 0; k < count; ++k) {
        const tMyColumn *column = columns.GetColumn(k);
        if (!column->Visible() || !column->WordWrap()) {
            continue;
        }
        const QString &text = m_zellen.Items(k)->Text();
        if (!text.isEmpty()) {
            // E.g. "a\r\nb\r\nc" holds two separators, so 3 lines.
            lines = std::max(lines, int(text.count(kCrLf)) + 1);
        }
    }
    m_zeilen = lines;
    return lines;
}

int tmylistitem::GetZeilen() const
{
    return m_visible ? m_zeilen : 0;
}

int tmylistitem::LineTop() const
{
    const ListViewCore *view = View();
    // With fixed heights each row is one line; otherwise sums the lines of the shown rows from the
    // view's first row up to this one.
    if (!view->VariableHeight()) {
        return Index();
    }
    int lines = 0;
    for (const tmylistitem *row = view->FirstItem(); row && row != this;
         row = row->GetNextVisible()) {
        lines += row->GetZeilen();
    }
    return lines;
}

QPoint tmylistitem::GetPosition() const
{
    ListViewCore *view = View();
    if (view->ItemCount() == 0) {
        return {0, 0};
    }
    // The line height first: computing it may set the header height too.
    const int lineHeight = view->LineHeight();
    const tmylistitem *top = m_items->GetItem(view->TopIndex());
    // Lines count from the scrolled-to top row, so rows above it get a negative offset.
    const int lines = LineTop() - (top ? top->LineTop() : 0);
    const int y = (view->HeaderVisible() ? view->HeaderHeight() : 0)
                  + view->Host().innerRect().top() + lines * lineHeight;
    return {0, y};
}

int tmylistitem::GetCellWidth(int I) const
{
    const tmyListZelle *cell = m_zellen.Items(I);
    if (!cell) {
        return 0;
    }
    ListViewCore *view = View();
    CanvasFont font = view->Font();
    if (m_fett) {
        font.Style |= fsBold;
    }
    // Bold rows are measured with a bold font set on the host's shared canvas.
    view->applyFont(font);
    TmyCanvas &canvas = view->Host().canvas();
    const tMyColumn *column = view->Columns().GetColumn(I);
    int width = 0;
    // A wrapped cell counts its widest line.
    if (column && column->WordWrap()) {
        const QStringList lines = cell->Text().split(kCrLf);
        for (const QString &line : lines) {
            width = std::max(width, canvas.TextWidth(line));
        }
    } else {
        width = canvas.TextWidth(cell->Text());
    }
    // The first column also holds the checkbox (20), the tree indent (20 or 30) and the small
    // image.
    if (I == 0) {
        if (view->Checkbox()) {
            width += 20;
        }
        if (view->Typ() == myListSub) {
            width += 20;
        } else if (view->Typ() == myListTree) {
            width += 30;
        }
        if (m_imageIndex >= 0 && view->Smallimages()) {
            width += view->Smallimages()->Width;
        }
    }
    // Adds a 2-pixel margin and caps at 1000; e.g. text 120 with checkbox in a tree gives 120 + 20
    // + 30 + 2 = 172.
    return std::min(width + 2, 1000);
}

} // namespace frigano
