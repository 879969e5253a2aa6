/*
 * Tests the load dialogs for persons, lighting, machines, materials and the plant. Each test
 * queues steps with answerNextModal: clicks, typing, key presses and inspections that run inside
 * the modal loop once ShowModal opens the dialog. After the dialog closes, the test reads the
 * record that OK wrote back or that Cancel left alone. The helper tippe replaces a field's text,
 * okIst checks whether OK is enabled, and tabRunde records where the focus goes. The checks cover
 * validation and the OK button, derived labels, stored values beyond a field's bounds, the time
 * choice, and tab order.
 */
#include "app/dialogs/anlagenform.h"
#include "app/dialogs/lightform.h"
#include "app/dialogs/maschinform.h"
#include "app/dialogs/personform.h"
#include "app/dialogs/stoffform.h"
#include "app/dialogs/zeitwahl.h"

#include "controls/buttons/btnok.h"
#include "controls/choice/mycheckbox.h"
#include "controls/choice/myradiobutton.h"
#include "controls/choice/myradiogroup.h"
#include "controls/edit/edit2.h"
#include "controls/panels/mylabel.h"

#include "support/uitest.h"

#include "base/proginfo.h"
#include "base/uiservices.h"

#include <QApplication>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace frigano {
namespace {

using test::clickOn;
using test::inspect;
using test::typeText;

using LastDialogeTest = test::UiTest;

// Types Text over the contents of the dialog's field Name after clicking it.
QList<test::ModalStep> tippe(const QString &Name, const QString &Text)
{
    // clickOn gives the field the focus, and SelectAll marks its text so typeText replaces it
    // instead of adding to it. Only a focused TEdit2 is selected; any other widget gets the text
    // added to what it holds.
    return {clickOn(Name),
            inspect([](QWidget *) {
                if (auto *feld = qobject_cast<TEdit2 *>(QApplication::focusWidget())) {
                    feld->SelectAll();
                }
            }),
            typeText(Text)};
}

template<typename Form>
test::ModalStep okIst(bool Erwartet)
{
    // The step fails if the modal is not a Form. Otherwise it reads the OK button from the form's
    // Leiste.
    return inspect([Erwartet](QWidget *modal) {
        auto *form = qobject_cast<Form *>(modal);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->Leiste().BtnOk->Enabled(), Erwartet);
    });
}

TEST_F(LastDialogeTest, PersonsNeedACountAndTakeTheShortMethodSpan)
{
    TKuehl_PersonForm d;
    EXPECT_EQ(d.Caption(), QStringLiteral("Angabe zu den Personen"));
    // The fields are Von, Bis, Anz and Aktiv; an Anz of -1 is "not given" and shows as an empty
    // field.
    d.Person = tPerson{0, 0, -1, 1};
    // OK starts disabled because the count is empty.
    QList<test::ModalStep> schritte = {okIst<TKuehl_PersonForm>(false)};
    // Of the counts typed here, only 3 enables OK; the letter is refused and 0 keeps OK disabled.
    schritte << tippe(QStringLiteral("vontxt"), QStringLiteral("8"))
             << tippe(QStringLiteral("bistxt"), QStringLiteral("17"))
             << tippe(QStringLiteral("anztxt"), QStringLiteral("x")) << inspect([](QWidget *modal) {
                    // Number fields refuse letters.
                    EXPECT_EQ(static_cast<TKuehl_PersonForm *>(modal)->Teile().anztxt->Text(),
                              QString());
                })
             << okIst<TKuehl_PersonForm>(false)
             << tippe(QStringLiteral("anztxt"), QStringLiteral("0"))
             << okIst<TKuehl_PersonForm>(false)
             << tippe(QStringLiteral("anztxt"), QStringLiteral("3"))
             << okIst<TKuehl_PersonForm>(true) << clickOn(QStringLiteral("BtnOk"));
    answerNextModal(schritte);
    // OK writes back the typed hours and count, and Aktiv keeps its 1.
    ASSERT_EQ(d.ShowModal(), mrOk);
    EXPECT_EQ(d.Person.Von, 8);
    EXPECT_EQ(d.Person.Bis, 17);
    EXPECT_EQ(d.Person.Anz, 3);
    EXPECT_EQ(d.Person.Aktiv, 1);

    // The reopened dialog shows the stored hours. Checking kurzchk disables the clock panel.
    answerNextModal(
            {inspect([](QWidget *modal) {
                 auto *form = static_cast<TKuehl_PersonForm *>(modal);
                 EXPECT_EQ(form->Teile().Zeit->vontxt->Text(), QStringLiteral("8"));
                 EXPECT_TRUE(form->Teile().Zeit->uhrpanel->Enabled());
             }),
             clickOn(QStringLiteral("kurzchk")),
             inspect([](QWidget *modal) {
                 EXPECT_FALSE(
                         static_cast<TKuehl_PersonForm *>(modal)->Teile().Zeit->uhrpanel->Enabled());
             }),
             clickOn(QStringLiteral("BtnOk"))});
    ASSERT_EQ(d.ShowModal(), mrOk);
    // With kurzchk checked, OK stores Von as -2 and Bis as 0.
    EXPECT_EQ(d.Person.Von, -2);
    EXPECT_EQ(d.Person.Bis, 0);
}

