/*
 * Painting for the list view core. PreparePaint does the work that Paint defers: column fitting,
 * layout, fitting for the scroll bar, and re-selecting when the top row lies past the end. Paint
 * fills the row area, draws the rows or the sort animation, hands the scroll bar state to the
 * host, draws the header, and asks for another repaint when it deferred work. PaintRow picks the
 * background, then either gives the row to OnDrawItem or draws each cell and the focus frame.
 * Cells get tree lines, check box and images first, and their text goes through paintCellText.
 * m_paintCanvas points at the canvas only during painting and is restored by scope guards.
 */
#include "listviewcore.h"

#include "listviewhost.h"
#include "mylistitem.h"

#include "draw/markup.h"
#include "draw/stil.h"

#include <QScopeGuard>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace frigano {

namespace {

// The light grey of every second row in a white view.
constexpr TColor kAlternate = 15921906;
// A cell text is cut to this many characters before it is measured: no cell is that wide,
// and a huge text would only cost time.
constexpr int kMaxCellChars = 4096;

// CR LF separates lines in a cell text; a column without word wrap shows only the first line.
const QString kCrLf = QStringLiteral("\r\n");

// Returns -1 when no column is visible. It keeps a separator line from being drawn after the last
// column.
int lastVisibleColumn(const TmyColumns &Columns)
{
    for (int i = Columns.Count() - 1; i >= 0; --i) {
        if (Columns.GetColumn(i)->Visible()) {
            return i;
        }
    }
    return -1;
}

QString cutHuge(const QString &Text)
{
    return Text.size() > kMaxCellChars ? Text.left(kMaxCellChars) : Text;
}

} // namespace

// Runs queued before painting, because handlers and messages may run here.
void ListViewCore::PreparePaint()
{
    if (m_columns.Changed()) {
        FitColumns(-1, 0);
    }
    UpdateLayout();
    fitForScrollBar();
    if (ItemCount() > 0 && m_topIndex >= ItemCount()) {
        // When the top row lies past the end, the selected row, or else the first row, is selected
        // again so that the top row follows it.
        const tmylistitem *row = SelectedItem() ? SelectedItem() : FirstItem();
        selectAgain(row->Index());
    }
}

bool ListViewCore::FitForPaint()
{
    // When columns exist and a variable column type is set but no variable column is chosen,
    // nothing is fitted and the result is false. Otherwise the result tells whether the columns
    // were refitted.
    if (m_columns.Count() > 0 && SpalteVartyp != svKeine && SpalteVariabel < 0) {
        return false;
    }
    bool fitted = false;
    if (m_columns.Changed()) {
        FitColumns(-1, 0);
        fitted = true;
    }
    if (ZellenSelect) {
        return fitted;
    }
    layoutPass();
    return fitForScrollBar() || fitted;
}

bool ListViewCore::fitForScrollBar()
{
    // The columns are refitted only when it has changed whether all rows fit, or when Paint left
    // m_fitPending set. Once all rows fit, the top goes back to row 0.
    const bool all = computeAllVisible();
    if (all == m_allVisible && !m_fitPending) {
        return false;
    }
    m_fitPending = false;
    m_allVisible = all;
    if (all) {
        m_topIndex = 0;
    }
    FitColumns(-1, 0);
    return true;
}

void ListViewCore::selectAgain(int Position)
{
    // Through the writer's whole path, so that the top row moves as for a new selection.
    m_itemIndex = -1;
    SetItemIndex(Position);
}

QSize ListViewCore::PaintSize() const
{
    const QRect client = m_host.clientRect();
    // Example: columns 300 pixels wide in a 250-pixel client give 306, plus the scroll bar width
    // and 2 while the bar is shown.
    int width = std::max(m_columnsWidth + 6, client.width());
    if (!m_allVisible) {
        width += kVScrollWidth + 2;
    }
    return {width, client.height()};
}

