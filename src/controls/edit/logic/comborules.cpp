/*
 * Windowless helpers that cut "|"-separated combo items into tag, rest and shown text, and split a
 * CR/LF text into items. They also build the drop-down's columns (from KopfZeile or the first
 * item) and its rows, find the row that matches the field, place the drop-down on the screen and
 * form the check text. Every function is free and works only on its arguments.
 */
#include "comborules.h"

#include "base/numformat.h"

namespace frigano {

ComboItemParts comboItemParts(const QString &Item, bool TagItem)
{
    ComboItemParts parts;
    parts.Rest = Item;
    const qsizetype bar = Item.indexOf(u'|');
    // Without TagItem the "|" found here is ignored, so the whole item is Rest.
    if (TagItem && bar >= 0) {
        parts.HasTag = true;
        parts.Tag = myStrToInt64Ex(Item.left(bar), false);
        parts.Rest = Item.mid(bar + 1);
    }
    // Shown is always taken from Rest: "7|Apfel|rot" with TagItem gives Tag 7, Rest "Apfel|rot",
    // Shown "Apfel"; without TagItem, Rest is the whole item and Shown is "7".
    const qsizetype next = parts.Rest.indexOf(u'|');
    parts.Shown = next < 0 ? parts.Rest : parts.Rest.left(next);
    return parts;
}

QStringList comboItemsFromText(const QString &Text)
{
    QStringList items;
    qsizetype start = 0;
    while (start < Text.length()) {
        const qsizetype cr = Text.indexOf(u'\r', start);
        if (cr < 0) {
            items.append(Text.mid(start));
            break;
        }
        items.append(Text.mid(start, cr - start));
        start = cr + 1;
        // Example "a\r\nb\r": cr at 1 gives "a" and start 2, where the LF is skipped to 3; cr at 4
        // gives "b" and start 5, which ends the loop, so there is no empty last item.
        if (start < Text.length() && Text.at(start) == u'\n') {
            ++start;
        }
    }
    return items;
}

QList<ComboColumn> comboColumnsOfKopfZeile(const QString &KopfZeile)
{
    QList<ComboColumn> columns;
    if (KopfZeile.isEmpty()) {
        return columns;
    }
    const QStringList parts = KopfZeile.split(u'|');
    for (const QString &part : parts) {
        ComboColumn column;
        column.Caption = part;
        if (part.startsWith(u'-')) {
            column.Caption = part.mid(1);
            column.Alignment = EditAlignment::Right;
        }
        columns.append(column);
    }
    return columns;
}

QList<ComboColumn> comboColumnsOfItem(const QString &FirstItem,
                                      bool TagItem,
                                      EditAlignment FieldAlignment)
{
    // "7|Apfel|rot" has two bars: 3 parts, less 1 for the tag with TagItem, so 2 columns.
    const int count = int(FirstItem.count(u'|')) + 1 - (TagItem ? 1 : 0);
    QList<ComboColumn> columns(qMax(count, 0));
    if (!columns.isEmpty()) {
        columns.first().Alignment = FieldAlignment;
    }
    return columns;
}

QList<ComboRow> comboRows(const QStringList &Items, bool TagItem)
{
    QList<ComboRow> rows;
    rows.reserve(Items.size());
    for (const QString &item : Items) {
        const ComboItemParts parts = comboItemParts(item, TagItem);
        // An item without a tag gets key 0 and HasKey false, so the key alone cannot tell it apart
        // from a tag of 0.
        rows.append({parts.HasTag, parts.HasTag ? parts.Tag : 0, parts.Rest});
    }
    return rows;
}

int comboSelectedRow(const QList<ComboRow> &Rows, const QString &FieldText)
{
    if (FieldText.isEmpty()) {
        return -1;
    }
    int selected = -1;
    for (int i = 0; i < Rows.size(); ++i) {
        const QString &text = Rows.at(i).Text;
        const qsizetype bar = text.indexOf(u'|');
        // No break: a later row with the same first cell overwrites the earlier one.
        if ((bar < 0 ? text : text.left(bar)) == FieldText) {
            selected = i;
        }
    }
    return selected;
}

QRect comboDropDownRect(const ComboDropDownMeasures &M)
{
    // Worked out relative to the screen's top-left corner.
    const QPoint origin = M.Screen.topLeft();
    const int screenWidth = M.Screen.width();
    const int screenHeight = M.Screen.height();
    const int pointX = M.Field.left() - origin.x();
    const int pointY = M.Field.top() + M.Field.height() - origin.y();
    const int fieldHeight = M.Field.height();
    const int fieldWidth = M.Field.width();

    // Example: screen height 1000, field top 800 and height 20, so pointY 820; 10 lines of 20 and
    // no header give a height of 204. 1024 exceeds 900, and 900 - 820 = 80 < 100, so the list
    // opens upwards: top = 820 - 204 - 20 = 596, ending at the field's top. With pointY 500 and a
    // height of 600, there is 400 of room, so the height becomes 1000 - 50 - 500 = 450.
    int left = pointX - 1;
    int top = pointY;
    qint64 height = qint64(M.HeaderHeight) + qint64(M.ItemCount) * M.LineHeight + 4;
    if (top + height > screenHeight - 100) {
        if (screenHeight - 100 - top < 100) {
            top = int(qMax<qint64>(qint64(top) - height - fieldHeight, 0));
            height = qMin<qint64>(height, pointY - fieldHeight - top);
        } else {
            height = screenHeight - 50 - top;
        }
    }
    // Example: screen width 1000, field at 900 and 80 wide, width 150: 899 + 150 > 980, so left =
    // 900 - 150 + 80 = 830 and the right edges line up.
    int width = qMax(fieldWidth + 2, M.FittedWidth + 20);
    if (left + width > screenWidth - 20) {
        left = pointX - width + fieldWidth;
        if (left < 0) {
            left = 10;
            width = screenWidth - 20;
        }
    }
    // The origin is added back for global coordinates; a negative height from the upward cut
    // becomes 0.
    return QRect(left + origin.x(), top + origin.y(), width, int(qMax<qint64>(height, 0)));
}

QString comboCheckText(const QString &Caption)
{
    const QString text = QStringLiteral("bitte auswählen");
    return Caption.isEmpty() ? text : QStringLiteral("%a: ") + text + u'|' + Caption;
}

} // namespace frigano
