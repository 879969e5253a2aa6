#include "app/pages/kwertform.h"

#include "app/mainwindow/friganofenster.h"
#include "app/pages/framefenster.h"

#include "controls/buttons/mybtn.h"
#include "controls/edit/edit2.h"
#include "controls/edit/mycombobox.h"
#include "controls/pages/mypagecontrol.h"
#include "controls/pages/mytabsheet.h"
#include "controls/panels/mylabel.h"

#include "support/recordingcanvas.h"
#include "support/uitest.h"

#include "model/projekt.h"

#include "base/binarydata.h"

#include <QImage>

#include <gtest/gtest.h>

#include <memory>

namespace frigano::test {
namespace {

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
    void SetUp() override
    {
        UiTest::SetUp();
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
        seite = std::make_unique<Tkuehl_kWertform>();
        seite->resize(900, 560);
        seite->AktuellesProjekt = &projekt;
        seite->KWerteGeaendert = [this] { ++geaendert; };
        seite->LadeProjekt(projekt);
    }
    void TearDown() override
    {
        seite.reset();
        UiTest::TearDown();
    }

    void waehle(int Zeile)
    {
        seite->view->Core().SelectItem(seite->view->Core().Items().GetItem(Zeile));
    }
    void waehleSchicht(int Zeile)
    {
        seite->list2->Core().SelectItem(seite->list2->Core().Items().GetItem(Zeile));
    }
    QStringList schichtNamen() const
    {
        QStringList namen;
        for (int i = 0; i < seite->list2->Core().ItemCount(); ++i) {
            namen << seite->SchichtLesen(i).Titel;
        }
        return namen;
    }
    void schichtEingeben(const QString &Name, const QString &D, const QString &Lambda)
    {
        seite->schichttxt->SetText(Name);
        seite->stxt->SetText(D);
        seite->lamtxt->SetText(Lambda);
    }
    void eintragen(const QString &Titel, const QString &K)
    {
        seite->titeltxt->SetText(Titel);
        seite->ktxt->SetText(K);
        seite->Pruefen();
    }

    tProjekt projekt;
    std::unique_ptr<Tkuehl_kWertform> seite;
    int geaendert = 0;
};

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
    EXPECT_EQ(seite->erglabel->Caption(), QStringLiteral("k= 0,98 °.q =29,3 [W]"));
    EXPECT_EQ(seite->kwertlabel2->Caption(), QStringLiteral("k = 1,73 [W/m²K]  °.q = 52,0"));
    EXPECT_TRUE(seite->Addbtn->Enabled());
    EXPECT_TRUE(seite->delbtn->Enabled());

    // A computed entry after one with more layers shows only its own; one given directly
    // shows the first sheet.
    waehle(1);
    EXPECT_EQ(schichtNamen(), QStringList{QStringLiteral("Beton")});
    EXPECT_EQ(seite->erglabel->Caption(), QStringLiteral("k= 2,14 °.q =64,3 [W]"));
    waehle(2);
    EXPECT_EQ(seite->PageControl->ActivePage(), seite->Sheet1);
    EXPECT_EQ(seite->Eintrag().Typ, 0);
    EXPECT_TRUE(seite->Eintrag().Wandteile.isEmpty());

    // Saving gives the catalogue back unchanged, in row order.
    tProjekt gespeichert;
    seite->SpeichereProjekt(gespeichert);
    ASSERT_EQ(gespeichert.KWerte.size(), 3);
    EXPECT_EQ(gespeichert.KWerte.at(0).Wandteile.size(), 3);
    EXPECT_EQ(gespeichert.KWerte.at(2).Titel, QStringLiteral("IW1"));
}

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
    seite->updatebtnClick();
    EXPECT_DOUBLE_EQ(seite->SchichtLesen(4).s, 0.03);
    seite->delbtn2Click();
    EXPECT_EQ(seite->erglabel->Caption(), QStringLiteral("k= 0,71 °.q =21,4 [W]"));
    EXPECT_EQ(seite->list2->Core().ItemCount(), 4);
    EXPECT_EQ(seite->list2->Core().ItemIndex(), -1);
    EXPECT_EQ(seite->Eintrag().Wandteile.size(), 4);
}

