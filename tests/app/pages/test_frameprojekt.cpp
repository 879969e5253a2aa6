/*
 * Tests the project page on its own and inside the main window. Each fixture test builds a page on
 * the application object, initialises it and counts its change reports, then loads a project with
 * LadeProjekt and reads it back with SpeichereProjekt. The tests cover how values are shown, their
 * round trips, the city pick dialogs, bounds and refusals of number fields, and agreement between
 * the choice boxes and the check run before a calculation. A modal dialog is answered in advance
 * with answerNextModal, before the click that opens it, because the dialog blocks until it closes.
 */
#include "app/logic/projektpruefung.h"
#include "app/mainwindow/friganofenster.h"
#include "app/mainwindow/kuehlanwendung.h"
#include "app/pages/frameprojekt.h"

#include "controls/choice/mycheckbox.h"
#include "controls/choice/mygroupbox.h"
#include "controls/choice/myradiogroup.h"
#include "controls/edit/edit2.h"
#include "controls/edit/mycombobox.h"
#include "controls/listview/listviewcore.h"
#include "controls/listview/mylistitem.h"
#include "controls/listview/mylistview.h"
#include "controls/pages/mypagecontrol.h"
#include "controls/pages/mytabsheet.h"
#include "controls/panels/mylabel.h"

#include "base/inifile2.h"

#include "model/projekt.h"

#include "support/beispielprojekt.h"
#include "support/uitest.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace frigano {
namespace {

using test::clickOn;
using test::inspect;

// The project page on its own, initialised, with the application object behind it.
class FrameProjektTest : public test::UiTest
{
protected:
    // Order matters: the base set-up runs first, and the report handler is hooked only after Init,
    // so meldungen counts only reports caused by the test body. Each report must name the page
    // itself as sender.
    void SetUp() override
    {
        UiTest::SetUp();
        frame = std::make_unique<TFrame_Projekt>(nullptr, nullptr, anwendung);
        frame->resize(700, 560);
        frame->Init();
        frame->OnAenderung = [this](QObject *Sender) {
            EXPECT_EQ(Sender, frame.get());
            ++meldungen;
        };
    }
    void TearDown() override
    {
        // The page is destroyed before the base tear-down, so it goes while the test UI support is
        // still in place.
        frame.reset();
        UiTest::TearDown();
    }

    // The example project as the project file gives it.
    tProjekt beispiel()
    {
        // The file goes into a temporary folder that is removed when beispiel returns. The project
        // is returned by value after loading, so it no longer needs the file. A failed EXPECT here
        // marks the test failed but lets it continue.
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("beispiel.frg"));
        EXPECT_TRUE(test::schreibeBeispielprojekt(datei));
        TIniFile2 ini(datei);
        tProjekt p;
        EXPECT_TRUE(p.Laden(ini));
        ini.Discard();
        return p;
    }
    // The project keys as the project file writes them.
    static QStringList schluessel(tProjekt &p)
    {
        // An ini object with no file collects what Speichern writes; two projects are then
        // compared by the text lines they would write to a project file.
        TIniFile2 ini;
        p.Speichern(ini);
        QStringList z = ini.Lines();
        ini.Discard();
        return z;
    }
    // Picks the row of that city and the cell of that column in the pick list, then OK.
    QList<test::ModalStep> waehle(const QString &Stadt, int Spalte)
    {
        // Two steps for the next modal dialog. The first finds the dialog's list view, selects the
        // row found for the city and selects the given column. The second presses OK. As the
        // city-pick tests show, the column decides which of the row's values is taken. An ASSERT
        // inside the lambda leaves only the lambda.
        return {inspect([Stadt, Spalte](QWidget *modal) {
                    auto *view = modal->findChild<Tmylistview *>();
                    ASSERT_NE(view, nullptr);
                    ListViewCore &core = view->Core();
                    tmylistitem *z = core.FindItem(Stadt, 0, nullptr, true, 0);
                    ASSERT_NE(z, nullptr) << Stadt.toStdString();
                    core.SelectItem(z);
                    core.SetColselected(Spalte);
                }),
                clickOn(QStringLiteral("BtnOk"))};
    }

