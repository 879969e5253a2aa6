/*
 * Exercises the menu widgets built on Qt menus, TmyPopupMenu, TmyMenuItem and tmyMainMenu, inside
 * a UI fixture that answers the modal loop of a shown popup. Before each popup that is shown,
 * answerNextModal queues steps such as choose or closeBox, which act on the open menu and close it
 * so the Popup call returns. The tests then check callbacks, remembered positions, log lines in
 * debug.lines and the layout Qt computes from the owner-drawn measures. Item fields, swapping and
 * the views of sub-menu items are checked through the public writers.
 */
#include "controls/menus/mymainmenu.h"
#include "controls/menus/mymenuitem.h"
#include "controls/menus/mypopupmenu.h"

#include "base/bildnamen.h"
#include "draw/stil.h"

#include "support/uitest.h"

#include <QCursor>
#include <QTest>

namespace frigano {
namespace {

using MenusTest = test::UiTest;
using test::closeBox;
using test::inspect;

// Clicks the item in the shown menu.
test::ModalStep choose(QMenu &menu, QAction *item)
{
    // The step runs once the menu is shown and clicks the centre of the item's geometry; the menu
    // is captured by reference, so it must outlive the step.
    return inspect([&menu, item](QWidget *) {
        QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, menu.actionGeometry(item).center());
    });
}

int countLines(const QStringList &lines, const QString &line)
{
    // QStringList::count returns qsizetype; the cast lets the result compare against int literals.
    return int(lines.count(line));
}

TEST_F(MenusTest, ItemClickAndPopupAreLoggedOnce)
{
    TmyPopupMenu menu;
    menu.SetName(QStringLiteral("pmList"));
    TmyMenuItem *save = menu.AddItem(QStringLiteral("Speichern"), bi_save);
    save->SetName(QStringLiteral("mnuSave"));
    int clicks = 0;
    int popups = 0;
    save->OnClick = [&](QObject *sender) {
        EXPECT_EQ(sender, save);
        ++clicks;
    };
    menu.OnPopup = [&](QObject *) { ++popups; };
    // Queued before Popup, which returns only after this step has clicked the item.
    answerNextModal({choose(menu, save)});
    menu.Popup(100, 120);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(menu.LastPosition(), QPoint(100, 120));
    // Exactly one line each shows that the popup and the click are not logged twice.
    EXPECT_EQ(countLines(debug.lines, QStringLiteral("[Action] Menu.Popup pmList")), 1);
    EXPECT_EQ(countLines(debug.lines,
                         QStringLiteral("[UserAction] Menuitem.Click mnuSave Text:Speichern")),
              1);
}

TEST_F(MenusTest, QtLaysItemsOutWithTheOwnMeasures)
{
    TmyPopupMenu menu;
    TmyMenuItem *a = menu.AddItem(QStringLiteral("Neu"));
    menu.AddItem(QStringLiteral("Laden"));
    TmyMenuItem *c = menu.AddItem(QStringLiteral("Ende"));
    TmyMenuItem *line = menu.AddItem(QStringLiteral("-"));
    EXPECT_TRUE(line->isSeparator());
    // Polishing and adjusting the size makes Qt compute the action geometries from the item
    // measures.
    menu.ensurePolished();
    menu.adjustSize();
    // The flat look with the 16-pixel images: 22 high, separators 4.
    EXPECT_EQ(menu.actionGeometry(a).height(), 22);
    EXPECT_EQ(menu.actionGeometry(line).height(), 4);
    // Items in one menu share a width, so the short "Ende" is as wide as "Neu".
    EXPECT_EQ(menu.actionGeometry(c).width(), menu.actionGeometry(a).width());
    // That shared width equals ItemSize for item 1, "Laden", the longest caption.
    EXPECT_EQ(menu.actionGeometry(a).width(), menu.ItemSize(menu.Items(1), 0).width());

    // A property change lays the menu out again.
    currentStil().MenueWert = 30;
    // SetChecked only causes the new layout; the expected height of 30 comes from MenueWert.
    c->SetChecked(true);
    menu.adjustSize();
    EXPECT_EQ(menu.actionGeometry(c).height(), 30);
}

TEST_F(MenusTest, ItemFieldsAndTheirWriters)
{
    TmyMenuItem item;
    EXPECT_EQ(item.ColorBack(), kNoColorBack);
    EXPECT_TRUE(item.CaptionAccelerator());
    EXPECT_EQ(item.ImageIndex(), -1);

    item.SetCaption(QStringLiteral("Tom & Jerry"));
    EXPECT_EQ(item.text(), QStringLiteral("Tom & Jerry"));
    item.SetCaptionAccelerator(false);
    // Turning the accelerator off doubles '&' in both Caption and text, and turning it off a
    // second time does not double it again.
    EXPECT_EQ(item.Caption(), QStringLiteral("Tom && Jerry"));
    EXPECT_EQ(item.text(), QStringLiteral("Tom && Jerry"));
    item.SetCaptionAccelerator(false);
    EXPECT_EQ(item.Caption(), QStringLiteral("Tom && Jerry"));
    item.SetCaption(QStringLiteral("Größe € & Ω"));
    // Non-ASCII characters are kept while the ampersand is still doubled.
    EXPECT_EQ(item.text(), QStringLiteral("Größe € && Ω"));

    item.SetTitel(true);
    // A title is always disabled.
    EXPECT_FALSE(item.isEnabled());

    item.SetImage(bi_Serviceauftrag);
    // bi_Serviceauftrag is stored as bi_serviceEinsatz, and the image index follows the stored
    // name.
    EXPECT_EQ(item.Image(), bi_serviceEinsatz);
    EXPECT_EQ(item.ImageIndex(), ImageIndexOfBild(bi_serviceEinsatz));

    // Checked is the item's own: a click does not toggle it.
    item.SetChecked(true);
    item.setEnabled(true);
    item.trigger();
    EXPECT_TRUE(item.Checked());
}

TEST_F(MenusTest, SwapExchangesFieldsAndIgnoresBadIndexes)
{
    TmyPopupMenu menu;
    TmyMenuItem *a = menu.AddItem(QStringLiteral("Eins"), bi_ok);
    TmyMenuItem *b = menu.AddItem(QStringLiteral("Zwei"));
    a->SetCheckbox(true);
    a->Tag = 7;
    int clicked = 0;
    a->OnClick = [&](QObject *) { clicked = 1; };
    b->setEnabled(false);

    // SwapItems moves the fields between the objects, not the objects: Items(0) is still a, now
    // with b's caption, enabled state, check box and image.
    menu.SwapItems(0, 1);
    EXPECT_EQ(menu.Items(0), a);
    EXPECT_EQ(a->Caption(), QStringLiteral("Zwei"));
    EXPECT_FALSE(a->isEnabled());
    EXPECT_FALSE(a->Checkbox());
    EXPECT_EQ(a->Image(), bi_none);
    EXPECT_EQ(a->ImageIndex(), -1);
    EXPECT_EQ(b->Caption(), QStringLiteral("Eins"));
    EXPECT_TRUE(b->Checkbox());
    EXPECT_EQ(b->Image(), bi_ok);
    EXPECT_EQ(b->ImageIndex(), ImageIndexOfBild(bi_ok));
    EXPECT_EQ(b->Tag, 7);
    // The click handler moved too: triggering b runs the handler set on a.
    b->trigger();
    EXPECT_EQ(clicked, 1);

    // An index past the end is ignored and leaves both items as they were.
    menu.SwapItems(0, 2);
    EXPECT_EQ(a->Caption(), QStringLiteral("Zwei"));
    EXPECT_EQ(b->Caption(), QStringLiteral("Eins"));
    EXPECT_EQ(menu.Count(), 2);
    menu.ClearItems();
    EXPECT_EQ(menu.Count(), 0);
}

TEST_F(MenusTest, PopupAtButtonOpensAtTheMouseNearTheButton)
{
    QWidget window;
    window.setGeometry(100, 100, 400, 300);
    QWidget button(&window);
    button.setGeometry(50, 50, 80, 24);
    window.show();
    // The centre of the 80 x 24 button in global coordinates.
    const QPoint centre = button.mapToGlobal(QPoint(40, 12));

    TmyPopupMenu menu;
    menu.AddItem(QStringLiteral("Eins"))->OnClick = [](QObject *) {};
    // 30 and 10 are within 80 and 50 of the centre, so the menu opens at the mouse.
    QCursor::setPos(centre + QPoint(30, 10));
    answerNextModal({closeBox()});
    menu.PopupAtButton(&button);
    EXPECT_EQ(menu.LastPosition(), centre + QPoint(30, 10));

    // 200 pixels away is outside the range, so the menu opens at the button's centre.
    QCursor::setPos(centre + QPoint(200, 0));
    answerNextModal({closeBox()});
    menu.PopupAtButton(&button);
    EXPECT_EQ(menu.LastPosition(), centre);

    answerNextModal({closeBox()});
    // PopupAgain reopens at the last position, even though the cursor has not moved back.
    menu.PopupAgain();
    EXPECT_EQ(menu.LastPosition(), centre);

    // No modal answer is queued and the log count below stays 3, so a null button shows no popup.
    menu.PopupAtButton(nullptr);
    // The menu has no name, so each logged popup line ends after "Popup ".
    EXPECT_EQ(countLines(debug.lines, QStringLiteral("[Action] Menu.Popup ")), 3);
}

TEST_F(MenusTest, MainMenuSubMenusAreOwnerDrawn)
{
    tmyMainMenu bar;
    auto *projekt = new TmyMenuItem;
    projekt->SetCaption(QStringLiteral("Projekt"));
    auto *laden = new TmyMenuItem;
    laden->SetCaption(QStringLiteral("Laden..."));
    laden->SetImage(bi_Open);
    auto *line = new TmyMenuItem;
    line->SetCaption(QStringLiteral("-"));
    projekt->Add(laden);
    projekt->Add(line);
    bar.Add(projekt);

    EXPECT_EQ(bar.Count(), 1);
    EXPECT_EQ(bar.Items(0), projekt);
    EXPECT_EQ(projekt->Count(), 2);
    EXPECT_EQ(projekt->Items(0), laden);
    // An item with children gets an OwnerDrawMenu as its sub-menu, which points back to that item.
    auto *sub = qobject_cast<OwnerDrawMenu *>(projekt->SubMenu());
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->ParentItem(), projekt);
    // The last item of the sub-menu is marked lastVisible, so a trailing separator is not drawn.
    EXPECT_TRUE(sub->ViewOf(line).lastVisible);
    EXPECT_FALSE(sub->ViewOf(laden).lastVisible);
    // laden has no OnClick, so its view has no handler.
    EXPECT_TRUE(sub->ViewOf(laden).hasHandler == false);
    EXPECT_TRUE(sub->MenuCanModern());
    // CanModern is set on the bar and read through the sub-menu, which follows the bar's setting.
    bar.SetCanModern(false);
    EXPECT_FALSE(sub->MenuCanModern());
}

