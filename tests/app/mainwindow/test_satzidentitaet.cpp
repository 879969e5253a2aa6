#include "friganofenster.h"

#include "app/dialogs/anlagenform.h"
#include "app/dialogs/lightform.h"
#include "app/dialogs/maschinform.h"
#include "app/dialogs/personform.h"
#include "app/dialogs/stoffform.h"

#include "controls/buttons/btnok.h"
#include "controls/choice/mycheckbox.h"
#include "controls/edit/mycombobox.h"
#include "controls/edit/mymemo.h"
#include "controls/panels/mylabel.h"

#include "model/konstanten.h"
#include "model/satzfelder.h"

#include <QTest>

#include <cmath>
#include <functional>
#include <type_traits>
#include <vector>

namespace frigano {
namespace {

using test::clickOn;
using test::inspect;

// Odd but storable values of a member of each type, as a damaged or hand-edited file may hold
// them: more decimals than a field, beyond a bound, not given, negative; a title no entry has,
// in lower case, with blanks, control characters or placeholders, the prefix of another.
template<class T>
std::vector<T> odd()
{
    if constexpr (std::is_same_v<T, double>) {
        return {12.345678, 1e7, -1.0, 0.0};
    } else if constexpr (std::is_same_v<T, int>) {
        return {-1, 0, 7, 99999};
    } else if constexpr (std::is_same_v<T, bool>) {
        return {true, false};
    } else {
        return {QStringLiteral(" aw1 "),
                QStringLiteral("AW"),
                QStringLiteral("Å\tä%a|b"),
                QStringLiteral("g-7"),
                QString()};
    }
}

// Each value of the records' table rows (their values, Satzfeld::Satzwert) set to each odd
// value of its type: Setzen gets the row's member and value in a copy of Basis, Pruefen the copy.
// Whether the row keeps the value through a save: a number with no more decimals than it is
// written with. (Others are its writing's own rule.)
template<class Satz, class W>
bool gespeichertWieGelesen(const Satzfeld<Satz> &F, const W &Wert)
{
    if constexpr (std::is_same_v<W, double>) {
        const double skaliert = Wert * std::pow(10.0, F.Stellen);
        return F.Schluessel.isNull() || skaliert == std::round(skaliert);
    } else {
        return true;
    }
}

template<class Satz>
void jederWert(const Satz &Basis,
               const std::function<void(const Satz &)> &Pruefen,
               bool NurGespeicherte = false)
{
    for (const Satzfeld<Satz> &f : Felder<Satz>()) {
        if (!f.Eigen() || !f.Satzwert()) {
            continue;
        }
        f.Besuchen([&](auto G) {
            using W = std::remove_cvref_t<decltype(Basis.*G)>;
            for (const W &wert : odd<W>()) {
                // A surface's kind beyond 0..8 is no record: neither saved nor computed.
                if constexpr (std::is_same_v<Satz, tWand> && std::is_same_v<W, int>) {
                    if (f.Von(&tWand::Typ) && (wert < 0 || wert >= WandTypAnzahl)) {
                        continue;
                    }
                }
                if (NurGespeicherte && !gespeichertWieGelesen(f, wert)) {
                    continue;
                }
                Satz s = Basis;
                s.*G = wert;
                SCOPED_TRACE(f.Schluessel.isNull() ? std::string("(im Speicher)")
                                                   : f.Schluessel.toStdString());
                SCOPED_TRACE(QVariant::fromValue(wert).toString().toStdString());
                Pruefen(s);
            }
        });
    }
}

class Satzidentitaet : public test::FriganoFenster
{
protected:
    void SetUp() override
    {
        test::FriganoFenster::SetUp();
        starten();
        ASSERT_EQ(daten().Arbeitsraum.Titel, QStringLiteral("Zeichensaal"));
        zeichensaal = daten().Bearbeitet->Lesen();
    }
    // The project's room as Raum (on its own floor), shown as a tree click shows it.
    void zeigen(const tRaum &Raum)
    {
        tRaum &r = daten().Bearbeitet->Aendern();
        tEtage *etage = r.Etage;
        r = Raum;
        r.Etage = etage;
        steuerung().RaumVerwerfen();
        QApplication::processEvents();
    }
    // Show → take with nothing typed gives the record: the room as the editor shows it is the
    // project's room by the table's comparison, nothing is pending, "sichern" is dark.
    void nichtsGetippt(const tRaum &Raum)
    {
        zeigen(Raum);
        tRaum gezeigt = daten().Arbeitsraum;
        EXPECT_TRUE(editor().RaumAlsGezeigt(gezeigt));
        EXPECT_TRUE(RaumGleich(gezeigt, Raum));
        EXPECT_FALSE(steuerung().RaumGeaendert());
        EXPECT_FALSE(fenster().Teile().UpdateRaumbtn->Enabled());
    }
    // Saved, loaded again: the project's room as the load gives it.
    tRaum gespeichertUndGeladen()
    {
        EXPECT_TRUE(steuerung().ProjektSpeichern());
        EXPECT_TRUE(steuerung().ProjektLadenAus(steuerung().Dateiname()));
        EXPECT_NE(daten().Bearbeitet, nullptr);
        return daten().Bearbeitet ? daten().Bearbeitet->Lesen() : tRaum();
    }
    ListViewCore &wandliste() const { return flaechen().list->Core(); }
    // A load dialog opened on a record, odd but storable, and closed with OK where OK takes it
    // gives the record back (one it refuses is not taken: the caller keeps its record).
    template<class Form, class Satz>
    void dialogNimmtWasErZeigt(Satz Form::*Glied, const Satz &Basis)
    {
        Form dialog;
        jederWert<Satz>(Basis, [&](const Satz &S) {
            dialog.*Glied = S;
            bool ok = false;
            answerNextModal({inspect([&ok](QWidget *modal) {
                ok = static_cast<TLastDialog *>(modal)->Leiste().BtnOk->Enabled();
                test::closeModal(modal);
            })});
            dialog.ShowModal();
            if (ok) {
                dialog.*Glied = S;
                answerNextModal({clickOn(QStringLiteral("BtnOk"))});
                EXPECT_EQ(dialog.ShowModal(), mrOk);
                EXPECT_TRUE(WerteVon<Satz>().Gleich(dialog.*Glied, S));
            }
        });
    }