    // The page is built on this application object, so the object must outlive the page; TearDown
    // resets the page first.
    KuehlAnwendung anwendung;
    std::unique_ptr<TFrame_Projekt> frame;
    // Number of OnAenderung reports since SetUp.
    int meldungen = 0;
};

TEST_F(FrameProjektTest, TheExampleIsShownAndTakenBackUnchanged)
{
    // The example is shown with comma decimals and l/b = 15,00 / 12,00 = 1,25. It is then taken
    // back into a fresh project and must write exactly the same keys, without any report.
    tProjekt p = beispiel();
    frame->LadeProjekt(p);
    EXPECT_EQ(meldungen, 0);
    EXPECT_EQ(frame->ortKtxt->Text(), QStringLiteral("Würzburg"));
    EXPECT_EQ(frame->klimabox->Text(), QStringLiteral("4"));
    EXPECT_EQ(frame->monatbox->Text(), QStringLiteral("Juli"));
    EXPECT_EQ(frame->uhrbox->Text(), QStringLiteral("max"));
    EXPECT_EQ(frame->k5txt->Text(), QStringLiteral("0"));
    EXPECT_TRUE(frame->werteedvchk->Checked());
    EXPECT_EQ(frame->tNormAtxt->Text(), QStringLiteral("-12"));
    EXPECT_EQ(frame->gebaeudehtxt->Text(), QStringLiteral("12,50"));
    EXPECT_EQ(frame->Glaengetxt->Text(), QStringLiteral("15,00"));
    EXPECT_EQ(frame->GBreitetxt->Text(), QStringLiteral("12,00"));
    EXPECT_EQ(frame->Abodentxt->Text(), QStringLiteral("180,0"));
    EXPECT_EQ(frame->lamtxt->Text(), QStringLiteral("1,20"));
    EXPECT_EQ(frame->LBlabel->Caption(), QStringLiteral("l/b = 1,25"));
    EXPECT_EQ(frame->windbox->Itemindex(), 0);
    EXPECT_EQ(frame->createdatumtxt->Text(), QStringLiteral("12.03.2024"));
    EXPECT_EQ(frame->p2->Text(), QStringLiteral("Zeichensaal, Hobbyraum und Schlafzimmer"));

    tProjekt zurueck;
    // KWerte are copied over before saving, so the key comparison checks only what the page takes
    // back.
    zurueck.KWerte = p.KWerte;
    frame->SpeichereProjekt(zurueck);
    EXPECT_EQ(schluessel(zurueck), schluessel(p));
    EXPECT_EQ(meldungen, 0);
}

TEST_F(FrameProjektTest, ZoneFiveAltitudeOnlyForZoneFive)
{
    // Zone 3 with a stored zone-5 altitude of 800: the field shows 0, its group is disabled, and
    // saving writes 0 into Klimazone5h while keeping the zone.
    tProjekt p;
    p.Klimazone = 3;
    p.Klimazone5h = 800;
    frame->LadeProjekt(p);
    EXPECT_EQ(frame->k5txt->Text(), QStringLiteral("0"));
    EXPECT_FALSE(frame->GroupBox4->Enabled());
    frame->SpeichereProjekt(p);
    EXPECT_EQ(p.Klimazone5h, 0);
    EXPECT_EQ(p.Klimazone, 3);

    p.Klimazone = 5;
    p.Klimazone5h = 1200;
    p.Klimazone5N = false;
    frame->LadeProjekt(p);
    // For zone 5 the altitude 1200 is shown with a thousands dot as "1.200" and is saved back
    // unchanged.
    EXPECT_EQ(frame->k5txt->Text(), QStringLiteral("1.200"));
    EXPECT_FALSE(frame->k5chk->Checked());
    tProjekt q;
    frame->SpeichereProjekt(q);
    EXPECT_EQ(q.Klimazone, 5);
    EXPECT_EQ(q.Klimazone5h, 1200);
    EXPECT_FALSE(q.Klimazone5N);
    // Loading never reports; the group shows the loaded zone.
    EXPECT_EQ(meldungen, 0);
    EXPECT_TRUE(frame->GroupBox4->Enabled());
}

