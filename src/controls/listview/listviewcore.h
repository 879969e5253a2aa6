#pragma once

#include "listviewtypes.h"
#include "mycolumns.h"
#include "mylistitems.h"

#include "base/bild.h"
#include "base/colorvalues.h"

#include "draw/canvas.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <Qt>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace frigano {

class ListViewHost;
class TIniFile2;
class TmyTimer;
struct TImageList;

// The picture shown while a row is dragged: the selected row as painted, clOlive as its
// transparent colour, and the mouse's place on it.
struct ListDragImage
{
    QImage Image;
    QPoint HotSpot;
    TColor Transparent = clOlive;
};

// The list, tree and table view without its window: rows, columns, selection, the layout
// of the rows and their ini storage. The control that shows it is its host. Positions are
// 0-based indexes into the flat row list; -1 means none. Heights and coordinates in pixels.
// Destroying the view frees its rows without firing any handler.
class ListViewCore
{
public:
    using TNotifyEvent = std::function<void(ListViewCore *Sender)>;

    explicit ListViewCore(ListViewHost &Host);
    virtual ~ListViewCore();
    ListViewCore(const ListViewCore &) = delete;
    ListViewCore &operator=(const ListViewCore &) = delete;

    ListViewHost &Host() const { return m_host; }
    // The component name of the view.
    QString Name() const;

    tmylistitems &Items() { return m_items; }
    const tmylistitems &Items() const { return m_items; }
    TmyColumns &Columns() { return m_columns; }
    const TmyColumns &Columns() const { return m_columns; }

    // Appends a row (OnItemAdd fires) and gives it one cell per column. An image other than
    // bi_none is set. A text without "|" in a view of two or more columns fills the first
    // cell only; any other text is padded with "|" to the column count and set.
    tmylistitem *AddItem(const QString &Text, tbild Image = bi_none);
    // Inserts a row at Position (tmylistitems::Insert). A text without "|" fills the first
    // cell, and in a view of two or more columns makes a title row; a text with "|" is
    // padded as by AddItem.
    tmylistitem *InsertItem(int Position, const QString &Text);
    // Inserts a row after Parent's whole subtree and makes it Parent's child; nullptr (and
    // nothing) for no parent.
    tmylistitem *AddChildItem(tmylistitem *Parent, const QString &Text);
    // With OnClear only that handler; else deletes the rows from the last to the first
    // (OnItemDelete for each). Then ItemIndex, FocusedIndex and the bottom row -1, top row
    // 0, type-ahead text empty, layout flagged.
    void ClearItems();
    int ItemCount() const { return m_items.Count(); }
    tmylistitem *FirstItem() const;
    // The row at ItemIndex; nullptr for none.
    tmylistitem *SelectedItem() const;
    // nullptr: ItemIndex -1; else ItemIndex := the row's position (through the writer).
    void SelectItem(tmylistitem *Row);
    // Selects row 0 when there are rows; with Click then the click handling.
    void SelectFirst(bool Click);
    tmylistitem *FocusedItem() const;
    void SetFocusedItem(tmylistitem *Row);
    // The row under the client point (X, Y); nullptr on the header or outside the rows.
    // X = -1 gives the row under the mouse at the last mouse move.
    tmylistitem *ItemAtPos(int X, int Y);
    // Sub and tree views only: opens every parent (one OnItemExpand each) / closes every
    // parent that may collapse.
    void ExpandAll();
    void CollapseAll();
    // From Start (else the first row forward, the last backward) over all rows: the first
    // whose cell Column (-2: any cell) matches Text ignoring case; Mode 0 equal, 1 begins
    // with, 2 contains. nullptr for an empty text, no rows or an invalid column.
    tmylistitem *FindItem(
            const QString &Text, int Column, tmylistitem *Start, bool Forward, int Mode) const;
    // The first row whose Key (Second: Key2) equals Key.
    tmylistitem *FindItemByKey(bool Second, qint64 Key) const;
    // Selects the row found by FindItemByKey, else the first row; with Click fires
    // OnClickItem with the selected row, and OnClick when no row was found or, without
    // FocusClick, the found row was selected already. Returns the found row.
    tmylistitem *SelectByKey(bool Click, bool Second, qint64 Key);
    // Ticks (inverts) every enabled row that has a check box.
    void CheckAll(bool Value);
    void InvertChecks();
    // Selects all rows of a multi-select view; this program has none, so it does nothing.
    void SelectAll();
    // The layout brought up to date: the sum of the heights of all shown rows.
    int ContentHeight();
    // Sets the layout flag; true also repaints.
    void LayoutChanged(bool Flag);
    // Asks the host to repaint (nothing while the view is destroyed).
    void Repaint();
    bool IsLayoutChanged() const { return m_layoutChanged; }
    // Grows with every change of the rows or their cell texts (a row added, removed or moved,
    // a text set): what a caller derived from the rows holds while it stays the same.
    quint64 Inhaltsstand() const { return m_inhaltsstand; }
    void InhaltGeaendert() { ++m_inhaltsstand; }
    // Copies the settings, rows, font, columns, image list and the handlers OnClear,
    // OnItemAdd, OnItemDelete of Source.
    void Assign(const ListViewCore &Source);

