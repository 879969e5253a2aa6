/*
 * Drives the U-value catalogue page Tkuehl_kWertform through gtest and checks what it shows and
 * what it writes back. A fixture loads a three-entry catalogue into a fresh page. Each test then
 * works the page's editors, layer list, sheets and buttons directly, and reads back the rows,
 * labels, pending state and the project's KWerte. Edits stay on the page until Uebernehmen or
 * AddbtnClick writes them into the project, and the fixture counts each write through the
 * KWerteGeaendert callback; Verwerfen shows the stored entry again. Table-driven cases compare the
 * page's refusals with KwertPruefen, ZeilenPruefen and the Grenzwerte bounds. The KwertformFenster
 * tests start the whole program with its example project and also check saving, the U-value combo
 * boxes and screenshots.
 */
#include "app/pages/kwertform.h"
#include "app/logic/katalogpruefung.h"

#include "app/mainwindow/friganofenster.h"
#include "app/pages/framefenster.h"

#include "controls/buttons/mybtn.h"
#include "controls/edit/edit2.h"
#include "controls/edit/mycombobox.h"
#include "controls/pages/mypagecontrol.h"
#include "controls/pages/mytabsheet.h"
#include "controls/panels/mylabel.h"

#include "support/grenzwerte.h"
#include "support/raumbau.h"
#include "support/recordingcanvas.h"
#include "support/uitest.h"
#include "support/warten.h"

#include "model/konstanten.h"
#include "model/projekt.h"

#include "base/binarydata.h"

#include <QImage>

#include <gtest/gtest.h>

#include <QTest>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

namespace frigano::test {
namespace {

// Builds a catalogue entry whose description is the title plus " Text", which the row checks read
// back (AW1 shows "AW1 Text"). Schichten is moved in. The default empty list gives an entry
// without layers, as IW1 is.
tKwert eintrag(const QString &Titel, double k, int Typ, QList<tKwertwandteil> Schichten = {})
{
    tKwert e;
    e.Titel = Titel;
    e.k = k;
    e.Text = Titel + QStringLiteral(" Text");
    e.Typ = Typ;
    e.Wandteile = std::move(Schichten);
    return e;
}

// The page on its own with a catalogue of two layered entries and one given directly.
class KwertformTest : public UiTest
{
protected:
    // The base set-up runs first, and the page is built only after KWerte holds the catalogue, so
    // LadeProjekt sees all three entries.
    void SetUp() override
    {
        UiTest::SetUp();
        // AW1's layers give Σ d/λ = 0,0214 + 0,8111 + 0,0230 ≈ 0,8555 m²K/W. With the Ri 0,13 and
        // Ra 0,04 that the labels restore, 1/(0,13 + 0,8555 + 0,04) ≈ 0,975, which the captions
        // below show as "k= 0,98".
        projekt.KWerte = {eintrag(QStringLiteral("AW1"),
                                  0.98,
                                  1,
                                  {tKwertwandteil{QStringLiteral("Putz"), 0.015, 0.7},
                                   tKwertwandteil{QStringLiteral("Ziegel"), 0.365, 0.45},
                                   tKwertwandteil{QStringLiteral("Putz"), 0.02, 0.87}}),
                          eintrag(QStringLiteral("AW2"),
                                  2.14,
                                  1,
                                  {tKwertwandteil{QStringLiteral("Beton"), 0.24, 0.81}}),
                          eintrag(QStringLiteral("IW1"), 2.39, 0)};
        neueSeite();
    }
    // Replaces the page by a new one; the unique_ptr assignment destroys the old page. Tests that
    // call this once per table case therefore start with no selection and no pending edit.
    void neueSeite()
    {
        seite = std::make_unique<Tkuehl_kWertform>();
        seite->resize(900, 560);
        // The pointer is set before loading, so entries the page stores or deletes show up in
        // projekt, which the tests read directly.
        seite->AktuellesProjekt = &projekt;
        // Expected to stay 0 for discarded or refused edits and to rise by one for each stored or
        // deleted entry.
        seite->KWerteGeaendert = [this] { ++geaendert; };
        seite->LadeProjekt(projekt);
    }
    void TearDown() override
    {
        // The page is destroyed before the base tear-down runs, while the project it points to
        // still exists.
        seite.reset();
        UiTest::TearDown();
    }

    // Shown and active, so that the focus moves as the user moves it.
    void zeigen()
    {
        seite->show();
        seite->activateWindow();
        // An ASSERT in a helper returns only from the helper; the failure is recorded, and the
        // focus checks that follow rely on the window being active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(seite.get(), test::kWarteMs));
    }
    // Selecting a catalogue row makes the page show that entry; row 0 is AW1, 1 is AW2 and 2 is
    // IW1.
    void waehle(int Zeile)
    {
        seite->view->Core().SelectItem(seite->view->Core().Items().GetItem(Zeile));
    }
    // Tests pass -1 to leave no layer row selected; an insert then appends at the end, as the
    // "Luft" case shows.
    void waehleSchicht(int Zeile)
    {
        seite->list2->Core().SelectItem(seite->list2->Core().Items().GetItem(Zeile));
    }
    // Reads titles through SchichtLesen rather than the row cells, because a row's cells need not
    // give its layer back exactly.
    QStringList schichtNamen() const
    {
        QStringList namen;
        for (int i = 0; i < seite->list2->Core().ItemCount(); ++i) {
            namen << seite->SchichtLesen(i).Titel;
        }
        return namen;
    }
    // Fills the three fields an insert needs; AnIncompleteLayerIsNotInserted shows that leaving
    // any of them empty keeps addbtn2 disabled.
    void schichtEingeben(const QString &Name, const QString &D, const QString &Lambda)
    {
        seite->schichttxt->SetText(Name);
        seite->stxt->SetText(D);
        seite->lamtxt->SetText(Lambda);
    }
    // Pruefen runs after both texts are set, so Addbtn's enabled state reflects the new title and
    // k before a test reads it.
    void eintragen(const QString &Titel, const QString &K)
    {
        seite->titeltxt->SetText(Titel);
        seite->ktxt->SetText(K);
        seite->Pruefen();
    }

