/*
 * Widget-free rules behind check boxes, radio buttons and group boxes. They cover state clamping
 * and click cycles, auto sizes, the inner rectangle of a group box, splitting and finding radio
 * items written as "tag|image|caption", and the layout of a radio grid. They also give the tab
 * stop and arrow key targets. Each function takes numbers or texts and returns a state, size,
 * index or rectangles.
 */
#include "choicerules.h"

#include "base/numformat.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace frigano {

int CheckBoxState(int Value, bool AllowGrayed)
{
    // Negative values become 0, 3 and above become 1, and 2 becomes 1 unless grayed is allowed:
    // (2, false) gives 1, (2, true) gives 2.
    if (Value < 0) {
        return 0;
    }
    if (Value >= 3 || (Value == 2 && !AllowGrayed)) {
        return 1;
    }
    return Value;
}

int CheckBoxClickState(int State, bool AllowGrayed)
{
    // With grayed allowed a click cycles 0 to 2 to 1 to 0, and any other state goes to 0; without
    // it 1 goes to 0 and everything else to 1.
    if (AllowGrayed) {
        switch (State) {
        case 0:
            return 2;
        case 2:
            return 1;
        default:
            return 0;
        }
    }
    return State == 1 ? 0 : 1;
}

QSize CheckBoxAutoSize(bool HasCaption, int CaptionWidth, int TextHeight, bool HasImage)
{
    // An image adds 20 in width either way; e.g. caption 40, text height 13, with image: 40 + 17 +
    // 20 = 77 by 16.
    const int image = HasImage ? 20 : 0;
    if (!HasCaption) {
        return QSize(19 + image, 17);
    }
    return QSize(CaptionWidth + 17 + image, TextHeight + 3);
}

QSize RadioButtonAutoSize(int CaptionWidth, int TextHeight, int BildWidth)
{
    // The caption counts at least 20 wide; e.g. caption 10, text 13, image 16: 20 + 21 + 18 = 59
    // by 17.
    int w = std::max(CaptionWidth, 20) + 21;
    if (BildWidth > 0) {
        w += BildWidth + 2;
    }
    return QSize(w, TextHeight + 4);
}

QRect GroupBoxInnerRect(const QRect &Client, bool Border, int ImageHeight, int CaptionHeight)
{
    QRect r = Client;
    if (!Border) {
        return r;
    }
    // A border insets the client by 3 on each side and pushes the top below the image (height + 1)
    // and the caption (height + 2). The top is capped at bottom + 1, giving an empty rectangle
    // rather than an inverted one.
    r.adjust(3, 3, -3, -3);
    int top = r.top();
    if (ImageHeight > 0) {
        top = std::max(top, ImageHeight + 1);
    }
    if (CaptionHeight > 0) {
        top = std::max(top, CaptionHeight + 2);
    }
    r.setTop(std::min(top, r.bottom() + 1));
    return r;
}

RadioItem SplitRadioItem(const QString &Text, bool ItemHasTag, bool ItemBild)
{
    RadioItem item;
    QString rest = Text;
    // Tag and image are each taken only when their flag is set and a '|' follows; "5|ok|Yes" with
    // both flags gives tag "5", image "ok", caption "Yes", while "Yes" stays the caption.
    if (ItemHasTag) {
        const qsizetype bar = rest.indexOf(u'|');
        if (bar >= 0) {
            item.hasTag = true;
            item.tag = rest.left(bar);
            rest = rest.mid(bar + 1);
        }
    }
    if (ItemBild) {
        const qsizetype bar = rest.indexOf(u'|');
        if (bar >= 0) {
            item.hasImage = true;
            item.image = rest.left(bar);
            rest = rest.mid(bar + 1);
        }
    }
    item.caption = rest;
    return item;
}

