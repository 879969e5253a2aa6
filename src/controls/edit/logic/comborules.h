#pragma once

#include "editkind.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Rules of the drop-down selection field without a window: item parts, the columns and rows
// of the drop-down list, its placement and the check text.

namespace frigano {

// One item split up. With tagged items and a "|" in the item, Tag is the text before the
// first "|" read as an integer (myStrToInt64Ex; no number gives -1) and Rest what follows;
// otherwise Tag is -1 and Rest the whole item. Shown is Rest up to its first "|", the text
// the field shows.
struct ComboItemParts
{
    bool HasTag = false;
    qint64 Tag = -1;
    QString Rest;
    QString Shown;
};
ComboItemParts comboItemParts(const QString &Item, bool TagItem);

// The items of a text cut at each CR, a LF right after a CR dropped; empty lines between two
// breaks stay, a break at the end makes no further item. An empty text gives none.
QStringList comboItemsFromText(const QString &Text);

// One column of the drop-down list.
struct ComboColumn
{
    QString Caption;
    EditAlignment Alignment = EditAlignment::Left;
};
// One column per "|"-separated part of KopfZeile, the part its caption; a part that begins
// with "-" makes a right-aligned column and loses the "-". Empty parts give columns without
// caption.
QList<ComboColumn> comboColumnsOfKopfZeile(const QString &KopfZeile);
// Without KopfZeile: one column per part of the first item (its "|" count plus one, less one
// for the tag of a tagged item), without captions, the first one in the field's alignment.
QList<ComboColumn> comboColumnsOfItem(const QString &FirstItem,
                                      bool TagItem,
                                      EditAlignment FieldAlignment);

// One row of the drop-down list: the key (a tagged item's tag) and the text that fills its
// cells ("|" between them).
struct ComboRow
{
    bool HasKey = false;
    qint64 Key = 0;
    QString Text;
};
QList<ComboRow> comboRows(const QStringList &Items, bool TagItem);
// The row selected when the list opens: the last one whose first cell equals the field's
// non-empty text; -1 when none does.
int comboSelectedRow(const QList<ComboRow> &Rows, const QString &FieldText);

// What the drop-down's place depends on, in screen pixels.
struct ComboDropDownMeasures
{
    // The field and the screen it is on, global coordinates.
    QRect Field;
    QRect Screen;
    // The list's header height (0 without KopfZeile) and line height.
    int HeaderHeight = 0;
    int LineHeight = 0;
    int ItemCount = 0;
    // The width the fitted columns need.
    int FittedWidth = 0;
};
// The drop-down window, global coordinates: below the field's lower-left corner (1 pixel to
// the left), header + items x line height + 4 high. When that reaches past the screen
// height - 100: with less than 100 pixels from its top to that line it opens upwards above
// the field, else it ends 50 pixels above the screen's bottom. As wide as max(field width
// + 2, fitted width + 20); past the screen width - 20 its right edge goes under the field's,
// and when that leaves the screen it runs from 10 to the screen width - 10. A list taller
// than the room above the field is cut to it, so the window stays on the screen.
QRect comboDropDownRect(const ComboDropDownMeasures &M);

// The check text of a read-only field whose text is no item: "%a: bitte auswählen|"
// + Caption, or "bitte auswählen" without caption.
QString comboCheckText(const QString &Caption);

} // namespace frigano