    // The page only points to this project, and seite is destroyed first, both by member order and
    // by TearDown.
    tProjekt projekt;
    std::unique_ptr<Tkuehl_kWertform> seite;
    int geaendert = 0;
};

// Loading selects row 0. Because AW1 has layers, the page switches to Sheet2 with the first layer
// selected, and both catalogue buttons start enabled.
TEST_F(KwertformTest, LoadingShowsTheFirstEntryWithItsLayers)
{
    ListViewCore &katalog = seite->view->Core();
    ASSERT_EQ(katalog.ItemCount(), 3);
    EXPECT_EQ(katalog.Items().GetItem(0)->GetCellText(1), QStringLiteral("0,98"));
    EXPECT_EQ(katalog.Items().GetItem(0)->GetCellText(2), QStringLiteral("AW1 Text"));
    EXPECT_EQ(katalog.ItemIndex(), 0);
    EXPECT_EQ(seite->titeltxt->Text(), QStringLiteral("AW1"));
    EXPECT_EQ(seite->ktxt->Text(), QStringLiteral("0,98"));
    EXPECT_EQ(seite->PageControl->ActivePage(), seite->Sheet2);
    EXPECT_EQ(schichtNamen(),
              (QStringList{QStringLiteral("Putz"),
                           QStringLiteral("Ziegel"),
                           QStringLiteral("Putz")}));
    EXPECT_EQ(seite->list2->Core().ItemIndex(), 0);
    // 29,3 is k ≈ 0,975 times 30; the measurement label's 52,0 is likewise 1,733 times 30.
    EXPECT_EQ(seite->erglabel->Caption(), QStringLiteral("k= 0,98 °.q =29,3 [W]"));
    EXPECT_EQ(seite->kwertlabel2->Caption(), QStringLiteral("k = 1,73 [W/m²K]  °.q = 52,0"));
    EXPECT_TRUE(seite->Addbtn->Enabled());
    EXPECT_TRUE(seite->delbtn->Enabled());

    // A computed entry after one with more layers shows only its own; one given directly
    // shows the first sheet.
    waehle(1);
    // AW2 has one layer: 0,24/0,81 ≈ 0,296, and adding 0,17 gives k ≈ 2,14 and q ≈ 2,144 · 30 ≈
    // 64,3. AW1's three rows must be gone from the list.
    EXPECT_EQ(schichtNamen(), QStringList{QStringLiteral("Beton")});
    EXPECT_EQ(seite->erglabel->Caption(), QStringLiteral("k= 2,14 °.q =64,3 [W]"));
    waehle(2);
    EXPECT_EQ(seite->PageControl->ActivePage(), seite->Sheet1);
    // Eintrag() is the page's working entry; for IW1 it has Typ 0 and no layers even though Sheet1
    // is shown.
    EXPECT_EQ(seite->Eintrag().Typ, 0);
    EXPECT_TRUE(seite->Eintrag().Wandteile.isEmpty());

    // The catalogue the rows show stays unchanged, in row order.
    const tProjekt &gespeichert = projekt;
    // Selecting rows alone must not change anything in the project.
    ASSERT_EQ(gespeichert.KWerte.size(), 3);
    EXPECT_EQ(gespeichert.KWerte.at(0).Wandteile.size(), 3);
    EXPECT_EQ(gespeichert.KWerte.at(2).Titel, QStringLiteral("IW1"));
}

// The inserts pin their positions: with row 0 selected the new layer becomes the first row, and
// with row 1 selected it lands at index 2.
TEST_F(KwertformTest, EinfuegenPutsTheLayerBySelection)
{
    waehleSchicht(0);
    schichtEingeben(QStringLiteral("Neu1"), QStringLiteral("0,1"), QStringLiteral("0,5"));
    seite->addbtn2Click();
    EXPECT_EQ(schichtNamen().first(), QStringLiteral("Neu1"));

    waehleSchicht(1);
    schichtEingeben(QStringLiteral("Neu2"), QStringLiteral("0,1"), QStringLiteral("0,5"));
    seite->addbtn2Click();
    EXPECT_EQ(schichtNamen(),
              (QStringList{QStringLiteral("Neu1"),
                           QStringLiteral("Putz"),
                           QStringLiteral("Neu2"),
                           QStringLiteral("Ziegel"),
                           QStringLiteral("Putz")}));
    // The working entry follows the layer list.
    EXPECT_EQ(seite->Eintrag().Wandteile.size(), 5);

    // Update and delete work on the selected row.
    waehleSchicht(4);
    seite->stxt->SetText(QStringLiteral("0,03"));
    seite->SchichtPruefen();
    // The update writes d 0,03 into row 4 only; the deletion then removes that same selected row.
    seite->updatebtnClick();
    EXPECT_DOUBLE_EQ(seite->SchichtLesen(4).s, 0.03);
    seite->delbtn2Click();
    // What remains is Neu1 0,2, Putz 0,0214, Neu2 0,2 and Ziegel 0,8111 = 1,2325. With 0,17 this
    // gives 1,4025, so k ≈ 0,713 and q ≈ 21,4.
    EXPECT_EQ(seite->erglabel->Caption(), QStringLiteral("k= 0,71 °.q =21,4 [W]"));
    EXPECT_EQ(seite->list2->Core().ItemCount(), 4);
    // After a deletion no layer row is selected.
    EXPECT_EQ(seite->list2->Core().ItemIndex(), -1);
    EXPECT_EQ(seite->Eintrag().Wandteile.size(), 4);
}

// The layer rows refer to the layers of the entry being edited: each row gives back its
// layer exactly, whatever its cells show, and the project's entry keeps its own layers until
// "Hinzufügen/Update" takes the edited ones.
TEST_F(KwertformTest, LayerRowsReferToTheEditedEntryUntilItIsStored)
{
    // Odd decimals and nonzero c, ρ and µ make SchichtLesen prove that it returns each stored
    // number unchanged, whatever the row cells show.
    tKwertwandteil putz{QStringLiteral("Kalkgipsputz"), 0.0155, 0.7};
    putz.c = 1.0;
    putz.roh = 1400;
    putz.mueh = 10;
    const tKwertwandteil daemmung{QStringLiteral("Dämmung"), 0.08, 0.04};
    projekt.KWerte = {eintrag(QStringLiteral("AW3"), 0.5, 1, {putz, daemmung})};
    seite->LadeProjekt(projekt);
    ASSERT_EQ(seite->list2->Core().ItemCount(), 2);
    for (int i = 0; i < 2; ++i) {
        const tKwertwandteil &s = i == 0 ? putz : daemmung;
        SCOPED_TRACE(s.Titel.toStdString());
        QStringList zellen;
        for (int z = 0; z < 6; ++z) {
            zellen << seite->list2->Core().Items().GetItem(i)->GetCellText(z);
        }
        // Six cells are read and joined with '|', which must equal SchichtZeile's text for the
        // same layer.
        EXPECT_EQ(zellen.join(u'|'), SchichtZeile(s));
        const tKwertwandteil zurueck = seite->SchichtLesen(i);
        EXPECT_EQ(zurueck.Titel, s.Titel);
        EXPECT_EQ(QList<double>({zurueck.s, zurueck.lambda, zurueck.roh, zurueck.c, zurueck.mueh}),
                  QList<double>({s.s, s.lambda, s.roh, s.c, s.mueh}));
    }

    // Updating layer 1 and appending "Luft" change only the working entry: the page is pending,
    // and the project still has two layers with d 0,08.
    waehleSchicht(1);
    seite->stxt->SetText(QStringLiteral("0,100"));
    seite->updatebtnClick();
    waehleSchicht(-1);
    schichtEingeben(QStringLiteral("Luft"), QStringLiteral("0,1"), QStringLiteral("0,5"));
    seite->addbtn2Click();
    EXPECT_EQ(schichtNamen(),
              (QStringList{QStringLiteral("Kalkgipsputz"),
                           QStringLiteral("Dämmung"),
                           QStringLiteral("Luft")}));
    EXPECT_TRUE(seite->Offen());
    ASSERT_EQ(projekt.KWerte.at(0).Wandteile.size(), 2);
    EXPECT_DOUBLE_EQ(projekt.KWerte.at(0).Wandteile.at(1).s, 0.08);

    // Storing takes the edited layers. The exact 0,0155 in layer 0 shows that layers not edited
    // are not reparsed from their cells.
    seite->AddbtnClick();
    EXPECT_FALSE(seite->Offen());
    const QList<tKwertwandteil> &gespeichert = projekt.KWerte.at(0).Wandteile;
    ASSERT_EQ(gespeichert.size(), 3);
    EXPECT_EQ(gespeichert.at(0).s, 0.0155);
    EXPECT_DOUBLE_EQ(gespeichert.at(1).s, 0.1);
    EXPECT_EQ(gespeichert.at(2).Titel, QStringLiteral("Luft"));
}

// A title is the entry's, not the row's first cell: one with a "|" (which splits the row's
// cells) is found again by "Hinzufügen/Update", by a refusal that leads to it and by the
// question that names it.
TEST_F(KwertformTest, ATitleWithABarIsOneEntry)
{
    // IW1 is selected, so the entry is stored as one given directly. The first store appends "A|B"
    // in upper case. The second, with the same title, must update that row, so the count stays 4
    // and k becomes 1,6.
    waehle(2);
    eintragen(QStringLiteral("a|b"), QStringLiteral("1,5"));
    seite->AddbtnClick();
    eintragen(QStringLiteral("a|b"), QStringLiteral("1,6"));
    seite->AddbtnClick();
    ASSERT_EQ(projekt.KWerte.size(), 4);
    EXPECT_EQ(projekt.KWerte.at(3).Titel, QStringLiteral("A|B"));
    EXPECT_DOUBLE_EQ(projekt.KWerte.at(3).k, 1.6);

    waehle(0);
    // The entry is found by its whole title, not by the row text split at '|': row 3 is selected,
    // and ktxt shows k with two decimals.
    seite->EintragZeigen(QStringLiteral("A|B"), &bindung::KwertK);
    EXPECT_EQ(seite->view->Core().ItemIndex(), 3);
    EXPECT_EQ(seite->ktxt->Text(), QStringLiteral("1,60"));
    // With the title field emptied and k changed, the page is pending, and Titel() still names the
    // shown entry "A|B".
    seite->titeltxt->SetText(QString());
    seite->ktxt->SetText(QStringLiteral("1,70"));
    ASSERT_TRUE(seite->Offen());
    EXPECT_EQ(seite->Titel(), QStringLiteral("A|B"));
}

// Each case leaves one of name, thickness or λ empty: addbtn2 is disabled, and even a direct click
// adds no row to the three.
TEST_F(KwertformTest, AnIncompleteLayerIsNotInserted)
{
    waehleSchicht(-1);
    // Structured bindings over an initializer list of const char* tuples; each is converted with
    // fromUtf8 below.
    for (const auto &[name, d, lambda] : {std::tuple{"", "0,1", "0,5"},
                                          std::tuple{"Luft", "", "0,5"},
                                          std::tuple{"Luft", "0,1", ""}}) {
        SCOPED_TRACE(testing::Message() << name << "/" << d << "/" << lambda);
        schichtEingeben(QString::fromUtf8(name), QString::fromUtf8(d), QString::fromUtf8(lambda));
        seite->SchichtPruefen();
        EXPECT_FALSE(seite->addbtn2->Enabled());
        seite->addbtn2Click();
        EXPECT_EQ(seite->list2->Core().ItemCount(), 3);
    }
}

TEST_F(KwertformTest, StoringUpperCasesTheTitleAndWritesThrough)
{
    // "aw1" finds the row "AW1": an update, written into the project at once.
    waehle(2);
    // The leading space is trimmed and the title upper-cased, so " aw1" matches row 0 and updates
    // it instead of appending.
    eintragen(QStringLiteral(" aw1"), QStringLiteral("1,5"));
    seite->AddbtnClick();
    ASSERT_EQ(seite->view->Core().ItemCount(), 3);
    const tmylistitem *aw1 = seite->view->Core().Items().GetItem(0);
    EXPECT_EQ(aw1->GetCaption(), QStringLiteral("AW1"));
    EXPECT_EQ(aw1->GetCellText(1), QStringLiteral("1,50"));
    // The description comes from the editors, which still hold IW1's text from row 2. Typ becomes
    // 0 because Sheet1 was active.
    EXPECT_EQ(aw1->GetCellText(2), QStringLiteral("IW1 Text"));
    EXPECT_EQ(geaendert, 1);
    ASSERT_EQ(projekt.KWerte.size(), 3);
    EXPECT_EQ(projekt.KWerte.at(0).Titel, QStringLiteral("AW1"));
    // KWert finds the entry by the lower-case title as well.
    EXPECT_DOUBLE_EQ(projekt.KWert(QStringLiteral("aw1")), 1.5);
    EXPECT_EQ(projekt.KWerte.at(0).Typ, 0);

    // A new title is appended upper case.
    eintragen(QStringLiteral("nw"), QStringLiteral("0,3"));
    seite->AddbtnClick();
    ASSERT_EQ(projekt.KWerte.size(), 4);
    EXPECT_EQ(projekt.KWerte.at(3).Titel, QStringLiteral("NW"));
    EXPECT_EQ(geaendert, 2);

    // Stored on "Berechnung": the entry keeps its layers and resistances.
    waehle(1);
    // Storing AW2 from Sheet2 without changes keeps it computed from layers, with its single
    // layer.
    seite->AddbtnClick();
    EXPECT_EQ(projekt.KWerte.at(1).Typ, 1);
    EXPECT_EQ(projekt.KWerte.at(1).Wandteile.size(), 1);
}

// The editors against the entry "Hinzufügen/Update" would write into: a field that shows
// another value, a layer typed or inserted, a new title; looking at a sheet or a value typed
// as it was leaves nothing pending. "n" shows the entry again.
TEST_F(KwertformTest, EditorsArePendingWhileTheirFieldsDifferFromTheEntry)
{
    // Nothing is pending right after loading, nor after only switching to the measurement sheet.
    EXPECT_FALSE(seite->Offen());
    seite->PageControl->SetActivePage(seite->messsheet);
    EXPECT_FALSE(seite->Offen());
    // "IW1" is given directly: "Berechnung" still lists the layers of "AW1".
    waehle(2);
    seite->PageControl->SetActivePage(seite->Sheet2);
    EXPECT_EQ(seite->list2->Core().ItemCount(), 3);
    EXPECT_FALSE(seite->Offen());

    // Each case gives one edit, whether the page must then be pending, and the title Titel() must
    // report; titel is only compared when offen is true.
    const struct
    {
        const char *name;
        std::function<void()> bearbeiten;
        bool offen;
        const char *titel;
    } faelle[] = {
            {"k", [this] { seite->ktxt->SetText(QStringLiteral("1,50")); }, true, "AW1"},
            {"k as shown", [this] { seite->ktxt->SetText(QStringLiteral("0,98")); }, false, ""},
            {"title in lower case",
             [this] { seite->titeltxt->SetText(QStringLiteral("aw1")); },
             false,
             ""},
            {"description", [this] { seite->btxt->SetText(QStringLiteral("neu")); }, true, "AW1"},
            {"Ri", [this] { seite->ritxt->SetText(QStringLiteral("0,20")); }, true, "AW1"},
            {"a layer's thickness",
             [this] { seite->stxt->SetText(QStringLiteral("0,030")); },
             true,
             "AW1"},
            {"a layer's thickness as shown",
             [this] { seite->stxt->SetText(QStringLiteral("0,015")); },
             false,
             ""},
            {"a layer inserted",
             [this] {
                 schichtEingeben(QStringLiteral("Luft"),
                                 QStringLiteral("0,1"),
                                 QStringLiteral("0,5"));
                 seite->addbtn2Click();
             },
             true,
             "AW1"},
            {"a new title", [this] { seite->titeltxt->SetText(QStringLiteral("aw9")); }, true, "AW9"},
    };
    // "as shown" cases type the value the field already holds: 0,98 for k and 0,015 for layer 0's
    // d. Lower-case "aw1" matches after upper-casing, so none of them is pending.
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        // Every case starts from AW1 with layer 0 selected, so earlier cases leave nothing behind.
        waehle(0);
        waehleSchicht(0);
        ASSERT_FALSE(seite->Offen());
        f.bearbeiten();
        EXPECT_EQ(seite->Offen(), f.offen);
        if (!f.offen) {
            continue;
        }
        EXPECT_EQ(seite->Titel(), QString::fromUtf8(f.titel));
        // Discarding must restore k 0,98 and the three original layers, including after an
        // inserted layer.
        seite->Verwerfen();
        EXPECT_FALSE(seite->Offen());
        EXPECT_EQ(seite->ktxt->Text(), QStringLiteral("0,98"));
        EXPECT_EQ(schichtNamen(),
                  (QStringList{QStringLiteral("Putz"),
                               QStringLiteral("Ziegel"),
                               QStringLiteral("Putz")}));
    }
    // No edit here reached the project, so the callback never ran.
    EXPECT_EQ(geaendert, 0);
    EXPECT_EQ(projekt.KWerte.size(), 3);
}

// "j" takes the layer into its row and the entry into the catalogue, as "Update" and
// "Hinzufügen/Update" do; a value the page refuses is shown with its field and nothing is
// taken.
TEST_F(KwertformTest, YesTakesTheLayerThenTheEntryARefusalNothing)
{
    // Ziegel's thickness and the entry's k are changed together; one Uebernehmen must take both
    // without any message.
    waehleSchicht(1);
    seite->stxt->SetText(QStringLiteral("0,30"));
    seite->ktxt->SetText(QStringLiteral("1,20"));
    ASSERT_TRUE(seite->Offen());
    EXPECT_TRUE(seite->Uebernehmen());
    EXPECT_FALSE(seite->Offen());
    // On failure the collected message texts are printed.
    EXPECT_TRUE(ui.requests.isEmpty()) << ui.texts().join(u'\n').toStdString();
    EXPECT_EQ(geaendert, 1);
    EXPECT_DOUBLE_EQ(projekt.KWerte.at(0).k, 1.2);
    ASSERT_EQ(projekt.KWerte.at(0).Wandteile.size(), 3);
    EXPECT_DOUBLE_EQ(projekt.KWerte.at(0).Wandteile.at(1).s, 0.3);

    // Each refusal case names the field by member pointer and gives the exact message, which
    // includes the bound.
    const struct
    {
        const char *name;
        std::function<void()> bearbeiten;
        TEdit2 *Tkuehl_kWertform::*feld;
        const char *meldung;
    } faelle[] = {
            {"k beyond its bound",
             [this] { seite->ktxt->SetText(QStringLiteral("12")); },
             &Tkuehl_kWertform::ktxt,
             "k-Wert: Die Zahl ist zu groß (höchstens 9,99)."},
            {"title too short",
             [this] { seite->titeltxt->SetText(QStringLiteral("A")); },
             &Tkuehl_kWertform::titeltxt,
             "Titel: Text ist zu kurz (1 sind weniger als 2 Zeichen)"},
            {"a layer without a name",
             [this] {
                 waehleSchicht(-1);
                 schichtEingeben(QString(), QStringLiteral("0,1"), QStringLiteral("0,5"));
             },
             &Tkuehl_kWertform::schichttxt,
             "Schichtbezeichnung: Text ist zu kurz (weniger als 2 Zeichen)"},
    };
    // The window must be active for the focus checks in the loop.
    zeigen();
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        // Discarding first keeps the previous case's refused edit from carrying over.
        seite->Verwerfen();
        f.bearbeiten();
        ASSERT_TRUE(seite->Offen());
        // Cleared so that only this case's message is compared.
        ui.requests.clear();
        EXPECT_FALSE(seite->Uebernehmen());
        EXPECT_EQ(ui.texts().join(u'\n'), QString::fromUtf8(f.meldung));
        // A refusal moves the focus to the refused field.
        EXPECT_EQ(QApplication::focusWidget(), seite.get()->*f.feld);
        EXPECT_TRUE(seite->Offen());
        // The count stays at 1 from the first store, and k 1,2 and the three layers stay as
        // stored.
        EXPECT_EQ(geaendert, 1);
        EXPECT_DOUBLE_EQ(projekt.KWerte.at(0).k, 1.2);
        EXPECT_EQ(seite->list2->Core().ItemCount(), 3);
    }
}

