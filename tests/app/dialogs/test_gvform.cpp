/*
 * Drives the glazing dialog TgvForm with mouse clicks and direct calls and checks the record it
 * edits, form->Fenster. Covered are: the glass share gV from construction and deductions, b1 from
 * the glass list, b2 from the ticked sun protection rows with their product in btxt, the shading
 * share and threshold fields with their bounds on OK, and the list height kept in the program ini.
 * Each test sets a record through zeigen, which hides the form, swaps the record and shows the
 * form again so the controls follow it.
 */
#include "app/dialogs/gvform.h"

#include "controls/buttons/mybtn.h"
#include "controls/choice/mycheckbox.h"
#include "controls/choice/myradiobutton.h"
#include "controls/choice/myradiogroup.h"
#include "controls/edit/edit2.h"
#include "controls/listview/mylistitem.h"
#include "controls/listview/mylistview.h"
#include "controls/panels/mylabel.h"

#include "support/uitest.h"

#include "base/inifile2.h"
#include "base/proginfo.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace frigano {
namespace {

// The glazing dialog shown offscreen (not modally) with a preset window, its program ini in
// a temporary working folder.
class GvFormTest : public test::UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(ordner.isValid());
        progInfo().DatenPfad = ordner.path() + u'/';
        progInfo().ProgId = QStringLiteral("FRIGANO");
        // The form is created only after the paths are set, so it finds its program ini in the
        // temporary folder.
        form = std::make_unique<TgvForm>();
    }
    void TearDown() override
    {
        // The form is destroyed before UiTest::TearDown runs, so it does not outlive the base
        // fixture.
        form.reset();
        UiTest::TearDown();
    }

    void zeigen(const tFenster &f)
    {
        // Hiding first makes the following show a fresh showing, on which the form takes up the
        // record just set. Processing events lets that finish before the checks run.
        form->hide();
        form->Fenster = f;
        form->show();
        QApplication::processEvents();
    }
    static tFenster fenster(double Breite, double Hoehe)
    {
        tFenster f;
        f.Breite = Breite;
        f.Hoehe = Hoehe;
        return f;
    }
    // A mouse click on row Zeile of a list.
    static void klicke(Tmylistview *Liste, int Zeile)
    {
        // The click lands 120 pixels into the row at half a line's height, clear of the row's top
        // and bottom edges.
        const tmylistitem *z = Liste->Core().Items().GetItem(Zeile);
        ASSERT_NE(z, nullptr);
        QTest::mouseClick(Liste,
                          Qt::LeftButton,
                          Qt::NoModifier,
                          z->GetPosition() + QPoint(120, Liste->Core().LineHeight() / 2));
        QApplication::processEvents();
    }
    QList<int> haken() const
    {
        // Returns the indices of the ticked rows of the second list, in row order.
        QList<int> h;
        for (int i = 0; i < form->Teile().list2->Core().ItemCount(); ++i) {
            if (form->Teile().list2->Core().Items().GetItem(i)->Checked()) {
                h.append(i);
            }
        }
        return h;
    }

    QTemporaryDir ordner;
    std::unique_ptr<TgvForm> form;
};

TEST_F(GvFormTest, ConstructionAndDeductionsGiveTheGlassShare)
{
    zeigen(fenster(1.2, 1.5));
    // The wall opening is 1.2 × 1.5 = 1.8 m².
    EXPECT_NEAR(form->A_M(), 1.8, 1e-12);
    EXPECT_EQ(form->Teile().amlabel->Caption(),
              QStringLiteral(
                      "Maueröffnungsmaß A°(sub M°(-sub \r\n= Breite °(* Höhe = 1,20 °(* 1,50 "
                      "= 1,80 [m²]"));
    // Construction button 1 sets gV to its table value 0.654 and locks the typed field gvtxt.
    QTest::mouseClick(form->Teile().bauartgroup->Buttons().at(1), Qt::LeftButton);
    EXPECT_EQ(form->Fenster.gVBauart, 1);
    EXPECT_NEAR(form->Fenster.gV, 0.654, 1e-5);
    EXPECT_FALSE(form->Teile().gvtxt->isEnabledTo(form.get()));
    form->Teile().Check1->SetChecked(true);
    // gVabzug holds the deduction boxes as bits: Check1 gives 1 and Check3 gives 4, so 5 together.
    // The result 0.654 × 0.95 × 0.97 ≈ 0.603 shows as 0,60, and 1.8 m² times it shows as A_F 1,08.
    QTest::mouseClick(form->Teile().Check3, Qt::LeftButton);
    EXPECT_EQ(form->Fenster.gVabzug, 5);
    EXPECT_NEAR(form->Fenster.gV, 0.654 * 0.95 * 0.97, 1e-5);
    EXPECT_EQ(form->Teile().gvlabel->Caption(),
              QStringLiteral("g°(sub v°(-sub  = 0,60\rA°(sub F°(-sub  = 1,08 [m²]"));

    // Construction 3 at 3.0 m² keeps the table's 0.55.
    tFenster f = fenster(2.0, 1.5);
    f.gVBauart = 3;
    // The stored gV of 0.5 gives way to the table value of construction 3.
    f.gV = 0.5;
    zeigen(f);
    EXPECT_EQ(form->Teile().bauartgroup->Itemindex(), 3);
    EXPECT_NEAR(form->Fenster.gV, 0.55, 1e-5);
}