TEST_F(LastDialogeTest, APersonCountBeyondWholeNumbersIsKeptAndRefused)
{
    TKuehl_PersonForm d;
    d.Person = tPerson{8, 17, 1, 1};
    // Twenty nines are typed, and the field keeps the first ten.
    answerNextModal(tippe(QStringLiteral("anztxt"), QStringLiteral("99999999999999999999"))
                    << inspect([](QWidget *modal) {
                           TEdit2 *anz = static_cast<TKuehl_PersonForm *>(modal)->Teile().anztxt;
                           // Ten digits as typed, the further ones refused; nothing is held
                           // at a bound and no message box interrupts the typing.
                           EXPECT_EQ(anz->Text(), QStringLiteral("9999999999"));
                           EXPECT_TRUE(anz->Fehler());
                       })
                    << okIst<TKuehl_PersonForm>(false) << clickOn(QStringLiteral("BtnCancel")));
    // Cancel leaves the record as it was given.
    EXPECT_EQ(d.ShowModal(), mrCancel);
    EXPECT_TRUE(ui.requests.isEmpty());
}

TEST_F(LastDialogeTest, LightingShowsPowerAndExhaustMueh)
{
    // The title is set before the dialog is built, because the caption starts with it.
    progInfo().Titel = QStringLiteral("Frigano");
    Tkuehl_Lightform d;
    EXPECT_EQ(d.Caption(), QStringLiteral("Frigano - Beleuchtung"));
    // The fields are Von, Bis, P, kA, L and Mueh. So P is -1 here, which shows an empty power
    // field, and Bis is 0.
    d.Licht = tBeleuchtung{1, 0, -1, 50, 1.0, 1.0};
    // Finds a TMyLabel by name in the modal and compares its caption.
    const auto label = [](const QString &Name, const QString &Erwartet) {
        return inspect([Name, Erwartet](QWidget *modal) {
            auto *l = modal->findChild<TMyLabel *>(Name);
            ASSERT_NE(l, nullptr);
            EXPECT_EQ(l->Caption(), Erwartet);
        });
    };
    QList<test::ModalStep> schritte = {inspect([](QWidget *modal) {
                                           auto *form = static_cast<Tkuehl_Lightform *>(modal);
                                           EXPECT_EQ(form->Teile().Ltxt->Text(),
                                                     QStringLiteral("1,00"));
                                           EXPECT_EQ(form->Teile().muehtxt->Text(),
                                                     QStringLiteral("1,00"));
                                           EXPECT_EQ(form->Teile().ptxt->Text(), QString());
                                           EXPECT_TRUE(form->Teile().Zeit->zeit1->Checked());
                                           EXPECT_EQ(form->Teile().Zeit->vontxt->Text(),
                                                     QStringLiteral("1"));
                                       }),
                                       okIst<Tkuehl_Lightform>(false)};
    // Label10 shows P times L: 1000 × 0,8 gives "(800 W)", and 2000 × 1 gives "(2.000 W)" with a
    // thousands dot.
    schritte << tippe(QStringLiteral("bistxt"), QStringLiteral("12"))
             << tippe(QStringLiteral("ptxt"), QStringLiteral("1000"))
             << tippe(QStringLiteral("Ltxt"), QStringLiteral("0,8"))
             << label(QStringLiteral("Label10"), QStringLiteral("(800 W)"))
             << okIst<Tkuehl_Lightform>(true)
             << tippe(QStringLiteral("ptxt"), QStringLiteral("2000"))
             << tippe(QStringLiteral("Ltxt"), QStringLiteral("1"))
             << label(QStringLiteral("Label10"), QStringLiteral("(2.000 W)"))
             << tippe(QStringLiteral("lufttxt"), QStringLiteral("0,25"))
             << label(QStringLiteral("mueh1label"), QStringLiteral("µ°(sub b°(-sub :0,75"))
             << tippe(QStringLiteral("lufttxt"), QStringLiteral("1,5"))
             << label(QStringLiteral("mueh1label"), QStringLiteral("µ°(sub b°(-sub :0,45"))
             << label(QStringLiteral("mueh3label"), QStringLiteral("µ°(sub b°(-sub :0,25"))
             << inspect([](QWidget *modal) {
                    EXPECT_EQ(static_cast<Tkuehl_Lightform *>(modal)->Teile().lufttxt->Text(),
                              QStringLiteral("1,00"));
                })
             << clickOn(QStringLiteral("mueh1")) << inspect([](QWidget *modal) {
                    auto *form = static_cast<Tkuehl_Lightform *>(modal);
                    EXPECT_EQ(form->Teile().muehtxt->Text(), QStringLiteral("0,45"));
                    test::saveShot(form, QStringLiteral("lightform"));
                })
             << clickOn(QStringLiteral("BtnOk"));
    answerNextModal(schritte);
    // L comes back as 1.0 from the typed "1"; kA was not touched and keeps its 50.
    ASSERT_EQ(d.ShowModal(), mrOk);
    EXPECT_EQ(d.Licht.Von, 1);
    EXPECT_EQ(d.Licht.Bis, 12);
    EXPECT_EQ(d.Licht.P, 2000);
    EXPECT_DOUBLE_EQ(d.Licht.L, 1.0);
    EXPECT_DOUBLE_EQ(d.Licht.Mueh, 0.45);
    EXPECT_EQ(d.Licht.kA, 50);
}

