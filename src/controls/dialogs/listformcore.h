#pragma once

#include <QChar>
#include <QSize>
#include <QString>
#include <QtGlobal>

#include <functional>

namespace frigano {

class ListViewCore;
class tmylistitem;

// Where the list pick dialog's panel puts its parts (pixels from the panel's left edge)
// and the width they need.
struct ListFormPanelInput
{
    int OkWidth = 80;
    int CancelWidth = 80;
    // -1: no such part.
    int DruckenWidth = -1;
    // The check-box buttons "alle", "nichts", "invertieren" (60 wide each) and the label
    // "Auswahl" in front of them.
    bool Checkboxes = false;
    int LabelWidth = 0;
    int EditWidth = -1;
    int OptionWidth = -1;
};
struct ListFormPanelLayout
{
    int OkLeft = 40;
    int CancelLeft = 0;
    int DruckenLeft = 250;
    // -1 for parts that are not there.
    int LabelLeft = -1;
    int AlleLeft = -1;
    int NichtsLeft = -1;
    int InvertierenLeft = -1;
    int EditLeft = -1;
    int OptionLeft = -1;
    // Right of the last part + 10: the least width of the client area.
    int X = 0;
};
// OK at 40, cancel overlapping OK's right edge by one; "drucken" at 250; the label 20 right
// of "drucken" (else of cancel) with "alle", "nichts", "invertieren" 60, 119 and 178 right of
// it, the label then moved 15 to the right; the edit button 10 right of "invertieren" and
// the label, else of the buttons; the option check box 10 further. Every part begins right
// of "drucken", so no part covers another.
ListFormPanelLayout listFormPanelLayout(const ListFormPanelInput &In);

// What the dialog's size depends on, pixels.
struct ListFormMeasures
{
    // ListFormPanelLayout::X.
    int X = 0;
    // The columns' measured total width.
    int ColumnsWidth = 0;
    // The caption's width in bold.
    int CaptionWidth = 0;
    // Right edge of "invertieren"; -1 without check boxes.
    int InvertierenRight = -1;
    int ScreenWidth = 0;
    int ScreenHeight = 0;
    // All rows' height, and the panel's.
    int RowsHeight = 0;
    int PanelHeight = 31;
};
// Client width max(X, columns, caption + 80, "invertieren" + 10), at most the screen width
// - 100; height the rows + panel + 40, at most the screen height - 80.
QSize listFormClientSize(const ListFormMeasures &M);

// The list pick dialog's rules on its list view, without windows: the columns of the header
// text, the rows of AddLine, the column formats, the variable column, the measuring of the
// columns, the selection buttons, keys and double click of the list, and the OK button's
// state (OnOkEnabled). The view outlives it.
class ListFormCore
{
public:
    // The buttons and the list that run the selection handling.
    enum class Sender : quint8 { Alle, Nichts, Invertieren, Other };

    // With Checkboxes the view shows check boxes.
    ListFormCore(ListViewCore &View, bool Checkboxes);

    ListViewCore &View() const { return m_view; }
    bool Checkboxes() const { return m_checkboxes; }
    bool OkEnabled() const { return m_okEnabled; }

    // Columns from Header: a "|" is added unless it ends in one, then each part up to the
    // next "|" is a column; "-" in front makes it right-aligned and is dropped. An empty
    // Header gives one column and hides the header.
    void SetHeader(const QString &Header);
    // A new row: a text that begins with "bi_" has its part up to the first "|" taken as an
    // image name (BildFromName: an unknown name is reported and shows no image); the rest
    // fills the cells. With check boxes the row has one.
    tmylistitem *AddLine(const QString &Text);
    // Per column the next "|"-separated part of Format (any case): "L" left, else "R" or "-"
    // right, else "C" centred; then "W" word wrap, else "T" text sort, else "Z" number sort,
    // else "D" date sort (both right-aligned), else "U" user sort, else "I" hidden. Columns
    // past the parts stay.
    void ApplySpaltenformat(const QString &Format);
    // The view's SpalteVariabel: Index, or for -1 (unless the view's SpalteVartyp is
    // svMehrere) the first text-sorted column, else 0.
    void ChooseVariableColumn(int Index);
    // The columns' total width measured with at least 30 pixels a column; below half of
    // ScreenWidth, and with SmallListsLarger, the list and header fonts go to 10 points and
    // the columns are measured again.
    int MeasureColumns(int ScreenWidth, bool SmallListsLarger);
    // Before the dialog shows: OK while a row is selected; with rows and none selected the
    // first is selected; then the selection handling runs once.
    void PrepareSelection();

    // "alle" ticks every enabled row with a check box, "nichts" unticks, "invertieren"
    // inverts every row with one. Then, for every sender: with check boxes OK is enabled;
    // without, a selected title row of a view of more columns passes the selection on to the
    // next row (none after the last), and OK is enabled for a selected, enabled row.
    void ButtonClick(Sender From);
    // Insert ticks, Delete unticks the selected row's check box and selects the next row.
    void KeyDown(quint16 Key);
    // Enter: true when OK is to be clicked (it is enabled).
    bool KeyPress(QChar Key);
    // Any key release: the selection handling (ButtonClick(Sender::Other)).
    void KeyUp();
    // With a selected row: true when OK is to be clicked; without, OK is disabled.
    bool DblClick();
    // With CheckChildren, a row's descendants take its tick.
    void ItemCheckChange(tmylistitem *Row);
    bool CheckChildren = false;

    // Told every change of OK's state.
    std::function<void(bool)> OnOkEnabled;

private:
    void setOkEnabled(bool Value);

    ListViewCore &m_view;
    bool m_checkboxes;
    bool m_okEnabled = true;
    bool m_inClick = false;
};

} // namespace frigano