TEST_F(GvFormTest, OpeningRestoresTheChoices)
{
    // gV exactly 1 clears the deductions; an empty selection is "Vorgabe", whose b2 given
    // stays as it was given.
    tFenster f = fenster(1.0, 1.0);
    f.gVabzug = 7;
    f.bSz = 0.4;
    zeigen(f);
    EXPECT_FALSE(form->Teile().Check1->Checked());
    EXPECT_FALSE(form->Teile().Check2->Checked());
    EXPECT_FALSE(form->Teile().Check3->Checked());
    EXPECT_EQ(form->Fenster.gVabzug, 0);
    // With no bSzbauart stored, only row 0 is ticked and b2txt shows the given bSz.
    EXPECT_EQ(haken(), QList<int>{0});
    EXPECT_EQ(form->Teile().b2txt->Text(), QStringLiteral("0,40"));
    EXPECT_DOUBLE_EQ(form->Fenster.bSz, 0.4);
    // A click on "Vorgabe" gives b2 1, as the rows' product.
    klicke(form->Teile().list2, 0);
    // After the second click, row 0 is ticked again and bSz no longer keeps the given 0.4.
    klicke(form->Teile().list2, 0);
    EXPECT_EQ(haken(), QList<int>{0});
    EXPECT_DOUBLE_EQ(form->Fenster.bSz, 1.0);
    // SZinnen 0 is a given share.
    EXPECT_TRUE(form->Teile().ra3->Checked());
    EXPECT_EQ(form->Teile().szEdit->Text(), QStringLiteral("0"));

    // Stored choices come back: glass row, factor rows, share of the sun protection.
    f = fenster(1.2, 1.5);
    f.gV = 0.6;
    f.gVBauart = 1;
    f.gVabzug = 2;
    // bBauart 3 is a table row, so b1txt shows its 1,00 and is disabled. bSzbauart lists the
    // ticked rows, separated by commas.
    f.bBauart = 3;
    f.bSzbauart = QStringLiteral("3,11");
    f.SZinnen = 30;
    f.szabwatt = 150;
    zeigen(f);
    EXPECT_TRUE(form->Teile().Check2->Checked());
    EXPECT_EQ(form->Teile().list->Core().ItemIndex(), 3);
    EXPECT_EQ(form->Teile().b1txt->Text(), QStringLiteral("1,00"));
    EXPECT_FALSE(form->Teile().b1txt->isEnabledTo(form.get()));
    EXPECT_EQ(haken(), (QList<int>{3, 11}));
    // The ticked factor row shows image 1, and row 0, unticked here, shows image 0.
    EXPECT_EQ(form->Teile().list2->Core().Items().GetItem(3)->ImageIndex(), 1);
    EXPECT_EQ(form->Teile().list2->Core().Items().GetItem(0)->ImageIndex(), 0);
    EXPECT_EQ(form->Fenster.bSzbauart, QStringLiteral("3,11"));
    // b2 = 0.15 × 0.5, kept with the field's two decimals.
    EXPECT_EQ(form->Teile().b2txt->Text(), QStringLiteral("0,07"));
    EXPECT_NEAR(form->Fenster.bSz, 0.07, 1e-12);
    // btxt is b1 × b2, here 1,00 × 0,07.
    EXPECT_EQ(form->Teile().btxt->Text(), QStringLiteral("0,07"));
    EXPECT_TRUE(form->Teile().ra3->Checked());
    EXPECT_EQ(form->Teile().szEdit->Text(), QStringLiteral("30"));
    EXPECT_EQ(form->Fenster.SZinnen, 30);
    EXPECT_EQ(form->Fenster.szabwatt, 150);
    // gVabzug 2 is Check2 alone, a single factor of 0.95 on the 0.654 of construction 1.
    EXPECT_NEAR(form->Fenster.gV, 0.654 * 0.95, 1e-5);
}