TEST_F(LastDialogeTest, StoredValuesAreShownThenKeptOrRefused)
{
    // A record's value beyond its field's bounds (a hand-edited file) is shown as it is, the
    // field reports it and OK stays disabled; within the bounds OK gives it back unchanged.
    const auto fall = [this](TLastDialog &Dialog,
                             const char *Feld,
                             const char *Gezeigt,
                             bool Ok,
                             const std::function<void()> &Danach) {
        // Each call opens the dialog once, so every case adds one named trace and one screenshot.
        SCOPED_TRACE(Feld);
        const QString name = QString::fromUtf8(Feld);
        const QString gezeigt = QString::fromUtf8(Gezeigt);
        // A valid field means no error flag and an enabled OK. An invalid one means the error flag
        // is set and OK is disabled, so the case closes with Cancel.
        answerNextModal({inspect([name, gezeigt, Ok](QWidget *modal) {
                             auto *f = modal->findChild<TEdit2 *>(name);
                             ASSERT_NE(f, nullptr);
                             EXPECT_EQ(f->Text(), gezeigt);
                             EXPECT_EQ(f->Fehler(), !Ok);
                             EXPECT_EQ(static_cast<TLastDialog *>(modal)->Leiste().BtnOk->Enabled(),
                                       Ok);
                             test::saveShot(modal, QStringLiteral("gespeichert_") + name);
                         }),
                         clickOn(Ok ? QStringLiteral("BtnOk") : QStringLiteral("BtnCancel"))});
        // OK or Cancel is clicked to match, and Danach then reads the record.
        EXPECT_EQ(Dialog.ShowModal(), Ok ? mrOk : mrCancel);
        Danach();
        EXPECT_TRUE(ui.requests.isEmpty());
    };
    Tkuehl_Lightform licht;
    // 1.5 lies beyond the field's bounds: it is shown as 1,50 and refused. 0.75 is accepted.
    // Either way, L comes back unchanged.
    for (const double L : {1.5, 0.75}) {
        licht.Licht = tBeleuchtung{8, 17, 500, 50, L, 1.0};
        fall(licht, "Ltxt", L > 1 ? "1,50" : "0,75", L <= 1, [&] {
            EXPECT_DOUBLE_EQ(licht.Licht.L, L);
        });
    }
    licht.Licht = tBeleuchtung{8, 17, 500, 150, 1.0, 1.0};
    // A kA of 150 is shown as it is and refused.
    fall(licht, "katxt", "150", false, [] {});
    // A share no luminaire of the group gives, as typed before: no item, and taken.
    licht.Licht = tBeleuchtung{8, 17, 500, 40, 1.0, 1.0};
    fall(licht, "katxt", "40", true, [&] {
        EXPECT_EQ(licht.Licht.kA, 40);
        EXPECT_EQ(licht.Teile().konvektgroup->Itemindex(), -1);
    });
    licht.Licht = tBeleuchtung{8, 17, 500, 50, 1.0, 5.0};
    // After Cancel the record still holds the refused Mueh of 5.0.
    fall(licht, "muehtxt", "5,00", false, [&] { EXPECT_DOUBLE_EQ(licht.Licht.Mueh, 5.0); });
    TKuehl_MaschinForm maschine;
    // The record is value-initialised, and only the hours, power and l are set.
    maschine.Maschine = tMaschine{};
    maschine.Maschine.Von = 8;
    maschine.Maschine.Bis = 17;
    maschine.Maschine.P = 1000;
    maschine.Maschine.l = 150;
    fall(maschine, "ltxt", "150", false, [] {});
    // An η beyond 1 is shown and refused, not emptied.
    maschine.Maschine.l = 100;
    maschine.Maschine.eta = 1.5;
    fall(maschine, "etatxt", "1,50", false, [&] { EXPECT_DOUBLE_EQ(maschine.Maschine.eta, 1.5); });
    // An appliance's count, power, l and kA show in its own fields only.
    maschine.Maschine = tMaschine{8, 17, 2500, 60, MaschineGeraet, 2, 80, 1.0, 1.0, QString()};
    // The appliance's power appears in p2txt as 2.500 and its kA in ka2txt, while the motor fields
    // stay empty; OK gives the values back unchanged.
    fall(maschine, "p2txt", "2.500", true, [&] {
        EXPECT_EQ(maschine.Maschine.P, 2500);
        EXPECT_EQ(maschine.Maschine.Anz, 2);
        EXPECT_EQ(maschine.Maschine.l, 80);
        EXPECT_EQ(maschine.Maschine.kA, 60);
        EXPECT_EQ(maschine.Teile().ka2txt->Text(), QStringLiteral("60"));
        for (const TEdit2 *f : {maschine.Teile().anztxt,
                                maschine.Teile().ptxt,
                                maschine.Teile().ltxt,
                                maschine.Teile().katxt}) {
            EXPECT_TRUE(f->Text().isEmpty()) << f->objectName().toStdString();
        }
    });
    TKuehl_StoffForm stoff;
    for (const int t : {-60, -10}) {
        // Entries four, six, seven and eight are tein, kA, M and c. For neighbour-room air, tein
        // is shown in volttxt; below -50 it is refused.
        stoff.Stoff = tStoff{8, 17, StoffNachbarluft, t, 0, 50, 300.0, 1.0};
        fall(stoff, "volttxt", t < -50 ? "-60" : "-10", t >= -50, [&] {
            EXPECT_EQ(stoff.Stoff.tein, t);
            EXPECT_EQ(stoff.Stoff.M, 300.0);
            // M and tein show in the neighbour room's fields only.
            EXPECT_EQ(stoff.Teile().voltxt->Text(), QStringLiteral("300"));
            EXPECT_TRUE(stoff.Teile().mtxt->Text().isEmpty());
            EXPECT_TRUE(stoff.Teile().eintxt->Text().isEmpty());
            EXPECT_TRUE(stoff.Teile().vptxt->Text().isEmpty());
        });
    }
    for (const double c : {25.0, 4.19}) {
        stoff.Stoff = tStoff{8, 17, StoffDurchsatz, 20, 30, 40, 0.5, c};
        // A c above 20 is refused and 4.19 is accepted. For a flow material the neighbour-room
        // fields stay empty.
        fall(stoff, "ctxt", c > 20 ? "25,00" : "4,19", c <= 20, [&] {
            EXPECT_EQ(stoff.Stoff.c, c);
            EXPECT_EQ(stoff.Stoff.M, 0.5);
            EXPECT_EQ(stoff.Stoff.kA, 40);
            EXPECT_TRUE(stoff.Teile().voltxt->Text().isEmpty());
            EXPECT_TRUE(stoff.Teile().volttxt->Text().isEmpty());
        });
    }
    TKuehl_PersonForm person;
    for (const int n : {3, 0, -1}) {
        person.Person = tPerson{8, 17, n, 1};
        // The count as stored, refused below 1; not given (-1) shows an empty field. OK takes
        // neither.
        answerNextModal({inspect([n](QWidget *modal) {
                             auto *form = static_cast<TKuehl_PersonForm *>(modal);
                             EXPECT_EQ(form->Teile().anztxt->Text(),
                                       n >= 0 ? QString::number(n) : QString());
                             EXPECT_EQ(form->Teile().anztxt->Fehler(), n == 0);
                             EXPECT_EQ(form->Leiste().BtnOk->Enabled(), n > 0);
                         }),
                         clickOn(QStringLiteral("BtnCancel"))});
        EXPECT_EQ(person.ShowModal(), mrCancel);
        // Cancel leaves the stored count as it was, including 0 and -1.
        EXPECT_EQ(person.Person.Anz, n);
    }
    // A plant limit: none (-1) shows empty and stays none; a negative one is shown and refused.
    Tkuehl_AnlagenForm anlage;
    // The fields are Von, Bis, Cool and Heat.
    anlage.Anlage = tAnlage{8, 17, 2500, -1};
    fall(anlage, "heattxt", "", true, [&] {
        EXPECT_EQ(anlage.Anlage.Cool, 2500);
        EXPECT_EQ(anlage.Anlage.Heat, -1);
    });
    anlage.Anlage = tAnlage{8, 17, -5, -1};
    fall(anlage, "cooltxt", "-5", false, [&] { EXPECT_EQ(anlage.Anlage.Cool, -5); });
}

