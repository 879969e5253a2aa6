#include "app/pages/framefenster.h"

#include "app/dialogs/gvform.h"
#include "app/logic/katalogpruefung.h"
#include "app/mainwindow/friganofenster.h"
#include "app/mainwindow/flaechenpanel.h"
#include "app/mainwindow/raumeditor.h"

#include "controls/buttons/mybtn.h"
#include "controls/choice/myradiobutton.h"
#include "controls/choice/myradiogroup.h"
#include "controls/core/plainimage.h"
#include "controls/edit/edit2.h"
#include "controls/edit/mycombobox.h"
#include "controls/pages/mypagecontrol.h"
#include "controls/panels/mylabel.h"
#include "controls/pages/mytabsheet.h"
#include "controls/tools/knopfleiste.h"

#include "model/konstanten.h"
#include "model/projektdatei.h"

#include "base/inifile2.h"

#include "support/beispielprojekt.h"
#include "support/grenzwerte.h"
#include "support/projektfrage.h"

namespace frigano {
namespace {

// The window-type page in the running program with the example project: "Fensterband
// Zeichensaal" (used by the room "Zeichensaal") and "Holzfenster 101/126".
class FrameFensterTest : public test::FriganoFenster
{
protected:
    void SetUp() override
    {
        FriganoFenster::SetUp();
        starten();
        seite().setVisible(true);
        fenster().Teile().PageControl1->SetActivePage(fenster().Teile().SheetFenster);
        QApplication::processEvents();
    }
    TFrame_Fenster &seite() const { return fenster().Fensterseite(); }
    ListViewCore &liste() const { return seite().view->Core(); }
    void waehle(int Zeile) { liste().SelectItem(liste().Items().GetItem(Zeile)); }
    // The ten cells of a row joined by "|".
    QString zeile(int Zeile) const
    {
        QStringList zellen;
        for (int i = 0; i < 10; ++i) {
            zellen << liste().Items().GetItem(Zeile)->GetCellText(i);
        }
        return zellen.join(u'|');
    }
    // A new type titled Titel saved through the page (joint length 5.4, the first joint
    // value, U-value 2.6).
    void neuerTyp(const QString &Titel)
    {
        seite().kNeu();
        seite().name1->SetText(Titel);
        seite().fugenLtxt->SetValr(5.4);
        seite().fugenAtxt->SetItemIndex(0);
        seite().kwertbox->SetText(QStringLiteral("2,6"));
        seite().kSave();
    }
    // The glazing dialog opened by the glass share's button, its construction Bauart chosen
    // and the dialog left by the button Knopf ("okbtn", "cancelbtn").
    void glasdialog(int Bauart, const QString &Knopf)
    {
        answerNextModal({test::inspect([Bauart](QWidget *modal) {
                             auto *form = qobject_cast<TgvForm *>(modal);
                             ASSERT_NE(form, nullptr);
                             QTest::mouseClick(form->Teile().bauartgroup->Buttons().at(Bauart),
                                               Qt::LeftButton);
                         }),
                         test::clickOn(Knopf)});
        QTest::mouseClick(seite().gVtxt->Button(), Qt::LeftButton);
        QApplication::processEvents();
    }
    QStringList zeilen() const
    {
        QStringList z;
        for (int i = 0; i < liste().ItemCount(); ++i) {
            z << zeile(i);
        }
        return z;
    }
};

TEST_F(FrameFensterTest, ExampleRowsFromTheProjectFile)
{
    EXPECT_EQ(zeilen(),
              (QStringList{QStringLiteral("Fensterband Zeichensaal|2,40|1,60|2,6|0,68|1,00|0,08|"
                                          "1,20|0,80|0,12"),
                           QStringLiteral("Holzfenster 101/126|1,01|1,26|2,8|0,61|1,00|0,00|0,00|"
                                          "0,00|0,00")}));
    EXPECT_EQ(fenster().Teile().SheetFenster->Anzahl(), 2);
    EXPECT_FALSE(seite().EditMode());
    EXPECT_FALSE(seite().Image->Picture().isNull());
    ASSERT_EQ(daten().Projekt.Fenster.size(), 2);
    EXPECT_EQ(daten().Projekt.Fenster[1].titel, QStringLiteral("Holzfenster 101/126"));
    EXPECT_NEAR(daten().Projekt.Fenster[1].fugendurch, 0.6, 1e-12);
}

TEST_F(FrameFensterTest, ReadingSectionsWithOnlyATitleGivesTheDefaults)
{
    TIniFile2 ini;
    ini.WriteInt64(QStringLiteral("Fenster"), QStringLiteral("Anzahl"), 4);
    for (int i = 0; i < 4; ++i) {
        ini.WriteString(QStringLiteral("Fenster_%1").arg(i),
                        QStringLiteral("titel"),
                        i < 3 ? QStringLiteral("F%1").arg(i) : QStringLiteral("-"));
    }
    ASSERT_TRUE(FensterLaden(ini, daten().Projekt.Fenster));
    seite().FensterZeigen();
    ASSERT_EQ(liste().ItemCount(), 4);
    EXPECT_EQ(zeile(3), QStringLiteral("-|0,00|0,00|2|1,00|0,00|0,00|0,00|0,00|0,00"));
    const tFenster *f = FensterVon(liste().Items().GetItem(3));
    ASSERT_NE(f, nullptr);
    EXPECT_DOUBLE_EQ(f->fugenLaenge, 1.0);
    EXPECT_DOUBLE_EQ(f->fugendurch, 0.431);
    EXPECT_EQ(fenster().Teile().SheetFenster->Anzahl(), 4);

    TIniFile2 ohne;
    ASSERT_TRUE(FensterLaden(ohne, daten().Projekt.Fenster));
    seite().FensterZeigen();
    EXPECT_EQ(liste().ItemCount(), 0);
    EXPECT_TRUE(daten().Projekt.Fenster.isEmpty());
}

TEST_F(FrameFensterTest, EditModeOffersTheJointValueForTheBuildingHeight)
{
    waehle(1);
    seite().kEdit();
    ASSERT_TRUE(seite().EditMode());
    EXPECT_FALSE(seite().name1->isEnabledTo(&seite()));
    EXPECT_EQ(seite().fugenAtxt->Text(), QStringLiteral("0,600"));
    // The example's building is 12.5 m high.
    EXPECT_TRUE(seite().fugenAtxt->Items().value(0).startsWith(QStringLiteral("0,431|")));
    seite().kCancel();
    for (const auto &[hoehe, erster] : {std::pair{8.0, "0,215|"}, std::pair{8.5, "0,431|"}}) {
        daten().Projekt.GebaeudeH = hoehe;
        seite().kEdit();
        EXPECT_TRUE(seite().fugenAtxt->Items().value(0).startsWith(QLatin1String(erster))) << hoehe;
        EXPECT_EQ(seite().fugenAtxt->Items().value(1),
                  QStringLiteral("0,1|Fenster, nicht zu öffnen"));
        seite().kCancel();
    }
    EXPECT_EQ(liste().ItemCount(), 2);
}

// The rows refer to the project's window types and own no copy: what "speichern", a sort of
// the list and the deletion do, they do in the project, and a save writes the list as shown.
TEST_F(FrameFensterTest, RowsAreTheProjectsWindowTypes)
{
    const auto titel = [this] {
        QStringList t;
        for (const tFenster &f : daten().Projekt.Fenster) {
            t << f.titel;
        }
        return t;
    };
    const auto verweisen = [this] {
        ASSERT_EQ(liste().ItemCount(), daten().Projekt.Fenster.size());
        for (int i = 0; i < liste().ItemCount(); ++i) {
            EXPECT_EQ(FensterVon(liste().Items().GetItem(i)), &daten().Projekt.Fenster[i]) << i;
        }
    };
    verweisen();

    // Edited: the project's record itself, no copy to take over before a calculation.
    waehle(1);
    seite().kEdit();
    seite().breitetxt->SetValr(1.11);
    seite().kSave();
    EXPECT_DOUBLE_EQ(daten().Projekt.Fenster[1].Breite, 1.11);
    EXPECT_EQ(zeile(1).section(u'|', 1, 1), QStringLiteral("1,11"));

    // Sorted by the title, falling: the catalogue takes the rows' order, and so does the file.
    liste().SetSortSpalte(0);
    liste().SetSortUp(false);
    liste().SortByColumn(false);
    const QStringList absteigend{QStringLiteral("Holzfenster 101/126"),
                                 QStringLiteral("Fensterband Zeichensaal")};
    EXPECT_EQ(titel(), absteigend);
    verweisen();
    ASSERT_TRUE(steuerung().ProjektSpeichern());
    const QStringList datei = FriganoFenster::zeilen(QStringLiteral("beispiel.frg"));
    const qsizetype erster = datei.indexOf(QStringLiteral("[Fenster_0]"));
    ASSERT_GE(erster, 0);
    EXPECT_EQ(datei.value(erster + 1), QStringLiteral("titel=Holzfenster 101/126"));

    // New types are appended; deleting one leaves the rows after it on their records.
    for (const QString &neu : {QStringLiteral("Fenster A"), QStringLiteral("Fenster B")}) {
        neuerTyp(neu);
    }
    const QStringList zwei{QStringLiteral("Fenster A"), QStringLiteral("Fenster B")};
    EXPECT_EQ(titel(), absteigend + zwei);
    verweisen();
    waehle(2);
    seite().kDel();
    EXPECT_EQ(titel(), absteigend + zwei.mid(1));
    verweisen();
    EXPECT_EQ(fenster().Teile().SheetFenster->Anzahl(), 3);
}

// A title is the record's, not the row's first cell: one with a "|" (which splits the row's
// cells) stays whole in the project, in the file and for the surfaces that name it.
TEST_F(FrameFensterTest, ATitleWithABarStaysWhole)
{
    const QString titel = QStringLiteral("Band|Ost");
    neuerTyp(titel);
    ASSERT_EQ(daten().Projekt.Fenster.size(), 3);
    EXPECT_EQ(daten().Projekt.Fenster[2].titel, titel);
    EXPECT_NE(daten().Projekt.FensterZuTitel(titel), nullptr);
    ASSERT_TRUE(steuerung().ProjektSpeichern());
    ASSERT_TRUE(steuerung().ProjektLaden());
    EXPECT_EQ(daten().Projekt.Fenster.value(2).titel, titel);
}

TEST_F(FrameFensterTest, NewWindowTypeIsFoundByTitleAfterSaving)
{
    seite().kNeu();
    ASSERT_TRUE(seite().EditMode());
    EXPECT_TRUE(seite().NeuerEintrag());
    EXPECT_TRUE(seite().name1->isEnabledTo(&seite()));
    EXPECT_EQ(seite().gVtxt->Text(), QStringLiteral("1,00"));
    // The zeroed record: no joint length yet, so no saving.
    EXPECT_FALSE(seite().k->enSave());
    EXPECT_FALSE(seite().k->enDel());

    seite().name1->SetText(QStringLiteral("Fenster neu"));
    seite().breitetxt->SetValr(1.2);
    seite().hoehetxt->SetValr(1.5);
    QTest::mouseClick(seite().Lbtn, Qt::LeftButton);
    EXPECT_EQ(seite().fugenLtxt->Text(), QStringLiteral("5,40"));
    seite().fugenAtxt->SetItemIndex(0);
    seite().kwertbox->SetText(QStringLiteral("AW1"));
    // A number field refuses letters.
    seite().fbtxt->SetText(QString());
    QTest::keyClicks(seite().fbtxt, QStringLiteral("a0,3b"));
    EXPECT_EQ(seite().fbtxt->Text(), QStringLiteral("0,30"));
    EXPECT_TRUE(seite().k->enSave());
    // An invalid field keeps "speichern" disabled.
    seite().fugenLtxt->SetValr(200);
    EXPECT_FALSE(seite().k->enSave());
    QTest::mouseClick(seite().Lbtn, Qt::LeftButton);
    EXPECT_TRUE(seite().k->enSave());
    seite().kSave();

    EXPECT_FALSE(seite().EditMode());
    ASSERT_EQ(liste().ItemCount(), 3);
    EXPECT_EQ(zeile(2), QStringLiteral("Fenster neu|1,20|1,50|AW1|1,00|0,00|0,30|0,00|0,00|0,00"));
    EXPECT_EQ(fenster().Teile().SheetFenster->Anzahl(), 3);
    const tFenster &gefunden = daten().Projekt.FensterVonTitel(QStringLiteral("Fenster neu"));
    EXPECT_EQ(gefunden.titel, QStringLiteral("Fenster neu"));
    EXPECT_NEAR(gefunden.fugenLaenge, 5.4, 1e-12);
    EXPECT_NEAR(gefunden.fugendurch, 0.431, 1e-12);
}

// Every number of a window type: stored -> shown as it is -> kept exactly by "speichern", or
// refused with the field's message (the row keeps its record, the page stays in edit mode).
TEST_F(FrameFensterTest, StoredNumbersAreShownThenKeptOrRefused)
{
    using Wert = double tFenster::*;
    const struct
    {
        const char *name;
        Wert wert;
        double gespeichert;
        TEdit2 *feld;
        const char *gezeigt;
        const char *meldung; // empty: kept
    } faelle[] = {
            {"width of a window band 30 m", &tFenster::Breite, 30, seite().breitetxt, "30,00", ""},
            {"width 1,005 kept exactly", &tFenster::Breite, 1.005, seite().breitetxt, nullptr, ""},
            {"negative width",
             &tFenster::Breite,
             -2,
             seite().breitetxt,
             "-2,00",
             "Breite: Zahl ist ungültig."},
            {"width -1 of a hand-edited file",
             &tFenster::Breite,
             -1,
             seite().breitetxt,
             "-1,00",
             "Breite: Zahl ist ungültig."},
            {"negative height",
             &tFenster::Hoehe,
             -0.5,
             seite().hoehetxt,
             "-0,50",
             "Höhe: Zahl ist ungültig."},
            {"glass share 0,675 shown and kept exactly",
             &tFenster::gV,
             0.675,
             seite().gVtxt,
             "0,675",
             ""},
            {"factor b 0,614 shown and kept exactly", &tFenster::b, 0.614, seite().btxt, "0,614", ""},
            {"joint length 150",
             &tFenster::fugenLaenge,
             150,
             seite().fugenLtxt,
             "150,00",
             "Fugenlänge l: Die Zahl ist zu groß (höchstens 100,00)."},
            {"joint length 0",
             &tFenster::fugenLaenge,
             0,
             seite().fugenLtxt,
             "0,00",
             "Fugenlänge l: Die Zahl ist zu klein (mindestens 0,01)."},
            {"joint permeability 25",
             &tFenster::fugendurch,
             25,
             seite().fugenAtxt,
             "25,000",
             "Fugendurchlässigkeit: Die Zahl ist zu groß (höchstens 20,000)."},
            {"joint permeability 0,0004",
             &tFenster::fugendurch,
             0.0004,
             seite().fugenAtxt,
             "0,000",
             "Fugendurchlässigkeit: Die Zahl ist zu klein (mindestens 0,001)."},
            {"dimension c 0,125 shown and kept exactly",
             &tFenster::fc,
             0.125,
             seite().ctxt,
             "0,125",
             ""},
            {"dimension f -1", &tFenster::ff, -1, seite().ftxt, "-1,00", "Maß f: Zahl ist ungültig."},
    };
    const tFenster vorher = *FensterVon(liste().Items().GetItem(1));
    for (const auto &c : faelle) {
        SCOPED_TRACE(c.name);
        tFenster gespeichert = vorher;
        gespeichert.*c.wert = c.gespeichert;
        *FensterVon(liste().Items().GetItem(1)) = gespeichert;
        waehle(1);
        seite().kEdit();
        if (c.gezeigt) {
            EXPECT_EQ(c.feld->Text(), QString::fromUtf8(c.gezeigt));
        }
        const QString meldung = QString::fromUtf8(c.meldung);
        EXPECT_EQ(c.feld->Fehler(), !meldung.isEmpty());
        EXPECT_EQ(seite().k->enSave(), meldung.isEmpty());
        ui.requests.clear();
        seite().kSave();
        EXPECT_EQ(ui.texts(), meldung.isEmpty() ? QStringList() : QStringList{meldung});
        EXPECT_EQ(seite().EditMode(), !meldung.isEmpty());
        EXPECT_EQ(FensterVon(liste().Items().GetItem(1))->*c.wert, c.gespeichert);
        if (seite().EditMode()) {
            seite().kCancel();
        }
    }
    EXPECT_EQ(liste().ItemCount(), 2);
}

// Every bound of a window type's rows, stored: the window-type page (its save) and the
// glazing dialog (its OK) refuse exactly what the check before a calculation refuses, in the
// same words, the page's fields first.
TEST_F(FrameFensterTest, FormsAndTheCalculationsCheckRefuseAlike)
{
    TgvForm *glas = seite().gvForm;
    ASSERT_NE(glas, nullptr);
    const tFenster vorher = *FensterVon(liste().Items().GetItem(1));
    int faelle = 0;
    for (const auto zeilen : {Fensterseitenzeilen(), Glaszeilen()}) {
        for (const Satzzeile<tFenster> &z : zeilen) {
            for (const double wert : test::Grenzwerte(*z.Bindung)) {
                // A share of its own, b1 given and a sun protection of no listed device: the
                // dialog shows the stored share, b1 and b2 in their fields (a listed glass or
                // device gives its own factors in their place).
                tFenster f = vorher;
                f.SZinnen = 30;
                f.bBauart = 0;
                f.bSzbauart = QStringLiteral("x");
                if (!test::Setzen(z, f, wert)) {
                    continue;
                }
                SCOPED_TRACE(z.Bindung->Name.toStdString() + " " + std::to_string(wert));
                ++faelle;
                *FensterVon(liste().Items().GetItem(1)) = f;
                waehle(1);
                seite().kEdit();
                ui.requests.clear();
                seite().kSave();
                QStringList gesagt = ui.texts();
                if (seite().EditMode()) {
                    seite().kCancel();
                }
                glas->Fenster = f;
                glas->show();
                QApplication::processEvents();
                ui.requests.clear();
                glas->done(mrOk);
                gesagt << ui.texts();
                glas->hide();
                EXPECT_EQ(FensterPruefen(f, daten().Projekt), gesagt.value(0));
            }
        }
    }
    EXPECT_GT(faelle, 0);
    // The U-value box: a title the catalogue holds, or a number with the catalogue field's
    // bounds and decimals, shown in the box's error state and refused by the save as by the
    // check; so are a title the catalogue lacks and an empty box.
    int abgelehnt = 0;
    for (const char *kwert :
         {"2,6", "9,99", "IW1", "iw1", "10", "500", "0,001", "1,234", "1e5", "XYZ", "", "0"}) {
        SCOPED_TRACE(kwert);
        tFenster f = vorher;
        f.kwerts = QString::fromUtf8(kwert);
        *FensterVon(liste().Items().GetItem(1)) = f;
        waehle(1);
        seite().kEdit();
        const QString meldung = FensterPruefen(f, daten().Projekt);
        EXPECT_EQ(seite().kwertbox->Fehler(), !meldung.isEmpty());
        ui.requests.clear();
        seite().kSave();
        EXPECT_EQ(ui.texts().value(0), meldung);
        EXPECT_EQ(seite().EditMode(), !meldung.isEmpty());
        if (seite().EditMode()) {
            ++abgelehnt;
            seite().kCancel();
        }
    }
    EXPECT_EQ(abgelehnt, 8);
    *FensterVon(liste().Items().GetItem(1)) = vorher;
}

// Typed numbers: taken at their field's decimals, an empty size as none; one the field
// refuses is said, not clamped, and gives no joint length and no glazing dialog.
TEST_F(FrameFensterTest, TypedNumbersAreTakenAsTypedOrRefused)
{
    seite().kNeu();
    seite().name1->SetText(QStringLiteral("Fensterband 30 m"));
    seite().breitetxt->SetText(QStringLiteral("30,004"));
    seite().hoehetxt->SetText(QStringLiteral("2,50"));
    QTest::mouseClick(seite().Lbtn, Qt::LeftButton);
    EXPECT_EQ(seite().fugenLtxt->Text(), QStringLiteral("65,00"));
    seite().fugenAtxt->SetItemIndex(0);
    seite().kwertbox->SetText(QStringLiteral("2,6"));
    ui.requests.clear();
    seite().kSave();
    EXPECT_TRUE(ui.requests.isEmpty()) << ui.texts().join(u'\n').toStdString();
    ASSERT_EQ(liste().ItemCount(), 3);
    const tFenster &band = *FensterVon(liste().Items().GetItem(2));
    EXPECT_EQ(band.Breite, 30.0);
    EXPECT_EQ(band.Hoehe, 2.5);
    EXPECT_EQ(band.fugenLaenge, 65.0);
    EXPECT_EQ(zeile(2),
              QStringLiteral("Fensterband 30 m|30,00|2,50|2,6|1,00|0,00|0,00|0,00|0,00|0,00"));

    const QString negativ = QStringLiteral("Breite: Zahl ist ungültig.");
    waehle(2);
    seite().kEdit();
    seite().breitetxt->SetText(QStringLiteral("-1,50"));
    EXPECT_TRUE(seite().breitetxt->Fehler());
    ui.requests.clear();
    QTest::mouseClick(seite().Lbtn, Qt::LeftButton);
    EXPECT_EQ(seite().fugenLtxt->Text(), QStringLiteral("65,00"));
    QTest::mouseClick(seite().gVtxt->Button(), Qt::LeftButton);
    QApplication::processEvents();
    seite().kSave();
    EXPECT_EQ(ui.texts(), QStringList(3, negativ));
    EXPECT_TRUE(seite().EditMode());
    EXPECT_EQ(band.Breite, 30.0);

    // Emptied: no width, as a new window type has none.
    seite().breitetxt->SetText(QString());
    EXPECT_FALSE(seite().breitetxt->Fehler());
    ui.requests.clear();
    seite().kSave();
    EXPECT_TRUE(ui.requests.isEmpty()) << ui.texts().join(u'\n').toStdString();
    EXPECT_EQ(band.Breite, 0.0);
    EXPECT_EQ(band.Hoehe, 2.5);

    // An emptied joint permeability is refused, not stored as -1.
    waehle(2);
    seite().kEdit();
    seite().fugenAtxt->SetText(QString());
    EXPECT_TRUE(seite().fugenAtxt->Fehler());
    ui.requests.clear();
    seite().kSave();
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Fugendurchlässigkeit: Zahl fehlt")});
    EXPECT_EQ(band.fugendurch, 0.431);
    seite().kCancel();
}

// 400 windows of a window band 30 m wide in the room "Zeichensaal": the room takes the
// window type's size, the apply and the heat demand go through.
TEST_F(FrameFensterTest, RoomWithFourHundredWindowsOfABand30MetresWide)
{
    waehle(0);
    seite().kEdit();
    seite().breitetxt->SetText(QStringLiteral("30,00"));
    ui.requests.clear();
    seite().kSave();
    ASSERT_TRUE(ui.requests.isEmpty()) << ui.texts().join(u'\n').toStdString();

    RaumEditor &editor = fenster().Raumeditor();
    const FlaechenPanelTeile &flaechen = editor.Flaechen().Teile();
    tRaum &raum = daten().Arbeitsraum;
    int fensterzeile = -1;
    for (int i = 0; i < raum.Waende.size(); ++i) {
        if (raum.Waende.at(i).Typ == WandAF
            && raum.Waende.at(i).fenstertyp == QStringLiteral("Fensterband Zeichensaal")) {
            fensterzeile = i;
        }
    }
    ASSERT_GE(fensterzeile, 0);
    flaechen.list->Core().SelectItem(flaechen.list->Core().Items().GetItem(fensterzeile));
    QApplication::processEvents();
    flaechen.anztxt->SetText(QStringLiteral("400"));
    QTest::mouseClick(flaechen.updatebtn, Qt::LeftButton);
    ASSERT_TRUE(editor.Form2cool());
    EXPECT_TRUE(ui.requests.isEmpty()) << ui.texts().join(u'\n').toStdString();
    editor.RaumErgebnisAnzeigen();
    EXPECT_TRUE(ui.requests.isEmpty()) << ui.texts().join(u'\n').toStdString();
    const tWand &w = raum.Waende.at(fensterzeile);
    EXPECT_EQ(w.Anz, 400);
    EXPECT_EQ(w.Breite, 30.0);
    EXPECT_FALSE(flaechen.heizlabel->Caption().isEmpty());
    EXPECT_FALSE(flaechen.heizlabel->Caption().contains(QStringLiteral("nicht berechenbar")));
}

TEST_F(FrameFensterTest, WindowTypeInUseIsNotDeleted)
{
    waehle(0);
    seite().kEdit();
    EXPECT_TRUE(seite().k->enDel());
    seite().kDel();
    EXPECT_EQ(ui.texts(),
              QStringList{QStringLiteral(
                      "Dieses Fenster wird noch im Raum \"Zeichensaal\" verwendet.")});
    EXPECT_EQ(liste().ItemCount(), 2);
    seite().kCancel();

    // An unused one goes, and the catalogue with it.
    seite().kNeu();
    seite().name1->SetText(QStringLiteral("weg"));
    seite().fugenLtxt->SetValr(1);
    seite().fugenAtxt->SetItemIndex(1);
    seite().kwertbox->SetText(QStringLiteral("2,6"));
    seite().kSave();
    ASSERT_EQ(liste().ItemCount(), 3);
    waehle(2);
    seite().kEdit();
    seite().kDel();
    EXPECT_EQ(liste().ItemCount(), 2);
    EXPECT_EQ(daten().Projekt.Fenster.size(), 2);
    EXPECT_EQ(ui.requests.size(), 1);
}

// Only "löschen" deletes: a new entry left by "abbrechen" keeps every row, also one that got
// selected meanwhile.
TEST_F(FrameFensterTest, LeavingEditModeDeletesNothing)
{
    seite().kNeu();
    waehle(1);
    seite().kCancel();
    EXPECT_FALSE(seite().EditMode());
    EXPECT_FALSE(seite().NeuerEintrag());
    EXPECT_EQ(zeilen().size(), 2);
    EXPECT_EQ(daten().Projekt.Fenster.size(), 2);
}

TEST_F(FrameFensterTest, GlazingDialogSetsGlassShareAndFactor)
{
    waehle(1);
    seite().kEdit();
    answerNextModal({test::inspect([](QWidget *modal) {
                         auto *form = qobject_cast<TgvForm *>(modal);
                         ASSERT_NE(form, nullptr);
                         EXPECT_NEAR(form->A_M(), 1.01 * 1.26, 1e-12);
                         EXPECT_EQ(form->Teile().bauartgroup->Itemindex(), 1);
                         QTest::mouseClick(form->Teile().bauartgroup->Buttons().at(4),
                                           Qt::LeftButton);
                     }),
                     test::clickOn(QStringLiteral("okbtn"))});
    QTest::mouseClick(seite().gVtxt->Button(), Qt::LeftButton);
    QApplication::processEvents();
    // Steel window at 1.27 m²: between 0.77 and 0.83.
    EXPECT_EQ(seite().gVtxt->Text(), QStringLiteral("0,80"));
    EXPECT_EQ(seite().Arbeitsfenster().gVBauart, 4);
    // Pending until "speichern".
    EXPECT_TRUE(seite().Offen());
    EXPECT_EQ(FensterVon(liste().Items().GetItem(1))->gVBauart, 1);
    // The dialog's gV as the field shows it and the file keeps it: the calculation uses the
    // same number before and after a save and reload.
    EXPECT_EQ(seite().Arbeitsfenster().gV, 0.80);
    seite().kSave();
    EXPECT_EQ(FensterVon(liste().Items().GetItem(1))->gVBauart, 4);
    EXPECT_EQ(FensterVon(liste().Items().GetItem(1))->gV, 0.80);

    // Cancel keeps the record.
    waehle(1);
    seite().kEdit();
    glasdialog(7, QStringLiteral("cancelbtn"));
    EXPECT_EQ(seite().gVtxt->Text(), QStringLiteral("0,80"));
    EXPECT_EQ(seite().Arbeitsfenster().gVBauart, 4);
    EXPECT_FALSE(seite().Offen());
    // The dialog opened with a width typed and not yet taken, then the width typed back: the
    // page shows its record again.
    const QString breite = seite().breitetxt->Text();
    seite().breitetxt->SetValr(3.5);
    glasdialog(7, QStringLiteral("cancelbtn"));
    EXPECT_TRUE(seite().Offen());
    seite().breitetxt->SetText(breite);
    EXPECT_FALSE(seite().Offen());
    seite().kCancel();
}

// The question "changed?" keeps each window type's digest: every road that changes a window
// type, after a question took the digests, counts as a change, which a save and a reload
// leave unchanged; a value changed below the decimals the file writes, or the catalogue read
// anew from its file, is no change. A type that differs, in a loaded project or one kept by
// "Neu...", from the one asked about before at its place and is then edited back to that one
// counts too (the file holds the other value).
TEST_F(FrameFensterTest, EveryRoadThatChangesAWindowTypeCounts)
{
    const QString beispiel = pfad(QStringLiteral("beispiel.frg"));
    const QString anderes = pfad(QStringLiteral("anderes.frg"));
    const auto breiteSpeichern = [this](int Zeile, double Breite) {
        waehle(Zeile);
        seite().kEdit();
        seite().breitetxt->SetValr(Breite);
        seite().kSave();
    };
    const struct
    {
        const char *name;
        std::function<void()> vorher;
        std::function<void()> tun;
        bool geaendert;
    } faelle[] = {
            {"width saved on the page", {}, [&] { breiteSpeichern(1, 1.11); }, true},
            {"glazing dialog, then saved",
             {},
             [this] {
                 waehle(1);
                 seite().kEdit();
                 glasdialog(4, QStringLiteral("okbtn"));
                 seite().kSave();
             },
             true},
            {"new type", {}, [this] { neuerTyp(QStringLiteral("Fenster A")); }, true},
            {"type deleted",
             [this] { neuerTyp(QStringLiteral("weg")); },
             [this] {
                 waehle(2);
                 seite().kDel();
                 ASSERT_EQ(daten().Projekt.Fenster.size(), 2);
             },
             true},
            {"list sorted",
             {},
             [this] {
                 liste().SetSortSpalte(0);
                 liste().SetSortUp(false);
                 liste().SortByColumn(false);
             },
             true},
            {"title changed in the project",
             {},
             [this] { daten().Projekt.Fenster[1].titel = QStringLiteral("Holzfenster 2"); },
             true},
            {"glazing value changed in the project",
             {},
             [this] { daten().Projekt.Fenster[0].szabwatt = 300; },
             true},
            {"record read from a file section",
             {},
             [this] {
                 TIniFile2 ini;
                 ini.WriteString(QStringLiteral("X"), QStringLiteral("titel"), QStringLiteral("X"));
                 seite().Austausch(ini, QStringLiteral("X"), true, daten().Projekt.Fenster[1]);
             },
             true},
            {"catalogue read anew from the file",
             {},
             [&] {
                 TIniFile2 ini(beispiel);
                 EXPECT_TRUE(FensterLaden(ini, daten().Projekt.Fenster));
                 ini.Discard();
             },
             false},
            // The file keeps the width the calculation uses, whatever its decimals.
            {"width changed below the decimals it is written with",
             {},
             [this] { daten().Projekt.Fenster[1].Breite += 1e-9; },
             true},
            {"new project keeping a changed type, the type edited back",
             {},
             [&] {
                 daten().Projekt.Fenster[1].Breite = 2.0;
                 ui.inputs = {QStringLiteral("neu")};
                 // "n": the project as it was is not saved.
                 ui.answers = {1};
                 steuerung().Neu();
                 ASSERT_EQ(steuerung().Dateiname(), pfad(QStringLiteral("neu.frg")));
                 ASSERT_FALSE(steuerung().ProjektGeaendert());
                 ui.requests.clear();
                 breiteSpeichern(1, 1.01);
             },
             true},
            {"loaded project's type edited back",
             [&] {
                 daten().Projekt.Fenster[1].Breite = 2.0;
                 ASSERT_TRUE(steuerung().ProjektSpeichernUnter(anderes));
                 ASSERT_TRUE(steuerung().ProjektLadenAus(beispiel));
                 ASSERT_FALSE(steuerung().ProjektGeaendert());
                 ASSERT_TRUE(steuerung().ProjektLadenAus(anderes));
             },
             [&] { breiteSpeichern(1, 1.01); },
             true},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(test::schreibeBeispielprojekt(beispiel));
        ASSERT_TRUE(steuerung().ProjektLadenAus(beispiel));
        if (f.vorher) {
            f.vorher();
            ASSERT_TRUE(steuerung().ProjektSpeichern());
        }
        ASSERT_FALSE(steuerung().ProjektGeaendert());
        f.tun();
        EXPECT_FALSE(seite().EditMode());
        test::frageSpeichernLaden(steuerung(), f.geaendert);
    }
    EXPECT_TRUE(ui.requests.isEmpty()) << ui.texts().join(u'\n').toStdString();
}

// In edit mode the editor is pending while a field shows another value than its row's
// record: "n" leaves the record and edit mode, "j" takes the fields as "speichern" does, and
// a value the page refuses is shown with its field, nothing taken.
TEST_F(FrameFensterTest, TheEditorIsPendingWhileItsFieldsDifferFromItsRecord)
{
    fenster().activateWindow();
    QApplication::setActiveWindow(&fenster());
    EXPECT_FALSE(seite().Offen());
    waehle(0);
    seite().kEdit();
    EXPECT_FALSE(seite().Offen());
    seite().breitetxt->SetValr(2.4);
    EXPECT_FALSE(seite().Offen());
    seite().breitetxt->SetValr(3);
    EXPECT_TRUE(seite().Offen());
    EXPECT_EQ(seite().Titel(), QStringLiteral("Fensterband Zeichensaal"));
    seite().Verwerfen();
    EXPECT_FALSE(seite().EditMode());
    EXPECT_FALSE(seite().Offen());
    EXPECT_DOUBLE_EQ(FensterVon(liste().Items().GetItem(0))->Breite, 2.4);

    seite().kEdit();
    seite().kwertbox->SetText(QStringLiteral("AW1"));
    EXPECT_TRUE(seite().Offen());
    seite().breitetxt->SetValr(3);
    EXPECT_TRUE(seite().Uebernehmen());
    EXPECT_FALSE(seite().EditMode());
    EXPECT_DOUBLE_EQ(FensterVon(liste().Items().GetItem(0))->Breite, 3.0);
    EXPECT_EQ(daten().Projekt.Fenster.value(0).kwerts, QStringLiteral("AW1"));

    // A joint length beyond its bound, and a new entry's title too short.
    const struct
    {
        const char *name;
        std::function<void()> bearbeiten;
        TEdit2 *TFrame_Fenster::*feld;
        const char *meldung;
    } faelle[] = {
            {"joint length",
             [this] {
                 waehle(0);
                 seite().kEdit();
                 seite().fugenLtxt->SetValr(200);
             },
             &TFrame_Fenster::fugenLtxt,
             "Fugenlänge l: Die Zahl ist zu groß (höchstens 100,00)."},
            {"new entry",
             [this] {
                 seite().kNeu();
                 EXPECT_FALSE(seite().Offen());
                 seite().name1->SetText(QStringLiteral("F"));
             },
             &TFrame_Fenster::name1,
             "Bezeichnung: Text ist zu kurz (1 sind weniger als 2 Zeichen)"},
            // b shows read-only: the focus goes to "gV", whose button opens the dialog that sets it.
            {"stored b beyond its bound",
             [this] {
                 daten().Projekt.Fenster[0].b = 3;
                 waehle(0);
                 seite().kEdit();
                 seite().fugenLtxt->SetValr(5);
             },
             &TFrame_Fenster::gVtxt,
             "b1 Vorgabe: Die Zahl ist zu groß (höchstens 2,00)."},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        f.bearbeiten();
        ASSERT_TRUE(seite().Offen());
        ui.requests.clear();
        EXPECT_FALSE(seite().Uebernehmen());
        EXPECT_EQ(ui.texts().join(u'\n'), QString::fromUtf8(f.meldung));
        EXPECT_TRUE(seite().EditMode());
        EXPECT_EQ(fenster().focusWidget(), seite().*f.feld);
        EXPECT_EQ(liste().ItemCount(), 2);
        EXPECT_DOUBLE_EQ(FensterVon(liste().Items().GetItem(0))->fugenLaenge,
                         daten().Projekt.Fenster.value(0).fugenLaenge);
        seite().kCancel();
    }
}

// A refusal leads to its window type: an entry opened and left as it was gives way, one whose
// edit is pending is kept; a refill of the U-value list keeps the box's text.
TEST_F(FrameFensterTest, ARefusalLeadsPastAnEntryLeftAsItWas)
{
    const QString holz = QStringLiteral("Holzfenster 101/126");
    waehle(0);
    seite().kEdit();
    seite().EintragZeigen(holz, &bindung::FensterBreite);
    EXPECT_TRUE(seite().EditMode());
    EXPECT_EQ(seite().Titel(), holz);
    EXPECT_EQ(seite().kwertbox->Text(), QStringLiteral("2,8"));

    seite().breitetxt->SetValr(3);
    editor().KWertListeFuellen();
    EXPECT_EQ(seite().kwertbox->Text(), QStringLiteral("2,8"));
    seite().EintragZeigen(QStringLiteral("Fensterband Zeichensaal"), &bindung::FensterBreite);
    EXPECT_EQ(seite().Titel(), holz);
    EXPECT_TRUE(seite().Offen());
}

TEST_F(FrameFensterTest, PageAsTheUserSeesIt)
{
    fenster().resize(1100, 700);
    waehle(0);
    seite().kEdit();
    QApplication::processEvents();
    test::saveShot(&fenster(), QStringLiteral("fensterseite"));
    seite().kCancel();
}

} // namespace
} // namespace frigano
