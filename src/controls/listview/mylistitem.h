#pragma once

#include "mylistzelle.h"

#include "base/bild.h"

#include <QPoint>
#include <QString>
#include <QtGlobal>

namespace frigano {

class ListViewCore;
class tmylistitems;

// One row of a list view. All rows of a view, of every level, stand in one flat list in
// display order; a row knows only its parent, and a parent is followed directly by its
// whole subtree. Positions are 0-based indexes into that list. Colours are colour numbers,
// -1 for none. A row reaches its view through Items and must not outlive it.
class tmylistitem
{
public:
    // A row with the defaults and one empty cell, not yet in the flat list (tmylistitems
    // Add and Insert put it there). Flags the view's layout as changed.
    explicit tmylistitem(tmylistitems *Items);
    // Flags the view's layout as changed; Data is forgotten, not freed.
    ~tmylistitem();
    tmylistitem(const tmylistitem &) = delete;
    tmylistitem &operator=(const tmylistitem &) = delete;

    tmylistitems *Items() const { return m_items; }
    ListViewCore *View() const;
    tmyListZellen &Zellen() { return m_zellen; }
    const tmyListZellen &Zellen() const { return m_zellen; }
    tmylistitem *Parent() const { return m_parent; }

    // Copies the row's fields in the order of the list's own copy (Checked, StateIndex,
    // ImageIndex, Image, Visible, Expanded, Fett and Color through their setters); the
    // parent becomes the row of this view at the position of Source's parent in its view.
    void Assign(const tmylistitem &Source);

    bool Expanded() const { return m_expanded; }
    // When it changes: stores it, fires OnItemExpand or OnItemCollapsed (an exception from
    // the handler is logged and swallowed) and flags the layout as changed.
    void SetExpanded(bool Value);
    bool Checked() const { return m_checked; }
    // When it changes: stores it; ticking a row of Gruppe 0 or more first unticks every other
    // ticked row of that group (each fires its own event); then OnItemCheckChange, repaint.
    void SetChecked(bool Value);
    // Ticks every descendant, parents before children (not the row itself).
    void CheckChildren(bool Value);
    // Ticks the row, its following siblings and all their descendants.
    void CheckSiblingsFrom(bool Value);
    // Lines of the row as last computed by CalcZeilen.
    int Zeilen() const { return m_zeilen; }
    void SetZeilen(int Value) { m_zeilen = Value; }
    bool Visible() const { return m_visible; }
    // Flags the layout as changed when the value changes.
    void SetVisible(bool Value);
    tbild Image() const { return m_image; }
    // When it changes: stores it, ImageIndex becomes the image's strip index; an image other
    // than bi_none gives a view without Smallimages the global 16-pixel list. Repaints.
    void SetImage(tbild Value);
    bool Fett() const { return m_fett; }
    void SetFett(bool Value);
    qint32 Color() const { return m_color; }
    // Flags the layout as changed when the value changes.
    void SetColor(qint32 Value);
    int ImageIndex() const { return m_imageIndex; }
    // Ignored while Image is not bi_none; repaints.
    void SetImageIndex(int Value);
    int StateIndex() const { return m_stateIndex; }
    void SetStateIndex(int Value);
    // Selecting makes the row the view's ItemIndex and, without FocusClick, runs the view's
    // click handling; deselecting does nothing. Repaints.
    void SetSelected(bool Value);
    // Whether the row's position is the view's ItemIndex.
    bool IsSelected() const;
    // tmylistitems::Delete at the row's position.
    void Delete(bool Select);

    // The cells' text; a title row gives its first cell followed by "|".
    QString GetText() const;
    void SetText(const QString &Text);
    QString GetTextLines() const;
    // First cell's text; "" without cells.
    QString GetCaption() const;
    // Sets the first cell when the text differs.
    void SetCaption(const QString &Text);
    // Text of cell I; "" outside the existing cells.
    QString GetCellText(int I) const;

    // Navigation over the flat list.
    int Index() const;
    int Level() const;
    tmylistitem *GetNext() const;
    tmylistitem *GetPrev() const;
    // The next row's parent is this row.
    bool HasChildren() const;
    tmylistitem *FirstChild() const;
    tmylistitem *NextSibling() const;
    tmylistitem *PrevSibling() const;
    // The next row shown after this one by the view's Typ (a closed parent of a tree skips
    // its subtree); nullptr at the end.
    tmylistitem *GetNextVisible() const;
    tmylistitem *GetPrevVisible() const;
    // Number of rows of the subtree below the row.
    int DescendantCount() const;
    // Moves the row with its subtree under NewParent: as its only child when it has none,
    // else after its last descendant. Nothing for nullptr, the row itself or a row of its
    // subtree. No events.
    void MoveUnder(tmylistitem *NewParent);

    // Lines of the row: 0 when hidden (nothing stored); else the most CR LF lines of a
    // non-empty cell in a visible word-wrap column, at least 1; stored in Zeilen.
    int CalcZeilen();
    // 0 for a hidden row, else Zeilen.
    int GetZeilen() const;
    // Line position of the row: its position, or with variable heights the lines of the
    // shown rows before it.
    int LineTop() const;
    // Top-left corner of the row in client pixels; (0, 0) in a view without rows.
    QPoint GetPosition() const;
    // Best width in pixels of cell I for the column fitting, at most 1000; 0 without cell I.
    int GetCellWidth(int I) const;

    bool CanCollapse = true;
    // Radio group of the tick; -1 none.
    int Gruppe = -1;
    // Only the first cell counts.
    bool TitelZeile = false;
    bool Checkbox = false;
    bool Enabled = true;
    // Used only by multi-select views, which this program has none of.
    bool Selected = false;
    bool Kursiv = false;
    qint32 ColorBack = -1;
    // The caller's object; the row never frees it.
    void *Data = nullptr;
    qint64 Key = 0;
    qint64 Key2 = 0;

private:
    friend class tmylistitems;
    friend class ListViewCore;

    void layoutChanged() const;
    void repaint() const;
    // Whether NewParent (nullptr: top level) as the row's parent keeps every subtree
    // contiguous.
    bool keepsTree(const tmylistitem *NewParent) const;

    tmylistitems *m_items;
    tmyListZellen m_zellen;
    tmylistitem *m_parent = nullptr;
    bool m_expanded = false;
    bool m_checked = false;
    int m_zeilen = 1;
    bool m_visible = true;
    tbild m_image = bi_none;
    bool m_fett = false;
    qint32 m_color = -1;
    int m_imageIndex = -1;
    int m_stateIndex = -1;
    // Position cache of the flat list; valid while the list holds the row there.
    mutable int m_pos = -1;
};

} // namespace frigano