TEST_F(GvFormTest, ListClicksSetTheFactors)
{
    // Every row of both lists in sight.
    form->resize(980, 1000);
    zeigen(fenster(1.2, 1.5));
    // A heading hands over to the glass below it.
    klicke(form->Teile().list, 5);
    EXPECT_EQ(form->Teile().list->Core().ItemIndex(), 6);
    // bBauart follows the selection as it moves on, to 6, with that row's b1 of 0.75.
    EXPECT_EQ(form->Fenster.bBauart, 6);
    EXPECT_NEAR(form->Fenster.b, 0.75, 1e-12);

    klicke(form->Teile().list2, 3);
    klicke(form->Teile().list2, 11);
    EXPECT_EQ(haken(), (QList<int>{3, 11}));
    EXPECT_EQ(form->Fenster.bSzbauart, QStringLiteral("3,11"));
    // Rows 3 and 11 give b2 0.07 as in the stored case, and 0.75 × 0.07 = 0.0525 shows as 0,05.
    EXPECT_EQ(form->Teile().btxt->Text(), QStringLiteral("0,05"));
    // A heading takes no mark.
    klicke(form->Teile().list2, 9);
    EXPECT_EQ(haken(), (QList<int>{3, 11}));
    // Unticking the last factor row ticks "kein Sonnenschutz".
    klicke(form->Teile().list2, 11);
    klicke(form->Teile().list2, 3);
    // Row 1 takes the only mark and bSzbauart becomes "1". b2 is back at 1,00, and row 3's image
    // returns to 0.
    EXPECT_EQ(haken(), QList<int>{1});
    EXPECT_EQ(form->Fenster.bSzbauart, QStringLiteral("1"));
    EXPECT_EQ(form->Teile().b2txt->Text(), QStringLiteral("1,00"));
    EXPECT_EQ(form->Teile().list2->Core().Items().GetItem(3)->ImageIndex(), 0);
}

TEST_F(GvFormTest, EnergyTransmittanceGivesB1)
{
    zeigen(fenster(1.2, 1.5));
    klicke(form->Teile().list, 3);
    QString angeboten;
    QString antwort = QStringLiteral("0,6");
    // The query is replaced by a lambda that records the offered text, answers with antwort and
    // reports confirmation, so no window opens.
    form->GAbfrage = [&](QString &Text) {
        angeboten = Text;
        Text = antwort;
        return true;
    };
    QTest::mouseClick(form->Teile().gbtn, Qt::LeftButton);
    // The numbers fit b1 = g / 0.8: row 3's b1 of 1,00 offers g as 0,80, and the answer 0,6 gives
    // b1 0.75, entered under row 0.
    EXPECT_EQ(angeboten, QStringLiteral("0,80"));
    EXPECT_EQ(form->Teile().list->Core().ItemIndex(), 0);
    EXPECT_EQ(form->Teile().b1txt->Text(), QStringLiteral("0,75"));
    EXPECT_NEAR(form->Fenster.b, 0.75, 1e-12);
    EXPECT_EQ(form->Fenster.bBauart, 0);

    // An answer that is no number above 0 changes nothing.
    klicke(form->Teile().list, 4);
    // The lambda still confirms every time, but the answer's value is refused, so row 4 and its b
    // of 0.9 stay.
    for (const char *nichts : {"x", "0", "-1"}) {
        antwort = QString::fromLatin1(nichts);
        QTest::mouseClick(form->Teile().gbtn, Qt::LeftButton);
        EXPECT_EQ(form->Teile().list->Core().ItemIndex(), 4);
        EXPECT_NEAR(form->Fenster.b, 0.9, 1e-12);
    }
}

