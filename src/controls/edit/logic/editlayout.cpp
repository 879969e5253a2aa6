/*
 * Works out the pixel geometry the input field paints with: its automatic height, horizontal
 * scrolling, text origin, button and error-sign shapes, the paste menu caption and the lining-up
 * of caption columns. The free functions are pure arithmetic on widths and rectangles.
 * EditCore::LayoutText joins them per paint: it measures the text through the core's width
 * function, updates the core's scroll offset, origin and URL rectangles, and returns an
 * EditTextLayout describing what to draw. Because LayoutText stores m_scrollOffset and m_origin,
 * each paint starts from the previous paint's offset.
 */
#include "editlayout.h"

#include "editcore.h"

#include "base/numeric.h"

#include <QRegularExpression>

namespace frigano {

namespace {

int rightOf(const QRect &r)
{
    return r.x() + r.width();
}

int bottomOf(const QRect &r)
{
    return r.y() + r.height();
}

} // namespace

int editAutoHeight(int SampleHeight, bool Compact, bool Bordered)
{
    // Example: SampleHeight 13, not compact, bordered: max(16, 15) + 4 = 20; compact without
    // border: max(10, 15) = 15.
    return qMax(Compact ? 10 : 16, SampleHeight + 2) + (Bordered ? 4 : 0);
}

int editScrollOffset(int TextWidth, int CaretWidth, int RectWidth, int Current)
{
    // A caret left of RectWidth is visible from offset 0, so no scrolling is needed even when the
    // text is wider.
    if (TextWidth <= RectWidth || CaretWidth < RectWidth) {
        return 0;
    }
    // Caret position as drawn with the current offset; it is kept while it lies 3 to RectWidth - 3
    // pixels into the rectangle.
    const int caret = CaretWidth - Current;
    if (caret >= 3 && caret <= RectWidth - 3) {
        return Current;
    }
    // Example: caret at 250, rectangle 100 wide, current offset 0: the caret would sit at 250, so
    // the offset becomes 250 - 50 = 200 and the caret is drawn at 50.
    return CaretWidth - RectWidth / 2;
}

int editFittingOrigin(EditAlignment Alignment, int TextWidth, const QRect &Rect)
{
    switch (Alignment) {
    case EditAlignment::Left:
        return 1;
    case EditAlignment::Center:
        // The result is added to the rectangle's x by the caller. Example: x 2, width 100, text
        // 40: (102 - 40) / 2 = 31, so the text starts at 33.
        return (rightOf(Rect) - TextWidth) / 2;
    case EditAlignment::Right:
        // Same example right-aligned: 102 - 40 - 2 - 1 = 59, so the text runs from 61 to 101, one
        // pixel inside the right edge.
        return rightOf(Rect) - TextWidth - Rect.x() - 1;
    }
    return 1;
}

QRect editButtonRect(const QRect &Inner, int FieldHeight, bool Bordered, int ButtonWidth)
{
    return QRect(rightOf(Inner) - ButtonWidth,
                 Bordered ? 1 : 0,
                 ButtonWidth,
                 Bordered ? FieldHeight - 2 : FieldHeight);
}

QList<QPoint> editErrorLine(const QRect &TextRect, int FieldWidth, int BorderWidth)
{
    return {QPoint(TextRect.x(), bottomOf(TextRect)),
            QPoint(TextRect.x(), TextRect.y()),
            QPoint(FieldWidth - BorderWidth, TextRect.y())};
}

QString editPasteCaption(const QString &ClipboardText)
{
    const QString caption = QStringLiteral("einfügen");
    if (ClipboardText.isEmpty()) {
        return caption;
    }
    QString line = ClipboardText;
    // Only the first line is shown; "abc\r\ndef" gives "einfügen ( abc )".
    const qsizetype end = line.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    if (end >= 0) {
        line.truncate(end);
    }
    if (line.length() > 26) {
        // 24 characters plus "..." give 27, just over the 26-character limit the line must exceed
        // to be shortened.
        line = line.left(24) + QStringLiteral("...");
    }
    return caption + QStringLiteral(" ( ") + line + QStringLiteral(" )");
}

int editTwoLineWidth(const QString &Caption, const TextWidthFunction &TextWidth)
{
    int best = TextWidth(Caption);
    // Tries a break at each blank. Counting one unit per character, "Name des Kunden" gives 15
    // unbroken, 10 at the first blank and 8 at the second, so 8.
    for (qsizetype i = Caption.indexOf(u' '); i >= 0; i = Caption.indexOf(u' ', i + 1)) {
        best = qMin(best, qMax(TextWidth(Caption.left(i)), TextWidth(Caption.mid(i + 1))));
    }
    return best;
}

CaptionColumnPlan alignCaptionColumn(int X, const QList<CaptionColumnEntry> &Entries)
{
    using Art = CaptionColumnEntry::Art;
    CaptionColumnPlan plan;
    // Remembers per entry whether the first pass counted it, so the second pass places only those.
    QList<bool> counted(Entries.size(), false);
    for (qsizetype i = 0; i < Entries.size(); ++i) {
        const CaptionColumnEntry &e = Entries.at(i);
        if (!e.takesPart) {
            continue;
        }
        // Labels count while they overlap the captions found so far.
        counted[i] = e.art == Art::Label
                             ? RangesOverlap(e.left, e.left + e.width, X - plan.widest, X)
                             : e.left == X;
        // The first pass keeps entry order: widest grows as entries are counted, so a label is
        // tested against the widest caption seen before it.
        if (counted[i]) {
            plan.widest = qMax(plan.widest, e.width);
        }
    }
    for (qsizetype i = 0; i < Entries.size(); ++i) {
        const CaptionColumnEntry &e = Entries.at(i);
        const int least = e.art == Art::Memo ? 3 : 4;
        // All counted captions start at the same x, so the widest ends at X. Example: X 120,
        // offset 10, widest 80: Left 30; a value below 4 (memo 3) is raised to it.
        plan.lefts.append(counted[i] ? qMax(X - e.offset - plan.widest, least) : -1);
        plan.widen.append(counted[i] && e.art == Art::Feld && e.wrap && e.width != plan.widest);
    }
    return plan;
}

int EditCore::AutoHeight(bool Compact) const
{
    // Without a height function the sample counts as 0 and the height falls back to the minimums.
    const int sample = m_measures.textHeight ? m_measures.textHeight(kEditHeightSample) : 0;
    return editAutoHeight(sample, Compact, m_bordered);
}

EditTextLayout EditCore::LayoutText(const EditPaintFrame &Frame)
{
    EditTextLayout out;
    const QRect &r = Frame.TextRect;
    // Kept for later use outside this paint, as the text rectangle of the last layout.
    m_textRect = r;
    const QString measured = measuredText();
    const int width = textWidth(measured);
    // Caret and selection positions are measured on measuredText(), while the strings drawn below
    // come from m_text.
    const int caretWidth = textWidth(measured.left(m_caret));
    if (width > r.width()) {
        m_scrollOffset = editScrollOffset(width, caretWidth, r.width(), m_scrollOffset);
        m_origin = -m_scrollOffset;
    } else {
        m_scrollOffset = 0;
        m_origin = editFittingOrigin(m_alignment, width, r);
    }
    out.ScrollOffset = m_scrollOffset;
    out.Origin = m_origin;
    out.TextX = r.x() + m_origin;

    const int start = SelStart();
    const int length = SelLength();
    if (length > 0) {
        out.SelectedX = out.TextX + textWidth(measured.left(start));
        out.AfterX = out.SelectedX + textWidth(measured.mid(start, length));
    }
    if (m_kind == na_passwort) {
        // Dots are spaced by the width of "A"; dot i is centred at TextX + i * cell + cell / 2, at
        // the rectangle's vertical middle.
        const int cell = textWidth(QStringLiteral("A"));
        const int y = r.y() + r.height() / 2;
        for (int i = 0; i < m_text.length(); ++i) {
            out.Dots.append(QPoint(out.TextX + i * cell + cell / 2, y));
        }
    } else if (length > 0) {
        out.Before = m_text.left(start);
        out.Selected = m_text.mid(start, length);
        out.After = m_text.mid(start + length);
    } else {
        out.Before = m_text;
    }

    if (m_text.isEmpty() && !m_textHint.isEmpty()) {
        out.HintShown = true;
        out.HintX = m_alignment == EditAlignment::Left
                            ? r.x() + 2
                            : r.x() + editFittingOrigin(m_alignment, textWidth(m_textHint), r);
    }
    if (m_focused && m_caretVisible) {
        out.CaretShown = true;
        const int x = caretWidth + r.x() + m_origin;
        // The caret runs from y 2 to one pixel above the text rectangle's bottom edge, at the
        // caret's measured width past the origin.
        out.Caret = QLine(x, 2, x, bottomOf(r) - 1);
    }
    if (m_detectUrls) {
        const int y = bottomOf(r) - 2;
        for (EditUrl &url : m_urls) {
            // Start is 1-based, so the text before the address is left(Start - 1).
            const int x1 = out.TextX + textWidth(m_text.left(url.Start - 1));
            const int x2 = x1 + textWidth(m_text.mid(url.Start - 1, url.Length));
            out.UrlLines.append(QLine(x1, y, x2, y));
            url.Rect = QRect(QPoint(x1, 1), QPoint(x2, y));
        }
    }
    // The error sign needs a border, an error, an enabled field and a frame not shown disabled.
    if (m_bordered && m_fehler && m_enabled && !Frame.Gesperrt) {
        out.ErrorLine = editErrorLine(r, Frame.FieldWidth, Frame.BorderWidth);
    }
    return out;
}

} // namespace frigano