    int ItemIndex() const { return m_itemIndex; }
    // Selects position Value (past the rows or negative: none; FocusedIndex follows), opens
    // its ancestors and, when not all rows fit and it is not shown, scrolls it to about the
    // middle (near the end the last row ends at the bottom). Then, with FocusClick, the click
    // handling. The current value again only clicks (FocusClick, enabled) and repaints.
    void SetItemIndex(int Value);
    int FocusedIndex() const { return m_focusedIndex; }
    // Repaints; no range test.
    void SetFocusedIndex(int Value);
    int Colselected() const { return m_colSelected; }
    // Nothing without a selected row, for Value at or past the column count or unchanged;
    // OnZelleCanSelect may refuse. Negative values are accepted.
    void SetColselected(int Value);
    // The click handling: nothing when Quiet; else OnClick, then OnClickItem with the
    // selected row.
    void Click(bool Quiet = false);

    int SortSpalte() const { return m_sortSpalte; }
    // Fires OnSortSpalteChange when it changes.
    void SetSortSpalte(int Value);
    // IDtext of the sort column; "" outside the columns.
    QString SortSpalteID() const;
    // SortSpalte := the column with that IDtext; nothing when none has it.
    void SetSortSpalteID(const QString &Value);
    bool SortUp() const { return m_sortUp; }
    // Fires OnSortUpChange when it changes.
    void SetSortUp(bool Value);

    const CanvasFont &Font() const { return m_font; }
    // Takes the font; the header font follows while HeaderFontView is on. Heights are
    // recomputed.
    void SetFont(const CanvasFont &Value);
    // Size in points of the font.
    int FontSize() const;
    // Sets the font size; the line height becomes |font height| + 3, at least the height of
    // the image list (Smallimages, else the style's 16-pixel list) + 1; the header height
    // the line height + 1 (2 × line height + 4 with HeaderTop). Repaints.
    void SetFontSize(int Value);
    // Height of one text line of a row; the layout pass runs first while it is 2 or less.
    int LineHeight();
    // The layout pass: line counts, content height and whether heights vary.
    void UpdateLayout();
    // For the current top row: whether all shown rows fit below the header (a view that
    // fits gets top row 0) and the position of the last row drawn in full. Painting and the
    // ItemIndex writer run it after the layout pass.
    void UpdateVisibleRows();
    int HeaderHeight() const { return m_headerHeight; }
    int TopIndex() const { return m_topIndex; }
    void SetTopIndex(int Value) { m_topIndex = Value; }
    int BottomIndex() const { return m_bottomIndex; }
    bool VariableHeight() const { return m_variableHeight; }
    bool AllVisible() const { return m_allVisible; }
    // Sum of the widths of the visible columns, as the column fitting leaves it.
    int ColumnsWidth() const { return m_columnsWidth; }
    // The column that takes up the free width, as the column fitting leaves it.
    int VarColumn() const { return m_varColumn; }