TEST_F(FrameProjektTest, EditsReportAndTheZoneFiveGroupFollowsTheZone)
{
    // Item index 2 is a zone other than 5, so the group is off; index 4 is zone 5, as the
    // main-window test confirms. The five reports come from two zone changes, the editor name, the
    // wind choice and the floor area.
    frame->LadeProjekt(tProjekt());
    frame->klimabox->SetItemIndex(2);
    EXPECT_EQ(meldungen, 1);
    EXPECT_FALSE(frame->GroupBox4->Enabled());
    frame->klimabox->SetItemIndex(4);
    EXPECT_TRUE(frame->GroupBox4->Enabled());
    frame->bearbeitertxt->SetText(QStringLiteral("Winter"));
    frame->windbox->SetItemindex(1);
    frame->Abodentxt->SetValr(12);
    EXPECT_EQ(meldungen, 5);
    // Length and width only redraw l/b; building height reports on a click.
    frame->Glaengetxt->SetValr(100);
    frame->GBreitetxt->SetValr(10);
    frame->gebaeudehtxt->SetValr(8);
    EXPECT_EQ(meldungen, 5);
    EXPECT_EQ(frame->LBlabel->Caption(), QStringLiteral("l/b = 10,00"));
    frame->GBreitetxt->SetValr(0);
    EXPECT_EQ(frame->LBlabel->Caption(), QStringLiteral("l/b = -"));
}

TEST_F(FrameProjektTest, CoolingLoadCityPick)
{
    // Each case picks a city and a column and checks the city name and the zone taken over. With
    // Frankfurt/Main, column 1 gives zone 4.
    frame->LadeProjekt(tProjekt());
    const struct
    {
        QString stadt;
        int spalte;
        QString zone;
    } faelle[] = {
            {QStringLiteral("Dresden"), 2, QStringLiteral("3")},
            {QStringLiteral("Essen"), 2, QStringLiteral("2")},
            {QStringLiteral("Berlin"), 2, QStringLiteral("3")},
            {QStringLiteral("Zwickau"), 2, QStringLiteral("1")},
            {QStringLiteral("Frankfurt/Main"), 1, QStringLiteral("4")},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.stadt.toStdString());
        // The answer must be queued before the click, because the click opens the modal list and
        // waits on it.
        answerNextModal(waehle(f.stadt, f.spalte));
        frame->ortKtxtButtonClick();
        EXPECT_EQ(frame->ortKtxt->Text(), f.stadt);
        EXPECT_EQ(frame->klimabox->Text(), f.zone);
    }
    tProjekt p;
    frame->SpeichereProjekt(p);
    // The last pick is the one saved.
    EXPECT_EQ(p.OrtK, QStringLiteral("Frankfurt/Main"));
    EXPECT_EQ(p.Klimazone, 4);

    // The list shows the directions spelt out and starts on the current city; Cancel keeps.
    answerNextModal(
            {inspect([](QWidget *modal) {
                 ListViewCore &core = modal->findChild<Tmylistview *>()->Core();
                 EXPECT_EQ(core.ItemCount(), 85);
                 EXPECT_EQ(core.Items().GetItem(1)->GetCellText(2), QStringLiteral("südlich 2"));
                 ASSERT_NE(core.SelectedItem(), nullptr);
                 EXPECT_EQ(core.SelectedItem()->GetCaption(), QStringLiteral("Frankfurt/Main"));
                 test::saveShot(modal, QStringLiteral("projekt_zonenliste"));
             }),
             clickOn(QStringLiteral("BtnCancel"))});
    frame->ortKtxtButtonClick();
    EXPECT_EQ(frame->ortKtxt->Text(), QStringLiteral("Frankfurt/Main"));
    EXPECT_EQ(frame->klimabox->Text(), QStringLiteral("4"));
}