TEST_F(MenusTest, LookAtAPopup)
{
    TmyPopupMenu menu;
    menu.SetName(QStringLiteral("pmShot"));
    TmyMenuItem *titel = menu.AddItem(QStringLiteral("Ansicht"));
    titel->SetTitel(true);
    TmyMenuItem *farbig = menu.AddItem(QStringLiteral("Ansicht und Druck &farbig"), bi_Farbe);
    farbig->SetCheckbox(true);
    farbig->SetChecked(true);
    farbig->OnClick = [](QObject *) {};
    TmyMenuItem *grenzen = menu.AddItem(QStringLiteral("Druckgrenzen anzeigen"), bi_DruckGrenze);
    grenzen->SetCheckbox(true);
    grenzen->OnClick = [](QObject *) {};
    menu.AddItem(QStringLiteral("-"));
    TmyMenuItem *drucker = menu.AddItem(QStringLiteral("&Drucker einrichten..."), bi_Drucker);
    drucker->OnClick = [](QObject *) {};
    drucker->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
    menu.AddItem(QStringLiteral("Layout bearbeiten"));
    answerNextModal({inspect([&](QWidget *) {
                         // Making drucker active before the shot captures it drawn as selected.
                         menu.setActiveAction(drucker);
                         const QString file = test::saveShot(&menu, QStringLiteral("menu_popup"));
                         // A non-empty file name counts as a saved shot.
                         EXPECT_FALSE(file.isEmpty());
                     }),
                     closeBox()});
    // closeBox runs after the shot and closes the menu, so PopupAt returns.
    menu.PopupAt(QPoint(50, 50));
}

} // namespace
} // namespace frigano