    // Column fitting. Value -1 only hands the free width to the variable column; a negative
    // value -m first measures every column's best width from its caption (header font) and
    // cells with m as the least width, 0 or more from that starting width. Mode 1 gives every
    // column its best width; mode 0 fits the columns into the inner width (less the vertical
    // scroll bar while not all rows fit), the variable column (SpalteVariabel) taking the rest,
    // at least 20. A SpalteVariabel of -1 that names no column reports "<owner>.<name>: Keine
    // Spalte festgelegt" and switches to svKeine. Returns the sum of the visible widths.
    int FitColumns(int Value, int Mode);

    // What painting needs that may run handlers or show a message: the column fitting after
    // a change of the columns or of the scroll bar, and selecting the selected (or first) row
    // again when the top row lies past the rows. The host runs it queued, before painting.
    void PreparePaint();
    // The column fitting of PreparePaint where it can show no message (a SpalteVariabel that
    // names no column would): after a change of the columns and when the need of the vertical
    // scroll bar changed, unless cells are selected (their layout pass may run handlers). The
    // widget runs it right before it paints, so that a change made after the queued
    // preparation ran is drawn by that paint and asks for no second one. True when it fitted.
    bool FitForPaint();
    // Size of the off-screen picture the paint pass draws on.
    QSize PaintSize() const;
    // The paint pass on Canvas in client coordinates: background, rows from the top row,
    // the vertical scroll bar's state (through the host) and the header band. Runs no
    // handler but the drawing hooks; work for PreparePaint makes it ask for a repaint.
    void Paint(TmyCanvas &Canvas);
    // Draws the row at Position into Rect: background, then each cell with tree lines, box,
    // check box, images and text; OnDrawItem draws the whole row instead.
    void PaintRow(TmyCanvas &Canvas, int Position, TOwnerDrawState State, const QRect &Rect);
    // The canvas being painted on; outside painting the host's.
    TmyCanvas &Canvas();

    // Sorts all rows by SortSpalte (nothing below 0) in the order of SortUp, by the kind of
    // the column (Sort) and then runs of equal rows by its Sort2; in a sub or tree view every
    // row keeps its subtree and siblings are sorted among themselves. The selected and
    // focused rows stay selected and focused. With Animate, a view whose rows all fit (1 to
    // 40 rows, style ListeFlag) lets them glide to their places for about 400 ms (timed by
    // the wait backend; a sort during the animation runs without one). A styUser column
    // without OnSort reports "<class> <name>.OnSort wurde keine Sortierung zugewiesen" and
    // keeps the order. An exception from OnSort leaves the rows as they were.
    void SortByColumn(bool Animate);
    // The animation runs; its progress 0..100.
    bool Animating() const { return m_animating; }
    int AnimPercent() const { return m_animPercent; }

    // Keyboard: the view's handling, then the base control's (host inherited*), except for
    // Space in a check-box view without a box to tick and plus or minus without a selected
    // row. Keys are virtual-key codes (vk).
    void KeyDown(quint16 &Key, TShiftState Shift);
    // Type-ahead: a character below 32 empties the search text; any other is added and the
    // first row whose cell keysearchcolumn begins with the text (any case) is selected; a
    // character that finds none is dropped again.
    void KeyPress(QChar &Key);
    void KeyUp(quint16 &Key, TShiftState Shift);
    // The double click (also Enter and F4): OnDblClick (host), then OnDblClickItem with the
    // selected row when it is enabled.
    void DblClick();