TEST_F(GvFormTest, HandEditedValuesShowNoChoice)
{
    tFenster f = fenster(1.0, 2.0);
    // Each stored choice is out of range: construction 12, glass row 40, an unparsable factor list
    // and SZinnen -1.
    f.gVBauart = 12;
    f.bBauart = 40;
    f.bSzbauart = QStringLiteral("x,,y");
    f.bSz = 0.5;
    f.SZinnen = -1;
    zeigen(f);
    EXPECT_EQ(form->Teile().bauartgroup->Itemindex(), -1);
    EXPECT_NEAR(form->Fenster.gV, 1.0, 1e-6);
    EXPECT_EQ(form->Teile().list->Core().ItemIndex(), -1);
    EXPECT_EQ(form->Fenster.bBauart, -1);
    EXPECT_TRUE(haken().isEmpty());
    // The unparsable list is kept as it stands, and so is bSz.
    EXPECT_EQ(form->Fenster.bSzbauart, QStringLiteral("x,,y"));
    EXPECT_DOUBLE_EQ(form->Fenster.bSz, 0.5);
    // SZinnen -1 selects ra1, as SZinnen 5 does further down.
    EXPECT_TRUE(form->Teile().ra1->Checked());

    // A negative glass row becomes "Vorgabe".
    f.bBauart = -3;
    f.b = 0.4;
    zeigen(f);
    // Unlike row 40, a negative row selects row 0 and keeps the given b.
    EXPECT_EQ(form->Teile().list->Core().ItemIndex(), 0);
    EXPECT_EQ(form->Fenster.bBauart, 0);
    EXPECT_NEAR(form->Fenster.b, 0.4, 1e-12);
}

TEST_F(GvFormTest, StoredValuesAreShownAsTheyAreAndOkWritesNoBound)
{
    // stored -> shown as it is -> OK keeps it, or refuses with the field's message and the
    // focus in the field (the record keeps the stored value).
    const struct
    {
        const char *name;
        std::function<void(tFenster &)> setzen;
        // A pointer to the GvTeile member that holds the case's field; it is read off
        // form->Teile() for each case.
        TEdit2 *GvTeile::*feld;
        const char *gezeigt;
        const char *meldung; // empty: OK closes
        std::function<double(const tFenster &)> wert;
        double erwartet;
    } faelle[] = {
            {"kA 120",
             [](tFenster &f) { f.SZinnen = 120; },
             &GvTeile::szEdit,
             "120",
             "Vorgabe kA: Die Zahl ist zu groß (höchstens 100).",
             [](const tFenster &f) { return double(f.SZinnen); },
             120},
            {"drawn from 1500 W",
             [](tFenster &f) { f.szabwatt = 1500; },
             &GvTeile::szab,
             "1.500",
             "Sonnenschutz gezogen ab: Die Zahl ist zu groß (höchstens 1.000).",
             [](const tFenster &f) { return double(f.szabwatt); },
             1500},
            {"b1 2,5 given",
             [](tFenster &f) { f.b = 2.5; },
             &GvTeile::b1txt,
             "2,50",
             "b1 Vorgabe: Die Zahl ist zu groß (höchstens 2,00).",
             [](const tFenster &f) { return f.b; },
             2.5},
            {"drawn from 300 W",
             [](tFenster &f) { f.szabwatt = 300; },
             &GvTeile::szab,
             "300",
             "",
             [](const tFenster &f) { return double(f.szabwatt); },
             300},
            {"kA 30",
             [](tFenster &f) { f.SZinnen = 30; },
             &GvTeile::szEdit,
             "30",
             "",
             [](const tFenster &f) { return double(f.SZinnen); },
             30},
    };
    for (const auto &c : faelle) {
        SCOPED_TRACE(c.name);
        tFenster f = fenster(1.0, 1.0);
        // Every case starts from SZinnen 5 and b 0.8 before its own change, so the other fields
        // hold values within their bounds.
        f.SZinnen = 5;
        f.b = 0.8;
        c.setzen(f);
        zeigen(f);
        TEdit2 *feld = form->Teile().*c.feld;
        EXPECT_EQ(feld->Text(), QString::fromUtf8(c.gezeigt));
        const QString meldung = QString::fromUtf8(c.meldung);
        // The field flags its bound as soon as it shows the stored value, before any OK.
        EXPECT_EQ(feld->Fehler(), !meldung.isEmpty());
        ui.requests.clear();
        form->done(mrOk);
        // A refused OK leaves the form visible with exactly one message. An OK that is taken hides
        // the form and shows no message.
        EXPECT_EQ(form->isVisible(), !meldung.isEmpty());
        EXPECT_EQ(ui.texts(), meldung.isEmpty() ? QStringList() : QStringList{meldung});
        // Either way the record keeps the stored value, because showing it does not clamp it.
        EXPECT_DOUBLE_EQ(c.wert(form->Fenster), c.erwartet);
    }

    // typed -> taken, or refused with the record's value kept.
    zeigen(fenster(1.0, 1.0));
    TEdit2 *szab = form->Teile().szab;
    szab->SetText(QStringLiteral("2000"));
    // OnExit is called directly, as leaving the field would call it. 2000 is beyond the bound of
    // 1.000, so szabwatt keeps the fresh record's 0.
    szab->OnExit(szab);
    EXPECT_EQ(form->Fenster.szabwatt, 0);
    szab->SetText(QStringLiteral("250"));
    szab->OnExit(szab);
    EXPECT_EQ(form->Fenster.szabwatt, 250);

    // "Vorgabe kA" chosen over a luminaire's 5 %: its field is asked, whatever the record held,
    // as the dialog edits the record; empty or beyond its bound, OK refuses.
    for (const char *kA : {"", "500", "5"}) {
        SCOPED_TRACE(kA);
        tFenster f = fenster(1.0, 1.0);
        f.SZinnen = 5;
        zeigen(f);
        ASSERT_TRUE(form->Teile().ra1->Checked());
        form->Teile().ra3->SetChecked(true);
        form->Teile().szEdit->SetText(QString::fromUtf8(kA));
        ui.requests.clear();
        form->done(mrOk);
        // Only "5" is taken: "" is empty and "500" is beyond 100.
        const bool genommen = QByteArray(kA) == "5";
        EXPECT_EQ(form->isVisible(), !genommen);
        EXPECT_EQ(ui.texts().size(), genommen ? 0 : 1);
        if (genommen) {
            EXPECT_EQ(form->Fenster.SZinnen, 5);
        } else {
            // Cancel closes the refused dialog before the next case shows the form again.
            form->done(mrCancel);
        }
    }
}