TEST_F(FrameProjektTest, HeatingLoadCityPick)
{
    // Heating-load pick: column 0 of Bottrop sets "windstark" with -10; column 1 of Aachen sets
    // "windschwach" with -12. Saving takes over the city, the temperature and the wind flag.
    frame->LadeProjekt(tProjekt());
    answerNextModal(waehle(QStringLiteral("Bottrop"), 0));
    frame->ortHtxtButtonClick();
    EXPECT_EQ(frame->ortHtxt->Text(), QStringLiteral("Bottrop"));
    EXPECT_EQ(frame->windbox->Itemindex(), 1);
    EXPECT_EQ(frame->windbox->st(), QStringLiteral("windstark"));
    EXPECT_EQ(frame->tNormAtxt->Text(), QStringLiteral("-10"));

    answerNextModal(waehle(QStringLiteral("Aachen"), 1));
    frame->ortHtxtButtonClick();
    EXPECT_EQ(frame->windbox->st(), QStringLiteral("windschwach"));
    EXPECT_EQ(frame->tNormAtxt->Text(), QStringLiteral("-12"));
    tProjekt p;
    frame->SpeichereProjekt(p);
    EXPECT_EQ(p.OrtH, QStringLiteral("Aachen"));
    EXPECT_EQ(p.tNormA, -12);
    EXPECT_TRUE(p.Windschwach);
    // Only a lower bound on the reports is fixed across the two picks, not their exact number.
    EXPECT_GE(meldungen, 4);
}

TEST_F(FrameProjektTest, HandEditedValuesShowNoChoiceAndAreKept)
{
    // Values outside each box's list (zone 7, hour 30, month 13) select no item, which is index
    // -1. They are still saved back unchanged, so a hand-edited file loses nothing.
    tProjekt p;
    p.Klimazone = 7;
    p.Uhrzeit = 30;
    p.Monat = 13;
    p.OrtK = QStringLiteral("Irgendwo");
    frame->LadeProjekt(p);
    EXPECT_EQ(frame->klimabox->ItemIndex(), -1);
    EXPECT_EQ(frame->uhrbox->ItemIndex(), -1);
    EXPECT_EQ(frame->monatbox->ItemIndex(), -1);
    tProjekt q;
    frame->SpeichereProjekt(q);
    EXPECT_EQ(q.Klimazone, 7);
    EXPECT_EQ(q.Uhrzeit, 30);
    EXPECT_EQ(q.Monat, 13);

    // A zone that was shown before does not stay behind.
    p.Klimazone = 2;
    // Loading zone 2 and then zone 0 must clear the box text instead of leaving "2" behind, and
    // zone 0 is saved as 0.
    frame->LadeProjekt(p);
    p.Klimazone = 0;
    frame->LadeProjekt(p);
    EXPECT_EQ(frame->klimabox->Text(), QString());
    frame->SpeichereProjekt(q);
    EXPECT_EQ(q.Klimazone, 0);

    // Number fields take no letters.
    for (TEdit2 *f : {frame->tNormAtxt, frame->gebaeudehtxt, frame->k5txt}) {
        SCOPED_TRACE(f->objectName().toStdString());
        const QString vorher = f->Text();
        // A KeyPress result of 0 means the letter was swallowed, which the unchanged text
        // confirms.
        EXPECT_EQ(f->Core().KeyPress('x'), 0);
        EXPECT_EQ(f->Text(), vorher);
    }
}

