/*
 * Sizes the list's columns to their content and to the visible width, and records the total width
 * of the visible columns. FitColumns measures header captions and cell texts when asked, then
 * either sets each column to its measured width or spreads the remaining room, with the variable
 * column SpalteVariabel taking what is left. SpalteVariabel may itself be picked or clamped here.
 * m_fitting guards against re-entry from the layout and repaint steps it triggers, and the canvas
 * font is switched to the header font for measuring and restored afterwards.
 */
#include "listviewcore.h"

#include "listviewhost.h"
#include "mylistitem.h"

#include "base/uiservices.h"

#include "draw/stil.h"

#include <QScopeGuard>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace frigano {

namespace {

// Returns the index of the last visible column, or -1 when none is visible or there are no
// columns.
int lastVisibleColumn(const TmyColumns &Columns)
{
    for (int i = Columns.Count() - 1; i >= 0; --i) {
        if (Columns.GetColumn(i)->Visible()) {
            return i;
        }
    }
    return -1;
}

} // namespace

// Value -1 skips measuring; any other value measures, with its absolute value as the least width
// and a negative value meaning headers start from their captions. Mode 1 sizes every column to
// content; other modes size visible columns and may spread free room, and Mode 0 then stretches
// the variable column to fill the view.
int ListViewCore::FitColumns(int Value, int Mode)
{
    // A nested call during fitting returns the current total unchanged.
    if (m_fitting) {
        return m_columnsWidth;
    }
    m_fitting = true;
    {
        const auto done = qScopeGuard([this] { m_fitting = false; });
        const int count = m_columns.Count();
        const bool treeKind = m_typ == myListSub || m_typ == myListTree;
        if (SpalteVariabel < -1) {
            SpalteVariabel = -1;
        }
        // In Mode 1 without a chosen column, the first column sorted as text becomes the variable
        // one.
        if (count > 0 && SpalteVariabel == -1 && Mode == 1) {
            for (int i = 0; i < count; ++i) {
                if (m_columns.GetColumn(i)->Sort == styText) {
                    SpalteVariabel = i;
                    break;
                }
            }
        }
        // An index past the end is clamped to the last column.
        if (count > 0 && SpalteVartyp != svKeine && SpalteVariabel >= count) {
            SpalteVariabel = count - 1;
        }
        // A variable type with no column cannot be fitted, so it is switched off and an error
        // naming the control is reported.
        if (count > 0 && SpalteVartyp != svKeine && SpalteVariabel == -1) {
            SpalteVartyp = svKeine;
            const QString owner = m_host.ownerPath();
            ErrorReportDlg((owner.isEmpty() ? QString() : owner + u'.') + Name()
                           + QStringLiteral(": Keine Spalte festgelegt"));
        } else if (count > 0 && SpalteVartyp != svKeine) {
            TmyCanvas &canvas = m_host.canvas();
            const int innerWidth = m_host.innerRect().width();
            bool fitInto = Mode == 0;
            if (Value != -1 && ItemCount() > 0) {
                std::vector<int> measured(size_t(count), 0);
                applyFont(canvas, m_headerFont);
                for (int i = 0; i < count; ++i) {
                    const tMyColumn *column = m_columns.GetColumn(i);
                    int w = Value;
                    if (Value < 0) {
                        // The header width covers the caption plus room for a sort mark and, in
                        // column 0, a logo.
                        w = canvas.TextWidth(column->Caption()) + 2;
                        w += column->Sort != styNone ? 12 : 0;
                        w += i == 0 && Logo != bi_none ? 16 : 0;
                    }
                    if (i == 0 && treeKind) {
                        // Tree-kind lists need 25 more pixels in column 0.
                        w += 25;
                    }
                    measured[size_t(i)] = w;
                }
                m_varColumn = lastVisibleColumn(m_columns);
                const int least = std::abs(Value);
                // Column 0 cells also carry indentation for the small image, the list type and a
                // checkbox; e.g. a 16-pixel image in a tree list with checkboxes adds 20 + 20 + 20
                // = 60.
                int extra = m_smallImages ? m_smallImages->Width + 4 : 2;
                extra += m_typ == myListSub ? 36 : (m_typ == myListTree ? 20 : 0);
                extra += m_checkbox ? 20 : 0;
                for (int p = 0; p < ItemCount(); ++p) {
                    const tmylistitem *row = m_items.GetItem(p);
                    // Title rows only widen column 0.
                    if (row->TitelZeile) {
                        measured[0] = std::max(measured[0], row->GetCellWidth(0) + extra + 4);
                        continue;
                    }
                    // Cells beyond the last visible column or beyond the row's own cells are not
                    // measured.
                    const int last = std::min(m_varColumn, row->Zellen().Count() - 1);
                    for (int i = 0; i <= last; ++i) {
                        if (m_columns.GetColumn(i)->Visible()) {
                            const int w = row->GetCellWidth(i) + (i == 0 ? extra : 0);
                            measured[size_t(i)] = std::max(measured[size_t(i)], w);
                        }
                    }
                }
                for (int i = 0; i < count; ++i) {
                    // Each width gets 4 pixels of padding and never falls below the column's
                    // MinWidth.
                    measured[size_t(i)] = std::max(measured[size_t(i)] + 4,
                                                   m_columns.GetColumn(i)->MinWidth);
                }
                if (Mode == 1) {
                    for (int i = 0; i < count; ++i) {
                        // Mode 1 also sets hidden columns and skips the stretch step.
                        m_columns.GetColumn(i)->Width = std::max(measured[size_t(i)], least);
                    }
                    fitInto = false;
                } else {
                    int free = innerWidth - vScrollWidth();
                    for (int i = 0; i < count; ++i) {
                        tMyColumn *column = m_columns.GetColumn(i);
                        if (column->Visible()) {
                            column->Width = std::max(measured[size_t(i)], least);
                            free -= column->Width;
                        }
                    }
                    // Only with svSpalte and more than 50 pixels spare is room spread: each other
                    // column takes a share of what is still free and the variable column gets the
                    // rest; e.g. 120 free over 3 columns with column 2 variable gives 40, 26 and
                    // 54.
                    if (SpalteVartyp == svSpalte && free > 50) {
                        for (int i = 0; i < count; ++i) {
                            if (i != SpalteVariabel) {
                                const int share = free / count;
                                m_columns.GetColumn(i)->Width += share;
                                free -= share;
                            }
                        }
                        m_columns.GetColumn(SpalteVariabel)->Width += free;
                    }
                }
            }
            if (fitInto) {
                // The variable column gets the width left after the other visible columns and the
                // vertical scroll bar, at least 20; e.g. an inner width of 500, columns of 100 and
                // 150 and a 17-pixel scroll bar leave 233.
                int rest = innerWidth;
                for (int i = 0; i < count; ++i) {
                    tMyColumn *column = m_columns.GetColumn(i);
                    if (i != SpalteVariabel && column->Visible()) {
                        column->Width = std::max(column->Width, column->MinWidth);
                        rest -= column->Width;
                    }
                }
                rest -= vScrollWidth();
                m_columns.GetColumn(SpalteVariabel)->Width = std::max(rest, 20);
            }
            LayoutChanged(true);
            applyFont(canvas, m_font);
        }
        // The total is recomputed even when nothing was fitted, so after each non-nested call
        // m_columnsWidth matches the visible widths.
        m_varColumn = lastVisibleColumn(m_columns);
        int sum = 0;
        for (int i = 0; i < count; ++i) {
            const tMyColumn *column = m_columns.GetColumn(i);
            sum += column->Visible() ? column->Width : 0;
        }
        m_columnsWidth = sum;
        m_columns.SetChanged(false);
        Repaint();
    }
    return m_columnsWidth;
}

} // namespace frigano