    // Mouse, client pixels: a press on the header goes to the columns; on the rows it selects
    // the row under it (none below the rows), opens or closes it in its box zone, ticks it in
    // its check zone. A release on the pressed row clicks without FocusClick; a move past the
    // drag threshold starts a drag of the pressed row.
    void MouseDown(Qt::MouseButton Button, TShiftState Shift, int X, int Y);
    void MouseMove(TShiftState Shift, int X, int Y);
    void MouseUp(Qt::MouseButton Button, TShiftState Shift, int X, int Y);
    // The selectable column under a point of a row (the next selectable one to its right);
    // -1 off the rows.
    int ColumnAtPos(int X, int Y);
    // A wheel turn (positive or 0 up): moves the selection while all rows fit, else scrolls a
    // page. Returns whether it was handled (always).
    bool WheelScroll(TShiftState Shift, int WheelDelta);
    // The vertical scroll bar's scroll event; ScrollPos becomes the top row's offset except
    // while the thumb is dragged.
    void VScroll(TScrollCode ScrollCode, int &ScrollPos);
    bool Tracking() const { return m_tracking; }
    bool DownInRows() const { return m_downInRows; }

    // Moves the row at From to To: in a flat view the two rows exchange places (OnCanMoveItem
    // may refuse; OnItemMoved), in a sub or tree view MoveItemTree.
    void MoveItem(int From, int To);
    // Moves the row at From with its subtree next to its sibling at To: before it when moving
    // up, after its subtree when moving down; a row of another level stays. The row is
    // selected, OnItemMoved fires.
    void MoveItemTree(int From, int To);
    // ItemsVerschieben on, the row has a previous (next) sibling and OnCanMoveItem agrees.
    bool CanMoveUp(tmylistitem *Row);
    bool CanMoveDown(tmylistitem *Row);
    // Moves the selected row past its previous (next) sibling; SortSpalte becomes -1.
    void MoveUp();
    void MoveDown();
    // The drag image of the selected row for a drag begun at the client point (X, Y); the
    // previous one is freed. nullptr without a selected row.
    const ListDragImage *GetDragImages(int X, int Y);
    const ListDragImage *DragImages() const { return m_dragImages.get(); }
    // The class library's drag events on this view. DragOver answers Accept; a closed parent
    // under the point opens after 1500 ms (the hover timer). A drop of this view's row on a
    // sibling moves it there; OnDragDrop is passed every drop that is not on empty space or
    // on the dragged row itself.
    void StartDrag();
    bool DragOver(const void *Source, int X, int Y, TDragState State);
    void DragDrop(const void *Source, int X, int Y);
    void EndDrag(const void *Target, int X, int Y);
    bool Dragging() const { return m_dragging; }
    // The hover timer while a closed parent lies under a drag; nullptr otherwise.
    TmyTimer *HoverTimer() const { return m_hoverTimer.get(); }
    tmylistitem *HoverItem() const { return m_hoverItem; }

    // Writes the rows into the store: section p + "List" with "Count", then per row the
    // section p + position (p: Prefix + "_", or empty) with "Level" in a tree, then
    // OnItemSave, or without it "Text" and in a check-box view "hasbox" and "check" when
    // true. Old row sections of this view are erased first in a non-empty store.
    void SaveItemsToIni(TIniFile2 &t, const QString &Prefix);
    // Reads the rows written by SaveItemsToIni; without Keep the view is cleared first.
    // False, with Fehler naming the section, when "Count" exceeds the store's sections or a
    // "Level" names no parent read before; the rows read up to then stay.
    bool LoadItemsFromIni(TIniFile2 &t, const QString &Prefix, bool Keep, QString *Fehler = nullptr);

