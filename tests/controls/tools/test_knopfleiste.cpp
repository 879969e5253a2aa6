/*
 * Tests the button bar of five buttons (new, edit, save, cancel, delete), which switches a detail
 * panel and a list view between browse and edit mode. The fixture wires all five actions to record
 * their index, shows the form and enters browse mode. The visible and enabled helpers read each
 * button's state in index order. In browse mode only new and edit show, and the list enables edit
 * for an enabled row. In edit mode save, cancel and delete show, the panel appears and the list is
 * disabled.
 */
#include "controls/tools/knopfleiste.h"

#include "controls/buttons/mybtn.h"
#include "controls/listview/mylistitem.h"
#include "controls/listview/mylistview.h"
#include "controls/panels/mypanel.h"

#include "support/uitest.h"

#include <QTest>

namespace frigano {
namespace {

class KnopfleisteTest : public test::UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        form.resize(400, 300);
        detail = new TMyPanel(&form);
        view = new Tmylistview(&form);
        bar = new tKnopfleiste(&form);
        bar->SetPanelInhalt(detail);
        bar->SetView(view);
        for (int i = 0; i < kKnopfAnzahl; ++i) {
            TNotifyEvent action = [this, i](QObject *sender) {
                // The buttons send the bar, the list's double click the list.
                EXPECT_TRUE(sender == bar || sender == view);
                clicked.append(i);
            };
            // The events are listed in button index order, so a click on button i records i.
            TNotifyEvent *targets[] = {&bar->onNeu,
                                       &bar->onEdit,
                                       &bar->onSave,
                                       &bar->onCancel,
                                       &bar->onDel};
            *targets[i] = action;
        }
        form.show();
        // Every test starts in browse mode on a shown form.
        bar->SetEditMode(false);
    }

    QList<bool> visible() const
    {
        QList<bool> list;
        for (int i = 0; i < kKnopfAnzahl; ++i) {
            list.append(bar->Knopf(i)->Visible());
        }
        return list;
    }
    QList<bool> enabled() const
    {
        QList<bool> list;
        for (int i = 0; i < kKnopfAnzahl; ++i) {
            list.append(bar->Knopf(i)->Enabled());
        }
        return list;
    }

    QWidget form;
    TMyPanel *detail = nullptr;
    Tmylistview *view = nullptr;
    tKnopfleiste *bar = nullptr;
    QList<int> clicked;
};

TEST_F(KnopfleisteTest, BrowseShowsNeuAndBearbeitenAndEditModeTheOtherThree)
{
    // The bar is 26 high and sits at the form's bottom edge.
    EXPECT_EQ(bar->height(), 26);
    EXPECT_EQ(bar->y() + bar->height(), form.height());
    EXPECT_EQ(visible(), QList<bool>({true, true, false, false, false}));
    EXPECT_TRUE(bar->Knopf(kn_Neu)->Enabled());
    EXPECT_FALSE(bar->Knopf(kn_Bearbeiten)->Enabled());
    EXPECT_FALSE(detail->isVisibleTo(&form));
    EXPECT_EQ(bar->Knopf(kn_Neu)->x(), 2);
    // Neighbouring buttons overlap by one pixel: the second starts at 2 plus the first's width
    // minus 1.
    EXPECT_EQ(bar->Knopf(kn_Bearbeiten)->x(), 2 + bar->Knopf(kn_Neu)->width() - 1);
    EXPECT_EQ(bar->Knopf(kn_Loeschen)->objectName(), QStringLiteral("loeschen"));

    QTest::mouseClick(bar->Knopf(kn_Neu), Qt::LeftButton);
    EXPECT_EQ(clicked, QList<int>({kn_Neu}));

    // In edit mode the first visible button, save, moves to x 2.
    bar->SetEditMode(true);
    EXPECT_EQ(visible(), QList<bool>({false, false, true, true, true}));
    EXPECT_TRUE(detail->isVisibleTo(&form));
    EXPECT_EQ(bar->Knopf(kn_Speichern)->x(), 2);
    bar->SetenSave(false);
    bar->SetenDel(true);
    // With save off and delete on, save, cancel and delete read false, true and true.
    EXPECT_EQ(enabled().mid(2), QList<bool>({false, true, true}));
    QTest::mouseClick(bar->Knopf(kn_Loeschen), Qt::LeftButton);
    EXPECT_EQ(clicked, QList<int>({kn_Neu, kn_Loeschen}));

    // Leaving turns löschen off; the same mode twice changes nothing.
    bar->SetEditMode(false);
    // Leaving edit mode also clears the delete enable.
    EXPECT_FALSE(bar->enDel());
    EXPECT_FALSE(detail->isVisibleTo(&form));
    const QList<bool> before = enabled();
    const int x = bar->Knopf(kn_Bearbeiten)->x();
    bar->SetEditMode(false);
    EXPECT_EQ(enabled(), before);
    EXPECT_EQ(bar->Knopf(kn_Bearbeiten)->x(), x);
}

TEST_F(KnopfleisteTest, TheListEnablesEditingForAnEnabledRowAndIsDisabledWhileEditing)
{
    EXPECT_FALSE(bar->Knopf(kn_Bearbeiten)->Enabled());
    view->Core().AddItem(QStringLiteral("Fenster 1"));
    // The second row is disabled, so selecting and clicking it turns edit off again.
    view->Core().AddItem(QStringLiteral("Fenster 2"))->Enabled = false;
    view->Core().SetItemIndex(0);
    view->Core().Click();
    EXPECT_TRUE(bar->Knopf(kn_Bearbeiten)->Enabled());
    view->Core().SetItemIndex(1);
    view->Core().Click();
    EXPECT_FALSE(bar->Knopf(kn_Bearbeiten)->Enabled());

    view->Core().SetItemIndex(0);
    // A double click on an enabled row runs the edit action, with the list as sender.
    view->Core().DblClick();
    EXPECT_EQ(clicked, QList<int>({kn_Bearbeiten}));

    bar->SetEditMode(true);
    EXPECT_FALSE(view->Enabled());
    bar->SetEditMode(false);
    EXPECT_TRUE(view->Enabled());
    // After editing, the edit button is enabled again for row 0, which is still selected.
    EXPECT_TRUE(bar->Knopf(kn_Bearbeiten)->Enabled());
}

TEST_F(KnopfleisteTest, ADisabledBarDisablesItsButtonsAndUnassignedActionsHideThem)
{
    bar->SetenEdit(true);
    // Disabling the bar disables its buttons. Enabling it restores the earlier states, including
    // edit as set above.
    bar->setEnabled(false);
    EXPECT_FALSE(bar->Knopf(kn_Neu)->Enabled());
    bar->setEnabled(true);
    EXPECT_TRUE(bar->Knopf(kn_Bearbeiten)->Enabled());

    bar->onNeu = nullptr;
    // Layout hides new with width 0 once its action is cleared, and moves edit to x 2.
    bar->Layout();
    EXPECT_EQ(visible(), QList<bool>({false, true, false, false, false}));
    EXPECT_EQ(bar->Knopf(kn_Bearbeiten)->x(), 2);
    EXPECT_EQ(bar->Knopf(kn_Neu)->width(), 0);
}

} // namespace
} // namespace frigano
