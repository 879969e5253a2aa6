/*
 * Menus that measure and paint their own items while QMenu keeps layout, mouse and key handling.
 * Every OwnerDrawMenu uses one shared proxy style, whose item size comes from ItemSize for the
 * action whose style option Qt built last; initStyleOption records that action in m_styled just
 * before Qt asks for the size. ViewOf turns one action into a MenuItemView, and Views collects
 * them in action order so the gutter width is computed over the whole menu. paintEvent fills the
 * background, draws each visible item in the repaint region with MenuDrawItem and frames the menu
 * in grey. The flat or classic look comes from MenuCanModern, which a sub-menu takes from the menu
 * or menu bar that shows its parent item.
 */
#include "ownerdrawmenu.h"

#include "menudraw.h"
#include "mymainmenu.h"
#include "mymenuitem.h"

#include "draw/canvas.h"
#include "draw/stil.h"

#include <QKeySequence>
#include <QPaintEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

namespace frigano {

namespace {

// Gives Qt's menu layout the sizes of the owner-drawn items and a one-pixel frame.
class MenuStyle : public QProxyStyle
{
public:
    QSize sizeFromContents(ContentsType type,
                           const QStyleOption *option,
                           const QSize &size,
                           const QWidget *widget) const override
    {
        if (type == CT_MenuItem) {
            if (const auto *menu = qobject_cast<const OwnerDrawMenu *>(widget)) {
                // Qt calls initStyleOption for an action just before it asks for that action's
                // size, so StyledAction names the item being measured; with no styled action, or
                // in a menu of another class, Qt's own size is kept.
                if (const QAction *action = menu->StyledAction()) {
                    return menu->ItemSize(action, size.height());
                }
            }
        }
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    }