TEST_F(KwertformTest, AnIncompleteLayerIsNotInserted)
{
    waehleSchicht(-1);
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
    eintragen(QStringLiteral(" aw1"), QStringLiteral("1,5"));
    seite->AddbtnClick();
    ASSERT_EQ(seite->view->Core().ItemCount(), 3);
    const tmylistitem *aw1 = seite->view->Core().Items().GetItem(0);
    EXPECT_EQ(aw1->GetCaption(), QStringLiteral("AW1"));
    EXPECT_EQ(aw1->GetCellText(1), QStringLiteral("1,50"));
    EXPECT_EQ(aw1->GetCellText(2), QStringLiteral("IW1 Text"));
    EXPECT_EQ(geaendert, 1);
    ASSERT_EQ(projekt.KWerte.size(), 3);
    EXPECT_EQ(projekt.KWerte.at(0).Titel, QStringLiteral("AW1"));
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
    seite->AddbtnClick();
    EXPECT_EQ(projekt.KWerte.at(1).Typ, 1);
    EXPECT_EQ(projekt.KWerte.at(1).Wandteile.size(), 1);
}

TEST_F(KwertformTest, DeletingWritesThrough)
{
    waehle(1);
    seite->delbtnClick();
    ASSERT_EQ(seite->view->Core().ItemCount(), 2);
    EXPECT_EQ(seite->view->Core().ItemIndex(), -1);
    EXPECT_FALSE(seite->delbtn->Enabled());
    ASSERT_EQ(projekt.KWerte.size(), 2);
    EXPECT_EQ(projekt.KWerte.at(1).Titel, QStringLiteral("IW1"));
    EXPECT_EQ(geaendert, 1);
    // Without a selection nothing goes.
    seite->delbtnClick();
    EXPECT_EQ(projekt.KWerte.size(), 2);
}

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
        eintragen(f.titel, f.k);
        EXPECT_FALSE(seite->Addbtn->Enabled());
        seite->AddbtnClick();
        EXPECT_EQ(seite->view->Core().ItemCount(), 3);
        EXPECT_EQ(geaendert, 0);
    }
    // Letters never reach a number field.
    seite->ktxt->SetText(QString());
    EXPECT_EQ(seite->ktxt->Core().KeyPress('a'), 0);
    EXPECT_EQ(seite->ktxt->Text(), QString());
}

TEST_F(KwertformTest, HandEditedLayersShowNoResult)
{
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
    seite->erglabelClick();
    EXPECT_EQ(seite->ktxt->Text(), QStringLiteral("2,14"));

    seite->ri2txt->SetText(QStringLiteral("0"));
    EXPECT_EQ(seite->kwertlabel2->Caption(), QStringLiteral("k = ungültig"));
    seite->ri2txt->SetText(QStringLiteral("0,1"));
    seite->tiwtxt->SetText(QStringLiteral("20,0"));
    EXPECT_EQ(seite->kwertlabel2->Caption(), QStringLiteral("k = ungültig"));

    // The labels of Ri and Ra put their standard values back.
    seite->ritxt->SetText(QStringLiteral("0,5"));
    seite->rilabel->OnClick(seite->rilabel);
    EXPECT_EQ(seite->ritxt->Text(), QStringLiteral("0,13"));
    seite->ratxt->SetText(QStringLiteral("0,5"));
    seite->ralabel->OnClick(seite->ralabel);
    EXPECT_EQ(seite->ratxt->Text(), QStringLiteral("0,04"));
}