TEST_F(LastDialogeTest, TabPassesTheTimeChoiceAndArrowsMoveIt)
{
    // A 6 kW server from 1 to 24: Tab out of "bis" and round the whole dialog leaves the
    // clock choice; only the checked choice is a tab stop, the arrow keys move the choice.
    Tkuehl_Lightform d;
    d.Licht = tBeleuchtung{1, 24, 6000, 50, 1.0, 1.0};
    const auto wahl = [](bool Uhr, bool Personen) {
        return inspect([Uhr, Personen](QWidget *modal) {
            const TZeitwahl *z = static_cast<Tkuehl_Lightform *>(modal)->Teile().Zeit;
            EXPECT_EQ(z->zeit1->Checked(), Uhr);
            EXPECT_EQ(z->zeit2->Checked(), Personen);
            EXPECT_FALSE(z->zeit3->Checked());
        });
    };
    // After Tab out of bistxt, the focus is not on the two unchecked choices, and the clock choice
    // stays checked.
    QList<test::ModalStep> schritte
            = {clickOn(QStringLiteral("bistxt")),
               test::pressKey(Qt::Key_Tab),
               inspect([](QWidget *modal) {
                   const TZeitwahl *z = static_cast<Tkuehl_Lightform *>(modal)->Teile().Zeit;
                   QWidget *fokus = QApplication::focusWidget();
                   EXPECT_NE(fokus, z->zeit2);
                   EXPECT_NE(fokus, z->zeit3);
               }),
               wahl(true, false)};
    // Twenty Tab presses go round the whole dialog, and the choice is still the clock, because Tab
    // only moves the focus.
    for (int i = 0; i < 20; ++i) {
        schritte << test::pressKey(Qt::Key_Tab);
    }
    // Clicking zeit1 and pressing Down checks zeit2 and moves the focus to it; Up moves both back.
    schritte << wahl(true, false) << clickOn(QStringLiteral("zeit1"))
             << test::pressKey(Qt::Key_Down) << wahl(false, true) << inspect([](QWidget *modal) {
                    EXPECT_EQ(QApplication::focusWidget(),
                              static_cast<Tkuehl_Lightform *>(modal)->Teile().Zeit->zeit2);
                })
             << test::pressKey(Qt::Key_Up) << wahl(true, false) << clickOn(QStringLiteral("BtnOk"));
    answerNextModal(schritte);
    ASSERT_EQ(d.ShowModal(), mrOk);
    // The hours and power come back as given.
    EXPECT_EQ(d.Licht.Von, 1);
    EXPECT_EQ(d.Licht.Bis, 24);
    EXPECT_EQ(d.Licht.P, 6000);
}