    int pixelMetric(PixelMetric metric,
                    const QStyleOption *option,
                    const QWidget *widget) const override
    {
        switch (metric) {
        // One pixel of panel matches the grey rectangle paintEvent draws at the widget's edge;
        // with no margins the items start right inside that frame.
        case PM_MenuPanelWidth:
            return 1;
        case PM_MenuHMargin:
        case PM_MenuVMargin:
        case PM_MenuDesktopFrameWidth:
            return 0;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }
};

QStyle *menuStyle()
{
    // One for every menu of the process; it lives as long as the process.
    static QStyle *style = new MenuStyle;
    return style;
}

} // namespace

OwnerDrawMenu::OwnerDrawMenu(QWidget *Parent)
    : QMenu(Parent)
{
    // Without this style Qt would lay the items out with its own sizes instead of
    // MenuMeasureItem's.
    setStyle(menuStyle());
    // Every separator keeps its place; only MenuDrawItem leaves one out.
    setSeparatorsCollapsible(false);
}

OwnerDrawMenu::~OwnerDrawMenu() = default;

bool OwnerDrawMenu::MenuCanModern() const
{
    if (!m_parentItem) {
        return true;
    }
    const QList<QObject *> shownIn = m_parentItem->associatedObjects();
    // The first associated object that is an OwnerDrawMenu or a tmyMainMenu decides; through the
    // recursive call a sub-menu of a sub-menu climbs up to the top of its tree. Other kinds of
    // objects are skipped.
    for (QObject *o : shownIn) {
        if (const auto *menu = qobject_cast<const OwnerDrawMenu *>(o)) {
            return menu->MenuCanModern();
        }
        if (const auto *bar = qobject_cast<const tmyMainMenu *>(o)) {
            return bar->CanModern();
        }
    }
    return true;
}

MenuItemView OwnerDrawMenu::ViewOf(const QAction *Action) const
{
    MenuItemView view;
    view.enabled = Action->isEnabled();
    view.separator = Action->isSeparator();
    view.shortcut = Action->shortcut().toString(QKeySequence::NativeText);
    if (const auto *item = qobject_cast<const TmyMenuItem *>(Action)) {
        view.myItem = true;
        view.caption = item->Caption();
        view.titel = item->Titel();
        view.checkbox = item->Checkbox();
        view.radio = item->RadioItem();
        view.checked = item->Checked();
        view.isDefault = item->Default();
        view.hasSubItems = item->Count() > 0;
        view.hasHandler = bool(item->OnClick);
        view.colorBack = item->ColorBack();
        view.imageIndex = item->ImageIndex();
        if (item->OnDrawBild) {
            // The handler expects a non-const sender, so the item itself is passed as the sender
            // from inside the closure.
            auto *sender = const_cast<TmyMenuItem *>(item);
            view.drawBild = [sender](TmyCanvas &canvas, const QRect &rect, bool selected) {
                sender->OnDrawBild(sender, canvas, rect, selected);
            };
        }
    } else {
        view.caption = Action->text();
        view.checked = Action->isChecked();
        view.hasSubItems = Action->menu() != nullptr;
        view.hasHandler = true;
    }
    // Only a sub-menu works out lastVisible; a menu of its own leaves the field at its default.
    // Example: actions A (shown), B (hidden), C (hidden): nothing shown follows A, so A is the
    // last visible item.
    if (m_parentItem && Action->isVisible()) {
        const QList<QAction *> all = actions();
        view.lastVisible = true;
        for (qsizetype i = all.indexOf(const_cast<QAction *>(Action)) + 1; i < all.size(); ++i) {
            if (all.at(i)->isVisible()) {
                view.lastVisible = false;
                break;
            }
        }
    }
    return view;
}

QList<MenuItemView> OwnerDrawMenu::Views() const
{
    QList<MenuItemView> views;
    const QList<QAction *> all = actions();
    for (const QAction *a : all) {
        views.append(ViewOf(a));
    }
    return views;
}

QSize OwnerDrawMenu::ItemSize(const QAction *Action, int PlatformHeight) const
{
    // Every call builds the views of all items so the gutter, and with it each item's size, is the
    // same for the whole menu; a canvas without a painter serves only for measuring.
    const MenuLook look = CurrentMenuLook(MenuCanModern());
    TCanvasOri canvas;
    return MenuMeasureItem(canvas,
                           ViewOf(Action),
                           MenuGutterWidth(Views(), look),
                           look,
                           PlatformHeight);
}

void OwnerDrawMenu::initStyleOption(QStyleOptionMenuItem *option, const QAction *action) const
{
    QMenu::initStyleOption(option, action);
    // m_styled is mutable because Qt declares this override const.
    m_styled = action;
}

void OwnerDrawMenu::paintEvent(QPaintEvent *e)
{
    const MenuLook look = CurrentMenuLook(MenuCanModern());
    const QList<QAction *> all = actions();
    const QList<MenuItemView> views = Views();
    const MenuGutter gutter = MenuGutterWidth(views, look);
    QPainter p(this);
    TCanvasOri canvas(&p);
    canvas.SetBrushStyle(bsSolid);
    canvas.SetBrushColor(look.flat ? currentStil().MenueHintergrund : currentStil().FarbeForm);
    canvas.FillRect(rect());
    for (qsizetype i = 0; i < all.size(); ++i) {
        const QRect r = actionGeometry(all.at(i));
        // Views and actions both come from actions() in the same order, so index i refers to the
        // same item in both lists. Hidden items, items with no geometry and items outside the
        // region being repainted are skipped.
        if (!all.at(i)->isVisible() || r.isEmpty() || !e->region().intersects(r)) {
            continue;
        }
        MenuDrawItem(canvas, views.at(i), r, gutter, look, all.at(i) == activeAction());
    }
    canvas.SetBrushStyle(bsClear);
    canvas.SetPenStyle(psSolid);
    canvas.SetPenWidth(1);
    canvas.SetPenColor(clGray);
    canvas.Rectangle(0, 0, width(), height());
}

} // namespace frigano