TEST_F(KwertformTest, TheDrawingIsPaintedRedOnWhite)
{
    Recording<TCanvasOri> canvas;
    KwertZeichnung z;
    z.Groesse = QSize(200, 100);
    z.Balken = {QRect(50, 20, 30, 40)};
    z.Verlauf = {QLine(30, 30, 45, 40)};
    z.Texte = {{30, 80, QStringLiteral("20")}};
    KwertZeichnungMalen(canvas, z);
    EXPECT_TRUE(canvas.calls.contains(QStringLiteral("FillRect(0,0,200,100) FFFFFF")));
    EXPECT_TRUE(canvas.calls.contains(QStringLiteral("FillRect(50,20,80,60) FFFFFF")));
    ASSERT_FALSE(canvas.lines.isEmpty());
    // Frame of the bar: four lines from its top-left corner.
    EXPECT_TRUE(canvas.calls.contains(QStringLiteral("LineTo(79,20)")));
    const RecordedLine verlauf = canvas.lines.last();
    EXPECT_EQ(QLine(verlauf.x1, verlauf.y1, verlauf.x2, verlauf.y2), QLine(30, 30, 45, 40));
    ASSERT_EQ(canvas.texts.size(), 1);
    EXPECT_EQ(canvas.texts.first().text, QStringLiteral("20"));
    EXPECT_EQ(canvas.texts.first().x, 30 - canvas.TextWidth(QStringLiteral("20")) / 2);
    EXPECT_EQ(canvas.texts.first().y, 80);
}

// The page in the running program with the example project.
using KwertformFenster = FriganoFenster;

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
    EXPECT_EQ(zeilen(QStringLiteral("beispiel.frg")),
              TBinaryData(QStringLiteral("beispieldatei")).Lines());

    // A title a room still uses is kept.
    seite.delbtnClick();
    EXPECT_EQ(ui.texts().last(),
              QStringLiteral("Dieser k-Wert wird noch im Raum \"Zeichensaal\" verwendet."));
    EXPECT_EQ(seite.view->Core().ItemCount(), 5);
    EXPECT_EQ(daten().Projekt.KWerte.size(), 5);

    // The grab of the sheet "Berechnung" for "AW1".
    fenster().resize(1200, 760);
    fenster().Teile().PageControl1->SetActivePage(fenster().Teile().sheetKwert);
    seite.view->Core().SelectItem(seite.view->Core().Items().GetItem(0));
    QApplication::processEvents();
    EXPECT_EQ(seite.PageControl->ActivePage(), seite.Sheet2);
    EXPECT_FALSE(seite.Zeichnung().Balken.isEmpty());
    EXPECT_FALSE(saveShot(&fenster(), QStringLiteral("kwert_berechnung_aw1")).isEmpty());
    seite.PageControl->SetActivePage(seite.messsheet);
    saveShot(&fenster(), QStringLiteral("kwert_messung"));
}

TEST_F(KwertformFenster, UValueBoxesTakeTheCatalogue)
{
    starten();
    TMyComboBox &wand = *flaechen().kwertbox;
    TMyComboBox &fensterbox = *fenster().Fensterseite().kwertbox;
    editor().KWertListeFuellen();
    ASSERT_EQ(wand.ItemCount(), 5);
    EXPECT_EQ(wand.Items().first(),
              QStringLiteral("AW1|0,98|Außenwand 36,5 cm Hochlochziegel, beidseitig verputzt"));
    EXPECT_EQ(fensterbox.Items(), wand.Items());

    // A new entry refreshes both boxes, once per title.
    Tkuehl_kWertform &seite = fenster().KWertseite();
    seite.titeltxt->SetText(QStringLiteral("nw1"));
    seite.ktxt->SetText(QStringLiteral("0,5"));
    seite.PageControl->SetActivePage(seite.Sheet1);
    seite.AddbtnClick();
    EXPECT_EQ(wand.ItemCount(), 6);
    EXPECT_EQ(wand.Items().last(),
              QStringLiteral("NW1|0,50|Außenwand 36,5 cm Hochlochziegel, beidseitig verputzt"));
    EXPECT_EQ(fensterbox.Items(), wand.Items());
}

} // namespace
} // namespace frigano::test