void ListViewCore::Paint(TmyCanvas &Canvas)
{
    // The guard clears m_paintCanvas on every exit from Paint.
    m_paintCanvas = &Canvas;
    const auto done = qScopeGuard([this] { m_paintCanvas = nullptr; });
    // Work that may run handlers or show a message waits for PreparePaint.
    bool pending = m_columns.Changed();
    // In ZellenSelect mode, a true result from layoutPass also asks for a later pass.
    if (layoutPass() && ZellenSelect) {
        pending = true;
    }
    const QRect client = m_host.clientRect();
    const QRect inner = m_host.innerRect();
    const int header = m_headerVisible ? m_headerHeight : 0;
    // When it changes whether all rows fit, only the flag and the top row change here; the column
    // refit waits for fitForScrollBar through m_fitPending.
    const bool all = computeAllVisible();
    if (all != m_allVisible) {
        m_allVisible = all;
        if (all) {
            m_topIndex = 0;
        }
        m_fitPending = true;
        pending = true;
    }
    // The rows reach the wider of the columns and the client area left of the scroll bar, plus one
    // pixel.
    const int right = std::max(m_columnsWidth, client.width() - inner.left() - vScrollWidth()) + 1;
    const int rowsTop = inner.top() + header;
    const int bottom = inner.top() + inner.height();
    Canvas.SetBrushStyle(bsSolid);
    Canvas.SetBrushColor(m_host.shownEnabled() ? Color : clBtnFace);
    // The whole row area is filled first, so the space below the last row shows the view colour,
    // or the button face when the control is shown disabled.
    Canvas.FillRect(QRect(0, rowsTop, right, bottom - rowsTop));
    if (ItemCount() > 0 && m_topIndex >= ItemCount()) {
        pending = true;
    }
    if (m_animating) {
        paintAnimation(Canvas, right);
    }
    // During the animation, paintRows only works out the bottom row.
    paintRows(Canvas, m_animating ? -1 : right);

    VScrollBarState bar;
    bar.Visible = !m_allVisible;
    if (bar.Visible) {
        bar.Geometry = QRect(inner.left() + inner.width() - kVScrollWidth,
                             rowsTop,
                             kVScrollWidth,
                             bottom - rowsTop);
        bar.Max = m_contentHeight;
        bar.PageSize = bar.Geometry.height();
        const tmylistitem *top = m_items.GetItem(m_topIndex);
        // While tracking, the thumb follows m_trackPosition; otherwise it shows the top row's line
        // times the line height. A position past Max is shown as 0.
        bar.Position = m_tracking ? m_trackPosition : (top ? top->LineTop() : 0) * LineHeight();
        if (bar.Position > bar.Max) {
            bar.Position = 0;
        }
    }
    m_host.setVScrollBar(bar);
    if (m_headerVisible) {
        m_columns.DrawHeader(Canvas);
    }
    // The extra repaint lets PreparePaint do the deferred work before the next paint.
    if (pending) {
        m_host.repaint();
    }
}

// Right < 0 only works out the bottom row (the animation draws the rows itself).
void ListViewCore::paintRows(TmyCanvas &Canvas, int Right)
{
    const QRect inner = m_host.innerRect();
    const int lineHeight = LineHeight();
    const int bottom = inner.top() + inner.height();
    int y = inner.top() + (m_headerVisible ? m_headerHeight : 0);
    tmylistitem *row = m_items.GetItem(std::max(m_topIndex, 0));
    if (m_tracking && row && !m_allVisible) {
        // The rows follow the thumb pixel by pixel.
        y += row->LineTop() * lineHeight - m_trackPosition;
    }
    // The first drawn row is never shaded, wherever the view is scrolled to.
    bool alternate = true;
    bool cut = false;
    while (row && y < bottom) {
        const int height = rowHeight(row);
        // Rows of height 0 are skipped and do not switch the shading.
        if (height > 0) {
            if (Right >= 0) {
                const int position = row->Index();
                TOwnerDrawState state = odDefault;
                // A row looks selected only while the view has focus, unless SelectedImmer is set;
                // the focus frame always needs focus.
                if (position == m_itemIndex && (SelectedImmer || m_host.hasFocus())) {
                    state |= odSelected;
                }
                if (position == m_focusedIndex && m_host.hasFocus()) {
                    state |= odFocused;
                }
                if (alternate) {
                    // odReserved1 marks the unshaded rows; PaintRow shades the rows without it.
                    state |= odReserved1;
                }
                PaintRow(Canvas, position, state, QRect(0, y, Right, height));
            }
            y += height;
            // cut records whether the last drawn row runs past the bottom.
            cut = y > bottom;
            alternate = !alternate;
        }
        row = nextDrawn(row);
    }
    // m_bottomIndex is the last row shown in full. Example: if the loop ends at row 10 and row 9
    // was cut, the result is 10 - 1 - 1 = 8.
    m_bottomIndex = (row ? row->Index() : ItemCount()) - 1 - (cut ? 1 : 0);
}

