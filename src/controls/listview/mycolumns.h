#pragma once

#include "listviewtypes.h"

#include "base/bild.h"
#include "base/colorvalues.h"

#include <QList>
#include <QRect>
#include <QString>
#include <Qt>

#include <memory>
#include <vector>

namespace frigano {

class ListViewCore;
class TmyCanvas;
class TmyColumns;

// One entry of the header menu: a title, one of the two best-width commands, or a column
// that can be shown and hidden. Captions have passed the placeholder filler.
struct HeaderMenuEntry
{
    enum class Kind : quint8 { Title, BestWidth, BestWidthWithCaption, Column };

    Kind kind = Kind::Title;
    QString Caption;
    tbild Image = bi_none;
    bool Enabled = true;
    // A tick that shows Checked.
    bool Checkable = false;
    bool Checked = false;
    bool Default = false;
    // The column of a Column entry; -1 otherwise.
    int Column = -1;
};

// One column of a list view. Widths in pixels.
class tMyColumn
{
public:
    // A column with the defaults; flags its collection for re-layout.
    explicit tMyColumn(TmyColumns *Collection);
    tMyColumn(const tMyColumn &) = delete;
    tMyColumn &operator=(const tMyColumn &) = delete;

    TmyColumns *Collection() const { return m_columns; }
    int Index() const;

    // Copies every property (Caption through its setter, IDtext as it is) and flags the
    // collection for re-layout.
    void AssignColumn(const tMyColumn &Source);

    TAlignment Alignment() const { return m_alignment; }
    // Repaints when it changes.
    void SetAlignment(TAlignment Value);
    const QString &Caption() const { return m_caption; }
    // Nothing for the current caption. Otherwise the text passes the placeholder filler with
    // the context "<view>column" (+ "." + IDtext when set), is stored, and the view repaints.
    void SetCaption(const QString &Value);
    int WidthPro() const { return m_widthPro; }
    // Width share in percent; values outside 0 .. 100 are ignored.
    void SetWidthPro(int Value);
    bool WordWrap() const { return m_wordWrap; }
    // Cells may hold CR LF lines; flags the view's layout as changed.
    void SetWordWrap(bool Value);
    bool Visible() const { return m_visible; }
    // Nothing when unchanged or when hiding a column whose CanInVisible is off. Otherwise
    // stores it, flags re-layout and the view's layout; a shown column of at most 40 pixels
    // becomes 40 wide. Repaints.
    void SetVisible(bool Value);
    const QString &IDtext() const { return m_idText; }
    // Stored lower-cased and trimmed. A non-empty text another column of the collection
    // has is refused with the error report "<view>.IDtext wird schon verwendet: <text> für
    // <caption of that column>"; the old value stays.
    void SetIDtext(const QString &Value);
    // Sum of the widths of the visible columns before this one.
    int LeftEdge() const;
    // Colour of the view's header font.
    TColor HeaderTextColor() const;

    // Kept for the caller.
    bool Drucken = true;
    // Least width that resizing by mouse gives the column.
    int MinWidth = 0;
    int MaxWidth = 0;
    int Width = 50;
    bool fixed = false;
    // The column's cells can be selected.
    bool Select = true;
    bool CaptionShow = true;
    tmysorttype Sort = styNone;
    // Second sort column; -1 none.
    int Sort2 = -1;
    tbild Image = bi_none;
    bool CanInVisible = true;
    bool GruppierBar = true;
    int GruppenStep = 0;
    // Cells showing a negative number are red.
    bool WennNegativTextRot = false;
    // The mouse went down on the column's header and has not come up.
    bool Pressed = false;

private:
    ListViewCore *view() const;

    TmyColumns *m_columns;
    TAlignment m_alignment = taLeftJustify;
    QString m_caption;
    int m_widthPro = 0;
    bool m_wordWrap = false;
    bool m_visible = true;
    QString m_idText;
};

// The columns of a list view, shown in collection order.
class TmyColumns
{
public:
    // The columns of View; re-layout flag set.
    explicit TmyColumns(ListViewCore *View);
    ~TmyColumns();
    TmyColumns(const TmyColumns &) = delete;
    TmyColumns &operator=(const TmyColumns &) = delete;

    ListViewCore *View() const { return m_view; }
    int Count() const { return int(m_columns.size()); }
    // The column at I; nullptr outside 0 .. Count() - 1.
    tMyColumn *GetColumn(int I) const;
    int IndexOf(const tMyColumn *Column) const;