// The names of the controls Tab (or Shift+Tab) reaches, Anzahl presses from the focus.
QStringList tabRunde(int Anzahl, Qt::Key Taste = Qt::Key_Tab)
{
    QStringList namen;
    for (int i = 0; i < Anzahl; ++i) {
        // Each press goes to the current focus widget. The name recorded is that of the nearest
        // named widget from the focus upward, so an unnamed inner widget reports its named parent;
        // if there is none, an empty string is recorded.
        QTest::keyClick(QApplication::focusWidget(), Taste);
        QWidget *w = QApplication::focusWidget();
        while (w && w->objectName().isEmpty()) {
            w = w->parentWidget();
        }
        namen << (w ? w->objectName() : QString());
    }
    return namen;
}

TEST_F(LastDialogeTest, TabFollowsTheFormWhicheverTimeChoiceTheDialogOpensWith)
{
    // The dialogs are kept and opened again: the second time with another choice than the
    // first. Tab and Shift+Tab go round the dialog from "nur wenn Personen im Raum sind",
    // then the arrow key moves the choice back to the clock and Tab goes round from there.
    // NachWahl: the controls after the choice, NachUhr: those reached with the clock chosen.
    const auto runde = [this](TLastDialog &d,
                              const std::function<void(bool Uhr)> &Zeit,
                              const QString &NachWahl,
                              const QString &NachUhr) {
        // The Tab path under the persons choice ends back on zeit2, where the focus starts.
        const QStringList personen = (NachWahl + QStringLiteral(" zeit2")).split(u' ');
        const QStringList uhr = (QStringLiteral("vontxt bistxt ") + NachUhr
                                 + QStringLiteral(" zeit1"))
                                        .split(u' ');
        // The first opening uses the clock choice and is cancelled at once, so the second opening
        // starts with a different choice.
        Zeit(true);
        answerNextModal({clickOn(QStringLiteral("BtnCancel"))});
        d.ShowModal();
        Zeit(false);
        // The steps capture by reference, which holds because ShowModal runs them before runde
        // returns.
        answerNextModal({inspect([&](QWidget *) {
                             EXPECT_EQ(tabRunde(int(personen.size())), personen);
                             // Shift+Tab visits the same controls in reverse and then returns to
                             // zeit2. With NachWahl "a b" the path is "a b zeit2" forward and "b a
                             // zeit2" backward.
                             QStringList zurueck(personen.rbegin() + 1, personen.rend());
                             zurueck << personen.last();
                             EXPECT_EQ(tabRunde(int(personen.size()), Qt::Key_Backtab), zurueck);
                         }),
                         test::pressKey(Qt::Key_Up),
                         inspect([&](QWidget *) { EXPECT_EQ(tabRunde(int(uhr.size())), uhr); }),
                         clickOn(QStringLiteral("BtnCancel"))});
        d.ShowModal();
    };
    {
        SCOPED_TRACE("Beleuchtung");
        Tkuehl_Lightform d;
        const QString nach = QStringLiteral(
                "ptxt Ltxt muehtxt katxt lufttxt mueh0 Malbtn Memo1 BtnOk BtnCancel");
        runde(
                d,
                [&](bool Uhr) {
                    // A Von of -1 opens with the persons choice; 8 opens with the clock.
                    d.Licht = tBeleuchtung{Uhr ? 8 : -1, 17, 1000, 50, 1.0, 1.0};
                },
                nach,
                nach);
    }
    {
        SCOPED_TRACE("Maschinen");
        TKuehl_MaschinForm d;
        // OK stays disabled while the clock fields are empty.
        runde(
                d,
                [&](bool Uhr) {
                    d.Maschine = tMaschine{};
                    d.Maschine.Von = Uhr ? 8 : -1;
                    d.Maschine.Bis = 17;
                    d.Maschine.P = 1000;
                },
                QStringLiteral(
                        "chk1 anztxt ltxt ptxt etatxt muehtxt katxt BtnOk BtnCancel texttxt"),
                QStringLiteral("chk1 anztxt ltxt ptxt etatxt muehtxt katxt BtnCancel texttxt"));
    }
}