int RadioItemTag(const QString &Text, bool ItemHasTag)
{
    const RadioItem item = SplitRadioItem(Text, ItemHasTag, false);
    if (!item.hasTag) {
        return -1;
    }
    // The 64-bit value is clamped into int, so a huge tag gives INT_MAX or INT_MIN.
    const qint64 tag = myStrToInt64Ex(item.tag, false);
    return int(std::clamp<qint64>(tag,
                                  std::numeric_limits<int>::min(),
                                  std::numeric_limits<int>::max()));
}

namespace {

int findIn(const QStringList &texts, const QString &value)
{
    // Three passes from strict to loose: exact, case-insensitive, case-insensitive prefix. The
    // first hit of the strictest pass wins, and in a non-empty list an empty value matches at the
    // latest in the prefix pass.
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (texts.at(i) == value) {
            return int(i);
        }
    }
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (texts.at(i).compare(value, Qt::CaseInsensitive) == 0) {
            return int(i);
        }
    }
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (texts.at(i).startsWith(value, Qt::CaseInsensitive)) {
            return int(i);
        }
    }
    return -1;
}

} // namespace

int FindRadioItem(const QStringList &Items, const QString &Value, bool ItemHasTag, bool ItemBild)
{
    // Whole item texts are tried before captions, so a value written as "tag|caption" finds its
    // item directly.
    const int whole = findIn(Items, Value);
    if (whole >= 0) {
        return whole;
    }
    QStringList captions;
    captions.reserve(Items.size());
    for (const QString &item : Items) {
        captions.append(SplitRadioItem(item, ItemHasTag, ItemBild).caption);
    }
    return findIn(captions, Value);
}

QList<QRect> RadioGridRects(const RadioGridInput &In)
{
    QList<QRect> rects;
    if (In.count <= 0) {
        return rects;
    }
    const int columns = std::max(In.columns, 1);
    // Items fill columns top to bottom; e.g. 7 items in 3 columns give 3 rows, with columns of 3,
    // 3 and 1.
    const int rows = (In.count + columns - 1) / columns;
    const int top = In.inner.top() + In.captionFontInc;
    // Rows share the inner height below the caption offset, less 2; firstY centres the first
    // button in its row.
    const int rowHeight = (In.inner.top() + In.inner.height() - top - 2) / rows;
    const int firstY = top + int(std::nearbyint((rowHeight - In.firstButtonHeight) / 2.0));
    // Fixed columns share the width less 11. With itemSize each column instead starts after the
    // previous one's widest caption plus 20, at least 20, and a gap of 6.
    const int columnWidth = (In.width - 11) / columns;
    const int firstX = In.border ? 8 : 1;

    QList<int> columnStart;
    if (In.itemSize) {
        int start = firstX;
        for (int c = 0; c * rows < In.count; ++c) {
            columnStart.append(start);
            int widest = 20;
            for (int i = c * rows; i < std::min((c + 1) * rows, In.count); ++i) {
                widest = std::max(widest, In.captionWidths.value(i) + 20);
            }
            start += widest + 6;
        }
    }
    for (int i = 0; i < In.count; ++i) {
        const int column = i / rows;
        const int row = i % rows;
        const int y = row * rowHeight + firstY;
        if (In.itemSize) {
            rects.append(
                    QRect(columnStart.at(column), y, In.captionWidths.value(i) + 20, rowHeight - 1));
        } else {
            rects.append(QRect(column * columnWidth + firstX, y, columnWidth, rowHeight - 1));
        }
    }
    return rects;
}

bool RadioButtonTabStop(bool Checked, bool SetHasChecked)
{
    // Tab stop when checked, or when no button of the set is checked so that the group stays
    // reachable.
    return Checked || !SetHasChecked;
}

int RadioButtonArrowTarget(int Index, int Count, quint16 VirtualKey)
{
    if (Count <= 0) {
        return -1;
    }
    switch (VirtualKey) {
    // Keys 37 and 38 step back, 39 and 40 forward, wrapping at both ends; e.g. index 0 of 4 goes
    // back to 3. Other keys give -1.
    case 37:
    case 38:
        return (Index - 1 + Count) % Count;
    case 39:
    case 40:
        return (Index + 1) % Count;
    default:
        return -1;
    }
}

} // namespace frigano