    // Appends a column with the defaults; the view repaints.
    tMyColumn *Add();
    // Appends (Index below 0 or past the end) or inserts a column at Index. A non-empty
    // Caption is set. Width below -1 sets WidthPro |Width|, 0 or more the pixel width, -1
    // keeps the default. Options, any case: "z" number sort, right aligned; "d" date sort,
    // right aligned; "t" text sort, left aligned; "u" user sort; "w" word wrap; "l", "c",
    // "r" alignment; "p" printed; "g" fixed; "e" or "v" hidden; "a" WidthPro 1. Repaints.
    tMyColumn *Add(const QString &Caption, int Width, int Index, const QString &Options);
    void Clear();
    // Removes all columns, then appends a copy of each source column.
    void Assign(const TmyColumns &Source);
    // The display order: the indices 0 .. Count() - 1 joined by "|".
    QString GetOrder() const;
    // Index of the first pressed column; -1 when none.
    int PressedColumn() const;
    // A click on the header of Column: nothing for a column without Sort. The sort column
    // again inverts SortUp; another one becomes SortSpalte with SortUp true (through the
    // view's setters). Then the view sorts (animated) and repaints.
    void HeaderClick(int Column);
    // From the view's Colselected to the right (left): the first visible column that
    // OnZelleCanSelect leaves selectable. None: -1 (NextSelectable) or Colselected
    // unchanged (PrevSelectable).
    int NextSelectable() const;
    int PrevSelectable() const;

    // Set by creating, copying, showing or hiding a column; the column fitting clears it.
    bool Changed() const { return m_changed; }
    void SetChanged(bool Value) { m_changed = Value; }

    // The header's mouse, from the view's mouse handling; X, Y in client pixels. A move over
    // the header finds a column border (2 pixels left to 3 right of it; never the last
    // column's) and shows the split cursor; a left press on it starts a resize, which moves
    // the border (not below MinWidth) until the release. A left press on a column presses
    // it; a release at exactly the press's x sorts by it (HeaderClick). A right press, or a
    // left one on the menu image, opens the header menu when HeaderMenu is on.
    void HeaderMouseMove(int X, int Y);
    void HeaderMouseDown(Qt::MouseButton Button, int X, int Y);
    void HeaderMouseUp(Qt::MouseButton Button, int X);
    // A resize is under way; the column under resize or under the mouse's border (-1 none).
    bool Resizing() const { return m_resizing; }
    int ResizeColumn() const { return m_resizeColumn; }
    // Clears every column's Pressed.
    void ClearPressed();

    // The header band on Canvas: its background, each visible column's cell and the menu
    // image.
    void DrawHeader(TmyCanvas &Canvas);
    // One header cell: pressed fill, 3D frame, logo, sort arrow, image and caption.
    void DrawHeaderCell(TmyCanvas &Canvas, int Column, const QRect &Rect);

    // The header menu as last built (empty once a command ran) and the column it was opened
    // on (-1 none).
    const QList<HeaderMenuEntry> &HeaderMenu() const { return m_menu; }
    int MenuColumn() const { return m_menuColumn; }
    // Builds the header menu for a press at client x X and pops it up.
    void OpenHeaderMenu(int X);
    // Carries out entry Entry of the header menu: a column entry shows or hides the column
    // (OnHeaderChangeMenu), "optimale Breite bestimmen" sets the menu column to its widest
    // cell (with the caption for the second entry) + 5. Then the columns are fitted again and
    // the menu is freed. Nothing for an index outside the menu.
    void HeaderMenuClick(int Entry);

private:
    bool canSelect(int Column) const;
    // Width of the menu image's area at the header's right end; 0 without HeaderMenu.
    int menuArea() const;
    // The visible column whose cell covers content x X, the variable column reaching to
    // VarRight; -1 beyond the last.
    int columnAt(int X, int VarRight) const;

    ListViewCore *m_view;
    std::vector<std::unique_ptr<tMyColumn>> m_columns;
    bool m_changed = true;
    QList<HeaderMenuEntry> m_menu;
    int m_menuColumn = -1;
    int m_resizeColumn = -1;
    bool m_resizing = false;
    bool m_resized = false;
    int m_pressX = 0;
    int m_moveX = 0;
};

} // namespace frigano