TEST_F(LastDialogeTest, MaterialLabelShowsTheCalculatedLoad)
{
    TKuehl_StoffForm d;
    // Von 1 with Bis 0, M -1 and c 0 start an incomplete record. Clicking zeit3 chooses the third
    // time choice.
    d.Stoff.Von = 1;
    d.Stoff.Bis = 0;
    d.Stoff.M = -1.0;
    d.Stoff.c = 0.0;
    d.Stoff.kA = 50;
    QList<test::ModalStep> schritte = {clickOn(QStringLiteral("zeit3"))};
    schritte << tippe(QStringLiteral("mtxt"), QStringLiteral("0,5"))
             << tippe(QStringLiteral("ctxt"), QStringLiteral("4,19"))
             << tippe(QStringLiteral("eintxt"), QStringLiteral("20"))
             << tippe(QStringLiteral("austxt"), QStringLiteral("30"))
             << okIst<TKuehl_StoffForm>(true)
             << inspect([](QWidget *modal) {
                    auto *form = static_cast<TKuehl_StoffForm *>(modal);
                    // With an inlet at 20 and an outlet at 30 the difference is 10 K. Then 0,5 ×
                    // 4,19 × 10 = 20,95, which the label shows negated in watts as -20.950.
                    EXPECT_EQ(form->Teile().delta->Caption(), QStringLiteral("°(delta T = 10 K"));
                    EXPECT_EQ(form->Teile().Qlabel->Caption(),
                              QStringLiteral("( °.Q  = -20.950 W)"));
                })
             // Outdoor air with an empty flow keeps OK off.
             << clickOn(QStringLiteral("chk3")) << okIst<TKuehl_StoffForm>(false)
             << tippe(QStringLiteral("vptxt"), QStringLiteral("360"))
             << okIst<TKuehl_StoffForm>(true) << clickOn(QStringLiteral("BtnOk"));
    answerNextModal(schritte);
    ASSERT_EQ(d.ShowModal(), mrOk);
    EXPECT_EQ(d.Stoff.Typ, StoffAussenluft);
    EXPECT_EQ(d.Stoff.M, 360.0);
    // The third time choice is stored as Von -2.
    EXPECT_EQ(d.Stoff.Von, -2);
}

