/*
 * Keeps the columns of a list view: TmyColumns owns its tMyColumn objects through unique pointers
 * and hands out raw pointers, and each column reaches its view through the collection it was built
 * with. Most setters compare with the stored value and then ask the view to repaint or redo its
 * layout, and changes to the set of columns mark the collection changed. Add turns an option
 * string into sort kind, alignment and flags, HeaderClick turns a header click into a sort column
 * and direction and runs the sort, and the selectable-column walks skip hidden columns and ask the
 * view's OnZelleCanSelect handler.
 */
#include "mycolumns.h"

#include "listviewcore.h"

#include "base/stringlib.h"
#include "base/textcollector.h"
#include "base/uiservices.h"

#include <QStringList>

namespace frigano {

tMyColumn::tMyColumn(TmyColumns *Collection)
    : m_columns(Collection)
{
    m_columns->SetChanged(true);
}

ListViewCore *tMyColumn::view() const
{
    return m_columns->View();
}

int tMyColumn::Index() const
{
    // Linear search, so a column not held by its collection gets -1.
    return m_columns->IndexOf(this);
}

void tMyColumn::AssignColumn(const tMyColumn &Source)
{
    Width = Source.Width;
    SetWidthPro(Source.m_widthPro);
    MinWidth = Source.MinWidth;
    MaxWidth = Source.MaxWidth;
    SetCaption(Source.m_caption);
    m_alignment = Source.m_alignment;
    Image = Source.Image;
    fixed = Source.fixed;
    Sort = Source.Sort;
    CaptionShow = Source.CaptionShow;
    Select = Source.Select;
    m_wordWrap = Source.m_wordWrap;
    Drucken = Source.Drucken;
    m_visible = Source.m_visible;
    CanInVisible = Source.CanInVisible;
    Sort2 = Source.Sort2;
    GruppierBar = Source.GruppierBar;
    GruppenStep = Source.GruppenStep;
    WennNegativTextRot = Source.WennNegativTextRot;
    m_idText = Source.m_idText;
    m_columns->SetChanged(true);
    view()->LayoutChanged(true);
}

void tMyColumn::SetAlignment(TAlignment Value)
{
    if (Value != m_alignment) {
        m_alignment = Value;
        view()->Repaint();
    }
}

void tMyColumn::SetCaption(const QString &Value)
{
    if (Value == m_caption) {
        return;
    }
    // The translation context is the view's name plus "column", and ".id" if the column has an id
    // text: view "Liste" with id "preis" gives "Listecolumn.preis".
    QString context = view()->Name() + QStringLiteral("column");
    if (!m_idText.isEmpty()) {
        context += u'.' + m_idText;
    }
    m_caption = TranslateText(Value, context);
    view()->Repaint();
}

void tMyColumn::SetWidthPro(int Value)
{
    // Values outside 0..100 are ignored silently and the old percentage stays.
    if (Value >= 0 && Value <= 100) {
        m_widthPro = Value;
    }
}

void tMyColumn::SetWordWrap(bool Value)
{
    if (Value != m_wordWrap) {
        m_wordWrap = Value;
        view()->LayoutChanged(true);
    }
}

void tMyColumn::SetVisible(bool Value)
{
    // Hiding is refused unless CanInVisible is set; showing a column narrower than 41 widens it to
    // 40, so a column of width 0 comes back visible.
    if (Value == m_visible || (!Value && !CanInVisible)) {
        return;
    }
    m_visible = Value;
    m_columns->SetChanged(true);
    if (Value && Width <= 40) {
        Width = 40;
    }
    view()->LayoutChanged(true);
}

void tMyColumn::SetIDtext(const QString &Value)
{
    // Ids are compared trimmed and lower-cased; an empty id is always accepted, and a duplicate is
    // reported and leaves the old id in place.
    const QString id = myLowerCase(myTrim(Value));
    if (!id.isEmpty()) {
        for (int i = 0; i < m_columns->Count(); ++i) {
            const tMyColumn *other = m_columns->GetColumn(i);
            if (other != this && other->m_idText == id) {
                ErrorReportDlg(view()->Name() + QStringLiteral(".IDtext wird schon verwendet: ")
                               + id + QStringLiteral(" für ") + other->Caption());
                return;
            }
        }
    }
    m_idText = id;
}

int tMyColumn::LeftEdge() const
{
    // Sums the widths of the visible columns before this one; a column not in the collection gets
    // the width of all visible columns.
    int left = 0;
    for (int i = 0; i < m_columns->Count(); ++i) {
        const tMyColumn *column = m_columns->GetColumn(i);
        if (column == this) {
            break;
        }
        if (column->m_visible) {
            left += column->Width;
        }
    }
    return left;
}

TColor tMyColumn::HeaderTextColor() const
{
    return view()->HeaderFont().Color;
}

TmyColumns::TmyColumns(ListViewCore *View)
    : m_view(View)
{ }

TmyColumns::~TmyColumns() = default;

tMyColumn *TmyColumns::GetColumn(int I) const
{
    return I >= 0 && I < Count() ? m_columns[size_t(I)].get() : nullptr;
}

int TmyColumns::IndexOf(const tMyColumn *Column) const
{
    for (int i = 0; i < Count(); ++i) {
        if (m_columns[size_t(i)].get() == Column) {
            return i;
        }
    }
    return -1;
}

tMyColumn *TmyColumns::Add()
{
    m_columns.push_back(std::make_unique<tMyColumn>(this));
    m_view->LayoutChanged(true);
    return m_columns.back().get();
}

tMyColumn *TmyColumns::Add(const QString &Caption, int Width, int Index, const QString &Options)
{
    auto owned = std::make_unique<tMyColumn>(this);
    tMyColumn *column = owned.get();
    // Any Index outside 0..Count-1, such as -1, appends.
    if (Index < 0 || Index >= Count()) {
        m_columns.push_back(std::move(owned));
    } else {
        m_columns.insert(m_columns.begin() + Index, std::move(owned));
    }
    if (!Caption.isEmpty()) {
        column->SetCaption(Caption);
    }
    // Width below -1 is a percentage (-30 gives 30), -1 keeps the default width, and 0 or more is
    // taken as the width itself; -101 asks for 101, which SetWidthPro ignores.
    if (Width < -1) {
        column->SetWidthPro(-Width);
    } else if (Width >= 0) {
        column->Width = Width;
    }
    const QString options = myLowerCase(Options);
    // Letters act in order, so a later one overrides an earlier one: "zl" sorts numbers but aligns
    // left. Unknown letters are skipped.
    for (const QChar c : options) {
        switch (c.unicode()) {
        case u'z':
            column->Sort = styZahl;
            column->SetAlignment(taRightJustify);
            break;
        case u'd':
            column->Sort = styDatum;
            column->SetAlignment(taRightJustify);
            break;
        case u't':
            column->Sort = styText;
            column->SetAlignment(taLeftJustify);
            break;
        case u'u':
            column->Sort = styUser;
            break;
        case u'w':
            column->SetWordWrap(true);
            break;
        case u'l':
            column->SetAlignment(taLeftJustify);
            break;
        case u'c':
            column->SetAlignment(taCenter);
            break;
        case u'r':
            column->SetAlignment(taRightJustify);
            break;
        case u'p':
            column->Drucken = true;
            break;
        case u'g':
            column->fixed = true;
            break;
        case u'e':
        case u'v':
            // Subject to CanInVisible, as in SetVisible.
            column->SetVisible(false);
            break;
        case u'a':
            column->SetWidthPro(1);
            break;
        default:
            break;
        }
    }
    m_view->LayoutChanged(true);
    return column;
}

void TmyColumns::Clear()
{
    m_columns.clear();
    m_changed = true;
    m_view->LayoutChanged(true);
}

void TmyColumns::Assign(const TmyColumns &Source)
{
    // Without this guard, clearing the columns would destroy the source before it is copied.
    if (&Source == this) {
        return;
    }
    m_columns.clear();
    for (int i = 0; i < Source.Count(); ++i) {
        m_columns.push_back(std::make_unique<tMyColumn>(this));
        m_columns.back()->AssignColumn(*Source.GetColumn(i));
    }
    m_changed = true;
    m_view->LayoutChanged(true);
}

QString TmyColumns::GetOrder() const
{
    QStringList order;
    // Always the indexes in stored order, so "0|1|2" for three columns.
    for (int i = 0; i < Count(); ++i) {
        order << QString::number(i);
    }
    return order.join(u'|');
}

int TmyColumns::PressedColumn() const
{
    for (int i = 0; i < Count(); ++i) {
        if (m_columns[size_t(i)]->Pressed) {
            return i;
        }
    }
    return -1;
}

void TmyColumns::HeaderClick(int Column)
{
    const tMyColumn *column = GetColumn(Column);
    if (!column || column->Sort == styNone) {
        return;
    }
    // A click on the current sort column flips the direction; another column starts ascending.
    if (Column == m_view->SortSpalte()) {
        m_view->SetSortUp(!m_view->SortUp());
    } else {
        m_view->SetSortSpalte(Column);
        m_view->SetSortUp(true);
    }
    m_view->SortByColumn(true);
    m_view->Repaint();
}

bool TmyColumns::canSelect(int Column) const
{
    // Column must be in range, because GetColumn gives nullptr otherwise. The handler can only
    // veto, since ok comes preset true.
    if (!GetColumn(Column)->Visible()) {
        return false;
    }
    bool ok = true;
    if (m_view->OnZelleCanSelect) {
        m_view->OnZelleCanSelect(m_view, m_view->SelectedItem(), Column, ok);
    }
    return ok;
}

int TmyColumns::NextSelectable() const
{
    // A Colselected of -1 or below starts the walk at column 0; -1 means no selectable column lies
    // after it.
    for (int i = std::max(m_view->Colselected() + 1, 0); i < Count(); ++i) {
        if (canSelect(i)) {
            return i;
        }
    }
    return -1;
}

int TmyColumns::PrevSelectable() const
{
    // Unlike NextSelectable, finding nothing returns the current Colselected, so with Colselected
    // 0 the result stays 0.
    for (int i = std::min(m_view->Colselected(), Count()) - 1; i >= 0; --i) {
        if (canSelect(i)) {
            return i;
        }
    }
    return m_view->Colselected();
}

} // namespace frigano
