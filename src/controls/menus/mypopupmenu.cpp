/*
 * Runs a popup menu of TmyMenuItem entries. Items are added and owned through the menu, and they
 * can be counted, read and swapped by index. The menu can be shown at a point, again at the last
 * point, at the cursor or near a button. Every way of showing ends in Popup, which logs, fires
 * OnPopup, records the position and runs the menu.
 */
#include "mypopupmenu.h"

#include "mymenuitem.h"

#include "base/log.h"
#include "draw/screen.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include <optional>

namespace frigano {

namespace {

std::optional<QPoint> cursorPosition()
{
    // Without a primary screen the cursor is not read, and callers fall back to another point.
    if (!QGuiApplication::primaryScreen()) {
        return std::nullopt;
    }
    return QCursor::pos();
}

} // namespace

TmyPopupMenu::TmyPopupMenu(QWidget *Owner)
    : OwnerDrawMenu(Owner)
{ }

TmyPopupMenu::~TmyPopupMenu()
{
    ClearItems();
}

void TmyPopupMenu::SetCanModern(bool Value)
{
    m_canModern = Value;
    update();
}

void TmyPopupMenu::Popup(int X, int Y)
{
    LogW(QStringLiteral("Action"), QStringLiteral("Menu.Popup ") + Name(), 0);
    if (OnPopup) {
        OnPopup(this);
    }
    // Stored before exec, which blocks until the menu closes, so PopupAgain reuses this point.
    m_lastPosition = QPoint(X, Y);
    exec(m_lastPosition);
}

TmyMenuItem *TmyPopupMenu::AddItem(const QString &Caption, tbild Image)
{
    auto *item = new TmyMenuItem(this);
    if (!Caption.isEmpty()) {
        item->SetCaption(Caption);
    }
    item->SetImage(Image);
    addAction(item);
    return item;
}

void TmyPopupMenu::ClearItems()
{
    const QList<QAction *> all = actions();
    for (QAction *a : all) {
        removeAction(a);
        // Only actions the menu owns are deleted; actions parented elsewhere are just removed.
        if (a->parent() == this) {
            delete a;
        }
    }
}

int TmyPopupMenu::Count() const
{
    return int(actions().size());
}

TmyMenuItem *TmyPopupMenu::Items(int Index) const
{
    if (Index < 0 || Index >= Count()) {
        return nullptr;
    }
    return qobject_cast<TmyMenuItem *>(actions().at(Index));
}

void TmyPopupMenu::SwapItems(int I, int J)
{
    if (!SwapItemsAllowed(I, J, Count())) {
        return;
    }
    TmyMenuItem *a = Items(I);
    TmyMenuItem *b = Items(J);
    if (!a || !b) {
        return;
    }
    // Swaps the contents, not the actions: each QAction stays in its place and receives the
    // other's values through a parentless temporary.
    TmyMenuItem temp;
    TmyMenuItem::CopyMenuItem(*a, temp);
    TmyMenuItem::CopyMenuItem(*b, *a);
    TmyMenuItem::CopyMenuItem(temp, *b);
}

void TmyPopupMenu::PopupAt(const QPoint &Position)
{
    Popup(Position.x(), Position.y());
}

void TmyPopupMenu::PopupAgain()
{
    PopupAt(m_lastPosition);
}

void TmyPopupMenu::PopupAtCursor()
{
    PopupAt(cursorPosition().value_or(GetWorkArea().center()));
}

void TmyPopupMenu::PopupAtButton(QWidget *Button)
{
    if (!Button) {
        return;
    }
    const QPoint centre = Button->mapToGlobal(QPoint(Button->width() / 2, Button->height() / 2));
    PopupAt(PopupAtButtonPos(centre, cursorPosition()));
}

} // namespace frigano