void ListViewCore::paintAnimation(TmyCanvas &Canvas, int Right)
{
    const QRect inner = m_host.innerRect();
    const int height = m_host.clientRect().height();
    const int lineHeight = LineHeight();
    const int header = m_headerVisible ? m_headerHeight : 0;
    const tmylistitem *top = m_items.GetItem(m_topIndex);
    const int topLine = top ? top->LineTop() : 0;
    const double p = m_animPercent;
    for (const auto &[row, former] : m_animRows) {
        // Each row is placed between its former line and its current line relative to the top,
        // weighted by m_animPercent. Example: a former line of 5, a current line of 1 and 25
        // percent give (1 * 25 + 5 * 75) / 100 = 4 lines.
        const double line = ((row->LineTop() - topLine) * p + former * (100.0 - p)) / 100.0;
        const int y = int(std::lround(line * lineHeight)) + header + inner.top();
        // Rows that land above y = 1 or below the client height are not drawn.
        if (y < 1 || y > height) {
            continue;
        }
        const int position = row->Index();
        TOwnerDrawState state = odDefault;
        // Unlike paintRows, the animation shows the selection whether or not the view has focus.
        if (position == m_itemIndex) {
            state |= odSelected;
        }
        if (position == m_focusedIndex && m_host.hasFocus()) {
            state |= odFocused;
        }
        PaintRow(Canvas, position, state, QRect(0, y, Right, rowHeight(row)));
    }
}

