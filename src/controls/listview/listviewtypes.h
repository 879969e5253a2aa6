#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

namespace frigano {

class ListViewCore;
class TIniFile2;
class tmylistitem;

// Kind of a list view, in stored order. Setting myListCheckbox stores myListNormal and
// switches the view's Checkbox on; myListAblauf and myListTabelle are never used.
enum tmylisttype : quint8 {
    myListNormal,
    myListSub,
    myListTree,
    myListCheckbox,
    myListAblauf,
    myListTabelle
};

// How a column sorts; styNone: not sortable.
enum tmysorttype : quint8 { styNone, styText, styZahl, styDatum, styUser };

// How the column widths fill the view.
enum tmySpaltevartyp : quint8 { svSpalte, svKeine, svScrollbar, svMehrere };

// Alignment of a column.
enum TAlignment : quint8 { taLeftJustify, taRightJustify, taCenter };

// Alignment of a cell; alHNone takes the column's.
enum TAlignmentH : quint8 { alHNone, alHLeft, alHRight, alHCenter };

// taLeftJustify -> alHLeft, taRightJustify -> alHRight, taCenter -> alHCenter, else alHNone.
TAlignmentH AlignmentH(TAlignment Value);

// Row events: the view and the row (nullptr possible where the Parts say so).
using tmyItemEvent = std::function<void(ListViewCore *Sender, tmylistitem *li)>;
// Veto of a cell selection: ok comes preset true.
using tmyitemCanZelleEvent
        = std::function<void(ListViewCore *Sender, tmylistitem *li, int Spalte, bool &ok)>;
// Per row read from or written to an ini store, with the row's section name.
using TmylistItemLoad = std::function<void(TIniFile2 &t, const QString &nr, tmylistitem *li)>;
using TmylistItemSave = std::function<void(TIniFile2 &t, const QString &nr, tmylistitem *li)>;

} // namespace frigano
