/*
 * TmyColumns runs the header band of the list view: mouse moves look for a column border to drag,
 * presses either mark a column as pressed or open the column menu, and releases either finish a
 * resize or turn an unmoved press into HeaderClick. Several fields carry state from one call to
 * the next. m_resizeColumn is set by HeaderMouseMove and read by the press and release. m_resizing
 * and m_resized track a drag, and m_pressX holds the press position. m_menuColumn and m_menu are
 * filled by OpenHeaderMenu and used by HeaderMenuClick, so a menu must be opened before its
 * entries are clicked. DrawHeader and DrawHeaderCell paint the band from the same column widths.
 */
#include "mycolumns.h"

#include "listviewcore.h"
#include "listviewhost.h"
#include "mylistitem.h"

#include "base/textcollector.h"

#include "draw/canvas.h"
#include "draw/stil.h"

#include <algorithm>

namespace frigano {

namespace {

// Translation context for every header menu caption passed to TranslateText.
const QString kMenuContext = QStringLiteral("systemview");

} // namespace

// Pressed drives the aqua fill in DrawHeaderCell, so clearing it on every column before a new
// press leaves at most that column highlighted.
void TmyColumns::ClearPressed()
{
    for (const auto &column : m_columns) {
        column->Pressed = false;
    }
}

// Width kept free at the right edge for the menu button: 0 without HeaderMenu or when the host is
// not shownEnabled, otherwise the image width plus 2, taken from the view's Smallimages when set
// and from the style's 16-pixel list when not; 16-wide images give 18.
int TmyColumns::menuArea() const
{
    if (!m_view->HeaderMenu || !m_view->Host().shownEnabled()) {
        return 0;
    }
    const TImageList *images = m_view->Smallimages();
    return (images ? images->Width : currentStil().Bilder16.Width) + 2;
}

// Walks the visible columns from x 0 and answers the first whose right edge lies beyond X; hidden
// columns take no width and the variable column ends at VarRight. With widths 50 and 80, X 60
// passes edge 50 and stops at column 1 (right edge 130); an X past every edge gives -1.
int TmyColumns::columnAt(int X, int VarRight) const
{
    int edge = 0;
    for (int i = 0; i < Count(); ++i) {
        const tMyColumn *column = GetColumn(i);
        if (!column->Visible()) {
            continue;
        }
        const int right = i == m_view->VarColumn() ? VarRight : edge + column->Width;
        if (right > X) {
            return i;
        }
        edge = right;
    }
    return -1;
}

void TmyColumns::HeaderMouseMove(int X, int Y)
{
    // The view never scrolls sideways: content x and client x are one.
    m_moveX = X;
    ListViewHost &host = m_view->Host();
    if (m_resizing) {
        tMyColumn *column = GetColumn(m_resizeColumn);
        if (!column) {
            m_resizing = false;
            return;
        }
        // The new width runs from the column's left edge to the pointer but never below MinWidth:
        // left edge 100, pointer 140 and MinWidth 20 give 40.
        column->Width = std::max(m_moveX - column->LeftEdge(), column->MinWidth);
        if (m_view->SpalteVartyp == svSpalte && m_view->VarColumn() >= 0) {
            // The free width goes to the former variable column; from now on the resized
            // column is the one that takes it.
            m_view->SpalteVariabel = m_view->VarColumn();
            m_view->FitColumns(-1, 0);
            m_view->SpalteVariabel = m_resizeColumn;
        }
        m_view->Repaint();
        // Tells HeaderMouseUp that the drag really changed a width, so OnHeaderResize fires only
        // then.
        m_resized = true;
        return;
    }
    // While a column is pressed no border is looked for; the repaint only keeps the pressed cell
    // drawn.
    if (PressedColumn() >= 0) {
        m_view->Repaint();
        return;
    }
    if (Y <= m_view->HeaderHeight()) {
        int taken = -1;
        int edge = 0;
        // A border counts as hit from two pixels left of it to three pixels right of it.
        const auto near = [this](int Edge) { return Edge - 2 <= m_moveX && m_moveX <= Edge + 3; };
        // The last column's border is never offered, and the search stops at the first hit: with
        // edges 50 and 130, pointer x 52 picks column 0.
        for (int i = 0; i < Count() - 1 && taken < 0; ++i) {
            const tMyColumn *column = GetColumn(i);
            if (!column->Visible()) {
                continue;
            }
            edge += column->Width;
            if (near(edge)) {
                taken = i;
                // A column shrunk to nothing right after it can be widened again.
                const tMyColumn *next = GetColumn(i + 1);
                if (i + 1 < Count() - 1 && next->Visible() && next->Width < 2
                    && near(edge + next->Width)) {
                    taken = i + 1;
                }
            }
        }
        // Remembered for the next press, which starts a drag of this column; -1 means no border is
        // under the pointer.
        m_resizeColumn = taken;
        host.setCursorShape(taken >= 0 ? ListCursor::HorizontalSplit : ListCursor::Default);
    } else if (m_resizeColumn >= 0 && host.cursorShape() == ListCursor::HorizontalSplit) {
        host.setCursorShape(ListCursor::Default);
    }
}

void TmyColumns::HeaderMouseDown(Qt::MouseButton Button, int X, int)
{
    m_pressX = X;
    // Each press starts with no resize seen and no menu column.
    m_resized = false;
    m_menuColumn = -1;
    if (Button == Qt::RightButton) {
        if (m_view->HeaderMenu) {
            OpenHeaderMenu(X);
        }
        return;
    }
    if (Button != Qt::LeftButton) {
        return;
    }
    // A border found by the last move turns this press into a drag, and no column is pressed.
    if (m_resizeColumn >= 0) {
        m_resizing = true;
        return;
    }
    if (!m_view->ItemsSortierbar()) {
        return;
    }
    ClearPressed();
    const int area = menuArea();
    // The variable column reaches to the client width less the menu area, so a press to the right
    // of it, inside that area, opens the menu instead of pressing a column.
    const int varRight = m_view->Host().clientRect().width() - area;
    int edge = 0;
    for (int i = 0; i < Count(); ++i) {
        tMyColumn *column = GetColumn(i);
        if (!column->Visible()) {
            continue;
        }
        const bool variable = i == m_view->VarColumn();
        const int right = variable ? varRight : edge + column->Width;
        if (variable && area > 0 && X >= right) {
            OpenHeaderMenu(X);
            return;
        }
        if (right > X) {
            m_menuColumn = i;
            column->Pressed = true;
            break;
        }
        edge = right;
    }
    m_view->Repaint();
}

void TmyColumns::HeaderMouseUp(Qt::MouseButton Button, int X)
{
    if (m_resizing) {
        tMyColumn *column = GetColumn(m_resizeColumn);
        // A drag that leaves a hideable column narrower than 10 pixels hides it, but only in views
        // that have the header menu.
        if (m_view->HeaderMenu && column && column->Visible() && column->CanInVisible
            && column->Width < 10) {
            column->SetVisible(false);
        }
        m_resizing = false;
        if (m_resized && m_view->OnHeaderResize) {
            m_view->OnHeaderResize(this);
        }
        m_resized = false;
        // The columns are fitted again after every drag, whether or not the width changed.
        m_view->FitColumns(-1, 0);
        return;
    }
    if (Button != Qt::LeftButton) {
        return;
    }
    const int column = columnAt(X, m_view->Host().clientRect().width());
    // A click counts only when the release lands on the pressed column at exactly the press x; any
    // sideways travel cancels it.
    if (column >= 0 && GetColumn(column)->Pressed && X == m_pressX) {
        HeaderClick(column);
    }
    ClearPressed();
    m_view->Repaint();
}

void TmyColumns::OpenHeaderMenu(int X)
{
    const int inner = m_view->Host().innerRect().width();
    // The variable column is taken to end before the menu area, as it does on screen.
    m_menuColumn = columnAt(X, inner - menuArea());
    // The best-width entries are disabled when no column lies under the pointer or when it is the
    // SpalteVariabel column.
    const bool widthOk = m_menuColumn >= 0 && m_menuColumn != m_view->SpalteVariabel;
    m_menu.clear();
    // The returned pointer is used before the next add, since appending may move the entries.
    const auto add = [this](HeaderMenuEntry::Kind Kind, const QString &Caption, bool Enabled) {
        HeaderMenuEntry entry;
        entry.kind = Kind;
        entry.Caption = TranslateText(Caption, kMenuContext);
        entry.Enabled = Enabled;
        m_menu.append(entry);
        return &m_menu.last();
    };
    add(HeaderMenuEntry::Kind::Title, QStringLiteral("Spaltenbreite"), true)->Image = bi_width;
    add(HeaderMenuEntry::Kind::BestWidth, QStringLiteral("optimale Breite bestimmen"), widthOk);
    add(HeaderMenuEntry::Kind::BestWidthWithCaption,
        QStringLiteral("optimale Breite bestimmen (inklusive Überschrift)"),
        widthOk);
    add(HeaderMenuEntry::Kind::Title, QStringLiteral("sichtbare Spalten"), true);
    for (int i = 0; i < Count(); ++i) {
        const tMyColumn *column = GetColumn(i);
        HeaderMenuEntry *entry = add(HeaderMenuEntry::Kind::Column,
                                     column->Caption(),
                                     column->CanInVisible && Count() > 1);
        entry->Image = column->Image;
        entry->Checkable = column->CanInVisible;
        entry->Checked = column->CanInVisible && column->Visible();
        // Default marks the column the menu was opened over.
        entry->Default = i == m_menuColumn;
        entry->Column = i;
    }
    m_view->Host().popupHeaderMenu(m_menu);
}

// Entry indexes m_menu as built by the last OpenHeaderMenu; an index outside it is ignored.
void TmyColumns::HeaderMenuClick(int Entry)
{
    if (Entry < 0 || Entry >= m_menu.size()) {
        return;
    }
    // A copy is taken because m_menu is cleared at the end.
    const HeaderMenuEntry entry = m_menu.at(Entry);
    TmyCanvas &canvas = m_view->Host().canvas();
    // The header font is set first, so that TextWidth measures captions the way they are drawn.
    ListViewCore::applyFont(canvas, m_view->HeaderFont());
    switch (entry.kind) {
    case HeaderMenuEntry::Kind::Title:
        return;
    case HeaderMenuEntry::Kind::Column:
        if (tMyColumn *column = GetColumn(entry.Column)) {
            // Checked holds the state at the time the menu opened, so the click sets the opposite.
            column->SetVisible(!entry.Checked);
        }
        m_view->Repaint();
        if (m_view->OnHeaderChangeMenu) {
            m_view->OnHeaderChangeMenu(m_view);
        }
        break;
    case HeaderMenuEntry::Kind::BestWidth:
    case HeaderMenuEntry::Kind::BestWidthWithCaption:
        if (tMyColumn *column = GetColumn(m_menuColumn)) {
            // The width starts at 10. With the caption included it adds 14 for the sort arrow,
            // then takes the widest cell over all rows, then adds 5: a caption of 60 with sorting
            // gives 74, a widest cell of 90 raises it to 90, and the column ends at 95.
            int width = 10;
            if (entry.kind == HeaderMenuEntry::Kind::BestWidthWithCaption) {
                width = std::max(width,
                                 canvas.TextWidth(column->Caption())
                                         + (column->Sort != styNone ? 14 : 0));
            }
            for (int p = 0; p < m_view->ItemCount(); ++p) {
                width = std::max(width, m_view->Items().GetItem(p)->GetCellWidth(m_menuColumn));
            }
            column->Width = width + 5;
        }
        break;
    }
    // Title entries returned above; every other entry relays, fits and repaints the columns.
    m_view->LayoutChanged(true);
    m_view->FitColumns(-1, 0);
    m_view->Repaint();
    m_menu.clear();
}

// The band is filled with a gradient in the modern style and with button face otherwise. Visible
// cells are then laid side by side from x 0, and the menu icon goes 17 pixels from the right edge
// when the menu area is shown.
void TmyColumns::DrawHeader(TmyCanvas &Canvas)
{
    ListViewHost &host = m_view->Host();
    const QRect client = host.clientRect();
    const QRect inner = host.innerRect();
    const int top = inner.top();
    const int height = m_view->HeaderHeight();
    ListViewCore::applyFont(Canvas, m_view->HeaderFont());
    Canvas.SetPenColor(clBlack);
    Canvas.SetPenWidth(1);
    const QRect band(0, top, client.width(), height);
    if (currentStil().Modern) {
        Canvas.GradientRect(band, m_view->HeaderColorBack, m_view->HeaderColorBackEnd, 0);
    } else {
        Canvas.SetBrushStyle(bsSolid);
        Canvas.SetBrushColor(clBtnFace);
        Canvas.FillRect(band);
    }
    const TImageList &images = currentStil().Bilder16;
    const int area = m_view->HeaderMenu && host.shownEnabled() ? images.Width + 2 : 0;
    int x = 0;
    for (int i = 0; i < Count(); ++i) {
        const tMyColumn *column = GetColumn(i);
        if (!column->Visible()) {
            continue;
        }
        int width = column->Width;
        if (i == m_view->VarColumn()) {
            // The variable column takes what ColumnsWidth leaves and is stretched to the inner
            // width when that falls short. With ColumnsWidth 300, x 200 and area 18 it gets 82;
            // since 200 + 82 - 18 = 264 is below an inner width of 400, it becomes 200.
            width = m_view->ColumnsWidth() - x - area;
            if (x + width - area < inner.width()) {
                width = inner.width() - x;
            }
        }
        DrawHeaderCell(Canvas, i, QRect(x, top, width, height));
        x += width;
    }
    if (area > 0) {
        Canvas.DrawListImage(images,
                             host.imageIndexOfBild(bi_menu),
                             client.width() - 17,
                             top + 1,
                             true);
    }
}

// The cell is laid out from its left edge: the logo (column 0 only), a 12-pixel slot for the sort
// arrow in sortable columns, the column image, then the caption.
void TmyColumns::DrawHeaderCell(TmyCanvas &Canvas, int Column, const QRect &Rect)
{
    const tMyColumn *column = GetColumn(Column);
    if (!column) {
        return;
    }
    ListViewHost &host = m_view->Host();
    if (column->Pressed) {
        Canvas.SetBrushStyle(bsSolid);
        Canvas.SetBrushColor(clAqua);
        Canvas.FillRect(Rect);
    }
    Canvas.SetBrushStyle(bsClear);
    Canvas.SetFontColor(column->HeaderTextColor());
    Canvas.Draw3DFrame(Rect, clWhite, cl3DDkShadow);
    const TImageList &images = m_view->Smallimages() ? *m_view->Smallimages()
                                                     : currentStil().Bilder16;
    int left = Rect.left();
    const int top = Rect.top();
    if (Column == 0 && m_view->Logo != bi_none) {
        Canvas.DrawListImage(images, host.imageIndexOfBild(m_view->Logo), left + 1, top + 1, true);
        left += images.Width + 2;
    }
    if (column->Sort != styNone && m_view->ItemsSortierbar()) {
        QString arrow = QStringLiteral("PFEILNIX");
        // Sortable columns that are not the sort column show PFEILNIX; the sort column shows up or
        // down.
        if (Column == m_view->SortSpalte()) {
            arrow = m_view->SortUp() ? QStringLiteral("PFEILUP") : QStringLiteral("PFEILDO");
        }
        const QImage image = host.sortArrow(arrow);
        if (!image.isNull()) {
            Canvas.Draw(left - 2, top + 3, image);
        }
        left += 12;
    } else {
        left += 1;
    }
    if (column->Image != bi_none) {
        Canvas.DrawListImage(images, host.imageIndexOfBild(column->Image), left + 1, top + 1, true);
        left += images.Width + 2;
    }
    if (column->CaptionShow) {
        const int right = Rect.left() + Rect.width();
        const int textWidth = Canvas.TextWidth(column->Caption());
        int x = left + 1;
        if (column->Alignment() == taRightJustify) {
            x = std::max(left, right - textWidth - 3);
        } else if (column->Alignment() == taCenter) {
            // Centred text: left 20, right 120 and text 40 give 20 + (100 - 40 - 2) / 2 = 49.
            x = left + std::max(0, (right - left - textWidth - 2) / 2);
        }
        Canvas.TextRect(Rect, x, top + 2, column->Caption());
    }
}

} // namespace frigano