    tRaum zeichensaal;
};

// Every value of the room's head, odd but storable, is shown and taken as the record holds it.
TEST_F(Satzidentitaet, TheRoomsHeadShownIsTakenAsItIs)
{
    for (const tRaum &kopf : {zeichensaal, [this] {
                                  tRaum r = zeichensaal;
                                  r.Typ = 1;
                                  r.unbeheizt = true;
                                  return r;
                              }()}) {
        jederWert<tRaum>(kopf, [this](const tRaum &R) { nichtsGetippt(R); });
    }
}

// Every value of a surface of each kind, odd but storable, is shown in the panel and taken as
// the row holds it: the panel is not pending and its record is the row's.
TEST_F(Satzidentitaet, EachSurfaceShownInThePanelIsTakenAsItIs)
{
    for (int typ = 0; typ < WandTypAnzahl; ++typ) {
        SCOPED_TRACE(typ);
        tWand basis = zeichensaal.Waende.value(1);
        basis.Typ = typ;
        if (typ == WandAF) {
            basis = zeichensaal.Waende.value(0);
        }
        jederWert<tWand>(basis, [&](const tWand &W) {
            tRaum r = zeichensaal;
            r.Waende[1] = W;
            zeigen(r);
            wandliste().SelectItem(wandliste().Items().GetItem(1));
            QApplication::processEvents();
            EXPECT_FALSE(editor().Flaechen().WandOffen());
            EXPECT_TRUE(WerteVon<tWand>().Gleich(editor().PanelWand(), W));
            EXPECT_FALSE(steuerung().RaumGeaendert());
        });
    }
}

TEST_F(Satzidentitaet, EachLoadRecordShownInItsDialogIsTakenAsItIs)
{
    dialogNimmtWasErZeigt(&TKuehl_PersonForm::Person, tPerson{8, 17, 3, 1});
    dialogNimmtWasErZeigt(&Tkuehl_Lightform::Licht, tBeleuchtung{8, 17, 500, 50, 0.8, 0.9});
    for (int art : {StoffDurchsatz, StoffNachbarluft, StoffAussenluft}) {
        dialogNimmtWasErZeigt(&TKuehl_StoffForm::Stoff, tStoff{8, 17, art, 20, 30, 40, 0.5, 1.2});
    }
    for (int art : {MaschineMotor, MaschineGeraet}) {
        dialogNimmtWasErZeigt(&TKuehl_MaschinForm::Maschine,
                              tMaschine{8, 17, 1000, 40, art, 2, 80, 0.9, 0.8, QStringLiteral("M")});
    }
    dialogNimmtWasErZeigt(&Tkuehl_AnlagenForm::Anlage, tAnlage{8, 17, 2000, 1000});
}

// Take → save → load gives what was taken: every value of the room's head and of each load
// record, odd but storable, is read back as it was saved (the project's record before the
// save).
TEST_F(Satzidentitaet, WhatWasTakenIsReadBackAsItWasSaved)
{
    const auto rundweg = [this](const tRaum &R) {
        zeigen(R);
        const tRaum genommen = daten().Bearbeitet->Lesen();
        EXPECT_TRUE(RaumGleich(gespeichertUndGeladen(), genommen));
    };
    jederWert<tRaum>(zeichensaal, rundweg, true);
    const auto liste = [&](auto Glied, const auto &Basis) {
        using Satz = std::remove_cvref_t<decltype(Basis)>;
        jederWert<Satz>(
                Basis,
                [&](const Satz &S) {
                    tRaum r = zeichensaal;
                    (r.*Glied) = {S};
                    rundweg(r);
                },
                true);
    };
    liste(&tRaum::Personen, tPerson{8, 17, 3, 1});
    liste(&tRaum::Beleuchtung, tBeleuchtung{8, 17, 500, 50, 0.8, 0.9});
    liste(&tRaum::Stoffe, tStoff{8, 17, StoffDurchsatz, 20, 30, 40, 0.5, 1.2});
    liste(&tRaum::Maschinen, tMaschine{8, 17, 1000, 40, 0, 2, 80, 0.9, 0.8, QStringLiteral("M")});
    liste(&tRaum::Anlagen, tAnlage{8, 17, 2000, 1000});
}

// A new surface of each kind, typed into the panel after rows of other kinds were shown (a
// window with its type, a wall on the ground, a ceiling) and inserted: it holds only what its
// kind has, the fields its panel shows as typed (a count of 3 for each, a girder's too) and the
// rest at their defaults; saved and loaded, it is read back as it was taken.
TEST_F(Satzidentitaet, ANewSurfaceHoldsWhatItsPanelShowsAndIsReadBackSo)
{
    const FlaechenPanelTeile &p = flaechen();
    const auto tippen = [](TEdit2 *Feld, const QString &Text) {
        Feld->SetText(Text);
        QApplication::processEvents();
    };
    // What each kind's panel is given below, beyond the count.
    const auto masse = [](tWand &W) {
        W.Breite = 4.5;
        W.Hoehe = 3.25;
        W.Ks = QStringLiteral("AW1");
    };
    const auto nachbar = [](tWand &W) {
        W.tnr = QStringLiteral("25");
        W.tnrh = 15.0;
    };
    const auto klasse = [](tWand &W) {
        W.Bauart = 3;
        W.z = 2;
    };
    const auto osten = [](tWand &W) { W.HR = QStringLiteral("O"); };
    const struct
    {
        int typ;
        std::function<void(tWand &)> erwartet; // beyond the kind, the count and the defaults
    } faelle[] = {
            {WandAW,
             [&](tWand &W) {
                 osten(W);
                 masse(W);
                 klasse(W);
             }},
            {WandAF,
             [&](tWand &W) {
                 osten(W);
                 W.fenstertyp = QStringLiteral("Fensterband Zeichensaal");
             }},
            {WandAT,
             [&](tWand &W) {
                 osten(W);
                 masse(W);
                 W.FugenA = 2.0;
             }},
            {WandIW,
             [&](tWand &W) {
                 osten(W);
                 masse(W);
                 nachbar(W);
             }},
            {WandDE,
             [&](tWand &W) {
                 masse(W);
                 nachbar(W);
             }},
            {WandDA,
             [&](tWand &W) {
                 masse(W);
                 klasse(W);
             }},
            {WandIR, osten},
    };
    // The rows shown before the code is changed: the window, the south wall with its ground
    // contact ticked, the floor.
    for (const int quelle : {0, 1, 8}) {
        for (const auto &f : faelle) {
            if (zeichensaal.Waende.value(quelle).Typ == f.typ) {
                continue;
            }
            SCOPED_TRACE(quelle);
            SCOPED_TRACE(f.typ);
            zeigen(zeichensaal);
            wandliste().SelectItem(wandliste().Items().GetItem(quelle));
            QApplication::processEvents();
            if (quelle == 1) {
                p.ErdeChk->SetChecked(true);
                QApplication::processEvents();
            }
            p.typbox->SetItemIndex(f.typ);
            QApplication::processEvents();
            tippen(p.anztxt, QStringLiteral("3"));
            if (!p.hrbox->isHidden() && p.hrbox->isEnabled()) {
                p.hrbox->SetItemIndex(int(HRItems(f.typ).indexOf(QStringLiteral("O"))));
            }
            if (f.typ == WandAF) {
                // The pick list's first window type.
                answerNextModal({inspect([](QWidget *modal) {
                                     auto *v = modal->findChild<Tmylistview *>(
                                             QStringLiteral("View"));
                                     ASSERT_NE(v, nullptr);
                                     v->Core().SelectItem(v->Core().FirstItem());
                                 }),
                                 clickOn(QStringLiteral("BtnOk"))});
                QTest::mouseClick(p.fenstertypbtn, Qt::LeftButton);
                QApplication::processEvents();
                p.anstrom2chk->SetChecked(true);
                p.minus2chk->SetChecked(false);
            } else if (f.typ != WandIR) {
                tippen(p.breitetxt, QStringLiteral("4,5"));
                tippen(p.hoehetxt, QStringLiteral("3,25"));
                p.kwertbox->SetText(QStringLiteral("AW1"));
                p.minuschk->SetChecked(false);
            }
            if (f.typ == WandAW || f.typ == WandDA) {
                p.wandklassebox->SetItemIndex(3);
                tippen(p.ztxt, QStringLiteral("2"));
                p.absobox->SetItemIndex(0);
            }
            if (f.typ == WandAT) {
                tippen(p.FugenAtxt, QStringLiteral("2"));
                p.anstromchk->SetChecked(true);
            }
            if (f.typ == WandIW || f.typ == WandDE) {
                tippen(p.tnrtxt, QStringLiteral("25"));
                tippen(p.tNrHtxt, QStringLiteral("15"));
            }
            for (TMyCheckbox *c : {p.ErdeChk, p.FBSchk}) {
                c->SetChecked(false);
            }
            editor().WandpanelPruefen();
            ASSERT_TRUE(p.addbtn->isEnabled()) << p.addbtn->Hint().toStdString();
            QTest::mouseClick(p.addbtn, Qt::LeftButton);
            const int neu = wandliste().ItemIndex();
            ASSERT_GE(neu, 0);
            tWand erwartet;
            erwartet.Typ = f.typ;
            erwartet.Anz = 3;
            f.erwartet(erwartet);
            const tWand genommen = daten().Arbeitsraum.Waende.value(neu);
            EXPECT_TRUE(WerteVon<tWand>().Gleich(genommen, erwartet));
            EXPECT_EQ(genommen.fenstertyp, erwartet.fenstertyp);
            EXPECT_EQ(genommen.erde, false);
            EXPECT_EQ(genommen.Bauart, erwartet.Bauart);
            if (f.typ != WandAF) {
                EXPECT_DOUBLE_EQ(genommen.FugenL, erwartet.FugenL);
            }
            // A window's size, U-value and joints are its type's, copied at each show.
            if (f.typ == WandAF) {
                EXPECT_EQ(genommen.Ks, QStringLiteral("2,6"));
            }
            ASSERT_TRUE(steuerung().Sichern());
            const tRaum geladen = gespeichertUndGeladen();
            EXPECT_TRUE(WerteVon<tWand>().Gleich(geladen.Waende.value(neu), genommen));
        }
    }
}

} // namespace
} // namespace frigano
