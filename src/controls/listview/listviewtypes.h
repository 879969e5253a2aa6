#pragma once

#include "controls/core/logic/alignment.h"

#include "draw/inputcodes.h"

#include <QFlags>
#include <QRect>
#include <QString>
#include <QtGlobal>

#include <functional>

namespace frigano {

class ListViewCore;
class TIniFile2;
class TmyColumns;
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

// Alignment of a cell; alHNone takes the column's.
enum TAlignmentH : quint8 { alHNone, alHLeft, alHRight, alHCenter };

// taLeftJustify -> alHLeft, taRightJustify -> alHRight, taCenter -> alHCenter, else alHNone.
TAlignmentH AlignmentH(TAlignment Value);

// Owner-draw state of a row, as the class library numbers it: odDefault always, odSelected
// for the selected row, odFocused for the focused row while the view has the focus, and
// odReserved1 on every second drawn row (the rows drawn without the alternate shading).
// odDisabled: an input field drawn disabled.
enum TOwnerDrawStateFlag : quint16 {
    odSelected = 0x0001,
    odDisabled = 0x0004,
    odFocused = 0x0010,
    odDefault = 0x0020,
    odReserved1 = 0x0400
};
Q_DECLARE_FLAGS(TOwnerDrawState, TOwnerDrawStateFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TOwnerDrawState)

// The shape of the mouse cursor over the view.
enum class ListCursor : quint8 { Default, HorizontalSplit };

// Windows virtual-key codes the list view handles.
namespace vk {
constexpr quint16 Return = 13;
constexpr quint16 Escape = 27;
constexpr quint16 Space = 32;
constexpr quint16 Prior = 33;
constexpr quint16 Next = 34;
constexpr quint16 End = 35;
constexpr quint16 Home = 36;
constexpr quint16 Left = 37;
constexpr quint16 Up = 38;
constexpr quint16 Right = 39;
constexpr quint16 Down = 40;
constexpr quint16 KeyA = 65;
constexpr quint16 KeyI = 73;
constexpr quint16 Multiply = 106;
constexpr quint16 Add = 107;
constexpr quint16 Subtract = 109;
constexpr quint16 Divide = 111;
constexpr quint16 F3 = 114;
constexpr quint16 F4 = 115;
constexpr quint16 OemPlus = 187;
constexpr quint16 OemMinus = 189;
} // namespace vk

// Row events: the view and the row (nullptr possible where the Parts say so).
using tmyItemEvent = std::function<void(ListViewCore *Sender, tmylistitem *li)>;
// Veto of a cell selection: ok comes preset true.
using tmyitemCanZelleEvent
        = std::function<void(ListViewCore *Sender, tmylistitem *li, int Spalte, bool &ok)>;
// Per row read from or written to an ini store, with the row's section name.
using TmylistItemLoad = std::function<void(TIniFile2 &t, const QString &nr, tmylistitem *li)>;
using TmylistItemSave = std::function<void(TIniFile2 &t, const QString &nr, tmylistitem *li)>;
// Compares two rows of a styUser column: negative i1 before i2, 0 equal, positive after.
using TmySortproc = std::function<int(tmylistitem *i1, tmylistitem *i2, int spalte)>;
// A question about a row (may it move, may it be dragged).
using tmyitemBoolEvent = std::function<bool(ListViewCore *Sender, tmylistitem *li)>;
// Draws a whole row on the view's canvas (ListViewCore::Canvas) in Rect.
using tmyDrawItemEvent = std::function<
        void(ListViewCore *Sender, tmylistitem *Item, const QRect &Rect, TOwnerDrawState State)>;
// Draws cell Zelle of a row in R; setting handeld keeps the view from drawing the text.
using tmyDrawZellEvent = std::function<
        void(ListViewCore *Sender, tmylistitem *Item, int Zelle, const QRect &R, bool &handeld)>;
// The class library's drag events. Source and Target are the other party: for a list view
// its ListViewCore, for any other control what the control passes; compared by identity.
using TStartDragEvent = std::function<void(ListViewCore *Sender)>;
using TDragOverEvent = std::function<
        void(ListViewCore *Sender, const void *Source, int X, int Y, TDragState State, bool &Accept)>;
using TDragDropEvent = std::function<void(ListViewCore *Sender, const void *Source, int X, int Y)>;
using TEndDragEvent = std::function<void(ListViewCore *Sender, const void *Target, int X, int Y)>;
// The header's resize event: the view's columns as sender.
using TColumnsEvent = std::function<void(TmyColumns *Sender)>;

} // namespace frigano