// "j" from any sheet takes the entry in its own way: a U-value typed for one computed from
// layers keeps its layers, a layer edited makes it one computed from layers.
TEST_F(KwertformTest, YesKeepsTheEntrysWayUnlessItsLayersWereEdited)
{
    // A copy of the catalogue, restored before each case together with a fresh page.
    const QList<tKwert> katalog = projekt.KWerte;
    // Switches sheets through a member pointer, so each case can name the sheet it uses.
    const auto blatt = [this](TmyTabSheet *Tkuehl_kWertform::*Sheet) {
        seite->PageControl->SetActivePage(seite.get()->*Sheet);
    };
    // zeile is the entry edited; typ and schichten are what the stored entry must hold after
    // Uebernehmen.
    const struct
    {
        const char *name;
        int zeile;
        std::function<void()> bearbeiten;
        int typ;
        qsizetype schichten;
    } faelle[] = {
            {"U-value of a computed entry on \"direkte Vorgabe\"",
             0,
             [&] {
                 blatt(&Tkuehl_kWertform::Sheet1);
                 seite->ktxt->SetText(QStringLiteral("1,10"));
             },
             1,
             3},
            {"U-value of a computed entry on \"Messung\"",
             0,
             [&] {
                 blatt(&Tkuehl_kWertform::messsheet);
                 seite->ktxt->SetText(QStringLiteral("1,10"));
             },
             1,
             3},
            {"a layer typed, then \"direkte Vorgabe\"",
             0,
             [&] {
                 seite->stxt->SetText(QStringLiteral("0,025"));
                 blatt(&Tkuehl_kWertform::Sheet1);
             },
             1,
             3},
            {"U-value of one given directly on \"Berechnung\"",
             2,
             [&] {
                 blatt(&Tkuehl_kWertform::Sheet2);
                 seite->ktxt->SetText(QStringLiteral("1,10"));
             },
             0,
             0},
            {"a layer inserted into the list one given directly shows",
             2,
             [&] {
                 blatt(&Tkuehl_kWertform::Sheet2);
                 schichtEingeben(QStringLiteral("Luft"),
                                 QStringLiteral("0,1"),
                                 QStringLiteral("0,5"));
                 seite->addbtn2Click();
                 blatt(&Tkuehl_kWertform::Sheet1);
             },
             1,
             4},
    };
    // Typing a U-value keeps the entry's own type, and for IW1 no layers appear. A layer typed or
    // inserted makes the entry computed from layers; inserting into the three rows shown for IW1
    // gives 4 layers.
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        projekt.KWerte = katalog;
        neueSeite();
        waehle(f.zeile);
        f.bearbeiten();
        ASSERT_TRUE(seite->Offen());
        EXPECT_TRUE(seite->Uebernehmen());
        EXPECT_FALSE(seite->Offen());
        const tKwert &e = projekt.KWerte.at(f.zeile);
        EXPECT_EQ(e.Typ, f.typ);
        EXPECT_EQ(e.Wandteile.size(), f.schichten);
        // An entry stored as computed from layers returns the page to Sheet2.
        if (f.typ == 1) {
            EXPECT_EQ(seite->PageControl->ActivePage(), seite->Sheet2);
        }
    }
}