TEST_F(LastDialogeTest, MachineWhilePersonsArePresentOpensAgainSo)
{
    // A kind beyond the list shows none: the machine is chosen first.
    TKuehl_MaschinForm d;
    // A Typ outside the list leaves no kind chosen, so OK stays disabled until chk1 picks the
    // motor.
    d.Maschine.Typ = -1;
    QList<test::ModalStep> schritte = {clickOn(QStringLiteral("zeit2")),
                                       okIst<TKuehl_MaschinForm>(false),
                                       clickOn(QStringLiteral("chk1"))};
    schritte << tippe(QStringLiteral("anztxt"), QStringLiteral("2"))
             << tippe(QStringLiteral("ltxt"), QStringLiteral("50"))
             << tippe(QStringLiteral("ptxt"), QStringLiteral("1000"))
             << tippe(QStringLiteral("etatxt"), QStringLiteral("0,9"))
             << tippe(QStringLiteral("muehtxt"), QStringLiteral("0,8"))
             << okIst<TKuehl_MaschinForm>(false)
             << tippe(QStringLiteral("katxt"), QStringLiteral("60"))
             << okIst<TKuehl_MaschinForm>(true) << clickOn(QStringLiteral("BtnOk"));
    answerNextModal(schritte);
    ASSERT_EQ(d.ShowModal(), mrOk);
    // The persons choice is stored as Von -1.
    EXPECT_EQ(d.Maschine.Von, -1);
    EXPECT_EQ(d.Maschine.Typ, MaschineMotor);
    EXPECT_EQ(d.Maschine.P, 1000);

    // Reopening restores the persons choice with the clock panel disabled, shows the power with a
    // thousands dot, and has OK enabled.
    answerNextModal({inspect([](QWidget *modal) {
                         auto *form = static_cast<TKuehl_MaschinForm *>(modal);
                         EXPECT_TRUE(form->Teile().Zeit->zeit2->Checked());
                         EXPECT_FALSE(form->Teile().Zeit->uhrpanel->Enabled());
                         EXPECT_EQ(form->Teile().ptxt->Text(), QStringLiteral("1.000"));
                         EXPECT_TRUE(form->Leiste().BtnOk->Enabled());
                     }),
                     clickOn(QStringLiteral("BtnCancel"))});
    EXPECT_EQ(d.ShowModal(), mrCancel);
}