void ListViewCore::PaintRow(TmyCanvas &Canvas,
                            int Position,
                            TOwnerDrawState State,
                            const QRect &Rect)
{
    tmylistitem *row = m_items.GetItem(Position);
    if (!row) {
        return;
    }
    // The outer canvas is saved and put back, so PaintRow works both inside Paint and on its own.
    TmyCanvas *before = m_paintCanvas;
    m_paintCanvas = &Canvas;
    const auto done = qScopeGuard([this, before] { m_paintCanvas = before; });
    applyFont(Canvas, m_font);
    const bool enabled = m_host.shownEnabled();
    const bool selected = State.testFlag(odSelected);
    const TColor selection = currentStil().FarbeHot;
    TColor back = clBtnFace;
    // An enabled selected row gets the hot colour, mixed half and half with the row's own back
    // colour when it has one. Other enabled rows use the first cell's colour, then the row's, then
    // the view Color. A disabled control uses the button face, or the hot colour for a selected
    // row (in ZellenSelect mode only when column 0 is selected).
    if (enabled && selected && !ZellenSelect) {
        back = row->ColorBack >= 0 ? MixColors(selection, TColor(row->ColorBack), 0.5f) : selection;
    } else if (enabled) {
        const tmyListZelle *first = row->Zellen().Items(0);
        if (first && first->ColorBack >= 0) {
            back = TColor(first->ColorBack);
        } else if (row->ColorBack >= 0) {
            back = TColor(row->ColorBack);
        } else {
            back = Color;
            // In a window-coloured or white view, rows without odReserved1 get kAlternate, which
            // shades every second drawn row.
            if ((Color == clWindow || Color == clWhite) && !State.testFlag(odReserved1)) {
                back = kAlternate;
            }
        }
    } else if (selected && (!ZellenSelect || m_colSelected == 0)) {
        back = selection;
    }

    if (OnDrawItem) {
        // OnDrawItem gets the font colour and brush already set and draws the whole row. Nothing
        // else is drawn, not even the focus frame.
        Canvas.SetFontColor(!enabled ? clBlack : (row->Enabled ? m_font.Color : clGray));
        Canvas.SetBrushColor(back);
        OnDrawItem(this, row, Rect, State);
        return;
    }
    // During the animation, only selected rows are filled here.
    if (!m_animating || selected) {
        Canvas.SetBrushStyle(bsSolid);
        Canvas.SetBrushColor(back);
        Canvas.FillRect(Rect);
    }
    Canvas.SetBrushStyle(bsClear);
    TFontStyles style = m_font.Style;
    if (row->Kursiv) {
        style |= fsItalic;
    }
    if (row->Fett() || row->TitelZeile) {
        style |= fsBold;
    }
    Canvas.SetFontStyle(style);

    const QRect inner = m_host.innerRect();
    const int innerRight = inner.left() + inner.width() - vScrollWidth();
    const int lastColumn = lastVisibleColumn(m_columns);
    const bool treeKind = m_typ == myListSub || m_typ == myListTree;
    int firstOffset = 1;
    int x = Rect.left();
    for (int i = 0; i < m_columns.Count(); ++i) {
        const tMyColumn *column = m_columns.GetColumn(i);
        const bool titleCell = row->TitelZeile && i == 0;
        if (!column->Visible() && !titleCell) {
            continue;
        }
        // The variable column and a title cell stretch to the right edge left of the scroll bar. A
        // title cell is drawn even when column 0 is hidden, and it ends the loop.
        const int width = i == m_varColumn || titleCell ? innerRight - x : column->Width;
        const QRect cell(x, Rect.top(), width, Rect.height());
        x += width;
        const tmyListZelle *zelle = row->Zellen().Items(i);

        // The cell's own back colour comes first, then the row's, then the row background.
        TColor cellBack = back;
        if (zelle && zelle->ColorBack >= 0) {
            cellBack = TColor(zelle->ColorBack);
        } else if (row->ColorBack >= 0) {
            cellBack = TColor(row->ColorBack);
        }
        // In ZellenSelect mode every cell is filled, and the selected column of the selected row
        // gets the hot colour.
        if (ZellenSelect && row->Enabled && !row->TitelZeile) {
            Canvas.SetBrushStyle(bsSolid);
            Canvas.SetBrushColor(selected && i == m_colSelected ? selection : cellBack);
            Canvas.FillRect(cell);
        }
        // Fixed columns get the header colour and a 3D frame, whatever the row's colours.
        if (column->fixed) {
            Canvas.SetBrushStyle(bsSolid);
            Canvas.SetBrushColor(HeaderColorBackEnd);
            Canvas.FillRect(cell);
            Canvas.Draw3DFrame(cell, clWhite, cl3DDkShadow);
        }
        Canvas.SetBrushStyle(bsClear);

        bool dropText = false;
        // Setting dropText suppresses the tree lines, check box, images and text of the cell.
        if (OnDrawZelleKomplett) {
            OnDrawZelleKomplett(this, row, i, cell, dropText);
        }
        // offset is the space in the first cell before the text. Example: a tree row at level 2
        // with check boxes has 1 + 15 + 3 * 13 + 15 = 70 pixels before any images.
        int offset = i == 0 ? 1 : 0;
        if (i == 0 && !dropText) {
            if (treeKind) {
                paintTreeLines(Canvas, row, Rect, cellBack);
                offset += 15;
                if (m_typ == myListTree) {
                    offset += (row->Level() + 1) * 13;
                }
            }
            if (m_checkbox) {
                const int bx = cell.left() + offset;
                // A row with Gruppe >= 0 gets a radio circle instead of a check box.
                if (row->Gruppe >= 0) {
                    Canvas.DrawRadioCircle(bx + 2, cell.top() + 2, row->Checked());
                } else if (row->Checkbox) {
                    Canvas.SetPenColor(m_font.Color);
                    Canvas.SetPenWidth(2);
                    Canvas.Rectangle(bx + 2, cell.top() + 2, bx + 14, cell.top() + 14);
                    Canvas.SetPenWidth(1);
                    if (row->Checked()) {
                        // A checked box is marked with two crossing lines.
                        Canvas.Line(bx + 4, cell.top() + 4, bx + 11, cell.top() + 11);
                        Canvas.Line(bx + 4, cell.top() + 10, bx + 11, cell.top() + 3);
                    }
                }
                offset += 15;
            }
            if (m_smallImages) {
                if (row->ImageIndex() >= 0) {
                    Canvas.DrawListImage(*m_smallImages,
                                         row->ImageIndex(),
                                         cell.left() + offset,
                                         cell.top(),
                                         true);
                    // The image and the state image each move the text right by the image width
                    // plus 2 or 3 pixels.
                    offset += m_smallImages->Width + 2;
                }
                if (row->StateIndex() >= 0) {
                    Canvas.DrawListImage(*m_smallImages,
                                         row->StateIndex(),
                                         cell.left() + offset + 1,
                                         cell.top(),
                                         row->Enabled);
                    offset += m_smallImages->Width + 3;
                }
            }
            // firstOffset is where the focus frame starts.
            firstOffset = offset;
        }

        const QString text = zelle && !dropText ? zelle->Text() : QString();
        // With SpaltenLinie, empty cells also go to OnDrawZelle.
        if (!text.isEmpty() || SpaltenLinie) {
            TColor fontColor = m_font.Color;
            // The cell's text colour comes first, then the row's, and a disabled row is grey
            // whatever either says.
            if (zelle && zelle->Color >= 0) {
                fontColor = TColor(zelle->Color);
            } else if (row->Color() >= 0) {
                fontColor = TColor(row->Color());
            }
            if (!row->Enabled) {
                fontColor = clGray;
            }
            Canvas.SetFontColor(fontColor);
            bool handled = false;
            if (OnDrawZelle) {
                OnDrawZelle(this, row, i, cell, handled);
            }
            if (!handled && !dropText) {
                if (titleCell) {
                    Canvas.TextRect(cell, cell.left() + offset, cell.top(), cutHuge(text));
                } else if (i == 0 && text == QStringLiteral("---")) {
                    const int middle = cell.top() + cell.height() / 2;
                    Canvas.LineColor(cell.left(),
                                     middle,
                                     Rect.left() + Rect.width() - 4,
                                     middle,
                                     fontColor);
                } else if (!column->WordWrap()) {
                    const qsizetype end = text.indexOf(kCrLf);
                    paintCellText(Canvas, row, i, end < 0 ? text : text.left(end), cell, offset);
                } else {
                    // Each wrapped line is drawn one LineHeight lower within the same cell width.
                    const QStringList lines = text.split(kCrLf);
                    QRect line = cell;
                    for (const QString &part : lines) {
                        paintCellText(Canvas, row, i, part, line, offset);
                        line.translate(0, LineHeight());
                    }
                }
            }
        }
        if (titleCell) {
            break;
        }
        // Every visible column except the last gets a grey line at its right edge.
        if (SpaltenLinie && i != lastColumn) {
            const int lineX = cell.left() + cell.width() - 1;
            Canvas.LineColor(lineX, cell.top(), lineX, cell.top() + cell.height(), clGray);
        }
        if (ZellenSelect && i == m_colSelected && State.testFlag(odFocused)) {
            Canvas.DrawFocusFrame(cell);
        }
    }

    if (!ZellenSelect && State.testFlag(odFocused)) {
        // The frame leaves out fixed columns: the part before one is framed on its own.
        const int end = Rect.left() + Rect.width() - 4;
        // Example: with a first offset of 40, a fixed column from 100 to 150 and the row ending at
        // 296, the frames span 39 to 100 and 150 to 296.
        int start = Rect.left() + firstOffset - 1;
        int left = Rect.left();
        for (int i = 0; i < m_columns.Count(); ++i) {
            const tMyColumn *column = m_columns.GetColumn(i);
            if (!column->Visible()) {
                continue;
            }
            const int columnRight = i == m_varColumn ? innerRight : left + column->Width;
            if (column->fixed) {
                if (left > start) {
                    Canvas.DrawFocusFrame(QRect(start, Rect.top(), left - start, Rect.height()));
                }
                start = std::max(start, columnRight);
            }
            left = columnRight;
        }
        if (end > start) {
            Canvas.DrawFocusFrame(QRect(start, Rect.top(), end - start, Rect.height()));
        }
    }
}