// The page's choice boxes and the check before a calculation agree on every choice of the
// project: a stored value shows as an item of its box (the item's value taken back) exactly
// when the check takes it; the first refused one is the box the refusal leads to.
TEST_F(FrameProjektTest, ChoiceBoxesAndTheCalculationsCheckRefuseAlike)
{
    // Only project rows with a choice list are checked. Their member is expected to be an int;
    // std::get throws if the row holds another alternative.
    for (const Satzzeile<Projektkopf> &z : Projektzeilen()) {
        if (!z.Auswahl) {
            continue;
        }
        const Wahlliste &w = *z.Auswahl;
        int Projektkopf::*glied = std::get<int Projektkopf::*>(z.Glied);
        TMyComboBox *box = frame->Wahlbox(z);
        SCOPED_TRACE(w.Name.toStdString());
        ASSERT_NE(box, nullptr);
        // The box holds exactly one item per list entry.
        EXPECT_EQ(box->ItemCount(), w.Anzahl);
        // Values around the list's range: for Erster 1 and Anzahl 5 these are -1, 0, 1, 5 and 6,
        // so the first and last entries are inside and their neighbours outside.
        for (const int wert :
             {-1, w.Erster - 1, w.Erster, w.Erster + w.Anzahl - 1, w.Erster + w.Anzahl}) {
            SCOPED_TRACE(wert);
            tProjekt p;
            p.*glied = wert;
            frame->LadeProjekt(p);
            // The row's own refusal decides. The whole-project check must agree, so a default
            // project has to pass every other check.
            const bool genommen = z.Abgelehnt(p).isEmpty();
            EXPECT_EQ(box->ItemIndex() >= 0, genommen);
            EXPECT_EQ(ProjektPruefen(p).isEmpty(), genommen);
            tProjekt q;
            frame->SpeichereProjekt(q);
            // Even a refused value is saved back as stored.
            EXPECT_EQ(q.*glied, wert);
            if (!genommen) {
                // Showing the refusal must put the focus on this row's box.
                frame->AblehnungZeigen(&p);
                EXPECT_EQ(frame->focusWidget(), box);
            }
        }
    }
}