TEST_F(GvFormTest, ListHeightKeptInTheProgramIni)
{
    zeigen(fenster(1.0, 1.0));
    // With nothing stored, the list is 300 pixels high.
    EXPECT_EQ(form->Teile().list->height(), 300);
    form->Teile().list->resize(form->Teile().list->width(), 180);
    form->done(mrCancel);
    {
        // The ini is ProgId plus ".ini" in the data folder. The inner block ends this TIniFile2
        // before the form reads the file again.
        TIniFile2 ini(ordner.filePath(QStringLiteral("FRIGANO.ini")));
        EXPECT_EQ(ini.ReadInt64(QStringLiteral("gvform"), QStringLiteral("listhoehe"), 0), 180);
        ini.WriteInt64(QStringLiteral("gvform"), QStringLiteral("listhoehe"), 20);
    }
    zeigen(fenster(1.0, 1.0));
    // A stored height of 20 is shown as 100.
    EXPECT_EQ(form->Teile().list->height(), 100);
    form->done(mrOk);
}

TEST_F(GvFormTest, InformationButtonAndPicture)
{
    tFenster f = fenster(1.2, 1.5);
    f.gVBauart = 1;
    f.bBauart = 3;
    f.bSzbauart = QStringLiteral("3,11");
    zeigen(f);
    QTest::mouseClick(form->Teile().BitBtn1, Qt::LeftButton);
    // BitBtn1 makes exactly one request, which holds the recommendation text.
    ASSERT_EQ(ui.requests.size(), 1);
    EXPECT_EQ(ui.requests[0].text,
              QStringLiteral("Es wird empfohlen, besonders bei Einsatz von Sondergläsern, den "
                             "Gesamt-Sonnenschutzfaktor der Fensterkombination durch eine Messung "
                             "nachzuweisen."));
    // Hands the shown dialog, with a choice set in each of the three groups, to test::saveShot
    // under the name gvform.
    test::saveShot(form.get(), QStringLiteral("gvform"));
}

} // namespace
} // namespace frigano