void ListViewCore::paintCellText(TmyCanvas &Canvas,
                                 const tmylistitem *Row,
                                 int Column,
                                 const QString &Text,
                                 const QRect &Cell,
                                 int Offset)
{
    QString text = cutHuge(Text);
    // Each tab becomes eight spaces before the text is fitted.
    text.replace(u'\t', QStringLiteral("        "));
    QString fitted;
    // The text is fitted to the cell width less the offset, and only the fitted text is drawn.
    FitTextToWidth(&Canvas, text, Cell.width() - Offset, fitted);
    TAlignmentH alignment = alHNone;
    if (const tmyListZelle *zelle = Row->Zellen().Items(Column)) {
        alignment = zelle->Alignment;
    }
    // The cell's own alignment wins; the column's is used when the cell sets none.
    if (alignment == alHNone) {
        alignment = AlignmentH(m_columns.GetColumn(Column)->Alignment());
    }
    const int textWidth = Canvas.TextWidth(fitted);
    int x = Cell.left() + Offset + 1;
    if (alignment == alHRight) {
        // Right-aligned text ends 3 pixels from the cell edge and ignores the offset. For centred
        // text, a 100-pixel cell with a 40-pixel text and offset 0 gives x = left + 29.
        x = Cell.left() + Cell.width() - textWidth - 3;
    } else if (alignment == alHCenter) {
        x = Cell.left() + Offset + std::max(1, (Cell.width() - Offset - textWidth) / 2 - 1);
    }
    Canvas.TextOut(x, Cell.top(), fitted);
}