// "n" shows the entry again, one given directly with the layer list it showed; after a
// deletion the editor shows no entry and nothing is pending.
TEST_F(KwertformTest, NoShowsTheEntryAgainAndADeletionLeavesNothingPending)
{
    // IW1 is selected while Sheet2 still lists AW1's layers. Deleting Ziegel from that list makes
    // IW1 pending, and discarding brings back the three rows it showed.
    waehle(2);
    seite->PageControl->SetActivePage(seite->Sheet2);
    waehleSchicht(1);
    seite->delbtn2Click();
    ASSERT_EQ(schichtNamen(), (QStringList{QStringLiteral("Putz"), QStringLiteral("Putz")}));
    ASSERT_TRUE(seite->Offen());
    seite->Verwerfen();
    EXPECT_FALSE(seite->Offen());
    EXPECT_EQ(schichtNamen(),
              (QStringList{QStringLiteral("Putz"),
                           QStringLiteral("Ziegel"),
                           QStringLiteral("Putz")}));

    // Deleting AW2 leaves no entry shown: the title and k fields are emptied.
    waehle(1);
    seite->delbtnClick();
    EXPECT_EQ(seite->titeltxt->Text(), QString());
    EXPECT_EQ(seite->ktxt->Text(), QString());
    EXPECT_FALSE(seite->Offen());
}

// Another project shown: nothing of the last one's entry stays, its layers neither.
TEST_F(KwertformTest, AnotherProjectLeavesNoLayersOfTheLast)
{
    // A layer is selected first, so the layer editors hold something that the empty project must
    // clear.
    waehleSchicht(1);
    tProjekt leer;
    // A default tProjekt is loaded; the layer list and every editor checked must come out empty.
    seite->LadeProjekt(leer);
    EXPECT_EQ(seite->list2->Core().ItemCount(), 0);
    EXPECT_EQ(seite->schichttxt->Text(), QString());
    EXPECT_EQ(seite->titeltxt->Text(), QString());
    EXPECT_FALSE(seite->Offen());
    seite->LadeProjekt(projekt);
    // Reloading the fixture's project shows AW1's three layers again.
    EXPECT_EQ(schichtNamen().size(), 3);
}

TEST_F(KwertformTest, DeletingWritesThrough)
{
    waehle(1);
    seite->delbtnClick();
    ASSERT_EQ(seite->view->Core().ItemCount(), 2);
    // After the deletion no row is selected, which disables delbtn.
    EXPECT_EQ(seite->view->Core().ItemIndex(), -1);
    EXPECT_FALSE(seite->delbtn->Enabled());
    ASSERT_EQ(projekt.KWerte.size(), 2);
    EXPECT_EQ(projekt.KWerte.at(1).Titel, QStringLiteral("IW1"));
    EXPECT_EQ(geaendert, 1);
    // Without a selection nothing goes.
    seite->delbtnClick();
    EXPECT_EQ(projekt.KWerte.size(), 2);
}

// Deleting asks who names the entry, as the calculation follows the names: a room's wall keeps
// it (the room named), a window type's U-value keeps it (the type named); a girder's text and a
// window's copy of its type's U-value name nothing, and the entry goes.
TEST_F(KwertformTest, DeletingKeepsAnEntryExactlyWhileSomethingNamesIt)
{
    // One room holds three elements. A window copy with Ks "IW1", a WandIR face with "IW1", and an
    // outside wall with " aw1", which still keeps AW1 despite the space and the case.
    tEtage &etage = projekt.EtageAnfuegen(QStringLiteral("EG"));
    tWand kopie = test::fenster(QStringLiteral("F1"), QStringLiteral("S"));
    kopie.Ks = QStringLiteral("IW1");
    projekt.RaumAnfuegen(etage, QStringLiteral("Büro")).Aendern().Waende
            = {kopie,
               test::flaeche(WandIR, QStringLiteral("-"), 1.0, 1.0, QStringLiteral("IW1")),
               test::flaeche(WandAW, QStringLiteral("S"), 5.0, 3.0, QStringLiteral(" aw1"))};
    tFenster typ;
    typ.titel = QStringLiteral("F1");
    // The window type names "aw2" in lower case; that still keeps AW2.
    typ.kwerts = QStringLiteral("aw2");
    projekt.Fenster = {typ};
    const struct
    {
        int zeile;
        const char *meldung;
    } faelle[] = {
            {0, "Dieser k-Wert wird noch im Raum \"Büro\" verwendet."},
            {1, "Dieser k-Wert wird noch im Fenstertyp \"F1\" verwendet."},
            {2, ""},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.zeile);
        ui.requests.clear();
        waehle(f.zeile);
        seite->delbtnClick();
        // A nonempty message means exactly one text naming the user; an empty one means no
        // message, and the entry is deleted.
        EXPECT_EQ(ui.texts(),
                  f.meldung[0] ? QStringList{QString::fromUtf8(f.meldung)} : QStringList());
    }
    // Only IW1 went, so AW1 and AW2 remain.
    ASSERT_EQ(projekt.KWerte.size(), 2);
    EXPECT_EQ(projekt.KWerte.at(1).Titel, QStringLiteral("AW2"));
}

