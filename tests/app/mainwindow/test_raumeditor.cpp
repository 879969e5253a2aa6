#include "friganofenster.h"

#include "app/felder/feldtabelle.h"
#include "app/logic/baumzeilen.h"
#include "app/logic/lastfelder.h"
#include "app/logic/offeneaenderung.h"
#include "app/logic/raumpruefung.h"
#include "app/logic/raumtexte.h"
#include "app/logic/wandpanel.h"
#include "app/logic/zahlbindung.h"
#include "app/pages/framefenster.h"
#include "app/pages/frameprojekt.h"

#include "controls/buttons/mybtn.h"
#include "controls/choice/mycheckbox.h"
#include "controls/edit/edit2.h"
#include "controls/edit/mycombobox.h"
#include "controls/pages/mypagecontrol.h"
#include "controls/pages/mytabsheet.h"
#include "controls/panels/mylabel.h"
#include "controls/panels/mypanel.h"

#include "model/konstanten.h"

#include "base/rangeerror.h"

#include "support/grenzwerte.h"

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <vector>

namespace frigano {
namespace {

// A bounded number of the room as a file may hold it, its field and what the editor makes of
// it: shown, then kept exactly or refused with the field's message (the room keeps its value
// and no result is shown).
struct GespeicherterWert
{
    const char *name;
    std::function<void(tRaum &)> setzen;
    TEdit2 *RaumEditorTeile::*feld;
    const char *gezeigt; // nullptr: not looked at
    const char *meldung; // empty: kept
    std::function<double(const tRaum &)> wert;
    double erwartet;
};

const std::vector<GespeicherterWert> &gespeicherteWerte()
{
    static const std::vector<GespeicherterWert> faelle = {
            {"count 0",
             [](tRaum &a) { a.Anzahl = 0; },
             &RaumEditorTeile::anzraeumetxt,
             "0",
             "Anzahl gleicher Räume: Die Zahl ist zu klein (mindestens 1).",
             [](const tRaum &a) { return double(a.Anzahl); },
             0},
            {"count 2000000000",
             [](tRaum &a) { a.Anzahl = 2000000000; },
             &RaumEditorTeile::anzraeumetxt,
             "2.000.000.000",
             "Anzahl gleicher Räume: Die Zahl ist zu groß (höchstens 9.999).",
             [](const tRaum &a) { return double(a.Anzahl); },
             2000000000},
            {"count 3",
             [](tRaum &a) { a.Anzahl = 3; },
             &RaumEditorTeile::anzraeumetxt,
             "3",
             "",
             [](const tRaum &a) { return double(a.Anzahl); },
             3},
            {"width 0: empty, kept",
             [](tRaum &a) { a.RaumB = 0; },
             &RaumEditorTeile::raumbtxt,
             "",
             "",
             [](const tRaum &a) { return a.RaumB; },
             0},
            {"width 1500",
             [](tRaum &a) { a.RaumB = 1500; },
             &RaumEditorTeile::raumbtxt,
             "1.500,00",
             "Raumbreite: Die Zahl ist zu groß (höchstens 1.000,00).",
             [](const tRaum &a) { return a.RaumB; },
             1500},
            {"height with three decimals kept exactly",
             [](tRaum &a) { a.RaumH = 3.125; },
             &RaumEditorTeile::raumhtxt,
             nullptr,
             "",
             [](const tRaum &a) { return a.RaumH; },
             3.125},
            {"ceiling 12",
             [](tRaum &a) { a.RaumD = 12; },
             &RaumEditorTeile::raumdtxt,
             "12,00",
             "Deckendicke: Die Zahl ist zu groß (höchstens 10,00).",
             [](const tRaum &a) { return a.RaumD; },
             12},
            {"volume 20000001",
             [](tRaum &a) { a.VRaum = 20000001; },
             &RaumEditorTeile::vraumtxt,
             "20.000.001,0",
             "Raumvolumen: Die Zahl ist zu groß (höchstens 20.000.000,0).",
             [](const tRaum &a) { return a.VRaum; },
             20000001},
            {"floor area -1: empty, kept",
             [](tRaum &a) { a.ARaum = -1; },
             &RaumEditorTeile::Araumtxt,
             "",
             "",
             [](const tRaum &a) { return a.ARaum; },
             -1},
            {"set temperature -60",
             [](tRaum &a) { a.Solltemp = -60; },
             &RaumEditorTeile::solltxt,
             "-60,0",
             "Solltemperatur [°C]: Die Zahl ist zu klein (mindestens -50,0).",
             [](const tRaum &a) { return a.Solltemp; },
             -60},
            {"set temperature -5",
             [](tRaum &a) { a.Solltemp = -5; },
             &RaumEditorTeile::solltxt,
             "-5,0",
             "",
             [](const tRaum &a) { return a.Solltemp; },
             -5},
            {"furnishing 150",
             [](tRaum &a) { a.Moeblierung = 150; },
             &RaumEditorTeile::moebeltxt,
             "150",
             "Möblierung %: Die Zahl ist zu groß (höchstens 100).",
             [](const tRaum &a) { return double(a.Moeblierung); },
             150},
            {"norm inside 55",
             [](tRaum &a) { a.tNormI = 55; },
             &RaumEditorTeile::tnormitxt,
             "55",
             "Norminnentemperatur: Die Zahl ist zu groß (höchstens 50).",
             [](const tRaum &a) { return double(a.tNormI); },
             55},
            {"norm inside 2",
             [](tRaum &a) { a.tNormI = 2; },
             &RaumEditorTeile::tnormitxt,
             "2",
             "Norminnentemperatur: Die Zahl ist zu klein (mindestens 5).",
             [](const tRaum &a) { return double(a.tNormI); },
             2},
            {"norm inside 2147483647",
             [](tRaum &a) { a.tNormI = 2147483647; },
             &RaumEditorTeile::tnormitxt,
             "2.147.483.647",
             "Norminnentemperatur: Die Zahl ist zu groß (höchstens 50).",
             [](const tRaum &a) { return double(a.tNormI); },
             2147483647},
            {"norm inside -1 of an older save",
             [](tRaum &a) { a.tNormI = -1; },
             &RaumEditorTeile::tnormitxt,
             "-1",
             "Norminnentemperatur: Die Zahl ist zu klein (mindestens 5).",
             [](const tRaum &a) { return double(a.tNormI); },
             -1},
            {"window height -1",
             [](tRaum &a) { a.HoeheErde = -1; },
             &RaumEditorTeile::hoeheerdetxt,
             "-1,00",
             "Höhe UK Fenster über Erdboden h: Die Zahl ist zu klein (mindestens 0,00).",
             [](const tRaum &a) { return a.HoeheErde; },
             -1},
            {"air change 0,25 kept exactly",
             [](tRaum &a) { a.BetaMin = 0.25; },
             &RaumEditorTeile::betamintxt,
             nullptr,
             "",
             [](const tRaum &a) { return a.BetaMin; },
             0.25},
            {"exhaust surplus -5",
             [](tRaum &a) { a.VAbluftstrom = -5; },
             &RaumEditorTeile::Vablufttxt,
             "-5",
             "Abluftüberschuß [m³/h]: Die Zahl ist zu klein (mindestens 0).",
             [](const tRaum &a) { return double(a.VAbluftstrom); },
             -5},
            {"air flowing in 250",
             [](tRaum &a) { a.TAbluftstrom = 250; },
             &RaumEditorTeile::tablufttxt,
             "250",
             "Temperatur der nachströmenden Luft [°C]: Die Zahl ist zu groß (höchstens 200).",
             [](const tRaum &a) { return double(a.TAbluftstrom); },
             250},
            {"air flowing in -10",
             [](tRaum &a) { a.TAbluftstrom = -10; },
             &RaumEditorTeile::tablufttxt,
             "-10",
             "",
             [](const tRaum &a) { return double(a.TAbluftstrom); },
             -10},
            {"inner doors 120",
             [](tRaum &a) { a.Innentueren = 120; },
             &RaumEditorTeile::innentuerspin,
             "120",
             "Anzahl der Innentüren: Die Zahl ist zu groß (höchstens 99).",
             [](const tRaum &a) { return double(a.Innentueren); },
             120},
            {"inner doors -2",
             [](tRaum &a) { a.Innentueren = -2; },
             &RaumEditorTeile::innentuerspin,
             "-2",
             "Anzahl der Innentüren: Die Zahl ist zu klein (mindestens 0).",
             [](const tRaum &a) { return double(a.Innentueren); },
             -2},
            {"unheated: the disabled norm inside 55 is kept, not asked",
             [](tRaum &a) {
                 a.unbeheizt = true;
                 a.tNormI = 55;
             },
             &RaumEditorTeile::tnormitxt,
             "55",
             "",
             [](const tRaum &a) { return double(a.tNormI); },
             55},
            {"unheated: the disabled inner doors -3 are kept as they are",
             [](tRaum &a) {
                 a.unbeheizt = true;
                 a.Innentueren = -3;
             },
             &RaumEditorTeile::innentuerspin,
             "-3",
             "",
             [](const tRaum &a) { return double(a.Innentueren); },
             -3},
    };
    return faelle;
}

// The room editor of the started program with "Zeichensaal" loaded.
class RaumeditorTest : public test::FriganoFenster
{
protected:
    void SetUp() override
    {
        test::FriganoFenster::SetUp();
        starten();
        ASSERT_EQ(daten().Arbeitsraum.Titel, QStringLiteral("Zeichensaal"));
    }
    TKuehlForm &f() const { return fenster(); }
    ListViewCore &wandliste() const { return flaechen().list->Core(); }
    QStringList codes() const
    {
        QStringList c;
        for (int i = 0; i < wandliste().ItemCount(); ++i) {
            c << wandliste().Items().GetItem(i)->GetCellText(0);
        }
        return c;
    }
    void waehleZeile(int Index)
    {
        wandliste().SelectItem(wandliste().Items().GetItem(Index));
        QApplication::processEvents();
    }
    // The stored value of C in the working room (else as Vorher), applied, then its field.
    // The editor refuses what the check before every calculation refuses, in its words, with
    // the room named.
    void gespeichertPruefen(const GespeicherterWert &c, const tRaum &Vorher)
    {
        ui.requests.clear();
        tRaum gespeichert = Vorher;
        c.setzen(gespeichert);
        const QList<RaumFehler> pruefung = RaumPruefen(gespeichert, daten().Projekt);
        neuLaden([&](tRaum &a) { a = gespeichert; });
        const QString meldung = c.meldung[0] == '\0' ? QString()
                                                     : QStringLiteral("Raum \"Zeichensaal\": ")
                                                               + QString::fromUtf8(c.meldung);
        EXPECT_EQ(RaumFehlerMeldung(gespeichert, pruefung), meldung);
        if (meldung.isEmpty()) {
            EXPECT_TRUE(ui.requests.isEmpty()) << ui.texts().join(u'\n').toStdString();
            EXPECT_TRUE(editor().Form2cool());
            EXPECT_FALSE(flaechen().heizlabel->Caption().isEmpty());
        } else {
            // Shown when the room's results were asked for; no result of the refused value.
            EXPECT_EQ(ui.texts(), QStringList{meldung});
            EXPECT_TRUE(flaechen().heizlabel->Caption().isEmpty());
            ui.requests.clear();
            EXPECT_FALSE(editor().Form2cool());
            EXPECT_EQ(ui.texts(), QStringList{meldung});
        }
        EXPECT_DOUBLE_EQ(c.wert(daten().Arbeitsraum), c.erwartet);
        TEdit2 *feld = teile().*c.feld;
        if (c.gezeigt) {
            // A field with the focus shows its number without grouping.
            EXPECT_EQ(feld->Text().remove(u'.'), QString::fromUtf8(c.gezeigt).remove(u'.'));
        }
        if (feld->Enabled()) {
            EXPECT_EQ(feld->Fehler(), !meldung.isEmpty());
        }
        if (!meldung.isEmpty()) {
            // The refusal showed the field's sheet, with the focus in the field.
            EXPECT_TRUE(teile().ArtControl->ActivePage()->isAncestorOf(feld));
            EXPECT_TRUE(feld->hasFocus() || !fenster().isActiveWindow());
        }
    }
    // The project's room with a change (as a file may hold it), into the editor as a tree
    // click shows it.
    void neuLaden(const std::function<void(tRaum &)> &Aendern)
    {
        Aendern(daten().Bearbeitet->Aendern());
        steuerung().RaumVerwerfen();
    }
};

TEST_F(RaumeditorTest, ApplyRefusals)
{
    // No construction class.
    teile().bauartbox->SetItems({});
    teile().bauartbox->SetText(QString());
    EXPECT_FALSE(editor().Form2cool());
    EXPECT_EQ(ui.texts().value(0), QStringLiteral("Raum \"Zeichensaal\": Bitte Bauart wählen."));
    EXPECT_EQ(teile().ArtControl->ActivePage(), teile().KuehlSheet);
    teile().bauartbox->SetItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    teile().bauartbox->SetItemIndex(2);

    // No short-method span.
    teile().ArtControl->SetActivePage(teile().Raum2Sheet);
    const QStringList spannen = teile().sibox->Items();
    teile().sibox->SetItems({});
    teile().sibox->SetText(QString());
    teile().sibox->SetItems(spannen);
    EXPECT_FALSE(editor().Form2cool());
    EXPECT_EQ(ui.texts().value(1),
              QStringLiteral("Raum \"Zeichensaal\": Kein Bereich für Si gewählt"));
    EXPECT_EQ(teile().ArtControl->ActivePage(), teile().KuehlSheet);
    teile().sibox->SetItemIndex(0);

    // Unheated with an empty volume: refused on every apply, "VRaum" -1 stays.
    teile().unbeheiztchk->SetChecked(true);
    teile().vraumtxt->SetText(QString());
    ui.requests.clear();
    EXPECT_FALSE(editor().Form2cool());
    EXPECT_FALSE(editor().Form2cool());
    EXPECT_EQ(ui.texts(),
              QStringList(2,
                          QStringLiteral("Raum \"Zeichensaal\": Bitte Raumvolumen für "
                                         "unbeheizten Raum angeben.")));
    EXPECT_EQ(teile().ArtControl->ActivePage(), teile().Raum2Sheet);
    EXPECT_DOUBLE_EQ(daten().Arbeitsraum.VRaum, -1.0);
    EXPECT_TRUE(daten().Arbeitsraum.unbeheizt);

    // The rest of the road goes through the tree's own apply.
    teile().vraumtxt->SetValr(300);
    EXPECT_TRUE(editor().Form2cool());
}

TEST_F(RaumeditorTest, StoredValuesAreShownThenKeptOrRefused)
{
    // Cooling only in the file: the room keeps its heating load on the first apply.
    neuLaden([](tRaum &a) { a.Typ = 2; });
    EXPECT_FALSE(teile().WaermeSheet->TabVisible());
    ASSERT_TRUE(editor().Form2cool());
    EXPECT_EQ(daten().Arbeitsraum.Typ, 3);

    // Every bounded number of the room: stored -> shown -> kept exactly, or refused.
    const tRaum vorher = daten().Arbeitsraum;
    for (const auto &c : gespeicherteWerte()) {
        SCOPED_TRACE(c.name);
        gespeichertPruefen(c, vorher);
    }

    // Hand-edited indexes beyond their boxes give an empty choice in its error, the room
    // check's refusal, and stay as stored, as a stored number does.
    neuLaden([&](tRaum &a) {
        a.Bauart = 12;
        a.SiBereich = 7;
        a.BauartH = 7;
        a.Regelung = 9;
    });
    for (TMyComboBox *box :
         {teile().bauartbox, teile().sibox, teile().bauartHbox, teile().Regelungbox}) {
        EXPECT_TRUE(box->Text().isEmpty()) << box->objectName().toStdString();
        EXPECT_TRUE(box->Fehler()) << box->objectName().toStdString();
    }
    ui.requests.clear();
    EXPECT_FALSE(editor().Form2cool());
    ASSERT_EQ(ui.texts().size(), 1);
    EXPECT_TRUE(ui.texts()[0].endsWith(QStringLiteral(
            "\": Bauart (Kühllast): Der gespeicherte Wert 12 steht nicht in der Auswahl.")))
            << ui.texts()[0].toStdString();
    const tRaum &a = daten().Arbeitsraum;
    EXPECT_EQ(a.Bauart, 12);
    EXPECT_EQ(a.SiBereich, 7);
    EXPECT_EQ(a.BauartH, 7);
    EXPECT_EQ(a.Regelung, 9);
    // A choice made clears the box's error and is taken.
    teile().bauartbox->SetItemIndex(2);
    EXPECT_FALSE(teile().bauartbox->Fehler());
    ui.requests.clear();
    EXPECT_FALSE(editor().Form2cool());
    EXPECT_EQ(a.Bauart, 2);
    ASSERT_EQ(ui.texts().size(), 1);
    EXPECT_TRUE(ui.texts()[0].endsWith(QStringLiteral(
            "\": KurzZeitSpanne: Der gespeicherte Wert 7 steht nicht in der Auswahl.")));
}

TEST_F(RaumeditorTest, HeatSheetIsStyledAndFilled)
{
    // An unheated room with its door, heaviness and inner doors, shown before the sheet is.
    neuLaden([](tRaum &a) {
        a.unbeheizt = true;
        a.TuerMitSchwelle = true;
        a.BauartH = 2;
        a.tNormI = 18;
        a.BetaMin = 0.7;
    });
    const RaumEditorTeile &t = editor().Teile();
    const QString innentueren = InnentuerenText(daten().Arbeitsraum.InnentuerenGezaehlt);
    t.ArtControl->SetActivePage(t.WaermeSheet);
    QApplication::processEvents();
    EXPECT_TRUE(t.tnormitxt->isVisible());
    // Styled as the window's other fields and labels.
    EXPECT_EQ(t.tnormitxt->font(), t.raumbtxt->font());
    EXPECT_EQ(t.betamintxt->palette().color(QPalette::Base),
              t.raumbtxt->palette().color(QPalette::Base));
    EXPECT_EQ(t.tnrHlabel->font(), t.MyLabel18->font());
    EXPECT_EQ(t.WaermeDatenPanel->Color(), t.KuehlDatenPanel->Color());
    EXPECT_EQ(t.tnrHlabel->palette().color(QPalette::WindowText),
              t.MyLabel18->palette().color(QPalette::WindowText));
    EXPECT_EQ(t.tablufttxt->CaptionColor(), t.solltxt->CaptionColor());
    EXPECT_EQ(t.WaermeDatenPanel->palette().color(QPalette::Window),
              t.KuehlDatenPanel->palette().color(QPalette::Window));
    // Filled from the room, the heated room's fields disabled.
    EXPECT_EQ(t.tnormitxt->Text(), QStringLiteral("18"));
    EXPECT_EQ(t.betamintxt->Text(), QStringLiteral("0,7"));
    EXPECT_EQ(t.bauartHbox->ItemIndex(), 2);
    EXPECT_TRUE(t.unbeheiztchk->Checked());
    EXPECT_TRUE(t.tuerschellechk->Checked());
    for (TEdit2 *f :
         {t.tnormitxt, t.hoeheerdetxt, t.innentuerspin, static_cast<TEdit2 *>(t.bauartHbox)}) {
        EXPECT_FALSE(f->Enabled()) << f->objectName().toStdString();
    }
    EXPECT_FALSE(t.tuerschellechk->Enabled());
    EXPECT_TRUE(t.betamintxt->Enabled());
    EXPECT_FALSE(t.taussenlabel->Caption().isEmpty());
    EXPECT_EQ(t.innentuereng->Caption(), innentueren);
    // Nothing counts as an edit; the box works as any.
    EXPECT_FALSE(steuerung().RaumGeaendert());
    QTest::mouseClick(t.unbeheiztchk,
                      Qt::LeftButton,
                      Qt::NoModifier,
                      QPoint(6, t.unbeheiztchk->height() / 2));
    EXPECT_FALSE(t.unbeheiztchk->Checked());
    EXPECT_TRUE(t.tnormitxt->Enabled());
    EXPECT_TRUE(steuerung().RaumGeaendert());
}

TEST_F(RaumeditorTest, RoomWithoutHeatingLoadKeepsItsOwnHeaviness)
{
    // The room shown before had another heaviness: the apply, which gives the room its
    // heating load, takes the room's own.
    teile();
    neuLaden([](tRaum &a) { a.BauartH = 2; });
    neuLaden([](tRaum &a) {
        a.Typ = 2;
        a.BauartH = 0;
    });
    tippe(teile().anzraeumetxt, QStringLiteral("3"));
    ASSERT_TRUE(steuerung().Sichern());
    const tRaum *gespeichert = RaumVon(ZeileVon(baum(), daten().Bearbeitet));
    ASSERT_NE(gespeichert, nullptr);
    EXPECT_EQ(gespeichert->Typ, 3);
    EXPECT_EQ(gespeichert->BauartH, 0);
}

TEST_F(RaumeditorTest, StoredNonNumberShowsInItsFieldAndIsRefused)
{
    // A hand-edited NaN shows as the field spells it, in the field's error; applying it is
    // refused, and the room keeps it rather than counting the field as a change.
    neuLaden([](tRaum &a) { a.Solltemp = std::numeric_limits<double>::quiet_NaN(); });
    EXPECT_EQ(teile().solltxt->Text(), QStringLiteral("NAN"));
    EXPECT_TRUE(teile().solltxt->Fehler());
    fenster().activateWindow();
    QApplication::setActiveWindow(&fenster());
    teile().ArtControl->SetActivePage(teile().KuehlSheet);
    QApplication::processEvents();
    teile().solltxt->setFocus();
    QApplication::processEvents();
    fenster().Teile().tree->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(steuerung().RaumGeaendert());
    ui.requests.clear();
    EXPECT_FALSE(editor().Form2cool());
    EXPECT_EQ(ui.texts(),
              QStringList{QStringLiteral(
                      "Raum \"Zeichensaal\": Solltemperatur [°C]: Zahl ist ungültig.")});
    EXPECT_TRUE(std::isnan(daten().Arbeitsraum.Solltemp));
}

TEST_F(RaumeditorTest, TypedValuesAreAppliedAsTypedOrRefused)
{
    fenster().activateWindow();
    QApplication::setActiveWindow(&fenster());
    teile().ArtControl->SetActivePage(teile().WaermeSheet);
    QApplication::processEvents();
    // A typed negative temperature is taken as typed; "sichern" puts it into the room.
    tippe(teile().tablufttxt, QStringLiteral("-10"));
    teile().tnormitxt->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(steuerung().RaumGeaendert());
    ui.requests.clear();
    ASSERT_TRUE(steuerung().Sichern());
    EXPECT_EQ(RaumVon(ZeileVon(baum(), daten().Bearbeitet))->TAbluftstrom, -10);
    EXPECT_TRUE(ui.requests.isEmpty());

    // Typed beyond the bounds: kept in the field with its error, "sichern" refuses with the
    // field's message and the room keeps its value.
    tippe(teile().tnormitxt, QStringLiteral("1210"));
    EXPECT_EQ(teile().tnormitxt->Text(), QStringLiteral("1210"));
    EXPECT_TRUE(teile().tnormitxt->Fehler());
    ui.requests.clear();
    EXPECT_FALSE(steuerung().Sichern());
    EXPECT_EQ(ui.texts(),
              QStringList{QStringLiteral(
                      "Raum \"Zeichensaal\": Norminnentemperatur: Die Zahl ist zu groß "
                      "(höchstens 50).")});
    EXPECT_EQ(RaumVon(ZeileVon(baum(), daten().Bearbeitet))->tNormI, 20);
    EXPECT_EQ(daten().Arbeitsraum.tNormI, 20);

    // An emptied required field is refused, not taken as -1.
    teile().tnormitxt->SetText(QString());
    ui.requests.clear();
    EXPECT_FALSE(steuerung().Sichern());
    EXPECT_EQ(ui.texts(),
              QStringList{QStringLiteral("Raum \"Zeichensaal\": Norminnentemperatur: Zahl fehlt")});
    tippe(teile().tnormitxt, QStringLiteral("22"));
    ui.requests.clear();
    ASSERT_TRUE(steuerung().Sichern());
    EXPECT_EQ(RaumVon(ZeileVon(baum(), daten().Bearbeitet))->tNormI, 22);
}

TEST_F(RaumeditorTest, RefusedApplyLeavesTheRoomAndItsUseAsTheyWere)
{
    fenster().activateWindow();
    QApplication::setActiveWindow(&fenster());
    // Cooling only and a width beyond its field, as a file may hold them, in the tree and in
    // the editor: the load's apply (results) refuses already.
    tRaum *gespeichert = RaumVon(ZeileVon(baum(), daten().Bearbeitet));
    ASSERT_NE(gespeichert, nullptr);
    const auto ausDatei = [](tRaum &a) {
        a.Typ = 2;
        a.RaumB = 1500;
    };
    ausDatei(*gespeichert);
    ui.requests.clear();
    neuLaden(ausDatei);
    const QString meldung = QStringLiteral(
            "Raum \"Zeichensaal\": Raumbreite: Die Zahl ist zu groß (höchstens 1.000,00).");
    EXPECT_EQ(ui.texts(), QStringList{meldung});
    EXPECT_EQ(daten().Arbeitsraum.Typ, 2);
    const bool projektGeaendert = steuerung().ProjektGeaendert();
    const int anzahl = daten().Arbeitsraum.Anzahl;

    // 400 equal rooms typed: "sichern" and the results refuse for the width; the working
    // room keeps its use and its values, the saved room and the states stay.
    tippe(teile().anzraeumetxt, QStringLiteral("400"));
    EXPECT_TRUE(steuerung().RaumGeaendert());
    ui.requests.clear();
    EXPECT_FALSE(steuerung().Sichern());
    EXPECT_EQ(ui.texts(), QStringList{meldung});
    EXPECT_FALSE(editor().Form2cool());
    editor().RaumErgebnisAnzeigen();
    EXPECT_EQ(daten().Arbeitsraum.Typ, 2);
    EXPECT_EQ(daten().Arbeitsraum.Anzahl, anzahl);
    EXPECT_DOUBLE_EQ(daten().Arbeitsraum.RaumB, 1500.0);
    EXPECT_EQ(gespeichert->Typ, 2);
    EXPECT_EQ(gespeichert->Anzahl, anzahl);
    EXPECT_TRUE(steuerung().RaumGeaendert());
    EXPECT_EQ(steuerung().ProjektGeaendert(), projektGeaendert);

    // Mended: the apply takes the use (heating always) with the rest.
    tippe(teile().raumbtxt, QStringLiteral("20"));
    ui.requests.clear();
    ASSERT_TRUE(steuerung().Sichern());
    EXPECT_TRUE(ui.requests.isEmpty()) << ui.texts().join(u'\n').toStdString();
    EXPECT_EQ(gespeichert->Typ, 3);
    EXPECT_EQ(gespeichert->Anzahl, 400);
    EXPECT_DOUBLE_EQ(gespeichert->RaumB, 20.0);
    EXPECT_FALSE(steuerung().RaumGeaendert());
}

TEST_F(RaumeditorTest, EnteringAndLeavingAFieldIsNoEdit)
{
    fenster().activateWindow();
    QApplication::setActiveWindow(&fenster());
    for (TEdit2 *f : {teile().anzraeumetxt,
                      teile().raumbtxt,
                      teile().moebeltxt,
                      teile().solltxt,
                      teile().tnormitxt,
                      teile().betamintxt,
                      teile().Vablufttxt,
                      teile().tablufttxt}) {
        SCOPED_TRACE(f->objectName().toStdString());
        for (TmyTabSheet *blatt : {teile().Raum2Sheet, teile().KuehlSheet, teile().WaermeSheet}) {
            if (blatt->isAncestorOf(f)) {
                teile().ArtControl->SetActivePage(blatt);
            }
        }
        QApplication::processEvents();
        f->setFocus();
        QApplication::processEvents();
        fenster().Teile().tree->setFocus();
        QApplication::processEvents();
        EXPECT_FALSE(steuerung().RaumGeaendert());
        EXPECT_FALSE(fenster().Teile().UpdateRaumbtn->isEnabled());
    }
    // "Laden..." after it asks no question about the room.
    ui.requests.clear();
    EXPECT_TRUE(steuerung().ErsetzenErlaubt());
    EXPECT_TRUE(ui.requests.isEmpty()) << ui.texts().join(u'\n').toStdString();

    // A plain switch to the project and back lights no "sichern".
    fenster().Teile().PageControl1->SetActivePage(fenster().Teile().Projektsheet);
    fenster().Teile().PageControl1->SetActivePage(fenster().Teile().Raumsheet);
    QApplication::processEvents();
    EXPECT_FALSE(fenster().Teile().UpdateRaumbtn->isEnabled());
    // A typed change lights it; the row's room stays as it was until "sichern", and keeps
    // its digest.
    tippe(teile().raumbtxt, QStringLiteral("9,5"));
    EXPECT_TRUE(fenster().Teile().UpdateRaumbtn->isEnabled());
    EXPECT_FALSE(RaumStandVon(ZeileVon(baum(), daten().Bearbeitet)).isEmpty());
}

TEST_F(RaumeditorTest, HandEditedSurfacesShowWithoutCrash)
{
    neuLaden([](tRaum &a) {
        a.Anzahl = -3;
        tWand &w = a.Waende[1];
        w.Anz = -2;
        w.HR = QStringLiteral("XY");
        w.Bauart = 9;
        w.abso = 7;
        a.Waende[0].fenstertyp = QString();
    });
    waehleZeile(1);
    // An orientation the box does not list shows as stored, with the box's error.
    EXPECT_EQ(flaechen().hrbox->Text(), QStringLiteral("XY"));
    EXPECT_TRUE(flaechen().hrbox->Fehler());
    EXPECT_TRUE(flaechen().wandklassebox->Text().isEmpty());
    EXPECT_TRUE(flaechen().absobox->Text().isEmpty());
    EXPECT_FALSE(flaechen().addbtn->isEnabled());
    waehleZeile(0);
    EXPECT_TRUE(flaechen().fenstertypbtn->Fehler());
    EXPECT_FALSE(flaechen().addbtn->isEnabled());
}

TEST_F(RaumeditorTest, ResultAndOutdoorTemperatureLines)
{
    neuLaden([this](tRaum &a) {
        daten().Projekt.tNormA = -12;
        daten().Projekt.Uhrzeit = 14;
        a.BauartH = 2;
    });
    EXPECT_EQ(teile().taussenlabel->Caption(),
              QStringLiteral("°(teta °(sub a°(-sub = -12 °C + 4°C = -8 °C"));
    EXPECT_TRUE(flaechen().heizlabel->Caption().startsWith(
            QStringLiteral("Kühllast (EDV)°(sub 14Uhr°(-sub : ")))
            << flaechen().heizlabel->Caption().toStdString();

    // The heat view shows the heat demand and its columns.
    teile().ArtControl->SetActivePage(teile().WaermeSheet);
    editor().RaumErgebnisAnzeigen();
    EXPECT_TRUE(flaechen().heizlabel->Caption().startsWith(QStringLiteral("Norm-Wärmebedarf: ")));
    EXPECT_EQ(f().Projektseite().configsheet->ActivePage(), f().Projektseite().waermesheet);
    EXPECT_TRUE(wandliste().Columns().GetColumn(12)->Visible());
    EXPECT_FALSE(wandliste().Columns().GetColumn(10)->Visible());
    EXPECT_FALSE(wandliste().Items().GetItem(0)->GetCellText(15).isEmpty());
}

TEST_F(RaumeditorTest, ResultLineNamesNoMaximumOfAnEarlierRun)
{
    // The maxima a short-method run left, then every surface gone: the computer method
    // computes nothing.
    neuLaden([](tRaum &a) {
        a.MaxKuehllast = 6286;
        a.MaxKuehllastStunde = 15;
        a.Waende.clear();
    });
    EXPECT_EQ(flaechen().heizlabel->Caption(), QStringLiteral("Kühllast (EDV): keine"));
}

TEST_F(RaumeditorTest, NumberFieldsHoldBuildingSizes)
{
    // Each field's bound, checked with its own message; the caption prefix where it has one.
    const struct
    {
        TEdit2 *Feld;
        QString Hoechstwert;
        QString Darueber;
        QString Meldung;
    } Faelle[] = {
            {teile().raumbtxt,
             "1000",
             "1000,01",
             "%b: Die Zahl ist zu groß (höchstens %a).|1.000,00|Raumbreite"},
            {teile().raumltxt,
             "1000",
             "9999999999",
             "%b: Die Zahl ist zu groß (höchstens %a).|1.000,00|Raumlänge"},
            {teile().raumhtxt,
             "200",
             "200,01",
             "%b: Die Zahl ist zu groß (höchstens %a).|200,00|lichte Raumhöhe"},
            {teile().raumdtxt,
             "10",
             "10,01",
             "%b: Die Zahl ist zu groß (höchstens %a).|10,00|Deckendicke"},
            {teile().vraumtxt,
             "20000000",
             "99999999999999999999",
             "%b: Die Zahl ist zu groß (höchstens %a).|20.000.000,0|Raumvolumen"},
            {teile().Araumtxt,
             "1000000",
             "1000000,1",
             "%b: Die Zahl ist zu groß (höchstens %a).|1.000.000,0|Fußbodenfläche"},
            {teile().anzraeumetxt,
             "9999",
             "10000",
             "%b: Die Zahl ist zu groß (höchstens %a).|9.999|Anzahl gleicher Räume"},
            {teile().hoeheerdetxt,
             "1000",
             "1000,01",
             "%b: Die Zahl ist zu groß (höchstens %a).|1.000,00|Höhe UK Fenster über Erdboden h"},
            {teile().betamintxt,
             "100",
             "100,1",
             "%b: Die Zahl ist zu groß (höchstens %a).|100,0|Mindestaußenluftwechsel"},
            {teile().Vablufttxt,
             "10000000",
             "10000001",
             "%b: Die Zahl ist zu groß (höchstens %a).|10.000.000|Abluftüberschuß [m³/h]"},
            {flaechen().breitetxt,
             "1000",
             "1000,01",
             "%b: Die Zahl ist zu groß (höchstens %a).|1.000,00|Breite"},
            {flaechen().hoehetxt,
             "1000",
             "99999999999999999999",
             "%b: Die Zahl ist zu groß (höchstens %a).|1.000,00|Höhe"},
            {flaechen().ztxt, "24", "25", "%b: Die Zahl ist zu groß (höchstens %a).|24|z [h]"},
            {flaechen().FugenAtxt,
             "100",
             "100,01",
             "%b: Die Zahl ist zu groß (höchstens %a).|100,00|Fugendurchlässigkeit"},
    };
    for (const auto &c : Faelle) {
        SCOPED_TRACE(c.Feld->objectName().toStdString());
        c.Feld->SetText(c.Hoechstwert);
        EXPECT_FALSE(c.Feld->Fehler()) << c.Feld->Fehlertext().toStdString();
        c.Feld->SetText(c.Darueber);
        EXPECT_TRUE(c.Feld->Fehler());
        EXPECT_EQ(c.Feld->Fehlertext(), c.Meldung);
    }
    // A negative length is refused with the lower bound.
    teile().raumltxt->SetText(QStringLiteral("-1"));
    EXPECT_EQ(teile().raumltxt->Fehlertext(),
              QStringLiteral("%b: Die Zahl ist zu klein (mindestens %a).|0,00|Raumlänge"));
}

// The volume, floor-area and floor-height helpers take the room's sizes through their
// fields' bindings: a refused size gives no helper result, a click on the label says the
// field's message, and a size not given is no number to multiply.
TEST_F(RaumeditorTest, SizeHelpersTakeOnlyWhatTheFieldsTake)
{
    teile().ArtControl->SetActivePage(teile().Raum2Sheet);
    QApplication::processEvents();
    // Width|length|clear height|ceiling thickness.
    const auto setze = [this](const char *Masse) {
        const QStringList m = QString::fromUtf8(Masse).split(u'|');
        teile().raumbtxt->SetText(m.value(0));
        teile().raumltxt->SetText(m.value(1));
        teile().raumhtxt->SetText(m.value(2));
        teile().raumdtxt->SetText(m.value(3));
    };
    setze("10,00|20,00|3,00|0,30");
    EXPECT_EQ(teile().Label38->Caption(), QStringLiteral("Geschoßhöhe: 3,30 [m]"));
    ui.requests.clear();
    QTest::mouseClick(teile().MyLabel18, Qt::LeftButton);
    QTest::mouseClick(teile().MyLabel2, Qt::LeftButton);
    EXPECT_EQ(teile().vraumtxt->Text(), QStringLiteral("600,0"));
    EXPECT_EQ(teile().Araumtxt->Text(), QStringLiteral("200,0"));
    EXPECT_TRUE(ui.requests.isEmpty()) << ui.texts().join(u'\n').toStdString();

    const QString zuKlein = QStringLiteral("Raumbreite: Die Zahl ist zu klein (mindestens 0,00).");
    const QString zuGross = QStringLiteral(
            "Raumbreite: Die Zahl ist zu groß (höchstens 1.000,00).");
    const QString lang = QStringLiteral("Raumlänge: Die Zahl ist zu groß (höchstens 1.000,00).");
    const QString hoch = QStringLiteral(
            "lichte Raumhöhe: Die Zahl ist zu groß (höchstens 200,00).");
    const struct
    {
        const char *name;
        const char *masse;
        const char *geschoss; // Label38's caption
        const char *volumen; // after the clicks on both labels ("1,0" before)
        const char *flaeche;
        QStringList meldungen;
    } faelle[] = {
            {"negative width",
             "-5|20|3|0,3",
             "Geschoßhöhe: 3,30 [m]",
             "1,0",
             "1,0",
             {zuKlein, zuKlein}},
            {"wide", "1.500|20|3|0,3", "Geschoßhöhe: 3,30 [m]", "1,0", "1,0", {zuGross, zuGross}},
            {"long", "10|9999999999|3|0,3", "Geschoßhöhe: 3,30 [m]", "1,0", "1,0", {lang, lang}},
            {"no width", "|20|3|0,3", "Geschoßhöhe: 3,30 [m]", "1,0", "1,0", {}},
            {"no clear height", "10|20||0,3", "", "1,0", "200,0", {}},
            {"high", "10|20|250|0,3", "", "1,0", "200,0", {hoch}},
            {"thick ceiling", "10|20|3|12", "", "600,0", "200,0", {}},
            // A product below the smallest step of the volume's and area's field: not written
            // as a 0 it is not, or with its exponent, but said at the narrowest size.
            {"tiny",
             "0,01|0,04|1|",
             "Geschoßhöhe: 1,00 [m]",
             "1,0",
             "1,0",
             {QStringLiteral("Raumvolumen: Die Zahl ist zu klein (mindestens 0,1)."),
              QStringLiteral("Fußbodenfläche: Die Zahl ist zu klein (mindestens 0,1).")}},
            {"small", "0,5|0,6|0,4|", "Geschoßhöhe: 0,40 [m]", "0,1", "0,3", {}},
    };
    for (const auto &c : faelle) {
        SCOPED_TRACE(c.name);
        setze(c.masse);
        teile().vraumtxt->SetText(QStringLiteral("1,0"));
        teile().Araumtxt->SetText(QStringLiteral("1,0"));
        EXPECT_EQ(teile().Label38->Caption(), QString::fromUtf8(c.geschoss));
        ui.requests.clear();
        QTest::mouseClick(teile().MyLabel18, Qt::LeftButton);
        QTest::mouseClick(teile().MyLabel2, Qt::LeftButton);
        EXPECT_EQ(teile().vraumtxt->Text(), QString::fromUtf8(c.volumen));
        EXPECT_EQ(teile().Araumtxt->Text(), QString::fromUtf8(c.flaeche));
        EXPECT_EQ(ui.texts(), c.meldungen);
    }

    // Without a ceiling thickness the floor height is the clear height.
    setze("10,00|20,00|3,00|");
    EXPECT_EQ(teile().Label38->Caption(), QStringLiteral("Geschoßhöhe: 3,00 [m]"));

    // A hall at the bounds: its volume, beyond the volume's bound, is refused with the
    // volume's message at the size nearest its own bound (all are at theirs: the width) and
    // not written; its floor area, at its bound, is.
    setze("1.000,00|1.000,00|200,00|");
    teile().vraumtxt->SetText(QStringLiteral("1,0"));
    ui.requests.clear();
    QTest::mouseClick(teile().MyLabel18, Qt::LeftButton);
    EXPECT_EQ(ui.texts(),
              QStringList{QStringLiteral("Raumvolumen: Die Zahl ist zu groß (höchstens "
                                         "20.000.000,0).")});
    EXPECT_EQ(f().focusWidget(), teile().raumbtxt);
    QTest::mouseClick(teile().MyLabel2, Qt::LeftButton);
    EXPECT_EQ(teile().vraumtxt->Text(), QStringLiteral("1,0"));
    EXPECT_FALSE(teile().vraumtxt->Fehler());
    EXPECT_EQ(teile().Araumtxt->Text().remove(u'.'), QStringLiteral("1000000,0"));
    EXPECT_FALSE(teile().Araumtxt->Fehler());
    // The size that weighs most: a length at its bound beside a width of 150 m and a clear
    // height of 150 m.
    setze("150|1.000|150|");
    ui.requests.clear();
    QTest::mouseClick(teile().MyLabel18, Qt::LeftButton);
    EXPECT_EQ(ui.texts().size(), 1);
    EXPECT_EQ(f().focusWidget(), teile().raumltxt);
}

TEST_F(RaumeditorTest, ResultBeyondTheRoomsRangeIsNamedNotThrown)
{
    // The values of the range error found by random input: a ventilation heat demand of
    // 5.8·10^9 W from the largest air change and a hall's volume, each within its bounds.
    neuLaden([](tRaum &a) {
        a.BetaMin = 100.0;
        a.VRaum = 5400000.0;
    });
    ui.requests.clear();
    teile().ArtControl->SetActivePage(teile().WaermeSheet);
    editor().RaumErgebnisAnzeigen();
    EXPECT_EQ(flaechen().heizlabel->Caption(),
              QStringLiteral("Norm-Wärmebedarf: nicht berechenbar"));
    ASSERT_EQ(ui.texts().size(), 1);
    EXPECT_TRUE(ui.texts()[0].startsWith(
            QStringLiteral("Raum \"Zeichensaal\" ist nicht berechenbar: das Ergebnis 5.")))
            << ui.texts()[0].toStdString();
    EXPECT_FALSE(teile().betamintxt->Fehler());
    EXPECT_FALSE(teile().vraumtxt->Fehler());

    // The largest outer wall the panel takes, 999 times, in the cooling view: the same, for
    // the cooling load.
    neuLaden([](tRaum &a) {
        a.BetaMin = 1.0;
        a.Waende[1].Breite = 1000.0;
        a.Waende[1].Hoehe = 1000.0;
        a.Waende[1].Anz = 999;
    });
    ui.requests.clear();
    teile().ArtControl->SetActivePage(teile().KuehlSheet);
    editor().RaumErgebnisAnzeigen();
    EXPECT_EQ(flaechen().heizlabel->Caption(), QStringLiteral("Kühllast (EDV): nicht berechenbar"));
    ASSERT_EQ(ui.texts().size(), 1);
    EXPECT_TRUE(ui.texts()[0].startsWith(QStringLiteral("Raum \"Zeichensaal\" ist nicht")));
}

// Every typed value that feeds the ventilation heat demand is bounded by what a building can
// have: beyond, the field keeps it and reports it. With all of them at their bounds the
// demand still leaves the range: the result line, the view and the heat-demand report name
// the room and the value, and no error report shows.
TEST_F(RaumeditorTest, TypedVentilationValuesAreBoundedAndTheResultIsNamed)
{
    const struct
    {
        TEdit2 *Feld;
        QString Darueber;
        QString Hoechstwert;
    } Faelle[] = {
            {teile().betamintxt, "5000", "100"}, // air changes per hour
            {teile().vraumtxt, "99999999999", "20000000"}, // room volume, m³
            {teile().hoeheerdetxt, "99999", "1000"}, // window height above ground, m
            {teile().innentuerspin, "12345", "99"}, // inner doors
            {flaechen().anztxt, "100000", "999"}, // windows or doors of a row
            {flaechen().FugenAtxt, "123456", "100"}, // joint permeability
    };
    teile().ArtControl->SetActivePage(teile().WaermeSheet);
    for (const auto &c : Faelle) {
        SCOPED_TRACE(c.Feld->objectName().toStdString());
        tippe(c.Feld, c.Darueber);
        EXPECT_TRUE(c.Feld->Fehler());
        tippe(c.Feld, c.Hoechstwert);
        EXPECT_FALSE(c.Feld->Fehler()) << c.Feld->Fehlertext().toStdString();
        flaechen().list->setFocus();
        QApplication::processEvents();
    }
    // The surface's fields were typed for their bounds only: dropped ("n") at a click on
    // another row (not taken, they would be asked about before the room is computed).
    const int flaeche = wandliste().ItemIndex();
    ui.answers = {1};
    waehleZeile(flaeche == 0 ? 1 : 0);
    waehleZeile(flaeche);

    ui.requests.clear();
    editor().RaumErgebnisAnzeigen();
    EXPECT_EQ(daten().Arbeitsraum.BetaMin, 100.0);
    EXPECT_EQ(daten().Arbeitsraum.VRaum, 20000000.0);
    EXPECT_EQ(daten().Arbeitsraum.Innentueren, 99);
    EXPECT_EQ(flaechen().heizlabel->Caption(),
              QStringLiteral("Norm-Wärmebedarf: nicht berechenbar"));
    const QString meldung = QStringLiteral(
            "Raum \"Zeichensaal\" ist nicht berechenbar: das Ergebnis ");
    ASSERT_EQ(ui.requests.size(), 1);
    EXPECT_EQ(ui.requests[0].kind, QStringLiteral("info"));
    EXPECT_TRUE(ui.requests[0].text.startsWith(meldung)) << ui.texts()[0].toStdString();

    // The heat-demand report: the same information instead of the report.
    ui.requests.clear();
    QTest::mouseClick(fenster().Teile().heizbtn, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_FALSE(ui.requests.isEmpty());
    for (const auto &r : ui.requests) {
        EXPECT_EQ(r.kind, QStringLiteral("info")) << r.text.toStdString();
        EXPECT_TRUE(r.text.startsWith(meldung)) << r.text.toStdString();
    }
}

TEST_F(RaumeditorTest, InsertPlacesTheNewSurface)
{
    const QStringList vorher = codes();
    ASSERT_EQ(vorher.size(), 10);
    // First row selected: the new row goes first.
    waehleZeile(0);
    ASSERT_TRUE(flaechen().addbtn->isEnabled());
    QTest::mouseClick(flaechen().addbtn, Qt::LeftButton);
    EXPECT_EQ(codes(), QStringList{QStringLiteral("AF")} + vorher);
    EXPECT_EQ(wandliste().ItemIndex(), 0);
    EXPECT_TRUE(f().Teile().UpdateRaumbtn->isEnabled());

    // Row 3 (the south wall) selected: after it.
    waehleZeile(2);
    QTest::mouseClick(flaechen().addbtn, Qt::LeftButton);
    EXPECT_EQ(codes().value(3), QStringLiteral("AW"));
    EXPECT_EQ(wandliste().ItemIndex(), 3);

    // Last row selected: appended.
    waehleZeile(wandliste().ItemCount() - 1);
    QTest::mouseClick(flaechen().addbtn, Qt::LeftButton);
    EXPECT_EQ(codes().last(), QStringLiteral("IR"));
    EXPECT_EQ(codes().size(), 13);
    EXPECT_EQ(daten().Arbeitsraum.Waende.size(), 13);

    // "löschen": the row at the same index is selected next.
    waehleZeile(1);
    QTest::mouseClick(flaechen().delbtn, Qt::LeftButton);
    EXPECT_EQ(codes().size(), 12);
    EXPECT_EQ(wandliste().ItemIndex(), 1);
}

TEST_F(RaumeditorTest, UpdateFollowsTheSelectedRowsCode)
{
    waehleZeile(1);
    EXPECT_EQ(editor().PanelWand().Typ, WandAW);
    EXPECT_TRUE(flaechen().updatebtn->isEnabled());
    EXPECT_FALSE(flaechen().AWpanel->isHidden());
    EXPECT_EQ(flaechen().wandklassebox->Text(), QStringLiteral("3"));
    EXPECT_EQ(flaechen().absobox->ItemIndex(), 1);

    // Another count, then "aktualisieren": the row takes it.
    flaechen().anztxt->SetText(QStringLiteral("2"));
    QTest::mouseClick(flaechen().updatebtn, Qt::LeftButton);
    EXPECT_EQ(wandliste().Items().GetItem(1)->GetCellText(2), QStringLiteral("2"));
    EXPECT_EQ(daten().Arbeitsraum.Waende.at(1).Anz, 2);

    // Switching the code turns "aktualisieren" off.
    flaechen().typbox->SetItemIndex(WandIW);
    EXPECT_FALSE(flaechen().updatebtn->isEnabled());
    EXPECT_FALSE(flaechen().NRpanel->isHidden());
    EXPECT_TRUE(flaechen().AWpanel->isHidden());
}

// The surface rows hold no surfaces of their own: row i refers to record i of the working
// room's surfaces. What "aktualisieren" takes is in that record at once, also while the room's
// apply is refused, and the row shows it from there; "einfügen" and "löschen" keep rows and
// records in step, and a click on a column's head leaves both in their order.
TEST_F(RaumeditorTest, SurfaceRowsReferToTheWorkingRoomsRecords)
{
    const QList<tWand> &waende = daten().Arbeitsraum.Waende;
    const auto imSchritt = [&] {
        ASSERT_EQ(wandliste().ItemCount(), waende.size());
        for (int i = 0; i < waende.size(); ++i) {
            SCOPED_TRACE(i);
            const tmylistitem *zeile = wandliste().Items().GetItem(i);
            EXPECT_EQ(FlaechenPanel::WandVon(zeile), &waende.at(i));
            EXPECT_EQ(zeile->GetCellText(0), WandZellen(waende.at(i), false, false).at(0));
        }
    };
    imSchritt();

    // A room field beyond its bounds refuses every apply.
    teile().anzraeumetxt->SetText(QStringLiteral("0"));
    waehleZeile(1);
    flaechen().anztxt->SetText(QStringLiteral("3"));
    ui.requests.clear();
    QTest::mouseClick(flaechen().updatebtn, Qt::LeftButton);
    ASSERT_FALSE(ui.requests.isEmpty());
    EXPECT_EQ(waende.at(1).Anz, 3);
    EXPECT_EQ(wandliste().Items().GetItem(1)->GetCellText(2), QStringLiteral("3"));
    // The record changed elsewhere is what the row shows in the panel.
    daten().Arbeitsraum.Waende[2].Anz = 7;
    waehleZeile(2);
    EXPECT_EQ(flaechen().anztxt->Text(), QStringLiteral("7"));
    teile().anzraeumetxt->SetText(QStringLiteral("1"));

    // "einfügen" at the top, after a row and at the end; "löschen"; a sort by the code.
    waehleZeile(0);
    QTest::mouseClick(flaechen().addbtn, Qt::LeftButton);
    ASSERT_EQ(waende.size(), 11);
    imSchritt();
    waehleZeile(4);
    const tWand danach = waende.at(5);
    QTest::mouseClick(flaechen().delbtn, Qt::LeftButton);
    ASSERT_EQ(waende.size(), 10);
    EXPECT_EQ(waende.at(4).Typ, danach.Typ);
    EXPECT_EQ(waende.at(4).HR, danach.HR);
    EXPECT_EQ(wandliste().ItemIndex(), 4);
    imSchritt();
    waehleZeile(2);
    QTest::mouseClick(flaechen().addbtn, Qt::LeftButton);
    EXPECT_EQ(wandliste().ItemIndex(), 3);
    EXPECT_EQ(waende.at(3).Typ, waende.at(2).Typ);
    imSchritt();
    // A click on a column's head sorts nothing: the rows keep the surfaces' order.
    QList<int> typen;
    for (const tWand &w : waende) {
        typen << w.Typ;
    }
    wandliste().Columns().HeaderClick(0);
    imSchritt();
    for (int i = 0; i < waende.size(); ++i) {
        EXPECT_EQ(waende.at(i).Typ, typen.at(i));
    }
}

// A window typed over an outer wall and inserted is saved with its window type's measures and
// U-value, as the calculation set them in its record, not with the wall's the panel held.
TEST_F(RaumeditorTest, AnInsertedWindowIsSavedWithItsTypesMeasures)
{
    waehleZeile(1);
    ASSERT_EQ(editor().PanelWand().Typ, WandAW);
    const tFenster &typ = daten().Projekt.Fenster.at(0);
    flaechen().typbox->SetItemIndex(WandAF);
    flaechen().fensterLabel->SetCaption(typ.titel);
    editor().WandpanelPruefen();
    QTest::mouseClick(flaechen().addbtn, Qt::LeftButton);
    const int zeile = wandliste().ItemIndex();
    ASSERT_TRUE(steuerung().Sichern());
    const tWand &w = RaumVon(ZeileVon(baum(), daten().Bearbeitet))->Waende.at(zeile);
    EXPECT_EQ(w.Typ, WandAF);
    EXPECT_EQ(w.Breite, typ.Breite);
    EXPECT_EQ(w.Hoehe, typ.Hoehe);
    EXPECT_EQ(w.Ks, typ.kwerts);
    EXPECT_EQ(w.FugenL, typ.fugenLaenge);
    EXPECT_EQ(w.FugenA, typ.fugendurch);
}

// A roof has no orientation to choose: one it has ("H" from a file) stays through
// "aktualisieren"; a row switched to a roof gets none.
TEST_F(RaumeditorTest, RoofRowKeepsItsOrientationThroughUpdate)
{
    int dach = -1;
    neuLaden([&dach](tRaum &a) {
        for (int i = 0; i < a.Waende.size(); ++i) {
            if (a.Waende.at(i).Typ == WandDA) {
                a.Waende[i].HR = QStringLiteral("H");
                dach = i;
            }
        }
    });
    ASSERT_GE(dach, 0);
    waehleZeile(dach);
    ASSERT_TRUE(flaechen().updatebtn->isEnabled());
    QTest::mouseClick(flaechen().updatebtn, Qt::LeftButton);
    EXPECT_EQ(FlaechenPanel::WandVon(wandliste().Items().GetItem(dach))->HR, QStringLiteral("H"));
    EXPECT_EQ(wandliste().Items().GetItem(dach)->GetCellText(1), QStringLiteral("H"));
    ASSERT_TRUE(editor().Form2cool());
    EXPECT_EQ(daten().Arbeitsraum.Waende.at(dach).HR, QStringLiteral("H"));

    // An outer wall with "N" switched to a roof and inserted: no orientation.
    waehleZeile(1);
    ASSERT_EQ(editor().PanelWand().Typ, WandAW);
    flaechen().typbox->SetItemIndex(WandDA);
    flaechen().breitetxt->SetText(QStringLiteral("4"));
    flaechen().hoehetxt->SetText(QStringLiteral("5"));
    EXPECT_EQ(editor().PanelWand().HR, QStringLiteral("-"));
}

TEST_F(RaumeditorTest, SurfacePanelTakesItsFieldsThroughTheirBindings)
{
    // A width with more decimals than its field, as a file may hold it: shown with them, as
    // the calculation uses it, kept exactly when the row is updated for another field.
    neuLaden([](tRaum &a) { a.Waende[1].Breite = 3.125; });
    waehleZeile(1);
    EXPECT_EQ(flaechen().breitetxt->Text(), QStringLiteral("3,125"));
    EXPECT_EQ(wandliste().Items().GetItem(1)->GetCellText(3), QStringLiteral("3,125"));
    flaechen().anztxt->SetText(QStringLiteral("2"));
    QTest::mouseClick(flaechen().updatebtn, Qt::LeftButton);
    EXPECT_EQ(daten().Arbeitsraum.Waende.at(1).Anz, 2);
    EXPECT_EQ(daten().Arbeitsraum.Waende.at(1).Breite, 3.125);

    // Typed: the value the binding reads, at the field's decimals.
    flaechen().breitetxt->SetText(QStringLiteral("3,456"));
    QTest::mouseClick(flaechen().updatebtn, Qt::LeftButton);
    EXPECT_EQ(daten().Arbeitsraum.Waende.at(1).Breite, 3.46);
    EXPECT_EQ(wandliste().Items().GetItem(1)->GetCellText(3), QStringLiteral("3,46"));

    // A wall of 10,000 m², 400 times.
    flaechen().anztxt->SetText(QStringLiteral("400"));
    flaechen().breitetxt->SetText(QStringLiteral("1.000,00"));
    flaechen().hoehetxt->SetText(QStringLiteral("10,00"));
    ui.requests.clear();
    QTest::mouseClick(flaechen().updatebtn, Qt::LeftButton);
    EXPECT_TRUE(ui.requests.isEmpty()) << ui.texts().join(u'\n').toStdString();
    const tWand &w = daten().Arbeitsraum.Waende.at(1);
    EXPECT_EQ(w.Anz, 400);
    EXPECT_EQ(w.Breite * w.Hoehe, 10000.0);
    EXPECT_EQ(wandliste().Items().GetItem(1)->GetCellText(5), QStringLiteral("10.000,0"));

    // Refused: the row keeps its values, "aktualisieren" says the field's message.
    flaechen().hoehetxt->SetText(QStringLiteral("1.000,01"));
    ui.requests.clear();
    QTest::mouseClick(flaechen().updatebtn, Qt::LeftButton);
    EXPECT_EQ(ui.texts(),
              QStringList{QStringLiteral("Höhe: Die Zahl ist zu groß (höchstens 1.000,00).")});
    EXPECT_EQ(daten().Arbeitsraum.Waende.at(1).Hoehe, 10.0);

    // A door's stored joint permeability: shown as it is, one beyond its bound with its error.
    for (const double fugen : {0.125, 150.0, 2.5}) {
        SCOPED_TRACE(fugen);
        neuLaden([fugen](tRaum &a) {
            a.Waende[1].Typ = WandAT;
            a.Waende[1].FugenA = fugen;
        });
        waehleZeile(1);
        EXPECT_EQ(flaechen().FugenAtxt->Text(), ZahlText(bindung::WandFugenA, fugen));
        EXPECT_EQ(flaechen().FugenAtxt->Fehler(), fugen > 100.0);
    }
}

// Every bound of the surface panel's rows, every kind of summer neighbour temperature and the
// references to the catalogues (U-value, window type), stored in a surface of the room: the
// panel refuses it ("aktualisieren" disabled, or refused with its message) exactly when the
// check before a calculation refuses the surface, and says it in the check's words.
TEST_F(RaumeditorTest, SurfacePanelAndTheCalculationsCheckRefuseAlike)
{
    const tRaum vorher = daten().Arbeitsraum;
    const auto vergleichen = [&](int Zeile, const std::function<void(tWand &)> &Setzen) {
        tRaum r = vorher;
        Setzen(r.Waende[Zeile]);
        QString pruefung;
        for (const RaumFehler &f : RaumPruefen(r, daten().Projekt)) {
            if (f.Wand == Zeile) {
                pruefung = f.Text.section(QStringLiteral(": "), 1);
                break;
            }
        }
        neuLaden([&](tRaum &a) { a = r; });
        waehleZeile(Zeile);
        const bool frei = flaechen().updatebtn->Enabled();
        ui.requests.clear();
        QTest::mouseClick(flaechen().updatebtn, Qt::LeftButton);
        const QString panel = ui.texts().value(0);
        EXPECT_EQ(!frei || !panel.isEmpty(), !pruefung.isEmpty()) << pruefung.toStdString();
        if (!panel.isEmpty()) {
            EXPECT_EQ(panel, pruefung);
        }
    };
    for (const Wandzeile &z : Wandzeilen()) {
        // The first surface of the room whose code asks the row; the room has no outer door,
        // so for its joints an outer wall becomes one.
        int zeile = -1;
        for (int i = 0; i < vorher.Waende.size() && zeile < 0; ++i) {
            zeile = z.Gefragt(vorher.Waende[i], true) ? i : -1;
        }
        tWand wand = zeile >= 0 ? vorher.Waende[zeile] : vorher.Waende[1];
        if (zeile < 0) {
            zeile = 1;
            wand.Typ = WandAT;
        }
        ASSERT_TRUE(z.Gefragt(wand, true));
        for (const double wert : test::Grenzwerte(*z.Bindung)) {
            tWand w = wand;
            if (!test::Setzen<tWand>(z, w, wert)) {
                continue;
            }
            SCOPED_TRACE(z.Bindung->Name.toStdString() + " " + std::to_string(wert));
            vergleichen(zeile, [&w](tWand &Ziel) { Ziel = w; });
        }
    }
    const int nachbar = 5;
    ASSERT_TRUE(WandpanelTeile(vorher.Waende[nachbar].Typ, true).Nachbar);
    for (const char *tnr : {"30",
                            "g",
                            "g-1",
                            "g+1",
                            "g+2",
                            "-50",
                            "100",
                            "-51",
                            "101",
                            "g-51",
                            "30,5",
                            "",
                            "g+2",
                            "x",
                            "nan",
                            "1e5",
                            "g-1000",
                            "g+99999999999",
                            "99999999999999999999"}) {
        SCOPED_TRACE(tnr);
        vergleichen(nachbar, [tnr](tWand &w) { w.tnr = QString::fromUtf8(tnr); });
    }
    // The references: an outer wall's U-value (a title the catalogue holds or lacks, none, a
    // number, 0, which the calculation would look up as a title) and a window's window type.
    ASSERT_EQ(vorher.Waende[1].Typ, WandAW);
    for (const char *ks : {"AW1", "aw1", "XYZ", "", "0", "2,6", "1e5", "1e308"}) {
        SCOPED_TRACE(ks);
        vergleichen(1, [ks](tWand &w) { w.Ks = QString::fromUtf8(ks); });
    }
    ASSERT_EQ(vorher.Waende[0].Typ, WandAF);
    for (const char *typ : {"Fensterband Zeichensaal", "Holzfenster 101/126", "XYZ", "-", ""}) {
        SCOPED_TRACE(typ);
        vergleichen(0, [typ](tWand &w) { w.fenstertyp = QString::fromUtf8(typ); });
    }
}

// A form's number fields are paired with the rows of its record's table by binding when it is
// built (the surface panel's with Wandzeilen): in the rows' order whatever the order given, a
// load dialog's fields of one binding by their kind's condition; a row without its field, or a
// field without its row, is a fault of the build that names the row or the field.
TEST_F(RaumeditorTest, FieldsArePairedWithTheirRowsByBinding)
{
    QWidget owner;
    std::vector<TEdit2 *> f;
    for (int i = 0; i < 7; ++i) {
        f.push_back(new TEdit2(&owner));
        f.back()->setObjectName(QStringLiteral("f") + QString::number(i));
    }
    const QList<TEdit2 *> reihe(f.begin(), f.begin() + 6);
    EXPECT_EQ(FelderDerZeilen(Wandzeilen(),
                              {{&bindung::WandAnz, f[0]},
                               {&bindung::WandBreite, f[1]},
                               {&bindung::WandHoehe, f[2]},
                               {&bindung::WandTnrH, f[3]},
                               {&bindung::WandZ, f[4]},
                               {&bindung::WandFugenA, f[5]}},
                              QStringLiteral("Panel")),
              reihe);
    EXPECT_EQ(FelderDerZeilen(Wandzeilen(),
                              {{&bindung::WandFugenA, f[5]},
                               {&bindung::WandHoehe, f[2]},
                               {&bindung::WandAnz, f[0]},
                               {&bindung::WandBreite, f[1]},
                               {&bindung::WandZ, f[4]},
                               {&bindung::WandTnrH, f[3]}},
                              QStringLiteral("Panel")),
              reihe);
    const auto fehler = [](auto Bauen) {
        try {
            Bauen();
        } catch (const RangeError &e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    };
    EXPECT_EQ(fehler([&f] {
                  FelderDerZeilen(Wandzeilen(),
                                  {{&bindung::WandAnz, f[0]}, {&bindung::WandHoehe, f[2]}},
                                  QStringLiteral("Panel"));
              }),
              QStringLiteral("Panel: kein Feld für Breite"));
    EXPECT_EQ(fehler([&f] {
                  FelderDerZeilen(Wandzeilen(),
                                  {{&bindung::WandAnz, f[0]},
                                   {&bindung::WandBreite, f[1]},
                                   {&bindung::WandHoehe, f[2]},
                                   {&bindung::WandTnrH, f[3]},
                                   {&bindung::WandZ, f[4]},
                                   {&bindung::WandFugenA, f[5]},
                                   {&bindung::RaumB, f[6]}},
                                  QStringLiteral("Panel"));
              }),
              QStringLiteral("Panel: keine Zeile für f6"));

    // The machines' count, simultaneity and convective share have one binding for both kinds:
    // each field goes to the row of its kind.
    const auto motor = LastArt<tMaschine, MaschineMotor>;
    QList<Feldwahl<tMaschine>> maschine;
    QList<TEdit2 *> erwartet;
    for (const Maschinenzeile &z : Maschinenzeilen()) {
        erwartet << new TEdit2(&owner);
        maschine.prepend({z.Bindung, erwartet.last(), z.Gilt});
    }
    EXPECT_EQ(FelderDerZeilen(Maschinenzeilen(), maschine, QStringLiteral("Lastdialog")), erwartet);
    maschine.removeIf([motor](const Feldwahl<tMaschine> &w) {
        return w.Bindung == &bindung::MaschineAnz && w.Gilt == motor;
    });
    EXPECT_EQ(fehler([&maschine] {
                  FelderDerZeilen(Maschinenzeilen(), maschine, QStringLiteral("Lastdialog"));
              }),
              QStringLiteral("Lastdialog: kein Feld für ") + bindung::MaschineAnz.Name);
}

// A surface typed after "clear" is a new one, also while a row stays selected: it is named by
// the row "einfügen" gives it, and taking it ("j") inserts it there, the selected row left as
// it was.
TEST_F(RaumeditorTest, ASurfaceTypedAfterClearIsTakenAsANewRow)
{
    waehleZeile(4);
    const tWand gewaehlt = *FlaechenPanel::WandVon(wandliste().SelectedItem());
    QTest::mouseClick(flaechen().clearbtn, Qt::LeftButton);
    OffeneAenderung &wand = *editor().Aenderungen().value(0);
    EXPECT_EQ(wand.Art(), Aenderungsart::Wand);
    EXPECT_FALSE(wand.Offen());
    flaechen().typbox->SetItemIndex(WandFB);
    EXPECT_TRUE(wand.Offen());
    flaechen().kwertbox->SetText(QStringLiteral("0,4"));
    flaechen().tNrHtxt->SetText(QStringLiteral("15"));
    flaechen().tnrtxt->SetText(QStringLiteral("20"));
    EXPECT_EQ(wand.Titel(), QStringLiteral("Wände Zeile 6 (FB)"));
    const int zeilen = wandliste().ItemCount();
    ASSERT_TRUE(wand.Uebernehmen());
    EXPECT_FALSE(wand.Offen());
    ASSERT_EQ(wandliste().ItemCount(), zeilen + 1);
    EXPECT_EQ(wandliste().ItemIndex(), 5);
    EXPECT_EQ(FlaechenPanel::WandVon(wandliste().Items().GetItem(5))->Typ, int(WandFB));
    const tWand *vorher = FlaechenPanel::WandVon(wandliste().Items().GetItem(4));
    EXPECT_EQ(vorher->Typ, gewaehlt.Typ);
    EXPECT_DOUBLE_EQ(vorher->Breite, gewaehlt.Breite);
    EXPECT_TRUE(steuerung().RaumGeaendert());
}

TEST_F(RaumeditorTest, ClearAndTheTypePresets)
{
    waehleZeile(4);
    QTest::mouseClick(flaechen().clearbtn, Qt::LeftButton);
    EXPECT_EQ(flaechen().anztxt->Text(), QStringLiteral("1"));
    EXPECT_TRUE(flaechen().kwertbox->Text().isEmpty());
    flaechen().typbox->SetItemIndex(WandFB);
    EXPECT_EQ(flaechen().breitetxt->Text(), QStringLiteral("8,00"));
    EXPECT_EQ(flaechen().hoehetxt->Text(), QStringLiteral("12,00"));
    EXPECT_EQ(flaechen().hoehetxt->CapLinks(), QStringLiteral("Länge"));
    EXPECT_FALSE(flaechen().hrbox->isEnabled());
    EXPECT_FALSE(flaechen().addbtn->isEnabled());
    flaechen().kwertbox->SetText(QStringLiteral("0,4"));
    flaechen().tNrHtxt->SetText(QStringLiteral("15"));
    flaechen().tnrtxt->SetText(QStringLiteral("101"));
    EXPECT_TRUE(flaechen().tnrtxt->Fehler());
    // Beyond its bounds: "einfügen" refuses with the field's message and adds no row.
    const int zeilen = wandliste().ItemCount();
    ui.requests.clear();
    QTest::mouseClick(flaechen().addbtn, Qt::LeftButton);
    EXPECT_EQ(wandliste().ItemCount(), zeilen);
    EXPECT_EQ(
            ui.texts(),
            QStringList{QStringLiteral(
                    "Nachbarraumtemperatur im Sommerfall: Die Zahl ist zu groß (höchstens 100).")});
    flaechen().tnrtxt->SetText(QStringLiteral("22,5"));
    EXPECT_EQ(flaechen().tnrtxt->Text(), QStringLiteral("22"));
    EXPECT_TRUE(flaechen().addbtn->isEnabled());
    EXPECT_EQ(editor().PanelWand().tnr, QStringLiteral("22"));
}

TEST_F(RaumeditorTest, TemperatureFieldsHoldTheirBounds)
{
    // Each room and neighbour temperature with its bounds in °C and its own message.
    const QString zuklein = QStringLiteral("Die Zahl ist zu klein (mindestens %a).|");
    const struct
    {
        TEdit2 *Feld;
        QString Min;
        QString Max;
        QString Darunter;
        QString Darueber;
        QString Zuklein;
        QString Zugross;
    } Faelle[] = {
            {teile().solltxt,
             "-50,0",
             "100,0",
             "-50,1",
             "100,1",
             "%b: " + zuklein + "-50,0|Solltemperatur [°C]",
             "%b: Die Zahl ist zu groß (höchstens %a).|100,0|Solltemperatur [°C]"},
            {teile().tnormitxt,
             "5",
             "50",
             "4",
             "51",
             "%b: " + zuklein + "5|Norminnentemperatur",
             "%b: Die Zahl ist zu groß (höchstens %a).|50|Norminnentemperatur"},
            {teile().tablufttxt,
             "-50",
             "200",
             "-51",
             "201",
             "%b: " + zuklein + "-50|Temperatur der nachströmenden Luft [°C]",
             "%b: Die Zahl ist zu groß (höchstens %a).|200|Temperatur der nachströmenden Luft "
             "[°C]"},
            {flaechen().tNrHtxt,
             "-50",
             "100",
             "-51",
             "101",
             "%b: " + zuklein + "-50|Nachbarraumtemperatur im Winterfall",
             "%b: Die Zahl ist zu groß (höchstens %a).|100|Nachbarraumtemperatur im Winterfall"},
            // The summer neighbour: whole °C, checked with the surface by its own rule.
            {flaechen().tnrtxt,
             "-50",
             "100",
             "-51",
             "101",
             "Nachbarraumtemperatur im Sommerfall: Die Zahl ist zu klein (mindestens -50).",
             "Nachbarraumtemperatur im Sommerfall: Die Zahl ist zu groß (höchstens 100)."},
    };
    waehleZeile(4);
    QTest::mouseClick(flaechen().clearbtn, Qt::LeftButton);
    flaechen().typbox->SetItemIndex(WandIW);
    ASSERT_FALSE(flaechen().tnrtxt->isHidden());
    for (const auto &c : Faelle) {
        SCOPED_TRACE(c.Feld->objectName().toStdString());
        for (const QString &gut : {c.Min, c.Max}) {
            c.Feld->SetText(gut);
            EXPECT_FALSE(c.Feld->Fehler()) << gut.toStdString();
            EXPECT_EQ(c.Feld->Fehlertext(), QString());
        }
        c.Feld->SetText(c.Darunter);
        EXPECT_TRUE(c.Feld->Fehler());
        EXPECT_EQ(c.Feld->Fehlertext(), c.Zuklein);
        c.Feld->SetText(c.Darueber);
        EXPECT_TRUE(c.Feld->Fehler());
        EXPECT_EQ(c.Feld->Fehlertext(), c.Zugross);
    }
}

TEST_F(RaumeditorTest, SupplyAirTemperatureAnswer)
{
    teile().vzuermitteln->SetChecked(false);
    // No temperature, or one beyond the binding's bounds: said, and the box stays unticked.
    const struct
    {
        const char *antwort;
        const char *meldung;
    } abgelehnt[] = {
            {"abc", "Zuluft-Temperatur [°C]: Zahl ist ungültig."},
            {"", "Zuluft-Temperatur [°C]: Zahl fehlt"},
            {"250", "Zuluft-Temperatur [°C]: Die Zahl ist zu groß (höchstens 100)."},
            {"-60", "Zuluft-Temperatur [°C]: Die Zahl ist zu klein (mindestens -50)."},
    };
    for (const auto &f : abgelehnt) {
        SCOPED_TRACE(f.antwort);
        ui.requests.clear();
        ui.inputs = {QString::fromUtf8(f.antwort)};
        QTest::mouseClick(teile().vzuermitteln, Qt::LeftButton);
        EXPECT_FALSE(teile().vzuermitteln->Checked());
        EXPECT_EQ(ui.texts(),
                  (QStringList{QStringLiteral("Zuluftvolumenstrom ermitteln"),
                               QString::fromUtf8(f.meldung)}));
    }

    ui.inputs = {QStringLiteral("17")};
    QTest::mouseClick(teile().vzuermitteln, Qt::LeftButton);
    EXPECT_TRUE(teile().vzuermitteln->Checked());
    // The box shows its caption through a label, which draws the markup.
    EXPECT_EQ(teile().vzuermitteln->Caption(), QString());
    EXPECT_EQ(teile().vzulabel->Caption(), QStringLiteral("°.V°(sub Zu°(-sub bei 17°C ermitteln."));
    ASSERT_TRUE(editor().Form2cool());
    EXPECT_EQ(daten().Arbeitsraum.VzuT, 17);
}

TEST_F(RaumeditorTest, TemperaturePicks)
{
    // Line 12 of the heating pick ("Vorgebaute Treppenräume") is computed from the corrected
    // norm outdoor temperature: -12 and "schwer" (+2) give -10, 1.917 * -10 + 4.2 + 10 = -5.
    daten().Projekt.tNormA = -12;
    const auto zeileWaehlen = [](int Index, const QString &Erwartet) {
        return test::ModalStep{QStringLiteral("row"), [Index, Erwartet](QWidget *modal) {
                                   auto *view = modal->findChild<Tmylistview *>(
                                           QStringLiteral("View"));
                                   ASSERT_NE(view, nullptr);
                                   tmylistitem *z = view->Core().Items().GetItem(Index);
                                   ASSERT_NE(z, nullptr);
                                   EXPECT_EQ(z->GetCellText(0) + u'|' + z->GetCellText(1), Erwartet);
                                   view->Core().SelectItem(z);
                               }};
    };
    answerNextModal({zeileWaehlen(11, QStringLiteral("Vorgebaute Treppenräume|-5")),
                     test::clickOn(QStringLiteral("BtnOk"))});
    teile().tnrHlabel->OnClick(teile().tnrHlabel);
    // Shown as it is: below the bounds 5..50 the field reports it, no bound is put in.
    EXPECT_EQ(teile().tnormitxt->Text(), QStringLiteral("-5"));
    EXPECT_TRUE(teile().tnormitxt->Fehler());

    // A row with a temperature goes into the field the pick came from.
    answerNextModal(
            {zeileWaehlen(4, QStringLiteral("Bäder|24")), test::clickOn(QStringLiteral("BtnOk"))});
    teile().tnrHlabel->OnClick(teile().tnrHlabel);
    EXPECT_EQ(teile().tnormitxt->Text(), QStringLiteral("24"));

    waehleZeile(5);
    answerNextModal({zeileWaehlen(12, QStringLiteral("Fremdbeheizte Nachbaräume|15")),
                     test::clickOn(QStringLiteral("BtnOk"))});
    flaechen().tNRHlabel->OnClick(flaechen().tNRHlabel);
    EXPECT_EQ(flaechen().tNrHtxt->Text(), QStringLiteral("15"));

    answerNextModal({zeileWaehlen(9, QStringLiteral("Gleich der Raumtemperatur plus  1°C|g+1")),
                     test::clickOn(QStringLiteral("BtnOk"))});
    flaechen().tNRlabel->OnClick(flaechen().tNRlabel);
    EXPECT_EQ(flaechen().tnrtxt->Text(), QStringLiteral("g+1"));
    EXPECT_TRUE(flaechen().updatebtn->isEnabled());
}

TEST_F(RaumeditorTest, ApplyReadsTheWindowTypesOfThePage)
{
    // The page, once built, shows the project's catalogue: its rows refer to the records the
    // apply reads.
    const ListViewCore &zeilen = f().Fensterseite().view->Core();
    ASSERT_GT(zeilen.ItemCount(), 0);
    ASSERT_TRUE(editor().Form2cool());
    ASSERT_EQ(daten().Projekt.Fenster.size(), zeilen.ItemCount());
    EXPECT_EQ(daten().Projekt.Fenster.first().titel, QStringLiteral("Fensterband Zeichensaal"));
    EXPECT_EQ(FensterVon(zeilen.Items().GetItem(0)), &daten().Projekt.Fenster.first());
}

// A fault while the editor fills its controls leaves the flag as it was: the editor is not
// deaf afterwards.
TEST_F(RaumeditorTest, FaultWhileFillingLeavesTheFlagAsBefore)
{
    ASSERT_FALSE(editor().Fuellen());
    const auto skizze = steuerung().SkizzeAktualisieren;
    steuerung().SkizzeAktualisieren = [](int) { throw std::runtime_error("Skizze"); };
    const struct
    {
        const char *fall;
        std::function<void()> fuellen;
    } faelle[] = {
            {"row click", [this] { wandliste().SelectItem(wandliste().Items().GetItem(1)); }},
            {"room fill", [this] { editor().RaumZuForm(); }},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.fall);
        EXPECT_THROW(f.fuellen(), std::runtime_error);
        EXPECT_FALSE(editor().Fuellen());
    }
    steuerung().SkizzeAktualisieren = skizze;
    EXPECT_TRUE(editor().Form2cool());
}

TEST_F(RaumeditorTest, GirderSketchWindow)
{
    waehleZeile(9);
    ASSERT_FALSE(flaechen().IRpanel->isHidden());
    answerNextModal({test::inspect([](QWidget *modal) {
                         EXPECT_EQ(modal->windowTitle(),
                                   QStringLiteral("I-Träger in der Außenwand"));
                         EXPECT_EQ(modal->size(), QSize(410, 220));
                     }),
                     test::closeBox()});
    QTest::mouseClick(flaechen().TRbutton, Qt::LeftButton);
    // Without a button of its own it closes on Esc too.
    answerNextModal({test::pressKey(Qt::Key_Escape)});
    QTest::mouseClick(flaechen().TRbutton, Qt::LeftButton);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
} // namespace frigano
