#include "friganofenster.h"

#include "app/dialogs/maschinform.h"
#include "app/dialogs/personform.h"
#include "app/mainwindow/lastlisten.h"

#include "app/logic/baumzeilen.h"

#include "controls/buttons/btnok.h"
#include "controls/edit/edit2.h"
#include "controls/pages/mypagecontrol.h"
#include "controls/pages/mytabsheet.h"

namespace frigano {
namespace {

using test::clickOn;
using test::inspect;
using test::typeText;

// The load lists of the real main window, showing the working room with one record of each
// kind.
class Lastlisten : public test::FriganoFenster
{
protected:
    void SetUp() override
    {
        FriganoFenster::SetUp();
        starten();
        // In the project's room, as the file would hold them, shown as a click shows it.
        tRaum &r = daten().Bearbeitet->Aendern();
        r.Personen = {tPerson{8, 17, 3, 1}};
        r.Beleuchtung = {tBeleuchtung{-1, 0, 200, 50, 1.0, 0.8}};
        tStoff s;
        s.Von = -2;
        s.M = 0.5;
        s.tein = 20;
        s.taus = 30;
        r.Stoffe = {s};
        tMaschine m;
        m.Von = 7;
        m.Bis = 9;
        m.P = 1500;
        r.Maschinen = {m};
        r.Anlagen = {tAnlage{6, 18, 0, 0}};
        steuerung().RaumVerwerfen();
    }