// A title the field cannot show as stored (longer than its 4 characters) leaves the entry as
// it is: nothing pending, and a U-value taken keeps the entry's whole title. A typed title is
// taken in the catalogue's form (upper case, trimmed) and finds the entry of that form.
TEST_F(KwertformTest, ATitleTheFieldCannotShowIsKeptWhole)
{
    // A fifth character makes DECKE longer than the title field's four.
    projekt.KWerte.append(eintrag(QStringLiteral("DECKE"), 0.4, 0));
    neueSeite();
    // Selecting each row, DECKE included, must not make the page pending, although its title field
    // shows less than the title.
    for (int i = 0; i < 4; ++i) {
        waehle(i);
        EXPECT_FALSE(seite->Offen()) << i;
    }
    ASSERT_EQ(seite->titeltxt->Text(), QStringLiteral("DECK"));
    // Titel() keeps the whole stored title, not the truncated field text.
    EXPECT_EQ(seite->Titel(), QStringLiteral("DECKE"));
    seite->ktxt->SetText(QStringLiteral("0,50"));
    ASSERT_TRUE(seite->Offen());
    ASSERT_TRUE(seite->Uebernehmen());
    EXPECT_FALSE(seite->Offen());
    ASSERT_EQ(projekt.KWerte.size(), 4);
    // Storing a new k keeps the title "DECKE" and appends nothing.
    EXPECT_EQ(projekt.KWerte.at(3).Titel, QStringLiteral("DECKE"));
    EXPECT_DOUBLE_EQ(projekt.KWerte.at(3).k, 0.5);

    // With DECKE selected, a typed " dk" is taken as "DK" and appended; DECKE's k stays 0,5.
    eintragen(QStringLiteral(" dk"), QStringLiteral("0,6"));
    seite->AddbtnClick();
    ASSERT_EQ(projekt.KWerte.size(), 5);
    EXPECT_EQ(projekt.KWerte.at(4).Titel, QStringLiteral("DK"));
    EXPECT_DOUBLE_EQ(projekt.KWerte.at(3).k, 0.5);

    waehle(3);
    // "iw1 " is trimmed and upper-cased to IW1, so the store updates row 2 even though DECKE was
    // shown.
    eintragen(QStringLiteral("iw1 "), QStringLiteral("1,10"));
    EXPECT_EQ(seite->Titel(), QStringLiteral("IW1"));
    ASSERT_TRUE(seite->Offen());
    ASSERT_TRUE(seite->Uebernehmen());
    ASSERT_EQ(projekt.KWerte.size(), 5);
    EXPECT_DOUBLE_EQ(projekt.KWerte.at(2).k, 1.1);
    EXPECT_EQ(projekt.KWerte.at(3).Titel, QStringLiteral("DECKE"));
}

// Cases: title shorter than two characters, k missing, k below 0,01, k above 9,99, and a title of
// blanks only.
TEST_F(KwertformTest, InvalidEntriesAreNotStored)
{
    const struct
    {
        QString titel, k;
    } faelle[] = {
            {QStringLiteral("A"), QStringLiteral("1,0")},
            {QStringLiteral("AW9"), QString()},
            {QStringLiteral("AW9"), QStringLiteral("0")},
            {QStringLiteral("AW9"), QStringLiteral("10")},
            {QStringLiteral("  "), QStringLiteral("1,0")},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE((f.titel + u'/' + f.k).toStdString());
        // After each case Addbtn is disabled, a click stores nothing, and the callback stays at 0.
        eintragen(f.titel, f.k);
        EXPECT_FALSE(seite->Addbtn->Enabled());
        seite->AddbtnClick();
        EXPECT_EQ(seite->view->Core().ItemCount(), 3);
        EXPECT_EQ(geaendert, 0);
    }
    // Letters never reach a number field.
    seite->ktxt->SetText(QString());
    // A letter typed into the k field is expected to return 0 and leave the text empty.
    EXPECT_EQ(seite->ktxt->Core().KeyPress('a'), 0);
    EXPECT_EQ(seite->ktxt->Text(), QString());
}

// One computed entry with one layer, as a file may hold it; the layer row is selected.
tKwert beton()
{
    // Density, c and µ are set inside their bounds, so each case below changes only the one number
    // it tests; µ 70 is what a refused µ leaves stored.
    tKwertwandteil b{QStringLiteral("Beton"), 0.24, 0.81};
    b.roh = 2400;
    b.c = 1;
    b.mueh = 70;
    return eintrag(QStringLiteral("AW2"), 2.14, 1, {b});
}

// stored -> shown -> kept exactly, or refused with the field's message and the focus in the
// field: an entry's numbers by "Hinzufügen/Update", a layer's by the layer "Update".
TEST_F(KwertformTest, StoredNumbersAreShownThenKeptOrRefused)
{
    using Glied = std::function<double &(tKwert &)>;
    // Returns a reference, so the same accessor sets the stored value and later reads it back.
    const Glied k = [](tKwert &e) -> double & { return e.k; };
    const Glied ri = [](tKwert &e) -> double & { return e.Ri; };
    const Glied ra = [](tKwert &e) -> double & { return e.Ra; };
    // Captures the layer member pointer and addresses layer 0 of the entry.
    const auto schicht = [](double tKwertwandteil::*G) {
        return Glied([G](tKwert &e) -> double & { return e.Wandteile[0].*G; });
    };
    // A NaN k must be shown as "NAN" and refused as invalid.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        const char *name;
        Glied glied;
        double gespeichert;
        TEdit2 *feld;
        const char *gezeigt; // nullptr: not compared
        const char *meldung; // empty: kept
        // Typ defaults to 1. The one case with 0 shows that a direct entry's stored Ri 0,17 is
        // neither shown nor asked about: the field shows 0,13.
        int typ = 1;
    } faelle[] = {
            {"k 0,985 kept exactly", k, 0.985, seite->ktxt, nullptr, ""},
            {"k 9,99", k, 9.99, seite->ktxt, "9,99", ""},
            {"k 15", k, 15, seite->ktxt, "15,00", "k-Wert: Die Zahl ist zu groß (höchstens 9,99)."},
            {"k 0", k, 0, seite->ktxt, "0,00", "k-Wert: Die Zahl ist zu klein (mindestens 0,01)."},
            {"k NaN", k, nan, seite->ktxt, "NAN", "k-Wert: Zahl ist ungültig."},
            {"Ri 0,125 shown and kept exactly", ri, 0.125, seite->ritxt, "0,125", ""},
            {"Ra 0 against the soil", ra, 0, seite->ratxt, "0,00", ""},
            {"Ra 1,5",
             ra,
             1.5,
             seite->ratxt,
             "1,50",
             "Ra [m²K/W]: Die Zahl ist zu groß (höchstens 1,00)."},
            {"Ri -0,13",
             ri,
             -0.13,
             seite->ritxt,
             "-0,13",
             "Ri [m²K/W]: Die Zahl ist zu klein (mindestens 0,00)."},
            {"Ri 0,17 of an entry given directly is not asked", ri, 0.17, seite->ritxt, "0,13", "", 0},
            {"d 0,0175 kept exactly", schicht(&tKwertwandteil::s), 0.0175, seite->stxt, nullptr, ""},
            {"d 0",
             schicht(&tKwertwandteil::s),
             0,
             seite->stxt,
             "0,000",
             "d [m]: Die Zahl ist zu klein (mindestens 0,001)."},
            {"lambda 0,0355 kept exactly",
             schicht(&tKwertwandteil::lambda),
             0.0355,
             seite->lamtxt,
             nullptr,
             ""},
            {"lambda 120",
             schicht(&tKwertwandteil::lambda),
             120,
             seite->lamtxt,
             "120,000",
             "λ: Die Zahl ist zu groß (höchstens 99,000)."},
            {"density 0: not given", schicht(&tKwertwandteil::roh), 0, seite->dichtetxt, "", ""},
            {"density 1.800,04 shown and kept exactly",
             schicht(&tKwertwandteil::roh),
             1800.04,
             seite->dichtetxt,
             "1.800,04",
             ""},
            {"c -1",
             schicht(&tKwertwandteil::c),
             -1,
             seite->ctxt,
             "-1,000",
             "c: Die Zahl ist zu klein (mindestens 0,100)."},
            {"mu 12,5 of a hand-edited file shown and kept",
             schicht(&tKwertwandteil::mueh),
             12.5,
             seite->muehtxt,
             "12,5",
             ""},
            {"mu 2.000.000",
             schicht(&tKwertwandteil::mueh),
             2e6,
             seite->muehtxt,
             "2.000.000",
             "µ: Die Zahl ist zu groß (höchstens 1.000.000)."},
    };
    zeigen();
    for (const auto &c : faelle) {
        SCOPED_TRACE(c.name);
        // Each case starts from the baseline entry with one number replaced and loads it as the
        // only entry.
        tKwert gespeichert = beton();
        gespeichert.Typ = c.typ;
        c.glied(gespeichert) = c.gespeichert;
        projekt.KWerte = {gespeichert};
        seite->LadeProjekt(projekt);
        if (c.gezeigt) {
            EXPECT_EQ(c.feld->Text(), QString::fromUtf8(c.gezeigt));
        }
        const QString meldung = QString::fromUtf8(c.meldung);
        EXPECT_EQ(c.feld->Fehler(), !meldung.isEmpty());
        // A field that shares its parent with stxt is a layer editor, checked through updatebtn
        // instead of Addbtn.
        const bool schichtfeld = c.feld->parentWidget() == seite->stxt->parentWidget();
        EXPECT_EQ((schichtfeld ? seite->updatebtn : seite->Addbtn)->Enabled(), meldung.isEmpty());
        ui.requests.clear();
        // The focus is moved away, so a refusal must move it back to the field.
        seite->view->setFocus(); // away from the fields
        // Both clicks run for layer fields, yet at most one message is expected in total.
        if (schichtfeld) {
            seite->updatebtnClick();
        }
        seite->AddbtnClick();
        EXPECT_EQ(ui.texts(), meldung.isEmpty() ? QStringList() : QStringList{meldung});
        if (!meldung.isEmpty()) {
            EXPECT_EQ(seite->focusWidget(), c.feld);
        }
        // Stored or not, the catalogue holds the value as the file did.
        tProjekt &q = projekt;
        ASSERT_EQ(q.KWerte.size(), 1);
        // Loading and refusing must not rewrite the value, and storing must keep it exactly, such
        // as 0,985 rather than the 0,99 a two-decimal field shows.
        const double wert = c.glied(q.KWerte[0]);
        // NaN never equals itself, so two NaNs count as kept.
        EXPECT_TRUE(wert == c.gespeichert || (std::isnan(wert) && std::isnan(c.gespeichert)))
                << wert;
    }
}