    tmylisttype Typ() const { return m_typ; }
    void SetTyp(tmylisttype Value);
    bool Checkbox() const { return m_checkbox; }
    void SetCheckbox(bool Value);
    // The view's small image list; nullptr for none. Not owned unless Assign made it.
    const TImageList *Smallimages() const { return m_smallImages; }
    void SetSmallimages(const TImageList *Value);
    tbild Logo = bi_none;
    bool HeaderVisible() const { return m_headerVisible; }
    void SetHeaderVisible(bool Value);
    const QString &HeaderTop() const { return m_headerTop; }
    // Recomputes the heights.
    void SetHeaderTop(const QString &Value);
    bool HeaderMenu = false;
    TColor HeaderColorBack = clBtnFace;
    TColor HeaderColorBackEnd = clBtnFace;
    const CanvasFont &HeaderFont() const { return m_headerFont; }
    // HeaderFontView becomes whether name and height equal those of Font.
    void SetHeaderFont(const CanvasFont &Value);
    bool HeaderFontView() const { return m_headerFontView; }
    void SetHeaderFontView(bool Value) { m_headerFontView = Value; }
    // Background of the rows.
    TColor Color = clWindow;
    int SpalteVariabel = 0;
    tmySpaltevartyp SpalteVartyp = svSpalte;
    bool SpaltenLinie = false;
    bool ZellenSelect = false;
    bool Fehler() const { return m_fehler; }
    void SetFehler(bool Value);
    bool FocusClick = true;
    bool SelectedImmer = true;
    bool ItemsSortierbar() const { return m_itemsSortierbar; }
    void SetItemsSortierbar(bool Value);
    bool ItemsVerschieben = false;
    bool ItemsVerschiebenImmer = true;
    int keysearchcolumn = 0;

    // The row under the last press and under the mouse at the last move; cleared when that
    // row is deleted.
    tmylistitem *DownItem() const { return m_downItem; }
    void SetDownItem(tmylistitem *Row) { m_downItem = Row; }
    tmylistitem *MouseItem() const { return m_mouseItem; }
    void SetMouseItem(tmylistitem *Row) { m_mouseItem = Row; }
    // The type-ahead text.
    const QString &SearchText() const { return m_searchText; }
    void SetSearchText(const QString &Value) { m_searchText = Value; }

    TNotifyEvent OnClick;
    tmyItemEvent OnClickItem;
    tmyItemEvent OnItemCheckChange;
    tmyItemEvent OnItemAdd;
    tmyItemEvent OnItemDelete;
    tmyItemEvent OnItemExpand;
    tmyItemEvent OnItemCollapsed;
    TNotifyEvent OnClear;
    TNotifyEvent OnSortSpalteChange;
    TNotifyEvent OnSortUpChange;
    tmyitemCanZelleEvent OnZelleCanSelect;
    TmylistItemLoad OnItemLoad;
    TmylistItemSave OnItemSave;
    tmyItemEvent OnDblClickItem;
    tmyItemEvent OnItemMoved;
    tmyitemBoolEvent OnCanMoveItem;
    tmyitemBoolEvent OnCanDragItem;
    TmySortproc OnSort;
    TNotifyEvent OnSortBefore;
    TNotifyEvent OnSortAfter;
    tmyDrawItemEvent OnDrawItem;
    // Before the text of a cell that has one (of every cell with SpaltenLinie).
    tmyDrawZellEvent OnDrawZelle;
    tmyDrawZellEvent OnDrawZelleKomplett;
    TStartDragEvent OnStartDrag;
    TDragOverEvent OnDragOver;
    TDragDropEvent OnDragDrop;
    TEndDragEvent OnEndDrag;
    TNotifyEvent OnHeaderChangeMenu;
    TColumnsEvent OnHeaderResize;

    // Width of the vertical scroll bar while it is shown.
    static constexpr int kVScrollWidth = 16;

private:
    friend class TmyColumns;
    friend class tmylistitems;
    friend class tmylistitem;