void ListViewCore::paintTreeLines(TmyCanvas &Canvas,
                                  tmylistitem *Row,
                                  const QRect &Rect,
                                  TColor Back)
{
    const int level = Row->Level();
    // Tree rows indent 13 pixels per level; sub rows always start at the left.
    const int x0 = Rect.left() + (m_typ == myListTree ? level * 13 : 0);
    const int xm = x0 + 6;
    const int top = Rect.top();
    const int ym = top + 7;
    const int bottom = top + Rect.height();
    Canvas.SetPenWidth(1);
    Canvas.SetPenColor(clGray);
    if (level >= 1) {
        // The vertical line runs on to the bottom when a sibling follows; otherwise it stops at
        // the middle as an elbow.
        Canvas.DottedLine(xm, top, xm, Row->NextSibling() ? bottom : ym);
        Canvas.DottedLine(xm + 2, ym, xm + 7, ym);
    }
    // Draws an 11 x 11 box around (xm, ym) with a minus sign, plus a vertical bar when collapsed.
    // An expanded sub row gets a line down from the box; an expanded tree row gets a line across
    // to the children's indent and then down.
    if (Row->HasChildren()) {
        if (Row->Expanded() && m_typ == myListSub) {
            Canvas.DottedLine(xm, top + 13, xm, bottom);
        } else if (Row->Expanded()) {
            Canvas.DottedLine(xm + 6, ym, xm + 13, ym);
            Canvas.DottedLine(xm + 13, ym, xm + 13, bottom);
        }
        Canvas.SetBrushStyle(bsSolid);
        Canvas.SetBrushColor(Back);
        Canvas.Rectangle(xm - 5, ym - 5, xm + 6, ym + 6);
        Canvas.SetBrushStyle(bsClear);
        Canvas.SetPenColor(m_font.Color);
        Canvas.Line(xm - 3, ym, xm + 4, ym);
        if (!Row->Expanded()) {
            Canvas.Line(xm, ym - 3, xm, ym + 4);
        }
        Canvas.SetPenColor(clGray);
    }
    int x = xm;
    // For each ancestor that has a parent, a line runs through the whole row 13 pixels further
    // left per level, wherever that ancestor has a following sibling.
    for (const tmylistitem *a = Row->Parent(); a && a->Parent(); a = a->Parent()) {
        x -= 13;
        if (a->NextSibling()) {
            Canvas.DottedLine(x, top, x, bottom);
        }
    }
}

} // namespace frigano
