#pragma once

#include "listviewtypes.h"

#include "base/bild.h"
#include "base/colorvalues.h"

#include <QString>

#include <memory>
#include <vector>

namespace frigano {

class ListViewCore;
class TmyColumns;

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
    // view's setters). Repaints.
    void HeaderClick(int Column);
    // From the view's Colselected to the right (left): the first visible column that
    // OnZelleCanSelect leaves selectable. None: -1 (NextSelectable) or Colselected
    // unchanged (PrevSelectable).
    int NextSelectable() const;
    int PrevSelectable() const;

    // Set by creating, copying, showing or hiding a column; the column fitting clears it.
    bool Changed() const { return m_changed; }
    void SetChanged(bool Value) { m_changed = Value; }

private:
    bool canSelect(int Column) const;

    ListViewCore *m_view;
    std::vector<std::unique_ptr<tMyColumn>> m_columns;
    bool m_changed = true;
};

} // namespace frigano