TEST_F(FrameProjektTest, BuildingNumbersAreShownKeptOrRefusedThroughTheirBindings)
{
    // stored -> shown -> kept exactly, or refused (the project keeps its value and the page
    // names the field).
    using Setzen = std::function<void(tProjekt &)>;
    using Wert = std::function<double(const Projektkopf &)>;
    // Each case stores one building value, then checks the shown text, the page's refusal message
    // (empty when kept) and the value saved back. Messages carry %a/%b placeholders with their
    // arguments after "|". A groundwater depth of -3 is refused against a minimum of 0, yet still
    // shown as -3 and kept.
    const struct
    {
        const char *name;
        Setzen setzen;
        TEdit2 *feld;
        const char *gezeigt;
        const char *meldung; // empty: kept; as the message box is given it
        Wert wert;
        double erwartet;
    } gespeichert[] = {
            {"length with three decimals",
             [](tProjekt &p) { p.GebaeudeL = 15.123; },
             frame->Glaengetxt,
             "15,123",
             "",
             [](const Projektkopf &p) { return p.GebaeudeL; },
             15.123},
            {"width 0 shows its number",
             [](tProjekt &p) { p.GebaeudeB = 0; },
             frame->GBreitetxt,
             "0,00",
             "",
             [](const Projektkopf &p) { return p.GebaeudeB; },
             0},
            {"height 12,5",
             [](tProjekt &p) { p.GebaeudeH = 12.5; },
             frame->gebaeudehtxt,
             "12,50",
             "",
             [](const Projektkopf &p) { return p.GebaeudeH; },
             12.5},
            {"floor area with two decimals",
             [](tProjekt &p) { p.ABoden = 180.04; },
             frame->Abodentxt,
             "180,04",
             "",
             [](const Projektkopf &p) { return p.ABoden; },
             180.04},
            {"soil conductivity 1,2",
             [](tProjekt &p) { p.LambdaErdreich = 1.2; },
             frame->lamtxt,
             "1,20",
             "",
             [](const Projektkopf &p) { return p.LambdaErdreich; },
             1.2},
            {"groundwater depth -3 is shown and kept, not -1",
             [](tProjekt &p) { p.Grundwassertiefe = -3; },
             frame->gwtiefetxt,
             "-3",
             "%b: Die Zahl ist zu klein (mindestens %a).|0|Tiefe bis zum Grundwasser [m]",
             [](const Projektkopf &p) { return double(p.Grundwassertiefe); },
             -3},
            {"groundwater depth 4",
             [](tProjekt &p) { p.Grundwassertiefe = 4; },
             frame->gwtiefetxt,
             "4",
             "",
             [](const Projektkopf &p) { return double(p.Grundwassertiefe); },
             4},
            {"negative height",
             [](tProjekt &p) { p.GebaeudeH = -2; },
             frame->gebaeudehtxt,
             "-2,00",
             "%a: Zahl ist ungültig.|Gebäudehöhe",
             [](const Projektkopf &p) { return p.GebaeudeH; },
             -2},
    };
    for (const auto &f : gespeichert) {
        SCOPED_TRACE(f.name);
        tProjekt p;
        f.setzen(p);
        frame->LadeProjekt(p);
        EXPECT_EQ(f.feld->Text(), QString::fromUtf8(f.gezeigt));
        EXPECT_EQ(frame->Ablehnung(), QString::fromUtf8(f.meldung));
        // For a refusal, the cooling sheet is made active first, so switching to the heating sheet
        // proves that AblehnungZeigen moves to the refused field's sheet.
        if (*f.meldung) {
            // After the message the page shows the field's sheet (and the field the focus).
            frame->configsheet->SetActivePage(frame->kuehlsheet);
            frame->AblehnungZeigen();
            EXPECT_EQ(frame->configsheet->ActivePage(), frame->waermesheet);
        }
        // Saved twice: a refused value stays what the file held.
        for (int mal = 0; mal < 2; ++mal) {
            Projektkopf q = p;
            frame->SpeichereProjekt(q);
            EXPECT_DOUBLE_EQ(f.wert(q), f.erwartet);
        }
    }

    // typed -> taken, or refused; "15,5" in the length is 15,5 m, never 155.
    const struct
    {
        TEdit2 *feld;
        const char *getippt;
        const char *meldung;
        Wert wert;
        double erwartet;
    } getippt[] = {
            {frame->Glaengetxt, "15,5", "", [](const Projektkopf &p) { return p.GebaeudeL; }, 15.5},
            {frame->Glaengetxt, "15,12", "", [](const Projektkopf &p) { return p.GebaeudeL; }, 15.12},
            {frame->GBreitetxt, "12,25", "", [](const Projektkopf &p) { return p.GebaeudeB; }, 12.25},
            {frame->gebaeudehtxt,
             "13,37",
             "",
             [](const Projektkopf &p) { return p.GebaeudeH; },
             13.37},
            {frame->Abodentxt, "183,4", "", [](const Projektkopf &p) { return p.ABoden; }, 183.4},
            {frame->lamtxt, "0,85", "", [](const Projektkopf &p) { return p.LambdaErdreich; }, 0.85},
            {frame->gwtiefetxt,
             "7",
             "",
             [](const Projektkopf &p) { return double(p.Grundwassertiefe); },
             7},
            {frame->gwtiefetxt,
             "",
             "",
             [](const Projektkopf &p) { return double(p.Grundwassertiefe); },
             0},
    };
    // Each field is cleared (select all, Delete) and then typed into with real key events. Comma
    // decimals are read as decimals: "15,5" gives 15.5, not 155. The groundwater depth is
    // preloaded as 2, so that clearing it proves the empty text is saved as 0 without a refusal.
    for (const auto &f : getippt) {
        SCOPED_TRACE(f.getippt);
        SCOPED_TRACE(f.feld->objectName().toStdString());
        tProjekt p;
        p.Grundwassertiefe = 2;
        frame->LadeProjekt(p);
        f.feld->setFocus();
        f.feld->SelectAll();
        QTest::keyClick(f.feld, Qt::Key_Delete);
        QTest::keyClicks(f.feld, QString::fromUtf8(f.getippt));
        EXPECT_EQ(frame->Ablehnung(), QString::fromUtf8(f.meldung));
        frame->SpeichereProjekt(p);
        EXPECT_DOUBLE_EQ(f.wert(p), f.erwartet);
    }
    // The last load was a fresh project, and l/b still shows "-".
    EXPECT_EQ(frame->LBlabel->Caption(), QStringLiteral("l/b = -"));
}

TEST_F(FrameProjektTest, ThetaALFromTheWorkingRoomAlsoBelowZero)
{
    // The value is taken from the working room's corrected outdoor temperature. Both cases add 15:
    // -12 gives 3 and -24 gives -9, so values below zero come through as well. The last one is
    // saved as tAUlang.
    frame->LadeProjekt(tProjekt());
    anwendung.Daten.Arbeitsraum.tNormAKorrigiert = -12;
    frame->MyLabel13Click();
    EXPECT_EQ(frame->tAUlangtxt->Text(), QStringLiteral("3"));
    anwendung.Daten.Arbeitsraum.tNormAKorrigiert = -24;
    frame->MyLabel13Click();
    EXPECT_EQ(frame->tAUlangtxt->Text(), QStringLiteral("-9"));
    tProjekt p;
    frame->SpeichereProjekt(p);
    EXPECT_EQ(p.tAUlang, -9);
}