// Every bound of an entry's rows, of an entry given directly and of one from layers, stored:
// "Hinzufügen/Update" refuses exactly what the check before a calculation refuses, in the
// same words; a layer's rows likewise with the layer "Update".
TEST_F(KwertformTest, PageAndTheCalculationsCheckRefuseAlike)
{
    zeigen();
    // Loads the entry as the only one, clears old messages, and moves the focus off the fields
    // before Addbtn is clicked.
    const auto anbieten = [this](const tKwert &Eintrag) {
        projekt.KWerte = {Eintrag};
        seite->LadeProjekt(projekt);
        ui.requests.clear();
        seite->view->setFocus();
    };
    // Every row of an entry, at every bound value, both for an entry given directly and for one
    // computed from layers.
    for (const int typ : {0, 1}) {
        for (const Satzzeile<tKwert> &z : Kwertzeilen()) {
            for (const double wert : test::Grenzwerte(*z.Bindung)) {
                tKwert e = beton();
                e.Typ = typ;
                ASSERT_TRUE(test::Setzen(z, e, wert));
                SCOPED_TRACE(z.Bindung->Name.toStdString() + " " + std::to_string(wert)
                             + (typ == 1 ? " from layers" : " given"));
                anbieten(e);
                seite->AddbtnClick();
                // value(0) gives an empty QString when no message came, which equals
                // KwertPruefen's empty result for an accepted entry.
                EXPECT_EQ(KwertPruefen(e), ui.texts().value(0));
            }
        }
    }
    for (const Satzzeile<tKwertwandteil> &z : Schichtzeilen()) {
        for (const double wert : test::Grenzwerte(*z.Bindung)) {
            tKwert e = beton();
            ASSERT_TRUE(test::Setzen(z, e.Wandteile[0], wert));
            SCOPED_TRACE(z.Bindung->Name.toStdString() + " " + std::to_string(wert));
            anbieten(e);
            // No calculation reads a layer: the entry is taken, the layer's own "Update" says.
            EXPECT_TRUE(KwertPruefen(e).isEmpty());
            // The layer's Update must give exactly ZeilenPruefen's message over Schichtzeilen, or
            // none.
            seite->updatebtnClick();
            EXPECT_EQ(ZeilenPruefen(Schichtzeilen(), e.Wandteile[0]), ui.texts().value(0));
        }
    }
}

// typed -> taken at the field's decimals, or refused with the text left as typed; a decimal
// in a field without decimals is refused, never multiplied.
TEST_F(KwertformTest, TypedNumbersAreTakenOrRefused)
{
    using Glied = std::function<double(const tKwert &)>;
    const Glied k = [](const tKwert &e) { return e.k; };
    const Glied ri = [](const tKwert &e) { return e.Ri; };
    // value(0) keeps the accessor from indexing past an empty layer list.
    const auto schicht = [](double tKwertwandteil::*G) {
        return Glied([G](const tKwert &e) { return e.Wandteile.value(0).*G; });
    };
    const struct
    {
        TEdit2 *feld;
        const char *getippt;
        const char *gezeigt;
        const char *meldung; // empty: taken
        Glied glied;
        // For refused cases erwartet is the baseline value left stored: k 2,14, Ri 0,13, d 0,24
        // and µ 70.
        double erwartet; // the stored value after a refusal
    } faelle[] = {
            {seite->ktxt, "2,5", "2,50", "", k, 2.5},
            {seite->ktxt, "12", "12,00", "k-Wert: Die Zahl ist zu groß (höchstens 9,99).", k, 2.14},
            {seite->ktxt, "", "", "k-Wert: Zahl fehlt", k, 2.14},
            {seite->ritxt, "0,17", "0,17", "", ri, 0.17},
            {seite->ritxt, "", "", "", ri, 0},
            {seite->ritxt,
             "13",
             "13,00",
             "Ri [m²K/W]: Die Zahl ist zu groß (höchstens 1,00).",
             ri,
             0.13},
            {seite->stxt, "0,3", "0,300", "", schicht(&tKwertwandteil::s), 0.3},
            {seite->stxt,
             "0",
             "0,000",
             "d [m]: Die Zahl ist zu klein (mindestens 0,001).",
             schicht(&tKwertwandteil::s),
             0.24},
            {seite->stxt, "", "", "d [m]: Zahl fehlt", schicht(&tKwertwandteil::s), 0.24},
            {seite->lamtxt, "0,035", "0,035", "", schicht(&tKwertwandteil::lambda), 0.035},
            {seite->dichtetxt, "", "", "", schicht(&tKwertwandteil::roh), 0},
            {seite->muehtxt,
             "12,5",
             "12,5",
             "µ: Die Zahl darf keine Nachkommastellen haben.",
             schicht(&tKwertwandteil::mueh),
             70},
            {seite->muehtxt, "15", "15", "", schicht(&tKwertwandteil::mueh), 15},
    };
    zeigen();
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.getippt);
        SCOPED_TRACE(f.feld->objectName().toStdString());
        projekt.KWerte = {beton()};
        seite->LadeProjekt(projekt);
        // Typing goes through real key events: select all, delete, type, then move the focus away
        // so the field reformats, as "2,5" becomes "2,50".
        f.feld->setFocus();
        f.feld->SelectAll();
        QTest::keyClick(f.feld, Qt::Key_Delete);
        QTest::keyClicks(f.feld, QString::fromUtf8(f.getippt));
        seite->view->setFocus();
        EXPECT_EQ(f.feld->Text(), QString::fromUtf8(f.gezeigt));
        const QString meldung = QString::fromUtf8(f.meldung);
        EXPECT_EQ(f.feld->Fehler(),
                  !meldung.isEmpty() && !meldung.endsWith(QStringLiteral("Zahl fehlt")));
        const bool schichtfeld = f.feld->parentWidget() == seite->stxt->parentWidget();
        ui.requests.clear();
        if (schichtfeld) {
            seite->updatebtnClick();
        }
        seite->AddbtnClick();
        EXPECT_EQ(ui.texts(), meldung.isEmpty() ? QStringList() : QStringList{meldung});
        if (!meldung.isEmpty()) {
            EXPECT_EQ(seite->focusWidget(), f.feld);
        }
        tProjekt &q = projekt;
        // A refusal leaves the stored value; an accepted empty Ri or density is stored as 0.
        EXPECT_DOUBLE_EQ(f.glied(q.KWerte.value(0)), f.erwartet);
        if (f.feld == seite->dichtetxt) {
            // A density not given shows "-" in its layer row.
            EXPECT_EQ(seite->list2->Core().Items().GetItem(0)->GetCellText(3), QStringLiteral("-"));
        }
    }
}