// An hour outside the day stays in its field with the field's error, which says why OK is
// disabled; nothing is emptied without a word.
TEST_F(LastDialogeTest, PlantHoursOutsideTheDayAreRefusedVisibly)
{
    Tkuehl_AnlagenForm d;
    d.Anlage = tAnlage{0, 0, 0, 0};
    QList<test::ModalStep> schritte;
    // The hours 25, 0 and 5,5 are each refused: the text stays in the field, the error text is not
    // empty, and OK is disabled.
    for (const char *stunde : {"25", "0", "5,5"}) {
        schritte << tippe(QStringLiteral("vontxt"), QString::fromLatin1(stunde));
        schritte << inspect([stunde](QWidget *modal) {
            SCOPED_TRACE(stunde);
            auto *form = static_cast<Tkuehl_AnlagenForm *>(modal);
            TEdit2 *von = form->Teile().Zeit->vontxt;
            EXPECT_EQ(von->Text(), QString::fromLatin1(stunde));
            EXPECT_TRUE(von->Fehler());
            EXPECT_FALSE(von->Fehlertext().isEmpty());
            EXPECT_FALSE(form->Leiste().BtnOk->Enabled());
        });
    }
    schritte << tippe(QStringLiteral("vontxt"), QStringLiteral("6"))
             << tippe(QStringLiteral("bistxt"), QStringLiteral("18"))
             << tippe(QStringLiteral("cooltxt"), QStringLiteral("2500"))
             << okIst<Tkuehl_AnlagenForm>(true) << test::pressKey(Qt::Key_Return);
    answerNextModal(schritte);
    ASSERT_EQ(d.ShowModal(), mrOk);
    EXPECT_EQ(d.Anlage.Von, 6);
    EXPECT_EQ(d.Anlage.Bis, 18);
    EXPECT_EQ(d.Anlage.Cool, 2500);
    // The heating limit was not typed, so it keeps its stored 0.
    EXPECT_EQ(d.Anlage.Heat, 0);
}

} // namespace
} // namespace frigano