    TLastlisten &listen() const { return *teile().Lastlisten; }
    ListViewCore &core(LastListe Liste) const { return listen().Liste(Liste)->Core(); }
    QStringList zeilen(LastListe Liste) const
    {
        QStringList z;
        for (int i = 0; i < core(Liste).ItemCount(); ++i) {
            z << core(Liste).Items().GetItem(i)->GetText();
        }
        return z;
    }
    QStringList zeitraeume() const
    {
        QStringList z;
        for (int i = 0; i < fenster().Teile().ptree->Core().ItemCount(); ++i) {
            z << fenster().Teile().ptree->Core().Items().GetItem(i)->GetCaption();
        }
        return z;
    }
    // The rows' texts end with the separator of their last cell.
    // The middle of row I of a list, in its client pixels.
    QPoint zeilenPunkt(LastListe Liste, int I) const
    {
        return core(Liste).Items().GetItem(I)->GetPosition()
               + QPoint(20, core(Liste).LineHeight() / 2);
    }
    void waehle(LastListe Liste, int I) { core(Liste).SelectItem(core(Liste).Items().GetItem(I)); }
};

TEST_F(Lastlisten, RowsShowTheRoomsLoadsWhichAnApplyKeepsAsTheyAre)
{
    EXPECT_EQ(zeilen(LastListe::Personen), QStringList{QStringLiteral("8-17|3|1|")});
    EXPECT_EQ(zeilen(LastListe::Beleuchtung), QStringList{QStringLiteral("P|200|0,80|1,00|50|")});
    EXPECT_EQ(zeilen(LastListe::Stoffe), QStringList{QStringLiteral("KZS|0,50kg/s dT:10|")});
    EXPECT_EQ(zeilen(LastListe::Maschinen), QStringList{QStringLiteral("7-9|1x 1.500W kA:50%|")});
    EXPECT_EQ(zeilen(LastListe::Anlagen), QStringList{QStringLiteral("6-18|-|-|")});

    // The rows are the room's records: an apply reads nothing back from their texts, so a
    // value with more decimals than its cell shows (shown with them) and a plant limit of 0 (no
    // limit, shown "-") stay as they are.
    tRaum &a = daten().Arbeitsraum;
    a.Beleuchtung[0].L = 0.805;
    a.Personen.append(tPerson{20, 6, 2, 3});
    listen().LastlistenFuellen();
    EXPECT_EQ(zeilen(LastListe::Beleuchtung), QStringList{QStringLiteral("P|200|0,80|0,805|50|")});
    ASSERT_TRUE(editor().Form2cool());
    ASSERT_EQ(a.Beleuchtung.size(), 1);
    EXPECT_EQ(a.Beleuchtung[0].Von, -1);
    EXPECT_EQ(a.Beleuchtung[0].Bis, 0);
    EXPECT_EQ(a.Beleuchtung[0].P, 200);
    EXPECT_DOUBLE_EQ(a.Beleuchtung[0].Mueh, 0.8);
    EXPECT_DOUBLE_EQ(a.Beleuchtung[0].L, 0.805);
    EXPECT_EQ(a.Beleuchtung[0].kA, 50);
    ASSERT_EQ(a.Anlagen.size(), 1);
    EXPECT_EQ(a.Anlagen[0].Cool, 0);
    EXPECT_EQ(a.Anlagen[0].Heat, 0);
    ASSERT_EQ(a.Stoffe.size(), 1);
    EXPECT_EQ(a.Stoffe[0].Von, -2);
    EXPECT_EQ(a.Stoffe[0].M, 0.5);
    ASSERT_EQ(a.Maschinen.size(), 1);
    EXPECT_EQ(a.Maschinen[0].P, 1500);
    ASSERT_EQ(a.Personen.size(), 2);
    EXPECT_EQ(a.Personen[0].Anz, 3);
    EXPECT_EQ(a.Personen[1].Von, 20);
    EXPECT_EQ(a.Personen[1].Bis, 6);
    EXPECT_EQ(listen().PersonAusZeile(1).Aktiv, 3);
}

// Rows exchanged as a move or a sort would exchange them: every gesture on a row reaches the
// record the row shows, and the room's records keep their order.
TEST_F(Lastlisten, EveryRowKeepsItsRecordWhenTheRowsAreReordered)
{
    tRaum &r = daten().Arbeitsraum;
    r.Personen.append(tPerson{20, 6, 2, 3});
    tMaschine m;
    m.Von = 10;
    m.Bis = 12;
    m.P = 300;
    r.Maschinen.append(m);
    listen().LastlistenFuellen();
    core(LastListe::Personen).MoveItem(0, 1);
    core(LastListe::Maschinen).MoveItem(0, 1);
    ASSERT_EQ(zeilen(LastListe::Personen),
              (QStringList{QStringLiteral("20-6|2|3|"), QStringLiteral("8-17|3|1|")}));
    ASSERT_EQ(zeilen(LastListe::Maschinen),
              (QStringList{QStringLiteral("10-12|1x 300W kA:50%|"),
                           QStringLiteral("7-9|1x 1.500W kA:50%|")}));
    EXPECT_EQ(listen().PersonAusZeile(0).Von, 20);
    EXPECT_EQ(listen().PersonAusZeile(1).Von, 8);

    // "Ändern" opens the row's record and OK takes the dialog's record into it.
    waehle(LastListe::Maschinen, 0);
    answerNextModal({inspect([](QWidget *modal) {
                         auto *d = qobject_cast<TKuehl_MaschinForm *>(modal);
                         ASSERT_NE(d, nullptr);
                         EXPECT_EQ(d->Teile().ptxt->Text(), QStringLiteral("300"));
                         d->Teile().ptxt->SetText(QStringLiteral("400"));
                     }),
                     clickOn(QStringLiteral("BtnOk"))});
    listen().Aendern(LastListe::Maschinen);
    EXPECT_TRUE(fenster().RaumGeaendert());
    ASSERT_EQ(r.Maschinen.size(), 2);
    EXPECT_EQ(r.Maschinen[0].P, 1500);
    EXPECT_EQ(r.Maschinen[1].P, 400);
    EXPECT_EQ(zeilen(LastListe::Maschinen).value(0), QStringLiteral("10-12|1x 400W kA:50%|"));

    // A time is taken from the dragged row's record and dropped into the target row's.
    waehle(LastListe::Personen, 0);
    const QPoint p = zeilenPunkt(LastListe::Maschinen, 1);
    ASSERT_TRUE(listen().Maschinelist->DragOver(listen().personlist, p.x(), p.y(), dsDragMove));
    listen().Maschinelist->DragDrop(listen().personlist, p.x(), p.y());
    EXPECT_EQ(r.Maschinen[0].Von, 20);
    EXPECT_EQ(r.Maschinen[0].Bis, 6);
    EXPECT_EQ(r.Maschinen[0].P, 1500);
    EXPECT_EQ(r.Maschinen[1].Von, 10);
    EXPECT_EQ(zeilen(LastListe::Maschinen),
              (QStringList{QStringLiteral("10-12|1x 400W kA:50%|"),
                           QStringLiteral("20-6|1x 1.500W kA:50%|")}));

    // The room check leads to the row of the record it names.
    listen().ZeileZeigen(LastListe::Personen, 0);
    EXPECT_EQ(core(LastListe::Personen).ItemIndex(), 1);

    // Delete removes the selected row's record; the other row keeps its own.
    waehle(LastListe::Personen, 0);
    listen().Loeschen(LastListe::Personen);
    ASSERT_EQ(r.Personen.size(), 1);
    EXPECT_EQ(r.Personen[0].Von, 8);
    EXPECT_EQ(zeilen(LastListe::Personen), QStringList{QStringLiteral("8-17|3|1|")});
    EXPECT_EQ(core(LastListe::Personen).ItemIndex(), 0);
    EXPECT_EQ(listen().PersonAusZeile(0).Anz, 3);
}

TEST_F(Lastlisten, PersonTimeDraggedOntoTheTimeRangesOnce)
{
    Tmylistview *ptree = fenster().Teile().ptree;
    Tmylistview *personen = listen().personlist;
    const int vorher = ptree->Core().ItemCount();
    // Without a selected row there is no time to drag.
    core(LastListe::Personen).SelectItem(nullptr);
    EXPECT_FALSE(ptree->DragOver(personen, 5, 5, dsDragMove));

    waehle(LastListe::Personen, 0);
    ASSERT_TRUE(ptree->DragOver(personen, 5, 5, dsDragMove));
    ptree->DragDrop(personen, 5, 5);
    ASSERT_EQ(ptree->Core().ItemCount(), vorher + 1);
    EXPECT_EQ(zeitraeume().last(), QStringLiteral("8 bis 17"));
    EXPECT_TRUE(ui.requests.isEmpty());

    ASSERT_TRUE(ptree->DragOver(personen, 5, 5, dsDragMove));
    ptree->DragDrop(personen, 5, 5);
    EXPECT_EQ(ptree->Core().ItemCount(), vorher + 1);
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Eintrag existiert bereits.")});
    ui.requests.clear();

    // And back from the time-range list onto the plant row.
    ptree->Core().SelectItem(ptree->Core().Items().GetItem(vorher));
    Tmylistview *anlagen = listen().anlagelist;
    const QPoint p = zeilenPunkt(LastListe::Anlagen, 0);
    ASSERT_TRUE(anlagen->DragOver(ptree, p.x(), p.y(), dsDragMove));
    anlagen->DragDrop(ptree, p.x(), p.y());
    EXPECT_EQ(zeilen(LastListe::Anlagen), QStringList{QStringLiteral("8-17|-|-|")});
    EXPECT_TRUE(fenster().RaumGeaendert());
    ASSERT_EQ(daten().Arbeitsraum.Anlagen.size(), 1);
    EXPECT_EQ(daten().Arbeitsraum.Anlagen[0].Von, 8);
    EXPECT_EQ(daten().Arbeitsraum.Anlagen[0].Bis, 17);
    EXPECT_EQ(daten().Arbeitsraum.Anlagen[0].Cool, 0);
}

TEST_F(Lastlisten, PersonTimeIsNoTimeForPersons)
{
    Tmylistview *licht = listen().lightlist;
    waehle(LastListe::Beleuchtung, 0);
    const QPoint p = zeilenPunkt(LastListe::Personen, 0);
    EXPECT_FALSE(listen().personlist->DragOver(licht, p.x(), p.y(), dsDragMove));
    EXPECT_FALSE(licht->DragOver(licht, 5, 5, dsDragMove));

    // Onto a machine row it goes, and the edit is flagged.
    const QPoint m = zeilenPunkt(LastListe::Maschinen, 0);
    ASSERT_TRUE(listen().Maschinelist->DragOver(licht, m.x(), m.y(), dsDragMove));
    listen().Maschinelist->DragDrop(licht, m.x(), m.y());
    EXPECT_EQ(zeilen(LastListe::Maschinen), QStringList{QStringLiteral("P|1x 1.500W kA:50%|")});
    EXPECT_TRUE(fenster().RaumGeaendert());
    const tRaum &r = daten().Arbeitsraum;
    EXPECT_EQ(r.Maschinen[0].Von, -1);
    EXPECT_EQ(r.Maschinen[0].P, 1500);
}

TEST_F(Lastlisten, DeleteKeyRemovesTheRowAndFlagsTheEdit)
{
    Tmylistview *stoffe = listen().Stofflist;
    // Nothing selected: nothing removed, nothing flagged.
    core(LastListe::Stoffe).SelectItem(nullptr);
    stoffe->setFocus();
    QTest::keyClick(stoffe, Qt::Key_Delete);
    EXPECT_EQ(core(LastListe::Stoffe).ItemCount(), 1);
    EXPECT_FALSE(fenster().RaumGeaendert());

    waehle(LastListe::Stoffe, 0);
    QTest::keyClick(stoffe, Qt::Key_Delete);
    EXPECT_EQ(core(LastListe::Stoffe).ItemCount(), 0);
    EXPECT_TRUE(fenster().RaumGeaendert());
    // The results are shown: the editor applied the lists to the working room.
    EXPECT_TRUE(daten().Arbeitsraum.Stoffe.isEmpty());
}

TEST_F(Lastlisten, DoubleClickAddsAPersonThroughItsDialog)
{
    fenster().Teile().PageControl1->SetActivePage(fenster().Teile().Raumsheet);
    teile().ArtControl->SetActivePage(teile().KuehlSheet);
    QApplication::processEvents();
    Tmylistview *personen = listen().personlist;
    ASSERT_TRUE(personen->isVisible());
    core(LastListe::Personen).SelectItem(nullptr);

    answerNextModal({inspect([](QWidget *modal) {
                         auto *d = qobject_cast<TKuehl_PersonForm *>(modal);
                         ASSERT_NE(d, nullptr);
                         EXPECT_FALSE(d->Leiste().BtnOk->Enabled());
                     }),
                     clickOn(QStringLiteral("kurzchk")),
                     clickOn(QStringLiteral("anztxt")),
                     typeText(QStringLiteral("12")),
                     clickOn(QStringLiteral("BtnOk"))});
    const int unten = personen->height() - 10;
    QTest::mouseDClick(personen, Qt::LeftButton, Qt::NoModifier, QPoint(20, unten));
    QApplication::processEvents();
    EXPECT_EQ(listen().Zuletzt(), LastListe::Personen);
    EXPECT_EQ(zeilen(LastListe::Personen),
              (QStringList{QStringLiteral("8-17|3|1|"), QStringLiteral("KZS|12|1|")}));
    EXPECT_TRUE(fenster().RaumGeaendert());
    test::saveShot(teile().KuehlSheet, QStringLiteral("lastlisten"));
}

TEST_F(Lastlisten, LeadsToARowWhoseChangeOpensItsDialog)
{
    // Where the check of a stored record sends the user: the row selected, its list the one
    // "Ändern" acts on.
    core(LastListe::Maschinen).SelectItem(nullptr);
    EXPECT_EQ(listen().ZeileZeigen(LastListe::Maschinen, 0), listen().Maschinelist);
    EXPECT_EQ(listen().Zuletzt(), LastListe::Maschinen);
    EXPECT_EQ(core(LastListe::Maschinen).SelectedItem(),
              core(LastListe::Maschinen).Items().GetItem(0));
    answerNextModal({inspect([](QWidget *modal) {
                         auto *d = qobject_cast<TKuehl_MaschinForm *>(modal);
                         ASSERT_NE(d, nullptr);
                         EXPECT_EQ(d->Teile().ptxt->Text(), QStringLiteral("1.500"));
                     }),
                     clickOn(QStringLiteral("BtnCancel"))});
    listen().Aendern(listen().Zuletzt());
    EXPECT_EQ(listen().ZeileZeigen(LastListe::Keine, 0), nullptr);
}

} // namespace
} // namespace frigano