TEST_F(FrameProjektTest, TemperatureFieldsHoldPlausibleBounds)
{
    // Each field's bounds in °C, checked with its own message, which names the field (its
    // label stands apart from it).
    const struct
    {
        TEdit2 *Feld;
        const char *Min;
        const char *Max;
        const char *Darunter;
        const char *Darueber;
        const char *Name;
    } Faelle[] = {
            {frame->tNormAtxt, "-60", "50", "-61", "51", "Außentemperatur"},
            {frame->twassertxt, "0", "40", "-1", "41", "Grundwassertemperatur"},
            {frame->tAUlangtxt,
             "-60",
             "50",
             "-61",
             "51",
             "Mittlere Außentemperatur über eine längere Kälteperiode"},
    };
    frame->LadeProjekt(tProjekt());
    // Both bounds themselves are accepted. One beyond is an error whose text is the message
    // template, then the bound, then the field's name, each after a "|". For example, -61 in the
    // outdoor field gives "…|-60|Außentemperatur".
    for (const auto &c : Faelle) {
        SCOPED_TRACE(c.Feld->objectName().toStdString());
        for (const char *gut : {c.Min, c.Max}) {
            c.Feld->SetText(QString::fromUtf8(gut));
            EXPECT_FALSE(c.Feld->Fehler()) << gut;
        }
        // The name is built with its leading separator so it can be appended to either message.
        const QString name = u'|' + QString::fromUtf8(c.Name);
        c.Feld->SetText(QString::fromUtf8(c.Darunter));
        EXPECT_TRUE(c.Feld->Fehler());
        EXPECT_EQ(c.Feld->Fehlertext(),
                  QStringLiteral("%b: Die Zahl ist zu klein (mindestens %a).|")
                          + QString::fromUtf8(c.Min) + name);
        c.Feld->SetText(QString::fromUtf8(c.Darueber));
        EXPECT_TRUE(c.Feld->Fehler());
        EXPECT_EQ(c.Feld->Fehlertext(),
                  QStringLiteral("%b: Die Zahl ist zu groß (höchstens %a).|")
                          + QString::fromUtf8(c.Max) + name);
    }
}

TEST_F(FrameProjektTest, TypedOutdoorTemperatureIsTheNumberTyped)
{
    tProjekt p;
    p.tNormA = -10;
    frame->LadeProjekt(p);
    // The page is shown and made the active window on the heating sheet, so that focus and
    // simulated key presses really reach the field.
    frame->show();
    frame->activateWindow();
    QApplication::setActiveWindow(frame.get());
    frame->configsheet->SetActivePage(frame->waermesheet);
    QApplication::processEvents();
    TEdit2 *f = frame->tNormAtxt;

    // The focus selects the whole text: "-12" typed over "-10" is -12, also a second time.
    for (int mal = 0; mal < 2; ++mal) {
        f->setFocus();
        QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(f, QStringLiteral("-12"));
        EXPECT_EQ(f->Text(), QStringLiteral("-12"));
    }
    // Moving the focus away before saving lets the field finish its edit.
    frame->configsheet->setFocus();
    tProjekt q;
    frame->SpeichereProjekt(q);
    EXPECT_EQ(q.tNormA, -12);

    // Beyond the bound the field keeps what was typed and reports it; the project keeps its
    // value, and the page refuses the calculations with the field's message.
    ui.requests.clear();
    f->setFocus();
    QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(f, QStringLiteral("60"));
    EXPECT_EQ(f->Text(), QStringLiteral("60"));
    EXPECT_TRUE(f->Fehler());
    EXPECT_TRUE(ui.requests.isEmpty());
    frame->SpeichereProjekt(q);
    EXPECT_EQ(q.tNormA, -12);
    EXPECT_EQ(frame->Ablehnung(),
              QStringLiteral("%b: Die Zahl ist zu groß (höchstens %a).|50|Außentemperatur"));
}

