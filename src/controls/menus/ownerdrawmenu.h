#pragma once

#include "menurules.h"
#include "mymenuitem.h"

#include <QList>
#include <QMenu>
#include <QPointer>
#include <QSize>

class QStyleOptionMenuItem;

namespace frigano {

// A menu that measures and draws its items itself (MenuMeasureItem, MenuDrawItem through a
// TmyCanvas) in the look of its menu tree: the sub-menus of TmyMenuItems, and TmyPopupMenu.
// Qt lays the items out with the sizes this menu gives and handles mouse and keys.
class OwnerDrawMenu : public QMenu
{
    Q_OBJECT
public:
    explicit OwnerDrawMenu(QWidget *Parent = nullptr);
    ~OwnerDrawMenu() override;

    // The item whose sub-menu this is; nullptr for a menu of its own.
    TmyMenuItem *ParentItem() const { return m_parentItem; }
    void SetParentItem(TmyMenuItem *Item) { m_parentItem = Item; }
    // CanModern of the tree: a menu of its own answers its own, a sub-menu that of the menu
    // showing its item (true when there is none).
    virtual bool MenuCanModern() const;

    // An item as measuring and drawing see it: a TmyMenuItem with all its fields; a plain
    // action with its text, shortcut and checked state, counted as having a handler.
    MenuItemView ViewOf(const QAction *Action) const;
    // The views of all items, in order.
    QList<MenuItemView> Views() const;
    // The size of an item, pixels; PlatformHeight is Qt's own height for it.
    QSize ItemSize(const QAction *Action, int PlatformHeight) const;
    // The action whose style option Qt built last (the one it is measuring).
    const QAction *StyledAction() const { return m_styled; }

protected:
    void initStyleOption(QStyleOptionMenuItem *option, const QAction *action) const override;
    void paintEvent(QPaintEvent *e) override;

private:
    QPointer<TmyMenuItem> m_parentItem;
    mutable const QAction *m_styled = nullptr;
};

} // namespace frigano