    void applyFont(const CanvasFont &Font);
    static void applyFont(TmyCanvas &Canvas, const CanvasFont &Font);
    void rowDeleted(const tmylistitem *Row);
    // The layout pass without the check of Colselected; false when nothing was due.
    bool layoutPass();
    // Width of the vertical scroll bar while not all rows fit, else 0.
    int vScrollWidth() const;
    // Whether all shown rows fit below the header (or there are none).
    bool computeAllVisible();
    // When whether all rows fit changed, or a paint asked for it: the columns fitted anew (the
    // vertical scroll bar comes or goes), the top row 0 when all fit. True when it fitted.
    bool fitForScrollBar();
    // Selects the row at Position again as if it were newly selected.
    void selectAgain(int Position);
    // Page scrolling of the wheel and the scroll bar.
    void pageUp();
    void pageDown();
    void setTopRow(const tmylistitem *Row);
    void startDrag();
    void freeHoverTimer();
    void hoverTick();
    // Paint helpers (listviewpaint.cpp).
    void paintRows(TmyCanvas &Canvas, int Right);
    void paintAnimation(TmyCanvas &Canvas, int Right);
    void paintTreeLines(TmyCanvas &Canvas, tmylistitem *Row, const QRect &Rect, TColor Back);
    void paintCellText(TmyCanvas &Canvas,
                       const tmylistitem *Row,
                       int Column,
                       const QString &Text,
                       const QRect &Cell,
                       int Offset);
    // Sorting (listviewsort.cpp).
    void prepareAnimation();
    void runAnimation();
    void scrollIntoView(tmylistitem *Row);
    tmylistitem *lastShownRow() const;
    // The following drawn row after Row: the next position in a flat view, the next shown
    // row in a sub or tree view.
    tmylistitem *nextDrawn(const tmylistitem *Row) const;
    int rowHeight(const tmylistitem *Row);
    // Line and header height from the font and the image list.
    void computeHeights();

    ListViewHost &m_host;
    // Set while the view is destroyed: nothing repaints and no handler fires.
    bool m_destroying = false;
    tmylistitems m_items;
    TmyColumns m_columns;

    CanvasFont m_font;
    CanvasFont m_headerFont;
    bool m_headerFontView = true;
    tmylisttype m_typ = myListNormal;
    bool m_checkbox = false;
    const TImageList *m_smallImages = nullptr;
    std::unique_ptr<TImageList> m_ownImages;
    bool m_headerVisible = true;
    QString m_headerTop;
    bool m_fehler = false;
    bool m_itemsSortierbar = true;

    int m_itemIndex = 0;
    int m_focusedIndex = 0;
    int m_colSelected = 0;
    int m_sortSpalte = 0;
    bool m_sortUp = true;

    int m_topIndex = 0;
    int m_bottomIndex = 0;
    int m_varColumn = -1;
    int m_headerHeight = 20;
    int m_lineHeight = 0;
    int m_columnsWidth = 0;
    int m_contentHeight = 0;
    bool m_layoutChanged = true;
    quint64 m_inhaltsstand = 0;
    bool m_variableHeight = false;
    bool m_allVisible = false;

    tmylistitem *m_downItem = nullptr;
    tmylistitem *m_mouseItem = nullptr;
    QString m_searchText;

    // Painting: the canvas painted on, a fitting the paint pass asks for.
    TmyCanvas *m_paintCanvas = nullptr;
    bool m_fitPending = false;
    bool m_fitting = false;
    // Input.
    bool m_downInRows = false;
    bool m_rightDownInHeader = false;
    int m_downX = -1;
    int m_downY = -1;
    bool m_tracking = false;
    int m_trackPosition = 0;
    // Drag and drop.
    bool m_dragging = false;
    std::unique_ptr<TmyTimer> m_hoverTimer;
    // The timer's tick runs: the timer is only stopped, and freed once the tick is over.
    bool m_inHoverTick = false;
    bool m_freeHoverTimer = false;
    std::unique_ptr<TmyTimer> m_spentTimer;
    tmylistitem *m_hoverItem = nullptr;
    std::unique_ptr<ListDragImage> m_dragImages;
    // The sort animation: each row with its former line position.
    std::vector<std::pair<tmylistitem *, int>> m_animRows;
    int m_animPercent = 0;
    bool m_animating = false;
};

} // namespace frigano