TEST_F(FrameProjektTest, StoredTemperatureBeyondTheBoundsIsShownAndReported)
{
    // A hand-edited file: the values stay as stored and the fields name the bound.
    tProjekt p;
    // Values beyond the bounds (-70, 45, 60) are shown as stored, and their fields are flagged
    // with the bound they break. Saving into a copy of the project leaves all three as stored.
    p.tNormA = -70;
    p.tWasser = 45;
    p.tAUlang = 60;
    frame->LadeProjekt(p);
    EXPECT_EQ(frame->tNormAtxt->Text(), QStringLiteral("-70"));
    EXPECT_EQ(frame->tNormAtxt->Fehlertext(),
              QStringLiteral("%b: Die Zahl ist zu klein (mindestens %a).|-60|Außentemperatur"));
    EXPECT_TRUE(frame->twassertxt->Fehler());
    EXPECT_TRUE(frame->tAUlangtxt->Fehler());
    Projektkopf q = p;
    frame->SpeichereProjekt(q);
    EXPECT_EQ(q.tNormA, -70);
    EXPECT_EQ(q.tWasser, 45);
    EXPECT_EQ(q.tAUlang, 60);
}

TEST_F(FrameProjektTest, AddressesAreTrimmedOtherTextsTakenAsTheyStand)
{
    // The company name loses its surrounding spaces and tab. The other text is saved with its
    // spaces, and an empty date is saved as empty.
    frame->LadeProjekt(tProjekt());
    frame->bnametxt->SetText(QStringLiteral("  Musterbau GmbH\t"));
    frame->p1->SetText(QStringLiteral(" Halle 3 "));
    frame->createdatumtxt->SetText(QString());
    tProjekt p;
    frame->SpeichereProjekt(p);
    EXPECT_EQ(p.bname, QStringLiteral("Musterbau GmbH"));
    EXPECT_EQ(p.pb1, QStringLiteral(" Halle 3 "));
    EXPECT_EQ(p.BeDatum, QString());
}

TEST_F(FrameProjektTest, LookAtTheSheets)
{
    // Saves one screenshot per sheet of the loaded example; each save must give a non-empty
    // result.
    frame->LadeProjekt(beispiel());
    frame->show();
    for (TmyTabSheet *s : {frame->kuehlsheet, frame->waermesheet, frame->eigenschaftensheet}) {
        frame->configsheet->SetActivePage(s);
        QApplication::processEvents();
        EXPECT_FALSE(
                test::saveShot(frame.get(), QStringLiteral("projekt_") + s->objectName()).isEmpty());
    }
}

using FrameProjektImFenster = test::FriganoFenster;

TEST_F(FrameProjektImFenster, NewProjectAndEditsGoThroughTheMainWindow)
{
    // Inside the main window, the page sits on the window's project sheet. The new-project command
    // takes the prepared input "Test" as its answer. It gives the date shown here, no city and
    // zone 1.
    starten();
    TFrame_Projekt &seite = fenster().Projektseite();
    EXPECT_EQ(seite.parentWidget(), fenster().Teile().Projektsheet);
    ui.inputs = {QStringLiteral("Test")};
    steuerung().Neu();
    EXPECT_EQ(seite.createdatumtxt->Text(), QStringLiteral("05.03.2024"));
    EXPECT_EQ(seite.ortKtxt->Text(), QString());
    EXPECT_EQ(seite.klimabox->Text(), QStringLiteral("1"));
    EXPECT_EQ(seite.p1->Text(), QString());

    // Every reported edit is taken into the project at once.
    seite.p1->SetText(QStringLiteral("Halle 3"));
    EXPECT_EQ(daten().Projekt.pb1, QStringLiteral("Halle 3"));
    seite.klimabox->SetItemIndex(4);
    EXPECT_EQ(daten().Projekt.Klimazone, 5);
    EXPECT_TRUE(seite.GroupBox4->Enabled());
}

} // namespace
} // namespace frigano