// The calculation's and the measurement's numbers: typed ones give the result, one their
// field refuses gives none.
TEST_F(KwertformTest, TypedTemperaturesGiveTheResultOrNone)
{
    using Feld = TEdit2 *Tkuehl_kWertform::*;
    using Label = TMyLabel *Tkuehl_kWertform::*;
    // Member pointers let each case name a label that neueSeite creates again.
    const Label berechnung = &Tkuehl_kWertform::erglabel;
    const Label messung = &Tkuehl_kWertform::kwertlabel2;
    const struct
    {
        Feld feld;
        const char *getippt;
        bool rot; // the field in its error state (an empty one is not)
        Label ergebnis;
        const char *text;
    } faelle[] = {
            {&Tkuehl_kWertform::titxt, "25", false, berechnung, "k= 2,14 °.q =75,1 [W]"},
            {&Tkuehl_kWertform::titxt, "20,5", true, berechnung, "k= -"},
            {&Tkuehl_kWertform::titxt, "", false, berechnung, "k= -"},
            {&Tkuehl_kWertform::tatxt, "-70", true, berechnung, "k= -"},
            {&Tkuehl_kWertform::ritxt, "", false, berechnung, "k= 2,97 °.q =89,2 [W]"},
            {&Tkuehl_kWertform::ratxt, "2", true, berechnung, "k= -"},
            {&Tkuehl_kWertform::ti2txt, "22,0", false, messung, "k = 2,25 [W/m²K]  °.q = 72,0"},
            {&Tkuehl_kWertform::ti2txt, "", false, messung, "k = ungültig"},
            {&Tkuehl_kWertform::ri2txt, "1,5", true, messung, "k = ungültig"},
            {&Tkuehl_kWertform::ta2txt, "-70,0", true, messung, "k = ungültig"},
    };
    for (const auto &f : faelle) {
        neueSeite();
        // The page is new for each case, so the field pointer is taken from it after neueSeite.
        TEdit2 *feld = (*seite).*f.feld;
        SCOPED_TRACE(f.getippt);
        SCOPED_TRACE(feld->objectName().toStdString());
        zeigen();
        waehle(1);
        // The sheet that holds the field is made active so the field can take the focus and the
        // typing.
        seite->PageControl->SetActivePage(seite->messsheet->isAncestorOf(feld) ? seite->messsheet
                                                                               : seite->Sheet2);
        feld->setFocus();
        feld->SelectAll();
        QTest::keyClick(feld, Qt::Key_Delete);
        QTest::keyClicks(feld, QString::fromUtf8(f.getippt));
        seite->view->setFocus();
        EXPECT_EQ(feld->Text().isEmpty(), !*f.getippt);
        EXPECT_EQ(feld->Fehler(), f.rot);
        // Drawing is computed again; the course must be empty exactly when the label shows no
        // result.
        seite->Zeichnen();
        const QString text = QString::fromUtf8(f.text);
        EXPECT_EQ(((*seite).*f.ergebnis)->Caption(), text);
        if (f.ergebnis == berechnung) {
            EXPECT_EQ(seite->Zeichnung().Verlauf.isEmpty(), text == QStringLiteral("k= -"));
        }
    }
}

TEST_F(KwertformTest, HandEditedLayersShowNoResult)
{
    // A thickness of 0 and a λ of 0 cannot give a result: the label shows "k= -", and the first of
    // the two bars has width 0.
    tKwert kaputt = eintrag(QStringLiteral("X1"),
                            1.0,
                            1,
                            {tKwertwandteil{QStringLiteral("a"), 0.0, 0.5},
                             tKwertwandteil{QStringLiteral("b"), 0.1, 0.0}});
    kaputt.Ri = 0;
    kaputt.Ra = 0;
    projekt.KWerte = {kaputt};
    seite->LadeProjekt(projekt);
    EXPECT_EQ(seite->erglabel->Caption(), QStringLiteral("k= -"));
    ASSERT_EQ(seite->Zeichnung().Balken.size(), 2);
    EXPECT_EQ(seite->Zeichnung().Balken.first().width(), 0);
    // A click on "k= -" takes nothing.
    seite->erglabelClick();
    EXPECT_EQ(seite->ktxt->Text(), QStringLiteral("1,00"));
}

TEST_F(KwertformTest, ResultAndMeasurementLabels)
{
    waehle(1);
    seite->ktxt->SetText(QString());
    // With ktxt empty, a click on the result label copies the computed 2,14 into it.
    seite->erglabelClick();
    EXPECT_EQ(seite->ktxt->Text(), QStringLiteral("2,14"));

    // An Ri2 of 0 gives no measurement result, and so does the pair of values set next.
    seite->ri2txt->SetText(QStringLiteral("0"));
    EXPECT_EQ(seite->kwertlabel2->Caption(), QStringLiteral("k = ungültig"));
    seite->ri2txt->SetText(QStringLiteral("0,1"));
    seite->tiwtxt->SetText(QStringLiteral("20,0"));
    EXPECT_EQ(seite->kwertlabel2->Caption(), QStringLiteral("k = ungültig"));

    // The labels of Ri and Ra put their standard values back.
    seite->ritxt->SetText(QStringLiteral("0,5"));
    // The labels' click handlers put Ri back to 0,13 and Ra back to 0,04.
    seite->rilabel->OnClick(seite->rilabel);
    EXPECT_EQ(seite->ritxt->Text(), QStringLiteral("0,13"));
    seite->ratxt->SetText(QStringLiteral("0,5"));
    seite->ralabel->OnClick(seite->ralabel);
    EXPECT_EQ(seite->ratxt->Text(), QStringLiteral("0,04"));
}

TEST_F(KwertformTest, TheDrawingIsPaintedRedOnWhite)
{
    // The recording canvas logs calls as text, lines and texts, which the checks search.
    Recording<TCanvasOri> canvas;
    KwertZeichnung z;
    z.Groesse = QSize(200, 100);
    z.Balken = {QRect(50, 20, 30, 40)};
    z.Verlauf = {QLine(30, 30, 45, 40)};
    z.Texte = {{30, 80, QStringLiteral("20")}};
    KwertZeichnungMalen(canvas, z);
    EXPECT_TRUE(canvas.calls.contains(QStringLiteral("FillRect(0,0,200,100) FFFFFF")));
    // The bar is filled white using its corners: QRect(50,20,30,40) gives 50,20 to 50+30,20+40.
    EXPECT_TRUE(canvas.calls.contains(QStringLiteral("FillRect(50,20,80,60) FFFFFF")));
    ASSERT_FALSE(canvas.lines.isEmpty());
    // Frame of the bar: four lines from its top-left corner.
    EXPECT_TRUE(canvas.calls.contains(QStringLiteral("LineTo(79,20)")));
    // The course is drawn after the bar frames, so its line is the last one recorded.
    const RecordedLine verlauf = canvas.lines.last();
    EXPECT_EQ(QLine(verlauf.x1, verlauf.y1, verlauf.x2, verlauf.y2), QLine(30, 30, 45, 40));
    ASSERT_EQ(canvas.texts.size(), 1);
    EXPECT_EQ(canvas.texts.first().text, QStringLiteral("20"));
    // The text is centred on x 30 by subtracting half its width on the same canvas.
    EXPECT_EQ(canvas.texts.first().x, 30 - canvas.TextWidth(QStringLiteral("20")) / 2);
    EXPECT_EQ(canvas.texts.first().y, 80);
}

// The page in the running program with the example project.
using KwertformFenster = FriganoFenster;

