/*
 * Wraps the platform menu bar so that items can be appended as TmyMenuItem, counted, and read back
 * by index.
 */
#include "mymainmenu.h"

#include "mymenuitem.h"

namespace frigano {

tmyMainMenu::tmyMainMenu(QWidget *Owner)
    : QMenuBar(Owner)
{ }

tmyMainMenu::~tmyMainMenu() = default;

void tmyMainMenu::SetCanModern(bool Value)
{
    m_canModern = Value;
    update();
}

void tmyMainMenu::Add(TmyMenuItem *Item)
{
    if (!Item) {
        return;
    }
    Item->setParent(this);
    addAction(Item);
}

int tmyMainMenu::Count() const
{
    return int(actions().size());
}

TmyMenuItem *tmyMainMenu::Items(int Index) const
{
    if (Index < 0 || Index >= Count()) {
        return nullptr;
    }
    // qobject_cast yields nullptr for an action on the bar that is not a TmyMenuItem.
    return qobject_cast<TmyMenuItem *>(actions().at(Index));
}

} // namespace frigano