// Starts the program with the example project: five catalogue entries, AW1 selected with its three
// layers, and the sheet's count showing 5.
TEST_F(KwertformFenster, ExampleCatalogueOnTheUValuePage)
{
    starten();
    Tkuehl_kWertform &seite = fenster().KWertseite();
    ASSERT_EQ(seite.view->Core().ItemCount(), 5);
    EXPECT_EQ(seite.view->Core().Items().GetItem(0)->GetCaption(), QStringLiteral("AW1"));
    EXPECT_EQ(seite.list2->Core().ItemCount(), 3);
    EXPECT_EQ(fenster().Teile().sheetKwert->Anzahl(), 5);

    // Saving through the page writes the example's text.
    ASSERT_TRUE(steuerung().ProjektSpeichern());
    // The saved file must match, line for line, the lines of the binary data resource named there.
    EXPECT_EQ(zeilen(QStringLiteral("beispiel.frg")),
              TBinaryData(QStringLiteral("beispieldatei")).Lines());

    // A title a room still uses is kept.
    seite.delbtnClick();
    // The selected AW1 is used by a room, so deletion asks and keeps it, both on the page and in
    // the data.
    EXPECT_EQ(ui.texts().last(),
              QStringLiteral("Dieser k-Wert wird noch im Raum \"Zeichensaal\" verwendet."));
    EXPECT_EQ(seite.view->Core().ItemCount(), 5);
    EXPECT_EQ(daten().Projekt.KWerte.size(), 5);

    // The grab of the sheet "Berechnung" for "AW1".
    fenster().resize(1200, 760);
    fenster().Teile().PageControl1->SetActivePage(fenster().Teile().sheetKwert);
    seite.view->Core().SelectItem(seite.view->Core().Items().GetItem(0));
    // Events are processed so the sheet change and the selection take effect before the drawing
    // and the screenshot.
    QApplication::processEvents();
    EXPECT_EQ(seite.PageControl->ActivePage(), seite.Sheet2);
    EXPECT_FALSE(seite.Zeichnung().Balken.isEmpty());
    EXPECT_FALSE(saveShot(&fenster(), QStringLiteral("kwert_berechnung_aw1")).isEmpty());
    seite.PageControl->SetActivePage(seite.messsheet);
    saveShot(&fenster(), QStringLiteral("kwert_messung"));
}

// The layer calculation of the example's wall "AW1" on "Berechnung" at a fixed picture size:
// the result, the bars, the course and the temperatures written under it; storing the entry
// unchanged keeps it as the file holds it.
TEST_F(KwertformFenster, LayerCalculationOfTheExampleKeepsItsFigures)
{
    starten();
    Tkuehl_kWertform &seite = fenster().KWertseite();
    seite.view->Core().SelectItem(seite.view->Core().Items().GetItem(0));
    ASSERT_EQ(seite.PageControl->ActivePage(), seite.Sheet2);
    // A fixed picture size keeps the pixel figures stable.
    seite.im->resize(500, 260);
    seite.Zeichnen();
    const KwertZeichnung &z = seite.Zeichnung();
    QStringList figuren{seite.erglabel->Caption()};
    for (const QRect &b : z.Balken) {
        figuren << QStringLiteral("B%1,%2,%3,%4").arg(b.x()).arg(b.y()).arg(b.width()).arg(b.height());
    }
    for (const QLine &l : z.Verlauf) {
        figuren << QStringLiteral("L%1,%2,%3,%4").arg(l.x1()).arg(l.y1()).arg(l.x2()).arg(l.y2());
    }
    for (const KwertZeichnung::Text &t : z.Texte) {
        figuren << t.Inhalt;
    }
    // The bar widths 14, 332 and 18 stand as d 0,015 : 0,365 : 0,02 at about 910 px per metre. At
    // q ≈ 29,25 W/m² the temperatures fall by 3,8, 0,6, 23,7, 0,7 and 1,2 K across Ri, the three
    // layers and Ra, from 20 to -10.
    EXPECT_EQ(figuren.join(u' '),
              QStringLiteral("k= 0,98 °.q =29,3 [W] B50,20,14,200 B64,20,332,200 B396,20,18,200 "
                             "L30,30,45,38 L45,38,50,53 L50,53,64,57 L64,57,396,199 "
                             "L396,199,414,203 L414,203,419,208 L419,208,434,210 "
                             "20 16,2 15,6 -8,2 -8,8 -10"));
    EXPECT_EQ(seite.kwertlabel2->Caption(), QStringLiteral("k = 1,73 [W/m²K]  °.q = 52,0"));

    const QList<tKwert> vorher = daten().Projekt.KWerte;
    ui.requests.clear();
    // Storing AW1 without changes must raise no message and keep k, Typ and each layer's five
    // numbers exactly.
    seite.AddbtnClick();
    EXPECT_TRUE(ui.requests.isEmpty()) << ui.texts().join(u'\n').toStdString();
    const tProjekt &gespeichert = daten().Projekt;
    ASSERT_EQ(gespeichert.KWerte.size(), vorher.size());
    const tKwert &aw1 = gespeichert.KWerte.first();
    EXPECT_EQ(aw1.k, vorher.first().k);
    EXPECT_EQ(aw1.Typ, 1);
    ASSERT_EQ(aw1.Wandteile.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const tKwertwandteil &a = aw1.Wandteile.at(i);
        const tKwertwandteil &b = vorher.first().Wandteile.at(i);
        EXPECT_EQ(QList<double>({a.s, a.lambda, a.roh, a.c, a.mueh}),
                  QList<double>({b.s, b.lambda, b.roh, b.c, b.mueh}));
    }
}

// The sheet "Berechnung" with a typed decimal in µ and a U-value beyond its bound: both
// fields keep what was typed in their error state, and the result stays.
TEST_F(KwertformFenster, RefusedNumbersAsTheUserSeesThem)
{
    starten();
    fenster().resize(1200, 760);
    fenster().Teile().PageControl1->SetActivePage(fenster().Teile().sheetKwert);
    Tkuehl_kWertform &seite = fenster().KWertseite();
    seite.view->Core().SelectItem(seite.view->Core().Items().GetItem(0));
    QApplication::processEvents();
    // µ with a decimal and a k above 9,99 are typed with real key events, one field after the
    // other.
    for (const auto &[feld, text] :
         {std::pair{seite.muehtxt, "12,5"}, std::pair{seite.ktxt, "12"}}) {
        feld->setFocus();
        feld->SelectAll();
        QTest::keyClick(feld, Qt::Key_Delete);
        QTest::keyClicks(feld, QString::fromUtf8(text));
    }
    seite.view->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(seite.muehtxt->Text(), QStringLiteral("12,5"));
    EXPECT_TRUE(seite.muehtxt->Fehler());
    // The refused k is still shown reformatted, "12,00". Both storing buttons are disabled, and
    // the result from the layers stays on its label.
    EXPECT_EQ(seite.ktxt->Text(), QStringLiteral("12,00"));
    EXPECT_TRUE(seite.ktxt->Fehler());
    EXPECT_FALSE(seite.Addbtn->Enabled());
    EXPECT_FALSE(seite.updatebtn->Enabled());
    EXPECT_EQ(seite.erglabel->Caption(), QStringLiteral("k= 0,98 °.q =29,3 [W]"));
    EXPECT_FALSE(saveShot(&fenster(), QStringLiteral("kwert_abgelehnt")).isEmpty());
}

TEST_F(KwertformFenster, UValueBoxesTakeTheCatalogue)
{
    starten();
    TMyComboBox &wand = *flaechen().kwertbox;
    TMyComboBox &fensterbox = *fenster().Fensterseite().kwertbox;
    // Each item joins title, k and description with '|'; the wall box and the window box must list
    // the same items.
    editor().KWertListeFuellen();
    ASSERT_EQ(wand.ItemCount(), 5);
    EXPECT_EQ(wand.Items().first(),
              QStringLiteral("AW1|0,98|Außenwand 36,5 cm Hochlochziegel, beidseitig verputzt"));
    EXPECT_EQ(fensterbox.Items(), wand.Items());

    // A new entry refreshes both boxes, once per title.
    Tkuehl_kWertform &seite = fenster().KWertseite();
    // The description comes from the editors, which still hold AW1's, so the new entry "NW1" shows
    // AW1's text.
    seite.titeltxt->SetText(QStringLiteral("nw1"));
    seite.ktxt->SetText(QStringLiteral("0,5"));
    seite.PageControl->SetActivePage(seite.Sheet1);
    seite.AddbtnClick();
    // Storing appends exactly one item to each box.
    EXPECT_EQ(wand.ItemCount(), 6);
    EXPECT_EQ(wand.Items().last(),
              QStringLiteral("NW1|0,50|Außenwand 36,5 cm Hochlochziegel, beidseitig verputzt"));
    EXPECT_EQ(fensterbox.Items(), wand.Items());
}

} // namespace
} // namespace frigano::test
